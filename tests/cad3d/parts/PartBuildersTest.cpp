// The part builders of the 3D export: the file names of panels, profiles and
// omegas, the panel's mass and its estimate mark, reuse of an existing part
// only when its inputs are unchanged, the digest of drilled holes, and the
// base frame.
#include "cad3d/Integrator.h"
#include "platform/cad3d/Cad3d.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

using namespace zan;
using namespace zan::cad3d;

namespace {

// The exporter with an engine of its own and its protected state in reach.
class Esportatore : public C3DInventor {
public:
    void Avvia() { engine_ = std::make_unique<solid::Application>(); }
    using C3DInventor::designTracking_;
    using C3DInventor::lastPart_;
    using C3DInventor::report_;
};

QString Testo(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void Scrivi(const QString& path, const QString& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

bool CopiaCartella(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QFileInfo& fi : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString dest = to + u'/' + fi.fileName();
        if (fi.isDir() ? !CopiaCartella(fi.filePath(), dest) : !QFile::copy(fi.filePath(), dest))
            return false;
    }
    return true;
}

// A library of fixture templates and an empty project folder.
class PartiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        lib = tmp.filePath(QStringLiteral("lib")) + u'/';
        proj = tmp.filePath(QStringLiteral("proj"));
        ASSERT_TRUE(CopiaCartella(zantest::source(QStringLiteral("tests/cad3d/parts/fixtures")), lib));
        QDir().mkpath(proj);
        x.SetLibraryPath(lib);
        x.SetProjectPath(proj);
    }
    QString InProj(const QString& name) const { return proj + u'/' + name; }

    QTemporaryDir tmp;
    QString lib, proj;
    Esportatore x;
};

svilPann Porta() {
    svilPann p;
    p.bDoor = 1;
    p.oblo = 1;
    p.x = 800;
    p.y = 1200;
    p.lucex = 800;
    p.lucey = 1200;
    p.spessore = 50;
    p.area = 0.96;
    p.etichetta = QStringLiteral("1A");
    return p;
}

lavPann Lavorazione(int tipo, double x, double y, int sx, int sy, short indice = -1) {
    lavPann l;
    l.tipo = tipo;
    l.x = x;
    l.y = y;
    l.sx = sx;
    l.sy = sy;
    l.indice = indice;
    return l;
}

// The opening test the panel names and cuts rely on: a round or box
// opening anywhere in the first list; the second list does not count.
TEST(PannelloAperture, HasOpening) {
    EXPECT_FALSE(svilPann{}.HasOpening());
    svilPann p;
    p.lavorazioni = {Lavorazione(3, 0, 0, 1, 1), Lavorazione(-1, 0, 0, 1, 1), Lavorazione(0, 0, 0, 1, 1)};
    p.lavorazioni2 = {Lavorazione(1, 0, 0, 1, 1)};
    EXPECT_FALSE(p.HasOpening());
    p.lavorazioni.push_back(Lavorazione(2, 0, 0, 1, 1));
    EXPECT_TRUE(p.HasOpening());
    p.lavorazioni = {Lavorazione(1, 0, 0, 1, 1)};
    EXPECT_TRUE(p.HasOpening());
}

TEST_F(PartiTest, PanelFileNames) {
    struct Caso {
        const char* what;
        std::function<void(svilPann&)> edit;
        bool fori;
        const char* name; // empty: no name
    };
    const Caso casi[] = {
        {"door with porthole", [](svilPann&) {}, false, "DOOR140_50-800X1200-S-SI.zpt"},
        {"variant B", [](svilPann& p) { p.valore = 2; }, false, "DOOR140_50-800X1200-S-B-SI.zpt"},
        {"full model letter", [](svilPann&) {}, true, "DOOR140_50-800X1200-F-SI.zpt"},
        {"no porthole", [](svilPann& p) { p.oblo = 0; }, false, "DOOR140_50-800X1200-S-NO.zpt"},
        {"plain panel with oblo set", [](svilPann& p) { p.bDoor = 0; }, false,
         "DOOR140_50-800X1200-S-NO.zpt"},
        {"box first", [](svilPann& p) { p.lavorazioni = {Lavorazione(2, 100.7, 50, 300, 200)}; }, false,
         "DOOR140_50-800X1200-300X200X100X50-1-S-SI.zpt"},
        {"round first",
         [](svilPann& p) {
             p.lavorazioni = {Lavorazione(1, 400.9, 600.2, 250, 0), Lavorazione(2, 0, 0, 10, 10)};
         },
         false, "DOOR140_50-800X1200-250X0X400X600-2-S-SI.zpt"},
        {"opening wins over variant",
         [](svilPann& p) {
             p.valore = 1;
             p.lavorazioni = {Lavorazione(2, 10, 20, 30, 40)};
         },
         false, "DOOR140_50-800X1200-30X40X10X20-1-S-SI.zpt"},
        {"other kind first",
         [](svilPann& p) {
             p.lavorazioni = {Lavorazione(3, 1, 1, 1, 1), Lavorazione(1, 5, 5, 5, 5)};
         },
         false, ""},
        {"sizes rounded",
         [](svilPann& p) {
             p.x = 799.6;
             p.y = 1200.4;
         },
         false, "DOOR140_50-800X1200-S-SI.zpt"},
    };
    for (const Caso& c : casi) {
        svilPann p = Porta();
        c.edit(p);
        x.lavorazioniPannelli = c.fori;
        const QString got = x.NomeFilePannello(QStringLiteral("DOOR140"), p);
        EXPECT_EQ(got, *c.name ? InProj(QString::fromLatin1(c.name)) : QString()) << c.what;
    }
    // A template name that would leave the project folder stays one file name in it.
    x.lavorazioniPannelli = false;
    EXPECT_EQ(x.NomeFilePannello(QStringLiteral("../up"), Porta()), InProj("_.._up_50-800X1200-S-SI.zpt"));
}

