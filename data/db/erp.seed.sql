-- Demo rows of the ERP exchange database: our own codes and figures.

-- Articles the ERP knows (with a code) and articles still new to it ("*").
-- Two "Filtro a tasche F7" rows share their description: the master lookup
-- takes the first in table order.
INSERT INTO "ARTICOLI" ("IDArticolo", "Codice", "CodInterno", "Descrizione", "IDTipoSezione", "IDCategoria",
                        "Costo", "Peso", "RichiestaCodice", "NuovoCodice", "NuovoArticolo", "prezzogest",
                        "desc1", "desc2", "Prezzo") VALUES
    (1001, 'MV1001000000', 'VENT-400',  'Ventilatore plug 400',      300, 4, 410.0, 28.5, 0, 0, 0, 452.50, 'Girante a pale rovesce', 'Motore IE3 2,2 kW', 480.00),
    (1002, 'MV1002000000', 'VENT-500',  'Ventilatore plug 500',      300, 4, 520.0, 36.0, 0, 0, 0, 571.00, 'Girante a pale rovesce', 'Motore IE3 4 kW',   610.00),
    (1003, 'MB2001000000', 'BATT-CALDA','Batteria acqua calda 2R',   200, 2, 310.0, 22.0, 0, 0, 0, 338.20, 'Tubi rame 3/8"',         'Alette alluminio',  360.00),
    (1004, 'MB2002000000', 'BATT-FREDDA','Batteria acqua fredda 6R', 201, 2, 640.0, 55.0, 0, 0, 0, 702.90, 'Tubi rame 3/8"',         'Bacinella inox',    745.00),
    (1005, 'MF3001000000', 'FILT-G4',   'Filtro piano G4',           100, 1,  18.0,  1.2, 0, 0, 0,  21.40, 'Celle 592x592x48',       '',                   24.00),
    (1006, 'MF3002000000', 'FILT-F7',   'Filtro a tasche F7',        101, 1,  46.0,  3.5, 0, 0, 0,  52.10, 'Celle 592x592x600',      '',                   58.00),
    (1007, 'MF3003000000', 'FILT-F7B',  'Filtro a tasche F7',        101, 1,  49.0,  3.8, 0, 0, 0,  55.60, 'Celle 592x287x600',      '',                   61.00),
    (1008, 'MS4001000000', 'SERR-AL',   'Serranda in alluminio',     500, 7,  95.0,  8.0, 0, 0, 0, 104.00, 'Alette contrapposte',    '',                  115.00),
    (1009, 'MG5001000000', 'GUARN-EPDM','Guarnizione EPDM',          0,   9,   1.2,  0.1, 0, 0, 0,   1.45, 'Al metro',               '',                    1.60),
    (1010, '*',            'PANN-46',   'Pannello sandwich 46 mm',   0,   8,  38.0, 11.0, 1, 1, 1,   0.00, 'Lamiera zincata preverniciata', 'Lana minerale', 42.00),
    (1011, '*',            'TELAIO-AL', 'Profilo telaio alluminio',  0,   8,   6.5,  1.1, 0, 0, 1,   0.00, 'Profilo estruso',        '',                    7.20),
    (1012, NULL,           'MANIGLIA',  'Maniglia con serratura',    0,   9,   9.0,  0.3, 0, 0, 1,   0.00, 'Nylon nero',             '',                   11.00);

-- Articles of the demo units' bills, as the English program writes them:
-- the fan motor and the inspection door are known with their codes, the
-- pressure gauge is known without an ERP code yet (a code request keeps
-- its record), and the droplet eliminator has two records of one
-- description, of which only the second has the element's extra lines: the
-- bill takes the second and its code. Every other article of the demo bills
-- is new to the master and is added by the first fill.
INSERT INTO "ARTICOLI" ("IDArticolo", "Codice", "CodInterno", "Descrizione", "IDTipoSezione", "IDCategoria",
                        "Costo", "Peso", "RichiestaCodice", "NuovoCodice", "NuovoArticolo", "prezzogest",
                        "desc1", "desc2", "Prezzo") VALUES
    (1101, 'MM7001000000', 'MOT4P1.5', 'Fan electric motor',                      21, 4, 210.0, 17.0, 0, 0, 0, 228.40, '', '', 236.00),
    (1102, 'MP7002000000', 'PORTAISP', 'Hinged inspection door',                  16, 8, 101.0,  9.0, 0, 0, 0, 112.00, '', '', 120.00),
    (1103, NULL,           'MANOMETRO','Differential pressure gauge 0-500 Pa',    10, 1,  70.0,  0.6, 0, 0, 0,   0.00, '', '', 85.00),
    (1104, 'MS6001000000', 'SEP-ZN',   'Droplet eliminator in galvanised steel,',  3, 2,  50.0, 26.0, 0, 0, 0,  55.00, 'Double-fold blades', 'Droplet eliminator of a cooling coil', 64.00),
    (1105, 'MS6002000000', 'SEP-ZN',   'Droplet eliminator in galvanised steel,',  3, 2,  48.0, 26.7, 0, 0, 0,  53.90, 'Single-fold blades', 'Droplet eliminator of a cooling coil', 60.45);

