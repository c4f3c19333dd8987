-- Texts of the drawings-folder command: where the offer's documents were
-- written, or that they could not be. Italian and English side by side.
CREATE TEMP TABLE "TE22" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "TE22" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(12, 25023, 'Documenti dell''offerta salvati nella cartella', 'The offer''s documents were saved in the folder'),
(12, 25024, 'Impossibile salvare i documenti dell''offerta.', 'The offer''s documents could not be saved.');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR") SELECT "IDGRUPPO", "IDDESCR", "IT" FROM "TE22";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR") SELECT "IDGRUPPO", "IDDESCR", "EN" FROM "TE22";
DROP TABLE "TE22";
