-- Texts of the sheet-metal parts pane: the titles of its two tabs and the
-- tooltips of its three export buttons. Italian and English side by side.

CREATE TEMP TABLE "TX" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "TX" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(11, 110200, 'Pannelli', 'Panels'),
(11, 110210, 'Lamierati', 'Sheet parts'),
(11, 110261, 'Esporta un DXF per ogni lamierato', 'Export one DXF per sheet part'),
(11, 110262, 'Esporta il file informazioni lamierati', 'Export the sheet information file'),
(11, 110263, 'Esporta la cartella di lavoro per l''officina', 'Export the workshop workbook');

-- Ids from 100000 on carry their text in DESCR1 too.
INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", "IT" FROM "TX";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", "EN" FROM "TX";
DROP TABLE "TX";