-- Product groups: 400 the finished unit, 200 a transport module, 300 the
-- sheet-metal work of a module, 35 the other groups of a module; 1 to 12 the
-- article subgroups of the bill lines.
INSERT INTO "dbo_sezioni" ("IDSezione", "Descrizione", "CodMaster", "TipoParte") VALUES
    (1,   'Filtri',                    'MST-FILTRI',   'A'),
    (2,   'Batterie',                  'MST-BATTERIE', 'A'),
    (3,   'Umidificatori',             'MST-UMID',     'A'),
    (4,   'Ventilatori',               'MST-VENTIL',   'A'),
    (5,   'Recuperatori',              'MST-RECUP',    'A'),
    (7,   'Serrande',                  'MST-SERRANDE', 'A'),
    (8,   'Struttura',                 'MST-STRUTT',   'A'),
    (9,   'Minuteria',                 'MST-MINUT',    'A'),
    (12,  'Quadri elettrici',          'MST-QUADRI',   'A'),
    (35,  'Gruppo di modulo',          'MST-GRUPPO',   'G'),
    (200, 'Modulo di trasporto',       'MST-MODULO',   'M'),
    (300, 'Lavorazione lamiere',       'MST-LAMIERE',  'G'),
    (400, 'Unità di trattamento aria', 'MST-UTA',      'P');

-- Units of measure: pieces and sets count with two decimals, metres and
-- square metres with three; a zero quantity takes PRECISIONEDEF. The bill
-- writes metres of gasket as "MT", other lengths as "ML": both are metres.
INSERT INTO "UMGESTIONALE" ("IDUMGEST", "UM", "UMGEST", "PRECISIONE", "PRECISIONEDEF", "DESCR") VALUES
    (1, 'NR',  'NR', 2, '1.00',  'Numero'),
    (2, 'PZ',  'PZ', 2, '1.00',  'Pezzi'),
    (3, 'ML',  'MT', 3, '1.000', 'Metri lineari'),
    (4, 'MQ',  'M2', 3, '0.000', 'Metri quadrati'),
    (5, 'KG',  'KG', 3, '0.000', 'Chilogrammi'),
    (6, 'KIT', 'KT', 2, '0.00',  'Kit di montaggio'),
    (7, 'MT',  'MT', 3, '1.000', 'Metri');

-- Time coefficients per subgroup. The filters list work-centre ids of the
-- labour times (1 sheet metal, 2 frame, 3 panels, 4 coils and fans, 5
-- filters and dampers, 6 electrics, 7 accessories, 8 testing, 9 packing).
-- UNTEMP 60: the ERP counts hours. Subgroup 4 has no time at all.
INSERT INTO "KCOFFTEMPI" ("IDCOEFF", "SOTTOGRUPPO", "KCOEFF", "EDTMN1", "EDTMN2", "EDTMN3", "EDTMN4",
                          "EDTMN5", "EDTMN6", "EDTMN7", "EDTMN8", "IDOPE", "UNTEMP", "DESCR") VALUES
    (1, 0,   1.00, '[1];[2];[3];', '[4];[5];', '[6];', '[7];', '[8];', '[9];', '0', '[1];[2];[3];[4];[5];[6];[7];[8];[9];', 10, 60, 'Unità completa'),
    (2, 200, 1.00, '[2];[3];',     '[4];[5];', '[6];', '[7];', '0',    '0',    '',  '[2];[3];[4];[5];[6];[7];',            20, 60, 'Modulo di trasporto'),
    (3, 300, 1.10, '[1];',         '0',        '0',    '0',    '0',    '0',    '0', '[1];',                                30, 60, 'Lavorazione lamiere'),
    (4, 35,  1.00, '[4];[5];',     '0',        '0',    '0',    '0',    '0',    '0', '[4];[5];',                            0,  60, 'Gruppo di modulo'),
    (5, 4,   1.00, '0',            '',         '0',    '0',    '',     '0',    '0', '0',                                   40, 60, 'Ventilatori: nessun tempo');

-- Fixed minutes per operation (the rows of one operation add up).
INSERT INTO "TEMPI_FISSI" ("IDTEMPO", "IDOPE", "TEMPO", "DESCR") VALUES
    (1, 10, 30, 'Preparazione commessa'),
    (2, 10, 15, 'Documentazione'),
    (3, 20, 12, 'Movimentazione modulo'),
    (4, 30,  6, 'Preparazione lamiere'),
    (5, 40, 99, 'Non usata: sottogruppo senza tempi');
