// The fan selection as a new user meets it in the program's window: the
// palette's fan opens its selection page, "Seleziona" fills the result grid
// from the staged fan libraries, a tick takes a fan (its mark turns to
// calculated, the window's properties follow), the chart and the price
// dialogs show it, saving and reopening the offer keep the chosen fan, and
// a section inserted before it selects it again for its new position. The
// page's controls drive the real selection; the chart of the fan taken
// agrees with it; the pictures of real searches go to the folder
// ZAN_SCREENSHOTS names.
#include "airprops/charts/views/ChartWindows.h"
#include "airprops/treatment/views/DlgVentGraph.h"
#include "casing/ErpData.h"
#include "foundation/grid/views/OfferWnd.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/grid/views/GridTableView.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/fans/VentMandata.h"
#include "sections/fans/views/VentilView.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/views/SectionGridView.h"
#include "sections/framework/views/TabFormView.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/PaletteUnit.h"
#include "tests/ui/SizeWizardScript.h"
#include "ui/PriceDialog.h"
#include "ui/ZanDoc.h"
#include "ui/views/CommandTable.h"
#include "ui/views/MainFrame.h"
#include "ui/views/OfferSelection.h"
#include "ui/views/PriceDialog.h"
#include "ui/views/Prompts.h"
#include "ui/views/PropsPane.h"
#include "ui/views/SectionPalette.h"
#include "ui/views/ZanView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace zantest {
namespace {

using namespace zan;

// Palette buttons: absolute filter, fan, plenum.
constexpr int kAssoluto = 1084, kVentilatore = 1094, kPlenum = 1155;

class FanSelectionFrame : public PaletteFrameFixture {
public:
    // The started frame points the sections' folders into its program
    // folder, which goes with the test: the folders of before come back.
    void TearDown() override {
        PaletteFrameFixture::TearDown();
        theCartellaReport() = cartelle_[0];
        theCartellaDisegni() = cartelle_[1];
        theCartellaBmp() = cartelle_[2];
    }
    // The sections from the palette's buttons, then the size wizard.
    void build(std::initializer_list<int> buttons, const QString& portata = QStringLiteral("5000"),
               int grandezza = 2) {
        ASSERT_NE(palette(), nullptr);
        for (int b : buttons)
            clicca(b);
        ScopedDialogScript script(
            [&](QDialog& d, const QString&) { return AnswerSizeWizard(d, portata, grandezza); });
        QTest::mouseClick(palette()->WizardButton(), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_GT(offer().IDMacchina, 0) << said().toStdString();
    }
    // A click on a section's box in the unit view (it becomes the insertion
    // point and its page is shown).
    void scegliSezione(int index) {
        CZanView* v = view();
        v->viewport()->repaint();
        const QRect r = offer().GetSezione(index)->RettSimbolo.normalized();
        const QPoint p = r.center() - QPoint(v->horizontalScrollBar()->value(), 0);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
    }
    // The fan's page in the section pane.
    CVentilView* pagina() {
        const int i = indice(SezVentilatore);
        if (i < 0) return nullptr;
        SendMessage(msg::ShowSectionView, WParam(i), 0);
        QApplication::processEvents();
        if (size_t(i) >= frame->m_arViews.size() || !frame->m_arViews[size_t(i)]) return nullptr;
        return dynamic_cast<CVentilView*>(frame->m_arViews[size_t(i)]->GetVista(0));
    }
    QWidget* vedi(CVentilView* p, int id) {
        p->Scorrimento()->ensureWidgetVisible(p->Control(id));
        QApplication::processEvents();
        return p->Control(id);
    }
    void seleziona(CVentilView* p) {
        QTest::mouseClick(qobject_cast<QPushButton*>(vedi(p, ctlvent::Seleziona)), Qt::LeftButton);
        QApplication::processEvents();
    }
    // A tick on row r (1-based) of the result grid, on its check box.
    void spunta(CVentilView* p, int r) {
        vedi(p, ctlvent::Risultati);
        grid::GridTableView* g = p->GrigliaRisultati();
        const QModelIndex i = g->gridModel()->index(r - 1, 0);
        g->scrollTo(i);
        // The box where the style draws it in the cell.
        QStyleOptionViewItem opt;
        opt.initFrom(g);
        opt.rect = g->visualRect(i);
        opt.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        opt.text = i.data().toString();
        const QRect box = g->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, g);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, box.center());
        QApplication::processEvents();
    }
    void cerca(CVentilView* p, int genere, const char* utile);
    // An option of the page's option grid chosen as the user does (no change
    // when it holds the value already).
    static void opzione(CVentilView* p, int accessorio, int valore) {
        CSectionGridModel& m = p->GrigliaOpzioni()->model();
        for (int r = 1; r <= m.grid().rowCount(); ++r)
            if (m.grid().value(r, CSectionGridModel::ColAccessorio).toInt() == accessorio) {
                if (m.grid().value(r, CSectionGridModel::ColValore).toInt() == valore) return;
                m.grid().SetValue(r, CSectionGridModel::ColValore, QString::number(valore));
                m.OnSceltaLista(r, CSectionGridModel::ColValore);
                QApplication::processEvents();
                return;
            }
        ADD_FAILURE() << "no option " << accessorio;
    }
    // A selection's entry chosen by its item data, as a click on it.
    void scegli(CVentilView* p, int id, int dato) {
        auto* cb = qobject_cast<QComboBox*>(vedi(p, id));
        ASSERT_NE(cb, nullptr) << id;
        const int i = cb->findData(dato);
        ASSERT_GE(i, 0) << id << " has no entry " << dato;
        cb->setCurrentIndex(i);
        Q_EMIT cb->activated(i);
        QApplication::processEvents();
    }
    // The share typed into its edit, then the focus leaves it.
    void quota(CVentilView* p, const QString& testo) {
        auto* e = qobject_cast<QLineEdit*>(vedi(p, ctlvent::Percentuale));
        ASSERT_NE(e, nullptr);
        // The focus moves only in the active window.
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, testo);
        p->Control(ctlvent::MargineMotore)->setFocus();
        QApplication::processEvents();
    }

