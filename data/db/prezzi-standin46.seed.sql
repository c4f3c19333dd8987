-- Demo catalogue rows of the humidifier maker's stand-in component (standin46):
-- the rows of every model, lance, hose and fitting code it answers.
--
-- The lance fittings the component answers with each model (one per lance,
-- by the bore of the producer's steam hose): stainless hose-to-lance
-- connectors with their clamps. The models, lances and hoses have their
-- rows in the umid46 price rows.
INSERT OR REPLACE INTO "PREZZI" ("IDPREZZO", "CODICE", "CODINTERNO", "PREZZO", "CATEGORIA", "PESO", "VALORE1", "VALORE2", "DESCRIZIONE", "IDDESCRDB") VALUES
    (4600921, 'RC22', 'RC22', 14.00, 8, 0.15, 0, 0, 'Raccordo lancia per tubo vapore DN 22', NULL),
    (4600922, 'RC40', 'RC40', 22.00, 8, 0.30, 0, 0, 'Raccordo lancia per tubo vapore DN 40', NULL);
