-- Electric heaters of the demo catalogue: the face-area classes and the
-- catalogue heaters of line 1, the catalogue heaters of the line-2 sizes,
-- and the isolator switches (INVERTER rows of TIPO 2) up to 37 kW.
--
-- The classes keep the rise of the largest heater at the sizes' nominal
-- flows (2500, 5000, 10000, 20000 m3/h) near 15 K and every offered heater
-- between 3 and 90 kW.
INSERT INTO "BATTERIE ELETTRICHE" ("IDCLASSE", "MINIMO", "MASSIMO", "KWMIN", "KWMAX") VALUES
    (1, 0.00, 0.45,  3, 15),   -- size 025 (0.28 m2)
    (2, 0.45, 0.90,  6, 30),   -- size 050 (0.56 m2)
    (3, 0.90, 1.80, 12, 60),   -- size 100 (1.13 m2)
    (4, 1.80, 3.60, 24, 90);   -- size 200 (2.23 m2)

INSERT INTO "TIPI_BATTERIE_ELETTRICHE" ("IDBATTERIA", "KW", "NSTADI") VALUES
    (1, 3, 1), (2, 4.5, 1), (3, 6, 1), (4, 7.5, 1), (5, 9, 2), (6, 10, 1), (7, 12, 2), (8, 12.5, 2),
    (9, 15, 2), (10, 18, 2), (11, 24, 3), (12, 30, 3), (13, 36, 3), (14, 45, 3), (15, 60, 4), (16, 75, 4),
    (17, 90, 5);

-- Line 2: three heaters per size on the size's net face, 150 mm deep; the
-- code names the supply kind (P1 one, P2 two contactor groups).
INSERT INTO "BATTERIE ELETTRICHE STD" ("IDMODELLO", "IDMACCHINA", "codice", "potenza", "nstadi", "alt", "base", "spessore") VALUES
    (1, 5, 'JOV 025 BE06 P1', 6, 1, 440, 640, 150),
    (2, 5, 'JOV 025 BE09 P2', 9, 2, 440, 640, 150),
    (3, 5, 'JOV 025 BE12 P2', 12, 2, 440, 640, 150),
    (4, 9, 'JOV 050 BE09 P1', 9, 1, 600, 940, 150),
    (5, 9, 'JOV 050 BE12 P2', 12, 2, 600, 940, 150),
    (6, 9, 'JOV 050 BE18 P2', 18, 2, 600, 940, 150),
    (7, 13, 'JOV 100 BE18 P1', 18, 2, 840, 1340, 150),
    (8, 13, 'JOV 100 BE24 P2', 24, 3, 840, 1340, 150),
    (9, 13, 'JOV 100 BE36 P2', 36, 3, 840, 1340, 150),
    (10, 17, 'JOV 200 BE36 P1', 36, 3, 1210, 1840, 150),
    (11, 17, 'JOV 200 BE45 P2', 45, 3, 1210, 1840, 150),
    (12, 17, 'JOV 200 BE60 P2', 60, 4, 1210, 1840, 150);

-- Isolator switches: the rated current at 400 V three-phase covers the
-- heater's current (P / (1.732 x 400 V)) with a margin.
INSERT INTO "INVERTER" ("IDINVERTER", "KWMAX", "KW2", "VALORE4", "VALORE5", "VALORE6", "CODICEPREZZO", "IDDESCR",
                        "DESCR", "TIPO") VALUES
    (201, 7.5, 0, 0, 0, 0, 'SEZ3P16A', 40150, 'Sezionatore tripolare 16 A', 2),
    (202, 15, 0, 0, 0, 0, 'SEZ3P25A', 40151, 'Sezionatore tripolare 25 A', 2),
    (203, 22, 0, 0, 0, 0, 'SEZ3P40A', 40152, 'Sezionatore tripolare 40 A', 2),
    (204, 37, 0, 0, 0, 0, 'SEZ3P63A', 40153, 'Sezionatore tripolare 63 A', 2);
