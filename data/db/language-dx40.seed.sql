-- Texts of the direct-expansion evaporator: its page (dialog 198), its
-- descriptions and the messages of its calculation. Group 40.

CREATE TEMP TABLE "F" (
    "IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY,
    "IT" TEXT, "EN" TEXT
);

INSERT INTO "F" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- descriptions
(40, 102180, 'Batteria di raffreddamento ad espansione diretta', 'Direct-expansion cooling coil'),
(40, 102185, 'Predisposizione per batteria ad espansione diretta', 'Provision for a direct-expansion cooling coil'),
-- labels of the page
(40, 47070, 'Aria', 'Air'),
(40, 47650, 'Temperatura di evaporazione', 'Evaporating temperature'),
(40, 47120, 'Temperatura di condensazione', 'Condensing temperature'),
(40, 47630, 'Fluido', 'Fluid'),
(40, 47610, 'Surriscaldamento K', 'Superheat K'),
(40, 47600, 'Sottoraffreddamento K', 'Subcooling K'),
(40, 14590, 'Portata fluido', 'Fluid flow'),
(40, 47640, 'Perdita di carico fluido', 'Fluid pressure drop'),
(40, 110240, 'kg/h', 'kg/h'),
(40, 157020, 'Dati indicativi: verificare la potenza con il costruttore dell''unità motocondensante.', 'Indicative figures: check the capacity with the maker of the condensing unit.'),
-- input checks
(40, 1010000, 'Selezionare il tipo di alette.', 'Select the fin type.'),
(40, 47570, 'La geometria P3012 richiede tubi con parete da 0.6 mm.', 'The P3012 geometry takes tubes of 0.6 mm wall only.'),
(40, 102904, 'Temperatura del fluido inferiore al limite di progetto ((V1) °C).', 'Fluid temperature below the design limit ((V1) °C).'),
(40, 102906, 'Temperatura del fluido superiore al limite di progetto ((V1) °C).', 'Fluid temperature above the design limit ((V1) °C).'),
(40, 40500, 'Nessuna aletta della geometria è adatta al passo alette scelto: scegliere un''altra aletta o un altro passo.', 'No fin of this geometry suits the chosen fin pitch: choose another fin or fin pitch.'),
-- captions of the page
(40, 40501, 'Umidità aria in ingresso', 'Inlet air humidity'),
(40, 40502, 'Valore di progetto', 'Design value'),
(40, 40503, 'Tipo di selezione', 'Selection'),
(40, 40504, 'Circuiti frigoriferi', 'Refrigerant circuits'),
(40, 40505, 'Potenza', 'Capacity'),
(40, 40506, 'Rapporto sensibile / totale', 'Sensible to total ratio'),
(40, 40507, 'Superficie di scambio m²', 'Exchange surface m²'),
(40, 40508, 'Temperatura aria in uscita', 'Air outlet temperature'),
(40, 40509, 'Umidità relativa in uscita %', 'Outlet relative humidity %'),
(40, 40510, 'Velocità frontale', 'Face velocity'),
(40, 40511, 'Portata aria m³/h', 'Air flow m³/h'),
(40, 40512, 'Perdita di carico aria', 'Air pressure drop'),
(40, 40513, 'Pressione di evaporazione bar', 'Evaporating pressure bar'),
(40, 40514, 'Pressione di condensazione bar', 'Condensing pressure bar'),
(40, 40515, 'Codice batteria', 'Coil model');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "F";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "F";
DROP TABLE "F";
