-- List prices of the demo fan range (the keys the fan selection forms): the
-- housed fans without motor by fan name and frame code, the plug fans with
-- their motor (NPA by motor, NPL by motor frame), the Ziehl-Abegg fans by
-- article code with their own motor. Figures in the range of current list
-- prices of such fans; weights those of the demo range.
INSERT INTO "PREZZI" ("IDPREZZO", "CODICE", "CODINTERNO", "PREZZO", "CATEGORIA", "PESO", "VALORE1", "VALORE2", "DESCRIZIONE") VALUES
    (42001, 'VEN-THLZ250', 'THLZ 250T1', 420, 21, 18, 0, 0, 'Ventilatore THLZ 250 T1'),
    (42002, 'VEN-TPF280', 'TPF 280T1', 520, 21, 22.6, 0, 0, 'Ventilatore TPF 280 T1'),
    (42003, 'VEN-THLZ355', 'THLZ 355T1', 610, 21, 36.3, 0, 0, 'Ventilatore THLZ 355 T1'),
    (42004, 'VEN-TPF400', 'TPF 400T1', 780, 21, 46.1, 0, 0, 'Ventilatore TPF 400 T1'),
    (42005, 'VEN-THLZ500', 'THLZ 500T2', 1050, 21, 72, 0, 0, 'Ventilatore THLZ 500 T2'),
    (42006, 'VEN-THLZ630', 'THLZ 630T2', 1540, 21, 114.3, 0, 0, 'Ventilatore THLZ 630 T2'),
    (42007, 'VEN-TPF630', 'TPF 630T2', 1760, 21, 114.3, 0, 0, 'Ventilatore TPF 630 T2'),
    (42008, 'VEN-NPA355', 'NPA 355-1.1-4-AM90-4-IE3', 1380, 21, 43.6, 0, 0, 'Plug fan NPA 355 motore 1,1 kW 4 poli IE3'),
    (42009, 'VEN-NPL450', 'NPL 450 RD MOT.100', 1290, 21, 70, 0, 0, 'Plug fan NPL 450 per motore gr. 100'),
    (42010, 'VEN-NPA560', 'NPA 560-4-4-AM112-4-IE3', 2650, 21, 108.4, 0, 0, 'Plug fan NPA 560 motore 4 kW 4 poli IE3'),
    (42011, 'VEN-NPA500', 'NPA 500-4-4-AM112-4-IE3', 2380, 21, 86.4, 0, 0, 'Plug fan NPA 500 motore 4 kW 4 poli IE3'),
    (42012, 'VE-ZP31-4D-AC', 'VE-ZP31-4D-AC', 1150, 21, 34.3, 0, 0, 'Plug fan ZP 315 AC con motore'),
    (42013, 'VE-ZP45-3E-EC', 'VE-ZP45-3E-EC', 2480, 21, 70, 0, 0, 'Plug fan ZP 450 EC con motore'),
    (42014, 'VE-ZP56-4D-AC', 'VE-ZP56-4D-AC', 1920, 21, 108.4, 0, 0, 'Plug fan ZP 560 AC con motore'),
    (42015, 'VE-ZP71-4D-AC', 'VE-ZP71-4D-AC', 2890, 21, 174.2, 0, 0, 'Plug fan ZP 710 AC con motore');
