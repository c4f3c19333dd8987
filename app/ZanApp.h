#pragma once
// The application object: start-up (brand configuration, product line,
// profile, folders, user options, databases, start-up tables, UI settings),
// the frame step a main window registers, and shut-down.
//
// It runs with a display or headless (offscreen when there is no display).
// Headless it never waits on a dialog: messages go to the recording
// notifier and the archive-path dialog counts as cancelled.
#include "app/AppInfo.h"
#include "app/BackgroundJob.h"
#include "cloud/CloudManager.h"
#include "components/hxselect/HxSelect.h"
#include "foundation/config/ConfigKeys.h"
#include "foundation/db/DBCmd.h"
#include "foundation/options/OptionsSettings.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"

#include <QApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace zan {

class Profile;
class IImpostazioniOfferta;

// Values of the running program that other parts read.
extern QString theCompanyName;
extern QString theUserName;
extern QString theUserEMail;
extern QString theReleaseText;
extern QString theDrawingPath;
extern bool theCloudDisabled;
extern bool thePdfPrinterReady;
extern bool theFanSelectReady;
extern bool thePrintScaled;
extern bool theDrawScaled;

// The program's one cloud manager: start-up initialises it.
extern CCloudManager theCloudManager;

// The controls' database error reporter start-up installs: the general
// database error dump.
void ReportDbErrors(db::HResult hr);

// The splash window: shown while the frame is built (nothing to show yet).
class CSplashWnd {
public:
    static void EnableSplashScreen(bool enable) { s_enabled = enable; }
    static bool ShowSplashScreen() { return false; }
    static bool Enabled() { return s_enabled; }

private:
    static inline bool s_enabled = false;
};

// Binds the coil calculation component: the library of the folder
// (libcalcdll.so, loaded by its absolute path) becomes the component every
// coil calculation and price calls. False, with the reason, when it does not
// load or lacks an entry.
bool BindCoilComponent(const QString& folder, QString& reason);
// The title of the box that stops start-up when it fails: the program and
// the component.
inline constexpr const char* kCoilComponentBoxTitle = "Zan - libcalcdll.so";

// The outside calculation components bound at start-up. The coil component
// is the library of the program folder, which the program needs to start;
// the fan library is bound by CZanStartup::LoadFanLibrary unless a test
// puts its own answer here; the Hoval set-up goes to the exchanger selection
// component; the humidifier's stand-in answers success (0) until the
// humidifier code binds its own. Customer codes passed
// here are never logged.
struct OutsideComponents {
    // The program folder's coil calculation library (BindCoilComponent).
    std::function<bool(const QString& programFolder, QString& reason)> bindCoilComponent = BindCoilComponent;
    // Unset: CZanStartup::LoadFanLibrary.
    std::function<bool()> loadFanLibrary;
    std::function<int(const QString& customerCode)> bindHumidifier = [](const QString&) { return 0; };
    // The exchanger selection component's Hoval set-up (the data folder
    // arrives absolute): 0 when the folder holds the Hoval tables.
    std::function<int(const QString& mainCode, const QString& ptCode, const QString& folder,
                      const QString& rtnCode)>
        setCustomerCodeHoval =
            [](const QString& main, const QString& pt, const QString& folder, const QString& rtn) {
                return zan::hxselect::theHxSelect().SetCustomerCodeHoval(main, pt, folder, rtn);
            };
    // The FANselect warm-up: 0 when the library answered. Unset: the
    // application's job (kind 10) run on this thread, its request sent
    // through theFanSelectLibrary(), which binds the library below the
    // program folder at this first request; a library that does not load
    // answers an empty reply, so start-up stops.
    std::function<int()> startFanSelect;
    // Shut-down: closes and unloads the fan library (only once it loaded).
    // Unset: theFanLibrary's catalogue closed and the library unloaded.
    std::function<void()> closeFanLibrary;
};

// What each outside component answered at start-up, for the printout.
struct BoundComponent {
    QString name;
    QString answer;
};

// Start-up and shut-down of the program in a folder with its arguments
// (those after the program name); CZanApp runs it on the application.
class CZanStartup {
public:
    CZanStartup(QString programFolder, QStringList args);
    virtual ~CZanStartup();

    // True when the program runs without a display (no dialog waits).
    static bool Headless();

    // The start-up sequence. False: the program ends (the message is shown).
    bool InitInstance();
    // The main initialisation, called by InitInstance.
    bool InitApplication();
    // The UI settings into the numeric option map.
    void ReadUiSettings();
    // Shut-down; always 0.
    int ExitInstance();
    // Loads the fan library by its full path (Path\PATHCOMEFRI, else the
    // installation folder's COMEFRI, else the program folder's comefri),
    // binds every entry point into theFanLibrary, gives it its data folder
    // and opens its catalogue. False when any of it fails (the library
    // stays loaded for shut-down to close); the load and data-folder
    // failures have shown their message.
    bool LoadFanLibrary();
    // The FANselect warm-up: the job's kind-10 run with the installation's
    // default account, its request through theFanSelectLibrary(). 0 when the
    // library answered.
    int StartFanSelect();

