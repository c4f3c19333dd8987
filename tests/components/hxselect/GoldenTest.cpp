// hxrec's printer over one run per case and product code: the record's
// results, counts or codes and texts as golden files.
#include "tests/components/hxselect/HxFixture.h"

#include <gtest/gtest.h>

using namespace zan::hxselect;

namespace {

struct Case {
    const char* golden;
    InputRecord in;
};

// This season summer, the other season (winter) left empty as the program
// sends it.
InputRecord SummerOnly(InputRecord in) {
    in[3] = 26;
    in[4] = 50;
    in[7] = 32;
    in[8] = 40;
    for (int k : {41, 42, 44, 45})
        in[std::size_t(k)] = 0.0001;
    return in;
}

TEST(HxGolden, PlatesAndWheelsThroughThePrinter) {
    hxtest::TempRegistry reg;
    ASSERT_TRUE(reg.registered());
    InputRecord plates = hxtest::WinterPlates();
    hxtest::AddSummerCheck(plates);
    InputRecord wheels = hxtest::WinterWheels();
    hxtest::AddSummerCheck(wheels);
    InputRecord platesLength = hxtest::WinterPlates();
    platesLength[30] = 700; // the effective length
    InputRecord platesRefused = hxtest::WinterPlates();
    platesRefused[31] = 123; // an exact height no size has
    InputRecord wheelsDiameter = wheels;
    wheelsDiameter[9] = 1500;
    InputRecord wheelsRefused = hxtest::WinterWheels();
    wheelsRefused[17] = 99.5;
    const Case cases[] = {
        {"plates-winter-check.txt", plates},     {"plates-summer.txt", SummerOnly(hxtest::WinterPlates())},
        {"plates-length.txt", platesLength},     {"plates-refused.txt", platesRefused},
        {"wheels-winter-check.txt", wheels},     {"wheels-summer.txt", SummerOnly(hxtest::WinterWheels())},
        {"wheels-diameter.txt", wheelsDiameter}, {"wheels-refused.txt", wheelsRefused},
    };
    for (const Case& c : cases) {
        CHxSelect hx(hxtest::Settings());
        const std::string text = hxrec::RunAndPrint(hx, c.in);
        EXPECT_TRUE(zantest::matchesGolden(QByteArray::fromStdString(text),
                                           QStringLiteral("tests/components/hxselect/golden/") + c.golden))
            << c.golden;
    }
}

} // namespace
