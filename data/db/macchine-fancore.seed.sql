-- The fan kinds 437 and 481 of option 51 (the arrangement, the motors per
-- fan and the twin arrangement, options 52, 208 and 209, are in
-- macchine-fanprice.seed.sql).
INSERT INTO "ACCESSORI" ("IDAccessorio", "IDValAccessorio", "Default", "IDDescr", "CHECK", "Orderacc", "ABILITA", "DISABILITA",
                         "CODPREZZO", "TEMPO", "IDDESCRDB", "VAL1", "VAL2", "VAL3", "VISIBILE", "AI", "AO", "DI", "DO", "BUS") VALUES
    (51, 437, 0, 437, 1, 4, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (51, 481, 0, 481, 1, 5, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0);
