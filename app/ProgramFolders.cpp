/*
 * Sets up the user's data and document folders from values in the profile, and looks up printers.
 * SetupFolders walks kFirstRunMoves when the MOVEFILE flag asks for it; its folder rows pass
 * through CopyFolderContents and then DeleteFolderContents, so a source is emptied after its copy
 * has succeeded, not before. SetupDocumentFolders works apart from it and shares nothing with it
 * but the profile. Paths are put together as QString by Join and become std::filesystem paths in
 * ToPath, at the point of use.
 */
#include "app/ProgramFolders.h"

#include "foundation/util/FileSystem.h"
#include "platform/gdi/ShippedFiles.h"
#include "platform/profile/Profile.h"

#include <QDir>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace zan {

namespace {

fs::path ToPath(const QString& path) {
    return fs::path(NormalizeSeparators(path).toStdString());
}

QString Join(const QString& folder, const QString& name) {
    return WithTrailingSlash(NormalizeSeparators(folder)) + NormalizeSeparators(name);
}

// Looks at the entry itself, not at what it points to: a link whose target is gone still counts as
// present, so its name is not taken over.
bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

} // namespace

// In a row of kind 1 the file is a mark: once it lies in the destination, SetupFolders takes the
// folder as moved. The row count in the header must follow this list, since a shorter list leaves
// zeroed rows at the end which the loop would still visit.
const FirstRunMove kFirstRunMoves[kFirstRunMoveCount] = {
    {0, "OFFERTE.MDB", "ARCHIVI\\", "TAVIO\\ARCHIVI\\"},
    {0, "MACCHINE.MDB", "ARCHIVI\\", "TAVIO\\ARCHIVI\\"},
    {0, "LANGUAGE.MDB", "ARCHIVI\\", "TAVIO\\ARCHIVI\\"},
    {0, "PREZZI.MDB", "ARCHIVI\\", "TAVIO\\ARCHIVI\\"},
    {0, "MACCHINE-JOV.MDB", "ARCHIVI\\", "TAVIO\\ARCHIVI\\"},
    {0, "LANGUAGE-JOV.MDB", "ARCHIVI\\", "TAVIO\\ARCHIVI\\"},
    {0, "PREZZI-JOV.MDB", "ARCHIVI\\", "TAVIO\\ARCHIVI\\"},
    {0, "TEMPLATE-JOV.MDB", "ARCHIVI\\", "TAVIO\\ARCHIVI\\"},
    {0, "OFFZAP.MDB", "ARCHIVI\\", "TAVIO\\ARCHIVI\\"},
    {1, "000002_01.pr2", "HOVAL2040\\", "HOVAL2040\\"},
    {1, "PrgSolverLight.exe", "resistor", "TAVIO\\resistor\\"},
};

