-- The Jov edition's language database starts from the same texts
-- (language.seed.sql runs first) and words a few of them its own way.
UPDATE "Italiano" SET "DESCR" = 'Configurazione Jov' WHERE "IDDESCR" = 29590;
UPDATE "English"  SET "DESCR" = 'Jov options' WHERE "IDDESCR" = 29590;
