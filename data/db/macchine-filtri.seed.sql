-- Demo catalogue rows of the mixing boxes and filters (filtri).
--
-- The filter catalogue: cells (INFOFILTRI) and their frames ([TELAI PER
-- FILTRI]), listed in the start-up query's order (TIPO, DIMA, DIMB). DIMA
-- lies along the unit height, DIMB along the width, DIMC is the depth (mm).
-- Families (TIPO): 1 panel cells, 3 bags, 4 rigid bags, 5 absolute, 6 roll
-- filters, 7 activated carbon, 12 special pre-filter. Efficiency codes
-- (EFFICIENZA) of the demo: 6 ISO coarse 60 % (G4), 7 ISO ePM10 50 % (M5),
-- 15 the same M5 cell as the return-side reference filter of the ErP
-- figures, 3 bags ISO ePM1 60 % (F7), 4 bags ISO ePM1 80 % (F9), 2 rigid
-- bags ePM1 60 % (F7, the supply-side reference), 18 rigid bags ePM1 80 %
-- (F9), 9 E12, 10 H13, 11 H14 (EN 1822). Sources: the usual modular sizes
-- of 592 x 592, 592 x 287 and 490 x 592 mm cells in 610 x 610, 610 x 305
-- and 610 x 508 mm frames (EN 15805), ISO 16890 groups (coarse, ePM10,
-- ePM2.5, ePM1: the group flags "1"), EN 779:2012 classes, EN 1822 classes
-- for the absolute cells, which carry no ISO group. Weights and cell limits
-- (LIMITE: nominal flow of a cell, m3/h) are demo figures.
-- Frame article codes are priced with the frame variant appended ("%s_%d").
INSERT INTO "TELAI PER FILTRI" ("IDTELAIO", "DIMBTEL", "DIMATEL", "DIMCTEL", "MATERIALE", "CODICE", "PESO",
                                "NOMEBLOCCOTEL", "IDMATERIALE") VALUES
    (1, 610, 610, 25,  'Zinc-coated steel', 'TF610X610', 1.9, 'TF610X610', 1),
    (2, 610, 305, 25,  'Zinc-coated steel', 'TF305X610', 1.2, 'TF305X610', 1),
    (3, 610, 508, 25,  'Zinc-coated steel', 'TF508X610', 1.7, 'TF508X610', 1),
    (4, 305, 610, 25,  'Zinc-coated steel', 'TF610X305', 1.2, 'TF610X305', 1),
    (5, 508, 610, 25,  'Zinc-coated steel', 'TF610X508', 1.7, 'TF610X508', 1),
    -- the 140 mm deep frames of the special pre-filter cells
    (6, 610, 610, 140, 'Zinc-coated steel', 'TF610X610P', 3.5, 'TF610X610P', 1),
    (7, 610, 305, 140, 'Zinc-coated steel', 'TF305X610P', 2.2, 'TF305X610P', 1),
    (8, 305, 610, 140, 'Zinc-coated steel', 'TF610X305P', 2.2, 'TF610X305P', 1);

