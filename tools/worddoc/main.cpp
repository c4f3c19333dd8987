// Makes the shipped tender documents (.docx) from their text sources:
//
//   zan_worddoc <source folder> <output folder> [brand]
//
// turns every "*.txt" of the source folder into "<name>.docx" of the output
// folder (made when missing). A source is UTF-8, one paragraph per line:
//
//   # ...            a comment
//   = text           a heading; "== text" a second-level heading
//   - text           an item of a numbered list ("1.", "2.", ...)
//   * text           an item of a bulleted list
//   | a | b | c |    a table row; rows in a row make one table, the first
//                    is its heading row
//   ! name w h text  a picture drawn by this tool ("fan", "coil", "filter"),
//                    w x h millimetres, with a caption
//   ^ text           the page-header text (the base document); "{brand}"
//                    there is the brand given on the command line
//   ~                an empty paragraph
//   anything else    a body paragraph; "**...**" is bold
//
// The documents are the same bytes for the same sources (fixed dates, the
// parts in a fixed order).
#include "platform/zip/Zip.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <vector>

namespace {

// XML namespaces are compared as plain strings, so these have to stay exactly as they are.
const char* const kW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
const char* const kR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

QString esc(QString s) {
    // The ampersand has to go first. Done after "<", it would turn the new "&lt;" into "&amp;lt;",
    // and the reader would see the code and not the sign.
    s.replace(u'&', QLatin1String("&amp;"));
    s.replace(u'<', QLatin1String("&lt;"));
    s.replace(u'>', QLatin1String("&gt;"));
    s.replace(u'"', QLatin1String("&quot;"));
    return s;
}

// The runs of a paragraph's text, "**" switching bold on and off.
QString runs(const QString& text, bool boldAll = false) {
    QString out;
    // Splitting leaves the bold parts at the odd indexes: "a **b** c" gives "a ", "b", " c", and
    // only index 1 is bold. Text that opens with "**" gives an empty part 0, so the rule still
    // holds. A "**" that is not closed makes the rest of the text bold.
    const QStringList parts = text.split(QLatin1String("**"));
    for (int i = 0; i < parts.size(); ++i) {
        // Empty parts make no run, but i still counts them, which keeps odd and even right.
        if (parts[i].isEmpty()) continue;
        const bool bold = boldAll || (i % 2 == 1);
        out += QLatin1String("<w:r>");
        if (bold) out += QLatin1String("<w:rPr><w:b/></w:rPr>");
        // Without xml:space="preserve" the spaces at the edges of a run may be dropped, and a bold
        // word would stick to its neighbours.
        out += QLatin1String("<w:t xml:space=\"preserve\">") + esc(parts[i]) + QLatin1String("</w:t></w:r>");
    }
    return out;
}

// text is plain and gets escaped by runs(); extraPPr is finished XML and goes in as it is. An
// empty style leaves the paragraph to the default one, Normal.
QString paragraph(const QString& style, const QString& text, const QString& extraPPr = {}) {
    QString ppr;
    // The style comes before the other properties because the schema of w:pPr fixes the order of
    // its children.
    if (!style.isEmpty()) ppr += QStringLiteral("<w:pStyle w:val=\"%1\"/>").arg(style);
    ppr += extraPPr;
    return QLatin1String("<w:p>") +
           (ppr.isEmpty() ? QString() : QLatin1String("<w:pPr>") + ppr + QLatin1String("</w:pPr>")) +
           runs(text) + QLatin1String("</w:p>");
}

// The pictures this tool draws: simple schematic views of a section.
QByteArray drawPicture(const QString& name, int wmm, int hmm) {
    // 8 pixels per millimetre are 8 x 25.4 = 203 dpi. The largest picture convert() lets through,
    // 170 x 200 mm, becomes 1360 x 1600 pixels. Pen widths below are in pixels, so 4 is half a
    // millimetre on paper.
    const int w = wmm * 8, h = hmm * 8; // about 200 dpi
    QImage img(w, h, QImage::Format_RGB32);
    // A new QImage has undefined content, so it is filled before anything is drawn.
    img.fill(QColor(0xFF, 0xFF, 0xFF));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x2B, 0x3A, 0x4A), steel(0xB8, 0xC2, 0xCC), blue(0x2F, 0x6F, 0xB7),
        light(0xA9, 0xCB, 0xF0);
    // The casing. The other shapes take their position from this box, so they follow the picture's
    // proportions.
    const QRectF box(w * 0.05, h * 0.08, w * 0.9, h * 0.84);
    p.setPen(QPen(ink, 4));
    p.setBrush(QColor(0xF2, 0xF4, 0xF6));
    p.drawRect(box);
    if (name == QLatin1String("fan")) {
        const QPointF c = box.center();
        const qreal r = box.height() * 0.36;
        p.setBrush(steel);
        p.drawEllipse(c, r, r);
        p.setBrush(blue);
        for (int k = 0; k < 7; ++k) {
            // translate and rotate add up, so each blade starts again from the saved state. Blade
            // k is turned by k x 360/7 degrees, about 51.4 per step, and reaches from 0.2 to 0.9
            // of the radius, clear of the hub at 0.16.
            p.save();
            p.translate(c);
            p.rotate(k * 360.0 / 7);
            p.drawRoundedRect(QRectF(r * 0.2, -r * 0.08, r * 0.7, r * 0.16), 4, 4);
            p.restore();
        }
        p.setBrush(ink);
        p.drawEllipse(c, r * 0.16, r * 0.16);
    } else if (name == QLatin1String("coil")) {
        p.setBrush(light);
        // The negative right and bottom offsets move those edges inwards: the core keeps the
        // middle 40% of the box's width and 80% of its height.
        const QRectF core =
            box.adjusted(box.width() * 0.3, box.height() * 0.1, -box.width() * 0.3, -box.height() * 0.1);
        p.drawRect(core);
        p.setPen(QPen(blue, 3));
        // Eleven lines cut the core into 12 equal bands; k = 0 and k = 12 would fall on the
        // outline already drawn.
        for (int k = 1; k < 12; ++k) {
            const qreal y = core.top() + core.height() * k / 12;
            p.drawLine(QPointF(core.left(), y), QPointF(core.right(), y));
        }
    } else {
        // Every name other than "fan" and "coil" comes here, so an unknown name draws the filter
        // and is not an error.
        p.setPen(QPen(ink, 3));
        p.setBrush(light);
        const int pieghe = 8;
        const QRectF core =
            box.adjusted(box.width() * 0.35, box.height() * 0.1, -box.width() * 0.35, -box.height() * 0.1);
        QPolygonF z;
        // Seventeen points, k = 0 to 16, swing between the left edge (even k) and the right edge
        // (odd k) while going down, which gives 16 strokes, two for each of the 8 folds.
        for (int k = 0; k <= pieghe * 2; ++k)
            z << QPointF(k % 2 ? core.right() : core.left(), core.top() + core.height() * k / (pieghe * 2));
        p.drawPolyline(z);
    }
    // The air flow, left to right.
    p.setPen(QPen(ink, 5));
    // The arrow runs just above the lower edge of the casing, at 6% of its height.
    const qreal y = box.bottom() - box.height() * 0.06;
    p.drawLine(QPointF(box.left() + box.width() * 0.04, y), QPointF(box.left() + box.width() * 0.2, y));
    p.setBrush(ink);
    p.drawPolygon(QPolygonF{QPointF(box.left() + box.width() * 0.2, y - 10),
                            QPointF(box.left() + box.width() * 0.24, y),
                            QPointF(box.left() + box.width() * 0.2, y + 10)});
    // Painting is finished before the image is read for saving.
    p.end();
    QByteArray png;
    // The buffer writes straight into png, which therefore has to outlive it.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return png;
}

