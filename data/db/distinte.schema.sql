-- Stored bills of materials (distinte.mdb): one row per bill, its lines and
-- its labour times per module and work centre. A writable database beside
-- the read-only machines database: the ERP session attaches it, together
-- with the ERP exchange database, to a connection on the machines database,
-- so that a creation or an import is one transaction over both.
--
-- FRxAs400 is "E" (in any case) once the ERP has taken the bill over; blank,
-- empty or null before. A line's CODICE "*", blank, empty or null: no ERP code yet.

CREATE TABLE "DISTINTE_BASI" (
    "IDDIST"       INTEGER PRIMARY KEY,
    "CodicePadre"  TEXT COLLATE NOCASE,
    "IDOfferRighe" INTEGER,
    "Desc1Padre"   TEXT,
    "Desc2Padre"   TEXT,
    "Peso"         REAL,
    "MDD"          REAL,
    "FTxAs400"     TEXT,
    "FRxAs400"     TEXT COLLATE NOCASE,
    "CostoTotale"  REAL,
    "CoeffCosto"   REAL
);

CREATE TABLE "DISTINTE_BASI_ARTICOLI" (
    "IDDISTF"       INTEGER PRIMARY KEY,
    "IDDIST"        INTEGER NOT NULL REFERENCES "DISTINTE_BASI" ("IDDIST"),
    "CODICE"        TEXT COLLATE NOCASE,
    "IDARTICOLO"    INTEGER,
    "DESCRIZIONE"   TEXT,
    "DESC1"         TEXT,
    "DESC2"         TEXT,
    "UM"            TEXT,
    "QTY"           REAL,
    "PESO"          REAL,
    "PREZZO"        REAL,
    "GRUPPO"        INTEGER,
    "SOTTOGRUPPO"   INTEGER,
    "TEMPO_CC1"     INTEGER, "TEMPO_CC2" INTEGER, "TEMPO_CC3" INTEGER, "TEMPO_CC4" INTEGER,
    "TEMPO_CC5"     INTEGER, "TEMPO_CC6" INTEGER, "TEMPO_CC7" INTEGER,
    "IDMODULO"      INTEGER,
    "NuovoCodice"   INTEGER NOT NULL DEFAULT 0,
    "NuovoArticolo" INTEGER NOT NULL DEFAULT 0,
    "PrezzoGest"    REAL
);
CREATE INDEX "DISTINTE_BASI_ARTICOLI_IDDIST" ON "DISTINTE_BASI_ARTICOLI" ("IDDIST", "IDDISTF");

-- IDTEMPO is the key of a row; IDOfferRighe is the unit row the times
-- belong to (several rows per unit).
CREATE TABLE "DISTINTA_TEMPI" (
    "IDTEMPO"      INTEGER PRIMARY KEY,
    "IDOfferRighe" INTEGER,
    "IDDIST"       INTEGER,
    "IDCOMMESSA"   INTEGER,
    "IDCC"         INTEGER,
    "TIPOSEZIONE"  INTEGER,
    "TEMPO"        REAL,
    "VALEURO"      REAL,
    "IDMODULO"     INTEGER,
    "IDSEZIONE"    INTEGER,
    "DESCRSEZ"     TEXT,
    "DESCRFASE"    TEXT,
    "ANNOCOMMESSA" INTEGER
);
CREATE INDEX "DISTINTA_TEMPI_IDDIST" ON "DISTINTA_TEMPI" ("IDDIST", "IDMODULO", "IDCC");
