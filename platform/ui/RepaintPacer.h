#pragma once
// Paces the paints of a progress display (a progress bar, its status-bar
// text) that a long operation changes without returning to the event loop.
#include <chrono>

namespace zan {

// A change is painted at once when the last paint is at least the interval
// old, and otherwise only marked, for the event loop to paint when it runs
// again (with the state of then). A report that changes its bar and texts
// hundreds of times a second thus paints some twenty times a second, and
// still shows its progress while it keeps the thread busy.
class RepaintPacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kInterval{50};

    explicit RepaintPacer(std::chrono::milliseconds interval = kInterval) : interval_(interval) {}
    // True when a change made at `now` is to be painted at once; the paint
    // is then counted as made at `now`. The first change always paints.
    bool Due(Clock::time_point now = Clock::now()) {
        if (painted_ && now - last_ < interval_) return false;
        painted_ = true;
        last_ = now;
        return true;
    }
    // The next change paints at once (the display was hidden, say).
    void Reset() { painted_ = false; }

private:
    std::chrono::milliseconds interval_;
    Clock::time_point last_{};
    bool painted_ = false;
};

} // namespace zan
