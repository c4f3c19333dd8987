#include "offer/Offer.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zan;

namespace {

struct Blades : ::testing::Test {
    COffer o;
    infoPannelliSezione m;
};

} // namespace

// The blade count over a length; a pitch from data that is 0 or less, or a
// length short of one pitch, adds nothing.
TEST_F(Blades, CountByLengthAndPitch) {
    struct Case {
        double pitch, length;
        int n;
    } cases[] = {{100, 950, 9}, {100, 99.9, 0}, {100, 100, 1}, {100, 0, 0},     {100, -300, 0},
                 {0, 950, 0},   {-50, 950, 0},  {NAN, 950, 0}, {0.001, 5000, 0}};
    for (const Case& c : cases) {
        m.Disegni.clear();
        o.PassoAlette = c.pitch;
        EXPECT_EQ(o.AddDwgAletteSerranda(0, 0, 1, c.length, &m, 3, 7, "SERRANDE"), c.n)
            << c.pitch << " " << c.length;
        EXPECT_EQ(int(m.Disegni.size()), c.n);
        m.Disegni.clear();
        EXPECT_EQ(o.AddDwgAletteSerrandaInclinate(0, 0, 1, c.length, &m, 3, 7, "0", 45), c.n);
        EXPECT_EQ(int(m.Disegni.size()), c.n);
    }
    EXPECT_EQ(o.AddDwgAletteSerranda(0, 0, 1, 950, nullptr, 3, 7, "0"), 0);
}

// Nine blades over 950 mm at pitch 100 leave the same free space at both
// ends; each stands centred across the damper depth, every second one turned.
TEST_F(Blades, StraightBladesCentredAlongTheLength) {
    o.OffsetAletta = o.LarghezzaAletta; // no offset: the blade centres are the slots
    ASSERT_EQ(o.AddDwgAletteSerranda(200, 1000, 3, 950, &m, 4, 12, "SERRANDE"), 9);
    const double D = o.DampDepth, w = o.LarghezzaAletta;
    for (int i = 0; i < 9; ++i) {
        const infoDwg& d = m.Disegni[i];
        EXPECT_EQ(d.blocco, "Aletta");
        EXPECT_EQ(d.layer, "SERRANDE");
        EXPECT_EQ(d.vista, 3);
        EXPECT_EQ(d.proprietario, 4);
        EXPECT_EQ(d.gruppo, 12);
        EXPECT_EQ(d.allineamentoH, 0);
        EXPECT_EQ(d.allineamentoV, 2);
        EXPECT_DOUBLE_EQ(d.offsetX, D + 200 - (D - w) / 2);
        EXPECT_DOUBLE_EQ(d.offsetY, 1000 + 75 + 100 * i);
        EXPECT_DOUBLE_EQ(d.valoreAlternato, i % 2 ? o.RotazioneAletta : 0);
    }
    EXPECT_DOUBLE_EQ(m.Disegni.front().offsetY - 1000, 1000 + 950 - m.Disegni.back().offsetY);
}

// The blade offset shifts every blade by half its difference to the blade width.
TEST_F(Blades, OffsetShiftsTheBlades) {
    o.OffsetAletta = o.LarghezzaAletta - 20;
    o.AddDwgAletteSerranda(0, 0, 1, 950, &m, 1, 1, "0");
    EXPECT_DOUBLE_EQ(m.Disegni[0].offsetY, 10 + 75);
}

// Angle 0 lays the blades along X from x; 45 runs up the diagonal from half
// the free length back; 225 the same line started further back, from its
// other end. The inclined width, when set, centres the line across the depth.
TEST_F(Blades, InclinedBlades) {
    o.OffsetAletta = o.LarghezzaAletta;
    const double D = o.DampDepth, e = 75;
    o.AddDwgAletteSerrandaInclinate(100, 50, 1, 950, &m, 2, 5, "0", 0);
    ASSERT_EQ(m.Disegni.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_DOUBLE_EQ(m.Disegni[i].offsetX, 100 + e + 100 * i);
        EXPECT_DOUBLE_EQ(m.Disegni[i].offsetY, 50 + (D - o.LarghezzaAletta) / 2);
        EXPECT_EQ(m.Disegni[i].allineamentoH, 2);
        EXPECT_EQ(m.Disegni[i].allineamentoV, 4);
    }
    o.LarghezzaAlettaInclinata = 40;
    m.Disegni.clear();
    o.AddDwgAletteSerrandaInclinate(100, 50, 1, 950, &m, 2, 5, "0", 0);
    EXPECT_DOUBLE_EQ(m.Disegni[0].offsetY, 50 + (D - 40) / 2);

    const double c = std::cos(45 * 3.1415 / 180), s = std::sin(45 * 3.1415 / 180);
    const double c225 = std::cos(225 * 3.1415 / 180), s225 = std::sin(225 * 3.1415 / 180);
    infoPannelliSezione a, b;
    o.AddDwgAletteSerrandaInclinate(100, 50, 1, 950, &a, 2, 5, "0", 45);
    o.AddDwgAletteSerrandaInclinate(100, 50, 1, 950, &b, 2, 5, "0", 225);
    ASSERT_EQ(a.Disegni.size(), 9u);
    ASSERT_EQ(b.Disegni.size(), 9u);
    const double y0 = 50 + (D - 40) / 2;
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(a.Disegni[i].offsetX, 100 - c * e + e + 100 * i * c, 1e-9);
        EXPECT_NEAR(a.Disegni[i].offsetY, y0 - s * e + 100 * i * s, 1e-9);
        // the 225 line: the 45 line started from the far end, 2e back along 225 degrees
        EXPECT_NEAR(b.Disegni[i].offsetX, 100 + 2 * e * c225 + e + 100 * i * c, 1e-9);
        EXPECT_NEAR(b.Disegni[i].offsetY, y0 + 2 * e * s225 + 100 * i * s, 1e-9);
        EXPECT_NEAR(b.Disegni[i].offsetX, a.Disegni[i].offsetX - c * e, 0.02);
    }
}

// The layer and block names are cut to the length a drawing record holds;
// a reset brings the blade values back.
TEST_F(Blades, NamesCutAndReset) {
    o.SuffissoAletta = "X";
    o.AddDwgAletteSerranda(0, 0, 1, 100, &m, 1, 1, QString(150, 'L'));
    EXPECT_EQ(m.Disegni[0].blocco, "AlettaX");
    EXPECT_EQ(m.Disegni[0].layer.size(), kLunghezzaNomeCad);
    o.LarghezzaAlettaInclinata = 9;
    o.OffsetAletta = 9;
    o.RotazioneAletta = 9;
    o.InitMacchina(true);
    EXPECT_EQ(o.LarghezzaAlettaInclinata, 0);
    EXPECT_DOUBLE_EQ(o.OffsetAletta, 74.6938);
    EXPECT_DOUBLE_EQ(o.RotazioneAletta, M_PI / 2);
    EXPECT_TRUE(o.SuffissoAletta.isEmpty());
}
