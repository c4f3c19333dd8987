// The steam coil's calculation: the input checks on the saturated steam
// pairs, the request for a table of states, the direct way with its stored
// fields, odd-row repeats and failures, the catalogue way of line 2, the
// fin rule that refuses a calculation it finds no fin for, the capacity
// factor, and the stand-in's steam flow against the hand figure.
#include "sections/coils/BatteriaCondListe.h"
#include "sections/coils/BatteriaDemo.h"
#include "sections/framework/StartupTables.h"
#include "tests/sections/coils/BatteriaDump.h"
#include "tests/sections/coils/CondFixture.h"
#include "tests/sections/coils/VerificaFixture.h"

#include <QTextStream>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace zan;
using zantest::FigureVapore;

namespace {

class Vapore : public zantest::CondFixture {
protected:
    QString testo(int id) { return theTextTable.Text(id).trimmed(); }
    // The checks on the coil as it stands; the text of the box they showed
    // (empty when they passed). The design-limit warnings start empty, as
    // the calculation clears them before its checks: a case does not see
    // the warnings of the one before (the start-up tables' limits apply).
    QString controlla(const std::vector<infoCfgLimiteCoil>* limiti = nullptr) {
        offer_.TestMode = false;
        notes_->clear();
        cond_->MessaggioLimiti.clear();
        SelezioniBatteria sel = SelezioniDaSezioneCond(*cond_);
        const bool ok = CheckDatiCalcoloCond(*cond_, sel, nullptr, limiti);
        offer_.TestMode = true;
        const QStringList t = notes_->texts();
        EXPECT_EQ(ok, t.isEmpty());
        return t.isEmpty() ? QString() : t.back().trimmed();
    }
    // The shipped limits of the steam coil (line 1).
    static std::vector<infoCfgLimiteCoil> Limiti() {
        infoCfgLimiteCoil l;
        l.SEZIONE = SezBatteriaCond;
        l.TAMIN = -20, l.TAMAX = 40, l.TCODMIN = 100, l.TCODMAX = 158.68, l.PRESSASSMIN = 1,
        l.PRESSASSMAX = 6;
        return {l};
    }
};

} // namespace

// The steam rules on the saturated pairs (6 bar / 158.68 C, 85.88 bar /
// 300 C) and the checks before them; a pressure given counts over the
// temperature the last calculation left.
TEST_F(Vapore, ChecksRefuseTheSteamOutsideItsPairs) {
    struct Caso {
        const char* nome;
        std::function<void(CBatteriaCondSect&)> prepara;
        int testo; // 0: passes
    };
    const std::vector<Caso> casi = {
        {"6 bar", [](CBatteriaCondSect& b) { b.PressioneVapore = 6; }, 0},
        {"6.01 bar", [](CBatteriaCondSect& b) { b.PressioneVapore = 6.01; }, 47400},
        {"90 bar", [](CBatteriaCondSect& b) { b.PressioneVapore = 90; }, 47490},
        {"158.68 C", [](CBatteriaCondSect& b) { b.PressioneVapore = 0, b.Tlin = 158.68; }, 0},
        {"158.7 C", [](CBatteriaCondSect& b) { b.PressioneVapore = 0, b.Tlin = 158.7; }, 47400},
        {"310 C", [](CBatteriaCondSect& b) { b.PressioneVapore = 0, b.Tlin = 310; }, 47490},
        {"6 bar calculated before (158.83 C)",
         [](CBatteriaCondSect& b) { b.PressioneVapore = 6, b.Tlin = 158.83; }, 0},
        {"neither pressure nor temperature", [](CBatteriaCondSect& b) { b.PressioneVapore = 0, b.Tlin = 0; },
         47510},
        {"air at -41 C", [](CBatteriaCondSect& b) { b.Tgin = -41, b.ValoreRichiesto = 20; }, 47400},
        {"outlet target at the inlet", [](CBatteriaCondSect& b) { b.ValoreRichiesto = 10; }, 47470},
        {"outlet target above the steam", [](CBatteriaCondSect& b) { b.PressioneVapore = 0, b.Tlin = 35; },
         47515},
        {"no air flow", [](CBatteriaCondSect& b) { b.PortataAria = 0; }, 47620},
        {"face 2400 mm", [](CBatteriaCondSect& b) { b.Alt1 = 2400; }, 0},
        {"face 2401 mm", [](CBatteriaCondSect& b) { b.Alt1 = 2401; }, 1000002},
        {"no geometry chosen", [](CBatteriaCondSect& b) { b.TipoBatt = 3; }, 1100000},
        {"not valid", [](CBatteriaCondSect& b) { b.Valida = 0; }, 47480},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Progetto();
        c.prepara(*cond_);
        EXPECT_EQ(controlla().toStdString(), c.testo ? testo(c.testo).toStdString() : std::string());
    }
    // Neither pressure nor temperature stops before any limit is compared.
    Progetto();
    cond_->PressioneVapore = 0;
    cond_->Tgin = -30;
    const std::vector<infoCfgLimiteCoil> limiti = Limiti();
    EXPECT_EQ(controlla(&limiti), testo(47510));
    EXPECT_TRUE(cond_->MessaggioLimiti.isEmpty());
    // Air below -20 C takes stainless tubes; above 46.92 bar (refused later)
    // the tubes are steel again.
    Progetto();
    cond_->Tgin = -25;
    cond_->ValoreRichiesto = 20;
    EXPECT_EQ(controlla(), QString());
    EXPECT_EQ(cond_->TipoTubo, 2);
}

