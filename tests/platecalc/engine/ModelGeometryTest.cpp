#include "platecalc/engine/tables/ModelGeometry.h"

#include <gtest/gtest.h>

namespace {

using namespace ostrel;

struct GeometryCase {
    short series, model, rf, item;
    double expected;
};

TEST(ModelGeometry, CatalogueValues) {
    const GeometryCase cases[] = {
        // Series 10 and 11 read series 2 and ignore the RF flag.
        {10, 4, 0, 1, 400},
        {10, 4, 1, 1, 400},
        {11, 6, 1, 19, 110},
        // The RF flag counts for series 1 from model code 4.
        {1, 3, 1, 1, 605},
        {1, 4, 1, 1, 740},
        {1, 4, 0, 1, 705},
        {1, 13, 1, 11, 3537.2},
        {1, 13, 1, 18, -7},
        // The RF variant has no model codes above 13.
        {1, 14, 1, 1, 0},
        // Size numbers (item -1), first and last rows.
        {1, 16, 0, -1, 36},
        {1, 1, 0, 0, 400},
        {1, 16, 0, 20, 0},
        {1, 13, 0, 20, 12},
        {1, 9, 0, 14, 1060},
        {1, 7, 0, 4, -3},
        {2, 1, 0, -1, 1},
        {2, 6, 0, 13, 289},
        {2, 3, 0, 20, 12},
        {5, 4, 0, -1, 8},
        {5, 6, 0, 10, 1839},
        {5, 1, 0, 1, 450},
        {5, 7, 0, 0, 0},
        {5, 12, 0, 0, 0},
        // Series 7 has items 0 to 11 only.
        {7, 1, 0, 7, 900},
        {7, 2, 0, 7, 1200},
        {7, 4, 0, -1, 6},
        {7, 4, 0, 10, 832},
        {7, 4, 0, 11, 0},
        {7, 4, 0, 12, 0},
        // Series 12: items 10 to 18, model codes 7 to 20.
        {12, 16, 0, 10, 0},
        {12, 16, 0, 11, 1952},
        {12, 7, 0, 10, 807},
        {12, 20, 0, 18, 2758},
        {12, 14, 0, 14, 1276},
        {12, 7, 0, 9, 0},
        {12, 7, 0, 19, 0},
        {12, 6, 0, 10, 0},
        {12, 21, 0, 11, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ModelGeometry(c.series, c.model, c.rf, c.item), c.expected)
            << c.series << "/" << c.model << "/" << c.rf << "/" << c.item;
    }
}

TEST(ModelGeometry, OutsideTheTablesIsNotAvailable) {
    const short outside[][3] = {{1, 0, 0},  {1, 17, 0}, {1, 1, -2}, {1, 1, 21}, {2, 7, 0},
                                {2, 1, 21}, {5, 13, 0}, {7, 5, 0},  {3, 1, 0},  {9, 2, 1}};
    for (const auto& o : outside) {
        EXPECT_EQ(ModelGeometry(o[0], o[1], 0, o[2]), 0.0) << o[0] << "/" << o[1] << "/" << o[2];
        EXPECT_EQ(ModelGeometry(o[0], o[1], 1, o[2]), 0.0) << o[0] << "/" << o[1] << "/" << o[2];
    }
}

} // namespace
