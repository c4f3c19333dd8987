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
    (45916, 'VST-NPA500',  'VSTD0-478-500-40', 2570.40, 21, 122.4, 0, 0, 'Plug fan standard NPA 500 con motore 4 kW'),
-- The standard fans' other motors: a housed fan's price stays its own (the
-- section prices its motor), a plug fan's follows its motor's power.
    (45917, 'VST-TPF280M04', 'VSTD0-147-280-4', 561.60, 21, 22.6, 0, 0, 'Ventilatore standard TPF 280 T1'),
    (45918, 'VST-TPF280M06', 'VSTD0-147-280-6', 561.60, 21, 22.6, 0, 0, 'Ventilatore standard TPF 280 T1'),
    (45919, 'VST-TPF280M08', 'VSTD0-147-280-8', 561.60, 21, 22.6, 0, 0, 'Ventilatore standard TPF 280 T1'),
    (45920, 'VST-NPA355M04', 'VSTD0-478-355-4', 1236.72, 21, 52.6, 0, 0, 'Plug fan standard NPA 355 con motore 0,37 kW'),
    (45921, 'VST-NPA355M06', 'VSTD0-478-355-6', 1258.32, 21, 53.6, 0, 0, 'Plug fan standard NPA 355 con motore 0,55 kW'),
    (45922, 'VST-NPA355M08', 'VSTD0-478-355-8', 1282.32, 21, 55.6, 0, 0, 'Plug fan standard NPA 355 con motore 0,75 kW'),
    (45923, 'VST-NPA355M15', 'VSTD0-478-355-15', 1372.32, 21, 59.6, 0, 0, 'Plug fan standard NPA 355 con motore 1,5 kW'),
    (45924, 'VST-TPF400M08', 'VSTD0-147-400-8', 842.40, 21, 46.1, 0, 0, 'Ventilatore standard TPF 400 T1'),
    (45925, 'VST-TPF400M11', 'VSTD0-147-400-11', 842.40, 21, 46.1, 0, 0, 'Ventilatore standard TPF 400 T1'),
    (45926, 'VST-TPF400M15', 'VSTD0-147-400-15', 842.40, 21, 46.1, 0, 0, 'Ventilatore standard TPF 400 T1'),
    (45927, 'VST-NPL450M06', 'VSTD0-478-450-6', 1533.54, 21, 82, 0, 0, 'Plug fan standard NPL 450 con motore 0,55 kW'),
    (45928, 'VST-NPL450M08', 'VSTD0-478-450-8', 1555.54, 21, 84, 0, 0, 'Plug fan standard NPL 450 con motore 0,75 kW'),
    (45929, 'VST-NPL450M11', 'VSTD0-478-450-11', 1594.04, 21, 86, 0, 0, 'Plug fan standard NPL 450 con motore 1,1 kW'),
    (45930, 'VST-NPL450M15', 'VSTD0-478-450-15', 1638.04, 21, 88, 0, 0, 'Plug fan standard NPL 450 con motore 1,5 kW'),
    (45931, 'VST-NPL450M30', 'VSTD0-478-450-30', 1803.04, 21, 97, 0, 0, 'Plug fan standard NPL 450 con motore 3 kW'),
    (45932, 'VST-TPF500M15', 'VSTD0-147-500-15', 1069.20, 21, 72, 0, 0, 'Ventilatore standard TPF 500 T2'),
    (45933, 'VST-TPF500M22', 'VSTD0-147-500-22', 1069.20, 21, 72, 0, 0, 'Ventilatore standard TPF 500 T2'),
    (45934, 'VST-TPF500M30', 'VSTD0-147-500-30', 1069.20, 21, 72, 0, 0, 'Ventilatore standard TPF 500 T2'),
    (45935, 'VST-TPF500M40', 'VSTD0-147-500-40', 1069.20, 21, 72, 0, 0, 'Ventilatore standard TPF 500 T2'),
    (45936, 'VST-TPF500M55', 'VSTD0-147-500-55', 1069.20, 21, 72, 0, 0, 'Ventilatore standard TPF 500 T2'),
    (45940, 'VST-NPA560M11', 'VSTD0-478-560-11', 2421.60, 21, 127.4, 0, 0, 'Plug fan standard NPA 560 con motore 1,1 kW'),
    (45941, 'VST-NPA560M15', 'VSTD0-478-560-15', 2469.60, 21, 129.4, 0, 0, 'Plug fan standard NPA 560 con motore 1,5 kW'),
    (45942, 'VST-NPA560M22', 'VSTD0-478-560-22', 2553.60, 21, 133.4, 0, 0, 'Plug fan standard NPA 560 con motore 2,2 kW'),
    (45943, 'VST-NPA560M30', 'VSTD0-478-560-30', 2649.60, 21, 138.4, 0, 0, 'Plug fan standard NPA 560 con motore 3 kW'),
    (45944, 'VST-NPA560M55', 'VSTD0-478-560-55', 2949.60, 21, 154.4, 0, 0, 'Plug fan standard NPA 560 con motore 5,5 kW'),
    (45945, 'VST-TPF630M30', 'VSTD0-147-630-30', 1900.80, 21, 114.3, 0, 0, 'Ventilatore standard TPF 630 T2'),
    (45946, 'VST-TPF630M40', 'VSTD0-147-630-40', 1900.80, 21, 114.3, 0, 0, 'Ventilatore standard TPF 630 T2'),
    (45947, 'VST-TPF630M55', 'VSTD0-147-630-55', 1900.80, 21, 114.3, 0, 0, 'Ventilatore standard TPF 630 T2'),
    (45948, 'VST-NPA500M11D', 'VSTD0-478-500-11', 2188.32, 21, 105.4, 0, 0, 'Plug fan standard NPA 500 con motore 1,1 kW'),
    (45949, 'VST-NPA500M15D', 'VSTD0-478-500-15', 2236.32, 21, 107.4, 0, 0, 'Plug fan standard NPA 500 con motore 1,5 kW'),
    (45950, 'VST-NPA500M22D', 'VSTD0-478-500-22', 2320.32, 21, 111.4, 0, 0, 'Plug fan standard NPA 500 con motore 2,2 kW'),
    (45951, 'VST-NPA500M30D', 'VSTD0-478-500-30', 2416.32, 21, 116.4, 0, 0, 'Plug fan standard NPA 500 con motore 3 kW'),
    (45952, 'VST-NPA500M55D', 'VSTD0-478-500-55', 2716.32, 21, 132.4, 0, 0, 'Plug fan standard NPA 500 con motore 5,5 kW'),
    (45953, 'VST-ZP315M04', 'VSTD3-478-315-4', 1038.00, 21, 33.4, 0, 0, 'Plug fan standard ZP 315 AC con motore 0,37 kW'),
    (45954, 'VST-ZP315M06', 'VSTD3-478-315-6', 1059.60, 21, 34.4, 0, 0, 'Plug fan standard ZP 315 AC con motore 0,55 kW'),
    (45955, 'VST-ZP315M08', 'VSTD3-478-315-8', 1083.60, 21, 36.4, 0, 0, 'Plug fan standard ZP 315 AC con motore 0,75 kW'),
    (45956, 'VST-ZP315M11', 'VSTD3-478-315-11', 1125.60, 21, 38.4, 0, 0, 'Plug fan standard ZP 315 AC con motore 1,1 kW'),
    (45957, 'VST-ZP315M15', 'VSTD3-478-315-15', 1173.60, 21, 40.4, 0, 0, 'Plug fan standard ZP 315 AC con motore 1,5 kW'),
    (45958, 'VST-ZP450EM06', 'VSTD3-478-450-6', 2208.72, 21, 63.0, 0, 0, 'Plug fan standard ZP 450.E EC con motore 0,55 kW'),
    (45959, 'VST-ZP450EM08', 'VSTD3-478-450-8', 2232.72, 21, 65.0, 0, 0, 'Plug fan standard ZP 450.E EC con motore 0,75 kW'),
    (45960, 'VST-ZP450EM11', 'VSTD3-478-450-11', 2274.72, 21, 67.0, 0, 0, 'Plug fan standard ZP 450.E EC con motore 1,1 kW'),
    (45961, 'VST-ZP450EM15', 'VSTD3-478-450-15', 2322.72, 21, 69.0, 0, 0, 'Plug fan standard ZP 450.E EC con motore 1,5 kW'),
    (45962, 'VST-ZP450EM22', 'VSTD3-478-450-22', 2406.72, 21, 73.0, 0, 0, 'Plug fan standard ZP 450.E EC con motore 2,2 kW'),
    (45963, 'VST-ZP450EM30', 'VSTD3-478-450-30', 2502.72, 21, 78.0, 0, 0, 'Plug fan standard ZP 450.E EC con motore 3 kW'),
    (45964, 'VST-ZP560M11', 'VSTD3-478-560-11', 1790.88, 21, 97.7, 0, 0, 'Plug fan standard ZP 560 AC con motore 1,1 kW'),
    (45965, 'VST-ZP560M15', 'VSTD3-478-560-15', 1838.88, 21, 99.7, 0, 0, 'Plug fan standard ZP 560 AC con motore 1,5 kW'),
    (45966, 'VST-ZP560M22', 'VSTD3-478-560-22', 1922.88, 21, 103.7, 0, 0, 'Plug fan standard ZP 560 AC con motore 2,2 kW'),
    (45967, 'VST-ZP560M30', 'VSTD3-478-560-30', 2018.88, 21, 108.7, 0, 0, 'Plug fan standard ZP 560 AC con motore 3 kW'),
    (45968, 'VST-ZP560M40', 'VSTD3-478-560-40', 2138.88, 21, 114.7, 0, 0, 'Plug fan standard ZP 560 AC con motore 4 kW'),
    (45969, 'VST-ZP560M55', 'VSTD3-478-560-55', 2318.88, 21, 124.7, 0, 0, 'Plug fan standard ZP 560 AC con motore 5,5 kW'),
    (45970, 'VST-ZP710M22', 'VSTD3-478-710-22', 2760.96, 21, 156.4, 0, 0, 'Plug fan standard ZP 710 AC con motore 2,2 kW'),
    (45971, 'VST-ZP710M30', 'VSTD3-478-710-30', 2856.96, 21, 161.4, 0, 0, 'Plug fan standard ZP 710 AC con motore 3 kW'),
    (45972, 'VST-ZP710M40', 'VSTD3-478-710-40', 2976.96, 21, 167.4, 0, 0, 'Plug fan standard ZP 710 AC con motore 4 kW'),
    (45973, 'VST-ZP710M55', 'VSTD3-478-710-55', 3156.96, 21, 177.4, 0, 0, 'Plug fan standard ZP 710 AC con motore 5,5 kW'),
    (45974, 'VST-ZP710M75', 'VSTD3-478-710-75', 3396.96, 21, 184.4, 0, 0, 'Plug fan standard ZP 710 AC con motore 7,5 kW'),
    (45975, 'VST-ZP710M110', 'VSTD3-478-710-110', 3816.96, 21, 209.4, 0, 0, 'Plug fan standard ZP 710 AC con motore 11 kW'),
    (45976, 'VST-TPF710M30', 'VSTD0-147-710-30', 2582.28, 21, 142.6, 0, 0, 'Ventilatore standard TPF 710 T2'),
    (45977, 'VST-TPF710M40', 'VSTD0-147-710-40', 2582.28, 21, 142.6, 0, 0, 'Ventilatore standard TPF 710 T2'),
    (45978, 'VST-TPF710M55', 'VSTD0-147-710-55', 2582.28, 21, 142.6, 0, 0, 'Ventilatore standard TPF 710 T2'),
    (45979, 'VST-TPF710M75', 'VSTD0-147-710-75', 2582.28, 21, 142.6, 0, 0, 'Ventilatore standard TPF 710 T2'),
    (45980, 'VST-TPF280M15', 'VSTD0-147-280-15', 561.60, 21, 22.6, 0, 0, 'Ventilatore standard TPF 280 T1'),
    (45981, 'VST-TPF710M110', 'VSTD0-147-710-110', 2582.28, 21, 142.6, 0, 0, 'Ventilatore standard TPF 710 T2');