// The design limits of the steam coil are warnings: the pressure is
// compared with the pressure limits, a temperature without pressure with
// the temperature limits.
TEST_F(Vapore, DesignLimitsWarnWithTheirLimit) {
    const std::vector<infoCfgLimiteCoil> limiti = Limiti();
    struct Caso {
        double bar, gradi, aria;
        std::vector<std::pair<int, double>> attesi;
    };
    const std::vector<Caso> casi = {
        {3, 0, 10, {}},
        {0.5, 0, 10, {{102905, 1}}},
        {0, 95, 10, {{102904, 100}}},
        {0, 120, -25, {{102900, -20}}},
        {2, 0, 42, {{102901, 40}}},
    };
    for (const Caso& c : casi) {
        Progetto();
        cond_->PressioneVapore = c.bar;
        cond_->Tlin = c.gradi;
        cond_->Tgin = c.aria;
        cond_->ValoreRichiesto = std::min(c.aria + 20, 45.0);
        cond_->MessaggioLimiti.clear();
        controlla(&limiti);
        QString atteso;
        for (const auto& [id, limite] : c.attesi) {
            QString t = theTextTable.Text(id);
            t.replace(QStringLiteral("(V1)"), QString::asprintf("%.2f", limite));
            atteso += t;
        }
        EXPECT_EQ(cond_->MessaggioLimiti.toStdString(), atteso.toStdString()) << c.bar << " " << c.gradi;
    }
}

