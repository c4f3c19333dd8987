/*
 * Turns the text of a report cell into a picture, a drawing or plain text. The picture cell cleans
 * the value and leaves the drawing to its base class, while the unit drawing and CAD cells pass
 * theirs to a drawer supplied from outside. The CAD drawer is one pointer shared by the CAD cells
 * of the whole program, so it has to be installed before they can show anything. Rich text is
 * first reduced by RichTextPlain and then drawn in the cell's own style.
 */
#include "reports/ReportCells.h"

#include "platform/gdi/DeviceContext.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <vector>

namespace zan {

namespace {

// Not owned here and null until SetCadPictureDrawer is called; CGXCadControl::Draw tests it at
// each cell.
ICadPictureDrawer* theCadDrawer = nullptr;

// One thin side is enough: 1 x 50 is too small, 2 x 2 is drawn. Empty and inverted rectangles
// count as too small as well.
bool tooSmall(const QRect& rect) {
    return rect.width() <= 1 || rect.height() <= 1;
}

// The characters 0x80 to 0x9F of the Windows Western code page (the rest of
// its upper half is Latin-1).
constexpr char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Takes 0 to 255. 0x80 reads entry 0 of the table and gives the euro sign; 0xE8 lies above the
// table's range and is already the right Unicode value.
QChar fromCp1252(int byte) {
    if (byte >= 0x80 && byte < 0xA0) return QChar(kCp1252High[byte - 0x80]);
    return QChar(byte);
}

// Both cases are accepted, so "F" and "f" give 15; -1 tells the caller that the escape is
// malformed.
int hexDigit(QChar c) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return c.unicode() - '0';
    const QChar l = c.toLower();
    if (l >= QLatin1Char('a') && l <= QLatin1Char('f')) return l.unicode() - 'a' + 10;
    return -1;
}

// Destinations whose text is not part of what is printed.
bool skippedDestination(const QString& word) {
    // Compared whole and with case, so a longer word that merely begins like one of these is not
    // skipped.
    static const char* const kSkipped[] = {
        "fonttbl",   "colortbl",     "stylesheet",        "info",      "pict",      "header",
        "footer",    "listtable",    "listoverridetable", "generator", "themedata", "colorschememapping",
        "datastore", "latentstyles", "rsidtbl",           "xmlnstbl"};
    for (const char* s : kSkipped)
        if (word == QLatin1String(s)) return true;
    return false;
}

} // namespace

// The prefix is kept for a relative folder alone, in the form Draw compares with: "..\bmp" becomes
// "../bmp/". For an absolute or empty folder it stays empty and Draw removes nothing.
CGXBitmapControl::CGXBitmapControl(const QString& folder) : CPictureCell(folder) {
    QString f = folder;
    f.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!f.isEmpty() && QDir::isRelativePath(f)) {
        if (!f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
        prefix_ = f;
    }
}

void CGXBitmapControl::Draw(CDC& dc, const QRect& rect, int row, int col, const grid::CellStyle& style,
                            const QString& value) {
    QString name = value.trimmed();
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Slashes were unified first, or the comparison would miss. With the folder "bmp\", the value
    // "bmp\fan.png" goes on as "fan.png".
    if (!prefix_.isEmpty() && name.startsWith(prefix_)) name = name.mid(prefix_.size());
    CPictureCell::Draw(dc, rect, row, col, style, name);
}

void CGXDrawingControl::Draw(CDC& dc, const QRect& rect, int, int, const grid::CellStyle&,
                             const QString& value) {
    if (tooSmall(rect) || value.trimmed().isEmpty() || !source_) return;
    source_->DrawUnitDrawing(dc, rect, value.trimmed());
}

void SetCadPictureDrawer(ICadPictureDrawer* drawer) {
    theCadDrawer = drawer;
}

ICadPictureDrawer* GetCadPictureDrawer() {
    return theCadDrawer;
}

void CGXCadControl::Draw(CDC& dc, const QRect& rect, int, int, const grid::CellStyle&, const QString& value) {
    if (tooSmall(rect) || !theCadDrawer) return;
    const QString file = value.trimmed();
    // A missing file or a folder leaves the cell blank. A relative name is looked up from the
    // current folder of the process.
    if (file.isEmpty() || !QFileInfo(file).isFile()) return;
    theCadDrawer->DrawCadPicture(dc, file, rect, page_);
}

