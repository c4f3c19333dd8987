-- Texts of the humidifier maker's component (standin46), Italian and
-- English: the model search's errors (code k of a result -k) and the
-- atomiser sizing's result codes, worded for what our stand-in answers.
-- Group 6: component messages.

CREATE TEMP TABLE "UMC46" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "UMC46" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
(6, 1140220, 'Errore del componente di calcolo dell''umidificatore.', 'Error of the humidifier calculation component.'),
(6, 1140440, 'Nessuna portata di vapore da produrre: l''aumento di umidità è nullo.', 'No steam flow to produce: the humidity increase is zero.'),
(6, 1140450, 'Portata d''aria nulla.', 'No air flow.'),
(6, 1140460, 'La sezione di passaggio non accoglie lance di vapore.', 'The passage takes no steam lances.'),
(6, 1140470, 'Stato dell''aria impossibile (temperatura o umidità fuori campo).', 'Impossible air state (temperature or humidity out of range).'),
(6, 1140480, 'L''aria in uscita supera la saturazione.', 'The outlet air is beyond saturation.'),
(6, 1140490, 'Nessun produttore di vapore di questo tipo.', 'No steam producer of this kind.'),
(6, 1140495, 'Catalogo del componente umidificatore mancante o illeggibile.', 'The humidifier component''s catalogue is missing or unreadable.'),
(6, 1140500, 'Dimensionamento dell''atomizzatore non riuscito.', 'The atomiser could not be sized.'),
(6, 1140510, 'Atomizzatore: portata d''aria nulla.', 'Atomiser: no air flow.'),
(6, 1140520, 'Atomizzatore: sezione di passaggio nulla.', 'Atomiser: no passage.'),
(6, 1140530, 'Atomizzatore: camera di umidificazione mancante.', 'Atomiser: no humidification chamber.'),
(6, 1140540, 'Atomizzatore: tipo di alimentazione sconosciuto.', 'Atomiser: unknown supply kind.'),
(6, 1140545, 'Atomizzatore: lato di collegamento sconosciuto.', 'Atomiser: unknown connection side.'),
(6, 1140546, 'Atomizzatore: smorzatore non disponibile per questo modello.', 'Atomiser: no damper for this model.'),
(6, 1140550, 'Atomizzatore: numero di circuiti fuori campo (da 1 a 4).', 'Atomiser: number of circuits out of range (1 to 4).'),
(6, 1140560, 'Atomizzatore: nessun aumento di umidità tra ingresso e uscita.', 'Atomiser: no humidity increase from inlet to outlet.'),
(6, 1140570, 'Atomizzatore: l''aria in uscita supera la saturazione.', 'Atomiser: the outlet air is beyond saturation.'),
(6, 1140580, 'Atomizzatore: materiale della pompa sconosciuto.', 'Atomiser: unknown pump material.'),
(6, 1140590, 'Atomizzatore: nessun modello abbastanza grande.', 'Atomiser: no model large enough.'),
(6, 1140600, 'Atomizzatore: pressione dell''acqua fuori campo.', 'Atomiser: water pressure out of range.'),
(6, 1140610, 'Atomizzatore: temperatura dell''aria fuori campo.', 'Atomiser: air temperature out of range.'),
(6, 1140620, 'Atomizzatore: licenza del componente non valida.', 'Atomiser: the component''s licence is not valid.'),
(6, 1140630, 'Atomizzatore: codice cliente non riconosciuto.', 'Atomiser: customer code not recognised.');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", "IT" FROM "UMC46";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", "EN" FROM "UMC46";
DROP TABLE "UMC46";
