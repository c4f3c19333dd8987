/*
 * Checks how the yearly Eurovent coefficient rows get from the machine database into the section
 * catalogue, and from there to a unit. The catalogue picks its rows by the year of the clock at
 * load time, and a unit then looks up the one whose flow range holds its supply flow. The fixture
 * fixes the clock, empties the shared catalogue and loads it again, so a test that changes rows by
 * SQL must do so before loading. A lookup that finds nothing hands back a reset record.
 */
#include "casing/EuroventCoefficients.h"

#include "offer/Offer.h"
#include "platform/ui/Clock.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"

#include <gtest/gtest.h>

using namespace zan;
namespace demo = zantest::demo;

namespace {

class Eurovent : public zantest::ModelFixture {
protected:
    // The catalogue loaded again on a day of the year.
    bool caricaNel(int anno, QString* error = nullptr) {
        // The clock is fixed only while this call runs. Lookups made afterwards still use the
        // chosen year's rows, because the choice of year is made during the load.
        ScopedFixedClock clock(QDateTime(QDate(anno, 6, 15), QTime(10, 0)));
        // The catalogue is one shared object, so it is emptied first; rows of an earlier load
        // would otherwise be able to mix with the new ones.
        theCatalogoSezioni().Svuota();
        return theCatalogoSezioni().Carica(macchine_, prezzi_, error);
    }
    void esegui(const QString& sql) {
        db::Database d;
        ASSERT_TRUE(d.open(path("macchine.mdb"), db::Access::ReadWrite));
        ASSERT_TRUE(d.exec(sql)) << sql.toStdString();
    }
};

// The reset state: factors at 1.0 and ATT_ values at 0, so that applying them changes nothing. The
// flow range of 1 to 10000 looks like a real one, so only the id of -1 shows that no row was
// found.
void ExpectReset(const infoCfgCoeffEurovent& r) {
    EXPECT_EQ(r.IDCOEFFEURO, -1);
    EXPECT_EQ(r.ANNO, 0);
    EXPECT_EQ(r.PORTATAMIN, 1);
    EXPECT_EQ(r.PORTATAMAX, 10000);
    EXPECT_EQ(r.DPAIR_BC, 1.0);
    EXPECT_EQ(r.SAFETY_BR, 1.0);
    EXPECT_EQ(r.POTASS_VENT, 1.0);
    EXPECT_EQ(r.ATT_ASP_VENT, 0);
    EXPECT_EQ(r.ATT_EXTRAPANN_VENT, 0);
}

} // namespace

TEST_F(Eurovent, TheCatalogueHoldsTheRowsOfTheYearOfItsLoad) {
    struct Case {
        int anno;
        size_t righe;
        int annoRighe; // the year whose rows serve
    } cases[] = {
        {demo::kAnnoEuroventPrimo, demo::kFasceEurovent.size(), demo::kAnnoEuroventPrimo},
        {demo::kAnnoEuroventUltimo, demo::kFasceEurovent.size(), demo::kAnnoEuroventUltimo},
        {demo::kAnnoEuroventPrimo - 1, 0, 0},
        // A year without rows yet keeps the latest earlier year's.
        {demo::kAnnoEuroventUltimo + 1, demo::kFasceEurovent.size(), demo::kAnnoEuroventUltimo},
        {demo::kAnnoEuroventUltimo + 5, demo::kFasceEurovent.size(), demo::kAnnoEuroventUltimo},
    };
    // One year before the first there is nothing earlier to fall back on, so the list is empty and
    // the load still succeeds.
    for (const Case& c : cases) {
        QString error;
        ASSERT_TRUE(caricaNel(c.anno, &error)) << error.toStdString();
        const auto& righe = theCatalogoSezioni().CoeffEurovent();
        ASSERT_EQ(righe.size(), c.righe) << c.anno;
        for (size_t i = 0; i < righe.size(); ++i) {
            EXPECT_EQ(righe[i].ANNO, c.annoRighe);
            EXPECT_EQ(righe[i].IDCOEFFEURO, demo::IdCoeffEurovent(c.annoRighe, int(i)));
            EXPECT_EQ(righe[i].PORTATAMIN, demo::kFasceEurovent[i].portataMin);
            EXPECT_EQ(righe[i].PORTATAMAX, demo::kFasceEurovent[i].portataMax);
            EXPECT_EQ(righe[i].POT_BF, demo::kFasceEurovent[i].potBF);
            EXPECT_EQ(righe[i].DPAIR_BF, demo::kEuroventDpAirBF);
            EXPECT_EQ(righe[i].POT_BC, demo::kEuroventPotBC);
            EXPECT_EQ(righe[i].POT_VENT, demo::kEuroventPotVent);
        }
    }
}

