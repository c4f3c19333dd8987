// The splash window, the hyperlink label and the hover button.
#include "ui/views/Splash.h"
#include "app/ZanApp.h"
#include "foundation/db/ShellOpen.h"
#include "platform/ui/MessageBus.h"
#include "ui/views/StaticLink.h"
#include "ui/views/TrackLookButton.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace zan {
namespace {

// Makes the folder under the working directory on first use. mkpath also succeeds when the folder
// exists, so each picture test can call this without caring which one runs first.
QString outDir() {
    const QString dir = QDir::currentPath() + QStringLiteral("/pictures");
    QDir().mkpath(dir);
    return dir;
}

// The enabled flag and the current splash are static state, shared by the tests in this process.
// SetUp switches the flag on, and TearDown closes a splash that is left over and switches it off
// again, so no test inherits a window from the one before.
class Splash : public ::testing::Test {
public:
    void SetUp() override { CSplashWnd::EnableSplashScreen(true); }
    void TearDown() override {
        if (CSplashWindow::Current()) CSplashWindow::Current()->HideSplashScreen();
        // No event loop runs between tests, so objects handed to deleteLater would linger. They
        // are destroyed here, while main, the window the splash was shown for, still exists.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CSplashWnd::EnableSplashScreen(false);
    }
    QMainWindow main;
};

TEST_F(Splash, ItShowsOnceTheSizeOfItsPictureAndOnlyWhenEnabled) {
    CSplashWnd::EnableSplashScreen(false);
    // The return value says whether this call created a splash. While the flag is off it is false
    // and Current() stays null.
    EXPECT_FALSE(CSplashWindow::ShowSplashScreen(&main, 1, QStringLiteral("4.2.0")));
    EXPECT_EQ(CSplashWindow::Current(), nullptr);

    CSplashWnd::EnableSplashScreen(true);
    ASSERT_TRUE(CSplashWindow::ShowSplashScreen(&main, 1, QStringLiteral("4.2.0")));
    CSplashWindow* first = CSplashWindow::Current();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->size(), CSplashWindow::Picture(1).size());
    EXPECT_TRUE(first->windowFlags() & Qt::FramelessWindowHint);
    // A second request while it shows creates nothing.
    EXPECT_FALSE(CSplashWindow::ShowSplashScreen(&main, 2, QStringLiteral("4.2.0")));
    EXPECT_EQ(CSplashWindow::Current(), first);
    EXPECT_TRUE(first->grab().save(outDir() + QStringLiteral("/splash.png")));
}

TEST_F(Splash, TheVersionLineSitsWithinThePictureOfEachLine) {
    for (int line : {1, 2, 3}) {
        const QPixmap pic = CSplashWindow::Picture(line);
        EXPECT_GT(pic.height(), CSplashWindow::VersionY(line)) << line;
    }
    // The loop above compares strictly, so a version line at 620 needs a picture at least 621
    // pixels high, and one at 300 needs at least 301.
    EXPECT_EQ(CSplashWindow::VersionY(2), 620);
    EXPECT_EQ(CSplashWindow::VersionY(3), 300);
    ASSERT_TRUE(CSplashWindow::ShowSplashScreen(&main, 2, QStringLiteral("4.2.0")));
    EXPECT_TRUE(CSplashWindow::Current()->grab().save(outDir() + QStringLiteral("/splash-jov.png")));
}

