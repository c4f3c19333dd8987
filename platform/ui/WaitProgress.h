#pragma once
// What a long operation reports while it runs: the wait dialog's two texts
// and percentage, and the status bar's progress bar. The window layer
// implements both; code below it sees only these interfaces.
#include <QString>
#include <functional>
#include <memory>

namespace zan {

// The wait dialog's part a long operation drives (texts and percentage).
class IWaitProgress {
public:
    virtual ~IWaitProgress() = default;
    virtual void SetMessageText(const QString& first, const QString& second = {}) = 0;
    virtual void SetPercentComplete(int percent) = 0;
};

// The status bar's progress bar for the duration of an operation: its text
// and its stepping. Destroying it hides the bar.
class IStatusProgress {
public:
    virtual ~IStatusProgress() = default;
    virtual void SetText(const QString& text) = 0;
    virtual void SetStep(int step) = 0;
    virtual void StepIt() = 0;
    virtual void Clear() = 0;
};

// Makes the status progress bar (the window layer installs the maker; until
// then, and without a window, a bar that does nothing).
using StatusProgressMaker = std::function<std::unique_ptr<IStatusProgress>()>;
void SetStatusProgressMaker(StatusProgressMaker maker);
std::unique_ptr<IStatusProgress> MakeStatusProgress();

// The wait dialog with Cancel that a long model operation opens itself: its
// texts and percentage, and Pump, which keeps the interface alive and tells
// whether the user cancelled.
class IWaitDialog : public IWaitProgress {
public:
    // Processes the pending events; false once the user cancelled (or the
    // program is quitting).
    virtual bool Pump() = 0;
};

// Makes the wait dialog with its caption (the window layer installs the
// maker; until then, and without a window, one that shows nothing and is
// never cancelled).
using WaitDialogMaker = std::function<std::unique_ptr<IWaitDialog>(const QString& caption)>;
void SetWaitDialogMaker(WaitDialogMaker maker);
std::unique_ptr<IWaitDialog> MakeWaitDialog(const QString& caption);

} // namespace zan
