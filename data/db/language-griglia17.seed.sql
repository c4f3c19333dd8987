-- Texts of the plenum's hygienic-execution check box (options group 9).
INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR") VALUES
    (9, 893, 'Esecuzione igienica'), (9, 894, 'Esecuzione igienica'), (9, 895, 'Esecuzione igienica');
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR") VALUES
    (9, 893, 'Hygienic execution'), (9, 894, 'Hygienic execution'), (9, 895, 'Hygienic execution');
