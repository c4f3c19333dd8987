/*
 * Converts grid layouts between JSON text and GridParam objects, and works out where layout files
 * live on disk. Loading runs from LoadLayoutFile, which opens the file and checks its size, to
 * ParseLayout, which tests values through one shared Reader and fills the grid in order:
 * dimensions, sizes, styles, cells, covered blocks, print settings. A failed check ends the load
 * and drops the half-built grid, so a caller gets either a whole grid or a reason. Saving goes the
 * other way through SerializeLayout, so the keys and words written there must stay in step with
 * those the reading side accepts.
 */
#include "platform/grid/LayoutFile.h"

#include "platform/fileio/AtomicFile.h"
#include "platform/gdi/ShippedFiles.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zan::grid {

namespace {

const char* kFormat = "zan-grid-layout";
// 64 MiB, compared with the file's size before reading, so an oversized file is never pulled into
// memory. Bytes handed straight to ParseLayout are not measured against it.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

// A JSON number as an int in [lo, hi]. The range is tested on the double
// before any conversion (converting one outside int's range is undefined);
// NaN, fractions and numbers out of the range give false.
bool checkedInt(double d, int lo, int hi, int& out) {
    // Written as a negated "inside the range" test because NaN fails every comparison: it is
    // rejected here, while "d < lo || d > hi" would let it through to the conversion.
    if (!(d >= double(lo) && d <= double(hi))) return false;
    const int i = int(d);
    // Converting back exposes fractions: 2.5 becomes 2, and 2.0 differs from 2.5. `out` is written
    // only after both tests, so the caller's value survives a failure.
    if (double(i) != d) return false;
    out = i;
    return true;
}

// Checks JSON values and copies them into grid types. Its methods return false for bad input and
// leave the reason in `error`, so callers need only pass the false up the chain. One Reader serves
// a whole parse.
struct Reader {
    QString error;
    bool fail(const QString& e) {
        // The first reason wins, since it is the closest to the bad value. The result is always
        // false, which lets callers write "return fail(...)".
        if (error.isEmpty()) error = e;
        return false;
    }

    bool intValue(const QJsonValue& v, int lo, int hi, int& out, const char* what) {
        // A missing key arrives as an undefined value, which is not a number, so required fields
        // such as "rows" fail here without a separate test. For optional fields the caller must
        // check that the key exists first.
        if (!v.isDouble()) return fail(QStringLiteral("%1 is not a number").arg(QLatin1String(what)));
        if (!checkedInt(v.toDouble(), lo, hi, out))
            return fail(QStringLiteral("%1 is out of range").arg(QLatin1String(what)));
        return true;
    }

    bool color(const QJsonValue& v, std::optional<QColor>& out, const char* what) {
        // Accepts the forms QColor::fromString knows, such as "#ff0000" or "red". A value that is
        // not a string is refused as well.
        const QColor c = QColor::fromString(v.toString());
        if (!v.isString() || !c.isValid())
            return fail(QStringLiteral("%1 is not a colour").arg(QLatin1String(what)));
        out = c;
        return true;
    }

    // Starts from a default Border, so a missing width or colour keeps the default and a missing
    // style means solid. `out` is set only once the whole border has passed.
    bool border(const QJsonValue& v, std::optional<Border>& out) {
        if (!v.isObject()) return fail(QStringLiteral("border is not an object"));
        const QJsonObject o = v.toObject();
        Border b;
        const QString st = o.value(QLatin1String("style")).toString(QStringLiteral("solid"));
        if (st == QLatin1String("solid"))
            b.style = Qt::SolidLine;
        else if (st == QLatin1String("dash"))
            b.style = Qt::DashLine;
        else if (st == QLatin1String("dot"))
            b.style = Qt::DotLine;
        else if (st == QLatin1String("none"))
            b.style = Qt::NoPen;
        else
            return fail(QStringLiteral("unknown border style %1").arg(st));
        // The key is tested first because intValue treats an absent value as an error, and the
        // width is optional.
        if (o.contains(QLatin1String("width")) &&
            !intValue(o.value(QLatin1String("width")), 0, 20, b.width, "border width"))
            return false;
        if (o.contains(QLatin1String("color"))) {
            std::optional<QColor> c;
            if (!color(o.value(QLatin1String("color")), c, "border colour")) return false;
            b.color = *c;
        }
        out = b;
        return true;
    }

