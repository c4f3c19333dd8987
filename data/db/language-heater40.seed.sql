-- Texts of the electric heater: its page (dialog 142), its descriptions and
-- the messages of its calculation with the heater solver and of its
-- isolator switch. Group 40.

CREATE TEMP TABLE "H40" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "H40" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- the page
(40, 14560, 'kW', 'kW'),
(40, 29030, 'Aria', 'Air'),
(40, 29050, 'Salto termico (K)', 'Temperature rise (K)'),
(40, 47050, 'Temperatura aria in ingresso', 'Air inlet temperature'),
(40, 47060, 'Temperatura aria in uscita', 'Air outlet temperature'),
(40, 12490, 'Sezionatore di sicurezza', 'Safety isolator switch'),
(40, 40110, 'Resistenza a catalogo', 'Catalogue heater'),
(40, 40111, 'Potenza', 'Power'),
(40, 40112, 'Numero stadi', 'Heating stages'),
(40, 40113, 'Sigla resistenza', 'Heater code'),
(40, 40114, 'Distanziale', 'Spacer'),
-- the messages
(40, 30131, 'Impossibile creare il file di richiesta per il programma di calcolo delle resistenze.', 'The request file of the heater solver cannot be created.'),
(40, 30132, 'Il programma di calcolo delle resistenze non si è avviato o non ha terminato in tempo.', 'The heater solver could not be started or did not finish in time.'),
(40, 30135, 'Temperatura massima dell''aria in uscita 60 °C; la resistenza va asservita al ventilatore.', 'Maximum air outlet temperature 60 °C; the heater must be interlocked with the fan.'),
(40, 30210, 'Il programma di calcolo delle resistenze non ha dato una risposta valida', 'The heater solver gave no valid answer'),
(40, 30170, 'Nessun sezionatore adatto alla potenza.', 'No isolator switch suits the power.'),
(40, 157051, 'Oltre 37 kW il sezionatore non è previsto.', 'No isolator switch is offered above 37 kW.'),
(40, 40100, 'La riga della resistenza elettrica della sezione %1 non si può leggere: %2', 'The heater row of section row %1 cannot be read: %2'),
(40, 40101, 'Il programma di calcolo delle resistenze è occupato da un altro calcolo: riprovare.', 'The heater solver is busy with another calculation: try again.'),
(40, 40102, 'Nessuna resistenza a catalogo per la sezione frontale dell''unità: %1', 'No catalogue heater suits the face of the unit: %1'),
(40, 40103, 'Resistenza non calcolata: dimensioni, prezzo e peso non sono noti', 'Heater not calculated: its sizes, price and weight are not known'),
-- descriptions and sheets (print)
(40, 102350, 'Batteria elettrica', 'Electric heater'),
(40, 102360, 'stadi', 'stages'),
(40, 100590, 'Resistenze corazzate alettate in acciaio inox, termostati di sicurezza a riarmo automatico e manuale', 'Finned sheathed stainless steel elements, automatic and manual reset safety thermostats'),
(40, 40150, '(V1) x sezionatore di sicurezza lucchettabile tripolare 16 A', '(V1) x lockable 3-pole safety isolator switch 16 A'),
(40, 40151, '(V1) x sezionatore di sicurezza lucchettabile tripolare 25 A', '(V1) x lockable 3-pole safety isolator switch 25 A'),
(40, 40152, '(V1) x sezionatore di sicurezza lucchettabile tripolare 40 A', '(V1) x lockable 3-pole safety isolator switch 40 A'),
(40, 40153, '(V1) x sezionatore di sicurezza lucchettabile tripolare 63 A', '(V1) x lockable 3-pole safety isolator switch 63 A');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "H40";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "H40";
DROP TABLE "H40";
