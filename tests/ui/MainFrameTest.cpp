// The main frame's creation in its modes, menus, tool-tips, bars, keyboard
// access and the frame step; screenshots of the frame in its modes.
#include "airprops/charts/MollierControl.h"
#include "foundation/controls/views/Label.h"
#include "foundation/controls/views/ProgressBar.h"
#include "foundation/options/OptionsSettings.h"
#include "foundation/options/views/ConfigSheet.h"
#include "foundation/options/views/Themes.h"
#include "foundation/text/Language.h"
#include "foundation/translation/views/ArchiviSheet.h"
#include "platform/profile/Profile.h"
#include "production/views/ProduzioneInfoView.h"
#include "tests/ui/FrameFixture.h"
#include "ui/views/CommandTable.h"
#include "ui/views/DialogBar.h"
#include "ui/views/FrameStep.h"
#include "ui/views/InfoOfferSheet.h"
#include "ui/views/RibbonBar.h"
#include "ui/views/WorkspaceBar.h"
#include "ui/views/ZanView.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace zantest {
namespace {

using zan::CMainFrame;

// The switches a frame is created with.
struct Switches {
    bool ribbon = false;
    int usoInterno = 0;
    bool cloud = false;
    int line = 1;
    int theme = -1; // -1: none stored
    int zan2d = -1;
    int dpi = 0; // 0: the screen's
};

// A started program whose frame is created with the given switches.
class FrameWith : public ::testing::Test {
protected:
    void make(const Switches& s) {
        sw = s;
        // The demo brand fixes product line 1; the frame reads the line number only.
        ASSERT_TRUE(program->start()) << program->messages->texts().join(u'\n').toStdString();
        program->app->m_nProductLine = s.line;
        auto set = [](const char* key, int value) {
            if (value == -1)
                ::theConfigNumbers.remove(QString::fromLatin1(key));
            else
                ::theConfigNumbers[QString::fromLatin1(key)] = value;
        };
        set("SHOWRIBBONBAR", s.ribbon ? 1 : -1);
        set("THEMERODOZI", s.theme);
        set("SELZAN2D", s.zan2d);
        auto& p = program->app->profile();
        p.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Uso Interno"), s.usoInterno);
        p.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("CLOUDACT"), s.cloud ? 1 : 0);
        doc = std::make_unique<zan::CZanDoc>();
        ASSERT_TRUE(doc->OnNewDocument(program->app->OfferSettings()));
        frame = std::make_unique<CMainFrame>(*program->app, *doc);
        frame->m_nDpi = s.dpi;
        ASSERT_TRUE(frame->LoadFrame());
    }
    void TearDown() override {
        frame.reset();
        doc.reset();
    }
    // A new program for the next case.
    void fresh() {
        TearDown();
        program.reset();
        program = std::make_unique<StartedProgram>();
    }
    static QString text(int id) { return theTextTable.Text(id).trimmed(); }
    QList<int> buttons(QToolBar* bar) const {
        QList<int> ids;
        if (!bar) return ids;
        for (QAction* a : bar->actions())
            if (!a->isSeparator() && a->data().isValid()) ids << a->data().toInt();
        return ids;
    }
    QMenu* topMenu(int index) const { return frame->TopMenus().value(index); }
    QMenu* submenu(int top, int index) const { return topMenu(top)->actions().at(index)->menu(); }
    QList<int> commandsOf(QMenu* menu) const {
        QList<int> ids;
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && !a->menu()) ids << a->data().toInt();
        return ids;
    }

    Switches sw;
    std::unique_ptr<StartedProgram> program = std::make_unique<StartedProgram>();
    QStringList unscriptedDialogs;
    zan::ScopedDialogScript dialogs{FailUnscriptedDialogs(unscriptedDialogs)};
    std::unique_ptr<zan::CZanDoc> doc;
    std::unique_ptr<CMainFrame> frame;
};

