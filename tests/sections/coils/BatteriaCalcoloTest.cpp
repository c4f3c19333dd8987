// The water coil's calculation: the automatic geometry and the P3012 / P40
// comparison of line 1, the catalogue selection of line 2 with its
// acceptance, rescales and the design put back, the direct calculation's
// error boxes, and the traces of the selection runs against golden files.
#include "tests/sections/coils/CalcoloFixture.h"

#include "offer/Offer.h"
#include "sections/coils/BatteriaDemo.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

QString Campi(const CBatteriaSect& b) {
    return QStringLiteral(
               "stored: geometry %1 rows %2 circuits %3 kcal/h %4 outlet %5 C %6 % fluid %7 l/h drop %8 kPa "
               "price %9 weight %10 code %11 design %12/%13 max %14 kind %15 circuits kind %16 face %17 x "
               "%18 "
               "model '%19'")
        .arg(b.TipoBatt)
        .arg(b.Ranghi)
        .arg(b.NCircuiti)
        .arg(b.Potenza)
        .arg(QString::number(b.Tgout, 'f', 2))
        .arg(QString::number(b.Umgout, 'f', 1))
        .arg(QString::number(b.PortataLiq, 'f', 0))
        .arg(QString::number(b.DpLiq, 'f', 2))
        .arg(QString::number(b.PrezzoBatteria, 'f', 2))
        .arg(QString::number(b.PesoBatteria, 'f', 1))
        .arg(b.CodiceCatalogo)
        .arg(b.TipoPotenza)
        .arg(QString::number(b.ValoreRichiesto, 'f', 2))
        .arg(QString::number(b.CIRCUITIDPMAX, 'f', 1))
        .arg(b.TIPOCALCOLO)
        .arg(b.TipoCircuiti)
        .arg(b.Base1)
        .arg(b.Alt1)
        .arg(b.Sigla);
}

} // namespace

TEST(GeometriaAutomatica, FaceHeightGivesTheGeometry) {
    const struct {
        int altezza;
        std::optional<int> geometria;
    } casi[] = {{1200, 2},         {1230, 2},           {1240, 94}, {1250, std::nullopt},
                {0, std::nullopt}, {-120, std::nullopt}};
    for (const auto& c : casi)
        EXPECT_EQ(GeometriaAutomatica(c.altezza), c.geometria) << c.altezza;
}

TEST(CandidatoAccettato, TargetsAtTheirEdges) {
    const struct {
        int tipo;
        double T;
        bool freddo;
        double tgout;
        int potenza;
        bool atteso;
    } casi[] = {
        {3, 12, true, 12.29, 0, true},   {3, 12, true, 12.31, 0, false},
        {3, 12, true, 12.304, 0, true},  {3, 30, false, 29.70, 0, true},
        {3, 30, false, 29.69, 0, false}, {2, 10, true, 0, 8351, true}, // 9.71 kW
        {2, 10, true, 0, 8342, false},                                 // 9.70 kW
        {1, 10000, true, 0, 9709, true}, {1, 10000, true, 0, 9708, false},
        {4, 6, true, 99, 0, true},
    };
    for (const auto& c : casi)
        EXPECT_EQ(CandidatoAccettato(c.tipo, c.T, c.freddo, c.tgout, c.potenza), c.atteso)
            << c.tipo << " " << c.T << " " << c.tgout << " " << c.potenza;
}

