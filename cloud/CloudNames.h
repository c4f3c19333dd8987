#pragma once
// What the cloud manager's operations share: the names of the store's
// tables, the configuration every table object gets, the texts of the
// common refusals and the writing of a filter's literals.
#include <QString>

namespace zan::cloudnames {

inline const QString kOffersTable = QStringLiteral("REMOTEOFFERZan");
inline const QString kStatusTable = QStringLiteral("STATUSIDREMOTEOFFER");
inline const QString kUsersTable = QStringLiteral("USERS");
inline const QString kBranchesTable = QStringLiteral("BRANCHES");
inline const QString kTls = QStringLiteral("SSLEnabledProtocols=TLS1.2");
inline const QString kNoTable = QStringLiteral("no Table");
inline const QString kInvalidKey = QStringLiteral("Invalid key");

// A text placed between single quotes in a filter: each quote doubled.
inline QString Literal(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char('\''), QStringLiteral("''"));
    return out;
}

// A filter as the table object takes it: every blank written "%20".
inline QString Blanks(QString text) {
    return text.replace(QLatin1Char(' '), QStringLiteral("%20"));
}

} // namespace zan::cloudnames