const char* kStyles = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Liberation Sans" w:hAnsi="Liberation Sans" w:eastAsia="Liberation Sans" w:cs="Liberation Sans"/><w:sz w:val="20"/><w:szCs w:val="20"/><w:lang w:val="it-IT"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after="100" w:line="264" w:lineRule="auto"/></w:pPr></w:pPrDefault></w:docDefaults><w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:pPr><w:jc w:val="both"/></w:pPr></w:style><w:style w:type="paragraph" w:styleId="Heading1"><w:name w:val="heading 1"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:pPr><w:keepNext/><w:pBdr><w:bottom w:val="single" w:sz="6" w:space="2" w:color="2F6FB7"/></w:pBdr><w:spacing w:before="280" w:after="120"/><w:jc w:val="left"/><w:outlineLvl w:val="0"/></w:pPr><w:rPr><w:b/><w:color w:val="2B3A4A"/><w:sz w:val="28"/><w:szCs w:val="28"/></w:rPr></w:style><w:style w:type="paragraph" w:styleId="Heading2"><w:name w:val="heading 2"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:pPr><w:keepNext/><w:spacing w:before="200" w:after="80"/><w:jc w:val="left"/><w:outlineLvl w:val="1"/></w:pPr><w:rPr><w:b/><w:color w:val="2F6FB7"/><w:sz w:val="22"/><w:szCs w:val="22"/></w:rPr></w:style><w:style w:type="paragraph" w:styleId="ListParagraph"><w:name w:val="List Paragraph"/><w:basedOn w:val="Normal"/><w:pPr><w:spacing w:after="40"/><w:ind w:left="720"/><w:jc w:val="left"/></w:pPr></w:style><w:style w:type="paragraph" w:styleId="Caption"><w:name w:val="caption"/><w:basedOn w:val="Normal"/><w:pPr><w:jc w:val="center"/></w:pPr><w:rPr><w:i/><w:sz w:val="18"/><w:szCs w:val="18"/></w:rPr></w:style><w:style w:type="paragraph" w:styleId="Header"><w:name w:val="header"/><w:basedOn w:val="Normal"/><w:pPr><w:pBdr><w:bottom w:val="single" w:sz="4" w:space="2" w:color="7A8088"/></w:pBdr><w:jc w:val="left"/></w:pPr><w:rPr><w:sz w:val="16"/><w:szCs w:val="16"/></w:rPr></w:style><w:style w:type="table" w:styleId="TableGrid"><w:name w:val="Table Grid"/><w:tblPr><w:tblBorders><w:top w:val="single" w:sz="4" w:space="0" w:color="7A8088"/><w:left w:val="single" w:sz="4" w:space="0" w:color="7A8088"/><w:bottom w:val="single" w:sz="4" w:space="0" w:color="7A8088"/><w:right w:val="single" w:sz="4" w:space="0" w:color="7A8088"/><w:insideH w:val="single" w:sz="4" w:space="0" w:color="7A8088"/><w:insideV w:val="single" w:sz="4" w:space="0" w:color="7A8088"/></w:tblBorders><w:tblCellMar><w:left w:w="80" w:type="dxa"/><w:right w:w="80" w:type="dxa"/></w:tblCellMar></w:tblPr></w:style></w:styles>
)";

