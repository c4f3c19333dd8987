/*
 * Writes a report grid as text lines, row by row, with DumpQuoted keeping each value on its line
 * and fontText adding the font parts a cell sets itself.
 */
#include "reports/ReportDump.h"

#include <QStringList>

namespace zan {

// The backslash is doubled too, so a real line break (\n) and a typed backslash followed by n
// (\\n) stay distinct.
QString DumpQuoted(const QString& value) {
    QString out;
    out.reserve(value.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '"':
            out += QLatin1String("\\\"");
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
            out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

namespace {

// Parts not set show as "-": a size of 8 alone gives " font=-/8/-". The three texts go in through
// one arg call, so a percent sign in a font name is not taken for a place marker.
QString fontText(const grid::CellStyle& s) {
    if (!s.fontFace && !s.fontSize && !s.fontWeight) return {};
    return QStringLiteral(" font=%1/%2/%3")
        .arg(s.fontFace.value_or(QStringLiteral("-")),
             s.fontSize ? QString::number(*s.fontSize, 'g', 6) : QStringLiteral("-"),
             s.fontWeight ? QString::number(*s.fontWeight) : QStringLiteral("-"));
}

} // namespace

QString DumpReportGrid(const grid::GridParam& g) {
    QStringList lines;
    lines << QStringLiteral("grid rows=%1 cols=%2").arg(g.rowCount()).arg(g.colCount());
    QStringList breaks;
    for (const int b : g.print().rowBreaks)
        breaks << QString::number(b);
    lines << QStringLiteral("breaks %1")
                 .arg(breaks.isEmpty() ? QStringLiteral("-") : breaks.join(QLatin1Char(' ')));
    // Counting starts at 1; row 0 and column 0 are not written.
    for (int r = 1; r <= g.rowCount(); ++r) {
        lines << QStringLiteral("row %1 h=%2").arg(r).arg(g.rowHeight(r));
        for (int c = 1; c <= g.colCount(); ++c) {
            const grid::Cell* cell = g.cell(r, c);
            if (!cell) continue;
            const grid::CellStyle s = cell->style ? *cell->style : grid::CellStyle{};
            const int ctl = s.control.value_or(0);
            // A cell with neither text nor a cell type is left out even when it has a style, so a
            // change to its font does not show in the dump.
            if (cell->value.isEmpty() && ctl == 0) continue;
            QString line = QStringLiteral("  c%1").arg(c);
            if (ctl) line += QStringLiteral(" ctl=%1").arg(ctl);
            line += fontText(s);
            line += QLatin1Char(' ') + DumpQuoted(cell->value);
            lines << line;
        }
    }
    for (const grid::CoveredRange& k : g.coveredRanges())
        lines << QStringLiteral("covered %1,%2-%3,%4").arg(k.top).arg(k.left).arg(k.bottom).arg(k.right);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace zan
