#include "platecalc/engine/Series3Cost.h"

#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/PackCost.h"

#include <cmath>

namespace ostrel {

namespace {

// Labour-minute row of a size: per-plate terms, fixed pack minutes, minutes
// per support, the case terms (caseLength = plates x perPlate + length x
// perMm) and the finish term without and with a by-pass.
struct AccessoryRow {
    short firstSize, lastSize;
    double plateBase, plateExtra, frame, perSupport, caseA, caseB, casePerPlate, casePerMm, caseC, caseD;
    double finish, finishByPass;
};

constexpr AccessoryRow kAccessoryRows[] = {
    {7, 7, 3.45, 1.65, 583, 148, 456, 902, 7.89, 0.8, 197.5, 282, 920, 920},
    {8, 9, 3.77, 0.46, 583, 146, 456, 940.6, 7.894, 0.81, 197.5, 317, 1012, 1214},
    {10, 11, 3.77, 0.59, 666, 162, 478.8, 940.6, 7.89, 0.81, 197.5, 317, 1164, 1397},
    {12, 12, 3.93, 0.69, 666, 162, 478.8, 970.25, 7.86, 0.83, 197.5, 350, 1315, 1578},
    {13, 13, 4.57, 0.99, 749, 178, 478.8, 970.25, 7.86, 0.83, 197.5, 350, 1447, 1736},
};

// Small-pack costs by size and pitch code: eight (fixed cost, cost per mm)
// pairs, material 1 then material 2; within a material TV 0/2 then TV 1/3;
// within those a total length up to 1500 mm, then above.
struct SmallPackRow {
    short size, passo;
    double values[16];
};

constexpr SmallPackRow kSmallPackRows[] = {
    {6,
     1,
     {157.17, 1.4252, 157.17, 1.4252, 227.97, 1.4407, 227.97, 1.4407, 157, 2.1029, 157, 2.1029, 227.83,
      2.1185, 227.83, 2.1185}},
    {6,
     2,
     {167.17, 1.0436, 167.17, 1.0436, 238.19, 1.0589, 238.19, 1.0589, 167.11, 1.4955, 167.11, 1.4955, 238.19,
      1.5109, 238.19, 1.5109}},
    {6,
     3,
     {167.17, 1.0436, 167.17, 1.0436, 238.19, 1.0589, 238.19, 1.0589, 167.11, 1.4955, 167.11, 1.4955, 238.19,
      1.5109, 238.19, 1.5109}},
    {6,
     4,
     {146.75, 1.8071, 146.75, 1.8071, 217.89, 1.8224, 217.89, 1.8242, 146.78, 2.7107, 146.78, 2.7107, 217.97,
      2.7261, 217.97, 2.7261}},
    {6,
     5,
     {157.11, 1.5206, 157.11, 1.5206, 227.31, 1.5367, 227.31, 1.5367, 158.28, 2.2551, 158.28, 2.2551, 229.53,
      2.2703, 229.53, 2.2703}},
    {6,
     6,
     {172.89, 1.0744, 172.89, 1.0744, 234.11, 1.0901, 234.11, 1.0901, 174.69, 1.5686, 174.69, 1.5686, 244.69,
      1.5846, 244.69, 1.5846}},
    {6,
     7,
     {172.25, 0.9609, 172.25, 0.9609, 243.11, 0.9763, 243.11, 0.9763, 172.03, 1.3846, 172.03, 1.3846, 243.03,
      1.4001, 243.03, 1.4001}},
    {6,
     8,
     {142.06, 1.9977, 142.06, 1.9977, 212.69, 2.0134, 212.69, 2.0134, 142.17, 3.0143, 142.17, 3.0143, 212.39,
      3.0303, 212.39, 3.0303}},
    {6,
     9,
     {136.75, 2.1887, 136.75, 2.1887, 207.67, 2.2043, 207.67, 2.2043, 136.61, 3.3183, 136.61, 3.3183, 207.61,
      3.3337, 207.61, 3.3337}},
    {6,
     10,
     {167.42, 1.1389, 167.42, 1.1389, 237.53, 1.1549, 237.53, 1.1549, 168.78, 1.6475, 168.78, 1.6475, 239.19,
      1.6631, 239.19, 1.6631}},
    {7,
     1,
     {299.6, 0.9128, 256, 1.1036, 384.1, 0.9436, 339.5, 1.1344, 301.5, 1.4404, 252, 1.6344, 385.9, 1.4716,
      338.5, 1.6636}},
    {7,
     2,
     {296.7, 0.8356, 261.5, 1.0024, 382, 0.8656, 345.5, 1.0332, 297.3, 1.3044, 261, 1.472, 382.2, 1.3344,
      345.5, 1.5024}},
    {7,
     3,
     {299.4, 0.7576, 257.5, 0.9092, 384.5, 0.7876, 341, 0.94, 300.4, 1.1688, 251.5, 1.3236, 386.2, 1.1984,
      338.5, 1.3528}},
    {7,
     4,
     {300.1, 1.2236, 257.5, 1.4904, 384.4, 1.2544, 342, 1.5208, 301.4, 1.9864, 251.5, 2.2568, 386.5, 2.0164,
      338, 2.286}},
    {7,
     5,
     {299.7, 1.0684, 256.5, 1.2972, 384.2, 1.0992, 340, 1.328, 301.2, 1.7136, 253.5, 1.9448, 386.7, 1.7436,
      339, 1.9744}},
    {7,
     6,
     {297.1, 0.6796, 260.5, 0.8092, 382, 0.7096, 345, 0.8396, 297.1, 1.0316, 260.5, 1.1612, 382, 1.0616, 345,
      1.1916}},
    {7,
     7,
     {299.4, 0.6016, 257, 0.7156, 385.1, 0.6316, 340.5, 0.7464, 300.9, 0.8956, 253.5, 1.0116, 386, 0.9256,
      337, 1.0424}},
    {7,
     8,
     {297, 1.4576, 262.5, 1.7772, 382.3, 1.4876, 346, 1.808, 297.7, 2.3956, 260, 2.7168, 382, 2.4264, 346.5,
      2.746}},
    {7,
     9,
     {297.3, 1.7684, 261.5, 2.1652, 381.7, 1.7996, 346, 2.1956, 296.6, 2.9424, 259, 3.3396, 382.7, 2.9716,
      347, 3.368}},
    {9,
     1,
     {466.1, 1.3748, 417.5, 1.5992, 634.6, 1.4152, 586, 1.6392, 465.6, 2.1952, 418.5, 2.418, 634.9, 2.234,
      585, 2.4592}},
    {9,
     2,
     {470.7, 1.238, 411, 1.4428, 638.3, 1.2788, 577.5, 1.484, 472.8, 1.956, 486, 2.2076, 642.3, 1.9948, 573.5,
      2.2044}},
    {9,
     3,
     {465.9, 1.102, 418.5, 1.2748, 634.9, 1.142, 586, 1.3152, 466.6, 1.716, 417.5, 1.89, 634.3, 1.7572, 586.5,
      1.9296}},
    {9,
     4,
     {470, 1.784, 409.5, 2.0912, 638.8, 1.824, 579, 2.1308, 473.3, 2.9108, 403, 3.2228, 641.6, 2.9512, 574,
      3.2616}},
    {9,
     5,
     {470.2, 1.5112, 408.5, 1.768, 638.8, 1.5512, 579, 1.8068, 473.5, 2.4332, 404, 2.6936, 641.1, 2.474,
      573.5, 2.7332}},
    {9,
     6,
     {470.5, 0.9652, 408.5, 1.1204, 638.5, 1.006, 580, 1.1588, 473.1, 1.478, 404.5, 1.636, 641.7, 1.518,
      572.5, 1.6764}},
    {9,
     7,
     {466.3, 0.8292, 418, 0.9512, 633.9, 0.87, 586.5, 0.9912, 466.1, 1.2388, 419, 1.3604, 634.6, 1.2792,
      584.5, 1.402}},
    {9,
     8,
     {470, 2.0568, 410, 2.4148, 638.5, 2.0972, 576.5, 2.456, 473.8, 3.388, 405, 3.7504, 641.6, 3.4288, 573,
      3.7908}},
    {9,
     9,
     {465.9, 2.466, 416, 2.8952, 634.1, 2.5068, 586.5, 2.934, 466.4, 4.1048, 418.5, 4.5328, 634.3, 4.1452,
      585.5, 4.5736}},
    {14,
     1,
     {299.4, 0.7576, 257.5, 0.9092, 384.5, 0.7876, 341, 0.94, 300.4, 1.1688, 251.5, 1.3236, 386.2, 1.1984,
      338.5, 1.3528}},
    {14,
     2,
     {297.1, 0.6796, 260.5, 0.8092, 382, 0.7096, 345, 0.8396, 297.1, 1.0316, 260.5, 1.1612, 382, 1.0616, 345,
      1.1916}},
    {14,
     3,
     {299.4, 0.6016, 257, 0.7156, 385.1, 0.6316, 340.5, 0.7464, 300.9, 0.8956, 253.5, 1.0116, 386, 0.9256,
      337, 1.0424}},
    {14,
     4,
     {299.6, 0.9128, 256, 1.1036, 384.1, 0.9436, 339.5, 1.1344, 301.5, 1.4404, 252, 1.6344, 385.9, 1.4716,
      338.5, 1.6636}},
    {14,
     5,
     {296.7, 0.8356, 261.5, 1.0024, 382, 0.8656, 345.5, 1.0332, 297.3, 1.3044, 261, 1.472, 382.2, 1.3344,
      345.5, 1.5024}},
    {14,
     6,
     {299.4, 0.6016, 257, 0.7156, 385.1, 0.6316, 340.5, 0.7464, 300.9, 0.8956, 253.5, 1.0116, 386, 0.9256,
      337, 1.0424}},
    {14,
     8,
     {299.7, 1.0684, 256.5, 1.2972, 384.2, 1.0992, 340, 1.328, 301.2, 1.7136, 253.5, 1.9448, 386.7, 1.7436,
      339, 1.9744}},
    {14,
     9,
     {300.1, 1.2236, 257.5, 1.4904, 384.4, 1.2544, 342, 1.5208, 301.4, 1.9864, 251.5, 2.2568, 386.5, 2.0164,
      338, 2.286}},
    {14,
     11,
     {300.3, 1.3012, 258, 1.587, 384.5, 1.332, 343, 1.6172, 301.5, 2.1228, 250.5, 2.4128, 386.4, 2.1528,
      337.5, 2.4418}},
    {16,
     1,
     {465.9, 1.102, 418.5, 1.2748, 634.9, 1.142, 586, 1.3152, 466.6, 1.716, 417.5, 1.89, 634.3, 1.7572, 586.5,
      1.9296}},
    {16,
     2,
     {470.5, 0.9652, 408.5, 1.1204, 638.5, 1.006, 580, 1.1588, 473.1, 1.478, 404.5, 1.636, 641.7, 1.518,
      572.5, 1.6764}},
    {16,
     3,
     {466.3, 0.8292, 418, 0.9512, 633.9, 0.87, 586.5, 0.9912, 466.1, 1.2388, 419, 1.3604, 634.6, 1.2792,
      584.5, 1.402}},
    {16,
     4,
     {466.1, 1.3748, 417.5, 1.5992, 634.6, 1.4152, 586, 1.6392, 465.6, 2.1952, 418.5, 2.418, 634.9, 2.234,
      585, 2.4592}},
    {16,
     5,
     {470.7, 1.238, 411, 1.4428, 638.3, 1.2788, 577.5, 1.484, 472.8, 1.956, 486, 2.2076, 642.3, 1.9948, 573.5,
      2.2044}},
    {16,
     6,
     {471.8, 0.9112, 428, 1.0204, 639.7, 0.9516, 598.5, 1.0592, 476, 1.3864, 435, 1.4956, 643.9, 1.4268, 603,
      1.5356}},
    {16,
     8,
     {470.2, 1.5112, 408.5, 1.768, 638.8, 1.5512, 579, 1.8068, 473.5, 2.4332, 404, 2.6936, 641.1, 2.474,
      573.5, 2.7332}},
    {16,
     9,
     {470, 1.784, 409.5, 2.0912, 638.8, 1.824, 579, 2.1308, 473.3, 2.9108, 403, 3.2228, 641.6, 2.9512, 574,
      3.2616}},
};

} // namespace

void LoadCostFactors(short series, short /*size*/) {
    if (series != 3) {
        return;
    }
    double* f = State().CostFactors;
    f[0] = 1.03;
    f[1] = 1.03;
    f[2] = 1.05;
    f[3] = 1.07;
}

void LoadAccessoryParams(short size, short supportCount, short byPassCode, short plates, double packLength) {
    EngineState::AccessoryParamSlots& a = State().AccessoryParams;
    a.plateBase = 0.0;
    a.plateExtra = 0.0;
    a.frame = 0.0;
    a.byPass = 0.0;
    a.supports = 0.0;
    a.finish = 0.0;
    for (const AccessoryRow& r : kAccessoryRows) {
        if (size < r.firstSize || size > r.lastSize) {
            continue;
        }
        a.plateBase = r.plateBase;
        a.plateExtra = r.plateExtra;
        a.frame = r.frame;
        a.supports = supportCount * r.perSupport;
        a.caseA = r.caseA;
        a.caseB = r.caseB;
        a.caseLength = plates * r.casePerPlate + packLength * r.casePerMm;
        a.caseC = r.caseC;
        a.caseD = r.caseD;
        a.finish = byPassCode > 0 ? r.finishByPass : r.finish;
        return;
    }
}

void LoadByPassParams(short size, short byPassCode) {
    double byPass = 0.0;
    double centre = 0.0;
    switch (size) {
    case 9:
        byPass = 895.47;
        centre = 1203.4;
        break;
    case 11:
        byPass = 921.06;
        centre = 1369.0;
        break;
    case 12:
        byPass = 938.12;
        centre = 1534.6;
        break;
    case 13:
        byPass = 963.7;
        centre = 1700.2;
        break;
    default:
        break;
    }
    EngineState::AccessoryParamSlots& a = State().AccessoryParams;
    a.byPass = byPass;
    a.centreByPass = byPassCode >= 2 ? centre : 0.0;
}

void LoadCostRates(short size) {
    bool rated = false;
    switch (size) {
    case 7:
    case 9:
    case 11:
    case 12:
    case 13:
    case 14:
    case 16:
    case 18:
    case 19:
    case 20:
        rated = true;
        break;
    default:
        break;
    }
    double* r = State().CostRates;
    r[0] = rated ? 10.0 : 0.0;
    r[1] = 0.0;
    r[2] = 160.0;
}

double AccessoryMinutes(short component, short series, short size, short /*passo*/, short plates,
                        double packLength, double /*totalLength*/, short byPassCode, short /*opzioneXS*/,
                        short /*opzioneSC*/) {
    if (series != 3 || !std::isfinite(packLength) || !(packLength > 0.0) || plates < 0) {
        return 0.0;
    }
    EngineState& st = State();
    LoadCostFactors(3, size);
    const short supports = SupportCount(3, size, packLength);
    LoadAccessoryParams(size, supports, byPassCode, plates, packLength);
    if (byPassCode >= 1) {
        LoadByPassParams(size, byPassCode);
    }
    const double f0 = st.CostFactors[0];
    const double f2 = st.CostFactors[2];
    const double f3 = st.CostFactors[3];
    const EngineState::AccessoryParamSlots& a = st.AccessoryParams;
    double value = 0.0;
    switch (component) {
    case 1:
        value = plates * a.plateExtra * f2 * f0 + plates * a.plateBase * f2 + a.frame * f2 + a.supports * f2;
        if (byPassCode > 0) {
            value = value + a.byPass * f2;
        }
        break;
    case 2: {
        // The case length term grows with the cut.
        const double c = st.CurrentTaglio > 200.0 ? 5.0 : st.CurrentTaglio > 100.0 ? 3.3 : 1.0;
        value = f3 * a.caseD + f2 * a.caseA + f2 * a.caseB + f2 * a.caseLength * c + f3 * a.caseC;
        if (byPassCode >= 2) {
            value = value + f2 * a.centreByPass;
        }
        break;
    }
    case 3:
        value = f2 * a.finish;
        break;
    case 5:
        value = byPassCode >= 2 ? f2 * a.centreByPass : 0.0;
        break;
    default:
        break;
    }
    return value / 100.0;
}

void LoadSmallPackCosts(short size, short passo) {
    for (const SmallPackRow& r : kSmallPackRows) {
        if (r.size == size && r.passo == passo) {
            double* c = State().SmallPackCosts;
            for (int i = 0; i < 16; ++i) {
                c[i] = r.values[i];
            }
            return;
        }
    }
}

double DoubleModuleMinutes(short series, short size, double packLength) {
    if (series != 3 || !std::isfinite(packLength) || !(packLength > 0.0)) {
        return 0.0;
    }
    double f = 0.0;
    switch (size) {
    case 14:
    case 16:
        f = 1.0;
        break;
    case 18:
    case 19:
        f = 1.08;
        break;
    case 20:
        f = 1.16;
        break;
    default:
        break;
    }
    const double g = packLength < 1500.0 ? 1.0 : packLength <= 2200.0 ? 1.07 : 1.18;
    return f * 5400.0 * g / 100.0;
}

} // namespace ostrel
