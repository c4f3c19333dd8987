#pragma once
// The second fan maker's selection library as the program reaches it: one
// request function (components/fanselect/api/FanSelect.h) bound at the first
// request from the library file below the program's folder, by its full
// path, and kept for the rest of the process. A library that cannot be
// loaded or bound is no error of its own: its request answers an empty
// reply, which every caller reads as "no fan".
//
// Also here: the account of every request (one reader, used by the start-up
// warm-up and the fan searches) and the catalogue-ready state the warm-up
// sets.
#include <QString>

#include <functional>
#include <mutex>

namespace zan {

// The library's folder below the program's folder, and its file.
inline constexpr const char* kFanSelectFolder = "FANSELECT";
inline constexpr const char* kFanSelectFile = "libfanselect.so";

// Set by start-up once the warm-up search was answered; the fan search
// refuses to run before (the section pane's status button shows it).
extern bool theFanSelectReady;

class CFanSelectLibrary {
public:
    CFanSelectLibrary() = default;
    CFanSelectLibrary(const CFanSelectLibrary&) = delete;
    CFanSelectLibrary& operator=(const CFanSelectLibrary&) = delete;
    ~CFanSelectLibrary();

    // The library file to bind at the next request: an absolute path, never
    // a bare name the loader would search for. Empty (the default): the
    // FANSELECT folder of the program's folder (theCartellaProgramma()). A
    // different file unbinds the one bound.
    void SetFile(const QString& file);
    // The file the next binding loads ("" when no absolute one is known).
    QString File() const;
    // The library file of a program folder: its FANSELECT folder's, the
    // case of both names aside; "" for a folder that is not absolute.
    static QString FileNellaCartella(const QString& cartellaProgramma);

    // Sends one request and answers the reply, copied at once. The library
    // is bound first when it is not yet; a library that does not load, a
    // missing function, a null reply or an exception raised inside the call
    // answer "". A failed binding is tried again at the next request.
    QString Richiesta(const QString& request);

    // A request function in place of the library (scripted replies of the
    // tests and benchmarks); null: the library again. While one is set the
    // library is neither bound nor called.
    using Sostituto = std::function<QString(const QString& request)>;
    void SetSostituto(Sostituto sostituto);

    // True once the request function is bound.
    bool Legata() const;
    // Why the last binding failed (the loader's text); empty after a success.
    QString MotivoErrore() const;

private:
    // Under the lock.
    QString file() const;
    bool lega();
    void chiudi();

    mutable std::mutex mutex_;
    QString file_;
    void* modulo_ = nullptr;
    void* funzione_ = nullptr;
    QString motivo_;
    Sostituto sostituto_;
};

// The application's one FANselect library.
CFanSelectLibrary& theFanSelectLibrary();

// The account every request carries. The password travels only inside
// requests to the library: never log, show or store it.
struct AccountFanSelect {
    QString utente;
    QString password;
};

// The installation's default account: [FANselect] User and Password of the
// program settings (Zan.ini in the program's folder, a user's own Zan.ini
// overriding it key by key).
AccountFanSelect AccountPredefinitoFanSelect();
// The account of the requests: the brand configuration's BRAND_ZIEHLUSERNAME
// and BRAND_ZIEHLPASS, each replaced by the default's value when it is empty.
AccountFanSelect LeggiAccountFanSelect();
// The same rule with the brand lookup and the default given.
AccountFanSelect LeggiAccountFanSelect(const std::function<QString(const QString&)>& configurazione,
                                       const AccountFanSelect& predefinito);

} // namespace zan
