-- The configuration tables start-up reads (product line 1; the Jov line
-- starts from these rows too). Tables no built part of the program reads
-- yet (fans, filters, word documents, drawing files) stay empty.

-- [COEFFICIENTI]: seven rows of five numbers by section kind; the demo range
-- applies no correction, so every factor is 1 (neutral).
INSERT INTO "COEFFICIENTI" ("IDSEZIONE", "COEFF1", "COEFF2", "COEFF3", "COEFF4") VALUES
    (1, 1, 1, 1, 1), (2, 1, 1, 1, 1), (3, 1, 1, 1, 1), (4, 1, 1, 1, 1),
    (5, 1, 1, 1, 1), (21, 1, 1, 1, 1), (29, 1, 1, 1, 1);

-- [LIMITI_BATTERIE]: operating limits of the coil sections (types 1 DX
-- evaporator, 2 steam coil, 3 cooling water, 4 heating water, 29 run-around
-- pair), TIPO 0 any coil kind. Each kind's checks read their own columns:
-- every kind TAMIN/TAMAX against the entering air (the pair: both coils');
-- the water coils TFINMIN/TFINMAX against the entering water or brine; the
-- steam coil TCODMIN/TCODMAX against the steam temperature and
-- PRESSASSMIN/PRESSASSMAX against the steam pressure (bar absolute); the
-- evaporator TCODMIN/TCODMAX against its circuit's condensing temperature
-- and TEVAPMIN/TEVAPMAX against the evaporating temperature. Typical
-- catalogue limits of finned-tube coils with copper tubes: a heating coil's
-- entering air -30 to 40 C and its hot water 30 to 140 C (the copper tubes'
-- limit); a cooling coil's entering air 15 to 45 C and its chilled water or
-- brine -10 to 20 C; steam of 1 to 6 bar, 100 to 158.68 C (the steam coil
-- refuses more); an evaporator condensing at 30 to 60 C and evaporating at
-- -5 to 12 C. The evaporator's and the steam coil's columns that their
-- checks do not read are null; the pair's checks read only its air limits
-- (its TFINMAX, the loop's 45 C, is read by none). Null limits do not
-- restrict.
INSERT INTO "LIMITI_BATTERIE" ("IDLIMITIBATTERIE", "SEZIONE", "TIPO", "TAMIN", "TAMAX", "TFINMIN", "TFINMAX",
                               "TCODMIN", "TCODMAX", "PRESSASSMIN", "PRESSASSMAX", "TEVAPMIN", "TEVAPMAX") VALUES
    (1, 1,  0, 15,  45,   NULL, NULL, 30,   60,     NULL, NULL, -5,   12),
    (2, 2,  0, -20, 40,   NULL, NULL, 100,  158.68, 1,    6,    NULL, NULL),
    (3, 3,  0, 15,  45,   -10, 20,  NULL, NULL, NULL, NULL, NULL, NULL),
    (4, 4,  0, -30, 40,   30,  140, NULL, NULL, NULL, NULL, NULL, NULL),
    (5, 29, 0, -30, 45,   NULL, 45, NULL, NULL, NULL, NULL, NULL, NULL);

-- [URLPERCORSI]: the links of the about box (titles: texts 38001, 38002 of
-- the language database). The addresses are placeholders of the demo brand.
INSERT INTO "URLPERCORSI" ("IDURL", "TITOLO", "PERCORSO", "NOMEBMP", "DESCRURL") VALUES
    (1, 38001, 'https://www.example.com/', '', 'Tavio Spa'),
    (2, 38002, 'https://www.example.com/support/', '', 'Tavio Spa support');

-- [PARAMETRI]: the general number (column 2); 1, no correction.
INSERT INTO "PARAMETRI" ("IDPARAMETRO", "VALORE") VALUES (1, 1);

-- [VALORI STANDARD]: named numbers that join the brand configuration's.
-- CHECKUMIDIFICAZIONEUGELLI 1: the spray humidifier checks its saturation.
INSERT INTO "VALORI STANDARD" ("IDVALORE", "NOME", "VALORE") VALUES
    (1, 'CHECKUMIDIFICAZIONEUGELLI', 1);
