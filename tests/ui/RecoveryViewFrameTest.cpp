// The main window's view of a heat-recovery section: the program's view
// registry makes the recovery tab view for the plate and the wheel, with
// the damper page for a section that has dampers.
#include "tests/sections/recovery/RecuperatoreProva.h"
#include "tests/ui/FrameFixture.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/SectionGridView.h"
#include "sections/recovery/views/RecupRigenerativoView.h"
#include "sections/recovery/views/RecupRotativoView.h"
#include "sections/recovery/views/RecupSerrandeTab.h"
#include "sections/recovery/views/RecupStaticoView.h"
#include "sections/recovery/views/RecupTabView.h"
#include "ui/views/MainFrame.h"

#include <gtest/gtest.h>

namespace zantest {
namespace {

using namespace zan;

class RecoveryViewFrame : public FrameFixture {};

TEST_F(RecoveryViewFrame, ThePlateAndTheWheelGetTheRecoveryTabView) {
    // Sections of the three types from the palette's message: each opens on
    // its exchanger form (the plate's for both plate variants, the wheel's).
    // The indirect adiabatic plate (made as a plate with its variant flag)
    // has its own label.
    const struct {
        int tipo;
        int etichetta;
    } casi[] = {{SezRecuperatoreStatico, 10410},
                {SezRecuperatoreAdiabatico, 10409},
                {SezRecuperatoreRotativo, 10415}};
    for (const auto& c : casi) {
        const int tipo = c.tipo;
        SCOPED_TRACE(tipo);
        while (offer().GetNumSezioni() > 0)
            ASSERT_EQ(frame->OnDeleteSection(0, 0), 1);
        program.messages->clear();
        SendMessage(msg::InsertSection, WParam(tipo), 0);
        ASSERT_EQ(offer().GetNumSezioni(), 1);
        ASSERT_EQ(frame->m_arViews.size(), 1u);
        auto* v = dynamic_cast<CRecupTabView*>(frame->m_arViews[0]);
        ASSERT_NE(v, nullptr);
        ASSERT_GE(v->GetNumViste(), 1);
        EXPECT_EQ(v->GetLabel(0), theTextTable.Text(c.etichetta));
        EXPECT_FALSE(theTextTable.Text(c.etichetta).isEmpty());
        if (tipo == SezRecuperatoreRotativo)
            EXPECT_NE(dynamic_cast<CRecupRotativoView*>(v->GetVista(0)), nullptr);
        else
            EXPECT_NE(dynamic_cast<CRecupStaticoView*>(v->GetVista(0)), nullptr);
        EXPECT_TRUE(program.messages->texts().isEmpty())
            << program.messages->texts().join(u'|').toStdString();
    }

    // The test kind in the unit: its view holds the damper page on its dampers.
    while (offer().GetNumSezioni() > 0)
        ASSERT_EQ(frame->OnDeleteSection(0, 0), 1);
    auto owned = std::make_unique<RecuperatoreProva>(SezRecuperatoreStatico);
    RecuperatoreProva* r = owned.get();
    ASSERT_TRUE(offer().InsertSezione(0, std::move(owned)));
    r->Offerta = &offer();
    ASSERT_TRUE(frame->CreateSectionView(r->IdSezione, r, 0));
    ASSERT_EQ(frame->m_arViews.size(), 1u);
    auto* v = dynamic_cast<CRecupTabView*>(frame->m_arViews[0]);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(r->Vista, v);
    ASSERT_EQ(v->GetNumViste(), 2);
    EXPECT_EQ(v->GetLabel(1), theTextTable.Text(15050));
    ASSERT_NE(v->PaginaSerrande(), nullptr);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(r->Serrande.Serranda(n)->GrigliaSerranda, v->PaginaSerrande()->Griglia(n)) << n;
    ASSERT_EQ(frame->OnDeleteSection(0, 0), 1);
    EXPECT_TRUE(frame->m_arViews.empty());
}

// The run-around form reads the program's options from the program's
// profile: the calculation kind is offered from Options\FF 4 on.
TEST_F(RecoveryViewFrame, TheRunAroundFormShowsTheCalculationKindByTheProgramsOptions) {
    for (const int ff : {3, 4}) {
        SCOPED_TRACE(ff);
        program.app->profile().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("FF"), ff);
        while (offer().GetNumSezioni() > 0)
            ASSERT_EQ(frame->OnDeleteSection(0, 0), 1);
        SendMessage(msg::InsertSection, WParam(SezRecuperatoreRigenerativo), 0);
        ASSERT_EQ(frame->m_arViews.size(), 1u);
        auto* v = dynamic_cast<CRecupRigenerativoView*>(frame->m_arViews[0]->GetVista(0));
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(!v->Control(1309)->isHidden(), ff >= 4);
        EXPECT_EQ(!v->Control(1199)->isHidden(), ff >= 4);
    }
}

} // namespace
} // namespace zantest
