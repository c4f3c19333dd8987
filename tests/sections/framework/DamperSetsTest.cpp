// The damper sets of a section opening: every damper of an end-face, an
// upper-face and a side-face opening in the elevations, the plan and the
// end views, with the accessories the faces ask for.
#include "sections/framework/BaseSect.h"

#include "offer/Offer.h"
#include "tests/sections/ModelFixture.h"
#include "tests/sections/framework/DamperUnit.h"
#include "tests/support/DemoCatalogue.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

using namespace zan;
using zantest::ModelFixture;

namespace {

constexpr auto sizeUnit = &zantest::SizeDamperUnit;

// A section that records the face-accessory calls it gets, then draws them.
struct Chiamata {
    int slot;
    short faccia;
    RettCad rett;
    unsigned char senzaProprietario;
};
class Registra : public CBaseSect {
public:
    explicit Registra(int type) { IdSezione = type; }
    std::vector<Chiamata> chiamate;
    void BuildOggettiCad(infoPannelliSezione* m, CBaseSect* s, const RettCad& r, short f, bool h, int p,
                         const RettCad& q) override {
        chiamate.push_back({160, f, r, SenzaProprietario});
        CBaseSect::BuildOggettiCad(m, s, r, f, h, p, q);
    }
    void BuildOggettiCad2(infoPannelliSezione* m, CBaseSect* s, const RettCad& r, short f, bool h,
                          const RettCad& q) override {
        chiamate.push_back({161, f, r, SenzaProprietario});
        CBaseSect::BuildOggettiCad2(m, s, r, f, h, q);
    }
    void BuildOggettiCad3(infoPannelliSezione* m, CBaseSect* s, const RettCad& r, short f, bool l, bool h,
                          const RettCad& q) override {
        chiamate.push_back({162, f, r, SenzaProprietario});
        CBaseSect::BuildOggettiCad3(m, s, r, f, l, h, q);
    }
    int conta(int slot, short faccia) const {
        int n = 0;
        for (const Chiamata& c : chiamate)
            n += c.slot == slot && c.faccia == faccia;
        return n;
    }
};

Registra* aggiungi(COffer& o, int type) {
    auto s = std::make_unique<Registra>(type);
    Registra* p = s.get();
    p->Offerta = &o;
    EXPECT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(s)));
    o.UpdatePosizioniSezioni(false);
    return p;
}

bool allFinite(const infoPannelliSezione& m) {
    for (const infoOggettiCad& o : m.OggettiCad)
        if (!std::isfinite(o.X1) || !std::isfinite(o.X2) || !std::isfinite(o.Y1) || !std::isfinite(o.Y2))
            return false;
    for (const infoDwg& d : m.Disegni)
        if (!std::isfinite(d.offsetX) || !std::isfinite(d.offsetY)) return false;
    return true;
}

// The rectangles (kind 2) of one view with the given width.
std::vector<infoOggettiCad> rettangoli(const CArrayCad& cad, short vista, double larghezza) {
    std::vector<infoOggettiCad> v;
    for (const infoOggettiCad& o : cad)
        if (o.vista == vista && o.tipo == 2 && o.X2 == larghezza) v.push_back(o);
    return v;
}

enum class Faccia { Testa, Sopra, Lato };

void disegna(CBaseSect* s, infoPannelliSezione& m, Faccia f, bool nascosta, bool lato = false) {
    switch (f) {
    case Faccia::Testa:
        s->AddSerrandeCad(&m, s, 0, nascosta, -1);
        break;
    case Faccia::Sopra:
        s->AddSerrandeCadRecupero(&m, s, 300, nascosta, -1, 0, -1);
        break;
    case Faccia::Lato:
        s->AddSerrandeCadMiscela(&m, s, 300, nascosta, lato);
        break;
    }
}

// A unit of a mixing box between a filter and a plenum; the box's damper
// 1000 x 600.
struct Sets : ModelFixture {
    COffer o;
    Registra* first = nullptr;
    Registra* box = nullptr;
    Registra* last = nullptr;
    infoPannelliSezione m;
    double DEPTH = 140, P = 0, W2 = 0;
    void SetUp() override {
        ModelFixture::SetUp();
        sizeUnit(o);
        first = aggiungi(o, SezCameraMiscela);
        box = aggiungi(o, SezCameraMiscela);
        last = aggiungi(o, SezPlenumVuoto);
        for (CBaseSect* s :
             {static_cast<CBaseSect*>(first), static_cast<CBaseSect*>(box), static_cast<CBaseSect*>(last)}) {
            s->Serranda.B = 1000;
            s->Serranda.H = 600;
            s->Serranda.NSERR = 1;
        }
        P = o.GetProfiloSerie(-1);
        W2 = o.GetSpessorePareti(-1) / 2;
    }
};

} // namespace

