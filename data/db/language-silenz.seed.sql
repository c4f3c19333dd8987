-- Demo catalogue rows of the silencer sections (type 20): splitter lengths, attenuation and drop rows, the silencer machine table.
--
-- Texts of the silencer (our own wording), Italian and English: its option
-- values, component rows, report values, short description and tender
-- text. Group 9: option values; group 20: the silencer.

CREATE TEMP TABLE "SIL45" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "SIL45" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(9, 84, 'Materiale setti', 'Splitter material'),
(9, 85, 'Esecuzione setti', 'Splitter execution'),
(9, 224, 'Setti lunghi 750 mm', 'Splitters 750 mm long'),
(9, 225, 'Setti lunghi 900 mm', 'Splitters 900 mm long'),
(9, 226, 'Setti lunghi 1500 mm', 'Splitters 1500 mm long'),
(9, 20227, 'Lamiera zincata', 'Galvanised steel'),
(9, 228, 'Alluminio', 'Aluminium'),
(9, 256, 'Con rete e feltro di protezione', 'Mesh and fleece faced'),
(9, 923, 'Lavabili, con film di protezione', 'Washable, film faced'),
(9, 255, 'Setti esclusi dalla fornitura', 'Splitters not supplied'),
(20, 70930, 'Setti fonoassorbenti lunghi 750 mm', 'Sound-absorbing splitters 750 mm long'),
(20, 70940, 'Setti fonoassorbenti lunghi 900 mm', 'Sound-absorbing splitters 900 mm long'),
(20, 70950, 'Setti fonoassorbenti lunghi 1500 mm', 'Sound-absorbing splitters 1500 mm long'),
(20, 70960, 'Setti: altezza', 'Splitters: height'),
(20, 70970, 'Setti in alluminio', 'Aluminium splitters'),
(20, 70980, 'Setti in lamiera zincata', 'Galvanised-steel splitters'),
(20, 70990, 'con rete e feltro di protezione', 'mesh and fleece faced'),
(20, 71000, 'lavabili, con film di protezione', 'washable, film faced'),
(20, 98240, 'Setti in lamiera zincata esclusi dalla fornitura', 'Galvanised-steel splitters not supplied'),
(20, 98250, 'Setti in alluminio esclusi dalla fornitura', 'Aluminium splitters not supplied'),
(20, 98260, 'Setti in lamiera zincata con rete e feltro di protezione', 'Galvanised-steel splitters, mesh and fleece faced'),
(20, 98270, 'Setti in alluminio con rete e feltro di protezione', 'Aluminium splitters, mesh and fleece faced'),
(20, 98275, 'Setti in lamiera zincata lavabili, con film di protezione', 'Galvanised-steel splitters, washable, film faced'),
(20, 98276, 'Setti in alluminio lavabili, con film di protezione', 'Aluminium splitters, washable, film faced'),
(20, 100310, 'Setti fonoassorbenti (V1), (V2)', 'Sound-absorbing splitters (V1), (V2)'),
(20, 102330, 'Silenziatore a setti fonoassorbenti', 'Splitter silencer'),
(20, 103870, 'Setti fonoassorbenti lunghi 750 mm', 'Sound-absorbing splitters 750 mm long'),
(20, 103880, 'Setti fonoassorbenti lunghi 900 mm', 'Sound-absorbing splitters 900 mm long'),
(20, 103890, 'Setti fonoassorbenti lunghi 1500 mm', 'Sound-absorbing splitters 1500 mm long'),
(20, 148040, 'Perdita di carico (V1) Pa', 'Pressure drop (V1) Pa'),
(20, 71010, 'Banda d''ottava [Hz]', 'Octave band [Hz]'),
(20, 71020, 'Attenuazione [dB]', 'Insertion loss [dB]'),
(20, 20390, 'Silenziatore: la larghezza utile non basta per un pacco di setti', 'Silencer: the usable width holds no splitter pack'),
(20, 20391, 'Silenziatore: la lunghezza dei setti scelta non ha le sue misure nel catalogo', 'Silencer: the chosen splitter length has no sizes in the catalogue');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "SIL45";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "SIL45";
DROP TABLE "SIL45";