private:
    // Taken before the fixture's start-up sets them.
    const QString cartelle_[3] = {theCartellaReport(), theCartellaDisegni(), theCartellaBmp()};
};

// The pictures a test takes go to the folder ZAN_SCREENSHOTS names, if any.
QString cartellaFoto() {
    const QString d = qEnvironmentVariable("ZAN_SCREENSHOTS");
    if (!d.isEmpty()) QDir().mkpath(d);
    return d;
}

// The Ecodesign group's SFP row of the property pane ("" when there is none).
QString sfpDelPannello(CMainFrame& frame) {
    auto* pane = qobject_cast<CWorkspacePropsBar*>(frame.m_wndProps->widget());
    if (!pane) return {};
    QTreeWidget* list = pane->List();
    for (int g = 0; g < list->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* group = list->topLevelItem(g);
        for (int i = 0; i < group->childCount(); ++i)
            if (group->child(i)->text(0) == theTextTable.Text(911147)) return group->child(i)->text(1);
    }
    return {};
}

// The pressures the chart's speed curves give at a flow once each is moved to
// a speed by the fan laws (flow ~ n, pressure ~ n²); none from a curve
// whose moved flow range does not hold the flow.
std::vector<double> pressioniAllaVelocita(const CGXFanGraphControl& chart, double giri, double portata) {
    std::vector<double> out;
    for (const linea& l : chart.Curves()) {
        if (l.kind != 0 || l.points.size() < 2 || l.value <= 0) continue;
        const double r = giri / l.value;
        for (size_t i = 1; i < l.points.size(); ++i) {
            const double x0 = l.points[i - 1].x * r, x1 = l.points[i].x * r;
            if (portata < x0 || portata > x1 || x1 <= x0) continue;
            const double y =
                l.points[i - 1].y + (l.points[i].y - l.points[i - 1].y) * (portata - x0) / (x1 - x0);
            out.push_back(y * r * r);
            break;
        }
    }
    return out;
}

