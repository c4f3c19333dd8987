// The readers of hxsel's inputs: Name=value lines and a flat JSON object,
// the line each value came from, the refusals with their line, and the
// conversions to short and double.
#include "tools/hxsel/Inputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using hxsel::InputValue;

namespace {

// Flattens the values, in the order read, to "line name=text;" each, so one string comparison
// checks order, count, spelling and line numbers together. An empty vector gives "".
std::string Dump(const std::vector<InputValue>& values) {
    std::string s;
    for (const InputValue& v : values)
        s += std::to_string(v.line) + " " + v.name + "=" + v.text + ";";
    return s;
}

TEST(HxselLines, ReadsNamesValuesAndTheirLinesPastCommentsBlanksAndCrLf) {
    // The text starts with the three bytes of a UTF-8 byte order mark, which must not hide the '#'
    // behind it, and mixes CRLF with plain LF ends.
    const std::string text = "\xEF\xBB\xBF# winter duty\r\n"
                             "SerieScelta=3\r\n"
                             "\r\n"
                             "   # indented comment = not a value\n"
                             "\tPortataAriaRinnovo =  5000.5 \r\n"
                             "portataariaespulsa=4000\n"
                             "   \t\n"
                             "Note=a#b\n"
                             "TempInAriaRinnovo=-10"; // no newline at the end
    std::vector<InputValue> values;
    std::string error;
    ASSERT_TRUE(hxsel::ParseLines(text, "in.txt", values, error)) << error;
    EXPECT_EQ(Dump(values),
              "2 SerieScelta=3;5 PortataAriaRinnovo=5000.5;6 portataariaespulsa=4000;8 Note=a#b;"
              "9 TempInAriaRinnovo=-10;");
}

TEST(HxselLines, MalformedLinesStopWithTheirLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Line numbers start at 1 and each message quotes the offending line without its carriage
    // return. A name may neither hold a blank nor begin with a digit, and an empty value is an
    // error, not a zero.
    const Case cases[] = {
        {"SerieScelta=3\nSerieScelta 3\n", "in.txt:2: malformed line, expected Name=value: SerieScelta 3"},
        {"# c\n\n=3\n", "in.txt:3: malformed line, not a name before '=': =3"},
        {"SerieScelta=\r\n", "in.txt:1: malformed line, no value after '=': SerieScelta="},
        {"Serie Scelta=3\n", "in.txt:1: malformed line, not a name before '=': Serie Scelta=3"},
        {"A=1\n3Serie=3\n", "in.txt:2: malformed line, not a name before '=': 3Serie=3"},
        {"A=1\n{\"A\": 1}\n", "in.txt:2: malformed line, expected Name=value: {\"A\": 1}"},
    };
    for (const Case& c : cases) {
        std::vector<InputValue> values;
        std::string error;
        EXPECT_FALSE(hxsel::ParseLines(c.text, "in.txt", values, error)) << c.text;
        EXPECT_EQ(error, c.message) << c.text;
    }
}

TEST(HxselJson, ReadsAFlatObjectOfNumbersAndStringsWithTheirLines) {
    const std::string text = "  {\r\n"
                             "  \"SerieScelta\": 3,\r\n"
                             "  \"PortataAriaRinnovo\" : 5000.5, \"TempInAriaRinnovo\":-1.5e1,\n"
                             "\n"
                             "  \"UmidRelRinnovoIN\": \"80\", \"Esc\": \"a\\\"\\\\\\u0041\"\n"
                             "}\n";
    EXPECT_TRUE(hxsel::LooksLikeJson(text));
    std::vector<InputValue> values;
    std::string error;
    ASSERT_TRUE(hxsel::ParseJson(text, "in.json", values, error)) << error;
    EXPECT_EQ(Dump(values), "2 SerieScelta=3;3 PortataAriaRinnovo=5000.5;3 TempInAriaRinnovo=-1.5e1;"
                            "5 UmidRelRinnovoIN=80;5 Esc=a\"\\A;");

    // Cleared first, so that the check for an empty list sees only what the second parse leaves.
    values.clear();
    ASSERT_TRUE(hxsel::ParseJson("{}", "in.json", values, error)) << error;
    EXPECT_TRUE(values.empty());
}

TEST(HxselJson, MalformedObjectsStopWithTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"[1]", "in.json:1: malformed JSON: expected '{' to open the object"},
        {"{\n\"A\" 1}", "in.json:2: malformed JSON: expected ':' after \"A\""},
        {"{\"A\": 1\n\n\"B\": 2}", "in.json:3: malformed JSON: expected ',' or '}'"},
        {"{\"A\": 1,\n}", "in.json:2: malformed JSON: expected a quoted name"},
        {"{\"A\": true}", "in.json:1: malformed JSON: the value of \"A\" is not a number or a string"},
        {"{\"A\": {\"B\": 1}}", "in.json:1: malformed JSON: the value of \"A\" is not a number or a string"},
        {"{\"A\": null}", "in.json:1: malformed JSON: the value of \"A\" is not a number or a string"},
        {"{\"A\": \"x\n\"}", "in.json:1: malformed JSON: control character in a string"},
        {"{\"A\": \"x", "in.json:1: malformed JSON: unterminated string"},
        {"{\"A\": \"\\q\"}", "in.json:1: malformed JSON: bad escape in a string"},
        {"{\"A\": 1}\n{", "in.json:2: malformed JSON: text after the closing '}'"},
        {"{\"A\": 1", "in.json:1: malformed JSON: expected ',' or '}'"},
    };
    for (const Case& c : cases) {
        std::vector<InputValue> values;
        std::string error;
        EXPECT_FALSE(hxsel::ParseJson(c.text, "in.json", values, error)) << c.text;
        EXPECT_EQ(error, c.message) << c.text;
    }
    // The first character that is not blank decides, so a '{' inside a comment does not make the
    // text JSON, nor does empty text count as JSON.
    EXPECT_FALSE(hxsel::LooksLikeJson("# {\nA=1\n"));
    EXPECT_FALSE(hxsel::LooksLikeJson(""));
}

