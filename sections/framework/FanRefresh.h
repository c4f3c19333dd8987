#pragma once
// The program's fan refresh switch: while false the fan hints of the
// document's UpdateVentilatore and UpdateSezioni are not sent and the fan
// selection runs no selection. Loaders and bulk edits switch it off and
// restore it.

namespace zan {

inline bool theFanRefresh = true;

// Switches fan refresh for a scope and restores the previous value.
class FanRefreshScope {
public:
    explicit FanRefreshScope(bool value) : m_old(theFanRefresh) { theFanRefresh = value; }
    ~FanRefreshScope() { theFanRefresh = m_old; }
    FanRefreshScope(const FanRefreshScope&) = delete;
    FanRefreshScope& operator=(const FanRefreshScope&) = delete;

private:
    bool m_old;
};

} // namespace zan
