-- Product line 2 (Jov) start-up tables that differ from line 1: the line
-- builds its coils with thinner fins and a smaller header, so its heating
-- coils take hot water of 35 to 120 C and its cooling coils chilled water
-- or brine of -5 to 18 C (the entering fluid, TFINMIN/TFINMAX; our own
-- figures for the demo line).
DELETE FROM "LIMITI_BATTERIE";
INSERT INTO "LIMITI_BATTERIE" ("IDLIMITIBATTERIE", "SEZIONE", "TIPO", "TAMIN", "TAMAX", "TFINMIN", "TFINMAX",
                               "TCODMIN", "TCODMAX", "PRESSASSMIN", "PRESSASSMAX", "TEVAPMIN", "TEVAPMAX") VALUES
    (101, 3, 0, 18,  40, -5, 18,  NULL, NULL, NULL, NULL, NULL, NULL),
    (102, 4, 0, -25, 35, 35, 120, NULL, NULL, NULL, NULL, NULL, NULL);
