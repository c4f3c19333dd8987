// The flat combo's looks and the database combo filled from a small
// fixture database.
#include "Palette.h"
#include "foundation/controls/DbErrors.h"
#include "foundation/controls/views/DAOCombo.h"
#include "foundation/controls/views/FlatComboBox.h"
#include "platform/db/Database.h"
#include "platform/ui/Notifier.h"

#include <QFocusEvent>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <stdexcept>

using namespace zan::controls;
using P = ScopedTestPalette;

namespace {

// A flat combo whose mouse position the test sets.
class TestCombo : public CFlatComboBox {
public:
    using CFlatComboBox::CFlatComboBox;
    // Starts far outside both combos, so a tick finds the mouse elsewhere until a test moves it.
    QPoint cursor{-1000, -1000};

protected:
    // Stands in for the real mouse position. The value is in global coordinates, which is why the
    // tests fill it through mapToGlobal.
    QPoint CursorPos() const override { return cursor; }
};

} // namespace

// The hover flag is static, shared by all flat combos, and acts as a token: a combo may rise only
// when no other holds it. Ticks are called by hand here, so the order in which the two combos
// notice the mouse is fixed.
TEST(CFlatComboBox, OnlyOneComboIsHoveredAtATime) {
    QWidget parent;
    TestCombo a(&parent), b(&parent);
    a.setGeometry(0, 0, 100, 22);
    b.setGeometry(0, 40, 100, 22);
    const QPoint overA = a.mapToGlobal(QPoint(10, 10));
    const QPoint overB = b.mapToGlobal(QPoint(10, 10));

    // There is one mouse, so both combos must report the same point. For b, which starts at y 40,
    // the point (10, 10) of a lies at y -30, outside it.
    a.cursor = b.cursor = overA;
    a.HoverTick();
    EXPECT_TRUE(CFlatComboBox::HoverFlag());
    EXPECT_EQ(a.CurrentLook(), CFlatComboBox::Look::Raised);

    // Straight onto b: b waits until a has seen the mouse leave.
    a.cursor = b.cursor = overB;
    // The mouse is over b, but a still holds the flag, so this tick leaves b flat.
    b.HoverTick();
    EXPECT_EQ(b.CurrentLook(), CFlatComboBox::Look::Flat);
    // The tick of a finds the mouse gone, flattens a and gives the flag back. Only then can the
    // next tick of b take it.
    a.HoverTick();
    EXPECT_EQ(a.CurrentLook(), CFlatComboBox::Look::Flat);
    EXPECT_FALSE(CFlatComboBox::HoverFlag());
    b.HoverTick();
    EXPECT_EQ(b.CurrentLook(), CFlatComboBox::Look::Raised);

    // Button down while hovered: pressed on the next tick, hover ends.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), b.mapToGlobal(QPointF(10, 10)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&b, &press);
    // Closing the list does not count as letting the button go: ButtonDown stays true until the
    // release event further down.
    b.hidePopup();
    EXPECT_TRUE(b.ButtonDown());
    // A tick with the button down takes the pressed look and also drops the flag and stops the
    // timer, so a pressed combo no longer blocks the others.
    b.HoverTick();
    EXPECT_EQ(b.CurrentLook(), CFlatComboBox::Look::Pressed);
    EXPECT_FALSE(CFlatComboBox::HoverFlag());
    EXPECT_FALSE(b.HoverTimerActive());
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), b.mapToGlobal(QPointF(10, 10)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&b, &release);
    EXPECT_FALSE(b.ButtonDown());
}

