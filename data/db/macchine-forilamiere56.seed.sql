-- [FORI PER LAMIERE] rows of the demo range's sheet-metal parts: X from the base's left
-- edge (RIFX 0), Y from the base's bottom edge (RIFY 0), mm; an end value of
-- 0 or less is measured back from the base's far edge. The coil side
-- cover has fixing holes at a fixed pitch of 150 along its base, the roof
-- cross strip an even series of at most 300 along it and, on modules wider
-- than 1200 mm, a centre slot for the roof stiffener; the coil support rail
-- has one drain slot and the damper frame support a row at a pitch of 200.
-- Our own figures.
INSERT INTO "FORI PER LAMIERE" ("IDFORO", "CODICELAM", "X", "Y", "PASSO", "DIMENSIONE", "DIREZIONE", "NUMERO",
    "XFINE", "YFINE", "TIPOFORO", "ALTEZZA", "CONDIZIONE", "RIFX", "RIFY") VALUES
    (101, 'COPRIBATT',     '50',  '30', '150',  '9',  0, '1', '-50', '30', 1, NULL, NULL, 0, 0),
    (102, 'TRAVERSOTETTO', '40',  '50', '-300', '7',  0, '1', '-40', '50', 1, NULL, NULL, 0, 0),
    (103, 'SUPPBATT',      '40',  '40', '0', '30', 0, '1', NULL, NULL, 2, '10', NULL, 0, 0),
    (104, 'TELAIOSERR',    '60',  '75', '200',  '11', 0, '1', '-60', '75', 1, NULL, NULL, 0, 0),
    (105, 'TRAVERSOTETTO', '=@BASEMODULO@/2', '50', '0', '40', 0, '1', NULL, NULL, 2, '12', '=@BASEMODULO@>1200', 0, 0);
