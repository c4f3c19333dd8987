-- Texts of the save and load of the stored production data: the unit row
-- never saved, nothing stored, the panels that cannot be saved or loaded,
-- stored rows of a section of the wrong kind ((V1) the section's position,
-- (V2) its name) and a filter cell not in the filters table. Italian and
-- English side by side.

CREATE TEMP TABLE "TX" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "TX" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(8, 710000, 'Salvare l''offerta prima di salvare l''esecutivo.', 'Save the offer before saving the production data.'),
(8, 710010, 'Nessuna informazione salvata.' || char(10) || 'Operazione annullata', 'No information saved.' || char(10) || 'Operation cancelled'),
(8, 710020, 'Impossibile salvare le modifiche apportate ai pannelli!', 'The changes made to the panels cannot be saved!'),
(8, 710030, 'Salvare l''offerta prima di caricare l''esecutivo.' || char(10) || char(10) || 'Nessuna informazione caricata.' || char(10) || 'Operazione annullata', 'Save the offer before loading the production data.' || char(10) || char(10) || 'No information loaded.' || char(10) || 'Operation cancelled'),
(8, 710040, 'La sezione [(V1),(V2)] non ha serrande modificabili!', 'Section [(V1),(V2)] has no editable dampers!'),
(8, 710050, 'La sezione [(V1),(V2)] non ha filtri modificabili!', 'Section [(V1),(V2)] has no editable filters!'),
(8, 710060, 'La sezione [(V1),(V2)] non è un silenziatore!', 'Section [(V1),(V2)] is not a silencer!'),
(8, 710070, 'La sezione [(V1),(V2)] non è un ventilatore!', 'Section [(V1),(V2)] is not a fan!'),
(8, 710090, 'Impossibile caricare i pannelli salvati!', 'The saved panels cannot be loaded!'),
(8, 710100, 'Impossibile caricare le informazioni sulla cella selezionata!', 'The information on the selected cell cannot be loaded!');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", "IT" FROM "TX";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", "EN" FROM "TX";
DROP TABLE "TX";
