// The dimensions of the damper openings in the module drawing.
#include "sections/framework/BaseSect.h"

#include "foundation/config/BrandConfiguration.h"
#include "offer/Offer.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/sections/ModelFixture.h"
#include "tests/sections/framework/DamperUnit.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace zan;
using zantest::ModelFixture;

namespace {

bool allFinite(const CArrayCad& cad) {
    for (const infoOggettiCad& o : cad)
        if (!std::isfinite(o.X1) || !std::isfinite(o.X2) || !std::isfinite(o.Y1) || !std::isfinite(o.Y2) ||
            !std::isfinite(o.parametro))
            return false;
    return true;
}

CBaseSect* addValid(COffer& o, int type, int length) {
    CBaseSect* s = zantest::AddDamperSection(o, type);
    if (s) {
        s->Valida = 1;
        s->Lunghezza = length;
    }
    return s;
}

// A damper record of one damper 600 x 400 in an opening from 500 to 1100
// along the unit and from 300 to 700 across.
void setDamper(CBaseSect* s, int count = 1) {
    infoSerranda& r = s->Serranda;
    r.B = 600;
    r.H = 400;
    r.NSERR = count;
    r.POSX.assign(size_t(std::max(count, 1)), 100);
    r.POSY.assign(size_t(std::max(count, 1)), 50);
    if (count >= 2) {
        r.POSX[1] = 900;
        r.POSY[1] = 700;
    }
    r.apertura = {500, 1100, 300, 700};
}

void setOption(CBaseSect* s, int option, int value) {
    s->Accessori[option].valore = value;
}

int count(const CArrayCad& cad, int kind) {
    int n = 0;
    for (const infoOggettiCad& o : cad)
        if (o.tipo == kind) ++n;
    return n;
}

// Restores a configuration number a test changes.
class ConfigGuard {
public:
    explicit ConfigGuard(const QString& key) : key_(key), had_(theConfigNumbers.contains(key)) {
        if (had_) value_ = theConfigNumbers.value(key);
    }
    ~ConfigGuard() {
        if (had_)
            theConfigNumbers.insert(key_, value_);
        else
            theConfigNumbers.remove(key_);
    }

private:
    QString key_;
    bool had_;
    double value_ = 0;
};

} // namespace

// The depth of a face's accessories: the 160 mm damper (this section's
// own length), the 70 mm element, the hood and the second damper.
TEST_F(ModelFixture, AccessoryDepthOfAFace) {
    struct Case {
        std::vector<std::pair<int, int>> options;
        double depth;
    };
    const std::vector<Case> cases = {
        {{}, 0},
        {{{23, 55}}, 160},
        {{{39, 89}}, 160},
        {{{92, 244}}, 160},
        {{{22, 53}}, 70},
        {{{91, 242}}, 70},
        {{{25010, 25011}}, 200},
        {{{25012, 25013}}, 200},
        {{{25000, 25001}}, 140},
        {{{25004, 25005}}, 140},
        {{{23, 55}, {22, 53}, {25008, 25009}, {25002, 25003}}, 160 + 70 + 200 + 140},
        {{{23, 54}}, 0},
    };
    for (const Case& c : cases) {
        COffer o;
        zantest::SizeDamperUnit(o);
        CBaseSect* s = addValid(o, SezCameraMiscela, 1000);
        for (auto [option, value] : c.options)
            setOption(s, option, value);
        EXPECT_DOUBLE_EQ(s->GetLunghezzaAccessori(s, true), c.depth) << c.options.size();
        EXPECT_DOUBLE_EQ(s->GetLunghezzaAccessori(s, false), c.depth) << "the limit flag changes nothing";
    }
    COffer o;
    zantest::SizeDamperUnit(o);
    EXPECT_DOUBLE_EQ(addValid(o, SezCameraMiscela, 1000)->GetLunghezzaAccessori(nullptr, true), 0);
}

