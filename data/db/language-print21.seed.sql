-- Texts of the printed offer's field codes: identity, construction,
-- delivery and transport, prices, the module table, the SFP line and the
-- Ecodesign data sheet, and the line-2 designation parts. Italian and
-- English side by side; "(V1)" and "(V2)" are replaced by the program.

CREATE TEMP TABLE "TP" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "TP" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- identity and sizes
(12, 27321, 'Rif. Spv:', 'Spv ref.:'),
(12, 90080, 'unità', 'units'),
(12, 167335, 'su piedini regolabili', 'on adjustable feet'),
-- profile series and panels
(12, 99150, 'alluminio', 'aluminium'),
(12, 99160, 'taglio termico', 'thermal break'),
(12, 99170, 'alluminio a taglio termico', 'aluminium thermal break'),
(12, 155950, 'Pannelli sandwich con isolamento in lana minerale ad alta densità, reazione al fuoco classe A1',
             'Sandwich panels insulated with high-density mineral wool, reaction to fire class A1'),
(12, 155960, 'Pannelli sandwich con isolamento in schiuma poliuretanica iniettata, densità 45 kg/m³',
             'Sandwich panels insulated with injected polyurethane foam, density 45 kg/m³'),
(12, 155940, 'No', 'No'),
-- roof and sheet materials
(12, 99100, 'Tetto in lamiera zincata', 'Galvanised-sheet roof'),
(12, 99110, 'Tetto in alluminio', 'Aluminium roof'),
(12, 99120, 'Tetto in acciaio inox', 'Stainless-steel roof'),
(12, 99130, 'Tetto in lamiera preverniciata', 'Pre-painted sheet roof'),
(12, 90390, 'Lamiera zincata', 'Galvanised steel'),
(12, 90370, 'Alluminio', 'Aluminium'),
(12, 90380, 'Acciaio inox AISI 304', 'Stainless steel AISI 304'),
(12, 90360, 'Lamiera plastificata', 'Plastic-coated steel'),
(12, 90400, 'Lamiera preverniciata RAL 9002', 'Pre-painted steel RAL 9002'),
(12, 98150, 'Inox', 'Stainless steel'),
(12, 98160, 'Zincato', 'Galvanised'),
(12, 98170, 'Alluminio', 'Aluminium'),
(12, 101170, 'Carpenteria in acciaio inox', 'Stainless-steel casing'),
(12, 101180, 'Carpenteria in alluminio', 'Aluminium casing'),
(12, 101190, 'Carpenteria in lamiera zincata', 'Galvanised-steel casing'),
-- technical compartment, execution, packing, base frame
(12, 90440, 'Vano tecnico 600 mm', 'Technical compartment 600 mm'),
(12, 90450, 'Vano tecnico 800 mm', 'Technical compartment 800 mm'),
(12, 90455, 'Vano tecnico 1000 mm', 'Technical compartment 1000 mm'),
(12, 102590, 'Esecuzione per installazione all''esterno con tetto di protezione, bacinelle ribassate e guarnizioni di tenuta rinforzate su tutti i pannelli',
             'Outdoor execution with a protective roof, lowered drain pans and reinforced sealing gaskets on every panel'),
