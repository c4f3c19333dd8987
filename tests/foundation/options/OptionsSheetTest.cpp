// The options sheet driven offscreen: what a confirmed sheet writes, what a
// refused check leaves alone, the display page's store keys and notes, and
// the language change hint.
#include "OptionsFixture.h"
#include "foundation/controls/views/DAOCombo.h"
#include "foundation/controls/views/EditH.h"
#include "foundation/controls/views/Label.h"
#include "foundation/options/views/ConfigSheet.h"
#include "foundation/options/views/FolderEdit.h"
#include "foundation/options/views/Themes.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageCodes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace zan::options;

namespace {

// A folder field is a composite control, so its inner line edit is returned; another control is
// cast directly. The result is null when the id is not on the page or names a control that is not
// a line edit, such as a combo.
QLineEdit* edit(QWidget* page, int id) {
    QWidget* w = page->findChild<QWidget*>(ControlName(id));
    if (auto* folder = qobject_cast<CFolderEdit*>(w)) return folder->edit();
    return qobject_cast<QLineEdit*>(w);
}

zan::controls::CDAOCombo* combo(QWidget* page, int id) {
    return page->findChild<zan::controls::CDAOCombo*>(ControlName(id));
}

// Keeps the hint numbers in the order they arrive, so that a test can check both which hint was
// sent and how often.
class HintCounter : public zan::CHintObserver {
public:
    void OnUpdate(zan::CHintObserver*, long hint, zan::CHintObj*) override { hints.push_back(hint); }
    std::vector<long> hints;
};

} // namespace

TEST(OptionsText, FoldersNamesAndProductLine) {
    // An empty folder stays empty, since a lone separator would name the root. Either slash counts
    // as an ending, but the one added is a backslash: "/srv/zan" becomes "/srv/zan\".
    const struct {
        const char *in, *out;
    } separators[] = {{"", ""},
                      {".\\rpt", ".\\rpt\\"},
                      {".\\rpt\\", ".\\rpt\\"},
                      {"/srv/zan/", "/srv/zan/"},
                      {"/srv/zan", "/srv/zan\\"}};
    for (const auto& c : separators)
        EXPECT_EQ(WithTrailingSeparator(QLatin1String(c.in)), QLatin1String(c.out)) << c.in;

    const struct {
        const char* in;
        int line;
        const char* out;
    } lines[] = {{".\\rpt\\", 2, ".\\rpt\\Jov\\"},
                 {".\\rpt\\Jov\\", 2, ".\\rpt\\Jov\\"},
                 {".\\rpt\\Jov\\", 1, ".\\rpt\\"},
                 {".\\rpt\\Jov\\", 3, ".\\rpt\\"},
                 {".\\rpt\\", 1, ".\\rpt\\"},
                 {"", 2, ""},
                 {"Jov\\rpt\\", 1, "Jov\\rpt\\"}, // no "\Jov\": left alone
                 // A browsed folder carries "/": the subfolder is found all the same.
                 {"/srv/rpt/Jov/", 2, "/srv/rpt/Jov/"},
                 {"/srv/rpt/Jov\\", 2, "/srv/rpt/Jov\\"},
                 {"/srv/rpt/Jov/", 1, "/srv/rpt/"},
                 {"/srv/rpt/", 2, "/srv/rpt/Jov\\"}};
    for (const auto& c : lines)
        EXPECT_EQ(ProductLineFolder(QLatin1String(c.in), c.line), QLatin1String(c.out))
            << c.in << " " << c.line;

    // Each of the eight refused characters becomes one blank, so the length stays the same, and
    // the hyphen is kept.
    EXPECT_EQ(CleanTesto(QStringLiteral("A-B*C?D!E'F,G.H;I|J")), QStringLiteral("A-B C D E F G H I J"));
}