// Position lists shorter than the damper count (the size-text record has
// none) draw nothing and leave the record's opening as it was.
TEST_F(Sets, PositionListsShorterThanTheCountDrawNothing) {
    struct Case {
        const char* what;
        int nserr;
        size_t nx, ny;
    } cases[] = {
        {"two dampers, one position each", 2, 1, 1},
        {"two dampers, the second axis short", 2, 2, 1},
        {"one damper, no position", 1, 0, 0},
        {"no damper, no position", 0, 0, 0},
    };
    for (const Case& c : cases)
        for (Faccia f : {Faccia::Testa, Faccia::Sopra, Faccia::Lato}) {
            box->Serranda.NSERR = c.nserr;
            box->Serranda.POSX.assign(c.nx, 100);
            box->Serranda.POSY.assign(c.ny, 0);
            box->Serranda.apertura = {1, 2, 3, 4};
            box->AltezzaExtraCad = 77;
            infoPannelliSezione mod;
            disegna(box, mod, f, false);
            EXPECT_TRUE(mod.OggettiCad.empty()) << c.what << int(f);
            EXPECT_TRUE(mod.Disegni.empty()) << c.what << int(f);
            EXPECT_EQ(box->Serranda.apertura[0], 1) << c.what << int(f);
            EXPECT_EQ(box->AltezzaExtraCad, 77) << c.what << int(f);
        }
    // The record made from a size text holds no position.
    box->Serranda = infoSerranda(QStringLiteral("2x600x1000"));
    for (Faccia f : {Faccia::Testa, Faccia::Sopra, Faccia::Lato}) {
        infoPannelliSezione mod;
        disegna(box, mod, f, true);
        EXPECT_TRUE(mod.OggettiCad.empty()) << int(f);
    }
}

// A record as constructed (no damper counted, one position each) is drawn
// as one damper by every set.
TEST_F(Sets, ARecordWithoutCountIsDrawnAsOneDamper) {
    box->Serranda = infoSerranda();
    box->Serranda.B = 1000;
    box->Serranda.H = 600;
    ASSERT_EQ(box->Serranda.NSERR, 0);
    {
        infoPannelliSezione mod;
        disegna(box, mod, Faccia::Testa, false);
        EXPECT_EQ(rettangoli(mod.OggettiCad, 1, DEPTH).size(), 1u);
        EXPECT_EQ(rettangoli(mod.OggettiCad, 4, DEPTH).size(), 1u);
        EXPECT_TRUE(allFinite(mod));
    }
    {
        infoPannelliSezione mod;
        disegna(box, mod, Faccia::Sopra, false);
        EXPECT_EQ(rettangoli(mod.OggettiCad, 1, 600).size(), 1u);
        EXPECT_EQ(rettangoli(mod.OggettiCad, 4, 600).size(), 1u);
        EXPECT_EQ(box->conta(161, 1), 1);
        EXPECT_TRUE(allFinite(mod));
    }
    {
        infoPannelliSezione mod;
        disegna(box, mod, Faccia::Lato, false);
        EXPECT_EQ(rettangoli(mod.OggettiCad, 4, 600).size(), 1u);
        EXPECT_EQ(box->conta(162, 4), 1);
        EXPECT_TRUE(allFinite(mod));
    }
}

// ---- End face --------------------------------------------------------------------------

// The start extra length of the first section: a hidden opening sets it to
// 0, a visible one raises it to at least DEPTH unless it is near.
TEST_F(Sets, TheStartLengthOfAnEndFaceOpeningAtTheFirstSection) {
    struct Case {
        const char* what;
        bool nascosta, vicina;
        double prima, dopo;
    } cases[] = {
        {"hidden", true, false, 500, 0},
        {"visible, raised to DEPTH", false, false, 0, 140},
        {"visible, already longer", false, false, 300, 300},
        {"visible, near", false, true, 300, 0},
    };
    for (const Case& c : cases) {
        first->SerrandaVicina = c.vicina;
        first->LunghezzaAccInizio = c.prima;
        infoPannelliSezione mod;
        first->AddSerrandeCad(&mod, first, 0, c.nascosta, -1);
        EXPECT_EQ(first->LunghezzaAccInizio, c.dopo) << c.what;
        EXPECT_TRUE(allFinite(mod)) << c.what;
    }
}

