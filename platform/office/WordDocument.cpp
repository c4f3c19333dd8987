/*
 * Reads, edits and writes .docx packages: a zip is unpacked into a map of named parts, and XML
 * parts become DOM trees when they are needed as such. Opening builds a whole new package and
 * swaps it in on success, so a failed open leaves the earlier document in place. Replace edits the
 * trees paragraph by paragraph, across runs. AppendBody imports another document's body and copies
 * or renumbers the relationships, styles, lists and bookmarks it refers to, using an id index
 * built at the first append. Saving serialises parsed trees and passes unparsed parts on byte for
 * byte.
 */
#include "platform/office/WordDocument.h"

#include "platform/fileio/AtomicFile.h"
#include "platform/zip/Zip.h"

#include <QCryptographicHash>
#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace zan {

namespace {

// ---- names of the format -----------------------------------------------

const QString kRelNs = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
// Looked up by its address, not by the usual prefix "mc", because a document may bind the
// namespace to another prefix.
const QString kMcNs = QStringLiteral("http://schemas.openxmlformats.org/markup-compatibility/2006");
// Part names are kept without a leading slash, as in the zip; the slash is added only where a
// content type override is written.
const QString kContentTypes = QStringLiteral("[Content_Types].xml");
const QString kPackageRels = QStringLiteral("_rels/.rels");

// Built from kRelNs while the program starts. Objects of one source file are initialised in the
// order they stand in, so kRelNs has to stay above.
const QString kTypeStyles = kRelNs + QStringLiteral("/styles");
const QString kTypeNumbering = kRelNs + QStringLiteral("/numbering");
const QString kTypeCore =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties");

const QString kCtRels = QStringLiteral("application/vnd.openxmlformats-package.relationships+xml");
const QString kCtNumbering =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml");
const QString kCtStyles =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml");
const QString kCtCore = QStringLiteral("application/vnd.openxmlformats-package.core-properties+xml");

// The last part of a relationship type: the transitional and the strict
// forms of the format differ only before it.
bool typeIs(const QString& type, const QString& kind) {
    // The slash is part of the test: "styles" matches a type ending in "/styles" but not one
    // ending in "/tableStyles".
    return type.endsWith(u'/' + kind);
}

// ---- XML ---------------------------------------------------------------

// Parses without namespace processing, so that names keep their prefixes
// ("w:p") as the word processor writes them. QDomDocument's own parser drops
// text of blanks only, also inside <w:t xml:space="preserve"> </w:t>, so the
// tree is built here from the stream reader: a text of blanks is kept where
// it is an element's only content and dropped between elements. Document
// type declarations are refused (no entity expansion from outside input).
constexpr size_t kMaxDepth = 1000; // the trees are walked recursively

// Both pointers must be non-null. On failure *error holds the reason and *doc is left as it was,
// since the finished tree is assigned at the very end.
bool parseXml(const QByteArray& bytes, QDomDocument* doc, QString* error) {
    QDomDocument out{QDomDocumentType()}; // a document, not a null handle
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    // The two stacks grow and shrink together. Their first entry stands for the document itself,
    // so a size of 1 means the reader is outside the root element, and the last entry is the
    // element now open.
    std::vector<QDomNode> stack{out};
    std::vector<bool> hasElementChild{false};
    QString pendingBlanks;
    bool rootSeen = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (stack.size() == 1) {
                if (rootSeen) {
                    *error = QStringLiteral("more than one root element");
                    return false;
                }
                rootSeen = true;
            }
            // The document takes one place on the stack, so with 1000 elements open the size is
            // 1001 and the next start tag is refused: 1000 levels pass, the 1001st does not.
            // checkXml has to keep the same limit.
            if (stack.size() > kMaxDepth) {
                *error = QStringLiteral("elements nested more than %1 deep").arg(kMaxDepth);
                return false;
            }
            QDomElement e = out.createElement(reader.qualifiedName().toString());
            for (const QXmlStreamAttribute& a : reader.attributes())
                e.setAttribute(a.qualifiedName().toString(), a.value().toString());
            // Blanks held back before a child element are layout between tags and are dropped
            // here.
            pendingBlanks.clear();
            hasElementChild.back() = true;
            stack.back().appendChild(e);
            stack.push_back(e);
            hasElementChild.push_back(false);
            break;
        }
        case QXmlStreamReader::EndElement:
            // Reached with blanks in hand and no child element, as in a w:t that holds one blank:
            // here the blanks are content and are kept.
            if (!hasElementChild.back() && !pendingBlanks.isEmpty())
                stack.back().appendChild(out.createTextNode(pendingBlanks));
            pendingBlanks.clear();
            stack.pop_back();
            hasElementChild.pop_back();
            break;
        // CDATA sections arrive here too and become ordinary text nodes, so they are written back
        // as escaped text.
        case QXmlStreamReader::Characters:
            if (stack.size() == 1) break; // blanks around the root
            if (reader.isWhitespace()) {
                pendingBlanks += reader.text();
            } else {
                // The reader may deliver one text in several pieces, for instance around a
                // comment. Blanks held from an earlier piece belong in front of this one, or words
                // would run together.
                stack.back().appendChild(out.createTextNode(pendingBlanks + reader.text().toString()));
                pendingBlanks.clear();
            }
            break;
        case QXmlStreamReader::Comment:
            stack.back().appendChild(out.createComment(reader.text().toString()));
            break;
        case QXmlStreamReader::ProcessingInstruction:
            stack.back().appendChild(
                out.createProcessingInstruction(reader.processingInstructionTarget().toString(),
                                                reader.processingInstructionData().toString()));
            break;
        case QXmlStreamReader::DTD:
            *error = QStringLiteral("document type declarations are not accepted");
            return false;
        // The predefined entities such as &amp; come as plain characters, so this token stands for
        // a name the reader cannot resolve.
        case QXmlStreamReader::EntityReference:
            *error = QStringLiteral("unknown entity &%1;").arg(reader.name());
            return false;
        default:
            break;
        }
    }
    // atEnd() also turns true on an error, so leaving the loop does not yet mean that the input
    // was well formed.
    if (reader.hasError()) {
        *error = QStringLiteral("line %1, column %2: %3")
                     .arg(reader.lineNumber())
                     .arg(reader.columnNumber())
                     .arg(reader.errorString());
        return false;
    }
    if (!rootSeen) {
        *error = QStringLiteral("no root element");
        return false;
    }
    *doc = out;
    return true;
}

// Appends to `out` so that a large part is built in one string. ">" is escaped as well, which
// keeps the sequence "]]>", not allowed in XML text, from ever being written.
void escapeInto(QString& out, const QString& text, bool attribute) {
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += QLatin1String("&amp;");
            break;
        case u'<':
            out += QLatin1String("&lt;");
            break;
        case u'>':
            out += QLatin1String("&gt;");
            break;
        case u'"':
            out += attribute ? QLatin1String("&quot;") : QLatin1String("\"");
            break;
        // A raw line end or tab in an attribute is read back as a blank, so there they are written
        // as character references; in element text they survive as they are.
        case u'\n':
            out += attribute ? QLatin1String("&#10;") : QLatin1String("\n");
            break;
        // A raw carriage return is turned into a line feed by the next XML parser, in text as in
        // attributes, hence the reference in both.
        case u'\r':
            out += QLatin1String("&#13;");
            break;
        case u'\t':
            out += attribute ? QLatin1String("&#9;") : QLatin1String("\t");
            break;
        default:
            out += c;
        }
    }
}

// Attributes in a fixed order (QDom keeps them in a hash): the namespace
// declarations first, then the others, each group by name.
bool attributeBefore(const QString& a, const QString& b) {
    // The names "w:val", "xmlns:r" and "xmlns" come out as xmlns, xmlns:r, w:val. Names are unique
    // within an element, so the order has no ties and the same tree gives the same bytes at each
    // save.
    const bool nsA = a == u"xmlns" || a.startsWith(u"xmlns:");
    const bool nsB = b == u"xmlns" || b.startsWith(u"xmlns:");
    if (nsA != nsB) return nsA;
    return a < b;
}

// Writes the children of `node`, not the node itself: called with the document it writes the root
// and what stands beside it. The recursion goes as deep as the tree, which parseXml limits.
void writeNode(QString& out, const QDomNode& node) {
    for (QDomNode n = node.firstChild(); !n.isNull(); n = n.nextSibling()) {
        switch (n.nodeType()) {
        case QDomNode::ElementNode: {
            const QDomElement e = n.toElement();
            out += u'<';
            out += e.tagName();
            const QDomNamedNodeMap attributes = e.attributes();
            std::vector<std::pair<QString, QString>> sorted;
            sorted.reserve(size_t(attributes.count()));
            for (int i = 0; i < attributes.count(); ++i) {
                const QDomAttr a = attributes.item(i).toAttr();
                sorted.emplace_back(a.name(), a.value());
            }
            std::sort(sorted.begin(), sorted.end(),
                      [](const auto& x, const auto& y) { return attributeBefore(x.first, y.first); });
            for (const auto& [name, value] : sorted) {
                out += u' ';
                out += name;
                out += QLatin1String("=\"");
                escapeInto(out, value, true);
                out += u'"';
            }
            if (e.hasChildNodes()) {
                out += u'>';
                writeNode(out, e);
                out += QLatin1String("</");
                out += e.tagName();
                out += u'>';
            } else {
                out += QLatin1String("/>");
            }
            break;
        }
        case QDomNode::TextNode:
        case QDomNode::CDATASectionNode:
            escapeInto(out, n.nodeValue(), false);
            break;
        case QDomNode::CommentNode:
            out += QLatin1String("<!--") + n.nodeValue() + QLatin1String("-->");
            break;
        case QDomNode::ProcessingInstructionNode: {
            const QDomProcessingInstruction pi = n.toProcessingInstruction();
            // serializeXml writes the XML declaration itself; a second one in the middle of the
            // output would make the part malformed.
            if (pi.target().compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0) break;
            out += QLatin1String("<?") + pi.target() + u' ' + pi.data() + QLatin1String("?>");
            break;
        }
        default:
            break;
        }
    }
}

// True when the bytes are well-formed XML of the kind parseXml takes; a
// scan without building the tree, for parts read only when needed.
bool checkXml(const QByteArray& bytes, QString* error) {
    // Applies the same refusals as parseXml. That matters because Package::xml parses such a part
    // later and has no way to report an error; a part passed here must therefore parse there.
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    size_t depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // The && makes the count go up at start tags only, and the matching end tag takes it down
        // again below.
        if (token == QXmlStreamReader::StartElement && ++depth > kMaxDepth) {
            *error = QStringLiteral("elements nested more than %1 deep").arg(kMaxDepth);
            return false;
        }
        if (token == QXmlStreamReader::EndElement) --depth;
        if (token == QXmlStreamReader::DTD) {
            *error = QStringLiteral("document type declarations are not accepted");
            return false;
        }
        if (token == QXmlStreamReader::EntityReference) {
            *error = QStringLiteral("unknown entity &%1;").arg(reader.name());
            return false;
        }
    }
    if (reader.hasError()) {
        *error = QStringLiteral("line %1, column %2: %3")
                     .arg(reader.lineNumber())
                     .arg(reader.columnNumber())
                     .arg(reader.errorString());
        return false;
    }
    return true;
}

