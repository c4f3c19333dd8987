-- Texts of the second fan maker's side of the fan selection: the message of
-- a chosen fan that its catalogue does not hold (or holds without sizes).
CREATE TEMP TABLE "F43Z" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "F43Z" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(10, 148150, 'Il ventilatore (V1) non è nel catalogo Ziehl-Abegg o non ne ha le dimensioni: selezionare un altro ventilatore.', 'The fan (V1) is not in the Ziehl-Abegg catalogue or has no sizes there: choose another fan.');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "F43Z";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "F43Z";
DROP TABLE "F43Z";