// The requests of a table of states, as the calculation sends them after
// the fin rule; the coil's fields the fill writes.
TEST_F(Vapore, RequestsOfATableOfStates) {
    struct Caso {
        const char* nome;
        std::function<void(CBatteriaCondSect&)> prepara;
    };
    const std::vector<Caso> casi = {
        {"pressure 3 bar, P40 1200 mm", [](CBatteriaCondSect&) {}},
        {"temperature 150 C, no pressure", [](CBatteriaCondSect& b) { b.PressioneVapore = 0, b.Tlin = 150; }},
        {"P40 at 1230 mm sent as 1200", [](CBatteriaCondSect& b) { b.Alt1 = 1230; }},
        {"largest face, 2400 mm whole", [](CBatteriaCondSect& b) { b.Alt1 = 2400; }},
        {"stainless 304 1.0 tube", [](CBatteriaCondSect& b) { b.TipoTubo = 3; }},
        {"stainless 316 1.0 tube", [](CBatteriaCondSect& b) { b.TipoTubo = 5; }},
        {"aluminium 0.11 at 8 mm pitch", [](CBatteriaCondSect& b) { b.PassoAlette = 8; }},
        {"pre-painted 0.11 at 5 mm pitch", [](CBatteriaCondSect& b) { b.TipoAletta = 1, b.PassoAlette = 5; }},
        {"copper 0.10 at 2.5 mm", [](CBatteriaCondSect& b) { b.TipoAletta = 2; }},
        {"capacity 80 kW, wet bulb",
         [](CBatteriaCondSect& b) {
             b.TipoPotenza = 2, b.ValoreRichiesto = 80, b.TipoUmgin = 3, b.Umgin = 7;
         }},
        {"2 rows, 12 circuits asked, subcooling",
         [](CBatteriaCondSect& b) {
             b.TipoPotenza = 4, b.ValoreRichiesto = 2, b.NCimp = 12, b.Sottoraff = 5;
         }},
        {"negative circuits sent as 0", [](CBatteriaCondSect& b) { b.NCimp = -3; }},
        {"outlet 75 C capped at 60", [](CBatteriaCondSect& b) { b.ValoreRichiesto = 75; }},
        {"catalogue code, fine kind, unit at 1000 m",
         [this](CBatteriaCondSect& b) {
             b.CodiceCatalogo = 340002, b.TIPOCALCOLO = 2;
             offer_.PressioneAria = 89875;
             offer_.ParametriCalcolo = {110};
         }},
    };
    risponde();
    QString out;
    for (const Caso& c : casi) {
        nuovaCond();
        c.prepara(*cond_);
        comp_->richieste.clear();
        const EsitoCalcoloBatteria e = calcolaCond();
        EXPECT_EQ(e, EsitoCalcoloBatteria::Calcolata) << c.nome;
        ASSERT_EQ(comp_->richieste.size(), 1u) << c.nome;
        out += QStringLiteral("%1:\n  %2\n  after: TipoAletta %3 TipoTubo %4 MATTELAIO %5 NCimp %6 "
                              "ValoreRichiesto %7 TipoUmgin %8\n")
                   .arg(QLatin1String(c.nome), zantest::DumpRichiesta(comp_->richieste[0]))
                   .arg(cond_->TipoAletta)
                   .arg(cond_->TipoTubo)
                   .arg(cond_->MATTELAIO)
                   .arg(cond_->NCimp)
                   .arg(QString::asprintf("%.6g", cond_->ValoreRichiesto))
                   .arg(cond_->TipoUmgin);
    }
    EXPECT_TRUE(zantest::matchesGolden(out.toUtf8(),
                                       QStringLiteral("tests/sections/coils/golden/richiesta_vapore.txt")));
}

// The direct way stores the steam state the component found, the steam
// flow, the condensate drop and the design values; the golden file holds
// the fields.
TEST_F(Vapore, DirectCalculationStoresTheSteamState) {
    risponde();
    QStringList traccia;
    ASSERT_EQ(calcolaCond(&traccia), EsitoCalcoloBatteria::Calcolata);
    EXPECT_EQ(cond_->Ranghi, 2);
    EXPECT_EQ(cond_->PortataLiq, 230) << "the steam flow, kg/h";
    EXPECT_EQ(cond_->PressioneVapore, 3);
    EXPECT_EQ(cond_->Tlin, 133.54);
    EXPECT_EQ(cond_->TempCond, 133.54);
    EXPECT_EQ(cond_->Dpliqc, 0.8);
    EXPECT_EQ(cond_->RisultatiAggiuntivi[3], 5) << "3 bar + 2";
    EXPECT_EQ(cond_->RisultatiAggiuntivi[4], 140) << "133.54 + 5 up to a multiple of 5";
    EXPECT_EQ(cond_->RisultatiAggiuntivi[5], -10);
    EXPECT_EQ(cond_->GetStatoPrezzoBatteria(), StatoPrezzoBatteria::Calcolato);
    traccia << CampiVapore(*cond_);
    EXPECT_TRUE(zantest::matchesGolden((traccia.join(u'\n') + u'\n').toUtf8(),
                                       QStringLiteral("tests/sections/coils/golden/vapore_diretto.txt")));
}

