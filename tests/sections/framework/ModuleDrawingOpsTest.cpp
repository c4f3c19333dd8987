// The inclined plate of a door leaf, the flange connection of product
// line 2, the inspection doors and the fan's hatched strip in the module
// drawing.
#include "sections/framework/BaseSect.h"

#include "foundation/config/BrandConfiguration.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "tests/offer/ScopedConfigNumbers.h"
#include "tests/sections/ModelFixture.h"
#include "tests/sections/framework/DamperUnit.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace zan;
using zantest::ModelFixture;

namespace {

// A plain section of a given length: the base section the damper unit puts
// in place of the run-around recovery.
constexpr int SezPiana = SezRecuperatoreRigenerativo;

constexpr auto add = &zantest::AddDamperSection;

bool allFinite(const CArrayCad& cad) {
    for (const infoOggettiCad& o : cad)
        if (!std::isfinite(o.X1) || !std::isfinite(o.X2) || !std::isfinite(o.Y1) || !std::isfinite(o.Y2))
            return false;
    return true;
}

CBaseSect* addValid(COffer& o, int type, int length) {
    CBaseSect* s = add(o, type);
    if (s) {
        s->Valida = 1;
        s->Lunghezza = length;
    }
    return s;
}

// A unit of the demo size with sections of the given types and lengths.
void makeUnit(COffer& o, std::initializer_list<std::pair<int, int>> sections) {
    zantest::SizeDamperUnit(o);
    for (auto [type, length] : sections)
        addValid(o, type, length);
}

// Restores the product line and the flange length a test changes.
class LineaGuard {
public:
    LineaGuard() : flange_(theConfigNumbers.value(QStringLiteral("LENFLANGECONN"), -12345)) {}
    ~LineaGuard() {
        SetLineaProdotto(1);
        if (flange_ == -12345)
            theConfigNumbers.remove(QStringLiteral("LENFLANGECONN"));
        else
            theConfigNumbers.insert(QStringLiteral("LENFLANGECONN"), flange_);
    }

private:
    double flange_;
};

} // namespace

// A flat plate lies level, raised 66.79 mm over its wall line (the far wall
// for side 0, the near wall line 0 for side 1), from x to x + length.
TEST_F(ModelFixture, FlatPlateLiesLevelRaisedBy6679) {
    struct Case {
        int side;
        double base; // the wall line it stands on: the width with walls, or 0
        double sign;
    };
    COffer o;
    makeUnit(o, {{SezPiana, 1000}});
    const double w = o.GetBaseConPareti(1);
    for (const Case& c : {Case{0, w, +1}, Case{1, 0, -1}, Case{2, w, +1}}) {
        infoPannelliSezione m;
        AddOggettoCadInclinato(&o, &m, 100, 600, 1, c.side, false, false, true, 1.0, false, 0, false);
        ASSERT_EQ(m.OggettiCad.size(), 8u) << "side " << c.side;
        const infoOggettiCad& face = m.OggettiCad[0];
        EXPECT_DOUBLE_EQ(face.X1, 100);
        EXPECT_DOUBLE_EQ(face.X2, 700);
        EXPECT_DOUBLE_EQ(face.Y1, c.base + c.sign * 66.79) << "side " << c.side;
        EXPECT_DOUBLE_EQ(face.Y2, face.Y1) << "level";
        for (const infoOggettiCad& r : m.OggettiCad) {
            EXPECT_EQ(r.vista, 4);
            EXPECT_EQ(r.tipo, 1);
            EXPECT_EQ(r.proprietario, 1);
            EXPECT_EQ(r.gruppo, face.gruppo);
            EXPECT_EQ(r.layer, QStringLiteral("int"));
        }
        EXPECT_TRUE(allFinite(m.OggettiCad));
    }
}

// asin(66.79 / length) has no value below 66.79 mm: the ratio is held at 1,
// so a short leaf stands upright, and every coordinate stays finite.
TEST_F(ModelFixture, PlateShorterThanTheLiftStaysFinite) {
    COffer o;
    makeUnit(o, {{SezPiana, 1000}});
    for (double length : {0.0, 1.0, 40.0, 66.78, 66.79, 66.8, 500.0})
        for (bool mirrored : {false, true}) {
            infoPannelliSezione m;
            AddOggettoCadInclinato(&o, &m, 100, length, 1, 0, mirrored, false, false, 1.0, false, 0, false);
            ASSERT_EQ(m.OggettiCad.size(), 8u) << length;
            EXPECT_TRUE(allFinite(m.OggettiCad)) << "length " << length << " mirrored " << mirrored;
            if (length > 0 && length <= 66.79) {
                // Upright: the face's two ends share their X.
                EXPECT_NEAR(m.OggettiCad[0].X1, m.OggettiCad[0].X2, 1e-9) << length;
            }
        }
}

