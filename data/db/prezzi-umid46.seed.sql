-- Demo catalogue rows of the humidifier sections (umid46).
--
-- The steam humidifier's article codes (list prices, euro, and weights):
-- the lances "LANCIAPROD_<n>" of [LANCE_UMIDIFICAZIONE] (network-steam
-- lances 21 to 28, 95 plus 110 per metre; producer lances 101 to 143, 40
-- plus 60 per metre), the steam producers of the humidifier maker's codes
-- (family UE electrode, UR resistive, UG gas; capacity in kg/h; Y full,
-- X proportional control; L001), the room and duct probes and the steam
-- hoses (per metre). Weights as the machines catalogue gives them. The
-- network-steam lances carry the description of their bill-of-materials
-- element (text 506761).
WITH RECURSIVE "L"("K") AS (SELECT 0 UNION ALL SELECT "K" + 1 FROM "L" WHERE "K" < 7)
INSERT INTO "PREZZI" ("IDPREZZO", "CODICE", "CODINTERNO", "PREZZO", "CATEGORIA", "PESO", "VALORE1", "VALORE2", "DESCRIZIONE", "IDDESCRDB")
SELECT 4600000 + 21 + "K", 'LR-' || (350 + 300 * "K"), 'LANCIAPROD_' || (21 + "K"),
       ROUND(95 + 110 * (350 + 300 * "K") / 1000.0, 2), 8, ROUND(1.2 + 0.9 * (350 + 300 * "K") / 1000.0, 2), 0, 0,
       'Lancia vapore di rete inox L ' || (350 + 300 * "K") || ' mm', 506761
FROM "L";
WITH RECURSIVE "L"("K") AS (SELECT 0 UNION ALL SELECT "K" + 1 FROM "L" WHERE "K" < 42)
INSERT INTO "PREZZI" ("IDPREZZO", "CODICE", "CODINTERNO", "PREZZO", "CATEGORIA", "PESO", "VALORE1", "VALORE2", "DESCRIZIONE", "IDDESCRDB")
SELECT 4600000 + 101 + "K", 'DP' || SUBSTR('000' || (35 + 5 * "K"), -3), 'LANCIAPROD_' || (101 + "K"),
       ROUND(40 + 60 * (350 + 50 * "K") / 1000.0, 2), 8, ROUND(0.6 + 0.8 * (350 + 50 * "K") / 1000.0, 2), 0, 0,
       'Lancia produttore inox L ' || (350 + 50 * "K") || ' mm', NULL
FROM "L";
WITH "C"("KG", "KGW") AS (VALUES (3, 18), (5, 19), (8, 21), (10, 22), (15, 25), (25, 38), (35, 42), (45, 48),
                                 (65, 58), (90, 85), (130, 105)),
     "T"("N", "SIGLA", "BASE", "AL_KG", "EXTRAKG") AS (VALUES (0, 'UE', 900, 45, 0), (1, 'UR', 1100, 55, 4),
                                                           (2, 'UG', 4000, 60, 30)),
     "R"("N", "CTRL", "PIU") AS (VALUES (0, 'Y', 250), (1, 'X', 0))
INSERT INTO "PREZZI" ("IDPREZZO", "CODICE", "CODINTERNO", "PREZZO", "CATEGORIA", "PESO", "VALORE1", "VALORE2", "DESCRIZIONE", "IDDESCRDB")
SELECT 4601000 + 1000 * "T"."N" + 10000 * "R"."N" + "KG", "SIGLA" || SUBSTR('000' || "KG", -3) || "CTRL" || 'L001',
       "SIGLA" || SUBSTR('000' || "KG", -3) || "CTRL" || 'L001', "BASE" + "AL_KG" * "KG" + "PIU", 8, "KGW" + "EXTRAKG", 0, 0,
       'Produttore di vapore ' || "SIGLA" || ' ' || "KG" || ' kg/h', NULL
FROM "C", "T", "R";
INSERT INTO "PREZZI" ("IDPREZZO", "CODICE", "CODINTERNO", "PREZZO", "CATEGORIA", "PESO", "VALORE1", "VALORE2", "DESCRIZIONE", "IDDESCRDB") VALUES
    (4600901, 'SU-AMB-01', 'SONDAAMBIENTE', 120.00, 8, 0.2, 0, 0, 'Sonda di umidità ambiente', NULL),
    (4600902, 'SU-CAN-01', 'SONDACANALE',   140.00, 8, 0.3, 0, 0, 'Sonda di umidità da canale', NULL),
    (4600911, 'TV22',      'TV22',           12.00, 8, 0.4, 0, 0, 'Tubo vapore DN 22, al metro', NULL),
    (4600912, 'TV40',      'TV40',           18.00, 8, 0.8, 0, 0, 'Tubo vapore DN 40, al metro', NULL);

-- The atomiser's own equipment (our demo list prices, euro), priced by the
-- formula of option value 549 of the machines catalogue: a high-pressure
-- set is its pump station (inverter-driven piston pump, water treatment
-- connection, controller and the frame, some 4200 euro whatever the
-- capacity) and its nozzle racks, heads and stainless pipework, which grow
-- with the capacity (22 euro per kg/h of the model). A 100 kg/h model lists
-- 6400 euro, a 1000 kg/h model 26200 euro. The rows' weights (the pump
-- station 65 kg, the racks 0.12 kg per kg/h) are the articles' own: the
-- formula's price item carries none.
INSERT INTO "PREZZI" ("IDPREZZO", "CODICE", "CODINTERNO", "PREZZO", "CATEGORIA", "PESO", "VALORE1", "VALORE2", "DESCRIZIONE", "IDDESCRDB") VALUES
    (4600931, 'UA-STAZIONE', 'ATOMIZZATORE',     4200.00, 8, 65.0,  0, 0, 'Atomizzatore ad alta pressione: stazione di pompaggio e regolatore', 161033),
    (4600932, 'UA-RAMPE',    'ATOMIZZATORE_KGH',   22.00, 8, 0.12, 0, 0, 'Atomizzatore ad alta pressione: rampe e ugelli, per kg/h', 161034);

-- [SCONTI] positions 17 and 18: steam producers, steam lances. Positions 13
-- to 16, the droplet separators by material, are shared with the pack and
-- nozzle humidifiers and set once, in the umidpac46 price rows.
UPDATE "SCONTI" SET "SCONTO17" = 0.35, "SCONTO18" = 0.30;
