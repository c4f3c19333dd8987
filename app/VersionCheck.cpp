/*
 * Checks that the databases and libraries around the program carry the versions it expects, and
 * brings an older offers database up to date. ReadProgramVersion must run first: CompareVersions
 * measures against the version it stores, and RunUpdate accepts its own result only if it reads
 * that same version. CompareVersions builds the rows to show and returns a code for the offers
 * database. UpdateOffersDatabase asks the user, closes the shared source and leaves the work to
 * RunUpdate, which changes a copy and swaps it in last. ReopenOffersDatabase then opens the file
 * again at the path the update remembered.
 */
#include "app/VersionCheck.h"

#include "app/ProgramFolders.h"
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "foundation/util/FileSystem.h"
#include "foundation/util/ModuleVersion.h"
#include "platform/db/Database.h"
#include "platform/db/ErrorInfo.h"
#include "platform/gdi/ShippedFiles.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <filesystem>
#include <sqlite3.h>
#include <system_error>

namespace zan {

namespace {

const QString kTitle = QStringLiteral("VERSION CHECKING");

// Gives the version text of the first VERSIONE row, or one of the kDbVersion marks when there is
// none to read. A caller gets both as plain text and must compare with the marks to tell them
// apart. Mode 0 cuts the text to three parts, the form of m_strProgramVersion; other modes keep it
// whole.
QString DbVersionOf(db::Database& db, int mode) {
    if (!db.isOpen()) return QString::fromLatin1(kDbVersionNoCommand);
    if (!db.hasTable(QStringLiteral("VERSIONE"))) {
        db::clearErrorInfo();
        return QString::fromLatin1(kDbVersionNoTable);
    }
    auto failure = [&db]() {
        // The low byte of an extended SQLite code is its primary code, so the detailed variants of
        // a permission error are recognised too.
        const int code = db.lastError().code & 0xff;
        db::clearErrorInfo();
        return QString::fromLatin1(code == SQLITE_PERM || code == SQLITE_AUTH ? kDbVersionPermission
                                                                              : kDbVersionQueryFailed);
    };
    db::Statement st = db.prepare(QStringLiteral("SELECT VERSIONE FROM VERSIONE"));
    if (!st.isValid()) return failure();
    if (!st.next()) {
        // next() gives false both at the end of the rows and on an error; failed() tells an empty
        // table from a broken read.
        if (st.failed()) return failure();
        return QString::fromLatin1(kDbVersionNoRow);
    }
    QString value = st.toText(1);
    if (mode == 0) {
        int dots = 0;
        for (int i = 0; i < value.size(); ++i) {
            if (value[i] == u'.' && ++dots == 3) {
                value.truncate(i);
                break;
            }
        }
    }
    return value;
}

// "12" -> 12; nothing for a part that is not a plain (signed) number.
std::optional<qint64> PartNumber(const QString& part) {
    bool ok = false;
    const qint64 n = part.toLongLong(&ok);
    // toLongLong accepts spaces around the digits, so " 12" is turned away by the trimmed
    // comparison. Such a part is then compared as text.
    if (!ok || part.trimmed() != part) return std::nullopt;
    return n;
}

QString Join(const QString& folder, const QString& name) {
    return WithTrailingSlash(NormalizeSeparators(folder)) + name;
}

// A file that was not there counts as removed, since that sets no error code.
bool Remove(const QString& path) {
    std::error_code ec;
    std::filesystem::remove(path.toStdString(), ec);
    return !ec;
}

// Row counts of the tables of a database.
QMap<QString, qint64> RowCounts(db::Database& db, bool* ok) {
    // The keys are lower case, so that counts taken before and after the migration meet whatever
    // the case of the table names. When ok comes back false the map is incomplete and must not be
    // compared.
    QMap<QString, qint64> counts;
    *ok = true;
    for (const QString& table : db.tableNames()) {
        if (table.startsWith(QStringLiteral("sqlite_"), Qt::CaseInsensitive)) continue;
        db::Statement st =
            db.prepare(QStringLiteral("SELECT COUNT(*) FROM ") + db::Database::quoteIdentifier(table));
        // COUNT(*) gives one row even for an empty table, so a missing row means that the query
        // failed.
        if (!st.isValid() || !st.next()) {
            *ok = false;
            return counts;
        }
        counts.insert(table.toLower(), st.toInt64(1));
    }
    return counts;
}

// Gives the working copy every table, column and index of the template and
// the template's VERSIONE rows; inside the caller's transaction.
bool MigrateFromTemplate(db::Database& work, db::Database& tpl, QString& error) {
    // The comparison type = 'index' is 0 for tables and 1 for indexes, which puts the tables
    // first: an index may need a table or a column that is added in the same run. Indexes that
    // SQLite makes by itself for a constraint have no SQL text and are left out, as they come with
    // their table.
    db::Statement objects = tpl.prepare(
        QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master WHERE sql IS NOT NULL "
                       "AND name NOT LIKE 'sqlite_%' ORDER BY type = 'index', rowid"));
    if (!objects.isValid()) {
        error = QStringLiteral("the shipped offers database cannot be read");
        return false;
    }
    while (objects.next()) {
        const QString type = objects.toText(1);
        const QString name = objects.toText(2);
        const QString sql = objects.toText(4);
        if (type == QLatin1String("table")) {
            // A missing table is created with the template's own SQL, constraints included, and
            // stays empty. It has all its columns by then, so the column pass is skipped.
            if (!work.hasTable(name)) {
                if (!work.exec(sql)) {
                    error = QStringLiteral("table %1 cannot be created").arg(name);
                    return false;
                }
                continue;
            }
            const QStringList have = work.columnNames(name);
            db::Statement cols =
                tpl.prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(?) ORDER BY cid"));
            if (!cols.isValid() || !cols.bind(1, name)) {
                error = QStringLiteral("the columns of %1 cannot be read").arg(name);
                return false;
            }
            while (cols.next()) {
                const QString column = cols.toText(1);
                // SQLite compares column names without case: adding "Note" to a table that has
                // "NOTE" would fail as a duplicate.
                if (have.contains(column, Qt::CaseInsensitive)) continue;
                QString alter =
                    QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                        .arg(db::Database::quoteIdentifier(name), db::Database::quoteIdentifier(column));
                const QString decl = cols.toText(2);
                // Only the name and declared type are carried over, for example "NOTE" TEXT. With
                // no default in the statement, the rows already present read NULL in the new
                // column.
                if (!decl.isEmpty()) alter += u' ' + decl;
                if (!work.exec(alter)) {
                    error = QStringLiteral("column %1 of %2 cannot be added").arg(column, name);
                    return false;
                }
            }
        } else if (type == QLatin1String("index")) {
            db::Statement has = work.prepare(QStringLiteral(
                "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE"));
            // No error text is set here; RunUpdate puts a general one in when it finds it empty.
            if (!has.isValid() || !has.bind(1, name)) return false;
            if (!has.next() && !work.exec(sql)) {
                error = QStringLiteral("index %1 cannot be created").arg(name);
                return false;
            }
        }
    }
    // The loop above also ends on a read error, and a half-read template must not pass for a
    // complete migration.
    if (objects.failed()) {
        error = QStringLiteral("the shipped offers database cannot be read");
        return false;
    }
    // The version rows: exactly those of the template.
    const QStringList columns = tpl.columnNames(QStringLiteral("VERSIONE"));
    if (columns.isEmpty()) {
        error = QStringLiteral("the shipped offers database has no version");
        return false;
    }
    // The working copy has a VERSIONE table by now, from before or from the loop above. Its old
    // rows come back if the caller rolls the transaction back.
    if (!work.exec(QStringLiteral("DELETE FROM \"VERSIONE\""))) {
        error = QStringLiteral("the version cannot be written");
        return false;
    }
    QStringList quoted, marks;
    for (const QString& c : columns) {
        quoted << db::Database::quoteIdentifier(c);
        marks << QStringLiteral("?");
    }
    // The columns are named in both the SELECT and the INSERT, so the two tables may hold them in
    // a different order.
    db::Statement rows = tpl.prepare(QStringLiteral("SELECT %1 FROM \"VERSIONE\"").arg(quoted.join(u',')));
    if (!rows.isValid()) return false;
    const QString insert =
        QStringLiteral("INSERT INTO \"VERSIONE\" (%1) VALUES (%2)").arg(quoted.join(u','), marks.join(u','));
    while (rows.next()) {
        QVariantList values;
        for (int i = 1; i <= columns.size(); ++i)
            values << rows.value(i);
        if (!work.exec(insert, values)) {
            error = QStringLiteral("the version cannot be written");
            return false;
        }
    }
    return !rows.failed();
}

// An unknown drive is treated like a network drive, so the user gets the longer question that asks
// to close the program elsewhere.
bool IsLocalDrive(int driveType) {
    return driveType != CFileSystem::Remote && driveType != CFileSystem::Unknown;
}

} // namespace