QByteArray serializeXml(const QDomDocument& doc) {
    QString out;
    out.reserve(4096);
    // The tree holds no declaration of its own, so a part is written with this one and in UTF-8,
    // whatever encoding it was read in.
    out += QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n");
    writeNode(out, doc);
    return out.toUtf8();
}

// Looks at direct children only. The result is a null element when there is none; QDom answers
// calls on that with empty text and attributes, which callers rely on when they chain a lookup.
QDomElement firstChildNamed(const QDomElement& parent, const QString& name) {
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (e.tagName() == name) return e;
    return {};
}

// Every element of the tree below `root` (not `root` itself), in document
// order.
template <typename F> void forEachElement(const QDomElement& root, F&& f) {
    // The next sibling is taken from `e` after f has run, so f must not remove `e` from the tree.
    // Callers that delete elements collect them first and remove them after the walk.
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        f(e);
        forEachElement(e, f);
    }
}

// "w:p" gives "w"; "p" and ":p" give an empty prefix.
QString prefixOf(const QString& qualified) {
    const qsizetype colon = qualified.indexOf(u':');
    return colon > 0 ? qualified.left(colon) : QString();
}

// ---- part names ----------------------------------------------------------

QString folderOf(const QString& part) {
    const qsizetype slash = part.lastIndexOf(u'/');
    return slash < 0 ? QString() : part.left(slash);
}

// "word/document.xml" gives "word/_rels/document.xml.rels". An empty name, which stands for the
// package, gives "_rels/.rels", the same as kPackageRels.
QString relsPartOf(const QString& part) {
    const qsizetype slash = part.lastIndexOf(u'/');
    return (slash < 0 ? QString() : part.left(slash + 1)) + QStringLiteral("_rels/") + part.mid(slash + 1) +
           QStringLiteral(".rels");
}

// The part a relationship of `source` (empty: the package) points to, as a
// part name without the leading "/"; empty when it leaves the package.
QString resolveTarget(const QString& source, const QString& target) {
    // From "word/document.xml", "media/a.png" leads to "word/media/a.png", "../docProps/core.xml"
    // to "docProps/core.xml", and "/word/a.xml", which counts from the package root, to
    // "word/a.xml".
    QString t = QUrl::fromPercentEncoding(target.toUtf8());
    const qsizetype cut = t.indexOf(u'#');
    if (cut >= 0) t.truncate(cut);
    QStringList parts;
    if (t.startsWith(u'/'))
        t.remove(0, 1);
    else if (!folderOf(source).isEmpty())
        parts = folderOf(source).split(u'/');
    for (const QString& p : t.split(u'/')) {
        if (p.isEmpty() || p == u".") continue;
        if (p == u"..") {
            // One step above the package root: there is no such part, and the empty result lets
            // callers tell.
            if (parts.isEmpty()) return {};
            parts.removeLast();
        } else {
            parts.append(p);
        }
    }
    return parts.join(u'/');
}

// The target of a relationship from `source` to `part`, relative.
QString relativeTarget(const QString& source, const QString& part) {
    // The reverse of resolveTarget. From "word/charts/chart1.xml" to "word/embeddings/a.xlsx" only
    // "word" is common, one folder is left to climb out of, and the result is
    // "../embeddings/a.xlsx".
    const QStringList from = folderOf(source).isEmpty() ? QStringList() : folderOf(source).split(u'/');
    const QStringList to = part.split(u'/');
    qsizetype common = 0;
    // The + 1 keeps the file name of `part` out of the comparison, so the result holds at least
    // that name even when a source folder is called the same.
    while (common < from.size() && common + 1 < to.size() && from[common] == to[common])
        ++common;
    QStringList out;
    for (qsizetype i = common; i < from.size(); ++i)
        out.append(QStringLiteral(".."));
    for (qsizetype i = common; i < to.size(); ++i)
        out.append(to[i]);
    return out.join(u'/');
}

// Package part names are compared without regard to ASCII case. Other letters stay as they are, so
// two names that differ in the case of an accented letter remain different keys.
QString caseKey(const QString& name) {
    QString key = name;
    for (QChar& c : key)
        if (c.unicode() < 0x80) c = c.toLower();
    return key;
}

// Looks for the dot in the file name alone, so a dot in a folder name does not count. The result
// is in lower case, which is how the defaults are keyed.
QString extensionOf(const QString& part) {
    const QString file = part.mid(part.lastIndexOf(u'/') + 1);
    const qsizetype dot = file.lastIndexOf(u'.');
    return dot < 0 ? QString() : caseKey(file.mid(dot + 1));
}

// A content type for a copied part whose source package names none.
QString guessedContentType(const QString& extension) {
    static const QHash<QString, QString> known = {
        {QStringLiteral("png"), QStringLiteral("image/png")},
        {QStringLiteral("jpeg"), QStringLiteral("image/jpeg")},
        {QStringLiteral("jpg"), QStringLiteral("image/jpeg")},
        {QStringLiteral("gif"), QStringLiteral("image/gif")},
        {QStringLiteral("bmp"), QStringLiteral("image/bmp")},
        {QStringLiteral("tif"), QStringLiteral("image/tiff")},
        {QStringLiteral("tiff"), QStringLiteral("image/tiff")},
        {QStringLiteral("emf"), QStringLiteral("image/x-emf")},
        {QStringLiteral("wmf"), QStringLiteral("image/x-wmf")},
        {QStringLiteral("svg"), QStringLiteral("image/svg+xml")},
        {QStringLiteral("xml"), QStringLiteral("application/xml")},
    };
    // The look-up expects the extension as extensionOf returns it, in lower case and without the
    // dot. One that is not listed is declared as plain binary data.
    return known.value(extension, QStringLiteral("application/octet-stream"));
}

// ---- the blank document --------------------------------------------------

const char* const kBlankContentTypes =
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
    R"(<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>)"
    R"(<Override PartName="/word/settings.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"/>)"
    R"(<Override PartName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-package.core-properties+xml"/>)"
    R"(<Override PartName="/docProps/app.xml" ContentType="application/vnd.openxmlformats-officedocument.extended-properties+xml"/>)"
    R"(</Types>)";

const char* const kBlankPackageRels =
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
    R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties" Target="docProps/core.xml"/>)"
    R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties" Target="docProps/app.xml"/>)"
    R"(</Relationships>)";

// A4 (11906 x 16838 twentieths of a point), margins of 2.5 cm at the top and
// 2 cm elsewhere.
const char* const kBlankDocument =
    R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
    R"(<w:body><w:p/><w:sectPr><w:pgSz w:w="11906" w:h="16838"/>)"
    R"(<w:pgMar w:top="1417" w:right="1134" w:bottom="1134" w:left="1134" w:header="708" w:footer="708" w:gutter="0"/>)"
    R"(<w:cols w:space="708"/><w:docGrid w:linePitch="360"/></w:sectPr></w:body></w:document>)";

const char* const kBlankStyles =
    R"(<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
    R"(<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Arial" w:hAnsi="Arial" w:eastAsia="Arial" w:cs="Arial"/>)"
    R"(<w:sz w:val="22"/><w:szCs w:val="22"/><w:lang w:val="it-IT" w:eastAsia="en-US" w:bidi="ar-SA"/></w:rPr></w:rPrDefault>)"
    R"(<w:pPrDefault><w:pPr><w:spacing w:after="120" w:line="264" w:lineRule="auto"/></w:pPr></w:pPrDefault></w:docDefaults>)"
    R"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:qFormat/></w:style>)"
    R"(<w:style w:type="character" w:default="1" w:styleId="DefaultParagraphFont"><w:name w:val="Default Paragraph Font"/><w:uiPriority w:val="1"/><w:semiHidden/><w:unhideWhenUsed/></w:style>)"
    R"(<w:style w:type="table" w:default="1" w:styleId="TableNormal"><w:name w:val="Normal Table"/><w:uiPriority w:val="99"/><w:semiHidden/><w:unhideWhenUsed/>)"
    R"(<w:tblPr><w:tblInd w:w="0" w:type="dxa"/><w:tblCellMar><w:top w:w="0" w:type="dxa"/><w:left w:w="108" w:type="dxa"/>)"
    R"(<w:bottom w:w="0" w:type="dxa"/><w:right w:w="108" w:type="dxa"/></w:tblCellMar></w:tblPr></w:style>)"
    R"(<w:style w:type="numbering" w:default="1" w:styleId="NoList"><w:name w:val="No List"/><w:uiPriority w:val="99"/><w:semiHidden/><w:unhideWhenUsed/></w:style>)"
    R"(</w:styles>)";

const char* const kBlankSettings =
    R"(<w:settings xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
    R"(<w:defaultTabStop w:val="708"/><w:characterSpacingControl w:val="doNotCompress"/>)"
    R"(<w:compat><w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" w:val="15"/></w:compat>)"
    R"(</w:settings>)";

// These ids are taken from the start: buildIndex reads rId1 and rId2, and the first relationship
// an append adds to a blank document is rId3.
const char* const kBlankDocumentRels =
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
    R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings" Target="settings.xml"/>)"
    R"(</Relationships>)";

// Holds namespaces but no values. SetProperties fills it in, and uses the same text again as a
// replacement when a document has no readable properties part.
const char* const kBlankCore =
    R"(<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties")"
    R"( xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms="http://purl.org/dc/terms/")"
    R"( xmlns:dcmitype="http://purl.org/dc/dcmitype/" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"/>)";

const char* const kBlankApp =
    R"(<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties")"
    R"( xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes"><Application>Zan</Application></Properties>)";

const char* const kEmptyRels =
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"/>)";

QByteArray xmlBytes(const char* body) {
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n") + body;
}

// ---- runs and their text ---------------------------------------------------

// One stretch of a paragraph's text: the text of a <w:t>, or a tab or break
// of a run (atomic: a match never covers part of one).
struct Stretch {
    QDomElement node; // the w:t, w:tab or w:br
    QDomElement run;
    // Offset into the paragraph's joined text. Stretches follow one another without gaps, each
    // starting where the one before it ended, and an empty w:t gives one of length 0.
    qsizetype start = 0;
    qsizetype length = 0;
    // False for tabs, breaks and hyphens made by an element of their own; replaceMatch passes over
    // those.
    bool text = false;
};

// Declared ahead because a run may hold a drawing with further runs in it: the two collecting
// functions call each other.
void collectStretches(const QDomElement& parent, std::vector<Stretch>& stretches, QString& text);

// The stretches of one run: its texts, tabs and breaks; what else it holds
// (drawings, alternate content) is looked into for runs of its own.
void collectRunStretches(const QDomElement& run, std::vector<Stretch>& stretches, QString& text) {
    for (QDomElement e = run.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString name = e.tagName();
        Stretch p;
        p.node = e;
        p.run = run;
        // Taken before the element's text is added; the length is the growth of `text` measured
        // after it.
        p.start = text.size();
        if (name == u"w:t") {
            p.text = true;
            text += e.text();
        } else if (name == u"w:tab") {
            text += u'\t';
        } else if (name == u"w:br" || name == u"w:cr") {
            // A page break reads as a form feed, any other break, a column break included, as a
            // line feed. Each counts as one character in the offsets.
            text += e.attribute(QStringLiteral("w:type")) == u"page" ? u'\f' : u'\n';
        } else if (name == u"w:noBreakHyphen") {
            text += u'-';
        } else {
            // Runs found deeper add their own stretches to the same list, in order. The element
            // itself is none, and `continue` skips the push below. Deleted text kept in w:delText
            // therefore adds nothing.
            if (name != u"w:rPr") collectStretches(e, stretches, text);
            continue;
        }
        p.length = text.size() - p.start;
        stretches.push_back(p);
    }
}

