// The evaporator's calculation: the request for a table of states, the
// geometry mode's P3012 against P25, the catalogue's acceptance, rescales
// and the user's design put back, the bounded odd-rows repeats, the checks,
// the fin search that finds nothing and the page's list rules.
#include "tests/sections/coils/EvapFixture.h"

#include "airprops/gas/Gas.h"
#include "offer/Offer.h"
#include "sections/coils/BatteriaEvapListe.h"
#include "sections/coils/BatteriaRichiesta.h"
#include "sections/framework/StartupTables.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;
namespace ric = zan::coilcalc::ric;

namespace {

QString Richiesta(const coilcalc::Richiesta& r) {
    QStringList p;
    for (size_t i = 0; i < r.size(); ++i)
        if (r[i] != 0) p << QStringLiteral("%1=%2").arg(i).arg(r[i], 0, 'g', 10);
    return p.join(u' ');
}

QString Campi(const CBatteriaEvapSect& b) {
    return QStringLiteral(
               "stored: geometry %1 rows %2 circuits %3 kcal/h %4 outlet %5 C %6 % refrigerant %7 "
               "kg/h drop %8 kPa price %9 weight %10 code %11 design %12/%13 face %14 x %15 "
               "surface %16 ratio %17 pressures %18/%19 distributor %20 nozzle drop %21 circuiting "
               "'%22' outlet '%23' model '%24'")
        .arg(b.TipoBatt)
        .arg(b.Ranghi)
        .arg(b.NCircuiti)
        .arg(b.Potenza)
        .arg(QString::number(b.Tgout, 'f', 2))
        .arg(QString::number(b.Umgout, 'f', 1))
        .arg(QString::number(b.PortataLiq, 'f', 1))
        .arg(QString::number(b.DpLiq, 'f', 2))
        .arg(QString::number(b.PrezzoBatteria, 'f', 2))
        .arg(QString::number(b.PesoBatteria, 'f', 1))
        .arg(b.CodiceCatalogo)
        .arg(b.TipoPotenza)
        .arg(QString::number(b.ValoreRichiestoEvap, 'f', 2))
        .arg(b.Base1)
        .arg(b.Alt1)
        .arg(QString::number(b.Superficie, 'f', 2))
        .arg(QString::number(b.RappSTEvap, 'f', 2))
        .arg(QString::number(b.PresCond, 'f', 1))
        .arg(QString::number(b.PresEvap, 'f', 1))
        .arg(b.DiametroDistr)
        .arg(QString::number(b.DPLIQC, 'f', 1))
        .arg(b.Circuitazione)
        .arg(b.Collout)
        .arg(b.Sigla);
}

class Evap : public EvapFixture {};

} // namespace

