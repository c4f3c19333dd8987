-- Texts of the labour-time workbook that no other seed holds: the label of
-- a module sheet's section rows and the three sums of each row (cost centres
-- 1 to 3, 4 to 20, all). The other texts of the workbook (31040, 153970 to
-- 153990, 154000 to 154020, 155000 to 155110, 155150 to 155160) are the
-- price detail's. Italian and English side by side.

CREATE TEMP TABLE "TX" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "TX" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(8, 153960, 'Sezione', 'Section'),
(8, 154121, 'Totale centri 1-3', 'Total centres 1-3'),
(8, 154122, 'Totale centri 4-20', 'Total centres 4-20'),
(8, 154123, 'Totale', 'Total');

-- Print descriptions carry their second text; here it repeats the first.
INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", "IT" FROM "TX";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", "EN" FROM "TX";
DROP TABLE "TX";
