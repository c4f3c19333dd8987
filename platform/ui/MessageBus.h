#pragma once
// Private window messages without windows: a synchronous send with two
// integer arguments and an integer result.
//
// Two ways to address a message:
//  - by code, through the message bus: a window (the main frame, mostly)
//    listens for a code, and any code below it, the model included, sends
//    that code without knowing the window. The newest live listener of the
//    code answers; with nobody listening the result is 0.
//  - to one object, through CMessageTarget: a section sends to its own view.
//    A null or already destroyed target answers 0.
//
// Sends run the handler at once on the caller's thread, like a window
// message sent on the user-interface thread. A handler may send further
// messages and may drop its own or any other listening while it runs.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace zan {

using WParam = std::intptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;

// Keeps a listening (bus handler or hint observer) alive; dropping or
// destroying it ends the listening. Move-only.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect);
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    void disconnect();
    bool connected() const { return static_cast<bool>(disconnect_); }

private:
    std::function<void()> disconnect_;
};

// A connection that, when dropped, marks an entry dead and removes it from
// the registry's entries. It holds both weakly, so it may outlive either.
// State needs a mutex `mutex` and a container `entries` of shared_ptr<Entry>;
// Entry needs a bool `live`.
template <class State, class Entry>
Connection ConnectionRemoving(const std::shared_ptr<State>& state, const std::shared_ptr<Entry>& entry) {
    std::weak_ptr<State> weak = state;
    std::weak_ptr<Entry> weakEntry = entry;
    return Connection([weak, weakEntry] {
        auto st = weak.lock();
        auto e = weakEntry.lock();
        if (!st || !e) return;
        std::lock_guard lock(st->mutex);
        e->live = false;
        std::erase(st->entries, e);
    });
}

class MessageBus {
public:
    using Handler = std::function<LResult(unsigned code, WParam wParam, LParam lParam)>;

    MessageBus();
    ~MessageBus();
    MessageBus(const MessageBus&) = delete;
    MessageBus& operator=(const MessageBus&) = delete;

    // Listens for one code until the returned connection is dropped.
    [[nodiscard]] Connection listen(unsigned code, Handler handler);
    // Sends a code to its newest listener and returns its answer; 0 when
    // nobody listens.
    LResult send(unsigned code, WParam wParam = 0, LParam lParam = 0) const;
    bool hasListener(unsigned code) const;

private:
    struct Entry;
    struct State;
    std::shared_ptr<State> state_;
};

// The program's bus.
MessageBus& messageBus();

// Something that receives messages addressed to it (a view, a page, a pane).
class CMessageTarget {
public:
    CMessageTarget();
    CMessageTarget(const CMessageTarget&);
    CMessageTarget& operator=(const CMessageTarget&) = default;
    virtual ~CMessageTarget();

    // Answers a message; the default answers 0 (message not handled).
    virtual LResult OnMessage(unsigned code, WParam wParam, LParam lParam);

    // True while the object at this address is a live target.
    static bool isLive(const CMessageTarget* target);
};

// Sends a message to one target; 0 for a null or destroyed target.
LResult SendMessage(CMessageTarget* target, unsigned code, WParam wParam = 0, LParam lParam = 0);
// Sends a message by code through the program's bus.
LResult SendMessage(unsigned code, WParam wParam = 0, LParam lParam = 0);

} // namespace zan
