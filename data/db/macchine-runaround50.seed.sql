-- The run-around coil recovery (section type 32) of the demo line 2 (Jov,
-- sizes 025 to 200). Our own figures.
--
-- Catalogue coils: TIPOBATTRECUPERO 2 the outdoor-air coil RE, 1 the
-- return-air coil RM, 3 the cold coil FR. Loop coils P40 (tube pitch 40 mm),
-- cold coils P3012 and P60; faces in whole tube pitches of the size's coil
-- face, but for one size-050 coil of 650 mm (16.25 tubes of P40), which the
-- calculation refuses. TUBO is the tube kind of the coil lines (0 Cu 0.40,
-- 1 Cu 0.75, 2 Cu 1.0, 3 CuSn 0.40, 4 CuSn 0.75; P3012 0.35, 0.40, 0.60),
-- ALETTA the fin material (1 Al, 2 AlPr, 3 Cu, 4 CuSn). Price about 130 EUR
-- plus 90 EUR per m2 of face and row, weight 8.5 kg per m2 and row over 6 kg
-- of frame, pack depth 30 mm per row; no valves.
INSERT INTO "SEZIONE BATTERIA" ("IDBATTERIA", "SECTTYPE", "IDMACCHINA", "DESCRBATT", "GEOMETRIA", "TUBO", "ALETTA",
    "PASSO", "NRANGHI", "NCIRCUITI", "RISERVA10", "ALTEZZA", "LARGHEZZA", "TESTOCATALOGO", "PREZZO", "RISERVA15", "PESO",
    "RISERVA17", "CODICECATALOGO", "TIPOPOTENZA", "TIPOCIRCUITI", "PROFONDITAPACCO", "QUOTAY", "COEFFVALVOLA", "KVB",
    "DNB", "KVA", "DNA", "RANGHI", "CIRCUITI", "MATALETTA", "PASSOALETTE", "MATTUBI", "TIPOBATTRECUPERO") VALUES
    (5001, 32, 5, 'JOV 025 RIG RE P40 6R-6C', 94, 1, 1, 2.5, 6, 6, 1, 480, 700, 'JOV 025 RIG RE P40 6R-6C', 311.44, 0, 23.1, 0, 305001, 4, 1, 180, 0, 0, 0, 0, 0, 0, 6, 6, 1, 2.5, 1, 2),
    (5002, 32, 5, 'JOV 025 RIG RE P40 8R-12C', 94, 1, 1, 2.5, 8, 12, 1, 480, 700, 'JOV 025 RIG RE P40 8R-12C', 371.92, 0, 28.8, 0, 305002, 4, 1, 240, 0, 0, 0, 0, 0, 0, 8, 12, 1, 2.5, 1, 2),
    (5003, 32, 5, 'JOV 025 RIG RM P40 6R-6C', 94, 1, 1, 2.5, 6, 6, 1, 480, 700, 'JOV 025 RIG RM P40 6R-6C', 311.44, 0, 23.1, 0, 305003, 4, 1, 180, 0, 0, 0, 0, 0, 0, 6, 6, 1, 2.5, 1, 1),
    (5004, 32, 5, 'JOV 025 RIG RM P40 8R-12C', 94, 1, 1, 2.5, 8, 12, 1, 480, 700, 'JOV 025 RIG RM P40 8R-12C', 371.92, 0, 28.8, 0, 305004, 4, 1, 240, 0, 0, 0, 0, 0, 0, 8, 12, 1, 2.5, 1, 1),
    (5005, 32, 5, 'JOV 025 RIG FR P3012 4R-8C', 2, 0, 2, 2.1, 4, 8, 1, 480, 700, 'JOV 025 RIG FR P3012 4R-8C', 250.96, 0, 17.4, 0, 305005, 4, 1, 120, 0, 0, 0, 0, 0, 0, 4, 8, 2, 2.1, 0, 3),
    (5006, 32, 5, 'JOV 025 RIG FR P60 6R-8C', 1, 1, 1, 3.0, 6, 8, 1, 480, 700, 'JOV 025 RIG FR P60 6R-8C', 311.44, 0, 23.1, 0, 305006, 4, 1, 180, 0, 0, 0, 0, 0, 0, 6, 8, 1, 3.0, 1, 3),
    (5007, 32, 9, 'JOV 050 RIG RE P40 6R-8C', 94, 1, 1, 2.5, 6, 8, 1, 640, 1000, 'JOV 050 RIG RE P40 6R-8C', 475.6, 0, 38.6, 0, 305007, 4, 1, 180, 0, 0, 0, 0, 0, 0, 6, 8, 1, 2.5, 1, 2),
    (5008, 32, 9, 'JOV 050 RIG RE P40 8R-16C', 94, 1, 1, 2.5, 8, 16, 1, 640, 1000, 'JOV 050 RIG RE P40 8R-16C', 590.8, 0, 49.5, 0, 305008, 4, 1, 240, 0, 0, 0, 0, 0, 0, 8, 16, 1, 2.5, 1, 2),
    (5009, 32, 9, 'JOV 050 RIG RM P40 6R-8C', 94, 1, 1, 2.5, 6, 8, 1, 640, 1000, 'JOV 050 RIG RM P40 6R-8C', 475.6, 0, 38.6, 0, 305009, 4, 1, 180, 0, 0, 0, 0, 0, 0, 6, 8, 1, 2.5, 1, 1),
    (5010, 32, 9, 'JOV 050 RIG RM P40 8R-16C', 94, 1, 1, 2.5, 8, 16, 1, 640, 1000, 'JOV 050 RIG RM P40 8R-16C', 590.8, 0, 49.5, 0, 305010, 4, 1, 240, 0, 0, 0, 0, 0, 0, 8, 16, 1, 2.5, 1, 1),
    (5011, 32, 9, 'JOV 050 RIG FR P3012 4R-10C', 2, 0, 2, 2.1, 4, 10, 1, 630, 1000, 'JOV 050 RIG FR P3012 4R-10C', 356.8, 0, 27.4, 0, 305011, 4, 1, 120, 0, 0, 0, 0, 0, 0, 4, 10, 2, 2.1, 0, 3),
    (5012, 32, 9, 'JOV 050 RIG FR P60 6R-10C', 1, 1, 1, 3.0, 6, 10, 1, 600, 1000, 'JOV 050 RIG FR P60 6R-10C', 454.0, 0, 36.6, 0, 305012, 4, 1, 180, 0, 0, 0, 0, 0, 0, 6, 10, 1, 3.0, 1, 3),
    (5013, 32, 13, 'JOV 100 RIG RE P40 6R-11C', 94, 1, 1, 2.5, 6, 11, 1, 920, 1400, 'JOV 100 RIG RE P40 6R-11C', 825.52, 0, 71.7, 0, 305013, 4, 1, 180, 0, 0, 0, 0, 0, 0, 6, 11, 1, 2.5, 1, 2),
    (5014, 32, 13, 'JOV 100 RIG RE P40 8R-23C', 94, 1, 1, 2.5, 8, 23, 1, 920, 1400, 'JOV 100 RIG RE P40 8R-23C', 1057.36, 0, 93.6, 0, 305014, 4, 1, 240, 0, 0, 0, 0, 0, 0, 8, 23, 1, 2.5, 1, 2),
    (5015, 32, 13, 'JOV 100 RIG RM P40 6R-11C', 94, 1, 1, 2.5, 6, 11, 1, 920, 1400, 'JOV 100 RIG RM P40 6R-11C', 825.52, 0, 71.7, 0, 305015, 4, 1, 180, 0, 0, 0, 0, 0, 0, 6, 11, 1, 2.5, 1, 1),
    (5016, 32, 13, 'JOV 100 RIG RM P40 8R-23C', 94, 1, 1, 2.5, 8, 23, 1, 920, 1400, 'JOV 100 RIG RM P40 8R-23C', 1057.36, 0, 93.6, 0, 305016, 4, 1, 240, 0, 0, 0, 0, 0, 0, 8, 23, 1, 2.5, 1, 1),
    (5017, 32, 13, 'JOV 100 RIG FR P3012 4R-15C', 2, 0, 2, 2.1, 4, 15, 1, 900, 1400, 'JOV 100 RIG FR P3012 4R-15C', 583.6, 0, 48.8, 0, 305017, 4, 1, 120, 0, 0, 0, 0, 0, 0, 4, 15, 2, 2.1, 0, 3),
    (5018, 32, 13, 'JOV 100 RIG FR P60 6R-15C', 1, 1, 1, 3.0, 6, 15, 1, 900, 1400, 'JOV 100 RIG FR P60 6R-15C', 810.4, 0, 70.3, 0, 305018, 4, 1, 180, 0, 0, 0, 0, 0, 0, 6, 15, 1, 3.0, 1, 3),
    (5019, 32, 17, 'JOV 200 RIG RE P40 6R-16C', 94, 1, 1, 2.5, 6, 16, 1, 1280, 1900, 'JOV 200 RIG RE P40 6R-16C', 1443.28, 0, 130.0, 0, 305019, 4, 1, 180, 0, 0, 0, 0, 0, 0, 6, 16, 1, 2.5, 1, 2),
    (5020, 32, 17, 'JOV 200 RIG RE P40 8R-32C', 94, 1, 1, 2.5, 8, 32, 1, 1280, 1900, 'JOV 200 RIG RE P40 8R-32C', 1881.04, 0, 171.4, 0, 305020, 4, 1, 240, 0, 0, 0, 0, 0, 0, 8, 32, 1, 2.5, 1, 2),
    (5021, 32, 17, 'JOV 200 RIG RM P40 6R-16C', 94, 1, 1, 2.5, 6, 16, 1, 1280, 1900, 'JOV 200 RIG RM P40 6R-16C', 1443.28, 0, 130.0, 0, 305021, 4, 1, 180, 0, 0, 0, 0, 0, 0, 6, 16, 1, 2.5, 1, 1),
    (5022, 32, 17, 'JOV 200 RIG RM P40 8R-32C', 94, 1, 1, 2.5, 8, 32, 1, 1280, 1900, 'JOV 200 RIG RM P40 8R-32C', 1881.04, 0, 171.4, 0, 305022, 4, 1, 240, 0, 0, 0, 0, 0, 0, 8, 32, 1, 2.5, 1, 1),
    (5023, 32, 17, 'JOV 200 RIG FR P3012 4R-21C', 2, 0, 2, 2.1, 4, 21, 1, 1260, 1900, 'JOV 200 RIG FR P3012 4R-21C', 991.84, 0, 87.4, 0, 305023, 4, 1, 120, 0, 0, 0, 0, 0, 0, 4, 21, 2, 2.1, 0, 3),
    (5024, 32, 17, 'JOV 200 RIG FR P60 6R-21C', 1, 1, 1, 3.0, 6, 21, 1, 1260, 1900, 'JOV 200 RIG FR P60 6R-21C', 1422.76, 0, 128.1, 0, 305024, 4, 1, 180, 0, 0, 0, 0, 0, 0, 6, 21, 1, 3.0, 1, 3),
    (5025, 32, 9, 'JOV 050 RIG RE P40 6R-8C CuSn', 94, 4, 4, 2.5, 6, 8, 1, 640, 1000, 'JOV 050 RIG RE P40 6R-8C CuSn', 475.6, 0, 38.6, 0, 305025, 4, 1, 180, 0, 0, 0, 0, 0, 0, 6, 8, 4, 2.5, 4, 2),
    (5026, 32, 9, 'JOV 050 RIG RE P40 6R-8C H650', 94, 1, 1, 2.5, 6, 8, 1, 650, 1000, 'JOV 050 RIG RE P40 6R-8C H650', 481.0, 0, 39.2, 0, 305026, 4, 1, 180, 0, 0, 0, 0, 0, 0, 6, 8, 1, 2.5, 1, 2),
    (5027, 32, 9, 'JOV 050 RIG RM P60 4R-5C Cu', 1, 0, 3, 3.0, 4, 5, 1, 600, 1000, 'JOV 050 RIG RM P60 4R-5C Cu', 346.0, 0, 26.4, 0, 305027, 4, 1, 120, 0, 0, 0, 0, 0, 0, 4, 5, 3, 3.0, 0, 1),
    (5028, 32, 9, 'JOV 050 RIG RM P40 6R-8C AlPr', 94, 3, 2, 2.5, 6, 8, 1, 640, 1000, 'JOV 050 RIG RM P40 6R-8C AlPr', 475.6, 0, 38.6, 0, 305028, 4, 1, 180, 0, 0, 0, 0, 0, 0, 6, 8, 2, 2.5, 3, 1),
    (5029, 32, 9, 'JOV 050 RIG FR P40 4R-8C AlPr', 94, 2, 2, 2.5, 4, 8, 1, 640, 1000, 'JOV 050 RIG FR P40 4R-8C AlPr', 360.4, 0, 27.8, 0, 305029, 4, 1, 120, 0, 0, 0, 0, 0, 0, 4, 8, 2, 2.5, 2, 3);