// convert() picks the list by w:numId: 1 leads to the decimal definition, 2 to the bullet. The
// "%1." in it is the word processor's own mark for the item number, so this text must not pass
// through QString::arg.
const char* kNumbering = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:numbering xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:abstractNum w:abstractNumId="0"><w:multiLevelType w:val="singleLevel"/><w:lvl w:ilvl="0"><w:start w:val="1"/><w:numFmt w:val="decimal"/><w:lvlText w:val="%1."/><w:lvlJc w:val="left"/><w:pPr><w:ind w:left="720" w:hanging="360"/></w:pPr></w:lvl></w:abstractNum><w:abstractNum w:abstractNumId="1"><w:multiLevelType w:val="singleLevel"/><w:lvl w:ilvl="0"><w:start w:val="1"/><w:numFmt w:val="bullet"/><w:lvlText w:val="&#8226;"/><w:lvlJc w:val="left"/><w:pPr><w:ind w:left="720" w:hanging="360"/></w:pPr></w:lvl></w:abstractNum><w:num w:numId="1"><w:abstractNumId w:val="0"/></w:num><w:num w:numId="2"><w:abstractNumId w:val="1"/></w:num></w:numbering>
)";

// What convert() gathers from one source and write() packs. body and header hold finished XML, so
// text has to be escaped before it is added.
struct Document {
    QString body;
    QString header;
    // The order matters: write() gives entry i the relationship id rIdImg(i + 1), and the body
    // refers to pictures by that id.
    std::vector<std::pair<QString, QByteArray>> media; // name, bytes
    // Set by the first list item; without one write() leaves the numbering part out.
    bool numbering = false;
};

