-- Demo catalogue rows of the rotary heat wheel (macchine-rot48).
--
-- Sources:
-- - Option and value ids: those the wheel's rules, selection records and
--   texts test; the wording of the values is ours (language-rot48). The
--   base seed (macchine-recbase47) gave type 23 the options 167, 169, 171,
--   172, 174, 203, 207, 219, 220 and 89; this file adds the others and the
--   values the base left out, and gives the options the grid order below.
-- - Filter classes: the base's three classes keep their pressure-drop rows
--   (301 to 303, pleated 311 to 313); the six further classes get rows 304
--   to 309 (pleated 314 to 319) built the same way from the demo filter
--   rows (macchine.seed: 12 ISO ePM10 50%, 11 ISO ePM1 60%, 13 ISO ePM1 80%),
--   M6 and F8 taken 10% and 15% above the row of the class below them (our
--   estimates). The exhaust-side classes share the outdoor side's rows.
-- - Attenuation: the wheel itself (type 23) as a 250 mm deep matrix of thin
--   channels, about the insertion loss of a short splitter silencer (our
--   estimate); each bank row as the demo filter row of its class.
-- - Sheet metal, labour and length rows: our estimates from the plate's
--   rows of macchine-recbase47 (the wheel needs a partition across the
--   casing and a drive to wire).

-- The grid order of the wheel's options: the arrangement and the rotor
-- first (the Jov line shows the first three only), then the banks and their
-- accessories, the maker-3 options, the recirculation actuator and the
-- bypass. The base's rows of type 23 are replaced with their new order.
INSERT OR REPLACE INTO "ACCESSORI_PER_SEZIONE" ("IDSezione", "IDAccessorio", "ORDER", "PrintAlways", "tipo", "select", "visibile") VALUES
    (23, 167, 11, 0, 0, 0, 1),  -- arrangement
    (23, 168, 12, 0, 0, 0, 1),  -- rotor kind
    (23, 169, 13, 0, 0, 0, 1),  -- speed control
    (23, 170, 14, 0, 0, 0, 1),  -- foil finish
    (23, 171, 15, 0, 0, 0, 1),  -- outdoor-air bank class
    (23, 219, 16, 0, 0, 0, 1),  -- its cells
    (23, 207, 17, 0, 0, 0, 1),  -- exhaust-air bank class
    (23, 220, 18, 0, 0, 0, 1),  -- its cells
    (23, 172, 19, 0, 0, 0, 1),  -- bank pressure monitoring
    (23, 173, 20, 0, 0, 0, 1),  -- cells supplied
    (23, 174, 21, 0, 0, 0, 1),  -- panel
    (23, 175, 22, 0, 0, 0, 1),  -- cell withdrawal
    (23, 196, 23, 0, 0, 0, 1),  -- cell frame
    (23, 203, 24, 0, 0, 0, 1),  -- additional filters
    (23, 221, 25, 0, 0, 0, 1),  -- foil pitch (maker 3)
    (23, 222, 26, 0, 0, 0, 1),  -- rotor construction (maker 3)
    (23, 243, 27, 0, 0, 0, 1),  -- recirculation damper actuator
    (23, 89, 28, 0, 0, 0, 1);   -- bypass

-- Option 172: the base's "no monitoring" value 692 gives way to 461, the
-- value the wheel's rules lock the option at when it has no bank.
DELETE FROM "ACCESSORI" WHERE "IDAccessorio" = 172 AND "IDValAccessorio" = 692;
UPDATE "ACCESSORI" SET "Orderacc" = 6 WHERE "IDAccessorio" = 172 AND "IDValAccessorio" = 690;
UPDATE "ACCESSORI" SET "Orderacc" = 7 WHERE "IDAccessorio" = 172 AND "IDValAccessorio" = 691;
UPDATE "ACCESSORI" SET "CODPREZZO" = 'MANOMETRO', "TEMPO" = 20 WHERE "IDAccessorio" = 172 AND "IDValAccessorio" = 690;
UPDATE "ACCESSORI" SET "CODPREZZO" = 'PRESSOSTATO', "TEMPO" = 25, "DI" = 1 WHERE "IDAccessorio" = 172 AND "IDValAccessorio" = 691;
-- The arrangement 539 and the additional filters keep the base's rows; 539
-- moves after the new 450.
UPDATE "ACCESSORI" SET "Orderacc" = 3 WHERE "IDAccessorio" = 167 AND "IDValAccessorio" = 539;
-- The base's classes of option 171 (207) keep their rows; "no bank" moves
-- after the new classes.
UPDATE "ACCESSORI" SET "Orderacc" = 10 WHERE "IDAccessorio" = 171 AND "IDValAccessorio" = 551;
UPDATE "ACCESSORI" SET "Orderacc" = 10 WHERE "IDAccessorio" = 207 AND "IDValAccessorio" = 576;

