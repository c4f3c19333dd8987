#include "sections/framework/BaseSect.h"

#include "offer/Offer.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/sections/ModelFixture.h"
#include "tests/sections/framework/DamperUnit.h"
#include "tests/support/DemoCatalogue.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>

using namespace zan;
using zantest::ModelFixture;
namespace demo = zantest::demo;

namespace {

// Option ids of the three damper roles and the near and limited values.
constexpr int kOpzioneRicircolo = 63, kOpzioneLaterale = 62, kOpzioneEsterna = 61;
constexpr int kValoreNormale = 100, kValoreVicino = 52, kValoreLimitato = 544;

CBaseSect* add(COffer& o, int type) {
    CBaseSect* s = zantest::SezioneBase(o, o.AddSezione(unsigned(type), -1));
    if (s) {
        s->CaricaAccessoriCatalogo();
        s->SetMacchina(o.IDMacchina);
        s->Valida = 1;
    }
    o.UpdatePosizioniSezioni(false);
    return s;
}

// A unit of net 1200 x 800 mm with the given sections.
void sizeUnit(COffer& o) {
    o.IDMacchina = demo::kMacchinaIgnota;
    o.SetGrandezza(true, QStringLiteral("ZN 15"), 2.5, 0, 0, demo::kMacchinaIgnota, 800, 1200);
    o.Portata = 8640;
    o.LunghezzaMaxModulo = 6000;
}

bool allFinite(const infoSerranda& r) {
    const double scalars[] = {r.B, r.H, r.flusso, r.PORTATA, r.VELARIA, r.azzerato};
    for (double d : scalars)
        if (!std::isfinite(d)) return false;
    for (const auto* v : {&r.POSX, &r.POSY, &r.DIMX, &r.DIMY})
        for (double d : *v)
            if (!std::isfinite(d)) return false;
    for (double d : r.apertura)
        if (!std::isfinite(d)) return false;
    return true;
}

// The fields a sizing writes, as one line.
QString dump(const infoSerranda& r) {
    QString s = QString::asprintf("n=%d B=%g H=%g text=%s kind=%d limited=%d slots=", r.NSERR, r.B, r.H,
                                  qPrintable(r.testo), r.tipo, int(r.limitata));
    for (size_t i = 0; i < r.DIMX.size(); ++i)
        s += QString::asprintf("%s%gx%g", i ? "," : "", r.DIMX[i], i < r.DIMY.size() ? r.DIMY[i] : -1.0);
    s += QStringLiteral(" pos=");
    for (size_t i = 0; i < r.POSX.size(); ++i)
        s += QString::asprintf("%s%g/%g", i ? "," : "", r.POSX[i], i < r.POSY.size() ? r.POSY[i] : -1.0);
    return s;
}

bool sameRecord(const infoSerranda& a, const infoSerranda& b) {
    return dump(a) == dump(b) && a.flusso == b.flusso && a.TIPOX == b.TIPOX && a.TIPOY == b.TIPOY;
}

} // namespace

// ---- The record -------------------------------------------------------------------------

