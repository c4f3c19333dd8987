-- Texts of the size-selection wizard's flow check: a flow below 0, and a
-- flow beyond every size of the series. (V1) is the flow's caption (supply
-- or return), (V2) the flow; then the maximum face velocity, the largest
-- size and the largest flow it takes.

CREATE TEMP TABLE "W37" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "W37" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(11, 37300, '(V1): (V2) m³/h non è valida, una portata d''aria non può essere negativa.',
            '(V1): (V2) m³/h is not valid, an air flow cannot be negative.'),
(11, 37301, '(V1): (V2) m³/h supera ogni grandezza della serie. Alla velocità frontale netta massima di (V3) m/s la grandezza più grande, (V4), porta al più (V5) m³/h.',
            '(V1): (V2) m³/h lies beyond every size of the series. At the maximum net face velocity of (V3) m/s the largest size, (V4), takes at most (V5) m³/h.');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "W37";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "W37";
DROP TABLE "W37";
