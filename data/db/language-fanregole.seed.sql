-- The texts the fan selection view's option rules show live with the view's
-- form (language-fanvista.seed.sql) and the motor choice and result grid
-- (language-fanmotori.seed.sql, language-fangriglia.seed.sql).

-- Two value texts of the fan options that the common texts word wrongly: the
-- plug fan (option 51, value 478) was English in the Italian table, and
-- option 54's value 172 is the ATEX explosion-proof motor, which the rules
-- allow only with the second maker.
UPDATE "Italiano" SET "DESCR" = 'Ventilatore a girante libera' WHERE "IDDESCR" = 478;
UPDATE "Italiano" SET "DESCR" = 'Motore antideflagrante ATEX' WHERE "IDDESCR" = 172;
UPDATE "English" SET "DESCR" = 'ATEX explosion-proof motor' WHERE "IDDESCR" = 172;
