// The section pane's caption buttons and the 2D pane: its commands, view
// menu, redraw conditions and the mouse messages passed to its view.
#include "tests/ui/FrameFixture.h"

#include "foundation/db/ShellOpen.h"
#include "foundation/text/Language.h"
#include "sections/framework/BaseSect.h"
#include "ui/views/Pane2D.h"
#include "ui/views/WorkspaceBar.h"
#include "ui/views/WorkspaceCaption.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace zantest {
namespace {

using namespace zan;

// A drawing view that records what the pane asks of it.
struct FakeView : I2DDrawingView {
    // Held by value, so it lives exactly as long as the view that hands out its address.
    QWidget widget;
    QStringList calls;
    QWidget* Widget() override { return &widget; }
    void SetViewKind(int kind) override { calls << QStringLiteral("kind %1").arg(kind); }
    void OnZoomOut() override { calls << QStringLiteral("zoom out"); }
    void OnZoomIn() override { calls << QStringLiteral("zoom in"); }
    void OnSaveDrawingAs() override { calls << QStringLiteral("save"); }
    bool Redraw(COffer& o, int textHeight) override {
        calls << QStringLiteral("redraw %1").arg(textHeight);
        // Copies the height as it stands during the call, which lets a test tell whether the pane
        // worked it out before drawing or only afterwards.
        drawingHeight = o.AltezzaDisegnoProduzione();
        return true;
    }
    double drawingHeight = 0;
    void OnMouse(int kind, const QPoint& p) override {
        calls << QStringLiteral("mouse %1 %2,%3").arg(kind).arg(p.x()).arg(p.y());
    }
};

TEST(WorkspaceCaption, TheFanStatusIsPolledUntilReadyAndTheFolderButtonOpensTheDocuments) {
    QDockWidget pane(QStringLiteral("Tavio S.p.a"));
    bool ready = false;
    QString folder = QStringLiteral("/home/sales/Documents/Tavio/");
    // Both lambdas capture by reference, so changing ready or folder later in the test changes
    // what the caption reads without installing it again.
    CWorkspaceCaption* c = InstallCaptionButtons(
        pane, [&] { return ready; }, [&] { return folder; });
    ASSERT_EQ(pane.titleBarWidget(), c);
    EXPECT_EQ(c->FanButton()->Kind(), 118);
    EXPECT_EQ(c->FolderButton()->Kind(), 117);
    EXPECT_EQ(c->FanButton()->toolTip(), QStringLiteral("Ziehl Fan data not ready"));
    EXPECT_EQ(c->FolderButton()->toolTip(), QStringLiteral("Open Document folder"));
    EXPECT_TRUE(c->Polling());
    // The icon is kept as an image because the status change must alter its pixels too, not only
    // the tooltip.
    const QImage before = c->FanButton()->icon().pixmap(11, 11).toImage();

    // The timer's handler is called directly, so the test neither waits nor depends on the polling
    // interval.
    c->OnTimer();
    EXPECT_TRUE(c->Polling()) << "still not ready";
    ready = true;
    c->OnTimer();
    EXPECT_FALSE(c->Polling());
    EXPECT_EQ(c->FanButton()->toolTip(), QStringLiteral("Ziehl Fan ready"));
    EXPECT_NE(c->FanButton()->icon().pixmap(11, 11).toImage(), before);

    // The caption follows the pane's title.
    pane.setWindowTitle(QStringLiteral("Filtro a celle"));
    EXPECT_EQ(c->Caption()->text(), QStringLiteral("Filtro a celle"));

    QStringList started;
    // Records the command line instead of starting a program, and returns true as a successful
    // start would. The starter it replaces is kept in old.
    const ShellStarter old = SetShellStarter([&](const QString& program, const QStringList& args) {
        started << program + u' ' + args.join(u' ');
        return true;
    });
    c->FanButton()->click(); // no action
    EXPECT_TRUE(started.isEmpty());
    // The assignment inside the call changes the path the folder lambda returns, and the directory
    // exists before the button is clicked.
    QDir().mkpath(folder = QDir::tempPath() + QStringLiteral("/zan-docs-caption"));
    c->FolderButton()->click();
    ASSERT_EQ(started.size(), 1);
    // Only the end is compared, since the program that opens folders is not part of what is tested
    // here.
    EXPECT_TRUE(started[0].endsWith(folder)) << started[0].toStdString();
    SetShellStarter(old);

    // Ready from the start: no polling.
    QDockWidget other;
    EXPECT_FALSE(InstallCaptionButtons(
                     other, [] { return true; }, [] { return QString(); })
                     ->Polling());
}

TEST(WorkspaceCaption, ThePaneCannotBeClosedWhileTheOfferIsLocked) {
    QMainWindow window;
    window.setCentralWidget(new QWidget(&window));
    auto* pane = new QDockWidget(QStringLiteral("Tavio S.p.a"), &window);
    window.addDockWidget(Qt::BottomDockWidgetArea, pane);
    bool locked = true;
    // The fourth argument is the lock query; it reads the local flag at the time of asking, so
    // clearing the flag below takes effect on the installed caption.
    CWorkspaceCaption* c = InstallCaptionButtons(
        *pane, [] { return true; }, [] { return QString(); }, [&] { return locked; });
    window.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(pane->isVisible());

    EXPECT_FALSE(c->CanBeClosed());
    // Triggering a checkable action flips its check mark before the pane reacts, so a refused
    // close must also put the mark back.
    pane->toggleViewAction()->trigger(); // the main window's pane menu
    EXPECT_TRUE(pane->isVisible());
    EXPECT_TRUE(pane->toggleViewAction()->isChecked()) << "the menu still shows the pane";
    // QWidget::close returns false when the close event is ignored, which shows that the refusal
    // covers a direct close as well as the menu.
    EXPECT_FALSE(pane->close());
    EXPECT_TRUE(pane->isVisible());

    locked = false;
    EXPECT_TRUE(c->CanBeClosed());
    pane->toggleViewAction()->trigger();
    EXPECT_FALSE(pane->isVisible());
    EXPECT_FALSE(pane->toggleViewAction()->isChecked());
}

TEST(Pane2DText, HeightBySectionsAndUnitLength) {
    struct Case {
        int sections;
        double length;
        int height;
    };
    // Expected heights run from 50 for one section of length 2000 to 80 for twelve of 7001. The
    // lengths include the neighbours 4000 and 4001, 7000 and 7001, but the section count changes
    // along with them.
    for (const Case& c : {Case{1, 2000, 50}, Case{4, 4000, 50}, Case{5, 3000, 55}, Case{7, 4001, 65},
                          Case{8, 7000, 70}, Case{12, 7001, 80}})
        EXPECT_EQ(CWorkspace2DBar::TextHeight(c.sections, c.length), c.height)
            << c.sections << " " << c.length;
}

// The pane under test is a separate one inside host, fed with the offer of the frame's document
// and a recording view. Sections added through doc therefore show up in the pane's next redraw.
class Pane2D : public FrameFixture {
public:
    void SetUp() override {
        FrameFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked before the offer is used.
        if (HasFatalFailure()) return;
        auto v = std::make_unique<FakeView>();
        // The raw pointer is taken before the move; the pane owns the view from then on, so it may
        // be used only while the pane lives.
        view = v.get();
        pane = std::make_unique<CWorkspace2DBar>([this] { return &offer(); }, std::move(v), &host);
        host.resize(400, 300);
        pane->resize(400, 300);
        host.show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        // The pane goes first because it reaches the offer through its lambda. Deleting it also
        // removes it from host's children, so host does not delete it a second time.
        pane.reset();
        FrameFixture::TearDown();
    }
    QWidget host;
    std::unique_ptr<CWorkspace2DBar> pane;
    FakeView* view = nullptr;
};

TEST_F(Pane2D, CommandsRedrawOnlyAUnitWithSectionsAndPickTheViewKind) {
    // No sections: the view kind changes, nothing is drawn.
    EXPECT_TRUE(pane->OnCommand(32905));
    // The kind is still passed to the view with an empty unit; only the redraw is left out.
    EXPECT_EQ(view->calls, QStringList{QStringLiteral("kind 0")});
    view->calls.clear();

    ASSERT_NE(doc->AddSezione(SezFiltroCella, -1), nullptr);
    EXPECT_TRUE(pane->OnCommand(32905));
    EXPECT_TRUE(pane->OnCommand(32909));
    EXPECT_EQ(pane->ViewKind(), 4);
    // Worked out after the section is added, since the text height depends on the section count
    // and the unit's length. It stays valid below because neither changes again.
    const QString redraw =
        QStringLiteral("redraw %1").arg(CWorkspace2DBar::TextHeight(1, offer().GetLunghezzaUta()));
    EXPECT_EQ(view->calls, (QStringList{QStringLiteral("kind 0"), redraw, QStringLiteral("kind 4"), redraw}));
    EXPECT_FALSE(offer().DisegnoProduzione) << "the drawing flag is cleared after the redraw";
    {
        // The drawing's height is worked out for the view before it draws.
        const double kept = offer().AltezzaDisegnoProduzione();
        // An impossible height, so a leftover value cannot pass for one worked out during
        // RedrawUnit.
        offer().AltezzaDisegnoProduzione() = -1;
        EXPECT_TRUE(pane->RedrawUnit());
        EXPECT_GT(view->drawingHeight, 0);
        EXPECT_EQ(view->drawingHeight, offer().CalcAltezzaDisegno());
        offer().AltezzaDisegnoProduzione() = kept;
        view->calls.removeLast();
    }

    view->calls.clear();
    // The ids do not follow the kinds: 32908, 32906, 32907 and 32910 give 1, 2, 3 and 5, while
    // 32905 and 32909 gave 0 and 4 above.
    for (int id : {32908, 32906, 32907, 32910, 32902, 32903, 32904, 32900})
        EXPECT_TRUE(pane->OnCommand(id)) << id;
    // The order of the entries matters: zoom out is followed directly by zoom in, with no redraw
    // between them.
    EXPECT_EQ(view->calls, (QStringList{QStringLiteral("kind 1"), redraw, QStringLiteral("kind 2"), redraw,
                                        QStringLiteral("kind 3"), redraw, QStringLiteral("kind 5"), redraw,
                                        QStringLiteral("zoom out"), QStringLiteral("zoom in"), redraw,
                                        QStringLiteral("save"), redraw}));
    // False tells the caller that the pane does not handle this command.
    EXPECT_FALSE(pane->OnCommand(32911));
}

TEST_F(Pane2D, TheViewMenuTakesTheScreenTexts) {
    QMenu* menu = pane->ViewMenu();
    ASSERT_EQ(menu->actions().size(), 6);
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << a->text();
    // Text 43194 comes before 43193, so the menu's order is not that of the text numbers.
    EXPECT_EQ(texts,
              (QStringList{theTextTable.Text(43191), theTextTable.Text(43192), theTextTable.Text(43194),
                           theTextTable.Text(43193), theTextTable.Text(43195), theTextTable.Text(43196)}));
    // The fifth entry, text 43195, leads to the same kind as command 32909.
    menu->actions().at(4)->trigger();
    EXPECT_EQ(pane->ViewKind(), 4);
}

TEST_F(Pane2D, MouseMessagesReachTheViewOnlyInsideIt) {
    const int top = pane->ToolBar()->height();
    ASSERT_GT(top, 0);
    // The view fills what the toolbar leaves of the 400 by 300 pane, so its origin lies top pixels
    // below the pane's.
    EXPECT_EQ(view->widget.geometry(), QRect(0, top, 400, 300 - top));
    EXPECT_FALSE(pane->RouteMouse(1, QPoint(10, top / 2))) << "a click on the toolbar stays with the pane";
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, top + 15), QPointF(20, top + 15), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pane.get(), &press);
    // The view gets its own coordinates: the press at (20, top + 15) in the pane arrives as 20,15.
    // A left press is passed as kind 1.
    EXPECT_EQ(view->calls, QStringList{QStringLiteral("mouse 1 20,15")});
    // The right button goes on, the middle one stays with the pane.
    QMouseEvent right(QEvent::MouseButtonRelease, QPointF(30, top + 5), QPointF(30, top + 5), Qt::RightButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pane.get(), &right);
    // The button state differs by event: a press carries the middle button as held, a release
    // carries none.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent middle(type, QPointF(20, top + 15), QPointF(20, top + 15), Qt::MiddleButton,
                           type == QEvent::MouseButtonPress ? Qt::MiddleButton : Qt::NoButton,
                           Qt::NoModifier);
        QCoreApplication::sendEvent(pane.get(), &middle);
    }
    // The list was not cleared, so the left press is still its first entry; the right release adds
    // kind 4 and the two middle events add nothing.
    EXPECT_EQ(view->calls, (QStringList{QStringLiteral("mouse 1 20,15"), QStringLiteral("mouse 4 30,5")}));
}

