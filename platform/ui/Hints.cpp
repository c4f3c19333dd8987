/*
 * Sends update hints to a list of attached views. The list is guarded by a mutex, but views are
 * called without it, so OnUpdate may attach a view or send a further hint.
 */
#include "platform/ui/Hints.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace zan {

struct UpdateHints::State {
    struct Entry {
        CHintObserver* view;
        bool live = true;
    };
    mutable std::mutex mutex;
    std::vector<std::shared_ptr<Entry>> entries;
};

UpdateHints::UpdateHints() : state_(std::make_shared<State>()) {}

UpdateHints::~UpdateHints() = default;

Connection UpdateHints::attach(CHintObserver* view) {
    if (!view) return {};
    auto entry = std::make_shared<State::Entry>(State::Entry{view});
    {
        std::lock_guard lock(state_->mutex);
        // A view is listed once; a second attach returns an empty Connection and leaves the first
        // entry alone.
        for (const auto& e : state_->entries)
            if (e->view == view) return {};
        state_->entries.push_back(entry);
    }
    return ConnectionRemoving(state_, entry);
}

void UpdateHints::UpdateAllViews(CHintObserver* sender, long hint, CHintObj* payload) const {
    std::vector<std::shared_ptr<State::Entry>> snapshot;
    {
        std::lock_guard lock(state_->mutex);
        // A view attached during the round is not in this copy and waits for the next hint.
        snapshot = state_->entries;
    }
    for (const auto& e : snapshot) {
        CHintObserver* view = nullptr;
        {
            std::lock_guard lock(state_->mutex);
            // Looked up again before each call, as an earlier view's OnUpdate may have ended this
            // entry.
            if (e->live) view = e->view;
        }
        if (view && view != sender) view->OnUpdate(sender, hint, payload);
    }
}

int UpdateHints::viewCount() const {
    std::lock_guard lock(state_->mutex);
    return static_cast<int>(state_->entries.size());
}

UpdateHints& updateHints() {
    static UpdateHints hints;
    return hints;
}

} // namespace zan