// The coldest design temperature: air at -15 C gives -15 in the catalogue
// way and -20 in the direct way; the capacity factor of the direct way is
// the steam coil's [COEFFICIENTI] row, 1 without one.
TEST_F(Vapore, DesignValuesAndTheCapacityFactorOfEachWay) {
    const coilcalc::Risultati r = zantest::RisultatoVapore({});
    cond_->Tgin = -15;
    ASSERT_TRUE(MemorizzaRisultatoVapore(*cond_, r, true, 0.9));
    EXPECT_EQ(cond_->RisultatiAggiuntivi[5], -15);
    EXPECT_EQ(cond_->Potenza, 120000) << "the catalogue way scales nothing";
    EXPECT_EQ(cond_->PortataLiq, 230 / 0.932) << "the catalogue way keeps the condensate flow";
    ASSERT_TRUE(MemorizzaRisultatoVapore(*cond_, r, false, 0.9));
    EXPECT_EQ(cond_->RisultatiAggiuntivi[5], -20);
    EXPECT_EQ(cond_->Potenza, 108000);
    // At -5 C the catalogue way's exact multiple stays, the direct way's does not.
    cond_->Tgin = -5;
    ASSERT_TRUE(MemorizzaRisultatoVapore(*cond_, r, true, 1));
    EXPECT_EQ(cond_->RisultatiAggiuntivi[5], -5);
    ASSERT_TRUE(MemorizzaRisultatoVapore(*cond_, r, false, 1));
    EXPECT_EQ(cond_->RisultatiAggiuntivi[5], -10);
    cond_->Tgin = -4.9;
    ASSERT_TRUE(MemorizzaRisultatoVapore(*cond_, r, false, 1));
    EXPECT_EQ(cond_->RisultatiAggiuntivi[5], -10);

    // The catalogue way keeps the steam the user gave but takes the
    // condensing temperature the answer found: the coil's design pressure
    // and temperature follow the steam of this calculation, never a
    // temperature the coil never had (0 C gave a design maximum of 5 C).
    struct CasoCatalogo {
        const char* nome;
        double bar, gradi, tempCondPrima;
        double progettoBar, progettoGradi, tempCond;
    };
    for (const CasoCatalogo& c :
         {CasoCatalogo{"3 bar, a new coil", 3, 0, 0, 5, 140, 133.54},
          CasoCatalogo{"3 bar after 6 bar", 3, 0, 158.83, 5, 140, 133.54},
          CasoCatalogo{"133.54 C without a pressure", 0, 133.54, 0, 5, 140, 133.54}}) {
        SCOPED_TRACE(c.nome);
        cond_->Tgin = 10;
        cond_->PressioneVapore = c.bar;
        cond_->Tlin = c.gradi;
        cond_->TempCond = c.tempCondPrima;
        ASSERT_TRUE(MemorizzaRisultatoVapore(*cond_, r, true, 1));
        EXPECT_EQ(cond_->RisultatiAggiuntivi[3], c.progettoBar);
        EXPECT_EQ(cond_->RisultatiAggiuntivi[4], c.progettoGradi);
        EXPECT_EQ(cond_->TempCond, c.tempCond);
        EXPECT_EQ(cond_->PressioneVapore, c.bar) << "the steam given stays";
        EXPECT_EQ(cond_->Tlin, c.gradi);
    }

    std::array<std::array<double, 5>, 7> coefficienti{};
    coefficienti[0] = {1, 0.8, 1, 1, 1};
    coefficienti[1] = {3, 0.7, 1, 1, 1};
    EXPECT_EQ(FattorePotenzaVapore(coefficienti), 1.0) << "no row of the steam coil";
    coefficienti[2] = {2, 0.95, 1, 1, 1};
    EXPECT_EQ(FattorePotenzaVapore(coefficienti), 0.95);

    // A result without the steam state is refused whole in the direct way.
    coilcalc::Risultati senza = r;
    senza[45] = coilcalc::Valore{};
    Progetto();
    cond_->Ranghi = 0;
    int mancante = -1;
    EXPECT_FALSE(MemorizzaRisultatoVapore(*cond_, senza, false, 1, &mancante));
    EXPECT_EQ(mancante, 45);
    EXPECT_EQ(cond_->Ranghi, 0);
}

