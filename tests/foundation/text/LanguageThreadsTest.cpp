// Text look-ups from several threads at once while the table changes.
#include "foundation/text/Language.h"
#include "platform/db/Database.h"
#include "tests/foundation/text/LanguageDb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

TEST(LanguageThreads, LookUpsFromTwoThreadsWhileTheTableChangesSeeOneTextOrTheOther) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    zan::db::Database writer;
    ASSERT_TRUE(zantest::MakeLanguageDb(
        writer, folder, QStringLiteral("INSERT INTO Italiano VALUES (1, 10, 'Ciao', NULL);")));
    CLanguage lang;
    ASSERT_TRUE(lang.Open(QStringLiteral("Italiano"), 0));
    // Every look-up asks the database whether it changed.
    CLanguage::SetRefreshInterval(0);

    std::atomic<int> strange{0};
    auto reader = [&] {
        for (int i = 0; i < 300; ++i) {
            const QString t = lang.Text(10);
            if (t != QLatin1String("Ciao") && t != QLatin1String("Salve")) ++strange;
        }
    };
    std::thread a(reader), b(reader);
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(writer.exec(QStringLiteral("UPDATE Italiano SET DESCR = ? WHERE IDDESCR = 10"),
                                {i % 2 ? QStringLiteral("Ciao") : QStringLiteral("Salve")}));
    a.join();
    b.join();
    EXPECT_EQ(strange.load(), 0);
    EXPECT_EQ(lang.Text(10), QStringLiteral("Ciao"));

    CLanguage::SetRefreshInterval(500);
    lang.Close();
    zan::text::SetArchiveFolder(QString());
}

// A change committed while the table is being read is not lost: the reload
// that read the rows before it takes the next look-up to read them again.
// The database is in WAL mode, so that the writer commits while a reload
// reads its snapshot; the table is long, so that a reload takes a while
// and the writer's last change lands inside one.
TEST(LanguageThreads, AChangeCommittedDuringAReloadIsReadAtTheNextRefresh) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    zan::db::Database writer;
    ASSERT_TRUE(zantest::MakeLanguageDb(
        writer, folder,
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 60100) "
                       "INSERT INTO Italiano SELECT 1, i, 'testo ' || i, 'testo lungo ' || i FROM n;"
                       "INSERT INTO Italiano VALUES (1, 10, 'v0', NULL);"),
        QStringLiteral("PRAGMA journal_mode = WAL;")));
    CLanguage lang;
    ASSERT_TRUE(lang.Open(QStringLiteral("Italiano"), 0));
    // Only the explicit refreshes below read the table again.
    CLanguage::SetRefreshInterval(1000000);

    std::atomic<bool> writing{true};
    std::thread reader([&] {
        while (writing.load())
            lang.Refresh();
    });
    // Changes one after the other for a while: the reader reloads all along.
    QString last;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
    for (int i = 1; std::chrono::steady_clock::now() < until; ++i) {
        last = QStringLiteral("v%1").arg(i);
        ASSERT_TRUE(writer.exec(QStringLiteral("UPDATE Italiano SET DESCR = ? WHERE IDDESCR = 10"), {last}));
    }
    writing.store(false);
    reader.join();
    lang.Refresh();
    EXPECT_EQ(lang.Text(10), last);

    CLanguage::SetRefreshInterval(500);
    lang.Close();
    zan::text::SetArchiveFolder(QString());
}
