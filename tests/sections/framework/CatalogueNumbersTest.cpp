// The section catalogue's start-up tables with a stored number that its
// field cannot hold: the load fails naming the table, the column and the
// value ([SEZIONI] leaves the row out), never giving the row a plausible
// number (out of range read as 0, and a real beyond 32 bits converted with
// undefined behaviour, before). A text "1e999" in a column of real or
// integer affinity is stored as an infinite real, named "inf".
#include "offer/DemoUnit.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"

#include <gtest/gtest.h>

using namespace zan;

namespace {

// Each case follows one pattern: damage writes a stored value through a connection of its own,
// then reload runs Carica again over the fixture's handles macchine_ and prezzi_. What a test
// writes has no effect on the catalogue until reload is called, and the tests read the result back
// through theCatalogoSezioni().
class CatalogueNumbers : public zantest::ModelFixture {
protected:
    // Runs a statement on the fixture's file (macchine.mdb or prezzi.mdb).
    void damage(const char* file, const QString& sql) {
        // The writing connection is local, so it is gone before the caller goes on to reload.
        db::Database db;
        // ASSERT_ in a helper ends only the helper, not the test that called it: after a failure
        // here the caller still runs its next lines, though the test counts as failed. An UPDATE
        // that matches no row is no SQL error either, and shows up only in the checks after the
        // reload.
        ASSERT_TRUE(db.open(path(QLatin1String(file)), db::Access::ReadWrite));
        ASSERT_TRUE(db.exec(sql)) << db.lastError().message.toStdString();
    }
    bool reload(QString* error) { return theCatalogoSezioni().Carica(macchine_, prezzi_, error); }
};

// One stored number that must fail the load, with the three texts its message must hold. The
// members point at string literals, so the parameter can be copied freely.
struct Damage {
    const char* file;
    const char* sql;
    // This can differ from the table the statement changes: an UPDATE of ACCESSORI is expected to
    // be refused under ACCESSORI_PER_SEZIONE.
    const char* table; // what the refusal names
    const char* column;
    // The value as the message writes it, not as the SQL does: 1e19 comes back as 1e+19, and the
    // text ' 1e999 mm' as 1e999.
    const char* value;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Damage. Without it a failing parameter would be printed as raw bytes instead of its
// statement.
void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.sql;
}

// WithParamInterface only adds GetParam; the test base, the databases and the helpers come from
// CatalogueNumbers.
class CatalogueRowOutOfRange : public CatalogueNumbers, public ::testing::WithParamInterface<Damage> {};

// Needs a catalogue that is already loaded when the test starts, since the last checks look for
// that earlier content after the refused load.
TEST_P(CatalogueRowOutOfRange, FailsTheLoadNamingTableColumnAndValue) {
    const Damage& d = GetParam();
    damage(d.file, QString::fromLatin1(d.sql));
    QString error;
    EXPECT_FALSE(reload(&error));
    // The message has to begin with the table's name, while the column and the value may stand
    // anywhere in it.
    EXPECT_TRUE(error.startsWith(QLatin1String(d.table))) << error.toStdString();
    EXPECT_TRUE(error.contains(QLatin1String(d.column))) << error.toStdString();
    EXPECT_TRUE(error.contains(QLatin1String(d.value))) << error.toStdString();
    // The catalogue loaded before is kept whole.
    EXPECT_TRUE(theCatalogoSezioni().IsCaricato());
    // The loaded flag could stay set over emptied lists, so a section type and its accessories are
    // looked up as well.
    EXPECT_NE(theCatalogoSezioni().GetCfgSezione(SezVentilatore), nullptr);
    EXPECT_FALSE(theCatalogoSezioni().GetAccessori(SezVentilatore).empty());
}

// 4294967297 is 2^32 + 1, so cutting it to 32 bits would leave 1, a believable id. 1e19 is beyond
// even a signed 64-bit integer, whose limit is about 9.22e18. The UPDATEs without a WHERE change
// every row of their table, so the outcome does not depend on which row is read first.
INSTANTIATE_TEST_SUITE_P(
    Reproducers, CatalogueRowOutOfRange,
    ::testing::Values(
        Damage{"macchine.mdb",
               "UPDATE ACCESSORI SET IDValAccessorio = 4294967297 WHERE IDAccessorio = 57 AND "
               "IDValAccessorio = 816",
               "ACCESSORI_PER_SEZIONE", "IDValAccessorio", "4294967297"},
        Damage{"macchine.mdb", "UPDATE ACCESSORI_PER_SEZIONE SET tipo = 1e19", "ACCESSORI_PER_SEZIONE",
               "tipo", "1e+19"},
        Damage{"macchine.mdb", "UPDATE ACCESSORI SET TEMPO = '1e999' WHERE IDAccessorio = 57",
               "ACCESSORI_PER_SEZIONE", "TEMPO", "inf"},
        Damage{"macchine.mdb", "UPDATE ACCESSORI SET VAL2 = -1e999 WHERE IDAccessorio = 57",
               "ACCESSORI_PER_SEZIONE", "VAL2", "-inf"},
        Damage{"macchine.mdb", "UPDATE [TEMPI MANODOPERA] SET FASE = 4294967297", "TEMPI MANODOPERA", "FASE",
               "4294967297"},
        Damage{"macchine.mdb", "UPDATE [TEMPI MANODOPERA] SET IDSEZIONE = -1e19", "TEMPI MANODOPERA",
               "IDSEZIONE", "-1e+19"},
        Damage{"macchine.mdb", "UPDATE ATTENUAZIONI_SEZ SET B63 = '1e999'", "ATTENUAZIONI_SEZ", "B63", "inf"},
        Damage{"macchine.mdb", "UPDATE [INFO LEN SEZIONI] SET IDMACCHINA = 1e19", "INFO LEN SEZIONI",
               "IDMACCHINA", "1e+19"},
        Damage{"macchine.mdb", "UPDATE [INFO LEN SEZIONI] SET INCREMENTO = 4294967297", "INFO LEN SEZIONI",
               "INCREMENTO", "4294967297"},
        // A length or an offset stored as a number in a text column.
        Damage{"macchine.mdb", "UPDATE [INFO LEN SEZIONI] SET VALORE = ' 1e999 mm'", "INFO LEN SEZIONI",
               "VALORE", "1e999"},
        Damage{"macchine.mdb", "UPDATE [INFO LEN SEZIONI] SET VALORE = '4294967297'", "INFO LEN SEZIONI",
               "VALORE", "4294967297"},
        Damage{"macchine.mdb", "UPDATE [INFO DIVISIONI PANNELLI] SET VALORE = '-4294967297'",
               "INFO DIVISIONI PANNELLI", "VALORE", "-4294967297"},
        Damage{"macchine.mdb", "UPDATE [PERDITE DI CARICO] SET DP30 = '1e999'", "PERDITE DI CARICO", "DP30",
               "inf"},
        Damage{"macchine.mdb", "UPDATE [PERDITE DI CARICO] SET DPEXTRA = '-1e999'", "PERDITE DI CARICO",
               "DPEXTRA", "-inf"},
        Damage{"macchine.mdb", "UPDATE [TEMPI COMPONENTI] SET IDCC = 4294967297", "TEMPI COMPONENTI", "IDCC",
               "4294967297"},
        Damage{"macchine.mdb", "UPDATE [TEMPI COMPONENTI] SET TMAX = '1e999'", "TEMPI COMPONENTI", "TMAX",
               "inf"},
        Damage{"prezzi.mdb", "UPDATE [FASI LAVORAZIONI] SET COSTOORARIO = '1e999'", "FASI LAVORAZIONI",
               "COSTOORARIO", "inf"},
        Damage{"prezzi.mdb", "UPDATE TEMPI_FISSI SET TEMPO8 = '1e999'", "TEMPI_FISSI", "TEMPO8", "inf"},
        Damage{"prezzi.mdb", "UPDATE PREZZI SET CATEGORIA = 4294967297", "PREZZI", "CATEGORIA", "4294967297"},
        Damage{"prezzi.mdb", "UPDATE PREZZI SET PESO = '1e999'", "PREZZI", "PESO", "inf"},
        // Beyond the currency's range (its conversion was undefined).
        Damage{"prezzi.mdb", "UPDATE PREZZI SET PREZZO = 1e300", "PREZZI", "PREZZO", "1e+300"},
        Damage{"macchine.mdb", "UPDATE [MOLTIPLICATORI_VARI] SET MOLT8 = '1e999'", "MOLTIPLICATORI_VARI",
               "MOLT8", "inf"},
        Damage{"macchine.mdb",
               "INSERT INTO GRUPPI_DETTAGLIO (IDGRUPPO, IDSEZ, LUNGHEZZA) VALUES (1, 1, 4294967297)",
               "GRUPPI_DETTAGLIO", "LUNGHEZZA", "4294967297"},
        Damage{"macchine.mdb", "INSERT INTO GRUPPI_DETTAGLIO (IDGRUPPO, IDSEZ) VALUES (1, 1e19)",
               "GRUPPI_DETTAGLIO", "IDSEZ", "1e+19"}));

// The miscellaneous factors are the columns 2 to 10 of the table's first
// row; a table without a row fails the load.
TEST_F(CatalogueNumbers, TheMiscellaneousFactorsAreTheFirstRowsColumnsTwoToTen) {
    // Both sides are copied into vectors so that the count, the order and the values are compared
    // in one step.
    const auto& valori = theCatalogoSezioni().MoltiplicatoriVari();
    EXPECT_EQ(std::vector<double>(valori.begin(), valori.end()),
              std::vector<double>(zantest::demo::kMoltiplicatoriVari.begin(),
                                  zantest::demo::kMoltiplicatoriVari.end()));
    EXPECT_EQ(theCatalogoSezioni().GetLarghezzaMaxPiedini(), zantest::demo::kLarghezzaMaxPiedini);
    // The demo rows are nine equal rows, so value k of row k is value k too.
    {
        db::Database macchine;
        ASSERT_TRUE(macchine.open(path(QLatin1String("macchine.mdb")), db::Access::ReadOnly));
        db::Recordset rs;
        // The order has to be given, because the loop below takes the row's position as its index
        // and SQL promises no order without it.
        ASSERT_TRUE(rs.open(macchine, QStringLiteral("SELECT * FROM [MOLTIPLICATORI_VARI] ORDER BY IDMOLT")));
        // Walks the diagonal: k is both the row and the factor. Column 1 is IDMOLT, so k = 0 reads
        // column 2 of the first row and k = 8 reads column 10 of the ninth.
        for (int k = 0; k < 9; ++k, rs.moveNext()) {
            ASSERT_TRUE(rs.hasRow()) << "row " << k;
            EXPECT_EQ(rs.value(k + 2).toDouble(), zantest::demo::kMoltiplicatoriVari[size_t(k)])
                << "row " << k;
        }
    }
    // A tenth row, with nines in all factor columns, must neither fail the load nor change the
    // last factor.
    damage("macchine.mdb",
           QStringLiteral("INSERT INTO [MOLTIPLICATORI_VARI] VALUES (10, 9, 9, 9, 9, 9, 9, 9, 9, 9)"));
    QString error;
    ASSERT_TRUE(reload(&error)) << error.toStdString();
    EXPECT_EQ(theCatalogoSezioni().MoltiplicatoriVari()[8], zantest::demo::kMoltiplicatoriVari[8]);
    // With no row left there is nothing to take the factors from, so this load has to fail and
    // name the table.
    damage("macchine.mdb", QStringLiteral("DELETE FROM [MOLTIPLICATORI_VARI]"));
    EXPECT_FALSE(reload(&error));
    EXPECT_TRUE(error.startsWith(QLatin1String("MOLTIPLICATORI_VARI"))) << error.toStdString();
    EXPECT_EQ(theCatalogoSezioni().GetLarghezzaMaxPiedini(), zantest::demo::kLarghezzaMaxPiedini)
        << "the catalogue loaded before is kept";
}

// In [SEZIONI] such a row is left out, as a row whose type id is outside 1
// to 99 is: its type is not in the catalogue, and the row is listed.
TEST_F(CatalogueNumbers, ASectionTypeRowThatDoesNotFitIsLeftOut) {
    // Each statement keeps a placeholder for the type id, which is bound to SezVentilatore when it
    // runs.
    const struct {
        const char* sql;
        const char* column;
        const char* value;
    } cases[] = {
        {"UPDATE SEZIONI SET NUMACC = 4294967297 WHERE IDSEZIONE = ?", "NUMACC", "4294967297"},
        {"UPDATE SEZIONI SET IDSEZREGOLAZIONE = 1e19 WHERE IDSEZIONE = ?", "IDSEZREGOLAZIONE", "1e+19"},
        {"UPDATE SEZIONI SET ALLERTVELOCITY = '1e999' WHERE IDSEZIONE = ?", "ALLERTVELOCITY", "inf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        {
            // The file keeps the damage of the case before, so the row is deleted and inserted
            // again with fitting values. Otherwise the second case would still carry NUMACC
            // 4294967297, and two columns would be at fault.
            db::Database db;
            ASSERT_TRUE(db.open(path(QStringLiteral("macchine.mdb")), db::Access::ReadWrite));
            ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM SEZIONI WHERE IDSEZIONE = ?"), {SezVentilatore}));
            ASSERT_TRUE(
                db.exec(QStringLiteral("INSERT INTO SEZIONI (IDSEZIONE, NUMACC, IDPERDITE, LEN, "
                                       "ALLERTVELOCITY, IDSEZREGOLAZIONE) VALUES (?, 3, 0, 1000, 2.5, NULL)"),
                        {SezVentilatore}));
            ASSERT_TRUE(db.exec(QString::fromLatin1(c.sql), {SezVentilatore}));
        }
        QString error;
        // Unlike the tables above, a bad row here leaves the load successful: only its own type is
        // missing, and the other types stay.
        ASSERT_TRUE(reload(&error)) << error.toStdString();
        EXPECT_EQ(theCatalogoSezioni().GetCfgSezione(SezVentilatore), nullptr);
        EXPECT_NE(theCatalogoSezioni().GetCfgSezione(SezBatteriaFredda), nullptr);
        // The listed rows are joined into one text, so the first of them must be a [SEZIONI] row.
        const QString left = theCatalogoSezioni().RigheEscluse().join(u' ');
        EXPECT_TRUE(left.startsWith(QLatin1String("SEZIONI")) && left.contains(QLatin1String(c.column)) &&
                    left.contains(QLatin1String(c.value)))
            << left.toStdString();
    }
}

// The edges of each field still load as they are.
TEST_F(CatalogueNumbers, NumbersAtTheEdgesOfTheirFieldsLoad) {
    // The largest and the smallest 32-bit integer, and a real far from infinite though stored from
    // a text.
    damage("macchine.mdb", QStringLiteral("UPDATE SEZIONI SET NUMACC = 2147483647, LEN = -2147483648, "
                                          "ALLERTVELOCITY = '1e300' WHERE IDSEZIONE = %1")
                               .arg(SezVentilatore));
    // At the currency's usual four decimals this price becomes 9223372036854770000, just under the
    // 64-bit limit of 9223372036854775807. The category is a text with blanks around it and must
    // still load as 12.
    damage("prezzi.mdb",
           QStringLiteral("UPDATE PREZZI SET PREZZO = 922337203685477, CATEGORIA = ' 12 ', "
                          "PESO = 1e300 WHERE CODINTERNO = (SELECT MIN(CODINTERNO) FROM PREZZI)"));
    QString error;
    ASSERT_TRUE(reload(&error)) << error.toStdString();
    // No row may be left out: a value on the limit is not out of range.
    EXPECT_TRUE(theCatalogoSezioni().RigheEscluse().isEmpty());
    const infoCfgSezione* fan = theCatalogoSezioni().GetCfgSezione(SezVentilatore);
    ASSERT_NE(fan, nullptr);
    EXPECT_EQ(fan->NUMACC, 2147483647);
    // Written as a difference because 2147483648 does not fit an int, so its negated literal would
    // have a wider type.
    EXPECT_EQ(fan->LEN, -2147483647 - 1);
    EXPECT_EQ(fan->ALLERTVELOCITY, 1e300);

    db::Database p;
    ASSERT_TRUE(p.open(path(QStringLiteral("prezzi.mdb")), db::Access::ReadOnly));
    // Finds the same row again by the subquery's rule; the update left CODINTERNO alone, so the
    // smallest code is still the changed one.
    db::Statement st = p.prepare(QStringLiteral("SELECT MIN(CODINTERNO) FROM PREZZI"));
    ASSERT_TRUE(st.next());
    const auto price = theCatalogoSezioni().FindPrezzo(st.toText(1).trimmed());
    ASSERT_TRUE(price.has_value());
    EXPECT_TRUE(price->prezzo.IsValid());
    // The expected amount goes through a double too: near 2^63 doubles lie 1024 apart, so the
    // exact product cannot be represented and an integer literal would differ.
    EXPECT_EQ(price->prezzo.Raw(), qRound64(922337203685477.0 * COleCurrency::Scale));
    EXPECT_EQ(price->categoria, 12);
    EXPECT_EQ(price->peso, 1e300);
}

} // namespace

