/*
 * Turns typed column values into the texts and data of combo box items. FormatColumnValue writes
 * one column's text, ComposeItemText joins such texts with their affixes, and asInt32 and
 * ColumnVariant hand a value out as a number or a variant. No state is kept between calls. Only
 * the date branch looks at isNull; other null values come out as whatever contents they hold.
 */
#include "foundation/controls/ComboText.h"

#include <cmath>

namespace zan::controls {

std::int32_t ColumnValue::asInt32() const {
    switch (type) {
    case ColumnType::Int16:
    case ColumnType::Int32:
    case ColumnType::Int64:
        // Keeps the low 32 bits: 4294967297 gives 1 and 3000000000 gives -1294967296.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(integer)));
    case ColumnType::Float32:
    case ColumnType::Float64:
        // Casting a double outside the 32-bit range is undefined in C++, so it is tested first.
        // The cast cuts toward zero: -2.9 gives -2.
        if (std::isfinite(real) && real >= -2147483648.0 && real < 2147483648.0)
            return static_cast<std::int32_t>(real);
        return 0;
    case ColumnType::NarrowText:
    case ColumnType::WideText:
        return text.trimmed().toInt();
    default:
        return 0;
    }
}

// A caller that reuses one string for several columns must clear it between calls, or a column of
// type Other repeats the previous text.
void FormatColumnValue(const ColumnValue& value, QString& out) {
    switch (value.type) {
    case ColumnType::Int16:
    case ColumnType::Int32:
        out = QString::number(value.integer);
        break;
    case ColumnType::Int64:
        // Its low 32 bits, as a signed number.
        out = QString::number(value.asInt32());
        break;
    case ColumnType::Float32:
    case ColumnType::Float64:
        out = QString::number(value.real, 'f', 2);
        break;
    case ColumnType::NarrowText:
    case ColumnType::WideText:
        out = value.text;
        break;
    case ColumnType::DateTime:
        if (value.isNull || !value.stamp.isValid())
            out = QStringLiteral("#12-31-88#");
        else
            out = value.stamp.toString(QStringLiteral("MM-dd-yyyy HH:mm:ss"));
        break;
    case ColumnType::Other:
        break;
    }
}

// Texts "12" and "Oak" with the single affix "No;mm" give "No 12 mm Oak ", the last blank
// included. An affix without ";" adds nothing.
QString ComposeItemText(const QStringList& columnTexts, const QStringList& affixes) {
    QString text;
    for (qsizetype i = 0; i < columnTexts.size(); ++i) {
        const QString a = i < affixes.size() ? affixes[i] : QString();
        const qsizetype p = a.indexOf(u';');
        if (!a.isEmpty()) {
            const QString prefix = p < 0 ? QString() : a.left(p);
            if (!prefix.isEmpty()) text += prefix + u' ';
        }
        text += columnTexts[i] + u' ';
        if (p >= 0) text += a.mid(p + 1) + u' ';
    }
    return text;
}

QVariant ColumnVariant(const ColumnValue& value) {
    switch (value.type) {
    case ColumnType::Int16:
        return QVariant::fromValue(static_cast<qint16>(value.integer));
    case ColumnType::Int32:
        return QVariant::fromValue(static_cast<qint32>(value.integer));
    case ColumnType::Float32:
        return QVariant::fromValue(static_cast<float>(value.real));
    case ColumnType::Float64:
        return QVariant::fromValue(value.real);
    case ColumnType::NarrowText:
    case ColumnType::WideText:
        return QVariant::fromValue(value.text);
    default:
        return QVariant::fromValue(kNoValue);
    }
}

} // namespace zan::controls