// A mixing box opening a stacked unit at its start shortens its panel by
// the frame height, by the depth its face accessories add (from its
// options, whether or not they have been drawn yet) and by 10.
TEST_F(ModelFixture, StartPanelOfAStackedMixingBoxLessItsAccessoryDepth) {
    struct Case {
        std::vector<std::pair<int, int>> options;
        double less;
    };
    const std::vector<Case> cases = {
        {{{26, 63}}, 120 + 10},
        {{{26, 999999}, {25000, 25001}}, 120 + 140 + 10},
        {{{26, 63}, {22, 53}, {25010, 25011}}, 120 + 70 + 200 + 10},
        {{{26, 64}, {25000, 25001}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.size());
        COffer o;
        zantest::SizeDamperUnit(o);
        CBaseSect* s = addValid(o, SezCameraMiscela, 1000);
        addValid(o, SezSilenziatore, 800);
        o.Verticale = true;
        for (auto [option, value] : c.options)
            setOption(s, option, value);
        svilPann panel;
        panel.posx = 1000;
        s->AdattaPannello(panel, 2);
        EXPECT_DOUBLE_EQ(panel.posx, 1000 - c.less);
    }
}

// Position 1 of a stacked unit dimensions on the default layer "int", the
// others on "QUOTE".
TEST_F(ModelFixture, StackedFirstPositionDimensionsOnTheDefaultLayer) {
    struct Case {
        bool stacked;
        int index;
        const char* layer;
    };
    for (const Case& c : {Case{true, 0, "int"}, Case{true, 1, "QUOTE"}, Case{false, 0, "QUOTE"}}) {
        COffer o;
        zantest::SizeDamperUnit(o);
        addValid(o, SezCameraMiscela, 1000);
        addValid(o, SezSilenziatore, 800);
        addValid(o, SezSilenziatore, 800);
        o.Verticale = c.stacked;
        CBaseSect* s = o.GetSezione(c.index);
        setDamper(s);
        infoPannelliSezione m;
        s->BuildQuoteEsecutive(200, 0, 300, 0, 1, 0, 0, s, false, &m, false, false);
        ASSERT_EQ(m.OggettiCad.size(), 1u);
        EXPECT_EQ(m.OggettiCad[0].layer, QString::fromLatin1(c.layer)) << c.stacked << " " << c.index;
        EXPECT_EQ(m.OggettiCad[0].tipo, 5);
        EXPECT_EQ(m.OggettiCad[0].proprietario, s->Posizione);
        EXPECT_DOUBLE_EQ(m.OggettiCad[0].Y1, 300);
        EXPECT_DOUBLE_EQ(m.OggettiCad[0].Y2, 300 + 400);
    }
}

// At an end face the mixing box's dimension stands a damper depth in from
// the opening; with a near placement it starts D earlier.
TEST_F(ModelFixture, NearPlacementStartsTheEndFaceDimensionEarlier) {
    struct Case {
        unsigned char nearFlag;
        int option21;
        double x1;
    };
    for (const Case& c : {Case{0, -1, 500 + 140}, Case{1, -1, 500}, Case{0, 52, 500}}) {
        COffer o;
        zantest::SizeDamperUnit(o);
        CBaseSect* s = addValid(o, SezCameraMiscela, 1000);
        addValid(o, SezSilenziatore, 800);
        setDamper(s);
        s->CameraMiscela = 1;
        s->SerrandaVicina = c.nearFlag;
        if (c.option21 != -1) setOption(s, 21, c.option21);
        infoPannelliSezione m;
        s->BuildQuoteEsecutive(200, 0, 300, 0, 1, 0, 0, s, false, &m, false, false);
        ASSERT_EQ(m.OggettiCad.size(), 1u);
        EXPECT_DOUBLE_EQ(m.OggettiCad[0].X1, c.x1) << int(c.nearFlag) << " " << c.option21;
        EXPECT_DOUBLE_EQ(m.OggettiCad[0].attributo, 2);
    }
}

// At a start face the dimension stands a damper depth before x;
// MODRIC3SERRORIZ = 1 with its flag places it at x + D with placement code 2.
TEST_F(ModelFixture, Modric3PlacesTheDimensionAtXPlusD) {
    struct Case {
        double config; // -1: absent
        bool flag;
        double x1;
        double code;
    };
    ConfigGuard guard(QStringLiteral("MODRIC3SERRORIZ"));
    for (const Case& c : {Case{1, true, 200 + 140, 2}, Case{1, false, 200 - 140, 1},
                          Case{0, true, 200 - 140, 1}, Case{-1, true, 200 - 140, 1}}) {
        if (c.config == -1)
            theConfigNumbers.remove(QStringLiteral("MODRIC3SERRORIZ"));
        else
            theConfigNumbers.insert(QStringLiteral("MODRIC3SERRORIZ"), c.config);
        COffer o;
        zantest::SizeDamperUnit(o);
        CBaseSect* s = addValid(o, SezCameraMiscela, 1000);
        addValid(o, SezSilenziatore, 800);
        setDamper(s);
        infoPannelliSezione m;
        s->BuildQuoteEsecutive(200, 0, 300, 0, 1, 0, 0, s, false, &m, false, c.flag);
        ASSERT_EQ(m.OggettiCad.size(), 1u);
        EXPECT_DOUBLE_EQ(m.OggettiCad[0].X1, c.x1) << c.config << " " << c.flag;
        EXPECT_DOUBLE_EQ(m.OggettiCad[0].attributo, c.code) << c.config << " " << c.flag;
    }
}

// Two dampers side by side add two dimensions in the plan that locate the
// second; the plan needs the damper positions.
TEST_F(ModelFixture, TwoDampersAddTwoPlanDimensions) {
    struct Case {
        int dampers;
        bool positions;
        size_t records;
    };
    for (const Case& c : {Case{1, true, 1}, Case{2, true, 3}, Case{1, false, 0}, Case{2, false, 0}}) {
        COffer o;
        zantest::SizeDamperUnit(o);
        CBaseSect* s = addValid(o, SezCameraMiscela, 1000);
        addValid(o, SezSilenziatore, 800);
        setDamper(s, c.dampers);
        if (!c.positions) s->Serranda.POSX.clear();
        infoPannelliSezione m;
        s->BuildQuoteEsecutive(200, 0, 300, 0, 4, 0, 0, s, false, &m, false, false);
        EXPECT_EQ(m.OggettiCad.size(), c.records) << c.dampers << " " << c.positions;
        EXPECT_EQ(count(m.OggettiCad, 6), int(c.records > 1 ? 2 : 0));
        for (const infoOggettiCad& r : m.OggettiCad)
            EXPECT_EQ(r.vista, 4);
        EXPECT_TRUE(allFinite(m.OggettiCad));
    }
}

// The side-wall dimension in the plan: across the wall from the first
// position, moved by the row offset when asked; two dampers add two more.
TEST_F(ModelFixture, SideWallDimensionAndRowOffset) {
    struct Case {
        bool rowOffset;
        int dampers;
        size_t records;
    };
    ConfigGuard guard(QStringLiteral("MODRIC3SERRORIZ"));
    for (const Case& c : {Case{false, 1, 1}, Case{true, 1, 1}, Case{true, 2, 3}}) {
        COffer o;
        o.OffsetRigaProduzione() = 500;
        zantest::SizeDamperUnit(o);
        CBaseSect* s = addValid(o, SezCameraMiscela, 1000);
        addValid(o, SezSilenziatore, 800);
        setDamper(s, c.dampers);
        const double pr = o.GetProfiloSerie(-1);
        infoPannelliSezione m;
        s->BuildQuoteEsecutive2(0, 900, 0, 0, 4, 0, 0, s, &m, c.rowOffset, false);
        ASSERT_EQ(m.OggettiCad.size(), c.records);
        const infoOggettiCad& r = m.OggettiCad.back();
        const double off = c.rowOffset ? 500 : 0;
        EXPECT_EQ(r.tipo, 5);
        EXPECT_DOUBLE_EQ(r.X1, 300) << "a third along";
        EXPECT_DOUBLE_EQ(r.Y1, pr + 100 + off);
        EXPECT_DOUBLE_EQ(r.Y2, pr + 100 + 600 + off);
        EXPECT_DOUBLE_EQ(r.X2, pr + off);
        EXPECT_DOUBLE_EQ(r.parametro, o.GetBaseConPareti(1) - pr + off);
    }
}

// With the row offset the plan dimensions move with the technical
// compartment's row when the compartment lies on side 0, as the dampers
// they locate do; product line 2 has no compartment offset.
TEST_F(ModelFixture, CompartmentRowOffsetOnSide0) {
    struct Case {
        int line;
        short compartment;
        int side;
        double offset;
    };
    ConfigGuard guard(QStringLiteral("MODRIC3SERRORIZ"));
    for (const Case& c : {Case{1, 1, 0, 2000}, Case{1, 1, 1, 0}, Case{1, 0, 0, 0}, Case{2, 1, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.line << " " << c.compartment << " " << c.side);
        ASSERT_TRUE(SetLineaProdotto(c.line));
        COffer o;
        o.OffsetRigaProduzione() = 500;
        zantest::SizeDamperUnit(o);
        o.VanoTecnico = c.compartment;
        o.latoattacchi = c.side;
        o.latoispezione = 0;
        o.OffsetVanoTecnico = 2000;
        CBaseSect* s = addValid(o, SezCameraMiscela, 1000);
        addValid(o, SezSilenziatore, 800);
        setDamper(s);
        const double pr = o.GetProfiloSerie(-1);
        infoPannelliSezione side, roof;
        s->BuildQuoteEsecutive2(0, 900, 0, 0, 4, 0, 0, s, &side, true, false);
        ASSERT_FALSE(side.OggettiCad.empty());
        EXPECT_DOUBLE_EQ(side.OggettiCad.back().Y1, pr + 100 + 500 + c.offset) << "side wall";
        ASSERT_EQ(s->BuildQuoteEsecutive3(300, 0, 1200, 0, 2, 0, 0, s, false, true, &roof), 1);
        EXPECT_DOUBLE_EQ(roof.OggettiCad[0].Y1, 1200 + o.TolleranzaFaccia + 500 + c.offset) << "roof";
    }
    SetLineaProdotto(1);
}

// A limited opening at the start of the plan (TIPOX 6) whose section S lies
// inside its deck run gets its ends moved in by half the frame allowance and
// a second copy up to the far wall; whether S is inside its run decides,
// not the section that draws it.
TEST_F(ModelFixture, InsideItsRunIsAskedOfTheDamperSection) {
    struct Case {
        int drawing, damper; // indices in the unit
        size_t records;
    };
    for (const Case& c : {Case{0, 1, 3}, Case{1, 0, 2}, Case{1, 1, 3}, Case{0, 0, 2}}) {
        SCOPED_TRACE(testing::Message() << c.drawing << " draws " << c.damper);
        COffer o;
        zantest::SizeDamperUnit(o);
        addValid(o, SezCameraMiscela, 1000);
        addValid(o, SezSilenziatore, 800);
        addValid(o, SezSilenziatore, 800);
        CBaseSect* s = o.GetSezione(c.drawing);
        CBaseSect* S = o.GetSezione(c.damper);
        setDamper(S);
        S->Serranda.TIPOX = 6;
        S->Serranda.limitata = true;
        s->TolleranzaTelaio = 20;
        s->TelaioSerranda1 = 0; // no damper support height
        infoPannelliSezione m;
        s->BuildQuoteEsecutive(200, 0, 300, 0, 4, 0, 0, S, false, &m, false, false);
        ASSERT_EQ(m.OggettiCad.size(), c.records);
        const infoOggettiCad& r = m.OggettiCad.back();
        const double pr = o.GetProfiloSerie(-1);
        const double y2 = o.GetBaseEsterna(s->Posizione) + 2 * pr - pr;
        EXPECT_DOUBLE_EQ(r.Y2, c.records == 3 ? y2 - 10 : y2);
        EXPECT_DOUBLE_EQ(r.Y1, c.records == 3 ? y2 - 600 - 10 + 10 : y2 - 600 - 10);
    }
}

// The side-wall dimension in the elevation runs along the opening at its
// far edge plus the accessory depth, which the section keeps as its extra
// height; a second record reaches to the module's start.
TEST_F(ModelFixture, SideWallElevationDimension) {
    COffer o;
    zantest::SizeDamperUnit(o);
    CBaseSect* s = addValid(o, SezCameraMiscela, 1000);
    addValid(o, SezSilenziatore, 800);
    setDamper(s);
    setOption(s, 22, 53);
    infoPannelliSezione m;
    s->BuildQuoteEsecutive2(200, 900, 0, 0, 1, 0, 0, s, &m, false, true);
    ASSERT_EQ(m.OggettiCad.size(), 2u);
    const infoOggettiCad& r = m.OggettiCad[0];
    EXPECT_EQ(r.tipo, 7);
    EXPECT_DOUBLE_EQ(r.attributo, 4);
    EXPECT_DOUBLE_EQ(r.Y1, 700 + 70);
    EXPECT_DOUBLE_EQ(r.X1, 200);
    EXPECT_DOUBLE_EQ(r.X2, 600);
    EXPECT_DOUBLE_EQ(s->AltezzaExtraCad, 70);
    EXPECT_EQ(m.OggettiCad[1].layer, QStringLiteral("QUOTEESECUTIVO"));
    EXPECT_DOUBLE_EQ(m.OggettiCad[1].X2, 200);
    EXPECT_DOUBLE_EQ(m.OggettiCad[1].X1, 0) << "the attach value of the module range (no attach point)";
}

// The roof openings: one dimension per damper and one between each damper
// and the one before (the first from the module start); a record with
// fewer positions than dampers draws nothing.
TEST_F(ModelFixture, RoofDimensionsNeedAPositionPerDamper) {
    struct Case {
        int dampers;
        size_t positions;
        int answer;
        size_t records;
    };
    for (const Case& c : {Case{1, 1, 1, 2}, Case{2, 2, 2, 4}, Case{2, 1, 0, 0}, Case{3, 2, 0, 0},
                          Case{1, 0, 0, 0}, Case{0, 1, 0, 0}}) {
        COffer o;
        zantest::SizeDamperUnit(o);
        CBaseSect* s = addValid(o, SezCameraMiscela, 1000);
        addValid(o, SezSilenziatore, 800);
        setDamper(s, std::max(c.dampers, 1));
        s->Serranda.NSERR = c.dampers;
        s->Serranda.POSY.resize(c.positions, 50);
        infoPannelliSezione m;
        EXPECT_EQ(s->BuildQuoteEsecutive3(300, 0, 1200, 0, 2, 0, 0, s, false, false, &m), c.answer)
            << c.dampers << " " << c.positions;
        EXPECT_EQ(m.OggettiCad.size(), c.records) << c.dampers << " " << c.positions;
        EXPECT_EQ(count(m.OggettiCad, 7), int(c.records));
        EXPECT_TRUE(allFinite(m.OggettiCad));
    }
}

// The roof dimension's placement code follows the inspection side.
TEST_F(ModelFixture, RoofDimensionPlacementCode) {
    struct Case {
        int inspection;
        bool side;
        double code;
        double y;
    };
    for (const Case& c : {Case{0, false, 4, 1200}, Case{1, true, 4, 1200}, Case{1, false, 3, 1200},
                          Case{2, false, 3, 1200}}) {
        COffer o;
        zantest::SizeDamperUnit(o);
        o.latoispezione = c.inspection;
        CBaseSect* s = addValid(o, SezCameraMiscela, 1000);
        addValid(o, SezSilenziatore, 800);
        setDamper(s);
        infoPannelliSezione m;
        ASSERT_EQ(s->BuildQuoteEsecutive3(300, 0, 1200, 0, 2, 0, 0, s, c.side, false, &m), 1);
        EXPECT_DOUBLE_EQ(m.OggettiCad[0].attributo, c.code) << c.inspection << " " << c.side;
        EXPECT_DOUBLE_EQ(m.OggettiCad[0].Y1, c.y);
        EXPECT_DOUBLE_EQ(m.OggettiCad[0].X2 - m.OggettiCad[0].X1, 400)
            << "the damper's height along the roof";
    }
}

// The end views: one dimension of the opening with TIPOY 3, two otherwise.
TEST_F(ModelFixture, EndViewDimensions) {
    struct Case {
        int tipoY;
        size_t records;
    };
    for (const Case& c : {Case{3, 1}, Case{1, 2}, Case{2, 2}}) {
        COffer o;
        zantest::SizeDamperUnit(o);
        CBaseSect* s = addValid(o, SezCameraMiscela, 1000);
        setDamper(s);
        s->Serranda.TIPOY = c.tipoY;
        infoPannelliSezione m;
        EXPECT_EQ(s->BuildQuoteEsecutive3(300, 0, 200, 600, 1, 0, 0, s, false, false, &m), 0);
        ASSERT_EQ(m.OggettiCad.size(), c.records) << c.tipoY;
        for (const infoOggettiCad& r : m.OggettiCad) {
            EXPECT_EQ(r.tipo, 6);
            EXPECT_EQ(r.vista, 0);
            EXPECT_EQ(r.proprietario, -1);
        }
        EXPECT_TRUE(allFinite(m.OggettiCad));
    }
}

// The dimension set of a stacked heat-recovery opening: with the total
// flag it needs the first damper position of S1.
TEST_F(ModelFixture, DimensionSetOfAnOpening) {
    struct Case {
        int mode;
        bool total;
        bool positions;
        size_t records;
    };
    for (const Case& c : {Case{1, true, true, 4}, Case{1, false, true, 3}, Case{1, true, false, 0},
                          Case{1, false, false, 3}, Case{4, true, false, 1}}) {
        COffer o;
        zantest::SizeDamperUnit(o);
        CBaseSect* s1 = addValid(o, SezCameraMiscela, 1000);
        CBaseSect* s2 = addValid(o, SezSilenziatore, 800);
        setDamper(s1);
        setDamper(s2);
        if (!c.positions) s1->Serranda.POSY.clear();
        infoPannelliSezione m;
        s1->DrawQuote(1000, 0, 0, 0, c.mode, s1, s2, &m, c.total);
        EXPECT_EQ(m.OggettiCad.size(), c.records) << c.mode << " " << c.total << " " << c.positions;
        if (m.OggettiCad.empty()) continue;
        const infoOggettiCad& r = m.OggettiCad[0];
        EXPECT_EQ(r.tipo, 5);
        EXPECT_EQ(r.layer, QStringLiteral("QUOTE"));
        EXPECT_EQ(r.proprietario, s2->Posizione);
        EXPECT_DOUBLE_EQ(r.X1, 1000 - 100 - 140);
        for (size_t i = 1; i < m.OggettiCad.size(); ++i) {
            EXPECT_EQ(m.OggettiCad[i].tipo, 6);
            EXPECT_EQ(m.OggettiCad[i].proprietario, -1);
            EXPECT_DOUBLE_EQ(m.OggettiCad[i].scala, s2->Posizione);
        }
    }
}

// Every builder over the sections of a unit, every mode, with records as
// constructed and as sized: every coordinate finite.
TEST_F(ModelFixture, DimensionBuildersStayFinite) {
    COffer o;
    zantest::SizeDamperUnit(o);
    for (int type : {SezCameraMiscela, SezCameraMiscela2, SezCameraMiscela3, SezRecuperatoreStatico,
                     SezRecuperatoreRotativo, SezSilenziatore})
        addValid(o, type, 1000);
    for (bool stacked : {false, true})
        for (int i = 0; i < o.GetNumSezioni(); ++i) {
            o.Verticale = stacked;
            CBaseSect* s = o.GetSezione(i);
            for (bool sized : {false, true}) {
                if (sized) setDamper(s, 2);
                for (int tipoX : {4, 5, 6, 7, 1}) {
                    s->Serranda.TIPOX = tipoX;
                    s->Serranda.limitata = tipoX % 2 == 0;
                    infoPannelliSezione m;
                    for (int mode : {1, 2, 4}) {
                        s->BuildQuoteEsecutive(200, 0, 300, 0, mode, 0, 0, s, true, &m, true, true);
                        s->BuildQuoteEsecutive2(0, 900, 0, 0, mode, 0, 0, s, &m, true, true);
                        s->BuildQuoteEsecutive3(300, 0, 200, 600, mode, 0, 0, s, true, true, &m);
                        s->DrawQuote(1000, 0, 0, 0, mode, s, s, &m, true);
                    }
                    EXPECT_TRUE(allFinite(m.OggettiCad)) << s->IdSezione << " " << tipoX;
                }
            }
        }
}