// Odd rows between 7 and 11 of the automatic selection are calculated again
// with the parity offset, at most four times; the last result stays.
TEST_F(Vapore, OddRowsAreRetriedBoundedly) {
    cond_->TIPOSELEZIONE = 1;
    cond_->TipoBatt = 3; // a new coil's: the automatic selection takes P40
    comp_->regola = [](const coilcalc::Richiesta& q) {
        FigureVapore f;
        f.ranghi = q[coilcalc::ric::ParitaRanghi] == 0 ? 9 : 10;
        return zantest::RisultatoVapore(f);
    };
    QStringList traccia;
    ASSERT_EQ(calcolaCond(&traccia), EsitoCalcoloBatteria::Calcolata);
    ASSERT_EQ(comp_->richieste.size(), 2u);
    EXPECT_EQ(comp_->richieste[1][coilcalc::ric::ParitaRanghi], 5);
    EXPECT_EQ(comp_->richieste[1][coilcalc::ric::Geometria], 94);
    EXPECT_EQ(comp_->richieste[1][coilcalc::ric::MaterialeTubo], 4) << "steel tubes";
    EXPECT_EQ(cond_->Ranghi, 10);

    risponde({.ranghi = 9});
    comp_->richieste.clear();
    ASSERT_EQ(calcolaCond(), EsitoCalcoloBatteria::Calcolata);
    EXPECT_EQ(comp_->richieste.size(), size_t(1 + kMassimoRitentiRanghiDispari));
    EXPECT_EQ(comp_->richieste.back()[coilcalc::ric::ParitaRanghi], 5.0 * kMassimoRitentiRanghiDispari);
    EXPECT_EQ(cond_->Ranghi, 9);
    // The manual selection sends once.
    cond_->TIPOSELEZIONE = 0;
    comp_->richieste.clear();
    ASSERT_EQ(calcolaCond(), EsitoCalcoloBatteria::Calcolata);
    EXPECT_EQ(comp_->richieste.size(), 1u);
}

// A failing component: its box (150 as 15000, category 15), the coil not
// calculated and nothing of the failed answer kept; 200 shows nothing.
TEST_F(Vapore, ComponentFailuresShowTheirBox) {
    risponde();
    ASSERT_EQ(calcolaCond(), EsitoCalcoloBatteria::Calcolata);
    const QString sigla = cond_->Sigla;
    struct Caso {
        int codice, selezione, testo;
    };
    for (const Caso c : {Caso{150, 0, 47415}, Caso{150, 1, 47415}, Caso{200, 0, 0}, Caso{11300, 0, 47400}}) {
        SCOPED_TRACE(c.codice);
        cond_->TIPOSELEZIONE = c.selezione;
        comp_->regola = [c](const coilcalc::Richiesta&) { return zantest::Fallimento(c.codice); };
        offer_.TestMode = false;
        notes_->clear();
        EXPECT_EQ(calcolaCond(), EsitoCalcoloBatteria::ErroreComponente);
        offer_.TestMode = true;
        EXPECT_EQ(cond_->Ranghi, 0);
        const QStringList t = notes_->texts();
        if (c.testo == 0) {
            EXPECT_TRUE(t.isEmpty());
        } else {
            ASSERT_EQ(t.size(), 1);
            const int atteso = coilcalc::TestoDelCodice(c.codice == 150 ? 15000 : c.codice);
            EXPECT_EQ(t[0].trimmed(), testo(atteso ? atteso : c.testo));
        }
    }
}