TEST_F(PartiTest, DrilledHolesAddADigestToTheName) {
    x.lavorazioniPannelli = true;
    svilPann a = Porta();
    a.lavorazioni2 = {Lavorazione(1, 100, 100, 12, 0, 0), Lavorazione(1, 300, 100, 12, 0, 0)};
    svilPann b = a;
    std::swap(b.lavorazioni2[0], b.lavorazioni2[1]); // same holes, other order
    svilPann c = a;
    c.lavorazioni2[1].x = 301;
    svilPann undrilled = Porta(); // holes the model does not drill: not round, or on another side
    undrilled.lavorazioni2 = {Lavorazione(2, 100, 100, 12, 12, 0), Lavorazione(1, 100, 100, 12, 0, 1)};

    const QString na = x.NomeFilePannello(QStringLiteral("DOOR140"), a);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/DOOR140_50-800X1200-F-SI-H[0-9a-f]{8}\\.zpt$"))
                    .match(na)
                    .hasMatch())
        << na.toStdString();
    EXPECT_EQ(na, x.NomeFilePannello(QStringLiteral("DOOR140"), b));
    EXPECT_NE(na, x.NomeFilePannello(QStringLiteral("DOOR140"), c));
    EXPECT_EQ(x.NomeFilePannello(QStringLiteral("DOOR140"), undrilled),
              InProj("DOOR140_50-800X1200-F-SI.zpt"));
    // Without machining on panels nothing is drilled: no digest.
    x.lavorazioniPannelli = false;
    EXPECT_EQ(x.NomeFilePannello(QStringLiteral("DOOR140"), a), InProj("DOOR140_50-800X1200-S-SI.zpt"));
}

TEST_F(PartiTest, ProfileAndOmegaFileNames) {
    EXPECT_EQ(x.NomeFileProfilo(QStringLiteral("P140-2500L"), 1200, 2, -1, -1),
              InProj("P140-2500L_1200.zpt"));
    EXPECT_EQ(x.NomeFileProfilo(QStringLiteral("P140-2500L"), 1200, 2, 5, -1), InProj("P140-2500-2-5.zpt"));
    EXPECT_EQ(x.NomeFileProfilo(QStringLiteral("P140-2500L"), 1200, 2, -1, 80),
              InProj("P140-2500L_1200x80.zpt"));
    EXPECT_EQ(x.NomeFileProfilo(QStringLiteral("P140-2500L"), 1199.6, 2, -1, 79.5),
              InProj("P140-2500L_1200x80.zpt"));
    EXPECT_EQ(x.NomeFileOmega(QStringLiteral("OM40"), 950, -1), InProj("OM40_950.zpt"));
    EXPECT_EQ(x.NomeFileOmega(QStringLiteral("OM40"), 950, 3), InProj("OM40_950-3.zpt"));
}

TEST_F(PartiTest, EmptyFoldersFailBeforeAnyCopy) {
    Esportatore vuoto;
    vuoto.Avvia();
    EXPECT_EQ(vuoto.BuildPannello(QStringLiteral("DOOR140"), Porta(), QStringLiteral("MOD")), 1);
    EXPECT_EQ(vuoto.BuildSizedPart(QStringLiteral("P140-2500L"), 1200, 1, QStringLiteral("PROF"), -1, -1),
              QStringLiteral("-1"));
    EXPECT_EQ(vuoto.BuildOmega(QStringLiteral("OM40"), 950, QStringLiteral("PROF"), -1, 1), 1);
    vuoto.SetProjectPath(proj);
    CModuleInfo info;
    info.moduleName = QStringLiteral("M1");
    EXPECT_EQ(vuoto.BuildBasamento({}, {}, 0, 1, info), 1);
    EXPECT_TRUE(QDir(proj).isEmpty());
}

