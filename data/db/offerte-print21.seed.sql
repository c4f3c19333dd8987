-- The currencies of the printed offer: the euro (11, printed without a
-- look-up) and the pound sterling.
INSERT INTO "VALUTE" ("IDVALUTA", "SIMBOLO", "CAMBIO") VALUES
(11, '€', 1.0),
(12, '£', 1.16);
