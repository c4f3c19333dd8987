#pragma once
// The columns of a table as the offer transfer file carries them, for its
// writer (offer/OfferExport.h) and its reader (offer/OfferImport.h): the
// columns the database has, in table order, each with the kind and the key
// that the table's description gives it (offer/OfferRows.h), and spelled as
// the description spells it. A column the description lacks, and every
// column of a table it does not describe (the section kinds' own tables),
// takes the kind of its declared type, is the table's own key at the key
// position of the child-table list, and holds a link when its name says so:
// the table's unit-row column, or a name of IsColonnaLegame.
#include "offer/OfferRows.h"

#include <QString>
#include <optional>
#include <vector>

namespace zan {

namespace db {
class Database;
}

namespace txp {

struct ColonnaFile {
    QString nome;
    std::optional<TipoColonna> tipo; // none: a declared type of no known kind
    QString dichiarato;              // the type the database declares
    Legame legame = Legame::Nessuno;
};

struct StrutturaTabella {
    QString tabella; // as the description or the table list spells it
    std::vector<ColonnaFile> colonne;

    // The column of the name (without regard to case); null when none.
    const ColonnaFile* colonna(const QString& nome) const;
    // The table's own key column; empty when it has none.
    QString chiave() const;
};

// The columns of the offer row (OFFERTE) or of a child table of the list.
// Nothing when the database lacks the table (or its columns cannot be read).
std::optional<StrutturaTabella> LeggiStruttura(const db::Database& db, const QString& tabella);

} // namespace txp
} // namespace zan
