// The checked conversion of stored values to numbers, and the readers of
// the layer (recordset, statement) that go through it.
#include "platform/db/StoredNumber.h"
#include "platform/db/Recordset.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace zan::db;

namespace {

// One stored value and what reading it must give. For a status other than Ok the value is not
// looked at, so the tables put 0 there.
struct Case {
    QVariant stored;
    ColumnStatus status;
    double value; // the value read when Ok (whole numbers are exact here)
};

// Runs a table of cases against one target type. The type is given explicitly by the caller, since
// it cannot be deduced from the arguments.
template <class T> void check(const std::vector<Case>& cases, const char* type) {
    for (const Case& c : cases) {
        // An invalid QVariant has no type name to print, so null gets its own word in the trace.
        const char* kind = c.stored.isValid() ? c.stored.typeName() : "null";
        SCOPED_TRACE(std::string(type) + " from " + storedText(c.stored).toStdString() + " (" + kind + ")");
        // The target starts at 7, a number no case expects as its result, so a value that was not
        // written is told apart from one that was.
        T out = T(7);
        EXPECT_EQ(convertStored(c.stored, out), c.status);
        if (c.status == ColumnStatus::Ok)
            EXPECT_EQ(out, T(c.value));
        else
            EXPECT_EQ(out, T(7)) << "a refused value leaves the target as it was";
    }
}

constexpr ColumnStatus Ok = ColumnStatus::Ok, Over = ColumnStatus::DataOverflow, Null = ColumnStatus::IsNull;

} // namespace

TEST(StoredNumber, WholeNumbersFitTheirTypeOrOverflow) {
    // The fraction is dropped before the range is checked: -32768.9 becomes -32768 and fits,
    // although the real itself lies below the smallest short. A text is held to the same range as
    // a number.
    check<short>({{QVariant(qint64(32767)), Ok, 32767},
                  {QVariant(qint64(-32768)), Ok, -32768},
                  {QVariant(qint64(32768)), Over, 0},
                  {QVariant(qint64(-32769)), Over, 0},
                  {QVariant(40000.0), Over, 0},
                  {QVariant(-32768.9), Ok, -32768},
                  {QVariant(QStringLiteral("65536")), Over, 0}},
                 "short");
    // 4294967297 is 2^32 + 1, so keeping its low 32 bits would give 1. Blanks around a number are
    // ignored, while a text that is no number reads as 0 with status Ok; only the null case
    // reports IsNull.
    check<int>({{QVariant(qint64(4294967297)), Over, 0}, // wrapped to 1 before
                {QVariant(qint64(2147483647)), Ok, 2147483647},
                {QVariant(qint64(-2147483648LL)), Ok, -2147483648.0},
                {QVariant(qint64(2147483648LL)), Over, 0},
                {QVariant(1e19), Over, 0}, // undefined behaviour before
                {QVariant(-1e300), Over, 0},
                {QVariant(2147483647.9), Ok, 2147483647},
                {QVariant(-2147483648.9), Ok, -2147483648.0},
                {QVariant(2147483648.0), Over, 0},
                {QVariant(std::numeric_limits<double>::infinity()), Over, 0},
                {QVariant(std::numeric_limits<double>::quiet_NaN()), Over, 0},
                {QVariant(12.75), Ok, 12},
                {QVariant(-12.75), Ok, -12},
                {QVariant(QStringLiteral(" 42 ")), Ok, 42},
                {QVariant(QStringLiteral("1e19")), Over, 0},
                {QVariant(QStringLiteral("4294967297")), Over, 0},
                {QVariant(QStringLiteral("no number")), Ok, 0},
                {QVariant(), Null, 0}},
               "int");
    // 9223372036854775808 is 2^63, one above the largest qint64. As a double, that largest value
    // rounds up to 2^63 too, so a check that merely compares with it as a double would let this
    // case through.
    check<qint64>({{QVariant(9.3e18), Over, 0},
                   {QVariant(-9.2e18), Ok, -9.2e18},
                   {QVariant(9223372036854775808.0), Over, 0},
                   {QVariant(QStringLiteral("9223372036854775808")), Over, 0}},
                  "qint64");
}

