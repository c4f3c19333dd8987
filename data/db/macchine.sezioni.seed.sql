-- Demo catalogue of the section framework (product line 1): section types,
-- lengths, pressure drops, attenuations, options and labour times of the six
-- kinds of the demo range (plenum, panel filter, bag filter, fan, mixing box,
-- water coil), plus the junction and the inspection section.
--
-- Where the figures come from: they are our own round numbers, chosen
-- inside the ranges that modular air-handling-unit catalogues publish for
-- components of this kind (EN 13053 velocity classes, EN ISO 16890 filters):
-- a G4/ISO coarse 60 % panel filter about 50 Pa clean at 2.5 m/s, an F7/ePM1
-- 60 % bag filter about 90 Pa, a 4-row water coil 50 to 60 Pa dry at
-- 2.5 m/s, dampers of a mixing box about 15 Pa, a plenum a few pascal; the
-- velocity alarm at 2.8 m/s for coils (droplet carry-over) and 3 to 3.5 m/s
-- elsewhere; section lengths 300 mm (panel filter) to 1200 mm (plug fan);
-- insertion losses of 0 to 6 dB per octave. Labour minutes and hourly
-- costs are typical of assembly in a small AHU workshop.

-- IDSEZIONE, NUMACC, IDPERDITE, LEN, ALLERTVELOCITY, IDSEZREGOLAZIONE
INSERT INTO "SEZIONI" VALUES (3, 2, 3, 600, 2.8, -1);
INSERT INTO "SEZIONI" VALUES (6, 2, 6, 900, 3.0, -1);
INSERT INTO "SEZIONI" VALUES (10, 2, 10, 300, 3.0, -1);
INSERT INTO "SEZIONI" VALUES (11, 2, 11, 600, 3.0, -1);
INSERT INTO "SEZIONI" VALUES (21, 2, 0, 1200, 3.5, -1);
INSERT INTO "SEZIONI" VALUES (24, 2, 24, 600, 3.5, -1);
INSERT INTO "SEZIONI" VALUES (25, 0, 0, 0, 3.5, -1);
INSERT INTO "SEZIONI" VALUES (26, 1, 24, 500, 3.5, -1);

-- Lengths: the type's LEN is the start; a bag filter with long bags (option
-- 913 value 915) is 150 mm longer; a fan section grows with the unit height.
INSERT INTO "INFO LEN SEZIONI" ("IDSEZIONE", "IDMACCHINA", "VALORE", "CONDIZIONE", "ORDER", "INCREMENTO")
VALUES (11, NULL, '150', '=@ACC913@=915', 1, 0);
INSERT INTO "INFO LEN SEZIONI" ("IDSEZIONE", "IDMACCHINA", "VALORE", "CONDIZIONE", "ORDER", "INCREMENTO")
VALUES (21, NULL, '=INT(@ALT@/10)*10/2', '=@ALT@>1200', 1, 0);

-- Pressure drops (Pa) at 1, 1.5, 2, 2.5, 3, 3.5 and 6 m/s.
INSERT INTO "PERDITE DI CARICO" VALUES (3, 12, 24, 38, 55, 75, 98, 260, 'Water coil, 4 rows, dry', NULL, NULL);
INSERT INTO "PERDITE DI CARICO" VALUES (6, 3, 6, 10, 15, 22, 30, 85, 'Mixing box with two dampers', NULL, NULL);
INSERT INTO "PERDITE DI CARICO" VALUES (10, 15, 24, 35, 48, 62, 78, 190, 'Panel filter ISO coarse 60 %, clean', NULL, NULL);
INSERT INTO "PERDITE DI CARICO" VALUES (11, 30, 48, 68, 90, 114, 140, 310, 'Bag filter ePM1 60 %, clean', NULL, NULL);
INSERT INTO "PERDITE DI CARICO" VALUES (24, 1, 2, 3, 5, 7, 9, 25, 'Empty plenum', NULL, NULL);

-- Octave-band insertion losses (dB), keyed by the section type.
INSERT INTO "ATTENUAZIONI_SEZ" VALUES (3, 1, 1, 2, 2, 3, 3, 3, 3, 3);
INSERT INTO "ATTENUAZIONI_SEZ" VALUES (6, 1, 2, 3, 4, 4, 4, 4, 4, 6);
INSERT INTO "ATTENUAZIONI_SEZ" VALUES (10, 0, 0, 1, 1, 1, 1, 1, 1, 10);
INSERT INTO "ATTENUAZIONI_SEZ" VALUES (11, 1, 1, 1, 2, 2, 2, 2, 2, 11);
INSERT INTO "ATTENUAZIONI_SEZ" VALUES (24, 1, 2, 3, 4, 5, 5, 5, 4, 24);

