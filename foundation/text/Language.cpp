#include "foundation/text/Language.h"

#include "foundation/db/OleDbErrors.h"
#include "platform/db/ErrorInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <atomic>
#include <chrono>
#include <limits>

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
    if (!set.isEmpty()) return set;
    const QString base =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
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
    if (!db.isOpen() || !db.hasTable(QStringLiteral("LINGUAGGI"))) return names;
    zan::db::Statement st = db.prepare(QStringLiteral("SELECT DESCR FROM LINGUAGGI ORDER BY IDLANG"));
    while (st.isValid() && st.next()) {
        bool isNull = false;
        const QString name = st.toText(1, &isNull);
        if (!isNull) names.append(name);
    }
    return names;
}

QString QueryLanguages() {
    return QStringLiteral("SELECT * FROM LINGUAGGI");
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

} // namespace

namespace {
std::atomic<int> gRefreshIntervalMs{500};

qint64 nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

CLanguage::CLanguage() = default;

CLanguage::~CLanguage() = default;

int CLanguage::RefreshInterval() {
    return gRefreshIntervalMs.load();
}
void CLanguage::SetRefreshInterval(int milliseconds) {
    gRefreshIntervalMs.store(milliseconds < 0 ? 0 : milliseconds);
}

bool CLanguage::IsOpen() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bOpen;
}

void CLanguage::Close() {
    std::lock_guard<std::mutex> lock(m_mutex);
    close();
}

void CLanguage::close() {
    m_texts.clear();
    m_db.close();
    m_strQuotedTable.clear();
    m_nDataVersion = -1;
    m_bOpen = false;
    m_strTable.clear();
}

QString CLanguage::DatabasePath() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bOpen ? m_db.path() : QString();
}

bool CLanguage::Open(const QString& language, int databaseFlag) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (language == m_strTable) return true;

    const QString path = zan::text::ArchiveFolder() + zan::text::LanguageDatabaseName(databaseFlag);

    // The table held so far is let go first: a failed open leaves the object closed.
    close();

    // The errors are reported with the lock released: the notifier may run
    // an event loop whose windows look texts up.
    auto failed = [&](auto hr) {
        close();
        lock.unlock();
        zan::DumpOleDbErrors(hr);
        return false;
    };
    zan::db::clearErrorInfo();
    if (!m_db.open(path, zan::db::Access::ReadOnly)) return failed(m_db.lastError().hr);
    const std::optional<QString> table = checkedLanguageTable(m_db, language);
    if (!table) return failed(zan::db::kNoSuchItem);
    m_strQuotedTable = *table;
    if (!load()) return failed(m_db.lastError().hr);
    m_bOpen = true;
    m_strTable = language;
    return true;
}

qint64 CLanguage::dataVersion() const {
    zan::db::Statement st = m_db.prepare(QStringLiteral("PRAGMA data_version"));
    return st.isValid() && st.next() ? st.toInt64(1) : -1;
}

// Reads every row of the table. Where an unkeyed table holds an id twice the
// first row counts, as a search from the first row would find it.
bool CLanguage::load() {
    // The version is read before the rows: a change committed while they are
    // read then shows as a newer version at the next check, and is read.
    const qint64 version = dataVersion();
    zan::db::Statement st =
        m_db.prepare(QStringLiteral("SELECT IDDESCR, DESCR, DESCR1 FROM %1").arg(m_strQuotedTable));
    if (!st.isValid()) return false;
    QHash<qint32, Entry> texts;
    while (st.next()) {
        // A row whose id is null or beyond 32 bits (also one beyond 64 bits,
        // which read as 0) has no text id: it is skipped.
        qint64 id = 0;
        const zan::db::ColumnStatus idStatus = st.read(1, id);
        if (idStatus == zan::db::ColumnStatus::DataOverflow) zan::db::clearErrorInfo();
        if (idStatus != zan::db::ColumnStatus::Ok || id < std::numeric_limits<qint32>::min() ||
            id > std::numeric_limits<qint32>::max() || texts.contains(static_cast<qint32>(id)))
            continue;
        Entry e;
        bool null = false;
        e.text = st.toText(2, &null);
        e.hasText = !null;
        e.longText = st.toText(3, &null);
        e.hasLongText = !null;
        texts.insert(static_cast<qint32>(id), std::move(e));
    }
    if (st.failed()) return false;
    m_texts = std::move(texts);
    m_nDataVersion = version;
    m_nLastCheckMs = nowMs();
    return true;
}

void CLanguage::Refresh() {
    std::lock_guard<std::mutex> lock(m_mutex);
    refresh();
}

void CLanguage::refresh() {
    if (!m_bOpen) return;
    m_nLastCheckMs = nowMs();
    const qint64 version = dataVersion();
    // A failed check or reload keeps the rows read before.
    if (version >= 0 && version != m_nDataVersion && !load()) zan::db::clearErrorInfo();
}

const QString& CLanguage::lookup(qint32 id, QString& out, bool longText) {
    std::lock_guard<std::mutex> lock(m_mutex);
    out = QStringLiteral(" ");
    if (!m_bOpen) return out;
    const int interval = gRefreshIntervalMs.load(std::memory_order_relaxed);
    if (interval == 0 || nowMs() - m_nLastCheckMs >= interval) refresh();
    const auto it = m_texts.constFind(id);
    if (it == m_texts.constEnd()) return emptyText();
    if (longText ? !it->hasLongText : !it->hasText) return emptyText();
    out = longText ? it->longText : it->text;
    return out;
}

const QString& CLanguage::GetText(qint32 id, QString& out) {
    return lookup(id, out, false);
}

const QString& CLanguage::GetLongText(qint32 id, QString& out) {
    return lookup(id, out, true);
}

QString CLanguage::Text(qint32 id) {
    QString out;
    return GetText(id, out);
}

QString CLanguage::TextOr(qint32 id, const QString& fallback) {
    const QString t = Text(id).trimmed();
    return t.isEmpty() ? fallback : t;
}
