/*
 * Turns the program folder and the command line into one StartupInfo: it deciphers the brand
 * configuration, derives product line and profile path from it, and resolves the profile's
 * folders. The order matters: the configuration values are looked up once the text has been read,
 * BRAND_REG names the profile, and the product line shapes the report and drawing folders. The
 * first failure ends the load with a text for the user and, if asked for, a detail for the
 * developer. FolderOf and PrintStartupInfo work on the finished result.
 */
#include "app/AppInfo.h"

#include "foundation/config/BrandConfiguration.h"
#include "foundation/util/FileSystem.h"
#include "platform/profile/Profile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace zan {

const char* const kBrandConfigJov = "ZanTavioAhuJov.cfg";
const char* const kBrandConfig = "ZanTavioAhu.cfg";

namespace {

const QString kReadFailed06 = QStringLiteral("Error Code 06: Error!! Read File Configuration Failed");

// Returns false so that a failing step can return the call itself. The detail is overwritten even
// when there is no reason to give, so a text from an earlier attempt does not linger.
bool fail(QString& errorText, QString* detail, const QString& text, const QString& why = {}) {
    errorText = text;
    if (detail) *detail = why;
    return false;
}

bool startsWithDot(const QString& s) {
    return s.startsWith(u'.');
}

// "\" and "/" separate alike, so "/srv/dwg/Jov\" holds the subfolder too.
bool containsJov(QString s) {
    // Works on its own copy, so the caller's separators stay as they are. The separator before the
    // name is part of the match: ".\rpt\Jov\" counts, a folder called "OldJov" does not.
    s.replace(u'\\', u'/');
    return s.contains(QLatin1String("/Jov/"));
}

// Product line 2 keeps its reports and drawings in a "Jov\" subfolder;
// product line 1 never does.
QString withProductLine(QString value, int productLine) {
    if (productLine == 2) {
        if (!containsJov(value)) value += QLatin1String("Jov\\");
    } else if (containsJov(value)) {
        value.remove(QLatin1String("Jov\\"));
        value.remove(QLatin1String("Jov/"));
    }
    return value;
}

} // namespace

