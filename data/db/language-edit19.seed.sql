-- Texts of the main window's section editing and of the save question.
-- Group 11: main window. Ids from 100000 on carry their text in DESCR1 too.
INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") VALUES
    (11, 156150, 'L''unità ha già una divisione di ripresa: non si può aggiungere un''altra sezione che la divide.',
     'L''unità ha già una divisione di ripresa: non si può aggiungere un''altra sezione che la divide.'),
    (11, 29900, 'Regolazione', NULL),
    (11, 29908, 'L''unità non deriva da un template: la regolazione non è disponibile.', NULL),
    (11, 29928, 'Con una batteria ad espansione diretta la regolazione dell''unità non è disponibile.', NULL),
    (11, 47830, 'Salvare l''unità corrente?', NULL),
    (11, 47840, 'L''unità non è stata modificata: nulla da salvare.', NULL);
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") VALUES
    (11, 156150, 'The unit already has a return split: no further section that splits it can be added.',
     'The unit already has a return split: no further section that splits it can be added.'),
    (11, 29900, 'Controls', NULL),
    (11, 29908, 'The unit was not made from a template: unit controls are not available.', NULL),
    (11, 29928, 'Unit controls are not available with a direct-expansion coil.', NULL),
    (11, 47830, 'Save the current unit?', NULL),
    (11, 47840, 'The unit has not been changed: nothing to save.', NULL);
