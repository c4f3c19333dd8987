#pragma once
// The headless run's production data of the demo unit.
#include <QTextStream>

namespace zan {

struct StartupInfo;

// The demo unit saved into a copy of the empty offers database in a
// temporary folder, its production views filled as the production form
// fills them; a module shortened through the sections grid, an omega moved
// through the omega grid with the adjacent omegas following, the production
// data saved; the unit row loaded into a fresh offer, its stored production
// data loaded through the form's question, and its production drawing
// written below the program's demo/esecutivo/ folder. Prints what changed,
// what came back and the messages told.
void ScriviEsecutivoDemo(const StartupInfo& info, QTextStream& out);

} // namespace zan
