// Sheet materials by kind and thickness, the price of a blank by weight,
// and the casing and drain-pan sheets of the unit.
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "tests/casing/SheetCatalogue.h"

#include <gtest/gtest.h>

using namespace zan;

namespace {

// Prices sheet metal through one offer, from the material code and price per kg up to the cost of
// a given area. The first tests look up materials by kind and thickness in the loaded catalogue;
// the later ones price casing and drain-pan sheets by index. Those calls also leave their results
// in the offer, in entries 9 and 10 of ComponentiStruttura, in PesiUnita[8] and in the sheet size
// limits, so the order of calls inside a test matters. GoogleTest builds the fixture anew for each
// test, so no offer state carries over. Tests that count missing rows and notes turn TestMode off
// first.
class SheetPrices : public zantest::SheetCatalogue {
protected:
    void SetUp() override {
        SheetCatalogue::SetUp();
        o_.TestMode = true;
        o_.Base = 1000; // 1000 + 50 of walls: within the sheets' width limit of 2100
    }
    COffer o_;
};

double Importo(const COleCurrency& c) {
    return CurrencyToDouble(c);
}

} // namespace

TEST_F(SheetPrices, EveryKindAndThicknessFindsItsMaterial) {
    // Negative kinds stand for a choice held by the offer: -1 reads Viteria and -2 reads
    // matBacinella. With 3 and 2 here, the row {-1, 1.5} must give the same LAM-IX-15 as {3, 1.5},
    // and {-2, 1.0} the same LAM-AL-20 as kind 2.
    o_.Viteria = 3;
    o_.matBacinella = 2;
    struct Case {
        int materiale;
        double spessore;
        const char* codice; // NOCODE: no material
        double prezzoKg;    // -1: none
    };
    const Case cases[] = {
        {1, 1.0, "LAM-ZN-10", 1.62},    {1, 1.5, "LAM-ZN-15", 1.52},    {1, 2.0, "LAM-ZN-20", 1.45},
        {3, 1.0, "LAM-IX-10", 4.80},    {3, 1.5, "LAM-IX-15", 4.55},    {3, 2.0, "LAM-IX-20", 4.35},
        {7, 1.0, "LAM-IX316-10", 6.90}, {7, 1.5, "LAM-IX316-15", 6.60}, {7, 2.0, "LAM-IX316-20", 6.30},
        {2, 0.8, "LAM-AL-20", 5.60},    {4, 3.0, "LAM-PL", 2.40},       {5, 1.0, "LAM-PV-15", 1.95},
        {6, 2.0, "LAM-PV-15", 1.95},    {1, 1.2, "NOCODE", -1},         {3, 0.8, "NOCODE", -1},
        {8, 1.5, "NOCODE", -1},         {0, 1.5, "NOCODE", -1},         {-1, 1.5, "LAM-IX-15", 4.55},
        {-2, 1.0, "LAM-AL-20", 5.60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.materiale << " " << c.spessore);
        EXPECT_EQ(o_.GetCodiceLamiera(c.materiale, c.spessore), QLatin1String(c.codice));
        EXPECT_DOUBLE_EQ(Importo(o_.GetPrezzoKgLamiera(c.materiale, c.spessore)), c.prezzoKg);
    }
    EXPECT_TRUE(o_.GetComponentiMancanti().isEmpty()) << "a kind without a material is no missing row";
}

TEST_F(SheetPrices, AMaterialThePriceListLacksIsReportedOnce) {
    // The writable session is a temporary that ends with this statement, before ricarica() reads
    // the tables again. Without that reload the catalogue would still hold the deleted material.
    ASSERT_TRUE(prezziRw().exec(QStringLiteral("DELETE FROM PREZZI WHERE CODINTERNO = 'LAMZN15'")));
    ricarica();
    o_.TestMode = false;
    EXPECT_EQ(o_.GetCodiceLamiera(1, 1.5), QStringLiteral("NOCODE"));
    EXPECT_DOUBLE_EQ(Importo(o_.GetPrezzoKgLamiera(1, 1.5)), -1);
    // The price per kg signals a missing material with -1. Multiplied by 2 m2 x 1.5 mm x 7.8 it
    // would give -23.4, so the blank's price has to be a failed price instead.
    EXPECT_TRUE(o_.GetPrezzoPesoLamiera(1, 2, 1.5).IsFailedPrice()) << "not a negative price";
    // Three calls have met the same missing row by now, yet the list holds its code once and a
    // single note was shown.
    EXPECT_EQ(o_.GetComponentiMancanti(), QStringList{QStringLiteral("LAMZN15")});
    EXPECT_EQ(notes_->texts().size(), 1);
}

