-- Demo catalogue rows of the multizone section (type 15): its options and
-- the MULTIZONA table.
--
-- Options (their values' texts are in language-multiz.seed.sql):
--   1157057 layout: 125 two decks with a cooling coil (default), 126 three
--           decks with a heating and a cooling coil. The layout has an id
--           of its own: option 57 is the fan's discharge damper, and an
--           option lists its values for every type that shows it.
--   118     heating coil: 264 water coil (default), 265 steam coil
--   119     cooling coil: 266 water coil (default), 267 DX evaporator
--   62      execution: 135 standard (default), 134 special (text 91010 in
--           the tender description)
--
-- The [SEZIONI] row of type 15 (macchine-decks37.seed.sql) had no options:
-- it now counts the four.
UPDATE "SEZIONI" SET "NUMACC" = 4 WHERE "IDSEZIONE" = 15;

INSERT INTO "ACCESSORI_PER_SEZIONE" ("IDSezione", "IDAccessorio", "ORDER", "PrintAlways", "tipo", "select", "visibile") VALUES
    (15, 1157057, 1, 1, 0, 0, 1), (15, 118, 2, 1, 0, 0, 1), (15, 119, 3, 1, 0, 0, 1), (15, 62, 4, 0, 0, 0, 1);

INSERT INTO "ACCESSORI" ("IDAccessorio", "IDValAccessorio", "Default", "IDDescr", "CHECK", "Orderacc", "ABILITA", "DISABILITA",
                         "CODPREZZO", "TEMPO", "IDDESCRDB", "VAL1", "VAL2", "VAL3", "VISIBILE", "AI", "AO", "DI", "DO", "BUS") VALUES
    (1157057, 125, 1, 1157125, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (1157057, 126, 0, 1157126, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (118, 264, 1, 264, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (118, 265, 0, 265, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (119, 266, 1, 266, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (119, 267, 0, 267, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (62, 135, 1, 135, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (62, 134, 0, 1157134, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0);

-- One row per demo machine the section is made for (machine numbers up to
-- 15: the 025, 050 and 100 sizes; the 200 size, machine 17, has none). The
-- heating coils take the full net passage width and a share of its height
-- (the hot deck of a three-deck section: the net height less the cold deck
-- and a 60 mm deck partition, halved and rounded down to the 40 mm tube
-- pitch); the section is as high as the casing inside and long enough for a
-- coil, its drain pan and the zone dampers' plenum (our own figures).
INSERT INTO "MULTIZONA" ("IDMACCHINA", "BASEBATTERIA", "ALTEZZABATTERIA", "VALORE3", "VALORE4", "ALTEZZA", "LUNGHEZZA", "VALORE7") VALUES
    (5,  640,  160, 0, 0, 500,  700, 0),
    (9,  940,  240, 0, 0, 700,  800, 0),
    (13, 1340, 360, 0, 0, 1000, 900, 0);
