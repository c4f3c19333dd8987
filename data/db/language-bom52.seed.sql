-- Texts of the bill-of-materials grid: group captions, module labels, column headers.
-- Italian and English side by side. The captions of the unit-level item
-- lists are the captions of the module groups they join: the same in both
-- languages, as the grid groups rows by them.

CREATE TEMP TABLE "TX" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "TX" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(9, 79090, 'Gruppo', 'Group'),
(9, 79110, 'Descrizione', 'Description'),
(9, 79120, 'UM', 'Unit'),
(9, 79130, 'Quantità', 'Quantity'),
(9, 79140, 'Prezzo unitario', 'Unit price'),
(9, 79150, 'Importo', 'Amount'),
(9, 79155, 'Peso unitario', 'Unit weight'),
(9, 79156, 'Peso totale', 'Total weight'),
(9, 79160, 'Codice', 'Code'),
(9, 79170, 'Prezzo gestionale', 'ERP price'),
(9, 79180, 'Nuovo codice', 'New code'),
(9, 79190, 'Nuovo articolo', 'New article'),
(9, 29805, '01 COMPONENTI STRUTTURA', '01 COMPONENTI STRUTTURA'),
(9, 29916, '01 COMPONENTI STRUTTURA', '01 COMPONENTI STRUTTURA'),
(9, 29924, '01 COMPONENTI STRUTTURA', '01 COMPONENTI STRUTTURA');

-- Print descriptions carry their second text; here it repeats the first.
INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", "IT" FROM "TX";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", "EN" FROM "TX";
DROP TABLE "TX";
