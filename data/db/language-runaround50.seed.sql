-- Texts of the run-around coil recovery section (type 32): its form's
-- labels and fixed combos, the controls-package notice, its short
-- description and the loop-test line of its data grid.
-- Group 6: coils.

CREATE TEMP TABLE "R50" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "R50" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(11, 30169, 'Il recupero rigenerativo richiede la regolazione dell''unità: applicare di nuovo la regolazione.', 'The run-around recovery needs the unit''s controls: apply the controls again.'),
(6, 102351, 'Recuperatore rigenerativo a batterie con circuito ad acqua glicolata', 'Run-around coil heat recovery with glycol loop'),
(6, 102913, 'Circuito con regolazione: batterie collaudate in fabbrica con aria secca a 30 bar', 'Loop with controls: coils tested in the factory with dry air at 30 bar'),
(6, 148220, 'Batteria RE (aria esterna)', 'Coil RE (outdoor air)'),
(6, 148221, 'Batteria RM (aria di ripresa)', 'Coil RM (return air)'),
(6, 148222, 'Batteria FR (raffreddamento)', 'Coil FR (cooling)'),
(6, 148223, 'Batteria RE', 'Coil RE'),
(6, 148224, 'Batteria RM', 'Coil RM'),
(6, 148250, 'Circuito di recupero', 'Recovery loop'),
(6, 148260, 'Batteria di raffreddamento', 'Cooling coil'),
(6, 148270, 'Aria in ingresso °C / %', 'Inlet air °C / %'),
(6, 148280, 'Portata', 'Flow'),
(6, 148290, 'Fluido', 'Liquid'),
(6, 148300, 'Tipo calcolo', 'Calculation kind'),
(6, 148310, 'Solo predisposizione', 'Provision only'),
(6, 148320, 'Verifica Estiva', 'Summer check'),
(6, 148350, 'Temperatura °C', 'Temperature °C'),
(6, 148351, 'Ingresso fluido °C', 'Liquid inlet °C'),
(6, 148360, 'Velocità m/s', 'Velocity m/s'),
(6, 148370, 'Perdita di carico Pa', 'Pressure drop Pa'),
(6, 148420, 'Batterie', 'Coils'),
(6, 148440, 'Potenza kW', 'Capacity kW'),
(6, 148451, 'Efficienza di recupero %', 'Recovery efficiency %'),
(6, 148460, 'Rapporto sensibile/totale', 'Sensible/total ratio'),
(6, 148470, 'Calcola', 'Calculate'),
(6, 148480, 'Acqua', 'Water'),
(6, 148490, 'Glicole etilenico (% in peso)', 'Ethylene glycol (% by mass)'),
(6, 148500, 'Glicole etilenico (% in volume)', 'Ethylene glycol (% by volume)'),
(6, 148510, 'Glicole propilenico (% in peso)', 'Propylene glycol (% by mass)'),
(6, 148520, 'Glicole propilenico (% in volume)', 'Propylene glycol (% by volume)'),
(6, 148530, 'Circuiti standard', 'Standard circuits'),
(6, 148540, 'Nessun separatore', 'No droplet eliminator'),
(6, 148550, 'Separatore in polipropilene', 'Polypropylene droplet eliminator'),
(6, 148560, 'Separatore zincato', 'Galvanised droplet eliminator'),
(6, 148570, 'Separatore in alluminio', 'Aluminium droplet eliminator'),
(6, 148580, 'Separatore inox', 'Stainless-steel droplet eliminator'),
(6, 148590, 'Separatore in polipropilene a tre pieghe', 'Polypropylene three-fold droplet eliminator'),
(6, 148600, 'Separatore zincato a tre pieghe', 'Galvanised three-fold droplet eliminator'),
(6, 148610, 'Separatore in alluminio a tre pieghe', 'Aluminium three-fold droplet eliminator'),
(6, 148620, 'Separatore inox a tre pieghe', 'Stainless-steel three-fold droplet eliminator'),
(6, 148630, 'Senza tolleranza', 'No tolerance'),
(6, 148640, 'Tolleranza standard', 'Standard tolerance'),
(6, 148650, 'Tolleranza ridotta', 'Reduced tolerance'),
(6, 148660, 'Batteria FR', 'Coil FR'),
(6, 148670, 'Pre-riscaldamento', 'Pre-heating'),
(6, 148680, 'Post-riscaldamento parziale', 'Partial post-heating'),
(6, 148690, 'Post-riscaldamento invernale', 'Winter post-heating'),
(6, 148700, 'Post-riscaldamento estivo', 'Summer post-heating'),
(6, 148710, 'Pacco umidificante', 'Humidifier pack'),
(6, 148720, 'Pacco umidificante evaporativo 100 mm', 'Evaporative humidifier pack 100 mm'),
(6, 148730, 'Pacco umidificante evaporativo 200 mm', 'Evaporative humidifier pack 200 mm'),
(6, 148740, 'Nessun pacco umidificante', 'No humidifier pack');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "R50";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "R50";
DROP TABLE "R50";
