// The translation editor on a small fixture language database: what it
// lists, which languages it accepts, and how an edited cell reaches the
// database (one transaction, update or insert, refusals).
#include "foundation/controls/views/DAOCombo.h"
#include "foundation/text/Language.h"
#include "foundation/translation/LanguageTexts.h"
#include "foundation/translation/views/ArchiviSheet.h"
#include "platform/db/Database.h"
#include "platform/ui/Notifier.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace zan::translation;
using zan::db::Database;

namespace {

// Commit hook of SQLite; `counter` is the int that was registered with it. The result must stay 0,
// since any other value makes SQLite turn the commit into a rollback.
int countCommit(void* counter) {
    ++*static_cast<int*>(counter);
    return 0;
}

class TranslationEditorTest : public ::testing::Test {
protected:
    // The rows are chosen for the gaps between them: English lacks id 11, Deutsch has only id 10,
    // and the Italian rows are inserted out of order. Francais is listed without a table, and the
    // fifth language has SQL for a name. The two triggers make the database itself refuse the text
    // "forbidden", one on update and one on insert, so that both ways of storing can be made to
    // fail.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.path() + QStringLiteral("/language.mdb");
        Database db;
        ASSERT_TRUE(db.open(path_, zan::db::Access::Create));
        ASSERT_TRUE(db.execScript(QStringLiteral(
            "CREATE TABLE LINGUAGGI (IDLANG INTEGER PRIMARY KEY, DESCR TEXT COLLATE NOCASE);"
            "INSERT INTO LINGUAGGI VALUES (1, 'Italiano'), (2, 'English'), (3, 'Deutsch'), (4, 'Francais'),"
            "  (5, 'x\"; DROP TABLE Italiano; --');"
            "CREATE TABLE Italiano (IDGRUPPO INTEGER, IDDESCR INTEGER PRIMARY KEY, DESCR TEXT, DESCR1 TEXT);"
            "CREATE TABLE English (IDGRUPPO INTEGER, IDDESCR INTEGER PRIMARY KEY, DESCR TEXT, DESCR1 TEXT);"
            "CREATE TABLE Deutsch (IDGRUPPO INTEGER, IDDESCR INTEGER PRIMARY KEY, DESCR TEXT, DESCR1 TEXT);"
            "INSERT INTO Italiano VALUES (2, 20, 'Gruppo due', NULL), (1, 11, 'Solo italiano', NULL),"
            "  (1, 10, 'Ciao', NULL), (1, 100010, 'Stampa', 'Stampa lunga');"
            "INSERT INTO English VALUES (1, 10, 'Hello', NULL), (2, 20, 'Group two', NULL), (1, 100010, "
            "'Print', NULL);"
            "INSERT INTO Deutsch VALUES (1, 10, 'Hallo', NULL);"
            "CREATE TRIGGER NoForbidden BEFORE UPDATE ON English WHEN NEW.DESCR = 'forbidden'"
            "  BEGIN SELECT RAISE(ABORT, 'refused by the fixture'); END;"
            "CREATE TRIGGER NoForbiddenInsert BEFORE INSERT ON English WHEN NEW.DESCR = 'forbidden'"
            "  BEGIN SELECT RAISE(ABORT, 'refused by the fixture'); END;")));
        // The program language is a global, saved here and put back in TearDown. The sheet tests
        // expect the combo to start on English.
        savedLanguage_ = theProgramLanguage;
        theProgramLanguage = QStringLiteral("English");
    }
    void TearDown() override { theProgramLanguage = savedLanguage_; }

