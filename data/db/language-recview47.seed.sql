-- Demo catalogue rows of the heat-recovery sections (language-recview47).
--
-- Screen texts of the recovery tab view (our own wording), Italian and
-- English. Group 6: the section views. The exchanger pages' labels (10409,
-- 10410, 10415) are the section names' texts already in the catalogue; the
-- damper grids' captions and the dampers' side names are the two air paths'
-- texts below and the recirculation's 15015 (15000 and 15020 name mixing
-- boxes on the mixing boxes' pages).

CREATE TEMP TABLE "RV47" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "RV47" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- the damper page's tab
(6, 15050, 'Serrande', 'Dampers'),
-- the exchanger's two air paths
(6, 15001, 'Aria esterna', 'Outdoor air'),
(6, 15021, 'Espulsione', 'Exhaust air');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", NULL FROM "RV47";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", NULL FROM "RV47";
DROP TABLE "RV47";
