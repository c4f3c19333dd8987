#include "ui/views/MainFrame.h"

#include "app/ZanApp.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/config/ConfigKeys.h"
#include "foundation/controls/views/ProgressBar.h"
#include "foundation/options/OptionsSettings.h"
#include "foundation/options/views/Themes.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "production/views/ProduzioneDwgView.h"
#include "production/views/ProduzioneInfoView.h"
#include "production/views/WorkspaceLamBar.h"
#include "reports/ReportCells.h"
#include "sections/fans/views/VentilView.h"
#include "sections/recovery/views/RecupRigenerativoView.h"
#include "sections/recovery/views/RecupRotativoView.h"
#include "sections/recovery/views/RecupStaticoView.h"
#include "ui/ZanDoc.h"
#include "ui/views/CommandTable.h"
#include "ui/views/ControlsSheet.h"
#include "ui/views/DamperSheet.h"
#include "ui/views/DialogBar.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/Pane2D.h"
#include "ui/views/Pane2DDwgView.h"
#include "ui/views/RibbonBar.h"
#include "ui/views/SectionPalette.h"
#include "ui/views/WorkspaceBar.h"
#include "ui/views/WorkspaceCaption.h"
#include "ui/views/ZanView.h"

#include <QTemporaryDir>

#include <QAbstractItemView>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif
#include <QSet>
#include <QStatusBar>
#include <QToolBar>

#include <cmath>