TEST(OptionsText, NumberFieldsAndDpiRule) {
    // Blanks around the number are accepted. The refused texts below must give a result that tests
    // false, and 99999999999 is among them because it does not fit a 32-bit int.
    EXPECT_EQ(ReadIntField(QStringLiteral(" 40 ")), 40);
    EXPECT_EQ(ReadIntField(QStringLiteral("-5")), -5);
    for (const char* bad : {"", "abc", "4a", "1.5", "99999999999"})
        EXPECT_FALSE(ReadIntField(QLatin1String(bad))) << bad;
    EXPECT_EQ(ReadRealField(QStringLiteral("12.5")), 12.5);
    EXPECT_FALSE(ReadRealField(QStringLiteral("x")));
    EXPECT_FALSE(ReadRealField(QStringLiteral("inf")));

    // The result stays within 96 to 32767. An empty text, 50 and -3 are raised to 96, 300 passes
    // through, and 99999 is cut to 32767.
    const struct {
        const char* in;
        int out;
    } dpi[] = {{"", 96}, {"50", 96}, {"-3", 96}, {"96", 96}, {"300", 300}, {"99999", 32767}};
    for (const auto& c : dpi)
        EXPECT_EQ(NormaliseDpi(QLatin1String(c.in)), c.out) << c.in;
}

class OptionsSheetTest : public OptionsFixture {};

