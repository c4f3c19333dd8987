/*
 * Turns the bytes of an INI file into sections of lines and back. Parsing decodes the bytes,
 * splits them at line feeds, trims each line and sorts it into a header, a comment or a key line;
 * serializing walks the same sections in order. Reading and writing share the same name checks and
 * the same case-blind comparison, so a name that a write accepts is also found again after a
 * reload. An empty key marks a comment line, and key searches step over it.
 */
#include "platform/profile/IniDocument.h"

#include <QStringDecoder>

namespace zan {

namespace {

bool hasControl(const QString& s) {
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return true;
    return false;
}

// Blanks at the edges of lines, names and plain values are dropped. U+FEFF
// counts as one: only at the very start of the file is it a byte-order mark;
// elsewhere it is an invisible character that would otherwise stick to a
// name (and turn into a byte-order mark when that line is written first).
bool isBlank(QChar c) {
    return c.isSpace() || c == QChar(0xFEFF);
}

// The result is a view into the caller's text and must not outlive it; text of blanks alone gives
// an empty view.
QStringView trimBlanks(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.sliced(b, e - b);
}

bool blankEdged(const QString& s) {
    return !s.isEmpty() && (isBlank(s.front()) || isBlank(s.back()));
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString decodeText(const QByteArray& bytes) {
    QByteArrayView view(bytes);
    // Cut before decoding, so that the Latin-1 fallback does not read the mark as three
    // characters.
    if (view.startsWith("\xEF\xBB\xBF")) view = view.sliced(3);
    // Stateless makes a sequence cut short at the end of the bytes count as an error. One bad
    // sequence sends the whole text to Latin-1, where each byte becomes one character.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(view);
    if (utf8.hasError()) text = QString::fromLatin1(view.data(), view.size());
    return text;
}

int hexDigit(QChar c) {
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

// Decodes a quoted value; nullopt when the text is not a well-formed quoted value.
std::optional<QString> unquote(const QString& text) {
    if (text.size() < 2 || text.front() != u'"' || text.back() != u'"') return std::nullopt;
    QString out;
    out.reserve(text.size());
    // Index of the closing quote; no escape in the loop may reach it.
    const qsizetype end = text.size() - 1;
    for (qsizetype i = 1; i < end; ++i) {
        const QChar c = text[i];
        if (c == u'"') return std::nullopt;
        if (c != u'\\') {
            out += c;
            continue;
        }
        // A backslash right before the closing quote has nothing to escape, so "a\" is not a
        // quoted value and decodeValue returns it as it stands, quotes included.
        if (++i >= end) return std::nullopt;
        switch (text[i].unicode()) {
        case '"':
            out += u'"';
            break;
        case '\\':
            out += u'\\';
            break;
        case 'n':
            out += u'\n';
            break;
        case 'r':
            out += u'\r';
            break;
        case 't':
            out += u'\t';
            break;
        case 'x': {
            // Both digits must lie before the closing quote. In "\x1f" the x is at 2 and end is 5,
            // so index 4 still fits and the digits give 1 * 16 + 15 = 31.
            if (i + 2 >= end) return std::nullopt;
            const int hi = hexDigit(text[i + 1]);
            const int lo = hexDigit(text[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out += QChar(char16_t(hi * 16 + lo));
            i += 2;
            break;
        }
        // An unknown escape rejects the whole text rather than losing a backslash: "C:\docs" keeps
        // all its characters.
        default:
            return std::nullopt;
        }
    }
    return out;
}

} // namespace

// parse ends a name at the first "]", so a name holding one would not read back.
bool IniDocument::isValidSectionName(const QString& name) {
    return !name.isEmpty() && !blankEdged(name) && !hasControl(name) && !name.contains(u']');
}

// parse judges a line by its first character and splits it at the first "=", so the names refused
// here would come back as a header, a comment or a shorter key.
bool IniDocument::isValidKeyName(const QString& name) {
    return !name.isEmpty() && !blankEdged(name) && !hasControl(name) && !name.contains(u'=') &&
           !name.startsWith(u'[') && !name.startsWith(u';') && !name.startsWith(u'#');
}

QString IniDocument::encodeValue(const QString& value) {
    // A leading quote forces quoting, since "a" written with its own quotes would read back as a
    // bare a. Quotes and backslashes further in are harmless to a plain value.
    const bool plain = !blankEdged(value) && !value.startsWith(u'"') && !hasControl(value);
    if (plain) return value;
    QString out;
    out.reserve(value.size() + 8);
    out += u'"';
    for (QChar c : value) {
        switch (c.unicode()) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            // Two digits are enough for these codes and are the width unquote expects: code 1
            // becomes \x01.
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

QString IniDocument::decodeValue(const QString& text) {
    if (auto quoted = unquote(text)) return *quoted;
    return text;
}

IniDocument IniDocument::parse(const QByteArray& bytes) {
    IniDocument doc;
    const QString text = decodeText(bytes);
    doc.sections_.push_back(Section{}); // lines before the first header
    // An index rather than a pointer, because sections_ grows in the loop and may move its
    // elements.
    std::size_t current = 0;
    // After a header that cannot be read, the key lines up to the next good
    // header belong to no known section: they are skipped, not added to the
    // section before it (where they could overwrite its keys).
    bool lost = false;
    for (QStringView raw : QStringView(text).split(u'\n')) {
        // Trimming also removes the carriage return that a CRLF line keeps after the split.
        const QString line = trimBlanks(raw).toString();
        if (line.isEmpty()) continue;
        if (line.startsWith(u';') || line.startsWith(u'#')) {
            if (!lost) doc.sections_[current].lines.push_back(Line{{}, {}, line});
            continue;
        }
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            const QString name =
                close < 0 ? QString() : trimBlanks(QStringView(line).mid(1, close - 1)).toString();
            if (close < 0 || !trimBlanks(QStringView(line).mid(close + 1)).isEmpty() ||
                !isValidSectionName(name)) {
                // With the lines [a], x=1, [b, x=2, [c] the broken header and x=2 make two skipped
                // lines, and x in a stays 1. A comment in between is dropped without being
                // counted.
                ++doc.skipped_;
                lost = true;
                continue;
            }
            lost = false;
            current = 0;
            // A header met before, in whatever case, reopens its section, so later lines join the
            // earlier ones. The unnamed section cannot match, as name is not empty here.
            while (current < doc.sections_.size() && !sameName(doc.sections_[current].name, name))
                ++current;
            if (current == doc.sections_.size()) doc.sections_.push_back(Section{name, {}});
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        const QString key = eq < 0 ? QString() : trimBlanks(QStringView(line).left(eq)).toString();
        if (lost || eq < 0 || !isValidKeyName(key)) {
            ++doc.skipped_;
            continue;
        }
        const QString value = decodeValue(trimBlanks(QStringView(line).mid(eq + 1)).toString());
        Section& s = doc.sections_[current];
        bool replaced = false;
        for (Line& l : s.lines)
            if (!l.key.isEmpty() && sameName(l.key, key)) {
                l.value = value;
                replaced = true;
                break;
            }
        if (!replaced) s.lines.push_back(Line{key, value, {}});
    }
    return doc;
}

// The unnamed section has no header, so it has to come first: further down, its lines would read
// back as part of the section above. Blank lines of the source are not kept.
QByteArray IniDocument::serialize() const {
    QString out;
    for (const Section& s : sections_) {
        if (!s.name.isEmpty()) {
            if (!out.isEmpty()) out += u'\n';
            out += u'[' + s.name + QLatin1String("]\n");
        }
        for (const Line& l : s.lines) {
            if (l.key.isEmpty())
                out += l.comment + u'\n';
            else
                out += l.key + u'=' + encodeValue(l.value) + u'\n';
        }
    }
    return out.toUtf8();
}

// The pointer holds only until sections_ grows.
IniDocument::Section* IniDocument::findSection(const QString& name) {
    for (Section& s : sections_)
        if (sameName(s.name, name)) return &s;
    return nullptr;
}

const IniDocument::Section* IniDocument::findSection(const QString& name) const {
    for (const Section& s : sections_)
        if (sameName(s.name, name)) return &s;
    return nullptr;
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const {
    const Section* s = findSection(section);
    if (!s) return std::nullopt;
    for (const Line& l : s->lines)
        if (!l.key.isEmpty() && sameName(l.key, key)) return l.value;
    return std::nullopt;
}

bool IniDocument::setValue(const QString& section, const QString& key, const QString& value) {
    // Both names are checked before anything changes, so a bad key leaves no new empty section
    // behind.
    if (!isValidSectionName(section) || !isValidKeyName(key)) return false;
    Section* s = findSection(section);
    if (!s) {
        sections_.push_back(Section{section, {}});
        s = &sections_.back();
    }
    for (Line& l : s->lines)
        if (!l.key.isEmpty() && sameName(l.key, key)) {
            l.value = value;
            return true;
        }
    s->lines.push_back(Line{key, value, {}});
    return true;
}

QStringList IniDocument::sections() const {
    QStringList out;
    for (const Section& s : sections_)
        if (!s.name.isEmpty()) out << s.name;
    return out;
}

QStringList IniDocument::keys(const QString& section) const {
    QStringList out;
    if (const Section* s = findSection(section))
        for (const Line& l : s->lines)
            if (!l.key.isEmpty()) out << l.key;
    return out;
}

} // namespace zan