namespace zan {

namespace {

// The frame whose hooks the fan pages call (the last one made).
const CMainFrame* s_frameDelleVentole = nullptr;

// A screen text by number; empty when the table has none.
QString screenText(int id) {
    return theTextTable.Text(id).trimmed();
}

// The production drawing view of the frame: the drawing window, hidden
// beside the unit view, attached to the document's hints, drawing the CAD
// pictures of the report cells while it lives. Its temporary drawings go to
// a private folder of this program.
class CFrameDwgView : public IProduzioneDwgView {
public:
    CFrameDwgView(CMainFrame& frame) {
        ContestoDisegno ctx;
        ctx.offerta = [&frame] { return frame.Offer(); };
        ctx.profile = &frame.profile();
        ctx.cartellaProgramma = frame.App().ProgramFolder();
        ctx.cartellaTemporanea = m_temp.path();
        ctx.altezzaTestoQuoteDoc = &frame.m_pDoc->m_dAltezzaTestoQuote;
        ctx.preparaUnita = ContestoDisegno::PreparazioneUnita();
        m_view = CProduzioneDwgView::CreateViewWindow(&frame, std::move(ctx), 0);
        m_view->m_runDialog = [](QDialog& d, const QString& name) { return RunDialog(d, name); };
        m_hints = updateHints().attach(m_view);
        m_drawer.frame = &frame;
        m_drawer.view = m_view;
        SetCadPictureDrawer(&m_drawer);
    }
    ~CFrameDwgView() override {
        if (GetCadPictureDrawer() == &m_drawer) SetCadPictureDrawer(nullptr);
    }
    QWidget* Widget() override { return m_view; }
    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override {
        return m_view ? m_view->OnMessage(code, wParam, lParam) : 0;
    }
    bool StartEngine() override { return m_view && m_view->Disegno().StartCadEngine(0); }
    bool OnCommand(int id) override { return m_view && m_view->OnCommand(id); }
    bool IsCommandAvailable(int id) const override { return m_view && m_view->IsCommandAvailable(id); }
    bool HasDrawing() const override {
        return m_view && m_view->Disegno().m_pApp && m_view->Disegno().m_pDoc;
    }
    void BuildDrawing() override {
        // The whole drawing with its title block, bound to the (hidden) view.
        if (m_view) m_view->Disegno().OnRedraw(std::nullopt, 1001, m_view);
    }
    void SetScreenDrawing(bool on) override {
        if (m_view) m_view->Disegno().m_bDisegnoVideo = on;
    }
    void SetPictureDrawing(bool on) override {
        if (!m_view) return;
        CDisegnoProduzione& d = m_view->Disegno();
        COffer* o = d.Offerta();
        if (on) {
            m_bQuoteNascosteSalvate = d.m_bQuoteNascoste;
            d.m_bQuoteNascoste = d.m_bImmagine = true;
            if (o) o->DisegnoImmagine = true;
        } else {
            d.m_bQuoteNascoste = m_bQuoteNascosteSalvate;
            d.m_bImmagine = false;
            if (o) o->DisegnoImmagine = false;
        }
    }
    QString SavedFile() const override { return m_view ? m_view->Disegno().m_strFileSalvato : QString(); }
    void DrawCadPicture(CDC& dc, const QString& file, const QRect& rect, int page) override {
        if (m_view) m_view->DrawCadPicture(dc, file, rect, page);
    }
    void EndPrinting() override {
        if (m_view) m_view->OnEndPrinting();
    }
    QString TemporaryDrawing(int idRiga) const override {
        return m_view ? m_view->FileTemporaneo(idRiga) : QString();
    }

private:
    // The report's CAD cells draw through the frame; at the end of a
    // printing with the drawing page the frame removes the temporary drawings.
    struct Drawer : ICadPictureDrawer {
        CMainFrame* frame = nullptr;
        QPointer<CProduzioneDwgView> view;
        void DrawCadPicture(CDC& dc, const QString& file, const QRect& rect, int page) override {
            frame->DrawCadPicture(dc, file, rect, page);
        }
        QString FileTemporaneo(int idRiga) const override {
            return view ? view->FileTemporaneo(idRiga) : QString();
        }
        void EndPrintDrawings() override { frame->EndPrintDrawings(); }
    };
    QTemporaryDir m_temp;
    Drawer m_drawer;
    QPointer<CProduzioneDwgView> m_view;
    Connection m_hints;
    bool m_bQuoteNascosteSalvate = false;
};

// The contents of a pane whose own view comes later: empty, with the pane's
// initial size.
class CPaneHost : public QWidget {
public:
    CPaneHost(QSize size, QWidget* parent) : QWidget(parent), m_size(size) {}
    QSize sizeHint() const override { return m_size; }

private:
    QSize m_size;
};

QDockWidget* makePane(const QString& caption, const QString& name, QSize size, bool closable,
                      QWidget* parent) {
    auto* pane = new QDockWidget(caption, parent);
    pane->setObjectName(name);
    pane->setWidget(new CPaneHost(size, pane));
    pane->setProperty("initialWidth", size.width());
    auto features = QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable;
    if (closable) features |= QDockWidget::DockWidgetClosable;
    pane->setFeatures(features);
    return pane;
}

// Menu texts of the menu bar (menu resource 128): caption, then items.
struct MenuTexts {
    int menu, submenu;
    std::vector<int> texts;
};

// Commands the product lines do not offer, removed from every pop-up menu.
const QSet<int>& prunedCommands(int productLine) {
    static const QSet<int> line2{31009, 31013, 31014, 31027, 31032, 31005, 32877, 32893, 32883};
    static const QSet<int> line1{31035, 31036, 32893, 32883};
    return productLine == 2 ? line2 : line1;
}

struct ToolTip {
    int command, textId;
};
constexpr ToolTip kToolTips[] = {
    {32772, 12680},  {32774, 12590},  {32775, 12510},  {32776, 12520},  {32777, 12500},  {32778, 12600},
    {32780, 12690},  {32819, 150360}, {32822, 12550},  {32823, 12540},  {32827, 17825},  {32831, 12555},
    {32832, 12553},  {32833, 12505},  {32842, 150384}, {32843, 150381}, {32844, 150383}, {32845, 150379},
    {32848, 150378}, {32849, 150377}, {32852, 150020}, {32853, 150376}, {32858, 150382}, {32861, 150270},
    {32862, 150290}, {32863, 150295}, {32865, 150340}, {32866, 150320}, {32867, 150330}, {32869, 150350},
    {32872, 150385}, {32884, 150365}, {32892, 150370}, {32898, 150364}, {32899, 150389}, {32959, 150373},
    {32965, 150371}, {32966, 150374}, {32967, 150372}, {32968, 150375}, {40000, 150386}, {40001, 150387},
    {40002, 150388}, {57665, 240},
};

// Gives each entry of a menu (or the menu bar) a keyboard mnemonic: the
// first letter that no earlier entry took.
void addMnemonics(const QList<QAction*>& actions) {
    QSet<QChar> used;
    for (QAction* a : actions)
        if (int at = a->text().indexOf(u'&'); at >= 0 && at + 1 < a->text().size())
            used.insert(a->text().at(at + 1).toLower());
    for (QAction* a : actions) {
        if (a->isSeparator() || a->text().contains(u'&')) continue;
        QString t = a->text();
        for (qsizetype i = 0; i < t.size(); ++i) {
            const QChar c = t.at(i).toLower();
            if (!c.isLetterOrNumber() || used.contains(c)) continue;
            used.insert(c);
            t.insert(i, u'&');
            break;
        }
        a->setText(t);
    }
}

} // namespace

CMainFrame::CMainFrame(CZanStartup& app, CZanDoc& doc, QWidget* parent)
    : QMainWindow(parent), m_pDoc(&doc), m_app(app), m_commands(std::make_unique<CCommandTable>(this)) {
    setObjectName(QStringLiteral("MainFrame"));
    ConnectMessages();
    m_hints = updateHints().attach(this);
    RegisterSectionCommands();
    RegisterDocumentUpdates();
    RegisterStatusPanes();
    RegisterOfferCommands();
    RegisterOfferToolCommands();
    RegisterTemplateCommands();
    RegisterPrintCommands();
    RegisterDwgCommands();
    RegisterTestCommands();
    RegisterRemoteCommands();
    // The palette's controls button: the unit's controls sheet on the
    // document's offer; accepted, the unit is worked out again with them.
    m_controlsSheet = [](CMainFrame& f) {
        if (f.m_pDoc &&
            RunControlsSheet(*f.m_pDoc, ContestoRegolazione(f.ProductLine()), &f) == QDialog::Accepted)
            f.RecalcUnit();
    };
    // A fan, wheel or plate pack taken in its page sets its section's length
    // and height: the unit's stored sizes are taken again before this
    // window's properties show them (the whole-unit recalculation runs only
    // on a unit edit). The fan's chart runs as every other dialog of the window.
    const auto sezioneScelta = [this] {
        if (COffer* o = Offer(); o && !o->InCaricamento) {
            o->CalcLunghezzaMacchina();
            o->CalcAltezzaMacchina();
        }
        OnUpdateProperties();
    };
    CVentilView::SetAggiornaProprieta(sezioneScelta);
    CVentilView::SetEseguiGrafico(
        [](QDialog& dialog) { return RunDialog(dialog, QStringLiteral("CDlgVentGraph")); });
    CVentilView::SetProfilo(&profile());
    // The wheel's form keeps its result grid's widths and reads the program options there.
    CRecupRotativoView::SetProfilo(&profile());
    CRecupRotativoView::SetAggiornaProprieta(sezioneScelta);
    CRecupStaticoView::SetProfilo(&profile());
    CRecupStaticoView::SetAggiornaProprieta(sezioneScelta);
    // The run-around form offers the calculation kind by the program options.
    CRecupRigenerativoView::SetProfilo(&profile());
    s_frameDelleVentole = this;
#if QT_CONFIG(sessionmanager)
    // The desktop's logout asks the save question as every other way out;
    // Cancel asks the session to go on.
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
            if (!OnQueryEndSession(session.allowsInteraction())) session.cancel();
        });
