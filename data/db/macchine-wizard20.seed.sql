-- Design weather of further places for the size-selection wizard's second
-- page: one place with two rows, one with a single row (our own rounded
-- figures, of the order of published summer and winter design values).
INSERT INTO "ASHRAE2017" ("ID", "PLACE", "COUNTRY", "TDRYS", "TWES", "TDWPS", "TDRYW") VALUES
    (2000, 'Deutschland', 'München', 30.0, 19.5, 17.0, -12.0),
    (2001, 'Deutschland', 'Berlin',  30.5, 20.0, 17.5, -10.5),
    (2002, 'España',      'Madrid',  36.5, 21.0, 16.0,  -3.0);
