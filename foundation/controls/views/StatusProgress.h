#pragma once
// The status bar's progress bar behind the IStatusProgress interface that
// code below the window layer drives (a report build, for one).
#include "platform/ui/WaitProgress.h"

#include <QStatusBar>

namespace zan::controls {

// A CProgressBar (empty text, width 40, maximum 100) on the given status
// bar, or on the main window's when none is given.
std::unique_ptr<IStatusProgress> MakeProgressBar(QStatusBar* statusBar = nullptr);

// Makes MakeStatusProgress() give such bars (the window layer installs it).
void InstallStatusProgressBar();

} // namespace zan::controls
