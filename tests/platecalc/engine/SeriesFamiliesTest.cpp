// One pack of every series family through the single-pack and staged
// routines that rate it, in winter with frost, in a dry summer and in a humid
// summer: outlets on their own sides and between the inlets, no NaN, the
// efficiency within its cap, the heat balance of the dry duty, frost and
// condensate where the duty and the family give them, and the sides swapped.

#include "platecalc/engine/CellGrid.h"
#include "platecalc/engine/CellGridStages.h"
#include "platecalc/engine/ChannelModel.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/GridEvaluation.h"
#include "platecalc/engine/PackLevel.h"
#include "platecalc/engine/PackPerformance.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/SizeCode.h"
#include "platecalc/engine/StagedRating.h"
#include "platecalc/engine/tables/ModelGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ostrel;

constexpr double kP = 1.0;

// How a family is rated: series 1 and 5 by the lumped pack routines, series 2
// by the coarse cell model for one pack and the cell grid for packs in
// series, series 3, 10 and 11 by the coarse cell model and the staged 5 x 5
// march.
enum class Road { Lumped, CellGrid, Staged5 };

struct Family {
    const char* name;
    short serie, modello, passo;
    double length, cut, q1, q2;
    Road road;
    // Series 11 has no wet factor: its cells are always rated dry and never
    // frost (see WaterFromOutlets).
    bool condenses;
};

// Codes the tables hold, with flows that make each pack frost at -15 C on
// the single pack and on both staged arrangements. Series 3 size 16 with a
// cut is the split pack (its geometry setter raises the flag).
const Family kFamilies[] = {
    {"serie 1 model 5 pitch 4", 1, 5, 4, 800.0, 0.0, 3000.0, 2500.0, Road::Lumped, true},
    {"serie 5 model 2 pitch 2", 5, 2, 2, 800.0, 0.0, 2000.0, 1700.0, Road::Lumped, true},
    {"serie 2 model 4 pitch 2", 2, 4, 2, 1000.0, 0.0, 800.0, 600.0, Road::CellGrid, true},
    {"serie 3 size 5 pitch 2", 3, 5, 2, 1000.0, 0.0, 1200.0, 900.0, Road::Staged5, true},
    {"serie 3 size 9 pitch 4", 3, 9, 4, 1000.0, 0.0, 4000.0, 3400.0, Road::Staged5, true},
    {"serie 3 size 9 pitch 4 cut 150", 3, 9, 4, 1000.0, 150.0, 4000.0, 3400.0, Road::Staged5, true},
    {"serie 3 size 16 pitch 4 cut 150 split", 3, 16, 4, 1200.0, 150.0, 8000.0, 6800.0, Road::Staged5, true},
    {"serie 10 size 4", 10, 4, 1, 600.0, 0.0, 1500.0, 1300.0, Road::Staged5, true},
    {"serie 11 size 5", 11, 5, 1, 600.0, 0.0, 2000.0, 1700.0, Road::Staged5, false},
};

enum class Season { Winter, DrySummer, HumidSummer };

struct Inlets {
    const char* name;
    Season season;
    double t1, rh1, t2, rh2;
};

// Winter: the exhaust air condenses and the cold corner frosts. Dry summer:
// the fresh air (dew point about 17 C) stays above its dew point on a plate
// near 28 C. Humid summer: the fresh air (dew point about 28 C) condenses.
const Inlets kDuties[] = {
    {"winter", Season::Winter, -15.0, 80.0, 22.0, 50.0},
    {"dry summer", Season::DrySummer, 32.0, 40.0, 24.0, 50.0},
    {"humid summer", Season::HumidSummer, 32.0, 80.0, 22.0, 50.0},
};

// Single pack (0) and two packs in series with the fresh air (3) or the
// exhaust air (4) crossing both.
constexpr short kModes[] = {0, 3, 4};

struct Result {
    double eff = 0, ratio = 0, t1o = 0, phi1o = 0, t2o = 0, phi2o = 0, dp1 = 0, dp2 = 0, powerA = 0,
           powerB = 0, water = 0, frost = 0, dryEff = 0, dryRatio = 0, frostStart = 0;
};

// A pack rating in the figures of a result.
Result FromRating(const PackRating& p) {
    return Result{p.efficiency, p.ratio,  p.t1Out,  p.rh1Out,     p.t2Out,      p.rh2Out,        p.drop1,
                  p.drop2,      p.power1, p.power2, p.condensate, p.frostShare, p.dryEfficiency, p.dryRatio};
}

