-- Rotary wheel: texts of this group. The form's labels, boxes and lists
-- and the result grid's column headers (our own wording). Texts the
-- form shares with other pages and already stored elsewhere are not
-- repeated here: 10450 (the selection button), 10415 (the tab), 14900 (the
-- power header), 15050 (the damper tab). The flow label (14625) and the
-- model header (14629) are the form's own: the texts other pages show there
-- name a coil's fluid flow and the fan grid's fan.

CREATE TEMP TABLE "RV48" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "RV48" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(6, 14500, 'Esterna', 'Outdoor'),
(6, 14510, 'Espulsa', 'Exhaust'),
(6, 14580, 'Recuperatore rotativo', 'Rotary heat wheel'),
(6, 14600, 'Temperatura (°C)', 'Temperature (°C)'),
(6, 14610, 'Umidità (%)', 'Humidity (%)'),
(6, 14620, 'Parametri di selezione', 'Selection parameters'),
(6, 14625, 'Portata (m³/h)', 'Flow (m³/h)'),
(6, 14629, 'Modello', 'Model'),
(6, 14632, 'DP esterna (Pa)', 'DP outdoor (Pa)'),
(6, 14635, 'DP espulsa (Pa)', 'DP exhaust (Pa)'),
(6, 14638, 'N. ruote', 'Wheels'),
(6, 14642, 'Rendimento (%)', 'Efficiency (%)'),
(6, 14647, 'UR mandata (%)', 'Supply RH (%)'),
(6, 14648, 'Rend. umidità (%)', 'Humidity eff. (%)'),
(6, 14652, 'T mandata (°C)', 'Supply T (°C)'),
(6, 14653, 'Note', 'Notes'),
(6, 18687, 'Ecodesign 2018 (73 %)', 'Ecodesign 2018 (73 %)'),
(6, 18688, 'Rendimento minimo di temperatura', 'Minimum temperature efficiency'),
(6, 18689, 'Rendimento minimo di umidità', 'Minimum humidity efficiency'),
(6, 18690, 'Diametro ruota (mm)', 'Wheel diameter (mm)'),
(6, 18691, 'Diametro Effettivo', 'Effective diameter'),
(6, 148190, 'Ombrivex', 'Ombrivex'),
(6, 148210, 'Hoval', 'Hoval'),
(6, 155590, 'Inverno', 'Winter'),
(6, 155600, 'Estate', 'Summer'),
(6, 155610, 'Stampa Invernale', 'Print winter'),
(6, 155620, 'Stampa Estiva', 'Print summer'),
(6, 156140, 'Perdita di carico max (Pa) / rendimento (%)', 'Max. pressure drop (Pa) / efficiency (%)');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "RV48";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "RV48";
DROP TABLE "RV48";
