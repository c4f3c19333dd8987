-- Texts of the water coil page and of the coil tab view: the labels and
-- lists of the coil page, the tube and fin entries of each geometry, the
-- calculation and selection kinds, the face-velocity warnings, the tab
-- labels, and the captions of the page's inputs and results that carry no
-- numbered label of their own (39400 on). Group 39.

CREATE TEMP TABLE "F" (
    "IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY,
    "IT" TEXT, "EN" TEXT
);

INSERT INTO "F" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- labels of the coil page
(39, 47000, 'Geometria', 'Geometry'),
(39, 47010, 'Passo alette', 'Fin pitch'),
(39, 47020, 'Tubi', 'Tubes'),
(39, 47030, 'Alette', 'Fins'),
(39, 47040, 'Aria', 'Air'),
(39, 47075, 'Fluido', 'Fluid'),
(39, 47090, 'Calcola', 'Calculate'),
(39, 47730, 'Batteria', 'Coil'),
(39, 47740, 'Temperatura ingresso', 'Inlet temperature'),
(39, 47750, 'Portata', 'Flow'),
(39, 47760, 'Perdita di carico', 'Pressure drop'),
(39, 47770, 'Risultati', 'Results'),
(39, 47780, 'Separatore di gocce', 'Droplet eliminator'),
(39, 47790, 'Distanziale', 'Spacer'),
(39, 47800, 'Solo predisposizione', 'Provision only'),
(39, 47255, '°C', '°C'),
(39, 47256, 'm/s', 'm/s'),
(39, 47257, 'kW', 'kW'),
(39, 47258, 'kPa', 'kPa'),
(39, 47259, 'Pa', 'Pa'),
(39, 47825, 'Lunghezza distanziale', 'Spacer length'),
(39, 147021, 'Materiale telaio', 'Frame material'),
(39, 148140, 'Trattamento', 'Air treatment'),
(39, 10670, 'Tipo di calcolo', 'Calculation kind'),
-- lists: inlet humidity, design target, second fluid value, circuits
(39, 47130, 'Umidità relativa %', 'Relative humidity %'),
(39, 47150, 'Umidità assoluta g/kg', 'Humidity ratio g/kg'),
(39, 47160, 'Temperatura bulbo umido °C', 'Wet-bulb temperature °C'),
(39, 47230, 'Potenza kcal/h', 'Capacity kcal/h'),
(39, 47240, 'Potenza kW', 'Capacity kW'),
(39, 47250, 'Temperatura uscita aria °C', 'Air outlet temperature °C'),
(39, 47260, 'Ranghi', 'Rows'),
(39, 18050, 'Temperatura uscita fluido °C', 'Fluid outlet temperature °C'),
(39, 18060, 'Portata fluido l/h', 'Fluid flow l/h'),
(39, 18070, 'Portata fluido kg/h', 'Fluid flow kg/h'),
(39, 18080, 'Salto termico K', 'Temperature difference K'),
(39, 18090, 'Portata fluido m³/h', 'Fluid flow m³/h'),
(39, 47270, 'Perdita di carico max kPa', 'Maximum pressure drop kPa'),
(39, 47280, 'Circuiti', 'Circuits'),
(39, 47710, 'Selezione manuale', 'Manual selection'),
(39, 47720, 'Selezione automatica', 'Automatic selection'),
(39, 47810, 'Senza distanziale', 'Without spacer'),
(39, 10671, 'Verifica', 'Rating'),
(39, 10672, 'Progetto', 'Design'),
(39, 10673, 'Progetto con ottimizzazione', 'Design, optimised'),
-- tubes of the geometries
(39, 155290, 'Rame 0.35 mm', 'Copper 0.35 mm'),
(39, 155300, 'Rame 0.40 mm', 'Copper 0.40 mm'),
(39, 155310, 'Rame 0.50 mm', 'Copper 0.50 mm'),
(39, 155311, 'Rame stagnato 0.40 mm', 'Tinned copper 0.40 mm'),
(39, 155312, 'Acciaio inox 304 0.60 mm', 'Stainless 304 0.60 mm'),
(39, 155313, 'Acciaio inox 316 0.60 mm', 'Stainless 316 0.60 mm'),
(39, 155314, 'Rame 0.30 mm', 'Copper 0.30 mm'),
(39, 155315, 'Rame 0.40 mm', 'Copper 0.40 mm'),
(39, 47220, 'Rame 0.35 mm', 'Copper 0.35 mm'),
(39, 47225, 'Rame 0.40 mm', 'Copper 0.40 mm'),
(39, 47227, 'Rame 0.50 mm', 'Copper 0.50 mm'),
(39, 47211, 'Rame stagnato 0.35 mm', 'Tinned copper 0.35 mm'),
(39, 47212, 'Rame stagnato 0.40 mm', 'Tinned copper 0.40 mm'),
(39, 47213, 'Rame stagnato 0.50 mm', 'Tinned copper 0.50 mm'),
(39, 47210, 'Acciaio 1.5 mm', 'Steel 1.5 mm'),
(39, 47214, 'Acciaio inox 304 0.60 mm', 'Stainless 304 0.60 mm'),
(39, 47215, 'Acciaio inox 304 1.00 mm', 'Stainless 304 1.00 mm'),
(39, 47216, 'Acciaio inox 316 0.60 mm', 'Stainless 316 0.60 mm'),
(39, 47217, 'Acciaio inox 316 1.00 mm', 'Stainless 316 1.00 mm'),
-- fins ((V1) the thickness)
(39, 155501, 'Alluminio (V1) mm', 'Aluminium (V1) mm'),
(39, 155502, 'Alluminio preverniciato (V1) mm', 'Pre-painted aluminium (V1) mm'),
(39, 155503, 'Rame (V1) mm', 'Copper (V1) mm'),
(39, 155504, 'Rame stagnato (V1) mm', 'Tinned copper (V1) mm'),
-- frame materials
(39, 147221, 'Acciaio zincato', 'Galvanised steel'),
(39, 147222, 'Acciaio inox 304', 'Stainless steel 304'),
(39, 147223, 'Acciaio inox 316L', 'Stainless steel 316L'),
(39, 147224, 'Alluminio', 'Aluminium'),
-- droplet eliminators and frost thermostat
(39, 18000, 'Nessuno', 'None'),
(39, 18015, 'Separatore inox 304 a 3 pieghe', 'Stainless 304 eliminator, 3 bends'),
(39, 18016, 'Separatore alluminio a 3 pieghe', 'Aluminium eliminator, 3 bends'),
(39, 18017, 'Separatore zincato a 3 pieghe', 'Galvanised eliminator, 3 bends'),
(39, 18018, 'Separatore polipropilene a 3 pieghe', 'Polypropylene eliminator, 3 bends'),
(39, 18020, 'Separatore inox 304', 'Stainless 304 eliminator'),
(39, 18023, 'Separatore alluminio', 'Aluminium eliminator'),
(39, 18027, 'Separatore zincato', 'Galvanised eliminator'),
(39, 18028, 'Separatore polipropilene', 'Polypropylene eliminator'),
(39, 18030, 'Senza termostato antigelo', 'Without frost thermostat'),
(39, 18040, 'Con termostato antigelo', 'With frost thermostat'),
-- face-velocity warnings
(39, 102750, 'Attenzione: velocità frontale oltre 2.5 m/s senza separatore di gocce', 'Warning: face velocity above 2.5 m/s without a droplet eliminator'),
(39, 102755, 'Velocità frontale oltre 3.0 m/s senza separatore di gocce: batteria non valida', 'Face velocity above 3.0 m/s without a droplet eliminator: the coil is not valid'),
(39, 102800, 'Attenzione: velocità frontale oltre 2.5 m/s senza separatore; attacchi 5" fuori standard', 'Warning: face velocity above 2.5 m/s without an eliminator; 5" connections are not standard'),
(39, 102810, 'Attenzione: attacchi 5" fuori standard', 'Warning: 5" connections are not standard'),
-- tabs of the cooling coil
(39, 99300, 'Verifica', 'Check'),
(39, 99310, 'Verifica post-riscaldamento', 'Post-heating check'),
(39, 10238, 'Verifica batteria', 'Coil check'),
-- captions of the coil page without a numbered label
(39, 39400, 'Temperatura ingresso aria', 'Air inlet temperature'),
(39, 39401, 'Umidità ingresso aria', 'Air inlet humidity'),
(39, 39402, 'Progetto', 'Design target'),
(39, 39403, 'Temperatura ingresso fluido', 'Fluid inlet temperature'),
(39, 39404, 'Glicole %', 'Glycol %'),
(39, 39405, 'Tipo di selezione', 'Selection kind'),
(39, 39406, 'Termostato', 'Thermostat'),
(39, 39407, 'Velocità fluido', 'Fluid velocity'),
(39, 39408, 'Velocità frontale aria', 'Air face velocity'),
(39, 39409, 'Potenza', 'Capacity'),
(39, 39410, 'Temperatura uscita aria', 'Air outlet temperature'),
(39, 39411, 'Umidità uscita aria %', 'Air outlet humidity %'),
(39, 39412, 'Rapporto sensibile/totale', 'Sensible/total ratio'),
(39, 39413, 'Superficie di scambio m²', 'Exchange surface m²'),
(39, 39414, 'Temperatura uscita fluido', 'Fluid outlet temperature'),
(39, 39415, 'Portata fluido l/h', 'Fluid flow l/h'),
(39, 39416, 'Portata aria m³/h', 'Air flow m³/h'),
(39, 39417, 'Sigla', 'Model code');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "F";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "F";
DROP TABLE "F";
