-- The texts of the damper options of OpzioniSerrande.sql (English table).
INSERT OR IGNORE INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") VALUES
    (6, 947001, 'Damper on the roof', NULL), (6, 947002, 'Internal damper', NULL), (6, 947003, 'No damper', NULL),
    (6, 947004, 'Aluminium', NULL), (6, 947005, 'Galvanised', NULL),
    (6, 947006, 'Actuator', NULL), (6, 947007, 'Manual control', NULL), (6, 947008, 'No control', NULL),
    (6, 947009, 'No grille', NULL), (6, 947010, 'Protective grille', NULL),
    (6, 947011, 'No joint', NULL), (6, 947012, 'Anti-vibration joint', NULL),
    (6, 947013, 'Standard frame', NULL), (6, 947014, 'Flanged frame', NULL),
    (6, 947015, 'Recirculation, aluminium', NULL), (6, 947016, 'Recirculation, galvanised', NULL),
    (6, 947017, 'No recirculation damper', NULL),
    (6, 947018, 'Recirculation actuator', NULL), (6, 947019, 'Recirculation manual control', NULL),
    (6, 947020, 'No recirculation control', NULL),
    (6, 947021, 'Recirculation opening fitted', NULL), (6, 947022, 'No recirculation opening', NULL),
    (6, 947023, 'Outdoor-air filter', NULL), (6, 947024, 'No outdoor-air filter', NULL);