TEST_F(PartiTest, PanelCopyFailures) {
    x.Avvia();
    x.lavorazioniPannelli = false;
    svilPann altro = Porta();
    altro.lavorazioni = {Lavorazione(7, 1, 1, 1, 1), Lavorazione(1, 100, 100, 50, 0)};
    // The last part's name is cleared with the names, before the copy, even
    // when there is no name to copy to.
    x.usaModelliSemplificati = false;
    x.lastPart_ = QStringLiteral("earlier");
    EXPECT_EQ(x.BuildPannello(QStringLiteral("DOOR140"), altro, QStringLiteral("MOD")), 1);
    EXPECT_TRUE(x.lastPart_.isEmpty());
    EXPECT_EQ(x.BuildPannello(QStringLiteral("MISSING"), Porta(), QStringLiteral("MOD")), 1);
    EXPECT_EQ(x.BuildPannello(QStringLiteral("DOOR140"), Porta(), QStringLiteral("NOFOLDER")), 1);
    EXPECT_EQ(x.Engine()->OpenDocumentCount(), 0);
}

TEST_F(PartiTest, PanelIsSizedWithMassAndEstimateMark) {
    x.Avvia();
    x.lavorazioniPannelli = false;
    svilPann p = Porta();
    p.area = 2;
    ASSERT_EQ(x.BuildPannello(QStringLiteral("DOOR140"), p, QStringLiteral("MOD")), 0)
        << x.lastError.toStdString();
    const QString file = InProj("DOOR140_50-800X1200-S-SI.zpt");
    solid::Application e;
    solid::Document d = e.Open(file, false);
    EXPECT_DOUBLE_EQ(d.Parameter(QStringLiteral("LEN")), 800);
    EXPECT_DOUBLE_EQ(d.Parameter(QStringLiteral("ALT")), 1200);
    const QString text = Testo(file);
    EXPECT_TRUE(text.contains(QStringLiteral("1A (massa stimata)"))) << text.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\nmass 4(\\.0+)?\\s")).match(text).hasMatch())
        << text.toStdString();
    EXPECT_TRUE(QFile::exists(InProj("DOOR140_50-800X1200-S-SI.stp")));
    EXPECT_FALSE(x.Engine()->Switch(QStringLiteral("Silent")));

    // A given specific weight: 50 mm x 2 m2 at 30 kg/m3 = 3 kg, no mark.
    svilPann q = Porta();
    q.oblo = 0;
    q.area = 2;
    q.pesoSpecifico = 30;
    ASSERT_EQ(x.BuildPannello(QStringLiteral("DOOR140"), q, QStringLiteral("MOD")), 0);
    const QString t2 = Testo(InProj("DOOR140_50-800X1200-S-NO.zpt"));
    EXPECT_FALSE(t2.contains(QStringLiteral("stimata")));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\nmass 3(\\.0+)?\\s")).match(t2).hasMatch())
        << t2.toStdString();
}

TEST_F(PartiTest, PanelWithoutLenIsAModellingErrorAndWithoutPropertySetStillBuilds) {
    x.Avvia();
    EXPECT_EQ(x.BuildPannello(QStringLiteral("NOSET"), Porta(), QStringLiteral("MOD")), 2);
    EXPECT_FALSE(x.lastError.isEmpty());
    EXPECT_FALSE(x.Engine()->Switch(QStringLiteral("Silent")));
}

TEST_F(PartiTest, PanelOpeningsAndHolesAreCut) {
    x.Avvia();
    x.lavorazioniPannelli = true;
    svilPann p = Porta();
    p.oblo = 0;
    p.lavorazioni = {Lavorazione(2, 100, 100, 300, 200), Lavorazione(1, 500, 800, 200, 0)};
    p.lavorazioni2 = {Lavorazione(1, 50, 50, 10, 0, 0), Lavorazione(1, 60, 60, 10, 0, 1)};
    ASSERT_EQ(x.BuildPannello(QStringLiteral("DOOR140"), p, QStringLiteral("MOD")), 0)
        << x.lastError.toStdString();
    const QString file = x.NomeFilePannello(QStringLiteral("DOOR140"), p);
    const QString text = Testo(file);
    EXPECT_EQ(text.count(QStringLiteral("\ncutthrough")), 3) << text.toStdString();
    // Openings on the inner face, mirrored in x by its sketch; the hole on the
    // outer face, only the one on side 0.
    EXPECT_TRUE(text.contains(QStringLiteral("box -100.000000 100.000000 -400.000000 300.000000")));
    EXPECT_TRUE(text.contains(QStringLiteral("circle -500.000000 800.000000 100.000000")));
    EXPECT_TRUE(text.contains(QStringLiteral("circle 50.000000 50.000000 5.000000")));
    EXPECT_FALSE(text.contains(QStringLiteral("circle 60.000000")));
    EXPECT_TRUE(x.Report().notes.isEmpty()) << x.Report().notes.join(u'\n').toStdString();
}

