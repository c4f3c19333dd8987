-- Texts of the internal price-detail report of a detailed pricing: header,
-- casing weights and items, technical compartment, labour-time blocks and
-- the price summary. Italian and English side by side; "(V1)" is replaced
-- by the program (the air flow or the item's code).

CREATE TEMP TABLE "TD" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "TD" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- header
(8, 70100, 'Portata aria (V1) m³/h', 'Air flow (V1) m³/h'),
(8, 70110, 'Rif. cliente: ', 'Customer ref.: '),
(8, 70120, 'Cliente: ', 'Customer: '),
(8, 70130, 'Numero d''ordine', 'Order number'),
(8, 70140, 'Dati d''ordine', 'Order data'),
(8, 70150, 'Dettaglio prezzi - uso interno', 'Price detail - internal use'),
(8, 70160, 'Carpenteria in acciaio inox', 'Stainless-steel casing'),
(8, 70170, 'Carpenteria in alluminio', 'Aluminium casing'),
(8, 70180, 'Carpenteria in lamiera zincata', 'Galvanised-steel casing'),
(8, 70190, 'Lamiera al kg: ', 'Sheet per kg: '),
-- casing weights and items
(8, 70270, 'Carpenteria', 'Casing'),
(8, 70275, 'Riepilogo prezzi', 'Price summary'),
(8, 70280, 'Peso struttura', 'Frame weight'),
(8, 70290, 'Peso pannelli', 'Panel weight'),
(8, 70300, 'Peso basamento', 'Base-frame weight'),
(8, 70310, 'Peso sezioni', 'Section weight'),
(8, 70320, 'Peso totale unità', 'Total unit weight'),
(8, 70330, 'Profilo struttura (V1) m', 'Frame profile (V1) m'),
(8, 70340, 'Profilo omega (V1) m', 'Omega profile (V1) m'),
(8, 70350, 'Giunti omega (V1) n.', 'Omega joints (V1) no.'),
(8, 70360, 'Guarnizione (V1) m', 'Gasket (V1) m'),
(8, 70370, 'Angoli (V1) n.', 'Corner pieces (V1) no.'),
(8, 70380, 'Pannelli (V1) m²', 'Panels (V1) m²'),
(8, 70390, 'Basamento (V1) kg', 'Base frame (V1) kg'),
(8, 70400, 'Piedini (V1) n.', 'Feet (V1) no.'),
(8, 70410, 'al kg', 'per kg'),
(8, 70420, 'al metro', 'per metre'),
(8, 70430, 'cad.', 'each'),
(8, 70440, 'al m²', 'per m²'),
(8, 70450, 'Staffe basamento (V1) n.', 'Base-frame brackets (V1) no.'),
-- price summary
(8, 70501, 'Manodopera carpenteria', 'Casing labour'),
(8, 70521, 'Bacinelle raccolta condensa', 'Condensate drain pans'),
(8, 70530, 'Lamiere sezioni', 'Section sheet metal'),
(8, 70540, 'Prezzo carpenteria', 'Casing price'),
(8, 70550, 'Materiali sezioni', 'Section materials'),
(8, 70560, 'Manodopera sezioni', 'Section labour'),
(8, 70570, 'Moltiplicatore', 'Multiplier'),
(8, 70580, 'Prezzo dopo moltiplicatore', 'Price after multiplier'),
(8, 70590, 'Extra prezzi', 'Price extras'),
(8, 70600, 'Totale extra', 'Extras total'),
(8, 70610, 'Sconto %', 'Discount %'),
(8, 70620, 'Prezzo di listino', 'List price'),
(8, 70640, 'Prezzo prima del moltiplicatore', 'Price before multiplier'),
(8, 537810, 'Documentazione tecnica', 'Technical documentation'),
-- technical compartment
(8, 89990, 'Lato ispezione', 'Inspection side'),
(8, 89991, 'Lato ripresa', 'Return-air side'),
(8, 89992, ', piano inferiore', ', lower deck'),
(8, 89993, ', piano superiore', ', upper deck'),
-- labour-time blocks
(8, 155050, 'Basamento', 'Base frame'),
(8, 155060, 'Piedini', 'Feet'),
(8, 155070, 'Staffe basamento', 'Base-frame brackets'),
(8, 155155, 'Tempi per modulo', 'Times per module'),
(8, 157371, 'Lamierati regolazione', 'Controls sheet parts'),
(8, 157372, 'Lamierati moduli', 'Module sheet parts'),
(8, 31040, 'Modulo', 'Module');

-- Print descriptions carry their second text; here it repeats the first.
INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "TD";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "TD";
DROP TABLE "TD";
