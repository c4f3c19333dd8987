// The 3D export dialog's rules without widgets: the module list, the engine
// and the library folder it keeps in the profile, the options' defaults, and
// the build with its own exporter each time (a fake that records what it got).
#include "cad3d/Export3DDialog.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zan;
using namespace zan::cad3d;

namespace {

// Kept outside the fake because the model destroys its exporter before OnCrea returns; the counts
// and settings must still be readable afterwards.
struct Registro {
    int creati = 0, distrutti = 0, connessi = 0, costruiti = 0;
    // What the fake's Connect returns: 0 lets the build go on, the 3 used below makes OnCrea give
    // up.
    short codiceConnect = 0;
    std::vector<Impostazioni3D> impostazioni;
    BuildReport report;
    // The wait cursor calls in order, true for on and false for off.
    std::vector<bool> attesa;
};

class EsportatoreFinto : public Esportatore3D {
public:
    // Construction and destruction are both counted, so a test can tell that no exporter is left
    // over or used twice.
    explicit EsportatoreFinto(Registro& r) : m_r(r) { ++m_r.creati; }
    ~EsportatoreFinto() override { ++m_r.distrutti; }
    short Connect(Profile*) override {
        ++m_r.connessi;
        return m_r.codiceConnect;
    }
    BuildReport Costruisci(COffer*, const Impostazioni3D& s) override {
        ++m_r.costruiti;
        // Stored as a copy and appended, so back() is the latest build's settings and earlier ones
        // stay available for comparison.
        m_r.impostazioni.push_back(s);
        return m_r.report;
    }

private:
    Registro& m_r;
};

// GoogleTest makes a new fixture for each test, so the record, profile, offer and messages start
// fresh. Within one test they add up over several models.
class Export3DModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        profilo_ = std::make_unique<Profile>(tmp_.filePath(QStringLiteral("zan.ini")));
        // Written under "Path" but read and rewritten below under "PATH": the tests rely on
        // section names matching whatever their case. Engine 1 gets no folder entry here.
        profilo_->WriteProfileString(QStringLiteral("Path"), QStringLiteral("PathInventor"),
                                     QStringLiteral("/lib/inventor"));
        profilo_->WriteProfileString(QStringLiteral("Path"), QStringLiteral("Pathsolidworks"),
                                     QStringLiteral("/lib/solidworks"));
        profilo_->WriteProfileString(QStringLiteral("Path"), QStringLiteral("Pathsolidedge"),
                                     QStringLiteral("/lib/solidedge"));
        // Three modules give the list four entries, so entry 3 is a valid selection in the tests
        // below.
        offerta_.Moduli.resize(3);
    }

    // The two callbacks capture the fixture and the profile is passed as a bare pointer, so a
    // model built from this host must not outlive the test.
    CExport3DModel::Host Host() {
        CExport3DModel::Host h;
        h.profilo = profilo_.get();
        h.libreriaPredefinita = QStringLiteral("/opt/zan/3d/library");
        // Each call makes a new fake and hands over its ownership; all of them write to the same
        // record.
        h.fabbrica = [this] { return std::make_unique<EsportatoreFinto>(r_); };
        h.attesa = [this](bool on) { r_.attesa.push_back(on); };
        return h;
    }

    // The offer goes in before OnInitDialog, which derives the module list and the engine from it.
    // A test must therefore change offerta_ before calling this. Tests that leave TipoCad alone
    // count on its default selecting engine 0.
    CExport3DModel Aperto() {
        CExport3DModel m(Host());
        m.SetOfferta(&offerta_);
        m.OnInitDialog();
        return m;
    }

    // Declared before the profile so that it is destroyed after it: the folder still exists while
    // the profile on zan.ini is being closed down.
    QTemporaryDir tmp_;
    std::unique_ptr<Profile> profilo_;
    COffer offerta_;
    Registro r_;
    ScopedRecordingNotifier notifier_;
};

