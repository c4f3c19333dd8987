-- The unit noise rows of ATTENUAZIONI_SEZ (octave bands 63 Hz to 8 kHz, dB).
-- Our own demo figures, of the size that published data give:
--  * 390, the minimum levels a unit with a fan reports in each band: about
--    the self-noise of an air-handling unit casing at low speed (NR 25 to 35
--    curves, values rounded);
--  * 34, the casing's sound insulation by panel code (the standard panel of
--    [COMPONENTI STRUTTURA]): the transmission loss of steel sandwich panels
--    with mineral wool, 25, 42 and 50 mm, as panel makers publish it
--    (mass law below 500 Hz, levelling off above 2 kHz);
--  * 901 to 904, the face-area classes (up to 1, 3, 6 m2 and above): the
--    end-reflection loss of an opening, after the ASHRAE duct-end table
--    (large at low frequency for small openings, none above 1 kHz).
INSERT INTO "ATTENUAZIONI_SEZ" ("IDSEZIONE", "B63", "B125", "B250", "B500", "B1000", "B2000", "B4000", "B8000", "EXTRA", "CODICE") VALUES
    (390, 48, 40, 34, 30, 27, 25, 23, 22, NULL, NULL),
    (34,   8, 12, 16, 20, 25, 30, 32, 33, NULL, '5-1-1-1'),
    (34,  10, 14, 19, 24, 29, 34, 36, 37, NULL, '5-1-2-1'),
    (34,  11, 15, 21, 26, 31, 35, 37, 38, NULL, '5-5-3-1'),
    (901, 10,  6,  2,  1,  0,  0,  0,  0, NULL, NULL),
    (902,  7,  3,  1,  0,  0,  0,  0,  0, NULL, NULL),
    (903,  5,  2,  1,  0,  0,  0,  0,  0, NULL, NULL),
    (904,  3,  1,  0,  0,  0,  0,  0,  0, NULL, NULL);
