-- Demo catalogue rows of the silencer sections (type 20): splitter lengths, attenuation and drop rows, the silencer machine table.
--
-- The type row of the earlier seed (no options, no drop row, 1000 mm)
-- changes: three options and the 750 mm splitters' drop row. The section
-- takes its length from the chosen splitter length (option 83) itself.
UPDATE "SEZIONI" SET "NUMACC" = 3, "IDPERDITE" = 205, "LEN" = 850 WHERE "IDSEZIONE" = 20;
-- Its replacing length row, as every type of the catalogue has one: the
-- default 750 mm splitters and 100 mm (the section computes its own).
INSERT INTO "INFO LEN SEZIONI" ("IDSEZIONE", "IDMACCHINA", "VALORE", "CONDIZIONE", "ORDER", "INCREMENTO") VALUES
    (20, NULL, '850', NULL, 1, 1);

-- Options: 83 splitter length, 84 splitter material, 85 splitter
-- execution. Each value of option 83 carries the splitter length in mm
-- (VAL1) and the row id of its attenuation and pressure-drop rows (VAL2).
-- Value 227 (galvanised) shows text 20227: text 227 names the coil valve.
INSERT INTO "ACCESSORI_PER_SEZIONE" ("IDSezione", "IDAccessorio", "ORDER", "PrintAlways", "tipo", "select", "visibile") VALUES
    (20, 83, 1, 1, 0, 0, 1), (20, 84, 2, 1, 0, 0, 1), (20, 85, 3, 0, 0, 0, 1);

INSERT INTO "ACCESSORI" ("IDAccessorio", "IDValAccessorio", "Default", "IDDescr", "CHECK", "Orderacc", "ABILITA", "DISABILITA",
                         "CODPREZZO", "TEMPO", "IDDESCRDB", "VAL1", "VAL2", "VAL3", "VISIBILE", "AI", "AO", "DI", "DO", "BUS") VALUES
    (83, 224, 1, 224,   1, 1, NULL, NULL, NULL, 0,  NULL,  750, 205, 0, 1, 0, 0, 0, 0, 0),
    (83, 225, 0, 225,   1, 2, NULL, NULL, NULL, 0,  NULL,  900, 202, 0, 1, 0, 0, 0, 0, 0),
    (83, 226, 0, 226,   1, 3, NULL, NULL, NULL, 0,  NULL, 1500, 203, 0, 1, 0, 0, 0, 0, 0),
    (84, 227, 1, 20227, 1, 1, NULL, NULL, NULL, 0,  NULL,    0,   0, 0, 1, 0, 0, 0, 0, 0),
    (84, 228, 0, 228,   1, 2, NULL, NULL, NULL, 0,  NULL,    0,   0, 0, 1, 0, 0, 0, 0, 0),
    (85, 256, 1, 256,   1, 1, NULL, NULL, NULL, 20, NULL,    0,   0, 0, 1, 0, 0, 0, 0, 0),
    (85, 923, 0, 923,   1, 2, NULL, NULL, NULL, 25, NULL,    0,   0, 0, 1, 0, 0, 0, 0, 0),
    (85, 255, 0, 255,   1, 3, NULL, NULL, NULL, 0,  NULL,    0,   0, 0, 1, 0, 0, 0, 0, 0);

-- Product line 2's own catalogue (the one whose only series is JOV): a
-- line-2 silencer has one attenuation and drop row, 204, which a new
-- section takes; every splitter length names it too, so that a reloaded
-- silencer (which takes the row its length names) attenuates as it did.
UPDATE "ACCESSORI" SET "VAL2" = 204
 WHERE "IDAccessorio" = 83 AND "IDValAccessorio" IN (224, 225, 226)
   AND EXISTS (SELECT 1 FROM "SERIE MACCHINE" WHERE "SIGLA" = 'JOV')
   AND NOT EXISTS (SELECT 1 FROM "SERIE MACCHINE" WHERE "SIGLA" <> 'JOV');

