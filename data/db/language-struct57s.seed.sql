-- Texts of the production form's structure commands: the refused module
-- length (the figures follow on their own line) and the question before the
-- unit's outer sizes change over edited omegas. Italian and English side by
-- side.

CREATE TEMP TABLE "TX" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "TX" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(8, 910030, 'La lunghezza del modulo supera il limite (lunghezza massima del modulo + 2 profili): la struttura non viene ricalcolata.', 'The module is longer than allowed (maximum module length + 2 profiles): the structure is not recalculated.'),
(8, 710130, 'Le modifiche apportate alla griglia degli omega verranno perse.' || char(10) || 'Continuare?', 'The changes made in the omega grid will be lost.' || char(10) || 'Continue?');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", "IT" FROM "TX";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", "EN" FROM "TX";
DROP TABLE "TX";
