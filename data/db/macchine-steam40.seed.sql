-- The catalogue steam coils of the demo line 2 (Jov, sizes 025 to 200):
-- P40 coils of 1 and 2 rows with steel tubes of 1.5 mm (tube kind 1) and
-- pre-painted aluminium fins of 0.11 mm at 2.5 mm (fin kind 2: the steam
-- coil's fin rule takes no plain aluminium fin thinner than 0.2 mm, which
-- line 2 does not make), circuits of two tubes each. The face is the
-- size's coil face in whole tube pitches of 40 mm, as for the water coils.
-- Figures are our own estimates of the demo range: steel tubes and their
-- welded headers cost more than copper, about 160 EUR plus 118 EUR per m2
-- of face and row; weight 12.5 kg per m2 and row over 6 kg of frame; pack
-- depth 30 mm per row. Steam coils carry no control-valve data here.
INSERT INTO "SEZIONE BATTERIA" ("IDBATTERIA", "SECTTYPE", "IDMACCHINA", "DESCRBATT", "GEOMETRIA", "TUBO", "ALETTA",
    "PASSO", "NRANGHI", "NCIRCUITI", "RISERVA10", "ALTEZZA", "LARGHEZZA", "TESTOCATALOGO", "PREZZO", "RISERVA15", "PESO",
    "RISERVA17", "CODICECATALOGO", "TIPOPOTENZA", "TIPOCIRCUITI", "PROFONDITAPACCO", "QUOTAY", "COEFFVALVOLA", "KVB",
    "DNB", "KVA", "DNA", "RANGHI", "CIRCUITI", "MATALETTA", "PASSOALETTE", "MATTUBI", "TIPOBATTRECUPERO") VALUES
    (40001, 2, 5, 'JOV 025 V1R-6C', 94, 1, 2, 2.5, 1, 6, 0, 480, 700, 'JOV 025 V1R-6C', 199.65, 0, 10.2, 0, 340001, 4, 1, 30, 0, 0, 0, 0, 0, 0, 1, 6, 2, 2.5, 1, 0),
    (40002, 2, 5, 'JOV 025 V2R-12C', 94, 1, 2, 2.5, 2, 12, 0, 480, 700, 'JOV 025 V2R-12C', 239.3, 0, 14.4, 0, 340002, 4, 1, 60, 0, 0, 0, 0, 0, 0, 2, 12, 2, 2.5, 1, 0),
    (40003, 2, 9, 'JOV 050 V1R-8C', 94, 1, 2, 2.5, 1, 8, 0, 640, 1000, 'JOV 050 V1R-8C', 235.52, 0, 14.0, 0, 340003, 4, 1, 30, 0, 0, 0, 0, 0, 0, 1, 8, 2, 2.5, 1, 0),
    (40004, 2, 9, 'JOV 050 V2R-16C', 94, 1, 2, 2.5, 2, 16, 0, 640, 1000, 'JOV 050 V2R-16C', 311.04, 0, 22.0, 0, 340004, 4, 1, 60, 0, 0, 0, 0, 0, 0, 2, 16, 2, 2.5, 1, 0),
    (40005, 2, 13, 'JOV 100 V1R-11C', 94, 1, 2, 2.5, 1, 11, 0, 920, 1400, 'JOV 100 V1R-11C', 311.98, 0, 22.1, 0, 340005, 4, 1, 30, 0, 0, 0, 0, 0, 0, 1, 11, 2, 2.5, 1, 0),
    (40006, 2, 13, 'JOV 100 V2R-23C', 94, 1, 2, 2.5, 2, 23, 0, 920, 1400, 'JOV 100 V2R-23C', 463.97, 0, 38.2, 0, 340006, 4, 1, 60, 0, 0, 0, 0, 0, 0, 2, 23, 2, 2.5, 1, 0),
    (40007, 2, 17, 'JOV 200 V1R-16C', 94, 1, 2, 2.5, 1, 16, 0, 1280, 1900, 'JOV 200 V1R-16C', 446.98, 0, 36.4, 0, 340007, 4, 1, 30, 0, 0, 0, 0, 0, 0, 1, 16, 2, 2.5, 1, 0),
    (40008, 2, 17, 'JOV 200 V2R-32C', 94, 1, 2, 2.5, 2, 32, 0, 1280, 1900, 'JOV 200 V2R-32C', 733.95, 0, 66.8, 0, 340008, 4, 1, 60, 0, 0, 0, 0, 0, 0, 2, 32, 2, 2.5, 1, 0);
