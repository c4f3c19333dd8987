-- Sheet materials and the casing's structure components.
--
-- Where the figures come from: our own estimates of list prices (euro per
-- kg, before discount) of coil and sheet metal as European steel service
-- centres quoted them in 2024: galvanised steel about 1.3 to 1.6 euro/kg,
-- pre-painted 1.8 to 2.1, plastic-coated 2.2 to 2.5, stainless AISI 304
-- 4.0 to 4.8, AISI 316 6.0 to 7.0, aluminium sheet 5.0 to 6.0; thinner
-- sheet costs a little more per kg. Weights of profiles, corners, brackets,
-- gaskets and packing are our own estimates for 100 mm galvanised channel
-- (about 4.2 kg/m), cast corner pieces and EPDM gaskets.

-- The twelve sheet materials by price code (category 7, casing; price per
-- kg; PESO 0: the weight comes from area, thickness and density).
INSERT INTO "PREZZI" ("IDPREZZO", "CODICE", "CODINTERNO", "PREZZO", "CATEGORIA", "PESO", "VALORE1", "VALORE2", "DESCRIZIONE") VALUES
    (201, 'LAM-ZN-10',    'LAMZN10',       1.62, 7, 0, 1.0, 0, 'Lamiera zincata 10/10, al kg'),
    (202, 'LAM-ZN-15',    'LAMZN15',       1.52, 7, 0, 1.5, 0, 'Lamiera zincata 15/10, al kg'),
    (203, 'LAM-ZN-20',    'LAMZN20',       1.45, 7, 0, 2.0, 0, 'Lamiera zincata 20/10, al kg'),
    (204, 'LAM-IX-10',    'LAMINOX10',     4.80, 7, 0, 1.0, 0, 'Lamiera inox AISI 304 10/10, al kg'),
    (205, 'LAM-IX-15',    'LAMINOX15',     4.55, 7, 0, 1.5, 0, 'Lamiera inox AISI 304 15/10, al kg'),
    (206, 'LAM-IX-20',    'LAMINOX20',     4.35, 7, 0, 2.0, 0, 'Lamiera inox AISI 304 20/10, al kg'),
    (207, 'LAM-IX316-10', 'LAMINOX31610',  6.90, 7, 0, 1.0, 0, 'Lamiera inox AISI 316 10/10, al kg'),
    (208, 'LAM-IX316-15', 'LAMINOX31615',  6.60, 7, 0, 1.5, 0, 'Lamiera inox AISI 316 15/10, al kg'),
    (209, 'LAM-IX316-20', 'LAMINOX31620',  6.30, 7, 0, 2.0, 0, 'Lamiera inox AISI 316 20/10, al kg'),
    (210, 'LAM-AL-20',    'LAMAL20',       5.60, 7, 0, 2.0, 0, 'Lamiera alluminio 20/10, al kg'),
    (211, 'LAM-PL',       'LAMPREPLAST',   2.40, 7, 0, 0,   0, 'Lamiera plastificata, al kg'),
    (212, 'LAM-PV-15',    'LAMPREV15',     1.95, 7, 0, 1.5, 0, 'Lamiera preverniciata 15/10, al kg');

