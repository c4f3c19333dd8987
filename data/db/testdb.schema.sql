-- The results database of the offer regression test (testDB.mdb): one row
-- per test, one row per recalculated machine (a unit row of a test offer)
-- and test, the section, panel, detail and labour-time rows of each
-- machine, the log of the compared runs, and the view of the machines of
-- each company's valid test.
--
-- Every key is numbered by the database and never used again (AUTOINCREMENT):
-- a new row's key is read back as the largest key of its table, and a test
-- made after another always has the larger id. Dates are ISO text
-- "YYYY-MM-DD HH:MM:SS" in local time and sort as text. The company number
-- is kept as text in CLIENTE (and IDCLIENTE of the product line's company
-- id) as the lists filter on it; compared with a number the text affinity of
-- the column makes '1' = 1 hold. No foreign keys: the rows of a test are
-- deleted table by table, the result rows before the test row.

-- The test settings of each company (read only).
CREATE TABLE "ELENCO CLIENTI PER TEST" (
    "IDCLPROG"       INTEGER PRIMARY KEY, -- 1 company number
    "DESC"           TEXT COLLATE NOCASE, -- 2 text of the client combo
    "PATHTESTMDB"    TEXT,                -- 3 folder of the test offers database
    "PATHTESTRESULT" TEXT,                -- 4 folder of the archived results of validated tests
    "PDFNOMIPORTATA" INTEGER NOT NULL DEFAULT 0 -- 5 1 = the PDFs are named with the user name and the air flow
);

-- One row per test.
CREATE TABLE "TEST MAIN" (
    "IDTEST"      INTEGER PRIMARY KEY AUTOINCREMENT,                              -- 1
    "DATA"        TEXT NOT NULL DEFAULT (datetime('now', 'localtime')),            -- 2 date and time of the test
    "IDCLIENTE"   TEXT COLLATE NOCASE,                                            -- 3 company id of the product line
    "IDPROGRAMMA" INTEGER,                                                        -- 4 company number
    "VERSIONE"    TEXT,                                                           -- 5 program version
    "CLIENTE"     TEXT COLLATE NOCASE,                                            -- 6 company number as text
    "RESULT"      INTEGER NOT NULL DEFAULT 0,                                     -- 7 1 = positive
    "STATUS"      INTEGER NOT NULL DEFAULT 0,                                     -- 8 1 = the company's valid test
    "USERNAME"    TEXT                                                            -- 9 tester who validated it
);
CREATE INDEX "TEST MAIN_CLIENTE" ON "TEST MAIN" ("CLIENTE", "STATUS");
CREATE INDEX "TEST MAIN_IDCLIENTE" ON "TEST MAIN" ("IDCLIENTE", "STATUS");
CREATE INDEX "TEST MAIN_DATA" ON "TEST MAIN" ("DATA");

