-- The fan section's options beside kind, motor, outlet joint and outlet
-- damper: the arrangement (52: 148 outlet horizontal, 176 horizontal low,
-- 149 vertical, 150 vertical free outlet), the motors per fan (208: 577 one
-- motor, 578, 579 and 580 two motors) and the twin arrangement (209: 583
-- one fan, 581 two fans side by side, 582 side by side with their own share);
-- the fan kinds 437 and 481.
INSERT INTO "ACCESSORI_PER_SEZIONE" ("IDSezione", "IDAccessorio", "ORDER", "PrintAlways", "tipo", "select", "visibile") VALUES
    (21, 52, 5, 1, 0, 0, 1), (21, 208, 6, 0, 0, 0, 1), (21, 209, 7, 0, 0, 0, 1);

INSERT INTO "ACCESSORI" ("IDAccessorio", "IDValAccessorio", "Default", "IDDescr", "CHECK", "Orderacc", "ABILITA", "DISABILITA",
                         "CODPREZZO", "TEMPO", "IDDESCRDB", "VAL1", "VAL2", "VAL3", "VISIBILE", "AI", "AO", "DI", "DO", "BUS") VALUES
    (51, 437, 0, 437, 1, 4, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (51, 481, 0, 481, 1, 5, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (52, 148, 1, 148, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (52, 176, 0, 176, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (52, 149, 0, 149, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (52, 150, 0, 150, 1, 4, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (208, 577, 1, 577, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (208, 578, 0, 578, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (208, 579, 0, 579, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (208, 580, 0, 580, 1, 4, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (209, 583, 1, 583, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (209, 581, 0, 581, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (209, 582, 0, 582, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0);
