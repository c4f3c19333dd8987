-- Demo catalogue rows of the plate heat exchanger (macchine-statdis49).
-- Octave-band insertion losses (dB, 63 Hz to 8 kHz) of the plate pack's own
-- curves, keyed as the section's sound reads them: 220 the plate pack, 310
-- the adiabatic plate pack (the pack with the wet exhaust-side humidifier
-- before it), 31 the adiabatic section's own row (read for a WZ pack, as a
-- plain section reads its row 22). Our own demo figures, of the order of
-- the plate row 22 of macchine.seed.sql: a pack of plates damps the middle
-- and high bands more than the low ones; the wet humidifier adds about a
-- decibel from 500 Hz up.
INSERT INTO "ATTENUAZIONI_SEZ" ("IDATT", "IDSEZIONE", "B63", "B125", "B250", "B500", "B1000", "B2000", "B4000", "B8000", "EXTRA", "CODICE") VALUES
    (49300, 220, 1, 2, 3, 4, 5, 5, 5, 4, NULL, NULL),
    (49301, 310, 1, 2, 3, 5, 6, 6, 6, 5, NULL, NULL),
    (49302, 31, 1, 2, 2, 4, 4, 5, 5, 5, NULL, NULL);
