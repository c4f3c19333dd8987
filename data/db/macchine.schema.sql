-- Machines database schema: macchine.mdb and macchine-Jov.mdb (product
-- line 2) share it. Catalogue, configuration tables and formulas; the
-- program opens it read-only. Conventions as in offerte.schema.sql: tables
-- keep their column order (rows are read by position; the numbers in the
-- comments are the positions), booleans 0/1, ISO dates, code texts COLLATE
-- NOCASE, names with blanks quoted.
--
-- Formula texts (lengths, conditions, labour minutes, profile positions,
-- values) begin with "=", name section and unit variables between "@" and
-- code variables between "?"; conditions are formulas whose value 0 means
-- "no". An empty condition always holds.

-- Section types, keyed by the type id. Loaded at start-up into an array at
-- index IDSEZIONE - 1, so the ids need not be contiguous: types 27, 28 and
-- 30 are left free or used later, and the controls section has id 99.
-- IDSEZREGOLAZIONE names the controls section type of a kind (NULL or -1:
-- none); ALLERTVELOCITY is the face-velocity limit in m/s; LEN the default
-- length in mm; IDPERDITE the row of [PERDITE DI CARICO] (0: no drop).
CREATE TABLE "SEZIONI" (
    "IDSEZIONE"        INTEGER NOT NULL PRIMARY KEY CHECK ("IDSEZIONE" BETWEEN 1 AND 99), -- 1
    "NUMACC"           INTEGER,  -- 2 number of options
    "IDPERDITE"        INTEGER,  -- 3 pressure-drop row id
    "LEN"              INTEGER,  -- 4
    "ALLERTVELOCITY"   REAL,     -- 5
    "IDSEZREGOLAZIONE" INTEGER   -- 6
);

-- Unit series and their sizes. A size (machine) is one row of MACCHINE:
-- outer height and width of the casing, the internal width and height, the
-- net passage (width B1, height H1) through which the face velocity is
-- taken, and the small allowances some section kinds read.
CREATE TABLE "SERIE MACCHINE" (
    "IDSERIE" INTEGER NOT NULL PRIMARY KEY, -- 1
    "SIGLA"   TEXT COLLATE NOCASE           -- 2
);

CREATE TABLE "MACCHINE" (
    "IDMACCHINA"     INTEGER NOT NULL PRIMARY KEY, -- 1 machine id
    "NUMEROMACCHINA" INTEGER,             -- 2 size number
    "SIGLA"          TEXT COLLATE NOCASE, -- 3 designation within the series ("050")
    "HMacchina"      INTEGER,             -- 4 outer height, mm
    "BMacchina"      INTEGER,             -- 5 outer width, mm
    "IDSERIE"        INTEGER,             -- 6
    "PORTATANOM"     INTEGER,             -- 7 nominal air flow, m3/h
    "B1"             INTEGER,             -- 8 net passage width, mm
    "H1"             INTEGER,             -- 9 net passage height, mm
    "DIFFXFILTRI"    INTEGER,             -- 10 filter frame allowance across, mm
    "DIFFYFILTRI"    INTEGER,             -- 11 filter frame allowance up, mm
    "DIFFSIL"        INTEGER,             -- 12 silencer height allowance, mm
    "BSTATICO"       INTEGER,             -- 13 extra width of a plate exchanger, mm
    "LSTATICO"       INTEGER,             -- 14 extra length of a plate exchanger, mm
    "BASE"           INTEGER,             -- 15 internal width, mm
    "ALTEZZA"        INTEGER,             -- 16 internal height, mm
    "TEMPOIMBALLO"   REAL                 -- 17 packing time, minutes
);
CREATE INDEX "MACCHINE_SERIE" ON "MACCHINE" ("IDSERIE", "NUMEROMACCHINA");

-- Section lengths, read through one shared recordset ordered by IDSEZIONE,
-- INCREMENTO DESC, [ORDER]. A row applies when its IDMACCHINA is NULL, 0 or
-- the unit's machine and its condition holds; its value (a number, or a
-- formula) replaces the length when INCREMENTO (the name is historical) is
-- not 0 and is added to it otherwise. Sorting INCREMENTO descending puts
-- the replacing rows of a type first; every type of the catalogue has one,
-- so a length never grows from one reading to the next.
CREATE TABLE "INFO LEN SEZIONI" (
    "IDLEN"       INTEGER PRIMARY KEY, -- 1
    "IDSEZIONE"   INTEGER NOT NULL,    -- 2
    "IDMACCHINA"  INTEGER,  -- 3 machine id (NULL or 0: every machine)
    "VALORE"      TEXT,     -- 4 length in mm, or a formula
    "CONDIZIONE"  TEXT,     -- 5 condition formula
    "ORDER"       INTEGER,  -- 6 order among the rows of one kind
    "INCREMENTO"  INTEGER   -- 7 not 0: the value replaces the length; 0: it is added
);
CREATE INDEX "INFO LEN SEZIONI_IDSEZIONE" ON "INFO LEN SEZIONI" ("IDSEZIONE");

-- Panel-division profiles of a section type: kind -5 panel divisions, -1 to
-- -4 uprights on the side walls (inspection side, connection side and their
-- opposites), 1 to 6 profiles on a wall of the module record (wall kind -
-- 1); the value is an offset in mm from the section start (or -1, -2 for
-- the start and the end of the section), a number or a formula. Whether a
-- section's end needs a panel division is read from the rows of its type
-- whose value names that end (-1 the start, -2 the end): the first that
-- holds decides, and the answer is 2 (the special division) when its kind
-- (column 3, TIPO) is -5, else 1. Column 2 holds the type and never -5.
CREATE TABLE "INFO DIVISIONI PANNELLI" (
    "IDDIVISIONE" INTEGER PRIMARY KEY, -- 1
    "IDSEZIONE"   NUMERIC NOT NULL,    -- 2
    "TIPO"        REAL,                -- 3 kind
    "VALORE"      TEXT,                -- 4 value or formula (up to 49 characters)
    "CONDIZIONE"  TEXT,                -- 5 condition formula
    "ORDER"       INTEGER              -- 6
);

-- Air-side pressure drops (Pa) of a pressure-drop row at the face
-- velocities 1, 1.5, 2, 2.5, 3, 3.5 and 6 m/s. DPFINALE (may be empty) is
-- the final drop of a filter, which the filter sections turn into their
-- design drop; DPEXTRA (may be empty) a drop added as it stands.
CREATE TABLE "PERDITE DI CARICO" (
    "IDSEZIONE"   INTEGER NOT NULL PRIMARY KEY, -- 1 pressure-drop row id
    "DP10"        REAL,  -- 2 at 1 m/s
    "DP15"        REAL,  -- 3 at 1.5 m/s
    "DP20"        REAL,  -- 4 at 2 m/s
    "DP25"        REAL,  -- 5 at 2.5 m/s
    "DP30"        REAL,  -- 6 at 3 m/s
    "DP35"        REAL,  -- 7 at 3.5 m/s
    "DP60"        REAL,  -- 8 at 6 m/s
    "DESCRIZIONE" TEXT,  -- 9
    "DPFINALE"    REAL,  -- 10
    "DPEXTRA"     REAL   -- 11
);

