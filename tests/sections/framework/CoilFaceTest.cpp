// The face of a coil-like section and the drain pans under a run of
// sections in the module drawing.
#include "sections/framework/BaseSect.h"

#include "offer/Offer.h"
#include "tests/sections/ModelFixture.h"
#include "tests/sections/framework/DamperUnit.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace zan;
using zantest::ModelFixture;

namespace {

bool allFinite(const CArrayCad& cad) {
    for (const infoOggettiCad& o : cad)
        if (!std::isfinite(o.X1) || !std::isfinite(o.X2) || !std::isfinite(o.Y1) || !std::isfinite(o.Y2))
            return false;
    return true;
}

// A section whose fold count is given.
class Faccia : public CBaseSect {
public:
    explicit Faccia(short pieghe) : pieghe_(pieghe) { IdSezione = SezBatteriaCalda; }
    short GetTipoPiega() const override { return pieghe_; }

private:
    short pieghe_;
};

CBaseSect* addValid(COffer& o, int type, int length) {
    CBaseSect* s = zantest::AddDamperSection(o, type);
    if (s) {
        s->Valida = 1;
        s->Lunghezza = length;
    }
    return s;
}

// The upright lines of a view at x.
std::vector<const infoOggettiCad*> upright(const CArrayCad& cad, short view, double x) {
    std::vector<const infoOggettiCad*> out;
    for (const infoOggettiCad& o : cad)
        if (o.vista == view && o.tipo == 1 && o.X1 == o.X2 && std::abs(o.X1 - x) < 1e-9) out.push_back(&o);
    return out;
}

int count(const CArrayCad& cad, int kind, short view = -1) {
    int n = 0;
    for (const infoOggettiCad& o : cad)
        if (o.tipo == kind && (view == -1 || o.vista == view)) ++n;
    return n;
}

} // namespace

// The fold lines split the face in n + 1 parts from 10 mm in; a single
// fold line stands 25 mm right of the middle. Fold counts below 1 count as 1.
TEST_F(ModelFixture, FoldLinesOfTheFace) {
    struct Case {
        short folds;
        std::vector<double> xs;
    };
    const double a = 100, b = 600;
    for (const Case& c :
         {Case{1, {a + 10 + 300 + 25}}, Case{0, {a + 10 + 300 + 25}}, Case{-2, {a + 10 + 300 + 25}},
          Case{3, {a + 10 + 150, a + 10 + 300, a + 10 + 450}}}) {
        COffer o;
        zantest::SizeDamperUnit(o);
        Faccia f(c.folds);
        f.Offerta = &o;
        f.Valida = 1;
        f.Lunghezza = int(b);
        f.Posizione = 1;
        infoPannelliSezione m;
        f.BuildPieghe(&m, a, b, false, -1);
        const double hw = f.GetMezzoSpessorePareti();
        const double d = f.GetMargineAltezza() + hw, H = f.GetAltezzaNetta();
        std::vector<double> folds;
        for (const infoOggettiCad& r : m.OggettiCad)
            if (r.vista == 1 && r.tipo == 1 && r.X1 == r.X2 && r.Y2 - r.Y1 == H && r.Y1 == d)
                folds.push_back(r.X1);
        ASSERT_EQ(folds.size(), c.xs.size()) << c.folds;
        for (size_t i = 0; i < folds.size(); ++i)
            EXPECT_DOUBLE_EQ(folds[i], c.xs[i]) << c.folds;
        EXPECT_TRUE(allFinite(m.OggettiCad));
    }
}

// The face, its two frame strips in both elevations and the plan; a
// length not above 0 adds nothing.
TEST_F(ModelFixture, FaceFrameAndNothingWithoutLength) {
    COffer o;
    zantest::SizeDamperUnit(o);
    CBaseSect* s = addValid(o, SezBatteriaCalda, 600);
    for (double length : {0.0, -10.0, double(NAN)}) {
        infoPannelliSezione m;
        s->BuildPieghe(&m, 100, length, false, -1);
        EXPECT_TRUE(m.OggettiCad.empty()) << length;
    }
    infoPannelliSezione m;
    s->BuildPieghe(&m, 100, 600, false, -1);
    EXPECT_EQ(count(m.OggettiCad, 2, 1), 3);
    EXPECT_EQ(count(m.OggettiCad, 2, 3), 3);
    EXPECT_EQ(count(m.OggettiCad, 2, 4), 3);
    const double hw = s->GetMezzoSpessorePareti();
    const double d = s->GetMargineAltezza() + hw;
    for (const infoOggettiCad& r : m.OggettiCad) {
        EXPECT_EQ(r.layer, QStringLiteral("int"));
        EXPECT_EQ(r.proprietario, 1);
        if (r.tipo == 2 && r.vista == 1) {
            EXPECT_DOUBLE_EQ(r.X2, 600) << "the rectangle's width";
        }
    }
    EXPECT_DOUBLE_EQ(m.OggettiCad[0].Y1, d);
    EXPECT_DOUBLE_EQ(m.OggettiCad[0].Y2, d + s->GetAltezzaNetta());
    EXPECT_TRUE(allFinite(m.OggettiCad));
    // The elevations and the plan have their own groups.
    EXPECT_NE(m.OggettiCad.front().gruppo, m.OggettiCad.back().gruppo);
}

