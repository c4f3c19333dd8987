// The placement of omega profiles and panels in their module assembly: the
// turns of every wall on small fixtures, and the geometry of the demo unit's
// modules (every panel inside its module and on its wall, no two panels of
// a wall overlapping, every omega over a panel joint).
#include "cad3d/Integrator.h"
#include "casing/ModuleRecords.h"
#include "platform/cad3d/Cad3d.h"
#include "tests/production/DemoUnitFixture.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

namespace {

using zan::cad3d::C3DInventor;
using zan::cad3d::MyModule;

// Limits per axis, indexed 0 to 2 for X, Y and Z, so that a test can choose the axis at run time
// from the wall.
struct Box {
    std::array<double, 3> lo{}, hi{};
};

// The axis-aligned box of a template box [lo, hi] placed by m.
Box Placed(const zan::solid::Matrix& m, const Box& local) {
    // The limits start inverted, the low ones at the largest double and the high ones at the most
    // negative, so the first corner replaces both.
    Box r;
    r.lo.fill(std::numeric_limits<double>::max());
    r.hi.fill(-std::numeric_limits<double>::max());
    // The bits of c pick the corner: bit 0 for X, bit 1 for Y, bit 2 for Z, so c = 5 is high X,
    // low Y, high Z. Eight corners are enough because a placement maps straight edges to straight
    // edges, and the extremes of the result lie on corners.
    for (int c = 0; c < 8; ++c) {
        const zan::solid::Vec3 p{c & 1 ? local.hi[0] : local.lo[0], c & 2 ? local.hi[1] : local.lo[1],
                                 c & 4 ? local.hi[2] : local.lo[2]};
        const zan::solid::Vec3 q = m.Apply(p);
        const double v[3] = {q.x, q.y, q.z};
        for (int k = 0; k < 3; ++k) {
            r.lo[k] = std::min(r.lo[k], v[k]);
            r.hi[k] = std::max(r.hi[k], v[k]);
        }
    }
    return r;
}

std::string Text(const Box& b) {
    return QString::asprintf("[%.2f %.2f] x [%.2f %.2f] x [%.2f %.2f]", b.lo[0], b.hi[0], b.lo[1], b.hi[1],
                             b.lo[2], b.hi[2])
        .toStdString();
}

// The module of 40 mm profiles the table symbols are checked on.
MyModule Modulo(double L, double H, double W) {
    // size is ordered length, height, width, while the module frame has the length on X, the width
    // on Y and the height on Z. Modulo(2000, 1500, 1200) therefore fills 2000 x 1200 x 1500 in X,
    // Y, Z, and the tests swap the last two when they build a box from it.
    MyModule m;
    m.size = {L, H, W};
    m.profileSizes = {40, 40, 40};
    m.info.sizeA = 25;
    m.info.sizeB = 27;
    m.info.seriesProfile = 40;
    m.info.codeProfile = 40;
    return m;
}

// The panel is exactly as large as its clear opening, so there is no clearance to distribute and
// the planes can be compared to 1e-9.
TEST(PlacementUnit, EveryWallOfAPanelTurnsItsTemplateOntoThatWall) {
    const MyModule m = Modulo(2000, 1500, 1200);
    zan::svilPann p;
    p.x = p.lucex = 500;
    p.y = p.lucey = 700;
    p.posx = 100;
    p.posy = 200;
    p.spessore = 25;
    // The wall's outer plane (axis, coordinate) and the in-plane place of the
    // panel's first corner as the table puts it.
    struct Caso {
        short wall;
        int normal;
        double outer, inner;
    };
    // The inner plane is one thickness (25) inside the outer one. Walls 0, 1 and 5 lie on a zero
    // plane; on the others the outer plane is the far side, as for wall 2 with 2000 and 2000 - 25
    // = 1975.
    const Caso casi[] = {{0, 0, 0, 25},      {1, 1, 0, 25},      {2, 0, 2000, 1975},
                         {3, 1, 1200, 1175}, {4, 2, 1500, 1475}, {5, 2, 0, 25}};
    for (const Caso& c : casi) {
        p.wallIndex = c.wall;
        const Box b =
            Placed(C3DInventor::PosizionePannello(p, m, false), {{0, 0, 0}, {p.x, p.y, p.spessore}});
        // On walls 2, 3 and 4 the outer plane has the higher coordinate, so min and max sort the
        // pair before it is compared with the box.
        EXPECT_NEAR(std::min(c.outer, c.inner), b.lo[size_t(c.normal)], 1e-9) << c.wall << " " << Text(b);
        EXPECT_NEAR(std::max(c.outer, c.inner), b.hi[size_t(c.normal)], 1e-9) << c.wall << " " << Text(b);
        // The outer face (Z = thickness) lands on the outer plane.
        const zan::solid::Vec3 q = C3DInventor::PosizionePannello(p, m, false).Apply({1, 1, p.spessore});
        const double v[3] = {q.x, q.y, q.z};
        EXPECT_NEAR(c.outer, v[c.normal], 1e-9) << c.wall;
    }
}

TEST(PlacementUnit, TurnsAreExactQuarterTurns) {
    const MyModule m = Modulo(2000, 1500, 1200);
    zan::svilPann p;
    p.x = p.lucex = 1000;
    p.y = p.lucey = 1000;
    p.spessore = 25;
    p.wallIndex = 1;
    // A metre along the panel's Y stays a metre up, to well within a micron.
    const zan::solid::Matrix r = C3DInventor::PosizionePannello(p, m, false);
    // Comparing two points of the same panel cancels the translation and leaves only the turn.
    const zan::solid::Vec3 a = r.Apply({0, 0, 0}), b = r.Apply({0, 1000, 0});
    EXPECT_NEAR(0, b.x - a.x, 1e-9);
    EXPECT_NEAR(0, b.y - a.y, 1e-9);
    EXPECT_NEAR(1000, b.z - a.z, 1e-9);
}

// The in-plane axes of a wall in the module frame: its normal, and the axes
// its panels' posx and posy run on.
int Normale(short wall);
// Declared ahead because the omega test below uses them, while their bodies come after the demo
// fixture.
double Esterno(short wall, const MyModule& m);
// Walls 0 and 2 are normal to X, so their posx runs on Y; on the other four it runs on X.
size_t AsseX(short wall) {
    return wall == 0 || wall == 2 ? 1 : 0;
}
// posy runs on Z for the four upright walls and on Y for walls 4 and 5, which are normal to Z.
// Together with Normale this gives each wall three different axes: wall 0 has normal 0, posx on 1
// and posy on 2.
size_t AsseY(short wall) {
    return wall >= 4 ? 1 : 2;
}

// The omega template's crown (Y from -f to 0, Z over [0, S]) and its whole
// section with the flanges behind the panels.
Box Corona(double n, double f, double s) {
    // n is the length, f the depth and s the width of the crown. The outer face is at Y = -f, so a
    // deeper omega grows towards negative Y.
    return {{0, -f, 0}, {n, 0, s}};
}
Box Sezione(double n, double f, double s) {
    // The flanges add 25 on either side of the crown and 1.5 behind Y = 0. With f = 27 and s = 40
    // the section is [-27, 1.5] by [-25, 65], the limits the library test measures on the real
    // template.
    return {{0, -f, -25}, {n, 1.5, s + 25}};
}

TEST(PlacementUnit, EveryOmegaRowPutsItsCrownOverTheJointOfItsWallsPanels) {
    const MyModule m = Modulo(2000, 1500, 1200);
    const std::array<double, 3> box = {2000, 1200, 1500};
    const double f = 27, S = 40;
    // Six walls, two directions and both values of the upper flag make 24 cases. Each builds its
    // own panels and omega, so nothing carries over from one case to the next.
    for (short wall = 0; wall <= 5; ++wall)
        for (bool upright : {true, false})
            for (bool sopra : {false, true}) {
                // Two panels of the wall with the omega's joint between them,
                // made as the panel rows place them (clear sizes, no clearance).
                zan::svilPann p1, p2;
                for (zan::svilPann* p : {&p1, &p2}) {
                    p->wallIndex = wall;
                    p->spessore = 25;
                }
                zan::infoOmega o;
                o.wallIndex = wall;
                o.ORIZZONTALE = !upright;
                o.offset = f;
                if (upright) {
                    // The first panel covers 100 to 100 + 400 = 500 and the second starts at 540.
                    // The gap is 40, exactly the crown width S, and the omega is placed at its
                    // lower edge, 500.
                    p1.posx = 100, p1.x = p1.lucex = 400;
                    p2.posx = 540, p2.x = p2.lucex = 300;
                    p1.y = p1.lucey = p2.y = p2.lucey = 700;
                    o.POSXOMEGA = 500, o.POSYOMEGA = 0, o.LUNGHEZZA = 700;
                } else {
                    // The same joint turned by a quarter: the first panel ends at 100 + 300 = 400,
                    // the second starts at 440, and the omega lies at 400 with the panels' width
                    // of 800 as its length.
                    p1.posy = 100, p1.y = p1.lucey = 300;
                    p2.posy = 440, p2.y = p2.lucey = 400;
                    p1.x = p1.lucex = p2.x = p2.lucex = 800;
                    o.POSXOMEGA = 0, o.POSYOMEGA = 400, o.LUNGHEZZA = 800;
                }
                // Panels and omega must get the same upper flag, otherwise the joint and the crown
                // would be compared in two different layouts.
                const auto posto = [&](const zan::svilPann& p) {
                    return Placed(C3DInventor::PosizionePannello(p, m, sopra),
                                  {{0, 0, 0}, {p.x, p.y, p.spessore}});
                };
                const Box b1 = posto(p1), b2 = posto(p2);
                const zan::solid::Matrix posa = C3DInventor::PosizioneOmega(o, m, sopra);
                const Box c = Placed(posa, Corona(o.LUNGHEZZA, f, S));
                const Box t = Placed(posa, Sezione(o.LUNGHEZZA, f, S));
                const std::string what =
                    QString::asprintf("wall %d %s%s: ", int(wall), upright ? "upright" : "horizontal",
                                      sopra ? " upper" : "")
                        .toStdString() +
                    Text(c);
                const size_t normal = size_t(Normale(wall));
                // An upright omega runs along posy and spans the joint along posx; a horizontal
                // one swaps the two axes.
                const size_t along = upright ? AsseY(wall) : AsseX(wall);
                const size_t across = upright ? AsseX(wall) : AsseY(wall);
                // Across: the crown fills the gap between the two panels.
                const double gapLo =
                    std::min(std::max(b1.lo[across], b2.lo[across]), std::min(b1.hi[across], b2.hi[across]));
                // A turn may reverse the order of the panels, so the gap is found without assuming
                // which comes first. The higher of the low edges and the lower of the high edges
                // always face the gap: for [100, 500] and [540, 840] they are 540 and 500, and
                // sorting them gives 500 to 540.
                const double gapHi =
                    std::max(std::max(b1.lo[across], b2.lo[across]), std::min(b1.hi[across], b2.hi[across]));
                EXPECT_NEAR(gapLo, c.lo[across], 1e-6) << what;
                EXPECT_NEAR(gapHi, c.hi[across], 1e-6) << what;
                // Along: it runs the panels' length.
                EXPECT_NEAR(b1.lo[along], c.lo[along], 1e-6) << what;
                // Checking both ends catches an omega of the right length that is turned the wrong
                // way and runs away from the panels.
                EXPECT_NEAR(b1.hi[along], c.hi[along], 1e-6) << what;
                // Normal: from the wall's outer face to the depth f, the
                // flanges behind the panels, inside the module.
                const double outer = Esterno(wall, m);
                // The exact comparison with zero is sound because Esterno returns a literal 0 for
                // walls on a zero plane. From there the module extends in the positive direction,
                // from the far walls in the negative one.
                const double inward = outer == 0 ? 1 : -1;
                EXPECT_NEAR(std::min(outer, outer + inward * f), c.lo[normal], 1e-6) << what;
                EXPECT_NEAR(std::max(outer, outer + inward * f), c.hi[normal], 1e-6) << what;
                // The whole section goes 1.5 deeper than the crown. On wall 2 the crown covers
                // 2000 - 27 = 1973 to 2000 and the section 1971.5 to 2000.
                EXPECT_NEAR(std::min(outer, outer + inward * (f + 1.5)), t.lo[normal], 1e-6) << what;
                EXPECT_NEAR(std::max(outer, outer + inward * (f + 1.5)), t.hi[normal], 1e-6) << what;
                for (size_t k = 0; k < 3; ++k) {
                    EXPECT_GE(t.lo[k], -1e-6) << what;
                    EXPECT_LE(t.hi[k], box[k] + 1e-6) << what;
                }
            }
}

TEST(PlacementUnit, AWallIndexOutsideTheSixWallsGivesAnOmegaTheIdentity) {
    const MyModule m = Modulo(2000, 1500, 1200);
    // One value below the range, the first above it and one further out. The omega has non-zero
    // positions, so any translation applied in spite of the index would show in the matrix.
    for (short wall : {short(-1), short(6), short(9)}) {
        zan::infoOmega o;
        o.POSXOMEGA = 300;
        o.POSYOMEGA = 400;
        o.LUNGHEZZA = 800;
        o.offset = 27;
        o.wallIndex = wall;
        const auto v = C3DInventor::PosizioneOmega(o, m, false).Values();
        const zan::solid::Matrix identita;
        // The comparison is exact, because an unplaced omega has to come back with no turn or
        // rounding applied to it. It relies on a default-constructed Matrix being the identity.
        for (size_t k = 0; k < 16; ++k)
            EXPECT_EQ(identita.Values()[k], v[k]) << wall << " " << k;
    }
}

TEST(PlacementUnit, MarkedOmegasOfKindTwelveOrLessAreNotPlaced) {
    struct Caso {
        unsigned char marcato;
        short tipo;
        bool escluso;
    };
    // Both conditions are needed for an exclusion: the mark, and a kind up to and including 12.
    // The cases sit on the boundary, with 12 excluded and 13 kept, and an unmarked omega is kept
    // whatever its kind.
    for (const Caso& c :
         {Caso{1, 12, true}, Caso{1, 5, true}, Caso{1, 13, false}, Caso{0, 12, false}, Caso{0, 5, false}}) {
        zan::infoOmega o;
        o.Marcato = c.marcato;
        o.tipo = c.tipo;
        EXPECT_EQ(c.escluso, C3DInventor::OmegaEscluso(o)) << int(c.marcato) << " " << c.tipo;
    }
}

TEST(PlacementUnit, TheModuleFolderIsTheAssemblyNameOrTheProfileAndSize) {
    zan::CModuleInfo info;
    info.codeProfile = 40;
    info.sizeA = 25;
    EXPECT_EQ(QStringLiteral("modulo40-25"), C3DInventor::CartellaModulo(info));
    info.codeProfile = 60;
    info.sizeA = 63;
    EXPECT_EQ(QStringLiteral("modulo60-63"), C3DInventor::CartellaModulo(info));
    // The profile code and size are still set here, so this shows that a given assembly name wins
    // over the folder built from the numbers.
    info.assemblyName = QStringLiteral("speciale");
    EXPECT_EQ(QStringLiteral("speciale"), C3DInventor::CartellaModulo(info));
}

// ---- The demo unit ----

class PlacementDemo : public zantest::DemoUnitFixture {
protected:
    // The module records as the unit build collects them.
    static std::vector<MyModule> Moduli(zan::COffer& o) {
        std::vector<MyModule> r;
        for (size_t i = 0; i < o.Moduli.size(); ++i) {
            const zan::infoPannelliSezione& s = o.Moduli[i];
            // A value of -1 means the section has no starting profile of its own and takes the one
            // of the series.
            const double t = s.ProfiloIniziale == -1 ? o.GetProfiloSerie(-1) : s.ProfiloIniziale;
            MyModule m;
            m.info.moduleName = QStringLiteral("modulo");
            m.info.profileCode2 = QStringLiteral("P240-2500");
            m.info.panelTemplate = QStringLiteral("PANN40");
            m.info.doorTemplate2 = QStringLiteral("DOOR240");
            m.info.doorTemplate1 = QStringLiteral("DOOR140");
            m.info.frameSizes = {40, 60, 60};
            m.info.codeProfile = 40;
            m.info.sizeA = 25;
            // profileSizes and sizeB are read from the record only after this call, so it must
            // stay ahead of both.
            o.GetCodiciPannelli3D(m.info, int(i));
            // Length and width are internal measures and gain the profile at both ends: an
            // internal length of 1920 with a 40 mm profile gives 2000. The height is taken as it
            // is.
            m.size = {s.LunghezzaInterna + 2 * t, s.AltezzaModulo, s.BaseModulo + 2 * t};
            m.position = {s.PosX, s.PosY, s.PosZ};
            m.profileSizes = m.info.profileSizes;
            m.upperModule = o.GetInfoModulo3D(int(i));
            for (size_t w = 0; w < s.Pareti.size(); ++w) {
                for (int k = 0; k < s.Pareti[w].Omega.GetSize(); ++k) {
                    const zan::infoOmega& om = s.Pareti[w].Omega[k];
                    if (om.Marcato && om.tipo < 12) continue;
                    // The wall index and offset are set on a copy, so the offer's own omega stays
                    // unchanged.
                    zan::infoOmega c = om;
                    c.wallIndex = short(w);
                    c.offset = m.info.sizeB;
                    m.omegas.push_back(c);
                }
                // An open wall adds no panels, but its omegas have already been collected above,
                // so a module can have omegas on a wall without panels. The w < 6 test limits the
                // open-side flags to the six outer walls; further walls are always collected.
                if (w < 6 && !s.LatiChiusi[w]) continue;
                for (const zan::svilPann& p : s.Pareti[w].Sviluppi) {
                    if (p.bEmpty) continue;
                    zan::svilPann c = p;
                    c.wallIndex = short(w);
                    // In the offer's record spessore is the key handed to GetSpessorePareti. The
                    // copy gets half of the result instead, and from here on it is the panel's
                    // thickness, also used in its template name.
                    c.spessore = double(o.GetSpessorePareti(int(p.spessore)) / 2);
                    m.pannelli.push_back(c);
                }
            }
            r.push_back(std::move(m));
        }
        return r;
    }
};

// The wall's normal axis and its outer plane in the module frame.
int Normale(short wall) {
    // Every index other than 0 to 3 falls through to Z, so callers must filter out walls beyond
    // the six before asking for an axis.
    return wall == 0 || wall == 2 ? 0 : wall == 1 || wall == 3 ? 1 : 2;
}
double Esterno(short wall, const MyModule& m) {
    // The far planes take the length for wall 2, the width for wall 3 and the height for wall 4,
    // hence the jump between size[2] and size[1]. Walls 0, 1 and 5 are on the zero planes and use
    // the default.
    switch (wall) {
    case 2:
        return m.size[0];
    case 3:
        return m.size[2];
    case 4:
        return m.size[1];
    default:
        return 0;
    }
}

TEST_F(PlacementDemo, PanelsLieInsideTheirModuleOnTheirWallWithoutOverlapping) {
    zan::COffer o;
    // A fatal assertion inside a helper only returns from that helper. This wrapper also ends the
    // test, which would otherwise go on with an unprepared offer.
    ASSERT_NO_FATAL_FAILURE(DemoPronta(o));
    const std::vector<MyModule> moduli = Moduli(o);
    int panels = 0;
    for (size_t i = 0; i < moduli.size(); ++i) {
        const MyModule& m = moduli[i];
        const double L = m.size[0], H = m.size[1], W = m.size[2];
        const std::array<double, 3> box = {L, W, H};
        std::vector<std::pair<short, Box>> placed;
        for (const zan::svilPann& p : m.pannelli) {
            // Walls beyond the sixth are inside the module and have no outer plane to compare
            // with.
            if (p.wallIndex > 5) continue;
            ++panels;
            const Box b = Placed(C3DInventor::PosizionePannello(p, m, m.upperModule),
                                 {{0, 0, 0}, {p.x, p.y, p.spessore}});
            const std::string what =
                QString::asprintf("module %d wall %d panel %d (%.1f x %.1f at %.1f, %.1f): ", int(i + 1),
                                  int(p.wallIndex), p.numero, p.x, p.y, p.posx, p.posy)
                    .toStdString() +
                Text(b);
            for (size_t k = 0; k < 3; ++k) {
                EXPECT_GE(b.lo[k], -1.0) << what;
                EXPECT_LE(b.hi[k], box[k] + 1.0) << what;
            }
            // On the wall: within the frame profile's depth from the outer plane.
            const int n = Normale(p.wallIndex);
            const double outer = Esterno(p.wallIndex, m);
            // The face farther from the outer plane is the one that counts. A panel from 1975 to
            // 2000 on wall 2 of a 2000 mm module has distances 25 and 0, and 25 is compared with
            // the profile depth plus 1 mm.
            const double depth = m.profileSizes[0];
            EXPECT_LE(std::abs(b.lo[size_t(n)] - outer) < std::abs(b.hi[size_t(n)] - outer)
                          ? std::abs(b.hi[size_t(n)] - outer)
                          : std::abs(b.lo[size_t(n)] - outer),
                      depth + 1.0)
                << what;
            placed.emplace_back(p.wallIndex, b);
        }
        // Starting c at a + 1 takes each pair once and never compares a panel with itself.
        for (size_t a = 0; a < placed.size(); ++a)
            for (size_t c = a + 1; c < placed.size(); ++c) {
                if (placed[a].first != placed[c].first) continue;
                const Box &x = placed[a].second, &y = placed[c].second;
                bool overlap = true;
                for (size_t k = 0; k < 3; ++k) {
                    // Panels of one wall share the same band along the normal, so only the two
                    // in-plane axes can tell them apart.
                    if (int(k) == Normale(placed[a].first)) continue;
                    // Two panels overlap only if they share more than 1 mm on both in-plane axes.
                    // Panels that merely touch share 0, and [100, 500] against [540, 840] gives
                    // 500 - 540 = -40.
                    overlap = overlap && std::min(x.hi[k], y.hi[k]) - std::max(x.lo[k], y.lo[k]) > 1.0;
                }
                EXPECT_FALSE(overlap) << "module " << i + 1 << " wall " << placed[a].first << ": " << Text(x)
                                      << " and " << Text(y);
            }
    }
    // Keeps the test from passing when the demo unit yields few or no panels.
    EXPECT_GT(panels, 20);
    RecordProperty("panels", panels);
}

// Every omega of the modules inside its module box, on its wall's band, its
// crown over a joint of its wall's panels and along their span.
void OmegheAlleGiunzioni(const std::vector<MyModule>& moduli, int& omegas, int& joints, int& horizontal,
                         int& upper) {
    // The counters are only added to, never reset, so a caller can total several units with
    // successive calls.
    for (size_t i = 0; i < moduli.size(); ++i) {
        const MyModule& m = moduli[i];
        const std::array<double, 3> box = {m.size[0], m.size[2], m.size[1]};
        const double S = m.info.seriesProfile;
        for (const zan::infoOmega& om : m.omegas) {
            // An index outside 0 to 5 would get the identity matrix, which can't be checked
            // against any wall.
            if (C3DInventor::OmegaEscluso(om) || om.wallIndex < 0 || om.wallIndex > 5) continue;
            ++omegas;
            horizontal += om.ORIZZONTALE;
            upper += m.upperModule;
            // A positive override replaces the computed length; zero or a negative value leaves
            // LUNGHEZZA in force.
            const double n = om.lunghezzaOverride > 0 ? om.lunghezzaOverride : om.LUNGHEZZA;
            const zan::solid::Matrix posa = C3DInventor::PosizioneOmega(om, m, m.upperModule);
            const Box b = Placed(posa, Corona(n, om.offset, S));
            const Box t = Placed(posa, Sezione(n, om.offset, S));
            const std::string what =
                QString::asprintf("module %d wall %d omega %s a %.1f b %.1f n %.1f: ", int(i + 1),
                                  int(om.wallIndex), om.ORIZZONTALE ? "horizontal" : "upright", om.POSXOMEGA,
                                  om.POSYOMEGA, n)
                    .toStdString() +
                Text(b);
            const size_t normal = size_t(Normale(om.wallIndex));
            const double outer = Esterno(om.wallIndex, m);
            // Flush with the wall's outer face, reaching the omega's offset in.
            EXPECT_NEAR(outer, outer == 0 ? b.lo[normal] : b.hi[normal], 1e-6) << what;
            // Measured on the crown alone, since the flanges would add another 1.5 to the depth.
            EXPECT_NEAR(om.offset, b.hi[normal] - b.lo[normal], 1e-6) << what;
            // The whole section inside the module.
            for (size_t k = 0; k < 3; ++k) {
                EXPECT_GE(t.lo[k], -1.0) << what;
                EXPECT_LE(t.hi[k], box[k] + 1.0) << what;
            }
            const size_t along = om.ORIZZONTALE ? AsseX(om.wallIndex) : AsseY(om.wallIndex);
            const size_t across = om.ORIZZONTALE ? AsseY(om.wallIndex) : AsseX(om.wallIndex);
            EXPECT_NEAR(n, b.hi[along] - b.lo[along], 1e-6) << what;
            // A joint: a panel of the wall ends at the crown's one side (or
            // starts at its other), within the panel's clearance; the crown
            // runs within the span of the wall's panels.
            bool joint = false, pannelli = false;
            // The span starts inverted, so the first panel of the wall sets both ends and later
            // ones can only widen it.
            double da = std::numeric_limits<double>::max(), a = -da;
            for (const zan::svilPann& pn : m.pannelli) {
                if (pn.wallIndex != om.wallIndex) continue;
                pannelli = true;
                const Box pb = Placed(C3DInventor::PosizionePannello(pn, m, m.upperModule),
                                      {{0, 0, 0}, {pn.x, pn.y, pn.spessore}});
                // Some panel rows leave the panel's whole clearance on one side.
                const double luce = std::max(pn.lucex - pn.x, pn.lucey - pn.y) + 1.0;
                // One panel edge next to either side of the crown is enough. With a clear size of
                // 400 and a panel of 396, luce is 4 + 1 = 5, so a panel ending at 498 still counts
                // as meeting a crown that starts at 500.
                joint = joint || std::abs(pb.hi[across] - b.lo[across]) <= luce ||
                        std::abs(pb.lo[across] - b.hi[across]) <= luce;
                // The span is widened by the same clearance, because the omega may follow the
                // clear opening rather than the slightly smaller panel.
                da = std::min(da, pb.lo[along] - luce);
                a = std::max(a, pb.hi[along] + luce);
            }
            // An open wall (the side joined to the next module) has no panels.
            if (!pannelli) continue;
            EXPECT_TRUE(joint) << what;
            EXPECT_GE(b.lo[along], da) << what;
            EXPECT_LE(b.hi[along], a) << what;
            // Omegas on walls without panels were counted in omegas but never get here, so joints
            // can be lower than omegas even when every check passes.
            joints += joint;
        }
    }
}

TEST_F(PlacementDemo, OmegasStandOverAPanelJointOfTheirWall) {
    int omegas = 0, joints = 0, horizontal = 0, upper = 0;
    {
        // The inner scope destroys the first offer before the second unit is built; only the
        // counters carry over.
        zan::COffer o;
        ASSERT_NO_FATAL_FAILURE(DemoPronta(o));
        OmegheAlleGiunzioni(Moduli(o), omegas, joints, horizontal, upper);
    }
    // The twelve-section unit: a stacked module on top, and horizontal
    // omegas on the tall module.
    zan::COffer o;
    o.TestMode = true;
    QString e;
    ASSERT_TRUE(zan::BuildDemoUnitDodiciSezioni(o, 1, &e)) << e.toStdString();
    // The figure is computed on the built unit before the modules are prepared, and Moduli reads
    // the result last, so these steps must keep this order.
    zan::ComputeDemoFigure(o);
    ASSERT_NO_FATAL_FAILURE(PreparaModuli(o));
    const std::vector<MyModule> moduli = Moduli(o);
    // Fatal, because the stacked module and the tall one are what the checks below rely on.
    ASSERT_EQ(3u, moduli.size());
    OmegheAlleGiunzioni(moduli, omegas, joints, horizontal, upper);
    // These two bounds prove that horizontal omegas and upper modules really went through the
    // checks, and not just the upright ones on lower modules.
    EXPECT_GT(horizontal, 0);
    EXPECT_GT(upper, 0);
    // The division is between integers: 41 omegas give 20, so at least 21 of them must have stood
    // over a joint.
    EXPECT_GT(joints, omegas / 2);
    RecordProperty("omegas", omegas);
    RecordProperty("joints", joints);
}

TEST_F(PlacementDemo, TheLibraryHasATemplateForEveryPartOfTheDemoUnit) {
    zan::COffer o;
    ASSERT_NO_FATAL_FAILURE(DemoPronta(o));
    const QDir lib(zantest::stage(QStringLiteral("3d/library")));
    for (const MyModule& m : Moduli(o)) {
        // The folder is worked out from each module's own record, so this also checks that the
        // name CartellaModulo builds is a folder of the library.
        const QDir d(lib.filePath(C3DInventor::CartellaModulo(m.info)));
        for (const QString& f : QStringList{m.info.moduleName + ".zas", m.info.cornerCode + ".zpt",
                                            m.info.profileCode2 + ".zpt", m.info.profileCode1 + "L.zpt",
                                            m.info.profileCode1 + "H.zpt", m.info.profileCode1 + "P.zpt"})
            EXPECT_TRUE(d.exists(f)) << d.path().toStdString() << "/" << f.toStdString();
        for (const zan::svilPann& p : m.pannelli) {
            // bDoor chooses the template: 1 and 2 are the two door kinds, and any other value is a
            // plain panel.
            const QString t = p.bDoor == 1   ? m.info.doorTemplate1
                              : p.bDoor == 2 ? m.info.doorTemplate2
                                             : m.info.panelTemplate;
            // The thickness is printed without decimals, so 25.0 gives _25, the form the library's
            // file names have.
            QString f = t + QString::asprintf("_%.0f", p.spessore);
            // valore 1 adds A and 2 adds B, while 0 leaves the plain name: PANN40 at 25 with
            // valore 2 becomes PANN40_25B. A higher value would ask for a letter beyond the A and
            // B checked in the library test.
            if (p.valore > 0) f += QChar(QLatin1Char('A' + p.valore - 1));
            EXPECT_TRUE(d.exists(f + ".zpt")) << d.path().toStdString() << "/" << f.toStdString();
        }
    }
}

} // namespace
