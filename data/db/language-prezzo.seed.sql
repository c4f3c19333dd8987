-- Texts of the unit price pipeline (both product lines; applied after
-- language.seed.sql): the message of a roofed unit with controls but no
-- technical compartment, and the heavy-module question with its caption.
INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") VALUES
(8, 105700, 'Un''unità con regolazione e tetto richiede il vano tecnico.', 'Un''unità con regolazione e tetto richiede il vano tecnico.'),
(8, 148750, 'Basamento rinforzato', 'Basamento rinforzato'),
(8, 148751, 'Almeno un modulo pesa più di 2000 kg. Montare il basamento rinforzato e ricalcolare il prezzo?', 'Almeno un modulo pesa più di 2000 kg. Montare il basamento rinforzato e ricalcolare il prezzo?');
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") VALUES
(8, 105700, 'A roofed unit with controls needs a technical compartment.', 'A roofed unit with controls needs a technical compartment.'),
(8, 148750, 'Heavy base frame', 'Heavy base frame'),
(8, 148751, 'At least one module weighs more than 2000 kg. Fit the heavy base frame and price the unit again?', 'At least one module weighs more than 2000 kg. Fit the heavy base frame and price the unit again?');
