// The steam humidifier's atomiser priced as a sales engineer prices it: the
// twelve-section demo unit's humidifier switched to the atomiser, sized and
// given the chosen model's capacity as its page does, then priced. Its own
// equipment (pump station and the nozzle racks by the model's capacity)
// joins the separator and the sheet metal; the demo run prints the same.
#include "foundation/util/Numbers.h"
#include "offer/DemoAltreSezioni.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/humidifiers/UmidifVapore.h"
#include "tests/offer/DemoVariantiRighe.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/StagedOffersTest.h"

#include <QTextStream>
#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

class AtomiserPrice : public StagedOffersTest {
protected:
    AtomiserPrice() : StagedOffersTest(QStringLiteral("dsOfferteAtomiser")) {}
};

TEST_F(AtomiserPrice, TheAtomisersOwnEquipmentIsPricedByTheChosenModelsCapacity) {
    std::unique_ptr<COffer> o = offerta();
    QString why;
    ASSERT_TRUE(BuildDemoUnitDodiciSezioni(*o, demo::kTaglio050, &why)) << why.toStdString();
    CUmidifVapore* v = nullptr;
    for (CBaseSect* s : o->ListaSezioni)
        if (auto* u = dynamic_cast<CUmidifVapore*>(s)) v = u;
    ASSERT_TRUE(v);
    ASSERT_TRUE(v->SetValoreAccessorio(78, VaporeAtomizzatore));
    v->SetMacchina(o->IDMacchina);
    v->DeltaX = 4;
    v->LeggiCondizioniIngresso();
    ASSERT_TRUE(v->CalcolaUmidificazioneAtomizzatore());
    ASSERT_GT(v->PortataAtomizzatore, 0);
    v->PortataVapore = v->PortataAtomizzatore;
    o->LoadComponentiStruttura();
    o->GetPrice(false, {}, true);
    ASSERT_EQ(v->GetStatoPrezzo(), StatoPrezzo::Valido);

    // The set's item: 4200 euro for the pump station and 22 euro per kg/h
    // of the model for its racks, under the station's article code.
    const priceInfo* set = nullptr;
    for (const priceInfo& p : v->PrezziOpzioni)
        if (p.codice == QLatin1String("UA-STAZIONE")) set = &p;
    ASSERT_TRUE(set) << "no price item of the atomiser's equipment";
    const double atteso = 4200 + 22 * v->PortataAtomizzatore;
    EXPECT_NEAR(CurrencyToDouble(set->prezzoUnitario), atteso, 0.005);
    // The section's price is the separator, the sheet metal and the set.
    EXPECT_GT(CurrencyToDouble(v->Prezzo), atteso);
    EXPECT_LT(CurrencyToDouble(v->Prezzo), atteso + 1000);

    // The demo run's atomiser line carries the same price.
    const RigheVariantiDemo demoRighe = RigheUmidificatoriDemo();
    const QString& testo = demoRighe.testo;
    const QStringList& righe = demoRighe.righe;
    const qsizetype i = demoRighe.Indice(QStringLiteral("atomiser"));
    ASSERT_TRUE(i > 0 && i < righe.size()) << testo.toStdString();
    EXPECT_TRUE(righe[i - 1].endsWith(FormatNumber(CurrencyToDouble(v->Prezzo), 2) + QStringLiteral(" EUR")))
        << righe[i - 1].toStdString() << "\n"
        << testo.toStdString();
}

} // namespace
