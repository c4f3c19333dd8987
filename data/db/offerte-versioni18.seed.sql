-- The version of the offers database, read by the version check at start-up
-- (four parts; the check compares the first three with the program's
-- version, the project version of CMakeLists.txt). The table is part of the
-- offers schema; only the program's offers database carries the row.
CREATE TABLE IF NOT EXISTS "VERSIONE" (
    "VERSIONE" TEXT
);
INSERT INTO "VERSIONE" ("VERSIONE") VALUES ('0.1.2.0');
