-- Demo catalogue rows of the heat-recovery sections (macchine-recbase47).
--
-- Sources:
-- - Option and value ids: the heat-recovery sections' own (the ids their
--   rules and texts test); the wording of the values is ours. A value's
--   text has the value's id, except for the values 242 and 245, whose ids
--   other kinds' options take (texts 470242 and 470245).
-- - Damper codes ([SERRANDE]): our own codes of the damper line, as the
--   mixing boxes' rows (macchine-camere).
-- - Filter-bank pressure-drop rows 301 to 313: the figures of the demo
--   panel and bag filter rows 10, 12 and 11 (our estimates, macchine.seed),
--   the pleated cells (layout code 12) taken 10% lower at the same velocity.
-- - The attenuation rows 97 to 99 the sections read are in macchine.seed.
--
-- Section types 27 and 30: the heat-recovery section's damper sub-sections
-- (outdoor-air or exhaust damper, recirculation damper), with no length of
-- their own and no pressure-drop row.
INSERT INTO "SEZIONI" ("IDSEZIONE", "NUMACC", "IDPERDITE", "LEN", "ALLERTVELOCITY", "IDSEZREGOLAZIONE") VALUES
    (27, 0, 0, 0, 4.0, NULL), -- heat-recovery outdoor-air or exhaust damper
    (30, 0, 0, 0, 4.0, NULL); -- heat-recovery recirculation damper

