// Labour times: the component curves read between their three points, the
// labour rows of a (pseudo-)section loaded and evaluated, the section
// summaries, the minutes of stacked modules, the print hours and the labour
// block of the price-detail grid, on the demo catalogue and its phases
// (phases 1 to 3 and 15 cost centre 1 at 38 an hour, 4 and 5 centre 2 at
// 34, 6 and 14 centre 3 at 32, 7 and 8 centre 4 at 35, 10 centre 7 at 32,
// 12 centre 6 at 42). The language database is not open: numbered texts
// are empty.
#include "casing/LabourTimes.h"

#include "airprops/formula/FormulaParser.h"
#include "airprops/formula/TempiComponenti.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/grid/GridModel.h"
#include "sections/framework/BaseSect.h"
#include "tests/sections/ModelFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace zan;

namespace {

tempi Riga(int fase, double minuti) {
    tempi t;
    t.centroCosto = fase;
    t.minuti = minuti;
    return t;
}

// A section with a fixed name and, for the kinds that have them, damper
// parts with labour rows of their own.
class Sezione : public CBaseSect {
public:
    explicit Sezione(int tipo, const char* nome = "S") : nome_(QString::fromUtf8(nome)) { IdSezione = tipo; }
    QString GetNomeSezione(int) const override { return nome_; }
    CBaseSect* GetParteSerranda(int n) const override {
        return n >= 1 && n <= int(parti.size()) ? parti[size_t(n - 1)].get() : nullptr;
    }
    std::vector<std::unique_ptr<Sezione>> parti;

private:
    QString nome_;
};

struct Atteso {
    int fase, centro;
    double minuti;
};

void Confronta(const CSortingTempiRiepilogoArray& r, const std::vector<Atteso>& atteso) {
    ASSERT_EQ(r.size(), atteso.size());
    for (size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i].fase, atteso[i].fase);
        EXPECT_EQ(r[i].centroCosto, atteso[i].centro);
        EXPECT_DOUBLE_EQ(r[i].minuti, atteso[i].minuti);
        EXPECT_NEAR(r[i].costo, theCatalogoSezioni().GetCostoOrario(r[i].fase) * r[i].minuti / 60.0, 1e-9);
        EXPECT_EQ(r[i].link, -1);
    }
}

} // namespace

// ---- Component curves ---------------------------------------------------------

TEST(ComponentTime, InterpolatesBetweenThreePointsAndHoldsFlatOutside) {
    using C = CTempiComponenti::Curve;
    const C piana{3, 500, 20, 1200, 35, 2400, 60};
    const C scende{3, 500, 40, 1200, 10, 2400, 30}; // TMIN above TMED
    const C medMax{3, 500, 20, 1200, 35, 1200, 50}; // VMED = VMAX
    const C minMed{3, 500, 20, 500, 35, 2400, 60};  // VMIN = VMED
    const C punto{3, 800, 12, 800, 15, 800, 18};    // one size only
    const struct {
        const C& c;
        double v, t;
    } casi[] = {
        {piana, 100, 20},
        {piana, 500, 20},
        {piana, 850, 27.5},
        {piana, 1200, 35},
        {piana, 1800, 47.5},
        {piana, 2400, 60},
        {piana, 5000, 60},
        {scende, 100, 40},
        {scende, 500, 40},
        {scende, 850, 25},
        {scende, 1200, 10},
        {scende, 1800, 20},
        {medMax, 1000, 20 + 500.0 / 700 * 15},
        {medMax, 1200, 35},
        {medMax, 1201, 50},
        {minMed, 499, 20},
        {minMed, 500, 35},
        {minMed, 1450, 47.5},
        {punto, 799, 12},
        {punto, 800, 15},
        {punto, 801, 18},
    };
    for (const auto& k : casi) {
        const double t = CTempiComponenti::Interpolate(k.c, k.v);
        EXPECT_TRUE(std::isfinite(t)) << k.v;
        EXPECT_NEAR(t, k.t, 1e-12) << "VMIN " << k.c.vmin << " VMED " << k.c.vmed << " VMAX " << k.c.vmax
                                   << " at " << k.v;
    }
}

