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

} // namespace

void SetStatusProgressMaker(StatusProgressMaker m) {
    maker() = std::move(m);
}

std::unique_ptr<IStatusProgress> MakeStatusProgress() {
    if (maker())
        if (auto bar = maker()()) return bar;
    return std::make_unique<NoStatusProgress>();
}

} // namespace zan
