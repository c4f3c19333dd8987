#include "app/ZanApp.h"

#include "app/Databases.h"
#include "app/DemoCloud.h"
#include "app/MessageBoxNotifier.h"
#include "app/ProgramFolders.h"
#include "app/QtTranslations.h"
#include "app/VersionCheck.h"
#include "components/coilcalc/CoilComponent.h"
#include "components/hxselect/CHxSelect.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/controls/DbErrors.h"
#include "foundation/datasources/DataSourceSurvey.h"
#include "foundation/db/DataSource.h"
#include "foundation/db/OleDbErrors.h"
#include "foundation/options/views/Themes.h"
#include "foundation/text/Language.h"
#include "offer/OfferSettings.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "sections/fans/FanLibrary.h"
#include "sections/fans/FanSelectLibrary.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/StartupTables.h"
#include "sections/recovery/plate/RecupStaticoSect.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

#include <cmath>

namespace zan {

QString theCompanyName;
QString theUserName;
QString theUserEMail;
QString theReleaseText;
QString theDrawingPath;
bool theCloudDisabled = false;
bool thePdfPrinterReady = false;
bool thePrintScaled = false;
bool theDrawScaled = true;
CCloudManager theCloudManager;

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kOptions = QStringLiteral("Options");
const QString kPath = QStringLiteral("Path");
// The version texts the profile carries: the program's own version.
const QString kVersion4 = QStringLiteral(ZAN_APP_VERSION ".0");

CZanStartup::FrameHook& frameHook() {
    static CZanStartup::FrameHook hook;
    return hook;
}

QString withSlash(QString s) {
    if (!s.endsWith(u'\\') && !s.endsWith(u'/')) s += u'/';
    return s;
}

bool readable(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly);
}

// Product line 2 keeps its reports and drawings in a "Jov\" subfolder.
QString withProductLine(QString value, int line) {
    QString probe = value;
    probe.replace(u'\\', u'/');
    const bool hasJov = probe.contains(QLatin1String("/Jov/"));
    if (line == 2) {
        if (!hasJov) value += QLatin1String("Jov\\");
    } else if (hasJov) {
        value.remove(QLatin1String("Jov\\"));
        value.remove(QLatin1String("Jov/"));
    }
    return value;
}

} // namespace

CZanStartup::CZanStartup(QString programFolder, QStringList args)
    : m_programFolder(std::move(programFolder)), m_args(std::move(args)) {
    m_strProgramFile = QDir(m_programFolder).filePath(QStringLiteral("zan"));
}

CZanStartup::~CZanStartup() = default;

bool CZanStartup::Headless() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

std::shared_ptr<const IImpostazioniOfferta> CZanStartup::OfferSettings() const {
    return std::make_shared<CImpostazioniProfilo>(m_profile);
}

void CZanStartup::SetFrameHook(FrameHook hook) {
    frameHook() = std::move(hook);
}
bool CZanStartup::HasFrameHook() {
    return bool(frameHook());
}

bool CZanStartup::stop(const QString& text, const QString& title, MsgIcon icon) {
    m_strLastError = text;
    if (!text.isEmpty()) MessageBox(text, title, MsgButtons::Ok, icon);
    return false;
}

// The brand configuration, the product line and the profile's folders, read
// again after start-up wrote the profile, so the folders in use are those
// the profile now holds (the archive dialog's among them).
bool CZanStartup::reloadStartup() {
    QString errorText;
    if (!LoadStartup(m_programFolder, m_args, m_info, errorText, nullptr, m_profile)) return stop(errorText);
    m_info.profile = m_profile;
    return true;
}

void ReportDbErrors(db::HResult hr) {
    DumpOleDbErrors(hr);
}

void CZanStartup::fillOptionsContext() {
    m_uiStore = UiSettingsStore();
    options::OptionsContext& c = m_optionsContext;
    c.profile = m_profile.get();
    c.store = &m_uiStore;
    c.productLine = ProductLine();
    c.programFolder = m_programFolder;
    c.userName = &theUserName;
    c.userEMail = &theUserEMail;
    c.workingLanguage = &m_strLanguage;
    c.skipDefaultValues = &m_nSkipDefval;
    c.applyTheme = options::ApplyTheme;
}