TEST(HxselConvert, ShortsAreWholeNumbersInRange) {
    // The ends of the 16-bit range are included; one leading plus sign and leading zeros are
    // accepted.
    const std::pair<const char*, int> good[] = {
        {"3", 3}, {"+5", 5}, {"-32768", -32768}, {"32767", 32767}, {"007", 7}};
    for (const auto& [text, expected] : good) {
        short v = 99;
        EXPECT_TRUE(hxsel::ConvertShort(text, v)) << text;
        EXPECT_EQ(v, expected) << text;
    }
    // "2.0" and "1e2" are whole in value but refused all the same: after an optional single sign
    // only decimal digits pass. 32768 and -32769 lie one past each end and must be refused, not
    // wrapped.
    for (const char* text :
         {"", "+", "32768", "-32769", "1.5", "2.0", "1e2", "0x10", "abc", "3a", "++3", "+-3"}) {
        // 99 is in none of the texts, so finding it afterwards shows that a refused text did not
        // write to the output.
        short v = 99;
        EXPECT_FALSE(hxsel::ConvertShort(text, v)) << text;
        EXPECT_EQ(v, 99) << text << ": left as it was";
    }
}

TEST(HxselConvert, DoublesTakeTheDecimalPointWhateverTheLocale) {
    // Each of these values has an exact binary form, so plain equality is enough and needs no
    // tolerance.
    const std::pair<const char*, double> good[] = {{"5000.5", 5000.5}, {"-10", -10.0}, {"+0.25", 0.25},
                                                   {"1e3", 1000.0},    {".5", 0.5},    {"1013.25", 1013.25}};
    for (const auto& [text, expected] : good) {
        double v = 99;
        EXPECT_TRUE(hxsel::ConvertDouble(text, v)) << text;
        EXPECT_EQ(v, expected) << text;
    }
    double v = 0;
    EXPECT_TRUE(hxsel::ConvertDouble("nan", v));
    EXPECT_TRUE(std::isnan(v));
    EXPECT_TRUE(hxsel::ConvertDouble("-inf", v));
    EXPECT_TRUE(std::isinf(v) && v < 0);
    // "5000,5" must fail as a whole and not be read as 5000. 1e400 is beyond the largest double
    // (about 1.8e308) and is refused, although an infinity spelled out, as "-inf" above, is
    // accepted.
    for (const char* text : {"", "5000,5", "1e400", "0x1p3", "abc", "1.5.2", "++1", "+-1", "1 2"}) {
        double w = 99;
        EXPECT_FALSE(hxsel::ConvertDouble(text, w)) << text;
        EXPECT_EQ(w, 99) << text << ": left as it was";
    }
}

} // namespace
