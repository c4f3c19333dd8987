// The controls' rules without widgets: typing limits, numeric keys and
// reading, the date mask, combo item texts and the progress bar's place.
#include "foundation/controls/ComboText.h"
#include "foundation/controls/EditRules.h"
#include "foundation/controls/MaskRules.h"
#include "foundation/controls/ProgressLayout.h"

#include "tests/support/CommaLocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

using namespace zan::controls;

// The first argument is the length before the key, the second tells whether the key is Backspace.
// Of the lengths tried, 51 is where the two kinds of key part.
TEST(EditRules, LengthRuleStopsAtFiftyOneButBackspace) {
    EXPECT_TRUE(EditHAccepts(49, false));
    EXPECT_TRUE(EditHAccepts(50, false)); // 50 characters still take one more
    EXPECT_FALSE(EditHAccepts(51, false));
    EXPECT_TRUE(EditHAccepts(51, true));
    EXPECT_FALSE(EditHAccepts(52, true)); // pasted beyond: not even Backspace
}

TEST(EditRules, NumericKeys) {
    // The comma is turned into a point even when decimals are off. The point itself is then
    // dropped, which is why "2,5" typed without decimals leaves "25".
    EXPECT_EQ(NumericKey(u',', false), NumKey::AsPoint);
    EXPECT_EQ(NumericKey(u'.', false), NumKey::Drop);
    EXPECT_EQ(NumericKey(u'.', true), NumKey::Pass);
    EXPECT_EQ(NumericKey(u'-', false), NumKey::Pass);
    EXPECT_EQ(NumericKey(u'7', false), NumKey::Pass);
    // These are dropped even with decimals on, so neither an exponent nor a plus sign can be
    // typed.
    for (QChar c : QStringLiteral("aE+ /e"))
        EXPECT_EQ(NumericKey(c, true), NumKey::Drop) << QString(c).toStdString();
    EXPECT_TRUE(IsNumericEditText(QStringLiteral("-12.5"), true));
    // A check of finished text does not convert: the comma that a key press would turn into a
    // point makes the text fail here.
    EXPECT_FALSE(IsNumericEditText(QStringLiteral("12,5"), true));
    EXPECT_FALSE(IsNumericEditText(QStringLiteral("12a"), true));
}

TEST(EditRules, ReadsOnlyWholeNumbers) {
    struct Case {
        const char* text;
        bool decimals;
        std::optional<double> value;
    };
    // An empty value means the text must be refused. Digits may be missing on one side of the
    // point (".5", "5.") but not on both, a minus may stand only in front, and blanks and
    // exponents are refused. "2.5" is no number when decimals are off.
    const Case cases[] = {
        {"25", false, 25.0}, {"-3", false, -3.0}, {"2.5", true, 2.5}, {"-0.75", true, -0.75},
        {".5", true, 0.5},   {"5.", true, 5.0},   {"2.5", false, {}}, {"", true, {}},
        {"-", true, {}},     {".", true, {}},     {"1-2", true, {}},  {"2..5", true, {}},
        {"--1", true, {}},   {"1.2.3", true, {}}, {" 1", true, {}},   {"1e3", true, {}},
    };
    for (const auto& c : cases) {
        const auto v = ReadEditNumber(QString::fromLatin1(c.text), c.decimals);
        EXPECT_EQ(v.has_value(), c.value.has_value()) << c.text;
        // Both sides must hold a value before they are read; if just one does, the line above has
        // already reported it.
        if (v && c.value) {
            EXPECT_DOUBLE_EQ(*v, *c.value) << c.text;
        }
    }
    // The limits belong to the range: 100 passes in 0 to 100, 120 does not. An empty text is told
    // apart from one that is not a number.
    EXPECT_EQ(CheckEditNumber(QStringLiteral("120"), false, 0, 100).check, NumberCheck::OutOfRange);
    EXPECT_EQ(CheckEditNumber(QStringLiteral("100"), false, 0, 100).check, NumberCheck::Ok);
    EXPECT_EQ(CheckEditNumber(QStringLiteral(""), false, 0, 100).check, NumberCheck::Empty);
    EXPECT_EQ(CheckEditNumber(QStringLiteral("1-"), false, 0, 100).check, NumberCheck::NotANumber);
}