// With an open end the leaf's face replaces its two lips: one record more
// and two fewer.
TEST_F(ModelFixture, OpenEndPlateDrawsTheFaceInsteadOfTheLips) {
    COffer o;
    makeUnit(o, {{SezPiana, 1000}});
    infoPannelliSezione m;
    AddOggettoCadInclinato(&o, &m, 100, 600, 1, 0, true, false, false, 1.0, false, 20, true);
    EXPECT_EQ(m.OggettiCad.size(), 7u);
    EXPECT_TRUE(allFinite(m.OggettiCad));
}

// A position without a section adds nothing, yet the group counter has
// counted; the unit's own positions draw on the layer "int".
TEST_F(ModelFixture, PlateOfAPositionWithoutSectionAddsNothing) {
    struct Case {
        int position;
        size_t records;
    };
    COffer o;
    makeUnit(o, {{SezPiana, 1000}, {SezPiana, 800}});
    for (const Case& c : {Case{7, 0}, Case{0, 0}, Case{-3, 0}, Case{88, 8}, Case{99, 8}, Case{1000, 8}}) {
        infoPannelliSezione m;
        const int before = o.GruppoCad;
        AddOggettoCadInclinato(&o, &m, 0, 500, c.position, 0, false, false, false, 1.0, false, 0, false);
        EXPECT_EQ(m.OggettiCad.size(), c.records) << c.position;
        EXPECT_EQ(o.GruppoCad, before + 1) << c.position;
        for (const infoOggettiCad& r : m.OggettiCad) {
            EXPECT_EQ(r.layer, QStringLiteral("int"));
            EXPECT_EQ(r.proprietario, c.position);
        }
    }
}

// A plate of the compartment's row is raised by the elevation height, and
// by the compartment offset when the compartment lies on side 0 (none in
// product line 2).
TEST_F(ModelFixture, PlateOfTheCompartmentRowIsRaised) {
    struct Case {
        int line, lato;
        double offset;
    };
    LineaGuard guard;
    for (const Case& c : {Case{1, 0, 1400}, Case{1, 1, 0}, Case{2, 0, 0}}) {
        SetLineaProdotto(c.line);
        COffer o;
        o.AltezzaDisegnoProduzione() = 3000;
        makeUnit(o, {{SezPiana, 1000}});
        o.VanoTecnico = 1;
        o.latoattacchi = c.lato;
        o.OffsetVanoTecnico = 1400;
        const double w = o.GetBaseConPareti(1);
        infoPannelliSezione m;
        AddOggettoCadInclinato(&o, &m, 100, 600, 1, 0, false, true, true, 1.0, false, 0, false);
        ASSERT_FALSE(m.OggettiCad.empty());
        EXPECT_DOUBLE_EQ(m.OggettiCad[0].Y2, w + 3000 + c.offset + 66.79) << c.line << " " << c.lato;
    }
}

// A module of its own width stands the plate on that width and its frame:
// its own frame size, 0 included, or the unit's profile size when it has none.
TEST_F(ModelFixture, PlateOnAModuleOfItsOwnWidth) {
    COffer o;
    makeUnit(o, {{SezPiana, 1000}});
    const double P = o.GetProfiloSerie(-1);
    struct Case {
        double telaio, base;
    };
    for (const Case& c : {Case{-1, 900 + 2 * P}, Case{0, 900}, Case{30, 960}}) {
        infoPannelliSezione m;
        m.BaseModulo = 900;
        m.OffsetTelaio = c.telaio;
        AddOggettoCadInclinato(&o, &m, 100, 600, 1, 0, false, false, true, 1.0, false, 0, false);
        ASSERT_FALSE(m.OggettiCad.empty());
        EXPECT_DOUBLE_EQ(m.OggettiCad[0].Y2, c.base + 66.79) << c.telaio;
    }
}