-- One row per recalculated machine and test. The run inserts every column
-- but the last three, which an update sets right after the insert.
CREATE TABLE "TEST ROWS" (
    "IDTESTROW"       INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDTEST"          INTEGER NOT NULL,                  -- 2
    "IDOFFER"         INTEGER,                           -- 3 offer of the test offers database
    "IDRIGAOFFER"     INTEGER,                           -- 4 unit row (OFFERTE_RIGHE key)
    "SIGLA"           TEXT,                              -- 5 designation
    "PREZZO"          REAL,                              -- 6 unit price
    "NSEZIONI"        INTEGER,                           -- 7 number of modules
    "ISVALIDSTATUS"   INTEGER,                           -- 8 1 = every section calculated
    "PESO"            REAL,                              -- 9 kg
    "IDMACCHINA"      INTEGER,                           -- 10
    "TIPOPANNELLO"    INTEGER,                           -- 11 panel thickness code
    "LUNGHEZZA"       INTEGER,                           -- 12 mm
    "IDTEMPLATE"      INTEGER,                           -- 13 the unit row again
    "NPANNELLI"       INTEGER,                           -- 14 number of panels
    "PORTATA"         INTEGER,                           -- 15 supply air flow, m3/h
    "CLASSEE"         INTEGER,                           -- 16 energy class code
    "ALTEZZA"         INTEGER,                           -- 17 mm
    "BASE"            INTEGER,                           -- 18 mm
    "VERDBM"          TEXT,                              -- 19 versions of the calculation libraries, kinds 0 to 8
    "VEROMBRIVEXSTAT" TEXT,                              -- 20
    "VEROMBRIVEXROT"  TEXT,                              -- 21
    "VERHEATEX"       TEXT,                              -- 22
    "VERKLINGENBURG"  TEXT,                              -- 23
    "VERSIRE"         TEXT,                              -- 24
    "VERINTERSAM"     TEXT,                              -- 25
    "VERROENEST"      TEXT,                              -- 26
    "VEREBM"          TEXT,                              -- 27
    "TOTORE"          REAL,                              -- 28 labour hours
    "COSTOORE"        REAL,                              -- 29 labour cost
    "MQPANNELLI"      REAL                               -- 30 panel area, m2
);
CREATE INDEX "TEST ROWS_MACCHINA" ON "TEST ROWS" ("IDTEST", "IDOFFER", "IDRIGAOFFER");
CREATE INDEX "TEST ROWS_RIGA" ON "TEST ROWS" ("IDOFFER", "IDRIGAOFFER");

-- One row per section of a tested machine.
CREATE TABLE "TEST ROWS - SEZIONI" (
    "IDTESTROWSEZ" INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDTEST"       INTEGER NOT NULL,                  -- 2
    "IDTESTROW"    INTEGER NOT NULL,                  -- 3
    "IDSEZ"        INTEGER,                           -- 4 section type
    "PREZZO"       REAL,                              -- 5
    "ORE"          REAL,                              -- 6 labour hours
    "PESO"         REAL,                              -- 7
    "DPSEZ"        REAL,                              -- 8 air pressure drop
    "LEN"          INTEGER,                           -- 9 length, mm
    "MQ"           REAL,                              -- 10 sheet-metal total
    "PROGR"        INTEGER                            -- 11 0-based position in the unit
);
CREATE INDEX "TEST ROWS - SEZIONI_IDTESTROW" ON "TEST ROWS - SEZIONI" ("IDTESTROW", "PROGR");
CREATE INDEX "TEST ROWS - SEZIONI_IDTEST" ON "TEST ROWS - SEZIONI" ("IDTEST");

-- One row per panel of a tested machine, module by module, face 0 to 5.
CREATE TABLE "TEST ROWS - PANNELLI" (
    "IDTESTPANNELLO" INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDTEST"         INTEGER NOT NULL,                  -- 2
    "IDTESTROW"      INTEGER NOT NULL,                  -- 3
    "IDMOD"          INTEGER,                           -- 4 0-based module
    "IDFACE"         INTEGER,                           -- 5 face 0 to 5
    "X"              REAL,                              -- 6 width, mm
    "Y"              REAL,                              -- 7 height, mm
    "DOOR"           INTEGER,                           -- 8
    "EMPTY"          INTEGER,                           -- 9 1 = no panel
    "MATINT"         INTEGER,                           -- 10
    "MATEST"         INTEGER,                           -- 11
    "SPESSINT"       REAL,                              -- 12
    "SPESSEST"       REAL,                              -- 13
    "SPESS"          REAL                               -- 14 panel thickness
);
CREATE INDEX "TEST ROWS - PANNELLI_IDTESTROW" ON "TEST ROWS - PANNELLI" ("IDTEST", "IDTESTROW", "IDMOD", "IDFACE");

