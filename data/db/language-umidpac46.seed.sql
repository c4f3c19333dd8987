-- Demo catalogue rows of the humidifier sections (umidpac46): the texts
-- of the evaporative pack (type 18) and spray-nozzle (type 19) humidifiers
-- (our own wording), Italian and English: option names and values (group
-- 9), data-sheet values, short descriptions, component rows, price items
-- and the page's texts (group 46).

CREATE TEMP TABLE "UMP46" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "UMP46" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(9, 68, 'Materiale separatore', 'Eliminator material'),
(9, 71, 'Alimentazione acqua', 'Water supply'),
(9, 73, 'Materiale separatore', 'Eliminator material'),
(9, 76, 'Paraspruzzi', 'Splash guard'),
(9, 77, 'Grigliato pedonabile', 'Walkway grating'),
(9, 270, 'Camera di nebulizzazione', 'Spray chamber'),
(9, 308, 'Pacco in cellulosa 100 mm', 'Cellulose pack 100 mm'),
(9, 309, 'Pacco in cellulosa 200 mm', 'Cellulose pack 200 mm'),
(9, 184, 'Acciaio zincato', 'Galvanised steel'),
(9, 185, 'Alluminio', 'Aluminium'),
(9, 186, 'Acciaio inox AISI 304', 'AISI 304 stainless steel'),
(9, 187, 'Polipropilene', 'Polypropylene'),
(9, 774, 'Separatore a una piega', 'Single-fold eliminator'),
(9, 775, 'Separatore a tre pieghe', 'Three-fold eliminator'),
(9, 192, 'A perdere', 'Once-through'),
(9, 193, 'Con pompa di ricircolo', 'With recirculating pump'),
(9, 197, 'Acciaio zincato', 'Galvanised steel'),
(9, 1190198, 'Alluminio', 'Aluminium'),
(9, 199, 'Acciaio inox AISI 304', 'AISI 304 stainless steel'),
(9, 200, 'Polipropilene', 'Polypropylene'),
(9, 205, 'Nessuno', 'None'),
(9, 206, 'Paraspruzzi all''ingresso', 'Splash guard at the inlet'),
(9, 207, 'Nessuno', 'None'),
(9, 1190208, 'Grigliato pedonabile', 'Walkway grating'),
(9, 2701, 'Camera 900 mm', 'Chamber 900 mm'),
(9, 2702, 'Camera 1200 mm', 'Chamber 1200 mm'),
-- pack: data sheet, short description, component rows
(46, 100170, 'Pacco evaporante (V1) mm con pompa di ricircolo (V3): (V2) kW, (V4) m³/h, (V5)', 'Evaporative pack (V1) mm with recirculating pump (V3): (V2) kW, (V4) m³/h, (V5)'),
(46, 100171, 'alimentazione 230 V / 50 Hz', '230 V / 50 Hz supply'),
(46, 100175, 'Portata acqua di ricircolo (V4) m³/h', 'Recirculated water (V4) m³/h'),
(46, 100180, 'Pacco evaporante (V1) mm, acqua a perdere', 'Evaporative pack (V1) mm, once-through water'),
(46, 100185, 'Volume del pacco (V1) m³/h d''aria per metro di spessore', 'Pack volume flow (V1) m³/h of air per metre of depth'),
(46, 100110, 'Celle incluse', 'Cells included'),
(46, 100920, 'Reintegro da rete idrica', 'Make-up from the mains'),
(46, 102460, 'Scarico di fondo con valvola', 'Bottom drain with valve'),
(46, 12090, 'Pannello di ispezione speciale', 'Special inspection panel'),
(46, 100210, 'Separatore di gocce in polipropilene', 'Polypropylene droplet eliminator'),
(46, 100211, 'Separatore di gocce in polipropilene', 'Polypropylene droplet eliminator'),
(46, 102270, 'Umidificatore a pacco evaporante, acqua a perdere', 'Evaporative pack humidifier, once-through water'),
(46, 102280, 'Umidificatore a pacco evaporante con pompa', 'Evaporative pack humidifier with pump'),
(46, 148060, 'Pacco:', 'Pack:'),
-- nozzles: data sheet, short description, component rows, price items
(46, 99030, 'con pompa', 'with pump'),
(46, 99040, 'a perdere', 'once-through'),
(46, 100970, 'Umidificatore a ugelli (V1), vasca in (V2), separatore di gocce in (V3), perdita di carico (V6) Pa', 'Spray humidifier (V1), tank in (V2), droplet eliminator in (V3), pressure drop (V6) Pa'),
(46, 100975, 'Pompa (V2): (V1) kW, (V3) m³/h, prevalenza (V4) m', 'Pump (V2): (V1) kW, (V3) m³/h, head (V4) m'),
(46, 100976, 'Acqua nebulizzata (V1) l/h a (V2) bar', 'Water sprayed (V1) l/h at (V2) bar'),
(46, 104705, 'Lunghezza camera (V1) mm', 'Chamber length (V1) mm'),
(46, 20270, 'Paraspruzzi', 'Splash guard'),
(46, 102250, 'Umidificatore a ugelli, acqua a perdere', 'Spray humidifier, once-through water'),
(46, 102260, 'Umidificatore a ugelli con pompa', 'Spray humidifier with pump'),
(46, 70910, 'Grigliato pedonabile', 'Walkway grating'),
(46, 506690, 'Paraspruzzi in (V1), (V3) mm', 'Splash guard in (V1), (V3) mm'),
(46, 506720, 'Lamelle paraspruzzi', 'Splash-guard blades'),
(46, 506745, 'Paraspruzzi per umidificatore a ugelli', 'Splash guard of a spray humidifier'),
(46, 103335, 'Controllare la pressione dell''acqua della pompa', 'Check the pump''s water pressure'),
-- pack: bill-of-materials lines of its media and pump
(46, 161035, 'Pacco evaporante in cellulosa 100 mm', 'Cellulose evaporative pack 100 mm'),
(46, 161036, 'Pacco evaporante in cellulosa 200 mm', 'Cellulose evaporative pack 200 mm'),
(46, 161037, 'Pompa di ricircolo sommersa per pacco evaporante', 'Submersible recirculating pump of the evaporative pack'),
-- the page
(46, 167680, 'Stampa trattamenti', 'Print the air treatment');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "UMP46";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "UMP46";
DROP TABLE "UMP46";

