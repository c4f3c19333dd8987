// The accessories in front of a damper opening (end, upper and side face),
// the mirror of a CAD object into the opposite end view and the roof-face
// exchange of an omega profile's positions.
#include "sections/framework/BaseSect.h"

#include "offer/Offer.h"
#include "tests/sections/ModelFixture.h"
#include "tests/sections/framework/DamperUnit.h"
#include "tests/support/DemoCatalogue.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using namespace zan;
using zantest::ModelFixture;

namespace {

constexpr auto add = &zantest::AddDamperSection;
constexpr auto sizeUnit = &zantest::SizeDamperUnit;

bool allFinite(const infoPannelliSezione& m) {
    for (const infoOggettiCad& o : m.OggettiCad)
        if (!std::isfinite(o.X1) || !std::isfinite(o.X2) || !std::isfinite(o.Y1) || !std::isfinite(o.Y2))
            return false;
    for (const infoDwg& d : m.Disegni)
        if (!std::isfinite(d.offsetX) || !std::isfinite(d.offsetY)) return false;
    return true;
}

// The Y extent of each group of one view, in the order the groups appear.
struct Estensione {
    int gruppo;
    double minY, maxY;
};
std::vector<Estensione> estensioni(const CArrayCad& cad, short vista) {
    std::vector<Estensione> v;
    for (const infoOggettiCad& o : cad) {
        if (o.vista != vista) continue;
        if (v.empty() || v.back().gruppo != o.gruppo) v.push_back({o.gruppo, 1e18, -1e18});
        v.back().minY = std::min({v.back().minY, o.Y1, o.Y2});
        v.back().maxY = std::max({v.back().maxY, o.Y1, o.Y2});
    }
    return v;
}

// The X extent of each group of one view, in the order the groups appear.
struct EstensioneX {
    int gruppo;
    double minX, maxX;
};
std::vector<EstensioneX> estensioniX(const CArrayCad& cad, short vista) {
    std::vector<EstensioneX> v;
    for (const infoOggettiCad& o : cad) {
        if (o.vista != vista) continue;
        if (v.empty() || v.back().gruppo != o.gruppo) v.push_back({o.gruppo, 1e18, -1e18});
        const double x2 = o.tipo == 2 ? o.X1 + o.X2 : o.X2;
        v.back().minX = std::min({v.back().minX, o.X1, x2});
        v.back().maxX = std::max({v.back().maxX, o.X1, x2});
    }
    return v;
}

// Option values that make each accessory group exist.
enum Gruppo { G1, G2, G3, G4, G5 };
void scegli(CBaseSect* s, std::initializer_list<Gruppo> gruppi) {
    for (Gruppo g : gruppi)
        switch (g) {
        case G1:
            s->Accessori[25000].valore = 25001;
            break;
        case G2:
            s->Accessori[22].valore = 53;
            break;
        case G3:
            s->Accessori[25010].valore = 25011;
            break;
        case G4:
            s->Accessori[23].valore = 55;
            break;
        case G5:
            s->Accessori[25006].valore = 25007;
            break;
        }
}

// A unit of two sections: a mixing box and a plenum after it.
struct Faces : ModelFixture {
    COffer o;
    CBaseSect* box = nullptr;
    CBaseSect* last = nullptr;
    infoPannelliSezione m;
    double DEPTH = 140, P = 0;
    void SetUp() override {
        ModelFixture::SetUp();
        sizeUnit(o);
        box = add(o, SezCameraMiscela);
        last = add(o, SezPlenumVuoto);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(last, nullptr);
        box->Serranda.B = 1000;
        box->Serranda.H = 600;
        box->Serranda.NSERR = 1;
        P = o.GetProfiloSerie(-1);
    }
};

const RettCad kNessuno;

} // namespace

// ---- The mirror and the omega exchange ------------------------------------------------

