-- Texts of the production-information form: the button and label texts
-- of its initial update, the save question when the production views go
-- off, and the stored-data question with its don't-ask-again question.
-- Italian and English side by side.

CREATE TEMP TABLE "TX" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "TX" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(8, 43030, 'Ricalcolo struttura', 'Recalculate structure'),
(8, 43090, 'Omega standard', 'Standard omegas'),
(8, 43100, 'Lunghezze standard', 'Standard lengths'),
(8, 43120, 'Elimina omega', 'Delete omega'),
(8, 43130, 'Modifica dimensioni Zan', 'Change unit sizes'),
(8, 43140, 'Mostra cartiglio', 'Show title block'),
(8, 43150, 'Mostra Pianta', 'Show plan'),
(8, 43160, 'Linguaggio_', 'Language_'),
(8, 43180, 'Sposta omega adiacenti', 'Move adjacent omegas'),
(8, 13460, 'Salvare le modifiche apportate all''esecutivo?', 'Save the changes made to the production data?'),
(8, 710120, 'Ci sono modifiche all''esecutivo salvate per questa macchina.' || char(10) || 'Caricare le modifiche?',
 'There are saved production data changes for this unit.' || char(10) || 'Load the changes?'),
(8, 710121, 'Non mostrare più il messaggio di richiesta?' || char(10) || 'Verrà mantenuta la risposta data in precedenza.',
 'Do not show the question again?' || char(10) || 'The answer given before will be kept.');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", "IT" FROM "TX";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", "EN" FROM "TX";
DROP TABLE "TX";
