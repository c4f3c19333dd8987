-- Texts of the offer regression test's detail dialogs: one machine of the
-- valid test beside a chosen test, and one section's stored details.
-- Places "%1" are filled by format. Italian and English side by side.

CREATE TEMP TABLE "TX" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "TX" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(9, 53400, 'Numero pannelli totale o empty diversi in modulo %1 su faccia %2', 'Total or empty panel count differs in module %1 on face %2'),
(9, 53401, 'Numero pannelli totale diversi. Macchina corrente:%1 test valido:%2', 'Total panel count differs. Current machine:%1 valid test:%2'),
(9, 53402, 'Si desidera caricare l''offerta di TEST N.%1-%2 ?', 'Do you want to load the TEST offer N.%1-%2 ?'),
(9, 53410, 'Dettaglio test per confronto', 'Test details for comparison'),
(9, 53411, 'Dettaglio sezione', 'Section details'),
(9, 53412, 'Macchina di riferimento', 'Reference machine'),
(9, 53413, 'Macchina in test', 'Machine under test'),
(9, 53414, 'DLL - Macchina riferimento - Macchina in test', 'DLL - Reference machine - Machine under test'),
(9, 53415, 'Load', 'Load'),
(9, 53416, 'Open PDF - Price Detail', 'Open PDF - Price Detail'),
(9, 53417, 'Open PDF - Offer', 'Open PDF - Offer'),
(9, 53418, 'Controlla differenze pannelli', 'Check panel differences'),
(9, 53419, 'Chiudi', 'Close'),
(9, 53420, 'Prezzo', 'Price'),
(9, 53421, 'Peso', 'Weight'),
(9, 53422, 'Lunghezza', 'Length'),
(9, 53423, 'Ore', 'Hours'),
(9, 53424, 'Costo manodopera', 'Labour cost'),
(9, 53425, 'Numero Pann', 'Panel count'),
(9, 53426, 'Mq pannelli', 'Panel area m²'),
(9, 53427, 'Classe energetica', 'Energy class'),
(9, 53428, 'Altezza', 'Height'),
(9, 53429, 'Base', 'Width'),
(9, 53440, 'Testi', 'Texts'),
(9, 53441, 'Valori', 'Values');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", "IT" FROM "TX";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", "EN" FROM "TX";
DROP TABLE "TX";