-- Octave-band insertion losses (dB, 63 Hz to 8 kHz) by row key (IDSEZIONE:
-- a section type, a pressure-drop row, a kind's own row id; 34 are the
-- casing rows, keyed further by CODICE, the panel code). EXTRA selects
-- among rows of one key (coil rows).
CREATE TABLE "ATTENUAZIONI_SEZ" (
    "IDATT"     INTEGER PRIMARY KEY, -- 1
    "IDSEZIONE" INTEGER NOT NULL,    -- 2 row key
    "B63"       REAL,                -- 3
    "B125"      REAL,                -- 4
    "B250"      REAL,                -- 5
    "B500"      REAL,                -- 6
    "B1000"     REAL,                -- 7
    "B2000"     REAL,                -- 8
    "B4000"     REAL,                -- 9
    "B8000"     REAL,                -- 10
    "EXTRA"     INTEGER,             -- 11
    "CODICE"    TEXT COLLATE NOCASE  -- 12 panel code of the casing rows
);
CREATE INDEX "ATTENUAZIONI_SEZ_IDSEZIONE" ON "ATTENUAZIONI_SEZ" ("IDSEZIONE");

-- BIM properties of a section type. VALORE is a value key that the section
-- kind turns into the value text; TIPOVAL 0 stores it as a number, 1 as a
-- text. IDDESCR is the text id of the property name.
CREATE TABLE "BIM PROPERTIES" (
    "IDPROPERTY" INTEGER PRIMARY KEY, -- 1
    "IDDESCR"    INTEGER,  -- 2
    "VALORE"     TEXT,     -- 3
    "TIPO"       INTEGER,  -- 4
    "LINK"       TEXT,     -- 5
    "GRUPPO"     INTEGER,  -- 6
    "UOM"        INTEGER,  -- 7
    "COND"       TEXT,     -- 8 condition formula
    "IDSEZIONE"  INTEGER,  -- 9
    "TIPOVAL"    INTEGER   -- 10 0 number, 1 text
);

-- JSON export: headers by section type and export order, and their values,
-- read as one joined row (JSONTESTA.*, JSONVAL.*) by position: 2 the
-- header order, 4 the header condition, 5 the header name, 8 the value, 9
-- the value key, 10 the value order, 11 the format kind (2 "%.0f", 3
-- "%.1f", 4 "%.2f", other: the value text as it stands). A value "=@NAME@"
-- is the section variable NAME, "=?NAME?" a code variable, "$..." a
-- formula, "/v..." a value key of the section kind.
CREATE TABLE "JSONTESTA" (
    "IDJSON"     INTEGER PRIMARY KEY, -- 1
    "ORD"        INTEGER,  -- 2 export order of the header
    "ORDINTERNO" INTEGER,  -- 3 order within the section
    "COND"       TEXT,     -- 4 condition formula
    "NOME"       TEXT,     -- 5 header name
    "IDSEZ"      INTEGER   -- 6 section type
);

CREATE TABLE "JSONVAL" (
    "IDJSONTESTA" INTEGER NOT NULL, -- 7 (1 of the table)
    "VALORE"      TEXT,     -- 8 (2)
    "CHIAVE"      TEXT,     -- 9 (3) value key
    "ord"         INTEGER,  -- 10 (4) order within the header
    "FORMATO"     INTEGER,  -- 11 (5) format kind
    "JSONEXPORT"  INTEGER,  -- 12 (6) 1: exported
    "IDJSONVAL"   INTEGER PRIMARY KEY -- 13 (7)
);

-- The option catalogue. ACCESSORI_PER_SEZIONE lists the options of each
-- section type in grid order; ACCESSORI the values of each option, one row
-- per value. Option and value ids are text ids of the language database.
-- Default marks the value an option starts with (one per option); CHECK is
-- the value's flag (0 disables it); CODPREZZO a price code of the price
-- list or a price formula beginning with "="; TEMPO the fitting minutes;
-- IDDESCRDB the text id of the bill-of-materials element of a
-- formula-priced value; VAL1 to VAL3 numbers the section kinds read (the
-- filters: VAL1 the class code, VAL2 the pressure-drop row). AI, AO, DI,
-- DO, BUS (product line 2): control points the value needs.
CREATE TABLE "ACCESSORI_PER_SEZIONE" (
    "IDSezione"    INTEGER NOT NULL, -- 1
    "IDAccessorio" INTEGER NOT NULL, -- 2
    "ORDER"        INTEGER,  -- 3 grid order
    "PrintAlways"  INTEGER,  -- 4 boolean: printed even at its default
    "tipo"         INTEGER,  -- 5 grid cell kind (0 list)
    "select"       INTEGER,  -- 6
    "visibile"     INTEGER,  -- 7 boolean
    PRIMARY KEY ("IDSezione", "IDAccessorio")
);

CREATE TABLE "ACCESSORI" (
    "IDAccessorio"    INTEGER NOT NULL, -- 1
    "IDValAccessorio" INTEGER NOT NULL, -- 2
    "Default"         INTEGER,  -- 3 boolean
    "IDDescr"         INTEGER,  -- 4 text id of the value
    "CHECK"           INTEGER,  -- 5 value flag
    "Orderacc"        INTEGER,  -- 6 order among the values
    "ABILITA"         TEXT,     -- 7 options this value enables
    "DISABILITA"      TEXT,     -- 8 options this value disables
    "CODPREZZO"       TEXT COLLATE NOCASE, -- 9 price code or price formula
    "TEMPO"           REAL,     -- 10 minutes
    "IDDESCRDB"       INTEGER,  -- 11 text id of the bill-of-materials element
    "VAL1"            REAL,     -- 12
    "VAL2"            REAL,     -- 13
    "VAL3"            REAL,     -- 14
    "VISIBILE"        INTEGER,  -- 15 boolean
    "AI"              INTEGER,  -- 16 analogue inputs
    "AO"              INTEGER,  -- 17 analogue outputs
    "DI"              INTEGER,  -- 18 digital inputs
    "DO"              INTEGER,  -- 19 digital outputs
    "BUS"             INTEGER,  -- 20 bus points
    PRIMARY KEY ("IDAccessorio", "IDValAccessorio")
);

-- Labour rows of a section type (or of the pseudo-sections 13000
-- transport module, 11000 casing structure, 9000 controls accessories,
-- 9100 control panel): minutes formula and condition, production phase
-- (1 to 20: the row of [FASI LAVORAZIONI] of the prices database whose
-- hourly cost applies).
CREATE TABLE "TEMPI MANODOPERA" (
    "IDTEMPO"     INTEGER PRIMARY KEY, -- 1
    "IDSEZIONE"   INTEGER NOT NULL,    -- 2
    "FASE"        INTEGER,  -- 3 production phase
    "TEMPO"       TEXT,     -- 4 minutes formula
    "CONDIZIONE"  TEXT,     -- 5 condition formula
    "ORDINE"      INTEGER,  -- 6
    "DESCRIZIONE" TEXT      -- 7
);
CREATE INDEX "TEMPI MANODOPERA_IDSEZIONE" ON "TEMPI MANODOPERA" ("IDSEZIONE", "ORDINE");

-- Component labour minutes: per component code and cost centre a
-- three-point curve of minutes against a size value (mm), interpolated in
-- between and held flat outside.
CREATE TABLE "TEMPI COMPONENTI" (
    "CODICE" TEXT NOT NULL COLLATE NOCASE, -- 1
    "IDCC"   INTEGER NOT NULL, -- 2 cost centre
    "VMIN"   REAL,  -- 3
    "TMIN"   REAL,  -- 4
    "VMED"   REAL,  -- 5
    "TMED"   REAL,  -- 6
    "VMAX"   REAL,  -- 7
    "TMAX"   REAL,  -- 8
    PRIMARY KEY ("CODICE", "IDCC")
);