// The paragraph's text and its stretches, in document order, through
// hyperlinks, fields, insertions and content controls; the text of nested
// paragraphs (text boxes) belongs to those.
void collectStretches(const QDomElement& parent, std::vector<Stretch>& stretches, QString& text) {
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString name = e.tagName();
        if (name == u"w:r")
            collectRunStretches(e, stretches, text);
        else if (name != u"w:p" && name != u"w:pPr" && name != u"w:rPr" && name != u"w:txbxContent")
            collectStretches(e, stretches, text);
    }
}

// Fills a list instead of handling paragraphs on the way, since a replacement changes the tree. A
// paragraph inside a text box gets its own entry after the one that contains it.
void collectParagraphs(const QDomElement& root, std::vector<QDomElement>& out) {
    forEachElement(root, [&out](const QDomElement& e) {
        if (e.tagName() == u"w:p") out.push_back(e);
    });
}

// The element is passed by value, but a QDom handle refers to the shared node, so the change shows
// in the tree.
void setText(QDomElement t, const QString& text) {
    while (!t.firstChild().isNull())
        t.removeChild(t.firstChild());
    if (!text.isEmpty()) t.appendChild(t.ownerDocument().createTextNode(text));
    // Without xml:space="preserve" the word processor drops blanks at the edges of a text, and
    // "Dear " followed by a name in the next run would close up. The attribute is only added here;
    // one set earlier stays.
    const bool blanksAtEdge = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    if (blanksAtEdge || text.contains(QLatin1String("  ")))
        t.setAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
}

// A run that holds nothing but its formatting counts as empty. One with a tab, a break or a
// drawing left in it does not and must stay.
bool runIsEmpty(const QDomElement& run) {
    for (QDomNode n = run.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement() && n.toElement().tagName() != u"w:rPr") return false;
        if (n.isText() && !n.nodeValue().trimmed().isEmpty()) return false;
    }
    return true;
}

// A value as the word processor's text: line ends become "\n", other
// control characters (not allowed in XML) are dropped.
QString cleanValue(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == u'\r') {
            out += u'\n';
            // A pair of carriage return and line feed is one line end: "a\r\nb\rc" becomes
            // "a\nb\nc".
            if (i + 1 < value.size() && value.at(i + 1) == u'\n') ++i;
        } else if (c == u'\n' || c == u'\t' || c.unicode() >= 0x20) {
            // These two code units are not characters XML allows, and a part holding one could not
            // be read again.
            if (c.unicode() != 0xfffe && c.unicode() != 0xffff) out += c;
        }
    }
    return out;
}

// Writes `value` at the match [start, end) of a paragraph: into the w:t
// where the match starts (its run keeps its formatting), the matched
// characters taken from the other stretches, empty w:t and runs dropped.
void replaceMatch(const std::vector<Stretch>& stretches, qsizetype start, qsizetype end,
                  const QString& value) {
    std::vector<QDomElement> touchedRuns;
    bool written = false;
    // A copy, because changing a node needs a non-const handle; the node behind it is the one in
    // the tree.
    for (Stretch p : stretches) {
        const qsizetype pEnd = p.start + p.length;
        // Ranges are half open: a stretch that ends where the match starts, or starts where it
        // ends, is not touched, nor is an element that is not text.
        if (pEnd <= start || p.start >= end || !p.text) continue;
        const QString old = p.node.text();
        // For runs "Dear [", "1" and "] x" the match "[1]" covers 5 to 8. The first has a = 5 and
        // b = 6 and becomes "Dear " plus the value, the second loses its whole text, and the
        // third, with a = 0 and b = 1, keeps " x".
        const qsizetype a = std::max(start, p.start) - p.start;
        const qsizetype b = std::min(end, pEnd) - p.start;
        touchedRuns.push_back(p.run);
        // The value is already in place, so the later stretches of the match only give up their
        // matched characters.
        if (written) {
            const QString rest = old.left(a) + old.mid(b);
            if (rest.isEmpty())
                p.run.removeChild(p.node);
            else
                setText(p.node, rest);
            continue;
        }
        written = true;
        // The value's lines and tabs become the run's breaks and tabs.
        QDomDocument doc = p.node.ownerDocument();
        // "x\ny" gives the segments "x" and "y" and one separator. There is one segment more than
        // there are separators, so segments[i + 1] below stays in range.
        QStringList segments;
        QList<QChar> separators;
        qsizetype from = 0;
        for (qsizetype i = 0; i < value.size(); ++i) {
            if (value.at(i) == u'\n' || value.at(i) == u'\t') {
                segments.append(value.mid(from, i - from));
                separators.append(value.at(i));
                from = i + 1;
            }
        }
        segments.append(value.mid(from));
        // What stood before the match goes in front of the first segment, what stood after it
        // behind the last. With a value of one line both end up in the same string.
        segments.front().prepend(old.left(a));
        segments.back().append(old.mid(b));
        QDomElement current = p.node;
        // An empty value over the whole text leaves nothing to write. `written` stays true, so the
        // rest of the match is still only cut away.
        if (segments.front().isEmpty() && separators.isEmpty()) {
            p.run.removeChild(p.node);
            continue;
        }
        setText(current, segments.front());
        // Moves along with each insertion, so that breaks and texts land in the order of the
        // value. Inserting after `current` each time would reverse them.
        QDomNode after = current;
        const bool firstEmpty = segments.front().isEmpty();
        for (qsizetype i = 0; i < separators.size(); ++i) {
            QDomElement sep =
                doc.createElement(separators[i] == u'\n' ? QStringLiteral("w:br") : QStringLiteral("w:tab"));
            after = p.run.insertAfter(sep, after);
            if (!segments[i + 1].isEmpty()) {
                QDomElement t = doc.createElement(QStringLiteral("w:t"));
                setText(t, segments[i + 1]);
                after = p.run.insertAfter(t, after);
            }
        }
        // The emptied w:t served as the anchor for the insertions and can go only now. This is the
        // case of a value that begins with a line end or tab where no text came before the match.
        if (firstEmpty) p.run.removeChild(current);
    }
    for (QDomElement& run : touchedRuns) {
        // A run is listed once for each of its stretches, so it may come up again after its
        // removal; by then it has no parent.
        if (!run.parentNode().isNull() && runIsEmpty(run)) run.parentNode().removeChild(run);
    }
}

int replaceInRoot(const QDomElement& root, const QString& find, const QString& value) {
    std::vector<QDomElement> paragraphs;
    collectParagraphs(root, paragraphs);
    // The plain text of a paragraph (its text nodes, nested paragraphs' too)
    // holds every match that does not take in a tab, a break or a hyphen:
    // a quick way past paragraphs without one.
    const bool plain = std::none_of(find.begin(), find.end(), [](QChar ch) {
        return ch == u'\t' || ch == u'\n' || ch == u'\f' || ch == u'-';
    });
    int count = 0;
    for (const QDomElement& p : paragraphs) {
        if (plain && !p.text().contains(find)) continue;
        qsizetype from = 0;
        for (;;) {
            // Collected again in each round, because a replacement changes the nodes and shifts
            // the offsets behind it.
            std::vector<Stretch> stretches;
            QString text;
            collectStretches(p, stretches, text);
            const qsizetype at = text.indexOf(find, from);
            if (at < 0) break;
            const qsizetype end = at + find.size();
            // A match that takes in part of a tab or a break is none; nor is
            // one that starts outside a text.
            bool whole = false;
            // The match has to start in a w:t, since that is where the value is written, and must
            // not touch a tab, break or hyphen element. So "a-b" is found with a typed hyphen but
            // not where the hyphen is a w:noBreakHyphen.
            for (const Stretch& stretch : stretches) {
                if (stretch.start <= at && at < stretch.start + stretch.length) whole = stretch.text;
                if (!stretch.text && stretch.start < end && stretch.start + stretch.length > at) {
                    whole = false;
                    break;
                }
            }
            if (!whole) {
                // Moves on by one character only, so that a good match overlapping the refused one
                // is still found.
                from = at + 1;
                continue;
            }
            replaceMatch(stretches, at, end, value);
            ++count;
            // Goes on behind the inserted value, so a value that contains the search text, such as
            // "[1] bis" for "[1]", is not replaced again without end. The count fits because a
            // line end or tab in the value becomes an element that reads as one character.
            from = at + value.size();
        }
    }
    return count;
}

// Builds the same text that replaceInRoot searches, so offsets and characters agree between the
// two.
QString paragraphText(const QDomElement& p) {
    std::vector<Stretch> stretches;
    QString text;
    collectStretches(p, stretches, text);
    return text;
}

// The target stands as the file gives it, relative to the folder of the part that owns the
// relationship. It must go through resolveTarget before it is used as a part name, unless it is
// external.
struct Relationship {
    QString id, type, target;
    bool external = false;
};

// Keeps the order of the file, on which the rule that the first one of a kind wins depends. A
// missing TargetMode reads as empty and so as internal.
std::vector<Relationship> relationshipsOf(const QDomDocument& rels) {
    std::vector<Relationship> out;
    for (QDomElement e = rels.documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement()) {
        if (e.tagName() != u"Relationship") continue;
        out.push_back({e.attribute(QStringLiteral("Id")), e.attribute(QStringLiteral("Type")),
                       e.attribute(QStringLiteral("Target")),
                       e.attribute(QStringLiteral("TargetMode"))
                               .compare(QLatin1String("External"), Qt::CaseInsensitive) == 0});
    }
    return out;
}

// The id after `text` ("rId7", "12") for fresh ids: one more than its
// number, or `current` when that is larger or the number is none or out of
// reach (an id near the top of the range must not make the next overflow;
// the fresh ids are checked against those in use where they could clash).
int idAfter(int current, const QString& text, const QString& prefix = QString()) {
    // With the prefix "rId" and current 1, "rId7" gives 8; with current 9 it gives 9; "image3"
    // leaves current alone.
    if (!text.startsWith(prefix)) return current;
    bool ok = false;
    const qlonglong n = text.mid(prefix.size()).toLongLong(&ok);
    if (!ok || n < 0 || n >= (qlonglong(1) << 30)) return current;
    return std::max(current, int(n) + 1);
}

} // namespace

// ---- the document ------------------------------------------------------