TEST_F(OptionsSheetTest, ConfirmedSheetWritesTheKeys) {
    // Set before the sheet is built. It is the reason why ".\rpt\", typed below without the
    // subfolder, is stored as ".\rpt\Jov\".
    ctx_.productLine = 2;
    int eco = 0;
    ctx_.unitEcoDesign = &eco;
    // The sheet works on this variable through the pointer: 10.0 is shown as "10" in field 1025,
    // and OnOK puts the typed 12.5 back into it.
    double filter = 10.0;
    ctx_.unitFilterPercentage = &filter;
    CConfigSheet sheet(QStringLiteral("Options"), ctx_);
    ASSERT_TRUE(sheet.InitDialog());
    QWidget* page = sheet.GeneralPage();
    EXPECT_EQ(sheet.Buttons()->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(sheet.Tabs()->tabText(0), QStringLiteral("General"));
    EXPECT_EQ(page->findChild<QLabel*>(ControlName(1078))->text(), QStringLiteral("User"));
    EXPECT_EQ(edit(page, 1009)->text(), QStringLiteral("Anna"));
    // Two languages come from the shipped texts and two from the rows the fixture adds. Deutsch is
    // listed although it has no table; it is refused when the sheet is confirmed, not left out of
    // the list.
    ASSERT_EQ(combo(page, 1014)->count(), 4); // every language LINGUAGGI lists
    EXPECT_EQ(combo(page, 1014)->currentText(), QStringLiteral("English"));
    EXPECT_EQ(combo(page, 1015)->currentText(), QStringLiteral("English")); // no print language stored

    edit(page, 1009)->setText(QStringLiteral("Bruno"));
    // The two refused characters at the end become two blanks, and these are stored untrimmed, as
    // the expected "ACME-Nord  " shows.
    edit(page, 1021)->setText(QStringLiteral("ACME-Nord*?"));
    edit(page, 1024)->setText(QStringLiteral("+39 02 1234"));
    // Typed without the closing separator, which is added before the path is stored.
    edit(page, 1018)->setText(QStringLiteral(".\\archivi"));
    edit(page, 1020)->setText(QStringLiteral(".\\rpt\\"));
    edit(page, 1019)->setText(QStringLiteral(".\\disegni\\Jov\\"));
    edit(page, 1028)->setText(QStringLiteral(".\\offers"));
    edit(page, 1026)->setText(QString()); // the default folder
    edit(page, 1011)->setText(QStringLiteral(" 25 "));
    combo(page, 1014)->SelectByText(QStringLiteral("Italiano"));
    combo(page, 1015)->SelectByText(QStringLiteral("Francais"));
    page->findChild<QCheckBox*>(ControlName(1275))->setChecked(false);
    EXPECT_EQ(edit(page, 1025)->text(), QStringLiteral("10"));
    edit(page, 1025)->setText(QStringLiteral("12.5"));
    sheet.OnOK();

    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_TRUE(notes_->messages().empty());
    EXPECT_EQ(profileText("Options", "UserName"), QStringLiteral("Bruno"));
    EXPECT_EQ(userName_, QStringLiteral("Bruno"));
    EXPECT_EQ(profileText("Options", "DITTA"), QStringLiteral("ACME-Nord  "));
    EXPECT_EQ(profileText("Options", "TEL"), QStringLiteral("+39 02 1234"));
    EXPECT_EQ(profileText("Path", "SharedMDBPathNew"), QStringLiteral(".\\archivi\\"));
    EXPECT_EQ(profileText("Path", "ReportPath"), QStringLiteral(".\\rpt\\Jov\\"));
    EXPECT_EQ(profileText("Path", "DisegniPath"), QStringLiteral(".\\disegni\\Jov\\"));
    EXPECT_EQ(profileText("Path", "SharedMDBPathOff"), QStringLiteral(".\\offers\\"));
    EXPECT_EQ(profileText("Path", "ExcelPath"), QString()); // empty stays empty, never the root
    EXPECT_EQ(profileText("Options", "TopMargin"), QStringLiteral("25"));
    // The test typed nothing into the fields for these two margins, and the fixture's profile has
    // no such keys: confirming writes the values the sheet opened with as well as the edited ones.
    EXPECT_EQ(profileText("Options", "LeftMargin"), QStringLiteral("20"));
    EXPECT_EQ(profileText("Options", "RightMargin"), QStringLiteral("0"));
    EXPECT_EQ(profileText("Options", "DefEcodesign"), QStringLiteral("0"));
    EXPECT_EQ(profileText("Options", "Skip defval on reports"), QStringLiteral("1"));
    EXPECT_EQ(profileText("Options", "Language"), QStringLiteral("Italiano"));
    EXPECT_EQ(profileText("Options", "StampaLang"), QStringLiteral("Francais"));
    // The new working language has to arrive in the profile, in the caller's variable and in the
    // global. The screen texts are then reopened in it once, and the print texts once in the
    // language chosen separately for printing.
    EXPECT_EQ(language_, QStringLiteral("Italiano"));
    EXPECT_EQ(theProgramLanguage, QStringLiteral("Italiano"));
    EXPECT_EQ(reopenedScreen_, std::vector<QString>{QStringLiteral("Italiano")});
    EXPECT_EQ(reopenedPrint_, std::vector<QString>{QStringLiteral("Francais")});
    EXPECT_EQ(eco, 0);
    EXPECT_EQ(filter, 12.5);
    EXPECT_EQ(skip_, 1);
    // The display page was never opened: the store is untouched.
    EXPECT_TRUE(storeBytes().isEmpty());
}

TEST_F(OptionsSheetTest, EmptyUserNameKeepsTheNameEmptyEMailClearsIt) {
    // Both keys are stored beforehand, so that a value kept or emptied by the sheet can be told
    // from one that was never there.
    profile_->WriteProfileString(QStringLiteral("Options"), QStringLiteral("UserName"),
                                 QStringLiteral("Anna"));
    profile_->WriteProfileString(QStringLiteral("Options"), QStringLiteral("UserEMail"), eMail_);
    CConfigSheet sheet(QStringLiteral("Options"), ctx_);
    ASSERT_TRUE(sheet.InitDialog());
    QWidget* page = sheet.GeneralPage();
    EXPECT_EQ(edit(page, 1010)->text(), eMail_);
    edit(page, 1009)->clear();
    edit(page, 1010)->clear();
    sheet.OnOK();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    // An empty name is not an error: the sheet is accepted, but the old name stays in the variable
    // and the profile. The e-mail address, by contrast, may be emptied.
    EXPECT_EQ(userName_, QStringLiteral("Anna"));
    EXPECT_EQ(edit(page, 1009)->text(), QStringLiteral("Anna")); // shown again
    EXPECT_EQ(profileText("Options", "UserName"), QStringLiteral("Anna"));
    EXPECT_TRUE(eMail_.isEmpty());
    // The key must remain with an empty value. Reading the text alone would not show whether it
    // had been removed.
    EXPECT_TRUE(zan::Profile(profile_->filePath())
                    .HasProfileValue(QStringLiteral("Options"), QStringLiteral("UserEMail")));
    EXPECT_EQ(profileText("Options", "UserEMail"), QString());
}

TEST_F(OptionsSheetTest, LeavingCompanyOrUserFieldCleansIt) {
    CConfigSheet sheet(QStringLiteral("Options"), ctx_);
    ASSERT_TRUE(sheet.InitDialog());
    sheet.show();
    sheet.activateWindow();
    // Qt delivers focus changes to an active window, and the cleaning depends on the field losing
    // the focus, so the test waits here before it types.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    QWidget* page = sheet.GeneralPage();
    for (int id : {1021, 1009}) {
        QLineEdit* field = edit(page, id);
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("a-b*c?"));
        edit(page, 1024)->setFocus(); // leave the field
        // The end of the text is compared because field 1009 already holds "Anna" when the typing
        // starts. The typed "a-b*c?" must end up as "a-b c ", with its last blank kept.
        EXPECT_TRUE(field->text().endsWith(QStringLiteral("a-b c ")))
            << id << " " << field->text().toStdString();
    }
}

