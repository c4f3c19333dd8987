-- The agencies an offer belongs to (the offer selection and the import read
-- them from the machines database of product line 1). Agency 1 is the
-- company's own sales office; the others are outside agencies, whose offers
-- only internal use lists.
CREATE TABLE "AGENZIE" (
    "IDAGENZIA" INTEGER NOT NULL PRIMARY KEY,
    "AGENZIA"   TEXT NOT NULL,
    "LOCALITA"  TEXT
);

INSERT INTO "AGENZIE" ("IDAGENZIA", "AGENZIA", "LOCALITA") VALUES
    (1, 'Sede - ufficio commerciale', 'Padova'),
    (2, 'Agenzia Lombardia', 'Milano'),
    (3, 'Agenzia Centro Italia', 'Roma');
