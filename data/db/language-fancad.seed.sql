-- Texts of the fan section's casing: the failure of a module that lacks the
-- walls its rules address.

CREATE TEMP TABLE "C42D" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "C42D" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(8, 43700, 'La sezione ventilatore in posizione %1 richiede le sei pareti del suo modulo; il modulo ne ha %2.', 'The fan section at position %1 needs the six walls of its module; the module has %2.');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", NULL FROM "C42D";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", NULL FROM "C42D";
DROP TABLE "C42D";
