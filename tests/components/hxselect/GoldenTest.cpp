// hxrec's printer over one run per case and product code: the record's
// results, counts or codes and texts as golden files.
#include "tests/components/hxselect/HxFixture.h"

#include <QProcess>
#include <cmath>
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

namespace {

TEST(HxRecValues, NamesAndNumbersAreCheckedBeforeTheRun) {
    struct Case {
        int product;
        const char* name;
        const char* value;
        bool ok;
        int slot;
        double expected;
    } cases[] = {
        {23, "flowExhaust", "6020", true, 1, 6020},
        {23, "bar", "0.95", true, 20, 0.95},   // the copies follow the pressure
        {23, "s77", "-1.5e2", true, 77, -150}, // any slot by number
        {31, "diameter", "1500", true, 9, 1500},
        {19, "drive", "10", true, 27, 10},     // the Hoval wheel's drive: 6 constant speed, 10 converter
        {19, "wheelCode", "3", true, 26, 3},   // the wheel-type code the program sends besides [19]
        {31, "series", "1", false, 0, 0},      // a plate name on a wheel record
        {23, "s100", "1", false, 0, 0},        // past the record
        {23, "s4294967296", "1", false, 0, 0}, // past the record, beyond an int
        {23, "s18446744073709551616", "1", false, 0, 0},
        {23, "flowOutdoor", "5000,5", false, 0, 0}, // no comma decimals
        {23, "flowOutdoor", "", false, 0, 0},
        {23, "tOutdoor", "nan", true, 7, -1}, // converts; the component refuses it
    };
    for (const Case& c : cases) {
        InputRecord in = hxrec::DefaultRecord(c.product);
        std::string error;
        EXPECT_EQ(hxrec::SetValue(in, c.name, c.value, error), c.ok) << c.name << "=" << c.value;
        if (!c.ok) {
            EXPECT_FALSE(error.empty()) << c.name;
            continue;
        }
        if (c.expected == -1) {
            EXPECT_TRUE(std::isnan(in[std::size_t(c.slot)]));
            CHxSelect hx(hxtest::Settings());
            EXPECT_EQ(hx.SelectRec(in), -kErrDatiNonValidi);
        } else {
            EXPECT_EQ(in[std::size_t(c.slot)], c.expected) << c.name;
        }
    }
    EXPECT_EQ(hxrec::Fixed(-0.00001, 4), "0.0000");
    EXPECT_EQ(hxrec::Fixed(-1.5, 1), "-1.5");
}

TEST(HxRecValues, TheProductCodeIsAWholeNumberOfItsOwn) {
    // A code beyond an int names no product (it must not wrap onto 23).
    struct Case {
        const char* code;
        int exit;
    } cases[] = {{"4294967319", 2}, {"-4294967273", 2}, {"23x", 2}, {"", 2}, {"24", 0}};
    for (const Case& c : cases) {
        QProcess p;
        p.start(zantest::tool("hxrec"), {QString::fromLatin1(c.code)});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), c.exit) << c.code;
        if (c.exit == 0) {
            EXPECT_EQ(p.readAllStandardOutput(), QByteArray("product 24\ncode -9101\n"));
        }
    }
}

} // namespace
