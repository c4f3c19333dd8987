-- Reference filter pressure drops (Pa) of the ErP filter corrections, at 1,
-- 1.5, 2, 2.5, 3, 3.5 and 6 m/s face velocity: the mean of the clean and the
-- recommended final drop of the reference filter stages. Demo figures shaped
-- on typical catalogue curves of pleated panel filters (ISO ePM10 50 %, M5)
-- and of a panel plus bag filter pair (ISO coarse 60 % + ISO ePM1 60 %,
-- G4 + F7); not measured values.
INSERT INTO "PERDITE DI CARICO" ("IDSEZIONE", "DP10", "DP15", "DP20", "DP25", "DP30", "DP35", "DP60", "DESCRIZIONE", "DPFINALE", "DPEXTRA") VALUES
    (111,  40,  62,  85, 110, 138, 168, 330, 'ErP reference filter, return side (M5)', NULL, NULL),
    (112,  90, 135, 180, 228, 280, 335, 640, 'ErP reference filter, supply side (G4 + F7)', NULL, NULL);