-- The run-around values of the same coils: fin and tube wall thickness (mm),
-- frame (0 galvanised, 1 stainless 304, 2 stainless 316L), the partial
-- post-heating coil of the 6-row return-air coils (circuits, finned height).
INSERT INTO "SEZIONE BATTERIA RIGENERATIVO" ("IDBATTERIA", "SPESSOREALETTA", "SPESSORETUBO", "TELAIO",
    "CIRCUITIPARZIALI", "ALTEZZAPARZIALE") VALUES
    (5001, 0.12, 0.75, 0, -1, -1),
    (5002, 0.12, 0.75, 0, -1, -1),
    (5003, 0.12, 0.75, 0, 3, 240),
    (5004, 0.12, 0.75, 0, -1, -1),
    (5005, 0.12, 0.35, 0, -1, -1),
    (5006, 0.12, 0.75, 0, -1, -1),
    (5007, 0.12, 0.75, 0, -1, -1),
    (5008, 0.12, 0.75, 0, -1, -1),
    (5009, 0.12, 0.75, 0, 4, 320),
    (5010, 0.12, 0.75, 0, -1, -1),
    (5011, 0.12, 0.35, 0, -1, -1),
    (5012, 0.12, 0.75, 0, -1, -1),
    (5013, 0.12, 0.75, 0, -1, -1),
    (5014, 0.12, 0.75, 0, -1, -1),
    (5015, 0.12, 0.75, 0, 5, 440),
    (5016, 0.12, 0.75, 0, -1, -1),
    (5017, 0.12, 0.35, 0, -1, -1),
    (5018, 0.12, 0.75, 0, -1, -1),
    (5019, 0.12, 0.75, 0, -1, -1),
    (5020, 0.12, 0.75, 0, -1, -1),
    (5021, 0.12, 0.75, 0, 8, 640),
    (5022, 0.12, 0.75, 0, -1, -1),
    (5023, 0.12, 0.35, 0, -1, -1),
    (5024, 0.12, 0.75, 0, -1, -1),
    (5025, 0.12, 0.75, 0, -1, -1),
    (5026, 0.12, 0.75, 0, -1, -1),
    (5027, 0.12, 0.4, 0, -1, -1),
    (5028, 0.12, 0.4, 1, -1, -1),
    (5029, 0.15, 1.0, 2, -1, -1);

