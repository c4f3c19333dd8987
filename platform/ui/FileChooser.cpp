/*
 * Passes save requests to one process-wide chooser, or accepts the proposed path when none is
 * installed.
 */
#include "platform/ui/FileChooser.h"

#include <mutex>
#include <utility>

namespace zan {

namespace {

std::mutex& guard() {
    static std::mutex m;
    return m;
}
SaveFileChooser& installed() {
    static SaveFileChooser c;
    return c;
}

} // namespace

std::optional<QString> ChooseSaveFile(const SaveFileRequest& request) {
    SaveFileChooser c;
    {
        std::lock_guard lock(guard());
        // Copied out so that the chooser runs without the lock: a dialog may stay open long, and
        // the chooser may itself call SetSaveFileChooser.
        c = installed();
    }
    if (!c) return request.proposedPath;
    return c(request);
}

SaveFileChooser SetSaveFileChooser(SaveFileChooser chooser) {
    std::lock_guard lock(guard());
    return std::exchange(installed(), std::move(chooser));
}

ScopedSaveFileChooser::ScopedSaveFileChooser() {
    // The lambda holds this, so the object must stay in place while installed. Nested ones must
    // end in reverse order, since each puts back what it found.
    previous_ = SetSaveFileChooser([this](const SaveFileRequest& r) -> std::optional<QString> {
        requests_.push_back(r);
        if (script_.empty()) return r.proposedPath;
        std::optional<QString> answer = std::move(script_.front());
        script_.pop_front();
        return answer;
    });
}

ScopedSaveFileChooser::~ScopedSaveFileChooser() {
    SetSaveFileChooser(std::move(previous_));
}

} // namespace zan
