/*
 * Checks the text helpers of namespace zan against tables of inputs and expected results, one
 * gtest case for each helper. Several helpers write through reference arguments, so the loops
 * build fresh variables for every row and then compare both the result and what was written.
 * ReadToken keeps its place in the caller's pos, so its calls depend on each other's order.
 */
#include "foundation/util/Text.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Matches do not overlap: "aa" in "aaaaa" is found at 0 and 2, and the last "a" stays, giving
// "bba". Case counts, and an empty pattern leaves the target as it was.
TEST(ReplaceText, ReplacesEveryOccurrenceFromTheLeft) {
    struct {
        const char *pattern, *target, *replacement, *expected;
    } const cases[] = {
        {"a", "banana", "o", "bonono"},
        {"aa", "aaaaa", "b", "bba"},
        {"", "abc", "x", "abc"},
        {"zz", "abc", "x", "abc"},
        {"A", "banana", "o", "banana"},
        {"na", "banana", "", "ba"},
        {"(V1)", "sheet (V1) and (V1)", "ZN 0.8", "sheet ZN 0.8 and ZN 0.8"},
        {"a", "", "b", ""},
    };
    for (const auto& c : cases) {
        QString target = QString::fromUtf8(c.target);
        // True is expected even when nothing matches, so the result does not tell whether the text
        // changed.
        EXPECT_TRUE(zan::ReplaceText(QString::fromUtf8(c.pattern), target, QString::fromUtf8(c.replacement)));
        EXPECT_EQ(target, QString::fromUtf8(c.expected)) << c.pattern << " in " << c.target;
    }
}

QStringList tokens(const QString& text, const QString& sep, const QString& marker = {}) {
    QStringList out;
    int pos = 0;
    // The guard ends the loop after 20 reads, so a ReadToken that stops moving pos fails the
    // comparison instead of hanging the test.
    for (int guard = 0; guard < 20 && pos < text.size(); ++guard)
        out << zan::ReadToken(text, pos, sep, marker);
    // This extra read puts the closing "" in each expected list. "a;b;" gives only that one,
    // because pos already equals the size after the last separator.
    out << zan::ReadToken(text, pos, sep, marker); // past the end
    return out;
}

TEST(ReadToken, ReadsFieldsInTurn) {
    EXPECT_EQ(tokens("a;b;c", ";"), QStringList({"a", "b", "c", ""}));
    EXPECT_EQ(tokens("a;;b", ";"), QStringList({"a", "", "b", ""}));
    EXPECT_EQ(tokens(";x", ";"), QStringList({"", "x", ""}));
    EXPECT_EQ(tokens("a;b;", ";"), QStringList({"a", "b", ""}));
    EXPECT_EQ(tokens("whole", ";"), QStringList({"whole", ""}));
    EXPECT_EQ(tokens("T=21.5;U=50", ";", "="), QStringList({"21.5", "50", ""}));
    // The position moves on by one character, whatever the separator's length.
    EXPECT_EQ(tokens("a::b::c", "::"), QStringList({"a", ":b", ":c", ""}));

    int pos = 5;
    EXPECT_EQ(zan::ReadToken("abc", pos, ";", {}), QString());
    EXPECT_EQ(pos, 5);
    // Starting on the separator itself reads an empty field and steps over it, to 3. The next
    // field ends with the text, so pos stops at the size, 5.
    pos = 2;
    EXPECT_EQ(zan::ReadToken("ab;cd", pos, ";", {}), QString());
    EXPECT_EQ(pos, 3);
    EXPECT_EQ(zan::ReadToken("ab;cd", pos, ";", {}), QStringLiteral("cd"));
    EXPECT_EQ(pos, 5);
}

TEST(CharToString, HoldsExactlyTheOneCodeUnit) {
    // The lone surrogate U+D800 must survive unchanged, which a detour through UTF-8 would not
    // allow.
    for (char16_t c : {u'A', u'\u00BD', u'\u20AC', u'\xD800', u'"'}) {
        const QString s = zan::CharToString(c);
        ASSERT_EQ(s.size(), 1);
        EXPECT_EQ(s[0].unicode(), c);
    }
    EXPECT_EQ(zan::CharToString(u'\0').size(), 1);
}

