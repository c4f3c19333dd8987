-- The price multipliers by face area (MOLTIPLICATORI_PREZZO), shared by both
-- product lines: the factor from the unit's cost (materials, casing and
-- labour) to its list price, in table order for units up to 0.825 m2 of
-- face area, up to 2.92 m2 and above.
--
-- Where the figures come from: our own estimates of the cost-to-list
-- mark-up of a European air-handling-unit range, 1.4 to 1.7, lower for the
-- larger sizes, whose cost carries more bought-in parts; thick panels and
-- thermal-break profiles a little above the standard build, the aluminium
-- series in between.
INSERT INTO "MOLTIPLICATORI_PREZZO" ("MOLTSOTTILE", "MOLTSPESSO", "MOLTTAGLIOTERMICO", "MOLTALLUMINIO") VALUES
    (1.62, 1.66, 1.70, 1.65),
    (1.52, 1.56, 1.60, 1.55),
    (1.42, 1.45, 1.49, 1.44);
