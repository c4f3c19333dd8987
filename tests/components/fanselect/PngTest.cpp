// The chart picture's layout: the figures and units of its scales stand
// inside the picture and apart from each other, whatever its size and the
// ranges of its scales.
#include "components/fanselect/Png.h"

#include <gtest/gtest.h>

namespace {

using fanselect::Etichetta;

bool siToccano(const Etichetta& a, const Etichetta& b) {
    // One free pixel between two texts at least.
    return a.x < b.x + b.w + 1 && b.x < a.x + a.w + 1 && a.y < b.y + b.h + 1 && b.y < a.y + a.h + 1;
}

TEST(FanChartPicture, NoTwoTextsOfTheScalesOverlap) {
    struct Caso {
        int w, h;
        double qMax, pMax;
    } const casi[] = {
        {850, 700, 14000, 1700},    // a plug fan at 96 dpi
        {850, 700, 35000, 1700},    // five-figure flows
        {1275, 1050, 14000, 1700},  // 144 dpi
        {1700, 1400, 105000, 5500}, // 192 dpi
        {850, 700, 1200, 55},       // small figures with decimals
        {400, 330, 14000, 1700},    // a small picture
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message()
                     << c.w << "x" << c.h << " to " << c.qMax << " m3/h, " << c.pMax << " Pa");
        const auto e = fanselect::EtichetteGrafico(c.w, c.h, c.qMax, c.pMax);
        ASSERT_GE(e.size(), 6u);
        for (size_t i = 0; i < e.size(); ++i) {
            EXPECT_GE(e[i].x, 0) << e[i].testo;
            EXPECT_GE(e[i].y, 0) << e[i].testo;
            EXPECT_LE(e[i].x + e[i].w, c.w) << e[i].testo;
            EXPECT_LE(e[i].y + e[i].h, c.h) << e[i].testo;
            for (size_t j = i + 1; j < e.size(); ++j)
                EXPECT_FALSE(siToccano(e[i], e[j])) << '"' << e[i].testo << "\" and \"" << e[j].testo << '"';
        }
    }
}

} // namespace
