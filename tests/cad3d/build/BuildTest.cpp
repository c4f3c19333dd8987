// The unit build and the module assembly on the engine, with the fixture
// library of this folder and stand-ins for the placement and part builders.
#include "cad3d/Integrator.h"
#include "offer/Offer.h"
#include "platform/cad3d/Cad3d.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "tests/cad3d/build/StandIns.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <type_traits>

using namespace zan;
using namespace zan::cad3d;
using zantest::standin::Pezzi;

namespace {

// The exporter with the placement steps counted.
class Esportatore : public C3DInventor {
public:
    using C3DInventor::C3DInventor;
    int omega = 0, pannelli = 0;
    short AddOmegaModulo(short, MyModule&, const CModuleInfo&, bool) override {
        ++omega;
        return 0;
    }
    short AddPannelliModulo(short, MyModule&, const CModuleInfo&, bool) override {
        ++pannelli;
        return 0;
    }
    const QString& DesignTracking() const { return designTracking_; }
};

CModuleInfo Info40() {
    CModuleInfo i;
    i.moduleName = QStringLiteral("modulo");
    i.cornerCode = QStringLiteral("AC430-2500");
    i.profileCode1 = QStringLiteral("P140-2500");
    i.frameSizes = {60, 60, 60};
    i.profileSizes = {40, 40, 40};
    i.codeProfile = 40;
    i.sizeA = 25;
    i.sizeB = 27;
    return i;
}

// A module of the offer: inner length and width, height, profile size.
infoPannelliSezione Modulo(double lunghezza, double altezza, double base, double profilo = 40) {
    infoPannelliSezione m;
    m.LunghezzaInterna = lunghezza;
    m.AltezzaModulo = altezza;
    m.BaseModulo = base;
    m.ProfiloIniziale = profilo;
    return m;
}

class Build : public ::testing::Test {
protected:
    void SetUp() override {
        Pezzi().clear();
        zantest::standin::fallisce = 0;
        progetto_ = dir_.filePath(QStringLiteral("progetto"));
    }
    void Prepara(C3DInventor& e) {
        ASSERT_EQ(e.Connect(nullptr), 0);
        e.SetLibraryPath(zantest::source(QStringLiteral("tests/cad3d/build/fixtures/library")) + u'/');
        e.SetProjectPath(progetto_);
    }
    QString Progetto(const QString& nome) const { return QDir(progetto_).filePath(nome); }

    QTemporaryDir dir_;
    QString progetto_;
    ScopedRecordingNotifier note_;
};

} // namespace

