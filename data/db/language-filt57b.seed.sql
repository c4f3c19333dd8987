-- Texts of the filter-bank sheet of the production form: its title and
-- cancel button, the two tab captions of a heat-recovery section's banks,
-- the page's labels and buttons, the status line's labels and the warning
-- of a bank that does not fit the section's passage. Italian and English
-- side by side.

CREATE TEMP TABLE "TX" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "TX" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(8, 700000, 'Dimensionamento banco filtri', 'Filter bank layout'),
(8, 700001, 'N° Righe', 'No. of rows'),
(8, 700002, 'N° Colonne', 'No. of columns'),
(8, 700003, 'Dimensioni cella', 'Cell size'),
(8, 700006, 'Banco calcolato entro le dimensioni dell''unità', 'Bank calculated within the unit sizes'),
(8, 700007, 'Reset Banco', 'Reset bank'),
(8, 700008, 'Il banco filtri non entra nel passaggio della sezione!', 'The filter bank does not fit the section''s passage!'),
(8, 700011, 'Offset Y vista laterale (mm)', 'Y offset, side view (mm)'),
(8, 700012, 'Offset Y vista in pianta (mm)', 'Y offset, plan view (mm)'),
(8, 700016, 'Reset Dim. Filtro', 'Reset filter size'),
(8, 700017, 'Filtro Extra Colonna', 'Extra strip filter'),
(8, 700018, 'Banco filtri:', 'Filter bank:'),
(8, 700019, 'Area:', 'Area:'),
(8, 700021, 'Passaggio:', 'Passage:'),
(8, 700022, 'Diff. Y:', 'Diff. Y:'),
(8, 700023, 'Diff. X:', 'Diff. X:'),
(8, 700024, 'Banco STD', 'Standard bank'),
(8, 700025, 'Velocità:', 'Velocity:'),
(8, 700113, 'Filtro principale', 'Main filter'),
(8, 700114, 'Filtro aggiuntivo', 'Additional filter'),
(8, 700115, 'Reset Dim. Filtro', 'Reset filter size'),
(8, 700205, 'Estrazione laterale', 'Side extraction');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", "IT" FROM "TX";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", "EN" FROM "TX";
DROP TABLE "TX";
