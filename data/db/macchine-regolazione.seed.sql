-- [LAMIERATI] of the controls pseudo-sections of the demo range: the unit's
-- controls accessories (pseudo-section 9000: controller, operator
-- terminal, outdoor and supply-air temperature probes, and the sheet
-- bracket that holds the controller, weighed but never priced) and the
-- control panel (pseudo-section 9100: the panel enclosure with its
-- pre-wiring). NOME is the item's price code in PREZZI (prices database).
-- Where the figures come from: the usual make-up of a packaged AHU control
-- kit (one controller and terminal per unit, two temperature probes, one
-- panel); our own figures.
INSERT INTO "LAMIERATI" ("IDLAMIERATO", "IDSEZIONE", "TIPO", "NOME", "DESCRIZIONE", "F0", "F1", "F2", "F3",
    "QUANTITA", "MATERIALE", "SPESSORE", "CONDIZIONE1") VALUES
    (9001, 9000, 1, 'REGCTRL',   'Programmable controller',   NULL,  NULL,  NULL, NULL, '1', '-1', -1, NULL),
    (9002, 9000, 1, 'REGTERM',   'Operator terminal',         NULL,  NULL,  NULL, NULL, '1', '-1', -1, NULL),
    (9003, 9000, 1, 'SONDATEMP', 'Duct temperature probe',    NULL,  NULL,  NULL, NULL, '2', '-1', -1, NULL),
    (9004, 9000, 2, 'STAFFAREG', 'Controller bracket',        '300', '200', '20', '20', '1', '-1', -1, NULL),
    (9101, 9100, 1, 'QEREG',     'Control panel, pre-wired',  NULL,  NULL,  NULL, NULL, '1', '-1', -1, NULL);
