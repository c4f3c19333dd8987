-- Texts of the run-around recovery coil pair's section: its short
-- description, the value tokens of its report layouts, the data-sheet
-- titles of its two coils and the failure of reading its stored row.
-- Group 6: coils.

CREATE TEMP TABLE "R41" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "R41" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(6, 41000, 'La riga della batteria di recupero della riga sezione %1 non può essere letta: %2', 'The recovery coil row of section row %1 cannot be read: %2'),
(6, 98290, 'Batteria lato aria esterna', 'Outdoor-air coil'),
(6, 98300, 'Batteria lato aria di ripresa', 'Return-air coil'),
(6, 99500, 'Verifica estiva, efficienza di recupero (%)', 'Summer check, recovery efficiency (%)'),
(6, 99510, 'Efficienza di recupero inverno/estate (%)', 'Recovery efficiency winter/summer (%)'),
(6, 102170, 'Recuperatore a batterie con circuito ad acqua glicolata', 'Run-around heat-recovery coil with glycol loop'),
(6, 102175, 'Predisposizione per recuperatore a batterie con circuito ad acqua glicolata', 'Provision for a run-around heat-recovery coil with glycol loop'),
(6, 103790, 'Batteria di recupero lato aria esterna', 'Heat-recovery coil, outdoor-air side'),
(6, 103800, 'Batteria di recupero lato aria di ripresa', 'Heat-recovery coil, return-air side'),
(6, 147340, 'Acqua', 'Water'),
(6, 155630, 'Aria di ripresa', 'Return air'),
(6, 155640, 'Aria esterna', 'Outdoor air');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "R41";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "R41";
DROP TABLE "R41";
