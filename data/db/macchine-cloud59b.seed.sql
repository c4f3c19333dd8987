-- The agencies in the cloud store: the four-character code that begins the
-- keys of their shared offers and users, and the company (the brand
-- configuration's COMPANY) each belongs to. The remote project dialog lists
-- the company's agencies in internal use, else the one of the profile's code.
ALTER TABLE "AGENZIE" ADD COLUMN "CODAGENZIA" TEXT COLLATE NOCASE;
ALTER TABLE "AGENZIE" ADD COLUMN "COMPANY" INTEGER;

UPDATE "AGENZIE" SET "CODAGENZIA" = '0000', "COMPANY" = 1 WHERE "IDAGENZIA" = 1;
UPDATE "AGENZIE" SET "CODAGENZIA" = 'LO01', "COMPANY" = 1 WHERE "IDAGENZIA" = 2;
UPDATE "AGENZIE" SET "CODAGENZIA" = 'CE01', "COMPANY" = 1 WHERE "IDAGENZIA" = 3;