TEST(DamperRecord, DefaultsAndTheSizeTextConstructor) {
    const infoSerranda d;
    EXPECT_EQ(d.POSX.size(), 1u);
    EXPECT_EQ(d.DIMY.size(), 1u);
    EXPECT_EQ(d.TIPOX, 4);
    EXPECT_EQ(d.TIPOY, 1);
    EXPECT_EQ(d.tipo, 1);
    EXPECT_EQ(d.riserva1, 120.0);
    EXPECT_EQ(d.riserva2, -1000.0);
    EXPECT_EQ(d.riserva4, -1.0);
    EXPECT_EQ(d.apertura[0], 0.0);

    struct Case {
        const char* text;
        int nserr;
        double h, b;
        const char* stored;
        int tipoX, tipoY;
    } cases[] = {
        {"2X800X600", 2, 800, 600, "600x800", 7, 8},
        {"2x800x600", 2, 800, 600, "600x800", 7, 8},
        {"800x600", 1, 800, 600, "600x800", 7, 8},
        {"800", 1, 0, 800, "800x0", 7, 8},
        {"", 1, 0, 0, "", 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const infoSerranda r{QString::fromUtf8(c.text)};
        EXPECT_EQ(r.NSERR, c.nserr);
        EXPECT_EQ(r.H, c.h);
        EXPECT_EQ(r.B, c.b);
        EXPECT_EQ(r.testo, QString::fromUtf8(c.stored));
        EXPECT_EQ(r.TIPOX, c.tipoX);
        EXPECT_EQ(r.TIPOY, c.tipoY);
        // The text constructor's own defaults.
        EXPECT_TRUE(r.POSX.empty() && r.POSY.empty() && r.DIMX.empty() && r.DIMY.empty());
        EXPECT_EQ(r.riserva1, 0.0);
        for (double v : r.riserve3)
            EXPECT_EQ(v, -1.0);
        for (double v : r.apertura)
            EXPECT_EQ(v, -1.0);
        EXPECT_EQ(r.riserva2, -1000.0);
    }
}

TEST(DamperRecord, ACopyCopiesEveryFieldAndElement) {
    infoSerranda a;
    a.B = 600;
    a.NSERR = 3;
    a.POSX = {1, 2, 3};
    a.DIMY = {4, 5};
    a.testiRiserva[1] = QStringLiteral("t");
    a.apertura = {1, 2, 3, 4};
    a.riserve17[1] = 7;
    a.riserva18 = 9;
    infoSerranda b = a;
    a.POSX[0] = 99;
    EXPECT_EQ(b.POSX, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(b.DIMY, (std::vector<double>{4, 5}));
    EXPECT_EQ(b.testiRiserva[1], QStringLiteral("t"));
    EXPECT_EQ(b.apertura[3], 4);
    EXPECT_EQ(b.riserve17[1], 7);
    EXPECT_EQ(b.riserva18, 9);
}

TEST(DamperRecord, TheUserFlowWinsWhenSet) {
    infoSerranda r;
    r.flusso = 5000;
    EXPECT_EQ(r.GetPortata(), 5000);
    r.PORTATA = 4200;
    EXPECT_EQ(r.GetPortata(), 4200);
}

TEST(DamperRecord, RolesOfTheOptionIds) {
    const std::pair<int, int> cases[] = {{63, 2},  {229, 2}, {62, 3}, {473, 3},  {94, 3},
                                         {474, 3}, {61, 4},  {93, 4}, {9998, 4}, {0, 4}};
    for (auto [option, role] : cases) {
        EXPECT_EQ(CBaseSect::GetRuoloSerranda(option, 1), role) << option;
        EXPECT_EQ(CBaseSect::GetRuoloSerranda(option, 3), 2) << option;
    }
}

TEST_F(ModelFixture, TheDamperLimitsLoadInTableOrder) {
    const auto& l = theCatalogoSezioni().LimitiSerrande();
    // Lines 1 and 2, then the mixing boxes' and recovery dampers' lines 3 to 6.
    ASSERT_EQ(l.size(), 17u);
    EXPECT_EQ(l[0].flusso, 5000);
    EXPECT_EQ(l[0].velocita, 4.0);
    EXPECT_EQ(l[0].rapporto, 3.0);
    EXPECT_EQ(l[0].applicazione, 1);
    EXPECT_EQ(l[4].flusso, 1000000);
    EXPECT_EQ(l[4].applicazione, 2);
    EXPECT_EQ(l[5].applicazione, 3);
    EXPECT_EQ(l[16].flusso, 1000000);
    EXPECT_EQ(l[16].applicazione, 6);
}

// ---- Kind code --------------------------------------------------------------------------

TEST_F(ModelFixture, DamperKindCodes) {
    COffer o;
    sizeUnit(o);
    o.ParametriSerrande.LimiteA = 1200;
    o.ParametriSerrande.LimiteB = 2000;
    CBaseSect* s = add(o, SezCameraMiscela);
    ASSERT_TRUE(s);
    struct Case {
        double slotX, slotY, b;
        int kind;
    } cases[] = {
        {1600, 1600, 1600, 7}, // as wide as its slot
        {1600, 800, 1000, 2},  // the slot is over the limit
        {1100, 800, 1000, 1},  // within the limit
        {2500, 2100, 1800, 2}, // both sides over: limit B, and the damper is over it
        {2100, 900, 2050, 2},  // over 1500: limit B below the slot
    };
    for (const Case& c : cases) {
        s->Serranda.DIMX = {c.slotX};
        s->Serranda.DIMY = {c.slotY};
        s->Serranda.B = c.b;
        s->SelezionaTipoSerranda();
        EXPECT_EQ(s->Serranda.tipo, c.kind) << c.slotX << " " << c.b;
    }
    // A record without a slot keeps its kind.
    s->Serranda.DIMX.clear();
    s->Serranda.tipo = 5;
    s->SelezionaTipoSerranda();
    EXPECT_EQ(s->Serranda.tipo, 5);
}

// ---- Sizing and placement ---------------------------------------------------------------

TEST_F(ModelFixture, ASmallDamperIsStoredAtLeast200WideAndItsTextShowsTheStoredSizes) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezCameraMiscela);
    ASSERT_TRUE(s->CalcSerrande(s, kOpzioneEsterna, kValoreNormale, 1, 300, false, false, 0, -1));
    EXPECT_EQ(s->Serranda.B, 200);
    EXPECT_EQ(s->Serranda.testo, QString::asprintf("200x%d", int(s->Serranda.H)));
    EXPECT_EQ(s->Serranda.flusso, 300);
    EXPECT_TRUE(allFinite(s->Serranda));
}