-- Option 66 of the pack is its water circuit (179 once-through, 180
-- recirculating pump), not the media the page seed named.
UPDATE "Italiano" SET "DESCR" = 'Circuito acqua' WHERE "IDDESCR" = 66;
UPDATE "English" SET "DESCR" = 'Water circuit' WHERE "IDDESCR" = 66;
UPDATE "Italiano" SET "DESCR" = 'A perdere' WHERE "IDDESCR" = 179;
UPDATE "English" SET "DESCR" = 'Once-through' WHERE "IDDESCR" = 179;
UPDATE "Italiano" SET "DESCR" = 'Con pompa di ricircolo' WHERE "IDDESCR" = 180;
UPDATE "English" SET "DESCR" = 'With recirculating pump' WHERE "IDDESCR" = 180;
-- Option 70 of the pack is its make-up water (191 float valve, 190 from
-- the mains, which the data sheet prints as text 100920).
UPDATE "Italiano" SET "DESCR" = 'Reintegro acqua' WHERE "IDDESCR" = 70;
UPDATE "English" SET "DESCR" = 'Make-up water' WHERE "IDDESCR" = 70;
UPDATE "Italiano" SET "DESCR" = 'Valvola a galleggiante' WHERE "IDDESCR" = 191;
UPDATE "English" SET "DESCR" = 'Float valve' WHERE "IDDESCR" = 191;
UPDATE "Italiano" SET "DESCR" = 'Da rete idrica' WHERE "IDDESCR" = 190;
UPDATE "English" SET "DESCR" = 'From the mains' WHERE "IDDESCR" = 190;

-- The spray-nozzle kind's name (10380, the tab, the palette and the
-- reports) is the kind's, with or without its pump.
UPDATE "Italiano" SET "DESCR" = 'Umidificatore a ugelli' WHERE "IDDESCR" = 10380;
UPDATE "English" SET "DESCR" = 'Spray humidifier' WHERE "IDDESCR" = 10380;

-- The spray humidifier's sizing warnings.
INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") VALUES
(46, 46101, 'Umidificatore a ugelli: il passaggio netto è troppo basso per una rampa di ugelli (almeno 205 mm)', NULL),
(46, 46102, 'Umidificatore a ugelli: nessuna pompa per la portata d''acqua degli ugelli', NULL);
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") VALUES
(46, 46101, 'Spray humidifier: the net passage is too low for a nozzle ramp (205 mm at least)', NULL),
(46, 46102, 'Spray humidifier: no pump for the nozzles'' water flow', NULL);
