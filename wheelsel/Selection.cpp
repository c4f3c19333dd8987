// SeleRota: the diameter sweep, the verification of a given diameter (one
// wheel, two in parallel, two in series) and the result records and rows.
#include "wheelsel/Internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace wendrix {

namespace {

// Fills result records for a heat wheel, either by sweeping diameters for ones that meet the
// limits or by working out one given diameter as a single wheel, two in parallel or two in series.
// RunSelection is the way in: it clears the buffers, corrects and validates a copy of the
// arguments, dispatches, and scans the output for non-finite numbers. Up to 2500 mm the figures
// come from CalcRota by way of CalcPair, above that from the outside component, and each route has
// its own store functions. Those functions skip some fields and rely on the buffers being cleared
// first.
constexpr int kSeriesPasses = 100; // the series iteration settles in a few

// The calculation of one wheel for a supply and an extract air: the colder is
// air A; the block reports the supply first.
void CalcPair(const SelectionArgs& a, double qS, double tS, double rhS, double qE, double tE, double rhE,
              double d, int code, double* block) {
    // Millimetres become metres here and in the calls below, and the pressure goes from hPa to Pa
    // by the factor 100.
    const double dh = GetHubDiameter(d) / 1000;
    // Equal temperatures take the second branch, so the extract is then passed as the first air
    // with the argument 2. The choice is made anew for each call, so summer states may swap the
    // order that the winter states had.
    if (tS < tE)
        CalcRota(a.variantFlag, qS, tS, rhS, qE, tE, rhE, 1, a.rpm, a.wheelType, code, d / 1000, dh,
                 a.pressure * 100, block);
    else
        CalcRota(a.variantFlag, qE, tE, rhE, qS, tS, rhS, 2, a.rpm, a.wheelType, code, d / 1000, dh,
                 a.pressure * 100, block);
}

// Both airs get the same flow and fixed states at 5 and 25 deg C, so the figure depends on the
// wheel, its speed, the flow and the pressure, not on the temperatures asked for. Above 2500 mm it
// is 0, as the rating then comes from the component's output 36.
double RatingTempEfficiency(const SelectionArgs& a, int code, double d, double q) {
    if (d > 2500) return 0;
    double block[WB_FIELDS];
    CalcRota(a.variantFlag, q, 5, 0.00377, q, 25, 0.00788, 1, a.rpm, a.wheelType, code, d / 1000,
             GetHubDiameter(d) / 1000, a.pressure * 100, block);
    return block[2];
}

// The opening sides arrive as 0 when openingFlag is 0, because RunSelection clears them before any
// check is made.
CheckArgs CheckFor(const SelectionArgs& a, int code, int wheels) {
    CheckArgs c;
    c.minWidth = a.minWidth;
    c.minHeight = a.minHeight;
    c.maxWidth = a.maxWidth;
    c.maxHeight = a.maxHeight;
    c.openingB = a.openingB;
    c.openingC = a.openingC;
    c.channelCode = code;
    c.wheelType = a.wheelType;
    c.driveCode = a.driveCode;
    c.casingFlag = a.casingFlag;
    c.openingFlag = a.openingFlag;
    c.wheels = wheels;
    c.optionE = a.optionE;
    c.optionCodeF = a.optionCodeF;
    c.accessoryCode = a.accessoryCode;
    return c;
}

// Flows of one wheel (winter and summer).
struct Flows {
    // The caller does the division: the sweep divides by its wheel count, RunSelection halves the
    // flows for two in parallel, and the series code passes them whole because the full flow
    // crosses both wheels.
    double q1, q2, q1s, q2s;
};

VerificationInput VerificationFor(const SelectionArgs& a, double d, int code, const Flows& f, double t1,
                                  double rh1, double t2, double rh2, int summerFlag) {
    VerificationInput v;
    v.deltaP = a.deltaP;
    v.keyText = a.keyText;
    v.optionCodeA = a.optionCodeA;
    v.optionD = a.optionD;
    v.summerFlag = summerFlag;
    v.optionC = a.optionC;
    v.driveCode = a.driveCode;
    v.optionB = a.optionB;
    v.d = d;
    v.q1 = f.q1;
    v.q2 = f.q2;
    v.t1 = t1;
    v.t2 = t2;
    v.rh1 = rh1;
    v.rh2 = rh2;
    v.q1s = f.q1s;
    v.q2s = f.q2s;
    v.t1s = a.tSupplySummer;
    v.t2s = a.tExtractSummer;
    v.rh1s = a.rhSupplySummer;
    v.rh2s = a.rhExtractSummer;
    v.pressure = a.pressure;
    v.purgeFlag = a.purgeFlag;
    v.channelCode = code;
    v.wheelType = a.wheelType;
    v.openingB = a.openingB;
    v.openingC = a.openingC;
    return v;
}

// Geometry, price and motor (fields 46-54).
void StoreGeometry(const SelectionArgs& a, double d, int code, double* r) {
    // These are figures of one wheel and are not multiplied by the wheel count. Field 51, the
    // motor power, must be in place before StoreEnergy runs, since that function reads it.
    const Geometry g =
        CalcGeometry(a.customerCode, a.accessoryCode, d, a.wheelType, code, a.casingFlag, a.optionE,
                     a.optionB, a.driveCode, a.optionC, a.optionCodeF, a.openingB, a.openingC);
    r[46] = g.weight;
    r[47] = g.width;
    r[48] = g.height;
    r[49] = g.depth;
    r[50] = g.price;
    r[51] = g.motorPower;
    r[52] = g.motorCurrent;
    r[53] = g.voltage;
    r[54] = g.phases;
}

// Energy class (fields 55-64), rated on one wheel with its own flows: every
// figure of the export then belongs to that wheel, and the two powers of all
// wheels are n times those of one.
void StoreEnergy(const SelectionArgs& a, double d, int code, int n, const Flows& f, double* r) {
    const EnergyClass e =
        CalcEnergyClass(a.variantFlag, a.summerFlag, ToCode(a.rpm), code, a.wheelType, 1, d, f.q1, a.pressure,
                        r[51], a.tSupply, a.tExtract, a.rhSupply, a.rhExtract, f.q1s, a.tSupplySummer,
                        a.tExtractSummer, a.rhSupplySummer, a.rhExtractSummer);
    for (int i = 0; i < 10; ++i)
        r[55 + i] = e.out[i];
    // With two wheels in parallel, 300 for one wheel in field 55 becomes 600; the efficiencies and
    // the class between these two fields stay as they are.
    r[55] *= n;
    r[60] *= n;
}

// A record from the wheel calculation (wheels up to 2500 mm).
void StoreSmallResult(const SelectionArgs& a, double d, int code, int n, bool sweep, const Flows& f,
                      const double* W, double ratingEff, double* r) {
    // Parallel wheels share the load equally, so only the two powers scale: 40 for one wheel and n
    // = 2 give 80. Temperatures, velocities and pressure drops are the same for both wheels and
    // are copied unscaled.
    r[0] = n * W[0];
    r[1] = n * W[1];
    for (int i = 2; i <= 13; ++i)
        r[i] = W[i];
    r[14] = ratingEff;
    const int rpm = ToCode(a.rpm);
    double oacf = 0, eatr = 0;
    // Fields 15 to 18 are taken at a fixed 250 Pa, so that wheels can be compared whatever deltaP
    // was given. The same call at the real deltaP follows at the end of this function.
    CalcOacfEatr(d, f.q1, 250, rpm, a.purgeFlag, &oacf, &eatr);
    r[15] = oacf;
    r[17] = eatr;
    // Without purge, fields 16 and 18 keep the 0 from the cleared buffer.
    if (a.purgeFlag == 1) {
        r[16] = oacf;
        r[18] = eatr;
    }
    r[19] = W[19];
    r[20] = W[20];
    r[21] = W[21];
    r[23] = W[23];
    r[24] = W[24];
    r[25] = d;
    r[26] = code;
    // A given diameter reports 1 here even for two in parallel, although fields 0 and 1 already
    // cover both wheels. Only the sweep writes its wheel count, since there the caller did not
    // choose it.
    r[27] = sweep ? n : 1;
    if (a.summerFlag == 1) {
        double S[WB_FIELDS];
        CalcPair(a, f.q1s, a.tSupplySummer, a.rhSupplySummer, f.q2s, a.tExtractSummer, a.rhExtractSummer, d,
                 code, S);
        // Summer fields sit 28 places above the winter ones up to field 13: S[2] goes to r[30] and
        // S[13] to r[41]. After that the order is no longer a plain shift, hence the single
        // assignments.
        r[28] = n * S[0];
        r[29] = n * S[1];
        for (int i = 2; i <= 13; ++i)
            r[28 + i] = S[i];
        r[42] = S[21];
        r[43] = S[23];
        r[44] = S[24];
        // The rating uses fixed air states, so the summer figure is the winter one repeated.
        r[45] = r[14];
    }
    // The order matters: StoreEnergy takes the motor power from field 51, which StoreGeometry
    // writes.
    StoreGeometry(a, d, code, r);
    StoreEnergy(a, d, code, n, f, r);
    // This second call uses the real deltaP. Note the order of the targets: the transfer ratio
    // goes to field 66 and the correction factor to 67, the reverse of fields 15 and 17.
    CalcOacfEatr(d, f.q1, a.deltaP, rpm, a.purgeFlag, &oacf, &eatr);
    r[67] = oacf;
    r[66] = eatr;
}

// A record from the outside component's outputs (wheels above 2500 mm).
void StoreLargeWheelResult(const SelectionArgs& a, const double* V, int n, double* r) {
    // The component numbers its outputs differently, so each field is mapped by hand. Fields 22,
    // 55, 56, 58 and 60 have no source here and stay 0. The diameter and channel code are those
    // the component reports back, not the ones requested.
    r[0] = n * V[15];
    r[1] = n * V[16];
    r[2] = V[17];
    r[3] = V[18];
    r[4] = V[1];
    r[5] = V[2];
    r[6] = V[8];
    r[7] = V[9];
    r[8] = V[3];
    r[9] = V[10];
    r[10] = V[4];
    r[11] = V[11];
    r[12] = V[21];
    r[13] = V[22];
    r[14] = V[36];
    r[15] = V[27];
    r[16] = V[28];
    r[17] = V[24];
    r[18] = V[25];
    r[19] = V[29];
    r[20] = V[30];
    r[21] = V[23];
    r[23] = V[5];
    r[24] = V[12];
    r[25] = V[37];
    r[26] = V[38];
    r[27] = n;
    // Without summer, fields 28 to 45, 63 and 64 keep their zeros.
    if (a.summerFlag == 1) {
        r[28] = n * V[82];
        r[29] = n * V[83];
        r[30] = V[84];
        r[31] = V[85];
        r[32] = V[70];
        r[33] = V[71];
        r[34] = V[76];
        r[35] = V[77];
        r[36] = V[72];
        r[37] = V[78];
        r[38] = V[73];
        r[39] = V[79];
        r[40] = V[90];
        r[41] = V[91];
        r[42] = V[92];
        r[43] = V[74];
        r[44] = V[80];
        r[45] = V[93];
        r[63] = V[88];
        r[64] = V[89];
    }
    r[46] = V[35];
    r[47] = V[31];
    r[48] = V[32];
    r[49] = V[33];
    r[50] = V[34];
    r[51] = V[46];
    r[52] = V[47];
    r[53] = V[48];
    r[54] = V[49];
    r[57] = V[40];
    r[59] = V[39];
    r[61] = V[44];
    r[62] = V[45];
    r[65] = V[51];
    r[66] = V[55];
    r[67] = V[56];
}

// Returns the number of records stored, or a code when there are none. Candidates are ordered by
// wheel count, then diameter, then channel code, and the search stops when the buffers are full.
int SelectRotaDiametri(const SelectionArgs& a, double* records, double* rows) {
    // Both limits are loosened a little: a minimum efficiency of 75 accepts 74.26 and up, and a
    // maximum drop of 200 Pa accepts up to 206 Pa.
    const double effLimit = a.minEfficiency / 1.01;
    const double dpLimit = a.maxPressureDrop * 1.03;

    // The first diameter with a usable face velocity. The velocity falls as the
    // diameter grows: still 8 m/s or more at 4000 mm, the first usable one lies
    // above 4000 mm and no candidate is tried (0); still 0.5 m/s or less, no
    // diameter ever has a usable velocity and the flows are refused as too slow.
    double d0 = 450;
    double v = 0;
    bool found = false;
    while (d0 < 4000) {
        // The start value of 450 is raised before use, so the first diameter examined is 500 mm.
        // Steps are 50 mm up to 2500 and 100 mm beyond, which makes 4000 the last.
        d0 += d0 < 2500 ? 50 : 100;
        // Each air crosses half the disc, reduced by the factor 1.06. A 1000 mm wheel gives 0.370
        // m2, so 3600 m3/h, or 1 m3/s, flows at about 2.7 m/s.
        const double area = (d0 / 1000 * 0.5) * (d0 / 1000 * 0.5) * 3.14159 * 0.5 / 1.06;
        v = std::max(a.flowSupply / 3600 / area, a.flowExtract / 3600 / area);
        if (v > 0.5 && v < 8) {
            found = true;
            break;
        }
    }
    // After an unsuccessful search v holds the velocity at 4000 mm, which tells the two failures
    // apart. The steps are too fine for the velocity to jump from 8 or more to 0.5 or less between
    // two diameters.
    if (!found) return v <= 0.5 ? WENDRIX_ERR_VELOCITY_LOW : 0;

    int j = 0;
    // ac holds the verdict on the last candidate calculated and ag the last check or calculation
    // code. The -1 in ag stands for no check made yet, and the max in the return statement turns
    // it into 0.
    int ac = 0;
    int ag = -1;
    for (int n = 1; n <= 2 && j < WENDRIX_MAX_RESULTS; ++n) {
        const Flows f{a.flowSupply / n, a.flowExtract / n, a.flowSupplySummer / n, a.flowExtractSummer / n};
        // The start diameter is the one found with the whole flow through one wheel, also for n =
        // 2. As the loop raises d before using it, a d0 of 1000 makes 1050 the first candidate,
        // and a d0 of 4000 leaves none.
        double d = d0;
        while (d < 4000 && j < WENDRIX_MAX_RESULTS) {
            d += d < 2500 ? 50 : 100;
            for (int code = 1; code <= 5 && j < WENDRIX_MAX_RESULTS; ++code) {
                // Going on here leaves ac untouched, so a refusal on performance from an earlier
                // candidate is still known when later diameters fail the check.
                ag = CheckRotaDiametro(d, CheckFor(a, code, n));
                if (ag != 0) continue;
                double W[WB_FIELDS];
                // Cleared for each candidate, so that nothing from the previous component call can
                // reach a record or row.
                double V[WENDRIX_ROTOR_OUT_NUMBERS] = {};
                double row[WENDRIX_ROW_FIELDS] = {};
                double aq, dp1, dp2, effH, effT;
                const bool large = d > 2500;
                if (!large) {
                    CalcPair(a, f.q1, a.tSupply, a.rhSupply, f.q2, a.tExtract, a.rhExtract, d, code, W);
                    aq = RatingTempEfficiency(a, code, d, f.q1);
                    ag = int(W[WB_ERROR]);
                    if (ag != 0) continue;
                    dp1 = W[10];
                    dp2 = W[11];
                    effH = W[3];
                    // efficiencyFactor weighs only in this comparison; the record keeps the
                    // unscaled W[2]. For large wheels the component's outputs 19 and 20 are
                    // compared without the factor.
                    effT = W[2] * a.efficiencyFactor;
                } else {
                    CallKlingenburgVerification(VerificationFor(a, d, code, f, a.tSupply, a.rhSupply,
                                                                a.tExtract, a.rhExtract, a.summerFlag),
                                                V, row);
                    // Within the sweep a component failure of whatever kind becomes the one space
                    // code; the component's own code is passed on only for a given diameter.
                    if (V[0] != WENDRIX_ROTOR_SUCCESS) {
                        ag = WENDRIX_ERR_SPACE;
                        continue;
                    }
                    aq = V[36];
                    dp1 = V[11];
                    dp2 = V[4];
                    effH = V[20];
                    effT = V[19];
                }
                const bool dpOk = std::max(dp1, dp2) <= dpLimit;
                bool effOk;
                // Criterion 3 tests the rating efficiency against a fixed 72.96 and ignores
                // minEfficiency. Criterion 2 tests the humidity efficiency, and other values test
                // the temperature efficiency.
                if (a.criterion == 3)
                    effOk = aq >= 72.96;
                else
                    effOk = (a.criterion == 2 ? effH : effT) >= effLimit;
                ac = dpOk && effOk ? 0
                     : effOk       ? WENDRIX_REFUSED_PRESSURE_DROP
                     : dpOk        ? WENDRIX_REFUSED_EFFICIENCY
                                   : WENDRIX_REFUSED_BOTH;
                if (ac != 0) continue;
                // Records lie one after another, 68 doubles each: the fourth (j = 3) starts at
                // double 204.
                double* r = records + std::size_t(j) * WENDRIX_RECORD_FIELDS;
                if (!large) {
                    StoreSmallResult(a, d, code, n, true, f, W, aq, r);
                } else {
                    StoreLargeWheelResult(a, V, n, r);
                    // Only large wheels have a row. A small wheel leaves its slot at zero, so that
                    // row j still belongs to record j.
                    std::memcpy(rows + std::size_t(j) * WENDRIX_ROW_FIELDS, row, sizeof row);
                }
                ++j;
            }
        }
    }
    // The larger code wins, and the performance refusals 2501 to 2503 lie above the check codes in
    // the header. If one wheel missed the efficiency (2502) and the last one did not fit (1104),
    // the caller gets 2502.
    return j > 0 ? j : std::max(ac, ag);
}

// One wheel or two in parallel at the given diameter.
int VerifyRotaDiametro(const SelectionArgs& a, int n, double* records, double* rows) {
    const double d = a.diameter;
    const int code = a.channelCode;
    const int check = CheckRotaDiametro(d, CheckFor(a, code, n));
    if (check != 0) return check;
    // For n = 2 these flows were already halved by RunSelection, so they must not be divided again
    // here.
    const Flows f{a.flowSupply, a.flowExtract, a.flowSupplySummer, a.flowExtractSummer};
    if (d <= 2500) {
        double W[WB_FIELDS];
        CalcPair(a, f.q1, a.tSupply, a.rhSupply, f.q2, a.tExtract, a.rhExtract, d, code, W);
        if (W[WB_ERROR] != 0) return int(W[WB_ERROR]);
        // On a calculation error nothing has been stored by this point, so the caller gets the
        // code and cleared buffers.
        StoreSmallResult(a, d, code, n, false, f, W, RatingTempEfficiency(a, code, d, f.q1), records);
        return 1;
    }
    double V[WENDRIX_ROTOR_OUT_NUMBERS] = {};
    double row[WENDRIX_ROW_FIELDS] = {};
    CallKlingenburgVerification(
        VerificationFor(a, d, code, f, a.tSupply, a.rhSupply, a.tExtract, a.rhExtract, a.summerFlag), V, row);
    // A 0 from the component would read as no candidate, so it is turned into the space code;
    // other values are passed on as they are.
    if (V[0] != WENDRIX_ROTOR_SUCCESS) return V[0] == 0 ? WENDRIX_ERR_SPACE : ToCode(V[0]);
    StoreLargeWheelResult(a, V, n, records);
    std::memcpy(rows, row, sizeof row);
    // Two large wheels in parallel keep 2 in field 27 and are stored all the same.
    return 1;
}

// Compares two passes by their change in percent of the mean, with a limit of 0.01 for temperature
// and humidity alike. From 12.000 to 12.001 deg C is 0.0083 percent and passes. Two zeros would
// divide 0 by 0, so they are caught first and count as settled.
bool Settled(double oldT, double newT, double oldH, double newH) {
    if (oldT == 0 && newT == 0) return true;
    if (oldH == 0 && newH == 0) return true;
    const double dT = std::fabs(oldT - newT) / ((oldT + newT) / 2) * 100;
    const double dH = std::fabs(oldH - newH) / ((oldH + newH) / 2) * 100;
    // The second fabs is needed below 0 deg C, where the mean is negative and would make even a
    // large change look smaller than the limit.
    return std::fabs(dT) <= 0.01 && std::fabs(dH) <= 0.01;
}

// Two wheels in series: wheel I sees the supply second and the extract first.
// R and Q receive the last blocks of wheels I and II; the result is 0 or a code.
int SeriesIteration(const SelectionArgs& a, double qS, double tS, double rhS, double qE, double tE,
                    double rhE, double* R, double* Q) {
    const double d = a.diameter;
    const int code = a.channelCode;
    // The unknown is the supply state between the wheels. The mean of the two inlets is only a
    // first guess: -10 and 20 deg C start at 5.
    double tI = (tS + tE) / 2;
    double phiI = (rhS + rhE) / 2;
    for (int pass = 0; pass < kSeriesPasses; ++pass) {
        CalcPair(a, qS, tI, phiI, qE, tE, rhE, d, code, R);
        if (R[WB_ERROR] != 0) return int(R[WB_ERROR]);
        CalcPair(a, qS, tS, rhS, qE, R[6], R[7], d, code, Q);
        if (Q[WB_ERROR] != 0) return int(Q[WB_ERROR]);
        const double newT = Q[4], newH = Q[5];
        // On return R still belongs to the previous inlet guess, which differs from the new one by
        // no more than the limit, so the two blocks can be combined.
        if (Settled(tI, newT, phiI, newH)) return 0;
        tI = newT;
        phiI = newH;
    }
    return WENDRIX_ERR_NOT_CONVERGED;
}

// The same iteration as SeriesIteration, but on the component's outputs. The decoded rows are
// dropped: they go to a local buffer and the caller's rows stay 0.
int VerifySeriesLarge(const SelectionArgs& a, double* r) {
    const double d = a.diameter;
    const int code = a.channelCode;
    const Flows f{a.flowSupply, a.flowExtract, a.flowSupplySummer, a.flowExtractSummer};
    double VI[WENDRIX_ROTOR_OUT_NUMBERS] = {};
    double VII[WENDRIX_ROTOR_OUT_NUMBERS] = {};
    double row[WENDRIX_ROW_FIELDS] = {};
    double tI = (a.tSupply + a.tExtract) / 2;
    double phiI = (a.rhSupply + a.rhExtract) / 2;
    auto failed = [](const double* V) { return V[0] == 0 ? WENDRIX_ERR_SPACE : ToCode(V[0]); };
    bool settled = false;
    for (int pass = 0; pass < kSeriesPasses && !settled; ++pass) {
        // Cleared on each pass, so that a success code left from the pass before cannot be taken
        // for a new one.
        std::fill(VI, VI + WENDRIX_ROTOR_OUT_NUMBERS, 0.0);
        CallKlingenburgVerification(VerificationFor(a, d, code, f, tI, phiI, a.tExtract, a.rhExtract, 0), VI,
                                    row);
        if (VI[0] != WENDRIX_ROTOR_SUCCESS) return failed(VI);
        // The component reports the extract outlet in outputs 8 and 9 and the
        // supply outlet in outputs 1 and 2.
        const double tE = VI[8], phiE = VI[9];
        // Wheel II also rates the summer states: the summer fields come from it.
        std::fill(VII, VII + WENDRIX_ROTOR_OUT_NUMBERS, 0.0);
        CallKlingenburgVerification(
            VerificationFor(a, d, code, f, a.tSupply, a.rhSupply, tE, phiE, a.summerFlag), VII, row);
        if (VII[0] != WENDRIX_ROTOR_SUCCESS) return failed(VII);
        const double newT = VII[1], newH = VII[2];
        // The comparison must come before the two assignments below, which overwrite the old
        // guess.
        settled = Settled(tI, newT, phiI, newH);
        tI = newT;
        phiI = newH;
    }
    if (!settled) return WENDRIX_ERR_NOT_CONVERGED;
    // Powers, pressure drops and water add up over the two wheels, as both airs cross both. Fields
    // 14, 22, 55, 56, 58 and 60 are not set for a large pair and stay 0.
    r[0] = VII[15] + VI[15];
    r[1] = VI[16] + VII[16];
    r[2] = VII[17];
    r[3] = VII[18];
    // The supply leaves the pair after wheel I, the exhaust after wheel II.
    r[4] = VI[1];
    r[5] = VI[2];
    r[6] = VII[8];
    r[7] = VII[9];
    r[8] = VII[3];
    r[9] = VII[10];
    r[10] = VI[4] + VII[4];
    r[11] = VI[11] + VII[11];
    r[12] = VI[21] + VII[21];
    r[13] = VI[22] + VII[22];
    r[15] = VII[27];
    r[16] = VII[28];
    r[17] = VI[24] + VII[24];
    r[18] = VII[25];
    r[19] = VII[29];
    r[20] = VII[30];
    r[21] = VI[23] + VII[23];
    r[23] = VII[5];
    r[24] = VII[12];
    r[25] = d;
    r[26] = VII[38];
    r[27] = 1;
    r[46] = VII[35];
    r[47] = VII[31];
    r[48] = VII[32];
    r[49] = VII[33];
    r[50] = VII[34];
    r[51] = VII[46];
    r[52] = VII[47];
    r[53] = VII[48];
    r[54] = VII[49];
    r[57] = VII[40];
    r[59] = VII[39];
    r[61] = VII[44];
    r[62] = VII[45];
    r[65] = VII[51];
    r[66] = 2 * VII[55];
    r[67] = 2 * VII[56];
    if (a.summerFlag == 1) {
        r[28] = VII[82] + VI[82];
        r[29] = VI[83] + VII[83];
        // Output numbers for fields 30 to 45 in order: r[30] takes output 84 and r[45] output 93.
        // The pairs are those of StoreLargeWheelResult and must be changed together with them.
        const int from[] = {84, 85, 70, 71, 76, 77, 72, 78, 73, 79, 90, 91, 92, 74, 80, 93};
        for (int i = 0; i < 16; ++i)
            r[30 + i] = VII[from[i]];
        r[63] = VII[88];
        r[64] = VII[89];
    }
    return 1;
}

int VerifyRotaDiametroTipo2(const SelectionArgs& a, double* records) {
    const double d = a.diameter;
    const int code = a.channelCode;
    // The check sees one wheel, and the flows stay whole, since wheels in series do not share the
    // air.
    const int check = CheckRotaDiametro(d, CheckFor(a, code, 1));
    if (check != 0) return check;
    if (d > 2500) return VerifySeriesLarge(a, records);

    double R[WB_FIELDS], Q[WB_FIELDS];
    const int failed =
        SeriesIteration(a, a.flowSupply, a.tSupply, a.rhSupply, a.flowExtract, a.tExtract, a.rhExtract, R, Q);
    if (failed != 0) return failed;
    double* r = records;
    r[0] = R[0] + Q[0];
    r[1] = R[1] + Q[1];
    r[2] = Q[2];
    r[3] = Q[3];
    r[4] = R[4];
    r[5] = R[5];
    r[6] = Q[6];
    r[7] = Q[7];
    r[8] = R[8];
    r[9] = Q[9];
    for (int i = 10; i <= 13; ++i)
        r[i] = R[i] + Q[i];
    r[14] = RatingTempEfficiency(a, code, d, a.flowSupply);
    const int rpm = ToCode(a.rpm);
    double oacf = 0, eatr = 0;
    CalcOacfEatr(d, a.flowSupply, 250, rpm, a.purgeFlag, &oacf, &eatr);
    // Both ratios are taken as twice those of one wheel at the full supply flow.
    r[15] = 2 * oacf;
    r[17] = 2 * eatr;
    if (a.purgeFlag == 1) {
        r[16] = r[15];
        r[18] = r[17];
    }
    for (int i = 19; i <= 22; ++i)
        r[i] = Q[i];
    r[23] = R[23] + Q[23];
    r[24] = R[24] + Q[24];
    r[25] = d;
    r[26] = code;
    r[27] = 1;
    if (a.summerFlag == 1) {
        // Separate blocks, because the winter results in R and Q have been stored but the summer
        // run needs its own intermediate state from the start.
        double RS[WB_FIELDS], QS[WB_FIELDS];
        // A summer calculation that fails leaves the summer fields 0.
        if (SeriesIteration(a, a.flowSupplySummer, a.tSupplySummer, a.rhSupplySummer, a.flowExtractSummer,
                            a.tExtractSummer, a.rhExtractSummer, RS, QS) == 0) {
            r[28] = RS[0] + QS[0];
            r[29] = RS[1] + QS[1];
            r[30] = QS[2];
            r[31] = QS[3];
            r[32] = RS[4];
            r[33] = RS[5];
            r[34] = QS[6];
            r[35] = QS[7];
            r[36] = RS[8];
            r[37] = QS[9];
            for (int i = 10; i <= 13; ++i)
                r[28 + i] = RS[i] + QS[i];
            r[42] = QS[21];
            r[43] = RS[23] + QS[23];
            r[44] = RS[24] + QS[24];
            // Field 45 (the rating again) is not part of the series record.
        }
        CalcOacfEatr(d, a.flowSupply, a.deltaP, rpm, a.purgeFlag, &oacf, &eatr);
        r[66] = 2 * eatr;
        r[67] = 2 * oacf;
    }
    StoreGeometry(a, d, code, r);
    const Flows f{a.flowSupply, a.flowExtract, a.flowSupplySummer, a.flowExtractSummer};
    // With a count of 1 the energy fields describe one wheel of the pair, at the full flow.
    StoreEnergy(a, d, code, 1, f, r);
    return 1;
}

bool Finite(double v) {
    return std::isfinite(v);
}

// A NaN fails both comparisons and is refused. The same holds for the humidity test below.
bool ValidTemperature(double t) {
    return t >= -100 && t <= 150;
}
bool ValidHumidity(double rh) {
    return rh >= 0 && rh <= 100;
}

// Tests finiteness before ranges, so the sign tests further down need not deal with NaN.
bool ValidInput(const SelectionArgs& a) {
    const double all[] = {a.deltaP,        a.diameter,        a.rpm,      a.flowSupply,      a.tSupply,
                          a.rhSupply,      a.flowExtract,     a.tExtract, a.rhExtract,       a.pressure,
                          a.minEfficiency, a.maxPressureDrop, a.minWidth, a.minHeight,       a.maxWidth,
                          a.maxHeight,     a.openingB,        a.openingC, a.efficiencyFactor};
    for (double v : all)
        if (!Finite(v)) return false;
    if (a.diameter < 0 || a.flowSupply < 0 || a.flowExtract < 0 || !(a.pressure > 0)) return false;
    if (!ValidTemperature(a.tSupply) || !ValidTemperature(a.tExtract)) return false;
    if (!ValidHumidity(a.rhSupply) || !ValidHumidity(a.rhExtract)) return false;
    // Summer figures are checked only when they are asked for, so a caller without summer may
    // leave them unset.
    if (a.summerFlag == 1) {
        const double summer[] = {a.flowSupplySummer,  a.tSupplySummer,  a.rhSupplySummer,
                                 a.flowExtractSummer, a.tExtractSummer, a.rhExtractSummer};
        for (double v : summer)
            if (!Finite(v)) return false;
        if (a.flowSupplySummer < 0 || a.flowExtractSummer < 0) return false;
        if (!ValidTemperature(a.tSupplySummer) || !ValidTemperature(a.tExtractSummer)) return false;
        if (!ValidHumidity(a.rhSupplySummer) || !ValidHumidity(a.rhExtractSummer)) return false;
    }
    return true;
}

} // namespace

