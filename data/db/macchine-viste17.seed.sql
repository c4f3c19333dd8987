-- Section pages: the catalogue rows the plenum, humidifier, controls and
-- mixing-box pages and their rules work on. Mixing box type 7 (with a
-- recirculation sub-section), the sub-section types 28 (exhaust side) and
-- the options of type 8 its pages show, a pack humidifier (18), the
-- controls section (99) and a direct-expansion coil (1) that has it, and
-- the plenum's inspection-door lock option (210).

INSERT INTO "SEZIONI" ("IDSEZIONE", "NUMACC", "IDPERDITE", "LEN", "ALLERTVELOCITY", "IDSEZREGOLAZIONE") VALUES
    (7,  6,  6,  700, 3.0, NULL),  -- mixing box with a recirculation sub-section
    (28, 2,  0,    0, 0.0, NULL),  -- exhaust sub-section of a mixing box (its page only)
    (18, 3,  0,  600, 3.0, NULL),  -- evaporative pack humidifier
    (1,  1,  0,  500, 2.8, 99),    -- direct-expansion coil with controls
    (99, 2,  0,    0, 0.0, NULL);  -- controls section

UPDATE "SEZIONI" SET "NUMACC" = "NUMACC" + 1 WHERE "IDSEZIONE" IN (16, 24);
UPDATE "SEZIONI" SET "NUMACC" = "NUMACC" + 6 WHERE "IDSEZIONE" = 8;

INSERT INTO "ACCESSORI_PER_SEZIONE" ("IDSezione", "IDAccessorio", "ORDER", "PrintAlways", "tipo", "select", "visibile") VALUES
    (7,  26,  1, 1, 0, 0, 1), (7,  21, 2, 1, 0, 0, 1), (7, 24, 3, 0, 0, 0, 1), (7, 22, 4, 0, 0, 0, 1),
    (7,  23,  5, 0, 0, 0, 1), (7,  20, 6, 0, 0, 0, 1),
    (8,  41,  5, 0, 0, 0, 1), (8,  37, 6, 0, 0, 0, 1), (8, 125, 7, 0, 0, 0, 1), (8, 38, 8, 0, 0, 0, 1),
    (8,  39,  9, 0, 0, 0, 1), (8,  36, 10, 0, 0, 0, 1),
    (28, 43,  1, 0, 0, 0, 1), (28, 126, 2, 0, 0, 0, 1),
    (18, 66,  1, 1, 0, 0, 1), (18, 70, 2, 0, 0, 0, 1), (18, 249, 3, 0, 0, 0, 1),
    (1,  890, 1, 1, 0, 0, 1),
    (99, 242, 1, 0, 0, 0, 1), (99, 245, 2, 0, 0, 0, 1),
    (16, 210, 5, 0, 0, 0, 1), (24, 210, 3, 0, 0, 0, 1);

INSERT INTO "ACCESSORI" ("IDAccessorio", "IDValAccessorio", "Default", "IDDescr", "CHECK", "Orderacc", "ABILITA", "DISABILITA",
                         "CODPREZZO", "TEMPO", "IDDESCRDB", "VAL1", "VAL2", "VAL3", "VISIBILE", "AI", "AO", "DI", "DO", "BUS") VALUES
    -- mixing box: damper control (58 actuator; 425 none, for an opening without damper)
    (24, 58,  1, 58,  1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (24, 425, 0, 425, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- mixing box: rain hood on the opening (48 none)
    (20, 48,  1, 48,  1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (20, 49,  0, 49,  1, 2, NULL, NULL, NULL, 10, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- three-damper box: damper position (93 end wall, 94 side, 229 vertical, 474 opposite side)
    (41, 93,  1, 93,  1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (41, 94,  0, 94,  1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (41, 229, 0, 229, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (41, 474, 0, 474, 1, 4, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- three-damper box: recirculation damper (534 standard, 535 airtight)
    (37, 534, 1, 534, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (37, 535, 0, 535, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- three-damper box: damper actuator (327 none, 533 modulating)
    (125, 327, 1, 327, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (125, 533, 0, 533, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 1, 0, 0, 0),
    -- three-damper box: protection mesh (88 none, 87 mesh)
    (38, 88,  1, 88,  1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (38, 87,  0, 87,  1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- three-damper box: flexible connection round the opening (90 none, 89 fitted)
    (39, 90,  1, 90,  1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (39, 89,  0, 89,  1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- three-damper box: flexible connection (82 none, 83 fitted)
    (36, 82,  1, 82,  1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (36, 83,  0, 83,  1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- exhaust sub-section: exhaust damper (537 fitted, 538 none)
    (43, 537, 1, 537, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (43, 538, 0, 538, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- exhaust sub-section: exhaust grille (329 standard, 328 with mesh, 536 none)
    (126, 329, 1, 329, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (126, 328, 0, 328, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (126, 536, 0, 536, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- pack humidifier: pack (179 cellulose, 180 glass fibre)
    (66, 179, 1, 179, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (66, 180, 0, 180, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- pack humidifier: water circuit (191 recirculating pump, 190 mains water)
    (70, 191, 1, 191, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (70, 190, 0, 190, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- pack humidifier: droplet eliminator after the pack (250 none, 251 fitted)
    (249, 250, 1, 250, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (249, 251, 0, 251, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- controls: valve (736 two-way, 737 three-way) and room sensor (745 none, 746 fitted)
    (242, 736, 1, 736, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 1, 0, 0, 0),
    (242, 737, 0, 737, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 1, 0, 0, 0),
    (245, 745, 1, 745, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (245, 746, 0, 746, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 1, 0, 0, 0, 0),
    -- direct-expansion coil: refrigerant
    (890, 891, 1, 891, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (890, 892, 0, 892, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- plenum: inspection door lock (881 none, 882 key lock)
    (210, 881, 1, 881, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (210, 882, 0, 882, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0);