TEST_F(SheetPrices, ABlankIsPricedByItsWeight) {
    o_.Viteria = 2;
    struct Case {
        int materiale;
        double area, spessore, prezzo;
    };
    // Price per kg x m2 x mm x density, as 1 mm over 1 m2 is one cubic decimetre: the first row is
    // 1.52 x 2 x 1.5 x 7.8 = 35.568. A thickness of -1 takes the kind's default, 2 mm for kind 2
    // and 1.5 mm for kind 3. A zero or negative area costs 0 and is not a failed price.
    const Case cases[] = {
        {1, 2.0, 1.5, 1.52 * 2 * 1.5 * 7.8},
        {2, 1.0, -1, 5.60 * 1 * 2.0 * 2.7}, // aluminium: its default 2 mm, its density
        {-1, 1.0, 2.0, 5.60 * 2.0 * 2.7},   // the carpentry material, aluminium
        {3, 0.5, -1, 4.55 * 0.5 * 1.5 * 7.8},
        {1, 0, 1.5, 0},
        {1, -3, 1.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.materiale << " " << c.area << " " << c.spessore);
        EXPECT_NEAR(Importo(o_.GetPrezzoPesoLamiera(c.materiale, c.area, c.spessore)), c.prezzo, 1e-4);
    }
    EXPECT_TRUE(o_.GetPrezzoPesoLamiera(1, 1, 1.2).IsFailedPrice()) << "1.2 mm has no material";
}

TEST_F(SheetPrices, TheCasingSheetByIndexWidthAndWeight) {
    struct Case {
        int indice;
        const char* descrizione;
        double spessore, densita, prezzoKg;
    };
    // Indices 0 and 5 fall back to the sheet of index 1, and 6 shares the sheet of 4.
    const Case cases[] = {
        {1, "Lamiera copertura zincata 8/10", 0.8, 7.8, 1.70},
        {2, "Lamiera copertura alluminio 10/10", 1.0, 2.7, 5.90},
        {3, "Lamiera copertura inox 8/10", 0.8, 7.8, 5.00},
        {4, "Lamiera copertura preverniciata 8/10", 0.8, 7.8, 2.05},
        {6, "Lamiera copertura preverniciata 8/10", 0.8, 7.8, 2.05},
        {5, "Lamiera copertura zincata 8/10", 0.8, 7.8, 1.70},
        {0, "Lamiera copertura zincata 8/10", 0.8, 7.8, 1.70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.indice);
        // Set to a value other than the row's 1000 before each call, so the check below proves
        // that the call writes the width.
        o_.LarghezzaLamieraCopertura = 800;
        const double peso = c.spessore * 10 * c.densita;
        EXPECT_NEAR(Importo(o_.GetPrezzoLamieraCarpenteria(c.indice, 10, false)), c.prezzoKg * peso, 1e-3);
        EXPECT_DOUBLE_EQ(o_.SpessoreLamieraCopertura, c.spessore);
        EXPECT_DOUBLE_EQ(o_.PesiUnita[8], peso);
        EXPECT_EQ(o_.LarghezzaLamieraCopertura, 1000) << "the row's sheet size";
        const infoCompStrut& s = o_.ComponentiStruttura[9];
        EXPECT_EQ(s.Descrizione, QLatin1String(c.descrizione));
        EXPECT_DOUBLE_EQ(Importo(s.Prezzo), c.prezzoKg);
        EXPECT_DOUBLE_EQ(s.Peso, peso);
    }
    // With the add flag the unit's sheet weight grows; without, it is the last call's.
    o_.GetPrezzoLamieraCarpenteria(1, 10, false);
    // The flag adds to PesiUnita[8] only: 62.4 + 31.2 = 93.6 kg for the unit, while entry 9 keeps
    // the 31.2 kg of the last call.
    o_.GetPrezzoLamieraCarpenteria(1, 5, true);
    EXPECT_DOUBLE_EQ(o_.PesiUnita[8], 0.8 * 15 * 7.8);
    EXPECT_DOUBLE_EQ(o_.ComponentiStruttura[9].Peso, 0.8 * 5 * 7.8);
    // A unit wider than the row's limit (walls included) takes the second price.
    o_.Base = 2100;
    // 2100 plus the walls exceeds the limit of 2100, so the price per kg goes from 1.70 to 1.95
    // and the description changes with it.
    EXPECT_NEAR(Importo(o_.GetPrezzoLamieraCarpenteria(1, 10, false)), 1.95 * 0.8 * 10 * 7.8, 1e-3);
    EXPECT_EQ(o_.ComponentiStruttura[9].Descrizione,
              QStringLiteral("Lamiera copertura zincata 8/10, giuntata"));
    EXPECT_DOUBLE_EQ(Importo(o_.ComponentiStruttura[9].Prezzo), 1.95);
    // Width plus walls now comes to exactly 2100, the last value that still takes the first price.
    o_.Base = 2100 - o_.GetSpessorePareti(-1);
    EXPECT_NEAR(Importo(o_.GetPrezzoLamieraCarpenteria(1, 10, false)), 1.70 * 0.8 * 10 * 7.8, 1e-3)
        << "a limit equal to the width keeps the first";
    EXPECT_TRUE(o_.GetComponentiMancanti().isEmpty());
}