// A rectangle X1 100, 50 wide, in a module 1000 wide with its frame: X1 850
// in view 2; a line's two Xs are mirrored; the caller's object keeps its view.
TEST_F(Faces, AMirroredObjectLiesAcrossTheModuleWidthInView2) {
    const double W = o.GetBaseConPareti(box->Posizione);
    struct Case {
        const char* what;
        int tipo;
        double X1, X2;
        double base, telaio; // module width and frame size (0 and -1: none)
        double atteso1, atteso2;
    } cases[] = {
        {"rectangle, module 920 + the unit's profile", 2, 100, 50, 1000 - 2 * P, -1, 850, 50},
        {"rectangle, module 900 + its frame 50", 2, 100, 50, 900, 50, 850, 50},
        {"line, module 900 + its frame 50", 1, 100, 300, 900, 50, 900, 700},
        {"rectangle, no module width", 2, 100, 50, 0, -1, W - 150, 50},
    };
    for (const Case& c : cases) {
        infoPannelliSezione mod;
        mod.BaseModulo = c.base;
        mod.OffsetTelaio = c.telaio;
        infoOggettiCad obj;
        obj.tipo = c.tipo;
        obj.vista = 0;
        obj.X1 = c.X1;
        obj.X2 = c.X2;
        obj.Y1 = 10;
        obj.Y2 = 20;
        box->AddOggettoCadSpecchiato(&mod, obj, false, false);
        ASSERT_EQ(mod.OggettiCad.size(), 1u) << c.what;
        EXPECT_EQ(mod.OggettiCad[0].vista, 2) << c.what;
        EXPECT_DOUBLE_EQ(mod.OggettiCad[0].X1, c.atteso1) << c.what;
        EXPECT_DOUBLE_EQ(mod.OggettiCad[0].X2, c.atteso2) << c.what;
        EXPECT_EQ(mod.OggettiCad[0].Y1, 10) << c.what;
        EXPECT_EQ(obj.vista, 0) << c.what;
        EXPECT_EQ(obj.X1, c.X1) << c.what;
    }
    // Skipped, or asked only at the end of the run by a section that does not end it: nothing.
    infoPannelliSezione mod;
    infoOggettiCad obj;
    box->AddOggettoCadSpecchiato(&mod, obj, false, true);
    box->AddOggettoCadSpecchiato(&mod, obj, true, false);
    EXPECT_TRUE(mod.OggettiCad.empty());
    last->AddOggettoCadSpecchiato(&mod, obj, true, false);
    EXPECT_EQ(mod.OggettiCad.size(), 1u);
}

// The figures mirror into view 2 across the same width as the mirror
// operation: a module's own frame size, not the unit's profile size.
TEST_F(Faces, TheFiguresMirrorAcrossTheModuleWidthWithItsOwnFrame) {
    ASSERT_NE(P, 50);
    infoPannelliSezione mod;
    mod.BaseModulo = 900;
    mod.OffsetTelaio = 50;
    box->AddElemento70Cad2(0, 500, 400, &mod, 600);
    std::vector<infoOggettiCad> v0, v2;
    for (const infoOggettiCad& c : mod.OggettiCad)
        (c.vista == 0 ? v0 : v2).push_back(c);
    ASSERT_FALSE(v0.empty());
    ASSERT_EQ(v0.size(), v2.size());
    for (size_t i = 0; i < v0.size(); ++i) {
        infoOggettiCad atteso = v0[i];
        box->AddOggettoCadSpecchiato(&mod, atteso, false, false);
        const infoOggettiCad& m = mod.OggettiCad[mod.OggettiCad.size() - 1];
        EXPECT_DOUBLE_EQ(v2[i].X1, m.X1) << i;
        EXPECT_DOUBLE_EQ(v2[i].X2, m.X2) << i;
    }
    // The element's rectangle, 200 to 600 in view 0: 400 to 800 across 1000.
    EXPECT_EQ(v2[0].tipo, 2);
    EXPECT_DOUBLE_EQ(v2[0].X1, 400);
}

TEST(OmegaFace, TheRoofFaceExchangesTheTwoPositions) {
    for (int face : {0, 1, 2, 3, 4, 5}) {
        infoOmega w;
        w.POSXOMEGA = 100;
        w.POSYOMEGA = 250;
        CBaseSect::AdattaOmegaFaccia(w, face);
        EXPECT_EQ(w.POSXOMEGA, face == 4 ? 250 : 100) << face;
        EXPECT_EQ(w.POSYOMEGA, face == 4 ? 100 : 250) << face;
    }
}

// The size text of the damper command: B x H rounded, in the C locale,
// written into the record as well.
TEST(DamperSizeText, WidthByHeightRoundedToWholeMillimetres) {
    struct Case {
        double B, H;
        const char* testo;
    } cases[] = {{1000, 600, "1000x600"}, {600.6, 300.4, "601x300"}, {200, 0, "200x0"}};
    for (const Case& c : cases) {
        infoSerranda r;
        r.B = c.B;
        r.H = c.H;
        EXPECT_EQ(CBaseSect::FormatDimensioni(r), QString::fromLatin1(c.testo)) << c.testo;
        EXPECT_EQ(r.testo, QString::fromLatin1(c.testo)) << c.testo;
    }
}

