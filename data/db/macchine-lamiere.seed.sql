-- [LAMIERATI] of the demo range: the sheet-metal parts of the section types
-- (coil side covers and rails, damper frame supports, filter guides, plenum
-- baffle, humidifier tray, exchanger partition, junction cover strips) and
-- of every transport module (pseudo-section 13000: roof cross strip,
-- lifting plates). Sizes in mm from the face sizes and lengths of the
-- range, flanges of 20 to 50 mm as such parts are folded; material -1 is
-- the unit's carpentry material, thickness -1 its default. Our own figures.
INSERT INTO "LAMIERATI" ("IDLAMIERATO", "IDSEZIONE", "TIPO", "NOME", "DESCRIZIONE", "F0", "F1", "F2", "F3",
    "F4", "F5", "F6", "F7", "QUANTITA", "MATERIALE", "SPESSORE", "CONDIZIONE1") VALUES
    (101, 3,  2, 'COPRIBATT',   'Coil side cover',           '=@ALT1@', '=@LEN@-40', '20', '20', NULL, NULL, NULL, NULL, '2', '-1', -1, NULL),
    (102, 3,  2, 'SUPPBATT',    'Coil support rail',         '=@BASE1@', '80', NULL, NULL, NULL, NULL, '30', '30', '2', '-1', 2.0, NULL),
    (103, 3,  2, 'TELAIOSEP',   'Droplet eliminator frame',  '=@BASE1@', '=@ALT1@/2', '25', '25', NULL, NULL, NULL, NULL, '2', '-1', -1, '@TIPOSEP@>0'),
    (104, 4,  2, 'COPRIBATT',   'Coil side cover',           '=@ALT1@', '=@LEN@-40', '20', '20', NULL, NULL, NULL, NULL, '2', '-1', -1, NULL),
    (105, 6,  2, 'TELAIOSERR',  'Damper frame support',      '=@BASE1@-100', '150', '25', '25', NULL, NULL, NULL, NULL, '1', '-1', -1, NULL),
    (106, 8,  2, 'TELAIOSERR',  'Damper frame support',      '=@BASE1@-100', '150', '25', '25', NULL, NULL, NULL, NULL, '2', '-1', -1, NULL),
    (107, 10, 2, 'GUIDAFILTRI', 'Filter guide rail',         '=@ALT1@', '60', '20', '20', NULL, NULL, NULL, NULL, '2', '-1', -1, NULL),
    (108, 11, 2, 'GUIDAFILTRI', 'Filter guide rail',         '=@ALT1@', '60', '20', '20', NULL, NULL, NULL, NULL, '2', '-1', -1, NULL),
    (109, 16, 2, 'RIPARTITORE', 'Plenum baffle',             '=@BASE1@', '=@ALT1@/3', '20', '20', NULL, NULL, NULL, NULL, '1', '-1', -1, NULL),
    (110, 24, 2, 'CHIUSURA',    'Closing strip',             '=@BASE1@', '100', '20', NULL, NULL, NULL, NULL, NULL, '1', '-1', -1, NULL),
    (111, 17, 2, 'VASCA',       'Humidifier tray',           '=@BASE1@', '=@LEN@-100', '50', '50', NULL, NULL, '50', '50', '1', '3', 1.5, NULL),
    (112, 22, 2, 'SETTOREC',    'Exchanger partition',       '=@BASE1@', '=@ALT1@', '20', '20', NULL, NULL, NULL, NULL, '1', '-1', -1, NULL),
    (113, 25, 2, 'COPRIGIUNTO', 'Junction cover strip',      '=@BASE1@+100', '120', NULL, NULL, NULL, NULL, '20', '20', '2', '-1', -1, NULL),
    (114, 13000, 2, 'TRAVERSOTETTO', 'Roof cross strip',     '=@BASEMODULO@', '100', '20', '20', NULL, NULL, NULL, NULL, '1', '-1', -1, NULL),
    (115, 13000, 1, 'PIASTRASOLLEV', 'Lifting plate',        NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '4', '1', 3.0, NULL);

-- The group of a module's parts in the bill of materials (VALORE): the
-- lifting plates are bought structure components (1), the roof cross strip
-- is sheet-metal work of the workshop (2).
UPDATE "LAMIERATI" SET "VALORE" = 1 WHERE "IDLAMIERATO" = 115;
UPDATE "LAMIERATI" SET "VALORE" = 2 WHERE "IDLAMIERATO" = 114;