TEST_F(PartiTest, PanelIsReusedOnlyWhileItsInputsAreUnchanged) {
    // Each export has an exporter of its own.
    const auto esporta = [&](const svilPann& p, const QString& set = QString()) {
        Esportatore e;
        e.SetLibraryPath(lib);
        e.SetProjectPath(proj);
        e.Avvia();
        e.lavorazioniPannelli = false;
        if (!set.isEmpty()) e.designTracking_ = set;
        return e.BuildPannello(QStringLiteral("DOOR140"), p, QStringLiteral("MOD"));
    };
    const svilPann p = Porta();
    const QString file = InProj("DOOR140_50-800X1200-S-SI.zpt");
    const QString journal = InProj("DOOR140_50-800X1200-S-SI.journal");
    ASSERT_EQ(esporta(p), 0);
    const QString first = Testo(journal);
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(solid::ReadDocumentKey(file).isEmpty());

    // Second export: found with the same key, not reopened.
    ASSERT_EQ(esporta(p), 0);
    EXPECT_EQ(Testo(journal), first);

    // Another label is another input: modelled again.
    svilPann q = p;
    q.etichetta = QStringLiteral("2B");
    ASSERT_EQ(esporta(q), 0);
    EXPECT_NE(Testo(journal), first);
    EXPECT_TRUE(Testo(file).contains(QStringLiteral("2B (massa stimata)")));

    // A changed template is modelled again, with the new template's lines.
    const QString afterLabel = Testo(journal);
    Scrivi(lib + "MOD/DOOR140_50.zpt", Testo(lib + "MOD/DOOR140_50.zpt") + "colour changed 1 2 3\n");
    ASSERT_EQ(esporta(q), 0);
    EXPECT_NE(Testo(journal), afterLabel);
    EXPECT_TRUE(Testo(file).contains(QStringLiteral("colour changed")));

    // Another design-tracking set name changes what is written: modelled again.
    const QString afterTemplate = Testo(journal);
    ASSERT_EQ(esporta(q, QStringLiteral("Other Properties")), 0);
    EXPECT_NE(Testo(journal), afterTemplate);
}

// Panels of one export that share a name share one part: the first makes
// it, the others find it and leave it as it is, whatever their label.
TEST_F(PartiTest, PanelsOfOneExportWithOneNameShareTheFirstOnesPart) {
    x.Avvia();
    x.lavorazioniPannelli = false;
    svilPann a = Porta();
    ASSERT_EQ(x.BuildPannello(QStringLiteral("DOOR140"), a, QStringLiteral("MOD")), 0);
    const QString file = InProj("DOOR140_50-800X1200-S-SI.zpt");
    const QString journal = Testo(InProj("DOOR140_50-800X1200-S-SI.journal"));
    svilPann b = a;
    b.etichetta = QStringLiteral("7C");
    b.pesoSpecifico = 30;
    b.lucex = 810;
    ASSERT_EQ(x.NomeFilePannello(QStringLiteral("DOOR140"), b), file);
    EXPECT_EQ(x.BuildPannello(QStringLiteral("DOOR140"), b, QStringLiteral("MOD")), 0);
    EXPECT_EQ(Testo(InProj("DOOR140_50-800X1200-S-SI.journal")), journal);
    EXPECT_TRUE(Testo(file).contains(QStringLiteral("1A (massa stimata)")));
    EXPECT_EQ(x.Engine()->OpenDocumentCount(), 0);
}

