-- Demo catalogue rows of the plate heat exchanger (macchine-Jov-stat49).
--
-- Nothing of its own: the Jov line's plate exchanger (type 22) and its
-- indirect adiabatic variant (type 31, made as a type-22 section, which the
-- line's palette offers) take the type-22 rows of the shared seeds and
-- macchine-stat49; their model rows (tipo 1 and 3 of [RECUPERATORI STD])
-- are those of macchine-Jov-recsel47.
--
-- The pack sides of the first maker's Jov plates. In product line 2 the
-- model row's height goes to the selection as the exact pack side (the
-- section fixes its sizes to the row's), and the component admits a series
-- only for a side it builds. The rows of macchine-Jov-recsel47 hold the
-- decks' diagonal room (710, 950, 1400, 1950 mm), which no pack matches:
-- every module came back with "no series admitted" and the unit had no
-- exchanger. Each row takes the largest side of its series that fits that
-- room, from the component's size table (pack side, limit kind 0):
-- - series 1 (cross-flow, the adiabatic packs too): 705, 905, 1205, 1810;
-- - series 12 (counter-flow), either of its two ranges: 675, 871, 1302, 1902.
UPDATE "RECUPERATORI STD" SET "altezza" = CASE "IDMACCHINA" WHEN 5 THEN 705 WHEN 9 THEN 905 WHEN 13 THEN 1205 ELSE 1810 END
 WHERE "COSTRUTTORE" = 1 AND "tipo" IN (1, 3) AND "tiporec" = 1;
UPDATE "RECUPERATORI STD" SET "altezza" = CASE "IDMACCHINA" WHEN 5 THEN 675 WHEN 9 THEN 871 WHEN 13 THEN 1302 ELSE 1902 END
 WHERE "COSTRUTTORE" = 1 AND "tipo" = 1 AND "tiporec" = 12;
