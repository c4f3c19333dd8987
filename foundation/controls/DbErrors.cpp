/*
 * Reports a failed database result through the installed reporter or, when there is none, through
 * message boxes. The built-in report uses the error records if it has them, else the general
 * description, else the message for the bare code. ReportDbError loads the reporter pointer once,
 * so a change from another thread cannot fall between the test and the call.
 */
#include "foundation/controls/DbErrors.h"

#include "platform/ui/Notifier.h"

#include <atomic>

namespace zan::controls {

namespace {

std::atomic<DbErrorReporter> g_reporter{nullptr};

// The cast to unsigned prints the bit pattern of a negative code: -2147467259 becomes 0x80004005.
QString hex(db::HResult hr) {
    return QStringLiteral("0x%1").arg(static_cast<quint32>(hr), 8, 16, QLatin1Char('0'));
}

void builtInReport(db::HResult hr) {
    const auto info = db::takeErrorInfo();
    if (!info) {
        zan::MessageBox(QStringLiteral("\nErrorInfo:  HResult: %1, Description: %2\n")
                            .arg(hex(hr), db::resultCodeMessage(hr)));
        return;
    }
    if (!info->hasRecords || info->records.isEmpty()) {
        zan::MessageBox(QStringLiteral("\nErrorInfo:  HResult: %1, Description: %2\nSource:%3\n")
                            .arg(hex(hr), info->description, info->source));
        return;
    }
    for (const auto& r : info->records) {
        QString text =
            QStringLiteral("\nErrorRecord:  HResult: %1\nDescription: %2\n").arg(hex(r.hr), r.description);
        if (!r.sqlState.isEmpty()) text += QStringLiteral("SQLErrorInfo: %1\n").arg(r.sqlState);
        text += QStringLiteral("Source: %1\n").arg(r.source);
        zan::MessageBox(text);
    }
}

} // namespace

void ReportDbError(db::HResult hr) {
    if (db::succeeded(hr)) return;
    if (auto r = g_reporter.load())
        r(hr);
    else
        builtInReport(hr);
}

DbErrorReporter SetDbErrorReporter(DbErrorReporter reporter) {
    return g_reporter.exchange(reporter);
}

} // namespace zan::controls
