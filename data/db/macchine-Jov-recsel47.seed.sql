-- Demo catalogue rows of the heat-recovery sections (macchine-Jov-recsel47).
--
-- [RECUPERATORI STD]: the standard exchangers of the four Jov machine sizes
-- (macchine-Jov.seed.sql: 025, 050, 100, 200 for 2500 to 20000 m3/h,
-- internal deck 700 x 500 to 1900 x 1400 mm). Our own estimates, each row
-- tried through the selection component at the machine's nominal flow with
-- the row's height and length as the free sizes (macchine-Jov-stat49 puts the first
-- maker's plates on the pack sides its library builds):
-- - plates (tipo 1) of maker 1: the records send tiporec as the plate
--   series and passoaletta as the pitch code (0: the component chooses the
--   pitch). A cross-flow pack of series 1, the same with a bypass, the same
--   as a recirculation module, and a counter-flow pack of series 12; the
--   height (altezza) is the largest pack side the two decks take on the
--   diagonal (the two decks' height over 1.414: 710, 950, 1400, 1950 mm), the
--   length the deck's internal width;
-- - indirect adiabatic plates (tipo 3) of maker 1: the cross-flow pack;
-- - plates (tipo 1) of maker 4 (ERI): its series 3 (tiporec, pitch code 0)
--   without and with a side bypass (bypass kinds 1 and 3, as its line-1
--   record sends, 150 mm wide), the bypass module 500 mm longer;
-- - wheels (tipo 2) of maker 1: a condensation wheel (tiporec 1, pitch class
--   1: 2.0 mm) and a sorption wheel (tiporec 2, pitch class 2: 2.7 mm)
--   spanning both decks: diameter 900, 1300, 1900, 2500 mm (the nominal flow
--   crosses each half at about 2 m/s), depth 250 mm; size 050 also as a
--   recirculation module.
-- The option letters of the descriptions are upper case, the words lower
-- case, so that a word never reads as an option: AE on every plate of
-- maker 1 (as the line-1 record always sends it), SC on the counter-flow
-- packs; the recirculation modules are marked by Ricircolo alone.
INSERT INTO "RECUPERATORI STD" ("IDRECUPERATORE", "IDMACCHINA", "tipo", "COSTRUTTORE", "Descrizione", "codice",
                                "tiporec", "passoaletta", "altezza", "lunghezza", "Ricircolo", "BYPASS", "PORTATA",
                                "BYPASSTYPE", "BYPASSTYPE1", "BYPASSDIM") VALUES
    -- plates of maker 1
    (1, 5, 1, 1, 'recuperatore a piastre 025 AE', 'JOV025-PS1', 1, 0, 710, 700, 0, 0, 2500, 0, 0, 0),
    (2, 5, 1, 1, 'recuperatore a piastre 025 bypass AE', 'JOV025-PS1B', 1, 0, 710, 700, 0, 1, 2500, 0, 0, 0),
    (3, 5, 1, 1, 'recuperatore a piastre 025 ricircolo AE', 'JOV025-PS1R', 1, 0, 710, 700, 1, 0, 2500, 0, 0, 0),
    (4, 5, 1, 1, 'recuperatore controcorrente 025 SC AE', 'JOV025-PC12', 12, 0, 710, 700, 0, 0, 2500, 0, 0, 0),
    (5, 9, 1, 1, 'recuperatore a piastre 050 AE', 'JOV050-PS1', 1, 0, 950, 1000, 0, 0, 5000, 0, 0, 0),
    (6, 9, 1, 1, 'recuperatore a piastre 050 bypass AE', 'JOV050-PS1B', 1, 0, 950, 1000, 0, 1, 5000, 0, 0, 0),
    (7, 9, 1, 1, 'recuperatore a piastre 050 ricircolo AE', 'JOV050-PS1R', 1, 0, 950, 1000, 1, 0, 5000, 0, 0, 0),
    (8, 9, 1, 1, 'recuperatore controcorrente 050 SC AE', 'JOV050-PC12', 12, 0, 950, 1000, 0, 0, 5000, 0, 0, 0),
    (9, 13, 1, 1, 'recuperatore a piastre 100 AE', 'JOV100-PS1', 1, 0, 1400, 1400, 0, 0, 10000, 0, 0, 0),
    (10, 13, 1, 1, 'recuperatore a piastre 100 bypass AE', 'JOV100-PS1B', 1, 0, 1400, 1400, 0, 1, 10000, 0, 0, 0),
    (11, 13, 1, 1, 'recuperatore a piastre 100 ricircolo AE', 'JOV100-PS1R', 1, 0, 1400, 1400, 1, 0, 10000, 0, 0, 0),
    (12, 13, 1, 1, 'recuperatore controcorrente 100 SC AE', 'JOV100-PC12', 12, 0, 1400, 1400, 0, 0, 10000, 0, 0, 0),
    (13, 17, 1, 1, 'recuperatore a piastre 200 AE', 'JOV200-PS1', 1, 0, 1950, 1900, 0, 0, 20000, 0, 0, 0),
    (14, 17, 1, 1, 'recuperatore a piastre 200 bypass AE', 'JOV200-PS1B', 1, 0, 1950, 1900, 0, 1, 20000, 0, 0, 0),
    (15, 17, 1, 1, 'recuperatore a piastre 200 ricircolo AE', 'JOV200-PS1R', 1, 0, 1950, 1900, 1, 0, 20000, 0, 0, 0),
    (16, 17, 1, 1, 'recuperatore controcorrente 200 SC AE', 'JOV200-PC12', 12, 0, 1950, 1900, 0, 0, 20000, 0, 0, 0),
    -- indirect adiabatic plates of maker 1
    (21, 5, 3, 1, 'recuperatore adiabatico 025 AE', 'JOV025-PA1', 1, 0, 710, 700, 0, 0, 2500, 0, 0, 0),
    (22, 9, 3, 1, 'recuperatore adiabatico 050 AE', 'JOV050-PA1', 1, 0, 950, 1000, 0, 0, 5000, 0, 0, 0),
    (23, 13, 3, 1, 'recuperatore adiabatico 100 AE', 'JOV100-PA1', 1, 0, 1400, 1400, 0, 0, 10000, 0, 0, 0),
    (24, 17, 3, 1, 'recuperatore adiabatico 200 AE', 'JOV200-PA1', 1, 0, 1950, 1900, 0, 0, 20000, 0, 0, 0),
    -- plates of maker 4 (ERI)
    (31, 5, 1, 4, 'recuperatore a piastre ERI 025', 'JOV025-EP3', 3, 0, 710, 700, 0, 0, 2500, 0, 0, 0),
    (32, 5, 1, 4, 'recuperatore a piastre ERI 025 bypass', 'JOV025-EP3B', 3, 0, 710, 1200, 0, 1, 2500, 1, 3, 150),
    (33, 9, 1, 4, 'recuperatore a piastre ERI 050', 'JOV050-EP3', 3, 0, 950, 1000, 0, 0, 5000, 0, 0, 0),
    (34, 9, 1, 4, 'recuperatore a piastre ERI 050 bypass', 'JOV050-EP3B', 3, 0, 950, 1500, 0, 1, 5000, 1, 3, 150),
    (35, 13, 1, 4, 'recuperatore a piastre ERI 100', 'JOV100-EP3', 3, 0, 1400, 1400, 0, 0, 10000, 0, 0, 0),
    (36, 13, 1, 4, 'recuperatore a piastre ERI 100 bypass', 'JOV100-EP3B', 3, 0, 1400, 1900, 0, 1, 10000, 1, 3, 150),
    (37, 17, 1, 4, 'recuperatore a piastre ERI 200', 'JOV200-EP3', 3, 0, 1950, 1900, 0, 0, 20000, 0, 0, 0),
    (38, 17, 1, 4, 'recuperatore a piastre ERI 200 bypass', 'JOV200-EP3B', 3, 0, 1950, 2400, 0, 1, 20000, 1, 3, 150),
    -- wheels of maker 1
    (41, 5, 2, 1, 'recuperatore rotativo 025 condensazione', 'JOV025-RT1', 1, 1, 900, 250, 0, 0, 2500, 0, 0, 0),
    (42, 5, 2, 1, 'recuperatore rotativo 025 assorbimento', 'JOV025-RT2', 2, 2, 900, 250, 0, 0, 2500, 0, 0, 0),
    (43, 9, 2, 1, 'recuperatore rotativo 050 condensazione', 'JOV050-RT1', 1, 1, 1300, 250, 0, 0, 5000, 0, 0, 0),
    (44, 9, 2, 1, 'recuperatore rotativo 050 assorbimento', 'JOV050-RT2', 2, 2, 1300, 250, 0, 0, 5000, 0, 0, 0),
    (45, 9, 2, 1, 'recuperatore rotativo 050 ricircolo', 'JOV050-RT1R', 1, 1, 1300, 250, 1, 0, 5000, 0, 0, 0),
    (46, 13, 2, 1, 'recuperatore rotativo 100 condensazione', 'JOV100-RT1', 1, 1, 1900, 250, 0, 0, 10000, 0, 0, 0),
    (47, 13, 2, 1, 'recuperatore rotativo 100 assorbimento', 'JOV100-RT2', 2, 2, 1900, 250, 0, 0, 10000, 0, 0, 0),
    (48, 17, 2, 1, 'recuperatore rotativo 200 condensazione', 'JOV200-RT1', 1, 1, 2500, 250, 0, 0, 20000, 0, 0, 0),
    (49, 17, 2, 1, 'recuperatore rotativo 200 assorbimento', 'JOV200-RT2', 2, 2, 2500, 250, 0, 0, 20000, 0, 0, 0);
