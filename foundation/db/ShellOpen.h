#pragma once
// Opens a web address or one of the program's own documents with the
// desktop's default handler. Only http and https addresses, folders and
// existing PDF, DOCX, XLSX and DXF files are opened; anything else (other
// schemes, programs, scripts, missing files) is refused with a message.
// The handler is started directly with an argument list, never through a
// shell.
#include <QString>
#include <QStringList>
#include <functional>

namespace zan {

// True when the handler was started; false for an empty text (nothing
// happens) or a refused target.
bool ShellOpen(const QString& target);

// What ShellOpen would start: the program and its arguments; empty when
// the target is refused (why in *reason).
QStringList ShellOpenCommand(const QString& target, QString* reason = nullptr);

// Tests replace the starter (program, arguments) -> started.
using ShellStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
ShellStarter SetShellStarter(ShellStarter starter);

} // namespace zan