-- Operating limits of the run-around coils (section 32): kind 1 coil RE and
-- the pre-heating check, kind 2 coil RM and the three post-heating checks,
-- kind 3 the cold coil. Entering air (TAMIN, TAMAX) and entering liquid
-- (TFINMIN, TFINMAX), C.
INSERT INTO "LIMITI_BATTERIE" ("IDLIMITIBATTERIE", "SEZIONE", "TIPO", "TAMIN", "TAMAX", "TFINMIN", "TFINMAX",
                               "TCODMIN", "TCODMAX", "PRESSASSMIN", "PRESSASSMAX", "TEVAPMIN", "TEVAPMAX") VALUES
    (3201, 32, 1, -25, 40, -10, 80, NULL, NULL, NULL, NULL, NULL, NULL),
    (3202, 32, 2, -25, 40, -10, 80, NULL, NULL, NULL, NULL, NULL, NULL),
    (3203, 32, 3, 18, 40, 4, 16, NULL, NULL, NULL, NULL, NULL, NULL);

-- The humidifier packs of the section: pressure drops (Pa) of the 100 mm
-- (181) and 200 mm (182) evaporative packs at the face velocities 1 to 6 m/s,
-- and their insertion losses (dB, 63 Hz to 8 kHz). The droplet eliminators
-- behind them are rows 1001 and 1003.
INSERT INTO "PERDITE DI CARICO" ("IDSEZIONE", "DP10", "DP15", "DP20", "DP25", "DP30", "DP35", "DP60", "DESCRIZIONE", "DPFINALE", "DPEXTRA") VALUES
    (181, 8, 17, 30, 46, 66, 90, 265, 'Evaporative pack 100 mm', NULL, NULL),
    (182, 15, 33, 58, 90, 130, 177, 520, 'Evaporative pack 200 mm', NULL, NULL);