// Writes a picture of a widget under the build tree's screenshot folder.
QString saveShot(QWidget& widget, const QString& name, qreal scale = 1.0) {
    QDir().mkpath(QStringLiteral("screenshots/frame"));
    const QString file = QStringLiteral("screenshots/frame/%1.png").arg(name);
    QImage image(widget.size() * scale, QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    widget.render(&image);
    image.save(file);
    return file;
}

void showAt(QWidget& w, QSize size) {
    w.resize(size);
    w.show();
    QApplication::processEvents();
    w.resize(size);
    QApplication::processEvents();
}

TEST_F(FrameWith, WithoutTheRibbonSwitchTheFrameHasMenusToolbarAndTranslatedTexts) {
    make({});
    EXPECT_FALSE(frame->IsRibbonOn());
    EXPECT_EQ(frame->m_wndRibbonBar, nullptr);
    EXPECT_EQ(frame->windowTitle(), text(25010));
    ASSERT_EQ(frame->TopMenus().size(), 6);
    const int captions[] = {12501, 12580, 12660, 12650, 12610};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(topMenu(i)->title().remove(u'&'), text(captions[i])) << i;
    EXPECT_EQ(topMenu(5)->title(), QStringLiteral("?")); // kept
    EXPECT_EQ(topMenu(0)->actions().first()->text().remove(u'&'), text(12500));
    EXPECT_EQ(submenu(2, 4)->title().remove(u'&'), text(10050));
    // Line 1: the coil submenu ends with 10440, the recovery one with 10441.
    EXPECT_EQ(submenu(2, 0)->actions().last()->text().remove(u'&'), text(10440));
    EXPECT_EQ(submenu(2, 4)->actions().last()->text().remove(u'&'), text(10441));
    // Each menu's items carry distinct mnemonics.
    for (QMenu* menu : frame->TopMenus()) {
        QSet<QChar> keys;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            const qsizetype at = a->text().indexOf(u'&');
            if (at < 0) continue; // every letter taken
            EXPECT_FALSE(keys.contains(a->text().at(at + 1).toLower())) << a->text().toStdString();
            keys.insert(a->text().at(at + 1).toLower());
        }
    }
    // The machine combo replaced button 106.
    QComboBox* combo = frame->MachineCombo();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->width(), 230);
    EXPECT_EQ(combo->view()->minimumWidth(), 300);
    EXPECT_FALSE(buttons(frame->m_wndToolBar).contains(106));
    EXPECT_EQ(frame->m_wndToolBar->actions().indexOf(frame->m_wndToolBar->actions().at(13)), 13);
    EXPECT_NE(frame->m_wndToolBar->widgetForAction(frame->m_wndToolBar->actions().at(13)), nullptr);
    EXPECT_TRUE(unscriptedDialogs.isEmpty());
}

TEST_F(FrameWith, MenuModeBarsFollowInternalUseProductLineAndCloud) {
    struct Case {
        int uso, line;
        bool cloud;
        bool template_, bom, cad, cloudBar, cloudDocked;
        bool has32825, has32899, has32852, bom32898;
    };
    const Case cases[] = {
        {0, 1, false, false, false, false, false, false, false, false, false, false},
        {5, 1, true, false, false, false, true, false, true, true, false, false},
        {10, 1, false, false, true, true, false, false, true, true, true, false},
        {10, 2, true, true, true, true, true, true, true, true, true, true},
        {0, 2, false, false, false, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "uso " << c.uso << " line " << c.line << " cloud " << c.cloud);
        fresh();
        make({.usoInterno = c.uso, .cloud = c.cloud, .line = c.line});
        EXPECT_EQ(frame->m_wndTemplateBar != nullptr, c.template_);
        EXPECT_EQ(frame->m_wndBomBar != nullptr, c.bom);
        EXPECT_EQ(frame->m_wndCadBar != nullptr, c.cad);
        EXPECT_EQ(frame->m_wndCloudBar != nullptr, c.cloudBar);
        if (frame->m_wndCloudBar) {
            EXPECT_EQ(frame->toolBarArea(frame->m_wndCloudBar) == Qt::TopToolBarArea &&
                          !frame->m_wndCloudBar->isHidden(),
                      c.cloudDocked);
        }
        const auto main = buttons(frame->m_wndToolBar);
        EXPECT_EQ(main.contains(32825), c.has32825);
        EXPECT_EQ(main.contains(32899), c.has32899);
        EXPECT_EQ(main.contains(32852), c.has32852);
        if (frame->m_wndBomBar) {
            EXPECT_EQ(buttons(frame->m_wndBomBar).contains(32898), c.bom32898);
        }
        if (frame->m_wndCadBar) {
            EXPECT_FALSE(buttons(frame->m_wndCadBar).contains(32872));
            EXPECT_EQ(buttons(frame->m_wndCadBar).size(), 7);
        }
        // Docking order, left to right: main, bill of materials, template, CAD.
        if (c.uso >= 10) {
            EXPECT_LT(frame->m_wndToolBar->x(), frame->m_wndBomBar->x() + 1);
        }
    }
}

