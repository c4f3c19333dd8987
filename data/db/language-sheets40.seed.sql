-- Labels of the data sheets of the electric heater, the steam coil and the
-- direct-expansion coil: the print texts their layouts name for the figures
-- the water coil's labels do not cover. Group 40: coils of the other kinds.

CREATE TEMP TABLE "S40" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "S40" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- electric heater
(40, 40900, 'Potenza elettrica [kW]', 'Electrical power [kW]'),
(40, 40901, 'Stadi di potenza', 'Power stages'),
(40, 40902, 'Alimentazione elettrica', 'Power supply'),
(40, 40903, 'trifase 400 V 50 Hz', 'three-phase 400 V 50 Hz'),
-- steam coil
(40, 40910, 'Pressione del vapore [bar ass.]', 'Steam pressure [bar abs.]'),
(40, 40911, 'Temperatura di condensazione [°C]', 'Condensing temperature [°C]'),
(40, 40912, 'Portata vapore [kg/h]', 'Steam flow [kg/h]'),
(40, 40913, 'Perdita di carico lato vapore [kPa]', 'Steam-side pressure drop [kPa]'),
(40, 40914, 'Attacchi ingresso vapore / uscita condensa', 'Connections, steam inlet / condensate outlet'),
-- direct-expansion coil
(40, 40920, 'Refrigerante', 'Refrigerant'),
(40, 40921, 'Temperatura di evaporazione [°C]', 'Evaporating temperature [°C]'),
(40, 40922, 'Surriscaldamento [K]', 'Superheat [K]'),
(40, 40923, 'Sottoraffreddamento [K]', 'Subcooling [K]'),
(40, 40924, 'Portata refrigerante [kg/h]', 'Refrigerant flow [kg/h]'),
(40, 40925, 'Perdita di carico lato refrigerante [kPa]', 'Refrigerant pressure drop [kPa]'),
(40, 40926, 'Attacco aspirazione [mm]', 'Suction connection [mm]'),
(40, 40927, 'Circuiti frigoriferi', 'Refrigerant circuits');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR") SELECT "IDGRUPPO", "IDDESCR", "IT" FROM "S40";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR") SELECT "IDGRUPPO", "IDDESCR", "EN" FROM "S40";
DROP TABLE "S40";
