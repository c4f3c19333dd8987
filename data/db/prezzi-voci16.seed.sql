-- Demo prices of the transport modules' own sheet-metal parts (prices
-- database, both product lines): the lifting plates of [LAMIERATI]
-- pseudo-section 13000, four a module, priced by their part code.
--
-- Where the figures come from: our own estimate of the list price (euro,
-- before discount) of a folded and drilled lifting plate of 3 mm galvanised
-- steel, about 150 x 120 mm (0.45 kg of sheet, 4.80 euro with its bolts).
-- Category 7 is casing.
INSERT INTO "PREZZI" ("IDPREZZO", "CODICE", "CODINTERNO", "PREZZO", "CATEGORIA", "PESO", "VALORE1", "VALORE2", "DESCRIZIONE", "IDDESCRDB") VALUES
    (13001, 'PSL-300', 'PIASTRASOLLEV', 4.80, 7, 0.45, 0, 0, 'Piastra di sollevamento modulo', NULL);
