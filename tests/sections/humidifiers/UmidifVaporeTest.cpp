// The steam humidifier's own figures: the length by variant and
// neighbours, the producer chamber, the outlet-humidity limit, the grid
// tokens, the variables and the separator's length and folds.
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "tests/sections/humidifiers/UmidificatoreFixture.h"

namespace zantest {
namespace {

using namespace zan;

class UmidifVaporeTest : public UmidificatoreFixture {};

// The last section of a unit (no coil either side), profile P = 40 mm and
// the default chamber of 900 mm: P + 160 + 900 + 100, and 20 for the end
// of the run.
TEST_F(UmidifVaporeTest, LengthByVariant) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<int, int>> opzioni;
        int dimensioneReale;
        int attesa;
    };
    const int P = 40;
    const Caso casi[] = {
        {"provision, 900 mm chamber", {{78, VaporePredisposizione}}, -1, P + 160 + 900 + 100 + 20},
        {"network steam, 600 mm chamber", {{78, VaporeRete}, {269, 817}}, -1, P + 160 + 600 + 100 + 20},
        {"atomiser not sized", {{78, VaporeAtomizzatore}}, -1, -1},
        {"atomiser of a 950 mm chamber", {{78, VaporeAtomizzatore}}, 950, 950 + 200 + 20},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        CUmidifVapore* s = vapore();
        ASSERT_NE(s, nullptr);
        for (const auto& [opt, val] : c.opzioni)
            ASSERT_TRUE(s->SetValoreAccessorio(opt, val)) << opt;
        s->DimensioneReale = c.dimensioneReale;
        EXPECT_EQ(s->GetLunghezza(), c.attesa);
        o_.RemoveSezione(s->Posizione - 1);
    }
}

// Two producers of 400 mm: RoundTo((2 x 400 + 2 x 200 - 200) / 10, 0) x 10
// + 40 = 1040 mm, more than the 900 mm chamber.
TEST_F(UmidifVaporeTest, TheProducerChamberHoldsItsProducers) {
    CUmidifVapore* s = vapore({{78, VaporeProduttore}});
    ASSERT_NE(s, nullptr);
    s->NumeroProduttori = 2;
    s->LarghezzaProduttore = 400;
    EXPECT_DOUBLE_EQ(s->GetLunghezzaCamera(), 1040);
    s->NumeroProduttori = 1;
    EXPECT_DOUBLE_EQ(s->GetLunghezzaCamera(), 900) << "the option's chamber when it is longer";
    s->SetValoreAccessorio(78, VaporeRete);
    s->NumeroProduttori = 2;
    EXPECT_DOUBLE_EQ(s->GetLunghezzaCamera(), 900) << "only the producer variant";
}

TEST_F(UmidifVaporeTest, AnOutletAboveTheLimitMakesTheSectionInvalidWithItsText) {
    CUmidifVapore* s = vapore({{78, VaporePredisposizione}});
    ASSERT_NE(s, nullptr);
    s->UmRelUscita = 90;
    EXPECT_TRUE(s->IsValida());
    s->UmRelUscita = 90.5;
    EXPECT_FALSE(s->IsValida());
    QString atteso = theTextTable.Text(30155);
    atteso.replace(QStringLiteral("(V1)"), FormatNumber(90, 2));
    EXPECT_EQ(s->TestoInfo.toStdString(), atteso.toStdString());
    s->UmRelUscita = 50;
    s->SetValoreAccessorio(78, VaporeRete);
    s->CalcoloOk = 0;
    EXPECT_FALSE(s->IsValida()) << "network steam without a selection";
    EXPECT_TRUE(s->IsErroreCalcolo());
}

TEST_F(UmidifVaporeTest, TokensOfTheGrid) {
    CUmidifVapore* s = vapore({{78, VaporePredisposizione}});
    ASSERT_NE(s, nullptr);
    s->TempIngresso = 21.5;
    QString out;
    for (int id : {14, 15, 16, 17}) {
        s->GetDescrizioneTecnica(id, QString(), out);
        EXPECT_EQ(out, QStringLiteral("-")) << id << " the provision has no states";
    }
    s->GetDescrizioneTecnica(0, QStringLiteral("/v9999"), out);
    EXPECT_TRUE(out.isEmpty()) << "an id outside the table";
    s->GetDescrizioneTecnica(0, QStringLiteral("/v7"), out);
    EXPECT_EQ(out, thePrintTextTable.Text(104720));
    s->SetValoreAccessorio(78, VaporeRete);
    s->GetDescrizioneTecnica(14, QString(), out);
    EXPECT_EQ(out, FormatNumber(21.5, 2));
    s->GetDescrizioneTecnica(6, QString(), out);
    EXPECT_TRUE(out.contains(QStringLiteral("900"))) << out.toStdString();
    s->GetDescrizioneTecnica(4, QString(), out);
    EXPECT_EQ(out, thePrintTextTable.Text(10360));
    s->GetDescrizioneTecnica(7, QString(), out);
    EXPECT_TRUE(out.isEmpty());
}

TEST_F(UmidifVaporeTest, VariablesAndTheSeparator) {
    CUmidifVapore* s = vapore({{78, VaporeRete}});
    ASSERT_NE(s, nullptr);
    s->NumeroLance = 3;
    s->PortataVapore = 24.456;
    s->NumeroProduttori = 2;
    s->TempoProduttore = 45;
    EXPECT_EQ(s->GetVariabile(QStringLiteral("nlance")), 3);
    EXPECT_DOUBLE_EQ(s->GetVariabile(QStringLiteral("PORTATAVAP")), 24.46);
    EXPECT_EQ(s->GetVariabile(QStringLiteral("TEMPOPRODUTTORE")), 90);
    EXPECT_EQ(s->GetVariabile(QStringLiteral("QTYCODRACCY")), 0) << "no model";
    EXPECT_EQ(s->GetCodiceVariabile(QStringLiteral("codraccy")), QStringLiteral("-1"));
    infoproduttore m;
    m.CodiceRaccordo = QStringLiteral(" RC40 ");
    m.QuantitaRaccordo = 4;
    s->Modelli.push_back(m);
    EXPECT_EQ(s->GetVariabile(QStringLiteral("QTYCODRACCY")), 4);
    EXPECT_EQ(s->GetCodiceVariabile(QStringLiteral("CODRACCY")), QStringLiteral("RC40"));
    // Separator: 100 mm single-fold; the three-fold one 165 mm, 155 mm in polypropylene.
    EXPECT_EQ(s->GetLunghezzaSeparatore(), 100);
    EXPECT_EQ(s->GetTipoPiega(), 1);
    ASSERT_TRUE(s->SetValoreAccessorio(201, 560));
    EXPECT_EQ(s->GetLunghezzaSeparatore(), 165);
    EXPECT_EQ(s->GetTipoPiega(), 3);
    ASSERT_TRUE(s->SetValoreAccessorio(80, 217));
    EXPECT_EQ(s->GetLunghezzaSeparatore(), 155);
    EXPECT_EQ(s->GetVariabile(QStringLiteral("PIEGASEP")), 3);
}

} // namespace
} // namespace zantest
