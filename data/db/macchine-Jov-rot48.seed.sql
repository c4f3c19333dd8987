-- Demo catalogue rows of the rotary heat wheel, product line 2 (macchine-Jov-rot48).
--
-- The line's wheels are the model rows of [RECUPERATORI STD] (tipo 2,
-- maker 1) of macchine-Jov-recsel47: a condensation and a sorption wheel
-- per machine size (025, 050, 100, 200: diameters 900, 1300, 1900 and
-- 2500 mm, 250 mm deep), size 050 also as a recirculation module.
-- The line takes a section's length from its length rows: the wheel's
-- module is the rotor cassette (250 mm) with an inspection space on each
-- side that grows with the machine size, as the line's fan rows do (our
-- estimates: 325 mm a side at size 025 up to 475 mm at size 200).
INSERT INTO "INFO LEN SEZIONI" ("IDLEN", "IDSEZIONE", "IDMACCHINA", "VALORE", "CONDIZIONE", "ORDER", "INCREMENTO") VALUES
    (48101, 23, 5, '900', NULL, 1, 1),
    (48102, 23, 9, '1000', NULL, 1, 1),
    (48103, 23, 13, '1100', NULL, 1, 1),
    (48104, 23, 17, '1200', NULL, 1, 1);

-- The wheel rows of [RECUPERATORI STD] (macchine-Jov-recsel47, rows 43 to 49)
-- made to fit their unit: the selection takes a wheel only when its height is
-- below the unit's internal width plus 300 mm (940, 1340 and 1840 mm at sizes
-- 050, 100 and 200), which the diameters 1300, 1900 and 2500 mm exceed. The
-- largest diameter in 100 mm steps under that bound: 1200, 1600 and 2100 mm
-- (the nominal flow then crosses each half at about 2.5, 2.8 and 3.2 m/s; our
-- own estimates, as the rows they replace). Size 025 (900 mm) fits as it is.
UPDATE "RECUPERATORI STD" SET "altezza" = 1200 WHERE "IDRECUPERATORE" IN (43, 44, 45);
UPDATE "RECUPERATORI STD" SET "altezza" = 1600 WHERE "IDRECUPERATORE" IN (46, 47);
UPDATE "RECUPERATORI STD" SET "altezza" = 2100 WHERE "IDRECUPERATORE" IN (48, 49);
