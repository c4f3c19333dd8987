#pragma once
// Readers for the replies of the fan-maker selection service: an array of
// flat objects, or one object.
#include <QJsonValue>
#include <QString>

namespace zan {

// The next brace-delimited block from position: from the first "{" to the
// first "}" after it, both included; position moves just past it. Objects
// are flat: a nested object ends the block at its own closing brace. When
// there is no further block the result is empty and position becomes -1
// (a negative position stays -1).
QString ReadJsonObject(const QString& text, int& position);

// The value of a member of one flat object as text: a string without its
// quotes, a number, true, false or null as written.
// The member is the first (in the text) whose name ends with key; a key
// that starts with a double quote ("\"TYPE") names the member exactly.
// Empty when there is no such member. separator is unused (callers pass an
// empty text).
//
// A well-formed object is read with the JSON parser, so escapes in strings
// (\" \\ \u00e9) are decoded. A reply that is not well-formed JSON is read
// by scanning its text: a value written with a doubled closing quote
// ("12""") keeps one of them as its inch mark.
QString GetJsonValue(const QString& object, const QString& key, const QString& separator = {});

// The text of a number member as the reply writes it ("100000", "1.50"),
// so that a caller reading it as an integer or showing it gets what the
// service sent; after is the place just after the member's quoted name in
// the text (-1 not known) and d the parsed value.
QString JsonNumberAsWritten(const QString& text, qsizetype after, double d);
// A parsed member's value as GetJsonValue gives it.
QString JsonValueText(const QJsonValue& v);

} // namespace zan