TEST_F(SheetPrices, TheDrainPanSheetGivesItsPieceLimitsAndWeight) {
    struct Case {
        int indice;
        double spessore, densita, prezzoKg;
    };
    const Case cases[] = {{1, 1.0, 7.8, 1.75}, {2, 1.5, 2.7, 6.10}, {3, 1.0, 7.8, 5.20}, {7, 1.0, 7.8, 1.75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.indice);
        // Both limits start at 1 so that 2300 and 1500 can only come from the call. Index 7 falls
        // back to the sheet of index 1.
        o_.LunghezzaMaxBacinella = o_.LarghezzaMaxBacinella = 1;
        double peso = -1;
        const double prezzo = Importo(o_.GetPrezzoLamieraBacinella(c.indice, 2, &peso));
        EXPECT_NEAR(prezzo, c.prezzoKg * peso, 1e-3);
        // For index 1, 1.0 mm x 2 m2 x 7.8 = 15.6 kg, which at 1.75 per kg costs 27.30.
        EXPECT_DOUBLE_EQ(peso, c.spessore * 2 * c.densita);
        EXPECT_DOUBLE_EQ(o_.ComponentiStruttura[10].Peso, peso);
        EXPECT_DOUBLE_EQ(Importo(o_.ComponentiStruttura[10].Prezzo), c.prezzoKg);
        EXPECT_EQ(o_.LunghezzaMaxBacinella, 2300);
        EXPECT_EQ(o_.LarghezzaMaxBacinella, 1500);
    }
    // The weight pointer is optional.
    EXPECT_EQ(Importo(o_.GetPrezzoLamieraBacinella(1, 0, nullptr)), 0) << "no area, no weight";
}

// A missing sheet row is reported and prices nothing; the sizes the unit
// had stay (a drain-pan depth limit of 0 would leave the depth division
// without an end).
TEST_F(SheetPrices, AMissingSheetRowIsReportedAndLeavesTheSizes) {
    // No ricarica() follows here: the calls below must notice the deleted rows without the
    // catalogue being loaded again.
    ASSERT_TRUE(prezziRw().exec(
        QStringLiteral("DELETE FROM [COMPONENTI STRUTTURA] WHERE CODICE IN ('LAMZN', 'LAMZNBAC')")));
    o_.TestMode = false;
    // Fills the weight, thickness, width and entry 9 from a sheet that exists, 27 kg of aluminium,
    // so anything left over after the failed call would show.
    o_.GetPrezzoLamieraCarpenteria(2, 10, false);
    ASSERT_GT(o_.PesiUnita[8], 0);
    EXPECT_EQ(Importo(o_.GetPrezzoLamieraCarpenteria(1, 10, false)), 0);
    EXPECT_EQ(o_.PesiUnita[8], 0) << "not the aluminium sheet's weight";
    EXPECT_EQ(o_.SpessoreLamieraCopertura, 0);
    EXPECT_TRUE(o_.ComponentiStruttura[9].Mancante);
    EXPECT_TRUE(o_.ComponentiStruttura[9].Descrizione.isEmpty());
    EXPECT_EQ(o_.LarghezzaLamieraCopertura, 1000);
    double peso = -1;
    // Differs from the 2300 of the deleted row, so the check below can tell a kept limit from one
    // that was read.
    o_.LunghezzaMaxBacinella = 2000;
    EXPECT_EQ(Importo(o_.GetPrezzoLamieraBacinella(1, 3, &peso)), 0);
    EXPECT_EQ(peso, 0);
    EXPECT_EQ(o_.LunghezzaMaxBacinella, 2000);
    EXPECT_EQ(o_.LarghezzaMaxBacinella, 1500);
    // Asks for the missing casing sheet a second time; the list and the notes must not grow.
    o_.GetPrezzoLamieraCarpenteria(1, 10, false);
    EXPECT_EQ(o_.GetComponentiMancanti(), (QStringList{QStringLiteral("LAMZN"), QStringLiteral("LAMZNBAC")}));
    EXPECT_EQ(notes_->texts().size(), 2) << "each once";
}
