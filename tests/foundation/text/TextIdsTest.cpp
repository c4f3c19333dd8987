// Text ids beyond the range of an id: the row has no id and is skipped (an
// id beyond 64 bits read as 0 and gave its text to id 0).
#include "foundation/text/Language.h"
#include "platform/db/Database.h"
#include "tests/foundation/text/LanguageDb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(TextIds, AnIdThatDoesNotFitIsNoId) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    {
        zan::db::Database db;
        ASSERT_TRUE(zantest::MakeLanguageDb(
            db, folder,
            QStringLiteral("INSERT INTO Italiano VALUES (1, 1e19, 'beyond 64 bits', NULL), (1, -1e999, "
                           "'infinite', NULL), "
                           "(1, '1e999', 'infinite text', NULL), (1, 4294967296, 'beyond 32 bits', NULL), "
                           "(1, 0, 'zero', NULL), (1, 2147483647, 'last', NULL);"),
            {}, QStringLiteral("INTEGER")));
    }
    CLanguage lang;
    ASSERT_TRUE(lang.Open(QStringLiteral("Italiano"), -1));
    EXPECT_EQ(lang.Text(0), QStringLiteral("zero"));
    EXPECT_EQ(lang.Text(2147483647), QStringLiteral("last"));
    lang.Close();
    zan::text::SetArchiveFolder(QString());
}

} // namespace
