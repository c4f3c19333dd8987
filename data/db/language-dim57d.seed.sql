-- Texts of the size dialogs of the production-information form: the module
-- sizes, the unit's outer sizes, the silencer splitters and the fan's
-- production settings. Italian and English side by side.

CREATE TEMP TABLE "TX" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "TX" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(8, 910056, 'Dimensioni esterne', 'Outer sizes'),
(8, 44020, 'Base', 'Width'),
(8, 44030, 'Altezza', 'Height'),
(8, 44040, 'Annulla', 'Cancel'),
(8, 910040, 'Lunghezza', 'Length'),
(8, 910050, 'Posizione X', 'Position X'),
(8, 910055, 'Posizione Y', 'Position Y'),
(8, 910057, 'Posizione Z', 'Position Z'),
(8, 910020, 'Base e altezza devono essere maggiori di zero.', 'Width and height must be greater than zero.'),
(8, 910031, 'Il modulo supera più di un limite di trasporto (altezza massima, base 2400 mm, lunghezza massima) o ha lunghezza nulla. Continuare?', 'The module exceeds more than one transport limit (maximum height, 2400 mm width, maximum length) or has no length. Continue?'),
(8, 143130, 'Dimensioni unità', 'Unit size'),
(8, 143132, 'Controllare le dimensioni della Zan.', 'Check the Zan size.'),
(8, 800000, 'Dimensioni setti', 'Splitter sizes'),
(8, 800010, 'Altezza setti', 'Splitter height'),
(8, 800020, 'Distanza tra i setti', 'Gap between splitters'),
(8, 800040, 'Larghezza setti', 'Splitter width'),
(8, 800050, 'Larghezza setti laterali', 'Side splitter width'),
(8, 800060, 'Numero setti', 'Number of splitters'),
(8, 600070, 'Annulla', 'Cancel'),
(8, 800100, 'Valori non validi: controllare le dimensioni.', 'Invalid values: check the sizes.'),
(8, 810000, 'Lunghezza diaframma', 'Bulkhead length'),
(8, 810010, 'Impostazioni ventilatore', 'Fan settings'),
(8, 810020, 'Spostamento Y in pianta', 'Y shift in plan view');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", "IT" FROM "TX";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", "EN" FROM "TX";
DROP TABLE "TX";