int RunSelection(const SelectionArgs& input, double* records, double* rows) {
    // Clearing comes before any test, so even a refused call leaves zeros, and one valid buffer is
    // cleared when the other is null.
    if (records != nullptr) std::memset(records, 0, WENDRIX_RECORDS_BYTES);
    if (rows != nullptr) std::memset(rows, 0, WENDRIX_ROWS_BYTES);
    if (records == nullptr || rows == nullptr) return WENDRIX_NOTHING_DONE;
    SelectionArgs a = input;
    // Done before validation, so opening sides that do not apply cannot cause a refusal, even if
    // they are not finite.
    if (a.openingFlag == 0) {
        a.openingB = 0;
        a.openingC = 0;
    }
    if (!ValidInput(a)) return WENDRIX_NOTHING_DONE;
    const bool fastTypes = a.wheelType == 2 || a.wheelType == 4;
    int result = WENDRIX_NOTHING_DONE;
    if (a.diameter == 0) {
        // The sweep has only a lower limit: 10 rpm becomes 20 for wheel types 2 and 4 and 15 for
        // the rest, while 25 is kept.
        if (a.rpm <= 0 || a.rpm < 15) a.rpm = fastTypes ? 20 : 15;
        result = SelectRotaDiametri(a, records, rows);
    } else {
        // A given diameter accepts 2 to 20 rpm as entered; anything outside is replaced by the
        // default of the type, so 25 becomes 15 or 20.
        if (a.rpm < 2 || a.rpm > 20) a.rpm = fastTypes ? 20 : 15;
        switch (a.installation) {
        case 0:
            result = VerifyRotaDiametro(a, 1, records, rows);
            break;
        case 1:
            // 10 000 m3/h become 5 000 per wheel, and the store functions multiply the powers by 2
            // again. Only the local copy changes; the caller's arguments stay as they were.
            a.flowSupply /= 2;
            a.flowExtract /= 2;
            a.flowSupplySummer /= 2;
            a.flowExtractSummer /= 2;
            result = VerifyRotaDiametro(a, 2, records, rows);
            break;
        case 2:
            result = VerifyRotaDiametroTipo2(a, records);
            break;
        default:
            break;
        }
    }
    // No figure that is not a number leaves the library.
    for (int i = 0; i < WENDRIX_MAX_RESULTS * WENDRIX_RECORD_FIELDS; ++i) {
        if (!std::isfinite(records[i])) {
            std::memset(records, 0, WENDRIX_RECORDS_BYTES);
            std::memset(rows, 0, WENDRIX_ROWS_BYTES);
            return WENDRIX_NOTHING_DONE;
        }
    }
    for (int i = 0; i < WENDRIX_MAX_RESULTS * WENDRIX_ROW_FIELDS; ++i) {
        if (!std::isfinite(rows[i])) {
            std::memset(records, 0, WENDRIX_RECORDS_BYTES);
            std::memset(rows, 0, WENDRIX_ROWS_BYTES);
            return WENDRIX_NOTHING_DONE;
        }
    }
    return result;
}

} // namespace wendrix
