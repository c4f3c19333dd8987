-- Texts of the 3D export dialog: its title, captions and the report of a
-- build (107170: the parts and assemblies saved; 107180: the unit assembly's
-- file). The module entries use text 110115 ("Modulo"). Italian and English
-- side by side.

CREATE TEMP TABLE "TX" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "TX" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(14, 107000, 'Integrazione 3D', '3D Integration'),
(14, 107010, 'Motore modello solido', 'Solid model engine'),
(14, 107020, 'Moduli unità', 'Unit modules'),
(14, 107030, 'Usa modelli semplificati', 'Use simplified models'),
(14, 107040, 'Assembla Omega', 'Assemble omega profiles'),
(14, 107050, 'Assembla pannelli', 'Assemble panels'),
(14, 107060, 'Assembla componenti', 'Assemble components'),
(14, 107070, 'Assembla lamiere', 'Assemble sheet-metal parts'),
(14, 107080, 'Assembla basamento', 'Assemble base frame'),
(14, 107090, 'Crea lavorazioni su profili_', 'Machine the profiles'),
(14, 107100, 'Crea lavorazioni su pannelli', 'Machine the panels'),
(14, 107110, 'Crea lavorazioni su lamiere', 'Machine the sheet-metal parts'),
(14, 107120, 'Crea modello solido', 'Build solid model'),
(14, 107130, 'Chiudi', 'Close'),
(14, 107140, 'Opzioni di creazione modello', 'Model options'),
(14, 107150, 'Opzioni aggiuntive', 'Additional options'),
(14, 107160, 'Crea una famiglia REVIT', 'Create a REVIT family'),
(14, 107170, 'Modello 3D: %d parti e %d assiemi salvati.', '3D model: %d parts and %d assemblies saved.'),
(14, 107180, 'Assieme dell''unità: %s', 'Unit assembly: %s'),
(14, 107190, 'Note:', 'Notes:'),
(14, 107200, 'Il basamento non è stato creato: i moduli non hanno lamiere.', 'The base frame was not built: the modules have no sheet-metal parts.');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", "IT" FROM "TX";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", "EN" FROM "TX";
DROP TABLE "TX";