namespace {

// The package's parts, the parsed ones as trees, and what is known of them.
struct Package {
    struct Part {
        QByteArray bytes; // as read, while `xml` is null
        QDomDocument xml; // parsed parts are written from the tree
        bool parsed = false;
    };
    // Parts are parsed when first asked for as trees (styles and lists of a
    // part that is only read need no tree unless something is copied).
    mutable std::map<QString, Part> parts;
    // `parts` tells "Word/a.xml" from "word/a.xml", but a package does not. putXml and putBytes
    // keep this set in step, so new parts have to come in through them.
    QSet<QString> partKeys; // names without ASCII case, for clashes
    QString mainName;
    QString mainRelsName;
    QStringList headerNames;
    QString stylesName, numberingName, coreName;
    // A handle into the main part's tree. Giving that part a new tree or new bytes would leave
    // this pointing at the old one, and edits through it would not be saved.
    QDomElement body;
    // The date stamped on the zip entries: the modified date found on reading, or the one last
    // given to SetProperties. It may be invalid when the package has none.
    QDateTime when;
    WordError lastError = WordError::None;

    // Ids in use, for what AppendBody adds; built on the first append and
    // kept up to date after.
    bool indexed = false;
    // Ids of the main part's relationships only; each other part has a numbering of its own.
    QSet<QString> relIds;
    int nextRelId = 1;
    QSet<QString> styleIds;
    int nextNumId = 1, nextAbstractNumId = 0;
    QSet<QString> nsids;
    // Counts up from a fixed start, so that the same appends give the same output each time.
    quint32 nextNsid = 0x5A4E0001;
    int nextDocPrId = 1, nextBookmarkId = 0;
    QHash<QString, QString> defaults;       // extension -> content type
    QHash<QString, QString> overrides;      // part name key -> content type
    QHash<QString, int> nextPartNumber;     // name stem -> next number to try
    QHash<QByteArray, QString> copiedParts; // content hash -> part name

    // `name` must be a part that exists, as operator[] would add an empty one. A part that does
    // not parse keeps its bytes and yields a null document. The reference stays valid while other
    // parts are added, because a std::map does not move its entries; AppendBody depends on that.
    QDomDocument& xml(const QString& name) const {
        Part& p = parts[name];
        if (!p.parsed) {
            QDomDocument doc;
            QString ignored; // checked when read
            if (parseXml(p.bytes, &doc, &ignored)) {
                p.xml = doc;
                p.parsed = true;
                p.bytes.clear();
            }
        }
        return p.xml;
    }
    bool has(const QString& name) const { return parts.count(name) > 0; }

    QByteArray bytesOf(const QString& name) const {
        const auto it = parts.find(name);
        if (it == parts.end()) return {};
        // An unparsed part goes out exactly as it came in, while a parsed one is written anew even
        // if nothing in it changed.
        return it->second.parsed ? serializeXml(it->second.xml) : it->second.bytes;
    }

    void putXml(const QString& name, const QDomDocument& doc) {
        // Replaces the part if there is one already. Clearing the bytes keeps one source for the
        // content: the tree here, the bytes in putBytes.
        Part& p = parts[name];
        p.xml = doc;
        p.parsed = true;
        p.bytes.clear();
        partKeys.insert(caseKey(name));
    }
    void putBytes(const QString& name, const QByteArray& bytes) {
        Part& p = parts[name];
        p.bytes = bytes;
        p.parsed = false;
        p.xml = QDomDocument();
        partKeys.insert(caseKey(name));
    }

    // Does the same as xml() but reports the reason. loadPackage uses it on the parts the document
    // cannot work without, so that later calls of xml() on them find a finished tree.
    bool parsePart(const QString& name, QString* error) {
        Part& p = parts[name];
        if (p.parsed) return true;
        QDomDocument doc;
        QString why;
        if (!parseXml(p.bytes, &doc, &why)) {
            *error = QStringLiteral("The part %1 is not well-formed XML: %2").arg(name, why);
            return false;
        }
        p.xml = doc;
        p.parsed = true;
        p.bytes.clear();
        return true;
    }

    // Content types first, then the package's relationships, then the rest in the order of the
    // map, that is, by name. Together with the sorted attributes this makes the output repeatable.
    QStringList orderedNames() const {
        QStringList names;
        if (has(kContentTypes)) names.append(kContentTypes);
        if (has(kPackageRels)) names.append(kPackageRels);
        for (const auto& [name, part] : parts)
            if (name != kContentTypes && name != kPackageRels) names.append(name);
        return names;
    }

    QDomElement contentTypesRoot() { return xml(kContentTypes).documentElement(); }

    // Takes the name without a slash and writes it with one. The tree and the look-up table are
    // changed together; contentTypeOf reads only the table.
    void addOverride(const QString& part, const QString& type) {
        QDomDocument& doc = xml(kContentTypes);
        QDomElement o = doc.createElement(QStringLiteral("Override"));
        o.setAttribute(QStringLiteral("PartName"), u'/' + part);
        o.setAttribute(QStringLiteral("ContentType"), type);
        doc.documentElement().appendChild(o);
        overrides.insert(caseKey(part), type);
    }
    void addDefault(const QString& extension, const QString& type) {
        // `extension` has to be in lower case and without the dot, since contentTypeOf looks it up
        // as extensionOf returns it.
        QDomDocument& doc = xml(kContentTypes);
        QDomElement d = doc.createElement(QStringLiteral("Default"));
        d.setAttribute(QStringLiteral("Extension"), extension);
        d.setAttribute(QStringLiteral("ContentType"), type);
        // Defaults stand before the overrides, as the word processor writes them.
        QDomElement root = doc.documentElement();
        QDomElement firstOverride = firstChildNamed(root, QStringLiteral("Override"));
        if (firstOverride.isNull())
            root.appendChild(d);
        else
            root.insertBefore(d, firstOverride);
        defaults.insert(extension, type);
    }

    void readContentTypes() {
        defaults.clear();
        overrides.clear();
        for (QDomElement e = contentTypesRoot().firstChildElement(); !e.isNull();
             e = e.nextSiblingElement()) {
            if (e.tagName() == u"Default")
                defaults.insert(caseKey(e.attribute(QStringLiteral("Extension"))),
                                e.attribute(QStringLiteral("ContentType")));
            else if (e.tagName() == u"Override")
                overrides.insert(caseKey(resolveTarget(QString(), e.attribute(QStringLiteral("PartName")))),
                                 e.attribute(QStringLiteral("ContentType")));
        }
    }

    // An override for the part beats the default of its extension. The result is empty when the
    // package declares neither.
    QString contentTypeOf(const QString& part) const {
        const auto o = overrides.find(caseKey(part));
        if (o != overrides.end()) return *o;
        return defaults.value(extensionOf(part));
    }

    // The main part's relationships, made when it has none.
    QDomDocument& mainRels() {
        // The part is created on demand, along with the content type for its extension if that is
        // not declared yet.
        if (!has(mainRelsName)) {
            QDomDocument doc;
            QString ignored;
            parseXml(kEmptyRels, &doc, &ignored);
            putXml(mainRelsName, doc);
            if (!defaults.contains(QStringLiteral("rels"))) addDefault(QStringLiteral("rels"), kCtRels);
        }
        return xml(mainRelsName);
    }

    QString addRelationship(QDomDocument& rels, const QString& type, const QString& target, bool external,
                            bool main) {
        QString id;
        // For the main part the set and the counter filled by buildIndex are used, so that must
        // have run. The loop guards against ids the counter does not cover, as idAfter passes over
        // very large numbers.
        if (main) {
            do
                id = QStringLiteral("rId%1").arg(nextRelId++);
            while (relIds.contains(id));
            relIds.insert(id);
        } else {
            // Other parts are not indexed, so their ids are read each time: rId1, rId4 and "x"
            // lead to rId5.
            int next = 1;
            for (const Relationship& r : relationshipsOf(rels))
                next = idAfter(next, r.id, QStringLiteral("rId"));
            id = QStringLiteral("rId%1").arg(next);
        }
        QDomElement e = rels.createElement(QStringLiteral("Relationship"));
        e.setAttribute(QStringLiteral("Id"), id);
        e.setAttribute(QStringLiteral("Type"), type);
        e.setAttribute(QStringLiteral("Target"), target);
        if (external) e.setAttribute(QStringLiteral("TargetMode"), QStringLiteral("External"));
        rels.documentElement().appendChild(e);
        return id;
    }

    // A new XML part of the main part (styles, numbering), with its
    // relationship and content type.
    void addMainXmlPart(const QString& name, const char* root, const QString& relType,
                        const QString& contentType) {
        // Expects a name that is not in use and an index already holding the main part's
        // relationship ids, from which the new id is drawn. The target is written relative to the
        // main part's folder.
        QDomDocument doc;
        QString ignored;
        parseXml(QByteArray(root), &doc, &ignored);
        putXml(name, doc);
        addRelationship(mainRels(), relType, relativeTarget(mainName, name), false, true);
        addOverride(name, contentType);
    }

    QString freshPartName(const QString& like) {
        const QString folder = folderOf(like);
        QString file = like.mid(folder.isEmpty() ? 0 : folder.size() + 1);
        const qsizetype dot = file.lastIndexOf(u'.');
        const QString ext = dot < 0 ? QString() : file.mid(dot);
        QString stem = dot < 0 ? file : file.left(dot);
        // The number at the end is replaced, not extended: "word/media/image12.png" becomes
        // image1.png, image2.png and so on in the same folder, whichever is free first.
        while (!stem.isEmpty() && stem.back().isDigit())
            stem.chop(1);
        // A name made of digits only, such as "7.png", would leave nothing to number.
        if (stem.isEmpty()) stem = QStringLiteral("part");
        const QString base = (folder.isEmpty() ? QString() : folder + u'/') + stem;
        // The counter is kept for each stem and extension, so a long row of pictures does not try
        // the same taken names again. A new entry starts as 0 and is raised to 1.
        int& n = nextPartNumber[caseKey(base + ext)];
        if (n < 1) n = 1;
        QString name;
        do
            name = base + QString::number(n++) + ext;
        while (partKeys.contains(caseKey(name)));
        return name;
    }

    void buildIndex();
};

const char* const kEmptyNumbering =
    R"(<w:numbering xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"/>)";
const char* const kEmptyStyles =
    R"(<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"/>)";

