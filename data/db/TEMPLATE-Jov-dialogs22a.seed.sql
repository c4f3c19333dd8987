-- Two template offers of product line 2 for the start wizard's template
-- tree: units of the demo template kinds (TEMPLATE_TIPO, TEMPLATE_DISPOSIZIONE
-- and TEMPLATE_TRATTAMENTO of the machines database), each with its section
-- rows, and a picture per unit row (TEMPLATE/Template<IDOFFERRIGHE>.svg in the
-- program folder). Unit row 2210 has the template controls options of
-- REGOLAZIONE_TEMPLATE (macchine-Jov-dialogs22a.seed.sql).
--
-- Kinds of the rows (type, arrangement, treatment):
--   2210 Supply, in line, heating only        (1, 1, 1)
--   2211 Supply, in line, heating and cooling (1, 1, 2)
--   2212 Supply, vertical, heating only       (1, 2, 1)
--   2213 Supply and return, side by side, heating and cooling (2, 1, 2)
--   2214 Supply, in line, heating only        (1, 1, 1)
--   2215 Supply and return with recovery, stacked, full treatment (3, 1, 3)

INSERT INTO "OFFERTE" ("IDOFFER", "DataOfferta", "CLIENTE", "RIFERIMENTO", "OPER", "ANNO", "PROGR",
                       "IDAGENZIA", "IDCOMPANY", "VERSIONE") VALUES
    (2200, '2026-01-15', 'Template uffici', 'Unità per uffici e terziario', 'template', 2026, 1, 1, 135, 2),
    (2201, '2026-01-20', 'Template sanità', 'Unità per ambulatori e degenze', 'template', 2026, 2, 1, 135, 2);

INSERT INTO "OFFERTE_RIGHE" (
    "IDOFFERRIGHE", "IDMacchina", "IDOffer", "RIFERIMENTO", "IDValuta", "cambio", "Portata", "NumeroMacchina",
    "sigla", "Base", "Altezza", "Alt1", "Base1", "AltezzaMacchina", "PosRipresa", "IDAhuRip", "Portatarip",
    "NumeroMacchinaRip", "siglaRip", "Verticale", "Zoomfactor", "Rappyx", "PrintScaledPrn", "DrawXScaledPrn",
    "MatInterno", "MatEsterno", "Isolante", "SpessorePannelli", "Costruzione", "Viteria", "Tamponamenti", "Serie",
    "Moltiplicatore", "Velgas", "VanoTecnico", "Sconto", "NMACCHINE", "POSMACCHINA", "ESECUZIONE", "Basamento",
    "latoispezione", "latoattacchi", "AUTOGIUNZIONE", "matBacinella", "IMBALLAGGIO", "PERCFILTRO", "IDSERIE",
    "TIPO_MACCHINA", "DISPOSIZIONE_MACCHINA", "TRATTAMENTO_MACCHINA") VALUES
    (2210, 9, 2200, 'Mandata 5000 m3/h, riscaldamento', 11, 1.0, 5000, 9, 'JOV 050', 940, 600, 600, 940, 0, -1, -1,
     0, -12, '', 0, 100, 1.0, 1, 0, 5, 5, 1, 3, 0, 1, 1, 4, 1.0, 2.46, 0, 0.0, 1, 1, 0, 0, 2, 2, 0, 2, 1, 1.0, 7,
     1, 1, 1),
    (2211, 13, 2200, 'Mandata 10000 m3/h, caldo e freddo', 11, 1.0, 10000, 13, 'JOV 100', 1340, 840, 840, 1340, 0,
     -1, -1, 0, -12, '', 0, 100, 1.0, 1, 0, 5, 5, 1, 3, 0, 1, 1, 4, 1.0, 2.47, 0, 0.0, 1, 2, 0, 0, 2, 2, 0, 2, 1,
     1.0, 7, 1, 1, 2),
    (2212, 5, 2200, 'Mandata verticale 2500 m3/h', 11, 1.0, 2500, 5, 'JOV 025', 640, 440, 440, 640, 0, -1, -1, 0,
     -12, '', 0, 100, 1.0, 1, 0, 5, 5, 1, 3, 0, 1, 1, 4, 1.0, 2.46, 0, 0.0, 1, 3, 0, 0, 2, 2, 0, 2, 1, 1.0, 7,
     1, 2, 1),
    (2213, 13, 2201, 'Mandata e ripresa 10000 m3/h', 11, 1.0, 10000, 13, 'JOV 100', 1340, 840, 840, 1340, 0, -1, -1,
     0, -12, '', 0, 100, 1.0, 1, 0, 5, 5, 1, 3, 0, 1, 1, 4, 1.0, 2.47, 0, 0.0, 1, 1, 0, 0, 2, 2, 0, 2, 1,
     1.0, 7, 2, 1, 2),
    (2214, 9, 2201, 'Ambulatorio, mandata 5000 m3/h', 11, 1.0, 5000, 9, 'JOV 050', 940, 600, 600, 940, 0, -1, -1, 0,
     -12, '', 0, 100, 1.0, 1, 0, 5, 5, 1, 3, 0, 1, 1, 4, 1.0, 2.46, 0, 0.0, 1, 2, 0, 0, 2, 2, 0, 2, 1, 1.0, 7,
     1, 1, 1),
    (2215, 17, 2201, 'Degenze con recupero 20000 m3/h', 11, 1.0, 20000, 17, 'JOV 200', 1840, 1210, 1210, 1840, 0, -1,
     -1, 0, -12, '', 1, 100, 1.0, 1, 0, 5, 5, 1, 3, 0, 1, 1, 4, 1.0, 2.4, 0, 0.0, 1, 3, 0, 0, 2, 2, 0, 2,
     1, 1.0, 7, 3, 1, 3);

