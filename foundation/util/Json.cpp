#include "foundation/util/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>

#include <optional>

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

// The text of a number member as the reply writes it ("100000", "1.50"),
// so that a caller reading it as an integer or showing it gets what the
// service sent. at is where the member's quoted name stands in the text.
QString numberAsWritten(const QString& text, qsizetype at, const QString& member, double d) {
    qsizetype s = at < 0 ? -1 : at + member.size() + 2;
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

QString valueText(const QJsonValue& v) {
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

// The member of a parsed object, chosen as the text scan would choose it;
// nullopt when the text is not one well-formed object.
std::optional<QString> parsedValue(const QString& text, const QString& key) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    const QJsonObject object = doc.object();
    const bool exact = key.startsWith(QLatin1Char('"'));
    const QString name = exact ? key.mid(1) : key;
    QString best;
    qsizetype bestAt = -1;
    bool found = false;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString member = it.key();
        if (exact ? member != name : !member.endsWith(name)) continue;
        // Order the candidates by where their name stands in the text.
        qsizetype at = text.indexOf(QLatin1Char('"') + member + QLatin1Char('"'));
        const bool named = at >= 0;
        if (!named) at = text.size();
        if (!found || at < bestAt) {
            found = true;
            bestAt = at;
            best = it.value().isDouble()
                       ? numberAsWritten(text, named ? at : -1, member, it.value().toDouble())
                       : valueText(it.value());
        }
    }
    return found ? best : QString();
}

} // namespace

QString GetJsonValue(const QString& object, const QString& key, const QString& separator) {
    Q_UNUSED(separator);
    if (key.isEmpty()) return {};
    if (std::optional<QString> v = parsedValue(object, key)) return *v;
    return scanValue(object, key);
}

} // namespace zan
