-- Demo price list of product line 1, with the price multipliers, the
-- production phases and the fixed times. The product-line-2 list
-- (prezzi-Jov.seed.sql) starts from these rows.
--
-- Where the figures come from: our own estimates of list prices (euro,
-- before discount) and weights of the kind that European air-handling-unit
-- makers publish for such parts, per piece, per m2 of face area or per
-- metre as the description says; workshop labour costs of 28 to 45 euro an
-- hour by cost centre and fixed fitting minutes are our own estimates too.
-- IDDESCRDB names the text of the bill-of-materials description in the
-- language database.

INSERT INTO "PREZZI" ("IDPREZZO", "CODICE", "CODINTERNO", "PREZZO", "CATEGORIA", "PESO", "VALORE1", "VALORE2", "DESCRIZIONE", "IDDESCRDB") VALUES
    -- filters (category 1), per m2 of face area
    (1,  'FIL-G4-M2',   'FCG4',         35.00,  1, 2.5,   0, 0, 'Celle filtranti ISO coarse 60% (G4), al m2', 161001),
    (2,  'FIL-M5-M2',   'FCM5',         48.00,  1, 3.0,   0, 0, 'Celle filtranti ISO ePM10 50% (M5), al m2', 161002),
    (3,  'FIL-F7-M2',   'FTF7',         95.00,  1, 4.5,   0, 0, 'Filtri a tasche ISO ePM1 60% (F7), al m2', 161003),
    (4,  'FIL-F9-M2',   'FTF9',        135.00,  1, 5.0,   0, 0, 'Filtri a tasche ISO ePM1 80% (F9), al m2', 161004),
    (5,  'FIL-PG4-M2',  'PREG4',        30.00,  1, 2.0,   0, 0, 'Prefiltri ISO coarse 60% (G4), al m2', 161005),
    (6,  'TEL-ZN-M2',   'TELZN',        55.00,  1, 9.0,   0, 0, 'Telaio portafiltri in acciaio zincato, al m2', 161006),
    (7,  'TEL-INOX-M2', 'TELINOX',     140.00,  1, 9.0,   0, 0, 'Telaio portafiltri in acciaio inox, al m2', 161007),
    (8,  'MAN-500',     'MANOMETRO',    85.00,  1, 0.6,   0, 0, 'Manometro differenziale 0-500 Pa', 161008),
    (9,  'PRS-500',     'PRESSOSTATO',  65.00,  1, 0.3,   0, 0, 'Pressostato differenziale 50-500 Pa', 161009),
    -- dampers and openings (category 2), per m2 or per metre
    (10, 'SER-AL-M2',   'SERRALU',     185.00,  2, 14.0,  0, 0, 'Serranda ad alette contrapposte in alluminio, al m2', 161010),
    (11, 'SER-T4-M2',   'SERRTEN',     265.00,  2, 18.0,  0, 0, 'Serranda a tenuta classe 4 (EN 1751), al m2', 161011),
    (12, 'GRI-M2',      'GRIGLIA',      60.00,  2, 6.0,   0, 0, 'Rete di protezione, al m2', 161012),
    (13, 'GNT-ML',      'GIUNTOANT',    24.00,  2, 0.9,   0, 0, 'Giunto antivibrante, al metro', 161013),
    -- fan accessories (category 4)
    (14, 'GNT-V-ML',    'GIUNTOVENT',   28.00,  4, 1.0,   0, 0, 'Giunto antivibrante di mandata, al metro', 161014),
    -- doors and hardware (category 5)
    (20, 'POR-ISP',     'PORTAISP',    120.00,  5, 9.0,   0, 0, 'Porta d''ispezione incernierata', 161020),
    (21, 'LAMP-LED',    'LAMPADA',      48.00,  5, 0.8,   0, 0, 'Lampada LED stagna con interruttore', 161021),
    (22, 'OBL-300',     'OBLO',         55.00,  5, 1.5,   0, 0, 'Oblo di ispezione diametro 300 mm', 161022),
    (23, 'CER-01',      'CERNIERA',      4.50,  5, 0.15,  0, 0, 'Cerniera per porta', 161023),
    (24, 'MAN-01',      'MANIGLIA',      8.50,  5, 0.25,  0, 0, 'Maniglia per porta', 161024),
    -- casing, documents, labour (categories 7 and 6)
    (25, 'VIT-4819',    'VITEAP4,8X19',  0.05,  7, 0.004, 0, 0, 'Vite autoperforante 4,8x19', 161025),
    (26, 'DOC',         'DOC',          25.00,  6, 0,     0, 0, 'Documentazione tecnica', 161026),
    (27, 'MDP',         'MDP',          35.00,  6, 0,     0, 0, 'Costo orario manodopera', 161027),
    -- humidifier distributors (category 8): a stainless lance per metre of
    -- passage width, a multi-lance grid per m2 of face area
    (28, 'DST-VAP-ML',  'DISTRVAP',    180.00,  8, 2.2,   0, 0, 'Distributore di vapore inox, al metro', 161028),
    (29, 'DST-VAPML-M2', 'DISTRVAPML', 650.00,  8, 9.0,   0, 0, 'Distributore di vapore multilancia, al m2', 161029),
    -- heat recovery (category 9): cross-flow plate packs per m2 of face
    -- area, of the order of 1,300 to 1,600 euro for 5,000 m3/h, about
    -- 150 kg per m2 of face with 2.5 mm plate spacing
    (30, 'REC-AL-M2',   'RECPIAL',    2400.00,  9, 150.0, 0, 0, 'Recuperatore a piastre in alluminio, al m2', 161030),
    (31, 'REC-EP-M2',   'RECPIEP',    2900.00,  9, 155.0, 0, 0, 'Recuperatore a piastre in alluminio epossidico, al m2', 161031),
    -- the factor the coil price list of the coil calculation component
    -- applies to its prices (1: the maker's list as it stands)
    (32, 'MOLTBATTDBM', 'MOLTBATTDBM',   1.00,  3, 0,     0, 0, 'Fattore del listino batterie', 38350);

-- Price multipliers: rows for machine ids up to 9, 10 to 16, 17 and above.
-- Column 1 is the base; the others are surcharges added for the
-- construction (materials 2 to 5, insulation 2, profile series and panels).
INSERT INTO "MOLTIPLICATORI" ("MOLT1", "MOLT2", "MOLT3", "MOLT4", "MOLT5", "MOLT6", "MOLT7", "MOLT8", "MOLT9", "MOLT10",
                              "MOLT11", "MOLT12", "MOLT13", "MOLT14") VALUES
    (1.00, 0.04, 0.10, 0.25, 0.02, 0.05, 0.03, 0.04, 0.06, 0.05, 0.07, 0.09, 0.12, 0.15),
    (0.97, 0.04, 0.09, 0.23, 0.02, 0.05, 0.03, 0.04, 0.06, 0.05, 0.07, 0.09, 0.12, 0.15),
    (0.94, 0.03, 0.08, 0.21, 0.02, 0.04, 0.03, 0.04, 0.05, 0.05, 0.06, 0.08, 0.11, 0.14);

-- Production phases: phase, cost centre, hourly cost, name text id.
INSERT INTO "FASI LAVORAZIONI" ("IDFASE", "FASE", "IDCC", "COSTOORARIO", "IDDESCR", "DESCRIZIONE") VALUES
    (1,  1,  1,  38, 154001, 'Taglio lamiera'),
    (2,  2,  1,  38, 154002, 'Punzonatura'),
    (3,  3,  1,  38, 154003, 'Piegatura'),
    (4,  4,  2,  34, 154004, 'Telaio e profili'),
    (5,  5,  2,  34, 154005, 'Basamento'),
    (6,  6,  3,  32, 154006, 'Pannellatura'),
    (7,  7,  4,  35, 154007, 'Montaggio batterie'),
    (8,  8,  4,  35, 154008, 'Montaggio ventilatori'),
    (9,  9,  5,  30, 154009, 'Montaggio filtri'),
    (10, 10, 7,  32, 154010, 'Montaggio accessori'),
    (11, 11, 5,  30, 154011, 'Montaggio serrande'),
    (12, 12, 6,  42, 154012, 'Cablaggio elettrico'),
    (13, 13, 6,  42, 154013, 'Quadro elettrico'),
    (14, 14, 3,  32, 154014, 'Isolamento e guarnizioni'),
    (15, 15, 1,  38, 154015, 'Bacinelle'),
    (16, 16, 8,  40, 154016, 'Collaudo'),
    (17, 17, 8,  40, 154017, 'Prova di tenuta'),
    (18, 18, 9,  28, 154018, 'Imballo'),
    (19, 19, 9,  28, 154019, 'Carico e spedizione'),
    (20, 20, 10, 45, 154020, 'Ufficio tecnico');

-- Fixed minutes: 1 module joint, 2 base-frame foot, 3 roof sheet, 4 panel
-- seal, 5 lifting lugs, 6 nameplate, 7 inspection, 8 door handles of a
-- section, 9 door hinges of a section, 10 final cleaning.
INSERT INTO "TEMPI_FISSI" ("TEMPO1", "TEMPO2", "TEMPO3", "TEMPO4", "TEMPO5", "TEMPO6", "TEMPO7", "TEMPO8", "TEMPO9", "TEMPO10") VALUES
    (15, 10, 20, 5, 30, 12, 8, 10, 6, 20);

-- Structure components: the profile set of series 1 with 25 mm panels
-- ("-4025") and with 42 mm panels ("-4042"), P1 the frame profile, P2 the
-- omega, A the corner piece, G the omega bracket, and the panels of the
-- default casing (outer sheet 5, inner sheet 1, thickness code 1 or 2,
-- insulation 1), whose rows give the panel limits: a sheet is at most
-- 1200 mm across (DIM1) and at most 2500 mm long (DIM2). Our own
-- figures: extruded aluminium profiles of about 0.9 kg/m (frame) and
-- 0.6 kg/m (omega); double-skin panels of two steel sheets (0.5 to 0.6 mm,
-- 7.85 kg/dm3) with mineral wool of 80 to 90 kg/m3, about 10 kg/m2 at
-- 25 mm and 13 kg/m2 at 42 mm; list prices of the kind makers publish for
-- such parts; panels up to 2500 x 1200 mm, the size of a standard sheet.
-- The base-frame, gasket, sheet and packing rows come with the structure
-- load of the casing.
INSERT INTO "COMPONENTI STRUTTURA" ("IDCOMP", "TIPOCOMP", "CODICE", "VALORE1", "VALORE2", "VALORE3", "PESO",
                                    "UNITAMISURA", "ARTICOLO", "FORNITORE", "NOTE", "DIM1", "DIM2", "FLAG",
                                    "PREZZO", "DESCRIZIONE", "PREZZO2") VALUES
    (1,  1, 'P1-4025', 0, 0, 0, 0.90, 'ML', 'PRF-4025-1', NULL, NULL, 0, 0, 0, 7.50,  'Profilo telaio 40 mm', 0),
    (2,  2, 'P2-4025', 0, 0, 0, 0.60, 'ML', 'PRF-4025-2', NULL, NULL, 0, 0, 0, 4.20,  'Profilo omega 40 mm', 0),
    (3,  3, 'A-4025',  0, 0, 0, 0.12, 'NR', 'ANG-4025',   NULL, NULL, 0, 0, 0, 2.80,  'Angolare 40 mm', 0),
    (4,  4, 'G-4025',  0, 0, 0, 0.05, 'NR', 'SQU-4025',   NULL, NULL, 0, 0, 0, 0.90,  'Squadretta omega 40 mm', 0),
    (5,  1, 'P1-4042', 0, 0, 0, 0.95, 'ML', 'PRF-4042-1', NULL, NULL, 0, 0, 0, 8.10,  'Profilo telaio 40 mm, pannello 42', 0),
    (6,  2, 'P2-4042', 0, 0, 0, 0.65, 'ML', 'PRF-4042-2', NULL, NULL, 0, 0, 0, 4.60,  'Profilo omega 40 mm, pannello 42', 0),
    (7,  3, 'A-4042',  0, 0, 0, 0.14, 'NR', 'ANG-4042',   NULL, NULL, 0, 0, 0, 3.10,  'Angolare 40 mm, pannello 42', 0),
    (8,  4, 'G-4042',  0, 0, 0, 0.06, 'NR', 'SQU-4042',   NULL, NULL, 0, 0, 0, 1.00,  'Squadretta omega 40 mm, pannello 42', 0),
    (9,  5, '5-1-1-1', 0, 0, 0, 9.80, 'MQ', 'PAN-25',     NULL, NULL, 1200, 2500, 0, 38.00, 'Pannello 25 mm preverniciato/zincato, lana minerale', 0),
    (10, 5, '5-1-2-1', 0, 0, 0, 13.20, 'MQ', 'PAN-42',    NULL, NULL, 1200, 2500, 0, 46.00, 'Pannello 42 mm preverniciato/zincato, lana minerale', 0);