TEST_F(ModelFixture, TwoDampersShareTheWidthLessHalfAProfileAndTheSecondIsOffsetByProfileAndSlot) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezCameraMiscela);
    o.ParametriSerrande.LimiteA = 800; // a damper at most 800 wide: two of them
    ASSERT_TRUE(s->CalcSerrande(s, kOpzioneEsterna, kValoreNormale, 1, 12000, false, false, 0, -1));
    const infoSerranda& r = s->Serranda;
    ASSERT_EQ(r.NSERR, 2);
    const double P = o.GetProfiloSerieUnita();
    const double W = o.GetBaseEsterna(s->Posizione);
    ASSERT_EQ(r.DIMX.size(), 2u);
    EXPECT_EQ(r.DIMX[0], int(W / 2 - P / 2));
    EXPECT_EQ(r.DIMX[1], r.DIMX[0]);
    ASSERT_TRUE(s->CalcSerrande(s, kOpzioneEsterna, kValoreNormale, 1, 12000, true, false, 0, -1));
    ASSERT_EQ(s->Serranda.POSX.size(), 2u);
    EXPECT_EQ(s->Serranda.POSX[1] - s->Serranda.POSX[0], P + r.DIMX[0]);
    EXPECT_EQ(s->Serranda.TIPOY, 3); // role 4
    EXPECT_TRUE(allFinite(s->Serranda));
}

