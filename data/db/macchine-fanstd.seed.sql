-- The standard fans of the machines of product line 2 (Jov): the only fans
-- a line-2 fan section can take. One row for each fan of the demo fan range
-- (sections/fans/VentFixture.cpp) that fits the machine's size, with the
-- motors it is offered with, so that the fan the selection chooses at the
-- demo working points finds its motor; the section lists them by maker and
-- rising motor power.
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
    (3,  5,  'NPA-355',     'NPA355M11',   1, 0, 0, 900,  1.1,   4, 1, ''),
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
    (17, 17, 'NPA-500',     'NPA500M40D',  1, 0, 0, 750,  4,     4, 2, ''),
-- The COMEFRI standard fans with the other motors they are offered with
-- (IE3 motors of the standard IEC steps below the one above; a plug fan's
-- 4-pole or, for its slower working points, 6-pole, "P6" in its code),
-- and the single TPF 500 of machine 13; the Ziehl-Abegg standard fans with
-- the motors FANselect gives them (the input power it answers is the
-- motor's rated power).
    (18, 5, 'TPF-280-T1', 'TPF280M04', 1, 0, 0, 1300, 0.37, 4, 1, ''),
    (19, 5, 'TPF-280-T1', 'TPF280M06', 1, 0, 0, 1300, 0.55, 4, 1, ''),
    (20, 5, 'TPF-280-T1', 'TPF280M08', 1, 0, 0, 1300, 0.75, 4, 1, ''),
    (21, 5, 'NPA-355', 'NPA355M04', 1, 0, 0, 900, 0.37, 4, 1, ''),
    (22, 5, 'NPA-355', 'NPA355M04P6', 1, 0, 0, 900, 0.37, 6, 1, ''),
    (23, 5, 'NPA-355', 'NPA355M06', 1, 0, 0, 900, 0.55, 4, 1, ''),
    (24, 5, 'NPA-355', 'NPA355M06P6', 1, 0, 0, 900, 0.55, 6, 1, ''),
    (25, 5, 'NPA-355', 'NPA355M08', 1, 0, 0, 900, 0.75, 4, 1, ''),
    (26, 5, 'NPA-355', 'NPA355M08P6', 1, 0, 0, 900, 0.75, 6, 1, ''),
    (27, 5, 'NPA-355', 'NPA355M15', 1, 0, 0, 900, 1.5, 4, 1, ''),
    (28, 5, 'NPA-355', 'NPA355M15P6', 1, 0, 0, 900, 1.5, 6, 1, ''),
    (29, 9, 'TPF-400-T1', 'TPF400M08', 1, 0, 0, 900, 0.75, 4, 1, ''),
    (30, 9, 'TPF-400-T1', 'TPF400M11', 1, 0, 0, 900, 1.1, 4, 1, ''),
    (31, 9, 'TPF-400-T1', 'TPF400M15', 1, 0, 0, 900, 1.5, 4, 1, ''),
    (32, 9, 'NPL-450', 'NPL450M06', 1, 0, 0, 850, 0.55, 4, 1, ''),
    (33, 9, 'NPL-450', 'NPL450M06P6', 1, 0, 0, 850, 0.55, 6, 1, ''),
    (34, 9, 'NPL-450', 'NPL450M08', 1, 0, 0, 850, 0.75, 4, 1, ''),
    (35, 9, 'NPL-450', 'NPL450M08P6', 1, 0, 0, 850, 0.75, 6, 1, ''),
    (36, 9, 'NPL-450', 'NPL450M11', 1, 0, 0, 850, 1.1, 4, 1, ''),
    (37, 9, 'NPL-450', 'NPL450M11P6', 1, 0, 0, 850, 1.1, 6, 1, ''),
    (38, 9, 'NPL-450', 'NPL450M15', 1, 0, 0, 850, 1.5, 4, 1, ''),
    (39, 9, 'NPL-450', 'NPL450M15P6', 1, 0, 0, 850, 1.5, 6, 1, ''),
    (40, 9, 'NPL-450', 'NPL450M30', 1, 0, 0, 850, 3, 4, 1, ''),
    (41, 9, 'NPL-450', 'NPL450M30P6', 1, 0, 0, 850, 3, 6, 1, ''),
    (42, 13, 'TPF-500-T2', 'TPF500M15', 1, 0, 0, 700, 1.5, 4, 1, ''),
    (43, 13, 'TPF-500-T2', 'TPF500M22', 1, 0, 0, 700, 2.2, 4, 1, ''),
    (44, 13, 'TPF-500-T2', 'TPF500M30', 1, 0, 0, 700, 3, 4, 1, ''),
    (45, 13, 'TPF-500-T2', 'TPF500M40', 1, 0, 0, 700, 4, 4, 1, ''),
    (46, 13, 'TPF-500-T2', 'TPF500M55', 1, 0, 0, 700, 5.5, 4, 1, ''),
    (47, 13, 'TPF-400-T1', 'TPF400M08D', 1, 0, 0, 900, 0.75, 4, 2, ''),
    (48, 13, 'TPF-400-T1', 'TPF400M11D', 1, 0, 0, 900, 1.1, 4, 2, ''),
    (49, 13, 'TPF-400-T1', 'TPF400M15D', 1, 0, 0, 900, 1.5, 4, 2, ''),
    (50, 13, 'NPA-560', 'NPA560M11', 1, 0, 0, 650, 1.1, 4, 1, ''),
    (51, 13, 'NPA-560', 'NPA560M11P6', 1, 0, 0, 650, 1.1, 6, 1, ''),
    (52, 13, 'NPA-560', 'NPA560M15', 1, 0, 0, 650, 1.5, 4, 1, ''),
    (53, 13, 'NPA-560', 'NPA560M15P6', 1, 0, 0, 650, 1.5, 6, 1, ''),
    (54, 13, 'NPA-560', 'NPA560M22', 1, 0, 0, 650, 2.2, 4, 1, ''),
    (55, 13, 'NPA-560', 'NPA560M22P6', 1, 0, 0, 650, 2.2, 6, 1, ''),
    (56, 13, 'NPA-560', 'NPA560M30', 1, 0, 0, 650, 3, 4, 1, ''),
    (57, 13, 'NPA-560', 'NPA560M30P6', 1, 0, 0, 650, 3, 6, 1, ''),
    (58, 13, 'NPA-560', 'NPA560M55', 1, 0, 0, 650, 5.5, 4, 1, ''),
    (59, 13, 'NPA-560', 'NPA560M55P6', 1, 0, 0, 650, 5.5, 6, 1, ''),
    (60, 17, 'TPF-630-T2', 'TPF630M30', 1, 0, 0, 550, 3, 4, 1, ''),
    (61, 17, 'TPF-630-T2', 'TPF630M40', 1, 0, 0, 550, 4, 4, 1, ''),
    (62, 17, 'TPF-630-T2', 'TPF630M55', 1, 0, 0, 550, 5.5, 4, 1, ''),
    (63, 17, 'NPA-500', 'NPA500M11D', 1, 0, 0, 750, 1.1, 4, 2, ''),
    (64, 17, 'NPA-500', 'NPA500M11P6D', 1, 0, 0, 750, 1.1, 6, 2, ''),
    (65, 17, 'NPA-500', 'NPA500M15D', 1, 0, 0, 750, 1.5, 4, 2, ''),
    (66, 17, 'NPA-500', 'NPA500M15P6D', 1, 0, 0, 750, 1.5, 6, 2, ''),
    (67, 17, 'NPA-500', 'NPA500M22D', 1, 0, 0, 750, 2.2, 4, 2, ''),
    (68, 17, 'NPA-500', 'NPA500M22P6D', 1, 0, 0, 750, 2.2, 6, 2, ''),
    (69, 17, 'NPA-500', 'NPA500M30D', 1, 0, 0, 750, 3, 4, 2, ''),
    (70, 17, 'NPA-500', 'NPA500M30P6D', 1, 0, 0, 750, 3, 6, 2, ''),
    (71, 17, 'NPA-500', 'NPA500M55D', 1, 0, 0, 750, 5.5, 4, 2, ''),
    (72, 17, 'NPA-500', 'NPA500M55P6D', 1, 0, 0, 750, 5.5, 6, 2, ''),
    (73, 5, 'ZP 315', 'ZP315M04', 2, 1, 1, 1200, 0.37, 4, 1, 'ZP31-4D-AC'),
    (74, 5, 'ZP 315', 'ZP315M06', 2, 1, 1, 1200, 0.55, 4, 1, 'ZP31-4D-AC'),
    (75, 5, 'ZP 315', 'ZP315M08', 2, 1, 1, 1200, 0.75, 4, 1, 'ZP31-4D-AC'),
    (76, 5, 'ZP 315', 'ZP315M11', 2, 1, 1, 1200, 1.1, 4, 1, 'ZP31-4D-AC'),
    (77, 5, 'ZP 315', 'ZP315M15', 2, 1, 1, 1200, 1.5, 4, 1, 'ZP31-4D-AC'),
    (78, 9, 'ZP 450.E', 'ZP450EM06', 2, 2, 2, 850, 0.55, 0, 1, 'ZP45-3E-EC'),
    (79, 9, 'ZP 450.E', 'ZP450EM08', 2, 2, 2, 850, 0.75, 0, 1, 'ZP45-3E-EC'),
    (80, 9, 'ZP 450.E', 'ZP450EM11', 2, 2, 2, 850, 1.1, 0, 1, 'ZP45-3E-EC'),
    (81, 9, 'ZP 450.E', 'ZP450EM15', 2, 2, 2, 850, 1.5, 0, 1, 'ZP45-3E-EC'),
    (82, 9, 'ZP 450.E', 'ZP450EM22', 2, 2, 2, 850, 2.2, 0, 1, 'ZP45-3E-EC'),
    (83, 9, 'ZP 450.E', 'ZP450EM30', 2, 2, 2, 850, 3, 0, 1, 'ZP45-3E-EC'),
    (84, 13, 'ZP 560', 'ZP560M11', 2, 1, 1, 650, 1.1, 4, 1, 'ZP56-4D-AC'),
    (85, 13, 'ZP 560', 'ZP560M15', 2, 1, 1, 650, 1.5, 4, 1, 'ZP56-4D-AC'),
    (86, 13, 'ZP 560', 'ZP560M22', 2, 1, 1, 650, 2.2, 4, 1, 'ZP56-4D-AC'),
    (87, 13, 'ZP 560', 'ZP560M30', 2, 1, 1, 650, 3, 4, 1, 'ZP56-4D-AC'),
    (88, 13, 'ZP 560', 'ZP560M40', 2, 1, 1, 650, 4, 4, 1, 'ZP56-4D-AC'),
    (89, 13, 'ZP 560', 'ZP560M55', 2, 1, 1, 650, 5.5, 4, 1, 'ZP56-4D-AC'),
    (90, 17, 'ZP 710', 'ZP710M22', 2, 1, 1, 550, 2.2, 4, 1, 'ZP71-4D-AC'),
    (91, 17, 'ZP 710', 'ZP710M30', 2, 1, 1, 550, 3, 4, 1, 'ZP71-4D-AC'),
    (92, 17, 'ZP 710', 'ZP710M40', 2, 1, 1, 550, 4, 4, 1, 'ZP71-4D-AC'),
    (93, 17, 'ZP 710', 'ZP710M55', 2, 1, 1, 550, 5.5, 4, 1, 'ZP71-4D-AC'),
    (94, 17, 'ZP 710', 'ZP710M75', 2, 1, 1, 550, 7.5, 4, 1, 'ZP71-4D-AC'),
    (95, 17, 'ZP 710', 'ZP710M110', 2, 1, 1, 550, 11, 4, 1, 'ZP71-4D-AC'),
-- The TPF 710 of machine 17, for its units' lower pressures at 20000 m3/h,
-- where the TPF 630 runs out of its usable range (about 750 rpm).
    (96, 17, 'TPF-710-T2', 'TPF710M30', 1, 0, 0, 450, 3, 4, 1, ''),
    (97, 17, 'TPF-710-T2', 'TPF710M40', 1, 0, 0, 450, 4, 4, 1, ''),
    (98, 17, 'TPF-710-T2', 'TPF710M55', 1, 0, 0, 450, 5.5, 4, 1, ''),
    (99, 17, 'TPF-710-T2', 'TPF710M75', 1, 0, 0, 450, 7.5, 4, 1, ''),
-- The TPF 280 of machine 5 with the 1.5 kW motor, for the supply line
-- behind the absolute filter (about 1000 Pa at 2500 m3/h, 1 kW on the shaft).
    (100, 5, 'TPF-280-T1', 'TPF280M15', 1, 0, 0, 1300, 1.5, 4, 1, ''),
-- The TPF 710 of machine 17 with the 11 kW motor, for the same line at
-- 20000 m3/h (about 7 kW on the shaft).
    (101, 17, 'TPF-710-T2', 'TPF710M110', 1, 0, 0, 450, 11, 4, 1, '');

-- Line 2 prices its fan as a standard fan of the machine: the fan kind's
-- value (option 51) carries the price formula, which reads the standard
-- fan's price row by the maker, the fan kind, the impeller diameter and the
-- standard motor code (TIPOMOT, from CodVent above), once for each fan of a
-- twin (NVENT). The fan section itself prices only its motor and belt drive
-- on this line.
UPDATE "ACCESSORI"
   SET "CODPREZZO" = '=PRTABLE(PREZZI;CODINTERNO=''VSTD@DITTA@-@ACC51@-@DIAM@-@TIPOMOT@'';4;2)*@NVENT@'
 WHERE "IDAccessorio" = 51;
