// The whole start-up and shut-down on a staged program folder, with private
// configuration, data and home folders.
#include "app/ZanApp.h"
#include "app/views/StartupDialogs.h"
#include "components/coilcalc/CoilComponent.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/controls/DbErrors.h"
#include "foundation/db/DataSource.h"
#include "foundation/options/views/ConfigDlgOff.h"
#include "foundation/options/views/FolderEdit.h"
#include "foundation/options/views/Themes.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "sections/fans/FanLibrary.h"
#include "sections/fans/FanSelectLibrary.h"
#include "sections/framework/StartupTables.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <sys/stat.h>

using namespace zan;
namespace fs = std::filesystem;

namespace {

// Fixture that drives a real CZanStartup against a copy of the staged program folder. Tests set
// the scene through the folder, the profile or the hooks given to run(), then judge what run()
// left in numbers_, shown_ and messages_, and what the shut-down left on disk. Nothing of the
// CZanStartup object outlives run(), so a test that needs its state must read it in the inspect
// callback.
class ZanApp : public ::testing::Test {
public:
    // GoogleTest calls this before each test; tests that loop over a table call fresh() again for
    // each row, so no row sees the files or settings of the one before.
    void SetUp() override { fresh(); }

    // A new staged program folder and no profile.
    void fresh() {
        // A passphrase inherited from the shell that runs the tests would otherwise reach the
        // start-up. It stays unset for the rest of the process.
        qunsetenv("ZAN_CONFIG_PASSPHRASE");
        // The paths of the profile and of the settings store do not depend on dir_, so a new
        // program folder alone would leave the old settings in force.
        QFile::remove(profilePath());
        QFile::remove(UiSettingsStore::defaultPath());
        // The new folder is created before the old one is deleted with its QTemporaryDir. Paths
        // built from program_() before this call point into a folder that is gone.
        dir_ = std::make_unique<QTemporaryDir>();
        // The files are copied because the tests delete and replace them; the shared stage has to
        // stay whole for the next row.
        const fs::path stage = zantest::stage(QString()).toStdString();
        const fs::path program = program_().path().toStdString();
        for (const char* f : {"ZanTavioAhu.cfg", "Zan.ini"})
            fs::copy_file(stage / f, program / f);
        // Without the recursive option fs::copy would take just the files at the top of each
        // folder. The coil library is not in either list, which is why run() binds it from the
        // stage and the coil test copies its own.
        for (const char* d : {"archivi", "rpt", "disegni", "COMEFRI", "FANSELECT", "HOVAL2040"})
            fs::copy(stage / d, program / d, fs::copy_options::recursive);
        // These maps are global to the process, so values set by an earlier start would still be
        // there for the next one.
        theConfigNumbers.clear();
        theConfigStrings.clear();
    }

    // Start-up and shut-down as the program runs them; the messages shown.
    // inspect sees the started program before its shut-down.
    bool run(const std::function<void(CZanStartup&)>& prepare = {},
             const std::function<void(CZanStartup&)>& inspect = {}, ArchiveDialogScript script = {}) {
        // Declared before the application and so destroyed after it: the recorder is in place for
        // every message, from construction to shut-down.
        ScopedRecordingNotifier rec;
        CZanStartup app(program_().path(), {});
        // With no script given, an empty function is installed; tests that expect the archive
        // dialog pass one that answers it.
        InstallStartupDialogs(app, std::move(script));
        app.m_strProgramFile = zantest::stage(QStringLiteral("zan"));
        // The coil calculation library of the staged program, beside its own files.
        app.m_components.bindCoilComponent = [](const QString&, QString& reason) {
            // Ignores the folder start-up passes in and uses the stage instead, so a test that is
            // not about the coil library need not copy one.
            return BindCoilComponent(zantest::stage(QString()), reason);
        };
        // Runs after the defaults above, so a hook replaced here wins over them, and before
        // InitInstance, which uses the hooks.
        if (prepare) prepare(app);
        const bool ok = app.InitInstance();
        // Copied before inspect and the shut-down run, so that numbers_ holds what start-up itself
        // left in the map.
        numbers_ = theConfigNumbers;
        // Called after a failed start too; several tests rely on this to see how far a stopped
        // start-up came.
        if (inspect) inspect(app);
        // The shut-down also follows a failed start: it must close whatever had been opened before
        // the failure, and the tests on offer counts and on the fan library check just that.
        app.ExitInstance();
        // Taken after ExitInstance, so messages of the shut-down count as well. A test that
        // expects an empty list therefore covers both halves.
        shown_ = rec->texts();
        messages_ = rec->messages();
        return ok;
    }

    // The key is fixed, so the profile is found at the same path before, during and after a run.
    QString profilePath() const { return profilePathForKey(QStringLiteral("Tavio")); }
    void setProfile(const QString& section, const QString& key, const QString& value) {
        // The Profile is a temporary that ends with this statement, so the test holds none open
        // when start-up reads the file.
        Profile(profilePath()).WriteProfileString(section, key, value);
    }

    // The profile with the machine's folders masked.
    QByteArray maskedProfile() const {
        // The temporary folders get a new random name each time; unmasked, their paths would make
        // the comparison with the golden file fail on every run.
        QString text = QString::fromUtf8(zantest::readAll(profilePath()));
        text.replace(program_().path(), QStringLiteral("<PROGRAM>"));
        text.replace(data_.path(), QStringLiteral("<DATA>"));
        text.replace(home_.path(), QStringLiteral("<HOME>"));
        return text.toUtf8();
    }

