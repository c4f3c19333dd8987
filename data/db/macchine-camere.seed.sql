-- Demo catalogue rows of the mixing boxes and filters (camere).
--
-- The damper boxes (types 6, 7 and 8) and the recirculation box of a
-- three-damper box (type 28, made only by its box): the damper texts of
-- product line 2, the damper sizing limits of the further air lines and
-- the options the boxes' rules read that the rows before lack.

-- The damper texts of a product-line-2 size: the front, roof, three-damper
-- recirculation and side dampers of its boxes (sections/mixing/
-- CamereMiscela.cpp reads the four texts of the machine's row). The texts
-- are our own: the line's damper code and the size it is made in (mm).
CREATE TABLE "SERRANDE" (
    "IDMacchina"     INTEGER NOT NULL PRIMARY KEY, -- 1
    "SERR_FRONTALE"  TEXT,    -- 2
    "SERR_SUPERIORE" TEXT,    -- 3
    "SERR_RIC_3SERR" TEXT,    -- 4
    "SERR_LATERALE"  TEXT     -- 5
);
INSERT INTO "SERRANDE" ("IDMacchina", "SERR_FRONTALE", "SERR_SUPERIORE", "SERR_RIC_3SERR", "SERR_LATERALE") VALUES
    (5,  'SF 600x400',   'SS 600x300',   'SR 600x300',   'SL 400x600'),
    (9,  'SF 900x600',   'SS 900x400',   'SR 900x400',   'SL 600x900'),
    (13, 'SF 1300x800',  'SS 1300x600',  'SR 1300x600',  'SL 800x1300'),
    (17, 'SF 1800x1100', 'SS 1800x800',  'SR 1800x800',  'SL 1100x1800');

-- Damper sizing of the further air lines the boxes size: 3 the
-- recirculation damper, 4 the exhaust damper of a three-damper box, 5 and 6
-- the dampers of the heat-recovery sections (their outdoor-air and exhaust
-- openings). Velocities after the usual design range of AHU dampers
-- (recirculation up to 5 to 7 m/s, exhaust as outdoor air, 4 to 6 m/s),
-- at most three times as wide as high, as the rows of lines 1 and 2.
INSERT INTO "LIMITISERRANDE" ("IDLIMITE", "FLUSSO", "VELOCITA", "RAPPORTO", "APPLICAZIONE") VALUES
    (31, 5000,    5.0, 3.0, 3),
    (32, 15000,   6.0, 3.0, 3),
    (33, 1000000, 7.0, 3.0, 3),
    (34, 5000,    4.0, 3.0, 4),
    (35, 15000,   5.0, 3.0, 4),
    (36, 1000000, 6.0, 3.0, 4),
    (37, 5000,    4.0, 3.0, 5),
    (38, 15000,   5.0, 3.0, 5),
    (39, 1000000, 6.0, 3.0, 5),
    (40, 5000,    4.0, 3.0, 6),
    (41, 15000,   5.0, 3.0, 6),
    (42, 1000000, 6.0, 3.0, 6);

-- The damper material of the box's own damper (27, types 6 and 7), of a
-- type-8 box's damper (42) and of the recirculation damper (45); the
-- flexible connection value 55 of option 23; the manual control value 326
-- of option 125.
INSERT INTO "ACCESSORI_PER_SEZIONE" ("IDSezione", "IDAccessorio", "ORDER", "PrintAlways", "tipo", "select", "visibile") VALUES
    (6,  27, 5,  0, 0, 0, 1),
    (7,  27, 7,  0, 0, 0, 1),
    (8,  42, 11, 0, 0, 0, 1),
    (28, 45, 3,  0, 0, 0, 1);
UPDATE "SEZIONI" SET "NUMACC" = "NUMACC" + 1 WHERE "IDSEZIONE" IN (6, 7, 8, 28);

-- The damper control of a type-6 box's own damper (24, as type 7 has it):
-- 57 the manual control, priced by COMMANSER, 58 the actuator.
INSERT INTO "ACCESSORI_PER_SEZIONE" ("IDSezione", "IDAccessorio", "ORDER", "PrintAlways", "tipo", "select", "visibile") VALUES
    (6,  24, 6,  0, 0, 0, 1);
UPDATE "SEZIONI" SET "NUMACC" = "NUMACC" + 1 WHERE "IDSEZIONE" = 6;

-- A type-8 box, a type-7 box's linked box and a three-damper box's
-- outdoor-air box carry the linked-box damper options (37 to 42, 125): the
-- own-damper options of types 6 and 7 (26, 21, 22, 23) are none of theirs.
DELETE FROM "ACCESSORI_PER_SEZIONE" WHERE "IDSezione" = 8 AND "IDAccessorio" IN (26, 21, 22, 23);
UPDATE "SEZIONI" SET "NUMACC" = "NUMACC" - 4 WHERE "IDSEZIONE" = 8;

INSERT INTO "ACCESSORI" ("IDAccessorio", "IDValAccessorio", "Default", "IDDescr", "CHECK", "Orderacc", "ABILITA", "DISABILITA",
                         "CODPREZZO", "TEMPO", "IDDESCRDB", "VAL1", "VAL2", "VAL3", "VISIBILE", "AI", "AO", "DI", "DO", "BUS") VALUES
    -- damper material (64 galvanised sheet, 65 aluminium)
    (27, 64,  1, 64,  1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (27, 65,  0, 65,  1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (42, 95,  1, 95,  1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (42, 96,  0, 96,  1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (45, 101, 1, 101, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (45, 102, 0, 102, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- flexible connection round the damper opening
    (23, 55,  0, 55,  1, 3, NULL, NULL, NULL, 15, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- manual control of the own damper of a type 6 or 7 box
    (24, 57,  0, 326, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- manual damper control of a type-8 box's damper
    (125, 326, 0, 326, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0);

-- The type row's length is the space a box offers its dampers before they
-- are first sized; a three-damper box holds two dampers one behind the
-- other (each about 400 mm high with its 190 mm of margins, and a profile
-- between them), so its row gives 1200 mm.
UPDATE "SEZIONI" SET "LEN" = 1200 WHERE "IDSEZIONE" = 8;