void Load(const Family& f) {
    ResetEngineState();
    SetGridSize(1);
    if (f.serie == 3) {
        SetTaglio(f.cut);
        SetModelGeometry(f.modello);
        SetPlateGeometry(f.modello, f.passo, 0);
    } else if (f.serie == 10 || f.serie == 11) {
        SetChannelGeometry(f.serie, f.modello);
    }
}

// The plate side and pitch the callers pass: the loaded geometry for series
// 3, 10 and 11, the catalogue's nominal plate size otherwise.
double Side(const Family& f) {
    if (f.serie == 3) {
        return State().PlateSide;
    }
    if (f.serie == 10 || f.serie == 11) {
        return State().ChPlateSize;
    }
    return ModelGeometry(f.serie, f.modello, 0, 0);
}

double PitchMm(const Family& f) {
    if (f.serie == 3) {
        return State().PlatePitch;
    }
    if (f.serie == 10 || f.serie == 11) {
        return State().ChPitchMm;
    }
    return PlatePitchValue(f.serie, f.modello, f.passo);
}

// Rates the family as its caller does (n packs in series in modes 3 and
// 4). powerA and powerB are the routine's
// two powers in its own order; the series-2 staged run takes its condensate
// and frost share from the outlets and the last grid, as the verification
// does.
Result Rate(const Family& f, short mode, double q1, double t1, double rh1, double q2, double t2, double rh2,
            short n = 2) {
    Load(f);
    Result r;
    const double w = Side(f);
    const double pitchMm = PitchMm(f);
    const Duty duty{kP, {q1, t1, rh1}, {q2, t2, rh2}};
    const PackGeometry pack{f.serie, f.modello, w, f.passo, pitchMm, f.length};
    if (mode == 0 && f.road == Road::Lumped) {
        r = FromRating(PackPerformance(duty, pack, 1, 1));
    } else if (mode == 0) {
        r = FromRating(CalcPackPerformance(duty, pack, 1, 1, 0, 1.0, true));
    } else if (f.road == Road::Lumped) {
        r = FromRating(RunPackStages(mode, duty, pack, n, 1));
    } else if (f.road == Road::CellGrid) {
        r = FromRating(RunCellGridStages(mode, duty, pack, n, 1));
        r.water = CondensateFlow(duty, r.t1o, r.phi1o, r.t2o, r.phi2o);
        r.frost = r.water > 0.0 ? GridFrostShare() : 0.0;
    } else {
        double frostStart = 0.0;
        r = FromRating(CalcStagedPackPerformance(mode, duty, pack, n, frostStart));
        r.frostStart = frostStart;
    }
    return r;
}

Result Rate(const Family& f, short mode, const Inlets& d) {
    return Rate(f, mode, f.q1, d.t1, d.rh1, f.q2, d.t2, d.rh2);
}

bool AllFinite(const Result& r) {
    for (double x : {r.eff, r.ratio, r.t1o, r.phi1o, r.t2o, r.phi2o, r.dp1, r.dp2, r.powerA, r.powerB,
                     r.water, r.frost, r.dryEff, r.dryRatio, r.frostStart}) {
        if (!std::isfinite(x)) {
            return false;
        }
    }
    return true;
}

// A family without a wet factor still cools humid air to saturation; the
// staged rating takes its condensate from the outlet states and so reports
// that water, the single pack (which counts the water of wet cells) none.
bool WaterFromOutlets(const Family& f, short mode) {
    return !f.condenses && mode != 0 && f.road == Road::Staged5;
}

// A known fault, kept in the table and pinned so that a change shows up
// here; it is left for a decision on the engine.
//
// Series 2 with the fresh air in series (mode 3): only the first pack meets
// the -15 C air and frosts, but the frost share is read from the grid of the
// last pack, which does not: the installation reports no frost (and so no
// frost-start search).
bool FrostMissed(const Family& f, short mode) {
    return f.road == Road::CellGrid && mode == 3;
}

// The staged 5 x 5 march caps at 98.7 %, every other rating at 96.5 %.
double Cap(const Family& f, short mode) {
    return mode != 0 && f.road == Road::Staged5 ? 98.7 : 96.5;
}

