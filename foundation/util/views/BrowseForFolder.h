#pragma once
// The folder picker with a start folder already selected.
#include <QString>

class QWidget;

namespace zan {

// Shows a modal folder chooser over owner (or none) with the title, starting
// in folder. On a choice folder becomes the chosen path (no trailing
// separator, except for "/") and the result is true; on cancel folder is
// unchanged and the result false. flags are kept for the callers' sake
// (the new-style resizable chooser is the only one there is).
bool BrowseForFolder(QString& folder, QWidget* owner, const QString& title, unsigned flags = 0);

} // namespace zan
