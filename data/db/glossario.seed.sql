-- The demo glossary: priced items an offer may carry besides its units.
INSERT INTO "GLOSSARIO" ("IDGLOSSARIO", "DESCRIZIONE", "PREZZO", "GLOSSARIO") VALUES
(1, 'Collaudo in fabbrica alla presenza del cliente', 650, 'Prova di funzionamento dell''unità in fabbrica con verbale firmato.'),
(2, 'Imballo per spedizione via mare', 420.5, 'Gabbia in legno trattato e film barriera.'),
(3, 'Kit antivibranti per ventilatori', 180, NULL),
(4, 'Manuale di uso e manutenzione in lingua inglese', 0, NULL),
(5, 'Messa in servizio in cantiere (una giornata)', 890, 'Tecnico in cantiere per una giornata lavorativa, viaggio escluso.'),
(6, 'Quadro elettrico di potenza e comando', 2350.75, NULL),
(7, 'Supporti di sollevamento smontabili', 145, NULL),
(8, 'Tettuccio per installazione esterna', 510, 'Tetto in lamiera preverniciata con gocciolatoio.');
