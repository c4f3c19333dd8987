-- Demo catalogue rows of the plate heat exchanger (macchine-Jov-stat49).
--
-- The Jov line offers the indirect adiabatic plate exchanger (type 31) as a
-- section of its own: its [SEZIONI] row is the plate's (type 22). Its model
-- rows (tipo 3 of [RECUPERATORI STD]) and the plate's (tipo 1) are those of
-- macchine-Jov-recsel47; the type-31 rows read by the section's type come
-- with macchine-stat49.
INSERT INTO "SEZIONI" ("IDSEZIONE", "NUMACC", "IDPERDITE", "LEN", "ALLERTVELOCITY", "IDSEZREGOLAZIONE")
    SELECT 31, "NUMACC", "IDPERDITE", "LEN", "ALLERTVELOCITY", "IDSEZREGOLAZIONE" FROM "SEZIONI" WHERE "IDSEZIONE" = 22;
