-- List prices of the demo fan range (the keys the fan selection forms): the
-- housed fans without motor by fan name and frame code, the plug fans with
-- their motor (NPA by motor, NPL by motor frame), the Ziehl-Abegg fans by
-- article code with their own motor. Figures in the range of current list
-- prices of such fans; weights those of the demo range. The plug fans also
-- with the neighbouring motors the working point may ask for (the motor is
-- sized by the unit's flow), priced and weighed by the motor's difference.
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
    (43915, 'VE-ZP71-4D-AC', 'VE-ZP71-4D-AC', 2890, 21, 174.2, 0, 0, 'Plug fan ZP 710 AC con motore'),
    (43916, 'VEN-NPA355-075', 'NPA 355-0.75-4-AM80-4-IE3', 1327, 21, 40.6, 0, 0, 'Plug fan NPA 355 motore 0,75 kW 4 poli IE3'),
    (43917, 'VEN-NPA355-15', 'NPA 355-1.5-4-AM90-4-IE3', 1418, 21, 46.6, 0, 0, 'Plug fan NPA 355 motore 1,5 kW 4 poli IE3'),
    (43918, 'VEN-NPA355-22', 'NPA 355-2.2-4-AM100-4-IE3', 1504, 21, 51.6, 0, 0, 'Plug fan NPA 355 motore 2,2 kW 4 poli IE3'),
    (43919, 'VEN-NPA500-15', 'NPA 500-1.5-4-AM90-4-IE3', 2098, 21, 67.4, 0, 0, 'Plug fan NPA 500 motore 1,5 kW 4 poli IE3'),
    (43920, 'VEN-NPA500-22', 'NPA 500-2.2-4-AM100-4-IE3', 2185, 21, 72.4, 0, 0, 'Plug fan NPA 500 motore 2,2 kW 4 poli IE3'),
    (43921, 'VEN-NPA500-3', 'NPA 500-3-4-AM100-4-IE3', 2261, 21, 77.4, 0, 0, 'Plug fan NPA 500 motore 3 kW 4 poli IE3'),
    (43922, 'VEN-NPA500-55', 'NPA 500-5.5-4-AM132-4-IE3', 2562, 21, 102.4, 0, 0, 'Plug fan NPA 500 motore 5,5 kW 4 poli IE3'),
    (43923, 'VEN-NPA500-75', 'NPA 500-7.5-4-AM132-4-IE3', 2752, 21, 113.4, 0, 0, 'Plug fan NPA 500 motore 7,5 kW 4 poli IE3'),
    (43924, 'VEN-NPA560-22', 'NPA 560-2.2-4-AM100-4-IE3', 2455, 21, 94.4, 0, 0, 'Plug fan NPA 560 motore 2,2 kW 4 poli IE3'),
    (43925, 'VEN-NPA560-3', 'NPA 560-3-4-AM100-4-IE3', 2531, 21, 99.4, 0, 0, 'Plug fan NPA 560 motore 3 kW 4 poli IE3'),
    (43926, 'VEN-NPA560-55', 'NPA 560-5.5-4-AM132-4-IE3', 2832, 21, 124.4, 0, 0, 'Plug fan NPA 560 motore 5,5 kW 4 poli IE3'),
    (43927, 'VEN-NPA560-75', 'NPA 560-7.5-4-AM132-4-IE3', 3022, 21, 135.4, 0, 0, 'Plug fan NPA 560 motore 7,5 kW 4 poli IE3'),
    (43928, 'VEN-NPA560-11', 'NPA 560-11-4-AM160-4-IE3', 3411, 21, 167.4, 0, 0, 'Plug fan NPA 560 motore 11 kW 4 poli IE3'),
    (43929, 'VEN-NPL450-90', 'NPL 450 RD MOT.90', 1230, 21, 58, 0, 0, 'Plug fan NPL 450 per motore gr. 90'),
    (43930, 'VEN-NPL450-112', 'NPL 450 RD MOT.112', 1360, 21, 84, 0, 0, 'Plug fan NPL 450 per motore gr. 112'),
    (43931, 'VEN-NPL450-132', 'NPL 450 RD MOT.132', 1480, 21, 106, 0, 0, 'Plug fan NPL 450 per motore gr. 132');
