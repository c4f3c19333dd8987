/*
 * Drives the program's start-up from a folder and its arguments to the exit code, the printed text
 * and the shown messages, first inside the test process and at the end as a child process. The
 * fixture gives each test its own HOME, data and configuration folders. Failure cases run on a
 * ProgramFolder, a temporary folder with an enciphered brand file and the settings that name its
 * pass phrase, while the full run uses the staged program. Loaded values land in the global tables
 * theConfigNumbers and theConfigStrings, so they are emptied before each test.
 */
#include "app/AppInfo.h"
#include "app/ZanApp.h"
#include "app/views/StartupDialogs.h"
#include "foundation/config/BrandConfiguration.h"
#include "platform/crypto/Crypto.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

// ProgramFolder writes this phrase into Zan.ini and, unless told otherwise, enciphers the brand
// file with it, so by default the two agree.
const QByteArray kPass = "test-phrase-20-chars";

// Template for the brand file. The %TYPE% mark is filled in for each test, and single lines are
// removed or changed to provoke a particular error.
const char* const kBrand = "[KEY]\n"
                           "BRAND_TYPE=%TYPE%\n"
                           "COMPANY=7\n"
                           "BRAND_REG=TestBrand\n"
                           "BRAND_NAMEC=TB\n"
                           "BRAND_NAMEF=Test Brand AHU\n"
                           "BRAND_DITTADISP=Test Brand Srl\n"
                           "BRAND_RELEASE_TXT=R1\n"
                           "BRAND_RELEASE_DATE=2026-01-01\n"
                           "BRAND_ZIEHLPASS=secret-account-pw\n"
                           "BRAND_HOVALPASS_MAIN=secret-customer-code\n"
                           "[NUM]\n"
                           "LENGIUNTO=100\n";

// A program folder with settings and an enciphered brand file.
class ProgramFolder {
public:
    // Only the enciphering uses the pass argument; Zan.ini names kPass in any case. Passing
    // another phrase therefore gives a folder whose settings cannot open its own brand file. The
    // checks are EXPECT because the ASSERT macros return from the function and cannot be used in a
    // constructor.
    explicit ProgramFolder(const QByteArray& brandText, const char* name = zan::kBrandConfig,
                           const QByteArray& pass = kPass) {
        QByteArray enciphered;
        EXPECT_TRUE(zan::crypto::Rc4Md5(pass, brandText, enciphered));
        EXPECT_TRUE(zantest::writeAll(file(QString::fromLatin1(name)), enciphered));
        EXPECT_TRUE(zantest::writeAll(file(QStringLiteral("Zan.ini")),
                                      "[Security]\nConfigPassPhrase=" + kPass + "\n"));
    }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    // The folder is deleted together with this object, so the object must outlive every run on its
    // path.
    QTemporaryDir dir_;
};

// An empty type leaves the line BRAND_TYPE= without a value, which the failure cases use. The
// replacement works on a copy, so the template stays as it is.
QByteArray brand(const char* type) {
    return QByteArray(kBrand).replace("%TYPE%", type);
}

