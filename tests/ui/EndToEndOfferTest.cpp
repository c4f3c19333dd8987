// A whole offer made in the main window as a user makes it: the window of
// the program's own start on a copy of the demo databases, sections added
// from the palette, saved as a new offer with its number, a new offer
// started and the saved one opened again with the same unit. Only clicks,
// keys and scripted dialogs drive it; the notifier must record no error.
#include "foundation/controls/views/DAOCombo.h"
#include "foundation/grid/views/OfferWnd.h"
#include "offer/Offer.h"
#include "offer/OfferPrintTexts.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "tests/ui/PaletteUnit.h"
#include "tests/ui/VentDemoSuRicalcolo.h"
#include "ui/views/CommandTable.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/FrameStep.h"
#include "ui/views/Grid1.h"
#include "ui/views/InfoOfferSheet.h"
#include "ui/views/MainFrame.h"
#include "ui/views/OfferSelection.h"
#include "ui/views/PriceDialog.h"
#include "ui/views/Prompts.h"
#include "ui/views/SectionPalette.h"
#include "ui/views/SelAhuWizard.h"
#include "ui/views/Splash.h"

#include "foundation/controls/views/EditH.h"
#include "foundation/util/Numbers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace zantest {
namespace {

using namespace zan;

// What identifies the unit: its sections, their options, its size, its price.
struct Unit {
    std::vector<int> types;
    std::vector<QString> options;
    int idMacchina = -1;
    int base = 0, height = 0;
    QString sigla;
    std::int64_t price = 0;
    bool operator==(const Unit&) const = default;
};

// The text of a PDF (pdftotext).
QString pdfText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

Unit unitOf(const COffer& o) {
    Unit u;
    for (CBaseSect* s : o.ListaSezioni) {
        u.types.push_back(s->IdSezione);
        QStringList lines;
        s->GetDescrizioneBreve(lines);
        u.options.push_back(lines.join(u'|'));
    }
    u.idMacchina = o.IDMacchina;
    u.base = o.Base1;
    u.height = o.Alt1;
    u.sigla = o.sigla;
    u.price = o.PREZZO_LISTINO.Raw();
    return u;
}

class EndToEndOffer : public PaletteFrameFixture {
public:
    // The fans are chosen where the program recalculates them.
    zantest::VentDemoSuRicalcolo ventilatori_{[this] { return frame ? frame->Offer() : nullptr; }};
    QStringList errors() {
        QStringList out;
        for (const Message& m : program.messages->messages())
            if (m.icon == MsgIcon::Error || m.icon == MsgIcon::Warning) out << m.text;
        return out;
    }
    // A key as the user presses it, to the widget with the focus.
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        // A dialog that was shown may have left the window inactive.
        if (!frame->isActiveWindow()) {
            frame->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
        }
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : frame;
        QTest::keyClick(to, k, m);
        QApplication::processEvents();
    }
    // Runs a command as the user does: through its action, when enabled.
    bool trigger(int id) {
        frame->Commands().UpdateAll();
        QAction* a = frame->Commands().Action(id);
        if (!a->isEnabled()) return false;
        a->trigger();
        QApplication::processEvents();
        return true;
    }
    // The price dialog from its toolbar button: the calculate button, then OK.
    void priceInTheDialog() {
        QStringList shown;
        ScopedDialogScript script([&](QDialog& d, const QString& name) {
            shown << name;
            auto& sheet = static_cast<CDlgPrezziSheet&>(d);
            sheet.show();
            QApplication::processEvents();
            QTest::mouseClick(sheet.Page()->Control<QPushButton>(1141), Qt::LeftButton);
            QTest::mouseClick(sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
            return sheet.result();
        });
        QWidget* button = frame->m_wndToolBar->widgetForAction(frame->Commands().Action(32778));
        ASSERT_NE(button, nullptr);
        frame->Commands().UpdateAll();
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(shown, QStringList{QStringLiteral("CDlgPrezziSheet")});
    }
};

TEST_F(EndToEndOffer, AUnitBuiltFromThePaletteIsSavedAsANewOfferAndReopenedTheSame) {
    // 1. Sections from the palette: mixing box, panel and bag filters,
    //    cooling and heating coils, fan (its plenum comes with it).
    CSelSectionView* v = palette();
    ASSERT_NE(v, nullptr);
    const std::vector<int> buttons{1089, 1092, 1093, 1147, 1081, 1094};
    for (int b : buttons) {
        ASSERT_FALSE(v->Button(b)->isHidden()) << b;
        QTest::mouseClick(v->Button(b), Qt::LeftButton);
        QApplication::processEvents();
    }
    ASSERT_EQ(offer().GetNumSezioni(), int(buttons.size()) + 1) << said().toStdString();
    EXPECT_EQ(int(frame->m_arViews.size()), offer().GetNumSezioni());

    // 2. The size wizard from the palette's button: 10000 m3/h, the sides
    //    decided, the search, the third size taken.
    QStringList shown;
    auto wizard = [&](QDialog& d, const QString& name) {
        shown << name;
        return AnswerSizeWizard(d, QStringLiteral("10000"), 3);
    };
    {
        ScopedDialogScript script(wizard);
        QTest::mouseClick(v->WizardButton(), Qt::LeftButton);
        QApplication::processEvents();
    }
    EXPECT_EQ(shown, QStringList{QStringLiteral("CSelAHUDlgSheet")});
    EXPECT_EQ(offer().IDMacchina, 17);

    // 3. The price: the price dialog (toolbar button), its calculate button
    //    clicked, then OK.
    priceInTheDialog();
    ASSERT_TRUE(offer().HasPrezzo()) << said().toStdString();
    const Unit built = unitOf(offer());

    // 4. Saved as a new offer: Ctrl+S, the information sheet with the
    //    customer typed, the offer number proposed and taken.
    shown.clear();
    int number = 0;
    {
        ScopedDialogScript script([&](QDialog& d, const QString& name) {
            shown << name;
            if (name == QStringLiteral("InfoOfferSheet")) {
                auto& s = static_cast<CInfoOfferSheet&>(d);
                QLineEdit* cliente = s.Page1()->Control<QLineEdit>(1010);
                cliente->clear();
                QTest::keyClicks(cliente, QStringLiteral("Impianti Rossi"));
                return int(QDialog::Accepted);
            }
            if (name == QStringLiteral("CDlgNumeroOfferta")) {
                auto& n = static_cast<CDlgNumeroOfferta&>(d);
                n.show();
                QApplication::processEvents();
                number = n.EditNumero()->text().toInt();
                QTest::keyClick(n.EditNumero(), Qt::Key_Return);
                return n.result();
            }
            ADD_FAILURE() << "dialog " << name.toStdString();
            return int(QDialog::Rejected);
        });
        key(Qt::Key_S, Qt::ControlModifier);
    }
    EXPECT_EQ(shown, (QStringList{QStringLiteral("InfoOfferSheet"), QStringLiteral("CDlgNumeroOfferta")}));
    const int idOffer = offer().IDOffer;
    ASSERT_NE(idOffer, -1) << said().toStdString();
    EXPECT_GT(number, 0);
    EXPECT_EQ(offer().PROGR, number);
    EXPECT_EQ(offer().CLIENTE, QStringLiteral("Impianti Rossi"));

    // 5. Printed to PDF (Ctrl+P): the print sheet with "Export to PDF"
    //    ticked from the keyboard.
    shown.clear();
    {
        ScopedDialogScript script([&](QDialog& d, const QString& name) {
            shown << name;
            auto& sheet = static_cast<CInfoOfferSheet&>(d);
            sheet.show();
            QApplication::processEvents();
            auto* pdf = sheet.Page1()->Control<QCheckBox>(1169);
            EXPECT_TRUE(pdf->isVisible());
            pdf->setFocus();
            if (!pdf->isChecked()) QTest::keyClick(pdf, Qt::Key_Space);
            EXPECT_TRUE(pdf->isChecked());
            QTest::mouseClick(sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
            return sheet.result();
        });
        key(Qt::Key_P, Qt::ControlModifier);
    }
    EXPECT_EQ(shown, QStringList{QStringLiteral("InfoOfferSheet")});
    const QString pdf = frame->m_strLastOutput;
    ASSERT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString() << said().toStdString();
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QString::number(number))) << text.left(3000).toStdString();
    EXPECT_TRUE(text.contains(offer().sigla)) << offer().sigla.toStdString();
    // The amount with the separators of the document's language.
    const QString prezzo = FormatCurrency(offer().PREZZO_LISTINO, zan::stampa::LocaleDocumento());
    EXPECT_TRUE(text.contains(prezzo)) << prezzo.toStdString() << text.toStdString();

