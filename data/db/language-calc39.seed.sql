-- Texts of the water coil's calculation and of its input checks: the
-- refusals of the checks, the design-limit warnings (the limit in place of
-- "(V1)"), the geometry and header refusals and the warnings of a coil
-- that cannot be used. Group 39.

CREATE TEMP TABLE "F" (
    "IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY,
    "IT" TEXT, "EN" TEXT
);

INSERT INTO "F" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- input checks
(39, 1100000, 'Selezionare la geometria della batteria.', 'Select the coil geometry.'),
(39, 1000001, 'La geometria P30 non è più disponibile: scegliere un''altra geometria.', 'The P30 geometry is no longer available: choose another geometry.'),
(39, 47470, 'Temperature incoerenti: controllare le temperature dell''aria, del fluido e il valore di progetto.', 'Inconsistent temperatures: check the air and fluid temperatures and the design value.'),
(39, 47480, 'La sezione non è disponibile per la grandezza di macchina scelta.', 'The section is not available for the chosen unit size.'),
(39, 47490, 'Temperatura del fluido o dell''aria fuori dai limiti della batteria.', 'Fluid or air temperature outside the coil''s limits.'),
(39, 47560, 'Indicare la perdita di carico massima del fluido o il numero di circuiti.', 'Enter the maximum fluid pressure drop or the number of circuits.'),
(39, 47620, 'Indicare la portata d''aria.', 'Enter the air flow.'),
-- design-limit warnings
(39, 102900, 'Temperatura dell''aria in ingresso inferiore al limite di progetto ((V1) °C).', 'Air inlet temperature below the design limit ((V1) °C).'),
(39, 102901, 'Temperatura dell''aria in ingresso superiore al limite di progetto ((V1) °C).', 'Air inlet temperature above the design limit ((V1) °C).'),
(39, 102902, 'Temperatura del fluido in ingresso inferiore al limite di progetto ((V1) °C).', 'Fluid inlet temperature below the design limit ((V1) °C).'),
(39, 102903, 'Temperatura del fluido in ingresso superiore al limite di progetto ((V1) °C).', 'Fluid inlet temperature above the design limit ((V1) °C).'),
-- refusals after the calculation
(39, 102915, 'Attacco dei collettori non trovato: la batteria non è valida.', 'Header connection not found: the coil is not valid.'),
(39, 102916, 'Troppi circuiti per i ranghi della batteria: la batteria non è valida.', 'Too many circuits for the coil''s rows: the coil is not valid.'),
(39, 147410, 'Nessuna batteria del catalogo soddisfa i dati di progetto.', 'No catalogue coil meets the design data.'),
(39, 30120, 'Aria in uscita a 60 °C o più senza ventilatore prima della batteria: la batteria non è valida.', 'Air leaving at 60 °C or more with no fan before the coil: the coil is not valid.'),
(39, 30130, 'Aria in ingresso a 60 °C o più senza ventilatore prima della batteria.', 'Air entering at 60 °C or more with no fan before the coil.'),
(39, 30200, 'La batteria ha più di 12 ranghi.', 'The coil has more than 12 rows.');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "F";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "F";
DROP TABLE "F";
