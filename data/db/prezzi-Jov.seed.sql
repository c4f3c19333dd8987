-- Demo price list of product line 2 (Jov). It starts from the rows of
-- prezzi.seed.sql: the same codes, articles, phases and fixed times, with
-- the line's own list prices (8 % above those of product line 1, our own
-- figure). The labour rate MDP stays as it is.
UPDATE "PREZZI" SET "PREZZO" = round("PREZZO" * 1.08, 2) WHERE "CODINTERNO" <> 'MDP';

-- Structure components of the line's casing: the line names its profiles
-- without a series code ("P1" frame, "P2" omega, "A" corner piece, "G"
-- omega bracket, all of the 50 mm profile) and its default panel "5-5-3-1"
-- (pre-painted outer and inner sheet, 50 mm, mineral wool). Our own figures,
-- as for product line 1: a 50 mm extruded aluminium frame profile of about
-- 1.1 kg/m, a 50 mm double-skin panel with mineral wool of 90 kg/m3 about
-- 15 kg/m2. The structure load of the line takes the rows' codes and sizes
-- and sets their price and weight to 0.
INSERT INTO "COMPONENTI STRUTTURA" ("IDCOMP", "TIPOCOMP", "CODICE", "VALORE1", "VALORE2", "VALORE3", "PESO",
                                    "UNITAMISURA", "ARTICOLO", "FORNITORE", "NOTE", "DIM1", "DIM2", "FLAG",
                                    "PREZZO", "DESCRIZIONE", "PREZZO2") VALUES
    (11, 1, 'P1',      0, 0, 0, 1.10, 'ML', 'PRF-50-1',  NULL, NULL, 0, 0, 0, 9.20,  'Profilo telaio 50 mm', 0),
    (12, 2, 'P2',      0, 0, 0, 0.75, 'ML', 'PRF-50-2',  NULL, NULL, 0, 0, 0, 5.40,  'Profilo omega 50 mm', 0),
    (13, 3, 'A',       0, 0, 0, 0.16, 'NR', 'ANG-50',    NULL, NULL, 0, 0, 0, 3.40,  'Angolare 50 mm', 0),
    (14, 4, 'G',       0, 0, 0, 0.07, 'NR', 'SQU-50',    NULL, NULL, 0, 0, 0, 1.10,  'Squadretta omega 50 mm', 0),
    (15, 5, '5-5-3-1', 0, 0, 0, 15.40, 'MQ', 'PAN-50',   NULL, NULL, 1200, 2500, 0, 54.00, 'Pannello 50 mm preverniciato/preverniciato, lana minerale', 0);

-- The standard fans of the line's machines (macchine-fanstd.seed.sql), by the
-- key the fan kind's price formula forms: "VSTD", the maker, the fan kind
-- (option 51), the impeller diameter and the standard motor code. Prices
-- are the demo fan range's list prices of product line 1 with the line's
-- 8 %; the plug fans, whose motor the line does not price apart, with their
-- motor (the NPL 450 with its 2.2 kW motor added), the fan wall for its
-- four fans; weights those of the demo range, the COMEFRI plug fans with
-- their motor (the fan section weighs its fans by them, once, on this line).
INSERT INTO "PREZZI" ("IDPREZZO", "CODICE", "CODINTERNO", "PREZZO", "CATEGORIA", "PESO", "VALORE1", "VALORE2", "DESCRIZIONE") VALUES
    (45901, 'VST-THLZ250', 'VSTD0-146-250-11', 453.60,  21, 18,    0, 0, 'Ventilatore standard THLZ 250 T1'),
    (45902, 'VST-TPF280',  'VSTD0-147-280-11', 561.60,  21, 22.6,  0, 0, 'Ventilatore standard TPF 280 T1'),
    (45903, 'VST-NPA355',  'VSTD0-478-355-11', 1490.40, 21, 57.6,  0, 0, 'Plug fan standard NPA 355 con motore 1,1 kW'),
    (45904, 'VST-ZP315',   'VSTD3-478-315-9',  1242.00, 21, 34.3,  0, 0, 'Plug fan standard ZP 315 AC con motore'),
    (45905, 'VST-THLZ355', 'VSTD0-146-355-22', 658.80,  21, 36.3,  0, 0, 'Ventilatore standard THLZ 355 T1'),
    (45906, 'VST-TPF400',  'VSTD0-147-400-22', 842.40,  21, 46.1,  0, 0, 'Ventilatore standard TPF 400 T1'),
    (45907, 'VST-NPL450',  'VSTD0-478-450-22', 1715.04, 21, 92,    0, 0, 'Plug fan standard NPL 450 con motore 2,2 kW'),
    (45908, 'VST-ZP450E',  'VSTD3-478-450-16', 2678.40, 21, 70,    0, 0, 'Plug fan standard ZP 450 EC con motore'),
    (45909, 'VST-THLZ500', 'VSTD0-146-500-40', 1134.00, 21, 72,    0, 0, 'Ventilatore standard THLZ 500 T2'),
    (45910, 'VST-NPA560',  'VSTD0-478-560-40', 2862.00, 21, 144.4, 0, 0, 'Plug fan standard NPA 560 con motore 4 kW'),
    (45911, 'VST-ZP560',   'VSTD3-478-560-31', 2073.60, 21, 108.4, 0, 0, 'Plug fan standard ZP 560 AC con motore'),
    (45912, 'VST-THLZ630', 'VSTD0-146-630-75', 1663.20, 21, 114.3, 0, 0, 'Ventilatore standard THLZ 630 T2'),
    (45913, 'VST-TPF630',  'VSTD0-147-630-75', 1900.80, 21, 114.3, 0, 0, 'Ventilatore standard TPF 630 T2'),
    (45914, 'VST-ZP710',   'VSTD3-478-710-60', 3121.20, 21, 174.2, 0, 0, 'Plug fan standard ZP 710 AC con motore'),
    (45915, 'VST-ZP450W4', 'VSTD3-478-450-63', 10713.60, 21, 280,  0, 0, 'Fan wall standard di 4 ZP 450 EC con motore'),
    (45916, 'VST-NPA500',  'VSTD0-478-500-40', 2570.40, 21, 122.4, 0, 0, 'Plug fan standard NPA 500 con motore 4 kW');