const char* UpdateStepName(UpdateStep step) {
    switch (step) {
    case UpdateStep::Backup:
        return "backup";
    case UpdateStep::Copy:
        return "copy";
    case UpdateStep::Migrate:
        return "migrate";
    case UpdateStep::IntegrityCheck:
        return "integrity check";
    case UpdateStep::VersionCheck:
        return "version check";
    case UpdateStep::RowCountCheck:
        return "row count check";
    case UpdateStep::Replace:
        return "replace";
    }
    // Reached by a value outside the enumeration. The switch has no default label, which lets a
    // compiler warn when a new step has no name.
    return "?";
}

QString GetDbVersion(CDBCmdBase* command, int mode) {
    if (!command || !command->IsOpen()) return QString::fromLatin1(kDbVersionNoCommand);
    return DbVersionOf(command->Session(), mode);
}

// Opens a connection of its own, read-only. A file that cannot be opened gives the same mark as a
// closed command, and CompareVersions relies on this to notice an unusable template.
QString GetDbVersion(const QString& databasePath, int mode) {
    db::Database db;
    if (!db.open(databasePath, db::Access::ReadOnly)) {
        db::clearErrorInfo();
        return QString::fromLatin1(kDbVersionNoCommand);
    }
    return DbVersionOf(db, mode);
}

