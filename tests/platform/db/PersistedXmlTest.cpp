// Persisted recordsets in their XML form, read into in-memory recordsets.
#include "platform/db/PersistedXml.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zan::db;

namespace {

// A persisted recordset with the given columns (schema text) and rows.
QByteArray persisted(const QByteArray& columns, const QByteArray& rows, const QByteArray& before = {}) {
    // The text in before lands ahead of the root element, the only place where a document type
    // declaration may stand. Columns and rows are pasted unescaped, so a test can put faulty
    // markup in them.
    return before +
           "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882'\n"
           " xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882'\n"
           " xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'>\n"
           "<s:Schema id='RowsetSchema'><s:ElementType name='row' content='eltOnly'>\n" +
           columns +
           "<s:extends type='rs:rowbase'/></s:ElementType></s:Schema>\n"
           "<rs:data>\n" +
           rows + "</rs:data></xml>\n";
}

// One text and one floating-point column, both nullable. The column names matter to the refusal
// cases, which expect them in the reasons given.
const QByteArray kFanColumns = "<s:AttributeType name='t_carfig' rs:number='1' rs:nullable='true'>"
                               "<s:datatype dt:type='string' dt:maxLength='31'/></s:AttributeType>\n"
                               "<s:AttributeType name='t_pesnet' rs:number='2' rs:nullable='true'>"
                               "<s:datatype dt:type='float' dt:maxLength='8' rs:precision='15' "
                               "rs:fixedlength='true'/></s:AttributeType>\n";

} // namespace

TEST(PersistedXml, ReadsColumnsInSchemaOrderWithTheirTypesAndNulls) {
    // The third column is called c2 in the rows but carries rs:name, which is the name the
    // recordset must show. The last row sits inside rs:insert and still counts as an ordinary row,
    // so three are expected.
    const QByteArray xml = persisted(
        kFanColumns +
            "<s:AttributeType name='c2' rs:name='NUM PALE' rs:number='3'><s:datatype dt:type='i4'/>"
            "</s:AttributeType>\n"
            "<s:AttributeType name='ok' rs:number='4'><s:datatype dt:type='boolean'/></s:AttributeType>\n",
        "<z:row t_carfig='NPA-315' t_pesnet='34.3' c2='7' ok='True'/>\n"
        "<z:row t_carfig='O&apos;Brien &amp; co' c2='-2' ok='0'/>\n"
        "<rs:insert><z:row t_carfig='NPA-355' t_pesnet='4.36E1'/></rs:insert>\n");
    QString error;
    const auto rs = LoadPersistedXml(xml, &error);
    ASSERT_TRUE(rs) << error.toStdString();
    ASSERT_EQ(rs->fieldCount(), 4);
    EXPECT_EQ(rs->fieldName(1), QStringLiteral("t_carfig"));
    EXPECT_EQ(rs->fieldName(3), QStringLiteral("NUM PALE"));
    ASSERT_EQ(rs->loadedRowCount(), 3);
    // Moving and filtering change a recordset, so they are done on a copy. It stands on the first
    // row without a move.
    Recordset v = *rs;
    EXPECT_EQ(v.toText(1), QStringLiteral("NPA-315"));
    EXPECT_DOUBLE_EQ(v.toDouble(2), 34.3);
    EXPECT_EQ(v.toInt(3), 7);
    // Both spellings of a boolean are read: 'True' gives 1 here and '0' gives 0 in the next row.
    EXPECT_EQ(v.toInt(4), 1);
    ASSERT_TRUE(v.moveNext());
    EXPECT_EQ(v.toText(1), QStringLiteral("O'Brien & co"));
    // This row has no t_pesnet attribute at all; that is how the format writes a null.
    EXPECT_TRUE(v.isNull(2));
    EXPECT_EQ(v.toInt(3), -2);
    EXPECT_EQ(v.toInt(4), 0);
    ASSERT_TRUE(v.moveNext());
    // Exponent notation is accepted: 4.36E1 is 43.6.
    EXPECT_DOUBLE_EQ(v.toDouble(2), 43.6);
    EXPECT_TRUE(v.isNull(3));
    // The typed criterion finds a designation holding a quote as a value.
    ASSERT_TRUE(v.setFilter(Criterion::eq(QStringLiteral("t_carfig"), QStringLiteral("O'Brien & co"))));
    EXPECT_EQ(v.recordCount(), 1);
    // No rows at all is an empty recordset, not a failure.
    const auto empty = LoadPersistedXml(persisted(kFanColumns, ""));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->loadedRowCount(), 0);
    EXPECT_EQ(empty->fieldCount(), 2);
}

TEST(PersistedXml, RefusesWhatIsNotAPersistedRecordset) {
    // A valid document, used only to be cut. The last 30 bytes hold the closing tags, 17 with the
    // line break, and 13 more, so the cut falls inside the row's tag.
    const QByteArray good = persisted(kFanColumns, "<z:row t_carfig='A' t_pesnet='1'/>\n");
    struct Case {
        const char* name;
        QByteArray xml;
        const char* reason; // part of the reason given
    };
    // Most cases change one thing in an otherwise valid document. Numbers are refused, not rounded
    // or clamped: 12,5 has a comma, 1e999 exceeds the range of a double, and 1.5 does not fit a
    // whole-number column. T_CARFIG counts as a repeat of t_carfig, so column names are compared
    // without case.
    const Case cases[] = {
        {"empty", "", "line"},
        {"not XML", "t_carfig,t_pesnet\nNPA-315,34.3\n", "line"},
        {"cut short", good.left(good.size() - 30), "line"},
        {"plain XML, no schema", "<xml><a/></xml>", "no rowset schema"},
        {"a document type declaration",
         persisted(kFanColumns, "<z:row t_carfig='&e;'/>\n", "<!DOCTYPE xml [<!ENTITY e 'x'>]>\n"),
         "document type"},
        {"a weight that is not a number", persisted(kFanColumns, "<z:row t_carfig='A' t_pesnet='12,5'/>\n"),
         "is not a value of the column t_pesnet"},
        {"a weight that is not finite", persisted(kFanColumns, "<z:row t_carfig='A' t_pesnet='inf'/>\n"),
         "is not a value"},
        {"a weight out of range", persisted(kFanColumns, "<z:row t_carfig='A' t_pesnet='1e999'/>\n"),
         "is not a value"},
        {"a whole number with a fraction",
         persisted("<s:AttributeType name='n'><s:datatype dt:type='i4'/></s:AttributeType>",
                   "<z:row n='1.5'/>\n"),
         "is not a value"},
        {"an undeclared column", persisted(kFanColumns, "<z:row t_carfig='A' t_peso='1'/>\n"),
         "undeclared column t_peso"},
        {"a column declared twice",
         persisted(kFanColumns + "<s:AttributeType name='T_CARFIG'/>", "<z:row t_carfig='A'/>\n"),
         "declared twice"},
        {"rows before the schema",
         "<xml xmlns:z='#RowsetSchema' xmlns:rs='urn:schemas-microsoft-com:rowset'><rs:data><z:row a='1'/>"
         "</rs:data></xml>",
         "rows before the schema"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop, so a reason left by an earlier case cannot satisfy a later
        // one.
        QString error;
        EXPECT_FALSE(LoadPersistedXml(c.xml, &error));
        // Only a part of the reason is compared, so the wording around it may change. For broken
        // XML that part is just the word line, which the message must contain.
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
    }
}