bool CZanStartup::InitInstance() {
    CSplashWnd::EnableSplashScreen(true);
    // The controls report a failed database call as every other part does.
    controls::SetDbErrorReporter(ReportDbErrors);
    m_bound.clear();
    // Steps up to the product line: the configuration file, deciphered in
    // memory (no plain copy on disk), the brand keys and the arguments.
    QString errorText, detail;
    m_strErrorDetail.clear();
    if (!LoadStartup(m_programFolder, m_args, m_info, errorText, &detail)) {
        m_strErrorDetail = detail;
        return stop(errorText);
    }
    m_nProductLine = m_info.productLine;
    m_profile = m_info.profile;
    // The argument that chose the product line is not a file to open.
    m_commandLine = m_args;
    if (GetConfigNumber(QStringLiteral("BRAND")) == 3 && m_args.size() == 1) m_commandLine.clear();
    Profile& p = *m_profile;
    // Start-up's steps each write what they need; the file is written once,
    // at the end, and only when a value changed.
    ProfileWriteBatch batch(p);

    m_strPrevExeVer = p.GetProfileString(kSettings, QStringLiteral("ExeVer"));
    p.WriteProfileString(kSettings, QStringLiteral("ExeVer"), kVersion4);

    SetupFolders(p, m_programFolder);

    theCloudDisabled = p.GetProfileIntOrWrite(kOptions, QStringLiteral("NOCLOUD"), 0) == 1;
    // The store's endpoints and the credentials' pass phrase are settings of
    // the installation.
    theCloudManager.SetSettings(CloudSettings::FromInstallation(m_programFolder));
    theCloudManager.SetPassPhrase(CloudPassPhrase(m_programFolder));
    theCloudManager.Init(QString(), theCloudDisabled, 0);
    theCloudManager.SetUserID(int(GetConfigNumber(QStringLiteral("COMPANY"))));

    p.WriteProfileString(kSettings, QStringLiteral("Brand"), m_info.brandType);
    // An absent company gets the default written; an empty one stays empty.
    if (!p.HasProfileValue(kOptions, QStringLiteral("Company")))
        p.WriteProfileString(kOptions, QStringLiteral("Company"), QStringLiteral("Tavio Spa"));
    theCompanyName = p.GetProfileString(kOptions, QStringLiteral("Company"));
    theUserName = p.GetProfileStringOrWrite(kOptions, QStringLiteral("UserName"), QStringLiteral("User"));
    theUserEMail = p.GetProfileString(kOptions, QStringLiteral("UserEMail"));
    if (theUserEMail.isEmpty()) p.WriteProfileString(kOptions, QStringLiteral("UserEMail"), QString());

    m_strDocPath = p.GetProfileString(kPath, QStringLiteral("DocPath"));
    if (m_strDocPath.isEmpty() || m_strDocPath.startsWith(u'.')) {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!documents.isEmpty()) {
            m_strDocPath = documents + u'/' + m_info.brandNameC + u'/';
            p.WriteProfileString(kPath, QStringLiteral("DocPath"), m_strDocPath);
        }
    }
    SetupDocumentFolders(p, m_strDocPath, ProductLine());

    theReleaseText = m_info.releaseText;
    p.WriteProfileString(kSettings, QStringLiteral("Version"),
                         QStringLiteral("%1 %2").arg(m_info.releaseText, m_info.releaseDate));
    p.WriteProfileString(kSettings, QStringLiteral("DBVer"), kVersion4);
    p.WriteProfileString(kOptions, QStringLiteral("RELEASE"), QStringLiteral("2"));
    p.WriteProfileInt(kOptions, QStringLiteral("VERSION"), ZAN_APP_VERSION_NUMBER);

    // The offers database is brought up to date by the version check, inside
    // the program; the flags of an update are reset once that check has run.
    const int overwritten = p.GetProfileIntOrWrite(kOptions, QStringLiteral("Overwritten"), 0);
    const int updated = p.GetProfileIntOrWrite(kOptions, QStringLiteral("Updated"), 1);
    m_bUpdateDue = overwritten == 1 && updated == 0;

    return InitApplication();
}