// A fan the user ticks in the result grid is at once the unit's: the
// property pane shows the SFP its power gives, with no other recalculation.
TEST_F(FanSelectionFrame, ATickedFanRefreshesThePropertyPane) {
    build({kAssoluto, kVentilatore});
    offer().CreaFiltroErP = [](int tipo) { return std::make_unique<BancoRiferimento>(tipo); };
    offer().ECO = 1;
    frame->RecalcUnit();
    CVentMandata* v = fan();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->IsValida());
    const QString prima = sfpDelPannello(*frame);
    ASSERT_FALSE(prima.isEmpty());
    CVentilView* p = pagina();
    ASSERT_NE(p, nullptr);
    const grid::GridParam& g = p->Selezione()->griglia;
    ASSERT_GE(g.rowCount(), 2);
    const int altra = v->rigaselezionata == g.rowCount() ? 1 : g.rowCount();
    spunta(p, altra);
    ASSERT_EQ(v->rigaselezionata, altra);
    const double f7 = offer().GetPerditaFiltroMandataErP();
    const QString atteso = QString::asprintf("%.2f W/(m³/s)", offer().CalcolaDatiErP(f7, 0));
    EXPECT_NE(atteso, prima) << "another fan, another input power";
    EXPECT_EQ(sfpDelPannello(*frame), atteso);
    EXPECT_TRUE(unscripted.isEmpty()) << unscripted.join(u',').toStdString();
}

