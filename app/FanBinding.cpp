// The first fan maker's library, bound at start-up, and the warm-up search
// of the second maker's library, which binds it.
#include "app/ZanApp.h"
#include "platform/gdi/ShippedFiles.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "sections/fans/FanLibrary.h"
#include "sections/fans/FanSelectLibrary.h"

#include <QDir>
#include <QFile>

namespace zan {

namespace {

// The library file in a folder, the folder's case aside; the plain path when
// nothing matches (the load then fails with the loader's reason).
QString libraryIn(const QString& folder) {
    const QString file = QDir(folder).filePath(QString::fromLatin1(kFanLibraryFile));
    const QString found = ResolvePathNoCase(file);
    return found.isEmpty() ? file : found;
}

} // namespace

bool CZanStartup::LoadFanLibrary() {
    const QString path = QStringLiteral("Path");
    const QString loadDll = QStringLiteral("LOAD DLL");
    // A stored folder may be relative or hold "\": it is taken from the
    // program's folder, so the library is always loaded by a full path.
    const QString installation = m_profile->GetProfileString(path, QStringLiteral("INSTALLATION"));
    QString folder = m_profile->GetProfileString(path, QStringLiteral("PATHCOMEFRI"),
                                                 installation + QStringLiteral("\\COMEFRI"));
    folder = resolveFolder(folder, m_programFolder);
    if (!theFanLibrary.Carica(libraryIn(folder))) {
        // The program's own copy, beside the program.
        const QString own = QDir(m_programFolder).absoluteFilePath(QStringLiteral("comefri"));
        const QString ownFolder = ResolvePathNoCase(own);
        if (ownFolder.isEmpty() || !theFanLibrary.Carica(libraryIn(ownFolder))) {
            MessageBox(QStringLiteral("Could not load comefri\\Aeobb32.dll"), loadDll, MsgButtons::Ok,
                       MsgIcon::Warning);
            return false;
        }
        folder = WithTrailingSlash(ownFolder);
    }
    theFanLibrary.m_strCartella = folder;
    if (!theFanLibrary.Lega()) return false;
    const QByteArray database = QFile::encodeName(folder + QStringLiteral("/database"));
    if (theFanLibrary.SETDLLPATH(database.constData()) != 0) {
        MessageBox(QStringLiteral("COMEFRI database not found or Failed to open"), loadDll, MsgButtons::Ok,
                   MsgIcon::Warning);
        return false;
    }
    return theFanLibrary.InitODBC() >= 0;
}

int CZanStartup::StartFanSelect() {
    // The library of this program's folder, by its full path: bound at the
    // warm-up's request, which is its first.
    theFanSelectLibrary().SetFile(CFanSelectLibrary::FileNellaCartella(QDir(m_programFolder).absolutePath()));
    const AccountFanSelect account = AccountPredefinitoFanSelect();
    m_fanSelectJob.SetDefaultAccount(account.utente, account.password);
    m_fanSelectJob.SetFanSelectRequest(
        [](const QString& request) { return theFanSelectLibrary().Richiesta(request); });
    m_fanSelectJob.SetJobKind(CMyThreadJob::kKindFanSelectTest);
    return m_fanSelectJob.Run();
}

} // namespace zan
