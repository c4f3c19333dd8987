#pragma once
// Keeping a STEP file whose model has not changed.
//
// Writing the STEP model of an assembly is the dearest part of a save: it
// holds the geometry of every part below it. A save whose model is the one
// the existing STEP file was written from keeps that file as it is (bytes
// and time stamp). The model is named by a key: a digest of the document's
// text and, recursively, of the documents it references. Beside the STEP
// file, hidden, stand the keys it and the one version before it were
// written from (".<name>.stp.key") and that version (".<name>.stp.prev"),
// so that a document saved in two states within each build (an assembly
// saved once half built, then whole) finds both again on the next build.
#include <QByteArray>
#include <QString>
#include <functional>

namespace zan::solid::detail {

// Makes `stpPath` hold the STEP model named by `key`: keeps the file when
// it was written from that key, brings back the version before when that
// one was, and otherwise calls `write` (which writes the file or throws
// Error; the file it replaces becomes the version before). Returns true
// when `write` was called.
bool KeepOrWriteStep(const QString& stpPath, const QByteArray& key, const std::function<void()>& write);

// The side files of a STEP file, for tests and cleaning.
QString StepKeyPath(const QString& stpPath);
QString StepPreviousPath(const QString& stpPath);

} // namespace zan::solid::detail
