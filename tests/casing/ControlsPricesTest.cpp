#include "casing/ControlsPrices.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/grid/GridModel.h"
#include "sections/framework/BaseSect.h"
#include "tests/casing/SheetCatalogue.h"

#include <gtest/gtest.h>

using namespace zan;

namespace {

double Euro(const COleCurrency& c) {
    return CurrencyToDouble(c);
}

// A section's controls companion with a scripted cabling: each rebuild
// appends its options, and the companion counts how often it was emptied.
class CompagnaRegolazione : public CBaseSect, public ICablaggiRegolazione {
public:
    bool HaTipoRegolazione() const override { return tipo; }
    void SvuotaCablaggi() override { ++svuotata; }
    void CalcCavi(CBaseSect& sezione, const infoPannelliSezione&,
                  std::vector<opzioniQuadroCavi>& lista) override {
        for (opzioniQuadroCavi o : cavi) {
            o.posizioneOspite = sezione.Posizione;
            lista.push_back(o);
        }
    }
    bool HaFlagCablaggio() const override { return flag; }
    bool IsCablato() const override { return cablato; }

    bool tipo = true, flag = false, cablato = false;
    int svuotata = 0;
    std::vector<opzioniQuadroCavi> cavi;
};

opzioniQuadroCavi Cavo(const char* codice, double metri, const char* abilita = "1") {
    opzioniQuadroCavi o;
    o.codice = QString::fromLatin1(codice);
    o.quantita = metri;
    o.descrizione1 = QStringLiteral("Sonda");
    o.descrizione2 = QStringLiteral("Quadro");
    o.abilita = QString::fromLatin1(abilita);
    return o;
}

class ControlsPrices : public zantest::SheetCatalogue {
protected:
    void SetUp() override {
        SheetCatalogue::SetUp();
        o_.TestMode = true;
        o_.REGOLAZIONE = 1;
    }
    COffer o_;
    std::vector<elemdistbase> distinta_;
    COleCurrency totale_ = COleCurrency(5, 0);
    double ore_ = 3;
};

} // namespace

// The demo accessories: controller 650, terminal 180 and two probes at 45;
// the controller bracket (kind 2) is loaded but never priced.
TEST_F(ControlsPrices, TheDemoAccessoriesArePricedByTheirCodes) {
    std::vector<CQuotaLamiera> lista;
    ASSERT_TRUE(o_.GetPrezzoAccessoriRegolazione(9000, lista, totale_, ore_, distinta_));
    EXPECT_DOUBLE_EQ(Euro(totale_), 920.0);
    EXPECT_EQ(ore_, 0);
    ASSERT_EQ(lista.size(), 4u);
    const CQuotaLamiera& sonde = lista[2];
    EXPECT_EQ(sonde.codice, QStringLiteral("SONDATEMP"));
    EXPECT_DOUBLE_EQ(Euro(sonde.prezzo), 90.0);
    EXPECT_DOUBLE_EQ(sonde.peso, 0.2);
    EXPECT_EQ(sonde.intero8, 162003);
    EXPECT_EQ(sonde.testi[0], QStringLiteral("45.0000"));
    EXPECT_EQ(lista[3].tipo, 2);
    EXPECT_DOUBLE_EQ(Euro(lista[3].prezzo), 0.0);
    ASSERT_EQ(distinta_.size(), 3u);
    EXPECT_EQ(distinta_[2].codiceArticolo, QStringLiteral("REG-STA-01"));
    EXPECT_EQ(distinta_[2].codicePrezzo, QStringLiteral("SONDATEMP"));
    EXPECT_DOUBLE_EQ(distinta_[2].quantita, 2.0);
    EXPECT_EQ(distinta_[2].tipoSezione, 9000);

    // The control panel of pseudo-section 9100.
    std::vector<CQuotaLamiera> quadro;
    ASSERT_TRUE(o_.GetPrezzoAccessoriRegolazione(9100, quadro, totale_, ore_, distinta_));
    EXPECT_DOUBLE_EQ(Euro(totale_), 850.0);
}