-- Options of the types: IDSezione, IDAccessorio, ORDER, IDDescr, PrintAlways, tipo, CHECK, select, visibile.
INSERT INTO "ACCESSORI_PER_SEZIONE" VALUES (24, 900, 1, 900, 1, 0, 0, 0, 1);
INSERT INTO "ACCESSORI_PER_SEZIONE" VALUES (24, 940, 2, 940, 0, 0, 0, 0, 1);
INSERT INTO "ACCESSORI_PER_SEZIONE" VALUES (10, 910, 1, 910, 1, 0, 0, 0, 1);
INSERT INTO "ACCESSORI_PER_SEZIONE" VALUES (10, 900, 2, 900, 1, 0, 0, 0, 1);
INSERT INTO "ACCESSORI_PER_SEZIONE" VALUES (11, 913, 1, 913, 1, 0, 0, 0, 1);
INSERT INTO "ACCESSORI_PER_SEZIONE" VALUES (11, 900, 2, 900, 1, 0, 0, 0, 1);
INSERT INTO "ACCESSORI_PER_SEZIONE" VALUES (21, 950, 1, 950, 1, 0, 0, 0, 1);
INSERT INTO "ACCESSORI_PER_SEZIONE" VALUES (21, 930, 2, 930, 1, 0, 0, 0, 1);
INSERT INTO "ACCESSORI_PER_SEZIONE" VALUES (6, 26, 1, 26, 1, 0, 0, 0, 1);
INSERT INTO "ACCESSORI_PER_SEZIONE" VALUES (6, 900, 2, 900, 1, 0, 0, 0, 1);
INSERT INTO "ACCESSORI_PER_SEZIONE" VALUES (3, 960, 1, 960, 1, 0, 0, 0, 1);
INSERT INTO "ACCESSORI_PER_SEZIONE" VALUES (3, 920, 2, 920, 1, 0, 0, 0, 1);
INSERT INTO "ACCESSORI_PER_SEZIONE" VALUES (26, 900, 1, 900, 1, 0, 0, 0, 1);

