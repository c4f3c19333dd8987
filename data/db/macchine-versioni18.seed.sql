-- The version rows of the machines database, read by the version check at
-- start-up. VERSIONE holds the database's version in four parts; the check
-- compares its first three with the program's version (the project version,
-- CMakeLists.txt). [VERSIONE DLL] lists the outside libraries with the
-- version and date the program expects: column 2 the file name, 3 the
-- version, 4 the date (0 or NULL: no date). The rows named RELEASE,
-- EXEVERSION and DBVERSION are records of the release, not files, and are
-- skipped by the check. The coil calculation library ships with the program.
CREATE TABLE IF NOT EXISTS "VERSIONE" (
    "VERSIONE" TEXT
);
INSERT INTO "VERSIONE" ("VERSIONE") VALUES ('0.1.2.0');

CREATE TABLE IF NOT EXISTS "VERSIONE DLL" (
    "IDDLL"    INTEGER NOT NULL PRIMARY KEY,
    "NOMEDLL"  TEXT,
    "VERSIONE" TEXT,
    "DATA"     TEXT
);
INSERT INTO "VERSIONE DLL" ("IDDLL", "NOMEDLL", "VERSIONE", "DATA") VALUES
(1, 'RELEASE', '0.1.2', '0'),
(2, 'EXEVERSION', '0.1.2.0', '0'),
(3, 'DBVERSION', '0.1.2.0', '0'),
(4, 'libcalcdll.so', '2.1.0.0', '0');