// Conditions, codes that are no codes, codes the price list lacks and a
// stored price that is null: none of them enters the total or the bill of
// materials.
TEST_F(ControlsPrices, OnlyValidItemsWithAKnownPriceArePriced) {
    ASSERT_TRUE(macchineRw().exec(QStringLiteral(
        "INSERT INTO [LAMIERATI] (IDLAMIERATO, IDSEZIONE, TIPO, NOME, QUANTITA, CONDIZIONE1, CONDIZIONE2) "
        "VALUES "
        "(8001, 700, 1, 'REGCTRL', '1', NULL, NULL), (8002, 700, 1, 'REGTERM', '1', '0', NULL), "
        "(8003, 700, 1, 'REGTERM', '1', '1', '0'), (8004, 700, 1, '=REGCTRL', '1', NULL, NULL), "
        "(8005, 700, 1, 'NOTINLIST', '1', NULL, NULL), (8006, 700, 1, 'SENZAPREZZO', '1', NULL, NULL), "
        "(8007, 700, 1, 'SONDATEMP', '3', '1', '2')")));
    ASSERT_TRUE(prezziRw().exec(QStringLiteral(
        "INSERT INTO PREZZI (CODICE, CODINTERNO, PREZZO, PESO) VALUES ('X', '=REGCTRL', 1, 0), "
        "('Y', 'SENZAPREZZO', NULL, 0)")));
    ricarica();
    std::vector<CQuotaLamiera> lista;
    ASSERT_TRUE(o_.GetPrezzoAccessoriRegolazione(700, lista, totale_, ore_, distinta_));
    ASSERT_EQ(lista.size(), 7u);
    const bool validi[] = {true, false, false, true, true, true, true};
    for (size_t i = 0; i < lista.size(); ++i)
        EXPECT_EQ(lista[i].abilitata, validi[i]) << i;
    EXPECT_DOUBLE_EQ(Euro(totale_), 650.0 + 3 * 45.0);
    EXPECT_EQ(distinta_.size(), 2u);

    // No pseudo-section: nothing loaded, the outputs cleared.
    std::vector<CQuotaLamiera> vuota;
    EXPECT_TRUE(o_.GetPrezzoAccessoriRegolazione(0, vuota, totale_, ore_, distinta_));
    EXPECT_TRUE(vuota.empty());
    EXPECT_EQ(Euro(totale_), 0);
}

// A quantity or a condition that cannot be evaluated prices nothing: no
// item is left enabled, the total is 0 and the answer false. A condition
// the evaluator cannot read is a failure, not the value it reached.
TEST_F(ControlsPrices, AnItemThatCannotBeEvaluatedPricesNothing) {
    ASSERT_TRUE(macchineRw().exec(QStringLiteral(
        "INSERT INTO [LAMIERATI] (IDLAMIERATO, IDSEZIONE, TIPO, NOME, QUANTITA, CONDIZIONE1, CONDIZIONE2) "
        "VALUES (8001, 701, 1, 'REGCTRL', '1/0', NULL, NULL), (8002, 701, 1, 'REGTERM', '1', NULL, NULL), "
        "(8011, 702, 1, 'REGTERM', '1', NULL, NULL), (8012, 702, 1, 'REGCTRL', '1', '=X+1', NULL), "
        "(8021, 703, 1, 'REGTERM', '1', NULL, NULL), (8022, 703, 1, 'REGCTRL', '1', '1', '=2)')")));
    ricarica();
    for (int id : {701, 702, 703}) {
        std::vector<CQuotaLamiera> lista;
        distinta_.clear();
        totale_ = COleCurrency(5, 0);
        EXPECT_FALSE(o_.GetPrezzoAccessoriRegolazione(id, lista, totale_, ore_, distinta_)) << id;
        EXPECT_EQ(Euro(totale_), 0) << id;
        EXPECT_TRUE(distinta_.empty()) << id;
        ASSERT_EQ(lista.size(), 2u) << id;
        EXPECT_FALSE(lista[0].abilitata || lista[1].abilitata) << id;
    }
}