// An outlet at the inlet temperature gives no line to rescale along (the
// humid rescale would divide by the zero temperature change): the result
// stays as the component gave it, with or without inlet humidity.
TEST(RiscalaTemperatura, AnOutletAtTheInletTemperatureKeepsTheResult) {
    for (double umgin : {50.0, 0.0}) {
        SCOPED_TRACE(umgin);
        CBatteriaSect b;
        b.SetTipoBatteria(SezBatteriaFredda);
        b.Tgin = b.Tgout = 27;
        b.Umgin = umgin;
        b.Umgout = 30; // drier than the inlet air
        b.Potenza = 9000;
        b.PortataAria = 10000;
        b.PortataLiq = 1500;
        b.DpLiq = 20;
        b.Tlin = 7;
        b.TLOUT1 = 12;
        RiscalaTemperatura(b, 26.8, 101325, 0, 0);
        EXPECT_EQ(b.Potenza, 9000);
        EXPECT_EQ(b.Tgout, 27);
        EXPECT_EQ(b.Umgout, 30);
        EXPECT_EQ(b.PortataLiq, 1500);
        EXPECT_EQ(b.DpLiq, 20);
    }
    // An ordinary rescale still moves the outlet to the target.
    CBatteriaSect b;
    b.SetTipoBatteria(SezBatteriaFredda);
    b.Tgin = 27;
    b.Umgin = 50;
    b.Tgout = 12.2;
    b.Umgout = 95;
    b.Potenza = 50000;
    b.PortataAria = 10000;
    b.PortataLiq = 8000;
    b.DpLiq = 20;
    RiscalaTemperatura(b, 12.5, 101325, 0, 0);
    EXPECT_EQ(b.Tgout, 12.5);
    EXPECT_TRUE(std::isfinite(b.Umgout));
    EXPECT_GT(b.Potenza, 0);
    EXPECT_NEAR(b.PortataLiq, 8000.0 * b.Potenza / 50000, 1e-6);
}

class Calcolo : public CalcoloFixture {};

TEST_F(Calcolo, AutomaticGeometryOfLineOne) {
    coil_->TIPOSELEZIONE = 1;
    comp_->regola = [](const coilcalc::Richiesta& r) {
        // P3012 dearer than P40.
        FigureRisultato f;
        f.prezzo = r[0] == 2 ? 1800 : 1500;
        return Risultato(f);
    };
    // 1200 mm: P3012 first, then P40, which is cheaper and kept.
    EXPECT_EQ(calcola(), EsitoCalcoloBatteria::Calcolata);
    ASSERT_EQ(comp_->richieste.size(), 2u);
    EXPECT_EQ(comp_->richieste[0][0], 2);
    EXPECT_EQ(comp_->richieste[1][0], 94);
    EXPECT_EQ(coil_->TipoBatt, 94);
    EXPECT_EQ(sel_.geometria, 94);
    EXPECT_EQ(coil_->PassoAlette, 2.5);
    EXPECT_EQ(coil_->PrezzoBatteria, 1500);

    // 1240 mm: P40 alone.
    comp_->richieste.clear();
    coil_->Alt1 = 1240;
    EXPECT_EQ(calcola(), EsitoCalcoloBatteria::Calcolata);
    ASSERT_EQ(comp_->richieste.size(), 1u);
    EXPECT_EQ(comp_->richieste[0][0], 94);

    // 1250 mm fits no geometry: box 1141080, no call.
    comp_->richieste.clear();
    offer_.TestMode = false;
    ScopedRecordingNotifier notes;
    coil_->Alt1 = 1250;
    EXPECT_EQ(calcola(), EsitoCalcoloBatteria::GeometriaNonValida);
    EXPECT_TRUE(comp_->richieste.empty());
    EXPECT_EQ(notes->texts(), QStringList{theTextTable.Text(1141080)});
    EXPECT_EQ(coil_->Ranghi, 0);
}

TEST_F(Calcolo, P3012AgainstP40KeepsTheGeometryOfTheResult) {
    coil_->TIPOSELEZIONE = 1;
    const struct {
        std::optional<double> prezzo3012, prezzo40;
        int ranghi40;
        int geometria; // kept; 0: the kept failure's box
        double prezzoAtteso;
    } casi[] = {
        {1800, 1500, 4, 94, 1500},         // P40 cheaper
        {1400, 1500, 4, 2, 1400},          // P3012 cheaper
        {1800, 1500, 14, 2, 1800},         // P40 above 12 rows
        {std::nullopt, 1500, 4, 94, 1500}, // P3012 failed
        {1400, std::nullopt, 4, 2, 1400},  // P40 failed
        {std::nullopt, std::nullopt, 4, 0, 0},
    };
    offer_.TestMode = false;
    for (const auto& c : casi) {
        ScopedRecordingNotifier notes;
        coil_->Alt1 = 1200;
        comp_->richieste.clear();
        comp_->regola = [&c](const coilcalc::Richiesta& r) -> std::optional<coilcalc::Risultati> {
            const std::optional<double> prezzo = r[0] == 2 ? c.prezzo3012 : c.prezzo40;
            if (!prezzo) return Fallimento(11000);
            FigureRisultato f;
            f.prezzo = *prezzo;
            f.ranghi = r[0] == 2 ? 4 : c.ranghi40;
            return Risultato(f);
        };
        const EsitoCalcoloBatteria e = calcola();
        if (c.geometria == 0) {
            EXPECT_EQ(e, EsitoCalcoloBatteria::ErroreComponente);
            EXPECT_EQ(coil_->Ranghi, 0);
            EXPECT_EQ(notes->texts().size(), 1);
            continue;
        }
        EXPECT_EQ(e, EsitoCalcoloBatteria::Calcolata);
        EXPECT_EQ(coil_->TipoBatt, c.geometria);
        EXPECT_EQ(sel_.geometria, c.geometria);
        EXPECT_EQ(coil_->PrezzoBatteria, c.prezzoAtteso);
    }
}