    // The DESCR of a text id in a table, and whether the row exists.
    std::pair<bool, QVariant> stored(const QString& table, int id) const {
        // A connection of its own, so the answer is what has been committed to the file and not
        // what the model holds in memory.
        Database db;
        EXPECT_TRUE(db.open(path_));
        // A table name cannot be bound as a parameter, so it is quoted into the statement; only
        // the id is bound.
        zan::db::Statement st = db.prepare(QStringLiteral("SELECT IDGRUPPO, DESCR FROM %1 WHERE IDDESCR = ?")
                                               .arg(Database::quoteIdentifier(table)));
        st.bind(1, id);
        // Three outcomes stay apart: no row gives false, a NULL text gives true with a null
        // QVariant, and a text gives true with its string.
        if (!st.next()) return {false, {}};
        bool isNull = false;
        const QString text = st.toText(2, &isNull);
        return {true, isNull ? QVariant() : QVariant(text)};
    }
    // Gives -1 when the table has no row for the id.
    int groupOf(const QString& table, int id) const {
        Database db;
        EXPECT_TRUE(db.open(path_));
        zan::db::Statement st =
            db.prepare(QStringLiteral("SELECT IDGRUPPO FROM %1 WHERE IDDESCR = ?").arg(table));
        st.bind(1, id);
        return st.next() ? st.toInt(1) : -1;
    }
    // Tests address cells by text id, because the row number depends on the sorting; -1 means that
    // the id is not listed.
    static int rowOf(const CLanguageTexts& t, qint64 id) {
        for (int r = 0; r < t.rowCount(); ++r)
            if (t.TextId(r) == id) return r;
        return -1;
    }

    QTemporaryDir dir_;
    QString path_;
    QString savedLanguage_;
    // Records from the construction of the fixture on, so messages raised while a sheet is being
    // set up are caught as well.
    zan::ScopedRecordingNotifier notes_;
};

} // namespace

TEST_F(TranslationEditorTest, EnglishShowsTwoColumnsAThirdLanguageThree) {
    CArchiviSheet sheet(QStringLiteral("Gestione archivi"), nullptr, 0, path_);
    // Called directly to fill the page without showing the sheet or entering its event loop.
    ASSERT_TRUE(sheet.InitDialog());
    CArLinguaggi* page = sheet.Page();
    CLanguageTexts* t = page->Texts();
    EXPECT_EQ(page->LanguageCombo()->currentText(), QStringLiteral("English"));
    EXPECT_EQ(page->LanguagesShown(), 2);
    // Four columns are the hidden group and id plus Italian and English; a third language makes
    // five.
    EXPECT_EQ(t->columnCount(), 4);
    EXPECT_TRUE(page->Grid()->isColumnHidden(CLanguageTexts::ColGroup));
    EXPECT_TRUE(page->Grid()->isColumnHidden(CLanguageTexts::ColId));
    EXPECT_EQ(page->Grid()->palette().color(QPalette::Base), QColor(255, 251, 240));
    // Ordered by group and id; print texts (100000 and above) never listed.
    ASSERT_EQ(t->rowCount(), 3);
    // Id 20 was inserted first but belongs to group 2, so it comes after ids 10 and 11 of group 1.
    // Id 100010 is the fourth Italian row and is left out.
    EXPECT_EQ(t->TextId(0), 10);
    EXPECT_EQ(t->TextId(1), 11);
    EXPECT_EQ(t->TextId(2), 20);
    EXPECT_EQ(t->index(1, CLanguageTexts::ColItalian).data().toString(), QStringLiteral("Solo italiano"));
    // An Italian text without an English row is still listed, with an empty cell to be filled in.
    EXPECT_EQ(t->index(1, CLanguageTexts::ColEnglish).data().toString(), QString());

    page->LanguageCombo()->setCurrentIndex(page->LanguageCombo()->findText(QStringLiteral("Deutsch")));
    // The test calls the handler itself after setting the combo, which stands for the user's
    // choice.
    page->OnLanguageChange();
    EXPECT_EQ(page->LanguagesShown(), 3);
    EXPECT_EQ(t->columnCount(), 5);
    EXPECT_EQ(t->headerData(CLanguageTexts::ColThird, Qt::Horizontal).toString(), QStringLiteral("Deutsch"));
    EXPECT_EQ(t->index(0, CLanguageTexts::ColThird).data().toString(), QStringLiteral("Hallo"));
    EXPECT_EQ(t->index(1, CLanguageTexts::ColThird).data().toString(), QString());
    EXPECT_TRUE(page->Grid()->isColumnHidden(CLanguageTexts::ColGroup)); // hidden again after the reload
    EXPECT_TRUE(page->Grid()->isColumnHidden(CLanguageTexts::ColId));

    // Choosing English again: back to two text columns.
    page->LanguageCombo()->setCurrentIndex(page->LanguageCombo()->findText(QStringLiteral("English")));
    page->OnLanguageChange();
    EXPECT_EQ(page->LanguagesShown(), 2);
    EXPECT_EQ(t->columnCount(), 4);
    EXPECT_TRUE(page->Grid()->isColumnHidden(CLanguageTexts::ColId));
    // Ordinary changes of language must not raise any message.
    EXPECT_TRUE(notes_->messages().empty());
}

