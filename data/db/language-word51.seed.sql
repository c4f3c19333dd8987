-- Texts of the offer's word-processing document (our own wording), Italian
-- and English: the general part's construction texts (103000 to 103360 and
-- the thermal-break text 99160 they share with the print texts), the wait
-- window's caption and the saved-file message, the run's error messages,
-- the texts of the tender documents' substitution rows (104300 on)
-- and the long print texts (DESCR1) of the option values the rows print.
-- Group 51: the offer document.

CREATE TEMP TABLE "W51" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "W51" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- [2] installation, [3] roof
(51, 103000, 'Unità per installazione all''interno.', 'Unit for indoor installation.'),
(51, 103010, 'Unità per installazione all''esterno, protetta dagli agenti atmosferici.',
 'Unit for outdoor installation, protected against the weather.'),
(51, 103020, 'Tetto di copertura in acciaio inox.', 'Stainless-steel roof.'),
(51, 103030, 'Tetto di copertura in alluminio.', 'Aluminium roof.'),
(51, 103040, 'Tetto di copertura in lamiera zincata.', 'Galvanised-steel roof.'),
(51, 103050, 'Tetto di copertura in lamiera preverniciata.', 'Pre-painted steel roof.'),
-- [4] technical compartment
(51, 103060, 'Vano tecnico da 600 mm lungo il lato d''ispezione, per il quadro elettrico e la regolazione.',
 'Technical compartment 600 mm wide along the inspection side, for the control panel and the controls.'),
(51, 103070, 'Vano tecnico da 800 mm lungo il lato d''ispezione, per il quadro elettrico e la regolazione.',
 'Technical compartment 800 mm wide along the inspection side, for the control panel and the controls.'),
(51, 103080, 'Vano tecnico da 1000 mm lungo il lato d''ispezione, per il quadro elettrico e la regolazione.',
 'Technical compartment 1000 mm wide along the inspection side, for the control panel and the controls.'),
-- [5] to [8] frame
(51, 103090, 'a taglio termico', 'with thermal break'),
(51, 103100, 'Profili estrusi da 40 mm', 'Extruded 40 mm profiles'),
(51, 103110, 'Profili estrusi da 60 mm', 'Extruded 60 mm profiles'),
(51, 103120, 'in alluminio anodizzato', 'in anodised aluminium'),
(51, 103130, 'Gli angolari di giunzione sono in alluminio pressofuso.', 'The corner pieces are die-cast aluminium.'),
-- [9] inner and [10] outer sheet
(51, 103140, 'Lamiera zincata', 'Galvanised steel'),
(51, 103150, 'Alluminio', 'Aluminium'),
(51, 103160, 'Acciaio inox AISI 304', 'Stainless steel AISI 304'),
(51, 103170, 'Lamiera plastificata', 'Plastic-coated steel'),
(51, 103180, 'Lamiera preverniciata RAL 9002', 'Pre-painted steel RAL 9002'),
(51, 103190, 'Lamiera zincata', 'Galvanised steel'),
(51, 103200, 'Alluminio', 'Aluminium'),
(51, 103210, 'Acciaio inox AISI 304', 'Stainless steel AISI 304'),
(51, 103220, 'Lamiera plastificata', 'Plastic-coated steel'),
(51, 103230, 'Lamiera preverniciata RAL 9002', 'Pre-painted steel RAL 9002'),
-- [11] panels, [12] insulation, [13] panel build
(51, 103240, 'Pannelli sandwich spessore 25 mm', 'Sandwich panels 25 mm'),
(51, 103250, 'Pannelli sandwich spessore 42 mm', 'Sandwich panels 42 mm'),
(51, 103260, 'Pannelli sandwich spessore 46 mm', 'Sandwich panels 46 mm'),
(51, 103270, 'Pannelli sandwich spessore 63 mm', 'Sandwich panels 63 mm'),
(51, 103280, 'Lana minerale ad alta densità, reazione al fuoco classe A1',
 'High-density mineral wool, reaction to fire class A1'),
(51, 103290, 'Schiuma poliuretanica iniettata, densità 45 kg/m³', 'Injected polyurethane foam, density 45 kg/m³'),
(51, 103300, 'I pannelli hanno doppia lamiera con rinforzo interno.',
 'The panels are double-skinned with an inner stiffener.'),
-- [14] screws, [15] drain pans
(51, 103310, 'Viteria e carpenteria in acciaio zincato', 'Galvanised-steel screws and fittings'),
(51, 103320, 'Viteria e carpenteria in alluminio', 'Aluminium screws and fittings'),
(51, 103330, 'Viteria e carpenteria in acciaio inox', 'Stainless-steel screws and fittings'),
(51, 103340, 'Le bacinelle di raccolta condensa sono in alluminio.', 'The condensate drain pans are aluminium.'),
(51, 103350, 'Le bacinelle di raccolta condensa sono in acciaio inox.', 'The condensate drain pans are stainless steel.'),
(51, 103360, 'Le bacinelle di raccolta condensa sono in acciaio zincato.',
 'The condensate drain pans are galvanised steel.'),