bool CZanStartup::InitApplication() {
    Profile& p = *m_profile;
    const QString current = withSlash(m_programFolder);
    p.WriteProfileString(kPath, QStringLiteral("Installation"), m_programFolder);
    const QString local = LocalAppDataFolder();
    if (!local.isEmpty()) QDir().mkpath(local); // the user's data folder, created when missing
    p.WriteProfileString(kPath, QStringLiteral("PathProgramData"), local + QLatin1String("MORVA/RODOZI/"));
    p.WriteProfileString(kPath, QStringLiteral("PathProgramDataClient"), ProgramDataClientFolder());
    p.WriteProfileString(kPath, QStringLiteral("PathAppData"), local + QLatin1String("MORVA/"));
    p.WriteProfileString(kPath, QStringLiteral("PathUserAppData"), local + QLatin1String("MORVA/TAVIO/"));
    p.GetProfileStringOrWrite(kPath, QStringLiteral("ResistorPath"), current + QLatin1String("Resistor/"));
    p.GetProfileStringOrWrite(kPath, QStringLiteral("HovalPath"), current + QLatin1String("HOVAL2040/"));

    const int usoInterno = p.GetProfileIntOrWrite(kOptions, QStringLiteral("Uso Interno"), 0);
    const QDir dir(m_programFolder);
    QStringList folders{QStringLiteral("PDF")};
    if (usoInterno >= 10) folders << QStringLiteral("PDF/DettaglioPrezzo");
    if (ProductLine() == 2) {
        folders << QStringLiteral("PDF/Jov");
        if (usoInterno >= 10) folders << QStringLiteral("PDF/Jov/DettaglioPrezzo");
    }
    folders << QStringLiteral("DWG") << QStringLiteral("DWG/TEMP") << QStringLiteral("REMOTE")
            << QStringLiteral("TEMPLATE") << QStringLiteral("EXPORT");
    if (ProductLine() == 2) folders << QStringLiteral("EXPORT/Jov");
    for (const QString& f : folders)
        if (!QFileInfo::exists(dir.filePath(f))) dir.mkpath(f);

    // PDF goes through QPdfWriter: always at hand.
    thePdfPrinterReady = true;
    m_bound.push_back({QStringLiteral("PDF printer"), QStringLiteral("ready (PDF files written directly)")});

    // What each component answered, never what it was given.
    auto answered = [this](const char* name, const QString& answer) {
        m_bound.push_back({QString::fromLatin1(name), answer});
    };
    // The coil calculation library first: nothing calculates a coil without it.
    QString coilReason;
    m_bCoilComponentBound = m_components.bindCoilComponent(m_programFolder, coilReason);
    if (!m_bCoilComponentBound) {
        answered("coil calculation component", QStringLiteral("failed"));
        return stop(
            QStringLiteral("Could not load the coil calculation library libcalcdll.so\n%1").arg(coilReason),
            QString::fromLatin1(kCoilComponentBoxTitle), MsgIcon::Error);
    }
    const QString coilVersion = coilcalc::theCoilComponent().Versione();
    answered("coil calculation component",
             QStringLiteral("libcalcdll.so %1")
                 .arg(coilVersion.isEmpty() ? QStringLiteral("(no version)") : coilVersion));
    const bool fanLibrary = m_components.loadFanLibrary ? m_components.loadFanLibrary() : LoadFanLibrary();
    // A library that loaded but failed to bind or to open its catalogue stays
    // loaded: shut-down closes and unloads it.
    m_bFanLibraryLoaded = fanLibrary || (!m_components.loadFanLibrary && theFanLibrary.Caricata());
    answered("fan library", fanLibrary ? QStringLiteral("loaded") : QStringLiteral("failed"));
    // The boxes about outside components carry the title "LOAD DLL" and the
    // exclamation icon; the FANselect one is a plain box.
    const QString loadDll = QStringLiteral("LOAD DLL");
    if (!fanLibrary)
        return stop(QStringLiteral("Could not Initialize COMEFRI calculation library"), loadDll,
                    MsgIcon::Warning);
    const int humidifier =
        m_components.bindHumidifier(GetConfigString(QStringLiteral("BRAND_CUSTOMERCODECAREL")));
    answered("humidifier component", QString::number(humidifier));
    if (humidifier != 0)
        return stop(QStringLiteral("Could not Initialize CAREL calculation library"), loadDll,
                    MsgIcon::Warning);
    // The plate library is found through the class registry: the program's
    // own (<program>/Classes.reg, written by the build) unless the user named
    // one in ZAN_CLASS_REGISTRY; set before the first look-up.
    const bool ownRegistry = hxselect::ImpostaRegistroClassi(m_programFolder);
    // A relative Hoval folder lies inside the program folder.
    const QString hovalPath = hxselect::ResolveSetting(
        p.GetProfileString(kPath, QStringLiteral("HovalPath"), QStringLiteral(".\\HOVAL2040\\")),
        m_programFolder);
    const int hoval =
        m_components.setCustomerCodeHoval(GetConfigString(QStringLiteral("BRAND_HOVALPASS_MAIN")),
                                          GetConfigString(QStringLiteral("BRAND_HOVALPASS_PT")), hovalPath,
                                          GetConfigString(QStringLiteral("BRAND_HOVALPASS_RTN")));
    answered("heat-exchanger selection", QString::number(hoval));
    if (hoval != 0)
        return stop(QStringLiteral("Could not Initialize HOVAL calculation library"), loadDll,
                    MsgIcon::Warning);
    theFanSelectReady = false;
    const int fanSelect = m_components.startFanSelect ? m_components.startFanSelect() : StartFanSelect();
    answered("FANselect start request", QString::number(fanSelect));
    if (fanSelect != 0) return stop(QStringLiteral("Could not start Ziehl Program"), {}, MsgIcon::None);
    theFanSelectReady = true;
    // What the first maker's plate and wheel libraries answer (they are
    // loaded at their first selection; start-up goes on whatever they say).
    answered("class registry", ownRegistry ? QStringLiteral("the program's Classes.reg")
                                           : QStringLiteral("ZAN_CLASS_REGISTRY"));
    answered("plate library libostrel", hxselect::StatoLibreriaPiastre());
    {
        const hxselect::CHxSelect probe(hxselect::HxSettings{m_programFolder, {}});
        answered("wheel library libwendrix", hxselect::StatoLibreriaRotori(probe.WheelLibraryPath()));
    }

    // The plate exchanger's rows of product line 2 read the profile's FF
    // number as they load (a negative number counts as none).
    zan::CRecupStaticoSect::ProfiloFF() =
        unsigned(std::max(0, p.GetProfileInt(kOptions, QStringLiteral("FF"), 0)));
    if (p.GetProfileInt(kOptions, QStringLiteral("PrintScaled"), 99) == 99)
        p.WriteProfileInt(kOptions, QStringLiteral("PrintScaled"), 1);
    if (p.GetProfileInt(kOptions, QStringLiteral("DrawScaled"), 99) == 99)
        p.WriteProfileInt(kOptions, QStringLiteral("DrawScaled"), 1);
    if (p.GetProfileInt(kOptions, QStringLiteral("Valuta"), 0) == 0)
        p.WriteProfileInt(kOptions, QStringLiteral("Valuta"), 1);
    thePrintScaled = false;
    theDrawScaled = true;

    auto lineFolder = [&](const QString& key, const QString& def) {
        const QString stored = p.GetProfileString(kPath, key);
        const QString value = withProductLine(stored.isEmpty() ? def : stored, ProductLine());
        if (value != stored) p.WriteProfileString(kPath, key, value);
        return value;
    };
    m_strReportPath = lineFolder(QStringLiteral("ReportPath"), QStringLiteral(".\\rpt\\"));
    theDrawingPath = lineFolder(QStringLiteral("DisegniPath"), QStringLiteral(".\\disegni\\"));
    m_strBmpPath = p.GetProfileStringOrWrite(kPath, QStringLiteral("BmpPath"), QStringLiteral(".\\bmp\\"));
    m_strExcelPath = p.GetProfileString(kPath, QStringLiteral("ExcelPath"));
    if (m_strExcelPath.isEmpty() || m_strExcelPath.startsWith(u'.')) {
        m_strExcelPath = m_strDocPath + QLatin1String("EXCEL\\");
        p.WriteProfileString(kPath, QStringLiteral("ExcelPath"), m_strExcelPath);
    }

    theCompanyName = p.GetProfileString(kOptions, QStringLiteral("Company"));
    theUserName = p.GetProfileStringOrWrite(kOptions, QStringLiteral("UserName"), QStringLiteral("User"));
    theUserEMail = p.GetProfileString(kOptions, QStringLiteral("UserEMail"));
    thePrintLanguage =
        p.GetProfileStringOrWrite(kOptions, QStringLiteral("StampaLang"), QStringLiteral("Italiano"));
    m_strLanguage =
        p.GetProfileStringOrWrite(kOptions, QStringLiteral("Language"), QStringLiteral("Italiano"));
    const bool italian = m_strLanguage == QLatin1String("Italiano");
    // Qt's own buttons and dialogs in the same language (English without a
    // translation).
    InstallQtTranslations(m_strLanguage);
    if (p.GetProfileInt(kOptions, QStringLiteral("Skip defval on reports"), 99) == 99)
        p.WriteProfileInt(kOptions, QStringLiteral("Skip defval on reports"), 0);
    m_nSkipDefval = p.GetProfileInt(kOptions, QStringLiteral("Skip defval on reports"), 0);
    fillOptionsContext();

    // The archive folder and the offers folder, with the fallback and the
    // archive-path dialog when either cannot be reached.
    const QString fallback = QStringLiteral(".\\archivi\\");
    const QString archive = p.GetProfileString(kPath, QStringLiteral("SharedMDBPathNew"));
    bool fellBack = false;
    if (!readable(QDir(resolveFolder(archive, m_programFolder)).filePath(QStringLiteral("macchine.mdb")))) {
        MessageBox(italian
                       ? QStringLiteral("Impossibile accedere agli archivi al percorso: %1\nSelezionare il "
                                        "percorso locale %2 o un percorso valido")
                             .arg(archive, fallback)
                       : QStringLiteral("Unable to access to the archives path: %1\nSelect the local path %2 "
                                        "or select a valid path")
                             .arg(archive, fallback),
                   {}, MsgButtons::Ok, MsgIcon::Warning);
        p.WriteProfileString(kPath, QStringLiteral("SharedMDBPathNew"), fallback);
        fellBack = true;
    }
    m_strArchivePath = p.GetProfileString(kPath, QStringLiteral("SharedMDBPathNew"));
    m_strOffersPath = p.GetProfileString(kPath, QStringLiteral("SharedMDBPathOff"));
    if (m_strOffersPath.isEmpty() || m_strOffersPath.startsWith(u'.')) {
        p.WriteProfileString(kPath, QStringLiteral("SharedMDBPathOff"), m_strArchivePath);
        m_strOffersPath = p.GetProfileString(kPath, QStringLiteral("SharedMDBPathOff"));
    }
    bool offersMissing = !readable(
        QDir(resolveFolder(m_strOffersPath, m_programFolder)).filePath(QStringLiteral("offerte.mdb")));
    if (offersMissing)
        MessageBox(italian
                       ? QStringLiteral(
                             "Impossibile accedere al database OFFERTE MDB\nSelezionare un percorso valido")
                       : QStringLiteral("Unable to open the database OFFERTE MDB\nSelect a valid path"),
                   {}, MsgButtons::Ok, MsgIcon::Warning);
    // Headless, a fallback folder that reaches both databases needs no
    // dialog: it would only offer the folders already in use.
    const bool fallbackServes =
        fellBack && !offersMissing &&
        readable(
            QDir(resolveFolder(m_strArchivePath, m_programFolder)).filePath(QStringLiteral("macchine.mdb")));
    if (offersMissing || (fellBack && !(Headless() && fallbackServes))) {
        const bool accepted = m_archiveDialog && m_archiveDialog(*this);
        if (!accepted) return stop({});
        // Go on with the folders the dialog wrote.
        m_strArchivePath = p.GetProfileString(kPath, QStringLiteral("SharedMDBPathNew"));
        m_strOffersPath = p.GetProfileString(kPath, QStringLiteral("SharedMDBPathOff"));
    }

    // The databases and the start-up tables of the line.
    if (!reloadStartup()) return false;
    QString dbError;
    const bool opened = OpenApplicationDatabases(m_info, dbError);
    // Also when one of them failed: shut-down closes those that opened and
    // counts the offers when theirs is among them.
    m_bDatabasesOpen = true;
    if (!opened) return stop(dbError);
    m_bTestDbOpen = dsOfferteTest.IsOpen();
    const std::pair<CDBCmdBase*, CDataSource*> commands[] = {{&m_dbMacchine, &dsMacchine},
                                                             {&m_dbMacchineEdition, &dsMacchineJov},
                                                             {&m_dbLanguage, &dsLanguage},
                                                             {&m_dbLanguageEdition, &dsLanguageJov},
                                                             {&m_dbOfferte, &dsOfferte},
                                                             {&m_dbPrezzi, &dsPrezzi},
                                                             {&m_dbPrezziEdition, &dsPrezziJov},
                                                             {&m_dbOfferteTest, &dsOfferteTest},
                                                             {&m_dbTemplateEdition, &dsTemplateJov}};
    for (const auto& [command, source] : commands) {
        if (command == &m_dbOfferteTest && (usoInterno < 1 || !m_bTestDbOpen)) continue;
        if (!command->OpenConnection(*source)) return stop({});
    }
    if (m_versionCheck) {
        if (m_versionCheck(*this) < 0) return stop({});
        if (m_bUpdateDue) {
            p.WriteProfileInt(kOptions, QStringLiteral("Overwritten"), 0);
            p.WriteProfileInt(kOptions, QStringLiteral("Updated"), 1);
            m_bUpdateDue = false;
        }
    }
    theConfigStrings.insert(QStringLiteral("USOINTERNO"), QStringLiteral("Uso interno"));
    SetLineaProdotto(ProductLine());
    DatabasiAvvio databasi{dsMacchine.Database(), dsMacchineJov.Database(), dsPrezzi.Database(),
                           dsPrezziJov.Database()};
    theTabelleAvvio().Carica(databasi, ProductLine());

    ReadUiSettings();
    // The theme, read once: absent (-1) is the default theme 5.
    const int theme = int(GetConfigNumber(QLatin1String(kKeyTheme)));
    m_optionsContext.applyTheme(theme < 0 ? 5 : theme);
    return true;
}