// The end lines at the face's end: a cooling coil, and a section followed
// by a coil without a panel division, have none (unless the kind skips
// the folds test); otherwise two in the elevation and two in the plan.
TEST_F(ModelFixture, FaceEndLines) {
    struct Case {
        int type, nextType;
        size_t lines;
    };
    for (const Case& c :
         {Case{SezBatteriaCalda, SezSilenziatore, 2}, Case{SezBatteriaFredda, SezSilenziatore, 0},
          Case{SezBatteriaCalda, SezBatteriaFredda, 0}, Case{SezBatteriaCalda, -1, 2}}) {
        COffer o;
        zantest::SizeDamperUnit(o);
        CBaseSect* s = addValid(o, c.type, 600);
        if (c.nextType != -1) addValid(o, c.nextType, 500);
        infoPannelliSezione m;
        s->BuildPieghe(&m, 100, 600, false, -1);
        EXPECT_EQ(upright(m.OggettiCad, 1, 700).size(), c.lines) << c.type << " " << c.nextType;
        EXPECT_EQ(upright(m.OggettiCad, 4, 700).size(), c.lines) << c.type << " " << c.nextType;
    }
}

// The tube zigzag: rows of n + 1 diagonal steps inside the face's plan
// box, the last of each row 25 short.
TEST_F(ModelFixture, TubeZigzagInsideTheFace) {
    COffer o;
    zantest::SizeDamperUnit(o);
    CBaseSect* s = addValid(o, SezBatteriaCalda, 600);
    infoPannelliSezione m;
    s->BuildPieghe(&m, 100, 600, false, -1);
    const double W1 = s->GetBaseNetta();
    const double step = 600.0 / 2;
    const int rows = int(W1 / step);
    int diagonals = 0;
    double maxX = -1e9;
    for (const infoOggettiCad& r : m.OggettiCad)
        if (r.vista == 4 && r.tipo == 1 && r.X1 != r.X2 && r.Y1 != r.Y2) {
            ++diagonals;
            maxX = std::max({maxX, r.X1, r.X2});
        }
    EXPECT_EQ(diagonals, rows * 2);
    EXPECT_DOUBLE_EQ(maxX, 100 + 10 + 2 * step - 25);
}

// Pan kinds 1 to 3 draw; 10, 4 and above draw nothing; above 10 a single
// pan of kind k - 10.
TEST_F(ModelFixture, DrainPanKinds) {
    struct Case {
        double type;
        int outlets; // per elevation
    };
    for (const Case& c : {Case{1, 3}, Case{2, 3}, Case{3, 3}, Case{4, 0}, Case{0, 0}, Case{10, 0},
                          Case{11, 1}, Case{13, 1}, Case{14, 0}}) {
        COffer o;
        zantest::SizeDamperUnit(o);
        o.LunghezzaMaxBacinella = 1000;
        CBaseSect* s = addValid(o, SezBatteriaFredda, 2400);
        s->TipoBacinella = c.type;
        infoPannelliSezione m;
        s->BuildBacinelle(&m, 2400, s);
        EXPECT_EQ(count(m.OggettiCad, 3, 1), c.outlets) << c.type;
        EXPECT_EQ(count(m.OggettiCad, 3, 3), c.outlets) << c.type;
        EXPECT_TRUE(allFinite(m.OggettiCad));
    }
}

// A run longer than the maximum pan length is split into pans of equal
// length unless the unit's width fits the maximum less twice the pan
// height; the pans follow one another from the section's start.
TEST_F(ModelFixture, DrainPansSplitAlongTheRun) {
    struct Case {
        int maxLength;
        double length;
        int pans;
    };
    for (const Case& c :
         {Case{1000, 2400, 3}, Case{1000, 900, 1}, Case{2300, 5000, 1}, Case{1000, 5000, 6}}) {
        COffer o;
        zantest::SizeDamperUnit(o);
        o.LunghezzaMaxBacinella = c.maxLength;
        CBaseSect* s = addValid(o, SezBatteriaFredda, 2400);
        infoPannelliSezione m;
        m.InizioSezione = 500;
        s->BuildBacinelle(&m, c.length, s);
        ASSERT_EQ(count(m.OggettiCad, 3, 1), c.pans) << c.maxLength << " " << c.length;
        const double C = c.length / c.pans;
        const double x0 = 500 + o.GetProfiloSerie(-1);
        // The first pan's bottom runs from the start over one pan length.
        const infoOggettiCad& bottom = m.OggettiCad[0];
        EXPECT_DOUBLE_EQ(bottom.X1, x0);
        EXPECT_DOUBLE_EQ(bottom.X2, x0 + C);
        EXPECT_EQ(bottom.layer, QStringLiteral("BACINELLE"));
        EXPECT_DOUBLE_EQ(bottom.attributo, 0.02);
        for (const infoOggettiCad& r : m.OggettiCad)
            if (r.tipo == 3) {
                EXPECT_NEAR(std::fmod(r.X1 - x0 - C / 2, C), 0, 1e-6) << "the outlet in each pan's middle";
                EXPECT_DOUBLE_EQ(r.X2 - r.X1, 16.5);
            }
    }
}