class LabourTimes : public zantest::ModelFixture {
protected:
    // Labour rows of a test section id added to the machines database, and
    // the catalogue loaded again.
    void AggiungiRighe(const QString& valori) {
        db::Database rw;
        ASSERT_TRUE(rw.open(path("macchine.mdb"), db::Access::ReadWrite));
        ASSERT_TRUE(
            rw.execScript(QStringLiteral("INSERT INTO \"TEMPI MANODOPERA\" (\"IDSEZIONE\", \"FASE\", "
                                         "\"TEMPO\", \"CONDIZIONE\", \"ORDINE\", \"DESCRIZIONE\") VALUES ") +
                          valori + u';'));
        rw.close();
        ASSERT_TRUE(theCatalogoSezioni().Svuota());
        QString error;
        ASSERT_TRUE(theCatalogoSezioni().Carica(macchine_, prezzi_, &error)) << error.toStdString();
    }
    QStringList Messaggi(const char* parte) {
        QStringList v;
        for (const QString& t : notes_->texts())
            if (t.contains(QLatin1String(parte))) v << t;
        return v;
    }
    COffer o_;
};

// IDCC is a cost centre: the module minutes and the structure times are
// kept per centre. Each casing code is timed in the centre of the phase
// whose work it is.
TEST_F(LabourTimes, ComponentMinutesOfTheCasingCodesByCodeAndCentre) {
    const CCatalogoSezioni& cat = theCatalogoSezioni();
    EXPECT_DOUBLE_EQ(o_.GetTempoComponenteCC(QStringLiteral("H40297"), 1400, 1), 30);
    EXPECT_DOUBLE_EQ(o_.GetTempoComponenteCC(QStringLiteral("h40297"), 1900, 1), 37.5);
    EXPECT_DOUBLE_EQ(o_.GetTempoComponenteCC(QStringLiteral("P1-4025"), 900, 2), 2.75);
    // No row for the centre, an unknown code, a code that would end a quoted filter.
    EXPECT_EQ(o_.GetTempoComponenteCC(QStringLiteral("H40297"), 1400, 3), 0);
    EXPECT_EQ(o_.GetTempoComponenteCC(QStringLiteral("NOCODE"), 1400, 1), 0);
    EXPECT_EQ(o_.GetTempoComponenteCC(QStringLiteral("H40297' OR '1'='1"), 1400, 1), 0);
    // Phases: 3 folding (roof sheets), 4 frame and profiles, 5 base frame,
    // 6 panels, 14 gaskets, 15 drain pans, 18 packing.
    const struct {
        int fase;
        std::vector<const char*> codici;
    } casi[] = {
        {3, {"LAMZN", "LAMALL", "LAMINOX", "LAMPREP"}},
        {4,
         {"P1-4025", "P2-4025", "A-4025", "G-4025", "P1-4042", "P2-4042", "A-4042", "G-4042", "P1", "P2", "A",
          "G"}},
        {5, {"PB100", "PB100-ZN", "ANGBAS", "ANGBAS-ZN", "SQUAD_BAS", "SQUAD_BAS-ZN", "PR200"}},
        {6, {"5-1-1-1", "5-1-2-1", "5-5-3-1"}},
        {14, {"GUARN", "GUARNTT"}},
        {15, {"H40297"}},
        {18, {"IMBALLOMQ"}},
    };
    for (const auto& k : casi) {
        const int centro = cat.GetCentroFase(k.fase);
        ASSERT_TRUE(centro >= 1 && centro <= kCentriCosto) << k.fase;
        for (const char* c : k.codici) {
            const auto* curves = cat.TempiComponenti().Curves(QLatin1String(c));
            ASSERT_NE(curves, nullptr) << c;
            ASSERT_EQ(curves->size(), 1u) << c;
            const auto& curva = curves->front();
            EXPECT_EQ(curva.idcc, centro) << c << " of phase " << k.fase;
            EXPECT_GT(cat.GetCostoCentro(curva.idcc), 0.0) << c;
            EXPECT_TRUE(curva.vmin <= curva.vmed && curva.vmed <= curva.vmax && curva.tmin > 0 &&
                        curva.tmed > 0 && curva.tmax > 0)
                << c;
        }
    }
}

