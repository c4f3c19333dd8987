-- Texts of the offer regression test (see the file's own lines below).
-- Places "%1" are filled by format. Italian and English side by side.

CREATE TEMP TABLE "TX" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "TX" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(9, 53100, 'PDF printer not active. Operation aborted', 'PDF printer not active. Operation aborted'),
(9, 53101, 'Unable to open OFFERTE TEST MDB', 'Unable to open OFFERTE TEST MDB'),
(9, 53102, 'Nessuna offerta salvata per effettuare il test. Operazione annullata', 'No offer saved to run the test on. Operation cancelled'),
(9, 53103, 'Errore in salvataggio nuovo test.', 'Error saving the new test.'),
(9, 53104, 'Errore nel caricamento dell''offerta', 'Error loading the offer'),
(9, 53105, 'Impossibile salvare i risultati del test. Il test non è stato salvato.', 'The test results cannot be stored. The test was not saved.'),
(9, 53106, 'Can''t open selected template', 'Can''t open selected template');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", "IT" FROM "TX";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", "EN" FROM "TX";
DROP TABLE "TX";