(12, 104050, 'Imballo con film estensibile su pallet', 'Stretch-film packing on pallets'),
(12, 26375, 'Basamento in profilato di acciaio zincato h 120 mm', 'Galvanised-steel base frame h 120 mm'),
(12, 26376, 'Basamento in profilato di acciaio zincato h 150 mm', 'Galvanised-steel base frame h 150 mm'),
(12, 92095, 'Batteria fredda con bacinella raccolta condensa in acciaio inox', 'Cooling coil with a stainless-steel condensate drain pan'),
(12, 29917, 'Regolazione e quadro elettrico a bordo unità', 'Controls and control panel fitted on the unit'),
(12, 111009, 'Unità in esecuzione ATEX', 'Unit in ATEX execution'),
(12, 102370, 'Prezzi extra e accessori come da elenco', 'Extra prices and accessories as listed'),
-- delivery and transport
(12, 17250, 'Franco fabbrica', 'Ex works'),
(12, 17260, 'Franco destino', 'Delivered to site'),
(12, 104040, 'Trasporto: (V1) posti camion, resa (V2)', 'Transport: (V1) truck places, delivery (V2)'),
(12, 157350, 'Trasporto su camion standard', 'Standard truck transport'),
(12, 157360, 'Trasporto in container', 'Container transport'),
(12, 157370, 'Trasporto su pianale ribassato', 'Low-loader transport'),
-- prices
(12, 102570, ' IVA esclusa', ' VAT excluded'),
(12, 102410, 'Moltiplicatore', 'Multiplier'),
(12, 90770, 'Prezzo di listino', 'List price'),
(12, 90775, 'Prezzo netto scontato', 'Discounted net price'),
(12, 90776, 'Totale', 'Total'),
(12, 90777, 'Totale netto scontato', 'Discounted net total'),
-- module table and SFP line
(12, 90998, 'Mod.', 'Mod.'),
(12, 20015, 'SFP unità', 'Unit SFP'),
(12, 20025, 'SFP ventilatori', 'Fan SFP'),
-- Ecodesign data sheet
(12, 911111, 'Conforme Ecodesign 2016 (Reg. UE 1253/2014)', 'Ecodesign 2016 compliant (EU Reg. 1253/2014)'),
(12, 911112, 'Conforme Ecodesign 2018 (Reg. UE 1253/2014)', 'Ecodesign 2018 compliant (EU Reg. 1253/2014)'),
(12, 911113, 'Non conforme Ecodesign', 'Not Ecodesign compliant'),
-- the drive kind by the fans' inverter option 204 (565 none, 673 inverter, 566 multi-speed)
(12, 911128, 'Multivelocità', 'Multi-speed'),
(12, 911129, 'Velocità variabile (inverter)', 'Variable speed drive'),
(12, 911130, 'Velocità variabile (motore EC)', 'Variable speed (EC motor)'),
(12, 911131, 'Velocità singola', 'Single speed'),
(12, 911132, 'Sì', 'Yes'),
(12, 911133, 'No', 'No'),
(12, 911134, 'Inverter non compreso', 'No variable speed drive'),
(12, 911135, 'Sì', 'Yes'),
(12, 911136, 'No', 'No'),
(12, 911137, 'By-pass integrato', 'Integrated by-pass'),
(12, 911138, 'Unità non conforme ai requisiti Ecodesign', 'The unit does not meet the Ecodesign requirements'),
(12, 911139, 'Unità conforme ai requisiti 2016', 'The unit meets the 2016 requirements'),
(12, 911140, 'Unità conforme ai requisiti 2016 e 2018', 'The unit meets the 2016 and 2018 requirements'),
(12, 911148, 'Dichiarazione di conformità Ecodesign 2018 allegata', 'Ecodesign 2018 declaration of conformity enclosed'),
(12, 911150, 'Unità conforme ai requisiti 2018', 'The unit meets the 2018 requirements'),
(12, 911151, 'Conformità Ecodesign non calcolata', 'Ecodesign compliance not computed'),
(12, 911152, 'Manca la perdita di carico del filtro di riferimento', 'The reference filter''s pressure drop is missing'),
-- designation parts of product line 2 (edition texts)
(12, 10000022, 'REC.PIASTRE ', 'PLATE HR '),
(12, 10000023, 'REC.ROTATIVO ', 'WHEEL HR '),
(12, 10000029, 'BATT.RECUPERO', 'RUN-AROUND COIL'),
(12, 10000031, 'REC.PIASTRE ADIAB. ', 'ADIAB. PLATE HR '),
(12, 10000100, 'senza recupero', 'without recovery'),
(12, 10000110, 'senza regolazione', 'without controls'),
(12, 10000120, 'con regolazione', 'with controls'),
(12, 10059998, 'Pannelli sandwich 50 mm con isolamento in lana minerale', '50 mm sandwich panels with mineral-wool insulation');

-- Print descriptions carry their second text; here it repeats the first.
INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "TP";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "TP";
DROP TABLE "TP";
