-- Texts of the fan selection page (dialog 173): its captions, the entries of
-- the motor-type, fan-wall, maker and series selections and the share
-- message. The captions of the energy text (20015, 20025) are language-print21.seed.sql's
-- and the energy text of a fan the unit's controls drive (29926)
-- language-fangriglia.seed.sql's. A text another script holds already keeps
-- its wording (INSERT OR IGNORE).
CREATE TEMP TABLE "F173" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "F173" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- Captions of the form.
(21, 14000, 'Pressione statica [Pa]', 'Static pressure [Pa]'),
(21, 14020, 'Dati del ventilatore', 'Fan data'),
(21, 14021, 'Portata per ventilatore', 'Share per fan'),
(21, 14592, 'Costruttore', 'Manufacturer'),
(21, 14650, 'Utile', 'External'),
(21, 14655, 'Tipo motore', 'Motor type'),
(21, 14660, 'Aggiuntiva', 'Additional'),
(21, 14670, 'Margine motore [%]', 'Motor margin [%]'),
(21, 14680, 'Portata', 'Air flow'),
(21, 14690, 'm³/h', 'm³/h'),
(21, 14083, 'PMBlue', 'PMBlue'),
(21, 18100, 'Z Wall', 'Z Wall'),
(21, 14593, 'Seleziona', 'Select'),
(21, 14594, 'Grafico', 'Graph'),
(21, 156840, 'Serie', 'Series'),
(21, 157374, 'Inverti ventilatore', 'Inverted fan'),
-- Motor types (the pole index is the entry's item data).
(21, 14050, '4 poli', '4 poles'),
(21, 14055, '2 poli', '2 poles'),
(21, 14060, '2/4 poli', '2/4 poles'),
(21, 14065, '6 poli', '6 poles'),
(21, 14070, '4/6 poli', '4/6 poles'),
(21, 14072, '4/8 poli', '4/8 poles'),
(21, 14075, '8 poli', '8 poles'),
-- Fans of a fan wall: the count itself, which the second maker's search sends as
-- the wall's size.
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
-- Makers of a plug fan and the series.
(21, 156880, 'ZIEHL-ABEGG', 'ZIEHL-ABEGG'),
(21, 156890, 'COMEFRI', 'COMEFRI'),
(21, 156850, 'AC', 'AC'),
(21, 156860, 'EC', 'EC'),
-- The share check.
(21, 148030, 'La portata per ventilatore va da 50 a 100 %.', 'The share per fan lies between 50 and 100 %.');

INSERT OR IGNORE INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "F173";
INSERT OR IGNORE INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "F173";
DROP TABLE "F173";
