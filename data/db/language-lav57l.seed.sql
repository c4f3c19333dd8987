-- (rows follow)
-- Texts of the panel machining dialog: the shape, size and place of an
-- opening, the buttons, the panel kinds and the hinge side, and the first
-- part of its title. Italian and English side by side.

CREATE TEMP TABLE "TX" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "TX" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(13, 600000, 'Forma squarcio:', 'Opening shape:'),
(13, 600010, 'Circolare', 'Circular'),
(13, 600020, 'Rettangolare', 'Rectangular'),
(13, 600030, 'Dimensione squarcio', 'Opening size'),
(13, 600040, 'Posizione relativa al pannello', 'Position relative to the panel'),
(13, 600050, 'Posizione X:', 'Position X:'),
(13, 600060, 'Posizione Y:', 'Position Y:'),
(13, 600100, 'Lavorazioni pannello', 'Panel machining'),
(13, 600115, 'Pannello', 'Panel'),
(13, 600120, 'Portina', 'Door'),
(13, 600125, 'Portina asportabile', 'Removable door'),
(13, 600130, 'Incernieratura a destra', 'Hinged on the right'),
(13, 600135, 'Aggiungi', 'Add');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", "IT" FROM "TX";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", "EN" FROM "TX";
DROP TABLE "TX";
