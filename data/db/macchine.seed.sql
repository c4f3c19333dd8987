-- Demo catalogue of product line 1: the series ZHA in four sizes and the
-- section types plenum (16, 24), panel filter (10), bag filter (11), fan
-- (21), mixing box (6), the return-split mixing box (8), water coil (3
-- cooling, 4 heating), steam humidifier (17), plate heat exchanger (22) and
-- junction (25), with their options, lengths, panel divisions, pressure
-- drops, sound attenuations, labour times, BIM properties and JSON values. The product-line-2
-- catalogue (macchine-Jov.seed.sql) starts from these rows.
--
-- Where the figures come from (all are ours; none is copied from a maker):
-- - Sizes: nominal air flows of 2,500, 5,000, 10,000 and 20,000 m3/h at a
--   face velocity of about 2.5 m/s through the net passage (velocity class
--   V4 of EN 13053), casing to EN 1886 with the default panel code 1,
--   whose wall allowance is 50 mm for both walls together (outer sizes =
--   internal sizes + 50 mm), proportions of typical published AHU ranges.
-- - Pressure drops: clean filters of ISO coarse 60 % (G4) about 50 Pa, ISO
--   ePM10 50 % (M5) about 70 Pa, ISO ePM1 60 % (F7) about 100 Pa and ISO
--   ePM1 80 % (F9) about 150 Pa at 2.5 m/s (ISO 16890, formerly EN 779),
--   varying with the velocity as v^1.3 to v^1.5; final filter drops of
--   EN 13053 (150 Pa coarse, 200 Pa medium and F7, 300 Pa F9); a wet 4-row
--   cooling coil about 120 Pa and a dry 2-row heating coil about 45 Pa at
--   2.5 m/s (v^1.8); an open mixing-box damper and a droplet eliminator
--   about 25 Pa (v^2); an empty plenum a few pascals (0.5 dynamic heads);
--   the lances of a steam distributor about 10 Pa (v^2, under one dynamic
--   head); a cross-flow aluminium plate exchanger about 180 Pa at 2.5 m/s
--   (laminar flow between the plates, v^1.2), the drop such exchangers are
--   selected for at the dry-air rating of EN 308.
-- - Attenuations: our estimates of the insertion losses that published
--   catalogues give for such sections (1 to 5 dB per octave band).
-- - Lengths, labour minutes and component times: our own estimates for a
--   workshop building units of this kind.
-- - Miscellaneous factors (motor margins, adjustable-feet width, foot
--   spacing): our own estimates.
-- - Design weather (ASHRAE2017): rounded, approximate figures of the kind
--   the ASHRAE 2017 design-conditions tables publish; check them against
--   the published tables before using them for a real design.