TEST_F(Splash, AKeyOrAClickClosesItAndIsEaten) {
    // Round 0 sends a key and round 1 a mouse press. Each round shows a new splash, because the
    // round before has closed its own.
    for (int kind = 0; kind < 2; ++kind) {
        ASSERT_TRUE(CSplashWindow::ShowSplashScreen(&main, 1, QStringLiteral("4.2.0")));
        bool eaten = false;
        if (kind == 0) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
            eaten = CSplashWindow::PreTranslateAppMessage(&key);
        } else {
            // The right button is used, so closing must not depend on the left one.
            QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton,
                              Qt::RightButton, Qt::NoModifier);
            eaten = CSplashWindow::PreTranslateAppMessage(&click);
        }
        EXPECT_TRUE(eaten) << kind;
        // Current() has to be null as soon as the call returns, before the deferred delete below
        // has run. ShowSplashScreen refuses while a splash is current, so the next round relies on
        // this.
        EXPECT_EQ(CSplashWindow::Current(), nullptr) << kind;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Other messages pass, and with no splash nothing is eaten.
    ASSERT_TRUE(CSplashWindow::ShowSplashScreen(&main, 1, QStringLiteral("4.2.0")));
    // This is a plain QEvent that merely carries the MouseMove type. The filter has to decide by
    // type() alone here; casting it to QMouseEvent and reading a position would be invalid.
    QEvent move(QEvent::MouseMove);
    EXPECT_FALSE(CSplashWindow::PreTranslateAppMessage(&move));
    CSplashWindow::Current()->HideSplashScreen();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    EXPECT_FALSE(CSplashWindow::PreTranslateAppMessage(&key));
}

TEST_F(Splash, ItClosesByItselfAfterItsTimer) {
    ASSERT_TRUE(CSplashWindow::ShowSplashScreen(&main, 1, QStringLiteral("4.2.0")));
    QElapsedTimer t;
    t.start();
    // qWait runs the event loop, without which the splash's timer could not fire. The 5000 ms
    // limit turns a splash that never closes into a failed check instead of an endless loop.
    while (CSplashWindow::Current() && t.elapsed() < 5000)
        QTest::qWait(50);
    EXPECT_EQ(CSplashWindow::Current(), nullptr);
    // The lower bound catches a splash that vanishes at once. Polling in 50 ms steps can make the
    // reading late, but not early.
    EXPECT_GE(t.elapsed(), 850);
}

// The reduced-colours flag decides at 16 bits: 16 counts as high colour without it and not with
// it. 24 bits counts even with the flag set, while 8 and 15 do not count without it.
TEST(HighColour, SixteenBitsCountUnlessColoursAreReduced) {
    struct Case {
        int depth;
        bool reduced, high;
    };
    for (const Case& c : {Case{8, false, false}, Case{15, false, false}, Case{16, false, true},
                          Case{16, true, false}, Case{24, true, true}, Case{32, false, true}})
        EXPECT_EQ(HighColourDisplay(c.depth, c.reduced), c.high) << c.depth << " " << c.reduced;
}

// ---- Hyperlink label ----------------------------------------------------------------

class StaticLinkTest : public ::testing::Test {
public:
    // One entry for each launch: the program, a space, then its arguments joined by spaces.
    QStringList started;
    // Replaces the process-wide starter, so a click is recorded here instead of starting a
    // program. The lambda captures this, so it must not outlive the fixture; TearDown puts back
    // the starter that SetShellStarter returned.
    ShellStarter previous = SetShellStarter([this](const QString& program, const QStringList& args) {
        started << program + u' ' + args.join(u' ');
        return answer;
    });
    // What the starter reports back. It is read at the time of the call, so a test can change it
    // after the starter is installed.
    bool answer = true;
    void TearDown() override { SetShellStarter(previous); }
};

TEST_F(StaticLinkTest, AClickOpensTheLinkOrTheTextAndTurnsPurple) {
    CStaticLink link(QStringLiteral("https://example.com/zan"));
    link.setText(QStringLiteral("Sito web"));
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(link.m_color, QColor(0, 0, 255));
    QTest::mouseClick(&link, Qt::LeftButton);
    ASSERT_EQ(started.size(), 1);
    // The address may sit anywhere in the recorded line, so the check does not depend on which
    // program is asked to open it.
    EXPECT_TRUE(started[0].contains(QStringLiteral("https://example.com/zan")));
    EXPECT_EQ(link.m_color, QColor(128, 0, 128));

    // Without a link of its own the label uses its text as the address.
    CStaticLink byText;
    byText.setText(QStringLiteral("https://example.com/assistenza"));
    EXPECT_TRUE(byText.OpenLink());
    EXPECT_TRUE(started.last().contains(QStringLiteral("assistenza")));
}

