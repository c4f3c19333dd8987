-- Texts of the template commands. Group 11: main window.
CREATE TEMP TABLE "TCMD22B" (
    "IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY,
    "IT" TEXT, "EN" TEXT
);

INSERT INTO "TCMD22B" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(11, 220400, 'Impossibile salvare il template: l''archivio dei template non è stato modificato.', 'The template could not be saved: the template database was not changed.'),
(11, 220401, 'Impossibile eliminare l''unità del template: l''archivio dei template non è stato modificato.', 'The template unit could not be deleted: the template database was not changed.');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", "IT" FROM "TCMD22B";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", "EN" FROM "TCMD22B";
DROP TABLE "TCMD22B";
