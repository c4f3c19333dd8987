// The wait dialog: the main window disabled while it shows, its texts and
// bars, Cancel clearing the caller's flag, and Pump ending on a quit.
#include "ui/views/WaitDialog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <map>

namespace zan {
namespace {

class WaitDialogTest : public ::testing::Test {
public:
    QMainWindow main;
    bool goOn = true;
    void SetUp() override { main.show(); }
};

TEST_F(WaitDialogTest, ItDisablesTheMainWindowAndShowsItsDefaults) {
    {
        CWaitDialog wait(&goOn, {}, {}, &main);
        ASSERT_NE(wait.Window(), nullptr);
        EXPECT_TRUE(wait.Window()->isVisible());
        EXPECT_TRUE(wait.Window()->isEnabled());
        EXPECT_FALSE(main.isEnabled());
        // It belongs to the main window (kept above it, no task-bar entry of its own).
        ASSERT_NE(wait.Window()->windowHandle(), nullptr);
        EXPECT_EQ(wait.Window()->windowHandle()->transientParent(), main.windowHandle());
        EXPECT_EQ(wait.Window()->windowTitle(), QStringLiteral("Working"));
        EXPECT_EQ(wait.Line(300)->text(), QStringLiteral("Click Cancel to cancel the operation"));
        EXPECT_EQ(wait.Bar(201)->minimum(), 0);
        EXPECT_EQ(wait.Bar(200)->maximum(), 100);

        wait.SetMessageText(QStringLiteral("Stampa offerta"), QStringLiteral("Unità 1 di 3"));
        wait.SetMessageText(QString(), QStringLiteral("Unità 2 di 3"));
        EXPECT_EQ(wait.Line(300)->text(), QStringLiteral("Stampa offerta"));
        EXPECT_EQ(wait.Line(301)->text(), QStringLiteral("Unità 2 di 3"));
        wait.SetPercentComplete(40, 66);
        QApplication::processEvents();
        const QString dir = QDir::currentPath() + QStringLiteral("/pictures");
        QDir().mkpath(dir);
        EXPECT_TRUE(wait.Window()->grab().save(dir + QStringLiteral("/wait-dialog.png")));
    }
    // Destroyed: the main window is enabled again.
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(goOn);
}

TEST_F(WaitDialogTest, TheBarsKeepToTheirLimits) {
    CWaitDialog wait(&goOn, QStringLiteral("Esportazione"), QStringLiteral("Esportazione in corso"), &main);
    struct Case {
        int first, second, bar201, bar200;
    };
    wait.SetPercentComplete(30, 30);
    for (const Case& c : {Case{-1, 150, 30, 100}, Case{50, -5, 50, 0}, Case{101, 20, 50, 20},
                          Case{0, 100, 0, 100}, Case{100, 0, 100, 0}}) {
        wait.SetPercentComplete(c.first, c.second);
        EXPECT_EQ(wait.Bar(201)->value(), c.bar201) << c.first << " " << c.second;
        EXPECT_EQ(wait.Bar(200)->value(), c.bar200) << c.first << " " << c.second;
    }
    // The loader's single figure drives the second bar.
    static_cast<IWaitProgress&>(wait).SetPercentComplete(75);
    EXPECT_EQ(wait.Bar(200)->value(), 75);
    EXPECT_EQ(wait.Bar(201)->value(), 100);
}

TEST_F(WaitDialogTest, CancelClearsTheFlagClosesAndLaterUpdatesDoNothing) {
    CWaitDialog wait(&goOn, {}, {}, &main);
    wait.CancelButton()->click();
    EXPECT_FALSE(goOn);
    EXPECT_EQ(wait.Window(), nullptr);
    EXPECT_TRUE(main.isEnabled());
    wait.SetMessageText(QStringLiteral("x"), QStringLiteral("y"));
    wait.SetPercentComplete(10, 10);
    EXPECT_TRUE(wait.Pump());
}

TEST_F(WaitDialogTest, PumpRunsPendingWorkAndAnswersFalseOnceTheProgramQuits) {
    CWaitDialog wait(&goOn, {}, {}, &main);
    int ran = 0;
    QMetaObject::invokeMethod(
        &main, [&] { ++ran; }, Qt::QueuedConnection);
    EXPECT_TRUE(wait.Pump());
    EXPECT_EQ(ran, 1);
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
    EXPECT_FALSE(wait.Pump());
    EXPECT_FALSE(wait.Pump());
    // The quit closes the windows, the wait dialog among them.
    EXPECT_EQ(wait.Window(), nullptr);
    EXPECT_TRUE(main.isEnabled());
}

TEST_F(WaitDialogTest, EscapeActsAsCancel) {
    CWaitDialog wait(&goOn, {}, {}, &main);
    wait.Window()->reject();
    EXPECT_FALSE(goOn);
    EXPECT_EQ(wait.Window(), nullptr);
    EXPECT_TRUE(main.isEnabled());
}

// A loader sets the bars for every section it reads without returning to
// the event loop: they are painted at once at a bounded rate, and Pump
// paints the figure they end on.
TEST_F(WaitDialogTest, ManyFiguresPaintTheBarsAtABoundedRate) {
    CWaitDialog wait(&goOn, {}, {}, &main);
    QProgressBar* bar = wait.Bar(200);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wait.Window()));
    QApplication::processEvents();
    struct Counter : QObject {
        int paints = 0, lastValue = -1;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint) {
                ++paints;
                lastValue = static_cast<QProgressBar*>(o)->value();
            }
            return false;
        }
    } counter;
    bar->installEventFilter(&counter);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 2000; ++i)
        wait.SetPercentComplete(i % 101);
    const qint64 elapsed = clock.elapsed();
    EXPECT_LE(counter.paints, elapsed / RepaintPacer::kInterval.count() + 2) << elapsed << " ms";
    EXPECT_EQ(bar->value(), 1999 % 101);
    EXPECT_TRUE(wait.Pump());
    EXPECT_EQ(counter.lastValue, 1999 % 101);
    bar->removeEventFilter(&counter);
}

// A figure left for a later paint is painted by the next call that paints at
// once, also when that call changes nothing or only the other bar: a load
// keeps the thread busy for long after its last figures.
TEST_F(WaitDialogTest, APaintAtOnceShowsTheFiguresLeftForIt) {
    CWaitDialog wait(&goOn, {}, {}, &main);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wait.Window()));
    QApplication::processEvents();
    struct Painted : QObject {
        std::map<QObject*, int> value;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint) value[o] = static_cast<QProgressBar*>(o)->value();
            return false;
        }
    } painted;
    QProgressBar* top = wait.Bar(201);
    QProgressBar* bottom = wait.Bar(200);
    top->installEventFilter(&painted);
    bottom->installEventFilter(&painted);
    const int pause = int(RepaintPacer::kInterval.count()) + 10;

    QTest::qSleep(pause);
    wait.SetPercentComplete(97); // painted at once
    wait.SetPercentComplete(99); // left for the next paint
    QTest::qSleep(pause);
    wait.SetPercentComplete(99);
    EXPECT_EQ(painted.value[bottom], 99);

    wait.SetPercentComplete(40, 50); // left for the next paint
    QTest::qSleep(pause);
    wait.SetPercentComplete(-1, 60);
    EXPECT_EQ(painted.value[top], 40);
    EXPECT_EQ(painted.value[bottom], 60);
    top->removeEventFilter(&painted);
    bottom->removeEventFilter(&painted);
}

} // namespace
} // namespace zan
