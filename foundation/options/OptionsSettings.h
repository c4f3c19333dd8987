#pragma once
// What the options sheet and the archive paths dialog read and write, and the
// checks that must pass before anything is written. No widgets here: the
// dialogs in views/ put these values into their controls and take them back.
//
// Nothing is written half-way: the dialogs check every value first (numbers,
// folders, languages) and write the profile and the UI settings store only
// when every check passed.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace zan {
class Profile;
class UiSettingsStore;
namespace db {
class Database;
}
} // namespace zan

namespace zan::options {

// What the dialogs change outside their own values: the application's
// profile and UI settings store, and the program's current values that the
// general page updates at OK. Pointers left null are not updated.
struct OptionsContext {
    Profile* profile = nullptr;
    UiSettingsStore* store = nullptr;
    int productLine = 1;   // 1 or 2 (3 counts as 1)
    QString programFolder; // relative folder values are taken below it

    QString* userName = nullptr;        // the current user name
    QString* userEMail = nullptr;       // the current e-mail
    QString* workingLanguage = nullptr; // the current working language
    int* skipDefaultValues = nullptr;   // the flag for skipping default values on reports

    // The current unit, when an offer is open.
    int* unitEcoDesign = nullptr;           // takes DefEcodesign at OK
    double* unitFilterPercentage = nullptr; // PERCFILTRO, edited in place

    // Reopen the screen and the print text tables for a language; true when
    // the ordinary table opened. Null: the global text tables are reopened.
    std::function<bool(const QString&)> reopenScreenTexts;
    std::function<bool(const QString&)> reopenPrintTexts;
    // Applies a visual theme to the application at once, and lets the main
    // window re-apply its dialog bar's theme colours. Null: nothing happens.
    std::function<void(int)> applyTheme;
    std::function<void()> applyDialogBarTheme;

    // The working language, "Italiano" when none is known.
    QString language() const;
    bool italian() const { return language() == QLatin1String("Italiano"); }
};

// ---- Text helpers ---------------------------------------------------------

// Each of * ! ? ' , . ; | becomes a blank (names that go into offers and file
// names must not carry them).
QString CleanTesto(const QString& text);

// A folder as it is stored: with a trailing "\" ("/" also counts as one).
// An empty folder stays empty: it stands for the program's default folder,
// never for the root.
QString WithTrailingSeparator(const QString& folder);

// The reports and drawings folders of a product line: line 2 keeps them in a
// "Jov\" subfolder (appended when missing), lines 1 and 3 never do (every
// "Jov\" is removed when the folder holds "\Jov\"; "/" counts as "\"). An
// empty folder stays empty.
QString ProductLineFolder(const QString& folder, int productLine);

// The folder a stored value stands for (relative values below programFolder).
QString ResolvedFolder(const QString& folder, const QString& programFolder);

// ---- General page ---------------------------------------------------------

// The general page's values as they stand in its controls.
struct GeneralValues {
    QString userName, eMail, company, telephone, fax, mobile;
    QString workingLanguage, printLanguage, pdfPrinter;
    QString sharedFolder, offersFolder, drawingsFolder, reportsFolder, spreadsheetFolder, documentsFolder;
    QString topMargin, leftMargin, bottomMargin, rightMargin; // integers, as typed
    QString filterPercentage;                                 // a real number, as typed
    bool skipDefaultValues = true;
    bool ecoDesign = true;
};

// The values the page opens with: from the profile, the current user name
// and working language of the context; the margins as decimal text.
GeneralValues ReadGeneralValues(const OptionsContext& ctx);

// Which field a check refused.
enum class GeneralField {
    None,
    TopMargin,
    LeftMargin,
    BottomMargin,
    RightMargin,
    FilterPercentage,
    WorkingLanguage,
    PrintLanguage,
    SharedFolder,
    OffersFolder,
    DrawingsFolder,
    ReportsFolder,
    SpreadsheetFolder,
    DocumentsFolder,
};

struct CheckFailure {
    GeneralField field = GeneralField::None;
    QString message; // what the user is told
};

// An integer field as typed: blanks around it allowed, C locale.
std::optional<int> ReadIntField(const QString& text);
// A real field as typed: the C locale's point or the user's decimal separator.
std::optional<double> ReadRealField(const QString& text);

// The folder values as they will be stored (trailing separator, product-line
// subfolder), in the order shared, offers, drawings, reports, spreadsheet,
// documents.
struct StoredFolders {
    QString shared, offers, drawings, reports, spreadsheet, documents;
};
StoredFolders FoldersToStore(const GeneralValues& values, int productLine);

// Checks every value before anything is written: margins are integers, the
// filter percentage a number (when the unit's value is edited), both
// languages are listed in LINGUAGGI of the language database and have a text
// table there, every folder given exists (the offers, spreadsheet and
// documents folders must also be writable). The first failure, or nothing.
std::optional<CheckFailure> CheckGeneralValues(const GeneralValues& values, const OptionsContext& ctx,
                                               const db::Database& languageDb);

// Writes the checked values to the profile and updates the context's current
// values and text tables. False when a profile write failed (the values are
// then kept for this run only).
bool WriteGeneralValues(GeneralValues& values, const OptionsContext& ctx);

// ---- Display page ---------------------------------------------------------

inline constexpr int kDefaultTheme = 5;
inline constexpr int kMinimumDpi = 96;
inline constexpr int kMaximumDpi = 32767; // the value is a short

// The visual themes the theme selector offers: number and name.
struct ThemeInfo {
    int number;
    const char* name;
};
const std::array<ThemeInfo, 7>& Themes();

// A colour as red, green and blue components (0..255 each).
struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
    // "%d,%d,%d"
    QString text() const;
};

