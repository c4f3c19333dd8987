-- Texts of the fan's motor choice: the warning of a fan without a motor of
-- the chosen type (it ends with a blank, as the fan's other warnings do: the
-- warnings are joined one after another), the notice of a motor above 37 kW (no inverter, no
-- isolator switch), the inverters' bill-of-materials element and their
-- print descriptions (INVERTER's IDDESCR, IDDESCR2 and IDDESCR3).
CREATE TEMP TABLE "FM43" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "FM43" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(21, 43502, 'Inverter motore ventilatore', 'Fan motor inverter'),
(21, 102765, 'Nessun motore del tipo scelto per il ventilatore. ', 'No motor of the chosen type for the fan. '),
(21, 157050, 'Oltre 37 kW inverter e sezionatore non sono previsti.', 'No inverter or isolator switch is offered above 37 kW.'),
(21, 40160, 'Inverter 0,75 kW', 'Inverter 0.75 kW'),
(21, 40180, 'Inverter 0,75 kW a bordo ventilatore', 'Inverter 0.75 kW mounted on the fan'),
(21, 40200, 'Inverter 0,75 kW a bordo ventilatore con sezionatore', 'Inverter 0.75 kW mounted on the fan, with isolator switch'),
(21, 40161, 'Inverter 1,5 kW', 'Inverter 1.5 kW'),
(21, 40181, 'Inverter 1,5 kW a bordo ventilatore', 'Inverter 1.5 kW mounted on the fan'),
(21, 40201, 'Inverter 1,5 kW a bordo ventilatore con sezionatore', 'Inverter 1.5 kW mounted on the fan, with isolator switch'),
(21, 40162, 'Inverter 2,2 kW', 'Inverter 2.2 kW'),
(21, 40182, 'Inverter 2,2 kW a bordo ventilatore', 'Inverter 2.2 kW mounted on the fan'),
(21, 40202, 'Inverter 2,2 kW a bordo ventilatore con sezionatore', 'Inverter 2.2 kW mounted on the fan, with isolator switch'),
(21, 40163, 'Inverter 3 kW', 'Inverter 3 kW'),
(21, 40183, 'Inverter 3 kW a bordo ventilatore', 'Inverter 3 kW mounted on the fan'),
(21, 40203, 'Inverter 3 kW a bordo ventilatore con sezionatore', 'Inverter 3 kW mounted on the fan, with isolator switch'),
(21, 40164, 'Inverter 4 kW', 'Inverter 4 kW'),
(21, 40184, 'Inverter 4 kW a bordo ventilatore', 'Inverter 4 kW mounted on the fan'),
(21, 40204, 'Inverter 4 kW a bordo ventilatore con sezionatore', 'Inverter 4 kW mounted on the fan, with isolator switch'),
(21, 40165, 'Inverter 5,5 kW', 'Inverter 5.5 kW'),
(21, 40185, 'Inverter 5,5 kW a bordo ventilatore', 'Inverter 5.5 kW mounted on the fan'),
(21, 40205, 'Inverter 5,5 kW a bordo ventilatore con sezionatore', 'Inverter 5.5 kW mounted on the fan, with isolator switch'),
(21, 40166, 'Inverter 7,5 kW', 'Inverter 7.5 kW'),
(21, 40186, 'Inverter 7,5 kW a bordo ventilatore', 'Inverter 7.5 kW mounted on the fan'),
(21, 40206, 'Inverter 7,5 kW a bordo ventilatore con sezionatore', 'Inverter 7.5 kW mounted on the fan, with isolator switch'),
(21, 40167, 'Inverter 11 kW', 'Inverter 11 kW'),
(21, 40187, 'Inverter 11 kW a bordo ventilatore', 'Inverter 11 kW mounted on the fan'),
(21, 40207, 'Inverter 11 kW a bordo ventilatore con sezionatore', 'Inverter 11 kW mounted on the fan, with isolator switch'),
(21, 40168, 'Inverter 15 kW', 'Inverter 15 kW'),
(21, 40188, 'Inverter 15 kW a bordo ventilatore', 'Inverter 15 kW mounted on the fan'),
(21, 40208, 'Inverter 15 kW a bordo ventilatore con sezionatore', 'Inverter 15 kW mounted on the fan, with isolator switch'),
(21, 40169, 'Inverter 18,5 kW', 'Inverter 18.5 kW'),
(21, 40189, 'Inverter 18,5 kW a bordo ventilatore', 'Inverter 18.5 kW mounted on the fan'),
(21, 40209, 'Inverter 18,5 kW a bordo ventilatore con sezionatore', 'Inverter 18.5 kW mounted on the fan, with isolator switch'),
(21, 40170, 'Inverter 22 kW', 'Inverter 22 kW'),
(21, 40190, 'Inverter 22 kW a bordo ventilatore', 'Inverter 22 kW mounted on the fan'),
(21, 40210, 'Inverter 22 kW a bordo ventilatore con sezionatore', 'Inverter 22 kW mounted on the fan, with isolator switch'),
(21, 40171, 'Inverter 30 kW', 'Inverter 30 kW'),
(21, 40191, 'Inverter 30 kW a bordo ventilatore', 'Inverter 30 kW mounted on the fan'),
(21, 40211, 'Inverter 30 kW a bordo ventilatore con sezionatore', 'Inverter 30 kW mounted on the fan, with isolator switch'),
(21, 40172, 'Inverter 37 kW', 'Inverter 37 kW'),
(21, 40192, 'Inverter 37 kW a bordo ventilatore', 'Inverter 37 kW mounted on the fan'),
(21, 40212, 'Inverter 37 kW a bordo ventilatore con sezionatore', 'Inverter 37 kW mounted on the fan, with isolator switch');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "FM43";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "FM43";
DROP TABLE "FM43";