TEST_F(PartiTest, SizedPartsAndTheirReuse) {
    x.Avvia();
    const QString path =
        x.BuildSizedPart(QStringLiteral("P140-2500L"), 1200, 2, QStringLiteral("PROF"), -1, -1);
    ASSERT_EQ(path, InProj("P140-2500L_1200.zpt")) << x.lastError.toStdString();
    const QString journal = InProj("P140-2500L_1200.journal");
    const QString first = Testo(journal);
    EXPECT_EQ(x.BuildSizedPart(QStringLiteral("P140-2500L"), 1200, 2, QStringLiteral("PROF"), -1, -1), path);
    EXPECT_EQ(Testo(journal), first);
    Scrivi(lib + "PROF/P140-2500L.zpt", Testo(lib + "PROF/P140-2500L.zpt") + "colour changed 1 2 3\n");
    EXPECT_EQ(x.BuildSizedPart(QStringLiteral("P140-2500L"), 1200, 2, QStringLiteral("PROF"), -1, -1), path);
    EXPECT_TRUE(Testo(path).contains(QStringLiteral("colour changed")));

    const QString alto =
        x.BuildSizedPart(QStringLiteral("P140-2500L"), 1200, 2, QStringLiteral("PROF"), -1, 80);
    ASSERT_EQ(alto, InProj("P140-2500L_1200x80.zpt"));
    solid::Application e;
    solid::Document d = e.Open(alto, false);
    EXPECT_DOUBLE_EQ(d.Parameter(QStringLiteral("LEN")), 1200);
    EXPECT_DOUBLE_EQ(d.Parameter(QStringLiteral("ALT")), 80);

    EXPECT_EQ(x.BuildSizedPart(QStringLiteral("NOPE"), 1200, 2, QStringLiteral("PROF"), -1, -1),
              QStringLiteral("-1"));
    EXPECT_EQ(x.BuildOmega(QStringLiteral("OM40"), 950, QStringLiteral("PROF"), -1, 1), 0);
    EXPECT_TRUE(QFile::exists(InProj("OM40_950.zpt")));
    EXPECT_EQ(x.BuildOmega(QStringLiteral("NOPE"), 950, QStringLiteral("PROF"), -1, 1), 1);
}

// A size that is not a number is a modelling error, found before anything
// is copied under the part's name.
TEST_F(PartiTest, NonFiniteSizesLeaveNoPartBehind) {
    x.Avvia();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(x.BuildSizedPart(QStringLiteral("P140-2500L"), nan, 1, QStringLiteral("PROF"), -1, -1),
              QStringLiteral("-2"));
    EXPECT_EQ(x.BuildSizedPart(QStringLiteral("P140-2500L"), 1200, 1, QStringLiteral("PROF"), -1, inf),
              QStringLiteral("-2"));
    EXPECT_EQ(x.BuildOmega(QStringLiteral("OM40"), inf, QStringLiteral("PROF"), -1, 1), 2);
    svilPann p = Porta();
    p.y = nan;
    EXPECT_EQ(x.BuildPannello(QStringLiteral("DOOR140"), p, QStringLiteral("MOD")), 2);
    EXPECT_FALSE(x.lastError.isEmpty());
    EXPECT_TRUE(QDir(proj).isEmpty()) << QDir(proj).entryList().join(u' ').toStdString();
}

// A plain profile or omega of one name and length is one part for every
// module: the module number only matters for drilled parts.
TEST_F(PartiTest, PlainProfilesAndOmegasAreSharedByTheModules) {
    x.Avvia();
    const QString path =
        x.BuildSizedPart(QStringLiteral("P140-2500L"), 1200, 1, QStringLiteral("PROF"), -1, -1);
    ASSERT_EQ(path, InProj("P140-2500L_1200.zpt")) << x.lastError.toStdString();
    ASSERT_EQ(x.BuildOmega(QStringLiteral("OM40"), 950, QStringLiteral("PROF"), -1, 1), 0);
    const QString profilo = Testo(InProj("P140-2500L_1200.journal"));
    const QString omega = Testo(InProj("OM40_950.journal"));
    ASSERT_FALSE(profilo.isEmpty());
    ASSERT_FALSE(omega.isEmpty());
    for (short modulo : {2, 3, 1}) {
        EXPECT_EQ(
            x.BuildSizedPart(QStringLiteral("P140-2500L"), 1200, modulo, QStringLiteral("PROF"), -1, -1),
            path);
        EXPECT_EQ(x.BuildOmega(QStringLiteral("OM40"), 950, QStringLiteral("PROF"), -1, modulo), 0);
        EXPECT_EQ(Testo(InProj("P140-2500L_1200.journal")), profilo) << "module " << modulo;
        EXPECT_EQ(Testo(InProj("OM40_950.journal")), omega) << "module " << modulo;
    }
}

