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
    (1101, 63, 0, 1, 'SPZ', 'PUL SPZ63/1', '1108', 0.6, 1),
    (1102, 67, 0, 1, 'SPZ', 'PUL SPZ67/1', '1108', 0.6, 1),
    (1103, 71, 0, 1, 'SPZ', 'PUL SPZ71/1', '1108', 0.7, 1),
    (1104, 75, 0, 1, 'SPZ', 'PUL SPZ75/1', '1108', 0.7, 1),
    (1105, 80, 0, 1, 'SPZ', 'PUL SPZ80/1', '1108', 0.8, 1),
    (1106, 85, 0, 1, 'SPZ', 'PUL SPZ85/1', '1610', 0.8, 1),
    (1107, 90, 0, 1, 'SPZ', 'PUL SPZ90/1', '1610', 0.9, 1),
    (1108, 95, 0, 1, 'SPZ', 'PUL SPZ95/1', '1610', 1.0, 1),
    (1109, 100, 0, 1, 'SPZ', 'PUL SPZ100/1', '1610', 1.1, 1),
    (1110, 106, 0, 1, 'SPZ', 'PUL SPZ106/1', '1610', 1.1, 1),
    (1111, 112, 0, 1, 'SPZ', 'PUL SPZ112/1', '1610', 1.2, 1),
    (1112, 118, 0, 1, 'SPZ', 'PUL SPZ118/1', '2012', 1.3, 1),
    (1113, 125, 0, 1, 'SPZ', 'PUL SPZ125/1', '2012', 1.5, 1),
    (1114, 132, 0, 1, 'SPZ', 'PUL SPZ132/1', '2012', 1.6, 1),
    (1115, 140, 0, 1, 'SPZ', 'PUL SPZ140/1', '2012', 1.8, 1),
    (1116, 150, 0, 1, 'SPZ', 'PUL SPZ150/1', '2012', 2.0, 1),
    (1117, 160, 0, 1, 'SPZ', 'PUL SPZ160/1', '2012', 2.2, 1),
    (1118, 170, 0, 1, 'SPZ', 'PUL SPZ170/1', '2012', 2.5, 1),
    (1119, 180, 0, 1, 'SPZ', 'PUL SPZ180/1', '2012', 2.7, 1),
    (1120, 190, 0, 1, 'SPZ', 'PUL SPZ190/1', '2517', 3.0, 1),
    (1121, 200, 0, 1, 'SPZ', 'PUL SPZ200/1', '2517', 3.3, 1),
    (1122, 212, 0, 1, 'SPZ', 'PUL SPZ212/1', '2517', 3.7, 1),
    (1123, 224, 0, 1, 'SPZ', 'PUL SPZ224/1', '2517', 4.1, 1),
    (1124, 236, 0, 1, 'SPZ', 'PUL SPZ236/1', '2517', 4.5, 1),
    (1125, 250, 0, 1, 'SPZ', 'PUL SPZ250/1', '2517', 5.0, 1),
    (1126, 265, 0, 1, 'SPZ', 'PUL SPZ265/1', '2517', 5.6, 1),
    (1127, 280, 0, 1, 'SPZ', 'PUL SPZ280/1', '2517', 6.2, 1),
    (1128, 300, 0, 1, 'SPZ', 'PUL SPZ300/1', '2517', 7.0, 1),
    (1129, 315, 0, 1, 'SPZ', 'PUL SPZ315/1', '2517', 7.7, 1),
    (1130, 335, 0, 1, 'SPZ', 'PUL SPZ335/1', '2517', 8.7, 1),
    (1131, 355, 0, 1, 'SPZ', 'PUL SPZ355/1', '2517', 9.8, 1),
    (1132, 375, 0, 1, 'SPZ', 'PUL SPZ375/1', '2517', 10.8, 1),
    (1133, 400, 0, 1, 'SPZ', 'PUL SPZ400/1', '2517', 12.3, 1),
    (1201, 63, 0, 2, 'SPZ', 'PUL SPZ63/2', '1108', 0.7, 1),
    (1202, 67, 0, 2, 'SPZ', 'PUL SPZ67/2', '1108', 0.8, 1),
    (1203, 71, 0, 2, 'SPZ', 'PUL SPZ71/2', '1108', 0.8, 1),
    (1204, 75, 0, 2, 'SPZ', 'PUL SPZ75/2', '1108', 0.9, 1),
    (1205, 80, 0, 2, 'SPZ', 'PUL SPZ80/2', '1108', 1.0, 1),
    (1206, 85, 0, 2, 'SPZ', 'PUL SPZ85/2', '1610', 1.1, 1),
    (1207, 90, 0, 2, 'SPZ', 'PUL SPZ90/2', '1610', 1.2, 1),
    (1208, 95, 0, 2, 'SPZ', 'PUL SPZ95/2', '1610', 1.2, 1),
    (1209, 100, 0, 2, 'SPZ', 'PUL SPZ100/2', '1610', 1.3, 1),
    (1210, 106, 0, 2, 'SPZ', 'PUL SPZ106/2', '1610', 1.5, 1),
    (1211, 112, 0, 2, 'SPZ', 'PUL SPZ112/2', '1610', 1.6, 1),
    (1212, 118, 0, 2, 'SPZ', 'PUL SPZ118/2', '2012', 1.8, 1),
    (1213, 125, 0, 2, 'SPZ', 'PUL SPZ125/2', '2012', 1.9, 1),
    (1214, 132, 0, 2, 'SPZ', 'PUL SPZ132/2', '2012', 2.1, 1),
    (1215, 140, 0, 2, 'SPZ', 'PUL SPZ140/2', '2012', 2.4, 1),
    (1216, 150, 0, 2, 'SPZ', 'PUL SPZ150/2', '2012', 2.7, 1),
    (1217, 160, 0, 2, 'SPZ', 'PUL SPZ160/2', '2012', 3.0, 1),
    (1218, 170, 0, 2, 'SPZ', 'PUL SPZ170/2', '2012', 3.3, 1),
    (1219, 180, 0, 2, 'SPZ', 'PUL SPZ180/2', '2012', 3.7, 1),
    (1220, 190, 0, 2, 'SPZ', 'PUL SPZ190/2', '2517', 4.1, 1),
    (1221, 200, 0, 2, 'SPZ', 'PUL SPZ200/2', '2517', 4.5, 1),
    (1222, 212, 0, 2, 'SPZ', 'PUL SPZ212/2', '2517', 5.0, 1),
    (1223, 224, 0, 2, 'SPZ', 'PUL SPZ224/2', '2517', 5.6, 1),
    (1224, 236, 0, 2, 'SPZ', 'PUL SPZ236/2', '2517', 6.1, 1),
    (1225, 250, 0, 2, 'SPZ', 'PUL SPZ250/2', '2517', 6.9, 1),
    (1226, 265, 0, 2, 'SPZ', 'PUL SPZ265/2', '2517', 7.7, 1),
    (1227, 280, 0, 2, 'SPZ', 'PUL SPZ280/2', '2517', 8.5, 1),
    (1228, 300, 0, 2, 'SPZ', 'PUL SPZ300/2', '2517', 9.8, 1),
    (1229, 315, 0, 2, 'SPZ', 'PUL SPZ315/2', '2517', 10.7, 1),
    (1230, 335, 0, 2, 'SPZ', 'PUL SPZ335/2', '2517', 12.1, 1),
    (1231, 355, 0, 2, 'SPZ', 'PUL SPZ355/2', '2517', 13.5, 1),
    (1232, 375, 0, 2, 'SPZ', 'PUL SPZ375/2', '2517', 15.1, 1),
    (1233, 400, 0, 2, 'SPZ', 'PUL SPZ400/2', '2517', 17.1, 1),
    (1301, 63, 0, 3, 'SPZ', 'PUL SPZ63/3', '1108', 0.8, 1),
    (1302, 67, 0, 3, 'SPZ', 'PUL SPZ67/3', '1108', 0.9, 1),
    (1303, 71, 0, 3, 'SPZ', 'PUL SPZ71/3', '1108', 1.0, 1),
    (1304, 75, 0, 3, 'SPZ', 'PUL SPZ75/3', '1108', 1.1, 1),
    (1305, 80, 0, 3, 'SPZ', 'PUL SPZ80/3', '1108', 1.2, 1),
    (1306, 85, 0, 3, 'SPZ', 'PUL SPZ85/3', '1610', 1.3, 1),
    (1307, 90, 0, 3, 'SPZ', 'PUL SPZ90/3', '1610', 1.4, 1),
    (1308, 95, 0, 3, 'SPZ', 'PUL SPZ95/3', '1610', 1.5, 1),
    (1309, 100, 0, 3, 'SPZ', 'PUL SPZ100/3', '1610', 1.7, 1),
    (1310, 106, 0, 3, 'SPZ', 'PUL SPZ106/3', '1610', 1.8, 1),
    (1311, 112, 0, 3, 'SPZ', 'PUL SPZ112/3', '1610', 2.0, 1),
    (1312, 118, 0, 3, 'SPZ', 'PUL SPZ118/3', '2012', 2.2, 1),
    (1313, 125, 0, 3, 'SPZ', 'PUL SPZ125/3', '2012', 2.4, 1),
    (1314, 132, 0, 3, 'SPZ', 'PUL SPZ132/3', '2012', 2.7, 1),
    (1315, 140, 0, 3, 'SPZ', 'PUL SPZ140/3', '2012', 2.9, 1),
    (1316, 150, 0, 3, 'SPZ', 'PUL SPZ150/3', '2012', 3.3, 1),
    (1317, 160, 0, 3, 'SPZ', 'PUL SPZ160/3', '2012', 3.8, 1),
    (1318, 170, 0, 3, 'SPZ', 'PUL SPZ170/3', '2012', 4.2, 1),
    (1319, 180, 0, 3, 'SPZ', 'PUL SPZ180/3', '2012', 4.7, 1),
    (1320, 190, 0, 3, 'SPZ', 'PUL SPZ190/3', '2517', 5.2, 1),
    (1321, 200, 0, 3, 'SPZ', 'PUL SPZ200/3', '2517', 5.7, 1),
    (1322, 212, 0, 3, 'SPZ', 'PUL SPZ212/3', '2517', 6.4, 1),
    (1323, 224, 0, 3, 'SPZ', 'PUL SPZ224/3', '2517', 7.1, 1),
    (1324, 236, 0, 3, 'SPZ', 'PUL SPZ236/3', '2517', 7.8, 1),
    (1325, 250, 0, 3, 'SPZ', 'PUL SPZ250/3', '2517', 8.7, 1),
    (1326, 265, 0, 3, 'SPZ', 'PUL SPZ265/3', '2517', 9.8, 1),
    (1327, 280, 0, 3, 'SPZ', 'PUL SPZ280/3', '2517', 10.9, 1),
    (1328, 300, 0, 3, 'SPZ', 'PUL SPZ300/3', '2517', 12.5, 1),
    (1329, 315, 0, 3, 'SPZ', 'PUL SPZ315/3', '2517', 13.7, 1),
    (1330, 335, 0, 3, 'SPZ', 'PUL SPZ335/3', '2517', 15.5, 1),
    (1331, 355, 0, 3, 'SPZ', 'PUL SPZ355/3', '2517', 17.3, 1),
    (1332, 375, 0, 3, 'SPZ', 'PUL SPZ375/3', '2517', 19.3, 1),
    (1333, 400, 0, 3, 'SPZ', 'PUL SPZ400/3', '2517', 21.9, 1),
    (2101, 90, 0, 1, 'SPA', 'PUL SPA90/1', '1610', 1.1, 1),
    (2102, 95, 0, 1, 'SPA', 'PUL SPA95/1', '1610', 1.2, 1),
    (2103, 100, 0, 1, 'SPA', 'PUL SPA100/1', '1610', 1.3, 1),
    (2104, 106, 0, 1, 'SPA', 'PUL SPA106/1', '2012', 1.4, 1),
    (2105, 112, 0, 1, 'SPA', 'PUL SPA112/1', '2012', 1.6, 1),
    (2106, 118, 0, 1, 'SPA', 'PUL SPA118/1', '2012', 1.7, 1),
    (2107, 125, 0, 1, 'SPA', 'PUL SPA125/1', '2012', 1.9, 1),
    (2108, 132, 0, 1, 'SPA', 'PUL SPA132/1', '2012', 2.0, 1),
    (2109, 140, 0, 1, 'SPA', 'PUL SPA140/1', '2012', 2.3, 1),
    (2110, 150, 0, 1, 'SPA', 'PUL SPA150/1', '2517', 2.5, 1),
    (2111, 160, 0, 1, 'SPA', 'PUL SPA160/1', '2517', 2.9, 1),
    (2112, 170, 0, 1, 'SPA', 'PUL SPA170/1', '2517', 3.2, 1),
    (2113, 180, 0, 1, 'SPA', 'PUL SPA180/1', '2517', 3.5, 1),
    (2114, 190, 0, 1, 'SPA', 'PUL SPA190/1', '2517', 3.9, 1),
    (2115, 200, 0, 1, 'SPA', 'PUL SPA200/1', '2517', 4.3, 1),
    (2116, 212, 0, 1, 'SPA', 'PUL SPA212/1', '2517', 4.8, 1),
    (2117, 224, 0, 1, 'SPA', 'PUL SPA224/1', '2517', 5.3, 1),
    (2118, 236, 0, 1, 'SPA', 'PUL SPA236/1', '2517', 5.9, 1),
    (2119, 250, 0, 1, 'SPA', 'PUL SPA250/1', '2517', 6.5, 1),
    (2120, 265, 0, 1, 'SPA', 'PUL SPA265/1', '3020', 7.3, 1),
    (2121, 280, 0, 1, 'SPA', 'PUL SPA280/1', '3020', 8.1, 1),
    (2122, 300, 0, 1, 'SPA', 'PUL SPA300/1', '3020', 9.3, 1),
    (2123, 315, 0, 1, 'SPA', 'PUL SPA315/1', '3020', 10.2, 1),
    (2124, 335, 0, 1, 'SPA', 'PUL SPA335/1', '3020', 11.5, 1),
    (2125, 355, 0, 1, 'SPA', 'PUL SPA355/1', '3020', 12.9, 1),
    (2126, 375, 0, 1, 'SPA', 'PUL SPA375/1', '3020', 14.4, 1),
    (2127, 400, 0, 1, 'SPA', 'PUL SPA400/1', '3020', 16.3, 1),
    (2128, 425, 0, 1, 'SPA', 'PUL SPA425/1', '3020', 18.4, 1),
    (2129, 450, 0, 1, 'SPA', 'PUL SPA450/1', '3020', 20.6, 1),
    (2130, 500, 0, 1, 'SPA', 'PUL SPA500/1', '3020', 25.3, 1),
    (2201, 90, 0, 2, 'SPA', 'PUL SPA90/2', '1610', 1.4, 1),
    (2202, 95, 0, 2, 'SPA', 'PUL SPA95/2', '1610', 1.6, 1),
    (2203, 100, 0, 2, 'SPA', 'PUL SPA100/2', '1610', 1.7, 1),
    (2204, 106, 0, 2, 'SPA', 'PUL SPA106/2', '2012', 1.9, 1),
    (2205, 112, 0, 2, 'SPA', 'PUL SPA112/2', '2012', 2.1, 1),
    (2206, 118, 0, 2, 'SPA', 'PUL SPA118/2', '2012', 2.2, 1),
    (2207, 125, 0, 2, 'SPA', 'PUL SPA125/2', '2012', 2.5, 1),
    (2208, 132, 0, 2, 'SPA', 'PUL SPA132/2', '2012', 2.7, 1),
    (2209, 140, 0, 2, 'SPA', 'PUL SPA140/2', '2012', 3.0, 1),
    (2210, 150, 0, 2, 'SPA', 'PUL SPA150/2', '2517', 3.4, 1),
    (2211, 160, 0, 2, 'SPA', 'PUL SPA160/2', '2517', 3.9, 1),
    (2212, 170, 0, 2, 'SPA', 'PUL SPA170/2', '2517', 4.3, 1),
    (2213, 180, 0, 2, 'SPA', 'PUL SPA180/2', '2517', 4.8, 1),
    (2214, 190, 0, 2, 'SPA', 'PUL SPA190/2', '2517', 5.4, 1),
    (2215, 200, 0, 2, 'SPA', 'PUL SPA200/2', '2517', 5.9, 1),
    (2216, 212, 0, 2, 'SPA', 'PUL SPA212/2', '2517', 6.6, 1),
    (2217, 224, 0, 2, 'SPA', 'PUL SPA224/2', '2517', 7.3, 1),
    (2218, 236, 0, 2, 'SPA', 'PUL SPA236/2', '2517', 8.1, 1),
    (2219, 250, 0, 2, 'SPA', 'PUL SPA250/2', '2517', 9.1, 1),
    (2220, 265, 0, 2, 'SPA', 'PUL SPA265/2', '3020', 10.1, 1),
    (2221, 280, 0, 2, 'SPA', 'PUL SPA280/2', '3020', 11.3, 1),
    (2222, 300, 0, 2, 'SPA', 'PUL SPA300/2', '3020', 12.9, 1),
    (2223, 315, 0, 2, 'SPA', 'PUL SPA315/2', '3020', 14.2, 1),
    (2224, 335, 0, 2, 'SPA', 'PUL SPA335/2', '3020', 16.0, 1),
    (2225, 355, 0, 2, 'SPA', 'PUL SPA355/2', '3020', 17.9, 1),
    (2226, 375, 0, 2, 'SPA', 'PUL SPA375/2', '3020', 20.0, 1),
    (2227, 400, 0, 2, 'SPA', 'PUL SPA400/2', '3020', 22.7, 1),
    (2228, 425, 0, 2, 'SPA', 'PUL SPA425/2', '3020', 25.6, 1),
    (2229, 450, 0, 2, 'SPA', 'PUL SPA450/2', '3020', 28.6, 1),
    (2230, 500, 0, 2, 'SPA', 'PUL SPA500/2', '3020', 35.3, 1),
    (2301, 90, 0, 3, 'SPA', 'PUL SPA90/3', '1610', 1.8, 1),
    (2302, 95, 0, 3, 'SPA', 'PUL SPA95/3', '1610', 1.9, 1),
    (2303, 100, 0, 3, 'SPA', 'PUL SPA100/3', '1610', 2.1, 1),
    (2304, 106, 0, 3, 'SPA', 'PUL SPA106/3', '2012', 2.3, 1),
    (2305, 112, 0, 3, 'SPA', 'PUL SPA112/3', '2012', 2.6, 1),
    (2306, 118, 0, 3, 'SPA', 'PUL SPA118/3', '2012', 2.8, 1),
    (2307, 125, 0, 3, 'SPA', 'PUL SPA125/3', '2012', 3.1, 1),
    (2308, 132, 0, 3, 'SPA', 'PUL SPA132/3', '2012', 3.4, 1),
    (2309, 140, 0, 3, 'SPA', 'PUL SPA140/3', '2012', 3.8, 1),
    (2310, 150, 0, 3, 'SPA', 'PUL SPA150/3', '2517', 4.4, 1),
    (2311, 160, 0, 3, 'SPA', 'PUL SPA160/3', '2517', 4.9, 1),
    (2312, 170, 0, 3, 'SPA', 'PUL SPA170/3', '2517', 5.5, 1),
    (2313, 180, 0, 3, 'SPA', 'PUL SPA180/3', '2517', 6.1, 1),
    (2314, 190, 0, 3, 'SPA', 'PUL SPA190/3', '2517', 6.8, 1),
    (2315, 200, 0, 3, 'SPA', 'PUL SPA200/3', '2517', 7.5, 1),
    (2316, 212, 0, 3, 'SPA', 'PUL SPA212/3', '2517', 8.4, 1),
    (2317, 224, 0, 3, 'SPA', 'PUL SPA224/3', '2517', 9.3, 1),
    (2318, 236, 0, 3, 'SPA', 'PUL SPA236/3', '2517', 10.3, 1),
    (2319, 250, 0, 3, 'SPA', 'PUL SPA250/3', '2517', 11.6, 1),
    (2320, 265, 0, 3, 'SPA', 'PUL SPA265/3', '3020', 12.9, 1),
    (2321, 280, 0, 3, 'SPA', 'PUL SPA280/3', '3020', 14.4, 1),
    (2322, 300, 0, 3, 'SPA', 'PUL SPA300/3', '3020', 16.5, 1),
    (2323, 315, 0, 3, 'SPA', 'PUL SPA315/3', '3020', 18.2, 1),
    (2324, 335, 0, 3, 'SPA', 'PUL SPA335/3', '3020', 20.5, 1),
    (2325, 355, 0, 3, 'SPA', 'PUL SPA355/3', '3020', 23.0, 1),
    (2326, 375, 0, 3, 'SPA', 'PUL SPA375/3', '3020', 25.6, 1),
    (2327, 400, 0, 3, 'SPA', 'PUL SPA400/3', '3020', 29.1, 1),
    (2328, 425, 0, 3, 'SPA', 'PUL SPA425/3', '3020', 32.8, 1),
    (2329, 450, 0, 3, 'SPA', 'PUL SPA450/3', '3020', 36.8, 1),
    (2330, 500, 0, 3, 'SPA', 'PUL SPA500/3', '3020', 45.3, 1),
    (2401, 90, 0, 4, 'SPA', 'PUL SPA90/4', '1610', 2.1, 1),
    (2402, 95, 0, 4, 'SPA', 'PUL SPA95/4', '1610', 2.3, 1),
    (2403, 100, 0, 4, 'SPA', 'PUL SPA100/4', '1610', 2.5, 1),
    (2404, 106, 0, 4, 'SPA', 'PUL SPA106/4', '2012', 2.8, 1),
    (2405, 112, 0, 4, 'SPA', 'PUL SPA112/4', '2012', 3.1, 1),
    (2406, 118, 0, 4, 'SPA', 'PUL SPA118/4', '2012', 3.4, 1),
    (2407, 125, 0, 4, 'SPA', 'PUL SPA125/4', '2012', 3.7, 1),
    (2408, 132, 0, 4, 'SPA', 'PUL SPA132/4', '2012', 4.1, 1),
    (2409, 140, 0, 4, 'SPA', 'PUL SPA140/4', '2012', 4.6, 1),
    (2410, 150, 0, 4, 'SPA', 'PUL SPA150/4', '2517', 5.2, 1),
    (2411, 160, 0, 4, 'SPA', 'PUL SPA160/4', '2517', 5.9, 1),
    (2412, 170, 0, 4, 'SPA', 'PUL SPA170/4', '2517', 6.7, 1),
    (2413, 180, 0, 4, 'SPA', 'PUL SPA180/4', '2517', 7.4, 1),
    (2414, 190, 0, 4, 'SPA', 'PUL SPA190/4', '2517', 8.2, 1),
    (2415, 200, 0, 4, 'SPA', 'PUL SPA200/4', '2517', 9.1, 1),
    (2416, 212, 0, 4, 'SPA', 'PUL SPA212/4', '2517', 10.2, 1),
    (2417, 224, 0, 4, 'SPA', 'PUL SPA224/4', '2517', 11.3, 1),
    (2418, 236, 0, 4, 'SPA', 'PUL SPA236/4', '2517', 12.6, 1),
    (2419, 250, 0, 4, 'SPA', 'PUL SPA250/4', '2517', 14.1, 1),
    (2420, 265, 0, 4, 'SPA', 'PUL SPA265/4', '3020', 15.7, 1),
    (2421, 280, 0, 4, 'SPA', 'PUL SPA280/4', '3020', 17.5, 1),
    (2422, 300, 0, 4, 'SPA', 'PUL SPA300/4', '3020', 20.1, 1),
    (2423, 315, 0, 4, 'SPA', 'PUL SPA315/4', '3020', 22.1, 1),
    (2424, 335, 0, 4, 'SPA', 'PUL SPA335/4', '3020', 25.0, 1),
    (2425, 355, 0, 4, 'SPA', 'PUL SPA355/4', '3020', 28.0, 1),
    (2426, 375, 0, 4, 'SPA', 'PUL SPA375/4', '3020', 31.2, 1),
    (2427, 400, 0, 4, 'SPA', 'PUL SPA400/4', '3020', 35.5, 1),
    (2428, 425, 0, 4, 'SPA', 'PUL SPA425/4', '3020', 40.0, 1),
    (2429, 450, 0, 4, 'SPA', 'PUL SPA450/4', '3020', 44.9, 1),
    (2430, 500, 0, 4, 'SPA', 'PUL SPA500/4', '3020', 55.3, 1),
    (3201, 140, 0, 2, 'SPB', 'PUL SPB140/2', '2012', 4.3, 1),
    (3202, 150, 0, 2, 'SPB', 'PUL SPB150/2', '2012', 4.9, 1),
    (3203, 160, 0, 2, 'SPB', 'PUL SPB160/2', '2012', 5.5, 1),
    (3204, 170, 0, 2, 'SPB', 'PUL SPB170/2', '2517', 6.2, 1),
    (3205, 180, 0, 2, 'SPB', 'PUL SPB180/2', '2517', 6.9, 1),
    (3206, 190, 0, 2, 'SPB', 'PUL SPB190/2', '2517', 7.6, 1),
    (3207, 200, 0, 2, 'SPB', 'PUL SPB200/2', '2517', 8.4, 1),
    (3208, 212, 0, 2, 'SPB', 'PUL SPB212/2', '2517', 9.4, 1),
    (3209, 224, 0, 2, 'SPB', 'PUL SPB224/2', '2517', 10.5, 1),
    (3210, 236, 0, 2, 'SPB', 'PUL SPB236/2', '2517', 11.6, 1),
    (3211, 250, 0, 2, 'SPB', 'PUL SPB250/2', '2517', 13.0, 1),
    (3212, 265, 0, 2, 'SPB', 'PUL SPB265/2', '3020', 14.6, 1),
    (3213, 280, 0, 2, 'SPB', 'PUL SPB280/2', '3020', 16.2, 1),
    (3214, 300, 0, 2, 'SPB', 'PUL SPB300/2', '3020', 18.6, 1),
    (3215, 315, 0, 2, 'SPB', 'PUL SPB315/2', '3020', 20.4, 1),
    (3216, 335, 0, 2, 'SPB', 'PUL SPB335/2', '3020', 23.1, 1),
    (3217, 355, 0, 2, 'SPB', 'PUL SPB355/2', '3020', 25.9, 1),
    (3218, 375, 0, 2, 'SPB', 'PUL SPB375/2', '3020', 28.8, 1),
    (3219, 400, 0, 2, 'SPB', 'PUL SPB400/2', '3020', 32.8, 1),
    (3220, 425, 0, 2, 'SPB', 'PUL SPB425/2', '3535', 37.0, 1),
    (3221, 450, 0, 2, 'SPB', 'PUL SPB450/2', '3535', 41.4, 1),
    (3222, 475, 0, 2, 'SPB', 'PUL SPB475/2', '3535', 46.1, 1),
    (3223, 500, 0, 2, 'SPB', 'PUL SPB500/2', '3535', 51.0, 1),
    (3224, 530, 0, 2, 'SPB', 'PUL SPB530/2', '3535', 57.3, 1),
    (3225, 560, 0, 2, 'SPB', 'PUL SPB560/2', '3535', 64.0, 1),
    (3226, 600, 0, 2, 'SPB', 'PUL SPB600/2', '3535', 73.4, 1),
    (3227, 630, 0, 2, 'SPB', 'PUL SPB630/2', '3535', 80.9, 1),
    (3301, 140, 0, 3, 'SPB', 'PUL SPB140/3', '2012', 5.4, 1),
    (3302, 150, 0, 3, 'SPB', 'PUL SPB150/3', '2012', 6.2, 1),
    (3303, 160, 0, 3, 'SPB', 'PUL SPB160/3', '2012', 7.0, 1),
    (3304, 170, 0, 3, 'SPB', 'PUL SPB170/3', '2517', 7.8, 1),
    (3305, 180, 0, 3, 'SPB', 'PUL SPB180/3', '2517', 8.8, 1),
    (3306, 190, 0, 3, 'SPB', 'PUL SPB190/3', '2517', 9.7, 1),
    (3307, 200, 0, 3, 'SPB', 'PUL SPB200/3', '2517', 10.7, 1),
    (3308, 212, 0, 3, 'SPB', 'PUL SPB212/3', '2517', 12.0, 1),
    (3309, 224, 0, 3, 'SPB', 'PUL SPB224/3', '2517', 13.4, 1),
    (3310, 236, 0, 3, 'SPB', 'PUL SPB236/3', '2517', 14.8, 1),
    (3311, 250, 0, 3, 'SPB', 'PUL SPB250/3', '2517', 16.6, 1),
    (3312, 265, 0, 3, 'SPB', 'PUL SPB265/3', '3020', 18.6, 1),
    (3313, 280, 0, 3, 'SPB', 'PUL SPB280/3', '3020', 20.8, 1),
    (3314, 300, 0, 3, 'SPB', 'PUL SPB300/3', '3020', 23.8, 1),
    (3315, 315, 0, 3, 'SPB', 'PUL SPB315/3', '3020', 26.2, 1),
    (3316, 335, 0, 3, 'SPB', 'PUL SPB335/3', '3020', 29.6, 1),
    (3317, 355, 0, 3, 'SPB', 'PUL SPB355/3', '3020', 33.2, 1),
    (3318, 375, 0, 3, 'SPB', 'PUL SPB375/3', '3020', 37.0, 1),
    (3319, 400, 0, 3, 'SPB', 'PUL SPB400/3', '3020', 42.1, 1),
    (3320, 425, 0, 3, 'SPB', 'PUL SPB425/3', '3535', 47.4, 1),
    (3321, 450, 0, 3, 'SPB', 'PUL SPB450/3', '3535', 53.2, 1),
    (3322, 475, 0, 3, 'SPB', 'PUL SPB475/3', '3535', 59.2, 1),
    (3323, 500, 0, 3, 'SPB', 'PUL SPB500/3', '3535', 65.6, 1),
    (3324, 530, 0, 3, 'SPB', 'PUL SPB530/3', '3535', 73.6, 1),
    (3325, 560, 0, 3, 'SPB', 'PUL SPB560/3', '3535', 82.1, 1),
    (3326, 600, 0, 3, 'SPB', 'PUL SPB600/3', '3535', 94.3, 1),
    (3327, 630, 0, 3, 'SPB', 'PUL SPB630/3', '3535', 103.9, 1),
    (3401, 140, 0, 4, 'SPB', 'PUL SPB140/4', '2012', 6.6, 1),
    (3402, 150, 0, 4, 'SPB', 'PUL SPB150/4', '2012', 7.5, 1),
    (3403, 160, 0, 4, 'SPB', 'PUL SPB160/4', '2012', 8.5, 1),
    (3404, 170, 0, 4, 'SPB', 'PUL SPB170/4', '2517', 9.5, 1),
    (3405, 180, 0, 4, 'SPB', 'PUL SPB180/4', '2517', 10.6, 1),
    (3406, 190, 0, 4, 'SPB', 'PUL SPB190/4', '2517', 11.8, 1),
    (3407, 200, 0, 4, 'SPB', 'PUL SPB200/4', '2517', 13.1, 1),
    (3408, 212, 0, 4, 'SPB', 'PUL SPB212/4', '2517', 14.6, 1),
    (3409, 224, 0, 4, 'SPB', 'PUL SPB224/4', '2517', 16.3, 1),
    (3410, 236, 0, 4, 'SPB', 'PUL SPB236/4', '2517', 18.1, 1),
    (3411, 250, 0, 4, 'SPB', 'PUL SPB250/4', '2517', 20.2, 1),
    (3412, 265, 0, 4, 'SPB', 'PUL SPB265/4', '3020', 22.7, 1),
    (3413, 280, 0, 4, 'SPB', 'PUL SPB280/4', '3020', 25.3, 1),
    (3414, 300, 0, 4, 'SPB', 'PUL SPB300/4', '3020', 29.0, 1),
    (3415, 315, 0, 4, 'SPB', 'PUL SPB315/4', '3020', 32.0, 1),
    (3416, 335, 0, 4, 'SPB', 'PUL SPB335/4', '3020', 36.1, 1),
    (3417, 355, 0, 4, 'SPB', 'PUL SPB355/4', '3020', 40.5, 1),
    (3418, 375, 0, 4, 'SPB', 'PUL SPB375/4', '3020', 45.2, 1),
    (3419, 400, 0, 4, 'SPB', 'PUL SPB400/4', '3020', 51.3, 1),
    (3420, 425, 0, 4, 'SPB', 'PUL SPB425/4', '3535', 57.9, 1),
    (3421, 450, 0, 4, 'SPB', 'PUL SPB450/4', '3535', 64.9, 1),
    (3422, 475, 0, 4, 'SPB', 'PUL SPB475/4', '3535', 72.3, 1),
    (3423, 500, 0, 4, 'SPB', 'PUL SPB500/4', '3535', 80.0, 1),
    (3424, 530, 0, 4, 'SPB', 'PUL SPB530/4', '3535', 89.9, 1),
    (3425, 560, 0, 4, 'SPB', 'PUL SPB560/4', '3535', 100.3, 1),
    (3426, 600, 0, 4, 'SPB', 'PUL SPB600/4', '3535', 115.1, 1),
    (3427, 630, 0, 4, 'SPB', 'PUL SPB630/4', '3535', 126.9, 1),
    (3501, 140, 0, 5, 'SPB', 'PUL SPB140/5', '2012', 7.7, 1),
    (3502, 150, 0, 5, 'SPB', 'PUL SPB150/5', '2012', 8.8, 1),
    (3503, 160, 0, 5, 'SPB', 'PUL SPB160/5', '2012', 10.0, 1),
    (3504, 170, 0, 5, 'SPB', 'PUL SPB170/5', '2517', 11.2, 1),
    (3505, 180, 0, 5, 'SPB', 'PUL SPB180/5', '2517', 12.5, 1),
    (3506, 190, 0, 5, 'SPB', 'PUL SPB190/5', '2517', 13.9, 1),
    (3507, 200, 0, 5, 'SPB', 'PUL SPB200/5', '2517', 15.4, 1),
    (3508, 212, 0, 5, 'SPB', 'PUL SPB212/5', '2517', 17.2, 1),
    (3509, 224, 0, 5, 'SPB', 'PUL SPB224/5', '2517', 19.2, 1),
    (3510, 236, 0, 5, 'SPB', 'PUL SPB236/5', '2517', 21.3, 1),
    (3511, 250, 0, 5, 'SPB', 'PUL SPB250/5', '2517', 23.9, 1),
    (3512, 265, 0, 5, 'SPB', 'PUL SPB265/5', '3020', 26.8, 1),
    (3513, 280, 0, 5, 'SPB', 'PUL SPB280/5', '3020', 29.9, 1),
    (3514, 300, 0, 5, 'SPB', 'PUL SPB300/5', '3020', 34.2, 1),
    (3515, 315, 0, 5, 'SPB', 'PUL SPB315/5', '3020', 37.7, 1),
    (3516, 335, 0, 5, 'SPB', 'PUL SPB335/5', '3020', 42.6, 1),
    (3517, 355, 0, 5, 'SPB', 'PUL SPB355/5', '3020', 47.8, 1),
    (3518, 375, 0, 5, 'SPB', 'PUL SPB375/5', '3020', 53.3, 1),
    (3519, 400, 0, 5, 'SPB', 'PUL SPB400/5', '3020', 60.6, 1),
    (3520, 425, 0, 5, 'SPB', 'PUL SPB425/5', '3535', 68.4, 1),
    (3521, 450, 0, 5, 'SPB', 'PUL SPB450/5', '3535', 76.6, 1),
    (3522, 475, 0, 5, 'SPB', 'PUL SPB475/5', '3535', 85.4, 1),
    (3523, 500, 0, 5, 'SPB', 'PUL SPB500/5', '3535', 94.5, 1),
    (3524, 530, 0, 5, 'SPB', 'PUL SPB530/5', '3535', 106.2, 1),
    (3525, 560, 0, 5, 'SPB', 'PUL SPB560/5', '3535', 118.5, 1),
    (3526, 600, 0, 5, 'SPB', 'PUL SPB600/5', '3535', 136.0, 1),
    (3527, 630, 0, 5, 'SPB', 'PUL SPB630/5', '3535', 149.9, 1),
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
    (0.75, 1103, 1105, 1107, 1105, 1105, 5111, 5111, 5111, 5111, 5111, 1103, 5111),
    (1.5, 1105, 1107, 1109, 1107, 1107, 5111, 5111, 5111, 5111, 5111, 1105, 5111),
    (2.2, 1205, 1207, 1209, 1207, 1207, 5122, 5122, 5122, 5122, 5122, 1205, 5122),
    (3, 1207, 1209, 1211, 1209, 1209, 5122, 5122, 5122, 5122, 5122, 1207, 5122),
    (4, 2201, 2203, 2205, 2203, 2203, 5221, 5221, 5221, 5221, 5221, 2201, 5221),
    (5.5, 2203, 2205, 2207, 2205, 2205, 5222, 5222, 5222, 5222, 5222, 2203, 5222),
    (7.5, 2303, 2305, 2307, 2305, 2305, 5232, 5232, 5232, 5232, 5232, 2303, 5232),
    (11, 2305, 2307, 2309, 2307, 2307, 5233, 5233, 5233, 5233, 5233, 2305, 5233),
    (15, 3301, 3303, 3305, 3303, 3303, 5331, 5331, 5331, 5331, 5331, 3301, 5331),
    (18.5, 3301, 3303, 3305, 3303, 3303, 5332, 5332, 5332, 5332, 5332, 3301, 5332),
    (22, 3403, 3405, 3407, 3405, 3405, 5342, 5342, 5342, 5342, 5342, 3403, 5342),
    (30, 3405, 3407, 3409, 3407, 3407, 5343, 5343, 5343, 5343, 5343, 3405, 5343),
    (45, 3507, 3509, 3511, 3509, 3509, 5343, 5343, 5343, 5343, 5343, 3507, 5343);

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
-- The ready drives of the demo units' belt-driven fans, one for each
-- machine's housed fan at its motor power: the pulleys the drive design of
-- line 1 gives the same fan (the larger on the motor where the fan runs
-- faster), each bush bored for its shaft (motor shafts of IEC frames 90 to
-- 132, fan shafts by impeller diameter), the highest fan speed a little
-- above the working speed; under a vertical outlet the motor sits lower
-- and takes the next belt length.
INSERT INTO "TRASMISSIONI" ("IDTRASMISSIONE", "GRANDEZZA", "DIAMETRO", "POTMOTORE", "POLIMOTORE", "GIRIMAX", "VERTICALE", "DESCRIZIONE",
                            "PULEGGIA1", "BUSSOLA1", "PULEGGIA2", "BUSSOLA2", "CINGHIA") VALUES
    (1, 5, 250, 1.1, 4, 2500, 0, 'SPZ 150/90 1 cinghia', 1116, 'BUS_2012-24', 1107, 'BUS_1610-20', 'SPZ1400'),
    (2, 5, 250, 1.1, 4, 2500, 1, 'SPZ 150/90 1 cinghia', 1116, 'BUS_2012-24', 1107, 'BUS_1610-20', 'SPZ1600'),
    (3, 9, 355, 2.2, 4, 1800, 0, 'SPZ 106/90 2 cinghie', 1210, 'BUS_1610-28', 1207, 'BUS_1610-25', 'SPZ1600'),
    (4, 9, 355, 2.2, 4, 1800, 1, 'SPZ 106/90 2 cinghie', 1210, 'BUS_1610-28', 1207, 'BUS_1610-25', 'SPZ1800'),
    (5, 13, 500, 4, 4, 1300, 0, 'SPA 100/118 2 cinghie', 2203, 'BUS_1610-28', 2206, 'BUS_2012-30', 'SPA2240'),
    (6, 13, 500, 4, 4, 1300, 1, 'SPA 100/118 2 cinghie', 2203, 'BUS_1610-28', 2206, 'BUS_2012-30', 'SPA2500'),
    (7, 17, 630, 7.5, 4, 1000, 0, 'SPA 112/170 3 cinghie', 2305, 'BUS_2012-38', 2312, 'BUS_2517-35', 'SPA2800'),
    (8, 17, 630, 7.5, 4, 1000, 1, 'SPA 112/170 3 cinghie', 2305, 'BUS_2012-38', 2312, 'BUS_2517-35', 'SPA3150'),
