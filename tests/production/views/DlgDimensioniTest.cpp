// The size dialogs, offscreen: each opens with its object's values and
// enabling, OK writes the values back and closes, a refused value keeps the
// dialog open with a message.
#include "production/views/DlgDimensioni.h"
#include "casing/ModuleRecords.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/fans/VentMandata.h"
#include "sections/silencer/Silenziatore.h"

#include <QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include <gtest/gtest.h>

using namespace zan;

namespace {

// A name with no match fails the test through EXPECT, which names the missing field but does not
// stop the function, so null is still returned. The names are the object names the dialogs give
// their fields.
QLineEdit* Edit(QDialog& d, const char* nome) {
    auto* e = d.findChild<QLineEdit*>(QString::fromLatin1(nome));
    EXPECT_NE(e, nullptr) << nome;
    return e;
}
// Stands in for typing. setText() emits textChanged but not textEdited, so the second line emits
// that by hand for slots that react to the user's edits. setText() also goes round the field's
// validator, which lets a test put in 0 or -5 and reach the check made on OK.
void Digita(QLineEdit* e, const QString& t) {
    e->setText(t);
    Q_EMIT e->textEdited(t);
}
// click() runs the connected slots before it returns, so a test can look at the dialog and the
// object on the very next line.
void Ok(QDialog& d) {
    d.findChild<QPushButton*>(QStringLiteral("ok"))->click();
}

class DlgDimensioni : public ::testing::Test {
protected:
    // Records the messages for the length of one test, so a refusal can be counted and each test
    // starts with an empty list.
    ScopedRecordingNotifier note_;
};

// The fields show outer sizes, the module keeps inner ones, and the frame offset counts on both
// sides: 1400 + 2 x 50 is shown as 1500, and 2900 + 2 x 50 as 3000.
TEST_F(DlgDimensioni, ModuloShowsItsSizesAndWritesThemBack) {
    COffer o;
    o.AltezzaMaxMonoblocco = 2600;
    o.LunghezzaMaxModulo = 3000;
    o.Moduli.resize(1);
    infoPannelliSezione& m = o.Moduli.front();
    m.OffsetTelaio = 50;
    m.BaseModulo = 1400;
    m.AltezzaModulo = 2000;
    m.LunghezzaInterna = 2900;
    m.PosZ = 30;
    CDlgDimModulo d(o, m);
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Dimensioni modulo"));
    EXPECT_EQ(Edit(d, "base")->text(), QStringLiteral("1500"));
    EXPECT_EQ(Edit(d, "lunghezza")->text(), QStringLiteral("3000"));
    EXPECT_FALSE(Edit(d, "posX")->isEnabled());
    EXPECT_FALSE(Edit(d, "posY")->isEnabled());
    EXPECT_TRUE(Edit(d, "posZ")->isEnabled());
    EXPECT_FALSE(Edit(d, "lunghezza")->isEnabled());

    // The refusal comes from OK. It gives one message, leaves the window open and does not touch
    // the module, which still holds 1400.
    Digita(Edit(d, "base"), QStringLiteral("0"));
    Ok(d);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(note_->messages().size(), 1u);
    EXPECT_EQ(m.BaseModulo, 1400);

    // The same dialog goes on after the refusal. Writing back takes the frame off again, 1700 - 2
    // x 50 = 1600, while the position has no offset and is stored as typed.
    Digita(Edit(d, "base"), QStringLiteral("1700"));
    Digita(Edit(d, "posZ"), QStringLiteral("250"));
    Ok(d);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(m.BaseModulo, 1600);
    EXPECT_EQ(m.PosZ, 250);
}

TEST_F(DlgDimensioni, SetDimZanCopiesTheSupplyWidthIntoTheReturn) {
    COffer o;
    o.Base = 1200;
    o.Altezza = 1100;
    o.AltezzaRip = 1000;
    o.PosRipresa = 0;
    // Read from the offer and not written as a number, because the dialog shows the width with the
    // walls added and the expected text must follow whatever thickness this offer gives.
    const double pareti = o.GetSpessorePareti(-1);
    CDlgSetDimZan d(o);
    d.show();
    EXPECT_EQ(Edit(d, "baseMandata")->text(), QString::number(1200 + pareti));
    EXPECT_FALSE(Edit(d, "baseRipresa")->isEnabled());
    EXPECT_FALSE(Edit(d, "altezzaRipresa")->isEnabled());
    // The return width is disabled here, so its new text can come from nowhere but the supply
    // width's edit. The copy happens while typing, before OK.
    Digita(Edit(d, "baseMandata"), QStringLiteral("1500"));
    EXPECT_EQ(Edit(d, "baseRipresa")->text(), QStringLiteral("1500"));
    Digita(Edit(d, "altezzaMandata"), QStringLiteral("1400"));
    Ok(d);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The order is supply width, supply height, return width, return height. The return height was
    // never typed: its 1400 follows the supply height.
    EXPECT_EQ(d.Dimensioni(), (std::array<double, 4>{1500, 1400, 1500, 1400}));
    EXPECT_EQ(o.Base, 1200); // the caller applies the sizes
}

TEST_F(DlgDimensioni, SilenziatoreRecomputesTheGapAndRefusesATooTallSplitter) {
    CSilenziatore s;
    s.SetNSetti(3);
    s.SetLargSetti(200, false);
    s.SetLargSetti(100, true);
    s.SetAltSetti(1500);
    s.SetDistanzaSetti(66.666);
    CDlgDimSilenziatore d(s);
    // The useful width and the unit height are set on the dialog's model, not on the silencer.
    // They must be in place before the gap is recomputed and before OK checks the height.
    d.modello().LarghezzaUtile = 1000;
    d.modello().AltezzaUnita = 1800;
    d.show();
    auto* larghezza = d.findChild<QComboBox*>(QStringLiteral("larghezza"));
    auto* laterale = d.findChild<QComboBox*>(QStringLiteral("laterale"));
    ASSERT_EQ(larghezza->count(), 3);
    EXPECT_EQ(larghezza->currentText(), QStringLiteral("200 mm"));
    EXPECT_EQ(laterale->currentText(), QStringLiteral("100 mm"));
    // The stored 66.666 is cut to two decimals, not rounded, which would give 66.67.
    EXPECT_EQ(Edit(d, "distanza")->text(), QStringLiteral("66.66"));
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so the
    // signal is sent by hand. The new gap agrees with 1000 less three widths of 100 and two side
    // widths of 100: 500 over four gaps is 125.
    larghezza->setCurrentIndex(0);
    Q_EMIT larghezza->activated(0);
    EXPECT_EQ(Edit(d, "distanza")->text(), QStringLiteral("125.00"));

    // 1900 is more than the unit's 1800, so OK refuses it and the silencer keeps 1500. 1700 fits
    // and is accepted below.
    Digita(Edit(d, "altezza"), QStringLiteral("1900"));
    Ok(d);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(s.GetAltSetti(), 1500);
    Digita(Edit(d, "altezza"), QStringLiteral("1700"));
    Ok(d);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(s.GetAltSetti(), 1700);
    EXPECT_EQ(s.GetLargSetti(false), 100);
    EXPECT_EQ(s.GetDistanzaSetti(), 125);
}

// A width the combos do not list selects nothing and is kept on OK.
TEST_F(DlgDimensioni, SilenziatoreKeepsAWidthTheCombosDoNotList) {
    CSilenziatore s;
    s.SetNSetti(3);
    s.SetLargSetti(120, false);
    s.SetLargSetti(90, true);
    s.SetAltSetti(1500);
    s.SetDistanzaSetti(100);
    CDlgDimSilenziatore d(s);
    d.modello().LarghezzaUtile = 1000;
    d.modello().AltezzaUnita = 1800;
    d.show();
    // Index -1 means no selection. OK must then leave the width alone and not look up an entry, so
    // 120 and 90 come through unchanged.
    EXPECT_EQ(d.findChild<QComboBox*>(QStringLiteral("larghezza"))->currentIndex(), -1);
    Ok(d);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(s.GetLargSetti(false), 120);
    EXPECT_EQ(s.GetLargSetti(true), 90);
}

TEST_F(DlgDimensioni, VentilatoreKeepsItsEditsAndReportsAChange) {
    CVentMandata v;
    v.lunghezzaDiaframma = 300;
    v.altezzaProfilo1Intera = 220;
    v.altezzaProfilo2Intera = 180;
    CDlgVentilatore d(&v);
    d.show();
    // The first height has both an edit and a list, and here the edit is the one in use. A child
    // of a window not yet shown is never visible, so these checks need show() first.
    EXPECT_TRUE(Edit(d, "altezza1")->isVisible());
    EXPECT_FALSE(d.findChild<QComboBox*>(QStringLiteral("lista1"))->isVisible());
    EXPECT_EQ(Edit(d, "altezza2")->text(), QStringLiteral("180"));
    Digita(Edit(d, "diaframma"), QStringLiteral("-5"));
    Ok(d);
    EXPECT_TRUE(d.isVisible());
    Digita(Edit(d, "diaframma"), QStringLiteral("350"));
    d.findChild<QCheckBox*>(QStringLiteral("divisione"))->setChecked(true);
    Ok(d);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(d.Cambiato());
    EXPECT_EQ(v.lunghezzaDiaframma, 350);
    EXPECT_EQ(v.divisioneStd, 1);
    // With the edit in use and the list hidden, the profile value is -1 after OK.
    EXPECT_EQ(v.valoreProfilo, -1);

    // Maker 3 hides the fan profile row; no fan: OK only closes.
    v.ditta = 3;
    // The maker is set before this second dialog is built on the same fan, so the dialog starts
    // with it.
    CDlgVentilatore z(&v);
    z.show();
    EXPECT_FALSE(Edit(z, "altezza2")->isVisible());
    CDlgVentilatore vuoto(nullptr);
    vuoto.show();
    Ok(vuoto);
    EXPECT_EQ(vuoto.result(), QDialog::Accepted);
}

// The edits take numbers only: a typed letter never reaches the values as 0.
TEST_F(DlgDimensioni, EditsTakeNumbersOnly) {
    COffer o;
    o.Moduli.resize(1);
    CDlgDimModulo modulo(o, o.Moduli.front());
    CSilenziatore s;
    CDlgDimSilenziatore silenziatore(s);
    CVentMandata v;
    CDlgVentilatore ventilatore(&v);
    CDlgSetDimZan zan(o);
    // The casts give the braced list a single element type, without which the four different
    // dialog classes could not share one loop.
    for (QDialog* d : {static_cast<QDialog*>(&modulo), static_cast<QDialog*>(&silenziatore),
                       static_cast<QDialog*>(&ventilatore), static_cast<QDialog*>(&zan)}) {
        d->show();
        for (QLineEdit* e : d->findChildren<QLineEdit*>()) {
            SCOPED_TRACE(e->objectName().toStdString());
            if (!e->isEnabled()) continue;
            e->clear();
            e->setFocus();
            // Real key events pass through the validator, unlike Digita. The middle key is the
            // letter O: it is refused, the 0 after it is accepted, and 30 remains. Disabled fields
            // are skipped because they take no keys.
            QTest::keyClicks(e, QStringLiteral("3O0"));
            EXPECT_EQ(e->text(), QStringLiteral("30"));
        }
    }
    // Decimals with a point or a comma, and a sign, where the value has them.
    QLineEdit* y = Edit(ventilatore, "spostamentoY");
    y->clear();
    QTest::keyClicks(y, QStringLiteral("-12,5"));
    // The comma stays in the text as typed and is not turned into a point.
    EXPECT_EQ(y->text(), QStringLiteral("-12,5"));
}

} // namespace
