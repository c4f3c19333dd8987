/*
 * Lists the application's data sources and counts the rows of their tables, either by opening the
 * files of a folder read-only or through the connections already open. Both ways fill a
 * DataSourceSummary per source with countTables, and a failure is noted in that summary while the
 * survey goes on. AllOpened and FormatSurvey then judge and print the summaries from the present,
 * opened and error fields.
 */
#include "foundation/datasources/DataSourceSurvey.h"

#include "foundation/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/ErrorInfo.h"

#include <QDir>
#include <QFileInfo>

namespace zan::datasources {

namespace {
// The order here is the order of ApplicationDataSources, and SurveyOpenDataSources relies on both
// lists sharing their indexes.
const std::vector<zan::CDataSource*>& globals() {
    static const std::vector<zan::CDataSource*> all = {
        &zan::dsMacchine, &zan::dsMacchineJov, &zan::dsOfferte,  &zan::dsOfferteTest, &zan::dsTemplateJov,
        &zan::dsPrezzi,   &zan::dsPrezziJov,   &zan::dsLanguage, &zan::dsLanguageJov};
    return all;
}
} // namespace

const QList<DataSourceFile>& ApplicationDataSources() {
    static const QList<DataSourceFile> sources = [] {
        QList<DataSourceFile> out;
        for (const zan::CDataSource* ds : globals())
            out.append({ds->Name(), ds->FileName(), ds == &zan::dsOfferteTest});
        return out;
    }();
    return sources;
}

qint64 DataSourceSummary::totalRows() const {
    qint64 sum = 0;
    // Tables that could not be counted hold -1 and are left out: rows of 3, -1 and 4 give 7.
    for (const TableCount& t : tables)
        if (t.rows > 0) sum += t.rows;
    return sum;
}

namespace {

void countTables(const zan::db::Database& db, DataSourceSummary& s);

DataSourceSummary survey(const DataSourceFile& source, const QString& folder) {
    DataSourceSummary s;
    s.source = source;
    s.path = QDir(folder).filePath(source.fileName);
    s.present = QFileInfo(s.path).isFile();
    if (!s.present) {
        s.error = QStringLiteral("file not found");
        return s;
    }
    zan::db::Database db;
    if (!db.open(s.path, zan::db::Access::ReadOnly)) {
        // The message is copied before clearErrorInfo, so this failure stays in the summary and
        // not in the shared error state.
        s.error = db.lastError().message;
        zan::db::clearErrorInfo();
        return s;
    }
    countTables(db, s);
    return s;
}

// Lists the tables, then counts each. In LIKE a plain underscore matches any character, so it is
// escaped; otherwise a table named sqlitedata would be dropped along with SQLite's own.
void countTables(const zan::db::Database& db, DataSourceSummary& s) {
    // Reading the table list is the first real read: a file that is not a
    // database fails here.
    zan::db::Statement st =
        db.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                  "'sqlite\\_%' ESCAPE '\\' ORDER BY name"));
    QStringList names;
    while (st.isValid() && st.next())
        names.append(st.toText(1));
    // next() also returns false at the normal end of the rows, so failed() has to tell an error
    // from a finished list. A database without tables passes and counts as opened with 0 tables.
    if (!st.isValid() || st.failed()) {
        s.error = db.lastError().message;
        zan::db::clearErrorInfo();
        return;
    }
    s.opened = true;
    for (const QString& name : names) {
        TableCount t;
        t.table = name;
        zan::db::Statement count = db.prepare(
            QStringLiteral("SELECT COUNT(*) FROM %1").arg(zan::db::Database::quoteIdentifier(name)));
        if (count.isValid() && count.next())
            t.rows = count.toInt64(1);
        else {
            // The table stays in the list with rows at -1 and opened stays true; the error text
            // alone makes AllOpened return false.
            s.error = db.lastError().message;
            zan::db::clearErrorInfo();
        }
        s.tables.append(t);
    }
}

} // namespace

QList<DataSourceSummary> SurveyDataSources(const QString& archiveFolder) {
    QList<DataSourceSummary> out;
    for (const DataSourceFile& source : ApplicationDataSources())
        out.append(survey(source, archiveFolder));
    return out;
}

QList<DataSourceSummary> SurveyOpenDataSources() {
    QList<DataSourceSummary> out;
    const QList<DataSourceFile>& files = ApplicationDataSources();
    for (std::size_t i = 0; i < globals().size(); ++i) {
        const zan::CDataSource& ds = *globals()[i];
        DataSourceSummary s;
        s.source = files[static_cast<int>(i)];
        s.path = ds.Path();
        // A source that is not open is marked present unless it is optional. FormatSurvey
        // therefore prints "cannot be opened (not open)" for a required one and "absent" for an
        // optional one.
        s.present = ds.IsOpen() || !s.source.optional;
        if (ds.IsOpen())
            countTables(ds.Database(), s);
        else
            s.error = QStringLiteral("not open");
        out.append(s);
    }
    return out;
}

bool AllOpened(const QList<DataSourceSummary>& survey) {
    for (const DataSourceSummary& s : survey) {
        // Only an absent optional source is excused; one that is present but unreadable still
        // fails the survey.
        if (!s.present && s.source.optional) continue;
        if (!s.opened || !s.error.isEmpty()) return false;
    }
    return true;
}

QString FormatSurvey(const QList<DataSourceSummary>& survey) {
    QString text;
    for (const DataSourceSummary& s : survey) {
        text += s.source.dataSource + QLatin1Char(' ') + s.source.fileName + QStringLiteral(": ");
        if (!s.present && s.source.optional) {
            text += QStringLiteral("absent\n");
            continue;
        }
        if (!s.opened) {
            text += QStringLiteral("cannot be opened (") + s.error + QStringLiteral(")\n");
            continue;
        }
        text += QStringLiteral("%1 tables, %2 rows\n").arg(s.tables.size()).arg(s.totalRows());
        for (const TableCount& t : s.tables)
            text += QStringLiteral("  ") + t.table + QStringLiteral(": ") +
                    (t.rows < 0 ? QStringLiteral("cannot be counted") : QString::number(t.rows)) +
                    QLatin1Char('\n');
    }
    return text;
}

} // namespace zan::datasources