    // The frame step: document, frame and view, the window shown, the offer's
    // parameters and the company of offers without one. Registered by the
    // main window; true runs the event loop.
    using FrameHook = std::function<bool(CZanStartup&)>;
    static void SetFrameHook(FrameHook hook);
    static bool HasFrameHook();

    // InitInstance, then the frame step and the event loop (or, headless or
    // with no frame registered, prints what start-up loaded to out), then
    // ExitInstance. The process exit code.
    int Run(QTextStream& out, QTextStream& err);

    // The product line for code that knows lines 1 and 2 only (3 counts as 1).
    int ProductLine() const { return m_nProductLine == 2 ? 2 : 1; }
    Profile& profile() { return *m_profile; }
    // The profile values each offer reads at its reset (the user who saves,
    // the Ecodesign default): the frame hands them to the document's offer.
    std::shared_ptr<const IImpostazioniOfferta> OfferSettings() const;
    const StartupInfo& Info() const { return m_info; }
    const QString& ProgramFolder() const { return m_programFolder; }
    // The arguments the frame's command-line processing sees: those after
    // the program name, less the one that chose the product line.
    const QStringList& CommandLine() const { return m_commandLine; }
    // The outside components in binding order, with what each answered.
    const std::vector<BoundComponent>& BoundComponents() const { return m_bound; }
    // Writes what start-up loaded: the brand, the profile and its folders,
    // the data sources, the outside components, the version rows and the
    // configuration tables.
    void PrintLoaded(QTextStream& out);

    // The options sheet's context, filled by start-up: the profile, the UI
    // settings store, the product line, the program folder and the current
    // user's values, and the one theme entry point the options command and
    // the frame share.
    options::OptionsContext m_optionsContext;
    UiSettingsStore m_uiStore;
    QString m_strLanguage; // Options\Language, the working language

    // The archive-path dialog in its start-up mode; true when it was not
    // cancelled. Unset: cancelled (the installed one counts as cancelled
    // headless, unless a script answers it).
    std::function<bool(CZanStartup&)> m_archiveDialog;
    // The About command: shows the about box (modal; headless, nothing waits).
    void OnAppAbout() {
        if (m_aboutBox) m_aboutBox(*this);
    }
    std::function<void(CZanStartup&)> m_aboutBox;
    // The version check of the opened databases: negative stops start-up.
    // Unset: no check (a caller without the dialog layer).
    std::function<short(CZanStartup&)> m_versionCheck;
    QString m_strProgramFile; // the file whose version the check reads
    OutsideComponents m_components;
    // The FANselect warm-up (kind 10) and the remote-project synchronisation.
    CMyThreadJob m_fanSelectJob;

    int m_nProductLine = 0;
    QString m_strPrevExeVer;
    QString m_strDocPath;
    QString m_strBmpPath, m_strReportPath, m_strExcelPath, m_strOffersPath;
    QString m_strArchivePath;
    int m_nSkipDefval = 0;
    bool m_bTestDbOpen = false;
    bool m_bDatabasesOpen = false; // opened (all, or those before the one that failed): closed at shut-down
    bool m_bFanLibraryLoaded = false;
    bool m_bCoilComponentBound = false; // released at shut-down
    bool m_bUpdateDue = false;          // Options\Overwritten 1 and Updated 0: reset after the version check

    CDBMacchine m_dbMacchine, m_dbMacchineEdition;
    CDBLanguage m_dbLanguage, m_dbLanguageEdition;
    CDBOfferte m_dbOfferte, m_dbOfferteTest, m_dbTemplateEdition;
    CDBPrezzi m_dbPrezzi, m_dbPrezziEdition;
    QString m_strLastError;   // the text of the message that stopped start-up
    QString m_strErrorDetail; // why the brand configuration could not be read (never a secret)

private:
    bool stop(const QString& text, const QString& title = {}, MsgIcon icon = MsgIcon::Error);
    bool reloadStartup();
    void fillOptionsContext();

    QString m_programFolder;
    QStringList m_args;
    QStringList m_commandLine;
    StartupInfo m_info;
    std::shared_ptr<Profile> m_profile;
    std::vector<BoundComponent> m_bound;
};

// The application object: the start-up above on the program's folder and
// arguments. On a desktop it shows messages in message boxes.
class CZanApp : public QApplication, public CZanStartup {
public:
    CZanApp(int& argc, char** argv);
    ~CZanApp() override;
};

} // namespace zan
