#include "platecalc/engine/PairedPacks.h"

#include "platecalc/engine/ExchangeCore.h"
#include "platecalc/engine/GridEvaluation.h"
#include "platecalc/engine/HeatTransferChannel.h"
#include "platecalc/engine/OutletStates.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/Psychro.h"

#include <algorithm>
#include <cmath>

namespace ostrel {

namespace {

// 100 a / span, 0 when the inlet temperatures are equal.
double PercentOfSpan(double a, double span) {
    return span != 0.0 ? 100.0 * a / span : 0.0;
}

// The outlet of one side goes to the fresh-air or the exhaust fields.
void WriteOutlet(PiastreResult& r, bool fresh, double t, double phi) {
    if (fresh) {
        r.TempRinnovoOut = t;
        r.UReRinnovoOut = phi;
    } else {
        r.TempEspulsaOut = t;
        r.UReEspulsaOut = phi;
    }
}

void WriteChange(PiastreResult& r, bool fresh, double dx) {
    if (fresh) {
        r.DxRinnovo = dx;
    } else {
        r.DxEspulsa = dx;
    }
}

} // namespace

double LatentHeat(double t) {
    return 60.23 * std::pow(418.28 - t, 0.38);
}

short PairedPackExchange(short mode, short series, short model, short pitch, double packLength,
                         double dryEfficiency, double pressure, short side, double q1, double t1, double phi1,
                         double q2, double t2, double phi2, PiastreResult* results, short index,
                         double& t1Out) {
    const double inputs[] = {packLength, dryEfficiency, pressure, q1, t1, phi1, q2, t2, phi2};
    for (const double v : inputs) {
        if (!std::isfinite(v)) {
            t1Out = std::isfinite(t1) ? t1 : 0.0;
            return 0;
        }
    }
    PiastreResult* rec = nullptr;
    if (mode == 1 && results != nullptr && index >= 0 && index < kPiastreResultCount) {
        rec = &results[index];
    }
    // Side 1 is the fresh air for side code 1, the exhaust otherwise.
    const bool side1Fresh = side == 1;

    const double h1 = Enthalpy(pressure, t1, phi1 / 100.0);
    const double x1 = HumidityRatio(pressure, t1, phi1 / 100.0);
    const double h2 = Enthalpy(pressure, t2, phi2 / 100.0);
    const double x2 = HumidityRatio(pressure, t2, phi2 / 100.0);
    const double td2 = DewPoint(pressure, t2, x2);

    // Without flow on both sides nothing is exchanged.
    const bool flowing = q1 > 0.0 && q2 > 0.0;
    const double qmin = std::min(q1, q2);
    const double span = t2 - t1;
    double e = 0.0;
    double p = 0.0;
    double t1o = t1;
    double t2o = t2;
    if (flowing) {
        const double cr = qmin / std::max(q1, q2);
        e = 100.0 * SeriesPairEffectiveness(dryEfficiency / 100.0, cr);
        p = std::fabs(t2 - t1) * 0.288 * qmin * e / 100.0 * 1.16222 / 1000.0;
        const double ps = p * 1000.0 / 1.16222;
        t1o = t1 + ps / (0.288 * q1);
        t2o = t2 - ps / (0.288 * q2);
    }
    double ratio = side1Fresh ? PercentOfSpan(t1o - t1, span) : PercentOfSpan(t2 - t2o, span);
    if (rec != nullptr) {
        rec->EtaDry = e;
        rec->RTdry = ratio;
    }

    short frost = 0;
    if (!flowing || t2o >= td2 - 0.005) {
        // Dry: both humidity ratios are kept.
        const double phi1o = RelHumidityFromHumidityRatio(pressure, t1o, x1);
        const double phi2o = RelHumidityFromHumidityRatio(pressure, t2o, x2);
        if (rec != nullptr) {
            rec->Rendimento = e;
            rec->PercentFrostEspulsa = 0.0;
            rec->PercentFrostRinnovo = 0.0;
            WriteOutlet(*rec, !side1Fresh, t2o, phi2o);
            WriteChange(*rec, !side1Fresh, 0.0);
            rec->Potenza = p;
            WriteOutlet(*rec, side1Fresh, t1o, phi1o);
        }
    } else {
        // Side 2 condenses: its outlet lies on the saturation line.
        const double m2 = 1.2 * q2;
        const double ps = p * 1000.0 / 1.16222;
        double hA = h2 - ps / m2;
        const double ts = SatTempBelowEnthalpy(pressure, t2, t1, hA);
        hA = hA - SensibleShareOfSaturation(pressure, ts) * (x2 - HumidityRatio(pressure, ts, 1.0)) *
                      LatentHeat(t2);
        const double tB = SatTempBelowEnthalpy(pressure, t2, t1, hA);
        // The power is limited by the enthalpy difference of the inlets.
        const double w = (h2 - h1) * 1.2 * qmin * 1.16222 / 1000.0;
        const double pl = (h2 - hA) * m2 * 1.16222 / 1000.0;
        double tX = tB;
        if (w < pl) {
            p = w;
            tX = SatTempBelowEnthalpy(pressure, t2, t1, h2 - w * 1000.0 / 1.16222 / m2);
        } else {
            p = pl;
        }
        t1o = p * 1000.0 / 1.16222 / (0.288 * q1) + t1;
        double phi1o = RelHumidityFromHumidityRatio(pressure, t1o, x1);
        double phi2o = 100.0;
        double dc = (x2 - HumidityRatio(pressure, tX, 1.0)) * 1.2 * q2;
        double eW = span != 0.0 ? 100.0 * (t1o - t1) * q1 / ((t2 - t1) * qmin) : 0.0;
        // All of the enthalpy the warm side gives heats the cold side, which on
        // a moist warm side is more than it can take: above 96.5 % the pair is
        // rated at the cap, as a single pack is, so that the cold outlet stays
        // below the warm inlet.
        if (eW > 96.5) {
            const ExchangeOutlets x =
                CappedExchange(dc > 0.0, pressure, AirState{q1, t1, phi1}, AirState{q2, t2, phi2});
            t1o = x.t1Out;
            phi1o = x.rh1Out;
            tX = x.t2Out;
            phi2o = x.rh2Out;
            dc = x.condensate;
            eW = x.efficiency;
            p = x.power;
        }

        double share = 0.0;
        if (t1 < 0.0 && dc > 0.0) {
            share = series == 3 ? FrostShareSerie3(pressure, model, pitch, q1, t1, phi1, t1o, q2, t2, phi2,
                                                   tX, packLength)
                                : FrostShareByWall(series, model, pitch, q1, t1, t1o, q2, t2, tX, packLength);
            frost = share > 0.0 ? 1 : 0;
        }
        if (rec != nullptr) {
            rec->Rendimento = eW;
            ratio = side1Fresh ? PercentOfSpan(t1o - t1, span) : PercentOfSpan(t2 - tX, span);
            WriteOutlet(*rec, !side1Fresh, tX, phi2o);
            WriteChange(*rec, !side1Fresh, dc);
            // The frost share is reported for the exhaust side only.
            rec->PercentFrostEspulsa = side1Fresh ? share : 0.0;
            rec->PercentFrostRinnovo = 0.0;
            rec->Potenza = p;
            WriteOutlet(*rec, side1Fresh, t1o, phi1o);
        }
    }
    if (rec != nullptr) {
        rec->TemperatureRatio = ratio;
        // The record holds the drops of one pack; the pair has two in series.
        rec->PerditaCarico *= 2.0;
        rec->DPaRinnovo *= 2.0;
        rec->DPaEspulsa *= 2.0;
    }
    t1Out = t1o;
    return frost;
}

} // namespace ostrel
