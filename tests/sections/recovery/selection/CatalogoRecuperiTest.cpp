// The demo catalogues' rows of the exchanger selection, read from the staged
// databases as the program reads them: the Jov line's standard exchangers
// (the query of the model rows, read by column name), the three plate
// makers' sides and the Eurovent coefficients of the clock's year.
#include "platform/db/Database.h"
#include "sections/recovery/selection/SRecuResult.h"
#include "tests/support/TestSupport.h"

#include <QDate>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

using namespace zan;

namespace {

// The check is EXPECT because gtest's fatal assertions cannot be used in a function that returns a
// value. A failed open is therefore reported with the file name and the handle is returned all the
// same.
db::Database Apri(const char* file) {
    db::Database db;
    EXPECT_TRUE(db.open(zantest::stage(QStringLiteral("archivi/") + QLatin1String(file)))) << file;
    return db;
}

// Binds machine, kind and maker in that order to the program's own model query and returns its
// rows in the query's order. An empty result is legitimate, so each caller decides whether rows
// are required.
std::vector<RecupModelInfo> Modelli(const db::Database& db, int macchina, int tipo, int costruttore) {
    std::vector<RecupModelInfo> out;
    db::Statement st = db.prepare(QString::fromLatin1(kSqlModelliRecupero));
    EXPECT_TRUE(st.isValid());
    st.bindAll({macchina, tipo, costruttore});
    while (st.next()) {
        RecupModelInfo m;
        // A row the reader refuses is reported but still appended, so the size of the list stays
        // the number of rows the query gave.
        EXPECT_TRUE(LeggiRecupModelInfo(st, m));
        out.push_back(m);
    }
    // The loop ends on an error as well as after the last row; this check tells the two apart.
    EXPECT_FALSE(st.failed());
    return out;
}

} // namespace

