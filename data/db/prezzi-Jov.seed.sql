-- Demo price list of product line 2 (Jov). It starts from the rows of
-- prezzi.seed.sql: the same codes, articles, phases and fixed times, with
-- the line's own list prices (8 % above those of product line 1, our own
-- figure). The labour rate MDP stays as it is.
UPDATE "PREZZI" SET "PREZZO" = round("PREZZO" * 1.08, 2) WHERE "CODINTERNO" <> 'MDP';

-- Structure components of the line's casing: the line names its profiles
-- without a series code ("P1" frame, "P2" omega, "A" corner piece, "G"
-- omega bracket, all of the 50 mm profile) and its default panel "5-5-3-1"
-- (pre-painted outer and inner sheet, 50 mm, mineral wool). Our own figures,
-- as for product line 1: a 50 mm extruded aluminium frame profile of about
-- 1.1 kg/m, a 50 mm double-skin panel with mineral wool of 90 kg/m3 about
-- 15 kg/m2. The structure load of the line takes the rows' codes and sizes
-- and sets their price and weight to 0.
INSERT INTO "COMPONENTI STRUTTURA" ("IDCOMP", "TIPOCOMP", "CODICE", "VALORE1", "VALORE2", "VALORE3", "PESO",
                                    "UNITAMISURA", "ARTICOLO", "FORNITORE", "NOTE", "DIM1", "DIM2", "FLAG",
                                    "PREZZO", "DESCRIZIONE", "PREZZO2") VALUES
    (11, 1, 'P1',      0, 0, 0, 1.10, 'ML', 'PRF-50-1',  NULL, NULL, 0, 0, 0, 9.20,  'Profilo telaio 50 mm', 0),
    (12, 2, 'P2',      0, 0, 0, 0.75, 'ML', 'PRF-50-2',  NULL, NULL, 0, 0, 0, 5.40,  'Profilo omega 50 mm', 0),
    (13, 3, 'A',       0, 0, 0, 0.16, 'NR', 'ANG-50',    NULL, NULL, 0, 0, 0, 3.40,  'Angolare 50 mm', 0),
    (14, 4, 'G',       0, 0, 0, 0.07, 'NR', 'SQU-50',    NULL, NULL, 0, 0, 0, 1.10,  'Squadretta omega 50 mm', 0),
    (15, 5, '5-5-3-1', 0, 0, 0, 15.40, 'MQ', 'PAN-50',   NULL, NULL, 1200, 2500, 0, 54.00, 'Pannello 50 mm preverniciato/preverniciato, lana minerale', 0);