TEST(EditRules, LeadingNumberReadsLikeTheRunTime) {
    // Unlike ReadEditNumber, this reads as far as it can and ignores the rest: leading blanks are
    // skipped, "  12 kW" gives 12, an exponent counts, and "2,5" stops at the comma and gives 2.
    // Text with no number at its start gives 0, the same as a real zero.
    const std::pair<const char*, double> cases[] = {
        {"2.50", 2.5}, {"  12 kW", 12.0}, {"-3.5x", -3.5}, {"abc", 0.0},
        {"", 0.0},     {"1e2", 100.0},    {"2,5", 2.0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromLatin1(text)), value) << text;
    // A comma locale must not change the reading.
    zantest::CommaLocale comma;
    // The check runs only where a comma locale could be set; elsewhere it is passed over.
    if (comma.active()) {
        EXPECT_DOUBLE_EQ(LeadingNumber(QStringLiteral("2.50")), 2.5);
    }
}

namespace {
// Builds the state as it is after the program has set a text: current is what the field shows,
// restore is what Backspace takes characters from, and both start equal.
MaskState dateState(const QString& text) {
    MaskState s;
    s.mask = QString::fromUtf16(kDateMask);
    s.templ = QString::fromUtf16(kDateTemplate);
    s.dateCheck = true;
    s.current = s.restore = text;
    return s;
}
} // namespace

TEST(MaskRules, DayAndMonthChecksDropWithoutBeep) {
    MaskState s = dateState(QStringLiteral("12/05/2020"));
    // The second argument is the place typed at. Day 32 is accepted for the moment, since the day
    // is checked with its second digit.
    EXPECT_EQ(MaskTypeChar(s, 0, u'3'), MaskVerdict::Accepted);
    EXPECT_EQ(s.current, QStringLiteral("32/05/2020"));
    EXPECT_EQ(MaskTypeChar(s, 1, u'5'), MaskVerdict::Dropped); // day 35
    EXPECT_EQ(s.current, QStringLiteral("32/05/2020"));
    EXPECT_EQ(MaskTypeChar(s, 1, u'1'), MaskVerdict::Accepted); // day 31, slash skipped after it
    EXPECT_EQ(s.caret, 3);
    // The 1 makes month 15, which is let through until the second digit is typed. A 2 in the same
    // place is dropped at once, because no month begins with 2. Neither refusal changes the text.
    EXPECT_EQ(MaskTypeChar(s, 3, u'1'), MaskVerdict::Accepted);
    EXPECT_EQ(MaskTypeChar(s, 4, u'3'), MaskVerdict::Dropped); // month 13
    EXPECT_EQ(MaskTypeChar(s, 3, u'2'), MaskVerdict::Dropped); // month 2x
    EXPECT_EQ(s.current, QStringLiteral("31/15/2020"));
}

TEST(MaskRules, LettersBeepAndLiteralsAreTypedByTheControl) {
    MaskState s = dateState(QStringLiteral("12/05/2020"));
    EXPECT_EQ(MaskTypeChar(s, 0, u'x'), MaskVerdict::Beep);
    EXPECT_EQ(s.current, QStringLiteral("12/05/2020"));
    // Typing on the slash steps over it first.
    EXPECT_EQ(MaskTypeChar(s, 2, u'0'), MaskVerdict::Accepted);
    EXPECT_EQ(s.current, QStringLiteral("12/05/2020"));
    EXPECT_EQ(s.caret, 4);
    // A date text has ten places, 0 to 9, so 10 lies behind the last one.
    EXPECT_EQ(MaskTypeChar(s, 10, u'1'), MaskVerdict::Beep); // past the mask
}