// Appends to d, which has to be new for each source. On false, error holds the reason and d may be
// half filled.
bool convert(const QString& source, const QString& brand, Document& d, QString* error) {
    QFile f(source);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = source + QStringLiteral(": ") + f.errorString();
        return false;
    }
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    // Rows wait here until a line that is not a row, since the column count is known only when the
    // table is complete.
    std::vector<QStringList> table;
    int pictures = 0;
    const auto flushTable = [&] {
        if (table.empty()) return;
        int cols = 0;
        for (const auto& r : table)
            cols = std::max<int>(cols, r.size());
        // 9638 is the page width less both side margins set in write(), 11906 - 2 x 1134, so a
        // change there belongs here too. Three columns get 3212 each. The max avoids a division by
        // zero for a lone "|", which has no cells.
        const int width = 9638 / std::max(cols, 1); // the text width of A4 with 2 cm margins, in twips
        // A width of type pct counts fiftieths of a percent, so 5000 is the full text width.
        QString t = QStringLiteral(
            "<w:tbl><w:tblPr><w:tblStyle w:val=\"TableGrid\"/><w:tblW w:w=\"5000\" "
            "w:type=\"pct\"/><w:tblLook w:val=\"04A0\" w:firstRow=\"1\"/></w:tblPr><w:tblGrid>");
        for (int c = 0; c < cols; ++c)
            t += QStringLiteral("<w:gridCol w:w=\"%1\"/>").arg(width);
        t += QLatin1String("</w:tblGrid>");
        for (size_t r = 0; r < table.size(); ++r) {
            t += QLatin1String("<w:tr>");
            // Marks the first row to be repeated at the top of each page the table runs onto.
            if (r == 0) t += QLatin1String("<w:trPr><w:tblHeader/></w:trPr>");
            for (int c = 0; c < cols; ++c) {
                // Short rows are filled up with empty cells, so that each row matches the grid:
                // under three headings, "| a | b |" gets a blank third cell.
                const QString cell = c < table[r].size() ? table[r][c] : QString();
                t += QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"%1\" w:type=\"dxa\"/>").arg(width);
                if (r == 0) t += QLatin1String("<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"DCE6F2\"/>");
                // A table cell has to contain a paragraph, so one is written even when the text is
                // empty. Heading cells are bold throughout, whatever "**" they hold.
                t += QLatin1String(
                         "</w:tcPr><w:p><w:pPr><w:spacing w:after=\"0\"/><w:jc w:val=\"left\"/></w:pPr>") +
                     runs(cell, r == 0) + QLatin1String("</w:p></w:tc>");
            }
            t += QLatin1String("</w:tr>");
        }
        // The empty paragraph keeps tables apart. A blank source line adds nothing to the body, so
        // two tables with only that between them would otherwise touch and be shown as one.
        t += QLatin1String("</w:tbl><w:p><w:pPr><w:spacing w:after=\"0\"/></w:pPr></w:p>");
        d.body += t;
        // Starts the next table afresh and makes a further flush do nothing.
        table.clear();
    };
    for (QString line : lines) {
        // Allows indented marks and removes the carriage return of files with Windows line ends.
        line = line.trimmed();
        if (line.startsWith(u'|')) {
            QStringList cells = line.mid(1).split(u'|');
            // The closing bar leaves an empty last piece: "| a | b |" splits into a, b and
            // nothing. Just one piece is dropped, so "| a | |" keeps its blank second cell, and a
            // row without a closing bar loses nothing.
            if (!cells.isEmpty() && cells.last().trimmed().isEmpty()) cells.removeLast();
            for (QString& c : cells)
                c = c.trimmed();
            table.push_back(cells);
            continue;
        }
        // Has to run before the line adds its own XML, or the table would land after it. Blank
        // lines and comments get here as well, so they end a table too.
        flushTable();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        // Tested before the single "=", which would match these lines as well.
        if (line.startsWith(QLatin1String("=="))) {
            d.body += paragraph(QStringLiteral("Heading2"), line.mid(2).trimmed());
        } else if (line.startsWith(u'=')) {
            d.body += paragraph(QStringLiteral("Heading1"), line.mid(1).trimmed());
        } else if (line.startsWith(QLatin1String("- "))) {
            // The mark needs its space, so a line such as "-10 degrees" stays a body paragraph.
            d.numbering = true;
            d.body +=
                paragraph(QStringLiteral("ListParagraph"), line.mid(2).trimmed(),
                          QStringLiteral("<w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr>"));
        } else if (line.startsWith(QLatin1String("* "))) {
            // The space matters here too: a line that opens with bold text, "**Note** ...", does
            // not become a bullet.
            d.numbering = true;
            d.body +=
                paragraph(QStringLiteral("ListParagraph"), line.mid(2).trimmed(),
                          QStringLiteral("<w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"2\"/></w:numPr>"));
        } else if (line.startsWith(u'^')) {
            QString h = line.mid(1).trimmed();
            // Replaced before paragraph() is called, so that an "&" in the brand gets escaped. The
            // mark is replaced in "^" lines only; several such lines make several header
            // paragraphs.
            h.replace(QLatin1String("{brand}"), brand);
            d.header += paragraph(QStringLiteral("Header"), h);
        } else if (line == QLatin1String("~")) {
            // Blank lines produce nothing, so this is how a source asks for an empty paragraph.
            d.body += QLatin1String("<w:p/>");
        } else if (line.startsWith(u'!')) {
            // "! fan 120 60 Supply fan" gives fan, 120, 60, Supply, fan: name, width, height, then
            // the words of the caption.
            const QStringList a = line.mid(1).trimmed().split(u' ', Qt::SkipEmptyParts);
            bool okW = false, okH = false;
            // value() returns an empty string for a missing word, so a short line leaves okW or
            // okH false and reads nothing out of range.
            const int wmm = a.value(1).toInt(&okW), hmm = a.value(2).toInt(&okH);
            // 170 mm is the text width, 210 less two margins of 20. The text area is about 252 mm
            // high, so 200 leaves room for the caption.
            if (a.size() < 3 || !okW || !okH || wmm <= 0 || hmm <= 0 || wmm > 170 || hmm > 200) {
                *error =
                    source + QStringLiteral(": a picture needs a name, a width and a height in mm: ") + line;
                return false;
            }
            // Counted before use, so the first picture is 1 and matches the id write() gives to
            // media entry 0. The number also keeps file names apart: two fans become fan1.png and
            // fan2.png.
            ++pictures;
            const QString file = QStringLiteral("%1%2.png").arg(a[0]).arg(pictures);
            d.media.emplace_back(file, drawPicture(a[0], wmm, hmm));
            // Drawing sizes are in EMU, 36000 to the millimetre: 120 mm are 4320000.
            const qint64 cx = qint64(wmm) * 36000, cy = qint64(hmm) * 36000;
            // %1 and %2 set the size both in wp:extent and in a:ext, and the two should agree.
            // rIdImg%3 is resolved by the relationship of the same name in write(). keepNext holds
            // the picture on the page of its caption.
            d.body +=
                QStringLiteral(
                    "<w:p><w:pPr><w:keepNext/><w:spacing w:before=\"120\" w:after=\"40\"/><w:jc "
                    "w:val=\"center\"/></w:pPr><w:r><w:drawing>"
                    "<wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent cx=\"%1\" "
                    "cy=\"%2\"/>"
                    "<wp:docPr id=\"%3\" name=\"%4\"/><a:graphic "
                    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><a:graphicData "
                    "uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic "
                    "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/"
                    "picture\"><pic:nvPicPr><pic:cNvPr "
                    "id=\"%3\" name=\"%4\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip "
                    "r:embed=\"rIdImg%3\"/><a:stretch><a:fillRect/></a:stretch></"
                    "pic:blipFill><pic:spPr><a:xfrm><a:off "
                    "x=\"0\" y=\"0\"/><a:ext cx=\"%1\" cy=\"%2\"/></a:xfrm><a:prstGeom "
                    "prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic>"
                    "</wp:inline></w:drawing></w:r></w:p>")
                    .arg(cx)
                    .arg(cy)
                    .arg(pictures)
                    .arg(file);
            // Written even when no words follow the height; the caption is then an empty
            // paragraph. Runs of spaces in it become single ones.
            d.body += paragraph(QStringLiteral("Caption"), a.mid(3).join(u' '));
        } else {
            d.body += paragraph(QString(), line);
        }
    }
    // A table in the last line of the source has no later line to close it.
    flushTable();
    return true;
}

