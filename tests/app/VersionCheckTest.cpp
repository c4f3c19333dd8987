/*
 * Tests the check that compares the program's version with the versions stored in its databases
 * and libraries, and the update that brings an older offers database up to date. The fixture
 * writes small databases from scripts into a temporary program folder, opens them, and hands them
 * to the check through one shared context. Tests that swap a database file do it in a fixed order:
 * close the sources, remove and rebuild the file, open again, then run the check. A recording
 * notifier stands in for the user: it keeps the messages and gives the scripted answers, and an
 * update question with no scripted answer counts as No. The last three tests look at the staged
 * program folder instead of a built one.
 */
#include "app/VersionCheck.h"
#include "app/views/DlgCheckVersion.h"
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "foundation/text/Language.h"
#include "foundation/util/FileSystem.h"
#include "foundation/util/ModuleVersion.h"
#include "platform/db/Database.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace zan;

namespace {

const QString kProgram = QStringLiteral("0.1.2");

// A database file made from a script; false when the script fails.
bool MakeDb(const QString& path, const QString& script) {
    // The connection is local to this function, so the script's session has ended before a test
    // opens the same file through a data source.
    db::Database db;
    if (!db.open(path, db::Access::Create)) return false;
    return db.execScript(script);
}

// The table and its one column share the name VERSIONE. The script holds exactly one row; a
// missing table and an empty one are separate cases with their own codes, see
// DbVersionModesAndCodes.
QString VersionTable(const QString& version) {
    return QStringLiteral(
               "CREATE TABLE \"VERSIONE\" (\"VERSIONE\" TEXT); INSERT INTO \"VERSIONE\" VALUES ('%1');")
        .arg(version);
}

// An offers database of an older release: one table fewer, one column fewer.
const char* const kOldOffers = "CREATE TABLE \"OFFERTE\" (\"IDOFFERTA\" INTEGER PRIMARY KEY, \"DESCR\" TEXT);"
                               "INSERT INTO \"OFFERTE\" VALUES (1, 'uno'), (2, 'due'), (3, 'tre');"
                               "CREATE TABLE \"NOTE\" (\"ID\" INTEGER, \"TESTO\" TEXT);"
                               "INSERT INTO \"NOTE\" VALUES (1, 'a'), (2, 'b');";
// The empty offers database of this release.
const char* const kTemplateOffers =
    "CREATE TABLE \"OFFERTE\" (\"IDOFFERTA\" INTEGER PRIMARY KEY, \"DESCR\" TEXT, \"COUNTRY\" TEXT);"
    "CREATE TABLE \"NOTE\" (\"ID\" INTEGER, \"TESTO\" TEXT);"
    "CREATE TABLE \"OFFERTE_RIGHE\" (\"IDRIGA\" INTEGER PRIMARY KEY, \"IDOFFERTA\" INTEGER);"
    "CREATE INDEX \"OFFERTE_RIGHE_OFFERTA\" ON \"OFFERTE_RIGHE\" (\"IDOFFERTA\");";

// A program folder with the four databases and the shipped offers template.
class VersionFixture : public ::testing::Test {
protected:
    // Two temporary places are in play: dir_ is the program folder with its archive, home_ holds
    // the profile file. The text table is opened on the staged archive rather than on archive_,
    // whose databases the tests remove and rebuild while they still look up texts.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        archive_ = dir_.filePath(QStringLiteral("archivi"));
        QDir().mkpath(archive_);
        profile_ = std::make_unique<Profile>(home_.path() + QStringLiteral("/Test.ini"));
        ctx_.programFolder = dir_.path();
        ctx_.profile = profile_.get();
        ctx_.language = QStringLiteral("English");
        text::SetArchiveFolder(zantest::stage("archivi/"));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), 0));
    }
    // The sources are closed here although many tests have closed them already, so Close has to
    // accept a source that is not open.
    void TearDown() override {
        CloseAll();
        theTextTable.Close();
    }
    // Needed before a database file is removed or replaced, so that no source keeps the old file
    // open. Open can follow it any number of times.
    void CloseAll() {
        for (CDataSource* ds : {&macchine_, &language_, &offerte_, &prezzi_})
            ds->Close();
    }

    QString Archive(const QString& name) const { return archive_ + u'/' + name; }

    // Builds and opens the databases; offersVersion empty leaves VERSIONE out.
    void Build(const QString& offersVersion, const QString& templateVersion = QStringLiteral("0.1.2.0"),
               const QString& extraMachines = {}) {
        // The asserts in Build and Open return from the helper alone, because that is how a fatal
        // assertion works in a void function. The calling test carries on, so its first failure
        // message is the one to read. The extra script goes into the machines database, where
        // LibraryRows puts its library table.
        ASSERT_TRUE(MakeDb(Archive("macchine.mdb"), VersionTable("0.1.2.0") + extraMachines));
        ASSERT_TRUE(MakeDb(Archive("language.mdb"), VersionTable("0.1.2.0")));
        ASSERT_TRUE(MakeDb(Archive("prezzi.mdb"), VersionTable("0.1.2.0")));
        // The offers database has the old layout with three rows in OFFERTE and two in NOTE. With
        // an empty version the VERSIONE table is missing altogether, which reads as "-21", not as
        // an empty version.
        ASSERT_TRUE(MakeDb(Archive("offerte.mdb"),
                           QString::fromLatin1(kOldOffers) +
                               (offersVersion.isEmpty() ? QString() : VersionTable(offersVersion))));
        // An empty template version writes no Offzap.mdb but does not delete an earlier one. A
        // test that builds more than once removes the file itself.
        if (!templateVersion.isEmpty()) {
            ASSERT_TRUE(MakeDb(Archive("Offzap.mdb"),
                               QString::fromLatin1(kTemplateOffers) + VersionTable(templateVersion)));
        }
        Open();
    }
    // Reopens the same member objects each time, so the pointers in ctx_ stay valid across
    // CloseAll and Open, and a check made earlier can go on being used.
    void Open() {
        struct {
            CDataSource* ds;
            CDBCmdBase* cmd;
            const char* file;
        } const all[] = {{&macchine_, &cmdMacchine_, "macchine.mdb"},
                         {&language_, &cmdLanguage_, "language.mdb"},
                         {&offerte_, &cmdOfferte_, "offerte.mdb"},
                         {&prezzi_, &cmdPrezzi_, "prezzi.mdb"}};
        for (const auto& a : all) {
            // The source must be open before its command connects to it, hence the two steps in
            // this order for each database.
            ASSERT_TRUE(OpenDataSource(Archive(QString::fromLatin1(a.file)), *a.ds, QString(), QString()));
            ASSERT_TRUE(a.cmd->OpenConnection(*a.ds));
        }
        ctx_.macchine = &cmdMacchine_;
        ctx_.language_ = &cmdLanguage_;
        ctx_.offerte = &cmdOfferte_;
        ctx_.prezzi = &cmdPrezzi_;
        // The offers database is passed twice, as a command and as its source. The update replaces
        // the file beneath them, and afterwards both are expected to work on the new file.
        ctx_.offersSource = &offerte_;
    }
    // Sets the program version directly, so that a test can call CompareVersions or
    // UpdateOffersDatabase without first going through CheckVersions and a program file. Changes
    // to ctx_ are made before this call.
    std::unique_ptr<CVersionCheck> Check() {
        auto check = std::make_unique<CVersionCheck>(ctx_);
        check->m_strProgramVersion = kProgram;
        return check;
    }
    QString ProgramFile() {
        const QString path = dir_.filePath(QStringLiteral("zan"));
        // The literal is split after \x7f because a hex escape takes in every hex digit that
        // follows, and the E of ELF is one. The length is given because the text contains a zero
        // byte: 4 bytes up to ELF, 3 dots, 18 for the marker with its version, the zero and 3 dots
        // make 29. Without it the array would end at the zero.
        zantest::writeAll(path, QByteArray("\x7f"
                                           "ELF...ZANVERSION:0.1.2.0\0...",
                                           29));
        return path;
    }

    // Members are destroyed in reverse order, so the commands go before the sources they are
    // connected to, and the profile before the folder that holds its file. Keep that order when
    // adding a member.
    zantest::ScopedConfigHome home_;
    QTemporaryDir dir_;
    QString archive_;
    std::unique_ptr<Profile> profile_;
    // Holds raw pointers to the profile, the commands and the offers source, all owned by this
    // fixture. A check must not outlive the test that made it.
    VersionCheckContext ctx_;
    CDataSource macchine_{QStringLiteral("dsMacchine"), QStringLiteral("macchine.mdb"), db::Access::ReadOnly};
    CDataSource language_{QStringLiteral("dsLanguage"), QStringLiteral("language.mdb"), db::Access::ReadOnly};
    // The one source opened for writing, as the offers database is the one that gets updated.
    CDataSource offerte_{QStringLiteral("dsOfferte"), QStringLiteral("offerte.mdb"), db::Access::ReadWrite};
    CDataSource prezzi_{QStringLiteral("dsPrezzi"), QStringLiteral("prezzi.mdb"), db::Access::ReadOnly};
    CDBMacchine cmdMacchine_;
    CDBLanguage cmdLanguage_;
    CDBOfferte cmdOfferte_;
    CDBPrezzi cmdPrezzi_;
    ScopedRecordingNotifier rec_;
};

} // namespace