-- The options of the dampers and of the plate (22) and rotary (23) sections.
-- VAL1 and VAL2 of a filter value carry the number of its pressure-drop
-- row, of a cell-kind value the number added for the layout (the section
-- sums the two for a bank's row).

INSERT INTO "ACCESSORI_PER_SEZIONE" ("IDSezione", "IDAccessorio", "ORDER", "PrintAlways", "tipo", "select", "visibile") VALUES
    (27, 197, 11, 0, 0, 0, 1),
    (27, 94, 12, 0, 0, 0, 1),
    (27, 91, 13, 0, 0, 0, 1),
    (27, 92, 14, 0, 0, 0, 1),
    (27, 93, 15, 0, 0, 0, 1),
    (27, 157, 16, 0, 0, 0, 1),
    (30, 121, 11, 0, 0, 0, 1),
    (30, 120, 12, 0, 0, 0, 1),
    (30, 158, 13, 0, 0, 0, 1),
    (22, 89, 11, 0, 0, 0, 1),
    (22, 153, 12, 0, 0, 0, 1),
    (22, 155, 13, 0, 0, 0, 1),
    (22, 169, 14, 0, 0, 0, 1),
    (22, 202, 15, 0, 0, 0, 1),
    (22, 152, 16, 0, 0, 0, 1),
    (22, 213, 17, 0, 0, 0, 1),
    (22, 206, 18, 0, 0, 0, 1),
    (22, 218, 19, 0, 0, 0, 1),
    (23, 172, 11, 0, 0, 0, 1),
    (23, 174, 12, 0, 0, 0, 1),
    (23, 167, 13, 0, 0, 0, 1),
    (23, 203, 14, 0, 0, 0, 1),
    (23, 171, 15, 0, 0, 0, 1),
    (23, 219, 16, 0, 0, 0, 1),
    (23, 207, 17, 0, 0, 0, 1),
    (23, 220, 18, 0, 0, 0, 1),
    (23, 89, 19, 0, 0, 0, 1),
    (23, 169, 110, 0, 0, 0, 1);

INSERT INTO "ACCESSORI" ("IDAccessorio", "IDValAccessorio", "Default", "IDDescr", "CHECK", "Orderacc", "ABILITA", "DISABILITA",
                         "CODPREZZO", "TEMPO", "IDDESCRDB", "VAL1", "VAL2", "VAL3", "VISIBILE", "AI", "AO", "DI", "DO", "BUS") VALUES
    (197, 540, 1, 540, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (197, 541, 0, 541, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (197, 547, 0, 547, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (94, 253, 1, 253, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (94, 254, 0, 254, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (91, 243, 1, 243, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (91, 242, 0, 470242, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (92, 245, 1, 470245, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (92, 244, 0, 244, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (93, 247, 1, 247, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (93, 246, 0, 246, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (157, 406, 1, 406, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (157, 405, 0, 405, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (157, 542, 0, 542, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (121, 314, 1, 314, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (121, 315, 0, 315, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (121, 316, 0, 316, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (120, 312, 1, 312, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (120, 313, 0, 313, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (158, 408, 1, 408, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (158, 407, 0, 407, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (158, 543, 0, 543, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (89, 236, 1, 236, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (89, 237, 0, 237, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (153, 395, 1, 395, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (153, 688, 0, 688, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (153, 689, 0, 689, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (155, 401, 1, 401, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (155, 402, 0, 402, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (169, 454, 1, 454, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (169, 455, 0, 455, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (202, 562, 1, 562, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (202, 561, 0, 561, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (152, 550, 0, 550, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (152, 392, 1, 392, 1, 2, NULL, NULL, NULL, 0, NULL, 301, 301, 0, 1, 0, 0, 0, 0, 0),
    (152, 393, 0, 393, 1, 3, NULL, NULL, NULL, 0, NULL, 302, 302, 0, 1, 0, 0, 0, 0, 0),
    (152, 394, 0, 394, 1, 4, NULL, NULL, NULL, 0, NULL, 303, 303, 0, 1, 0, 0, 0, 0, 0),
    (213, 624, 1, 624, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (213, 625, 0, 625, 1, 2, NULL, NULL, NULL, 0, NULL, 10, 10, 0, 1, 0, 0, 0, 0, 0),
    (206, 572, 1, 572, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (206, 569, 0, 569, 1, 2, NULL, NULL, NULL, 0, NULL, 301, 301, 0, 1, 0, 0, 0, 0, 0),
    (206, 570, 0, 570, 1, 3, NULL, NULL, NULL, 0, NULL, 302, 302, 0, 1, 0, 0, 0, 0, 0),
    (206, 571, 0, 571, 1, 4, NULL, NULL, NULL, 0, NULL, 303, 303, 0, 1, 0, 0, 0, 0, 0),
    (218, 642, 1, 642, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (218, 643, 0, 643, 1, 2, NULL, NULL, NULL, 0, NULL, 10, 10, 0, 1, 0, 0, 0, 0, 0),
    (172, 692, 1, 692, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (172, 690, 0, 690, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (172, 691, 0, 691, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (174, 468, 1, 468, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (174, 469, 0, 469, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (167, 449, 1, 449, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (167, 539, 0, 539, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (203, 564, 1, 564, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (203, 563, 0, 563, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (171, 458, 1, 458, 1, 1, NULL, NULL, NULL, 0, NULL, 301, 301, 0, 1, 0, 0, 0, 0, 0),
    (171, 459, 0, 459, 1, 2, NULL, NULL, NULL, 0, NULL, 302, 302, 0, 1, 0, 0, 0, 0, 0),
    (171, 460, 0, 460, 1, 3, NULL, NULL, NULL, 0, NULL, 303, 303, 0, 1, 0, 0, 0, 0, 0),
    (171, 551, 0, 551, 1, 4, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (219, 644, 1, 644, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (219, 645, 0, 645, 1, 2, NULL, NULL, NULL, 0, NULL, 10, 10, 0, 1, 0, 0, 0, 0, 0),
    (207, 573, 1, 573, 1, 1, NULL, NULL, NULL, 0, NULL, 301, 301, 0, 1, 0, 0, 0, 0, 0),
    (207, 574, 0, 574, 1, 2, NULL, NULL, NULL, 0, NULL, 302, 302, 0, 1, 0, 0, 0, 0, 0),
    (207, 575, 0, 575, 1, 3, NULL, NULL, NULL, 0, NULL, 303, 303, 0, 1, 0, 0, 0, 0, 0),
    (207, 576, 0, 576, 1, 4, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (220, 646, 1, 646, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (220, 647, 0, 647, 1, 2, NULL, NULL, NULL, 0, NULL, 10, 10, 0, 1, 0, 0, 0, 0, 0);

UPDATE "SEZIONI" SET "NUMACC" = (SELECT COUNT(*) FROM "ACCESSORI_PER_SEZIONE" WHERE "IDSezione" = "SEZIONI"."IDSEZIONE")
WHERE "IDSEZIONE" IN (22, 23, 27, 30);

-- The plate's damper codes of the recirculation damper in its 100% and 50%
-- variants (the rotary reads SERR_RIC_3SERR, which the mixing boxes' rows give).
ALTER TABLE "SERRANDE" ADD COLUMN "SERR_RIC_RECS_100" TEXT;
ALTER TABLE "SERRANDE" ADD COLUMN "SERR_RIC_RECS_100V" TEXT;
ALTER TABLE "SERRANDE" ADD COLUMN "SERR_RIC_RECS_50" TEXT;
ALTER TABLE "SERRANDE" ADD COLUMN "SERR_RIC_RECS_50V" TEXT;
UPDATE "SERRANDE" SET "SERR_RIC_RECS_100" = 'RR ' || substr("SERR_RIC_3SERR", 4),
                      "SERR_RIC_RECS_100V" = 'RV ' || substr("SERR_RIC_3SERR", 4),
                      "SERR_RIC_RECS_50" = 'RH ' || substr("SERR_RIC_3SERR", 4),
                      "SERR_RIC_RECS_50V" = 'RW ' || substr("SERR_RIC_3SERR", 4);

-- Pressure drops of the heat-recovery filter banks: class row + layout part.
INSERT INTO "PERDITE DI CARICO" ("IDSEZIONE", "DP10", "DP15", "DP20", "DP25", "DP30", "DP35", "DP60", "DESCRIZIONE", "DPFINALE", "DPEXTRA")
SELECT 301 + k.n + c.d, p."DP10" * k.f, p."DP15" * k.f, p."DP20" * k.f, p."DP25" * k.f, p."DP30" * k.f, p."DP35" * k.f,
       p."DP60" * k.f, 'Heat-recovery bank ' || c.nome || k.nome, p."DPFINALE", p."DPEXTRA"
FROM (SELECT 0 AS d, 10 AS riga, 'ISO coarse 60% (G4)' AS nome UNION ALL SELECT 1, 12, 'ISO ePM10 50% (M5)'
      UNION ALL SELECT 2, 11, 'ISO ePM1 60% (F7)') c
JOIN "PERDITE DI CARICO" p ON p."IDSEZIONE" = c.riga
CROSS JOIN (SELECT 0 AS n, 1.0 AS f, ', flat cells' AS nome UNION ALL SELECT 10, 0.9, ', pleated cells') k;
