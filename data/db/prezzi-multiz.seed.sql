-- Demo catalogue rows of the multizone section (type 15): the list price of
-- its casing with the deck partitions and the zone outlets, per machine
-- (our own figures, rising with the face; the coils are priced on their
-- own). The 200 size (machine 17) has no multizone section.
INSERT INTO "PREZZI MULTIZONA" ("IDMACCHINA", "PREZZO") VALUES
    (5, 1450), (9, 1850), (13, 2400);
