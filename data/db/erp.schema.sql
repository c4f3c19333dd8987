-- ERP exchange database (GestionaleSAP.mdb): the article master the bill of
-- materials looks articles up in, the articles still new to the ERP, and the
-- ERP's own tables the export file is made with (product groups, units of
-- measure, time coefficients and fixed times).
--
-- ARTICOLI keeps its column order: the article accessor reads and writes its
-- fifteen columns by position. EXPORT_DISTBASE has the same columns in the
-- same order (it is filled with "SELECT ARTICOLI.*").
--
-- Conventions of every database of the program: booleans are 0/1, code and
-- key text columns compare without case (COLLATE NOCASE).

CREATE TABLE "ARTICOLI" (
    "IDArticolo"      INTEGER PRIMARY KEY,      -- 1 article id
    "Codice"          TEXT COLLATE NOCASE,      -- 2 ERP code (38); "*" or empty: none yet
    "CodInterno"      TEXT COLLATE NOCASE,      -- 3 internal code of the element (102)
    "Descrizione"     TEXT,                     -- 4 description (82)
    "IDTipoSezione"   INTEGER,                  -- 5 section type id of the element
    "IDCategoria"     INTEGER,                  -- 6 category (not read by the program)
    "Costo"           REAL,                     -- 7 standard cost (not read)
    "Peso"            REAL,                     -- 8 weight (not read)
    "RichiestaCodice" REAL,                     -- 9 1 when a code was asked for
    "NuovoCodice"     INTEGER NOT NULL DEFAULT 0, -- 10 a new code was asked for
    "NuovoArticolo"   INTEGER NOT NULL DEFAULT 0, -- 11 the article is new to the ERP
    "prezzogest"      REAL,                     -- 12 the ERP price
    "desc1"           TEXT,                     -- 13 first description line (512)
    "desc2"           TEXT,                     -- 14 second description line (512)
    "Prezzo"          REAL                      -- 15 the element's price when added
);
-- The master is sought on the description, in table order within equal
-- descriptions.
CREATE INDEX "DESCRIZIONE" ON "ARTICOLI" ("Descrizione", "IDArticolo");

CREATE TABLE "EXPORT_DISTBASE" (
    "IDArticolo"      INTEGER,
    "Codice"          TEXT COLLATE NOCASE,
    "CodInterno"      TEXT COLLATE NOCASE,
    "Descrizione"     TEXT,
    "IDTipoSezione"   INTEGER,
    "IDCategoria"     INTEGER,
    "Costo"           REAL,
    "Peso"            REAL,
    "RichiestaCodice" REAL,
    "NuovoCodice"     INTEGER NOT NULL DEFAULT 0,
    "NuovoArticolo"   INTEGER NOT NULL DEFAULT 0,
    "prezzogest"      REAL,
    "desc1"           TEXT,
    "desc2"           TEXT,
    "Prezzo"          REAL
);

-- Master codes of the ERP product groups, by subgroup (IDSezione); 400 is
-- the group of the finished unit.
CREATE TABLE "dbo_sezioni" (
    "IDSezione"   INTEGER PRIMARY KEY,
    "Descrizione" TEXT,
    "CodMaster"   TEXT COLLATE NOCASE,
    "TipoParte"   TEXT
);

-- Unit of measure of the bill (UM) to the ERP's (UMGEST), with the decimals
-- of quantities (PRECISIONE 2 or 3) and the quantity text of a zero quantity.
CREATE TABLE "UMGESTIONALE" (
    "IDUMGEST"      INTEGER PRIMARY KEY,
    "UM"            TEXT COLLATE NOCASE,
    "UMGEST"        TEXT,
    "PRECISIONE"    INTEGER,
    "PRECISIONEDEF" TEXT,
    "DESCR"         TEXT
);

-- Per product subgroup: the work centres that feed each of the eight ERP
-- time values ("[id];" one after the other; "0" or empty: none), the
-- coefficient, the time unit (minutes per ERP unit) and the operation whose
-- fixed times are added.
CREATE TABLE "KCOFFTEMPI" (
    "IDCOEFF"     INTEGER PRIMARY KEY,
    "SOTTOGRUPPO" INTEGER,
    "KCOEFF"      REAL,
    "EDTMN1"      TEXT, "EDTMN2" TEXT, "EDTMN3" TEXT, "EDTMN4" TEXT,
    "EDTMN5"      TEXT, "EDTMN6" TEXT, "EDTMN7" TEXT, "EDTMN8" TEXT,
    "IDOPE"       INTEGER,
    "UNTEMP"      INTEGER,
    "DESCR"       TEXT
);

-- Fixed times per operation; the rows of one operation add up.
CREATE TABLE "TEMPI_FISSI" (
    "IDTEMPO" INTEGER PRIMARY KEY,
    "IDOPE"   INTEGER NOT NULL,
    "TEMPO"   REAL NOT NULL,
    "DESCR"   TEXT
);
