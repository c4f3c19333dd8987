-- Texts of the fan section: its titles, the message of a fan whose ATEX
-- motor must be chosen again, and the option texts of the arrangement, the
-- motors per fan, the twin arrangement and the fan kinds 437 and 481.
CREATE TEMP TABLE "F42" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "F42" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(10, 10403, 'Ventilatore di mandata', 'Supply fan'),
(10, 10407, 'Ventilatore di ripresa', 'Return fan'),
(10, 911160, 'Il motore ATEX del ventilatore non è più disponibile: il ventilatore deve essere selezionato di nuovo.', 'The fan''s ATEX motor is no longer available: the fan must be selected again.'),
(9, 437, 'Centrifugo pale rovesce semplice aspirazione', 'Single-inlet backward-curved centrifugal'),
(9, 481, 'Centrifugo pale rovesce alto rendimento', 'High-efficiency backward-curved centrifugal'),
(9, 148, 'Bocca orizzontale', 'Horizontal outlet'),
(9, 176, 'Bocca orizzontale bassa', 'Low horizontal outlet'),
(9, 149, 'Bocca verticale', 'Vertical outlet'),
(9, 150, 'Bocca verticale libera', 'Free vertical outlet'),
(9, 208, 'Motori per ventilatore', 'Motors per fan'),
(9, 577, 'Un motore', 'One motor'),
(9, 578, 'Due motori', 'Two motors'),
(9, 579, 'Due motori affiancati', 'Two motors side by side'),
(9, 580, 'Due motori in parallelo', 'Two motors in parallel'),
(9, 209, 'Ventilatori gemellari', 'Twin fans'),
(9, 583, 'Un ventilatore', 'One fan'),
(9, 581, 'Due ventilatori affiancati', 'Two fans side by side'),
(9, 582, 'Due ventilatori affiancati, portata ripartita', 'Two fans side by side, shared air flow');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "F42";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "F42";
DROP TABLE "F42";
