-- Demo catalogue rows of the humidifier sections (umid46).
--
-- The steam humidifier (type 17). The type row of the earlier seed keeps its
-- door (850) and porthole (856); the distributor lances (864, priced by a
-- formula) leave it, as the steam kind prices the lances it chooses. The
-- steam kind's own options follow: 78 the variant (209 provision,
-- 210 network steam, 306 steam producer, 549 atomiser), 80 the droplet
-- separator's material (214 galvanised, 215 aluminium, 216 stainless
-- steel 304, 217 polypropylene), 201 the separator (559 single-fold, 560
-- three-fold, the longer one), 269 the chamber length (VAL1, mm; 814 is
-- the atomiser's) and 198 the panel (553 special panel). A new section is
-- a provision until the user picks a humidifier.
-- The atomiser (549) prices its own equipment through its option value:
-- the pump station, controller and frame of the set ("ATOMIZZATORE") plus
-- the nozzle racks, heads and pipework by the capacity of the model its
-- sizing chose ("ATOMIZZATORE_KGH" per kg/h; the page copies that capacity
-- into the steam flow, PORTATAVAP). Its separator and sheet metal are
-- priced by the section itself.
-- The value texts are the value ids, or 20000 + the value id where the
-- value id is also an option's id (209, 210, 215).
UPDATE "SEZIONI" SET "NUMACC" = 7 WHERE "IDSEZIONE" = 17;
DELETE FROM "ACCESSORI_PER_SEZIONE" WHERE "IDSezione" = 17 AND "IDAccessorio" = 864;
DELETE FROM "ACCESSORI" WHERE "IDAccessorio" = 864;

INSERT INTO "ACCESSORI_PER_SEZIONE" ("IDSezione", "IDAccessorio", "ORDER", "PrintAlways", "tipo", "select", "visibile") VALUES
    (17, 78, 4, 1, 0, 0, 1), (17, 80, 5, 1, 0, 0, 1), (17, 201, 6, 1, 0, 0, 1), (17, 269, 7, 1, 0, 0, 1),
    (17, 198, 8, 0, 0, 0, 1);

INSERT INTO "ACCESSORI" ("IDAccessorio", "IDValAccessorio", "Default", "IDDescr", "CHECK", "Orderacc", "ABILITA", "DISABILITA",
                         "CODPREZZO", "TEMPO", "IDDESCRDB", "VAL1", "VAL2", "VAL3", "VISIBILE", "AI", "AO", "DI", "DO", "BUS") VALUES
    (78,  209, 1, 20209, 1, 1, NULL, NULL, NULL, 0,  NULL,    0, 0, 0, 1, 0, 0, 0, 0, 0),
    (78,  210, 0, 20210, 1, 2, NULL, NULL, NULL, 0,  NULL,    0, 0, 0, 1, 0, 0, 0, 0, 0),
    (78,  306, 0, 306, 1, 3, NULL, NULL, NULL, 0,  NULL,    0, 0, 0, 1, 0, 0, 0, 0, 0),
    (78,  549, 0, 549, 1, 4, NULL, NULL,
     '=@PORTATAVAP@*PRTABLE(PREZZI;CODINTERNO=''ATOMIZZATORE_KGH'';4;2)+PRTABLE(PREZZI;CODINTERNO=''ATOMIZZATORE'';4;2)',
     0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (80,  214, 1, 214, 1, 1, NULL, NULL, NULL, 0,  NULL,    0, 0, 0, 1, 0, 0, 0, 0, 0),
    (80,  215, 0, 20215, 1, 2, NULL, NULL, NULL, 0,  NULL,    0, 0, 0, 1, 0, 0, 0, 0, 0),
    (80,  216, 0, 216, 1, 3, NULL, NULL, NULL, 0,  NULL,    0, 0, 0, 1, 0, 0, 0, 0, 0),
    (80,  217, 0, 217, 1, 4, NULL, NULL, NULL, 0,  NULL,    0, 0, 0, 1, 0, 0, 0, 0, 0),
    (201, 559, 1, 559, 1, 1, NULL, NULL, NULL, 0,  NULL,    0, 0, 0, 1, 0, 0, 0, 0, 0),
    (201, 560, 0, 560, 1, 2, NULL, NULL, NULL, 0,  NULL,    0, 0, 0, 1, 0, 0, 0, 0, 0),
    (269, 814, 1, 814, 1, 2, NULL, NULL, NULL, 0,  NULL,  900, 0, 0, 1, 0, 0, 0, 0, 0),
    (269, 817, 0, 817, 1, 1, NULL, NULL, NULL, 0,  NULL,  600, 0, 0, 1, 0, 0, 0, 0, 0),
    (269, 819, 0, 819, 1, 3, NULL, NULL, NULL, 0,  NULL, 1200, 0, 0, 1, 0, 0, 0, 0, 0),
    (198, 552, 1, 552, 1, 1, NULL, NULL, NULL, 0,  NULL,    0, 0, 0, 1, 0, 0, 0, 0, 0),
    (198, 553, 0, 553, 1, 2, NULL, NULL, NULL, 30, NULL,    0, 0, 0, 1, 0, 0, 0, 0, 0);

-- Network-steam lances (DIAM 1): stainless distributor tubes 350 to 2450 mm
-- long in 300 mm steps, numbers 21 to 28 (28, the longest, is the one a
-- machine change presets). Capacity: a DN 35 tube carries about 9 kg/h of
-- steam per metre of nozzle row before the outlet velocity passes 20 m/s
-- and condensate is spat (the common sizing rule of distributor lances);
-- weight about 0.9 kg per metre plus 1.2 kg for the manifold connection.
-- Producer lances (DIAM 2, capacity 0: the producer sets the steam):
-- codes DP035 to DP245 of the maker's lance lengths, 350 to 2450 mm in
-- 50 mm steps, numbers 101 to 143.
WITH RECURSIVE "L"("K") AS (SELECT 0 UNION ALL SELECT "K" + 1 FROM "L" WHERE "K" < 7)
INSERT INTO "LANCE_UMIDIFICAZIONE" ("NUMERO", "LUNG", "QMAX", "DIAM", "CODICE", "DESCRIZIONE", "ABILITA", "PESO")
SELECT 21 + "K", 350 + 300 * "K", 9.0 * (350 + 300 * "K") / 1000.0, 1, 'LR' || (35 + 30 * "K"),
       'Lancia vapore di rete L ' || (350 + 300 * "K") || ' mm', 1, ROUND(1.2 + 0.9 * (350 + 300 * "K") / 1000.0, 2)
FROM "L";
WITH RECURSIVE "L"("K") AS (SELECT 0 UNION ALL SELECT "K" + 1 FROM "L" WHERE "K" < 42)
INSERT INTO "LANCE_UMIDIFICAZIONE" ("NUMERO", "LUNG", "QMAX", "DIAM", "CODICE", "DESCRIZIONE", "ABILITA", "PESO")
SELECT 101 + "K", 350 + 50 * "K", 0, 2, 'DP' || SUBSTR('000' || (35 + 5 * "K"), -3),
       'Lancia produttore L ' || (350 + 50 * "K") || ' mm', 1, ROUND(0.6 + 0.8 * (350 + 50 * "K") / 1000.0, 2)
FROM "L";

-- Steam producers of the humidifier maker's capacities (3 to 130 kg/h) in
-- the three kinds. Power of the electric kinds: 0.75 kW per kg/h (latent
-- heat 2257 kJ/kg plus heating the feed water from 15 °C, 356 kJ/kg, and
-- about 3 % losses: 2690 kJ/kg = 0.75 kWh/kg). Box sizes and weights of
-- wall-hung cabinets of these capacities: 3 to 15 kg/h 400 mm wide, 25 to
-- 65 kg/h 600 mm, 90 and 130 kg/h 900 mm; gas producers 200 mm wider.
WITH "C"("KG", "W", "H", "KGW") AS (VALUES (3, 400, 600, 18), (5, 400, 600, 19), (8, 400, 650, 21), (10, 400, 650, 22),
                                    (15, 400, 700, 25), (25, 600, 800, 38), (35, 600, 850, 42), (45, 600, 900, 48),
                                    (65, 600, 950, 58), (90, 900, 1000, 85), (130, 900, 1050, 105)),
     "T"("TIPO", "SIGLA", "EXTRAW", "EXTRAKG") AS (VALUES (1, 'UE', 0, 0), (2, 'UR', 0, 4), (3, 'UG', 200, 30))
INSERT INTO "PRODUTTORI" ("ID", "POTENZA", "TIPOPRODUTTORE", "CODICE", "DESCRIZIONE", "KW", "ALIMENTAZIONE", "PESO",
                          "ALTEZZA", "LARGHEZZA", "PROFONDITA", "SPORGENZA", "TEMPO")
SELECT 100 * "TIPO" + "KG", "KG", "TIPO", "SIGLA" || SUBSTR('000' || "KG", -3),
       'Produttore di vapore ' || "SIGLA" || ' ' || "KG" || ' kg/h', CASE WHEN "TIPO" = 3 THEN 0 ELSE ROUND(0.75 * "KG", 2) END,
       CASE WHEN "KG" <= 10 THEN '230V/1f/50Hz' ELSE '400V/3f/50Hz' END, "KGW" + "EXTRAKG", "H", "W" + "EXTRAW", 300,
       120, 60 + "KG"
FROM "C", "T";

-- The atomiser's chamber sizes.
INSERT INTO "UMIDIFICATORI_HUMIFOG_DIMENSION" ("IDFOG", "DIMENSIONI", "DIMENSIONIREALI", "ABILITA") VALUES
    (1, '900', 950, 1), (2, '1200', 1250, 1), (3, '1500', 1550, 1), (4, '600', 650, 0);

-- Product line 2: the steam producers configured for each demo machine (5,
-- 9, 13 and 17), two sizes each around the steam for 4 g/kg on the nominal
-- flow (12, 24, 48 and 96 kg/h). Capacities and kinds are rows of
-- [PRODUTTORI] (electrode, full control); lances as the maker gives them
-- for the passage (length the net width less 100 mm in 50 mm steps, one
-- lance per started metre of width); power 0.75 kW per kg/h as above.
INSERT INTO "SEZIONE PRODUTTORE" ("IDPRODUTTORE", "IDMACCHINA", "DESCRPROD", "PORTATAVAP", "QTYPROD", "CODLANCIA",
                                  "QTYLANCIA", "PATHNUMBER", "POTENZAASS") VALUES
    (1, 5,  'UE010YL001',  10, 1, 'DP050', 1, '1',  7.5),
    (2, 5,  'UE015YL001',  15, 1, 'DP050', 1, '1', 11.25),
    (3, 9,  'UE025YL001',  25, 1, 'DP080', 1, '1', 18.75),
    (4, 9,  'UE035YL001',  35, 1, 'DP080', 1, '1', 26.25),
    (5, 13, 'UE045YL001',  45, 1, 'DP120', 2, '1', 33.75),
    (6, 13, 'UE065YL001',  65, 1, 'DP120', 2, '1', 48.75),
    (7, 17, 'UE090YL001',  90, 1, 'DP170', 2, '1', 67.5),
    (8, 17, 'UE130YL001', 130, 1, 'DP170', 2, '1', 97.5);
