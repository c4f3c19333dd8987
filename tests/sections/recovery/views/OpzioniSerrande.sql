-- The damper options the damper page's rules name, for the page's tests:
-- dampers 1 and 3 (type 27) and the recirculation damper (type 30), each
-- value with a text of this fixture's own (IDDescr 947001 and up, in
-- OpzioniSerrandeTesti.sql). Rows the catalogue has already are kept.
INSERT OR IGNORE INTO "ACCESSORI_PER_SEZIONE" ("IDSezione", "IDAccessorio", "ORDER", "PrintAlways", "tipo", "select", "visibile") VALUES
    (27, 197, 1, 0, 0, 0, 1), (27, 94, 2, 0, 0, 0, 1), (27, 157, 3, 0, 0, 0, 1),
    (27, 91, 4, 0, 0, 0, 1), (27, 92, 5, 0, 0, 0, 1), (27, 93, 6, 0, 0, 0, 1),
    (30, 121, 1, 0, 0, 0, 1), (30, 158, 2, 0, 0, 0, 1), (30, 120, 3, 0, 0, 0, 1), (30, 152, 4, 0, 0, 0, 1);
INSERT OR IGNORE INTO "ACCESSORI" ("IDAccessorio", "IDValAccessorio", "Default", "IDDescr", "CHECK", "Orderacc", "ABILITA", "DISABILITA",
                                   "CODPREZZO", "TEMPO", "IDDESCRDB", "VAL1", "VAL2", "VAL3", "VISIBILE", "AI", "AO", "DI", "DO", "BUS") VALUES
    (197, 540, 1, 947001, 0, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (197, 547, 0, 947002, 0, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (197, 541, 0, 947003, 0, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (94, 254, 1, 947004, 0, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (94, 253, 0, 947005, 0, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (157, 406, 1, 947006, 0, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (157, 405, 0, 947007, 0, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (157, 542, 0, 947008, 0, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (91, 243, 1, 947009, 0, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (91, 242, 0, 947010, 0, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (92, 245, 1, 947011, 0, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (92, 244, 0, 947012, 0, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (93, 247, 1, 947013, 0, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (93, 246, 0, 947014, 0, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (121, 315, 1, 947015, 0, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (121, 314, 0, 947016, 0, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (121, 316, 0, 947017, 0, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (158, 408, 1, 947018, 0, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (158, 407, 0, 947019, 0, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (158, 543, 0, 947020, 0, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (120, 313, 1, 947021, 0, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (120, 312, 0, 947022, 0, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (152, 549, 1, 947023, 0, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (152, 550, 0, 947024, 0, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0);
