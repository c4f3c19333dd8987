-- The version of the prices database, read by the version check at start-up
-- (four parts; the check compares the first three with the program's
-- version, the project version of CMakeLists.txt).
CREATE TABLE IF NOT EXISTS "VERSIONE" (
    "VERSIONE" TEXT
);
INSERT INTO "VERSIONE" ("VERSIONE") VALUES ('0.1.2.0');
