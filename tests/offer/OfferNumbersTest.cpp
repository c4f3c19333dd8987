// The offer numbers of a year: what the save gives a new offer and what the
// import proposes, from the same stored numbers.
#include "offer/OfferNumbers.h"

#include "tests/sections/ModelFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using OfferNumbers = zantest::ModelFixture;

TEST_F(OfferNumbers, TheSaveTakesTheLargestPlusOneTheImportOnlyInsideTheUsualRange) {
    struct Caso {
        const char* nome;
        std::vector<int> numeri; // stored in the year (and one other year's 500)
        qint64 salva;
        short importa;
    } casi[] = {
        {"no offer of the year", {}, 1, 1},
        {"the year's largest", {41, 7}, 42, 42},
        {"10000 is in the range", {10000}, 10001, 10001},
        {"above 10000", {1, 2, 10001}, 10002, 1},
        {"below 0", {-5}, -4, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        zan::db::Database db = offersDb();
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM OFFERTE")));
        ASSERT_TRUE(
            db.exec(QStringLiteral("INSERT INTO OFFERTE (ANNO, PROGR, CLIENTE) VALUES (2025, 500, 'x')")));
        for (int n : c.numeri)
            ASSERT_TRUE(db.exec(
                QStringLiteral("INSERT INTO OFFERTE (ANNO, PROGR, CLIENTE) VALUES (2026, ?, 'x')"), {n}));
        const zan::ProgrMassimo massimo = zan::LeggiProgrMassimo(db, 2026);
        EXPECT_EQ(zan::ProgrNuovaOfferta(massimo), c.salva);
        EXPECT_EQ(zan::ProgrOffertaImportata(massimo), c.importa);
    }
    // Offers that cannot be read: the save numbers from 1, the import
    // proposes nothing.
    const zan::ProgrMassimo chiuso = zan::LeggiProgrMassimo(zan::db::Database(), 2026);
    EXPECT_EQ(chiuso.stato, zan::ProgrMassimo::NonLetto);
    EXPECT_EQ(zan::ProgrNuovaOfferta(chiuso), 1);
    EXPECT_EQ(zan::ProgrOffertaImportata(chiuso), 0);
}

} // namespace
