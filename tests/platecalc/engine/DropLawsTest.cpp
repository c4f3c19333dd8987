/*
 * Checks a pressure-drop law built from an exponent, a release factor and a coefficient that
 * depends on series, model, plate length and pitch. The coefficient has a friction term, scaled by
 * length and by a pitch or channel-diameter factor, plus an entry term that length leaves alone;
 * the release factor multiplies the sum. Tests first pin the exponents and factors, then rebuild
 * coefficients from them, so a wrong factor also shows up in the coefficient tests. Helpers shared
 * by expectation and result, such as PitchLawFactor, are pinned only where a test compares them
 * with an independent number.
 */
#include "platecalc/engine/DropLaws.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ostrel;

// Hydraulic diameter, four times area over perimeter, of a slot 99.7 wide and pitch - 0.15 high.
// Pitch 5.8 leaves 5.65, giving about 10.694.
double SlotDh(double pitch) {
    const double s = pitch - 0.15;
    return 4.0 * s * 99.7 / (2.0 * (s + 99.7));
}

TEST(DropLaws, ExponentBySeriesAndPitchBand) {
    struct Case {
        short serie, modello;
        double passo, n;
    };
    // Pairs such as 5.79 and 5.8 straddle a band edge, and the edge itself belongs to the upper
    // band. Series without an exponent return 0.
    const Case cases[] = {
        {1, 4, 5.79, 1.7052}, {1, 4, 5.8, 1.73},    {5, 3, 6.69, 1.73},  {5, 3, 6.7, 1.7846},
        {2, 1, 4.0, 1.37},    {2, 1, 8.0, 1.37},    {2, 3, 4.99, 1.491}, {2, 3, 5.0, 1.677},
        {6, 3, 6.99, 1.677},  {7, 3, 7.0, 1.73151}, {3, 3, 5.0, 0.0},    {4, 3, 5.0, 0.0},
        {8, 3, 5.0, 0.0},     {10, 3, 5.0, 0.0},    {11, 3, 5.0, 0.0},   {0, 3, 5.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.serie << "/" << c.modello << "/" << c.passo);
        EXPECT_EQ(PressureDropExponent(c.serie, c.modello, c.passo), c.n);
    }
    EXPECT_DOUBLE_EQ(PressureDropExponent(9, 9, 6.17), 1.7301);
    // Below 6.17 the series 9 exponent rises as a power of the pitch ratio: 1.234^0.133 x 1.7301
    // is about 1.779.
    EXPECT_DOUBLE_EQ(PressureDropExponent(9, 9, 5.0), 1.7301 * std::pow(6.17 / 5.0, 0.133));
}

TEST(DropLaws, ReleaseFactorBySeriesFamily) {
    // The release code comes first here and the series second; PressureDropCoefficient takes the
    // series first.
    EXPECT_EQ(PressureDropReleaseFactor(2, 1), 0.966);
    EXPECT_EQ(PressureDropReleaseFactor(1, 9), 0.966);
    EXPECT_EQ(PressureDropReleaseFactor(3, 1), 1.0);
    EXPECT_EQ(PressureDropReleaseFactor(2, 2), 0.8924);
    EXPECT_EQ(PressureDropReleaseFactor(1, 7), 0.8924);
    EXPECT_EQ(PressureDropReleaseFactor(0, 2), 1.0);
}

TEST(DropLaws, Series1CoefficientAtTheReferencePitch) {
    const double p = 145.0 / 27.0;
    // Every band has its own reference pitch, where the factor is 1 and the coefficient reduces to
    // plain constants.
    EXPECT_NEAR(PitchLawFactor(p), 1.0, 1e-15);
    EXPECT_NEAR(PitchLawFactor(145.0 / 24.0), 1.0, 1e-15);
    EXPECT_NEAR(PitchLawFactor(290.0 / 43.0), 1.0, 1e-15);
    // At 600 mm friction and entry add up to 0.984, and release code 1 gives 0.984 x 0.966.
    EXPECT_NEAR(PressureDropCoefficient(1, 4, 600.0, 1, p), 0.950544, 1e-12);
    // Models 9-13 and 14 and above raise the entry term; release code 3 has no factor.
    EXPECT_NEAR(PressureDropCoefficient(1, 10, 600.0, 3, p), 0.687 + 1.7 * 0.297, 1e-12);
    // Half the reference length halves friction only: 0.3435 + 0.891 = 1.2345.
    EXPECT_NEAR(PressureDropCoefficient(1, 14, 300.0, 3, p), 0.687 / 2.0 + 3.0 * 0.297, 1e-12);
    // Series 5: 1.7 from model 4.
    EXPECT_NEAR(PressureDropCoefficient(5, 3, 600.0, 0, p), 0.984, 1e-12);
    EXPECT_NEAR(PressureDropCoefficient(5, 4, 600.0, 0, p), 0.687 + 1.7 * 0.297, 1e-12);
}

