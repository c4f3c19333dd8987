-- Texts of the controls sheet, the price dialog, the glossary editor, the
-- print options and the damper sizes. Group 11: main window dialogs.
CREATE TEMP TABLE "T22B" (
    "IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY,
    "IT" TEXT, "EN" TEXT
);

INSERT INTO "T22B" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- controls sheet
(11, 29901, 'Applica la regolazione', 'Apply the controls'),
(11, 29902, 'Regolazione Termoigrometrica :', 'Temperature and humidity control :'),
(11, 29903, 'Batteria Fredda :', 'Cooling coil :'),
(11, 29904, 'Gestione Aria di Rinnovo :', 'Fresh air control :'),
(11, 29905, 'Gestione Ventilatore di Mandata :', 'Supply fan control :'),
(11, 29906, 'Gestione Ventilatore di Ripresa :', 'Return fan control :'),
(11, 29907, 'La combinazione di regolazione scelta non è ammessa: scegliere un''altra voce.',
 'The chosen controls combination is not allowed: choose another item.'),
(11, 29912, 'Regolazione', 'Controls'),
(11, 29913, 'Accessori', 'Accessories'),
(11, 29914, 'Accessori extra della regolazione', 'Extra controls accessories'),
(11, 29922, 'Posizione Cablaggio Quadro :', 'Control panel wiring position :'),
(11, 29927, 'I ventilatori di mandata e di ripresa non hanno la stessa regolazione EC.',
 'The supply and return fans do not have the same EC control.'),
(11, 25000, 'Accessorio', 'Accessory'),
(11, 17150, 'Quantità', 'Quantity'),
-- price dialog
(11, 17000, 'Prezzo', 'Price'),
(11, 17130, 'Calcolo prezzo', 'Price calculation'),
(11, 17010, 'Valuta', 'Currency'),
(11, 17090, 'Cambio', 'Exchange rate'),
(11, 17020, 'Moltiplicatore', 'Multiplier'),
(11, 17060, 'Prezzo unità', 'Unit price'),
(11, 17070, '&Calcola prezzo', '&Calculate price'),
(11, 17030, 'Prezzi extra', 'Extra prices'),
(11, 17040, 'Elimina riga', 'Delete row'),
(11, 17050, 'Aggiungi riga', 'Add row'),
(11, 17100, 'Descrizione', 'Description'),
(11, 17110, 'Importo', 'Amount'),
(11, 17210, 'Prezzo netto in euro', 'Net price in euro'),
(11, 17230, 'Regione', 'Region'),
(11, 17240, 'Trasporto', 'Transport'),
(11, 17270, 'Resa', 'Delivery terms'),
(11, 17280, 'Imballaggio', 'Packing'),
(11, 20027, 'Classe Eurovent inverno: ', 'Eurovent class, winter: '),
(11, 20028, 'estate: ', 'summer: '),
-- glossary editor
(11, 17170, 'Glossario', 'Glossary'),
(11, 17190, 'Seleziona', 'Select'),
(11, 17005, 'Elimina', 'Delete'),
(11, 17007, 'Aggiungi', 'Add'),
-- print options
(11, 102730, 'Opzioni di stampa', 'Print options'),
(11, 27290, 'Stampa riepilogo', 'Print the summary'),
(11, 27300, 'Stampa solo il riepilogo', 'Print the summary only'),
(11, 27310, 'Sconto %', 'Discount %'),
(11, 27286, 'PDF con dettaglio prezzi', 'PDF with the price detail'),
(11, 27287, 'PDF dell''offerta', 'Offer PDF'),
-- damper sizes
(11, 110000, 'Numero serrande', 'Number of dampers'),
(11, 110005, 'Velocità aria (m/s)', 'Air velocity (m/s)'),
(11, 110010, 'Portata aria (m³/h)', 'Air flow (m³/h)'),
(11, 110020, 'Al centro', 'Centre'),
(11, 110030, 'In basso', 'Bottom'),
(11, 110040, 'In alto', 'Top'),
(11, 110050, 'Al centro', 'Centre'),
(11, 110060, 'A sinistra', 'Left'),
(11, 110070, 'A destra', 'Right'),
(11, 110080, 'Personalizzata (mm)', 'Custom (mm)'),
(11, 110085, 'Le dimensioni della serranda non rientrano in quelle dell''unità: sono state ripristinate.',
 'The damper size does not fit the unit: the previous size has been restored.'),
(11, 110090, 'Dimensioni serrande', 'Damper sizes'),
(11, 220201, 'Larghezza (mm)', 'Width (mm)'),
(11, 220202, 'Altezza (mm)', 'Height (mm)'),
(11, 220203, 'Posizione orizzontale', 'Horizontal position'),
(11, 220204, 'Posizione verticale', 'Vertical position'),
(11, 220205, 'Dimensione standard', 'Standard size'),
(11, 220206, 'Scostamento (mm)', 'Offset (mm)');

-- Texts from 100000 on carry their print form too (the same words here).
INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "T22B";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "T22B";
DROP TABLE "T22B";