TEST(CatalogoRecuperi, JovStandardExchangers) {
    const db::Database db = Apri("macchine-Jov.mdb");
    ASSERT_TRUE(db.isOpen());
    // lato is an upper limit for the first maker's plates and the exact height for ERI's, while
    // diametro is the exact height of the wheel rows.
    struct {
        int macchina;
        int lato, diametro;
    } macchine[] = {{5, 710, 900}, {9, 950, 1200}, {13, 1400, 1600}, {17, 1950, 2100}};
    // The option letters the records look for stand as words of their own.
    const QRegularExpression lettere(QStringLiteral("SC|AZ|AR|AE|CD|NS|AF"));
    // The same letters between word boundaries. The plain expression also finds them inside longer
    // words: "SCAMBIO" would give SC there and nothing here, so the two lists would differ.
    const QRegularExpression parola(QStringLiteral("\\b(SC|AZ|AR|AE|CD|NS|AF)\\b"));
    for (const auto& m : macchine) {
        // The last two arguments are kind and maker: 1 plates, 3 adiabatic plates, 2 wheels; 1 the
        // first maker, 4 ERI.
        const auto piastre = Modelli(db, m.macchina, 1, 1);
        const auto adiabatiche = Modelli(db, m.macchina, 3, 1);
        const auto eri = Modelli(db, m.macchina, 1, 4);
        const auto ruote = Modelli(db, m.macchina, 2, 1);
        // Fatal, because the loops below would pass over an empty list without checking anything.
        ASSERT_FALSE(piastre.empty()) << m.macchina;
        ASSERT_FALSE(adiabatiche.empty()) << m.macchina;
        ASSERT_FALSE(eri.empty()) << m.macchina;
        ASSERT_FALSE(ruote.empty()) << m.macchina;
        EXPECT_TRUE(Modelli(db, m.macchina, 2, 3).empty()); // the Jov line's wheels are the first maker's
        // The first maker's plates name a pack side its library builds, the
        // largest that fits the deck's room; ERI's packs fill the room.
        for (const auto* lista : {&piastre, &adiabatiche, &eri})
            for (const RecupModelInfo& r : *lista) {
                // The list is recognised by its address, not its contents. On machine 5 an ERI row
                // must be exactly 710 high, while another plate may be anything from 1 to 710.
                if (lista == &eri)
                    EXPECT_EQ(r.altezza, m.lato) << r.codice.toStdString();
                else
                    EXPECT_LE(r.altezza, m.lato) << r.codice.toStdString();
                EXPECT_GT(r.altezza, 0) << r.codice.toStdString();
                EXPECT_GT(r.lunghezza, 0);
                EXPECT_FALSE(r.codice.isEmpty());
            }
        // Gathered over all the plates of one machine: each feature must occur at least once, not
        // all of them on the same row.
        bool controcorrente = false, ricircolo = false, bypass = false;
        for (const RecupModelInfo& r : piastre) {
            controcorrente |= r.tiporec == 12;
            ricircolo |= r.Ricircolo == 1;
            bypass |= r.BYPASS == 1;
        }
        EXPECT_TRUE(controcorrente && ricircolo && bypass) << m.macchina;
        bool conBypassERI = false;
        for (const RecupModelInfo& r : eri) {
            EXPECT_EQ(r.COSTRUTTORE, 4);
            conBypassERI |= r.BYPASSTYPE > 0;
        }
        EXPECT_TRUE(conBypassERI) << m.macchina;
        // tiporec is read within its kind: among wheels 2 is sorption and 1 condensation, while
        // among plates 12 is counterflow.
        bool sorbimento = false, condensazione = false;
        for (const RecupModelInfo& r : ruote) {
            EXPECT_EQ(r.altezza, m.diametro) << r.codice.toStdString();
            EXPECT_LE(r.altezza, 2500); // the largest wheel of the standard casing
            sorbimento |= r.tiporec == 2;
            condensazione |= r.tiporec == 1;
        }
        EXPECT_TRUE(sorbimento && condensazione) << m.macchina;
        for (const auto* lista : {&piastre, &adiabatiche, &eri, &ruote})
            for (const RecupModelInfo& r : *lista) {
                // Matches are kept in text order with repeats, so equal lists mean that each
                // occurrence stands alone. "recuperatore a piastre 025 AE" gives AE in both.
                QStringList trovate, intere;
                for (auto it = lettere.globalMatch(r.Descrizione); it.hasNext();)
                    trovate << it.next().captured(0);
                for (auto it = parola.globalMatch(r.Descrizione); it.hasNext();)
                    intere << it.next().captured(1);
                EXPECT_EQ(trovate, intere) << r.Descrizione.toStdString();
            }
    }
    // Columns are read by name: the query lists codice sixth.
    const auto prima = Modelli(db, 5, 1, 1);
    ASSERT_FALSE(prima.empty());
    // This is the first row returned for machine 5, so the values also depend on the query's row
    // order.
    EXPECT_EQ(prima[0].Descrizione, QStringLiteral("recuperatore a piastre 025 AE"));
    EXPECT_EQ(prima[0].codice, QStringLiteral("JOV025-PS1"));
    EXPECT_EQ(prima[0].tiporec, 1);
    EXPECT_EQ(prima[0].passoaletta, 0);
    EXPECT_EQ(prima[0].lunghezza, 700);
    EXPECT_EQ(prima[0].PORTATA, 2500);
    EXPECT_EQ(prima[0].COSTRUTTORE, 1);
}

// The row offers three of the columns the reader needs. It must refuse the row and reset the
// record: the 5 set beforehand becomes 0, not the 1 found in the row, so no partly read model
// remains.
TEST(CatalogoRecuperi, ModelRowNeedsEveryColumn) {
    QTemporaryDir dir;
    db::Database db;
    ASSERT_TRUE(db.open(dir.filePath(QStringLiteral("x.db")), db::Access::Create));
    db::Statement st = db.prepare(QStringLiteral("SELECT 'x' AS Descrizione, 'c' AS codice, 1 AS tiporec"));
    ASSERT_TRUE(st.next());
    RecupModelInfo m;
    m.tiporec = 5;
    EXPECT_FALSE(LeggiRecupModelInfo(st, m));
    EXPECT_EQ(m.tiporec, 0);
}

