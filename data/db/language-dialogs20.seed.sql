-- Texts of the offer information sheet (its pages, save choices, print
-- choices, drawing settings), the default offer terms, and the template
-- kinds of the template information (TEMPLATE_TIPO, TEMPLATE_DISPOSIZIONE,
-- TEMPLATE_TRATTAMENTO of the machines database). Group 11: main window
-- dialogs.
CREATE TEMP TABLE "T20" (
    "IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY,
    "IT" TEXT, "EN" TEXT, "IT1" TEXT, "EN1" TEXT
);

INSERT INTO "T20" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- sheet and tabs
(11, 27000, 'Informazioni offerta', 'Offer information'),
(11, 27001, 'Informazioni template', 'Template information'),
(11, 27170, 'Dati offerta', 'Offer data'),
(11, 27171, 'Dati template', 'Template data'),
(11, 27180, 'Condizioni', 'Terms'),
(11, 27240, 'Disegno', 'Drawing'),
-- page 1
(11, 27161, 'Data template', 'Template date'),
(11, 27010, 'Cliente', 'Customer'),
(11, 27011, 'Nome template', 'Template name'),
(11, 27270, 'Località', 'Place'),
(11, 27030, 'Alla cortese attenzione', 'For the attention of'),
(11, 27190, 'In copia a', 'Copy to'),
(11, 27050, 'Riferimento unità', 'Unit reference'),
(11, 27051, 'Descrizione template', 'Template description'),
(11, 27320, 'Riferimento offerta', 'Offer reference'),
(11, 27120, 'Salvataggio', 'Save as'),
(11, 27130, 'Nuova offerta', 'New offer'),
(11, 27131, 'Nuovo template', 'New template'),
(11, 27140, 'Modifica unità corrente', 'Modify the current unit'),
(11, 27141, 'Modifica template corrente', 'Modify the current template'),
(11, 27150, 'Nuova unità nell''offerta corrente', 'New unit in the current offer'),
(11, 27151, 'Nuova unità nel template corrente', 'New unit in the current template'),
(11, 27250, 'Stampa tavola CAD', 'Print the CAD sheet'),
(11, 27260, 'Stampa prezzi', 'Print prices'),
(11, 27285, 'Esporta dettaglio prezzi in PDF', 'Export the price detail to PDF'),
-- page 2
(11, 27060, 'Note', 'Notes'),
(11, 27070, 'Validità offerta', 'Validity'),
(11, 27080, 'Garanzia', 'Warranty'),
(11, 27090, 'Trasporto', 'Transport'),
(11, 27100, 'Consegna', 'Delivery'),
(11, 27110, 'Pagamento', 'Payment'),
-- page 3
(11, 27200, 'Stampa disegno in scala', 'Print the drawing to scale'),
(11, 27210, 'Zoom (%)', 'Zoom (%)'),
(11, 27220, 'Rapporto scala Y : scala X', 'Ratio scale Y : scale X'),
(11, 27230, 'Mantieni le proporzioni del disegno', 'Keep the drawing''s proportions'),
-- default offer terms
(11, 25060, '30 giorni dalla data dell''offerta', '30 days from the offer date'),
(11, 25070, '12 mesi dalla consegna', '12 months from delivery'),
(11, 25080, 'Franco nostro stabilimento', 'Ex works'),
(11, 25090, '8 settimane dalla conferma d''ordine', '8 weeks from order confirmation'),
(11, 25100, 'Bonifico bancario 60 giorni data fattura', 'Bank transfer 60 days from invoice date'),
-- template kinds
(11, 92101, 'Solo mandata', 'Supply only'),
(11, 92102, 'Mandata e ripresa', 'Supply and return'),
(11, 92103, 'Mandata e ripresa con recupero', 'Supply and return with heat recovery'),
(11, 92111, 'In linea', 'In line'),
(11, 92112, 'Verticale', 'Vertical'),
(11, 92113, 'Sovrapposta', 'Stacked'),
(11, 92114, 'Affiancata', 'Side by side'),
(11, 92121, 'Solo riscaldamento', 'Heating only'),
(11, 92122, 'Riscaldamento e raffreddamento', 'Heating and cooling'),
(11, 92123, 'Riscaldamento, raffreddamento e umidificazione', 'Heating, cooling and humidification');

INSERT INTO "T20" ("IDGRUPPO", "IDDESCR", "IT", "EN", "IT1", "EN1") VALUES
(11, 102710, 'Quantità', 'Quantity', 'Quantità', 'Quantity'),
(11, 104010, 'Stampa documento offerta', 'Print the offer document', 'Documento offerta', 'Offer document'),
(11, 104020, 'Crea solo il documento offerta', 'Create the offer document only', 'Documento offerta', 'Offer document'),
(11, 104994, 'Tipo', 'Type', 'Tipo', 'Type'),
(11, 104995, 'Disposizione', 'Arrangement', 'Disposizione', 'Arrangement'),
(11, 104996, 'Trattamento', 'Treatment', 'Trattamento', 'Treatment'),
(11, 400014, 'Stampa diagramma psicrometrico', 'Print the psychrometric chart', 'Diagramma psicrometrico',
 'Psychrometric chart');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", "IT1" FROM "T20";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", "EN1" FROM "T20";
DROP TABLE "T20";
