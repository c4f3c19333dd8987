// The glossary editor on a scratch copy of the demo glossary: the rows in
// their order, each edited cell and each deleted row written at once in a
// transaction of its own, the empty-value rule, refused writes that leave
// the file and the grid as they were, and a double-click that closes it.
#include "ui/GlossaryDialog.h"
#include "tests/ui/FrameFixture.h"
#include "ui/views/GlossaryDialog.h"
#include "ui/views/TrackLookButton.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>

namespace zantest {
namespace {

using zan::CDlgSelGlossario;

// Edits the staged program's glossary through the dialog and checks each result twice: in the
// grid, and in the file as a second connection reads it. The fixture starts the program, drops the
// start-up messages, and gives the tests helpers that find a row by its description and push text
// through the grid's model. Because the program folder is staged anew for each test, an edit, a
// trigger or a deletion in one test does not reach the next. The expected ids, prices and row
// counts are those of the demo glossary.
class GlossaryDialog : public FrameFixture {
public:
    void SetUp() override {
        FrameFixture::SetUp();
        program.messages->clear(); // what start-up said
    }
    QString file() const { return zan::PercorsoGlossario(*program.app); }
    // What another connection reads from the file.
    QVariant stored(const QString& sql) const {
        // A new read-only connection for each call sees only committed data, so a write still
        // waiting in an open transaction would show up here as the old value.
        zan::db::Database db;
        EXPECT_TRUE(db.open(file(), zan::db::Access::ReadOnly));
        zan::db::Statement st = db.prepare(sql);
        // The marker is a non-null string, so a check with isNull() cannot take a missing record
        // for an emptied field.
        if (!st.isValid() || !st.next()) return QStringLiteral("<no row>");
        bool null = false;
        const QVariant v = st.value(1, &null);
        return null ? QVariant() : v;
    }
    // Gives the grid's row, counted from 1, of the first match, or 0 when no row has the
    // description. The match is exact, so a row renamed by a test is no longer found under its old
    // text.
    static int rowOf(const CDlgSelGlossario& d, const QString& description) {
        for (int r = 1; r <= d.Grid()->param().rowCount(); ++r)
            if (d.Grid()->param().value(r, 2) == description) return r;
        return 0;
    }
    // Edits a cell as the user does: the model's edit role.
    static void type(CDlgSelGlossario& d, int row, int col, const QString& text) {
        auto* m = d.Grid()->gridModel();
        // Grid rows and columns count from 1 and the Qt model's from 0: the price, grid column 3,
        // is model column 2. The result of setData is dropped, so tests judge a refused edit by
        // the file, the grid and the messages.
        m->setData(m->index(row - 1, col - 1), text, Qt::EditRole);
    }
    static QString outDir() {
        const QString dir = QDir::currentPath() + QStringLiteral("/pictures");
        QDir().mkpath(dir);
        return dir;
    }
};

TEST_F(GlossaryDialog, ShowsTheRowsByDescriptionWithKeyAndLongTextHidden) {
    CDlgSelGlossario d(file());
    ASSERT_TRUE(d.OnInitDialog());
    const auto& g = d.Grid()->param();
    ASSERT_EQ(g.rowCount(), 8);
    ASSERT_EQ(g.colCount(), 4);
    // Compares each row with the one before it, ignoring case; equal descriptions are allowed.
    for (int r = 2; r <= g.rowCount(); ++r)
        EXPECT_LE(g.value(r - 1, 2).compare(g.value(r, 2), Qt::CaseInsensitive), 0) << r;
    // The widget's columns count from 0, so the hidden 0 and 3 are columns 1 and 4 of param().
    EXPECT_TRUE(d.Grid()->isColumnHidden(0));
    EXPECT_FALSE(d.Grid()->isColumnHidden(1));
    EXPECT_FALSE(d.Grid()->isColumnHidden(2));
    EXPECT_TRUE(d.Grid()->isColumnHidden(3));
    EXPECT_TRUE(d.AddButton()->isHidden());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Glossario"));
    EXPECT_EQ(g.value(rowOf(d, QStringLiteral("Imballo per spedizione via mare")), 3),
              QStringLiteral("420.50"));

    d.resize(700, 420);
    d.show();
    // The column widths are compared only after the pending show and resize events have been
    // handled.
    QApplication::processEvents();
    EXPECT_GT(d.Grid()->columnWidth(1), 3 * d.Grid()->columnWidth(2));
    EXPECT_TRUE(d.grab().save(outDir() + QStringLiteral("/glossary.png")));
}

TEST_F(GlossaryDialog, EachEditedCellIsStoredAtOnceWithTheEmptyValueRule) {
    CDlgSelGlossario d(file());
    ASSERT_TRUE(d.OnInitDialog());
    // Both rows are looked up before any edit, because the edits below change the descriptions
    // that rowOf searches by.
    const int kit = rowOf(d, QStringLiteral("Kit antivibranti per ventilatori"));
    const int collaudo = rowOf(d, QStringLiteral("Collaudo in fabbrica alla presenza del cliente"));
    ASSERT_GT(kit, 0);
    ASSERT_GT(collaudo, 0);

    // A decimal comma is accepted: "212,25" is stored as the number 212.25 and shown again with a
    // point.
    type(d, kit, 3, QStringLiteral("212,25"));
    EXPECT_DOUBLE_EQ(stored(QStringLiteral("SELECT PREZZO FROM GLOSSARIO WHERE IDGLOSSARIO = 3")).toDouble(),
                     212.25);
    EXPECT_EQ(d.Grid()->param().value(kit, 3), QStringLiteral("212.25"));
    type(d, kit, 2, QStringLiteral("Kit antivibranti (4 pezzi)"));
    EXPECT_EQ(stored(QStringLiteral("SELECT DESCRIZIONE FROM GLOSSARIO WHERE IDGLOSSARIO = 3")).toString(),
              QStringLiteral("Kit antivibranti (4 pezzi)"));

    // Emptied: a numeric cell stores 0, a text cell NULL.
    type(d, collaudo, 3, QString());
    // typeof tells a stored number 0 from the text '0'; a NULL price would make the whole
    // concatenation NULL.
    EXPECT_EQ(
        stored(QStringLiteral("SELECT typeof(PREZZO) || ':' || PREZZO FROM GLOSSARIO WHERE IDGLOSSARIO = 1")),
        QStringLiteral("integer:0"));
    EXPECT_EQ(d.Grid()->param().value(collaudo, 3), QStringLiteral("0.00"));
    // Column 4 is hidden in the grid, yet its cell can still be written through the model.
    type(d, collaudo, 4, QString());
    EXPECT_TRUE(stored(QStringLiteral("SELECT GLOSSARIO FROM GLOSSARIO WHERE IDGLOSSARIO = 1")).isNull());
    type(d, collaudo, 2, QString());
    EXPECT_TRUE(stored(QStringLiteral("SELECT DESCRIZIONE FROM GLOSSARIO WHERE IDGLOSSARIO = 1")).isNull());
    EXPECT_TRUE(program.messages->texts().isEmpty()) << program.messages->texts().join(u'\n').toStdString();
}

TEST_F(GlossaryDialog, ARefusedCellLeavesTheFileAndShowsTheStoredValue) {
    CDlgSelGlossario d(file());
    ASSERT_TRUE(d.OnInitDialog());
    const int kit = rowOf(d, QStringLiteral("Kit antivibranti per ventilatori"));

    // Not a number for a price.
    type(d, kit, 3, QStringLiteral("cento"));
    EXPECT_DOUBLE_EQ(stored(QStringLiteral("SELECT PREZZO FROM GLOSSARIO WHERE IDGLOSSARIO = 3")).toDouble(),
                     180);
    // The grid falls back to the stored 180, formatted with two decimals, and does not keep the
    // typed text.
    EXPECT_EQ(d.Grid()->param().value(kit, 3), QStringLiteral("180.00"));
    ASSERT_EQ(program.messages->texts().size(), 1);
    EXPECT_TRUE(program.messages->texts().first().contains(QStringLiteral("cento")));
    program.messages->clear();

    // The database refuses the write (a rule of the file stands in for a
    // read-only or full disk).
    {
        // The triggers live in the file, so they also bind the connection of the dialog that is
        // already open. The block closes this second connection before the edit is tried.
        zan::db::Database db;
        ASSERT_TRUE(db.open(file(), zan::db::Access::ReadWrite));
        ASSERT_TRUE(db.exec(QStringLiteral("CREATE TRIGGER no_update BEFORE UPDATE ON GLOSSARIO BEGIN "
                                           "SELECT RAISE(ABORT, 'read-only glossary'); END")));
        ASSERT_TRUE(db.exec(QStringLiteral("CREATE TRIGGER no_delete BEFORE DELETE ON GLOSSARIO BEGIN "
                                           "SELECT RAISE(ABORT, 'read-only glossary'); END")));
    }
    type(d, kit, 2, QStringLiteral("Altro testo"));
    EXPECT_EQ(stored(QStringLiteral("SELECT DESCRIZIONE FROM GLOSSARIO WHERE IDGLOSSARIO = 3")).toString(),
              QStringLiteral("Kit antivibranti per ventilatori"));
    EXPECT_EQ(d.Grid()->param().value(kit, 2), QStringLiteral("Kit antivibranti per ventilatori"));
    ASSERT_EQ(program.messages->texts().size(), 1);
    EXPECT_TRUE(
        program.messages->texts().first().startsWith(QStringLiteral("Unable to store fields at this time")));
    program.messages->clear();

    // OnDeleteRow works on the current cell's row, so the cell has to be set first; without one
    // the call does nothing and the refusal would go untested.
    d.Grid()->SetCurrentCell(kit, 2);
    d.OnDeleteRow();
    // The row leaves the grid only if the database accepts the deletion, so both counts stay at 8.
    EXPECT_EQ(d.Grid()->param().rowCount(), 8);
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM GLOSSARIO")).toInt(), 8);
    EXPECT_EQ(program.messages->texts().size(), 1);
}

TEST_F(GlossaryDialog, DeletesTheCurrentRowAndClosesOnADoubleClick) {
    CDlgSelGlossario d(file());
    ASSERT_TRUE(d.OnInitDialog());
    d.OnDeleteRow(); // no current cell: nothing
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM GLOSSARIO")).toInt(), 8);
    const int kit = rowOf(d, QStringLiteral("Kit antivibranti per ventilatori"));
    d.Grid()->SetCurrentCell(kit, 2);
    // Goes through the button, so its connection to the deletion is tested as well.
    d.DeleteButton()->click();
    EXPECT_EQ(d.Grid()->param().rowCount(), 7);
    EXPECT_EQ(rowOf(d, QStringLiteral("Kit antivibranti per ventilatori")), 0);
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM GLOSSARIO WHERE IDGLOSSARIO = 3")).toInt(), 0);
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM GLOSSARIO")).toInt(), 7);
    // The rows after it still write their own records.
    const int tetto = rowOf(d, QStringLiteral("Tettuccio per installazione esterna"));
    // This row sorts after the deleted one and has moved up by one. The price must land in record
    // 8, which shows that the grid's rows and the record ids still match.
    type(d, tetto, 3, QStringLiteral("555"));
    EXPECT_DOUBLE_EQ(stored(QStringLiteral("SELECT PREZZO FROM GLOSSARIO WHERE IDGLOSSARIO = 8")).toDouble(),
                     555);

    // Sets the result to Rejected first, so the Accepted below can come only from the
    // double-click.
    d.setResult(QDialog::Rejected);
    Q_EMIT d.Grid()->gridDoubleClicked(tetto, 2);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(GlossaryDialog, AMissingGlossaryClosesAtOnceAndTheCommandRunsTheEditor) {
    // Takes the place of the fixture's script, which would fail the test on any dialog.
    QStringList shown;
    zan::ScopedDialogScript script([&shown](QDialog&, const QString& name) {
        shown << name;
        return int(QDialog::Accepted);
    });
    // The script would answer Accepted, so Rejected together with an empty list shows that no
    // dialog was run for the missing file.
    EXPECT_EQ(zan::RunGlossaryDialog(QDir(program.programFolder()).filePath(QStringLiteral("none.mdb"))),
              QDialog::Rejected);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(zan::RunGlossaryDialog(file()), QDialog::Accepted);
    EXPECT_EQ(shown, QStringList{QStringLiteral("CDlgSelGlossario")});
}

} // namespace
} // namespace zantest
