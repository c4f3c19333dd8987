-- Demo catalogue rows of the mixing boxes and filters (camere).
--
-- Texts of the damper boxes' options that the rows before lack: the damper
-- material of each box, the flexible connection and the manual control of a
-- three-damper box's damper; the production view's notice on a damper size.

CREATE TEMP TABLE "C44" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "C44" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(9, 27, 'Materiale serranda', 'Damper material'),
(9, 42, 'Materiale serranda', 'Damper material'),
(9, 45, 'Materiale serranda di ricircolo', 'Recirculation damper material'),
(9, 55, 'Giunto antivibrante', 'Flexible connection'),
(9, 64, 'Lamiera zincata', 'Galvanised sheet'),
(9, 65, 'Alluminio', 'Aluminium'),
(9, 95, 'Lamiera zincata', 'Galvanised sheet'),
(9, 96, 'Alluminio', 'Aluminium'),
(9, 101, 'Lamiera zincata', 'Galvanised sheet'),
(9, 102, 'Alluminio', 'Aluminium'),
(9, 326, 'Comando manuale', 'Manual control'),
-- the notice of the production view when a damper's new size moves the box's length
(12, 710110, 'La modifica delle dimensioni della serranda causerà il ricalcolo della lunghezza della sezione.',
 'Changing the damper sizes makes the program compute the length of the section again.');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "C44";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "C44";
DROP TABLE "C44";
