// The size wizard's first page tells the views (hint 10) of a change of
// transport, inspection side or Ecodesign only when the heat-recovery
// section at the unit's return split follows it by its maker.
#include "tests/sections/recovery/RecuperatoreProva.h"
#include "tests/ui/FrameFixture.h"

#include "offer/Offer.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/BaseSect.h"
#include "ui/SizeSelection.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/SelAhuWizard.h"

#include <QCheckBox>
#include <gtest/gtest.h>

#include <memory>

namespace zantest {
namespace {

using namespace zan;
using selezione::CambioRecupero;

// The unit's return split at a section of the type (a heat-recovery test
// kind of that maker for 22 and 23), between two plain sections.
void Unita(COffer& o, int tipo, int ditta) {
    std::unique_ptr<CBaseSect> s;
    if (tipo == 22 || tipo == 23) {
        auto r = std::make_unique<RecuperatoreProva>(tipo);
        r->ditta = ditta;
        s = std::move(r);
    } else {
        s = std::make_unique<CBaseSect>();
        s->IdSezione = tipo;
    }
    ASSERT_TRUE(o.InsertSezione(0, std::make_unique<CBaseSect>()));
    ASSERT_TRUE(o.InsertSezione(1, std::move(s)));
    ASSERT_TRUE(o.InsertSezione(2, std::make_unique<CBaseSect>()));
    o.PosRipresa = 1;
}

TEST(SizeWizardRecoveryHint, TheSectionAtTheSplitFollowsTheChangesOfItsMaker) {
    struct Caso {
        int tipo, ditta;
        bool trasporto, lato, eco;
    };
    const Caso casi[] = {
        {23, 1, false, true, false},  {23, 3, true, true, true},   {23, 4, false, false, false},
        {22, 1, false, false, false}, {22, 3, false, false, true}, {22, 4, false, true, true},
        {8, 3, false, false, false},  {8, 4, false, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.tipo) + " maker " + std::to_string(c.ditta));
        COffer o;
        Unita(o, c.tipo, c.ditta);
        EXPECT_EQ(selezione::RecuperoSegueCambio(o, CambioRecupero::Trasporto), c.trasporto);
        EXPECT_EQ(selezione::RecuperoSegueCambio(o, CambioRecupero::LatoIspezione), c.lato);
        EXPECT_EQ(selezione::RecuperoSegueCambio(o, CambioRecupero::Ecodesign), c.eco);
        // Without a return split nothing follows.
        o.PosRipresa = -1;
        for (CambioRecupero k :
             {CambioRecupero::Trasporto, CambioRecupero::LatoIspezione, CambioRecupero::Ecodesign})
            EXPECT_FALSE(selezione::RecuperoSegueCambio(o, k));
    }
}

struct Hints : CHintObserver {
    QList<long> ricevuti;
    void OnUpdate(CHintObserver*, long hint, CHintObj*) override { ricevuti << hint; }
};

class SizeWizardRecovery : public FrameFixture {};

// The Ecodesign box of page 1 with a plate of maker 4 at the split sends
// hint 10 before hint 1135; with a plate of maker 1 only hint 1135.
TEST_F(SizeWizardRecovery, TheEcodesignBoxTellsTheViewsByTheMaker) {
    for (int ditta : {4, 1}) {
        SCOPED_TRACE(ditta);
        while (offer().GetNumSezioni() > 0)
            offer().RemoveSezione(0);
        Unita(offer(), 22, ditta);
        Hints viste;
        Connection c = updateHints().attach(&viste);
        ScopedDialogScript script([&](QDialog& d, const QString&) {
            auto& sheet = static_cast<CSelAHUDlgSheet&>(d);
            static_cast<QCheckBox*>(sheet.Pagina1()->Controllo(1269))->click();
            const QList<long> attesi = ditta == 4
                                           ? QList<long>{hint::SizeWizardOptions, hint::SizeWizardTreatment}
                                           : QList<long>{hint::SizeWizardTreatment};
            EXPECT_EQ(viste.ricevuti, attesi);
            return int(QDialog::Rejected);
        });
        EXPECT_FALSE(EseguiSelezioneGrandezza(ContestoDalProgramma(*program.app, offer())));
    }
}

} // namespace
} // namespace zantest
