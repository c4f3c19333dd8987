-- Demo catalogue rows of the humidifier sections (umidpac46): the
-- evaporative pack (type 18) and the spray nozzles (type 19), their
-- options, pumps, nozzles, pressure-drop and attenuation rows, and the
-- droplet separators' rows they add to (1001 single fold, 1003 triple fold,
-- 1005 splash guard).

-- Type 18 gains the pack (118) and the separator material (68) beside the
-- water circuit (66), make-up water (70) and separator (249) of the page
-- seed; type 19 (length row of the deck seed) gains its options.
UPDATE "SEZIONI" SET "NUMACC" = 5 WHERE "IDSEZIONE" = 18;
UPDATE "SEZIONI" SET "NUMACC" = 5 WHERE "IDSEZIONE" = 19;

INSERT INTO "ACCESSORI_PER_SEZIONE" ("IDSezione", "IDAccessorio", "ORDER", "PrintAlways", "tipo", "select", "visibile") VALUES
    (18, 118, 4, 1, 0, 0, 1), (18, 68, 5, 1, 0, 0, 1),
    (19, 71, 1, 1, 0, 0, 1), (19, 73, 2, 1, 0, 0, 1), (19, 76, 3, 0, 0, 0, 1), (19, 77, 4, 0, 0, 0, 1),
    (19, 270, 5, 1, 0, 0, 1);

-- VAL2 of a pack value (option 118) is the row id of the pack in
-- [PERDITE DI CARICO] and ATTENUAZIONI_SEZ; VAL1 of a chamber value
-- (option 270) is the nozzle chamber's length, mm. A value's text id is
-- its own id, as elsewhere in the catalogue, except 198 and 208, which are
-- option ids: their values' texts take 1190198 and 1190208.
-- The separator kind (249) is the single or the triple fold, 774 and 775
-- below: they replace the page seed's values 250 ("None", its default) and
-- 251 ("Droplet eliminator"), which the pack's rules do not know.
DELETE FROM "ACCESSORI" WHERE "IDAccessorio" = 249 AND "IDValAccessorio" IN (250, 251);

