-- Demo catalogue rows of the heat-recovery sections (language-recview47).
--
-- Screen texts of the recovery tab view (our own wording), Italian and
-- English. Group 6: the section views. The exchanger pages' labels (10409,
-- 10410, 10415) and the damper grids' captions (15000, 15015, 15020) are
-- the section names' and the mixing boxes' texts already in the catalogue.

CREATE TEMP TABLE "RV47" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "RV47" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- the damper page's tab
(6, 15050, 'Serrande', 'Dampers');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", NULL FROM "RV47";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", NULL FROM "RV47";
DROP TABLE "RV47";
