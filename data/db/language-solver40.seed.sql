-- Texts of the heater solver's error numbers 1 to 6, which the electric heater
-- page shows when the solver answers one: each names the rule the heater broke.
-- Group 6: coils.

CREATE TEMP TABLE "S40" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "S40" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(6, 1000101, 'Resistenza elettrica: potenza troppo alta per la sezione frontale: gli elementi necessari al carico superficiale nominale non stanno in sei ranghi.', 'Electric heater: power too high for the face area: the elements needed at their rated surface load do not fit in six rows.'),
(6, 1000102, 'Resistenza elettrica: velocità frontale dell''aria sotto 1,5 m/s: gli elementi si surriscalderebbero.', 'Electric heater: air face velocity below 1.5 m/s: the elements would overheat.'),
(6, 1000103, 'Resistenza elettrica: potenza di uno stadio sotto il minimo di 750 W (tre elementi da 250 W).', 'Electric heater: the power of one stage is below the minimum of 750 W (three elements of 250 W).'),
(6, 1000104, 'Resistenza elettrica: sezione frontale fuori dal campo dei telai (larghezza da 400 a 3000 mm, altezza da 300 a 2400 mm).', 'Electric heater: face outside the frame range (width 400 to 3000 mm, height 300 to 2400 mm).'),
(6, 1000105, 'Resistenza elettrica: il programma di calcolo non ha potuto leggere la richiesta (file mancante o dati non validi).', 'Electric heater: the heater solver could not read the request (file missing or data not valid).'),
(6, 1000106, 'Resistenza elettrica: il programma di calcolo non trova le sue tabelle di prezzi e pesi (listino.txt).', 'Electric heater: the heater solver cannot read its price and weight tables (listino.txt).');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", "IT" FROM "S40";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", "EN" FROM "S40";
DROP TABLE "S40";
