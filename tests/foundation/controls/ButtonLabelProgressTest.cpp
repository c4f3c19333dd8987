// The coloured button's drawing, the label's colours and fonts and the
// status-bar progress bar.
#include "Palette.h"
#include "foundation/controls/views/ClrButton.h"
#include "foundation/controls/views/Label.h"
#include "foundation/controls/views/ProgressBar.h"
#include "foundation/controls/views/StatusProgress.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

using namespace zan::controls;
using P = ScopedTestPalette;

namespace {
QImage shot(QWidget& w) {
    return w.grab().toImage();
}
} // namespace

TEST(CClrButton, RaisedFrameAndOwnBackground) {
    P palette;
    CClrButton button(QStringLiteral("Calc"));
    button.resize(80, 24);
    button.SetColors(Qt::white, Qt::red);
    const QImage img = shot(button);
    EXPECT_EQ(img.pixelColor(0, 0), P::highlight());
    EXPECT_EQ(img.pixelColor(1, 1), P::light());
    EXPECT_EQ(img.pixelColor(79, 23), P::darkShadow());
    EXPECT_EQ(img.pixelColor(78, 22), P::shadow());
    EXPECT_EQ(img.pixelColor(5, 5), QColor(Qt::red));
}

TEST(CClrButton, DefaultButtonIsOutlinedAndPressedIsSunken) {
    P palette;
    CClrButton button(QStringLiteral("Calc"));
    button.resize(80, 24);
    button.setDefault(true);
    QImage img = shot(button);
    EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(79, 12), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(1, 1), P::highlight()); // the raised frame inside the outline
    EXPECT_EQ(img.pixelColor(2, 2), P::light());

    button.setDefault(false);
    button.setDown(true);
    img = shot(button);
    EXPECT_EQ(img.pixelColor(0, 0), P::darkShadow());
    EXPECT_EQ(img.pixelColor(79, 23), P::darkShadow());
    EXPECT_EQ(img.pixelColor(1, 1), P::shadow());
    EXPECT_EQ(img.pixelColor(78, 22), P::shadow());
}

TEST(CClrButton, PressedTextMovesOneDownAndRight) {
    P palette;
    CClrButton button(QStringLiteral("W"));
    button.resize(60, 30);
    button.SetColors(Qt::black, Qt::white);
    auto ink = [](const QImage& img) {
        QRect box;
        for (int y = 3; y < img.height() - 3; ++y)
            for (int x = 3; x < img.width() - 3; ++x)
                if (img.pixelColor(x, y).lightness() < 128) box |= QRect(x, y, 1, 1);
        return box;
    };
    const QRect up = ink(shot(button));
    button.setDown(true);
    const QRect down = ink(shot(button));
    ASSERT_FALSE(up.isEmpty());
    EXPECT_EQ(down.topLeft() - up.topLeft(), QPoint(1, 1));
}

TEST(CClrButton, LongTextStaysOnOneClippedLine) {
    P palette;
    CClrButton button(QStringLiteral("WWWW WWWW WWWW WWWW WWWW"));
    button.resize(60, 60);
    button.SetColors(Qt::black, Qt::white);
    const QImage img = shot(button);
    int top = img.height(), bottom = -1, left = img.width(), right = -1;
    for (int y = 3; y < img.height() - 3; ++y)
        for (int x = 3; x < img.width() - 3; ++x)
            if (img.pixelColor(x, y).lightness() < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(bottom, top);
    EXPECT_LE(bottom - top + 1, QFontMetrics(button.font()).height()); // not wrapped
    EXPECT_LE(left, 8);                                                // runs past both edges
    EXPECT_GE(right, img.width() - 9);
}

TEST(CClrButton, FocusRectangleLiesFourPixelsInside) {
    P palette;
    QWidget window;
    window.resize(120, 40);
    CClrButton button(QString(), &window);
    button.setGeometry(0, 0, 80, 24);
    button.SetColors(QColor(0, 0, 200), Qt::white);
    window.show();
    window.activateWindow();
    button.setFocus();
    if (!QTest::qWaitForWindowActive(&window) || !button.hasFocus())
        GTEST_SKIP() << "no focus on this platform";
    const QImage img = shot(button);
    auto inkOnColumn = [&](int x) {
        int n = 0;
        for (int y = 5; y < 19; ++y)
            n += img.pixelColor(x, y) == QColor(0, 0, 200);
        return n;
    };
    EXPECT_GT(inkOnColumn(4), 0); // the dotted focus rectangle
    EXPECT_EQ(inkOnColumn(3), 0);
    EXPECT_EQ(inkOnColumn(5), 0);
    EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::black)); // focused: outlined
}

