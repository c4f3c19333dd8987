-- Demo catalogue rows of the humidifier sections (umidpac46): the article
-- prices of the spray-nozzle humidifier (type 19), the evaporative pack's
-- (type 18) media and pump, and the separator
-- discounts of both adiabatic kinds.
--
-- Where the figures come from: our own estimates of list prices (euro,
-- before discount) of the kind plumbing and pump suppliers publish. Pipes
-- are priced per kg of galvanised pipe (the sizing gives the quantity in kg:
-- metres times 1.42, 2.23 or 2.87 kg/m for 3/4", 1" and 1 1/4"); hoses per
-- piece by material (ZN galvanised, ALL aluminium, INOX stainless fittings).
-- Row ids 4620001 onwards: the steam humidifier's rows (umid46) hold
-- 4600021 to 4612130.

INSERT INTO "PREZZI" ("IDPREZZO", "CODICE", "CODINTERNO", "PREZZO", "CATEGORIA", "PESO", "VALORE1", "VALORE2", "DESCRIZIONE", "IDDESCRDB") VALUES
    (4620001, 'GRP-01',   'GRIGPED',      68.00, 0, 9.5,  0, 0, 'Grigliato pedonabile per camera ugelli', 0),
    (4620002, 'UGA-070',  'ASSUGELLO70',  14.50, 0, 0.15, 0, 0, 'Ugello 70 l/h con attacco', 0),
    (4620003, 'UGA-210',  'ASSUGELLO210', 18.90, 0, 0.2,  0, 0, 'Ugello 210 l/h con attacco', 0),
    (4620004, 'PMP-08',   'POMPAUG08',   420.00, 0, 9,    0, 0, 'Pompa centrifuga 0,8 m3/h', 0),
    (4620005, 'PMP-20',   'POMPAUG20',   560.00, 0, 12,   0, 0, 'Pompa centrifuga 2 m3/h', 0),
    (4620006, 'PMP-40',   'POMPAUG40',   740.00, 0, 16,   0, 0, 'Pompa centrifuga 4 m3/h', 0),
    (4620007, 'PMP-180',  'POMPAUG180', 1980.00, 0, 38,   0, 0, 'Pompa multistadio 18 m3/h', 0),
    (4620008, 'GAL-1',    'GALL1',        36.00, 0, 0.6,  0, 0, 'Valvola a galleggiante 1/2"', 0),
    (4620009, 'GAL-2',    'GALL2',        52.00, 0, 0.9,  0, 0, 'Valvola a galleggiante 3/4"', 0),
    (4620010, 'MZN-38',   'MANICZN38',     6.20, 0, 0.2,  0, 0, 'Manicotto zincato 3/8"', 0),
    (4620011, 'MZN-34',   'MANICZN34',     7.40, 0, 0.25, 0, 0, 'Manicotto zincato 3/4"', 0),
    (4620012, 'MZN-1',    'MANICZN1',      8.90, 0, 0.35, 0, 0, 'Manicotto zincato 1"', 0),
    (4620013, 'MZN-114',  'MANICZN114',   11.30, 0, 0.5,  0, 0, 'Manicotto zincato 1 1/4"', 0),
    (4620014, 'MAL-38',   'MANICALL38',    8.10, 0, 0.1,  0, 0, 'Manicotto in alluminio 3/8"', 0),
    (4620015, 'MAL-34',   'MANICALL34',    9.60, 0, 0.12, 0, 0, 'Manicotto in alluminio 3/4"', 0),
    (4620016, 'MAL-1',    'MANICALL1',    11.60, 0, 0.17, 0, 0, 'Manicotto in alluminio 1"', 0),
    (4620017, 'MAL-114',  'MANICALL114',  14.70, 0, 0.24, 0, 0, 'Manicotto in alluminio 1 1/4"', 0),
    (4620018, 'MIX-38',   'MANICINOX38',  12.40, 0, 0.2,  0, 0, 'Manicotto inox 3/8"', 0),
    (4620019, 'MIX-34',   'MANICINOX34',  14.80, 0, 0.25, 0, 0, 'Manicotto inox 3/4"', 0),
    (4620020, 'MIX-1',    'MANICINOX1',   17.80, 0, 0.35, 0, 0, 'Manicotto inox 1"', 0),
    (4620021, 'MIX-114',  'MANICINOX114', 22.60, 0, 0.5,  0, 0, 'Manicotto inox 1 1/4"', 0),
    (4620022, 'TUB-34',   'TUBO3/4',       4.10, 0, 1,    0, 0, 'Tubo zincato 3/4" (al kg)', 0),
    (4620023, 'TUB-1',    'TUBO1',         4.00, 0, 1,    0, 0, 'Tubo zincato 1" (al kg)', 0),
    (4620024, 'TUB-114',  'TUBO1 1/4',     3.90, 0, 1,    0, 0, 'Tubo zincato 1 1/4" (al kg)', 0);

-- The evaporative pack's parts (type 18): the cellulose media by the
-- square metre of face, 100 and 200 mm deep (the pack's option values
-- price their face area at these rows), and the recirculating pump (the
-- value of its water circuit). Our own estimates of list prices of the
-- kind evaporative-media and pump suppliers publish (cross-fluted
-- cellulose pads some 70 to 90 euro per m2 at 100 mm, 130 to 160 at
-- 200 mm; a small submersible pump with its float switch 250 to 300 euro);
-- weights: dry media about 4 and 8 kg per m2, the pump 5.5 kg. The pump's
-- row carries the text of its bill-of-materials line.
INSERT OR REPLACE INTO "PREZZI" ("IDPREZZO", "CODICE", "CODINTERNO", "PREZZO", "CATEGORIA", "PESO", "VALORE1", "VALORE2", "DESCRIZIONE", "IDDESCRDB") VALUES
    (4620201, 'PAC-100',  'PACCO100',     78.00, 0, 4.0,  0, 0, 'Pacco evaporante in cellulosa 100 mm (al m2)', 161035),
    (4620202, 'PAC-200',  'PACCO200',    142.00, 0, 8.0,  0, 0, 'Pacco evaporante in cellulosa 200 mm (al m2)', 161036),
    (4620203, 'PMP-EV',   'EVPOMPA',     265.00, 0, 5.5,  0, 0, 'Pompa di ricircolo sommersa 230 V con galleggiante', 161037);

-- The fittings of the nozzle circuit, ACCRACCUGELLI0 to 25 (the sizing's
-- fitting indexes): valves, unions, tees, elbows and caps by size.
INSERT INTO "PREZZI" ("IDPREZZO", "CODICE", "CODINTERNO", "PREZZO", "CATEGORIA", "PESO", "VALORE1", "VALORE2", "DESCRIZIONE", "IDDESCRDB") VALUES
    (4620100, 'RAC-00', 'ACCRACCUGELLI0',  24.00, 0, 0.4,  0, 0, 'Valvola a sfera 1"', 0),
    (4620101, 'RAC-01', 'ACCRACCUGELLI1',  31.00, 0, 0.6,  0, 0, 'Valvola a sfera 1 1/4"', 0),
    (4620102, 'RAC-02', 'ACCRACCUGELLI2',  19.00, 0, 0.3,  0, 0, 'Filtro a Y 1"', 0),
    (4620103, 'RAC-03', 'ACCRACCUGELLI3',  25.00, 0, 0.5,  0, 0, 'Filtro a Y 1 1/4"', 0),
    (4620104, 'RAC-04', 'ACCRACCUGELLI4',   6.50, 0, 0.2,  0, 0, 'Bocchettone 1"', 0),
    (4620105, 'RAC-05', 'ACCRACCUGELLI5',   8.20, 0, 0.3,  0, 0, 'Bocchettone 1 1/4"', 0),
    (4620106, 'RAC-06', 'ACCRACCUGELLI6',  17.00, 0, 0.25, 0, 0, 'Valvola a sfera 3/4"', 0),
    (4620107, 'RAC-07', 'ACCRACCUGELLI7',   3.10, 0, 0.1,  0, 0, 'Nipplo 3/4"', 0),
    (4620108, 'RAC-08', 'ACCRACCUGELLI8',   3.80, 0, 0.15, 0, 0, 'Nipplo 1"', 0),
    (4620109, 'RAC-09', 'ACCRACCUGELLI9',   4.20, 0, 0.15, 0, 0, 'Curva 3/4"', 0),
    (4620110, 'RAC-10', 'ACCRACCUGELLI10',  5.30, 0, 0.2,  0, 0, 'Curva 1"', 0),
    (4620111, 'RAC-11', 'ACCRACCUGELLI11',  7.10, 0, 0.3,  0, 0, 'Curva 1 1/4"', 0),
    (4620112, 'RAC-12', 'ACCRACCUGELLI12',  2.40, 0, 0.05, 0, 0, 'Tappo 3/4"', 0),
    (4620113, 'RAC-13', 'ACCRACCUGELLI13',  3.00, 0, 0.08, 0, 0, 'Tappo 1"', 0),
    (4620114, 'RAC-14', 'ACCRACCUGELLI14',  4.60, 0, 0.15, 0, 0, 'Ti 3/4"', 0),
    (4620115, 'RAC-15', 'ACCRACCUGELLI15',  5.90, 0, 0.2,  0, 0, 'Ti 1"', 0),
    (4620116, 'RAC-16', 'ACCRACCUGELLI16',  6.80, 0, 0.3,  0, 0, 'Riduzione 1 1/4" - 1"', 0),
    (4620117, 'RAC-17', 'ACCRACCUGELLI17',  7.90, 0, 0.35, 0, 0, 'Ti 1 1/4"', 0),
    (4620118, 'RAC-18', 'ACCRACCUGELLI18',  3.60, 0, 0.1,  0, 0, 'Manicotto di testa rampa 3/4"', 0),
    (4620119, 'RAC-19', 'ACCRACCUGELLI19',  4.40, 0, 0.15, 0, 0, 'Manicotto di testa rampa 1"', 0),
    (4620120, 'RAC-20', 'ACCRACCUGELLI20',  5.20, 0, 0.15, 0, 0, 'Collettore di testa 3/4"', 0),
    (4620121, 'RAC-21', 'ACCRACCUGELLI21',  6.30, 0, 0.2,  0, 0, 'Collettore di testa 1"', 0),
    (4620122, 'RAC-22', 'ACCRACCUGELLI22',  7.70, 0, 0.3,  0, 0, 'Collettore di testa 1 1/4"', 0),
    (4620123, 'RAC-23', 'ACCRACCUGELLI23',  2.90, 0, 0.1,  0, 0, 'Staffa di rampa 3/4"', 0),
    (4620124, 'RAC-24', 'ACCRACCUGELLI24',  3.30, 0, 0.12, 0, 0, 'Staffa di rampa 1"', 0),
    (4620125, 'RAC-25', 'ACCRACCUGELLI25',  3.90, 0, 0.15, 0, 0, 'Staffa di rampa 1 1/4"', 0);

-- The humidifiers' separator discounts (fractions), the steam kind's too:
-- entries 13 to 16 by separator material (galvanised, aluminium, stainless,
-- polypropylene, which has no price). Our own estimates of dealer terms, as
-- the separator seed's. Entries 17 and 18 (steam producers and lances) are
-- the umid46 rows'.
UPDATE "SCONTI" SET "SCONTO13" = 0.25, "SCONTO14" = 0.30, "SCONTO15" = 0.20, "SCONTO16" = 0;
