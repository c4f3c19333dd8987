// Profile INI files: whatever is read must be written back so that the next
// read gives the same sections, keys and values, and no unreadable lines.
// An input whose first byte is 1 instead stores the rest as a value (and,
// split at the first line feed, as a key) and checks that it reads back.
#include "fuzz/FuzzSupport.h"
#include "platform/profile/IniDocument.h"
#include "platform/profile/Profile.h"

#include <QDir>
#include <QFile>

namespace {

QString dump(const zan::IniDocument& d) {
    QString out;
    // The unnamed section (lines before the first header) comes first.
    for (const QString& s : QStringList{QString()} + d.sections()) {
        out += QLatin1Char('[') + s + QStringLiteral("]\n");
        for (const QString& k : d.keys(s))
            out +=
                k + QLatin1Char('=') + d.value(s, k).value_or(QStringLiteral("<none>")) + QLatin1Char('\n');
    }
    return out;
}

void checkRoundTrip(const zan::IniDocument& doc) {
    const QByteArray written = doc.serialize();
    const zan::IniDocument back = zan::IniDocument::parse(written);
    zanfuzz::check(back.skippedLines() == 0, "a written file has lines that cannot be read",
                   QString::fromUtf8(written));
    const QString a = dump(doc), b = dump(back);
    zanfuzz::check(a == b, "write and read changed the document",
                   a + QStringLiteral("\n--- read back ---\n") + b);
    zanfuzz::check(back.serialize() == written, "writing again gives other bytes");
}

// The profile over the same file: every value reads as an integer or gives
// the default, a folder value resolves, and an integer written to the first
// key of a named section reads back.
void checkProfile(const QByteArray& bytes) {
    static const QString file = QDir(zanfuzz::tempFolder()).filePath(QStringLiteral("profile.ini"));
    {
        QFile f(file);
        zanfuzz::check(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size(),
                       "cannot write the input file");
    }
    zan::Profile profile(file);
    const zan::IniDocument doc = zan::IniDocument::parse(bytes);
    QString firstSection, firstKey;
    for (const QString& s : QStringList{QString()} + doc.sections())
        for (const QString& k : doc.keys(s)) {
            if (firstKey.isEmpty() && !s.isEmpty()) { // keys before any header cannot be written
                firstSection = s;
                firstKey = k;
            }
            zanfuzz::check(profile.GetProfileString(s, k) == doc.value(s, k).value_or(QString()),
                           "the profile reads another value than the document", s + QLatin1Char('/') + k);
            profile.GetProfileInt(s, k, -1);
            zan::resolveFolder(profile.GetProfileString(s, k), QStringLiteral("/base"));
        }
    // Writing goes through a synced temporary file: one input in sixteen, so the run stays fast.
    if (!firstKey.isEmpty() && bytes.size() % 16 == 0) {
        const int n = profile.GetProfileInt(firstSection, firstKey, 12345) ^ 0x5a5a;
        zanfuzz::check(profile.WriteProfileInt(firstSection, firstKey, n), "an integer cannot be written");
        zanfuzz::check(zan::Profile(file).GetProfileInt(firstSection, firstKey, n + 1) == n,
                       "a written integer reads back differently",
                       firstSection + QLatin1Char('/') + firstKey);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = zanfuzz::bytesOf(data, size);
    if (size > 0 && data[0] == 1) {
        const QString rest = QString::fromUtf8(bytes.mid(1));
        zan::IniDocument doc;
        zanfuzz::check(doc.setValue(QStringLiteral("S"), QStringLiteral("K"), rest),
                       "a plain key is refused");
        zanfuzz::check(doc.value(QStringLiteral("S"), QStringLiteral("K")) == rest,
                       "a stored value reads differently");
        zanfuzz::check(zan::IniDocument::decodeValue(zan::IniDocument::encodeValue(rest)) == rest,
                       "decodeValue(encodeValue(v)) != v", rest);
        const int nl = rest.indexOf(QLatin1Char('\n'));
        if (nl >= 0) {
            const QString section = rest.left(nl), key = rest.mid(nl + 1);
            if (zan::IniDocument::isValidSectionName(section) && zan::IniDocument::isValidKeyName(key))
                zanfuzz::check(doc.setValue(section, key, rest), "a valid name is refused");
        }
        checkRoundTrip(doc);
        return 0;
    }
    const zan::IniDocument doc = zan::IniDocument::parse(bytes);
    checkRoundTrip(doc);
    checkProfile(bytes);
    return 0;
}