// Two separate ways to change the look: mouse movement goes through the timer and its ticks, while
// focus acts directly and needs neither.
TEST(CFlatComboBox, MouseMoveStartsTheTimerAndFocusRaises) {
    TestCombo combo;
    combo.resize(100, 22);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), combo.mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers before it returns, so the timer can be checked without running the event
    // loop.
    QApplication::sendEvent(&combo, &move);
    EXPECT_TRUE(combo.HoverTimerActive());
    combo.HoverTick(); // cursor far away: the timer stops
    EXPECT_FALSE(combo.HoverTimerActive());

    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(&combo, &in);
    EXPECT_EQ(combo.CurrentLook(), CFlatComboBox::Look::Raised);
    EXPECT_FALSE(CFlatComboBox::HoverFlag()); // focus leaves the hover flag alone
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&combo, &out);
    EXPECT_EQ(combo.CurrentLook(), CFlatComboBox::Look::Flat);
}

TEST(CFlatComboBox, FramesOfEnabledAndDisabledCombos) {
    P palette;
    TestCombo combo;
    combo.resize(120, 24);
    // grab renders the widget off screen, so the combo need not be shown.
    QImage img = combo.grab().toImage();
    EXPECT_EQ(img.pixelColor(0, 0), P::face()); // flat: outer frame in the face colour
    EXPECT_EQ(img.pixelColor(1, 1), P::face());
    // The button area ends two pixels before the right edge, so its left column is 120 - 2 - bw.
    // With a bw of 12 that would be column 106.
    const int bw = CFlatComboBox::ButtonWidth();
    // Flat button: highlight frame around the button area.
    EXPECT_EQ(img.pixelColor(120 - 2 - bw, 12), P::highlight());
    EXPECT_EQ(img.pixelColor(120 - 2 - bw + 1, 12), P::highlight());

    // Disabling swaps the colours: the frames turn from face to highlight, and the button's left
    // column turns from highlight to face.
    combo.setEnabled(false);
    img = combo.grab().toImage();
    EXPECT_EQ(img.pixelColor(0, 0), P::highlight());
    EXPECT_EQ(img.pixelColor(119, 23), P::highlight());
    EXPECT_EQ(img.pixelColor(1, 12), P::highlight());
    EXPECT_EQ(img.pixelColor(120 - 2 - bw, 12), P::face()); // no button look
}

TEST(CFlatComboBox, EditLookFramesTheFieldInItsBackground) {
    P palette;
    CDAOCombo combo; // edit look, button-highlight background
    combo.resize(120, 24);
    const QImage img = combo.grab().toImage();
    const int bw = CFlatComboBox::ButtonWidth();
    EXPECT_EQ(img.pixelColor(1, 12), P::darkShadow()); // inner frame of the edit look
    // The field's own frame in the background colour, up to the button area.
    EXPECT_EQ(img.pixelColor(2, 12), combo.Background());
    EXPECT_EQ(img.pixelColor(120 - 2 - bw - 1, 2), combo.Background());
    EXPECT_EQ(img.pixelColor(120 - 2 - bw - 1, 12), combo.Background());
    // The button area's outer face frame, and the flat look's highlight
    // frame drawn over the inner one.
    EXPECT_EQ(img.pixelColor(120 - 3, 12), P::face());
    // In a width of 120 the last column is 119. The two outer frames take 119 and 118, the button
    // area's face frame 117, and the highlight frame 116.
    EXPECT_EQ(img.pixelColor(120 - 4, 12), P::highlight());
}

TEST(CSelEdit, FaceBackgroundAndSelectById) {
    P palette;
    CSelEdit sel;
    EXPECT_TRUE(sel.CustomBackground());
    EXPECT_EQ(sel.Background(), P::face());
    sel.addItem(QStringLiteral("one"), 1);
    sel.addItem(QStringLiteral("two"), 2);
    // The id is matched against the item data, not the position: id 2 sits at index 1.
    sel.SelectById(2);
    EXPECT_EQ(sel.currentIndex(), 1);
    // An unknown id clears the selection instead of leaving index 1 selected.
    sel.SelectById(9);
    EXPECT_EQ(sel.currentIndex(), -1);
}