// Builds every part in memory, zips them and then writes the file. An optional part, numbering or
// header, appears in three places under the same condition: its content type, its relationship and
// its entry. All three have to stay in step, or the package is inconsistent.
bool write(const Document& d, const QString& target, QString* error) {
    const auto bytes = [](const QString& s) { return s.toUtf8(); };
    // The Default entries cover parts by extension, so pictures need no line of their own as long
    // as they are png. The other parts under word/ are named one by one.
    QString types = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Types "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default "
        "Extension=\"xml\" "
        "ContentType=\"application/xml\"/><Default Extension=\"png\" ContentType=\"image/png\"/><Override "
        "PartName=\"/word/document.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/"
        "><Override "
        "PartName=\"/word/styles.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>");
    if (d.numbering)
        types += QStringLiteral("<Override PartName=\"/word/numbering.xml\" "
                                "ContentType=\"application/"
                                "vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml\"/>");
    if (!d.header.isEmpty())
        types += QStringLiteral("<Override PartName=\"/word/header1.xml\" "
                                "ContentType=\"application/"
                                "vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>");
    types += QStringLiteral(
        "<Override PartName=\"/docProps/core.xml\" "
        "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/></Types>");

    // The entry point of the package: a reader finds the main document through this relationship.
    const QString rels = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
        "Target=\"word/document.xml\"/><Relationship Id=\"rId2\" "
        "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" "
        "Target=\"docProps/core.xml\"/></Relationships>");
    // The dates are constant so that the same source gives the same bytes on any day.
    const QString core = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<cp:coreProperties "
        "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
        "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><dc:title></dc:title><dc:creator></"
        "dc:creator>"
        "<dcterms:created "
        "xsi:type=\"dcterms:W3CDTF\">2026-01-01T00:00:00Z</dcterms:created><dcterms:modified "
        "xsi:type=\"dcterms:W3CDTF\">2026-01-01T00:00:00Z</dcterms:modified></cp:coreProperties>");

    // Targets are relative to the word/ folder, so a picture is "media/fan1.png" here and
    // "word/media/fan1.png" in the archive.
    QString docRels =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships "
                       "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                       "<Relationship Id=\"rIdStyles\" "
                       "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                       "styles\" Target=\"styles.xml\"/>");
    if (d.numbering)
        docRels +=
            QStringLiteral("<Relationship Id=\"rIdNumbering\" "
                           "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                           "numbering\" Target=\"numbering.xml\"/>");
    if (!d.header.isEmpty())
        docRels +=
            QStringLiteral("<Relationship Id=\"rIdHeader1\" "
                           "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                           "header\" Target=\"header1.xml\"/>");
    // Index 0 becomes rIdImg1, the id convert() wrote into the body for its first picture.
    for (size_t i = 0; i < d.media.size(); ++i)
        docRels +=
            QStringLiteral("<Relationship Id=\"rIdImg%1\" "
                           "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                           "image\" Target=\"media/%2\"/>")
                .arg(i + 1)
                .arg(d.media[i].first);
    docRels += QLatin1String("</Relationships>");

    // Used on the root of both the document and the header. The fragments made by convert() use
    // the prefixes w, r and wp without declaring them, so they depend on this.
    const QString ns =
        QStringLiteral("xmlns:w=\"%1\" xmlns:r=\"%2\" "
                       "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
                       "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
                       "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"")
            .arg(QLatin1String(kW), QLatin1String(kR));
    // The section properties have to be the last child of the body, and the header reference has
    // to come before the page size.
    QString sect = QStringLiteral("<w:sectPr>");
    if (!d.header.isEmpty())
        sect += QStringLiteral("<w:headerReference w:type=\"default\" r:id=\"rIdHeader1\"/>");
    // A4 in twips, 210 x 297 mm, with margins of 25 mm at the top and 20 mm on the other sides.
    // The column width and the picture limit in convert() are derived from these.
    sect +=
        QStringLiteral("<w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1418\" w:right=\"1134\" "
                       "w:bottom=\"1134\" w:left=\"1134\" w:header=\"567\" w:footer=\"567\" w:gutter=\"0\"/>"
                       "</w:sectPr>");
    // A source with only comments or header lines still gets a body with one paragraph.
    const QString body = d.body.isEmpty() ? QStringLiteral("<w:p/>") : d.body;
    // One arg() call with all three strings fills the places in a single pass. With chained calls
    // a "%2" in the document's own text would be taken for a place and replaced.
    const QString document = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                            "<w:document %1><w:body>%2%3</w:body></w:document>")
                                 .arg(ns, body, sect);

    // The order of the entries is part of the output, so moving one changes the bytes of every
    // document.
    std::vector<zan::ZipEntry> entries;
    entries.push_back({QStringLiteral("[Content_Types].xml"), bytes(types)});
    entries.push_back({QStringLiteral("_rels/.rels"), bytes(rels)});
    entries.push_back({QStringLiteral("docProps/core.xml"), bytes(core)});
    entries.push_back({QStringLiteral("word/document.xml"), bytes(document)});
    entries.push_back({QStringLiteral("word/styles.xml"), QByteArray(kStyles)});
    if (d.numbering) entries.push_back({QStringLiteral("word/numbering.xml"), QByteArray(kNumbering)});
    if (!d.header.isEmpty())
        entries.push_back(
            {QStringLiteral("word/header1.xml"),
             bytes(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                  "<w:hdr %1>%2</w:hdr>")
                       .arg(ns, d.header))});
    entries.push_back({QStringLiteral("word/_rels/document.xml.rels"), bytes(docRels)});
    // These names have to equal the relationship targets above, with "word/" in front.
    for (const auto& [name, png] : d.media)
        entries.push_back({QStringLiteral("word/media/") + name, png});

    QByteArray archive;
    // The archive is complete before the target is opened, so a failure here leaves an existing
    // document as it was. The fixed time serves the same end as the dates in core.xml.
    if (!zan::ZipArchiveBytes(entries, &archive, error, QDateTime(QDate(2026, 1, 1), QTime(0, 0))))
        return false;
    QFile out(target);
    // Comparing the count also catches a write that took only part of the bytes.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(archive) != archive.size()) {
        *error = target + QStringLiteral(": ") + out.errorString();
        return false;
    }
    return true;
}

} // namespace

