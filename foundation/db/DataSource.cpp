/*
 * Holds the program's data sources and opens and closes the database behind each. OpenDataSource
 * settles the file to open, directly or through a data link, records the initialisation text, and
 * closes the source before opening it again. Each source keeps plain pointers to the command
 * objects opened on it: they add themselves in OpenConnection and leave in their destructor or
 * when they move to another source. Close uses that list to end their sessions before the database
 * itself is closed.
 */
#include "foundation/db/DataSource.h"

#include "foundation/db/DBCmd.h"
#include "foundation/db/OleDbErrors.h"

#include <algorithm>

namespace zan {

namespace {

std::function<QString()>& providerReader() {
    // A local static is built on first use, so the reader can be installed or asked for even while
    // globals of other files are still being constructed.
    static std::function<QString()> reader;
    return reader;
}

} // namespace

CDataSource dsMacchine(QStringLiteral("dsMacchine"), QStringLiteral("macchine.mdb"), db::Access::ReadOnly);
CDataSource dsMacchineJov(QStringLiteral("dsMacchineJov"), QStringLiteral("macchine-Jov.mdb"),
                          db::Access::ReadOnly);
CDataSource dsOfferte(QStringLiteral("dsOfferte"), QStringLiteral("offerte.mdb"), db::Access::ReadWrite);
CDataSource dsOfferteTest(QStringLiteral("dsOfferteTest"), QStringLiteral("offerteTest.mdb"),
                          db::Access::ReadWrite);
CDataSource dsTemplateJov(QStringLiteral("dsTemplateJov"), QStringLiteral("TEMPLATE-Jov.mdb"),
                          db::Access::ReadWrite);
CDataSource dsPrezzi(QStringLiteral("dsPrezzi"), QStringLiteral("prezzi.mdb"), db::Access::ReadOnly);
CDataSource dsPrezziJov(QStringLiteral("dsPrezziJov"), QStringLiteral("prezzi-Jov.mdb"),
                        db::Access::ReadOnly);
CDataSource dsLanguage(QStringLiteral("dsLanguage"), QStringLiteral("language.mdb"), db::Access::ReadOnly);
CDataSource dsLanguageJov(QStringLiteral("dsLanguageJov"), QStringLiteral("language-Jov.mdb"),
                          db::Access::ReadOnly);

CDataSource::CDataSource(QString name, QString fileName, db::Access access)
    : m_name(std::move(name)), m_fileName(std::move(fileName)), m_access(access) {}

CDataSource::~CDataSource() {
    // Command objects that outlive the source get their pointer to it cleared here, so their own
    // destructors do not call Detach on a destroyed object.
    Close();
}

void CDataSource::Attach(CDBCmdBase* cmd) {
    if (std::find(m_sessions.begin(), m_sessions.end(), cmd) == m_sessions.end()) m_sessions.push_back(cmd);
}

void CDataSource::Detach(CDBCmdBase* cmd) {
    std::erase(m_sessions, cmd);
}

void CDataSource::Close() {
    // The list is copied and emptied first, so the loop does not depend on m_sessions while the
    // command objects are being released.
    const auto sessions = m_sessions;
    m_sessions.clear();
    for (CDBCmdBase* cmd : sessions)
        cmd->ReleaseSession();
    m_db.close();
}

bool OpenDataSource(QString path, CDataSource& ds, QString provider, QString password) {
    if (provider.isEmpty()) provider = ProviderSetting();
    QString file = path;
    if (db::isDataLinkPath(path)) {
        // The data link names the database; provider and password play no part.
        const auto target = db::readDataLink(path);
        if (!target) {
            ShowOleDbErrorRecords(db::kFail);
            return false;
        }
        file = *target;
        ds.m_initString = QStringLiteral("File Name=") + path;
    } else {
        // With provider "P" and path "a.mdb" the text is "Provider=P; Data Source=a.mdb". The mask
        // added for a password has a fixed length, so it does not give away how long the password
        // is.
        ds.m_initString = QStringLiteral("Provider=") + provider + QStringLiteral("; Data Source=") + path;
        if (!password.isEmpty()) ds.m_initString += QStringLiteral("; Jet OLEDB:Database Password=********");
    }
    // Command objects still opened on this source lose their session here and need a new
    // OpenConnection. The access mode is read at the open below, so a SetAccess call takes effect
    // from the next open.
    ds.Close();
    if (!ds.m_db.open(file, ds.m_access)) {
        ShowOleDbErrorRecords(ds.m_db.lastError().hr);
        return false;
    }
    return true;
}

void CloseDataSources() {
    for (CDataSource* ds : {&dsPrezzi, &dsOfferte, &dsLanguage, &dsMacchine, &dsPrezziJov, &dsTemplateJov,
                            &dsLanguageJov, &dsMacchineJov})
        ds->Close();
}

void SetProviderSetting(std::function<QString()> reader) {
    providerReader() = std::move(reader);
}

QString ProviderSetting() {
    QString p;
    // The reader is asked on every call and nothing is cached, so a changed setting counts from
    // the next open.
    if (providerReader()) p = providerReader()();
    return p.isEmpty() ? QString::fromLatin1(kDefaultProvider) : p;
}

DatabasePasswords& theDatabasePasswords() {
    static DatabasePasswords passwords;
    return passwords;
}

} // namespace zan
