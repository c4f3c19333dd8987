-- The version of the language database, read by the version check at
-- start-up (four parts; the check compares the first three with the
-- program's version, the project version of CMakeLists.txt), and the texts
-- of the version check dialog and of the about box.
CREATE TABLE IF NOT EXISTS "VERSIONE" (
    "VERSIONE" TEXT
);
INSERT INTO "VERSIONE" ("VERSIONE") VALUES ('0.1.2.0');

CREATE TEMP TABLE "T18" ("IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);
INSERT INTO "T18" ("IDDESCR", "IT", "EN") VALUES
(400110, 'Modulo', 'Module'),
(400115, 'Versione trovata', 'Version found'),
(400120, 'Versione richiesta', 'Version expected'),
(400130, 'L''archivio delle offerte deve essere aggiornato: premere "Update Database".',
         'The offers database must be updated: press "Update Database".'),
(400140, 'Aggiornamento dell''archivio delle offerte in corso...', 'Updating the offers database...'),
(400150, 'L''archivio delle offerte fornito con il programma è di un''altra versione: l''archivio delle offerte non può essere aggiornato.',
         'The empty offers database shipped with the program is of another version: the offers database cannot be updated.'),
(400160, 'Archivio delle offerte non aggiornato: il programma non può partire.',
         'Offers database not updated: the program cannot start.'),
(400170, 'Aggiornamento dell''archivio delle offerte non riuscito: il programma non può partire.',
         'The offers database was not updated: the program cannot start.'),
(75067, 'del', 'built on'),
(75068, 'Tutti i diritti riservati.', 'All rights reserved.'),
(75070, 'Codice utente:', 'User id:');
-- Ids from 100000 carry their second text, here the first one again.
INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT 10, "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "T18";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT 10, "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "T18";
DROP TABLE "T18";
