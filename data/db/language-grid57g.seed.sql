-- Texts of the production form's grids: the column headers of the sections
-- grid and of the omega grid, and the page titles of the filter-bank sheet
-- of a heat-recovery section (outdoor-air and exhaust bank). Italian and
-- English side by side.

CREATE TEMP TABLE "TX" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "TX" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(8, 43000, 'Sezione', 'Section'),
(8, 43010, 'Lunghezza', 'Length'),
(8, 43020, 'Altezza', 'Height'),
(8, 43025, 'Lunghezza custom', 'Custom length'),
(8, 43027, 'Larghezza custom', 'Custom width'),
(8, 43040, 'Modulo', 'Module'),
(8, 43050, 'Parete', 'Wall'),
(8, 43060, 'Orizzontale', 'Horizontal'),
(8, 43070, 'Senza offset', 'No offset'),
(8, 43080, 'Lunghezza', 'Length'),
(8, 700009, 'Filtro aria esterna', 'Outdoor air filter'),
(8, 700010, 'Filtro aria espulsa', 'Exhaust air filter');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", "IT" FROM "TX";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", "EN" FROM "TX";
DROP TABLE "TX";
