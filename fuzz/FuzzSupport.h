#pragma once
// What the harnesses share: the application object Qt needs, the source
// tree (for the catalogue scripts), a private temporary folder, and the
// check that stops a run when a harness finds a broken promise.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace zanfuzz {

// Creates the application object once: a QGuiApplication on the offscreen
// platform when gui is true, else a QCoreApplication. Also sets the C locale.
void ensureApplication(bool gui);

// Absolute path of a file in the source tree.
QString source(const QString& relative);

// A private temporary folder for this process, removed at exit.
QString tempFolder();

// The input as bytes (no copy kept by the caller beyond the call).
inline QByteArray bytesOf(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Builds a SQLite file from the scripts (paths in the source tree); aborts
// when a script cannot run, since the harness is then meaningless.
void buildDatabase(const QString& path, const char* const* scripts, int count);

// Aborts with a message when a property the code promises does not hold, so
// that libFuzzer keeps the input as a crash.
[[noreturn]] void broken(const char* what, const QString& detail = {});
inline void check(bool ok, const char* what, const QString& detail = {}) {
    if (!ok) broken(what, detail);
}

} // namespace zanfuzz