-- Structure components besides the profiles and panels (TIPOCOMP 1 to 5):
-- 6 base-frame profile (PESO kg/m, PREZZO per kg), 7 base-frame corner and
-- 8 base-frame bracket (per piece), 9 gasket (per metre), the "-ZN" rows
-- for the galvanised base frame and GUARNTT for the thermal-break series;
-- 10 the casing sheets (PESO the thickness in mm, DIM1 the sheet size, DIM2
-- the unit width with walls up to which PREZZO/DESCRIZIONE apply, wider
-- units take PREZZO2 and DESCRIZIONE2, jointed sheet), 11 the drain-pan sheets
-- (PESO the thickness, DIM1 and DIM2 the longest and deepest piece, mm),
-- 12 the base-frame fittings, 13 the packing (PESO kg and PREZZO per m2).
INSERT INTO "COMPONENTI STRUTTURA" ("IDCOMP", "TIPOCOMP", "CODICE", "VALORE1", "VALORE2", "VALORE3", "PESO",
                                    "UNITAMISURA", "ARTICOLO", "FORNITORE", "NOTE", "DIM1", "DIM2", "FLAG",
                                    "PREZZO", "DESCRIZIONE", "PREZZO2", "DESCRIZIONE2") VALUES
    (101, 6,  'PB100',        0, 0, 0, 4.20, 'ML', 'BAS-100',     NULL, NULL, 0,    0,    0, 2.10, 'Profilo basamento 100 mm verniciato', 0, NULL),
    (102, 6,  'PB100-ZN',     0, 0, 0, 4.20, 'ML', 'BAS-100-ZN',  NULL, NULL, 0,    0,    0, 1.85, 'Profilo basamento 100 mm zincato', 0, NULL),
    (103, 7,  'ANGBAS',       0, 0, 0, 0.90, 'NR', 'ANGB-100',    NULL, NULL, 0,    0,    0, 6.50, 'Angolare basamento verniciato', 0, NULL),
    (104, 7,  'ANGBAS-ZN',    0, 0, 0, 0.90, 'NR', 'ANGB-100-ZN', NULL, NULL, 0,    0,    0, 5.90, 'Angolare basamento zincato', 0, NULL),
    (105, 8,  'SQUAD_BAS',    0, 0, 0, 0.35, 'NR', 'SQB-100',     NULL, NULL, 0,    0,    0, 2.40, 'Squadretta basamento verniciata', 0, NULL),
    (106, 8,  'SQUAD_BAS-ZN', 0, 0, 0, 0.35, 'NR', 'SQB-100-ZN',  NULL, NULL, 0,    0,    0, 2.10, 'Squadretta basamento zincata', 0, NULL),
    (107, 9,  'GUARN',        0, 0, 0, 0.06, 'ML', 'GUA-EPDM',    NULL, NULL, 0,    0,    0, 0.45, 'Guarnizione EPDM', 0, NULL),
    (108, 9,  'GUARNTT',      0, 0, 0, 0.08, 'ML', 'GUA-TT',      NULL, NULL, 0,    0,    0, 0.70, 'Guarnizione taglio termico', 0, NULL),
    (109, 10, 'LAMZN',        0, 0, 0, 0.80, 'KG', 'LAM-ZN-08',   NULL, NULL, 1000, 2100, 0, 1.70, 'Lamiera copertura zincata 8/10', 1.95, 'Lamiera copertura zincata 8/10, giuntata'),
    (110, 10, 'LAMALL',       0, 0, 0, 1.00, 'KG', 'LAM-AL-10',   NULL, NULL, 1000, 2100, 0, 5.90, 'Lamiera copertura alluminio 10/10', 6.40, 'Lamiera copertura alluminio 10/10, giuntata'),
    (111, 10, 'LAMINOX',      0, 0, 0, 0.80, 'KG', 'LAM-IX-08',   NULL, NULL, 1000, 2100, 0, 5.00, 'Lamiera copertura inox 8/10', 5.60, 'Lamiera copertura inox 8/10, giuntata'),
    (112, 10, 'LAMPREP',      0, 0, 0, 0.80, 'KG', 'LAM-PV-08',   NULL, NULL, 1000, 2100, 0, 2.05, 'Lamiera copertura preverniciata 8/10', 2.35, 'Lamiera copertura preverniciata 8/10, giuntata'),
    (113, 11, 'LAMZNBAC',     0, 0, 0, 1.00, 'KG', 'BAC-ZN-10',   NULL, NULL, 2300, 1500, 0, 1.75, 'Lamiera bacinella zincata 10/10', 0, NULL),
    (114, 11, 'LAMALLBAC',    0, 0, 0, 1.50, 'KG', 'BAC-AL-15',   NULL, NULL, 2300, 1500, 0, 6.10, 'Lamiera bacinella alluminio 15/10', 0, NULL),
    (115, 11, 'LAMINOXBAC',   0, 0, 0, 1.00, 'KG', 'BAC-IX-10',   NULL, NULL, 2300, 1500, 0, 5.20, 'Lamiera bacinella inox 10/10', 0, NULL),
    (116, 12, 'BAS-GOLFARE',  0, 0, 0, 0.40, 'NR', 'GOLF-M12',    NULL, NULL, 0,    0,    0, 4.80, 'Golfare di sollevamento M12', 0, NULL),
    (117, 12, 'BAS-PIASTRA',  0, 0, 0, 0.60, 'NR', 'PIA-BAS',     NULL, NULL, 0,    0,    0, 3.20, 'Piastra di appoggio basamento', 0, NULL),
    (118, 12, 'BAS-TAPPO',    0, 0, 0, 0.02, 'NR', 'TAP-100',     NULL, NULL, 0,    0,    0, 0.60, 'Tappo di chiusura profilo basamento', 0, NULL),
    (119, 12, 'BAS-VITI',     0, 0, 0, 0.15, 'NR', 'KIT-VIT-BAS', NULL, NULL, 0,    0,    0, 1.90, 'Kit viteria basamento', 0, NULL),
    (120, 13, 'IMBALLO',      0, 0, 0, 1.20, 'MQ', 'IMB-FILM',    NULL, NULL, 0,    0,    0, 3.50, 'Imballo con film e angolari, al m2', 0, NULL);
