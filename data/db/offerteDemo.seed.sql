-- The demo offer: one offer (key 7) of two units, with rows in every table an
-- offer transfer file carries. tests/support/DemoCatalogue.h names its keys
-- and row counts; a change here changes that header with it.
--
-- Unit row 57 is the demo unit of size ZHA 050 on the demo catalogue
-- (offer/DemoUnit.h, seven sections: inlet plenum, mixing box, panel filter,
-- bag filter, cooling coil, fan, plenum), stored as the program stores it,
-- with controls options; the program loads it. Unit row 58 holds a section
-- of every other kind that has a table of its own (a multizone section with
-- its four coils as linked section rows, Crea 1, under the keys that follow
-- its own), an extra junction and an extra inspection, and no mixing box. It
-- is stored as an older version stores a unit: the design conditions, the
-- ASHRAE values and the later switches are NULL.
--
-- The keys start above 1 and differ from table to table, so that a reader
-- that takes one key for another fails. The values cover what a transfer
-- file must carry: texts with quotes, commas and line breaks, NULL in every
-- kind of column the two units and their rows have, empty texts and memos,
-- doubles with more digits than three decimals, very small and very large
-- doubles, four-decimal money, a date, and a memo of several lines with an
-- empty line and a line that ends with a quote. The schema holds one date
-- column (the offer's), so the one offer row carries a date, not a NULL date.

INSERT INTO "OFFERTE" ("IDOFFER", "DataOfferta", "CLIENTE", "IDCliente", "RIFERIMENTO", "ATTENZIONE", "OPER",
                       "INCOPIAA", "ANNO", "PROGR", "LOCALITA", "IDAGENZIA", "ORIGINEUTENTE", "ORIGINEANNO",
                       "ORIGINEPROGR", "ORIGINEFILE", "ordine", "totale", "IDCOMPANY", "Resa", "IDRegione",
                       "REMOTEOPER", "VERSIONE", "EXPORT", "LOCKED", "BLOBNAME", "REVISIONE", "REMOTEANNO",
                       "RIFERIMENTOSPV", "REMOTEPROGR") VALUES
    (7, '2019-12-31', 'L''unità, sala 2', 12, 'Rif. cliente: "ordine quadro", lotto 3', 'Ing. D''Angelo' || char(10) || 'Ufficio tecnico, 2° piano', 'demo',
     '', 2019, 42, 'Milano', NULL, NULL, NULL,
     NULL, NULL, NULL, NULL, 72, 1, 3,
     NULL, 2, NULL, -1, NULL, '', NULL,
     'SPV 2019/118', NULL);

-- Unit row 57: the demo unit ZHA 050 (machine 9) with its design conditions
-- and the ASHRAE values of Milano.
INSERT INTO "OFFERTE_RIGHE" (
    "IDOFFERRIGHE", "IDMacchina", "IDOffer", "VALIDITA", "RIFERIMENTO", "CONSEGNA", "PAGAMENTO", "GARANZIA",
    "NOTE",
    "IDValuta", "cambio", "Portata", "NumeroMacchina", "sigla", "Base", "Altezza", "Alt1", "Base1",
    "AltezzaMacchina", "PosRipresa", "IDAhuRip", "Portatarip", "NumeroMacchinaRip", "siglaRip", "Baserip",
    "AltezzaRip", "Alt1Rip", "Base1Rip", "Verticale", "Zoomfactor", "Rappyx", "PrintScaledPrn",
    "DrawXScaledPrn", "MatInterno", "MatEsterno", "Isolante", "SpessorePannelli", "Costruzione", "Viteria",
    "Tamponamenti", "Serie", "Moltiplicatore", "TRASPORTO", "Velgas", "VanoTecnico", "Sconto", "NMACCHINE",
    "RISERVA48", "RISERVA49", "POSMACCHINA", "ESECUZIONE", "Basamento", "latoispezione", "latoattacchi",
    "AUTOGIUNZIONE", "matBacinella", "IMBALLAGGIO", "PERCFILTRO", "IDSERIE", "TIPOEUROVENT", "SETPARAMETRI",
    "ESECVANOTECNICO", "TIPOTRASPORTO", "PIEDINIREG",
    "TEMPESTESTERNA", "UMESTESTERNA", "PORTESTESTERNA", "TEMPESTRICIR", "UMESTRICIR", "PORTESTRICIR",
    "TEMPINVESTERNA", "UMINVESTERNA", "PORTINVESTERNA", "TEMPINVRICIR", "UMINVRICIR", "PORTINVRICIR",
    "CALCOLOPOST", "CALCOLOREC", "VERIFICAPOST", "CALCOLOPOST2", "TEMPPOST", "POTPOST", "TEMPPOST2",
    "POTPOST2", "VERIFICAFREDDA", "TLINFREDDAVER", "TLINCALDAVER", "TEMPUSCITAFREDDAVER", "CALCOLATRATTAMENTI",
    "PREZZOPREC", "STAMPASFP", "LARGHEZZA_UTA", "ALTEZZA_UTA", "LUNGHEZZA_UTA", "PESO_UTA", "PREZZO_LISTINO",
    "SUP_PANNELLI", "ML_PROFILI", "ML_OMEGA", "PESO_CARPENTERIA", "ORE_UTA", "ALTITUDINE", "ECO",
    "GRUPPISEZIONI", "TIPO_MACCHINA", "DISPOSIZIONE_MACCHINA", "TRATTAMENTO_MACCHINA", "REGOLAZIONE",
    "IDTEMPLATE", "IDTEMPLATERIGA", "VERSIONEOFFERTA", "TEMPDRYSUM", "TEMPWETSUM", "TEMPDEWSUM", "COUNTRY",
    "PLACE", "PANNINOXJov", "CARPINOXJov", "TEMPWDRYSUM", "ESCLUDIF9", "CODPRODF") VALUES (
    57, 9, 7, '30 giorni', 'UTA 1, mandata ''sala 2''', '6 settimane,' || char(10) || 'franco cantiere', 'Ri.Ba. 60 gg d.f.', '24 mesi',
    'Offerta per la sala 2, piano terra.' || char(10) ||
    'Il cliente chiede la marca ''Zeta''' || char(10) ||
    '' || char(10) ||
    'Consegna: vedi condizioni, punto 3.',
    11, 1.0, 5000, 9, 'ZHA 050', 990, 650, 600, 940,
    0, -1, -1, 0, -12, '', 0,
    0, 0, 0, 0, 100, 1.0, 1,
    0, 1, 5, 1, 1, 0, 1,
    1, 1, 1.0, '', 2.46, 0, 0.0, 1,
    NULL, NULL, 1, 0, 0, 2, 2,
    0, 2, 1, 1.0, 1, 0, 1,
    2, 1, 0,
    32.0, 50.0, 5000.0, 26.0, 50.0, 5000.0,
    -5.0, 80.0, 5000.0, 20.0, 50.0, 5000.0,
    1, 0, 0, 0, 0.0, 0.0, 0.0,
    0.0, 0, 45.0, 45.0, 0.0, 1.0,
    731.81, 2, 1040.0, 0.0, 4320.0, 10.4, 731.81,
    0.1234567890123, 0.0, 1e-7, NULL, 0.0, 0.0, 1,
    0, 1, 2, 1, 1,
    -1, -1, 1, 33.5, 23.5, 22.5, 1.0,
    1.0, 0, 0, -5.0, NULL, NULL);

-- Unit row 58: ZHA 100 (machine 13) as an older version stores it.
INSERT INTO "OFFERTE_RIGHE" (
    "IDOFFERRIGHE", "IDMacchina", "IDOffer", "VALIDITA", "RIFERIMENTO", "CONSEGNA", "PAGAMENTO", "GARANZIA",
    "NOTE",
    "IDValuta", "cambio", "Portata", "NumeroMacchina", "sigla", "Base", "Altezza", "Alt1", "Base1",
    "AltezzaMacchina", "PosRipresa", "IDAhuRip", "Portatarip", "NumeroMacchinaRip", "siglaRip", "Baserip",
    "AltezzaRip", "Alt1Rip", "Base1Rip", "Verticale", "Zoomfactor", "Rappyx", "PrintScaledPrn",
    "DrawXScaledPrn", "MatInterno", "MatEsterno", "Isolante", "SpessorePannelli", "Costruzione", "Viteria",
    "Tamponamenti", "Serie", "Moltiplicatore", "TRASPORTO", "Velgas", "VanoTecnico", "Sconto", "NMACCHINE",
    "POSMACCHINA", "ESECUZIONE", "Basamento", "latoispezione", "latoattacchi", "AUTOGIUNZIONE",
    "matBacinella", "IMBALLAGGIO", "PERCFILTRO", "IDSERIE", "TIPOEUROVENT", "SETPARAMETRI",
    "ESECVANOTECNICO", "TIPOTRASPORTO", "PIEDINIREG",
    "PREZZOPREC", "STAMPASFP", "LARGHEZZA_UTA", "ALTEZZA_UTA", "LUNGHEZZA_UTA", "PESO_UTA", "PREZZO_LISTINO",
    "SUP_PANNELLI", "ML_PROFILI", "ML_OMEGA", "PESO_CARPENTERIA", "ORE_UTA", "ALTITUDINE",
    "GRUPPISEZIONI", "TIPO_MACCHINA", "DISPOSIZIONE_MACCHINA", "TRATTAMENTO_MACCHINA") VALUES (
    58, 13, 7, NULL, 'UTA 2, ripresa', '', NULL, NULL,
    NULL,
    11, 1.0862, 10000, 13, 'ZHA 100', 1390, 890, 840, 1340,
    0, -1, -1, 0, -12, '', 0,
    0, 0, 0, 0, 75, 0.5, 0,
    1, 1, 5, 1, 1, 0, 1,
    1, 1, 1.0, 'Trasporto a cura del cliente, "franco fabbrica"', 2.47, 0, 5.5, 2,
    2, 0, NULL, NULL, NULL, NULL,
    1, NULL, 0.0, 1, NULL, NULL,
    NULL, NULL, NULL,
    1183.566, NULL, 1440.0, 0.0, 4640.0, 10.4, 2.5e10,
    -0.000123456789, 12.5, 0.0, 7.25, 3.141592653589793, NULL,
    NULL, 1, 1, 1);

-- The section rows. Unit 57: the demo unit in its order. Unit 58: the
-- multizone section (317) is followed by its coils (types 4, 3, 2, 1) as
-- linked rows at its position.
INSERT INTO "OFFERTA_SEZIONI" ("IDSezOfferta", "IDOfferRighe", "IDSezione", "Posizione", "Crea", "MoveOnTop",
                               "IsRecAdiabatico", "NOEUROVENT") VALUES
    (301, 57, 16, 0, 0, 0, 0, 0),  -- inlet plenum
    (302, 57, 6,  1, 0, 0, 0, 0),  -- mixing box
    (303, 57, 10, 2, 0, 0, 0, 0),  -- panel filter
    (304, 57, 11, 3, 0, 0, 0, 0),  -- bag filter
    (305, 57, 3,  4, 0, 0, 0, 0),  -- cooling coil
    (306, 57, 21, 5, 0, 0, 0, 0),  -- fan
    (307, 57, 16, 6, 0, 0, 0, 0),  -- plenum
    (311, 58, 23, 0, 0, 0, 0, 0),  -- rotary heat wheel
    (312, 58, 22, 1, 0, 0, 1, 0),  -- plate heat exchanger, indirect adiabatic
    (313, 58, 32, 2, 0, 0, 0, 0),  -- regenerative heat recovery
    (314, 58, 29, 3, 0, 0, 0, 1),  -- run-around coil, outside Eurovent
    (315, 58, 5,  4, 0, 0, 0, 0),  -- electric heater
    (316, 58, 17, 5, 0, 0, 0, 0),  -- steam humidifier
    (317, 58, 15, 6, 0, 0, 0, 0),  -- multizone section
    (318, 58, 4,  6, 1, 0, 0, 0),  -- its heating coil
    (319, 58, 3,  6, 1, 0, 0, 0),  -- its cooling coil
    (320, 58, 2,  6, 1, 0, 0, 0),  -- its condenser coil
    (321, 58, 1,  6, 1, 0, 0, 0),  -- its evaporator coil
    (322, 58, 25, 7, 0, 0, 0, 0),  -- junction
    (323, 58, 21, 8, 0, 1, 0, 0),  -- fan, on top
    (324, 58, 26, 9, 0, 0, 0, 0),  -- inspection section
    (325, 58, 16, 10, 0, 0, 0, 0); -- plenum

-- Extra junction and inspection of unit 58 (1-based positions).
INSERT INTO "EXTRA_GIUNZIONI" ("idofferrighe", "IDEXTRAGIUNZIONE", "POSIZIONE") VALUES (58, 91, 8);
INSERT INTO "EXTRA_ISPEZIONI" ("IDOFFERRIGHE", "IDEXTRAISPEZIONE", "POSIZIONE") VALUES (58, 95, 10);

INSERT INTO "EXTRA_PREZZI" ("DESCR", "PREZZO", "IDOFFERTA") VALUES
    ('Trasporto e scarico, ''a piè d''opera''', 350.25, 57),
    ('Collaudo in fabbrica', 12.3456, 57),
    ('Extra da definire', NULL, 58);

INSERT INTO "OFFERTE GLOSSARIO" ("IDGLOSSARIO", "IDSEZOFFERTA", "DESCR", "PREZZO", "GLOSSARIO", "SCONTO",
                                 "NUMERO") VALUES
    (811, 57, 'Filtri di ricambio, serie completa', 250.75,
     'Serie completa di filtri:' || char(10) ||
     '- celle G4, 2 pezzi' || char(10) ||
     '- tasche F9, 2 pezzi' || char(10) ||
     '' || char(10) ||
     'Prezzo ''a corpo''', 5, 2),
    (812, 57, 'Manuale d''uso', 0, '', 0, 1),
    (815, 58, 'Voce senza testo', NULL, NULL, NULL, NULL);

-- The options of the sections. Unit 57: the demo unit's choices, and a
-- quantity other than 1 on the bag filter's pre-filter.
INSERT INTO "SEZIONE_ACCESSORI" ("IDSezAccessorio", "IDSezOfferta", "IDOfferRighe", "IDAccessorio",
                                 "IDValAccessorio", "QtyAccessorio") VALUES
    (4001, 301, 57, 850, 852, 1.0),  -- inspection door
    (4002, 302, 57, 22, 53, 1.0),    -- protection grille
    (4003, 303, 57, 127, 677, 1.0),  -- manometer
    (4004, 304, 57, 3, 436, 2.5),    -- pre-filter G4
    (4005, 304, 57, 6, 494, 1.0),    -- bag filter F9
    (4007, 306, 57, 57, 816, 1.0),   -- outlet damper
    (4009, 306, 57, 51, 146, 1.0),   -- housed fan
    (4010, 306, 57, 54, 584, 1.0),   -- IE3 motor
    (4008, 307, 57, 853, 855, 1.0),  -- lamp
    (4021, 316, 58, 901, 902, NULL),
    (4022, 323, 58, 51, 146, 0.1234567890123);

-- The kinds' own rows: the row key, the unit row key and the section row.
INSERT INTO "SEZIONE_BATTELETTRICA" ("ID", "IDOFFER", "IDSEZOFFERTA") VALUES (1501, 58, 315);
-- The coils: figures of a calculation, as the coil row keeps them (the
-- model code is written empty).
INSERT INTO "SEZIONE_BATTERIE" ("ID", "IDOFFER", "IDSEZOFFERTA", "Ranghi", "DpAir", "DpLiq", "PortataLiq",
    "TipoLiq", "PercGlicole", "Tgin", "Umgin", "TipoUmgin", "TipoPortLiq", "Potenza", "Sigla", "Tlin",
    "Tlout", "Tgout", "Umgout", "TipoBatt", "PassoAlette", "TipoTubo", "TipoAletta", "TipoPotenza", "Velliq",
    "Velgas", "TipoGlic", "CIRCUITIDPMAX", "TipoCircuiti", "Condensa", "RappST", "NBatt", "Spessore",
    "Separatore", "Collin", "NCircuiti", "Superficie", "PORTATALIQKG", "safety", "TERMOSTATO", "UMGIN1",
    "TLOUT1", "MATBAC", "TIPOSELEZIONE", "PREDISP", "DISTANZIALE", "LENDISTANZIALE", "TIPOPOTENZAVER",
    "STAMPAVERIFICA", "TRATINVERNO", "VERIFICA", "PORTATALIQVER", "POTENZAVER", "TGINVER", "TGOUTVER",
    "TLINVER", "TLOUTVER", "UMGINVER", "UMGOUTVER", "TEMPUSCITAFREDDAVER", "MATTELAIO", "TIPOCALCOLO",
    "TUBOLISCIO", "SELALETTA") VALUES
    (1601, 57, 305, 4, 118.34, 31.26, 9134.57, 1, 0, 32, 50, 1, 0, 45678, '', 7, 12, 15.6, 93.2, 94, 2.5,
     1, 1, 4, 1.21, 2.46, 0, 35, 0, 18.42, 0.64, 1, 160, 0, 'DN50', 0, 41.235, 9121.457, 1, 0, 50, 12.04,
     2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -99, 0, 2, 0, 65537),
    (1604, 58, 318, 2, 38.5, 8.45, 2410.0, 1, 0, -5, 80, 1, 0, 24100, '', 80, 70, 32, 8.3, 94, 2.5, 1, 0,
     3, 0.62, 2.46, 0, 20, 0, 0, 1, 1, 110, 0, '1 1/2"', 6, 9.812, 2398.3, 1, 0, 80, 70, -1, 1, 0, 0, 0,
     0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, -99, 0, 2, 0, 65537),
    (1605, 58, 319, 6, 162.8, 42.1, 7620.0, 1, 25, 28, 55, 1, 0, 32900, '', 7, 12, 14.2, 94.5, 94, 2.5, 1,
     0, 3, 1.02, 2.46, 1, 35, 0, 14.1, 0.61, 1, 210, 2, 'DN40', 10, 55.47, 7988.2, 1, 0, 55, 11.8, -1, 1,
     0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -99, 0, 2, 0, 65537);
INSERT INTO "SEZIONE_BATTERIECOND" ("ID", "IDOFFER", "IDSEZOFFERTA") VALUES (1701, 58, 320);
INSERT INTO "SEZIONE_BATTERIEEVAP" ("ID", "IDOFFER", "IDSEZOFFERTA") VALUES (1801, 58, 321);
INSERT INTO "SEZIONE_CAMEREMISCELA" ("ID", "IDOFFERRIGHE", "IDSEZOFFERTA") VALUES (1901, 57, 302);
INSERT INTO "SEZIONE_MULTIZONA" ("ID", "IDOFFERRIGHE", "IDSEZOFFERTA") VALUES (2001, 58, 317);
INSERT INTO "SEZIONE_RECUP_ROTATIVO" ("ID", "IDOFFER", "IDSEZOFFERTA") VALUES (2101, 58, 311);
INSERT INTO "SEZIONE_RECUP_STATICO" ("ID", "IDOFFERRIGHE", "IDSEZOFFERTA") VALUES (2201, 58, 312);
INSERT INTO "SEZIONE_UMIDVAPORE" ("ID", "IDOFFER", "IDSEZOFFERTA") VALUES (2301, 58, 316);
-- The fans: unit 57's the chosen fan of the demo unit as its save writes
-- it (taken again from the demo range when the unit loads), unit 58's a fan
-- that was never chosen.
INSERT INTO "SEZIONE_VENTILATORI" ("ID", "IDOFFERRIGHE", "IDSEZOFFERTA",
    "NomVent", "TelStd", "Palava", "Phifun", "NFunzi", "Etafun", "dbFunz", "dbaFun", "Dcfunz", "dcaFun",
    "UFunzi", "kwfunz", "kwfu20", "kwmcal", "kwmoto", "ptotfu", "Pstafu", "Pdynfu", "portfu", "ptfu20",
    "psfu20", "cuscfu", "maxqui", "db8000", "db4000", "db2000", "db1000", "db_500", "db_250", "db_125",
    "db__63", "dc8000", "dc4000", "dc2000", "dc1000", "dc_500", "dc_250", "dc_125", "dc__63", "CodInterno",
    "Modello", "kw", "kw1", "poli", "giri", "giri1", "dittamotore", "tipo", "rigaselezionata", "staticautile",
    "incrpotenza", "extrapress", "ditta", "SERIEVENTILATORE", "INV", "PERCDOPPIOVENT", "PMBLUE", "ZWALL") VALUES
    (2401, 57, 306,
     'THLZ 355', 'T1', 10, 0.44, 1715.0, 70.0, 94.9, 89.3, 95.9, 90.3, 31.9, 1.39, 1.39, 1.39, 0.0, 700.0,
     672.5, 27.5, 5000.0, 700.0, 672.5, 0.0, 2015.0, 72.3, 77.3, 81.3, 84.3, 86.3, 88.3, 89.3, 88.3, 73.3,
     78.3, 82.3, 85.3, 87.3, 89.3, 90.3, 89.3, '', '', 2.2, 0.0, '4', 1450, 0, 1, 1, 1, 150, 15, 0.0, 0, 0, 0,
     100.0, 0, 1);
INSERT INTO "SEZIONE_VENTILATORI" ("ID", "IDOFFERRIGHE", "IDSEZOFFERTA") VALUES (2402, 58, 323);
INSERT INTO "SEZIONE_BATTERIERECUPERO" ("ID", "IDOFFER", "IDSEZOFFERTA") VALUES (2501, 58, 314);
INSERT INTO "SEZIONE_PLENUM" ("ID", "IDOFFERRIGHE", "IDSEZOFFERTA") VALUES
    (2600, 57, 301),
    (2601, 57, 307),
    (2603, 58, 325);
INSERT INTO "SEZIONE_RECRIGENERATIVO" ("ID", "IDOFFER", "IDSEZOFFERTA") VALUES (2701, 58, 313);

-- The controls options of unit 57.
INSERT INTO "OFFERTE_REGOLAZIONE" ("IDREGOLAZIONE", "IDOFFERRIGHE", "IDTEMPLATE", "IDTEMPLATERIGA",
                                   "IDCOMBOSELEZIONE", "IDACCCOMBO", "VALCOMBINAZIONE", "DISEGNAACC") VALUES
    (631, 57, -1, -1, 201, 2011, 1, 'SONDA-T, mandata'),
    (632, 57, NULL, NULL, 202, 2021, 3, NULL);