// A section after a junction draws its outlines without owner; the flag is
// restored before its end views and accessories.
TEST_F(Sets, ASectionAfterAJunctionDrawsItsOutlinesWithoutOwner) {
    COffer u;
    sizeUnit(u);
    aggiungi(u, SezPlenumVuoto);
    aggiungi(u, SezGiunzione);
    Registra* s = aggiungi(u, SezCameraMiscela);
    aggiungi(u, SezPlenumVuoto);
    s->Serranda.B = 1000;
    s->Serranda.H = 600;
    s->Serranda.NSERR = 1;
    infoPannelliSezione mod;
    s->AddSerrandeCad(&mod, s, 0, false, -1);
    EXPECT_EQ(s->SenzaProprietario, 0);
    ASSERT_FALSE(mod.OggettiCad.empty());
    for (const infoOggettiCad& c : mod.OggettiCad) {
        if (c.vista == 1 || c.vista == 3 || c.vista == 4) {
            EXPECT_EQ(c.proprietario, -1);
        }
    }
    ASSERT_FALSE(s->chiamate.empty());
    for (const Chiamata& c : s->chiamate)
        EXPECT_EQ(c.senzaProprietario, 0);
    EXPECT_TRUE(allFinite(mod));
}

// Two dampers: paired above, the second is drawn half the outer height plus
// twice the profile above its position; side by side, beside the first in the plan.
TEST_F(Sets, TwoDampersAboveOrBesideEachOther) {
    infoSerranda& r = first->Serranda;
    r.NSERR = 2;
    r.POSX = {100, 1200};
    r.POSY = {0, 50};
    {
        r.accoppiamento = 1;
        infoPannelliSezione mod;
        first->AddSerrandeCad(&mod, first, 0, false, -1);
        const auto e = rettangoli(mod.OggettiCad, 1, DEPTH);
        ASSERT_EQ(e.size(), 2u);
        EXPECT_DOUBLE_EQ(e[1].Y1, 50 + o.GetAltezzaEsterna(first->Posizione) / 2.0 + 2 * P);
        EXPECT_DOUBLE_EQ(e[1].Y2, e[1].Y1 + 600);
        EXPECT_EQ(rettangoli(mod.OggettiCad, 4, DEPTH).size(), 1u);
    }
    {
        r.accoppiamento = 0;
        first->chiamate.clear();
        infoPannelliSezione mod;
        first->AddSerrandeCad(&mod, first, 0, false, -1);
        EXPECT_EQ(rettangoli(mod.OggettiCad, 1, DEPTH).size(), 1u);
        const auto p = rettangoli(mod.OggettiCad, 4, DEPTH);
        ASSERT_EQ(p.size(), 2u);
        const double SW = first->GetBaseOmega();
        EXPECT_DOUBLE_EQ(p[1].Y1, SW + P - 1200 - 1000);
        // The accessories are asked for both plan places and twice in the elevations.
        EXPECT_EQ(first->conta(160, 4), 2);
        EXPECT_EQ(first->conta(160, 1), 2);
        EXPECT_EQ(first->conta(160, 3), 1);
        EXPECT_TRUE(allFinite(mod));
    }
}