// Rows given, circuits left to the search: each geometry of the automatic
// selection halves its own starting circuits while the drop stays under the
// maximum. The P40 alternative is searched too, not rated at one circuit per
// tube pair (the count the search starts from).
TEST_F(Calcolo, TheP40AlternativeSearchesItsOwnCircuits) {
    coil_->TIPOSELEZIONE = 1;
    coil_->TipoPotenza = 4;
    coil_->ValoreRichiesto = 4;
    coil_->CIRCUITIDPMAX = 40;
    comp_->regola = [](const coilcalc::Richiesta& r) {
        FigureRisultato f;
        f.circuiti = int(r[coilcalc::ric::Circuiti]);
        // Fewer circuits, longer ones: the drop grows.
        f.dpLiq = 600.0 / std::max(f.circuiti, 1);
        f.prezzo = r[0] == 2 ? 1800 : 1500;
        return Risultato(f);
    };
    ASSERT_EQ(calcola(), EsitoCalcoloBatteria::Calcolata);
    std::vector<double> p40;
    for (const coilcalc::Richiesta& r : comp_->richieste)
        if (r[0] == 94) p40.push_back(r[coilcalc::ric::Circuiti]);
    // 1200 mm of P40 tubes, 4 rows: 60 circuits to start (10 kPa), 30 (20
    // kPa), 15 (40 kPa, not under the maximum): 30 kept.
    EXPECT_EQ(p40, (std::vector<double>{60, 30, 15, 30}));
    EXPECT_EQ(coil_->TipoBatt, 94);
    EXPECT_EQ(coil_->NCircuiti, 30);
}

TEST_F(Calcolo, DirectCalculationFailuresShowTheirBox) {
    offer_.TestMode = false;
    const struct {
        int codice;
        int testo; // 0: no box
    } casi[] = {{150, 47415}, {2101, 0}, {2008, 47430}, {11000, 1140640 + 10 * 17}, {5999, 47420}, {8123, 0}};
    for (const auto& c : casi) {
        ScopedRecordingNotifier notes;
        comp_->regola = [&c](const coilcalc::Richiesta&) { return Fallimento(c.codice); };
        EXPECT_EQ(calcola(), EsitoCalcoloBatteria::ErroreComponente) << c.codice;
        EXPECT_EQ(coil_->Ranghi, 0);
        EXPECT_EQ(notes->texts(), c.testo ? QStringList{theTextTable.Text(c.testo)} : QStringList{})
            << c.codice;
    }
    // A failure without code and without figures is silent too.
    ScopedRecordingNotifier notes;
    comp_->regola = [](const coilcalc::Richiesta&) { return std::optional<coilcalc::Risultati>(); };
    EXPECT_EQ(calcola(), EsitoCalcoloBatteria::ErroreComponente);
    EXPECT_TRUE(notes->texts().isEmpty());
}

