// The fan's structure: only the first part of a module does the work, the
// height limit of the intermediate uprights, the panel component's limits
// looked up by the fan's insulation, and the framing of the outlet damper.
#include "sections/fans/VentPannelli.h"
#include "tests/sections/fans/VentDisegnoFixture.h"

#include <gtest/gtest.h>

namespace zan {
namespace {

class VentStruttura : public zantest::VentCadFixture {};

constexpr int kHoused = 8;

infoPannelliSezione Modulo(CVentMandata& v, int parte = 0) {
    infoPannelliSezione m;
    m.Sezioni = {&v};
    m.TipoModulo = parte;
    m.BaseModulo = v.Offerta->GetBase(v.Posizione);
    return m;
}

int Profili(const infoPannelliSezione& m) {
    int n = 0;
    for (const infoPareteSezione& w : m.Pareti)
        n += w.Omega.GetSize();
    return n;
}

TEST_F(VentStruttura, ASecondPartOfTheModuleOnlyClearsItsHandledFlag) {
    for (const int parte : {1, 2}) {
        SCOPED_TRACE(parte);
        COffer o;
        CVentMandata* v = zantest::UnitaVentilatore(o, kHoused);
        ASSERT_TRUE(v);
        infoPannelliSezione m = Modulo(*v, parte);
        v->pannelliDoppi = true;
        v->BuildComponentiStruttura(&m);
        EXPECT_EQ(m.Valido, 0);
        EXPECT_EQ(Profili(m), 0);
        EXPECT_TRUE(v->pannelliDoppi) << "left for the first part's run";
    }
}

TEST_F(VentStruttura, UprightsFromAHeightAbove1600WithTheWalls) {
    // The fan first of its run: wall 2 is closed only by the upright rule.
    for (const auto& [altezza, chiusa] : {std::pair{1600, 0}, std::pair{1601, 1}}) {
        SCOPED_TRACE(altezza);
        COffer o;
        CVentMandata* v = zantest::UnitaVentilatore(o, kHoused, {{opzvent::Disposizione, 148}}, true);
        ASSERT_TRUE(v);
        o.Altezza = altezza - o.GetSpessorePareti(-1);
        ASSERT_EQ(o.GetAltezza(v->Posizione) + o.GetSpessorePareti(-1), altezza);
        infoPannelliSezione m = Modulo(*v);
        v->BuildComponentiStruttura(&m);
        EXPECT_EQ(m.Valido, 1);
        EXPECT_EQ(m.LatiChiusi[0], 1) << "first of its run";
        EXPECT_EQ(m.LatiChiusi[2], chiusa);
    }
}

TEST_F(VentStruttura, ThePanelLimitsAreThoseOfTheFansPanelCode) {
    // The unit's panel 5-1-1-1 has its row; with option 62 = 548 the fan's
    // insulation 3 is looked up, which has none: the limits stay unread.
    for (const auto& [opzione, a, b] : {std::tuple{0, 1200.0, 2500.0}, std::tuple{548, -1.0, -1.0}}) {
        SCOPED_TRACE(opzione);
        COffer o;
        CVentMandata* v = zantest::UnitaVentilatore(o, kHoused, {{62, opzione}});
        ASSERT_TRUE(v);
        infoPannelliSezione m = Modulo(*v);
        v->BuildComponentiStruttura(&m);
        EXPECT_EQ(v->maxPannelloA, a);
        EXPECT_EQ(v->maxPannelloB, b);
    }
}

TEST_F(VentStruttura, TheDamperFramingGoesToTheWallInversionGivesAndNotToTheRoof) {
    struct Caso {
        int serranda, inv;
        int parete; // the wall with the damper's uprights, -1 none
    };
    // Damper 760 x 500 mm on the end wall; the limits unread (-1): framing needed.
    for (const Caso& c : {Caso{477, 0, 0}, Caso{477, 1, 2}, Caso{476, 0, -1}, Caso{475, 0, -1}}) {
        SCOPED_TRACE(testing::Message() << c.serranda << " inv " << c.inv);
        COffer o;
        CVentMandata* v = zantest::UnitaVentilatore(o, kHoused, {{176, c.serranda}, {62, 548}});
        ASSERT_TRUE(v);
        v->INV = c.inv;
        v->Serranda.B = 760;
        v->Serranda.H = 500;
        infoPannelliSezione m = Modulo(*v);
        v->BuildComponentiStruttura(&m);
        int montanti = 0, traversi = 0;
        for (int w : {0, 2})
            for (int k = 0; k < m.Pareti[size_t(w)].Omega.GetSize(); ++k) {
                const infoOmega& om = m.Pareti[size_t(w)].Omega[k];
                if (om.ORIZZONTALE && om.LUNGHEZZA == 760 && w == c.parete) ++traversi;
                if (!om.ORIZZONTALE && w == c.parete) ++montanti;
            }
        if (c.parete < 0) {
            EXPECT_EQ(traversi, 0);
            continue;
        }
        EXPECT_EQ(traversi, 2) << "the damper's two cross pieces";
        EXPECT_GE(montanti, 2);
        EXPECT_EQ(m.LatiChiusi[c.parete], 1);
    }
}

TEST_F(VentStruttura, AnEqualProfileIsNotAddedTwice) {
    COffer o;
    CVentMandata* v = zantest::UnitaVentilatore(o, kHoused, {{176, 477}});
    ASSERT_TRUE(v);
    v->Serranda.B = 760;
    v->Serranda.H = 500;
    infoPannelliSezione m = Modulo(*v);
    v->BuildComponentiStruttura(&m);
    const int prima = Profili(m);
    v->BuildComponentiStruttura(&m);
    EXPECT_EQ(Profili(m), prima);
}

} // namespace
} // namespace zan
