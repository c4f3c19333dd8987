-- Texts of the printed offer: the message that names the written PDF, and
-- the demo offer's references and
-- notes in each language of the document. Group 12.

CREATE TEMP TABLE "F" (
    "IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY,
    "IT" TEXT, "EN" TEXT
);

INSERT INTO "F" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- the written PDF
(12, 37400, 'Offerta salvata in PDF:', 'Offer saved as PDF:'),
-- the demo offer
(12, 37410, 'Ufficio tecnico', 'Technical office'),
(12, 37411, 'Progettazione impianti: Studio Alfa', 'Plant design: Studio Alfa'),
(12, 37412, 'Nuovo centro ricerche, edificio B', 'New research centre, building B'),
(12, 37413, 'Prezzi IVA esclusa. Unità consegnate in moduli di trasporto, montaggio in cantiere escluso.',
 'Prices without VAT. Units delivered in transport modules, assembly on site excluded.'),
(12, 37414, 'UTA 01 - Uffici, piani 1 e 2', 'AHU 01 - Offices, floors 1 and 2'),
(12, 37415, 'UTA 02 - Sala conferenze', 'AHU 02 - Conference hall'),
(12, 37416, 'UTA 03 - Laboratori', 'AHU 03 - Laboratories'),
(12, 37417, 'UTA', 'AHU');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "F";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "F";
DROP TABLE "F";
