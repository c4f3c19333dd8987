/*
 * Answers the offer's settings by looking them up in the profile at the moment of the call, with
 * no cached copy. The getters with a fixed entry name give a section, an entry and a default to
 * one of two private helpers, which turn the names into QString and ask for text or a number. The
 * profile pointer is set in the constructor and may be null; the default is then returned without
 * a lookup.
 */
#include "offer/OfferSettings.h"

#include "platform/profile/Profile.h"

#include <utility>

namespace zan {

CImpostazioniProfilo::CImpostazioniProfilo(std::shared_ptr<const Profile> profile)
    : profile_(std::move(profile)) {}

QString CImpostazioniProfilo::testo(const char* section, const char* entry,
                                    const QString& defaultValue) const {
    return profile_ ? profile_->GetProfileString(QString::fromLatin1(section), QString::fromLatin1(entry),
                                                 defaultValue)
                    : defaultValue;
}

int CImpostazioniProfilo::numero(const char* section, const char* entry, int defaultValue) const {
    return profile_ ? profile_->GetProfileInt(QString::fromLatin1(section), QString::fromLatin1(entry),
                                              defaultValue)
                    : defaultValue;
}

int CImpostazioniProfilo::Erp2016Valid() const {
    return numero("Options", "ERP2016VALID", 0);
}

int CImpostazioniProfilo::DefEcodesign() const {
    return numero("Options", "DefEcodesign", 1);
}

QString CImpostazioniProfilo::UserName() const {
    return testo("Options", "UserName", QString());
}

int CImpostazioniProfilo::Version() const {
    return numero("Options", "VERSION", -1);
}

QString CImpostazioniProfilo::Release() const {
    return testo("Options", "RELEASE", QStringLiteral("N.A."));
}

QString CImpostazioniProfilo::VersioneProgramma() const {
    return testo("Settings", "Version", QString());
}

QString CImpostazioniProfilo::Guid() const {
    return testo("OPTIONS", "GUID", QString());
}

QString CImpostazioniProfilo::ExportPath() const {
    return testo("Path", "ExportPath", QStringLiteral("EXPORT"));
}

QString CImpostazioniProfilo::ExportPathJov() const {
    return testo("Path", "ExportPathJov", QStringLiteral("EXPORT\\Jov"));
}

// The entry name is already a QString, so this asks the profile directly instead of going through
// testo, with the same fallback for a null profile.
QString CImpostazioniProfilo::Cartella(const QString& entry, const QString& defaultValue) const {
    return profile_ ? profile_->GetProfileString(QStringLiteral("Path"), entry, defaultValue) : defaultValue;
}

} // namespace zan