INSERT INTO "ACCESSORI" ("IDAccessorio", "IDValAccessorio", "Default", "IDDescr", "CHECK", "Orderacc", "ABILITA", "DISABILITA",
                         "CODPREZZO", "TEMPO", "IDDESCRDB", "VAL1", "VAL2", "VAL3", "VISIBILE", "AI", "AO", "DI", "DO", "BUS") VALUES
    -- pack: 100 or 200 mm cellulose media, priced by the square metre of
    -- the face (net passage width x height) at the media's article price
    -- (prezzi-umidpac46), with its bill-of-materials text
    (118, 308, 0, 308, 1, 3, NULL, NULL,
     '=PRTABLE(PREZZI;CODINTERNO=''PACCO100'';4;2)*@BASE1@*@ALT1@/1000000', 0, 161035, 100, 1810, 0, 1, 0, 0, 0, 0, 0),
    (118, 309, 0, 309, 1, 4, NULL, NULL,
     '=PRTABLE(PREZZI;CODINTERNO=''PACCO200'';4;2)*@BASE1@*@ALT1@/1000000', 0, 161036, 200, 1820, 0, 1, 0, 0, 0, 0, 0),
    -- pack: separator material
    (68, 184, 1, 184, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (68, 185, 0, 185, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (68, 186, 0, 186, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (68, 187, 0, 187, 1, 4, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- pack: separator kind, single fold (the default) or triple fold
    (249, 774, 1, 774, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (249, 775, 0, 775, 1, 4, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- nozzles: water supply, to waste or with pump
    (71, 192, 1, 192, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (71, 193, 0, 193, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- nozzles: separator material
    (73, 197, 1, 197, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (73, 198, 0, 1190198, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (73, 199, 0, 199, 1, 3, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (73, 200, 0, 200, 1, 4, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- nozzles: splash guard (205 none, 206 fitted)
    (76, 205, 1, 205, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (76, 206, 0, 206, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- nozzles: walkway grating (207 none, 208 fitted)
    (77, 207, 1, 207, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    (77, 208, 0, 1190208, 1, 2, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0),
    -- nozzles: spray chamber length
    (270, 2701, 1, 2701, 1, 1, NULL, NULL, NULL, 0, NULL, 900, 0, 0, 1, 0, 0, 0, 0, 0),
    (270, 2702, 0, 2702, 1, 2, NULL, NULL, NULL, 0, NULL, 1200, 0, 0, 1, 0, 0, 0, 0, 0);

-- Pressure drops, Pa, at 1, 1.5, 2, 2.5, 3, 3.5 and 6 m/s.
-- Packs (1810 100 mm, 1820 200 mm): cross-fluted cellulose media (45/15
-- degree flutes), wetted, read from the drop curves makers publish for
-- 100 mm and 200 mm media and rounded to whole Pa (about 35 Pa and 67 Pa at
-- the demo sizes' 2.5 m/s face velocity; the ASHRAE Handbook, HVAC Systems
-- and Equipment, "Evaporative air-cooling equipment", gives rigid media
-- drops of this order); the 6 m/s column extrapolates the curve (packs are
-- not used above 3.5 m/s). 1812 and 1822 are the same packs in their second
-- execution (option 216 = 639 adds 2 to the row id): glass-fibre media of
-- the same depth, about 10 % more drop.
-- Row 1003 (triple fold) comes from the coil seed; 1005 is the splash
-- guard, a single row of wide louvres: our own estimate, about a third of
-- the single-fold separator.
INSERT INTO "PERDITE DI CARICO" ("IDSEZIONE", "DP10", "DP15", "DP20", "DP25", "DP30", "DP35", "DP60", "DESCRIZIONE", "DPFINALE", "DPEXTRA") VALUES
    (1810,  8, 15, 24, 35, 48,  63, 170, 'Evaporative pack, cellulose, 100 mm', NULL, NULL),
    (1820, 15, 29, 46, 67, 92, 120, 330, 'Evaporative pack, cellulose, 200 mm', NULL, NULL),
    (1812,  9, 17, 26, 39, 53,  69, 187, 'Evaporative pack, glass fibre, 100 mm', NULL, NULL),
    (1822, 17, 32, 51, 74, 101, 132, 363, 'Evaporative pack, glass fibre, 200 mm', NULL, NULL),
    (1005,  1,  3,  5,  8, 12,  16,  48, 'Splash guard', NULL, NULL);

-- Octave-band attenuation, dB, 63 Hz to 8 kHz: packs (our own estimates:
-- a wet fibrous block absorbs little below 500 Hz) and the splash guard.
INSERT INTO "ATTENUAZIONI_SEZ" ("IDSEZIONE", "B63", "B125", "B250", "B500", "B1000", "B2000", "B4000", "B8000", "EXTRA", "CODICE") VALUES
    (1810, 0, 0, 1, 1, 2, 2, 3, 3, NULL, NULL),
    (1820, 0, 1, 1, 2, 3, 4, 4, 4, NULL, NULL),
    (1812, 0, 0, 1, 1, 2, 2, 3, 3, NULL, NULL),
    (1822, 0, 1, 1, 2, 3, 4, 4, 4, NULL, NULL),
    (1005, 0, 0, 0, 0, 1, 1, 1, 1, NULL, NULL);

-- Pumps by internal code: the pack's recirculating pump and the four
-- nozzle pumps of POMPE (description, kW, m3/h, head in m). Our own demo
-- figures of small centrifugal pumps.
INSERT INTO "UMIDIFICATORI_POMPA" ("IDPOMPA", "CodInterno", "DESCRIZIONE", "POTENZA", "PORTATA", "PREVALENZA") VALUES
    (1, 'EVPOMPA',    'Pompa di ricircolo sommersa 230 V', 0.12, 1.5, 6),
    (2, 'POMPAUG08',  'Elettropompa centrifuga 0,8 m3/h', 0.37, 0.8, 30),
    (3, 'POMPAUG20',  'Elettropompa centrifuga 2 m3/h', 0.55, 2.0, 30),
    (4, 'POMPAUG40',  'Elettropompa centrifuga 4 m3/h', 0.75, 4.0, 32),
    (5, 'POMPAUG180', 'Elettropompa centrifuga multistadio 18 m3/h', 3.0, 18.0, 35);

-- Nozzle assemblies: 70 and 210 l/h hollow-cone nozzles at 2.5 bar.
INSERT INTO "UMIDIFICATORI_UGELLI" ("IDUGELLO", "CodInterno", "PORTATA", "PRESSIONE", "DESCRIZIONE") VALUES
    (1, 'ASSUGELLO70',  70,  2.5, 'Ugello a cono vuoto 70 l/h'),
    (2, 'ASSUGELLO210', 210, 2.5, 'Ugello a cono vuoto 210 l/h');

-- Nozzle pumps by flow: the sizing takes the first whose flow reaches the
-- nozzle set's (the largest, 18000 l/h, is the sizing's upper limit).
INSERT INTO "POMPE" ("IDPOMPA", "CODICE", "PORTATA", "PREVALENZA", "DESCRIZIONE", "MOTORE", "MANDATA", "RAMPE", "COLLETTORE", "POTENZA", "NOTE") VALUES
    (1, 'UG08',  800,   30, 'Pompa centrifuga 0,8 m3/h',  '230/1/50', '1',     '3/4',   '3/4', 0.37, ''),
    (2, 'UG20',  2000,  30, 'Pompa centrifuga 2 m3/h',    '400/3/50', '1',     '1',     '3/4', 0.55, ''),
    (3, 'UG40',  4000,  32, 'Pompa centrifuga 4 m3/h',    '400/3/50', '1 1/4', '1',     '1',   0.75, ''),
    (4, 'UG180', 18000, 35, 'Pompa multistadio 18 m3/h',  '400/3/50', '1 1/4', '1 1/4', '1',   3.0,  '');

-- The pack's recirculating pump is priced by its article (prezzi-umidpac46,
-- internal code EVPOMPA, the pump row above): the page seed's value 180 of
-- the water circuit (66) with that price code, the rest of its row as the
-- page seed (viste17) has it.
INSERT OR REPLACE INTO "ACCESSORI" ("IDAccessorio", "IDValAccessorio", "Default", "IDDescr", "CHECK", "Orderacc", "ABILITA", "DISABILITA",
                         "CODPREZZO", "TEMPO", "IDDESCRDB", "VAL1", "VAL2", "VAL3", "VISIBILE", "AI", "AO", "DI", "DO", "BUS") VALUES
    (66, 180, 0, 180, 1, 2, NULL, NULL, 'EVPOMPA', 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0);

-- The pack's water tank under the media, a sheet-metal part priced by the
-- kg of its sheet (the section's accessories item): AISI 304 stainless,
-- 1.5 mm, as wide as the net passage and 200 mm longer than the pack is
-- deep, with 100 mm walls on its four sides (the once-through pack drains
-- through it). Our own design figures, as the other humidifier tray's.
INSERT OR REPLACE INTO "LAMIERATI" ("IDLAMIERATO", "IDSEZIONE", "TIPO", "NOME", "DESCRIZIONE", "F0", "F1", "F2", "F3",
    "F4", "F5", "F6", "F7", "QUANTITA", "MATERIALE", "SPESSORE", "CONDIZIONE1") VALUES
    (1801, 18, 2, 'VASCAPACCO', 'Pack water tank', '=@BASE1@', '=@LPACCO@+200', '100', '100', NULL, NULL, '100', '100', '1', '3', 1.5, NULL);
