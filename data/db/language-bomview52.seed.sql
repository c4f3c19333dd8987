-- Texts of the bill-of-materials view, its commands and the job-number dialog.
-- Italian and English side by side.

CREATE TEMP TABLE "TX" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "TX" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(9, 60140, 'Per questa linea di prodotto l''esportazione verso il gestionale si avvia con "Esporta verso il gestionale" della distinta base.', 'For this product line the ERP export starts from "Export to the ERP system" of the bill of materials.'),
(9, 60141, 'Generazione distinta base', 'Bill of materials generation'),
(9, 60142, 'Numero commessa', 'Job number'),
(9, 60143, 'Anno', 'Year'),
(9, 60144, 'Codice prodotto finito', 'Finished-product code'),
(9, 60145, 'Macchina con quadro elettrico', 'Unit with control panel');

-- Print descriptions carry their second text; here it repeats the first.
INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", "IT" FROM "TX";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", "EN" FROM "TX";
DROP TABLE "TX";

-- The labels of the bill's commands (tool-tips and ribbon): each names what
-- its command does.
CREATE TEMP TABLE "CMD" ("IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);
INSERT INTO "CMD" ("IDDESCR", "IT", "EN") VALUES
(150320, 'Esporta i nuovi articoli', 'Export the new articles'),
(150330, 'Importa i nuovi articoli', 'Import the new articles'),
(150340, 'Crea la distinta base', 'Create the bill of materials'),
(150350, 'Esporta verso il gestionale', 'Export to the ERP system'),
(150360, 'Importa i codici del gestionale', 'Import the ERP codes'),
(150364, 'Avviso esportazione gestionale', 'ERP export notice'),
(150365, 'Distinta base in Excel', 'Bill of materials to Excel'),
(150370, 'Tempi di lavorazione in Excel', 'Labour times to Excel');
UPDATE "Italiano" SET "DESCR" = (SELECT "IT" FROM "CMD" WHERE "CMD"."IDDESCR" = "Italiano"."IDDESCR"),
  "DESCR1" = (SELECT "IT" FROM "CMD" WHERE "CMD"."IDDESCR" = "Italiano"."IDDESCR")
  WHERE "IDDESCR" IN (SELECT "IDDESCR" FROM "CMD");
UPDATE "English" SET "DESCR" = (SELECT "EN" FROM "CMD" WHERE "CMD"."IDDESCR" = "English"."IDDESCR"),
  "DESCR1" = (SELECT "EN" FROM "CMD" WHERE "CMD"."IDDESCR" = "English"."IDDESCR")
  WHERE "IDDESCR" IN (SELECT "IDDESCR" FROM "CMD");
DROP TABLE "CMD";
