-- Plate heat exchanger: texts of this group (our own wording), Italian and
-- English. The print texts of the plate's data-grid tokens that no earlier
-- seed has (the pack line by option 87, the bypass lines and their pressure
-- drops, the frost and bypass figures, the usage lines, the adiabatic
-- efficiency, the pressure-difference line), the short description's two
-- lines of the outdoor-air and the exhaust bank by class (classes as the
-- filter kinds' class texts name them: EN 779:2012 and ISO 16890) and the
-- warning of an adiabatic exchanger of product line 2 without a return fan
-- in the upper deck (30167). Group 23: the heat-recovery sections; 10: the
-- warnings. Rows whose id another seed already carries keep that seed's
-- text (INSERT OR IGNORE): the usage texts 150400 to 150403 are also the
-- form's usage list.

CREATE TEMP TABLE "ST49" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "ST49" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- the pack line (token 1: 100280 with the plate material, 98186 whole)
(23, 100280, 'Recuperatore di calore statico a piastre, pacco di scambio in (V1)', 'Static plate heat exchanger, plate pack in (V1)'),
(23, 98186, 'Recuperatore di calore statico a piastre in materiale sintetico(V1)', 'Static plate heat exchanger with synthetic plates(V1)'),
(23, 98175, 'alluminio con rivestimento epossidico', 'epoxy-coated aluminium'),
(23, 98187, 'alluminio preverniciato', 'pre-painted aluminium'),
(23, 98188, 'acciaio inossidabile', 'stainless steel'),
(23, 98189, 'alluminio di forte spessore', 'heavy-gauge aluminium'),
-- bypass (tokens 15, 151, 152)
(23, 98400, 'By-pass con serranda di regolazione', 'Bypass with control damper'),
(23, 98405, 'Senza by-pass', 'Without bypass'),
(23, 98401, 'Perdita di carico del by-pass lato aria esterna: (V1) Pa (V2)', 'Bypass pressure drop, outdoor-air side: (V1) Pa (V2)'),
(23, 98402, 'Perdita di carico del by-pass lato aria espulsa: (V1) Pa (V2)', 'Bypass pressure drop, exhaust-air side: (V1) Pa (V2)'),
(23, 98403, '- differenza in verifica:', '- difference in the check season:'),
-- the exchanger's frost and bypass figures (tokens 170 to 178)
(23, 97140, 'Temperatura limite di brinamento', 'Frosting limit temperature'),
(23, 97150, 'Temperatura dell''aria con by-pass aperto', 'Air temperature with the bypass open'),
(23, 97160, 'Portata d''aria in by-pass', 'Bypass air flow'),
-- construction lines (tokens 43, 414, 415)
(23, 20550, 'Pacco di scambio a tenuta rinforzata', 'Plate pack with reinforced sealing'),
(23, 157280, 'Pacco di scambio per alta differenza di pressione tra i flussi', 'Plate pack for a high pressure difference between the air streams'),
(23, 11294, 'Esecuzione per aria umida', 'Execution for humid air'),
-- the pressure difference between the streams (token 139)
(23, 157010, 'Differenza di pressione tra i flussi: (V1) Pa (ammessa (V2) Pa)', 'Pressure difference between the air streams: (V1) Pa (allowed (V2) Pa)'),
-- usage (tokens 416, 417)
(23, 150400, 'Impiego civile', 'Comfort application'),
(23, 150401, 'Impiego civile, tenuta rinforzata', 'Comfort application, reinforced sealing'),
(23, 150402, 'Impiego con aria umida', 'Humid-air application'),
(23, 150403, 'Impiego industriale', 'Industrial application'),
(23, 150404, 'Impiego speciale', 'Special application'),
(23, 150405, 'Impiego speciale: esecuzione da concordare con l''ufficio tecnico', 'Special application: the execution is to be agreed with the technical office'),
-- the adiabatic variant (token 418)
(23, 150410, 'Raffrescamento adiabatico indiretto sull''aria espulsa, efficienza del saturatore (V1) %', 'Indirect adiabatic cooling on the exhaust air, humidifier efficiency (V1) %'),
-- short description, outdoor-air bank (option 152)
(23, 102290, 'Filtro aria esterna ISO coarse 45% (G3)', 'Outdoor-air filter ISO coarse 45% (G3)'),
(23, 102470, 'Filtro aria esterna ISO coarse 60% (G4)', 'Outdoor-air filter ISO coarse 60% (G4)'),
(23, 102480, 'Filtro aria esterna metallico lavabile', 'Outdoor-air filter, washable metal'),
(23, 102481, 'Filtro aria esterna ISO ePM10 50% (M5)', 'Outdoor-air filter ISO ePM10 50% (M5)'),
(23, 102482, 'Filtro aria esterna ISO ePM10 60% (M6)', 'Outdoor-air filter ISO ePM10 60% (M6)'),
(23, 102483, 'Filtro aria esterna ISO ePM2.5 65% (F7)', 'Outdoor-air filter ISO ePM2.5 65% (F7)'),
(23, 102484, 'Filtro aria esterna ISO ePM1 70% (F8)', 'Outdoor-air filter ISO ePM1 70% (F8)'),
(23, 102485, 'Filtro aria esterna ISO ePM1 80% (F9)', 'Outdoor-air filter ISO ePM1 80% (F9)'),
(23, 102486, 'Filtro aria esterna ISO ePM1 50%', 'Outdoor-air filter ISO ePM1 50%'),
-- short description, exhaust bank (option 206)
(23, 102850, 'Filtro aria espulsa ISO coarse 45% (G3)', 'Exhaust-air filter ISO coarse 45% (G3)'),
(23, 102860, 'Filtro aria espulsa ISO coarse 60% (G4)', 'Exhaust-air filter ISO coarse 60% (G4)'),
(23, 102870, 'Filtro aria espulsa metallico lavabile', 'Exhaust-air filter, washable metal'),
(23, 102871, 'Filtro aria espulsa ISO ePM10 50% (M5)', 'Exhaust-air filter ISO ePM10 50% (M5)'),
(23, 102872, 'Filtro aria espulsa ISO ePM10 60% (M6)', 'Exhaust-air filter ISO ePM10 60% (M6)'),
(23, 102873, 'Filtro aria espulsa ISO ePM2.5 65% (F7)', 'Exhaust-air filter ISO ePM2.5 65% (F7)'),
(23, 102874, 'Filtro aria espulsa ISO ePM1 70% (F8)', 'Exhaust-air filter ISO ePM1 70% (F8)'),
(23, 102875, 'Filtro aria espulsa ISO ePM1 80% (F9)', 'Exhaust-air filter ISO ePM1 80% (F9)'),
(23, 102876, 'Filtro aria espulsa ISO ePM1 50%', 'Exhaust-air filter ISO ePM1 50%'),
-- the adiabatic exchanger's fan warning
(10, 30167, 'Recuperatore adiabatico: serve un ventilatore di ripresa nel piano superiore', 'Adiabatic heat exchanger: a return fan in the upper deck is needed');

INSERT OR IGNORE INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "ST49";
INSERT OR IGNORE INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "ST49";
DROP TABLE "ST49";
