-- Texts of the heat-recovery sections' data grids (language-recdis47): the
-- damper, grille, joint and control lines of the dampers on the two
-- exchanger paths and the recirculation damper, the bypass and speed
-- variator lines and the season captions. Our own wording, Italian and
-- English. Group 23: the heat-recovery sections. In the damper lines (V1) is
-- the material, (V2) the size (count x height x width) and (V4) the air flow;
-- the opening texts (a damper place without its damper) have no material.
-- The material texts 98360 and 98370, the side captions 155630 and 155640
-- and the screen texts 15000, 15015 and 15020 are already in the database.

CREATE TEMP TABLE "RD47" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "RD47" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- recirculation damper by its material
(23, 98410, 'Serranda di ricircolo in alluminio', 'Aluminium recirculation damper'),
(23, 98420, 'Serranda di ricircolo in lamiera zincata', 'Galvanised recirculation damper'),
-- accessories of a damper
(23, 11540, 'Giunto antivibrante', 'Flexible connection'),
(23, 11690, 'Griglia parapioggia', 'Rain grille'),
(23, 11750, 'Predisposizione per servocomando', 'Prepared for an actuator'),
(23, 11560, 'Comando manuale serranda', 'Manual damper control'),
-- bypass and speed variator of the exchanger
(23, 12110, 'Serranda di by-pass', 'Bypass damper'),
(23, 156040, 'Senza variatore di velocità', 'Without speed controller'),
(23, 156050, 'Con variatore di velocità', 'With speed controller'),
-- damper lines of the outdoor-air, exhaust and recirculation paths
(23, 102520, 'Serranda aria esterna (V1) (V2) - portata (V4) m³/h', 'Outdoor-air damper (V1) (V2) - air flow (V4) m³/h'),
(23, 102530, 'Serranda di espulsione (V1) (V2) - portata (V4) m³/h', 'Exhaust-air damper (V1) (V2) - air flow (V4) m³/h'),
(23, 102540, 'Serranda di ricircolo (V1) (V2) - portata (V4) m³/h', 'Recirculation damper (V1) (V2) - air flow (V4) m³/h'),
(23, 156000, 'Aria esterna: apertura senza serranda (V2) - portata (V4) m³/h', 'Outdoor air: opening without damper (V2) - air flow (V4) m³/h'),
(23, 156010, 'Espulsione: apertura senza serranda (V2) - portata (V4) m³/h', 'Exhaust air: opening without damper (V2) - air flow (V4) m³/h'),
(23, 156120, 'Serranda interna aria esterna (V1) (V2) - portata (V4) m³/h', 'Internal outdoor-air damper (V1) (V2) - air flow (V4) m³/h'),
(23, 156130, 'Serranda interna di espulsione (V1) (V2) - portata (V4) m³/h', 'Internal exhaust-air damper (V1) (V2) - air flow (V4) m³/h'),
-- season captions of the data grid
(23, 155820, 'Inverno', 'Winter'),
(23, 155830, 'Estate', 'Summer');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "RD47";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "RD47";
DROP TABLE "RD47";