TEST_F(PartiTest, ProfileHolesFollowTheKindsAndProfiles) {
    x.Avvia();
    MyModule m;
    auto lav = [](short profile, short kind, double along, double across) {
        infoLavProfili e;
        e.profile = profile;
        e.kind = kind;
        e.along = along;
        e.across = across;
        e.radius = 5;
        e.profileLength = 1200;
        return e;
    };
    // Profile 5 of module 1: kind 1 drilled, kind 3 (omega only) and 5 (never) not.
    // Profile 7: mirrored second coordinate. Omega 2: kind 3 drilled, kind 1 not.
    // Profile 1: measured from the far end.
    m.lavProfili = {lav(5, 1, 100, 10), lav(5, 3, 200, 10), lav(5, 5, 300, 10), lav(7, 1, 100, 10),
                    lav(2, 3, 50, 0),   lav(2, 1, 60, 0),   lav(1, 2, 100, 10)};
    x.moduli = {m};
    const QString p5 = x.BuildSizedPart(QStringLiteral("P140-2500L"), 1200, 1, QStringLiteral("PROF"), 5, -1);
    ASSERT_EQ(p5, InProj("P140-2500-1-5.zpt"));
    EXPECT_EQ(Testo(p5).count(QStringLiteral("\ncutdepth")), 1) << Testo(p5).toStdString();
    const QString p7 = x.BuildSizedPart(QStringLiteral("P140-2500L"), 1200, 1, QStringLiteral("PROF"), 7, -1);
    EXPECT_EQ(Testo(p7).count(QStringLiteral("\ncutdepth")), 1);
    EXPECT_TRUE(Testo(p5).contains(QStringLiteral("circle 100.000000 10.000000 5.000000")));
    EXPECT_TRUE(Testo(p7).contains(QStringLiteral("circle 100.000000 -10.000000 5.000000")))
        << Testo(p7).toStdString();
    // Profiles 1 to 4 measure along from the other end.
    const QString p1 = x.BuildSizedPart(QStringLiteral("P140-2500L"), 1200, 1, QStringLiteral("PROF"), 1, -1);
    EXPECT_TRUE(Testo(p1).contains(QStringLiteral("circle 1100.000000 10.000000 5.000000")))
        << Testo(p1).toStdString();
    ASSERT_EQ(x.BuildOmega(QStringLiteral("OM40"), 950, QStringLiteral("PROF"), 2, 1), 0);
    const QString om = Testo(InProj("OM40_950-2.zpt"));
    EXPECT_EQ(om.count(QStringLiteral("\ncutdepth")), 1);
    EXPECT_TRUE(om.contains(QStringLiteral("circle 50.000000 0.000000 5.000000"))) << om.toStdString();
}

TEST_F(PartiTest, ProfileHoleFacesAreSwappedForProfilesOneToFourAndShiftedForOmegas) {
    x.Avvia();
    MyModule m;
    auto punto = [&m](int n, double px, double py, double pz) {
        m.info.points[n * 3] = px;
        m.info.points[n * 3 + 1] = py;
        m.info.points[n * 3 + 2] = pz;
    };
    punto(0, 600, 40, 20); // on the profile's +Y face
    punto(1, 600, 0, 20);  // on its -Y face
    punto(4, 600, 20, 40); // on its top face
    infoLavProfili e;
    e.kind = 1;
    e.face = 0;
    e.radius = 4;
    e.profile = 3;
    infoLavProfili o = e;
    o.kind = 4;
    o.profile = 2;
    infoLavProfili f = e;
    f.profile = 6;
    m.lavProfili = {e, o, f};
    x.moduli = {m};
    auto normale = [](const QString& text) {
        const QString line = text.section(QStringLiteral("\ncutdepth "), 1).section(u'\n', 0, 0);
        return line.section(QStringLiteral(" circle"), 0, 0).split(u' ').mid(10, 3).join(u' ');
    };
    // Profile 3, face 0 -> point 1 (-Y); profile 6 keeps point 0 (+Y); omega face 0 -> point 4 (top).
    EXPECT_EQ(normale(Testo(
                  x.BuildSizedPart(QStringLiteral("P140-2500L"), 1200, 1, QStringLiteral("PROF"), 3, -1))),
              QStringLiteral("0.000000 -1.000000 0.000000"));
    EXPECT_EQ(normale(Testo(
                  x.BuildSizedPart(QStringLiteral("P140-2500L"), 1200, 1, QStringLiteral("PROF"), 6, -1))),
              QStringLiteral("0.000000 1.000000 0.000000"));
    ASSERT_EQ(x.BuildOmega(QStringLiteral("OM40"), 1200, QStringLiteral("PROF"), 2, 1), 0);
    EXPECT_EQ(normale(Testo(InProj("OM40_1200-2.zpt"))), QStringLiteral("0.000000 0.000000 1.000000"));
}

CQuotaLamiera Lamiera(std::vector<double> quote) {
    CQuotaLamiera l;
    l.valori = std::move(quote);
    return l;
}