// The request of each state, against its golden file: the refrigerant side,
// the tube walls of the tube list, the fin pitch of an evaporating
// temperature below 0, the split face, the humidity and target kinds, the
// frame and the catalogue code.
TEST_F(Evap, RequestsOfATableOfStates) {
    struct Caso {
        const char* nome;
        std::function<void(CBatteriaEvapSect&)> stato;
    };
    const std::vector<Caso> casi = {
        {"demo P3012", [](CBatteriaEvapSect&) {}},
        {"P25 1230 mm", [](CBatteriaEvapSect& b) { b.TipoBatt = 113, b.TipoTubo = 1, b.Alt1 = 1230; }},
        {"P3012 tinned 0.4", [](CBatteriaEvapSect& b) { b.TipoTubo = 5; }},
        {"P3012 copper 0.6 R134a", [](CBatteriaEvapSect& b) { b.TipoTubo = 3, b.TipoLiq = 4; }},
        {"evaporating -2 C",
         [](CBatteriaEvapSect& b) { b.Tlin = -2, b.Tgin = 10, b.ValoreRichiestoEvap = 5; }},
        {"split face 2500 mm", [](CBatteriaEvapSect& b) { b.Alt1 = 2500; }},
        {"wet bulb, 10 kW",
         [](CBatteriaEvapSect& b) {
             b.TipoUmgin = 3, b.Umgin = 19, b.TipoPotenza = 2, b.ValoreRichiestoEvap = 10;
         }},
        {"rows 4, stainless frame, code",
         [](CBatteriaEvapSect& b) {
             b.TipoPotenza = 4, b.ValoreRichiestoEvap = 4, b.MATTELAIO = 2, b.CodiceCatalogo = 310001;
         }},
        {"P40 pre-painted 5 mm",
         [](CBatteriaEvapSect& b) { b.TipoBatt = 94, b.TipoTubo = 2, b.TipoAletta = 1, b.PassoAlette = 5; }},
    };
    offer_.ParametriCalcolo = {95};
    QStringList righe;
    for (const Caso& c : casi) {
        Progetto();
        evap_->TipoUmgin = 1;
        evap_->MATTELAIO = 0;
        evap_->CodiceCatalogo = 0;
        evap_->TipoLiq = 16;
        evap_->SelAletta = evap_->TipoAl = -1;
        c.stato(*evap_);
        SelezioniBatteria sel = SelezioniDaSezione(*evap_);
        coilcalc::Richiesta r{};
        FillDatiCalcoloEvap(*evap_, sel, r);
        righe << QStringLiteral("%1: %2 (fin pitch %3, coils %4)")
                     .arg(QString::fromLatin1(c.nome), Richiesta(r))
                     .arg(evap_->PassoAlette)
                     .arg(evap_->NBatt);
    }
    EXPECT_TRUE(matchesGolden((righe.join(u'\n') + u'\n').toUtf8(),
                              QStringLiteral("tests/sections/coils/golden/richiesta_evaporatore.txt")));
}

