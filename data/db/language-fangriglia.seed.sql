-- Texts of the fan selection's result grid and of taking a fan: the grid's
-- headings and drive texts, the velocity, price, twin-fan and motor
-- warnings, and the energy text of a fan the unit's controls drive. Rows
-- another seed gives first are kept.
CREATE TEMP TABLE "FG43" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "FG43" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(10, 14628, 'Ventilatore', 'Fan'),
(10, 14900, 'kW', 'kW'),
(10, 14910, 'Giri/min', 'rpm'),
(10, 14920, 'Pt [Pa]', 'Pt [Pa]'),
(10, 14930, 'LwA [dB(A)]', 'LwA [dB(A)]'),
(10, 14940, 'η', 'η'),
(10, 14950, 'Tr.', 'Dr.'),
(10, 14120, 'Std', 'Std'),
(10, 14090, 'Opz', 'Opt'),
(10, 29926, 'Ventilatore comandato dalla regolazione dell''unità: motore non compreso.', 'Fan driven by the unit''s controls: motor not included.'),
(10, 110230, 'Velocità di uscita oltre il valore consigliato.', 'Outlet velocity above the recommended value.'),
(10, 110235, 'Motore ECblue: prezzo da confermare.', 'ECblue motor: price to be confirmed.'),
(10, 110250, 'Ventilatori gemellari con portata non ripartita a metà: verificare la portata di ciascun ventilatore.', 'Twin fans without an even share of the air flow: check each fan''s air flow.'),
(10, 147970, 'Due motori per ventilatore oltre 39 kW: scegliere il motore a parte.', 'Two motors per fan above 39 kW: choose the motor separately.'),
(10, 155460, 'Prezzo del ventilatore non disponibile.', 'Fan price not available.');

INSERT OR IGNORE INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "FG43";
INSERT OR IGNORE INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "FG43";
DROP TABLE "FG43";
