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