bool LoadStartup(const QString& programFolder, const QStringList& args, StartupInfo& info, QString& errorText,
                 QString* detail, std::shared_ptr<Profile> held) {
    // Clears the results of an earlier load. After a failure, info holds what was found up to the
    // failing step, and the program folder set below stays in force.
    info = StartupInfo{};
    info.programFolder = programFolder;
    if (!programFolder.isEmpty()) theCartellaProgramma() = QDir(programFolder).absolutePath();

    // The brand configuration: the Jov edition's file wins over the standard one.
    const QDir dir(programFolder.isEmpty() ? QStringLiteral(".") : programFolder);
    // Being able to open the file is the test, so a Jov file that exists but cannot be read gives
    // way to the standard one. The handle closes at the end of each pass, before DecipherFile
    // opens the file by name.
    for (const char* name : {kBrandConfigJov, kBrandConfig}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        if (f.open(QIODevice::ReadOnly)) {
            info.configFile = f.fileName();
            break;
        }
    }
    if (info.configFile.isEmpty())
        return fail(
            errorText, detail, QStringLiteral("Error Code 01: Error!! File Configuration not found"),
            QStringLiteral("no %1 or %2 in %3")
                .arg(QLatin1String(kBrandConfigJov), QLatin1String(kBrandConfig), dir.absolutePath()));

    QByteArray pass = ConfigPassPhrase(programFolder);
    if (pass.isEmpty())
        return fail(errorText, detail, kReadFailed06,
                    QStringLiteral("no pass phrase for the brand configuration is set"));
    QByteArray plain;
    QString why;
    const int deciphered = DecipherFile(info.configFile, plain, pass, &why);
    // The phrase is overwritten before the outcome is checked, so the failure return and the
    // normal path both go on with this buffer blanked.
    pass.fill('\0');
    if (!deciphered) return fail(errorText, detail, kReadFailed06, why);
    BrandConfigFailure failure = BrandConfigFailure::None;
    // The outcome is kept in a variable because the deciphered text is blanked before the return
    // that depends on it.
    const bool read = ReadBrandConfiguration(plain, &failure);
    plain.fill('\0');
    if (!read)
        return fail(errorText, detail, kReadFailed06,
                    QStringLiteral("%1 (a wrong pass phrase reads as no configuration text)")
                        .arg(BrandConfigFailureText(failure)));

    info.brandType = GetConfigString(QStringLiteral("BRAND_TYPE"));
    if (info.brandType.isEmpty())
        return fail(errorText, detail,
                    QStringLiteral("Error Code 02: Error!! Read File Configuration Failed"),
                    QStringLiteral("BRAND_TYPE is empty"));
    // BRAND and COMPANY are put into the numeric table from their text values, so number lookups
    // find them from here on; the product line below is read back through that same lookup.
    theConfigNumbers.insert(QStringLiteral("BRAND"), ConfigValueToInt(info.brandType));
    int line = int(GetConfigNumber(QStringLiteral("BRAND")));
    theConfigNumbers.insert(QStringLiteral("COMPANY"),
                            ConfigValueToInt(GetConfigString(QStringLiteral("COMPANY"))));

    info.brandReg = GetConfigString(QStringLiteral("BRAND_REG"));
    info.brandNameC = GetConfigString(QStringLiteral("BRAND_NAMEC"));
    info.brandDittaDisp = GetConfigString(QStringLiteral("BRAND_DITTADISP"));
    info.brandNameF = GetConfigString(QStringLiteral("BRAND_NAMEF"));
    const QString error05 = QStringLiteral("Error Code 05: Error!! Read File Configuration Failed");
    if (info.brandReg.isEmpty() || info.brandNameC.isEmpty() || info.brandDittaDisp.isEmpty() ||
        info.brandNameF.isEmpty())
        return fail(errorText, detail, error05,
                    QStringLiteral("BRAND_REG, BRAND_NAMEC, BRAND_DITTADISP or BRAND_NAMEF is empty"));
    info.profilePath = profilePathForKey(info.brandReg);
    if (info.profilePath.isEmpty())
        return fail(errorText, detail, error05, QStringLiteral("BRAND_REG cannot name a profile file"));

    // The product line: fixed by the brand, or chosen by the only argument
    // where the brand leaves it open (3).
    if (line == 3) {
        if (args.isEmpty())
            return fail(
                errorText, detail,
                QStringLiteral("Error Code 08: Invalid brand identifier. Please update command line"));
        if (args.size() == 1) {
            line = ConfigValueToInt(args.front());
            if (line != 1 && line != 2)
                return fail(
                    errorText, detail,
                    QStringLiteral("Error Code 08_1: Invalid brand identifier. Please update command line"));
        }
    } else if (line == 1 || line == 2) {
        // A brand with a fixed line refuses a single argument even if it names that same line.
        if (args.size() == 1)
            return fail(
                errorText, detail,
                QStringLiteral("Error Code 10: Invalid manufacturer.\nThe program will now stop execution"));
    } else {
        return fail(errorText, detail,
                    QStringLiteral("Error Code 09: Invalid manufacturer. Error code: %1.\nProgram close now")
                        .arg(line));
    }
    info.productLine = line;

    info.releaseText = GetConfigString(QStringLiteral("BRAND_RELEASE_TXT"));
    info.releaseDate = GetConfigString(QStringLiteral("BRAND_RELEASE_DATE"));
    info.dbVerMac = GetConfigString(QStringLiteral("DBVERMAC"));
    info.dbVerPrz = GetConfigString(QStringLiteral("DBVERPRZ"));
    info.dbVerLan = GetConfigString(QStringLiteral("DBVERLAN"));

    // The profile, read only: writing the defaults back is start-up's work.
    info.profile = held && held->filePath() == info.profilePath ? std::move(held)
                                                                : std::make_shared<Profile>(info.profilePath);
    const Profile& p = *info.profile;
    const QString path = QStringLiteral("Path");
    // Records one folder and returns the value in use, so that a later folder can fall back on it.
    // The stored text is read again from the profile because the value may already be a default or
    // adjusted to the product line.
    auto add = [&](const QString& key, const QString& value, bool isDefault) {
        info.folders.push_back(ResolvedFolder{key, p.GetProfileString(path, key), value,
                                              resolveFolder(value, dir.absolutePath()), isDefault});
        return value;
    };
    auto stored = [&](const QString& key) { return p.GetProfileString(path, key); };

    QString doc = stored(QStringLiteral("DocPath"));
    // A stored path that begins with a dot is treated like a missing one and replaced by a folder
    // named after BRAND_NAMEC below the user's documents. If the system names no documents folder,
    // the stored text stays, even when empty.
    const bool docDefault = doc.isEmpty() || startsWithDot(doc);
    if (docDefault) {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!documents.isEmpty()) doc = documents + u'/' + info.brandNameC + u'/';
    }
    add(QStringLiteral("DocPath"), doc, docDefault);

    for (const auto& [key, def] :
         {std::pair{QStringLiteral("ReportPath"), QStringLiteral(".\\rpt\\")},
          std::pair{QStringLiteral("DisegniPath"), QStringLiteral(".\\disegni\\")}}) {
        const QString s = stored(key);
        add(key, withProductLine(s.isEmpty() ? def : s, line), s.isEmpty());
    }
    const QString bmp = stored(QStringLiteral("BmpPath"));
    // Unlike DocPath and ExcelPath, a stored BmpPath that begins with a dot is kept.
    add(QStringLiteral("BmpPath"), bmp.isEmpty() ? QStringLiteral(".\\bmp\\") : bmp, bmp.isEmpty());
    const QString excel = stored(QStringLiteral("ExcelPath"));
    const bool excelDefault = excel.isEmpty() || startsWithDot(excel);
    // The default lies below the DocPath in use, which is why that one is settled first; doc has
    // to end in a separator for the join to name a subfolder.
    add(QStringLiteral("ExcelPath"), excelDefault ? doc + QLatin1String("EXCEL\\") : excel, excelDefault);
    const QString archive = stored(QStringLiteral("SharedMDBPathNew"));
    const QString archiveUsed =
        add(QStringLiteral("SharedMDBPathNew"), archive.isEmpty() ? QStringLiteral(".\\archivi\\") : archive,
            archive.isEmpty());
    const QString offers = stored(QStringLiteral("SharedMDBPathOff"));
    const bool offersDefault = offers.isEmpty() || startsWithDot(offers);
    // Offers fall back to the archive folder in use, not to a fixed name: with neither key stored,
    // both are ".\archivi\".
    add(QStringLiteral("SharedMDBPathOff"), offersDefault ? archiveUsed : offers, offersDefault);
    return true;
}