// Compares part by part and gives -1, 0 or 1. "5.10.2" against "5.9.7" gives 1, because 10 and 9
// are compared as numbers; as text "10" would come first. When one version runs out of parts it is
// the lower one, so "5.2" against "5.2.0" gives -1. If either part is no number, both are compared
// as text.
int CompareVersionNumbers(const QString& a, const QString& b) {
    const QStringList pa = a.split(u'.');
    const QStringList pb = b.split(u'.');
    for (qsizetype i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        if (i >= pa.size()) return -1;
        if (i >= pb.size()) return 1;
        const auto na = PartNumber(pa[i]);
        const auto nb = PartNumber(pb[i]);
        if (na && nb) {
            if (*na != *nb) return *na < *nb ? -1 : 1;
        } else if (const int c = QString::compare(pa[i], pb[i], Qt::CaseSensitive); c != 0) {
            return c < 0 ? -1 : 1;
        }
    }
    return 0;
}

// A kind outside 0 to 2 gives an empty list, which GetDllVersion reports as "N.A.".
QStringList DllFilesOfKind(int kind) {
    switch (kind) {
    case 0:
        return {QStringLiteral("libcalcdll.so")};
    case 1:
        return {QStringLiteral("libostrel.so")};
    case 2:
        return {QStringLiteral("libwendrix.so")};
    default:
        return {};
    }
}

CVersionCheck::CVersionCheck(VersionCheckContext context) : m_ctx(std::move(context)) {}

// Works without a profile too: the default is then the answer.
QString CVersionCheck::ProfileString(const QString& section, const QString& key, const QString& def) const {
    return m_ctx.profile ? m_ctx.profile->GetProfileString(section, key, def) : def;
}

QString CVersionCheck::FolderValue(const QString& stored) const {
    return resolveFolder(stored, m_ctx.programFolder);
}

