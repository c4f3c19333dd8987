-- Texts of the program's own that were written in one language in the
-- code: the unit view's deck moves, messages of the dialogs, the offer's
-- load and save, the report preview, the 2D pane's tools, the file writes'
-- failures; and the texts that the offer's save, unit load and delete show
-- by number. Italian and English side by side.

CREATE TEMP TABLE "L37" (
    "IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY,
    "IT" TEXT, "EN" TEXT
);

INSERT INTO "L37" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- texts the offer and the frame show by number
(11, 12700, 'Caricamento della macchina in corso...', 'Loading the unit...'),
(11, 25130, 'Eliminare la macchina', 'Delete the unit'),
(11, 29925, 'La macchina ha la regolazione, ma le sue opzioni non sono state salvate.',
    'The unit has controls but no controls options are stored.'),
(11, 30000, 'L''offerta non è stata salvata: impossibile scrivere la sua riga nell''archivio.',
    'The offer was not saved: its row could not be written.'),
(11, 97120, 'Errore nel salvataggio dell''offerta nell''archivio.',
    'The offer could not be saved in the offers database.'),
-- the unit view's context menu
(11, 37500, 'Sposta sul piano &superiore', 'Move on &top'),
(11, 37501, 'Sposta sul piano &inferiore', 'Move on &bottom'),
-- messages and labels of the dialogs
(11, 37503, 'Nessuna serranda standard è adatta a una portata di %1 m³/h.',
    'No standard damper size fits a flow of %1 m³/h.'),
(11, 37504, '"%1" non è un numero.', '"%1" is not a number.'),
(11, 37505, 'Salva file DWG', 'Save DWG file'),
(11, 37506, '"%1" non è uno sconto: inserire una percentuale.',
    '"%1" is not a discount: enter a number of per cent.'),
(11, 37507, 'Salva file CAD', 'Save CAD file'),
(11, 37508, 'Data non valida.', 'The date is not valid.'),
(11, 37509, 'Inserire un numero intero tra %1 e %2.', 'Enter a whole number from %1 to %2.'),
(11, 37513, 'Il dettaglio prezzi non è stato stampato: %1', 'The price detail was not printed: %1'),
(11, 37514, 'Impossibile mostrare il dettaglio prezzi: %1', 'The price detail cannot be shown: %1'),
(11, 37515, 'Unità di trattamento aria', 'Air handling units'),
-- the 2D pane's tools and the report preview
(11, 37516, 'Ridisegna', 'Redraw'),
(11, 37517, 'Vista', 'View'),
(11, 37518, 'Riduci', 'Zoom out'),
(11, 37519, 'Ingrandisci', 'Zoom in'),
(11, 37520, 'Salva con nome', 'Save as'),
(11, 37521, 'Il report è vuoto', 'The report is empty'),
(11, 37522, 'Stampa...', 'Print...'),
(11, 37523, 'Trova', 'Find'),
(11, 37524, 'Trova:', 'Find what:'),
(11, 37525, 'Inserire un numero.', 'Please enter a number.'),
(11, 37526, 'Il diagramma del ventilatore non può essere stampato qui', 'The fan chart cannot be printed here'),
-- the offer's load
(11, 37527, 'Il valore %1 di %2.%3 (riga %4) è fuori dai limiti: la riga non viene caricata.',
    'The stored value %1 of %2.%3 (row %4) is out of range: the row is not loaded.'),
(11, 37528, 'Impossibile leggere la riga di sezione %1 della macchina.',
    'The section row %1 of the unit cannot be read.'),
(11, 37529, 'Impossibile leggere le opzioni della riga di sezione %1.',
    'The options of section row %1 cannot be read.'),
(11, 37530, 'Lamiera %1 fuori misura: %2 x %3 mm', 'Sheet-metal part %1 out of size: %2 x %3 mm'),
-- the file writes' failures
(11, 37531, 'Impossibile creare la cartella %1', 'Unable to create the folder %1'),
(11, 37532, 'Impossibile scrivere %1', 'Unable to write %1');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "L37";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "L37";
DROP TABLE "L37";