namespace {

// Gives each test its own database in a temporary directory and records the messages shown.
// Members are destroyed in reverse order, so db goes before dir and the directory is removed last.
struct ComboDb : ::testing::Test {
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on an
        // open, filled database.
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(db.open(dir.filePath(QStringLiteral("language.db")), zan::db::Access::Create));
        // VALUTE has no primary key because the tests need id 5 twice. It also holds a NULL date
        // and a date without a time. VUOTA stays empty, and the doubled quote stores O'Brien.
        ASSERT_TRUE(db.execScript(QStringLiteral(
            "CREATE TABLE LINGUAGGI (IDLANG INTEGER PRIMARY KEY, DESCR TEXT);"
            "INSERT INTO LINGUAGGI VALUES (1, 'Italiano'), (2, 'English'), (3, 'O''Brien');"
            "CREATE TABLE VALUTE (ID INTEGER, NOME TEXT, CAMBIO REAL, DATA DATETIME, PREZZO CURRENCY);"
            "INSERT INTO VALUTE VALUES (5, 'Euro', 1.0, '2021-03-04 05:06:07', 10);"
            "INSERT INTO VALUTE VALUES (5, 'Euro bis', 2.5, NULL, 20);"
            "INSERT INTO VALUTE VALUES (7, 'Dollaro', 1.25, '2020-01-02', 30);"
            "CREATE TABLE VUOTA (ID INTEGER, NOME TEXT);")));
    }
    QTemporaryDir dir;
    zan::db::Database db;
    zan::ScopedRecordingNotifier messages;
};

} // namespace

TEST_F(ComboDb, FillsOneItemPerRowWithTheIdAsData) {
    CDAOCombo combo;
    EXPECT_EQ(combo.Open(db), zan::db::kOk);
    ASSERT_TRUE(combo.ExecuteQuery(QStringLiteral("SELECT IDLANG, DESCR FROM LINGUAGGI ORDER BY IDLANG")));
    // ExecuteQuery only opens the rowset. Items appear when FillList walks it.
    EXPECT_EQ(combo.count(), 0); // the list waits for FillList
    EXPECT_TRUE(combo.FillList());
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(1), QStringLiteral("English"));
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(combo.GetSelectedId(), 1);
    // Column numbers start at 1, so 2 is DESCR. GetColumnText reads the rowset's current row,
    // which FillList has put back on the first one, whereas GetSelectedValue below follows the
    // selected item.
    EXPECT_EQ(combo.GetColumnText(2).text, QStringLiteral("Italiano")); // back on the first row

    combo.SelectById(3);
    EXPECT_EQ(combo.GetSelectedText(), QStringLiteral("O'Brien"));
    EXPECT_EQ(combo.GetSelectedValue(2).toString(), QStringLiteral("O'Brien"));
    EXPECT_EQ(combo.GetSelectedValue(1).toInt(), 3);
    EXPECT_TRUE(messages->messages().empty());
}

TEST_F(ComboDb, ValuesAreBoundNotPastedIntoTheText) {
    CDAOCombo combo;
    combo.Open(db);
    ASSERT_TRUE(combo.ExecuteQuery(QStringLiteral("SELECT IDLANG, DESCR FROM LINGUAGGI WHERE DESCR = ?"),
                                   {QStringLiteral("O'Brien")}));
    EXPECT_TRUE(combo.FillList());
    EXPECT_EQ(combo.count(), 1);
    // Pasted into the text, this value would make the condition true for all three rows. Bound, it
    // is compared as plain text and matches none.
    ASSERT_TRUE(combo.ExecuteQuery(QStringLiteral("SELECT IDLANG, DESCR FROM LINGUAGGI WHERE DESCR = ?"),
                                   {QStringLiteral("x' OR '1'='1")}));
    // The query itself succeeds. FillList returns false because there are no rows, and it still
    // removes the item of the previous fill.
    EXPECT_FALSE(combo.FillList());
    EXPECT_EQ(combo.count(), 0);
}

