#pragma once
// The catalogue lists the dialogs let the user choose from, as the queries
// their database combos run (id in column 1, text in column 2): the
// agencies of the machines database of product line 1.
#include <QString>

namespace zan {

// Every agency: IDAGENZIA, AGENZIA, LOCALITA.
QString QueryAgenzie();

} // namespace zan
