-- Demo catalogue rows of the rotary heat wheel (prezzi-rot48).
--
-- The wheel itself is priced by its selection (the component gives each
-- wheel its price and weight); the dampers, grilles, joints, controls,
-- banks and the codes MANOMETRO, PRESSOSTATO and ACC01 are in the earlier
-- seeds. These are the bank accessories of the wheel's options that have
-- no price yet, per piece for one bank pair. Our own estimates of list
-- prices (euro) and weights, as prezzi.seed: a digital differential
-- gauge with a 0-10 V output, a spare set of panel cells for the two banks
-- of a mid-size wheel (about 2 x 1.5 m2 of G4 cells at 35 euro/m2 with
-- packing), a pair of side-withdrawal rails with a sealed side door, and a
-- stainless-steel cell frame pair (about 2 x 1.5 m2 at 140 euro/m2 less
-- the galvanised frame's 55 euro/m2).
INSERT INTO "PREZZI" ("IDPREZZO", "CODICE", "CODINTERNO", "PREZZO", "CATEGORIA", "PESO", "VALORE1", "VALORE2", "DESCRIZIONE", "IDDESCRDB") VALUES
    (48101, 'MAN-DIG-500', 'MANOMETROD',    165.00, 1, 0.4, 0, 0, 'Manometro differenziale digitale 0-500 Pa, uscita 0-10 V', 481101),
    (48102, 'RIC-CEL-REC', 'RICAMBIOCELLE', 120.00, 1, 6.0, 0, 0, 'Serie di celle di ricambio per i banchi del recuperatore', 481102),
    (48103, 'GUI-CEL-REC', 'GUIDECELLE',     95.00, 1, 4.5, 0, 0, 'Guide per estrazione laterale delle celle', 481103),
    (48104, 'TEL-INOX-RR', 'TELAIOINOX',    255.00, 1, 0.0, 0, 0, 'Telai portacelle inox per i banchi del recuperatore', 481104);
