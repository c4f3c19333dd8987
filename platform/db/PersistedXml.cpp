/*
 * Loads a recordset saved as XML with an inline schema, in one forward pass over the document.
 * Reader::read collects the column declarations first and then converts each row's attributes by
 * the declared kinds; recordset() hands over the result and is meant to follow a successful read.
 * The first problem ends the load with a message, and no partial recordset is returned.
 */
#include "platform/db/PersistedXml.h"

#include <QHash>
#include <QLocale>
#include <QXmlStreamReader>

#include <cmath>
#include <vector>

namespace zan::db {

namespace {

// Elements are matched by namespace URI and local name, so the prefixes a document chooses do not
// matter.
const QString kSchemaNs = QStringLiteral("uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882");
const QString kTypesNs = QStringLiteral("uuid:C2F41010-65B3-11d1-A29F-00AA00C14882");
const QString kRowsetNs = QStringLiteral("urn:schemas-microsoft-com:rowset");
const QString kRowNs = QStringLiteral("#RowsetSchema");

enum class Kind { Text, Integer, Real, Boolean };

struct Column {
    QString attribute; // the name the rows use
    QString name;      // the column's name
    Kind kind = Kind::Text;
};

// Matching ignores case. An unlisted type falls back to Text, which keeps the value exactly as
// written instead of refusing the column.
Kind kindOf(const QString& type) {
    const QString t = type.toLower();
    static const char* const integers[] = {"i1", "i2", "i4", "i8", "ui1", "ui2", "ui4", "ui8", "int"};
    for (const char* i : integers)
        if (t == QLatin1String(i)) return Kind::Integer;
    static const char* const reals[] = {"r4", "r8", "float", "number", "fixed.14.4"};
    for (const char* r : reals)
        if (t == QLatin1String(r)) return Kind::Real;
    if (t == QLatin1String("boolean")) return Kind::Boolean;
    return Kind::Text;
}

// Gives false, with out unchanged, when the text does not fit the kind. Empty text is therefore
// valid only for a Text column.
bool convert(const Column& c, const QString& text, QVariant& out) {
    switch (c.kind) {
    case Kind::Text:
        out = text;
        return true;
    case Kind::Integer: {
        bool ok = false;
        // Unsigned types pass through here too, so a ui8 value above 9223372036854775807 fails to
        // convert.
        const qint64 v = text.trimmed().toLongLong(&ok);
        if (ok) out = v;
        return ok;
    }
    case Kind::Real: {
        bool ok = false;
        // The C locale fixes "." as the decimal point whatever the user's settings. Infinities and
        // NaN can parse successfully, hence the separate finite check.
        const double v = QLocale::c().toDouble(text.trimmed(), &ok);
        if (!ok || !std::isfinite(v)) return false;
        out = v;
        return true;
    }
    case Kind::Boolean: {
        const QString t = text.trimmed().toLower();
        if (t == QLatin1String("1") || t == QLatin1String("-1") || t == QLatin1String("true")) {
            // Booleans become the integers 1 and 0, so "-1" and "true" both end up as 1.
            out = qint64(1);
            return true;
        }
        if (t == QLatin1String("0") || t == QLatin1String("false")) {
            out = qint64(0);
            return true;
        }
        return false;
    }
    }
    return false;
}

// Returns false so that a caller can set the message and leave in one statement; error may be
// null.
bool fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

class Reader {
public:
    explicit Reader(const QByteArray& xml) : x_(xml) {}

