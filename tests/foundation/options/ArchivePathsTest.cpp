// The archive paths dialog: folders are written only when both databases can
// be read in them; its built-in texts follow the working language.
#include "OptionsFixture.h"
#include "foundation/options/views/ConfigDlgOff.h"
#include "foundation/options/views/FolderEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace zan::options;

// Adds the two database files to the base fixture's folders, each in a folder of its own, so that
// a test can name one good and one wrong folder. Their content is just "db": the folder check
// needs files it can read, not real databases.
class ArchivePathsTest : public OptionsFixture {
protected:
    void SetUp() override {
        // GoogleTest calls only the overriding SetUp, so the base one has to be called here,
        // before its members are used.
        OptionsFixture::SetUp();
        ASSERT_TRUE(zantest::writeAll(archive_ + QStringLiteral("macchine.mdb"), "db"));
        ASSERT_TRUE(zantest::writeAll(root_ + QStringLiteral("offers/offerte.mdb"), "db"));
        // This key holds the offers folder. The value "old\" is easy to tell from anything a test
        // types.
        profile_->WriteProfileString(QStringLiteral("Path"), QStringLiteral("SharedMDBPathOff"),
                                     QStringLiteral("old\\"));
    }
    // Sets both fields directly; nothing is checked or written until OK.
    void type(CConfigDlgOff& dlg, const QString& shared, const QString& offers) {
        dlg.SharedEdit()->setText(shared);
        dlg.OffersEdit()->setText(offers);
    }
};

TEST_F(ArchivePathsTest, GoodFoldersAreWrittenWithTrailingBackslash) {
    CConfigDlgOff dlg(ctx_);
    // Set before InitDialog(), which fills in the dialog's texts.
    dlg.m_bBuiltInTexts = true;
    dlg.InitDialog();
    dlg.show();
    EXPECT_EQ(dlg.SharedEdit()->text(), QStringLiteral(".\\archivi\\"));
    EXPECT_EQ(dlg.OffersEdit()->text(), QStringLiteral("old\\"));
    type(dlg, QStringLiteral(".\\archivi"), root_ + QStringLiteral("offers"));
    // Goes through the real button, so its connection to the OK handling is tested too; the other
    // tests call OnOK() directly.
    QTest::mouseClick(dlg.findChild<QPushButton*>(ControlName(1)), Qt::LeftButton);
    EXPECT_FALSE(dlg.m_bFailed);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(notes_->messages().empty());
    // The folder is stored as typed, still relative, with only the backslash added.
    EXPECT_EQ(profileText("Path", "SharedMDBPathNew"), QStringLiteral(".\\archivi\\"));
    EXPECT_EQ(profileText("Path", "SharedMDBPathOff"), root_ + QStringLiteral("offers\\"));
}

// A refused OK shows its message, sets failed, keeps the dialog open and
// writes neither folder; Cancel afterwards keeps the profile as it was.
TEST_F(ArchivePathsTest, RefusedFoldersWriteNothing) {
    // The first two cases fail on the shared folder, the last two on the offers folder. In the
    // third the folder exists but holds only macchine.mdb. An empty folder stays empty in the
    // message and gets no backslash.
    const struct {
        const char *shared, *offers, *message;
    } cases[] = {
        {".\\nowhere", ".\\offers\\",
         "Unable to open the database files\nCheck that the files are present in the path: .\\nowhere\\"},
        {"", ".\\offers\\",
         "Unable to open the database files\nCheck that the files are present in the path: "},
        {".\\archivi\\", ".\\archivi\\",
         "Unable to open the database OFFERTE MDB\nCheck that the file is present in the path: .\\archivi\\"},
        {".\\archivi\\", "",
         "Unable to open the database OFFERTE MDB\nCheck that the file is present in the path: "},
    };
    for (const auto& c : cases) {
        notes_->clear();
        // The whole profile is compared byte for byte. That matters for the last two cases: the
        // shared folder is good there, and must still not be written before the offers folder has
        // passed.
        const QByteArray before = profileBytes();
        CConfigDlgOff dlg(ctx_);
        dlg.m_bBuiltInTexts = true;
        dlg.InitDialog();
        dlg.show();
        type(dlg, QLatin1String(c.shared), QLatin1String(c.offers));
        dlg.OnOK();
        EXPECT_TRUE(dlg.m_bFailed) << c.shared;
        EXPECT_TRUE(dlg.isVisible()) << c.shared;
        EXPECT_EQ(notes_->texts(), QStringList{QLatin1String(c.message)}) << c.shared;
        EXPECT_EQ(profileBytes(), before) << c.shared;
        dlg.OnCancel();
        // Cancel does not reset the mark left by the refused OK.
        EXPECT_TRUE(dlg.m_bFailed);
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        EXPECT_EQ(profileBytes(), before);
    }
}

TEST_F(ArchivePathsTest, MachinesDatabaseMustBeAFileThatCanBeRead) {
    // mkpath makes a folder with the database's name, so a check that the name merely exists would
    // wrongly pass.
    QDir().mkpath(root_ + QStringLiteral("dironly/macchine.mdb"));
    EXPECT_EQ(CheckArchiveFolders(QStringLiteral("dironly"), QStringLiteral("offers"), root_),
              ArchiveCheck::SharedFolder);
    // Relative folders are looked up from the root given as the third argument.
    EXPECT_EQ(CheckArchiveFolders(QStringLiteral("archivi"), QStringLiteral("offers"), root_),
              ArchiveCheck::Ok);
    // The fixture's own paths need no root, and a closing slash does no harm.
    EXPECT_EQ(CheckArchiveFolders(archive_, root_ + QStringLiteral("offers/"), QString()), ArchiveCheck::Ok);
}

TEST_F(ArchivePathsTest, BuiltInTextsFollowTheWorkingLanguage) {
    for (const bool italian : {true, false}) {
        // Set before the dialog is made. Deutsch stands for a language without built-in texts of
        // its own and gets the English ones.
        language_ = italian ? QStringLiteral("Italiano") : QStringLiteral("Deutsch");
        notes_->clear();
        CConfigDlgOff dlg(ctx_);
        dlg.m_bBuiltInTexts = true;
        dlg.InitDialog();
        const ArchivePathsTexts texts = BuiltInArchiveTexts(italian);
        EXPECT_EQ(dlg.windowTitle(), italian ? QStringLiteral("Configurazione percorso Archivi")
                                             : QStringLiteral("Program configuration Database"));
        EXPECT_EQ(dlg.findChild<QLabel*>(ControlName(1306))->text(), texts.sharedLabel);
        EXPECT_EQ(dlg.findChild<QLabel*>(ControlName(1311))->text(), texts.offersLabel);
        // Both folders are wrong, yet one message is expected, and it is the one for the shared
        // folder: that check comes first and ends the OK.
        type(dlg, QStringLiteral("x"), QStringLiteral("y"));
        dlg.OnOK();
        ASSERT_EQ(notes_->texts().size(), 1);
        EXPECT_TRUE(notes_->texts().first().startsWith(
            italian ? QStringLiteral("Impossibile accedere ai database")
                    : QStringLiteral("Unable to open the database files")));
    }
    // Texts from the language database otherwise.
    CConfigDlgOff dlg(ctx_);
    // The flag for built-in texts is left alone here, and language_ is still Deutsch from the last
    // pass.
    dlg.InitDialog();
    EXPECT_EQ(dlg.findChild<QLabel*>(ControlName(1306))->text(), QStringLiteral("Path shared library"));
}