// The module and structure rows evaluate for every size: no failed
// placeholder, no parser error, minutes above 0 wherever the condition holds.
TEST_F(LabourTimes, ModuleAndStructureRowsEvaluateForEverySize) {
    for (int id : {13000, 11000})
        ASSERT_FALSE(theCatalogoSezioni().GetTempi(id).empty()) << id;
    for (size_t size = 0; size < DemoSizes().size(); ++size) {
        QString why;
        ASSERT_TRUE(BuildDemoUnit(o_, int(size), 7, &why)) << why.toStdString();
        for (int id : {13000, 11000}) {
            for (const auto& r : theCatalogoSezioni().GetTempi(id)) {
                SCOPED_TRACE(QStringLiteral("size %1, %2: %3").arg(size).arg(id).arg(r.minuti).toStdString());
                EXPECT_TRUE(r.centroCosto >= 1 && r.centroCosto <= kFasiLavorazione);
                double condizione = 1;
                if (!r.condizione.isEmpty()) {
                    condizione = o_.EvaluateFormula(r.condizione, nullptr);
                    EXPECT_NE(condizione, -999);
                    EXPECT_EQ(::theFormulaParser.LastErrorPosition(), 0);
                }
                const double minuti = o_.EvaluateFormula(r.minuti, nullptr);
                EXPECT_EQ(::theFormulaParser.LastErrorPosition(), 0);
                EXPECT_FALSE(::theFormulaParser.HasDiagnostics());
                if (condizione != 0) {
                    EXPECT_GT(minuti, 0);
                }
            }
        }
    }
    EXPECT_TRUE(notes_->texts().isEmpty()) << notes_->texts().join(u'\n').toStdString();
}

TEST_F(LabourTimes, RowsAreLoadedWithNoMinutesAndEvaluatedIntoTheModuleCentres) {
    QString why;
    ASSERT_TRUE(BuildDemoUnit(o_, 1, 7, &why)) << why.toStdString();
    const auto righe = theCatalogoSezioni().GetTempi(13000);
    std::vector<tempi> lista(3);
    EXPECT_EQ(o_.GetOreIdSezione(13000, lista, false), 0);
    ASSERT_EQ(lista.size(), righe.size());
    for (size_t i = 0; i < lista.size(); ++i) {
        EXPECT_EQ(lista[i].intero4, 13000);
        EXPECT_EQ(lista[i].centroCosto, righe[i].centroCosto);
        EXPECT_EQ(lista[i].formulaMinuti, righe[i].minuti);
        EXPECT_EQ(lista[i].testo, righe[i].testo);
        EXPECT_EQ(lista[i].minuti, 0);
    }

    infoPannelliSezione modulo;
    modulo.MinutiCentroCosto[1] = 5; // added to, never reset
    const double totale = o_.GetOreIdSezione(13000, lista, true, &modulo);
    EXPECT_GT(totale, 0);
    for (const tempi& t : lista)
        EXPECT_EQ(t.minuti, 0) << "the list keeps the rows as loaded";
    double somma = 0;
    for (double m : modulo.MinutiCentroCosto)
        somma += m;
    EXPECT_NEAR(somma, totale + 5, 1e-9);
    // Phase 4 (frame) is centre 2, phase 6 (walls) centre 3, phase 17 (leak
    // test) centre 8, phase 19 (loading) centre 9; no row is of centre 10.
    for (int c : {2, 3, 8, 9})
        EXPECT_GT(modulo.MinutiCentroCosto[size_t(c - 1)], 0) << c;
    EXPECT_EQ(modulo.MinutiCentroCosto[9], 0);
    EXPECT_TRUE(o_.TempiOfferta.empty());
    EXPECT_EQ(o_.CostoTempiOfferta, 0);

    // An id without rows: an empty list and no minutes.
    EXPECT_EQ(o_.GetOreIdSezione(-1, lista, true, &modulo), 0);
    EXPECT_TRUE(lista.empty());
}

