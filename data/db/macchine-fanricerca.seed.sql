-- The fan selection's configuration rows of the demo catalogue.

-- Outlet velocity limits (m/s) by blade index of the fan kind (146 -> 0,
-- 147 -> 1, 437 -> 2, 478 -> 3, 481 -> 4), maker (0 COMEFRI, 3 Ziehl-Abegg)
-- and series: lowest, highest and recommended velocity, the double-motor
-- margin (%) and the lowest velocity for an air flow up to 1000 m3/h.
-- The demo fans lie below the recommended velocities (at most about 8.7 m/s
-- housed, 14.1 m/s plug fan); at the demo size of 5000 m3/h and 700 Pa the
-- housed THLZ 250 (about 13.4 m/s) is above the highest velocity of its kind and
-- THLZ 280 (about 10.7 m/s) above the recommended one. The first maker's
-- series 1 (the inclusion series of the filter table below) has the same limits.
INSERT INTO "LIMITI VELOCITA VENTILATORI" ("PALE", "DITTA", "SERIE", "DESCR", "VELMIN", "VELMAX",
                                           "VELCONSIGLIATA", "MARGINEDOPPIOMOT", "VELMIN_INF_1000") VALUES
    (0, 0, 0, 'COMEFRI TLZ/TLB', 2, 12, 9, 10, 1),
    (1, 0, 0, 'COMEFRI TPF/THB/NTH/NTB', 2, 12, 9, 10, 1),
    (2, 0, 0, 'COMEFRI TZF/TZB', 2, 12, 9, 10, 1),
    (3, 0, 0, 'COMEFRI plug fan NPA', 2, 20, 15, 10, 1),
    (4, 0, 0, 'COMEFRI NTH/NTB', 2, 12, 9, 10, 1),
    (0, 0, 1, 'COMEFRI TLZ/TLB', 2, 12, 9, 10, 1),
    (1, 0, 1, 'COMEFRI TPF/THB/NTH/NTB', 2, 12, 9, 10, 1),
    (2, 0, 1, 'COMEFRI TZF/TZB', 2, 12, 9, 10, 1),
    (3, 0, 1, 'COMEFRI plug fan NPA', 2, 20, 15, 10, 1),
    (4, 0, 1, 'COMEFRI NTH/NTB', 2, 12, 9, 10, 1),
    (3, 3, 0, 'Ziehl-Abegg AC plug fan', 2, 20, 15, 10, 1),
    (3, 3, 2, 'Ziehl-Abegg EC plug fan', 2, 20, 15, 10, 1);

-- The first maker's filter table, by maker and series: series 0 (the one
-- the selection offers) is an exclusion series, its rows the fans left out;
-- series 1 an inclusion series, its rows the only fans kept.
INSERT INTO "ESCLUDI VENTILATORI" ("DITTA", "SERIE", "CODVENTINGRIGLIA", "DESCR", "INCLUDI") VALUES
    (0, 0, 'VE-THLZ-450-T1', 'THLZ 450 on frame T1: not offered', 0),
    (0, 1, 'VE-THLZ-500-T2', 'THLZ 500 only', 1),
    (0, 1, 'VE-TPF-500-T2', 'TPF 500 only', 1);
