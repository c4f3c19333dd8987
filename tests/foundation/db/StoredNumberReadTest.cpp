// Stored numbers read by the command objects and by the bound accessors go
// through the checked conversion of platform/db.
#include "foundation/db/AdoBinding.h"
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;

namespace {

// A test accessor with one field for each number type. ZAN_ADO_FIELD gives a field its companion
// status, as in A and AStatus, and the tests read the two together.
class Bound : public CADORecordBinding {
public:
    ZAN_ADO_FIELD(int, A);
    ZAN_ADO_FIELD(qint64, B);
    ZAN_ADO_FIELD(double, C);
    ZAN_ADO_FIELD(COleCurrency, D);
    const std::vector<Entry>& GetADOBindingEntries() const override {
        // Static because the function returns a reference: the table must outlive the call, and
        // all Bound objects share it. The positions follow the SELECT list, A to D.
        static const std::vector<Entry> e = {
            ZAN_ADO_BIND(Bound, 1, Int, 0, A), ZAN_ADO_BIND(Bound, 2, Int64, 0, B),
            ZAN_ADO_BIND(Bound, 3, Real, 0, C), ZAN_ADO_BIND(Bound, 4, Currency, 0, D)};
        return e;
    }
};

} // namespace

TEST(StoredNumberRead, CommandObjectsAndBoundAccessorsRefuseWhatDoesNotFit) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("n.mdb"));
    {
        db::Database d;
        ASSERT_TRUE(d.open(file, db::Access::Create));
        // The first row overflows in three ways: 4294967297 is 2^32 + 1 and would wrap to 1 in an
        // int, 1e19 lies beyond the 64-bit limit of about 9.22e18, and 1e300 is beyond a currency.
        ASSERT_TRUE(d.execScript(QStringLiteral("CREATE TABLE T (A INTEGER, B REAL, C REAL, D CURRENCY);"
                                                "INSERT INTO T VALUES (4294967297, 1e19, 2.5, 1e300);"
                                                "INSERT INTO T VALUES (-7, 12.6, 1.0, 3);")));
    }
    CDataSource ds(QStringLiteral("dsStoredNumbers"), QStringLiteral("n.mdb"), db::Access::ReadWrite);
    ASSERT_TRUE(OpenDataSource(file, ds, {}, {}));
    CDBCmdBase cmd;
    ASSERT_TRUE(cmd.OpenConnection(ds));
    ASSERT_TRUE(cmd.OpenQuery(QStringLiteral("SELECT A, B, C, D FROM T ORDER BY rowid")));
    int a = 3;
    EXPECT_EQ(cmd.Read(1, a), db::ColumnStatus::DataOverflow);
    // Read leaves its target alone on overflow, hence the 3 set beforehand.
    EXPECT_EQ(a, 3);
    EXPECT_EQ(cmd.GetInt(1), 0) << "never the wrapped 1";
    short s = 0;
    EXPECT_EQ(cmd.Read(3, s), db::ColumnStatus::Ok);
    EXPECT_EQ(s, 2);

    db::Recordset rs = cmd.Rows();
    Bound b;
    ASSERT_TRUE(b.BindToRecordset(rs));
    EXPECT_EQ(b.AStatus, db::ColumnStatus::DataOverflow);
    EXPECT_EQ(b.BStatus, db::ColumnStatus::DataOverflow);
    EXPECT_EQ(b.CStatus, db::ColumnStatus::Ok);
    EXPECT_EQ(b.C, 2.5);
    EXPECT_EQ(b.DStatus, db::ColumnStatus::DataOverflow);
    // Unlike the int that Read left at 3, an overflowing currency is itself marked invalid.
    EXPECT_FALSE(b.D.IsValid());
    ASSERT_TRUE(rs.moveNext());
    EXPECT_EQ(b.AStatus, db::ColumnStatus::Ok);
    EXPECT_EQ(b.A, -7);
    EXPECT_EQ(b.B, 13) << "the accessors round to the nearest";
    EXPECT_EQ(b.D, COleCurrency(3, 0));
    // Detaches b while both objects are alive; b is declared after rs and so is destroyed first.
    rs.bind(nullptr);
    db::clearErrorInfo();
    ds.Close();
}

// A currency stored as a decimal text: its units beyond 64 bits were read as
// 0, and units that the currency cannot scale gave an invalid value with an
// Ok status; both are an overflow now.
TEST(StoredNumberRead, ACurrencyTextBeyondTheRangeOverflows) {
    struct Case {
        const char* text;
        db::ColumnStatus status;
        COleCurrency value;
    };
    // A currency counts ten-thousandths in 64 bits, so the largest whole amount is
    // 922337203685477: one more, times 10000, passes 9223372036854775807. The text -0.00005 is
    // half a unit and rounds away from zero to -1.
    const Case cases[] = {
        {"12.50", db::ColumnStatus::Ok, COleCurrency(12, 5000)},
        {"-0.00005", db::ColumnStatus::Ok, COleCurrency(0, -1)},
        {"922337203685477", db::ColumnStatus::Ok, COleCurrency(922337203685477, 0)},
        {"922337203685478", db::ColumnStatus::DataOverflow, COleCurrency::Invalid()},
        {"99999999999999999999", db::ColumnStatus::DataOverflow, COleCurrency::Invalid()},
        {"-99999999999999999999.5", db::ColumnStatus::DataOverflow, COleCurrency::Invalid()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts out valid, so an invalid field after the call is the work of Assign.
        COleCurrency field(1, 0);
        EXPECT_EQ(CADORecordBinding::Assign(field, QVariant(QString::fromLatin1(c.text)), 0), c.status);
        EXPECT_EQ(field.IsValid(), c.value.IsValid());
        if (c.value.IsValid()) {
            EXPECT_EQ(field, c.value);
        }
    }
}