// A pass after a stored result (here the finer calculation kind) that fails
// leaves the coil not calculated, whichever way it ran: the box of the
// failure, never the earlier pass's result without the tail.
TEST_F(Calcolo, AFailedLaterPassLeavesTheCoilNotCalculated) {
    offer_.TestMode = false;
    const struct { int selezione, altezza; } casi[] = {{0, 1200}, {1, 1240}};
    for (const auto& c : casi) {
        nuova();
        coil_->TIPOSELEZIONE = c.selezione;
        coil_->Alt1 = short(c.altezza);
        coil_->TIPOCALCOLO = 0;
        comp_->richieste.clear();
        // The first call leaves the air within 0.5 K of the fluid; the finer kind fails.
        comp_->regola = [](const coilcalc::Richiesta& r) -> std::optional<coilcalc::Risultati> {
            if (r[coilcalc::ric::TipoCalcolo] > 0) return Fallimento(150);
            FigureRisultato f;
            f.tgout = 7.3;
            return Risultato(f);
        };
        ScopedRecordingNotifier notes;
        EXPECT_EQ(calcola(), EsitoCalcoloBatteria::ErroreComponente) << c.selezione;
        EXPECT_EQ(comp_->richieste.size(), 2u) << c.selezione;
        EXPECT_EQ(coil_->Ranghi, 0) << c.selezione;
        EXPECT_EQ(notes->texts().size(), 1) << c.selezione;
    }
}

TEST_F(Calcolo, BoundedRetriesKeepTheLastResult) {
    coil_->TIPOSELEZIONE = 1;
    coil_->Alt1 = 1240; // P40 only
    // Odd rows every time: retried a bounded number of times with the parity step.
    comp_->regola = [](const coilcalc::Richiesta&) {
        FigureRisultato f;
        f.ranghi = 7;
        return Risultato(f);
    };
    EXPECT_EQ(calcola(), EsitoCalcoloBatteria::Calcolata);
    EXPECT_EQ(comp_->richieste.size(), size_t(kMassimoRitentiRanghiDispari + 1));
    EXPECT_EQ(comp_->richieste.back()[coilcalc::ric::ParitaRanghi], 5 * kMassimoRitentiRanghiDispari);
    EXPECT_EQ(coil_->Ranghi, 7);
    // The calculation kind of a coil whose air leaves close to the fluid rises to 2, then stays.
    coil_->TIPOSELEZIONE = 0;
    coil_->TIPOCALCOLO = 0;
    comp_->richieste.clear();
    comp_->regola = [](const coilcalc::Richiesta&) {
        FigureRisultato f;
        f.tgout = 7.3;
        return Risultato(f);
    };
    EXPECT_EQ(calcola(), EsitoCalcoloBatteria::Calcolata);
    ASSERT_EQ(comp_->richieste.size(), 3u);
    EXPECT_EQ(comp_->richieste[1][coilcalc::ric::TipoCalcolo], 1);
    EXPECT_EQ(comp_->richieste[2][coilcalc::ric::TipoCalcolo], 2);
    EXPECT_EQ(coil_->TIPOCALCOLO, 2);
    EXPECT_EQ(sel_.tipoCalcolo, 2);
}

class Catalogo : public CalcoloFixture {
protected:
    void SetUp() override {
        CalcoloFixture::SetUp();
        if (HasFatalFailure()) return;
        SetLineaProdotto(2);
        coil_->TIPOSELEZIONE = 1;
        coil_->ValoreRichiesto = 12;
        coil_->Tgin = 27;
        macchina_ = offer_.GetNumeroMacchina(99);
    }
    int macchina_ = 0;
};