// Geometry mode (line 1, automatic): P3012 and P25 both calculated and the
// cheaper kept; equal prices keep P25; a failed P3012 with a P25 result is
// P25 without a box; both failing show the last code.
TEST_F(Evap, GeometryModeKeepsTheCheaperGeometry) {
    evap_->TIPOSELEZIONE = 1;
    const struct {
        std::optional<double> p3012, p25;
        int geometria; // 0: no result
        bool box;
    } casi[] = {
        {1100, 1200, 2, false},         {1200, 1200, 113, false},
        {1300, 1200, 113, false},       {std::nullopt, 1200, 113, false},
        {1100, std::nullopt, 2, false}, {std::nullopt, std::nullopt, 0, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(
            QStringLiteral("%1 / %2").arg(c.p3012.value_or(-1)).arg(c.p25.value_or(-1)).toStdString());
        Progetto();
        evap_->TIPOSELEZIONE = 1;
        evap_->TipoBatt = 2;
        comp_->richieste.clear();
        comp_->regola = [&](const coilcalc::Richiesta& r) -> std::optional<coilcalc::Risultati> {
            const std::optional<double> prezzo = r[0] == 2 ? c.p3012 : c.p25;
            if (!prezzo) return Fallimento(10400);
            FigureRisultato f;
            f.prezzo = *prezzo;
            f.ranghi = r[0] == 2 ? 4 : 6;
            return RisultatoEvap(f);
        };
        offer_.TestMode = false;
        ScopedRecordingNotifier notes;
        QStringList tr;
        const EsitoCalcoloBatteria esito = calcolaEvap(&tr);
        ASSERT_EQ(comp_->richieste.size(), 2u) << tr.join(u'|').toStdString();
        EXPECT_EQ(comp_->richieste[0][ric::Geometria], 2);
        EXPECT_EQ(comp_->richieste[1][ric::Geometria], 113);
        // P25 sends its own tube (0.5 mm), whatever the P3012 tube was.
        EXPECT_EQ(comp_->richieste[1][ric::SpessoreTubo], 0.5);
        if (c.geometria == 0) {
            EXPECT_EQ(esito, EsitoCalcoloBatteria::ErroreComponente);
            EXPECT_EQ(evap_->Ranghi, 0);
        } else {
            EXPECT_EQ(esito, EsitoCalcoloBatteria::Calcolata);
            EXPECT_EQ(evap_->TipoBatt, c.geometria);
            EXPECT_EQ(evap_->Ranghi, c.geometria == 2 ? 4 : 6);
            EXPECT_EQ(sel_.geometria, c.geometria);
        }
        EXPECT_EQ(notes->texts().size(), c.box ? 1 : 0)
            << tr.join(u'|').toStdString() << sel_.indiceTubo << " " << sel_.voceAletta;
        offer_.TestMode = true;
    }
}

// 7, 9 and 11 rows in an automatic mode repeat the call with the parity
// step; a component that keeps answering odd rows is asked a bounded
// number of times, and the last answer is taken.
TEST_F(Evap, OddRowRepeatsAreBounded) {
    evap_->TIPOSELEZIONE = 1;
    comp_->regola = [](const coilcalc::Richiesta& r) {
        FigureRisultato f;
        f.ranghi = 9;
        f.prezzo = r[0] == 2 ? 1000 : 2000;
        return RisultatoEvap(f);
    };
    EXPECT_EQ(calcolaEvap(), EsitoCalcoloBatteria::Calcolata);
    const size_t perGeometria = size_t(kMassimoRitentiRanghiDispari) + 1;
    ASSERT_EQ(comp_->richieste.size(), 2 * perGeometria);
    EXPECT_EQ(comp_->richieste[1][ric::ParitaRanghi], 5);
    EXPECT_EQ(comp_->richieste[perGeometria - 1][ric::ParitaRanghi], 5.0 * kMassimoRitentiRanghiDispari);
    // The P25 pass starts again from no parity step.
    EXPECT_EQ(comp_->richieste[perGeometria][ric::ParitaRanghi], 0);
    EXPECT_EQ(evap_->TipoBatt, 2);
    EXPECT_EQ(evap_->Ranghi, 9);

    // Direct mode never repeats.
    comp_->richieste.clear();
    Progetto();
    EXPECT_EQ(calcolaEvap(), EsitoCalcoloBatteria::Calcolata);
    EXPECT_EQ(comp_->richieste.size(), 1u);
}

// What the evaporator stores of a result, and the failures of the direct
// mode: a code 0 shows nothing, a code its box.
TEST_F(Evap, DirectModeStoresTheRefrigerantSideAndReportsFailures) {
    comp_->regola = [](const coilcalc::Richiesta&) {
        FigureRisultato f;
        f.ranghi = 4;
        f.circuiti = 10;
        return RisultatoEvap(f, 1234.5);
    };
    QStringList traccia;
    EXPECT_EQ(calcolaEvap(&traccia), EsitoCalcoloBatteria::Calcolata);
    EXPECT_EQ(evap_->PortataLiq, 1234.5);
    EXPECT_EQ(evap_->PORTATALIQKG, 1234.5);
    EXPECT_EQ(evap_->Superficie, 62.5); // the whole coil's, not per row
    EXPECT_EQ(evap_->RappSTEvap, 0.7);
    EXPECT_EQ(evap_->PresEvap, 9.9);
    EXPECT_EQ(evap_->PresCond, 27.3);
    EXPECT_EQ(evap_->DiametroDistr, 28);
    EXPECT_EQ(evap_->DPLIQC, 168.5);
    EXPECT_EQ(evap_->Circuitazione, QStringLiteral("1x10"));
    EXPECT_TRUE(evap_->Collin.isEmpty());
    EXPECT_EQ(evap_->Collout, QStringLiteral("35 mm"));
    EXPECT_EQ(evap_->ProfonditaPacco, 0);
    EXPECT_EQ(evap_->TempCondensazione, 45);
    traccia << Campi(*evap_);
    EXPECT_TRUE(matchesGolden((traccia.join(u'\n') + u'\n').toUtf8(),
                              QStringLiteral("tests/sections/coils/golden/evaporatore_diretto.txt")));

    offer_.TestMode = false;
    for (const int codice : {0, 10400}) {
        SCOPED_TRACE(codice);
        comp_->regola = [codice](const coilcalc::Richiesta&) { return Fallimento(codice); };
        ScopedRecordingNotifier notes;
        EXPECT_EQ(calcolaEvap(), EsitoCalcoloBatteria::ErroreComponente);
        EXPECT_EQ(evap_->Ranghi, 0);
        EXPECT_EQ(notes->texts().size(), codice == 0 ? 0 : 1);
    }
}

// The checks before any call, the first that fails with its box.
TEST_F(Evap, InputChecks) {
    const struct {
        const char* nome;
        std::function<void(CBatteriaEvapSect&)> stato;
        int testo;
    } casi[] = {
        {"no geometry", [](CBatteriaEvapSect& b) { b.TipoBatt = -1; }, 1100000},
        {"not valid", [](CBatteriaEvapSect& b) { b.Valida = 0; }, 47480},
        {"P3012 thin tube", [](CBatteriaEvapSect& b) { b.TipoTubo = 2; }, 47570},
        {"target above the air", [](CBatteriaEvapSect& b) { b.ValoreRichiestoEvap = 28; }, 47470},
        {"air below evaporating",
         [](CBatteriaEvapSect& b) { b.Tgin = 6, b.TipoPotenza = 4, b.ValoreRichiestoEvap = 4; }, 47470},
        {"air at 60 C", [](CBatteriaEvapSect& b) { b.Tgin = 60; }, 30130},
        {"target below evaporating", [](CBatteriaEvapSect& b) { b.ValoreRichiestoEvap = 6; }, 47470},
        {"evaporating at condensing", [](CBatteriaEvapSect& b) { b.TempCondensazione = 7; }, 47490},
        {"no air", [](CBatteriaEvapSect& b) { b.PortataAria = 0; }, 47620},
        {"face above 2400 mm", [](CBatteriaEvapSect& b) { b.Alt1 = 2430; }, 1000002},
        {"air below -40 C",
         [](CBatteriaEvapSect& b) {
             b.Tgin = -41, b.Tlin = -45, b.TipoPotenza = 4, b.ValoreRichiestoEvap = 4;
         },
         47490},
    };
    offer_.TestMode = false;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Progetto();
        evap_->SetErroreCalcolo(false);
        c.stato(*evap_);
        comp_->richieste.clear();
        ScopedRecordingNotifier notes;
        EXPECT_EQ(calcolaEvap(), EsitoCalcoloBatteria::ControlliFalliti);
        EXPECT_TRUE(comp_->richieste.empty());
        EXPECT_EQ(notes->texts(), QStringList{theTextTable.Text(c.testo)});
        EXPECT_EQ(evap_->IsErroreCalcolo(), c.testo == 30130);
    }
    // The design limits of [LIMITI_BATTERIE] only add lines: air 14.5 C is
    // below 15 C, evaporating 13 C above 12 C; the calculation goes on.
    QString error;
    ASSERT_TRUE(buildDatabase(path(QStringLiteral("macchine-limiti.mdb")),
                              {"data/db/macchine.schema.sql", "data/db/macchine-avvio18.seed.sql"}, &error))
        << error.toStdString();
    DatabasiAvvio d;
    ASSERT_TRUE(d.macchine.open(path(QStringLiteral("macchine-limiti.mdb")), db::Access::ReadOnly));
    ASSERT_TRUE(d.macchineJov.open(path(QStringLiteral("macchine-limiti.mdb")), db::Access::ReadOnly));
    ASSERT_TRUE(d.prezzi.open(path(QStringLiteral("prezzi.mdb")), db::Access::ReadOnly));
    ASSERT_TRUE(d.prezziJov.open(path(QStringLiteral("prezzi.mdb")), db::Access::ReadOnly));
    {
        ScopedRecordingNotifier silenzio;
        ASSERT_TRUE(theTabelleAvvio().Carica(d, 1));
    }
    Progetto();
    evap_->SetErroreCalcolo(false);
    evap_->Tgin = 14.5;
    evap_->Tlin = 13;
    evap_->ValoreRichiestoEvap = 13.5;
    comp_->regola = [](const coilcalc::Richiesta&) { return RisultatoEvap({}); };
    ScopedRecordingNotifier notes;
    EXPECT_EQ(calcolaEvap(), EsitoCalcoloBatteria::Calcolata);
    EXPECT_TRUE(notes->texts().isEmpty());
    QString aria = theTextTable.Text(102900), evap = theTextTable.Text(102906);
    aria.replace(QStringLiteral("(V1)"), QStringLiteral("15.00"));
    evap.replace(QStringLiteral("(V1)"), QStringLiteral("12.00"));
    EXPECT_EQ(evap_->MessaggioLimiti, aria + QStringLiteral(" \n\n") + evap);
}