    // Walks the keys that are present instead of looking up the known ones, so a misspelt
    // attribute is reported rather than silently lost. Attributes not named in the JSON are left
    // untouched in `s`. On failure `s` may be partly filled, and the callers then give up the
    // whole grid.
    bool style(const QJsonValue& v, CellStyle& s) {
        if (!v.isObject()) return fail(QStringLiteral("style is not an object"));
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            const QString k = it.key();
            const QJsonValue x = it.value();
            if (k == QLatin1String("font")) {
                if (!x.isString()) return fail(QStringLiteral("font is not a text"));
                s.fontFace = x.toString();
            } else if (k == QLatin1String("size")) {
                // Zero is excluded and 500 is included. Unlike the integer fields, fractions pass,
                // for example 8.5.
                if (!x.isDouble() || x.toDouble() <= 0 || x.toDouble() > 500)
                    return fail(QStringLiteral("font size is out of range"));
                s.fontSize = x.toDouble();
            } else if (k == QLatin1String("weight")) {
                int w = 0;
                if (!intValue(x, 1, 1000, w, "font weight")) return false;
                s.fontWeight = w;
            } else if (k == QLatin1String("italic") || k == QLatin1String("underline") ||
                       k == QLatin1String("wrap") || k == QLatin1String("readOnly")) {
                // The four flags share one type check. The chained conditional yields the member
                // itself, so the assignment lands in the one matching the key. Since readOnly is
                // the final fallback, a flag added to the condition above also needs its own
                // branch here, or it would set readOnly.
                if (!x.isBool()) return fail(QStringLiteral("%1 is not true or false").arg(k));
                (k == QLatin1String("italic")      ? s.italic
                 : k == QLatin1String("underline") ? s.underline
                 : k == QLatin1String("wrap")      ? s.wrap
                                                   : s.readOnly) = x.toBool();
            } else if (k == QLatin1String("color")) {
                if (!color(x, s.textColor, "text colour")) return false;
            } else if (k == QLatin1String("interior")) {
                if (!color(x, s.interior, "interior colour")) return false;
            } else if (k == QLatin1String("halign")) {
                // A value that is not a string reads as empty text here and ends in the "unknown
                // horizontal alignment" error.
                const QString a = x.toString();
                if (a == QLatin1String("left"))
                    s.hAlign = HAlign::Left;
                else if (a == QLatin1String("center"))
                    s.hAlign = HAlign::Center;
                else if (a == QLatin1String("right"))
                    s.hAlign = HAlign::Right;
                else
                    return fail(QStringLiteral("unknown horizontal alignment"));
            } else if (k == QLatin1String("valign")) {
                const QString a = x.toString();
                if (a == QLatin1String("top"))
                    s.vAlign = VAlign::Top;
                else if (a == QLatin1String("middle"))
                    s.vAlign = VAlign::Middle;
                else if (a == QLatin1String("bottom"))
                    s.vAlign = VAlign::Bottom;
                else
                    return fail(QStringLiteral("unknown vertical alignment"));
            } else if (k == QLatin1String("control")) {
                int id = 0;
                // The upper limit is the largest 32-bit int, so in effect only negative numbers,
                // fractions and larger values are refused.
                if (!intValue(x, 0, 0x7fffffff, id, "control")) return false;
                s.control = id;
            } else if (k == QLatin1String("borders")) {
                if (!x.isObject()) return fail(QStringLiteral("borders is not an object"));
                const QJsonObject b = x.toObject();
                static const char* sides[4] = {"left", "top", "right", "bottom"};
                // The position in `sides` is also the index into `borders`: 0 left, 1 top, 2
                // right, 3 bottom. styleJson uses the same order, and changing only one of them
                // would swap borders on a save and reload.
                for (int i = 0; i < 4; ++i)
                    if (b.contains(QLatin1String(sides[i])) &&
                        !border(b.value(QLatin1String(sides[i])), s.borders[std::size_t(i)]))
                        return false;
            } else {
                return fail(QStringLiteral("unknown style attribute %1").arg(k));
            }
        }
        return true;
    }

