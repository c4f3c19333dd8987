/*
 * Builds the main window of the program and then serves small requests on its bars. OnCreate
 * drives the work in a fixed order: settings and theme, command actions, client area, then either
 * menus and toolbars or the ribbon, then status bar, docks and shared pictures. Menus, toolbars
 * and ribbon draw on the same actions of the command table, so handlers, states and texts set once
 * hold wherever a command appears. Two values read from the profile, the internal-use level and
 * the cloud switch, decide together with the product line which bars and buttons are made. The
 * remaining methods read or change the finished bars, and many test for null because a bar may not
 * exist in the current mode or not yet.
 */
#include "airprops/treatment/views/DlgTratSheet.h"
#include "app/ZanApp.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/config/ConfigKeys.h"
#include "foundation/controls/views/ProgressBar.h"
#include "foundation/options/OptionsSettings.h"
#include "foundation/options/views/Themes.h"
#include "foundation/text/Language.h"
#include "foundation/translation/views/ArchiviSheet.h"
#include "platform/profile/Profile.h"
#include "production/views/WorkspaceLamBar.h"
#include "sections/coils/BatteriaEvapSect.h"
#include "sections/coils/views/BatteriaBaseView.h"
#include "ui/views/CommandTable.h"
#include "ui/views/DialogBar.h"
#include "ui/views/MainFrame.h"
#include "ui/views/PropsPane.h"
#include "ui/views/RibbonBar.h"
#include "ui/views/WorkspaceBar.h"
#include "ui/views/ZanView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QResizeEvent>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace zan {

// Stays false until the last step of OnCreate, which sets it together with m_bCreated. If the
// client area cannot be made, OnCreate returns before that step and both keep their earlier value.
bool theFrameCreated = false;

namespace {

// Ribbon captions come from the text table by number; blanks around a stored text are cut so that
// they do not widen the buttons.
QString screenText(int id) {
    return theTextTable.Text(id).trimmed();
}

// Separator in the button lists.
constexpr int kSep = 0;

// The order is also the picture order: MakeToolBar gives the n-th command, separators not counted,
// the n-th picture of the strip. 32776 is the fourth command and takes picture 3; 32774 follows a
// separator and takes picture 4. A command inserted in the middle shifts the pictures of all that
// follow, so the strip has to change with it.
const std::vector<int> kMainToolbar{32777, 32833, 32775, 32776, kSep, 32774, 32778, kSep,  32822, 32823,
                                    32832, 32831, kSep,  106,   kSep, 32852, 32853, 32825, 32899, 57664};
const std::vector<int> kTemplateBar{32965, 32967, 32966, 32959, 32968};
const std::vector<int> kBomBar{32865, 32869, 32819, 32884, 32892, 32898};
const std::vector<int> kCadBar{32849, 32848, 32845, 32843, 32858, kSep, 32844, 32842, 32872};
const std::vector<int> kCloudBar{40000, 40001, 40002};

// The menu bar of menu mode with its built-in texts, which the language's
// texts replace (menu resource 128).
struct MenuItem {
    int command; // 0 separator
    // UTF-8 and used just as a fallback, when the action has no text yet. Separators carry nullptr
    // here, so command must be tested before the text is read.
    const char* text;
};
const std::vector<MenuItem> kFileMenu{
    {32777, "New offer"}, {32775, "Open offer..."}, {32776, "Save offer"},
    {0, nullptr},         {32828, "Archives..."},   {0, nullptr},
    {32823, "Print"},     {32822, "Print preview"}, {57606, "Print setup..."},
    {0, nullptr},         {57665, "Exit"}};
const std::vector<MenuItem> kMachineMenu{{32774, "Size selection..."},
                                         {32778, "Price calculation..."},
                                         {32831, "Print all"},
                                         {32834, "Delete unit"},
                                         {0, nullptr},
                                         {32838, "Export offer"},
                                         {32839, "Import offer"},
                                         {32883, "Test"}};
// One nested menu under "Section list"; its title is built in, its items follow the same rules as
// those of the top menus.
struct SectionSubmenu {
    const char* title;
    std::vector<MenuItem> items;
};
const std::vector<SectionSubmenu> kSectionMenu{
    {"Coils",
     {{31031, "Heating coil"},
      {31027, "Steam coil"},
      {31024, "Electric heater"},
      {31025, "Cooling coil"},
      {31032, "Direct-expansion coil"},
      {31033, "Recovery coil"}}},
    {"Filters",
     {{31010, "Panel filter"},
      {31011, "Panel and bag filter"},
      {31012, "Bag filter"},
      {31013, "Absolute filter"},
      {31009, "Activated-carbon filter"},
      {31014, "Roll filter"}}},
    {"Humidification",
     {{31006, "Pack humidifier"}, {31005, "Nozzle humidifier"}, {31007, "Steam humidifier"}}},
    {"Mixing boxes",
     {{31018, "Damper section"}, {31019, "Two-damper mixing box"}, {31039, "Three-damper mixing box"}}},
    {"Recovery",
     {{31004, "Plate recovery"},
      {31003, "Rotary recovery"},
      {31035, "Indirect adiabatic recovery"},
      {31036, "Regenerative recovery"}}},
    {"Other",
     {{31021, "Plenum"},
      {31020, "Silencer"},
      {31015, "Fan"},
      {32876, "Junction"},
      {32877, "Inspection section"}}},
};
const std::vector<MenuItem> kOptionsMenu{{32773, "Options..."}, {32893, "Update offer"}};
// Both entries are made checkable in BuildCommandActions, and their check marks follow the real
// visibility of the bars.
const std::vector<MenuItem> kViewMenu{{59392, "Toolbar"}, {59393, "Status bar"}};
const std::vector<MenuItem> kHelpMenu{{57664, "About Zan..."}};

// The picture strips of the program's bitmap folder.
QString bitmapPath(const QString& folder, int id) {
    // Number 314 gives "bitmap314.bmp" inside the folder; whether the file exists is not tested
    // here.
    return QDir(folder).filePath(QStringLiteral("bitmap%1.bmp").arg(id));
}

const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kMagenta(0xFF, 0x00, 0xFF);

// A strip that is too short or failed to load gives an empty icon, so a button then appears
// without a picture instead of the list being read out of range.
QIcon iconAt(const QList<QIcon>& icons, int index) {
    return index >= 0 && index < icons.size() ? icons.at(index) : QIcon();
}

} // namespace

