-- The option grid of the plenum (type 16): a porthole needs an inspection
-- door, so "no door" locks the porthole at "none" and a door frees it; and
-- the hygienic execution, a check box (kind 1) between no and yes.
UPDATE "ACCESSORI" SET "DISABILITA" = '856' WHERE "IDAccessorio" = 850 AND "IDValAccessorio" = 851;
UPDATE "ACCESSORI" SET "ABILITA" = '856' WHERE "IDAccessorio" = 850 AND "IDValAccessorio" = 852;

INSERT INTO "ACCESSORI_PER_SEZIONE" ("IDSezione", "IDAccessorio", "ORDER", "PrintAlways", "tipo", "select", "visibile") VALUES
    (16, 893, 4, 0, 1, 0, 1);

INSERT INTO "ACCESSORI" ("IDAccessorio", "IDValAccessorio", "Default", "IDDescr", "CHECK", "Orderacc", "ABILITA", "DISABILITA",
                         "CODPREZZO", "TEMPO", "IDDESCRDB", "VAL1", "VAL2", "VAL3", "VISIBILE", "AI", "AO", "DI", "DO", "BUS") VALUES
    (893, 894, 1, 894, 0, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (893, 895, 0, 895, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0);

UPDATE "SEZIONI" SET "NUMACC" = 4 WHERE "IDSEZIONE" = 16;