// Redirects everything start-up looks up outside the program folder and keeps the results of the
// latest run for the checks.
class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("HOME", homeDir_.path().toUtf8());
        qputenv("XDG_DATA_HOME", dataDir_.path().toUtf8());
        hadEnv_ = qEnvironmentVariableIsSet("ZAN_CONFIG_PASSPHRASE");
        oldEnv_ = qgetenv("ZAN_CONFIG_PASSPHRASE");
        // The variable takes precedence over Zan.ini, so a value set in the developer's shell
        // would change the outcome of nearly every test here.
        qunsetenv("ZAN_CONFIG_PASSPHRASE");
        // These tables are global and keep their values between tests in one process. Without
        // clearing, a start that fails early would seem to have loaded the values of an earlier
        // test.
        theConfigNumbers.clear();
        theConfigStrings.clear();
    }
    void TearDown() override {
        if (hadEnv_) qputenv("ZAN_CONFIG_PASSPHRASE", oldEnv_);
        qputenv("HOME", oldHome_);
        // An empty old value is put back as unset; the XDG rules treat both the same way.
        if (oldData_.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", oldData_);
    }

    // Runs the program's start-up, printout and shut-down headless; returns
    // the exit code, fills out and the shown messages.
    int run(const QString& folder, const QStringList& args = {}) {
        // Declared before the program object and so destroyed after it, which keeps the recorder
        // in place for the program's whole life.
        zan::ScopedRecordingNotifier rec;
        // A test may call run several times, so the texts of the previous run are dropped first.
        out_.clear();
        err_.clear();
        // Both streams write into members and end with this function, so the texts are complete
        // when the caller reads them.
        QTextStream out(&out_), err(&err_);
        zan::CZanStartup app(folder, args);
        zan::InstallStartupDialogs(app);
        const int rc = app.Run(out, err);
        // The messages are copied out here because the recorder is gone once the function returns.
        shown_ = rec->texts();
        return rc;
    }

    // These initialisers run when the fixture is constructed, before SetUp overwrites the two
    // variables, so they hold the original values.
    QByteArray oldHome_ = qgetenv("HOME"), oldData_ = qgetenv("XDG_DATA_HOME");
    QTemporaryDir homeDir_, dataDir_;
    zantest::ScopedConfigHome home_;
    QString out_, err_;
    QStringList shown_;
    bool hadEnv_ = false;
    QByteArray oldEnv_;
};

} // namespace

