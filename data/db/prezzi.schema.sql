-- Prices database schema: prezzi.mdb and prezzi-Jov.mdb (product line 2)
-- share it. Price list, price multipliers, production phases and fixed
-- times; the program opens it read-only. Conventions as in
-- offerte.schema.sql: tables keep their column order (rows are read by
-- position; the numbers in the comments are the positions), money is
-- CURRENCY (decimal currency units, at most four decimals), code texts
-- COLLATE NOCASE, names with blanks quoted.

-- The price list, one row per price code (CODINTERNO, unique without case
-- or surrounding blanks). CODICE is the article code the price row gives
-- its items; PREZZO the list price of one unit (per piece, per m2 or per
-- metre as DESCRIZIONE says); PESO the weight of one unit in kg; IDDESCRDB
-- the text id of the bill-of-materials description (0 or NULL: none).
CREATE TABLE "PREZZI" (
    "IDPREZZO"    INTEGER PRIMARY KEY,  -- 1
    "CODICE"      TEXT COLLATE NOCASE,  -- 2 article code (up to 15 characters)
    "CODINTERNO"  TEXT NOT NULL UNIQUE COLLATE NOCASE
                  CHECK ("CODINTERNO" = trim("CODINTERNO") AND "CODINTERNO" <> ''), -- 3 price code
    "PREZZO"      CURRENCY,  -- 4
    "CATEGORIA"   INTEGER,   -- 5 category id
    "PESO"        REAL,      -- 6 kg per unit
    "VALORE1"     REAL,      -- 7
    "VALORE2"     REAL,      -- 8
    "DESCRIZIONE" TEXT,      -- 9 (up to 254 characters)
    "IDDESCRDB"   INTEGER    -- 10
);

-- Price multipliers of the unit: three rows (machine ids up to 9, 10 to 16,
-- 17 and above). MOLT1 is the base multiplier; the others are added to it
-- by the unit's construction: MOLT2 to MOLT5 for inner and outer sheet
-- materials 2 to 5, MOLT6 for insulation 2, MOLT7 to MOLT14 for profile
-- series and panel thickness.
CREATE TABLE "MOLTIPLICATORI" (
    "MOLT1"  REAL, "MOLT2"  REAL, "MOLT3"  REAL, "MOLT4"  REAL, "MOLT5"  REAL, -- 1 to 5
    "MOLT6"  REAL, "MOLT7"  REAL, "MOLT8"  REAL, "MOLT9"  REAL, "MOLT10" REAL, -- 6 to 10
    "MOLT11" REAL, "MOLT12" REAL, "MOLT13" REAL, "MOLT14" REAL                 -- 11 to 14
);

-- Price multipliers by face area: three rows in table order, the class of
-- the smallest units first (face area up to 0.825 m2, then up to 2.92 m2,
-- then above). The column is chosen by profile series and panel-thickness
-- code: 1 the thin panels of series 1 and 4, 2 their thick panels, 3 the
-- thermal-break series (3, 6; series 4 with panels 5 and 6), 4 the
-- aluminium series (2, 5, 7).
CREATE TABLE "MOLTIPLICATORI_PREZZO" (
    "MOLTSOTTILE"       REAL CHECK ("MOLTSOTTILE" > 0),       -- 1
    "MOLTSPESSO"        REAL CHECK ("MOLTSPESSO" > 0),        -- 2
    "MOLTTAGLIOTERMICO" REAL CHECK ("MOLTTAGLIOTERMICO" > 0), -- 3
    "MOLTALLUMINIO"     REAL CHECK ("MOLTALLUMINIO" > 0)      -- 4
);

-- Production phases, read in FASE order: phase n is row n (1 to 20). Each
-- phase belongs to a cost centre (1 to 10) and has an hourly labour cost.
CREATE TABLE "FASI LAVORAZIONI" (
    "IDFASE"      INTEGER PRIMARY KEY, -- 1
    "FASE"        INTEGER NOT NULL UNIQUE CHECK ("FASE" BETWEEN 1 AND 20), -- 2
    "IDCC"        INTEGER CHECK ("IDCC" BETWEEN 1 AND 10), -- 3 cost centre
    "COSTOORARIO" REAL,     -- 4 currency units per hour
    "IDDESCR"     INTEGER,  -- 5 text id of the phase name
    "DESCRIZIONE" TEXT      -- 6
);

-- The ten fixed minute values (one row): 8 fitting the door handles of a
-- section, 9 fitting its hinges; the others are read by the casing.
CREATE TABLE "TEMPI_FISSI" (
    "TEMPO1" REAL, "TEMPO2" REAL, "TEMPO3" REAL, "TEMPO4" REAL, "TEMPO5" REAL, -- 1 to 5
    "TEMPO6" REAL, "TEMPO7" REAL, "TEMPO8" REAL, "TEMPO9" REAL, "TEMPO10" REAL -- 6 to 10
);

