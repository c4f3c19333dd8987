-- Machines-database tables read by the section framework (apply after
-- macchine.schema.sql). Rows of several tables are read by column position:
-- the column order is part of the schema. Conventions as in
-- offerte.schema.sql.

-- Section lengths: rows per section type, replacing rows first (INCREMENTO
-- non-zero sets the length, zero adds to it), then by ORDER. IDMACCHINA NULL
-- or 0: every machine. VALORE is a number or a formula beginning with "=";
-- CONDIZIONE a formula (empty: always).
CREATE TABLE "INFO LEN SEZIONI" (
    "ID"          INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDSEZIONE"   INTEGER NOT NULL,                  -- 2
    "IDMACCHINA"  INTEGER,                           -- 3
    "VALORE"      TEXT,                              -- 4
    "CONDIZIONE"  TEXT,                              -- 5
    "ORDER"       INTEGER,                           -- 6
    "INCREMENTO"  INTEGER                            -- 7 non-zero: the value replaces the length
);

-- Panel-division profiles of a section type: TIPO -5 panel divisions, -1 to
-- -4 side-wall profiles by inspection and connection side, 1 to 6 a profile
-- on that wall; VALORE a position (mm), -1 or -2 an end of the section, or a
-- formula.
CREATE TABLE "INFO DIVISIONI PANNELLI" (
    "ID"          INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDSEZIONE"   INTEGER NOT NULL,                  -- 2
    "TIPO"        REAL,                              -- 3
    "VALORE"      TEXT,                              -- 4
    "CONDIZIONE"  TEXT,                              -- 5
    "ORDER"       INTEGER                            -- 6
);

-- Air-side pressure drops (Pa) of a drop id at the face velocities 1, 1.5,
-- 2, 2.5, 3, 3.5 and 6 m/s, and two further values (NULL: none).
CREATE TABLE "PERDITE DI CARICO" (
    "IDSEZIONE"   INTEGER NOT NULL PRIMARY KEY, -- 1 drop id
    "V10"         REAL,  -- 2
    "V15"         REAL,  -- 3
    "V20"         REAL,  -- 4
    "V25"         REAL,  -- 5
    "V30"         REAL,  -- 6
    "V35"         REAL,  -- 7
    "V60"         REAL,  -- 8
    "DESCRIZIONE" TEXT,  -- 9
    "EXTRA1"      REAL,  -- 10
    "EXTRA2"      REAL   -- 11
);

-- Octave-band insertion losses (dB, 63 Hz to 8 kHz) by attenuation key.
CREATE TABLE "ATTENUAZIONI_SEZ" (
    "IDATT"     REAL NOT NULL PRIMARY KEY, -- 1
    "B63"       REAL, -- 2
    "B125"      REAL, -- 3
    "B250"      REAL, -- 4
    "B500"      REAL, -- 5
    "B1000"     REAL, -- 6
    "B2000"     REAL, -- 7
    "B4000"     REAL, -- 8
    "B8000"     REAL, -- 9
    "IDSEZIONE" REAL  -- 10
);

-- The options of each section type.
CREATE TABLE "ACCESSORI_PER_SEZIONE" (
    "IDSezione"    INTEGER NOT NULL,
    "IDAccessorio" INTEGER NOT NULL,
    "ORDER"        INTEGER,
    "IDDescr"      INTEGER,
    "PrintAlways"  INTEGER,
    "tipo"         INTEGER,
    "CHECK"        INTEGER,
    "select"       INTEGER,
    "visibile"     INTEGER DEFAULT 1,
    PRIMARY KEY ("IDSezione", "IDAccessorio")
);

-- The values of each option: price code (or "=" price formula), minutes,
-- bill-of-materials description id.
CREATE TABLE "ACCESSORI" (
    "IDAccessorio"    INTEGER NOT NULL,
    "IDValAccessorio" INTEGER NOT NULL PRIMARY KEY,
    "Default"         INTEGER,
    "ORDERACC"        INTEGER,
    "ABILITA"         TEXT,
    "DISABILITA"      TEXT,
    "CODPREZZO"       TEXT COLLATE NOCASE,
    "TEMPO"           REAL,
    "IDDESCRDB"       INTEGER,
    "VAL1"            REAL,
    "VAL2"            REAL,
    "VAL3"            REAL,
    "VISIBILE"        INTEGER DEFAULT 1
);

-- Labour-time rows of a section type: minutes (a number or formula) in a
-- cost centre, when the condition holds.
CREATE TABLE "TEMPI MANODOPERA" (
    "ID"          INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDSEZIONE"   INTEGER NOT NULL,                  -- 2
    "ORDINE"      INTEGER,                           -- 3
    "MINUTI"      TEXT,                              -- 4
    "CONDIZIONE"  TEXT,                              -- 5
    "IDCC"        INTEGER,                           -- 6 cost centre
    "DESCRIZIONE" TEXT                               -- 7
);

-- Production phases: the hourly labour cost of each cost centre.
CREATE TABLE "FASI LAVORAZIONI" (
    "IDCC"        INTEGER NOT NULL PRIMARY KEY,
    "DESCRIZIONE" TEXT,
    "COSTOORARIO" REAL
);

-- Ten fixed minute values (8: door handles, 9: hinges).
CREATE TABLE "TEMPI_FISSI" (
    "ID"          INTEGER NOT NULL PRIMARY KEY,
    "MINUTI"      REAL,
    "DESCRIZIONE" TEXT
);

-- BIM properties of a section type.
CREATE TABLE "BIM PROPERTIES" (
    "IDPROPERTY" INTEGER PRIMARY KEY AUTOINCREMENT,
    "IDDESCR"    INTEGER,
    "VALORE"     TEXT,
    "TIPO"       INTEGER,
    "LINK"       INTEGER,
    "GRUPPO"     INTEGER,
    "UOM"        INTEGER,
    "COND"       TEXT,
    "IDSEZIONE"  INTEGER,
    "TIPOVAL"    INTEGER  -- 0 number, 1 text
);

-- JSON export: header rows by section type and order, and their values.
-- The export reads the joined row "JSONTESTA.*, JSONVAL.*" by position:
-- 2 the header's number, 4 its condition, 5 its name, 8 the value (a text,
-- "=@NAME@", "=?NAME?", "$formula$" or "/v" code), 9 the key, 10 the value's
-- number, 11 its format (2 to 4: 0 to 2 decimals).
CREATE TABLE "JSONTESTA" (
    "IDJSON"     INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDSEZ"      INTEGER,                           -- 2
    "ORD"        INTEGER,                           -- 3
    "CONDIZIONE" TEXT,                              -- 4
    "NOME"       TEXT,                              -- 5
    "ORDINTERNO" INTEGER,                           -- 6
    "JSONEXPORT" INTEGER                            -- 7 0/1
);
CREATE TABLE "JSONVAL" (
    "VALORE"      TEXT,    -- 8
    "CHIAVE"      TEXT,    -- 9
    "IDVAL"       INTEGER, -- 10
    "FORMATO"     INTEGER, -- 11
    "IDJSONTESTA" INTEGER, -- 12
    "ORD"         INTEGER  -- 13
);