// The casing pricing names the formula that left the controls items or the
// modules' sheet-metal parts without a price.
TEST_F(ControlsPrices, TheCasingPricingNamesTheFormulaThatFailed) {
    const struct {
        int idSezione;
        const char* formula;
        const char* motivo;
    } casi[] = {
        {9000, "=X+1", "The controls items 9000 have no price: Error evaluating variable in formula =X+1"},
        {13000, "=X+2",
         "The sheet-metal parts of the modules have no price: Error evaluating variable in formula =X+2"},
    };
    int id = 8100;
    for (const auto& c : casi)
        ASSERT_TRUE(macchineRw().exec(
            QStringLiteral(
                "INSERT INTO [LAMIERATI] (IDLAMIERATO, IDSEZIONE, TIPO, NOME, QUANTITA, CONDIZIONE1) "
                "VALUES (%1, %2, 1, 'REGCTRL', '1', '%3')")
                .arg(id++)
                .arg(c.idSezione)
                .arg(QString::fromLatin1(c.formula))));
    ricarica();
    o_.Moduli = {infoPannelliSezione()};
    const QString motivo = o_.CalcolaVociPrezzoCarpenteria();
    EXPECT_EQ(motivo, QString::fromLatin1(casi[1].motivo)) << "the modules' parts come first";
    EXPECT_LT(o_.CalcolaLamiereModuli(), 0);
    for (const CQuotaLamiera& p : o_.Moduli[0].Lamiere)
        EXPECT_FALSE(p.abilitata);
    ASSERT_TRUE(macchineRw().exec(QStringLiteral("DELETE FROM [LAMIERATI] WHERE IDSEZIONE = 13000")));
    ricarica();
    EXPECT_EQ(o_.CalcolaVociPrezzoCarpenteria(), QString::fromLatin1(casi[0].motivo));
}

// Cables are priced per metre: 12.5 m of control cable at 2.40 is 30.00.
TEST_F(ControlsPrices, CablingOptionsArePricedPerMetre) {
    o_.OpzioniQuadroCavi = {Cavo("CAVOREG", 12.5), Cavo("CAVOBUS", 8.25), Cavo("CAVOREG", 20.0, ""),
                            Cavo("=CAVOREG", 4.0), Cavo(" QEREG ", 1.0),  Cavo("NOTINLIST", 3.0)};
    std::vector<CQuotaLamiera> lista(1); // what the accessories left in the list stays
    o_.GetPrezzoQuadroeCablaggiRegolazione(9100, lista, totale_, ore_, distinta_);
    ASSERT_EQ(lista.size(), 4u);
    const CQuotaLamiera& cavo = lista[1];
    EXPECT_EQ(cavo.codice, QStringLiteral("CAVOREG"));
    EXPECT_EQ(cavo.testo15, QStringLiteral("CAVOREG-12.50-Sonda-Quadro"));
    EXPECT_EQ(cavo.unitaMisura, QStringLiteral("ML"));
    EXPECT_DOUBLE_EQ(cavo.Quantita(), 12.5);
    EXPECT_DOUBLE_EQ(Euro(cavo.prezzo), 30.0);
    EXPECT_DOUBLE_EQ(cavo.peso, 12.5 * 0.09);
    EXPECT_TRUE(cavo.abilitata);
    EXPECT_DOUBLE_EQ(Euro(lista[2].prezzo), 25.575); // 8.25 m at 3.10
    EXPECT_EQ(lista[3].codice, QStringLiteral("QEREG"));
    EXPECT_DOUBLE_EQ(Euro(totale_), 30.0 + 25.575 + 850.0);
    EXPECT_EQ(ore_, 0);
    ASSERT_EQ(distinta_.size(), 3u);
    EXPECT_DOUBLE_EQ(distinta_[0].quantita, 12.5);
    EXPECT_EQ(distinta_[0].unitaMisura, QStringLiteral("ML"));

    // Without controls, or without a pseudo-section, nothing is priced.
    for (const int id : {9100, 0}) {
        o_.REGOLAZIONE = id == 0 ? 1 : 0;
        std::vector<CQuotaLamiera> altra;
        o_.GetPrezzoQuadroeCablaggiRegolazione(id, altra, totale_, ore_, distinta_);
        EXPECT_TRUE(altra.empty()) << id;
        EXPECT_EQ(Euro(totale_), 0) << id;
    }
}