    // 6. A new offer (Ctrl+N): the unit is empty.
    // The save question is asked whatever; the user answers No.
    program.messages->scriptAnswer(IDNO);
    key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(offer().IDOffer, -1);
    EXPECT_EQ(offer().GetNumSezioni(), 0);

    // 7. Reopened (Ctrl+O): the saved offer chosen in the list.
    shown.clear();
    {
        ScopedDialogScript script([&](QDialog& d, const QString& name) {
            shown << name;
            auto& s = static_cast<CSelOfferDlg&>(d);
            const grid::GridParam& g = s.Griglia()->param();
            for (int r = 1; r <= g.rowCount(); ++r)
                if (g.value(r, 1).toInt() == idOffer) s.Griglia()->SetCurrentCell(r, 2);
            s.OnOK();
            return s.result();
        });
        key(Qt::Key_O, Qt::ControlModifier);
    }
    EXPECT_EQ(shown, QStringList{QStringLiteral("SelOfferDlg")});
    EXPECT_EQ(offer().IDOffer, idOffer);
    EXPECT_EQ(offer().PROGR, number);
    EXPECT_EQ(offer().CLIENTE, QStringLiteral("Impianti Rossi"));
    // The open command does not price: the price dialog again.
    priceInTheDialog();
    const Unit reopened = unitOf(offer());
    EXPECT_EQ(reopened.types, built.types);
    EXPECT_EQ(reopened.options, built.options);
    EXPECT_EQ(reopened.idMacchina, built.idMacchina);
    EXPECT_EQ(reopened.base, built.base);
    EXPECT_EQ(reopened.height, built.height);
    EXPECT_EQ(reopened.price, built.price);
    EXPECT_EQ(int(frame->m_arViews.size()), offer().GetNumSezioni());

    EXPECT_TRUE(errors().isEmpty()) << errors().join(u'\n').toStdString();
    EXPECT_TRUE(unscripted.isEmpty()) << unscripted.join(u',').toStdString();
}

} // namespace
} // namespace zantest