QString RichTextPlain(const QString& value) {
    if (!value.startsWith(QLatin1String("{\\"))) return value;
    struct Group {
        bool skip = false;
        int uc = 1; // fallback characters after \uN
    };
    // The first entry stands for the text outside all groups and is never popped, so groups.back()
    // is valid even with unbalanced braces.
    std::vector<Group> groups{Group{}};
    QString out;
    int pendingSkip = 0; // fallback characters still to drop
    const int n = int(value.size());
    auto emit = [&](QChar c) {
        // Fallback characters are counted before the skip test, so they are used up in a skipped
        // group too.
        if (pendingSkip > 0) {
            --pendingSkip;
            return;
        }
        if (!groups.back().skip) out += c;
    };
    for (int i = 0; i < n; ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('{')) {
            // The new group starts with a copy of the outer state: a group nested in a font table
            // stays silent, and the closing brace brings the old skip and uc back.
            groups.push_back(groups.back());
            pendingSkip = 0;
            continue;
        }
        if (c == QLatin1Char('}')) {
            if (groups.size() > 1) groups.pop_back();
            pendingSkip = 0;
            continue;
        }
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) continue; // line breaks of the file itself
        if (c != QLatin1Char('\\')) {
            emit(c);
            continue;
        }
        if (i + 1 >= n) break;
        const QChar d = value.at(i + 1);
        if (d == QLatin1Char('\\') || d == QLatin1Char('{') || d == QLatin1Char('}')) {
            emit(d);
            ++i;
            continue;
        }
        if (d == QLatin1Char('*')) { // an optional destination: left out
            groups.back().skip = true;
            ++i;
            continue;
        }
        if (d == QLatin1Char('\'')) {
            // "\'e8" gives 14 * 16 + 8 = 232. Three characters are passed here and the fourth by
            // the loop; with a bad digit the two characters "\'" are dropped and the rest is read
            // as text.
            const int h1 = i + 2 < n ? hexDigit(value.at(i + 2)) : -1;
            const int h2 = i + 3 < n ? hexDigit(value.at(i + 3)) : -1;
            if (h1 >= 0 && h2 >= 0) {
                emit(fromCp1252(h1 * 16 + h2));
                i += 3;
            } else {
                i += 1;
            }
            continue;
        }
        if (d == QLatin1Char('~')) {
            emit(QChar(0x00A0));
            ++i;
            continue;
        }
        if (d == QLatin1Char('-') || d == QLatin1Char('_')) { // optional and non-breaking hyphens
            if (d == QLatin1Char('_')) emit(QLatin1Char('-'));
            ++i;
            continue;
        }
        if (!d.isLetter()) { // another control symbol: dropped
            ++i;
            continue;
        }
        int j = i + 1;
        while (j < n && value.at(j).isLetter() && value.at(j).unicode() < 128)
            ++j;
        const QString word = value.mid(i + 1, j - i - 1);
        bool hasParam = false;
        int param = 0;
        int k = j;
        if (k < n && (value.at(k) == QLatin1Char('-') || value.at(k).isDigit())) {
            const bool neg = value.at(k) == QLatin1Char('-');
            if (neg) ++k;
            long long v = 0;
            while (k < n && value.at(k).isDigit()) {
                // The value stops growing once it reaches 1000000, so it stays below 10000000 and
                // fits an int, while the remaining digits are still consumed.
                if (v < 1000000) v = v * 10 + value.at(k).digitValue();
                ++k;
            }
            hasParam = true;
            param = int(neg ? -v : v);
        }
        if (k < n && value.at(k) == QLatin1Char(' ')) ++k; // the delimiter belongs to the word
        // The loop's own ++i then lands on k, the first character after the word, its number and
        // its delimiter.
        i = k - 1;
        if (skippedDestination(word)) {
            // Lasts until the closing brace of this group restores the outer state.
            groups.back().skip = true;
        } else if (word == QLatin1String("par") || word == QLatin1String("line") ||
                   word == QLatin1String("sect") || word == QLatin1String("page")) {
            emit(QLatin1Char('\n'));
        } else if (word == QLatin1String("tab")) {
            emit(QLatin1Char('\t'));
        } else if (word == QLatin1String("uc") && hasParam) {
            groups.back().uc = std::max(0, param);
        } else if (word == QLatin1String("u") && hasParam) {
            // The number is a signed 16-bit value in the file: -3913 becomes 61623.
            const int code = param < 0 ? param + 65536 : param;
            emit(QChar(char16_t(code)));
            pendingSkip = groups.back().uc;
        } else if (word == QLatin1String("emdash")) {
            emit(QChar(0x2014));
        } else if (word == QLatin1String("endash")) {
            emit(QChar(0x2013));
        } else if (word == QLatin1String("bullet")) {
            emit(QChar(0x2022));
        }
    }
    // Closing paragraph marks would add empty lines and shift text aligned to the middle or
    // bottom.
    while (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}

void CGXRichTextControl::Draw(CDC& dc, const QRect& rect, int, int, const grid::CellStyle& s,
                              const QString& value) {
    if (tooSmall(rect)) return;
    const QString text = RichTextPlain(value);
    if (text.isEmpty()) return;
    QFont f(s.fontFace.value_or(QStringLiteral("Arial")));
    f.setPointSizeF(s.fontSize.value_or(8));
    const int w = s.fontWeight.value_or(400);
    // Two weights are used: 700 and above is bold, 600 still normal.
    f.setWeight(w >= 700 ? QFont::Bold : QFont::Normal);
    f.setItalic(s.italic.value_or(false));
    f.setUnderline(s.underline.value_or(false));
    dc.SelectFont(f);
    dc.SetTextColor(s.textColor.value_or(QColor(Qt::black)));
    // Left and top need no flag, so an unset alignment ends up there.
    unsigned flags = DT_WORDBREAK;
    if (s.hAlign == grid::HAlign::Center) flags |= DT_CENTER;
    if (s.hAlign == grid::HAlign::Right) flags |= DT_RIGHT;
    if (s.vAlign == grid::VAlign::Middle) flags |= DT_VCENTER;
    if (s.vAlign == grid::VAlign::Bottom) flags |= DT_BOTTOM;
    dc.DrawText(text, rect.adjusted(2, 1, -2, -1), flags);
}

} // namespace zan
