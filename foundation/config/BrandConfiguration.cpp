/*
 * Turns configuration bytes into text, sorts its lines by section into global containers and
 * answers lookups from those. A path is read to bytes, the bytes are decoded and checked as a
 * whole, and only then are the globals changed, so a failed read leaves the earlier configuration
 * in place. The globals are shared without a lock. Reading empties all of them except
 * theConfigNumbers, which ClearBrandConfiguration also empties. Two further helpers decipher a
 * file and find the pass phrase.
 */
#include "foundation/config/BrandConfiguration.h"

#include "platform/crypto/Crypto.h"
#include "platform/profile/Profile.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <climits>

// Besides the brand number this takes each key from a section that the reader does not know by
// name.
QMap<QString, double> theConfigNumbers;
QMap<QString, QString> theConfigStrings;
QMap<QString, qint32> thePrintOfferOptions;
QList<qint32> theMenuItemsToDelete;
QList<qint32> theSizeDialogHiddenControls;

namespace {

enum class Encoding { Utf8OrLatin1, Utf16LE, Utf16BE };

bool allowedControl(char16_t c) {
    return c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

} // namespace

// Reads as far as the digits go: leading spaces and one sign are accepted, "12abc" gives 12, and
// "abc" or an empty value gives 0. There is no error result.
qint32 ConfigValueToInt(QStringView s) {
    qsizetype i = 0;
    while (i < s.size() && s[i].isSpace())
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    qint64 v = 0;
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i) {
        v = v * 10 + (s[i].unicode() - '0');
        // Capping inside the loop keeps long digit strings from overflowing v. The cap is one
        // above INT_MAX so that "-2147483648" comes out exact; without the minus sign the final
        // clamp brings it to 2147483647.
        if (v > qint64(INT_MAX) + 1) v = qint64(INT_MAX) + 1;
    }
    if (negative) v = -v;
    return qint32(std::clamp<qint64>(v, INT_MIN, INT_MAX));
}

QString BrandConfigFailureText(BrandConfigFailure failure) {
    switch (failure) {
    case BrandConfigFailure::None:
        return QStringLiteral("no failure");
    case BrandConfigFailure::CannotOpen:
        return QStringLiteral("the file cannot be opened");
    case BrandConfigFailure::NotConfigurationText:
        return QStringLiteral("the content is no configuration text");
    case BrandConfigFailure::Truncated:
        return QStringLiteral("the file is truncated");
    }
    return {};
}

