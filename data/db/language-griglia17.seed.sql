-- Texts of the plenum's hygienic-execution check box (options group 9).
INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR") VALUES
    (9, 890, 'Esecuzione igienica'), (9, 891, 'Esecuzione igienica'), (9, 892, 'Esecuzione igienica');
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR") VALUES
    (9, 890, 'Hygienic execution'), (9, 891, 'Hygienic execution'), (9, 892, 'Hygienic execution');