// Line 2 keeps no aluminium fin of 0.2 mm: a 5 mm pitch finds no fin for
// the rule, and the calculation is refused with its own text instead of
// sending a request without fins.
TEST_F(Evap, AFinSearchThatFindsNothingRefusesTheCalculation) {
    SetLineaProdotto(2);
    Progetto();
    evap_->PassoAlette = 5;
    offer_.TestMode = false;
    ScopedRecordingNotifier notes;
    EXPECT_EQ(calcolaEvap(), EsitoCalcoloBatteria::ControlliFalliti);
    EXPECT_TRUE(comp_->richieste.empty());
    EXPECT_EQ(notes->texts(), QStringList{theTextTable.Text(kTestoNessunaAletta)});
    EXPECT_FALSE(theTextTable.Text(kTestoNessunaAletta).trimmed().isEmpty());
    EXPECT_EQ(evap_->Ranghi, 0);
    // Line 1 has the 0.2 mm fin: the rule takes it.
    SetLineaProdotto(1);
    comp_->regola = [](const coilcalc::Richiesta&) { return RisultatoEvap({}); };
    EXPECT_EQ(calcolaEvap(), EsitoCalcoloBatteria::Calcolata);
    ASSERT_EQ(comp_->richieste.size(), 1u);
    EXPECT_EQ(comp_->richieste[0][ric::SpessoreAlette], 0.2);
    EXPECT_EQ(evap_->TipoAletta, 4);
}

