-- The belt-drive tables of the fan section and the fan price list, our own
-- demo figures. Pulleys: narrow V-belt sections SPZ, SPA and SPB (ISO 4184)
-- on the R20 series of pitch diameters the makers stock, one to five
-- grooves, with the taper bush each diameter takes (1108 to 3535) and a
-- weight of cast iron of that size; variable-pitch pulleys (TIPOPUL 2) over
-- the ranges of the adjustable pulleys sold for them. Belts: the standard
-- lengths of each section. PULEGGEPERMOTORE: the smallest motor pulley the
-- belt makers advise for the motor power and speed (larger pulleys for
-- slower motors). The ids of one section and groove count rise with the
-- diameter, so that the candidates of a motor start at its advised pulley.
CREATE TABLE "PULEGGE" (
    "IDPULEGGIA" INTEGER NOT NULL PRIMARY KEY, -- 1
    "DIAMETRO"   INTEGER,  -- 2 pitch diameter, mm
    "DIAMETRO1"  INTEGER,  -- 3 the other pitch diameter of a variable-pitch pulley; 0 fixed
    "GOLE"       INTEGER,  -- 4 grooves
    "TIPO"       TEXT,     -- 5 belt section
    "CODICE"     TEXT,     -- 6 code text (the price code)
    "BUSSOLA"    TEXT,     -- 7 taper bush
    "PESO"       REAL,     -- 8 kg
    "TIPOPUL"    INTEGER   -- 9 1 fixed, 2 variable pitch
);
CREATE TABLE "PULEGGEPERMOTORE" (
    "POTENZA" REAL, -- 1 motor power up to, kW
    "FISSA0" INTEGER, "FISSA1" INTEGER, "FISSA2" INTEGER, "FISSA3" INTEGER, "FISSA4" INTEGER, -- 2 to 6
    "VARIABILE0" INTEGER, "VARIABILE1" INTEGER, "VARIABILE2" INTEGER, "VARIABILE3" INTEGER,
    "VARIABILE4" INTEGER, -- 7 to 11
    "FISSA5" INTEGER,     -- 12
    "VARIABILE5" INTEGER  -- 13
);
CREATE TABLE "CINGHIE" (
    "CODICE"    TEXT,    -- 1
    "TIPO"      TEXT,    -- 2 belt section
    "LUNGHEZZA" INTEGER  -- 3 pitch length, mm
);

