-- Texts of the unit view: the delete item of the sections' context menu.
-- Group 10: application.
INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") VALUES
    (10, 25140, 'Elimina sezione', NULL);
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") VALUES
    (10, 25140, 'Delete section', NULL);