TEST_F(Catalogo, OutletTargetTakesTheFirstCandidateThatMeetsIt) {
    ASSERT_TRUE(catalogo({RigaCatalogo(1, 3, macchina_, 4, 8), RigaCatalogo(2, 3, macchina_, 6, 8),
                          RigaCatalogo(3, 3, macchina_, 6, 16, 1, 640, 1000, 1100, 60),
                          RigaCatalogo(4, 3, macchina_, 8, 16), RigaCatalogo(5, 4, macchina_, 2, 8),
                          RigaCatalogo(6, 3, macchina_ + 1, 2, 8), RigaCatalogo(7, 3, macchina_, 2, 8, 2)}));
    // 4 rows leave the air at 12.31 C; 6 rows with 8 circuits at 12.29 C but
    // with too high a fluid drop; 6 rows with 16 circuits are taken.
    comp_->regola = [](const coilcalc::Richiesta& r) {
        FigureRisultato f;
        f.ranghi = int(r[coilcalc::ric::Ranghi]);
        f.circuiti = int(r[coilcalc::ric::Circuiti]);
        f.tgout = f.ranghi == 4 ? 12.31 : 12.29;
        f.dpLiq = f.circuiti == 8 && f.ranghi == 6 ? 45 : 20;
        return Risultato(f);
    };
    QStringList traccia;
    EXPECT_EQ(calcola(&traccia), EsitoCalcoloBatteria::Calcolata);
    traccia << Campi(*coil_);
    // Every request carried the candidate's catalogue code and rows.
    ASSERT_EQ(comp_->richieste.size(), 3u);
    EXPECT_EQ(comp_->richieste[2][coilcalc::ric::Catalogo1], 300003);
    EXPECT_EQ(coil_->Tgout, 12);
    EXPECT_EQ(coil_->ValoreRichiesto, 12);
    EXPECT_EQ(coil_->TipoPotenza, 3);
    EXPECT_EQ(sel_.tipoProgetto, 2);
    EXPECT_EQ(coil_->PrezzoBatteria, 1100);
    EXPECT_EQ(coil_->PesoBatteria, 60);
    EXPECT_EQ(coil_->Alt1, 640);
    EXPECT_TRUE(matchesGolden((traccia.join(u'\n') + u'\n').toUtf8(),
                              QStringLiteral("tests/sections/coils/golden/selezione_catalogo.txt")));
}

TEST_F(Catalogo, CapacityTargetRescalesAndNoCandidateIsReported) {
    ASSERT_TRUE(catalogo({RigaCatalogo(1, 3, macchina_, 4, 8), RigaCatalogo(2, 3, macchina_, 6, 8)}));
    coil_->TipoPotenza = 2;
    coil_->ValoreRichiesto = 10;
    comp_->regola = [](const coilcalc::Richiesta& r) {
        FigureRisultato f;
        f.ranghi = int(r[coilcalc::ric::Ranghi]);
        f.potenza = f.ranghi == 4 ? 8342 : 8351; // 9.70 and 9.71 kW
        f.tgout = 18;
        f.umgout = 80; // drier than the inlet air, as a cooling coil leaves it
        return Risultato(f);
    };
    QStringList traccia;
    EXPECT_EQ(calcola(&traccia), EsitoCalcoloBatteria::Calcolata);
    EXPECT_EQ(coil_->Potenza, 8600);
    EXPECT_EQ(coil_->Ranghi, 6);
    EXPECT_NEAR(coil_->PortataLiq, 6900 * 8600.0 / 8351, 1e-6);
    traccia << Campi(*coil_);

    // Targets none meets: 147410, no coil, the design back.
    coil_->ValoreRichiesto = 20;
    coil_->TipoPotenza = 2;
    traccia << QStringLiteral("-- 20 kW");
    EXPECT_EQ(calcola(&traccia), EsitoCalcoloBatteria::NessunCandidato);
    EXPECT_EQ(coil_->Ranghi, 0);
    EXPECT_EQ(coil_->IdMessaggio, 147410);
    EXPECT_EQ(coil_->ValoreRichiesto, 20);
    EXPECT_EQ(coil_->TipoPotenza, 2);
    EXPECT_TRUE(coil_->Sigla.isEmpty());
    traccia << Campi(*coil_);
    EXPECT_TRUE(matchesGolden((traccia.join(u'\n') + u'\n').toUtf8(),
                              QStringLiteral("tests/sections/coils/golden/selezione_catalogo_potenza.txt")));
}