// Any stored value other than 1 means menu mode. The setting is read again on each call, while
// OnCreate keeps one answer in m_bRibbon for its own branches.
bool CMainFrame::IsRibbonOn() const {
    return GetConfigNumber(QStringLiteral("SHOWRIBBONBAR")) == 1;
}

// Has to run before the menus, toolbars and ribbon are built, because they take their tips and
// shortcuts from these actions. The bars and the unit view may not exist yet at this point, so the
// handlers capture the frame and test the pointers when they run.
void CMainFrame::BuildCommandActions() {
    CCommandTable& c = *m_commands;
    // The shortcuts; the actions live on the frame so that they work in both
    // modes whichever child has the focus.
    const std::pair<int, QKeySequence> keys[] = {
        {32777, QKeySequence::New},
        {32775, QKeySequence::Open},
        {32776, QKeySequence::Save},
        {32823, QKeySequence::Print},
        {57665, QKeySequence::Quit},
        {32880, QKeySequence(Qt::Key_F4)},
        {32895, QKeySequence(Qt::Key_F11)},
        // The regression test, which every menu leaves out, is F9 (its log
        // and the test offers' exclusion flag are named after the key).
        {32883, QKeySequence(Qt::Key_F9)}};
    // Exit passes through this loop too: its key is replaced just below, but the window-wide
    // context and the registration on the frame are still needed from here.
    for (const auto& [id, key] : keys) {
        c.Action(id)->setShortcut(key);
        c.Action(id)->setShortcutContext(Qt::WindowShortcut);
        addAction(c.Action(id));
    }
    // Exit is Ctrl+Q on every desktop: the platform's own quit key is none
    // under some key schemes.
    c.Action(57665)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    // F10: the keyboard into the ribbon's tabs or the menu bar.
    auto* f10 = new QAction(this);
    f10->setObjectName(QStringLiteral("KeyboardToBars"));
    f10->setShortcut(QKeySequence(Qt::Key_F10));
    f10->setShortcutContext(Qt::WindowShortcut);
    // The ribbon is tested first because it stands in the menu bar's place: QMainWindow::menuBar()
    // creates a new bar when none is set, which would displace the ribbon. The test of m_topMenus
    // guards first() as well, which must not be called on an empty list.
    connect(f10, &QAction::triggered, this, [this] {
        if (m_wndRibbonBar) {
            m_wndRibbonBar->FocusTabs();
        } else if (!m_topMenus.isEmpty()) {
            menuBar()->setFocus(Qt::ShortcutFocusReason);
            menuBar()->setActiveAction(m_topMenus.first()->menuAction());
        }
    });
    addAction(f10);

    // The unit view answers its own commands, whatever has the focus.
    for (int id : {32771, 32772, 130, 32887}) {
        // The id is captured by value since the loop variable is gone when the command runs.
        // Without a unit view the command does nothing.
        c.SetHandler(id, [this, id] {
            if (m_pUnitView) m_pUnitView->OnCmdMsg(id);
        });
        // The view's answer counts only if it returns true. With no view, or a command the view
        // does not know, the command is disabled and the check mark is left as it was.
        c.SetUpdateHandler(id, [this, id](CCommandTable::State& s) {
            bool enabled = false, checked = false;
            if (m_pUnitView && m_pUnitView->OnUpdateCommand(id, enabled, checked)) {
                s.enabled = enabled;
                s.checked = checked;
            } else {
                s.enabled = false;
            }
        });
    }
    c.SetHandler(106, [this] { OnMachineCommand(); });
    // Narrows the state and never widens it: a command already disabled stays so, and production
    // mode disables it in addition.
    c.SetUpdateHandler(106, [this](CCommandTable::State& s) { s.enabled = s.enabled && !m_bProduzione; });
    // The production drawing view does the work when it has the command.
    c.SetHandler(32873, [] {});
    // Goes through close() and not through quitting the application, so the frame's close event
    // can still refuse.
    c.SetHandler(57665, [this] { close(); });
    QAction* toolbar = c.Action(59392);
    // Qt ignores the checked state of an action that is not checkable, so this must be set for the
    // update handler's check mark to show.
    toolbar->setCheckable(true);
    c.SetHandler(59392, [this] {
        if (m_wndToolBar) m_wndToolBar->setVisible(!m_wndToolBar->isVisible());
    });
    // In ribbon mode m_wndToolBar is not made, which leaves this command disabled and unchecked.
    c.SetUpdateHandler(59392, [this](CCommandTable::State& s) {
        s.enabled = m_wndToolBar != nullptr;
        s.checked = m_wndToolBar && m_wndToolBar->isVisible();
    });
    c.Action(59393)->setCheckable(true);
    c.SetHandler(59393, [this] { statusBar()->setVisible(!statusBar()->isVisible()); });
    c.SetUpdateHandler(59393, [this](CCommandTable::State& s) { s.checked = statusBar()->isVisible(); });

    // The tool-tips of toolbar and ribbon buttons.
    for (int id : {32772, 32774, 32775, 32776, 32777, 32778, 32780, 32819, 32822, 32823, 32825, 32827,
                   32831, 32832, 32833, 32842, 32843, 32844, 32845, 32848, 32849, 32852, 32853, 32858,
                   32861, 32862, 32863, 32865, 32866, 32867, 32869, 32872, 32884, 32892, 32898, 32899,
                   32959, 32965, 32966, 32967, 32968, 40000, 40001, 40002, 57664, 57665}) {
        QString tip;
        // A failed or empty lookup leaves the action's tip alone. The tip matters beyond the hover
        // text: MakeToolBar uses it as the caption of an action that has no text.
        if (GetToolbarButtonToolTipText(id, tip) && !tip.isEmpty()) c.Action(id)->setToolTip(tip);
    }
}

