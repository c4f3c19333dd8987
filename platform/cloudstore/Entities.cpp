#include "platform/cloudstore/Entities.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QVariant>

#include <cmath>
#include <limits>
#include <set>

namespace zan::cloudstore {

namespace {

const QLatin1String kTypeSuffix("@odata.type");

bool IsReservedName(const QString& name) {
    return name == QLatin1String("PartitionKey") || name == QLatin1String("RowKey") ||
           name == QLatin1String("Timestamp") || name.startsWith(QLatin1String("odata.")) ||
           name.contains(QLatin1Char('@'));
}

bool ParseInt32(const QByteArray& text, int& value) {
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

// A double's text: a decimal number, or one of the words JSON has no number for.
bool ParseDouble(const QByteArray& text, double& value) {
    if (text == "NaN") {
        value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (text == "Infinity" || text == "-Infinity") {
        value = text.startsWith('-') ? -std::numeric_limits<double>::infinity()
                                     : std::numeric_limits<double>::infinity();
        return true;
    }
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

const QRegularExpression& DateTimeForm() {
    static const QRegularExpression re(
        QStringLiteral("^(\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d)(\\.\\d+)?Z$"));
    return re;
}

// The service's date-time ("2024-05-06T07:08:09.1234567Z") in the written
// form, the fraction cut off; any other text as it came.
QByteArray NormalDateTime(const QString& text) {
    const QRegularExpressionMatch m = DateTimeForm().match(text);
    return m.hasMatch() ? (m.captured(1) + QLatin1Char('Z')).toUtf8() : text.toUtf8();
}

QByteArray NumberText(double value) {
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

// For each JSON object of a text, in the order the objects open, the names
// of its members whose value is a number written with a fraction or an
// exponent ("3.0", "1e3"): a double the service left without annotation,
// which Qt's parser would hand over as a whole number.
using FractionalKeys = std::vector<std::set<QString>>;

QString JsonKey(const QByteArray& raw) {
    if (!raw.contains('\\')) return QString::fromUtf8(raw);
    const QJsonArray a = QJsonDocument::fromJson("[\"" + raw + "\"]").array();
    return a.isEmpty() ? QString() : a.at(0).toString();
}

FractionalKeys ScanFractionalNumbers(const QByteArray& json) {
    FractionalKeys found;
    std::vector<int> open; // index in `found` of each enclosing object, -1 for an array
    QByteArray lastString; // the last string read, the key when a ':' follows
    QByteArray key;        // the key of the value being read
    const qsizetype n = json.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = json[i];
        if (c == '"') {
            const qsizetype start = ++i;
            while (i < n && json[i] != '"')
                i += json[i] == '\\' ? 2 : 1;
            lastString = json.mid(start, i - start);
        } else if (c == ':') {
            key = lastString;
        } else if (c == '{') {
            open.push_back(int(found.size()));
            found.emplace_back();
        } else if (c == '[') {
            open.push_back(-1);
        } else if (c == '}' || c == ']') {
            if (!open.empty()) open.pop_back();
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            bool fractional = false;
            while (i < n && (json[i] == '-' || json[i] == '+' || json[i] == '.' || json[i] == 'e' ||
                             json[i] == 'E' || (json[i] >= '0' && json[i] <= '9'))) {
                fractional = fractional || json[i] == '.' || json[i] == 'e' || json[i] == 'E';
                ++i;
            }
            --i;
            if (fractional && !open.empty() && open.back() >= 0)
                found[size_t(open.back())].insert(JsonKey(key));
        }
    }
    return found;
}

// A property read from its JSON value and its type annotation (empty when
// the service gave none: a string, or a number, integral or not).
Property ReadProperty(const QString& name, const QJsonValue& value, const QString& type, bool fractional) {
    Property p;
    p.name = name;
    if (type == QLatin1String("Edm.DateTime")) {
        p.type = EdmType::DateTime;
        p.value = NormalDateTime(value.toString());
    } else if (type == QLatin1String("Edm.Double")) {
        p.type = EdmType::Double;
        p.value = value.isString() ? value.toString().toUtf8() : NumberText(value.toDouble());
    } else if (type == QLatin1String("Edm.Int32")) {
        p.type = EdmType::Int32;
        p.value = QByteArray::number(value.toInteger());
    } else if (type.isEmpty() && value.isDouble()) {
        const QVariant v = value.toVariant();
        const bool integral =
            !fractional && (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int);
        const qint64 n = v.toLongLong();
        if (integral && n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
            p.type = EdmType::Int32;
            p.value = QByteArray::number(n);
        } else {
            p.type = EdmType::Double;
            p.value = NumberText(value.toDouble());
        }
    } else {
        // Strings, and the types the callers do not use (64-bit integers,
        // booleans, GUIDs, binaries), as their text.
        p.type = EdmType::String;
        if (value.isBool())
            p.value = value.toBool() ? "true" : "false";
        else if (value.isDouble())
            p.value = NumberText(value.toDouble());
        else
            p.value = value.toString().toUtf8();
    }
    return p;
}

bool ReadEntity(const QJsonObject& o, const std::set<QString>& fractional, Entity& e, QString* error) {
    if (!o.value(QLatin1String("PartitionKey")).isString() || !o.value(QLatin1String("RowKey")).isString()) {
        if (error) *error = QStringLiteral("An entity without its keys was received");
        return false;
    }
    e.partitionKey = o.value(QLatin1String("PartitionKey")).toString();
    e.rowKey = o.value(QLatin1String("RowKey")).toString();
    e.etag = o.value(QLatin1String("odata.etag")).toString();
    e.properties.clear();
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString name = it.key();
        if (IsReservedName(name)) continue;
        e.properties.push_back(ReadProperty(name, it.value(), o.value(name + kTypeSuffix).toString(),
                                            fractional.count(name) > 0));
    }
    return true;
}

} // namespace

QByteArray EntityJson(const Entity& entity) {
    QJsonObject o;
    o.insert(QLatin1String("PartitionKey"), entity.partitionKey);
    o.insert(QLatin1String("RowKey"), entity.rowKey);
    for (const Property& p : entity.properties) {
        if (IsReservedName(p.name)) continue;
        switch (p.type) {
        case EdmType::Int32: {
            int v = 0;
            ParseInt32(p.value, v);
            o.insert(p.name, v);
            break;
        }
        case EdmType::Double: {
            double v = 0;
            ParseDouble(p.value, v);
            if (std::isfinite(v))
                o.insert(p.name, v);
            else
                o.insert(p.name, QString::fromLatin1(p.value)); // NaN, Infinity, -Infinity as words
            o.insert(p.name + kTypeSuffix, QStringLiteral("Edm.Double"));
            break;
        }
        case EdmType::DateTime:
            o.insert(p.name, QString::fromUtf8(p.value));
            o.insert(p.name + kTypeSuffix, QStringLiteral("Edm.DateTime"));
            break;
        case EdmType::String:
            o.insert(p.name, QString::fromUtf8(p.value));
            break;
        }
    }
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

namespace detail {

bool CheckEntity(const Entity& entity, QString* error) {
    auto fail = [error](const QString& text) {
        if (error) *error = text;
        return false;
    };
    for (const Property& p : entity.properties) {
        if (p.name.isEmpty() || IsReservedName(p.name))
            return fail(QStringLiteral("The property name \"%1\" cannot be stored").arg(p.name));
        int i = 0;
        double d = 0;
        switch (p.type) {
        case EdmType::Int32:
            if (!ParseInt32(p.value, i))
                return fail(QStringLiteral("Property %1: \"%2\" is no 32-bit integer")
                                .arg(p.name, QString::fromUtf8(p.value)));
            break;
        case EdmType::Double:
            if (!ParseDouble(p.value, d))
                return fail(QStringLiteral("Property %1: \"%2\" is no number")
                                .arg(p.name, QString::fromUtf8(p.value)));
            break;
        case EdmType::DateTime:
            if (!DateTimeForm().match(QString::fromUtf8(p.value)).hasMatch() || p.value.contains('.'))
                return fail(QStringLiteral("Property %1: \"%2\" is no date and time YYYY-MM-DDTHH:MM:SSZ")
                                .arg(p.name, QString::fromUtf8(p.value)));
            break;
        case EdmType::String:
            break;
        default:
            return fail(QStringLiteral("Property %1: unknown type %2").arg(p.name).arg(int(p.type)));
        }
    }
    return true;
}

bool ParseEntity(const QByteArray& json, Entity& out, QString* error) {
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    if (!doc.isObject()) {
        if (error) *error = QStringLiteral("The entity received is not readable");
        return false;
    }
    const FractionalKeys fractional = ScanFractionalNumbers(json);
    return ReadEntity(doc.object(), fractional.empty() ? std::set<QString>() : fractional[0], out, error);
}

bool ParseEntities(const QByteArray& json, std::vector<Entity>& out, QString* error) {
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    const QJsonValue value = doc.object().value(QLatin1String("value"));
    if (!value.isArray()) {
        if (error) *error = QStringLiteral("The query result received is not readable");
        return false;
    }
    const QJsonArray rows = value.toArray();
    // The page's own object opens first, then one object per entity (their
    // members are flat).
    const FractionalKeys fractional = ScanFractionalNumbers(json);
    out.reserve(out.size() + size_t(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        Entity e;
        const size_t at = size_t(i) + 1;
        if (!ReadEntity(rows.at(i).toObject(), at < fractional.size() ? fractional[at] : std::set<QString>(),
                        e, error))
            return false;
        out.push_back(std::move(e));
    }
    return true;
}

bool ParseTableNames(const QByteArray& json, std::vector<QString>& out) {
    const QJsonValue value = QJsonDocument::fromJson(json).object().value(QLatin1String("value"));
    if (!value.isArray()) return false;
    for (const QJsonValue& t : value.toArray())
        out.push_back(t.toObject().value(QLatin1String("TableName")).toString());
    return true;
}

QByteArray TableNameJson(const QString& table) {
    QJsonObject o;
    o.insert(QLatin1String("TableName"), table);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

} // namespace detail

} // namespace zan::cloudstore
