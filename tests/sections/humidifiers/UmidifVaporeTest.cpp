// The steam humidifier's own figures: the length by variant and
// neighbours, the producer chamber, the outlet-humidity limit, the grid
// tokens, the variables and the separator's length and folds.
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "platform/db/Database.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/OfferDocument.h"
#include "tests/sections/MessaggiVista.h"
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

// Product line 2 sizes the separator as line 1 does: by option 201 (and
// its polypropylene blades), not by the line.
TEST_F(UmidifVaporeTest, TheSeparatorOfProductLineTwoFollowsItsOption) {
    CUmidifVapore* s = vapore({{78, VaporePredisposizione}});
    ASSERT_NE(s, nullptr);
    SetLineaProdotto(2);
    struct Caso {
        int separatore, materiale;
        double lunghezza;
        short piega;
    };
    for (const Caso& c : {Caso{559, 214, 100, 1}, Caso{560, 214, 165, 3}, Caso{560, 217, 155, 3}}) {
        SCOPED_TRACE(c.separatore);
        ASSERT_TRUE(s->SetValoreAccessorio(201, c.separatore));
        ASSERT_TRUE(s->SetValoreAccessorio(80, c.materiale));
        EXPECT_EQ(s->GetLunghezzaSeparatore(), c.lunghezza);
        EXPECT_EQ(s->GetTipoPiega(), c.piega);
    }
    SetLineaProdotto(1);
}

// Product line 2 takes the producers from the machine's own table: a
// machine without rows leaves the steam humidifier invalid after the
// machine change (which otherwise validates the section); with its row it
// is valid and takes the row's steam flow.
TEST_F(UmidifVaporeTest, AMachineWithoutProducerRowsLeavesTheSectionInvalidOnLineTwo) {
    db::Database m;
    ASSERT_TRUE(m.open(path("macchine.mdb"), db::Access::ReadWrite));
    const QVariantList macchina{o_.GetNumeroMacchina(99)};
    ASSERT_TRUE(m.exec(
        QStringLiteral("CREATE TEMP TABLE P AS SELECT * FROM [SEZIONE PRODUTTORE] WHERE IDMACCHINA = ?"),
        macchina));
    ASSERT_TRUE(m.exec(QStringLiteral("DELETE FROM [SEZIONE PRODUTTORE] WHERE IDMACCHINA = ?"), macchina));
    SetLineaProdotto(2);
    CUmidifVapore* s = vapore({{78, VaporeProduttore}});
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->Produttori.empty());
    EXPECT_FALSE(s->Valida);
    EXPECT_FALSE(s->IsValida());
    EXPECT_EQ(s->GetLunghezza(), -1);
    ASSERT_TRUE(m.exec(QStringLiteral("INSERT INTO [SEZIONE PRODUTTORE] SELECT * FROM P")));
    s->SetMacchina(o_.IDMacchina);
    EXPECT_TRUE(s->Valida);
    ASSERT_EQ(s->Produttori.size(), 2u) << "the demo 050 size's two producer rows";
    EXPECT_DOUBLE_EQ(s->PortataVapore, 25) << "the demo 050 size's producer";
    SetLineaProdotto(1);
}

// The tender text: the inserted text is selected (and the search reset)
// before the steam kind fills its placeholders, then the base fills its own
// on the next occurrences.
TEST_F(UmidifVaporeTest, TheTenderTextIsSelectedBeforeItsPlaceholdersAreFilled) {
    class Registro : public CDocumentoCapitolato {
    public:
        void Attiva() override { passi.push_back(QStringLiteral("select")); }
        void AzzeraFormatoRicerca() override { passi.push_back(QStringLiteral("reset search")); }
        void CopiaTutto() override {}
        void ChiudiSenzaSalvare() override {}
        void SostituisciSegnaposto(int chiave, const QString& valore) override {
            passi.push_back(QStringLiteral("[%1] %2").arg(chiave).arg(valore));
        }
        QStringList passi;
    };
    CUmidifVapore* s = vapore({{78, VaporeProduttore}});
    ASSERT_NE(s, nullptr);
    s->TipoProduttore = 1;
    s->NumeroProduttori = 2;
    s->PortataProduttore = 25;
    s->TipoControllo = 0;
    Registro doc;
    s->FillSchedaTecnica(&doc, nullptr, SezUmidifVapore);
    ASSERT_GE(doc.passi.size(), 5);
    EXPECT_EQ(doc.passi[0], QStringLiteral("select"));
    EXPECT_EQ(doc.passi[1], QStringLiteral("reset search"));
    EXPECT_EQ(doc.passi[2], QStringLiteral("[181] ") + thePrintTextTable.Text(147980));
    EXPECT_EQ(doc.passi[3], QStringLiteral("[316] N° 2 x 25"));
    EXPECT_EQ(doc.passi[4], QStringLiteral("[183] ") + thePrintTextTable.Text(103830));
    EXPECT_TRUE(doc.passi.contains(QStringLiteral("[181] ") + thePrintTextTable.Text(103850)))
        << "the base's own placeholder, on its next occurrence";
}

