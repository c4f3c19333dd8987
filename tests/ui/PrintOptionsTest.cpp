// The print options: the language list, the summary and its discount, the
// Word boxes, the chart without design data, the preview mode, the PDF kind
// for internal use, and the offer's flags put back on Cancel.
#include "ui/views/PrintOptions.h"
#include "foundation/controls/views/DAOCombo.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "tests/ui/FrameFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>

namespace zantest {
namespace {

using zan::CDlgStampaTutti;

// Each test sets the offer's flags first and then calls dialog(), because the boxes take their
// state from the offer during OnInitDialog. Boxes are driven by numeric control id, and no modal
// loop runs except in the last test.
class PrintOptions : public FrameFixture {
public:
    void SetUp() override {
        FrameFixture::SetUp();
        // Emptied here so that the tests can count messages from zero.
        program.messages->clear();
    }
    // With tutto false, both the Word document and the CAD drawing are switched off in the
    // context, which hides their four boxes.
    std::unique_ptr<CDlgStampaTutti> dialog(int mode = 1, int usoInterno = 0, bool tutto = true) {
        zan::StampaTuttiContesto ctx =
            zan::ContestoStampaTutti(&program.app->profile(), program.app->ProductLine());
        ctx.usoInterno = usoInterno;
        ctx.documentoWord = ctx.disegnoCad = tutto;
        auto d = std::make_unique<CDlgStampaTutti>(*doc, ctx);
        // Must precede OnInitDialog: the mode 3 locks are expected as soon as this helper returns.
        d->m_nMode = mode;
        d->OnInitDialog();
        return d;
    }
    static QCheckBox* box(const CDlgStampaTutti& d, int id) { return d.Control<QCheckBox>(id); }
    // click() toggles the box and emits clicked, as a user would; on a disabled box Qt ignores it.
    static void click(const CDlgStampaTutti& d, int id) { box(d, id)->click(); }
};

TEST_F(PrintOptions, SummaryOffClearsTheDiscountAndSummaryOnly) {
    offer().StampaRiepilogo = 1;
    offer().StampaSoloRiepilogo = 1;
    auto d = dialog();
    EXPECT_TRUE(d->Control(1009)->isEnabled());
    d->Control<QLineEdit>(1009)->setText(QStringLiteral("12,5"));
    // setText moves no focus, so the handler that parses the edit is called by hand: "12,5"
    // becomes 12.5 and is written back with a point.
    d->OnScontoKillFocus();
    EXPECT_DOUBLE_EQ(d->m_dSconto, 12.5);
    EXPECT_EQ(d->Control<QLineEdit>(1009)->text(), QStringLiteral("12.5"));

    click(*d, 1171); // off
    EXPECT_DOUBLE_EQ(d->m_dSconto, 0);
    EXPECT_FALSE(d->Control(1009)->isEnabled());
    EXPECT_FALSE(d->Control(1172)->isEnabled());
    EXPECT_FALSE(box(*d, 1172)->isChecked());
    EXPECT_EQ(offer().StampaSoloRiepilogo, 0);
    // Turning the summary on again only re-enables the discount; the old 12.5 and the summary-only
    // flag stay cleared through OK.
    click(*d, 1171); // on again
    EXPECT_TRUE(d->Control(1009)->isEnabled());
    d->OnOK();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(offer().StampaRiepilogo, 1);
    EXPECT_EQ(offer().StampaSoloRiepilogo, 0);
    EXPECT_DOUBLE_EQ(d->m_dSconto, 0);
}

TEST_F(PrintOptions, TheDiscountEditReadsCommasAndRefusesText) {
    offer().StampaRiepilogo = 1;
    auto d = dialog();
    auto* e = d->Control<QLineEdit>(1009);
    // An empty edit counts as 0. The 3.5 row must stay last, since the refused text below falls
    // back to it.
    for (auto [typed, value, shown] :
         {std::tuple{"", 0.0, "0"}, {"7,25", 7.25, "7.25"}, {"3.5", 3.5, "3.5"}}) {
        e->setText(QString::fromUtf8(typed));
        d->OnScontoKillFocus();
        EXPECT_DOUBLE_EQ(d->m_dSconto, value) << typed;
        EXPECT_EQ(e->text(), QString::fromUtf8(shown)) << typed;
    }
    EXPECT_TRUE(program.messages->texts().isEmpty());
    e->setText(QStringLiteral("dieci"));
    d->OnScontoKillFocus();
    // Unreadable text keeps the last accepted value, puts it back in the edit and gives one
    // message.
    EXPECT_DOUBLE_EQ(d->m_dSconto, 3.5);
    EXPECT_EQ(e->text(), QStringLiteral("3.5"));
    EXPECT_EQ(program.messages->texts().size(), 1);
}

TEST_F(PrintOptions, WordOnlyCannotStayCheckedWithoutTheWordDocument) {
    auto d = dialog();
    EXPECT_FALSE(d->Control(1229)->isEnabled());
    click(*d, 1228);
    EXPECT_TRUE(d->Control(1229)->isEnabled());
    click(*d, 1229);
    EXPECT_EQ(d->m_bSoloWord, 0); // stored at OK
    // Unchecking 1228 has to clear 1229 as well as disable it, otherwise OK would store a
    // Word-only choice with no Word document.
    click(*d, 1228);
    EXPECT_FALSE(box(*d, 1229)->isChecked());
    EXPECT_FALSE(d->Control(1229)->isEnabled());
    d->OnOK();
    EXPECT_EQ(d->m_bCreaWord, 0);
    EXPECT_EQ(d->m_bSoloWord, 0);
}

TEST_F(PrintOptions, NoDesignDataNoChartAndPreviewLocksThePdfChoices) {
    offer().CALCOLATRATTAMENTI = 0;
    offer().StampaDiagramma = 1;
    {
        auto d = dialog(3, 10);
        EXPECT_FALSE(d->Control(1175)->isEnabled());
        EXPECT_FALSE(box(*d, 1175)->isChecked());
        // The flag was 1 before the dialog opened; initialising without design data already clears
        // it in the offer, before any OK.
        EXPECT_EQ(offer().StampaDiagramma, 0);
        EXPECT_FALSE(d->Control(1169)->isEnabled());
        // At internal use 10 the kind combo is visible even in mode 3, only disabled; at 9,
        // checked at the end, it is hidden.
        EXPECT_FALSE(d->Control(1295)->isHidden());
        EXPECT_FALSE(d->Control(1295)->isEnabled());
        EXPECT_TRUE(d->Control(1168)->isHidden());
        EXPECT_FALSE(d->Control(1170)->isHidden());
        d->reject();
        EXPECT_EQ(offer().StampaDiagramma, 0); // never back to 1
    }
    offer().CALCOLATRATTAMENTI = 1;
    auto d = dialog(1, 10);
    EXPECT_TRUE(d->Control(1175)->isEnabled());
    EXPECT_TRUE(d->Control(1169)->isEnabled());
    auto* tipo = d->Control<zan::controls::CDAOCombo>(1295);
    ASSERT_EQ(tipo->count(), 3);
    EXPECT_EQ(tipo->GetSelectedId(), 0);
    // Index and id differ: index 0 has id 0, but index 1 has id 2. The member follows the
    // selection at once, without waiting for OK.
    tipo->setCurrentIndex(1);
    EXPECT_EQ(d->m_nTipoPdf, 2);
    click(*d, 1169);
    d->OnOK();
    EXPECT_EQ(d->m_bEsportaPdf, 1);
    EXPECT_EQ(d->m_nTipoPdf, 2);
    // Without internal use the kind is hidden.
    EXPECT_TRUE(dialog(1, 9)->Control(1295)->isHidden());
}

TEST_F(PrintOptions, TheLanguageListAndCancelLeaveTheOfferAsItWas) {
    offer().CALCOLATRATTAMENTI = 1;
    offer().StampaPrezzi = 1;
    offer().StampaDiagramma = 0;
    auto d = dialog(1, 0, false);
    EXPECT_EQ(d->m_strLingua, QStringLiteral("Italiano"));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Opzioni di stampa"));
    for (int id : {1228, 1229, 1173, 1174})
        EXPECT_TRUE(d->Control(id)->isHidden()) << id;
    // The DWG box has no text number: its own text, in every language.
    EXPECT_EQ(box(*d, 1174)->text(), QStringLiteral("Salva file dwg"));
    auto* lingua = d->Control<zan::controls::CDAOCombo>(1023);
    ASSERT_GE(lingua->count(), 2);
    lingua->SelectByText(QStringLiteral("English"));
    EXPECT_EQ(d->m_strLingua, QStringLiteral("English"));
    // This takes prices from 1 to 0 and the next click takes the chart from 0 to 1, so Cancel has
    // real changes to undo.
    click(*d, 1170);
    click(*d, 1175);
    click(*d, 1171);
    click(*d, 1171); // summary off stores the boxes into the offer
    EXPECT_EQ(offer().StampaPrezzi, 0);
    EXPECT_EQ(offer().StampaDiagramma, 1);
    // The size hint, but at least 360 by 300 in each direction.
    d->resize(d->sizeHint().expandedTo(QSize(360, 300)));
    d->show();
    QApplication::processEvents();
    const QString dir = QDir::currentPath() + QStringLiteral("/pictures");
    // QPixmap::save does not create folders, so the directory has to exist first.
    QDir().mkpath(dir);
    EXPECT_TRUE(d->grab().save(dir + QStringLiteral("/print-options.png")));
    // Cancel must undo even what the summary click already wrote to the offer: prices return to 1
    // and the chart to 0.
    d->reject();
    EXPECT_EQ(offer().StampaPrezzi, 1);
    EXPECT_EQ(offer().StampaDiagramma, 0);
    EXPECT_EQ(offer().StampaRiepilogo, 0);

    // Through the dialog runner: OK answered by a script keeps the choices.
    zan::ScopedDialogScript script([](QDialog& dlg, const QString& name) {
        EXPECT_EQ(name, QStringLiteral("CDlgStampaTutti"));
        // setChecked gives a known state whatever the box showed. Prices are 1 again after the
        // Cancel above, so the final 0 can only come from this run.
        static_cast<CDlgStampaTutti&>(dlg).Control<QCheckBox>(1170)->setChecked(false);
        return int(QDialog::Accepted);
    });
    auto e = dialog(1, 0, false);
    EXPECT_EQ(zan::RunPrintOptions(*e), QDialog::Accepted);
    EXPECT_EQ(offer().StampaPrezzi, 0);
}

} // namespace
} // namespace zantest