// Above 2.5 m/s without a separator the evaporator warns (102750); above
// 3.0 m/s it is not valid (102755), unless a humidifier follows it.
TEST_F(Evap, FaceVelocityWarnings) {
    const struct {
        double v;
        int separatore;
        int avviso;
        bool valida;
    } casi[] = {{2.4, 0, 0, true},
                {2.8, 0, 102750, true},
                {2.8, 1, 0, true},
                {3.1, 0, 102755, false},
                {3.1, 2, 0, true}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.v);
        evap_->Ranghi = 4;
        evap_->IdAvvisoCalcolo = 0;
        evap_->PREDISP = 0;
        evap_->Separatore = c.separatore;
        evap_->Velgas = c.v;
        evap_->SetIdMessaggio(0);
        EXPECT_EQ(AvvisiVelocitaEvap(*evap_), !c.valida);
        EXPECT_EQ(evap_->IdMessaggio, c.avviso);
        EXPECT_EQ(evap_->Ranghi != 0, c.valida);
    }
}

// The page's list rules as the model gives them.
TEST(EvapListe, TubeFinAndTargetRules) {
    // P3012 takes only the 0.6 mm walls.
    const int tubi[][2] = {{0, 2}, {1, 2}, {2, 2}, {3, 5}, {4, 5}, {5, 5}};
    for (const auto& t : tubi)
        EXPECT_EQ(RegolaTuboEvap(2, t[0]), t[1]) << t[0];
    EXPECT_EQ(RegolaTuboEvap(113, 0), 0);

    // Fin rule: geometry, fin index, pitch index -> fin index, pitch index.
    const struct {
        int g, aletta, passo, alettaAttesa, passoAtteso;
    } casi[] = {
        {113, 0, 4, 3, 4}, // P25 Al 0.10 at 5 mm: Al 0.20
        {113, 1, 4, 1, 3}, // P25 pre-painted at 5 mm: pitch 4.0, thin fin
        {113, 1, 2, 1, 2}, // P25 pre-painted at 3 mm: unchanged
        {2, 0, 4, 4, 4},   // P3012 Al 0.11 at 5 mm: Al 0.20
        {2, 5, 1, 1, 1},   // P3012 pre-painted 0.2: the thin pre-painted fin
        {2, 1, 5, 1, 3},   // P3012 pre-painted at 6 mm: pitch 4.0
        {2, 2, 4, 6, 3},   // P3012 copper at 5 mm: copper 0.2, pitch 4.0
    };
    for (const auto& c : casi) {
        const ListeGeometria l = FillListeBatteriaEvap(c.g, 1);
        const SceltaAletta s = RegolaAlettaEvap(c.g, l, c.aletta, c.passo);
        EXPECT_EQ(s.aletta, c.alettaAttesa) << c.g << " " << c.aletta << " " << c.passo;
        EXPECT_EQ(s.passo, c.passoAtteso) << c.g << " " << c.aletta << " " << c.passo;
    }
    // Line 2 has no Al 0.2: no selection.
    const ListeGeometria l2 = FillListeBatteriaEvap(2, 2);
    EXPECT_EQ(l2.alette.size(), 3u);
    EXPECT_EQ(RegolaAlettaEvap(2, l2, 0, 4).aletta, -1);

    // Lists: P25 one tube of 0.5 mm, P3012 six.
    EXPECT_EQ(FillListeBatteriaEvap(113, 1).tubi.size(), 1u);
    EXPECT_EQ(FillListeBatteriaEvap(113, 1).tubi[0].dati, 500u);
    EXPECT_EQ(FillListeBatteriaEvap(2, 1).tubi.size(), 6u);
    EXPECT_EQ(FillListeBatteriaEvap(2, 1).tubi[4].dati, unsigned(coilcalc::CodiceVoce(1, 400)));

    // Targets of ordinary users.
    EXPECT_EQ(LimitaValoreRichiestoEvap(0, 2, 12), 13.5);
    EXPECT_EQ(LimitaValoreRichiestoEvap(1, 3, 8), 6);
    EXPECT_EQ(LimitaValoreRichiestoEvap(0, 2, 14), 14);
    EXPECT_EQ(LimitaValoreRichiestoEvap(10, 2, 12), 12);

    // A coil stored before the fin items carried data: P40, fin 2, 5 mm opens with fin 6.
    EXPECT_EQ(ConvertiIndiceAletta(94, 2, 5, 1, 8), 6);
}

