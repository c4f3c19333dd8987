#pragma once
// The names of the drawings-folder command: the offer's folder below the
// drawings folder and each unit's file name in it. The window's command and
// the headless run both use them.
#include <QString>

namespace zan {

class COffer;

// The offer's drawings folder below `base` (the folder that holds the
// offers' folders, "\" or "/" separated): base/[Jov/]<customer>-Off<year><number>,
// "/" separated, the name cleaned as a file name.
QString CartellaDwgOfferta(QString base, int productLine, COffer& offer);

// The file name (no extension) of the current unit row's drawing in that
// folder: <code prefix>-Off<year><number>-<row text>-<row id>, cleaned as a
// file name, without "/".
QString NomeDwgUnitaCartella(COffer& offer);

} // namespace zan
