-- Plate heat exchanger: texts of the form (language-statview49). The form's
-- labels, boxes and lists that no other seed holds (our own wording).
-- Texts the form shares with other pages and already stored elsewhere are
-- not repeated here: 10409 and 10410 (the tab, also the band's title),
-- 14500, 14510, 14600, 14610, 14620, 156140 (the air-state and selection
-- captions), 14625 and 14629 (the recovery forms' flow caption and model
-- header), 10450, 155590 to 155620 (the button and the boxes), 148190
-- (Ombrivex), 18687 (rule 5) and the result grid's headers. The usage
-- texts 150400 to 150403 come with the plate's data-sheet texts
-- (language-stattxt49).
--
-- 18683 to 18686 name the efficiency rules 1 to 4 as the selector reads
-- them: 1 the temperature efficiency, 2 the humidity efficiency, 3 and 4
-- the dry and the EN 308 figure the ERI selector tells apart.

CREATE TEMP TABLE "SV49" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "SV49" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(6, 18683, 'Rendimento minimo di temperatura', 'Minimum temperature efficiency'),
(6, 18684, 'Rendimento minimo di umidità', 'Minimum humidity efficiency'),
(6, 18685, 'Rendimento minimo a secco', 'Minimum dry efficiency'),
(6, 18686, 'Rendimento minimo EN 308', 'Minimum EN 308 efficiency'),
(6, 148061, 'Ecodesign: un recuperatore senza bypass non soddisfa i requisiti ErP.',
 'Ecodesign: a heat exchanger without a bypass does not meet the ErP requirements.'),
(6, 148200, 'Hoval', 'Hoval'),
(6, 148205, 'ERI', 'ERI'),
(6, 155585, 'Efficienza umidificatore', 'Humidifier efficiency'),
(6, 155586, 'Umidificatore adiabatico', 'Adiabatic humidifier'),
(6, 155780, 'Altezza max (mm)', 'Max. height (mm)'),
(6, 155781, 'Altezza pacco (mm)', 'Pack height (mm)'),
(6, 155790, 'Lato max (mm)', 'Max. side (mm)'),
(6, 155800, 'Lato effettivo', 'Effective side'),
(6, 155810, 'Altezza effettiva', 'Effective height'),
(6, 155815, 'Taglia', 'Size'),
(6, 156900, 'Pressione mandata (Pa)', 'Supply pressure (Pa)'),
(6, 156910, 'Pressione ripresa (Pa)', 'Return pressure (Pa)');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "SV49";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "SV49";
DROP TABLE "SV49";
