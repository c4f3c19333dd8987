#pragma once
// The headless run's lines of the demo fans' prices, sound and texts.
#include <QTextStream>

namespace zan {

// Each fan of the demo range in a demo unit of its size: its price items
// with their total, its two sides' sound power with the corrections, and
// its short description and main data-sheet values.
void PrintVentiPrezziDemo(QTextStream& out);

} // namespace zan