// The stored versions are cleared before the file is read, so after a failure no values of an
// earlier call remain. The revision number is left out, giving the same three parts that
// GetDbVersion returns in mode 0.
bool CVersionCheck::ReadProgramVersion(const QString& programFile) {
    m_strProgramVersion.clear();
    m_strDbVersionMacchine.clear();
    m_strDbVersionPrezzi.clear();
    CModuleVersion version;
    if (!version.GetFileVersionInfo(programFile)) return false;
    m_strProgramVersion =
        QStringLiteral("%1.%2.%3").arg(version.major()).arg(version.minor()).arg(version.build());
    return true;
}

// The file really in use comes before the one the profile names, as the two can differ. An open
// source or command is needed for that, which is why UpdateOffersDatabase asks for the path before
// it closes the source.
QString CVersionCheck::OffersDatabasePath() const {
    if (m_ctx.offersSource && m_ctx.offersSource->IsOpen()) return m_ctx.offersSource->Path();
    if (m_ctx.offerte && m_ctx.offerte->IsOpen()) return m_ctx.offerte->Session().path();
    QString folder = ProfileString(QStringLiteral("Path"), QStringLiteral("OFFERTEMDBPath"));
    if (folder.isEmpty())
        folder = ProfileString(QStringLiteral("Path"), QStringLiteral("SharedMDBPathNew"),
                               QStringLiteral(".\\archivi\\"));
    return Join(FolderValue(folder), QStringLiteral("offerte.mdb"));
}

QString CVersionCheck::ShippedOffersTemplate() const {
    return ResolvePathNoCase(
        Join(Join(m_ctx.programFolder, QStringLiteral("archivi")), QStringLiteral("Offzap.mdb")));
}

// Returns 0 when the offers database needs no update, and the row number of the offers database
// when it can be updated. kVersionTemplateMissing and kVersionStop stand for an older database
// that the template cannot bring to the program's version.
short CVersionCheck::CompareVersions(std::vector<VersionRow>& rows) {
    rows.clear();
    const QString program = m_strProgramVersion;
    // An expected version set in the context replaces the program's version for that database; an
    // empty one means the two must agree.
    auto expectedOr = [&program](const QString& override) { return override.isEmpty() ? program : override; };
    auto matchIcon = [](const QString& found, const QString& expected) {
        return found != expected ? kIconDiffers : kIconMatches;
    };

    {
        const QString expected = expectedOr(m_ctx.dbVerMac);
        const QString found = GetDbVersion(m_ctx.macchine, 0);
        m_strDbVersionMacchine = GetDbVersion(m_ctx.macchine, 1);
        rows.push_back({QStringLiteral("Database MACCHINE.MDB"), expected, m_strDbVersionMacchine,
                        matchIcon(found, expected)});
    }
    {
        const QString expected = expectedOr(m_ctx.dbVerLan);
        const QString found = GetDbVersion(m_ctx.language_, 0);
        rows.push_back(
            {QStringLiteral("Database LANGUAGE.MDB"), expected, found, matchIcon(found, expected)});
    }
    short code = 0;
    {
        const QString found = GetDbVersion(m_ctx.offerte, 0);
        // A newer offers database is no reason for an update: it gets no icon and leaves the code
        // at 0. The numeric comparison matters here, since "5.9.0" is older than "5.10.0" though
        // it sorts after it as text.
        const bool older = found != program && CompareVersionNumbers(found, program) < 0;
        rows.push_back({QStringLiteral("Database OFFERTE.MDB"), program, found,
                        older ? kIconDiffers : (found == program ? kIconMatches : kIconNone)});
        if (older) {
            const QString tpl = ShippedOffersTemplate();
            // This return and the next one leave the list at three rows, without the PREZZI and
            // library rows.
            if (tpl.isEmpty()) return kVersionTemplateMissing;
            const QString tplVersion = GetDbVersion(tpl, 0);
            if (tplVersion == QLatin1String(kDbVersionNoCommand)) return kVersionTemplateMissing;
            // The template must have the program's own version, as RunUpdate would otherwise
            // refuse the result in its version check. The offers row is the third one pushed, so
            // the size is 3 here and serves as a row number counted from 1.
            code = tplVersion != program ? kVersionStop : short(rows.size());
        }
    }
    {
        const QString expected = expectedOr(m_ctx.dbVerPrz);
        const QString found = GetDbVersion(m_ctx.prezzi, 0);
        m_strDbVersionPrezzi = GetDbVersion(m_ctx.prezzi, 1);
        rows.push_back({QStringLiteral("Database PREZZI.MDB"), expected, m_strDbVersionPrezzi,
                        matchIcon(found, expected)});
    }
    AddLibraryRows(rows);
    return code;
}

