-- Labour times of the casing (both product lines; applied after
-- macchine.seed.sql): the labour rows of the pseudo-sections 13000 (each
-- transport module, evaluated with the module as the current one) and
-- 11000 (the casing structure of the unit), and the component minutes of
-- the casing codes that the structure components, the carpentry bill of
-- materials and the casing price items look up.
--
-- Where the figures come from (all are ours; none is copied from a maker):
-- our own estimates for a workshop that builds double-skin units of 25 to
-- 50 mm panels on a 40 mm aluminium frame: cutting and fitting a frame bar
-- about 2 to 5 minutes by its length, a gasket about 1 minute per metre, a
-- corner piece or an omega bracket about a minute, fitting a panel 6 to 15
-- minutes by its larger side, a base-frame bar about 5 minutes per metre,
-- an adjustable foot 4 minutes, cutting and folding a roof sheet about 5
-- minutes per m2, a drain pan 20 to 45 minutes by the unit's width, and
-- wrapping about 3 minutes per m2 of packing. Per module: joining the frame,
-- closing the walls, a leak test and the loading; per unit: the working
-- drawings, the final inspection and the dispatch papers.
--
-- TEMPO and CONDIZIONE use the unit's formula variables; a module row reads
-- the current module (LENMODULO, BASEMODULO, ALTMODULO in mm, QTATRASPORTO
-- m2, QTAPIEDINI, VANOTECNICO), a structure row the unit (NTOTPANNELLI,
-- BASEOMEGA and ALTOMEGA in mm, PIEDINI). Each time keeps a fixed part, so
-- that it stays positive for every size. The phases are those of
-- [FASI LAVORAZIONI] in the prices database.
INSERT INTO "TEMPI MANODOPERA" ("IDSEZIONE", "FASE", "TEMPO", "CONDIZIONE", "ORDINE", "DESCRIZIONE") VALUES
    (13000, 4,  '=20+(@LENMODULO@+@BASEMODULO@)/100', NULL, 1, 'Assemblaggio telaio del modulo'),
    (13000, 6,  '=15+(@LENMODULO@+@BASEMODULO@)*@ALTMODULO@/1000000*6', NULL, 2, 'Chiusura pareti del modulo'),
    (13000, 5,  '=4*@QTAPIEDINI@+10', '@PIEDINI@=1', 3, 'Montaggio piedini regolabili'),
    (13000, 17, '=20+@LENMODULO@/200', NULL, 4, 'Prova di tenuta del modulo'),
    (13000, 17, '30', '@VANOTECNICO@=1', 5, 'Prova di tenuta del vano tecnico'),
    (13000, 19, '=15+@QTATRASPORTO@*2', NULL, 6, 'Carico del modulo'),
    (11000, 20, '=60+@NTOTPANNELLI@*2', NULL, 1, 'Disegni costruttivi della carpenteria'),
    (11000, 16, '=30+@BASEOMEGA@*@ALTOMEGA@/1000000*10', NULL, 2, 'Collaudo finale della struttura'),
    (11000, 19, '=20+@BASEOMEGA@/200', NULL, 3, 'Documenti di spedizione');

-- Component minutes per piece (per m2 for the sheets, per metre for the
-- base-frame profile), three points against the size the callers pass:
-- the bar length in mm (frame and omega profiles, gasket), the count
-- (corner pieces, omega brackets, base-frame corners and brackets, feet),
-- the larger panel side in mm, the base-frame bar length in m, the roof
-- sheet's size value in mm, the unit's outer width in mm (drain pans) and
-- the packing area in m2. IDCC is the cost centre of the phase whose work
-- it is ([FASI LAVORAZIONI]): 1 sheet metal (folding, drain pans), 2 frame,
-- profiles and base frame, 3 panels and gaskets, 9 packing.
INSERT INTO "TEMPI COMPONENTI" ("CODICE", "IDCC", "VMIN", "TMIN", "VMED", "TMED", "VMAX", "TMAX") VALUES
    -- frame profiles, omega profiles, corner pieces, omega brackets
    ('P1-4025',      2, 300, 2.0, 1500, 3.5, 3000, 5.0),
    ('P1-4042',      2, 300, 2.2, 1500, 3.8, 3000, 5.5),
    ('P1',           2, 300, 2.4, 1500, 4.0, 3000, 6.0),
    ('P2-4025',      2, 300, 1.5, 1500, 2.5, 3000, 4.0),
    ('P2-4042',      2, 300, 1.6, 1500, 2.7, 3000, 4.2),
    ('P2',           2, 300, 1.8, 1500, 3.0, 3000, 4.5),
    ('A-4025',       2, 1,   1.2, 8,    1.0, 64,   0.8),
    ('A-4042',       2, 1,   1.3, 8,    1.1, 64,   0.9),
    ('A',            2, 1,   1.5, 8,    1.2, 64,   1.0),
    ('G-4025',       2, 1,   1.0, 10,   0.8, 100,  0.6),
    ('G-4042',       2, 1,   1.0, 10,   0.8, 100,  0.6),
    ('G',            2, 1,   1.2, 10,   1.0, 100,  0.8),
    -- panels, by their larger clear side
    ('5-1-1-1',      3, 400, 6.0, 1200, 9.0, 2500, 14.0),
    ('5-1-2-1',      3, 400, 6.5, 1200, 10.0, 2500, 15.0),
    ('5-5-3-1',      3, 400, 7.0, 1200, 11.0, 2500, 16.0),
    -- gaskets along a bar
    ('GUARN',        3, 300, 0.4, 1500, 1.5, 3000, 2.8),
    ('GUARNTT',      3, 300, 0.5, 1500, 1.8, 3000, 3.2),
    -- base frame: profile per metre, corner pieces, brackets, feet
    ('PB100',        2, 0.5, 6.0, 2,    5.0, 6,    4.5),
    ('PB100-ZN',     2, 0.5, 6.5, 2,    5.5, 6,    5.0),
    ('ANGBAS',       2, 1,   3.0, 4,    2.5, 16,   2.0),
    ('ANGBAS-ZN',    2, 1,   3.2, 4,    2.7, 16,   2.2),
    ('SQUAD_BAS',    2, 1,   1.5, 2,    1.2, 12,   1.0),
    ('SQUAD_BAS-ZN', 2, 1,   1.6, 2,    1.3, 12,   1.1),
    ('PR200',        2, 1,   5.0, 6,    4.0, 24,   3.5),
    -- roof sheets per m2, by the sheet's size value
    ('LAMZN',        1, 600, 5.0, 800,  4.5, 2500, 6.0),
    ('LAMALL',       1, 600, 5.5, 800,  5.0, 2500, 6.5),
    ('LAMINOX',      1, 600, 7.0, 800,  6.5, 2500, 8.0),
    ('LAMPREP',      1, 600, 5.0, 800,  4.5, 2500, 6.0),
    -- drain pans, by the unit's outer width
    ('H40297',       1, 600, 20,  1400, 30,  2400, 45),
    -- packing, by the area in m2 (the minutes of the whole area)
    ('IMBALLOMQ',    9, 2,   8,   10,   25,  60,   110);