TEST(SeriesFamilies, EveryFamilyInWinterAndSummer) {
    for (const Family& f : kFamilies) {
        for (short mode : kModes) {
            for (const Inlets& d : kDuties) {
                SCOPED_TRACE(testing::Message() << f.name << ", mode " << mode << ", " << d.name);
                const Result r = Rate(f, mode, d);
                ASSERT_TRUE(AllFinite(r));
                EXPECT_GT(r.eff, 0.0);
                EXPECT_LE(r.eff, Cap(f, mode));
                EXPECT_GT(r.ratio, 0.0);
                EXPECT_GT(r.dryEff, 0.0);
                EXPECT_LE(r.dryEff, 100.0);
                EXPECT_GT(r.dryRatio, 0.0);
                EXPECT_GT(r.powerA, 0.0);
                EXPECT_GT(r.powerB, 0.0);
                EXPECT_GT(r.dp1, 0.0);
                EXPECT_GT(r.dp2, 0.0);

                // Each outlet on its own side, between the two inlets.
                const bool winter = d.season == Season::Winter;
                const double lo = winter ? d.t1 : d.t2;
                const double hi = winter ? d.t2 : d.t1;
                EXPECT_GT(r.t1o, lo);
                EXPECT_LT(r.t1o, hi);
                EXPECT_GT(r.t2o, lo);
                EXPECT_LT(r.t2o, hi);
                if (winter) {
                    EXPECT_GT(r.t1o, d.t1); // the fresh air warmed
                    EXPECT_LT(r.t2o, d.t2); // the exhaust air cooled
                } else {
                    EXPECT_LT(r.t1o, d.t1); // the fresh air cooled
                    EXPECT_GT(r.t2o, d.t2); // the exhaust air warmed
                }
                EXPECT_GE(r.phi1o, 0.0);
                EXPECT_GE(r.phi2o, 0.0);
                // A stream cooled below its dew point leaves saturated at
                // most, also where its cells are rated dry.
                EXPECT_LE(r.phi1o, 100.0);
                EXPECT_LE(r.phi2o, 100.0);

                switch (d.season) {
                case Season::Winter:
                    if (f.condenses) {
                        EXPECT_GT(r.water, 0.0);
                        if (FrostMissed(f, mode)) {
                            EXPECT_EQ(r.frost, 0.0) << "known fault: see FrostMissed";
                        } else {
                            EXPECT_GT(r.frost, 0.0);
                            EXPECT_LE(r.frost, 100.0);
                        }
                    } else {
                        EXPECT_EQ(r.water > 0.0, WaterFromOutlets(f, mode));
                        EXPECT_EQ(r.frost, 0.0);
                    }
                    break;
                case Season::DrySummer: {
                    EXPECT_EQ(r.water, 0.0);
                    EXPECT_EQ(r.frost, 0.0);
                    EXPECT_EQ(r.frostStart, 0.0);
                    // Nothing condenses: the two powers agree, and they are
                    // the sensible heats of both streams (0.288 kcal/(h K)
                    // per m3/h, kW = kcal/h x 1.16222 / 1000).
                    EXPECT_NEAR(r.powerA, r.powerB, 1e-9 * r.powerA);
                    const double fresh = 0.288 * f.q1 * (d.t1 - r.t1o) * 1.16222 / 1000.0;
                    const double exhaust = 0.288 * f.q2 * (r.t2o - d.t2) * 1.16222 / 1000.0;
                    EXPECT_NEAR(fresh, exhaust, 1e-9 * fresh);
                    EXPECT_NEAR(r.powerA, fresh, 1e-9 * fresh);
                    break;
                }
                case Season::HumidSummer:
                    EXPECT_EQ(r.frost, 0.0);
                    EXPECT_EQ(r.frostStart, 0.0);
                    if (f.condenses) {
                        EXPECT_GT(r.water, 0.0);
                        // Cooled and drying on the plate, the fresh air
                        // leaves nearer saturation than it came in.
                        EXPECT_GT(r.phi1o, d.rh1);
                    } else {
                        EXPECT_EQ(r.water > 0.0, WaterFromOutlets(f, mode));
                    }
                    break;
                }
            }
        }
    }
}

