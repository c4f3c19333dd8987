-- Texts of the drawings-folder command: where the offer's documents were
-- written or that they were not; the
-- menu entries of the glossary, the price-detail dump and File > Print. Italian and English side by side.
CREATE TEMP TABLE "TE22" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "TE22" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(11, 25023, 'Documenti dell''offerta salvati nella cartella', 'The offer''s documents were saved in the folder'),
(11, 220602, 'Documenti dell''offerta non salvati nella cartella', 'The offer''s documents were not saved in the folder'),
(11, 220603, 'Stampa l''ultima anteprima', 'Print the last preview'),
(11, 220600, 'Glossario...', 'Glossary...'),
(11, 220601, 'Dettaglio prezzi (uso interno)', 'Price detail (internal use)');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "TE22";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "TE22";
DROP TABLE "TE22";