TEST_F(FrameWith, TheRibbonFollowsEveryConditionOfItsTable) {
    struct Case {
        int uso, line;
        bool cloud;
        QList<int> categories;
        QList<int> pricePanel; // commands of panel 12507 (empty: no category 12498)
        bool cloudPanel;
    };
    const Case cases[] = {
        {0, 1, true, {12492}, {}, false},
        {5, 1, false, {12492, 12498}, {32825}, false},
        {10, 1, true, {12492, 12498, 12499}, {32825, 32852, 32884, 32892}, true},
        {10, 2, false, {12492, 12498, 12499, 12511}, {32825, 32852, 32884, 32892, 32898}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "uso " << c.uso << " line " << c.line);
        fresh();
        make({.ribbon = true, .usoInterno = c.uso, .cloud = c.cloud, .line = c.line});
        zan::CRibbonBar* ribbon = frame->m_wndRibbonBar;
        ASSERT_NE(ribbon, nullptr);
        // No menu bar, no toolbar combo, no translated menus.
        EXPECT_TRUE(frame->TopMenus().isEmpty());
        EXPECT_EQ(frame->m_wndToolBar, nullptr);
        EXPECT_EQ(frame->m_pToolbarCombo, nullptr);
        QList<int> categories;
        for (auto* cat : ribbon->Categories())
            for (int id : {12492, 12498, 12499, 12511})
                if (cat->Title() == text(id)) categories << id;
        EXPECT_EQ(categories, c.categories);
        if (auto* prices = ribbon->Category(text(12498))) {
            QList<int> ids;
            for (QWidget* e : prices->Panels().front()->Elements())
                ids << e->property("commandId").toInt();
            EXPECT_EQ(ids, c.pricePanel);
            EXPECT_EQ(prices->Panels().size(), c.uso >= 10 ? 2u : 1u);
        }
        auto* home = ribbon->Categories().front();
        bool cloudPanel = false;
        for (auto* p : home->Panels())
            cloudPanel = cloudPanel || p->Title() == text(12506);
        EXPECT_EQ(cloudPanel, c.cloudPanel);
        EXPECT_EQ(ribbon->FindButton(32898) != nullptr, c.uso >= 10 && c.line == 2);
        // The combo 106 of panel 12493 is the machine combo.
        ASSERT_NE(frame->MachineCombo(), nullptr);
        EXPECT_EQ(frame->MachineCombo(), ribbon->FindCombo(106));
        // 32833 and 32834 have no large picture: small buttons.
        EXPECT_EQ(ribbon->FindButton(32833)->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        EXPECT_EQ(ribbon->FindButton(32777)->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        // Application menu: four entries, the exit button below.
        QList<int> menu;
        for (QAction* a : ribbon->ApplicationMenu()->actions())
            if (!a->isSeparator()) menu << a->data().toInt();
        EXPECT_EQ(menu, (QList<int>{32773, 32828, 57606, 57664, 57665}));
    }
}

TEST_F(FrameWith, PaneWidthsScaleWithTheDotsPerInch) {
    make({.zan2d = 1, .dpi = 144});
    EXPECT_EQ(frame->m_wndLamBar->property("initialWidth").toInt(), 300);
    EXPECT_EQ(frame->m_wndWorkspace1->property("initialWidth").toInt(), 315);
    ASSERT_NE(frame->m_wnd2D, nullptr);
    EXPECT_EQ(frame->m_wnd2D->property("initialWidth").toInt(), 525);
    EXPECT_FALSE(frame->m_wnd2D->features() & QDockWidget::DockWidgetClosable);
    EXPECT_EQ(frame->m_wndProps->property("initialWidth").toInt(), 375);
    EXPECT_FALSE(frame->m_wndProps->features() & QDockWidget::DockWidgetClosable);
    // The client area's windows.
    EXPECT_EQ(frame->centralWidget(), static_cast<QWidget*>(frame->m_pUnitView));
    EXPECT_EQ(frame->m_wndWorkspace->windowTitle(), QStringLiteral("Tavio S.p.a"));
    EXPECT_EQ(frame->m_wndWorkspace1->windowTitle(), text(40010));
    ASSERT_NE(frame->m_pDwgView, nullptr);
    EXPECT_TRUE(frame->m_pDwgView->Widget()->isHidden());
    EXPECT_TRUE(frame->m_pInfoView->isHidden());
    EXPECT_EQ(frame->m_pInfoView->parentWidget(), frame->m_wndWorkspace->Host());
    EXPECT_TRUE(frame->m_wndLamBar->isHidden());
}

TEST_F(FrameWith, ProductLine2NeverHasThe2DPane) {
    make({.line = 2, .zan2d = 1});
    EXPECT_EQ(frame->m_wnd2D, nullptr);
    // Line 2's menu texts: the coil submenu ends with 10441, recovery with 10440.
    EXPECT_EQ(submenu(2, 0)->actions().last()->text().remove(u'&'), text(10441));
    EXPECT_EQ(submenu(2, 4)->actions().last()->text().remove(u'&'), text(10440));
}

TEST_F(FrameWith, PopupMenusLoseTheCommandsTheProductLineDoesNotOffer) {
    for (int line : {1, 2}) {
        SCOPED_TRACE(line);
        fresh();
        make({.line = line});
        for (QMenu* menu : frame->findChildren<QMenu*>())
            Q_EMIT menu->aboutToShow();
        QList<int> all;
        for (QMenu* menu : frame->findChildren<QMenu*>())
            all << commandsOf(menu);
        for (int id : {32893, 32883})
            EXPECT_FALSE(all.contains(id)) << id;
        for (int id : {31035, 31036})
            EXPECT_EQ(all.contains(id), line == 2) << id;
        for (int id : {31009, 31013, 31014, 31027, 31032, 31005, 32877})
            EXPECT_EQ(all.contains(id), line == 1) << id;
        EXPECT_TRUE(all.contains(31010));
    }
}

// The menu texts go to the entries of the menu resource by their places
// there: after the pop-ups lost the commands the line does not offer, a
// change of language gives every entry its own text again, and the entries
// the frame added to the menus keep theirs.
TEST_F(FrameWith, MenuTextsAppliedAgainAfterPruningKeepTheirEntries) {
    for (int line : {1, 2}) {
        SCOPED_TRACE(line);
        fresh();
        make({.line = line});
        const std::pair<int, int> texts[] = {
            {32777, 12500}, {32775, 12510}, {32776, 12520},
            {32828, 12530}, {32823, 12540}, {32822, 12550},
            {57606, 12560}, {57665, 12570}, {32774, 12590},
            {32778, 12600}, {32831, 12555}, {32834, 12655},
            {32838, 12750}, {32839, 12760}, {31031, 10230},
            {31024, 10240}, {31025, 10220}, {31033, line == 2 ? 10441 : 10440},
            {31010, 10290}, {31011, 10300}, {31012, 10310},
            {31006, 10370}, {31007, 10360}, {31018, 10250},
            {31019, 10260}, {31039, 10270}, {31004, 10410},
            {31003, 10415}, {31021, 10350}, {31020, 10390},
            {31015, 10400}, {32876, 10420}, {32773, 12670},
            {59392, 12620}, {59393, 12630}, {57664, 12640}};
        zan::CCommandTable& c = frame->Commands();
        const QString added = c.Action(32833)->text().remove(u'&');
        for (QMenu* menu : frame->findChildren<QMenu*>())
            Q_EMIT menu->aboutToShow();
        frame->ApplyMenuTexts();
        for (auto [command, id] : texts)
            EXPECT_EQ(c.Action(command)->text().remove(u'&'), text(id)) << command;
        EXPECT_EQ(c.Action(32833)->text().remove(u'&'), added);
    }
}

TEST_F(FrameWith, MenuTextListsStopAtTheirEndOrAtMinusOne) {
    make({});
    QMenu menu(QStringLiteral("Res"));
    for (const char* t : {"a", "b", "c"})
        menu.addAction(QString::fromLatin1(t));
    menu.insertSeparator(menu.actions().at(1));
    CMainFrame::ApplyMenuTextList(&menu, {12501, 12500});
    EXPECT_EQ(menu.title(), text(12501));
    EXPECT_EQ(menu.actions().at(0)->text(), text(12500));
    EXPECT_EQ(menu.actions().at(2)->text(), QStringLiteral("b")); // list shorter: kept
    CMainFrame::ApplyMenuTextList(&menu, {-1, 12510, -1, 12520});
    EXPECT_EQ(menu.title(), text(12501)); // -1 keeps the caption
    EXPECT_EQ(menu.actions().at(0)->text(), text(12510));
    EXPECT_EQ(menu.actions().at(2)->text(), QStringLiteral("b"));
    EXPECT_EQ(menu.actions().at(3)->text(), QStringLiteral("c"));
}

TEST_F(FrameWith, ToolTipsByCommandId) {
    make({});
    struct Tip {
        int command;
        int textId; // 0: a fixed text
        const char* fixed;
    };
    const Tip tips[] = {{32777, 12500, nullptr},        {32853, 150376, nullptr},
                        {32872, 150385, nullptr},       {40002, 150388, nullptr},
                        {57665, 240, nullptr},          {32825, 0, "Dettaglio prezzi"},
                        {57664, 0, "About Tavio - Zan"}};
    for (const Tip& t : tips) {
        QString out;
        ASSERT_TRUE(frame->GetToolbarButtonToolTipText(t.command, out)) << t.command;
        EXPECT_EQ(out, t.textId ? text(t.textId) : QString::fromLatin1(t.fixed)) << t.command;
        EXPECT_FALSE(out.isEmpty()) << t.command;
        EXPECT_EQ(frame->Commands().Action(t.command)->toolTip(), out) << t.command;
    }
    QString out = QStringLiteral("x");
    EXPECT_FALSE(frame->GetToolbarButtonToolTipText(31010, out));
}

TEST_F(FrameWith, StatusBarDialogBarAndProgress) {
    make({});
    QStatusBar* bar = frame->statusBar();
    for (int pane = 0; pane < 4; ++pane) {
        auto* icon = bar->findChild<QLabel*>(QStringLiteral("paneIcon%1").arg(pane));
        ASSERT_NE(icon, nullptr);
        EXPECT_FALSE(icon->pixmap().isNull()) << pane;
        frame->SetPaneText(pane, QStringLiteral("p%1").arg(pane));
        EXPECT_EQ(frame->PaneText(pane), QStringLiteral("p%1").arg(pane));
    }
    EXPECT_EQ(bar->findChild<QLabel*>(QStringLiteral("pane1"))->parentWidget()->width(), 180);
    EXPECT_EQ(zan::theSharedImageList.size(), 25);
    // 19 to 24 are the sheet-metal pane's own pictures: each drawn, and none
    // a copy of another image of the list.
    const auto picture = [](int i) { return zan::theSharedImageList.at(i).pixmap(16, 16).toImage(); };
    for (int i = 19; i < 25; ++i) {
        EXPECT_FALSE(zan::theSharedImageList.at(i).isNull()) << i;
        for (int j = 0; j < 25; ++j) {
            if (j == i) continue;
            EXPECT_NE(picture(i), picture(j)) << i << " " << j;
        }
    }
    for (int id : zan::CMyDialogBar::kLabelIds) {
        frame->SetDialogBarText(id, QStringLiteral("t%1").arg(id));
        EXPECT_EQ(frame->DialogBarText(id), QStringLiteral("t%1").arg(id));
    }
    EXPECT_FALSE(frame->m_wndDlgBar->isHidden());
    frame->show();
    auto* progress = frame->BeginStatusProgress(4);
    ASSERT_NE(progress, nullptr);
    ASSERT_TRUE(progress->HasWindow());
    EXPECT_EQ(progress->Bar()->maximum(), 4);
    frame->StepStatusProgress();
    EXPECT_EQ(progress->Bar()->value(), 1);
    frame->EndStatusProgress();
    EXPECT_EQ(frame->m_pStatusProgress, nullptr);
    frame->StepStatusProgress(); // nothing to step
}

TEST_F(FrameWith, ThemeAtCreationDefaultsTo5) {
    make({});
    EXPECT_EQ(zan::options::CurrentTheme(), 5);
    fresh();
    make({.theme = 6});
    EXPECT_EQ(zan::options::CurrentTheme(), 6);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(0x2D, 0x2D, 0x30));
    {
        // The ribbon's panel titles take the theme's text colour.
        fresh();
        make({.ribbon = true, .theme = 6});
        auto* title = frame->m_wndRibbonBar->findChild<QLabel*>(QStringLiteral("RibbonPanelTitle"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->palette().color(QPalette::WindowText),
                  QApplication::palette().color(QPalette::WindowText));
    }
    // The options sheet's hooks reach the application and this dialog bar.
    zan::options::OptionsContext ctx;
    frame->FillThemeHooks(ctx);
    ctx.applyTheme(1);
    ::theConfigNumbers[QStringLiteral("THEMERODOZI")] = 1;
    ctx.applyDialogBarTheme();
    EXPECT_EQ(zan::options::CurrentTheme(), 1);
    EXPECT_EQ(frame->m_wndDlgBar->Label(1160)->TextColor(), zan::options::BarTextColour());
    zan::options::ApplyTheme(5);
}

TEST_F(FrameWith, TheProgramsOptionsContextRecoloursThisFramesDialogBarWhileItLives) {
    make({});
    zan::options::OptionsContext& ctx = program->app->m_optionsContext;
    ASSERT_TRUE(ctx.applyTheme);
    ASSERT_TRUE(ctx.applyDialogBarTheme);
    ::theConfigNumbers[QStringLiteral("THEMERODOZI")] = 1;
    ctx.applyTheme(1);
    ctx.applyDialogBarTheme();
    EXPECT_EQ(frame->m_wndDlgBar->Label(1160)->TextColor(), zan::options::BarTextColour());
    EXPECT_EQ(frame->m_wndDlgBar->Label(1081)->TextColor(), zan::options::BarTextColour());
    // The frame gone, the options sheet no longer reaches it.
    frame.reset();
    EXPECT_FALSE(ctx.applyDialogBarTheme);
    EXPECT_TRUE(ctx.applyTheme);
    zan::options::ApplyTheme(5);
}

TEST_F(FrameWith, ThePropertySheetsTakeTheirTabIconsFromTheSharedImageList) {
    make({});
    const QList<QIcon>& shared = zan::theSharedImageList;
    ASSERT_GT(shared.size(), 17);
    auto same = [&](const QIcon& icon, int image) {
        return !icon.isNull() && icon.cacheKey() == shared.at(image).cacheKey();
    };
    // The options sheet: general page 13, display page 12.
    zan::options::CConfigSheet options(QStringLiteral("Options"), program->app->m_optionsContext);
    options.InitDialog();
    ASSERT_EQ(options.Tabs()->count(), 2);
    EXPECT_TRUE(same(options.Tabs()->tabIcon(0), 13));
    EXPECT_TRUE(same(options.Tabs()->tabIcon(1), 12));
    // The archives sheet: image 9.
    zan::translation::CArchiviSheet archives(QStringLiteral("Archives"));
    archives.InitDialog();
    EXPECT_TRUE(same(archives.Tabs()->tabIcon(0), 9));
    // The offer information sheet's pages: 13 and 9.
    EXPECT_TRUE(same(zan::InfoOfferTabIcon(13), 13));
    EXPECT_TRUE(same(zan::InfoOfferTabIcon(9), 9));
    EXPECT_TRUE(zan::InfoOfferTabIcon(999).isNull());
}

TEST_F(FrameWith, KeyboardShortcutsReachTheirCommands) {
    make({});
    std::map<int, int> runs;
    for (int id : {32777, 32775, 32776, 32823, 32880, 32895, 32883})
        frame->Commands().SetHandler(id, [&runs, id] { ++runs[id]; });
    // The test command as with the test offers open and internal use.
    frame->Commands().SetUpdateHandler(32883, [](zan::CCommandTable::State& s) { s.enabled = true; });
    // Printing is on for a unit with only glossary items.
    frame->Offer()->VociGlossario.push_back({});
    showAt(*frame, QSize(1000, 700));
    QApplication::setActiveWindow(frame.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QWidget* target = frame->m_pUnitView;
    target->setFocus();
    QTest::keyClick(target, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_F4);
    QTest::keyClick(target, Qt::Key_F11);
    QTest::keyClick(target, Qt::Key_F9);
    for (int id : {32777, 32775, 32776, 32823, 32880, 32895, 32883})
        EXPECT_EQ(runs[id], 1) << id;
    // F10 opens the menu bar.
    QTest::keyClick(target, Qt::Key_F10);
    EXPECT_EQ(frame->menuBar()->activeAction(), frame->TopMenus().first()->menuAction());
}

TEST_F(FrameWith, TheToolbarsButtonsAreReachedWithTheKeyboard) {
    make({.usoInterno = 10, .cloud = true});
    int runs = 0;
    frame->Commands().SetHandler(32853, [&] { ++runs; });
    for (QToolBar* bar :
         {frame->m_wndToolBar, frame->m_wndBomBar, frame->m_wndCadBar, frame->m_wndCloudBar}) {
        ASSERT_NE(bar, nullptr);
        for (QAction* a : bar->actions()) {
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a));
            if (!button) continue;
            EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus) << a->data().toInt();
        }
    }
    showAt(*frame, QSize(1200, 700));
    auto* button =
        qobject_cast<QToolButton*>(frame->m_wndToolBar->widgetForAction(frame->Commands().Action(32853)));
    ASSERT_NE(button, nullptr);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(runs, 1);
}

