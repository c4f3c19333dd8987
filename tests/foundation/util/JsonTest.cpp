/*
 * Checks two text-level JSON helpers: ReadJsonObject cuts a reply into blocks, and GetJsonValue
 * takes one member's value out of such a block. The value tests run from a table that mixes
 * well-formed objects with broken ones, as both kinds have to give a usable text.
 */
#include "foundation/util/Json.h"

#include <gtest/gtest.h>

namespace {

TEST(ReadJsonObject, ReturnsBlocksUpToTheFirstClosingBrace) {
    const QString reply = QStringLiteral(R"([{"A":"1","B":2}, {"A":"3"}])");
    // pos carries the search from call to call. The first block fills positions 1 to 15, so pos
    // becomes 16, just behind its brace. When no block is left pos becomes -1, and further calls
    // leave it there, which lets a loop end on it.
    int pos = 0;
    EXPECT_EQ(zan::ReadJsonObject(reply, pos), QStringLiteral(R"({"A":"1","B":2})"));
    EXPECT_EQ(pos, 16);
    EXPECT_EQ(zan::ReadJsonObject(reply, pos), QStringLiteral(R"({"A":"3"})"));
    EXPECT_EQ(zan::ReadJsonObject(reply, pos), QString());
    EXPECT_EQ(pos, -1);
    EXPECT_EQ(zan::ReadJsonObject(reply, pos), QString());
    EXPECT_EQ(pos, -1);

    // Braces are not counted, so a nested object ends the block early: the result stops at
    // position 11 with the outer brace still open, and the outer member c is lost.
    const QString nested = QStringLiteral(R"({"a":{"b":1},"c":2})");
    pos = 0;
    EXPECT_EQ(zan::ReadJsonObject(nested, pos), QStringLiteral(R"({"a":{"b":1})"));
    EXPECT_EQ(pos, 12);

    // A closing brace ahead of the first opening one does not count, and an opening brace without
    // an end gives no partial block.
    for (const char* bad : {"", "no braces", "} {", "{ open"}) {
        pos = 0;
        EXPECT_EQ(zan::ReadJsonObject(QString::fromUtf8(bad), pos), QString()) << bad;
        EXPECT_EQ(pos, -1) << bad;
    }
}

// One lookup with its expected text; a number, true or null is expected as text as well.
struct ValueCase {
    const char* object;
    const char* key;
    const char* expected;
};

class GetJsonValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(GetJsonValueTest, FindsTheMember) {
    const ValueCase c = GetParam();
    EXPECT_EQ(zan::GetJsonValue(QString::fromUtf8(c.object), QString::fromUtf8(c.key), QString()),
              QString::fromUtf8(c.expected))
        << c.object << " / " << c.key;
}

// A key also matches the end of a longer name, so TYPE finds ZATYPE first and gives x; a quote in
// front of the key ties it to the start of the name and gives y. Nested members are passed over:
// "P skips the 2 inside A and gives 1.50. The zero in 1.50 has to survive, so a number cannot be
// taken from a parsed double. In the broken objects, 12"" gives 12" and the members behind it are
// still found.
INSTANTIATE_TEST_SUITE_P(
    Replies, GetJsonValueTest,
    ::testing::Values(
        // Well-formed objects (read by the JSON parser).
        ValueCase{R"({"POWER_INPUT_KW":1.5,"SPEED":1450})", "POWER_INPUT_KW", "1.5"},
        ValueCase{R"({"POWER_INPUT_KW":1.5,"SPEED":1450})", "SPEED", "1450"},
        ValueCase{R"({"POWER_INPUT_KW":1.5})", "MISSING", ""},
        ValueCase{R"({"A":1,"ARTICLE_NO":"ER56C-4DN"})", "ARTICLE_NO", "ER56C-4DN"},
        ValueCase{R"({"ZA_N":"1","INSTALLATION_WIDTH_MM":"1320"})", "NSTALLATION_WIDTH_MM", "1320"},
        ValueCase{R"({"ZATYPE":"x","TYPE":"y"})", "TYPE", "x"},
        ValueCase{R"({"ZATYPE":"x","TYPE":"y"})", "\"TYPE", "y"},
        ValueCase{R"({"NAME":"say \"hi\", then \\ go"})", "NAME", "say \"hi\", then \\ go"},
        ValueCase{R"({"T":"caf\u00e9"})", "T", "café"},
        ValueCase{R"({ "QV" : "2500" , "PSF" : 300 })", "PSF", "300"},
        ValueCase{R"({"OK":true,"NONE":null})", "OK", "true"},
        ValueCase{R"({"OK":true,"NONE":null})", "NONE", "null"},
        // Numbers come back as the reply writes them.
        ValueCase{R"({"E":1e3})", "E", "1e3"}, ValueCase{R"({"SPEED":100000,"P":1.50})", "SPEED", "100000"},
        ValueCase{R"({"SPEED":100000,"P":1.50})", "P", "1.50"},
        ValueCase{R"({"PRICE" : -2000000 })", "PRICE", "-2000000"},
        ValueCase{R"({"ZAP":1,"P":0.0001})", "\"P", "0.0001"},
        // A value that spells a member's name does not stand for the name:
        // the first member by its name's place, and the number as written.
        ValueCase{R"({"A":"TYPE","MODEL_TYPE":"m","TYPE":"t"})", "TYPE", "m"},
        ValueCase{R"({"A":"P","P":1.50})", "\"P", "1.50"},
        ValueCase{R"({"A":{"P":2},"P":1.50})", "\"P", "1.50"}, ValueCase{R"({"\u0050":1.50})", "\"P", "1.50"},
        // Not well-formed: the text scan, with the doubled closing quote of
        // an inch mark.
        ValueCase{R"({"SIZE":"12"","POWER":3.5})", "SIZE", "12\""},
        ValueCase{R"({"SIZE":"12"","POWER":3.5})", "POWER", "3.5"},
        ValueCase{R"({"SIZE":"12"", "POWER" : 3.5 })", "POWER", "3.5"},
        ValueCase{R"({"SIZE":"12"","NAME":"last"})", "NAME", "last"},
        ValueCase{R"({"SIZE":"12"","POWER":3.5})", "MISSING", ""}));

// Neither an empty key nor an empty text may match by accident.
TEST(GetJsonValue, EmptyKeyOrTextGivesEmpty) {
    EXPECT_EQ(zan::GetJsonValue(QStringLiteral(R"({"A":"1"})"), QString()), QString());
    EXPECT_EQ(zan::GetJsonValue(QString(), QStringLiteral("A")), QString());
}

} // namespace
