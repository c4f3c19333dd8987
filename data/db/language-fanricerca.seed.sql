-- Texts of the fan selection run (our own wording), Italian and English.
-- Group 21: the fan section.

CREATE TEMP TABLE "FR43" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "FR43" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(21, 1161099, 'Nessun ventilatore Ziehl-Abegg soddisfa il punto di lavoro richiesto',
 'No Ziehl-Abegg fan meets the working point asked');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "FR43";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "FR43";
DROP TABLE "FR43";