TEST_F(ModelFixture, PlacementResizesThePositionsToTheCount) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezCameraMiscela);
    ASSERT_TRUE(s->CalcSerrande(s, kOpzioneRicircolo, kValoreVicino, 2, 4000, false, false, 0, -1));
    EXPECT_EQ(s->SerrandaVicina, 1);
    s->Serranda.NSERR = 0;
    ASSERT_TRUE(s->CalcSerrande(s, kOpzioneRicircolo, kValoreNormale, 2, 4000, true, false, 0, -1));
    EXPECT_TRUE(s->Serranda.POSX.empty());
    EXPECT_TRUE(s->Serranda.POSY.empty());
    EXPECT_EQ(s->SerrandaVicina, 0);
    // More dampers than slots: those without a slot stay at 0.
    s->Serranda.NSERR = 3;
    s->Serranda.DIMX = {500};
    s->Serranda.DIMY = {400};
    ASSERT_TRUE(s->CalcSerrande(s, kOpzioneRicircolo, kValoreNormale, 2, 4000, true, false, 0, -1));
    EXPECT_EQ(s->Serranda.POSX.size(), 3u);
    EXPECT_EQ(s->Serranda.POSX[2], 0);
    // A frozen section keeps its places.
    s->SerrandaBloccata = 1;
    s->Serranda.POSX = {7};
    s->Serranda.DIMX = {500};
    s->Serranda.DIMY = {400};
    s->CalcSerranda(s, s->Serranda, 2, 0, 0, false);
    EXPECT_EQ(s->Serranda.POSX[0], 7);
}

// Sizings where nothing fits, or data that cannot size, fail and leave the
// record as it was.
TEST_F(ModelFixture, SizingFailuresLeaveTheRecordUnchanged) {
    struct Case {
        const char* what;
        int option, value, application;
        double flow;
        double forcedWidth;
        std::function<void(COffer&, CBaseSect&)> prepare;
    } cases[] = {
        {"no limits row for the application", kOpzioneEsterna, kValoreNormale, 9, 4000, -1, {}},
        {"no flow", kOpzioneEsterna, kValoreNormale, 1, 0, -1, {}},
        {"a size step of 0", kOpzioneEsterna, kValoreNormale, 1, 4000, -1,
         [](COffer& o, CBaseSect&) { o.ParametriSerrande.PassoDimensioni = 0; }},
        {"a maximum width of 0", kOpzioneEsterna, kValoreNormale, 1, 4000, -1,
         [](COffer& o, CBaseSect&) { o.ParametriSerrande.LimiteA = 0; }},
        {"a limited opening narrower than the side margin",
         kOpzioneEsterna,
         kValoreLimitato,
         1,
         4000,
         250,
         {}},
        {"a side damper in a height that keeps no margin", kOpzioneLaterale, kValoreNormale, 1, 4000, -1,
         [](COffer& o, CBaseSect&) { o.ParametriSerrande.LimiteB = 100; }},
        {"an invalid section", kOpzioneEsterna, kValoreNormale, 1, 4000, -1,
         [](COffer&, CBaseSect& s) { s.Valida = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        COffer o;
        sizeUnit(o);
        CBaseSect* s = add(o, SezCameraMiscela);
        if (c.what == std::string_view("a side damper in a height that keeps no margin")) {
            // A useful height of 300 mm: no width leaves 2 profiles and 160 mm.
            o.SetGrandezza(true, QStringLiteral("ZN 15"), 2.5, 0, 0, demo::kMacchinaIgnota, 300, 1200);
        }
        if (c.prepare) c.prepare(o, *s);
        s->Serranda.B = 123;
        s->Serranda.testo = QStringLiteral("before");
        const infoSerranda before = s->Serranda;
        EXPECT_FALSE(
            s->CalcSerrande(s, c.option, c.value, c.application, c.flow, false, false, 0, c.forcedWidth));
        EXPECT_TRUE(sameRecord(s->Serranda, before)) << dump(s->Serranda).toStdString();
    }
}

TEST_F(ModelFixture, APanelDevelopmentOfADamperWithoutPlaceSetsNothing) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezCameraMiscela);
    s->Serranda.POSX.clear();
    std::array<double, 4> frame{10, 20, -5, -5};
    s->BuildSviluppoPannello(s, 1, frame, 1, 0, s->Posizione);
    EXPECT_EQ(frame[2], -5);
    EXPECT_EQ(frame[3], -5);
    // Placed: the side-wall frame is kept in the record.
    s->Serranda = infoSerranda();
    s->Serranda.H = 400;
    s->Serranda.B = 600;
    s->Serranda.TIPOY = 3;
    s->BuildSviluppoPannello(s, 1, frame, 1, 0, s->Posizione);
    EXPECT_EQ(frame[2], o.GetProfiloSerieUnita());
    EXPECT_EQ(frame[3], o.GetProfiloSerieUnita() + 400);
    EXPECT_EQ(s->Serranda.apertura, frame);
}

