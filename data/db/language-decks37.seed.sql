-- The name of the fan's discharge plenum (type 24), the title its section
-- carries. Group 10, beside the other section names.

CREATE TEMP TABLE "F" (
    "IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY,
    "IT" TEXT, "EN" TEXT
);

INSERT INTO "F" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(10, 10355, 'Plenum di mandata', 'Discharge plenum');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "F";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "F";
DROP TABLE "F";