QString LocalAppDataFolder() {
    return WithTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString ProgramDataClientFolder() {
    return LocalAppDataFolder() + QStringLiteral("MORVA/RODOZI/TAVIO/");
}

void SetupFolders(Profile& profile, const QString& programFolder) {
    const QString options = QStringLiteral("Options");
    if (profile.GetProfileInt(options, QStringLiteral("MOVEFILE"), 0) != 1) return;
    QString installation = profile.GetProfileString(QStringLiteral("Path"), QStringLiteral("Installation"));
    // An empty Installation value means the program's own folder; another value is resolved with
    // programFolder as its base.
    installation = installation.isEmpty() ? programFolder : resolveFolder(installation, programFolder);
    const QString root = LocalAppDataFolder() + QStringLiteral("MORVA/");

    for (const FirstRunMove& row : kFirstRunMoves) {
        const QString source = Join(installation, QString::fromLatin1(row.source));
        // With a data folder of /data/ the first row gives /data/MORVA/TAVIO/ARCHIVI/, where
        // OFFERTE.MDB is then copied.
        const QString destination = Join(root, QString::fromLatin1(row.destination));
        const QString file = QString::fromLatin1(row.file);
        std::error_code ec;
        // The whole destination path is made: the levels below the data
        // folder do not exist on a first run.
        fs::create_directories(ToPath(destination), ec);
        if (ec) continue;
        if (row.kind == 0) {
            // The shipped files keep the case their builder gave them.
            const QString from = ResolvePathNoCase(Join(source, file));
            const QString target = Join(destination, file);
            const fs::path to = ToPath(target);
            // Exists finds the exact name, even as a dangling link; ResolvePathNoCase also finds
            // "offerte.mdb" where the row says "OFFERTE.MDB". Without the second test two
            // databases differing in case could end up side by side.
            if (from.isEmpty() || Exists(to) || !ResolvePathNoCase(target).isEmpty()) continue;
            fs::copy_file(ToPath(from), to, fs::copy_options::skip_existing, ec);
        } else {
            if (Exists(ToPath(Join(destination, file)))) continue;
            const QString from = ResolvePathNoCase(source);
            if (from.isEmpty() || !QFileInfo(from).isDir()) continue;
            // A failed copy leaves the source as it is. After a full copy the source is emptied
            // first, because fs::remove takes away a folder only when nothing is left in it.
            if (CopyFolderContents(from, destination) != 0) continue;
            if (DeleteFolderContents(from, false) == 0) fs::remove(ToPath(from), ec);
        }
    }
    // Written after the whole table, skipped rows included, so the next start does not walk it
    // again.
    profile.WriteProfileInt(options, QStringLiteral("MOVEFILE"), 0);
}

void SetupDocumentFolders(Profile& profile, const QString& documentFolder, int productLine) {
    const QString doc = WithTrailingSlash(NormalizeSeparators(documentFolder));
    QDir().mkpath(doc);
    const QString path = QStringLiteral("Path");
    const QString programData = profile.GetProfileString(path, QStringLiteral("PathProgramDataClient"));
    // The dump folder the price detail writes into (PathProgramDataClient + "dmp/").
    if (!programData.isEmpty()) CheckDirectory(Join(programData, QStringLiteral("dmp")));

    // A stored 10 counts as internal use, 9 does not, and a missing value reads as 0.
    const bool internal =
        profile.GetProfileInt(QStringLiteral("Options"), QStringLiteral("Uso Interno"), 0) > 9;
    QStringList folders = {"ARCHIVI", "EXCEL", "DWG", "DWG/TEMP", "PDF", "WORDDOC", "EXPORT"};
    if (productLine == 2) {
        folders << "DWG/Jov"
                << "DWG/Jov/TEMP"
                << "PDF/Jov"
                << "WORDDOC/Jov"
                << "EXPORT/Jov"
                << "EXPORT/Jov/SAP";
        if (internal) folders << "PDF/Jov/DettaglioPrezzo";
    } else {
        folders << "EXPORT/SAP";
        if (internal) folders << "PDF/DettaglioPrezzo";
    }
    for (const QString& f : folders)
        CheckDirectory(doc + f);

    const bool jov = productLine == 2;
    const QString exportKey = jov ? QStringLiteral("ExportPathJov") : QStringLiteral("ExportPath");
    const QString exportPath = profile.GetProfileString(path, exportKey);
    // An export path that is empty or starts with a dot, such as ".\export\", is replaced by the
    // folder below documentFolder; another value is the user's own and stays.
    if (exportPath.isEmpty() || exportPath.startsWith(u'.'))
        profile.WriteProfileString(path, exportKey,
                                   doc + (jov ? QStringLiteral("EXPORT/Jov/") : QStringLiteral("EXPORT/")));
    // A stored drawing path wins over the default. Writing the result back makes sure the key
    // exists afterwards.
    const QString dwg = profile.GetProfileString(
        path, QStringLiteral("DWGDOCPATH"), doc + (jov ? QStringLiteral("DWG/Jov") : QStringLiteral("DWG/")));
    profile.WriteProfileString(path, QStringLiteral("DWGDOCPATH"), dwg);
}

int DeleteFolderContents(const QString& folder, bool filesOnly) {
    if (folder.trimmed().isEmpty()) return 1;
    // Without its trailing separators: "link/" would be taken as the folder
    // the link points to, and the link check below would pass it.
    QString name = NormalizeSeparators(folder);
    while (name.size() > 1 && name.endsWith(u'/'))
        name.chop(1);
    const fs::path p = ToPath(name);
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(p, ec);
    if (ec || !fs::is_directory(status)) return 1; // missing, a file, or a link
    // The canonical form has no "..", and no links in the parent folders, so another spelling of
    // the root or the home folder is recognised too.
    const fs::path resolved = fs::canonical(p, ec);
    if (ec || resolved == resolved.root_path()) return 1;
    const fs::path home = fs::weakly_canonical(ToPath(QDir::homePath()), ec);
    if (!ec && resolved == home) return 1;

    int result = 0;
    // An error of the walk itself ends it and gives 1. An entry that cannot be deleted also gives
    // 1, but the remaining entries are still tried.
    for (fs::directory_iterator it(resolved, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::file_status s = it->symlink_status(ec);
        if (ec) break;
        std::error_code rc;
        if (fs::is_directory(s)) {
            if (filesOnly) continue;
            fs::remove_all(it->path(), rc); // removes links inside, never follows them
        } else {
            fs::remove(it->path(), rc);
        }
        if (rc) result = 1;
    }
    return ec ? 1 : result;
}

int CopyFolderContents(const QString& source, const QString& destination) {
    std::error_code ec;
    const fs::path from = ToPath(source);
    // A link to a folder is refused here as well, because symlink_status does not follow it.
    if (!fs::is_directory(fs::symlink_status(from, ec))) return 1;
    const fs::path to = ToPath(destination);
    fs::create_directories(to, ec);
    if (ec) return 1;
    // Links are copied as links; without copy_symlinks the files they point to would be copied
    // instead. An error part way leaves what was already copied in the destination.
    fs::copy(from, to,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing |
                 fs::copy_options::copy_symlinks,
             ec);
    return ec ? 1 : 0;
}

int AddLocalPort(const QString& portName) {
    (void)portName;
    return 0;
}

bool SetPrinterPort(const QString& printerName, const QString& portName) {
    (void)printerName;
    (void)portName;
    return false;
}

// The device is filled in when the printer is found; on false it keeps what it held.
bool GetPrinterDevice(const QString& printerName, PrinterDevice& device) {
    if (printerName.isEmpty()) return false;
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    if (info.isNull()) return false;
    device.printerName = info.printerName();
    device.driverName = info.makeAndModel();
    device.portName = info.location();
    return true;
}

} // namespace zan