TEST_F(Startup, LoadsAndPrintsTheDemoConfiguration) {
    // Exit code 0 together with one message shows that the missing archive path is reported but
    // does not stop the start.
    ASSERT_EQ(run(zantest::stage(QString())), 0) << err_.toStdString();
    // A first run: no archive folder stored yet, the fallback serves.
    ASSERT_EQ(shown_.size(), 1) << shown_.join(u'\n').toStdString();
    // Only the beginning is compared, since the path that follows depends on where the program is
    // staged.
    EXPECT_TRUE(shown_[0].startsWith(QStringLiteral("Impossibile accedere agli archivi al percorso: ")));
    for (const char* expected :
         {"Tavio Zan AHU (Tavio)", "Tavio Società per Azioni", "product line         1", "ReportPath",
          ".\\rpt\\", "DisegniPath", "DocPath", "SharedMDBPathOff", "Tavio.ini",
          // the nine data sources, opened and counted (the test offers only in internal use)
          "dsMacchine macchine.mdb:", "dsMacchineJov macchine-Jov.mdb:", "dsOfferte offerte.mdb:",
          "dsOfferteTest offerteTest.mdb: absent", "dsTemplateJov TEMPLATE-Jov.mdb:", "dsPrezzi prezzi.mdb:",
          "dsPrezziJov prezzi-Jov.mdb:", "dsLanguage language.mdb:", "dsLanguageJov language-Jov.mdb:",
          // the demo unit's figures
          "unit length", "pressure drop",
          // the module lists of the other demo units
          "Demo unit stacked\nmodules ", "Demo unit twelve_sections\nmodules "})
        EXPECT_TRUE(out_.contains(QString::fromUtf8(expected))) << expected << "\n" << out_.toStdString();
    // The demo unit built through the factory on the demo catalogue, in the size of the headless run.
    namespace demo = zantest::demo;
    // The expected heading is put together from the demo catalogue's own tables, so a change of
    // series or size there needs no change here.
    const std::string unit = "Demo unit " + std::string(demo::kSiglaSerieLinea1) + " " +
                             std::string(demo::kSizes[demo::kTaglioUnitaDemo].numero);
    EXPECT_TRUE(out_.contains(QString::fromStdString(unit))) << unit << "\n" << out_.toStdString();
    // Its data sheets are read from the program's report folder, wherever the program is started.
    const QString sheets =
        QString::fromUtf8(zantest::readAll(zantest::stage(QStringLiteral("demo/schede.txt"))));
    EXPECT_TRUE(sheets.contains(QStringLiteral("(type 6, CamereMiscela1.ogl)\nrows ")))
        << sheets.toStdString();
    // An empty text would pass this check on its own; the match above rules that out.
    EXPECT_FALSE(sheets.contains(QStringLiteral("no data sheet"))) << sheets.toStdString();
    // Never the pass phrase, accounts or customer codes.
    const QByteArray pass = ConfigPassPhrase(zantest::stage(QString()));
    // The phrase is read from the same staged folder the run used. If it came back empty, there
    // would be nothing to search the output for.
    ASSERT_FALSE(pass.isEmpty());
    // The two brand values come from the global tables that the run above filled, so this loop has
    // to follow the run.
    for (const QString& secret : {QString::fromUtf8(pass), GetConfigString(QStringLiteral("BRAND_ZIEHLPASS")),
                                  GetConfigString(QStringLiteral("BRAND_HOVALPASS_MAIN"))}) {
        // Qt finds an empty string in every text, so an empty value would fail the next checks for
        // a misleading reason. Stopping here names the real cause.
        ASSERT_FALSE(secret.isEmpty());
        EXPECT_FALSE(out_.contains(secret));
        EXPECT_FALSE(err_.contains(secret));
    }
    // What start-up bound, the version rows and the start-up tables.
    for (const char* line :
         {"Outside components \\(answer\\)\n  PDF printer +ready \\(PDF files written directly\\)\n"
          "  coil calculation component +libcalcdll\\.so \\d+\\.\\d+\\.\\d+\\.\\d+\n"
          "  fan library +loaded\n  humidifier component +0\n  heat-exchanger selection +0\n"
          "  FANselect start request +0\n",
          "Versions \\(VERSIONE\\)\n  machines +\\d+\\.\\d+\\.\\d+\\.\\d+\n  machines Jov +\\d+\\.",
          "\n  offers +\\d+\\.\\d+\\.\\d+\\.\\d+\n", "\n  languages Jov +\\d+\\.\\d+\\.\\d+\\.\\d+\n",
          "Libraries and release \\(VERSIONE DLL, expected version\\)\n  RELEASE +\\d+\\.\\d+\\.\\d+\n",
          "\n  EXEVERSION +\\d+\\.\\d+\\.\\d+\\.\\d+\n",
          "Start-up tables \\(rows\\)\n  ATTENUAZIONI_SEZ +[1-9]\\d*\n",
          "Coils \\(calculated\\)\n"
          "pos 5 [^:\n]+: BF P(3012|40) 4R [^\n]+\n  4 rows, [1-9]\\d* circuits, finned 940 x 600 mm, fins "
          "2\\.5 "
          "mm, "
          "length [1-9]\\d+ mm\n  air 5000 m3/h [^\n]+ kW, drop [1-9][\\d.]* Pa\n  water 7 -> 12 C, "
          "[1-9]\\d* l/h, "
          "drop [1-9][\\d.]* kPa\n  article BAT[^\n]+, coil price [1-9][\\d.]* EUR, weight [1-9][\\d.]* kg\n",
          "\n  SEZIONI \\(section types\\) +[1-9]\\d*\n", "\n  LAMIERATI \\(recordset\\) +[1-9]\\d*\n",
          "\n  URLPERCORSI +[1-9]\\d*\n", "\n  sheet materials priced +12\n",
          "Databases\n  dsMacchine macchine\\.mdb: [1-9]\\d* tables, [1-9]\\d* rows\n  dsMacchineJov ",
          "\n  dsLanguage language\\.mdb: [1-9]\\d* tables, [1-9]\\d* rows\n"})
        EXPECT_TRUE(out_.contains(QRegularExpression(QString::fromUtf8(line)))) << line << "\n"
                                                                                << out_.toStdString();
    // The Jov run-around unit: its section calculated through the coil stand-in, the unit priced.
    const QRegularExpression rigenerativo(QStringLiteral(
        "\nRun-around coil recovery unit \\(Jov, product line 2; calculated and priced\\)\n"
        "  machine \\d+, [1-9]\\d* m3/h; section at position \\d+: efficiency [1-9]\\d? %[^\n]+\n"
        "    RE out [^\n]+\n    CR: [^\n]+\n    section drop [1-9]\\d* Pa [^\n]+; unit [1-9]\\d* EUR\n"
        "    Eurovent winter [^\n]+; ErP "));
    // Figures that start with [1-9] must not be zero, and [^\n]+ keeps each part on its own line.
    // The lines must therefore follow one another directly and in this order, with real results in
    // them.
    EXPECT_TRUE(out_.contains(rigenerativo)) << out_.toStdString();
    // A data source that fails to load would leave this text in the printout even though the exit
    // code is 0.
    EXPECT_FALSE(out_.contains(QStringLiteral("not loaded:"))) << out_.toStdString();
    EXPECT_FALSE(out_.contains(QStringLiteral("\n  LINGUAGGI: "))) << "one line per data source";
    // The cloud stays off without the profile's CLOUDACT: the last line says so.
    EXPECT_TRUE(out_.endsWith(QStringLiteral("\nCloud sharing: off (Options CLOUDACT 0)\n")))
        << out_.toStdString();
}