// Fills the menu bar from the tables above and records each menu's commands in m_menuEntries and
// the top menus in m_topMenus. Meant for one call per frame, as a second would append everything
// again.
void CMainFrame::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    auto fill = [this](QMenu* menu, const std::vector<MenuItem>& items) {
        // The list holds the commands without the separators. The reference stays valid through
        // the loop because nothing else is inserted into the map meanwhile.
        QList<QAction*>& entries = m_menuEntries[menu];
        for (const MenuItem& item : items) {
            if (!item.command) {
                menu->addSeparator();
                continue;
            }
            QAction* a = m_commands->Action(item.command);
            // The action may already have a text, which then wins over the built-in one. As the
            // action is shared, a text set here also appears on a toolbar button made later.
            if (a->text().isEmpty()) a->setText(QString::fromUtf8(item.text));
            menu->addAction(a);
            entries << a;
        }
    };
    auto top = [&](const char* title, const std::vector<MenuItem>& items) {
        QMenu* menu = bar->addMenu(QString::fromUtf8(title));
        fill(menu, items);
        m_topMenus << menu;
        return menu;
    };
    top("File", kFileMenu);
    top("Machine", kMachineMenu);
    // Starts with no commands of its own; the loop hangs one submenu per group below it, each with
    // its own entry list.
    QMenu* sections = top("Section list", {});
    for (const SectionSubmenu& sub : kSectionMenu)
        fill(sections->addMenu(QString::fromUtf8(sub.title)), sub.items);
    top("Options", kOptionsMenu);
    top("View", kViewMenu);
    top("?", kHelpMenu);
    // Before any menu opens: the commands' states, and the commands the
    // product line does not offer taken out.
    const auto menus = bar->findChildren<QMenu*>();
    // findChildren also searches below the top menus, so the section submenus are connected too.
    // It sees just the menus that exist now, which is why it comes after the last top().
    for (QMenu* menu : menus)
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { OnShowPopupMenu(menu); });
}