// The fin rule is the model's: aluminium fins of at least 0.2 mm (0.25 on
// P40 from 8 mm), the others from a pitch above 4 mm; the 0.6 mm stainless
// tubes give their 1.0 mm ones; a stored P40 fin index without its data
// takes the thick fin. Line 2 has no aluminium fin of 0.2 mm: the rule
// finds none and the calculation is refused with its text.
TEST_F(Vapore, FinAndTubeRules) {
    const ListeGeometria p40 = ListeBatteriaCond(GeomP40, 1, 1);
    const ListeGeometria p40a8 = ListeBatteriaCond(GeomP40, 1, 7);
    ASSERT_EQ(p40.alette.size(), 8u);
    ASSERT_EQ(p40.tubi.size(), 5u);
    EXPECT_EQ(p40.passi.size(), 10u);
    EXPECT_EQ(ListeBatteriaCond(3, 1, 1).passi.size(), 6u);
    EXPECT_EQ(ListeBatteriaCond(GeomP40, 2, 1).alette.size(), 3u);
    EXPECT_EQ(p40.tubi[0].dati, unsigned(coilcalc::CodiceVoce(4, 1500)));
    struct Caso {
        const ListeGeometria& l;
        int aletta;
        double passo;
        int atteso;
    };
    const Caso casi[] = {
        {p40, 0, 2.5, 4}, // Al 0.11 -> Al 0.20
        {p40a8, 0, 8, 4}, // Al 0.11 at 8 mm -> Al 0.25 (the entry's thickness at that pitch)
        {p40, 1, 2.5, 1}, // pre-painted 0.11 at 2.5 mm stays
        {p40, 1, 5, 5},   // pre-painted at 5 mm -> 0.25
        {p40, 2, 4, 2},   // copper 0.10 up to 4 mm stays
        {p40, 2, 5, 6},   // copper above 4 mm -> 0.20
        {p40, 4, 2.5, 4}, // Al 0.20 stays
    };
    for (const Caso& c : casi)
        EXPECT_EQ(RegolaAlettaCond(GeomP40, c.l.alette, c.aletta, c.passo), c.atteso)
            << c.aletta << " " << c.passo;
    EXPECT_EQ(p40a8.alette[4].Spessore(), 0.25);
    EXPECT_EQ(RegolaAlettaCond(GeomP40, ListeBatteriaCond(GeomP40, 2, 1).alette, 0, 2.5), -1);
    // The fluid rule: Al 0.11 becomes Al 0.20 and the tubes steel.
    const SceltaFluidoCond f = RegolaFluidoCond(GeomP40, p40.alette, 0, 2.5);
    EXPECT_EQ(f.aletta, 4);
    EXPECT_EQ(f.tubo, 0);
    for (const auto& [da, a] : {std::pair{0, 0}, {1, 2}, {2, 2}, {3, 4}, {4, 4}})
        EXPECT_EQ(TuboAmmessoCond(da), a);
    EXPECT_EQ(ConvertiIndiceAlettaCond(GeomP40, 2, 2.5), 6);
    EXPECT_EQ(ConvertiTuboCond(2), 3);
    EXPECT_EQ(ConvertiTuboCond(4), 5);
    EXPECT_EQ(ConvertiTuboCond(3), 3);
    const ControlliSelezione automatica = ShowControlliSelezioneCond(true, false, true);
    EXPECT_FALSE(automatica.geometria || automatica.tubo || automatica.aletta || automatica.telaio ||
                 automatica.passo || automatica.lunghezzaDistanziale);

    // Line 2, manual selection, aluminium 0.11: refused, nothing sent.
    SetLineaProdotto(2);
    risponde();
    offer_.TestMode = false;
    notes_->clear();
    EXPECT_EQ(calcolaCond(), EsitoCalcoloBatteria::ControlliFalliti);
    offer_.TestMode = true;
    EXPECT_TRUE(comp_->richieste.empty());
    EXPECT_EQ(cond_->Ranghi, 0);
    ASSERT_EQ(notes_->texts().size(), 1);
    EXPECT_EQ(notes_->texts()[0].trimmed(), testo(40300));
    // Pre-painted fins calculate.
    cond_->TipoAletta = 1;
    cond_->SelAletta = -1;
    cond_->TipoAl = -1;
    EXPECT_EQ(calcolaCond(), EsitoCalcoloBatteria::Calcolata);
}

namespace {

class CatalogoVapore : public zantest::CondFixture {
protected:
    void SetUp() override {
        CondFixture::SetUp();
        if (HasFatalFailure()) return;
        SetLineaProdotto(2);
        cond_->TIPOSELEZIONE = 1;
        macchina_ = offer_.GetNumeroMacchina(99);
    }
    int macchina_ = 0;
};

} // namespace

