// The template commands: new, edit, open, save and delete template units in
// the template database.
#include "ui/views/CommandTable.h"
#include "ui/views/MainFrame.h"

namespace zan {

void CMainFrame::RegisterTemplateCommands() {}

} // namespace zan