// Every evaluated row joins the offer's own list: one whose condition does
// not hold with no minutes, one whose formula fails with -1 minutes and no
// cost (the offer's rows then have no labour time).
TEST_F(LabourTimes, TheOffersOwnRowsKeepTheirMinutesAndCost) {
    AggiungiRighe(QStringLiteral("(-1, 1, '30', NULL, 1, 'Uno'), (-1, 7, '=@X@*0+60', NULL, 2, 'Due'), "
                                 "(-1, 4, '25', '0', 3, 'Tre'), (-1, 4, '=25)', NULL, 4, 'Quattro')"));
    std::vector<tempi> lista;
    EXPECT_DOUBLE_EQ(o_.GetOreIdSezione(-1, lista, true), -1);
    ASSERT_EQ(o_.TempiOfferta.size(), 4u);
    const struct {
        const char* testo;
        double minuti;
    } attesi[] = {{"Uno", 30}, {"Due", 60}, {"Tre", 0}, {"Quattro", -1}};
    for (size_t i = 0; i < std::size(attesi); ++i) {
        EXPECT_EQ(o_.TempiOfferta[i].testo, QString::fromUtf8(attesi[i].testo));
        EXPECT_EQ(o_.TempiOfferta[i].minuti, attesi[i].minuti) << attesi[i].testo;
        EXPECT_EQ(o_.TempiOfferta[i].intero4, -1);
    }
    EXPECT_DOUBLE_EQ(o_.CostoTempiOfferta, 30 * 38 / 60.0 + 60 * 35 / 60.0);
}

// A phase outside 1 to 20 has no centre and no cost: the row is reported
// once and adds nothing. A row whose formula cannot be evaluated adds
// nothing either, and leaves the id without a labour time (-1), listed with
// -1 minutes.
TEST_F(LabourTimes, BadPhasesAreReportedOnceAndFailedFormulasLeaveNoLabourTime) {
    AggiungiRighe(
        QStringLiteral("(900, 0, '10', NULL, 1, 'Fase zero'), (900, 21, '10', NULL, 2, 'Fase 21'), "
                       "(900, 3, '15', NULL, 3, 'Buona'), (900, 3, '=@LENMODULO', NULL, 4, 'Rotta'), "
                       "(900, 3, '25', '=@X', 5, 'Condizione rotta'), (900, 3, '40', '0', 6, 'Falsa'), "
                       "(900, NULL, '10', NULL, 7, 'Senza fase')"));
    infoPannelliSezione modulo;
    std::vector<tempi> lista;
    EXPECT_DOUBLE_EQ(o_.GetOreIdSezione(900, lista, true, &modulo), -1);
    EXPECT_EQ(lista.size(), 7u) << "every row is listed";
    for (size_t i = 0; i < lista.size(); ++i)
        EXPECT_EQ(lista[i].minuti, i == 3 || i == 4 ? -1 : 0) << lista[i].testo.toStdString();
    EXPECT_EQ(modulo.MinutiCentroCosto[0], 15);
    for (size_t c = 1; c < modulo.MinutiCentroCosto.size(); ++c)
        EXPECT_EQ(modulo.MinutiCentroCosto[c], 0) << c + 1;
    const QStringList fasi = Messaggi("is not one of 1 to 20");
    ASSERT_EQ(fasi.size(), 3) << fasi.join(u'\n').toStdString();
    EXPECT_TRUE(fasi[0].contains(QLatin1String("\"Fase zero\" of section 900: phase 0")));
    EXPECT_TRUE(fasi[1].contains(QLatin1String("phase 21")));
    EXPECT_EQ(Messaggi("Error evaluating variable in formula").size(), 2);

    // Loading the rows again (also without evaluating) reports nothing new.
    EXPECT_DOUBLE_EQ(o_.GetOreIdSezione(900, lista, true, &modulo), -1);
    o_.GetOreIdSezione(900, lista, false);
    EXPECT_EQ(Messaggi("is not one of 1 to 20").size(), 3);

    // The regression test shows nothing.
    COffer prova;
    prova.TestMode = true;
    notes_->clear();
    EXPECT_DOUBLE_EQ(prova.GetOreIdSezione(900, lista, true), -1);
    EXPECT_TRUE(Messaggi("is not one of 1 to 20").isEmpty());
}