// Returns 2 for wrong usage and 1 for a failure. The first source that fails ends the run;
// documents written before it stay.
int main(int argc, char** argv) {
    // Made before the arguments are read, because it takes Qt's own options, such as -platform,
    // out of them.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: zan_worddoc <source folder> <output folder> [brand]\n");
        return 2;
    }
    const QDir sources(args[1]);
    const QString brand = args.value(3, QStringLiteral("Tavio"));
    // Makes missing parent folders too, and succeeds when the folder is already there.
    if (!QDir().mkpath(args[2])) {
        std::fprintf(stderr, "zan_worddoc: %s cannot be made\n", qPrintable(args[2]));
        return 1;
    }
    // Sorted by name, so the order of work, and so which error is met first, does not depend on
    // the file system. Subfolders are not searched.
    const QStringList files = sources.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        std::fprintf(stderr, "zan_worddoc: no sources in %s\n", qPrintable(args[1]));
        return 1;
    }
    for (const QString& name : files) {
        // New for each source: convert() appends to it and numbers pictures from 1, so a reused
        // one would mix documents and break the picture ids.
        Document d;
        QString error;
        // completeBaseName drops only the last extension, so "offer.a.txt" and "offer.b.txt"
        // become two documents and do not both end up as "offer.docx".
        const QString target =
            QDir(args[2]).filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".docx"));
        // write() runs only when convert() succeeded, so a source with an error never replaces its
        // document.
        if (!convert(sources.filePath(name), brand, d, &error) || !write(d, target, &error)) {
            std::fprintf(stderr, "zan_worddoc: %s\n", qPrintable(error));
            return 1;
        }
    }
    return 0;
}
