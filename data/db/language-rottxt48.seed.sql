-- Rotary wheel: texts of this group (our own wording), Italian and English.
-- The print texts of the wheel's data-grid tokens that no earlier seed has
-- (gauges, frames, cell options, hygroscopic rotor, maker lines), the short
-- description's two lines of the outdoor-air and the exhaust bank by class
-- (classes as the filter kinds' class texts name them: EN 779:2012 and
-- ISO 16890), the banks' warning, and the labels of the wheel's three grid
-- layouts (RecRotativo, RecRotativo1, RecRotativoRisultati). Group 23: the
-- heat-recovery sections. Rows whose id another seed already carries keep
-- that seed's text (INSERT OR IGNORE).

CREATE TEMP TABLE "RT48" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "RT48" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- data-grid tokens
(23, 12913, 'Predisposizione per pressostato differenziale', 'Prepared for a differential pressure switch'),
(23, 11293, 'Telaio porta-celle in acciaio inox', 'Stainless-steel cell frame'),
(23, 100014, 'Celle filtranti metalliche lavabili sul lato espulsione classe (V1), N° (V2)', 'Washable metal filter cells on the exhaust side class (V1), No. (V2)'),
(23, 100045, 'Celle filtranti sintetiche pieghettate sul lato espulsione classe (V1), N° (V2)', 'Pleated synthetic filter cells on the exhaust side class (V1), No. (V2)'),
(23, 104120, 'Rotore igroscopico: recupero di calore sensibile e latente', 'Hygroscopic rotor: sensible and latent heat recovery'),
(23, 104130, 'Rotore standard in alluminio: recupero di calore sensibile', 'Standard aluminium rotor: sensible heat recovery'),
(23, 97170, 'Recuperatore rotativo Ombrivex con motore e cinghia di trasmissione', 'Ombrivex rotary heat wheel with motor and drive belt'),
(23, 97180, 'Recuperatore certificato Eurovent, classe energetica H1', 'Eurovent certified heat wheel, energy class H1'),
(23, 97190, 'Recuperatore certificato Eurovent', 'Eurovent certified heat wheel'),
-- short description, outdoor-air bank (option 171)
(23, 102610, 'Filtro aria esterna ISO coarse 45% (G3)', 'Outdoor-air filter ISO coarse 45% (G3)'),
(23, 102620, 'Filtro aria esterna ISO coarse 60% (G4)', 'Outdoor-air filter ISO coarse 60% (G4)'),
(23, 102630, 'Filtro aria esterna metallico lavabile', 'Outdoor-air filter, washable metal'),
(23, 102621, 'Filtro aria esterna ISO ePM10 50% (M5)', 'Outdoor-air filter ISO ePM10 50% (M5)'),
(23, 102622, 'Filtro aria esterna ISO ePM10 60% (M6)', 'Outdoor-air filter ISO ePM10 60% (M6)'),
(23, 102623, 'Filtro aria esterna ISO ePM2.5 65% (F7)', 'Outdoor-air filter ISO ePM2.5 65% (F7)'),
(23, 102624, 'Filtro aria esterna ISO ePM1 70% (F8)', 'Outdoor-air filter ISO ePM1 70% (F8)'),
(23, 102625, 'Filtro aria esterna ISO ePM1 80% (F9)', 'Outdoor-air filter ISO ePM1 80% (F9)'),
(23, 102626, 'Filtro aria esterna ISO ePM1 50%', 'Outdoor-air filter ISO ePM1 50%'),
-- short description, exhaust bank (option 207)
(23, 102650, 'Filtro aria espulsa ISO coarse 45% (G3)', 'Exhaust-air filter ISO coarse 45% (G3)'),
(23, 102651, 'Filtro aria espulsa ISO coarse 60% (G4)', 'Exhaust-air filter ISO coarse 60% (G4)'),
(23, 102652, 'Filtro aria espulsa metallico lavabile', 'Exhaust-air filter, washable metal'),
(23, 102653, 'Filtro aria espulsa ISO ePM10 50% (M5)', 'Exhaust-air filter ISO ePM10 50% (M5)'),
(23, 102654, 'Filtro aria espulsa ISO ePM10 60% (M6)', 'Exhaust-air filter ISO ePM10 60% (M6)'),
(23, 102655, 'Filtro aria espulsa ISO ePM2.5 65% (F7)', 'Exhaust-air filter ISO ePM2.5 65% (F7)'),
(23, 102656, 'Filtro aria espulsa ISO ePM1 70% (F8)', 'Exhaust-air filter ISO ePM1 70% (F8)'),
(23, 102657, 'Filtro aria espulsa ISO ePM1 80% (F9)', 'Exhaust-air filter ISO ePM1 80% (F9)'),
(23, 102658, 'Filtro aria espulsa ISO ePM1 50%', 'Exhaust-air filter ISO ePM1 50%'),
-- the banks' warning
(23, 102840, 'Banco filtrante del recuperatore non valido: nessuna disposizione delle celle entra nello spazio', 'Heat-recovery filter bank not valid: no cell layout fits the space'),
-- labels of the grid layouts
(23, 48600, 'Modello recuperatore', 'Heat wheel model'),
(23, 48601, 'Diametro ruota [mm]', 'Wheel diameter [mm]'),
(23, 48602, 'Profondità ruota [mm]', 'Wheel depth [mm]'),
(23, 48603, 'Velocità frontale [m/s]', 'Face velocity [m/s]'),
(23, 48604, 'Efficienza termica [%]', 'Temperature efficiency [%]'),
(23, 48605, 'Acqua recuperata [kg/h]', 'Recovered water [kg/h]'),
(23, 48606, 'Efficienza secca / ErP [%]', 'Dry efficiency / ErP [%]'),
(23, 48607, 'Perdita di carico alla densità reale [Pa]', 'Pressure drop at the actual air density [Pa]'),
(23, 48608, 'Tensione motore [V]', 'Motor voltage [V]'),
(23, 48609, 'Frequenza motore [Hz]', 'Motor frequency [Hz]'),
(23, 48610, 'Potenza motore [kW]', 'Motor power [kW]'),
(23, 48611, 'Corrente motore [A]', 'Motor current [A]'),
(23, 48612, 'Filtri del recuperatore', 'Heat-recovery filters'),
(23, 48613, 'Dati del rotore', 'Rotor data'),
(23, 48614, 'Serrande e accessori', 'Dampers and accessories'),
(23, 48615, 'Efficienza energetica [%]', 'Energy efficiency [%]'),
(23, 48616, 'Rapporto di potenza', 'Power ratio'),
(23, 48617, 'Efficienza secca / umidità [%]', 'Dry / humidity efficiency [%]');

INSERT OR IGNORE INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "RT48";
INSERT OR IGNORE INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "RT48";
DROP TABLE "RT48";
