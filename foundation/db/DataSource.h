#pragma once
// The application data sources: one per database file, opened at start-up
// with OpenDataSource and released at exit by CloseDataSources.
//
// A data source is a SQLite file (the files keep their original names, such
// as "macchine.mdb"). A path containing ".udl" names a data-link file that
// holds the database path. The catalogue databases (machines, prices,
// language) open read-only; offers, test offers and templates read-write.
//
// The provider and the database password of the original connection string
// are kept for its text only: SQLite files carry no password, they are
// protected by file permissions instead, and the password never appears in
// the text (it is masked).
#include "platform/db/Database.h"

#include <QString>
#include <functional>
#include <vector>

namespace zan {

class CDBCmdBase;

class CDataSource {
public:
    CDataSource(QString name, QString fileName, db::Access access);
    ~CDataSource();
    CDataSource(const CDataSource&) = delete;
    CDataSource& operator=(const CDataSource&) = delete;

    const QString& Name() const { return m_name; }         // "dsMacchine"
    const QString& FileName() const { return m_fileName; } // "macchine.mdb"
    db::Access GetAccess() const { return m_access; }
    void SetAccess(db::Access access) { m_access = access; }

    bool IsOpen() const { return m_db.isOpen(); }
    db::Database& Database() { return m_db; }
    const db::Database& Database() const { return m_db; }
    // The database file that was opened (after a data link was followed).
    QString Path() const { return m_db.path(); }
    // The initialisation text built at the last open (password masked).
    const QString& InitString() const { return m_initString; }

    // Releases the connection and the sessions of the command objects opened
    // on this data source.
    void Close();

private:
    friend class CDBCmdBase;
    friend bool OpenDataSource(QString path, CDataSource& ds, QString provider, QString password);
    void Attach(CDBCmdBase* cmd);
    void Detach(CDBCmdBase* cmd);

    QString m_name;
    QString m_fileName;
    db::Access m_access;
    db::Database m_db;
    QString m_initString;
    std::vector<CDBCmdBase*> m_sessions;
};

// The nine data sources of the program.
extern CDataSource dsMacchine;    // "macchine.mdb"
extern CDataSource dsMacchineJov; // "macchine-Jov.mdb"
extern CDataSource dsOfferte;     // "offerte.mdb"
extern CDataSource dsOfferteTest; // "offerteTest.mdb" (internal test mode only)
extern CDataSource dsTemplateJov; // "TEMPLATE-Jov.mdb"
extern CDataSource dsPrezzi;      // "prezzi.mdb"
extern CDataSource dsPrezziJov;   // "prezzi-Jov.mdb"
extern CDataSource dsLanguage;    // "language.mdb"
extern CDataSource dsLanguageJov; // "language-Jov.mdb"

// Opens the data source from a database path (or a data-link file). An
// empty provider becomes the provider setting (Options\Provider, default
// "Microsoft.JET.OLEDB.4.0"). On failure the error records are shown
// (ShowOleDbErrorRecords) and false is returned; the data source stays
// closed.
bool OpenDataSource(QString path, CDataSource& ds, QString provider, QString password);

// Releases eight data sources and the sessions opened on them, in the order
// prices, offers, language, machines, then the product-line-2 prices,
// templates, language and machines. The test offers are left to their owner.
void CloseDataSources();

inline constexpr const char* kDefaultProvider = "Microsoft.JET.OLEDB.4.0";
// The application installs the reader of Options\Provider; without one the
// default provider is used. The reader may return an empty text.
void SetProviderSetting(std::function<QString()> reader);
QString ProviderSetting();

// The two database passwords are settings (empty by default). The program
// passes them to OpenDataSource; they are never shown or logged.
struct DatabasePasswords {
    QString machines;
    QString prices;
};
DatabasePasswords& theDatabasePasswords();

} // namespace zan