TEST(MaskRules, BackspaceRestoresTheProgramsCharacter) {
    MaskState s = dateState(QStringLiteral("12/05/2020"));
    ASSERT_EQ(MaskTypeChar(s, 0, u'2'), MaskVerdict::Accepted);
    EXPECT_EQ(s.current, QStringLiteral("22/05/2020"));
    s.caret = 1;
    // MaskBackspace takes its place from s.caret, not from an argument. It steps from 1 to 0 and
    // copies the 1 found there in restore.
    EXPECT_EQ(MaskBackspace(s, false), MaskVerdict::Accepted);
    EXPECT_EQ(s.current, QStringLiteral("12/05/2020"));
    EXPECT_EQ(s.caret, 0);
    EXPECT_EQ(MaskBackspace(s, false), MaskVerdict::Beep); // at the start
    // The caret could move back from here, so the beep is due to the selection alone.
    s.caret = 3;
    EXPECT_EQ(MaskBackspace(s, true), MaskVerdict::Beep); // with a selection
}

TEST(MaskRules, EmptyDateIsFilledFromTheTemplateWhenTyped) {
    MaskState s = dateState(QString());
    // A refused key must not leave the template behind, or an empty date would turn into
    // underscores without anything being entered.
    EXPECT_EQ(MaskTypeChar(s, 0, u'x'), MaskVerdict::Beep);
    EXPECT_EQ(s.current, QString()); // refused: unchanged
    EXPECT_EQ(MaskTypeChar(s, 0, u'0'), MaskVerdict::Accepted);
    EXPECT_EQ(MaskTypeChar(s, 1, u'9'), MaskVerdict::Accepted);
    EXPECT_EQ(s.current, QStringLiteral("09/__/____"));
    EXPECT_FALSE(ReadDateText(s.current).isValid());
}

TEST(MaskRules, OtherMaskCharacters) {
    struct Case {
        char16_t mask, ch;
        bool fits;
    };
    // A digit place marked 9 also takes a blank, while L and A refuse one and the lower-case a
    // accepts it. The slash is a literal and fits no typed character, not even a slash.
    const Case cases[] = {
        {u'9', u' ', true},  {u'9', u'a', false}, {u'#', u'k', true},  {u'#', u'K', false},
        {u'?', u'a', true},  {u'?', u'1', false}, {u'L', u' ', false}, {u'A', u'1', true},
        {u'A', u' ', false}, {u'a', u' ', true},  {u'&', u'%', true},  {u'/', u'/', false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MaskCharFits(c.mask, c.ch), c.fits) << char(c.mask) << " " << char(c.ch);
}

TEST(DateText, ImpossibleDatesAreInvalid) {
    // QDate() marks texts that must be refused. 1900 can be divided by 100 but not by 400, so it
    // has no 29 February, while 2020 has one. Day and month need two digits, and dashes do not
    // replace the slashes.
    const std::pair<const char*, QDate> cases[] = {
        {"29/02/2020", QDate(2020, 2, 29)},
        {"31/12/1999", QDate(1999, 12, 31)},
        {"01/01/2000", QDate(2000, 1, 1)},
        {"31/02/2020", QDate()},
        {"29/02/2021", QDate()},
        {"29/02/1900", QDate()},
        {"00/05/2020", QDate()},
        {"12/13/2020", QDate()},
        {"12/__/____", QDate()},
        {"1/5/2020", QDate()},
        {"", QDate()},
        {"12-05-2020", QDate()},
    };
    for (const auto& [text, date] : cases) {
        const QDate got = ReadDateText(QString::fromLatin1(text));
        EXPECT_EQ(got.isValid(), date.isValid()) << text;
        if (date.isValid()) {
            EXPECT_EQ(got, date) << text;
        }
    }
    EXPECT_EQ(FormatDateText(QDate(2020, 5, 2)), QStringLiteral("02/05/2020"));
    // An invalid date gives an empty text, not the underscored template.
    EXPECT_EQ(FormatDateText(QDate()), QString());
}

TEST(ComboText, ColumnTextsByType) {
    auto col = [](ColumnType t) {
        ColumnValue v;
        v.type = t;
        return v;
    };
    QString out;
    ColumnValue v = col(ColumnType::Int32);
    v.integer = -42;
    FormatColumnValue(v, out);
    EXPECT_EQ(out, "-42");
    v = col(ColumnType::Int64);
    // 4294967296 + 7: the upper half is cut off and 7 is left.
    v.integer = (qint64(1) << 32) + 7; // low 32 bits
    FormatColumnValue(v, out);
    EXPECT_EQ(out, "7");
    v = col(ColumnType::Float64);
    v.real = 2.5;
    FormatColumnValue(v, out);
    EXPECT_EQ(out, "2.50");
    v = col(ColumnType::DateTime);
    // The null flag decides, whatever the stamp holds: a null date gives this fixed text, not an
    // empty one.
    v.isNull = true;
    FormatColumnValue(v, out);
    EXPECT_EQ(out, "#12-31-88#");
    v.isNull = false;
    // The month comes first here, so 4 March gives 03-04, the reverse of the date edit's order.
    v.stamp = QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7));
    FormatColumnValue(v, out);
    EXPECT_EQ(out, "03-04-2021 05:06:07");
    // A type without a text form does not touch the output, so a caller that reuses the string
    // keeps the previous column's text.
    out = QStringLiteral("kept");
    FormatColumnValue(col(ColumnType::Other), out);
    EXPECT_EQ(out, "kept");
}

