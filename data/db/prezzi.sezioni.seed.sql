-- Demo price list of the section framework (product line 1): the option
-- price codes of macchine.sezioni.seed.sql and the sheet prices per kg.
-- Our own round list prices, in the range that component price lists of
-- modular air-handling units show (EC plug fans 2.2 to 7.5 kW, dampers,
-- doors, drain pans); weights are typical component weights in kg.
-- CODINTERNO, CODICE, DESCRIZIONE, PREZZO, IDSERIE, PESO, VALORE1, VALORE2, TESTO, IDDESCRDB, CATEGORIA
INSERT INTO "PREZZI" VALUES ('PORTA-H', 'ART-PORTA-H', 'Hinged inspection door', 185, 1, 14, 0, 0, '', NULL, 2);
INSERT INTO "PREZZI" VALUES ('VENT-EC22', 'ART-VEC22', 'EC plug fan 2.2 kW', 1650, 1, 48, 0, 0, '', NULL, 1);
INSERT INTO "PREZZI" VALUES ('VENT-EC40', 'ART-VEC40', 'EC plug fan 4.0 kW', 2350, 1, 72, 0, 0, '', NULL, 1);
INSERT INTO "PREZZI" VALUES ('VENT-EC75', 'ART-VEC75', 'EC plug fan 7.5 kW', 3900, 1, 118, 0, 0, '', NULL, 1);
INSERT INTO "PREZZI" VALUES ('AV-GOMMA', 'ART-AVG', 'Rubber anti-vibration mounts', 60, 1, 4, 0, 0, '', NULL, 2);
INSERT INTO "PREZZI" VALUES ('AV-MOLLA', 'ART-AVM', 'Spring anti-vibration mounts', 140, 1, 7, 0, 0, '', NULL, 2);
INSERT INTO "PREZZI" VALUES ('SERR-2', 'ART-SERR2', 'Two aluminium dampers', 420, 1, 18, 0, 0, '', NULL, 2);
INSERT INTO "PREZZI" VALUES ('SERR-1', 'ART-SERR1', 'One aluminium damper', 230, 1, 9, 0, 0, '', NULL, 2);
INSERT INTO "PREZZI" VALUES ('BAC-ZN', 'ART-BACZN', 'Galvanised drain pan', 95, 1, 9, 0, 0, '', NULL, 2);
INSERT INTO "PREZZI" VALUES ('BAC-INOX', 'ART-BACIX', 'Stainless drain pan', 210, 1, 9, 0, 0, '', NULL, 2);
-- Sheet price per kg: LAM-<material>-<thickness in tenths of mm>.
INSERT INTO "PREZZI" VALUES ('LAM-1-15', 'ART-LZN15', 'Galvanised sheet 1.5 mm', 1.8, 1, 0, 0, 0, '', NULL, 3);
INSERT INTO "PREZZI" VALUES ('LAM-2-20', 'ART-LAL20', 'Aluminium sheet 2.0 mm', 5.2, 1, 0, 0, 0, '', NULL, 3);

-- Component minutes: CODICE, IDCC, VMIN, TMIN, VMED, TMED, VMAX, TMAX.
INSERT INTO "TEMPI COMPONENTI" VALUES ('ART-PORTA-H', 3, 500, 10, 1000, 15, 2000, 25);
