-- Demo catalogue rows of the silencer sections (type 20): splitter lengths, attenuation and drop rows, the silencer machine table.
--
-- The splitter price rows "FASS_<length>X<height>X<width>_<material><finish>":
-- lengths 750, 900 and 1500 mm, heights 300 to 2400 mm in steps of 50,
-- widths 100, 150 (side splitters) and 200 mm, galvanised (ZN) or aluminium
-- (AL), mesh and fleece faced (-R-F) or washable film faced (-LAV). Our own
-- figures: 18 EUR + (40 + 0.3 x width) EUR per m2 of splitter face,
-- aluminium x 1.35, washable x 1.12; weight: mineral wool 70 kg/m3 and two
-- perforated faces of 0.8 mm sheet (60 % solid). Article codes "SS<length/10>-<height/10>-<width/10><material>", an "L" after them for the washable finish (at most 15 characters).
WITH RECURSIVE
  "H"("ALT") AS (SELECT 300 UNION ALL SELECT "ALT" + 50 FROM "H" WHERE "ALT" < 2400),
  "L"("LEN") AS (VALUES (750), (900), (1500)),
  "W"("LARG") AS (VALUES (100), (150), (200)),
  "M"("MAT", "FMAT", "DENS") AS (VALUES ('ZN', 1.0, 7.85), ('AL', 1.35, 2.7)),
  "F"("FIN", "FFIN") AS (VALUES ('-R-F', 1.0), ('-LAV', 1.12))
INSERT INTO "PREZZI" ("IDPREZZO", "CODICE", "CODINTERNO", "PREZZO", "CATEGORIA", "PESO", "VALORE1", "VALORE2", "DESCRIZIONE", "IDDESCRDB")
SELECT 4500000 + ROW_NUMBER() OVER (ORDER BY "LEN", "ALT", "LARG", "MAT", "FIN"),
       'SS' || ("LEN" / 10) || '-' || ("ALT" / 10) || '-' || ("LARG" / 10) || "MAT" || CASE "FIN" WHEN '-LAV' THEN 'L' ELSE '' END,
       'FASS_' || "LEN" || 'X' || "ALT" || 'X' || "LARG" || '_' || "MAT" || "FIN",
       ROUND((18 + ("LEN" / 1000.0) * ("ALT" / 1000.0) * (40 + 0.3 * "LARG")) * "FMAT" * "FFIN", 2),
       0,
       ROUND(("LEN" / 1000.0) * ("ALT" / 1000.0) * (("LARG" / 1000.0) * 70 + 2 * 0.8 * "DENS" * 0.6), 2),
       0, 0,
       'Setto fonoassorbente ' || "LEN" || ' x ' || "ALT" || ' x ' || "LARG" || ' mm',
       NULL
FROM "L", "H", "W", "M", "F";
