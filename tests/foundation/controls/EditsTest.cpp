// Typing into the coloured, numeric and date edits.
#include "Palette.h"
#include "foundation/controls/views/EditH.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

using namespace zan::controls;

// The limit looks at the length before the key is applied. The text starts with 50 characters, so
// B is taken and makes 51, while C finds 51 and is refused. Backspace still works at 51, otherwise
// a full field could not be shortened from the keyboard.
TEST(CEditH, TypingStopsAtFiftyOneCharactersButBackspacePasses) {
    CEditH edit;
    edit.setText(QString(50, u'a'));
    edit.end(false);
    QTest::keyClick(&edit, Qt::Key_B);
    EXPECT_EQ(edit.text().size(), 51);
    QTest::keyClick(&edit, Qt::Key_C);
    EXPECT_EQ(edit.text().size(), 51);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QString(50, u'a'));
}

TEST(CEditH, FocusSelectsAllAndColoursAndFrame) {
    // Made before the edit, so the control reads the test colours from the start, and destroyed
    // after it.
    ScopedTestPalette palette;
    CEditH edit;
    edit.setText(QStringLiteral("1200"));
    // The event is sent directly, so no shown or active window is needed. QLineEdit does not
    // select its text by itself on a mouse focus, so the selection checked below has to come from
    // CEditH.
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(&edit, &in);
    EXPECT_EQ(edit.selectedText(), QStringLiteral("1200"));

    // Without a colour of its own the edit takes the palette's Light colour, 255,255,255, not
    // Base, which the test palette sets to 250,250,240.
    EXPECT_EQ(edit.BkColor(), ScopedTestPalette::highlight());
    edit.SetBkColor(QColor(255, 255, 0));
    edit.SetTextColor(QColor(200, 0, 0));
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(edit.palette().color(QPalette::Text), QColor(200, 0, 0));

    edit.resize(80, 24);
    QImage img = edit.grab().toImage();
    // In an 80 by 24 widget the pixels run from 0 to 79 and 0 to 23, so these two are opposite
    // corners of the frame.
    EXPECT_EQ(img.pixelColor(0, 0), ScopedTestPalette::darkShadow());
    EXPECT_EQ(img.pixelColor(79, 23), ScopedTestPalette::darkShadow());
    edit.setEnabled(false);
    img = edit.grab().toImage();
    // A point halfway down the left edge. The background is yellow by now, so white here can only
    // be the frame of the disabled state.
    EXPECT_EQ(img.pixelColor(0, 12), ScopedTestPalette::highlight());
}

TEST(CEditHNum, CommaBecomesPointOnlyWithDecimals) {
    struct Case {
        bool decimals;
        const char* keys;
        const char* text;
    };
    // The filter judges characters one by one, not the number they form. From "a-1x.5e" the
    // letters fall out and "-1.5" stays. Without decimals "2,5" and "2.5" both end as "25", since
    // neither separator reaches the text.
    const Case cases[] = {
        {false, "2,5", "25"},      {true, "2,5", "2.5"},     {false, "2.5", "25"},
        {true, "a-1x.5e", "-1.5"}, {true, "1..-2", "1..-2"}, // points and minus anywhere
    };
    for (const auto& c : cases) {
        CEditHNum edit;
        edit.m_bAllowDecimal = c.decimals;
        QTest::keyClicks(&edit, QString::fromLatin1(c.keys));
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.text)) << c.keys;
    }
}

TEST(CEditHNum, ReadingRefusesWhatIsNotANumber) {
    CEditHNum edit;
    edit.m_bAllowDecimal = true;
    QTest::keyClicks(&edit, QStringLiteral("1..-2"));
    // Typing let this text through, so the refusal comes at reading: GetNumber gives an empty
    // optional instead of a partial value such as 1.
    EXPECT_FALSE(edit.GetNumber().has_value());
    edit.clear();
    QTest::keyClicks(&edit, QStringLiteral("12,75"));
    ASSERT_TRUE(edit.GetNumber().has_value());
    EXPECT_DOUBLE_EQ(*edit.GetNumber(), 12.75);
    // A well-formed number outside the limits has its own result: 12.75 reads correctly but lies
    // above 10.
    EXPECT_EQ(edit.CheckNumber(0, 10).check, NumberCheck::OutOfRange);
}

TEST(CEditHNum, PastedTextWithLettersIsRefusedWhole) {
    CEditHNum edit;
    edit.setText(QStringLiteral("7"));
    edit.end(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("12a"));
    // Some platforms do not keep what is put on the clipboard. Reading it back first avoids a
    // failure that says nothing about the edit.
    if (QGuiApplication::clipboard()->text() != QStringLiteral("12a"))
        GTEST_SKIP() << "no clipboard on this platform";
    edit.paste();
    EXPECT_EQ(edit.text(), QStringLiteral("7"));
    QGuiApplication::clipboard()->setText(QStringLiteral("-3"));
    edit.paste();
    // A paste is checked for its characters, as typing is, not for the number that results: "-3"
    // goes in after the 7, though "7-3" cannot be read as a number.
    EXPECT_EQ(edit.text(), QStringLiteral("7-3"));
}