// Switching geometry keeps the texts it can and falls back to the defaults.
TEST(EvapListe, GeometryChangeFollowsTheLists) {
    SelezioniBatteria sel;
    sel.geometria = 2;
    sel.indiceTubo = 2;
    sel.voceAletta = coilcalc::CodiceVoce(1, 110);
    sel.testoPasso = QStringLiteral("3.0 mm");
    CambiaGeometriaEvap(sel, 113, 1);
    EXPECT_EQ(sel.indiceTubo, 0);
    EXPECT_EQ(sel.voceAletta, coilcalc::CodiceVoce(1, 100));
    EXPECT_EQ(sel.testoPasso, QStringLiteral("3.0 mm"));
    // P25's copper 0.40 mm names P3012's thin wall: the P3012 rule takes 0.6 mm.
    CambiaGeometriaEvap(sel, 2, 1);
    EXPECT_EQ(sel.indiceTubo, 2);
}

class EvapCatalogo : public EvapFixture {
protected:
    void SetUp() override {
        EvapFixture::SetUp();
        if (HasFatalFailure()) return;
        SetLineaProdotto(2);
        evap_->TIPOSELEZIONE = 1;
        macchina_ = offer_.GetNumeroMacchina(99);
    }
    int macchina_ = 0;
};

// Target 12 C: a row leaving the air at 12.4 C is passed over, one at
// 12.25 C is taken and rescaled to exactly 12 C, its refrigerant flow with it.
TEST_F(EvapCatalogo, OutletTargetAcceptsWithinThreeTenths) {
    ASSERT_TRUE(catalogo({RigaEvap(1, macchina_, 4, 8), RigaEvap(2, macchina_, 6, 8, 1, 1200, 1500, 1900, 90),
                          RigaEvap(3, macchina_, 8, 8)}));
    evap_->ValoreRichiestoEvap = 12;
    comp_->regola = [](const coilcalc::Richiesta& r) {
        FigureRisultato f;
        f.ranghi = int(r[ric::Ranghi]);
        f.circuiti = 8;
        f.tgout = f.ranghi == 4 ? 12.4 : 12.25;
        f.potenza = f.ranghi == 4 ? 39000 : 40000;
        return RisultatoEvap(f, 900);
    };
    QStringList traccia;
    EXPECT_EQ(calcolaEvap(&traccia), EsitoCalcoloBatteria::Calcolata);
    traccia << Campi(*evap_);
    ASSERT_EQ(comp_->richieste.size(), 2u);
    EXPECT_EQ(comp_->richieste[1][ric::Catalogo1], 310002);
    EXPECT_EQ(comp_->richieste[1][ric::Ranghi], 6);
    EXPECT_EQ(evap_->Tgout, 12);
    EXPECT_GT(evap_->Potenza, 40000);
    EXPECT_NEAR(evap_->PortataLiq, 900.0 * evap_->Potenza / 40000, 1e-6);
    EXPECT_EQ(evap_->ValoreRichiestoEvap, 12);
    EXPECT_EQ(evap_->TipoPotenza, 3);
    EXPECT_EQ(evap_->PrezzoBatteria, 1900);
    EXPECT_EQ(evap_->PesoBatteria, 90);
    EXPECT_EQ(evap_->ProfonditaPacco, 156);
    EXPECT_TRUE(matchesGolden((traccia.join(u'\n') + u'\n').toUtf8(),
                              QStringLiteral("tests/sections/coils/golden/selezione_evaporatore.txt")));
}

