-- Texts of the steam humidifier's selection and prices (umidsel46).
--
-- Our own wording, Italian and English: the messages of the humidifier
-- maker's component (model search errors -k and atomiser result codes; the
-- codes whose meaning the component keeps to itself get a neutral text with
-- the code) and the bill-of-materials description of the network-steam
-- lances. Group 5: messages; 46: the steam humidifier. INSERT OR REPLACE,
-- so that a text another seed also gives does not stop the build.

CREATE TEMP TABLE "UMS46" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "UMS46" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- Model search (ordinal 5), error k of a result -k.
(5, 1140220, 'Ricerca del componente di selezione non riuscita.', 'The selection component''s search failed.'),
(5, 1140440, 'Portata di vapore mancante o non valida.', 'Steam flow missing or not valid.'),
(5, 1140450, 'Nessuna portata d''aria nella sezione.', 'No air flow at the section.'),
(5, 1140460, 'Passaggio della sezione troppo piccolo per le lance di vapore.', 'The passage of the section is too small for the steam lances.'),
(5, 1140470, 'Condizioni dell''aria in ingresso o in uscita fuori campo.', 'Inlet or outlet air state out of range.'),
(5, 1140480, 'Condizione di uscita oltre la saturazione.', 'Outlet state beyond saturation.'),
(5, 1140490, 'Nessun produttore di vapore di questo tipo.', 'No steam producer of this kind.'),
(5, 1140495, 'Libreria di calcolo degli umidificatori non disponibile.', 'The humidifier calculation library is not available.'),
-- Atomiser sizing (ordinal 2), result code.
(5, 1140500, 'Dimensionamento dell''atomizzatore non riuscito.', 'The atomiser sizing failed.'),
(5, 1140510, 'Atomizzatore: nessuna portata d''aria.', 'Atomiser: no air flow.'),
(5, 1140520, 'Atomizzatore: passaggio della sezione mancante.', 'Atomiser: no passage at the section.'),
(5, 1140530, 'Atomizzatore: lunghezza camera non disponibile.', 'Atomiser: chamber length not available.'),
(5, 1140540, 'Atomizzatore: dati fuori dal campo del calcolo (codice 31).', 'Atomiser: data outside the range of the calculation (code 31).'),
(5, 1140545, 'Atomizzatore: dati fuori dal campo del calcolo (codice 33).', 'Atomiser: data outside the range of the calculation (code 33).'),
(5, 1140546, 'Atomizzatore: dati fuori dal campo del calcolo (codice 34).', 'Atomiser: data outside the range of the calculation (code 34).'),
(5, 1140550, 'Atomizzatore: numero di circuiti fuori campo (da 1 a 4).', 'Atomiser: number of circuits out of range (1 to 4).'),
(5, 1140560, 'Atomizzatore: nessun incremento di umidità da ingresso a uscita.', 'Atomiser: no humidity increase from inlet to outlet.'),
(5, 1140570, 'Atomizzatore: condizione di uscita oltre la saturazione.', 'Atomiser: outlet state beyond saturation.'),
(5, 1140580, 'Atomizzatore: materiale della pompa sconosciuto.', 'Atomiser: unknown pump material.'),
(5, 1140590, 'Atomizzatore: nessun modello abbastanza grande.', 'Atomiser: no model large enough.'),
(5, 1140600, 'Atomizzatore: dati fuori dal campo del calcolo (codice 10).', 'Atomiser: data outside the range of the calculation (code 10).'),
(5, 1140610, 'Atomizzatore: dati fuori dal campo del calcolo (codice 11).', 'Atomiser: data outside the range of the calculation (code 11).'),
(5, 1140620, 'Atomizzatore: dati fuori dal campo del calcolo (codice 4000).', 'Atomiser: data outside the range of the calculation (code 4000).'),
(5, 1140630, 'Atomizzatore: dati fuori dal campo del calcolo (codice 4010).', 'Atomiser: data outside the range of the calculation (code 4010).'),
-- Bill of materials.
(46, 506761, 'Lancia vapore di rete inox', 'Stainless network steam lance'),
-- Bill of materials of the atomiser's own equipment (its two price rows).
(46, 161033, 'Atomizzatore ad alta pressione: stazione di pompaggio e regolatore', 'High-pressure atomiser: pump station and controller'),
(46, 161034, 'Atomizzatore ad alta pressione: rampe e ugelli', 'High-pressure atomiser: nozzle racks and heads');

INSERT OR REPLACE INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "UMS46";
INSERT OR REPLACE INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "UMS46";
DROP TABLE "UMS46";
