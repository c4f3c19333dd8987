// The steam coil page in the main window's section pane, offscreen: added
// from the palette (line 1), typed and calculated with the coil library
// every test program binds, the unit redrawn and priced; its list rules;
// the pictures a sales engineer looks at (ZAN_SCREENSHOTS).
#include "sections/coils/views/BatteriaCondView.h"
#include "foundation/text/Language.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/coils/BatteriaCondSect.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/FrameFixture.h"
#include "tests/ui/SizeWizardScript.h"
#include "tests/ui/VentDemoSuRicalcolo.h"
#include "ui/ZanDoc.h"
#include "ui/views/CommandTable.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/MainFrame.h"
#include "ui/views/PriceDialog.h"
#include "ui/views/SectionPalette.h"
#include "ui/views/WorkspaceBar.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace zan;

namespace {

constexpr int kMiscela = 1089, kFiltro = 1092, kVapore = 1086, kVentilatore = 1094;
constexpr int kPrezzo = 32778;

class SteamPage : public zantest::ShownFrameFixture {
protected:
    // The fans are chosen where the program recalculates them.
    zantest::VentDemoSuRicalcolo ventilatori_{[this] { return frame ? frame->Offer() : nullptr; }};
    // The unit from the palette's buttons and the size wizard (050).
    void costruisci() {
        auto* palette = frame->m_wndWorkspace1->findChild<CSelSectionView*>();
        ASSERT_NE(palette, nullptr);
        for (int b : {kMiscela, kFiltro, kVapore, kVentilatore}) {
            ASSERT_NE(palette->Button(b), nullptr) << b;
            QTest::mouseClick(palette->Button(b), Qt::LeftButton);
            QApplication::processEvents();
        }
        ScopedDialogScript script([](QDialog& d, const QString&) {
            return zantest::AnswerSizeWizard(d, QStringLiteral("5000"), 2);
        });
        QTest::mouseClick(palette->WizardButton(), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(offer().IDMacchina, zantest::demo::kMacchina050) << said().toStdString();
    }
    int indice() const {
        for (int i = 0; i < offer().GetNumSezioni(); ++i)
            if (offer().GetSezione(i)->IdSezione == SezBatteriaCond) return i;
        return -1;
    }
    CBatteriaCondView* pagina() {
        const int i = indice();
        if (i < 0) return nullptr;
        SendMessage(msg::ShowSectionView, WParam(i), 0);
        QApplication::processEvents();
        CTabFormView* v = frame->m_arViews[size_t(i)];
        return v ? dynamic_cast<CBatteriaCondView*>(v->GetVista(0)) : nullptr;
    }
    template <class W> static W* ctl(CBatteriaCondView* p, int id) {
        return qobject_cast<W*>(p->Control(id));
    }
    static void scrivi(CBatteriaCondView* p, int id, const QString& t) {
        QLineEdit* e = ctl<QLineEdit>(p, id);
        e->selectAll();
        QTest::keyClicks(e, t);
    }
    // The text of the caption on the row of control id, in the page's grid.
    static QString didascalia(CBatteriaCondView* p, int id) {
        auto* grid = qobject_cast<QGridLayout*>(p->Scorrimento()->widget()->layout());
        if (!grid || grid->indexOf(p->Control(id)) < 0) return {};
        int riga = 0, colonna = 0, righe = 0, colonne = 0;
        grid->getItemPosition(grid->indexOf(p->Control(id)), &riga, &colonna, &righe, &colonne);
        QLayoutItem* a = grid->itemAtPosition(riga, 0);
        auto* l = a ? qobject_cast<QLabel*>(a->widget()) : nullptr;
        return l ? l->text() : QString();
    }
    static void scegli(CBatteriaCondView* p, int id, int indice) {
        QComboBox* c = ctl<QComboBox>(p, id);
        c->setCurrentIndex(indice);
        Q_EMIT c->activated(indice);
    }
    void prezza() {
        frame->Commands().UpdateAll();
        ASSERT_TRUE(frame->Commands().Action(kPrezzo)->isEnabled());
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
    void foto(const QString& nome) {
        QApplication::processEvents();
        const QImage img = frame->grab().toImage();
        ASSERT_FALSE(img.isNull());
        const QString folder = qEnvironmentVariable("ZAN_SCREENSHOTS");
        if (folder.isEmpty()) return;
        img.save(QDir(folder).filePath(nome + QStringLiteral("-96dpi.png")));
        constexpr double kScala = 1.5;
        QImage grande(frame->size() * kScala, QImage::Format_ARGB32);
        grande.setDevicePixelRatio(kScala);
        grande.fill(Qt::white);
        frame->render(&grande);
        grande.save(QDir(folder).filePath(nome + QStringLiteral("-144dpi.png")));
    }
};

} // namespace

TEST_F(SteamPage, PaletteAddsItAndThePageCalculatesAndPricesIt) {
    costruisci();
    ASSERT_NE(indice(), -1) << "the palette's steam coil";
    auto* b = dynamic_cast<CBatteriaCondSect*>(offer().GetSezione(indice()));
    ASSERT_NE(b, nullptr);
    CBatteriaCondView* p = pagina();
    ASSERT_NE(p, nullptr) << said().toStdString();
    EXPECT_TRUE(p->IsInizializzato());
    EXPECT_TRUE(frame->m_wndWorkspace->windowTitle().startsWith(::theTextTable.Text(10210).trimmed()))
        << frame->m_wndWorkspace->windowTitle().toStdString();
    // The page scrolls in the pane the frame first opens with.
    ASSERT_NE(p->Scorrimento(), nullptr);
    EXPECT_GT(p->Scorrimento()->widget()->sizeHint().height(), 0);

    // The geometry list offers P40 only; the fluid is steam, not to be changed.
    EXPECT_EQ(ctl<QComboBox>(p, 1014)->count(), 1);
    EXPECT_FALSE(ctl<QComboBox>(p, 1044)->isEnabled());
    // The manual selection shows the choices; aluminium fins of 0.11 mm
    // give the 0.20 mm ones, the 0.6 mm stainless tubes their 1.0 mm ones.
    scegli(p, 1047, 0);
    EXPECT_TRUE(ctl<QComboBox>(p, 1016)->isVisibleTo(p));
    scegli(p, 1027, 0);
    EXPECT_EQ(ctl<QComboBox>(p, 1027)->currentIndex(), 4);
    scegli(p, 1016, 1);
    EXPECT_EQ(ctl<QComboBox>(p, 1016)->currentIndex(), 2);
    scegli(p, 1016, 0);
    scegli(p, 1047, 1);
    EXPECT_FALSE(ctl<QComboBox>(p, 1016)->isVisibleTo(p)) << "the automatic selection chooses the tubes";

    // Air at 10 C to 40 C with steam of 3 bar.
    scrivi(p, 1009, QStringLiteral("10"));
    scrivi(p, 1011, QStringLiteral("50"));
    scrivi(p, 1010, QStringLiteral("40"));
    scrivi(p, 1013, QStringLiteral("3"));
    QTest::mouseClick(ctl<QPushButton>(p, 1045), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_GT(b->Ranghi, 0) << said().toStdString();
    EXPECT_EQ(b->TipoBatt, 94);
    EXPECT_NEAR(b->TempCond, 133.5, 0.2);
    EXPECT_FALSE(ctl<QLabel>(p, 1046)->text().isEmpty());
    EXPECT_EQ(ctl<QLabel>(p, 1108)->text(), QString::asprintf("%.0f", b->PortataLiq));
    // The steam side's flow and drop under the fluid texts the coil pages
    // share, the condensate's drop under its own.
    EXPECT_EQ(didascalia(p, 1108).toStdString(), ::theTextTable.Text(14590).trimmed().toStdString());
    EXPECT_EQ(didascalia(p, 1109).toStdString(), ::theTextTable.Text(47640).trimmed().toStdString());
    EXPECT_EQ(didascalia(p, 1112).toStdString(), ::theTextTable.Text(40750).trimmed().toStdString());
    EXPECT_NE(::theTextTable.Text(40750).trimmed(), ::theTextTable.Text(47640).trimmed());
    foto(QStringLiteral("coil-steam-pressure"));
    QScrollBar* barra = p->Scorrimento()->verticalScrollBar();
    barra->setValue(barra->maximum());
    foto(QStringLiteral("coil-steam-results"));
    barra->setValue(0);

    // An input change clears the rows; calculated again, the unit is priced.
    scrivi(p, 1009, QStringLiteral("12"));
    EXPECT_EQ(b->Ranghi, 0);
    QTest::mouseClick(ctl<QPushButton>(p, 1045), Qt::LeftButton);
    ASSERT_GT(b->Ranghi, 0);
    prezza();
    EXPECT_TRUE(offer().HasPrezzo()) << said().toStdString();
    EXPECT_GT(b->PrezzoBatteria, 0);

    // Neither pressure nor temperature: 47510, nothing calculated.
    scrivi(p, 1013, QStringLiteral("0"));
    scrivi(p, 1012, QStringLiteral("0"));
    program.messages->clear();
    offer().TestMode = false;
    QTest::mouseClick(ctl<QPushButton>(p, 1045), Qt::LeftButton);
    EXPECT_EQ(b->Ranghi, 0);
    EXPECT_TRUE(said().contains(::theTextTable.Text(47510).trimmed())) << said().toStdString();
}

// While a unit loads, the page only shows its coil: the unit calculates its
// loaded coils itself, on the design as it was stored. Calculated again by
// the page on the stored outlet (the achieved one, to two decimals), the
// 1-row coil would fall short by the rounding and come back with 2 rows.
TEST_F(SteamPage, ALoadingUnitLeavesTheCoilToItsOwnRecalculation) {
    costruisci();
    auto* b = dynamic_cast<CBatteriaCondSect*>(offer().GetSezione(indice()));
    ASSERT_NE(b, nullptr);
    CBatteriaCondView* p = pagina();
    ASSERT_NE(p, nullptr);
    scrivi(p, 1009, QStringLiteral("-5"));
    scrivi(p, 1011, QStringLiteral("80"));
    scrivi(p, 1010, QStringLiteral("20"));
    scrivi(p, 1013, QStringLiteral("2"));
    QTest::mouseClick(ctl<QPushButton>(p, 1045), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(b->Ranghi, 1) << said().toStdString();
    const QString sigla = b->Sigla;
    // As the load leaves it: the design is the stored outlet.
    b->ValoreRichiesto = std::round(b->Tgout * 100) / 100;
    offer().InCaricamento = true;
    offer().SezioniCaricate = true;
    CHintObj valore(1);
    frame->m_pDoc->UpdateAllViews(nullptr, hint::UnitRecalculated, &valore);
    QApplication::processEvents();
    offer().InCaricamento = false;
    EXPECT_EQ(b->Ranghi, 1);
    EXPECT_EQ(b->Sigla, sigla);
}
