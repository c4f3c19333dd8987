#include "platecalc/engine/LengthSizing.h"

#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/GridEvaluation.h"
#include "platecalc/engine/Series10.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>

namespace {

using namespace ostrel;
using namespace ostreltest;

// One candidate duty: a pack, its bounds and inlets; Size() runs the sizing
// with the given kind, figure and reference requirement.
struct SizingCase {
    short series;
    short model;
    short pitch;
    double plate;
    double lower;
    double upper;
    double q1, t1, rh1, q2, t2, rh2;
    double limit = 0.0;

    double Size(short kind, double required, short& status, double reference = 0.0) const {
        return SizePackLength(series, model, pitch, plate, 0.0, lower, upper, limit, 1, q1, t1, rh1, q2, t2,
                              rh2, kind, required, 1.0, status, reference);
    }
    // Efficiency and temperature ratio of the series' own routine at L.
    double Rate(double length, double& ratio, double h1, double h2) const {
        if (series == 10) {
            return Series10Effectiveness(model, plate, pitch, length, q1, t1, h1, q2, t2, h2, 1.0, ratio);
        }
        return GridPackEvaluation(series, model, pitch, length, plate, q1, t1, h1, q2, t2, h2,
                                  t2 > t1 ? 1 : -1, 1.0, ratio);
    }
    double Ratio(double length) const {
        double ratio = 0.0;
        Rate(length, ratio, rh1, rh2);
        return ratio;
    }
    double Efficiency(double length) const {
        double ratio = 0.0;
        return Rate(length, ratio, rh1, rh2);
    }
    SizingCase Dry() const {
        SizingCase d = *this;
        d.rh1 = 0.0;
        d.rh2 = 0.0;
        return d;
    }
};

// Series 2 size 5 (500 mm plates, pitch code 2) between 300 mm and its
// maximum pack of 1340 mm; winter, more fresh air than exhaust, so the
// efficiency (referred to the exhaust flow) is 1.2 x the temperature ratio.
constexpr SizingCase kSeries2{2, 5, 2, 500.0, 300.0, 1340.0, 2400.0, -5.0, 80.0, 2000.0, 22.0, 50.0};
// Series 10 size 4 (400 mm plates) between 100 mm and its maximum of 740 mm,
// 5000 m3/h each side.
constexpr SizingCase kSeries10{10, 4, 1, 400.0, 100.0, 740.0, 5000.0, -5.0, 80.0, 5000.0, 22.0, 50.0};

class LengthSizing : public EngineTest {};

TEST_F(LengthSizing, Series2PackTracedByHand) {
    // Kind 1 sizes on the temperature ratio of the fresh air, 56 %:
    //   lower bound 300: ratio 49.37, not met; upper bound 1340: 56.61, met,
    //   so the bisection runs between them (midpoints e + (f - e) / 2).
    //   Y 820:  54.59, a = -2.51 -> e = 820
    //   Y 1080: 55.71, a = -0.52 -> e = 1080
    //   Y 1210: 56.21, a = +0.37 -> met, status 1, f = 1210; |a| <= 0.4 ends.
    const struct {
        double length;
        bool met;
    } trials[] = {{300, false}, {1340, true}, {820, false}, {1080, false}, {1210, true}};
    for (const auto& t : trials) {
        EXPECT_EQ(kSeries2.Ratio(t.length) >= 56.0, t.met) << t.length;
    }
    // The search goes on after 1080 (|a| > 0.4) and ends at 1210.
    EXPECT_LT(kSeries2.Ratio(1080.0), 56.0 * 0.996);
    EXPECT_LE(kSeries2.Ratio(1210.0), 56.0 * 1.004);
    short status = 7;
    EXPECT_EQ(kSeries2.Size(1, 56.0, status), 1210.0);
    EXPECT_EQ(status, 1);
    // Kind 3 compares the efficiency: 59.24 % at 300 mm already meets 56,
    // and the lower bound itself is the result, without a bisection.
    ASSERT_GT(kSeries2.Efficiency(300.0), 56.0);
    status = 7;
    EXPECT_EQ(kSeries2.Size(3, 56.0, status), 300.0);
    EXPECT_EQ(status, 1);
}

TEST_F(LengthSizing, Series10PackTracedByHand) {
    // Kind 3 on the effectiveness, 70 %: 57.93 at 100 mm, 73.18 at 740 mm.
    //   Y 420: 69.38, a = -0.89 -> e = 420
    //   Y 580: 71.52, a = +2.18 -> met, status 1, f = 580
    //   Y 500: 70.47, a = +0.67 -> f = 500
    //   Y 460: 70.05, a = +0.07 -> f = 460; |a| <= 0.4 ends: 460 mm.
    const struct {
        double length;
        bool met;
    } trials[] = {{100, false}, {740, true}, {420, false}, {580, true}, {500, true}, {460, true}};
    for (const auto& t : trials) {
        EXPECT_EQ(kSeries10.Efficiency(t.length) >= 70.0, t.met) << t.length;
    }
    EXPECT_GT(kSeries10.Efficiency(500.0), 70.0 * 1.004);
    EXPECT_LE(kSeries10.Efficiency(460.0), 70.0 * 1.004);
    short status = 7;
    EXPECT_EQ(kSeries10.Size(3, 70.0, status), 460.0);
    EXPECT_EQ(status, 1);
}

TEST_F(LengthSizing, Series1RatesWithTheLumpedPack) {
    // Series 1 size 5 (800 mm plates, pitch code 4) between 200 and 1200 mm,
    // 3000 m3/h each side, -10 / 80 % against 22 / 50 %, 77 %, rated by the
    // lumped pack with condensation:
    //   200: 66.51, 1200: 78.89 (met)
    //   Y 700:   75.87, a = -1.47 -> e = 700
    //   Y 950:   77.33, a = +0.43 -> met, status 1, f = 950
    //   Y 825:   76.37, a = -0.82 -> e = 825
    //   Y 887.5: 76.87, a = -0.17 -> e; |a| <= 0.4 ends below: 887.5 mm.
    const auto eff = [](double length) {
        return PackPerformanceAtLength(Duty{1.0, {3000, -10, 80}, {3000, 22, 50}},
                                       PackGeometry{1, 5, 800.0, 4, 0.0, length}, 1)
            .efficiency;
    };
    const struct {
        double length;
        bool met;
    } trials[] = {{200, false}, {1200, true}, {700, false}, {950, true}, {825, false}, {887.5, false}};
    for (const auto& t : trials) {
        EXPECT_EQ(eff(t.length) >= 77.0, t.met) << t.length;
    }
    short status = 7;
    EXPECT_EQ(SizePackLength(1, 5, 4, 800.0, 0.0, 200, 1200, 0, 1, 3000, -10, 80, 3000, 22, 50, 3, 77.0, 1.0,
                             status, 0.0),
              887.5);
    EXPECT_EQ(status, 1);
}

TEST_F(LengthSizing, UpperBoundRaisedOnceAndCeiling) {
    // 75 % is not met at 740 mm (73.18): the lower bound becomes 740 and the
    // upper bound trunc((740 x 1.7 + 25) / 50) x 50 = 1250 mm (76.36, met).
    // The first midpoint 995 gives 75.14, within 0.4 %: 995 mm.
    ASSERT_LT(kSeries10.Efficiency(740.0), 75.0);
    ASSERT_GE(kSeries10.Efficiency(1250.0), 75.0);
    ASSERT_GE(kSeries10.Efficiency(995.0), 75.0);
    short status = 7;
    EXPECT_EQ(kSeries10.Size(3, 75.0, status), 995.0);
    EXPECT_EQ(status, 1);
    // A ceiling of 800 mm leaves the raised lower bound of 740 below it; the
    // sized length is not held to it.
    SizingCase ceiling = kSeries10;
    ceiling.limit = -800.0;
    EXPECT_EQ(ceiling.Size(3, 75.0, status), 995.0);
    EXPECT_EQ(status, 1);
    // A ceiling of 700 mm is shorter than the raised lower bound: no length.
    ceiling.limit = -700.0;
    status = 7;
    EXPECT_EQ(ceiling.Size(3, 75.0, status), 0.0);
    EXPECT_EQ(status, 0);
    // A ceiling shorter than the lower bound itself, and a positive limit,
    // which is no ceiling.
    SizingCase s2 = kSeries2;
    s2.limit = -250.0;
    EXPECT_EQ(s2.Size(1, 56.0, status), 0.0);
    EXPECT_EQ(status, 0);
    s2.limit = 250.0;
    EXPECT_EQ(s2.Size(1, 56.0, status), 1210.0);
    EXPECT_EQ(status, 1);
    // Met at the lower bound: the ceiling is not looked at.
    s2.limit = -250.0;
    EXPECT_EQ(s2.Size(3, 56.0, status), 300.0);
    EXPECT_EQ(status, 1);
}

TEST_F(LengthSizing, TheResultMayLieSlightlyBelowTheFigure) {
    // 70.5 %: Y 420 (69.38, a = -1.59) -> e; Y 580 (71.52, +1.45, status 1)
    // -> f; Y 500 (70.47, a = -0.04) -> e, and |a| <= 0.4 ends on the side
    // below the figure: 500 mm with status 1.
    short status = 7;
    EXPECT_EQ(kSeries10.Size(3, 70.5, status), 500.0);
    EXPECT_EQ(status, 1);
    EXPECT_LT(kSeries10.Efficiency(500.0), 70.5);
    EXPECT_GT(kSeries10.Efficiency(500.0), 70.5 * 0.996);
}

TEST_F(LengthSizing, TenRoundsReturnTheLastMidpoint) {
    // Very short series-2 packs: the ratio falls with length within a plate
    // count and jumps up at the next plate (33.0 % just below 31.5 mm,
    // 41.9 % at it), so no trial comes within 0.4 % of 37 %. Between 30 and
    // 40 mm the midpoints are 35, 32.5, 31.25 (met, status 1), then 30.625,
    // 30.9375, 31.09375, 31.171875, 31.2109375, 31.23046875 and the tenth
    // 31.240234375, all below: the tenth is returned whatever its figure.
    SizingCase d = kSeries2;
    d.lower = 30.0;
    d.upper = 40.0;
    for (double y : {35.0, 32.5, 31.25}) {
        EXPECT_GE(d.Ratio(y), 37.0 * 1.004) << y;
    }
    for (double y : {30.625, 31.240234375}) {
        EXPECT_LE(d.Ratio(y), 37.0 * 0.996) << y;
    }
    short status = 7;
    EXPECT_EQ(d.Size(1, 37.0, status), 31.240234375);
    EXPECT_EQ(status, 1);
}

TEST_F(LengthSizing, NoTrialMeetingTheFigureIsNoLength) {
    // 56.5 %: met at 1340 (56.61) but at no midpoint: 820 (-3.38 %), 1080
    // (-1.40), 1210 (-0.52), 1275 (-0.16) ends the search below the figure
    // without a trial that met it: status 0 and no length.
    ASSERT_GE(kSeries2.Ratio(1340.0), 56.5);
    ASSERT_LT(kSeries2.Ratio(1275.0), 56.5);
    short status = 7;
    EXPECT_EQ(kSeries2.Size(1, 56.5, status), 0.0);
    EXPECT_EQ(status, 0);
}

TEST_F(LengthSizing, DryKindsSizeWithoutHumidity) {
    // Kinds 2, 4 and 5 rate both sides at 0 % whatever the inlets say; kinds
    // 1 and 3 keep them. The dry rating is below the humid one here, so the
    // two differ.
    ASSERT_LT(kSeries2.Dry().Ratio(1000.0), kSeries2.Ratio(1000.0) - 1.0);
    const SizingCase dry = kSeries2.Dry();
    const struct {
        SizingCase duty;
        short kind;
        double required;
        SizingCase same;
        short sameKind;
    } cases[] = {
        {kSeries2, 2, 46.0, dry, 1},
        {kSeries2, 4, 55.0, dry, 3},
        {kSeries2, 5, 55.0, dry, 3},
        {kSeries10, 4, 62.0, kSeries10.Dry(), 3},
        {kSeries10, 2, 62.0, kSeries10.Dry(), 1},
    };
    for (const auto& c : cases) {
        short status = 7;
        short expectedStatus = 7;
        const double sized = c.duty.Size(c.kind, c.required, status);
        EXPECT_EQ(sized, c.same.Size(c.sameKind, c.required, expectedStatus)) << c.kind;
        EXPECT_EQ(status, expectedStatus) << c.kind;
        EXPECT_EQ(status, 1) << c.kind;
    }
    // On the humid ratio 46 % is met at the lower bound (49.37); dry
    // (42.11 there) it takes a longer pack.
    short status = 7;
    EXPECT_EQ(kSeries2.Size(1, 46.0, status), 300.0);
    EXPECT_GT(kSeries2.Size(2, 46.0, status), 300.0);
    EXPECT_EQ(status, 1);
}

TEST_F(LengthSizing, ReferenceRequirementSteersTheSearch) {
    // Series 10 between 100 and 1200 mm, 60 % (met everywhere from 650 mm),
    // with a reference requirement of 67.2 % at 5 / 50 % against 25 / 5 %:
    //   Y 650:    ref 64.73, not met; a = +20.5, b = -3.68 -> e = 650; |b| > 0.4
    //   Y 925:    ref 66.80, not met; b = -0.59 -> e = 925
    //   Y 1062.5: ref 67.60, met, status 1; b = +0.59 -> f = 1062.5
    //   Y 993.75: ref 67.23, met; b = +0.04 -> f, |b| <= 0.4 ends: 993.75 mm.
    SizingCase d = kSeries10;
    d.upper = 1200.0;
    short status = 7;
    EXPECT_EQ(d.Size(3, 60.0, status, 67.2), 993.75);
    EXPECT_EQ(status, 1);
    // The reference is rated with the exhaust flow equal to the fresh flow:
    // less exhaust air changes the figure (still met at every trial) but not
    // the reference, nor therefore the search.
    SizingCase lessExhaust = d;
    lessExhaust.q2 = 4000.0;
    ASSERT_GE(lessExhaust.Efficiency(650.0), 60.0);
    status = 7;
    EXPECT_EQ(lessExhaust.Size(3, 60.0, status, 67.2), 993.75);
    EXPECT_EQ(status, 1);
    // 67 %: 925 mm (66.80, b = -0.30) already ends the search, below the
    // requirement and with no trial that met it: no length.
    status = 7;
    EXPECT_EQ(d.Size(3, 60.0, status, 67.0), 0.0);
    EXPECT_EQ(status, 0);
    // A requirement met at the lower bound with the figure lets it stand:
    // 57.93 % against 40 % and a reference of 51.79 % against 50 % at 100 mm.
    status = 7;
    EXPECT_EQ(d.Size(3, 40.0, status, 50.0), 100.0);
    EXPECT_EQ(status, 1);
}

TEST_F(LengthSizing, UnreachableTargetsEndWithTheirFailure) {
    // Efficiencies stop at 96.5 %: 99 % is met neither at the upper bound nor
    // at 1.7 times it; a reference requirement of 99 % is met nowhere, so
    // all ten rounds run without a success.
    const auto start = std::chrono::steady_clock::now();
    for (const SizingCase& d : {kSeries2, kSeries10}) {
        for (short kind = 1; kind <= 5; ++kind) {
            short status = 7;
            EXPECT_EQ(d.Size(kind, 99.0, status), 0.0) << d.series << " " << kind;
            EXPECT_EQ(status, 0);
            status = 7;
            EXPECT_EQ(d.Size(kind, 10.0, status, 99.0), 0.0) << d.series << " " << kind;
            EXPECT_EQ(status, 0);
        }
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(LengthSizing, BadInputIsNoLength) {
    const auto sized = [](short kind, double lower, double upper, double limit, double q1, double t1,
                          double rh1, double q2, double t2, double rh2, double required, double pressure,
                          double reference, double plate = 500.0) {
        short status = 7;
        const double l = SizePackLength(2, 5, 2, plate, 0.0, lower, upper, limit, 1, q1, t1, rh1, q2, t2, rh2,
                                        kind, required, pressure, status, reference);
        EXPECT_EQ(status, 0);
        return l;
    };
    // A kind outside 1 to 5 compares no figure and sizes nothing.
    for (short kind : {0, 6, -1}) {
        EXPECT_EQ(sized(kind, 300, 1340, 0, 2400, -5, 80, 2000, 22, 50, 10, 1, 0), 0.0) << kind;
    }
    // Bounds, flows and pressure that are not positive; anything not finite.
    for (double v : {0.0, -100.0, kNaN, kInf}) {
        EXPECT_EQ(sized(3, v, 1340, 0, 2400, -5, 80, 2000, 22, 50, 10, 1, 0), 0.0) << v;
        EXPECT_EQ(sized(3, 300, v, 0, 2400, -5, 80, 2000, 22, 50, 10, 1, 0), 0.0) << v;
        EXPECT_EQ(sized(3, 300, 1340, 0, v, -5, 80, 2000, 22, 50, 10, 1, 0), 0.0) << v;
        EXPECT_EQ(sized(3, 300, 1340, 0, 2400, -5, 80, v, 22, 50, 10, 1, 0), 0.0) << v;
        EXPECT_EQ(sized(3, 300, 1340, 0, 2400, -5, 80, 2000, 22, 50, 10, v, 0), 0.0) << v;
    }
    for (double v : {kNaN, kInf, -kInf}) {
        EXPECT_EQ(sized(3, 300, 1340, v, 2400, -5, 80, 2000, 22, 50, 10, 1, 0), 0.0);
        EXPECT_EQ(sized(3, 300, 1340, 0, 2400, v, 80, 2000, 22, 50, 10, 1, 0), 0.0);
        EXPECT_EQ(sized(3, 300, 1340, 0, 2400, -5, v, 2000, 22, 50, 10, 1, 0), 0.0);
        EXPECT_EQ(sized(3, 300, 1340, 0, 2400, -5, 80, 2000, v, 50, 10, 1, 0), 0.0);
        EXPECT_EQ(sized(3, 300, 1340, 0, 2400, -5, 80, 2000, 22, v, 10, 1, 0), 0.0);
        EXPECT_EQ(sized(3, 300, 1340, 0, 2400, -5, 80, 2000, 22, 50, v, 1, 0), 0.0);
        EXPECT_EQ(sized(3, 300, 1340, 0, 2400, -5, 80, 2000, 22, 50, 10, 1, v), 0.0);
        EXPECT_EQ(sized(3, 300, 1340, 0, 2400, -5, 80, 2000, 22, 50, 10, 1, 0, v), 0.0);
    }
    // The same duty with sound inputs is sized (at its lower bound).
    short status = 7;
    EXPECT_EQ(
        SizePackLength(2, 5, 2, 500.0, 0.0, 300, 1340, 0, 1, 2400, -5, 80, 2000, 22, 50, 3, 10, 1, status, 0),
        300.0);
    EXPECT_EQ(status, 1);
    // The maximum power is not read: not even a NaN there changes anything.
    status = 7;
    EXPECT_EQ(SizePackLength(2, 5, 2, 500.0, kNaN, 300, 1340, 0, 1, 2400, -5, 80, 2000, 22, 50, 1, 56, 1,
                             status, 0),
              1210.0);
    EXPECT_EQ(status, 1);
}

} // namespace
