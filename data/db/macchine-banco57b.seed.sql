-- Demo filter cells of 287 x 287 mm for the filter-bank page of the
-- production form: the small cell that fills the corner where an
-- additional strip of 592 x 287 cells meets an extra strip, in the
-- families, efficiencies and depths of the demo filters (panel 48 mm, bags
-- 600 mm, rigid bags 292 mm, special pre-filter 98 mm). The 592 x 592,
-- 592 x 287 and 287 x 592 cells the main and additional strips use are in
-- macchine-filtri.seed.sql. The standard bank layout does not take these
-- cells (it admits only the modular sizes), so the computed banks stay as
-- they were; no frame of this size exists (IDDIMTELAIO 0).
INSERT INTO "INFOFILTRI" ("IDFILTRO", "TIPO", "EFFICIENZA", "DIMB", "DIMA", "DIMC", "IDDIMTELAIO", "LIMITE", "PESOFILTRO",
                          "CODICEPREZZO", "ATTIVO", "NOMEBLOCCO", "EN1822_2009", "EN779_2012", "ISO16890", "ISOCOARSE",
                          "ISOePM1", "ISOePM25", "ISOePM10", "ClasseEURO") VALUES
    (155, 1, 6, 287, 287, 48, 0, 850, 0.19, 'FPG4-287-287-48', 1, 'FP287X287', '', 'G4', 'ISO coarse 60%', '1', '0', '0', '0', ''),
    (156, 1, 7, 287, 287, 48, 0, 850, 0.21, 'FPM5-287-287-48', 1, 'FP287X287', '', 'M5', 'ISO ePM10 50%', '0', '0', '0', '1', ''),
    (157, 1, 15, 287, 287, 48, 0, 850, 0.21, 'FPM5R-287-287-48', 1, 'FP287X287', '', 'M5', 'ISO ePM10 50%', '0', '0', '0', '1', ''),
    (158, 3, 3, 287, 287, 600, 0, 850, 0.77, 'FTF7-287-287-600', 1, 'FT287X287', '', 'F7', 'ISO ePM1 60%', '0', '1', '0', '0', ''),
    (159, 3, 4, 287, 287, 600, 0, 850, 0.85, 'FTF9-287-287-600', 1, 'FT287X287', '', 'F9', 'ISO ePM1 80%', '0', '1', '0', '0', ''),
    (160, 4, 2, 287, 287, 292, 0, 850, 1.19, 'FRF7-287-287-292', 1, 'FR287X287', '', 'F7', 'ISO ePM1 60%', '0', '1', '0', '0', ''),
    (161, 4, 18, 287, 287, 292, 0, 850, 1.19, 'FRF9-287-287-292', 1, 'FR287X287', '', 'F9', 'ISO ePM1 80%', '0', '1', '0', '0', ''),
    (162, 12, 6, 287, 287, 98, 0, 850, 0.34, 'FPS-287-287-98', 1, 'FPS287X287', '', 'G4', 'ISO coarse 60%', '1', '0', '0', '0', '');