TEST(DropLaws, Series1ModelCorrectionsWithOpenBounds) {
    const double l = 800.0;
    // The law before model corrections, valid only for pitches below 5.8, models below 14 and
    // release code 1.
    auto plain = [l](short modello, double p) {
        return ((0.984 - 0.297) * l / 600.0 * PitchLawFactor(p) + (modello >= 9 ? 1.7 : 1.0) * 0.297) * 0.966;
    };
    // The 0.9 applies at 4.85 but not at 4.84 or 4.86, so changing a strict comparison to an
    // inclusive one fails here.
    EXPECT_NEAR(PressureDropCoefficient(1, 9, l, 1, 4.85), plain(9, 4.85) * 0.9, 1e-12);
    EXPECT_NEAR(PressureDropCoefficient(1, 9, l, 1, 4.84), plain(9, 4.84), 1e-12);
    EXPECT_NEAR(PressureDropCoefficient(1, 9, l, 1, 4.86), plain(9, 4.86), 1e-12);
    EXPECT_NEAR(PressureDropCoefficient(1, 5, l, 1, 4.5), plain(5, 4.5) * 1.06, 1e-12);
    EXPECT_NEAR(PressureDropCoefficient(1, 5, l, 1, 5.0), plain(5, 5.0), 1e-12);
    EXPECT_NEAR(PressureDropCoefficient(1, 5, l, 1, 4.0), plain(5, 4.0), 1e-12);
    // The 1.06 belongs to series 1 only.
    EXPECT_NEAR(PressureDropCoefficient(5, 5, l, 1, 4.5),
                ((0.984 - 0.297) * l / 600.0 * PitchLawFactor(4.5) + 1.7 * 0.297) * 0.966, 1e-12);
}

TEST(DropLaws, PitchBandsTakeTheUpperBandAtTheirBounds) {
    // 5.8 and 6.7 fall in the upper band: friction and reference pitch change together.
    const double at58 = PressureDropCoefficient(1, 4, 600.0, 0, 5.8);
    // Taking friction from one band and the reference pitch from the other would miss this value,
    // about 0.80.
    EXPECT_NEAR(at58, (0.75 - 0.297) * std::pow(SlotDh(145.0 / 24.0) / SlotDh(5.8), 2.673) + 0.297, 1e-12);
    const double at67 = PressureDropCoefficient(1, 4, 600.0, 0, 6.7);
    EXPECT_NEAR(at67, (0.576156 - 0.297) * std::pow(SlotDh(290.0 / 43.0) / SlotDh(6.7), 2.673) + 0.297,
                1e-12);
    // The reference diameter is that of pitch 290/47, not 6.17, so the factor at 6.17 is about
    // 1.00009. The series 9 expectations must therefore keep it.
    EXPECT_NEAR(PitchLawFactorSerie9(5.5), std::pow(11.35478631876591 / SlotDh(5.5), 2.673), 1e-14);
}

TEST(DropLaws, CorrugatedSeriesUseTheirChannelGeometry) {
    // Hand value: p 5, t 0.12, 20-4-25: h 4.88, d = sqrt(64 + 5.9536), S = 19.52 + 73.2.
    const double d = std::sqrt(64.0 + 5.9536);
    EXPECT_NEAR(CorrugatedChannelDiameter(5.0, 0.12, 20.0, 4.0, 25.0), 8.0 * 92.72 / ((2.0 * d + 5.0) * 2.0),
                1e-12);

    EXPECT_NEAR(ChannelDiameterFactor(2, 1, 220.0 / 63.0), 1.0, 1e-15);
    EXPECT_NEAR(ChannelDiameterFactor(2, 3, 220.0 / 53.0), 1.0, 1e-15);
    EXPECT_NEAR(ChannelDiameterFactor(6, 3, 44.0 / 7.0), 1.0, 1e-15);
    EXPECT_NEAR(ChannelDiameterFactor(7, 3, 220.0 / 27.0), 1.0, 1e-15);
    const double g1 = std::pow(CorrugatedChannelDiameter(220.0 / 63.0, 0.15, 12, 5, 35) /
                                   CorrugatedChannelDiameter(4.0, 0.15, 12, 5, 35),
                               2.673);
    EXPECT_NEAR(ChannelDiameterFactor(2, 1, 4.0), g1, 1e-14);
    const double g3 = std::pow(CorrugatedChannelDiameter(220.0 / 53.0, 0.12, 20, 4, 25) /
                                   CorrugatedChannelDiameter(4.0, 0.12, 20, 4, 25),
                               1.215);
    EXPECT_NEAR(ChannelDiameterFactor(2, 3, 4.0), g3, 1e-14);

    // Series 2 model 1: reference length 300 mm; other models 596 mm.
    EXPECT_NEAR(PressureDropCoefficient(2, 1, 300.0, 1, 4.0), (g1 * (1.97 - 0.297) + 0.297) * 0.8924, 1e-12);
    // Length 596 makes the length ratio 1, which isolates the diameter factor.
    EXPECT_NEAR(PressureDropCoefficient(2, 3, 596.0, 1, 4.0),
                (g3 * (1.7427549999999998 - 0.297) + 0.297) * 0.8924, 1e-12);
    EXPECT_NEAR(PressureDropCoefficient(6, 3, 596.0, 0, 44.0 / 7.0), 1.045, 1e-12);
    // Twice the reference length doubles friction but not entry: 1.071 + 0.297 = 1.368.
    EXPECT_NEAR(PressureDropCoefficient(7, 3, 1192.0, 0, 220.0 / 27.0), 2.0 * (0.8325 - 0.297) + 0.297,
                1e-12);
}

TEST(DropLaws, Series9AndSeriesWithoutALaw) {
    const double f = 1.4208198598657396;
    EXPECT_NEAR(PressureDropCoefficient(9, 8, 600.0, 0, 6.17),
                (f - 0.708) * PitchLawFactorSerie9(6.17) + 0.708, 1e-12);
    // Model 9 raises the entry term by 1.7, while model 8 above keeps it at 0.708.
    EXPECT_NEAR(PressureDropCoefficient(9, 9, 600.0, 2, 6.17),
                ((f - 0.708) * PitchLawFactorSerie9(6.17) + 1.7 * 0.708) * 0.966, 1e-12);
    for (short serie : {0, 3, 4, 8, 10, 11, 12}) {
        // Zero marks a series without a law, even with valid length and pitch, and is not a real
        // drop of nothing.
        EXPECT_EQ(PressureDropCoefficient(serie, 5, 600.0, 1, 5.0), 0.0) << serie;
    }
}

} // namespace