// On every failure text is emptied, so a caller never sees half-decoded content. failure may be
// null.
bool DecodeBrandConfigurationText(const QByteArray& bytes, QString& text, BrandConfigFailure* failure) {
    auto fail = [&](BrandConfigFailure f) {
        text.clear();
        if (failure) *failure = f;
        return false;
    };
    QByteArrayView view(bytes);
    Encoding enc = Encoding::Utf8OrLatin1;
    // Byte-order marks are tried before the zero count, since a mark settles the encoding. The
    // mark is cut off so that it does not end up in front of the first section header.
    if (view.startsWith("\xEF\xBB\xBF")) {
        view = view.sliced(3);
    } else if (view.startsWith("\xFF\xFE")) {
        enc = Encoding::Utf16LE;
        view = view.sliced(2);
    } else if (view.startsWith("\xFE\xFF")) {
        enc = Encoding::Utf16BE;
        view = view.sliced(2);
    } else if (view.contains('\0')) {
        // UTF-16 without a byte-order mark: the zero high bytes of the ASCII
        // characters (headers, keys, digits) sit at odd offsets (little
        // endian) or even ones (big). Zeros scattered over both are no text.
        qsizetype zeroEven = 0, zeroOdd = 0;
        for (qsizetype i = 0; i < view.size(); ++i)
            if (view[i] == '\0') ++((i % 2) ? zeroOdd : zeroEven);
        // The rarer side may have at most an eighth of the zeros of the other: 100 against 12
        // passes (96), 100 against 13 does not (104).
        if (std::min(zeroEven, zeroOdd) * 8 > std::max(zeroEven, zeroOdd))
            return fail(BrandConfigFailure::NotConfigurationText);
        enc = zeroOdd > zeroEven ? Encoding::Utf16LE : Encoding::Utf16BE;
    }

    bool truncated = false;
    if (enc == Encoding::Utf8OrLatin1) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8.decode(view);
        // hasError is meaningful only after the assignment above, which is what runs the decoder.
        // One invalid sequence makes the whole content Latin-1, where every byte is a character,
        // so this step cannot fail.
        if (utf8.hasError()) text = QString::fromLatin1(view.data(), view.size());
    } else {
        // A file cut inside a code unit or between the two halves of a
        // surrogate pair is truncated text, if what is there is text.
        truncated = view.size() % 2 != 0;
        const bool le = enc == Encoding::Utf16LE;
        text.resize(view.size() / 2);
        char16_t* out = reinterpret_cast<char16_t*>(text.data());
        for (qsizetype i = 0; i < text.size(); ++i) {
            // The casts prevent sign extension: where char is signed, a byte such as 0xE4 would
            // otherwise fill the upper half of the code unit with ones.
            const auto b0 = static_cast<unsigned char>(view[2 * i]);
            const auto b1 = static_cast<unsigned char>(view[2 * i + 1]);
            out[i] = le ? char16_t(b0 | (b1 << 8)) : char16_t((b0 << 8) | b1);
        }
        // The lone half is removed here, because the pair check below would report it as no
        // configuration text instead of as a truncated file.
        if (!text.isEmpty() && QChar::isHighSurrogate(text.back().unicode())) {
            truncated = true;
            text.chop(1);
        }
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (QChar::isHighSurrogate(c)) {
                if (i + 1 == text.size() || !QChar::isLowSurrogate(text[i + 1].unicode()))
                    return fail(BrandConfigFailure::NotConfigurationText);
                ++i;
            } else if (QChar::isLowSurrogate(c) || c == 0xFFFE || c == 0xFFFF) {
                return fail(BrandConfigFailure::NotConfigurationText);
            }
        }
    }

    // Configuration text has no control characters beyond the line layout
    // ones, and at least one section header.
    bool header = false;
    bool lineStart = true;
    // Only the first visible character of a line can open a header: "  [KEY]" counts, "a=[b" does
    // not. Empty content has no header and is refused.
    for (QChar qc : std::as_const(text)) {
        const char16_t c = qc.unicode();
        if (c < 0x20 && !allowedControl(c)) return fail(BrandConfigFailure::NotConfigurationText);
        if (c == u'\n') {
            lineStart = true;
        } else if (lineStart && !qc.isSpace()) {
            header = header || c == u'[';
            lineStart = false;
        }
    }
    if (!header) return fail(BrandConfigFailure::NotConfigurationText);
    // Reported last, so that binary data of odd length is called no configuration text, not
    // truncated.
    if (truncated) return fail(BrandConfigFailure::Truncated);
    if (failure) *failure = BrandConfigFailure::None;
    return true;
}

void ClearBrandConfiguration() {
    theConfigNumbers.clear();
    theConfigStrings.clear();
    thePrintOfferOptions.clear();
    theMenuItemsToDelete.clear();
    theSizeDialogHiddenControls.clear();
}

bool ReadBrandConfiguration(const QByteArray& bytes, BrandConfigFailure* failure) {
    QString text;
    if (!DecodeBrandConfigurationText(bytes, text, failure)) return false;

    theMenuItemsToDelete.clear();
    theSizeDialogHiddenControls.clear();
    thePrintOfferOptions.clear();
    theConfigStrings.clear();

    const QString kCfgBrand = QStringLiteral("CFGBRAND");
    QString section;
    QStringView all(text);
    // A final line feed ends the last line; it does not open another one.
    if (all.endsWith(u'\n')) all.chop(1);
    if (all.isEmpty()) return true;
    for (QStringView raw : all.split(u'\n')) {
        const QStringView line = raw.trimmed();
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']', 1);
            // A missing closing bracket is tolerated: "[KEY" and "[KEY]" both give KEY.
            section = (close < 0 ? line.mid(1) : line.mid(1, close - 1)).toString();
            // The bare header already sets the number to 1; a BRANDCOMPANY line replaces it.
            // Without the section, and with no number left from an earlier read, GetConfigNumber
            // gives -1.
            if (section == kCfgBrand) theConfigNumbers.insert(kCfgBrand, 1);
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // The split is at the first '=', so a value may contain further ones. Spaces between key
        // and '=' stay part of the key, while the value is trimmed. A line without '=' is all key,
        // with an empty value that reads as 0.
        const QString key = (eq < 0 ? line : line.left(eq)).toString();
        const QStringView value = eq < 0 ? QStringView() : line.mid(eq + 1).trimmed();

        // Section names are compared case-sensitively. The two lists ignore the key and keep file
        // order and duplicates, whereas in the maps the last line with a key wins.
        if (section == QLatin1String("MENUITEMTODELETE")) {
            theMenuItemsToDelete.append(ConfigValueToInt(value));
        } else if (section == QLatin1String("SETAHU_CTRLSTOHIDE")) {
            theSizeDialogHiddenControls.append(ConfigValueToInt(value));
        } else if (section == QLatin1String("PRINTOFFER")) {
            thePrintOfferOptions.insert(key, ConfigValueToInt(value));
        } else if (section == QLatin1String("KEY") || section == QLatin1String("CLOUD") ||
                   section == QLatin1String("REMOTE") || section == QLatin1String("WS_MUNTERS")) {
            // These sections share one set of keys without a prefix, so the same key in two of
            // them keeps the later value. CFGBRAND and INFO get a prefix that keeps their keys
            // apart.
            theConfigStrings.insert(key, value.toString());
        } else if (section == kCfgBrand) {
            if (key == QLatin1String("BRANDCOMPANY"))
                theConfigNumbers.insert(kCfgBrand, ConfigValueToInt(value));
            else
                theConfigStrings.insert(QLatin1String("CFGBRAND_") + key, value.toString());
        } else if (section == QLatin1String("INFO")) {
            theConfigStrings.insert(QLatin1String("INFO_") + key, value.toString());
        } else {
            // Also takes lines that stand before the first header, where section is still empty.
            theConfigNumbers.insert(key, ConfigValueToInt(value));
        }
    }
    return true;
}