// The sizing of a table of flows, roles and applications in a mixing box
// followed by a plenum, placed after sizing, in the C locale. A damper
// lies inside its slot; a side damper taller than the box starts at its edge.
TEST_F(ModelFixture, DamperSizingOfATableOfFlowsRolesAndApplications) {
    std::setlocale(LC_NUMERIC, "C");
    struct Role {
        const char* name;
        int option;
    } roles[] = {
        {"recirculation", kOpzioneRicircolo}, {"side", kOpzioneLaterale}, {"outdoor", kOpzioneEsterna}};
    const int applications[] = {1, 2, 5};
    const double flows[] = {500, 2500, 5000, 8640, 15000, 30000};
    QByteArray out;
    for (const Role& role : roles)
        for (int application : applications)
            for (double flow : flows)
                for (bool low : {false, true}) {
                    COffer o;
                    sizeUnit(o);
                    CBaseSect* s = add(o, SezCameraMiscela);
                    add(o, SezPlenumVuoto); // the box does not end the unit
                    const bool ok =
                        s->CalcSerrande(s, role.option, kValoreNormale, application, flow, false, low, 0,
                                        -1) &&
                        s->CalcSerrande(s, role.option, kValoreNormale, application, flow, true, low, 0, -1);
                    EXPECT_TRUE(allFinite(s->Serranda));
                    // Every damper has a height of at least one step and
                    // starts inside its section, even one longer than the box.
                    if (ok) {
                        EXPECT_GE(s->Serranda.H, 110) << flow;
                        for (size_t i = 0; i < s->Serranda.POSX.size(); ++i)
                            EXPECT_TRUE(s->Serranda.POSX[i] >= 0 && s->Serranda.POSY[i] >= 0) << flow;
                    }
                    if (ok && role.option != kOpzioneLaterale)
                        for (size_t i = 0; i < s->Serranda.POSY.size(); ++i) {
                            EXPECT_GE(s->Serranda.POSY[i], 0) << flow;
                            EXPECT_LE(s->Serranda.POSY[i] + s->Serranda.H, s->Serranda.DIMY[i]) << flow;
                        }
                    out += QString::asprintf("%s app=%d flow=%g%s: ", role.name, application, flow,
                                             low ? " low" : "")
                               .toUtf8();
                    out += ok ? dump(s->Serranda).toUtf8() : QByteArray("nothing fits");
                    out += '\n';
                }
    EXPECT_TRUE(
        zantest::matchesGolden(out, QStringLiteral("tests/sections/framework/golden/damper_sizing.txt")));
}

// ---- Omega profiles round an opening ------------------------------------------------------

namespace {
int profili(const infoPannelliSezione& m, int wall) {
    return m.Pareti[size_t(wall)].Omega.GetSize();
}
} // namespace

