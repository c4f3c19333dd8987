// The fan's panels: the article codes of the panels it stands on, the
// outlet opening cut into the end wall (or roof) that carries it, a panel
// the outlet fills left out, the free outlet that cuts nothing, and a
// module short of walls reported as a casing failure.
#include "sections/fans/VentPannelli.h"
#include "tests/sections/fans/VentDisegnoFixture.h"

#include <gtest/gtest.h>

namespace zan {
namespace {

using zantest::OpzioniVent;

class VentPannelli : public zantest::VentCadFixture {};

constexpr int kHoused = 8; // THLZ 500, housed

// A module record of the fan alone: six walls of one panel each, sized like
// the fan's casing, the end walls closed.
infoPannelliSezione ModuloDi(CVentMandata& v) {
    COffer& o = *v.Offerta;
    infoPannelliSezione m;
    m.Sezioni = {&v};
    m.BaseModulo = o.GetBase(v.Posizione);
    m.AltezzaModulo = o.GetAltezza(v.Posizione);
    m.LatiChiusi[0] = m.LatiChiusi[2] = 1;
    const double L = std::max(0, v.GetLunghezza());
    const double larghezza[6] = {m.BaseModulo, L, m.BaseModulo, L, L, L};
    const double altezza[6] = {m.AltezzaModulo, m.AltezzaModulo, m.AltezzaModulo,
                               m.AltezzaModulo, m.BaseModulo,    m.BaseModulo};
    for (int w = 0; w < 6; ++w) {
        svilPann p;
        p.lucex = larghezza[w];
        p.lucey = altezza[w];
        p.matEsterno = 5;
        p.matInterno = 1;
        p.spessore = 1;
        p.indice = 0;
        m.Pareti[size_t(w)].Sviluppi = {p};
    }
    return m;
}

int Lavorazioni(const infoPareteSezione& w) {
    int n = 0;
    for (const svilPann& p : w.Sviluppi)
        n += int(p.lavorazioni.size());
    return n;
}

TEST_F(VentPannelli, TheOutletIsCutIntoTheWallItsRunEndAndInversionGive) {
    struct Caso {
        const char* nome;
        bool fanPrima;
        int inv, bocca;
        int parete; // the wall that takes the opening, -1 none
    };
    const Caso casi[] = {
        {"last of the unit, outlet downstream", false, 0, 148, 2},
        {"last of the unit, outlet 176", false, 0, 176, 2},
        {"first of the unit, inverted: outlet upstream", true, 1, 148, 0},
        {"last of the unit, inverted: no outlet end here", false, 1, 148, -1},
        {"first of the unit, not inverted: outlet into the next section", true, 0, 148, -1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        CVentMandata* v =
            zantest::UnitaVentilatore(o, kHoused, {{opzvent::Disposizione, c.bocca}}, c.fanPrima);
        ASSERT_TRUE(v);
        v->INV = c.inv;
        infoPannelliSezione m = ModuloDi(*v);
        v->BuildPannelli(&m);
        for (int w = 0; w < 6; ++w)
            EXPECT_EQ(Lavorazioni(m.Pareti[size_t(w)]), w == c.parete ? 1 : 0) << "wall " << w;
        if (c.parete < 0) continue;
        const lavPann& l = m.Pareti[size_t(c.parete)].Sviluppi.front().lavorazioni.front();
        EXPECT_EQ(l.tipo, 2);
        EXPECT_EQ(l.tipoForo, 2);
        // Across the wall the outlet's width, up it its height, inside the panel.
        EXPECT_EQ(l.sx, v->larghezzaBocca);
        EXPECT_EQ(l.sy, v->altezzaBocca);
        EXPECT_GE(l.x, 0);
        EXPECT_LE(l.x + l.sx, m.Pareti[size_t(c.parete)].Sviluppi.front().lucex);
    }
}

TEST_F(VentPannelli, AnOutletWallDividedInHeightTakesTheCutInThePanelAtItsCentre) {
    // The outlet's framing lays the end wall out in a column of three
    // panels; the opening belongs to the middle one, not to the first panel
    // of its span along the wall.
    COffer o;
    CVentMandata* v = zantest::UnitaVentilatore(o, kHoused);
    ASSERT_TRUE(v);
    infoPannelliSezione m = ModuloDi(*v);
    const CVentMandata::Punto P = v->GetPosizioneBocca();
    const svilPann intera = m.Pareti[2].Sviluppi.front();
    std::vector<svilPann> colonna;
    for (const auto& [y, h] : {std::pair{0.0, P.y}, std::pair{P.y, double(v->altezzaBocca)},
                               std::pair{P.y + v->altezzaBocca, intera.lucey - P.y - v->altezzaBocca}}) {
        svilPann p = intera;
        p.posy = y;
        p.lucey = h;
        colonna.push_back(p);
    }
    m.Pareti[2].Sviluppi = colonna;
    v->BuildPannelli(&m);
    ASSERT_EQ(m.Pareti[2].Sviluppi[1].lavorazioni.size(), 1u);
    EXPECT_TRUE(m.Pareti[2].Sviluppi[0].lavorazioni.empty());
    EXPECT_EQ(m.Pareti[2].Sviluppi[1].lavorazioni.front().y, 0) << "relative to its panel";
}

TEST_F(VentPannelli, AFreeOutletCutsNothingButCodesThePanels) {
    COffer o;
    CVentMandata* v = zantest::UnitaVentilatore(o, kHoused, {{opzvent::Disposizione, 150}, {62, 548}});
    ASSERT_TRUE(v);
    infoPannelliSezione m = ModuloDi(*v);
    EXPECT_EQ(v->BuildPannelli(&m), 150);
    for (int w = 0; w < 6; ++w) {
        SCOPED_TRACE(w);
        EXPECT_EQ(Lavorazioni(m.Pareti[size_t(w)]), 0);
        // Option 62 = 548: the fan's own insulation in every code.
        EXPECT_EQ(m.Pareti[size_t(w)].Sviluppi.front().codice, QStringLiteral("5-1-1-3"));
        EXPECT_FALSE(m.Pareti[size_t(w)].Sviluppi.front().bEmpty);
    }
}

TEST_F(VentPannelli, APanelTheOutletFillsIsLeftOutInEitherOrientation) {
    for (const bool ruotato : {false, true}) {
        SCOPED_TRACE(ruotato);
        COffer o;
        CVentMandata* v = zantest::UnitaVentilatore(o, kHoused);
        ASSERT_TRUE(v);
        infoPannelliSezione m = ModuloDi(*v);
        svilPann bocca = m.Pareti[2].Sviluppi.front();
        bocca.lucex = ruotato ? v->larghezzaBocca + 40 : v->altezzaBocca;
        bocca.lucey = ruotato ? v->altezzaBocca : v->larghezzaBocca + 40;
        bocca.posx = 0;
        m.Pareti[2].Sviluppi.push_back(bocca);
        v->BuildPannelli(&m);
        EXPECT_TRUE(m.Pareti[2].Sviluppi.back().bEmpty);
        EXPECT_EQ(Lavorazioni(m.Pareti[2]), 0) << "left out, not cut";
    }
}

TEST_F(VentPannelli, AModuleShortOfWallsIsACasingFailure) {
    COffer o;
    CVentMandata* v = zantest::UnitaVentilatore(o, kHoused);
    ASSERT_TRUE(v);
    infoPannelliSezione m = ModuloDi(*v);
    m.Pareti.resize(4);
    o.ErrorePannelli.clear();
    EXPECT_EQ(v->BuildPannelli(&m), 0);
    EXPECT_TRUE(o.ErrorePannelli.contains(QStringLiteral("position 3"))) << o.ErrorePannelli.toStdString();
    o.ErrorePannelli.clear();
    v->BuildComponentiStruttura(&m);
    EXPECT_FALSE(o.ErrorePannelli.isEmpty());
    EXPECT_EQ(m.Pareti.size(), 4u);
}

TEST_F(VentPannelli, AnInvalidFanLeavesThePanelsAsTheyAre) {
    COffer o;
    CVentMandata* v = zantest::UnitaVentilatore(o, kHoused);
    ASSERT_TRUE(v);
    v->rigaselezionata = -1;
    infoPannelliSezione m = ModuloDi(*v);
    v->BuildPannelli(&m);
    for (int w = 0; w < 6; ++w) {
        EXPECT_EQ(Lavorazioni(m.Pareti[size_t(w)]), 0);
        EXPECT_TRUE(m.Pareti[size_t(w)].Sviluppi.front().codice.isEmpty());
    }
}

TEST_F(VentPannelli, FanKindCodeOfTheFanTable) {
    COffer o;
    CVentMandata* v = zantest::UnitaVentilatore(o, kHoused);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->GetTipoVentInfo(), 1);
    v->varianteB = true;
    EXPECT_EQ(v->GetTipoVentInfo(), 3);
    v->varianteB = false;
    zantest::SetOpzione(*v, opzvent::GenereVentilatore, opzvent::PlugFan);
    EXPECT_EQ(v->GetTipoVentInfo(), 2);
}

} // namespace
} // namespace zan