void CZanStartup::ReadUiSettings() {
    const UiSettingsStore store;
    struct Key {
        const char* store;
        const char* option;
        bool positive; // greater than 0, else 0 or greater
        double def;
    };
    const double ribbon = std::trunc(GetConfigNumber(QStringLiteral("STARTDEFAULTTOOLBAR")));
    const double dpi = m_profile->GetProfileInt(kOptions, QStringLiteral("ValResGrid"), 96);
    const double zan2d = std::trunc(GetConfigNumber(QLatin1String(kBrandKeyZan2D)));
    const Key keys[] = {
        {"THEME", kKeyTheme, true, -1},
        {"RIBBON", "SHOWRIBBONBAR", false, ribbon},
        {"DPIVALUE", "SETDPIVALUE", true, dpi},
        {"COLORVALUER", "SETCOLORVALUER", false, -1},
        {"COLORVALUEG", "SETCOLORVALUEG", false, -1},
        {"COLORVALUEB", "SETCOLORVALUEB", false, -1},
        {kStoreKeyZan2D, kKeyZan2D, false, zan2d},
        {"COLORVIDEOR", "SETCOLORVIDEOR", false, -1},
        {"COLORVIDEOG", "SETCOLORVIDEOG", false, -1},
        {"COLORVIDEOB", "SETCOLORVIDEOB", false, -1},
        {"COLORDWGR", "SETCOLORDWGR", false, -1},
        {"COLORDWGG", "SETCOLORDWGG", false, -1},
        {"COLORDWGB", "SETCOLORDWGB", false, -1},
    };
    for (const Key& k : keys) {
        const QString text = store.get(QLatin1String(k.store));
        // The plain decimal conversion: leading digits, else 0.
        const int n = ConfigValueToInt(text);
        const bool ok = !text.isEmpty() && (k.positive ? n > 0 : n >= 0);
        theConfigNumbers.insert(QLatin1String(k.option), ok ? double(n) : k.def);
    }
}