-- Section groups (product line 2): a starting section type ID1 and up to
-- nine member types ID2 to ID10 (0 ends the list) that the unit joins into
-- one block when they follow each other; COND1 is the condition of the
-- starting section, COND2 to COND10 those of the members. ORDGRUPPO is the
-- order in which the groups of one starting type are tried.
CREATE TABLE "GRUPPI" (
    "IDGRUPPO"   INTEGER NOT NULL PRIMARY KEY, -- 1
    "NOMEGRUPPO" TEXT,     -- 2
    "ID1"        INTEGER,  -- 3
    "ID2"        INTEGER,  -- 4
    "ID3"        INTEGER,  -- 5
    "ID4"        INTEGER,  -- 6
    "ID5"        INTEGER,  -- 7
    "ID6"        INTEGER,  -- 8
    "ID7"        INTEGER,  -- 9
    "ID8"        INTEGER,  -- 10
    "ID9"        INTEGER,  -- 11
    "ID10"       INTEGER,  -- 12
    "COND1"      TEXT,     -- 13
    "COND2"      TEXT,     -- 14
    "COND3"      TEXT,     -- 15
    "COND4"      TEXT,     -- 16
    "COND5"      TEXT,     -- 17
    "COND6"      TEXT,     -- 18
    "COND7"      TEXT,     -- 19
    "COND8"      TEXT,     -- 20
    "COND9"      TEXT,     -- 21
    "COND10"     TEXT,     -- 22
    "ORDGRUPPO"  INTEGER   -- 23
);

-- The share of each member in its group: IDSEZ is the member's place in
-- the group (1 the starting section); the first row whose condition holds
-- gives the member's length share and the two further values.
CREATE TABLE "GRUPPI_DETTAGLIO" (
    "IDDETTAGLIO" INTEGER PRIMARY KEY, -- 1
    "IDGRUPPO"    INTEGER NOT NULL,    -- 2
    "IDSEZ"       INTEGER NOT NULL,    -- 3
    "COND"        TEXT,     -- 4 condition formula
    "LUNGHEZZA"   INTEGER,  -- 5 length share, mm
    "VALOREB"     INTEGER,  -- 6 drain-pan span share, mm
    "VALOREC"     INTEGER,  -- 7
    "DESCRIZIONE" TEXT      -- 8
);

-- Calculation parameters, read by position (IDPAR order); a unit takes the
-- column of its parameter set.
CREATE TABLE "SET PARAMETRI" (
    "IDPAR" INTEGER NOT NULL PRIMARY KEY, -- 1
    "NOME"  TEXT,  -- 2 (up to 80 characters)
    "SET1"  REAL,  -- 3 value of parameter set 1
    "SET2"  REAL   -- 4 value of parameter set 2
);

-- Miscellaneous factors: one row, whose columns 2 to 10 are read at start-up
-- into nine values. MOLT2 to MOLT4 are the fans' default motor margins (%),
-- MOLT5 to MOLT7 their minimum motor margins (%: other fans, kind 146, plug
-- fans), MOLT8 the largest net width Base1 (mm) of a unit that keeps its
-- adjustable feet, MOLT9 the foot spacing limit (mm). MOLT1 is the first
-- value of the row.
CREATE TABLE "MOLTIPLICATORI_VARI" (
    "IDMOLT" INTEGER NOT NULL PRIMARY KEY, -- 1
    "MOLT1"  REAL,  -- 2
    "MOLT2"  REAL,  -- 3
    "MOLT3"  REAL,  -- 4
    "MOLT4"  REAL,  -- 5
    "MOLT5"  REAL,  -- 6
    "MOLT6"  REAL,  -- 7
    "MOLT7"  REAL,  -- 8
    "MOLT8"  REAL,  -- 9
    "MOLT9"  REAL   -- 10
);

-- Damper sizing limits, read in table order: up to the air flow FLUSSO
-- (m3/h) a damper is sized for the face velocity VELOCITA (m/s) with at most
-- the width-to-height ratio RAPPORTO; APPLICAZIONE says which dampers the
-- row is for (1 outdoor and exhaust air, 2 recirculation).
CREATE TABLE "LIMITISERRANDE" (
    "IDLIMITE"     INTEGER PRIMARY KEY, -- 1
    "FLUSSO"       INTEGER,  -- 2
    "VELOCITA"     REAL,     -- 3
    "RAPPORTO"     REAL,     -- 4
    "APPLICAZIONE" INTEGER   -- 5
);