#endif
}

CMainFrame::~CMainFrame() {
    // A save's upload still running or waiting is finished and its result stored.
    if (RemoteUploadsPending()) FinishRemoteUploads();
    // The fan pages must not reach a window that is gone.
    if (s_frameDelleVentole == this) {
        CVentilView::SetAggiornaProprieta(nullptr);
        CVentilView::SetEseguiGrafico(nullptr);
        CVentilView::SetProfilo(nullptr);
        CRecupRotativoView::SetProfilo(nullptr);
        CRecupRotativoView::SetAggiornaProprieta(nullptr);
        CRecupStaticoView::SetProfilo(nullptr);
        CRecupStaticoView::SetAggiornaProprieta(nullptr);
        CRecupRigenerativoView::SetProfilo(nullptr);
        s_frameDelleVentole = nullptr;
    }
    // The options sheet must not reach a dialog bar that is gone.
    if (m_wndDlgBar) m_app.m_optionsContext.applyDialogBarTheme = nullptr;
    m_arViews.clear();
    delete m_pStatusProgress;
    m_pStatusProgress = nullptr;
}

// The frame's private messages, each to its handler.
void CMainFrame::ConnectMessages() {
    auto on = [this](unsigned code, LResult (CMainFrame::*handler)(WParam, LParam)) {
        m_listening.push_back(messageBus().listen(
            code, [this, handler](unsigned, WParam w, LParam l) { return (this->*handler)(w, l); }));
    };
    on(msg::InsertSection, &CMainFrame::OnInsertSection);
    on(msg::ShowSectionView, &CMainFrame::ShowSectionView);
    on(msg::DeleteSection, &CMainFrame::OnDeleteSection);
    on(msg::RemoveAllSectionViews, &CMainFrame::RemoveSectionViews);
    on(msg::GridValueChanged, &CMainFrame::OnRecalcUnit);
    on(msg::RefreshUnitView, &CMainFrame::RefreshUnitView);
    on(msg::MoveSection, &CMainFrame::OnMoveSection);
    on(msg::UnitViewDrawParams, &CMainFrame::OnUpdateUnitView);
    on(msg::Recalculate, &CMainFrame::OnRecalcUnitIfNeeded);
    on(msg::CheckInspections, &CMainFrame::OnCheckispezMessage);
    on(msg::SizeSelection, &CMainFrame::OnSizeSelectionRequest);
    on(msg::RefreshSheetMetalPane, &CMainFrame::OnRefreshLamBar);
    on(msg::LayerVisibility, &CMainFrame::OnLayerVisibility);
}