// In these rows the marks fall on the last modules: with 3 modules and a count of 2, modules 2 and
// 3 get "(VT)". VanoTecnico 0 turns the marks off even though the count is still 1, and an offer
// without modules leaves just the whole-unit entry.
TEST_F(Export3DModelTest, ModuleListMarksTheTechnicalCompartmentModules) {
    struct Caso {
        int moduli, vano, numVano;
        QStringList attese;
    } casi[] = {
        {3, 1, 1, {"Complete unit", "Modulo 1", "Modulo 2", "Modulo 3 (VT)"}},
        {3, 0, 1, {"Complete unit", "Modulo 1", "Modulo 2", "Modulo 3"}},
        {3, 2, 2, {"Complete unit", "Modulo 1", "Modulo 2 (VT)", "Modulo 3 (VT)"}},
        {0, 1, 1, {"Complete unit"}},
    };
    for (const Caso& c : casi) {
        offerta_.Moduli.assign(size_t(c.moduli), {});
        offerta_.VanoTecnico = short(c.vano);
        offerta_.NumModuliVanoTecnico = c.numVano;
        const CExport3DModel m = Aperto();
        EXPECT_EQ(m.moduli, c.attese) << c.moduli << " " << c.vano;
        // Entry 0 is the complete unit, which is what the dialog opens on.
        EXPECT_EQ(m.modulo, 0);
    }
}

// Kinds 0 to 3 select the engine of the same number; 4 and -1 lie outside the range and give -1,
// no engine, with an empty folder box.
TEST_F(Export3DModelTest, OpeningSelectsTheEngineOfTheCadKindWithItsFolder) {
    struct Caso {
        int tipo, motore;
        const char* libreria;
    } casi[] = {{0, 0, "/lib/inventor"},  {1, 1, ""},  {2, 2, "/lib/solidworks"},
                {3, 3, "/lib/solidedge"}, {4, -1, ""}, {-1, -1, ""}};
    for (const Caso& c : casi) {
        offerta_.TipoCad = c.tipo;
        CExport3DModel m = Aperto();
        EXPECT_EQ(m.motore, c.motore) << c.tipo;
        EXPECT_EQ(m.libreria, QString::fromUtf8(c.libreria)) << c.tipo;
        // No engine, or "Creo": nothing to build with, nothing shown.
        if (c.motore != 0) {
            // Engine 0 is left out because a build there would succeed and raise creati, which is
            // counted over the whole loop and must stay 0.
            EXPECT_FALSE(m.OnCrea()) << c.tipo;
            EXPECT_EQ(r_.creati, 0);
            EXPECT_TRUE(notifier_->messages().empty());
        }
    }
}

TEST_F(Export3DModelTest, OnlyTheSimplifiedModelsAreCheckedAtOpening) {
    CExport3DModel m(Host());
    // Ticks all the boxes first, so the test proves that opening clears them rather than finding
    // them already false. Aperto() can't be used, as it would open the dialog before this.
    for (auto& [id, valore] : m.caselle)
        valore = true;
    m.SetOfferta(&offerta_);
    m.OnInitDialog();
    for (const auto& [id, valore] : m.caselle)
        EXPECT_EQ(valore, id == kSemplificati) << id;
}

// The box follows engines 2 and 0, while 1 and -1 leave the previous text: after 2 then 1 it still
// shows the solidworks folder.
TEST_F(Export3DModelTest, SwitchingEnginesShowsEachOnesFolderAndCreoChangesNothing) {
    CExport3DModel m = Aperto();
    m.OnMotoreCambiato(2);
    EXPECT_EQ(m.libreria, "/lib/solidworks");
    m.OnMotoreCambiato(1);
    EXPECT_EQ(m.libreria, "/lib/solidworks");
    m.OnMotoreCambiato(0);
    EXPECT_EQ(m.libreria, "/lib/inventor");
    m.OnMotoreCambiato(-1);
    EXPECT_EQ(m.libreria, "/lib/inventor");
    // An engine without a stored folder empties the box.
    profilo_->WriteProfileString(QStringLiteral("PATH"), QStringLiteral("Pathsolidedge"), QString());
    // The entry was emptied after the dialog opened, so the folder must be read from the profile
    // at each switch and not remembered from the opening.
    m.OnMotoreCambiato(3);
    EXPECT_EQ(m.libreria, "");
}