// Each case spoils one thing, either the brand text or the arguments, and expects exit code 1,
// exactly one message and no printout.
TEST_F(Startup, FailuresShowTheStartupErrorTexts) {
    struct Case {
        const char* name;
        QByteArray brandText;
        QStringList args;
        const char* error;
    };
    // The whole line is removed with its line break, so the key is missing and not just empty.
    QByteArray noReg = brand("1");
    noReg.replace("BRAND_REG=TestBrand\n", "");
    QByteArray badReg = brand("1");
    // This value becomes the name of the profile file, as in Zan/TestBrand.ini, so one with a path
    // in it is refused with the same code as a missing one.
    badReg.replace("BRAND_REG=TestBrand", "BRAND_REG=../escape");
    // The type decides what an argument means. Type 3 needs one that picks the product line, so
    // none gives code 08 and a 5 gives 08_1. Type 1 with a single argument ends in code 10, and
    // types 0 and -2 end in code 09 with the number in the text.
    const Case cases[] = {
        {"no BRAND_TYPE", brand(""), {}, "Error Code 02: Error!! Read File Configuration Failed"},
        {"no BRAND_REG", noReg, {}, "Error Code 05: Error!! Read File Configuration Failed"},
        {"BRAND_REG that is no file name",
         badReg,
         {},
         "Error Code 05: Error!! Read File Configuration Failed"},
        {"line 3 without argument",
         brand("3"),
         {},
         "Error Code 08: Invalid brand identifier. Please update command line"},
        {"line 3 with a bad argument",
         brand("3"),
         {QStringLiteral("5")},
         "Error Code 08_1: Invalid brand identifier. Please update command line"},
        {"line 1 with one argument",
         brand("1"),
         {QStringLiteral("offer.txp")},
         "Error Code 10: Invalid manufacturer.\nThe program will now stop execution"},
        {"line 0", brand("0"), {}, "Error Code 09: Invalid manufacturer. Error code: 0.\nProgram close now"},
        {"line -2",
         brand("-2"),
         {},
         "Error Code 09: Invalid manufacturer. Error code: -2.\nProgram close now"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder(c.brandText);
        EXPECT_EQ(run(folder.path(), c.args), 1);
        // The complete list is compared, so a second message would fail the case too.
        EXPECT_EQ(shown_, QStringList{QString::fromLatin1(c.error)});
        EXPECT_TRUE(out_.isEmpty());
    }
}

// Goes through the configuration errors in the order a start meets them: no brand file, a file
// that the phrase does not open, no phrase at all, and a phrase overridden by the environment. It
// ends with a start that passes this stage and fails at the next.
TEST_F(Startup, MissingOrUnreadableConfiguration) {
    QTemporaryDir empty;
    EXPECT_EQ(run(empty.path()), 1);
    EXPECT_EQ(shown_, QStringList{QStringLiteral("Error Code 01: Error!! File Configuration not found")});

    const QString e06 = QStringLiteral("Error Code 06: Error!! Read File Configuration Failed");
    // RC4 has no built-in check, so a wrong phrase still yields bytes, just not a configuration
    // text. The error must come from looking at the result, and none of it may reach the tables.
    ProgramFolder wrong(brand("1"), zan::kBrandConfig, "a different pass phrase");
    EXPECT_EQ(run(wrong.path()), 1);
    EXPECT_EQ(shown_, QStringList{e06});
    EXPECT_TRUE(theConfigStrings.isEmpty()) << "nothing of the garbage is read";
    EXPECT_TRUE(err_.contains(QStringLiteral("no configuration text"))) << err_.toStdString();
    // The diagnostic text may say what went wrong but must not contain the phrase.
    EXPECT_FALSE(err_.contains(QString::fromLatin1(kPass)));

    ProgramFolder noPass(brand("1"));
    // With Zan.ini gone and the variable cleared by SetUp, no phrase can be found. The shown code
    // is the same as for a wrong one.
    QFile::remove(noPass.file(QStringLiteral("Zan.ini")));
    EXPECT_EQ(run(noPass.path()), 1);
    EXPECT_EQ(shown_, QStringList{e06});

    // The environment variable overrides the settings files.
    ProgramFolder ok(brand("1"));
    // Zan.ini in this folder holds the right phrase, so code 06 can only come from the variable
    // winning over it.
    qputenv("ZAN_CONFIG_PASSPHRASE", "overriding pass phrase");
    EXPECT_EQ(run(ok.path()), 1);
    EXPECT_EQ(shown_, QStringList{e06});
    // With the right pass phrase (and a coil calculation library, the
    // scripted one of the coil component's tests) the start gets past the
    // configuration and the outside components; this folder has no
    // databases, so the archive folders are what fails (the archive-path
    // dialog counts as cancelled headless).
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/coilcalc/completa/libcalcdll.so"),
                            ok.file(QStringLiteral("libcalcdll.so"))));
    // And the staged fan libraries, the first with its catalogue, and the
    // exchanger component's Hoval tables.
    for (const QString& d :
         {QStringLiteral("COMEFRI"), QStringLiteral("FANSELECT"), QStringLiteral("HOVAL2040")})
        std::filesystem::copy(zantest::stage(d).toStdString(), ok.file(d).toStdString(),
                              std::filesystem::copy_options::recursive);
    // The variable still holds the wrong phrase from the step above, so it has to be replaced
    // before the start can succeed in reading the brand file.
    qputenv("ZAN_CONFIG_PASSPHRASE", kPass);
    EXPECT_EQ(run(ok.path()), 1);
    // Two messages in this order: first the archive path that cannot be reached, then the offers
    // database that cannot be opened. The second one ends the start.
    ASSERT_EQ(shown_.size(), 2) << shown_.join(u'\n').toStdString();
    EXPECT_TRUE(shown_[0].startsWith(QStringLiteral("Impossibile accedere agli archivi al percorso: ")));
    EXPECT_EQ(shown_[1],
              QStringLiteral("Impossibile accedere al database OFFERTE MDB\nSelezionare un percorso valido"));
    // The printout comes after a successful start, so none of it may appear here.
    EXPECT_TRUE(out_.isEmpty());
}

