-- Texts of the fan section: its titles, the messages of a fan row that
-- cannot be read and of a fan whose ATEX motor must be chosen again, and
-- the option texts of the fan kinds 437 and 481.
CREATE TEMP TABLE "F42" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "F42" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(10, 10403, 'Ventilatore di mandata', 'Supply fan'),
(10, 10407, 'Ventilatore di ripresa', 'Return fan'),
(10, 43200, 'La riga del ventilatore della sezione %1 non si può leggere: %2', 'The fan row of section row %1 cannot be read: %2'),
(10, 911160, 'Il motore ATEX del ventilatore non è più disponibile: il ventilatore deve essere selezionato di nuovo.', 'The fan''s ATEX motor is no longer available: the fan must be selected again.'),
(9, 437, 'Centrifugo pale rovesce semplice aspirazione', 'Single-inlet backward-curved centrifugal'),
(9, 481, 'Centrifugo pale rovesce alto rendimento', 'High-efficiency backward-curved centrifugal');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "F42";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "F42";
DROP TABLE "F42";
