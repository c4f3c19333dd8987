/*
 * Turns the calling thread's error object into message boxes. The object is taken, not just read,
 * so each error is reported by whichever function asks first and a second call finds nothing.
 * DumpOleDbErrors passes the object on to ShowErrorRecord or ShowErrorInfo, while
 * ShowOleDbErrorRecords and ShowRecordsetError build their own texts.
 */
#include "foundation/db/OleDbErrors.h"

#include "platform/ui/Notifier.h"

namespace zan {

namespace {

QString cut(const QString& s) {
    return s.size() > 2047 ? s.left(2047) : s;
}

QString hex8(HRESULT hr) {
    // The cast to unsigned makes a negative code print as its bit pattern: -2147467259 becomes
    // 80004005. Short codes are padded here, so 1 gives 00000001, while hex below gives 1.
    return QStringLiteral("%1").arg(static_cast<quint32>(hr), 8, 16, QLatin1Char('0'));
}
QString hex(HRESULT hr) {
    return QString::number(static_cast<quint32>(hr), 16);
}

const QString kNullGuid = QStringLiteral("{00000000-0000-0000-0000-000000000000}");

} // namespace

HRESULT ShowOleDbErrorRecords(HRESULT hr) {
    const QString title = QStringLiteral("OLE DB Error Message");
    if (hr != 0)
        MessageBox(cut(QStringLiteral("OLE DB Error Record dump for hr = 0x%1\n").arg(hex(hr))), title);
    const auto info = db::takeErrorInfo();
    // A non-zero hr has already produced the header box, so a missing error object leads to two
    // boxes in all. An object without records shows nothing more and returns kOk.
    if (!info) {
        // Fetching the error object gives "false" when there is none.
        MessageBox(cut(QStringLiteral("No OLE DB Error Information found: hr = 0x%1\n").arg(hex(db::kFalse))),
                   title);
        return db::kFalse;
    }
    for (const db::ErrorRecord& r : info->records) {
        // The texts go in through one arg call, so a "%1" inside a description is not taken for a
        // placeholder, as it could be with chained calls.
        const QString text =
            QStringLiteral("Source:\"%1\"\nDescription:\"%2\"\nHelp File:\"%3\"\nHelp Context:%4\nGUID:%5\n")
                .arg(r.source, r.description, QString(), QStringLiteral("%1").arg(0, 4), kNullGuid);
        MessageBox(cut(text), title);
    }
    return db::kOk;
}

HRESULT ShowErrorRecord(HRESULT, int index, const db::ErrorInfo& records, const QString& file, int line) {
    // The unnamed result code is not used: the box shows the code stored in the record, and an
    // index outside the list gives kInvalidArg without a box.
    if (index < 0 || index >= records.records.size()) return db::kInvalidArg;
    const db::ErrorRecord& r = records.records[index];
    QString text;
    if (!r.sqlState.isEmpty())
        text = QStringLiteral("\nErrorRecord:  HResult: 0x%1\nDescription: %2\nSQLErrorInfo: %3\nSource: "
                              "%4\nFile: %5, Line: %6\n")
                   .arg(hex8(r.hr), r.description, r.sqlState, r.source, file, QString::number(line));
    else
        text =
            QStringLiteral("\nErrorRecord:  HResult: 0x%1\nDescription: %2\nSource: %3\nFile: %4, Line: %5\n")
                .arg(hex8(r.hr), r.description, r.source, file, QString::number(line));
    MessageBox(text, QString(), MsgButtons::Ok);
    return db::kOk;
}

HRESULT ShowErrorInfo(HRESULT hr, const db::ErrorInfo& errorInfo, const QString& file, int line) {
    const QString text =
        QStringLiteral("\nErrorInfo:  HResult: 0x%1, Description: %2\nSource:%3\n File: %4, Line: %5\n")
            .arg(hex8(hr), errorInfo.description, errorInfo.source, file, QString::number(line));
    MessageBox(text, QString(), MsgButtons::Ok);
    return db::kOk;
}

HRESULT DumpOleDbErrors(HRESULT hr) {
    if (db::succeeded(hr)) return db::kOk;
    const auto info = db::takeErrorInfo();
    // Without an error object there is no box, and the caller learns of it only from kFalse.
    if (!info) return db::kFalse;
    const QString file = QString::fromLatin1(kDbErrorFile);
    HRESULT last = db::kOk;
    if (info->hasRecords && !info->records.isEmpty()) {
        for (int i = 0; i < info->records.size(); ++i)
            last = ShowErrorRecord(hr, i, *info, file, kDbErrorLine);
    } else {
        last = ShowErrorInfo(hr, *info, file, kDbErrorLine);
    }
    return last;
}

void ShowRecordsetError(HRESULT hr) {
    const auto info = db::takeErrorInfo();
    if (!info) return;
    // The first record's own code is preferred, and hr counts only when there are no records. The
    // code is printed as a signed decimal, such as -2147467259, and further records are not shown.
    const HRESULT code = info->records.isEmpty() ? hr : info->records.first().hr;
    const QString text = QStringLiteral(" Error: %1 Msg: %2 Description: %3")
                             .arg(QString::number(code), db::resultCodeMessage(code), info->description);
    MessageBox(text, info->source, MsgButtons::Ok);
}

} // namespace zan