TEST_F(ComboDb, EmptyRowsetGivesEmptyListAndNoValue) {
    CDAOCombo combo;
    combo.Open(db);
    ASSERT_TRUE(combo.ExecuteQuery(QStringLiteral("SELECT * FROM VUOTA")));
    EXPECT_FALSE(combo.FillList());
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.currentIndex(), -1);
    // With nothing selected the id is -1 and a column value is -999.9, so callers get a number
    // rather than a null.
    EXPECT_EQ(combo.GetSelectedId(), -1);
    EXPECT_DOUBLE_EQ(combo.GetSelectedValue(2).toDouble(), -999.9);
}

TEST_F(ComboDb, SecondOpenChangesNothing) {
    // Declared before the combo, so it outlives the combo that is opened on it.
    zan::db::Database other;
    ASSERT_TRUE(other.open(dir.filePath(QStringLiteral("other.db")), zan::db::Access::Create));
    CDAOCombo combo;
    combo.Open(db, 1, 2);
    // The combo is still open, so the whole call is ignored: neither the source nor the columns 3
    // and 4 are taken over.
    combo.Open(other, 3, 4);
    EXPECT_EQ(combo.IdColumn(), 1);
    EXPECT_EQ(combo.TextColumn(), 2);
    EXPECT_EQ(combo.SourcePath(), db.path());
    // After Close another source may be opened.
    combo.Close();
    combo.Open(other, 3, 4);
    EXPECT_EQ(combo.SourcePath(), other.path());
    EXPECT_EQ(combo.IdColumn(), 3);
}

TEST_F(ComboDb, ColumnTypesAffixesAndNullDate) {
    CDAOCombo combo;
    // Text column 4 is DATA, so the items show dates as month-day-year: 2021-03-04 becomes
    // 03-04-2021. A date stored without a time shows midnight.
    combo.Open(db, 1, 4);
    ASSERT_TRUE(combo.ExecuteQuery(
        QStringLiteral("SELECT ID, NOME, CAMBIO, DATA, PREZZO FROM VALUTE ORDER BY rowid")));
    ASSERT_TRUE(combo.FillList());
    EXPECT_EQ(combo.itemText(0), QStringLiteral("03-04-2021 05:06:07"));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("#12-31-88#")); // null date
    EXPECT_EQ(combo.itemText(2), QStringLiteral("01-02-2020 00:00:00"));

    ASSERT_TRUE(combo.ExecuteQuery(
        QStringLiteral("SELECT ID, NOME, CAMBIO, DATA, PREZZO FROM VALUTE ORDER BY rowid")));
    // An affix is split at the semicolon: "x " goes before the value and " EUR" after it. CAMBIO
    // 1.0 is written with two decimals, and the second blank on either side of 1.00 is added by
    // the fill.
    ASSERT_TRUE(combo.FillList({2, 3, 5}, {QString(), QStringLiteral("x ; EUR"), QString()}));
    // A money column has no text of its own.
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Euro x  1.00  EUR  "));
}

