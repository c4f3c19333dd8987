#pragma once
// What the program loads before anything else: its settings, the brand
// configuration from the program's folder, the product line and the profile
// named after the brand, with the folders of the profile's Path section.
// Start-up (CZanStartup) begins with this; the headless run prints it.
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <memory>
#include <vector>

namespace zan {

class Profile;

// Names of the brand configuration files, tried in this order.
extern const char* const kBrandConfigJov; // "ZanTavioAhuJov.cfg"
extern const char* const kBrandConfig;    // "ZanTavioAhu.cfg"

// A folder of the profile's Path section: the stored value (or the default
// it falls back to) and the path it stands for.
struct ResolvedFolder {
    QString key;
    QString stored; // as the profile holds it; empty when absent
    QString value;  // the value in use (stored, or the default)
    QString path;   // value resolved below the program's folder
    bool isDefault = false;
};

struct StartupInfo {
    QString programFolder;
    QString configFile; // the brand configuration file that was read
    int productLine = 0;
    QString brandType, brandReg, brandNameC, brandNameF, brandDittaDisp;
    QString releaseText, releaseDate;
    QString dbVerMac, dbVerPrz, dbVerLan;
    QString profilePath;
    std::vector<ResolvedFolder> folders;
    std::shared_ptr<Profile> profile;
};

// Loads settings, brand configuration and profile from programFolder; args
// are the command-line arguments after the program name (the product line
// where the brand configuration leaves it open). On failure returns false and
// sets errorText to the start-up error text the user must see; details that
// help a developer (never the pass phrase) go to detail. `held` is the
// profile start-up already holds: when it is that file's, the folders are
// read from it (its writes may not have reached the file yet) and it becomes
// info.profile; otherwise the file is read.
bool LoadStartup(const QString& programFolder, const QStringList& args, StartupInfo& info, QString& errorText,
                 QString* detail = nullptr, std::shared_ptr<Profile> held = {});

// The resolved folder of a profile key (compared without case); empty when
// start-up resolved none.
QString FolderOf(const StartupInfo& info, const QString& key);
// Copies a shipped file to `a` (replacing it) and makes the copy writable:
// the headless run works on copies of the shipped databases.
bool CopiaScrivibile(const QString& da, const QString& a);

// Writes what was loaded, for people: names, product line, versions,
// folders. Customer codes, accounts and the pass phrase are never written.
void PrintStartupInfo(const StartupInfo& info, QTextStream& out);

} // namespace zan