// A language that LINGUAGGI lists without a table, and one whose name is
// SQL, are refused with the error records; the grid keeps what it shows.
TEST_F(TranslationEditorTest, UnknownLanguageTableIsRefused) {
    CArchiviSheet sheet(QStringLiteral("Gestione archivi"), nullptr, 0, path_);
    ASSERT_TRUE(sheet.InitDialog());
    CArLinguaggi* page = sheet.Page();
    page->LanguageCombo()->setCurrentIndex(page->LanguageCombo()->findText(QStringLiteral("Deutsch")));
    page->OnLanguageChange();
    // Deutsch is on show before the refusals, so the page has a state to fall back to that differs
    // from the English it starts with.
    ASSERT_EQ(page->LanguagesShown(), 3);

    for (const QString& bad : {QStringLiteral("Francais"), QStringLiteral("x\"; DROP TABLE Italiano; --")}) {
        // Cleared for each name, so that every refusal has to report on its own.
        notes_->clear();
        page->LanguageCombo()->setCurrentIndex(page->LanguageCombo()->findText(bad));
        page->OnLanguageChange();
        EXPECT_FALSE(notes_->messages().empty()) << bad.toStdString();
        // The page, its combo and the model must all return to Deutsch; if one kept the refused
        // name, the grid would show one language under the name of another.
        EXPECT_EQ(page->Language(), QStringLiteral("Deutsch"));
        EXPECT_EQ(page->LanguageCombo()->currentText(), QStringLiteral("Deutsch"));
        EXPECT_EQ(page->Texts()->Language(), QStringLiteral("Deutsch"));
        EXPECT_EQ(page->Texts()->rowCount(), 3);
    }
    // The model refuses an unlisted name by itself, without the combo in front of it.
    CLanguageTexts direct;
    ASSERT_TRUE(direct.OpenDatabase(path_));
    EXPECT_FALSE(direct.LoadTexts(QStringLiteral("Unlisted")));
    EXPECT_TRUE(stored(QStringLiteral("Italiano"), 10).first); // nothing was dropped
}

TEST_F(TranslationEditorTest, EditOfAnExistingTextIsOneTransaction) {
    CLanguageTexts t;
    ASSERT_TRUE(t.OpenDatabase(path_));
    ASSERT_TRUE(t.LoadTexts(QStringLiteral("Deutsch")));
    int commits = 0;
    // The hook sits on the model's own connection, so it counts the commits of StoreCell and not
    // those of other connections.
    sqlite3_commit_hook(t.Database().handle(), countCommit, &commits);
    const int row = rowOf(t, 10);
    // Both kinds of quote are in the text, which would break a statement that had the text pasted
    // into it.
    EXPECT_EQ(t.StoreCell(row, CLanguageTexts::ColEnglish, QStringLiteral("Hello, O'Brien \"x\"")),
              CLanguageTexts::Store::Stored);
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(stored(QStringLiteral("English"), 10).second.toString(),
              QStringLiteral("Hello, O'Brien \"x\""));
    EXPECT_EQ(t.index(row, CLanguageTexts::ColEnglish).data().toString(),
              QStringLiteral("Hello, O'Brien \"x\""));

    // Clearing a text cell stores NULL.
    EXPECT_EQ(t.StoreCell(row, CLanguageTexts::ColThird, QString()), CLanguageTexts::Store::Stored);
    const auto cleared = stored(QStringLiteral("Deutsch"), 10);
    EXPECT_TRUE(cleared.first);
    EXPECT_TRUE(cleared.second.isNull());
    EXPECT_EQ(commits, 2);
    // The hook holds the address of the local `commits`, which is destroyed before `t`; it is
    // taken off while the counter still exists.
    sqlite3_commit_hook(t.Database().handle(), nullptr, nullptr);
}

