-- Texts of the water coils' valve option and of the valve texts of the
-- coil's technical description (print texts 80530 to 80550). Italian and
-- English side by side.

CREATE TEMP TABLE "CG38" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "CG38" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- the valve option and its values (229, the heating coil's option, keeps
-- the text the mixing boxes' value 229 has)
(9, 227, 'Valvola batteria', 'Coil valve'),
(9, 702, 'Valvola a 3 vie con gruppo di regolazione', '3-way valve with control set'),
(9, 707, 'Valvola a 3 vie con gruppo di regolazione', '3-way valve with control set'),
(9, 747, 'Valvola a 3 vie', '3-way valve'),
(9, 748, 'Valvola a 3 vie', '3-way valve'),
(9, 703, 'Valvola a 2 vie', '2-way valve'),
(9, 708, 'Valvola a 2 vie', '2-way valve'),
-- the valve texts: "Valvola DN25 kv10", "Perdita di carico valvola 23 KPa"
(12, 80530, 'Valvola', 'Valve'),
(12, 80540, 'Perdita di carico valvola', 'Valve pressure drop'),
(12, 80550, 'non disponibile', 'not available');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "CG38";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "CG38";
DROP TABLE "CG38";