TEST(CClrButton, DisabledShowsFaceColourAndEngravedText) {
    P palette;
    CClrButton button(QStringLiteral("WWWW"));
    button.resize(80, 24);
    button.SetColors(Qt::white, Qt::red);
    button.setEnabled(false);
    EXPECT_EQ(button.DisabledBackgroundColor(), P::face());
    const QImage img = shot(button);
    EXPECT_EQ(img.pixelColor(5, 5), P::face());
    bool grey = false, white = false;
    for (int y = 2; y < 22; ++y)
        for (int x = 2; x < 78; ++x) {
            const QColor c = img.pixelColor(x, y);
            grey |= c == QColor(0x80, 0x80, 0x80);
            white |= c == QColor(0xFF, 0xFF, 0xFF);
        }
    EXPECT_TRUE(grey);
    EXPECT_TRUE(white);
}

TEST(CLabel, ColoursAndParentBackground) {
    P palette;
    QWidget parent;
    parent.resize(100, 30);
    QPalette pp = parent.palette();
    pp.setColor(QPalette::Window, QColor(0, 128, 0));
    parent.setPalette(pp);
    parent.setAutoFillBackground(true);
    CLabel label(QString(), &parent);
    label.setGeometry(10, 5, 50, 20);
    // No background of its own: the parent's shows through.
    EXPECT_FALSE(label.BkColor().has_value());
    EXPECT_EQ(shot(parent).pixelColor(30, 15), QColor(0, 128, 0));
    label.SetBkColor(QColor(0, 0, 128));
    EXPECT_EQ(shot(parent).pixelColor(30, 15), QColor(0, 0, 128));

    label.SetTextColor(QColor(200, 0, 0));
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(200, 0, 0));
}

TEST(CLabel, FontChanges) {
    CLabel label(QStringLiteral("Title"));
    label.SetFontBold(true);
    EXPECT_EQ(label.font().weight(), QFont::Bold);
    label.SetFontBold(false);
    EXPECT_EQ(label.font().weight(), QFont::Normal);
    label.SetFontItalic(true);
    EXPECT_TRUE(label.font().italic());
    label.SetFontSize(14);
    EXPECT_EQ(label.font().pixelSize(), 14);
    label.SetFontSize(0); // refused
    EXPECT_EQ(label.font().pixelSize(), 14);
    const QString longName(40, u'F');
    label.SetFontName(longName);
    EXPECT_EQ(label.font().family(), longName.left(31));
}

namespace {
struct MainWindowFixture : ::testing::Test {
    MainWindowFixture() {
        status = new QStatusBar;
        status->setSizeGripEnabled(false);
        main.setStatusBar(status);
        status->setGeometry(0, 0, 400, 20);
        status->showMessage(QStringLiteral("Previous"));
    }
    QMainWindow main;
    QStatusBar* status;
};
} // namespace

TEST_F(MainWindowFixture, BarTakesItsShareOfThePaneAndTextMovesIt) {
    CProgressBar bar; // finds the main window's status bar
    ASSERT_TRUE(bar.HasWindow());
    const QRect pane = status->contentsRect();
    const QRect got = bar.Bar()->geometry();
    EXPECT_EQ(got.left(), pane.left());
    EXPECT_EQ(got.width(), pane.width() - (60 * pane.width()) / 100);
    EXPECT_EQ(got.top(), pane.top() + pane.height() / 10);
    EXPECT_EQ(got.height(), pane.height() - 2 * (pane.height() / 10));
    if (pane.width() == 400) {
        EXPECT_EQ(got.width(), 160);
    }

    bar.SetText(QStringLiteral("Saving"));
    const QFontMetrics fm(status->font());
    EXPECT_EQ(bar.Bar()->geometry().left(), pane.left() + fm.horizontalAdvance(QStringLiteral("Saving")) +
                                                4 * fm.horizontalAdvance(u' ') + 16);
    EXPECT_EQ(status->currentMessage(), QStringLiteral("Saving"));
}

TEST_F(MainWindowFixture, StepsWrapAndDestructionShowsTheIdleText) {
    {
        CProgressBar bar(QString(), 40, 4);
        ASSERT_TRUE(bar.HasWindow());
        EXPECT_EQ(bar.Bar()->value(), 0);
        for (int i = 0; i < 4; ++i)
            bar.StepIt();
        EXPECT_EQ(bar.Bar()->value(), 4);
        bar.StepIt(); // past the end: back to the start
        EXPECT_LT(bar.Bar()->value(), 4);
        bar.Clear();
        EXPECT_FALSE(bar.Bar()->isVisibleTo(status));
        bar.StepIt(); // shows it again
        EXPECT_TRUE(bar.Bar()->isVisibleTo(status));
    }
    EXPECT_EQ(status->currentMessage(), CProgressBar::IdleMessage());
    EXPECT_EQ(status->findChildren<QProgressBar*>().size(), 0); // nothing left behind
}

TEST(CProgressBar, WithoutMainWindowNothingHappens) {
    CProgressBar bar;
    EXPECT_FALSE(bar.HasWindow());
    bar.SetRange(0, 10, 1);
    bar.SetText(QStringLiteral("x"));
    bar.StepIt();
    bar.Clear();
}

