#pragma once
// An injectable clock: code that stamps dates or measures time asks this
// clock, and tests replace it with a fixed one.
#include <QDateTime>
#include <functional>

namespace zan {

// Current local date and time (the installed source, else the system clock).
QDateTime now();
// Replaces the source; an empty function restores the system clock.
void setClock(std::function<QDateTime()> source);

// For tests: a fixed time for the lifetime of the object.
class ScopedFixedClock {
public:
    explicit ScopedFixedClock(const QDateTime& at);
    ~ScopedFixedClock();
};

} // namespace zan