TEST(CEditHNum, ProgramTextWithOtherCharactersCanStillBeEdited) {
    CEditHNum edit;
    // setText does not pass the key filter, so a blank can be in the field. It must not block
    // later keys, as it would if the whole text were checked on each change.
    edit.setText(QStringLiteral("1 200"));
    edit.end(false);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("1 20"));
    QTest::keyClick(&edit, Qt::Key_5);
    EXPECT_EQ(edit.text(), QStringLiteral("1 205"));
    // Position 2 is just behind the blank of "1 205".
    edit.setCursorPosition(2);
    QTest::keyClick(&edit, Qt::Key_Backspace); // the blank goes
    EXPECT_EQ(edit.text(), QStringLiteral("1205"));
    QGuiApplication::clipboard()->setText(QStringLiteral(" "));
    if (QGuiApplication::clipboard()->text() != QStringLiteral(" ")) return;
    edit.paste(); // and cannot come back
    EXPECT_EQ(edit.text(), QStringLiteral("1205"));
}

TEST(CDateEdit, TypingChecksDayAndMonth) {
    CDateEdit edit;
    edit.SetDate(QDate(2020, 5, 12));
    EXPECT_EQ(edit.text(), QStringLiteral("12/05/2020"));
    edit.setCursorPosition(0);
    // Typing overwrites the character at the caret: the 3 replaces the 1 of day 12. Day 32 is let
    // through here, because the day is checked when its second digit is typed.
    QTest::keyClick(&edit, Qt::Key_3);
    EXPECT_EQ(edit.text(), QStringLiteral("32/05/2020"));
    QTest::keyClick(&edit, Qt::Key_5); // day 35: refused without a beep
    EXPECT_EQ(edit.text(), QStringLiteral("32/05/2020"));
    EXPECT_EQ(edit.BeepCount(), 0);

    // Position 3 is the first month digit. The 1 turns month 05 into 15, which stays when the 3 is
    // dropped, so the field shows 32/15/2020 and GetDate has to reject it.
    edit.setCursorPosition(3);
    QTest::keyClick(&edit, Qt::Key_1);
    QTest::keyClick(&edit, Qt::Key_3); // month 13: refused without a beep
    EXPECT_EQ(edit.text(), QStringLiteral("32/15/2020"));
    EXPECT_EQ(edit.BeepCount(), 0);
    EXPECT_FALSE(edit.GetDate().isValid());

    QTest::keyClick(&edit, Qt::Key_X); // a letter beeps and changes nothing
    EXPECT_EQ(edit.BeepCount(), 1);
    EXPECT_EQ(edit.text(), QStringLiteral("32/15/2020"));
    QTest::keyClick(&edit, Qt::Key_Delete); // ignored with the mask on
    EXPECT_EQ(edit.text(), QStringLiteral("32/15/2020"));
}

TEST(CDateEdit, ImpossibleDaysReadAsInvalid) {
    CDateEdit edit;
    edit.SetDate(QDate(2021, 1, 1));
    edit.setCursorPosition(0);
    // No slash is typed: after the second day digit the caret steps over it. The month is not
    // compared with the day during typing, so 31/02 can be entered.
    QTest::keyClicks(&edit, QStringLiteral("3102"));
    EXPECT_EQ(edit.text(), QStringLiteral("31/02/2021"));
    EXPECT_FALSE(edit.GetDate().isValid()); // 31 February
    edit.setCursorPosition(0);
    QTest::keyClicks(&edit, QStringLiteral("2902"));
    EXPECT_FALSE(edit.GetDate().isValid()); // 2021 is a common year
    // Position 6 is the first year digit. With 2024, a leap year, the same 29/02 becomes a real
    // date.
    edit.setCursorPosition(6);
    QTest::keyClicks(&edit, QStringLiteral("2024"));
    EXPECT_EQ(edit.GetDate(), QDate(2024, 2, 29));
}

TEST(CDateEdit, ZeroDateShowsEmptyAndTypingFillsTheTemplate) {
    CDateEdit edit;
    edit.SetDate(QDate());
    EXPECT_EQ(edit.text(), QString());
    // The first accepted key brings in the template, and the places not yet typed show as
    // underscores. The caret then stands at the year, so the next four digits complete the date.
    QTest::keyClicks(&edit, QStringLiteral("0703"));
    EXPECT_EQ(edit.text(), QStringLiteral("07/03/____"));
    EXPECT_FALSE(edit.GetDate().isValid());
    QTest::keyClicks(&edit, QStringLiteral("1999"));
    EXPECT_EQ(edit.GetDate(), QDate(1999, 3, 7));
}

TEST(CDateEdit, BackspaceRestoresTheDateSetByTheProgram) {
    CDateEdit edit;
    edit.SetDate(QDate(2020, 5, 12));
    edit.setCursorPosition(0);
    QTest::keyClick(&edit, Qt::Key_2);
    EXPECT_EQ(edit.text(), QStringLiteral("22/05/2020"));
    // Backspace brings back the 1 that SetDate put there, not a blank or an underscore, and moves
    // the caret back to 0.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("12/05/2020"));
    EXPECT_EQ(edit.cursorPosition(), 0);
    QTest::keyClick(&edit, Qt::Key_Backspace); // at the start: beep
    EXPECT_EQ(edit.BeepCount(), 1);
}

TEST(CEditH, SystemColourChangeRereadsColoursUnlessCustom) {
    QWidget dialog;
    // Both edits are declared after their parent and so are destroyed before it, which keeps the
    // parent from deleting objects that live on the stack.
    CEditH plain(&dialog), custom(&dialog);
    custom.SetBkColor(QColor(255, 255, 0));
    ScopedTestPalette palette; // a system colour change
    QApplication::processEvents();
    EXPECT_EQ(plain.BkColor(), ScopedTestPalette::highlight());
    EXPECT_EQ(plain.FrameColor(), ScopedTestPalette::darkShadow());
    EXPECT_EQ(plain.palette().color(QPalette::Base), ScopedTestPalette::highlight());
    EXPECT_EQ(custom.BkColor(), QColor(255, 255, 0));
}
