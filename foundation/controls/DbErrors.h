#pragma once
// How the controls report a failed database call: the provider's error
// records of the calling thread, one message box each. The program may
// install its own reporter (its general database error dump).
#include "platform/db/ErrorInfo.h"

namespace zan::controls {

using DbErrorReporter = void (*)(db::HResult hr);

// Reports the thread's error records for a failed result code; a success
// code reports nothing.
void ReportDbError(db::HResult hr);
// Installs a reporter; nullptr restores the built-in one. Returns the
// previous one (nullptr for the built-in).
DbErrorReporter SetDbErrorReporter(DbErrorReporter reporter);

} // namespace zan::controls
