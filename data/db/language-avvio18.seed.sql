-- Texts of the start-up tables: the titles of the about box's links
-- ([URLPERCORSI] of the machines database). Group 10: application.
INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") VALUES
    (10, 38001, 'Sito web', NULL), (10, 38002, 'Assistenza', NULL);
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") VALUES
    (10, 38001, 'Website', NULL), (10, 38002, 'Support', NULL);
