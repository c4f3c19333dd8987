#pragma once
// The catalogue lists the dialogs let the user choose from, as the queries
// their database combos run (id in column 1, text in column 2): the
// agencies of the machines database of product line 1 and the template
// kinds of the machines databases.
#include <QString>

namespace zan {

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

} // namespace zan