-- Up to 50 detail values per section of a tested machine: VAL1 to VAL26
-- texts, VAL27 to VAL50 numbers.
CREATE TABLE "TEST ROWS - SECTDETAILS" (
    "IDTESTROWSEZDET" INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDTEST"          INTEGER NOT NULL,                  -- 2
    "IDTESTROW"       INTEGER NOT NULL,                  -- 3
    "IDSEZ"           INTEGER,                           -- 4
    "IDNUM"           INTEGER,                           -- 5 row of the section in the section grid
    "IDMOD"           INTEGER,                           -- 6
    "VAL1" TEXT, "VAL2" TEXT, "VAL3" TEXT, "VAL4" TEXT, "VAL5" TEXT, "VAL6" TEXT, "VAL7" TEXT, "VAL8" TEXT,
    "VAL9" TEXT, "VAL10" TEXT, "VAL11" TEXT, "VAL12" TEXT, "VAL13" TEXT, "VAL14" TEXT, "VAL15" TEXT,
    "VAL16" TEXT, "VAL17" TEXT, "VAL18" TEXT, "VAL19" TEXT, "VAL20" TEXT, "VAL21" TEXT, "VAL22" TEXT,
    "VAL23" TEXT, "VAL24" TEXT, "VAL25" TEXT, "VAL26" TEXT,
    "VAL27" REAL, "VAL28" REAL, "VAL29" REAL, "VAL30" REAL, "VAL31" REAL, "VAL32" REAL, "VAL33" REAL,
    "VAL34" REAL, "VAL35" REAL, "VAL36" REAL, "VAL37" REAL, "VAL38" REAL, "VAL39" REAL, "VAL40" REAL,
    "VAL41" REAL, "VAL42" REAL, "VAL43" REAL, "VAL44" REAL, "VAL45" REAL, "VAL46" REAL, "VAL47" REAL,
    "VAL48" REAL, "VAL49" REAL, "VAL50" REAL
);
CREATE INDEX "TEST ROWS - SECTDETAILS_IDTESTROW" ON "TEST ROWS - SECTDETAILS" ("IDTESTROW", "IDNUM");
CREATE INDEX "TEST ROWS - SECTDETAILS_IDTEST" ON "TEST ROWS - SECTDETAILS" ("IDTEST");

-- Labour times per cost centre of a tested machine.
CREATE TABLE "TEST TEMPI" (
    "IDTEMPITESTROW" INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDTEST"         INTEGER NOT NULL,                  -- 2
    "IDOFFER"        INTEGER,                           -- 3
    "IDRIGAOFFER"    INTEGER,                           -- 4
    "IDCC"           INTEGER,                           -- 5 cost centre
    "MINUTI"         REAL,                              -- 6
    "COSTOLAV"       REAL                               -- 7 labour cost
);
CREATE INDEX "TEST TEMPI_MACCHINA" ON "TEST TEMPI" ("IDTEST", "IDOFFER", "IDRIGAOFFER", "IDCC");

-- One row per compared run.
CREATE TABLE "LOG F9" (
    "COMPANY"     INTEGER, -- 1
    "DATA"        TEXT,    -- 2 run day, "dd-mm-yyyy"
    "STATUS"      INTEGER, -- 3 STATUS of the new test
    "TIME"        INTEGER, -- 4 run time, ms
    "NUNIT"       INTEGER, -- 5 machines of the new test
    "NUNITVALIDO" INTEGER, -- 6 machines of the valid test
    "IDVALIDO"    INTEGER, -- 7
    "IDCORRENTE"  INTEGER  -- 8
);

-- The machines of each company's valid test (STATUS 1), filtered by the
-- company number as text in IDCLIENTE.
CREATE VIEW "INFO ULTIMO TEST VALIDO" AS
SELECT m."DATA" AS "DATA", m."VERSIONE" AS "VERSIONE", r."SIGLA" AS "SIGLA", r."PREZZO" AS "PREZZO",
       r."PESO" AS "PESO", r."LUNGHEZZA" AS "LUNGHEZZA", r."NPANNELLI" AS "NPANNELLI",
       r."NSEZIONI" AS "NSEZIONI", r."IDOFFER" AS "IDOFFER", r."IDRIGAOFFER" AS "IDRIGAOFFER",
       m."CLIENTE" AS "IDCLIENTE"
FROM "TEST MAIN" AS m INNER JOIN "TEST ROWS" AS r ON r."IDTEST" = m."IDTEST"
WHERE m."STATUS" = 1;
