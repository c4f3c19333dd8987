-- Demo catalogue rows of the plate heat exchanger (language-stat49).
--
-- The names of the plate's options that have no text yet and the texts of
-- their values (the value's id). Wording ours. Value 807 (Hoval's standard
-- tightness class) keeps its existing text "None".
-- The options 87, 88, 154, 179, 205, 265, 266 and 267 have no name of their
-- own: their ids are texts of other kinds' values (shared ids).
CREATE TEMP TABLE "T49ROW" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);
INSERT INTO "T49ROW" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- option names
(9, 86, 'Disposizione del recuperatore', 'Exchanger arrangement'),
(9, 123, 'Serie (Ombrivex)', 'Series (Ombrivex)'),
(9, 156, 'Oblò di ispezione filtri', 'Filter inspection window'),
(9, 194, 'Esecuzione per aria umida', 'Execution for humid air'),
(9, 195, 'Telaio portafiltri', 'Filter frame'),
(9, 241, 'Servocomando serranda di ricircolo', 'Recirculation damper actuator'),
(9, 248, 'Rivestimento piastre (Hoval)', 'Plate coating (Hoval)'),
(9, 268, 'Pacco (ERI)', 'Plate pack (ERI)'),
-- 86 arrangement
(9, 230, 'Affiancato, su un piano', 'Side by side, on one deck'),
(9, 231, 'Sovrapposto, sui due piani', 'Stacked, across both decks'),
-- 87 plate material
(9, 232, 'Piastre in alluminio', 'Aluminium plates'),
(9, 233, 'Piastre in alluminio epossidico', 'Epoxy-coated aluminium plates'),
(9, 902, 'Piastre in acciaio inox', 'Stainless steel plates'),
(9, 920, 'Piastre in alluminio idrofilo (ERI)', 'Hydrophilic aluminium plates (ERI)'),
(9, 921, 'Piastre in alluminio rinforzato (ERI)', 'Reinforced aluminium plates (ERI)'),
(9, 922, 'Piastre in polimero (ERI)', 'Polymer plates (ERI)'),
-- 88 leak tightness
(9, 234, 'Tenuta standard', 'Standard tightness'),
(9, 235, 'Tenuta rinforzata', 'Reinforced tightness'),
-- 123 series
(9, 319, 'Serie modulare', 'Modular series'),
(9, 320, 'Serie a pacco unico', 'Single-pack series'),
-- 152 and 206: the further classes of the two banks
(9, 610, 'Filtro ISO ePM10 50% (M5)', 'Filter ISO ePM10 50% (M5)'),
(9, 611, 'Filtro ISO ePM10 60% (M6)', 'Filter ISO ePM10 60% (M6)'),
(9, 612, 'Filtro ISO ePM2.5 65% (F7)', 'Filter ISO ePM2.5 65% (F7)'),
(9, 613, 'Filtro ISO ePM1 70% (F8)', 'Filter ISO ePM1 70% (F8)'),
(9, 662, 'Filtro ISO ePM1 80% (F9)', 'Filter ISO ePM1 80% (F9)'),
(9, 669, 'Filtro ISO ePM1 50%', 'Filter ISO ePM1 50%'),
(9, 606, 'Filtro ISO ePM10 50% (M5)', 'Filter ISO ePM10 50% (M5)'),
(9, 607, 'Filtro ISO ePM10 60% (M6)', 'Filter ISO ePM10 60% (M6)'),
(9, 608, 'Filtro ISO ePM2.5 65% (F7)', 'Filter ISO ePM2.5 65% (F7)'),
(9, 609, 'Filtro ISO ePM1 70% (F8)', 'Filter ISO ePM1 70% (F8)'),
(9, 664, 'Filtro ISO ePM1 80% (F9)', 'Filter ISO ePM1 80% (F9)'),
(9, 671, 'Filtro ISO ePM1 50%', 'Filter ISO ePM1 50%'),
-- 153 bank monitoring
(9, 396, 'Indicatore di intasamento', 'Clogging indicator'),
(9, 397, 'Manometro a colonna', 'U-tube gauge'),
-- 154 access to the banks
(9, 398, 'Accesso ai filtri: nessuno', 'Filter access: none'),
(9, 399, 'Accesso ai filtri: porta', 'Filter access: door'),
(9, 400, 'Accesso ai filtri: pannello asportabile', 'Filter access: removable panel'),
-- 156 inspection window
(9, 403, 'Senza oblò', 'Without window'),
(9, 404, 'Con oblò', 'With window'),
-- 179 plate spacing
(9, 484, 'Passo piastre scelto dalla selezione', 'Plate spacing chosen by the selection'),
(9, 750, 'Passo piastre 2,0 mm', 'Plate spacing 2.0 mm'),
(9, 751, 'Passo piastre 2,5 mm', 'Plate spacing 2.5 mm'),
(9, 752, 'Passo piastre 3,0 mm', 'Plate spacing 3.0 mm'),
(9, 487, 'Passo piastre 4,0 mm', 'Plate spacing 4.0 mm'),
(9, 488, 'Passo piastre 5,0 mm', 'Plate spacing 5.0 mm'),
(9, 489, 'Passo piastre 6,0 mm', 'Plate spacing 6.0 mm'),
(9, 490, 'Passo piastre 7,0 mm', 'Plate spacing 7.0 mm'),
(9, 486, 'Passo piastre 8,0 mm', 'Plate spacing 8.0 mm'),
(9, 485, 'Passo piastre 9,0 mm', 'Plate spacing 9.0 mm'),
(9, 901, 'Passo piastre 10 mm', 'Plate spacing 10 mm'),
(9, 749, 'Passo piastre 12 mm', 'Plate spacing 12 mm'),
-- 194 execution for humid air
(9, 527, 'Esecuzione standard', 'Standard execution'),
(9, 526, 'Esecuzione per aria espulsa umida', 'Execution for humid exhaust air'),
-- 195 filter frame
(9, 529, 'Telaio fisso', 'Fixed frame'),
(9, 528, 'Telaio estraibile', 'Withdrawable frame'),
-- 205 sealing
(9, 568, 'Pacco non sigillato', 'Pack not sealed'),
(9, 567, 'Pacco sigillato', 'Sealed pack'),
-- 241 recirculation damper actuator
(9, 734, 'Senza servocomando', 'No actuator'),
(9, 735, 'Servocomando modulante', 'Modulating actuator'),
-- 248 plate coating (Hoval)
(9, 757, 'Rivestimento standard', 'Standard coating'),
(9, 758, 'Rivestimento epossidico', 'Epoxy coating'),
(9, 759, 'Rivestimento idrofilo', 'Hydrophilic coating'),
(9, 769, 'Piastre in acciaio inox (su richiesta)', 'Stainless steel plates (on request)'),
-- 265 tightness class (Hoval)
(9, 808, 'Classe di tenuta elevata', 'High tightness class'),
-- 266 gaskets (ERI)
(9, 777, 'Con guarnizioni', 'With gaskets'),
(9, 776, 'Senza guarnizioni', 'Without gaskets'),
-- 267 bypass side (ERI)
(9, 778, 'Bypass dal lato d''ispezione', 'Bypass on the inspection side'),
(9, 779, 'Bypass in basso', 'Bypass at the bottom'),
(9, 780, 'Bypass in alto', 'Bypass at the top'),
(9, 781, 'Bypass centrale', 'Bypass in the middle'),
-- 268 ERI pack
(9, 782, 'Pacco standard', 'Standard pack'),
(9, 783, 'Pacco ad alta efficienza', 'High-efficiency pack');
INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "T49ROW";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "T49ROW";
DROP TABLE "T49ROW";