TEST(ComboText, AffixesAroundColumns) {
    // " ; kW" around 12.00: two blanks, the value, a blank, " kW" and a blank.
    EXPECT_EQ(ComposeItemText({"12.00"}, {" ; kW"}), "  12.00  kW ");
    // An empty prefix adds nothing, not even its blank.
    EXPECT_EQ(ComposeItemText({"12.00"}, {"; kW"}), "12.00  kW ");
    EXPECT_EQ(ComposeItemText({"5"}, {"no semicolon"}), "5 "); // adds nothing
    // An empty suffix still adds its blank, hence the two at the end.
    EXPECT_EQ(ComposeItemText({"5"}, {"Size;"}), "Size 5  ");  // prefix and a blank
    EXPECT_EQ(ComposeItemText({"A", "B"}, {"", "x;y"}), "A x B y ");
    // The list of affixes may be shorter than the list of columns; the columns without one get
    // just their closing blank.
    EXPECT_EQ(ComposeItemText({"A", "B"}, {}), "A B ");
}

TEST(ProgressLayout, ShareOfThePaneAndTextOffset) {
    const QRect pane(0, 0, 400, 20);
    // Forty percent of 400 is 160, and two pixels are left free above and below. The 4 is the
    // width of one blank, unused when no text is shown.
    EXPECT_EQ(ProgressBarArea(pane, false, 0, 4, 40), QRect(0, 2, 160, 16));
    // Text: moved right by its width, four blanks and 16 pixels.
    const QRect withText = ProgressBarArea(pane, true, 50, 4, 40);
    EXPECT_EQ(withText.left(), 50 + 16 + 16);
    // The part not filled is what gets rounded down: 318 pixels remain, 60 percent of them is 190,
    // and the bar gets 128. Taking 40 percent directly would give 127.
    EXPECT_EQ(withText.width(), (400 - 82) - (60 * (400 - 82)) / 100);
    // A text wider than the pane leaves an empty bar, never a negative one.
    EXPECT_EQ(ProgressBarArea(pane, true, 500, 4, 40).width(), 0);
}
