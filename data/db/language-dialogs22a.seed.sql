-- Texts of the new-unit start wizard (offer data and template pages, the
-- template tree), the offer selection dialog and the import offer dialog,
-- and of the controls options of the demo template (IDDESCRACC of
-- REGOLAZIONE_TEMPLATE_ACCESSORI). Group 11: main window dialogs.
CREATE TEMP TABLE "T22A" (
    "IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY,
    "IT" TEXT, "EN" TEXT
);

INSERT INTO "T22A" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- start wizard
(11, 28000, 'Selezione offerta', 'Offer selection'),
(11, 28002, 'Template', 'Template'),
(11, 167870, 'Provincia', 'Province'),
(11, 104997, 'Tipo unità', 'Unit type'),
(11, 104998, 'Disposizione', 'Arrangement'),
(11, 104999, 'Trattamento', 'Treatment'),
(11, 400080, 'Template', 'Templates'),
(11, 220100, 'Impossibile caricare il template scelto: l''unità riparte vuota.',
 'The chosen template could not be loaded: the unit starts empty.'),
-- offer selection
(11, 27012, 'Offerte template', 'Template offers'),
(11, 190191, 'L''offerta è stata rilasciata e non può essere aperta.',
 'This offer has been released and cannot be opened.'),
(11, 220110, 'Impossibile leggere l''elenco delle offerte.', 'The list of offers cannot be read.'),
-- import offer
(11, 60030, 'Importa offerta', 'Import offer'),
(11, 60040, 'Agenzia', 'Agency'),
(11, 60050, 'Numero offerta', 'Offer number'),
(11, 60100, 'File da importare', 'File to import'),
(11, 220120, 'File di trasferimento offerta (*.txp)', 'Offer transfer file (*.txp)'),
(11, 220121, 'Sfoglia...', 'Browse...'),
-- controls options of the demo template
(11, 220150, 'Termostato ambiente', 'Room thermostat'),
(11, 220151, 'Sonda di temperatura e umidità', 'Temperature and humidity sensor'),
(11, 220152, 'Nessuna batteria fredda', 'No cooling coil'),
(11, 220153, 'Serranda aria esterna on-off', 'Outdoor air damper on-off'),
(11, 220154, 'Serranda aria esterna modulante', 'Modulating outdoor air damper'),
(11, 220155, 'Ventilatore a una velocità', 'Single-speed fan'),
(11, 220156, 'Ventilatore con inverter', 'Fan with inverter'),
(11, 220157, 'Ventilatore a pressione costante', 'Constant-pressure fan'),
(11, 220158, 'Nessun ventilatore di ripresa', 'No return fan'),
(11, 220159, 'Quadro a bordo macchina', 'Control panel on the unit'),
(11, 220160, 'Quadro remoto', 'Remote control panel'),
(11, 220161, 'Cablaggio in canalina', 'Wiring in cable ducts'),
(11, 220162, 'Cablaggio in tubo', 'Wiring in conduit'),
(11, 220163, 'Protezione antigelo batteria calda', 'Heating coil frost protection');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "T22A";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "T22A";
DROP TABLE "T22A";
