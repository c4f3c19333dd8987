-- Texts of the multizone section (type 15), Italian and English (our own
-- wording): its options and values, the tab view's page captions and the
-- caption of its own page, the warning of a machine it is not made for, and
-- the report texts of its data sheet ((V38) the number of zone outlets,
-- (V39) the execution text 91000 or 91010). The cooling coil's page has a
-- caption of its own (1157030): text 13030 is the coil check's prefix.
-- Group 15: the multizone section.

CREATE TEMP TABLE "MZ45" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "MZ45" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- options and their values
(15, 1157057, 'Disposizione zone', 'Zone layout'),
(15, 1157125, 'Due zone (solo raffreddamento)', 'Two decks (cooling only)'),
(15, 1157126, 'Tre zone (riscaldamento e raffreddamento)', 'Three decks (heating and cooling)'),
(15, 118, 'Batteria di riscaldamento', 'Heating coil'),
(15, 264, 'Batteria ad acqua calda', 'Hot water coil'),
(15, 265, 'Batteria a vapore', 'Steam coil'),
(15, 119, 'Batteria di raffreddamento', 'Cooling coil'),
(15, 266, 'Batteria ad acqua refrigerata', 'Chilled water coil'),
(15, 267, 'Batteria ad espansione diretta', 'Direct-expansion coil'),
(15, 135, 'Esecuzione standard', 'Standard execution'),
(15, 1157134, 'Esecuzione con serrande di zona', 'Execution with zone dampers'),
-- the tab view and its own page
(15, 13000, 'Dati della sezione multizona', 'Multizone section data'),
(15, 13010, 'Multizona', 'Multizone'),
(15, 13020, 'Batteria calda', 'Heating coil'),
(15, 1157030, 'Batteria fredda', 'Cooling coil'),
(15, 13040, 'Batteria a vapore', 'Steam coil'),
(15, 13050, 'Batteria ad espansione diretta', 'DX coil'),
(15, 1157000, 'N° partenze', 'Outlets'),
-- the warning
(15, 30040, 'La sezione multizona non è disponibile per questa grandezza.',
 'The multizone section is not available for this size.'),
-- the data sheet
(15, 91000, 'standard', 'standard'),
(15, 91010, 'con serrande di zona', 'with zone dampers'),
(15, 100570, 'Sezione multizona con batterie di zona', 'Multizone section with zone coils'),
(15, 100840, 'N° (V38) partenze di zona, esecuzione (V39)', '(V38) zone outlets, execution (V39)');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "MZ45";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "MZ45";
DROP TABLE "MZ45";
