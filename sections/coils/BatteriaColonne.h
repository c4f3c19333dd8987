#pragma once
// The stored columns of the four coil tables of the offers database, by
// ordinal: SEZIONE_BATTERIE (water coils, types 3 and 4),
// SEZIONE_BATTERIECOND (steam coil), SEZIONE_BATTERIEEVAP (direct-expansion
// evaporator) and SEZIONE_BATTERIERECUPERO (run-around recovery pair).
//
// Rows of these tables were once read by column position, so the order is
// part of the stored format: the offers schema declares the columns in this
// order (data/db/offerte.schema.sql), and each kind's row description
// (KindRowTable) names its columns from its list. Each column has the type
// its field reads it as, the length of a text (a longer stored text is read
// cut to it) and whether its load tells a null from a value (its own null
// rule); a null in a column without one leaves the field at the default of
// the kind's constructor.
#include <QString>
#include <array>
#include <vector>

namespace zan {

enum class TipoColonnaBatteria {
    Intero16,   // a 16-bit whole number
    Intero32,   // a 32-bit whole number
    Naturale32, // a 32-bit item id: material code in the high 16 bits (stored as a signed 32-bit value)
    Reale,      // a double
    Testo,      // a text of at most `caratteri` characters
};

struct ColonnaBatteria {
    int ordinale; // 1 the table's own key, 2 the unit row, 3 the section row
    const char* nome;
    TipoColonnaBatteria tipo;
    int caratteri = 0;  // a text's length as read; 0 for numbers
    bool stato = false; // the load has a rule of its own for a null
};

struct TabellaColonneBatteria {
    const char* tabella;
    const char* chiaveUnita;              // the column of the unit row key
    std::vector<ColonnaBatteria> colonne; // every column, ordinal 1 first

    // The column of the name (without regard to case); null when none.
    const ColonnaBatteria* colonna(const char* nome) const;
    // The columns a kind binds, ordinal 4 on (the three keys are the row helper's).
    std::vector<const ColonnaBatteria*> colonneProprie() const;
};

const TabellaColonneBatteria& ColonneBatterie();
const TabellaColonneBatteria& ColonneBatterieCond();
const TabellaColonneBatteria& ColonneBatterieEvap();
const TabellaColonneBatteria& ColonneBatterieRecupero();
// The four, in that order.
const std::array<const TabellaColonneBatteria*, 4>& TabelleBatterie();

// The type the offers schema declares for a column of the type.
const char* TipoDichiarato(TipoColonnaBatteria tipo);

} // namespace zan