TEST_F(Catalogo, ACandidateTheChecksRefuseLeavesTheDesignAsItWas) {
    // 30 circuits cannot fit 16 tubes of 2 rows (16): the checks refuse it.
    ASSERT_TRUE(catalogo({RigaCatalogo(1, 3, macchina_, 2, 30)}));
    coil_->TipoCircuiti = 0;
    coil_->CIRCUITIDPMAX = 35;
    comp_->regola = [](const coilcalc::Richiesta&) { return Risultato({}); };
    EXPECT_EQ(calcola(), EsitoCalcoloBatteria::ControlliFalliti);
    EXPECT_TRUE(comp_->richieste.empty());
    EXPECT_EQ(coil_->Ranghi, 0);
    EXPECT_EQ(coil_->ValoreRichiesto, 12);
    EXPECT_EQ(coil_->TipoPotenza, 3);
    EXPECT_EQ(coil_->TipoCircuiti, 0);
    EXPECT_EQ(coil_->CIRCUITIDPMAX, 35);
    EXPECT_EQ(sel_.tipoProgetto, 2);

    // With a view: the controls show the design put back, so that the next
    // run, which reads them first, does not take the candidate's again.
    struct Vista : IVistaBatteria {
        void AggiornaControlli(const SelezioniBatteria& s, const CBatteriaSect& b) override {
            tipoProgetto = s.tipoProgetto;
            valore = b.ValoreRichiesto;
        }
        int tipoProgetto = -1;
        double valore = -1;
    } vista;
    sel_ = SelezioniDaSezione(*coil_);
    OpzioniCalcoloBatteria o;
    o.macchine = &cat_;
    EXPECT_EQ(CalcolaBatteria(*coil_, sel_, &vista, o), EsitoCalcoloBatteria::ControlliFalliti);
    EXPECT_EQ(vista.tipoProgetto, 2);
    EXPECT_EQ(vista.valore, 12);
}

TEST_F(Catalogo, MachineWithoutCoilsOfTheTypeRunsOnlyTheTail) {
    ASSERT_TRUE(catalogo({RigaCatalogo(1, 4, macchina_, 2, 8)}));
    EXPECT_EQ(calcola(), EsitoCalcoloBatteria::SenzaCatalogo);
    EXPECT_TRUE(comp_->richieste.empty());
    EXPECT_EQ(coil_->Ranghi, 0);
    // A fin kind the machine has no coil of: 147410.
    ASSERT_TRUE(cat_.execScript(QStringLiteral("INSERT INTO [SEZIONE BATTERIA] VALUES (%1);")
                                    .arg(RigaCatalogo(2, 3, macchina_, 4, 8, 3))));
    EXPECT_EQ(calcola(), EsitoCalcoloBatteria::NessunCandidato);
    EXPECT_EQ(coil_->IdMessaggio, 147410);
}

// A catalogue whose rows fail to read part way (a view over the table whose
// last column overflows from 8 rows on): the failing step is a database
// error with its box, not the end of the rows and no "no coil" warning.
TEST_F(Catalogo, AFailingRowIsADatabaseErrorNotTheEndOfTheCandidates) {
    offer_.TestMode = false;
    ASSERT_TRUE(catalogo({RigaCatalogo(1, 3, macchina_, 4, 8), RigaCatalogo(2, 3, macchina_, 6, 8),
                          RigaCatalogo(3, 3, macchina_, 8, 8)}));
    ASSERT_TRUE(cat_.execScript(QStringLiteral("ALTER TABLE [SEZIONE BATTERIA] RENAME TO RIGHE;")));
    QStringList colonne = cat_.columnNames(QStringLiteral("RIGHE"));
    colonne.last() = QStringLiteral("CASE WHEN RANGHI > 6 THEN abs(-9223372036854775808) ELSE %1 END AS %1")
                         .arg(colonne.last());
    ASSERT_TRUE(cat_.execScript(
        QStringLiteral("CREATE VIEW [SEZIONE BATTERIA] AS SELECT %1 FROM RIGHE;").arg(colonne.join(u','))));
    // Every candidate that is read falls short of the target.
    comp_->regola = [](const coilcalc::Richiesta&) {
        FigureRisultato f;
        f.tgout = 12.31;
        return Risultato(f);
    };
    coil_->SetIdMessaggio(0);
    ScopedRecordingNotifier notes;
    QStringList traccia;
    EXPECT_EQ(calcola(&traccia), EsitoCalcoloBatteria::ErroreDatabase) << traccia.join(u'\n').toStdString();
    EXPECT_EQ(comp_->richieste.size(), 1u) << "the first rows were tried";
    ASSERT_EQ(notes->texts().size(), 1);
    EXPECT_TRUE(notes->texts()[0].startsWith(QStringLiteral("The coil catalogue could not be read: ")))
        << notes->texts()[0].toStdString();
    EXPECT_TRUE(notes->texts()[0].contains(QStringLiteral("overflow"))) << notes->texts()[0].toStdString();
    EXPECT_EQ(coil_->IdMessaggio, 0);
    EXPECT_EQ(coil_->Ranghi, 0);
    EXPECT_TRUE(coil_->Sigla.isEmpty());
    EXPECT_EQ(coil_->ValoreRichiesto, 12);
    EXPECT_EQ(coil_->TipoPotenza, 3);
    // The automatic test shows no box; the outcome is the same.
    offer_.TestMode = true;
    notes->clear();
    EXPECT_EQ(calcola(), EsitoCalcoloBatteria::ErroreDatabase);
    EXPECT_TRUE(notes->texts().isEmpty());
}