namespace zan {
namespace {

// The fan's panel rectangle in the unit drawing: moved or widened where its
// place, outlet and kind ask, left as the base leaves it otherwise.
TEST_F(VentPannelli, ThePanelRectangleOfTheUnitDrawingFollowsTheOutlet) {
    struct Caso {
        const char* nome;
        bool plug;
        int bocca, lato;
        bool verticale, fanPrima;
        double left, right; // expected, from a rectangle 1000 to 3000
    };
    COffer base;
    CVentMandata* vb = zantest::UnitaVentilatore(base, kHoused);
    ASSERT_TRUE(vb);
    const double p = base.GetProfiloSerie(vb->Posizione);
    const std::vector<Caso> casi = {
        {"housed, end-wall outlet, flat unit", false, 148, 0, false, false, 1000, 3000},
        {"housed, roof outlet, side 1", false, 149, 1, false, false, 1100, 3000},
        {"housed, roof outlet, side 0", false, 149, 0, false, false, 1000, 3000},
        {"plug fan first of a stacked unit", true, 148, 0, true, true, 1000 - 10 * (0.6 * 500 + 100), 3000},
        {"plug fan first of a flat unit", true, 148, 0, false, true, 1000, 3000},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        CVentMandata* v = zantest::UnitaVentilatore(o, c.plug ? 10 : kHoused,
                                                    {{opzvent::Disposizione, c.bocca}}, c.fanPrima);
        ASSERT_TRUE(v);
        o.Verticale = c.verticale;
        if (c.plug) v->diametro = 500;
        svilPann r;
        r.posx = 1000;
        r.posy = 50;
        r.lucex = 2000;
        r.lucey = 400;
        v->AdattaPannello(r, c.lato);
        EXPECT_DOUBLE_EQ(r.posx, c.left);
        EXPECT_DOUBLE_EQ(r.posx + r.lucex, c.right);
        EXPECT_DOUBLE_EQ(r.posy + r.lucey, 450);
    }
    // A stacked unit with its return line from index 1: a housed fan at
    // position 1 moves past the section at that index.
    COffer o;
    CVentMandata* v = zantest::UnitaVentilatore(o, kHoused, {}, true);
    ASSERT_TRUE(v);
    o.Verticale = true;
    o.PosRipresa = 1;
    const CBaseSect* s = o.GetSezione(1);
    ASSERT_TRUE(s);
    svilPann r;
    r.posx = 1000;
    r.lucex = 2000;
    v->AdattaPannello(r, 0);
    const double left = s->Lunghezza + 2 * p - 100;
    EXPECT_DOUBLE_EQ(r.posx, left);
    EXPECT_DOUBLE_EQ(r.posx + r.lucex, v->Lunghezza + left + 2 * p + 250);
}

} // namespace
} // namespace zan
