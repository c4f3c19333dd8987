-- List prices of the demo fan range (the keys the fan selection forms): the
-- housed fans without motor by fan name and frame code, the plug fans with
-- their motor (NPA by motor, NPL by motor frame), the Ziehl-Abegg fans by
-- article code with their own motor. Figures in the range of current list
-- prices of such fans; weights those of the demo range.
INSERT INTO "PREZZI" ("IDPREZZO", "CODICE", "CODINTERNO", "PREZZO", "CATEGORIA", "PESO", "VALORE1", "VALORE2", "DESCRIZIONE") VALUES
    (43901, 'VEN-THLZ250', 'THLZ 250T1', 420, 21, 18, 0, 0, 'Ventilatore THLZ 250 T1'),
    (43902, 'VEN-TPF280', 'TPF 280T1', 520, 21, 22.6, 0, 0, 'Ventilatore TPF 280 T1'),
    (43903, 'VEN-THLZ355', 'THLZ 355T1', 610, 21, 36.3, 0, 0, 'Ventilatore THLZ 355 T1'),
    (43904, 'VEN-TPF400', 'TPF 400T1', 780, 21, 46.1, 0, 0, 'Ventilatore TPF 400 T1'),
    (43905, 'VEN-THLZ500', 'THLZ 500T2', 1050, 21, 72, 0, 0, 'Ventilatore THLZ 500 T2'),
    (43906, 'VEN-THLZ630', 'THLZ 630T2', 1540, 21, 114.3, 0, 0, 'Ventilatore THLZ 630 T2'),
    (43907, 'VEN-TPF630', 'TPF 630T2', 1760, 21, 114.3, 0, 0, 'Ventilatore TPF 630 T2'),
    (43908, 'VEN-NPA355', 'NPA 355-1.1-4-AM90-4-IE3', 1380, 21, 43.6, 0, 0, 'Plug fan NPA 355 motore 1,1 kW 4 poli IE3'),
    (43909, 'VEN-NPL450', 'NPL 450 RD MOT.100', 1290, 21, 70, 0, 0, 'Plug fan NPL 450 per motore gr. 100'),
    (43910, 'VEN-NPA560', 'NPA 560-4-4-AM112-4-IE3', 2650, 21, 108.4, 0, 0, 'Plug fan NPA 560 motore 4 kW 4 poli IE3'),
    (43911, 'VEN-NPA500', 'NPA 500-4-4-AM112-4-IE3', 2380, 21, 86.4, 0, 0, 'Plug fan NPA 500 motore 4 kW 4 poli IE3'),
    (43912, 'VE-ZP31-4D-AC', 'VE-ZP31-4D-AC', 1150, 21, 34.3, 0, 0, 'Plug fan ZP 315 AC con motore'),
    (43913, 'VE-ZP45-3E-EC', 'VE-ZP45-3E-EC', 2480, 21, 70, 0, 0, 'Plug fan ZP 450 EC con motore'),
    (43914, 'VE-ZP56-4D-AC', 'VE-ZP56-4D-AC', 1920, 21, 108.4, 0, 0, 'Plug fan ZP 560 AC con motore'),
    (43915, 'VE-ZP71-4D-AC', 'VE-ZP71-4D-AC', 2890, 21, 174.2, 0, 0, 'Plug fan ZP 710 AC con motore');
