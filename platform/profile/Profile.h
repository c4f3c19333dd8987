#pragma once
// The application profile (sections Settings, Options, Path, ...) and the
// per-user UI settings store, each an INI file under $XDG_CONFIG_HOME/Zan/
// (~/.config/Zan/ when the variable is unset or not absolute).
//
// A write that changes a value goes to disk at once, the way a registry write
// would: the whole file is written to a temporary file in the same folder,
// flushed to disk and renamed over the old one, so a crash or a full disk
// never leaves a half-written profile behind (platform/fileio's
// WriteFileAtomically). A write of the value the profile already holds
// writes nothing. Inside a ProfileWriteBatch the changes stay in memory and
// reach the file in one write when the batch ends. A write that fails
// returns false; the value is still kept in memory for the rest of the run,
// and the next write or Flush() tries the file again. Use from one thread.
#include "platform/profile/IniDocument.h"

#include <QString>

namespace zan {

// $XDG_CONFIG_HOME/Zan (or ~/.config/Zan), without a trailing separator.
QString configFolder();

// The profile file of a registry key (the brand's BRAND_REG):
// configFolder()/<key>.ini. Empty when the key cannot name a file (empty,
// "." or "..", or holding "/" or a control character).
QString profilePathForKey(const QString& registryKey);

// The path a stored folder value stands for: "\" and "/" both separate,
// a relative value is taken below baseFolder, and the trailing separator is
// kept. An empty value stays empty.
QString resolveFolder(const QString& stored, const QString& baseFolder);

class Profile {
public:
    // Loads the file when it exists; a missing file is an empty profile.
    explicit Profile(const QString& filePath);

    const QString& filePath() const { return path_; }
    // Lines of the file that could not be read and were skipped.
    int skippedLines() const { return doc_.skippedLines(); }

    bool HasProfileValue(const QString& section, const QString& entry) const;
    QString GetProfileString(const QString& section, const QString& entry,
                             const QString& defaultValue = {}) const;
    // The stored text read as a decimal integer (blanks around it allowed);
    // the default when the value is absent or is not such a number.
    int GetProfileInt(const QString& section, const QString& entry, int defaultValue) const;
    // False when a name cannot be stored or the file cannot be written (never
    // inside a batch: its end tells).
    bool WriteProfileString(const QString& section, const QString& entry, const QString& value);
    bool WriteProfileInt(const QString& section, const QString& entry, int value);

    // Reads a text; when it is absent or empty, writes the default and returns it.
    QString GetProfileStringOrWrite(const QString& section, const QString& entry,
                                    const QString& defaultValue);
    // Reads an int; when it is absent (or not a number), writes the default and returns it.
    int GetProfileIntOrWrite(const QString& section, const QString& entry, int defaultValue);

    // Writes the values the file does not hold yet (a batch's so far, or
    // those of a failed write) now; true when the file then holds them all.
    bool Flush();
    // How many times this object has written its file.
    int fileWrites() const { return fileWrites_; }

private:
    friend class ProfileWriteBatch;
    bool save();

    QString path_;
    IniDocument doc_;
    bool unsaved_ = false; // values held that the file does not hold
    int batches_ = 0;      // open ProfileWriteBatch objects
    int fileWrites_ = 0;
};

// Keeps the writes of a profile in memory while it lives and writes the file
// once at its end, and only when a value changed: a run of start-up steps
// that each write their value costs one write of the file, or none. Batches
// nest; the outermost one writes.
class ProfileWriteBatch {
public:
    explicit ProfileWriteBatch(Profile& profile);
    ~ProfileWriteBatch(); // Commit() when not done yet
    ProfileWriteBatch(const ProfileWriteBatch&) = delete;
    ProfileWriteBatch& operator=(const ProfileWriteBatch&) = delete;

    // Ends the batch; false when the file had to be written and could not be.
    bool Commit();

private:
    Profile* profile_;
};

// Per-user UI settings: texts by key, an empty text when a key is absent.
// Kept in configFolder()/UISettings.ini, section [UI].
class UiSettingsStore {
public:
    UiSettingsStore(); // the default file
    explicit UiSettingsStore(const QString& filePath);

    static QString defaultPath();

    QString get(const QString& key) const;
    bool set(const QString& key, const QString& text);

private:
    Profile file_;
};

} // namespace zan
