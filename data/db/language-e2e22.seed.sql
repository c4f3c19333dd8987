-- Texts of the drawings-folder command: where the offer's documents were
-- written (its failure shares text 25024 with the price lists). Italian and
-- English side by side.
CREATE TEMP TABLE "TE22" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "TE22" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(11, 25023, 'Documenti dell''offerta salvati nella cartella', 'The offer''s documents were saved in the folder');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR") SELECT "IDGRUPPO", "IDDESCR", "IT" FROM "TE22";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR") SELECT "IDGRUPPO", "IDDESCR", "EN" FROM "TE22";
DROP TABLE "TE22";
