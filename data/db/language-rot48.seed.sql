-- Demo catalogue rows of the rotary heat wheel (language-rot48).
--
-- The names of the wheel's options that have no text yet and the texts of
-- their values (the value's id) and the wheel's filter-bank warning 102840.
-- Wording ours.
-- Option 243 has no name of its own: text 243 is the value "no grille" of
-- the dampers' option 91 (the ids are shared).
CREATE TEMP TABLE "T48ROW" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);
INSERT INTO "T48ROW" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- option names
(9, 168, 'Tipo di rotore', 'Rotor kind'),
(9, 170, 'Finitura della lamina', 'Foil finish'),
(9, 173, 'Fornitura celle', 'Filter cells supplied'),
(9, 175, 'Estrazione celle', 'Cell withdrawal'),
(9, 196, 'Telaio portacelle', 'Cell frame'),
(9, 221, 'Passo della lamina', 'Foil pitch'),
(9, 222, 'Costruzione del rotore', 'Rotor construction'),
-- values
(9, 450, 'Sovrapposto, ruota sui due piani', 'Stacked, wheel across both decks'),
(9, 451, 'Rotore a condensazione (standard)', 'Condensation rotor (standard)'),
(9, 452, 'Rotore igroscopico', 'Hygroscopic rotor'),
(9, 453, 'Rotore ad assorbimento', 'Sorption rotor'),
(9, 456, 'Alluminio naturale', 'Plain aluminium'),
(9, 457, 'Alluminio con rivestimento epossidico', 'Epoxy-coated aluminium'),
(9, 614, 'Filtro ISO ePM10 50% (M5)', 'Filter ISO ePM10 50% (M5)'),
(9, 615, 'Filtro ISO ePM10 60% (M6)', 'Filter ISO ePM10 60% (M6)'),
(9, 616, 'Filtro ISO ePM2.5 65% (F7)', 'Filter ISO ePM2.5 65% (F7)'),
(9, 617, 'Filtro ISO ePM1 70% (F8)', 'Filter ISO ePM1 70% (F8)'),
(9, 663, 'Filtro ISO ePM1 80% (F9)', 'Filter ISO ePM1 80% (F9)'),
(9, 670, 'Filtro ISO ePM1 50%', 'Filter ISO ePM1 50%'),
(9, 618, 'Filtro ISO ePM10 50% (M5)', 'Filter ISO ePM10 50% (M5)'),
(9, 619, 'Filtro ISO ePM10 60% (M6)', 'Filter ISO ePM10 60% (M6)'),
(9, 620, 'Filtro ISO ePM2.5 65% (F7)', 'Filter ISO ePM2.5 65% (F7)'),
(9, 621, 'Filtro ISO ePM1 70% (F8)', 'Filter ISO ePM1 70% (F8)'),
(9, 665, 'Filtro ISO ePM1 80% (F9)', 'Filter ISO ePM1 80% (F9)'),
(9, 672, 'Filtro ISO ePM1 50%', 'Filter ISO ePM1 50%'),
(9, 461, 'Senza controllo filtri', 'No filter monitoring'),
(9, 462, 'Predisposizione per manometro', 'Prepared for a pressure gauge'),
(9, 463, 'Manometro differenziale a colonna', 'Inclined-tube differential pressure gauge'),
(9, 464, 'Manometro differenziale digitale', 'Digital differential pressure gauge'),
(9, 599, 'Pressostato differenziale', 'Differential pressure switch'),
(9, 465, 'Celle montate', 'Cells fitted'),
(9, 466, 'Celle fornite a parte', 'Cells supplied separately'),
(9, 467, 'Celle di ricambio fornite', 'Spare cells supplied'),
(9, 471, 'Estrazione frontale', 'Withdrawn from the front'),
(9, 472, 'Estrazione laterale', 'Withdrawn from the side'),
(9, 531, 'Telaio zincato', 'Galvanised frame'),
(9, 530, 'Telaio in acciaio inox', 'Stainless steel frame'),
(9, 648, 'Passo 1,5 mm', 'Pitch 1.5 mm'),
(9, 674, 'Passo 1,65 mm', 'Pitch 1.65 mm'),
(9, 649, 'Passo 1,7 mm', 'Pitch 1.7 mm'),
(9, 809, 'Passo 1,8 mm', 'Pitch 1.8 mm'),
(9, 650, 'Passo 2,0 mm', 'Pitch 2.0 mm'),
(9, 651, 'Passo 2,7 mm', 'Pitch 2.7 mm'),
(9, 810, 'Passo fissato dal rotore', 'Pitch fixed by the rotor'),
(9, 652, 'Rotore in un pezzo', 'One-piece rotor'),
(9, 653, 'Rotore a settori', 'Segmented rotor'),
(9, 654, 'Rotore a settori, compatto', 'Segmented rotor, compact'),
(9, 739, 'Senza servocomando', 'No actuator'),
(9, 738, 'Con servocomando', 'With actuator'),
-- the panel cells' further classes (option 1), each under its value's id
(9, 603, 'ISO ePM10 60% (M6)', 'ISO ePM10 60% (M6)'),
(9, 604, 'ISO ePM2.5 65% (F7)', 'ISO ePM2.5 65% (F7)'),
(9, 605, 'ISO ePM1 70% (F8)', 'ISO ePM1 70% (F8)'),
(9, 659, 'ISO ePM1 80% (F9)', 'ISO ePM1 80% (F9)'),
(9, 666, 'ISO ePM1 50%', 'ISO ePM1 50%'),
-- the filter-bank warning of the wheel
(10, 102840, 'Banco filtri del recuperatore non valido: le celle non entrano nello spazio della ruota',
 'Heat-recovery filter bank not valid: no cell layout fits the space beside the wheel');
INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "T48ROW";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "T48ROW";
DROP TABLE "T48ROW";