// A length row whose formula gives a length beyond an int fails the length
// (the conversion of the sum to an int was undefined); in-range formulas
// keep their length.
TEST_F(CatalogueNumbers, ALengthBeyondAnIntFailsTheLength) {
    // The unit is built once and its fan section is kept through all the reloads; LoadLunghezza
    // picks up each new formula without the unit being rebuilt.
    COffer unit;
    unit.TestMode = true;
    ASSERT_TRUE(BuildDemoUnit(unit, 1, 7));
    CBaseSect* fan = nullptr;
    for (int i = 0; i < unit.GetNumSezioni(); ++i)
        if (unit.GetSezione(i)->IdSezione == SezVentilatore) fan = unit.GetSezione(i);
    ASSERT_NE(fan, nullptr);
    fan->LoadLunghezza(SezVentilatore);
    ASSERT_EQ(fan->StatoFiltro, db::kOk);
    // The length from the undamaged data, used below as the known starting value.
    const int length = fan->Lunghezza;

    // The products are 1e20 and its negative, beyond 64 bits as well; the last sum is 2147483648,
    // one more than an int holds.
    for (const char* formula : {"=10000000000*10000000000", "=0-10000000000*10000000000", "=2147483647+1"}) {
        SCOPED_TRACE(formula);
        damage(
            "macchine.mdb",
            QStringLiteral("UPDATE [INFO LEN SEZIONI] SET VALORE = '%1', INCREMENTO = 1, IDMACCHINA = NULL "
                           "WHERE IDSEZIONE = %2")
                .arg(QLatin1String(formula))
                .arg(SezVentilatore));
        QString error;
        // The load accepts these rows although a plain '4294967297' in the same column fails it: a
        // formula's result is judged only when LoadLunghezza works it out.
        ASSERT_TRUE(reload(&error)) << error.toStdString();
        // Put back before each call, so that the check for an unchanged length starts from a known
        // value.
        fan->Lunghezza = length;
        fan->LoadLunghezza(SezVentilatore);
        EXPECT_EQ(fan->StatoFiltro, db::kDataOverflow);
        EXPECT_EQ(fan->Lunghezza, length); // left as it was
    }
    // Sets VALORE only, so INCREMENTO and IDMACCHINA keep what the loop wrote. One less than the
    // last failing sum, this is the largest length that passes.
    damage("macchine.mdb",
           QStringLiteral("UPDATE [INFO LEN SEZIONI] SET VALORE = '=2147483647' WHERE IDSEZIONE = %1")
               .arg(SezVentilatore));
    QString error;
    ASSERT_TRUE(reload(&error)) << error.toStdString();
    fan->LoadLunghezza(SezVentilatore);
    // The overflow state of the loop does not stick: a length that fits sets the state back to
    // kOk.
    EXPECT_EQ(fan->StatoFiltro, db::kOk);
    EXPECT_EQ(fan->Lunghezza, 2147483647);
}
