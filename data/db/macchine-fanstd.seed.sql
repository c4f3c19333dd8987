-- The standard fans of the machines of product line 2 (Jov): the only fans
-- a line-2 fan section can take. One row for each fan of the demo fan range
-- (sections/fans/VentFixture.cpp) that fits the machine's size, with the
-- motor that range gives it at the size's nominal air flow and 700 Pa
-- total pressure; the section lists them by maker and rising motor power.
--
-- Descrizione: the model designation of a COMEFRI fan, which its working
-- data carries; the fan name of a Ziehl-Abegg fan, whose article number
-- (CODART) is the designation FANselect answers. CodVent: the fan code
-- with "M" and the standard motor code (tenths of a kW), "D" ending a twin
-- fan's and "W4" the fan wall's. CostruttoreVent:
-- 1 COMEFRI, 2 Ziehl-Abegg. SerieVent and Serie: the maker's series and the
-- series of the search (Ziehl-Abegg 1 AC motors, 2 EC motors; COMEFRI 0).
-- GIRIMIN: the lowest speed of the fan as a standard fan, about 60 % of
-- its demo working speed. POTMOTORE: the rated kW of the 4-pole IE3 motor
-- (the standard IEC steps); for a Ziehl-Abegg fan with its own motor the
-- input power of the working point, for the fan wall that of its four
-- fans. POLIMOTORE: the motor's poles, 0 for an EC motor. NUMFAN: 2 for a
-- twin fan.
CREATE TABLE "VENTILATORI STD" (
    "ID"              INTEGER NOT NULL PRIMARY KEY,
    "IDMAcchina"      INTEGER, -- machine number
    "Descrizione"     TEXT,
    "CodVent"         TEXT,
    "CostruttoreVent" INTEGER,
    "SerieVent"       INTEGER,
    "Serie"           INTEGER,
    "GIRIMIN"         INTEGER, -- rpm
    "POTMOTORE"       REAL,    -- kW
    "POLIMOTORE"      INTEGER,
    "NUMFAN"          INTEGER,
    "CODART"          TEXT
);
INSERT INTO "VENTILATORI STD" ("ID", "IDMAcchina", "Descrizione", "CodVent", "CostruttoreVent", "SerieVent", "Serie",
                               "GIRIMIN", "POTMOTORE", "POLIMOTORE", "NUMFAN", "CODART") VALUES
-- 025 (2500 m3/h)
    (1,  5,  'THLZ-250-T1', 'THLZ250M11',  1, 0, 0, 1450, 1.1,   4, 1, ''),
    (2,  5,  'TPF-280-T1',  'TPF280M11',   1, 0, 0, 1300, 1.1,   4, 1, ''),
    (3,  5,  'NPA-355',     'NPA355M11',   1, 0, 0, 1100, 1.1,   4, 1, ''),
    (4,  5,  'ZP 315',      'ZP315M09',    2, 1, 1, 1200, 0.904, 4, 1, 'ZP31-4D-AC'),
-- 050 (5000 m3/h)
    (5,  9,  'THLZ-355-T1', 'THLZ355M22',  1, 0, 0, 1000, 2.2,   4, 1, ''),
    (6,  9,  'TPF-400-T1',  'TPF400M22',   1, 0, 0, 900,  2.2,   4, 1, ''),
    (7,  9,  'NPL-450',     'NPL450M22',   1, 0, 0, 850,  2.2,   4, 1, ''),
    (8,  9,  'ZP 450.E',    'ZP450EM16',   2, 2, 2, 850,  1.577, 0, 1, 'ZP45-3E-EC'),
-- 100 (10000 m3/h)
    (9,  13, 'THLZ-500-T2', 'THLZ500M40',  1, 0, 0, 700,  4,     4, 1, ''),
    (10, 13, 'TPF-400-T1',  'TPF400M22D',  1, 0, 0, 900,  2.2,   4, 2, ''),
    (11, 13, 'NPA-560',     'NPA560M40',   1, 0, 0, 650,  4,     4, 1, ''),
    (12, 13, 'ZP 560',      'ZP560M31',    2, 1, 1, 650,  3.135, 4, 1, 'ZP56-4D-AC'),
-- 200 (20000 m3/h)
    (13, 17, 'THLZ-630-T2', 'THLZ630M75',  1, 0, 0, 550,  7.5,   4, 1, ''),
    (14, 17, 'TPF-630-T2',  'TPF630M75',   1, 0, 0, 550,  7.5,   4, 1, ''),
    (15, 17, 'ZP 710',      'ZP710M60',    2, 1, 1, 550,  5.975, 4, 1, 'ZP71-4D-AC'),
    (16, 17, 'ZP 450.E',    'ZP450EM63W4', 2, 2, 2, 850,  6.309, 0, 1, 'ZP45-3E-EC'),
    (17, 17, 'NPA-500',     'NPA500M40D',  1, 0, 0, 750,  4,     4, 2, '');

-- Line 2 prices its fan as a standard fan of the machine: the fan kind's
-- value (option 51) carries the price formula, which reads the standard
-- fan's price row by the maker, the fan kind, the impeller diameter and the
-- standard motor code (TIPOMOT, from CodVent above), once for each fan of a
-- twin (NVENT). The fan section itself prices only its motor and belt drive
-- on this line.
UPDATE "ACCESSORI"
   SET "CODPREZZO" = '=PRTABLE(PREZZI;CODINTERNO=''VSTD@DITTA@-@ACC51@-@DIAM@-@TIPOMOT@'';4;2)*@NVENT@'
 WHERE "IDAccessorio" = 51;