// The cases fix the order the check relies on. Numbers beat text order, so 6.10.0 is above 6.9.0;
// a version with fewer parts is the lower one, so 6.2 is below 6.2.0; and an error code such as
// "-21" falls below any real version here, which makes a database without a version count as old.
// Parts that are not numbers still get an order.
TEST(VersionNumbers, ComparedByNumberPartByPart) {
    struct {
        const char* a;
        const char* b;
        int sign;
    } const cases[] = {
        {"6.10.0", "6.9.0", 1}, {"6.9.0", "6.10.0", -1}, {"6.2.0", "6.2.0", 0},  {"6.2", "6.2.0", -1},
        {"6.2.0", "6.2", 1},    {"-21", "0.1.0", -1},    {"0.1.0", "0.0.99", 1}, {"6.2.a", "6.2.b", -1},
    };
    for (const auto& c : cases) {
        const int r = CompareVersionNumbers(QString::fromLatin1(c.a), QString::fromLatin1(c.b));
        // Reduces the result to -1, 0 or 1, because the sign is what counts and not the size of
        // the difference.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
}

TEST_F(VersionFixture, DbVersionModesAndCodes) {
    struct {
        const char* script;
        int mode;
        const char* expected;
    } const cases[] = {
        {"CREATE TABLE VERSIONE (VERSIONE TEXT); INSERT INTO VERSIONE VALUES ('6.2.0.0');", 0, "6.2.0"},
        {"CREATE TABLE VERSIONE (VERSIONE TEXT); INSERT INTO VERSIONE VALUES ('6.2.0.0');", 1, "6.2.0.0"},
        {"CREATE TABLE VERSIONE (VERSIONE TEXT); INSERT INTO VERSIONE VALUES ('6.2');", 0, "6.2"},
        {"CREATE TABLE VERSIONE (VERSIONE TEXT); INSERT INTO VERSIONE VALUES ('6.2.0.0.7');", 0, "6.2.0"},
        {"CREATE TABLE VERSIONE (VERSIONE TEXT);", 0, "-22"},
        {"CREATE TABLE ALTRO (X TEXT);", 0, "-21"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case gets a file of its own, v0.mdb, v1.mdb and so on, so no script meets the
        // tables of the case before.
        const QString path = Archive(QStringLiteral("v%1.mdb").arg(n++));
        ASSERT_TRUE(MakeDb(path, QString::fromLatin1(c.script)));
        CDataSource ds(QStringLiteral("dsTest"), QStringLiteral("v.mdb"), db::Access::ReadOnly);
        ASSERT_TRUE(OpenDataSource(path, ds, QString(), QString()));
        CDBMacchine cmd;
        ASSERT_TRUE(cmd.OpenConnection(ds));
        EXPECT_EQ(GetDbVersion(&cmd, c.mode), QString::fromLatin1(c.expected)) << c.script;
        // The overload that takes a path has to agree with the one that takes a connected command,
        // error codes included. It runs while the other connection is still open.
        EXPECT_EQ(GetDbVersion(path, c.mode), QString::fromLatin1(c.expected)) << c.script;
    }
    // The cast gives the null a type, so that the overload taking a command is chosen and not the
    // one taking a path.
    EXPECT_EQ(GetDbVersion(static_cast<CDBCmdBase*>(nullptr), 0), QStringLiteral("-23"));
    CDBMacchine closed;
    EXPECT_EQ(GetDbVersion(&closed, 0), QStringLiteral("-23"));
    EXPECT_TRUE(rec_->messages().empty()); // no error records shown for a version look-up
}

TEST_F(VersionFixture, RowsAndCodes) {
    struct {
        const char* offers;   // VERSIONE of the offers database ("" none)
        const char* shipped;  // VERSIONE of Offzap.mdb ("" no file)
        const char* dbVerMac; // brand override
        short code;
        int offersIcon;
        size_t rows;
    } const cases[] = {
        {"0.1.2.0", "0.1.2.0", "", 0, kIconMatches, 4},   {"0.1.2.0", "0.1.2.0", "6.1.5", 0, kIconMatches, 4},
        {"0.2.0.0", "0.1.2.0", "", 0, kIconNone, 4},      // newer than the program
        {"0.0.9.0", "0.1.2.0", "", 3, kIconDiffers, 4},   // older: update offered
        {"0.0.9.0", "0.0.9.0", "", 999, kIconDiffers, 4}, // the template is of another version
        {"0.0.9.0", "", "", -1, kIconDiffers, 3},         // no template: stops at once
        {"", "0.1.2.0", "", 3, kIconDiffers, 4},          // no VERSIONE table: "-21" is older
        {"0.1", "0.1.2.0", "", 3, kIconDiffers, 4},       // "0.1" differs from "0.1.0"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.offers) + " / " + c.shipped + " / " + c.dbVerMac);
        // Every case rebuilds all files. Offzap.mdb is removed too, otherwise the case without a
        // template would find the one from the case before.
        CloseAll();
        for (const char* f : {"macchine.mdb", "language.mdb", "prezzi.mdb", "offerte.mdb", "Offzap.mdb"})
            QFile::remove(Archive(QString::fromLatin1(f)));
        Build(QString::fromLatin1(c.offers), QString::fromLatin1(c.shipped));
        ctx_.dbVerMac = QString::fromLatin1(c.dbVerMac);
        auto check = Check();
        std::vector<VersionRow> rows;
        EXPECT_EQ(check->CompareVersions(rows), c.code);
        // Fatal, because the lines below index the rows. Their order is fixed: machines, language,
        // offers, prices.
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_EQ(rows[0].expected, *c.dbVerMac ? QString::fromLatin1(c.dbVerMac) : kProgram);
        EXPECT_EQ(rows[0].found, QStringLiteral("0.1.2.0")); // shown whole
        EXPECT_EQ(rows[0].icon, *c.dbVerMac ? kIconDiffers : kIconMatches);
        EXPECT_EQ(rows[1].icon, kIconMatches);
        EXPECT_EQ(rows[2].name, QStringLiteral("Database OFFERTE.MDB"));
        EXPECT_EQ(rows[2].icon, c.offersIcon);
        // With three rows the comparison has stopped at the offers database and the price database
        // was not reached, so its version is not tested.
        if (c.rows > 3) {
            EXPECT_EQ(check->m_strDbVersionPrezzi, QStringLiteral("0.1.2.0"));
        }
    }
}

// A library row with a date is judged by the file's date, one without a date by the version inside
// the file. Rows named release or DBVERPRZ are records, not files, and give no row in the result;
// blanks around a file name are ignored.
TEST_F(VersionFixture, LibraryRows) {
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const QString lib = QStringLiteral("INSERT INTO \"VERSIONE DLL\" VALUES (%1, '%2', '%3', %4);");
    Build(QStringLiteral("0.1.2.0"), QStringLiteral("0.1.2.0"),
          QStringLiteral("CREATE TABLE \"VERSIONE DLL\" (ID INTEGER, NOME TEXT, VERSIONE TEXT, DATA TEXT);") +
              lib.arg(1).arg("release", "1.0", "0") + lib.arg(2).arg("DBVERPRZ", "1.0", "0") +
              lib.arg(3).arg(" libwendrix.so ", "2.0.1.0", "NULL") +
              lib.arg(4).arg("libostrel.so", "9.9.9.9", "'" + today + "'") +
              lib.arg(5).arg("libother.so", "1.2.3.4", "'2001-02-03'") +
              lib.arg(6).arg("libmissing.so", "1.0.0.0", "'" + today + "'") +
              lib.arg(7).arg("libplain.so", "1.0.0.0", "NULL"));
    // The length 19 counts the closing zero byte: 11 characters of marker name, 7 of version and
    // the zero. Without a length the array would stop before it.
    const QByteArray marker("ZANVERSION:2.0.1.0\0", 19);
    ASSERT_TRUE(zantest::writeAll(dir_.filePath("libwendrix.so"), marker));
    ASSERT_TRUE(zantest::writeAll(dir_.filePath("libostrel.so"), marker));
    ASSERT_TRUE(zantest::writeAll(dir_.filePath("libplain.so"), "no version here"));
    // Later folders are looked in when the first has no such file.
    const QString data = home_.path() + QStringLiteral("/pd");
    QDir().mkpath(data);
    profile_->WriteProfileString("Path", "PathProgramDataClient", data);
    ASSERT_TRUE(zantest::writeAll(data + QStringLiteral("/libother.so"), marker));

    auto check = Check();
    std::vector<VersionRow> rows;
    check->CompareVersions(rows);
    // Fatal, since the loop below reads rows 4 to 8.
    ASSERT_EQ(rows.size(), 9u); // four databases, five libraries
    const QString shortToday = QDate::currentDate().toString("dd/MM/yy");
    // A null expected text stands for today's date, which cannot be a literal. For libmissing.so
    // the expected column falls back to the version although the row has a date, as there is no
    // file whose date could be compared.
    struct {
        const char* name;
        const char* expected;
        QString found;
        int icon;
    } const want[] = {
        {"Library file libwendrix.so", "2.0.1.0", "2.0.1.0", kIconMatches},
        {"Library file libostrel.so", nullptr, shortToday, kIconMatches}, // same day as the file
        {"Library file libother.so", "03/02/01", shortToday, kIconDiffers},
        {"Library file libmissing.so", "1.0.0.0", "", kIconDiffers},
        {"Library file libplain.so", "1.0.0.0", "", kIconDiffers},
    };
    for (int i = 0; i < 5; ++i) {
        const VersionRow& r = rows[size_t(4 + i)];
        EXPECT_EQ(r.name, QString::fromLatin1(want[i].name));
        EXPECT_EQ(r.expected, want[i].expected ? QString::fromLatin1(want[i].expected) : shortToday)
            << r.name.toStdString();
        EXPECT_EQ(r.found, want[i].found) << r.name.toStdString();
        EXPECT_EQ(r.icon, want[i].icon) << r.name.toStdString();
    }
}

// With nobody to answer, the update must not start by itself. The question is recorded with No,
// start-up stops with -1, and neither the offers database nor a backup is touched, so the question
// has to come before the first step of the update.
TEST_F(VersionFixture, HeadlessUpdateIsNotAnsweredByTheDefaultYes) {
    Build(QStringLiteral("0.0.9.0"));
    const QByteArray before = zantest::readAll(Archive("offerte.mdb"));
    auto check = Check();
    QString stop;
    EXPECT_EQ(CheckVersions(*check, ProgramFile(), 2010, QStringLiteral("SharedMDBPathNew"), false, &stop),
              -1);
    EXPECT_EQ(stop, theTextTable.Text(400170));
    const auto messages = rec_->messages();
    ASSERT_GE(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith("Operation needed: offer database will be updated."));
    EXPECT_EQ(messages[0].answer, IDNO);
    EXPECT_EQ(zantest::readAll(Archive("offerte.mdb")), before);
    EXPECT_FALSE(QFile::exists(Archive("offerteBkp.mdb")));
}

TEST_F(VersionFixture, UpdateQuestionWarnsOfOtherComputersOnANetworkDrive) {
    // The archive folder is not where the offers database lies; either one
    // on a network drive asks to close the program on other computers.
    Build(QStringLiteral("0.0.9.0"));
    // The profile names the home folder as the archive while the offers database stays in
    // archive_. The two folders therefore differ, and each can be put on a network drive
    // separately.
    profile_->WriteProfileString("Path", "SharedMDBPathNew", home_.path());
    enum Remote { None, ArchiveFolder, OffersFolder };
    const QString it = QStringLiteral("Operazione necessaria: verrà aggiornato l'archivo delle offerte. \n ");
    const QString en = QStringLiteral("Operation needed: offer database will be updated. \n ");
    struct {
        const char* language;
        Remote remote;
        QString question;
    } const cases[] = {
        {"English", None, en + "Do you confirm the operation?"},
        {"English", OffersFolder,
         en + "Close all Software AHU Selection opened on other pc \n Do you confirm the operation?"},
        {"English", ArchiveFolder,
         en + "Close all Software AHU Selection opened on other pc \n Do you confirm the operation?"},
        {"Italiano", None, it + "Procedere con l'operazione?"},
        {"Italiano", OffersFolder,
         it + "Chiudere tutti i Software Selezione UTA aperti su altre postazioni \n Procedere con "
              "l'operazione?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.remote));
        ctx_.language = QString::fromLatin1(c.language);
        auto check = Check();
        const QString remote = c.remote == OffersFolder    ? archive_
                               : c.remote == ArchiveFolder ? home_.path()
                                                           : QString();
        // Replaces the real drive query. Paths are cleaned before they are compared, so a trailing
        // slash or a doubled separator makes no difference; any other folder counts as a fixed
        // drive.
        check->m_driveTypeHook = [remote](const QString& folder) {
            return !remote.isEmpty() && QDir::cleanPath(folder) == QDir::cleanPath(remote)
                       ? CFileSystem::Remote
                       : CFileSystem::Fixed;
        };
        // Without this the first message would still be the question of the case before.
        rec_->clear();
        // The answer No leaves the offers database old, which is why a single Build serves all the
        // cases: each of them is asked again.
        EXPECT_FALSE(check->UpdateOffersDatabase(2010, "SharedMDBPathNew")); // headless: No
        ASSERT_FALSE(rec_->messages().empty());
        EXPECT_EQ(rec_->messages()[0].text, c.question);
        EXPECT_EQ(rec_->messages()[0].title, QStringLiteral("VERSION CHECKING"));
    }
}

// An older offers database with no template gives -1 from CompareVersions, so no update is
// offered. The one message shown is the text that is also returned as the reason to stop.
TEST_F(VersionFixture, OlderOffersWithoutShippedTemplateStopStartup) {
    Build(QStringLiteral("0.0.9.0"), QString());
    auto check = Check();
    QString stop;
    EXPECT_EQ(CheckVersions(*check, ProgramFile(), 2010, QStringLiteral("SharedMDBPathNew"), false, &stop),
              -1);
    EXPECT_EQ(stop, theTextTable.Text(400170));
    EXPECT_EQ(rec_->texts(), QStringList{theTextTable.Text(400170)}); // no update question
}

// The full path through CheckVersions: read the program file, compare, ask, update, and return 0.
// The scripted Yes must be set before the call, since an unanswered question means No.
TEST_F(VersionFixture, UpdateMigratesACopyAndReplacesTheOriginal) {
    Build(QStringLiteral("0.0.9.0"));
    const QByteArray before = zantest::readAll(Archive("offerte.mdb"));
    profile_->WriteProfileString("Path", "SharedMDBPathNew", home_.path()); // not where the offers are
    auto check = Check();
    rec_->scriptAnswer(IDYES);
    EXPECT_EQ(CheckVersions(*check, ProgramFile(), 2010, QStringLiteral("SharedMDBPathNew"), false), 0);
    // The update works where the open offers database lies, not in the folder the profile names.
    EXPECT_EQ(QFileInfo(offerte_.Path()).absolutePath(), QFileInfo(Archive("offerte.mdb")).absolutePath());
    EXPECT_EQ(check->m_strProgramVersion, kProgram);
    // The backup is the old file byte for byte, taken before anything was migrated.
    EXPECT_EQ(zantest::readAll(Archive("offerteBkp.mdb")), before);
    EXPECT_TRUE(offerte_.IsOpen()); // reopened after the update
    // Read through the command that was connected before the update, so it also shows that the
    // connection now reaches the new file. Mode 1 returns the four parts of the template's
    // version.
    EXPECT_EQ(GetDbVersion(&cmdOfferte_, 1), QStringLiteral("0.1.2.0"));
    db::Database& db = cmdOfferte_.Session();
    EXPECT_TRUE(db.hasColumn("OFFERTE", "COUNTRY"));
    EXPECT_TRUE(db.hasTable("OFFERTE_RIGHE"));
    // The three offers of the old layout are still there after the new column, table and version
    // came in.
    ASSERT_TRUE(cmdOfferte_.OpenQuery("SELECT COUNT(*) FROM OFFERTE"));
    EXPECT_EQ(cmdOfferte_.GetInt(1), 3);
    EXPECT_FALSE(QFile::exists(Archive(".offerte.mdb.update")));
}

TEST_F(VersionFixture, UpdateOfTheRealOffersSchema) {
    // An offers database of this schema without its version row gets it.
    const QString schema = QString::fromUtf8(zantest::readAll(zantest::source("data/db/offerte.schema.sql")));
    const QString version =
        QString::fromUtf8(zantest::readAll(zantest::source("data/db/offerte-versioni18.seed.sql")));
    // Build supplies the other databases; the offers database and the template are then replaced
    // by ones made from the real schema. The sources are closed before the files go, and opened
    // again once the new ones exist.
    Build(QStringLiteral("0.1.2.0"));
    CloseAll();
    QFile::remove(Archive("offerte.mdb"));
    QFile::remove(Archive("Offzap.mdb"));
    ASSERT_TRUE(MakeDb(Archive("offerte.mdb"), schema));
    ASSERT_TRUE(MakeDb(Archive("Offzap.mdb"), schema + version));
    Open();
    auto check = Check();
    std::vector<VersionRow> rows;
    // A missing version row reads as a negative code, which sorts below 0.1.2, so the database
    // counts as older and the update is offered.
    EXPECT_EQ(check->CompareVersions(rows), 3);
    rec_->scriptAnswer(IDYES);
    ASSERT_TRUE(check->UpdateOffersDatabase(2010, "SharedMDBPathNew")) << check->m_updateError.toStdString();
    // Reads the file by its path instead of through the open command, so it tests what is on disk.
    EXPECT_EQ(GetDbVersion(Archive("offerte.mdb"), 0), kProgram);
}

TEST_F(VersionFixture, AnOffersDatabaseOfTheLastReleaseGainsTheColumnsOfTheNewSections) {
    // The last release's offers database: this schema without the columns
    // the new sections added, and its own version. The update adds them and
    // keeps the stored rows.
    const QString schema = QString::fromUtf8(zantest::readAll(zantest::source("data/db/offerte.schema.sql")));
    const QString version =
        QString::fromUtf8(zantest::readAll(zantest::source("data/db/offerte-versioni18.seed.sql")));
    // The older schema is made by cutting text out of the current one, so the search strings must
    // match the schema file exactly, spaces and SQL comments included. The asserts make a reworded
    // schema fail here; otherwise nothing would be cut and the test would pass without adding a
    // column.
    QString old = schema;
    const QString outlets =
        QStringLiteral("\"IDSEZOFFERTA\" INTEGER,  -- 3\n    \"NPARTENZE\"    INTEGER   -- 4 zone outlets");
    ASSERT_TRUE(old.contains(outlets));
    // The comma after IDSEZOFFERTA goes along with the column, because that column is now the last
    // one of its table.
    old.replace(outlets, QStringLiteral("\"IDSEZOFFERTA\" INTEGER   -- 3"));
    const QString suction = QStringLiteral(
        "\"IDSEZOFFERTA\" INTEGER,  -- 3\n    \"Aspirazione\"  INTEGER DEFAULT 0 -- 4 boolean: the suction "
        "plenum of the fan after it");
    ASSERT_TRUE(old.contains(suction));
    old.replace(suction, QStringLiteral("\"IDSEZOFFERTA\" INTEGER   -- 3"));
    Build(QStringLiteral("0.1.2.0"));
    CloseAll();
    QFile::remove(Archive("offerte.mdb"));
    QFile::remove(Archive("Offzap.mdb"));
    ASSERT_TRUE(
        MakeDb(Archive("offerte.mdb"),
               old + QString(version).replace(QStringLiteral("'0.1.2.0'"), QStringLiteral("'0.1.0.0'")) +
                   "INSERT INTO SEZIONE_MULTIZONA (IDOFFERRIGHE, IDSEZOFFERTA) VALUES (7, 3);"));
    ASSERT_TRUE(MakeDb(Archive("Offzap.mdb"), schema + version));
    Open();
    auto check = Check();
    std::vector<VersionRow> rows;
    EXPECT_EQ(check->CompareVersions(rows), 3) << "an older offers database is updated";
    rec_->scriptAnswer(IDYES);
    ASSERT_TRUE(check->UpdateOffersDatabase(2010, "SharedMDBPathNew")) << check->m_updateError.toStdString();
    EXPECT_EQ(GetDbVersion(Archive("offerte.mdb"), 0), kProgram);
    // The fixture's sources let go of the file first; the columns are then read through a fresh
    // read-only connection.
    CloseAll();
    db::Database updated;
    ASSERT_TRUE(updated.open(Archive("offerte.mdb"), db::Access::ReadOnly));
    EXPECT_TRUE(updated.hasColumn("SEZIONE_MULTIZONA", "NPARTENZE"));
    EXPECT_TRUE(updated.hasColumn("SEZIONE_PLENUM", "Aspirazione"));
    db::Statement st =
        updated.prepare(QStringLiteral("SELECT IDOFFERRIGHE, IDSEZOFFERTA FROM SEZIONE_MULTIZONA"));
    ASSERT_TRUE(st.isValid() && st.next());
    // Columns are counted from 1. The values 7 and 3 are those inserted before the update.
    EXPECT_EQ(st.toInt(1), 7);
    EXPECT_EQ(st.toInt(2), 3);
}

TEST_F(VersionFixture, AnOffersDatabaseOfTheLastReleaseGainsTheProductionDataTables) {
    // The last release's offers database has no production data tables:
    // the update creates the nine of them and keeps the stored rows.
    const QString schema = QString::fromUtf8(zantest::readAll(zantest::source("data/db/offerte.schema.sql")));
    const QString version =
        QString::fromUtf8(zantest::readAll(zantest::source("data/db/offerte-versioni18.seed.sql")));
    // Cuts the block of production tables out of the schema, from its heading comment up to the
    // next heading. A heading that is not found gives -1, which the assert catches before left and
    // mid are used.
    const qsizetype from = schema.indexOf(QStringLiteral("-- The production data of a unit row"));
    const qsizetype to = schema.indexOf(QStringLiteral("-- The section kinds' own tables"));
    ASSERT_TRUE(from > 0 && to > from);
    const QString old = schema.left(from) + schema.mid(to);
    const QStringList nine = {"OFFERTE_ESECUTIVO",
                              "OFFERTE_ESECUTIVO - Zan",
                              "OFFERTE ESECUTIVO - MODULI",
                              "OFFERTE ESECUTIVO - PARETI MODULI",
                              "OFFERTE RIGHE - MODULI ESECUTIVO",
                              "SERRANDE ESECUTIVO",
                              "FILTRI ESECUTIVO",
                              "SILENZIATORI ESECUTIVO",
                              "VENTILATORI ESECUTIVO"};
    // Makes sure the cut removed all nine tables. One defined elsewhere in the schema would
    // already be in the old database, and finding it later would prove nothing.
    for (const QString& t : nine)
        ASSERT_FALSE(old.contains(QStringLiteral("CREATE TABLE \"%1\"").arg(t))) << t.toStdString();
    Build(QStringLiteral("0.1.2.0"));
    CloseAll();
    QFile::remove(Archive("offerte.mdb"));
    QFile::remove(Archive("Offzap.mdb"));
    ASSERT_TRUE(
        MakeDb(Archive("offerte.mdb"),
               old + QString(version).replace(QStringLiteral("'0.1.2.0'"), QStringLiteral("'0.1.1.0'")) +
                   "INSERT INTO SEZIONE_MULTIZONA (IDOFFERRIGHE, IDSEZOFFERTA) VALUES (7, 3);"));
    ASSERT_TRUE(MakeDb(Archive("Offzap.mdb"), schema + version));
    Open();
    auto check = Check();
    std::vector<VersionRow> rows;
    EXPECT_EQ(check->CompareVersions(rows), 3) << "the last release's offers database is updated";
    rec_->scriptAnswer(IDYES);
    ASSERT_TRUE(check->UpdateOffersDatabase(2010, "SharedMDBPathNew")) << check->m_updateError.toStdString();
    EXPECT_EQ(GetDbVersion(Archive("offerte.mdb"), 0), kProgram);
    CloseAll();
    db::Database updated;
    ASSERT_TRUE(updated.open(Archive("offerte.mdb"), db::Access::ReadOnly));
    for (const QString& t : nine)
        EXPECT_TRUE(updated.hasTable(t)) << t.toStdString();
    // A look at single columns, to show that the tables came with their columns and not just with
    // their names.
    EXPECT_TRUE(updated.hasColumn("SERRANDE ESECUTIVO", "NSERResp"));
    EXPECT_TRUE(updated.hasColumn("FILTRI ESECUTIVO", "FILTROMODIFICATO"));
    db::Statement st = updated.prepare(QStringLiteral("SELECT IDOFFERRIGHE FROM SEZIONE_MULTIZONA"));
    ASSERT_TRUE(st.isValid() && st.next());
    EXPECT_EQ(st.toInt(1), 7);
}

// The steps are listed in the order they run. For each one the update must report that step, show
// the failure message, keep the offers database unchanged to the byte and leave no working file
// behind.
TEST_F(VersionFixture, UpdateFailingAtEachStepLeavesTheOffersDatabase) {
    const UpdateStep steps[] = {
        UpdateStep::Backup,       UpdateStep::Copy,          UpdateStep::Migrate, UpdateStep::IntegrityCheck,
        UpdateStep::VersionCheck, UpdateStep::RowCountCheck, UpdateStep::Replace};
    Build(QStringLiteral("0.0.9.0"));
    CloseAll();
    // Read once before the loop. Since no failed update may change the file, the same bytes serve
    // for every step.
    const QByteArray before = zantest::readAll(Archive("offerte.mdb"));
    for (UpdateStep step : steps) {
        SCOPED_TRACE(UpdateStepName(step));
        Open();
        auto check = Check();
        // The hook is asked about each step, and false makes that step fail. For Migrate, the
        // backup and the copy go through and the migration is the first to fail.
        check->m_stepHook = [step](UpdateStep s) { return s != step; };
        rec_->clear();
        rec_->scriptAnswer(IDYES);
        EXPECT_FALSE(check->UpdateOffersDatabase(2010, "SharedMDBPathNew"));
        EXPECT_EQ(check->m_failedStep, step);
        EXPECT_EQ(rec_->texts().last(), QStringLiteral("Database update failed."));
        EXPECT_EQ(zantest::readAll(Archive("offerte.mdb")), before);
        // The working copy's name starts with a dot, so it is listed only with the Hidden filter.
        // The trailing star also catches files that were created beside it under a longer name.
        const QStringList left =
            QDir(archive_).entryList({".offerte.mdb.update*", "*.tmp"}, QDir::Files | QDir::Hidden);
        EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
        CloseAll();
    }
}

TEST_F(VersionFixture, UpdateFailsWhenTheMigratedCopyIsNotSound) {
    // Real failures of the checks, not only the hook: a template whose
    // version is not the program's, and a template that cannot be applied.
    Build(QStringLiteral("0.0.9.0"), QStringLiteral("0.2.0.0"));
    const QByteArray before = zantest::readAll(Archive("offerte.mdb"));
    {
        // The migrated copy takes its version from the template, here 0.2.0, and the program is
        // 0.1.2. The migration itself works, and the version check is the step that refuses the
        // copy.
        auto check = Check();
        rec_->scriptAnswer(IDYES);
        EXPECT_FALSE(check->UpdateOffersDatabase(2010, "SharedMDBPathNew"));
        EXPECT_EQ(check->m_failedStep, UpdateStep::VersionCheck);
    }
    EXPECT_EQ(zantest::readAll(Archive("offerte.mdb")), before);
    CloseAll();
    QFile::remove(Archive("Offzap.mdb"));
    // The template's index NOTE cannot be made beside the table NOTE.
    ASSERT_TRUE(MakeDb(Archive("Offzap.mdb"),
                       "CREATE TABLE OFFERTE (IDOFFERTA INTEGER, DESCR TEXT);" + VersionTable("0.1.2.0") +
                           "CREATE TABLE NEWT (A TEXT); CREATE INDEX NOTE ON NEWT (A);"));
    Open();
    auto check = Check();
    rec_->scriptAnswer(IDYES);
    // The old offers database already has a table NOTE, so the script fails inside the migration,
    // before any of the later checks, and the original stays as it was.
    EXPECT_FALSE(check->UpdateOffersDatabase(2010, "SharedMDBPathNew"));
    EXPECT_EQ(check->m_failedStep, UpdateStep::Migrate);
    EXPECT_EQ(zantest::readAll(Archive("offerte.mdb")), before);
}

// The dialog is never run; it has made its comparison by the time the constructor returns, so the
// result code and the buttons can be read at once. Widgets are found by object names, which are
// numbers written as text.
TEST_F(VersionFixture, DialogStatesAndButtons) {
    Build(QStringLiteral("0.0.9.0"), QStringLiteral("0.0.9.0"));
    auto check = Check();
    {
        CDlgCheckVersion dlg(*check, 2010, "SharedMDBPathNew");
        auto* update = dlg.findChild<QPushButton*>("2");
        auto* cont = dlg.findChild<QPushButton*>("1");
        auto* grid = dlg.findChild<QTableWidget*>("10223");
        ASSERT_TRUE(update && cont && grid);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Checking Database and DLL Version..."));
        EXPECT_EQ(dlg.ResultCode(), 999);
        EXPECT_FALSE(update->isHidden());
        EXPECT_FALSE(cont->isEnabled());
        EXPECT_EQ(grid->rowCount(), 4);
        EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Version expected"));
        EXPECT_EQ(dlg.StatusText(), theTextTable.Text(400130));
        // Saves a picture of the dialog when the variable is set. No expectation depends on it.
        if (qEnvironmentVariableIsSet("ZAN_CHECK_PNG")) {
            dlg.resize(620, 320);
            dlg.grab().save(qEnvironmentVariable("ZAN_CHECK_PNG"));
        }
        update->click(); // another template version: only Cancel is left
        EXPECT_EQ(rec_->texts().value(0), theTextTable.Text(400150));
        EXPECT_EQ(dlg.StatusText(), theTextTable.Text(400160));
        EXPECT_TRUE(cont->isEnabled());
        EXPECT_EQ(cont->text(), QStringLiteral("Cancel"));
        // Cancel keeps the 999, so start-up still stops.
        cont->click();
        EXPECT_EQ(dlg.ResultCode(), 999);
    }
    // The same check object serves the second dialog. It must not keep the first comparison, as
    // the offers database is replaced in between.
    CloseAll();
    QFile::remove(Archive("offerte.mdb"));
    ASSERT_TRUE(MakeDb(Archive("offerte.mdb"), QString::fromLatin1(kOldOffers) + VersionTable("0.1.2.0")));
    Open();
    {
        CDlgCheckVersion dlg(*check, 2010, "SharedMDBPathNew");
        EXPECT_EQ(dlg.ResultCode(), 0);
        EXPECT_TRUE(dlg.findChild<QPushButton*>("2")->isHidden());
        EXPECT_TRUE(dlg.findChild<QPushButton*>("1")->isEnabled());
        dlg.findChild<QPushButton*>("3")->click(); // Close stops start-up
        EXPECT_EQ(dlg.ResultCode(), 999);
    }
}

// A program file without a version marker gives 236 and a single warning, with no comparison
// message. The second call, on the same check, shows that the failure leaves nothing behind.
TEST_F(VersionFixture, ProgramFileWithoutVersion) {
    Build(QStringLiteral("0.1.2.0"));
    auto check = Check();
    const QString plain = dir_.filePath("plain");
    zantest::writeAll(plain, "no marker");
    EXPECT_EQ(CheckVersions(*check, plain, 2010, "SharedMDBPathNew", false), 236);
    EXPECT_EQ(rec_->texts(), QStringList{"Warning: Version database is empty."});
    EXPECT_EQ(CheckVersions(*check, ProgramFile(), 2010, "SharedMDBPathNew", false), 0);
}

// Works without any open database, as Build is not called. Libraries are looked for under the
// installation folder from the profile, one of them in a subfolder that is itself named files.dll.
TEST_F(VersionFixture, DllVersionsByKind) {
    const QByteArray marker("ZANVERSION:3.1.4.1\0", 19);
    const QString install = home_.path() + QStringLiteral("/inst");
    QDir().mkpath(install + "/files.dll");
    profile_->WriteProfileString("Path", "INSTALLATION", install);
    auto check = Check();
    const QString cwd = QDir::currentPath();
    // Asked before the files exist. The later calls on the same check find them, so a failed
    // look-up must not be remembered.
    EXPECT_EQ(check->GetDllVersion(0), QStringLiteral("N.A."));
    EXPECT_EQ(check->GetDllVersion(1), QStringLiteral("N.A."));
    ASSERT_TRUE(zantest::writeAll(install + "/libcalcdll.so", marker));
    ASSERT_TRUE(zantest::writeAll(install + "/files.dll/libostrel.so", marker));
    ASSERT_TRUE(zantest::writeAll(install + "/libwendrix.so", marker));
    EXPECT_EQ(check->GetDllVersion(0), QStringLiteral("3.1.4.1")); // the coil calculation library
    EXPECT_EQ(check->GetDllVersion(1), QStringLiteral("3.1.4.1"));
    EXPECT_EQ(check->GetDllVersion(2), QStringLiteral("3.1.4.1"));
    // The other kinds give N.A. even with all three libraries in place, and so does a number
    // outside the known range.
    for (int kind : {3, 4, 5, 6, 7, 8, 42})
        EXPECT_EQ(check->GetDllVersion(kind), QStringLiteral("N.A.")) << kind;
    // A look-up that changes the working directory has to put it back.
    EXPECT_EQ(QDir::currentPath(), cwd);
}

TEST(VersionCheckStage, StagedDatabasesCarryTheProgramVersion) {
    // The staged program and its databases agree, so that the demo starts.
    CModuleVersion program;
    ASSERT_TRUE(program.GetFileVersionInfo(zantest::stage("zan")));
    // Three parts, to match what GetDbVersion returns in mode 0. A new program version therefore
    // needs all of these databases rebuilt with it.
    const QString version =
        QStringLiteral("%1.%2.%3").arg(program.major()).arg(program.minor()).arg(program.build());
    for (const char* db : {"macchine.mdb", "macchine-Jov.mdb", "prezzi.mdb", "prezzi-Jov.mdb", "language.mdb",
                           "language-Jov.mdb", "offerte.mdb", "Offzap.mdb"})
        EXPECT_EQ(GetDbVersion(zantest::stage(QStringLiteral("archivi/") + db), 0), version) << db;
}

TEST(VersionCheckStage, StagedLibrariesCarryTheVersionsTheMachinesDatabaseExpects) {
    // Every library row of the staged machines database names a file of the
    // program folder with the version the row expects (the version grid's tick).
    db::Database macchine;
    ASSERT_TRUE(macchine.open(zantest::stage("archivi/macchine.mdb"), db::Access::ReadOnly));
    db::Statement st = macchine.prepare(QStringLiteral("SELECT NOMEDLL, VERSIONE FROM [VERSIONE DLL]"));
    ASSERT_TRUE(st.isValid());
    const QStringList records = {"RELEASE", "EXEVERSION", "DBVERSION"};
    QStringList files;
    while (st.next()) {
        const QString name = st.toText(1);
        // These rows are records kept in the same table and name no file. The names are compared
        // with their case, so a record spelled differently would be taken for a library and fail
        // below.
        if (records.contains(name)) continue;
        files << name;
        CModuleVersion version;
        ASSERT_TRUE(version.GetFileVersionInfo(zantest::stage(name))) << name.toStdString();
        EXPECT_EQ(QStringLiteral("%1.%2.%3.%4")
                      .arg(version.major())
                      .arg(version.minor())
                      .arg(version.build())
                      .arg(version.revision()),
                  st.toText(2))
            << name.toStdString();
    }
    // Fixes the exact list, so the test cannot pass on a table without library rows. A library
    // added to the machines database has to be added here too.
    EXPECT_EQ(files, QStringList{QStringLiteral("libcalcdll.so")});
}

TEST(VersionCheckStage, ShippedEmptyOffersDatabase) {
    // The update's template: every table and column of the offers schema, no
    // rows but its version, found where the check looks for it.
    VersionCheckContext ctx;
    // The program folder is all that the search for the template needs; the context has no
    // databases and no profile.
    ctx.programFolder = zantest::stage(QString());
    CVersionCheck check(ctx);
    const QString shipped = check.ShippedOffersTemplate();
    ASSERT_FALSE(shipped.isEmpty());
    // The template must carry no write permission for anyone, so the program cannot change it by
    // accident. It is opened read-only for the same reason.
    EXPECT_FALSE(QFileInfo(shipped).permissions() &
                 (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    db::Database tpl, offers;
    ASSERT_TRUE(tpl.open(shipped, db::Access::ReadOnly));
    ASSERT_TRUE(offers.open(zantest::stage("archivi/offerte.mdb"), db::Access::ReadOnly));
    // The staged offers database is the measure for the template. The lists are compared in order,
    // so a table or column in another place fails as well as a missing one.
    EXPECT_EQ(tpl.tableNames(), offers.tableNames());
    for (const QString& table : offers.tableNames()) {
        SCOPED_TRACE(table.toStdString());
        EXPECT_EQ(tpl.columnNames(table), offers.columnNames(table));
        // The names must be quoted, since some tables have blanks in them, such as FILTRI
        // ESECUTIVO.
        db::Statement st = tpl.prepare("SELECT COUNT(*) FROM " + db::Database::quoteIdentifier(table));
        ASSERT_TRUE(st.isValid() && st.next());
        EXPECT_EQ(st.toInt64(1), table == QLatin1String("VERSIONE") ? 1 : 0);
    }
}