int CZanStartup::ExitInstance() {
    // The scratch folder below the picture folder; DeleteFolderContents
    // refuses an empty name, a link, the root and the home folder.
    // The picture folder itself must not be the root or the home folder.
    if (!m_strBmpPath.isEmpty()) {
        const QString bmp = resolveFolder(m_strBmpPath, m_programFolder);
        const QFileInfo info(bmp);
        const QString real = info.canonicalFilePath();
        const bool rootOrHome = real == QDir::rootPath() || real == QDir(QDir::homePath()).canonicalPath();
        if (!bmp.isEmpty() && info.isDir() && !info.isSymLink() && !rootOrHome)
            DeleteFolderContents(QDir(bmp).filePath(QStringLiteral("Z")), false);
    }
    if (m_bFanLibraryLoaded) {
        if (m_components.closeFanLibrary)
            m_components.closeFanLibrary();
        else
            theFanLibrary.Chiudi();
    }
    m_bFanLibraryLoaded = false;
    if (m_bCoilComponentBound) coilcalc::SetCoilComponent(nullptr);
    m_bCoilComponentBound = false;
    if (m_bDatabasesOpen && dsOfferte.IsOpen() && m_profile) {
        ProfileWriteBatch batch(*m_profile);
        auto count = [](const QString& sql) {
            db::Statement q = dsOfferte.Database().prepare(sql);
            if (!q.isValid() || !q.next()) return -1;
            return q.value(0).toInt();
        };
        m_profile->WriteProfileInt(kOptions, QStringLiteral("NOFFERTE"),
                                   count(QStringLiteral("SELECT count(progr) from offerte")));
        m_profile->WriteProfileInt(kOptions, QStringLiteral("NMACCHINE"),
                                   count(QStringLiteral("SELECT count(idofferrighe) from offerte_righe")));
    }
    if (m_bDatabasesOpen) CloseApplicationDatabases();
    m_bDatabasesOpen = false;
    return 0;
}

