#pragma once
// Helpers of the demo-database tests: the staged archive folder, the
// columns of a table in their order (with their declared types) and their
// comparison with the order the rows are read by.
#include "platform/db/Database.h"
#include "tests/support/TestSupport.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace datatest {

inline QString archive(const QString& file = {}) {
    return zantest::stage(QStringLiteral("archivi/") + file);
}

inline QStringList columnsOf(const QString& dbFile, const QString& table) {
    zan::db::Database db;
    if (!db.open(archive(dbFile))) return {};
    return db.columnNames(table);
}

// A column as the schema declares it.
struct DeclaredColumn {
    QString name, type;
    bool key = false; // part of the primary key
};
inline std::vector<DeclaredColumn> declaredColumns(const zan::db::Database& db, const QString& table) {
    std::vector<DeclaredColumn> out;
    zan::db::Statement st =
        db.prepare(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid"));
    st.bind(1, table);
    while (st.next())
        out.push_back({st.toText(1), st.toText(2), st.toInt(3) != 0});
    return out;
}

inline ::testing::AssertionResult sameColumns(const QStringList& actual, const QStringList& expected) {
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " columns, expected " << expected.size()
                                             << ": " << actual.join(QLatin1Char(',')).toStdString();
    for (int i = 0; i < expected.size(); ++i)
        if (actual[i].compare(expected[i], Qt::CaseInsensitive) != 0)
            return ::testing::AssertionFailure()
                   << "position " << (i + 1) << " is " << actual[i].toStdString() << ", expected "
                   << expected[i].toStdString();
    return ::testing::AssertionSuccess();
}

// Names separated by blanks.
inline QStringList split(const char* names) {
    return QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace datatest
