-- Texts of the stored bill: labour-time labels and the creation's messages.
-- Italian and English side by side.

CREATE TEMP TABLE "TX" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "TX" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(8, 31041, 'Modulo', 'Module'),
(8, 31042, 'Tempo aggiuntivo struttura', 'Additional structure time'),
(9, 60002, 'Archivio articoli e distinte base non disponibile o non leggibile.', 'The article master and the stored bills are not available or cannot be read.'),
(9, 60008, 'Impossibile leggere l''identificativo della nuova distinta base.', 'The id of the new bill of materials cannot be read.'),
(9, 60009, 'Nessun identificativo per la nuova distinta base.', 'The new bill of materials has no id.'),
(9, 60021, 'L''anno %1 non ha una lettera nei codici della distinta (2001 - 2062).', 'Year %1 has no letter in the codes of the bill (2001 - 2062).'),
(9, 60022, 'L''indice lettera %1 dell''unità non dà una lettera.', 'The unit''s letter index %1 gives no letter.'),
(9, 60023, 'Nessuna macchina scelta per l''unità.', 'No machine is chosen for the unit.'),
(9, 60024, 'Manca il codice prodotto finito.', 'The finished-product code is missing.'),
(9, 60025, 'Impossibile memorizzare la distinta base: la transazione non si avvia.', 'The bill of materials cannot be stored: its transaction cannot start.');

-- Print descriptions carry their second text; here it repeats the first.
INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", "IT" FROM "TX";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", "EN" FROM "TX";
DROP TABLE "TX";