TEST_F(ModelFixture, OmegaProfilesRoundADamperOpening) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezCameraMiscela);
    infoPannelliSezione m;
    m.Pareti.resize(6);
    infoSerranda r;
    r.B = 600;
    r.H = 400;
    r.POSX = {200};
    r.POSY = {150};
    r.DIMX = {1220};
    r.DIMY = {820};

    // Without width or height: false, nothing added.
    infoSerranda vuota = r;
    vuota.B = 0;
    EXPECT_FALSE(s->AddOmegaSerranda(&m, 1, vuota, 1, 0));
    EXPECT_FALSE(s->AddOmegaSerrandaA(&m, vuota, 0, false, 0));
    EXPECT_FALSE(s->AddOmegaSerrandaB(&m, s, vuota, 0));
    // Kind 1 (within the size limit): true, nothing added.
    r.tipo = 1;
    EXPECT_TRUE(s->AddOmegaSerranda(&m, 1, r, 1, 0));
    EXPECT_EQ(profili(m, 1), 0);

    // Kind 7: two uprights and two horizontals; the same profiles added again leave one each.
    r.tipo = 7;
    ASSERT_TRUE(s->AddOmegaSerranda(&m, 1, r, 1, 0));
    const int n = profili(m, 1);
    EXPECT_EQ(n, 4);
    ASSERT_TRUE(s->AddOmegaSerranda(&m, 1, r, 1, 0));
    EXPECT_EQ(profili(m, 1), n);

    // Wider than the limit: each horizontal in two halves and a mullion in the middle.
    o.ParametriSerrande.LimiteA = 500;
    o.ParametriSerrande.LimiteB = 500;
    infoPannelliSezione m2;
    m2.Pareti.resize(6);
    ASSERT_TRUE(s->AddOmegaSerranda(&m2, 1, r, 1, 0));
    EXPECT_EQ(profili(m2, 1), 2 + 4 + 1);

    // On the roof the profiles lie with X and Y exchanged.
    infoPannelliSezione m3;
    m3.Pareti.resize(6);
    o.ParametriSerrande.LimiteA = 3000;
    o.ParametriSerrande.LimiteB = 1800;
    ASSERT_TRUE(s->AddOmegaSerranda(&m3, 1, r, 4, 0));
    ASSERT_GT(profili(m3, 4), 0);
    const infoOmega& first = m3.Pareti[4].Omega[0];
    EXPECT_EQ(first.POSYOMEGA, 200 - o.GetProfiloSerieUnita());
    EXPECT_EQ(first.POSXOMEGA, 150);
}

