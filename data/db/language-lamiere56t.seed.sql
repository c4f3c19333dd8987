-- Texts of the sheet-metal pane: tab titles, roots and headers of its two
-- trees, the sheet materials by code (110130 + 10 x code; an external
-- material of 7 or more 110130 + 5 x code), the popup items of a machining
-- and of a module and the sheet information file's closing message.
-- Italian and English side by side.

CREATE TEMP TABLE "TX" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "TX" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(13, 110110, 'Pannelli', 'Panels'),
(13, 110115, 'Modulo', 'Module'),
(13, 110117, 'Lamiere dell''unità', 'Unit sheet parts'),
(13, 110118, 'Moduli', 'Modules'),
(13, 110120, 'Lamiere delle sezioni', 'Section sheet parts'),
(13, 110130, 'Bacinella', 'Drip tray'),
(13, 110132, 'Lavorazioni', 'Machinings'),
(13, 110135, 'Apertura', 'Opening'),
(13, 110140, 'Zincata', 'Galvanised'),
(13, 110150, 'Peraluman plastificato', 'Film-coated aluminium'),
(13, 110160, 'Inox AISI 304 plastificato', 'Film-coated stainless AISI 304'),
(13, 110165, 'Alluminio', 'Aluminium'),
(13, 110170, 'Plastificata blu', 'Blue plastic-coated'),
(13, 110180, 'Preverniciata RAL 9002', 'Pre-painted RAL 9002'),
(13, 110190, 'Inox AISI 316', 'Stainless AISI 316'),
(13, 110215, 'Lamiere del modulo', 'Module sheet parts'),
(13, 600110, 'Elimina lavorazione', 'Delete machining'),
(13, 910010, 'Dimensioni modulo', 'Module dimensions'),
(13, 911070, 'Vista posteriore', 'Rear view'),
(13, 910060, 'Mostra solo questo modulo', 'Show this module only'),
(13, 910070, 'Mostra tutti i moduli', 'Show all modules');

-- Print descriptions carry their second text; here it repeats the first.
INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", "IT" FROM "TX";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", "EN" FROM "TX";
DROP TABLE "TX";
