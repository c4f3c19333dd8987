-- Texts of the shared offers in the cloud store. Italian and English side by side.

CREATE TEMP TABLE "TX" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "TX" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(15, 190170, 'L''offerta esiste già in locale: la copia ricevuta prende il suo anno e il suo numero.',
 'The offer already exists here: the copy received takes its year and number.'),
(15, 190200, 'Rilasciare il progetto? L''offerta viene inviata al cloud e chiusa.',
 'Release the project? The offer is sent to the cloud and closed.'),
(15, 190210, 'Invio del progetto al cloud non riuscito.', 'The project could not be sent to the cloud.'),
(15, 190220, 'Restituire il progetto? L''offerta viene salvata, inviata al cloud e le sue unità tolte da questo computer.',
 'Give the project back? The offer is saved, sent to the cloud and its units removed from this computer.'),
(15, 190230, 'Sblocco del progetto nel cloud non riuscito.', 'The project could not be unlocked in the cloud.');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", "IT" FROM "TX";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", "EN" FROM "TX";
DROP TABLE "TX";
