-- The fan selection's tables of the demo fan range (machines database).
--
-- [INFO VENTILATORI]: the mounting and base-frame data of a fan by impeller
-- diameter (mm) and fan type code (1 housed, 2 plug fan, 3 the B variant and
-- the EC series), read by position: the anti-vibration mounts' height and
-- width and the number of supports (columns 3, 4, 7; for fans below 600 rpm
-- the softer mounts of columns 12, 13, 16), the base frame's height and
-- member width (8, 9) and its structure-component code (10), and the plenum
-- lengths of product lines 1 and 2 (18, 19). The largest housed fan (1120
-- mm) has no row.
CREATE TABLE "INFO VENTILATORI" (
    "IDINFO"                 INTEGER NOT NULL PRIMARY KEY, -- 1
    "DIAMETRO"               INTEGER,  -- 2 impeller diameter, mm
    "ALTEZZAANTIVIBRANTI"    INTEGER,  -- 3 mm
    "LARGHEZZAANTIVIBRANTI"  INTEGER,  -- 4 mm
    "TIPOVENT"               INTEGER,  -- 5 fan type code
    "DESCR"                  TEXT,     -- 6
    "NUMSUPPORTI"            INTEGER,  -- 7
    "ALTEZZABASAMENTO"       INTEGER,  -- 8 mm
    "LARGHEZZABASAMENTO"     INTEGER,  -- 9 mm
    "CODTELAIO"              TEXT,     -- 10 structure component of the base frame
    "PESOTELAIO"             REAL,     -- 11 kg (not read)
    "ALTEZZAANTIVIBRANTI480" INTEGER,  -- 12 mm, slow fans
    "LARGHEZZAANTIVIBRANTI480" INTEGER, -- 13 mm, slow fans
    "DESCR480"               TEXT,     -- 14
    "RISERVATO"              INTEGER,  -- 15 (not read)
    "NUMSUPPORTI480"         INTEGER,  -- 16 slow fans
    "RISERVATO2"             INTEGER,  -- 17 (not read)
    "LUNGHEZZAPLENUM1"       INTEGER,  -- 18 mm, product line 1
    "LUNGHEZZAPLENUM2"       INTEGER   -- 19 mm, product line 2
);
INSERT INTO "INFO VENTILATORI" VALUES
(1, 200, 50, 60, 1, 'D200 housed', 4, 60, 40, 'P1-4025', 6.0, 80, 80, 'D200 housed, slow', 0, 4, 0, 160, 140),
(2, 250, 50, 60, 1, 'D250 housed', 4, 60, 40, 'P1-4025', 7.5, 80, 80, 'D250 housed, slow', 0, 4, 0, 200, 180),
(3, 280, 50, 60, 1, 'D280 housed', 4, 60, 40, 'P1-4025', 8.4, 80, 80, 'D280 housed, slow', 0, 4, 0, 220, 200),
(4, 355, 50, 60, 1, 'D355 housed', 4, 60, 40, 'P1-4025', 10.7, 80, 80, 'D355 housed, slow', 0, 4, 0, 280, 250),
(5, 400, 50, 60, 1, 'D400 housed', 4, 60, 40, 'P1-4025', 12.0, 80, 80, 'D400 housed, slow', 0, 4, 0, 320, 280),
(6, 450, 70, 80, 1, 'D450 housed', 4, 80, 50, 'P1-4025', 13.5, 100, 100, 'D450 housed, slow', 0, 4, 0, 360, 320),
(7, 500, 70, 80, 1, 'D500 housed', 4, 80, 50, 'P1-4025', 15.0, 100, 100, 'D500 housed, slow', 0, 6, 0, 400, 350),
(8, 560, 70, 80, 1, 'D560 housed', 4, 80, 50, 'P1-4025', 16.8, 100, 100, 'D560 housed, slow', 0, 6, 0, 450, 390),
(9, 630, 70, 80, 1, 'D630 housed', 6, 100, 60, 'P1-4025', 18.9, 100, 100, 'D630 housed, slow', 0, 8, 0, 500, 440),
(10, 710, 70, 80, 1, 'D710 housed', 6, 100, 60, 'P1-4025', 21.3, 100, 100, 'D710 housed, slow', 0, 8, 0, 570, 500),
(11, 315, 50, 60, 2, 'D315 plug fan', 4, 60, 40, 'P1-4025', 9.4, 80, 80, 'D315 plug fan, slow', 0, 4, 0, 250, 220),
(12, 355, 50, 60, 2, 'D355 plug fan', 4, 60, 40, 'P1-4025', 10.7, 80, 80, 'D355 plug fan, slow', 0, 4, 0, 280, 250),
(13, 400, 50, 60, 2, 'D400 plug fan', 4, 60, 40, 'P1-4025', 12.0, 80, 80, 'D400 plug fan, slow', 0, 4, 0, 320, 280),
(14, 450, 70, 80, 2, 'D450 plug fan', 4, 80, 50, 'P1-4025', 13.5, 100, 100, 'D450 plug fan, slow', 0, 4, 0, 360, 320),
(15, 500, 70, 80, 2, 'D500 plug fan', 4, 80, 50, 'P1-4025', 15.0, 100, 100, 'D500 plug fan, slow', 0, 6, 0, 400, 350),
(16, 560, 70, 80, 2, 'D560 plug fan', 4, 80, 50, 'P1-4025', 16.8, 100, 100, 'D560 plug fan, slow', 0, 6, 0, 450, 390),
(17, 630, 70, 80, 2, 'D630 plug fan', 4, 100, 60, 'P1-4025', 18.9, 100, 100, 'D630 plug fan, slow', 0, 6, 0, 500, 440),
(18, 710, 70, 80, 2, 'D710 plug fan', 4, 100, 60, 'P1-4025', 21.3, 100, 100, 'D710 plug fan, slow', 0, 6, 0, 570, 500),
(19, 200, 50, 60, 3, 'D200 B variant / EC', 4, 60, 40, 'P1-4025', 6.0, 80, 80, 'D200 B variant / EC, slow', 0, 4, 0, 160, 140),
(20, 250, 50, 60, 3, 'D250 B variant / EC', 4, 60, 40, 'P1-4025', 7.5, 80, 80, 'D250 B variant / EC, slow', 0, 4, 0, 200, 180),
(21, 280, 50, 60, 3, 'D280 B variant / EC', 4, 60, 40, 'P1-4025', 8.4, 80, 80, 'D280 B variant / EC, slow', 0, 4, 0, 220, 200),
(22, 355, 50, 60, 3, 'D355 B variant / EC', 4, 60, 40, 'P1-4025', 10.7, 80, 80, 'D355 B variant / EC, slow', 0, 4, 0, 280, 250),
(23, 400, 50, 60, 3, 'D400 B variant / EC', 4, 60, 40, 'P1-4025', 12.0, 80, 80, 'D400 B variant / EC, slow', 0, 4, 0, 320, 280),
(24, 450, 70, 80, 3, 'D450 B variant / EC', 4, 80, 50, 'P1-4025', 13.5, 100, 100, 'D450 B variant / EC, slow', 0, 4, 0, 360, 320),
(25, 500, 70, 80, 3, 'D500 B variant / EC', 4, 80, 50, 'P1-4025', 15.0, 100, 100, 'D500 B variant / EC, slow', 0, 6, 0, 400, 350),
(26, 560, 70, 80, 3, 'D560 B variant / EC', 4, 80, 50, 'P1-4025', 16.8, 100, 100, 'D560 B variant / EC, slow', 0, 6, 0, 450, 390),
(27, 630, 70, 80, 3, 'D630 B variant / EC', 6, 100, 60, 'P1-4025', 18.9, 100, 100, 'D630 B variant / EC, slow', 0, 8, 0, 500, 440),
(28, 710, 70, 80, 3, 'D710 B variant / EC', 6, 100, 60, 'P1-4025', 21.3, 100, 100, 'D710 B variant / EC, slow', 0, 8, 0, 570, 500);

-- [K_FACTOR]: the flow-measuring tap factor K of the first maker's plug
-- fans (maker 0, series 0, blade index 3) by impeller diameter: about
-- 0.0013 D^2 (D in mm), so that K x sqrt(2 / rho) gives the flow in m3/h
-- from the tap pressure difference in Pa.
INSERT INTO "K_FACTOR" ("DITTA", "PALE", "SERIE", "DIAMETRO", "KFACTOR", "DESCR") VALUES
(0, 3, 0, 315, 129, 'NPA 315'),
(0, 3, 0, 355, 164, 'NPA 355'),
(0, 3, 0, 400, 208, 'NPA 400'),
(0, 3, 0, 450, 263, 'NPA 450'),
(0, 3, 0, 500, 325, 'NPA 500'),
(0, 3, 0, 560, 408, 'NPA 560'),
(0, 3, 0, 630, 516, 'NPA 630'),
(0, 3, 0, 710, 655, 'NPA 710');
