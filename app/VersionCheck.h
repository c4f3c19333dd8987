#pragma once
// The version check of the start: the versions stored in the databases and
// the versions of the outside libraries against the version the program
// expects, and the update of an older offers database.
//
// The update is a migration built into the program: the offers database is
// first saved as "offerteBkp.mdb", a copy of it gets the tables and columns
// of the shipped empty offers database "Offzap.mdb" and its version in one
// transaction, and the copy replaces the original only after it passed
// SQLite's integrity check, reads the expected version and kept the row
// count of every table. Nothing outside the program is started.
#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

namespace zan {

class CDBCmdBase;
class CDataSource;
class Profile;

// Texts GetDbVersion gives in place of a version.
inline constexpr const char* kDbVersionNoCommand = "-23";
inline constexpr const char* kDbVersionNoTable = "-21";
inline constexpr const char* kDbVersionPermission = "-24";
inline constexpr const char* kDbVersionQueryFailed = "-221";
inline constexpr const char* kDbVersionNoRow = "-22";

// The VERSIONE value of the database behind command: mode 1 whole, mode 0 up
// to (not including) its third "."; a code text above on failure.
QString GetDbVersion(CDBCmdBase* command, int mode);
// The same on a database connection of its own (the update's checks).
QString GetDbVersion(const QString& databasePath, int mode);

// Orders two version texts by their numbers, part by part ("6.10.0" comes
// after "6.9.0"); a part that is not a number on either side is compared as
// text; a missing part comes before any part ("6.2" before "6.2.0").
// Negative, 0 or positive. Equal versions are equal texts: callers that ask
// whether two versions match compare the texts.
int CompareVersionNumbers(const QString& a, const QString& b);

// Icons of the version grid.
inline constexpr int kIconDiffers = 0;
inline constexpr int kIconMatches = 1;
inline constexpr int kIconNone = -1;

struct VersionRow {
    QString name;
    QString expected;
    QString found;
    int icon = kIconNone;
};

// Result codes of CompareVersions besides a positive count of rows (an update
// is offered) and 0 (nothing to update).
inline constexpr short kVersionTemplateMissing = -1;
inline constexpr short kVersionStop = 999;

// Steps of the offers-database update, in their order; a test hook may fail
// any of them.
enum class UpdateStep {
    Backup,         // offerte.mdb saved as offerteBkp.mdb
    Copy,           // the working copy made
    Migrate,        // tables, columns and version in one transaction
    IntegrityCheck, // SQLite's integrity check of the copy
    VersionCheck,   // the copy reads the expected version
    RowCountCheck,  // every table kept its row count
    Replace,        // the copy renamed over the original
};
const char* UpdateStepName(UpdateStep step);

// What the check reads, given by the application object.
struct VersionCheckContext {
    QString programFolder;                // the "current folder" of relative values
    Profile* profile = nullptr;           // Path and Options values
    QString dbVerMac, dbVerLan, dbVerPrz; // brand-configuration overrides
    QString language;                     // Options\Language ("Italiano" or other)
    CDBCmdBase* macchine = nullptr;
    CDBCmdBase* language_ = nullptr;
    CDBCmdBase* offerte = nullptr;
    CDBCmdBase* prezzi = nullptr;
    CDataSource* offersSource = nullptr; // the data source of the offers database
};

class CVersionCheck {
public:
    explicit CVersionCheck(VersionCheckContext context);

    VersionCheckContext& Context() { return m_ctx; }

    // Reads the program file's version into m_strProgramVersion
    // ("major.minor.build"); false when the file carries none.
    bool ReadProgramVersion(const QString& programFile);

    // Fills rows (cleared first) and returns the code: 0, a positive count
    // (an update is offered), kVersionStop or kVersionTemplateMissing.
    short CompareVersions(std::vector<VersionRow>& rows);

    // Asks and runs the update; true when the offers database now has the
    // program's version. The question goes through the notifier; a headless
    // recording notifier with no scripted answer counts as No. It warns of
    // other computers when the archive folder (the Path value archiveKey) or
    // the offers database lies on a network drive or one of unknown type.
    // The update works on the file the offers database was opened from.
    bool UpdateOffersDatabase(short toolYear, const QString& archiveKey);

    // Reopens the offers database after an update (the file that was
    // updated): its data source and the offers command object. False when
    // either fails.
    bool ReopenOffersDatabase();

    // The update itself, without the question: the offers database at
    // offersPath gets the tables, columns and version of the shipped empty
    // offers database, or stays as it was (false; m_failedStep and
    // m_updateError tell why). The offers database must not be open.
    bool MigrateOffersDatabase(const QString& offersPath);

    // The file version "a.b.c.d" of the library of a kind, or "N.A.".
    QString GetDllVersion(int kind) const;

    // The path the offers database was opened from (the file the update
    // works on).
    QString OffersDatabasePath() const;
    // The shipped empty offers database (archivi/Offzap.mdb of the program's
    // folder, found without regard to case).
    QString ShippedOffersTemplate() const;

    // Test hook: called before each step of the update; false fails it.
    std::function<bool(UpdateStep)> m_stepHook;
    // Test hook: the drive type (CFileSystem::DriveType) of a folder.
    std::function<int(const QString& folder)> m_driveTypeHook;
    // The step that failed the last update, and why.
    UpdateStep m_failedStep = UpdateStep::Backup;
    QString m_updateError;

    QString m_strProgramVersion;
    QString m_strDbVersionMacchine;
    QString m_strDbVersionPrezzi;

private:
    void AddLibraryRows(std::vector<VersionRow>& rows);
    QString ProfileString(const QString& section, const QString& key, const QString& def = {}) const;
    QString FolderValue(const QString& stored) const;
    bool RunUpdate(const QString& offersPath, const QString& templatePath);

    VersionCheckContext m_ctx;
    QString m_strUpdatedPath; // the offers database the last update worked on
};

// Files that stand in for the libraries of each kind of GetDllVersion; empty
// where no file does.
QStringList DllFilesOfKind(int kind);

} // namespace zan
