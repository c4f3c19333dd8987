-- The second fan maker's catalogue and its product selection strings.
--
-- [VENTILATORI ZIEHL]: one row per plug fan of the maker, read by position
-- (the program opens it as "SELECT * ... WHERE ATTIVO <> 0" and binds the
-- columns in this order); CodInterno is the fan's model designation, the key
-- of every look-up. When a fan is taken: the outlet side (column 9) is the
-- outlet's width and height, the axis height above the mounts (7) and the
-- outlet axis height (3) place it, the length is the larger of the
-- installation length (5) and the length with the motor (1), height (4) and
-- width (6) its outer sizes. DISTANZA (13) is the gap between the fans of a
-- fan wall. Sizes in mm, weight in kg. The installation sizes follow the
-- maker's library stand-in: width = height = 1.55 D + 120, length 0.85 D +
-- 300.
DROP TABLE IF EXISTS "VENTILATORI ZIEHL";
CREATE TABLE "VENTILATORI ZIEHL" (
    "LUNGHEZZAMOTORE" INTEGER, -- 1 length with the motor
    "CodInterno"      TEXT,    -- 2 model designation
    "QUOTAASSEBOCCA"  REAL,    -- 3 outlet axis height
    "ALTEZZA"         INTEGER, -- 4
    "LUNGHEZZA"       INTEGER, -- 5
    "LARGHEZZA"       INTEGER, -- 6
    "QUOTAASSE"       INTEGER, -- 7 axis height above the mounts
    "DIAMETRO"        INTEGER, -- 8 impeller
    "BOCCA"           INTEGER, -- 9 outlet side
    "SERIE"           INTEGER, -- 10 1 AC, 2 EC
    "POLI"            INTEGER, -- 11
    "INVERTER"        INTEGER, -- 12 1 runs on an inverter
    "DISTANZA"        INTEGER, -- 13 gap between the fans of a fan wall
    "CODICE"          TEXT,    -- 14 the maker's type name
    "PESO"            REAL,    -- 15
    "ATTIVO"          INTEGER NOT NULL DEFAULT 1, -- 16
    "IDVENTZIEHL"     INTEGER PRIMARY KEY -- 17
);
INSERT INTO "VENTILATORI ZIEHL" ("LUNGHEZZAMOTORE", "CodInterno", "QUOTAASSEBOCCA", "ALTEZZA", "LUNGHEZZA",
    "LARGHEZZA", "QUOTAASSE", "DIAMETRO", "BOCCA", "SERIE", "POLI", "INVERTER", "DISTANZA", "CODICE", "PESO",
    "ATTIVO", "IDVENTZIEHL") VALUES
(520, 'ZP31-4D-AC', 308, 608, 568, 608, 304, 315, 350, 1, 4, 1, 40, 'ZP 315', 38, 1, 1),
(690, 'ZP45-4D-AC', 409, 818, 683, 818, 409, 450, 500, 1, 4, 1, 40, 'ZP 450', 62, 1, 2),
(800, 'ZP56-4D-AC', 494, 988, 776, 988, 494, 560, 620, 1, 4, 1, 50, 'ZP 560', 95, 1, 3),
(930, 'ZP71-4D-AC', 610, 1220, 904, 1220, 610, 710, 780, 1, 4, 1, 50, 'ZP 710', 148, 1, 4),
(520, 'ZP35-3E-EC', 335, 670, 602, 670, 335, 355, 390, 2, 0, 0, 40, 'ZP 355.E', 34, 1, 5),
(640, 'ZP45-3E-EC', 409, 818, 683, 818, 409, 450, 500, 2, 0, 0, 40, 'ZP 450.E', 55, 1, 6),
(750, 'ZP56-3E-EC', 494, 988, 776, 988, 494, 560, 620, 2, 0, 0, 50, 'ZP 560.E', 84, 1, 7),
-- Withdrawn: never offered (ATTIVO 0).
(690, 'ZP40-4D-AC', 370, 740, 640, 740, 370, 400, 440, 1, 4, 1, 40, 'ZP 400', 50, 0, 8);

-- [VENTILATORI_ZIEHL_SELECTION]: the article selection of a search by
-- selection id (1 EC series with PMBlue, 2 EC series, 3 AC series with an
-- ATEX motor, 4 AC series); STR1 to STR6 trimmed and joined make the
-- selection string, which names the series of the maker's library (ZAAC,
-- ZAEC).
INSERT INTO "VENTILATORI_ZIEHL_SELECTION" ("IDSELZIEHL", "NUMSEL", "STR1", "STR2", "STR3", "STR4", "STR5", "STR6",
    "DESCR_SEL") VALUES
(1, 1, 'ZAEC', ' -PMB ', NULL, '', NULL, NULL, 'EC plug fans, PMBlue motor'),
(2, 1, 'ZAEC', NULL, NULL, NULL, NULL, NULL, 'EC plug fans'),
(3, 1, 'ZAAC', '-EX', NULL, NULL, NULL, NULL, 'AC plug fans, ATEX motor'),
(4, 1, ' ZAAC ', NULL, NULL, NULL, NULL, NULL, 'AC plug fans');

-- [PARAMETRI]: its one row (macchine-avvio18.seed.sql) gives the inverter
-- efficiency of the second maker's fans that run on an inverter, as a
-- fraction: 1, no loss (0 would count as none given, so also 1).
