-- The fan base frames: the structure components the fan's frame codes
-- (BASVENT followed by the frame height, 60, 80 and 100 mm) name. Cold-formed
-- galvanised steel channels, priced and weighed per metre (weights of the
-- usual 60 x 30, 80 x 40 and 100 x 50 mm channels of 3 mm sheet).
INSERT INTO "COMPONENTI STRUTTURA" ("IDCOMP", "TIPOCOMP", "CODICE", "VALORE1", "VALORE2", "VALORE3", "PESO",
                                    "UNITAMISURA", "ARTICOLO", "FORNITORE", "NOTE", "DIM1", "DIM2", "FLAG",
                                    "PREZZO", "DESCRIZIONE", "PREZZO2") VALUES
    (4370, 6, 'BASVENT60',  0, 0, 0, 2.80, 'ML', 'BAS-VENT-60',  NULL, NULL, 60,  30, 0, 6.90,  'Basamento ventilatore, profilo a C 60 mm zincato', 0),
    (4371, 6, 'BASVENT80',  0, 0, 0, 3.80, 'ML', 'BAS-VENT-80',  NULL, NULL, 80,  40, 0, 8.70,  'Basamento ventilatore, profilo a C 80 mm zincato', 0),
    (4372, 6, 'BASVENT100', 0, 0, 0, 4.90, 'ML', 'BAS-VENT-100', NULL, NULL, 100, 50, 0, 10.80, 'Basamento ventilatore, profilo a C 100 mm zincato', 0);
