-- Demo catalogue rows of the heat-recovery sections (macchine-recsel47).
--
-- RECUPERATORI_LATI: the square plate-pack sizes of the three plate makers
-- (TIPOREC 1 Ombrivex, 3 Hoval, 4 ERI), in POSIZIONE order. Our own
-- estimates in the steps of common plate-exchanger series (ERI's are the pack
-- sides of its catalogue, data/eri/PriceERI.ceceri): the side (LATO)
-- without bypass; the pack's length in the air direction its diagonal (side x
-- 1.414, to 10 mm); with a bypass the pack gives up a fifth of the side to
-- the bypass channel (LATO_BYPASS = side x 0.8) and the section grows by the
-- bypass damper (200 mm, Hoval 250 mm). TAGLIA is the side as a number,
-- which the brand configuration's default side (DEFAULTLATOOMBRIVEX, ...)
-- names.
--
-- COEFFICIENTI_EUROVENT: the rows of every year from 2024 to 2030 with the
-- recovery columns (DPAIR_EST_RECSTAT, DPAIR_ESP_RECSTAT, POT_RECSTAT,
-- DPAIR_EST_RECROT, DPAIR_ESP_RECROT, POT_RECROT) are in macchine.seed.sql;
-- nothing to add here.
INSERT INTO "RECUPERATORI_LATI" ("IDLATIRECUPERI", "TIPOREC", "TAGLIA", "LATO", "LUNGHEZZA", "LATO_BYPASS",
                                 "LUNGHEZZA_BYPASS", "DESCR", "POSIZIONE") VALUES
    (1, 1, '400', 400, 570, 320, 770, 'Lato 400 mm', 1),
    (2, 1, '500', 500, 710, 400, 910, 'Lato 500 mm', 2),
    (3, 1, '600', 600, 850, 480, 1050, 'Lato 600 mm', 3),
    (4, 1, '700', 700, 990, 560, 1190, 'Lato 700 mm', 4),
    (5, 1, '800', 800, 1130, 640, 1330, 'Lato 800 mm', 5),
    (6, 1, '900', 900, 1270, 720, 1470, 'Lato 900 mm', 6),
    (7, 1, '1000', 1000, 1410, 800, 1610, 'Lato 1000 mm', 7),
    (8, 1, '1200', 1200, 1700, 960, 1900, 'Lato 1200 mm', 8),
    (9, 1, '1400', 1400, 1980, 1120, 2180, 'Lato 1400 mm', 9),
    (10, 1, '1600', 1600, 2260, 1280, 2460, 'Lato 1600 mm', 10),
    (11, 1, '1800', 1800, 2550, 1440, 2750, 'Lato 1800 mm', 11),
    (12, 1, '2000', 2000, 2830, 1600, 3030, 'Lato 2000 mm', 12),
    (101, 3, '600', 600, 850, 480, 1100, 'Lato 600 mm', 1),
    (102, 3, '750', 750, 1060, 600, 1310, 'Lato 750 mm', 2),
    (103, 3, '900', 900, 1270, 720, 1520, 'Lato 900 mm', 3),
    (104, 3, '1000', 1000, 1410, 800, 1660, 'Lato 1000 mm', 4),
    (105, 3, '1200', 1200, 1700, 960, 1950, 'Lato 1200 mm', 5),
    (106, 3, '1500', 1500, 2120, 1200, 2370, 'Lato 1500 mm', 6),
    (107, 3, '1800', 1800, 2550, 1440, 2800, 'Lato 1800 mm', 7),
    (108, 3, '2100', 2100, 2970, 1680, 3220, 'Lato 2100 mm', 8),
    (201, 4, '400', 400, 570, 320, 770, 'Lato 400 mm', 1),
    (202, 4, '500', 500, 710, 400, 910, 'Lato 500 mm', 2),
    (203, 4, '600', 600, 850, 480, 1050, 'Lato 600 mm', 3),
    (204, 4, '700', 700, 990, 560, 1190, 'Lato 700 mm', 4),
    (205, 4, '800', 800, 1130, 640, 1330, 'Lato 800 mm', 5),
    (206, 4, '900', 900, 1270, 720, 1470, 'Lato 900 mm', 6),
    (207, 4, '1000', 1000, 1410, 800, 1610, 'Lato 1000 mm', 7),
    (208, 4, '1200', 1200, 1700, 960, 1900, 'Lato 1200 mm', 8),
    (209, 4, '1400', 1400, 1980, 1120, 2180, 'Lato 1400 mm', 9);
