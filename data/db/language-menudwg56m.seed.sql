-- Texts of the production drawing's right-click popup: the first line's
-- three caption formats (a panel, a door, an empty place or the selected
-- module; each filled with the size, then the position, in mm) and the
-- panel commands. Group 13: production drawing. Italian and English side
-- by side.

CREATE TEMP TABLE "TX" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "TX" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(13, 25850, 'Aggiunge Omega verticale', 'Add vertical omega'),
(13, 25860, 'Aggiunge Omega orizzontale', 'Add horizontal omega'),
(13, 25870, 'Aggiunge taglio verticale', 'Add vertical cut'),
(13, 25880, 'Aggiunge taglio orizzontale', 'Add horizontal cut'),
(13, 25890, 'Senza Pannello', 'Without panel'),
(13, 25900, 'Aggiunge Pannello', 'Add panel'),
(13, 25910, 'Pannello %.0f x %.0f in %.0f, %.0f', 'Panel %.0f x %.0f at %.0f, %.0f'),
(13, 25913, 'Porta %.0f x %.0f in %.0f, %.0f', 'Door %.0f x %.0f at %.0f, %.0f'),
(13, 25915, 'Pannello vuoto %.0f x %.0f in %.0f, %.0f', 'Empty panel %.0f x %.0f at %.0f, %.0f'),
(13, 25920, 'Lavorazioni pannello', 'Panel machinings');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", NULL FROM "TX";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", NULL FROM "TX";
DROP TABLE "TX";