TEST_F(MainWindowFixture, InstalledMakerGivesTheStatusBarsProgressBar) {
    InstallStatusProgressBar();
    {
        std::unique_ptr<zan::IStatusProgress> progress = zan::MakeStatusProgress();
        QProgressBar* shown = status->findChild<QProgressBar*>();
        ASSERT_NE(shown, nullptr);
        progress->SetText(QStringLiteral("Pag. 1"));
        EXPECT_EQ(status->currentMessage(), QStringLiteral("Pag. 1"));
        progress->SetStep(15);
        progress->StepIt();
        EXPECT_EQ(shown->value(), 15);
    }
    zan::SetStatusProgressMaker({});
    EXPECT_EQ(status->findChildren<QProgressBar*>().size(), 0);
    EXPECT_EQ(status->currentMessage(), CProgressBar::IdleMessage());
}

namespace {
// Counts the paints of a widget and the bar value each one showed.
struct PaintCounter : QObject {
    explicit PaintCounter(QWidget* w) : widget(w) { w->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == widget && e->type() == QEvent::Paint) {
            ++paints;
            if (auto* bar = qobject_cast<QProgressBar*>(widget)) lastValue = bar->value();
        }
        return false;
    }
    QWidget* widget;
    int paints = 0;
    int lastValue = -1;
};
} // namespace

// A report steps its bar and changes its text hundreds of times a second
// without returning to the event loop: the bar and the pane are painted at
// once at a bounded rate, and the event loop paints the state they end in.
TEST_F(MainWindowFixture, ManyStepsAndTextsPaintAtABoundedRate) {
    main.resize(600, 200);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    CProgressBar bar;
    ASSERT_TRUE(bar.HasWindow());
    QApplication::processEvents();
    PaintCounter barPaints(bar.Bar()), panePaints(status);
    QElapsedTimer clock;
    clock.start();
    constexpr int kSteps = 3000;
    for (int i = 0; i < kSteps; ++i) {
        bar.SetText(i % 2 ? QStringLiteral("Pag. 1") : QStringLiteral("Sezione %1").arg(i));
        bar.SetStep(i % 2 ? 15 : 20);
        bar.StepIt();
    }
    const qint64 elapsed = clock.elapsed();
    // One paint at once per interval that passed, and one for the first change.
    const qint64 bound = elapsed / zan::RepaintPacer::kInterval.count() + 2;
    EXPECT_LE(barPaints.paints, bound) << elapsed << " ms";
    EXPECT_LE(panePaints.paints, bound) << elapsed << " ms";
    // What the loop ended in is painted once the event loop runs.
    const int shown = bar.Bar()->value();
    QApplication::processEvents();
    EXPECT_EQ(barPaints.lastValue, shown);
    EXPECT_EQ(status->currentMessage(), QStringLiteral("Pag. 1"));
    EXPECT_GT(panePaints.paints, 0);
}

namespace {
// The pane text each paint of the status bar's message area showed.
struct TextPaints : QObject {
    explicit TextPaints(QStatusBar* s) : status(s) { s->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == status && e->type() == QEvent::Paint) {
            const QRect area = status->contentsRect();
            // The message is drawn at the pane's left, left of the bar.
            if (static_cast<QPaintEvent*>(e)->region().contains(QPoint(area.left() + 2, area.center().y())))
                shown = status->currentMessage();
        }
        return false;
    }
    QStatusBar* status;
    QString shown;
};
} // namespace

// A unit's load sets each section's name and steps the bar once it is read,
// without returning to the event loop: a paint at once shows every change
// made since the last one, the text as well as the bar, also when the call
// that paints changes nothing itself.
TEST_F(MainWindowFixture, APaintAtOnceShowsEveryChangeLeftForIt) {
    main.resize(600, 200);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    CProgressBar bar;
    ASSERT_TRUE(bar.HasWindow());
    QApplication::processEvents();
    TextPaints text(status);
    PaintCounter barPaints(bar.Bar());
    const int wait = int(zan::RepaintPacer::kInterval.count()) + 10;

    QTest::qSleep(wait);
    bar.StepIt();                             // painted at once
    bar.SetText(QStringLiteral("Sezione 2")); // left for the next paint
    QTest::qSleep(wait);                      // the section is read
    bar.StepIt();
    EXPECT_EQ(text.shown, QStringLiteral("Sezione 2"));

    bar.SetText(QStringLiteral("Sezione 3")); // left for the next paint
    QTest::qSleep(wait);
    bar.SetText(QStringLiteral("Sezione 3"));
    EXPECT_EQ(text.shown, QStringLiteral("Sezione 3"));
    EXPECT_EQ(barPaints.lastValue, bar.Bar()->value());

    bar.StepIt(); // left for the next paint
    QTest::qSleep(wait);
    bar.SetStep(0);
    bar.StepIt(); // moves it no further
    EXPECT_EQ(barPaints.lastValue, bar.Bar()->value());
}
