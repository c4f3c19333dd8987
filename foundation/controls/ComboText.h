#pragma once
// Item texts of the database-filled combo box, without widgets: the text of
// one column value and the item text made of several columns with affixes.
// Numbers are written the C way ("%.2f" with a point): the combo reads its
// item texts back as numbers (SelectByNumber).
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

namespace zan::controls {

enum class ColumnType { Int16, Int32, Int64, Float32, Float64, NarrowText, WideText, DateTime, Other };

struct ColumnValue {
    ColumnType type = ColumnType::Other;
    bool isNull = false;
    std::int64_t integer = 0;
    double real = 0.0;
    QString text;
    QDateTime stamp;

    // The value read as a 32-bit integer (the item data of an id column).
    std::int32_t asInt32() const;
};

// The column's text by its type; for a type without a text rule the out text
// keeps what it held.
void FormatColumnValue(const ColumnValue& value, QString& out);

// One item text: for each column its affix's prefix (the part before ";")
// and a blank when not empty, the column text and a blank, then the part after
// ";" and a blank when the affix has a ";". A missing affix counts as empty.
QString ComposeItemText(const QStringList& columnTexts, const QStringList& affixes);

// The value a combo hands out for a column of the selected row: integers and
// floats keep their type, texts are texts, anything else is -999.9.
QVariant ColumnVariant(const ColumnValue& value);
inline constexpr double kNoValue = -999.9;

} // namespace zan::controls