// Reads a package into a new document; null with the error and reason when
// it is not a word-processing document.
template <typename T>
std::unique_ptr<T> loadPackage(std::vector<ZipEntry> entries, WordError* error, QString* message) {
    // Works on a package of its own and hands it over only when finished; on failure it is dropped
    // and the caller's document is untouched. `error` and `message` must not be null.
    auto d = std::make_unique<T>();
    for (ZipEntry& e : entries)
        d->putBytes(e.name, e.bytes);
    auto fail = [&](WordError e, const QString& why) {
        *error = e;
        *message = why;
        return nullptr;
    };

    if (!d->has(kContentTypes))
        return fail(WordError::NoMainPart,
                    QStringLiteral("The package has no content types ([Content_Types].xml)"));
    QString why;
    if (!d->parsePart(kContentTypes, &why)) return fail(WordError::BadXml, why);
    d->readContentTypes();

    // The main part is the one the package's relationships name.
    if (d->has(kPackageRels)) {
        if (!d->parsePart(kPackageRels, &why)) return fail(WordError::BadXml, why);
        for (const Relationship& r : relationshipsOf(d->xml(kPackageRels))) {
            // An external target is an address, not a part. Of several relationships of one kind
            // the first is taken.
            if (r.external) continue;
            if (d->mainName.isEmpty() && typeIs(r.type, QStringLiteral("officeDocument")))
                d->mainName = resolveTarget(QString(), r.target);
            if (d->coreName.isEmpty() && typeIs(r.type, QStringLiteral("core-properties")))
                d->coreName = resolveTarget(QString(), r.target);
        }
    } else {
        // Without package relationships the usual name of the main part is tried; the test below
        // decides whether it is there.
        d->mainName = QStringLiteral("word/document.xml");
    }
    if (d->mainName.isEmpty() || !d->has(d->mainName))
        return fail(WordError::NoMainPart, QStringLiteral("The package has no main document part"));
    if (!d->parsePart(d->mainName, &why)) return fail(WordError::BadXml, why);
    const QDomElement root = d->xml(d->mainName).documentElement();
    d->body = firstChildNamed(root, QStringLiteral("w:body"));
    if (root.tagName() != u"w:document" || d->body.isNull())
        return fail(
            WordError::NoMainPart,
            QStringLiteral("The main part %1 is not a word-processing document body").arg(d->mainName));

    d->mainRelsName = relsPartOf(d->mainName);
    if (d->has(d->mainRelsName)) {
        if (!d->parsePart(d->mainRelsName, &why)) return fail(WordError::BadXml, why);
        for (const Relationship& r : relationshipsOf(d->xml(d->mainRelsName))) {
            if (r.external) continue;
            const QString target = resolveTarget(d->mainName, r.target);
            // A relationship whose part is not in the package is passed over here, so the document
            // still opens.
            if (target.isEmpty() || !d->has(target)) continue;
            // Null for a header and set for styles and numbering. It also chooses the check:
            // headers are parsed at once, because Replace and Text work on them, while the other
            // two are only scanned and stay as bytes until an append needs their trees.
            QString* slot = nullptr;
            if (typeIs(r.type, QStringLiteral("header"))) {
                if (!d->headerNames.contains(target)) d->headerNames.append(target);
            } else if (typeIs(r.type, QStringLiteral("styles"))) {
                slot = &d->stylesName;
            } else if (typeIs(r.type, QStringLiteral("numbering"))) {
                slot = &d->numberingName;
            } else {
                continue;
            }
            if (slot && slot->isEmpty()) *slot = target;
            if (slot ? !checkXml(d->parts[target].bytes, &why) : !d->parsePart(target, &why))
                return fail(WordError::BadXml,
                            slot ? QStringLiteral("The part %1 is not well-formed XML: %2").arg(target, why)
                                 : why);
        }
    }
    // Text and Replace go through the headers in this order, whatever order the relationships
    // have. It is by characters, so header10.xml comes before header2.xml.
    d->headerNames.sort();
    // The package keeps the date of its properties, so that it saves as it
    // was read. A properties part that does not parse is replaced when
    // properties are set.
    if (!d->coreName.isEmpty() && d->has(d->coreName) && d->parsePart(d->coreName, &why)) {
        const QDomElement modified =
            firstChildNamed(d->xml(d->coreName).documentElement(), QStringLiteral("dcterms:modified"));
        const QDateTime when = QDateTime::fromString(modified.text().trimmed(), Qt::ISODate);
        // A missing or unreadable date is no error; `when` then stays invalid.
        if (when.isValid()) d->when = when;
    }
    return d;
}

template <typename T> std::unique_ptr<T> blankPackage() {
    // The constants go through loadPackage like a file from disk, so that body, part names and
    // content types are set up by the same code.
    std::vector<ZipEntry> entries = {
        {kContentTypes, xmlBytes(kBlankContentTypes)},
        {kPackageRels, xmlBytes(kBlankPackageRels)},
        {QStringLiteral("word/document.xml"), xmlBytes(kBlankDocument)},
        {QStringLiteral("word/styles.xml"), xmlBytes(kBlankStyles)},
        {QStringLiteral("word/settings.xml"), xmlBytes(kBlankSettings)},
        {QStringLiteral("word/_rels/document.xml.rels"), xmlBytes(kBlankDocumentRels)},
        {QStringLiteral("docProps/core.xml"), xmlBytes(kBlankCore)},
        {QStringLiteral("docProps/app.xml"), xmlBytes(kBlankApp)},
    };
    WordError error = WordError::None;
    QString message;
    auto d = loadPackage<T>(std::move(entries), &error, &message);
    Q_ASSERT(d);
    // Every part written from its tree, touched or not.
    for (auto& [name, part] : d->parts)
        d->xml(name);
    return d;
}

// Runs once for each package; after that the functions that hand out ids keep the index current.
// It also creates a styles part if there is none, so the package can change here even when the
// appended text needs no styles.
void Package::buildIndex() {
    if (indexed) return;
    indexed = true;
    // First in order, because adding a styles part below already draws a relationship id.
    for (const Relationship& r : relationshipsOf(mainRels())) {
        relIds.insert(r.id);
        nextRelId = idAfter(nextRelId, r.id, QStringLiteral("rId"));
    }
    if (stylesName.isEmpty()) {
        // Placed beside the main part, normally word/styles.xml. If a part of that name is there
        // without being linked as styles, the new one is called styles1.xml or the next free
        // number.
        stylesName = resolveTarget(mainName, QStringLiteral("styles.xml"));
        if (partKeys.contains(caseKey(stylesName))) stylesName = freshPartName(stylesName);
        addMainXmlPart(stylesName, kEmptyStyles, kTypeStyles, kCtStyles);
    }
    for (QDomElement s = xml(stylesName).documentElement().firstChildElement(); !s.isNull();
         s = s.nextSiblingElement())
        if (s.tagName() == u"w:style") styleIds.insert(s.attribute(QStringLiteral("w:styleId")));
    if (!numberingName.isEmpty()) {
        for (QDomElement e = xml(numberingName).documentElement().firstChildElement(); !e.isNull();
             e = e.nextSiblingElement()) {
            if (e.tagName() == u"w:num") {
                nextNumId = idAfter(nextNumId, e.attribute(QStringLiteral("w:numId")));
            } else if (e.tagName() == u"w:abstractNum") {
                nextAbstractNumId =
                    idAfter(nextAbstractNumId, e.attribute(QStringLiteral("w:abstractNumId")));
                const QDomElement nsid = firstChildNamed(e, QStringLiteral("w:nsid"));
                // Kept in upper case, since these are hexadecimal values and "5a" and "5A" are the
                // same one.
                if (!nsid.isNull()) nsids.insert(nsid.attribute(QStringLiteral("w:val")).toUpper());
            }
        }
    }
    // Body and headers are scanned into the same two counters, so that an id given to appended
    // text is not one a header already uses.
    auto scanIds = [this](const QDomElement& root) {
        forEachElement(root, [this](const QDomElement& e) {
            const QString name = e.tagName();
            if (name == u"wp:docPr")
                nextDocPrId = idAfter(nextDocPrId, e.attribute(QStringLiteral("id")));
            else if (name == u"w:bookmarkStart")
                nextBookmarkId = idAfter(nextBookmarkId, e.attribute(QStringLiteral("w:id")));
        });
    };
    scanIds(xml(mainName).documentElement());
    for (const QString& h : headerNames)
        scanIds(xml(h).documentElement());
}

} // namespace

// A named type on top of Package, so that the helper functions above can take a Package& without
// access to WordDocument's private Impl.
struct WordDocument::Impl : Package {};

WordDocument::WordDocument() : d_(blankPackage<Impl>()) {}
// Defined here and not in the header because destroying the package needs the complete type of
// Impl.
WordDocument::~WordDocument() = default;
// A document that was moved from has no package left. It may be destroyed or assigned to; other
// methods would follow a null pointer.
WordDocument::WordDocument(WordDocument&&) noexcept = default;
WordDocument& WordDocument::operator=(WordDocument&&) noexcept = default;

