-- Prices-database tables read by the section framework (apply after
-- prezzi.schema.sql). Conventions as in offerte.schema.sql.

-- The price list: one row per price code. PREZZO NULL: a code without a
-- price. PESO is kg per unit; IDDESCRDB the text id of the bill-of-materials
-- description (NULL or 0: no element).
CREATE TABLE "PREZZI" (
    "CODINTERNO"  TEXT NOT NULL PRIMARY KEY COLLATE NOCASE, -- 1 price code
    "CODICE"      TEXT COLLATE NOCASE,                      -- 2 article code
    "DESCRIZIONE" TEXT,                                     -- 3
    "PREZZO"      CURRENCY,                                 -- 4
    "IDSERIE"     INTEGER,                                  -- 5
    "PESO"        REAL,                                     -- 6
    "VALORE1"     REAL,                                     -- 7
    "VALORE2"     REAL,                                     -- 8
    "TESTO"       TEXT,                                     -- 9
    "IDDESCRDB"   INTEGER,                                  -- 10
    "CATEGORIA"   INTEGER                                   -- 11
);

-- Labour minutes of components: per code and cost centre, a three-point
-- curve of minutes against a size value.
CREATE TABLE "TEMPI COMPONENTI" (
    "CODICE" TEXT NOT NULL COLLATE NOCASE,
    "IDCC"   INTEGER NOT NULL,
    "VMIN"   REAL, "TMIN" REAL,
    "VMED"   REAL, "TMED" REAL,
    "VMAX"   REAL, "TMAX" REAL,
    PRIMARY KEY ("CODICE", "IDCC")
);
