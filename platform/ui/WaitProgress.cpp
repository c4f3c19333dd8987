/*
 * Hands long operations a progress display from an installed maker, or a silent one that ignores
 * its input. Both factories fall back the same way, so callers need no null check.
 */
#include "platform/ui/WaitProgress.h"

namespace zan {
namespace {

class NoStatusProgress final : public IStatusProgress {
public:
    void SetText(const QString&) override {}
    void SetStep(int) override {}
    void StepIt() override {}
    void Clear() override {}
};

StatusProgressMaker& maker() {
    static StatusProgressMaker m;
    return m;
}

class NoWaitDialog final : public IWaitDialog {
public:
    void SetMessageText(const QString&, const QString&) override {}
    void SetPercentComplete(int) override {}
    // Reports not cancelled, so an operation that polls it is not stopped.
    bool Pump() override { return true; }
};

WaitDialogMaker& waitMaker() {
    static WaitDialogMaker m;
    return m;
}

} // namespace

void SetWaitDialogMaker(WaitDialogMaker m) {
    waitMaker() = std::move(m);
}

std::unique_ptr<IWaitDialog> MakeWaitDialog(const QString& caption) {
    // Calling an empty std::function would throw, and an installed maker may still return null;
    // both cases end at the silent dialog.
    if (waitMaker())
        if (auto dialog = waitMaker()(caption)) return dialog;
    return std::make_unique<NoWaitDialog>();
}

void SetStatusProgressMaker(StatusProgressMaker m) {
    maker() = std::move(m);
}

std::unique_ptr<IStatusProgress> MakeStatusProgress() {
    if (maker())
        if (auto bar = maker()()) return bar;
    return std::make_unique<NoStatusProgress>();
}

} // namespace zan
