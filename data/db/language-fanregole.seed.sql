-- Texts of the fan selection view's form and of its option rules (our own
-- wording), Italian and English. Group 21: the fan section.

CREATE TEMP TABLE "FR43" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "FR43" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- captions of the form: the heading (1131), the air flow (1063), the static
-- pressure over its useful and additional parts (1058, 1059, 1060), the
-- motor margin (1062), the share, the motor type, the fans found, the series
(21, 14020, 'Selezione ventilatore', 'Fan selection'),
(21, 14680, 'Portata [m3/h]', 'Air flow [m3/h]'),
(21, 14000, 'Pressione statica [Pa]', 'Static pressure [Pa]'),
(21, 14650, 'Utile', 'Useful'),
(21, 14660, 'Aggiuntiva', 'Additional'),
(21, 14670, 'Margine motore [%]', 'Motor margin [%]'),
(21, 14021, 'Portata per ventilatore', 'Air flow share per fan'),
(21, 14655, 'Tipo motore', 'Motor type'),
(21, 14690, 'Ventilatori trovati', 'Fans found'),
(21, 14083, 'PMBlue', 'PMBlue'),
(21, 18100, 'Z Wall', 'Z Wall'),
(21, 156840, 'Serie', 'Series'),
(21, 157374, 'Inverti ventilatore', 'Invert fan'),
-- motor types by pole index
(21, 14055, '2 poli', '2 poles'),
(21, 14050, '4 poli', '4 poles'),
(21, 14065, '6 poli', '6 poles'),
(21, 14060, '2/4 poli, due velocita', '2/4 poles, two speeds'),
(21, 14070, '4/6 poli, due velocita', '4/6 poles, two speeds'),
(21, 14072, '4/8 poli, due velocita', '4/8 poles, two speeds'),
(21, 14075, '8 poli', '8 poles'),
-- fans of a fan wall
(21, 18110, 'Nessuno', 'None'),
(21, 18111, '2', '2'),
(21, 18112, '3', '3'),
(21, 18113, '4', '4'),
(21, 18114, '5', '5'),
(21, 18115, '6', '6'),
(21, 18117, '8', '8'),
(21, 18118, '9', '9'),
(21, 18119, '10', '10'),
(21, 18120, '12', '12'),
(21, 18122, '15', '15'),
(21, 18123, '16', '16'),
(21, 18125, '20', '20'),
-- makers of a plug fan and series
(21, 156880, 'ZIEHL-ABEGG', 'ZIEHL-ABEGG'),
(21, 156890, 'COMEFRI', 'COMEFRI'),
(21, 156850, 'Standard (AC)', 'Standard (AC)'),
(21, 156860, 'EC', 'EC'),
-- messages and warnings
(21, 148030, 'La quota di portata per ventilatore va da 50 a 100 %', 'The air flow share per fan must lie between 50 and 100 %'),
(21, 147970, 'Due motori oltre 39 kW: nessun motore scelto', 'Two motors above 39 kW: no motor chosen'),
(21, 29926, 'La regolazione scelta esclude il motore', 'The chosen controls leave out the motor');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "FR43";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "FR43";
DROP TABLE "FR43";