    // Reads an object whose keys are row or column numbers written as text. An absent object is
    // fine and leaves the sizes alone. Index 0 is valid beside 1 to `count`: with 12 rows, "0" and
    // "12" are accepted and "13" is refused.
    bool sizes(const QJsonValue& v, int count, bool rows, GridParam& g) {
        if (v.isUndefined()) return true;
        if (!v.isObject())
            return fail(QStringLiteral("%1 is not an object").arg(rows ? "rowHeights" : "colWidths"));
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            bool ok = false;
            // toInt gives 0 for text that is no number, and 0 is a valid index, so without the
            // `ok` test a key such as "abc" would resize row or column 0.
            const int idx = it.key().toInt(&ok);
            int size = 0;
            if (!ok || idx < 0 || idx > count)
                return fail(
                    QStringLiteral("size of %1 %2 outside the grid").arg(rows ? "row" : "column", it.key()));
            // Zero is allowed for a single row or column, although the grid-wide defaults must be
            // at least 1.
            if (!intValue(it.value(), 0, 100000, size, "size")) return false;
            rows ? g.SetRowHeight(idx, size) : g.SetColWidth(idx, size);
        }
        return true;
    }

    // Fills the header or footer map, keyed by row (1 to 20) and column (1 to 3). An absent list
    // leaves the map as it is. If two entries name the same place, the later one replaces the
    // earlier.
    bool pageCells(const QJsonValue& v, std::map<std::pair<int, int>, PageCell>& out) {
        if (v.isUndefined()) return true;
        if (!v.isArray()) return fail(QStringLiteral("header or footer is not a list"));
        for (const QJsonValue& e : v.toArray()) {
            // An entry that is not an object turns into an empty one, so it is its missing "r"
            // that gets reported.
            const QJsonObject o = e.toObject();
            int r = 0, c = 0;
            if (!intValue(o.value(QLatin1String("r")), 1, 20, r, "footer row") ||
                !intValue(o.value(QLatin1String("c")), 1, 3, c, "footer column"))
                return false;
            PageCell pc;
            pc.value = o.value(QLatin1String("value")).toString();
            if (o.contains(QLatin1String("style")) && !style(o.value(QLatin1String("style")), pc.style))
                return false;
            out[{r, c}] = pc;
        }
        return true;
    }
};

// Writes the "#rrggbb" form, which Reader::color reads back. Alpha is not stored.
QJsonValue colorJson(const QColor& c) {
    return c.name(QColor::HexRgb);
}

// Writes only the attributes that are set. An unset attribute therefore stays unset after a
// reload, which is different from an explicit false. Each key here needs a matching branch in
// Reader::style, because that method refuses keys it does not know.
QJsonObject styleJson(const CellStyle& s) {
    QJsonObject o;
    if (s.fontFace) o.insert(QLatin1String("font"), *s.fontFace);
    if (s.fontSize) o.insert(QLatin1String("size"), *s.fontSize);
    if (s.fontWeight) o.insert(QLatin1String("weight"), *s.fontWeight);
    if (s.italic) o.insert(QLatin1String("italic"), *s.italic);
    if (s.underline) o.insert(QLatin1String("underline"), *s.underline);
    if (s.textColor) o.insert(QLatin1String("color"), colorJson(*s.textColor));
    if (s.interior) o.insert(QLatin1String("interior"), colorJson(*s.interior));
    if (s.hAlign)
        o.insert(QLatin1String("halign"), *s.hAlign == HAlign::Left     ? "left"
                                          : *s.hAlign == HAlign::Center ? "center"
                                                                        : "right");
    if (s.vAlign)
        o.insert(QLatin1String("valign"), *s.vAlign == VAlign::Top      ? "top"
                                          : *s.vAlign == VAlign::Middle ? "middle"
                                                                        : "bottom");
    if (s.wrap) o.insert(QLatin1String("wrap"), *s.wrap);
    if (s.readOnly) o.insert(QLatin1String("readOnly"), *s.readOnly);
    if (s.control) o.insert(QLatin1String("control"), *s.control);
    QJsonObject b;
    static const char* sides[4] = {"left", "top", "right", "bottom"};
    for (int i = 0; i < 4; ++i) {
        const auto& x = s.borders[std::size_t(i)];
        if (!x) continue;
        QJsonObject e;
        // Pen styles without a word of their own are written as "solid", so the reader meets only
        // words it knows. A Qt::DashDotLine border, for instance, comes back as a solid line.
        e.insert(QLatin1String("style"), x->style == Qt::NoPen      ? "none"
                                         : x->style == Qt::DashLine ? "dash"
                                         : x->style == Qt::DotLine  ? "dot"
                                                                    : "solid");
        e.insert(QLatin1String("width"), x->width);
        e.insert(QLatin1String("color"), colorJson(x->color));
        b.insert(QLatin1String(sides[i]), e);
    }
    if (!b.isEmpty()) o.insert(QLatin1String("borders"), b);
    return o;
}

