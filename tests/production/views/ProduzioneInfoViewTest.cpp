// The production-information form's window, offscreen: created hidden with
// its id, laid out in dialog units for the screen scale, the grids showing
// the form's cells (hidden rows and columns), widget changes reaching the
// form's controls, grid edits and clicks reported, messages 1035 and 1034
// and the document's hints reaching the form.
#include "production/views/ProduzioneInfoView.h"

#include "foundation/text/Language.h"
#include "platform/grid/views/GridTableView.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageCodes.h"
#include "production/DisegnoProduzione.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <memory>

#include <gtest/gtest.h>

using namespace zan;

namespace {

// A small sections grid and omega grid: headers, three rows, the second
// row of the omega grid on another wall (height 0), a hidden column.
void Griglie(CProduzioneInfoModel& m) {
    // The form's cells count from 1, with row 0 and column 0 as headers. Qt's model indexes, used
    // by the tests, count from 0 without the headers, so cell (2, 3) is index (1, 2).
    grid::GridParam& s = m.grigliaSezioni().griglia;
    s.SetRowCount(3);
    s.SetColCount(5);
    // Entry 0 belongs to column 1, hence the c - 1 below; the two empty texts put "Sezione" over
    // column 3.
    const char* teste[] = {"", "", "Sezione", "Lungh.", "Alt."};
    for (int c = 1; c <= 5; ++c)
        s.SetValue(0, c, QString::fromLatin1(teste[c - 1]));
    // The lengths in column 4 differ by row: 700, 800 and 900 for rows 1 to 3. A view that mixed
    // up its rows would show a wrong one.
    for (int r = 1; r <= 3; ++r) {
        s.SetValue(r, 3, QStringLiteral("Sezione %1").arg(r));
        s.SetValue(r, 4, QString::number(600 + 100 * r));
        s.SetValue(r, 5, QStringLiteral("1200"));
    }
    // The height of row 0 is what the view's horizontal header must take over.
    s.SetRowHeight(0, 55);
    s.SetColWidth(0, 30);
    grid::GridParam& o = m.grigliaOmega().griglia;
    o.SetRowCount(3);
    o.SetColCount(8);
    for (int c = 1; c <= 7; ++c)
        o.SetValue(0, c, QStringLiteral("C%1").arg(c));
    // A cell's text tells its place: row 2, column 3 holds 23.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 8; ++c)
            o.SetValue(r, c, QString::number(r * 10 + c));
    // Height 0 and width 0 stand for a hidden row and a hidden column; the view has to turn them
    // into hidden sections at index 1 and index 7.
    o.SetRowHeight(2, 0);
    o.SetColWidth(8, 0);
}

// Holds a parent window and the form created in it. The view is declared after the parent and so
// destroyed first; the parent then no longer has it as a child and can't delete it a second time.
struct Form {
    explicit Form(int dpi, CProduzioneInfoModel::Host host = {}) {
        view.reset(CProduzioneInfoView::CreateFormWindow(&parent, std::move(host), dpi));
    }
    QWidget parent;
    std::unique_ptr<CProduzioneInfoView> view;
    // Finds a control by its id and casts it to the wanted widget type; the result is null when
    // the control is of another type.
    template <class T> T* c(int id) { return qobject_cast<T*>(view->Controllo(id)); }
};

TEST(ProduzioneInfoView, CreatedHiddenAsAChildWithItsIdAndTheLayoutsControls) {
    // The hint register is shared by the whole program, so the test compares with the count found
    // at the start instead of a fixed number. The inner block destroys the form, after which the
    // count must be back at that value.
    const int prima = updateHints().viewCount();
    {
        Form f(96);
        CProduzioneInfoView& v = *f.view;
        EXPECT_EQ(v.parentWidget(), &f.parent);
        EXPECT_TRUE(v.isHidden());
        EXPECT_EQ(v.geometry(), QRect(0, 0, 300, 300));
        EXPECT_EQ(v.property("controlId").toInt(), 59654);
        EXPECT_EQ(updateHints().viewCount(), prima + 1) << "the form receives the document's hints";

        // Shown after the initial update, hidden by the layout, and the rest.
        for (int id : {10119, 6,     10107, 10108, 10110, 10112, 10117, 10111, 10105, 10113, 10114, 47960,
                       47959, 10106, 10122, 10239, 10115, 10116, 10120, 10121, 10133, 10130, 47957, 47958})
            EXPECT_FALSE(v.Controllo(id)->isHidden()) << id;
        for (int id : {10109, 10134, 53789, 10126, 10127, 10129, 5, 10128, 10131, 10132, 2, 3, 47961})
            EXPECT_TRUE(v.Controllo(id)->isHidden()) << id;
        // This control belongs to the shown ones above but starts disabled: visibility and the
        // enabled state are separate in the form.
        EXPECT_FALSE(v.Controllo(10130)->isEnabled());
        EXPECT_FALSE(v.Controllo(6)->isEnabled()) << "no 3D export dialog yet";
        EXPECT_EQ(f.c<QPushButton>(10114)->text(), QStringLiteral("Applica"));
        EXPECT_EQ(f.c<QCheckBox>(10120)->text(), QStringLiteral("Sposta omega adiacenti"));
        // The walls run from A to F, so index 5 is "F" and the index is the wall number counted
        // from 0.
        ASSERT_EQ(f.c<QComboBox>(10105)->count(), 6);
        EXPECT_EQ(f.c<QComboBox>(10105)->itemText(5), QStringLiteral("F"));
        EXPECT_EQ(f.c<QComboBox>(10105)->currentText(), QStringLiteral("A"));
        EXPECT_EQ(f.c<QComboBox>(10131)->itemText(2), QStringLiteral("Solidworks"));
        EXPECT_TRUE(f.c<QCheckBox>(10107)->isChecked());
        EXPECT_TRUE(f.c<QCheckBox>(10121)->isChecked());
    }
    EXPECT_EQ(updateHints().viewCount(), prima) << "detached with the form";

    CProduzioneInfoModel::Host host;
    // The callback alone makes the difference: with the empty host above control 6 was disabled,
    // with this one it is enabled.
    host.dlg3D = [] { return 1; };
    Form f(96, std::move(host));
    EXPECT_TRUE(f.view->Controllo(6)->isEnabled());
}

TEST(ProduzioneInfoView, LaidOutInDialogUnitsForTheScreenScaleWithReadableTexts) {
    struct Caso {
        int dpi;
        // The expected places in pixels, cut to whole numbers only after the full scaling. The
        // height 22 comes from 14 dialog units: 14 x 1.625 = 22.75 gives 22 at 96 per inch, and 14
        // x 1.625 x 1.5 = 34.125 gives 34 at 144. Scaling the finished 22 pixels by 1.5 would give
        // 33.
        QRect applica, sezioni, omega, modifica;
    };
    // Dialog units x 1.5 (horizontal) and x 1.625 (vertical) at 96 per inch, times dpi / 96.
    const Caso casi[] = {
        {96, {273, 159, 66, 22}, {396, 26, 447, 354}, {859, 26, 475, 354}, {198, 276, 130, 22}},
        {144, {409, 238, 99, 34}, {594, 39, 670, 531}, {1289, 39, 713, 531}, {297, 414, 195, 34}}};
    for (const Caso& c : casi) {
        Form f(c.dpi);
        CProduzioneInfoView& v = *f.view;
        EXPECT_DOUBLE_EQ(v.Scala(), c.dpi / 96.0);
        EXPECT_EQ(v.Controllo(10114)->geometry(), c.applica) << c.dpi;
        EXPECT_EQ(v.Controllo(47957)->geometry(), c.sezioni) << c.dpi;
        EXPECT_EQ(v.Controllo(47958)->geometry(), c.omega) << c.dpi;
        EXPECT_EQ(v.Controllo(10119)->geometry(), c.modifica) << c.dpi;
        // The fractions are cut off here as well: 1369 x 425 at 96 per inch (from 1369.5 and
        // 425.75), and 2054 x 638 at 144 (from 2054.25 and 638.625).
        EXPECT_EQ(v.sizeHint(), QSize(int(913 * 1.5 * v.Scala()), int(262 * 1.625 * v.Scala())));
        // Every caption fits its control.
        for (int id : {10107, 10108, 10110, 10112, 10117, 10111, 10118, 10114, 47960, 47959,
                       10106, 10239, 10119, 10115, 10116, 10120, 10121, 10133, 10130, 6}) {
            QWidget* w = v.Controllo(id);
            const QFontMetrics fm(w->font());
            // The needed width depends on the kind of control: a button needs its text plus 6
            // pixels for the frame, a check box its size hint because the box takes room too, a
            // label just its text. For another kind it stays 0 and only the height counts.
            int larghezza = 0;
            if (auto* b = qobject_cast<QPushButton*>(w)) larghezza = fm.horizontalAdvance(b->text()) + 6;
            if (auto* b = qobject_cast<QCheckBox*>(w)) larghezza = b->sizeHint().width();
            if (auto* l = qobject_cast<QLabel*>(w)) larghezza = fm.horizontalAdvance(l->text());
            EXPECT_LE(larghezza, w->width()) << id << " at " << c.dpi;
            EXPECT_LE(fm.height(), w->height()) << id << " at " << c.dpi;
        }
    }
}

TEST(ProduzioneInfoView, TheGridsShowTheFormsCellsWithTheirHiddenRowsColumnsAndCurrentCell) {
    Form f(96);
    CProduzioneInfoModel& m = f.view->Modello();
    Griglie(m);
    m.grigliaOmega().rigaCorrente = 3;
    m.grigliaOmega().colonnaCorrente = 2;
    // Changes to the model don't show by themselves; this call carries cells, sizes and the
    // current cell over to the widgets.
    f.view->AggiornaControlli();

    grid::GridTableView* s = f.view->VistaSezioni();
    grid::GridTableView* o = f.view->VistaOmega();
    ASSERT_EQ(s->model()->rowCount(), 3);
    // Index (1, 2) is the form's cell (2, 3). In the next line index (2, 3) is cell (3, 4), whose
    // text is 600 + 100 x 3 = 900.
    EXPECT_EQ(s->model()->index(1, 2).data().toString(), QStringLiteral("Sezione 2"));
    EXPECT_EQ(s->model()->index(2, 3).data().toString(), QStringLiteral("900"));
    EXPECT_EQ(s->horizontalHeader()->height(), 55);
    EXPECT_FALSE(o->isRowHidden(0));
    EXPECT_TRUE(o->isRowHidden(1)) << "a row of another wall";
    EXPECT_TRUE(o->isColumnHidden(7));
    // currentRow and currentCol answer in the form's own counting from 1, not in that of the Qt
    // index.
    EXPECT_EQ(o->currentRow(), 3);
    EXPECT_EQ(o->currentCol(), 2);

    // The form changes its cells: the view shows them after the update.
    m.grigliaOmega().griglia.SetRowHeight(2, 19);
    m.grigliaOmega().griglia.SetValue(1, 1, QStringLiteral("777"));
    f.view->AggiornaControlli();
    EXPECT_FALSE(o->isRowHidden(1));
    EXPECT_EQ(o->model()->index(0, 0).data().toString(), QStringLiteral("777"));

    // An edit: the grid's cell-modified flags, and the cell written.
    f.view->show();
    // Goes through the model with the edit role, the way a cell editor hands over its text. Index
    // (0, 3) is cell (1, 4), which held 700 until now.
    ASSERT_TRUE(s->model()->setData(s->model()->index(0, 3), QStringLiteral("650"), Qt::EditRole));
    EXPECT_TRUE(m.grigliaSezioni().modificata);
    EXPECT_TRUE(m.grigliaSezioni().cellaCambiata);
    EXPECT_EQ(m.grigliaSezioni().griglia.value(1, 4), QStringLiteral("650"));
    // The flags are kept per grid: the edit in the sections grid must not mark the omega grid.
    EXPECT_FALSE(m.grigliaOmega().modificata);

    // A click in the omega grid is remembered with its cell.
    Q_EMIT o->clicked(o->model()->index(2, 4));
    EXPECT_TRUE(m.grigliaOmega().cliccata);
    EXPECT_EQ(m.grigliaOmega().rigaCorrente, 3);
    EXPECT_EQ(m.grigliaOmega().colonnaCorrente, 5);
}

TEST(ProduzioneInfoView, WidgetChangesReachTheFormsControlsAndTheFormsValuesTheWidgets) {
    Form f(96);
    CProduzioneInfoModel& m = f.view->Modello();
    ControlliInfoProduzione& c = m.controlli();
    // click toggles the box and emits its signals as a user's click would. The box 10107 starts
    // checked, so its click switches the plan off, while this one switches its option on.
    f.c<QCheckBox>(10120)->click();
    EXPECT_TRUE(c.spostaOmegaAdiacenti);
    f.c<QCheckBox>(10107)->click();
    EXPECT_FALSE(c.mostraPianta);
    f.c<QCheckBox>(10133)->click();
    EXPECT_TRUE(c.nascondiDivisioni);
    f.c<QComboBox>(10105)->setCurrentIndex(3);
    EXPECT_EQ(c.parete, 3);
    // The text is checked after the click on 10114, so the test asks only that it has reached the
    // controls by the time it is applied.
    f.c<QLineEdit>(10113)->setText(QStringLiteral("75"));
    f.c<QPushButton>(10114)->click();
    EXPECT_EQ(c.dimensioneTesto, QStringLiteral("75"));

    // The form's values into the widgets.
    c.layerOmega = true;
    c.parete = 1;
    c.abilitaUguale = false;
    c.abilitaApplicaLunghezze = true;
    c.abilitaLayerQuote = false;
    c.dimensioneTesto = QStringLiteral("55");
    f.view->AggiornaControlli();
    EXPECT_TRUE(f.c<QCheckBox>(10111)->isChecked());
    EXPECT_EQ(f.c<QComboBox>(10105)->currentText(), QStringLiteral("B"));
    EXPECT_FALSE(f.view->Controllo(10122)->isEnabled());
    EXPECT_TRUE(f.view->Controllo(10130)->isEnabled());
    EXPECT_FALSE(f.view->Controllo(10110)->isEnabled());
    EXPECT_EQ(f.c<QLineEdit>(10113)->text(), QStringLiteral("55"));
    // Filling the widgets makes them emit change signals as well; these must not write back into
    // the form while it is being shown.
    EXPECT_EQ(c.parete, 1) << "showing the values changes none of them";
}

TEST(ProduzioneInfoView, MessagesFillAndSwitchOffShowTheFormAndTheDrawingCallbacksAreGiven) {
    Form f(96);
    CProduzioneInfoModel& m = f.view->Modello();
    // 1035 and 1034 answer 0 and show what the form holds afterwards.
    Griglie(m);
    // Changed without calling AggiornaControlli, so only the message itself can bring the new
    // value to the check box. The value is then switched back to test the second message the same
    // way.
    m.controlli().mostraCartiglio = false;
    EXPECT_EQ(f.view->OnMessage(msg::FillView, 0, 1002), 0);
    EXPECT_EQ(f.view->VistaSezioni()->model()->rowCount(), 3);
    EXPECT_FALSE(f.c<QCheckBox>(10108)->isChecked());
    m.controlli().mostraCartiglio = true;
    EXPECT_EQ(f.view->OnMessage(msg::ViewHidden, 0, 1000), 0);
    EXPECT_TRUE(f.c<QCheckBox>(10108)->isChecked());
    // A message number the form has no use for answers 0 like the two above.
    EXPECT_EQ(f.view->OnMessage(1099, 0, 0), 0);

    // The host's window part: messages to the frame, the stored drawing
    // height, the wait cursor.
    ASSERT_TRUE(m.host().inviaAlFrame && m.host().azzeraAltezzaDisegno && m.host().attesa);
    long ricevuto = 0;
    // The listener packs both arguments into one number, w x 10000 + l, so 2 and 1001 arrive as
    // 21001 and a swap of the two would be noticed. The connection is held in a local for as long
    // as the message is awaited.
    const Connection ascolto = messageBus().listen(msg::LayerVisibility, [&](unsigned, WParam w, LParam l) {
        ricevuto = long(w) * 10000 + long(l);
        return LResult(0);
    });
    m.host().inviaAlFrame(msg::LayerVisibility, 2, 1001);
    EXPECT_EQ(ricevuto, 21001) << "messages to the frame go on the message bus";
    // A global of the drawing code; it is given a value other than 0 first, so that the reset can
    // be seen.
    theAltezzaDisegno = 1234;
    m.host().azzeraAltezzaDisegno();
    EXPECT_EQ(theAltezzaDisegno, 0);
    // Override cursors form a stack in Qt, so the call with true needs its partner with false;
    // after the pair no override may be left.
    m.host().attesa(true);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    m.host().attesa(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(ProduzioneInfoView, GrabbedAt96And144DotsPerInch) {
    for (int dpi : {96, 144}) {
        Form f(dpi);
        Griglie(f.view->Modello());
        f.view->AggiornaControlli();
        // The form is created 300 x 300 and grab takes the present size, so it is first brought to
        // its size hint.
        f.view->resize(f.view->sizeHint());
        const QPixmap p = f.view->grab();
        EXPECT_EQ(p.size(), f.view->sizeHint());
        // The pictures are written only when this environment variable names a folder; the test's
        // result does not depend on it.
        if (qEnvironmentVariableIsSet("ZAN_GRAB_DIR"))
            p.save(qEnvironmentVariable("ZAN_GRAB_DIR") + QStringLiteral("/h57view-%1.png").arg(dpi));
    }
}

} // namespace

namespace {

TEST(ProduzioneInfoView, TheLanguageSelectorListsTheLanguagesTheFormReadOnceAndSelectsTheCurrentOne) {
    int letture = 0;
    CProduzioneInfoModel::Host h;
    // The callback counts its calls, so a form that asked again while filling its selector would
    // be noticed.
    h.linguaggi = [&letture] {
        ++letture;
        return QStringList{QStringLiteral("Italiano"), QStringLiteral("English"), QStringLiteral("Deutsch")};
    };
    const QString prima = thePrintLanguage;
    thePrintLanguage = QStringLiteral("English");
    Form f(96, std::move(h));
    // Put back as soon as the form exists, before the first assertion that could leave the test.
    // The selector must therefore have chosen "English" during creation.
    thePrintLanguage = prima;
    auto* lingue = f.c<QComboBox>(12340);
    ASSERT_NE(lingue, nullptr);
    EXPECT_EQ(letture, 1) << "the language database is read once, by the form";
    ASSERT_EQ(lingue->count(), 3);
    EXPECT_EQ(lingue->currentText(), QStringLiteral("English"));
}

} // namespace