-- The standard TPF fans: the TPF 280 of machine 5 (2175 rpm, 150 on the
-- motor to 100 on the fan), the TPF 400 of machine 9 and, as the twin of
-- machine 13, the same fan there (1520 rpm, 100 to 95, two belts for
-- 2.2 kW); the larger fan's shafts sit farther apart and take the next
-- belt. The TPF 630 of machine 17 runs the THLZ 630's drive (same
-- diameter, speed and motor).
    (9, 5, 280, 1.1, 4, 2300, 0, 'SPZ 150/100 1 cinghia', 1116, 'BUS_2012-24', 1109, 'BUS_1610-20', 'SPZ1400'),
    (10, 5, 280, 1.1, 4, 2300, 1, 'SPZ 150/100 1 cinghia', 1116, 'BUS_2012-24', 1109, 'BUS_1610-20', 'SPZ1600'),
    (11, 9, 400, 2.2, 4, 1600, 0, 'SPZ 100/95 2 cinghie', 1209, 'BUS_1610-28', 1208, 'BUS_1610-25', 'SPZ1800'),
    (12, 9, 400, 2.2, 4, 1600, 1, 'SPZ 100/95 2 cinghie', 1209, 'BUS_1610-28', 1208, 'BUS_1610-25', 'SPZ2000'),
    (13, 13, 400, 2.2, 4, 1600, 0, 'SPZ 100/95 2 cinghie', 1209, 'BUS_1610-28', 1208, 'BUS_1610-25', 'SPZ1800'),
    (14, 13, 400, 2.2, 4, 1600, 1, 'SPZ 100/95 2 cinghie', 1209, 'BUS_1610-28', 1208, 'BUS_1610-25', 'SPZ2000');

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
-- and 582 two fans side by side) isolator switch (211: 600 none) and finish (58: 162 plain, 223 painted). Rows
-- another seed already gave are kept.
INSERT OR IGNORE INTO "ACCESSORI_PER_SEZIONE" ("IDSezione", "IDAccessorio", "ORDER", "PrintAlways", "tipo", "select", "visibile") VALUES
    (21, 52, 5, 0, 0, 0, 1), (21, 124, 6, 0, 0, 0, 1), (21, 204, 7, 0, 0, 0, 1), (21, 208, 8, 0, 0, 0, 1),
    (21, 209, 9, 0, 0, 0, 1), (21, 211, 10, 0, 0, 0, 1), (21, 58, 11, 0, 0, 0, 1);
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
    (58, 162, 1, 162, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (58, 223, 0, 223, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (211, 600, 1, 600, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (211, 601, 0, 601, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0);
-- The values the selection view's option rules set: the fan's own EC motor
-- (54: 154), no flexible connection (56: 158), an aluminium outlet damper
-- (57: 447) and the jet breaker (178: 482 none, 483 a perforated plate,
-- priced per m2: the plate's length HROMPIGETTO across the net width).
INSERT OR IGNORE INTO "ACCESSORI_PER_SEZIONE" ("IDSezione", "IDAccessorio", "ORDER", "PrintAlways", "tipo", "select", "visibile") VALUES
    (21, 178, 12, 0, 0, 0, 1);
INSERT OR IGNORE INTO "ACCESSORI" ("IDAccessorio", "IDValAccessorio", "Default", "IDDescr", "CHECK", "Orderacc", "ABILITA", "DISABILITA",
                         "CODPREZZO", "TEMPO", "IDDESCRDB", "VAL1", "VAL2", "VAL3", "VISIBILE", "AI", "AO", "DI", "DO", "BUS") VALUES
    (54, 154, 0, 154, 1, 4, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (56, 158, 0, 158, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (57, 447, 0, 447, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (178, 482, 1, 482, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (178, 483, 0, 483, 1, 2, NULL, NULL, '=PRTABLE(PREZZI;CODINTERNO=''ROMPIGETTO'';4;2)*@HROMPIGETTO@*@BASE1@/1000000', 0, 161032, 0, 0, 0, 1, 0, 0, 0, 0, 0);
-- The fan's option count follows its option rows.
UPDATE "SEZIONI" SET "NUMACC" = (SELECT COUNT(*) FROM "ACCESSORI_PER_SEZIONE" WHERE "IDSezione" = 21)
    WHERE "IDSEZIONE" = 21;
