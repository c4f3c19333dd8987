// The stored columns of the coil tables, by ordinal.
#include "sections/coils/BatteriaColonne.h"

namespace zan {

namespace {

using T = TipoColonnaBatteria;
// The three integer kinds stay distinct here because the rows differ in width: Ranghi is I2 and
// Potenza I4 in the same table. UI4 is used only for the columns that start with SELALETTA or
// SELTUBO. TipoDichiarato gives all three kinds the same declared type, so the width can be read
// only from the row itself.
constexpr T I2 = T::Intero16, I4 = T::Intero32, UI4 = T::Naturale32, R8 = T::Reale, W = T::Testo;

// The three keys every coil table starts with.
std::vector<ColonnaBatteria> chiavi() {
    // These take ordinals 1 to 3, which is why each table's own list starts at 4 and why
    // colonneProprie cuts at 3. A fourth common key would mean moving that limit and renumbering
    // all four lists.
    return {{1, "ID", I4}, {2, "IDOFFER", I4}, {3, "IDSEZOFFERTA", I4}};
}

// Builds one full table from its own columns alone, so the keys are spelled in a single place.
// Nothing is checked: ordinals, names and types are taken as written, and a repeated or skipped
// ordinal in a list would go through unnoticed.
TabellaColonneBatteria crea(const char* tabella, std::vector<ColonnaBatteria> proprie) {
    // The second item repeats the name of key column 2 from chiavi() and is the same for all four
    // tables. If that key were renamed, both spellings would have to change together.
    TabellaColonneBatteria t{tabella, "IDOFFER", chiavi()};
    // Appending after the keys keeps the list in ordinal order, so a column sits at index ordinal
    // minus 1: Ranghi, ordinal 4, lands at index 3. The lists below have no gaps, so this holds
    // through the last column of every table.
    t.colonne.insert(t.colonne.end(), proprie.begin(), proprie.end());
    return t;
}

} // namespace

// Looks a column up by its whole name, ignoring case. The tables spell the same name differently
// (safety, Safety and SAFETY; NCircuiti and Ncircuiti), so an exact comparison would find a column
// in one table and miss it in another. The pointer refers to an element of this object's own list:
// it must not outlive the object, nor be kept across a change to the list.
const ColonnaBatteria* TabellaColonneBatteria::colonna(const char* nome) const {
    const QLatin1String n(nome);
    // A linear scan where the first match wins. No table below has two names that differ only in
    // case, so the order does not affect the result; a new column must keep to that or it would be
    // hidden by the earlier one. Since whole names are compared, "Tgin" does not match TGINVER or
    // TGIN1.
    for (const ColonnaBatteria& c : colonne)
        if (n.compare(QLatin1String(c.nome), Qt::CaseInsensitive) == 0) return &c;
    // Null is an ordinary answer, because the tables do not share all their columns: Potenza and
    // Sigla are in the first three tables but not in the recovery one. A caller that passes the
    // same name to several tables has to test the result before using it.
    return nullptr;
}

// Gives the columns without the three shared keys, in the order of the list. The vector is built
// anew on each call, but its elements point into this object's list, so calling this on a
// temporary table would leave them dangling.
std::vector<const ColonnaBatteria*> TabellaColonneBatteria::colonneProprie() const {
    std::vector<const ColonnaBatteria*> out;
    // The test is on the ordinal and not on the position or name. For the water table it drops 1
    // to 3 and keeps 4 to 64, which is 61 columns. Reserved columns such as RISERVA34 are kept
    // too, so a caller that wants to leave them out must do so itself.
    for (const ColonnaBatteria& c : colonne)
        if (c.ordinale > 3) out.push_back(&c);
    return out;
}

// The water coil's table, 64 columns with the keys. PercGlicole at 9 has no counterpart at that
// place in the condensing and evaporating tables, so the columns after it sit one further on: Tgin
// is 10 here and 9 there, Potenza 14 here and 13 there. An ordinal therefore has a meaning only
// together with its table.
const TabellaColonneBatteria& ColonneBatterie() {
    // Row items are positional: ordinal, name, kind, then a length (given for text columns) and a
    // flag. A row that sets the flag must write the length first, hence the 0 in the numeric ones.
    // The flag does not simply mark the tail of the table: 49 has it, while 50 to 60 do not. The
    // columns ending in VER need not have the kind of their plain namesakes: Potenza is I4 but
    // POTENZAVER is R8.
    static const TabellaColonneBatteria t = crea("SEZIONE_BATTERIE", {
                                                                         {4, "Ranghi", I2},
                                                                         {5, "DpAir", R8},
                                                                         {6, "DpLiq", R8},
                                                                         {7, "PortataLiq", R8},
                                                                         {8, "TipoLiq", I2},
                                                                         {9, "PercGlicole", R8},
                                                                         {10, "Tgin", R8},
                                                                         {11, "Umgin", R8},
                                                                         {12, "TipoUmgin", I2},
                                                                         {13, "TipoPortLiq", I2},
                                                                         {14, "Potenza", I4},
                                                                         {15, "Sigla", W, 50},
                                                                         {16, "Tlin", R8},
                                                                         {17, "Tlout", R8},
                                                                         {18, "Tgout", R8},
                                                                         {19, "Umgout", R8},
                                                                         {20, "TipoBatt", I2},
                                                                         {21, "PassoAlette", R8},
                                                                         {22, "TipoTubo", I2},
                                                                         {23, "TipoAletta", I2},
                                                                         {24, "TipoPotenza", I2},
                                                                         {25, "Velliq", R8},
                                                                         {26, "Velgas", R8},
                                                                         {27, "TipoGlic", I2},
                                                                         {28, "CIRCUITIDPMAX", R8},
                                                                         {29, "TipoCircuiti", I2},
                                                                         {30, "Condensa", R8},
                                                                         {31, "RappST", R8},
                                                                         {32, "NBatt", I4},
                                                                         {33, "Spessore", I2},
                                                                         {34, "Separatore", I4},
                                                                         {35, "Collin", W, 10},
                                                                         {36, "NCircuiti", I2},
                                                                         {37, "Superficie", R8},
                                                                         {38, "PORTATALIQKG", R8},
                                                                         {39, "safety", R8},
                                                                         {40, "TERMOSTATO", I4, 0, true},
                                                                         {41, "UMGIN1", R8},
                                                                         {42, "TLOUT1", R8},
                                                                         {43, "MATBAC", I4},
                                                                         {44, "TIPOSELEZIONE", I4},
                                                                         {45, "PREDISP", I4, 0, true},
                                                                         {46, "DISTANZIALE", I4, 0, true},
                                                                         {47, "LENDISTANZIALE", R8, 0, true},
                                                                         {48, "TIPOPOTENZAVER", I2},
                                                                         {49, "STAMPAVERIFICA", I4, 0, true},
                                                                         {50, "TRATINVERNO", I4},
                                                                         {51, "VERIFICA", I4},
                                                                         {52, "PORTATALIQVER", R8},
                                                                         {53, "POTENZAVER", R8},
                                                                         {54, "TGINVER", R8},
                                                                         {55, "TGOUTVER", R8},
                                                                         {56, "TLINVER", R8},
                                                                         {57, "TLOUTVER", R8},
                                                                         {58, "UMGINVER", R8},
                                                                         {59, "UMGOUTVER", R8},
                                                                         {60, "TEMPUSCITAFREDDAVER", R8},
                                                                         {61, "MATTELAIO", I4, 0, true},
                                                                         {62, "TIPOCALCOLO", I2, 0, true},
                                                                         {63, "TUBOLISCIO", I4, 0, true},
                                                                         {64, "SELALETTA", UI4, 0, true},
                                                                     });
    // The table is built on the first call and then shared, and the language makes that first
    // build happen once even with several threads. Being const and static, it lets callers keep
    // the reference and the column pointers for as long as the program runs normally.
    return t;
}

// The steam coil's table, 44 columns with the keys. Ordinals 4 to 25 hold the same names and kinds
// as in the evaporator's table, and the two part at 26, which is NBatt here and PresCond there.
// Code shared by both must go by name beyond that point: Surrisc is 30 here and 35 there.
const TabellaColonneBatteria& ColonneBatterieCond() {
    // Column Tlout holds the steam pressure, bar; AGGBATT marks the rows
    // written with the current tube codes (1000).
    static const TabellaColonneBatteria t =
        crea("SEZIONE_BATTERIECOND", {
                                         {4, "Ranghi", I2},
                                         {5, "DpAir", R8},
                                         {6, "DpLiq", R8},
                                         {7, "PortataLiq", R8},
                                         {8, "TipoLiq", I2},
                                         {9, "Tgin", R8},
                                         {10, "Umgin", R8},
                                         {11, "TipoUmgin", I2},
                                         {12, "TipoPortLiq", I2},
                                         {13, "Potenza", I4},
                                         {14, "Sigla", W, 50},
                                         {15, "Tlin", R8},
                                         {16, "Tlout", R8},
                                         {17, "Tgout", R8},
                                         {18, "Umgout", R8},
                                         {19, "TipoBatt", I2},
                                         {20, "PassoAlette", R8},
                                         {21, "TipoTubo", I2},
                                         {22, "TipoAletta", I2},
                                         {23, "TipoPotenza", I2},
                                         {24, "Velliq", R8},
                                         {25, "Velgas", R8},
                                         {26, "NBatt", I4},
                                         {27, "TempCond", R8},
                                         {28, "Superficie", R8},
                                         {29, "NCircuiti", I2},
                                         {30, "Surrisc", R8},
                                         {31, "Sottoraff", R8},
                                         {32, "Dpliqc", R8},
                                         {33, "Safety", R8},
                                         {34, "NCimp", I2},
                                         {35, "CollIn", W, 15},
                                         {36, "CollOut", W, 15},
                                         {37, "TIPOSELEZIONE", I4},
                                         {38, "PREDISP", I4, 0, true},
                                         {39, "DISTANZIALE", I4, 0, true},
                                         {40, "LENDISTANZIALE", R8, 0, true},
                                         {41, "MATTELAIO", I4, 0, true},
                                         {42, "AGGBATT", I4, 0, true},
                                         {43, "TIPOCALCOLO", I2, 0, true},
                                         {44, "SELALETTA", UI4, 0, true},
                                     });
    // Both header columns, CollIn and CollOut, are stored here with a length of 15, while the
    // water table has just Collin with a length of 10. A text that fits this table may thus exceed
    // the length given for the other.
    return t;
}

// The evaporator's table, 49 columns with the keys. The ordinals follow the stored order, so a
// value must be matched to its column by name or by ordinal and not by its place in the save's own
// list.
const TabellaColonneBatteria& ColonneBatterieEvap() {
    // The stored order differs from the order the evaporator's save names
    // its columns in. Column Tlout holds the condensing temperature, RappST
    // the evaporator's own ratio; RISERVA34 is a column that the program
    // neither writes nor reads (what an older row holds there is ignored).
    static const TabellaColonneBatteria t =
        crea("SEZIONE_BATTERIEEVAP", {
                                         {4, "Ranghi", I2},
                                         {5, "DpAir", R8},
                                         {6, "DpLiq", R8},
                                         {7, "PortataLiq", R8},
                                         {8, "TipoLiq", I2},
                                         {9, "Tgin", R8},
                                         {10, "Umgin", R8},
                                         {11, "TipoUmgin", I2},
                                         {12, "TipoPortLiq", I2},
                                         {13, "Potenza", I4},
                                         {14, "Sigla", W, 50},
                                         {15, "Tlin", R8},
                                         {16, "Tlout", R8},
                                         {17, "Tgout", R8},
                                         {18, "Umgout", R8},
                                         {19, "TipoBatt", I2},
                                         {20, "PassoAlette", R8},
                                         {21, "TipoTubo", I2},
                                         {22, "TipoAletta", I2},
                                         {23, "TipoPotenza", I2},
                                         {24, "Velliq", R8},
                                         {25, "Velgas", R8},
                                         {26, "PresCond", R8},
                                         {27, "PresEvap", R8},
                                         {28, "Condensa", R8},
                                         {29, "RappST", R8},
                                         {30, "NBatt", I4},
                                         {31, "Separatore", I4},
                                         {32, "Superficie", R8},
                                         {33, "Ncircuiti", I2},
                                         {34, "RISERVA34", W},
                                         {35, "Surrisc", R8},
                                         {36, "Sottoraff", R8},
                                         {37, "DiametroDistr", R8},
                                         {38, "DPLIQC", R8},
                                         {39, "SAFETY", R8},
                                         {40, "COLLOUT", W, 15},
                                         {41, "MATBAC", I4},
                                         {42, "TIPOSELEZIONE", I4},
                                         {43, "PREDISP", I4, 0, true},
                                         {44, "NFRIGO", I4, 0, true},
                                         {45, "DISTANZIALE", I4, 0, true},
                                         {46, "LENDISTANZIALE", R8, 0, true},
                                         {47, "MATTELAIO", I4, 0, true},
                                         {48, "TIPOCALCOLO", I2, 0, true},
                                         {49, "SELALETTA", UI4, 0, true},
                                     });
    // RISERVA34 has to stay in the list although its value is not used. It keeps index and ordinal
    // in step: Surrisc, ordinal 35, is at index 34, and without the reserved row it would move to
    // 33 along with a shift of everything after it. It is also the one text column in the four
    // tables with no length given.
    return t;
}

// The recovery coil's table, 56 columns with the keys. It does not follow the layout of the other
// three: TipoBatt is 5 here against 20 or 19 there. Kinds can differ as well for the same name,
// since SEPARATORE is I2 here and I4 in the water and evaporator tables, so the kind must be taken
// from this table's row.
const TabellaColonneBatteria& ColonneBatterieRecupero() {
    // RISERVA14 and RISERVA18 are read and not used; PERCGLICOLE2 is a
    // second glycol share that the save does not write and the load prefers
    // when it holds a value above 0. The columns of the second coil end in 1
    // (UMGIN1 is the second coil's inlet humidity here).
    static const TabellaColonneBatteria t =
        crea("SEZIONE_BATTERIERECUPERO", {
                                             {4, "Ranghi", I2},
                                             {5, "TipoBatt", I2},
                                             {6, "PassoAlette", R8},
                                             {7, "TipoTubo", I2},
                                             {8, "TipoAletta", I2},
                                             {9, "TipoRecupero", I4},
                                             {10, "NBatt", I4},
                                             {11, "Predisp", I4, 0, true},
                                             {12, "tgin", R8},
                                             {13, "umgin", R8},
                                             {14, "RISERVA14", I4, 0, true},
                                             {15, "TIPOSELEZIONE", I4, 0, true},
                                             {16, "tipoglic", I2, 0, true},
                                             {17, "PERCGLICOLE2", R8, 0, true},
                                             {18, "RISERVA18", R8, 0, true},
                                             {19, "base", I2, 0, true},
                                             {20, "alt", I2, 0, true},
                                             {21, "port", R8, 0, true},
                                             {22, "telaio", I4, 0, true},
                                             {23, "marca", I4, 0, true},
                                             {24, "tipoliq", I2, 0, true},
                                             {25, "percglicole", R8, 0, true},
                                             {26, "TIPOCIRCUITI", I2, 0, true},
                                             {27, "DPMAX", R8, 0, true},
                                             {28, "RANGHI1", I2, 0, true},
                                             {29, "TIPOBATT1", I2, 0, true},
                                             {30, "PASSOALETTE1", R8, 0, true},
                                             {31, "TIPOTUBO1", I2, 0, true},
                                             {32, "TIPOALETTA1", I2, 0, true},
                                             {33, "TGIN1", R8, 0, true},
                                             {34, "UMGIN1", R8, 0, true},
                                             {35, "PORTATA1", R8, 0, true},
                                             {36, "BASE1", R8, 0, true},
                                             {37, "ALTEZZA1", R8, 0, true},
                                             {38, "telaioRec", I4, 0, true},
                                             {39, "TOLLERANZA", I4, 0, true},
                                             {40, "NCMANDATA", I2, 0, true},
                                             {41, "NCRIPRESA", I2, 0, true},
                                             {42, "PORTATA", R8, 0, true},
                                             {43, "SEPARATORE", I2, 0, true},
                                             {44, "CONVASCA", I4, 0, true},
                                             {45, "APPSPEC", W, 255, true},
                                             {46, "APPSPEC1", W, 255, true},
                                             {47, "SELTUBO", UI4, 0, true},
                                             {48, "SELALETTA", UI4, 0, true},
                                             {49, "SELTUBOREC", UI4, 0, true},
                                             {50, "SELALETTAREC", UI4, 0, true},
                                             {51, "SELAHU", I4, 0, true},
                                             {52, "TERMOSTATO", I4, 0, true},
                                             {53, "FUORITUTTO", I4, 0, true},
                                             {54, "EFFMIN", R8, 0, true},
                                             {55, "SELBATTABELLA", I2, 0, true},
                                             {56, "SELBATTABELLAREC", I2, 0, true},
                                         });
    // Several names here are close to one another and are told apart only by whole-name
    // comparison: port, PORTATA and PORTATA1 are three columns, and so are percglicole and
    // PERCGLICOLE2 two. Paired columns need not match in kind either: base and alt are I2, BASE1
    // and ALTEZZA1 are R8.
    return t;
}

// Gives the four tables for code that has to go through all of them. The size is part of the
// return type, so a fifth table means changing the declaration, this definition and the list.
// Raising the size without adding an entry would compile and leave a null pointer at the end.
const std::array<const TabellaColonneBatteria*, 4>& TabelleBatterie() {
    // The first call builds whichever tables do not exist yet, since each address comes from
    // calling its function. None of those functions calls back here, which would re-enter this
    // initialization. The order is water, condensing, evaporating, recovery, and an index into the
    // array depends on it.
    static const std::array<const TabellaColonneBatteria*, 4> t = {
        &ColonneBatterie(), &ColonneBatterieCond(), &ColonneBatterieEvap(), &ColonneBatterieRecupero()};
    // The array holds pointers to the same objects that the four functions return, not copies. A
    // column pointer found through this array is therefore equal to one found through
    // ColonneBatterie() or its siblings.
    return t;
}

// Maps a column kind to the name of its declared type. The result carries neither the width of an
// integer nor the length of a text: Ranghi (I2), Potenza (I4) and SELALETTA (UI4) all give
// "INTEGER", and Sigla with its length of 50 gives plain "TEXT". The strings are literals, so the
// caller must not free them.
const char* TipoDichiarato(TipoColonnaBatteria tipo) {
    // Only the real and text kinds are named; the default takes the three integer kinds and
    // ensures that every path returns a string. A new kind added to the enumeration would also
    // fall there and be declared "INTEGER" without a compile error, so a kind that is not an
    // integer needs its own case.
    switch (tipo) {
    case T::Reale:
        return "REAL";
    case T::Testo:
        return "TEXT";
    default:
        return "INTEGER";
    }
}

} // namespace zan