-- Structure components of the casing, one row per component code (CODICE):
-- frame and omega profiles, corner pieces, brackets, panels, base-frame
-- parts, gaskets, sheets, packing. Read by column position (SELECT *): 2
-- the component kind, 3 the code, 4 to 6 three whole figures, 7 the weight
-- of one unit (kg per metre of profile, per m2 of panel, per piece; the
-- thickness in mm for a sheet row), 12 and 13 two sizes (for a panel row
-- the small panel limit and the maximum span, mm), 14 a further kind, 15 the unit
-- price, 16 the description, 17 a second price. Columns 8 to 11 are not
-- read by the program. Every reader opens the table in this database (the
-- product line's edition).
CREATE TABLE "COMPONENTI STRUTTURA" (
    "IDCOMP"      INTEGER PRIMARY KEY, -- 1
    "TIPOCOMP"    INTEGER,  -- 2 1 frame profile, 2 omega profile, 3 corner, 4 omega bracket, 5 panel, ...
    "CODICE"      TEXT NOT NULL UNIQUE COLLATE NOCASE, -- 3
    "VALORE1"     INTEGER,  -- 4
    "VALORE2"     INTEGER,  -- 5
    "VALORE3"     INTEGER,  -- 6
    "PESO"        REAL,     -- 7
    "UNITAMISURA" TEXT,     -- 8
    "ARTICOLO"    TEXT COLLATE NOCASE, -- 9
    "FORNITORE"   TEXT,     -- 10
    "NOTE"        TEXT,     -- 11
    "DIM1"        REAL,     -- 12
    "DIM2"        REAL,     -- 13
    "FLAG"        INTEGER,  -- 14
    "PREZZO"      CURRENCY, -- 15
    "DESCRIZIONE" TEXT,     -- 16
    "PREZZO2"     CURRENCY, -- 17
    "DESCRIZIONE2" TEXT     -- 18 the description of PREZZO2 (the casing sheets of wide units)
);

-- Droplet separator prices: one row per separator kind (TIPO 1, 3, 6),
-- material (MATERIALE: 2 aluminium, 3 galvanised steel, 4 stainless steel)
-- and width step (LEN, mm; a piece is priced at the first row at least as
-- wide). The price of one piece is in the column of its height: column 5
-- (H500) for pieces up to 500 mm high, then one column per further 50 mm
-- (H550 column 6, ..., H2500 column 45); an empty column has no price.
CREATE TABLE "PREZZI SEPARATORI" (
    "IDPREZZOSEP" INTEGER PRIMARY KEY, -- 1
    "TIPO"        INTEGER NOT NULL,    -- 2
    "MATERIALE"   INTEGER NOT NULL,    -- 3
    "LEN"         INTEGER NOT NULL,    -- 4
    "H500"   CURRENCY, -- 5
    "H550"   CURRENCY, -- 6
    "H600"   CURRENCY, -- 7
    "H650"   CURRENCY, -- 8
    "H700"   CURRENCY, -- 9
    "H750"   CURRENCY, -- 10
    "H800"   CURRENCY, -- 11
    "H850"   CURRENCY, -- 12
    "H900"   CURRENCY, -- 13
    "H950"   CURRENCY, -- 14
    "H1000"  CURRENCY, -- 15
    "H1050"  CURRENCY, -- 16
    "H1100"  CURRENCY, -- 17
    "H1150"  CURRENCY, -- 18
    "H1200"  CURRENCY, -- 19
    "H1250"  CURRENCY, -- 20
    "H1300"  CURRENCY, -- 21
    "H1350"  CURRENCY, -- 22
    "H1400"  CURRENCY, -- 23
    "H1450"  CURRENCY, -- 24
    "H1500"  CURRENCY, -- 25
    "H1550"  CURRENCY, -- 26
    "H1600"  CURRENCY, -- 27
    "H1650"  CURRENCY, -- 28
    "H1700"  CURRENCY, -- 29
    "H1750"  CURRENCY, -- 30
    "H1800"  CURRENCY, -- 31
    "H1850"  CURRENCY, -- 32
    "H1900"  CURRENCY, -- 33
    "H1950"  CURRENCY, -- 34
    "H2000"  CURRENCY, -- 35
    "H2050"  CURRENCY, -- 36
    "H2100"  CURRENCY, -- 37
    "H2150"  CURRENCY, -- 38
    "H2200"  CURRENCY, -- 39
    "H2250"  CURRENCY, -- 40
    "H2300"  CURRENCY, -- 41
    "H2350"  CURRENCY, -- 42
    "H2400"  CURRENCY, -- 43
    "H2450"  CURRENCY, -- 44
    "H2500"  CURRENCY -- 45
);

-- The separator discounts (0.30 is 30 %) of material 2, of material 3 and
-- (MATERIALE 0) of every other material; a material without a row has none.
CREATE TABLE "SCONTI SEPARATORI" (
    "MATERIALE" INTEGER PRIMARY KEY, -- 1
    "SCONTO"    REAL NOT NULL        -- 2
);

-- ---- Read at start-up ----
-- Eighteen discount rates, columns 1 to 18 of the first row (%).
CREATE TABLE "SCONTI" (
    "SCONTO1" REAL, "SCONTO2" REAL, "SCONTO3" REAL, "SCONTO4" REAL, "SCONTO5" REAL, "SCONTO6" REAL,
    "SCONTO7" REAL, "SCONTO8" REAL, "SCONTO9" REAL, "SCONTO10" REAL, "SCONTO11" REAL, "SCONTO12" REAL,
    "SCONTO13" REAL, "SCONTO14" REAL, "SCONTO15" REAL, "SCONTO16" REAL, "SCONTO17" REAL, "SCONTO18" REAL
);
-- The multizone section (type 15): the list price of the section's casing
-- per machine (the coils it carries are priced on their own).
CREATE TABLE "PREZZI MULTIZONA" (
    "IDMACCHINA" INTEGER NOT NULL PRIMARY KEY, -- 1
    "PREZZO"     REAL                          -- 2 list price
);
