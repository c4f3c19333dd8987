-- Texts of the steam coil: its page (dialog 197), the refusals and warnings
-- of its calculation's checks (the limit in place of "(V1)"), the catalogue
-- without a fitting steam coil, the short descriptions and the texts of our
-- own (40300 to 40499, 40750 to 40799). Group 40.

CREATE TEMP TABLE "S40" (
    "IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY,
    "IT" TEXT, "EN" TEXT
);

INSERT INTO "S40" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- the fluid and the page's labels
(40, 47290, 'Vapore', 'Steam'),
(40, 47100, 'Pressione vapore (bar ass.)', 'Steam pressure (bar abs.)'),
-- the checks
(40, 47510, 'Indicare la pressione o la temperatura del vapore.', 'Give the steam pressure or the steam temperature.'),
(40, 47515, 'La temperatura di uscita dell''aria richiesta supera la temperatura del vapore.', 'The requested air outlet temperature is above the steam temperature.'),
(40, 102905, 'Pressione del vapore inferiore al limite di progetto ((V1) bar).', 'Steam pressure below the design limit ((V1) bar).'),
(40, 102907, 'Pressione del vapore superiore al limite di progetto ((V1) bar).', 'Steam pressure above the design limit ((V1) bar).'),
(40, 30315, 'Nessuna batteria a vapore del catalogo soddisfa i dati di progetto.', 'No catalogue steam coil meets the design data.'),
-- short descriptions
(40, 102190, 'Batteria di riscaldamento a vapore', 'Steam heating coil'),
(40, 102195, 'Predisposizione per batteria di riscaldamento a vapore', 'Provision for a steam heating coil'),
-- our own
(40, 40300, 'Nessuna aletta dell''elenco è ammessa per la batteria a vapore con questo materiale e passo alette: scegliere un''altra aletta o un altro passo.', 'No fin of the list may be used on a steam coil with this material and fin pitch: choose another fin or fin pitch.'),
(40, 40310, 'La riga della batteria a vapore della sezione %1 non si può leggere: %2', 'The steam coil row of section row %1 cannot be read: %2'),
(40, 40320, 'Temperatura condensazione', 'Condensing temperature'),
(40, 40321, 'Portata vapore kg/h', 'Steam flow kg/h'),
(40, 40322, 'Pressione vapore calcolata (bar ass.)', 'Steam pressure calculated (bar abs.)'),
(40, 40750, 'Perdita di carico condensa', 'Condensate pressure drop');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "S40";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1")
    SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "S40";
DROP TABLE "S40";
