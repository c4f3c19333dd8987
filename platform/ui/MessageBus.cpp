/*
 * Delivers synchronous messages either by code, to the newest listener, or by object address, to a
 * target still registered as live. Listening puts a shared entry into the bus state and hands back
 * a Connection whose callback removes that entry; sending picks the entry under the mutex and runs
 * its handler after the lock is released. Targets enter a separate process-wide registry when
 * constructed and leave it when destroyed, and addressed sends consult it before the virtual call.
 */
#include "platform/ui/MessageBus.h"

#include <unordered_set>
#include <utility>

namespace zan {

// ---- Connection ------------------------------------------------------------

Connection::Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}

// A moved-from std::function need not be empty, so the source is emptied explicitly; otherwise its
// destructor could end the listening that the new object now holds.
Connection::Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, {})) {}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        // Ends the listening held so far; overwriting its callback first would leave that entry in
        // the bus with no way to remove it.
        disconnect();
        disconnect_ = std::exchange(other.disconnect_, {});
    }
    return *this;
}

Connection::~Connection() {
    disconnect();
}

void Connection::disconnect() {
    // Emptied before the call, so a second disconnect, or the destructor after an explicit one,
    // does nothing.
    if (auto d = std::exchange(disconnect_, {})) d();
}

// ---- MessageBus ------------------------------------------------------------

struct MessageBus::Entry {
    unsigned code;
    Handler handler;
    bool live = true;
};

struct MessageBus::State {
    mutable std::mutex mutex;
    std::vector<std::shared_ptr<Entry>> entries; // oldest first
};

MessageBus::MessageBus() : state_(std::make_shared<State>()) {}

MessageBus::~MessageBus() = default;

Connection MessageBus::listen(unsigned code, Handler handler) {
    auto entry = std::make_shared<Entry>(Entry{code, std::move(handler)});
    {
        std::lock_guard lock(state_->mutex);
        state_->entries.push_back(entry);
    }
    return ConnectionRemoving(state_, entry);
}

LResult MessageBus::send(unsigned code, WParam wParam, LParam lParam) const {
    std::shared_ptr<Entry> target;
    {
        std::lock_guard lock(state_->mutex);
        // Searched from the back: with A and then B listening for 1043, B answers, and A answers
        // again once B's connection is dropped.
        for (auto it = state_->entries.rbegin(); it != state_->entries.rend(); ++it) {
            if ((*it)->code == code && (*it)->live) {
                target = *it;
                break;
            }
        }
    }
    // Called outside the lock: the handler may listen, drop or send again;
    // the copy keeps its function alive even if it drops itself.
    if (!target || !target->handler) return 0;
    return target->handler(code, wParam, lParam);
}

bool MessageBus::hasListener(unsigned code) const {
    std::lock_guard lock(state_->mutex);
    for (const auto& e : state_->entries)
        if (e->code == code && e->live) return true;
    return false;
}

MessageBus& messageBus() {
    static MessageBus bus;
    return bus;
}

// ---- CMessageTarget --------------------------------------------------------

namespace {

struct TargetRegistry {
    std::mutex mutex;
    std::unordered_set<const CMessageTarget*> live;
};

TargetRegistry& registry() {
    // Never destroyed: targets with static storage may outlive it otherwise.
    static auto* r = new TargetRegistry;
    return *r;
}

} // namespace

CMessageTarget::CMessageTarget() {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.live.insert(this);
}

// Registers the copy's own address through the default constructor; without that, sends to the
// copy would answer 0.
CMessageTarget::CMessageTarget(const CMessageTarget&) : CMessageTarget() {}

CMessageTarget::~CMessageTarget() {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.live.erase(this);
}

LResult CMessageTarget::OnMessage(unsigned, WParam, LParam) {
    return 0;
}

bool CMessageTarget::isLive(const CMessageTarget* target) {
    if (!target) return false;
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // Compares the address only and never dereferences it, so the pointer may be to an object
    // already destroyed.
    return r.live.count(target) != 0;
}

LResult SendMessage(CMessageTarget* target, unsigned code, WParam wParam, LParam lParam) {
    if (!CMessageTarget::isLive(target)) return 0;
    return target->OnMessage(code, wParam, lParam);
}

LResult SendMessage(unsigned code, WParam wParam, LParam lParam) {
    return messageBus().send(code, wParam, lParam);
}

} // namespace zan