-- VAL1 and VAL2 of a class value: its pressure-drop row; of a cell value:
-- the number added for pleated cells (the base's 645 and 647: 10).
INSERT INTO "ACCESSORI" ("IDAccessorio", "IDValAccessorio", "Default", "IDDescr", "CHECK", "Orderacc", "ABILITA", "DISABILITA",
                         "CODPREZZO", "TEMPO", "IDDESCRDB", "VAL1", "VAL2", "VAL3", "VISIBILE", "AI", "AO", "DI", "DO", "BUS") VALUES
    -- 167 arrangement: 450 stacked, the wheel across both decks
    (167, 450, 0, 450, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- 168 rotor: condensation (standard), hygroscopic, sorption
    (168, 451, 1, 451, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (168, 452, 0, 452, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (168, 453, 0, 453, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- 170 foil: plain aluminium, epoxy coated (condensation rotor only)
    (170, 456, 1, 456, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (170, 457, 0, 457, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- 171 outdoor-air bank: six further classes (kinds 15, 16, 2, 3, 4, 17)
    (171, 614, 0, 614, 1, 4, NULL, NULL, NULL, 0, NULL, 304, 304, 0, 1, 0, 0, 0, 0, 0),
    (171, 615, 0, 615, 1, 5, NULL, NULL, NULL, 0, NULL, 305, 305, 0, 1, 0, 0, 0, 0, 0),
    (171, 616, 0, 616, 1, 6, NULL, NULL, NULL, 0, NULL, 306, 306, 0, 1, 0, 0, 0, 0, 0),
    (171, 617, 0, 617, 1, 7, NULL, NULL, NULL, 0, NULL, 307, 307, 0, 1, 0, 0, 0, 0, 0),
    (171, 663, 0, 663, 1, 8, NULL, NULL, NULL, 0, NULL, 308, 308, 0, 1, 0, 0, 0, 0, 0),
    (171, 670, 0, 670, 1, 9, NULL, NULL, NULL, 0, NULL, 309, 309, 0, 1, 0, 0, 0, 0, 0),
    -- 207 exhaust-air bank: the same classes
    (207, 618, 0, 618, 1, 4, NULL, NULL, NULL, 0, NULL, 304, 304, 0, 1, 0, 0, 0, 0, 0),
    (207, 619, 0, 619, 1, 5, NULL, NULL, NULL, 0, NULL, 305, 305, 0, 1, 0, 0, 0, 0, 0),
    (207, 620, 0, 620, 1, 6, NULL, NULL, NULL, 0, NULL, 306, 306, 0, 1, 0, 0, 0, 0, 0),
    (207, 621, 0, 621, 1, 7, NULL, NULL, NULL, 0, NULL, 307, 307, 0, 1, 0, 0, 0, 0, 0),
    (207, 665, 0, 665, 1, 8, NULL, NULL, NULL, 0, NULL, 308, 308, 0, 1, 0, 0, 0, 0, 0),
    (207, 672, 0, 672, 1, 9, NULL, NULL, NULL, 0, NULL, 309, 309, 0, 1, 0, 0, 0, 0, 0),
    -- 172 bank pressure monitoring
    (172, 461, 1, 461, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (172, 462, 0, 462, 1, 2, NULL, NULL, NULL, 5, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (172, 463, 0, 463, 1, 3, NULL, NULL, 'MANOMETRO', 20, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (172, 464, 0, 464, 1, 4, NULL, NULL, 'MANOMETRO', 20, NULL, 0, 0, 0, 1, 1, 0, 0, 0, 0),
    (172, 599, 0, 599, 1, 5, NULL, NULL, 'PRESSOSTATO', 25, NULL, 0, 0, 0, 1, 0, 0, 1, 0, 0),
    -- 173 cells: fitted, supplied separately, spares supplied
    (173, 465, 1, 465, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (173, 466, 0, 466, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (173, 467, 0, 467, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- 175 cell withdrawal: from the front, from the side
    (175, 471, 1, 471, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (175, 472, 0, 472, 1, 2, NULL, NULL, NULL, 30, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- 196 cell frame: galvanised, stainless steel
    (196, 531, 1, 531, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (196, 530, 0, 530, 1, 2, NULL, NULL, 'TELINOX', 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- 221 foil pitch (maker 3): 1.5, 1.65, 1.7, 1.8, 2.0, 2.7 mm; 810 fixed by
    -- the rotor (a catalogue whose default is 810 keeps it on a load)
    (221, 648, 0, 648, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (221, 674, 0, 674, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (221, 649, 1, 649, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (221, 809, 0, 809, 1, 4, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (221, 650, 0, 650, 1, 5, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (221, 651, 0, 651, 1, 6, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (221, 810, 0, 810, 1, 7, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- 222 rotor construction (maker 3): one piece, segmented, segmented compact
    (222, 652, 1, 652, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (222, 653, 0, 653, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (222, 654, 0, 654, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- 243 recirculation damper actuator (738 needs the recirculation damper)
    (243, 739, 1, 739, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (243, 738, 0, 738, 1, 2, NULL, NULL, NULL, 15, NULL, 0, 0, 0, 1, 0, 1, 0, 0, 0);

UPDATE "SEZIONI" SET "NUMACC" = (SELECT COUNT(*) FROM "ACCESSORI_PER_SEZIONE" WHERE "IDSezione" = 23)
WHERE "IDSEZIONE" = 23;

-- The filter classes of the panel cells' option 1 that the wheel's banks take
-- from options 171 and 207 (the catalogue held 2 G4 and 602 M5 only): 1 G3,
-- 3 washable metal, 603 M6, 604 F7, 605 F8, 659 F9, 666 ePM1 50 %. The panel
-- filter kind reads VAL1 as the cells' efficiency code (INFOFILTRI
-- EFFICIENZA) and VAL2 as the pressure-drop row; the wheel replaces a bank's
-- row with its own class row, so VAL2 counts for a panel filter section.
-- - VAL1: G3 takes 6, the code of the catalogue's coarse cells (its G3 roll
--   cells carry 6 as well), so that a G3 bank is laid out with the G4 panel
--   cells; M6 8 and F7 17, the codes the filter kinds count as light
--   synthetic panel cells with 6 and 7; washable metal 5, F8 19, F9 20 and
--   ePM1 50 % 21, codes of ours. The demo catalogue has no panel cells of
--   these codes yet: a bank of such a class finds no layout and says so.
-- - VAL2: G3 and washable metal the panel G4 row 10 (our estimate: a coarse
--   cell of that family drops no more than the G4 cell); M6 to ePM1 50 % the
--   flat-cell bank row of the same class above (305 to 309), the rows that
--   options 615 to 670 give the wheel's banks.
-- - VISIBILE 2 (hidden): the panel filter section's own list keeps its two classes
--   (its cells come in those only); the wheel's banks are set to these.
-- - IDDescr: M6 to ePM1 50 % their own value's id (texts in language-rot48);
--   G3 and washable metal the class texts of the panel cells (1150010,
--   1150000), as ids 1 and 3 are option titles already. No price code and no
--   bill-of-materials text: the price list has no cells of these classes.
INSERT INTO "ACCESSORI" ("IDAccessorio", "IDValAccessorio", "Default", "IDDescr", "CHECK", "Orderacc", "ABILITA", "DISABILITA",
                         "CODPREZZO", "TEMPO", "IDDESCRDB", "VAL1", "VAL2", "VAL3", "VISIBILE", "AI", "AO", "DI", "DO", "BUS") VALUES
    (1, 1,   0, 1150010, 1, 3, NULL, NULL, NULL, 0, NULL, 6,  10,  0, 2, 0, 0, 0, 0, 0),
    (1, 603, 0, 603, 1, 4, NULL, NULL, NULL, 0, NULL, 8,  305, 0, 2, 0, 0, 0, 0, 0),
    (1, 604, 0, 604, 1, 5, NULL, NULL, NULL, 0, NULL, 17, 306, 0, 2, 0, 0, 0, 0, 0),
    (1, 605, 0, 605, 1, 6, NULL, NULL, NULL, 0, NULL, 19, 307, 0, 2, 0, 0, 0, 0, 0),
    (1, 659, 0, 659, 1, 7, NULL, NULL, NULL, 0, NULL, 20, 308, 0, 2, 0, 0, 0, 0, 0),
    (1, 666, 0, 666, 1, 8, NULL, NULL, NULL, 0, NULL, 21, 309, 0, 2, 0, 0, 0, 0, 0),
    (1, 3,   0, 1150000, 1, 9, NULL, NULL, NULL, 0, NULL, 5,  10,  0, 2, 0, 0, 0, 0, 0);

-- Pressure drops of the further bank classes: class row + layout part, as
-- the base's rows 301 to 313.
INSERT INTO "PERDITE DI CARICO" ("IDSEZIONE", "DP10", "DP15", "DP20", "DP25", "DP30", "DP35", "DP60", "DESCRIZIONE", "DPFINALE", "DPEXTRA")
SELECT 304 + k.n + c.d, round(p."DP10" * c.f * k.f), round(p."DP15" * c.f * k.f), round(p."DP20" * c.f * k.f),
       round(p."DP25" * c.f * k.f), round(p."DP30" * c.f * k.f), round(p."DP35" * c.f * k.f),
       round(p."DP60" * c.f * k.f), 'Heat-recovery bank ' || c.nome || k.nome, p."DPFINALE", p."DPEXTRA"
FROM (SELECT 0 AS d, 12 AS riga, 1.0 AS f, 'ISO ePM10 50% (M5)' AS nome
      UNION ALL SELECT 1, 12, 1.1, 'ISO ePM10 60% (M6)'
      UNION ALL SELECT 2, 11, 1.0, 'ISO ePM2.5 65% (F7)'
      UNION ALL SELECT 3, 11, 1.15, 'ISO ePM1 70% (F8)'
      UNION ALL SELECT 4, 13, 1.0, 'ISO ePM1 80% (F9)'
      UNION ALL SELECT 5, 11, 1.0, 'ISO ePM1 50%') c
JOIN "PERDITE DI CARICO" p ON p."IDSEZIONE" = c.riga
CROSS JOIN (SELECT 0 AS n, 1.0 AS f, ', flat cells' AS nome UNION ALL SELECT 10, 0.9, ', pleated cells') k;

-- Octave-band insertion losses (dB, 63 Hz to 8 kHz): the wheel, and every
-- bank row as the filter row of its class.
INSERT INTO "ATTENUAZIONI_SEZ" ("IDATT", "IDSEZIONE", "B63", "B125", "B250", "B500", "B1000", "B2000", "B4000", "B8000", "EXTRA", "CODICE") VALUES
    (48100, 23, 1, 2, 3, 4, 5, 5, 4, 3, NULL, NULL);
INSERT INTO "ATTENUAZIONI_SEZ" ("IDATT", "IDSEZIONE", "B63", "B125", "B250", "B500", "B1000", "B2000", "B4000", "B8000", "EXTRA", "CODICE")
SELECT 48101 + r.banco - 301, r.banco, a."B63", a."B125", a."B250", a."B500", a."B1000", a."B2000", a."B4000", a."B8000", NULL, NULL
FROM (SELECT 301 AS banco, 10 AS riga UNION ALL SELECT 302, 12 UNION ALL SELECT 303, 11 UNION ALL SELECT 304, 12
      UNION ALL SELECT 305, 12 UNION ALL SELECT 306, 11 UNION ALL SELECT 307, 11 UNION ALL SELECT 308, 13
      UNION ALL SELECT 309, 11 UNION ALL SELECT 311, 10 UNION ALL SELECT 312, 12 UNION ALL SELECT 313, 11
      UNION ALL SELECT 314, 12 UNION ALL SELECT 315, 12 UNION ALL SELECT 316, 11 UNION ALL SELECT 317, 11
      UNION ALL SELECT 318, 13 UNION ALL SELECT 319, 11) r
JOIN "ATTENUAZIONI_SEZ" a ON a."IDSEZIONE" = r.riga;

-- Sheet metal of the wheel: the partition between the two air paths across
-- the casing, and the brush-seal strip round the rotor.
INSERT INTO "LAMIERATI" ("IDLAMIERATO", "IDSEZIONE", "TIPO", "NOME", "DESCRIZIONE", "F0", "F1", "F2", "F3", "QUANTITA", "MATERIALE", "SPESSORE") VALUES
    (48101, 23, 2, 'SETTOROT', 'Wheel partition', '=@BASE1@', '=@ALT1@', '20', '20', '1', '-1', -1.0),
    (48102, 23, 2, 'TENUTAROT', 'Wheel seal strip', '=@BASE1@', '120', '20', '20', '2', '-1', -1.0);

-- Labour of the wheel: fitting the rotor cassette by its face area, and
-- wiring its drive.
INSERT INTO "TEMPI MANODOPERA" ("IDTEMPO", "IDSEZIONE", "FASE", "TEMPO", "CONDIZIONE", "ORDINE", "DESCRIZIONE") VALUES
    (48101, 23, 7, '=60+@BASE@*@ALT@/1000000*40', NULL, 1, 'Montaggio recuperatore rotativo'),
    (48102, 23, 15, '=30', NULL, 2, 'Cablaggio motore ruota');
