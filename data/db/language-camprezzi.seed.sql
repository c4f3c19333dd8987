-- Demo catalogue rows of the mixing boxes and filters (camprezzi).
--
-- Texts of the mixing boxes' price detail, value tokens, short
-- descriptions and tender-text placeholders, and the
-- bill-of-materials descriptions of their price rows (our own wording),
-- Italian and English. Group 6: the mixing boxes. (V1) to (V4) are the
-- placeholders the boxes replace: in the damper texts (V1) the material,
-- (V2) the size, (V3) the aluminium note and (V4) the flow; in the opening
-- texts (V1) the size and (V2) the flow.

CREATE TEMP TABLE "CP44" ("IDGRUPPO" INTEGER, "IDDESCR" INTEGER PRIMARY KEY, "IT" TEXT, "EN" TEXT);

INSERT INTO "CP44" ("IDGRUPPO", "IDDESCR", "IT", "EN") VALUES
-- bill-of-materials descriptions of the price rows
(6, 43560, 'Serranda zincata', 'Galvanised damper'),
(6, 43561, 'Serranda in alluminio', 'Aluminium damper'),
(6, 43562, 'Griglia parapioggia zincata', 'Galvanised rain grille'),
(6, 43563, 'Griglia parapioggia in alluminio', 'Aluminium rain grille'),
(6, 43564, 'Giunto antivibrante', 'Flexible connection'),
(6, 43565, 'Comando manuale serranda', 'Manual damper control'),
(6, 43566, 'Servocomando serranda', 'Damper actuator'),
-- price detail: damper positions and the opening line
(6, 70230, 'Serranda frontale', 'Front damper'),
(6, 70240, 'Serranda laterale', 'Side damper'),
(6, 70250, 'Serranda superiore', 'Top damper'),
(6, 156060, 'Apertura senza serranda', 'Opening without damper'),
-- value tokens: dampers and openings
(6, 100443, 'Apertura senza serranda (V1) - portata (V2) m³/h', 'Opening without damper (V1) - air flow (V2) m³/h'),
(6, 101050, 'Serranda (V1) (V2)(V3) - portata (V4) m³/h', 'Damper (V1) (V2)(V3) - air flow (V4) m³/h'),
(6, 156090, 'Serranda interna (V1) (V2)(V3) - portata (V4) m³/h', 'Internal damper (V1) (V2)(V3) - air flow (V4) m³/h'),
(6, 100440, 'Aria esterna: apertura senza serranda (V1) - portata (V2) m³/h', 'Outdoor air: opening without damper (V1) - air flow (V2) m³/h'),
(6, 100435, 'Serranda aria esterna (V1) (V2)(V3) - portata (V4) m³/h', 'Outdoor-air damper (V1) (V2)(V3) - air flow (V4) m³/h'),
(6, 156070, 'Serranda interna aria esterna (V1) (V2)(V3) - portata (V4) m³/h', 'Internal outdoor-air damper (V1) (V2)(V3) - air flow (V4) m³/h'),
(6, 100441, 'Ripresa: apertura senza serranda (V1) - portata (V2) m³/h', 'Return air: opening without damper (V1) - air flow (V2) m³/h'),
(6, 100437, 'Serranda di ripresa (V1) (V2) - portata (V4) m³/h', 'Return-air damper (V1) (V2) - air flow (V4) m³/h'),
(6, 156080, 'Serranda interna di ripresa (V1) (V2) - portata (V4) m³/h', 'Internal return-air damper (V1) (V2) - air flow (V4) m³/h'),
(6, 100444, 'Espulsione: apertura senza serranda (V1) - portata (V2) m³/h', 'Exhaust air: opening without damper (V1) - air flow (V2) m³/h'),
(6, 99070, 'Serranda di espulsione (V1) (V2) - portata (V4) m³/h', 'Exhaust-air damper (V1) (V2) - air flow (V4) m³/h'),
(6, 156100, 'Serranda interna di espulsione (V1) (V2) - portata (V4) m³/h', 'Internal exhaust-air damper (V1) (V2) - air flow (V4) m³/h'),
(6, 100445, 'Ricircolo senza serranda (V1) - portata (V2) m³/h', 'Recirculation without damper (V1) - air flow (V2) m³/h'),
(6, 99080, 'Serranda di ricircolo (V1) (V2) - portata (V4) m³/h', 'Recirculation damper (V1) (V2) - air flow (V4) m³/h'),
(6, 100446, 'Aria esterna: apertura senza serranda (V1) - portata (V2) m³/h', 'Outdoor air: opening without damper (V1) - air flow (V2) m³/h'),
(6, 99090, 'Serranda aria esterna (V1) (V2) - portata (V4) m³/h', 'Outdoor-air damper (V1) (V2) - air flow (V4) m³/h'),
(6, 156110, 'Serranda interna aria esterna (V1) (V2) - portata (V4) m³/h', 'Internal outdoor-air damper (V1) (V2) - air flow (V4) m³/h'),
(6, 98360, 'in lamiera zincata', 'in galvanised sheet'),
(6, 98370, 'in alluminio', 'in aluminium'),
(6, 101060, ' con alette in profilo di alluminio', ' with aluminium profile blades'),
-- value tokens: flow balance of a three-damper box and the outdoor-air share
(6, 157394, 'Portate non bilanciate: mandata meno aria esterna (V1) m³/h, ripresa meno espulsione (V2) m³/h', 'Air flows out of balance: supply less outdoor air (V1) m³/h, return less exhaust (V2) m³/h'),
(6, 157398, 'Portata di ripresa (V1) m³/h oltre ricircolo ed espulsione (V2) m³/h', 'Return air flow (V1) m³/h above recirculation and exhaust (V2) m³/h'),
(6, 157399, 'Portata di mandata (V1) m³/h oltre aria esterna e ricircolo (V2) m³/h', 'Supply air flow (V1) m³/h above outdoor air and recirculation (V2) m³/h'),
(6, 155727, 'Percentuale aria esterna', 'Outdoor-air share'),
-- short descriptions
(6, 102200, 'Camera con una serranda', 'Single-damper box'),
(6, 102210, 'Camera di miscela a due serrande', 'Two-damper mixing box'),
(6, 102220, 'Camera di miscela a tre serrande', 'Three-damper mixing box'),
(6, 11800, 'zincata', 'galvanised'),
(6, 11810, 'alluminio', 'aluminium'),
(6, 12810, 'Serrande in lamiera zincata', 'Galvanised dampers'),
(6, 12820, 'Serrande in alluminio', 'Aluminium dampers'),
-- tender-text placeholders
(6, 103370, 'serranda ad alette contrapposte in alluminio', 'opposed-blade damper in aluminium'),
(6, 103380, 'serranda ad alette contrapposte in lamiera zincata', 'opposed-blade damper in galvanised sheet'),
(6, 103390, 'apertura libera senza serranda', 'free opening without damper'),
(6, 103410, 'La camera collega la linea di ripresa sovrapposta alla linea di mandata.', 'The box joins the return line stacked on the supply line.');

INSERT INTO "Italiano" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "IT", CASE WHEN "IDDESCR" >= 100000 THEN "IT" END FROM "CP44";
INSERT INTO "English" ("IDGRUPPO", "IDDESCR", "DESCR", "DESCR1") SELECT "IDGRUPPO", "IDDESCR", "EN", CASE WHEN "IDDESCR" >= 100000 THEN "EN" END FROM "CP44";
DROP TABLE "CP44";
