-- Demo catalogue rows of the mixing boxes and filters (camprezzi).
--
-- The mixing boxes' price list: the dampers and rain grilles of every size
-- the damper sizing can give the demo range, the flexible joint per metre,
-- the manual damper control, the actuator and the fitting kits by machine
-- size; the four damper and grille discounts of [SCONTI].
--
-- Source: our own price model, not a maker's list. A damper of a box is
-- sized on a grid of 100 mm (the size step of the damper parameters): its
-- width a multiple of 100 from 100 mm, its height 100 x k + 10 mm (the frame
-- allowance the sizing adds), at most 2410 mm. The demo machines are at most
-- 1950 mm wide outside, so widths run to 2000 mm. Every size of that grid has
-- a galvanised and an aluminium damper ("S<w>x<h>", "S<w>x<h>AL") and a
-- galvanised and an aluminium rain grille ("G<w>x<h>", "G<w>x<h>AL"):
--   galvanised damper  45.00 + 150.00 per m2 of face, 4.0 kg + 14.0 kg per m2
--   aluminium damper   1.45 times the galvanised price, 0.6 times its weight
--   galvanised grille  25.00 + 90.00 per m2 of face, 2.0 kg + 8.0 kg per m2
--   aluminium grille   1.40 times the galvanised price, 0.6 times its weight
-- Prices are rounded to cents, weights to 0.01 kg. The article codes differ
-- from the price codes (SR-<w>-<h>-Z, ...), as a maker's article numbers do.
-- The bill-of-materials descriptions are texts 43560 to 43566 of
-- language-camprezzi.seed.sql. The rows take ids from 900000 on, clear of
-- the other price seeds.

INSERT INTO "PREZZI" ("IDPREZZO", "CODICE", "CODINTERNO", "PREZZO", "CATEGORIA", "PESO", "VALORE1", "VALORE2", "DESCRIZIONE", "IDDESCRDB")
WITH RECURSIVE
    "LARGHEZZE"("W") AS (SELECT 100 UNION ALL SELECT "W" + 100 FROM "LARGHEZZE" WHERE "W" < 2000),
    "ALTEZZE"("H") AS (SELECT 110 UNION ALL SELECT "H" + 100 FROM "ALTEZZE" WHERE "H" < 2410),
    "MISURE"("W", "H", "A", "K") AS (SELECT "W", "H", "W" * "H" / 1000000.0, "W" + ("H" - 10) / 100 FROM "LARGHEZZE", "ALTEZZE")
SELECT 900000 + "K", 'SR-' || "W" || '-' || "H" || '-Z', 'S' || "W" || 'x' || "H", round(45.0 + 150.0 * "A", 2), 0,
       round(4.0 + 14.0 * "A", 2), 0, 0, 'Serranda ' || "W" || 'x' || "H" || ' zincata', 43560
FROM "MISURE"
UNION ALL
SELECT 910000 + "K", 'SR-' || "W" || '-' || "H" || '-A', 'S' || "W" || 'x' || "H" || 'AL', round(1.45 * (45.0 + 150.0 * "A"), 2), 0,
       round(0.6 * (4.0 + 14.0 * "A"), 2), 0, 0, 'Serranda ' || "W" || 'x' || "H" || ' in alluminio', 43561
FROM "MISURE"
UNION ALL
SELECT 920000 + "K", 'GR-' || "W" || '-' || "H" || '-Z', 'G' || "W" || 'x' || "H", round(25.0 + 90.0 * "A", 2), 0,
       round(2.0 + 8.0 * "A", 2), 0, 0, 'Griglia parapioggia ' || "W" || 'x' || "H" || ' zincata', 43562
FROM "MISURE"
UNION ALL
SELECT 930000 + "K", 'GR-' || "W" || '-' || "H" || '-A', 'G' || "W" || 'x' || "H" || 'AL', round(1.40 * (25.0 + 90.0 * "A"), 2), 0,
       round(0.6 * (2.0 + 8.0 * "A"), 2), 0, 0, 'Griglia parapioggia ' || "W" || 'x' || "H" || ' in alluminio', 43563
FROM "MISURE";

-- The flexible joint round a damper opening (per metre of perimeter), the
-- manual damper control (one per damper), the damper actuator and the
-- fitting kits of the small (machine numbers below 8), middle (8 to 14) and
-- large sizes (above 14). The box prices the actuator and the kits at 0 (the
-- controls package and the casing price them); their rows keep the codes
-- known to the price list.
INSERT INTO "PREZZI" ("IDPREZZO", "CODICE", "CODINTERNO", "PREZZO", "CATEGORIA", "PESO", "VALORE1", "VALORE2", "DESCRIZIONE", "IDDESCRDB") VALUES
    (940001, 'GA-TELA-M', 'GIUNTI', 14.50, 0, 0.85, 0, 0, 'Giunto antivibrante per serranda, al metro', 43564),
    (940002, 'CM-LEVA', 'COMMANSER', 22.00, 0, 0.40, 0, 0, 'Comando manuale serranda a leva', 43565),
    (940003, 'SV-24V-10', 'ACC01', 96.00, 0, 1.20, 0, 0, 'Servocomando serranda 24 V, 10 Nm', 43566),
    (940004, 'KS-A', 'ACC05A', 18.00, 0, 0.50, 0, 0, 'Kit di fissaggio serrande, grandezze piccole', NULL),
    (940005, 'KS-B', 'ACC05B', 24.00, 0, 0.70, 0, 0, 'Kit di fissaggio serrande, grandezze medie', NULL),
    (940006, 'KS-C', 'ACC05C', 31.00, 0, 0.90, 0, 0, 'Kit di fissaggio serrande, grandezze grandi', NULL);

-- The damper and grille discounts, fractions of the list price (columns 5
-- to 8 of [SCONTI]): galvanised dampers, galvanised grilles, aluminium
-- dampers, aluminium grilles.
UPDATE "SCONTI" SET "SCONTO5" = 0.10, "SCONTO6" = 0.15, "SCONTO7" = 0.08, "SCONTO8" = 0.12;