// ---- End face --------------------------------------------------------------------------

TEST_F(Faces, AnOpeningWithoutAccessoriesDrawsNothing) {
    const RettCad r{500, -1, 100, 700};
    for (short face : {short(1), short(3), short(4)})
        for (bool hidden : {false, true}) {
            box->BuildOggettiCad(&m, box, r, face, hidden, -1, kNessuno);
            box->BuildOggettiCad2(&m, box, r, face == 3 ? 0 : face, hidden, kNessuno);
            box->BuildOggettiCad3(&m, box, r, face == 1 ? 0 : face, true, hidden, kNessuno);
        }
    EXPECT_TRUE(m.OggettiCad.empty());
    EXPECT_TRUE(m.Disegni.empty());
    EXPECT_EQ(box->LunghezzaAccInizio, 0);
    EXPECT_EQ(box->LunghezzaAccFine, 0);
}

// Each accessory alone, at the start face of the first section and at the
// end face of the last one (elevations): the extra length it adds.
TEST_F(Faces, TheExtraLengthsOfTheEndFaceAccessories) {
    struct Case {
        const char* what;
        Gruppo g;
        bool fine, nascosta, vicina;
        double inizio, fineAttesa;
    } cases[] = {
        {"second damper at the start", G1, false, false, false, 140, 0},
        {"second damper at the start, hidden", G1, false, true, false, 0, 0},
        {"second damper at the end", G1, true, false, false, 0, 140},
        {"second damper at the end, hidden", G1, true, true, false, 0, 0},
        {"second damper at the end, near", G1, true, false, true, 0, 0},
        {"70 mm element at the start", G2, false, false, false, 70, 0},
        {"70 mm element at the end, hidden", G2, true, true, false, 0, 70},
        {"hood at the start", G3, false, false, false, 200, 0},
        {"hood at the end", G3, true, false, false, 0, 200},
        {"160 mm damper at the start", G4, false, false, false, 160, 0},
        {"160 mm damper at the end", G4, true, false, false, 0, 160},
        {"40 mm element at the start", G5, false, false, false, 40, 0},
        {"40 mm element at the end", G5, true, false, false, 0, 40},
    };
    for (const Case& c : cases) {
        CBaseSect* s = c.fine ? last : box;
        s->Accessori.clear();
        s->LunghezzaAccInizio = s->LunghezzaAccFine = 0;
        s->SerrandaVicina = c.vicina;
        s->Serranda = box->Serranda;
        scegli(s, {c.g});
        infoPannelliSezione mod;
        s->BuildOggettiCad(&mod, s, RettCad{500, -1, 100, 700}, 1, c.nascosta, -1, kNessuno);
        EXPECT_FALSE(mod.OggettiCad.empty()) << c.what;
        EXPECT_TRUE(allFinite(mod)) << c.what;
        EXPECT_EQ(s->LunghezzaAccInizio, c.inizio) << c.what;
        EXPECT_EQ(s->LunghezzaAccFine, c.fineAttesa) << c.what;
        // The plan adds no extra length.
        const double i0 = s->LunghezzaAccInizio, f0 = s->LunghezzaAccFine;
        s->BuildOggettiCad(&mod, s, RettCad{500, -1, 100, 700}, 4, c.nascosta, -1, kNessuno);
        EXPECT_EQ(s->LunghezzaAccInizio, i0) << c.what;
        EXPECT_EQ(s->LunghezzaAccFine, f0) << c.what;
    }
}

// A section that starts and ends its run gets its accessories at both
// faces: a heat exchanger at the end of the unit.
TEST_F(Faces, ASectionAtBothEndsOfItsRunGrowsBothExtraLengths) {
    CBaseSect* rec = add(o, SezRecuperatoreStatico);
    ASSERT_NE(rec, nullptr);
    rec->Serranda = box->Serranda;
    scegli(rec, {G2, G3});
    rec->BuildOggettiCad(&m, rec, RettCad{500, -1, 100, 700}, 1, false, -1, kNessuno);
    EXPECT_EQ(rec->LunghezzaAccInizio, 270);
    EXPECT_EQ(rec->LunghezzaAccFine, 270);
    EXPECT_TRUE(allFinite(m));
}