// The map is ordered by row and then column, so the entries come out in that order: (1,3) before
// (2,1).
QJsonArray pageCellsJson(const std::map<std::pair<int, int>, PageCell>& cells) {
    QJsonArray a;
    for (const auto& [pos, pc] : cells) {
        QJsonObject o;
        o.insert(QLatin1String("r"), pos.first);
        o.insert(QLatin1String("c"), pos.second);
        o.insert(QLatin1String("value"), pc.value);
        if (!pc.style.isEmpty()) o.insert(QLatin1String("style"), styleJson(pc.style));
        a.append(o);
    }
    return a;
}

} // namespace

// Builds a grid from JSON text. `origin` is used only as a prefix for error messages and may be
// empty.
LayoutLoad ParseLayout(const QByteArray& json, const QString& origin) {
    LayoutLoad out;
    // Used as "return failed(...)". It moves `out` away, so `out` must not be used afterwards. The
    // explicit move is needed because LayoutLoad holds a unique_ptr and cannot be copied.
    auto failed = [&](const QString& why) {
        out.param.reset();
        out.error = origin.isEmpty() ? why : QStringLiteral("%1: %2").arg(origin, why);
        return std::move(out);
    };
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
    // Two cases share this exit: text that is not JSON, reported with the parser's message, and
    // valid JSON whose top level is not an object, such as [1], reported as "no object".
    if (pe.error != QJsonParseError::NoError || !doc.isObject())
        return failed(
            QStringLiteral("not a grid layout (%1)")
                .arg(pe.error != QJsonParseError::NoError ? pe.errorString() : QStringLiteral("no object")));
    const QJsonObject o = doc.object();
    // Tested before any other key, so unrelated JSON is reported as not being a layout instead of
    // failing on a missing version or row count.
    if (o.value(QLatin1String("format")).toString() != QLatin1String(kFormat))
        return failed(QStringLiteral("not a grid layout"));
    Reader rd;
    int version = 0, rows = 0, cols = 0;
    // Only version 1 is accepted. A grid may have zero rows or columns, but both counts must be
    // present.
    if (!rd.intValue(o.value(QLatin1String("version")), 1, 1, version, "version") ||
        !rd.intValue(o.value(QLatin1String("rows")), 0, kMaxRows, rows, "rows") ||
        !rd.intValue(o.value(QLatin1String("cols")), 0, kMaxCols, cols, "cols"))
        return failed(rd.error);
    // Counts row 0 and column 0 too, and multiplies in 64 bits so the product can't overflow. 999
    // by 999 gives exactly 1,000,000 and passes; 1000 by 999 gives 1,001,000 and is refused. The
    // test has to come before the grid is constructed.
    if (qint64(rows + 1) * qint64(cols + 1) > 1'000'000) return failed(QStringLiteral("grid too large"));
    auto g = std::make_unique<GridParam>(rows, cols);
    int v = 0;
    if (o.contains(QLatin1String("defaultRowHeight"))) {
        if (!rd.intValue(o.value(QLatin1String("defaultRowHeight")), 1, 100000, v, "defaultRowHeight"))
            return failed(rd.error);
        g->SetDefaultRowHeight(v);
    }
    if (o.contains(QLatin1String("defaultColWidth"))) {
        if (!rd.intValue(o.value(QLatin1String("defaultColWidth")), 1, 100000, v, "defaultColWidth"))
            return failed(rd.error);
        g->SetDefaultColWidth(v);
    }
    if (!rd.sizes(o.value(QLatin1String("rowHeights")), rows, true, *g) ||
        !rd.sizes(o.value(QLatin1String("colWidths")), cols, false, *g))
        return failed(rd.error);
    // Read straight into the grid's own style. A failure halfway doesn't matter, because the grid
    // is then thrown away.
    if (o.contains(QLatin1String("standardStyle")) &&
        !rd.style(o.value(QLatin1String("standardStyle")), g->standardStyle()))
        return failed(rd.error);
    const QJsonValue cells = o.value(QLatin1String("cells"));
    if (!cells.isUndefined() && !cells.isArray()) return failed(QStringLiteral("cells is not a list"));
    for (const QJsonValue& e : cells.toArray()) {
        if (!e.isObject()) return failed(QStringLiteral("a cell is not an object"));
        const QJsonObject c = e.toObject();
        int r = 0, col = 0;
        // Cell positions start at 0, unlike covered blocks, which start at 1.
        if (!rd.intValue(c.value(QLatin1String("r")), 0, rows, r, "cell row") ||
            !rd.intValue(c.value(QLatin1String("c")), 0, cols, col, "cell column"))
            return failed(rd.error + QStringLiteral(" (cell outside the grid)"));
        const QJsonValue val = c.value(QLatin1String("value"));
        if (!val.isUndefined() && !val.isString())
            return failed(QStringLiteral("value of cell %1,%2 is not a text").arg(r).arg(col));
        // A missing value becomes empty text, so an entry may carry a style alone. For a repeated
        // position the later value is the last one set.
        g->SetValue(r, col, val.toString());
        if (c.contains(QLatin1String("style"))) {
            // A fresh style for each cell keeps attributes of one cell from leaking into the next.
            CellStyle s;
            if (!rd.style(c.value(QLatin1String("style")), s)) return failed(rd.error);
            g->SetStyle(r, col, s, true);
        }
    }
    const QJsonValue cov = o.value(QLatin1String("covered"));
    if (!cov.isUndefined() && !cov.isArray()) return failed(QStringLiteral("covered is not a list"));
    for (const QJsonValue& e : cov.toArray()) {
        const QJsonArray a = e.toArray();
        int t = 0, l = 0, b = 0, r = 0;
        // The order of these checks matters: bottom is tested against the top just read, and right
        // against left, so a block can't be inverted. For [2, 1, 1, 6] the top is 2, and a bottom
        // of 1 fails. If only the element count is wrong, rd.error is still empty and the general
        // message is used.
        if (a.size() != 4 || !rd.intValue(a[0], 1, rows, t, "covered top") ||
            !rd.intValue(a[1], 1, cols, l, "covered left") ||
            !rd.intValue(a[2], t, rows, b, "covered bottom") ||
            !rd.intValue(a[3], l, cols, r, "covered right"))
            return failed(rd.error.isEmpty() ? QStringLiteral("covered block is not four numbers")
                                             : rd.error);
        if (!g->SetCovered(t, l, b, r)) return failed(QStringLiteral("covered blocks overlap"));
    }
    const QJsonValue pv = o.value(QLatin1String("print"));
    if (!pv.isUndefined()) {
        if (!pv.isObject()) return failed(QStringLiteral("print is not an object"));
        const QJsonObject p = pv.toObject();
        PrintProperties& pp = g->print();
        // The order is top, left, bottom, right, the same as in SerializeLayout, and not the
        // clockwise order known from CSS. Without this key the margins keep the values
        // PrintProperties starts with.
        if (p.contains(QLatin1String("margins"))) {
            const QJsonArray m = p.value(QLatin1String("margins")).toArray();
            if (m.size() != 4 || !rd.intValue(m[0], 0, 10000, pp.marginTop, "margin") ||
                !rd.intValue(m[1], 0, 10000, pp.marginLeft, "margin") ||
                !rd.intValue(m[2], 0, 10000, pp.marginBottom, "margin") ||
                !rd.intValue(m[3], 0, 10000, pp.marginRight, "margin"))
                return failed(rd.error.isEmpty() ? QStringLiteral("margins are not four numbers") : rd.error);
        }
        // An absent key counts as success and leaves the flag at its default; only a value of the
        // wrong type fails.
        auto flag = [&](const char* key, bool& dst) {
            const QJsonValue x = p.value(QLatin1String(key));
            if (x.isUndefined()) return true;
            if (!x.isBool())
                return rd.fail(QStringLiteral("%1 is not true or false").arg(QLatin1String(key)));
            dst = x.toBool();
            return true;
        };
        if (!flag("colHeaders", pp.printColHeaders) || !flag("rowHeaders", pp.printRowHeaders) ||
            !flag("horzLines", pp.printHorzLines) || !flag("vertLines", pp.printVertLines) ||
            !flag("frame", pp.printFrame) || !flag("blackWhite", pp.printBlackWhite) ||
            !flag("centerHorizontally", pp.centerHorizontally) ||
            !flag("centerVertically", pp.centerVertically))
            return failed(rd.error);
        // A missing orientation is treated as portrait. Portrait assigns nothing and keeps the
        // value already in `pp`.
        const QString orient = p.value(QLatin1String("orientation")).toString(QStringLiteral("portrait"));
        if (orient == QLatin1String("landscape"))
            pp.orientation = QPageLayout::Landscape;
        else if (orient != QLatin1String("portrait"))
            return failed(QStringLiteral("unknown orientation"));
        // A break may lie one past the last row: with 30 rows, 31 is accepted and 32 is not.
        // Without the key the array is empty and the loop does nothing.
        for (const QJsonValue& b : p.value(QLatin1String("rowBreaks")).toArray()) {
            int row = 0;
            if (!rd.intValue(b, 1, rows + 1, row, "row break")) return failed(rd.error);
            pp.rowBreaks.insert(row);
        }
        if (!rd.pageCells(p.value(QLatin1String("header")), pp.header) ||
            !rd.pageCells(p.value(QLatin1String("footer")), pp.footer))
            return failed(rd.error);
    }
    // The grid is handed over only here, once every section has passed. LayoutLoad's bool
    // conversion relies on a failed load having no grid.
    out.param = std::move(g);
    return out;
}

