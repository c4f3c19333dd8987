-- Demo catalogue rows of the controls companion and the unit's extra controls accessories: wiring, cables and printed accessory rows.
-- Print texts (group 12) of the controls sheets: their headings, the
-- printed controls rows and the rows of chosen controls values.
CREATE TEMP TABLE "RG45" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "RG45" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(12, 29920, 'Regolazione: accessori', 'Controls: accessories'),
(12, 29921, 'Regolazione: quadro e cablaggi', 'Controls: control panel and wiring'),
(12, 29930, 'Regolatore programmabile con terminale utente nel quadro', 'Programmable controller with operator terminal in the control panel'),
(12, 29931, 'Cablaggi fino al quadro remoto', 'Wiring up to the remote control panel'),
(12, 29932, 'Regolazione modulante', 'Modulating control'),
(12, 29933, 'Termostato antigelo', 'Frost thermostat'),
(12, 29934, 'Cablaggio di sonde e attuatori al quadro di regolazione', 'Wiring of sensors and actuators to the control panel');

INSERT OR IGNORE INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", NULL FROM "RG45";
INSERT OR IGNORE INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", NULL FROM "RG45";
DROP TABLE "RG45";