-- Insertion loss (dB, octave bands 63 Hz to 8 kHz) of a splitter pack,
-- rows 205 (750 mm), 202 (900 mm), 203 (1500 mm) and 204 (product line 2,
-- any length: the 900 mm figures). Key 201 is the run-around recovery's own
-- row, so the 750 mm splitters take the first free key after 204. Our own table for splitters 200 mm thick (mineral wool of
-- 70 kg/m3 behind a perforated face) with air gaps of 100 mm (free area
-- about 1/3). Model: loss per metre of splitter by band, 5, 9, 17, 30, 40,
-- 38, 27, 19 dB/m, rising with frequency while the wool's absorption grows
-- and peaking at 1 kHz; above 2 kHz the wavelength (86 mm at 4 kHz) falls
-- below the 100 mm gap and the sound beams through the gap, so the loss per
-- metre falls again. Loss = loss per metre x length, rounded to whole dB,
-- capped at 50 dB (what flanks through the casing).
INSERT INTO "ATTENUAZIONI_SEZ" ("IDSEZIONE", "B63", "B125", "B250", "B500", "B1000", "B2000", "B4000", "B8000", "EXTRA", "CODICE") VALUES
    (205, 4, 7, 13, 22, 30, 28, 20, 14, NULL, NULL),
    (202, 4, 8, 15, 27, 36, 34, 24, 17, NULL, NULL),
    (203, 8, 14, 26, 45, 50, 50, 40, 28, NULL, NULL),
    (204, 4, 8, 15, 27, 36, 34, 24, 17, NULL, NULL);

-- Pressure drops (Pa) of the same rows at the face velocities 1 to 6 m/s.
-- Model: the air passes the gaps at the face velocity / free-area ratio
-- (1/3); drop = zeta x 1/2 x 1.204 kg/m3 x (v / (1/3))^2 with zeta =
-- inlet 0.5 + outlet (1 - 1/3)^2 + friction 0.02 x length / hydraulic
-- diameter (2 x gap = 0.2 m): 1.019 (750 mm), 1.034 (900), 1.094 (1500).
INSERT INTO "PERDITE DI CARICO" ("IDSEZIONE", "DP10", "DP15", "DP20", "DP25", "DP30", "DP35", "DP60", "DESCRIZIONE", "DPFINALE", "DPEXTRA") VALUES
    (205, 5.5, 12.4, 22.1, 34.5, 49.7, 67.7, 198.8, 'Silencer, splitters 750 mm', NULL, NULL),
    (202, 5.6, 12.6, 22.4, 35.0, 50.4, 68.7, 201.8, 'Silencer, splitters 900 mm', NULL, NULL),
    (203, 5.9, 13.3, 23.7, 37.1, 53.4, 72.6, 213.5, 'Silencer, splitters 1500 mm', NULL, NULL),
    (204, 5.6, 12.6, 22.4, 35.0, 50.4, 68.7, 201.8, 'Silencer, splitters 900 mm (line 2)', NULL, NULL);

-- The splitter height allowance of the 025 size (MACCHINE.DIFFSIL, 0 in the
-- earlier seed): its net height of 440 mm would give 400 mm splitters; 10 mm
-- more give 450 mm ones, within its outer height of 460 mm. The other sizes
-- keep 0: their net heights are multiples of 50 mm already or round down
-- well inside the casing.
UPDATE "MACCHINE" SET "DIFFSIL" = 10 WHERE "NUMEROMACCHINA" = 5;

-- Product line 2: the splitter pack of each demo size (inner widths 700,
-- 1000, 1400 and 1900 mm; side splitters and gaps sum to the width).
INSERT INTO "SEZIONE SILENZIATORI" ("IDSILENZIATORE", "NUMEROMACCHINA", "altezza", "distiniziale", "numerosetti", "largSetti", "distanza") VALUES
    (1, 5,  500,  150, 1, 200, 100),
    (2, 9,  700,  150, 2, 200, 100),
    (3, 13, 1000, 150, 3, 200, 125),
    (4, 17, 1400, 100, 5, 200, 116.7);

-- Sheet-metal parts of the silencer: the closing plates above and below
-- the splitters (TAMP high) and the splitter guide rails.
INSERT INTO "LAMIERATI" ("IDLAMIERATO", "IDSEZIONE", "TIPO", "NOME", "DESCRIZIONE", "F0", "F1", "F2", "F3",
    "F4", "F5", "F6", "F7", "QUANTITA", "MATERIALE", "SPESSORE", "CONDIZIONE1") VALUES
    (4501, 20, 2, 'TAMPSIL',    'Silencer closing plate', '=@BASE1@', '=@TAMP@+40', '20', '20', NULL, NULL, NULL, NULL, '2', '-1', -1, NULL),
    (4502, 20, 2, 'GUIDASETTI', 'Splitter guide rail',    '=@LSIL@', '60', '20', '20', NULL, NULL, NULL, NULL, '2', '-1', -1, NULL);
