-- Demo catalogue rows of the plenum, junction and inspection sections (types 16, 24, 25, 26).
--
-- Option 210 is the length of a type-16 plenum: the first number of each
-- value (VAL1) is its length in mm. The two values an earlier seed gave the
-- option (881, 882) become the 500 mm and 700 mm lengths (UPDATE below;
-- their texts change with them); the further lengths are new values.

UPDATE "ACCESSORI" SET "VAL1" = 500, "Orderacc" = 4 WHERE "IDAccessorio" = 210 AND "IDValAccessorio" = 881;
UPDATE "ACCESSORI" SET "VAL1" = 700, "Orderacc" = 6, "Default" = 0
    WHERE "IDAccessorio" = 210 AND "IDValAccessorio" = 882;

INSERT OR REPLACE INTO "ACCESSORI" ("IDAccessorio", "IDValAccessorio", "Default", "IDDescr", "CHECK", "Orderacc", "ABILITA", "DISABILITA",
                         "CODPREZZO", "TEMPO", "IDDESCRDB", "VAL1", "VAL2", "VAL3", "VISIBILE", "AI", "AO", "DI", "DO", "BUS") VALUES
    (210, 21010, 0, 21010, 1, 1, NULL, NULL, NULL, 0, NULL, 200,  0, 0, 1, 0, 0, 0, 0, 0),
    (210, 21011, 0, 21011, 1, 2, NULL, NULL, NULL, 0, NULL, 300,  0, 0, 1, 0, 0, 0, 0, 0),
    (210, 21012, 0, 21012, 1, 3, NULL, NULL, NULL, 0, NULL, 400,  0, 0, 1, 0, 0, 0, 0, 0),
    (210, 21013, 0, 21013, 1, 5, NULL, NULL, NULL, 0, NULL, 600,  0, 0, 1, 0, 0, 0, 0, 0),
    (210, 21014, 0, 21014, 1, 7, NULL, NULL, NULL, 0, NULL, 800,  0, 0, 1, 0, 0, 0, 0, 0),
    (210, 21015, 0, 21015, 1, 8, NULL, NULL, NULL, 0, NULL, 1000, 0, 0, 1, 0, 0, 0, 0, 0),
    (210, 21016, 0, 21016, 1, 9, NULL, NULL, NULL, 0, NULL, 1200, 0, 0, 1, 0, 0, 0, 0, 0);

-- The plenum's panel (162: 419 a special panel) and the inspection
-- section's access panel (46: 104 a special one) and window (164: 424).
INSERT OR IGNORE INTO "ACCESSORI_PER_SEZIONE" ("IDSezione", "IDAccessorio", "ORDER", "PrintAlways", "tipo", "select", "visibile") VALUES
    (16, 162, 6, 0, 0, 0, 1),
    (26, 46, 2, 0, 0, 0, 1), (26, 164, 3, 0, 0, 0, 1);

INSERT OR REPLACE INTO "ACCESSORI" ("IDAccessorio", "IDValAccessorio", "Default", "IDDescr", "CHECK", "Orderacc", "ABILITA", "DISABILITA",
                         "CODPREZZO", "TEMPO", "IDDESCRDB", "VAL1", "VAL2", "VAL3", "VISIBILE", "AI", "AO", "DI", "DO", "BUS") VALUES
    (162, 418, 1, 418, 1, 1, NULL, NULL, NULL, 0,  NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (162, 419, 0, 419, 1, 2, NULL, NULL, NULL, 20, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (46,  103, 1, 103, 1, 1, NULL, NULL, NULL, 0,  NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (46,  104, 0, 104, 1, 2, NULL, NULL, NULL, 20, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (164, 423, 1, 423, 1, 1, NULL, NULL, NULL, 0,  NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (164, 424, 0, 424, 1, 2, NULL, NULL, NULL, 15, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0);

-- A type-24 plenum carries the options of type 16, which its page shows:
-- the model and the page read the same rows, and the rows a type-24
-- plenum stored under its own options (850, 853) stay among them. The
-- earlier seed's rows of type 24 take type 16's order and flags (REPLACE):
-- its option 210 at order 3 beside 856 gave the grid two rows of order 3.
INSERT OR REPLACE INTO "ACCESSORI_PER_SEZIONE" ("IDSezione", "IDAccessorio", "ORDER", "PrintAlways", "tipo", "select", "visibile")
    SELECT 24, "IDAccessorio", "ORDER", "PrintAlways", "tipo", "select", "visibile"
    FROM "ACCESSORI_PER_SEZIONE" WHERE "IDSezione" = 16;

-- The inspection section's own option 17 (the activated-carbon kind, 45
-- at its default): before an activated-carbon filter it is 700 mm long.
INSERT OR IGNORE INTO "ACCESSORI_PER_SEZIONE" ("IDSezione", "IDAccessorio", "ORDER", "PrintAlways", "tipo", "select", "visibile") VALUES
    (26, 17, 1, 0, 0, 0, 1);

-- The inspection section's door frame strip: its sheet-metal part, so that
-- it has a price and a weight.
INSERT OR REPLACE INTO "LAMIERATI" ("IDLAMIERATO", "IDSEZIONE", "TIPO", "NOME", "DESCRIZIONE", "F0", "F1", "F2", "F3",
    "F4", "F5", "F6", "F7", "QUANTITA", "MATERIALE", "SPESSORE", "CONDIZIONE1") VALUES
    (16001, 26, 2, 'TELAIOPORTA', 'Inspection door frame strip', '=@ALT1@', '100', '20', '20', NULL, NULL, NULL, NULL, '2', '-1', -1, NULL);

UPDATE "SEZIONI" SET "NUMACC" = (SELECT COUNT(*) FROM "ACCESSORI_PER_SEZIONE" WHERE "IDSezione" = "SEZIONI"."IDSEZIONE")
    WHERE "IDSEZIONE" IN (16, 24, 26);