// Adds a row for each library listed in the table "VERSIONE DLL", read by position: column 2 is
// the file name, 3 the expected version and 4 the expected date. Without an open MACCHINE database
// or without the table, no rows are added.
void CVersionCheck::AddLibraryRows(std::vector<VersionRow>& rows) {
    if (!m_ctx.macchine || !m_ctx.macchine->IsOpen()) return;
    db::Database& db = m_ctx.macchine->Session();
    if (!db.hasTable(QStringLiteral("VERSIONE DLL"))) {
        db::clearErrorInfo();
        return;
    }
    db::Statement st = db.prepare(QStringLiteral("SELECT * FROM [VERSIONE DLL]"));
    if (!st.isValid()) {
        const int code = db.lastError().code & 0xff;
        db::clearErrorInfo();
        if (code == SQLITE_PERM || code == SQLITE_AUTH)
            MessageBox(QStringLiteral("Unable to read MACCHINE.MDB, permission denied"));
        return;
    }
    // Entries with these names are passed over without looking for a file.
    static const QStringList skipped = {"RELEASE",  "EXEVERSION", "DBVERSION",   "DBVERMAC",
                                        "DBVERPRZ", "DBVERLAN",   "DBVERCOMMON", "DBVEREXTLAN"};
    const QString path = QStringLiteral("Path");
    QString installation = ProfileString(path, QStringLiteral("Installation"));
    // The order matters, because the search below stops at the first folder that has the file,
    // whatever its version. A copy in the installation folder therefore hides one in the user's
    // folders.
    QStringList folders;
    folders << (installation.isEmpty() ? m_ctx.programFolder : FolderValue(installation));
    const QString programData = ProfileString(path, QStringLiteral("PathProgramDataClient"));
    folders << (programData.isEmpty() ? ProgramDataClientFolder() : FolderValue(programData));
    for (const char* key : {"PathAppData", "PathUserAppData"}) {
        const QString v = ProfileString(path, QString::fromLatin1(key));
        if (!v.isEmpty()) folders << FolderValue(v);
    }

    while (st.next()) {
        const QString name = st.toText(2).trimmed();
        if (skipped.contains(name, Qt::CaseInsensitive)) continue;
        const QString expected = st.toText(3);
        bool dateNull = false;
        const QVariant dateValue = st.value(4, &dateNull);

        QString found;
        QDateTime fileTime;
        for (const QString& folder : folders) {
            const QString file = ResolvePathNoCase(Join(folder, name));
            if (file.isEmpty() || !QFileInfo(file).isFile()) continue;
            CModuleVersion version;
            if (version.GetFileVersionInfo(file))
                found = QStringLiteral("%1.%2.%3.%4")
                            .arg(version.major())
                            .arg(version.minor())
                            .arg(version.build())
                            .arg(version.revision());
            // The time is taken even when the file gave no version, so the date comparison below
            // can still decide.
            fileTime = version.fileTime();
            break;
        }
        VersionRow row{QStringLiteral("Library file %1").arg(name), expected, found, kIconDiffers};
        // An empty expected version does not count as a match, even if the file has none either;
        // such a row is left to the date.
        if (!expected.isEmpty() && found == expected) {
            row.icon = kIconMatches;
        } else {
            // When the versions do not agree, an equal date still makes the row a match, and the
            // row then shows the dates in place of the versions. The first ten characters drop a
            // time of day: "2015-03-09 00:00:00" becomes 2015-03-09 and is shown as "09/03/15". A
            // null, "0" or unreadable date, or a file that was not found, leaves the row marked as
            // different.
            const QString dateText = dateValue.toString().trimmed();
            const QDate expectedDate = QDate::fromString(dateText.left(10), Qt::ISODate);
            if (!dateNull && dateText != QLatin1String("0") && expectedDate.isValid() && fileTime.isValid()) {
                const QDate fileDate = fileTime.date();
                row.expected = expectedDate.toString(QStringLiteral("dd/MM/yy"));
                row.found = fileDate.toString(QStringLiteral("dd/MM/yy"));
                const QString a = expectedDate.toString(QStringLiteral("dd MM yy"));
                const QString b = fileDate.toString(QStringLiteral("dd MM yy"));
                row.icon = a.compare(b, Qt::CaseInsensitive) == 0 ? kIconMatches : kIconDiffers;
            }
        }
        rows.push_back(row);
    }
    db::clearErrorInfo();
}

