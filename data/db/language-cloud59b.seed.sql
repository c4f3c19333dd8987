-- Texts of the shared offers in the cloud store. Italian and English side by side.
-- The remote project dialog: labels, buttons, the grid's column headers, the
-- open question and the lock texts of a double click.

CREATE TEMP TABLE "TX" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "TX" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(15, 190000, 'Anno', 'Year'),
(15, 190010, 'Agenzia', 'Agency'),
(15, 190020, 'Totale', 'Total'),
(15, 190030, 'Utente', 'User'),
(15, 190040, 'Progetti remoti', 'Remote projects'),
(15, 190050, 'Carica', 'Load'),
(15, 190060, 'Annulla', 'Cancel'),
-- the grid's column headers (the customer's, 190120, is the unit properties' one)
(15, 190070, 'Utente', 'User'),
(15, 190080, 'N.', 'No.'),
(15, 190090, 'Anno', 'Year'),
(15, 190100, 'Data', 'Date'),
(15, 190110, 'Riferimento', 'Reference'),
(15, 190125, 'Revisione', 'Revision'),
(15, 190130, 'Unità', 'Units'),
(15, 190140, 'Totale', 'Total'),
(15, 190150, 'File', 'File'),
-- the header of the hidden key column and the question of a double click
-- on a free project: the column is never shown, so the text is the question
(15, 190160, 'Aprire il progetto selezionato?', 'Open the selected project?'),
(15, 190180, 'Il progetto è in uso da un altro utente e non può essere aperto.',
 'This project is in use by another user and cannot be opened.'),
(15, 190181, 'Un altro utente ha preso il progetto dopo il caricamento dell''elenco: non può essere aperto.',
 'Another user took this project after the list was loaded: it cannot be opened.'),
-- the read-only choice and the check box of shared projects
(15, 190190, 'Sola lettura', 'Read only'),
(15, 190195, 'Solo progetti condivisi', 'Shared projects only');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", "IT" FROM "TX";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", "EN" FROM "TX";
DROP TABLE "TX";