struct DisplayValues {
    int theme = kDefaultTheme;
    int ribbon = 0;
    int dpi = 96;
    int view2d = -1;
    std::array<Rgb, 3> colours{Rgb{255, 0, 0}, Rgb{255, 255, 0}, Rgb{255, 255, 0}};
};

// The display settings: store key, option-map key (empty: the map is not
// updated).
struct DisplaySetting {
    const char* storeKey;
    const char* mapKey;
};
// Colour i (0 text, 1 video, 2 drawing): its three settings (red, green, blue).
std::array<DisplaySetting, 3> ColourSettings(int colour);

// The values the display page opens with, from the numeric option map.
DisplayValues ReadDisplayValues();

// The DPI rule of the field: empty, not a number or below 96 gives 96;
// above the largest short gives that.
int NormaliseDpi(const QString& text);

// The theme the option map holds (5 when none).
int StoredTheme();

// Writes each changed setting to the store as decimal text and into the
// option map (the ribbon into the store only). A colour counts as changed
// when any component differs; then all three are written. False when a
// store write failed.
bool WriteDisplayValues(const DisplayValues& values, UiSettingsStore& store);

// ---- Archive paths dialog -------------------------------------------------

struct ArchivePathsTexts {
    QString caption, sharedLabel, offersLabel;
};
// The built-in texts: Italian or English.
ArchivePathsTexts BuiltInArchiveTexts(bool italian);
// The messages of a folder whose database cannot be opened (%1 the folder).
QString MachinesNotFoundMessage(bool italian);
QString OffersNotFoundMessage(bool italian);

enum class ArchiveCheck { Ok, SharedFolder, OffersFolder };

// True when the file can be opened for reading.
bool CanOpenForReading(const QString& path);

// Checks that "macchine.mdb" can be read in the shared folder and
// "offerte.mdb" in the offers folder (folders as they will be stored). An
// empty folder is not usable.
ArchiveCheck CheckArchiveFolders(const QString& sharedFolder, const QString& offersFolder,
                                 const QString& programFolder);

// ---- After the sheet --------------------------------------------------------

// Sends update hint 6 (options changed) to every view when the working
// language changed; true when it was sent.
bool NotifyLanguageChange(const QString& before, const QString& after);

} // namespace zan::options
