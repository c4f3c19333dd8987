-- Demo catalogue of product line 2 (Jov). It starts from the rows of
-- macchine.seed.sql (same section types, options, drops, attenuations and
-- labour rows) and replaces what differs: the series JOV (series id 7)
-- with the line's default panel code 3, whose wall allowance is 100 mm for
-- both walls together (outer sizes = internal sizes + 100 mm), and the section
-- groups the line joins into blocks. Figures: see macchine.seed.sql; the
-- group lengths are our own estimates.

DELETE FROM "MACCHINE";
DELETE FROM "SERIE MACCHINE";
INSERT INTO "SERIE MACCHINE" ("IDSERIE", "SIGLA") VALUES (7, 'JOV');

INSERT INTO "MACCHINE" ("IDMACCHINA", "NUMEROMACCHINA", "SIGLA", "HMacchina", "BMacchina", "IDSERIE", "PORTATANOM",
                        "B1", "H1", "DIFFXFILTRI", "DIFFYFILTRI", "DIFFSIL", "BSTATICO", "LSTATICO", "BASE", "ALTEZZA",
                        "TEMPOIMBALLO") VALUES
    (5,  5,  '025',  600,  800, 7,  2500,  640,  440, 20, 20, 0, 0, 0,  700,  500, 30),
    (9,  9,  '050',  800, 1100, 7,  5000,  940,  600, 20, 20, 0, 0, 0, 1000,  700, 40),
    (13, 13, '100', 1100, 1500, 7, 10000, 1340,  840, 20, 20, 0, 0, 0, 1400, 1000, 55),
    (17, 17, '200', 1500, 2000, 7, 20000, 1840, 1210, 20, 20, 0, 0, 0, 1900, 1400, 75);

-- Section groups, tried in ORDGRUPPO order for a starting section type:
-- a fan with the plenum after it, and a mixing box with the panel filter
-- after it, each built as one block.
INSERT INTO "GRUPPI" ("IDGRUPPO", "NOMEGRUPPO", "ID1", "ID2", "ID3", "ID4", "ID5", "ID6", "ID7", "ID8", "ID9", "ID10",
                      "COND1", "COND2", "COND3", "COND4", "COND5", "COND6", "COND7", "COND8", "COND9", "COND10", "ORDGRUPPO") VALUES
    (1, 'Ventilatore con plenum', 21, 16, 0, 0, 0, 0, 0, 0, 0, 0,
     NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1),
    (2, 'Camera di miscela con filtro', 6, 10, 0, 0, 0, 0, 0, 0, 0, 0,
     '@ACC26@#63', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1);

-- Shares of the members (IDSEZ: place in the group, 1 the starting
-- section): the first row whose condition holds gives the length share,
-- the drain-pan span share and a third value.
INSERT INTO "GRUPPI_DETTAGLIO" ("IDGRUPPO", "IDSEZ", "COND", "LUNGHEZZA", "VALOREB", "VALOREC", "DESCRIZIONE") VALUES
    (1, 1, '@ALT@>1100', 1500, 0, 0, 'Ventilatore, grandezze alte'),
    (1, 1, NULL,         1100, 0, 0, 'Ventilatore'),
    (1, 2, NULL,          400, 0, 0, 'Plenum di mandata'),
    (2, 1, '@ALT@>1100',  800, 0, 0, 'Camera di miscela, grandezze alte'),
    (2, 1, NULL,          600, 0, 0, 'Camera di miscela'),
    (2, 2, NULL,          200, 0, 0, 'Filtro a celle');
