#pragma once
// The nine application data sources and a survey of them: each database
// file of an archive folder opened read-only, with its tables and their row
// counts. The headless start prints the survey.
#include <QList>
#include <QString>

namespace zan::datasources {

// One application data source: its name and its file in the archive folder.
struct DataSourceFile {
    QString dataSource; // "dsMacchine", ...
    QString fileName;   // "macchine.mdb", ...
    bool optional;      // opened only when present (the test offers)
};

// The nine application data sources (foundation/db/DataSource.h) in their
// usual order.
const QList<DataSourceFile>& ApplicationDataSources();

struct TableCount {
    QString table;
    qint64 rows = -1; // -1 when the table could not be counted
};

struct DataSourceSummary {
    DataSourceFile source;
    QString path;
    bool present = false; // the file exists
    bool opened = false;
    QString error; // why it could not be opened or read
    QList<TableCount> tables;
    qint64 totalRows() const;
};

// Opens every data source of the folder read-only (nothing is written) and
// counts the rows of each table. A missing optional file is reported as
// absent, not as a failure.
QList<DataSourceSummary> SurveyDataSources(const QString& archiveFolder);

// The same for the application's data sources as start-up opened them
// (foundation/db/DataSource.h); one that is not open is reported so, except
// the test offers, which count as absent when not open.
QList<DataSourceSummary> SurveyOpenDataSources();

// True when every data source that is not optional opened and was counted.
bool AllOpened(const QList<DataSourceSummary>& survey);

// Text for the console, one line per data source and one per table:
//   dsMacchine macchine.mdb: 1 tables, 0 rows
//     SEZIONI: 0
QString FormatSurvey(const QList<DataSourceSummary>& survey);

} // namespace zan::datasources