bool ReadBrandConfiguration(const QString& path, BrandConfigFailure* failure) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (failure) *failure = BrandConfigFailure::CannotOpen;
        return false;
    }
    const QByteArray bytes = f.readAll();
    // readAll returns what it got even after an error, so the state is checked before a partial
    // file is used. A read error is reported as CannotOpen too.
    if (f.error() != QFileDevice::NoError) {
        if (failure) *failure = BrandConfigFailure::CannotOpen;
        return false;
    }
    return ReadBrandConfiguration(bytes, failure);
}

// A missing key gives -1, which a stored -1 cannot be told from.
double GetConfigNumber(const QString& key) {
    return theConfigNumbers.value(key, -1.0);
}

QString GetConfigString(const QString& key) {
    return theConfigStrings.value(key);
}

// Call it repeatedly with the same position to walk through the fields. With "a;b" and ";" it
// returns "a" and moves to 2, then returns "b" and moves to 3, the end. An empty result may be an
// empty field, so compare position with the text size to detect the end.
QString CutField(const QString& text, int& position, const QString& separator) {
    if (position < 0) position = 0;
    if (position >= text.size()) return {};
    const qsizetype i = text.indexOf(separator, position);
    if (i >= 0) {
        const QString field = text.mid(position, i - position);
        position = int(i + 1);
        return field;
    }
    const QString rest = text.mid(position);
    position = int(text.size());
    return rest;
}

// Returns 1 on success and 0 on failure. plain is emptied first, so nothing from an earlier call
// remains when the file cannot be read. error may be null.
int DecipherFile(const QString& source, QByteArray& plain, const QByteArray& passPhrase, QString* error) {
    plain.clear();
    QFile f(source);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("cannot open %1").arg(source);
        return 0;
    }
    const QByteArray enciphered = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (error) *error = QStringLiteral("cannot read %1").arg(source);
        return 0;
    }
    if (!zan::crypto::Rc4Md5(passPhrase, enciphered, plain, error)) return 0;
    return 1;
}

// The first non-empty source wins: the environment variable, then Zan.ini in the configuration
// folder, then the one in the program folder. An empty entry counts as absent and lets the next
// source answer; if none has a phrase the result is empty.
QByteArray ConfigPassPhrase(const QString& programFolder) {
    const QByteArray env = qgetenv("ZAN_CONFIG_PASSPHRASE");
    if (!env.isEmpty()) return env;
    const QString section = QStringLiteral("Security");
    const QString key = QStringLiteral("ConfigPassPhrase");
    const QString paths[] = {zan::configFolder() + QLatin1String("/Zan.ini"),
                             programFolder + QLatin1String("/Zan.ini")};
    for (const QString& path : paths) {
        const zan::Profile settings(path);
        const QString phrase = settings.GetProfileString(section, key);
        if (!phrase.isEmpty()) return phrase.toUtf8();
    }
    return {};
}