INSERT INTO "PULEGGE" ("IDPULEGGIA", "DIAMETRO", "DIAMETRO1", "GOLE", "TIPO", "CODICE", "BUSSOLA", "PESO", "TIPOPUL") VALUES
    (1101, 71, 0, 1, 'SPZ', 'PUL SPZ71/1', '1108', 0.7, 1),
    (1102, 80, 0, 1, 'SPZ', 'PUL SPZ80/1', '1108', 0.8, 1),
    (1103, 90, 0, 1, 'SPZ', 'PUL SPZ90/1', '1610', 0.9, 1),
    (1104, 100, 0, 1, 'SPZ', 'PUL SPZ100/1', '1610', 1.1, 1),
    (1105, 112, 0, 1, 'SPZ', 'PUL SPZ112/1', '1610', 1.2, 1),
    (1106, 125, 0, 1, 'SPZ', 'PUL SPZ125/1', '2012', 1.5, 1),
    (1107, 140, 0, 1, 'SPZ', 'PUL SPZ140/1', '2012', 1.8, 1),
    (1108, 160, 0, 1, 'SPZ', 'PUL SPZ160/1', '2012', 2.2, 1),
    (1109, 180, 0, 1, 'SPZ', 'PUL SPZ180/1', '2012', 2.7, 1),
    (1110, 200, 0, 1, 'SPZ', 'PUL SPZ200/1', '2517', 3.3, 1),
    (1111, 224, 0, 1, 'SPZ', 'PUL SPZ224/1', '2517', 4.1, 1),
    (1112, 250, 0, 1, 'SPZ', 'PUL SPZ250/1', '2517', 5.0, 1),
    (1113, 280, 0, 1, 'SPZ', 'PUL SPZ280/1', '2517', 6.2, 1),
    (1114, 315, 0, 1, 'SPZ', 'PUL SPZ315/1', '2517', 7.7, 1),
    (1201, 71, 0, 2, 'SPZ', 'PUL SPZ71/2', '1108', 0.8, 1),
    (1202, 80, 0, 2, 'SPZ', 'PUL SPZ80/2', '1108', 1.0, 1),
    (1203, 90, 0, 2, 'SPZ', 'PUL SPZ90/2', '1610', 1.2, 1),
    (1204, 100, 0, 2, 'SPZ', 'PUL SPZ100/2', '1610', 1.3, 1),
    (1205, 112, 0, 2, 'SPZ', 'PUL SPZ112/2', '1610', 1.6, 1),
    (1206, 125, 0, 2, 'SPZ', 'PUL SPZ125/2', '2012', 1.9, 1),
    (1207, 140, 0, 2, 'SPZ', 'PUL SPZ140/2', '2012', 2.4, 1),
    (1208, 160, 0, 2, 'SPZ', 'PUL SPZ160/2', '2012', 3.0, 1),
    (1209, 180, 0, 2, 'SPZ', 'PUL SPZ180/2', '2012', 3.7, 1),
    (1210, 200, 0, 2, 'SPZ', 'PUL SPZ200/2', '2517', 4.5, 1),
    (1211, 224, 0, 2, 'SPZ', 'PUL SPZ224/2', '2517', 5.6, 1),
    (1212, 250, 0, 2, 'SPZ', 'PUL SPZ250/2', '2517', 6.9, 1),
    (1213, 280, 0, 2, 'SPZ', 'PUL SPZ280/2', '2517', 8.5, 1),
    (1214, 315, 0, 2, 'SPZ', 'PUL SPZ315/2', '2517', 10.7, 1),
    (1301, 71, 0, 3, 'SPZ', 'PUL SPZ71/3', '1108', 1.0, 1),
    (1302, 80, 0, 3, 'SPZ', 'PUL SPZ80/3', '1108', 1.2, 1),
    (1303, 90, 0, 3, 'SPZ', 'PUL SPZ90/3', '1610', 1.4, 1),
    (1304, 100, 0, 3, 'SPZ', 'PUL SPZ100/3', '1610', 1.7, 1),
    (1305, 112, 0, 3, 'SPZ', 'PUL SPZ112/3', '1610', 2.0, 1),
    (1306, 125, 0, 3, 'SPZ', 'PUL SPZ125/3', '2012', 2.4, 1),
    (1307, 140, 0, 3, 'SPZ', 'PUL SPZ140/3', '2012', 2.9, 1),
    (1308, 160, 0, 3, 'SPZ', 'PUL SPZ160/3', '2012', 3.8, 1),
    (1309, 180, 0, 3, 'SPZ', 'PUL SPZ180/3', '2012', 4.7, 1),
    (1310, 200, 0, 3, 'SPZ', 'PUL SPZ200/3', '2517', 5.7, 1),
    (1311, 224, 0, 3, 'SPZ', 'PUL SPZ224/3', '2517', 7.1, 1),
    (1312, 250, 0, 3, 'SPZ', 'PUL SPZ250/3', '2517', 8.7, 1),
    (1313, 280, 0, 3, 'SPZ', 'PUL SPZ280/3', '2517', 10.9, 1),
    (1314, 315, 0, 3, 'SPZ', 'PUL SPZ315/3', '2517', 13.7, 1),
    (2101, 90, 0, 1, 'SPA', 'PUL SPA90/1', '1610', 1.1, 1),
    (2102, 100, 0, 1, 'SPA', 'PUL SPA100/1', '1610', 1.3, 1),
    (2103, 112, 0, 1, 'SPA', 'PUL SPA112/1', '2012', 1.6, 1),
    (2104, 125, 0, 1, 'SPA', 'PUL SPA125/1', '2012', 1.9, 1),
    (2105, 140, 0, 1, 'SPA', 'PUL SPA140/1', '2012', 2.3, 1),
    (2106, 160, 0, 1, 'SPA', 'PUL SPA160/1', '2517', 2.9, 1),
    (2107, 180, 0, 1, 'SPA', 'PUL SPA180/1', '2517', 3.5, 1),
    (2108, 200, 0, 1, 'SPA', 'PUL SPA200/1', '2517', 4.3, 1),
    (2109, 224, 0, 1, 'SPA', 'PUL SPA224/1', '2517', 5.3, 1),
    (2110, 250, 0, 1, 'SPA', 'PUL SPA250/1', '2517', 6.5, 1),
    (2111, 280, 0, 1, 'SPA', 'PUL SPA280/1', '3020', 8.1, 1),
    (2112, 315, 0, 1, 'SPA', 'PUL SPA315/1', '3020', 10.2, 1),
    (2113, 355, 0, 1, 'SPA', 'PUL SPA355/1', '3020', 12.9, 1),
    (2114, 400, 0, 1, 'SPA', 'PUL SPA400/1', '3020', 16.3, 1),
    (2201, 90, 0, 2, 'SPA', 'PUL SPA90/2', '1610', 1.4, 1),
    (2202, 100, 0, 2, 'SPA', 'PUL SPA100/2', '1610', 1.7, 1),
    (2203, 112, 0, 2, 'SPA', 'PUL SPA112/2', '2012', 2.1, 1),
    (2204, 125, 0, 2, 'SPA', 'PUL SPA125/2', '2012', 2.5, 1),
    (2205, 140, 0, 2, 'SPA', 'PUL SPA140/2', '2012', 3.0, 1),
    (2206, 160, 0, 2, 'SPA', 'PUL SPA160/2', '2517', 3.9, 1),
    (2207, 180, 0, 2, 'SPA', 'PUL SPA180/2', '2517', 4.8, 1),
    (2208, 200, 0, 2, 'SPA', 'PUL SPA200/2', '2517', 5.9, 1),
    (2209, 224, 0, 2, 'SPA', 'PUL SPA224/2', '2517', 7.3, 1),
    (2210, 250, 0, 2, 'SPA', 'PUL SPA250/2', '2517', 9.1, 1),
    (2211, 280, 0, 2, 'SPA', 'PUL SPA280/2', '3020', 11.3, 1),
    (2212, 315, 0, 2, 'SPA', 'PUL SPA315/2', '3020', 14.2, 1),
    (2213, 355, 0, 2, 'SPA', 'PUL SPA355/2', '3020', 17.9, 1),
    (2214, 400, 0, 2, 'SPA', 'PUL SPA400/2', '3020', 22.7, 1),
    (2301, 90, 0, 3, 'SPA', 'PUL SPA90/3', '1610', 1.8, 1),
    (2302, 100, 0, 3, 'SPA', 'PUL SPA100/3', '1610', 2.1, 1),
    (2303, 112, 0, 3, 'SPA', 'PUL SPA112/3', '2012', 2.6, 1),
    (2304, 125, 0, 3, 'SPA', 'PUL SPA125/3', '2012', 3.1, 1),
    (2305, 140, 0, 3, 'SPA', 'PUL SPA140/3', '2012', 3.8, 1),
    (2306, 160, 0, 3, 'SPA', 'PUL SPA160/3', '2517', 4.9, 1),
    (2307, 180, 0, 3, 'SPA', 'PUL SPA180/3', '2517', 6.1, 1),
    (2308, 200, 0, 3, 'SPA', 'PUL SPA200/3', '2517', 7.5, 1),
    (2309, 224, 0, 3, 'SPA', 'PUL SPA224/3', '2517', 9.3, 1),
    (2310, 250, 0, 3, 'SPA', 'PUL SPA250/3', '2517', 11.6, 1),
    (2311, 280, 0, 3, 'SPA', 'PUL SPA280/3', '3020', 14.4, 1),
    (2312, 315, 0, 3, 'SPA', 'PUL SPA315/3', '3020', 18.2, 1),
    (2313, 355, 0, 3, 'SPA', 'PUL SPA355/3', '3020', 23.0, 1),
    (2314, 400, 0, 3, 'SPA', 'PUL SPA400/3', '3020', 29.1, 1),
    (2401, 90, 0, 4, 'SPA', 'PUL SPA90/4', '1610', 2.1, 1),
    (2402, 100, 0, 4, 'SPA', 'PUL SPA100/4', '1610', 2.5, 1),
    (2403, 112, 0, 4, 'SPA', 'PUL SPA112/4', '2012', 3.1, 1),
    (2404, 125, 0, 4, 'SPA', 'PUL SPA125/4', '2012', 3.7, 1),
    (2405, 140, 0, 4, 'SPA', 'PUL SPA140/4', '2012', 4.6, 1),
    (2406, 160, 0, 4, 'SPA', 'PUL SPA160/4', '2517', 5.9, 1),
    (2407, 180, 0, 4, 'SPA', 'PUL SPA180/4', '2517', 7.4, 1),
    (2408, 200, 0, 4, 'SPA', 'PUL SPA200/4', '2517', 9.1, 1),
    (2409, 224, 0, 4, 'SPA', 'PUL SPA224/4', '2517', 11.3, 1),
    (2410, 250, 0, 4, 'SPA', 'PUL SPA250/4', '2517', 14.1, 1),
    (2411, 280, 0, 4, 'SPA', 'PUL SPA280/4', '3020', 17.5, 1),
    (2412, 315, 0, 4, 'SPA', 'PUL SPA315/4', '3020', 22.1, 1),
    (2413, 355, 0, 4, 'SPA', 'PUL SPA355/4', '3020', 28.0, 1),
    (2414, 400, 0, 4, 'SPA', 'PUL SPA400/4', '3020', 35.5, 1),
    (3201, 140, 0, 2, 'SPB', 'PUL SPB140/2', '2012', 4.3, 1),
    (3202, 160, 0, 2, 'SPB', 'PUL SPB160/2', '2012', 5.5, 1),
    (3203, 180, 0, 2, 'SPB', 'PUL SPB180/2', '2517', 6.9, 1),
    (3204, 200, 0, 2, 'SPB', 'PUL SPB200/2', '2517', 8.4, 1),
    (3205, 224, 0, 2, 'SPB', 'PUL SPB224/2', '2517', 10.5, 1),
    (3206, 250, 0, 2, 'SPB', 'PUL SPB250/2', '2517', 13.0, 1),
    (3207, 280, 0, 2, 'SPB', 'PUL SPB280/2', '3020', 16.2, 1),
    (3208, 315, 0, 2, 'SPB', 'PUL SPB315/2', '3020', 20.4, 1),
    (3209, 355, 0, 2, 'SPB', 'PUL SPB355/2', '3020', 25.9, 1),
    (3210, 400, 0, 2, 'SPB', 'PUL SPB400/2', '3020', 32.8, 1),
    (3211, 450, 0, 2, 'SPB', 'PUL SPB450/2', '3535', 41.4, 1),
    (3212, 500, 0, 2, 'SPB', 'PUL SPB500/2', '3535', 51.0, 1),
    (3213, 560, 0, 2, 'SPB', 'PUL SPB560/2', '3535', 64.0, 1),
    (3214, 630, 0, 2, 'SPB', 'PUL SPB630/2', '3535', 80.9, 1),
    (3301, 140, 0, 3, 'SPB', 'PUL SPB140/3', '2012', 5.4, 1),
    (3302, 160, 0, 3, 'SPB', 'PUL SPB160/3', '2012', 7.0, 1),
    (3303, 180, 0, 3, 'SPB', 'PUL SPB180/3', '2517', 8.8, 1),
    (3304, 200, 0, 3, 'SPB', 'PUL SPB200/3', '2517', 10.7, 1),
    (3305, 224, 0, 3, 'SPB', 'PUL SPB224/3', '2517', 13.4, 1),
    (3306, 250, 0, 3, 'SPB', 'PUL SPB250/3', '2517', 16.6, 1),
    (3307, 280, 0, 3, 'SPB', 'PUL SPB280/3', '3020', 20.8, 1),
    (3308, 315, 0, 3, 'SPB', 'PUL SPB315/3', '3020', 26.2, 1),
    (3309, 355, 0, 3, 'SPB', 'PUL SPB355/3', '3020', 33.2, 1),
    (3310, 400, 0, 3, 'SPB', 'PUL SPB400/3', '3020', 42.1, 1),
    (3311, 450, 0, 3, 'SPB', 'PUL SPB450/3', '3535', 53.2, 1),
    (3312, 500, 0, 3, 'SPB', 'PUL SPB500/3', '3535', 65.6, 1),
    (3313, 560, 0, 3, 'SPB', 'PUL SPB560/3', '3535', 82.1, 1),
    (3314, 630, 0, 3, 'SPB', 'PUL SPB630/3', '3535', 103.9, 1),
    (3401, 140, 0, 4, 'SPB', 'PUL SPB140/4', '2012', 6.6, 1),
    (3402, 160, 0, 4, 'SPB', 'PUL SPB160/4', '2012', 8.5, 1),
    (3403, 180, 0, 4, 'SPB', 'PUL SPB180/4', '2517', 10.6, 1),
    (3404, 200, 0, 4, 'SPB', 'PUL SPB200/4', '2517', 13.1, 1),
    (3405, 224, 0, 4, 'SPB', 'PUL SPB224/4', '2517', 16.3, 1),
    (3406, 250, 0, 4, 'SPB', 'PUL SPB250/4', '2517', 20.2, 1),
    (3407, 280, 0, 4, 'SPB', 'PUL SPB280/4', '3020', 25.3, 1),
    (3408, 315, 0, 4, 'SPB', 'PUL SPB315/4', '3020', 32.0, 1),
    (3409, 355, 0, 4, 'SPB', 'PUL SPB355/4', '3020', 40.5, 1),
    (3410, 400, 0, 4, 'SPB', 'PUL SPB400/4', '3020', 51.3, 1),
    (3411, 450, 0, 4, 'SPB', 'PUL SPB450/4', '3535', 64.9, 1),
    (3412, 500, 0, 4, 'SPB', 'PUL SPB500/4', '3535', 80.0, 1),
    (3413, 560, 0, 4, 'SPB', 'PUL SPB560/4', '3535', 100.3, 1),
    (3414, 630, 0, 4, 'SPB', 'PUL SPB630/4', '3535', 126.9, 1),
    (3501, 140, 0, 5, 'SPB', 'PUL SPB140/5', '2012', 7.7, 1),
    (3502, 160, 0, 5, 'SPB', 'PUL SPB160/5', '2012', 10.0, 1),
    (3503, 180, 0, 5, 'SPB', 'PUL SPB180/5', '2517', 12.5, 1),
    (3504, 200, 0, 5, 'SPB', 'PUL SPB200/5', '2517', 15.4, 1),
    (3505, 224, 0, 5, 'SPB', 'PUL SPB224/5', '2517', 19.2, 1),
    (3506, 250, 0, 5, 'SPB', 'PUL SPB250/5', '2517', 23.9, 1),
    (3507, 280, 0, 5, 'SPB', 'PUL SPB280/5', '3020', 29.9, 1),
    (3508, 315, 0, 5, 'SPB', 'PUL SPB315/5', '3020', 37.7, 1),
    (3509, 355, 0, 5, 'SPB', 'PUL SPB355/5', '3020', 47.8, 1),
    (3510, 400, 0, 5, 'SPB', 'PUL SPB400/5', '3020', 60.6, 1),
    (3511, 450, 0, 5, 'SPB', 'PUL SPB450/5', '3535', 76.6, 1),
    (3512, 500, 0, 5, 'SPB', 'PUL SPB500/5', '3535', 94.5, 1),
    (3513, 560, 0, 5, 'SPB', 'PUL SPB560/5', '3535', 118.5, 1),
    (3514, 630, 0, 5, 'SPB', 'PUL SPB630/5', '3535', 149.9, 1),
    (5111, 67, 85, 1, 'SPZ', 'PUV SPZ67-85/1', '1610', 0.8, 2),
    (5112, 80, 100, 1, 'SPZ', 'PUV SPZ80-100/1', '1610', 1.1, 2),
    (5113, 95, 118, 1, 'SPZ', 'PUV SPZ95-118/1', '2012', 1.3, 2),
    (5114, 112, 140, 1, 'SPZ', 'PUV SPZ112-140/1', '2012', 1.8, 2),
    (5121, 67, 85, 2, 'SPZ', 'PUV SPZ67-85/2', '1610', 1.1, 2),
    (5122, 80, 100, 2, 'SPZ', 'PUV SPZ80-100/2', '1610', 1.3, 2),
    (5123, 95, 118, 2, 'SPZ', 'PUV SPZ95-118/2', '2012', 1.8, 2),
    (5124, 112, 140, 2, 'SPZ', 'PUV SPZ112-140/2', '2012', 2.4, 2),
    (5131, 67, 85, 3, 'SPZ', 'PUV SPZ67-85/3', '1610', 1.3, 2),
    (5132, 80, 100, 3, 'SPZ', 'PUV SPZ80-100/3', '1610', 1.7, 2),
    (5133, 95, 118, 3, 'SPZ', 'PUV SPZ95-118/3', '2012', 2.2, 2),
    (5134, 112, 140, 3, 'SPZ', 'PUV SPZ112-140/3', '2012', 2.9, 2),
    (5211, 90, 112, 1, 'SPA', 'PUV SPA90-112/1', '2012', 1.6, 2),
    (5212, 106, 132, 1, 'SPA', 'PUV SPA106-132/1', '2012', 2.0, 2),
    (5213, 125, 156, 1, 'SPA', 'PUV SPA125-156/1', '2517', 2.7, 2),
    (5214, 150, 186, 1, 'SPA', 'PUV SPA150-186/1', '2517', 3.8, 2),
    (5221, 90, 112, 2, 'SPA', 'PUV SPA90-112/2', '2012', 2.1, 2),
    (5222, 106, 132, 2, 'SPA', 'PUV SPA106-132/2', '2012', 2.7, 2),
    (5223, 125, 156, 2, 'SPA', 'PUV SPA125-156/2', '2517', 3.7, 2),
    (5224, 150, 186, 2, 'SPA', 'PUV SPA150-186/2', '2517', 5.1, 2),
    (5231, 90, 112, 3, 'SPA', 'PUV SPA90-112/3', '2012', 2.6, 2),
    (5232, 106, 132, 3, 'SPA', 'PUV SPA106-132/3', '2012', 3.4, 2),
    (5233, 125, 156, 3, 'SPA', 'PUV SPA125-156/3', '2517', 4.7, 2),
    (5234, 150, 186, 3, 'SPA', 'PUV SPA150-186/3', '2517', 6.5, 2),
    (5321, 132, 165, 2, 'SPB', 'PUV SPB132-165/2', '2517', 5.8, 2),
    (5322, 160, 200, 2, 'SPB', 'PUV SPB160-200/2', '2517', 8.4, 2),
    (5323, 190, 236, 2, 'SPB', 'PUV SPB190-236/2', '2517', 11.6, 2),
    (5331, 132, 165, 3, 'SPB', 'PUV SPB132-165/3', '2517', 7.4, 2),
    (5332, 160, 200, 3, 'SPB', 'PUV SPB160-200/3', '2517', 10.7, 2),
    (5333, 190, 236, 3, 'SPB', 'PUV SPB190-236/3', '2517', 14.8, 2),
    (5341, 132, 165, 4, 'SPB', 'PUV SPB132-165/4', '2517', 9.0, 2),
    (5342, 160, 200, 4, 'SPB', 'PUV SPB160-200/4', '2517', 13.1, 2),
    (5343, 190, 236, 4, 'SPB', 'PUV SPB190-236/4', '2517', 18.1, 2);

