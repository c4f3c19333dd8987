-- Design weather of further places for the size-selection wizard's second
-- page: one place with two rows, one with a single row (our own rounded
-- figures, of the order of published summer and winter design values).
INSERT INTO "ASHRAE2017" ("ID", "PLACE", "COUNTRY", "TDRYS", "TWES", "TDWPS", "TDRYW") VALUES
    (2000, 'Deutschland', 'München', 30.0, 19.5, 17.0, -12.0),
    (2001, 'Deutschland', 'Berlin',  30.5, 20.0, 17.5, -10.5),
    (2002, 'España',      'Madrid',  36.5, 21.0, 16.0,  -3.0);

-- The link of the wizard's second page (IDURL 4; the about box ignores it):
-- the design weather data behind the table above.
INSERT INTO "URLPERCORSI" ("IDURL", "TITOLO", "PERCORSO", "NOMEBMP", "DESCRURL") VALUES
    (4, 26497, 'https://www.example.com/design-weather/', '', 'Design weather data');