INSERT INTO "ATTENUAZIONI_SEZ" ("IDSEZIONE", "B63", "B125", "B250", "B500", "B1000", "B2000", "B4000", "B8000", "EXTRA", "CODICE") VALUES
    (181, 0, 1, 1, 2, 3, 3, 3, 2, NULL, NULL),
    (182, 1, 1, 2, 4, 5, 6, 5, 4, NULL, NULL);

-- The section's own insertion loss (dB, 63 Hz to 8 kHz), row 201: the loop
-- coils of the demo catalogue have 6 or 8 rows, and the air passes the
-- finned packs of the pair one after the other, so the row takes the coil
-- figures of 8 rows (the coil rows' EXTRA 8): a few dB, rising with the
-- frequency and falling again in the top octave. The separator and the
-- humidifier pack add their own rows.
INSERT INTO "ATTENUAZIONI_SEZ" ("IDSEZIONE", "B63", "B125", "B250", "B500", "B1000", "B2000", "B4000", "B8000", "EXTRA", "CODICE") VALUES
    (201, 2, 2, 3, 5, 6, 6, 6, 5, NULL, NULL);

-- Sheet metal of the section: the side covers of the three coils, their
-- support rails and the droplet eliminator frame.
INSERT INTO "LAMIERATI" ("IDLAMIERATO", "IDSEZIONE", "TIPO", "NOME", "DESCRIZIONE", "F0", "F1", "F2", "F3",
    "F4", "F5", "F6", "F7", "QUANTITA", "MATERIALE", "SPESSORE", "CONDIZIONE1") VALUES
    (50101, 32, 2, 'COPRIBATT', 'Coil side cover',          '=@ALT1@', '=@LEN@-40', '20', '20', NULL, NULL, NULL, NULL, '6', '-1', -1, NULL),
    (50102, 32, 2, 'SUPPBATT',  'Coil support rail',        '=@BASE1@', '80', NULL, NULL, NULL, NULL, '30', '30', '6', '-1', 2.0, NULL),
    (50103, 32, 2, 'TELAIOSEP', 'Droplet eliminator frame', '=@BASE1@', '=@ALT1@/2', '25', '25', NULL, NULL, NULL, NULL, '2', '-1', -1, '@TIPOSEP@>0');

-- Labour (minutes): the three coils, the loop piping, the drain pan and the
-- droplet eliminator.
INSERT INTO "TEMPI MANODOPERA" ("IDSEZIONE", "FASE", "TEMPO", "CONDIZIONE", "ORDINE", "DESCRIZIONE") VALUES
    (32, 7,  '=90+@BASE@*@ALT@/1000000*60', NULL, 1, 'Montaggio batterie recupero rigenerativo'),
    (32, 7,  '=45+@BASE@/50', NULL, 2, 'Circuito idraulico di collegamento'),
    (32, 15, '=20+@BASE@/100', NULL, 3, 'Bacinella raccolta condensa'),
    (32, 7,  '15', '@TIPOSEP@>0', 4, 'Separatore di gocce');

-- Length of the section (mm): the three coils one behind the other with
-- their headers and the room between them; the droplet eliminator and the
-- humidifier pack (100 or 200 mm with its frame) add theirs.
INSERT INTO "INFO LEN SEZIONI" ("IDSEZIONE", "IDMACCHINA", "VALORE", "CONDIZIONE", "ORDER", "INCREMENTO") VALUES
    (32, NULL, '1100', NULL, 1, 1),
    (32, NULL, '150', '@TIPOSEP@>0', 2, 0),
    (32, NULL, '150', '@RECRIGPACCO@=1', 3, 0),
    (32, NULL, '250', '@RECRIGPACCO@>1', 4, 0);