TEST_F(TranslationEditorTest, MissingTranslationRowIsInserted) {
    CLanguageTexts t;
    ASSERT_TRUE(t.OpenDatabase(path_));
    ASSERT_TRUE(t.LoadTexts(QStringLiteral("Deutsch")));
    int commits = 0;
    sqlite3_commit_hook(t.Database().handle(), countCommit, &commits);
    // Id 20 has an Italian row but none in Deutsch, so the first text stored there needs an
    // insert, not an update.
    const int row = rowOf(t, 20);
    ASSERT_FALSE(stored(QStringLiteral("Deutsch"), 20).first);
    // No row and no text: nothing to insert.
    EXPECT_EQ(t.StoreCell(row, CLanguageTexts::ColThird, QString()), CLanguageTexts::Store::Stored);
    EXPECT_FALSE(stored(QStringLiteral("Deutsch"), 20).first);

    EXPECT_EQ(t.StoreCell(row, CLanguageTexts::ColThird, QStringLiteral("Gruppe zwei")),
              CLanguageTexts::Store::Stored);
    // Two commits for one inserted row: the empty store before it also committed, although it
    // added nothing.
    EXPECT_EQ(commits, 2);
    EXPECT_EQ(stored(QStringLiteral("Deutsch"), 20).second.toString(), QStringLiteral("Gruppe zwei"));
    // The new row must carry the group, as the texts are ordered by group and id.
    EXPECT_EQ(groupOf(QStringLiteral("Deutsch"), 20), 2); // the Italian row's group
    sqlite3_commit_hook(t.Database().handle(), nullptr, nullptr);
}

// Refusals: the warning of the grid, the cell as the database holds it.
TEST_F(TranslationEditorTest, RefusedStoresKeepTheStoredValue) {
    CLanguageTexts t;
    std::vector<QString> warnings;
    // Connected before the database is opened, so no refusal can go unnoticed.
    QObject::connect(&t, &CLanguageTexts::storeRefused, [&](const QString& w) { warnings.push_back(w); });
    ASSERT_TRUE(t.OpenDatabase(path_));
    ASSERT_TRUE(t.LoadTexts(QStringLiteral("English")));
    // Row 10 has an English text and takes the update; row 11 has none and takes the insert.
    const int row10 = rowOf(t, 10), row11 = rowOf(t, 11);

    // No value at all is not the same as an empty string: nullopt gives NoValue, where an empty
    // QString would clear the text.
    EXPECT_EQ(t.StoreCell(row10, CLanguageTexts::ColEnglish, std::nullopt), CLanguageTexts::Store::NoValue);
    // The first three cases name a cell that cannot be written: the id column, a third language
    // while only English is loaded, and row 7 of a list of three. The last two reach the database
    // and are stopped by the update trigger and the insert trigger.
    const struct {
        int row, column;
        const char* text;
        const char* warning;
    } cases[] = {
        {row10, CLanguageTexts::ColId, "99", "You have tried to modify the value of an unbound field"},
        {row10, CLanguageTexts::ColThird, "x", "You have tried to modify the value of an unbound field"},
        {7, CLanguageTexts::ColEnglish, "x", "You have tried to modify the value of an unbound field"},
        {row10, CLanguageTexts::ColEnglish, "forbidden", "Unable to store fields at this time"},
        {row11, CLanguageTexts::ColEnglish, "forbidden", "Unable to store fields at this time"},
    };
    for (const auto& c : cases) {
        warnings.clear();
        EXPECT_EQ(t.StoreCell(c.row, c.column, QLatin1String(c.text)), CLanguageTexts::Store::Refused)
            << c.text;
        // Comparing the whole vector demands exactly one warning for each refusal.
        EXPECT_EQ(warnings, std::vector<QString>{QLatin1String(c.warning)}) << c.text;
        EXPECT_EQ(t.WarningText(), QLatin1String(c.warning));
    }
    EXPECT_EQ(t.index(row10, CLanguageTexts::ColEnglish).data().toString(), QStringLiteral("Hello"));
    EXPECT_EQ(stored(QStringLiteral("English"), 10).second.toString(), QStringLiteral("Hello"));
    EXPECT_FALSE(stored(QStringLiteral("English"), 11).first);
    // The trigger aborts inside the store; a depth of 0 shows that no transaction was left open by
    // it.
    EXPECT_EQ(t.Database().transactionDepth(), 0);

    // A model without a database has a warning of its own, given before any check of the row or
    // column could matter.
    CLanguageTexts closed;
    EXPECT_EQ(closed.StoreCell(0, CLanguageTexts::ColEnglish, QStringLiteral("x")),
              CLanguageTexts::Store::Refused);
    EXPECT_EQ(closed.WarningText(), QStringLiteral("Unable to connect to datasource at this time"));
}

