-- Why a file could not be written, where Qt's own texts leave the reason
-- out: the reason follows the program's language, not the desktop's.
-- Italian and English side by side.

CREATE TEMP TABLE "R37" (
    "IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY,
    "IT" TEXT, "EN" TEXT
);

INSERT INTO "R37" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(11, 37592, 'File system in sola lettura', 'Read-only file system'),
(11, 37593, 'Quota del disco superata', 'Disk quota exceeded'),
(11, 37594, 'File troppo grande', 'File too large'),
(11, 37595, 'Errore di input/output', 'Input/output error');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", NULL FROM "R37";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", NULL FROM "R37";
DROP TABLE "R37";