// Dampers sized from a flow and then drawn: the plan outline is the stored
// width (at least 200) and the elevation outline the height, once per damper.
TEST_F(Sets, SizedDampersAreDrawnAtTheirStoredSizes) {
    struct Case {
        const char* what;
        double limiteA, limiteB, flusso, B; // B -1: any width from 200
    } cases[] = {
        {"a small flow: 200 wide", 3000, 1800, 300, 200},
        {"limits 1200 and 2000", 1200, 2000, 8000, -1},
    };
    for (const Case& c : cases) {
        o.ParametriSerrande.LimiteA = c.limiteA;
        o.ParametriSerrande.LimiteB = c.limiteB;
        o.LunghezzaMaxModulo = 6000;
        first->CaricaAccessoriCatalogo();
        first->SetMacchina(o.IDMacchina);
        first->Valida = 1;
        first->Serranda = infoSerranda();
        ASSERT_TRUE(first->CalcSerrande(first, 61, 100, 1, c.flusso, false, false, 0, -1)) << c.what;
        ASSERT_TRUE(first->CalcSerrande(first, 61, 100, 1, c.flusso, true, false, 0, -1)) << c.what;
        const infoSerranda& r = first->Serranda;
        EXPECT_GE(r.B, 200) << c.what;
        if (c.B > 0) {
            EXPECT_EQ(r.B, c.B) << c.what;
        }
        infoPannelliSezione mod;
        first->AddSerrandeCad(&mod, first, 0, false, -1);
        const auto pianta = rettangoli(mod.OggettiCad, 4, DEPTH);
        ASSERT_EQ(pianta.size(), size_t(r.NSERR == 2 && r.accoppiamento == 0 ? 2 : 1)) << c.what;
        for (const infoOggettiCad& p : pianta)
            EXPECT_DOUBLE_EQ(p.Y2 - p.Y1, r.B) << c.what;
        for (const infoOggettiCad& e : rettangoli(mod.OggettiCad, 1, DEPTH))
            EXPECT_DOUBLE_EQ(e.Y2 - e.Y1, r.H) << c.what;
        EXPECT_TRUE(allFinite(mod)) << c.what;
    }
}

// ---- Upper face ------------------------------------------------------------------------

// Option 26 at 9999 and base y 0: the visible damper just below the roof
// line, the hidden one at 0.
TEST_F(Sets, AnUpperOpeningBelowTheRoofLine) {
    box->Accessori[26].valore = 9999;
    for (bool hidden : {false, true}) {
        infoPannelliSezione mod;
        box->AddSerrandeCadRecupero(&mod, box, 300, hidden, 0, 0, -1);
        EXPECT_DOUBLE_EQ(box->Serranda.apertura[2], hidden ? 0 : W2 - DEPTH) << hidden;
        EXPECT_DOUBLE_EQ(box->Serranda.apertura[3], box->Serranda.apertura[2] + DEPTH) << hidden;
        EXPECT_EQ(box->AltezzaExtraCad, hidden ? 0 : DEPTH) << hidden;
        EXPECT_TRUE(allFinite(mod));
    }
}

// A hidden upper opening at the end of its module moves by half the frame
// allowance unless it lies past the bound: the elevation's first damper
// has the bound of the module's start + 2 x PROFILE, the end view (the
// opening written back) and the plan PROFILE.
TEST_F(Sets, TheHiddenCorrectionOfAnUpperOpeningAtTheModuleEnd) {
    ASSERT_TRUE(last->IsFineModulo());
    ASSERT_FALSE(last->IsInizioModulo());
    last->TolleranzaTelaio = 10;
    struct Case {
        double x;
        bool hidden;
        double elevazione, altre;
    } cases[] = {
        {1000, true, 1005, 1000}, // past PROFILE, not past the module's start + 2 x PROFILE
        {3000, true, 3000, 3000}, // past both bounds
        {1000, false, 1000, 1000},
    };
    for (const Case& c : cases) {
        infoPannelliSezione mod;
        mod.InizioSezione = 2000;
        last->AddSerrandeCadRecupero(&mod, last, c.x, c.hidden, -1, 0, -1);
        const auto a = rettangoli(mod.OggettiCad, 1, 600);
        const auto p = rettangoli(mod.OggettiCad, 4, 600);
        ASSERT_EQ(a.size(), 1u) << c.x << c.hidden;
        ASSERT_EQ(p.size(), 1u) << c.x << c.hidden;
        EXPECT_DOUBLE_EQ(a[0].X1, c.elevazione) << c.x << c.hidden;
        EXPECT_DOUBLE_EQ(p[0].X1, c.altre) << c.x << c.hidden;
        EXPECT_DOUBLE_EQ(last->Serranda.apertura[0], c.altre) << c.x << c.hidden;
    }
}