// Makes a toolbar without docking it; the caller adds it to an area or hides it. Actions are taken
// from the command table, so a button shares its state with the menu entry of the same number.
QToolBar* CMainFrame::MakeToolBar(const QString& objectName, const QString& caption,
                                  const std::vector<int>& buttons, const QList<QIcon>& images) {
    auto* bar = new QToolBar(caption, this);
    // Qt's saveState and restoreState recognise toolbars by this name, so it should be unique and
    // stay unchanged.
    bar->setObjectName(objectName);
    bar->setIconSize(QSize(int(16 * Scale()), int(16 * Scale())));
    bar->setMovable(true);
    int image = 0;
    for (int id : buttons) {
        if (id == kSep) {
            bar->addSeparator();
            continue;
        }
        QAction* a = m_commands->Action(id);
        // An action that already has an icon keeps it, yet the counter below still advances, so
        // the pictures of the following buttons stay in step with the strip.
        if (a->icon().isNull()) a->setIcon(iconAt(images, image));
        if (a->text().isEmpty()) a->setText(a->toolTip());
        ++image;
        bar->addAction(a);
        // Keyboard access: Tab reaches the button, Space runs it.
        if (QWidget* button = bar->widgetForAction(a)) button->setFocusPolicy(Qt::TabFocus);
    }
    return bar;
}

// Makes four panes, each an icon and a text. Pane 0 takes the free width on the left; the others
// are permanent widgets on the right, which temporary messages do not cover.
void CMainFrame::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    for (int pane = 0; pane < 4; ++pane) {
        auto* box = new QWidget(bar);
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(2, 0, 2, 0);
        row->setSpacing(4);
        auto* icon = new QLabel(box);
        // OnCreate looks the icon labels up by these names, paneIcon0 to paneIcon3, once the
        // shared pictures are loaded.
        icon->setObjectName(QStringLiteral("paneIcon%1").arg(pane));
        auto* label = new QLabel(box);
        label->setObjectName(QStringLiteral("pane%1").arg(pane));
        row->addWidget(icon);
        row->addWidget(label, 1);
        // The position in this list is the pane number that SetPaneText and PaneText use, so the
        // labels must be appended in pane order.
        m_paneLabels << label;
        if (pane == 0)
            bar->addWidget(box, 1);
        else
            bar->addPermanentWidget(box);
        if (pane == 1) box->setFixedWidth(180);
        // Pane 1 has a fixed width; pane 2 gets at least 140 and pane 3 at least 90, and both grow
        // with their text.
        if (pane > 1) box->setMinimumWidth(pane == 2 ? 140 : 90);
    }
}