// Line 2: the candidates of the machine by rows; a kW target of 10 takes a
// candidate of 9.71 kW and passes over one of 9.70 kW; the one taken keeps
// its design (rows) and the catalogue's price and weight.
TEST_F(CatalogoVapore, TakesTheFirstCandidateThatMeetsTheTarget) {
    ASSERT_TRUE(
        catalogo({zantest::RigaVapore(1, macchina_, 1),
                  zantest::RigaVapore(2, macchina_, 2, 15, 2, 1200, 1500, 850, 75),
                  zantest::RigaVapore(3, macchina_ + 1, 1), zantest::RigaCatalogo(4, 4, macchina_, 2, 8)}));
    cond_->TipoPotenza = 2;
    cond_->ValoreRichiesto = 10;
    comp_->regola = [](const coilcalc::Richiesta& q) {
        FigureVapore f;
        f.ranghi = int(q[coilcalc::ric::Ranghi]);
        f.potenza = f.ranghi == 1 ? 8342 : 8351; // 9.70 and 9.71 kW
        return zantest::RisultatoVapore(f);
    };
    QStringList traccia;
    ASSERT_EQ(calcolaCond(&traccia), EsitoCalcoloBatteria::Calcolata);
    ASSERT_EQ(comp_->richieste.size(), 2u);
    EXPECT_EQ(comp_->richieste[1][coilcalc::ric::Catalogo1], 340002);
    EXPECT_EQ(comp_->richieste[1][coilcalc::ric::Ranghi], 2);
    EXPECT_EQ(comp_->richieste[1][coilcalc::ric::MaterialeAlette], 2) << "the candidate's fins";
    EXPECT_EQ(cond_->Ranghi, 2);
    EXPECT_EQ(cond_->TipoPotenza, 4);
    EXPECT_EQ(cond_->ValoreRichiesto, 2);
    EXPECT_EQ(cond_->PrezzoBatteria, 850);
    EXPECT_EQ(cond_->PesoBatteria, 75);
    EXPECT_EQ(cond_->PressioneVapore, 3) << "the catalogue way keeps the pressure given";
    EXPECT_EQ(cond_->RisultatiAggiuntivi[3], 5);
    traccia << CampiVapore(*cond_);
    EXPECT_TRUE(zantest::matchesGolden((traccia.join(u'\n') + u'\n').toUtf8(),
                                       QStringLiteral("tests/sections/coils/golden/vapore_catalogo.txt")));
}

// No candidate meets the target: 30315, no coil, the user's design back.
// A candidate the checks or the fin rule refuse ends the run with the
// design back too. A machine without steam coils only runs the tail.
TEST_F(CatalogoVapore, TheUsersDesignComesBackOnEveryWayOut) {
    ASSERT_TRUE(catalogo({zantest::RigaVapore(1, macchina_, 1), zantest::RigaVapore(2, macchina_, 2)}));
    cond_->TipoPotenza = 2;
    cond_->ValoreRichiesto = 50;
    cond_->TipoBatt = 3;
    risponde({.potenza = 8600});
    EXPECT_EQ(calcolaCond(), EsitoCalcoloBatteria::NessunCandidato);
    EXPECT_EQ(comp_->richieste.size(), 2u);
    EXPECT_EQ(cond_->Ranghi, 0);
    EXPECT_EQ(cond_->IdMessaggio, 30315);
    EXPECT_EQ(cond_->TipoPotenza, 2);
    EXPECT_EQ(cond_->ValoreRichiesto, 50);
    EXPECT_EQ(cond_->TipoBatt, 3);
    EXPECT_EQ(cond_->Alt1, 1200);
    EXPECT_TRUE(cond_->Sigla.isEmpty());

    // Aluminium fins of 0.11 mm: no fin of the list passes the rule.
    ASSERT_TRUE(
        cat_.execScript(QStringLiteral("DELETE FROM [SEZIONE BATTERIA]; INSERT INTO [SEZIONE BATTERIA] "
                                       "VALUES (%1);")
                            .arg(zantest::RigaVapore(5, macchina_, 1, 15, 1, 640, 1000))));
    comp_->richieste.clear();
    EXPECT_EQ(calcolaCond(), EsitoCalcoloBatteria::ControlliFalliti);
    EXPECT_TRUE(comp_->richieste.empty());
    EXPECT_EQ(cond_->Alt1, 1200);
    EXPECT_EQ(cond_->Base1, 1500);
    EXPECT_EQ(cond_->TipoPotenza, 2);
    EXPECT_EQ(cond_->ValoreRichiesto, 50);
    EXPECT_EQ(cond_->TipoAletta, 0);

    // Only water coils for the machine: the tail, no request.
    ASSERT_TRUE(
        cat_.execScript(QStringLiteral("DELETE FROM [SEZIONE BATTERIA]; INSERT INTO [SEZIONE BATTERIA] "
                                       "VALUES (%1);")
                            .arg(zantest::RigaCatalogo(6, 4, macchina_, 2, 8))));
    EXPECT_EQ(calcolaCond(), EsitoCalcoloBatteria::SenzaCatalogo);
    EXPECT_TRUE(comp_->richieste.empty());
}