bool CVersionCheck::UpdateOffersDatabase(short toolYear, const QString& archiveKey) {
    (void)toolYear; // the migration is the same whatever tool the installation once named
    const bool italian = m_ctx.language == QLatin1String("Italiano");
    // Other computers may have the file open when it, or the archive folder,
    // lies on a network drive: the file that is replaced is the one the
    // offers database was opened from, which may lie outside the archive.
    const QString offersPath = OffersDatabasePath();
    // The hook, when set, answers in place of the real drive lookup.
    auto localDrive = [this](const QString& folder) {
        return IsLocalDrive(m_driveTypeHook ? m_driveTypeHook(folder) : CFileSystem().GetDriveType(folder));
    };
    const QString archive =
        FolderValue(ProfileString(QStringLiteral("Path"), archiveKey, QStringLiteral(".\\archivi\\")));
    const bool local = localDrive(archive) && localDrive(QFileInfo(offersPath).absolutePath());
    QString question;
    if (italian)
        question =
            local ? QStringLiteral("Operazione necessaria: verrà aggiornato l'archivo delle offerte. \n "
                                   "Procedere con l'operazione?")
                  : QStringLiteral("Operazione necessaria: verrà aggiornato l'archivo delle offerte. \n "
                                   "Chiudere tutti i Software Selezione UTA aperti su altre postazioni \n "
                                   "Procedere con l'operazione?");
    else
        question =
            local ? QStringLiteral("Operation needed: offer database will be updated. \n Do you confirm the "
                                   "operation?")
                  : QStringLiteral("Operation needed: offer database will be updated. \n Close all Software "
                                   "AHU Selection opened on other pc \n Do you confirm the operation?");
    // A headless run has nobody to answer: the recording notifier's default
    // Yes must not start the update.
    if (auto* rec = dynamic_cast<RecordingNotifier*>(&notifier()); rec && !rec->hasScriptedAnswer())
        rec->scriptAnswer(IDNO);
    m_updateError.clear();
    // Another answer than Yes ends here with the source still open and the file untouched. The
    // reason is kept in m_updateError and no further message is shown.
    if (MessageBox(question, kTitle, MsgButtons::YesNo, MsgIcon::Question) != IDYES) {
        m_updateError = QStringLiteral("the update was refused");
        return false;
    }

    // The file is replaced: nobody may keep it open.
    if (m_ctx.offersSource) m_ctx.offersSource->Close();
    // The source stays closed after success and after failure alike; ReopenOffersDatabase is what
    // opens it again.
    if (MigrateOffersDatabase(offersPath)) return true;
    MessageBox(italian ? QStringLiteral("Errore nell'esecuzione del controllo archivi.")
                       : QStringLiteral("Database update failed."),
               kTitle);
    return false;
}

bool CVersionCheck::MigrateOffersDatabase(const QString& offersPath) {
    // Remembered before the work starts, so that ReopenOffersDatabase finds the same file even
    // after a failed update.
    m_strUpdatedPath = offersPath;
    m_updateError.clear();
    return RunUpdate(offersPath, ShippedOffersTemplate());
}

