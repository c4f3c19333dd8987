// The evaporative pack priced in a unit as the demo run prices it: the
// twelve-section demo unit with a pack in place of its steam humidifier,
// calculated from its inlet and priced by the unit's price run. Besides its
// separator the pack carries its media (by the face), its water tank (the
// section's sheet metal) and, when it recirculates, its pump; the demo run
// prints the same price.
#include "foundation/util/Numbers.h"
#include "offer/DemoAltreSezioni.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/framework/SectionTypes.h"
#include "sections/humidifiers/UmidifPacco.h"
#include "tests/offer/DemoVariantiRighe.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/StagedOffersTest.h"

#include <QTextStream>
#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

class PackPrice : public StagedOffersTest {
protected:
    PackPrice() : StagedOffersTest(QStringLiteral("dsOffertePack")) {}

    // The demo unit with a pack (its options at their defaults, then the
    // given values) in the steam humidifier's place, priced.
    CUmidifPacco* pacco(COffer& o, const std::vector<std::pair<int, int>>& opzioni) {
        QString why;
        EXPECT_TRUE(BuildDemoUnitDodiciSezioni(o, demo::kTaglio050, &why)) << why.toStdString();
        int indice = -1;
        for (int i = 0; i < o.GetNumSezioni(); ++i)
            if (o.GetSezione(i)->IdSezione == SezUmidifVapore) indice = i;
        if (indice < 0) return nullptr;
        o.RemoveSezione(indice);
        auto* p = dynamic_cast<CUmidifPacco*>(o.AddSezione(unsigned(SezUmidifPacco), indice));
        if (!p) return nullptr;
        p->CaricaAccessoriCatalogo();
        for (const auto& [opt, val] : opzioni) {
            EXPECT_TRUE(p->SetValoreAccessorio(opt, val));
            p->UpdateImmagine(opt, val);
        }
        o.UpdatePosizioniSezioni(false);
        p->SetMacchina(o.IDMacchina);
        p->LeggiCondizioniIngresso();
        p->CalcolaUscita();
        o.LoadComponentiStruttura();
        o.GetPrice(false, {}, true);
        return p;
    }
};

const priceInfo* Voce(const CUmidifPacco& p, const char* codice) {
    for (const priceInfo& v : p.PrezziOpzioni)
        if (v.codice == QLatin1String(codice)) return &v;
    return nullptr;
}

TEST_F(PackPrice, ADemoPackPricesItsMediaTankAndPump) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<int, int>> opzioni;
        const char* media;
        bool pompa;
    };
    const Caso casi[] = {
        {"as the demo run builds it", {}, nullptr, false},
        {"200 mm with its recirculating pump", {{118, 309}, {66, 180}}, "PAC-200", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::unique_ptr<COffer> o = offerta();
        CUmidifPacco* p = pacco(*o, c.opzioni);
        ASSERT_TRUE(p);
        ASSERT_TRUE(p->CalcoloOk);
        ASSERT_EQ(p->GetStatoPrezzo(), StatoPrezzo::Valido) << p->GetErrorePrezzo().toStdString();
        const char* media = c.media ? c.media : (p->ProfonditaPacco() == 200 ? "PAC-200" : "PAC-100");
        const priceInfo* m = Voce(*p, media);
        ASSERT_TRUE(m) << "no price item of the pack's media";
        EXPECT_GT(CurrencyToDouble(m->Importo()), 20);
        EXPECT_EQ(Voce(*p, "PMP-EV") != nullptr, c.pompa);
        // The tank: the sheet metal the price run sized, in the accessories item.
        ASSERT_EQ(p->Prezzi.size(), 2u);
        EXPECT_GT(CurrencyToDouble(p->Prezzi[1].Importo()), 10);
        double somma = 0;
        for (const auto* lista : {&p->Prezzi, &p->PrezziOpzioni})
            for (const priceInfo& v : *lista)
                somma += CurrencyToDouble(v.Importo());
        EXPECT_NEAR(CurrencyToDouble(p->Prezzo), somma, 0.005);
        EXPECT_GT(CurrencyToDouble(p->Prezzo), CurrencyToDouble(p->Prezzi[0].Importo()) + 30)
            << "more than the separator alone";

        if (!c.opzioni.empty()) continue;
        // The demo run's pack line carries the same price.
        const RigheVariantiDemo demoRighe = RigheUmidificatoriDemo();
        const QString& testo = demoRighe.testo;
        const QStringList& righe = demoRighe.righe;
        const qsizetype i = demoRighe.Indice(QStringLiteral("evaporative pack"));
        ASSERT_TRUE(i > 0 && i < righe.size()) << testo.toStdString();
        EXPECT_TRUE(
            righe[i - 1].endsWith(FormatNumber(CurrencyToDouble(p->Prezzo), 2) + QStringLiteral(" EUR")))
            << righe[i - 1].toStdString() << "\n"
            << testo.toStdString();
    }
}

} // namespace
