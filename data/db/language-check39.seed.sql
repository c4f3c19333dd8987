-- Texts of the coil check page (dialog 309): its labels and lists, its note
-- and design-limit caption, the prefix and category 11 of its error box, the
-- captions of its result labels (39201 on) and the message of a cooling
-- check whose target cannot be reached (39200).
-- Group 39.

CREATE TEMP TABLE "F" (
    "IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY,
    "IT" TEXT, "EN" TEXT
);

INSERT INTO "F" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- labels of the conditions
(39, 10530, 'Temperatura aria ingresso [°C]', 'Air inlet temperature [°C]'),
(39, 10535, 'Umidità relativa aria ingresso [%]', 'Air inlet relative humidity [%]'),
(39, 10540, 'Temperatura fluido ingresso [°C]', 'Fluid inlet temperature [°C]'),
(39, 10545, 'Obiettivo', 'Target'),
(39, 10550, 'Dato fluido', 'Fluid value'),
(39, 10555, 'Stampa verifica', 'Print the check'),
(39, 10560, 'Calcola verifica', 'Calculate check'),
-- the target and fluid-value lists
(39, 10565, 'Potenza [kcal/h]', 'Capacity [kcal/h]'),
(39, 10570, 'Potenza [kW]', 'Capacity [kW]'),
(39, 10575, 'Temperatura uscita [°C]', 'Outlet temperature [°C]'),
(39, 10585, 'Portata fluido [l/h]', 'Fluid flow [l/h]'),
-- the note and the design-limit caption
(39, 157290, 'Con un obiettivo la verifica dà lo stato all''obiettivo e la portata o la temperatura di uscita del fluido che richiede.', 'With a target the check gives the state at the target and the fluid flow or fluid outlet temperature it needs.'),
(39, 157295, 'Limiti di progetto della verifica', 'Design limits of the check'),
(39, 157300, 'Verifica non valida: obiettivo non raggiunto, portata di fluido oltre quella di progetto o velocità del fluido fuori da 0,5 - 2,0 m/s.', 'Check not valid: target not reached, fluid flow above the design flow, or fluid velocity outside 0.5 to 2.0 m/s.'),
-- the check's error box: its prefix and category 11
(39, 10237, 'Verifica batteria', 'Coil check'),
(39, 13030, 'errore di calcolo', 'calculation error'),
(39, 155360, 'I dati della batteria non sono validi per la verifica.', 'The coil''s data are not valid for the check.'),
-- the cooling check's target
(39, 39200, 'La verifica non porta l''aria in uscita a (V1) °C: i valori della verifica restano quelli di prima.', 'The check cannot bring the outlet air to (V1) °C: the check values stay as they were.'),
-- captions of the result labels
(39, 39201, 'Verifica all''obiettivo', 'Check at the target'),
(39, 39202, 'Prestazioni della batteria', 'Coil performance'),
(39, 39203, 'Potenza [kcal/h]', 'Capacity [kcal/h]'),
(39, 39204, 'Potenza [kW]', 'Capacity [kW]'),
(39, 39205, 'Temperatura aria uscita [°C]', 'Air outlet temperature [°C]'),
(39, 39206, 'Umidità relativa aria uscita [%]', 'Air outlet relative humidity [%]'),
(39, 39207, 'Temperatura fluido ingresso [°C]', 'Fluid inlet temperature [°C]'),
(39, 39208, 'Temperatura fluido uscita [°C]', 'Fluid outlet temperature [°C]'),
(39, 39209, 'Portata fluido [dm³/h]', 'Fluid flow [dm³/h]'),
(39, 39210, 'Perdita di carico aria [Pa]', 'Air pressure drop [Pa]'),
(39, 39211, 'Perdita di carico fluido [kPa]', 'Fluid pressure drop [kPa]'),
(39, 39212, 'Velocità fluido nei tubi [m/s]', 'Fluid velocity in the tubes [m/s]');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "F";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "F";
DROP TABLE "F";
