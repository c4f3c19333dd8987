// The Italian program speaks Italian: Qt's own buttons, each File menu
// entry under its own text, the file writes' failures; and the program's own
// texts that the code once held in one language are in both tables.
#include "tests/ui/FrameFixture.h"

#include "foundation/controls/views/ProgressBar.h"
#include "foundation/text/Language.h"
#include "platform/fileio/AtomicFile.h"
#include "tests/support/FileSizeLimit.h"
#include "ui/views/CommandTable.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

#include <vector>

namespace zantest {
namespace {

using namespace zan;

QString T(int id) {
    return theTextTable.Text(id).trimmed();
}

// A menu entry's text without its keyboard mnemonic.
QString plain(QAction* a) {
    return a->text().remove(u'&');
}

class Language : public FrameFixture {};

TEST_F(Language, QtsOwnButtonsAreItalian) {
    ASSERT_EQ(theProgramLanguage, QStringLiteral("Italiano"));
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QDir(folder).exists(QStringLiteral("qtbase_it.qm")))
        GTEST_SKIP() << "Qt's Italian translation is not installed in " << folder.toStdString();
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Close |
                         QDialogButtonBox::Yes | QDialogButtonBox::No);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("Annulla"));
    EXPECT_EQ(box.button(QDialogButtonBox::Close)->text().remove(u'&'), QStringLiteral("Chiudi"));
    EXPECT_EQ(box.button(QDialogButtonBox::Yes)->text().remove(u'&'), QStringLiteral("Sì"));
}

// The File menu's entries take the language's texts in order; the entry
// the frame adds (print the last preview) is not counted, so print setup
// and exit keep their own texts and no entry stays English.
TEST_F(Language, EachFileMenuEntryHasItsOwnText) {
    ASSERT_FALSE(frame->TopMenus().isEmpty());
    CCommandTable& c = frame->Commands();
    EXPECT_EQ(plain(c.Action(57606)), T(12560));
    EXPECT_EQ(plain(c.Action(57665)), T(12570));
    EXPECT_EQ(plain(c.Action(57607)), T(220603));
    EXPECT_EQ(plain(c.Action(32823)), T(12540));
    EXPECT_EQ(plain(c.Action(32822)), T(12550));
    QStringList texts;
    for (QAction* a : frame->TopMenus().first()->actions())
        if (!a->isSeparator()) texts << plain(a);
    EXPECT_EQ(texts.removeDuplicates(), 0) << texts.join(u'|').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("Exit"))) << texts.join(u'|').toStdString();
    // A change of language gives the texts again, in the same places.
    frame->ApplyMenuTexts();
    EXPECT_EQ(plain(c.Action(57665)), T(12570));
    EXPECT_EQ(plain(c.Action(57607)), T(220603));
}

TEST_F(Language, AFolderThatCannotBeMadeIsToldInItalian) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    EXPECT_FALSE(WriteFileAtomically(dir.filePath(QStringLiteral("file/sub/out.txt")), "x", &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Impossibile creare la cartella "))) << error.toStdString();
}

// A write that fails says why in Italian too, whatever the desktop's
// locale: a full disk and a refused access in Qt's words, the reasons Qt
// leaves out in ours.
TEST_F(Language, AWriteFailureGivesItsReasonInItalian) {
    if (!QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).exists(QStringLiteral("qtbase_it.qm")))
        GTEST_SKIP() << "Qt's Italian translation is not installed";
    EXPECT_EQ(FileErrorText(ENOSPC), QStringLiteral("Spazio esaurito sul dispositivo"));
    EXPECT_EQ(FileErrorText(EACCES), QStringLiteral("Permesso negato"));
    EXPECT_EQ(FileErrorText(EROFS), T(37592));
    EXPECT_EQ(FileErrorText(EDQUOT), T(37593));
    EXPECT_EQ(FileErrorText(EIO), T(37595));
    // A write cut short (no byte may reach the file).
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.txt"));
    QString error;
    {
        ScopedFileSizeLimit limit(0);
        EXPECT_FALSE(WriteFileAtomically(path, "x", &error));
    }
    EXPECT_EQ(error, QStringLiteral("Impossibile scrivere %1: %2").arg(path, T(37594)));
}

// The status bar's idle text after a progress bar is the program's own.
TEST_F(Language, TheStatusBarsIdleTextIsItalian) {
    EXPECT_EQ(controls::CProgressBar::IdleMessage(), T(37596));
    EXPECT_EQ(T(37596), QStringLiteral("Pronto"));
}

// Every text the code once held in one language, and those the offer's
// save and load and the frame show by number: present and not blank in
// both languages, Italian and English told apart where the words differ.
TEST_F(Language, TheProgramsOwnTextsAreInBothLanguages) {
    CLanguage english;
    ASSERT_TRUE(english.Open(QStringLiteral("English"), -1));
    std::vector<int> ids{12700, 25130, 29925, 30000, 97120, 37596, 37500, 37501, 37503, 37504, 37506, 37507,
                         37508, 37509, 37513, 37514, 37515, 37516, 37517, 37518, 37519, 37520, 37521, 37522,
                         37523, 37524, 37525, 37526, 37527, 37528, 37529, 37530, 37531, 37532, 37533, 37540,
                         37541, 37542, 37543, 37544, 37545, 37546, 37547, 37548, 37549, 37550, 37551, 37552,
                         37553, 37554, 37555, 37556, 37557, 37558, 37559, 37560, 37561, 37562, 37563, 37564,
                         37565, 37566, 37567, 37568, 37569, 37570, 37571, 37572, 37573, 37574, 37575, 37576,
                         37577, 37578, 37579, 37580, 37581, 37582, 37583, 37584, 37585, 37586, 37587, 37588,
                         37589, 37590, 37591, 37592, 37593, 37594, 37595};
    for (int id : ids) {
        const QString it = T(id), en = english.Text(id).trimmed();
        EXPECT_FALSE(it.isEmpty()) << id;
        EXPECT_FALSE(en.isEmpty()) << id;
        EXPECT_NE(it, en) << id << " " << it.toStdString();
        // The placeholders are the same in both languages.
        for (const char* p : {"%1", "%2", "%3", "%4"})
            EXPECT_EQ(it.contains(QLatin1String(p)), en.contains(QLatin1String(p))) << id << " " << p;
    }
    EXPECT_EQ(T(37500), QStringLiteral("Sposta sul piano &superiore"));
    EXPECT_EQ(english.Text(37500), QStringLiteral("Move on &top"));
}

} // namespace
} // namespace zantest
