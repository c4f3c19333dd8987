-- Texts of the ERP exchange: export and return files, the article master.
-- Places "(V1)" to "(V5)" are filled by replacement, "%1" by format.
-- Italian and English side by side.

CREATE TEMP TABLE "TX" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "TX" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(9, 60001, 'Nessuna distinta base in attesa del gestionale.', 'No bill of materials is waiting for the ERP.'),
(9, 60003, 'Impossibile aggiornare la distinta (V1) in (V2).', 'Bill (V1) cannot be updated in (V2).'),
(9, 60004, 'Impossibile scrivere il codice (V1) sulla riga (V2) di (V3).', 'Code (V1) cannot be written to line (V2) of (V3).'),
(9, 60005, 'Impossibile aggiornare l''anagrafica articoli con i codici del gestionale.', 'The article master cannot take the ERP codes.'),
(9, 60006, 'Il file di ritorno del gestionale non contiene: (V1) (V2) (V3) (V4) (V5).', 'The ERP return file holds no record for: (V1) (V2) (V3) (V4) (V5).'),
(9, 60010, 'Impossibile aprire il file di ritorno del gestionale.', 'The ERP return file cannot be opened.'),
(9, 60011, 'Nessun file di ritorno del gestionale da leggere: l''esportazione prosegue.', 'No ERP return file to read; the export goes on.'),
(9, 60012, 'Esportazione verso il gestionale non completata.', 'The ERP export was not completed.'),
(9, 60013, 'Impossibile scrivere il file per il gestionale.', 'The ERP export file cannot be written.'),
(9, 60014, 'Scambio con il gestionale interrotto da un errore.', 'The ERP exchange stopped on an error.'),
(9, 60015, 'Il tempo (V1) della riga (V2) della distinta (V3) supera i 9 caratteri: nulla è stato esportato.', 'Time value (V1) of line (V2) of bill (V3) needs more than 9 characters: nothing was exported.'),
(9, 60016, 'Il file di ritorno del gestionale %1 non è testo a 8 bit né UTF-16: nulla è stato letto.', 'The ERP return file %1 is neither 8-bit nor UTF-16 text: nothing was read.'),
(9, 60017, 'Caratteri senza forma a 8 bit scritti come "?" nelle righe %1', 'Characters without an 8-bit form were written as "?" in lines %1'),
(9, 60018, 'La riga %1 del file di ritorno del gestionale ha %2 caratteri invece di 796: nulla è stato letto.', 'Line %1 of the ERP return file has %2 characters instead of 796: nothing was read.'),
(9, 110221, 'File per il gestionale scritto nella cartella %1', 'ERP export file written in %1'),
(9, 110222, 'Codici del gestionale letti da %1; il file di ritorno è stato rimosso.', 'ERP codes read from %1; the return file was removed.'),
(9, 110223, 'Codici del gestionale letti da %1; il file di ritorno resta nella cartella perché mancano dei record.', 'ERP codes read from %1; the return file stays there, as it misses some records.');

-- Print descriptions carry their second text; here it repeats the first.
INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", "IT" FROM "TX";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", "EN" FROM "TX";
DROP TABLE "TX";