// Returns 0 on success and -1 when the client area cannot be made. The steps depend on one
// another: actions before bars, bars and panes before docking, status bar before its icons.
int CMainFrame::OnCreate() {
    const double s = Scale();
    m_bRibbon = IsRibbonOn();
    // 0, the default, is ordinary use. Values from 1 to 9 unlock a few buttons, and 10 or more
    // also the bill-of-materials and CAD bars or their ribbon counterparts.
    m_nUsoInterno = profile().GetProfileInt(QStringLiteral("Options"), QStringLiteral("Uso Interno"), 0);
    // The coil pages show their controls of internal use by it.
    CBatteriaBaseView::SetUsoInterno(m_nUsoInterno);
    CBatteriaEvapSect::SetUsoInterno(m_nUsoInterno);
    m_bCloud = profile().GetProfileInt(QStringLiteral("Options"), QStringLiteral("CLOUDACT"), 0) != 0;
    const bool internal = m_nUsoInterno > 9;
    const bool line2 = ProductLine() == 2;

    // 1. The visual theme (5 when none is stored).
    const double theme = GetConfigNumber(QString::fromLatin1(kKeyTheme));
    options::ApplyTheme(theme == -1 ? options::kDefaultTheme : int(theme));
    // 2. The high-colour pictures.
    theHighColour = QPixmap::defaultDepth() >= 16;
    // 3. The tool-tips of every control: bold, curved, the program's colours.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        app && !app->styleSheet().contains(QLatin1String("QToolTip")))
        app->setStyleSheet(
            app->styleSheet() +
            QStringLiteral("QToolTip { color: #3D5350; border: 1px solid #9095A8; border-radius: 5px;"
                           " padding: 2px; font-weight: bold; background: qlineargradient(x1:0, y1:0,"
                           " x2:0, y2:1, stop:0 #FFFFFF, stop:1 #E4E4F0); }"));

    // 4. The frame itself and its client area.
    BuildCommandActions();
    // The workspace and layer panes must exist from here on, since the docking below uses them
    // without a test. Only m_wnd2D may still be null.
    if (!OnCreateClient()) return -1;
    OnUpdateFrameTitle();

    const QString bmp = resolveFolder(m_app.m_strBmpPath, m_app.ProgramFolder());
    // 5. Menu bar and toolbars, or only the status bar.
    if (!m_bRibbon) {
        // Menus come before toolbars so that the menu texts are already on the shared actions;
        // MakeToolBar then falls back to the tip just for actions left without text.
        BuildMenus();
        AddToolbarCommandsToMenus();
        m_wndToolBar =
            MakeToolBar(QStringLiteral("Toolbar"), QStringLiteral("Toolbar"), kMainToolbar,
                        options::LoadImageStrip(bitmapPath(bmp, theHighColour ? 314 : 128), 16, kSilver));
        if (line2 && internal)
            m_wndTemplateBar =
                MakeToolBar(QStringLiteral("TemplateBar"), QStringLiteral("Template bar"), kTemplateBar,
                            options::LoadImageStrip(bitmapPath(bmp, 322), 16, kSilver));
        if (internal) {
            m_wndBomBar = MakeToolBar(QStringLiteral("BomBar"), QStringLiteral("Distinta base"), kBomBar,
                                      options::LoadImageStrip(bitmapPath(bmp, 321), 16, kSilver));
            m_wndCadBar = MakeToolBar(QStringLiteral("CadBar"), QStringLiteral("CAD bar"), kCadBar,
                                      options::LoadImageStrip(bitmapPath(bmp, 308), 16, kSilver));
        }
        // The switch alone decides whether this bar is made; whether it is docked depends on the
        // internal-use level further down.
        if (m_bCloud)
            m_wndCloudBar = MakeToolBar(QStringLiteral("CloudBar"), QStringLiteral("Cloud bar"), kCloudBar,
                                        options::LoadImageStrip(bitmapPath(bmp, 10136), 16, kSilver));
    }
    BuildStatusBar();

    // 6. The unit property pane.
    m_wndProps = new QDockWidget(QStringLiteral("Properties"), this);
    m_wndProps->setObjectName(QStringLiteral("PropsBar"));
    // The closable feature is left out, so the user can move or float the pane but gets no close
    // button.
    m_wndProps->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    {
        auto* host = new CWorkspacePropsBar(ProductLine(), m_wndProps);
        // Half of the initial width: at scale 1 that is 125, at scale 1.5 it is 375 / 2 = 187 in
        // whole numbers.
        host->setMinimumWidth(int(250 * s) / 2);
        m_wndProps->setWidget(host);
    }
    m_wndProps->setProperty("initialWidth", int(250 * s));

    // 7. The dialog bar.
    m_wndDlgBar = new CMyDialogBar(QStringLiteral("Dialog Bar"), this);
    // Must follow the creation of the dialog bar, as it does nothing while the pointer is null.
    ApplyDialogBarTheme();
    // The options sheet's layout page re-applies the theme and these colours.
    FillThemeHooks(m_app.m_optionsContext);

    if (!m_bRibbon) {
        // 8. Toolbar buttons by condition, then the docking chain: the main
        // toolbar, the bill-of-materials, template, CAD and cloud bars left to
        // right (internal use), else the main toolbar alone.
        if (m_nUsoInterno == 0) {
            // Takes away the button, not the action, which stays available to menus and shortcuts.
            // Level 0 loses 32899, 32825 and 32852, level 5 loses 32852 alone, and level 10 keeps
            // all three.
            m_wndToolBar->removeAction(m_commands->Action(32899));
            m_wndToolBar->removeAction(m_commands->Action(32825));
        }
        if (m_nUsoInterno < 10) m_wndToolBar->removeAction(m_commands->Action(32852));
        if (m_wndBomBar && !line2) m_wndBomBar->removeAction(m_commands->Action(32898));
        if (m_wndCadBar) m_wndCadBar->removeAction(m_commands->Action(32872));
        addToolBar(Qt::TopToolBarArea, m_wndToolBar);
        OnToolbarReset(128);
        if (internal) {
            for (QToolBar* bar : {m_wndBomBar, m_wndTemplateBar, m_wndCadBar, m_wndCloudBar})
                if (bar) addToolBar(Qt::TopToolBarArea, bar);
        } else if (m_wndCloudBar) {
            // Made, but not docked.
            m_wndCloudBar->hide();
        }
        // OnSize relies on the bottom area for this pane and leaves it alone anywhere else.
        m_wndWorkspace->setAllowedAreas(Qt::BottomDockWidgetArea);
    } else {
        // 9. The ribbon and the pane icons.
        CreateRibbon();
        const QList<QIcon> panes = options::LoadImageStrip(bitmapPath(bmp, 300), int(16 * s), kMagenta);
        m_wndWorkspace->setWindowIcon(iconAt(panes, 0));
        m_wndWorkspace1->setWindowIcon(iconAt(panes, 0));
        m_wndDlgBar->setWindowIcon(iconAt(panes, 1));
        m_wndWorkspace->setAllowedAreas(Qt::BottomDockWidgetArea);
    }

    // 10. Docking.
    addDockWidget(Qt::LeftDockWidgetArea, m_wndWorkspace1);
    addDockWidget(Qt::LeftDockWidgetArea, m_wndLamBar);
    addDockWidget(Qt::BottomDockWidgetArea, m_wndWorkspace);
    addDockWidget(Qt::TopDockWidgetArea, m_wndDlgBar);
    addDockWidget(Qt::RightDockWidgetArea, m_wndProps);
    if (m_wnd2D) {
        addDockWidget(Qt::BottomDockWidgetArea, m_wnd2D);
        // Works only when the section pane is already docked: its space is divided, with the
        // section pane on the left and the 2D pane on the right.
        splitDockWidget(m_wndWorkspace, m_wnd2D, Qt::Horizontal);
    }
    // Docked first and hidden afterwards, so it already has its place on the left when it is shown
    // later.
    m_wndLamBar->hide();
    m_wndDlgBar->show();
    // Sizes apply to docks that already have a place, hence after all addDockWidget calls. At
    // scale 1.5 the widths asked for are 315 and 375.
    resizeDocks({m_wndWorkspace1, m_wndProps}, {int(210 * s), int(250 * s)}, Qt::Horizontal);

    // 11. The shared small-image list, for the property sheets' tabs.
    theSharedImageList = options::LoadImageStrip(bitmapPath(bmp, theHighColour ? 315 : 311), 16, kSilver);
    CDlgTratSheet::SetSharedImageList(theSharedImageList);
    // The other layer bar type, if that is what the pointer holds, has no such pictures to set and
    // is skipped.
    if (auto* lamBar = dynamic_cast<CWorkspaceLamBar*>(m_wndLamBar))
        lamBar->ImpostaImmagini(
            theSharedImageList, options::LoadImageStrip(bitmapPath(bmp, 300), 16, kMagenta),
            options::LoadImageStrip(bitmapPath(bmp, theHighColour ? 309 : 307), 16, kSilver));
    translation::CArchiviSheet::SetSharedImageList(theSharedImageList);

    // 12. The status panes' icons, and the frame exists.
    const int paneIcons[] = {11, 13, 14, 3};
    for (int pane = 0; pane < 4; ++pane)
        if (auto* icon = statusBar()->findChild<QLabel*>(QStringLiteral("paneIcon%1").arg(pane)))
            icon->setPixmap(iconAt(theSharedImageList, paneIcons[pane]).pixmap(16, 16));
    theFrameCreated = m_bCreated = true;
    return 0;
}