TEST_F(Export3DModelTest, BuildHandsTheOptionsSelectionAndFoldersToItsOwnExporter) {
    r_.report.parts = 5;
    r_.report.assemblies = 2;
    r_.report.unitAssembly = QStringLiteral("/p/INVENTOR/unit.stp");
    r_.report.notes = {QStringLiteral("Err 5 something")};
    CExport3DModel m = Aperto();
    // The list counts the complete unit as entry 0, so entry 2 reaches the exporter as index 1.
    m.modulo = 2; // the second module
    m.Casella(kAssemblaOmega) = true;
    m.Casella(kLavorazioniLamiere) = true;
    ASSERT_TRUE(m.OnCrea());
    ASSERT_EQ(r_.costruiti, 1);
    const Impostazioni3D& s = r_.impostazioni[0];
    EXPECT_EQ(s.moduloSelezionato, 1);
    EXPECT_TRUE(s.usaModelliSemplificati);
    EXPECT_TRUE(s.assemblaOmega);
    EXPECT_TRUE(s.lavorazioniLamiere);
    // Boxes nobody ticked must arrive as false; the simplified models are on above only because
    // opening ticks them.
    EXPECT_FALSE(s.assemblaPannelli || s.assemblaComponenti || s.assemblaLamiere || s.assemblaBasamento ||
                 s.lavorazioniPannelli || s.lavorazioniProfili);
    // The library gets a trailing separator, whereas the project folder is passed without one.
    EXPECT_EQ(s.libreria, "/lib/inventor/");
    EXPECT_EQ(s.progetto, QDir::currentPath() + "/INVENTOR");
    // The exporter lives for the build only; the wait cursor wraps it.
    EXPECT_EQ(r_.distrutti, 1);
    EXPECT_EQ(m.Esportatore(), nullptr);
    EXPECT_EQ(r_.attesa, (std::vector<bool>{true, false}));
    // The report: counts, the unit's file, the notes.
    ASSERT_EQ(notifier_->messages().size(), 1u);
    const QString testo = notifier_->messages()[0].text;
    EXPECT_TRUE(testo.contains("5 parti e 2 assiemi")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("/p/INVENTOR/unit.stp"));
    EXPECT_TRUE(testo.contains("Err 5 something"));
    EXPECT_FALSE(testo.contains("basamento"));
}

// Entry 0 becomes -1, the value for the whole unit; entries 1 and 3 become the zero-based indexes
// 0 and 2.
TEST_F(Export3DModelTest, ModuleSelectionIsTheEntryLessOne) {
    for (const int entry : {0, 1, 3}) {
        CExport3DModel m = Aperto();
        m.modulo = entry;
        ASSERT_TRUE(m.OnCrea());
        EXPECT_EQ(r_.impostazioni.back().moduloSelezionato, entry - 1);
    }
}

// A final slash or backslash counts as a separator already there. Otherwise a forward slash is
// added, even to a path written with backslashes.
TEST_F(Export3DModelTest, LibraryFolderGetsOneTrailingSeparator) {
    struct Caso {
        const char* cartella;
        const char* attesa;
    } casi[] = {{"/lib/a", "/lib/a/"},
                {"/lib/a/", "/lib/a/"},
                {"C:\\lib\\a\\", "C:\\lib\\a\\"},
                {"C:\\lib\\a", "C:\\lib\\a/"}};
    for (const Caso& c : casi) {
        CExport3DModel m = Aperto();
        m.libreria = QString::fromUtf8(c.cartella);
        ASSERT_TRUE(m.OnCrea());
        EXPECT_EQ(r_.impostazioni.back().libreria, QString::fromUtf8(c.attesa)) << c.cartella;
        // Every Inventor build keeps its folder in the profile.
        EXPECT_EQ(profilo_->GetProfileString(QStringLiteral("PATH"), QStringLiteral("PathInventor")),
                  QString::fromUtf8(c.cartella));
    }
}

// Checks the two refusals one at a time: engine 0 with an empty box, then a filled box with engine
// 2. Both come before the factory is called.
TEST_F(Export3DModelTest, EmptyFolderOrOtherEngineBuildsNothingAndShowsNothing) {
    CExport3DModel m = Aperto();
    m.libreria.clear();
    EXPECT_FALSE(m.OnCrea());
    m.libreria = QStringLiteral("/lib/x");
    // Set directly, since OnMotoreCambiato would replace the folder just typed.
    m.motore = 2;
    EXPECT_FALSE(m.OnCrea());
    EXPECT_EQ(r_.creati, 0);
    EXPECT_TRUE(notifier_->messages().empty());
    // Not stored either: only an Inventor build writes its folder.
    EXPECT_EQ(profilo_->GetProfileString(QStringLiteral("PATH"), QStringLiteral("PathInventor")),
              "/lib/inventor");
}

// Connect runs before the wait cursor is switched on, so a failed attach leaves no cursor call to
// undo. The exporter is still destroyed, and OnCrea returns false without a message.
TEST_F(Export3DModelTest, AttachFailureDeletesTheExporterWithoutBuilding) {
    r_.codiceConnect = 3;
    CExport3DModel m = Aperto();
    EXPECT_FALSE(m.OnCrea());
    EXPECT_EQ(r_.creati, 1);
    EXPECT_EQ(r_.connessi, 1);
    EXPECT_EQ(r_.costruiti, 0);
    EXPECT_EQ(r_.distrutti, 1);
    EXPECT_EQ(m.Esportatore(), nullptr);
    EXPECT_TRUE(notifier_->messages().empty());
    EXPECT_TRUE(r_.attesa.empty());
}