// Runs the steps in the order of the checks below and stops at the first that fails. All changes
// go to a working copy, so up to the final rename the offers database keeps its content. The
// template path may be empty, which fails the backup step.
bool CVersionCheck::RunUpdate(const QString& offersPath, const QString& templatePath) {
    const QString folder = QFileInfo(offersPath).absolutePath();
    // The working copy lies in the folder of the original, which keeps the final rename within one
    // file system; a rename across two would fail.
    const QString work = Join(folder, QStringLiteral(".offerte.mdb.update"));
    // SQLite keeps its journal and write-ahead log beside the database under these suffixes. An
    // old one left behind could be applied to a fresh copy of the same name.
    auto removeWork = [&work]() {
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            Remove(work + QString::fromLatin1(suffix));
    };
    auto fail = [this, &removeWork](UpdateStep step, const QString& why) {
        m_failedStep = step;
        m_updateError = why;
        removeWork();
        return false;
    };
    // The hook is asked before each step and can stop the run there; without a hook all steps are
    // allowed.
    auto allowed = [this](UpdateStep step) { return !m_stepHook || m_stepHook(step); };

    if (!allowed(UpdateStep::Backup)) return fail(UpdateStep::Backup, QStringLiteral("stopped"));
    if (templatePath.isEmpty() || !QFileInfo(offersPath).isFile())
        return fail(UpdateStep::Backup, QStringLiteral("offers database or shipped template missing"));
    {
        std::error_code ec;
        const QString backup = Join(folder, QStringLiteral("offerteBkp.mdb"));
        // The backup is written under a temporary name and then renamed, so a copy that breaks off
        // does not damage the backup of an earlier run.
        const QString tmp = backup + QStringLiteral(".tmp");
        std::filesystem::copy_file(offersPath.toStdString(), tmp.toStdString(),
                                   std::filesystem::copy_options::overwrite_existing, ec);
        if (!ec) std::filesystem::rename(tmp.toStdString(), backup.toStdString(), ec);
        if (ec) {
            Remove(tmp);
            return fail(UpdateStep::Backup, QString::fromStdString(ec.message()));
        }
    }

    // Clears what an interrupted run may have left. The copy below has no overwrite option and
    // would fail on an existing file.
    removeWork();
    if (!allowed(UpdateStep::Copy)) return fail(UpdateStep::Copy, QStringLiteral("stopped"));
    {
        std::error_code ec;
        std::filesystem::copy_file(offersPath.toStdString(), work.toStdString(), ec);
        if (ec) return fail(UpdateStep::Copy, QString::fromStdString(ec.message()));
    }

    const QString expected = GetDbVersion(templatePath, 0);
    {
        db::Database tplDb;
        db::Database workDb;
        if (!tplDb.open(templatePath, db::Access::ReadOnly) || !workDb.open(work, db::Access::ReadWrite)) {
            db::clearErrorInfo();
            return fail(UpdateStep::Migrate, QStringLiteral("cannot open the databases"));
        }
        bool countsOk = false;
        // Counted before the migration, as the figures that the row count check compares with at
        // the end.
        const QMap<QString, qint64> before = RowCounts(workDb, &countsOk);
        if (!countsOk) {
            db::clearErrorInfo();
            return fail(UpdateStep::Migrate, QStringLiteral("the offers database cannot be read"));
        }

        if (!allowed(UpdateStep::Migrate)) return fail(UpdateStep::Migrate, QStringLiteral("stopped"));
        QString why;
        if (!workDb.begin()) return fail(UpdateStep::Migrate, QStringLiteral("no transaction"));
        if (!MigrateFromTemplate(workDb, tplDb, why) || !workDb.commit()) {
            // SQLite ends a transaction by itself on some errors, so the rollback is made only
            // while one is still open.
            if (workDb.transactionDepth() > 0) workDb.rollback();
            db::clearErrorInfo();
            return fail(UpdateStep::Migrate, why.isEmpty() ? QStringLiteral("the migration failed") : why);
        }

        if (!allowed(UpdateStep::IntegrityCheck))
            return fail(UpdateStep::IntegrityCheck, QStringLiteral("stopped"));
        {
            db::Statement st = workDb.prepare(QStringLiteral("PRAGMA integrity_check"));
            // A sound database gives exactly one row with the text "ok"; a second row, or another
            // text, means that a problem was found.
            if (!st.isValid() || !st.next() || st.toText(1) != QLatin1String("ok") || st.next()) {
                db::clearErrorInfo();
                return fail(UpdateStep::IntegrityCheck, QStringLiteral("the integrity check failed"));
            }
        }

        if (!allowed(UpdateStep::VersionCheck))
            return fail(UpdateStep::VersionCheck, QStringLiteral("stopped"));
        const QString got = DbVersionOf(workDb, 0);
        // Both comparisons are needed: the first shows that the template's version rows arrived,
        // the second that they suit this program.
        if (got != expected || got != m_strProgramVersion)
            return fail(UpdateStep::VersionCheck,
                        QStringLiteral("the updated database reads version %1").arg(got));

        if (!allowed(UpdateStep::RowCountCheck))
            return fail(UpdateStep::RowCountCheck, QStringLiteral("stopped"));
        const QMap<QString, qint64> after = RowCounts(workDb, &countsOk);
        // The walk follows the tables from before the migration, so tables that the template added
        // are not looked at.
        for (auto it = before.begin(); countsOk && it != before.end(); ++it) {
            if (it.key() == QLatin1String("versione")) continue; // rewritten on purpose
            // A table that has disappeared reads as -1, which no real count can equal.
            if (after.value(it.key(), -1) != it.value()) countsOk = false;
        }
        if (!countsOk) {
            db::clearErrorInfo();
            return fail(UpdateStep::RowCountCheck, QStringLiteral("a table lost rows"));
        }
        // Closed before the rename, which moves the main file alone: changes still in a
        // write-ahead log beside it would be left behind.
        workDb.close();
    }

    if (!allowed(UpdateStep::Replace)) return fail(UpdateStep::Replace, QStringLiteral("stopped"));
    std::error_code ec;
    // The rename puts the new file in place of the old in one step, so the name does not point to
    // a half-written database. If it fails, the original is still there under its name.
    std::filesystem::rename(work.toStdString(), offersPath.toStdString(), ec);
    if (ec) return fail(UpdateStep::Replace, QString::fromStdString(ec.message()));
    return true;
}

