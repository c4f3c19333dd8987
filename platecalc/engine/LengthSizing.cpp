/*
 * Finds a pack length by rating trial lengths with the routine that fits the series and halving a
 * bracket of lengths. Two conditions steer the search: the requested figure at the given duty, and
 * the efficiency at a fixed reference condition. Each rating leaves its result in a captured
 * variable from which the bisection works out its margins, so the rating has to come first.
 * Nothing is kept between calls.
 */
#include "platecalc/engine/LengthSizing.h"

#include "platecalc/engine/GridEvaluation.h"
#include "platecalc/engine/Series10.h"
#include "platecalc/engine/SharedRoutines.h"

#include <cmath>
#include <initializer_list>

namespace ostrel {

namespace {

// The efficiency routine of the series at a length: series 1 and 5 the
// lumped pack, series 10 the coarse cell model, every other series the
// cell grid. Returns the efficiency and writes the temperature ratio.
struct PackRater {
    short series;
    short model;
    short pitch;
    double plateSize;
    short releaseCode;
    double pressure;

    double Rate(double length, double q1, double t1, double rh1, double q2, double t2, double rh2,
                double& ratio) const {
        ratio = 0.0;
        if (series == 1 || series == 5) {
            const PackRating r = PackPerformanceAtLength(
                Duty{pressure, {q1, t1, rh1}, {q2, t2, rh2}},
                PackGeometry{series, model, plateSize, pitch, 0.0, length}, releaseCode);
            ratio = r.ratio;
            return r.efficiency;
        }
        if (series == 10) {
            return Series10Effectiveness(model, plateSize, pitch, length, q1, t1, rh1, q2, t2, rh2, pressure,
                                         ratio);
        }
        return GridPackEvaluation(series, model, pitch, length, plateSize, q1, t1, rh1, q2, t2, rh2,
                                  ExchangeDirection(t2, t1), pressure, ratio);
    }
};

bool Finite(std::initializer_list<double> values) {
    for (double v : values) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

} // namespace

double SizePackLength(short series, short model, short pitch, double plateSize, double /*maxPower*/,
                      double lowerBound, double upperBound, double externalLimit, short releaseCode,
                      double q1, double t1, double rh1, double q2, double t2, double rh2,
                      short efficiencyKind, double required, double pressure, short& status,
                      double referenceRequirement) {
    status = 0;
    if (efficiencyKind < 1 || efficiencyKind > 5) {
        return 0.0;
    }
    if (!Finite({plateSize, lowerBound, upperBound, externalLimit, q1, t1, rh1, q2, t2, rh2, required,
                 pressure, referenceRequirement}) ||
        !(lowerBound > 0.0) || !(upperBound > 0.0) || !(q1 > 0.0) || !(q2 > 0.0) || !(pressure > 0.0)) {
        return 0.0;
    }
    const bool humid = efficiencyKind == 1 || efficiencyKind == 3;
    const bool byRatio = efficiencyKind == 1 || efficiencyKind == 2;
    const double rh1Rated = humid ? rh1 : 0.0;
    const double rh2Rated = humid ? rh2 : 0.0;
    const PackRater rater{series, model, pitch, plateSize, releaseCode, pressure};

    // The figure at a length, and whether it is met (a figure that is not a
    // number is never met).
    double figure = 0.0;
    auto figureMet = [&](double length) {
        double ratio = 0.0;
        const double efficiency = rater.Rate(length, q1, t1, rh1Rated, q2, t2, rh2Rated, ratio);
        figure = byRatio ? ratio : efficiency;
        return figure >= required;
    };
    // The efficiency at the reference condition, kept for the closeness test
    // of the bisection.
    double referenceEfficiency = 0.0;
    auto referenceMet = [&](double length) {
        double ratio = 0.0;
        // Both sides run at q1, so the candidate's own q2, temperatures and humidities play no
        // part in the reference test.
        referenceEfficiency = rater.Rate(length, q1, 5.0, 50.0, q1, 25.0, 5.0, ratio);
        return referenceEfficiency >= referenceRequirement;
    };
    const double ceiling = std::fabs(externalLimit);
    // Only a negative externalLimit acts as a ceiling: -1200 rejects a start length of 1500, while
    // 1200 or 0 rejects nothing.
    auto aboveCeiling = [&](double length) { return externalLimit < 0.0 && length > ceiling; };

    double e = lowerBound;
    double f = upperBound;
    bool met = figureMet(e);
    // The && skips the reference rating when the figure fails; referenceEfficiency then keeps its
    // earlier value.
    if (met && referenceMet(e)) {
        status = 1;
        return e;
    }
    if (e < f) {
        met = figureMet(f);
        if (!met) {
            e = f;
        } else {
            // Called only to store referenceEfficiency at the upper bound; the answer itself is
            // dropped.
            referenceMet(f);
        }
    }
    if (aboveCeiling(e)) {
        return 0.0;
    }
    if (!met) {
        // Rounds to the nearest 50 mm: an upper bound of 990 gives 1683, plus 25 is 1708, which
        // holds 34 whole steps, so 1700.
        f = std::trunc((f * 1.7 + 25.0) / 50.0) * 50.0;
        if (!figureMet(f) || !referenceMet(f)) {
            return 0.0;
        }
        if (aboveCeiling(e)) {
            return 0.0;
        }
    }

    double y = e;
    for (int count = 0;;) {
        y = e + (f - e) / 2.0;
        if (figureMet(y) && referenceMet(y)) {
            status = 1;
        }
        // Margin in percent of the requirement: a figure of 70.21 against 70 gives 0.3, close
        // enough to stop.
        const double a = (figure - required) / required * 100.0;
        // Below 67 the margin is a fixed 99, so the reference neither moves the bracket nor ends
        // the search.
        const double b = referenceRequirement < 67.0
                             ? 99.0
                             : (referenceEfficiency - referenceRequirement) / referenceRequirement * 100.0;
        if (a > 0.0 && b > 0.0) {
            f = y;
        } else {
            e = y;
        }
        if (a == 0.0 && b == 0.0) {
            break;
        }
        ++count;
        // The smaller margin decides, since it belongs to the condition that is harder to meet.
        // After ten trials a bracket of 1000 mm is down to about 1 mm.
        if (count > 9 || (a < b ? std::fabs(a) <= 0.4 : std::fabs(b) <= 0.4)) {
            break;
        }
    }
    // status stays 1 once a trial has met both conditions; the length returned is the last
    // midpoint tried.
    return status == 1 ? y : 0.0;
}

} // namespace ostrel