TEST_F(FrameWith, TheRibbonIsReachedWithF10AndWalkedWithTheArrows) {
    make({.ribbon = true, .usoInterno = 10});
    int news = 0;
    frame->Commands().SetHandler(32777, [&] { ++news; });
    frame->Commands().SetHandler(32775, [] {});
    showAt(*frame, QSize(1200, 700));
    QApplication::setActiveWindow(frame.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    frame->m_pUnitView->setFocus();
    QTest::keyClick(frame->m_pUnitView, Qt::Key_F10);
    QTabBar* tabs = frame->m_wndRibbonBar->Tabs();
    EXPECT_TRUE(tabs->hasFocus());
    QTest::keyClick(tabs, Qt::Key_Right);
    EXPECT_EQ(tabs->currentIndex(), 1);
    QTest::keyClick(tabs, Qt::Key_Left);
    EXPECT_EQ(tabs->currentIndex(), 0);
    QTest::keyClick(tabs, Qt::Key_Down);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->property("commandId").toInt(), 32777);
    QTest::keyClick(focus, Qt::Key_Return);
    EXPECT_EQ(news, 1);
    QTest::keyClick(focus, Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget()->property("commandId").toInt(), 32775);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_TRUE(tabs->hasFocus());
}

TEST_F(FrameWith, TheRibbonsApplicationMenuIsReachedFromTheTabs) {
    make({.ribbon = true});
    showAt(*frame, QSize(1200, 700));
    QApplication::setActiveWindow(frame.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    frame->m_pUnitView->setFocus();
    QTest::keyClick(frame->m_pUnitView, Qt::Key_F10);
    QTabBar* tabs = frame->m_wndRibbonBar->Tabs();
    ASSERT_TRUE(tabs->hasFocus());
    // Left of the first tab: the application button; Down opens its menu.
    QTest::keyClick(tabs, Qt::Key_Left);
    QToolButton* app = frame->m_wndRibbonBar->ApplicationButton();
    EXPECT_TRUE(app->hasFocus());
    QTest::keyClick(app, Qt::Key_Down);
    QMenu* menu = frame->m_wndRibbonBar->ApplicationMenu();
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
    // Right goes back to the tabs.
    app->setFocus();
    QTest::keyClick(app, Qt::Key_Right);
    EXPECT_TRUE(tabs->hasFocus());
}

TEST_F(FrameWith, TheMachineComboRunsTheOfferSelectionInMenuMode) {
    make({});
    int selects = 0;
    frame->Commands().SetHandler(32775, [&] { ++selects; });
    frame->MachineCombo()->addItem(QStringLiteral("A"));
    Q_EMIT frame->MachineCombo()->activated(0);
    EXPECT_EQ(selects, 1);
    // In production-drawing mode the command is off.
    frame->m_bProduzione = true;
    frame->Commands().UpdateAll();
    EXPECT_FALSE(frame->MachineCombo()->isEnabled());
    EXPECT_FALSE(frame->Commands().Execute(106));
    // The bill of materials (32852) and 32873 are enabled.
    EXPECT_TRUE(frame->Commands().Action(32852)->isEnabled());
    EXPECT_TRUE(frame->Commands().Action(32873)->isEnabled());
}

TEST_F(FrameWith, TheRibbonsMachineComboTakesNoTypedEntries) {
    make({.ribbon = true});
    int switches = 0;
    frame->Commands().SetHandler(106, [&] { ++switches; });
    QComboBox* combo = frame->MachineCombo();
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(combo->lineEdit(), nullptr);
    combo->addItem(QStringLiteral("A - ZAN 12"), 1);
    combo->addItem(QStringLiteral("B - ZAN 20"), 2);
    combo->setCurrentIndex(0);
    // A text that names no machine row adds no entry and switches nothing.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("nonsense"));
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(switches, 0);
    // The name of a row selects it.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("B - ZAN 20"));
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentData().toInt(), 2);
    EXPECT_EQ(switches, 1);
}