// The connections sit 20 mm inside the profile's inner face whatever the
// profile series: the profile size less 20 less the profile size.
TEST_F(UmidifVaporeTest, TheConnectionsSitTwentyMillimetresInsideTheProfile) {
    CUmidifVapore* s = vapore({{78, VaporeRete}});
    ASSERT_NE(s, nullptr);
    for (const auto& [serie, profilo] : {std::pair{short(1), 40}, std::pair{short(4), 60}}) {
        o_.Serie = serie;
        ASSERT_EQ(o_.GetProfiloSerie(-1), profilo);
        EXPECT_DOUBLE_EQ(s->GetQuotaAttacchi(), -20.0) << serie;
    }
    o_.Serie = 1;
}

// Message 1041 to the section's view: (1, 1) with the outlet humidity
// warning, (0, 0) when the variant changes; none without a view. It goes to
// the section's own view, not on the message bus.
TEST_F(UmidifVaporeTest, TheViewIsToldOfTheHumidityWarningAndOfANewVariant) {
    CUmidifVapore* s = vapore({{78, VaporeRete}});
    ASSERT_NE(s, nullptr);
    MessaggiVista vista;
    int bus = 0;
    const Connection c = messageBus().listen(msg::SectionToView, [&](unsigned, WParam, LParam) {
        ++bus;
        return LResult(1);
    });
    s->UmRelUscita = 95;
    s->IsValida();
    ASSERT_TRUE(s->SetValoreAccessorio(78, VaporeProduttore));
    EXPECT_TRUE(MessaggiVista::ricevuti().empty()) << "no view";
    s->Vista = MessaggiVista::finta();
    EXPECT_FALSE(s->IsValida());
    ASSERT_TRUE(s->SetValoreAccessorio(78, VaporeRete));
    ASSERT_TRUE(s->SetValoreAccessorio(80, 215));
    s->Vista = nullptr;
    EXPECT_EQ(MessaggiVista::ricevuti(),
              (std::vector<MessaggiVista::Messaggio>{{MessaggiVista::finta(), msg::SectionToView, 1, 1},
                                                     {MessaggiVista::finta(), msg::SectionToView, 0, 0}}));
    EXPECT_EQ(bus, 0);
}

} // namespace
// The control kind reads the same on the page, in the producer's print
// line and in the tender text: 0 is the on/off control of the first search
// pass, 3 the proportional one of the second.
TEST_F(UmidifVaporeTest, TheControlKindReadsAlikeOnThePageAndInPrint) {
    struct Caso {
        int tipo, pagina, stampa, capitolato;
        const char* parola;
    };
    for (const Caso& c :
         {Caso{0, 10460, 101130, 103830, "on/off"}, Caso{3, 10485, 101155, 103810, "roportional"}}) {
        SCOPED_TRACE(c.tipo);
        EXPECT_TRUE(theTextTable.Text(c.pagina).contains(QLatin1String(c.parola), Qt::CaseInsensitive))
            << theTextTable.Text(c.pagina).toStdString();
        EXPECT_TRUE(thePrintTextTable.Text(c.stampa).contains(QLatin1String(c.parola), Qt::CaseInsensitive));
        EXPECT_TRUE(
            thePrintTextTable.Text(c.capitolato).contains(QLatin1String(c.parola), Qt::CaseInsensitive));
    }
}

} // namespace zantest
