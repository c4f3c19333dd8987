// The deck moves and pricing in the window of the program's own start, as a
// user makes them: a unit built from the palette, sized in the size wizard
// and priced in the price dialog; a section put on the upper deck with
// Ctrl+Up and back with Ctrl+Down; a unit of the kinds whose own sections
// are not built yet priced, saved and printed like the others.
#include "foundation/controls/views/DAOCombo.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/coils/BatteriaElettricaCalcolo.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/views/TabFormView.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/PaletteUnit.h"
#include "tests/ui/VentDemoSuRicalcolo.h"
#include "ui/views/CommandTable.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/FrameStep.h"
#include "ui/views/Grid1.h"
#include "ui/views/MainFrame.h"
#include "ui/views/PriceDialog.h"
#include "ui/views/SectionPalette.h"
#include "ui/views/SelAhuWizard.h"
#include "ui/views/Splash.h"
#include "ui/views/ZanView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace zantest {
namespace {

using namespace zan;

// Palette buttons: mixing box, panel filter, cooling coil, heating coil,
// electric heater, silencer, fan.
constexpr int kMiscela = 1089, kFiltro = 1092, kFredda = 1147, kCalda = 1081, kElettrica = 1085,
              kSilenziatore = 1096, kVentilatore = 1094;
// Commands: price, save, print.
constexpr int kPrezzo = 32778, kSalva = 32776, kStampa = 32822;

// A section's place in the unit: its kind, on which deck. (The plenum the
// program places in front of a fan is made again by each check.)
using Posto = std::pair<int, bool>;

class DeckMoves : public PaletteFrameFixture {
public:
    // The fans are chosen where the program recalculates them.
    zantest::VentDemoSuRicalcolo ventilatori_{[this] { return frame ? frame->Offer() : nullptr; }};
    bool enabled(int id) {
        frame->Commands().UpdateAll();
        return frame->Commands().Action(id)->isEnabled();
    }
    std::vector<Posto> posti() const {
        std::vector<Posto> p;
        for (const CBaseSect* s : offer().ListaSezioni)
            p.push_back({s->IdSezione, s->OnTop != 0});
        return p;
    }
    // The price dialog from the toolbar: calculate, then OK.
    void price() {
        ASSERT_TRUE(enabled(kPrezzo));
        ScopedDialogScript script([&](QDialog& d, const QString&) {
            auto& sheet = static_cast<CDlgPrezziSheet&>(d);
            sheet.show();
            QApplication::processEvents();
            QTest::mouseClick(sheet.Page()->Control<QPushButton>(1141), Qt::LeftButton);
            QTest::mouseClick(sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
            return sheet.result();
        });
        QTest::mouseClick(frame->m_wndToolBar->widgetForAction(frame->Commands().Action(kPrezzo)),
                          Qt::LeftButton);
        QApplication::processEvents();
    }
    // A click on a section in the unit view.
    void select(int index) {
        CZanView* v = view();
        v->viewport()->repaint();
        const QRect r = offer().GetSezione(index)->RettSimbolo.normalized();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {},
                          r.center() - QPoint(v->horizontalScrollBar()->value(), 0));
        QApplication::processEvents();
        ASSERT_EQ(offer().PuntoInserimento, index);
    }
    void key(Qt::Key k) {
        QTest::keyClick(view(), k, Qt::ControlModifier);
        QApplication::processEvents();
    }
};

TEST_F(DeckMoves, ACoilPutOnTopIsPricedAgainAndCtrlDownBringsItBack) {
    build({kMiscela, kFiltro, kFredda, kCalda, kVentilatore});
    price();
    ASSERT_TRUE(offer().HasPrezzo()) << said().toStdString();
    const std::vector<Posto> prima = posti();

    for (const int tipo : {SezBatteriaCalda, SezBatteriaFredda}) {
        SCOPED_TRACE(tipo);
        const int i = indice(tipo);
        ASSERT_NE(i, -1);
        const CBaseSect* coil = offer().GetSezione(i);
        select(i);
        key(Qt::Key_Up);
        ASSERT_TRUE(coil->OnTop) << "on the upper deck";
        // The moved section stays selected: Ctrl+Down takes it back at once.
        EXPECT_EQ(offer().GetSezione(offer().PuntoInserimento), coil);
        key(Qt::Key_Down);
        EXPECT_EQ(posti(), prima) << "the section list as it was";

        // Up again: a unit the move made is one that can be priced, and save
        // and print follow its price.
        select(indice(tipo));
        key(Qt::Key_Up);
        ASSERT_TRUE(coil->OnTop);
        EXPECT_TRUE(offer().IsSezioniCalcolate());
        EXPECT_TRUE(enabled(kPrezzo));
        EXPECT_EQ(enabled(kSalva), offer().HasPrezzo());
        EXPECT_EQ(enabled(kStampa), offer().HasPrezzo());
        price();
        EXPECT_TRUE(offer().HasPrezzo()) << said().toStdString();
        EXPECT_TRUE(enabled(kSalva));
        EXPECT_TRUE(enabled(kStampa));
        // Once priced, the coil selected on its deck comes back down.
        int sopra = -1;
        for (int k = 0; k < offer().GetNumSezioni(); ++k)
            if (offer().GetSezione(k) == coil) sopra = k;
        select(sopra);
        key(Qt::Key_Down);
        EXPECT_EQ(posti(), prima) << "the section list as it was";
        EXPECT_TRUE(enabled(kPrezzo));
    }
    EXPECT_TRUE(unscripted.isEmpty()) << unscripted.join(u',').toStdString();
}

// The two coils of the palette are the coil kind: named in their tabs,
// drawn with their symbols in their colours, described in the tool-tip,
// then weighed and priced with the unit.
TEST_F(DeckMoves, TheCoilsOfThePaletteAreNamedDrawnWeighedAndPriced) {
    build({kFredda, kCalda, kVentilatore});
    struct Atteso {
        int tipo;
        const char* nome;
        bool blu; // the cooling coil's symbol is blue, the heating coil's red
    };
    for (const Atteso& a : {Atteso{SezBatteriaFredda, "Batteria di raffreddamento", true},
                            Atteso{SezBatteriaCalda, "Batteria di riscaldamento", false}}) {
        SCOPED_TRACE(a.nome);
        const int i = indice(a.tipo);
        ASSERT_NE(i, -1);
        auto* b = dynamic_cast<CBatteriaSect*>(offer().GetSezione(i));
        ASSERT_NE(b, nullptr) << "the coil kind, not a base section";
        EXPECT_EQ(b->GetNomeSezione(0), QString::fromLatin1(a.nome));
        ASSERT_LT(size_t(i), frame->m_arViews.size());
        EXPECT_EQ(frame->m_arViews[size_t(i)]->GetLabel(0), QString::fromLatin1(a.nome));
        // Its symbol, in its colour.
        CZanView* v = view();
        v->viewport()->repaint();
        const QRect r = b->RettSimbolo.normalized();
        ASSERT_FALSE(r.isEmpty());
        const QPoint scroll(v->horizontalScrollBar()->value(), 0);
        const QImage picture = v->viewport()->grab(r.translated(-scroll)).toImage();
        int colorati = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                if (a.blu ? c.blue() > c.red() + 60 : c.red() > c.blue() + 60) ++colorati;
            }
        EXPECT_GT(colorati, 20);
        const QString tip = v->ToolTipText(r.center() - scroll);
        EXPECT_FALSE(tip.isEmpty());
        EXPECT_EQ(tip, b->GetTestoDimensioni().left(80));
        EXPECT_FALSE(tip.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << tip.toStdString();
    }
    price();
    ASSERT_TRUE(offer().HasPrezzo()) << said().toStdString();
    for (const int tipo : {SezBatteriaFredda, SezBatteriaCalda}) {
        SCOPED_TRACE(tipo);
        auto* b = dynamic_cast<CBatteriaSect*>(offer().GetSezione(indice(tipo)));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->GetStatoPrezzoBatteria(), StatoPrezzoBatteria::Calcolato)
            << b->GetMotivoPrezzoBatteria().toStdString();
        EXPECT_GE(b->Ranghi, 1);
        EXPECT_GT(b->PrezzoBatteria, 0);
        EXPECT_GT(b->Prezzo, COleCurrency());
        EXPECT_GT(b->GetPeso(), 10) << "a coil weighs more than its sheet parts";
    }
    EXPECT_EQ(frame->DialogBarText(1162), QString::asprintf("%.0fkg", offer().PESO_UTA));
    EXPECT_TRUE(unscripted.isEmpty()) << unscripted.join(u',').toStdString();
}