// A model can be used again after a build: the second one gets a new exporter and connects anew
// instead of reusing the first.
TEST_F(Export3DModelTest, TwoBuildsEachCreateAndDeleteTheirOwnExporter) {
    CExport3DModel m = Aperto();
    ASSERT_TRUE(m.OnCrea());
    ASSERT_TRUE(m.OnCrea());
    EXPECT_EQ(r_.creati, 2);
    EXPECT_EQ(r_.connessi, 2);
    EXPECT_EQ(r_.costruiti, 2);
    EXPECT_EQ(r_.distrutti, 2);
}

TEST_F(Export3DModelTest, ProfileWithoutAFolderUsesTheInstallationLibrary) {
    // An empty stored value counts as no folder. For engine 0 the box then falls back on the
    // host's default, unlike engine 3, whose box stays empty.
    profilo_->WriteProfileString(QStringLiteral("PATH"), QStringLiteral("PathInventor"), QString());
    CExport3DModel m = Aperto();
    // No folder stored: the box shows the installation's library, and a
    // first build takes it without browsing.
    EXPECT_EQ(m.libreria, "/opt/zan/3d/library");
    ASSERT_TRUE(m.OnCrea());
    EXPECT_EQ(r_.impostazioni.back().libreria, "/opt/zan/3d/library/");
    m.libreria.clear();
    EXPECT_FALSE(m.OnCrea()); // an emptied box builds nothing
    // Nothing in the profile: the build falls back on the installation's folder.
    CExport3DModel::Host h = Host();
    // Without a profile the typed folder has nowhere to be kept, and the build uses the host's
    // default in place of "/typed".
    h.profilo = nullptr;
    CExport3DModel senza(h);
    senza.SetOfferta(&offerta_);
    senza.OnInitDialog();
    senza.libreria = QStringLiteral("/typed");
    ASSERT_TRUE(senza.OnCrea());
    EXPECT_EQ(r_.impostazioni.back().libreria, "/opt/zan/3d/library/");
}

// The first build is the baseline and the second differs only in the two boxes, so their settings
// must be equal.
TEST_F(Export3DModelTest, TheRevitAndStepBoxesChangeNothingInTheBuild) {
    CExport3DModel m = Aperto();
    ASSERT_TRUE(m.OnCrea());
    m.Casella(kFamigliaRevit) = true;
    m.Casella(kEsportaStep) = true;
    ASSERT_TRUE(m.OnCrea());
    ASSERT_EQ(r_.impostazioni.size(), 2u);
    const Impostazioni3D &a = r_.impostazioni[0], &b = r_.impostazioni[1];
    // The fields are listed by hand: one added to Impostazioni3D is not compared until it is named
    // on both sides.
    EXPECT_EQ(std::tie(a.assemblaLamiere, a.assemblaComponenti, a.usaModelliSemplificati, a.assemblaPannelli,
                       a.assemblaOmega, a.lavorazioniLamiere, a.lavorazioniPannelli, a.lavorazioniProfili,
                       a.assemblaBasamento, a.moduloSelezionato, a.libreria, a.progetto),
              std::tie(b.assemblaLamiere, b.assemblaComponenti, b.usaModelliSemplificati, b.assemblaPannelli,
                       b.assemblaOmega, b.lavorazioniLamiere, b.lavorazioniPannelli, b.lavorazioniProfili,
                       b.assemblaBasamento, b.moduloSelezionato, b.libreria, b.progetto));
}

// The fake's report is empty here, so the sentence about the base frame comes from the model,
// prompted by the ticked box. The option is still passed on to the exporter. The build test above
// checks that the word is absent when the box is clear.
TEST_F(Export3DModelTest, ReportSaysTheBaseFrameIsNotBuiltWhenAsked) {
    CExport3DModel m = Aperto();
    m.Casella(kAssemblaBasamento) = true;
    ASSERT_TRUE(m.OnCrea());
    EXPECT_TRUE(r_.impostazioni.back().assemblaBasamento);
    ASSERT_EQ(notifier_->messages().size(), 1u);
    EXPECT_TRUE(notifier_->messages()[0].text.contains("basamento non"));
}

} // namespace
