-- Texts of the language database. One row of the staging table per text id,
-- with its Italian and English wording side by side; both text tables are
-- filled from it. Groups: 1 options, 2 translation editor, 3 offer list,
-- 4 air treatment and charts, 5 humidifier dialog, 6 section views,
-- 7 section data sheets and reports, 8 price detail and bill of materials.
-- "(V1)" and "(V2)" are placeholders the program replaces.

INSERT INTO "LINGUAGGI" ("IDLANG", "DESCR") VALUES (1, 'Italiano'), (2, 'English');

CREATE TEMP TABLE "T" (
    "IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY,
    "IT" TEXT, "EN" TEXT, "IT1" TEXT, "EN1" TEXT
);

INSERT INTO "T" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- options sheet, general page
(1, 29590, 'Configurazione', 'Options'),
(1, 12670, 'Generale', 'General'),
(1, 40000, 'Annulla', 'Cancel'),
(1, 29500, 'Utente', 'User'),
(1, 29650, 'E-mail', 'E-mail'),
(1, 29610, 'Ditta', 'Company'),
(1, 29620, 'Telefono', 'Telephone'),
(1, 29630, 'Fax', 'Fax'),
(1, 29640, 'Cellulare', 'Mobile'),
(1, 29510, 'Lingua di lavoro', 'Working language'),
(1, 29520, 'Lingua di stampa', 'Print language'),
(1, 29560, 'Percorso archivi condivisi', 'Path shared library'),
(1, 29561, 'Percorso archivio Offerte', 'Offers archive path'),
(1, 29595, 'Configurazione percorso Archivi', 'Program configuration Database'),
(1, 29570, 'Percorso disegni', 'Drawings folder'),
(1, 29580, 'Percorso report', 'Reports folder'),
(1, 29585, 'Percorso fogli di calcolo', 'Spreadsheets folder'),
(1, 29586, 'Percorso documenti', 'Documents folder'),
(1, 29670, 'Margine superiore', 'Top margin'),
(1, 29680, 'Margine sinistro', 'Left margin'),
(1, 29690, 'Margine inferiore', 'Bottom margin'),
(1, 29700, 'Margine destro', 'Right margin'),
(1, 29550, 'Non stampare i valori predefiniti degli accessori', 'Do not print default accessory values'),
(1, 29710, 'EcoDesign predefinito', 'EcoDesign by default'),
(1, 29660, 'Percentuale filtri', 'Filter percentage'),
-- options sheet, display page
(1, 16900, 'Visualizzazione', 'Display'),
(1, 16901, 'Tema', 'Theme'),
(1, 16902, 'Barra multifunzione', 'Ribbon'),
(1, 16903, 'Risoluzione griglie', 'Grid resolution'),
(1, 16904, 'DPI', 'DPI'),
(1, 16905, 'Nascosta', 'Hidden'),
(1, 16906, 'Visibile', 'Shown'),
(1, 16907, 'Il tema scelto sarà mantenuto al prossimo avvio.', 'The chosen theme will be kept at the next start.'),
(1, 16908, 'La modifica della barra sarà applicata al prossimo avvio.', 'The ribbon change takes effect at the next start.'),
(1, 16909, 'Altri colori...', 'More colours...'),
(1, 16910, 'Colori', 'Colours'),
(1, 16911, 'Colore di sfondo scelto: (V1)', 'Background colour chosen: (V1)'),
(1, 16912, 'Vista 2D', '2D view'),
(1, 16913, 'Disattivata', 'Off'),
(1, 16914, 'Attivata', 'On'),
(1, 16915, 'La modifica della vista 2D sarà applicata al prossimo avvio.', 'The 2D view change takes effect at the next start.'),
(1, 16916, 'Colore disegno', 'Drawing colour'),
(1, 16917, 'Colore video scelto: (V1)', 'Screen colour chosen: (V1)'),
(1, 16918, 'Colore disegno scelto: (V1)', 'Drawing colour chosen: (V1)'),
-- translation editor
(2, 12530, 'Gestione archivi', 'Archive management'),
(2, 24000, 'Linguaggio selezionato', 'Selected language'),
(2, 24010, 'Trova', 'Find'),
(2, 24020, 'Nuovo linguaggio', 'New language'),
-- offer list
(3, 25110, 'Anno', 'Year'),
(3, 28010, 'Numero', 'Number'),
(3, 28020, 'Cliente', 'Customer'),
(3, 27020, 'Riferimento', 'Reference'),
(3, 27160, 'Data', 'Date'),
-- air treatment sheet, psychrometric chart, fan chart
(4, 26430, 'Trattamenti aria', 'Air treatments'),
(4, 21430, 'Trattamenti dell''aria', 'Air treatment chart'),
(4, 21460, 'Diagramma psicrometrico', 'Psychrometric chart'),
(4, 21300, 'Aria esterna', 'Outdoor air'),
(4, 21310, 'Aria di ripresa', 'Return air'),
(4, 21320, 'Miscela', 'Mixed air'),
(4, 21325, 'Aria di mandata', 'Supply air'),
(4, 13250, 'Curva del ventilatore', 'Fan curve'),
(4, 12540, 'Stampa', 'Print'),
(4, 12550, 'Anteprima di stampa', 'Print preview'),
(4, 27280, 'Esporta in PDF', 'Export to PDF'),
-- humidifier water and pressure dialog
(5, 30240, 'Impossibile calcolare l''umidificazione con i dati inseriti.', 'The humidification cannot be calculated from the data entered.'),
(5, 156230, 'Umidificatore ad acqua nebulizzata', 'Pressurised-water humidifier'),
(5, 156240, 'Incremento di umidità Dx [g/kg]', 'Moisture increase Dx [g/kg]'),
(5, 156250, 'Percentuale di sicurezza [%]', 'Safety percentage [%]'),
(5, 156260, 'Prezzo aggiuntivo', 'Extra price'),
(5, 156270, 'Temperatura ingresso [°C]', 'Inlet temperature [°C]'),
(5, 156280, 'Umidità relativa ingresso [%]', 'Inlet relative humidity [%]'),
(5, 156290, 'Condizioni in ingresso', 'Inlet conditions'),
(5, 156300, 'Circuiti indipendenti', 'Independent circuits'),
(5, 156310, 'Portata per testina', 'Flow per head'),
(5, 156320, 'Materiale pompa', 'Pump material'),
(5, 156335, 'Tipo di atomizzatore', 'Atomiser type'),
(5, 156336, 'Ugelli', 'Nozzles'),
(5, 156337, 'Ugelli autopulenti', 'Self-cleaning nozzles'),
(5, 156340, 'Sovrapposizione curve [%] (0 = automatica)', 'Curve overlap [%] (0 = automatic)'),
(5, 156350, 'Portata acqua del modello [kg/h]', 'Model water flow [kg/h]'),
(5, 156360, 'Modello', 'Model'),
(5, 156370, 'I dati del modello sono calcolati dal programma del costruttore.', 'The model data come from the maker''s sizing program.'),
(5, 156375, 'Lunghezza camera', 'Chamber length'),
(5, 156380, 'Tipo di sonda', 'Probe type'),
(5, 156390, 'Sonda di umidità', 'Humidity probe'),
(5, 156400, 'Sonda di temperatura e umidità', 'Temperature and humidity probe'),
(5, 156410, 'Kit di collegamento', 'Connection kit'),
(5, 156420, 'No', 'No'),
(5, 156430, 'Sì', 'Yes'),
(5, 156440, '1 circuito', '1 circuit'),
(5, 156450, '2 circuiti', '2 circuits'),
(5, 156460, '3 circuiti', '3 circuits'),
(5, 156470, '4 circuiti', '4 circuits'),
(5, 156480, 'Portata standard', 'Standard flow'),
(5, 156490, 'Portata ridotta', 'Reduced flow'),
(5, 156500, 'Acciaio inox', 'Stainless steel'),
(5, 156510, 'Ottone', 'Brass'),
(5, 156540, 'Condizioni in uscita', 'Outlet conditions'),
(5, 156550, 'Calcola', 'Calculate'),
(5, 156970, 'Pressione dell''acqua bassa: verificare la scelta del modello.', 'Low water pressure: check the model chosen.'),
-- section views
(6, 90110, 'Lunghezza sezione', 'Section length'),
(6, 90097, 'Peso', 'Weight'),
(6, 110568, 'Filtri non certificati Eurovent', 'Filters not Eurovent certified'),
(6, 156810, 'Velocità di attraversamento (V2) m/s oltre il limite di (V1) m/s', 'Face velocity (V2) m/s above the limit of (V1) m/s'),
(6, 157000, 'Differenza di pressione tra i flussi (V1) Pa oltre il limite di (V2) Pa', 'Pressure difference between the air streams (V1) Pa above the limit of (V2) Pa'),
(6, 47850, 'Attenzione: verificare la classe dei filtri scelti', 'Warning: check the class of the filters chosen'),
(6, 47851, 'Attenzione: combinazione di filtri non ammessa', 'Warning: filter combination not allowed'),
(6, 14875, 'Esecuzione verticale', 'Vertical execution'),
(6, 15000, 'Camera di miscela', 'Mixing box'),
(6, 15010, 'Mandata', 'Supply'),
(6, 15015, 'Espulsione', 'Exhaust'),
(6, 15020, 'Camera a tre serrande', 'Three-damper box'),
(6, 15025, 'Ripresa', 'Return'),
(6, 15030, 'Portata aria', 'Air flow'),
(6, 15040, 'Ricircolo', 'Recirculation'),
(6, 157393, 'Portata di espulsione (V1) diversa dalla portata di rinnovo (V2)', 'Exhaust flow (V1) differs from the fresh-air flow (V2)'),
(6, 157396, 'Portata di ripresa (V1) oltre la somma delle serrande (V2)', 'Return flow (V1) above the sum of the dampers (V2)'),
(6, 157397, 'Portata di mandata (V1) oltre la somma delle serrande (V2)', 'Supply flow (V1) above the sum of the dampers (V2)'),
-- section data sheets and reports
(7, 70720, 'Dimensioni', 'Dimensions'),
(7, 42160, 'dB', 'dB'),
(7, 42210, ' - attenuazione', ' - attenuation'),
(7, 42220, ' - potenza sonora', ' - sound power'),
-- price detail and bill of materials
(8, 70000, 'Lunghezza', 'Length'),
(8, 70010, 'Dimensioni', 'Dimensions'),
(8, 70020, 'Peso', 'Weight'),
(8, 70050, 'Ore di manodopera', 'Labour hours'),
(8, 70060, 'Perdita di carico', 'Pressure drop'),
(8, 70070, 'N° (V1) maniglie', '(V1) handles'),
(8, 70080, 'N° (V1) cerniere', '(V1) hinges'),
(8, 70090, 'Prezzo sezione', 'Section price'),
(8, 500000, 'Articolo senza descrizione', 'Item without description');

-- The labour phases of the price detail: 154001 + phase index, phases 1 to 20.
WITH RECURSIVE "N"("K") AS (SELECT 0 UNION ALL SELECT "K" + 1 FROM "N" WHERE "K" < 19)
INSERT INTO "T" ("IDGRUPPO", "IDDESCR", "IT", "EN")
SELECT 8, 154001 + "K", 'Fase di lavorazione ' || ("K" + 1), 'Production phase ' || ("K" + 1) FROM "N";

-- Print descriptions carry their second text; here it repeats the first.
UPDATE "T" SET "IT1" = "IT", "EN1" = "EN" WHERE "IDDESCR" >= 100000;

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", "IT1" FROM "T";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", "EN1" FROM "T";
DROP TABLE "T";