    bool read(QString* error) {
        bool sawSchema = false;
        // Index into columns_ while inside an AttributeType element, otherwise -1; it tells a
        // nested datatype element which column it describes.
        int current = -1; // the attribute type being read
        while (!x_.atEnd()) {
            const QXmlStreamReader::TokenType t = x_.readNext();
            // Refusing these tokens means a document cannot bring entity definitions of its own.
            if (t == QXmlStreamReader::DTD || t == QXmlStreamReader::EntityReference)
                return fail(error,
                            QStringLiteral("line %1: a document type declaration").arg(x_.lineNumber()));
            if (t == QXmlStreamReader::EndElement) {
                if (x_.namespaceUri() == kSchemaNs && x_.name() == QLatin1String("AttributeType"))
                    current = -1;
                continue;
            }
            if (t != QXmlStreamReader::StartElement) continue;
            const QStringView ns = x_.namespaceUri();
            const QStringView name = x_.name();
            const QXmlStreamAttributes a = x_.attributes();
            if (ns == kSchemaNs && name == QLatin1String("Schema")) {
                sawSchema = true;
            } else if (ns == kSchemaNs && name == QLatin1String("AttributeType")) {
                // Rows are sized by the column count at the time they are read, so a later column
                // would leave the earlier rows too short.
                if (!rows_.empty()) return fail(error, QStringLiteral("a column declared after the rows"));
                Column c;
                c.attribute = a.value(QString(), QStringLiteral("name")).toString();
                c.name = a.value(kRowsetNs, QStringLiteral("name")).toString();
                // The rowset name is optional. With attribute "c1" and rowset name "Unit Price",
                // rows use c1 and the recordset shows Unit Price.
                if (c.name.isEmpty()) c.name = c.attribute;
                if (c.attribute.isEmpty()) return fail(error, QStringLiteral("a column without a name"));
                if (index_.contains(c.attribute))
                    return fail(error, QStringLiteral("the column %1 declared twice").arg(c.attribute));
                // Attributes are compared exactly, as XML does, but column names without case:
                // "Code" and "CODE" collide here.
                for (const Column& o : columns_)
                    if (o.name.compare(c.name, Qt::CaseInsensitive) == 0)
                        return fail(error, QStringLiteral("the column %1 declared twice").arg(c.name));
                if (int(columns_.size()) >= kPersistedXmlMaxColumns)
                    return fail(error, QStringLiteral("more than %1 columns").arg(kPersistedXmlMaxColumns));
                // The type may stand on the AttributeType itself or on a nested datatype element;
                // the nested one is read later and wins.
                const QStringView type = a.value(kTypesNs, QStringLiteral("type"));
                if (!type.isEmpty()) c.kind = kindOf(type.toString());
                index_.insert(c.attribute, int(columns_.size()));
                columns_.push_back(c);
                current = int(columns_.size()) - 1;
            } else if (ns == kSchemaNs && name == QLatin1String("datatype") && current >= 0) {
                const QStringView type = a.value(kTypesNs, QStringLiteral("type"));
                if (!type.isEmpty()) columns_[size_t(current)].kind = kindOf(type.toString());
            } else if (ns == kRowNs && name == QLatin1String("row")) {
                if (!sawSchema) return fail(error, QStringLiteral("rows before the schema"));
                if (int(rows_.size()) >= kPersistedXmlMaxRows)
                    return fail(error, QStringLiteral("more than %1 rows").arg(kPersistedXmlMaxRows));
                // Starts with a null value for each column, so an attribute missing from the row
                // reads as null. With columns a, b, c, a row giving only a and c keeps null at b.
                QVariantList row(qsizetype(columns_.size()));
                for (const QXmlStreamAttribute& at : a) {
                    // Unprefixed attributes have no namespace; those are the column values.
                    if (!at.namespaceUri().isEmpty()) continue; // the provider's own markers
                    const auto it = index_.constFind(at.name().toString());
                    if (it == index_.constEnd())
                        return fail(error, QStringLiteral("line %1: the undeclared column %2")
                                               .arg(x_.lineNumber())
                                               .arg(at.name().toString()));
                    const Column& c = columns_[size_t(*it)];
                    // Converts straight into the column's slot; the message quotes at most 40
                    // characters of a bad value.
                    if (!convert(c, at.value().toString(), row[*it]))
                        return fail(error, QStringLiteral("line %1: %2 is not a value of the column %3")
                                               .arg(x_.lineNumber())
                                               .arg(at.value().toString().left(40), c.name));
                }
                rows_.push_back(std::move(row));
            }
        }
        // Malformed or truncated XML also ends the loop, so it is told apart from a normal end
        // only here.
        if (x_.hasError())
            return fail(error, QStringLiteral("line %1: %2").arg(x_.lineNumber()).arg(x_.errorString()));
        // A schema without rows is accepted and gives an empty recordset; one without columns is
        // not.
        if (!sawSchema || columns_.empty()) return fail(error, QStringLiteral("no rowset schema"));
        return true;
    }

    // Values are matched to names by position, since both follow the order of columns_.
    Recordset recordset() const {
        QStringList names;
        for (const Column& c : columns_)
            names << c.name;
        return Recordset::fromRows(names, rows_);
    }

private:
    QXmlStreamReader x_;
    std::vector<Column> columns_;
    // Maps a row attribute to its position in columns_, which is also its position in each row.
    QHash<QString, int> index_;
    std::vector<QVariantList> rows_;
};

} // namespace

// error is written only on failure, so its earlier content survives a successful load.
std::optional<Recordset> LoadPersistedXml(const QByteArray& xml, QString* error) {
    Reader r(xml);
    if (!r.read(error)) return std::nullopt;
    return r.recordset();
}

} // namespace zan::db