-- Option values: IDAccessorio, IDValAccessorio, Default, ORDERACC, ABILITA,
-- DISABILITA, CODPREZZO, TEMPO (minutes), IDDESCRDB, VAL1, VAL2, VAL3, VISIBILE.
-- 900 inspection door
INSERT INTO "ACCESSORI" VALUES (900, 901, 0, 1, '', '', '', 0, NULL, 0, 0, 0, 1);
INSERT INTO "ACCESSORI" VALUES (900, 902, 1, 2, '', '', 'PORTA-H', 25, NULL, 0, 0, 0, 1);
-- 940 protection mesh of a plenum opening, priced by face area (35 per m2)
INSERT INTO "ACCESSORI" VALUES (940, 941, 1, 1, '', '', '', 0, NULL, 0, 0, 0, 1);
INSERT INTO "ACCESSORI" VALUES (940, 942, 0, 2, '', '', '=@BASE@*@ALT@/1000000*35', 15, 500100, 0, 0, 0, 1);
-- 910 panel filter cells, priced by net face area
INSERT INTO "ACCESSORI" VALUES (910, 911, 1, 1, '', '', '=@BASE1@*@ALT1@/1000000*85', 10, NULL, 0, 0, 0, 1);
INSERT INTO "ACCESSORI" VALUES (910, 912, 0, 2, '', '', '=@BASE1@*@ALT1@/1000000*140', 12, NULL, 0, 0, 0, 1);
-- 913 bag filter: short bags (360 mm) or long bags (600 mm)
INSERT INTO "ACCESSORI" VALUES (913, 914, 1, 1, '', '', '=@BASE1@*@ALT1@/1000000*260', 15, NULL, 0, 0, 0, 1);
INSERT INTO "ACCESSORI" VALUES (913, 915, 0, 2, '', '', '=@BASE1@*@ALT1@/1000000*330', 18, NULL, 0, 0, 0, 1);
-- 950 EC plug fan by motor power
INSERT INTO "ACCESSORI" VALUES (950, 951, 1, 1, '', '', 'VENT-EC22', 0, NULL, 0, 0, 0, 1);
INSERT INTO "ACCESSORI" VALUES (950, 952, 0, 2, '', '', 'VENT-EC40', 0, NULL, 0, 0, 0, 1);
INSERT INTO "ACCESSORI" VALUES (950, 953, 0, 3, '', '', 'VENT-EC75', 0, NULL, 0, 0, 0, 1);
-- 930 fan anti-vibration mounts
INSERT INTO "ACCESSORI" VALUES (930, 931, 1, 1, '', '', 'AV-GOMMA', 10, NULL, 0, 0, 0, 1);
INSERT INTO "ACCESSORI" VALUES (930, 932, 0, 2, '', '', 'AV-MOLLA', 20, NULL, 0, 0, 0, 1);
-- 26 mixing-box dampers: two dampers, one damper, none
INSERT INTO "ACCESSORI" VALUES (26, 60, 1, 1, '', '', 'SERR-2', 30, NULL, 0, 0, 0, 1);
INSERT INTO "ACCESSORI" VALUES (26, 61, 0, 2, '', '', 'SERR-1', 20, NULL, 0, 0, 0, 1);
INSERT INTO "ACCESSORI" VALUES (26, 63, 0, 3, '', '', '', 0, NULL, 0, 0, 0, 1);
-- 960 water coil by rows, priced by net face area
INSERT INTO "ACCESSORI" VALUES (960, 961, 1, 1, '', '', '=@BASE1@*@ALT1@/1000000*620', 0, NULL, 0, 0, 0, 1);
INSERT INTO "ACCESSORI" VALUES (960, 962, 0, 2, '', '', '=@BASE1@*@ALT1@/1000000*880', 0, NULL, 0, 0, 0, 1);
-- 920 coil drain pan: galvanised or stainless
INSERT INTO "ACCESSORI" VALUES (920, 921, 1, 1, '', '', 'BAC-ZN', 10, NULL, 0, 0, 0, 1);
INSERT INTO "ACCESSORI" VALUES (920, 922, 0, 2, '', '', 'BAC-INOX', 15, NULL, 0, 0, 0, 1);

-- Labour minutes per section type: ID, IDSEZIONE, ORDINE, MINUTI, CONDIZIONE, IDCC, DESCRIZIONE.
INSERT INTO "TEMPI MANODOPERA" VALUES (1, 24, 1, '=20+@LEN@/30', '', 3, 'Assembly');
INSERT INTO "TEMPI MANODOPERA" VALUES (2, 10, 1, '15', '', 3, 'Assembly');
INSERT INTO "TEMPI MANODOPERA" VALUES (3, 11, 1, '20', '', 3, 'Assembly');
INSERT INTO "TEMPI MANODOPERA" VALUES (4, 21, 1, '60', '', 3, 'Assembly');
INSERT INTO "TEMPI MANODOPERA" VALUES (5, 21, 2, '30', '', 5, 'Wiring');
INSERT INTO "TEMPI MANODOPERA" VALUES (6, 6, 1, '40', '', 3, 'Assembly');
INSERT INTO "TEMPI MANODOPERA" VALUES (7, 3, 1, '45', '', 3, 'Assembly');
INSERT INTO "TEMPI MANODOPERA" VALUES (8, 3, 2, '20', '', 4, 'Piping');
INSERT INTO "TEMPI MANODOPERA" VALUES (9, 26, 1, '25', '', 3, 'Assembly');

-- Hourly cost of each cost centre.
INSERT INTO "FASI LAVORAZIONI" VALUES (3, 'Assembly', 32);
INSERT INTO "FASI LAVORAZIONI" VALUES (4, 'Piping', 36);
INSERT INTO "FASI LAVORAZIONI" VALUES (5, 'Electrical', 40);
INSERT INTO "FASI LAVORAZIONI" VALUES (7, 'Options', 30);

-- Fixed minute values (8 door handles, 9 hinges).
INSERT INTO "TEMPI_FISSI" VALUES (1, 0, ''), (2, 0, ''), (3, 0, ''), (4, 0, ''), (5, 0, ''), (6, 0, ''),
    (7, 0, ''), (8, 6, 'Door handles'), (9, 4, 'Hinges'), (10, 0, '');
