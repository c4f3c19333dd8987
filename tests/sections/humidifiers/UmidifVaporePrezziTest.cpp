// The steam humidifier's price items by variant: the network-steam lances
// the selection chose at their list price less discount 18; the producer,
// its probe (room or duct only), lances and hose with discounts 17 and 18;
// the separator item, none in polypropylene; a lance without a price row
// is a missing price, never a silent zero.
#include "foundation/util/Numbers.h"
#include "sections/framework/StartupTables.h"
#include "tests/sections/humidifiers/UmidificatoreFixture.h"

namespace zantest {
namespace {

using namespace zan;

class UmidifVaporePrezzi : public UmidificatoreFixture {
protected:
    void SetUp() override {
        UmidificatoreFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(theTabelleAvvio().Carica(DatabasiAvvio{macchine_, {}, prezzi_, {}}, 1));
    }
    void TearDown() override {
        theTabelleAvvio().Svuota();
        UmidificatoreFixture::TearDown();
    }
    static const priceInfo* voce(const CUmidifVapore& s, const char* codice) {
        for (const priceInfo& p : s.Prezzi)
            if (p.codicePrezzo == QLatin1String(codice)) return &p;
        return nullptr;
    }
};

TEST_F(UmidifVaporePrezzi, NetworkSteamPricesTheLancesItChose) {
    ASSERT_DOUBLE_EQ(theTabelleAvvio().Sconti()[17], 0.30);
    CUmidifVapore* s = vapore({{78, VaporeRete}});
    ASSERT_NE(s, nullptr);
    s->PortataVapore = 24;
    ASSERT_EQ(s->Seleziona(), 10525);
    s->BuildPrezzi();
    const QString codice = QStringLiteral("LANCIAPROD_%1").arg(s->NumeroLanciaRete);
    const priceInfo* l = voce(*s, qPrintable(codice));
    ASSERT_NE(l, nullptr) << codice.toStdString();
    EXPECT_EQ(l->quantita, s->NumeroLance);
    // List price 95 + 110 per metre of the chosen lance, less 30 %.
    const double listino = RoundTo(95 + 110 * s->LunghezzaLancia / 1000.0, 2);
    EXPECT_NEAR(CurrencyToDouble(l->prezzoUnitario), listino * 0.7, 0.005);
    EXPECT_GT(s->PesoLancia, 0);
    EXPECT_EQ(s->Prezzi.size(), 3u) << "separator, lances, accessories";

    // A lance without its price row: the item is a missing price.
    s->NumeroLanciaRete = 99;
    s->BuildPrezzi();
    const priceInfo* mancante = voce(*s, "LANCIAPROD_99");
    ASSERT_NE(mancante, nullptr);
    EXPECT_EQ(mancante->prezzoUnitario, priceInfo::PrezzoSconosciuto());
}

TEST_F(UmidifVaporePrezzi, ProducerItemsWithAndWithoutProbe) {
    struct Caso {
        int controllo;
        const char* sonda;
    };
    for (const Caso& c :
         {Caso{0, nullptr}, Caso{1, "SONDAAMBIENTE"}, Caso{2, "SONDACANALE"}, Caso{3, nullptr}}) {
        SCOPED_TRACE(c.controllo);
        CUmidifVapore* s = vapore({{78, VaporeProduttore}});
        ASSERT_NE(s, nullptr);
        s->CodiceProduttore = QStringLiteral("UE025YL001");
        s->NumeroProduttori = 2;
        s->NumeroLanciaProduttore = 113; // 950 mm
        s->NumeroLanceProduttore = 2;
        s->CodiceTubo = QStringLiteral("TV40");
        s->MetriTubo = 4;
        s->TipoControllo = c.controllo;
        s->BuildPrezzi();
        const size_t n = c.sonda ? 4 : 3;
        ASSERT_GE(s->Prezzi.size(), n + 2) << "codes, separator, accessories";
        const priceInfo& produttore = s->Prezzi[0];
        EXPECT_EQ(produttore.quantita, 2);
        EXPECT_NEAR(CurrencyToDouble(produttore.prezzoUnitario), (900 + 45 * 25 + 250) * 0.65, 0.005);
        EXPECT_DOUBLE_EQ(s->PesoProduttore, 38);
        if (c.sonda) {
            EXPECT_EQ(s->Prezzi[1].codicePrezzo, QLatin1String(c.sonda));
        }
        const priceInfo& lance = s->Prezzi[c.sonda ? 2 : 1];
        EXPECT_EQ(lance.codicePrezzo, QStringLiteral("LANCIAPROD_113"));
        EXPECT_EQ(lance.quantita, 2);
        EXPECT_NEAR(CurrencyToDouble(lance.prezzoUnitario), RoundTo(40 + 60 * 0.95, 2) * 0.7, 0.005);
        const priceInfo& tubo = s->Prezzi[c.sonda ? 3 : 2];
        EXPECT_EQ(tubo.codicePrezzo, QStringLiteral("TV40"));
        EXPECT_EQ(tubo.quantita, 4);
        o_.RemoveSezione(s->Posizione - 1);
    }
}

TEST_F(UmidifVaporePrezzi, PolypropyleneSeparatorsHaveNoItem) {
    for (const auto& [materiale, elementi] : {std::pair{214, 2u}, std::pair{217, 1u}}) {
        SCOPED_TRACE(materiale);
        CUmidifVapore* s = vapore({{78, VaporeAtomizzatore}, {80, materiale}});
        ASSERT_NE(s, nullptr);
        s->BuildPrezzi();
        EXPECT_EQ(s->Prezzi.size(), elementi) << "separator (unless polypropylene), accessories";
        o_.RemoveSezione(s->Posizione - 1);
    }
}

} // namespace
} // namespace zantest
