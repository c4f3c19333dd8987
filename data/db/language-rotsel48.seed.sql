-- Rotary wheel: texts of this group (the wheel selection and its result choice).
--
-- Our own wording, Italian and English: the checks before a run, the
-- no-result message, the wheel makers' error codes (the first maker's code
-- table and ranges; Hoval 1160000 + code, the program's catalogue model
-- answering 1 to 8 and the component's own 9101 to 9105), the transport and
-- ErP warnings under the result grid. Where the maker keeps the meaning of a
-- code to itself the text is neutral and names the code. Meanings of the
-- first maker's codes from the wheel library's header (wheelsel/WendrixLib.h)
-- and of Hoval's from the catalogue model (components/hxselect/MotoriCatalogo.cpp).
-- Group 5: messages; 6: warnings. INSERT OR REPLACE, so that a text another
-- seed also gives does not stop the build.

CREATE TEMP TABLE "ROTSEL48" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "ROTSEL48" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- The checks before a run.
(5, 30070, 'La temperatura dell''aria di ripresa è uguale a quella dell''aria esterna: il recuperatore non può essere calcolato.', 'The return-air temperature equals the outdoor-air temperature: the heat exchanger cannot be calculated.'),
(5, 30080, 'Indicare una perdita di carico massima maggiore di 0 Pa.', 'Enter a maximum pressure drop above 0 Pa.'),
(5, 1159999, 'Il passo 1,8 mm non è disponibile per le ruote Hoval: scegliere un altro passo.', 'The 1.8 mm pitch is not available for Hoval wheels: choose another pitch.'),
-- No exchanger (the wheel and the plate exchanger show it).
(5, 1140005, 'Nessun recuperatore trovato per i dati indicati (risposta (V1)).', 'No heat exchanger found for the given data (answer (V1)).'),
-- The first maker's code table.
(5, 1155021, 'Ruota: l''involucro non entra nello spazio disponibile.', 'Wheel: the casing does not fit the space available.'),
(5, 1155022, 'Ruota: velocità frontale oltre 8 m/s.', 'Wheel: face velocity above 8 m/s.'),
(5, 1155023, 'Ruota: velocità frontale sotto 0,5 m/s.', 'Wheel: face velocity below 0.5 m/s.'),
(5, 1155024, 'Ruota: tipo di rotore non disponibile per questo diametro.', 'Wheel: rotor type not offered for this diameter.'),
(5, 1155025, 'Ruota: oltre 2500 mm la ruota richiede l''involucro.', 'Wheel: above 2500 mm the wheel needs its casing.'),
(5, 1155026, 'Ruota: azionamento non ammesso.', 'Wheel: drive not allowed.'),
(5, 1155027, 'Ruota: sigla della ruota grande mancante o troppo lunga.', 'Wheel: the large wheel''s type key is missing or too long.'),
(5, 1155028, 'Ruota: codice del canale non ammesso.', 'Wheel: channel code not allowed.'),
(5, 1155029, 'Ruota: apertura di installazione più grande di 2650 x 2600 mm.', 'Wheel: installation opening larger than 2650 x 2600 mm.'),
(5, 1155030, 'Ruota: la ruota è più grande dell''apertura di installazione.', 'Wheel: the wheel is larger than the installation opening.'),
(5, 1155031, 'Ruota: ruota oltre 2500 mm per l''apertura di installazione.', 'Wheel: wheel above 2500 mm for the installation opening.'),
(5, 1155032, 'Ruota: i lati dell''apertura differiscono di oltre 750 mm.', 'Wheel: the opening''s sides differ by more than 750 mm.'),
(5, 1155033, 'Ruota: apertura di oltre 900 mm più grande della ruota.', 'Wheel: opening more than 900 mm larger than the wheel.'),
(5, 1155034, 'Ruota: diametro oltre 2500 mm non ammesso per questa esecuzione.', 'Wheel: diameter above 2500 mm not allowed for this execution.'),
(5, 1155035, 'Ruota: diametro oltre 2500 mm non ammesso per questa opzione.', 'Wheel: diameter above 2500 mm not allowed for this option.'),
(5, 1155036, 'Ruota: il calcolo non converge con i dati indicati.', 'Wheel: the calculation does not converge for the given data.'),
(5, 1155037, 'Ruota: selezione non possibile (codice 1075).', 'Wheel: no selection possible (code 1075).'),
(5, 1155038, 'Ruota: selezione non possibile (codice 1112).', 'Wheel: no selection possible (code 1112).'),
(5, 1155039, 'Ruota: selezione non possibile (codice 1113).', 'Wheel: no selection possible (code 1113).'),
(5, 1155040, 'Ruota: selezione non possibile (codice 1114).', 'Wheel: no selection possible (code 1114).'),
(5, 1155041, 'Ruota: selezione non possibile (codice 1115).', 'Wheel: no selection possible (code 1115).'),
(5, 1155042, 'Ruota: selezione non possibile (codice 1116).', 'Wheel: no selection possible (code 1116).'),
(5, 1155043, 'Ruota: selezione non possibile (codice 1117).', 'Wheel: no selection possible (code 1117).'),
(5, 1155044, 'Ruota: selezione non possibile (codice 1118).', 'Wheel: no selection possible (code 1118).'),
(5, 1155046, 'Ruota: selezione non possibile (codice 1120).', 'Wheel: no selection possible (code 1120).'),
(5, 1155048, 'Ruota: l''accessorio richiede un diametro di almeno 1200 mm.', 'Wheel: the accessory needs a diameter of at least 1200 mm.'),
(5, 1155049, 'Ruota: selezione non possibile (codice 1123).', 'Wheel: no selection possible (code 1123).'),
(5, 1155050, 'Ruota: selezione non possibile (codice 1124).', 'Wheel: no selection possible (code 1124).'),
(5, 1155056, 'Ruota: il componente di verifica delle ruote grandi non è disponibile.', 'Wheel: the large-wheel verification component is not available.'),
(5, 1155057, 'Ruota: perdita di carico troppo alta per ogni diametro.', 'Wheel: pressure drop too high at every diameter.'),
(5, 1155058, 'Ruota: efficienza troppo bassa per ogni diametro.', 'Wheel: efficiency too low at every diameter.'),
(5, 1155059, 'Ruota: perdita di carico troppo alta ed efficienza troppo bassa.', 'Wheel: pressure drop too high and efficiency too low.'),
-- The first maker's ranges: 101 to 108, 109 to 120, 201 to 204.
(5, 1140360, 'Ruota: dati di selezione non validi (codice 101).', 'Wheel: selection data not valid (code 101).'),
(5, 1140370, 'Ruota: dati di selezione non validi (codice 102).', 'Wheel: selection data not valid (code 102).'),
(5, 1140380, 'Ruota: dati di selezione non validi (codice 103).', 'Wheel: selection data not valid (code 103).'),
(5, 1140390, 'Ruota: dati di selezione non validi (codice 104).', 'Wheel: selection data not valid (code 104).'),
(5, 1140400, 'Ruota: dati di selezione non validi (codice 105).', 'Wheel: selection data not valid (code 105).'),
(5, 1140410, 'Ruota: dati di selezione non validi (codice 106).', 'Wheel: selection data not valid (code 106).'),
(5, 1140420, 'Ruota: dati di selezione non validi (codice 107).', 'Wheel: selection data not valid (code 107).'),
(5, 1140430, 'Ruota: dati di selezione non validi (codice 108).', 'Wheel: selection data not valid (code 108).'),
(5, 1141500, 'Ruota: condizioni dell''aria fuori campo (codice 109).', 'Wheel: air conditions out of range (code 109).'),
(5, 1141510, 'Ruota: condizioni dell''aria fuori campo (codice 110).', 'Wheel: air conditions out of range (code 110).'),
(5, 1141520, 'Ruota: condizioni dell''aria fuori campo (codice 111).', 'Wheel: air conditions out of range (code 111).'),
(5, 1141530, 'Ruota: condizioni dell''aria fuori campo (codice 112).', 'Wheel: air conditions out of range (code 112).'),
(5, 1141540, 'Ruota: condizioni dell''aria fuori campo (codice 113).', 'Wheel: air conditions out of range (code 113).'),
(5, 1141550, 'Ruota: condizioni dell''aria fuori campo (codice 114).', 'Wheel: air conditions out of range (code 114).'),
(5, 1141560, 'Ruota: condizioni dell''aria fuori campo (codice 115).', 'Wheel: air conditions out of range (code 115).'),
(5, 1141570, 'Ruota: condizioni dell''aria fuori campo (codice 116).', 'Wheel: air conditions out of range (code 116).'),
(5, 1141580, 'Ruota: condizioni dell''aria fuori campo (codice 117).', 'Wheel: air conditions out of range (code 117).'),
(5, 1141590, 'Ruota: condizioni dell''aria fuori campo (codice 118).', 'Wheel: air conditions out of range (code 118).'),
(5, 1141600, 'Ruota: condizioni dell''aria fuori campo (codice 119).', 'Wheel: air conditions out of range (code 119).'),
(5, 1141610, 'Ruota: condizioni dell''aria fuori campo (codice 120).', 'Wheel: air conditions out of range (code 120).'),
(5, 1142000, 'Ruota: configurazione del cliente non valida (codice 201).', 'Wheel: customer configuration not valid (code 201).'),
(5, 1142010, 'Ruota: configurazione del cliente non valida (codice 202).', 'Wheel: customer configuration not valid (code 202).'),
(5, 1142020, 'Ruota: configurazione del cliente non valida (codice 203).', 'Wheel: customer configuration not valid (code 203).'),
(5, 1142030, 'Ruota: configurazione del cliente non valida (codice 204).', 'Wheel: customer configuration not valid (code 204).'),
-- Hoval: 1160000 for any code without a text of its own. The plate
-- exchanger shows the same ids: the wording names no wheel.
(5, 1160000, 'Recuperatore Hoval: selezione non possibile con i dati indicati.', 'Hoval exchanger: no selection possible for the given data.'),
(5, 1160001, 'Recuperatore Hoval: dati di ingresso non validi.', 'Hoval exchanger: input data not valid.'),
(5, 1160002, 'Recuperatore Hoval: nessun recuperatore entra nell''altezza disponibile.', 'Hoval exchanger: no exchanger fits the height available.'),
(5, 1160003, 'Recuperatore Hoval: nessun recuperatore entra nella lunghezza disponibile.', 'Hoval exchanger: no exchanger fits the length available.'),
(5, 1160004, 'Recuperatore Hoval: velocità frontale fuori campo per ogni recuperatore.', 'Hoval exchanger: face velocity out of range for every exchanger.'),
(5, 1160005, 'Recuperatore Hoval: perdita di carico troppo alta per ogni recuperatore.', 'Hoval exchanger: pressure drop too high for every exchanger.'),
(5, 1160006, 'Recuperatore Hoval: efficienza troppo bassa per ogni recuperatore.', 'Hoval exchanger: efficiency too low for every exchanger.'),
(5, 1160007, 'Recuperatore Hoval: nessuna serie di recuperatori per i dati indicati.', 'Hoval exchanger: no exchanger series for the given data.'),
(5, 1160008, 'Recuperatore Hoval: temperatura o umidità dell''aria fuori campo.', 'Hoval exchanger: air temperature or humidity out of range.'),
(5, 1169101, 'Recuperatore Hoval: prodotto non servito dal componente di selezione.', 'Hoval exchanger: product not served by the selection component.'),
(5, 1169102, 'Recuperatore Hoval: le tabelle del produttore non sono disponibili.', 'Hoval exchanger: the maker''s tables are not available.'),
(5, 1169103, 'Recuperatore Hoval: dati di selezione non validi.', 'Hoval exchanger: selection data not valid.'),
(5, 1169104, 'Recuperatore Hoval: il calcolo del produttore non è riuscito.', 'Hoval exchanger: the maker''s calculation failed.'),
(5, 1169105, 'Recuperatore Hoval: il produttore ha rifiutato i dati.', 'Hoval exchanger: the maker refused the data.'),
-- Warnings under the result grid: the transport of a large wheel by
-- transport kind 1 to 3 (truck, container, low-loader, as texts 157350 to
-- 157370 name them), ErP.
(6, 15632, 'Ruota di 2500 mm o più: verificarne il trasporto su camion standard.', 'Wheel of 2500 mm or more: check its transport on a standard truck.'),
(6, 15633, 'Ruota di 2500 mm o più: non entra in un container, prevedere il trasporto smontata.', 'Wheel of 2500 mm or more: it does not fit a container, plan to ship it dismantled.'),
(6, 15634, 'Ruota di 2500 mm o più: verificarne il trasporto su pianale ribassato.', 'Wheel of 2500 mm or more: check its transport on a low-loader.'),
(6, 157390, 'Efficienza del recuperatore sotto il limite ErP del 67 %.', 'Heat-recovery efficiency below the ErP limit of 67 %.'),
(6, 157391, 'Efficienza del recuperatore sotto il limite ErP del 73 %.', 'Heat-recovery efficiency below the ErP limit of 73 %.');

INSERT OR REPLACE INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "ROTSEL48";
INSERT OR REPLACE INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "ROTSEL48";
DROP TABLE "ROTSEL48";
