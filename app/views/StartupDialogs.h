#pragma once
// The dialogs start-up shows on a desktop: the archive-path dialog in its
// start-up mode (built-in texts, the language database is not open yet) and
// the version check.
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

// Installs the dialogs. Headless and without a script, the archive-path
// dialog counts as cancelled; with a script it never runs modally.
void InstallStartupDialogs(CZanStartup& startup, ArchiveDialogScript script = {});

} // namespace zan