INSERT INTO "PULEGGEPERMOTORE" VALUES
    (0.75, 1101, 1102, 1103, 1102, 1102, 5111, 5111, 5111, 5111, 5111, 1101, 5111),
    (1.5, 1102, 1103, 1104, 1103, 1103, 5111, 5111, 5111, 5111, 5111, 1102, 5111),
    (2.2, 1202, 1203, 1204, 1203, 1203, 5122, 5122, 5122, 5122, 5122, 1202, 5122),
    (3, 1203, 1204, 1205, 1204, 1204, 5122, 5122, 5122, 5122, 5122, 1203, 5122),
    (4, 2201, 2202, 2203, 2202, 2202, 5221, 5221, 5221, 5221, 5221, 2201, 5221),
    (5.5, 2202, 2203, 2204, 2203, 2203, 5222, 5222, 5222, 5222, 5222, 2202, 5222),
    (7.5, 2302, 2303, 2304, 2303, 2303, 5232, 5232, 5232, 5232, 5232, 2302, 5232),
    (11, 2303, 2304, 2305, 2304, 2304, 5233, 5233, 5233, 5233, 5233, 2303, 5233),
    (15, 3301, 3302, 3303, 3302, 3302, 5331, 5331, 5331, 5331, 5331, 3301, 5331),
    (18.5, 3301, 3302, 3303, 3302, 3302, 5332, 5332, 5332, 5332, 5332, 3301, 5332),
    (22, 3402, 3403, 3404, 3403, 3403, 5342, 5342, 5342, 5342, 5342, 3402, 5342),
    (30, 3403, 3404, 3405, 3404, 3404, 5343, 5343, 5343, 5343, 5343, 3403, 5343),
    (45, 3504, 3505, 3506, 3505, 3505, 5343, 5343, 5343, 5343, 5343, 3504, 5343);

