/*
 * Keeps trace lines in memory, and optionally in a file, behind one mutex-guarded state shared by
 * the functions here. Enabling starts with an empty list; disabling stops the recording but leaves
 * the texts collected so far readable.
 */
#include "platform/ui/TraceLog.h"

#include <QElapsedTimer>
#include <QFile>

#include <deque>
#include <mutex>

namespace zan {

namespace {

struct Traccia {
    std::mutex mutex;
    bool attiva = false;
    QString file;
    QElapsedTimer orologio;
    std::deque<QString> testi;
};

Traccia& traccia() {
    static Traccia t;
    return t;
}

} // namespace

void TraceLog(const QString& text) {
    Traccia& t = traccia();
    std::lock_guard lock(t.mutex);
    if (!t.attiva) return;
    // Started by the first traced line rather than by enabling, so that line's time is about 0.
    if (!t.orologio.isValid()) t.orologio.start();
    t.testi.push_back(text);
    // The 1001st text pushes out the oldest; the file is not trimmed.
    if (t.testi.size() > 1000) t.testi.pop_front();
    if (t.file.isEmpty()) return;
    QFile f(t.file);
    if (f.open(QIODevice::Append | QIODevice::Text))
        f.write(
            (QString::number(t.orologio.elapsed()) + QLatin1Char(' ') + text + QLatin1Char('\n')).toUtf8());
}

void EnableTraceLog(const QString& file) {
    Traccia& t = traccia();
    std::lock_guard lock(t.mutex);
    t.attiva = true;
    t.file = file;
    t.testi.clear();
}

void DisableTraceLog() {
    Traccia& t = traccia();
    std::lock_guard lock(t.mutex);
    t.attiva = false;
    t.file.clear();
}

bool IsTraceLogEnabled() {
    Traccia& t = traccia();
    std::lock_guard lock(t.mutex);
    return t.attiva;
}

QStringList TraceLogTexts() {
    Traccia& t = traccia();
    std::lock_guard lock(t.mutex);
    return QStringList(t.testi.begin(), t.testi.end());
}

} // namespace zan
