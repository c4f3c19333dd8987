// Droplet separators: the division of the passage, the price from the demo
// separator price list with its discounts, the weight and the velocity.
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "sections/framework/BaseSect.h"
#include "tests/sections/ModelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zan;

namespace {

// A section at position 1 whose fin counts the test sets.
class Sezione : public CBaseSect {
public:
    Sezione() { Posizione = 1; }
    double GetVariabile(const QString& nome) override {
        if (nome == QLatin1String("ALETTESEP")) return aletteSep;
        if (nome == QLatin1String("ALETTERAD")) return aletteRad;
        return CBaseSect::GetVariabile(nome);
    }
    double aletteSep = 0, aletteRad = 0;
};

class Separators : public zantest::ModelFixture {
protected:
    db::Database scrivibile() {
        db::Database d;
        d.open(path("prezzi.mdb"), db::Access::ReadWrite);
        return d;
    }
    void Passaggio(int W, int H) {
        o_.Base1 = W;
        o_.Alt1 = H;
    }
    QStringList messaggi() { return notes_->texts(); }
    COffer o_;
    Sezione s_;
};

} // namespace

// Pieces across the width above 2500 mm and across the height above 2420
// mm, each at most 2275 mm, 80 mm apart.
TEST(SeparatorDivision, ThePassageIsDividedIntoPieces) {
    struct Caso {
        int W, H, pezzi, larghezza, altezza;
    };
    const std::vector<Caso> casi = {
        {2500, 2420, 1, 2500, 2420}, // at both limits: one piece
        {3000, 1800, 2, 1460, 1800}, {1800, 2600, 2, 1800, 1260},
        {2501, 2421, 4, 1210, 1170}, // whole millimetres: 1210.5 and 1170.5
        {5000, 1000, 3, 1613, 1000}, // 5000 / 2275 rounded up: 3 of (5000 - 160) / 3
        {4550, 4550, 4, 2235, 2235}, // exactly twice 2275
        {1000, 520, 1, 1000, 520},
    };
    for (const Caso& c : casi) {
        COffer o;
        Sezione s;
        o.Base1 = c.W;
        o.Alt1 = c.H;
        int w = -1, h = -1;
        EXPECT_EQ(o.CalcolaDimSeparatore(&s, w, h), c.pezzi) << c.W << " x " << c.H;
        EXPECT_EQ(w, c.larghezza) << c.W << " x " << c.H;
        EXPECT_EQ(h, c.altezza) << c.W << " x " << c.H;
    }
    COffer o;
    int w = -1, h = -1;
    EXPECT_EQ(o.CalcolaDimSeparatore(nullptr, w, h), 0);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

// Demo prices: 35 + rate x LEN x column height (kind 1: 95, 3: 140, 6: 185
// euro/m2; material 1 x 0.8, 3 x 1.7), less 30 % (material 2), 20 % (3) or
// 25 % (others).
TEST_F(Separators, PriceByWidthStepHeightColumnAndDiscount) {
    struct Caso {
        std::string nome;
        int W, H, tipo, materiale;
        double prezzo;
    };
    const std::vector<Caso> casi = {
        {"500 high: column 5", 1000, 500, 3, 2, (35 + 140 * 0.5) * 0.7},
        {"480 high: column 5", 1000, 480, 3, 2, (35 + 140 * 0.5) * 0.7},
        {"520 high: column 6 (550)", 1000, 520, 3, 2, (35 + 140 * 0.55) * 0.7},
        {"1010 wide: the 1250 row", 1010, 520, 3, 2, (35 + 140 * 1.25 * 0.55) * 0.7},
        {"material 1: the others' discount", 1000, 1000, 1, 1, (35 + 95 * 0.8) * 0.75},
        {"material 3", 2000, 2000, 6, 3, (35 + 185 * 1.7 * 4) * 0.8},
        {"one piece 2500 x 2420: column 44 (2450)", 2500, 2420, 1, 2, (35 + 95 * 2.5 * 2.45) * 0.7},
        {"3000 x 1800: pieces of 1460 x 1800", 3000, 1800, 1, 2, (35 + 95 * 1.5 * 1.8) * 0.7},
    };
    for (const Caso& c : casi) {
        Passaggio(c.W, c.H);
        const COleCurrency p = o_.GetPrezzoSeparatore(&s_, c.tipo, c.materiale);
        EXPECT_NEAR(CurrencyToDouble(p), c.prezzo, 0.0051) << c.nome;
    }
    EXPECT_TRUE(messaggi().isEmpty());

    double sconto = -1;
    ASSERT_TRUE(COffer::GetScontoSeparatore(2, sconto));
    EXPECT_EQ(sconto, 0.30);
    ASSERT_TRUE(COffer::GetScontoSeparatore(7, sconto));
    EXPECT_EQ(sconto, 0.25);
}

// No separator: no price and no message. A missing row or height column:
// no price, told once.
TEST_F(Separators, NoPriceWithoutASeparatorOrItsRow) {
    Passaggio(1000, 1000);
    EXPECT_TRUE(o_.GetPrezzoSeparatore(&s_, 2, 2).IsFailedPrice());
    EXPECT_TRUE(o_.GetPrezzoSeparatore(&s_, 3, -1).IsFailedPrice());
    EXPECT_TRUE(o_.GetPrezzoSeparatore(nullptr, 3, 2).IsFailedPrice());
    Passaggio(0, 1000);
    EXPECT_TRUE(o_.GetPrezzoSeparatore(&s_, 3, 2).IsFailedPrice());
    EXPECT_TRUE(messaggi().isEmpty());

    Passaggio(1000, 1000);
    EXPECT_TRUE(o_.GetPrezzoSeparatore(&s_, 3, 4).IsFailedPrice()) << "material 4 has no rows";
    EXPECT_TRUE(o_.GetPrezzoSeparatore(&s_, 3, 4).IsFailedPrice());
    EXPECT_EQ(messaggi().size(), 1);

    {
        db::Database d = scrivibile();
        ASSERT_TRUE(d.exec(QStringLiteral("INSERT INTO [PREZZI SEPARATORI] (TIPO, MATERIALE, LEN, H500) "
                                          "VALUES (1, 9, 3000, 50)")));
    }
    Passaggio(1000, 500);
    EXPECT_NEAR(CurrencyToDouble(o_.GetPrezzoSeparatore(&s_, 1, 9)), 50 * 0.75, 1e-9);
    Passaggio(1000, 1000);
    EXPECT_TRUE(o_.GetPrezzoSeparatore(&s_, 1, 9).IsFailedPrice()) << "an empty height column";
    EXPECT_EQ(messaggi().size(), 2);

    {
        db::Database d = scrivibile();
        ASSERT_TRUE(d.exec(QStringLiteral("DROP TABLE [SCONTI SEPARATORI]")));
    }
    Passaggio(1000, 500);
    EXPECT_TRUE(o_.GetPrezzoSeparatore(&s_, 3, 2).IsFailedPrice()) << "discounts that cannot be read";
    ASSERT_GT(messaggi().size(), 2) << "the failed query is told";
    for (qsizetype i = 2; i < messaggi().size(); ++i)
        EXPECT_FALSE(messaggi()[i].startsWith(QStringLiteral("Prezzo separatore"))) << "and not once more";
}

// Weights of one 1000 x 1000 piece with 10 fins (P = 4.16 m, fins 1.075 x 10),
// worked by hand; kind 6 counts the section's ALETTERAD fins, the others ALETTESEP.
TEST(SeparatorWeight, ByKindAndMaterial) {
    struct Caso {
        int tipo, materiale;
        double peso;
    };
    const std::vector<Caso> casi = {
        {6, 2, 10.75 * 0.19 * 2.7 + 4.16 * 0.205 * 2.7 * 2},
        {6, 4, 10.75 * 0.19 * 2.7 + 4.16 * 0.205 * 2.7 * 2},
        {3, 2, 10.75 * 0.25 * 2.7 + 4.16 * 0.275 * 2.7 * 2},
        {3, 3, 4.16 * 0.275 * 7.81 * 1.5 + 10.75 * 0.25 * 7.81},
        {1, 2, 10.75 * 0.135 * 2.7 + 4.16 * 0.16 * 2.7 * 2},
        {1, 4, 4.16 * 0.16 * 7.81 * 1.5 + 10.75 * 0.135 * 7.81},
        {2, 2, 0},
        {3, -1, 0},
    };
    for (const Caso& c : casi) {
        COffer o;
        Sezione s;
        s.aletteRad = 10;
        s.aletteSep = 10;
        (c.tipo == 6 ? s.aletteSep : s.aletteRad) = 999; // the other variable is not read
        o.Base1 = 1000;
        o.Alt1 = 1000;
        EXPECT_NEAR(o.GetPesoSeparatore(&s, c.tipo, c.materiale, true), c.peso, 1e-9)
            << c.tipo << "/" << c.materiale;
        EXPECT_NEAR(o.GetPesoSeparatore(&s, c.tipo, c.materiale, false), c.peso, 1e-9);
    }
    // The bank: two pieces of 1460 x 1800.
    COffer o;
    Sezione s;
    s.aletteSep = 40;
    o.Base1 = 3000;
    o.Alt1 = 1800;
    const double uno = o.GetPesoSeparatore(&s, 1, 2, true);
    EXPECT_NEAR(uno, (1.8 + 0.075) * 40 * 0.135 * 2.7 + (2 * 1.46 + 2 * 1.8 + 0.16) * 0.16 * 2.7 * 2, 1e-9);
    EXPECT_NEAR(o.GetPesoSeparatore(&s, 1, 2, false), 2 * uno, 1e-9);
}

TEST(SeparatorVelocity, AirFlowOverTheFaceOfThePieces) {
    COffer o;
    Sezione s;
    o.Base1 = 3000;
    o.Alt1 = 1800;
    o.Portata = 20000;
    // 2 x 1.46 x 1.8 = 5.256 m2: 20000 / (5.256 x 3600) = 1.0570 m/s.
    EXPECT_EQ(o.GetVelocitaSeparatore(&s), 1.06);
    o.Alt1 = 0;
    EXPECT_EQ(o.GetVelocitaSeparatore(&s), 0);
    EXPECT_EQ(o.GetVelocitaSeparatore(nullptr), 0);
}