// Covers how the product line is chosen and how the folders follow from it. Most steps call
// LoadStartup directly, which needs no databases, and the profile written along the way carries
// over from one step to the next.
TEST_F(Startup, ProductLineFoldersAndTheJovFile) {
    ProgramFolder folder(brand("3"));
    // The Jov edition's file wins when both are present.
    QByteArray jov = brand("3");
    // Only the long name differs between the two files, so brandNameF tells which of them was
    // read.
    jov.replace("Test Brand AHU", "Test Brand Jov");
    QByteArray enciphered;
    ASSERT_TRUE(zan::crypto::Rc4Md5(kPass, jov, enciphered));
    ASSERT_TRUE(zantest::writeAll(folder.file(QString::fromLatin1(zan::kBrandConfigJov)), enciphered));

    zan::StartupInfo info;
    QString error;
    ASSERT_TRUE(zan::LoadStartup(folder.path(), {QStringLiteral("2")}, info, error)) << error.toStdString();
    EXPECT_EQ(info.brandNameF, QStringLiteral("Test Brand Jov"));
    EXPECT_EQ(info.productLine, 2);
    EXPECT_EQ(GetConfigNumber(QStringLiteral("BRAND")), 3.0);
    EXPECT_EQ(GetConfigNumber(QStringLiteral("COMPANY")), 7.0);
    // The profile's file name comes from BRAND_REG and lies in the private configuration folder.
    EXPECT_EQ(info.profilePath, home_.path() + QLatin1String("/Zan/TestBrand.ini"));

    // Line 3 with more than one argument stays 3.
    ASSERT_TRUE(zan::LoadStartup(folder.path(), {QStringLiteral("1"), QStringLiteral("x")}, info, error));
    // The first of the two arguments is a valid line number, yet it counts as a choice only when
    // it stands alone.
    EXPECT_EQ(info.productLine, 3);

    // The argument that chose the line is not left for the command line;
    // with two arguments both stay. (This folder has no databases, so
    // start-up itself stops at the archive folders.)
    for (const QStringList& args :
         {QStringList{QStringLiteral("2")}, QStringList{QStringLiteral("1"), QStringLiteral("x")}}) {
        zan::ScopedRecordingNotifier rec;
        zan::CZanStartup app(folder.path(), args);
        // InitInstance fails at the archive folders, but by then the line and the remaining
        // arguments are settled and can be checked.
        EXPECT_FALSE(app.InitInstance());
        // The argument 2 is used up and leaves an empty list, while 1 and x both remain.
        EXPECT_EQ(app.CommandLine(), args.size() == 1 ? QStringList() : args);
        EXPECT_EQ(app.m_nProductLine, args.size() == 1 ? 2 : 3);
        app.ExitInstance();
    }

    // Folders: the defaults, "Jov\" for line 2, stored values as they stand.
    zan::Profile profile(zan::profilePathForKey(QStringLiteral("TestBrand")));
    // Section and key are written here in another case than the start-up code's Path and
    // DisegniPath. The check on the value further down shows that the lookup ignores case.
    ASSERT_TRUE(profile.WriteProfileString(QStringLiteral("path"), QStringLiteral("DISEGNIPATH"),
                                           QStringLiteral("/srv/dwg/")));
    ASSERT_TRUE(profile.WriteProfileString(QStringLiteral("Path"), QStringLiteral("DocPath"),
                                           QStringLiteral(".\\doc\\")));
    ASSERT_TRUE(profile.WriteProfileString(QStringLiteral("Path"), QStringLiteral("SharedMDBPathNew"),
                                           QStringLiteral("/srv/archive/")));
    // The folders are worked out during loading, so the values just stored show up only after
    // another call.
    ASSERT_TRUE(zan::LoadStartup(folder.path(), {QStringLiteral("2")}, info, error));
    QMap<QString, zan::ResolvedFolder> byKey;
    for (const auto& f : info.folders)
        byKey.insert(f.key, f);
    EXPECT_EQ(byKey[QStringLiteral("ReportPath")].value, QStringLiteral(".\\rpt\\Jov\\"));
    EXPECT_EQ(byKey[QStringLiteral("ReportPath")].path, folder.path() + QLatin1String("/rpt/Jov/"));
    EXPECT_EQ(byKey[QStringLiteral("DisegniPath")].value, QStringLiteral("/srv/dwg/Jov\\"));
    EXPECT_FALSE(byKey[QStringLiteral("DisegniPath")].isDefault);
    EXPECT_TRUE(byKey[QStringLiteral("DocPath")].isDefault) << "a relative document folder is replaced";
    EXPECT_TRUE(byKey[QStringLiteral("DocPath")].value.endsWith(QLatin1String("/TB/")));
    // The Excel folder is built on the replaced document folder and not on the relative one in the
    // profile.
    EXPECT_EQ(byKey[QStringLiteral("ExcelPath")].value,
              byKey[QStringLiteral("DocPath")].value + QLatin1String("EXCEL\\"));
    // The value was stored under SharedMDBPathNew and comes back under SharedMDBPathOff.
    EXPECT_EQ(byKey[QStringLiteral("SharedMDBPathOff")].value, QStringLiteral("/srv/archive/"));
    EXPECT_EQ(byKey[QStringLiteral("BmpPath")].path, folder.path() + QLatin1String("/bmp/"));

    // A folder that already ends in "Jov\" after a "/" keeps one "Jov\".
    ASSERT_TRUE(profile.WriteProfileString(QStringLiteral("Path"), QStringLiteral("DisegniPath"),
                                           QStringLiteral("/srv/dwg/Jov\\")));
    ASSERT_TRUE(zan::LoadStartup(folder.path(), {QStringLiteral("2")}, info, error));
    for (const auto& f : info.folders)
        if (f.key == QLatin1String("DisegniPath")) {
            EXPECT_EQ(f.value, QStringLiteral("/srv/dwg/Jov\\"));
        }
    ASSERT_TRUE(zan::LoadStartup(folder.path(), {QStringLiteral("1")}, info, error));
    for (const auto& f : info.folders)
        if (f.key == QLatin1String("DisegniPath")) {
            EXPECT_EQ(f.value, QStringLiteral("/srv/dwg/"));
        }

    // Line 1 drops a "Jov\" part.
    ASSERT_TRUE(profile.WriteProfileString(QStringLiteral("Path"), QStringLiteral("ReportPath"),
                                           QStringLiteral(".\\rpt\\Jov\\")));
    ASSERT_TRUE(zan::LoadStartup(folder.path(), {QStringLiteral("1")}, info, error));
    for (const auto& f : info.folders) {
        if (f.key == QLatin1String("ReportPath")) {
            EXPECT_EQ(f.value, QStringLiteral(".\\rpt\\"));
        }
    }
}