// Three dampers at the same X (pairing 0) drawn by a box of type 6: one
// elevation outline, three plan outlines, and the elevation accessories
// asked for once per damper with the same rectangle.
TEST_F(Sets, AnUpperOpeningOfThreeDampersAtOneX) {
    infoSerranda& r = box->Serranda;
    r.NSERR = 3;
    r.POSX = {100, 400, 700};
    r.POSY = {0, 0, 0};
    box->AddSerrandeCadRecupero(&m, box, 300, false, -1, 0, -1);
    EXPECT_EQ(rettangoli(m.OggettiCad, 1, 600).size(), 1u);
    const auto p = rettangoli(m.OggettiCad, 4, 600);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_DOUBLE_EQ(p[1].Y1, 400 + P);
    ASSERT_EQ(box->conta(161, 1), 3);
    for (const Chiamata& c : box->chiamate)
        if (c.slot == 161 && c.faccia == 1) {
            EXPECT_DOUBLE_EQ(c.rett.X1, box->chiamate.back().rett.X1);
            EXPECT_DOUBLE_EQ(c.rett.W, c.rett.X1 + 600);
            EXPECT_DOUBLE_EQ(c.rett.Y1, box->chiamate.back().rett.Y1);
        }
    EXPECT_EQ(box->conta(161, 0), 1);
    EXPECT_TRUE(allFinite(m));
}

// ---- Side face -------------------------------------------------------------------------

// The plan of a side opening: the wall line and the damper standing
// outside it (visible, not limited) or inside (hidden).
TEST_F(Sets, TheWallOfASideOpening) {
    const double SW = box->GetBaseOmega(), WALL = o.GetSpessorePareti(-1);
    struct Case {
        int ispezione;
        bool lato, nascosta;
        double Y1, Y2;
    } cases[] = {
        {1, true, false, SW + 2 * P + 140, SW + 2 * P},
        {0, false, false, SW + 2 * P + 140, SW + 2 * P},
        {1, false, false, -140, 0},
        {1, true, true, SW + 2 * P - WALL / 2 - 140, SW + 2 * P - WALL / 2},
        {1, false, true, WALL / 2 + 140, WALL / 2},
    };
    for (const Case& c : cases) {
        o.latoispezione = c.ispezione;
        infoPannelliSezione mod;
        box->AddSerrandeCadMiscela(&mod, box, 300, c.nascosta, c.lato);
        const auto p = rettangoli(mod.OggettiCad, 4, 600);
        ASSERT_EQ(p.size(), 1u) << c.ispezione << c.lato << c.nascosta;
        EXPECT_DOUBLE_EQ(p[0].Y1, c.Y1) << c.ispezione << c.lato << c.nascosta;
        EXPECT_DOUBLE_EQ(p[0].Y2, c.Y2) << c.ispezione << c.lato << c.nascosta;
        EXPECT_TRUE(allFinite(mod));
    }
}

// At the split of a unit with swapped views, a damper centred (TIPOX 4)
// at position 0 in a raised module lies across half the unit's width
// without its profiles, halved exactly (an odd width keeps its half).
TEST_F(Sets, ACentredDamperAtTheSplitOfASwappedUnitTakesHalfTheWidth) {
    Registra* split = aggiungi(o, SezCameraMiscela3);
    ASSERT_EQ(o.PosRipresa + 1, split->Posizione);
    o.TipoCostruzione = 1; // a base-frame kind other than 0
    ASSERT_NE(split->GetTipoBasamento(), 0);
    o.VisteScambiate = 1;
    infoPannelliSezione largo;
    largo.BaseModulo = 1201;
    o.Moduli.push_back(largo);
    infoSerranda& r = split->Serranda;
    r.B = 1000;
    r.H = 600;
    r.NSERR = 1;
    r.TIPOX = 4;
    r.POSX = {0};
    r.POSY = {0};
    infoPannelliSezione mod;
    mod.BaseModulo = 1201;
    mod.Rialzato = 1;
    split->AddSerrandeCad(&mod, split, 0, false, -1);
    const double L = o.GetLarghezzaUta();
    const auto p = rettangoli(mod.OggettiCad, 4, DEPTH);
    ASSERT_FALSE(p.empty());
    EXPECT_DOUBLE_EQ(p[0].Y1, (L - 2 * P) / 2 + P - r.B);
    EXPECT_DOUBLE_EQ(p[0].Y2, (L - 2 * P) / 2 + P);
}

// The second damper of a side opening (TIPOY 1) goes to its own position
// when the drawing section's useful height for the owning section leaves
// twice the damper margin; the height for its own opening is not asked.
class AltezzaUtile : public Registra {
public:
    AltezzaUtile() : Registra(SezCameraMiscela3) {}
    double altaPerSe = 0, altaPerAltre = 0;
    double GetAltezzaUtile(CBaseSect* target) const override {
        return !target || target == this ? altaPerSe : altaPerAltre;
    }
};

