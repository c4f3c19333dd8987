/*
 * Checks the about dialog's text lines and its link buttons. The fixture opens the English texts
 * and swaps the shell starter for one that records the last argument, so a click is judged by the
 * address it would open and nothing is launched. One test builds the dialog from a profile and a
 * program file, the other from a hand-filled AboutInfo.
 */
#include "app/views/AboutDlg.h"
#include "foundation/db/ShellOpen.h"
#include "foundation/text/Language.h"
#include "platform/profile/Profile.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace zan;

namespace {

class About : public ::testing::Test {
protected:
    void SetUp() override {
        text::SetArchiveFolder(zantest::stage("archivi/"));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), 0));
        // The lambda captures this, so TearDown has to put the previous starter back before the
        // fixture is destroyed.
        previous_ = SetShellStarter([this](const QString& program, const QStringList& args) {
            // value() yields an empty string for an empty argument list, where at() would be out
            // of range.
            opened_ << args.value(args.size() - 1);
            return true;
        });
    }
    void TearDown() override {
        SetShellStarter(previous_);
        theTextTable.Close();
    }
    // Finds a label by its object name, a number in text form; the label has to exist, as the
    // result is used directly.
    QString Label(const CAboutDlg& dlg, const char* id) { return dlg.findChild<QLabel*>(id)->text(); }

    zantest::ScopedConfigHome home_;
    ShellStarter previous_;
    QStringList opened_;
};

} // namespace

TEST_F(About, LinesFromTheProgramFileAndTheProfile) {
    Profile profile(home_.path() + "/Test.ini");
    profile.WriteProfileString("Settings", "Version", "R1 2026-01-01");
    profile.WriteProfileInt("Options", "IDUTENTE", 42);
    CAboutDlg dlg(AboutInfoFromProfile(profile, zantest::stage("zan"), {}));
    // Only the start is compared, because the build date that follows depends on the file.
    EXPECT_TRUE(Label(dlg, "1156").startsWith("R1 2026-01-01 - Internal Release: 0.1.2.0 built on "))
        << Label(dlg, "1156").toStdString();
    EXPECT_EQ(Label(dlg, "1155"), QStringLiteral("All rights reserved. "));
    EXPECT_EQ(Label(dlg, "1157"), QStringLiteral("User id: 42"));

    Profile empty(home_.path() + "/Empty.ini");
    const QString plain = home_.path() + "/plain";
    zantest::writeAll(plain, "no version");
    CAboutDlg noVersion(AboutInfoFromProfile(empty, plain, {}));
    // The file exists but holds no version, so the build date still appears; with the missing file
    // below, the date part goes too.
    EXPECT_TRUE(Label(noVersion, "1156").startsWith("Not available built on "));
    EXPECT_EQ(Label(noVersion, "1157"), QStringLiteral("User id: -1"));
    CAboutDlg noFile(AboutInfoFromProfile(empty, home_.path() + "/missing", {}));
    EXPECT_EQ(Label(noFile, "1156"), QStringLiteral("Not available"));
}

TEST_F(About, LinkButtons) {
    AboutInfo info;
    // The first number selects the button. Kind 2 comes twice, kind 1 has spaces around its
    // address that must be trimmed, kind 4 has no button, and kind 3 has only blanks for an
    // address.
    info.links = {{2, 400110, "https://example.com/first"},
                  {1, 400115, "  https://example.com/site  "},
                  {2, 400120, "https://example.com/second"},
                  {4, 400130, "https://example.com/ignored"},
                  {3, 400140, "   "}};
    CAboutDlg dlg(info);
    for (const char* id : {"1381", "1379", "1380"})
        ASSERT_TRUE(dlg.findChild<QToolButton*>(id)) << id;
    EXPECT_EQ(dlg.LinkButton(1)->toolTip(), QStringLiteral("Version found"));
    EXPECT_EQ(dlg.LinkButton(2)->toolTip(), QStringLiteral("Version expected")); // the second record's face
    EXPECT_FALSE(dlg.LinkButton(2)->icon().isNull());
    EXPECT_EQ(dlg.LinkButton(1)->font().weight(), QFont::Black);
    EXPECT_EQ(dlg.LinkButton(4), nullptr);

    dlg.LinkButton(1)->click();
    dlg.LinkButton(2)->click(); // the first record's target
    dlg.LinkButton(3)->click(); // empty address: nothing
    EXPECT_EQ(opened_, (QStringList{"https://example.com/site", "https://example.com/first"}));
    dlg.setEnabled(false);
    // Called directly, since a click on a disabled button would not reach the handler; the count
    // staying at 2 shows that OpenLink itself refuses.
    dlg.OpenLink(1);
    EXPECT_EQ(opened_.size(), 2);

    // Without records the buttons still exist, but carry no icon and open nothing.
    CAboutDlg none(AboutInfo{});
    EXPECT_TRUE(none.LinkButton(1)->icon().isNull());
    none.LinkButton(1)->click();
    none.LinkButton(3)->click();
    EXPECT_EQ(opened_.size(), 2);

    // Checks nothing: it saves a picture of the dialog to the path in the variable, and only when
    // that is set.
    if (qEnvironmentVariableIsSet("ZAN_ABOUT_PNG")) {
        info.caption = "About Zan";
        info.brandLine = "Tavio Zan - air-handling units";
        info.versionText = "R1 2026-01-01";
        info.programFile = zantest::stage("zan");
        CAboutDlg shot(info);
        shot.adjustSize();
        shot.grab().save(qEnvironmentVariable("ZAN_ABOUT_PNG"));
    }
}