TEST_F(Eurovent, TheRowWhoseRangeHoldsTheSupplyFlowServesTheUnit) {
    const int anno = demo::kAnnoEuroventPrimo + 2;
    ASSERT_TRUE(caricaNel(anno));
    struct Case {
        // Both ends of a range belong to it: 5000 is still band 0 and 5001 is band 1. A flow of 0
        // or 100001 lies outside all three bands.
        int portata;
        int fascia; // -1 none
    } cases[] = {{1, 0},     {2500, 0},   {5000, 0}, {5001, 1},   {15000, 1},
                 {15001, 2}, {100000, 2}, {0, -1},   {100001, -1}};
    for (const Case& c : cases) {
        COffer o;
        o.Portata = c.portata;
        infoCfgCoeffEurovent r;
        // A stale id proves that a failed lookup resets the record instead of leaving the old
        // contents in place.
        r.IDCOEFFEURO = 77; // a record that held another row
        const bool found = o.GetCoeffEurovent(r);
        EXPECT_EQ(found, c.fascia >= 0) << c.portata;
        if (c.fascia >= 0) {
            EXPECT_EQ(r.IDCOEFFEURO, demo::IdCoeffEurovent(anno, c.fascia)) << c.portata;
            EXPECT_EQ(r.POT_BF, demo::kFasceEurovent[size_t(c.fascia)].potBF) << c.portata;
        } else {
            ExpectReset(r);
        }
        infoCfgCoeffEurovent f;
        // This variant returns the record it was given, found or not, so the caller has to look at
        // the id to tell the two apart.
        EXPECT_EQ(&o.FindCoeffEurovent(f), &f);
        EXPECT_EQ(f.IDCOEFFEURO, r.IDCOEFFEURO);
    }
}

TEST_F(Eurovent, WithoutRowsTheUnitHasNoCoefficients) {
    ASSERT_TRUE(caricaNel(2001));
    COffer o;
    o.Portata = 5000;
    infoCfgCoeffEurovent r;
    r.POT_BF = 0.5;
    EXPECT_FALSE(o.GetCoeffEurovent(r));
    ExpectReset(r);
}

TEST_F(Eurovent, WhereRangesOverlapTheFirstRowInIdOrderWins) {
    // Id 402 is inserted before 401 on purpose. At 6000 and 8000 both ranges match and 401 must
    // win, which shows that the order comes from the id and not from the insertion.
    esegui(QStringLiteral(
        "INSERT INTO COEFFICIENTI_EUROVENT (IDCOEFFEURO, ANNO, PORTATAMIN, PORTATAMAX, POT_BF) "
        "VALUES (402, 2040, 5000, 9000, 0.8), (401, 2040, 1, 8000, 0.9)"));
    ASSERT_TRUE(caricaNel(2040));
    ASSERT_EQ(theCatalogoSezioni().CoeffEurovent().size(), 2u);
    struct Case {
        int portata, id;
    } cases[] = {{6000, 401}, {8000, 401}, {8001, 402}, {9000, 402}};
    for (const Case& c : cases) {
        COffer o;
        o.Portata = c.portata;
        infoCfgCoeffEurovent r;
        ASSERT_TRUE(o.GetCoeffEurovent(r)) << c.portata;
        EXPECT_EQ(r.IDCOEFFEURO, c.id) << c.portata;
    }
    // The columns left null keep their reset values.
    const infoCfgCoeffEurovent& r = theCatalogoSezioni().CoeffEurovent()[0];
    EXPECT_EQ(r.POT_BF, 0.9);
    EXPECT_EQ(r.DPAIR_BC, 1.0);
    EXPECT_EQ(r.ATT_MAN_VENT, 0);
}

TEST_F(Eurovent, AStoredNumberThatDoesNotFitFailsTheLoad) {
    struct Case {
        const char* sql;
        const char* colonna;
    } cases[] = {
        {"UPDATE COEFFICIENTI_EUROVENT SET ATT_ASP_VENT = 1e19 WHERE IDCOEFFEURO = 5", "ATT_ASP_VENT"},
        {"UPDATE COEFFICIENTI_EUROVENT SET PORTATAMAX = 4294967296 WHERE IDCOEFFEURO = 4", "PORTATAMAX"},
        {"UPDATE COEFFICIENTI_EUROVENT SET POT_RECROT = '1e999' WHERE IDCOEFFEURO = 6", "POT_RECROT"},
    };
    for (const Case& c : cases) {
        // The table is rebuilt for each case, so the value spoiled by the previous one is gone.
        esegui(QStringLiteral("DELETE FROM COEFFICIENTI_EUROVENT"));
        esegui(QStringLiteral("INSERT INTO COEFFICIENTI_EUROVENT (IDCOEFFEURO, ANNO, PORTATAMIN, PORTATAMAX) "
                              "VALUES (4, 2025, 1, 5000), (5, 2025, 5001, 9000), (6, 2025, 9001, 20000)"));
        esegui(QString::fromLatin1(c.sql));
        QString error;
        EXPECT_FALSE(caricaNel(2025, &error)) << c.sql;
        EXPECT_TRUE(error.startsWith(QStringLiteral("COEFFICIENTI_EUROVENT"))) << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.colonna))) << error.toStdString();
        // Only 2025 rows are stored, so a load in 2024 selects none of them and does not stumble
        // over the bad value.
        EXPECT_TRUE(caricaNel(2024, &error)) << "another year's rows do not count";
    }
}

TEST(EuroventRecord, AResetRecordNamesNoRowAndScalesNothing) {
    infoCfgCoeffEurovent r;
    ExpectReset(r);
    r.IDCOEFFEURO = 3;
    r.POT_VENT = 1.2;
    r.ATT_MAN_VENT = 4;
    r.Reset();
    ExpectReset(r);
    EXPECT_EQ(r.POT_VENT, 1.0);
}