INSERT INTO "CINGHIE" ("CODICE", "TIPO", "LUNGHEZZA") VALUES
    ('SPZ630', 'SPZ', 630),
    ('SPZ710', 'SPZ', 710),
    ('SPZ800', 'SPZ', 800),
    ('SPZ900', 'SPZ', 900),
    ('SPZ1000', 'SPZ', 1000),
    ('SPZ1120', 'SPZ', 1120),
    ('SPZ1250', 'SPZ', 1250),
    ('SPZ1400', 'SPZ', 1400),
    ('SPZ1600', 'SPZ', 1600),
    ('SPZ1800', 'SPZ', 1800),
    ('SPZ2000', 'SPZ', 2000),
    ('SPZ2240', 'SPZ', 2240),
    ('SPZ2500', 'SPZ', 2500),
    ('SPZ2800', 'SPZ', 2800),
    ('SPZ3150', 'SPZ', 3150),
    ('SPZ3550', 'SPZ', 3550),
    ('SPA800', 'SPA', 800),
    ('SPA900', 'SPA', 900),
    ('SPA1000', 'SPA', 1000),
    ('SPA1120', 'SPA', 1120),
    ('SPA1250', 'SPA', 1250),
    ('SPA1400', 'SPA', 1400),
    ('SPA1600', 'SPA', 1600),
    ('SPA1800', 'SPA', 1800),
    ('SPA2000', 'SPA', 2000),
    ('SPA2240', 'SPA', 2240),
    ('SPA2500', 'SPA', 2500),
    ('SPA2800', 'SPA', 2800),
    ('SPA3150', 'SPA', 3150),
    ('SPA3550', 'SPA', 3550),
    ('SPA4000', 'SPA', 4000),
    ('SPA4500', 'SPA', 4500),
    ('SPB1250', 'SPB', 1250),
    ('SPB1400', 'SPB', 1400),
    ('SPB1600', 'SPB', 1600),
    ('SPB1800', 'SPB', 1800),
    ('SPB2000', 'SPB', 2000),
    ('SPB2240', 'SPB', 2240),
    ('SPB2500', 'SPB', 2500),
    ('SPB2800', 'SPB', 2800),
    ('SPB3150', 'SPB', 3150),
    ('SPB3550', 'SPB', 3550),
    ('SPB4000', 'SPB', 4000),
    ('SPB4500', 'SPB', 4500),
    ('SPB5000', 'SPB', 5000),
    ('SPB5600', 'SPB', 5600),
    ('SPB6300', 'SPB', 6300),
    ('SPB7100', 'SPB', 7100),
    ('SPB8000', 'SPB', 8000);

