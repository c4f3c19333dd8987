-- Demo catalogue rows of the plate heat exchanger (macchine-stat49).
--
-- Sources:
-- - Option and value ids: those the plate exchanger's rules, its selection
--   codes, its prices and its texts test (the ids are glossary ids); the
--   wording of the values is ours (language-stat49). The base seeds gave
--   type 22 the options 867 and 870 (macchine.seed: by-pass damper and pack
--   material of the demo units) and 89, 152, 153, 155, 169, 202, 206, 213,
--   218 (macchine-recbase47); this file adds the others and the values the
--   base left out, and gives the options the grid order below.
-- - Filter classes of the two banks: the base's three classes keep their
--   pressure-drop rows 301 to 303; the six further classes take the rows
--   304 to 309 that the wheel's classes of the same kind use
--   (macchine-rot48), the exhaust side the outdoor side's rows.
-- - The adiabatic variant (type 31) is made as a type-22 section and takes
--   type 22's options; the sheet metal and labour times it reads by its
--   type (31) are type 22's, copied below. Its length is the geometry's
--   (type 22's length rows serve both).

-- The grid order of the plate's options: the arrangement and the pack, the
-- selection options of the three makers, the bypass, the two banks and
-- their accessories, the recirculation actuator, then the base's options.
INSERT OR REPLACE INTO "ACCESSORI_PER_SEZIONE" ("IDSezione", "IDAccessorio", "ORDER", "PrintAlways", "tipo", "select", "visibile") VALUES
    (22, 86, 1, 0, 0, 0, 1),    -- arrangement
    (22, 123, 2, 0, 0, 0, 1),   -- series (maker 1)
    (22, 87, 3, 0, 0, 0, 1),    -- plate material
    (22, 88, 4, 0, 0, 0, 1),    -- leak tightness
    (22, 179, 5, 0, 0, 0, 1),   -- plate spacing (maker 1)
    (22, 194, 6, 0, 0, 0, 1),   -- execution for humid air
    (22, 205, 7, 0, 0, 0, 1),   -- sealing
    (22, 248, 8, 0, 0, 0, 1),   -- plate coating (Hoval)
    (22, 265, 9, 0, 0, 0, 1),   -- tightness class (Hoval)
    (22, 266, 10, 0, 0, 0, 1),  -- gaskets (ERI)
    (22, 267, 11, 0, 0, 0, 1),  -- bypass side (ERI)
    (22, 268, 12, 0, 0, 0, 1),  -- pack turned (ERI)
    (22, 89, 13, 0, 0, 0, 1),   -- bypass
    (22, 152, 14, 0, 0, 0, 1),  -- outdoor-air bank class
    (22, 213, 15, 0, 0, 0, 1),  -- its cells
    (22, 206, 16, 0, 0, 0, 1),  -- exhaust-air bank class
    (22, 218, 17, 0, 0, 0, 1),  -- its cells
    (22, 153, 18, 0, 0, 0, 1),  -- bank pressure monitoring
    (22, 154, 19, 0, 0, 0, 1),  -- access to the banks
    (22, 155, 20, 0, 0, 0, 1),  -- panel
    (22, 156, 21, 0, 0, 0, 1),  -- inspection window
    (22, 195, 22, 0, 0, 0, 1),  -- bank frame
    (22, 202, 23, 0, 0, 0, 1),  -- additional filters
    (22, 241, 24, 0, 0, 0, 1),  -- recirculation damper actuator
    (22, 169, 25, 0, 0, 0, 1),  -- speed control (base)
    (22, 870, 26, 1, 0, 0, 1),  -- pack material (demo units)
    (22, 867, 27, 1, 0, 0, 1);  -- by-pass damper (demo units)

-- VAL1 and VAL2 of a class value: its pressure-drop row. The numeric codes
-- the selection sends are the section's rules (no column).
INSERT INTO "ACCESSORI" ("IDAccessorio", "IDValAccessorio", "Default", "IDDescr", "CHECK", "Orderacc", "ABILITA", "DISABILITA",
                         "CODPREZZO", "TEMPO", "IDDESCRDB", "VAL1", "VAL2", "VAL3", "VISIBILE", "AI", "AO", "DI", "DO", "BUS") VALUES
    -- 86 arrangement: 230 side by side, 231 stacked
    (86, 230, 1, 230, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (86, 231, 0, 231, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- 87 plate material: 232 aluminium, 233 epoxy-coated, 902 stainless steel, 920 to 922 ERI's
    (87, 232, 1, 232, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (87, 233, 0, 233, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (87, 902, 0, 902, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (87, 920, 0, 920, 1, 4, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (87, 921, 0, 921, 1, 5, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (87, 922, 0, 922, 1, 6, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- 88 leak tightness: 234 standard, 235 reinforced
    (88, 234, 1, 234, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (88, 235, 0, 235, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- 123 series of maker 1: 319 modular, 320 single pack
    (123, 319, 1, 319, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (123, 320, 0, 320, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- 152 outdoor-air bank: six further classes (kinds 15, 16, 2, 3, 4, 17)
    (152, 610, 0, 610, 1, 5, NULL, NULL, NULL, 0, NULL, 304, 304, 0, 1, 0, 0, 0, 0, 0),
    (152, 611, 0, 611, 1, 6, NULL, NULL, NULL, 0, NULL, 305, 305, 0, 1, 0, 0, 0, 0, 0),
    (152, 612, 0, 612, 1, 7, NULL, NULL, NULL, 0, NULL, 306, 306, 0, 1, 0, 0, 0, 0, 0),
    (152, 613, 0, 613, 1, 8, NULL, NULL, NULL, 0, NULL, 307, 307, 0, 1, 0, 0, 0, 0, 0),
    (152, 662, 0, 662, 1, 9, NULL, NULL, NULL, 0, NULL, 308, 308, 0, 1, 0, 0, 0, 0, 0),
    (152, 669, 0, 669, 1, 10, NULL, NULL, NULL, 0, NULL, 309, 309, 0, 1, 0, 0, 0, 0, 0),
    -- 153 bank monitoring: a clogging indicator and a U-tube gauge besides the base's
    (153, 396, 0, 396, 1, 4, NULL, NULL, NULL, 10, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (153, 397, 0, 397, 1, 5, NULL, NULL, NULL, 10, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- 154 access to the banks: 398 none, 399 door, 400 removable panel
    (154, 398, 1, 398, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (154, 399, 0, 399, 1, 2, NULL, NULL, NULL, 15, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (154, 400, 0, 400, 1, 3, NULL, NULL, NULL, 10, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- 156 inspection window: 403 none, 404 fitted
    (156, 403, 1, 403, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (156, 404, 0, 404, 1, 2, NULL, NULL, NULL, 10, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- 179 plate spacing of maker 1: 484 chosen by the selection, then the spacings
    (179, 484, 1, 484, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (179, 750, 0, 750, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (179, 751, 0, 751, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (179, 752, 0, 752, 1, 4, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (179, 487, 0, 487, 1, 5, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (179, 488, 0, 488, 1, 6, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (179, 489, 0, 489, 1, 7, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (179, 490, 0, 490, 1, 8, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (179, 486, 0, 486, 1, 9, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (179, 485, 0, 485, 1, 10, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (179, 901, 0, 901, 1, 11, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (179, 749, 0, 749, 1, 12, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- 194 execution for humid air: 527 standard, 526 humid exhaust air
    (194, 527, 1, 527, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (194, 526, 0, 526, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- 195 bank frame: 529 fixed, 528 withdrawable
    (195, 529, 1, 529, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (195, 528, 0, 528, 1, 2, NULL, NULL, NULL, 15, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- 205 sealing: 568 without, 567 sealed pack
    (205, 568, 1, 568, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (205, 567, 0, 567, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- 206 exhaust-air bank: six further classes (kinds 15, 16, 2, 3, 4, 17)
    (206, 606, 0, 606, 1, 5, NULL, NULL, NULL, 0, NULL, 304, 304, 0, 1, 0, 0, 0, 0, 0),
    (206, 607, 0, 607, 1, 6, NULL, NULL, NULL, 0, NULL, 305, 305, 0, 1, 0, 0, 0, 0, 0),
    (206, 608, 0, 608, 1, 7, NULL, NULL, NULL, 0, NULL, 306, 306, 0, 1, 0, 0, 0, 0, 0),
    (206, 609, 0, 609, 1, 8, NULL, NULL, NULL, 0, NULL, 307, 307, 0, 1, 0, 0, 0, 0, 0),
    (206, 664, 0, 664, 1, 9, NULL, NULL, NULL, 0, NULL, 308, 308, 0, 1, 0, 0, 0, 0, 0),
    (206, 671, 0, 671, 1, 10, NULL, NULL, NULL, 0, NULL, 309, 309, 0, 1, 0, 0, 0, 0, 0),
    -- 241 recirculation damper actuator: 734 none, 735 modulating (needs the damper)
    (241, 734, 1, 734, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (241, 735, 0, 735, 1, 2, NULL, NULL, NULL, 20, NULL, 0, 0, 0, 1, 0, 1, 0, 0, 0),
    -- 248 plate coating of the Hoval maker: its code is the value - 757, -1 for 757
    (248, 757, 1, 757, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (248, 758, 0, 758, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (248, 759, 0, 759, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (248, 769, 0, 769, 1, 4, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- 265 tightness class of the Hoval maker: 807 standard, 808 high
    (265, 807, 1, 807, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (265, 808, 0, 808, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- 266 gaskets of the ERI maker: 777 with, 776 without
    (266, 777, 1, 777, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (266, 776, 0, 776, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- 267 bypass side of the ERI maker: 778 by the inspection side, 779 to 781 fixed
    (267, 778, 1, 778, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (267, 779, 0, 779, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (267, 780, 0, 780, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (267, 781, 0, 781, 1, 4, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- 268 ERI pack: 782 standard, 783 high-efficiency plates
    (268, 782, 1, 782, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (268, 783, 0, 783, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0);

-- The classes' order: "no bank" stays first, the base's three classes
-- before the new six.
UPDATE "SEZIONI" SET "NUMACC" = (SELECT COUNT(*) FROM "ACCESSORI_PER_SEZIONE" WHERE "IDSezione" = 22)
WHERE "IDSEZIONE" = 22;

-- The adiabatic variant's sheet metal and labour times (read by its type, 31): type 22's.
INSERT INTO "TEMPI MANODOPERA" ("IDSEZIONE", "FASE", "TEMPO", "CONDIZIONE", "ORDINE", "DESCRIZIONE")
    SELECT 31, "FASE", "TEMPO", "CONDIZIONE", "ORDINE", "DESCRIZIONE" FROM "TEMPI MANODOPERA" WHERE "IDSEZIONE" = 22;
INSERT INTO "LAMIERATI" ("IDLAMIERATO", "IDSEZIONE", "TIPO", "NOME", "DESCRIZIONE", "F0", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "F13", "QUANTITA", "MATERIALE", "SPESSORE", "DISEGNO", "VALORE", "CODICE", "CONDIZIONE2", "F15", "F16", "F17", "F18", "TESTO", "CONDIZIONE1", "IDMACCHINA", "LATOISPEZIONE", "LATOATTACCHI", "PIANO", "PIANO2", "POSIZIONE")
    SELECT (SELECT MAX("IDLAMIERATO") FROM "LAMIERATI") + "IDLAMIERATO", 31, "TIPO", "NOME", "DESCRIZIONE", "F0", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "F13", "QUANTITA", "MATERIALE", "SPESSORE", "DISEGNO", "VALORE", "CODICE", "CONDIZIONE2", "F15", "F16", "F17", "F18", "TESTO", "CONDIZIONE1", "IDMACCHINA", "LATOISPEZIONE", "LATOATTACCHI", "PIANO", "PIANO2", "POSIZIONE" FROM "LAMIERATI" WHERE "IDSEZIONE" = 22;

-- The demo machines' extra length for a plate pack (LSTATICO, mm): the pack
-- stands on its diagonal across the passage and the deck above it (one
-- passage height more and the 60 mm profile between them), so that the
-- nominal flow finds packs of the makers' sizes (our estimate; the pack
-- itself may be taller than the casing, the section then takes its special
-- height). No extra width (BSTATICO 0): the pack takes the passage's width.
-- The Jov line's machines (macchine-Jov.seed) have the same passages.
UPDATE "MACCHINE" SET "LSTATICO" = "H1" + 60;
