#pragma once
// The program's trace log: lines of what a routine noted instead of showing
// a message (a batch run, a test mode). Each line starts with the
// milliseconds since the first line. Nothing is kept until tracing is
// enabled; the program enables it into its log file at start-up.
#include <QString>
#include <QStringList>

namespace zan {

// Appends a line when tracing is enabled.
void TraceLog(const QString& text);
// Enables tracing; lines are also appended to `file` when it is not empty.
void EnableTraceLog(const QString& file = QString());
void DisableTraceLog();
bool IsTraceLogEnabled();
// The texts traced since tracing was enabled (the last 1000), without their times.
QStringList TraceLogTexts();

} // namespace zan