TEST_F(Sets, ASideOpeningAsksTheUsefulHeightForItsOwningSection) {
    auto u = std::make_unique<AltezzaUtile>();
    AltezzaUtile* self = u.get();
    self->Offerta = &o;
    ASSERT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(u)));
    o.UpdatePosizioniSezioni(false);
    infoSerranda& r = box->Serranda;
    r.NSERR = 2;
    r.POSX = {100, 400};
    r.POSY = {0, 0};
    r.TIPOY = 1;
    const double H = r.H, margine = 2 * o.MargineSerrande;
    struct Case {
        double perSe, perAltre, Y1;
    } cases[] = {
        {H + margine - 1, H + margine, 400 + P},
        {H + margine, H + margine - 1, H},
    };
    for (const Case& c : cases) {
        self->altaPerSe = c.perSe;
        self->altaPerAltre = c.perAltre;
        r.apertura = {0, 0, 0, 0};
        infoPannelliSezione mod;
        self->AddSerrandeCadMiscela(&mod, box, 300, false, false);
        EXPECT_DOUBLE_EQ(r.apertura[2], c.Y1) << c.perSe << " " << c.perAltre;
    }
}

// A near side opening draws no outline but still asks for its plan accessories.
TEST_F(Sets, ANearSideOpeningStillAsksForItsPlanAccessories) {
    box->Accessori[21].valore = 52;
    box->AddSerrandeCadMiscela(&m, box, 300, false, false);
    EXPECT_TRUE(m.OggettiCad.empty());
    EXPECT_EQ(box->conta(162, 4), 1);
    EXPECT_EQ(box->conta(162, 0) + box->conta(162, 2), 0);
    // Its accessories' depth and DEPTH widen the side the opening is on.
    EXPECT_EQ(box->LarghezzaExtraCad[0] + box->LarghezzaExtraCad[1], DEPTH);
}

// ---- Every coordinate finite -------------------------------------------------------------

// The three sets over the sections of two units (in a row; stacked with a
// return split), hidden or not, every alignment, one or two dampers and
// every accessory.
TEST_F(ModelFixture, EveryDamperSetCoordinateIsFinite) {
    for (bool stacked : {false, true}) {
        COffer u;
        sizeUnit(u);
        std::vector<Registra*> ss;
        for (int t :
             {SezCameraMiscela, SezPlenumVuoto, SezCameraMiscela3, SezRecuperatoreStatico, SezCameraMiscela2})
            ss.push_back(aggiungi(u, t));
        u.Verticale = stacked;
        u.VisteScambiate = stacked;
        u.UpdatePosizioniSezioni(false);
        for (Registra* s : ss)
            for (int opt : {25000, 22, 25010, 23, 25006, 21}) {
                static const std::map<int, int> valori{{25000, 25001}, {22, 53},       {25010, 25011},
                                                       {23, 55},       {25006, 25007}, {21, 52}};
                s->Accessori[opt].valore = valori.at(opt);
                s->Accessori[25011].valore = 1;
            }
        int disegnati = 0;
        for (Registra* s : ss)
            for (int tipox : {4, 5, 6, 7})
                for (int tipoy : {1, 2, 3})
                    for (int nserr : {1, 2})
                        for (bool hidden : {false, true})
                            for (Faccia f : {Faccia::Testa, Faccia::Sopra, Faccia::Lato}) {
                                infoSerranda& r = s->Serranda;
                                r.B = 900;
                                r.H = 550.5;
                                r.NSERR = nserr;
                                r.TIPOX = tipox;
                                r.TIPOY = tipoy;
                                r.POSX.assign(size_t(nserr), 120);
                                r.POSY.assign(size_t(nserr), 60);
                                r.accoppiamento = short(tipoy == 1 ? 1 : 0);
                                r.limitata = tipox == 6;
                                infoPannelliSezione mod;
                                mod.BaseModulo = tipox == 5 ? 1100 : 0;
                                disegna(s, mod, f, hidden, tipoy == 2);
                                disegnati += !mod.OggettiCad.empty();
                                ASSERT_TRUE(allFinite(mod))
                                    << stacked << s->Posizione << tipox << tipoy << nserr << hidden << int(f);
                                for (double a : r.apertura)
                                    ASSERT_TRUE(std::isfinite(a));
                            }
        EXPECT_GT(disegnati, 0) << stacked;
    }
}
