-- The demo results of the regression test: the demo company (number 1 of the
-- demo brand configuration, company id 72 of product line 1), an earlier
-- test that was judged positive but never made valid, and the valid test of
-- the company with one row per machine of the demo test offers
-- (offertetest.seed.sql: unit rows 1001, 1002, 1003 and 1005; unit row 1004
-- is left out of the automatic test) at 2.5 m/s, their sections, panels,
-- labour times and section details, and the log row of the run that
-- compared the valid test with the earlier one.
--
-- The figures are of the kind a run writes for the demo unit ZHA 050 (seven
-- sections in three modules): prices with five decimals, weights, hours and
-- areas with two, sizes in whole millimetres. They are not the output of a
-- run of this program: a run on the demo test offers gives its own figures,
-- and a tester validates that run to compare later runs with it.

INSERT INTO "ELENCO CLIENTI PER TEST" ("IDCLPROG", "DESC", "PATHTESTMDB", "PATHTESTRESULT", "PDFNOMIPORTATA")
VALUES
    (1, 'Demo - linea 1', '.\archivi\TEST\', '.\archivi\TEST\RISULTATI\', 0);

INSERT INTO "TEST MAIN" ("IDTEST", "DATA", "IDCLIENTE", "IDPROGRAMMA", "VERSIONE", "CLIENTE", "RESULT", "STATUS",
                         "USERNAME") VALUES
    (1, '2026-11-20 09:15:00', '72', 1, 'Zan 6.1 demo 2026-10-01', '1', 1, 0, NULL),
    (2, '2026-12-02 17:40:00', '72', 1, 'Zan 6.2 demo 2026-12-01', '1', 1, 1, 'collaudo');

-- The earlier test: two machines.
INSERT INTO "TEST ROWS" ("IDTESTROW", "IDTEST", "IDOFFER", "IDRIGAOFFER", "SIGLA", "PREZZO", "NSEZIONI",
                         "ISVALIDSTATUS", "PESO", "IDMACCHINA", "TIPOPANNELLO", "LUNGHEZZA", "IDTEMPLATE",
                         "NPANNELLI", "PORTATA", "CLASSEE", "ALTEZZA", "BASE", "VERDBM", "VEROMBRIVEXSTAT",
                         "VEROMBRIVEXROT", "VERHEATEX", "VERKLINGENBURG", "VERSIRE", "VERINTERSAM", "VERROENEST",
                         "VEREBM", "TOTORE", "COSTOORE", "MQPANNELLI") VALUES
    (1, 1, 101, 1001, 'ZHA 050 UTA 1 ZHA 050', 11980.25000, 3, 1, 728.40, 9, 1, 4320, 1001, 38, 5000, 2, 1040, 1040,
     '2.4.0', '1.3.0', '1.1.0', 'N.A.', 'N.A.', 'N.A.', 'N.A.', 'N.A.', 'N.A.', 41.50, 1660.00, 36.12),
    (2, 1, 101, 1002, 'ZHA 050 UTA 2 ZHA 050', 11875.10000, 3, 1, 727.95, 9, 1, 4320, 1002, 38, 4500, 2, 1040, 1040,
     '2.4.0', '1.3.0', '1.1.0', 'N.A.', 'N.A.', 'N.A.', 'N.A.', 'N.A.', 'N.A.', 41.50, 1660.00, 36.12);

-- The valid test: the four machines of the demo test offers.
INSERT INTO "TEST ROWS" ("IDTESTROW", "IDTEST", "IDOFFER", "IDRIGAOFFER", "SIGLA", "PREZZO", "NSEZIONI",
                         "ISVALIDSTATUS", "PESO", "IDMACCHINA", "TIPOPANNELLO", "LUNGHEZZA", "IDTEMPLATE",
                         "NPANNELLI", "PORTATA", "CLASSEE", "ALTEZZA", "BASE", "VERDBM", "VEROMBRIVEXSTAT",
                         "VEROMBRIVEXROT", "VERHEATEX", "VERKLINGENBURG", "VERSIRE", "VERINTERSAM", "VERROENEST",
                         "VEREBM", "TOTORE", "COSTOORE", "MQPANNELLI") VALUES
    (3, 2, 101, 1001, 'ZHA 050 UTA 1 ZHA 050', 12034.75000, 3, 1, 731.81, 9, 1, 4320, 1001, 38, 5000, 2, 1040, 1040,
     '2.4.1', '1.3.0', '1.1.0', 'N.A.', 'N.A.', 'N.A.', 'N.A.', 'N.A.', 'N.A.', 41.75, 1670.00, 36.12),
    (4, 2, 101, 1002, 'ZHA 050 UTA 2 ZHA 050', 11921.40000, 3, 1, 731.12, 9, 1, 4320, 1002, 38, 4500, 2, 1040, 1040,
     '2.4.1', '1.3.0', '1.1.0', 'N.A.', 'N.A.', 'N.A.', 'N.A.', 'N.A.', 'N.A.', 41.75, 1670.00, 36.12),
    (5, 2, 102, 1003, 'ZHA 050 UTA 1 ZHA 050', 12158.90000, 3, 1, 732.64, 9, 1, 4320, 1003, 38, 5500, 3, 1040, 1040,
     '2.4.1', '1.3.0', '1.1.0', 'N.A.', 'N.A.', 'N.A.', 'N.A.', 'N.A.', 'N.A.', 41.75, 1670.00, 36.12),
    (6, 2, 103, 1005, 'ZHA 050 UTA 1 ZHA 050', 11802.05000, 3, 1, 729.47, 9, 1, 4320, 1005, 38, 4000, 2, 1040, 1040,
     '2.4.1', '1.3.0', '1.1.0', 'N.A.', 'N.A.', 'N.A.', 'N.A.', 'N.A.', 'N.A.', 41.75, 1670.00, 36.12);

-- The sections of the first machine of each test, in unit order: inlet
-- plenum, mixing box, panel filter, bag filter, cooling coil, fan, plenum.
INSERT INTO "TEST ROWS - SEZIONI" ("IDTEST", "IDTESTROW", "IDSEZ", "PREZZO", "ORE", "PESO", "DPSEZ", "LEN", "MQ",
                                   "PROGR") VALUES
    (1, 1, 16, 820.40, 2.50, 48.20, 0.00, 400, 4.16, 0),
    (1, 1, 6, 1630.15, 5.25, 96.75, 12.40, 800, 8.32, 1),
    (1, 1, 10, 610.80, 1.75, 38.10, 45.00, 250, 2.60, 2),
    (1, 1, 11, 1140.35, 3.00, 62.45, 120.00, 650, 6.76, 3),
    (1, 1, 3, 3150.60, 8.00, 168.30, 98.50, 600, 6.24, 4),
    (1, 1, 21, 3807.55, 16.50, 257.40, 0.00, 1220, 12.69, 5),
    (1, 1, 16, 820.40, 2.50, 57.20, 0.00, 400, 4.16, 6),
    (2, 3, 16, 826.10, 2.50, 48.20, 0.00, 400, 4.16, 0),
    (2, 3, 6, 1641.20, 5.25, 96.75, 12.40, 800, 8.32, 1),
    (2, 3, 10, 614.35, 1.75, 38.10, 45.00, 250, 2.60, 2),
    (2, 3, 11, 1146.90, 3.00, 62.45, 120.00, 650, 6.76, 3),
    (2, 3, 3, 3162.25, 8.25, 170.10, 98.50, 600, 6.24, 4),
    (2, 3, 21, 3817.85, 16.50, 259.01, 0.00, 1220, 12.69, 5),
    (2, 3, 16, 826.10, 2.50, 57.20, 0.00, 400, 4.16, 6);

-- The panels of the first machine of the valid test: three modules, faces
-- 0 to 5 (an empty position on the inlet face of the first module, a door
-- on the side face of the fan module).
INSERT INTO "TEST ROWS - PANNELLI" ("IDTEST", "IDTESTROW", "IDMOD", "IDFACE", "X", "Y", "DOOR", "EMPTY", "MATINT",
                                    "MATEST", "SPESSINT", "SPESSEST", "SPESS") VALUES
    (2, 3, 0, 0, 990.00, 650.00, 0, 1, 1, 5, 0.60, 0.60, 50.00),
    (2, 3, 0, 1, 1450.00, 1040.00, 0, 0, 1, 5, 0.60, 0.60, 50.00),
    (2, 3, 0, 2, 1450.00, 1040.00, 0, 0, 1, 5, 0.60, 0.60, 50.00),
    (2, 3, 0, 3, 1450.00, 1040.00, 0, 0, 1, 5, 0.60, 0.60, 50.00),
    (2, 3, 0, 4, 1450.00, 1040.00, 0, 0, 1, 5, 0.60, 0.60, 50.00),
    (2, 3, 1, 2, 1250.00, 1040.00, 0, 0, 1, 5, 0.60, 0.60, 50.00),
    (2, 3, 1, 3, 1250.00, 1040.00, 0, 0, 1, 5, 0.60, 0.60, 50.00),
    (2, 3, 2, 2, 1620.00, 1040.00, 1, 0, 1, 5, 0.60, 0.60, 50.00),
    (2, 3, 2, 3, 1620.00, 1040.00, 0, 0, 1, 5, 0.60, 0.60, 50.00),
    (2, 3, 2, 5, 990.00, 650.00, 0, 0, 1, 5, 0.60, 0.60, 50.00);

-- The labour times per cost centre of the first machine of each test.
INSERT INTO "TEST TEMPI" ("IDTEST", "IDOFFER", "IDRIGAOFFER", "IDCC", "MINUTI", "COSTOLAV") VALUES
    (1, 101, 1001, 10, 1260.00, 840.00),
    (1, 101, 1001, 20, 1230.00, 820.00),
    (2, 101, 1001, 10, 1275.00, 850.00),
    (2, 101, 1001, 20, 1230.00, 820.00);

-- The details of the cooling coil (section grid row 5) of the first machine
-- of each test: texts in VAL1 to VAL15, values in VAL27 to VAL41.
INSERT INTO "TEST ROWS - SECTDETAILS" ("IDTEST", "IDTESTROW", "IDSEZ", "IDNUM", "IDMOD", "VAL1", "VAL2", "VAL3",
                                       "VAL4", "VAL5", "VAL6", "VAL7", "VAL8", "VAL9", "VAL10", "VAL11", "VAL12",
                                       "VAL13", "VAL14", "VAL15", "VAL27", "VAL28", "VAL29", "VAL30", "VAL31",
                                       "VAL32", "VAL33", "VAL34", "VAL35", "VAL36", "VAL37", "VAL38", "VAL39",
                                       "VAL40", "VAL41") VALUES
    (2, 3, 3, 5, 1, 'Batteria fredda', 'Acqua', 'Rame/alluminio', '6 ranghi', 'Passo 2,5 mm', 'Collettori in rame',
     'Bacinella inox', 'Separatore di gocce', '', '', '', '', '', '', '',
     5000.0, 32.0, 50.0, 13.1, 95.0, 28.6, 98.5, 7.0, 12.0, 1.37, 24.8, 2.5, 0.62, 168.3, 3162.25),
    (1, 1, 3, 5, 1, 'Batteria fredda', 'Acqua', 'Rame/alluminio', '6 ranghi', 'Passo 2,5 mm', 'Collettori in rame',
     'Bacinella inox', 'Separatore di gocce', '', '', '', '', '', '', '',
     5000.0, 32.0, 50.0, 13.1, 95.0, 28.4, 98.5, 7.0, 12.0, 1.37, 24.8, 2.5, 0.62, 168.3, 3150.6);

-- The run that compared the valid test with the earlier one.
INSERT INTO "LOG F9" ("COMPANY", "DATA", "STATUS", "TIME", "NUNIT", "NUNITVALIDO", "IDVALIDO", "IDCORRENTE") VALUES
    (1, '02-12-2026', 0, 8420, 4, 2, 1, 2);