TEST_F(ComboDb, SelectionByNumberTextAndDuplicateIds) {
    CDAOCombo combo;
    // Text column 3 is CAMBIO, so the items read 1.00, 2.50 and 1.25.
    combo.Open(db, 1, 3);
    ASSERT_TRUE(combo.ExecuteQuery(QStringLiteral("SELECT ID, NOME, CAMBIO FROM VALUTE ORDER BY rowid")));
    ASSERT_TRUE(combo.FillList());
    EXPECT_EQ(combo.itemText(1), QStringLiteral("2.50"));
    // The comparison is by number, so 2.5 finds the item written as 2.50.
    combo.SelectByNumber(2.5);
    EXPECT_EQ(combo.currentIndex(), 1);
    combo.SelectByNumber(2.6);
    EXPECT_EQ(combo.currentIndex(), -1);

    // Two rows with id 5: the first wins, also for the value of the second item.
    combo.SelectById(5);
    EXPECT_EQ(combo.currentIndex(), 0);
    // The second item is Euro bis, but its value is looked up through its id. Id 5 leads to the
    // first row that has it, so the result is Euro.
    combo.setCurrentIndex(1);
    EXPECT_EQ(combo.GetSelectedValue(2).toString(), QStringLiteral("Euro"));

    combo.SelectByText(QStringLiteral("1.25"));
    EXPECT_EQ(combo.currentIndex(), 2);
    // The whole text must match: 1.2 does not select 1.25. The combo goes on displaying the text
    // it was given although no item is selected.
    combo.SelectByText(QStringLiteral("1.2"));
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.DisplayedText(), QStringLiteral("1.2"));
    // A later selection, cleared selection or refill does not keep that text.
    for (auto step : std::initializer_list<std::function<void()>>{
             [&] { combo.SelectById(99); }, [&] { combo.SelectByNumber(7.5); },
             [&] { combo.setCurrentIndex(0); },
             [&] {
                 // This step comes last because it empties the list, which is why the rows are
                 // queried again after the loop.
                 combo.ExecuteQuery(QStringLiteral("SELECT ID, NOME FROM VUOTA"));
                 combo.FillList();
             }}) {
        // Sets the unmatched text anew, so each step starts from the same state.
        combo.SelectByText(QStringLiteral("1.2"));
        step();
        EXPECT_NE(combo.DisplayedText(), QStringLiteral("1.2"));
    }
    ASSERT_TRUE(combo.ExecuteQuery(QStringLiteral("SELECT ID, NOME, CAMBIO FROM VALUTE ORDER BY rowid")));
    ASSERT_TRUE(combo.FillList());
    combo.SetEditable(true);
    // Qt gives an editable combo box a completer by default. Without one, a text such as 1.2 is
    // not completed to 1.25.
    EXPECT_EQ(combo.lineEdit()->completer(), nullptr);
    combo.SelectByText(QStringLiteral("9.99"));
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.currentText(), QStringLiteral("9.99"));
}

TEST_F(ComboDb, FailingQueryIsReportedAndLeavesTheList) {
    CDAOCombo combo;
    combo.Open(db);
    ASSERT_TRUE(combo.ExecuteQuery(QStringLiteral("SELECT IDLANG, DESCR FROM LINGUAGGI")));
    combo.FillList();
    EXPECT_FALSE(combo.ExecuteQuery(QStringLiteral("SELECT * FROM MANCANTE")));
    // A failed query does not touch the items, so the three from the earlier fill remain.
    EXPECT_EQ(combo.count(), 3);
    EXPECT_FALSE(messages->messages().empty());
    EXPECT_TRUE(messages->texts().join(u'\n').contains(QStringLiteral("MANCANTE")));

    messages->clear();
    // Two statements in one text are refused as a whole.
    EXPECT_FALSE(combo.ExecuteQuery(QStringLiteral("SELECT 1; DELETE FROM LINGUAGGI")));
    EXPECT_FALSE(messages->messages().empty());
    // Counts in the table itself, since the combo's list would not show whether the DELETE had
    // run.
    zan::db::Statement st = db.prepare(QStringLiteral("SELECT COUNT(*) FROM LINGUAGGI"));
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.toInt(1), 3);

    // A combo that was never opened has no database, and the query just returns false.
    CDAOCombo closed;
    EXPECT_FALSE(closed.ExecuteQuery(QStringLiteral("SELECT 1")));
}

namespace {
// Fails while the second row is being formatted, so that a fill breaks off after one good item.
class ThrowingCombo : public CDAOCombo {
public:
    void FormatColumn(int column, int rowId, QString& out) override {
        if (rowId == 2) throw std::runtime_error("bad row");
        CDAOCombo::FormatColumn(column, rowId, out);
    }
};
} // namespace