// The shipped steam coils of line 2 read by position and fit the checks:
// rows 1 and 2, circuits that fit the face, fins the rule takes.
TEST_F(CatalogoVapore, TheShippedSteamCoilsReadByPosition) {
    ASSERT_TRUE(catalogo({}));
    ASSERT_TRUE(cat_.execScript(QString::fromUtf8(
        zantest::readAll(zantest::source(QStringLiteral("data/db/macchine-steam40.seed.sql"))))));
    db::Statement st = cat_.prepare(QStringLiteral("SELECT * FROM [SEZIONE BATTERIA] WHERE SECTTYPE = 2"));
    const ListeGeometria l = ListeBatteriaCond(GeomP40, 2, 1);
    int righe = 0;
    while (st.next()) {
        DatiBatteria d;
        ASSERT_TRUE(LeggiCandidato(st, d));
        EXPECT_EQ(d.geometria, 94);
        EXPECT_EQ(d.tipoTubo, 1);
        EXPECT_GE(RegolaAlettaCond(GeomP40, l.alette, d.tipoAletta - 1, d.passoAlette), 0);
        EXPECT_LE(d.circuitiDpMax, std::floor(d.alt1 / 40 * d.valore * 0.5));
        EXPECT_EQ(int(d.alt1) % 40, 0);
        EXPECT_GT(d.prezzo, 0);
        ++righe;
    }
    EXPECT_EQ(righe, 8);
}

namespace {

// The stand-in coil library itself (every test program binds it).
class VaporeStandIn : public zantest::CondFixture {
protected:
    void SetUp() override {
        CondFixture::SetUp();
        if (HasFatalFailure()) return;
        zan::coilcalc::SetCoilComponent(std::move(previous_));
    }
    void TearDown() override {
        previous_ = zan::coilcalc::SetCoilComponent(nullptr);
        CondFixture::TearDown();
    }
};

} // namespace

// The steam flow is the duty over the latent heat at the condensing
// pressure: 3 bar saturates at 133.5 C, h_fg 2163.5 kJ/kg (IAPWS-IF97);
// 6 bar passes again once calculated (its saturation is 158.83 C).
TEST_F(VaporeStandIn, SteamFlowIsTheDutyOverTheLatentHeat) {
    QStringList traccia;
    ASSERT_EQ(calcolaCond(&traccia), EsitoCalcoloBatteria::Calcolata) << traccia.join(u'\n').toStdString();
    EXPECT_NEAR(cond_->TempCond, 133.52, 0.1);
    EXPECT_EQ(cond_->PressioneVapore, 3);
    const double kw = cond_->Potenza / 860.0;
    EXPECT_NEAR(cond_->PortataLiq, kw * 3600 / 2163.5, kw * 3600 / 2163.5 * 0.005);
    EXPECT_GE(cond_->Tgout, 40) << "the fewest rows that reach the target";
    EXPECT_GT(cond_->Dpliqc, 0);
    EXPECT_EQ(cond_->RisultatiAggiuntivi[3], 5);
    EXPECT_EQ(cond_->RisultatiAggiuntivi[4], 140);

    cond_->PressioneVapore = 6;
    ASSERT_EQ(calcolaCond(), EsitoCalcoloBatteria::Calcolata);
    EXPECT_GT(cond_->Tlin, 158.68);
    EXPECT_EQ(calcolaCond(), EsitoCalcoloBatteria::Calcolata) << "6 bar calculated again";
}

// A unit recalculated without its views calculates its steam coil by the
// steam coil's own calculation and lists it with its steam figures.
TEST_F(VaporeStandIn, AUnitWithoutViewsCalculatesItsSteamCoil) {
    // Outdoor air: one row of the demo heats 10 C air past the 60 C that a
    // coil with no fan before it may reach.
    cond_->Tgin = -5;
    CalcolaBatterieDellUnita(offer_);
    ASSERT_GT(cond_->Ranghi, 0);
    EXPECT_EQ(cond_->GetStatoPrezzoBatteria(), StatoPrezzoBatteria::Calcolato);
    EXPECT_EQ(cond_->TipoAletta, 4) << "the fin rule of the page, without the page";
    QString out;
    QTextStream s(&out);
    PrintBatterieUnita(offer_, s);
    s.flush();
    EXPECT_TRUE(out.contains(QStringLiteral("steam 3 bar 133.5 C, "))) << out.toStdString();
}