bool WordDocument::Open(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        d_->lastError = WordError::Unreadable;
        if (error) *error = QStringLiteral("Cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    // The package's entries are capped when read; a file far beyond the cap
    // is not read into memory at all.
    if (file.size() > 2 * kZipDefaultMaxEntrySize) {
        d_->lastError = WordError::Unreadable;
        if (error) *error = QStringLiteral("Cannot read %1: the file is too large for a document").arg(path);
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll returns what it got even when reading broke off, so the error state has to be asked
    // separately.
    if (file.error() != QFileDevice::NoError) {
        d_->lastError = WordError::Unreadable;
        if (error) *error = QStringLiteral("Cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    QString why;
    // OpenBytes has already set the error code; only the path is put in front of its message.
    if (!OpenBytes(bytes, &why)) {
        if (error) *error = path + QStringLiteral(": ") + why;
        return false;
    }
    return true;
}

bool WordDocument::OpenBytes(const QByteArray& bytes, QString* error) {
    // An error code goes into the document that stays, which is otherwise unchanged.
    ZipArchiveReadResult zip = ReadZipArchiveBytes(bytes);
    if (!zip.ok()) {
        d_->lastError = WordError::NotAZip;
        if (error) *error = QStringLiteral("Not a word-processing document (.docx): %1").arg(zip.message);
        return false;
    }
    WordError why = WordError::None;
    QString message;
    std::unique_ptr<Impl> loaded = loadPackage<Impl>(std::move(zip.entries), &why, &message);
    if (!loaded) {
        d_->lastError = why;
        if (error) *error = message;
        return false;
    }
    // Replaces trees, index and error code in one step: after a good open LastError() is None
    // again.
    d_ = std::move(loaded);
    return true;
}

WordError WordDocument::LastError() const {
    return d_->lastError;
}

int WordDocument::Replace(const QString& find, const QString& value, WordStory story) {
    // An empty search text would be found at each position.
    if (find.isEmpty()) return 0;
    const QString clean = cleanValue(value);
    if (story == WordStory::Body) return replaceInRoot(d_->body, find, clean);
    int count = 0;
    // Anything but the body means the headers of the document, one after the other, with the
    // counts added up.
    for (const QString& h : d_->headerNames)
        count += replaceInRoot(d_->xml(h).documentElement(), find, clean);
    return count;
}

int WordDocument::ReplacePlaceholder(int n, const QString& value, WordStory story) {
    // ReplacePlaceholder(1, ...) looks for "[1]". The closing bracket keeps it from matching the
    // start of "[12]".
    return Replace(QStringLiteral("[%1]").arg(n), value, story);
}

namespace {

// What one AppendBody carries over, the source's look-ups and the ids given
// so far, so that a part or list used twice is copied once.
struct AppendContext {
    const Package& s;
    Package& t;
    // Handles into the source's own trees. They are only read: what goes into the target is a copy
    // made by importNode.
    QHash<QString, QDomElement> sourceStyles;
    QHash<QString, QDomElement> sourceNums, sourceAbstracts;
    bool stylesRead = false, numberingRead = false;
    QHash<QString, Relationship> sourceRels;
    QHash<QString, QString> sourceDefaults, sourceOverrides;
    // From the source's id or part name to the one given here. An entry is made as soon as the new
    // name is known, so that a second use, or a reference leading back, finds it.
    QHash<QString, QString> relMap, partMap, numMap, abstractMap, bookmarkMap;
    // Stays "r" unless the source's root binds the relationships namespace to another prefix.
    QString relPrefix = QStringLiteral("r");
    // Prefixes met in copied styles and lists. They are gathered while copying and declared on the
    // target's root elements at the end of AppendBody.
    QSet<QString> stylePrefixes, numberingPrefixes;
    QString error;

    AppendContext(const Package& source, Package& target) : s(source), t(target) {}
};

QString sourceContentType(const AppendContext& c, const QString& part) {
    const auto o = c.s.overrides.find(caseKey(part));
    if (o != c.s.overrides.end()) return *o;
    return c.s.defaults.value(extensionOf(part));
}

// Declared ahead: copying a part copies its relationships, and those copy further parts.
QString copyPart(AppendContext& c, const QString& source);

// True when the part and every part its relationships lead to are there.
bool checkPartClosure(const Package& s, const QString& part, QSet<QString>& checked, QString* why) {
    if (checked.contains(part)) return true;
    // Marked before its relationships are followed, so two parts that point at each other do not
    // recurse for ever. A failed part is not asked about again, since the append ends there.
    checked.insert(part);
    if (part.isEmpty() || !s.has(part)) {
        *why = QStringLiteral("The part \"%1\" the appended text refers to is missing").arg(part);
        return false;
    }
    const QString relsName = relsPartOf(part);
    if (!s.has(relsName)) return true;
    // Parsed into a tree of its own, so that the check leaves both packages as they are.
    QDomDocument rels;
    QString error;
    if (!parseXml(s.bytesOf(relsName), &rels, &error)) {
        *why = QStringLiteral("The part %1 is not well-formed XML: %2").arg(relsName, error);
        return false;
    }
    for (const Relationship& r : relationshipsOf(rels))
        if (!r.external && !checkPartClosure(s, resolveTarget(part, r.target), checked, why)) return false;
    return true;
}

// The part's own relationships, their targets copied too.
bool copyPartRelationships(AppendContext& c, const QString& source, const QString& copy) {
    const QString relsName = relsPartOf(source);
    if (!c.s.has(relsName)) return true;
    QDomDocument rels;
    QString why;
    if (!parseXml(c.s.bytesOf(relsName), &rels, &why)) {
        c.error = QStringLiteral("The part %1 is not well-formed XML: %2").arg(relsName, why);
        return false;
    }
    for (QDomElement e = rels.documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement()) {
        if (e.tagName() != u"Relationship") continue;
        // An external relationship is carried over as it stands, its target being independent of
        // where the part lies.
        if (e.attribute(QStringLiteral("TargetMode"))
                .compare(QLatin1String("External"), Qt::CaseInsensitive) == 0)
            continue;
        const QString target = resolveTarget(source, e.attribute(QStringLiteral("Target")));
        const QString copied = copyPart(c, target);
        if (copied.isEmpty()) return false;
        // Only the target changes. The id stays, because the copied bytes of the part name it and
        // are not rewritten.
        e.setAttribute(QStringLiteral("Target"), relativeTarget(copy, copied));
    }
    c.t.putBytes(relsPartOf(copy), serializeXml(rels));
    return true;
}

// Copies a part of the source package into this one under a fresh name
// (or finds the copy made before); empty with the reason when it is missing.
QString copyPart(AppendContext& c, const QString& source) {
    if (source.isEmpty() || !c.s.has(source)) {
        c.error = QStringLiteral("The part \"%1\" the appended text refers to is missing").arg(source);
        return {};
    }
    const auto done = c.partMap.find(source);
    // A part used twice by the appended text is copied once.
    if (done != c.partMap.end()) return *done;
    const QByteArray bytes = c.s.bytesOf(source);
    const QString type = sourceContentType(c, source);
    const bool ownRels = c.s.has(relsPartOf(source));
    // A part without relationships of its own that this package already
    // holds a copy of (the same picture in several parts) is shared.
    QByteArray key;
    // A part with relationships is not shared this way: equal bytes may name equal ids that lead
    // to different parts.
    if (!ownRels) {
        // The type belongs to the key, so that equal bytes declared as different types stay
        // separate. The table is the target package's, so sharing also works from one append to
        // the next.
        key = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1) + type.toUtf8();
        const auto same = c.t.copiedParts.find(key);
        if (same != c.t.copiedParts.end()) {
            c.partMap.insert(source, *same);
            return *same;
        }
    }
    const QString name = c.t.freshPartName(source);
    // Noted before the relationships are followed; a part that leads back to this one then gets
    // this name instead of a second copy.
    c.partMap.insert(source, name);
    c.t.putBytes(name, bytes);
    const QString ext = extensionOf(name);
    // Follows the source's way of declaring: an override stays an override, an extension new here
    // gets a default, and one known here with another type gets an override for this part alone. A
    // png that both declare as image/png adds nothing.
    if (c.s.overrides.contains(caseKey(source))) {
        c.t.addOverride(name, type);
    } else if (!c.t.defaults.contains(ext)) {
        c.t.addDefault(ext, type.isEmpty() ? guessedContentType(ext) : type);
    } else if (!type.isEmpty() && c.t.defaults.value(ext) != type) {
        c.t.addOverride(name, type);
    }
    if (ownRels && !copyPartRelationships(c, source, name)) return {};
    if (!ownRels) c.t.copiedParts.insert(key, name);
    return name;
}

// The relationship of this main part that stands for the source's `id`.
QString copyRelationship(AppendContext& c, const QString& id) {
    const auto done = c.relMap.find(id);
    if (done != c.relMap.end()) return *done;
    const auto r = c.sourceRels.find(id);
    if (r == c.sourceRels.end()) {
        c.error =
            QStringLiteral("The appended text refers to the relationship \"%1\", which its document lacks")
                .arg(id);
        return {};
    }
    // An external target, such as a web link, is taken over unchanged; for a part the target is
    // worked out anew, as the copy may have another name and the main part another folder.
    QString target = r->target;
    if (!r->external) {
        const QString copied = copyPart(c, resolveTarget(c.s.mainName, r->target));
        if (copied.isEmpty()) return {};
        target = relativeTarget(c.t.mainName, copied);
    }
    const QString newId = c.t.addRelationship(c.t.mainRels(), r->type, target, r->external, true);
    // Kept so that several uses of one id, say a picture shown twice, share one relationship.
    c.relMap.insert(id, newId);
    return newId;
}

void copyStyle(AppendContext& c, const QString& id);
QString copyNumbering(AppendContext& c, const QString& numId);

void collectPrefixes(const QDomElement& root, QSet<QString>& prefixes) {
    // Names without a prefix add an empty string, which carryNamespaces skips.
    auto add = [&prefixes](const QDomElement& e) {
        prefixes.insert(prefixOf(e.tagName()));
        const QDomNamedNodeMap a = e.attributes();
        for (int i = 0; i < a.count(); ++i)
            prefixes.insert(prefixOf(a.item(i).nodeName()));
        // Alternate content names the prefixes it needs in a value.
        if (e.tagName().endsWith(u":Choice"))
            for (const QString& p : e.attribute(QStringLiteral("Requires")).split(u' ', Qt::SkipEmptyParts))
                prefixes.insert(p);
    };
    add(root);
    forEachElement(root, add);
}

// Remaps the list and style references inside copied numbering or style
// definitions.
void carryDefinitionReferences(AppendContext& c, const QDomElement& copy) {
    // Style ids keep their names, so a style only has to be present afterwards. List ids are
    // numbers that may mean another list here, so these references are rewritten.
    std::vector<QDomElement> numIds;
    QStringList styles;
    forEachElement(copy, [&](const QDomElement& e) {
        const QString name = e.tagName();
        if (name == u"w:numId")
            numIds.push_back(e);
        else if (name == u"w:pStyle" || name == u"w:rStyle" || name == u"w:tblStyle" ||
                 name == u"w:numStyleLink" || name == u"w:styleLink" || name == u"w:basedOn" ||
                 name == u"w:link" || name == u"w:next")
            styles.append(e.attribute(QStringLiteral("w:val")));
    });
    for (QDomElement& e : numIds)
        e.setAttribute(QStringLiteral("w:val"), copyNumbering(c, e.attribute(QStringLiteral("w:val"))));
    for (const QString& s : styles)
        copyStyle(c, s);
}

void readSourceStyles(AppendContext& c) {
    if (c.stylesRead) return;
    // Set before the early return too, so a source without styles is not looked at again.
    c.stylesRead = true;
    if (c.s.stylesName.isEmpty()) return;
    for (QDomElement e = c.s.xml(c.s.stylesName).documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement())
        if (e.tagName() == u"w:style") c.sourceStyles.insert(e.attribute(QStringLiteral("w:styleId")), e);
}

void readSourceNumbering(AppendContext& c) {
    if (c.numberingRead) return;
    c.numberingRead = true;
    if (c.s.numberingName.isEmpty()) return;
    for (QDomElement e = c.s.xml(c.s.numberingName).documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement()) {
        if (e.tagName() == u"w:num")
            c.sourceNums.insert(e.attribute(QStringLiteral("w:numId")), e);
        else if (e.tagName() == u"w:abstractNum")
            c.sourceAbstracts.insert(e.attribute(QStringLiteral("w:abstractNumId")), e);
    }
}

void copyStyle(AppendContext& c, const QString& id) {
    // A style this document already has is kept, and the appended text takes on its look: "Normal"
    // here wins over "Normal" there.
    if (id.isEmpty() || c.t.styleIds.contains(id)) return;
    readSourceStyles(c);
    const auto source = c.sourceStyles.find(id);
    // A reference to a style the source does not define either is left as it is.
    if (source == c.sourceStyles.end()) return;
    // Entered before the references are followed. Styles often point at each other, as a linked
    // paragraph and character style do, and without this the recursion would not end.
    c.t.styleIds.insert(id);
    QDomDocument& styles = c.t.xml(c.t.stylesName);
    // A node belongs to the document that made it, so it has to be imported before it can be put
    // into another tree.
    QDomElement copy = styles.importNode(*source, true).toElement();
    styles.documentElement().appendChild(copy);
    collectPrefixes(copy, c.stylePrefixes);
    carryDefinitionReferences(c, copy);
}

QDomDocument& targetNumbering(AppendContext& c) {
    // The part is made when the first list arrives, so text without lists adds no numbering part.
    // The name is stored before the part is added, and later calls go straight to the tree.
    if (c.t.numberingName.isEmpty()) {
        QString name = resolveTarget(c.t.mainName, QStringLiteral("numbering.xml"));
        if (c.t.partKeys.contains(caseKey(name))) name = c.t.freshPartName(name);
        c.t.numberingName = name;
        c.t.addMainXmlPart(name, kEmptyNumbering, kTypeNumbering, kCtNumbering);
    }
    return c.t.xml(c.t.numberingName);
}

QString copyAbstractNumbering(AppendContext& c, const QString& abstractId) {
    const auto done = c.abstractMap.find(abstractId);
    // Several list instances built on one definition share its one copy.
    if (done != c.abstractMap.end()) return *done;
    readSourceNumbering(c);
    const auto source = c.sourceAbstracts.find(abstractId);
    if (source == c.sourceAbstracts.end()) return {};
    QDomDocument& numbering = targetNumbering(c);
    QDomElement copy = numbering.importNode(*source, true).toElement();
    const QString newId = QString::number(c.t.nextAbstractNumId++);
    // Noted before the references are carried: a level may name a style whose own numbering leads
    // back to this definition.
    c.abstractMap.insert(abstractId, newId);
    copy.setAttribute(QStringLiteral("w:abstractNumId"), newId);
    // The list's identity must not be taken for one this document has.
    QDomElement nsid = firstChildNamed(copy, QStringLiteral("w:nsid"));
    if (!nsid.isNull()) {
        QString value = nsid.attribute(QStringLiteral("w:val")).toUpper();
        // The value is kept if it is free here; otherwise numbers from the counter, written as
        // eight hexadecimal digits, are tried until one is.
        while (c.t.nsids.contains(value))
            value = QStringLiteral("%1").arg(c.t.nextNsid++, 8, 16, QLatin1Char('0')).toUpper();
        nsid.setAttribute(QStringLiteral("w:val"), value);
        c.t.nsids.insert(value);
    }
    // Picture bullets live in the source's numbering part: the level keeps
    // its text bullet.
    std::vector<QDomElement> pictureBullets;
    forEachElement(copy, [&](const QDomElement& e) {
        if (e.tagName() == u"w:lvlPicBulletId") pictureBullets.push_back(e);
    });
    // Removed after the walk, because forEachElement steps on from the element it has just
    // visited.
    for (QDomElement& e : pictureBullets)
        e.parentNode().removeChild(e);
    // Every abstract definition stands before the first list instance.
    QDomElement root = numbering.documentElement();
    QDomElement firstNum = firstChildNamed(root, QStringLiteral("w:num"));
    // Without list instances the cleanup element, if there is one, marks the place, since
    // definitions have to come before it as well.
    if (firstNum.isNull()) firstNum = firstChildNamed(root, QStringLiteral("w:numIdMacAtCleanup"));
    if (firstNum.isNull())
        root.appendChild(copy);
    else
        root.insertBefore(copy, firstNum);
    collectPrefixes(copy, c.numberingPrefixes);
    carryDefinitionReferences(c, copy);
    return newId;
}

QString copyNumbering(AppendContext& c, const QString& numId) {
    // "0" means no list at all, and together with an empty id it is passed through without a new
    // number.
    if (numId.isEmpty() || numId == u"0") return numId;
    const auto done = c.numMap.find(numId);
    if (done != c.numMap.end()) return *done;
    readSourceNumbering(c);
    const auto source = c.sourceNums.find(numId);
    // A list the source does not define shows as no list.
    if (source == c.sourceNums.end()) return QStringLiteral("0");
    QDomDocument& numbering = targetNumbering(c);
    const QString newId = QString::number(c.t.nextNumId++);
    // Entered ahead for the same reason as in copyAbstractNumbering; if the definition turns out
    // to be missing, the entry is corrected to "0" below. The number drawn is then left unused,
    // which does no harm as ids need not be without gaps.
    c.numMap.insert(numId, newId);
    const QDomElement abstractRef = firstChildNamed(*source, QStringLiteral("w:abstractNumId"));
    const QString abstractId = copyAbstractNumbering(c, abstractRef.attribute(QStringLiteral("w:val")));
    if (abstractId.isEmpty()) {
        c.numMap.insert(numId, QStringLiteral("0"));
        return QStringLiteral("0");
    }
    // The instance is imported whole, so its level overrides come along; its own number and its
    // link to the definition are then set to the new ids.
    QDomElement copy = numbering.importNode(*source, true).toElement();
    copy.setAttribute(QStringLiteral("w:numId"), newId);
    firstChildNamed(copy, QStringLiteral("w:abstractNumId"))
        .setAttribute(QStringLiteral("w:val"), abstractId);
    QDomElement root = numbering.documentElement();
    // Instances follow the definitions but have to stay before the cleanup element.
    const QDomElement cleanup = firstChildNamed(root, QStringLiteral("w:numIdMacAtCleanup"));
    if (cleanup.isNull())
        root.appendChild(copy);
    else
        root.insertBefore(copy, cleanup);
    return newId;
}

// Declares on `targetRoot` the namespace prefixes the copied content uses
// that it lacks, as the source declares them; a prefix this document binds
// otherwise is declared again on each copied element. Prefixes the source
// lets a reader ignore are ignorable here too.
void carryNamespaces(const QDomElement& sourceRoot, QDomElement targetRoot, const QSet<QString>& used,
                     std::vector<QDomElement>* copies) {
    // Finds the name of the Ignorable attribute under the source's own prefix. mid(6) cuts off
    // "xmlns:", so "xmlns:mc" gives "mc:Ignorable".
    const QString ignorableName = [&]() -> QString {
        const QDomNamedNodeMap a = sourceRoot.attributes();
        for (int i = 0; i < a.count(); ++i)
            if (a.item(i).nodeName().startsWith(u"xmlns:") && a.item(i).nodeValue() == kMcNs)
                return a.item(i).nodeName().mid(6) + QStringLiteral(":Ignorable");
        return QString();
    }();
    const QStringList sourceIgnorable =
        ignorableName.isEmpty() ? QStringList()
                                : sourceRoot.attribute(ignorableName).split(u' ', Qt::SkipEmptyParts);
    QStringList newlyIgnorable;
    QList<QString> sortedUsed(used.begin(), used.end());
    // A QSet has no fixed order; sorting keeps the list of ignorable prefixes, which is written in
    // this order, the same from run to run.
    std::sort(sortedUsed.begin(), sortedUsed.end());
    for (const QString& prefix : sortedUsed) {
        if (prefix.isEmpty() || prefix == u"xml" || prefix == u"xmlns") continue;
        const QString decl = QStringLiteral("xmlns:") + prefix;
        if (!sourceRoot.hasAttribute(decl)) continue; // declared inside the copied content
        const QString uri = sourceRoot.attribute(decl);
        if (!targetRoot.hasAttribute(decl)) {
            targetRoot.setAttribute(decl, uri);
            if (sourceIgnorable.contains(prefix)) newlyIgnorable.append(prefix);
        } else if (targetRoot.attribute(decl) != uri && copies) {
            // A declaration on the element itself overrides the root's for that element and what
            // is inside it, so the text already in this document keeps its own meaning of the
            // prefix.
            for (QDomElement& e : *copies)
                e.setAttribute(decl, uri);
        }
    }
    if (newlyIgnorable.isEmpty()) return;
    // The target's own compatibility prefix.
    QString mcPrefix;
    const QDomNamedNodeMap a = targetRoot.attributes();
    for (int i = 0; i < a.count(); ++i)
        if (a.item(i).nodeName().startsWith(u"xmlns:") && a.item(i).nodeValue() == kMcNs)
            mcPrefix = a.item(i).nodeName().mid(6);
    if (mcPrefix.isEmpty()) {
        mcPrefix = QStringLiteral("mc");
        if (targetRoot.hasAttribute(QStringLiteral("xmlns:mc"))) return; // bound otherwise: leave it
        targetRoot.setAttribute(QStringLiteral("xmlns:mc"), kMcNs);
    }
    const QString attr = mcPrefix + QStringLiteral(":Ignorable");
    // The names already listed stay in front, and a prefix is not listed twice.
    QStringList list = targetRoot.attribute(attr).split(u' ', Qt::SkipEmptyParts);
    for (const QString& p : newlyIgnorable)
        if (!list.contains(p)) list.append(p);
    targetRoot.setAttribute(attr, list.join(u' '));
}

// Paragraph properties alone still count as empty. A section break in them does not, since
// removing the paragraph would remove the section, and neither does a bookmark or a run.
bool isEmptyParagraph(const QDomElement& p) {
    if (p.tagName() != u"w:p") return false;
    for (QDomElement e = p.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (e.tagName() != u"w:pPr" || !firstChildNamed(e, QStringLiteral("w:sectPr")).isNull()) return false;
    return true;
}

} // namespace

// Works in three steps: copy the content and note its references, check that the parts behind them
// exist, then copy those and insert the text. A missing part is thus reported before this document
// changes.
bool WordDocument::AppendBody(const WordDocument& other, QString* error) {
    Impl& t = *d_;
    const Impl& s = *other.d_;
    // Lives for one call. Copies made for an earlier append are not found in its maps, but equal
    // parts still are through copiedParts.
    AppendContext c(s, t);

    // The source's look-ups (its styles and lists when first needed).
    if (s.has(s.mainRelsName))
        for (const Relationship& r : relationshipsOf(s.xml(s.mainRelsName)))
            c.sourceRels.insert(r.id, r);
    const QDomElement sourceRoot = s.xml(s.mainName).documentElement();
    {
        // The prefix is found by the namespace's address, so references are recognised even when
        // the source does not call it "r".
        const QDomNamedNodeMap a = sourceRoot.attributes();
        for (int i = 0; i < a.count(); ++i)
            if (a.item(i).nodeName().startsWith(u"xmlns:") && a.item(i).nodeValue() == kRelNs)
                c.relPrefix = a.item(i).nodeName().mid(6);
    }
    const QString relAttrPrefix = c.relPrefix + u':';

    // The copies, not yet in this document, and what they refer to.
    QDomDocument& doc = t.xml(t.mainName);
    std::vector<QDomElement> copies;
    // The copies belong to this document but hang nowhere in its tree until the end. The source's
    // closing w:sectPr is left out, so the appended text takes on the page setup in force here.
    for (QDomElement e = s.body.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (e.tagName() != u"w:sectPr") copies.push_back(doc.importNode(e, true).toElement());

    // One attribute that holds a relationship id, such as r:id or r:embed. The full name is kept
    // because an element can have more than one.
    struct RelRef {
        QDomElement element;
        QString attribute;
    };
    std::vector<RelRef> relRefs;
    std::vector<QDomElement> numIds, docPrs, bookmarks;
    QStringList styleRefs;
    QSet<QString> prefixes;
    // Section breaks name the other document's headers; comments and notes
    // live in its parts that are not carried over.
    for (const QDomElement& copy : copies) {
        // Gathered first and removed after the walk, and before the references are collected
        // below, so that nothing is copied for an element that goes.
        std::vector<QDomElement> drop;
        forEachElement(copy, [&drop](const QDomElement& e) {
            const QString name = e.tagName();
            if ((name == u"w:sectPr" && e.parentNode().nodeName() == u"w:pPr") ||
                name == u"w:commentRangeStart" || name == u"w:commentRangeEnd" ||
                name == u"w:commentReference" || name == u"w:footnoteReference" ||
                name == u"w:endnoteReference")
                drop.push_back(e);
        });
        for (QDomElement& e : drop)
            e.parentNode().removeChild(e);
    }
    for (const QDomElement& copy : copies) {
        collectPrefixes(copy, prefixes);
        auto visit = [&](const QDomElement& e) {
            const QString name = e.tagName();
            if (name == u"w:pStyle" || name == u"w:rStyle" || name == u"w:tblStyle" || name == u"w:numStyle")
                styleRefs.append(e.attribute(QStringLiteral("w:val")));
            else if (name == u"w:numId")
                numIds.push_back(e);
            else if (name == u"wp:docPr")
                docPrs.push_back(e);
            else if (name == u"w:bookmarkStart" || name == u"w:bookmarkEnd")
                bookmarks.push_back(e);
            // Any attribute with the relationships prefix counts, whatever its element, so kinds
            // of content not named here are covered too.
            const QDomNamedNodeMap a = e.attributes();
            for (int i = 0; i < a.count(); ++i)
                if (a.item(i).nodeName().startsWith(relAttrPrefix))
                    relRefs.push_back({e, a.item(i).nodeName()});
        };
        // forEachElement leaves out its root, yet the root can matter: a w:bookmarkStart may stand
        // directly in the body.
        visit(copy);
        forEachElement(copy, visit);
    }

    // Every relationship must be there, with the parts it leads to, before
    // anything changes here.
    QSet<QString> checked;
    for (const RelRef& r : relRefs) {
        const QString id = r.element.attribute(r.attribute);
        const auto rel = c.sourceRels.find(id);
        QString why;
        if (rel == c.sourceRels.end())
            why = QStringLiteral(
                      "The appended text refers to the relationship \"%1\", which its document lacks")
                      .arg(id);
        else if (!rel->external)
            checkPartClosure(s, resolveTarget(s.mainName, rel->target), checked, &why);
        if (!why.isEmpty()) {
            if (error) *error = why;
            return false;
        }
    }

    // The target changes from here on. The index must be ready before the first copyRelationship,
    // which draws an id from it.
    t.buildIndex();
    for (RelRef& r : relRefs) {
        const QString newId = copyRelationship(c, r.element.attribute(r.attribute));
        if (newId.isEmpty()) {
            // Checked above; kept for a package that changed meanwhile.
            if (error) *error = c.error;
            return false;
        }
        r.element.setAttribute(r.attribute, newId);
    }
    for (const QString& id : styleRefs)
        copyStyle(c, id);
    // Styles copied above may have brought lists with them. The map of lists is common to both, so
    // a list used by a style and by a paragraph is still one list.
    for (QDomElement& e : numIds)
        e.setAttribute(QStringLiteral("w:val"), copyNumbering(c, e.attribute(QStringLiteral("w:val"))));
    for (QDomElement& e : docPrs)
        e.setAttribute(QStringLiteral("id"), QString::number(t.nextDocPrId++));
    // Start and end of a bookmark carry the same id and must still do so afterwards: with 12 as
    // the next number, a pair with id 5 becomes a pair with id 12.
    for (QDomElement& e : bookmarks) {
        const QString old = e.attribute(QStringLiteral("w:id"));
        auto it = c.bookmarkMap.find(old);
        if (it == c.bookmarkMap.end()) it = c.bookmarkMap.insert(old, QString::number(t.nextBookmarkId++));
        e.setAttribute(QStringLiteral("w:id"), *it);
    }

    // Comes after the copying, because the prefixes of styles and lists are known only then.
    // Styles and lists pass null in place of the copies, so for them only missing prefixes are
    // declared.
    carryNamespaces(sourceRoot, doc.documentElement(), prefixes, &copies);
    if (!c.stylePrefixes.isEmpty())
        carryNamespaces(s.xml(s.stylesName).documentElement(), t.xml(t.stylesName).documentElement(),
                        c.stylePrefixes, nullptr);
    if (!c.numberingPrefixes.isEmpty())
        carryNamespaces(s.xml(s.numberingName).documentElement(), t.xml(t.numberingName).documentElement(),
                        c.numberingPrefixes, nullptr);

    // A blank body (one empty paragraph) takes the appended text in its
    // place, as pasting into an empty document does.
    QDomElement sectPr;
    std::vector<QDomElement> bodyChildren;
    // The body's own w:sectPr must remain its last child, so it is remembered as the insertion
    // point and not counted as content.
    for (QDomElement e = t.body.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == u"w:sectPr")
            sectPr = e;
        else
            bodyChildren.push_back(e);
    }
    // With nothing to append the empty paragraph stays, as the body should not be left without
    // one.
    if (!copies.empty() && bodyChildren.size() == 1 && isEmptyParagraph(bodyChildren.front()))
        t.body.removeChild(bodyChildren.front());
    for (const QDomElement& copy : copies) {
        // Inserting before the same element each time keeps the copies in their order.
        if (sectPr.isNull())
            t.body.appendChild(copy);
        else
            t.body.insertBefore(copy, sectPr);
    }
    return true;
}

// The break sits in a paragraph of its own, which Text() shows as a form feed. A body that holds
// it is no longer blank, so a following AppendBody adds to it and replaces nothing.
void WordDocument::AppendPageBreak() {
    QDomDocument& doc = d_->xml(d_->mainName);
    QDomElement p = doc.createElement(QStringLiteral("w:p"));
    QDomElement r = doc.createElement(QStringLiteral("w:r"));
    QDomElement br = doc.createElement(QStringLiteral("w:br"));
    br.setAttribute(QStringLiteral("w:type"), QStringLiteral("page"));
    r.appendChild(br);
    p.appendChild(r);
    // The new paragraph goes in front of the closing section properties, as in AppendBody.
    QDomElement sectPr = d_->body.lastChildElement(QStringLiteral("w:sectPr"));
    if (sectPr.isNull())
        d_->body.appendChild(p);
    else
        d_->body.insertBefore(p, sectPr);
}

// Gives one line for each paragraph, those in table cells and text boxes included. A line break
// inside a paragraph is a line feed as well, so the result does not tell the two apart.
QString WordDocument::Text(WordStory story) const {
    QStringList lines;
    auto add = [&lines](const QDomElement& root) {
        std::vector<QDomElement> paragraphs;
        collectParagraphs(root, paragraphs);
        for (const QDomElement& p : paragraphs)
            lines.append(paragraphText(p));
    };
    if (story == WordStory::Body)
        add(d_->body);
    else
        for (const QString& h : d_->headerNames)
            add(d_->xml(h).documentElement());
    return lines.join(u'\n');
}

QStringList WordDocument::PartNames() const {
    // The same order in which ToBytes writes the entries.
    return d_->orderedNames();
}

QByteArray WordDocument::Part(const QString& name) const {
    // A parsed part is serialised at each call, so the bytes show the edits made so far. An
    // unknown name gives an empty array.
    return d_->bytesOf(name);
}

void WordDocument::SetProperties(const QString& title, const QString& creator, const QDateTime& when) {
    Impl& d = *d_;
    d.when = when;
    QDomDocument core;
    QString why;
    if (d.coreName.isEmpty() || !d.has(d.coreName) || !d.parsePart(d.coreName, &why)) {
        // No properties part, or one that does not parse: a new one.
        const bool known = !d.coreName.isEmpty();
        if (!known) d.coreName = QStringLiteral("docProps/core.xml");
        if (!known && d.partKeys.contains(caseKey(d.coreName))) d.coreName = d.freshPartName(d.coreName);
        parseXml(QByteArray(kBlankCore), &core, &why);
        d.putXml(d.coreName, core);
        if (!known) {
            if (!d.has(kPackageRels)) {
                QDomDocument rels;
                parseXml(QByteArray(kEmptyRels), &rels, &why);
                d.putXml(kPackageRels, rels);
            }
            // The target counts from the package root, so the part name serves as it is. The last
            // argument is false because these ids are separate from the main part's index.
            d.addRelationship(d.xml(kPackageRels), kTypeCore, d.coreName, false, false);
        }
        // The default for "xml" usually declares plain XML, so the part needs an override to be
        // recognised as properties.
        if (d.contentTypeOf(d.coreName) != kCtCore) d.addOverride(d.coreName, kCtCore);
    }
    QDomDocument& doc = d.xml(d.coreName);
    QDomElement root = doc.documentElement();
    const std::pair<const char*, const char*> namespaces[] = {
        {"xmlns:cp", "http://schemas.openxmlformats.org/package/2006/metadata/core-properties"},
        {"xmlns:dc", "http://purl.org/dc/elements/1.1/"},
        {"xmlns:dcterms", "http://purl.org/dc/terms/"},
        {"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"},
    };
    // The names below are written with these prefixes as they stand, and the tree does not check
    // them. A properties part from elsewhere may lack a declaration, and the output would then not
    // be valid XML with namespaces.
    for (const auto& [name, uri] : namespaces)
        if (!root.hasAttribute(QLatin1String(name)))
            root.setAttribute(QLatin1String(name), QLatin1String(uri));
    // The time is converted to UTC and cut to seconds: 14:30 at two hours ahead of UTC is written
    // as 12:30:00Z.
    const QString stamp = when.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
    const std::pair<QString, QString> values[] = {
        {QStringLiteral("dc:title"), title},
        {QStringLiteral("dc:creator"), creator},
        {QStringLiteral("cp:lastModifiedBy"), creator},
        {QStringLiteral("dcterms:created"), stamp},
        {QStringLiteral("dcterms:modified"), stamp},
    };
    for (const auto& [name, value] : values) {
        // An element that exists is emptied and used again, so there are no duplicates and other
        // properties stay. The created date is overwritten too, at each call.
        QDomElement e = firstChildNamed(root, name);
        if (e.isNull()) e = root.appendChild(doc.createElement(name)).toElement();
        while (!e.firstChild().isNull())
            e.removeChild(e.firstChild());
        const QString clean = cleanValue(value);
        if (!clean.isEmpty()) e.appendChild(doc.createTextNode(clean));
        // The core properties format requires this type on its two dates.
        if (name.startsWith(u"dcterms:"))
            e.setAttribute(QStringLiteral("xsi:type"), QStringLiteral("dcterms:W3CDTF"));
    }
}

QByteArray WordDocument::ToBytes() const {
    std::vector<ZipEntry> entries;
    for (const QString& name : d_->orderedNames())
        entries.push_back({name, d_->bytesOf(name)});
    // The entries carry the wall-clock time of the properties' date in UTC,
    // so that the bytes do not depend on the machine's time zone.
    QDateTime stamp;
    if (d_->when.isValid()) {
        // Zip times have no zone. Taking date and time of the UTC value into a QDateTime without a
        // zone makes 12:30Z appear as 12:30 in the archive on each machine.
        const QDateTime utc = d_->when.toUTC();
        stamp = QDateTime(utc.date(), utc.time());
    }
    QByteArray archive;
    QString ignored;
    // The message is not passed on: Save recognises a failure by an empty result.
    ZipArchiveBytes(entries, &archive, &ignored, stamp); // the names were checked when read or made
    return archive;
}

bool WordDocument::Save(const QString& path, QString* error) {
    // Doubles as the result: empty at the end means saved. That is why it is cleared after a good
    // write and filled with a general text when the writer gives no reason.
    QString why;
    if (path.isEmpty()) {
        why = QStringLiteral("No file name");
    } else {
        const QByteArray bytes = ToBytes();
        if (bytes.isEmpty())
            why = QStringLiteral("The document cannot be packed");
        else if (WriteFileAtomically(path, bytes, &why))
            why.clear();
        else if (why.isEmpty())
            why = QStringLiteral("write failed");
    }
    if (!why.isEmpty()) {
        d_->lastError = WordError::Unwritable;
        if (error) *error = QStringLiteral("Cannot write %1: %2").arg(path, why);
        return false;
    }
    // Clears the code of an earlier failure, so LastError() speaks of this save.
    d_->lastError = WordError::None;
    return true;
}

} // namespace zan
