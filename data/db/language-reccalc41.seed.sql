-- Texts of the run-around recovery coil pair's calculation: the refusals
-- of its checks, the face-velocity warnings and the minimum efficiency the
-- Ecodesign setting asks of the pair.
-- Group 6: coils.

CREATE TEMP TABLE "RC41" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "RC41" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(6, 47565, 'Indicare il numero di circuiti di entrambe le batterie.', 'Enter the number of circuits of both coils.'),
(6, 131018, 'Efficienza minima richiesta dalla normativa Ecodesign: (V1) %', 'Minimum efficiency the Ecodesign rules ask for: (V1) %'),
(6, 148090, 'Velocità frontale oltre il limite di (V1) m/s.', 'Face velocity above the limit of (V1) m/s.'),
(6, 166980, 'Coppia di batterie di recupero non valida: servono una batteria lato aria esterna e una lato ripresa con temperature d''ingresso diverse di oltre 5 K.', 'Recovery coil pair not valid: it needs an outdoor-air coil and a return-air coil whose inlet temperatures differ by more than 5 K.'),
(6, 1000003, 'Velocità frontale di una batteria non superiore a 0,5 m/s: aumentare la portata o ridurre la sezione.', 'The face velocity of a coil is not above 0.5 m/s: raise the air flow or reduce the face.');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "RC41";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "RC41";
DROP TABLE "RC41";