INSERT INTO "INFOFILTRI" ("IDFILTRO", "TIPO", "EFFICIENZA", "DIMB", "DIMA", "DIMC", "IDDIMTELAIO", "LIMITE", "PESOFILTRO",
                          "CODICEPREZZO", "ATTIVO", "NOMEBLOCCO", "EN1822_2009", "EN779_2012", "ISO16890", "ISOCOARSE",
                          "ISOePM1", "ISOePM25", "ISOePM10", "ClasseEURO") VALUES
    (101, 1, 6, 592, 287, 48, 2, 1700, 0.37, 'FPG4-287-592-48', 1, 'FP287X592', '', 'G4', 'ISO coarse 60%', '1', '0', '0', '0', ''),
    (102, 1, 7, 592, 287, 48, 2, 1700, 0.41, 'FPM5-287-592-48', 1, 'FP287X592', '', 'M5', 'ISO ePM10 50%', '0', '0', '0', '1', ''),
    (103, 1, 15, 592, 287, 48, 2, 1700, 0.41, 'FPM5R-287-592-48', 1, 'FP287X592', '', 'M5', 'ISO ePM10 50%', '0', '0', '0', '1', ''),
    (104, 1, 7, 500, 400, 48, 0, 2000, 0.48, 'FPM5-400-500-48', 1, 'FP400X500', '', 'M5', 'ISO ePM10 50%', '0', '0', '0', '1', ''),
    (105, 1, 6, 592, 490, 48, 3, 2800, 0.64, 'FPG4-490-592-48', 1, 'FP490X592', '', 'G4', 'ISO coarse 60%', '1', '0', '0', '0', ''),
    (106, 1, 15, 592, 490, 48, 3, 2800, 0.7, 'FPM5R-490-592-48', 1, 'FP490X592', '', 'M5', 'ISO ePM10 50%', '0', '0', '0', '1', ''),
    (107, 1, 7, 500, 500, 48, 0, 2500, 0.6, 'FPM5-500-500-48', 1, 'FP500X500', '', 'M5', 'ISO ePM10 50%', '0', '0', '0', '1', ''),
    (108, 1, 6, 287, 592, 48, 4, 1700, 0.37, 'FPG4-592-287-48', 1, 'FP592X287', '', 'G4', 'ISO coarse 60%', '1', '0', '0', '0', ''),
    (109, 1, 7, 287, 592, 48, 4, 1700, 0.41, 'FPM5-592-287-48', 1, 'FP592X287', '', 'M5', 'ISO ePM10 50%', '0', '0', '0', '1', ''),
    (110, 1, 15, 287, 592, 48, 4, 1700, 0.41, 'FPM5R-592-287-48', 1, 'FP592X287', '', 'M5', 'ISO ePM10 50%', '0', '0', '0', '1', ''),
    (111, 1, 6, 490, 592, 48, 5, 2800, 0.64, 'FPG4-592-490-48', 1, 'FP592X490', '', 'G4', 'ISO coarse 60%', '1', '0', '0', '0', ''),
    (112, 1, 6, 592, 592, 48, 1, 3400, 0.77, 'FPG4-592-592-48', 1, 'FP592X592', '', 'G4', 'ISO coarse 60%', '1', '0', '0', '0', ''),
    (113, 1, 7, 592, 592, 48, 1, 3400, 0.84, 'FPM5-592-592-48', 1, 'FP592X592', '', 'M5', 'ISO ePM10 50%', '0', '0', '0', '1', ''),
    (114, 1, 15, 592, 592, 48, 1, 3400, 0.84, 'FPM5R-592-592-48', 1, 'FP592X592', '', 'M5', 'ISO ePM10 50%', '0', '0', '0', '1', ''),
    (115, 3, 3, 592, 287, 600, 2, 1700, 1.53, 'FTF7-287-592-600', 1, 'FT287X592', '', 'F7', 'ISO ePM1 60%', '0', '1', '0', '0', ''),
    (116, 3, 4, 592, 287, 600, 2, 1700, 1.7, 'FTF9-287-592-600', 1, 'FT287X592', '', 'F9', 'ISO ePM1 80%', '0', '1', '0', '0', ''),
    (117, 3, 3, 592, 490, 600, 3, 2800, 2.61, 'FTF7-490-592-600', 1, 'FT490X592', '', 'F7', 'ISO ePM1 60%', '0', '1', '0', '0', ''),
    (118, 3, 4, 592, 490, 600, 3, 2800, 2.9, 'FTF9-490-592-600', 1, 'FT490X592', '', 'F9', 'ISO ePM1 80%', '0', '1', '0', '0', ''),
    (119, 3, 3, 287, 592, 600, 4, 1700, 1.53, 'FTF7-592-287-600', 1, 'FT592X287', '', 'F7', 'ISO ePM1 60%', '0', '1', '0', '0', ''),
    (120, 3, 4, 287, 592, 600, 4, 1700, 1.7, 'FTF9-592-287-600', 1, 'FT592X287', '', 'F9', 'ISO ePM1 80%', '0', '1', '0', '0', ''),
    (121, 3, 3, 490, 592, 600, 5, 2800, 2.61, 'FTF7-592-490-600', 1, 'FT592X490', '', 'F7', 'ISO ePM1 60%', '0', '1', '0', '0', ''),
    (122, 3, 3, 592, 592, 600, 1, 3400, 3.15, 'FTF7-592-592-600', 1, 'FT592X592', '', 'F7', 'ISO ePM1 60%', '0', '1', '0', '0', ''),
    (123, 3, 4, 592, 592, 600, 1, 3400, 3.5, 'FTF9-592-592-600', 1, 'FT592X592', '', 'F9', 'ISO ePM1 80%', '0', '1', '0', '0', ''),
    (124, 4, 2, 592, 287, 292, 2, 1700, 2.38, 'FRF7-287-592-292', 1, 'FR287X592', '', 'F7', 'ISO ePM1 60%', '0', '1', '0', '0', ''),
    (125, 4, 18, 592, 287, 292, 2, 1700, 2.38, 'FRF9-287-592-292', 1, 'FR287X592', '', 'F9', 'ISO ePM1 80%', '0', '1', '0', '0', ''),
    (126, 4, 2, 592, 490, 292, 3, 2800, 4.06, 'FRF7-490-592-292', 1, 'FR490X592', '', 'F7', 'ISO ePM1 60%', '0', '1', '0', '0', ''),
    (127, 4, 18, 592, 490, 292, 3, 2800, 4.06, 'FRF9-490-592-292', 1, 'FR490X592', '', 'F9', 'ISO ePM1 80%', '0', '1', '0', '0', ''),
    (128, 4, 2, 287, 592, 292, 4, 1700, 2.38, 'FRF7-592-287-292', 1, 'FR592X287', '', 'F7', 'ISO ePM1 60%', '0', '1', '0', '0', ''),
    (129, 4, 18, 287, 592, 292, 4, 1700, 2.38, 'FRF9-592-287-292', 1, 'FR592X287', '', 'F9', 'ISO ePM1 80%', '0', '1', '0', '0', ''),
    (130, 4, 2, 592, 592, 292, 1, 3400, 4.91, 'FRF7-592-592-292', 1, 'FR592X592', '', 'F7', 'ISO ePM1 60%', '0', '1', '0', '0', ''),
    (131, 4, 18, 592, 592, 292, 1, 3400, 4.91, 'FRF9-592-592-292', 1, 'FR592X592', '', 'F9', 'ISO ePM1 80%', '0', '1', '0', '0', ''),
    (132, 5, 9, 610, 305, 292, 0, 1700, 5.58, 'FAE12-305-610-292', 1, 'FA305X610', 'E12', '', '', '0', '0', '0', '0', ''),
    (133, 5, 10, 610, 305, 292, 0, 1700, 5.58, 'FAH13-305-610-292', 1, 'FA305X610', 'H13', '', '', '0', '0', '0', '0', ''),
    (134, 5, 11, 610, 305, 292, 0, 1700, 5.58, 'FAH14-305-610-292', 1, 'FA305X610', 'H14', '', '', '0', '0', '0', '0', ''),
    (135, 5, 9, 305, 610, 292, 0, 1700, 5.58, 'FAE12-610-305-292', 1, 'FA610X305', 'E12', '', '', '0', '0', '0', '0', ''),
    (136, 5, 10, 305, 610, 292, 0, 1700, 5.58, 'FAH13-610-305-292', 1, 'FA610X305', 'H13', '', '', '0', '0', '0', '0', ''),
    (137, 5, 11, 305, 610, 292, 0, 1700, 5.58, 'FAH14-610-305-292', 1, 'FA610X305', 'H14', '', '', '0', '0', '0', '0', ''),
    (138, 5, 9, 610, 610, 292, 0, 3400, 11.16, 'FAE12-610-610-292', 1, 'FA610X610', 'E12', '', '', '0', '0', '0', '0', ''),
    (139, 5, 10, 610, 610, 292, 0, 3400, 11.16, 'FAH13-610-610-292', 1, 'FA610X610', 'H13', '', '', '0', '0', '0', '0', ''),
    (140, 5, 11, 610, 610, 292, 0, 3400, 11.16, 'FAH14-610-610-292', 1, 'FA610X610', 'H14', '', '', '0', '0', '0', '0', ''),
    (141, 6, 6, 600, 500, 300, 0, 2700, 22.5, 'FROT-500-600', 1, 'FROT500X600', '', 'G3', 'ISO coarse 45%', '1', '0', '0', '0', ''),
    (142, 6, 6, 900, 500, 300, 0, 4050, 26.25, 'FROT-500-900', 1, 'FROT500X900', '', 'G3', 'ISO coarse 45%', '1', '0', '0', '0', ''),
    (143, 6, 6, 600, 800, 300, 0, 4320, 27.0, 'FROT-800-600', 1, 'FROT800X600', '', 'G3', 'ISO coarse 45%', '1', '0', '0', '0', ''),
    (144, 6, 6, 900, 800, 300, 0, 6480, 33.0, 'FROT-800-900', 1, 'FROT800X900', '', 'G3', 'ISO coarse 45%', '1', '0', '0', '0', ''),
    (145, 6, 6, 1200, 800, 300, 0, 8640, 39.0, 'FROT-800-1200', 1, 'FROT800X1200', '', 'G3', 'ISO coarse 45%', '1', '0', '0', '0', ''),
    (146, 6, 6, 900, 1100, 300, 0, 8910, 39.75, 'FROT-1100-900', 1, 'FROT1100X900', '', 'G3', 'ISO coarse 45%', '1', '0', '0', '0', ''),
    (147, 6, 6, 1200, 1100, 300, 0, 11880, 48.0, 'FROT-1100-1200', 1, 'FROT1100X1200', '', 'G3', 'ISO coarse 45%', '1', '0', '0', '0', ''),
    (148, 6, 6, 1500, 1100, 300, 0, 14850, 56.25, 'FROT-1100-1500', 1, 'FROT1100X1500', '', 'G3', 'ISO coarse 45%', '1', '0', '0', '0', ''),
    (149, 7, 2, 592, 287, 450, 2, 1700, 6.8, 'FCA-287-592-450', 1, 'FCA287X592', '', '', '', '0', '0', '0', '0', ''),
    (150, 7, 2, 287, 592, 450, 4, 1700, 6.8, 'FCA-592-287-450', 1, 'FCA592X287', '', '', '', '0', '0', '0', '0', ''),
    (151, 7, 2, 592, 592, 450, 1, 3400, 14.02, 'FCA-592-592-450', 1, 'FCA592X592', '', '', '', '0', '0', '0', '0', ''),
    (152, 12, 6, 592, 287, 98, 2, 1700, 0.68, 'FPS-287-592-98', 1, 'FPS287X592', '', 'G4', 'ISO coarse 60%', '1', '0', '0', '0', ''),
    (153, 12, 6, 287, 592, 98, 4, 1700, 0.68, 'FPS-592-287-98', 1, 'FPS592X287', '', 'G4', 'ISO coarse 60%', '1', '0', '0', '0', ''),
    (154, 12, 6, 592, 592, 98, 1, 3400, 1.4, 'FPS-592-592-98', 1, 'FPS592X592', '', 'G4', 'ISO coarse 60%', '1', '0', '0', '0', '');