// The dry duty with the sides exchanged (temperatures, humidities and flows)
// is the same exchange seen from the other side: the outlets, the pressure
// drops and the powers change places and the efficiency stays. For packs in
// series the stream that crosses every pack changes sides with them, so
// mode 3 answers as mode 4 of the swapped duty.
TEST(SeriesFamilies, SwappedSidesExchangeTheOutlets) {
    const Inlets& d = kDuties[1];
    for (const Family& f : kFamilies) {
        for (short mode : kModes) {
            SCOPED_TRACE(testing::Message() << f.name << ", mode " << mode);
            const Result a = Rate(f, mode, f.q1, d.t1, d.rh1, f.q2, d.t2, d.rh2);
            const short swappedMode = mode == 0 ? 0 : static_cast<short>(7 - mode);
            const Result b = Rate(f, swappedMode, f.q2, d.t2, d.rh2, f.q1, d.t1, d.rh1);
            ASSERT_GT(a.eff, 0.0);
            EXPECT_NEAR(b.eff, a.eff, 1e-9);
            EXPECT_NEAR(b.t1o, a.t2o, 1e-9);
            EXPECT_NEAR(b.t2o, a.t1o, 1e-9);
            EXPECT_NEAR(b.phi1o, a.phi2o, 1e-9);
            EXPECT_NEAR(b.phi2o, a.phi1o, 1e-9);
            EXPECT_NEAR(b.dp1, a.dp2, 1e-9 * a.dp2);
            EXPECT_NEAR(b.dp2, a.dp1, 1e-9 * a.dp1);
            EXPECT_NEAR(b.powerA, a.powerA, 1e-9 * a.powerA);
            EXPECT_NEAR(b.powerB, a.powerB, 1e-9 * a.powerB);
            EXPECT_NEAR(b.dryEff, a.dryEff, 1e-9);
            EXPECT_EQ(b.water, 0.0);
        }
    }
}

// Where the warmer air condenses, the duty with the sides exchanged still
// condenses the same air: the outlet states and the pressure drops change
// places, the condensate and both powers stay. (The efficiency and the
// temperature ratio are taken on the fresh side and so differ once water
// condenses.) The staged march and the single pack take the colder air as
// each cell's cold side, whichever side it comes from.
TEST(SeriesFamilies, SwappedSidesCondenseTheSameAir) {
    for (const Family& f : kFamilies) {
        if (f.road != Road::Staged5) {
            continue;
        }
        for (short mode : kModes) {
            for (const Inlets* d : {&kDuties[0], &kDuties[2]}) {
                SCOPED_TRACE(testing::Message() << f.name << ", mode " << mode << ", " << d->name);
                const Result a = Rate(f, mode, f.q1, d->t1, d->rh1, f.q2, d->t2, d->rh2);
                const short swappedMode = mode == 0 ? 0 : static_cast<short>(7 - mode);
                const Result b = Rate(f, swappedMode, f.q2, d->t2, d->rh2, f.q1, d->t1, d->rh1);
                ASSERT_GT(a.eff, 0.0);
                EXPECT_NEAR(b.t1o, a.t2o, 1e-9);
                EXPECT_NEAR(b.t2o, a.t1o, 1e-9);
                EXPECT_NEAR(b.phi1o, a.phi2o, 1e-9);
                EXPECT_NEAR(b.phi2o, a.phi1o, 1e-9);
                EXPECT_NEAR(b.dp1, a.dp2, 1e-9 * a.dp2);
                EXPECT_NEAR(b.dp2, a.dp1, 1e-9 * a.dp1);
                EXPECT_NEAR(b.powerA, a.powerA, 1e-9 * a.powerA);
                EXPECT_NEAR(b.powerB, a.powerB, 1e-9 * a.powerB);
                EXPECT_NEAR(b.water, a.water, 1e-9 * a.water);
                EXPECT_NEAR(b.frost, a.frost, 1e-9);
            }
        }
    }
}

// The frost FrostMissed leaves out: the first of the two packs, rated alone
// with its share of the exhaust flow, frosts.
TEST(SeriesFamilies, FirstPackOfTheSeries2InstallationFrosts) {
    const Family& f = kFamilies[2];
    const Inlets& d = kDuties[0];
    const Result first = Rate(f, 3, f.q1, d.t1, d.rh1, f.q2 / 2.0, d.t2, d.rh2, 1);
    ASSERT_GT(first.water, 0.0);
    EXPECT_GT(first.frost, 0.0);
    const Result both = Rate(f, 3, d);
    EXPECT_EQ(both.frost, 0.0);
}

} // namespace
