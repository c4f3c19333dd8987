#pragma once
// The single main window: docking panes, menu bar or ribbon-like bar,
// toolbars, dialog bar and status bar around the unit view. Nearly every
// command and private message of the program ends here. The methods live in
// files by concern:
//   MainFrame.cpp         window, client area, command routing, title,
//                         menu texts, pop-up pruning, tool-tips
//   MainFrameCreate.cpp   bars, ribbon, status bar, docking, theme, resize
//   MainFrameSections.cpp inserting, deleting and moving sections
//   MainFrameViews.cpp    the section views of the section pane
//   MainFrameLoad.cpp     loading a unit, switching machines
//   MainFrameRefresh.cpp  recalculation, summary texts, status panes,
//                         the company of offers without one
#include "platform/ui/Hints.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/WaitProgress.h"
#include "production/InfoProduzione.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QDockWidget;
class QLabel;
class QToolBar;
class QMenu;
class QCloseEvent;
class QKeyEvent;
class QResizeEvent;
class QRect;

namespace zan {

class CBaseSect;
class CDC;
class CCommandTable;
class CMyDialogBar;
class COffer;
class CPaginaSezione;
class CRibbonBar;
class CTabFormView;
class CWorkspaceBar;
class CZanDoc;
class CZanStartup;
class CReportDemoView;
class CZanView;
class CDBOfferte;
class CPrnGridView;
struct InfoOfferRisultati;
struct RigheOffertaS;
enum class InfoOfferMode;
class Profile;
class IRemoteCloud;
struct RemoteOfferInfo;
struct RemoteProjectChoice;
struct RemoteUpload;
struct RemoteUploadResult;
namespace controls {
class CProgressBar;
}
using controls::CProgressBar;
namespace options {
struct OptionsContext;
}

// Set at the frame's creation: the display takes the high-colour pictures;
// the frame exists (the 2D module pane redraws on resize only then).
extern bool theHighColour;
extern bool theFrameCreated;
// The property of a menu entry the frame adds to a menu of the menu bar:
// the menu's text list does not count it.
inline constexpr char kAddedMenuEntry[] = "addedMenuEntry";

// The frame's remote-project synchronisation.
class CMyMainFrame {
public:
    virtual ~CMyMainFrame() = default;
    // Uploads the current offer to the cloud store (modes 2 to 5).
    virtual void SyncRemoteProject(int mode) = 0;
};

// The production windows created hidden with the client area; the production
// code supplies them. Until then they are plain hidden widgets.
class CProduzioneInfoView;

class IProduzioneDwgView {
public:
    virtual ~IProduzioneDwgView() = default;
    virtual QWidget* Widget() = 0;
    // Messages passed on by the frame (1034, 1035, 1082 layer visibility).
    virtual LResult OnMessage(unsigned code, WParam wParam, LParam lParam) = 0;
    // The drawing engine started on the production template; false when it cannot be.
    virtual bool StartEngine() { return false; }
    // The view's own commands (32842, 32843, 32844, 32845, 32848, 32858).
    virtual bool OnCommand(int) { return false; }
    // Whether the view can carry a command out (one whose work is not there
    // yet stays disabled).
    virtual bool IsCommandAvailable(int) const { return true; }
    // Whether the engine runs with a current drawing.
    virtual bool HasDrawing() const { return false; }
    // Builds the whole drawing of the current unit (with its title block) off screen.
    virtual void BuildDrawing() {}
    // Off: the view builds without drawing on screen; on: its normal state.
    virtual void SetScreenDrawing(bool) {}
    // On while the frame builds and saves the drawing for the report pictures
    // and the saves: dimensions hidden, the view's and the offer's picture
    // flags set (hint 1104 leaves the layers alone); off: as before.
    virtual void SetPictureDrawing(bool) {}
    // The file the last save request (1092) wrote; empty: none.
    virtual QString SavedFile() const { return {}; }
    // Draws a drawing file fitted into a rectangle of a printed page.
    virtual void DrawCadPicture(CDC&, const QString&, const QRect&, int) {}
    // The view's end of printing: this program's temporary drawings closed.
    virtual void EndPrinting() {}
    // The temporary drawing of a unit row (the report pictures' file).
    virtual QString TemporaryDrawing(int) const { return {}; }
};

class CMainFrame : public QMainWindow, public CMyMainFrame, public CHintObserver {
    Q_OBJECT
public:
    // The frame of a started program: its profile, product line and data
    // sources. The document is created by the caller (the frame step).
    CMainFrame(CZanStartup& app, CZanDoc& doc, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Window creation: size 900 x 580, bars (OnCreate), client area
    // (OnCreateClient), menu texts. False when a bar or pane cannot be made.
    bool LoadFrame();
    // Shows the window (maximised the first time).
    void ActivateFrame(int showCommand = 1);

    // ---- window, client area, routing (MainFrame.cpp) ----
    bool OnCreateClient();
    // A command id: first the unit view, then the frame. True when handled.
    bool OnCmdMsg(int id);
    void OnUpdateFrameTitle();
    void ApplyMenuTexts();
    // Removes the commands the product line does not offer from a menu
    // about to open.
    void OnShowPopupMenu(QMenu* menu);
    // Tool-tip of a toolbar or ribbon button; false for other ids.
    bool GetToolbarButtonToolTipText(int id, QString& text) const;
    // The toolbar reset of toolbar 128 in menu mode: the machine combo.
    void OnToolbarReset(int toolbarId);
    void OnUpdate(CHintObserver* sender, long hint, CHintObj* payload) override;
    // The desktop's session is ending (logout, shut-down): the document's
    // save question when the session lets the program ask (mayAsk). False
    // when the answer stops it (the session is asked to go on); otherwise
    // the answer also holds for the window's close that ends the session,
    // which then does not ask again unless the unit changes or the user
    // goes on working (a key or a click) first.
    bool OnQueryEndSession(bool mayAsk);

    // ---- bars (MainFrameCreate.cpp) ----
    int OnCreate();
    bool CreateRibbon();
    bool IsRibbonOn() const;
    void OnMachineCommand();
    void ApplyDialogBarTheme();
    // The machine combo of the mode in use (toolbar combo in menu mode, the
    // ribbon's combo 106 in ribbon mode); null when it does not exist.
    QComboBox* MachineCombo() const;
    // A progress bar in status pane 0 (width 40, range 0..range, step 1).
    CProgressBar* BeginStatusProgress(int range);
    void StepStatusProgress();
    void EndStatusProgress();
    // The texts of the dialog bar's labels (by control id: 1081, 1082,
    // 1002, 1160, 1161, 1162, 1163, 1109) and of the status bar's panes (by
    // index 0..3: indicators 0, 59147, 59142, 59143).
    void SetDialogBarText(int controlId, const QString& text);
    QString DialogBarText(int controlId) const;
    void SetPaneText(int pane, const QString& text);
    QString PaneText(int pane) const;

    // ---- section editing (MainFrameSections.cpp) ----
    void OnSectionCommand(int id);
    LResult OnInsertSection(WParam wParam, LParam lParam); // 1026
    LResult OnDeleteSection(WParam wParam, LParam lParam); // 1028
    LResult OnMoveSection(WParam wParam, LParam lParam);   // 1037
    // The section pane shows the section the user just inserted (palette or
    // section list), wherever it went in.
    void ShowInsertedSection(const CBaseSect* section);
    // The section the last insertion made (the outer one of a fan and its
    // plenum: the fan).
    const CBaseSect* m_pLastInserted = nullptr;
    // -- inspection, junction and module check (MainFrameCheck.cpp) --
    // The unit's check (offer/UnitCheck.h) through this frame's insertion
    // and deletion: removes the automatic inspections, junctions and
    // plenums, places them again and splits the decks into transport
    // modules (mode: unused).
    void OnCheckispez(int mode);
    // An automatic junction at the index (placement of InserisciGiunzione).
    CBaseSect* InsertGiunzione(int index, bool onTop);
    // An automatic inspection section at the index (placement flags cleared).
    CBaseSect* InsertIspezione(int index, bool onTop);
    // A section of the type inserted at the index (message 1026) with
    // automatic recalculation off; null when none was inserted.
    CBaseSect* InsertAutomatica(int tipo, int index);
    // -- end check --
    // -- section editing and section views (edit) --
    // Gives commands 31000-31040, 32876 and 32877 their handlers.
    void RegisterSectionCommands();
    // The document's update handlers: 32778 price calculation, 32822 and
    // 32823 print preview and print.
    void RegisterDocumentUpdates();
    // The unit's controls sheet (type 99); set by the controls dialogs,
    // scripted by tests. Unset: nothing is shown.
    std::function<void(CMainFrame&)> m_controlsSheet;
    // Makers of a section view's container and first page (tests make them
    // fail); unset: the container and page of the section's kind.
    std::function<CTabFormView*(int type, QWidget* parent)> m_makeContainer;
    std::function<CPaginaSezione*(int type)> m_makePage;
    // The frame's active view (the view last shown in the section pane).
    QWidget* GetActiveView() const { return m_pActiveView; }
    QWidget* m_pActiveView = nullptr;
    // -- end edit --

    // ---- section views (MainFrameViews.cpp) ----
    bool CreateSectionView(int type, CBaseSect* section, int index);
    LResult ShowSectionView(WParam wParam, LParam lParam);    // 1027
    LResult RemoveSectionViews(WParam wParam, LParam lParam); // 1029

    // ---- loading (MainFrameLoad.cpp) ----
    bool LoadInfoSezioni(IWaitProgress* wait);
    void OnSelchangeRigaOfferta();

    // ---- recalculation and refresh (MainFrameRefresh.cpp) ----
    void RecalcUnit();
    LResult OnRecalcUnit(WParam, LParam);           // 1030
    LResult OnRecalcUnitIfNeeded(WParam, LParam);   // 1043
    LResult RefreshUnitView(WParam, LParam);        // 1036
    LResult OnUpdateUnitView(WParam, LParam);       // 1038
    LResult OnSizeSelectionRequest(WParam, LParam); // 1047
    LResult OnCheckispezMessage(WParam, LParam);    // 1046
    LResult OnRefreshLamBar(WParam, LParam);        // 1076
    LResult OnLayerVisibility(WParam, LParam);      // 1082
    void OnUpdateProperties();
    // Status panes 59142 (user), 59143 (offer id), 59147 (machine) and pane 0:
    // their update handlers, run after every unit change and by
    // UpdateStatusPanes.
    void RegisterStatusPanes();
    void UpdateStatusPanes();
    void AssignCompanyToOffers(bool silent, int productLine, bool testDb);
    // ---- load and refresh texts (MainFrameRefresh.cpp) ----
    // The letters of a row's letter index: 1..26 one letter, from 27 on
    // copies of "A" before a letter (27 "AA", 52 "AZ", 53 "AAA").
    static QString LettereRiga(int n);
    // The machine combo's entries, one per offer row in row order.
    static QStringList VociMacchine(const COffer& offer);
    // The dialog bar's texts by control id; 1161 only with an internal use
    // level of 10 or more.
    static std::vector<std::pair<int, QString>> TestiBarraDialogo(const COffer& offer, int usoInterno);
    // The text of status pane 0 (offer year, number and code prefix).
    static QString TestoStatoOfferta(const COffer& offer);

    // ---- offer and unit commands (MainFrameOffer.cpp) ----
    // Gives 32775, 32776, 32777, 32833 and 32834 and message 1121 their
    // handlers and enabling rules.
    void RegisterOfferCommands();
    // Gives the document's offer the program's offers, template and test
    // databases (every command that loads or saves calls it first).
    void EnsureOfferDatabases();
    void OnSelectOffer();
    LResult OnOpenOfferById(WParam wParam, LParam lParam); // 1121
    void OnNewOffer();
    void OnNewMachine();
    // The new unit of the offer without the save question: the new-unit
    // command after it, and the unit that takes a deleted unit's place.
    void NuovaMacchina();
    void OnSaveOffer();
    void OnDeleteMachine();
    // After the start wizard loaded a template row: loads its sections
    // (from the template database) and calculates the unit; wParam 1 also
    // refreshes the frame and makes the unit a new row; lParam, when not 0,
    // is the offer whose unit rows are read back. False when they cannot be.
    bool OnRecalcAllMachines(WParam wParam, LParam lParam);
    // The start wizard of product line 2 ("Template"); tests script it.
    // Unset: the wizard on the document. Answers the result code.
    std::function<int(CMainFrame&, bool resetCompleto)> m_startWizard;
    // -- end offer commands --
    // -- remote projects (MainFrameCloud.cpp) --
    // Gives 40000, 40001 and 40002 their handlers and enabling rules.
    void RegisterRemoteCommands();
    void OnRemoteProjectOpen();    // 40000: download, import and open a shared offer
    void OnRemoteProjectRelease(); // 40001: upload the offer as released, then a new offer
    void OnRemoteProjectRecalc();  // 40002: save, upload, remove the local units
    // After a save or a unit deletion: the offer's archive is written here
    // and its upload handed to the background job; the result comes back to
    // this thread.
    void StartRemoteSync();
    // Uploads the current offer on this thread (modes 2 to 5) once the
    // background uploads have ended.
    void SyncRemoteProject(int mode) override;
    // Waits for the background upload, then applies its result and runs the
    // uploads still queued, on this thread.
    void FinishRemoteUploads();
    // An upload is running on the background job or waiting for it.
    bool RemoteUploadsPending() const;
    // The remote project dialog; tests script it. Unset: ChooseRemoteProject.
    std::function<bool(CMainFrame&, RemoteProjectChoice&)> m_chooseRemoteProject;
    // The cloud of the remote-project commands (tests set their own); unset:
    // the program's cloud manager.
    std::shared_ptr<IRemoteCloud> m_remoteCloud;
    std::shared_ptr<IRemoteCloud> RemoteCloud();
    // The current offer's shared record (before a unit deletion) and the
    // removal of its shared row once its last unit is deleted (after the
    // background uploads have ended), with remote projects on.
    std::optional<RemoteOfferInfo> RemoteOfferRecord();
    void DeleteRemoteOffer(const RemoteOfferInfo& record);

private:
    struct RemoteUploads;
    RemoteUploads& Uploads() const;
    void StartNextRemoteUpload();
    void OnRemoteUploadDone(const RemoteUpload& upload, const RemoteUploadResult& result);
    // The cloud-ready flag, not asked while an upload holds the cloud.
    bool CloudReady();
    mutable std::shared_ptr<RemoteUploads> m_remoteUploads;

public:
    // -- end remote projects --
    // -- offer tools and template commands (MainFrameOffer.cpp, MainFrameTemplate.cpp) --
    // Gives 32774, 32778, 32780, 32825, 32773, 32828, 32835, 32893, 32838,
    // 32839 and 32841 their handlers and enabling rules.
    void RegisterOfferToolCommands();
    void OnSelezioneGrandezza();
    void OnCalcoloPrezzo();
    void OnToggleAutoRecalc();
    void OnRecalcAll();
    void OnConfigurazione();
    void OnArchivi();
    void OnGlossario();
    void OnUpdateOffer();
    void OnImportOffer();
    // 32838: the offer's transfer file, under a wait dialog that can cancel it.
    void OnExportOffer();
    // Gives 32965, 32967, 32966, 32959 and 32968 their handlers and
    // enabling rules.
    void RegisterTemplateCommands();
    void OnTemplateNew();
    void OnTemplateEdit();
    void OnTemplateOpen();
    void OnTemplateSave();
    void OnTemplateDelete();
    // The template folder (profile Path\TemplatePath) and a unit row's
    // template picture in it.
    QString TemplateFolder() const;
    QString TemplatePicture(int idOfferRighe) const;
    // The offer-information sheet of the template save (mode 4); tests
    // script it. Unset: the sheet on the document. True on OK.
    std::function<bool(CMainFrame&)> m_templateSheet;
    // -- end offer tools and template commands --

    // ---- drawings folder, production view, price dump, bill of materials
    // (MainFrameDwg.cpp) ----
    // Gives 32899, 32849, 32850, 32852 (and the enabling of 32842, 32845,
    // 32848) their handlers and enabling rules.
    void RegisterDwgCommands();
    // Menu mode: the toolbar commands of the offer, print, drawing and
    // template groups that the menu resource lacks, appended to the Machine
    // menu (after its translated items) under the toolbars' own conditions,
    // so that the keyboard reaches every one.
    void AddToolbarCommandsToMenus();
    // The offer's drawings folder: below Path\DocPath's DWG folder, or
    // Path\DWGPATH ("dwg\") without one; line 2 adds "Jov"; the folder
    // name is the customer, "-Off", the year and the number of four digits,
    // made a file name. Local separators, no trailing one.
    // Writes the default drawings folder into the profile when it is absent.
    static QString DwgFolderPath(Profile& profile, int productLine, COffer& offer);
    // Makes the offer's drawings folder (one level) and saves every unit's
    // production drawing into it (ExportAllMachines(0)), then says where, or
    // that it failed and at which unit. Enabled once the production drawing
    // save exists (the drawing view, or m_saveProductionDrawing).
    void OnDwgFolder();
    // The folder the production drawings are written to while 32899 runs;
    // empty otherwise (drawings go to their usual folder).
    QString m_strDwgOutputFolder;
    // The internal price detail: the casing detail grid written as the dump
    // files and shown in a print preview ("PriceDetailPreview"). False when
    // the layout or a file could not be had.
    bool OnPriceDetailDump();
    // Filled by the code that brings them; while unset the command is
    // disabled: the production view switch (32849), the bill-of-materials
    // view (32852).
    std::function<void(CMainFrame&)> m_toggleDrawingView;
    // 32849: the unit view and the production drawing view exchange places
    // (the drawing's engine started first; nothing changes when it cannot).
    void OnToggleDrawingView();
    // Replaces OnDistintaBase when set (tests).
    std::function<void(CMainFrame&)> m_distintaBase;
    // 32852: creates the bill-of-materials view once, as a child of the
    // section pane, and shows it (1001); while it is shown, switches the
    // pane back (1002 in production-drawing mode, else 1000).
    void OnDistintaBase();
    // The view's own commands, routed to it while it is the pane's view.
    void RegisterDistintaCommands();
    // -- end drawings --

    // ---- automatic regression test (MainFrameTest.cpp) ----
    // Gives 32883 its handler and enabling rule and messages 1115, 1116,
    // 1117 and 1119 their handlers.
    void RegisterTestCommands();
    // 32883: the test dialog on the current offer, only with Options\KEYTEST.
    void OnTest();
    // Enabled unless Options\"Uso interno" is 0 or the test offers are closed.
    bool CanTest() const;
    LResult OnTestExport(WParam, LParam lParam);       // 1115: 1 exports the offer
    LResult OnRunAutoTest(WParam, LParam lParam);      // 1116: lParam an infoTestRun
    LResult OnOpenTestDatabase(WParam, LParam lParam); // 1117: lParam an IDialogoTest
    LResult OnRepaint(WParam, LParam);                 // 1119
    // Loads a unit of the open test offers: false, told, when it cannot be.
    bool OpenTestTemplate(int idOfferta, int idRiga);
    // The test dialog; tests script it. Unset: ApriDialogoTest.
    std::function<int(CMainFrame&)> m_testDialog;
    // The test offers a 1117 load reads (null: the program's test offers).
    CDBOfferte* m_pTestOffers = nullptr;
    // -- end test --

    // ---- print commands and routines (MainFramePrint.cpp) ----
    // Gives 32822, 32823, 32831, 32832, 57607, 32853, 32880 and 32895 their
    // handlers and enabling rules.
    void RegisterPrintCommands();
    void OnPrintOffer();           // 32823
    void OnPrintPreviewOffer();    // 32822
    void OnPreviewCompleteOffer(); // 32832
    void OnPrintCompleteOffer();   // 32831
    void OnFilePrint();            // 57607: repeats the print m_nPrintMode names
    // The technical offer of the current unit: mode 0 print (on the printer
    // named, empty = the print dialog), 1 preview, 3 the unit's price-list
    // PDF. False when nothing was produced (the reason told).
    bool PrintOffer(int mode, const QString& printer);
    // Every unit of the offer as one report (print or preview) and the
    // price-list files the print options ask for. A unit that cannot be
    // loaded, has no price or a cancel stops it: nothing is printed and
    // the unit is named. False when nothing (or not all) was produced.
    bool PrintAll(bool preview);
    // Walks the units (kind 0 production drawings, 1 one price list for all,
    // 2 the first unit only, 3 the current unit's price list, 5 one price
    // list per unit). False when a unit could not be loaded or priced or the
    // walk was cancelled: m_strExportStop then names the unit.
    bool ExportAllMachines(int kind);
    void OnF4();          // 32880
    void OnF11();         // 32895
    void OnTrattamenti(); // 32853
    void SaveDettaglioPrezzi(int value);
    // The production drawing of the current unit, built off screen and saved
    // in the forms the offer's flags ask for (m_saveProductionDrawing
    // replaces it when set; `value` is the caller's request, only for it).
    // True when every requested save wrote its file (or none was asked);
    // false when the engine cannot start or a save failed.
    bool SaveProductionDrawing(int value);
    std::function<bool(CMainFrame&, int value)> m_saveProductionDrawing;
    // Draws a drawing file into a rectangle of a report page (the CAD
    // picture cells of the report) and puts the view's drawing back.
    void DrawCadPicture(CDC& dc, const QString& file, const QRect& rect, int page);
    // After a report with the CAD drawing page was printed: the view's end
    // of printing, then the temporary drawing of every unit row of the offer
    // deleted from this program's private folder (a missing one is fine).
    void EndPrintDrawings();
    // The unit view shown again after the drawing view worked off screen:
    // the drawing view, its children, the production-info form and the
    // sheet-metal pane told they are hidden, the unit view refilled.
    void RestoreUnitView();
    // What the production-info form reaches of the frame: the offer, the
    // document's dimension text size, the drawing view and the dialogs
    // the frame knows.
    CProduzioneInfoModel::Host InfoViewHost();
    // The price-list folder of an offer ("PDF/DettaglioPrezzo/<user><year>-<n>/",
    // product line 2 below "PDF/Jov") and a file name (letters empty: the
    // one file of all units).
    static QString CartellaListino(const QString& docFolder, int productLine, const QString& user, int anno,
                                   int progr);
    static QString NomeListino(int productLine, const QString& user, int anno, int progr,
                               const QString& lettere);
    QString CartellaListinoOfferta() const;
    QString m_strExportStop;      // why the last walk stopped early (empty: it ended normally)
    QStringList m_listiniScritti; // the price-list files the last walk wrote
    QString m_strLastOutput;      // the file the last print wrote (empty: none)
    QString m_strListinoFile;     // the price list being written (kind 3)
    bool m_bArchiviaReport = false;
    QPointer<QWidget> m_pTrattSheet; // the open air-treatment sheet (empty once it is closed)

private:
    using OpzioniStampaSalvate = std::function<void(COffer&)>;
    bool RunPrintSheet(InfoOfferMode mode, InfoOfferRisultati& risultati);
    void ReopenPrintTexts(const QString& lingua);
    void BuildUnitReport(CPrnGridView& view, int mode, IWaitProgress* wait);
    // A walk's unit loaded without its views: 0 loaded (or already
    // current), 1 its row could not be read, 2 its sections.
    int LoadMachineForWalk(const RigheOffertaS& riga, const OpzioniStampaSalvate& salvate,
                           IWaitProgress* wait);
    // The check of a walk's unit (through the frame while the unit has its views).
    void CheckMachineForWalk();
    // The unit a walk left without its views loaded again with them; then
    // checked and priced as the walk did (`controlla`, `prezza`).
    void ReloadMachineAfterWalk(const OpzioniStampaSalvate& salvate, bool controlla, bool prezza);
    // The current unit's sections were loaded by a walk without their views.
    bool m_bSenzaViste = false;

public:
    // -- end print commands --

    // ---- state ----
    std::vector<CTabFormView*> m_arViews; // one per section, in section order
    CZanView* m_pUnitView = nullptr;
    bool m_bUnitReady = true;
    int m_nPrintMode = 0;
    bool m_bActivated = false;
    CZanDoc* m_pDoc = nullptr;
    bool m_bAutoRecalc = true;
    int m_nViews = 0;
    bool m_bEmptyOnDelete = true;
    bool m_bProduzione = false;
    bool m_bSilentNewOffer = false;
    int m_nOpenOfferId = -1;
    // The session's end was told (and asked about where it allowed it),
    // and since then the unit has not changed nor the user pressed a key or
    // a button: the close that follows goes on without asking.
    bool m_bRispostaFineSessione = false;

    CWorkspaceBar* m_wndWorkspace = nullptr; // section pane
    QDockWidget* m_wndWorkspace1 = nullptr;  // palette pane
    QDockWidget* m_wndLamBar = nullptr;      // sheet-metal parts pane
    QDockWidget* m_wndProps = nullptr;       // unit property pane
    QDockWidget* m_wnd2D = nullptr;          // 2D module pane (line 1)
    CMyDialogBar* m_wndDlgBar = nullptr;
    CRibbonBar* m_wndRibbonBar = nullptr;
    QToolBar* m_wndToolBar = nullptr;
    QComboBox* m_pToolbarCombo = nullptr; // the toolbar's machine combo
    std::unique_ptr<IProduzioneDwgView> m_pDwgView;
    CProduzioneInfoView* m_pInfoView = nullptr; // production-info form (hidden)
    // False while the frame draws the production pictures of the report.
    bool m_bInterattivo = true;
    CReportDemoView* m_pDistBaseView = nullptr; // bill-of-materials view (1001)
    CProgressBar* m_pStatusProgress = nullptr;

    CCommandTable& Commands() const { return *m_commands; }
    CZanStartup& App() const { return m_app; }
    COffer* Offer() const;
    Profile& profile() const;
    int ProductLine() const;
    // The offers database a unit of the current offer is read from (the
    // test one, the template one, or the offers database).
    CDBOfferte& OffersDatabase() const;

    // ---- frame: menus, bars, ribbon, keyboard (MainFrame.cpp,
    // MainFrameCreate.cpp) ----
    // Applies a text list to a menu: the caption (-1 keeps it), then the
    // items in order, separators skipped; -1 ends the list.
    static void ApplyMenuTextList(QMenu* menu, const std::vector<int>& texts);
    // The same with the menu's entries given: the items of the list are
    // those entries, in their order.
    static void ApplyMenuTextList(QMenu* menu, const QList<QAction*>& entries, const std::vector<int>& texts);
    // The menu bar's top-level menus (menu mode; empty in ribbon mode).
    QList<QMenu*> TopMenus() const { return m_topMenus; }
    QToolBar* m_wndTemplateBar = nullptr;
    QToolBar* m_wndBomBar = nullptr;
    QToolBar* m_wndCadBar = nullptr;
    QToolBar* m_wndCloudBar = nullptr;
    // The switches read at creation.
    int UsoInterno() const { return m_nUsoInterno; }
    bool CloudOn() const { return m_bCloud; }
    // The options sheet's theme hooks: the theme for the application and
    // this frame's dialog bar colours.
    void FillThemeHooks(options::OptionsContext& ctx);
    // The dots per inch the panes' widths scale by (the screen's, unless
    // set before creation).
    int m_nDpi = 0;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Closing the window (also the exit command) asks the save question
    // first; the window stays when the answer stops it.
    void closeEvent(QCloseEvent* event) override;
    // While the session's answer holds: the user's first key or button
    // press ends it (the session went on).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetRispostaFineSessione(bool holds);
    void BuildMenus();
    void BuildCommandActions();
    QToolBar* MakeToolBar(const QString& objectName, const QString& caption, const std::vector<int>& buttons,
                          const QList<QIcon>& images);
    void BuildStatusBar();
    void OnSize();
    double Scale() const;
    QList<QMenu*> m_topMenus;
    // The entries each menu of the menu bar was built with, separators left
    // out: the text lists count these, whatever a pop-up lost since.
    QHash<QMenu*, QList<QAction*>> m_menuEntries;
    QList<QLabel*> m_paneLabels; // panes 0..3 (0 is the message area's)
    int m_nUsoInterno = 0;
    bool m_bCloud = false;
    bool m_bRibbon = false;
    bool m_bCreated = false;
    // ---- end of frame block ----

private:
    void ConnectMessages();

    CZanStartup& m_app;
    std::unique_ptr<CCommandTable> m_commands;
    std::vector<Connection> m_listening;
    Connection m_hints;
};

} // namespace zan
