-- Texts of the main window's unit load and summary: the wait text of a
-- load, the machine switch question, the offer pane of the status bar, the
-- machine number label and the company given to offers stored without one.
-- Group 11: main window.

CREATE TEMP TABLE "T19L" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "T19L" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(11, 25040, 'Caricamento sezioni', 'Loading the sections of'),
(11, 25120, 'Caricare la macchina', 'Load the unit'),
(11, 28030, 'Offerta %02d-%04d %s', 'Offer %02d-%04d %s'),
(11, 168600, 'Alle offerte senza azienda è stata assegnata l''azienda della linea di prodotto.', 'The offers without a company now have the company of the product line.'),
(11, 168610, 'Impossibile assegnare l''azienda alle offerte: nessuna offerta è stata modificata.', 'The company could not be given to the offers: no offer was changed.'),
(11, 168620, 'Tutte le offerte hanno già un''azienda.', 'Every offer has a company already.');

-- Print descriptions (102710 and up) carry their second text, the same.
INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "T19L";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "T19L";
DROP TABLE "T19L";