// The outlet text once per pan, in view 1 only.
TEST_F(ModelFixture, DrainPanOutletTextOnceInView1) {
    COffer o;
    zantest::SizeDamperUnit(o);
    o.LunghezzaMaxBacinella = 1000;
    CBaseSect* s = addValid(o, SezBatteriaFredda, 2400);
    infoPannelliSezione m;
    s->BuildBacinelle(&m, 2400, s);
    EXPECT_EQ(count(m.OggettiCad, 11), 3);
    EXPECT_EQ(count(m.OggettiCad, 11, 1), 3);
    for (const infoOggettiCad& r : m.OggettiCad)
        if (r.tipo == 11) {
            EXPECT_EQ(r.testo, QString::fromUtf8("\xC3\x98 1\"G"));
            EXPECT_EQ(r.layer, QStringLiteral("QUOTEESECUTIVO"));
            EXPECT_DOUBLE_EQ(r.attributo, 30);
            EXPECT_DOUBLE_EQ(r.scala, 2.0);
            EXPECT_DOUBLE_EQ(r.X2 - r.X1, 30);
            EXPECT_DOUBLE_EQ(r.Y1 - r.Y2, o.GetAltezzaBasamento(0) + 100);
        }
}

// No maximum pan length (a divisor of 0 from the data) draws nothing;
// runs up to 50 mm draw nothing.
TEST_F(ModelFixture, DrainPansWithoutMaximumOrLength) {
    struct Case {
        int maxLength;
        double length;
        double type;
        size_t records;
    };
    for (const Case& c : {Case{0, 2400, 1, 0}, Case{-100, 2400, 1, 0}, Case{0, 2400, 11, 9},
                          Case{1000, 50, 1, 0}, Case{1000, 51, 1, 9}}) {
        COffer o;
        zantest::SizeDamperUnit(o);
        o.LunghezzaMaxBacinella = c.maxLength;
        CBaseSect* s = addValid(o, SezBatteriaFredda, 2400);
        s->TipoBacinella = c.type;
        infoPannelliSezione m;
        s->BuildBacinelle(&m, c.length, s);
        EXPECT_EQ(m.OggettiCad.size(), c.records) << c.maxLength << " " << c.length << " " << c.type;
    }
}

// Without a given length the run of sections that need a pan is summed,
// its pan lengths kept in ValoriBacinella.
TEST_F(ModelFixture, DrainPanRunLength) {
    COffer o;
    zantest::SizeDamperUnit(o);
    o.LunghezzaMaxBacinella = 2300;
    CBaseSect* cool = addValid(o, SezBatteriaFredda, 600);
    addValid(o, SezUmidifVapore, 900);
    addValid(o, SezSilenziatore, 1000);
    infoPannelliSezione m;
    cool->BuildBacinelle(&m, 0, cool);
    ASSERT_FALSE(cool->ValoriBacinella.empty());
    double sum = 0;
    for (double v : cool->ValoriBacinella)
        sum += v;
    EXPECT_DOUBLE_EQ(sum, 1500);
    ASSERT_FALSE(m.OggettiCad.empty());
    EXPECT_DOUBLE_EQ(m.OggettiCad[0].X2 - m.OggettiCad[0].X1, 1500);
}

// The lip: at the drain-pan height over the pan ends with height -1,
// else at its own height.
TEST_F(ModelFixture, DrainPanLip) {
    struct Case {
        unsigned char flag;
        double height;
        int lines; // level lines of view 1 besides the bottom
    };
    for (const Case& c : {Case{0, -1, 0}, Case{1, -1, 1}, Case{1, 15, 1}}) {
        COffer o;
        zantest::SizeDamperUnit(o);
        CBaseSect* s = addValid(o, SezBatteriaFredda, 600);
        s->LabbroBacinella = c.flag;
        s->AltezzaLabbroBacinella = c.height;
        infoPannelliSezione m;
        s->BuildBacinelle(&m, 600, s);
        const double h = s->GetAltezzaBacinella();
        const double bottom = m.OggettiCad[0].Y1;
        int lips = 0;
        for (const infoOggettiCad& r : m.OggettiCad)
            if (r.vista == 1 && r.tipo == 1 && r.Y1 == r.Y2 && r.Y1 != bottom) {
                ++lips;
                EXPECT_DOUBLE_EQ(r.Y1, bottom + (c.height == -1 ? h : c.height));
            }
        EXPECT_EQ(lips, c.lines);
    }
}