-- Pressure drops of the filter classes (Pa at 1, 1.5, 2, 2.5, 3, 3.5 and 6
-- m/s, clean). DPFINALE is the final drop that a cell without ISO group
-- takes as it stands (EN 1822 cells: the usual 600 Pa end of life); the
-- cells with an ISO group take theirs from EN 13053 (clean drop + 50 Pa for
-- ISO coarse, + 100 Pa for the ePM groups, at most three times the clean
-- drop). DPEXTRA is the limit: a filter whose clean drop exceeds it is
-- reported dirty.
INSERT INTO "PERDITE DI CARICO" ("IDSEZIONE", "DP10", "DP15", "DP20", "DP25", "DP30", "DP35", "DP60", "DESCRIZIONE", "DPFINALE", "DPEXTRA") VALUES
    (140, 28, 48, 70,  95, 122, 150, 300, 'Rigid bag filter ISO ePM1 60% (F7), clean', 200, 450),
    (141, 40, 68, 98, 130, 165, 202, 400, 'Rigid bag filter ISO ePM1 80% (F9), clean', 300, 450),
    (142, 60, 95, 130, 168, 208, 250, 480, 'Absolute filter E12 (EN 1822), clean', 600, 650),
    (143, 75, 115, 160, 205, 252, 300, 560, 'Absolute filter H13 (EN 1822), clean', 600, 700),
    (144, 90, 138, 190, 242, 296, 352, 650, 'Absolute filter H14 (EN 1822), clean', 600, 750),
    (145, 35, 58, 85, 115, 148, 183, 360, 'Activated carbon filter, clean', 250, 400),
    (146, 12, 20, 30,  42,  55,  70, 150, 'Roll filter ISO coarse 45% (G3), clean', 150, 250),
    (147, 20, 34, 50,  68,  88, 110, 230, 'Special pre-filter ISO coarse 60% (G4), 98 mm, clean', 150, 250);