// Runs the staged program as a separate process, which also covers its main function, its real
// output streams and its exit code.
TEST_F(Startup, TheProgramRunsHeadless) {
    QProcess zan;
    // The child starts from a copy of the test's environment, so only the entries set below differ
    // from it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path());
    env.insert(QStringLiteral("HOME"), homeDir_.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataDir_.path());
    // Without the variable the child has to take its phrase from the settings files, as on an
    // ordinary start.
    env.remove(QStringLiteral("ZAN_CONFIG_PASSPHRASE"));
    // The program under the sanitizers: the leak check takes the tests'
    // suppressions (the libraries' process-long singletons).
    env.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=") +
                                                   zantest::source(QStringLiteral("tests/lsan.supp")) +
                                                   QStringLiteral(":print_suppressions=0:use_tls=0"));
    // QProcess takes a copy of the environment, so later changes to env need another call, as
    // before the second start.
    zan.setProcessEnvironment(env);
    zan.start(zantest::stage(QStringLiteral("zan")), {});
    // The whole headless run, the 3D export among it, takes about a minute
    // under the sanitizers.
    ASSERT_TRUE(zan.waitForFinished(300000));
    EXPECT_EQ(zan.exitCode(), 0) << zan.readAllStandardError().toStdString();
    const QByteArray printed = zan.readAllStandardOutput();
    EXPECT_TRUE(printed.contains("Tavio Zan AHU"));
    EXPECT_TRUE(printed.contains("Start-up tables (rows)\n"));

    // The same process object is started again, which is possible because the first run has
    // finished. Only the phrase changes, so the different result comes from it.
    env.insert(QStringLiteral("ZAN_CONFIG_PASSPHRASE"), QStringLiteral("wrong"));
    zan.setProcessEnvironment(env);
    zan.start(zantest::stage(QStringLiteral("zan")), {});
    // One minute is enough here, as the start stops at the configuration and never reaches the
    // long printout.
    ASSERT_TRUE(zan.waitForFinished(60000));
    EXPECT_NE(zan.exitCode(), 0);
    // The message appears on the error stream, so a headless user sees the same code that a dialog
    // would show.
    EXPECT_TRUE(zan.readAllStandardError().contains("Error Code 06: Error!! Read File Configuration Failed"));
}