TEST_F(PartiTest, BaseFrame) {
    x.Avvia();
    CModuleInfo info;
    info.moduleName = QStringLiteral("M1");
    info.baseFamily = QStringLiteral("FAM");
    info.baseTemplate = QStringLiteral("BASE");
    MyModule m;
    x.moduli = {m, m};
    const std::array<double, 3> pos{100, 0, 0}, size{2000, 1500, 900};

    // No sheet-metal parts (as every module of the unit build): nothing made.
    EXPECT_EQ(x.BuildBasamento(pos, size, 0, 1, info), 0);
    EXPECT_TRUE(QDir(proj).isEmpty());

    // Too few dimension values: a clear code, nothing copied.
    x.moduli[0].lamiere = {Lamiera({2400})};
    EXPECT_EQ(x.BuildBasamento(pos, size, 0, 1, info), 6);
    x.moduli[0].lamiere = {Lamiera({2400, 120}), Lamiera({})};
    EXPECT_EQ(x.BuildBasamento(pos, size, 0, 1, info), 6);
    EXPECT_TRUE(QDir(proj).isEmpty());

    // One part (2400, 120): the rails are 2400 x 120 and size[2] x 120.
    x.moduli[0].lamiere = {Lamiera({2400, 120})};
    solid::Document unit =
        x.Engine()->Open(lib + "BASAMENTI/FAM/BASE.zas", true); // stands for the active assembly
    const int prima = unit.OccurrenceCount();
    ASSERT_EQ(x.BuildBasamento(pos, size, 0, 1, info), 0) << x.lastError.toStdString();
    const QString frame = InProj("BASE_00.zas");
    ASSERT_TRUE(QFile::exists(frame));
    // The frame stands in the active assembly.
    ASSERT_EQ(unit.OccurrenceCount(), prima + 1) << x.report_.notes.join(u'\n').toStdString();
    EXPECT_EQ(unit.OccurrenceFile(prima + 1), frame);
    EXPECT_TRUE(QFile::exists(InProj("BASE-LONG_2400x120.zpt")));
    EXPECT_TRUE(QFile::exists(InProj("BASE-PROF_900x120.zpt")));
    EXPECT_EQ(x.lastPart_, InProj("BASE-LONG_2400x120.zpt"));
    solid::Application e;
    solid::Document d = e.Open(frame, false);
    QStringList refs;
    for (int i = 1; i <= d.FileReferenceCount(); ++i)
        refs << d.FileReference(i);
    refs.sort();
    EXPECT_EQ(refs, QStringList({InProj("BASE-LONG_2400x120.zpt"), InProj("BASE-PROF_900x120.zpt")}));
    EXPECT_FALSE(x.Engine()->Switch(QStringLiteral("Silent")));

    // A second part gives the cross length.
    x.moduli[0].lamiere = {Lamiera({2400, 120}), Lamiera({700})};
    ASSERT_EQ(x.BuildBasamento(pos, size, 0, 1, info), 0);
    EXPECT_TRUE(QFile::exists(InProj("BASE-PROF_700x120.zpt")));

    // A lower-case template name never matches the upper-cased references:
    // they stay on the template's rails, which the project folder lacks, and
    // saving the frame fails.
    info.baseTemplate = QStringLiteral("base");
    x.moduli[1].lamiere = {Lamiera({2400, 120})};
    EXPECT_EQ(x.BuildBasamento(pos, size, 1, 1, info), 4);
    EXPECT_TRUE(QFile::exists(InProj("base-LONG_2400x120.zpt")));
    EXPECT_FALSE(x.Engine()->Switch(QStringLiteral("Silent")));

    // A frame template missing from the library: the copy's own result.
    info.baseTemplate = QStringLiteral("MISSING");
    EXPECT_EQ(x.BuildBasamento(pos, size, 1 - 1, 1, info), 18);
}

// Both rails are made before either result is looked at: a missing
// longitudinal rail stops the frame with 5, the cross rail is made all the same.
TEST_F(PartiTest, BaseFrameMakesBothRailsBeforeStoppingOnOne) {
    x.Avvia();
    QDir().mkpath(lib + "BASAMENTI/SOLO");
    QFile::copy(lib + "BASAMENTI/FAM/BASE.zas", lib + "BASAMENTI/SOLO/BASE.zas");
    QFile::copy(lib + "BASAMENTI/FAM/BASE-PROF.zpt", lib + "BASAMENTI/SOLO/BASE-PROF.zpt");
    CModuleInfo info;
    info.moduleName = QStringLiteral("M1");
    info.baseFamily = QStringLiteral("SOLO");
    info.baseTemplate = QStringLiteral("BASE");
    MyModule m;
    m.lamiere = {Lamiera({2400, 120})};
    x.moduli = {m};
    EXPECT_EQ(x.BuildBasamento({0, 0, 0}, {2000, 1500, 900}, 0, 1, info), 5);
    EXPECT_TRUE(QFile::exists(InProj("BASE_00.zas")));
    EXPECT_FALSE(QFile::exists(InProj("BASE-LONG_2400x120.zpt")));
    EXPECT_TRUE(QFile::exists(InProj("BASE-PROF_900x120.zpt")));
}

