-- Labels of the run-around recovery coil pair's data sheet: the print texts
-- its layout names for the figures the water coil's labels do not cover.
-- Group 6: coils.

CREATE TEMP TABLE "RP41" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "RP41" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(6, 41800, 'Umidità assoluta in ingresso [g/kg]', 'Inlet humidity ratio [g/kg]'),
(6, 41801, 'Umidità assoluta in uscita [g/kg]', 'Outlet humidity ratio [g/kg]'),
(6, 41802, 'Perdita di carico lato aria, aria standard [Pa]', 'Air pressure drop at standard air [Pa]'),
(6, 41803, 'Potenza recuperata [kW]', 'Recovered capacity [kW]'),
(6, 41804, 'Efficienza batteria / coppia [%]', 'Efficiency coil / pair [%]'),
(6, 41805, 'Coefficiente di scambio lato aria [W/(m²K)]', 'Air-side heat transfer coefficient [W/(m²K)]'),
(6, 41806, 'Quota D [mm]', 'D offset [mm]');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR") SELECT "IDGRUPPO", "IDDESCR", "IT" FROM "RP41";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR") SELECT "IDGRUPPO", "IDDESCR", "EN" FROM "RP41";
DROP TABLE "RP41";