    // Held by pointer so that fresh() can swap the folder in the middle of a test. program_()
    // follows the swap, since it dereferences the pointer at each call.
    std::unique_ptr<QTemporaryDir> dir_;
    // Made once per test and not renewed by fresh(), so files put here by one table row are still
    // present in the next. They must stay above the environment variables below, whose
    // initialisers read their paths.
    QTemporaryDir data_, home_;
    const QTemporaryDir& program_() const { return *dir_; }
    zantest::ScopedConfigHome config_;
    // Members are destroyed in reverse order, so both variables go before the folders they name
    // are deleted.
    zantest::ScopedEnvVar dataEnv_{"XDG_DATA_HOME", data_.path().toUtf8()};
    zantest::ScopedEnvVar homeEnv_{"HOME", home_.path().toUtf8()};
    // What the last run() left behind; each call overwrites all three. shown_ holds the bare
    // texts, messages_ the same boxes with their title and icon.
    QMap<QString, double> numbers_;
    QStringList shown_;
    std::vector<Message> messages_;
};

} // namespace

// Two starts on one folder, without fresh() between them: the first has to store its defaults, the
// second has to find them and write nothing.
TEST_F(ZanApp, TheFirstRunWritesTheProfileAndASecondRunNothingNew) {
    // Start-up writes the file once, whatever number of values it sets.
    int startWrites = -1;
    // inspect is called before the shut-down, so this counts the writes of start-up alone. The
    // initial -1 would remain if the callback had not run.
    const auto countWrites = [&startWrites](CZanStartup& app) { startWrites = app.profile().fileWrites(); };
    ASSERT_TRUE(run({}, countWrites)) << shown_.join(u'\n').toStdString();
    EXPECT_EQ(startWrites, 1);
    // No archive folder stored yet: the fallback, with its message, serves.
    ASSERT_EQ(shown_.size(), 1);
    // Just the start of the text is compared, because the path that follows it lies in a temporary
    // folder.
    EXPECT_TRUE(shown_[0].startsWith(QStringLiteral("Impossibile accedere agli archivi al percorso: ")));
    // Kept unmasked for the byte comparison after the second run, which uses the same folders.
    const QByteArray first = zantest::readAll(profilePath());
    EXPECT_TRUE(
        zantest::matchesGolden(maskedProfile(), QStringLiteral("tests/app/golden/first_run_profile.ini")));
    EXPECT_TRUE(QFileInfo(program_().filePath(QStringLiteral("DWG/TEMP"))).isDir());
    EXPECT_TRUE(QFileInfo(program_().filePath(QStringLiteral("EXPORT"))).isDir());
    // Read after run() has returned: these globals keep the values of start-up through the
    // shut-down.
    EXPECT_EQ(theUserName, QStringLiteral("User"));
    EXPECT_EQ(theCompanyName, QStringLiteral("Tavio Spa"));
    EXPECT_TRUE(thePdfPrinterReady);
    EXPECT_TRUE(theFanSelectReady);

    // The values in use are the file's by now: a second start and its
    // shut-down leave the file untouched (the same file, never rewritten).
    struct stat before {
    }, after{};
    // Equal bytes alone would not show a rewrite with the same content. A file replaced by a new
    // one would get another inode, and one rewritten in place another modification time, so both
    // are compared, down to the nanosecond.
    ASSERT_EQ(::stat(QFile::encodeName(profilePath()).constData(), &before), 0);
    ASSERT_TRUE(run({}, countWrites));
    EXPECT_EQ(startWrites, 0);
    // The message about the archive folder does not come back, since the first run has stored the
    // folder it fell back to.
    EXPECT_TRUE(shown_.isEmpty()) << shown_.join(u'\n').toStdString();
    ASSERT_EQ(::stat(QFile::encodeName(profilePath()).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(zantest::readAll(profilePath()), first);
}

// Each row breaks one thing and expects start-up to fail with the message for it. A row acts
// either on files and profile (stage) or on the component hooks (prepare).
TEST_F(ZanApp, StopsWithTheMessageOfWhatFailed) {
    struct Case {
        const char* name;
        // Runs after fresh(), on the new folder; may be empty, as may prepare.
        std::function<void(ZanApp&)> stage;
        std::function<void(CZanStartup&)> prepare;
        // Earlier messages can come first, such as the one about the archive folder that a profile
        // without a stored path brings up, so only the last is compared.
        const char* message; // the last message shown
    };
    const Case cases[] = {
        {"no configuration",
         [](ZanApp& t) { QFile::remove(t.program_().filePath(QStringLiteral("ZanTavioAhu.cfg"))); },
         {},
         "Error Code 01: Error!! File Configuration not found"},
        {"fan library",
         {},
         [](CZanStartup& a) { a.m_components.loadFanLibrary = [] { return false; }; },
         "Could not Initialize COMEFRI calculation library"},
        {"humidifier",
         {},
         [](CZanStartup& a) { a.m_components.bindHumidifier = [](const QString&) { return 3; }; },
         "Could not Initialize CAREL calculation library"},
        {"heat exchanger",
         {},
         [](CZanStartup& a) {
             // A result other than 0 is a failure here. The numbers differ between the hooks, and
             // the humidifier's 3 in this table is a 1 in the test of the boxes, with the same
             // outcome.
             a.m_components.setCustomerCodeHoval = [](const QString&, const QString&, const QString&,
                                                      const QString&) { return 1; };
         },
         "Could not Initialize HOVAL calculation library"},
        {"FANselect",
         {},
         [](CZanStartup& a) { a.m_components.startFanSelect = [] { return 2; }; },
         "Could not start Ziehl Program"},
        {"offers folder unreachable, English",
         [](ZanApp& t) {
             // The general archive folder is made reachable, written as a relative path with
             // Windows separators, so that the offers folder is the one thing wrong in this row.
             t.setProfile(QStringLiteral("Path"), QStringLiteral("SharedMDBPathNew"),
                          QStringLiteral(".\\archivi\\"));
             // This folder is never created. No dialog script is passed to run() here, so nothing
             // repairs the path and start-up ends with the message.
             t.setProfile(QStringLiteral("Path"), QStringLiteral("SharedMDBPathOff"),
                          t.data_.filePath("none/"));
             t.setProfile(QStringLiteral("Options"), QStringLiteral("Language"), QStringLiteral("English"));
         },
         {},
         "Unable to open the database OFFERTE MDB\nSelect a valid path"},
        {"offers folder unreachable, Italian",
         [](ZanApp& t) {
             // Same fault as the row above but with no Language stored: the message then comes in
             // Italian.
             t.setProfile(QStringLiteral("Path"), QStringLiteral("SharedMDBPathNew"),
                          QStringLiteral(".\\archivi\\"));
             t.setProfile(QStringLiteral("Path"), QStringLiteral("SharedMDBPathOff"),
                          t.data_.filePath("none/"));
         },
         {},
         "Impossibile accedere al database OFFERTE MDB\nSelezionare un percorso valido"},
        {"machines database missing",
         [](ZanApp& t) { QFile::remove(t.program_().filePath(QStringLiteral("archivi/macchine-Jov.mdb"))); },
         {},
         "Unable to open macchine-Jov MDB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        if (c.stage) c.stage(*this);
        EXPECT_FALSE(run(c.prepare));
        // Stops the test before back() is called on an empty list, which would be undefined.
        ASSERT_FALSE(shown_.isEmpty());
        EXPECT_EQ(shown_.back(), QString::fromUtf8(c.message));
    }
}

TEST_F(ZanApp, TheUiSettingsFallBackWhereTheStoreHasNoUsableValue) {
    // Filled after SetUp has removed the store's file; a call to fresh() below this point would
    // throw these values away.
    UiSettingsStore store;
    store.set(QStringLiteral("THEME"), QStringLiteral("0"));
    store.set(QStringLiteral("RIBBON"), QStringLiteral("0"));
    store.set(QStringLiteral("COLORVALUER"), QStringLiteral("abc"));
    store.set(QStringLiteral("COLORVIDEOG"), QStringLiteral("200"));
    ASSERT_TRUE(run());
    // No theme chosen: the map keeps -1 (absent), the default theme 5 is applied.
    EXPECT_EQ(options::CurrentTheme(), 5);
    // QMap::value() answers 0 for a key it does not hold, so a -1 can only come from an entry
    // start-up has made.
    EXPECT_EQ(numbers_.value(QLatin1String(kKeyTheme)), -1);
    EXPECT_EQ(numbers_.value(QStringLiteral("SHOWRIBBONBAR")), 0);
    EXPECT_EQ(numbers_.value(QStringLiteral("SETDPIVALUE")), 96);
    // Text that is no number counts as 0, while a key missing from the store gives -1: "abc" for
    // COLORVALUER ends as 0, and COLORVALUEG, never set, as -1. A usable "200" passes through
    // unchanged.
    EXPECT_EQ(numbers_.value(QStringLiteral("SETCOLORVALUER")), 0);
    EXPECT_EQ(numbers_.value(QStringLiteral("SETCOLORVALUEG")), -1);
    EXPECT_EQ(numbers_.value(QStringLiteral("SETCOLORVIDEOG")), 200);
    EXPECT_EQ(numbers_.value(QLatin1String(kKeyZan2D)), numbers_.value(QLatin1String(kBrandKeyZan2D)));
    // The demo brand leaves the 2D view off.
    EXPECT_EQ(numbers_.value(QLatin1String(kKeyZan2D)), 0);
}

TEST_F(ZanApp, ShutDownEmptiesTheScratchFolderAndCountsTheOffers) {
    // A nested folder with a file in it, so that deleting just the files directly in Z would not
    // be enough; keep.bmp beside Z shows that the clearing stops at that folder.
    QDir(program_().path()).mkpath(QStringLiteral("bmp/Z/sub"));
    zantest::writeAll(program_().filePath(QStringLiteral("bmp/Z/sub/a.bmp")), "x");
    zantest::writeAll(program_().filePath(QStringLiteral("bmp/keep.bmp")), "x");
    ASSERT_TRUE(run());
    EXPECT_TRUE(QDir(program_().filePath(QStringLiteral("bmp/Z"))).isEmpty());
    EXPECT_TRUE(QFile::exists(program_().filePath(QStringLiteral("bmp/keep.bmp"))));
    const Profile p(profilePath());
    // The default -2 is returned when the key is absent, so a result of 0 or more proves that the
    // shut-down has stored a count.
    EXPECT_GE(p.GetProfileInt(QStringLiteral("Options"), QStringLiteral("NOFFERTE"), -2), 0);
    EXPECT_GE(p.GetProfileInt(QStringLiteral("Options"), QStringLiteral("NMACCHINE"), -2), 0);

    // A scratch folder that is a link is never followed.
    QDir(program_().path()).mkpath(QStringLiteral("elsewhere"));
    zantest::writeAll(program_().filePath(QStringLiteral("elsewhere/b.bmp")), "x");
    // A link cannot be created over an existing entry, so the folder Z left by the first run has
    // to go first.
    QDir(program_().filePath(QStringLiteral("bmp/Z"))).removeRecursively();
    QFile::link(program_().filePath(QStringLiteral("elsewhere")),
                program_().filePath(QStringLiteral("bmp/Z")));
    // Second run on the same folder, without fresh(). Following the link would delete b.bmp in the
    // target folder.
    ASSERT_TRUE(run());
    EXPECT_TRUE(QFile::exists(program_().filePath(QStringLiteral("elsewhere/b.bmp"))));
}

// The shut-down refreshes the stored counts if start-up came far enough, and otherwise leaves the
// old ones. Losing the prices or language database stops it late enough for a count; losing the
// machines database or the fan library does not.
TEST_F(ZanApp, AStartUpStoppedAfterTheOffersDatabaseOpenedStillCountsItsOffers) {
    struct Case {
        const char* name;
        const char* removed; // the database file taken away
        std::function<void(CZanStartup&)> prepare;
        bool counted; // else the counts stored before stay
    };
    const Case cases[] = {
        {"the prices database missing", "archivi/prezzi.mdb", {}, true},
        {"the language database missing", "archivi/language-Jov.mdb", {}, true},
        {"the machines database missing", "archivi/macchine-Jov.mdb", {}, false},
        {"the fan library", nullptr,
         [](CZanStartup& a) { a.m_components.loadFanLibrary = [] { return false; }; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // -7 is neither a possible count nor the default used when reading below, so three
        // outcomes can be told apart: 0 or more was counted anew, -7 was left alone, -2 means the
        // key is missing.
        setProfile(QStringLiteral("Options"), QStringLiteral("NOFFERTE"), QStringLiteral("-7"));
        setProfile(QStringLiteral("Options"), QStringLiteral("NMACCHINE"), QStringLiteral("-7"));
        if (c.removed) {
            // Asserted so that a wrong path in the table fails here and does not pass for a start
            // with all its databases.
            ASSERT_TRUE(QFile::remove(program_().filePath(QLatin1String(c.removed))));
        }
        EXPECT_FALSE(run(c.prepare));
        // Opened after run(), because the counts are written by the shut-down.
        const Profile p(profilePath());
        const int offers = p.GetProfileInt(QStringLiteral("Options"), QStringLiteral("NOFFERTE"), -2);
        const int rows = p.GetProfileInt(QStringLiteral("Options"), QStringLiteral("NMACCHINE"), -2);
        if (c.counted) {
            EXPECT_GE(offers, 0);
            EXPECT_GE(rows, 0);
        } else {
            EXPECT_EQ(offers, -7);
            EXPECT_EQ(rows, -7);
        }
        // What opened before the failure is closed again.
        EXPECT_FALSE(dsOfferte.IsOpen());
        EXPECT_FALSE(dsMacchine.IsOpen());
    }
}

TEST_F(ZanApp, TheStoreKeysAreReadWhateverTheirCaseAndTheChosenThemeIsApplied) {
    // The store compares its keys without case, so a 2D-view choice stored
    // as "Zan2DVALUE" still counts.
    UiSettingsStore store;
    store.set(QStringLiteral("Zan2DVALUE"), QStringLiteral("0"));
    // A theme above 0 is both kept in the map and applied. Compare the store value "0" in the
    // earlier test, which leaves -1 in the map and applies theme 5.
    store.set(QStringLiteral("Theme"), QStringLiteral("3"));
    ASSERT_TRUE(run());
    EXPECT_EQ(numbers_.value(QLatin1String(kKeyZan2D)), 0);
    EXPECT_EQ(numbers_.value(QLatin1String(kKeyTheme)), 3);
    EXPECT_EQ(options::CurrentTheme(), 3);
}

// The options context must point at the live objects of the program and not at copies, so most
// checks below compare addresses.
TEST_F(ZanApp, StartUpFillsTheOptionsContextAndTheDatabaseErrorReporter) {
    // The setter returns the reporter it replaces. Starting from null, whatever is found at the
    // end was installed by the start-up in between.
    const auto previous = controls::SetDbErrorReporter(nullptr);
    ASSERT_TRUE(run({}, [](CZanStartup& app) {
        const options::OptionsContext& c = app.m_optionsContext;
        EXPECT_EQ(c.profile, &app.profile());
        // A failed ASSERT inside the lambda leaves only the lambda; run() still goes on to the
        // shut-down.
        ASSERT_NE(c.store, nullptr);
        EXPECT_EQ(c.productLine, 1);
        EXPECT_EQ(c.programFolder, app.ProgramFolder());
        EXPECT_EQ(c.userName, &theUserName);
        EXPECT_EQ(c.userEMail, &theUserEMail);
        EXPECT_EQ(c.skipDefaultValues, &app.m_nSkipDefval);
        EXPECT_EQ(c.language(), QStringLiteral("Italiano"));
        ASSERT_TRUE(bool(c.applyTheme));
        // Called as an options page would do it; CurrentTheme() then shows that the callback
        // changes the theme really in use.
        c.applyTheme(2);
        EXPECT_EQ(options::CurrentTheme(), 2);
    }));
    // One call does two things: it puts the earlier reporter back and returns the one start-up had
    // installed.
    EXPECT_EQ(controls::SetDbErrorReporter(previous), &ReportDbErrors);
}

TEST_F(ZanApp, TheUpdateFlagsAreResetOnlyAfterTheVersionCheckRan) {
    struct Case {
        const char* name;
        // -1 ends start-up, 0 lets it go on.
        short check; // the version check's result
        bool started;
        const char* overwritten;
        const char* updated;
    };
    const Case cases[] = {
        {"check stops start-up", -1, false, "1", "0"},
        {"check passes", 0, true, "0", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // Both flags start at the opposite of their reset values, so a reset is visible: a passed
        // check turns Overwritten from 1 to 0 and Updated from 0 to 1, and a stopped one leaves 1
        // and 0.
        setProfile(QStringLiteral("Options"), QStringLiteral("Overwritten"), QStringLiteral("1"));
        setProfile(QStringLiteral("Options"), QStringLiteral("Updated"), QStringLiteral("0"));
        const short result = c.check;
        EXPECT_EQ(
            run([result](CZanStartup& a) { a.m_versionCheck = [result](CZanStartup&) { return result; }; }),
            c.started);
        const Profile p(profilePath());
        EXPECT_EQ(p.GetProfileString(QStringLiteral("Options"), QStringLiteral("Overwritten")),
                  QLatin1String(c.overwritten));
        EXPECT_EQ(p.GetProfileString(QStringLiteral("Options"), QStringLiteral("Updated")),
                  QLatin1String(c.updated));
    }
}

// The script stands in for the user: it either enters a new offers folder and confirms, or
// cancels. Each way is run in both languages, since the caption and the label are translated.
TEST_F(ZanApp, TheArchiveDialogRepairsTheOffersFolderOrStopsStartUp) {
    struct Case {
        const char* name;
        const char* language;
        const char* caption;
        const char* offersLabel;
        bool answerOk;
    };
    const Case cases[] = {
        {"Italian, a new folder", "Italiano", "Configurazione percorso Archivi", "Percorso archivio Offerte",
         true},
        {"English, a new folder", "English", "Program configuration Database", "Offers archive path", true},
        {"Italian, cancelled", "Italiano", "Configurazione percorso Archivi", "Percorso archivio Offerte",
         false},
        {"English, cancelled", "English", "Program configuration Database", "Offers archive path", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // The offers folder stored is gone; a copy of the database lies elsewhere.
        const QString moved = data_.filePath(QStringLiteral("offers-%1/").arg(c.answerOk));
        QDir().mkpath(moved);
        const QString copy = moved + QStringLiteral("offerte.mdb");
        // data_ outlives fresh(), so the English rows find the copy made by the Italian ones, and
        // QFile::copy refuses to overwrite an existing file.
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(program_().filePath(QStringLiteral("archivi/offerte.mdb")), copy));
        // QFile::copy takes over the permissions of the source; this makes the copy writable for
        // its owner whatever those were.
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        setProfile(QStringLiteral("Path"), QStringLiteral("SharedMDBPathNew"),
                   QStringLiteral(".\\archivi\\"));
        setProfile(QStringLiteral("Path"), QStringLiteral("SharedMDBPathOff"), data_.filePath("none/"));
        setProfile(QStringLiteral("Options"), QStringLiteral("Language"), QLatin1String(c.language));

        QString caption, label, offersUsed;
        bool opened = false;
        const bool ok = run(
            {},
            [&](CZanStartup& app) {
                // Copied out here because the application is gone once run() returns. After a
                // cancel the callback runs too, so a false in opened is the real state and not
                // just the initial value.
                offersUsed = app.m_strOffersPath;
                opened = app.m_bDatabasesOpen;
            },
            [&](options::CConfigDlgOff& dlg) {
                caption = dlg.windowTitle();
                // label stays empty unless a label with exactly the expected text exists, and then
                // the comparison below fails.
                for (QLabel* l : dlg.findChildren<QLabel*>())
                    if (l->text() == QLatin1String(c.offersLabel)) label = l->text();
                if (c.answerOk) {
                    dlg.OffersEdit()->setText(moved);
                    dlg.OnOK();
                } else {
                    dlg.OnCancel();
                }
            });
        EXPECT_EQ(caption, QLatin1String(c.caption));
        EXPECT_EQ(label, QLatin1String(c.offersLabel));
        EXPECT_EQ(ok, c.answerOk);
        EXPECT_EQ(opened, c.answerOk) << "cancelling ends start-up before any database is opened";
        const Profile p(profilePath());
        if (c.answerOk) {
            // Start-up goes on with the folder the dialog wrote.
            EXPECT_EQ(offersUsed, moved);
            EXPECT_EQ(p.GetProfileString(QStringLiteral("Path"), QStringLiteral("SharedMDBPathOff")), moved);
        } else {
            // Cancelling must not touch the stored path, even though it leads nowhere.
            EXPECT_EQ(p.GetProfileString(QStringLiteral("Path"), QStringLiteral("SharedMDBPathOff")),
                      data_.filePath("none/"));
        }
    }
}

TEST_F(ZanApp, StartsOnlyWithTheCoilLibraryOfItsFolder) {
    // Each start binds (or fails to bind) its own component and shut-down
    // releases it: the test program's component is put back at the end.
    struct Ripristino {
        // SetCoilComponent hands back the component it replaces; the guard owns it until the end
        // of the test.
        std::unique_ptr<coilcalc::ICoilComponent> prima = coilcalc::SetCoilComponent(nullptr);
        ~Ripristino() { coilcalc::SetCoilComponent(std::move(prima)); }
    } ripristino;
    // The scripted libraries of the coil component's tests.
    const QString scripted = QCoreApplication::applicationDirPath() + QStringLiteral("/coilcalc/");
    const auto fromTheProgramFolder = [](CZanStartup& a) {
        // Replaces the default of run(), so the folder that start-up passes is the one searched.
        a.m_components.bindCoilComponent = BindCoilComponent;
    };
    struct Case {
        const char* name;
        const char* library; // the scripted library copied into the program folder
        // Part of the text that tells why binding failed: the loader's own words when the file is
        // missing, the name of the entry when the library lacks one.
        const char* reason;
    };
    const Case failing[] = {
        {"no library", nullptr, "libcalcdll.so: cannot open shared object file"},
        {"an entry missing", "senzacalcolo", "libcalcdll.so: no entry calcdll_2"},
    };
    for (const Case& c : failing) {
        SCOPED_TRACE(c.name);
        fresh();
        if (c.library) {
            ASSERT_TRUE(QFile::copy(scripted + QLatin1String(c.library) + QStringLiteral("/libcalcdll.so"),
                                    program_().filePath(QStringLiteral("libcalcdll.so"))));
        }
        std::vector<BoundComponent> bound;
        // The list is read although the start fails; it ends with the component that stopped
        // start-up.
        EXPECT_FALSE(run(fromTheProgramFolder, [&bound](CZanStartup& a) { bound = a.BoundComponents(); }));
        ASSERT_FALSE(messages_.empty());
        const Message& m = messages_.back();
        EXPECT_EQ(m.title, QStringLiteral("Zan - libcalcdll.so"));
        EXPECT_EQ(m.icon, MsgIcon::Error);
        EXPECT_TRUE(
            m.text.startsWith(QStringLiteral("Could not load the coil calculation library libcalcdll.so\n")))
            << m.text.toStdString();
        // The box must name the full path that was tried, not just the file name.
        EXPECT_TRUE(m.text.contains(program_().filePath(QStringLiteral("libcalcdll.so"))))
            << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(QLatin1String(c.reason))) << m.text.toStdString();
        ASSERT_FALSE(bound.empty());
        EXPECT_EQ(bound.back().name, QStringLiteral("coil calculation component"));
        EXPECT_EQ(bound.back().answer, QStringLiteral("failed"));
        EXPECT_TRUE(coilcalc::theCoilComponent().Versione().isEmpty());
    }

    // With its library the program binds it, says which version, and
    // releases it at shut-down.
    fresh();
    ASSERT_TRUE(QFile::copy(scripted + QStringLiteral("completa/libcalcdll.so"),
                            program_().filePath(QStringLiteral("libcalcdll.so"))));
    std::vector<BoundComponent> bound;
    QString version;
    ASSERT_TRUE(run(fromTheProgramFolder, [&](CZanStartup& a) {
        bound = a.BoundComponents();
        // Asked while the program runs. After the shut-down the component is released and the
        // version is empty again, as the last check shows.
        version = coilcalc::theCoilComponent().Versione();
    })) << shown_.join(u'\n').toStdString();
    EXPECT_EQ(version, QStringLiteral("2.1.0.7"));
    // The index 1 used below needs two entries: the coil component is the second one bound.
    ASSERT_GE(bound.size(), 2u);
    EXPECT_EQ(bound[1].name, QStringLiteral("coil calculation component"));
    EXPECT_EQ(bound[1].answer, QStringLiteral("libcalcdll.so 2.1.0.7"));
    EXPECT_TRUE(coilcalc::theCoilComponent().Versione().isEmpty());
}

// Looks at the box and not at its text: title and icon are kept in messages_, while shown_ has the
// text alone. FANselect differs from the other three by an empty title and no icon.
TEST_F(ZanApp, TheOutsideComponentBoxesCarryTheirTitleAndIcon) {
    struct Case {
        const char* name;
        std::function<void(CZanStartup&)> prepare;
        const char* title;
        MsgIcon icon;
    };
    const Case cases[] = {
        {"fan library", [](CZanStartup& a) { a.m_components.loadFanLibrary = [] { return false; }; },
         "LOAD DLL", MsgIcon::Warning},
        {"humidifier",
         [](CZanStartup& a) { a.m_components.bindHumidifier = [](const QString&) { return 1; }; }, "LOAD DLL",
         MsgIcon::Warning},
        {"heat exchanger",
         [](CZanStartup& a) {
             a.m_components.setCustomerCodeHoval = [](const QString&, const QString&, const QString&,
                                                      const QString&) { return 1; };
         },
         "LOAD DLL", MsgIcon::Warning},
        {"FANselect, a plain box", [](CZanStartup& a) { a.m_components.startFanSelect = [] { return 1; }; },
         "", MsgIcon::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        EXPECT_FALSE(run(c.prepare));
        ASSERT_FALSE(messages_.empty());
        EXPECT_EQ(messages_.back().title, QLatin1String(c.title));
        EXPECT_EQ(messages_.back().icon, c.icon);
    }
}

// The second maker's library is bound by its full path below the program's
// folder at start-up's warm-up search; without it start-up stops.
TEST_F(ZanApp, TheWarmUpBindsTheSecondMakersLibraryOfTheProgramFolder) {
    ASSERT_TRUE(run({}, [this](CZanStartup&) {
        // Checked during the run, as long as the library is in use; the error text of the library
        // is printed if it is not bound.
        EXPECT_TRUE(theFanSelectLibrary().Legata()) << theFanSelectLibrary().MotivoErrore().toStdString();
        EXPECT_EQ(theFanSelectLibrary().File(),
                  QDir(program_().path()).absoluteFilePath(QStringLiteral("FANSELECT/libfanselect.so")));
    }));
    EXPECT_TRUE(theFanSelectReady);
    fresh();
    ASSERT_TRUE(QDir(program_().filePath(QStringLiteral("FANSELECT"))).removeRecursively());
    EXPECT_FALSE(run());
    // The first start left this flag true, so a false here shows that the second start has set it
    // anew.
    EXPECT_FALSE(theFanSelectReady);
    EXPECT_FALSE(theFanSelectLibrary().Legata());
    ASSERT_FALSE(messages_.empty());
    EXPECT_EQ(messages_.back().text, QStringLiteral("Could not start Ziehl Program"));
}

TEST_F(ZanApp, ShutDownNeverEmptiesAZFolderBelowTheHomeFolder) {
    // A picture folder that is the home folder: its "Z" is not the program's.
    QDir(home_.path()).mkpath(QStringLiteral("Z"));
    zantest::writeAll(home_.filePath(QStringLiteral("Z/mine.txt")), "x");
    // The scratch folder is the Z below the picture folder. With this setting it becomes the
    // user's own Z in the home folder, which the shut-down must leave alone.
    setProfile(QStringLiteral("Path"), QStringLiteral("BmpPath"), home_.path() + u'/');
    ASSERT_TRUE(run());
    EXPECT_TRUE(QFile::exists(home_.filePath(QStringLiteral("Z/mine.txt"))));
}

TEST_F(ZanApp, TheAboutBoxShowsTheStartedProgramAndItsLinks) {
    ASSERT_TRUE(run({}, [](CZanStartup& app) {
        // Built from the running application and compared with the profile and brand data it is
        // meant to show.
        const AboutInfo info = AboutInfoOf(app);
        EXPECT_EQ(info.versionText,
                  app.profile().GetProfileString(QStringLiteral("Settings"), QStringLiteral("Version")));
        EXPECT_EQ(info.programFile, app.m_strProgramFile);
        EXPECT_EQ(info.caption, app.Info().brandNameF);
        EXPECT_EQ(info.brandLine, app.Info().brandDittaDisp);
        // The links are the URL table's rows, in order.
        const auto& urls = theTabelleAvvio().URLSel();
        // With an empty table the loop below would check nothing and still pass.
        ASSERT_FALSE(urls.empty());
        // Fatal on a mismatch, because the loop indexes links with the positions of urls.
        ASSERT_EQ(info.links.size(), urls.size());
        for (size_t i = 0; i < urls.size(); ++i) {
            EXPECT_EQ(info.links[i].idUrl, urls[i].IDURL);
            EXPECT_EQ(info.links[i].percorso, urls[i].PERCORSO);
        }
        app.OnAppAbout(); // headless: shown to nobody, nothing waits
    }));
}

TEST_F(ZanApp, ShutDownClosesTheFanLibraryOnlyWhenItLoaded) {
    struct Case {
        const char* name;
        bool removeConfiguration;
        bool loads;
        int closed;
    };
    const Case cases[] = {
        {"started", false, true, 1},
        {"the library failed to load", false, false, 0},
        {"stopped before the library", true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        if (c.removeConfiguration) QFile::remove(program_().filePath(QStringLiteral("ZanTavioAhu.cfg")));
        int closed = 0;
        const bool loads = c.loads;
        // The result is ignored on purpose: one row starts and the other two do not. What counts
        // is the number of closes, which must be exactly one after a successful load.
        run([&closed, loads](CZanStartup& a) {
            a.m_components.loadFanLibrary = [loads] { return loads; };
            a.m_components.closeFanLibrary = [&closed] { ++closed; };
        });
        EXPECT_EQ(closed, c.closed);
    }
}

TEST_F(ZanApp, TheUsersDataFolderIsCreatedWhenMissing) {
    // Two levels are missing, so the parent folder has to be created as well.
    const QString missing = data_.filePath(QStringLiteral("not/yet"));
    // Overrides the fixture's own setting until the end of this test; being a local object, it is
    // destroyed before the fixture's one.
    zantest::ScopedEnvVar data("XDG_DATA_HOME", missing.toUtf8());
    ASSERT_TRUE(run());
    EXPECT_TRUE(QFileInfo(missing).isDir());
    EXPECT_EQ(Profile(profilePath()).GetProfileString(QStringLiteral("Path"), QStringLiteral("PathAppData")),
              missing + QStringLiteral("/MORVA/"));
}

namespace {

// A scripted fan library of the build (tests/app/fanlibfake/).
QString fakeFanLibrary(const char* variant) {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/fanlib/") + QLatin1String(variant);
}

// What the scripted library loaded into theFanLibrary was told: "" when the
// library is not the scripted one.
std::string fakeAnswer(const char* name) {
    // RTLD_NOLOAD gives a handle only if the library is already in memory, so asking never loads
    // it. The call must therefore be made from inspect, before the shut-down unloads the library.
    void* h = dlopen(QFile::encodeName(theFanLibrary.File()).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (!h) return {};
    using Fn = const char* (*)();
    auto fn = reinterpret_cast<Fn>(dlsym(h, name));
    // Copied into a string before dlclose, since the text returned may lie in the library's own
    // memory. An unknown entry gives an empty string.
    std::string r = fn ? fn() : "";
    // A successful dlopen adds a reference even with RTLD_NOLOAD; without this the library would
    // stay loaded after the program has closed it.
    dlclose(h);
    return r;
}

} // namespace

// Follows the fan library through its stages: found and loaded, entry points bound, data folder
// accepted, catalogue opened. The rows show which state each failure leaves and which messages
// come with it.
TEST_F(ZanApp, BindsTheFanLibraryByItsFullPathOrStopsWithItsMessages) {
    const QString stop = QStringLiteral("Could not Initialize COMEFRI calculation library");
    struct Case {
        const char* name;
        std::function<void(ZanApp&)> stage;
        bool started;
        QStringList shown;
        const char* file;       // the library loaded, below the program folder ("" not loaded)
        // Empty means that neither the folder nor the calls are checked, as in the rows with no
        // scripted library loaded or with one that failed to bind.
        const char* dataFolder; // what the scripted library was given, below the program folder
        bool bound;             // every entry point bound
    };
    auto pathComefri = [](ZanApp& t, const QString& v) {
        t.setProfile(QStringLiteral("Path"), QStringLiteral("PATHCOMEFRI"), v);
    };
    auto copyFake = [](ZanApp& t, const char* variant, const char* to) {
        const QString folder = t.program_().filePath(QLatin1String(to));
        // A folder such as altrove/fan does not exist yet in the program folder.
        QDir().mkpath(folder);
        // The staged COMEFRI folder already holds a library of this name, and QFile::copy would
        // not replace it.
        QFile::remove(folder + QStringLiteral("/libaeobb32.so"));
        ASSERT_TRUE(QFile::copy(fakeFanLibrary(variant) + QStringLiteral("/libaeobb32.so"),
                                folder + QStringLiteral("/libaeobb32.so")));
    };
    const Case cases[] = {
        {"the installation folder's COMEFRI, PATHCOMEFRI absent",
         {},
         true,
         {},
         "COMEFRI/libaeobb32.so",
         "",
         true},
        {"PATHCOMEFRI relative, with Windows separators: from the program folder",
         [&](ZanApp& t) {
             // The stored value ends in a separator and "/database" is added to it, hence the
             // double slash in the expected data folder. It is compared character by character, so
             // the slash belongs to the expectation.
             copyFake(t, "completa", "altrove/fan");
             pathComefri(t, QStringLiteral(".\\altrove\\fan\\"));
         },
         true,
         {},
         "altrove/fan/libaeobb32.so",
         "altrove/fan//database",
         true},
        {"PATHCOMEFRI without the library: the program's own copy, its folder ending in a separator",
         [&](ZanApp& t) {
             copyFake(t, "completa", "COMEFRI");
             pathComefri(t, t.data_.filePath(QStringLiteral("nothing")));
         },
         true,
         {},
         "COMEFRI/libaeobb32.so",
         "COMEFRI//database",
         true},
        {"no library in either place",
         [&](ZanApp& t) {
             pathComefri(t, t.data_.filePath(QStringLiteral("nothing")));
             QDir(t.program_().filePath(QStringLiteral("COMEFRI"))).removeRecursively();
         },
         false,
         {QStringLiteral("Could not load comefri\\Aeobb32.dll"), stop},
         "",
         "",
         false},
        {"a library without _get_inverter_data@8",
         [&](ZanApp& t) { copyFake(t, "senzainverter", "COMEFRI"); },
         false,
         {stop},
         "COMEFRI/libaeobb32.so",
         "",
         false},
        {"a refused data folder",
         [](ZanApp& t) {
             // The library loads and binds here, and start-up fails only at the data folder: bound
             // is true although started is false.
             QDir(t.program_().filePath(QStringLiteral("COMEFRI/database"))).removeRecursively();
         },
         false,
         {QStringLiteral("COMEFRI database not found or Failed to open"), stop},
         "COMEFRI/libaeobb32.so",
         "",
         true},
        {"a catalogue that does not open",
         [&](ZanApp& t) { copyFake(t, "senzaarchivio", "COMEFRI"); },
         false,
         {stop},
         "COMEFRI/libaeobb32.so",
         "COMEFRI/database",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // The archive folders reachable: no message but the fan library's.
        setProfile(QStringLiteral("Path"), QStringLiteral("SharedMDBPathNew"),
                   QStringLiteral(".\\archivi\\"));
        if (c.stage) c.stage(*this);
        const QString program = program_().path() + u'/';
        // Filled during the run, because the shut-down unloads the library and clears what is
        // asked here.
        bool loaded = false, bound = false;
        QString file;
        std::string dataFolder, calls;
        const bool started = run({}, [&](CZanStartup&) {
            loaded = theFanLibrary.Caricata();
            bound = theFanLibrary.Legata();
            file = theFanLibrary.File();
            dataFolder = fakeAnswer("fakefanlib_cartella");
            calls = fakeAnswer("fakefanlib_chiamate");
        });
        EXPECT_EQ(started, c.started);
        EXPECT_EQ(shown_, c.shown);
        for (const Message& m : messages_) {
            EXPECT_EQ(m.title, QStringLiteral("LOAD DLL"));
            EXPECT_EQ(m.icon, MsgIcon::Warning);
        }
        // Tests the first character: an empty file name in the table means that no library may be
        // loaded.
        EXPECT_EQ(loaded, *c.file != 0);
        if (*c.file) {
            EXPECT_EQ(file, program + QLatin1String(c.file));
        }
        EXPECT_EQ(bound, c.bound);
        if (*c.dataFolder) {
            EXPECT_EQ(dataFolder, QString(program + QLatin1String(c.dataFolder)).toStdString());
            // The order matters too: the library is told its data folder before the catalogue is
            // opened. The row whose catalogue does not open expects the same two calls.
            EXPECT_EQ(calls, "SETDLLPATH InitODBC");
        }
        // Loaded, bound or not, the library is closed and unloaded at shut-down.
        EXPECT_FALSE(theFanLibrary.Caricata());
        // A pointer kept after unloading would lead into memory that is no longer mapped, so the
        // entry points must be null again.
        EXPECT_EQ(theFanLibrary.SETDLLPATH, nullptr);
    }
}

TEST_F(ZanApp, ALibraryMissingAnEntryPointKeepsThoseBoundBeforeIt) {
    const QString folder = fakeFanLibrary("senzainverter");
    // A separate object, so the global theFanLibrary is not involved.
    CFanLibrary lib;
    ASSERT_TRUE(lib.Carica(folder + QStringLiteral("/libaeobb32.so")));
    QString missing;
    // Loading succeeds and binding fails: Lega() stops at the first entry it cannot find and
    // reports its name through the pointer.
    EXPECT_FALSE(lib.Lega(&missing));
    EXPECT_EQ(missing, QStringLiteral("_get_inverter_data@8"));
    // Bound in the table's order: up to the one missing, none after it.
    EXPECT_NE(lib.get_erp, nullptr);
    EXPECT_EQ(lib.get_inverter_data, nullptr);
    EXPECT_EQ(lib.get_configuration, nullptr);
    EXPECT_EQ(lib.SETDLLPATH, nullptr);
    EXPECT_FALSE(lib.Legata());
    // A bare name is never handed to the loader's search.
    CFanLibrary bare;
    EXPECT_FALSE(bare.Carica(QStringLiteral("libaeobb32.so")));
    EXPECT_FALSE(bare.Caricata());
}