TEST_F(FrameWith, TheSectionPaneFollowsHalfTheClientHeight) {
    make({});
    showAt(*frame, QSize(1000, 800));
    const int top = frame->m_wndWorkspace->geometry().top();
    EXPECT_NEAR(top, frame->height() / 2, 12);
    showAt(*frame, QSize(1000, 600));
    EXPECT_NEAR(frame->m_wndWorkspace->geometry().top(), frame->height() / 2, 12);
}

TEST_F(FrameWith, Screenshots) {
    struct Shot {
        const char* name;
        Switches s;
        qreal scale;
    };
    const Shot shots[] = {
        {"menu-empty-start", {}, 1.0},
        {"ribbon-internal-0", {.ribbon = true}, 1.0},
        {"ribbon-internal-10", {.ribbon = true, .usoInterno = 10, .cloud = true}, 1.0},
        {"menu-line2-internal-10", {.usoInterno = 10, .cloud = true, .line = 2}, 1.0},
        {"ribbon-line2-internal-10", {.ribbon = true, .usoInterno = 10, .line = 2}, 1.0},
        {"menu-144dpi", {}, 1.5},
        {"ribbon-144dpi", {.ribbon = true, .usoInterno = 5}, 1.5},
        {"menu-theme-2", {.theme = 2}, 1.0},
        {"ribbon-theme-6", {.ribbon = true, .theme = 6}, 1.0},
    };
    for (const Shot& shot : shots) {
        fresh();
        make(shot.s);
        showAt(*frame, QSize(1280, 800));
        frame->SetDialogBarText(1081, QStringLiteral("ZAN 12"));
        frame->SetDialogBarText(1082, QStringLiteral("12000 m³/h"));
        frame->SetPaneText(0, QStringLiteral("Ready"));
        frame->SetPaneText(1, QStringLiteral("ZAN 12"));
        frame->SetPaneText(2, QStringLiteral("user"));
        frame->SetPaneText(3, QStringLiteral("-1"));
        const QString file = saveShot(*frame, QString::fromLatin1(shot.name), shot.scale);
        EXPECT_TRUE(QFileInfo(file).size() > 0) << file.toStdString();
    }
}