// The cabling options come from the companions of the modules' sections;
// a module of a further split slot and, with the forced-wiring switch, a
// flagged section that is not wired give none, but are emptied.
TEST_F(ControlsPrices, CablingIsRebuiltFromTheSectionsCompanions) {
    std::vector<std::unique_ptr<CBaseSect>> sezioni;
    std::vector<CompagnaRegolazione*> compagne;
    for (int i = 0; i < 4; ++i) {
        auto s = std::make_unique<CBaseSect>();
        s->Posizione = i + 1;
        auto c = std::make_unique<CompagnaRegolazione>();
        c->cavi = {Cavo("CAVOREG", 5.0 + i)};
        compagne.push_back(c.get());
        s->Gemella = std::move(c);
        sezioni.push_back(std::move(s));
    }
    sezioni.push_back(std::make_unique<CBaseSect>()); // no companion
    compagne[1]->tipo = false;
    compagne[2]->flag = true;
    compagne[3]->flag = true;
    compagne[3]->cablato = true;
    o_.Moduli.resize(2);
    o_.Moduli[0].Sezioni = {sezioni[0].get(), sezioni[1].get(), sezioni[4].get()};
    o_.Moduli[1].Sezioni = {sezioni[2].get(), sezioni[3].get()};

    o_.OpzioniQuadroCavi = {Cavo("OLD", 1)};
    EXPECT_EQ(o_.CalcolaCablaggioRegolazione(), 3);
    std::vector<int> posizioni;
    for (const opzioniQuadroCavi& c : o_.OpzioniQuadroCavi)
        posizioni.push_back(c.posizioneOspite);
    EXPECT_EQ(posizioni, (std::vector<int>{1, 3, 4}));

    o_.CablaggioForzato = true;
    EXPECT_EQ(o_.CalcolaCablaggioRegolazione(), 2) << "section 3 is flagged and not wired";
    o_.Moduli[0].TipoModulo = 1;
    EXPECT_EQ(o_.CalcolaCablaggioRegolazione(), 1);
    EXPECT_EQ(compagne[0]->svuotata, 3);
    EXPECT_EQ(compagne[1]->svuotata, 0) << "no controls type";

    o_.REGOLAZIONE = 0;
    EXPECT_EQ(o_.CalcolaCablaggioRegolazione(), 0);
    EXPECT_TRUE(o_.OpzioniQuadroCavi.empty());
    EXPECT_EQ(compagne[0]->svuotata, 3);
}

// Two lines per valid item: its description (the code without a text) and
// price, then its quantity in 8-point type.
TEST_F(ControlsPrices, ThePriceDetailListsEachValidItem) {
    std::vector<CQuotaLamiera> lista(3);
    lista[0].codice = QStringLiteral("CAVOREG");
    lista[0].unitaMisura = QStringLiteral("ML");
    lista[0].valori[14] = 12.5;
    lista[0].prezzo = COleCurrency(30, 0);
    lista[0].abilitata = true;
    lista[1] = lista[0];
    lista[1].abilitata = false;
    lista[2] = lista[0];
    lista[2].tipo = 2;
    grid::GridParam g;
    int riga = 4;
    o_.FillGrigliaPrezziRegolazione(g, riga, lista);
    EXPECT_EQ(riga, 6);
    EXPECT_EQ(g.value(5, 3), QStringLiteral("CAVOREG"));
    EXPECT_EQ(g.value(5, 22), FormatCurrency(COleCurrency(30, 0)));
    EXPECT_EQ(g.value(6, 3), QStringLiteral("ML : 12.50"));
    EXPECT_EQ(g.style(6, 3).fontSize, 8.0);

    SetLineaProdotto(2);
    riga = 0;
    grid::GridParam g2;
    o_.FillGrigliaPrezziRegolazione(g2, riga, lista);
    EXPECT_EQ(g2.value(2, 3), QStringLiteral("Qty  : 12.50"));
}

TEST(ControlsPricesUnit, TheProductionTreeHasNoControlsOrRoofSheets) {
    COffer o;
    EXPECT_FALSE(o.IsLamieratiRegolazioneAttivi());
    EXPECT_FALSE(o.IsLamieratiCoperturaAttivi());
}