// Values that are not finite draw nothing.
TEST_F(ModelFixture, PlateOfValuesNotFiniteDrawsNothing) {
    COffer o;
    makeUnit(o, {{SezPiana, 1000}});
    infoPannelliSezione m;
    AddOggettoCadInclinato(&o, &m, NAN, 500, 1, 0, false, false, false, 1.0, false, 0, false);
    AddOggettoCadInclinato(&o, &m, 0, INFINITY, 1, 0, false, false, false, 1.0, false, 0, false);
    EXPECT_TRUE(m.OggettiCad.empty());
}

// A plate of the technical compartment's row is raised by the production
// drawing's elevation height, and further by the compartment offset when
// the compartment lies on side 0 (none in product line 2).
TEST_F(ModelFixture, CompartmentPlateRisesWithTheCompartmentRow) {
    struct Case {
        int line;
        short compartment;
        int side;
        bool row;
        double rise;
    };
    LineaGuard guard;
    for (const Case& c : {Case{1, 1, 0, true, 3000 + 2000}, Case{1, 1, 1, true, 3000},
                          Case{1, 0, 0, true, 3000}, Case{2, 1, 0, true, 3000}, Case{1, 1, 0, false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.line << " " << c.compartment << " " << c.side << " " << c.row);
        SetLineaProdotto(c.line);
        COffer o;
        o.AltezzaDisegnoProduzione() = 3000;
        makeUnit(o, {{SezPiana, 1000}});
        o.VanoTecnico = c.compartment;
        o.latoattacchi = c.side;
        o.OffsetVanoTecnico = 2000;
        infoPannelliSezione m;
        AddOggettoCadInclinato(&o, &m, 100, 600, 1, 0, false, c.row, true, 1.0, false, 0, false);
        ASSERT_EQ(m.OggettiCad.size(), 8u);
        EXPECT_DOUBLE_EQ(m.OggettiCad[0].Y1, o.GetBaseConPareti(1) + 66.79 + c.rise);
    }
}

// The flange connection draws only in product line 2 with a positive
// flange length; LENFLANGECONN 0 or absent answers false.
TEST_F(ModelFixture, FlangeNeedsLine2AndAFlangeLength) {
    struct Case {
        int line;
        double flange; // -1: absent
        bool answer;
        size_t records;
    };
    LineaGuard guard;
    for (const Case& c : {Case{1, 300, false, 0}, Case{2, 0, false, 0}, Case{2, -1, false, 0},
                          Case{2, -50, false, 0}, Case{2, 300, true, 2}}) {
        SetLineaProdotto(c.line);
        if (c.flange == -1)
            theConfigNumbers.remove(QStringLiteral("LENFLANGECONN"));
        else
            theConfigNumbers.insert(QStringLiteral("LENFLANGECONN"), c.flange);
        COffer o;
        makeUnit(o, {{SezPiana, 1000}, {SezPiana, 800}});
        CBaseSect* last = o.GetSezione(1);
        infoPannelliSezione m;
        EXPECT_EQ(last->BuildDisegnoModulo(&m), c.answer) << c.line << " " << c.flange;
        EXPECT_EQ(m.OggettiCad.size(), c.records) << c.line << " " << c.flange;
    }
}

// At the end face the flange stands after the section, at the start face
// before it; the elevation spans the outer height, the plan the outer width,
// 40 mm beyond the profiles.
TEST_F(ModelFixture, FlangeAtTheEndAndAtTheStartFace) {
    LineaGuard guard;
    SetLineaProdotto(2);
    theConfigNumbers.insert(QStringLiteral("LENFLANGECONN"), 300);
    COffer o;
    makeUnit(o, {{SezPiana, 1000}, {SezPiana, 800}});
    const double P = o.GetProfiloSerie(-1);
    struct Case {
        int index;
        double x1;
    };
    for (const Case& c : {Case{0, -300}, Case{1, 2 * P + 500 + 800}}) {
        CBaseSect* s = o.GetSezione(c.index);
        infoPannelliSezione m;
        m.LunghezzaInterna = 500;
        ASSERT_TRUE(s->AddFlangiaCollegamento(&m, true));
        ASSERT_EQ(m.OggettiCad.size(), 2u);
        const infoOggettiCad& e = m.OggettiCad[0];
        const infoOggettiCad& p = m.OggettiCad[1];
        EXPECT_EQ(e.tipo, 2);
        EXPECT_EQ(e.vista, 1);
        EXPECT_EQ(p.vista, 4);
        EXPECT_DOUBLE_EQ(e.X1, c.x1) << c.index;
        EXPECT_DOUBLE_EQ(e.X2, 300);
        EXPECT_DOUBLE_EQ(e.Y1, P - 40);
        EXPECT_DOUBLE_EQ(e.Y2, o.GetAltezzaEsterna(s->Posizione) + P + 40);
        EXPECT_DOUBLE_EQ(p.Y2, o.GetBaseEsterna(s->Posizione) + P + 40);
        EXPECT_EQ(e.proprietario, s->Posizione);
        // Without drawing only the answer.
        infoPannelliSezione n;
        EXPECT_TRUE(s->AddFlangiaCollegamento(&n, false));
        EXPECT_TRUE(n.OggettiCad.empty());
    }
    // A section inside its run carries none.
    addValid(o, SezPiana, 600);
    infoPannelliSezione m;
    EXPECT_FALSE(o.GetSezione(1)->AddFlangiaCollegamento(&m, true));
    EXPECT_TRUE(m.OggettiCad.empty());
}

// The door side alternates from the last door drawn: a memory of 0 or 1 is
// kept (the door drawn on the other side), a fresh one takes the side the
// door position asks for once.
TEST_F(ModelFixture, DoorSideMemory) {
    struct Case {
        int memory, sideRequest;
        int memoryAfter;
        bool mirrored;
    };
    for (const Case& c : {Case{0, 0, 0, true}, Case{1, 0, 1, false}, Case{1, 1, 1, false},
                          Case{-1, 1, 0, true}, Case{-1, 0, 1, false}}) {
        COffer o;
        makeUnit(o, {{SezPiana, 600}, {SezVentilatore, 1200}, {SezPiana, 600}});
        CBaseSect* fan = o.GetSezione(1);
        fan->LarghezzaPorta = 700;
        fan->CodicePorta = c.memory;
        infoPannelliSezione m;
        m.InizioSezione = 600;
        fan->AddOggettiModulo(&m, c.sideRequest, false);
        EXPECT_EQ(fan->CodicePorta, c.memoryAfter) << c.memory << " " << c.sideRequest;
        ASSERT_EQ(m.OggettiCad.size(), 8u);
        // The mirrored leaf turns the other way: its face rises, the plain one falls.
        const infoOggettiCad& face = m.OggettiCad[0];
        if (c.mirrored)
            EXPECT_GT(face.Y1, face.Y2) << c.memory << " " << c.sideRequest;
        else
            EXPECT_LT(face.Y1, face.Y2) << c.memory << " " << c.sideRequest;
        EXPECT_TRUE(allFinite(m.OggettiCad));
    }
}

// A door is drawn only with a door length above 0, with the door switch
// on, and for the kinds that have one (or with the extra-door switch).
TEST_F(ModelFixture, DoorDrawnOnlyWhereItApplies) {
    struct Case {
        int type;
        double length;
        unsigned char doorSwitch, extraSwitch;
        size_t records;
    };
    for (const Case& c :
         {Case{SezVentilatore, 700, 1, 0, 8}, Case{SezVentilatore, 0, 1, 0, 0},
          Case{SezVentilatore, -5, 1, 0, 0}, Case{SezVentilatore, 700, 0, 0, 0}, Case{SezPiana, 700, 1, 0, 0},
          Case{SezPiana, 700, 1, 1, 8}, Case{SezUmidifVapore, 700, 1, 0, 8}}) {
        COffer o;
        makeUnit(o, {{SezPiana, 600}, {c.type, 1200}, {SezPiana, 600}});
        CBaseSect* s = o.GetSezione(1);
        s->LarghezzaPorta = c.length;
        s->DisegnaPorta = c.doorSwitch;
        s->PortaExtra = c.extraSwitch;
        infoPannelliSezione m;
        s->AddOggettiModulo(&m, 0, false);
        EXPECT_EQ(m.OggettiCad.size(), c.records) << c.type << " " << c.length;
        EXPECT_EQ(s->GetLunghezzaPorta(&m), c.length);
    }
}

// The door position: after the module start's profile; a short preceding
// section (80 mm or less) that is not a junction is skipped when the
// neighbour that decides the extra profile is looked for.
TEST_F(ModelFixture, DoorPositionSkipsAShortNeighbour) {
    struct Case {
        int firstType;
        int shortLength;
        double extraProfiles; // profiles after the section's start
    };
    // A junction first: the short silencer is skipped and the junction
    // gives no profile; a long silencer is the neighbour and gives one.
    for (const Case& c : {Case{SezGiunzione, 50, 1}, Case{SezGiunzione, 80, 1}, Case{SezGiunzione, 500, 2},
                          Case{SezPiana, 50, 2}}) {
        COffer o;
        makeUnit(o,
                 {{c.firstType, 300}, {SezPiana, c.shortLength}, {SezUmidifVapore, 1200}, {SezPiana, 600}});
        CBaseSect* door = o.GetSezione(2);
        const double P = o.GetProfiloSerie(-1);
        infoPannelliSezione m;
        m.InizioSezione = 1000;
        const double r = door->GetQuotaPorta(&m);
        EXPECT_DOUBLE_EQ(r, 1000 + c.extraProfiles * P) << c.firstType << " " << c.shortLength;
        EXPECT_DOUBLE_EQ(door->QuotaPorta, r - P) << "kept less the profile";
        // Kept: with the position memory cleared the kept value comes back.
        door->QuotaCustom = 0;
        m.InizioSezione = 0;
        EXPECT_DOUBLE_EQ(door->GetQuotaPorta(&m), r);
    }
}

// The hatched strip: saw teeth of 45 degrees up the strip, two posts and
// two bars; every coordinate finite, the teeth inside the strip.
TEST_F(ModelFixture, HatchedStripStaysInsideTheStrip) {
    COffer o;
    makeUnit(o, {{SezVentilatore, 1200}});
    CBaseSect* fan = o.GetSezione(0);
    for (double top : {100.0, 30.0, 10.0, 0.0}) {
        infoPannelliSezione m;
        fan->AddOggettiCadExtra(1000, 0, &m, 200, top);
        ASSERT_FALSE(m.OggettiCad.empty());
        EXPECT_TRUE(allFinite(m.OggettiCad));
        const double d = top == 0 ? o.GetAltezzaEsterna(1) + o.GetProfiloSerie(-1) : top;
        int bars = 0;
        for (const infoOggettiCad& r : m.OggettiCad) {
            EXPECT_EQ(r.vista, 1);
            EXPECT_EQ(r.proprietario, 1);
            if (r.tipo == 2) {
                ++bars;
                EXPECT_DOUBLE_EQ(r.X1, 970);
                EXPECT_DOUBLE_EQ(r.X2, 265);
                continue;
            }
            if (r.X1 == r.X2) continue; // the posts
            EXPECT_GE(std::min(r.X1, r.X2), 800 - 1e-9);
            EXPECT_LE(std::max(r.X1, r.X2), 1000 + 1e-9);
            EXPECT_LE(std::max(r.Y1, r.Y2), d + 1e-9) << top;
        }
        EXPECT_EQ(bars, 2);
    }
}

// The saw teeth of the hatched strip form one line up each edge: a back
// line starts where its outward line ended, also when the last piece is
// shortened to what remains below the top (31 - 21.21, truncated: 9).
TEST_F(ModelFixture, HatchedStripTeethAreJoined) {
    COffer o;
    makeUnit(o, {{SezVentilatore, 1200}});
    CBaseSect* fan = o.GetSezione(0);
    struct Line {
        double x1, y1, x2, y2;
    };
    const double p = 21.21;
    struct Case {
        double top;
        std::vector<Line> teeth;
    };
    const std::vector<Case> cases = {
        {31,
         {{1000, 0, 1000 - p, p},
          {800, 0, 800 + p, p},
          {800 + p, p, 1000 - p, p},
          {1000 - p, p, 1000 - p + 9, p + 9},
          {800 + p, p, 800 + p - 9, p + 9}}},
        {50,
         {{1000, 0, 1000 - p, p},
          {800, 0, 800 + p, p},
          {800 + p, p, 1000 - p, p},
          {1000 - p, p, 1000, 2 * p},
          {800 + p, p, 800, 2 * p},
          {1000, 2 * p, 1000 - 7, 2 * p + 7},
          {800, 2 * p, 800 + 7, 2 * p + 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        infoPannelliSezione m;
        fan->AddOggettiCadExtra(1000, 0, &m, 200, c.top);
        ASSERT_EQ(m.OggettiCad.size(), c.teeth.size() + 4) << "the teeth, two posts and two bars";
        for (size_t i = 0; i < c.teeth.size(); ++i) {
            SCOPED_TRACE(i);
            const infoOggettiCad& r = m.OggettiCad[i];
            EXPECT_NEAR(r.X1, c.teeth[i].x1, 1e-9);
            EXPECT_NEAR(r.Y1, c.teeth[i].y1, 1e-9);
            EXPECT_NEAR(r.X2, c.teeth[i].x2, 1e-9);
            EXPECT_NEAR(r.Y2, c.teeth[i].y2, 1e-9);
        }
    }
}

// The hooks of the base section.
TEST_F(ModelFixture, ModuleDrawingHooks) {
    COffer o;
    makeUnit(o, {{SezPiana, 1000}});
    CBaseSect* s = o.GetSezione(0);
    infoPannelliSezione m;
    EXPECT_EQ(s->GetLayerCad(), QStringLiteral("int"));
    EXPECT_DOUBLE_EQ(s->GetScalaTratteggio(), 0.2);
    EXPECT_DOUBLE_EQ(s->GetMetaLunghezza(), 500);
    EXPECT_EQ(s->GetMezzoSpessorePareti(), o.GetSpessorePareti(-1) / 2);
    EXPECT_DOUBLE_EQ(s->GetValoreModulo(&m), 0);
    EXPECT_FALSE(s->BuildDisegnoModulo(&m)) << "product line 1";
    EXPECT_TRUE(m.OggettiCad.empty());
    EXPECT_EQ(s->DisegnaPorta, 1);
    EXPECT_EQ(s->PortaExtra, 0);
}

// Half the length: of the section, or in product line 2 of a group member
// half its length share (an integer halved).
TEST_F(ModelFixture, HalfLengthOfAGroupMember) {
    struct Case {
        int line, group;
        unsigned char member;
        double half;
    };
    LineaGuard guard;
    for (const Case& c : {Case{1, 3, 1, 500}, Case{2, 3, 1, 450}, Case{2, 0, 1, 500}, Case{2, 3, 0, 500}}) {
        SetLineaProdotto(1);
        COffer o;
        makeUnit(o, {{SezPiana, 1000}});
        CBaseSect* s = o.GetSezione(0);
        s->IdGruppo = c.group;
        s->MembroGruppo = c.member;
        s->QuotaLunghezzaGruppo = 901;
        SetLineaProdotto(c.line);
        o.LunghezzeCustom = true;
        s->LunghezzaCustom = 1000;
        EXPECT_DOUBLE_EQ(s->GetMetaLunghezza(), c.half) << c.line << " " << c.group << " " << int(c.member);
    }
}

// Every module-drawing builder over the modules of every demo unit in each
// size: every coordinate finite, and something drawn. (A bare run of twelve
// sections puts two supply fans on one line, each asked the whole line's
// drops: in the smallest size no fan of the range reaches them.)
TEST_F(ModelFixture, ModuleDrawingBuildersOverTheDemoUnitsStayFinite) {
    zantest::ScopedConfigNumbers config{{"NUM_MASSIMO_MODULI", 4}};
    const auto sizes = DemoSizes();
    ASSERT_FALSE(sizes.empty());
    for (const DemoUnitForma& f : DemoUnitForme())
        for (size_t size = 0; size < sizes.size(); ++size) {
            const std::string sections = f.nome;
            COffer o;
            QString error;
            if (!f.HaTaglia(int(size))) {
                // A size the unit is not built at is refused, with the reason.
                EXPECT_FALSE(f.build(o, int(size), &error)) << sections << " " << size;
                EXPECT_FALSE(error.isEmpty()) << sections << " " << size;
                continue;
            }
            ASSERT_TRUE(f.build(o, int(size), &error))
                << sections << " " << size << " " << error.toStdString();
            ComputeDemoFigure(o);
            ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
            size_t records = 0;
            for (infoPannelliSezione& m : o.Moduli) {
                m.OggettiCad.clear();
                for (CBaseSect* s : m.Sezioni) {
                    m.InizioSezione = s->InizioNelModulo;
                    s->LarghezzaPorta = 600;
                    s->PortaExtra = 1;
                    s->BuildDisegnoModulo(&m);
                    s->BuildPieghe(&m, m.InizioSezione + o.GetProfiloSerie(-1), s->GetLunghezza(), false, -1);
                    s->BuildBacinelle(&m, 0, s);
                    s->AddOggettiModulo(&m, 0, false);
                    s->AddOggettiCadExtra(m.InizioSezione + s->GetLunghezza(), 0, &m, 150, 0);
                }
                EXPECT_TRUE(allFinite(m.OggettiCad)) << sections << " " << size;
                records += m.OggettiCad.size();
            }
            EXPECT_GT(records, 0u) << sections << " " << size;
        }
}
