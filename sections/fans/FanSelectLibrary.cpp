/*
 * Sends text requests to a selection library that is loaded on the first request, and reads the
 * account those requests carry. A request takes the lock, goes to the substitute when one is set,
 * and otherwise binds the library if needed and calls it. The public methods that touch the
 * object's state take the lock and the private lowercase ones expect it held, because one thread
 * cannot take a std::mutex twice. The account functions share no state with the library object;
 * they merge the brand configuration with the settings files.
 */
#include "sections/fans/FanSelectLibrary.h"

#include "components/fanselect/api/FanSelect.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/util/FileSystem.h"
#include "platform/gdi/ShippedFiles.h"
#include "platform/profile/Profile.h"

#include <QDir>
#include <QFile>

#include <dlfcn.h>

namespace zan {

bool theFanSelectReady = false;

// The library stays loaded to the end of the process, as its reply buffer
// and its own objects may still be reached by then.
CFanSelectLibrary::~CFanSelectLibrary() = default;

// Allocated with new and not deleted, so its destructor does not run at exit. The first call
// creates it, and C++ lets just one thread do so.
CFanSelectLibrary& theFanSelectLibrary() {
    static CFanSelectLibrary* library = new CFanSelectLibrary();
    return *library;
}

void CFanSelectLibrary::SetFile(const QString& file) {
    std::lock_guard lock(mutex_);
    // Setting the same text again keeps the current binding. A different one waits for a running
    // request, since the lock is held throughout a call.
    if (file == file_) return;
    chiudi();
    file_ = file;
}

QString CFanSelectLibrary::File() const {
    std::lock_guard lock(mutex_);
    return file();
}

QString CFanSelectLibrary::file() const {
    // A relative path that was set gives an empty result and not the program folder's file, so
    // lega reports that no absolute path is known.
    if (!file_.isEmpty()) return QDir::isAbsolutePath(file_) ? QDir::cleanPath(file_) : QString();
    return FileNellaCartella(theCartellaProgramma());
}

QString CFanSelectLibrary::FileNellaCartella(const QString& programma) {
    if (programma.isEmpty() || !QDir::isAbsolutePath(programma)) return {};
    // The folder and file as shipped, their case aside.
    const QString file = QDir(programma).filePath(QString::fromLatin1(kFanSelectFolder) + QLatin1Char('/') +
                                                  QString::fromLatin1(kFanSelectFile));
    const QString trovato = ResolvePathNoCase(file);
    return QDir::cleanPath(trovato.isEmpty() ? file : trovato);
}

bool CFanSelectLibrary::Legata() const {
    std::lock_guard lock(mutex_);
    return funzione_ != nullptr;
}

QString CFanSelectLibrary::MotivoErrore() const {
    std::lock_guard lock(mutex_);
    return motivo_;
}

void CFanSelectLibrary::chiudi() {
    if (modulo_) dlclose(modulo_);
    modulo_ = nullptr;
    funzione_ = nullptr;
}

bool CFanSelectLibrary::lega() {
    if (funzione_) return true;
    const QString file = this->file();
    if (file.isEmpty()) {
        motivo_ = QStringLiteral("no absolute path of the FANselect library");
        return false;
    }
    dlerror();
    void* modulo = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!modulo) {
        const char* e = dlerror();
        motivo_ = e ? QString::fromLocal8Bit(e) : file;
        return false;
    }
    void* funzione = dlsym(modulo, fanselect::kSimbolo);
    if (!funzione) {
        motivo_ = QStringLiteral("%1: no %2").arg(file, QString::fromLatin1(fanselect::kSimbolo));
        dlclose(modulo);
        return false;
    }
    // The members are filled only once both the module and the symbol are there, so funzione_
    // alone tells whether a binding exists.
    modulo_ = modulo;
    funzione_ = funzione;
    motivo_.clear();
    return true;
}

void CFanSelectLibrary::SetSostituto(Sostituto sostituto) {
    std::lock_guard lock(mutex_);
    sostituto_ = std::move(sostituto);
}

QString CFanSelectLibrary::Richiesta(const QString& request) {
    std::lock_guard lock(mutex_);
    if (sostituto_) {
        try {
            // The substitute runs with the lock held, so it must not call back into this object's
            // locking methods.
            return sostituto_(request);
        } catch (...) {
            return {};
        }
    }
    if (!lega()) return {};
    const auto fn = reinterpret_cast<fanselect::RichiestaFn>(funzione_);
    try {
        // utf16() is NUL-terminated; the reply is the library's until the
        // next call: copied here, under the lock that serialises the calls.
        const char16_t* risposta = fn(reinterpret_cast<const char16_t*>(request.utf16()));
        return risposta ? QString::fromUtf16(risposta) : QString();
    } catch (...) {
        return {};
    }
}

AccountFanSelect AccountPredefinitoFanSelect() {
    const QString sezione = QStringLiteral("FANselect");
    AccountFanSelect a;
    const QString programma = theCartellaProgramma();
    // The user's own settings first, then the program's, key by key.
    QStringList files{configFolder() + QLatin1String("/Zan.ini")};
    if (!programma.isEmpty()) files << QDir(programma).filePath(QStringLiteral("Zan.ini"));
    for (const QString& f : files) {
        const Profile settings(f);
        // A value already found is not replaced: with only User in the first file and both keys in
        // the second, the name comes from the first and the password from the second.
        if (a.utente.isEmpty()) a.utente = settings.GetProfileString(sezione, QStringLiteral("User"));
        if (a.password.isEmpty()) a.password = settings.GetProfileString(sezione, QStringLiteral("Password"));
    }
    return a;
}

AccountFanSelect LeggiAccountFanSelect(const std::function<QString(const QString&)>& configurazione,
                                       const AccountFanSelect& predefinito) {
    AccountFanSelect a;
    // An empty std::function would throw when called; without a lookup both values come from the
    // default.
    if (configurazione) {
        a.utente = configurazione(QStringLiteral("BRAND_ZIEHLUSERNAME"));
        a.password = configurazione(QStringLiteral("BRAND_ZIEHLPASS"));
    }
    if (a.utente.isEmpty()) a.utente = predefinito.utente;
    if (a.password.isEmpty()) a.password = predefinito.password;
    return a;
}

AccountFanSelect LeggiAccountFanSelect() {
    return LeggiAccountFanSelect([](const QString& key) { return GetConfigString(key); },
                                 AccountPredefinitoFanSelect());
}

} // namespace zan
