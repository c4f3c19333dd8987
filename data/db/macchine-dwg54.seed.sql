-- The block table of the production drawing: one row per library block that
-- the drawing inserts by name alone, with its library drawing in the drawing
-- folder (a ".dwg" name opens the ".dxf" beside it) and the layer it goes
-- on (column 4). The section blocks of the title block are taken from
-- BlocchiEsecutivo by file and need no row. The libraries are data/templates/dwg
-- (README.md there lists the blocks and their sizes). BlocchiSezioni holds the
-- blocks the sections' drawing records name (damper blade, filter cells, fans).

INSERT INTO "FILEDWG" ("IDFILEDWG", "NOMEBLOCCO", "NOMEFILE", "DESCRIZIONE") VALUES
(1, 'ANG40', 'BlocchiEsecutivo.dwg', 'ANGOLI'),
(2, 'ANG60', 'BlocchiEsecutivo.dwg', 'ANGOLI'),
(3, 'ANG40QZA', 'BlocchiEsecutivo.dwg', 'ANGOLI'),
(4, 'ANG50QZA', 'BlocchiEsecutivo.dwg', 'ANGOLI'),
(5, 'AL4025', 'BlocchiEsecutivo.dwg', 'PROFILI'),
(6, 'AL4025R', 'BlocchiEsecutivo.dwg', 'PROFILI'),
(7, 'AL6045', 'BlocchiEsecutivo.dwg', 'PROFILI'),
(8, 'AL6045R', 'BlocchiEsecutivo.dwg', 'PROFILI'),
(9, 'SQUARCIO_QUAD', 'BlocchiEsecutivo.dwg', 'int'),
(10, 'SQUARCIO_RETT_Y', 'BlocchiEsecutivo.dwg', 'int'),
(11, 'SQUARCIO_RETT_X', 'BlocchiEsecutivo.dwg', 'int'),
(12, 'OM4025', 'BlocchiEsecutivo.dwg', 'OMEGA'),
(13, 'OM4045', 'BlocchiEsecutivo.dwg', 'OMEGA'),
(14, 'OM5025', 'BlocchiEsecutivo.dwg', 'OMEGA'),
(15, 'OM5045', 'BlocchiEsecutivo.dwg', 'OMEGA'),
(16, 'OM6025', 'BlocchiEsecutivo.dwg', 'OMEGA'),
(17, 'OM6045', 'BlocchiEsecutivo.dwg', 'OMEGA'),
(18, 'PR200', 'BlocchiStrutturaTavio.dwg', 'Struttura'),
(19, 'OM6025TT', 'BlocchiEsecutivo.dwg', 'OMEGA'),
(20, 'OM6045TT', 'BlocchiEsecutivo.dwg', 'OMEGA'),
(21, 'OM4025QZA', 'BlocchiEsecutivo.dwg', 'OMEGA'),
(22, 'OM5025QZA', 'BlocchiEsecutivo.dwg', 'OMEGA'),
(23, 'OM5025TTQZA', 'BlocchiEsecutivo.dwg', 'OMEGA'),
(24, 'Aletta', 'BlocchiSezioni.dwg', 'SEZIONI'),
(25, 'FP592X287_P', 'BlocchiSezioni.dwg', 'SEZIONI'),
(26, 'FP592X592_L', 'BlocchiSezioni.dwg', 'SEZIONI'),
(27, 'FP592X592_P', 'BlocchiSezioni.dwg', 'SEZIONI'),
(28, 'FT592X287_P', 'BlocchiSezioni.dwg', 'SEZIONI'),
(29, 'FT592X592_L', 'BlocchiSezioni.dwg', 'SEZIONI'),
(30, 'FT592X592_P', 'BlocchiSezioni.dwg', 'SEZIONI'),
(31, 'AMM_G_6050_L', 'BlocchiSezioni.dwg', 'SEZIONI'),
(32, 'AMM_G_8070_L', 'BlocchiSezioni.dwg', 'SEZIONI'),
(33, 'BAS40', 'BlocchiSezioni.dwg', 'SEZIONI'),
(34, 'AM90-4 LSX', 'BlocchiSezioni.dwg', 'SEZIONI'),
(35, 'AM90-4 PSX', 'BlocchiSezioni.dwg', 'SEZIONI'),
(36, 'AM100-4 LSX', 'BlocchiSezioni.dwg', 'SEZIONI'),
(37, 'AM100-4 PSX', 'BlocchiSezioni.dwg', 'SEZIONI'),
(38, 'TLZ 355 M1L', 'BlocchiSezioni.dwg', 'SEZIONI'),
(39, 'TLZ 355 M1P', 'BlocchiSezioni.dwg', 'SEZIONI'),
(40, 'TLZ 400 M1L', 'BlocchiSezioni.dwg', 'SEZIONI'),
(41, 'TLZ 400 M1P', 'BlocchiSezioni.dwg', 'SEZIONI'),
(42, 'PAEF 450 M1L', 'BlocchiSezioni.dwg', 'SEZIONI'),
(43, 'PAEF 450 M1P', 'BlocchiSezioni.dwg', 'SEZIONI'),
(44, 'PAEF 500 M1L', 'BlocchiSezioni.dwg', 'SEZIONI'),
(45, 'PAEF 500 M1P', 'BlocchiSezioni.dwg', 'SEZIONI');
