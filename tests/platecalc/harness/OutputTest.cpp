// hxsel's output: the count or code, the header and one row per result, as
// a tab-separated table and as JSON; figures at 17 significant digits with a
// decimal point whatever the locale; a missing figure empty or null.
#include "tests/platecalc/harness/CommaLocale.h"
#include "tools/hxsel/Harness.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

using hxsel::Figure;
using hxsel::ResultTable;

namespace {

// The members are, in order: present, the type letter, the short and the double. Only the one the
// letter selects counts; the other stays 0.
Figure S(short v) {
    return {true, 's', v, 0};
}
Figure D(double v) {
    return {true, 'd', 0, v};
}
// Keeps its column's type but is not present; the zeros behind it must never reach the output as a
// figure.
Figure None(char type) {
    return {false, type, 0, 0};
}

// Two results over three plain columns and two by-pass rows.
ResultTable TwoResults() {
    // Each row holds one figure per name, in the same order. byPassRows = 2 says that the last two
    // names are by-pass rows: the table gives each a column, the JSON gathers them into one array.
    ResultTable t;
    t.value = 2;
    t.names = {"CodiceSerie", "Rendimento", "CalcolaPeso", "ParametriBypass(1)", "ParametriBypass(2)"};
    t.byPassRows = 2;
    // 0.1 and 1/3 at 17 significant digits: 0.10000000000000001 and
    // 0.33333333333333331 (the nearest doubles, printed as %.17g prints them).
    t.rows.push_back({S(3), D(0.1), None('d'), D(1.0 / 3.0), D(-250)});
    // The awkward figures: a negative short, a NaN, a number printed with an exponent, a missing
    // by-pass row before a present one, and an infinity.
    t.rows.push_back({S(-2), D(std::numeric_limits<double>::quiet_NaN()), D(1e21), None('d'),
                      D(-std::numeric_limits<double>::infinity())});
    return t;
}

// Index counts from 0 and is added by the formatter, not taken from the names. A missing figure
// leaves its cell empty between two tabs, so later figures stay under their headers.
const char* const kTable =
    "count\t2\n"
    "Index\tCodiceSerie\tRendimento\tCalcolaPeso\tParametriBypass(1)\tParametriBypass(2)\n"
    "0\t3\t0.10000000000000001\t\t0.33333333333333331\t-250\n"
    "1\t-2\tnan\t1e+21\t\t-inf\n";

// JSON has no literal for NaN or infinity, so these are quoted strings. A missing by-pass row is a
// null that keeps its place in the array; dropping it would move -inf from the second row to the
// first.
const char* const kJson = "{\n"
                          "  \"count\": 2,\n"
                          "  \"results\": [\n"
                          "    {\n"
                          "      \"Index\": 0,\n"
                          "      \"CodiceSerie\": 3,\n"
                          "      \"Rendimento\": 0.10000000000000001,\n"
                          "      \"CalcolaPeso\": null,\n"
                          "      \"ParametriBypass\": [0.33333333333333331, -250]\n"
                          "    },\n"
                          "    {\n"
                          "      \"Index\": 1,\n"
                          "      \"CodiceSerie\": -2,\n"
                          "      \"Rendimento\": \"nan\",\n"
                          "      \"CalcolaPeso\": 1e+21,\n"
                          "      \"ParametriBypass\": [null, \"-inf\"]\n"
                          "    }\n"
                          "  ]\n"
                          "}\n";

TEST(HxselOutput, TableAndJsonOfTwoResults) {
    EXPECT_EQ(hxsel::FormatTable(TwoResults()), kTable);
    EXPECT_EQ(hxsel::FormatJson(TwoResults()), kJson);
}

// A NaN that arithmetic makes (0/0 sets the sign bit on this machine) is
// written like any other: "nan", never "-nan".
TEST(HxselOutput, NotANumberIsWrittenNanWhateverItsSign) {
    // volatile keeps the compiler from working out 0/0 itself, so the division happens at run time
    // and the NaN has the sign the processor gives it.
    volatile double zero = 0.0;
    const double made = zero / zero;
    const double negative = std::copysign(std::numeric_limits<double>::quiet_NaN(), -1.0);
    ResultTable t;
    t.value = 1;
    t.names = {"Rendimento", "Potenza", "ParametriBypass(1)"};
    t.byPassRows = 1;
    // Negating a NaN flips its sign bit, so the second and third figures cover both signs whatever
    // the first one has.
    t.rows.push_back({D(made), D(negative), D(-negative)});
    EXPECT_EQ(hxsel::FormatTable(t), "count\t1\nIndex\tRendimento\tPotenza\tParametriBypass(1)\n"
                                     "0\tnan\tnan\tnan\n");
    EXPECT_EQ(hxsel::FormatJson(t), "{\n  \"count\": 1,\n  \"results\": [\n    {\n      \"Index\": 0,\n"
                                    "      \"Rendimento\": \"nan\",\n      \"Potenza\": \"nan\",\n"
                                    "      \"ParametriBypass\": [\"nan\"]\n    }\n  ]\n}\n");
}

TEST(HxselOutput, CountsFrom0To500AreCountsAnythingElseACode) {
    // Both ends, 0 and 500, belong to the counts.
    for (const short value : {0, 1, 500})
        EXPECT_TRUE(hxsel::IsCount(value)) << value;
    for (const short value : {-1, 501, 900, 915})
        EXPECT_FALSE(hxsel::IsCount(value)) << value;
    // A code comes without rows, yet the table still prints its header and the JSON an empty
    // results array; only the leading word changes from "count" to "code".
    ResultTable t;
    t.value = 915;
    t.names = {"CodiceSerie"};
    EXPECT_EQ(hxsel::FormatTable(t), "code\t915\nIndex\tCodiceSerie\n");
    EXPECT_EQ(hxsel::FormatJson(t), "{\n  \"code\": 915,\n  \"results\": []\n}\n");
    t.value = -1;
    EXPECT_EQ(hxsel::FormatTable(t), "code\t-1\nIndex\tCodiceSerie\n");
}

TEST(HxselOutput, FiguresKeepTheDecimalPointInACommaLocale) {
    if (!hxseltest::CommaLocaleAvailable()) GTEST_SKIP() << "no locale with a decimal comma here";
    // Copied into a string at once, because a later setlocale call may overwrite the text behind
    // the returned pointer.
    const std::string old = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, hxseltest::kCommaLocale), nullptr);
    // Shows that the locale really took effect: without this, the test would also pass where the
    // decimal sign had stayed a point.
    char comma[16];
    std::snprintf(comma, sizeof comma, "%.1f", 0.5);
    const std::string table = hxsel::FormatTable(TwoResults());
    const std::string json = hxsel::FormatJson(TwoResults());
    // Restored before the comparisons, so that the tests that follow in this process do not
    // inherit the comma.
    std::setlocale(LC_ALL, old.c_str());
    EXPECT_STREQ(comma, "0,5") << "the locale in force writes a comma";
    EXPECT_EQ(table, kTable);
    EXPECT_EQ(json, kJson);
}

} // namespace