-- Design weather of a place (the unit's design conditions): summer dry
-- bulb, coincident wet bulb and dew point, winter dry bulb, °C. One row per
-- place and country, read by position; the size-selection wizard groups the
-- rows by PLACE (a place stands for its lowest ID) and lists their COUNTRY
-- texts, and the unit keeps the row's ID.
CREATE TABLE "ASHRAE2017" (
    "ID"      INTEGER NOT NULL PRIMARY KEY, -- 1
    "PLACE"   TEXT,  -- 2 the group the wizard lists first
    "COUNTRY" TEXT,  -- 3 the row within its group
    "TDRYS"   REAL,  -- 4
    "TWES"    REAL,  -- 5
    "TDWPS"   REAL,  -- 6
    "TDRYW"   REAL   -- 7
);

-- The holes of one sheet part (CODICELAM), read by column position: 1 row id,
-- 2 part code, 3 and 4 X and Y of the first hole, 5 pitch (0 no series,
-- negative the largest pitch allowed), 6 hole size, 7 direction of the series
-- (0 along X), 8 number of holes, 9 and 10 X and Y of the end of the series,
-- 11 hole kind (1 circular, 2 four-sided), 12 height of a four-sided hole,
-- 13 condition (the row applies when it is null, empty or non-zero), 14 and
-- 15 the X and Y reference codes. Columns 3 to 6, 8 to 10, 12 and 13 are
-- formulas of the unit's variables.
CREATE TABLE "FORI PER LAMIERE" (
    "IDFORO"     INTEGER NOT NULL PRIMARY KEY, -- 1
    "CODICELAM"  TEXT COLLATE NOCASE, -- 2
    "X"          TEXT,     -- 3
    "Y"          TEXT,     -- 4
    "PASSO"      TEXT,     -- 5
    "DIMENSIONE" TEXT,     -- 6
    "DIREZIONE"  INTEGER,  -- 7
    "NUMERO"     TEXT,     -- 8
    "XFINE"      TEXT,     -- 9
    "YFINE"      TEXT,     -- 10
    "TIPOFORO"   INTEGER,  -- 11
    "ALTEZZA"    TEXT,     -- 12
    "CONDIZIONE" TEXT,     -- 13
    "RIFX"       INTEGER,  -- 14
    "RIFY"       INTEGER   -- 15
);

-- Sheet-metal parts of a section type (IDSEZIONE; 999: parts of every
-- section), read by position. TIPO 1 a counted item (only the quantity
-- formulas are evaluated; the quantity is its area), 2 a blank weighed by
-- its area, 7 a part the production drawings take from a drawing, other
-- values a blank without a computed weight. The value formulas: 6 to 19
-- give values 0 to 13 (0 the inner width, 1 the inner height, 2 to 5 the
-- flanges along the width, 6 to 9 those along the height), 20 value 14
-- (the quantity), 27 to 30 values 15 to 18; "@PG@" stands for the folding
-- allowance (twice the thickness). 21 the material formula (-1 the
-- carpentry material, -2 the drain-pan material, 2 aluminium), 22 the
-- thickness in mm (-1 the material's default). 32 and 26 the first and the
-- second condition (empty holds). 23, 24, 25 and 31 are carried with the
-- part.
CREATE TABLE "LAMIERATI" (
    "IDLAMIERATO" INTEGER NOT NULL PRIMARY KEY, -- 1
    "IDSEZIONE"   INTEGER NOT NULL, -- 2
    "TIPO"        INTEGER,  -- 3
    "NOME"        TEXT,     -- 4 part code
    "DESCRIZIONE" TEXT,     -- 5
    "F0"  TEXT, "F1"  TEXT, "F2"  TEXT, "F3"  TEXT, "F4"  TEXT, "F5"  TEXT, "F6" TEXT, -- 6 to 12
    "F7"  TEXT, "F8"  TEXT, "F9"  TEXT, "F10" TEXT, "F11" TEXT, "F12" TEXT, "F13" TEXT, -- 13 to 19
    "QUANTITA"    TEXT,     -- 20 value 14
    "MATERIALE"   TEXT,     -- 21
    "SPESSORE"    REAL,     -- 22
    "DISEGNO"     TEXT,     -- 23
    "VALORE"      INTEGER,  -- 24
    "CODICE"      TEXT,     -- 25
    "CONDIZIONE2" TEXT,     -- 26
    "F15" TEXT, "F16" TEXT, "F17" TEXT, "F18" TEXT, -- 27 to 30
    "TESTO"       TEXT,     -- 31
    "CONDIZIONE1" TEXT,     -- 32
    -- Read by product line 2 only: the machine the row is for (NULL every
    -- one), then the codes a counted item must match (NULL any): inspection
    -- side and connection side (0 or 1), deck and second deck (0 lower, 1
    -- upper) and the section's position code.
    "IDMACCHINA"    INTEGER, -- 33
    "LATOISPEZIONE" INTEGER, -- 34
    "LATOATTACCHI"  INTEGER, -- 35
    "PIANO"         INTEGER, -- 36
    "PIANO2"        INTEGER, -- 37
    "POSIZIONE"     INTEGER  -- 38
);
CREATE INDEX "LAMIERATI_IDSEZIONE" ON "LAMIERATI" ("IDSEZIONE");

-- Eurovent coefficients: per year (ANNO) and range of supply air flow
-- (PORTATAMIN to PORTATAMAX m3/h, both ends inside), the factors that
-- correct the calculated figures of the heating (BC), cooling (BF) and
-- recovery (BR) coils, the plate (RECSTAT) and rotary (RECROT) heat
-- exchangers and the fan (VENT): air (DPAIR) and liquid (DPLIQ) pressure
-- drops, capacity (POT), liquid flow (PORTLIQ), the recovery pair's safety
-- factor (SAFETY_BR, 0 none), the exchangers' outdoor-side (EST) and
-- exhaust-side (ESP) drops, fan power and absorbed power. The last three
-- columns name attenuation rows added to the fan's sound (0 none). The
-- program reads the rows of the current year (or of the latest earlier year
-- with rows), in IDCOEFFEURO order.
CREATE TABLE "COEFFICIENTI_EUROVENT" (
    "IDCOEFFEURO"        INTEGER NOT NULL PRIMARY KEY, -- 1
    "ANNO"               INTEGER NOT NULL, -- 2
    "PORTATAMIN"         INTEGER,  -- 3
    "PORTATAMAX"         INTEGER,  -- 4
    "DPAIR_BC"           REAL,     -- 5
    "DPLIQ_BC"           REAL,     -- 6
    "POT_BC"             REAL,     -- 7
    "PORTLIQ_BC"         REAL,     -- 8
    "DPAIR_BF"           REAL,     -- 9
    "DPLIQ_BF"           REAL,     -- 10
    "POT_BF"             REAL,     -- 11
    "PORTLIQ_BF"         REAL,     -- 12
    "DPAIR_BR"           REAL,     -- 13
    "DPLIQ_BR"           REAL,     -- 14
    "POT_BR"             REAL,     -- 15
    "PORTLIQ_BR"         REAL,     -- 16
    "SAFETY_BR"          REAL,     -- 17
    "DPAIR_EST_RECSTAT"  REAL,     -- 18
    "DPAIR_ESP_RECSTAT"  REAL,     -- 19
    "POT_RECSTAT"        REAL,     -- 20
    "DPAIR_EST_RECROT"   REAL,     -- 21
    "DPAIR_ESP_RECROT"   REAL,     -- 22
    "POT_RECROT"         REAL,     -- 23
    "POT_VENT"           REAL,     -- 24
    "POTASS_VENT"        REAL,     -- 25
    "ATT_ASP_VENT"       INTEGER,  -- 26
    "ATT_MAN_VENT"       INTEGER,  -- 27
    "ATT_EXTRAPANN_VENT" INTEGER   -- 28
);

-- Structural characteristics of the casing: per insulation kind (1 for
-- insulation code 2, polyurethane; 0 otherwise, mineral wool) and casing code
-- (from the profile series and the panel thickness), the texts the printed
-- offer shows: 1 a description (not printed), 2 the frame profile, 3 the
-- panel, 4 the insulation, 5 to 9 the casing classes (mechanical strength,
-- air leakage, filter bypass, thermal transmittance, thermal bridging), and a
-- code. Read by position in table order; column 1 is not read.
CREATE TABLE "CARATTERISTICHE STRUTTURALI" (
    "IDCARATTERISTICA" INTEGER NOT NULL PRIMARY KEY, -- 1
    "IDISOLAMENTO"     INTEGER, -- 2
    "CODICECASSA"      INTEGER, -- 3
    "TESTO1"           TEXT,    -- 4
    "TESTO2"           TEXT,    -- 5
    "TESTO3"           TEXT,    -- 6
    "TESTO4"           TEXT,    -- 7
    "TESTO5"           TEXT,    -- 8
    "TESTO6"           TEXT,    -- 9
    "TESTO7"           TEXT,    -- 10
    "TESTO8"           TEXT,    -- 11
    "TESTO9"           TEXT,    -- 12
    "CODICE"           TEXT     -- 13
);

-- Minimum widths of the technical compartment: a section of type IDSEZIONE
-- needs at least the compartment type IDCOMBOVANO (1 600 mm, 2 800 mm, 3
-- 1000 mm) when the formula COND, evaluated for the section, is not 0 (an
-- empty COND always holds). Read by section type, then ORDERMINVANO.
CREATE TABLE "VANO_LARGHEZZA_MIN" (
    "IDLARGMINVANO" INTEGER NOT NULL PRIMARY KEY, -- 1
    "IDSEZIONE"     INTEGER, -- 2
    "COND"          TEXT,    -- 3
    "IDCOMBOVANO"   INTEGER, -- 4
    "ORDERMINVANO"  INTEGER  -- 5
);

-- ---- The configuration tables read at start-up ----
-- Tables read by column name hold their columns in the order of the
-- start-up query; tables read with SELECT * are read by position.

-- Word offer documents: per section type the standard file (TESTA) and the
-- replacements made in it (RIGHE: kind, number, option and value, text).
CREATE TABLE "DOCUMENTI WORD-TESTA" (
    "IDSEZIONE"   INTEGER, -- 1
    "NOMEFILESTD" TEXT,    -- 2
    "IDNOMEFILE"  INTEGER NOT NULL PRIMARY KEY -- 3
);
CREATE TABLE "DOCUMENTI WORD-RIGHE" (
    "IDNOMEFILERIGHE" INTEGER NOT NULL PRIMARY KEY, -- 1
    "IDNOMEFILE"      INTEGER, -- 2
    "TIPOSOST"        INTEGER, -- 3
    "NUMERO"          INTEGER, -- 4
    "IDACC"           INTEGER, -- 5
    "IDVALACC"        INTEGER, -- 6
    "IDDESCR"         INTEGER  -- 7
);

-- The fans of the FANselect maker, read by position (columns 1 to 15); only
-- the active ones (ATTIVO not 0).
CREATE TABLE "VENTILATORI ZIEHL" (
    "IDVENTZIEHL" INTEGER NOT NULL PRIMARY KEY, -- 1
    "CODICE"      TEXT,    -- 2 the maker's type code
    "DIAMETRO"    REAL,    -- 3 impeller, mm
    "SERIE"       INTEGER, -- 4
    "PALE"        INTEGER, -- 5
    "POLI"        INTEGER, -- 6
    "TAGLIAMIN"   INTEGER, -- 7
    "TAGLIAMAX"   INTEGER, -- 8
    "BASE"        INTEGER, -- 9 mm
    "ALTEZZA"     INTEGER, -- 10 mm
    "LUNGHEZZA"   INTEGER, -- 11 mm
    "INVERTER"    INTEGER, -- 12
    "MOTORE"      INTEGER, -- 13
    "CODICEPREZZO" TEXT,   -- 14
    "PESO"        REAL,    -- 15 kg
    "ATTIVO"      INTEGER NOT NULL DEFAULT 1 -- 16
);

-- Drawing files: block name, library file and the layer the block goes on
-- (columns 2 to 4; column 4 keeps its old name).
CREATE TABLE "FILEDWG" (
    "IDFILEDWG"   INTEGER NOT NULL PRIMARY KEY, -- 1
    "NOMEBLOCCO"  TEXT, -- 2
    "NOMEFILE"    TEXT, -- 3
    "DESCRIZIONE" TEXT  -- 4
);

-- The accessory lines of the production drawing's section list: per section
-- type, texts with one value ("/v") or label ("/d") token, listed by order.
CREATE TABLE "CARTIGLIO" (
    "IDCARTIGLIO" INTEGER NOT NULL PRIMARY KEY, -- 1
    "IDSEZIONE"   INTEGER NOT NULL,             -- 2 section type
    "VALORE"      TEXT,                         -- 3
    "ORDINE"      INTEGER NOT NULL DEFAULT 0    -- 4
);

-- Filters and their frames (the filters query joins them).
CREATE TABLE "TELAI PER FILTRI" (
    "IDTELAIO"      INTEGER NOT NULL PRIMARY KEY, -- 1
    "DIMBTEL"       INTEGER, -- 2 mm
    "DIMATEL"       INTEGER, -- 3 mm
    "DIMCTEL"       INTEGER, -- 4 mm
    "MATERIALE"     TEXT,    -- 5
    "CODICE"        TEXT COLLATE NOCASE, -- 6
    "PESO"          REAL,    -- 7 kg
    "NOMEBLOCCOTEL" TEXT,    -- 8
    "IDMATERIALE"   INTEGER  -- 9
);
CREATE TABLE "INFOFILTRI" (
    "IDFILTRO"     INTEGER NOT NULL PRIMARY KEY, -- 1
    "TIPO"         INTEGER, -- 2
    "EFFICIENZA"   INTEGER, -- 3
    "DIMB"         INTEGER, -- 4 mm
    "DIMA"         INTEGER, -- 5 mm
    "DIMC"         INTEGER, -- 6 mm
    "IDDIMTELAIO"  INTEGER, -- 7
    "LIMITE"       INTEGER, -- 8
    "PESOFILTRO"   REAL,    -- 9 kg
    "CODICEPREZZO" TEXT,    -- 10
    "ATTIVO"       INTEGER NOT NULL DEFAULT 1, -- 11
    "NOMEBLOCCO"   TEXT,    -- 12
    "EN1822_2009"  TEXT,    -- 13
    "EN779_2012"   TEXT,    -- 14
    "ISO16890"     TEXT,    -- 15
    "ISOCOARSE"    TEXT,    -- 16
    "ISOePM1"      TEXT,    -- 17
    "ISOePM25"     TEXT,    -- 18
    "ISOePM10"     TEXT,    -- 19
    "ClasseEURO"   TEXT     -- 20
);

-- Seven rows of five numbers, read by position in IDSEZIONE order.
CREATE TABLE "COEFFICIENTI" (
    "IDSEZIONE" INTEGER NOT NULL PRIMARY KEY, -- 1
    "COEFF1"    REAL, -- 2
    "COEFF2"    REAL, -- 3
    "COEFF3"    REAL, -- 4
    "COEFF4"    REAL  -- 5
);

-- Fan speed limits (m/s at the outlet, the double-motor margin %) of a
-- maker's series and blade kind.
CREATE TABLE "LIMITI VELOCITA VENTILATORI" (
    "PALE" INTEGER, "DITTA" INTEGER, "SERIE" INTEGER, "DESCR" TEXT, "VELMIN" REAL, "VELMAX" REAL,
    "VELCONSIGLIATA" REAL, "MARGINEDOPPIOMOT" REAL, "VELMIN_INF_1000" REAL
);
-- Fans left out of the selection (INCLUDI 0) or kept in it (INCLUDI 1).
CREATE TABLE "ESCLUDI VENTILATORI" (
    "DITTA" INTEGER, "SERIE" INTEGER, "CODVENTINGRIGLIA" TEXT, "DESCR" TEXT, "INCLUDI" INTEGER
);
-- The flow-measuring factor of a fan by impeller diameter.
CREATE TABLE "K_FACTOR" (
    "DITTA" INTEGER, "PALE" INTEGER, "SERIE" INTEGER, "DIAMETRO" INTEGER, "KFACTOR" INTEGER, "DESCR" TEXT
);
-- Motor power range (kW) by number of poles for a fan diameter.
CREATE TABLE "LIMITI KW MOTORI" (
    "PALE" INTEGER, "DITTA" INTEGER, "SERIE" INTEGER, "DESCR" TEXT, "DIAMETROVENT" INTEGER,
    "KWMINPOLI2" REAL, "KWMAXPOLI2" REAL, "KWMINPOLI4" REAL, "KWMAXPOLI4" REAL,
    "KWMINPOLI6" REAL, "KWMAXPOLI6" REAL, "KWMINPOLI8" REAL, "KWMAXPOLI8" REAL
);
-- Fan walls: fans in rows and columns, and the face range they serve.
CREATE TABLE "FANWALL" (
    "IDWALL" INTEGER, "DITTA" INTEGER, "SERIE" INTEGER, "COMPOSIZOINE" TEXT, "NVENT" INTEGER,
    "NCOLONNE" INTEGER, "NRIGHE" INTEGER, "AGMIN" REAL, "AGMAX" REAL
);
-- The product strings of the FANselect requests.
CREATE TABLE "VENTILATORI_ZIEHL_SELECTION" (
    "IDSELZIEHL" INTEGER, "NUMSEL" INTEGER, "STR1" TEXT, "STR2" TEXT, "STR3" TEXT, "STR4" TEXT,
    "STR5" TEXT, "STR6" TEXT, "DESCR_SEL" TEXT
);
-- Links of the about box and of the size wizard: the text number of the
-- title, the address to open, the picture and a description.
CREATE TABLE "URLPERCORSI" (
    "IDURL" INTEGER NOT NULL PRIMARY KEY, "TITOLO" INTEGER, "PERCORSO" TEXT, "NOMEBMP" TEXT, "DESCRURL" TEXT
);
-- Minimum distance (mm) between a frame and a collector of a diameter (mm).
CREATE TABLE "DISTANZA_MIN_TELCOL" (
    "DIAMCOLL" REAL, "DMIN" INTEGER
);
-- Coil operating limits by section type (SEZIONE) and coil kind (TIPO):
-- entering air (TAMIN, TAMAX), entering fluid (TFINMIN, TFINMAX),
-- condensing and evaporating temperatures (C), suction pressure (bar). A
-- null limit never restricts.
CREATE TABLE "LIMITI_BATTERIE" (
    "IDLIMITIBATTERIE" INTEGER NOT NULL PRIMARY KEY, "SEZIONE" INTEGER, "TIPO" INTEGER,
    "TAMIN" REAL, "TAMAX" REAL, "TFINMIN" REAL, "TFINMAX" REAL, "TCODMIN" REAL, "TCODMAX" REAL,
    "PRESSASSMIN" REAL, "PRESSASSMAX" REAL, "TEVAPMIN" REAL, "TEVAPMAX" REAL
);
-- The catalogue coils of product line 2, one row per section type (3
-- cooling, 4 heating; the recovery pair's kinds by TIPOBATTRECUPERO), unit
-- size (IDMACCHINA: the size number) and build. The selection reads a row by
-- position, counted from 0: positions 4 to 27 hold the build, the figures
-- and the valve data in the order below; the columns the queries filter and
-- sort on are named at the positions after them (28 to 33) and repeat the
-- build's own values, which the checks keep equal. Positions 0 to 3 and 28
-- to 33 are free for the queries' names.
CREATE TABLE "SEZIONE BATTERIA" (
    "IDBATTERIA"      INTEGER NOT NULL PRIMARY KEY, -- 0
    "SECTTYPE"        INTEGER NOT NULL,  -- 1 section type (3, 4)
    "IDMACCHINA"      INTEGER NOT NULL,  -- 2 unit size number
    "DESCRBATT"       TEXT,              -- 3 the row's description
    "GEOMETRIA"       INTEGER,           -- 4 geometry (94 P40)
    "TUBO"            INTEGER,           -- 5 tube kind (1-based)
    "ALETTA"          INTEGER,           -- 6 fin kind (1-based)
    "PASSO"           REAL,              -- 7 fin pitch, mm
    "NRANGHI"         REAL,              -- 8 rows
    "NCIRCUITI"       REAL,              -- 9 circuits
    "RISERVA10"       INTEGER,           -- 10 kept, not used
    "ALTEZZA"         REAL,              -- 11 face height, mm
    "LARGHEZZA"       REAL,              -- 12 face width, mm
    "TESTOCATALOGO"   TEXT,              -- 13 catalogue text
    "PREZZO"          REAL,              -- 14 coil price, EUR (0: the component's)
    "RISERVA15"       INTEGER,           -- 15 kept, not used
    "PESO"            REAL,              -- 16 coil weight, kg (0: the component's)
    "RISERVA17"       INTEGER,           -- 17 kept, not used
    "CODICECATALOGO"  REAL,              -- 18 catalogue code sent to the component
    "TIPOPOTENZA"     INTEGER,           -- 19 design kind (replaced by rows)
    "TIPOCIRCUITI"    INTEGER,           -- 20 circuit kind (replaced by circuits given)
    "PROFONDITAPACCO" REAL,              -- 21 pack depth, mm
    "QUOTAY"          REAL,              -- 22 second depth, mm (0: the component's)
    "COEFFVALVOLA"    REAL,              -- 23 valve drop coefficient, kPa/(m3/h)2
    "KVB"             REAL,              -- 24 two-way valve Kv, m3/h
    "DNB"             REAL,              -- 25 two-way valve DN
    "KVA"             REAL,              -- 26 three-way valve Kv, m3/h
    "DNA"             REAL,              -- 27 three-way valve DN
    "RANGHI"          REAL,              -- 28 = NRANGHI
    "CIRCUITI"        REAL,              -- 29 = NCIRCUITI
    "MATALETTA"       INTEGER,           -- 30 = ALETTA
    "PASSOALETTE"     REAL,              -- 31 = PASSO
    "MATTUBI"         INTEGER,           -- 32 = TUBO
    "TIPOBATTRECUPERO" INTEGER DEFAULT 0, -- 33 recovery pair coil kind; 0 for types 3 and 4
    CHECK ("RANGHI" = "NRANGHI" AND "CIRCUITI" = "NCIRCUITI" AND "MATALETTA" = "ALETTA" AND
           "PASSOALETTE" = "PASSO" AND "MATTUBI" = "TUBO")
);
CREATE INDEX "SEZIONE BATTERIA_SCELTA" ON "SEZIONE BATTERIA" ("SECTTYPE", "IDMACCHINA", "MATALETTA", "RANGHI");
-- The run-around coils' own values (coils of section type 32): the fin and
-- tube wall thickness and the frame material the coil component is given,
-- and the smaller coil of the partial post-heating check (circuits and
-- finned height; NULL or -1: none). The section reads a coil row as
-- [SEZIONE BATTERIA]'s columns with these five after them.
CREATE TABLE "SEZIONE BATTERIA RIGENERATIVO" (
    "IDBATTERIA"       INTEGER NOT NULL PRIMARY KEY, -- the coil of [SEZIONE BATTERIA]
    "SPESSOREALETTA"   REAL,    -- fin thickness, mm
    "SPESSORETUBO"     REAL,    -- tube wall thickness, mm
    "TELAIO"           INTEGER, -- frame: 0 galvanised steel, 1 stainless 304, 2 stainless 316L, other aluminium
    "CIRCUITIPARZIALI" INTEGER, -- circuits of the partial post-heating coil
    "ALTEZZAPARZIALE"  INTEGER  -- finned height of the partial post-heating coil, mm
);
-- Electric heaters. The face-area classes of product line 1: the unit's net
-- face (m2) within MINIMO and MASSIMO offers the catalogue heaters of KWMIN
-- to KWMAX kW (read by position: 4 and 5).
CREATE TABLE "BATTERIE ELETTRICHE" (
    "IDCLASSE" INTEGER NOT NULL PRIMARY KEY, -- 1
    "MINIMO"   REAL,     -- 2 face area from, m2
    "MASSIMO"  REAL,     -- 3 face area to, m2
    "KWMIN"    INTEGER,  -- 4 smallest heater, kW
    "KWMAX"    INTEGER   -- 5 largest heater, kW
);
-- The catalogue heaters of product line 1: power and heating stages.
CREATE TABLE "TIPI_BATTERIE_ELETTRICHE" (
    "IDBATTERIA" INTEGER NOT NULL PRIMARY KEY, -- 1
    "KW"         REAL,     -- 2
    "NSTADI"     INTEGER   -- 3
);
-- The catalogue heaters of product line 2 by unit size (IDMACCHINA: the
-- size number); read by name.
CREATE TABLE "BATTERIE ELETTRICHE STD" (
    "IDMODELLO"  INTEGER NOT NULL PRIMARY KEY,
    "IDMACCHINA" INTEGER NOT NULL,
    "codice"     TEXT COLLATE NOCASE,
    "potenza"    REAL,     -- kW
    "nstadi"     INTEGER,
    "alt"        INTEGER,  -- mm
    "base"       INTEGER,  -- mm
    "spessore"   INTEGER   -- mm
);
CREATE INDEX "BATTERIE ELETTRICHE STD_MACCHINA" ON "BATTERIE ELETTRICHE STD" ("IDMACCHINA", "potenza");
-- Inverters (TIPO 1) of the fan sections and isolator switches (TIPO 2) of
-- the fan sections and the electric heaters, read by position; KWMAX and
-- TIPO are queried by name. Columns 11 to 14 are an inverter's variants
-- with an isolator switch built in (their price codes and description texts).
CREATE TABLE "INVERTER" (
    "IDINVERTER"    INTEGER NOT NULL PRIMARY KEY, -- 1
    "KWMAX"         REAL,     -- 2 rated power limit, kW
    "KW2"           REAL,     -- 3 a second rating, or the price
    "VALORE4"       INTEGER,  -- 4
    "VALORE5"       INTEGER,  -- 5
    "VALORE6"       INTEGER,  -- 6
    "CODICEPREZZO"  TEXT COLLATE NOCASE, -- 7 price code
    "IDDESCR"       INTEGER,  -- 8 text id of the description (print table)
    "DESCR"         TEXT,     -- 9 description
    "TIPO"          INTEGER,  -- 10 1 inverter, 2 isolator switch
    "CODICEPREZZO2" TEXT COLLATE NOCASE, -- 11
    "IDDESCR2"      INTEGER,  -- 12
    "CODICEPREZZO3" TEXT COLLATE NOCASE, -- 13
    "IDDESCR3"      INTEGER,  -- 14
    "RISERVA15"     INTEGER,  -- 15 kept, not used
    "RISERVA16"     INTEGER,  -- 16 kept, not used
    "RISERVA17"     INTEGER,  -- 17 kept, not used
    "RISERVA18"     INTEGER,  -- 18 kept, not used
    "TESTO2"        TEXT      -- 19 second text
);
CREATE INDEX "INVERTER_TIPO" ON "INVERTER" ("TIPO", "KWMAX");
-- Additional unit descriptions of the summary report, with their conditions.
CREATE TABLE "RIEPILOGO_DESCRMACC" (
    "IDDESCRMODULO" INTEGER NOT NULL PRIMARY KEY, "SEZIONE" INTEGER, "COND" TEXT, "COND1" TEXT,
    "IDDESCR" INTEGER, "DESCR" TEXT, "ORDERDESC" INTEGER
);
-- One general number, column 2 of the first row.
CREATE TABLE "PARAMETRI" (
    "IDPARAMETRO" INTEGER NOT NULL PRIMARY KEY, -- 1
    "VALORE"      REAL                          -- 2
);
-- Named standard values: key (column 2), value (column 3); they join the
-- brand configuration's numbers and replace a number of the same key.
CREATE TABLE "VALORI STANDARD" (
    "IDVALORE" INTEGER NOT NULL PRIMARY KEY, -- 1
    "NOME"     TEXT NOT NULL,                -- 2
    "VALORE"   REAL                          -- 3
);
-- Product line 2 controls: the wirings and the cable kinds, read by position.
-- A wiring is one cable run of a section type for a machine number: its
-- condition, cable type, texts, start offset A, position Y along the unit
-- and X across it, and extra length E (mm). A cable kind is a band of run
-- lengths (mm) of one cable type with its price code.
CREATE TABLE "REGOLAZIONE_CABLAGGI" (
    "IDCABLAGGIO"  INTEGER NOT NULL PRIMARY KEY, -- 1
    "IDMAC"        INTEGER, -- 2 machine number
    "IDSEZ"        INTEGER, -- 3 section type
    "CONDIZIONE"   TEXT,    -- 4 condition formula (empty: always)
    "TIPOCAVO"     INTEGER, -- 5
    "DESCRIZIONE"  TEXT,    -- 6
    "A"            REAL,    -- 7 mm
    "Y"            REAL,    -- 8 mm
    "X"            REAL,    -- 9 mm
    "DESCRIZIONE2" TEXT,    -- 10
    "E"            REAL     -- 11 mm
);
CREATE TABLE "REGOLAZIONE_CAVI" (
    "IDCAVO"   INTEGER NOT NULL PRIMARY KEY, -- 1
    "TIPOCAVO" INTEGER, -- 2
    "LENMIN"   REAL,    -- 3 mm
    "LENMAX"   REAL,    -- 4 mm
    "CODICE"   TEXT     -- 5 price code
);

-- Controls (the unit's extra controls accessories): the printed controls
-- rows of the report, for one template unit row (-1 every unit) and print
-- kind (0 the first controls sheet, 1 the second), in ORDINE; a row whose
-- condition COND evaluates to 0 is left out, IDDESCR is its print text.
CREATE TABLE "REGOLAZIONE_STAMPA" (
    "IDRIGA"         INTEGER NOT NULL PRIMARY KEY,
    "IDTEMPLATERIGA" INTEGER NOT NULL DEFAULT -1,
    "TIPOSTAMP"      INTEGER NOT NULL,
    "ORDINE"         INTEGER,
    "IDDESCR"        INTEGER,
    "COND"           TEXT
);
-- The multizone section (type 15): per machine, the face width and height
-- of the heating coils (1, 2), two values the section does not read (3, 4),
-- the section's height (5) and length (6) and a seventh value not read, mm.
CREATE TABLE "MULTIZONA" (
    "IDMACCHINA" INTEGER NOT NULL PRIMARY KEY, -- key
    "BASEBATTERIA"    INTEGER, -- 1 heating coil face width, mm
    "ALTEZZABATTERIA" INTEGER, -- 2 heating coil face height, mm
    "VALORE3"         INTEGER, -- 3
    "VALORE4"         INTEGER, -- 4
    "ALTEZZA"         INTEGER, -- 5 section height, mm
    "LUNGHEZZA"       INTEGER, -- 6 section length, mm
    "VALORE7"         INTEGER  -- 7
);

-- Silencer (type 20), product line 2: the splitter pack of each machine
-- size (NUMEROMACCHINA): splitter height, side-splitter width, number of
-- central splitters, central-splitter width and the air gap, mm. Every row
-- of a size is read in key order; the last one counts.
CREATE TABLE "SEZIONE SILENZIATORI" (
    "IDSILENZIATORE" INTEGER NOT NULL PRIMARY KEY, -- 1
    "NUMEROMACCHINA" INTEGER,  -- 2
    "altezza"        REAL,     -- 3
    "distiniziale"   REAL,     -- 4
    "numerosetti"    INTEGER,  -- 5
    "largSetti"      REAL,     -- 6
    "distanza"       REAL      -- 7
);

-- Steam humidifier (type 17). The steam lances: network-steam lances
-- (DIAM 1) fed from the building's network, chosen by length and capacity,
-- and the lances that go with a steam producer (DIAM 2), found by code.
CREATE TABLE "LANCE_UMIDIFICAZIONE" (
    "NUMERO"      INTEGER NOT NULL PRIMARY KEY, -- 1 article number ("LANCIAPROD_<n>")
    "LUNG"        INTEGER,  -- 2 length, mm
    "QMAX"        REAL,     -- 3 steam capacity of one lance, kg/h (0: producer lance)
    "DIAM"        INTEGER,  -- 4 1 network steam, 2 producer lance
    "CODICE"      TEXT,     -- 5 the humidifier maker's lance code
    "DESCRIZIONE" TEXT,     -- 6
    "ABILITA"     INTEGER,  -- 7 boolean
    "PESO"        REAL      -- 8 weight of one lance, kg
);
-- The steam producers by capacity and kind (TIPOPRODUTTORE 1 electrode,
-- 2 resistive, 3 gas): sizes of one producer box, its steam outlet beside
-- the casing, weight and labour time.
CREATE TABLE "PRODUTTORI" (
    "ID"             INTEGER NOT NULL PRIMARY KEY, -- 1
    "POTENZA"        REAL,     -- 2 steam capacity, kg/h
    "TIPOPRODUTTORE" INTEGER,  -- 3
    "CODICE"         TEXT,     -- 4 model family
    "DESCRIZIONE"    TEXT,     -- 5
    "KW"             REAL,     -- 6 absorbed power, kW
    "ALIMENTAZIONE"  TEXT,     -- 7 electric supply
    "PESO"           REAL,     -- 8 weight, kg
    "ALTEZZA"        REAL,     -- 9 height, mm
    "LARGHEZZA"      REAL,     -- 10 width along the air flow, mm
    "PROFONDITA"     REAL,     -- 11 depth across, mm
    "SPORGENZA"      REAL,     -- 12 steam outlet beside the casing, mm
    "TEMPO"          REAL      -- 13 labour time, minutes
);
-- The atomiser's chamber sizes: the size the maker's sizing takes
-- (DIMENSIONI, mm, as text) and the chamber's real length (mm).
CREATE TABLE "UMIDIFICATORI_HUMIFOG_DIMENSION" (
    "IDFOG"           INTEGER NOT NULL PRIMARY KEY, -- 1
    "DIMENSIONI"      TEXT,     -- 2
    "DIMENSIONIREALI" INTEGER,  -- 3
    "ABILITA"         INTEGER   -- 4 boolean
);
-- Product line 2: the steam producer models configured for each machine.
CREATE TABLE "SEZIONE PRODUTTORE" (
    "IDPRODUTTORE" INTEGER NOT NULL PRIMARY KEY, -- 1
    "IDMACCHINA"   INTEGER,  -- 2 machine number
    "DESCRPROD"    TEXT,     -- 3 model description
    "PORTATAVAP"   REAL,     -- 4 steam flow, kg/h
    "QTYPROD"      INTEGER,  -- 5 producers
    "CODLANCIA"    TEXT,     -- 6 lance code
    "QTYLANCIA"    INTEGER,  -- 7 lances
    "PATHNUMBER"   TEXT,     -- 8
    "POTENZAASS"   REAL      -- 9 absorbed power, kW
);

-- The evaporative pack (type 18) and spray-nozzle (type 19) humidifiers.
-- UMIDIFICATORI_POMPA: the pumps the two kinds name by internal code
-- ("EVPOMPA" the pack's recirculating pump, "POMPA<code>" a nozzle pump):
-- description, power (kW), water flow (m3/h) and head (m), read by column.
CREATE TABLE "UMIDIFICATORI_POMPA" (
    "IDPOMPA"     INTEGER NOT NULL PRIMARY KEY, -- 1
    "CodInterno"  TEXT NOT NULL UNIQUE COLLATE NOCASE, -- 2
    "DESCRIZIONE" TEXT,  -- 3
    "POTENZA"     REAL,  -- 4 kW
    "PORTATA"     REAL,  -- 5 m3/h
    "PREVALENZA"  REAL   -- 6 m
);
-- UMIDIFICATORI_UGELLI: the nozzle assemblies by internal code
-- ("ASSUGELLO<size>"): spray per nozzle (l/h) and water pressure (bar).
CREATE TABLE "UMIDIFICATORI_UGELLI" (
    "IDUGELLO"    INTEGER NOT NULL PRIMARY KEY, -- 1
    "CodInterno"  TEXT NOT NULL UNIQUE COLLATE NOCASE, -- 2
    "PORTATA"     REAL,  -- 3 l/h per nozzle
    "PRESSIONE"   REAL,  -- 4 bar
    "DESCRIZIONE" TEXT   -- 5
);
-- POMPE: the nozzle pumps, chosen as the first row (by IDPOMPA) whose
-- PORTATA (l/h) reaches the nozzle set's flow. Read by column: 1 id (the
-- sizing's pipe and fitting rules know ids 1 to 4), 2 code (the tail of the
-- price code "POMPA<code>"), 3 flow, 4 head, 5 and 6 texts, 7 outlet size,
-- 8 ramp-feed size, 9 manifold size (inches, "1 1/4" style), 10 power, 11 a note.
CREATE TABLE "POMPE" (
    "IDPOMPA"     INTEGER NOT NULL PRIMARY KEY, -- 1
    "CODICE"      TEXT NOT NULL, -- 2
    "PORTATA"     REAL,  -- 3 l/h
    "PREVALENZA"  REAL,  -- 4 m
    "DESCRIZIONE" TEXT,  -- 5
    "MOTORE"      TEXT,  -- 6
    "MANDATA"     TEXT,  -- 7 outlet size
    "RAMPE"       TEXT,  -- 8 ramp-feed size
    "COLLETTORE"  TEXT,  -- 9 manifold size
    "POTENZA"     REAL,  -- 10 kW
    "NOTE"        TEXT   -- 11
);

-- ---- Exchanger selection (heat recovery): the Jov line's catalogue exchangers and the plate sides ----
-- [RECUPERATORI STD]: the standard exchangers of the Jov line, per machine
-- (IDMACCHINA), kind (tipo: 1 plate, 2 rotary wheel, 3 indirect adiabatic
-- plate) and maker (COSTRUTTORE: 1 Ombrivex, 3 Hoval, 4 ERI). The section
-- reads them by name, in row order: the model description (the option
-- letters "SC", "AZ", "AR", "AE", "CD", "NS", "AF" are looked for in it), the
-- model code, the exchanger type (tiporec; 10 is the counter-flow plate, 2
-- the sorption wheel), the pitch class (passoaletta), height and length in
-- mm (a wheel's diameter and depth), the recirculation module flag
-- (Ricircolo), the bypass flag, the air flow class (PORTATA, m3/h) and ERI's
-- bypass kind, second kind and size.
CREATE TABLE "RECUPERATORI STD" (
    "IDRECUPERATORE" INTEGER NOT NULL PRIMARY KEY, -- 1
    "IDMACCHINA"     INTEGER NOT NULL, -- 2
    "tipo"           INTEGER NOT NULL, -- 3
    "COSTRUTTORE"    INTEGER NOT NULL, -- 4
    "Descrizione"    TEXT,     -- 5
    "codice"         TEXT,     -- 6
    "tiporec"        INTEGER,  -- 7
    "passoaletta"    INTEGER,  -- 8
    "altezza"        INTEGER,  -- 9 mm
    "lunghezza"      INTEGER,  -- 10 mm
    "Ricircolo"      INTEGER,  -- 11
    "BYPASS"         INTEGER,  -- 12
    "PORTATA"        INTEGER,  -- 13 m3/h
    "BYPASSTYPE"     INTEGER,  -- 14
    "BYPASSTYPE1"    INTEGER,  -- 15
    "BYPASSDIM"      INTEGER   -- 16
);
-- RECUPERATORI_LATI: the square plate-exchanger sizes of each maker
-- (TIPOREC = the maker index 1, 3 or 4), shown in POSIZIONE order: the size
-- designation (TAGLIA, the text of the side combo, a number of mm), the side
-- and the length without and with a bypass (mm) and a description.
CREATE TABLE "RECUPERATORI_LATI" (
    "IDLATIRECUPERI"   INTEGER NOT NULL PRIMARY KEY, -- 1
    "TIPOREC"          INTEGER NOT NULL, -- 2
    "TAGLIA"           TEXT,     -- 3
    "LATO"             INTEGER,  -- 4 mm
    "LUNGHEZZA"        INTEGER,  -- 5 mm
    "LATO_BYPASS"      INTEGER,  -- 6 mm
    "LUNGHEZZA_BYPASS" INTEGER,  -- 7 mm
    "DESCR"            TEXT,     -- 8
    "POSIZIONE"        INTEGER   -- 9
);
