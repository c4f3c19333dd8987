-- [SCONTI]: the eighteen discount rates (%) read at start-up; the demo price
-- list is net, so every rate is 0.
INSERT INTO "SCONTI" VALUES (0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