LayoutLoad LoadLayoutFile(const QString& path) {
    LayoutLoad out;
    QFile f(NormalizeSeparators(path));
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        out.error = QStringLiteral("Unable to open %1").arg(path);
        return out;
    }
    if (f.size() > kMaxFileSize) {
        out.error = QStringLiteral("%1: file too large").arg(path);
        return out;
    }
    return ParseLayout(f.readAll(), path);
}

// Writes what ParseLayout reads. QJsonObject keeps its keys sorted, so the order of the insert
// calls does not decide the order in the file; among the row heights, "10" comes before "2".
QByteArray SerializeLayout(const GridParam& g) {
    QJsonObject o;
    o.insert(QLatin1String("format"), QLatin1String(kFormat));
    o.insert(QLatin1String("version"), 1);
    o.insert(QLatin1String("rows"), g.rowCount());
    o.insert(QLatin1String("cols"), g.colCount());
    o.insert(QLatin1String("defaultRowHeight"), g.defaultRowHeight());
    o.insert(QLatin1String("defaultColWidth"), g.defaultColWidth());
    QJsonObject rh, cw;
    // Runs from 0 to the count inclusive, matching the indexes Reader::sizes accepts. Only rows
    // with a height of their own are written, so the rest go on following the default after a
    // reload.
    for (int r = 0; r <= g.rowCount(); ++r)
        if (g.hasOwnRowHeight(r)) rh.insert(QString::number(r), g.rowHeight(r));
    for (int c = 0; c <= g.colCount(); ++c)
        if (g.hasOwnColWidth(c)) cw.insert(QString::number(c), g.colWidth(c));
    if (!rh.isEmpty()) o.insert(QLatin1String("rowHeights"), rh);
    if (!cw.isEmpty()) o.insert(QLatin1String("colWidths"), cw);
    if (!g.standardStyle().isEmpty()) o.insert(QLatin1String("standardStyle"), styleJson(g.standardStyle()));
    QJsonArray cells;
    for (int r = 0; r <= g.rowCount(); ++r)
        for (int c = 0; c <= g.colCount(); ++c) {
            const Cell* cell = g.cell(r, c);
            // A cell may have no style object, or one with nothing set; both count as unstyled.
            // Such a cell is skipped below if its text is empty too, which keeps blank cells out
            // of the file.
            const bool styled = cell->style && !cell->style->isEmpty();
            if (cell->value.isEmpty() && !styled) continue;
            QJsonObject e;
            e.insert(QLatin1String("r"), r);
            e.insert(QLatin1String("c"), c);
            if (!cell->value.isEmpty()) e.insert(QLatin1String("value"), cell->value);
            if (styled) e.insert(QLatin1String("style"), styleJson(*cell->style));
            cells.append(e);
        }
    o.insert(QLatin1String("cells"), cells);
    if (!g.coveredRanges().empty()) {
        QJsonArray cov;
        for (const CoveredRange& c : g.coveredRanges())
            cov.append(QJsonArray{c.top, c.left, c.bottom, c.right});
        o.insert(QLatin1String("covered"), cov);
    }
    // Margins, flags, orientation and row breaks are written even when they hold default values,
    // so a saved layout does not change if the defaults in PrintProperties do.
    const PrintProperties& pp = g.print();
    QJsonObject p;
    p.insert(QLatin1String("margins"),
             QJsonArray{pp.marginTop, pp.marginLeft, pp.marginBottom, pp.marginRight});
    p.insert(QLatin1String("colHeaders"), pp.printColHeaders);
    p.insert(QLatin1String("rowHeaders"), pp.printRowHeaders);
    p.insert(QLatin1String("horzLines"), pp.printHorzLines);
    p.insert(QLatin1String("vertLines"), pp.printVertLines);
    p.insert(QLatin1String("frame"), pp.printFrame);
    p.insert(QLatin1String("blackWhite"), pp.printBlackWhite);
    p.insert(QLatin1String("centerHorizontally"), pp.centerHorizontally);
    p.insert(QLatin1String("centerVertically"), pp.centerVertically);
    p.insert(QLatin1String("orientation"),
             pp.orientation == QPageLayout::Landscape ? "landscape" : "portrait");
    QJsonArray breaks;
    for (int b : pp.rowBreaks)
        breaks.append(b);
    p.insert(QLatin1String("rowBreaks"), breaks);
    if (!pp.header.empty()) p.insert(QLatin1String("header"), pageCellsJson(pp.header));
    if (!pp.footer.empty()) p.insert(QLatin1String("footer"), pageCellsJson(pp.footer));
    o.insert(QLatin1String("print"), p);
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// The whole text is built in memory before it goes to the writer. `error` may be null and is set
// only on failure.
bool SaveLayoutFile(const GridParam& param, const QString& path, QString* error) {
    // Replaced whole or not at all: a write cut short keeps the old layout.
    QString why;
    if (!WriteFileAtomically(NormalizeSeparators(path), SerializeLayout(param), &why)) {
        if (error) *error = QStringLiteral("Unable to write %1: %2").arg(path, why);
        return false;
    }
    return true;
}

QString ResolveLayoutPath(const QString& reportFolder, const QString& layoutName) {
    // Without this test a blank name would resolve to the report folder itself. Trimming serves
    // the test only; a name that isn't blank is used with its spaces.
    if (layoutName.trimmed().isEmpty()) return {};
    return ResolvePathNoCase(WithTrailingSlash(reportFolder) + NormalizeSeparators(layoutName));
}

QString ReportFolder(const QString& configured, int productLine, bool* changed) {
    const QString orig = configured;
    QString f = configured.trimmed().isEmpty() ? QStringLiteral(".\\rpt\\") : configured;
    f = WithTrailingSlash(f);
    // Looks for the subfolder at the end of a longer path, or as the whole value. The leading
    // slash in the first test keeps a folder such as "rpt/MyJov/" from matching. Both tests need
    // the trailing slash added above.
    const bool hasJov = f.endsWith(QLatin1String("/Jov/"), Qt::CaseInsensitive) ||
                        f.compare(QLatin1String("Jov/"), Qt::CaseInsensitive) == 0;
    // Chopping four characters removes "Jov/" and leaves the slash before it: "./rpt/Jov/" becomes
    // "./rpt/".
    if (productLine == 2 && !hasJov)
        f += QStringLiteral("Jov/");
    else if (productLine != 2 && hasJov)
        f.chop(4);
    // The original gets the same slash treatment before the comparison, so a missing trailing
    // slash alone does not count as a change.
    if (changed) *changed = WithTrailingSlash(orig) != f;
    return f;
}

} // namespace zan::grid
