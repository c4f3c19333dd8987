/*
 * Answers the current time from one process-wide replaceable source guarded by a mutex.
 */
#include "platform/ui/Clock.h"

#include <mutex>

namespace zan {

namespace {
std::mutex g_mutex;
std::function<QDateTime()> g_source;
} // namespace

QDateTime now() {
    std::lock_guard lock(g_mutex);
    // The source runs with the mutex held, so it must not call now() or setClock() itself.
    return g_source ? g_source() : QDateTime::currentDateTime();
}

void setClock(std::function<QDateTime()> source) {
    std::lock_guard lock(g_mutex);
    g_source = std::move(source);
}

ScopedFixedClock::ScopedFixedClock(const QDateTime& at) {
    setClock([at] { return at; });
}

ScopedFixedClock::~ScopedFixedClock() {
    setClock({});
}

} // namespace zan