// Product line 1 reads no standard exchangers; both lines have the sides.
TEST(CatalogoRecuperi, PlateSidesOfTheThreeMakers) {
    for (const char* file : {"macchine.mdb", "macchine-Jov.mdb"}) {
        const db::Database db = Apri(file);
        ASSERT_TRUE(db.isOpen());
        if (QLatin1String(file) == QLatin1String("macchine.mdb")) {
            // The table has to exist in this database too, only without rows; COUNT(*) then still
            // yields one row holding 0.
            db::Statement vuota = db.prepare(QStringLiteral("SELECT COUNT(*) FROM [RECUPERATORI STD]"));
            ASSERT_TRUE(vuota.next());
            EXPECT_EQ(vuota.toInt(1), 0);
        }
        for (int maker : {1, 3, 4}) {
            // TIPOREC holds the maker's number in this table, unlike tiporec in the model rows.
            // Result columns are numbered from 1 in the order listed here.
            db::Statement st = db.prepare(
                QStringLiteral("SELECT IDLATIRECUPERI,TIPOREC,TAGLIA,LATO,LUNGHEZZA,LATO_BYPASS,"
                               "LUNGHEZZA_BYPASS,DESCR,POSIZIONE FROM [RECUPERATORI_LATI] WHERE TIPOREC = ? "
                               "ORDER BY POSIZIONE"));
            ASSERT_TRUE(st.isValid()) << file;
            st.bind(1, maker);
            // Reset for each maker; starting from 0 also makes the first row prove a positive side
            // and position.
            int righe = 0, posizione = 0, lato = 0;
            while (st.next()) {
                ++righe;
                EXPECT_EQ(st.toInt(2), maker);
                // Text that is not a number converts to 0, which cannot equal a side above 0.
                EXPECT_EQ(st.toText(3).toInt(), st.toInt(4)) << "the size text names the side";
                EXPECT_GT(st.toInt(4), lato) << "sides grow with the position";
                EXPECT_LT(st.toInt(6), st.toInt(4)) << "a bypass narrows the side";
                EXPECT_GT(st.toInt(7), st.toInt(5)) << "a bypass lengthens the section";
                // The rows already come sorted by position, so the strict comparison is what rules
                // out duplicates.
                EXPECT_GT(st.toInt(9), posizione);
                lato = st.toInt(4);
                posizione = st.toInt(9);
            }
            // Without a minimum, a maker with no rows would pass the loop unchecked.
            EXPECT_GE(righe, 8) << file << " maker " << maker;
        }
    }
}

TEST(CatalogoRecuperi, EuroventCoefficientsOfTheYear) {
    const int anno = QDate::currentDate().year();
    for (const char* file : {"macchine.mdb", "macchine-Jov.mdb"}) {
        const db::Database db = Apri(file);
        // Takes the latest year not after the current one, so older coefficients stay in force
        // until newer ones begin. With rows for 2018 and 2024, a run in 2021 reads 2018.
        db::Statement st = db.prepare(QStringLiteral(
            "SELECT DPAIR_EST_RECSTAT, DPAIR_ESP_RECSTAT, POT_RECSTAT, DPAIR_EST_RECROT, DPAIR_ESP_RECROT, "
            "POT_RECROT FROM [COEFFICIENTI_EUROVENT] WHERE ANNO = (SELECT MAX(ANNO) FROM "
            "[COEFFICIENTI_EUROVENT] "
            "WHERE ANNO <= ?)"));
        st.bind(1, anno);
        int righe = 0;
        while (st.next()) {
            ++righe;
            for (int c = 1; c <= 6; ++c) {
                bool nullo = false;
                const double k = st.toDouble(c, &nullo);
                EXPECT_FALSE(nullo) << file << " column " << c;
                EXPECT_GT(k, 0.5);
                EXPECT_LT(k, 1.5);
            }
        }
        // If every year lay in the future, MAX would be null, no row would match and righe would
        // stay 0.
        EXPECT_GE(righe, 1) << file << " " << anno;
    }
}
