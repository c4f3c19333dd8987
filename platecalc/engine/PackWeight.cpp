/*
 * Adds up the weight of a plate pack from its parts. Plates and side panels come from tables in
 * kg, while the frame parts are worked out as volumes in cm3 from lengths in mm and then turned
 * into kg. PlatePackWeight joins these for one block and multiplies the sum for the larger models;
 * series 5 has its own linear formula instead. PackPlateCount also serves the performance rating,
 * so a change to its rounding moves efficiencies as well as weights.
 */
#include "platecalc/engine/PackWeight.h"

#include "platecalc/engine/ChannelModel.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/tables/PitchCodes.h"
#include "platecalc/engine/tables/PriceTables.h"

#include <array>

namespace ostrel {

namespace {

// Shortened value; a more exact one would shift all the rod volumes slightly.
constexpr double kPi = 3.14159;

// Weight of one plate, kg, by pitch code 1 to 12 (0 = not listed), for
// models 3 to 8, 9, 10, 11 and 14, 12 and 15, 13 and 16.
constexpr double kPlateWeight[11][12] = {
    {0.1787, 0.1807, 0.1833, 0.1738, 0.1758, 0.1867, 0.1916, 0, 0, 0, 0, 0},               // 3
    {0.2437, 0.2464, 0.25, 0.2368, 0.2396, 0.2547, 0.2614, 0.2332, 0, 0, 0, 0},            // 4
    {0.3222, 0.3269, 0.3332, 0.3132, 0.3185, 0.342, 0.3552, 0.3095, 0.3156, 0, 0, 0},      // 5
    {0.4079, 0.4139, 0.422, 0.3965, 0.4033, 0.4332, 0.4501, 0.3917, 0, 0, 0, 0},           // 6
    {0.5112, 0.5212, 0.5352, 0.4979, 0.5037, 0.5561, 0.5911, 0.4895, 0.4836, 0, 0, 0},     // 7
    {0.7508, 0.7711, 0.8016, 0.7254, 0.7362, 0.8525, 0, 0.7169, 0.7046, 0.6961, 0, 0},     // 8
    {0.2547, 0.2614, 0.2714, 0.2464, 0.25, 0.2881, 0, 0.2437, 0.2396, 0.2408, 0.2368, 0},  // 9
    {0.342, 0.3552, 0.3772, 0.3269, 0.3332, 0, 0, 0.3222, 0.3185, 0.3132, 0.3095, 0.3156}, // 10
    {0.4332, 0.4501, 0.4784, 0.4139, 0.422, 0, 0, 0.4079, 0.4033, 0.3965, 0.3917, 0},      // 11, 14
    {0.5352, 0.5561, 0.5911, 0.5112, 0.5212, 0, 0, 0.5037, 0.4979, 0.4895, 0.4836, 0},     // 12, 15
    {0.7711, 0.8016, 0.8525, 0.7362, 0.7508, 0, 0, 0.7254, 0.7169, 0.7046, 0.6961, 0},     // 13, 16
};

// Side-panel weight, kg: RF option 1, side code 2, side code 3; same rows.
constexpr double kSidePanelWeight[11][3] = {
    {0, 4.38, 4.19},    // 3
    {10.54, 6.06, 5.7}, // 4
    {13, 7.75, 7.3},    // 5
    {14.62, 0, 9.5},    // 6
    {18.65, 0, 16.6},   // 7
    {25.28, 0, 23.41},  // 8
    {10.54, 0, 5.69},   // 9
    {13, 0, 7.29},      // 10
    {14.62, 0, 9.5},    // 11, 14
    {18.65, 0, 16.6},   // 12, 15
    {25.28, 0, 22.83},  // 13, 16
};

// Row of the two tables above; -1 for a model not listed.
int WeightRow(short model) {
    if (model >= 3 && model <= 13) {
        return model - 3;
    }
    // Models 14, 15 and 16 reuse the rows of 11, 12 and 13: 14 - 6 = 8 is the same row as 11 - 3.
    if (model >= 14 && model <= 16) {
        return model - 6;
    }
    return -1;
}

} // namespace

double EdgeProfilesVolume(short model, double length) {
    // Models 15 and 16 take the 0.5 although they share their table rows with 12 and 13.
    const double t = (model == 7 || model == 8 || model == 12 || model == 13) ? 0.8 : 0.5;
    // Four profiles, with the length in cm: 1000 mm at 0.5 gives 0.5 * 7 * 100 * 4 = 1400 cm3, or
    // 1.456 kg at the 1.04 used below.
    return t * 7.0 * (length / 10.0) * 4.0;
}

double LengthRodsVolume(double length) {
    return 0.6 * 0.6 * kPi * (length / 10.0) * 4.0;
}

double SideRodsVolume(short model) {
    return 0.2 * 0.2 * kPi * (PlateSideByModel(model) / 10.0) * 4.0;
}

double CrossRodsVolume(short model, double length) {
    // Eight rods across the plate side and eight along the length, each with a radius of 0.4 cm.
    return 0.4 * 0.4 * kPi * 8.0 * (PlateSideByModel(model) / 10.0 + length / 10.0);
}

double SCPartsVolume(short model, double n) {
    // Counts half the plates, with four strips for each of them.
    return (PlateSideByModel(model) / 10.0) * 0.09 * (n * 0.5) * 4.0;
}

double XSRodsVolume(short model, double n) {
    // The model number sets the rod count: model 4 gives 3 rods, taken twice for every second
    // plate.
    return 0.175 * 0.175 * kPi * (PlateSideByModel(model) / 10.0) * (model - 1) * (n * 0.5) * 2.0;
}

// Leaves out the cross rods, which PlatePackWeight adds itself for models from 9 up.
double FramePartsVolume(short model, double length, double n, short sc, short xs) {
    double v = EdgeProfilesVolume(model, length) + SideRodsVolume(model) + LengthRodsVolume(length);
    if (sc == 1) {
        v += SCPartsVolume(model, n);
    }
    if (xs == 1) {
        v += XSRodsVolume(model, n);
    }
    return v;
}

short PackPlateCount(double length, short series, short model, short pitch) {
    const short perMetre =
        (series == 10 || series == 11) ? Series10PlatesPerMetre(model) : PlatesPerMetre(series, model, pitch);
    // The fraction is cut off first and an odd count is then raised by one: 150 plates per metre
    // over 1250 mm give 187.5, then 187, then 188. An even count keeps the half counts in the SC
    // and XS volumes whole. A result that does not fit a short counts as 0 plates.
    const short n = ShortIntegerPart(perMetre / 1000.0 * length).value_or(0);
    return n % 2 == 0 ? n : static_cast<short>(n + 1);
}

double PlateWeight(short model, short pitch) {
    const int row = WeightRow(model);
    // Pitch codes start at 1 and the columns at 0, so this check also protects the index. A listed
    // model can still return 0 where the table has no weight for the pitch.
    if (row < 0 || pitch < 1 || pitch > 12) {
        return 0.0;
    }
    return kPlateWeight[row][pitch - 1];
}

double SidePanelWeight(short model, short sideCode, short rf) {
    const int row = WeightRow(model);
    if (row < 0) {
        return 0.0;
    }
    // The RF option takes precedence over the side code.
    if (rf == 1) {
        return kSidePanelWeight[row][0];
    }
    if (sideCode == 2) {
        return kSidePanelWeight[row][1];
    }
    if (sideCode == 3) {
        return kSidePanelWeight[row][2];
    }
    return 0.0;
}

double PlatePackWeight(short series, short model, short pitch, double length, short opzioneSC, short rf,
                       short opzioneXS, short sideCode) {
    const short n = PackPlateCount(length, series, model, pitch);
    double w = n * PlateWeight(model, pitch) + 2.0 * SidePanelWeight(model, sideCode, rf);
    const double profile = rf == 1 ? 2.81 : 0.885;
    // Four profiles, weighed in kg per metre: 1000 mm without RF adds 0.885 * 4 = 3.54 kg.
    w += profile * length / 1000.0 * 4.0;
    // 1.04 g per cm3, divided by 1000 to give kg.
    w += 1.04 * FramePartsVolume(model, length, n, opzioneSC, opzioneXS) / 1000.0;
    if (model >= 9) {
        w += 1.04 * CrossRodsVolume(model, length) / 1000.0;
    }
    if (model < 9) {
        return w;
    }
    // Everything so far describes one block. Models 9 to 13 weigh four of them and larger ones
    // nine, so a part added after this point would be counted once only.
    return model <= 13 ? w * 4.0 : w * 9.0;
}

double Serie5PackWeight(short series, short model, short pitch, double length, short opzioneSC, short rf,
                        short opzioneXS) {
    if (series != 5) {
        return 0.0;
    }
    const std::array<double, 6> s = Series5WeightCoefficients(model);
    double h = s[0];
    const double b = s[1];
    const double c = s[2];
    const double divisor = s[3];
    const double p = PlatePitchValue(5, model, pitch);
    // A model the table does not hold, or a pitch code without plates, weighs 0.
    if ((h == 0.0 && b == 0.0 && c == 0.0) || !(p > 0.0)) {
        return 0.0;
    }
    // l is the weight per mm of length and grows as the pitch gets smaller; h is the part that
    // does not depend on length.
    double l = b * c / p;
    // Comes before the two steps below, so the RF share of l is also divided and scaled by them.
    if (rf == 1) {
        h += s[4];
        l += s[5];
    }
    if (opzioneSC == 0) {
        l /= divisor;
    }
    if (opzioneXS == 1) {
        // Raises the weight per mm by a third, for example from 0.3 to 0.4.
        l = l / 0.15 * 0.2;
    }
    return l * length + h + 2.5;
}

} // namespace ostrel