// The user's road through a fan: the palette's fan opens its page (no size
// yet: nothing to select, the mark red); with the unit sized, "Seleziona"
// lists the fans for the pressure typed, a tick takes one (mark green
// through message 1036), the chart and price dialogs show it, the saved
// offer opened again holds the fan the user took, and there (a loaded unit,
// whose fans follow its changes) a plenum put before the fan selects it
// again for its new place.
TEST_F(FanSelectionFrame, TheFanFromThePaletteIsSelectedTakenShownAndKept) {
    ASSERT_NE(palette(), nullptr);
    clicca(kAssoluto);
    clicca(kVentilatore);
    CVentMandata* v = fan();
    ASSERT_NE(v, nullptr);
    CVentilView* p = pagina();
    ASSERT_NE(p, nullptr) << "the fan's page is the selection page";
    EXPECT_TRUE(p->isVisible());
    seleziona(p);
    EXPECT_EQ(p->GrigliaRisultati()->gridModel()->rowCount(), 0) << "no machine: no fan";
    EXPECT_FALSE(v->IsValida());
    auto [verdi, rossi] = marca(*v);
    EXPECT_GT(rossi, 10);
    EXPECT_EQ(verdi, 0);

    // The unit sized.
    {
        ScopedDialogScript script(
            [](QDialog& d, const QString&) { return AnswerSizeWizard(d, QStringLiteral("5000"), 2); });
        QTest::mouseClick(palette()->WizardButton(), Qt::LeftButton);
        QApplication::processEvents();
    }
    ASSERT_EQ(offer().IDMacchina, demo::kMacchina050) << said().toStdString();
    EXPECT_TRUE(v->IsValida()) << "the sized unit's recalculation (hint 4) selects its fan";
    p = pagina();
    ASSERT_NE(p, nullptr);
    const grid::GridParam& g = p->Selezione()->griglia;

    // "Seleziona" for the useful static pressure the user typed.
    auto* utile = qobject_cast<QLineEdit*>(vedi(p, ctlvent::StaticaUtile));
    ASSERT_NE(utile, nullptr);
    utile->setFocus();
    utile->selectAll();
    QTest::keyClicks(utile, QStringLiteral("400"));
    seleziona(p);
    EXPECT_DOUBLE_EQ(v->staticautile, 400);
    ASSERT_GE(g.rowCount(), 2) << said().toStdString();
    ASSERT_EQ(p->GrigliaRisultati()->gridModel()->rowCount(), g.rowCount());
    for (int r = 1; r <= g.rowCount(); ++r)
        EXPECT_FALSE(g.value(r, 2).isEmpty()) << r;

    // A tick takes the row's fan; the unit view is told (1036) and the
    // fan's mark turns green.
    int ridisegni = 0;
    const Connection ascolto = messageBus().listen(msg::RefreshUnitView, [&](unsigned, WParam, LParam) {
        ++ridisegni;
        return LResult(1);
    });
    const int riga = v->rigaselezionata == 2 ? 1 : 2;
    spunta(p, riga);
    ASSERT_EQ(v->rigaselezionata, riga);
    EXPECT_EQ(v->datiFunzionamento.Designazione(), g.value(riga, 2));
    EXPECT_EQ(p->GrigliaRisultati()
                  ->gridModel()
                  ->data(p->GrigliaRisultati()->gridModel()->index(riga - 1, 0), Qt::CheckStateRole)
                  .toInt(),
              int(Qt::Checked));
    EXPECT_GT(ridisegni, 0);
    ASSERT_TRUE(v->IsValida());
    std::tie(verdi, rossi) = marca(*v);
    EXPECT_GT(verdi, 10) << "a chosen fan's mark";
    EXPECT_EQ(rossi, 0);
    const QString scelto = v->datiFunzionamento.Designazione();

    // "Graph": the chart dialog with the chosen fan's curves and its working point.
    CGXFanGraphControl atteso;
    v->DrawGrafico(&atteso);
    ASSERT_GT(atteso.Curves().size(), 10u);
    int grafici = 0;
    {
        ScopedDialogScript script([&](QDialog& d, const QString& name) {
            EXPECT_EQ(name, QStringLiteral("CDlgVentGraph"));
            auto* dlg = qobject_cast<CDlgVentGraph*>(&d);
            if (!dlg) return int(QDialog::Rejected);
            ++grafici;
            dlg->resize(1000, 700);
            dlg->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg));
            const CGXFanGraphControl& chart = dlg->Chart()->Chart();
            EXPECT_EQ(chart.Curves().size(), atteso.Curves().size());
            EXPECT_TRUE(chart.ComputeAxes().valid);
            if (const QString d = cartellaFoto(); !d.isEmpty())
                dlg->grab().save(QDir(d).filePath(QStringLiteral("finestra-grafico-ventilatore.png")));
            dlg->hide();
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(qobject_cast<QPushButton*>(vedi(p, ctlvent::Grafico)), Qt::LeftButton);
        QApplication::processEvents();
    }
    EXPECT_EQ(grafici, 1);

    // The price dialog prices the unit with its fan and shows the fan's SFP.
    {
        ScopedDialogScript script([&](QDialog& d, const QString& name) {
            EXPECT_EQ(name, QStringLiteral("CDlgPrezziSheet"));
            auto* sheet = qobject_cast<CDlgPrezziSheet*>(&d);
            if (!sheet) return int(QDialog::Rejected);
            EXPECT_FALSE(sheet->Page()->Control<QLabel>(1098)->text().isEmpty())
                << offer().MotivoPrezzo.toStdString();
            EXPECT_GT(offer().CalcolaSFP(3, -1), 0);
            EXPECT_EQ(sheet->Page()->Control<QLabel>(1109)->text(),
                      TestoSfp(offer().CalcolaSFP(0, -1), offer().CalcolaSFP(3, -1), theTextTable.Text(20015),
                               theTextTable.Text(20025)));
            return sheet->OnOK() ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        frame->Commands().Execute(32778);
    }
    EXPECT_TRUE(offer().HasPrezzo()) << offer().MotivoPrezzo.toStdString();

    // Saved and opened again: the fan the user took.
    const int giri = v->datiFunzionamento.NFunzi();
    frame->m_pDoc->m_saveSheet = [](CZanDoc&, int) { return true; };
    {
        ScopedDialogScript script([](QDialog& d, const QString& name) {
            EXPECT_EQ(name, QStringLiteral("CDlgNumeroOfferta"));
            auto* n = qobject_cast<CDlgNumeroOfferta*>(&d);
            if (!n) return int(QDialog::Rejected);
            n->show();
            QApplication::processEvents();
            QTest::keyClick(n->EditNumero(), Qt::Key_Return);
            return n->result();
        });
        frame->OnSaveOffer();
    }
    const int idOffer = offer().IDOffer;
    ASSERT_NE(idOffer, -1) << said().toStdString();
    program.messages->scriptAnswer(IDNO);
    frame->OnNewOffer();
    ASSERT_EQ(offer().GetNumSezioni(), 0);
    {
        ScopedDialogScript script([idOffer](QDialog& d, const QString& name) {
            EXPECT_EQ(name, QStringLiteral("SelOfferDlg"));
            auto& s = static_cast<CSelOfferDlg&>(d);
            const grid::GridParam& righe = s.Griglia()->param();
            for (int r = 1; r <= righe.rowCount(); ++r)
                if (righe.value(r, 1).toInt() == idOffer) s.Griglia()->SetCurrentCell(r, 2);
            s.OnOK();
            return s.result();
        });
        frame->Commands().Action(32775)->trigger();
    }
    ASSERT_EQ(offer().IDOffer, idOffer);
    CVentMandata* riaperto = fan();
    ASSERT_NE(riaperto, nullptr);
    EXPECT_EQ(riaperto->datiFunzionamento.Designazione(), scelto);
    EXPECT_EQ(riaperto->rigaselezionata, riga);
    EXPECT_EQ(riaperto->datiFunzionamento.NFunzi(), giri);
    EXPECT_TRUE(riaperto->IsValida());
    v = riaperto;

    // In the opened unit, a plenum put in front of the fan (behind the
    // filter, the unit view's insertion point): the fan, numbered at its new
    // place, is told (hint 1044) and selects its fan again with the drops of
    // its line computed afresh.
    struct Ascolta : CHintObserver {
        CVentMandata* v = nullptr;
        COffer* o = nullptr;
        std::vector<std::pair<int, int>> posizioni; // (its number, its index + 1) at each hint
        void OnUpdate(CHintObserver*, long h, CHintObj*) override {
            if (h != hint::RecalcFan) return;
            int i = 0;
            while (i < o->GetNumSezioni() && o->GetSezione(i) != v)
                ++i;
            posizioni.emplace_back(v->GetPosizione(), i + 1);
        }
    } ascolta;
    ascolta.v = v;
    ascolta.o = &offer();
    // The drops of its old place, which its new place must not keep.
    constexpr int kPerditeVecchie = 77;
    v->perditeInterne = kPerditeVecchie;
    const int indicePrima = indice(SezVentilatore);
    {
        const Connection c = updateHints().attach(&ascolta);
        scegliSezione(0);
        clicca(kPlenum);
    }
    EXPECT_EQ(indice(SezVentilatore), indicePrima + 1);
    ASSERT_FALSE(ascolta.posizioni.empty()) << "hint 1044";
    for (const auto& [numero, posto] : ascolta.posizioni)
        EXPECT_EQ(numero, posto) << "numbered before the hint";
    EXPECT_GE(v->rigaselezionata, 0);
    EXPECT_NE(v->perditeInterne, kPerditeVecchie) << "the line's drops computed again";
    EXPECT_DOUBLE_EQ(v->pressioneTotale, v->perditeInterne + v->staticautile + v->extrapress);
    EXPECT_TRUE(v->IsValida());

    EXPECT_TRUE(unscripted.isEmpty()) << unscripted.join(u',').toStdString();
}

// The chart of the fan taken, as a fan engineer reads it: its speed curves
// fall with the flow, and each, moved to the fan's speed by the fan laws,
// passes through the working point drawn, whatever speed it was drawn for.
void VerificaGrafico(CVentMandata& v) {
    SCOPED_TRACE(v.datiFunzionamento.Designazione().toStdString());
    CGXFanGraphControl chart;
    v.DrawGrafico(&chart);
    ASSERT_FALSE(chart.Curves().empty());
    const linea& punto = chart.Curves().back();
    ASSERT_EQ(punto.points.size(), 1u) << "the working point last";
    const double q = punto.points[0].x, pw = punto.points[0].y;
    EXPECT_NEAR(pw, v.staticautile + v.perditeInterne + v.extrapress, 1);
    int velocita = 0;
    double fine = 0; // where the curves end at the fan's speed
    const int giri = v.datiFunzionamento.NFunzi();
    for (const linea& l : chart.Curves())
        if (l.kind == 0 && l.points.size() >= 2 && l.value > 0) {
            ++velocita;
            EXPECT_LT(l.points.back().y, l.points.front().y) << l.value << " rpm falls with the flow";
            fine = std::max(fine, l.points.back().x * giri / l.value);
        }
    EXPECT_GE(velocita, 5);
    const std::vector<double> pressioni = pressioniAllaVelocita(chart, giri, q);
    EXPECT_FALSE(pressioni.empty()) << "the working point " << q << " m3/h lies within the fan's curves at "
                                    << giri << " rpm, which end at " << fine << " m3/h";
    for (double pa : pressioni)
        EXPECT_NEAR(pa, pw, 0.01 * pw);
}

// Fan kinds and useful static pressures of the chart checks.
struct CasoGrafico {
    const char* nome;
    int genere;
    const char* utile;
};
constexpr CasoGrafico kCasiGrafico[] = {{"plug fan, 150 Pa", opzvent::PlugFan, "150"},
                                        {"housed fan, 700 Pa", opzvent::Housed146, "700"},
                                        {"housed fan, 150 Pa", opzvent::Housed146, "150"}};

// The page's fan of the kind, searched for the pressure typed.
void FanSelectionFrame::cerca(CVentilView* p, int genere, const char* utile) {
    CSectionGridModel& m = p->GrigliaOpzioni()->model();
    for (int r = 1; r <= m.grid().rowCount(); ++r)
        if (m.grid().value(r, CSectionGridModel::ColAccessorio).toInt() == opzvent::GenereVentilatore &&
            m.grid().value(r, CSectionGridModel::ColValore).toInt() != genere) {
            m.grid().SetValue(r, CSectionGridModel::ColValore, QString::number(genere));
            m.OnSceltaLista(r, CSectionGridModel::ColValore);
        }
    auto* e = qobject_cast<QLineEdit*>(vedi(p, ctlvent::StaticaUtile));
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, QString::fromLatin1(utile));
    seleziona(p);
}

// The fan the search takes: its chart agrees with it.
TEST_F(FanSelectionFrame, TheChartsWorkingPointLiesOnTheChosenFansSpeedCurve) {
    build({kAssoluto, kVentilatore});
    for (const CasoGrafico& k : kCasiGrafico) {
        SCOPED_TRACE(k.nome);
        CVentilView* p = pagina();
        ASSERT_NE(p, nullptr);
        cerca(p, k.genere, k.utile);
        CVentMandata* v = fan();
        ASSERT_GE(v->rigaselezionata, 0) << said().toStdString();
        ASSERT_EQ(v->GetValoreAccessorio(opzvent::GenereVentilatore), k.genere);
        VerificaGrafico(*v);
    }
    EXPECT_TRUE(unscripted.isEmpty()) << unscripted.join(u',').toStdString();
}

// Every fan the grid offers, ticked in turn, has a chart that agrees with it.
TEST_F(FanSelectionFrame, TheChartsWorkingPointLiesOnEveryOfferedFansSpeedCurve) {
    build({kAssoluto, kVentilatore});
    for (const CasoGrafico& k : kCasiGrafico) {
        SCOPED_TRACE(k.nome);
        CVentilView* p = pagina();
        ASSERT_NE(p, nullptr);
        cerca(p, k.genere, k.utile);
        const int righe = p->Selezione()->griglia.rowCount();
        ASSERT_GE(righe, 1) << said().toStdString();
        for (int riga = 1; riga <= righe; ++riga) {
            spunta(p, riga);
            ASSERT_EQ(fan()->rigaselezionata, riga);
            VerificaGrafico(*fan());
        }
    }
    EXPECT_TRUE(unscripted.isEmpty()) << unscripted.join(u',').toStdString();
}

// The pictures a sales engineer looks at, from real searches in the
// window (written to the folder ZAN_SCREENSHOTS names): the page in the
// section pane at 96 and 144 dpi, the chart dialog and its printout, for a
// first-maker plug fan, a housed fan and a second-maker fan.
TEST_F(FanSelectionFrame, PicturesOfRealSearches) {
    build({kAssoluto, kVentilatore});
    const QString cartella = cartellaFoto();
    struct Caso {
        const char* nome;
        std::function<void(CVentilView*)> prepara;
    };
    const auto opzione = [](CVentilView* p, int accessorio, int valore) {
        CSectionGridModel& m = p->GrigliaOpzioni()->model();
        for (int r = 1; r <= m.grid().rowCount(); ++r)
            if (m.grid().value(r, CSectionGridModel::ColAccessorio).toInt() == accessorio) {
                m.grid().SetValue(r, CSectionGridModel::ColValore, QString::number(valore));
                m.OnSceltaLista(r, CSectionGridModel::ColValore);
                return;
            }
        ADD_FAILURE() << "no option " << accessorio;
    };
    const Caso casi[] = {
        {"plug", [](CVentilView*) {}},
        // 700 Pa: the smaller housed fans run above the recommended outlet velocity.
        {"cassa",
         [&](CVentilView* p) {
             opzione(p, opzvent::GenereVentilatore, opzvent::Housed146);
             auto* utile = qobject_cast<QLineEdit*>(vedi(p, ctlvent::StaticaUtile));
             utile->setFocus();
             utile->selectAll();
             QTest::keyClicks(utile, QStringLiteral("700"));
         }},
        {"ziehl",
         [&](CVentilView* p) {
             opzione(p, opzvent::GenereVentilatore, 478);
             auto* cb = qobject_cast<QComboBox*>(vedi(p, ctlvent::Produttore));
             const int i = cb->findData(3);
             ASSERT_GE(i, 0);
             cb->setCurrentIndex(i);
             Q_EMIT cb->activated(i);
         }},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        CVentilView* p = pagina();
        ASSERT_NE(p, nullptr);
        k.prepara(p);
        QApplication::processEvents();
        seleziona(p);
        CVentMandata* v = fan();
        const grid::GridParam& g = p->Selezione()->griglia;
        ASSERT_GE(g.rowCount(), 1) << said().toStdString();
        if (g.rowCount() >= 2) spunta(p, 2);
        ASSERT_GE(v->rigaselezionata, 0);
        p->Scorrimento()->ensureWidgetVisible(p->Control(ctlvent::Risultati));
        QApplication::processEvents();
        const QString nome = QStringLiteral("pannello-%1").arg(QLatin1String(k.nome));
        if (!cartella.isEmpty()) {
            frame->grab().save(QDir(cartella).filePath(nome + QStringLiteral("-96dpi.png")));
            constexpr double kScala = 1.5;
            QImage grande(frame->size() * kScala, QImage::Format_ARGB32);
            grande.setDevicePixelRatio(kScala);
            grande.fill(Qt::white);
            frame->render(&grande);
            grande.save(QDir(cartella).filePath(nome + QStringLiteral("-144dpi.png")));
        }
        ScopedDialogScript script([&](QDialog& d, const QString&) {
            auto* dlg = qobject_cast<CDlgVentGraph*>(&d);
            if (!dlg) return int(QDialog::Rejected);
            dlg->resize(1000, 700);
            dlg->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg));
            if (!cartella.isEmpty()) {
                dlg->grab().save(
                    QDir(cartella).filePath(QStringLiteral("grafico-%1.png").arg(QLatin1String(k.nome))));
                if (dlg->Print(1) && QFile::exists(dlg->LastPdf())) {
                    const QString pdf =
                        QDir(cartella).filePath(QStringLiteral("grafico-%1.pdf").arg(QLatin1String(k.nome)));
                    QFile::remove(pdf);
                    QFile::copy(dlg->LastPdf(), pdf);
                }
            }
            dlg->hide();
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(qobject_cast<QPushButton*>(vedi(p, ctlvent::Grafico)), Qt::LeftButton);
        QApplication::processEvents();
    }
    EXPECT_TRUE(unscripted.isEmpty()) << unscripted.join(u',').toStdString();
}

// The page's controls used as a user does, each followed by the real
// selection it starts or feeds: what the section holds and what the grid
// lists afterwards.
TEST_F(FanSelectionFrame, ThePagesControlsDriveTheRealSelection) {
    build({kAssoluto, kVentilatore});
    CVentilView* p = pagina();
    ASSERT_NE(p, nullptr);
    CVentMandata* v = fan();
    const grid::GridParam& g = p->Selezione()->griglia;
    const auto nomi = [&] {
        QStringList n;
        for (int r = 1; r <= g.rowCount(); ++r)
            n << g.value(r, 2);
        return n;
    };
    const auto tutti = [&](const char* prefisso) {
        const QStringList n = nomi();
        return !n.isEmpty() && std::all_of(n.begin(), n.end(), [&](const QString& t) {
            return t.startsWith(QLatin1String(prefisso));
        });
    };
    // The working point's air flow, as the chart draws it.
    const auto portataDelPunto = [&] {
        CGXFanGraphControl c;
        v->DrawGrafico(&c);
        return c.Curves().empty() || c.Curves().back().points.empty() ? -1.0 : c.Curves().back().points[0].x;
    };
    ASSERT_TRUE(tutti("NP")) << nomi().join(u',').toStdString();
    // A supply fan is never inverted: the box stays disabled.
    EXPECT_FALSE(p->Control(ctlvent::Inverti)->isEnabled());

    // Option 51 to a housed fan: the first maker's housed fans.
    opzione(p, opzvent::GenereVentilatore, opzvent::Housed146);
    seleziona(p);
    EXPECT_EQ(v->ditta, 0);
    EXPECT_TRUE(tutti("TH")) << nomi().join(u',').toStdString();
    EXPECT_GE(v->rigaselezionata, 0);

    // Back to a plug fan, then the second maker: the run lists its fans.
    opzione(p, opzvent::GenereVentilatore, opzvent::PlugFan);
    scegli(p, ctlvent::Produttore, 3);
    seleziona(p);
    EXPECT_EQ(v->ditta, 3);
    EXPECT_TRUE(tutti("ZP")) << nomi().join(u',').toStdString();
    ASSERT_GE(v->rigaselezionata, 0) << said().toStdString();

    // Its EC series: the PMBlue box and the fan wall are offered; a wall of
    // four is searched for.
    scegli(p, ctlvent::Serie, 2);
    seleziona(p);
    ASSERT_GE(v->rigaselezionata, 0) << said().toStdString();
    EXPECT_TRUE(p->Control(ctlvent::PMBlue)->isVisible());
    ASSERT_TRUE(p->Control(ctlvent::ZWall)->isVisible());
    program.messages->clear();
    scegli(p, ctlvent::ZWall, 4);
    EXPECT_EQ(v->ZWALL, 4);
    // No fan of the demo catalogue fits a wall of four in this unit: the run
    // tells so and leaves the section without a valid fan.
    EXPECT_TRUE(said().contains(theTextTable.Text(1161099).trimmed())) << said().toStdString();
    EXPECT_EQ(g.rowCount(), 0);
    EXPECT_FALSE(v->IsValida());
    // PMBlue ticked: no wall with it (a section without a valid fan waits
    // for "Seleziona").
    {
        auto* pm = qobject_cast<QCheckBox*>(vedi(p, ctlvent::PMBlue));
        QTest::mouseClick(pm, Qt::LeftButton, {}, QPoint(6, pm->height() / 2));
        QApplication::processEvents();
    }
    EXPECT_EQ(v->PMBLUE, 1);
    EXPECT_EQ(v->ZWALL, 1);
    EXPECT_FALSE(p->Control(ctlvent::ZWall)->isVisible());
    seleziona(p);
    EXPECT_GE(v->rigaselezionata, 0);
    EXPECT_TRUE(v->IsValida());

    // The first maker's housed fans again, as twin fans side by side: the
    // share typed is each fan's part of the flow.
    scegli(p, ctlvent::Produttore, 0);
    EXPECT_EQ(v->ditta, 0);
    EXPECT_EQ(v->PMBLUE, 0);
    opzione(p, opzvent::GenereVentilatore, opzvent::Housed146);
    opzione(p, opzvent::Gemellare, 582);
    ASSERT_TRUE(p->Control(ctlvent::Percentuale)->isEnabled());
    struct Quota {
        const char* testo;
        double attesa; // the share kept
        bool avviso;   // text 148030 told
    };
    const Quota quote[] = {{"75", 75, false}, {"120", 100, true}, {"40", 50, true}, {"60", 60, false}};
    for (const Quota& k : quote) {
        SCOPED_TRACE(k.testo);
        program.messages->clear();
        quota(p, QString::fromLatin1(k.testo));
        seleziona(p);
        EXPECT_EQ(said().contains(theTextTable.Text(148030).trimmed()), k.avviso) << said().toStdString();
        EXPECT_DOUBLE_EQ(v->PERCDOPPIOVENT, k.attesa);
        EXPECT_DOUBLE_EQ(v->percVentilatore, k.attesa);
        ASSERT_GE(v->rigaselezionata, 0)
            << said().toStdString() << " rows " << g.rowCount() << " kind " << v->GetValoreAccessorio(51)
            << " ditta " << v->ditta << " numDoppio " << v->numDoppio;
        EXPECT_NEAR(portataDelPunto(), std::floor(k.attesa / 100 * v->portata), 1);
    }
    EXPECT_TRUE(unscripted.isEmpty()) << unscripted.join(u',').toStdString();
}

} // namespace
} // namespace zantest
