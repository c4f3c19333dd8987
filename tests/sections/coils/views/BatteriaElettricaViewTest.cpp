// The electric heater page in the main window's section pane, offscreen: the
// palette adds the heater, the size wizard sizes the unit, the page
// calculates with a fake heater solver (the profile's solver folder), tells
// the frame (1036), the price dialog prices the heater; the page scrolls in
// the pane the frame first opens with; pictures at 96 and 144 dpi (written
// to the folder ZAN_SCREENSHOTS names).
#include "sections/coils/views/BatteriaElettricaView.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/coils/BatteriaElettricaCalcolo.h"
#include "sections/coils/BatteriaElettricaSect.h"
#include "sections/framework/views/TabFormView.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/FrameFixture.h"
#include "tests/ui/SizeWizardScript.h"
#include "ui/views/CommandTable.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/MainFrame.h"
#include "ui/views/PriceDialog.h"
#include "ui/views/SectionPalette.h"
#include "ui/views/WorkspaceBar.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace zan;

namespace zantest {
namespace {

// The palette button that adds the heater, and the command whose toolbar button opens the price
// dialog.
constexpr int kElettrica = 1085, kPrezzo = 32778;

// Runs the page against a shell script that stands in for the heater solver. A test calls
// costruisci() first, which leaves a heater section in a sized unit, then pagina() to show its
// page, and reads results both from the section and from the page's controls by id.
class HeaterPage : public ShownFrameFixture {
protected:
    // A fatal failure in the base SetUp returns only from that function, so it is tested here
    // before the frame or program is used.
    void SetUp() override {
        ShownFrameFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(solver_.isValid());
        // The fake solver answers a 940 x 600 heater of the power asked.
        QFile f(solver_.filePath(QString::fromLatin1(kNomeSolutore)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script finds its files under export/ relative to the directory it is started in. It
        // copies the WTotali it was asked for into the reply, so one script serves any power; the
        // other values are fixed. printf repeats its format for each argument, giving one
        // key=value per line. Price and weight carry a decimal comma: 812,40 must come back as
        // 812.4 in the price check.
        f.write(
            "#!/bin/sh\n"
            "w=$(sed -n 's/^WTotali=//p' export/DATIIN.LTN)\n"
            "printf '%s\\n' '[DATIOUT]=1' \"WTotali=$w\" a=3 a=4 a=5 a=6 a=7 a=8 a=9 LBase=940 LAltezza=600 "
            "a=12 a=13 Profondita=160 Ranghi=2 'Prezzo=812,40' 'Peso=21400,0' Errore=0 > "
            "export/datiout.ltn\n");
        // Closed before it is run: the text must be flushed to disk, and Linux refuses to execute
        // a file still open for writing.
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        program.app->profile().WriteProfileString(QStringLiteral("Path"), QStringLiteral("ResistorPath"),
                                                  solver_.path());
        // This wait is not held by the fixture, so TearDown puts kAttesaSolutoreMs back for the
        // tests that follow.
        SetAttesaSolutore(3000);
    }
    void TearDown() override {
        SetAttesaSolutore(kAttesaSolutoreMs);
        ShownFrameFixture::TearDown();
    }
    // Position of the first electric heater in the offer, or -1 when there is none.
    int indice() const {
        for (int i = 0; i < offer().GetNumSezioni(); ++i)
            if (offer().GetSezione(i)->IdSezione == SezBatteriaElettrica) return i;
        return -1;
    }
    // Looks the section up anew at each call; null without a heater, or when the section of that
    // kind has another class.
    CBatteriaElettricaSect* heater() const {
        const int i = indice();
        return i < 0 ? nullptr : dynamic_cast<CBatteriaElettricaSect*>(offer().GetSezione(i));
    }
    // The heater from the palette and the unit sized 050 in the size wizard.
    void costruisci() {
        // ASSERT macros need a void function and leave only this one, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        auto* palette = frame->m_wndWorkspace1->findChild<CSelSectionView*>();
        ASSERT_NE(palette, nullptr);
        QTest::mouseClick(palette->Button(kElettrica), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_NE(heater(), nullptr) << said().toStdString();
        // In place before the click, because the click opens the wizard and the script has to
        // answer it. The 5000 is the air flow in m3/h that the temperature rise is later worked
        // out from.
        ScopedDialogScript script(
            [](QDialog& d, const QString&) { return AnswerSizeWizard(d, QStringLiteral("5000"), 2); });
        QTest::mouseClick(palette->WizardButton(), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(offer().IDMacchina, demo::kMacchina050) << said().toStdString();
    }
    // Needs a heater in the offer, since indice() is used directly as the view index. Null when
    // the section has no view or its first page is of another class.
    CBatteriaElettricaView* pagina() {
        SendMessage(msg::ShowSectionView, WParam(indice()), 0);
        QApplication::processEvents();
        CTabFormView* v = frame->m_arViews[size_t(indice())];
        return v ? dynamic_cast<CBatteriaElettricaView*>(v->GetVista(0)) : nullptr;
    }
    // Null when the control is not a W, so the type asked for must match the widget behind the id.
    template <class W> static W* ctl(CBatteriaElettricaView* p, int id) {
        return qobject_cast<W*>(p->Control(id));
    }
    // The grab is checked on each run; files are written only when ZAN_SCREENSHOTS is set.
    void foto(const QString& nome) {
        QApplication::processEvents();
        const QImage img = frame->grab().toImage();
        ASSERT_FALSE(img.isNull());
        const QString folder = qEnvironmentVariable("ZAN_SCREENSHOTS");
        if (folder.isEmpty()) return;
        img.save(QDir(folder).filePath(nome + QStringLiteral("-96dpi.png")));
        // 144 / 96 = 1.5. A 1000 x 600 frame gives a 1500 x 900 image, and the matching device
        // pixel ratio lets render() go on painting in the frame's own coordinates.
        constexpr double kScala = 1.5;
        QImage grande(frame->size() * kScala, QImage::Format_ARGB32);
        grande.setDevicePixelRatio(kScala);
        // A new QImage holds undefined pixels until it is filled.
        grande.fill(Qt::white);
        frame->render(&grande);
        grande.save(QDir(folder).filePath(nome + QStringLiteral("-144dpi.png")));
    }

    // One folder per test, deleted with the fixture, so a test may rewrite the script without
    // touching the others.
    QTemporaryDir solver_;
};

} // namespace

TEST_F(HeaterPage, ThePaletteAddsTheHeaterAndItsPageCalculatesAndIsPriced) {
    ASSERT_NO_FATAL_FAILURE(costruisci());
    CBatteriaElettricaSect* h = heater();
    EXPECT_EQ(h->GetNomeSezione(0), ::theTextTable.Text(10240));
    // The unit's recalculation took the first catalogue heater and calculated it.
    EXPECT_EQ(h->Calcolata, 1) << said().toStdString();
    CBatteriaElettricaView* p = pagina();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(frame->m_wndWorkspace->windowTitle().startsWith(::theTextTable.Text(10240).trimmed()));
    auto* lista = ctl<QComboBox>(p, 1015);
    ASSERT_GT(lista->count(), 5) << "the class of the 050 face";
    // Searches the item data, not the row; -1 when no entry carries it.
    const int dodici = lista->findData(8);
    ASSERT_GE(dodici, 0);
    EXPECT_TRUE(lista->itemText(dodici).startsWith(QStringLiteral("12.50 kW")))
        << lista->itemText(dodici).toStdString();

    // The user picks 12.5 kW in 2 stages: the page calculates and tells the frame.
    int ridisegni = 0;
    {
        Connection ascolto = messageBus().listen(msg::RefreshUnitView, [&](unsigned, WParam, LParam) {
            ++ridisegni;
            return LResult(1);
        });
        lista->setCurrentIndex(dodici);
        // setCurrentIndex() from code does not emit activated(), which Qt keeps for a choice by
        // the user, so it is sent by hand.
        Q_EMIT lista->activated(dodici);
        QApplication::processEvents();
    }
    EXPECT_GE(ridisegni, 1);
    EXPECT_EQ(h->Calcolata, 1) << said().toStdString();
    EXPECT_DOUBLE_EQ(h->PotenzaElettrica, 12.5);
    EXPECT_EQ(h->NumeroStadi, 2);
    EXPECT_EQ(ctl<QLineEdit>(p, 1183)->text(), QStringLiteral("12.5"));
    EXPECT_EQ(ctl<QLineEdit>(p, 1182)->text(), QStringLiteral("2"));
    // 940, 600 and 160 are the script's LBase, LAltezza and Profondita; the first two fill four
    // places, hence the blanks. Power and number of stages follow.
    EXPECT_EQ(ctl<QLineEdit>(p, 1012)->text(), QStringLiteral(" 940X 600X160  12.5KW 2S"));
    // 12.5 kW on 5000 m3/h: 12.5 x 860 / (5000 x 1.2043 x 0.24) = 7.44 K.
    EXPECT_NEAR(h->DeltaT, 7.44, 0.02);
    // Compared with the section's own value in the same ten-digit format, so no rounding tolerance
    // is needed here.
    EXPECT_EQ(ctl<QLineEdit>(p, 1190)->text(), QString::number(h->DeltaT, 'g', 10));
    EXPECT_TRUE(ctl<QLabel>(p, 1380)->isVisible());
    EXPECT_EQ(ctl<QLabel>(p, 1380)->text(), ::theTextTable.Text(30135).trimmed());
    EXPECT_TRUE(h->IsValida());
    EXPECT_FALSE(ctl<QWidget>(p, 1272)->isVisible()) << "the isolator check box is hidden";

    // An edit of the power clears the calculation until the next one.
    ctl<QLineEdit>(p, 1183)->selectAll();
    QTest::keyClicks(ctl<QLineEdit>(p, 1183), QStringLiteral("125"));
    EXPECT_EQ(h->Calcolata, 0);
    // Ten times the power gives ten times the rise: 125 x 860 / (5000 x 1.2043 x 0.24) = 74.4 K,
    // over the limit, so the calculation is refused.
    QTest::mouseClick(ctl<QPushButton>(p, 1045), Qt::LeftButton);
    EXPECT_EQ(h->Calcolata, 0) << "125 kW: a rise above 50 K";
    ctl<QLineEdit>(p, 1183)->setText(QStringLiteral("12.5"));
    QTest::mouseClick(ctl<QPushButton>(p, 1045), Qt::LeftButton);
    EXPECT_EQ(h->Calcolata, 1) << said().toStdString();
    foto(QStringLiteral("heater-page"));

    // The price dialog prices the heater as the solver did.
    ScopedDialogScript script([&](QDialog& d, const QString&) {
        auto& sheet = static_cast<CDlgPrezziSheet&>(d);
        sheet.show();
        QApplication::processEvents();
        QTest::mouseClick(sheet.Page()->Control<QPushButton>(1141), Qt::LeftButton);
        QTest::mouseClick(sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        return sheet.result();
    });
    // Commands are updated before the click because Qt ignores a mouse click on a disabled tool
    // button.
    frame->Commands().UpdateAll();
    QTest::mouseClick(frame->m_wndToolBar->widgetForAction(frame->Commands().Action(kPrezzo)),
                      Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(offer().HasPrezzo()) << said().toStdString();
    // Fatal, because the next check reads element 0.
    ASSERT_GE(h->Prezzi.size(), 1u);
    EXPECT_EQ(h->Prezzi[0].prezzoUnitario,
              DoubleToCurrency(812.4 * GetConfigNumber(QStringLiteral("MOLTBATTELT_RESISTOR"))));
}

TEST_F(HeaterPage, TheSolversFailureIsToldAndNothingOfItKept) {
    ASSERT_NO_FATAL_FAILURE(costruisci());
    CBatteriaElettricaView* p = pagina();
    ASSERT_NE(p, nullptr);
    CBatteriaElettricaSect* h = heater();
    ASSERT_EQ(h->Calcolata, 1);
    const QString sigla = h->SiglaResistenza;
    QFile f(solver_.filePath(QString::fromLatin1(kNomeSolutore)));
    // Rewriting the existing file keeps its execute permission, so it is not set again.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The script ends normally but its reply lacks the [DATIOUT] line, the sizes and Errore; such
    // a reply has to count as a failure.
    f.write("#!/bin/sh\nprintf 'a=1\\nWTotali=1\\n' > export/datiout.ltn\n");
    f.close();
    // Emptied so that the text looked for below can only come from this click.
    program.messages->clear();
    QTest::mouseClick(ctl<QPushButton>(p, 1045), Qt::LeftButton);
    EXPECT_EQ(h->Calcolata, 0);
    EXPECT_TRUE(said().contains(::theTextTable.Text(30210).trimmed())) << said().toStdString();
    // The label and validity of the earlier good calculation must go too, not just the Calcolata
    // flag.
    EXPECT_TRUE(ctl<QLineEdit>(p, 1012)->text().isEmpty());
    EXPECT_FALSE(h->IsValida());
    (void)sigla;
}

// The frame opens at its first size with the pane in its lower half: the
// page scrolls there and keeps every control at its size.
TEST_F(HeaterPage, ThePageScrollsInTheSmallPane) {
    ASSERT_NO_FATAL_FAILURE(costruisci());
    CBatteriaElettricaView* p = pagina();
    ASSERT_NE(p, nullptr);
    QApplication::processEvents();
    QScrollArea* s = p->Scorrimento();
    QWidget* modulo = s->widget();
    // A resizable form follows the viewport but stops at its minimum size, where scrolling takes
    // over; the next two checks rely on that.
    EXPECT_TRUE(s->widgetResizable());
    EXPECT_GE(modulo->height(), modulo->minimumSizeHint().height()) << "nothing squeezed";
    EXPECT_GE(modulo->width(), modulo->minimumSizeHint().width());
    EXPECT_LT(ctl<QLabel>(p, 1380)->y(), s->viewport()->height()) << "the limits message on top";
    // A pane smaller than the form scrolls to its last control.
    s->resize(s->width(), modulo->minimumSizeHint().height() / 2);
    // Lets the layout and the scroll bar's range follow the new size before they are read.
    QApplication::processEvents();
    EXPECT_GT(s->verticalScrollBar()->maximum(), 0);
    s->ensureWidgetVisible(p->Control(1012));
    EXPECT_GT(s->verticalScrollBar()->value(), 0);
    // The visible region is empty for a control clipped away by the viewport, so this proves that
    // scrolling really brought it into view.
    EXPECT_FALSE(p->Control(1012)->visibleRegion().isEmpty());
}

} // namespace zantest
