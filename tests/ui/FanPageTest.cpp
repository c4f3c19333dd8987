// The fan's page in the main window: the model choosing a fan changes the
// section's options under the selection page's option grid; saving the unit then keeps
// the chosen fan's options instead of putting back the ones the page showed. The
// page reads and keeps its settings in the program's profile.
#include "platform/grid/views/GridTableView.h"
#include "platform/profile/Profile.h"
#include "sections/fans/VentFixture.h"
#include "sections/fans/VentMandata.h"
#include "sections/fans/views/VentilView.h"
#include "sections/framework/views/SectionGridView.h"
#include "sections/framework/views/SectionPages.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/SectionEditFixture.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>

#include <map>

namespace zantest {
namespace {

using namespace zan;
class FanPage : public SectionEditFixture {
public:
    // The index of the unit's fan (the number of sections when there is none).
    int fanIndex() const {
        int i = 0;
        while (i < offer().GetNumSezioni() && offer().GetSezione(i)->IdSezione != SezVentilatore)
            ++i;
        return i;
    }
    // The selection page of the fan at the index (null when there is none).
    CVentilView* fanPage(int i) const {
        if (i < 0 || size_t(i) >= frame->m_arViews.size()) return nullptr;
        return dynamic_cast<CVentilView*>(frame->m_arViews[size_t(i)]->GetVista(0));
    }
};

TEST_F(FanPage, SavingKeepsTheOptionsOfTheFanTheModelChose) {
    offer().IDMacchina = demo::kMacchina050;
    offer().TestMode = true;
    insert(SezVentilatore);
    frame->RecalcUnit();
    ASSERT_TRUE(inStep());
    int i = 0;
    while (i < offer().GetNumSezioni() && offer().GetSezione(i)->IdSezione != SezVentilatore)
        ++i;
    ASSERT_LT(i, offer().GetNumSezioni());
    auto* fan = dynamic_cast<CVentMandata*>(offer().GetSezione(i));
    ASSERT_NE(fan, nullptr);
    ASSERT_FALSE(fan->IsVentilatoreScelto());
    auto* page = dynamic_cast<CVentilView*>(frame->m_arViews[size_t(i)]->GetVista(0));
    ASSERT_NE(page, nullptr);
    CSectionGrid* grid = page->GrigliaOpzioni();
    ASSERT_NE(grid, nullptr);
    const CSectionGridModel& rows = grid->model();
    ASSERT_GT(rows.grid().rowCount(), 0);

    // The unit sized (050 at its nominal air flow), the model chooses the
    // second maker's EC plug fan for it, whose motor kind is not the one the
    // page shows; the page is not told.
    const demo::Size& z = demo::kSizes[1];
    offer().IDMacchina = z.idMacchina;
    offer().SetGrandezza(true, QStringLiteral("050"), 2.5, short(z.alt + demo::AllowanceMuri(1)),
                         short(z.base + demo::AllowanceMuri(1)), z.idMacchina, short(z.alt1), short(z.base1));
    offer().Portata = z.portata;
    int ec = -1;
    for (int n : VentiDemoTaglia(1))
        if (const VentDemo& d = VentiDemo()[size_t(n)]; d.ditta == 3 && d.serie == 2 && d.zwall == 1) ec = n;
    QString why;
    ASSERT_TRUE(ApplicaVentDemo(*fan, ec, &why)) << why.toStdString();
    std::map<int, int> scelti;
    int cambiati = 0;
    for (int r = 1; r <= rows.grid().rowCount(); ++r) {
        const int opzione = rows.GetValoreCella(r, CSectionGridModel::ColAccessorio);
        scelti[opzione] = fan->GetValoreAccessorio(opzione);
        if (rows.GetValoreCella(r, CSectionGridModel::ColValore) != scelti[opzione]) ++cambiati;
    }
    ASSERT_GT(cambiati, 0) << "choosing the fan changes options the page shows";

    doc->m_saveSheet = [](CZanDoc&, int) { return true; };
    frame->OnSaveOffer();
    for (const auto& [opzione, valore] : scelti)
        EXPECT_EQ(fan->GetValoreAccessorio(opzione), valore) << "option " << opzione;
    EXPECT_EQ(fan->GetValoreAccessorio(opzvent::GenereMotore), scelti[opzvent::GenereMotore]);
    for (int r = 1; r <= rows.grid().rowCount(); ++r)
        EXPECT_EQ(rows.GetValoreCella(r, CSectionGridModel::ColValore),
                  scelti[rows.GetValoreCella(r, CSectionGridModel::ColAccessorio)])
            << "the page shows the fan's options, row " << r;
}

// The result grid's column widths come from the profile's "Ventilatore"
// section when the page opens and go back there when it closes; the motor
// margin rule reads Options\FF from the same profile.
TEST_F(FanPage, TheResultGridsWidthsAndTheMarginSwitchLiveInTheProfile) {
    Profile& profile = program.app->profile();
    profile.WriteProfileInt(QStringLiteral("Ventilatore"), QStringLiteral("C2"), 123);
    profile.WriteProfileInt(QStringLiteral("Ventilatore"), QStringLiteral("C14"), 77);
    profile.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("FF"), 3);
    insert(SezVentilatore);
    const int i = fanIndex();
    CVentilView* page = fanPage(i);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->Selezione(), nullptr);
    CVentilSelezione& sel = *page->Selezione();
    EXPECT_EQ(sel.griglia.colWidth(2), 123);
    EXPECT_EQ(sel.griglia.colWidth(14), 77);
    EXPECT_EQ(sel.griglia.colWidth(3), 50) << "a column the profile does not hold";
    EXPECT_EQ(sel.profiloFF, 3);

    // The user widens column 3; closing the page keeps it.
    page->GrigliaRisultati()->horizontalHeader()->resizeSection(2, 96);
    ASSERT_EQ(frame->OnDeleteSection(WParam(i), 0), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(profile.GetProfileInt(QStringLiteral("Ventilatore"), QStringLiteral("C3"), -1), 96);
    EXPECT_EQ(profile.GetProfileInt(QStringLiteral("Ventilatore"), QStringLiteral("C2"), -1), 123);
    EXPECT_EQ(profile.GetProfileInt(QStringLiteral("Ventilatore"), QStringLiteral("C8"), -1), 0)
        << "a working column keeps its width of 0";
}

// The share is checked when the focus leaves its edit; a pop-up over the
// edit (its own context menu) takes the focus for a moment without leaving it.
TEST_F(FanPage, APopUpOverTheShareEditDoesNotCheckTheShare) {
    insert(SezVentilatore);
    CVentilView* page = fanPage(fanIndex());
    ASSERT_NE(page, nullptr);
    auto* quota = qobject_cast<QLineEdit*>(page->Control(ctlvent::Percentuale));
    ASSERT_NE(quota, nullptr);
    quota->setText(QStringLiteral("30"));
    Q_EMIT quota->textEdited(quota->text());
    program.messages->clear();
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(quota, &popup);
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(u'|').toStdString();
    EXPECT_EQ(quota->text(), QStringLiteral("30"));
    // Leaving the edit checks it.
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(quota, &tab);
    EXPECT_EQ(messageTexts(), QStringList{testoSchermo(148030)});
    EXPECT_EQ(quota->text(), QStringLiteral("50"));
}

} // namespace
} // namespace zantest
