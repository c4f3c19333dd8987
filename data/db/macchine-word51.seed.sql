-- The tender documents of the offer's word-processing document: one
-- head row per section id (0 the general part, 1000 the closing part, the
-- section types, 210 and 211 the plug fans) with the document's file name
-- in the print language's tender-documents folder, and the substitution rows
-- of each document. TIPOSOST: 1 the text of IDDESCR when the section's
-- option IDACC has the value IDVALACC (a row with IDDESCR that does not
-- match leaves the placeholder to the next row; one without IDDESCR gives
-- the long text of the chosen value), 2 the long text of the chosen value,
-- 3 the text of IDDESCR when the option has the value, else nothing.
-- The coils fill their documents themselves and have no rows; the plenums'
-- document has no placeholders at all.

INSERT INTO "DOCUMENTI WORD-TESTA" ("IDNOMEFILE", "IDSEZIONE", "NOMEFILESTD") VALUES
(1, 0, 'Generale.docx'),
(2, 1000, 'Chiusura.docx'),
(3, 21, 'Ventilatore.docx'),
(4, 210, 'Ventilatore.docx'),
(5, 211, 'Ventilatore.docx'),
(6, 10, 'FiltroCelle.docx'),
(7, 11, 'FiltroTasche.docx'),
(8, 3, 'BatteriaFredda.docx'),
(9, 4, 'BatteriaCalda.docx'),
(10, 5, 'BatteriaElettrica.docx'),
(11, 6, 'CameraMiscela.docx'),
(12, 16, 'Plenum.docx'),
(13, 24, 'Plenum.docx'),
(14, 17, 'UmidificatoreVapore.docx'),
(15, 20, 'Silenziatore.docx'),
(16, 22, 'RecuperatoreStatico.docx');

INSERT INTO "DOCUMENTI WORD-RIGHE" ("IDNOMEFILERIGHE", "IDNOMEFILE", "TIPOSOST", "NUMERO", "IDACC", "IDVALACC", "IDDESCR") VALUES
-- the fans (the same rows for the three heads): [20] motor, [21] fan type, [22] inverter, [23] isolator
(301, 3, 1, 20, 54, 172, 104300), (302, 3, 1, 20, 54, -1, NULL), (303, 3, 2, 21, 51, NULL, NULL),
(304, 3, 3, 22, 204, 673, 104301), (305, 3, 3, 23, 211, 601, 104302),
(311, 4, 1, 20, 54, 172, 104300), (312, 4, 1, 20, 54, -1, NULL), (313, 4, 2, 21, 51, NULL, NULL),
(314, 4, 3, 22, 204, 673, 104301), (315, 4, 3, 23, 211, 601, 104302),
(321, 5, 1, 20, 54, 172, 104300), (322, 5, 1, 20, 54, -1, NULL), (323, 5, 2, 21, 51, NULL, NULL),
(324, 5, 3, 22, 204, 673, 104301), (325, 5, 3, 23, 211, 601, 104302),
-- the panel filter: [30] efficiency, [31] cells, [32] frame
(601, 6, 2, 30, 1, NULL, NULL), (602, 6, 1, 31, 212, 623, 104310), (603, 6, 1, 31, 212, -1, NULL),
(604, 6, 3, 32, 5, 806, 104312),
-- the bag filter: [30] efficiency, [31] pre-filter, [32] frame
(701, 7, 2, 30, 6, NULL, NULL), (702, 7, 1, 31, 3, 7, 104313), (703, 7, 1, 31, 3, -1, NULL),
(704, 7, 3, 32, 5, 806, 104312),
-- the mixing box: [40] damper position, [41] damper actuator, [42] guard mesh
(1101, 11, 2, 40, 26, NULL, NULL), (1102, 11, 1, 41, 24, 425, 104320), (1103, 11, 1, 41, 24, -1, NULL),
(1104, 11, 3, 42, 22, 53, 104321),
-- the steam humidifier: [50] eliminator material, [51] eliminator blades, [52] inspection panel
(1401, 14, 2, 50, 80, NULL, NULL), (1402, 14, 1, 51, 201, 560, 104330), (1403, 14, 1, 51, 201, -1, NULL),
(1404, 14, 3, 52, 198, 553, 104331),
-- the silencer: [60] splitter material, [61] execution, [62] long splitters
(1501, 15, 2, 60, 84, NULL, NULL), (1502, 15, 1, 61, 85, 255, 104340), (1503, 15, 1, 61, 85, -1, NULL),
(1504, 15, 3, 62, 83, 226, 104341),
-- the plate heat exchanger: [70] plates, [71] seal, [72] humid exhaust
(1601, 16, 2, 70, 87, NULL, NULL), (1602, 16, 1, 71, 88, 235, 104350), (1603, 16, 1, 71, 88, -1, NULL),
(1604, 16, 3, 72, 194, 526, 104351);
