-- The template kinds of the template information (product line 2 reads
-- them; the tables exist in both machines databases). DESCR is the text
-- number of the kind's name in the language database. An arrangement
-- belongs to a type: its ID is counted within the type.
CREATE TABLE "TEMPLATE_TIPO" (
    "ID"    INTEGER NOT NULL PRIMARY KEY,
    "DESCR" INTEGER NOT NULL
);
CREATE TABLE "TEMPLATE_DISPOSIZIONE" (
    "ID"    INTEGER NOT NULL,
    "DESCR" INTEGER NOT NULL,
    "TIPO"  INTEGER NOT NULL,
    PRIMARY KEY ("TIPO", "ID")
);
CREATE TABLE "TEMPLATE_TRATTAMENTO" (
    "ID"    INTEGER NOT NULL PRIMARY KEY,
    "DESCR" INTEGER NOT NULL
);

INSERT INTO "TEMPLATE_TIPO" ("ID", "DESCR") VALUES (1, 92101), (2, 92102), (3, 92103);
INSERT INTO "TEMPLATE_DISPOSIZIONE" ("ID", "DESCR", "TIPO") VALUES
    (1, 92111, 1), (2, 92112, 1),
    (1, 92114, 2), (2, 92113, 2),
    (1, 92113, 3), (2, 92114, 3);
INSERT INTO "TEMPLATE_TRATTAMENTO" ("ID", "DESCR") VALUES (1, 92121), (2, 92122), (3, 92123);
