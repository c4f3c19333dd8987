#include "foundation/datasources/DataSourceSurvey.h"

#include "platform/db/Database.h"
#include "platform/db/ErrorInfo.h"

#include <QDir>
#include <QFileInfo>

namespace zan::datasources {

const QList<DataSourceFile>& ApplicationDataSources() {
    static const QList<DataSourceFile> sources = {
        {QStringLiteral("dsMacchine"), QStringLiteral("macchine.mdb"), false},
        {QStringLiteral("dsMacchineJov"), QStringLiteral("macchine-Jov.mdb"), false},
        {QStringLiteral("dsOfferte"), QStringLiteral("offerte.mdb"), false},
        {QStringLiteral("dsOfferteTest"), QStringLiteral("offerteTest.mdb"), true},
        {QStringLiteral("dsTemplateJov"), QStringLiteral("TEMPLATE-Jov.mdb"), false},
        {QStringLiteral("dsPrezzi"), QStringLiteral("prezzi.mdb"), false},
        {QStringLiteral("dsPrezziJov"), QStringLiteral("prezzi-Jov.mdb"), false},
        {QStringLiteral("dsLanguage"), QStringLiteral("language.mdb"), false},
        {QStringLiteral("dsLanguageJov"), QStringLiteral("language-Jov.mdb"), false},
    };
    return sources;
}

qint64 DataSourceSummary::totalRows() const {
    qint64 sum = 0;
    for (const TableCount& t : tables)
        if (t.rows > 0)
            sum += t.rows;
    return sum;
}

namespace {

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
        s.error = db.lastError().message;
        zan::db::clearErrorInfo();
        return s;
    }
    // Reading the table list is the first real read: a file that is not a
    // database fails here.
    zan::db::Statement st = db.prepare(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"));
    QStringList names;
    while (st.isValid() && st.next())
        names.append(st.toText(1));
    if (!st.isValid() || st.failed()) {
        s.error = db.lastError().message;
        zan::db::clearErrorInfo();
        return s;
    }
    s.opened = true;
    for (const QString& name : names) {
        TableCount t;
        t.table = name;
        zan::db::Statement count =
            db.prepare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(zan::db::Database::quoteIdentifier(name)));
        if (count.isValid() && count.next())
            t.rows = count.toInt64(1);
        else {
            s.error = db.lastError().message;
            zan::db::clearErrorInfo();
        }
        s.tables.append(t);
    }
    return s;
}

} // namespace

QList<DataSourceSummary> SurveyDataSources(const QString& archiveFolder) {
    QList<DataSourceSummary> out;
    for (const DataSourceFile& source : ApplicationDataSources())
        out.append(survey(source, archiveFolder));
    return out;
}

bool AllOpened(const QList<DataSourceSummary>& survey) {
    for (const DataSourceSummary& s : survey) {
        if (!s.present && s.source.optional)
            continue;
        if (!s.opened || !s.error.isEmpty())
            return false;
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
                    (t.rows < 0 ? QStringLiteral("cannot be counted") : QString::number(t.rows)) + QLatin1Char('\n');
    }
    return text;
}

} // namespace zan::datasources