-- The section rows, in air-flow order.
INSERT INTO "OFFERTA_SEZIONI" ("IDSezOfferta", "IDOfferRighe", "IDSezione", "Posizione", "Crea", "MoveOnTop",
                               "IsRecAdiabatico", "NOEUROVENT") VALUES
    (2220, 2210, 24, 0, 0, 0, 0, 0), -- empty plenum
    (2221, 2210, 10, 1, 0, 0, 0, 0), -- panel filter
    (2222, 2210, 2,  2, 0, 0, 0, 0), -- heating coil
    (2223, 2210, 21, 3, 0, 0, 0, 0), -- fan
    (2224, 2211, 10, 0, 0, 0, 0, 0), -- panel filter
    (2225, 2211, 11, 1, 0, 0, 0, 0), -- bag filter
    (2226, 2211, 2,  2, 0, 0, 0, 0), -- heating coil
    (2227, 2211, 3,  3, 0, 0, 0, 0), -- cooling coil
    (2228, 2211, 21, 4, 0, 0, 0, 0), -- fan
    (2229, 2211, 16, 5, 0, 0, 0, 0), -- plenum
    (2230, 2212, 10, 0, 0, 0, 0, 0), -- panel filter
    (2231, 2212, 2,  1, 0, 0, 0, 0), -- heating coil
    (2232, 2212, 21, 2, 0, 0, 0, 0), -- fan
    (2233, 2213, 10, 0, 0, 0, 0, 0), -- panel filter
    (2234, 2213, 3,  1, 0, 0, 0, 0), -- cooling coil
    (2235, 2213, 21, 2, 0, 0, 0, 0), -- fan
    (2236, 2214, 10, 0, 0, 0, 0, 0), -- panel filter
    (2237, 2214, 11, 1, 0, 0, 0, 0), -- bag filter
    (2238, 2214, 2,  2, 0, 0, 0, 0), -- heating coil
    (2239, 2214, 21, 3, 0, 0, 0, 0), -- fan
    (2240, 2215, 10, 0, 0, 0, 0, 0), -- panel filter
    (2241, 2215, 2,  1, 0, 0, 0, 0), -- heating coil
    (2242, 2215, 3,  2, 0, 0, 0, 0), -- cooling coil
    (2243, 2215, 21, 3, 0, 0, 0, 0); -- fan

INSERT INTO "SEZIONE_BATTERIE" ("ID", "IDOFFER", "IDSEZOFFERTA") VALUES
    (2200, 2210, 2222), (2201, 2211, 2226), (2202, 2211, 2227), (2203, 2212, 2231), (2204, 2213, 2234),
    (2205, 2214, 2238), (2206, 2215, 2241), (2207, 2215, 2242);
INSERT INTO "SEZIONE_VENTILATORI" ("ID", "IDOFFERRIGHE", "IDSEZOFFERTA") VALUES
    (2200, 2210, 2223), (2201, 2211, 2228), (2202, 2212, 2232), (2203, 2213, 2235), (2204, 2214, 2239),
    (2205, 2215, 2243);
INSERT INTO "SEZIONE_PLENUM" ("ID", "IDOFFERRIGHE", "IDSEZOFFERTA") VALUES (2200, 2211, 2229);
