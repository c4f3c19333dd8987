-- The water coils' (types 3 and 4) length, drop, sound and valve rows:
-- the minimum distance of a header from the coil frame, the coil
-- attenuations by rows, the drop of the triple-fold droplet separator and
-- the valve options 227 (cooling coil) and 229 (heating coil).

-- Minimum distance (mm) between the coil frame and a header of a connection
-- diameter (mm), read by the coil depth: the row before the first larger
-- diameter applies. The diameters are the outer diameters of the copper
-- tubes of EN 1057 (15 to 108 mm) and of the steel tubes of EN 10255 /
-- ISO 65 (DN40 48.3 to DN150 168.3); the distances are our own estimate of
-- the room a pipe wrench or a brazing torch needs round the header, about
-- a third of the diameter plus 15 mm, rounded to 5 mm.
INSERT INTO "DISTANZA_MIN_TELCOL" ("DIAMCOLL", "DMIN") VALUES
    (15,    20), (22,    20), (28,    25), (35,    25), (42,    30), (48.3,  30), (54,    35),
    (60.3,  35), (76.1,  40), (88.9,  45), (108,   50), (114.3, 55), (139.7, 60), (168.3, 70);

-- Coil insertion losses (dB, 63 Hz to 8 kHz) by rows: EXTRA is the largest
-- row count a row covers (the coil takes the first row of at least its
-- rows). Our own figures, in the range VDI 2081-1 and the ASHRAE Handbook
-- (HVAC Applications, the chapter on noise and vibration control) give for
-- finned air heaters and coolers: a few dB, growing with the rows and with
-- the frequency, falling again in the top octave. A coil's duty does not
-- change them: heating and cooling coils of the same rows attenuate alike.
-- The rows without EXTRA were the demo unit's 2-row heating and 4-row
-- cooling coil.
UPDATE "ATTENUAZIONI_SEZ" SET "EXTRA" = 4 WHERE "IDSEZIONE" = 3 AND "EXTRA" IS NULL;
UPDATE "ATTENUAZIONI_SEZ" SET "EXTRA" = 2 WHERE "IDSEZIONE" = 4 AND "EXTRA" IS NULL;
INSERT INTO "ATTENUAZIONI_SEZ" ("IDSEZIONE", "B63", "B125", "B250", "B500", "B1000", "B2000", "B4000", "B8000", "EXTRA", "CODICE") VALUES
    (3, 0, 1, 1, 2, 2, 2, 2, 2,  2, NULL),
    (3, 1, 2, 3, 4, 5, 5, 5, 4,  6, NULL),
    (3, 2, 2, 3, 5, 6, 6, 6, 5,  8, NULL),
    (3, 2, 3, 4, 6, 8, 8, 8, 7, 12, NULL),
    (4, 1, 1, 2, 3, 4, 4, 4, 3,  4, NULL),
    (4, 1, 2, 3, 4, 5, 5, 5, 4,  6, NULL),
    (4, 2, 2, 3, 5, 6, 6, 6, 5,  8, NULL),
    (4, 2, 3, 4, 6, 8, 8, 8, 7, 12, NULL);

-- Air-side drop (Pa) of the triple-fold droplet separator (separator kinds
-- 5 to 8) at 1, 1.5, 2, 2.5, 3, 3.5 and 6 m/s; the single fold is row 1001.
-- Our own figures: about 1.4 times the single fold's, the ratio of the
-- published curves of two- and three-bend vane eliminators, whose drop at
-- 2.5 m/s lies near 25 and 35 Pa and grows with the square of the velocity.
INSERT INTO "PERDITE DI CARICO" ("IDSEZIONE", "DP10", "DP15", "DP20", "DP25", "DP30", "DP35", "DP60", "DESCRIZIONE", "DPFINALE", "DPEXTRA") VALUES
    (1003, 6, 13, 22, 35, 50, 69, 200, 'Droplet eliminator, triple fold', NULL, NULL);

-- The control valve of the coil: 7 none; 702 (cooling) and 707 (heating) a
-- 3-way valve with its control set, whose own drop the coil adds; 747 and
-- 748 a 3-way valve; 703 and 708 a 2-way valve. Each actuated valve takes
-- one analogue output of the controls.
INSERT INTO "ACCESSORI_PER_SEZIONE" ("IDSezione", "IDAccessorio", "ORDER", "PrintAlways", "tipo", "select", "visibile") VALUES
    (3, 227, 4, 0, 0, 0, 1),
    (4, 229, 3, 0, 0, 0, 1);

INSERT INTO "ACCESSORI" ("IDAccessorio", "IDValAccessorio", "Default", "IDDescr", "CHECK", "Orderacc", "ABILITA", "DISABILITA",
                         "CODPREZZO", "TEMPO", "IDDESCRDB", "VAL1", "VAL2", "VAL3", "VISIBILE", "AI", "AO", "DI", "DO", "BUS") VALUES
    (227, 7,   1, 7,   1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (227, 702, 0, 702, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 1, 0, 0, 0),
    (227, 747, 0, 747, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 1, 0, 0, 0),
    (227, 703, 0, 703, 1, 4, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 1, 0, 0, 0),
    (229, 7,   1, 7,   1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (229, 707, 0, 707, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 1, 0, 0, 0),
    (229, 748, 0, 748, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 1, 0, 0, 0),
    (229, 708, 0, 708, 1, 4, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 1, 0, 0, 0);

UPDATE "SEZIONI" SET "NUMACC" = "NUMACC" + 1 WHERE "IDSEZIONE" IN (3, 4);
