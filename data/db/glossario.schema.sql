-- Glossary database schema: glossario.mdb, the glossary of offer texts that
-- the glossary editor of the main window edits in place.
--
-- Rows are read by column position; the numbers in the comments are the
-- positions. The column types name the kinds the editor stores: an emptied
-- CURRENCY cell becomes 0, an emptied text cell NULL.
CREATE TABLE "GLOSSARIO" (
    "IDGLOSSARIO" INTEGER PRIMARY KEY AUTOINCREMENT, -- 1 key (hidden)
    "DESCRIZIONE" TEXT COLLATE NOCASE,               -- 2 item text (the editor's order)
    "PREZZO"      CURRENCY,                          -- 3 price
    "GLOSSARIO"   MEMO TEXT                          -- 4 long text (hidden)
);