// Typing into a cell of the grid writes the language table; a double click
// does not start editing; a refused edit shows the warning box.
TEST_F(TranslationEditorTest, TypingInTheGridStoresTheText) {
    CArchiviSheet sheet(QStringLiteral("Gestione archivi"), nullptr, 0, path_);
    ASSERT_TRUE(sheet.InitDialog());
    sheet.show();
    sheet.activateWindow();
    // Key events and focusWidget() depend on the window being active, so the test stops here if it
    // does not become so.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    CArLangGrid* grid = sheet.Page()->Grid();
    CLanguageTexts* t = sheet.Page()->Texts();
    // A plain QModelIndex is good only until the model is reset; it is used again below, after the
    // first store.
    const QModelIndex cell = t->index(rowOf(*t, 11), CLanguageTexts::ColEnglish);
    grid->setFocus();
    grid->setCurrentIndex(cell);

    const QRect r = grid->visualRect(cell);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(QApplication::focusWidget(), grid); // no editor opened

    // The first key opens the cell's editor with that key typed.
    QTest::keyClick(grid, 'O');
    // The editor is found through the focus, since the grid creates it only when editing starts.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("nly Italian"));
    EXPECT_EQ(editor->text(), QStringLiteral("Only Italian"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits from the event loop
    // English had no row for id 11, so this edit went in as an insert and took group 1 from the
    // Italian row.
    EXPECT_EQ(stored(QStringLiteral("English"), 11).second.toString(), QStringLiteral("Only Italian"));
    EXPECT_EQ(groupOf(QStringLiteral("English"), 11), 1);

    grid->setCurrentIndex(cell);
    // The row exists by now, so the second edit is an update and meets the other trigger.
    QTest::keyClick(grid, Qt::Key_F2);
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("forbidden"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    // The list covers the whole test, so it also shows that the first edit raised no message.
    EXPECT_EQ(notes_->texts(), QStringList{QStringLiteral("Unable to store fields at this time")});
    EXPECT_EQ(cell.data().toString(), QStringLiteral("Only Italian"));
}

TEST_F(TranslationEditorTest, FindMovesToTheNextMatchingCell) {
    CArchiviSheet sheet(QStringLiteral("Gestione archivi"), nullptr, 0, path_);
    ASSERT_TRUE(sheet.InitDialog());
    CArLinguaggi* page = sheet.Page();
    page->OnFind();
    ASSERT_NE(page->FindDialog(), nullptr);
    // "TWO" has to find "Group two": the search ignores case and matches part of a cell. Only the
    // English cell of id 20 contains it, the Italian one being "Gruppo due".
    page->FindDialog()->TextEdit()->setText(QStringLiteral("TWO"));
    EXPECT_TRUE(page->FindDialog()->FindNext());
    const QModelIndex at = page->Grid()->currentIndex();
    EXPECT_EQ(page->Texts()->TextId(at.row()), 20);
    EXPECT_EQ(at.column(), CLanguageTexts::ColEnglish);
    page->FindDialog()->TextEdit()->setText(QStringLiteral("nowhere"));
    EXPECT_FALSE(page->FindDialog()->FindNext());
    // One message in all: the failed search reports, the successful one before it did not.
    EXPECT_EQ(notes_->texts().size(), 1);
    page->FindDialog()->close();
}

TEST_F(TranslationEditorTest, MissingDatabaseClosesTheSheet) {
    CArchiviSheet sheet(QStringLiteral("Gestione archivi"), nullptr, 0,
                        dir_.path() + QStringLiteral("/none.mdb"));
    // With a database the call would wait for the user to close the sheet; here the failed start
    // ends it at once with 0.
    EXPECT_EQ(sheet.exec(), 0);
    EXPECT_FALSE(notes_->messages().empty());
}