TEST_F(Pane2D, WithoutADrawingViewThePaneShowsAnEmptyAreaAndDrawsNothing) {
    ASSERT_NE(doc->AddSezione(SezFiltroCella, -1), nullptr);
    CWorkspace2DBar empty([this] { return &offer(); }, nullptr, &host);
    // The unit has a section here, so the false comes from the missing view and not from an empty
    // unit.
    EXPECT_FALSE(empty.RedrawUnit());
    // Zoom and view-kind commands still count as handled, although there is no view to pass them
    // to.
    EXPECT_TRUE(empty.OnCommand(32903));
    EXPECT_TRUE(empty.OnCommand(32905));
    EXPECT_NE(empty.findChild<QWidget*>(QStringLiteral("Workspace2DEmpty")), nullptr);
}

TEST_F(Pane2D, TheFramePutsTheCaptionButtonsOnTheSectionPane) {
    // This test uses the frame's own section pane, not the 2D pane the fixture builds.
    auto* caption = qobject_cast<CWorkspaceCaption*>(frame->m_wndWorkspace->titleBarWidget());
    ASSERT_NE(caption, nullptr);
    // Showing no view may change the pane's title, and the caption's label must agree with it
    // afterwards.
    frame->m_wndWorkspace->ShowView(nullptr, 0);
    EXPECT_EQ(caption->Caption()->text(), frame->m_wndWorkspace->windowTitle());
    // The offer's lock: a stored LOCKED above 0.
    EXPECT_TRUE(caption->CanBeClosed());
    // The lock is read from the offer when asked, so setting and clearing the field changes the
    // answer without a new caption.
    offer().LOCKED = 1;
    EXPECT_FALSE(caption->CanBeClosed());
    offer().LOCKED = 0;
    EXPECT_TRUE(caption->CanBeClosed());
}

} // namespace
} // namespace zantest