TEST(SqlQuotes, DoublesEverySingleQuote) {
    struct {
        const char *in, *out;
    } const cases[] = {
        {"", ""},
        {"abc", "abc"},
        {"'", "''"},
        {"'a", "''a"},
        {"a'", "a''"},
        {"''", "''''"},
        {"O'Brien's", "O''Brien''s"},
        {"a\\'%\n\"b", "a\\''%\n\"b"},
    };
    for (const auto& c : cases) {
        QString text = QString::fromUtf8(c.in);
        QString& ret = zan::EscapeSqlQuotes(text);
        // The helper edits its argument and returns that same object, not a copy.
        EXPECT_EQ(&ret, &text);
        EXPECT_EQ(text, QString::fromUtf8(c.out)) << c.in;
        EXPECT_EQ(zan::BstrToSqlText(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    }
    // A null string comes back empty but not null.
    const QString fromNull = zan::BstrToSqlText(QString());
    EXPECT_TRUE(fromNull.isEmpty());
    EXPECT_FALSE(fromNull.isNull());
}

TEST(LeadingInt, ReadsLeadingDigitsWithSign) {
    EXPECT_EQ(zan::LeadingInt(u"800"), 800);
    EXPECT_EQ(zan::LeadingInt(u" -12x"), -12);
    EXPECT_EQ(zan::LeadingInt(u"+7"), 7);
    EXPECT_EQ(zan::LeadingInt(u"x12"), 0);
    EXPECT_EQ(zan::LeadingInt(u""), 0);
    // Values out of range stop at the limits of int instead of wrapping.
    EXPECT_EQ(zan::LeadingInt(u"99999999999"), 2147483647);
    EXPECT_EQ(zan::LeadingInt(u"-99999999999"), -2147483648);
}

// The count is read only when two separators are present; otherwise it is 1. A lone number is the
// width, with height 0.
TEST(DamperSizeText, ReadsCountHeightAndWidth) {
    struct {
        const char* text;
        int nserr;
        double h, b;
        const char* sizeText;
    } const cases[] = {
        {"2x800x600", 2, 800, 600, "800x600"},
        {"800x600", 1, 800, 600, "800x600"},
        {"800", 1, 0, 800, "800"},
        {"2X800X600", 2, 800, 600, "800X600"},
        {"3x1200 x 400", 3, 1200, 400, "1200 x 400"},
        {"800 x 600", 1, 800, 600, "800 x 600"},
        {"2X800x600", 2, 800, 600, "800x600"},
        {"x600", 1, 0, 600, "x600"},
        {"abc", 1, 0, 0, "abc"},
        {"4x", 1, 4, 0, "4x"},
    };
    for (const auto& c : cases) {
        // These start values match no expected result, so an output left unwritten shows up.
        int nserr = -5, tipoX = 0, tipoY = 0;
        double h = -1, b = -1;
        QString sizeText = QStringLiteral("old");
        zan::ParseDamperSizeText(QString::fromUtf8(c.text), nserr, h, b, sizeText, tipoX, tipoY);
        EXPECT_EQ(nserr, c.nserr) << c.text;
        EXPECT_EQ(h, c.h) << c.text;
        EXPECT_EQ(b, c.b) << c.text;
        EXPECT_EQ(sizeText, QString::fromUtf8(c.sizeText)) << c.text;
        EXPECT_EQ(tipoX, 7);
        EXPECT_EQ(tipoY, 8);
    }
    // Null text resets the count to 1 and both sizes to 0, but leaves the other three outputs
    // alone.
    int nserr = 0, tipoX = 3, tipoY = 4;
    double h = 5, b = 6;
    QString sizeText = QStringLiteral("keep");
    zan::ParseDamperSizeText(QString(), nserr, h, b, sizeText, tipoX, tipoY);
    EXPECT_EQ(nserr, 1);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(sizeText, QStringLiteral("keep"));
    EXPECT_EQ(tipoX, 3);
    EXPECT_EQ(tipoY, 4);
}

} // namespace