TEST_F(Catalogo, TheShippedCatalogueReadsByPosition) {
    // The demo line's rows in a database of the shipped schema.
    ASSERT_TRUE(catalogo({}));
    ASSERT_TRUE(cat_.execScript(
        QString::fromUtf8(readAll(source(QStringLiteral("data/db/macchine-calc39.seed.sql"))))));
    db::Statement st = cat_.prepare(QStringLiteral("SELECT * FROM [SEZIONE BATTERIA] ORDER BY IDBATTERIA"));
    int righe = 0;
    while (st.next()) {
        DatiBatteria d;
        ASSERT_TRUE(LeggiCandidato(st, d));
        EXPECT_EQ(d.geometria, 94);
        EXPECT_EQ(d.valore, st.toDouble(st.columnNumber(QStringLiteral("RANGHI"))));
        EXPECT_EQ(d.circuitiDpMax, st.toDouble(st.columnNumber(QStringLiteral("CIRCUITI"))));
        // The circuits fit the rows of the face, as the checks ask.
        EXPECT_LE(d.circuitiDpMax, std::floor(d.alt1 / 40 * d.valore * 0.5));
        EXPECT_GT(d.prezzo, 0);
        EXPECT_GT(d.peso, 0);
        EXPECT_GT(d.valvola[1], 0);
        ++righe;
    }
    EXPECT_EQ(righe, 96);
    // Rows that break the equal columns are refused by the table.
    EXPECT_FALSE(cat_.execScript(
        QStringLiteral("INSERT INTO [SEZIONE BATTERIA] VALUES (%1);")
            .arg(RigaCatalogo(999, 3, 5, 4, 8)
                     .replace(QStringLiteral(", 4, 8, 1, 2.5"), QStringLiteral(", 5, 8, 1, 2.5")))));
}

// Without a page the calculation keeps the lists as the page does: a
// geometry change keeps the tube and fin shown by their texts (the first
// entry when the new lists lack them) and the fin-kind rule runs before the
// request is filled, so the request carries what the page would send.
TEST_F(Calcolo, WithoutAPageTheListRulesShapeTheRequest) {
    const struct {
        const char* caso;
        int selezione, geometria, altezza, tubo;
        int materiale, millesimi; // the fin stored
        double passo;
        int geometriaInviata;
        double passoInviato, materialeInviato, spessoreInviato, pareteTubo;
    } casi[] = {
        // Heavy tubes take the fin of 0.2 mm.
        {"P40 steel tube", 0, 94, 1200, 7, 1, 110, 2.5, 94, 2.5, 1, 0.2, 1.5},
        // P3012 above 4 mm: the pitch of 4.0 mm and the thick tinned-copper fin.
        {"P3012 5 mm tinned copper", 0, 2, 1200, 1, 4, 100, 5.0, 2, 4.0, 4, 0.2, 0},
        // 1240 mm turns a P3012 coil to P40: tinned copper 0.40 mm is the
        // fifth P40 tube; the pre-painted 0.20 mm fin is not in the P40 list.
        {"P3012 to P40", 1, 2, 1240, 4, 2, 200, 2.5, 94, 2.5, 1, 0.11, 0.75},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        Predefinita();
        coil_->TIPOSELEZIONE = c.selezione;
        coil_->TipoBatt = short(c.geometria);
        coil_->Alt1 = short(c.altezza);
        coil_->TipoTubo = short(c.tubo);
        coil_->TipoAl = short(c.materiale);
        coil_->SelAletta = short(c.millesimi);
        coil_->PassoAlette = c.passo;
        comp_->richieste.clear();
        comp_->regola = [](const coilcalc::Richiesta&) { return Risultato({}); };
        EXPECT_EQ(calcola(), EsitoCalcoloBatteria::Calcolata);
        ASSERT_EQ(comp_->richieste.size(), 1u);
        const coilcalc::Richiesta& r = comp_->richieste[0];
        EXPECT_EQ(r[coilcalc::ric::Geometria], c.geometriaInviata);
        EXPECT_EQ(r[coilcalc::ric::PassoAlette], c.passoInviato);
        EXPECT_EQ(r[coilcalc::ric::MaterialeAlette], c.materialeInviato);
        EXPECT_NEAR(r[coilcalc::ric::SpessoreAlette], c.spessoreInviato, 1e-9);
        EXPECT_NEAR(r[coilcalc::ric::SpessoreTubo], c.pareteTubo, 1e-9);
        // The section shows the fin sent.
        EXPECT_EQ(coil_->TipoAl, int(c.materialeInviato));
        EXPECT_EQ(coil_->PassoAlette, c.passoInviato);
    }
}

