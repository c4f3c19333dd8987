/*
 * Checks the set-up of data and document folders, the folder copy and delete helpers and the
 * printer helpers against real temporary directories. The fixture points XDG_DATA_HOME at a
 * private folder before each test, so paths derived from that variable land there. A temporary ini
 * profile carries the options in and the resulting paths out. The folder tests lay out files, call
 * one function and then look at the disk, at the profile or at both.
 */
#include "app/ProgramFolders.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "platform/profile/Profile.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>

using namespace zan;

namespace {

// A private XDG data folder and profile for each test.
class ProgramFolders : public ::testing::Test {
protected:
    void SetUp() override {
        // The flag is kept beside the value because qgetenv returns an empty array for an unset
        // variable as well as for an empty one, and TearDown treats the two differently.
        hadData_ = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        oldData_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", data_.path().toUtf8());
        profile_ = std::make_shared<Profile>(home_.path() + QStringLiteral("/Test.ini"));
    }
    // The environment belongs to the whole process, so without this step later tests would see a
    // data folder that has already been deleted.
    void TearDown() override {
        if (hadData_)
            qputenv("XDG_DATA_HOME", oldData_);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    QString Install(const QString& relative) const { return install_.path() + u'/' + relative; }
    QString Morva(const QString& relative) const {
        return data_.path() + QStringLiteral("/MORVA/") + relative;
    }
    // Missing parent folders are made first, so a test can name a nested path in one call.
    bool Write(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        return zantest::writeAll(path, bytes);
    }

    zantest::ScopedConfigHome home_;
    QTemporaryDir data_;
    QTemporaryDir install_;
    std::shared_ptr<Profile> profile_;
    bool hadData_ = false;
    QByteArray oldData_;
};

} // namespace

// Both expected paths end in a slash, so a caller can append a relative name directly.
TEST_F(ProgramFolders, DataFoldersLieBelowTheXdgDataFolder) {
    EXPECT_EQ(LocalAppDataFolder(), data_.path() + u'/');
    EXPECT_EQ(ProgramDataClientFolder(), data_.path() + QStringLiteral("/MORVA/RODOZI/TAVIO/"));
}

TEST_F(ProgramFolders, FirstRunMovesFilesAndFolders) {
    // MOVEFILE 1 asks for the move. The call sets it back to 0, which makes this a one-time step.
    profile_->WriteProfileInt("Options", "MOVEFILE", 1);
    profile_->WriteProfileString("Path", "Installation", install_.path());
    ASSERT_TRUE(Write(Install("archivi/offerte.mdb"), "new offers")); // found without case
    ASSERT_TRUE(Write(Install("ARCHIVI/MACCHINE.MDB"), "machines"));
    // This target exists before the call and has other contents than the installed offers, so
    // reading it back shows which of the two files won.
    ASSERT_TRUE(Write(Morva("TAVIO/ARCHIVI/OFFERTE.MDB"), "the user's offers"));
    ASSERT_TRUE(Write(Install("HOVAL2040/000002_01.pr2"), "pr2"));
    ASSERT_TRUE(Write(Install("HOVAL2040/sub/x.dat"), "x"));
    ASSERT_TRUE(Write(Install("resistor/PrgSolverLight.exe"), "solver"));
    ASSERT_TRUE(Write(Morva("TAVIO/resistor/PrgSolverLight.exe"), "moved before"));

    // The folder passed here does not exist, so the files can only be found through the stored
    // Installation path.
    SetupFolders(*profile_, QStringLiteral("/nonexistent"));

    EXPECT_EQ(zantest::readAll(Morva("TAVIO/ARCHIVI/OFFERTE.MDB")), "the user's offers"); // not overwritten
    EXPECT_EQ(zantest::readAll(Morva("TAVIO/ARCHIVI/MACCHINE.MDB")), "machines");
    EXPECT_TRUE(QFile::exists(Install("ARCHIVI/MACCHINE.MDB"))); // copied, not moved
    EXPECT_EQ(zantest::readAll(Morva("HOVAL2040/sub/x.dat")), "x");
    EXPECT_FALSE(QFileInfo::exists(Install("HOVAL2040")));              // the folder was moved
    EXPECT_TRUE(QFile::exists(Install("resistor/PrgSolverLight.exe"))); // already moved: left alone
    EXPECT_EQ(zantest::readAll(Morva("TAVIO/resistor/PrgSolverLight.exe")), "moved before");
    EXPECT_EQ(profile_->GetProfileString("Options", "MOVEFILE"), QStringLiteral("0"));

    // MOVEFILE 0: nothing happens.
    ASSERT_TRUE(Write(Install("ARCHIVI/PREZZI.MDB"), "prices"));
    // PREZZI.MDB is present in the installation and absent from the data folder, so a second pass
    // would copy it. Its absence shows that the flag alone stopped the work.
    SetupFolders(*profile_, QStringLiteral("/nonexistent"));
    EXPECT_FALSE(QFile::exists(Morva("TAVIO/ARCHIVI/PREZZI.MDB")));
}

TEST_F(ProgramFolders, DocumentFoldersAndPathsByProductLine) {
    struct {
        int line;
        int usoInterno;
        const char* exportKey;
        const char* exportBefore; // "" absent
        const char* exportAfter;  // below the document folder; nullptr kept
        const char* dwg;          // DWGDOCPATH below the document folder
        QStringList folders;
        QStringList absent;
    } const cases[] = {
        {1,
         0,
         "ExportPath",
         ".\\export\\",
         "EXPORT/",
         "DWG/",
         {"ARCHIVI", "EXCEL", "DWG/TEMP", "PDF", "WORDDOC", "EXPORT/SAP"},
         {"DWG/Jov", "PDF/DettaglioPrezzo"}},
        {1, 10, "ExportPath", "/srv/export/", nullptr, "DWG/", {"PDF/DettaglioPrezzo"}, {"EXPORT/Jov"}},
        {2,
         10,
         "ExportPathJov",
         "",
         "EXPORT/Jov/",
         "DWG/Jov",
         {"DWG/Jov/TEMP", "PDF/Jov", "WORDDOC/Jov", "EXPORT/Jov/SAP", "PDF/Jov/DettaglioPrezzo"},
         {"EXPORT/SAP", "PDF/DettaglioPrezzo"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line * 100 + c.usoInterno);
        QTemporaryDir docs;
        const QString doc = docs.path() + QStringLiteral("/Zan");
        // Each case has its own ini file (P10, P110, P210), so no path written for one case is
        // found by the next.
        Profile profile(home_.path() + QStringLiteral("/P%1%2.ini").arg(c.line).arg(c.usoInterno));
        profile.WriteProfileInt("Options", "Uso Interno", c.usoInterno);
        // With an empty text the key is not written at all, so the case covers a missing entry and
        // not an empty one.
        if (*c.exportBefore) profile.WriteProfileString("Path", c.exportKey, c.exportBefore);
        SetupDocumentFolders(profile, doc, c.line);
        for (const QString& f : c.folders)
            EXPECT_TRUE(QFileInfo(doc + u'/' + f).isDir()) << f.toStdString();
        for (const QString& f : c.absent)
            EXPECT_FALSE(QFileInfo::exists(doc + u'/' + f)) << f.toStdString();
        EXPECT_EQ(profile.GetProfileString("Path", c.exportKey),
                  c.exportAfter ? doc + u'/' + c.exportAfter : QString::fromLatin1(c.exportBefore));
        EXPECT_EQ(profile.GetProfileString("Path", "DWGDOCPATH"), doc + u'/' + c.dwg);
        // No PathProgramDataClient is stored in these profiles, so no dump folder may appear
        // beside the document folder.
        EXPECT_FALSE(QFileInfo::exists(docs.path() + "/dmp"));
    }
    // A program-data folder gets the dump folder the price detail writes
    // into; a stored DWGDOCPATH stays.
    QTemporaryDir docs, pd;
    profile_->WriteProfileString("Path", "PathProgramDataClient", pd.path());
    profile_->WriteProfileString("Path", "DWGDOCPATH", "/srv/dwg/");
    SetupDocumentFolders(*profile_, docs.path(), 1);
    // The offer reads the same profile, so this ties the folder that is created to the folder the
    // offer names.
    const COffer offer(std::make_shared<CImpostazioniProfilo>(profile_));
    EXPECT_EQ(offer.GetCartellaDump(), pd.path() + QStringLiteral("/dmp/"));
    EXPECT_TRUE(QFileInfo(offer.GetCartellaDump()).isDir());
    EXPECT_EQ(profile_->GetProfileString("Path", "DWGDOCPATH"), QStringLiteral("/srv/dwg/"));
}

TEST_F(ProgramFolders, DeleteFolderContentsStaysInsideTheFolder) {
    namespace fs = std::filesystem;
    // This file lies behind the links made below and would be lost if deletion followed a link.
    QTemporaryDir outside;
    ASSERT_TRUE(Write(outside.path() + "/keep.txt", "keep"));
    const QString z = data_.path() + "/bmp/Z";
    ASSERT_TRUE(Write(z + "/a.png", "a"));
    ASSERT_TRUE(Write(z + "/sub/b.png", "b"));
    fs::create_symlink(outside.path().toStdString(), QString(z + "/link").toStdString());
    fs::create_symlink(outside.path().toStdString(), QString(data_.path() + "/zlink").toStdString());

    EXPECT_EQ(DeleteFolderContents(z, true), 0); // files only
    EXPECT_FALSE(QFile::exists(z + "/a.png"));
    EXPECT_TRUE(QFile::exists(z + "/sub/b.png"));
    EXPECT_EQ(DeleteFolderContents(z, false), 0);
    // Hidden and System are included so that leftovers such as dot files or dangling links count
    // as well.
    EXPECT_TRUE(QDir(z).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
    EXPECT_TRUE(QFile::exists(outside.path() + "/keep.txt")); // the link went, not its target

    // Refused: no name, the root, the home folder, a folder that is a link, a missing folder.
    for (const QString& refused :
         {QString(), QStringLiteral("   "), QStringLiteral("/"), QStringLiteral("/.."), QDir::homePath(),
          QString(QDir::homePath() + "/"), QString(data_.path() + "/zlink"),
          QString(data_.path() + "/zlink/"), QString(data_.path() + "/zlink//"),
          QString(data_.path() + "\\zlink\\"), QString(data_.path() + "/missing")})
        EXPECT_NE(DeleteFolderContents(refused, false), 0) << refused.toStdString();
    // Four of the refused spellings lead through zlink to this folder. A non-zero result must also
    // mean that nothing was deleted.
    EXPECT_TRUE(QFile::exists(outside.path() + "/keep.txt"));
}

// Unlike the first-run copy, this one replaces files that exist in the target: a.txt changes from
// old to new. A missing source gives a non-zero result.
TEST_F(ProgramFolders, CopyFolderContents) {
    const QString src = data_.path() + "/src";
    ASSERT_TRUE(Write(src + "/a.txt", "new"));
    ASSERT_TRUE(Write(src + "/deep/b.txt", "b"));
    const QString dst = data_.path() + "/dst/x";
    ASSERT_TRUE(Write(dst + "/a.txt", "old"));
    EXPECT_EQ(CopyFolderContents(src, dst), 0);
    EXPECT_EQ(zantest::readAll(dst + "/a.txt"), "new");
    EXPECT_EQ(zantest::readAll(dst + "/deep/b.txt"), "b");
    EXPECT_NE(CopyFolderContents(data_.path() + "/none", dst), 0);
    // Long paths have no limit of their own.
    QString longPath = data_.path() + "/long";
    // Each round adds 27 characters, so the path passes 1100 while every single name stays short.
    while (longPath.size() < 1100)
        longPath += QStringLiteral("/abcdefghijklmnopqrstuvwxyz");
    ASSERT_TRUE(Write(longPath + "/f.txt", "f"));
    EXPECT_EQ(CopyFolderContents(data_.path() + "/long", data_.path() + "/long2"), 0);
    EXPECT_EQ(DeleteFolderContents(data_.path() + "/long", false), 0);
}

// The second printer name must match no installed printer, since the lookup is expected to fail
// for it just as for an empty name.
TEST_F(ProgramFolders, PrinterHelpers) {
    EXPECT_EQ(AddLocalPort("MORVA PDF PRINTER 400"), 0);
    EXPECT_FALSE(SetPrinterPort("MORVA PDF PRINTER 400", "MORVA PDF PRINTER 400"));
    PrinterDevice device;
    EXPECT_FALSE(GetPrinterDevice(QString(), device));
    EXPECT_FALSE(GetPrinterDevice("No such printer 7f3a", device));
}