-- The limits of the panel and bag filter rows of the base catalogue.
UPDATE "PERDITE DI CARICO" SET "DPEXTRA" = 250 WHERE "IDSEZIONE" = 10;
UPDATE "PERDITE DI CARICO" SET "DPEXTRA" = 450 WHERE "IDSEZIONE" = 11;
UPDATE "PERDITE DI CARICO" SET "DPEXTRA" = 300 WHERE "IDSEZIONE" = 12;
UPDATE "PERDITE DI CARICO" SET "DPEXTRA" = 450 WHERE "IDSEZIONE" = 13;

-- The pressure-drop rows of the filter kinds whose type rows carry none.
UPDATE "SEZIONI" SET "IDPERDITE" = 145 WHERE "IDSEZIONE" = 9;  -- activated-carbon filter
UPDATE "SEZIONI" SET "IDPERDITE" = 140 WHERE "IDSEZIONE" = 12; -- panel and rigid bag filter
UPDATE "SEZIONI" SET "IDPERDITE" = 143 WHERE "IDSEZIONE" = 13; -- absolute filter
UPDATE "SEZIONI" SET "IDPERDITE" = 146 WHERE "IDSEZIONE" = 14; -- roll filter

-- The offsets of the usable filter passage of each demo size (mm): the
-- bank may take 20 mm more than the net passage each way.
UPDATE "MACCHINE" SET "DIFFXFILTRI" = 20, "DIFFYFILTRI" = 20 WHERE "IDSERIE" = 1;