COffer* CMainFrame::Offer() const {
    return m_pDoc ? m_pDoc->GetOffer() : nullptr;
}
Profile& CMainFrame::profile() const {
    return m_app.profile();
}
int CMainFrame::ProductLine() const {
    return m_app.ProductLine();
}

CDBOfferte& CMainFrame::OffersDatabase() const {
    // The test offers database, the template database or the offers database,
    // by the unit's flags.
    const COffer* o = Offer();
    if (o && o->DatabaseTest && m_pTestOffers) return *m_pTestOffers;
    return o && o->DatabaseTest   ? m_app.m_dbOfferteTest
           : o && o->ModoTemplate ? m_app.m_dbTemplateEdition
                                  : m_app.m_dbOfferte;
}

double CMainFrame::Scale() const {
    int dpi = m_nDpi;
    if (dpi <= 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        dpi = screen ? int(screen->logicalDotsPerInch() + 0.5) : 96;
    }
    return dpi / 96.0;
}

bool CMainFrame::LoadFrame() {
    // The initial size; the first activation maximises the window.
    resize(900, 580);
    if (OnCreate() != 0) return false;
    if (!IsRibbonOn()) ApplyMenuTexts();
    OnUpdateFrameTitle();
    m_commands->UpdateAll();
    return true;
}

void CMainFrame::ActivateFrame(int showCommand) {
    // Show commands keep the numbers of the desktop convention: 0 hide,
    // 1 and 9 normal, 2, 6 and 7 minimised, 3 maximised, others as it is.
    if (!m_bActivated) {
        m_bActivated = true;
        showMaximized();
    } else if (showCommand == 0) {
        hide();
        return;
    } else if (showCommand == 3) {
        showMaximized();
    } else if (showCommand == 2 || showCommand == 6 || showCommand == 7) {
        showMinimized();
        return;
    } else if (showCommand == 1 || showCommand == 9) {
        showNormal();
    } else {
        show();
    }
    raise();
    activateWindow();
}