TEST_F(Build, Connect) {
    static_assert(std::has_virtual_destructor_v<C3DIntegrator>);
    struct Caso {
        const char* nome;
        ApplicationFactory factory;
        short codice;
        QString messaggio;
    };
    const Caso casi[] = {
        {"engine error", []() -> std::unique_ptr<solid::Application> { throw solid::Error("no licence"); }, 2,
         "AUTODESK Inventor is not correctly installed. Error: no licence"},
        {"engine error without text",
         []() -> std::unique_ptr<solid::Application> { throw solid::Error(QString()); }, 2,
         "AUTODESK Inventor is not correctly installed. Error: unknown error"},
        {"other failure", []() -> std::unique_ptr<solid::Application> { throw std::bad_alloc(); }, 3, {}},
        {"no application", [] { return std::unique_ptr<solid::Application>(); }, 3, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        note_->clear();
        Esportatore e(c.factory);
        EXPECT_EQ(e.Connect(nullptr), c.codice);
        EXPECT_FALSE(e.connesso);
        EXPECT_EQ(e.Engine(), nullptr);
        EXPECT_EQ(note_->texts(), c.messaggio.isEmpty() ? QStringList() : QStringList{c.messaggio});
    }

    // The default engine, and the design-tracking name from the profile.
    const QString ini = dir_.filePath(QStringLiteral("zan.ini"));
    ASSERT_TRUE(zantest::writeAll(ini, "[INVENTOR]\nDESIGNTRACKING=Tracciatura\n"));
    Profile profilo(ini);
    Esportatore e;
    EXPECT_EQ(e.Connect(&profilo), 0);
    EXPECT_TRUE(e.connesso);
    EXPECT_NE(e.Engine(), nullptr);
    EXPECT_FALSE(e.IsConnected()); // no add-in
    EXPECT_EQ(e.DesignTracking(), u"Tracciatura");
    Esportatore senza;
    Profile vuoto(dir_.filePath(QStringLiteral("vuoto.ini")));
    EXPECT_EQ(senza.Connect(&vuoto), 0);
    EXPECT_EQ(senza.DesignTracking(), u"Design Tracking Properties");
}

TEST_F(Build, ModuleAssemblyCodes) {
    Esportatore e;
    ASSERT_NO_FATAL_FAILURE(Prepara(e));
    ASSERT_TRUE(QDir().mkpath(progetto_));
    struct Caso {
        const char* nome;
        double l, h, w;
        std::function<void(CModuleInfo&, C3DInventor&)> cambia;
        short codice;
    };
    const Caso casi[] = {
        {"no library folder", 2000, 1500, 1000, [](CModuleInfo&, C3DInventor& x) { x.SetLibraryPath({}); },
         1},
        {"no project folder", 2000, 1500, 1000, [](CModuleInfo&, C3DInventor& x) { x.SetProjectPath({}); },
         1},
        {"no base name", 2000, 1500, 1000, [](CModuleInfo& i, C3DInventor&) { i.moduleName.clear(); }, 1},
        {"module template missing", 2000, 1500, 1000,
         [](CModuleInfo& i, C3DInventor&) { i.assemblyName = QStringLiteral("nessuno"); }, 18},
        {"corner template missing", 2000, 1500, 1000,
         [](CModuleInfo& i, C3DInventor&) { i.cornerCode = QStringLiteral("AC999"); }, 20},
        {"too short", 100, 1500, 1000, {}, 31},
        {"too low", 2000, 120, 1000, {}, 32},
        {"too narrow", 2000, 1500, 119, {}, 33},
        {"length not a number", std::nan(""), 1500, 1000, {}, 31},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Esportatore x;
        ASSERT_NO_FATAL_FAILURE(Prepara(x));
        CModuleInfo info = Info40();
        if (c.cambia) c.cambia(info, x);
        Pezzi().clear();
        EXPECT_EQ(x.AddModulo(0, 0, 0, c.l, c.h, c.w, 1, 1, info), c.codice);
        EXPECT_TRUE(Pezzi().empty()); // before any profile part
        if (c.codice == 18 || c.codice >= 20) {
            EXPECT_FALSE(x.lastError.isEmpty());
        }
    }
}

TEST_F(Build, ModuleAssemblyProfilesByTag) {
    Esportatore e;
    ASSERT_NO_FATAL_FAILURE(Prepara(e));
    ASSERT_TRUE(QDir().mkpath(progetto_));
    // A corner part already in the project folder stays as it is.
    ASSERT_TRUE(zantest::writeAll(Progetto("AC430-2500.zpt"), "part AC430-2500\n# kept\n"));
    ASSERT_EQ(e.AddModulo(0, 0, 0, 2000, 1500, 1000, 1, 1, Info40()), 0);
    EXPECT_TRUE(zantest::readAll(Progetto("AC430-2500.zpt")).contains("# kept"));

    // Twelve parts, positions 1 to 12 on the axes L P L P H H H H L P L P,
    // each the module's size less twice the first frame size.
    ASSERT_EQ(Pezzi().size(), 12u);
    const char assi[] = "LPLPHHHHLPLP";
    for (int k = 0; k < 12; ++k) {
        const auto& r = Pezzi()[size_t(k)];
        EXPECT_EQ(r.name, QStringLiteral("P140-2500") + QLatin1Char(assi[k]));
        EXPECT_EQ(r.mode, k + 1);
        EXPECT_EQ(r.folder, u"modulo40-25");
        const double misura = assi[k] == 'L' ? 2000 : assi[k] == 'H' ? 1500 : 1000;
        EXPECT_DOUBLE_EQ(r.length, misura - 120);
    }

    // Each tagged occurrence points at the part of its position.
    solid::Application app;
    solid::Document d = app.Open(Progetto("modulo_01.zas"), false);
    ASSERT_EQ(d.OccurrenceCount(), 13);
    const int posizioni[12] = {1, 3, 11, 9, 5, 8, 6, 7, 4, 2, 12, 10}; // L:1..4, H:1..4, P:1..4
    for (int i = 0; i < 12; ++i) {
        const QString atteso = QStringLiteral("-1-%1.zpt").arg(posizioni[i]);
        EXPECT_TRUE(d.OccurrenceFile(i + 2).endsWith(atteso))
            << i << " " << d.OccurrenceFile(i + 2).toStdString();
    }
    EXPECT_TRUE(d.OccurrenceFile(1).endsWith(u"/AC430-2500.zpt"));
}

TEST_F(Build, ModuleAssemblyThreeProfiles) {
    Esportatore e;
    ASSERT_NO_FATAL_FAILURE(Prepara(e));
    ASSERT_TRUE(QDir().mkpath(progetto_));
    e.lavorazioniProfili = false;
    CModuleInfo info = Info40();
    info.frameSizes = {60, 70, 80};
    ASSERT_EQ(e.AddModulo(0, 0, 0, 2000, 1500, 1000, 2, 1, info), 0);
    ASSERT_EQ(Pezzi().size(), 3u);
    EXPECT_EQ(Pezzi()[0].name, u"P140-2500L");
    EXPECT_DOUBLE_EQ(Pezzi()[0].length, 2000 - 120);
    EXPECT_EQ(Pezzi()[1].name, u"P140-2500H");
    EXPECT_DOUBLE_EQ(Pezzi()[1].length, 1500 - 140);
    EXPECT_EQ(Pezzi()[2].name, u"P140-2500P");
    EXPECT_DOUBLE_EQ(Pezzi()[2].length, 1000 - 160);
    for (const auto& r : Pezzi())
        EXPECT_EQ(r.mode, -1);
    solid::Application app;
    solid::Document d = app.Open(Progetto("modulo_02.zas"), false);
    for (int i = 2; i <= 5; ++i)
        EXPECT_TRUE(d.OccurrenceFile(i).endsWith(u"/P140-2500L-2--1.zpt"));
    for (int i = 6; i <= 9; ++i)
        EXPECT_TRUE(d.OccurrenceFile(i).endsWith(u"/P140-2500H-2--1.zpt"));
    for (int i = 10; i <= 13; ++i)
        EXPECT_TRUE(d.OccurrenceFile(i).endsWith(u"/P140-2500P-2--1.zpt"));
}

TEST_F(Build, ModuleAssemblyFailedProfilePart) {
    struct Caso {
        char asse;
        bool lavorazioni;
        short codice;
        size_t richieste;
    };
    for (const Caso& c : {Caso{'L', true, 5, 1}, Caso{'H', true, 6, 5}, Caso{'P', true, 7, 2},
                          Caso{'H', false, 6, 2}, Caso{'P', false, 7, 3}}) {
        SCOPED_TRACE(std::string(1, c.asse) + (c.lavorazioni ? " twelve" : " three"));
        Pezzi().clear();
        zantest::standin::fallisce = c.asse;
        Esportatore e;
        ASSERT_NO_FATAL_FAILURE(Prepara(e));
        ASSERT_TRUE(QDir().mkpath(progetto_));
        e.lavorazioniProfili = c.lavorazioni;
        EXPECT_EQ(e.AddModulo(0, 0, 0, 2000, 1500, 1000, 1, 1, Info40()), c.codice);
        EXPECT_EQ(Pezzi().size(), c.richieste);
        EXPECT_FALSE(e.lastError.isEmpty());
        // Nothing was pointed at a part.
        EXPECT_FALSE(zantest::readAll(Progetto("modulo_01.zas")).contains("\nfile "));
    }
}

TEST_F(Build, UnknownProfileSizeKeepsTheDefaults) {
    COffer o;
    o.Moduli = {Modulo(20, 1500, 920, 45)}; // 45 mm: no code set; 100 mm long
    Esportatore e;
    ASSERT_NO_FATAL_FAILURE(Prepara(e));
    e.lavorazioniProfili = false;
    e.BuildUnit(&o);
    ASSERT_EQ(e.moduli.size(), 1u);
    const CModuleInfo& info = e.moduli[0].info;
    EXPECT_TRUE(info.cornerCode.isEmpty());
    EXPECT_TRUE(info.profileCode1.isEmpty());
    EXPECT_EQ(info.moduleName, u"modulo");
    EXPECT_EQ(info.profileCode2, u"P240-2500");
    EXPECT_EQ(info.panelTemplate, u"PANN40");
    EXPECT_EQ(info.doorTemplate1, u"DOOR140");
    EXPECT_EQ(info.doorTemplate2, u"DOOR240");
    EXPECT_EQ(info.frameSizes, (std::array<double, 3>{40, 60, 60}));
    EXPECT_EQ(info.codeProfile, 40);
    EXPECT_EQ(info.sizeA, 25);
    EXPECT_EQ(e.moduli[0].size, (std::array<double, 3>{110, 1500, 1010}));
    // No corner, no size check (the module is shorter than twice its frame),
    // the parts under the bare axis letters.
    // The fixture template holds a corner, which was not copied: the module
    // assembly cannot be updated (4), after its parts were asked for.
    EXPECT_EQ(e.Report().code, 4) << note_->texts().join(u'|').toStdString();
    EXPECT_FALSE(QFile::exists(Progetto("AC430-2500.zpt")));
    ASSERT_EQ(Pezzi().size(), 3u);
    EXPECT_EQ(Pezzi()[0].name, u"L");
    EXPECT_EQ(Pezzi()[1].name, u"H");
    EXPECT_EQ(Pezzi()[2].name, u"P");
}

TEST_F(Build, CollectedRecords) {
    COffer o;
    infoPannelliSezione m = Modulo(1920, 1500, 920);
    m.PosX = 100;
    m.PosY = 200;
    m.PosZ = 300;
    infoOmega om;
    om.LUNGHEZZA = 500;
    om.Marcato = 1;
    om.tipo = 5; // marked, kind below 12: dropped
    m.Pareti[0].Omega.FindOrAdd(om);
    om.POSXOMEGA = 10;
    om.tipo = 12; // marked, kind 12: kept
    m.Pareti[0].Omega.FindOrAdd(om);
    om.POSXOMEGA = 20;
    om.Marcato = 0;
    om.tipo = 3; // not marked: kept
    m.Pareti[4].Omega.FindOrAdd(om);
    svilPann p;
    p.spessore = 2;
    p.posx = 10;
    m.LatiChiusi[0] = 0;
    m.Pareti[0].Sviluppi = {p}; // an open wall: not collected
    svilPann vuoto = p;
    vuoto.bEmpty = true;
    p.spessore = 4;
    m.Pareti[1].Sviluppi = {vuoto, p}; // the empty one skipped
    infoPareteSezione extra;
    extra.Valori[0] = 100;
    extra.Valori[1] = 250;
    p.spessore = 7;
    extra.Sviluppi = {p};
    m.Pareti.push_back(extra); // a seventh wall: always, with its offsets
    o.Moduli = {m};

    Esportatore e;
    ASSERT_NO_FATAL_FAILURE(Prepara(e));
    e.BuildUnit(&o);
    ASSERT_EQ(e.moduli.size(), 1u);
    const MyModule& r = e.moduli[0];
    EXPECT_EQ(r.size, (std::array<double, 3>{2000, 1500, 1000}));
    EXPECT_EQ(r.position, (std::array<double, 3>{100, 200, 300}));
    EXPECT_EQ(r.profileSizes, (std::array<double, 3>{40, 40, 40}));
    EXPECT_EQ(r.info.cornerCode, u"AC430-2500");
    ASSERT_EQ(r.omegas.size(), 2u);
    EXPECT_EQ(r.omegas[0].POSXOMEGA, 10);
    EXPECT_EQ(r.omegas[0].wallIndex, 0);
    EXPECT_EQ(r.omegas[1].POSXOMEGA, 20);
    EXPECT_EQ(r.omegas[1].wallIndex, 4);
    EXPECT_EQ(r.omegas[0].offset, 27); // the set's sizeB
    ASSERT_EQ(r.pannelli.size(), 2u);
    EXPECT_EQ(r.pannelli[0].wallIndex, 1);
    EXPECT_EQ(r.pannelli[0].spessore, o.GetSpessorePareti(4) / 2);
    EXPECT_EQ(r.pannelli[0].posx, 10);
    EXPECT_EQ(r.pannelli[1].wallIndex, 6);
    EXPECT_EQ(r.pannelli[1].spessore, o.GetSpessorePareti(7) / 2);
    EXPECT_EQ(r.pannelli[1].posx, 110);
    EXPECT_EQ(r.pannelli[1].posz, 250);
    // The offer keeps its own records.
    EXPECT_EQ(o.Moduli[0].Pareti[1].Sviluppi[1].spessore, 4);
    EXPECT_EQ(o.Moduli[0].Pareti[1].Sviluppi[1].wallIndex, -1);
    EXPECT_EQ(o.ModuloCorrente, 0);

    // Stacked: a module on top is lifted by its z origin; across, on the axis.
    o.Verticale = true;
    o.Moduli[0].OnTopModulo = 1;
    e.BuildUnit(&o);
    ASSERT_EQ(e.moduli.size(), 1u);
    EXPECT_TRUE(e.moduli[0].upperModule);
    EXPECT_EQ(e.moduli[0].position, (std::array<double, 3>{100, 0, 500}));
    o.Moduli[0].OnTopModulo = 0;
    e.BuildUnit(&o);
    EXPECT_FALSE(e.moduli[0].upperModule);
    EXPECT_EQ(e.moduli[0].position, (std::array<double, 3>{100, 0, 200}));
}

TEST_F(Build, ModuleSelection) {
    COffer o;
    o.Moduli = {Modulo(1000, 1500, 920), Modulo(1100, 1500, 920), Modulo(1200, 1500, 920),
                Modulo(1300, 1500, 920)};
    Esportatore e;
    ASSERT_NO_FATAL_FAILURE(Prepara(e));
    e.moduloSelezionato = 2;
    e.BuildUnit(&o);
    ASSERT_EQ(e.moduli.size(), 1u);
    EXPECT_EQ(e.moduli[0].size[0], 1280);
    EXPECT_EQ(o.ModuloCorrente, 2);
    EXPECT_TRUE(QFile::exists(Progetto("modulo_01.zas")));
    EXPECT_FALSE(QFile::exists(Progetto("modulo_02.zas")));
    EXPECT_EQ(e.omega, 1);
    EXPECT_EQ(e.pannelli, 1);
    EXPECT_TRUE(note_->texts().isEmpty()) << note_->texts().join(u'|').toStdString();
}

TEST_F(Build, FailingModuleStopsTheBuild) {
    COffer o;
    o.Moduli = {Modulo(20, 1500, 920), Modulo(1000, 1500, 920)}; // the first 100 mm long
    Esportatore e;
    ASSERT_NO_FATAL_FAILURE(Prepara(e));
    e.BuildUnit(&o);
    ASSERT_EQ(note_->texts().size(), 1);
    EXPECT_TRUE(note_->texts()[0].startsWith(u"Err 31 ")) << note_->texts()[0].toStdString();
    EXPECT_TRUE(e.lastError.isEmpty());
    EXPECT_EQ(e.Report().code, 31);
    EXPECT_EQ(e.omega, 0);
    EXPECT_EQ(e.pannelli, 0);
    EXPECT_TRUE(Pezzi().empty());
    EXPECT_FALSE(QFile::exists(Progetto("modulo_02.zas")));
}

TEST_F(Build, FirstAndSecondBuild) {
    COffer o;
    o.Moduli = {Modulo(1000, 1500, 920), Modulo(1200, 1500, 920)};
    o.Moduli[1].PosX = 1080;
    for (int volta = 0; volta < 2; ++volta) {
        SCOPED_TRACE(volta);
        Esportatore e;
        ASSERT_NO_FATAL_FAILURE(Prepara(e));
        if (volta == 1) {
            ASSERT_TRUE(QDir().mkpath(Progetto("OldVersions/x")));
            e.assemblaBasamento = true;
        }
        e.BuildUnit(&o);
        EXPECT_TRUE(QFileInfo(progetto_).isDir());
        const QStringList sessione = e.Engine()->SessionJournal();
        const bool transazione = sessione.filter(QStringLiteral("transaction")).size() > 0;
        // The first build has no unit assembly to start a transaction on.
        EXPECT_EQ(transazione, volta == 1) << sessione.join(u'\n').toStdString();
        EXPECT_FALSE(QFile::exists(Progetto("OldVersions")));
        EXPECT_EQ(e.Report().code, 0);
        EXPECT_EQ(e.Report().unitAssembly, Progetto("Centrale1.stp"));
        EXPECT_GT(e.Report().parts, 0);
        // Two module assemblies and the unit, each counted once however often saved.
        EXPECT_EQ(e.Report().assemblies, 3);
        EXPECT_TRUE(QFile::exists(Progetto("Centrale1.stp")));
        // The unit holds each module once, the second build too.
        solid::Application app;
        solid::Document u = app.Open(Progetto("Centrale1.zas"), false);
        ASSERT_EQ(u.OccurrenceCount(), 2);
        EXPECT_TRUE(u.OccurrenceFile(2).endsWith(u"/modulo_02.zas"));
    }
}

TEST_F(Build, SwallowedSessionErrorsAreInTheReport) {
    // A unit assembly left in the project folder that is no document: the
    // session's opening of it fails, the build carries on and the report
    // keeps the error.
    COffer o;
    o.Moduli = {Modulo(1000, 1500, 920)};
    ASSERT_TRUE(QDir().mkpath(progetto_));
    ASSERT_TRUE(zantest::writeAll(Progetto("Centrale1.zas"), "not a document\n"));
    Esportatore e;
    ASSERT_NO_FATAL_FAILURE(Prepara(e));
    e.BuildUnit(&o);
    EXPECT_EQ(e.Report().code, 0);
    EXPECT_FALSE(e.Report().notes.isEmpty());
    EXPECT_TRUE(note_->texts().isEmpty()) << note_->texts().join(u'|').toStdString();

    // A second build over a good unit assembly: nothing swallowed.
    Esportatore di_nuovo;
    ASSERT_NO_FATAL_FAILURE(Prepara(di_nuovo));
    di_nuovo.BuildUnit(&o);
    EXPECT_EQ(di_nuovo.Report().code, 0);
    EXPECT_TRUE(di_nuovo.Report().notes.isEmpty()) << di_nuovo.Report().notes.join(u'|').toStdString();
}

TEST_F(Build, LongProjectPath) {
    // Paths are not bounded: a project folder far past 258 characters, with
    // an "OldVersions" folder in it, builds like any other.
    QString lungo = dir_.path();
    for (int i = 0; i < 6; ++i)
        lungo += u'/' + QString(60, QChar(u'a' + i));
    progetto_ = lungo + QStringLiteral("/progetto");
    ASSERT_GT(progetto_.size(), 400);
    ASSERT_TRUE(QDir().mkpath(Progetto("OldVersions/x")));
    COffer o;
    o.Moduli = {Modulo(1000, 1500, 920)};
    Esportatore e;
    ASSERT_NO_FATAL_FAILURE(Prepara(e));
    e.BuildUnit(&o);
    EXPECT_EQ(e.Report().code, 0) << e.Report().notes.join(u'|').toStdString();
    EXPECT_FALSE(QFile::exists(Progetto("OldVersions")));
    EXPECT_TRUE(QFile::exists(Progetto("modulo_01.stp")));
    EXPECT_TRUE(QFile::exists(Progetto("Centrale1.stp")));
}

TEST_F(Build, NamesStayInTheProjectFolder) {
    // Codes that would make a path outside the project (or library) folder
    // are cleaned into one file name.
    struct Caso {
        const char* nome;
        std::function<void(CModuleInfo&)> cambia;
    };
    const Caso casi[] = {
        {"module name", [](CModuleInfo& i) { i.moduleName = QStringLiteral("../../fuori"); }},
        {"corner code", [](CModuleInfo& i) { i.cornerCode = QStringLiteral("../../fuori"); }},
        {"assembly name", [](CModuleInfo& i) { i.assemblyName = QStringLiteral(".."); }},
        {"profile code", [](CModuleInfo& i) { i.profileCode1 = QStringLiteral("../../fuori"); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir radice;
        progetto_ = QDir(radice.path()).filePath(QStringLiteral("a/progetto"));
        ASSERT_TRUE(QDir().mkpath(progetto_));
        Esportatore e;
        ASSERT_NO_FATAL_FAILURE(Prepara(e));
        CModuleInfo info = Info40();
        c.cambia(info);
        EXPECT_TRUE(QFileInfo(e.ModuleAssemblyPath(info, 1)).absolutePath() ==
                    QDir(progetto_).absolutePath());
        e.AddModulo(0, 0, 0, 2000, 1500, 1000, 1, 1, info);
        // Nothing beside the project folder or above it.
        EXPECT_EQ(QDir(radice.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"a"});
        EXPECT_EQ(QDir(radice.filePath("a")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{"progetto"});
    }
}

TEST_F(Build, ProjectFolderThatCannotBeMade) {
    // The project folder's parent is a file: the unit assembly cannot be
    // written, the build stops with the copy's code and names the path.
    const QString file = dir_.filePath(QStringLiteral("un_file"));
    ASSERT_TRUE(zantest::writeAll(file, "x"));
    progetto_ = file + QStringLiteral("/progetto");
    COffer o;
    o.Moduli = {Modulo(1000, 1500, 920)};
    Esportatore e;
    ASSERT_NO_FATAL_FAILURE(Prepara(e));
    e.BuildUnit(&o);
    EXPECT_EQ(e.Report().code, 18);
    ASSERT_EQ(note_->texts().size(), 1);
    EXPECT_TRUE(note_->texts()[0].startsWith(u"Err 18 ")) << note_->texts()[0].toStdString();
    EXPECT_TRUE(note_->texts()[0].contains(Progetto("Centrale1.zas"))) << note_->texts()[0].toStdString();
    EXPECT_EQ(e.omega, 0);
    EXPECT_TRUE(Pezzi().empty());
}

namespace {

// A section that records what the unit build hands its 3D hook.
class SezioneRegistrata : public CBaseSect {
public:
    struct Chiamata {
        double lunghezza;
        int modulo;
        double offset;
        C3DIntegrator* esportatore;
        int indice;
    };
    SezioneRegistrata(int lunghezza, int tipo, std::vector<Chiamata>& chiamate)
        : lunghezza_(lunghezza), chiamate_(chiamate) {
        IdSezione = tipo;
    }
    int GetLunghezza() override { return lunghezza_; }
    void AddOggetti3D(double l, QString&, int modulo, double offset, C3DIntegrator* e, int indice) override {
        chiamate_.push_back({l, modulo, offset, e, indice});
    }

private:
    int lunghezza_;
    std::vector<Chiamata>& chiamate_;
};

} // namespace

TEST_F(Build, SectionHooksAndTheirOffsets) {
    std::vector<SezioneRegistrata::Chiamata> chiamate;
    SezioneRegistrata a(500, 1, chiamate), giunzione(100, 25, chiamate), b(300, 1, chiamate),
        c(200, 1, chiamate), d(700, 1, chiamate);
    COffer o;
    o.Moduli = {Modulo(1000, 1500, 920), Modulo(1200, 1500, 920)};
    o.Moduli[0].Sezioni = {&a, &giunzione, &b, &c};
    o.Moduli[1].Sezioni = {&d};
    struct Caso {
        const char* nome;
        short selezione;
        bool semplificati, componenti, lamiere;
        std::vector<double> offset;
    };
    const Caso casi[] = {
        {"whole unit", -1, true, true, false, {0, 500, 0, 300, 0}},
        {"sheet metal only", -1, true, false, true, {0, 500, 0, 300, 0}},
        {"second module", 1, true, true, true, {0}},
        {"full models", -1, false, true, true, {}},
        {"neither components nor sheet metal", -1, true, false, false, {}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        chiamate.clear();
        Esportatore e;
        ASSERT_NO_FATAL_FAILURE(Prepara(e));
        e.moduloSelezionato = k.selezione;
        e.usaModelliSemplificati = k.semplificati;
        e.assemblaComponenti = k.componenti;
        e.assemblaLamiere = k.lamiere;
        e.BuildUnit(&o);
        ASSERT_EQ(e.Report().code, 0);
        ASSERT_EQ(chiamate.size(), k.offset.size());
        for (size_t i = 0; i < chiamate.size(); ++i) {
            SCOPED_TRACE(i);
            const int modulo = k.selezione == 1 || i == 4 ? 1 : 0;
            const MyModule& m = e.moduli[size_t(modulo - std::max<int>(k.selezione, 0))];
            EXPECT_EQ(chiamate[i].offset, k.offset[i]);
            EXPECT_EQ(chiamate[i].modulo, modulo);
            EXPECT_EQ(chiamate[i].indice, modulo - std::max<int>(k.selezione, 0));
            EXPECT_EQ(chiamate[i].esportatore, &e);
            EXPECT_EQ(chiamate[i].lunghezza, m.size[0] + m.profileSizes[0]);
        }
    }
    for (auto& m : o.Moduli)
        m.Sezioni.clear();
}

TEST_F(Build, NoProjectFolder) {
    // Without a project folder nothing is written into, or removed from, the
    // current folder: the unit assembly's copy fails on its empty path.
    QTemporaryDir cwd;
    ASSERT_TRUE(QDir().mkpath(QDir(cwd.path()).filePath(QStringLiteral("OldVersions/x"))));
    const QString prima = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(cwd.path()));
    COffer o;
    o.Moduli = {Modulo(1000, 1500, 920)};
    Esportatore e;
    ASSERT_NO_FATAL_FAILURE(Prepara(e));
    e.SetProjectPath({});
    e.BuildUnit(&o);
    const QStringList resto = QDir(cwd.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QDir::setCurrent(prima);
    EXPECT_EQ(resto, QStringList{"OldVersions"});
    EXPECT_EQ(e.Report().code, 16);
    ASSERT_EQ(note_->texts().size(), 1);
    EXPECT_TRUE(note_->texts()[0].startsWith(u"Err 16 ")) << note_->texts()[0].toStdString();
    EXPECT_EQ(e.omega, 0);
}

TEST_F(Build, EndOfAStoppedBuildSavesUpToTheFirstThatDoesNotOpen) {
    // The second module is too short: the build stops there and is ended,
    // saving the first module's assembly again and stopping at the second's,
    // whose profiles were never made; the third was never made at all.
    COffer o;
    o.Moduli = {Modulo(1000, 1500, 920), Modulo(20, 1500, 920), Modulo(1000, 1500, 920)};
    Esportatore e;
    ASSERT_NO_FATAL_FAILURE(Prepara(e));
    e.BuildUnit(&o);
    EXPECT_EQ(e.Report().code, 31);
    const auto salvataggi = [&](const char* nome) {
        return zantest::readAll(Progetto(nome)).split('\n').count("save");
    };
    EXPECT_EQ(salvataggi("modulo_01.journal"), 2);
    EXPECT_EQ(salvataggi("modulo_02.journal"), 0);
    EXPECT_FALSE(QFile::exists(Progetto("modulo_03.zas")));
    // What the end could not do is in the report, before the step's error.
    ASSERT_GE(e.Report().notes.size(), 2);
    EXPECT_TRUE(e.Report().notes.last().startsWith(u"Err 31 "));
}
