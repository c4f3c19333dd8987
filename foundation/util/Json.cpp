#include "foundation/util/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>

#include <optional>
#include <vector>

namespace zan {

QString ReadJsonObject(const QString& text, int& position) {
    if (position < 0) {
        position = -1;
        return {};
    }
    const qsizetype a = text.indexOf(QLatin1Char('{'), position);
    const qsizetype b = a < 0 ? -1 : text.indexOf(QLatin1Char('}'), a);
    if (a < 0 || b < 0) {
        position = -1;
        return {};
    }
    position = int(b + 1);
    return text.mid(a, b - a + 1);
}

namespace {

// The member value found by scanning the text (replies that are not
// well-formed JSON).
QString scanValue(const QString& text, const QString& key) {
    const qsizetype c = text.indexOf(key + QLatin1Char('"'));
    if (c < 0) return {};
    const qsizetype e = c + key.trimmed().size() + 1;
    const qsizetype q = text.indexOf(QLatin1Char('"'), e);
    const qsizetype k = text.indexOf(QLatin1Char(','), e);
    if (q >= 0 && (k < 0 || q < k)) {
        const qsizetype r = text.indexOf(QLatin1Char('"'), q + 1);
        if (r >= 0) {
            qsizetype end = r;
            if (r + 1 < text.size() && text[r + 1] == u'"') ++end;
            return text.mid(q + 1, end - q - 1);
        }
    }
    // The value starts after the colon (blanks before it allowed).
    qsizetype s = e;
    while (s < text.size() && text[s].isSpace())
        ++s;
    s = (s < text.size() && text[s] == u':') ? s + 1 : e + 1;
    const qsizetype stop = k >= 0 ? k : text.size() - 1;
    QString value = stop > s ? text.mid(s, stop - s) : QString();
    value.remove(QLatin1Char('"'));
    return value.trimmed();
}

// Where the members of the top level of a well-formed object are named in
// its text: the decoded name and the place just after its closing quote, in
// text order. Strings (escapes included) and nested values are stepped over,
// so a value or a nested member that spells a name is not taken for it.
struct NamePlace {
    QString name;
    qsizetype after;
};
std::vector<NamePlace> memberNames(const QString& text) {
    std::vector<NamePlace> out;
    int depth = 0;
    bool expectName = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"') {
            const qsizetype start = i;
            for (++i; i < text.size() && text[i] != u'"'; ++i)
                if (text[i] == u'\\') ++i;
            if (depth == 1 && expectName) {
                // The JSON parser decodes the name's escapes.
                const QJsonArray one =
                    QJsonDocument::fromJson((u'[' + text.mid(start, i + 1 - start) + u']').toUtf8()).array();
                out.push_back({one.isEmpty() ? QString() : one.first().toString(), i + 1});
                expectName = false;
            }
        } else if (c == u'{' || c == u'[') {
            ++depth;
            expectName = depth == 1 && c == u'{';
        } else if (c == u'}' || c == u']') {
            --depth;
        } else if (c == u',' && depth == 1) {
            expectName = true;
        }
    }
    return out;
}

// The member of a parsed object, chosen as the text scan would choose it;
// nullopt when the text is not one well-formed object.
std::optional<QString> parsedValue(const QString& text, const QString& key) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    const QJsonObject object = doc.object();
    const bool exact = key.startsWith(QLatin1Char('"'));
    const QString name = exact ? key.mid(1) : key;
    // The candidates in the order their names stand in the text.
    for (const NamePlace& m : memberNames(text)) {
        if (exact ? m.name != name : !m.name.endsWith(name)) continue;
        const QJsonValue v = object.value(m.name);
        return v.isDouble() ? JsonNumberAsWritten(text, m.after, v.toDouble()) : JsonValueText(v);
    }
    return QString();
}

} // namespace

// The text of a number member as the reply writes it ("100000", "1.50"),
// so that a caller reading it as an integer or showing it gets what the
// service sent. after is the place just after the member's quoted name in
// the text, -1 when it is not known.
QString JsonNumberAsWritten(const QString& text, qsizetype after, double d) {
    qsizetype s = after;
    while (s >= 0 && s < text.size() && text[s].isSpace())
        ++s;
    if (s >= 0 && s < text.size() && text[s] == u':') {
        ++s;
        while (s < text.size() && text[s].isSpace())
            ++s;
        qsizetype e = s;
        while (e < text.size() && (text[e].isDigit() || text[e] == u'-' || text[e] == u'+' ||
                                   text[e] == u'.' || text[e] == u'e' || text[e] == u'E'))
            ++e;
        bool ok = false;
        const QStringView written = QStringView(text).mid(s, e - s);
        if (e > s && written.toDouble(&ok) == d && ok) return written.toString();
    }
    return QString::number(d, 'f', QLocale::FloatingPointShortest);
}

QString JsonValueText(const QJsonValue& v) {
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Double:
        return QString::number(v.toDouble(), 'f', QLocale::FloatingPointShortest);
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    default:
        return {};
    }
}

QString GetJsonValue(const QString& object, const QString& key, const QString& separator) {
    Q_UNUSED(separator);
    if (key.isEmpty()) return {};
    if (std::optional<QString> v = parsedValue(object, key)) return *v;
    return scanValue(object, key);
}

} // namespace zan
