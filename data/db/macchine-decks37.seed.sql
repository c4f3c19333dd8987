-- Section types the palette and the section menu offer that the catalogue
-- had no type row for: without one a section of the type is never valid for
-- a machine, and a unit holding it cannot be priced, saved or printed. The
-- rows give each kind its default length (mm) and face-velocity alert (m/s);
-- none has options, a pressure-drop row or a controls companion yet. The
-- BIM properties and JSON headers every type has follow for them.

INSERT INTO "SEZIONI" ("IDSEZIONE", "NUMACC", "IDPERDITE", "LEN", "ALLERTVELOCITY", "IDSEZREGOLAZIONE") VALUES
    (2,  0, 0,  300, 3.5, NULL),  -- condensation (steam) coil
    (5,  0, 0,  300, 4.0, NULL),  -- electric heater
    (9,  0, 0,  600, 2.5, NULL),  -- activated-carbon filter
    (12, 0, 0,  900, 3.0, NULL),  -- panel and bag filter
    (13, 0, 0,  600, 2.5, NULL),  -- absolute filter
    (14, 0, 0,  600, 3.0, NULL),  -- roll filter
    (15, 0, 0,  100, 4.0, NULL),  -- multizone section
    (19, 0, 0, 1200, 3.0, NULL),  -- spray nozzle humidifier
    (20, 0, 0, 1000, 4.0, NULL),  -- silencer
    (23, 0, 0,  600, 4.5, NULL),  -- rotary heat wheel
    (26, 0, 0,  500, 4.0, NULL),  -- inspection section
    (29, 0, 0,  400, 3.0, NULL),  -- run-around heat-recovery coil
    (32, 0, 0, 1000, 4.0, NULL);  -- regenerative heat recovery

CREATE TEMP TABLE "NUOVI" ("IDSEZIONE" INTEGER PRIMARY KEY);
INSERT INTO "NUOVI" ("IDSEZIONE") VALUES (2), (5), (9), (12), (13), (14), (15), (19), (20), (23), (26), (29), (32);

INSERT INTO "BIM PROPERTIES" ("IDDESCR", "VALORE", "TIPO", "LINK", "GRUPPO", "UOM", "COND", "IDSEZIONE", "TIPOVAL")
SELECT 70000, '/v1', 2, NULL, -5000221, 88, NULL, "IDSEZIONE", 0 FROM "NUOVI";
INSERT INTO "JSONTESTA" ("IDJSON", "ORD", "ORDINTERNO", "COND", "NOME", "IDSEZ")
SELECT "IDSEZIONE", 1, 1, NULL, 'section', "IDSEZIONE" FROM "NUOVI";
INSERT INTO "JSONVAL" ("IDJSONTESTA", "VALORE", "CHIAVE", "ord", "FORMATO", "JSONEXPORT")
SELECT "IDSEZIONE", '=@SECT@', 'type', 1, 2, 1 FROM "NUOVI";
INSERT INTO "JSONVAL" ("IDJSONTESTA", "VALORE", "CHIAVE", "ord", "FORMATO", "JSONEXPORT")
SELECT "IDSEZIONE", '=@LEN@', 'length', 2, 2, 1 FROM "NUOVI";
INSERT INTO "JSONVAL" ("IDJSONTESTA", "VALORE", "CHIAVE", "ord", "FORMATO", "JSONEXPORT")
SELECT "IDSEZIONE", '=@HEIGHT@', 'height', 3, 2, 1 FROM "NUOVI";
DROP TABLE "NUOVI";
