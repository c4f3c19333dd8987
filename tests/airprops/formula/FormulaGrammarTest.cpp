// Arithmetic, precedence, functions and syntax errors of the evaluator.
#include "airprops/formula/FormulaParser.h"

#include "tests/support/CommaLocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace {

// errorPosition counts from 1, and 0 means that no syntax error is reported. errorText can still
// be filled at position 0: 7/0 keeps the value 7 and only adds its note.
struct Case {
    const char* formula;
    double value;
    int errorPosition;
    const char* errorText;
};

// gtest finds this function by argument-dependent lookup and shows the formula as the parameter,
// in place of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.formula << '"';
}

class FormulaGrammar : public ::testing::TestWithParam<Case> {};

TEST_P(FormulaGrammar, ValueAndError) {
    const Case& c = GetParam();
    CFormulaParser parser;
    // Both outputs start with values that no case expects, so a Calculation that left one of them
    // untouched would fail below.
    quint16 position = 12345;
    QString text = QStringLiteral("stale");
    const double v = parser.Calculation(QString::fromUtf8(c.formula), position, text);
    // Infinity minus infinity is NaN, so a tolerance has no meaning there and LN(0) is compared
    // exactly. Finite values get a bound of 1e-12 up to magnitude 1 and a relative one above it,
    // about 0.002 for 2147483647.
    if (std::isinf(c.value))
        EXPECT_EQ(v, c.value);
    else
        EXPECT_NEAR(v, c.value, 1e-12 * std::max(1.0, std::fabs(c.value)));
    EXPECT_EQ(position, c.errorPosition);
    EXPECT_EQ(text, QString::fromUtf8(c.errorText));
    // The parser also keeps the outcome of its last call, for callers that use the overload
    // without output parameters; both ways must tell the same.
    EXPECT_EQ(parser.LastErrorPosition(), position);
    EXPECT_EQ(parser.LastErrorText(), text);
}

const double kInf = std::numeric_limits<double>::infinity();

// Powers group to the left, so 2^3^2 is 8^2 = 64 and not 2^9, and the sign belongs to the base, so
// -2^2 is 4. The operator | gives its left value when that is not 0 (5|0 is 5) and otherwise 1 or
// 0 for the right one (0|3 is 1). A missing operand counts as 0, as in 1+, and a missing closing
// bracket reports no position. A number text keeps only its readable start: 1.5.2 is 1.5.
INSTANTIATE_TEST_SUITE_P(
    Precedence, FormulaGrammar,
    ::testing::Values(Case{"", 0, 0, ""}, Case{"   ", 0, 0, ""}, Case{"2+3*4", 14, 0, ""},
                      Case{" 10-2-3 ", 5, 0, ""}, Case{"8/2/2", 2, 0, ""}, Case{"-2^2", 4, 0, ""},
                      Case{"2^3^2", 64, 0, ""}, Case{"5|0", 5, 0, ""}, Case{"0|3", 1, 0, ""},
                      Case{"0|0", 0, 0, ""}, Case{"0&1", 0, 0, ""},
                      Case{"0&7/0", 0, 0, " (Division durch Null)"}, // the right operand is read all the same
                      Case{"5|1/0", 5, 0, " (Division durch Null)"},
                      Case{"1|X", 1, 3, "Error an Position 3 gefunden!"}, Case{"2&3", 1, 0, ""},
                      Case{"3>2=1", 1, 0, ""}, Case{"1+2<4-1", 0, 0, ""}, // 3 < 3
                      Case{"1<2+5", 1, 0, ""},                            // 1 < 7
                      Case{"2*3>5", 1, 0, ""}, Case{"3#3", 0, 0, ""}, Case{"3#4", 1, 0, ""},
                      Case{"2=2", 1, 0, ""}, Case{"1+2*3=7", 1, 0, ""}, // 1 + (2*3=7) = 1 + 0
                      Case{"(1+2)*3", 9, 0, ""}, Case{"1.5.2", 1.5, 0, ""}, Case{"1 2", 1, 0, ""},
                      Case{".5*4", 2, 0, ""}, Case{"1+", 1, 0, ""}, Case{"(1+2", 3, 0, ""}));

// A refused operation hands back its left operand and adds a note, with the position left at 0. A
// negative base passes with exponent 2 but not with -1 or 1/3. Notes pile up in reading order:
// 1/0+(-1)^0.5 becomes 1 + -1 = 0 and carries both.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, FormulaGrammar,
    ::testing::Values(Case{"7/0", 7, 0, " (Division durch Null)"},
                      Case{"(-8)^(1/3)", -8, 0, " (keine Wurzel aus neg. Zahl)"}, Case{"(-2)^2", 4, 0, ""},
                      Case{"(-2)^-1", -2, 0, " (keine Wurzel aus neg. Zahl)"}, Case{"0^2", 0, 0, ""},
                      Case{"0^0.5", 0, 0, " (keine Wurzel aus neg. Zahl)"},
                      Case{"1/0+(-1)^0.5", 0, 0, " (Division durch Null) (keine Wurzel aus neg. Zahl)"},
                      Case{"2^0.5", std::sqrt(2.0), 0, ""}));

