#pragma once
// The program's folders on the file system: the first-run move of the
// databases and two component folders into the user's data folder, the
// document subfolders with the export and drawing paths of the profile, two
// folder helpers, and the printer helpers.
//
// The Windows shell folders map to Linux ones: the local application-data
// folder is the XDG data folder ($XDG_DATA_HOME, ~/.local/share), and the
// common program-data folder, having no per-machine writable counterpart,
// lies below it too.
#include <QString>

namespace zan {

class Profile;

// $XDG_DATA_HOME (or ~/.local/share), with "/" at its end.
QString LocalAppDataFolder();
// Path\PathProgramDataClient: LocalAppDataFolder() + "MORVA/RODOZI/TAVIO/".
QString ProgramDataClientFolder();

struct FirstRunMove {
    int kind; // 0 copies one file, 1 moves a whole folder
    const char* file;
    const char* source;      // below the installation folder
    const char* destination; // below LocalAppDataFolder() + "MORVA/"
};
inline constexpr int kFirstRunMoveCount = 11;
extern const FirstRunMove kFirstRunMoves[kFirstRunMoveCount];

// When Options\MOVEFILE is 1: runs the move table from Path\Installation
// (default: programFolder) and writes MOVEFILE 0. A row that cannot run is
// skipped; a file already at its destination is never overwritten.
void SetupFolders(Profile& profile, const QString& programFolder);

// Creates documentFolder and its subfolders for the product line (internal
// use: Options\"Uso Interno" above 9), the dump folder "dmp" below a non-empty
// Path\PathProgramDataClient, and fixes Path\ExportPath (ExportPathJov) and
// Path\DWGDOCPATH.
void SetupDocumentFolders(Profile& profile, const QString& documentFolder, int productLine);

// Deletes what lies in folder: files (and links, never followed) and, unless
// filesOnly, subfolders with their contents; the folder itself stays. An
// empty folder name, a folder that is a link, or a folder that resolves to
// the root or the home folder is refused. 0 on success.
int DeleteFolderContents(const QString& folder, bool filesOnly);

// Copies the contents of source into destination (created when missing),
// subfolders included, replacing files of the same names. 0 on success.
int CopyFolderContents(const QString& source, const QString& destination);

// Printer ports belong to the print system of the desktop here: nothing to
// add or attach. AddLocalPort gives 0, SetPrinterPort false (nothing changed).
int AddLocalPort(const QString& portName);
bool SetPrinterPort(const QString& printerName, const QString& portName);

// A printer chosen by name. The device-mode and device-names memory blocks
// of the spooler have no counterpart: the names are all a caller needs to
// print on it through QPrinter.
struct PrinterDevice {
    QString printerName;
    QString driverName; // the printer's make and model
    QString portName;   // the printer's location
};
// False when no printer of that name is known ("Unable to print on %s" is
// the caller's message).
bool GetPrinterDevice(const QString& printerName, PrinterDevice& device);

} // namespace zan