-- the run
(51, 104005, 'Documento offerta', 'Offer document'),
(51, 104030, 'salvato nella cartella', 'saved in the folder'),
(51, 104031, 'Il documento base ''%1'' non si può leggere (%2): il documento offerta non è stato creato.',
 'The base document ''%1'' cannot be read (%2): no offer document is made.'),
(51, 104032, 'Il documento offerta non si può scrivere in ''%1'': %2', 'The offer document cannot be written into ''%1'': %2'),
(51, 104033, 'Il nome del documento offerta ''%1'' non è un file della cartella ''%2''.',
 'The offer document''s name ''%1'' does not name a file of ''%2''.'),
(51, 104034, 'Il capitolato ''%1'' non si può leggere (%2): la sua parte è omessa.',
 'The tender document ''%1'' cannot be read (%2): its part is left out.'),
(51, 104035, 'La cartella dei capitolati non è nota: il documento offerta non è stato creato.',
 'The folder of the tender documents is not known: no offer document is made.'),
(51, 104036, 'Una parte del documento offerta non si può aggiungere: %1', 'A part of the offer document cannot be added: %1'),
-- substitution rows: the fan
(51, 104300, 'Motore antideflagrante ATEX, certificato per la zona 2.', 'ATEX explosion-proof motor, certified for zone 2.'),
(51, 104301, 'Inverter montato a bordo, con sezionatore di sicurezza.', 'Inverter fitted on board, with safety isolator.'),
(51, 104302, 'Sezionatore di sicurezza lucchettabile sul motore.', 'Lockable safety isolator on the motor.'),
-- the filters
(51, 104310, 'Celle pieghettate da 96 mm, ad alta superficie filtrante.', 'Pleated 96 mm cells with a large filter area.'),
(51, 104312, 'Telaio portafiltri in acciaio inox AISI 304.', 'Filter frame in stainless steel AISI 304.'),
(51, 104313, 'Senza prefiltro.', 'Without pre-filter.'),
-- the mixing box
(51, 104320, 'Apertura libera senza serranda e senza comando.', 'Free opening without damper or actuator.'),
(51, 104321, 'Rete di protezione antinfortunistica sull''apertura.', 'Safety guard mesh on the opening.'),
-- the steam humidifier
(51, 104330, 'Separatore di gocce con profili a tre pieghe ad alta efficienza.',
 'High-efficiency droplet eliminator with three-bend blades.'),
(51, 104331, 'Pannello d''ispezione speciale con oblò.', 'Special inspection panel with a porthole.'),
-- the silencer
(51, 104340, 'Setti esclusi dalla fornitura: la sezione è predisposta per il loro montaggio.',
 'Splitters not supplied: the section is prepared for their fitting.'),
(51, 104341, 'Setti lunghi per la massima attenuazione alle basse frequenze.',
 'Long splitters for the highest attenuation at low frequencies.'),
-- the plate heat exchanger
(51, 104350, 'Tenuta rinforzata tra i due flussi, trafilamento inferiore allo 0,1 %.',
 'Reinforced seal between the two air streams, leakage below 0.1 %.'),
(51, 104351, 'Esecuzione per aria espulsa umida, con bacinella in acciaio inox.',
 'Execution for humid exhaust air, with stainless-steel drain pan.');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", "IT" FROM "W51";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", "EN" FROM "W51";
DROP TABLE "W51";

