/*
 * Moves the program's options between the profile, the running session and the option pages.
 * General values go through ReadGeneralValues, CheckGeneralValues and WriteGeneralValues in that
 * order, and the last two derive the folders with the same function, so what is checked is what is
 * stored. Display values come from the map of configuration numbers and go back to it and to a
 * settings store, changed ones only. The archive dialog's part tests whether the two database
 * files can be opened. Pointers in the context are optional, and a null one skips its update or
 * falls back to the profile.
 */
#include "foundation/options/OptionsSettings.h"

#include "foundation/config/ConfigKeys.h"

#include "foundation/config/BrandConfiguration.h"
#include "foundation/text/Language.h"
#include "platform/db/Database.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageCodes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryFile>

#include <cmath>

namespace zan::options {

namespace {

const QString kOptions = QStringLiteral("Options");
const QString kPath = QStringLiteral("Path");

bool isSeparator(QChar c) {
    return c == u'\\' || c == u'/';
}

bool folderExists(const QString& resolved) {
    return QFileInfo(resolved).isDir();
}

// A folder counts as writable when a file can be created in it.
bool folderWritable(const QString& resolved) {
    // QTemporaryFile replaces the X's with a unique ending and deletes its file when it goes out
    // of scope, so the test neither hits an existing file nor leaves one behind.
    QTemporaryFile probe(QDir(resolved).filePath(QStringLiteral(".zan-write-check-XXXXXX")));
    return probe.open();
}

QString folderMessage(bool italian, bool exists, const QString& folder) {
    if (italian)
        return exists ? QStringLiteral("Impossibile scrivere nella cartella:\n%1").arg(folder)
                      : QStringLiteral("La cartella non esiste:\n%1").arg(folder);
    return exists ? QStringLiteral("The folder cannot be written:\n%1").arg(folder)
                  : QStringLiteral("The folder does not exist:\n%1").arg(folder);
}

bool reopenGlobal(CLanguage& table, CLanguage& edition, const QString& language) {
    // Only the main table decides the result; both tables are opened either way.
    const bool ok = table.Open(language, -1);
    // The edition's database may lack the language; its own report says so.
    edition.Open(language, CLanguage::kEditionDatabase);
    return ok;
}

// A language is usable when LINGUAGGI lists it and the database holds its table.
bool languageUsable(const db::Database& languageDb, const QString& language) {
    if (language.isEmpty()) return false;
    bool listed = false;
    for (const QString& name : text::ListLanguages(languageDb))
        listed = listed || name.compare(language, Qt::CaseInsensitive) == 0;
    // The list is compared without case, but hasTable gets the name exactly as entered.
    return listed && languageDb.hasTable(language);
}

double mapNumber(const char* key) {
    // The callers below take -1 to mean that the map holds no value for the key.
    return GetConfigNumber(QString::fromLatin1(key));
}

} // namespace

QString OptionsContext::language() const {
    // The session's language wins over the profile. An empty one counts as not set, so the profile
    // is still asked.
    if (workingLanguage && !workingLanguage->isEmpty()) return *workingLanguage;
    if (profile)
        return profile->GetProfileString(kOptions, QStringLiteral("Language"), QStringLiteral("Italiano"));
    return QStringLiteral("Italiano");
}

QString CleanTesto(const QString& text) {
    // Each listed mark becomes one space, so the length stays the same and runs of spaces are not
    // merged: "a,b.c" gives "a b c", and "a, b" gives two spaces between the letters.
    QString out = text;
    for (QChar& c : out) {
        switch (c.unicode()) {
        case u'*':
        case u'!':
        case u'?':
        case u'\'':
        case u',':
        case u'.':
        case u';':
        case u'|':
            c = u' ';
            break;
        default:
            break;
        }
    }
    return out;
}

QString WithTrailingSeparator(const QString& folder) {
    // An empty folder stays empty, because empty stands for the program's default and a lone
    // separator would name a place. Either separator at the end is accepted, so "D:/Offers/" is
    // kept while "D:\Offers" gains a backslash.
    if (folder.isEmpty() || isSeparator(folder.back())) return folder;
    return folder + u'\\';
}

QString ProductLineFolder(const QString& folder, int productLine) {
    if (folder.isEmpty()) return folder;
    QString out = folder;
    // "\" and "/" separate alike, as at start-up: a browsed folder carries "/".
    QString normalised = out;
    // The copy with "/" serves the test alone; the result keeps the separators it came with, so
    // the removal below has to try both spellings.
    normalised.replace(u'\\', u'/');
    const bool hasJov = normalised.contains(QLatin1String("/Jov/"));
    if (productLine == 2) {
        if (!hasJov) out += QLatin1String("Jov\\");
    } else if (hasJov) {
        out.remove(QLatin1String("Jov\\"));
        out.remove(QLatin1String("Jov/"));
    }
    return out;
}

QString ResolvedFolder(const QString& folder, const QString& programFolder) {
    return resolveFolder(folder, programFolder);
}

GeneralValues ReadGeneralValues(const OptionsContext& ctx) {
    GeneralValues v;
    // Without a profile the page gets the defaults of GeneralValues, and nothing of the session is
    // read either.
    if (!ctx.profile) return v;
    const Profile& p = *ctx.profile;
    auto text = [&](const QString& section, const char* key) {
        return p.GetProfileString(section, QString::fromLatin1(key));
    };
    auto number = [&](const char* key, int def) {
        // Margins are kept as text, since the page edits them as text; ReadIntField turns them
        // back into numbers.
        return QString::number(p.GetProfileInt(kOptions, QString::fromLatin1(key), def));
    };
    // A name held by the session is shown in preference to the stored one.
    v.userName = ctx.userName ? *ctx.userName : text(kOptions, "UserName");
    v.eMail = text(kOptions, "UserEMail");
    v.company = text(kOptions, "DITTA");
    v.telephone = text(kOptions, "TEL");
    v.fax = text(kOptions, "FAX");
    v.mobile = text(kOptions, "CELL");
    v.workingLanguage = ctx.language();
    v.printLanguage = p.GetProfileString(QStringLiteral("OPTIONS"), QStringLiteral("StampaLang"));
    // Needs workingLanguage, so it must stay below the line that sets it.
    if (v.printLanguage.isEmpty()) v.printLanguage = v.workingLanguage;
    v.pdfPrinter = text(kOptions, "PdfPrinter");
    v.sharedFolder = text(kPath, "SharedMDBPathNew");
    v.offersFolder = text(kPath, "SharedMDBPathOff");
    v.drawingsFolder = text(kPath, "DisegniPath");
    v.reportsFolder = text(kPath, "ReportPath");
    v.spreadsheetFolder = text(kPath, "ExcelPath");
    v.documentsFolder = text(kPath, "DocPath");
    v.topMargin = number("TopMargin", 40);
    v.leftMargin = number("LeftMargin", 20);
    v.bottomMargin = number("BottomMargin", 40);
    v.rightMargin = number("RightMargin", 0);
    // The default of -1 differs from 0, so a profile without this key counts as skipping. Only a
    // stored 0 turns it off.
    v.skipDefaultValues = p.GetProfileInt(kOptions, QStringLiteral("Skip defval on reports"), -1) != 0;
    v.ecoDesign = p.GetProfileInt(kOptions, QStringLiteral("DefEcodesign"), 1) != 0;
    // Written by the user's locale, for example "12,5" in Italian, which ReadRealField accepts on
    // its second try.
    if (ctx.unitFilterPercentage) v.filterPercentage = QLocale().toString(*ctx.unitFilterPercentage, 'g', 15);
    return v;
}

std::optional<int> ReadIntField(const QString& text) {
    bool ok = false;
    // Base 10 is fixed, so "010" is 10 and "0x10" is no number. " 40 " gives 40 and "-5" passes,
    // while "40.5", an empty text or a value too large for an int gives nothing.
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<double> ReadRealField(const QString& text) {
    const QString t = text.trimmed();
    bool ok = false;
    // The C rules come first, so "12.5" means the same in every locale. The user's locale sees
    // only what they reject, such as "12,5".
    double value = QLocale::c().toDouble(t, &ok);
    if (!ok) value = QLocale().toDouble(t, &ok);
    // Qt also reads "inf" and "nan" as numbers; neither may reach the unit's percentage.
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

StoredFolders FoldersToStore(const GeneralValues& v, int productLine) {
    // Only drawings and reports differ by product line; the other four folders just gain their
    // separator.
    StoredFolders f;
    f.shared = WithTrailingSeparator(v.sharedFolder);
    f.offers = WithTrailingSeparator(v.offersFolder);
    f.drawings = ProductLineFolder(WithTrailingSeparator(v.drawingsFolder), productLine);
    f.reports = ProductLineFolder(WithTrailingSeparator(v.reportsFolder), productLine);
    f.spreadsheet = WithTrailingSeparator(v.spreadsheetFolder);
    f.documents = WithTrailingSeparator(v.documentsFolder);
    return f;
}

std::optional<CheckFailure> CheckGeneralValues(const GeneralValues& v, const OptionsContext& ctx,
                                               const db::Database& languageDb) {
    // The first failure ends the check, so the order of the tables below decides which field the
    // user is sent to: margins, filter percentage, languages, then folders.
    const bool it = ctx.italian();
    const QString intMessage =
        it ? QStringLiteral("Inserire un numero intero.") : QStringLiteral("Please enter an integer.");
    const struct {
        const QString& text;
        GeneralField field;
    } margins[] = {{v.topMargin, GeneralField::TopMargin},
                   {v.leftMargin, GeneralField::LeftMargin},
                   {v.bottomMargin, GeneralField::BottomMargin},
                   {v.rightMargin, GeneralField::RightMargin}};
    for (const auto& m : margins)
        if (!ReadIntField(m.text)) return CheckFailure{m.field, intMessage};
    // The field is tested only when a unit's percentage is there to receive it; otherwise its text
    // is ignored.
    if (ctx.unitFilterPercentage && !ReadRealField(v.filterPercentage))
        return CheckFailure{GeneralField::FilterPercentage, it ? QStringLiteral("Inserire un numero.")
                                                               : QStringLiteral("Please enter a number.")};

    const struct {
        const QString& language;
        GeneralField field;
    } languages[] = {{v.workingLanguage, GeneralField::WorkingLanguage},
                     {v.printLanguage, GeneralField::PrintLanguage}};
    for (const auto& l : languages)
        if (!languageUsable(languageDb, l.language))
            return CheckFailure{
                l.field, it ? QStringLiteral("La lingua \"%1\" non ha una tabella dei testi.").arg(l.language)
                            : QStringLiteral("The language \"%1\" has no text table.").arg(l.language)};

    const StoredFolders f = FoldersToStore(v, ctx.productLine);
    const struct {
        const QString& folder;
        GeneralField field;
        // Set for folders that must accept new files. The others need only exist, so a read-only
        // share can hold the common data, drawings and reports.
        bool mustWrite;
    } folders[] = {{f.shared, GeneralField::SharedFolder, false},
                   {f.offers, GeneralField::OffersFolder, true},
                   {f.drawings, GeneralField::DrawingsFolder, false},
                   {f.reports, GeneralField::ReportsFolder, false},
                   {f.spreadsheet, GeneralField::SpreadsheetFolder, true},
                   {f.documents, GeneralField::DocumentsFolder, true}};
    for (const auto& entry : folders) {
        if (entry.folder.isEmpty()) continue; // the program's default folder
        const QString resolved = ResolvedFolder(entry.folder, ctx.programFolder);
        const bool exists = folderExists(resolved);
        // The write test runs only on a folder that exists. Since the message depends on the same
        // flag, a missing folder and a write-protected one are told apart.
        if (!exists || (entry.mustWrite && !folderWritable(resolved)))
            return CheckFailure{entry.field, folderMessage(it, exists, entry.folder)};
    }
    return std::nullopt;
}

bool WriteGeneralValues(GeneralValues& v, const OptionsContext& ctx) {
    // Expects values that CheckGeneralValues has passed, because it reports write failures only.
    // It also changes v, which afterwards holds the user name and folders as they were stored.
    if (!ctx.profile) return false;
    Profile& p = *ctx.profile;
    bool ok = true;
    auto write = [&](const QString& section, const char* key, const QString& value) {
        // The write stands left of && so that it still runs after an earlier failure. Swapping the
        // operands would skip every later setting once one had failed.
        ok = p.WriteProfileString(section, QString::fromLatin1(key), value) && ok;
    };
    auto writeInt = [&](const char* key, int value) {
        ok = p.WriteProfileInt(kOptions, QString::fromLatin1(key), value) && ok;
    };

    // An empty entry never clears the user name.
    const QString currentName =
        ctx.userName ? *ctx.userName : p.GetProfileString(kOptions, QStringLiteral("UserName"));
    if (!v.userName.isEmpty() && v.userName != currentName) {
        write(kOptions, "UserName", v.userName);
        if (ctx.userName) *ctx.userName = v.userName;
    } else {
        // The name kept goes back into v, so the caller does not go on with an empty one.
        v.userName = currentName;
    }
    const QString currentMail =
        ctx.userEMail ? *ctx.userEMail : p.GetProfileString(kOptions, QStringLiteral("UserEMail"));
    // Unlike the user name, an emptied address is stored and clears the old one.
    if (v.eMail != currentMail) {
        write(kOptions, "UserEMail", v.eMail);
        if (ctx.userEMail) *ctx.userEMail = v.eMail;
    }
    write(kOptions, "DITTA", v.company);
    write(kOptions, "TEL", v.telephone);
    write(kOptions, "FAX", v.fax);
    write(kOptions, "CELL", v.mobile);

    const StoredFolders f = FoldersToStore(v, ctx.productLine);
    v.sharedFolder = f.shared;
    v.offersFolder = f.offers;
    v.drawingsFolder = f.drawings;
    v.reportsFolder = f.reports;
    v.spreadsheetFolder = f.spreadsheet;
    v.documentsFolder = f.documents;
    write(kPath, "SharedMDBPathNew", f.shared);
    write(kPath, "DisegniPath", f.drawings);
    write(kPath, "ReportPath", f.reports);
    write(kPath, "ExcelPath", f.spreadsheet);
    write(kPath, "DocPath", f.documents);
    write(kPath, "SharedMDBPathOff", f.offers);

    writeInt("Skip defval on reports", v.skipDefaultValues ? 1 : 0);
    write(kOptions, "PdfPrinter", v.pdfPrinter);
    writeInt("DefEcodesign", v.ecoDesign ? 1 : 0);
    // The session keeps these two choices as 1 or 0, like the profile, and follows at once.
    if (ctx.unitEcoDesign) *ctx.unitEcoDesign = v.ecoDesign ? 1 : 0;
    if (ctx.skipDefaultValues) *ctx.skipDefaultValues = v.skipDefaultValues ? 1 : 0;

    // The fallbacks repeat the defaults of ReadGeneralValues, so an unreadable margin is stored as
    // the value a new profile would show. Change them in both places.
    writeInt("TopMargin", ReadIntField(v.topMargin).value_or(40));
    writeInt("LeftMargin", ReadIntField(v.leftMargin).value_or(20));
    writeInt("BottomMargin", ReadIntField(v.bottomMargin).value_or(40));
    writeInt("RightMargin", ReadIntField(v.rightMargin).value_or(0));
    // The percentage belongs to the unit and is not written to the profile. A text that is no
    // number leaves the unit's value alone.
    if (ctx.unitFilterPercentage)
        if (const auto value = ReadRealField(v.filterPercentage)) *ctx.unitFilterPercentage = *value;

    if (ctx.workingLanguage) *ctx.workingLanguage = v.workingLanguage;
    theProgramLanguage = v.workingLanguage;
    // A hook given by the caller takes the place of reopening the global tables. Without one, the
    // result of reopening is not used, so a table that does not open leaves the return value
    // unchanged.
    if (ctx.reopenScreenTexts)
        ctx.reopenScreenTexts(v.workingLanguage);
    else
        reopenGlobal(theTextTable, theTextTableEdition, v.workingLanguage);
    write(kOptions, "Language", v.workingLanguage);

    // The section is spelled as in ReadGeneralValues, unlike kOptions; both places must keep the
    // same spelling.
    write(QStringLiteral("OPTIONS"), "StampaLang", v.printLanguage);
    thePrintLanguage = v.printLanguage;
    if (ctx.reopenPrintTexts)
        ctx.reopenPrintTexts(v.printLanguage);
    else
        reopenGlobal(thePrintTextTable, thePrintTextTableEdition, v.printLanguage);
    return ok;
}

// ---- Display page ---------------------------------------------------------

const std::array<ThemeInfo, 7>& Themes() {
    static const std::array<ThemeInfo, 7> themes{
        {{1, "Blue"}, {2, "Black"}, {3, "Silver"}, {4, "Aqua"}, {5, "Light"}, {6, "Dark"}, {7, "Classic"}}};
    return themes;
}

QString Rgb::text() const {
    return QStringLiteral("%1,%2,%3").arg(r).arg(g).arg(b);
}

std::array<DisplaySetting, 3> ColourSettings(int colour) {
    // The three entries stand in the order red, green, blue, which the reading and writing below
    // rely on by index. Any number other than 0 or 1 gets the last set.
    switch (colour) {
    case 0:
        return {{{"COLORVALUER", "SETCOLORVALUER"},
                 {"COLORVALUEG", "SETCOLORVALUEG"},
                 {"COLORVALUEB", "SETCOLORVALUEB"}}};
    case 1:
        return {{{"COLORVIDEOR", "SETCOLORVIDEOR"},
                 {"COLORVIDEOG", "SETCOLORVIDEOG"},
                 {"COLORVIDEOB", "SETCOLORVIDEOB"}}};
    default:
        return {
            {{"COLORDWGR", "SETCOLORDWGR"}, {"COLORDWGG", "SETCOLORDWGG"}, {"COLORDWGB", "SETCOLORDWGB"}}};
    }
}

int StoredTheme() {
    const double theme = mapNumber(kKeyTheme);
    return theme == -1 ? kDefaultTheme : static_cast<int>(theme);
}

DisplayValues ReadDisplayValues() {
    // The 2D view's default (ENABLE_ZAN2D) is replaced by what the map holds.
    DisplayValues v;
    // With nothing in the map the theme keeps the starting value of DisplayValues. The three
    // settings after it have no such test and take over a -1 as it is.
    if (mapNumber(kKeyTheme) != -1) v.theme = static_cast<int>(mapNumber(kKeyTheme));
    v.ribbon = static_cast<int>(mapNumber("SHOWRIBBONBAR"));
    v.dpi = static_cast<int>(mapNumber("SETDPIVALUE"));
    v.view2d = static_cast<int>(mapNumber(kKeyZan2D));
    for (int c = 0; c < 3; ++c) {
        const auto keys = ColourSettings(c);
        const double r = mapNumber(keys[0].mapKey), g = mapNumber(keys[1].mapKey),
                     b = mapNumber(keys[2].mapKey);
        // A colour is taken only when all three parts are set, otherwise the default stays whole
        // instead of being mixed. The mask keeps the low eight bits, so a stored 300 becomes 44.
        if (r != -1 && g != -1 && b != -1)
            v.colours[c] =
                Rgb{static_cast<int>(r) & 0xFF, static_cast<int>(g) & 0xFF, static_cast<int>(b) & 0xFF};
    }
    return v;
}

int NormaliseDpi(const QString& text) {
    bool ok = false;
    // Read as 64 bits so that 5000000000, too large for an int, still counts as a number and is
    // cut to the maximum. Text that is no whole number gets the minimum.
    const qlonglong value = text.trimmed().toLongLong(&ok, 10);
    if (!ok || value < kMinimumDpi) return kMinimumDpi;
    return value > kMaximumDpi ? kMaximumDpi : static_cast<int>(value);
}

bool WriteDisplayValues(const DisplayValues& v, UiSettingsStore& store) {
    bool ok = true;
    auto put = [&](const char* storeKey, const char* mapKey, int value) {
        // As in WriteGeneralValues, the call comes before && so one failure does not stop the
        // rest. The map takes the new value even when the store refuses it.
        ok = store.set(QString::fromLatin1(storeKey), QString::number(value)) && ok;
        if (mapKey) theConfigNumbers[QString::fromLatin1(mapKey)] = value;
    };
    // Compared with StoredTheme and not with the map, so an unset theme left at its default is not
    // written.
    if (v.theme != StoredTheme()) put("THEME", kKeyTheme, v.theme);
    // A null map key sends the ribbon to the store alone; SHOWRIBBONBAR in the map keeps its
    // value.
    if (v.ribbon != mapNumber("SHOWRIBBONBAR")) put("RIBBON", nullptr, v.ribbon);
    if (v.dpi != mapNumber("SETDPIVALUE")) put("DPIVALUE", "SETDPIVALUE", v.dpi);
    for (int c = 0; c < 3; ++c) {
        const auto keys = ColourSettings(c);
        const int parts[3] = {v.colours[c].r, v.colours[c].g, v.colours[c].b};
        bool changed = false;
        for (int i = 0; i < 3; ++i)
            changed = changed || parts[i] != mapNumber(keys[i].mapKey);
        // One changed part writes all three, because ReadDisplayValues drops a colour with a part
        // missing. Black chosen over an unset colour is stored too, since 0 differs from -1.
        if (changed)
            for (int i = 0; i < 3; ++i)
                put(keys[i].storeKey, keys[i].mapKey, parts[i]);
    }
    if (v.view2d != mapNumber(kKeyZan2D)) put(kStoreKeyZan2D, kKeyZan2D, v.view2d);
    return ok;
}

// ---- Archive paths dialog -------------------------------------------------

ArchivePathsTexts BuiltInArchiveTexts(bool italian) {
    if (italian)
        return {QStringLiteral("Configurazione percorso Archivi"),
                QStringLiteral("Percorso archivi condivisi"), QStringLiteral("Percorso archivio Offerte")};
    return {QStringLiteral("Program configuration Database"), QStringLiteral("Path shared library"),
            QStringLiteral("Offers archive path")};
}

QString MachinesNotFoundMessage(bool italian) {
    // The %1 is left in the text for the caller to replace with the path; the same holds for
    // OffersNotFoundMessage.
    return italian
               ? QStringLiteral(
                     "Impossibile accedere ai database\nVerificare la presenza dei files al seguente "
                     "percorso: %1")
               : QStringLiteral(
                     "Unable to open the database files\nCheck that the files are present in the path: %1");
}

QString OffersNotFoundMessage(bool italian) {
    return italian ? QStringLiteral(
                         "Impossibile accedere al database OFFERTE MDB\nVerificare la presenza del file al "
                         "seguente percorso: %1")
                   : QStringLiteral(
                         "Unable to open the database OFFERTE MDB\nCheck that the file is present in the "
                         "path: %1");
}

bool CanOpenForReading(const QString& path) {
    // Turns away folders and missing names. Opening the file then proves that it can be read, and
    // QFile closes it on return.
    if (!QFileInfo(path).isFile()) return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

ArchiveCheck CheckArchiveFolders(const QString& sharedFolder, const QString& offersFolder,
                                 const QString& programFolder) {
    auto usable = [&](const QString& folder, const char* file) {
        // An empty folder fails here, whereas CheckGeneralValues accepts it as the default folder.
        if (folder.isEmpty()) return false;
        return CanOpenForReading(ResolvedFolder(WithTrailingSeparator(folder), programFolder) +
                                 QString::fromLatin1(file));
    };
    // The shared folder is tested first, so when both are unusable the caller hears of that one
    // and of the offers only after it is put right.
    if (!usable(sharedFolder, "macchine.mdb")) return ArchiveCheck::SharedFolder;
    if (!usable(offersFolder, "offerte.mdb")) return ArchiveCheck::OffersFolder;
    return ArchiveCheck::Ok;
}

// ---- After the sheet --------------------------------------------------------

bool NotifyLanguageChange(const QString& before, const QString& after) {
    // The comparison is exact, so a difference in case alone counts as a change and the views are
    // told. The result says whether they were.
    if (before == after) return false;
    updateHints().UpdateAllViews(nullptr, hint::OptionsChanged);
    return true;
}

} // namespace zan::options
