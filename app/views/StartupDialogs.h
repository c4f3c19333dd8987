#pragma once
// The dialogs start-up shows on a desktop: the archive-path dialog in its
// start-up mode (built-in texts, the language database is not open yet) and
// the version check.
#include "app/views/AboutDlg.h"

#include <functional>

namespace zan {

class CZanStartup;
namespace options {
class CConfigDlgOff;
}

// Answers the archive-path dialog in place of the user (tests, offscreen):
// called with the dialog after its texts and folders are in place, it edits
// the folders and presses OK or Cancel (OnOK, OnCancel).
using ArchiveDialogScript = std::function<void(options::CConfigDlgOff&)>;

// What the about box shows for the started program: the profile's version
// and user id, the program file, the brand's caption and name line, and the
// links of the URL table.
AboutInfo AboutInfoOf(CZanStartup& startup);

// Installs the dialogs (the about box among them). Headless and without a script, the archive-path
// dialog counts as cancelled; with a script it never runs modally.
void InstallStartupDialogs(CZanStartup& startup, ArchiveDialogScript script = {});

} // namespace zan