// Builds the ribbon category by category and puts it in the menu bar's place. Returns false
// without building anything in menu mode. It needs the command actions and the internal-use level,
// so OnCreate calls it late.
bool CMainFrame::CreateRibbon() {
    if (!IsRibbonOn()) return false;
    const bool internal = m_nUsoInterno > 9;
    // True for any level but 0, so a level of 10 or more is both light and internal.
    const bool light = m_nUsoInterno != 0;
    const bool line2 = ProductLine() == 2;
    const QString bmp = resolveFolder(m_app.m_strBmpPath, m_app.ProgramFolder());
    auto strip = [&](int id, int size) {
        return options::LoadImageStrip(bitmapPath(bmp, id), size, kMagenta);
    };

    m_wndRibbonBar = new CRibbonBar(this);
    m_wndRibbonBar->setObjectName(QStringLiteral("RibbonBar"));
    m_wndRibbonBar->SetApplicationButton(iconAt(strip(355, 40), 0), screenText(12491), 45);
    const QList<QIcon> panelImages = strip(359, 16);

    // small and large are positions in the strips loaded at the time of the call, not fixed
    // picture numbers.
    struct Element {
        int command, textId, small, large; // large -1: a small button
    };
    QList<QIcon> smallImages, largeImages;
    // Captures both picture lists by reference, so a button gets its icons from whichever strips
    // were assigned last. Each change of strips must therefore come before the panels that use
    // them.
    auto add = [&](CRibbonPanel* panel, const std::vector<Element>& elements) {
        for (const Element& e : elements) {
            QAction* action = m_commands->Action(e.command);
            panel->AddButton(action, screenText(e.textId), iconAt(smallImages, e.small),
                             e.large < 0 ? QIcon() : iconAt(largeImages, e.large));
        }
    };

    // Home: offer, unit, checks, tools and the cloud.
    smallImages = strip(360, 16);
    largeImages = strip(361, 32);
    CRibbonCategory* home = m_wndRibbonBar->AddCategory(screenText(12492));
    CRibbonPanel* offer = home->AddPanel(screenText(12493), iconAt(panelImages, 2));
    add(offer, {{32777, 12500, 0, 0}, {32775, 12510, 1, 1}, {32832, 12553, 14, 14}, {32831, 12555, 4, 4}});
    // The combo stands for command 106; it is tied to that action at the end of this method.
    offer->AddCombo(106, screenText(12494));
    add(home->AddPanel(screenText(12495), iconAt(panelImages, 1)), {{32774, 12590, 16, 16},
                                                                    {32778, 12600, 18, 18},
                                                                    {32776, 12520, 2, 2},
                                                                    {32822, 12550, 14, 14},
                                                                    {32823, 12540, 4, 4},
                                                                    {32833, 12505, 0, -1},
                                                                    {32834, 12655, 23, -1}});
    add(home->AddPanel(screenText(12496), iconAt(panelImages, 1)),
        {{32839, 12760, 0, 1}, {32838, 12750, 1, 2}});
    CRibbonPanel* tools = home->AddPanel(screenText(12497), iconAt(panelImages, 3));
    add(tools, {{32853, 150376, 24, 24}});
    if (internal) add(tools, {{32899, 150389, 3, 3}, {32849, 150377, 10, 10}});
    // Needs the cloud switch and the internal level together, as does docking the cloud toolbar in
    // menu mode.
    if (m_bCloud && internal)
        add(home->AddPanel(screenText(12506), iconAt(panelImages, 4)),
            {{40000, 150386, 25, 25}, {40001, 150387, 28, 28}, {40002, 150388, 17, 17}});

    // Prices and bill of materials.
    if (light || internal) {
        smallImages = strip(357, 16);
        largeImages = strip(356, 32);
        CRibbonCategory* prices = m_wndRibbonBar->AddCategory(screenText(12498));
        CRibbonPanel* panel = prices->AddPanel(screenText(12507), iconAt(panelImages, 3));
        if (light) add(panel, {{32825, 12509, 2, 2}});
        if (internal) add(panel, {{32852, 150020, 13, 13}, {32884, 150365, 8, 8}, {32892, 150370, 8, 8}});
        if (internal && line2) add(panel, {{32898, 150364, 12, 12}});
        if (internal)
            add(prices->AddPanel(screenText(12508), iconAt(panelImages, 3)),
                {{32865, 150340, 4, 4}, {32869, 150350, 7, 7}, {32819, 150360, 6, 6}});
    }
    // Back to the strips of the home category, because the drawing and template panels index into
    // them. Left out, those panels would show pictures of the price strips.
    smallImages = strip(360, 16);
    largeImages = strip(361, 32);
    // Production drawings.
    if (internal) {
        CRibbonCategory* cad = m_wndRibbonBar->AddCategory(screenText(12499));
        add(cad->AddPanel(screenText(12502), iconAt(panelImages, 2)),
            {{32849, 150377, 15, 15}, {32845, 150379, 2, 2}});
        add(cad->AddPanel(screenText(12503), iconAt(panelImages, 2)),
            {{32848, 150378, 26, 26}, {32843, 150381, 28, 28}, {32858, 150382, 28, 28}});
        add(cad->AddPanel(screenText(12504), iconAt(panelImages, 2)),
            {{32844, 150383, 14, 14}, {32842, 150384, 16, 16}});
    }
    // Templates of product line 2.
    if (internal && line2) {
        CRibbonCategory* templates = m_wndRibbonBar->AddCategory(screenText(12511));
        add(templates->AddPanel(screenText(12506), iconAt(panelImages, 2)), {{32965, 150371, 23, 23},
                                                                             {32967, 150372, 23, 23},
                                                                             {32966, 150374, 1, 1},
                                                                             {32959, 150373, 2, 2},
                                                                             {32968, 150375, 19, 19}});
    }

    // The application menu.
    const QList<QIcon> menuImages = strip(362, 16);
    m_wndRibbonBar->AddMenuEntry(m_commands->Action(32773), screenText(12650), iconAt(menuImages, 6));
    m_wndRibbonBar->AddMenuEntry(m_commands->Action(32828), screenText(12530), iconAt(menuImages, 5));
    m_wndRibbonBar->AddMenuEntry(m_commands->Action(57606), screenText(12560), iconAt(menuImages, 7));
    m_wndRibbonBar->AddMenuEntry(m_commands->Action(57664), QStringLiteral("About Tavio - Zan"),
                                 iconAt(menuImages, 9));
    m_wndRibbonBar->AddMenuEntry(m_commands->Action(57665), screenText(12570), iconAt(menuImages, 8), true);
    // The states are refreshed each time the menu is about to open, so its entries do not show an
    // outdated state.
    connect(m_wndRibbonBar->ApplicationMenu(), &QMenu::aboutToShow, this,
            [this] { m_commands->UpdateAll(); });

    if (QComboBox* combo = m_wndRibbonBar->FindCombo(106)) {
        QAction* machine = m_commands->Action(106);
        // The first state is copied by hand because the changed signal reports later changes only.
        // With the combo as context, the connection ends when the combo is destroyed.
        combo->setEnabled(machine->isEnabled());
        connect(machine, &QAction::changed, combo,
                [combo, machine] { combo->setEnabled(machine->isEnabled()); });
        // activated comes from a choice by the user, not from a selection set in code, so filling
        // the combo does not run the command.
        connect(combo, &QComboBox::activated, this, [this] { m_commands->Execute(106); });
    }
    // The height is fitted after the last panel is in, and the frame then takes ownership of the
    // ribbon.
    m_wndRibbonBar->FitHeight();
    setMenuWidget(m_wndRibbonBar);
    return true;
}