// Whether a row counts follows the evaluator's outcome, not its value: a
// condition that reads -999 holds, a text the evaluator stops in adds
// nothing to the module whatever value it reached and leaves the id without
// a labour time (-1).
TEST_F(LabourTimes, RowsCountByTheOutcomeOfTheirFormulas) {
    const struct {
        const char* condizione;
        const char* minuti;
        double atteso;
        double modulo;
    } casi[] = {
        {"=0-999", "20", 20, 20}, {"=1)", "20", -1, 0}, {"", "=30)", -1, 0},
        {"=2*3", "=5+5", 10, 10}, {"=1-1", "20", 0, 0}, {"=1-1", "=30)", 0, 0},
    };
    QString righe;
    for (size_t i = 0; i < std::size(casi); ++i) {
        if (i) righe += QStringLiteral(", ");
        const QString c = QString::fromUtf8(casi[i].condizione);
        righe += QStringLiteral("(%1, 3, '%2', %3, 1, 'Caso')")
                     .arg(920 + int(i))
                     .arg(QString::fromUtf8(casi[i].minuti),
                          c.isEmpty() ? QStringLiteral("NULL") : u'\'' + c + u'\'');
    }
    AggiungiRighe(righe);
    for (size_t i = 0; i < std::size(casi); ++i) {
        infoPannelliSezione modulo;
        std::vector<tempi> lista;
        EXPECT_DOUBLE_EQ(o_.GetOreIdSezione(920 + int(i), lista, true, &modulo), casi[i].atteso)
            << casi[i].condizione << " / " << casi[i].minuti;
        EXPECT_DOUBLE_EQ(modulo.MinutiCentroCosto[0], casi[i].modulo);
    }
}

// ---- Section summaries --------------------------------------------------------

TEST_F(LabourTimes, SummaryMergesByPhaseOrByCentreAndSortsByPhase) {
    auto s = std::make_unique<Sezione>(SezPlenum);
    // Out of phase order; a row without minutes and one outside the phases
    // are left out.
    s->Tempi = {Riga(15, 10), Riga(3, 20), Riga(1, 5), Riga(3, 10), Riga(2, 0), Riga(25, 30)};
    s->TempiOpzioni = {Riga(6, 12)};
    CAccessorioInfo opzione;
    opzione.minuti = 8;
    s->Accessori.insert(700, opzione);
    CAccessorioInfo vuota; // an option without minutes still gives a row
    s->Accessori.insert(701, vuota);
    ASSERT_TRUE(o_.InsertSezione(0, std::move(s)));

    CSortingTempiRiepilogoArray r(2);
    o_.FillRiepilogoTempiSezione(0, r, true);
    Confronta(r, {{1, 1, 5}, {3, 1, 30}, {6, 3, 12}, {10, 7, 8}, {15, 1, 10}});
    // By centre, phases 15, 3 and 1 share centre 1: one row, with the phase
    // of the first row it met.
    o_.FillRiepilogoTempiSezione(0, r, false);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].fase, 6);
    EXPECT_EQ(r[0].centroCosto, 3);
    EXPECT_EQ(r[1].fase, 10);
    EXPECT_EQ(r[2].fase, 15);
    EXPECT_EQ(r[2].centroCosto, 1);
    EXPECT_DOUBLE_EQ(r[2].minuti, 45);
    EXPECT_NEAR(r[2].costo, 45 * 38 / 60.0, 1e-9);
    // The same rows give the same summary, row for row.
    CSortingTempiRiepilogoArray ancora;
    o_.FillRiepilogoTempiSezione(0, ancora, false);
    ASSERT_EQ(ancora.size(), r.size());
    for (size_t i = 0; i < r.size(); ++i)
        EXPECT_TRUE(ancora[i].fase == r[i].fase && ancora[i].minuti == r[i].minuti);

    // A position the unit lacks: an empty summary.
    for (int p : {-1, 1}) {
        o_.FillRiepilogoTempiSezione(p, r, true);
        EXPECT_TRUE(r.empty()) << p;
    }
}

