-- Stored bills of two demo units and one the ERP has already taken over.
-- Bill 1: product line 1, two transport modules; bill 3: a small unit whose
-- FRxAs400 is a blank. Line 5 matches article 1010 of the article master.
INSERT INTO DISTINTE_BASI (IDDIST, CodicePadre, IDOfferRighe, Desc1Padre, Desc2Padre, Peso, MDD, FTxAs400, FRxAs400, CostoTotale, CoeffCosto) VALUES
    (1, 'UTA-Z0007-01', 11, 'Vellit  2000V3 A', NULL, 812.5, 920, NULL, NULL, 15234.5, 1.0),
    (2, 'UTA-Z0003-01', 12, 'Vellit  1000V3 B', NULL, 400, 410, NULL, 'E', 8100, 1.0),
    (3, 'UTA-Z0008-01', 13, 'Vellit   600V2 A', NULL, 215.125, 300, NULL, ' ', 4120.75, 1.0);

INSERT INTO DISTINTE_BASI_ARTICOLI (IDDISTF, IDDIST, CODICE, IDARTICOLO, DESCRIZIONE, DESC1, DESC2, UM, QTY, PESO, PREZZO, GRUPPO, SOTTOGRUPPO, IDMODULO) VALUES
    (1, 1, 'SZ0007030101', -1,   'MODULO A Z0007 1/2',       NULL, NULL, 'NR', 1, 420.25, 0, 1, 200, 1),
    (2, 1, 'EZ0007030101', -1,   'COMPONENTI STRUTTURA',     NULL, NULL, 'NR', 1, 0, 0, 2, 35, 1),
    (3, 1, 'EZ0007060101', -1,   'LAVORAZIONE LAMIERE Zan',  NULL, NULL, 'NR', 1, 0, 0, 2, 300, 1),
    (4, 1, 'MV1001000000', 1001, 'Ventilatore plug 400',     'Girante a pale rovesce', 'Motore IE3 2,2 kW', 'NR', 1, 28.5, 480, 3, 4, 1),
    (5, 1, '*',            1010, 'Pannello sandwich 46 mm',  'Lamiera zincata preverniciata', 'Lana minerale', 'MQ', 18.375, 11, 42, 3, 8, 1),
    (6, 1, '',             1009, 'Guarnizione EPDM',         'Al metro', NULL, 'ml', 0, 0.1, 1.6, 3, 9, 2),
    (7, 1, NULL,           0,    'Passacavo in gomma',       'Ø 20 mm – grigio ≤ 5 cavi', NULL, 'CF', 4, 0.02, 0.85, 3, 99, 2),
    (8, 1, 'MQ9001',       0,    'Quadro elettrico',         NULL, NULL, 'NR', 1, 35, 1250, 12, 12, 2),
    (9, 2, 'MF3001000000', 1005, 'Filtro piano G4',          NULL, NULL, 'PZ', 4, 1.2, 24, 3, 1, 1),
    (10, 3, 'SZ0008030101', -1,  'MODULO A Z0008',           NULL, NULL, 'NR', 1, 215.125, 0, 1, 200, 1),
    (11, 3, 'MF3002000000', 1006, 'Filtro a tasche F7',      'Celle 592x592x600', NULL, 'PZ', 2, 3.5, 58, 3, 1, 1),
    -- The 34th group line of machine 100: its code has grown two digits.
    (12, 3, 'EZ00081020101100', -1, 'NA',                    NULL, NULL, 'NR', 1, 0, 0, 2, 35, 1);

INSERT INTO DISTINTA_TEMPI (IDOfferRighe, IDDIST, IDCOMMESSA, IDCC, TIPOSEZIONE, TEMPO, VALEURO, IDMODULO, IDSEZIONE, DESCRSEZ, DESCRFASE, ANNOCOMMESSA) VALUES
    (11, 1, 7, 1, 0, 120, 76,   1, 1, 'Ventilante', 'Taglio lamiera', 2026),
    (11, 1, 7, 2, 0,  90, 51,   1, 1, 'Ventilante', 'Telaio e profili', 2026),
    (11, 1, 7, 4, 0,  60, 35,   1, 1, 'Ventilante', 'Montaggio ventilatori', 2026),
    (11, 1, 7, 6, 0,  45, 31.5, 1, 1, 'Ventilante', 'Cablaggio elettrico', 2026),
    (11, 1, 7, 3, 0,  30, 16,   2, 2, 'Filtro', 'Pannellatura', 2026),
    (11, 1, 7, 9, 0,  15, 7,    2, 2, 'Filtro', 'Imballo', 2026),
    (13, 3, 8, 2, 0,  30, 17,   1, 1, 'Filtro', 'Telaio e profili', 2026);