// Handler of command 106. In menu mode it runs the open command 32775; in ribbon mode it takes the
// row chosen in the combo.
void CMainFrame::OnMachineCommand() {
    if (!IsRibbonOn())
        m_commands->Execute(32775);
    else
        OnSelchangeRigaOfferta();
}

void CMainFrame::ApplyDialogBarTheme() {
    if (m_wndDlgBar) m_wndDlgBar->ApplyThemeColors();
}

// May return null, for example in ribbon mode before the ribbon is built, so callers have to test
// the result.
QComboBox* CMainFrame::MachineCombo() const {
    if (IsRibbonOn()) return m_wndRibbonBar ? m_wndRibbonBar->FindCombo(106) : nullptr;
    return m_pToolbarCombo;
}

// Ends a running progress first, so there is one bar at a time. The frame keeps ownership: the
// returned pointer is valid until EndStatusProgress or the next call of this method. The step is
// 1, so a range of 8 goes with eight calls of StepStatusProgress.
CProgressBar* CMainFrame::BeginStatusProgress(int range) {
    EndStatusProgress();
    m_pStatusProgress = new controls::CProgressBar(QString(), 40, range, false, 0, statusBar());
    m_pStatusProgress->SetRange(0, range, 1);
    return m_pStatusProgress;
}
void CMainFrame::StepStatusProgress() {
    if (m_pStatusProgress) m_pStatusProgress->StepIt();
}
// May be called with no progress running, since deleting null does nothing. Resetting the pointer
// makes later steps harmless.
void CMainFrame::EndStatusProgress() {
    delete m_pStatusProgress;
    m_pStatusProgress = nullptr;
}

