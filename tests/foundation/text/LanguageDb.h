#pragma once
// A language database of its own for a test: LINGUAGGI naming Italiano and
// the Italiano table, created in `folder` by `writer` (left open so that the
// test can change the table) and made the archive folder of the texts.
#include "foundation/text/Language.h"
#include "platform/db/Database.h"

#include <QString>
#include <gtest/gtest.h>

namespace zantest {

// `setup` is run before the tables are made (a PRAGMA), `rows` after them;
// `idColumn` is the declaration of IDDESCR.
inline ::testing::AssertionResult
MakeLanguageDb(zan::db::Database& writer, const QString& folder, const QString& rows,
               const QString& setup = {}, const QString& idColumn = QStringLiteral("INTEGER PRIMARY KEY")) {
    if (!writer.open(folder + QStringLiteral("language.mdb"), zan::db::Access::Create))
        return ::testing::AssertionFailure() << "language.mdb cannot be created";
    const QString script =
        setup +
        QStringLiteral("CREATE TABLE LINGUAGGI (IDLANG INTEGER PRIMARY KEY, DESCR TEXT COLLATE NOCASE);"
                       "INSERT INTO LINGUAGGI VALUES (1, 'Italiano');"
                       "CREATE TABLE Italiano (IDGRUPPO INTEGER, IDDESCR ") +
        idColumn + QStringLiteral(", DESCR TEXT, DESCR1 TEXT);") + rows;
    if (!writer.execScript(script))
        return ::testing::AssertionFailure() << "the language tables cannot be made";
    zan::text::SetArchiveFolder(folder);
    return ::testing::AssertionSuccess();
}

} // namespace zantest