// Target 12 C from air given by its humidity ratio: the rescale reads the
// inlet relative humidity the component answered, so 10 g/kg gives the
// figures of the same air given as a relative humidity.
TEST_F(EvapCatalogo, OutletRescaleOfAirGivenByItsHumidityRatio) {
    ASSERT_TRUE(catalogo({RigaEvap(1, macchina_, 4, 8)}));
    evap_->ValoreRichiestoEvap = 12;
    const double rh =
        100 * 10.0 / 1000 / (0.622 + 10.0 / 1000) * 101325 / 1000 / CGas().GetSaturationPressure(27);
    comp_->regola = [rh](const coilcalc::Richiesta&) {
        FigureRisultato f;
        f.tgout = 12.2;
        f.umgout = 95;
        coilcalc::Risultati r = RisultatoEvap(f, 900);
        r[51] = coilcalc::Valore::DiNumero(rh);
        return r;
    };
    struct Caso {
        short tipoUmgin;
        double umgin;
    };
    std::vector<std::pair<int, double>> figure;
    for (const Caso& c : {Caso{1, rh}, Caso{2, 10.0}}) {
        evap_->TipoUmgin = c.tipoUmgin;
        evap_->Umgin = c.umgin;
        ASSERT_EQ(calcolaEvap(), EsitoCalcoloBatteria::Calcolata) << c.tipoUmgin;
        EXPECT_EQ(evap_->Tgout, 12);
        EXPECT_EQ(evap_->Umgin, c.umgin) << "the user's humidity stays as given";
        figure.emplace_back(evap_->Potenza, evap_->Umgout);
    }
    EXPECT_NEAR(figure[1].first, figure[0].first, 1) << "10 g/kg is not 10 %";
    EXPECT_NEAR(figure[1].second, figure[0].second, 1e-6);
}