// The export leaves the base family and template empty: the frame template
// is then the (cleaned) nameless file directly in BASAMENTI, and the frame
// file of module 0 is _00; without those files every module with
// sheet-metal parts gets the copy's own result.
TEST_F(PartiTest, BaseFrameWithoutFamilyOrTemplate) {
    x.Avvia();
    CModuleInfo info;
    info.moduleName = QStringLiteral("M1");
    MyModule m;
    m.lamiere = {Lamiera({2400, 120})};
    x.moduli = {m};
    const std::array<double, 3> pos{0, 0, 0}, size{2000, 1500, 900};
    const short rc = x.BuildBasamento(pos, size, 0, 1, info);
    EXPECT_NE(rc, 0);
    EXPECT_NE(rc, 12);
    EXPECT_TRUE(QDir(proj).isEmpty());

    Scrivi(lib + "BASAMENTI/_.zas", "assembly _\n"
                                    "occurrence \"l\" \"-LONG.zpt\" translate 0 0 0\n"
                                    "occurrence \"p\" \"-PROF.zpt\" translate 0 0 0 rotate Z 90\n");
    for (const char* rail : {"-LONG", "-PROF"})
        Scrivi(lib + "BASAMENTI/" + rail + ".zpt",
               QStringLiteral("part R\nparam LEN 1000\nparam ALT 100\ncolour s 9 9 9\n"
                              "solid r s box 0 0 0 LEN 80 ALT\n"));
    solid::Document unit = x.Engine()->Open(lib + "BASAMENTI/_.zas", true); // the active assembly
    Q_UNUSED(unit);
    ASSERT_EQ(x.BuildBasamento(pos, size, 0, 1, info), 0) << x.lastError.toStdString();
    EXPECT_TRUE(QFile::exists(InProj("_00.zas")));
    EXPECT_TRUE(QFile::exists(InProj("-LONG_2400x120.zpt")));
    EXPECT_TRUE(QFile::exists(InProj("-PROF_900x120.zpt")));
}

// Names made from codes stay one file in the project folder, whatever they hold.
TEST_F(PartiTest, ProfileOmegaAndFrameNamesStayInTheProjectFolder) {
    EXPECT_EQ(x.NomeFileProfilo(QStringLiteral("../../P"), 1200, 1, -1, -1), InProj("_.._.._P_1200.zpt"));
    EXPECT_EQ(x.NomeFileProfilo(QStringLiteral("a/b\\cX"), 1200, 1, 5, -1), InProj("a_b_c-1-5.zpt"));
    EXPECT_EQ(x.NomeFileOmega(QStringLiteral("../OM"), 950, -1), InProj("_.._OM_950.zpt"));
    EXPECT_EQ(x.NomeFileOmega(QStringLiteral(".OM"), 950, 2), InProj("_.OM_950-2.zpt"));

    x.Avvia();
    CModuleInfo info;
    info.moduleName = QStringLiteral("M1");
    info.baseFamily = QStringLiteral("../FAM");
    info.baseTemplate = QStringLiteral("../BASE");
    MyModule m;
    m.lamiere = {Lamiera({2400, 120})};
    x.moduli = {m};
    QDir().mkpath(lib + "BASAMENTI/_.._FAM");
    Scrivi(lib + "BASAMENTI/_.._FAM/_.._BASE.zas",
           "assembly B\noccurrence \"l\" \"_.._BASE-LONG.zpt\" translate 0 0 0\n");
    for (const char* rail : {"-LONG", "-PROF"})
        Scrivi(lib + "BASAMENTI/_.._FAM/_.._BASE" + rail + ".zpt",
               QStringLiteral("part R\nparam LEN 1000\nparam ALT 100\ncolour s 9 9 9\n"
                              "solid r s box 0 0 0 LEN 80 ALT\n"));
    x.BuildBasamento({0, 0, 0}, {2000, 1500, 900}, 0, 1, info);
    EXPECT_TRUE(QFile::exists(InProj("_.._BASE_00.zas")));
    EXPECT_TRUE(QFile::exists(InProj("_.._BASE-LONG_2400x120.zpt")));
    EXPECT_TRUE(QFile::exists(InProj("_.._BASE-PROF_900x120.zpt")));
    // Nothing was written beside the project folder or the library.
    QStringList fuori = QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    fuori.sort();
    EXPECT_EQ(fuori, QStringList({"lib", "proj"}));
    EXPECT_TRUE(QDir(lib).entryList({QStringLiteral("*.stp")}, QDir::Files).isEmpty());
}

} // namespace
