-- The options of the filter kinds the base catalogue has none for, with
-- the values the kinds read (filtritipi): activated carbon (9), panel and
-- rigid bags (12), absolute (13) and roll filters (14). VAL1 is the class
-- code of an efficiency value (the cells' EFFICIENZA in INFOFILTRI), the
-- family code of a family value or the frame variant of a frame value (the
-- suffix of the frame's price code, "%s_%d": 1 galvanised, 2 stainless, 3
-- aluminium); VAL2 is the pressure-drop row of an efficiency value (the
-- rows of PERDITE DI CARICO: 140 and 141 rigid bags F7 and F9, 142 to 144
-- absolute E12 to H14, 145 carbon, 146 roll, 147 the 98 mm special
-- pre-filter; a pre-filter's row is the sum of its class's and its
-- family's VAL2); VAL3 is the carbon cells' section length (mm: 450 mm
-- cells in 600 mm, the deodorising double layer in 750 mm). The
-- prepared-only values (42, 17, 30, 48) give a frame without cells; the
-- clogging monitors are the gauge and the pressure switch of the price
-- list. IDDescr is the value's text; where the value id is already a text
-- of another meaning, a text of our own (1161xxx).
INSERT INTO "ACCESSORI_PER_SEZIONE" ("IDSezione", "IDAccessorio", "ORDER", "PrintAlways", "tipo", "select", "visibile") VALUES
    (9,  17,  1, 1, 0, 0, 1), (9,  18,  2, 0, 0, 0, 1), (9,  16,  3, 0, 0, 0, 1), (9,  140, 4, 0, 0, 0, 1),
    (12, 11,  1, 1, 0, 0, 1), (12, 8,   2, 1, 0, 0, 1), (12, 215, 3, 0, 0, 0, 1), (12, 10,  4, 0, 0, 0, 1),
    (12, 7,   5, 0, 0, 0, 1), (12, 134, 6, 0, 0, 0, 1),
    (13, 13,  1, 1, 0, 0, 1), (13, 14,  2, 0, 0, 0, 1), (13, 12,  3, 0, 0, 0, 1), (13, 137, 4, 0, 0, 0, 1),
    (14, 19,  1, 0, 0, 0, 1), (14, 166, 2, 0, 0, 0, 1);

INSERT INTO "ACCESSORI" ("IDAccessorio", "IDValAccessorio", "Default", "IDDescr", "CHECK", "Orderacc", "ABILITA", "DISABILITA",
                         "CODPREZZO", "TEMPO", "IDDESCRDB", "VAL1", "VAL2", "VAL3", "VISIBILE", "AI", "AO", "DI", "DO", "BUS") VALUES
    -- activated carbon: efficiency (VAL3 the length), frame, prepared only, clogging monitor
    (17, 45, 1, 1161045, 1, 1, NULL, NULL, NULL, 0, NULL, 2, 145, 600, 1, 0, 0, 0, 0, 0),
    (17, 44, 0, 44, 1, 2, NULL, NULL, NULL, 0, NULL, 2, 145, 750, 1, 0, 0, 0, 0, 0),
    (18, 46, 1, 46, 1, 1, NULL, NULL, NULL, 0, NULL, 1, 0, 0, 1, 0, 0, 0, 0, 0),
    (18, 47, 0, 47, 1, 2, NULL, NULL, NULL, 0, NULL, 3, 0, 0, 1, 0, 0, 0, 0, 0),
    (16, 40, 1, 40, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (16, 42, 0, 1161042, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (140, 364, 1, 364, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (140, 675, 0, 675, 1, 2, NULL, NULL, 'MANOMETRO', 20, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (140, 676, 0, 676, 1, 3, NULL, NULL, 'PRESSOSTATO', 25, NULL, 0, 0, 0, 1, 0, 0, 1, 0, 0),
    -- panel and rigid bags: bag class, pre-filter class (434 the G4 cells of efficiency 6) and
    -- family, frame, prepared only, clogging monitor
    (11, 753, 0, 753, 1, 1, NULL, NULL, NULL, 0, NULL, 2, 140, 0, 1, 0, 0, 0, 0, 0),
    (11, 754, 1, 754, 1, 2, NULL, NULL, NULL, 0, NULL, 18, 141, 0, 1, 0, 0, 0, 0, 0),
    (8, 20, 1, 1161020, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (8, 434, 0, 434, 1, 2, NULL, NULL, NULL, 10, NULL, 6, 10, 0, 1, 0, 0, 0, 0, 0),
    (215, 1161501, 1, 1161501, 1, 1, NULL, NULL, NULL, 0, NULL, 1, 0, 0, 1, 0, 0, 0, 0, 0),
    (215, 1161502, 0, 1161502, 1, 2, NULL, NULL, NULL, 0, NULL, 12, 137, 0, 1, 0, 0, 0, 0, 0),
    (10, 23, 1, 1161023, 1, 1, NULL, NULL, NULL, 0, NULL, 1, 0, 0, 1, 0, 0, 0, 0, 0),
    (10, 25, 0, 25, 1, 2, NULL, NULL, NULL, 0, NULL, 2, 0, 0, 1, 0, 0, 0, 0, 0),
    (10, 24, 0, 1161024, 1, 3, NULL, NULL, NULL, 0, NULL, 3, 0, 0, 1, 0, 0, 0, 0, 0),
    (7, 1160016, 1, 1160016, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (7, 17, 0, 1160017, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (134, 348, 1, 348, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (134, 681, 0, 681, 1, 2, NULL, NULL, 'MANOMETRO', 20, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (134, 682, 0, 682, 1, 3, NULL, NULL, 'PRESSOSTATO', 25, NULL, 0, 0, 0, 1, 0, 0, 1, 0, 0),
    -- absolute: class, frame (37 to 39 with the DOP test frame), prepared only, clogging monitor
    (13, 32, 0, 32, 1, 1, NULL, NULL, NULL, 0, NULL, 9, 142, 0, 1, 0, 0, 0, 0, 0),
    (13, 33, 1, 33, 1, 2, NULL, NULL, NULL, 0, NULL, 10, 143, 0, 1, 0, 0, 0, 0, 0),
    (13, 493, 0, 493, 1, 3, NULL, NULL, NULL, 0, NULL, 11, 144, 0, 1, 0, 0, 0, 0, 0),
    (14, 34, 1, 34, 1, 1, NULL, NULL, NULL, 0, NULL, 1, 0, 0, 1, 0, 0, 0, 0, 0),
    (14, 35, 0, 35, 1, 2, NULL, NULL, NULL, 0, NULL, 3, 0, 0, 1, 0, 0, 0, 0, 0),
    (14, 36, 0, 1161036, 1, 3, NULL, NULL, NULL, 0, NULL, 2, 0, 0, 1, 0, 0, 0, 0, 0),
    (14, 37, 0, 1161037, 1, 4, NULL, NULL, NULL, 30, NULL, 1, 0, 0, 1, 0, 0, 0, 0, 0),
    (14, 38, 0, 1161038, 1, 5, NULL, NULL, NULL, 30, NULL, 3, 0, 0, 1, 0, 0, 0, 0, 0),
    (14, 39, 0, 1161039, 1, 6, NULL, NULL, NULL, 30, NULL, 2, 0, 0, 1, 0, 0, 0, 0, 0),
    (12, 31, 1, 31, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (12, 30, 0, 30, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (137, 356, 1, 356, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (137, 683, 0, 683, 1, 2, NULL, NULL, 'MANOMETRO', 20, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (137, 684, 0, 684, 1, 3, NULL, NULL, 'PRESSOSTATO', 25, NULL, 0, 0, 0, 1, 0, 0, 1, 0, 0),
    -- roll: prepared only, clogging monitor
    (19, 1161901, 1, 1161901, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (19, 48, 0, 48, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (166, 442, 1, 442, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (166, 685, 0, 685, 1, 2, NULL, NULL, 'MANOMETRO', 20, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0);

-- The number of options of these kinds.
UPDATE "SEZIONI" SET "NUMACC" = 4 WHERE "IDSEZIONE" IN (9, 13);
UPDATE "SEZIONI" SET "NUMACC" = 6 WHERE "IDSEZIONE" = 12;
UPDATE "SEZIONI" SET "NUMACC" = 2 WHERE "IDSEZIONE" = 14;

-- The panel and bag filter values of the base catalogue take the value ids
-- the kinds read (their texts, class and ErP qualification go by the value):
-- panel cells 2 ISO coarse 60 % (G4) and 602 ISO ePM10 50 % (M5), the
-- classes those ids stand for in the class texts the panel cells share
-- with the pre-filters (1 G3, 2 G4, 3 washable metal, 602 M5, 603 M6, 604
-- F7, 605 F8, 659 F9, 666 ePM1 50 %), bags 15 ISO ePM1 60 % (F7) and 494
-- ISO ePM1 80 % (F9), each with its text under its id.
UPDATE "ACCESSORI" SET "IDValAccessorio" = 2, "IDDescr" = 2 WHERE "IDAccessorio" = 1 AND "IDValAccessorio" = 801;
UPDATE "ACCESSORI" SET "IDValAccessorio" = 602, "IDDescr" = 602 WHERE "IDAccessorio" = 1 AND "IDValAccessorio" = 802;
UPDATE "ACCESSORI" SET "IDValAccessorio" = 15, "IDDescr" = 15 WHERE "IDAccessorio" = 6 AND "IDValAccessorio" = 811;
UPDATE "ACCESSORI" SET "IDValAccessorio" = 494, "IDDescr" = 494 WHERE "IDAccessorio" = 6 AND "IDValAccessorio" = 812;

-- The length rows of the filter kinds the base catalogue has none for (the
-- length product line 2 reads, and the default of the type): activated
-- carbon 600 mm, panel and rigid bags 900 mm, absolute 600 mm, roll 600 mm.
INSERT INTO "INFO LEN SEZIONI" ("IDSEZIONE", "IDMACCHINA", "VALORE", "CONDIZIONE", "ORDER", "INCREMENTO") VALUES
    (9, NULL, '600', NULL, 1, 1),
    (12, NULL, '900', NULL, 1, 1),
    (13, NULL, '600', NULL, 1, 1),
    (14, NULL, '600', NULL, 1, 1);
