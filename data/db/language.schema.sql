-- Language database (language.mdb, and language-Jov.mdb for product line 2).
--
-- LINGUAGGI lists the languages; each language has a text table of its own,
-- named after the language. Text tables keep their column order: the texts
-- are read by position (DESCR third, DESCR1 fourth). Ids of 100000 and above
-- are print descriptions, which carry DESCR1 as well.
--
-- Conventions of every database of the program: booleans are 0/1, dates are
-- ISO texts, code and key text columns compare without case (COLLATE
-- NOCASE), table names keep their spelling and are quoted where they hold
-- blanks.

CREATE TABLE "LINGUAGGI" (
    "IDLANG" INTEGER NOT NULL PRIMARY KEY,
    "DESCR"  TEXT NOT NULL UNIQUE COLLATE NOCASE
);

CREATE TABLE "Italiano" (
    "IDGRUPPO" INTEGER,
    "IDDESCR"  INTEGER NOT NULL PRIMARY KEY,
    "DESCR"    TEXT,
    "DESCR1"   TEXT
);

CREATE TABLE "English" (
    "IDGRUPPO" INTEGER,
    "IDDESCR"  INTEGER NOT NULL PRIMARY KEY,
    "DESCR"    TEXT,
    "DESCR1"   TEXT
);

CREATE INDEX "Italiano_IDGRUPPO" ON "Italiano" ("IDGRUPPO", "IDDESCR");
CREATE INDEX "English_IDGRUPPO" ON "English" ("IDGRUPPO", "IDDESCR");
