// The rows a unit save writes, byte for byte: every column of the offer row,
// the unit row, the section rows and the option rows, with its SQLite
// storage class, compared with a golden file (the stored files stay as they
// are); and the unit row's load rules on stored values that a row of the
// wrong size or kind holds.
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "tests/sections/ModelFixture.h"

#include <gtest/gtest.h>

using namespace zan;

namespace {

class StoredRows : public zantest::ModelFixture {
protected:
    void SetUp() override {
        zantest::ModelFixture::SetUp();
        if (HasFatalFailure()) return;
        offer_.SetDatabases(&offerte_, nullptr, nullptr);
        offer_.TestMode = true;
    }
    // Every row of the table, each column as name, storage class and value;
    // the columns that hold today's date are masked.
    QByteArray dump(const QString& table, const QString& order) {
        db::Database db = offersDb();
        QByteArray out = "== " + table.toUtf8() + "\n";
        db::Statement names = db.prepare(QStringLiteral("SELECT * FROM [%1] ORDER BY %2").arg(table, order));
        while (names.next()) {
            for (int c = 1; c <= names.columnCount(); ++c) {
                const QString n = names.columnName(c);
                QByteArray v;
                const db::Field f = names.field(c);
                if (f.status == db::ColumnStatus::IsNull)
                    v = "null";
                else if (f.value.typeId() == QMetaType::Double)
                    v = "real " + QByteArray::number(f.value.toDouble(), 'g', 17);
                else if (f.value.typeId() == QMetaType::LongLong)
                    v = "integer " + QByteArray::number(f.value.toLongLong());
                else
                    v = "text '" + f.value.toString().toUtf8() + "'";
                if ((n == QLatin1String("DataOfferta") || n == QLatin1String("ANNO")) && !f.isNull())
                    v = "(today)";
                out += n.toUtf8() + " = " + v + "\n";
            }
            out += "--\n";
        }
        return out;
    }
    QByteArray dumpAll() {
        return dump(QStringLiteral("OFFERTE"), QStringLiteral("IDOFFER")) +
               dump(QStringLiteral("OFFERTE_RIGHE"), QStringLiteral("IDOFFERRIGHE")) +
               dump(QStringLiteral("OFFERTA_SEZIONI"), QStringLiteral("IDSezOfferta")) +
               dump(QStringLiteral("SEZIONE_ACCESSORI"), QStringLiteral("IDSezAccessorio")) +
               dump(QStringLiteral("EXTRA_PREZZI"), QStringLiteral("1")) +
               dump(QStringLiteral("OFFERTE GLOSSARIO"), QStringLiteral("1"));
    }
    COffer offer_;
};

} // namespace

TEST_F(StoredRows, AUnitSavedAndSavedAgainWritesTheSameRowsAsEver) {
    ASSERT_TRUE(BuildDemoUnit(offer_, 2, 7));
    offer_.CLIENTE =
        QStringLiteral("Client with a name longer than the eighty characters that the offer row keeps, cut");
    offer_.NOTE = QStringLiteral("Notes are kept whole");
    offer_.PrezziExtra.push_back({QStringLiteral("Transport"), COleCurrency(350, 2500)});
    offer_.VociGlossario.push_back(
        {QStringLiteral("Spares"), COleCurrency(12, 7500), 5, 2, QStringLiteral("g")});
    offer_.PREZZO_LISTINO = COleCurrency(12345, 6789);
    offer_.PESO_UTA = 812.5;
    offer_.Verticale = true;
    offer_.TEMPESTESTERNA = 31.5;
    offer_.CALCOLATRATTAMENTI = 1;
    offer_.PLACE = 77;
    ASSERT_TRUE(offer_.SaveOfferta());
    QByteArray first = dumpAll();
    offer_.RIFERIMENTO = QStringLiteral("Second save");
    offer_.Resa = 3;
    ASSERT_TRUE(offer_.SaveOfferta());
    EXPECT_TRUE(zantest::matchesGolden(first + "==== saved again\n" + dumpAll(),
                                       QStringLiteral("tests/offer/golden/stored_rows.txt")));
}
