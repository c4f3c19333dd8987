#pragma once
// The catalogue lists the dialogs let the user choose from, as the queries
// their database combos run (id in column 1, text in column 2), and the
// rows behind them: the agencies of the machines database of product line 1,
// the template kinds of the machines databases, the controls options of
// product line 2's template unit rows, the machine sizes of a series and the
// ASHRAE design conditions. Values are bound, never written into the query
// text.
#include <QString>

#include <optional>
#include <vector>

namespace zan {

namespace db {
class Database;
}
struct opzioniRegolazione;

// Every agency: IDAGENZIA, AGENZIA, LOCALITA.
QString QueryAgenzie();

// The template kinds: ID and DESCR, the text number of the kind's name. The
// start wizard lists them by id, the offer information sheet in the table's
// order.
enum class OrdineTemplate { Tabella, Id };
QString QueryTipiTemplate(OrdineTemplate ordine);
// The arrangements of one unit type (the type the one bound value).
QString QueryDisposizioniTemplate(OrdineTemplate ordine);
QString QueryTrattamentiTemplate(OrdineTemplate ordine);

// ---- The controls options of a template unit row -----------------------------------

// The query of choice list n (1 to 7) of template unit row T: IDACCCOMBO,
// IDDESCRACC, DEFAULTACC, VALCOMBINAZIONE, DISEGNAACC, IDCOMBOSELEZIONE in
// ORDERACC order (bound values: T, n).
extern const char* const kQueryListaRegolazione;
inline constexpr int kListeRegolazione = 7;

// One row of a choice list, by the query's columns.
struct RigaRegolazione {
    int idAcc = -1, idDescr = -1;
    short predefinita = 0;
    int valCombinazione = -1;
    QString disegno;
    int idCombo = -1;
};
// The rows of list n of template row T; empty when there are none or the
// tables cannot be read (ok false then).
std::vector<RigaRegolazione> RigheListaRegolazione(const db::Database& db, int T, int n, bool* ok = nullptr);
// The accessory the list starts on: the first row marked as default, else
// the first row; -1 for no rows.
int AccessorioPredefinito(const std::vector<RigaRegolazione>& righe);
// The template's fixed options (IDCOMBOSELEZIONE above 99) of row T, by
// IDCOMBOSELEZIONE: {list number, -1, combination value, empty}.
std::vector<opzioniRegolazione> OpzioniFisseRegolazione(const db::Database& db, int T);

// ---- Machine sizes (MACCHINE) --------------------------------------------------------

// One row of MACCHINE, bound by column position.
struct RigaMacchina {
    int id = 0;          // 1
    short numero = 0;    // 2 size number
    QString sigla;       // 3 designation (at most 49 characters)
    short hMacchina = 0; // 4 outer height
    short bMacchina = 0; // 5 outer width
    int col6 = 0, col7 = 0;
    int b1 = 0; // 8 net passage width, mm
    int h1 = 0; // 9 net passage height, mm
    int col15 = 0, col16 = 0;
    double col17 = 0; // packing-time figure
};

// The machines of a series in the search order; no value when the table
// cannot be read (the error records are shown).
std::optional<std::vector<RigaMacchina>> LeggiMacchine(const db::Database& macchine, int idSerie);

// ---- ASHRAE design conditions (ASHRAE2017) ------------------------------------------

// The places, each standing as its first row (the lowest id): MIN(ID),
// PLACE in place order.
QString QueryLuoghi();
// The rows of a place (the place the one bound value): ID, COUNTRY in
// country order.
QString QueryPaesi();

// The design temperatures of a row: TDRYS, TWES, TDWPS and TDRYW.
struct TemperatureAshrae {
    double seccoEstate = 0, umidoEstate = 0, rugiadaEstate = 0, seccoInverno = 0;
};
// None when the database is not open or the row is missing or cannot be read.
std::optional<TemperatureAshrae> LeggiTemperatureAshrae(const db::Database& macchine, int id);

} // namespace zan
