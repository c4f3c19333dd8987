-- The fans' outlet dampers and fan walls of the demo fan range.
--
-- [SERRANDA PREMENTE VENTILATORI]: the damper on a fan's outlet by maker
-- (0 COMEFRI, 3 Ziehl-Abegg), series (0 also for a PMBlue fan), fan kind of
-- [INFO VENTILATORI] (1 housed, 2 plug fan, 3 the B variant and the EC
-- series) and impeller diameter (mm); its size text ("height x width", mm)
-- and its count. The housed fans' dampers cover their outlet (the outlet
-- sizes of the demo range, up to the next 50 mm); a plug fan's damper stands
-- in front of its impeller, about 1.1 of the diameter.
CREATE TABLE "SERRANDA PREMENTE VENTILATORI" (
    "IDSERRANDA"  INTEGER NOT NULL PRIMARY KEY,
    "DITTA"       INTEGER,
    "SERIE"       INTEGER,
    "TIPOVENT"    INTEGER,
    "DIAMETRO"    REAL,
    "DIMSERRANDA" TEXT,
    "NRSER"       INTEGER
);
INSERT INTO "SERRANDA PREMENTE VENTILATORI" ("IDSERRANDA", "DITTA", "SERIE", "TIPOVENT", "DIAMETRO", "DIMSERRANDA", "NRSER") VALUES
-- COMEFRI housed fans (outlet 322, 361, 453, 507, 638, 801 mm)
(1, 0, 0, 1, 250, '350x350', 1),
(2, 0, 0, 1, 280, '400x400', 1),
(3, 0, 0, 1, 355, '500x500', 1),
(4, 0, 0, 1, 400, '550x550', 1),
(5, 0, 0, 1, 500, '650x650', 1),
(6, 0, 0, 1, 630, '850x850', 1),
-- COMEFRI plug fans
(18, 0, 0, 2, 315, '350x350', 1),
(7, 0, 0, 2, 355, '400x400', 1),
(8, 0, 0, 2, 450, '500x500', 1),
(9, 0, 0, 2, 500, '550x550', 1),
(10, 0, 0, 2, 560, '600x600', 1),
-- Ziehl-Abegg plug fans: AC series 0, EC series 2, PMBlue (series 0)
(11, 3, 0, 2, 315, '350x350', 1),
(12, 3, 0, 2, 560, '600x600', 1),
(13, 3, 0, 2, 710, '800x800', 1),
(14, 3, 2, 2, 450, '500x500', 1),
(15, 3, 0, 2, 450, '500x500', 1),
-- the 355 the selection takes at 5000 m3/h, EC and AC
(16, 3, 2, 2, 355, '400x400', 1),
(17, 3, 0, 2, 355, '400x400', 1);

-- [FANWALL]: the layouts of a wall of n fans (columns x rows) and the
-- spacing range of the fans' centres in impeller diameters (the smallest
-- and the largest centre distance the maker allows for even inflow).
INSERT INTO "FANWALL" ("IDWALL", "DITTA", "SERIE", "COMPOSIZOINE", "NVENT", "NCOLONNE", "NRIGHE", "AGMIN", "AGMAX") VALUES
(1, 3, 2, '2x2', 4, 2, 2, 1.4, 2.5),
(2, 3, 2, '4x1', 4, 4, 1, 1.4, 2.5),
(3, 3, 2, '1x4', 4, 1, 4, 1.4, 2.5),
(4, 3, 2, '3x2', 6, 3, 2, 1.4, 2.5),
(5, 3, 2, '2x3', 6, 2, 3, 1.4, 2.5),
(6, 3, 1, '2x2', 4, 2, 2, 1.5, 2.5),
(7, 3, 1, '3x2', 6, 3, 2, 1.5, 2.5),
(8, 0, 0, '2x2', 4, 2, 2, 1.5, 2.4),
(9, 0, 0, '3x2', 6, 3, 2, 1.5, 2.4);