// An argument outside a function's range comes back unchanged: SQR(-4) is -4, LN(-1) is -1 and
// EXP(42) is 42, while EXP(41) is still worked out. LN(0) is not refused and gives minus infinity.
// INT cuts towards zero, so -2.7 becomes -2, and stops at the largest signed 32-bit value. LOG has
// base 10.
INSTANTIATE_TEST_SUITE_P(
    Functions, FormulaGrammar,
    ::testing::Values(Case{"abs(-3)", 3, 0, ""}, Case{"Abs(-2)*2", 4, 0, ""},
                      Case{"ABS-3", -3, 0, ""}, // ABS of an empty primary, then minus 3
                      Case{"SQR(16)", 4, 0, ""}, Case{"SQR 9", 3, 0, ""}, Case{"SQR(-4)", -4, 0, ""},
                      Case{"SQR(4)^2", 4, 0, ""}, Case{"LN(1)", 0, 0, ""}, Case{"LN(0)", -kInf, 0, ""},
                      Case{"LN(-1)", -1, 0, ""}, Case{"LOG(1000)", 3, 0, ""}, Case{"LOG(-5)", -5, 0, ""},
                      Case{"EXP(1)", std::exp(1.0), 0, ""}, Case{"EXP(41)", std::exp(41.0), 0, ""},
                      Case{"EXP(42)", 42, 0, ""}, Case{"SIN(0)", 0, 0, ""}, Case{"COS(0)", 1, 0, ""},
                      Case{"TAN(0)", 0, 0, ""}, Case{"INT(2.7)", 2, 0, ""}, Case{"INT(-2.7)", -2, 0, ""},
                      Case{"INT(99999999999)", 2147483647, 0, ""}, Case{"IF(1>0;10;20)", 10, 0, ""},
                      Case{"IF(0;10;20)", 20, 0, ""}, Case{"if(2;3;4)", 3, 0, ""}, Case{"MAX(3;7)", 7, 0, ""},
                      Case{"MAX(7;3)", 7, 0, ""},
                      Case{"2*MAX(3;-1)", 6, 0, ""}, // the arguments are read where they stand
                      Case{"1+IF(0;1;2)*3", 7, 0, ""}, Case{"MAX(IF(1;5;6);MAX(2;3))", 5, 0, ""}, // nesting
                      Case{"2*IF(0;1;MAX(4;9))+1", 19, 0, ""}, Case{"IF(1;2+3;4)", 5, 0, ""},
                      Case{"IF(0;7/0;1)", 1, 0, ""}, // the branch not taken leaves no note
                      Case{"IF(1;7/0;1)", 7, 0, " (Division durch Null)"}, Case{"MAX(1;2)=2", 1, 0, ""}));

// Function names match as a prefix of the text; what follows the name is read
// as the rest of the formula.
INSTANTIATE_TEST_SUITE_P(
    PrefixMatching, FormulaGrammar,
    ::testing::Values(Case{"SQRT(16)", 0, 4, "Error an Position 4 gefunden!"},   // SQR, then T(16)
                      Case{"INTEGER(2)", 0, 4, "Error an Position 4 gefunden!"}, // INT, then EGER(2)
                      Case{"EXP1", std::exp(1.0), 0, ""},
                      Case{"MAXI(1;2)", 0, 4, "Error an Position 4 gefunden!"}));

// The position names the first character that could not be read. A text that ends too early
// reports one past its length: IF(1;2 has 6 characters and gives 7. The value is what was worked
// out so far, so 5+MAX(1;2 keeps the 5, and an earlier note moves into the brackets of the
// message, as in 7/0 x.
INSTANTIATE_TEST_SUITE_P(
    SyntaxErrors, FormulaGrammar,
    ::testing::Values(Case{"X+1", 0, 1, "Error an Position 1 gefunden!"},
                      Case{"1e3", 1, 2, "Error an Position 2 gefunden!"},
                      Case{"1+2)", 3, 4, "Error an Position 4 gefunden!"},
                      Case{"2*3 4", 6, 0, ""}, // 3, blank, 4 is read as one number text: 3
                      Case{"7/0 x", 7, 5, "Error an Position 5 gefunden (Division durch Null)!"},
                      Case{"IF(1;2", 0, 7, "Error an Position 7 gefunden!"},
                      Case{"IF(1;2;3", 0, 9, "Error an Position 9 gefunden!"},
                      Case{"5+MAX(1;2", 5, 10, "Error an Position 10 gefunden!"},
                      Case{"MAX 1;2)", 0, 5, "Error an Position 5 gefunden!"},
                      Case{"IF(Y;1;2)", 0, 4, "Error an Position 4 gefunden!"},
                      Case{"PRTABLE(T", 0, 10, "Error an Position 10 gefunden!"},
                      Case{"DBTABLE(T;A=1", 0, 14, "Error an Position 14 gefunden!"},
                      Case{"TMTABLE(A;1;2", 0, 14, "Error an Position 14 gefunden!"},
                      Case{"TMTABLE", 0, 8, "Error an Position 8 gefunden!"}));