-- The long print texts of the option values the substitution rows print
-- (kind 2, and kind 1 for a value without a text of its own); only where
-- the value has none yet.
CREATE TEMP TABLE "W51L" ("IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "W51L" ("IDDESCR", "IT", "EN") VALUES
-- fan type (option 51) and motor (54)
(478, 'Ventilatore a girante libera (plug fan) con pale rovesce in materiale composito, accoppiato direttamente al motore.',
 'Plug fan with backward-curved composite blades, directly driven by the motor.'),
(146, 'Ventilatore centrifugo a pale avanti, doppia aspirazione, trasmissione a cinghie.',
 'Forward-curved double-inlet centrifugal fan, belt driven.'),
(147, 'Ventilatore centrifugo a pale rovesce, doppia aspirazione, trasmissione a cinghie.',
 'Backward-curved double-inlet centrifugal fan, belt driven.'),
(437, 'Ventilatore centrifugo a pale rovesce, semplice aspirazione.', 'Backward-curved single-inlet centrifugal fan.'),
(481, 'Ventilatore centrifugo a pale rovesce ad alto rendimento, profilo alare.',
 'High-efficiency backward-curved centrifugal fan with aerofoil blades.'),
(153, 'Motore asincrono trifase, classe di efficienza IE3, protezione IP55, isolamento classe F.',
 'Three-phase induction motor, efficiency class IE3, protection IP55, insulation class F.'),
(172, 'Motore antideflagrante ATEX.', 'ATEX explosion-proof motor.'),
(584, 'Motore a commutazione elettronica (EC) con regolazione di velocità integrata.',
 'Electronically commutated (EC) motor with built-in speed control.'),
(154, 'Motore EC fornito con il ventilatore.', 'EC motor supplied with the fan.'),
-- filter efficiency (options 1 and 6), cells (212), pre-filter (3)
(2, 'Efficienza ISO coarse 60 % (G4) secondo ISO 16890.', 'Efficiency ISO coarse 60 % (G4) to ISO 16890.'),
(602, 'Efficienza ISO ePM10 50 % (M5) secondo ISO 16890.', 'Efficiency ISO ePM10 50 % (M5) to ISO 16890.'),
(603, 'Efficienza ISO ePM10 60 % (M6) secondo ISO 16890.', 'Efficiency ISO ePM10 60 % (M6) to ISO 16890.'),
(15, 'Efficienza ISO ePM1 60 % (F7) secondo ISO 16890.', 'Efficiency ISO ePM1 60 % (F7) to ISO 16890.'),
(494, 'Efficienza ISO ePM1 80 % (F9) secondo ISO 16890.', 'Efficiency ISO ePM1 80 % (F9) to ISO 16890.'),
(622, 'Celle piane da 48 mm in fibra sintetica rigenerabile.', 'Flat 48 mm cells of washable synthetic media.'),
(436, 'Prefiltro a celle G4, estraibile dal lato d''ispezione.', 'G4 pre-filter cells, withdrawable from the inspection side.'),
-- damper position (26), damper actuator (24)
(63, 'Serranda sul lato frontale.', 'Damper on the front face.'),
(61, 'Serranda sul tetto.', 'Damper on the roof.'),
(62, 'Serranda sul lato.', 'Damper on the side.'),
(473, 'Serranda sul fondo.', 'Damper on the bottom.'),
(58, 'Serranda predisposta per il servocomando.', 'Damper prepared for the actuator.'),
(326, 'Serranda con comando manuale a leva.', 'Damper with a manual lever.'),
-- droplet eliminator (80), eliminator blades (201)
(214, 'Separatore di gocce in acciaio zincato.', 'Galvanised-steel droplet eliminator.'),
(20215, 'Separatore di gocce in alluminio.', 'Aluminium droplet eliminator.'),
(216, 'Separatore di gocce in acciaio inox AISI 304.', 'Stainless-steel AISI 304 droplet eliminator.'),
(217, 'Separatore di gocce in polipropilene.', 'Polypropylene droplet eliminator.'),
(559, 'Separatore di gocce con profili a una piega.', 'Droplet eliminator with single-bend blades.'),
-- splitter material (84) and execution (85)
(20227, 'Setti con telaio in lamiera zincata.', 'Splitters framed in galvanised steel.'),
(228, 'Setti con telaio in alluminio.', 'Splitters framed in aluminium.'),
(256, 'Materassino fonoassorbente protetto da rete e feltro.', 'Sound-absorbing infill faced with mesh and fleece.'),
(923, 'Materassino fonoassorbente lavabile, protetto da film.', 'Washable sound-absorbing infill, film faced.'),
-- plate material (87), seal (88)
(232, 'Pacco di scambio con piastre in alluminio.', 'Exchanger pack of aluminium plates.'),
(233, 'Pacco di scambio con piastre in alluminio con trattamento epossidico.', 'Exchanger pack of epoxy-coated aluminium plates.'),
(234, 'Tenuta standard tra i due flussi.', 'Standard seal between the two air streams.');

UPDATE "Italiano" SET "DESCR1" = (SELECT "IT" FROM "W51L" WHERE "W51L"."IDDESCR" = "Italiano"."IDDESCR")
 WHERE "DESCR1" IS NULL AND "IDDESCR" IN (SELECT "IDDESCR" FROM "W51L");
UPDATE "English" SET "DESCR1" = (SELECT "EN" FROM "W51L" WHERE "W51L"."IDDESCR" = "English"."IDDESCR")
 WHERE "DESCR1" IS NULL AND "IDDESCR" IN (SELECT "IDDESCR" FROM "W51L");
DROP TABLE "W51L";
