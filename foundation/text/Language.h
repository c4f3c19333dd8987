#pragma once
// Translated texts: every text the program shows or prints is looked up by
// number in a text table of the language database.
//
// The language database ("language.mdb", and "language-Jov.mdb" for the Jov
// edition of product line 2) lists its languages in LINGUAGGI; each language
// has a text table named after it with the columns IDGRUPPO, IDDESCR (the
// text id, primary key), DESCR (the text) and DESCR1 (the second text of
// print descriptions, ids of 100000 and above).
//
// A CLanguage keeps one text table open: its connection stays open and the
// rows are held in memory by text id, so a lookup is a keyed search in
// memory, never a query (a statement per lookup would cost several file
// locks and reads). Each lookup copies the text into the caller's string.
// Changes written to the table by anyone (the translation editor) are
// picked up: at most every RefreshInterval() milliseconds a lookup asks the
// database whether it changed and reloads the rows when it did.
//
// Conventions callers rely on:
// - a lookup first sets its out text to a single blank " ";
// - while the table is not open the result is the out text (that blank);
// - a missing id, or a NULL text, gives an empty text and the out text keeps
//   the blank;
// - a found text is copied into the out text and the result is the out text.
//
// Look-ups may come from any thread (jobs read the texts of the bill of
// materials): each look-up, refresh, open and close takes the object's lock,
// so the connection serves one thread at a time. Open and Close belong to
// start-up and the user-interface thread.
#include "platform/db/Database.h"

#include <QHash>
#include <QString>
#include <mutex>

class CLanguage {
public:
    // Database flag that selects the Jov edition's database.
    static constexpr int kEditionDatabase = 7;

    CLanguage();
    virtual ~CLanguage();
    CLanguage(const CLanguage&) = delete;
    CLanguage& operator=(const CLanguage&) = delete;

    // Opens the text table of the language on the language database of the
    // archive folder: flag 7 the edition's "language-Jov.mdb", any other
    // value "language.mdb". The name of the table already open (compared
    // with case) does nothing and gives true, whatever the flag; so does an
    // empty name on an object never opened (which stays closed).
    //
    // The name must be a language that LINGUAGGI lists and a table the
    // database holds; it is then used as a quoted identifier. A database or
    // table that cannot be opened reports the error records (through the
    // notifier) and gives false; the object is then closed.
    bool Open(const QString& language, int databaseFlag);

    // The text (DESCR) and the second text (DESCR1) of an id.
    const QString& GetText(qint32 id, QString& out);
    const QString& GetLongText(qint32 id, QString& out);

    // Convenience for callers that keep no text of their own: the looked-up
    // text, a single blank while closed, empty when missing.
    QString Text(qint32 id);
    // The text of an id without its surrounding blanks, or the fallback
    // when the table has none (closed, missing or blank): the program's own
    // texts keep their English wording only for a table that lacks them.
    QString TextOr(qint32 id, const QString& fallback);

    bool IsOpen() const;
    const QString& TableName() const { return m_strTable; }
    // The database file of the open table (empty while closed).
    QString DatabasePath() const;

    // Closes the table (the object counts as never opened afterwards).
    void Close();

    // Rereads the rows now when the database changed since they were read.
    void Refresh();
    // How often (milliseconds) lookups check for changes; 0 checks at every
    // lookup. Applies to every CLanguage. Default 500.
    static int RefreshInterval();
    static void SetRefreshInterval(int milliseconds);

private:
    struct Entry {
        QString text, longText;
        bool hasText = false, hasLongText = false; // false: NULL in the table
    };
    const QString& lookup(qint32 id, QString& out, bool longText);
    // The same, with the lock held.
    void close();
    void refresh();
    bool load();
    qint64 dataVersion() const;

    mutable std::mutex m_mutex;
    zan::db::Database m_db;
    QString m_strQuotedTable;
    QHash<qint32, Entry> m_texts;
    qint64 m_nDataVersion = -1;
    qint64 m_nLastCheckMs = 0;
    bool m_bOpen = false;
    QString m_strTable;
};

namespace zan::text {

// The archive folder that holds the language databases (with a trailing
// separator). Start-up sets it from Path\SharedMDBPathNew (default
// ".\archivi\" below the program's folder); until then it is the "archivi"
// folder of the program's folder.
QString ArchiveFolder();
void SetArchiveFolder(const QString& folder);

// File names of the two language databases.
QString LanguageDatabaseName(int databaseFlag);

// The languages LINGUAGGI lists, in IDLANG order; empty when the database
// cannot be read.
QStringList ListLanguages(const zan::db::Database& db);
// The query of the language combos: every row of LINGUAGGI (IDLANG, DESCR)
// in the table's order.
QString QueryLanguages();

} // namespace zan::text

// The four global text tables: screen and print language, each on the
// ordinary and on the edition's language database.
extern CLanguage theTextTable;
extern CLanguage thePrintTextTable;
extern CLanguage theTextTableEdition;
extern CLanguage thePrintTextTableEdition;

// Names of the text tables of the screen language (Options\Language,
// default "Italiano") and of the print language (Options\StampaLang); set by
// start-up before the tables are opened.
extern QString theProgramLanguage;
extern QString thePrintLanguage;