// A recirculation damper of a mixing box copies the passage of the
// component after it: a coil, a filter, the absolute filter among them, a
// humidifier or a silencer; it is split only when wider than the plain
// maximum width, also when sized at low velocity.
TEST_F(ModelFixture, ARecirculationDamperCopiesTheComponentBesideIt) {
    struct Case {
        const char* what;
        int neighbour;
        bool lowVelocity;
        bool copies;
    } cases[] = {
        {"cooling coil", SezBatteriaFredda, false, true},
        {"panel filter", SezFiltroCella, false, true},
        {"absolute filter", SezFiltroAssoluto, false, true},
        {"silencer", SezSilenziatore, false, true},
        {"cooling coil at low velocity", SezBatteriaFredda, true, true},
        {"fan", SezVentilatore, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        COffer o;
        sizeUnit(o);
        o.ParametriSerrande.LimiteB = 1000; // the alternative maximum width, below the passage
        CBaseSect* s = add(o, SezCameraMiscela);
        CBaseSect* n = add(o, c.neighbour);
        ASSERT_TRUE(n);
        // As the recalculation: the neighbour sizes what it holds (a silencer its splitters).
        n->CalcManiglie(true);
        ASSERT_TRUE(
            s->CalcSerrande(s, kOpzioneRicircolo, kValoreNormale, 1, 4000, false, c.lowVelocity, 0, -1));
        const int step = o.ParametriSerrande.PassoDimensioni;
        // The neighbour's passage: the net passage (at most 2400 high), a silencer's its splitter pack.
        double width = 0, height = 0;
        n->GetDimensioniFiltro(width, height);
        if (c.copies) {
            EXPECT_EQ(s->Serranda.NSERR, 1);
            EXPECT_EQ(s->Serranda.B, std::round(width / step) * step);
            EXPECT_EQ(s->Serranda.H, std::round(height / step) * step + 10);
        } else {
            EXPECT_NE(s->Serranda.H, std::round(height / step) * step + 10);
        }
    }
}

// A plate exchanger's side-wall slot in a stacked unit whose return line
// is at least as high as the section grows by a profile (shrinks on side
// 3); the stacking flag alone changes nothing.
TEST_F(ModelFixture, APlateExchangersSlotInAStackedUnitGrowsByAProfile) {
    struct Case {
        const char* what;
        bool verticale, sovrapposta;
        int lato;
        int profili; // the slot's change in profile sizes
    } cases[] = {
        {"stacked", true, false, 1, 1},
        {"stacked, side 3", true, false, 3, -1},
        {"stacking flag only", false, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        COffer o;
        sizeUnit(o);
        add(o, SezCameraMiscela);
        CBaseSect* s = add(o, SezRecuperatoreStatico);
        ASSERT_TRUE(s);
        s->Lunghezza = 1000;
        o.PosRipresa = 1;
        o.AltezzaRip = short(o.Altezza + 600);
        o.Verticale = c.verticale;
        o.Sovrapposta = c.sovrapposta;
        infoPannelliSezione m;
        m.Pareti.resize(6);
        infoSerranda r;
        r.tipo = 2; // the uprights run the slot's height
        r.B = 400;
        r.H = 500;
        r.POSX = {200};
        r.POSY = {100};
        r.DIMX = {1000};
        r.DIMY = {700};
        ASSERT_TRUE(s->AddOmegaSerranda(&m, c.lato, r, 1, 0));
        const auto& list = m.Pareti[1].Omega;
        ASSERT_GT(list.GetSize(), 0);
        const infoOmega& upright = list[0];
        EXPECT_EQ(upright.LUNGHEZZA, 700 + c.profili * o.GetProfiloSerieUnita());
    }
}

// A side-wall opening's profiles run the outer height at the section,
// the return line's in the upper module of a stacked unit.
TEST_F(ModelFixture, SideWallOmegasOfAStackedUnitsUpperModuleRunTheReturnLineHeight) {
    struct Case {
        const char* what;
        bool verticale, upper;
        bool returnLine;
    } cases[] = {
        {"stacked, upper module", true, true, true},
        {"stacked, lower module", true, false, false},
        {"not stacked, upper module", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        COffer o;
        sizeUnit(o);
        add(o, SezCameraMiscela);
        CBaseSect* s = add(o, SezCameraMiscela);
        o.PosRipresa = 1; // the first section is on the return line
        o.AltezzaRip = short(o.Altezza + 600);
        o.Verticale = c.verticale;
        const double E = o.GetAltezzaEsterna(c.returnLine ? -1 : s->Posizione);
        ASSERT_NE(o.GetAltezzaEsterna(-1), o.GetAltezzaEsterna(s->Posizione));
        infoPannelliSezione m;
        m.Pareti.resize(6);
        m.OnTopModulo = c.upper;
        infoSerranda r;
        r.B = 400;
        r.H = 500;
        r.DIMY = {600};
        ASSERT_TRUE(s->AddOmegaSerrandaA(&m, r, 0, false, 0));
        const auto& list = m.Pareti[size_t(s->GetParetePerLato(false))].Omega;
        ASSERT_GT(list.GetSize(), 0);
        int upright = 0, horizontal = 0;
        for (int i = 0; i < list.GetSize(); ++i) {
            if (list[i].ORIZZONTALE) {
                ++horizontal;
                EXPECT_TRUE(list[i].POSYOMEGA == (E - r.B) / 2 || list[i].POSYOMEGA == (E - r.B) / 2 + r.B);
            } else {
                ++upright;
                EXPECT_EQ(list[i].LUNGHEZZA, E);
            }
        }
        EXPECT_GT(upright, 0);
        EXPECT_EQ(horizontal, 2);
    }
}

TEST(OmegaRecord, ACopyCarriesTheDrawingFieldsAndTheirDefaults) {
    infoOmega o;
    EXPECT_EQ(o.SECTIONNO, -1);
    EXPECT_EQ(o.tipo, 5);
    EXPECT_EQ(o.riserva6, 1);
    o.DISPZ = 3;
    o.punti.push_back({1, 2, 3});
    infoOmega c = o;
    o.punti[0].x = 9;
    EXPECT_EQ(c.DISPZ, 3);
    ASSERT_EQ(c.punti.size(), 1u);
    EXPECT_EQ(c.punti[0].x, 1);
}

// A stacked unit is one whose decks stand one above the other (Verticale);
// the stacking flag alone does not make it stacked. It decides the
// alignment of a heat-recovery damper and the slot of a type-8 mixing box.
TEST_F(ModelFixture, TheDampersOfAStackedUnitFollowItsVerticalFlag) {
    struct Case {
        const char* what;
        bool verticale, sovrapposta;
        int tipoY;       // a heat-recovery roof damper (role 4) placed
        bool slotHeight; // a type-8 box's roof damper slot is its useful height
    } cases[] = {
        {"stacked", true, false, 1, true},
        {"stacking flag only", false, true, 3, false},
        {"neither", false, false, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        COffer o;
        sizeUnit(o);
        o.Verticale = c.verticale;
        o.Sovrapposta = c.sovrapposta;
        CBaseSect* hr = add(o, SezRecuperatoreStatico);
        ASSERT_TRUE(hr);
        hr->Serranda.NSERR = 1;
        hr->Serranda.B = 400;
        hr->Serranda.H = 300;
        hr->Serranda.DIMX = {1000};
        hr->Serranda.DIMY = {800};
        ASSERT_TRUE(hr->CalcSerrande(hr, kOpzioneEsterna, kValoreNormale, 1, 4000, true, false, 0, -1));
        EXPECT_EQ(hr->Serranda.TIPOX, 4);
        EXPECT_EQ(hr->Serranda.TIPOY, c.tipoY);

        CBaseSect* box = add(o, SezCameraMiscela3);
        ASSERT_TRUE(box);
        box->Lunghezza = 900;
        ASSERT_TRUE(box->CalcSerrande(box, kOpzioneEsterna, kValoreNormale, 1, 4000, false, false, 0, -1));
        ASSERT_FALSE(box->Serranda.DIMY.empty());
        const double P = o.GetProfiloSerieUnita();
        EXPECT_EQ(box->Serranda.DIMY[0],
                  c.slotHeight ? int(box->GetAltezzaUtile(box)) : int((box->GetLunghezza() - P) / 2));
    }
}

// The useful height of a stacked unit's type-8 mixing box for its own
// opening: the return line's outer height when the return line is lower
// than the section, else the section height less three profiles and the
// supply line's outer height; for another section, and in every other
// case, the outer height at the position.
TEST_F(ModelFixture, TheUsefulHeightOfAStackedType8MixingBox) {
    COffer o;
    sizeUnit(o);
    CBaseSect* other = add(o, SezCameraMiscela); // the return line
    CBaseSect* box = add(o, SezCameraMiscela3);  // the supply line
    ASSERT_TRUE(box && other);
    o.PosRipresa = 1;
    o.AltezzaRip = o.Altezza;
    const double P = o.GetProfiloSerieUnita();
    const double outer = o.GetAltezzaEsterna(box->Posizione);
    EXPECT_EQ(box->GetAltezzaUtile(box), outer); // not stacked
    o.Verticale = true;
    EXPECT_EQ(box->GetAltezzaUtile(other), outer);
    EXPECT_EQ(other->GetAltezzaUtile(other), o.GetAltezzaEsterna(other->Posizione));
    const int h = box->GetAltezza();
    ASSERT_GT(h, 0);
    o.AltezzaRip = short(h - 100);
    EXPECT_EQ(box->GetAltezzaUtile(box), o.GetAltezzaEsterna(-1));
    EXPECT_EQ(box->GetAltezzaUtile(), o.GetAltezzaEsterna(-1));
    o.AltezzaRip = short(h);
    EXPECT_EQ(box->GetAltezzaUtile(box), h - 3 * P - o.GetAltezzaEsterna(99));
}