// Target 10 kW: a row of 8500 kcal/h (9.88 kW, x 1.03 = 10.18) is taken and
// set to 8600 kcal/h, the refrigerant flow scaled by 8600 / 8500.
TEST_F(EvapCatalogo, CapacityTargetSetsTheRowToTheTarget) {
    ASSERT_TRUE(catalogo({RigaEvap(1, macchina_, 4, 8)}));
    evap_->TipoPotenza = 2;
    evap_->ValoreRichiestoEvap = 10;
    comp_->regola = [](const coilcalc::Richiesta&) {
        FigureRisultato f;
        f.potenza = 8500;
        f.tgout = 20;
        f.umgout = 70;
        f.dpLiq = 30;
        return RisultatoEvap(f, 1000);
    };
    EXPECT_EQ(calcolaEvap(), EsitoCalcoloBatteria::Calcolata);
    EXPECT_EQ(evap_->Potenza, 8600);
    EXPECT_NEAR(evap_->PortataLiq, 1000.0 * 8600 / 8500, 1e-9);
    EXPECT_NEAR(evap_->DpLiq, 30.0 * 8600 / 8500, 1e-9);
    EXPECT_LT(evap_->Tgout, 20);
    EXPECT_EQ(evap_->ValoreRichiestoEvap, 10);
    EXPECT_EQ(evap_->TipoPotenza, 2);
}

// A candidate the checks refuse (a face above 2400 mm) ends the run with
// the user's design put back: the geometry, build, face and target.
TEST_F(EvapCatalogo, ACandidateTheChecksRefusePutsTheUsersDesignBack) {
    ASSERT_TRUE(catalogo({RigaEvap(1, macchina_, 4, 8, 1, 2430, 1800)}));
    evap_->TipoPotenza = 2;
    evap_->ValoreRichiestoEvap = 10;
    evap_->CIRCUITIDPMAX = 30;
    comp_->regola = [](const coilcalc::Richiesta&) { return RisultatoEvap({}); };
    EXPECT_EQ(calcolaEvap(), EsitoCalcoloBatteria::ControlliFalliti);
    EXPECT_TRUE(comp_->richieste.empty());
    EXPECT_EQ(evap_->Alt1, 1200);
    EXPECT_EQ(evap_->Base1, 1500);
    EXPECT_EQ(evap_->ValoreRichiestoEvap, 10);
    EXPECT_EQ(evap_->TipoPotenza, 2);
    EXPECT_EQ(evap_->CIRCUITIDPMAX, 30);
    EXPECT_EQ(evap_->CodiceCatalogo, 0);
    EXPECT_EQ(sel_.tipoProgetto, 1);

    // No row meets the target: 147410, the design back, nothing stored.
    ASSERT_TRUE(cat_.execScript(QStringLiteral("DELETE FROM [SEZIONE BATTERIA];")));
    ASSERT_TRUE(cat_.execScript(
        QStringLiteral("INSERT INTO [SEZIONE BATTERIA] VALUES (%1);").arg(RigaEvap(2, macchina_, 4, 8))));
    comp_->regola = [](const coilcalc::Richiesta&) {
        FigureRisultato f;
        f.potenza = 8000; // 9.30 kW x 1.03 = 9.58
        return RisultatoEvap(f);
    };
    EXPECT_EQ(calcolaEvap(), EsitoCalcoloBatteria::NessunCandidato);
    EXPECT_EQ(evap_->Ranghi, 0);
    EXPECT_EQ(evap_->IdMessaggio, 147410);
    EXPECT_EQ(evap_->ValoreRichiestoEvap, 10);
    EXPECT_EQ(evap_->TipoPotenza, 2);
    EXPECT_TRUE(evap_->Sigla.isEmpty());
}