void CMainFrame::SetDialogBarText(int controlId, const QString& value) {
    if (m_wndDlgBar) m_wndDlgBar->SetText(controlId, value);
}
QString CMainFrame::DialogBarText(int controlId) const {
    return m_wndDlgBar ? m_wndDlgBar->Text(controlId) : QString();
}
// Numbers outside the existing panes are ignored, which includes any call made before
// BuildStatusBar has filled the list.
void CMainFrame::SetPaneText(int pane, const QString& value) {
    if (pane >= 0 && pane < m_paneLabels.size()) m_paneLabels.at(pane)->setText(value);
}
QString CMainFrame::PaneText(int pane) const {
    return pane >= 0 && pane < m_paneLabels.size() ? m_paneLabels.at(pane)->text() : QString();
}

// The section pane's upper edge follows half of the frame's client height.
void CMainFrame::OnSize() {
    // A floating, hidden or not yet created pane keeps its size; the user's own placement outside
    // the bottom area is respected by the next test.
    if (!m_wndWorkspace || m_wndWorkspace->isFloating() || !m_wndWorkspace->isVisible()) return;
    if (dockWidgetArea(m_wndWorkspace) != Qt::BottomDockWidgetArea) return;
    const int bottom = statusBar()->isVisible() ? statusBar()->geometry().top() : height();
    // The pane reaches from the middle of the frame down to the status bar. With a height of 800
    // and the status bar's top at 776, the result is 776 - 400 = 376.
    const int wanted = bottom - height() * 50 / 100;
    // In a very low frame the result can be zero or negative, and the pane is then left as it is.
    if (wanted > 0) resizeDocks({m_wndWorkspace}, {wanted}, Qt::Vertical);
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
    // The queued call runs once control is back in the event loop and reads the geometry of that
    // moment. Having the frame as context, it is dropped if the frame is destroyed first.
    QMainWindow::resizeEvent(event);
    // After the layout has placed the panes for the new size.
    QMetaObject::invokeMethod(
        this, [this] { OnSize(); }, Qt::QueuedConnection);
}

} // namespace zan