TEST_F(LabourTimes, DamperPartsJoinTheSummaryOfMixingBoxesAndRecoverySections) {
    const struct {
        int tipo;
        double minuti; // parts of 1, 2 and 4 minutes, the section's own 100
    } casi[] = {
        {SezCameraMiscela2, 101},       {SezCameraMiscela3, 103}, {SezRecuperatoreStatico, 107},
        {SezRecuperatoreRotativo, 107}, {SezPlenum, 100},         {SezCameraMiscela, 100},
    };
    for (const auto& k : casi) {
        COffer o;
        auto s = std::make_unique<Sezione>(k.tipo);
        s->Tempi = {Riga(9, 100)};
        for (double m : {1.0, 2.0, 4.0}) {
            auto p = std::make_unique<Sezione>(SezPlenum);
            p->Tempi = {Riga(9, m)};
            p->TempiOpzioni = {Riga(9, 1000)}; // a part's second list is not read
            s->parti.push_back(std::move(p));
        }
        ASSERT_TRUE(o.InsertSezione(0, std::move(s)));
        CSortingTempiRiepilogoArray r;
        o.FillRiepilogoTempiSezione(0, r, true);
        ASSERT_EQ(r.size(), 1u) << k.tipo;
        EXPECT_DOUBLE_EQ(r[0].minuti, k.minuti) << k.tipo;
    }
}

// ---- Minutes per module -------------------------------------------------------

TEST_F(LabourTimes, StackedModulesShareTheSectionMinutes) {
    const struct {
        std::vector<int> posizioni;
        std::vector<double> centro1; // 60 minutes of phase 1 in each module, and 10 there before
    } casi[] = {
        {{0}, {70}},
        {{0, 0}, {70, 70}},
        {{0, 1}, {40, 40}},
        {{0, 1, 2}, {25, 40, 40}},
        {{0, 1, 0, 1}, {40, 40, 40, 40}},
        {{0, 2, 0}, {40, 40, 70}},
    };
    for (const auto& k : casi) {
        COffer o;
        std::vector<std::unique_ptr<Sezione>> sezioni;
        for (int p : k.posizioni) {
            auto s = std::make_unique<Sezione>(SezPlenum);
            s->Tempi = {Riga(1, 60), Riga(8, 0)};
            infoPannelliSezione m;
            m.TipoModulo = p;
            m.MinutiCentroCosto[0] = 10;
            m.Sezioni = {s.get()};
            o.Moduli.push_back(m);
            sezioni.push_back(std::move(s));
        }
        o.CalcolaTempiPerModulo();
        for (size_t i = 0; i < k.centro1.size(); ++i) {
            EXPECT_DOUBLE_EQ(o.Moduli[i].MinutiCentroCosto[0], k.centro1[i])
                << "module " << i << " of " << k.posizioni.size();
            EXPECT_EQ(o.Moduli[i].MinutiCentroCosto[3], 0);
        }
    }
}

