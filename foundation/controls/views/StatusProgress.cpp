/*
 * Wraps a CProgressBar in the IStatusProgress interface and forwards each call to it; the bar
 * lives exactly as long as the wrapper.
 */
#include "foundation/controls/views/StatusProgress.h"

#include "foundation/controls/views/ProgressBar.h"

namespace zan::controls {

namespace {

class StatusProgressBar final : public IStatusProgress {
public:
    explicit StatusProgressBar(QStatusBar* statusBar) : bar_(QString(), 40, 100, false, 0, statusBar) {}
    void SetText(const QString& text) override { bar_.SetText(text); }
    void SetStep(int step) override { bar_.SetStep(step); }
    void StepIt() override { bar_.StepIt(); }
    void Clear() override { bar_.Clear(); }

private:
    CProgressBar bar_;
};

} // namespace

std::unique_ptr<IStatusProgress> MakeProgressBar(QStatusBar* statusBar) {
    return std::make_unique<StatusProgressBar>(statusBar);
}

void InstallStatusProgressBar() {
    // No status bar is captured, so the main window's is looked up whenever a bar is made, not at
    // installation.
    SetStatusProgressMaker([] { return MakeProgressBar(); });
}

} // namespace zan::controls
