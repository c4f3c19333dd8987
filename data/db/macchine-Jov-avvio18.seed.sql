-- Product line 2 (Jov) start-up tables that differ from line 1: the line
-- builds its coils with thinner fins and a smaller header, so its heating
-- coils leave the air at most at 50 C and its cooling coils at least at
-- 10 C (our own figures for the demo line).
DELETE FROM "LIMITI_BATTERIE";
INSERT INTO "LIMITI_BATTERIE" ("IDLIMITIBATTERIE", "SEZIONE", "TIPO", "TAMIN", "TAMAX", "TFINMIN", "TFINMAX",
                               "TCODMIN", "TCODMAX", "PRESSASSMIN", "PRESSASSMAX", "TEVAPMIN", "TEVAPMAX") VALUES
    (101, 3, 0, 18,  40, 10,   NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (102, 4, 0, -25, 35, NULL, 50,   NULL, NULL, NULL, NULL, NULL, NULL);
