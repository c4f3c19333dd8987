#pragma once
// A recordset persisted in its XML form (the rowset schema of the XML
// persistence provider): a schema with one attribute type per column, then
// one row element per row whose attributes hold the values. Read into an
// in-memory recordset (platform/db/Recordset.h).
//
// Columns keep the schema's order; a column's name is its rs:name when the
// schema gives one, else its name. Values take the column's data type:
// whole-number types read as 64-bit integers, floating and decimal types as
// doubles (C locale, finite only), boolean as 1 or 0, every other type as
// text. A row without a column's attribute holds null there.
//
// Refused, with the reason: text that is not well-formed XML, a document
// type declaration (no entity is ever expanded), no schema, a column named
// twice, a row attribute the schema does not declare, a value its type cannot
// hold, more than kMaxColumns columns or kMaxRows rows.
#include "platform/db/Recordset.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace zan::db {

inline constexpr int kPersistedXmlMaxColumns = 1000;
inline constexpr int kPersistedXmlMaxRows = 1000000;

std::optional<Recordset> LoadPersistedXml(const QByteArray& xml, QString* error = nullptr);

} // namespace zan::db