// The source has to be open before the command can connect to it. False also when the context has
// no command, although the source is open by then.
bool CVersionCheck::ReopenOffersDatabase() {
    if (!m_ctx.offersSource) return false;
    const QString path = m_strUpdatedPath.isEmpty() ? OffersDatabasePath() : m_strUpdatedPath;
    const QString provider = ProfileString(QStringLiteral("Options"), QStringLiteral("Provider"));
    if (!OpenDataSource(path, *m_ctx.offersSource, provider, QString())) return false;
    return m_ctx.offerte && m_ctx.offerte->OpenConnection(*m_ctx.offersSource);
}

// Looks in the installation folder, or for kind 1 in its subfolder "files.dll". Files that are
// missing or carry no version are passed over; if none is left the answer is "N.A.".
QString CVersionCheck::GetDllVersion(int kind) const {
    const QString installationValue = ProfileString(QStringLiteral("Path"), QStringLiteral("INSTALLATION"));
    const QString installation =
        installationValue.isEmpty() ? m_ctx.programFolder : FolderValue(installationValue);
    const QString folder = kind == 1 ? Join(installation, QStringLiteral("files.dll")) : installation;
    QStringList versions;
    for (const QString& name : DllFilesOfKind(kind)) {
        const QString file = ResolvePathNoCase(Join(folder, name));
        if (file.isEmpty()) continue;
        CModuleVersion version;
        if (!version.GetFileVersionInfo(file)) continue;
        versions << QStringLiteral("%1.%2.%3.%4")
                        .arg(version.major())
                        .arg(version.minor())
                        .arg(version.build())
                        .arg(version.revision());
    }
    return versions.isEmpty() ? QStringLiteral("N.A.") : versions.join(QStringLiteral(" - "));
}

} // namespace zan