TEST(StoredNumber, TheLargestWholeNumbersAreExact) {
    qint64 v = 0;
    // The text has to be read as a whole number. By way of a double it would round to 2^63 and be
    // refused.
    ASSERT_EQ(convertStored(QVariant(QStringLiteral("9223372036854775807")), v), ColumnStatus::Ok);
    EXPECT_EQ(v, std::numeric_limits<qint64>::max());
    ASSERT_EQ(convertStored(QVariant(std::numeric_limits<qint64>::min()), v), ColumnStatus::Ok);
    EXPECT_EQ(v, std::numeric_limits<qint64>::min());
    int rounded = 0;
    // A half goes up to 3 here, where rounding to the even neighbour would give 2. Without the
    // third argument the fraction is dropped.
    ASSERT_EQ(convertStored(QVariant(2.5), rounded, Rounding::Nearest), ColumnStatus::Ok);
    EXPECT_EQ(rounded, 3);
    // Rounding gives 2147483648, so the range has to be checked after the rounding, not before it.
    EXPECT_EQ(convertStored(QVariant(2147483647.5), rounded, Rounding::Nearest), ColumnStatus::DataOverflow)
        << "rounding up past the top does not fit";
}

TEST(StoredNumber, RealsRefuseOnlyWhatIsNotFinite) {
    // 2^62 is a power of two and therefore exact as a double, which allows a comparison for
    // equality. "1e999" lies beyond the largest double and counts as an overflow, just as a stored
    // infinity does.
    check<double>({{QVariant(1e300), Ok, 1e300},
                   {QVariant(qint64(1) << 62), Ok, double(qint64(1) << 62)},
                   {QVariant(QStringLiteral("2.5")), Ok, 2.5},
                   {QVariant(QStringLiteral("1e999")), Over, 0},
                   {QVariant(std::numeric_limits<double>::infinity()), Over, 0},
                   {QVariant(-std::numeric_limits<double>::infinity()), Over, 0}},
                  "double");
}

// The readers of a stored row: read() tells an overflow apart and leaves
// the error object; toInt and the like read it as 0, never as a wrapped or
// undefined number.
TEST(StoredNumber, RecordsetAndStatementReadersAreChecked) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Database db;
    ASSERT_TRUE(db.open(dir.filePath(QStringLiteral("n.db")), Access::Create));
    // Each column is out of range for some reader: A fits 64 bits but not 32, B exceeds both, and
    // C is a text whose number fits just a double. D is an ordinary value as a control.
    ASSERT_TRUE(db.execScript(QStringLiteral("CREATE TABLE T (A INTEGER, B REAL, C TEXT, D INTEGER);"
                                             "INSERT INTO T VALUES (4294967297, 1e19, '-1e300', 12);")));
    Recordset rs;
    ASSERT_TRUE(rs.open(db, QStringLiteral("SELECT A, B, C, D FROM T")));
    clearErrorInfo();
    int v = 5;
    // Unlike toInt below, read hands back a status and keeps the 5 in the target, so a caller that
    // needs to know about an overflow has to use it.
    EXPECT_EQ(rs.read(1, v), ColumnStatus::DataOverflow);
    EXPECT_EQ(v, 5);
    const auto info = takeErrorInfo();
    ASSERT_TRUE(info.has_value());
    ASSERT_FALSE(info->records.isEmpty());
    EXPECT_EQ(info->records[0].hr, kDataOverflow);
    // The description quotes the stored value, so the message tells which number did not fit.
    EXPECT_TRUE(info->records[0].description.contains(QStringLiteral("4294967297")))
        << info->records[0].description.toStdString();
    bool isNull = true;
    // The flag tells the two kinds of zero apart: it is set to false here because the cell holds a
    // value, even though that value could not be delivered.
    EXPECT_EQ(rs.toInt(1, &isNull), 0);
    EXPECT_FALSE(isNull);
    // The same cell reads whole in 64 bits, so the refusal depends on the target type and not on
    // the column.
    EXPECT_EQ(rs.toInt64(1), 4294967297LL);
    EXPECT_EQ(rs.toInt(2), 0);
    EXPECT_EQ(rs.toInt64(2), 0);
    EXPECT_EQ(rs.toInt(3), 0);
    EXPECT_EQ(rs.toDouble(3), -1e300);
    EXPECT_EQ(rs.toInt(4), 12);
    // The query returns four columns; a number beyond them gets a status of its own and is not
    // taken for a null.
    EXPECT_EQ(rs.read(9, v), ColumnStatus::BadColumn);

    Statement st = db.prepare(QStringLiteral("SELECT A, B, C, D FROM T"));
    // A statement stands on no row until next has been called, while the recordset above was on
    // its first row after opening.
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.read(1, v), ColumnStatus::DataOverflow);
    EXPECT_EQ(st.toInt(1), 0);
    EXPECT_EQ(st.toInt64(2), 0);
    qint64 w = 0;
    EXPECT_EQ(st.read(1, w), ColumnStatus::Ok);
    EXPECT_EQ(w, 4294967297LL);
    EXPECT_EQ(st.toInt(4), 12);
    // The overflows above leave an error behind that is not tied to the local objects, so it is
    // cleared before other tests run.
    clearErrorInfo();
}

