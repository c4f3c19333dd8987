-- Demo catalogue rows of the controls companion and the unit's extra controls accessories: wiring, cables and printed accessory rows.
--
-- The water cooling and heating coils (3, 4), the bag filter (11), the fan
-- (21), the rotary wheel (23) and the run-around coil (29) carry the
-- controls companion of type 99, as the direct-expansion coil (1) does
-- already (these rows of [SEZIONI] change from the earlier seeds on
-- purpose); their views show its controls page.
UPDATE "SEZIONI" SET "IDSEZREGOLAZIONE" = 99 WHERE "IDSEZIONE" IN (3, 4, 11, 21, 23, 29);

-- The report row of a chosen controls value: VAL1 is its print text (the
-- values of options 242 and 245 of the earlier seed, changed on purpose).
UPDATE "ACCESSORI" SET "VAL1" = 29932 WHERE "IDAccessorio" = 242 AND "IDValAccessorio" = 737;
UPDATE "ACCESSORI" SET "VAL1" = 29933 WHERE "IDAccessorio" = 245 AND "IDValAccessorio" = 746;

-- The cable runs from each controlled section to the control panel, the
-- same for every demo size (machine numbers 5, 9, 13, 17): the device's
-- place in its section (Y along the unit from the section's start, X
-- across from the inspection side, mm), the start offset A the device's
-- own lead covers and the extra length E for the cable's rise and
-- terminations. Cable type 1: multicore control cable; 2: shielded bus.
-- Where the figures come from: our own estimates of where a coil valve
-- actuator, a filter pressure switch, a fan motor terminal box and
-- inverter, a wheel drive and a pump stand in a packaged unit, with the
-- usual 0.5 m allowance per end for rising into the cable tray.
INSERT INTO "REGOLAZIONE_CABLAGGI" ("IDCABLAGGIO", "IDMAC", "IDSEZ", "CONDIZIONE", "TIPOCAVO", "DESCRIZIONE",
                                    "A", "Y", "X", "DESCRIZIONE2", "E")
WITH "MAC"("N", "K") AS (VALUES (5, 0), (9, 1), (13, 2), (17, 3)),
     "RUN"("I", "SEZ", "COND", "CAVO", "T1", "A", "Y", "X", "T2", "E") AS (VALUES
    (1, 3,  NULL,               1, 'Valve actuator',          300, 250,  0,   'Cooling coil',   500),
    (2, 3,  NULL,               1, 'Antifreeze thermostat',   0,   500,  100, 'Cooling coil',   500),
    (3, 4,  NULL,               1, 'Valve actuator',          300, 200,  0,   'Heating coil',   500),
    (4, 4,  '@ACCRG245@=746',   1, 'Frost thermostat',        0,   350,  100, 'Heating coil',   500),
    (5, 11, NULL,               1, 'Pressure switch',         0,   100,  0,   'Bag filter',     500),
    (6, 21, NULL,               1, 'Motor supply',            500, 600,  0,   'Fan',            500),
    (7, 21, NULL,               1, 'Airflow pressure switch', 0,   300,  0,   'Fan',            500),
    (8, 21, '@ACCRG242@=737',   2, 'Inverter bus',            0,   650,  0,   'Fan',            500),
    (9, 23, NULL,               1, 'Wheel drive',             300, 300,  0,   'Rotary wheel',   500),
    (10, 29, NULL,              1, 'Pump',                    300, 200,  0,   'Run-around coil', 500))
SELECT 100 * ("K" + 1) + "I", "N", "SEZ", "COND", "CAVO", "T1", "A", "Y", "X", "T2", "E" FROM "MAC", "RUN";

-- Cable bands: a run up to 30 m takes the cable of its type; a longer run
-- fits no band (a cable to order). CODICE is the price code per metre.
INSERT INTO "REGOLAZIONE_CAVI" ("IDCAVO", "TIPOCAVO", "LENMIN", "LENMAX", "CODICE") VALUES
    (1, 1, 0, 30000, 'CAVOREG'),
    (2, 2, 0, 30000, 'CAVOBUS');

-- The printed controls rows of every unit: the first sheet lists the
-- controller (and, with an extra run length set, the remote panel's
-- cabling); a row without text adds nothing; the second sheet the wiring.
INSERT INTO "REGOLAZIONE_STAMPA" ("IDRIGA", "IDTEMPLATERIGA", "TIPOSTAMP", "ORDINE", "IDDESCR", "COND") VALUES
    (1, -1, 0, 1, 29930, NULL),
    (2, -1, 0, 2, 0,     NULL),
    (3, -1, 0, 3, 29931, '@REGOPT7@>0'),
    (4, -1, 1, 1, 29934, NULL);