TEST_F(ComboDb, ExceptionWhileFillingKeepsTheItemsSoFar) {
    ThrowingCombo combo;
    combo.Open(db);
    ASSERT_TRUE(combo.ExecuteQuery(QStringLiteral("SELECT IDLANG, DESCR FROM LINGUAGGI ORDER BY IDLANG")));
    // FillList catches the exception and does not go on to the third row. It still returns true,
    // with the first item kept and selected.
    EXPECT_TRUE(combo.FillList());
    EXPECT_EQ(combo.count(), 1);
    EXPECT_EQ(combo.currentIndex(), 0);
    // Exactly one message is recorded, and it does not carry the exception's own text.
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Error in daocombo")});
}

// The static forms take any QComboBox and work from its item texts and data alone, with no
// database behind it.
TEST(ComboStatics, WorkOnPlainComboBoxes) {
    QComboBox plain;
    plain.addItem(QStringLiteral("10 kW"), 4);
    plain.addItem(QStringLiteral("12.5 kW"), 8);
    // The number is read from the item's text and the unit after it is ignored, so 12.5 finds
    // "12.5 kW".
    CDAOCombo::SelectByNumber(&plain, 12.5);
    EXPECT_EQ(CDAOCombo::GetSelectedId(&plain), 8);
    EXPECT_EQ(CDAOCombo::GetSelectedText(&plain), QStringLiteral("12.5 kW"));
    CDAOCombo::SelectById(&plain, 4);
    EXPECT_EQ(plain.currentIndex(), 0);
    CDAOCombo::SelectById(&plain, 99);
    EXPECT_EQ(CDAOCombo::GetSelectedId(&plain), -1);
    EXPECT_EQ(CDAOCombo::GetSelectedText(&plain), QString());
    // An item without data carries 0 both ways.
    plain.addItem(QStringLiteral("none"));
    // An item added without data holds an invalid QVariant, which converts to 0. Id 0 therefore
    // finds it, and it stays distinct from -1, which means no selection.
    CDAOCombo::SelectById(&plain, 0);
    EXPECT_EQ(plain.currentIndex(), 2);
    EXPECT_EQ(CDAOCombo::GetSelectedId(&plain), 0);
}

TEST_F(ComboDb, ReporterCanBeReplaced) {
    // Static storage lets the lambda below use the counter without a capture.
    static int calls = 0;
    const auto previous = SetDbErrorReporter([](zan::db::HResult) { ++calls; });
    CDAOCombo combo;
    combo.Open(db);
    EXPECT_FALSE(combo.ExecuteQuery(QStringLiteral("SELEC nonsense")));
    // The reporter is shared by all combos, so the previous one must be put back, or later
    // failures would be counted here instead of being shown.
    SetDbErrorReporter(previous);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(messages->messages().empty());
}

TEST(CDAOCombo, SystemColourChangeSetsTheHighlightBackgroundAgain) {
    // Inside a dialog, as the combos are used: children with palettes of
    // their own hear of the change only as a palette change.
    QWidget dialog;
    CDAOCombo combo(&dialog);
    CFlatComboBox plain(&dialog);
    EXPECT_TRUE(combo.EditLook());
    {
        // The palette applies until the end of this block, which then acts as a second colour
        // change.
        P palette; // a system colour change
        // Lets pending events reach the widgets before their colours are read.
        QApplication::processEvents();
        EXPECT_EQ(combo.Background(), P::highlight());
        EXPECT_EQ(plain.Background(), QColor(250, 250, 240)); // the window colour
        // A combo without a background of its own follows the window colour and must not be marked
        // as having one after the change.
        EXPECT_FALSE(plain.CustomBackground());
    }
    QApplication::processEvents();
    // The combo reads its colour anew on this change too, rather than keeping the one it took
    // inside the block.
    EXPECT_EQ(combo.Background(), QApplication::palette().color(QPalette::Light));
}