void CZanStartup::PrintLoaded(QTextStream& out) {
    auto row = [&out](const QString& label, const QString& value) {
        out << "  " << label.leftJustified(26) << ' ' << value << '\n';
    };
    PrintStartupInfo(m_info, out);
    // One line per data source; a table only when it cannot be counted.
    out << "Databases\n";
    const QStringList survey =
        datasources::FormatSurvey(datasources::SurveyOpenDataSources()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : survey)
        if (!line.startsWith(QLatin1String("  ")) || line.endsWith(QLatin1String("cannot be counted")))
            out << "  " << line << '\n';
    out << "Outside components (answer)\n";
    for (const BoundComponent& c : m_bound)
        row(c.name, c.answer);
    if (theCloudDisabled)
        out << "cloud: off (NOCLOUD)\n";
    else if (!theCloudManager.IsCloudReady())
        out << "cloud: not ready\n";
    else
        out << "cloud: ready, user " << theCloudManager.UserId << '\n';
    out << "Versions (VERSIONE)\n";
    const std::pair<const char*, CDBCmdBase*> versions[] = {{"machines", &m_dbMacchine},
                                                            {"machines Jov", &m_dbMacchineEdition},
                                                            {"offers", &m_dbOfferte},
                                                            {"prices", &m_dbPrezzi},
                                                            {"prices Jov", &m_dbPrezziEdition},
                                                            {"languages", &m_dbLanguage},
                                                            {"languages Jov", &m_dbLanguageEdition}};
    for (const auto& [name, command] : versions)
        row(QString::fromLatin1(name),
            m_bDatabasesOpen ? GetDbVersion(command, 1) : QStringLiteral("not open"));
    out << "Libraries and release (VERSIONE DLL, expected version)\n";
    if (m_bDatabasesOpen) {
        db::Statement st =
            dsMacchine.Database().prepare(QStringLiteral("SELECT * FROM [VERSIONE DLL] ORDER BY 1"));
        if (!st.isValid()) row(QStringLiteral("(no table)"), QString());
        while (st.isValid() && st.next())
            row(st.toText(2).trimmed(), st.toText(3).trimmed());
        db::clearErrorInfo();
    }
    PrintStartupTables(out);
    out.flush();
}

int CZanStartup::Run(QTextStream& out, QTextStream& err) {
    bool ok = InitInstance();
    int rc = ok ? 0 : 1;
    if (ok) {
        if (frameHook() && !Headless()) {
            rc = frameHook()(*this) ? QApplication::exec() : 1;
        } else {
            PrintLoaded(out);
            QString dbError;
            if (!PrintDemoUnit(m_info, out, dbError)) {
                MessageBox(dbError, {}, MsgButtons::Ok, MsgIcon::Error);
                rc = 1;
            } else {
                PrintCloudDemo(m_info, theCloudManager, theCloudDisabled,
                               CloudSettings::FromInstallation(m_programFolder), out);
            }
        }
    }
    if (!m_strErrorDetail.isEmpty()) err << "zan: " << m_strErrorDetail << '\n';
    err.flush();
    ExitInstance();
    return rc;
}

CZanApp::CZanApp(int& argc, char** argv)
    : QApplication(argc, argv),
      CZanStartup(QCoreApplication::applicationDirPath(), QCoreApplication::arguments().mid(1)) {
    if (!Headless()) setNotifier(std::make_unique<MessageBoxNotifier>());
}

CZanApp::~CZanApp() = default;

} // namespace zan
