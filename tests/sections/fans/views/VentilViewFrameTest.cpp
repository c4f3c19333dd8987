// The fan selection page in the main window, as a new user meets it: the
// palette's fan opens the page in the section pane, where it scrolls; its
// controls and the document's hints reach the selection; the pictures of the
// pane after a search (a hand-filled result grid) at 96 and 144 dpi, written
// to the folder ZAN_SCREENSHOTS names.
#include "platform/grid/views/GridTableView.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/fans/VentMandata.h"
#include "sections/fans/views/VentilView.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/views/SectionGridView.h"
#include "sections/framework/views/TabFormView.h"
#include "tests/sections/fans/views/VentilStato.h"
#include "tests/ui/FrameFixture.h"
#include "ui/views/MainFrame.h"
#include "ui/views/SectionPalette.h"
#include "ui/views/WorkspaceBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace zan;

namespace {

// Names a button of the palette, not a section; the offer's sections are matched by
// SezVentilatore.
constexpr int kVentilatore = 1094; // the palette's fan button

// Each test starts with apri() and must check its result before using the page. foto() takes the
// whole main window, not just the page.
class FanPageInFrame : public zantest::ShownFrameFixture {
protected:
    // The fan from the palette, its page shown in the section pane.
    CVentilView* apri() {
        // A missing step gives nullptr rather than a failed ASSERT, which googletest allows only
        // in functions returning void; the tests assert on the result.
        auto* palette = frame->m_wndWorkspace1->findChild<CSelSectionView*>();
        if (!palette || !palette->Button(kVentilatore)) return nullptr;
        QTest::mouseClick(palette->Button(kVentilatore), Qt::LeftButton);
        QApplication::processEvents();
        // The fan is searched by type, since its position among the offer's sections isn't fixed.
        // The index found serves twice: as the message's wParam and as the place of the section's
        // view in m_arViews.
        int i = 0;
        while (i < offer().GetNumSezioni() && offer().GetSezione(i)->IdSezione != SezVentilatore)
            ++i;
        if (i == offer().GetNumSezioni()) return nullptr;
        SendMessage(msg::ShowSectionView, WParam(i), 0);
        QApplication::processEvents();
        // The size is checked before the slot is read, then the slot itself, which may be empty.
        if (size_t(i) >= frame->m_arViews.size() || !frame->m_arViews[size_t(i)]) return nullptr;
        // The cast also gives nullptr when the section's first view is of another class.
        return dynamic_cast<CVentilView*>(frame->m_arViews[size_t(i)]->GetVista(0));
    }
    void foto(const QString& nome) {
        QApplication::processEvents();
        // Grabbed before the folder is looked up, so the window is painted and checked even when
        // no picture is wanted.
        const QImage img = frame->grab().toImage();
        ASSERT_FALSE(img.isNull());
        const QString folder = qEnvironmentVariable("ZAN_SCREENSHOTS");
        if (folder.isEmpty()) return;
        QDir().mkpath(folder);
        img.save(QDir(folder).filePath(nome + QStringLiteral("-96dpi.png")));
        constexpr double kScala = 1.5;
        // One and a half times the pixels each way: a window of 1000 x 600 gives 1500 x 900. With
        // the pixel ratio set, render() still draws in the window's own coordinates and fills the
        // larger image.
        QImage grande(frame->size() * kScala, QImage::Format_ARGB32);
        grande.setDevicePixelRatio(kScala);
        // A new QImage holds undefined pixels until it is filled.
        grande.fill(Qt::white);
        frame->render(&grande);
        grande.save(QDir(folder).filePath(nome + QStringLiteral("-144dpi.png")));
    }
};

TEST_F(FanPageInFrame, ThePalettesFanOpensTheSelectionPageWhichScrollsInThePane) {
    CVentilView* p = apri();
    ASSERT_NE(p, nullptr) << "the fan's page is the selection page";
    ASSERT_NE(p->Selezione(), nullptr);
    EXPECT_EQ(p->section->IdSezione, SezVentilatore);
    EXPECT_TRUE(p->isVisible());
    QScrollArea* s = p->Scorrimento();
    // Precondition of the scroll checks below: with a pane as tall as the form the bar would have
    // no range.
    EXPECT_LT(s->viewport()->height(), s->widget()->sizeHint().height())
        << "the pane is smaller than the form";
    EXPECT_GT(s->verticalScrollBar()->maximum(), 0);
    EXPECT_GE(s->widget()->height(), s->widget()->minimumSizeHint().height()) << "nothing squeezed";
    // The result grid lies below the part first seen, so bringing it into view has to move the bar
    // off 0.
    s->ensureWidgetVisible(p->Control(ctlvent::Risultati));
    EXPECT_GT(s->verticalScrollBar()->value(), 0);

    // A hint of the document reaches the page: the selection's state shown.
    p->Selezione()->controlli.SetTesto(ctlvent::TestoMotore, QStringLiteral("MEC 132M 4P 7.5kW"));
    // SetTesto changes only the selection's state; the label follows when the hint makes the page
    // show it.
    updateHints().UpdateAllViews(nullptr, hint::ControlsChanged);
    EXPECT_EQ(qobject_cast<QLabel*>(p->Control(ctlvent::TestoMotore))->text(),
              QStringLiteral("MEC 132M 4P 7.5kW"));
}

// The page's controls in the pane, used as a user does: each reaches the
// selection (what the selection holds afterwards).
TEST_F(FanPageInFrame, ThePagesControlsReachTheSelection) {
    CVentilView* p = apri();
    ASSERT_NE(p, nullptr);
    CVentilSelezione& sel = *p->Selezione();
    ControlliVentil& c = sel.controlli;
    zantest::riempiControlli(sel);
    zantest::riempiGriglia(sel);
    // riempiControlli left these hidden or disabled; a user could not reach them.
    for (int id : {ctlvent::PMBlue, ctlvent::ZWall, ctlvent::TitoloZWall, ctlvent::Inverti}) {
        c.Mostra(id, true);
        c.Abilita(id, true);
    }
    // The filled state has it ticked; cleared here so that one click ends in the ticked state the
    // case expects.
    c[ctlvent::Inverti].spuntato = false;
    p->MostraControlli();
    p->RidisegnaGriglia();
    QScrollArea* s = p->Scorrimento();
    // Scrolls the control into the pane and lets the layout settle before handing it over, so that
    // clicks and keys meet it where a user would.
    const auto vedi = [&](int id) {
        s->ensureWidgetVisible(p->Control(id));
        QApplication::processEvents();
        return p->Control(id);
    };
    const auto scegli = [&](int id, int i) {
        auto* cb = qobject_cast<QComboBox*>(vedi(id));
        // setCurrentIndex alone doesn't emit activated, which Qt keeps for a user's choice; hence
        // the signal by hand.
        cb->setCurrentIndex(i);
        Q_EMIT cb->activated(i);
    };
    const auto clicca = [&](int id) {
        QWidget* w = vedi(id);
        // Aimed at the box near the left edge: the middle of a wide check box can lie beyond its
        // text, where a click doesn't toggle it.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
    };
    // fai performs the action and stato reads the outcome once the events are processed. The cases
    // share one selection and run in order, so each starts from what the ones before it left.
    struct Caso {
        const char* azione;
        std::function<void()> fai;
        std::function<bool()> stato;
    };
    const Caso casi[] = {
        {"Seleziona",
         [&] { QTest::mouseClick(qobject_cast<QPushButton*>(vedi(ctlvent::Seleziona)), Qt::LeftButton); },
         [&] { return p->isVisible(); }},
        {"maker", [&] { scegli(ctlvent::Produttore, 1); }, [&] { return c.produttore.Dato() == 3; }},
        {"share",
         [&] {
             auto* e = qobject_cast<QLineEdit*>(vedi(ctlvent::Percentuale));
             e->setFocus();
             // The old text is selected so that typing replaces it; otherwise the digits would
             // join those already there.
             e->selectAll();
             QTest::keyClicks(e, QStringLiteral("75"));
             // Moving the focus on ends the entry, as leaving the field does for a user.
             p->Control(ctlvent::MargineMotore)->setFocus();
         },
         [&] { return c.Controllo(ctlvent::Percentuale).testo == QStringLiteral("75"); }},
        {"Z Wall", [&] { scegli(ctlvent::ZWall, 1); }, [&] { return c.zWall.Dato() == 2; }},
        {"PMBlue", [&] { clicca(ctlvent::PMBlue); }, [&] { return c.Controllo(ctlvent::PMBlue).spuntato; }},
        {"Inverti", [&] { clicca(ctlvent::Inverti); },
         [&] { return c.Controllo(ctlvent::Inverti).spuntato; }},
        {"tick",
         [&] {
             // Filled again because the operations run by the earlier cases may have changed the
             // rows.
             zantest::riempiGriglia(sel);
             p->RidisegnaGriglia();
             vedi(ctlvent::Risultati);
             auto* m = p->GrigliaRisultati()->gridModel();
             // The model counts from 0 and the grid from 1: index (3, 0) is the cell (4, 1) that
             // the check reads.
             m->setData(m->index(3, 0), int(Qt::Checked), Qt::CheckStateRole);
         },
         [&] { return sel.griglia.value(4, 1) == QStringLiteral("1"); }},
    };
    // The share case relies on focus changes, which need an active window.
    frame->activateWindow();
    for (const Caso& k : casi) {
        k.fai();
        QApplication::processEvents();
        EXPECT_TRUE(k.stato()) << k.azione;
    }
    // An option of the option grid: the section takes the value.
    CSectionGridModel& m = p->GrigliaOpzioni()->model();
    // 0 stands for "none found", as the grid's rows start at 1; it also keeps the outer loop going
    // until a row is taken.
    int riga = 0;
    QString chiave;
    for (int r = 1; r <= m.grid().rowCount() && riga == 0; ++r)
        for (const QString& v : m.grid()
                                    .composedStyle(r, CSectionGridModel::ColValore)
                                    .choiceList.value_or(QString())
                                    .split(u'\n', Qt::SkipEmptyParts)) {
            // Each line of a choice list has fields parted by tabs, and the second is the value to
            // store: "abc\t3" gives "3". A line without a tab gives an empty key and is passed
            // over.
            const QString k = v.section(u'\t', 1, 1);
            // Must differ from the present value, or the final check would pass without any
            // change.
            if (!k.isEmpty() && k != m.grid().value(r, CSectionGridModel::ColValore)) {
                riga = r;
                chiave = k;
                break;
            }
        }
    ASSERT_GT(riga, 0);
    const int opzione = m.grid().value(riga, CSectionGridModel::ColAccessorio).toInt();
    // Writing the cell comes first; OnSceltaLista then reports the choice made in that cell, which
    // carries it to the section.
    m.grid().SetValue(riga, CSectionGridModel::ColValore, chiave);
    m.OnSceltaLista(riga, CSectionGridModel::ColValore);
    EXPECT_EQ(p->section->GetValoreAccessorio(opzione), chiave.toInt());
}

// Fills its own smaller state instead of using riempiControlli and riempiGriglia: the controls not
// set here show what opening the page gave them.
TEST_F(FanPageInFrame, PicturesOfThePaneAfterASearch) {
    CVentilView* p = apri();
    ASSERT_NE(p, nullptr);
    CVentilSelezione& sel = *p->Selezione();
    ControlliVentil& c = sel.controlli;
    c.SetTesto(ctlvent::Portata, QStringLiteral("12500"));
    c.SetTesto(ctlvent::StaticaUtile, QStringLiteral("350"));
    c.SetTesto(ctlvent::TestoMotore, QStringLiteral("MEC 132M 4P 7.5kW"));
    c.SetTesto(ctlvent::Velocita, QStringLiteral("Velocità bocca 9.81 m/s"));
    c.SetTesto(ctlvent::Energia, QStringLiteral("SFP unità 1.85 W/l/s - SFPv ventilatore 1.12 W/l/s"));
    grid::GridParam& g = sel.griglia;
    g.SetColCount(CVentilSelezione::kColonneGriglia);
    g.SetRowCount(3);
    const QStringList titoli = {QStringLiteral("X"),       QStringLiteral("Ventilatore"),
                                QStringLiteral("kW"),      QStringLiteral("giri/min"),
                                QStringLiteral("Pt [Pa]"), QStringLiteral("Lw [dB]"),
                                QStringLiteral("η")};
    for (int k = 1; k <= titoli.size(); ++k)
        g.SetValue(0, k, titoli[k - 1]);
    grid::CellStyle casella;
    casella.control = grid::kControlCheckBox;
    casella.choiceList = QString();
    grid::CellStyle arancio;
    arancio.textColor = QColor(255, 123, 33);
    arancio.fontWeight = 700;
    const char* nomi[] = {"TLZ 450", "TLZ 400", "THLZ 355"};
    // The figures are derived from the row: row 1 gets 4.80 kW, 1700 giri/min, 85.0 dB and 78.00,
    // row 3 gets 5.40, 2500, 87.0 and 72.00. Row 1 is the ticked one, row 3 the only orange one.
    for (int r = 1; r <= 3; ++r) {
        g.SetStyle(r, 1, casella);
        g.SetValue(r, 1, r == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        g.SetValue(r, 2, QString::fromLatin1(nomi[r - 1]));
        g.SetValue(r, 3, QString::number(4.5 + 0.3 * r, 'f', 2));
        g.SetValue(r, 4, QString::number(1300 + 400 * r));
        g.SetValue(r, 5, QStringLiteral("905"));
        g.SetValue(r, 6, QString::number(84.0 + r, 'f', 1));
        g.SetValue(r, 7, QString::number(81.0 - 3 * r, 'f', 2));
        if (r == 3) g.SetStyleRange(r, 2, r, 36, arancio);
    }
    g.SetColWidth(2, 120);
    // Both calls are needed, one for the controls and one for the grid, and they come before
    // scrolling so that the picture shows the filled page.
    p->MostraControlli();
    p->RidisegnaGriglia();
    // Without this the picture would show the top of the form, with the result grid out of sight.
    p->Scorrimento()->ensureWidgetVisible(p->Control(ctlvent::Risultati));
    foto(QStringLiteral("vista-ventilatore-pannello"));
}

} // namespace
