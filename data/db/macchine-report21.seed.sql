-- [RIEPILOGO_DESCRMACC]: the additional descriptions of the printed module
-- list: SEZIONE 11000 the unit, 13000 each module; a row prints its text
-- (IDDESCR, a print text) when its conditions are empty or not zero.
INSERT INTO "RIEPILOGO_DESCRMACC" ("IDDESCRMODULO", "SEZIONE", "COND", "COND1", "IDDESCR", "DESCR", "ORDERDESC") VALUES
(1, 11000, '', '', 210590, 'The unit is delivered in transport modules, to be joined on site with the bolts supplied.', 1),
(2, 11000, '=@VANOTECNICO@', '', 210591, 'The technical compartment is delivered as a module of its own, with its closing panels.', 2),
(3, 13000, '', '', 210592, 'Module on a galvanised steel base frame, with lifting eyes, wrapped in shrink film.', 3);
