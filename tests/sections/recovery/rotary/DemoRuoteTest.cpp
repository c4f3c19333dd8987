// The demo units with a rotary heat wheel: built on the demo catalogue, the
// wheel selected through the component as its form selects it, the fans
// chosen on its pressure drops (the headless run prices them).
#include "components/hxselect/CHxSelect.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/text/Language.h"
#include "offer/DemoRecuperi.h"
#include "offer/Offer.h"
#include "sections/recovery/rotary/RecupRotativoSect.h"
#include "sections/recovery/rotary/selection/SelezioneRotativo.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"

#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

// The demo catalogue with the staged selection component (the wheel library
// and the Hoval catalogue of the stage) as the program's, and the demo
// brand's largest wheel pressure drop.
class DemoRuote : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        if (HasFatalFailure()) return;
        hxselect::HxSettings h;
        h.programFolder = stage(QString());
        h.wheelLibrary = stage(QStringLiteral("libwendrix.so"));
        prima_ = hxselect::SetHxSelect(std::make_unique<hxselect::CHxSelect>(h));
        numeri_ = theConfigNumbers;
        theConfigNumbers.insert(QStringLiteral("DPMAXRECROTATIVO"), 250);
    }
    void TearDown() override {
        theConfigNumbers = numeri_;
        hxselect::SetHxSelect(std::move(prima_));
        ModelFixture::TearDown();
    }
    std::unique_ptr<hxselect::IHxSelect> prima_;
    QMap<QString, double> numeri_;
};

const CRecupRotativoSect* ruotaDi(const COffer& o) {
    for (CBaseSect* s : o.ListaSezioni)
        if (auto* r = dynamic_cast<CRecupRotativoSect*>(s)) return r;
    return nullptr;
}

TEST_F(DemoRuote, TheLineOneWheelUnitsSelectTheirWheel) {
    struct Caso {
        const char* nome;
        bool (*build)(COffer&, int, QString*);
        short ditta;
        int disposizione;
    };
    const Caso casi[] = {
        {"maker 1, stacked", BuildDemoUnitRuotaOmbrivex, 1, 539},
        {"Hoval, side by side", BuildDemoUnitRuotaHoval, 3, 449},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        o.TestMode = true;
        QString why;
        ASSERT_TRUE(c.build(o, demo::kTaglio050, &why)) << why.toStdString();
        const CRecupRotativoSect* r = ruotaDi(o);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Posizione, 5);
        EXPECT_EQ(o.GetSezione(1)->IdSezione, SezVentilatore) << "a fan three places before the wheel";
        EXPECT_EQ(r->Ditta, c.ditta);
        EXPECT_EQ(r->GetValoreAccessorio(167), c.disposizione);
        EXPECT_TRUE(r->ConFiltroRec && r->ConFiltroRecEsp) << "both filter banks";
        EXPECT_TRUE(r->IsSerrandaPresente(2)) << "a recirculation damper";
        EXPECT_GE(r->POSIZIONE, 0);
        EXPECT_EQ(r->Risultato.rVALIDO, 1);
        EXPECT_FALSE(r->Risultato.rMODELLO.trimmed().isEmpty());
        EXPECT_GT(r->Risultato.rPREZZO, 0);
        EXPECT_GT(r->Risultato.rRENDLATO1, 40);
        // The fans were chosen on the wheel's pressure drops: every section is valid.
        for (CBaseSect* x : o.ListaSezioni)
            EXPECT_TRUE(x->IsValida()) << x->Posizione;
    }
}

} // namespace