TEST_F(StaticLinkTest, ItStaysUnderlinedInAFontGivenLater) {
    // Draws a label at a fixed size, so two images differ only through the font passed in. The
    // font is set last, replacing whatever the constructor and setText had prepared.
    const auto image = [](const QFont& font) {
        CStaticLink link(QStringLiteral("https://example.com"));
        link.setText(QStringLiteral("Sito web"));
        link.setFont(font);
        link.resize(120, 24);
        return link.grab().toImage();
    };
    QFont bold = QApplication::font();
    bold.setBold(true);
    QFont underlined = bold;
    underlined.setUnderline(true);
    // Equal images mean that the label adds the underline itself: the plain bold font must come
    // out just like the underlined one.
    EXPECT_EQ(image(bold), image(underlined));
}

TEST_F(StaticLinkTest, NothingToOpenDoesNothingAndARefusalStaysBlue) {
    // With neither link nor text the starter is not called at all. The answer is still true here,
    // so the blue colour comes from having nothing to open, not from a refusal.
    CStaticLink empty;
    QTest::mouseClick(&empty, Qt::LeftButton);
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(empty.m_color, QColor(0, 0, 255));

    // Now the starter is called but reports failure. OpenLink passes that on, and the colour
    // changes only after a successful start.
    answer = false;
    CStaticLink refused(QStringLiteral("https://example.com"));
    EXPECT_FALSE(refused.OpenLink());
    EXPECT_EQ(refused.m_color, QColor(0, 0, 255));
}

// ---- Hover button -------------------------------------------------------------------

class Parent : public QWidget, public CMessageTarget {
public:
    // Keeps code and wParam in order of arrival, so a test can check which button spoke and when.
    // The third argument is not kept.
    LResult OnMessage(unsigned code, WParam wParam, LParam) override {
        messages.push_back({code, wParam});
        return 1;
    }
    std::vector<std::pair<unsigned, WParam>> messages;
};

// A single flat colour lets one pixel tell which picture is in use.
QPixmap square(QColor colour) {
    QPixmap p(16, 16);
    p.fill(colour);
    return p;
}

TEST(TrackLookButton, EnteringAndLeavingTellTheParentAndRaiseTheBorder) {
    Parent parent;
    // The parent owns the button and deletes it, so the test does not.
    auto* button = new CTrackLookButton(&parent);
    button->setText(QStringLiteral("Prezzi"));
    ASSERT_TRUE(button->LoadBitmaps(square(Qt::blue), square(Qt::red)));
    // sendEvent delivers at once, so the state can be checked on the next line without a real
    // pointer or an event loop.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(button, &enter);
    EXPECT_TRUE(button->IsHover());
    EXPECT_EQ(button->BorderState(), CTrackLookButton::Raised);
    EXPECT_EQ(button->CurrentPicture().toImage().pixelColor(0, 0), QColor(Qt::red));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_FALSE(button->IsHover());
    EXPECT_EQ(button->BorderState(), CTrackLookButton::Flat);
    ASSERT_EQ(parent.messages.size(), 2u);
    // The button's own address travels in wParam, which lets one parent tell several buttons
    // apart.
    EXPECT_EQ(parent.messages[0], std::make_pair(1074u, WParam(button)));
    EXPECT_EQ(parent.messages[1], std::make_pair(1075u, WParam(button)));

    // A button that has the focus (hover and raised border already set)
    // still tells the parent when the mouse enters and leaves it.
    parent.messages.clear();
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(button, &focusIn);
    // Focus alone sets the hover flag, so the enter handler cannot use that flag to decide whether
    // the parent has already been told. The list was cleared before the focus event, so exactly
    // two messages below also show that gaining focus sends none.
    EXPECT_TRUE(button->IsHover());
    QApplication::sendEvent(button, &enter);
    QApplication::sendEvent(button, &leave);
    ASSERT_EQ(parent.messages.size(), 2u);
    EXPECT_EQ(parent.messages[0].first, 1074u);
    EXPECT_EQ(parent.messages[1].first, 1075u);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(button, &focusOut);
    // Its tooltip stays up for the longest time.
    EXPECT_EQ(button->toolTipDuration(), 32767);

    parent.show();
    parent.activateWindow();
    // Qt gives keyboard focus within the active window, so IsFocused() after the click depends on
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(button->IsFocused());
    EXPECT_EQ(button->BorderState(), CTrackLookButton::Raised);
}