// Faces other than the elevation and the plan draw only the 40 mm element, in that face's view.
TEST_F(Faces, OtherFacesDrawOnlyThe40mmElement) {
    scegli(box, {G1, G2, G3, G4, G5});
    box->BuildOggettiCad(&m, box, RettCad{500, -1, 100, 700}, 3, false, -1, kNessuno);
    ASSERT_EQ(m.OggettiCad.size(), 5u); // the element and its four flange stubs
    for (const infoOggettiCad& c : m.OggettiCad)
        EXPECT_EQ(c.vista, 3);
    EXPECT_EQ(m.OggettiCad[0].tipo, 2);
    EXPECT_EQ(m.OggettiCad[0].X2, 40);
    EXPECT_EQ(box->LunghezzaAccInizio, 0);
}

// ---- Upper face ------------------------------------------------------------------------

// Elevations, neither hidden nor near: each group after the second damper
// adds DEPTH to the working rectangle again.
TEST_F(Faces, UpperFaceAccessoriesStackUpwards) {
    const double Y1 = 1000, Y2 = Y1 + DEPTH, X1 = 300, H = box->Serranda.H;
    struct Case {
        const char* what;
        bool cappa;
        double inizio160;
    } cases[] = {
        {"second damper, 70 mm element and 160 mm damper", false, Y2 + 2 * DEPTH},
        {"with a hood too", true, Y2 + 3 * DEPTH},
    };
    for (const Case& c : cases) {
        box->Accessori.clear();
        scegli(box, {G1, G2, G4});
        if (c.cappa) scegli(box, {G3});
        infoPannelliSezione mod;
        box->BuildOggettiCad2(&mod, box, RettCad{X1, X1 + H, Y1, Y2}, 1, false, kNessuno);
        const std::vector<Estensione> e = estensioni(mod.OggettiCad, 1);
        ASSERT_EQ(e.size(), 3u) << c.what; // the hood draws nothing
        EXPECT_DOUBLE_EQ(e[0].minY, Y2) << c.what;
        EXPECT_DOUBLE_EQ(e[0].maxY, Y2 + DEPTH) << c.what;
        EXPECT_DOUBLE_EQ(e[1].minY, Y2 + DEPTH) << c.what;
        EXPECT_DOUBLE_EQ(e[1].maxY, Y2 + DEPTH + 70) << c.what;
        EXPECT_DOUBLE_EQ(e[2].minY, c.inizio160) << c.what;
        EXPECT_TRUE(allFinite(mod)) << c.what;
    }
    EXPECT_EQ(box->LunghezzaAccInizio, 0);
    EXPECT_EQ(box->LunghezzaAccFine, 0);
}

// Option 26 at 9999, not hidden: the 160 mm damper lies below the opening,
// in the elevations and in the end views.
TEST_F(Faces, UpperFace160mmDamperBelowTheOpening) {
    box->Accessori[26].valore = 9999;
    scegli(box, {G4});
    const double Y1 = 1000;
    box->BuildOggettiCad2(&m, box, RettCad{300, 900, Y1, Y1 + DEPTH}, 1, false, kNessuno);
    box->BuildOggettiCad2(&m, box, RettCad{200, 1000, Y1, Y1 + DEPTH}, 0, false, kNessuno);
    for (short vista : {short(1), short(3), short(0)}) {
        const std::vector<Estensione> e = estensioni(m.OggettiCad, vista);
        ASSERT_EQ(e.size(), 1u) << vista;
        EXPECT_DOUBLE_EQ(e[0].minY, Y1 - 160) << vista;
        EXPECT_DOUBLE_EQ(e[0].maxY, Y1) << vista;
    }
}

// In the end views an upper opening keeps its width B: the second damper
// and the accessories after it stand over the opening (here 200 to 1200),
// also when the damper's height H differs from B.
TEST_F(Faces, UpperFaceEndViewAccessoriesStandOverTheOpening) {
    ASSERT_NE(box->Serranda.H, box->Serranda.B);
    const double X1 = 200, B = box->Serranda.B, Y1 = 1000;
    for (bool cappa : {false, true}) {
        box->Accessori.clear();
        scegli(box, {G1, G2, G4});
        if (cappa) scegli(box, {G3});
        infoPannelliSezione mod;
        box->BuildOggettiCad2(&mod, box, RettCad{X1, B, Y1, Y1 + DEPTH}, 0, false, kNessuno);
        const std::vector<EstensioneX> e = estensioniX(mod.OggettiCad, 0);
        ASSERT_EQ(e.size(), 3u) << cappa;
        for (const EstensioneX& g : e)
            EXPECT_DOUBLE_EQ((g.minX + g.maxX) / 2, X1 + B / 2) << cappa << " group " << g.gruppo;
        // The second damper's rectangle is the opening's width.
        bool rettangolo = false;
        for (const infoOggettiCad& c : mod.OggettiCad)
            if (c.vista == 0 && c.tipo == 2 && c.gruppo == e[0].gruppo) {
                EXPECT_DOUBLE_EQ(c.X1, X1) << cappa;
                EXPECT_DOUBLE_EQ(c.X2, B) << cappa;
                rettangolo = true;
                break;
            }
        EXPECT_TRUE(rettangolo) << cappa;
    }
}