TEST_F(DeckMoves, AUnitOfKindsNotBuiltYetIsPricedSavedAndPrinted) {
    // The electric heater is valid once its solver answered: a fake solver
    // in the profile's solver folder sizes it as the unit is sized.
    QTemporaryDir solutore;
    ASSERT_TRUE(solutore.isValid());
    {
        QFile f(solutore.filePath(QString::fromLatin1(kNomeSolutore)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            "#!/bin/sh\nprintf '%s\\n' a=1 WTotali=6000 a=3 a=4 a=5 a=6 a=7 a=8 a=9 LBase=940 LAltezza=600 "
            "a=12 a=13 P=160 R=2 'Prezzo=512,00' 'Peso=15000' E=0 > export/datiout.ltn\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    program.app->profile().WriteProfileString(QStringLiteral("Path"), QStringLiteral("ResistorPath"),
                                              solutore.path());
    build({kMiscela, kFiltro, kCalda, kElettrica, kSilenziatore, kVentilatore});
    ASSERT_NE(indice(SezBatteriaElettrica), -1);
    ASSERT_NE(indice(SezSilenziatore), -1);
    for (const CBaseSect* s : offer().ListaSezioni)
        EXPECT_TRUE(const_cast<CBaseSect*>(s)->IsValida()) << s->IdSezione;
    EXPECT_GT(offer().CalcLunghezzaMacchina(), 0);
    EXPECT_TRUE(enabled(kPrezzo));
    price();
    EXPECT_TRUE(offer().HasPrezzo()) << said().toStdString();
    EXPECT_TRUE(enabled(kSalva));
    EXPECT_TRUE(enabled(kStampa));

    // The electric heater goes up and comes back the same way.
    const std::vector<Posto> prima = posti();
    select(indice(SezBatteriaElettrica));
    key(Qt::Key_Up);
    EXPECT_TRUE(offer().GetSezione(offer().PuntoInserimento)->OnTop);
    EXPECT_TRUE(enabled(kPrezzo));
    key(Qt::Key_Down);
    EXPECT_EQ(posti(), prima);
    EXPECT_TRUE(unscripted.isEmpty()) << unscripted.join(u',').toStdString();
}

} // namespace
} // namespace zantest