TEST(TrackLookButton, PicturesAndTextFollowTheFourAlignments) {
    CTrackLookButton button;
    button.setText(QStringLiteral("Glossario"));
    ASSERT_TRUE(button.LoadBitmaps(square(Qt::blue)));
    const QRect client(0, 0, 120, 60);
    // The text is measured in the button's own font, so the expected positions hold whatever font
    // the machine uses.
    const int tw = QFontMetrics(button.font()).horizontalAdvance(button.text());
    QRect pic, text;
    button.SetAlignment(0);
    button.Layout(client, pic, text);
    EXPECT_EQ(pic.left(), 5 + tw + 5);
    // Margins of 5 and 2 leave 110 by 56 of the client area. Its centre is at y = (2 + 57) / 2 =
    // 29, so the 16 pixel picture starts at 21.
    EXPECT_EQ(pic.top(), QRect(5, 2, 110, 56).center().y() - 8); // vertically centred
    button.SetAlignment(1);
    button.Layout(client, pic, text);
    EXPECT_EQ(pic.left(), 5);
    EXPECT_EQ(text.left(), 5 + 16 + 5);
    button.SetAlignment(2);
    button.Layout(client, pic, text);
    // The centre is at x = (5 + 114) / 2 = 59 in whole numbers, so the picture starts at 51.
    EXPECT_EQ(pic.left(), QRect(5, 2, 110, 56).center().x() - 8);
    EXPECT_EQ(pic.top(), 2);
    button.SetAlignment(3);
    button.Layout(client, pic, text);
    EXPECT_EQ(text.top(), 2 + 16 + 5);
    button.SetAlignment(7); // outside 0..3: unchanged
    EXPECT_EQ(button.Alignment(), 3);
}

TEST(TrackLookButton, ADisabledButtonDrawsItsDisabledPictureAndEmbossedText) {
    CTrackLookButton button;
    button.setEnabled(false);
    EXPECT_TRUE(button.IsDisabled());
    button.setText(QStringLiteral("Prezzi"));
    ASSERT_TRUE(button.LoadBitmaps(square(Qt::blue), {}, square(Qt::gray)));
    // The hover picture was passed empty, and the third one is chosen because the button is
    // disabled.
    EXPECT_EQ(button.CurrentPicture().toImage().pixelColor(0, 0), QColor(Qt::gray));
    button.resize(120, 40);
    const QImage image = button.grab().toImage();
    // The highlight copy of the text shows beside the shadow one.
    const QColor light = button.palette().color(QPalette::Light);
    const QColor dark = button.palette().color(QPalette::Dark);
    bool hasLight = false, hasDark = false;
    // The scan leaves out the edges and the left 30 pixels, so matches come from the text area.
    // Colours must match exactly: a smoothed glyph edge blends with its background and does not
    // count, but one full pixel of each colour is enough.
    for (int y = 5; y < 35; ++y)
        for (int x = 30; x < 115; ++x) {
            const QColor c = image.pixelColor(x, y);
            hasLight |= c == light;
            hasDark |= c == dark;
        }
    EXPECT_TRUE(hasLight);
    EXPECT_TRUE(hasDark);
    EXPECT_TRUE(button.grab().save(outDir() + QStringLiteral("/hover-button-disabled.png")));
    button.setEnabled(true);
    EXPECT_FALSE(button.IsDisabled());
    // A failed load does not keep the earlier picture: the enabled button had the blue one, and
    // now has none.
    EXPECT_FALSE(button.LoadBitmaps(QStringLiteral("/no/such/picture.png")));
    EXPECT_TRUE(button.CurrentPicture().isNull());
}

} // namespace
} // namespace zan
