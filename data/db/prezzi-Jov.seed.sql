-- Demo price list of product line 2 (Jov). It starts from the rows of
-- prezzi.seed.sql: the same codes, articles, phases and fixed times, with
-- the line's own list prices (8 % above those of product line 1, our own
-- figure). The labour rate MDP stays as it is.
UPDATE "PREZZI" SET "PREZZO" = round("PREZZO" * 1.08, 2) WHERE "CODINTERNO" <> 'MDP';