-- Section types: options, pressure-drop row, default length (mm),
-- face-velocity alert (m/s), no controls companion.
INSERT INTO "SEZIONI" ("IDSEZIONE", "NUMACC", "IDPERDITE", "LEN", "ALLERTVELOCITY", "IDSEZREGOLAZIONE") VALUES
    (3,  0,  3,  600, 2.8, NULL),  -- cooling water coil (fins, frame and separator are the coil's own)
    (4,  0,  4,  400, 3.5, NULL),  -- heating water coil
    (6,  4,  6,  700, 3.0, NULL),  -- mixing box with one damper
    (10, 4,  10, 200, 3.0, NULL),  -- panel filter
    (11, 4,  11, 700, 3.0, NULL),  -- bag filter
    (16, 3,  16, 500, 4.0, NULL),  -- plenum
    (21, 4,  0, 1000, 4.0, NULL),  -- fan (its own pressure figures)
    (24, 2,  0,  300, 4.0, NULL),  -- empty plenum
    (8,  4,  6,  700, 3.0, NULL),  -- mixing box at the return split (recirculation damper between the lines)
    (17, 3,  17, 900, 3.0, NULL),  -- steam humidifier (distributor lances; the generator stands outside)
    (22, 2,  22, 1000, 3.0, NULL), -- cross-flow plate heat exchanger
    (25, 1,  0,  100, 4.0, NULL);  -- junction between two transport modules

-- The series and its sizes. Outer sizes = internal sizes + 100 mm. A size's
-- SIGLA is its designation within the series: the model code puts the
-- series before it ("ZHA 050").
INSERT INTO "SERIE MACCHINE" ("IDSERIE", "SIGLA") VALUES (1, 'ZHA');

INSERT INTO "MACCHINE" ("IDMACCHINA", "NUMEROMACCHINA", "SIGLA", "HMacchina", "BMacchina", "IDSERIE", "PORTATANOM",
                        "B1", "H1", "DIFFXFILTRI", "DIFFYFILTRI", "DIFFSIL", "BSTATICO", "LSTATICO", "BASE", "ALTEZZA",
                        "TEMPOIMBALLO") VALUES
    (5,  5,  '025',  550,  750, 1,  2500,  640,  440, 20, 20, 0, 0, 0,  700,  500, 30),
    (9,  9,  '050',  750, 1050, 1,  5000,  940,  600, 20, 20, 0, 0, 0, 1000,  700, 40),
    (13, 13, '100', 1050, 1450, 1, 10000, 1340,  840, 20, 20, 0, 0, 0, 1400, 1000, 55),
    (17, 17, '200', 1450, 1950, 1, 20000, 1840, 1210, 20, 20, 0, 0, 0, 1900, 1400, 75);

-- Section lengths (mm). Each type begins with a replacing row; adding rows
-- follow. The fan length goes with the size (impeller diameter); a fan of
-- an unknown size keeps 1000 mm.
INSERT INTO "INFO LEN SEZIONI" ("IDSEZIONE", "IDMACCHINA", "VALORE", "CONDIZIONE", "ORDER", "INCREMENTO") VALUES
    (3, NULL, '600', NULL, 1, 1),
    (3, NULL, '150', '@TIPOSEP@>0', 2, 0),   -- droplet eliminator (the coil's separator kind)
    (4, NULL, '400', NULL, 1, 1),
    (6, NULL, '=INT(@ALT1@/2)+190', NULL, 1, 1),  -- damper height + frame and clearance
    (10, NULL, '200', NULL, 1, 1),
    (10, NULL, '50', '@ACC212@=623', 2, 0),  -- deep pleated cells
    (11, NULL, '700', NULL, 1, 1),           -- 600 mm bags
    (11, NULL, '150', '@ACC3@#7', 2, 0),     -- pre-filter cells
    (16, NULL, '500', NULL, 1, 1),
    (21, NULL, '1000', NULL, 0, 1),
    (21, 5, '800', NULL, 1, 1),
    (21, 9, '1000', NULL, 1, 1),
    (21, 13, '1200', NULL, 1, 1),
    (21, 17, '1600', NULL, 1, 1),
    (21, NULL, '150', '@ACC57@#160', 2, 0),  -- outlet damper
    (24, NULL, '300', NULL, 1, 1),
    (8, NULL, '=INT(@ALT1@/2)+190', NULL, 1, 1),   -- as the mixing box: damper height + frame and clearance
    (17, NULL, '900', NULL, 1, 1),                 -- steam absorption distance of a single lance at 2.5 m/s
    (22, NULL, '=@ALT1@+300', NULL, 1, 1),         -- plate pack set on its diagonal, + drain pan and frames
    (25, NULL, '100', NULL, 1, 1);                 -- the joining frame (LENGIUNTO of the brand configuration)

-- Panel-division profiles.
INSERT INTO "INFO DIVISIONI PANNELLI" ("IDSEZIONE", "TIPO", "VALORE", "CONDIZIONE", "ORDER") VALUES
    (3,  -5, '-2', NULL, 1),
    (3,  -2, '-1', NULL, 2),                  -- upright at the coil headers
    (4,  -5, '-2', NULL, 1),
    (4,  -2, '-1', NULL, 2),
    (6,  -5, '-2', NULL, 1),
    (10, -1, '-1', NULL, 1),                  -- filter extraction side
    (11, -1, '-1', NULL, 1),
    (11, -5, '-2', NULL, 2),
    (16, -5, '-2', '@ACC850@=852', 1),        -- the door frame
    (21, -5, '-1', NULL, 1),
    (21, -5, '-2', NULL, 2),
    (21, -1, '-2', NULL, 3),
    (21, 5,  '=INT(@LEN@/2)', '@LEN@>1200', 4), -- roof profile of a long fan section
    (8,  -5, '-2', NULL, 1),
    (17, -5, '-2', '@ACC850@=852', 1),        -- the door frame
    (22, -5, '-2', NULL, 1),
    (22, -2, '-1', NULL, 2);                  -- upright at the plate pack's drain pan

-- Pressure drops (Pa) at 1, 1.5, 2, 2.5, 3, 3.5 and 6 m/s.
INSERT INTO "PERDITE DI CARICO" ("IDSEZIONE", "DP10", "DP15", "DP20", "DP25", "DP30", "DP35", "DP60", "DESCRIZIONE", "DPFINALE", "DPEXTRA") VALUES
    (3,    23, 48, 80, 120, 167, 220, 580, 'Cooling coil, 4 rows, wet', NULL, NULL),
    (4,     9, 18, 30,  45,  62,  82, 217, 'Heating coil, 2 rows, dry', NULL, NULL),
    (6,     4,  9, 16,  25,  36,  49, 144, 'Mixing box, damper open', NULL, NULL),
    (10,   13, 23, 36,  50,  66,  83, 186, 'Panel filter ISO coarse 60% (G4), clean', 150, NULL),
    (11,   30, 52, 75, 100, 127, 155, 312, 'Bag filter ISO ePM1 60% (F7), clean', 200, NULL),
    (12,   19, 34, 51,  70,  90, 112, 239, 'Panel filter ISO ePM10 50% (M5), clean', 200, NULL),
    (13,   46, 77, 112, 150, 190, 232, 468, 'Bag filter ISO ePM1 80% (F9), clean', 300, NULL),
    (16,    1,  1,  1,   2,   3,   4,  11, 'Plenum', NULL, NULL),
    (1001,  4,  9, 16,  25,  36,  49, 144, 'Droplet eliminator', NULL, NULL),
    (17,    2,  4,  7,  11,  16,  22,  63, 'Steam distributor lances', NULL, NULL),
    (22,   59, 99, 138, 180, 224, 268, 514, 'Plate heat exchanger, aluminium, dry', NULL, NULL);

-- Octave-band insertion losses (dB), 63 Hz to 8 kHz. Keys: section types,
-- filter pressure-drop rows, 97 to 99 the mixing-box rows (without damper,
-- with damper, grille on top), 1001 and 1003 droplet eliminators.
INSERT INTO "ATTENUAZIONI_SEZ" ("IDSEZIONE", "B63", "B125", "B250", "B500", "B1000", "B2000", "B4000", "B8000", "EXTRA", "CODICE") VALUES
    (3,    1, 1, 2, 3, 4, 4, 4, 3, NULL, NULL),
    (4,    0, 1, 1, 2, 2, 2, 2, 2, NULL, NULL),
    (10,   0, 0, 0, 1, 1, 1, 1, 1, NULL, NULL),
    (11,   1, 1, 2, 2, 3, 3, 3, 3, NULL, NULL),
    (12,   0, 0, 1, 1, 1, 1, 1, 1, NULL, NULL),
    (13,   1, 1, 2, 3, 3, 4, 4, 4, NULL, NULL),
    (16,   1, 2, 3, 4, 5, 5, 4, 3, NULL, NULL),
    (24,   1, 1, 2, 3, 3, 3, 3, 2, NULL, NULL),
    (97,   1, 1, 2, 2, 2, 2, 2, 2, NULL, NULL),
    (98,   2, 2, 3, 3, 3, 3, 3, 3, NULL, NULL),
    (99,   0, 0, 0, 1, 1, 1, 1, 1, NULL, NULL),
    (1001, 0, 0, 1, 1, 1, 2, 2, 2, NULL, NULL),
    (1003, 0, 1, 1, 1, 2, 2, 2, 2, NULL, NULL),
    (17,   0, 0, 1, 1, 1, 1, 1, 1, NULL, NULL),
    (22,   1, 2, 2, 3, 3, 4, 4, 4, NULL, NULL);

-- Options of each section type, in grid order. The water coils (3, 4) have
-- none here: their fins, frame and droplet eliminator are the coil's own
-- fields, priced by the coil price list and the separator price list.
INSERT INTO "ACCESSORI_PER_SEZIONE" ("IDSezione", "IDAccessorio", "ORDER", "PrintAlways", "tipo", "select", "visibile") VALUES
    (6,  26,  1, 1, 0, 0, 1), (6,  21,  2, 1, 0, 0, 1), (6,  22,  3, 0, 0, 0, 1), (6,  23, 4, 0, 0, 0, 1),
    (10, 1,   1, 1, 0, 0, 1), (10, 212, 2, 0, 0, 0, 1), (10, 5,   3, 0, 0, 0, 1), (10, 127, 4, 0, 0, 0, 1),
    (11, 6,   1, 1, 0, 0, 1), (11, 3,   2, 1, 0, 0, 1), (11, 5,   3, 0, 0, 0, 1), (11, 131, 4, 0, 0, 0, 1),
    (16, 850, 1, 0, 0, 0, 1), (16, 853, 2, 0, 0, 0, 1), (16, 856, 3, 0, 0, 0, 1),
    (21, 51,  1, 1, 0, 0, 1), (21, 54,  2, 1, 0, 0, 1), (21, 56,  3, 0, 0, 0, 1), (21, 57, 4, 0, 0, 0, 1),
    (24, 850, 1, 0, 0, 0, 1), (24, 853, 2, 0, 0, 0, 1),
    (8,  26,  1, 1, 0, 0, 1), (8,  21,  2, 1, 0, 0, 1), (8,  22,  3, 0, 0, 0, 1), (8,  23, 4, 0, 0, 0, 1),
    (17, 864, 1, 1, 0, 0, 1), (17, 850, 2, 0, 0, 0, 1), (17, 856, 3, 0, 0, 0, 1),
    (22, 870, 1, 1, 0, 0, 1), (22, 867, 2, 1, 0, 0, 1),
    (25, 23,  1, 0, 0, 0, 1);

-- Option values. IDDescr is the text id of the value: the value id itself,
-- except where a value id is also an option id (51, 54, 56). Area-priced
-- values are formulas on the net passage (BASE1 x ALT1, mm): PRTABLE reads
-- the list price (column 4) and the article code (column 2) of the price
-- row. The damper of a mixing box covers half the passage height.
INSERT INTO "ACCESSORI" ("IDAccessorio", "IDValAccessorio", "Default", "IDDescr", "CHECK", "Orderacc", "ABILITA", "DISABILITA",
                         "CODPREZZO", "TEMPO", "IDDESCRDB", "VAL1", "VAL2", "VAL3", "VISIBILE", "AI", "AO", "DI", "DO", "BUS") VALUES
    -- panel filter efficiency: VAL1 class code, VAL2 pressure-drop row
    (1, 801, 1, 801, 1, 1, NULL, NULL, '=PRTABLE(PREZZI;CODINTERNO=''FCG4'';4;2)*@BASE1@*@ALT1@/1000000', 0, 161001, 6, 10, 0, 1, 0, 0, 0, 0, 0),
    (1, 802, 0, 802, 1, 2, NULL, NULL, '=PRTABLE(PREZZI;CODINTERNO=''FCM5'';4;2)*@BASE1@*@ALT1@/1000000', 0, 161002, 7, 12, 0, 1, 0, 0, 0, 0, 0),
    -- panel filter cells: VAL1 family, VAL2 added to the pressure-drop row
    (212, 622, 1, 622, 1, 1, NULL, NULL, NULL, 0, NULL, 1, 0, 0, 1, 0, 0, 0, 0, 0),
    (212, 623, 0, 623, 1, 2, NULL, NULL, NULL, 0, NULL, 2, 0, 0, 1, 0, 0, 0, 0, 0),
    -- filter frame (panel and bag filters)
    (5, 805, 1, 805, 1, 1, NULL, NULL, '=PRTABLE(PREZZI;CODINTERNO=''TELZN'';4;2)*@BASE1@*@ALT1@/1000000', 0, 161006, 1, 0, 0, 1, 0, 0, 0, 0, 0),
    (5, 806, 0, 806, 1, 2, NULL, NULL, '=PRTABLE(PREZZI;CODINTERNO=''TELINOX'';4;2)*@BASE1@*@ALT1@/1000000', 0, 161007, 2, 0, 0, 1, 0, 0, 0, 0, 0),
    -- clogging monitor of the panel filter
    (127, 807, 1, 807, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (127, 677, 0, 677, 1, 2, NULL, NULL, 'MANOMETRO', 20, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (127, 678, 0, 678, 1, 3, NULL, NULL, 'PRESSOSTATO', 25, NULL, 0, 0, 0, 1, 0, 0, 1, 0, 0),
    -- bag filter efficiency
    (6, 811, 1, 811, 1, 1, NULL, NULL, '=PRTABLE(PREZZI;CODINTERNO=''FTF7'';4;2)*@BASE1@*@ALT1@/1000000', 0, 161003, 3, 11, 0, 1, 0, 0, 0, 0, 0),
    (6, 812, 0, 812, 1, 2, NULL, NULL, '=PRTABLE(PREZZI;CODINTERNO=''FTF9'';4;2)*@BASE1@*@ALT1@/1000000', 0, 161004, 4, 13, 0, 1, 0, 0, 0, 0, 0),
    -- pre-filter of the bag filter (7: none)
    (3, 7,   1, 7,   1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (3, 436, 0, 436, 1, 2, NULL, NULL, '=PRTABLE(PREZZI;CODINTERNO=''PREG4'';4;2)*@BASE1@*@ALT1@/1000000', 10, 161005, 6, 10, 0, 1, 0, 0, 0, 0, 0),
    -- clogging monitor of the bag filter
    (131, 813, 1, 813, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (131, 679, 0, 679, 1, 2, NULL, NULL, 'MANOMETRO', 20, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (131, 680, 0, 680, 1, 3, NULL, NULL, 'PRESSOSTATO', 25, NULL, 0, 0, 0, 1, 0, 0, 1, 0, 0),
    -- mixing box: damper position (61 roof, 62 side, 63 end wall, 473 side away from the inspection side)
    (26, 63,  1, 63,  1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (26, 61,  0, 61,  1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (26, 62,  0, 62,  1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (26, 473, 0, 473, 1, 4, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- mixing box: damper (52 none)
    (21, 51,  1, 861, 1, 1, NULL, NULL, '=PRTABLE(PREZZI;CODINTERNO=''SERRALU'';4;2)*@BASE1@*@ALT1@/2000000', 0, 161010, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (21, 544, 0, 544, 1, 2, NULL, NULL, '=PRTABLE(PREZZI;CODINTERNO=''SERRTEN'';4;2)*@BASE1@*@ALT1@/2000000', 0, 161011, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (21, 52,  0, 52,  1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- mixing box: protection of the opening (54 none)
    (22, 54,  1, 862, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (22, 53,  0, 53,  1, 2, NULL, NULL, '=PRTABLE(PREZZI;CODINTERNO=''GRIGLIA'';4;2)*@BASE1@*@ALT1@/2000000', 10, 161012, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- mixing box: flexible connection of the opening (56 none); priced by the damper perimeter
    (23, 56,  1, 863, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (23, 818, 0, 818, 1, 2, NULL, NULL, '=PRTABLE(PREZZI;CODINTERNO=''GIUNTOANT'';4;2)*(2*@BASE1@+@ALT1@)/1000', 15, 161013, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- fan kind (478 plug fan); the fan itself is priced by the fan selection
    (51, 478, 1, 478, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (51, 146, 0, 146, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (51, 147, 0, 147, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- motor
    (54, 153, 1, 153, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (54, 172, 0, 172, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (54, 584, 0, 584, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 1, 0, 0, 1),
    -- fan outlet flexible connection (157), priced by the passage perimeter
    (56, 157, 1, 157, 1, 1, NULL, NULL, '=PRTABLE(PREZZI;CODINTERNO=''GIUNTOVENT'';4;2)*(@BASE1@+@ALT1@)/1000', 15, 161014, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (56, 815, 0, 815, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- fan outlet damper (160 none); the fan prices the damper of its own
    -- outlet-damper table, the value carries the fitting minutes
    (57, 160, 1, 160, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (57, 816, 0, 816, 1, 2, NULL, NULL, NULL, 20, 161015, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- plenum: inspection door, lamp, porthole
    (850, 851, 1, 851, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (850, 852, 0, 852, 1, 2, NULL, NULL, 'PORTAISP', 30, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (853, 854, 1, 854, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (853, 855, 0, 855, 1, 2, NULL, NULL, 'LAMPADA', 20, NULL, 0, 0, 0, 1, 0, 0, 0, 1, 0),
    (856, 857, 1, 857, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (856, 858, 0, 858, 1, 2, NULL, NULL, 'OBLO', 15, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- steam humidifier: distributor across the passage width (a single
    -- lance per metre of width, or a multi-lance grid over the face for a
    -- short absorption distance)
    (864, 865, 1, 865, 1, 1, NULL, NULL, '=PRTABLE(PREZZI;CODINTERNO=''DISTRVAP'';4;2)*@BASE1@/1000', 20, 161028, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (864, 866, 0, 866, 1, 2, NULL, NULL, '=PRTABLE(PREZZI;CODINTERNO=''DISTRVAPML'';4;2)*@BASE1@*@ALT1@/1000000', 40, 161029, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- plate heat exchanger: by-pass damper over a third of the passage height
    (867, 868, 1, 868, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (867, 869, 0, 869, 1, 2, NULL, NULL, '=PRTABLE(PREZZI;CODINTERNO=''SERRALU'';4;2)*@BASE1@*@ALT1@/3000000', 30, 161010, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- plate heat exchanger: the plate pack, priced by the face area
    (870, 871, 1, 871, 1, 1, NULL, NULL, '=PRTABLE(PREZZI;CODINTERNO=''RECPIAL'';4;2)*@BASE1@*@ALT1@/1000000', 0, 161030, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (870, 872, 0, 872, 1, 2, NULL, NULL, '=PRTABLE(PREZZI;CODINTERNO=''RECPIEP'';4;2)*@BASE1@*@ALT1@/1000000', 0, 161031, 0, 0, 0, 1, 0, 0, 0, 0, 0);

-- Labour rows (minutes) by section type; the phases are those of the
-- prices database. TMTABLE reads the component curves below.
INSERT INTO "TEMPI MANODOPERA" ("IDSEZIONE", "FASE", "TEMPO", "CONDIZIONE", "ORDINE", "DESCRIZIONE") VALUES
    (3,  7,  '=30+@BASE@*@ALT@/1000000*20', NULL, 1, 'Montaggio batteria'),
    (3,  15, '=20+@BASE@/100', NULL, 2, 'Bacinella raccolta condensa'),
    (3,  7,  '15', '@TIPOSEP@>0', 3, 'Separatore di gocce'),
    (4,  7,  '=25+@BASE@*@ALT@/1000000*15', NULL, 1, 'Montaggio batteria'),
    (6,  11, '=TMTABLE(SERRANDA;(@BASE@);5)', '@ACC21@#52', 1, 'Montaggio serranda'),
    (6,  6,  '=10+@BASE@/200', NULL, 2, 'Pannellatura camera di miscela'),
    (10, 9,  '=TMTABLE(TELAIOFILTRI;(@BASE1@);5)', NULL, 1, 'Telaio portafiltri'),
    (10, 9,  '=10+@BASE1@*@ALT1@/1000000*8', NULL, 2, 'Celle filtranti'),
    (11, 9,  '=TMTABLE(TELAIOFILTRI;(@BASE1@);5)', NULL, 1, 'Telaio portafiltri'),
    (11, 9,  '=15+@BASE1@*@ALT1@/1000000*12', NULL, 2, 'Filtri a tasche'),
    (11, 9,  '=5+@BASE1@*@ALT1@/1000000*6', '@ACC3@#7', 3, 'Prefiltri'),
    (16, 6,  '=10+@LEN@/100', NULL, 1, 'Pannellatura plenum'),
    (21, 8,  '=TMTABLE(VENTILATORE;(@BASE@);4)', NULL, 1, 'Montaggio ventilatore e motore'),
    (21, 12, '45', NULL, 2, 'Collegamento elettrico motore'),
    (21, 16, '20', NULL, 3, 'Prova di funzionamento'),
    (24, 6,  '=10+@LEN@/100', NULL, 1, 'Pannellatura plenum'),
    (8,  11, '=TMTABLE(SERRANDA;(@BASE@);5)', '@ACC21@#52', 1, 'Montaggio serranda'),
    (8,  6,  '=10+@BASE@/200', NULL, 2, 'Pannellatura camera di miscela'),
    (17, 10, '=20+@BASE1@/100', NULL, 1, 'Montaggio distributore di vapore'),
    (17, 15, '=20+@BASE@/100', NULL, 2, 'Bacinella raccolta condensa'),
    (22, 7,  '=40+@BASE@*@ALT@/1000000*30', NULL, 1, 'Montaggio recuperatore a piastre'),
    (22, 15, '=20+@BASE@/100', NULL, 2, 'Bacinella raccolta condensa'),
    (25, 4,  '=10+@BASE@/200', NULL, 1, 'Telaio di giunzione');

-- Component minutes against the casing width (mm), by cost centre.
INSERT INTO "TEMPI COMPONENTI" ("CODICE", "IDCC", "VMIN", "TMIN", "VMED", "TMED", "VMAX", "TMAX") VALUES
    ('VENTILATORE',  4, 600, 60, 1200, 90, 2400, 150),
    ('TELAIOFILTRI', 5, 500, 20, 1200, 35, 2400, 60),
    ('SERRANDA',     5, 500, 20, 1200, 30, 2400, 50),
    ('PANNELLO',     3, 500,  8, 1200, 12, 2400, 20),
    ('PROFILO',      2, 500,  3, 1500,  6, 3000, 10);

-- BIM properties: length and pressure drop of every type, the filter class
-- of the filters. The value keys are answered by the section kinds.
INSERT INTO "BIM PROPERTIES" ("IDDESCR", "VALORE", "TIPO", "LINK", "GRUPPO", "UOM", "COND", "IDSEZIONE", "TIPOVAL")
SELECT 70000, '/v1', 2, NULL, -5000221, 88, NULL, "IDSEZIONE", 0 FROM "SEZIONI";
INSERT INTO "BIM PROPERTIES" ("IDDESCR", "VALORE", "TIPO", "LINK", "GRUPPO", "UOM", "COND", "IDSEZIONE", "TIPOVAL")
SELECT 70060, '/v2', 2, NULL, -5000221, 0, NULL, "IDSEZIONE", 0 FROM "SEZIONI" WHERE "IDPERDITE" > 0;
INSERT INTO "BIM PROPERTIES" ("IDDESCR", "VALORE", "TIPO", "LINK", "GRUPPO", "UOM", "COND", "IDSEZIONE", "TIPOVAL") VALUES
    (161090, '/v3', 2, NULL, -5000221, 0, NULL, 10, 1),
    (161090, '/v3', 2, NULL, -5000221, 0, NULL, 11, 1);

-- JSON export: one header per section type (export order 1) with its
-- type, length and height.
INSERT INTO "JSONTESTA" ("IDJSON", "ORD", "ORDINTERNO", "COND", "NOME", "IDSEZ")
SELECT "IDSEZIONE", 1, 1, NULL, 'section', "IDSEZIONE" FROM "SEZIONI";
INSERT INTO "JSONVAL" ("IDJSONTESTA", "VALORE", "CHIAVE", "ord", "FORMATO", "JSONEXPORT")
SELECT "IDJSON", '=@SECT@', 'type', 1, 2, 1 FROM "JSONTESTA";
INSERT INTO "JSONVAL" ("IDJSONTESTA", "VALORE", "CHIAVE", "ord", "FORMATO", "JSONEXPORT")
SELECT "IDJSON", '=@LEN@', 'length', 2, 2, 1 FROM "JSONTESTA";
INSERT INTO "JSONVAL" ("IDJSONTESTA", "VALORE", "CHIAVE", "ord", "FORMATO", "JSONEXPORT")
SELECT "IDJSON", '=@HEIGHT@', 'height', 3, 2, 1 FROM "JSONTESTA";
INSERT INTO "JSONVAL" ("IDJSONTESTA", "VALORE", "CHIAVE", "ord", "FORMATO", "JSONEXPORT") VALUES
    (10, '/v3', 'filterClass', 4, 0, 1),
    (11, '/v3', 'filterClass', 4, 0, 1);

-- Calculation parameters (by position): 1 coil capacity margin %, 2 share of
-- the final filter drop in the design drop %, 3 minimum-efficiency factor,
-- 4 filter air-flow factor.
INSERT INTO "SET PARAMETRI" ("IDPAR", "NOME", "SET1", "SET2") VALUES
    (1, 'Margine resa batterie %', 100, 110),
    (2, 'Perdita filtri di progetto % della finale', 100, 100),
    (3, 'Fattore rendimento minimo', 1.0, 1.0),
    (4, 'Fattore portata filtri', 1.0, 1.1);

-- Miscellaneous factors: a first value of 1, default motor margins of 10,
-- 15 and 20 %, minimum margins of 5, 10 and 15 %, adjustable feet up to a
-- net width of 1500 mm, feet at most 1800 mm apart. Nine equal rows: the
-- program reads the first row's nine values, and a reader that takes value k
-- from row k finds the same nine.
INSERT INTO "MOLTIPLICATORI_VARI" ("IDMOLT", "MOLT1", "MOLT2", "MOLT3", "MOLT4", "MOLT5", "MOLT6", "MOLT7", "MOLT8",
                                   "MOLT9") VALUES
    (1, 1.0, 10, 15, 20, 5, 10, 15, 1500, 1800),
    (2, 1.0, 10, 15, 20, 5, 10, 15, 1500, 1800),
    (3, 1.0, 10, 15, 20, 5, 10, 15, 1500, 1800),
    (4, 1.0, 10, 15, 20, 5, 10, 15, 1500, 1800),
    (5, 1.0, 10, 15, 20, 5, 10, 15, 1500, 1800),
    (6, 1.0, 10, 15, 20, 5, 10, 15, 1500, 1800),
    (7, 1.0, 10, 15, 20, 5, 10, 15, 1500, 1800),
    (8, 1.0, 10, 15, 20, 5, 10, 15, 1500, 1800),
    (9, 1.0, 10, 15, 20, 5, 10, 15, 1500, 1800);

-- Damper sizing: outdoor and exhaust air at up to 4 to 6 m/s, recirculation
-- at up to 5 to 7 m/s, at most three times as wide as high.
INSERT INTO "LIMITISERRANDE" ("IDLIMITE", "FLUSSO", "VELOCITA", "RAPPORTO", "APPLICAZIONE") VALUES
    (1, 5000,    4.0, 3.0, 1),
    (2, 15000,   5.0, 3.0, 1),
    (3, 1000000, 6.0, 3.0, 1),
    (4, 5000,    5.0, 3.0, 2),
    (5, 1000000, 7.0, 3.0, 2);

INSERT INTO "ASHRAE2017" ("ID", "PLACE", "COUNTRY", "TDRYS", "TWES", "TDWPS", "TDRYW") VALUES
    (1, 'Italia', 'Milano', 33.5, 23.5, 22.5, -5.0),
    (2, 'Italia', 'Roma',   33.5, 22.5, 22.0, -1.0),
    (3, 'Italia', 'Torino', 32.0, 22.0, 21.5, -6.0);

-- Sheet-part holes: a series of fixing holes along a roof sheet, a single
-- four-sided cable opening that only a unit with controls gets, and the two
-- corner holes of a drain-pan sheet.
INSERT INTO "FORI PER LAMIERE" ("IDFORO", "CODICELAM", "X", "Y", "PASSO", "DIMENSIONE", "DIREZIONE", "NUMERO",
                                "XFINE", "YFINE", "TIPOFORO", "ALTEZZA", "CONDIZIONE", "RIFX", "RIFY") VALUES
    (1, 'LAM-COP', '25', '12.5', '-150', '6.5', 0, '', 'L-25', '12.5', 1, NULL, NULL, 1, 1),
    (2, 'LAM-COP', '100', 'B/2', '0', '80', 0, '1', NULL, NULL, 2, '40', 'REGOLAZIONE>0', 1, 2),
    (3, 'LAM-BAC', '20', '20', '0', '8', 1, '2', '20', 'B-20', 1, NULL, '', 1, 1);

-- Eurovent coefficients, the same three air-flow ranges each year from 2024
-- to 2030 (ids (year - 2024) x 3 + 1 to + 3). Our own figures, of the order
-- of the rating tolerances that the Eurovent certification programmes allow
-- between declared and tested performance of coils, heat exchangers and
-- air-handling units: a few per cent less capacity, 3 to 8 % more pressure
-- drop, a few per cent more fan power; no safety factor on the recovery
-- pair, no extra attenuation rows.
WITH RECURSIVE anni(a) AS (SELECT 2024 UNION ALL SELECT a + 1 FROM anni WHERE a < 2030),
fasce(f, pmin, pmax, potbf) AS (SELECT 1, 1, 5000, 0.95 UNION ALL SELECT 2, 5001, 15000, 0.96
                                UNION ALL SELECT 3, 15001, 100000, 0.97)
INSERT INTO "COEFFICIENTI_EUROVENT" ("IDCOEFFEURO", "ANNO", "PORTATAMIN", "PORTATAMAX",
    "DPAIR_BC", "DPLIQ_BC", "POT_BC", "PORTLIQ_BC", "DPAIR_BF", "DPLIQ_BF", "POT_BF", "PORTLIQ_BF",
    "DPAIR_BR", "DPLIQ_BR", "POT_BR", "PORTLIQ_BR", "SAFETY_BR",
    "DPAIR_EST_RECSTAT", "DPAIR_ESP_RECSTAT", "POT_RECSTAT", "DPAIR_EST_RECROT", "DPAIR_ESP_RECROT", "POT_RECROT",
    "POT_VENT", "POTASS_VENT", "ATT_ASP_VENT", "ATT_MAN_VENT", "ATT_EXTRAPANN_VENT")
SELECT (a - 2024) * 3 + f, a, pmin, pmax,
       1.05, 1.05, 0.97, 1.00, 1.08, 1.05, potbf, 1.00,
       1.05, 1.05, 0.95, 1.00, 0,
       1.05, 1.05, 0.97, 1.05, 1.05, 0.97,
       1.03, 1.03, 0, 0, 0
FROM anni, fasce ORDER BY a, f;

-- [CARATTERISTICHE STRUTTURALI]: one row per casing code and insulation kind.
-- Panel thickness from the wall allowance (half of 50, 84, 92 or 126 mm);
-- the casing classes are those of EN 1886 as a range of this build states
-- them on its data sheets: the 60 mm profiles D1 and L1, the 40 mm ones D2
-- and L2; thermal transmittance and bridging better with thicker panels and
-- with polyurethane (typical catalogue figures, not test results). The
-- printed texts follow the data sheet's labels: designations only (frame,
-- panel, insulation, class), which read alike in every document language.
INSERT INTO "CARATTERISTICHE STRUTTURALI" VALUES
(1, 0, 1, 'Cassa serie 1, pannello 25 mm', 'Al 40 mm', '25 mm', 'MW 90 kg/m³', 'D2', 'L2', 'F9', 'T4', 'TB4', 'CS01-40-25-MW'),
(2, 0, 2, 'Cassa serie 1, pannello 42 mm', 'Al 40 mm', '42 mm', 'MW 90 kg/m³', 'D2', 'L2', 'F9', 'T3', 'TB3', 'CS02-40-42-MW'),
(3, 0, 3, 'Cassa serie 2, pannello 42 mm', 'Al 40 mm', '42 mm', 'MW 90 kg/m³', 'D2', 'L2', 'F9', 'T3', 'TB3', 'CS03-40-42-MW'),
(4, 0, 4, 'Cassa serie 4, pannello 46 mm', 'Al 60 mm', '46 mm', 'MW 90 kg/m³', 'D1', 'L1', 'F9', 'T3', 'TB3', 'CS04-60-46-MW'),
(5, 0, 5, 'Cassa serie 6, pannello 46 mm', 'Al 60 mm', '46 mm', 'MW 90 kg/m³', 'D1', 'L1', 'F9', 'T3', 'TB3', 'CS05-60-46-MW'),
(6, 0, 6, 'Cassa serie 4, pannello 63 mm', 'Al 60 mm', '63 mm', 'MW 90 kg/m³', 'D1', 'L1', 'F9', 'T2', 'TB2', 'CS06-60-63-MW'),
(7, 0, 7, 'Cassa serie 6, pannello 63 mm', 'Al 60 mm', '63 mm', 'MW 90 kg/m³', 'D1', 'L1', 'F9', 'T2', 'TB2', 'CS07-60-63-MW'),
(8, 0, 8, 'Cassa serie 7, pannello 63 mm', 'Al 60 mm', '63 mm', 'MW 90 kg/m³', 'D1', 'L1', 'F9', 'T2', 'TB2', 'CS08-60-63-MW'),
(9, 0, 9, 'Cassa serie 5, pannello 63 mm', 'Al 60 mm', '63 mm', 'MW 90 kg/m³', 'D1', 'L1', 'F9', 'T2', 'TB2', 'CS09-60-63-MW'),
(10, 0, 10, 'Cassa serie 6, pannello 46 mm', 'Al 60 mm', '46 mm', 'MW 90 kg/m³', 'D1', 'L1', 'F9', 'T3', 'TB3', 'CS10-60-46-MW'),
(11, 0, 11, 'Cassa serie 6, pannello 63 mm', 'Al 60 mm', '63 mm', 'MW 90 kg/m³', 'D1', 'L1', 'F9', 'T2', 'TB2', 'CS11-60-63-MW'),
(12, 0, 12, 'Cassa serie 7, pannello 63 mm', 'Al 60 mm', '63 mm', 'MW 90 kg/m³', 'D1', 'L1', 'F9', 'T2', 'TB2', 'CS12-60-63-MW'),
(13, 0, 13, 'Cassa serie 4, pannello 46 mm', 'Al 60 mm', '46 mm', 'MW 90 kg/m³', 'D1', 'L1', 'F9', 'T3', 'TB3', 'CS13-60-46-MW'),
(14, 0, 14, 'Cassa serie 4, pannello 63 mm', 'Al 60 mm', '63 mm', 'MW 90 kg/m³', 'D1', 'L1', 'F9', 'T2', 'TB2', 'CS14-60-63-MW'),
(15, 0, 15, 'Cassa serie 5, pannello 63 mm', 'Al 60 mm', '63 mm', 'MW 90 kg/m³', 'D1', 'L1', 'F9', 'T2', 'TB2', 'CS15-60-63-MW'),
(16, 1, 1, 'Cassa serie 1, pannello 25 mm', 'Al 40 mm', '25 mm', 'PUR 42 kg/m³', 'D2', 'L2', 'F9', 'T4', 'TB4', 'CS01-40-25-PU'),
(17, 1, 2, 'Cassa serie 1, pannello 42 mm', 'Al 40 mm', '42 mm', 'PUR 42 kg/m³', 'D2', 'L2', 'F9', 'T2', 'TB3', 'CS02-40-42-PU'),
(18, 1, 3, 'Cassa serie 2, pannello 42 mm', 'Al 40 mm', '42 mm', 'PUR 42 kg/m³', 'D2', 'L2', 'F9', 'T2', 'TB3', 'CS03-40-42-PU'),
(19, 1, 4, 'Cassa serie 4, pannello 46 mm', 'Al 60 mm', '46 mm', 'PUR 42 kg/m³', 'D1', 'L1', 'F9', 'T2', 'TB3', 'CS04-60-46-PU'),
(20, 1, 5, 'Cassa serie 6, pannello 46 mm', 'Al 60 mm', '46 mm', 'PUR 42 kg/m³', 'D1', 'L1', 'F9', 'T2', 'TB3', 'CS05-60-46-PU'),
(21, 1, 6, 'Cassa serie 4, pannello 63 mm', 'Al 60 mm', '63 mm', 'PUR 42 kg/m³', 'D1', 'L1', 'F9', 'T2', 'TB2', 'CS06-60-63-PU'),
(22, 1, 7, 'Cassa serie 6, pannello 63 mm', 'Al 60 mm', '63 mm', 'PUR 42 kg/m³', 'D1', 'L1', 'F9', 'T2', 'TB2', 'CS07-60-63-PU'),
(23, 1, 8, 'Cassa serie 7, pannello 63 mm', 'Al 60 mm', '63 mm', 'PUR 42 kg/m³', 'D1', 'L1', 'F9', 'T2', 'TB2', 'CS08-60-63-PU'),
(24, 1, 9, 'Cassa serie 5, pannello 63 mm', 'Al 60 mm', '63 mm', 'PUR 42 kg/m³', 'D1', 'L1', 'F9', 'T2', 'TB2', 'CS09-60-63-PU'),
(25, 1, 10, 'Cassa serie 6, pannello 46 mm', 'Al 60 mm', '46 mm', 'PUR 42 kg/m³', 'D1', 'L1', 'F9', 'T2', 'TB3', 'CS10-60-46-PU'),
(26, 1, 11, 'Cassa serie 6, pannello 63 mm', 'Al 60 mm', '63 mm', 'PUR 42 kg/m³', 'D1', 'L1', 'F9', 'T2', 'TB2', 'CS11-60-63-PU'),
(27, 1, 12, 'Cassa serie 7, pannello 63 mm', 'Al 60 mm', '63 mm', 'PUR 42 kg/m³', 'D1', 'L1', 'F9', 'T2', 'TB2', 'CS12-60-63-PU'),
(28, 1, 13, 'Cassa serie 4, pannello 46 mm', 'Al 60 mm', '46 mm', 'PUR 42 kg/m³', 'D1', 'L1', 'F9', 'T2', 'TB3', 'CS13-60-46-PU'),
(29, 1, 14, 'Cassa serie 4, pannello 63 mm', 'Al 60 mm', '63 mm', 'PUR 42 kg/m³', 'D1', 'L1', 'F9', 'T2', 'TB2', 'CS14-60-63-PU'),
(30, 1, 15, 'Cassa serie 5, pannello 63 mm', 'Al 60 mm', '63 mm', 'PUR 42 kg/m³', 'D1', 'L1', 'F9', 'T2', 'TB2', 'CS15-60-63-PU');

-- [VANO_LARGHEZZA_MIN]: the steam humidifier's generator and its drain need
-- 800 mm beside the unit, the nozzle humidifier's pump set and tank 1000 mm;
-- a direct-expansion coil of a unit over 1500 mm high (two refrigerant
-- circuits, their valves and distributors) 800 mm. Service clearances as a
-- maker's installation sheets give them for such parts, rounded to the
-- compartment sizes.
INSERT INTO "VANO_LARGHEZZA_MIN" ("IDLARGMINVANO", "IDSEZIONE", "COND", "IDCOMBOVANO", "ORDERMINVANO") VALUES
    (1, 17, NULL, 2, 1),
    (2, 19, '', 3, 1),
    (3, 1, '@ALT1@>1500', 2, 1);

-- [LAMIERATI]: the fan section's motor base plate (a blank folded on two
-- sides, two of them in units wider than 1400 mm), the frame support of its
-- outlet damper (only with the damper, option 57 at value 816) and the
-- identification plate every section carries (a counted item). The damper
-- support is the damper's size with its flanges: the damper table's rule, a
-- housed fan's outlet up to the next 50 mm, a plug fan's impeller diameter
-- times 1.1 to the nearest 50 mm.
INSERT INTO "LAMIERATI" ("IDLAMIERATO", "IDSEZIONE", "TIPO", "NOME", "DESCRIZIONE", "F0", "F1", "F2", "F3",
    "F4", "F5", "F6", "F7", "F8", "F9", "QUANTITA", "MATERIALE", "SPESSORE", "CONDIZIONE2", "CONDIZIONE1") VALUES
    (1, 21, 2, 'BASEMOT', 'Motor base plate', '=@BASE1@-100', '=@LEN@/2', '40', '40', NULL, NULL, NULL, NULL,
        NULL, NULL, '=1+(@BASE1@>1400)', '-1', 2.0, NULL, NULL),
    (2, 21, 2, 'SUPPSERR', 'Outlet damper support',
        '=(@TIPOFAN@=1)*50*INT((@LBOCCA@+49)/50)+(1-(@TIPOFAN@=1))*50*INT(1.1*@DIAM@/50+0.5)',
        '=(@TIPOFAN@=1)*50*INT((@ABOCCA@+49)/50)+(1-(@TIPOFAN@=1))*50*INT(1.1*@DIAM@/50+0.5)',
        '30', '30', NULL, NULL, '30', '30', NULL, NULL, '1',
        '-1', -1, NULL, '@ACC57@=816'),
    (3, 999, 1, 'TARGA', 'Identification plate', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '1',
        '2', -1, NULL, NULL);
