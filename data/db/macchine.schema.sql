-- Machines database schema: macchine.mdb and macchine-Jov.mdb (product
-- line 2) share it. Catalogue, configuration tables and formulas; the
-- program opens it read-only. Conventions as in offerte.schema.sql: tables
-- keep their column order (rows are read by position), booleans 0/1, ISO
-- dates, code texts COLLATE NOCASE, names with blanks quoted.

-- Section types, keyed by the type id. Loaded at start-up into an array at
-- index IDSEZIONE - 1, so the ids need not be contiguous: types 27, 28 and
-- 30 are left free or used later, and the controls section has id 99.
-- IDSEZREGOLAZIONE names the controls section type of a kind (NULL or -1:
-- none); ALLERTVELOCITY is the face-velocity limit in m/s; LEN the default
-- length in mm.
CREATE TABLE "SEZIONI" (
    "IDSEZIONE"        INTEGER NOT NULL PRIMARY KEY CHECK ("IDSEZIONE" BETWEEN 1 AND 99), -- 1
    "NUMACC"           INTEGER,  -- 2 number of options
    "IDPERDITE"        INTEGER,  -- 3 pressure-drop row id
    "LEN"              INTEGER,  -- 4
    "ALLERTVELOCITY"   REAL,     -- 5
    "IDSEZREGOLAZIONE" INTEGER   -- 6
);
