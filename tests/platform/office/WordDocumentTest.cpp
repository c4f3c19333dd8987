// The word-processing document: placeholders found across runs, in tables,
// hyperlinks, text boxes and page headers; bodies appended with the styles,
// lists and pictures they use; packages saved byte-stable and atomically,
// hostile packages refused.
#include "platform/office/WordDocument.h"
#include "platform/zip/Zip.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>
#include <unistd.h>

using namespace zan;

namespace {

// The namespaces bound to the prefixes w and r. kR also serves as the start of the relationship
// types, as in "%1/styles".
const char* const kW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
const char* const kR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

QByteArray xml(const QString& body) {
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n") +
           body.toUtf8();
}

// The main part around `body` (the children of w:body).
QByteArray documentXml(const QString& body, const QString& extraNamespaces = QString()) {
    // The section properties come last in the body, as the format requires; the page size is A4 in
    // twentieths of a point. The writer under test puts the attribute h before w, so checks on
    // saved text cannot copy the order used here.
    return xml(
        QStringLiteral("<w:document xmlns:w=\"%1\" xmlns:r=\"%2\"%3><w:body>%4"
                       "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/></w:sectPr></w:body></w:document>")
            .arg(QLatin1String(kW), QLatin1String(kR), extraNamespaces, body));
}

// Only what a test sets is added to a minimal package that has a main part and a Normal style. The
// strings are raw XML put in unescaped, so a test can also pass markup that does not parse.
struct Fixture {
    QString body;
    QString extraNamespaces;
    QString styles;    // w:style elements
    QString numbering; // children of w:numbering; no part when empty
    QString header;    // the header's paragraphs; no header when empty
    QString rels;      // more relationships of the main part
    std::vector<ZipEntry> more;
};

// A small package as the word processor writes one.
QByteArray makeDocx(const Fixture& f) {
    // An optional part needs three things that must agree: the entry itself, its content type and
    // a relationship from the main part. The last two are collected as text first and written once
    // all parts are known. rId1 to rId3 are taken by styles, numbering and header, so
    // relationships given in f.rels must use other ids.
    QString overrides =
        QStringLiteral("<Override PartName=\"/word/document.xml\" ContentType=\"application/"
                       "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
                       "<Override PartName=\"/word/styles.xml\" ContentType=\"application/"
                       "vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>");
    QString rels = QStringLiteral("<Relationship Id=\"rId1\" Type=\"%1/styles\" Target=\"styles.xml\"/>")
                       .arg(QLatin1String(kR));
    std::vector<ZipEntry> entries;
    if (!f.numbering.isEmpty()) {
        overrides += QStringLiteral("<Override PartName=\"/word/numbering.xml\" ContentType=\"application/"
                                    "vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml\"/>");
        rels += QStringLiteral("<Relationship Id=\"rId2\" Type=\"%1/numbering\" Target=\"numbering.xml\"/>")
                    .arg(QLatin1String(kR));
        // The multi-argument arg() fills all places in one pass, so a "%1." inside the numbering,
        // which is the number format of a list level, stays as it is.
        entries.push_back({QStringLiteral("word/numbering.xml"),
                           xml(QStringLiteral("<w:numbering xmlns:w=\"%1\">%2</w:numbering>")
                                   .arg(QLatin1String(kW), f.numbering))});
    }
    // documentXml writes no reference to the header in its section, so unless the body brings one,
    // the header is tied to the document only by this relationship and its content type.
    if (!f.header.isEmpty()) {
        overrides += QStringLiteral("<Override PartName=\"/word/header1.xml\" ContentType=\"application/"
                                    "vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>");
        rels += QStringLiteral("<Relationship Id=\"rId3\" Type=\"%1/header\" Target=\"header1.xml\"/>")
                    .arg(QLatin1String(kR));
        entries.push_back({QStringLiteral("word/header1.xml"),
                           xml(QStringLiteral("<w:hdr xmlns:w=\"%1\" xmlns:r=\"%2\">%3</w:hdr>")
                                   .arg(QLatin1String(kW), QLatin1String(kR), f.header))});
    }
    rels += f.rels;
    entries.push_back(
        {QStringLiteral("[Content_Types].xml"),
         xml(QStringLiteral("<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                            "<Default Extension=\"rels\" ContentType=\"application/"
                            "vnd.openxmlformats-package.relationships+xml\"/>"
                            "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                            "<Default Extension=\"png\" ContentType=\"image/png\"/>%1</Types>")
                 .arg(overrides))});
    entries.push_back(
        {QStringLiteral("_rels/.rels"),
         xml(QStringLiteral(
                 "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                 "<Relationship Id=\"rId1\" Type=\"%1/officeDocument\" Target=\"word/document.xml\"/>"
                 "</Relationships>")
                 .arg(QLatin1String(kR)))});
    entries.push_back({QStringLiteral("word/document.xml"), documentXml(f.body, f.extraNamespaces)});
    entries.push_back(
        {QStringLiteral("word/_rels/document.xml.rels"),
         xml(QStringLiteral(
                 "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">%1"
                 "</Relationships>")
                 .arg(rels))});
    entries.push_back(
        {QStringLiteral("word/styles.xml"),
         xml(QStringLiteral("<w:styles xmlns:w=\"%1\"><w:style w:type=\"paragraph\" w:default=\"1\" "
                            "w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>%2</w:styles>")
                 .arg(QLatin1String(kW), f.styles))});
    // Added without a content type of their own, so they depend on the defaults by extension: png,
    // xml and rels.
    for (const ZipEntry& e : f.more)
        entries.push_back(e);
    QByteArray archive;
    QString error;
    EXPECT_TRUE(ZipArchiveBytes(entries, &archive, &error)) << error.toStdString();
    return archive;
}

// A package that fails to open is recorded as a test failure but does not stop the test; the
// document is returned either way.
WordDocument open(const QByteArray& bytes) {
    WordDocument d;
    QString error;
    EXPECT_TRUE(d.OpenBytes(bytes, &error)) << error.toStdString();
    return d;
}

QString part(const WordDocument& d, const QString& name) {
    return QString::fromUtf8(d.Part(name));
}

int occurrences(const QString& text, const QString& what) {
    return int(text.count(what));
}

// A picture of a few coloured bands, as PNG bytes.
QByteArray pngPicture(QColor colour) {
    // The colour decides the bytes: two calls with one colour give equal pictures, two colours
    // different ones. The tests on sharing and on byte-stable saving rely on that.
    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(10, 10, 100, 40, colour);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A part with a custom style (based on another), a numbered list of two
// items, a picture, a hyperlink and a section break that names a header.
Fixture partWithPictureAndList(const QByteArray& png, const QString& caption) {
    Fixture f;
    // The prefixes of the drawing are declared on the root of the main part, not on the drawing
    // itself. A document that takes over the body has to take over these declarations as well.
    f.extraNamespaces =
        QStringLiteral(" xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
                       " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
                       " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"");
    // OfferHeading is the only one the body names. OfferBase is needed through basedOn, and Unused
    // is not reached at all, so the three show which styles an append carries along.
    f.styles = QStringLiteral(
        "<w:style w:type=\"paragraph\" w:styleId=\"OfferBase\"><w:name w:val=\"Offer base\"/>"
        "<w:rPr><w:color w:val=\"1F3864\"/></w:rPr></w:style>"
        "<w:style w:type=\"paragraph\" w:customStyle=\"1\" w:styleId=\"OfferHeading\"><w:name w:val=\"Offer "
        "heading\"/>"
        "<w:basedOn w:val=\"OfferBase\"/><w:next w:val=\"Normal\"/><w:rPr><w:b/><w:sz "
        "w:val=\"32\"/></w:rPr></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"Unused\"><w:name w:val=\"Unused\"/></w:style>");
    // Never call arg() on this string: the "%1." in it belongs to the list format and stands for
    // the item's number.
    f.numbering = QStringLiteral(
        "<w:abstractNum w:abstractNumId=\"0\"><w:nsid w:val=\"1A2B3C4D\"/><w:multiLevelType "
        "w:val=\"hybridMultilevel\"/>"
        "<w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt w:val=\"decimal\"/><w:lvlText w:val=\"%1.\"/>"
        "<w:lvlJc w:val=\"left\"/><w:pPr><w:ind w:left=\"720\" "
        "w:hanging=\"360\"/></w:pPr></w:lvl></w:abstractNum>"
        "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>");
    const QString item =
        QStringLiteral("<w:p><w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr></w:pPr>"
                       "<w:r><w:t>%1</w:t></w:r></w:p>");
    // Six paragraphs: the caption, two list items, the picture, the link and an empty one that
    // ends a section. The picture measures 1828800 by 914400 EMU, which is 2 by 1 inches at 914400
    // to the inch. rId5 and rId6 come from f.rels below, while rId3 is the header that makeDocx
    // adds.
    f.body =
        QStringLiteral("<w:p><w:pPr><w:pStyle w:val=\"OfferHeading\"/></w:pPr><w:r><w:t>%1</w:t></w:r></w:p>")
            .arg(caption) +
        item.arg(QStringLiteral("Fan section")) + item.arg(QStringLiteral("Coil section")) +
        QStringLiteral(
            "<w:p><w:r><w:drawing><wp:inline><wp:extent cx=\"1828800\" cy=\"914400\"/><wp:docPr id=\"1\" "
            "name=\"Picture 1\"/>"
            "<a:graphic><a:graphicData "
            "uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic>"
            "<pic:nvPicPr><pic:cNvPr id=\"0\" name=\"unit.png\"/><pic:cNvPicPr/></pic:nvPicPr>"
            "<pic:blipFill><a:blip r:embed=\"rId5\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
            "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"1828800\" cy=\"914400\"/></a:xfrm>"
            "<a:prstGeom "
            "prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic>"
            "</wp:inline></w:drawing></w:r></w:p>"
            "<w:p><w:hyperlink r:id=\"rId6\"><w:r><w:t>www.example.com</w:t></w:r></w:hyperlink></w:p>"
            "<w:p><w:pPr><w:sectPr><w:headerReference w:type=\"default\" "
            "r:id=\"rId3\"/></w:sectPr></w:pPr></w:p>");
    f.header = QStringLiteral("<w:p><w:r><w:t>Part header</w:t></w:r></w:p>");
    // The picture's target is a part of the package, relative to word/, while the link is marked
    // External and has no part behind it.
    f.rels =
        QStringLiteral("<Relationship Id=\"rId5\" Type=\"%1/image\" Target=\"media/image1.png\"/>"
                       "<Relationship Id=\"rId6\" Type=\"%1/hyperlink\" Target=\"http://www.example.com/\" "
                       "TargetMode=\"External\"/>")
            .arg(QLatin1String(kR));
    f.more.push_back({QStringLiteral("word/media/image1.png"), png});
    return f;
}

// One relationship of the main part. type keeps only the last piece of its address, such as
// "image", and mode is empty for targets inside the package.
struct Rel {
    QString id, type, target, mode;
};

// Reads the relationships part with two patterns: one finds the elements, the other their
// attributes, in whatever order they were written. The result keeps the order of the file, which
// the tests compare.
std::vector<Rel> relationships(const WordDocument& d) {
    std::vector<Rel> out;
    static const QRegularExpression re(QStringLiteral("<Relationship ([^>]*)/>"));
    static const QRegularExpression attr(QStringLiteral("(\\w+)=\"([^\"]*)\""));
    auto it = re.globalMatch(part(d, QStringLiteral("word/_rels/document.xml.rels")));
    while (it.hasNext()) {
        const QString attrs = it.next().captured(1);
        Rel r;
        auto a = attr.globalMatch(attrs);
        while (a.hasNext()) {
            const auto m = a.next();
            const QString v = m.captured(2);
            if (m.captured(1) == u"Id") r.id = v;
            if (m.captured(1) == u"Type") r.type = v.mid(v.lastIndexOf(u'/') + 1);
            if (m.captured(1) == u"Target") r.target = v;
            if (m.captured(1) == u"TargetMode") r.mode = v;
        }
        out.push_back(r);
    }
    return out;
}

// The first group of each match, in the order of the text and with repeats kept, so callers can
// check both the sequence and whether ids are unique.
QStringList captures(const QString& text, const QString& pattern) {
    QStringList out;
    auto it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext())
        out.append(it.next().captured(1));
    return out;
}

} // namespace

TEST(WordDocument, ABlankDocumentIsACompleteA4Package) {
    WordDocument d;
    // The content types and the package relationships come first, the other parts after them in
    // alphabetical order.
    EXPECT_EQ(
        d.PartNames(),
        QStringList({QStringLiteral("[Content_Types].xml"), QStringLiteral("_rels/.rels"),
                     QStringLiteral("docProps/app.xml"), QStringLiteral("docProps/core.xml"),
                     QStringLiteral("word/_rels/document.xml.rels"), QStringLiteral("word/document.xml"),
                     QStringLiteral("word/settings.xml"), QStringLiteral("word/styles.xml")}));
    EXPECT_EQ(d.Text(), QString());
    const QString document = part(d, QStringLiteral("word/document.xml"));
    EXPECT_TRUE(
        document.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>")));
    // The fragment must match the writer's own form letter for letter, and it puts h before w.
    EXPECT_TRUE(document.contains(QStringLiteral("<w:pgSz w:h=\"16838\" w:w=\"11906\"/>")))
        << document.toStdString();
    // The body holds one empty paragraph, which gives an empty Text(), not a line break.
    EXPECT_TRUE(document.contains(QStringLiteral("<w:body><w:p/><w:sectPr>")));
    EXPECT_TRUE(part(d, QStringLiteral("word/styles.xml")).contains(QStringLiteral("w:styleId=\"Normal\"")));
    // It reads back as it was written.
    WordDocument again = open(d.ToBytes());
    // Reading and writing again must not alter a byte. This would fail if opening normalised
    // anything that saving had left in another form.
    EXPECT_EQ(again.ToBytes(), d.ToBytes());
    EXPECT_EQ(again.PartNames(), d.PartNames());
}

TEST(WordDocument, PlaceholdersAreReplacedWhereverTheWordProcessorPutThem) {
    // One replacement and what it must leave behind. inXml and notInXml are compared with the
    // saved markup as plain text, so they have to match the writer's exact form.
    struct Case {
        const char* what;
        QString body;
        QString find, value;
        int count;
        QString text;                // the body's text afterwards
        QStringList inXml, notInXml; // fragments of the main part afterwards
    };
    const QString bold = QStringLiteral("<w:rPr><w:b/></w:rPr>");
    // In the first case the runs "Unit [", "1" and "2] end" read together as "Unit [12] end",
    // where "[12]" is found. The value goes into the run that holds the opening bracket and takes
    // its bold. The middle run is emptied and disappears, and the last keeps its italics and "
    // end", which now starts with a blank and so needs xml:space="preserve". The value "[6][6]"
    // counts once because text just written is not searched again.
    const std::vector<Case> cases = {
        {"split over three runs, the first one's formatting kept",
         QStringLiteral("<w:p><w:r>%1<w:t>Unit [</w:t></w:r><w:r><w:t>1</w:t></w:r><w:r><w:rPr><w:i/></w:rPr>"
                        "<w:t>2] end</w:t></w:r></w:p>")
             .arg(bold),
         QStringLiteral("[12]"),
         QStringLiteral("AHU 5"),
         1,
         QStringLiteral("Unit AHU 5 end"),
         {QStringLiteral("<w:r><w:rPr><w:b/></w:rPr><w:t>Unit AHU 5</w:t></w:r><w:r><w:rPr><w:i/></w:rPr>"
                         "<w:t xml:space=\"preserve\"> end</w:t></w:r>")},
         {QStringLiteral(">1<")}},
        {"every occurrence, in one paragraph and in several",
         QStringLiteral("<w:p><w:r><w:t>[1] and "
                        "[1]</w:t></w:r></w:p><w:p><w:r><w:t>[</w:t></w:r><w:r><w:t>1]</w:t></w:r></w:p>"),
         QStringLiteral("[1]"),
         QStringLiteral("x"),
         3,
         QStringLiteral("x and x\nx"),
         {},
         {}},
        {"[1] is not found inside [10] nor [10] inside [1]",
         QStringLiteral("<w:p><w:r><w:t>[10] [1]</w:t></w:r></w:p>"),
         QStringLiteral("[1]"),
         QStringLiteral("a"),
         1,
         QStringLiteral("[10] a"),
         {},
         {}},
        {"lines and tabs of the value become breaks and tabs",
         QStringLiteral("<w:p><w:r>%1<w:t>[3]</w:t></w:r></w:p>").arg(bold),
         QStringLiteral("[3]"),
         QStringLiteral("one\ntwo\tthree\r\nfour"),
         1,
         QStringLiteral("one\ntwo\tthree\nfour"),
         {QStringLiteral(
             "<w:r><w:rPr><w:b/></w:rPr><w:t>one</w:t><w:br/><w:t>two</w:t><w:tab/><w:t>three</w:t><w:br/>"
             "<w:t>four</w:t></w:r>")},
         {}},
        {"blanks at the edges are preserved",
         QStringLiteral("<w:p><w:r><w:t>a[4]b</w:t></w:r></w:p>"),
         QStringLiteral("[4]"),
         QStringLiteral(" 5 "),
         1,
         QStringLiteral("a 5 b"),
         {QStringLiteral("<w:t>a 5 b</w:t>")},
         {}},
        {"a value that leaves a blank at the run's edge",
         QStringLiteral("<w:p><w:r><w:t>[4]x</w:t></w:r></w:p>"),
         QStringLiteral("[4]"),
         QStringLiteral("5 "),
         1,
         QStringLiteral("5 x"),
         {QStringLiteral("<w:t>5 x</w:t>")},
         {}},
        {"an empty value drops the runs it empties",
         QStringLiteral(
             "<w:p><w:r>%1<w:t>[</w:t></w:r><w:r><w:t>5]</w:t></w:r><w:r><w:t> tail</w:t></w:r></w:p>")
             .arg(bold),
         QStringLiteral("[5]"),
         QString(),
         1,
         QStringLiteral(" tail"),
         {},
         {QStringLiteral("<w:b/>")}},
        {"a value holding the placeholder is written once",
         QStringLiteral("<w:p><w:r><w:t>[6]</w:t></w:r></w:p>"),
         QStringLiteral("[6]"),
         QStringLiteral("[6][6]"),
         1,
         QStringLiteral("[6][6]"),
         {},
         {}},
        {"text in a table cell",
         QStringLiteral("<w:tbl><w:tr><w:tc><w:p><w:r><w:t>Size [7]</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"),
         QStringLiteral("[7]"),
         QStringLiteral("1200"),
         1,
         QStringLiteral("Size 1200"),
         {},
         {}},
        {"text of a hyperlink, split from the paragraph's runs",
         QStringLiteral("<w:p><w:r><w:t>See [</w:t></w:r><w:hyperlink r:id=\"rId9\"><w:r><w:t>8]</w:t></w:r>"
                        "</w:hyperlink></w:p>"),
         QStringLiteral("[8]"),
         QStringLiteral("here"),
         1,
         QStringLiteral("See here"),
         {QStringLiteral("<w:hyperlink r:id=\"rId9\"/>")},
         {}},
        {"text in a text box",
         QStringLiteral(
             "<w:p><w:r><w:t>Out</w:t></w:r><w:r><w:pict><v:shape xmlns:v=\"urn:schemas-microsoft-com:vml\">"
             "<v:textbox><w:txbxContent><w:p><w:r><w:t>In [9]</w:t></w:r></w:p></w:txbxContent>"
             "</v:textbox></v:shape></w:pict></w:r></w:p>"),
         QStringLiteral("[9]"),
         QStringLiteral("box"),
         1,
         QStringLiteral("Out\nIn box"),
         {},
         {}},
        {"a match over a tab is none",
         QStringLiteral("<w:p><w:r><w:t>a</w:t><w:tab/><w:t>b</w:t></w:r></w:p>"),
         QStringLiteral("a\tb"),
         QStringLiteral("x"),
         0,
         QStringLiteral("a\tb"),
         {},
         {}},
        {"no occurrence changes nothing",
         QStringLiteral("<w:p><w:r><w:t>[1]</w:t></w:r></w:p>"),
         QStringLiteral("[2]"),
         QStringLiteral("x"),
         0,
         QStringLiteral("[1]"),
         {},
         {}},
        {"a blank text of its own is kept",
         QStringLiteral("<w:p><w:r><w:t>[1]</w:t></w:r><w:r><w:t xml:space=\"preserve\"> "
                        "</w:t></w:r><w:r><w:t>b</w:t></w:r></w:p>"),
         QStringLiteral("[1]"),
         QStringLiteral("a"),
         1,
         QStringLiteral("a b"),
         {},
         {}},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.body = c.body;
        // A new document for each case, because a replacement changes the one it is called on.
        WordDocument d = open(makeDocx(f));
        // The count is of matches, not of paragraphs or runs. The second case gives 3: two in the
        // first paragraph and one in the second, split over two runs. A match cannot run across a
        // tab element, so "a\tb" gives 0 although Text() shows just that.
        EXPECT_EQ(d.Replace(c.find, c.value), c.count) << c.what;
        // Text() puts a line feed between paragraphs and shows breaks and tabs inside a run as \n
        // and \t. "\r\n" in a value counts as one break, and the text box comes after the
        // paragraph that holds it.
        EXPECT_EQ(d.Text(), c.text) << c.what;
        const QString document = part(d, QStringLiteral("word/document.xml"));
        // One fragment is an empty hyperlink element: its text went into the run before it, where
        // the match began, but the element itself stays.
        for (const QString& s : c.inXml)
            EXPECT_TRUE(document.contains(s)) << c.what << "\n" << document.toStdString();
        for (const QString& s : c.notInXml)
            EXPECT_FALSE(document.contains(s)) << c.what << "\n" << document.toStdString();
        // What is written reads back the same.
        EXPECT_EQ(open(d.ToBytes()).Text(), c.text) << c.what;
    }
}

TEST(WordDocument, HeaderPlaceholdersAreReplacedOnlyInTheHeaders) {
    Fixture f;
    f.body = QStringLiteral("<w:p><w:r><w:t>Body [999]</w:t></w:r></w:p>");
    // The placeholder is split as "[99" and "9]", so the search across runs is tested in headers
    // as well.
    f.header = QStringLiteral("<w:p><w:r><w:rPr><w:sz w:val=\"16\"/></w:rPr><w:t>Ref. "
                              "[99</w:t></w:r><w:r><w:t>9]</w:t></w:r></w:p>");
    WordDocument d = open(makeDocx(f));
    EXPECT_EQ(d.Text(WordStory::Headers), QStringLiteral("Ref. [999]"));
    // A placeholder is the number in square brackets, here "[999]". Body and header hold the same
    // one, and the story decides which is filled.
    EXPECT_EQ(d.ReplacePlaceholder(999, QStringLiteral("Customer 42"), WordStory::Headers), 1);
    EXPECT_EQ(d.Text(WordStory::Headers), QStringLiteral("Ref. Customer 42"));
    EXPECT_EQ(d.Text(), QStringLiteral("Body [999]"));
    // The second run has lost all its text and must be gone: the paragraph ends right after the
    // first one.
    EXPECT_TRUE(part(d, QStringLiteral("word/header1.xml"))
                    .contains(QStringLiteral(
                        "<w:r><w:rPr><w:sz w:val=\"16\"/></w:rPr><w:t>Ref. Customer 42</w:t></w:r></w:p>")));
    // Without a story the call works on the body; the header was filled before and has no match
    // left.
    EXPECT_EQ(d.ReplacePlaceholder(999, QStringLiteral("B")), 1);
    EXPECT_EQ(d.Text(), QStringLiteral("Body B"));
    // A blank document has no header, which is simply a count of 0.
    EXPECT_EQ(WordDocument().ReplacePlaceholder(999, QStringLiteral("x"), WordStory::Headers), 0);
}

TEST(WordDocument, AppendingCarriesStylesListsAndPicturesUnderFreshIds) {
    // Two colours, so that the parts bring different pictures under the same name, image1.png.
    // part1 is appended twice to see that its picture is stored only once.
    const QByteArray red = pngPicture(Qt::red), blue = pngPicture(Qt::blue);
    WordDocument part1 = open(makeDocx(partWithPictureAndList(red, QStringLiteral("Part one"))));
    WordDocument part2 = open(makeDocx(partWithPictureAndList(blue, QStringLiteral("Part two"))));
    WordDocument d;
    QString error;
    ASSERT_TRUE(d.AppendBody(part1, &error)) << error.toStdString();
    d.AppendPageBreak();
    ASSERT_TRUE(d.AppendBody(part2, &error)) << error.toStdString();
    ASSERT_TRUE(d.AppendBody(part1, &error)) << error.toStdString(); // the same part again

    // The text, without the blank document's empty first paragraph.
    const QString partText = QStringLiteral("%1\nFan section\nCoil section\n\nwww.example.com\n");
    // Paragraphs are joined by line feeds. The empty lines are the picture's paragraph and the one
    // that carried the section break, and the page break is a paragraph whose only text is a form
    // feed. The text begins with "Part one", so the first append took the place of the empty
    // paragraph.
    EXPECT_EQ(d.Text(), partText.arg(QStringLiteral("Part one")) + QStringLiteral("\n\f\n") +
                            partText.arg(QStringLiteral("Part two")) + u'\n' +
                            partText.arg(QStringLiteral("Part one")));

    // Two pictures: the red one shared by its two appends, the blue one
    // under a name of its own; no header of the parts came along.
    const QStringList names = d.PartNames();
    EXPECT_TRUE(names.contains(QStringLiteral("word/media/image1.png")));
    EXPECT_TRUE(names.contains(QStringLiteral("word/media/image2.png")));
    EXPECT_FALSE(names.contains(QStringLiteral("word/media/image3.png")));
    EXPECT_FALSE(names.contains(QStringLiteral("word/header1.xml")));
    EXPECT_TRUE(names.contains(QStringLiteral("word/numbering.xml")));
    // The names go by order of arrival: red came first and kept image1, so blue had to move to
    // image2.
    EXPECT_EQ(d.Part(QStringLiteral("word/media/image1.png")), red);
    EXPECT_EQ(d.Part(QStringLiteral("word/media/image2.png")), blue);

    // Every reference has a relationship of its own, none clashing.
    const std::vector<Rel> rels = relationships(d);
    QSet<QString> ids;
    QStringList images, links;
    // Collects the ids for the checks on the body below, and the targets by type. The link keeps
    // its External mode; without it the address would be taken for a part of the package.
    for (const Rel& r : rels) {
        EXPECT_FALSE(ids.contains(r.id)) << r.id.toStdString();
        ids.insert(r.id);
        if (r.type == u"image") images.append(r.target);
        if (r.type == u"hyperlink") {
            links.append(r.target);
            EXPECT_EQ(r.mode, QStringLiteral("External"));
        }
    }
    // Three relationships for two files: the third append gets an id of its own but points to the
    // red picture already stored.
    EXPECT_EQ(images, QStringList({QStringLiteral("media/image1.png"), QStringLiteral("media/image2.png"),
                                   QStringLiteral("media/image1.png")}));
    EXPECT_EQ(links.size(), 3);
    const QString document = part(d, QStringLiteral("word/document.xml"));
    const QStringList embeds = captures(document, QStringLiteral("r:embed=\"([^\"]+)\""));
    ASSERT_EQ(embeds.size(), 3);
    // The sources all say rId5, so three different ids here mean that the body was rewritten along
    // with the relationships.
    EXPECT_EQ(QSet<QString>(embeds.begin(), embeds.end()).size(), 3);
    for (const QString& id : embeds)
        EXPECT_TRUE(ids.contains(id)) << id.toStdString();
    const QStringList docPrs = captures(document, QStringLiteral("<wp:docPr id=\"([0-9]+)\""));
    // Each source numbers its drawing 1; the copies are renumbered so that drawing ids stay unique
    // in the document.
    EXPECT_EQ(docPrs, QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_TRUE(document.contains(QStringLiteral("xmlns:wp=")));
    EXPECT_FALSE(document.contains(QStringLiteral("headerReference"))); // the parts' section breaks are gone
    // The section that remains is the one the blank document came with, and it must still close
    // the body after the appended paragraphs.
    EXPECT_TRUE(document.contains(QStringLiteral("<w:sectPr><w:pgSz w:h=\"16838\" w:w=\"11906\"/>")));
    EXPECT_TRUE(document.endsWith(QStringLiteral("</w:sectPr></w:body></w:document>")));

    // The styles once each, with the one they are based on; the unused one
    // stays behind.
    const QString styles = part(d, QStringLiteral("word/styles.xml"));
    EXPECT_EQ(occurrences(styles, QStringLiteral("w:styleId=\"OfferHeading\"")), 1);
    EXPECT_EQ(occurrences(styles, QStringLiteral("w:styleId=\"OfferBase\"")), 1);
    // Both sides define Normal, and a second style with the same id must not be added.
    EXPECT_EQ(occurrences(styles, QStringLiteral("w:styleId=\"Normal\"")), 1);
    EXPECT_EQ(occurrences(styles, QStringLiteral("Unused")), 0);

    // One list per append, each with its own definition, numbered from 1.
    const QString numbering = part(d, QStringLiteral("word/numbering.xml"));
    // Each source calls its list 1. The copies get 1, 2 and 3 with abstract definitions 0, 1 and
    // 2, so the second and third append do not go on counting where the first stopped.
    EXPECT_EQ(captures(numbering, QStringLiteral("<w:num w:numId=\"([0-9]+)\"")),
              QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(captures(numbering, QStringLiteral("<w:abstractNum w:abstractNumId=\"([0-9]+)\"")),
              QStringList({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}));
    const QStringList nsids = captures(numbering, QStringLiteral("<w:nsid w:val=\"([0-9A-F]+)\""));
    // All sources carry the nsid 1A2B3C4D. It identifies a list definition, so copies sharing it
    // could be taken for the same list; each append needs its own.
    EXPECT_EQ(QSet<QString>(nsids.begin(), nsids.end()).size(), 3);
    // The format wants all abstractNum elements before the first num. With several appends the new
    // definitions therefore have to be inserted in front of the num elements already there, not
    // added at the end.
    EXPECT_LT(numbering.lastIndexOf(QStringLiteral("<w:abstractNum ")),
              numbering.indexOf(QStringLiteral("<w:num ")));
    // Two list items per append, each pair pointing to the list made for it.
    EXPECT_EQ(captures(document, QStringLiteral("<w:numId w:val=\"([0-9]+)\"")),
              QStringList({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2"),
                           QStringLiteral("3"), QStringLiteral("3")}));
    const QString types = part(d, QStringLiteral("[Content_Types].xml"));
    EXPECT_TRUE(types.contains(QStringLiteral("<Default ContentType=\"image/png\" Extension=\"png\"/>")));
    // The blank document has no numbering part, so the first append that needs one must create it
    // together with its content type and relationship.
    EXPECT_TRUE(types.contains(QStringLiteral("PartName=\"/word/numbering.xml\"")));
    EXPECT_TRUE(
        part(d, QStringLiteral("word/_rels/document.xml.rels")).contains(QStringLiteral("numbering.xml")));

    // The package reads back whole.
    WordDocument again = open(d.ToBytes());
    EXPECT_EQ(again.Text(), d.Text());
    // The saved form is compared as well as the text, as it covers ids, styles and pictures that
    // Text() does not show.
    EXPECT_EQ(again.ToBytes(), d.ToBytes());
}

TEST(WordDocument, AppendingIntoADocumentWithItsOwnListsAndPicturesKeepsBoth) {
    // A target that already holds list 1, abstract 0 with the same list
    // identity, a style of the same name and a picture of the same name.
    Fixture own = partWithPictureAndList(pngPicture(Qt::green), QStringLiteral("Own"));
    // The own heading is underlined where the other one is bold, so the two definitions can be
    // told apart under one style id.
    own.styles.replace(QStringLiteral("<w:b/>"), QStringLiteral("<w:u w:val=\"single\"/>"));
    WordDocument d = open(makeDocx(own));
    WordDocument other = open(makeDocx(partWithPictureAndList(pngPicture(Qt::red), QStringLiteral("Other"))));
    QString error;
    ASSERT_TRUE(d.AppendBody(other, &error)) << error.toStdString();
    const QString styles = part(d, QStringLiteral("word/styles.xml"));
    // When both documents define a style, the target's wins: appended headings then take on its
    // look and no second definition comes in.
    EXPECT_EQ(occurrences(styles, QStringLiteral("w:styleId=\"OfferHeading\"")), 1);
    EXPECT_TRUE(
        styles.contains(QStringLiteral("<w:u w:val=\"single\"/>"))); // this document's definition stays
    const QString numbering = part(d, QStringLiteral("word/numbering.xml"));
    // The document's own list keeps number 1, which its paragraphs refer to; the appended one
    // becomes 2.
    EXPECT_EQ(captures(numbering, QStringLiteral("<w:num w:numId=\"([0-9]+)\"")),
              QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    const QStringList nsids = captures(numbering, QStringLiteral("<w:nsid w:val=\"([0-9A-F]+)\""));
    EXPECT_EQ(nsids.size(), 2);
    // Both lists started with the same nsid, so two different values show that the incoming one
    // was changed.
    EXPECT_EQ(QSet<QString>(nsids.begin(), nsids.end()).size(), 2);
    // image1.png is taken by the green picture, so the red one has to be stored under a new name
    // instead of overwriting it.
    EXPECT_TRUE(d.PartNames().contains(QStringLiteral("word/media/image2.png")));
    EXPECT_TRUE(d.PartNames().contains(QStringLiteral("word/header1.xml"))); // its own header stays
    const QStringList rIds =
        captures(part(d, QStringLiteral("word/_rels/document.xml.rels")), QStringLiteral("Id=\"([^\"]+)\""));
    // As many different ids as relationships, so none of the added ones reuses an id that the
    // document already had.
    EXPECT_EQ(QSet<QString>(rIds.begin(), rIds.end()).size(), rIds.size());
    EXPECT_EQ(d.Text().count(QStringLiteral("Fan section")), 2);
}

TEST(WordDocument, IdsAtTheTopOfTheirRangeLeaveFreshIdsThatDoNotClash) {
    Fixture own = partWithPictureAndList(pngPicture(Qt::green), QStringLiteral("Own"));
    // 2147483647 is the largest signed 32-bit number. Taking the highest id and adding one would
    // overflow here, so a free number has to be found some other way.
    own.numbering.replace(QStringLiteral("w:numId=\"1\""), QStringLiteral("w:numId=\"2147483647\""));
    own.body.replace(QStringLiteral("<w:numId w:val=\"1\"/>"),
                     QStringLiteral("<w:numId w:val=\"2147483647\"/>"));
    own.body.replace(QStringLiteral("wp:docPr id=\"1\""), QStringLiteral("wp:docPr id=\"2147483647\""));
    // The id has to change in the relationships and in the body alike, or the document's own
    // picture would lose its target.
    own.rels.replace(QStringLiteral("rId5"), QStringLiteral("rId2147483647"));
    own.body.replace(QStringLiteral("rId5"), QStringLiteral("rId2147483647"));
    WordDocument d = open(makeDocx(own));
    QString error;
    ASSERT_TRUE(d.AppendBody(open(makeDocx(partWithPictureAndList(pngPicture(Qt::red), QStringLiteral("x")))),
                             &error))
        << error.toStdString();
    const QStringList nums = captures(part(d, QStringLiteral("word/numbering.xml")),
                                      QStringLiteral("<w:num w:numId=\"([0-9]+)\""));
    // Only uniqueness is checked, not which numbers are chosen, so the way free ids are picked can
    // change without touching this test.
    EXPECT_EQ(QSet<QString>(nums.begin(), nums.end()).size(), 2);
    const QStringList docPrs =
        captures(part(d, QStringLiteral("word/document.xml")), QStringLiteral("<wp:docPr id=\"([0-9]+)\""));
    EXPECT_EQ(QSet<QString>(docPrs.begin(), docPrs.end()).size(), 2);
    const QStringList rIds =
        captures(part(d, QStringLiteral("word/_rels/document.xml.rels")), QStringLiteral("Id=\"([^\"]+)\""));
    EXPECT_EQ(QSet<QString>(rIds.begin(), rIds.end()).size(), rIds.size());
}

// An append is all or nothing. noPart also brings styles and a list, so copying these before the
// missing picture is noticed would show up in the bytes.
TEST(WordDocument, AReferenceThatCannotBeCarriedOverLeavesTheDocumentAsItWas) {
    Fixture noRel;
    // No relationship rId77 exists in the package, so the link has nothing to point to. Opening
    // such a package works; only carrying the reference over fails.
    noRel.body =
        QStringLiteral("<w:p><w:hyperlink r:id=\"rId77\"><w:r><w:t>x</w:t></w:r></w:hyperlink></w:p>");
    Fixture noPart = partWithPictureAndList(pngPicture(Qt::red), QStringLiteral("x"));
    noPart.more.clear(); // the picture's relationship names a part that is not there
    for (const Fixture& f : {noRel, noPart}) {
        WordDocument d;
        const QByteArray before = d.ToBytes();
        QString error;
        EXPECT_FALSE(d.AppendBody(open(makeDocx(f)), &error));
        EXPECT_FALSE(error.isEmpty());
        // Comparing the whole package covers every part, also ones the failed append might have
        // added without the body using them.
        EXPECT_EQ(d.ToBytes(), before);
    }
}

TEST(WordDocument, PageBreaksGoAtTheEndOfTheBody) {
    WordDocument d;
    d.AppendPageBreak();
    d.AppendPageBreak();
    // A page break is a paragraph holding only a form feed, joined to the others by line feeds.
    // Unlike AppendBody, this keeps the blank document's empty first paragraph, hence the leading
    // "\n".
    EXPECT_EQ(d.Text(), QStringLiteral("\n\f\n\f"));
    // The breaks go in before the section properties, which have to stay the last child of the
    // body, and each call adds behind the one before.
    EXPECT_TRUE(
        part(d, QStringLiteral("word/document.xml"))
            .contains(QStringLiteral("<w:p/><w:p><w:r><w:br w:type=\"page\"/></w:r></w:p><w:p><w:r><w:br "
                                     "w:type=\"page\"/></w:r></w:p><w:sectPr>")));
}

TEST(WordDocument, SavedPackagesAreByteStableDatedAndReadBack) {
    // A fixed time in UTC, so that neither the clock nor the local time zone enters the bytes.
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC);
    auto build = [&](const QDateTime& date) {
        WordDocument d;
        d.AppendBody(open(makeDocx(partWithPictureAndList(pngPicture(Qt::red), QStringLiteral("Part [1]")))));
        // The value holds characters that XML reserves. They must be escaped when written and come
        // back unchanged in Text().
        d.ReplacePlaceholder(1, QStringLiteral("one & <two>"));
        d.SetProperties(QStringLiteral("Offer 26-12"), QStringLiteral("Rossi"), date);
        return d;
    };
    WordDocument a = build(when), b = build(when);
    // Two documents built separately from the same input must agree byte for byte, so nothing may
    // depend on random ids, the current time or the order of a hash table.
    EXPECT_EQ(a.ToBytes(), b.ToBytes());
    // A single second must make a difference, which shows that the date given really reaches the
    // package.
    EXPECT_NE(a.ToBytes(), build(when.addSecs(1)).ToBytes());

    const QString core = part(a, QStringLiteral("docProps/core.xml"));
    for (const char* s :
         {"<dc:title>Offer 26-12</dc:title>", "<dc:creator>Rossi</dc:creator>",
          "<cp:lastModifiedBy>Rossi</cp:lastModifiedBy>",
          "<dcterms:created xsi:type=\"dcterms:W3CDTF\">2026-03-04T05:06:07Z</dcterms:created>",
          "<dcterms:modified xsi:type=\"dcterms:W3CDTF\">2026-03-04T05:06:07Z</dcterms:modified>"})
        EXPECT_TRUE(core.contains(QLatin1String(s))) << s << "\n" << core.toStdString();

    // Entries in the saved order, dated with the properties' time.
    const QByteArray bytes = a.ToBytes();
    // The archive is read without WordDocument here, so its order and dates are checked
    // independently of the class that wrote it.
    const ZipArchiveReadResult zip = ReadZipArchiveBytes(bytes);
    ASSERT_TRUE(zip.ok()) << zip.message.toStdString();
    QStringList order;
    for (const ZipEntry& e : zip.entries)
        order.append(e.name);
    EXPECT_EQ(order, a.PartNames());
    EXPECT_EQ(order.mid(0, 2),
              QStringList({QStringLiteral("[Content_Types].xml"), QStringLiteral("_rels/.rels")}));
    // Reads a 16-bit number stored low byte first. The casts to uchar matter: where char is
    // signed, a byte above 127 would otherwise turn negative and spoil the result.
    const auto le16 = [](const QByteArray& b, int at) {
        return int(uchar(b[at])) | int(uchar(b[at + 1])) << 8;
    };
    // Bytes 10 and 12 of a zip file are the time and date of its first entry. The time packs
    // hours, minutes and half seconds, so 05:06:07 is 5, 6 and 7 / 2 = 3, in all 10435.
    EXPECT_EQ(le16(bytes, 10), (5 << 11) | (6 << 5) | 3);
    // Years count from 1980 in this format, so 2026 is 46; with month 3 and day 4 the field is
    // 23552 + 96 + 4 = 23652.
    EXPECT_EQ(le16(bytes, 12), ((2026 - 1980) << 9) | (3 << 5) | 4);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Rossi26-12A-Vellit.DOC"));
    QString error;
    ASSERT_TRUE(a.Save(path, &error)) << error.toStdString();
    EXPECT_EQ(a.LastError(), WordError::None);
    // The file is exactly what ToBytes() gives, whatever extension the name has; .DOC does not
    // select another format.
    EXPECT_EQ(zantest::readAll(path), bytes);
    WordDocument read;
    ASSERT_TRUE(read.Open(path, &error)) << error.toStdString();
    EXPECT_EQ(read.Text(), a.Text());
    EXPECT_TRUE(read.Text().startsWith(QStringLiteral("Part one & <two>\n")));
    EXPECT_EQ(read.ToBytes(), bytes);
}

TEST(WordDocument, BadPackagesAreRefusedAndTheDocumentStaysAsItWas) {
    Fixture good;
    good.body = QStringLiteral("<w:p><w:r><w:t>ok</w:t></w:r></w:p>");
    const QByteArray goodBytes = makeDocx(good);
    const ZipArchiveReadResult goodEntries = ReadZipArchiveBytes(goodBytes);
    ASSERT_TRUE(goodEntries.ok());
    // The good package with one part changed or left out.
    auto changed = [&](const QString& name, const QByteArray* bytes) {
        // Copies the good entries in their order. The named one takes the new bytes, or is left
        // out when the pointer is null, so each package differs from the good one in a single
        // part.
        std::vector<ZipEntry> entries;
        for (const ZipEntry& e : goodEntries.entries) {
            if (e.name != name)
                entries.push_back(e);
            else if (bytes)
                entries.push_back({name, *bytes});
        }
        QByteArray out;
        EXPECT_TRUE(ZipArchiveBytes(entries, &out));
        return out;
    };
    // broken closes the body while its paragraph is still open, so it does not parse. noBody is
    // well formed but has no w:body, which is why it is expected to fail as a missing main part
    // and not as bad XML.
    const QByteArray broken = "<w:document xmlns:w=\"x\"><w:body><w:p></w:body></w:document>";
    const QByteArray noBody = "<w:document xmlns:w=\"x\"><w:p/></w:document>";
    // Apart from the declaration nothing is wrong here: the entity is declared before it is used.
    // The refusal therefore concerns the document type itself.
    const QByteArray dtd =
        "<!DOCTYPE x [<!ENTITY a \"aaaa\">]><w:document xmlns:w=\"x\"><w:body>&a;</w:body></w:document>";
    // word/document.xml is still in this package, but the relationships point to word/main.xml.
    // The main part is found through them, not by its usual name.
    const QByteArray otherMain =
        xml(QStringLiteral(
                "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                "<Relationship Id=\"rId1\" Type=\"%1/officeDocument\" Target=\"word/main.xml\"/>"
                "</Relationships>")
                .arg(QLatin1String(kR)));
    const QByteArray badRels = "<Relationships";
    // 100,000 paragraphs inside one another, all closed properly, so only the depth can be the
    // reason for refusing it.
    const QByteArray deep = "<w:document xmlns:w=\"x\"><w:body>" + QByteArray("<w:p>").repeated(100000) +
                            QByteArray("</w:p>").repeated(100000) + "</w:body></w:document>";
    // Only the header is faulty, with a main part in order. It must fail on opening, not later
    // when a header is first used.
    Fixture badHeader;
    badHeader.header = QStringLiteral("<w:p>");
    struct Case {
        const char* what;
        QByteArray bytes;
        WordError expected;
    };
    // The half archive has lost its end, where a zip keeps its directory. The error kinds separate
    // three questions: whether it is a zip, whether it holds a usable main part, and whether its
    // XML can be read.
    const std::vector<Case> cases = {
        {"not a zip", QByteArray("PK? no, a text file"), WordError::NotAZip},
        {"empty", QByteArray(), WordError::NotAZip},
        {"a damaged zip", goodBytes.left(goodBytes.size() / 2), WordError::NotAZip},
        {"a zip without the main part", changed(QStringLiteral("word/document.xml"), nullptr),
         WordError::NoMainPart},
        {"the relationships name a missing main part", changed(QStringLiteral("_rels/.rels"), &otherMain),
         WordError::NoMainPart},
        {"no content types", changed(QStringLiteral("[Content_Types].xml"), nullptr), WordError::NoMainPart},
        {"a main part without a body", changed(QStringLiteral("word/document.xml"), &noBody),
         WordError::NoMainPart},
        {"a main part that does not parse", changed(QStringLiteral("word/document.xml"), &broken),
         WordError::BadXml},
        {"a document type declaration", changed(QStringLiteral("word/document.xml"), &dtd),
         WordError::BadXml},
        {"relationships that do not parse", changed(QStringLiteral("word/_rels/document.xml.rels"), &badRels),
         WordError::BadXml},
        {"a header that does not parse", makeDocx(badHeader), WordError::BadXml},
        {"styles that do not parse", changed(QStringLiteral("word/styles.xml"), &broken), WordError::BadXml},
        {"elements nested too deep", changed(QStringLiteral("word/document.xml"), &deep), WordError::BadXml},
    };
    for (const Case& c : cases) {
        // Opens a good package first and the bad one into the same object, so that there is
        // content to lose.
        WordDocument d = open(goodBytes);
        const QByteArray before = d.ToBytes();
        QString error;
        EXPECT_FALSE(d.OpenBytes(c.bytes, &error)) << c.what;
        // Cast to int so that a failure prints the numbers of the error kinds.
        EXPECT_EQ(int(d.LastError()), int(c.expected)) << c.what << ": " << error.toStdString();
        EXPECT_FALSE(error.isEmpty()) << c.what;
        // A refused package must not replace even one part, so reading has to finish before
        // anything is taken over.
        EXPECT_EQ(d.ToBytes(), before) << c.what;
        EXPECT_EQ(d.Text(), QStringLiteral("ok")) << c.what;
    }

    QTemporaryDir dir;
    WordDocument d;
    QString error;
    EXPECT_FALSE(d.Open(dir.filePath(QStringLiteral("missing.docx")), &error));
    // A file that cannot be read is kept apart from one that is not a zip, and the message names
    // it.
    EXPECT_EQ(d.LastError(), WordError::Unreadable);
    EXPECT_TRUE(error.contains(QStringLiteral("missing.docx")));
}

TEST(WordDocument, AFailedSaveLeavesNoFileAndKeepsTheOldOne) {
    QTemporaryDir dir;
    // "file" is an ordinary file, so no folder of that name can be made and the path
    // file/offer.docx cannot exist. This fails for root too, unlike the case with the locked
    // folder.
    ASSERT_TRUE(zantest::writeAll(dir.filePath(QStringLiteral("file")), "not a folder"));
    WordDocument d;
    d.AppendBody(open(makeDocx(partWithPictureAndList(pngPicture(Qt::red), QStringLiteral("x")))));
    QString error;
    EXPECT_FALSE(d.Save(dir.filePath(QStringLiteral("file/offer.docx")), &error));
    EXPECT_EQ(d.LastError(), WordError::Unwritable);
    EXPECT_TRUE(error.contains(QStringLiteral("offer.docx"))) << error.toStdString();
    EXPECT_FALSE(d.Save(QString(), &error));
    // A folder that is missing but can be made is made.
    EXPECT_TRUE(d.Save(dir.filePath(QStringLiteral("new/sub/offer.docx")), &error)) << error.toStdString();
    // A successful save clears the error left by the failed ones before it.
    EXPECT_EQ(d.LastError(), WordError::None);
    ASSERT_TRUE(QDir(dir.filePath(QStringLiteral("new"))).removeRecursively());

    // A full disk keeps the old file whole, with no temporary file beside.
    const QString path = dir.filePath(QStringLiteral("offer.docx"));
    WordDocument small;
    // A good file has to be there first; the bytes read from it are what must survive.
    ASSERT_TRUE(small.Save(path));
    const QByteArray old = zantest::readAll(path);
    {
        zantest::ScopedFileSizeLimit limit(1024);
        EXPECT_FALSE(d.Save(path, &error));
    }
    EXPECT_EQ(d.LastError(), WordError::Unwritable);
    EXPECT_EQ(zantest::readAll(path), old);
    // Hidden files are listed too, so a leftover temporary file would show. The two names are the
    // ordinary file made at the start and the old document.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("file"), QStringLiteral("offer.docx")}));

    if (geteuid() != 0) { // root writes into read-only folders
        const QString locked = dir.filePath(QStringLiteral("locked"));
        ASSERT_TRUE(QDir().mkpath(locked));
        // The owner can list and enter the folder but not create files in it, so the save cannot
        // even begin writing.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_FALSE(d.Save(locked + QStringLiteral("/offer.docx"), &error));
        EXPECT_EQ(d.LastError(), WordError::Unwritable);
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_TRUE(QDir(locked).isEmpty());
    }
}

TEST(WordDocument, FifteenAppendsStayFast) {
    const QByteArray bytes =
        makeDocx(partWithPictureAndList(pngPicture(Qt::red), QStringLiteral("Part [1]")));
    QElapsedTimer timer;
    timer.start();
    WordDocument d;
    for (int i = 0; i < 15; ++i) {
        WordDocument p = open(bytes);
        // Only [1] occurs in the part. The other 19 calls find nothing, so the time also covers
        // searching for placeholders that are absent.
        for (int n = 1; n <= 20; ++n)
            p.ReplacePlaceholder(n, QStringLiteral("value %1").arg(n));
        ASSERT_TRUE(d.AppendBody(p));
    }
    const QByteArray out = d.ToBytes();
    // Taken before the result is opened again: the time covers opening, filling, appending and
    // packing, not the checks below.
    const qint64 ms = timer.elapsed();
    std::cout << "15 parts opened, filled, appended and packed in " << ms << " ms\n";
    EXPECT_LT(ms, 5000); // a sanitizer build; the release build takes a fraction
    WordDocument again = open(out);
    // The line feed in the search text makes sure that the whole caption is "Part value 1", with
    // nothing after the value.
    EXPECT_EQ(again.Text().count(QStringLiteral("Part value 1\n")), 15);
    // One list for each append, so the numbering grows with the parts and none of them is merged
    // or lost.
    EXPECT_EQ(captures(part(again, QStringLiteral("word/numbering.xml")),
                       QStringLiteral("<w:num w:numId=\"([0-9]+)\""))
                  .size(),
              15);
}

namespace {

// Runs a tool to its end; its standard output, or empty when it fails.
QByteArray run(const QString& program, const QStringList& arguments, int timeoutMs = 120000) {
    QProcess p;
    p.start(program, arguments);
    // waitForFinished also returns false when the program does not start or runs out of time, so
    // the process may still be alive here. It is killed and waited for before its QProcess goes
    // away. The failure is only recorded, and the caller goes on with empty output.
    if (!p.waitForFinished(timeoutMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return p.readAllStandardOutput();
}

} // namespace

// The office suite opens what is written, as a customer's word processor
// would: the texts are there, the placeholders gone, the picture and the
// list shown.
TEST(WordDocument, TheOfficeSuiteConvertsTheDocumentToPdf) {
    // Only the office suite is looked up in advance. The PDF tools used further down must be
    // installed as well, since run() records a failure for a program that does not start.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) GTEST_SKIP() << "soffice is not installed";
    QTemporaryDir dir;

    Fixture general;
    // Placeholders in three settings: split over two runs with different formatting, in table
    // cells and in plain text. [1] and [11] are both present, so the brackets have to keep them
    // apart.
    general.body = QStringLiteral(
        "<w:p><w:r><w:rPr><w:b/><w:sz w:val=\"36\"/></w:rPr><w:t>Technical description [</w:t></w:r>"
        "<w:r><w:t>1]</w:t></w:r></w:p>"
        "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblBorders><w:top w:val=\"single\" "
        "w:sz=\"4\"/>"
        "<w:bottom w:val=\"single\" w:sz=\"4\"/><w:insideH w:val=\"single\" "
        "w:sz=\"4\"/></w:tblBorders></w:tblPr>"
        "<w:tr><w:tc><w:p><w:r><w:t>Casing</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>[2]</w:t></w:r></"
        "w:p></w:tc></w:tr>"
        "<w:tr><w:tc><w:p><w:r><w:t>Panels</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>[11]</w:t></w:r></"
        "w:p></w:tc></w:tr>"
        "</w:tbl><w:p><w:r><w:t>Model [500]</w:t></w:r></w:p>");
    WordDocument generalPart = open(makeDocx(general));
    generalPart.ReplacePlaceholder(1, QStringLiteral("ROSSI-7"));
    generalPart.ReplacePlaceholder(2, QStringLiteral("Self-supporting frame"));
    // The line feed becomes a line break within the table cell, so the two halves are looked for
    // one by one in the PDF text.
    generalPart.ReplacePlaceholder(11, QStringLiteral("50 mm\nsandwich panels"));
    generalPart.ReplacePlaceholder(500, QStringLiteral("ZX 12"));

    WordDocument section =
        open(makeDocx(partWithPictureAndList(pngPicture(QColor(0, 90, 200)), QStringLiteral("Fan [316]"))));
    section.ReplacePlaceholder(316, QStringLiteral("EC 4 kW"));

    WordDocument d;
    d.SetProperties(QStringLiteral("Offer 26-12"), QStringLiteral("Rossi"),
                    QDateTime(QDate(2026, 3, 4), QTime(9, 0), Qt::UTC));
    QString error;
    ASSERT_TRUE(d.AppendBody(generalPart, &error)) << error.toStdString();
    d.AppendPageBreak();
    ASSERT_TRUE(d.AppendBody(section, &error)) << error.toStdString();
    const QString docx = dir.filePath(QStringLiteral("offer.docx"));
    ASSERT_TRUE(d.Save(docx, &error)) << error.toStdString();

    // A profile of its own in the temporary folder keeps the conversion away from the user's
    // settings and from an office instance that may already be running, which could otherwise take
    // over the request.
    run(soffice, {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                  QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                  QStringLiteral("--outdir"), dir.path(), docx});
    // The converter names its output after the input file, with the new extension, in the folder
    // given by --outdir.
    const QString pdf = dir.filePath(QStringLiteral("offer.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    // "1." and "2." are not in any text of the document; they appear only if the list definition
    // was carried over and is understood.
    for (const char* s :
         {"Technical description ROSSI-7", "Self-supporting frame", "50 mm", "sandwich panels", "Model ZX 12",
          "Fan EC 4 kW", "1.", "Fan section", "2.", "Coil section", "www.example.com"})
        EXPECT_TRUE(text.contains(QLatin1String(s))) << s << "\n" << text.toStdString();
    // No text here has a square bracket apart from the placeholders, so one left over means that a
    // placeholder was not filled.
    EXPECT_FALSE(text.contains(u'[')) << text.toStdString();
    // pdftotext ends each page with a form feed, so two of them mean two pages.
    EXPECT_EQ(text.count(u'\f'), 2) << "two pages"; // the page break

    // The pages as pictures, to look at.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), pdf,
                                     zantest::screenshotFolder() + QStringLiteral("/word-document")});
}