QString FolderOf(const StartupInfo& info, const QString& key) {
    // LoadStartup adds each key once, so the first match is the only one.
    for (const ResolvedFolder& f : info.folders)
        if (f.key.compare(key, Qt::CaseInsensitive) == 0) return f.path;
    return {};
}

bool CopiaScrivibile(const QString& da, const QString& a) {
    // QFile::copy does not overwrite, so an old target has to go first; if the copy then fails,
    // the old file is gone as well. The copy takes over the source's permissions, so a read-only
    // original would give a read-only copy without the last step.
    QFile::remove(a);
    return QFile::copy(da, a) && QFile::setPermissions(a, QFile::ReadOwner | QFile::WriteOwner);
}

void PrintStartupInfo(const StartupInfo& info, QTextStream& out) {
    auto row = [&out](const QString& label, const QString& value) {
        // Labels are padded to 20 characters and longer ones are not cut, so the values line up
        // for short labels only.
        out << "  " << label.leftJustified(20) << ' ' << value << '\n';
    };
    out << "Brand configuration\n";
    row(QStringLiteral("file"), QDir::toNativeSeparators(info.configFile));
    row(QStringLiteral("brand"), info.brandNameF + QLatin1String(" (") + info.brandNameC + u')');
    row(QStringLiteral("company shown"), info.brandDittaDisp);
    row(QStringLiteral("profile key"), info.brandReg);
    // Trimming removes the joining blank when the text or the date is empty.
    row(QStringLiteral("release"), QString(info.releaseText + u' ' + info.releaseDate).trimmed());
    row(QStringLiteral("product line"),
        QString::number(info.productLine) +
            (info.productLine == 2 ? QLatin1String(" (Jov)") : QLatin1String("")));
    row(QStringLiteral("brand db versions"), QStringLiteral("machines %1, prices %2, languages %3")
                                                 .arg(info.dbVerMac, info.dbVerPrz, info.dbVerLan));
    // Only the sizes of the option tables are written, not their contents.
    row(QStringLiteral("option keys"),
        QStringLiteral("%1 numeric, %2 text").arg(theConfigNumbers.size()).arg(theConfigStrings.size()));
    out << "Profile\n";
    row(QStringLiteral("file"),
        info.profilePath +
            (QFile::exists(info.profilePath) ? QString() : QStringLiteral(" (not yet written)")));
    out << "Folders (Path)\n";
    for (const ResolvedFolder& f : info.folders)
        row(f.key, f.value + (f.isDefault ? QStringLiteral("  [default]") : QString()) +
                       QLatin1String("  -> ") + f.path);
    out.flush();
}

} // namespace zan
