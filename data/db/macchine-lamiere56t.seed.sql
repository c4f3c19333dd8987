-- [LAMIERATI] rows the sheet-metal pane lists that no section type holds:
-- - 10000, the panel skins of each profile series, CODICE "PANN-<series>_E"
--   (external) and "PANN-<series>_I" (internal), in that order: the skin is
--   the panel's clear size less the seal, its four edges folded to the
--   panel's depth; external skin of the outer material (-4), internal skin
--   of the inner one (-5), the materials' default thickness;
-- - 11000, the unit's own parts (TIPO 2): the nameplate bracket and the
--   connections cover plate;
-- - 20000, the drip-tray piece of each variant (CODICE H40260, H40297):
--   one piece of the run cut into equal lengths and depths (LENBAC,
--   PROFBAC), a 40 mm upstand all round, the drain-pan material and
--   thickness (-2).
-- Sizes in mm. Our own figures.
INSERT INTO "LAMIERATI" ("IDLAMIERATO", "IDSEZIONE", "TIPO", "NOME", "DESCRIZIONE", "F0", "F1", "F2", "F3",
    "F4", "F5", "F6", "F7", "F8", "F9", "QUANTITA", "MATERIALE", "SPESSORE", "CODICE") VALUES
    (56001, 10000, 2, 'PELLEEST', 'Panel external skin', '=@LPANN@-4', '=@HPANN@-4', '25', NULL, '25', NULL, '25', NULL, '25', NULL, '1', '-4', -1, 'PANN-4025_E'),
    (56002, 10000, 2, 'PELLEINT', 'Panel internal skin', '=@LPANN@-10', '=@HPANN@-10', '22', NULL, '22', NULL, '22', NULL, '22', NULL, '1', '-5', -1, 'PANN-4025_I'),
    (56003, 10000, 2, 'PELLEEST', 'Panel external skin', '=@LPANN@-4', '=@HPANN@-4', '42', NULL, '42', NULL, '42', NULL, '42', NULL, '1', '-4', -1, 'PANN-4042_E'),
    (56004, 10000, 2, 'PELLEINT', 'Panel internal skin', '=@LPANN@-10', '=@HPANN@-10', '39', NULL, '39', NULL, '39', NULL, '39', NULL, '1', '-5', -1, 'PANN-4042_I'),
    (56011, 11000, 2, 'STAFFATARGA', 'Nameplate bracket', '300', '200', '15', NULL, '15', NULL, NULL, NULL, NULL, NULL, '1', '-1', -1, 'STAFFATARGA'),
    (56012, 11000, 2, 'COPRIATTACCHI', 'Connections cover plate', '400', '150', '20', NULL, '20', NULL, '20', NULL, '20', NULL, '2', '-1', -1, 'COPRIATTACCHI'),
    (56021, 20000, 2, 'H40260', 'Drip tray piece, drain at the end', '=@LENBAC@', '=@PROFBAC@', '40', NULL, '40', NULL, '40', NULL, '40', NULL, '=@NUMBAC@', '-2', -2, 'H40260'),
    (56022, 20000, 2, 'H40297', 'Drip tray piece, drain at the side', '=@LENBAC@', '=@PROFBAC@', '40', NULL, '40', NULL, '40', NULL, '40', NULL, '=@NUMBAC@', '-2', -2, 'H40297');

-- The names of each part's dimension values for the sheet information
-- file, in value order, one per value the part has: L and H the flat
-- sizes, A1-A4 the flanges along the width, B1-B4 along the height, C1-C4
-- the insets, N the quantity, D1-D4 the side insets.
UPDATE "LAMIERATI" SET "TESTO" = rtrim(
    (CASE WHEN "F0" IS NOT NULL THEN 'L;' ELSE '' END) || (CASE WHEN "F1" IS NOT NULL THEN 'H;' ELSE '' END) ||
    (CASE WHEN "F2" IS NOT NULL THEN 'A1;' ELSE '' END) || (CASE WHEN "F3" IS NOT NULL THEN 'A2;' ELSE '' END) ||
    (CASE WHEN "F4" IS NOT NULL THEN 'A3;' ELSE '' END) || (CASE WHEN "F5" IS NOT NULL THEN 'A4;' ELSE '' END) ||
    (CASE WHEN "F6" IS NOT NULL THEN 'B1;' ELSE '' END) || (CASE WHEN "F7" IS NOT NULL THEN 'B2;' ELSE '' END) ||
    (CASE WHEN "F8" IS NOT NULL THEN 'B3;' ELSE '' END) || (CASE WHEN "F9" IS NOT NULL THEN 'B4;' ELSE '' END) ||
    (CASE WHEN "F10" IS NOT NULL THEN 'C1;' ELSE '' END) || (CASE WHEN "F11" IS NOT NULL THEN 'C2;' ELSE '' END) ||
    (CASE WHEN "F12" IS NOT NULL THEN 'C3;' ELSE '' END) || (CASE WHEN "F13" IS NOT NULL THEN 'C4;' ELSE '' END) ||
    (CASE WHEN "QUANTITA" IS NOT NULL THEN 'N;' ELSE '' END) ||
    (CASE WHEN "F15" IS NOT NULL THEN 'D1;' ELSE '' END) || (CASE WHEN "F16" IS NOT NULL THEN 'D2;' ELSE '' END) ||
    (CASE WHEN "F17" IS NOT NULL THEN 'D3;' ELSE '' END) || (CASE WHEN "F18" IS NOT NULL THEN 'D4;' ELSE '' END),
    ';')
WHERE "TESTO" IS NULL AND "TIPO" <> 1;
