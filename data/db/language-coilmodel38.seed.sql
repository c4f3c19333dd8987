-- Texts of the coil sections' model: the not-priced state of a coil loaded
-- from an offer and the message of a coil row that cannot be read. Italian
-- and English side by side.

CREATE TEMP TABLE "C38M" (
    "IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY,
    "IT" TEXT, "EN" TEXT
);

INSERT INTO "C38M" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(11, 38100, 'La batteria è stata caricata dall''offerta: prezzo, peso e dimensioni alettate si conoscono di nuovo dopo il suo calcolo.',
    'The coil was loaded from the offer: its price, weight and finned sizes are known again once it is calculated.'),
(11, 38101, 'La riga della batteria della sezione %1 non si può leggere: %2',
    'The coil row of section row %1 cannot be read: %2');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "C38M";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "C38M";
DROP TABLE "C38M";
