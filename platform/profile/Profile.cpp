/*
 * Keeps an INI document in memory, loaded once at construction, and writes the whole file back
 * after a change. Writes go through WriteProfileString, which updates the document, sets unsaved_
 * and flushes unless a batch is open; a ProfileWriteBatch raises the batch counter and flushes
 * when it returns to zero. The UI store is a thin layer over one such profile with a fixed
 * section.
 */
#include "platform/profile/Profile.h"

#include "platform/fileio/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zan {

namespace {

const QString kUiSection = QStringLiteral("UI");

// toInt also fails on overflow, so 3000000000 counts as no number, and so does 0x10 in base 10.
std::optional<int> parseInt(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return v;
}

} // namespace

QString configFolder() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    QString base;
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        base = xdg;
    else
        base = QDir::homePath() + QLatin1String("/.config");
    return QDir::cleanPath(base + QLatin1String("/Zan"));
}

QString profilePathForKey(const QString& registryKey) {
    const QString key = registryKey.trimmed();
    if (key.isEmpty() || key == QLatin1String(".") || key == QLatin1String("..") || key.contains(u'/'))
        return {};
    for (QChar c : key)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return {};
    return configFolder() + u'/' + key + QLatin1String(".ini");
}

QString resolveFolder(const QString& stored, const QString& baseFolder) {
    if (stored.isEmpty()) return {};
    QString s = stored;
    s.replace(u'\\', u'/');
    const bool trailing = s.endsWith(u'/');
    QString full = QDir::isAbsolutePath(s) ? s : QDir(baseFolder).filePath(s);
    full = QDir::cleanPath(full);
    if (trailing && !full.endsWith(u'/')) full += u'/';
    return full;
}

Profile::Profile(const QString& filePath) : path_(filePath) {
    QFile f(path_);
    if (f.open(QIODevice::ReadOnly)) doc_ = IniDocument::parse(f.readAll());
}

bool Profile::save() {
    // New profiles are private: they may hold the brand's settings.
    if (!WriteFileAtomically(path_, doc_.serialize(), nullptr, NewFileMode::Private)) return false;
    // Cleared only after a good write, so that the next Flush() tries a failed one again.
    unsaved_ = false;
    ++fileWrites_;
    return true;
}

bool Profile::Flush() {
    return !unsaved_ || save();
}

bool Profile::HasProfileValue(const QString& section, const QString& entry) const {
    return doc_.value(section, entry).has_value();
}

QString Profile::GetProfileString(const QString& section, const QString& entry,
                                  const QString& defaultValue) const {
    return doc_.value(section, entry).value_or(defaultValue);
}

int Profile::GetProfileInt(const QString& section, const QString& entry, int defaultValue) const {
    const auto v = doc_.value(section, entry);
    if (!v) return defaultValue;
    return parseInt(*v).value_or(defaultValue);
}

bool Profile::WriteProfileString(const QString& section, const QString& entry, const QString& value) {
    // An absent entry differs even from an empty value, so an empty text is stored too. An equal
    // value still reaches Flush(), which retries an earlier failed write.
    if (doc_.value(section, entry) != value) {
        if (!doc_.setValue(section, entry, value)) return false;
        unsaved_ = true;
    }
    return batches_ > 0 || Flush();
}

bool Profile::WriteProfileInt(const QString& section, const QString& entry, int value) {
    return WriteProfileString(section, entry, QString::number(value));
}

QString Profile::GetProfileStringOrWrite(const QString& section, const QString& entry,
                                         const QString& defaultValue) {
    const QString v = GetProfileString(section, entry);
    if (!v.isEmpty()) return v;
    // The result is dropped: the caller gets the default even when it could not be stored.
    WriteProfileString(section, entry, defaultValue);
    return defaultValue;
}

int Profile::GetProfileIntOrWrite(const QString& section, const QString& entry, int defaultValue) {
    const auto v = doc_.value(section, entry);
    if (v)
        if (const auto n = parseInt(*v)) return *n;
    WriteProfileInt(section, entry, defaultValue);
    return defaultValue;
}

ProfileWriteBatch::ProfileWriteBatch(Profile& profile) : profile_(&profile) {
    ++profile_->batches_;
}

ProfileWriteBatch::~ProfileWriteBatch() {
    // The result is lost here, so a caller who needs it calls Commit() first. The profile must
    // outlive the batch.
    Commit();
}

bool ProfileWriteBatch::Commit() {
    if (!profile_) return true;
    Profile& p = *profile_;
    // Cleared first, so that the destructor after an explicit Commit() does not lower the counter
    // again.
    profile_ = nullptr;
    // With two batches open, the first to end goes from 2 to 1 and returns true unwritten; the
    // second reaches 0 and flushes.
    return --p.batches_ > 0 || p.Flush();
}

UiSettingsStore::UiSettingsStore() : UiSettingsStore(defaultPath()) {}

UiSettingsStore::UiSettingsStore(const QString& filePath) : file_(filePath) {}

QString UiSettingsStore::defaultPath() {
    return configFolder() + QLatin1String("/UISettings.ini");
}

QString UiSettingsStore::get(const QString& key) const {
    return file_.GetProfileString(kUiSection, key);
}

bool UiSettingsStore::set(const QString& key, const QString& text) {
    return file_.WriteProfileString(kUiSection, key, text);
}

} // namespace zan
