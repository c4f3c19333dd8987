-- Demo catalogue rows of the plate heat exchanger (language-statdis49).
-- The labels of the plate exchanger's grid layouts (RecStatico*.ogl and
-- their ADIAB variants) that no earlier seed has, our own wording, Italian
-- and English. Group 23: the heat-recovery sections. Rows whose id another
-- seed already carries keep that seed's text (INSERT OR IGNORE).

CREATE TEMP TABLE "SD49" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "SD49" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(23, 49600, 'Modello scambiatore a piastre', 'Plate heat exchanger model'),
(23, 49601, 'Altezza pacco [mm]', 'Pack height [mm]'),
(23, 49602, 'Lunghezza pacco [mm]', 'Pack length [mm]'),
(23, 49605, 'Condensa [kg/h]', 'Condensate [kg/h]'),
(23, 49613, 'Dati del pacco di piastre', 'Plate pack data'),
(23, 49620, 'Raffreddamento adiabatico indiretto', 'Indirect adiabatic cooling');

INSERT OR IGNORE INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "SD49";
INSERT OR IGNORE INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "SD49";
DROP TABLE "SD49";