bool CMainFrame::OnCreateClient() {
    const double s = Scale();
    if (!m_pDwgView) m_pDwgView = std::make_unique<CFrameDwgView>(*this);
    if (!m_toggleDrawingView) m_toggleDrawingView = [](CMainFrame& f) { f.OnToggleDrawingView(); };

    {
        // The sheet-metal parts pane reaches the offer, the production
        // drawing view and the window's commands through its context.
        ContestoLamBar lam;
        lam.offerta = [this] { return Offer(); };
        lam.vista = [this] {
            return m_pDwgView ? dynamic_cast<CProduzioneDwgView*>(m_pDwgView->Widget()) : nullptr;
        };
        lam.comando = [this](int id) { OnCmdMsg(id); };
        lam.barraStato = [this] { return statusBar(); };
        lam.aggiornaViste = [this] {
            if (m_pDoc) m_pDoc->UpdateAllViews(nullptr, hint::ProductionRedraw);
        };
        lam.profile = [this] { return &profile(); };
        lam.cartellaExcel = [this] { return m_app.m_strExcelPath; };
        auto* lamBar =
            new CWorkspaceLamBar(screenText(40010), std::move(lam), QSize(int(200 * s), 200), this);
        lamBar->setObjectName(QStringLiteral("LamBar"));
        lamBar->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable |
                            QDockWidget::DockWidgetClosable);
        m_wndLamBar = lamBar;
    }

    m_pUnitView = new CZanView(*this, *m_pDoc, this);
    m_pUnitView->setObjectName(QStringLiteral("UnitView"));
    m_pUnitView->setProperty("controlId", 59654);
    setCentralWidget(m_pUnitView);

    m_wndWorkspace = new CWorkspaceBar(QStringLiteral("Tavio S.p.a"), this);
    m_wndWorkspace->setObjectName(QStringLiteral("Workspace"));
    m_wndWorkspace->setProperty("initialWidth", 800);
    InstallCaptionButtons(
        *m_wndWorkspace, [] { return theFanSelectReady; }, [this] { return m_app.m_strDocPath; },
        [this] {
            const COffer* o = Offer();
            return o && o->LOCKED > 0;
        });

    // Laid out at the frame's scale, as its panes are.
    m_pInfoView = CProduzioneInfoView::CreateFormWindow(m_wndWorkspace->Host(), InfoViewHost(),
                                                        int(std::lround(Scale() * 96)));
    // The drawing's elevation height follows the form's panel dimensions.
    m_pInfoView->Modello().refreshDisegnoProduzione = [this](COffer&) {
        auto* v = m_pDwgView ? qobject_cast<CProduzioneDwgView*>(m_pDwgView->Widget()) : nullptr;
        if (v) v->Disegno().CalcAltezzaDisegno();
    };

    m_wndWorkspace1 =
        makePane(screenText(40010), QStringLiteral("Workspace1"), QSize(int(210 * s), 300), false, this);
    m_wndWorkspace1->setWidget(CSelSectionView::CreateInPane(
        ProductLine(), [this] { return Offer(); }, nullptr, m_wndWorkspace1));

    if (GetConfigNumber(QString::fromLatin1(kKeyZan2D)) == 1 && ProductLine() == 1) {
        m_wnd2D = makePane(QStringLiteral("Zan 2D"), QStringLiteral("Workspace2D"), QSize(int(350 * s), 200),
                           false, this);
        m_wnd2D->setAllowedAreas(Qt::AllDockWidgetAreas);
        m_wnd2D->setWidget(
            new CWorkspace2DBar([this] { return Offer(); },
                                MakePane2DDwgView([this] { return Offer(); }, &profile(),
                                                  m_app.ProgramFolder(), &m_pDoc->m_dAltezzaTestoQuote),
                                m_wnd2D));
    }
    return m_pUnitView && m_wndWorkspace && m_wndWorkspace1 && m_wndLamBar && m_pInfoView;
}

bool CMainFrame::OnCmdMsg(int id) {
    if (m_pUnitView && m_pUnitView->OnCmdMsg(id)) return true;
    return m_commands->Execute(id);
}

void CMainFrame::OnUpdateFrameTitle() {
    setWindowTitle(screenText(25010));
}

void CMainFrame::ApplyMenuTextList(QMenu* menu, const std::vector<int>& texts) {
    if (!menu) return;
    QList<QAction*> entries;
    for (QAction* item : menu->actions())
        // The entries the frame adds to a menu are not in the list.
        if (!item->isSeparator() && !item->property(kAddedMenuEntry).toBool()) entries << item;
    ApplyMenuTextList(menu, entries, texts);
}

void CMainFrame::ApplyMenuTextList(QMenu* menu, const QList<QAction*>& entries,
                                   const std::vector<int>& texts) {
    if (!menu || texts.empty()) return;
    if (texts.front() != -1) menu->setTitle(screenText(texts.front()));
    size_t next = 1;
    for (QAction* item : entries) {
        if (next >= texts.size() || texts[next] == -1) break;
        const QString t = screenText(texts[next++]);
        if (!t.isEmpty()) item->setText(t);
    }
}

void CMainFrame::ApplyMenuTexts() {
    if (IsRibbonOn() || m_topMenus.size() < 6) return;
    const bool line2 = ProductLine() == 2;
    const std::vector<MenuTexts> lists{
        {0, -1, {12501, 12500, 12510, 12520, 12530, 12540, 12550, 12560, 12570}},
        {1, -1, {12580, 12590, 12600, 12555, 12655, 12750, 12760, 12765}},
        {2, -1, {12660}},
        {2, 0, {10020, 10230, 10210, 10240, 10220, 10200, line2 ? 10441 : 10440}},
        {2, 1, {10010, 10290, 10300, 10310, 10320, 10280, 10330}},
        {2, 2, {10030, 10370, 10380, 10360}},
        {2, 3, {10040, 10250, 10260, 10270}},
        {2, 4, {10050, 10410, 10415, 10409, line2 ? 10440 : 10441}},
        {2, 5, {10100, 10350, 10390, 10400, 10420, 10430}},
        {3, -1, {12650, 12670, 12671}},
        {4, -1, {12610, 12620, 12630}},
        {5, -1, {-1, 12640, -1}},
    };
    for (const MenuTexts& l : lists) {
        QMenu* menu = m_topMenus.at(l.menu);
        if (l.submenu >= 0) {
            const auto items = menu->actions();
            menu = l.submenu < items.size() ? items.at(l.submenu)->menu() : nullptr;
        }
        // A pop-up that opened lost the commands the line does not offer,
        // and the frame added entries to some: the list goes to the
        // entries the menu was built with.
        const auto built = m_menuEntries.constFind(menu);
        if (built != m_menuEntries.constEnd())
            ApplyMenuTextList(menu, *built, l.texts);
        else
            ApplyMenuTextList(menu, l.texts);
    }
    // Keyboard access: a mnemonic on every menu title and item.
    addMnemonics(menuBar()->actions());
    for (QMenu* top : m_topMenus) {
        addMnemonics(top->actions());
        for (QAction* a : top->actions())
            if (a->menu()) addMnemonics(a->menu()->actions());
    }
}