// Every refused check: its message, the focus on its field, and nothing
// written to the profile or the store.
TEST_F(OptionsSheetTest, FailedCheckWritesNothing) {
    // Takes away the write permission, so that ".\doc\" exists but cannot be written, as the case
    // for field 1027 needs.
    QFile::setPermissions(root_ + QStringLiteral("doc"), QFile::ReadOwner | QFile::ExeOwner);
    // Permission bits do not stop root. If the probe file can be created despite them, the case
    // for field 1027 cannot fail as expected and is skipped.
    const bool canWriteReadOnly =
        QFile(root_ + QStringLiteral("doc/probe")).open(QIODevice::WriteOnly); // as root
    // Each row puts one bad value into an otherwise valid sheet. The row for 1028 names something
    // that exists but is a file, which is refused like a missing folder; its message shows the
    // path with the separator already added.
    const struct {
        int control;
        const char* text;
        const char* message;
    } cases[] = {
        {1011, "abc", "Please enter an integer."},
        {1016, "4.5", "Please enter an integer."},
        {1013, "", "Please enter an integer."},
        {1019, ".\\nowhere\\", "The folder does not exist:\n.\\nowhere\\"},
        {1028, ".\\archivi\\language.mdb", "The folder does not exist:\n.\\archivi\\language.mdb\\"},
        {1027, ".\\doc\\", "The folder cannot be written:\n.\\doc\\"},
        {1014, "Deutsch", "The language \"Deutsch\" has no text table."},
        {1025, "12,5x", "Please enter a number."},
    };
    double filter = 10.0;
    ctx_.unitFilterPercentage = &filter;
    for (const auto& c : cases) {
        if (c.control == 1027 && canWriteReadOnly) continue;
        notes_->clear();
        // Taken anew in each round, before the sheet exists, so that anything written while
        // opening or confirming it shows as a difference.
        const QByteArray before = profileBytes();
        CConfigSheet sheet(QStringLiteral("Options"), ctx_);
        ASSERT_TRUE(sheet.InitDialog());
        sheet.show();
        sheet.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
        sheet.Tabs()->setCurrentIndex(1); // the display page is opened, and changed
        sheet.DisplayPage()->Picker(0)->pick(QColor(1, 2, 3));
        QWidget* page = sheet.GeneralPage();
        // A valid change beside the bad value. If the sheet wrote fields as it checked them, the
        // new name could reach the profile or userName_ before the refusal; all checks have to
        // come before the first write.
        edit(page, 1009)->setText(QStringLiteral("Changed"));
        if (c.control == 1014)
            combo(page, 1014)->SelectByText(QLatin1String(c.text));
        else
            edit(page, c.control)->setText(QLatin1String(c.text));
        // Confirmed while the display tab is in front. For the refused field to get the focus, the
        // sheet has to bring the general page back, since a control on a hidden page cannot hold
        // it.
        sheet.OnOK();

        EXPECT_TRUE(sheet.isVisible()) << c.control;
        EXPECT_NE(sheet.result(), QDialog::Accepted) << c.control;
        // The whole list is compared, so a second message for the same refusal would fail the test
        // too.
        EXPECT_EQ(notes_->texts(), QStringList{QLatin1String(c.message)}) << c.control;
        QWidget* field = page->findChild<QWidget*>(ControlName(c.control));
        // In a folder field the focus sits on the inner line edit, so a focused child counts as
        // well as the control itself.
        EXPECT_TRUE(field == QApplication::focusWidget() || field->isAncestorOf(QApplication::focusWidget()))
            << c.control;
        EXPECT_EQ(profileBytes(), before) << c.control;
        EXPECT_TRUE(storeBytes().isEmpty()) << c.control;
        EXPECT_EQ(userName_, QStringLiteral("Anna")) << c.control;
        EXPECT_TRUE(reopenedScreen_.empty());
        // -1 is what GetConfigNumber gives for a name that is not in the map. The colour picked on
        // the display page must not have reached it.
        EXPECT_EQ(GetConfigNumber(QStringLiteral("SETCOLORVALUER")), -1);
        EXPECT_EQ(filter, 10.0);
        // A refused sheet stays open, so it is cancelled here before the next round builds
        // another.
        sheet.OnCancel();
    }
    QFile::setPermissions(root_ + QStringLiteral("doc"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(OptionsSheetTest, SharedFolderWithoutLanguageDatabaseCancelsTheSheet) {
    // This folder exists but holds no language.mdb, so the failure comes from the database and not
    // from a missing path.
    profile_->WriteProfileString(QStringLiteral("Path"), QStringLiteral("SharedMDBPathNew"),
                                 QStringLiteral(".\\rpt\\"));
    const QByteArray before = profileBytes();
    CConfigSheet sheet(QStringLiteral("Options"), ctx_);
    // Nobody answers the dialog here. exec can return because the failed set-up ends the sheet by
    // itself.
    EXPECT_EQ(sheet.exec(), QDialog::Rejected);
    EXPECT_FALSE(notes_->messages().empty()); // the provider's error records
    EXPECT_EQ(profileBytes(), before);
}

class DisplayPageTest : public OptionsFixture {
protected:
    // A sheet with the display page opened.
    std::unique_ptr<CConfigSheet> openDisplay() {
        // Any map number or ctx_ value a test relies on must be set before this call, because the
        // page is filled while the sheet opens.
        auto sheet = std::make_unique<CConfigSheet>(QStringLiteral("Options"), ctx_);
        // EXPECT is used because gtest's ASSERT macros return without a value and do not compile
        // in a function that returns one.
        EXPECT_TRUE(sheet->InitDialog());
        sheet->show();
        // The page is set up when its tab is chosen. Without this step OnOK would leave the store
        // alone, as the general page tests show.
        sheet->Tabs()->setCurrentIndex(1);
        EXPECT_TRUE(sheet->DisplayPage()->IsInitialised());
        return sheet;
    }
    QString stored(const char* key) {
        // A new store object on the default path reads the file again. A key that was not written
        // comes back as an empty string, which the tests use as the sign that nothing was stored.
        return zan::UiSettingsStore(store_->defaultPath()).get(QLatin1String(key));
    }
    static void chooseTheme(CInfoPageLayout* page, int theme) {
        QComboBox* c = page->ThemeCombo();
        // The item is found by the theme number it carries, not by its position. QComboBox sends
        // activated for a user's choice but not for setCurrentIndex, so the signal is emitted by
        // hand to start the preview.
        c->setCurrentIndex(c->findData(theme));
        Q_EMIT c->activated(c->currentIndex());
    }
};

TEST_F(DisplayPageTest, ThemeStoredOnlyWhenChanged) {
    auto sheet = openDisplay();
    CInfoPageLayout* page = sheet->DisplayPage();
    EXPECT_EQ(page->ThemeCombo()->currentData().toInt(), 5); // no theme stored
    EXPECT_EQ(page->RibbonCombo()->currentIndex(), -1);      // SHOWRIBBONBAR absent
    EXPECT_EQ(page->RibbonCombo()->itemText(1), QStringLiteral("Shown"));
    // Confirmed without a choice: the 5 on show is a fallback, and it must not turn into a stored
    // setting.
    sheet->OnOK();
    EXPECT_EQ(stored("THEME"), QString());
    EXPECT_EQ(GetConfigNumber(QStringLiteral("THEMERODOZI")), -1);

    sheet = openDisplay();
    chooseTheme(sheet->DisplayPage(), 3);
    EXPECT_EQ(appliedThemes_.back(), 3); // previewed at once
    EXPECT_EQ(sheet->DisplayPage()->Note(1882)->text(),
              QStringLiteral("The chosen theme will be kept at the next start."));
    EXPECT_EQ(sheet->DisplayPage()->Note(1882)->TextColor(), QColor(128, 0, 0));
    sheet->OnOK();
    // The store and the map use different names for one setting: THEME in the file, THEMERODOZI in
    // the map. Both have to change together.
    EXPECT_EQ(stored("THEME"), QStringLiteral("3"));
    EXPECT_EQ(GetConfigNumber(QStringLiteral("THEMERODOZI")), 3);
}

TEST_F(DisplayPageTest, CancelReturnsToTheStoredTheme) {
    theConfigNumbers[QStringLiteral("THEMERODOZI")] = 2;
    auto sheet = openDisplay();
    chooseTheme(sheet->DisplayPage(), 6);
    sheet->OnCancel();
    // The preview applied 6 at once, so cancelling has to apply the map's 2 again; nothing is
    // written on either step.
    EXPECT_EQ(appliedThemes_, (std::vector<int>{6, 2}));
    EXPECT_EQ(stored("THEME"), QString());
    EXPECT_EQ(GetConfigNumber(QStringLiteral("THEMERODOZI")), 2);
}

TEST_F(DisplayPageTest, OneColourComponentStoresAllThree) {
    for (const char* key : {"SETCOLORVALUER", "SETCOLORVALUEG", "SETCOLORVALUEB"})
        theConfigNumbers[QLatin1String(key)] = 10;
    // 300 modulo 256 is 44, which is the red value the second picker shows below.
    theConfigNumbers[QStringLiteral("SETCOLORVIDEOR")] = 300; // taken modulo 256
    theConfigNumbers[QStringLiteral("SETCOLORVIDEOG")] = 0;
    theConfigNumbers[QStringLiteral("SETCOLORVIDEOB")] = 0;
    theConfigNumbers[QStringLiteral("SETDPIVALUE")] = 96;
    theConfigNumbers[QStringLiteral("SHOWRIBBONBAR")] = 1;
    auto sheet = openDisplay();
    CInfoPageLayout* page = sheet->DisplayPage();
    EXPECT_EQ(page->Picker(0)->colour(), QColor(10, 10, 10));
    EXPECT_EQ(page->Picker(1)->colour(), QColor(44, 0, 0));
    EXPECT_EQ(page->RibbonCombo()->currentData().toInt(), 1);
    // Green alone changes, from 10 to 200, yet red and blue are expected in the store too: a
    // colour is written as a whole.
    page->Picker(0)->pick(QColor(10, 200, 10));
    EXPECT_EQ(page->Note(1886)->text(), QStringLiteral("Background colour chosen: 10,200,10"));
    sheet->OnOK();
    EXPECT_EQ(stored("COLORVALUER"), QStringLiteral("10"));
    EXPECT_EQ(stored("COLORVALUEG"), QStringLiteral("200"));
    EXPECT_EQ(stored("COLORVALUEB"), QStringLiteral("10"));
    EXPECT_EQ(GetConfigNumber(QStringLiteral("SETCOLORVALUEG")), 200);
    // Colour 2 was shown as 44,0,0 and differs from the map's 300: stored whole.
    EXPECT_EQ(stored("COLORVIDEOR"), QStringLiteral("44"));
    // The resolution and the ribbon setting still equal their map numbers, 96 and 1, so neither
    // key is written.
    EXPECT_EQ(stored("DPIVALUE"), QString());
    EXPECT_EQ(stored("RIBBON"), QString());
}

TEST_F(DisplayPageTest, DpiFieldAndEnterKey) {
    theConfigNumbers[QStringLiteral("SETDPIVALUE")] = 120;
    auto sheet = openDisplay();
    CInfoPageLayout* page = sheet->DisplayPage();
    zan::controls::CEditHNum* dpi = page->DpiEdit();
    EXPECT_EQ(dpi->text(), QStringLiteral("120"));
    dpi->setFocus();
    dpi->selectAll();
    // The old text is selected, so these keys replace 120. 50 lies below the smallest accepted
    // value and becomes 96 when the field is left.
    QTest::keyClicks(dpi, QStringLiteral("50"));
    // Enter leaves the field for the next control and does not close the sheet.
    QTest::keyClick(dpi, Qt::Key_Return);
    EXPECT_EQ(dpi->text(), QStringLiteral("96"));
    EXPECT_NE(QApplication::focusWidget(), dpi);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_NE(sheet->result(), QDialog::Accepted);

    dpi->setFocus();
    dpi->selectAll();
    QTest::keyClicks(dpi, QStringLiteral("300"));
    // The field still has the focus here, so confirming must take over the typed 300 without
    // waiting for the field to be left.
    sheet->OnOK();
    EXPECT_EQ(stored("DPIVALUE"), QStringLiteral("300"));
    EXPECT_EQ(GetConfigNumber(QStringLiteral("SETDPIVALUE")), 300);
}

TEST_F(DisplayPageTest, ProductLine2HidesThe2dViewButStoresIt) {
    ctx_.productLine = 2;
    theConfigNumbers[QStringLiteral("SELZAN2D")] = 1;
    auto sheet = openDisplay();
    CInfoPageLayout* page = sheet->DisplayPage();
    EXPECT_TRUE(page->View2dCombo()->isHidden());
    EXPECT_TRUE(page->Picker(2)->isHidden());
    // Hidden is not the same as unused: the combo is still filled from the map, and a change in it
    // is stored like that of a visible control.
    EXPECT_EQ(page->View2dCombo()->currentData().toInt(), 1);
    page->View2dCombo()->setCurrentIndex(0);
    // Emitted by hand for the same reason as in chooseTheme; the note depends on it.
    Q_EMIT page->View2dCombo()->activated(0);
    EXPECT_EQ(page->Note(1889)->text(), QStringLiteral("The 2D view change takes effect at the next start."));
    sheet->OnOK();
    EXPECT_EQ(stored("ZAN2DVALUE"), QStringLiteral("0"));
    EXPECT_EQ(GetConfigNumber(QStringLiteral("SELZAN2D")), 0);
}

// The options command: a changed working language sends hint 6 once; an
// unchanged one sends nothing.
TEST_F(OptionsSheetTest, LanguageChangeSendsHint6) {
    HintCounter views;
    auto connection = zan::updateHints().attach(&views);
    int refreshed = 0;
    // The order matters: the fixture starts in English, so the first round changes nothing and the
    // second does. Together they must give one hint and one refresh.
    for (const char* choice : {"English", "Italiano"}) {
        // RunConfigSheet blocks until the sheet closes, so the click is queued beforehand. The
        // timer fires inside the sheet's own event loop, where the sheet is the active modal
        // widget.
        QTimer::singleShot(0, [choice] {
            auto* sheet = qobject_cast<CConfigSheet*>(QApplication::activeModalWidget());
            ASSERT_NE(sheet, nullptr);
            combo(sheet->GeneralPage(), 1014)->SelectByText(QLatin1String(choice));
            QTest::mouseClick(sheet->Buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        EXPECT_EQ(RunConfigSheet(ctx_, nullptr, [&] { ++refreshed; }), QDialog::Accepted);
    }
    EXPECT_EQ(views.hints, std::vector<long>{zan::hint::OptionsChanged});
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(language_, QStringLiteral("Italiano"));
}

TEST_F(OptionsSheetTest, TheTabsTakeTheirIconsFromTheSharedImageList) {
    // Before the main window builds the list the tabs have none.
    zan::theSharedImageList.clear();
    {
        // This sheet has its own scope, so it is gone before the list is filled; the icons are
        // checked on a new one.
        CConfigSheet sheet(QStringLiteral("Options"), ctx_);
        ASSERT_TRUE(sheet.InitDialog());
        EXPECT_TRUE(sheet.Tabs()->tabIcon(0).isNull());
    }
    // Each image a different solid colour, so that the tab shows which one it took.
    for (int i = 0; i < 24; ++i) {
        QPixmap p(16, 16);
        // The red value is ten times the image's index, so 130 read from a tab means image 13. The
        // highest, 230 for index 23, still fits a colour component.
        p.fill(QColor(i * 10, 0, 0));
        zan::theSharedImageList.append(QIcon(p));
    }
    CConfigSheet sheet(QStringLiteral("Options"), ctx_);
    ASSERT_TRUE(sheet.InitDialog());
    auto red = [&](int tab) {
        return sheet.Tabs()->tabIcon(tab).pixmap(16, 16).toImage().pixelColor(8, 8).red();
    };
    EXPECT_EQ(red(0), 130); // image 13
    EXPECT_EQ(red(1), 120); // image 12
    // The list is global, so it is emptied again for the tests that follow.
    zan::theSharedImageList.clear();
}