TEST_F(FrameWith, TheFrameStepShowsTheWindowAndLoadsTheOffersParameters) {
    make({});
    TearDown();
    // The step points the report, drawing and bitmap folders into the
    // program folder, which goes with the test: the later tests get the
    // folders of before back.
    struct Cartelle {
        const QString prima[3] = {zan::theCartellaReport(), zan::theCartellaDisegni(), zan::theCartellaBmp()};
        ~Cartelle() {
            zan::theCartellaReport() = prima[0];
            zan::theCartellaDisegni() = prima[1];
            zan::theCartellaBmp() = prima[2];
        }
    } cartelle;
    ASSERT_TRUE(zan::RunFrameStep(*program->app));
    CMainFrame* shown = zan::FrameOfStep();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(shown->isMaximized());
    EXPECT_TRUE(shown->m_bActivated);
    EXPECT_FALSE(shown->Offer()->ParametriCalcolo.empty());
    // The chart printouts' logo is in the bitmap folder.
    EXPECT_TRUE(QFileInfo::exists(
        QDir(CGXMollierControl::BitmapFolder()).filePath(QStringLiteral("logoprnPSICRO.bmp"))));
    // A later activation takes the caller's show command.
    shown->ActivateFrame(1);
    EXPECT_FALSE(shown->isMaximized());
    shown->ActivateFrame(3);
    EXPECT_TRUE(shown->isMaximized());
    shown->ActivateFrame(6);
    EXPECT_TRUE(shown->isMinimized());
    shown->ActivateFrame(0);
    EXPECT_FALSE(shown->isVisible());
    zan::EndFrameStep();
    EXPECT_EQ(zan::FrameOfStep(), nullptr);
    EXPECT_TRUE(unscriptedDialogs.isEmpty());
}

} // namespace
} // namespace zantest
