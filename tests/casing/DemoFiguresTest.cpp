// The figures the headless run prints for the priced demo units: the
// module weights of the price run's module list, the supply fan's
// efficiency in the Ecodesign record, and the control panel with its
// cabling.
#include "casing/CasingDump.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoAltreSezioni.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/TestSupport.h"

#include "../sections/ModelFixture.h"
#include "ShippedConfiguration.h"

#include <QTextStream>
#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

// The demo catalogue with the controls rows the shipped catalogue holds.
class DemoFigures : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(config_.ok);
        aggiungiSeedMacchine(QStringLiteral("data/db/macchine-regol45.seed.sql"));
    }
    static bool Prezza(COffer& o) {
        o.LoadComponentiStruttura();
        o.GetPrice(false, {}, true);
        return o.MotivoPrezzo.isEmpty();
    }
    ShippedConfiguration config_;
};

// Each unit's module list as its price run leaves it: the modules weigh
// their sections (a junction in the module it closes) and their casing, and
// together they weigh the priced unit less what the unit alone carries.
TEST_F(DemoFigures, TheHeadlessModuleListWeighsTheSectionsAndTheCasing) {
    QString text;
    QTextStream out(&text);
    EXPECT_EQ(PrintModuliFormeDemo(int(demo::kTaglioUnitaDemo), out), 0);
    out.flush();
    QString attesa;
    const auto& forme = DemoUnitForme();
    for (size_t i = 1; i < forme.size(); ++i) {
        SCOPED_TRACE(forme[i].nome);
        COffer o;
        o.TestMode = true;
        ASSERT_TRUE(forme[i].build(o, int(demo::kTaglioUnitaDemo), nullptr));
        ASSERT_TRUE(Prezza(o)) << o.MotivoPrezzo.toStdString();
        attesa += QStringLiteral("Demo unit %1\n").arg(QLatin1String(forme[i].nome)) + DumpModuli(o);
        for (const infoPannelliSezione& m : o.Moduli) {
            if (m.IsVanoTecnico) continue;
            double sezioni = 0;
            for (CBaseSect* s : m.Sezioni)
                sezioni += std::max(0.0, s->GetPeso());
            // A junction after the module's last section is the module's.
            if (!m.Sezioni.empty()) {
                CBaseSect* dopo = o.GetSezione(m.Sezioni.back()->Posizione);
                if (dopo && dopo->IdSezione == SezGiunzione) sezioni += std::max(0.0, dopo->GetPeso());
            }
            EXPECT_GT(m.PesoModulo, sezioni) << "module at " << m.PrimaPos;
            EXPECT_GT(m.PesoModulo - sezioni, 10) << "module at " << m.PrimaPos << ": no casing weight";
        }
    }
    EXPECT_EQ(text, attesa);
    // The twelve-section unit's exchanger module carries the junction after it.
    const int dodici = text.indexOf(QStringLiteral("Demo unit twelve_sections"));
    ASSERT_GE(dodici, 0);
    EXPECT_FALSE(text.mid(dodici, text.indexOf(QStringLiteral("Demo unit "), dodici + 1) - dodici)
                     .contains(QStringLiteral("weight 0.0 kg")));
}

// The Ecodesign record of a priced unit holds its supply fan's efficiency
// and target, also when the unit meets no tier.
TEST_F(DemoFigures, ThePriceRunLeavesTheSupplyFansEfficiency) {
    for (const char* nome : {"single_deck", "stacked", "technical_compartment"}) {
        SCOPED_TRACE(nome);
        const DemoUnitForma* forma = nullptr;
        for (const DemoUnitForma& f : DemoUnitForme())
            if (QLatin1String(f.nome) == QLatin1String(nome)) forma = &f;
        ASSERT_TRUE(forma);
        COffer o;
        o.TestMode = true;
        ASSERT_TRUE(forma->build(o, int(demo::kTaglioUnitaDemo), nullptr));
        ASSERT_TRUE(Prezza(o)) << o.MotivoPrezzo.toStdString();
        const double rendimento = o.RendimentoVentilatoreErP, target = o.RendimentoTargetErP;
        EXPECT_GT(rendimento, 30);
        EXPECT_LT(rendimento, 100);
        EXPECT_GT(target, 0);
        CBaseSect* mandata = nullptr;
        for (CBaseSect* s : o.ListaSezioni)
            if (!mandata && s->IdSezione == SezVentilatore && !s->VentilatoreRipresa) mandata = s;
        ASSERT_TRUE(mandata);
        o.CheckRendimentoVentilatoreErP(mandata);
        EXPECT_DOUBLE_EQ(o.RendimentoVentilatoreErP, rendimento);
        EXPECT_DOUBLE_EQ(o.RendimentoTargetErP, target);
    }
}

// The printed panel and cabling is the sum of the control panel's items:
// the panel and each cable run, not the cables' total alone.
TEST_F(DemoFigures, ThePanelAndCablingLineSumsThePanelAndTheCables) {
    COffer o;
    o.TestMode = true;
    ASSERT_TRUE(BuildDemoUnitSilenziatoreRegolazione(o, int(demo::kTaglioUnitaDemo), nullptr));
    ASSERT_TRUE(o.REGOLAZIONE);
    ASSERT_TRUE(Prezza(o)) << o.MotivoPrezzo.toStdString();
    COleCurrency somma, cavi;
    int voci = 0;
    bool quadro = false;
    for (const CQuotaLamiera& p : o.LamieratiQuadroRegolazione) {
        if (p.tipo == 2 || !p.abilitata) continue;
        somma += p.prezzo;
        ++voci;
        if (p.codice.startsWith(QLatin1String("CAVO")))
            cavi += p.prezzo;
        else if (p.prezzo > COleCurrency(100, 0))
            quadro = true;
    }
    EXPECT_TRUE(quadro) << "no control panel among the items";
    EXPECT_GT(somma, cavi);
    QString text;
    QTextStream out(&text);
    PrintAltreSezioniUnita(o, out);
    out.flush();
    EXPECT_TRUE(text.contains(QStringLiteral("controls: panel and cabling %1 EUR (%2 items)")
                                  .arg(FormatNumber(CurrencyToDouble(somma), 2))
                                  .arg(voci)))
        << text.toStdString();
}

} // namespace