// The upper-face hood draws nothing but takes a group number.
TEST_F(Faces, TheUpperFaceHoodTakesAGroupAndDrawsNothing) {
    scegli(box, {G3});
    const int g = o.GruppoCad;
    box->BuildOggettiCad2(&m, box, RettCad{300, 900, 1000, 1140}, 1, false, kNessuno);
    EXPECT_TRUE(m.OggettiCad.empty());
    EXPECT_EQ(o.GruppoCad, g + 1);
}

// ---- Side face -------------------------------------------------------------------------

// With the near placement the 40 mm element of the plan starts from the
// line Y = 0 (-40 on the accessories' side), 70 lower with the 70 mm element.
TEST_F(Faces, ANearSideOpeningPlacesIts40mmElementFromTheWallLine) {
    struct Case {
        int ispezione;
        bool lato, con70;
        double y1;
    } cases[] = {
        {0, false, false, 0}, {0, true, false, -40}, {1, false, false, -40},
        {1, true, false, 0},  {0, false, true, -70}, {1, false, true, -110},
    };
    for (const Case& c : cases) {
        o.latoispezione = c.ispezione;
        box->Accessori.clear();
        box->Accessori[21].valore = 52;
        scegli(box, {G5});
        if (c.con70) scegli(box, {G2});
        infoPannelliSezione mod;
        box->BuildOggettiCad3(&mod, box, RettCad{400, 600, 2500, 3000}, 4, c.lato, false, kNessuno);
        const infoOggettiCad* el = nullptr;
        for (const infoOggettiCad& x : mod.OggettiCad)
            if (x.vista == 5 && x.tipo == 2) el = &x;
        ASSERT_NE(el, nullptr) << c.ispezione << c.lato << c.con70;
        EXPECT_DOUBLE_EQ(el->Y1, c.y1) << c.ispezione << c.lato << c.con70;
        EXPECT_DOUBLE_EQ(el->Y2, c.y1 + 40) << c.ispezione << c.lato << c.con70;
    }
}

// Drawn in both end views, a side opening's accessories grow the owning
// section's end extra length once each, in the view on their side.
TEST_F(Faces, ASideOpeningInBothEndViewsGrowsTheEndLengthOnce) {
    scegli(box, {G1, G2, G3, G4});
    for (int ispezione : {0, 1})
        for (bool lato : {false, true}) {
            o.latoispezione = ispezione;
            box->LunghezzaAccFine = 0;
            infoPannelliSezione mod;
            for (short face : {short(2), short(0)})
                last->BuildOggettiCad3(&mod, box, RettCad{0, DEPTH, 100, 700}, face, lato, false, kNessuno);
            EXPECT_EQ(box->LunghezzaAccFine, DEPTH + 70 + 200 + 160) << ispezione << lato;
            EXPECT_EQ(last->LunghezzaAccFine, 0);
            EXPECT_TRUE(allFinite(mod));
            for (const infoOggettiCad& x : mod.OggettiCad)
                EXPECT_TRUE(x.vista == 0 || x.vista == 2) << x.vista;
        }
}

// A hidden opening draws its second damper dashed with the dash scale.
TEST_F(Faces, AHiddenSecondDamperIsDashed) {
    scegli(box, {G1});
    box->BuildOggettiCad(&m, box, RettCad{500, -1, 100, 700}, 1, true, -1, kNessuno);
    box->BuildOggettiCad2(&m, box, RettCad{300, 900, 1000, 1140}, 1, true, kNessuno);
    box->BuildOggettiCad3(&m, box, RettCad{400, 600, 2500, 3000}, 4, false, true, kNessuno);
    ASSERT_FALSE(m.OggettiCad.empty());
    for (const infoOggettiCad& x : m.OggettiCad) {
        EXPECT_EQ(x.attributo, 2.0);
        EXPECT_DOUBLE_EQ(x.scala, 0.2);
    }
}
