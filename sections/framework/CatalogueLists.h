#pragma once
// The catalogue lists the dialogs let the user choose from, as the queries
// their database combos run (id in column 1, text in column 2), and the
// rows behind them: the agencies of the machines database of product line 1,
// the template kinds of the machines databases and the controls options of
// product line 2's template unit rows. Values are bound, never written into
// the query text.
#include <QString>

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

} // namespace zan