// A loaded coil calculated again without its page takes what the page does
// first: smooth tubes the 2.5 mm pitch and the first fin; finned tubes keep
// their own.
TEST_F(Calcolo, ALoadedCoilTakesThePagesStepsBeforeItsCalculation) {
    const struct {
        const char* caso;
        int liscio, tipoAletta, selAletta, tipoAl;
        double passo;
        double passoInviato, spessoreInviato;
        int alettaDopo, selAlettaDopo, tipoAlDopo;
    } casi[] = {
        {"smooth tubes", 1, 5, 250, 2, 4.0, 2.5, 0, 0, 110, 1},
        {"finned tubes", 0, 0, 110, 1, 3.0, 3.0, 0.11, 0, 110, 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        Predefinita();
        coil_->Ranghi = 4;
        coil_->TUBOLISCIO = short(c.liscio);
        coil_->TipoAletta = short(c.tipoAletta);
        coil_->SelAletta = short(c.selAletta);
        coil_->TipoAl = short(c.tipoAl);
        coil_->PassoAlette = c.passo;
        comp_->richieste.clear();
        comp_->regola = [](const coilcalc::Richiesta&) { return Risultato({}); };
        RicalcolaBatteriaCaricata(*coil_);
        ASSERT_EQ(comp_->richieste.size(), 1u);
        const coilcalc::Richiesta& r = comp_->richieste[0];
        EXPECT_EQ(r[coilcalc::ric::PassoAlette], c.passoInviato);
        EXPECT_NEAR(r[coilcalc::ric::SpessoreAlette], c.spessoreInviato, 1e-9);
        EXPECT_EQ(coil_->TipoAletta, c.alettaDopo);
        EXPECT_EQ(coil_->SelAletta, c.selAlettaDopo);
        EXPECT_EQ(coil_->TipoAl, c.tipoAlDopo);
    }
}

// A loaded coil of the line-2 catalogue is brought to its stored target
// again, exactly: its design is not eased for the stored rounding (the
// catalogue accepts with margins of its own).
TEST_F(Calcolo, ALoadedCatalogueCoilIsBroughtToItsStoredTarget) {
    SetLineaProdotto(2);
    coil_->TIPOSELEZIONE = 1;
    coil_->Ranghi = 4;
    comp_->regola = [](const coilcalc::Richiesta& r) {
        FigureRisultato f;
        f.ranghi = int(r[coilcalc::ric::Ranghi]);
        f.tgout = 13.9;
        f.dpLiq = 5;
        return Risultato(f);
    };
    QString why;
    ASSERT_TRUE(RicalcolaBatteriaCaricata(*coil_, &why)) << why.toStdString();
    EXPECT_EQ(coil_->Tgout, 14);
    EXPECT_EQ(coil_->ValoreRichiesto, 14);
    EXPECT_EQ(coil_->TipoPotenza, 3);
}
