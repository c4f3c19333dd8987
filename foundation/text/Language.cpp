#include "foundation/text/Language.h"

#include "platform/ui/Notifier.h"
#include "platform/db/ErrorInfo.h"

#include <QCoreApplication>
#include <QDir>

CLanguage theTextTable;
CLanguage thePrintTextTable;
CLanguage theTextTableEdition;
CLanguage thePrintTextTableEdition;

QString theProgramLanguage;
QString thePrintLanguage;

namespace zan::text {

namespace {
QString& archiveFolderOverride() {
    static QString folder;
    return folder;
}
} // namespace

QString ArchiveFolder() {
    const QString& set = archiveFolderOverride();
    if (!set.isEmpty())
        return set;
    const QString base = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir(base).filePath(QStringLiteral("archivi")) + QLatin1Char('/');
}

void SetArchiveFolder(const QString& folder) {
    QString f = folder;
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/')) && !f.endsWith(QLatin1Char('\\')))
        f += QLatin1Char('/');
    archiveFolderOverride() = f;
}

QString LanguageDatabaseName(int databaseFlag) {
    return databaseFlag == CLanguage::kEditionDatabase ? QStringLiteral("language-Jov.mdb")
                                                       : QStringLiteral("language.mdb");
}

QStringList ListLanguages(const zan::db::Database& db) {
    QStringList names;
    if (!db.isOpen() || !db.hasTable(QStringLiteral("LINGUAGGI")))
        return names;
    zan::db::Statement st = db.prepare(QStringLiteral("SELECT DESCR FROM LINGUAGGI ORDER BY IDLANG"));
    while (st.isValid() && st.next()) {
        bool isNull = false;
        const QString name = st.toText(1, &isNull);
        if (!isNull)
            names.append(name);
    }
    return names;
}

} // namespace zan::text

namespace {

const QString& emptyText() {
    static const QString empty;
    return empty;
}

// A language is accepted only when LINGUAGGI lists it and the database holds
// its table; the result is the table's quoted identifier.
std::optional<QString> checkedLanguageTable(const zan::db::Database& db, const QString& language) {
    bool listed = false;
    for (const QString& name : zan::text::ListLanguages(db))
        listed = listed || name.compare(language, Qt::CaseInsensitive) == 0;
    if (!listed) {
        zan::db::reportError(zan::db::kNoSuchItem,
                             QStringLiteral("The language '%1' is not listed in LINGUAGGI of %2.")
                                 .arg(language, QDir::toNativeSeparators(db.path())),
                             QStringLiteral("CLanguage"));
        return std::nullopt;
    }
    return db.checkedTable(language);
}

// Shows the error records the failed step left on the thread, one message
// box each, in the form the database error reports use.
void reportErrors(zan::db::HResult hr, const char* file, int line) {
    if (zan::db::succeeded(hr))
        return;
    const std::optional<zan::db::ErrorInfo> info = zan::db::takeErrorInfo();
    const QString where = QString::fromUtf8(file);
    if (!info || info->records.isEmpty()) {
        zan::MessageBox(QStringLiteral("\nErrorInfo:  HResult: 0x%1, Description: %2\nSource:%3\n File: %4, Line: %5\n")
                            .arg(static_cast<quint32>(hr), 8, 16, QLatin1Char('0'))
                            .arg(info ? info->description : zan::db::resultCodeMessage(hr),
                                 info ? info->source : QString(), where)
                            .arg(line));
        return;
    }
    for (const zan::db::ErrorRecord& r : info->records) {
        const QString hex = QStringLiteral("%1").arg(static_cast<quint32>(r.hr), 8, 16, QLatin1Char('0'));
        if (r.sqlState.isEmpty())
            zan::MessageBox(QStringLiteral("\nErrorRecord:  HResult: 0x%1\nDescription: %2\nSource: %3\nFile: %4, Line: %5\n")
                                .arg(hex, r.description, r.source, where)
                                .arg(line));
        else
            zan::MessageBox(
                QStringLiteral("\nErrorRecord:  HResult: 0x%1\nDescription: %2\nSQLErrorInfo: %3\nSource: %4\nFile: %5, Line: %6\n")
                    .arg(hex, r.description, r.sqlState, r.source, where)
                    .arg(line));
    }
}

} // namespace

CLanguage::CLanguage() = default;

CLanguage::~CLanguage() = default;

void CLanguage::Close() {
    m_stmt = zan::db::Statement();
    m_db.close();
    m_bOpen = false;
    m_bSeek = false;
    m_strTable.clear();
}

QString CLanguage::DatabasePath() const { return m_bOpen ? m_db.path() : QString(); }

bool CLanguage::Open(const QString& language, int databaseFlag) {
    if (language == m_strTable)
        return true;

    const QString path = zan::text::ArchiveFolder() + zan::text::LanguageDatabaseName(databaseFlag);

    // The table held so far is let go first: a failed open leaves the object closed.
    Close();

    zan::db::clearErrorInfo();
    zan::db::Database db;
    if (!db.open(path, zan::db::Access::ReadOnly)) {
        reportErrors(db.lastError().hr, __FILE__, __LINE__);
        return false;
    }
    const std::optional<QString> table = checkedLanguageTable(db, language);
    if (!table) {
        reportErrors(zan::db::kNoSuchItem, __FILE__, __LINE__);
        return false;
    }
    zan::db::Statement st =
        db.prepare(QStringLiteral("SELECT DESCR, DESCR1 FROM %1 WHERE IDDESCR = ?").arg(*table));
    if (!st.isValid()) {
        reportErrors(db.lastError().hr, __FILE__, __LINE__);
        return false;
    }

    // The lookup is an index seek when IDDESCR is the table's primary key;
    // otherwise the same statement searches the rows.
    bool seek = false;
    zan::db::Statement pk = db.prepare(QStringLiteral("SELECT pk FROM pragma_table_info(?) WHERE name = 'IDDESCR'"));
    if (pk.isValid() && pk.bind(1, language) && pk.next())
        seek = pk.toInt(1) == 1;

    m_db = db;
    m_stmt = std::move(st);
    m_bSeek = seek;
    m_bOpen = true;
    m_strTable = language;
    return true;
}

const QString& CLanguage::lookup(qint32 id, QString& out, int column) {
    out = QStringLiteral(" ");
    if (!m_bOpen)
        return out;
    m_stmt.reset();
    if (!m_stmt.bind(1, id) || !m_stmt.next())
        return emptyText();
    bool isNull = false;
    const QString text = m_stmt.toText(column, &isNull);
    m_stmt.reset();
    if (isNull)
        return emptyText();
    out = text;
    return out;
}

const QString& CLanguage::GetText(qint32 id, QString& out) { return lookup(id, out, 1); }

const QString& CLanguage::GetLongText(qint32 id, QString& out) { return lookup(id, out, 2); }

QString CLanguage::Text(qint32 id) {
    QString out;
    return GetText(id, out);
}