// ---- Print hours and the price-detail block -----------------------------------

// The structure times hold minutes per cost centre (value c - 1 for centre
// c, as the component times fill them), priced at the centre's rate; a value
// beyond the ten centres counts for none.
TEST_F(LabourTimes, StructureTimesCountForTheirCostCentre) {
    const CCatalogoSezioni& cat = theCatalogoSezioni();
    const struct {
        size_t riga, valore;
        int centro; // 0: none
    } casi[] = {{0, 0, 1}, {5, 1, 2}, {3, 3, 4}, {6, 6, 7}, {11, 9, 10}, {2, 15, 0}};
    for (const auto& k : casi) {
        SCOPED_TRACE(testing::Message() << "row " << k.riga << " value " << k.valore);
        COffer o;
        o.TempiStruttura.assign(12, std::array<double, 20>{});
        o.TempiStruttura[k.riga][k.valore] = 90;
        double ore[4] = {};
        for (int tipo = 0; tipo < 4; ++tipo)
            o.GetOreStampa(tipo, ore[tipo]);
        const int c = k.centro;
        EXPECT_DOUBLE_EQ(ore[0], c ? 1.5 : 0);
        EXPECT_DOUBLE_EQ(ore[1], c >= 1 && c <= 3 ? 1.5 : 0);
        EXPECT_DOUBLE_EQ(ore[2], c == 4 ? 1.5 : 0);
        EXPECT_DOUBLE_EQ(ore[3], c >= 5 ? 1.5 : 0);

        grid::GridParam g(1, 1);
        int riga = 0;
        o.FillGrigliaTempi(g, riga);
        for (int centro = 1; centro <= kCentriCosto; ++centro) {
            const int col = 18 + 2 * (centro - 1);
            const bool qui = centro == c;
            EXPECT_EQ(g.value(4, col).toStdString(), qui ? "90.00" : "0.00") << centro;
            EXPECT_EQ(g.value(6, col).toStdString(), qui ? "90.00" : "0.00") << centro;
            EXPECT_EQ(g.value(7, col).toStdString(),
                      QString::number(qui ? cat.GetCostoCentro(c) * 1.5 : 0.0, 'f', 2).toStdString())
                << centro;
        }
        EXPECT_EQ(g.value(4, 39).toStdString(), c ? "90.00" : "0.00");
    }

    // The base-frame profile's times, as the base-frame price fills them.
    COffer o;
    o.TempiStruttura.assign(12, std::array<double, 20>{});
    const double minuti = o.GetTempiComponente(3, o.TempiStruttura[5].data(), 3, QStringLiteral("PB100"));
    EXPECT_GT(minuti, 0);
    grid::GridParam g(1, 1);
    int riga = 0;
    o.FillGrigliaTempi(g, riga);
    EXPECT_EQ(g.value(4, 20).toStdString(), QString::number(minuti, 'f', 2).toStdString())
        << "centre 2, frame and base frame";
}

// A cost centre's hourly cost is that of its phases, not that of the phase
// that bears the centre's number: the heading shows it, and the structure
// rows of the casing (centre 7) are priced at it.
TEST_F(LabourTimes, CostCentresShowAndPriceTheirOwnRate) {
    const CCatalogoSezioni& cat = theCatalogoSezioni();
    COffer o;
    o.MinutiTempiStruttura = 60;
    grid::GridParam g(1, 1);
    int riga = 0;
    o.FillGrigliaTempi(g, riga);
    const struct {
        int centro, fase; // a phase of the centre
    } casi[] = {{1, 1}, {2, 4}, {3, 6}, {4, 7}, {5, 9}, {6, 12}, {7, 10}, {8, 16}, {9, 18}, {10, 20}};
    for (const auto& k : casi) {
        ASSERT_EQ(cat.GetCentroFase(k.fase), k.centro);
        const int col = 18 + 2 * (k.centro - 1);
        EXPECT_EQ(g.value(2, col).toStdString(),
                  QString::number(cat.GetCostoOrario(k.fase), 'f', 2).toStdString())
            << k.centro;
    }
    // 60 minutes of centre 7 at phase 10's 32 an hour.
    EXPECT_EQ(g.value(7, 30).toStdString(), "32.00");
    EXPECT_EQ(g.value(7, 38).toStdString(), "€ 32.00");
}

