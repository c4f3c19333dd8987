-- Texts of the print commands: the wait dialogs of the print routines, the
-- price-list messages and the reasons a walk over the units stopped.
-- Group 11: main window.
CREATE TEMP TABLE "T22P" (
    "IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY,
    "IT" TEXT, "EN" TEXT
);

INSERT INTO "T22P" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(11, 25020, 'Stampa dell''offerta completa', 'Printing the complete offer'),
(11, 25021, 'Dettaglio prezzi', 'Price detail'),
(11, 25022, 'Listino prezzi dell''offerta', 'Price list of the offer'),
(11, 25024, 'Il listino prezzi non è stato creato.', 'The price list was not created.'),
(11, 25025, 'Listini prezzi creati nella cartella', 'Price lists created in the folder'),
(11, 25026, 'Listino prezzi creato:', 'Price list created:'),
(11, 25050, 'Preparazione della stampa...', 'Preparing the print...'),
(11, 132790, 'Salvataggio dei disegni di produzione', 'Saving the production drawings'),
(11, 220302, 'L''unità %1 non ha un prezzo: operazione interrotta.', 'Unit %1 has no price: the operation stopped there.'),
(11, 220303, 'L''unità %1 non può essere caricata: operazione interrotta.', 'Unit %1 could not be loaded: the operation stopped there.'),
(11, 220304, 'Operazione annullata all''unità %1.', 'Cancelled at unit %1.'),
(11, 220305, 'Il listino prezzi dell''unità %1 non è stato scritto. %2', 'The price list of unit %1 was not written. %2'),
(11, 220306, 'Il disegno di produzione dell''unità %1 non è stato salvato: operazione interrotta.', 'The production drawing of unit %1 was not saved: the operation stopped there.');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "T22P";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "T22P";
DROP TABLE "T22P";
