-- Demo catalogue rows of the plenum, junction and inspection sections (types 16, 24, 25, 26).
--
-- The lengths of option 210 and its name (texts 210, 881 and 882, which an
-- earlier seed gave a door lock and its values, replaced here), the print texts of the plenum and the
-- inspection section, and the warning of a plenum that no length fits.

CREATE TEMP TABLE "P45" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "P45" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(9, 210, 'Lunghezza plenum', 'Plenum length'),
(9, 881, '500 mm', '500 mm'),
(9, 882, '700 mm', '700 mm'),
(9, 21010, '200 mm', '200 mm'),
(9, 21011, '300 mm', '300 mm'),
(9, 21012, '400 mm', '400 mm'),
(9, 21013, '600 mm', '600 mm'),
(9, 21014, '800 mm', '800 mm'),
(9, 21015, '1000 mm', '1000 mm'),
(9, 21016, '1200 mm', '1200 mm'),
(9, 164, 'Oblò', 'Window'),
(9, 418, 'Pannello standard', 'Standard panel'),
(9, 419, 'Pannello speciale', 'Special panel'),
(9, 103, 'Pannello di accesso standard', 'Standard access panel'),
(9, 104, 'Pannello di accesso speciale', 'Special access panel'),
(9, 423, 'Senza oblò', 'No window'),
(9, 424, 'Con oblò', 'With a window'),
(10, 12030, 'Pannello speciale', 'Special panel'),
(10, 12900, 'Oblò di ispezione', 'Inspection window'),
(10, 90900, 'Lunghezza (V1) mm', 'Length (V1) mm'),
(10, 100950, 'Sezione vuota', 'Empty section'),
(10, 102320, 'Plenum', 'Plenum'),
(10, 102340, 'Sezione di ispezione', 'Inspection section'),
(10, 45162, 'Nessuna lunghezza del plenum raggiunge i %1 mm richiesti dal ventilatore.',
 'No plenum length of the list reaches the %1 mm the fan needs.');

-- Print texts from 100000 on carry their long form too.
INSERT OR REPLACE INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "P45";
INSERT OR REPLACE INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "P45";
DROP TABLE "P45";