void CMainFrame::OnShowPopupMenu(QMenu* menu) {
    if (!menu) return;
    const QSet<int>& pruned = prunedCommands(ProductLine());
    for (QAction* item : menu->actions())
        if (!item->isSeparator() && !item->menu() && item->data().isValid() &&
            pruned.contains(item->data().toInt()))
            menu->removeAction(item);
    m_commands->UpdateAll();
}

bool CMainFrame::GetToolbarButtonToolTipText(int id, QString& out) const {
    if (id == 32825) {
        out = QStringLiteral("Dettaglio prezzi");
        return true;
    }
    if (id == 57664) {
        out = QStringLiteral("About Tavio - Zan");
        return true;
    }
    for (const ToolTip& t : kToolTips)
        if (t.command == id) {
            out = screenText(t.textId);
            return true;
        }
    return false;
}

void CMainFrame::OnToolbarReset(int toolbarId) {
    if (IsRibbonOn() || toolbarId != 128 || !m_wndToolBar) return;
    if (m_wndDlgBar) m_wndDlgBar->show();
    if (m_pToolbarCombo) return;
    QAction* machine = m_commands->Action(106);
    auto* combo = new QComboBox(m_wndToolBar);
    combo->setObjectName(QStringLiteral("MachineCombo"));
    combo->setProperty("commandId", 106);
    combo->setEditable(false);
    combo->setFixedWidth(230);
    combo->view()->setMinimumWidth(300);
    combo->setToolTip(machine->toolTip());
    combo->setEnabled(machine->isEnabled());
    connect(machine, &QAction::changed, combo, [combo, machine] { combo->setEnabled(machine->isEnabled()); });
    connect(combo, &QComboBox::activated, this, [this] { m_commands->Execute(106); });
    m_wndToolBar->insertWidget(machine, combo);
    m_wndToolBar->removeAction(machine);
    m_pToolbarCombo = combo;
}

void CMainFrame::OnUpdate(CHintObserver*, long, CHintObj*) {
    // Every change of the unit: the commands' states follow it, and an
    // answer given at the session's end no longer covers it.
    SetRispostaFineSessione(false);
    m_commands->UpdateAll();
}

bool CMainFrame::OnQueryEndSession(bool mayAsk) {
    // Without the session's leave to ask, the program cannot ask (the
    // session would wait on it) and lets the session end.
    if (mayAsk && m_pDoc && !m_pDoc->SaveModified()) return false;
    SetRispostaFineSessione(true);
    return true;
}

void CMainFrame::SetRispostaFineSessione(bool holds) {
    if (holds == m_bRispostaFineSessione) return;
    m_bRispostaFineSessione = holds;
    // A session that only saved (a checkpoint), or whose end another
    // program cancelled, goes on: the user's next key or click shows it.
    if (holds)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        SetRispostaFineSessione(false);
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::FillThemeHooks(options::OptionsContext& ctx) {
    if (!ctx.applyTheme) ctx.applyTheme = [](int theme) { options::ApplyTheme(theme); };
    ctx.applyDialogBarTheme = [this] { ApplyDialogBarTheme(); };
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // The session's end closes the window after its own question.
    const bool risposta = m_bRispostaFineSessione;
    SetRispostaFineSessione(false);
    if (!risposta && m_pDoc && !m_pDoc->SaveModified()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void CMainFrame::keyPressEvent(QKeyEvent* event) {
    QMainWindow::keyPressEvent(event);
}

} // namespace zan
