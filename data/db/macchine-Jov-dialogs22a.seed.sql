-- The controls options of the template units of product line 2: for a
-- template unit row (IDTEMPLATERIGA, a row of TEMPLATE-Jov.mdb) the rows each
-- of the seven choice lists (IDCOMBOSELEZIONE 1 to 7) offers, in ORDERACC
-- order, with the default row (DEFAULTACC) and the combination value that
-- the controls prices and formulas read (VALCOMBINAZIONE, -1 for a choice
-- that is not allowed); lists above 99 are fixed options of the template.
-- The accessories name their text by number (IDDESCRACC). The demo gives
-- options to template row 2210.
CREATE TABLE "REGOLAZIONE_TEMPLATE_ACCESSORI" (
    "IDREGACC"   INTEGER NOT NULL PRIMARY KEY,
    "IDDESCRACC" INTEGER NOT NULL
);
CREATE TABLE "REGOLAZIONE_TEMPLATE" (
    "IDREGTEMPLATE"    INTEGER NOT NULL PRIMARY KEY,
    "IDTEMPLATERIGA"   INTEGER NOT NULL,
    "IDCOMBOSELEZIONE" INTEGER NOT NULL,
    "IDACCCOMBO"       INTEGER NOT NULL,
    "ORDERACC"         INTEGER NOT NULL,
    "DEFAULTACC"       INTEGER NOT NULL DEFAULT 0,
    "VALCOMBINAZIONE"  INTEGER NOT NULL,
    "DISEGNAACC"       TEXT
);

INSERT INTO "REGOLAZIONE_TEMPLATE_ACCESSORI" ("IDREGACC", "IDDESCRACC") VALUES
    (2200, 220150), (2201, 220151), (2202, 220152), (2203, 220153), (2204, 220154), (2205, 220155),
    (2206, 220156), (2207, 220157), (2208, 220158), (2209, 220159), (2210, 220160), (2211, 220161),
    (2212, 220162), (2213, 220163);

INSERT INTO "REGOLAZIONE_TEMPLATE" ("IDREGTEMPLATE", "IDTEMPLATERIGA", "IDCOMBOSELEZIONE", "IDACCCOMBO",
                                    "ORDERACC", "DEFAULTACC", "VALCOMBINAZIONE", "DISEGNAACC") VALUES
    -- 1 temperature and humidity control
    (2200, 2210, 1, 2200, 1, 0, 1, 'SONDA-T'),
    (2201, 2210, 1, 2201, 2, 1, 2, 'SONDA-TU'),
    -- 2 cooling coil: none in a heating-only unit
    (2202, 2210, 2, 2202, 1, 1, 0, NULL),
    -- 3 fresh-air management
    (2203, 2210, 3, 2203, 1, 1, 1, 'SERR-ON-OFF'),
    (2204, 2210, 3, 2204, 2, 0, 2, 'SERR-MOD'),
    -- 4 supply fan management
    (2205, 2210, 4, 2205, 1, 0, 1, 'VENT-1V'),
    (2206, 2210, 4, 2206, 2, 1, 2, 'VENT-INV'),
    (2207, 2210, 4, 2207, 3, 0, 3, 'VENT-PCOST'),
    -- 5 return fan: none in a supply-only unit
    (2208, 2210, 5, 2208, 1, 1, 0, NULL),
    -- 6 and 7 control-panel position and wiring
    (2209, 2210, 6, 2209, 1, 1, 1, 'QUADRO-BORDO'),
    (2210, 2210, 6, 2210, 2, 0, 2, 'QUADRO-REMOTO'),
    (2211, 2210, 7, 2211, 1, 1, 1, 'CABL-CANALINA'),
    (2212, 2210, 7, 2212, 2, 0, 2, 'CABL-TUBO'),
    -- fixed option of the template: the frost protection of the heating coil
    (2213, 2210, 101, 2213, 1, 1, 1, 'ANTIGELO');