// Pins single indexes, so an entry inserted ahead of one of them fails here. Index 0 holds the
// empty name, and real names start at 1.
TEST(FormulaParser, FunctionTableInRegistrationOrder) {
    EXPECT_STREQ(CFormulaParser::FunctionName(0), "");
    EXPECT_STREQ(CFormulaParser::FunctionName(1), "ABS");
    EXPECT_STREQ(CFormulaParser::FunctionName(10), "PRTABLE");
    EXPECT_STREQ(CFormulaParser::FunctionName(16), "IF");
    EXPECT_STREQ(CFormulaParser::FunctionName(20), "ISPEZ");
    EXPECT_STREQ(CFormulaParser::FunctionName(23), "RANGHIBATT");
}

// Diagnostics are finer than the reported error. For 7/0 the error position is 0, yet the
// diagnostic points at the operator in position 2; for (1+2 it points back at the open bracket in
// position 1.
TEST(FormulaParser, FaultsAreRecordedWithTheirPositions) {
    CFormulaParser parser;
    struct Expect {
        const char* formula;
        int position;
        const char* message;
    };
    const Expect cases[] = {
        {"7/0", 2, "division by zero"},
        {"X+1", 1, "unknown name"},
        {"2+(-8)^0.5", 7, "power of a base of 0 or less refused"},
        {"(1+2", 1, "'(' without ')'"},
        {"1+2)", 4, "')' without '('"},
        {"IF(1;2", 7, "';' expected"},
        {"MAX(1;Q)", 7, "unknown name"},
        {"1$", 2, "unexpected character"},
    };
    for (const Expect& e : cases) {
        SCOPED_TRACE(e.formula);
        parser.Calculation(QString::fromUtf8(e.formula));
        // This has to end the test when nothing was recorded, because front() on an empty
        // container is undefined.
        ASSERT_TRUE(parser.HasDiagnostics());
        EXPECT_EQ(parser.Diagnostics().front().position, e.position);
        EXPECT_EQ(parser.Diagnostics().front().message, QString::fromUtf8(e.message));
    }
    // A good formula on the same parser, straight after a faulty one, shows that each evaluation
    // clears what the last one left.
    parser.Calculation(u"2+3");
    EXPECT_FALSE(parser.HasDiagnostics());
    EXPECT_EQ(parser.LastErrorPosition(), 0);
    EXPECT_TRUE(parser.LastErrorText().isEmpty());
}

TEST(FormulaParser, HostileTextEndsWithoutCrashOrHang) {
    CFormulaParser parser;
    // Deep nesting is refused at a bound rather than exhausting the stack.
    const QString deep = QString(5000, u'(') + u'1' + QString(5000, u')');
    parser.Calculation(deep);
    ASSERT_TRUE(parser.HasDiagnostics());
    EXPECT_EQ(parser.Diagnostics().front().message, QStringLiteral("formula nested too deeply"));
    EXPECT_GT(parser.LastErrorPosition(), 0);

    QString chain;
    // This chain nests without a single bracket, and it too has to end in a reported error.
    for (int i = 0; i < 20000; ++i)
        chain += QStringLiteral("1<");
    chain += u'1';
    parser.Calculation(chain);
    EXPECT_GT(parser.LastErrorPosition(), 0);

    // Every unclosed call ends at the end of the text.
    for (const char* f : {"IF(", "MAX(", "PRTABLE(", "DBTABLE(;", "TMTABLE(;", "IF(1;MAX(2;IF(3;", "((((",
                          "ABS(", "PRTABLE(A;'x;1;2)", "-", "^", ")", ";"}) {
        SCOPED_TRACE(f);
        quint16 pos = 0;
        QString text;
        // No result is compared in this loop; a case passes when the call returns.
        parser.Calculation(QString::fromUtf8(f), pos, text);
    }
    // A long formula keeps its error position inside the 16-bit range.
    const QString longText = QString(70000, u'1') + u'x';
    quint16 pos = 0;
    QString text;
    parser.Calculation(longText, pos, text);
    // The x stands at position 70001. A plain conversion to 16 bits would wrap to 70001 - 65536 =
    // 4465 and point into the digits, so the position stays at the upper limit.
    EXPECT_EQ(pos, 65535);
    // A character with code 0 inside the text is not the end of it.
    const QString withNul = QStringLiteral("1") + QChar(0) + QStringLiteral("+2");
    // The 1 is read and the reading stops at the second character; taken as the end of the text,
    // it would have given position 0.
    EXPECT_EQ(parser.Calculation(withNul, pos, text), 1.0);
    EXPECT_EQ(pos, 2);
}

TEST(FormulaParser, NumbersIgnoreTheLocale) {
    zantest::CommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma can be set up on this machine";
    CFormulaParser parser;
    // A conversion that follows the locale, such as strtod, would stop at the dot under a decimal
    // comma and read 1 instead of 1.25.
    EXPECT_DOUBLE_EQ(parser.Calculation(u"1.25*2"), 2.5);
}

} // namespace