// The rest of what a stored value may hold: flags, texts of the special
// reals, signs and blanks, a text that only starts with a number (no
// prefix is taken: it is no number, as the recordset always read it).
TEST(StoredNumber, FlagsSpecialTextsAndSigns) {
    check<short>({{QVariant(true), Ok, 1}, {QVariant(false), Ok, 0}}, "short");
    // A text is read whole or not at all: "12abc" and "0x10" give 0, not 12 or 16. The special
    // reals do parse but are not finite, so they overflow rather than read as 0.
    check<int>({{QVariant(QStringLiteral("nan")), Over, 0},
                {QVariant(QStringLiteral("inf")), Over, 0},
                {QVariant(QStringLiteral("-inf")), Over, 0},
                {QVariant(QStringLiteral("+17")), Ok, 17},
                {QVariant(QStringLiteral("\t-17\n")), Ok, -17},
                {QVariant(QStringLiteral("12.7")), Ok, 12},
                {QVariant(QStringLiteral("-12.7")), Ok, -12},
                {QVariant(QStringLiteral("1e3")), Ok, 1000},
                {QVariant(QStringLiteral("12abc")), Ok, 0},
                {QVariant(QStringLiteral("0x10")), Ok, 0},
                {QVariant(QStringLiteral("")), Ok, 0},
                {QVariant(QByteArray("42")), Ok, 42}},
               "int");
    // The two extremes differ: "1e-400" is too small for a double and becomes 0 with status Ok,
    // whereas a text too large is refused.
    check<double>({{QVariant(QStringLiteral("nan")), Over, 0},
                   {QVariant(QStringLiteral("-inf")), Over, 0},
                   {QVariant(QStringLiteral("-0.5")), Ok, -0.5},
                   {QVariant(QStringLiteral("1e-400")), Ok, 0}},
                  "double");
    // A real stored in a whole-number column, rounded by the readers that round.
    int v = 0;
    ASSERT_EQ(convertStored(QVariant(12.7), v, Rounding::Nearest), Ok);
    EXPECT_EQ(v, 13);
    // Halves go away from zero on the negative side as well, so the result is -13 and not -12.
    ASSERT_EQ(convertStored(QVariant(-12.5), v, Rounding::Nearest), Ok);
    EXPECT_EQ(v, -13);
    short s = 0;
    // The two ends behave differently by their fraction: 32767.5 rounds to 32768 and no longer
    // fits, while -32768.4 in the next check rounds back to -32768 and does.
    EXPECT_EQ(convertStored(QVariant(32767.5), s, Rounding::Nearest), Over);
    ASSERT_EQ(convertStored(QVariant(-32768.4), s, Rounding::Nearest), Ok);
    EXPECT_EQ(s, -32768);
}
