-- Demo prices of the controls items (prices database, both product lines):
-- the controls accessories and control panel of [LAMIERATI] pseudo-sections
-- 9000 and 9100, and the cables of the cable runs, priced per metre ("ML").
--
-- Where the figures come from: our own estimates of list prices (euro,
-- before discount) and weights of the parts a packaged AHU control kit is
-- made of: a programmable controller with its I/O 650, an operator
-- terminal 180, a duct temperature probe 45, a wall-mounted control panel
-- with main switch and pre-wiring 850 (12 kg); multicore control cable
-- 2.40 per metre (0.09 kg/m), shielded two-pair bus cable 3.10 per metre
-- (0.07 kg/m). Category 9 is controls.
INSERT INTO "PREZZI" ("IDPREZZO", "CODICE", "CODINTERNO", "PREZZO", "CATEGORIA", "PESO", "VALORE1", "VALORE2", "DESCRIZIONE", "IDDESCRDB") VALUES
    (9001, 'REG-CTRL-01',  'REGCTRL',   650.00, 9, 0.6,  0, 0, 'Regolatore programmabile', 162001),
    (9002, 'REG-TERM-01',  'REGTERM',   180.00, 9, 0.3,  0, 0, 'Terminale utente', 162002),
    (9003, 'REG-STA-01',   'SONDATEMP',  45.00, 9, 0.1,  0, 0, 'Sonda di temperatura da canale', 162003),
    (9004, 'REG-QE-01',    'QEREG',     850.00, 9, 12.0, 0, 0, 'Quadro elettrico di regolazione precablato', 162004),
    (9005, 'CAV-MULTI-15', 'CAVOREG',     2.40, 9, 0.09, 0, 0, 'Cavo multipolare di regolazione, al metro', 162005),
    (9006, 'CAV-BUS-2P',   'CAVOBUS',     3.10, 9, 0.07, 0, 0, 'Cavo bus schermato a due coppie, al metro', 162006);
