// The fan chart: the sampling rules on made-up curve replies (families in
// order, a failed reply ending the drawing, the power limit, the reference
// curves, moves that never meet, numbers that are not finite), and the chart
// of a chosen first-maker fan from the staged library (golden dump, the
// field a fan engineer expects, the chart dialog's interface and the data
// sheet's chart cell), with the cases that draw nothing.
#include "sections/fans/VentGrafico.h"

#include "foundation/grid/CoreGrid.h"
#include "foundation/grid/GridTokens.h"

#include "tests/sections/fans/VentGraficoFixture.h"

#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>

using namespace zan;

namespace {

// ---- Made-up replies ---------------------------------------------------------------

using Risposta = std::array<double, fanlib::kValoriCurve>;

void Metti(Risposta& r, int k, double valore, std::array<double, 6> c, double x0, double x1) {
    double* p = r.data() + 1 + fanlib::kValoriRecord * k;
    p[0] = valore;
    for (int i = 0; i < 6; ++i)
        p[1 + i] = c[size_t(i)];
    p[7] = x0;
    p[8] = x1;
}

// Level lines over 0 to 3000 m3/h: speed curves at 200 to 1600 Pa, the
// efficiency lines above the lowest one, two power lines (1 and 2 kW) under
// the limit of 5 kW, a third above it and a fourth under it again, two sound
// lines; every other record zero.
struct Risposte {
    Risposta giri{}, rendimento{}, potenza{}, suono{};
    std::int32_t codice[4] = {0, 0, 0, 0};
    Risposte() {
        for (int k = 0; k < fanlib::kCurveGiri; ++k)
            Metti(giri, k, 1000 + 100 * k, {200.0 + 100 * k}, 0, 3000);
        for (int k = 0; k < fanlib::kCurveRendimento; ++k)
            Metti(rendimento, k, 60 + k, {300.0 + 100 * k}, 0, 3000);
        Metti(potenza, 0, 1, {1200}, 0, 3000);
        Metti(potenza, 1, 2, {1300}, 0, 3000);
        Metti(potenza, 2, 10, {1400}, 0, 3000);
        Metti(potenza, 3, 3, {1500}, 0, 3000);
        Metti(suono, 0, 70, {1250}, 0, 3000);
        Metti(suono, 1, 75, {1350}, 0, 3000);
    }
    ChiamateGrafico Chiamate() {
        auto f = [this](int i, Risposta& r) -> ChiamataCurve {
            return [this, i, &r](double* out) {
                std::copy(r.begin(), r.end(), out);
                return codice[i];
            };
        };
        return {f(0, giri), f(1, rendimento), f(2, potenza), f(3, suono)};
    }
};

const PuntoGrafico kPunto{1500, 800, 5};

// Curves of a chart by family (style number), the working point apart.
struct Famiglie {
    int giri = 0, rendimento = 0, potenza = 0, suono = 0, punto = 0;
    bool operator==(const Famiglie&) const = default;
};
Famiglie Conta(const CGXFanGraphControl& chart) {
    Famiglie f;
    for (const linea& c : chart.Curves())
        switch (c.kind) {
        case 0:
            ++f.giri;
            break;
        case 2:
            ++f.rendimento;
            break;
        case 3:
            (c.points.size() == 1 && !c.first ? f.punto : f.potenza)++;
            break;
        case 4:
            ++f.suono;
            break;
        }
    return f;
}
std::ostream& operator<<(std::ostream& o, const Famiglie& f) {
    return o << f.giri << "/" << f.rendimento << "/" << f.potenza << "/" << f.suono << "/" << f.punto;
}

bool TuttoFinito(const CGXFanGraphControl& chart) {
    for (const linea& c : chart.Curves()) {
        if (!std::isfinite(c.value) || !std::isfinite(c.lowestFlow) || !std::isfinite(c.highestFlow))
            return false;
        for (const CDPoint& p : c.points)
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    }
    return true;
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Families in order: a reply that fails (a code below 0, or its first value
// not 0) or a call that is not there ends the drawing, and the working point
// comes only after all four replies; the power lines end at the first one
// above the limit, later smaller ones included.
TEST(VentGraficoCurve, AFailedReplyEndsTheDrawingAndThePowerLimitEndsThePowerLines) {
    using Guasto = std::function<void(Risposte&, ChiamateGrafico&, PuntoGrafico&)>;
    struct Caso {
        const char* nome;
        Guasto guasto;
        int risposte;
        Famiglie attese;
    } casi[] = {
        {"every reply", [](auto&, auto&, auto&) {}, 4, {15, 9, 2, 2, 1}},
        {"speed code -1", [](Risposte& r, auto&, auto&) { r.codice[0] = -1; }, 0, {}},
        {"efficiency value 0 set", [](Risposte& r, auto&, auto&) { r.rendimento[0] = 1; }, 1, {15}},
        {"power code -3", [](Risposte& r, auto&, auto&) { r.codice[2] = -3; }, 2, {15, 9}},
        {"sound value 0 set", [](Risposte& r, auto&, auto&) { r.suono[0] = 1; }, 3, {15, 9, 2}},
        {"sound call missing", [](auto&, ChiamateGrafico& c, auto&) { c.suono = {}; }, 3, {15, 9, 2}},
        {"speed call missing", [](auto&, ChiamateGrafico& c, auto&) { c.giri = {}; }, 0, {}},
        {"a positive code draws", [](Risposte& r, auto&, auto&) { r.codice[1] = 7; }, 4, {15, 9, 2, 2, 1}},
        {"power limit 0", [](auto&, auto&, PuntoGrafico& p) { p.limitePotenza = 0; }, 4, {15, 9, 0, 2, 1}},
        {"power limit 10", [](auto&, auto&, PuntoGrafico& p) { p.limitePotenza = 10; }, 4, {15, 9, 4, 2, 1}},
        {"no motor data (-999)",
         [](auto&, auto&, PuntoGrafico& p) { p.limitePotenza = -999; },
         4,
         {15, 9, 0, 2, 1}},
    };
    for (Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Risposte r;
        ChiamateGrafico chiamate = r.Chiamate();
        PuntoGrafico punto = kPunto;
        c.guasto(r, chiamate, punto);
        CGXFanGraphControl chart;
        EXPECT_EQ(DisegnaCurveVentilatore(chiamate, punto, chart), c.risposte);
        EXPECT_EQ(Conta(chart), c.attese);
    }
    // What each family carries: style, colour, label text, value and range.
    Risposte r;
    CGXFanGraphControl chart;
    ASSERT_EQ(DisegnaCurveVentilatore(r.Chiamate(), kPunto, chart), 4);
    const std::vector<linea>& c = chart.Curves();
    ASSERT_EQ(c.size(), 29u);
    EXPECT_EQ(c[0].colour, 0x000000u);
    EXPECT_EQ(c[0].points.size(), 10u);
    EXPECT_EQ(c[0].value, 1000);
    EXPECT_EQ(c[14].value, 2400);
    EXPECT_EQ(c[15].kind, 2);
    EXPECT_EQ(c[15].colour, 0x00FF00u);
    EXPECT_EQ(c[15].points.size(), 30u);
    EXPECT_EQ(c[24].kind, 3);
    EXPECT_EQ(c[24].colour, 0x0000FFu);
    EXPECT_EQ(c[24].points.size(), 40u);
    EXPECT_EQ(c[25].value, 2);
    EXPECT_EQ(c[26].kind, 4);
    EXPECT_EQ(c[26].colour, 0x800000u);
    EXPECT_EQ(c[26].text, "[dB]");
    EXPECT_EQ(c[26].points.size(), 20u);
    const linea& punto = c[28];
    EXPECT_EQ(punto.kind, 3);
    EXPECT_EQ(punto.colour, 0x0000FFu);
    ASSERT_EQ(punto.points.size(), 1u);
    EXPECT_EQ(punto.points[0].x, 1500);
    EXPECT_EQ(punto.points[0].y, 800);
    EXPECT_FALSE(punto.first);
    EXPECT_TRUE(punto.labelFlag);
    EXPECT_EQ(punto.value, 0);
    EXPECT_EQ(punto.lowestFlow, 0);
    EXPECT_EQ(punto.highestFlow, 0);
}

// A speed curve with one sample below 100 Pa is not drawn and does not
// become the lowest curve: the efficiency lines start where the first curve
// drawn starts.
TEST(VentGraficoCurve, ASpeedCurveDippingBelow100PaIsNotDrawnNorTheReference) {
    Risposte r;
    r.giri.fill(0);
    Metti(r.giri, 0, 900, {300, -0.15}, 0, 2000); // 100 Pa and below from 1334 m3/h
    for (int k = 1; k < fanlib::kCurveGiri; ++k)
        Metti(r.giri, k, 1000 + 100 * k, {1000.0 + 100 * k}, 1000, 3000);
    r.rendimento.fill(0);
    Metti(r.rendimento, 0, 60, {1200}, 0, 3000);
    CGXFanGraphControl chart;
    ASSERT_EQ(DisegnaCurveVentilatore(r.Chiamate(), kPunto, chart), 4);
    EXPECT_EQ(Conta(chart).giri, 14);
    EXPECT_EQ(chart.Curves()[0].value, 1100);
    const linea& eta = chart.Curves()[14];
    ASSERT_EQ(eta.kind, 2);
    ASSERT_FALSE(eta.points.empty());
    EXPECT_EQ(eta.points.front().x, 1000) << "left of the lowest speed curve drawn nothing joins";
    EXPECT_EQ(eta.points.size(), 20u);
}

// Degenerate and broken fits: all zeros, flow ranges of one point, numbers
// that are not finite, lines that lie below the reference
// curves for ever or over a range too wide for a step of 100 m3/h to move
// along. The drawing ends, quickly, with no point or figure that is not a
// finite number; without a speed curve drawn nothing else is drawn.
TEST(VentGraficoCurve, DegenerateRepliesDrawNothingAndStop) {
    struct Caso {
        const char* nome;
        std::function<void(Risposte&)> guasto;
        Famiglie attese;
    } casi[] = {
        {"all zero",
         [](Risposte& r) { r.giri.fill(0), r.rendimento.fill(0), r.potenza.fill(0), r.suono.fill(0); },
         {}},
        {"flow ranges of one point",
         [](Risposte& r) {
             for (Risposta* x : {&r.giri, &r.rendimento, &r.potenza, &r.suono})
                 for (size_t i = 9; i < x->size(); i += 9)
                     (*x)[i] = (*x)[i - 1];
         },
         {15, 9, 2, 2, 1}},
        {"speed coefficients NaN",
         [](Risposte& r) {
             for (int k = 0; k < fanlib::kCurveGiri; ++k)
                 r.giri[size_t(2 + 9 * k)] = kNaN;
         },
         {}},
        {"infinite flow ranges",
         [](Risposte& r) {
             for (Risposta* x : {&r.giri, &r.rendimento, &r.potenza, &r.suono})
                 for (size_t i = 9; i < x->size(); i += 9)
                     (*x)[i] = kInf;
         },
         {}},
        {"huge flow ranges",
         [](Risposte& r) {
             for (Risposta* x : {&r.rendimento, &r.potenza})
                 for (size_t i = 9; i < x->size(); i += 9)
                     (*x)[i] = 1e300;
             Metti(r.rendimento, 0, 50, {-50}, 0, 1e300);
         },
         {15, 8, 0, 2, 1}},
        {"lines below the references for ever",
         [](Risposte& r) {
             for (int k = 0; k < fanlib::kCurveRendimento; ++k)
                 Metti(r.rendimento, k, 50, {-50}, 0, 3000);
             Metti(r.potenza, 0, 1, {-10}, 0, 3000);
         },
         {15, 0, 1, 2, 1}},
        {"values NaN",
         [](Risposte& r) {
             for (Risposta* x : {&r.giri, &r.rendimento, &r.potenza, &r.suono})
                 for (size_t i = 1; i < x->size(); i += 9)
                     (*x)[i] = kNaN;
         },
         {}},
    };
    for (Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Risposte r;
        c.guasto(r);
        CGXFanGraphControl chart;
        const auto t0 = std::chrono::steady_clock::now();
        DisegnaCurveVentilatore(r.Chiamate(), kPunto, chart);
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
        EXPECT_TRUE(TuttoFinito(chart));
        EXPECT_EQ(Conta(chart), c.attese);
    }
    // A working point that is not a finite number is not drawn.
    Risposte r;
    CGXFanGraphControl chart;
    DisegnaCurveVentilatore(r.Chiamate(), {kNaN, 800, 5}, chart);
    EXPECT_EQ(Conta(chart).punto, 0);
}

// ---- The chosen fan's chart --------------------------------------------------------

class VentGrafico : public zantest::VentGraficoFixture {
protected:
    static int Demo(const char* nome) {
        for (int n = 0; n < int(VentiDemo().size()); ++n)
            if (QLatin1String(VentiDemo()[size_t(n)].nome) == QLatin1String(nome)) return n;
        ADD_FAILURE() << "no demo fan " << nome;
        return 0;
    }
};

// The pressure a drawn curve gives at flow x, its points joined; NaN
// outside them.
double Lungo(const linea& c, double x) {
    for (size_t i = 1; i < c.points.size(); ++i) {
        const CDPoint &a = c.points[i - 1], &b = c.points[i];
        if (x >= a.x && x <= b.x) return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    return kNaN;
}

// The chart of a housed and of a plug first-maker fan, chosen by the library
// at the section's working point: the golden dump, and the field as a fan
// engineer reads it: every speed curve falling with flow, the speeds rising
// to the highest one, the working point between the lowest and the highest
// speed curve at its flow, every other line inside the field below the
// highest speed curve.
TEST_F(VentGrafico, AChosenFansChartFromTheLibrarysCurves) {
    QString dump;
    for (const char* nome : {"THLZ 250 housed", "NPA 355 plug"}) {
        SCOPED_TRACE(nome);
        COffer o;
        CVentMandata* v = UnitaConVentilatoreLibreria(o, Demo(nome));
        ASSERT_TRUE(v);
        CGXFanGraphControl chart;
        v->DrawGrafico(&chart);
        EXPECT_EQ(v->TipoGrafico, 0);
        dump += QStringLiteral("== %1 %2 rpm\n")
                    .arg(v->datiFunzionamento.Designazione())
                    .arg(v->datiFunzionamento.NFunzi());
        dump += zantest::DumpCurve(chart);
        ASSERT_TRUE(TuttoFinito(chart));

        const Famiglie f = Conta(chart);
        EXPECT_GE(f.giri, 10);
        EXPECT_GE(f.rendimento, 5);
        EXPECT_GE(f.potenza, 2);
        EXPECT_GE(f.suono, 2);
        ASSERT_EQ(f.punto, 1);
        std::vector<const linea*> giri;
        for (const linea& c : chart.Curves())
            if (c.kind == 0) giri.push_back(&c);
        for (size_t i = 0; i < giri.size(); ++i) {
            const auto& p = giri[i]->points;
            for (size_t j = 1; j < p.size(); ++j)
                EXPECT_LT(p[j].y, p[j - 1].y) << "speed curve " << giri[i]->value << " point " << j;
            if (i) {
                EXPECT_GT(giri[i]->value, giri[i - 1]->value);
            }
        }
        const linea& alta = *giri.back();
        const linea& punto = chart.Curves().back();
        const double q = punto.points[0].x, p = punto.points[0].y;
        EXPECT_EQ(q, std::trunc(v->percVentilatore / 100.0 * o.GetPortata(v->Posizione)));
        EXPECT_NEAR(p, v->datiFunzionamento.ptotfu(), 1.0);
        EXPECT_LT(p, Lungo(alta, q)) << "below the highest speed curve";
        for (const linea* g : giri)
            if (!std::isnan(Lungo(*g, q))) {
                EXPECT_GT(p, Lungo(*g, q)) << "above the lowest speed curve reaching its flow";
                break;
            }
        // The working point's speed lies between the speeds of the curves round it.
        const double n = v->datiFunzionamento.NFunzi();
        for (const linea* g : giri) {
            const double y = Lungo(*g, q);
            if (std::isnan(y)) continue;
            if (y < p) {
                EXPECT_LT(g->value, n);
            }
            if (y > p) {
                EXPECT_GT(g->value, n);
            }
        }
        for (const linea& c : chart.Curves()) {
            if (c.kind == 0 || &c == &punto) continue;
            for (const CDPoint& pt : c.points) {
                EXPECT_GE(pt.y, 100) << "kind " << c.kind << " " << c.value;
                EXPECT_LE(pt.x, alta.highestFlow) << "kind " << c.kind << " " << c.value;
                const double sopra = Lungo(alta, pt.x);
                if (!std::isnan(sopra)) {
                    EXPECT_LE(pt.y, sopra * 1.02 + 1)
                        << "kind " << c.kind << " " << c.value << " at " << pt.x;
                }
            }
        }
    }
    EXPECT_TRUE(zantest::matchesGolden(dump.toUtf8(),
                                       QStringLiteral("tests/sections/fans/golden/grafico_comefri.txt")));
}

// Nothing is drawn, and nothing breaks, without a control, without a chosen
// fan, with the library unbound or answering an error for the fan; a
// second-maker fan is a picture-file chart (no picture while its chart
// request gives none) with no curves. The chart is drawn afresh each time.
TEST_F(VentGrafico, NoChartWithoutAFanOrALibraryAndASecondMakersFanIsAPicture) {
    COffer o;
    CVentMandata* v = UnitaConVentilatoreLibreria(o, Demo("THLZ 250 housed"));
    ASSERT_TRUE(v);
    v->DrawGrafico(static_cast<CGXFanGraphControl*>(nullptr));
    CGXFanGraphControl chart;
    v->DrawGrafico(&chart);
    const size_t tutte = chart.Curves().size();
    ASSERT_GT(tutte, 20u);
    CGXFanGraphControl due;
    v->DrawGrafico(&due);
    EXPECT_EQ(zantest::DumpCurve(due), zantest::DumpCurve(chart)) << "the same chart each time";

    // The second maker's fan, chosen while the library is bound (its demo
    // unit's own fan is the first maker's): a picture, no curves.
    {
        COffer z;
        CVentMandata* ziehl = UnitaConVentilatore(z, Demo("ZP 315 plug AC"));
        ASSERT_TRUE(ziehl);
        CGXFanGraphControl g;
        ziehl->DrawGrafico(&g);
        EXPECT_EQ(ziehl->TipoGrafico, 3);
        EXPECT_TRUE(g.Curves().empty()) << "a second-maker fan draws no curves";
    }

    struct Caso {
        const char* nome;
        std::function<void(CVentMandata&)> prepara;
        std::function<void(CVentMandata&)> ripristina;
    } casi[] = {
        {"no fan chosen", [](CVentMandata& s) { s.datiFunzionamento.SetDesignazione(QString()); },
         [](CVentMandata&) {}},
        {"a fan the library does not know",
         [](CVentMandata& s) { s.datiFunzionamento.SetDesignazione(QStringLiteral("THLZ-999-T9")); },
         [](CVentMandata&) {}},
        {"the library unbound", [](CVentMandata&) { theFanLibrary.Chiudi(); }, [](CVentMandata&) {}},
    };
    for (Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer u;
        CVentMandata* s = UnitaConVentilatoreLibreria(u, Demo("NPA 355 plug"));
        ASSERT_TRUE(s);
        c.prepara(*s);
        CGXFanGraphControl g;
        g.m_strPicture = QStringLiteral("left over");
        s->DrawGrafico(&g);
        EXPECT_TRUE(g.Curves().empty());
        EXPECT_TRUE(g.m_strPicture.isEmpty());
        EXPECT_EQ(s->TipoGrafico, 0);
    }
}

// What the chart dialog and its printout ask of the section: the same chart
// through the interface, the technical texts of the "/v" codes, the return
// flag and the offer's year and number; the data sheet's "/G" cell gets the
// chart.
TEST_F(VentGrafico, TheChartDialogsInterfaceAndTheDataSheetsChartCell) {
    COffer o;
    CVentMandata* v = UnitaConVentilatoreLibreria(o, Demo("THLZ 250 housed"));
    ASSERT_TRUE(v);
    IFanChartSection& sezione = *v;
    CGXFanGraphControl a, b;
    v->DrawGrafico(&a);
    sezione.DrawGrafico(b);
    EXPECT_EQ(zantest::DumpCurve(a), zantest::DumpCurve(b));
    for (int id : {12, 10, 30}) {
        QString atteso;
        v->GetDescrizioneTecnica(id, QStringLiteral("/v%1").arg(id), atteso);
        EXPECT_EQ(sezione.GetDescrizioneTecnica(QStringLiteral("/v%1").arg(id)), atteso) << id;
    }
    EXPECT_EQ(sezione.GetDescrizioneTecnica(QStringLiteral("plain")), QString());
    v->ripresa = true;
    EXPECT_TRUE(sezione.IsRipresa());
    v->ripresa = false;
    EXPECT_FALSE(sezione.IsRipresa());
    o.ANNO = 2026;
    o.PROGR = 417;
    EXPECT_EQ(sezione.OfferYear(), 2026);
    EXPECT_EQ(sezione.OfferNumber(), 417);
    CVentMandata libera;
    EXPECT_EQ(static_cast<IFanChartSection&>(libera).OfferYear(), 0);
    EXPECT_EQ(static_cast<IFanChartSection&>(libera).OfferNumber(), 0);

    CCoreGrid g;
    g.SetParam(std::make_unique<grid::GridParam>(1, 2));
    g.SetValueRange(1, 2, QStringLiteral("/G"));
    v->FillGriglia(&g);
    EXPECT_EQ(g.GetStyleRowCol(1, 2).control, kControlloGrafico);
    CGXFanGraphControl letto;
    ASSERT_TRUE(letto.ParseCellValue(g.GetValueRowCol(1, 2)));
    EXPECT_EQ(letto.Curves().size(), a.Curves().size());
}

} // namespace