-- The fan price list by impeller diameter: the section's price operation
-- asks it before pricing (a database that cannot answer leaves the fan
-- without a price). Our own base list prices (euro) of a housed fan of the
-- size, growing with the impeller area.
CREATE TABLE "PREZZI VENTILATORI" (
    "IDPREZZOVENT" INTEGER NOT NULL PRIMARY KEY, -- 1
    "DIAMETRO"     INTEGER,  -- 2 impeller diameter, mm
    "DITTA"        INTEGER,  -- 3 fan maker (0, 3)
    "PREZZO"       CURRENCY  -- 4 base list price
);
INSERT INTO "PREZZI VENTILATORI" ("IDPREZZOVENT", "DIAMETRO", "DITTA", "PREZZO") VALUES
    (1, 250, 0, 420), (2, 280, 0, 470), (3, 315, 3, 690), (4, 355, 0, 610), (5, 400, 0, 720),
    (6, 450, 0, 850), (7, 450, 3, 1180), (8, 500, 0, 990), (9, 560, 0, 1180), (10, 560, 3, 1560),
    (11, 630, 0, 1420), (12, 710, 3, 2240);

-- Ready belt drives of product line 2: machine number, impeller diameter,
-- motor power and poles, the highest fan speed, vertical outlet (motor
-- positions 149 and 150); the first and second pulley and their bush
-- texts, the belt.
CREATE TABLE "TRASMISSIONI" (
    "IDTRASMISSIONE" INTEGER NOT NULL PRIMARY KEY, -- 1
    "GRANDEZZA"      INTEGER, -- 2 machine number
    "DIAMETRO"       INTEGER, -- 3 impeller diameter, mm
    "POTMOTORE"      REAL,    -- 4 kW
    "POLIMOTORE"     INTEGER, -- 5
    "GIRIMAX"        INTEGER, -- 6 rpm
    "VERTICALE"      INTEGER, -- 7 0 or 1
    "DESCRIZIONE"    TEXT,    -- 8
    "PULEGGIA1"      INTEGER, -- 9 first pulley (PULEGGE)
    "BUSSOLA1"       TEXT,    -- 10 "BUS_" and the first bush
    "PULEGGIA2"      INTEGER, -- 11 second pulley
    "BUSSOLA2"       TEXT,    -- 12 the same for the second bush
    "CINGHIA"        TEXT     -- 13 belt code
);