class LabourTotals : public LabourTimes {
protected:
    void SetUp() override {
        LabourTimes::SetUp();
        auto s = std::make_unique<Sezione>(SezPlenum, "Plenum");
        s->Tempi = {Riga(7, 90), Riga(1, 31), Riga(12, 60)};
        ASSERT_TRUE(o_.InsertSezione(0, std::move(s)));
        // Structure rows: centre 7 of row 0, centre 1 of row 3; row 12 is not read.
        o_.TempiStruttura.assign(13, std::array<double, 20>{});
        o_.TempiStruttura[0][6] = 30;
        o_.TempiStruttura[3][0] = 12;
        o_.TempiStruttura[12][0] = 600;
        o_.MinutiTempiStruttura = 45;
        o_.CostoManodoperaUnita = 123.456;
    }
};

TEST_F(LabourTotals, PrintHoursByKind) {
    const struct {
        int tipo;
        double ore;
    } casi[] = {
        {1, 0.72}, // centres 1 to 3: 31 + 12 minutes
        {2, 1.5},  // centre 4: 90
        {3, 2.25}, // centres 5 to 10: 60 of centre 6, 30 + 45 of the structure (centre 7)
        {0, 4.47}, // all: 268 minutes
        {9, 4.47},
    };
    for (const auto& k : casi) {
        double ore = -1;
        o_.GetOreStampa(k.tipo, ore);
        EXPECT_DOUBLE_EQ(ore, k.ore) << k.tipo;
    }
}

TEST_F(LabourTotals, TheLabourBlockOfThePriceDetail) {
    grid::GridParam g(2, 5);
    int riga = 2;
    o_.FillGrigliaTempi(g, riga);
    EXPECT_EQ(riga, 13);
    EXPECT_GE(g.rowCount(), 13);
    const struct {
        int riga, col;
        const char* valore;
    } celle[] = {
        {3, 39, "Tot."},      {4, 18, "38.00"},     {4, 20, "34.00"},  {4, 24, "35.00"},
        {4, 36, "45.00"}, // centres 1, 2, 4, 10
        {5, 3, ""},           {5, 18, ""},          {6, 18, "12.00"},  {6, 20, "0.00"},
        {6, 24, "0.00"},      {6, 30, "30.00"},     {6, 39, "42.00"}, // the structure
        {7, 3, "Plenum"},     {7, 18, "31.00"},     {7, 20, "0"},      {7, 24, "90.00"},
        {7, 28, "60.00"},     {7, 39, "181.00"},    {8, 30, "45.00"},  {8, 36, ""},
        {8, 38, "45.00"}, // the structure rows, under centre 7
        {9, 18, "43.00"},     {9, 24, "90.00"},     {9, 28, "60.00"},  {9, 30, "75.00"},
        {9, 38, "268.00"},    {10, 18, "27.23"},    {10, 24, "52.50"}, {10, 28, "42.00"},
        {10, 30, "40.00"},    {10, 38, "€ 161.73"}, {11, 3, ""},       {12, 3, ""},
        {13, 18, "€ 123.46"},
    };
    for (const auto& c : celle)
        EXPECT_EQ(g.value(c.riga, c.col).toStdString(), c.valore) << c.riga << ", " << c.col;
    EXPECT_EQ(g.style(3, 39).fontWeight, 700);
    EXPECT_EQ(g.style(4, 18).fontWeight, 700);
}