-- The fan's sound corrections (octave bands 63 Hz to 8 kHz, dB), our own
-- figures of the size published for the purpose:
--  * 39, the fan section's own chamber: the lined fan compartment takes a
--    little off the radiated level (1 to 5 dB, most in the middle bands);
--  * 40, twin fans (two equal sources): +3 dB in every band;
--  * 135, the standard section casing round the fan: the insertion loss of
--    its panels seen from inside (2 to 6 dB);
--  * 136, the section lined with perforated sound-absorbing panels (the
--    ACC07 accessory): the absorption of 50 mm mineral wool behind a
--    perforated sheet, low at 63 Hz, highest at 1 to 2 kHz.
INSERT INTO "ATTENUAZIONI_SEZ" ("IDSEZIONE", "B63", "B125", "B250", "B500", "B1000", "B2000", "B4000", "B8000", "EXTRA", "CODICE") VALUES
    (39,  1, 1, 2, 3, 4, 5, 4, 3, NULL, NULL),
    (40,  3, 3, 3, 3, 3, 3, 3, 3, NULL, NULL),
    (135, 2, 2, 3, 4, 5, 6, 6, 5, NULL, NULL),
    (136, 2, 4, 7, 10, 12, 12, 10, 8, NULL, NULL);

-- The fan options the price, text and belt-drive rules read, at their
-- plain values: motor position (52: 148 the motor beside the outlet, 149
-- and 150 under a vertical outlet, 176 the other side), pulley kind (124:
-- 321 fixed pitch, 322 a variable-pitch motor pulley), inverter (204: 565
-- none, 673 fitted with its isolator), motors per fan (208: 577 one, 578 one
-- with a spare, 579 and 580 two), twin arrangement (209: 583 one fan, 581
-- and 582 two fans side by side) and isolator switch (211: 600 none). Rows
-- another seed already gave are kept.
INSERT OR IGNORE INTO "ACCESSORI_PER_SEZIONE" ("IDSezione", "IDAccessorio", "ORDER", "PrintAlways", "tipo", "select", "visibile") VALUES
    (21, 52, 5, 0, 0, 0, 1), (21, 124, 6, 0, 0, 0, 1), (21, 204, 7, 0, 0, 0, 1), (21, 208, 8, 0, 0, 0, 1),
    (21, 209, 9, 0, 0, 0, 1), (21, 211, 10, 0, 0, 0, 1);
INSERT OR IGNORE INTO "ACCESSORI" ("IDAccessorio", "IDValAccessorio", "Default", "IDDescr", "CHECK", "Orderacc", "ABILITA", "DISABILITA",
                         "CODPREZZO", "TEMPO", "IDDESCRDB", "VAL1", "VAL2", "VAL3", "VISIBILE", "AI", "AO", "DI", "DO", "BUS") VALUES
    (52, 148, 1, 148, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (52, 149, 0, 149, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (52, 150, 0, 150, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (52, 176, 0, 176, 1, 4, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (124, 321, 1, 321, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (124, 322, 0, 322, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (204, 565, 1, 565, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (204, 673, 0, 673, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (208, 577, 1, 577, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (208, 578, 0, 578, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (208, 579, 0, 579, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (208, 580, 0, 580, 1, 4, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (209, 583, 1, 583, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (209, 581, 0, 581, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (209, 582, 0, 582, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (211, 600, 1, 600, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (211, 601, 0, 601, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0);
