#pragma once
// A word-processing document (.docx, Office Open XML) held in memory: its
// package parts, with the main document part and the page-header parts
// parsed as XML.
//
// It replaces texts such as the numbered placeholders "[n]" in the body or in
// the page headers, also where the word processor split the text over several
// runs of one paragraph (the new text takes the first run's formatting);
// appends the body of another document (the styles, numbering and pictures
// that body refers to come along, under fresh relationship ids and part
// names); appends page breaks; and saves the package through the atomic file
// writer. The same content and the same date give the same bytes.
//
// Opening takes untrusted files: a file that is not a ZIP package, lacks its
// main part or holds XML that does not parse is refused with a reason, and
// the document is left as it was.
//
// The XML is read without namespace processing: element names are matched
// with the prefixes the word processor writes ("w:p", "w:r", "w:t").
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

namespace zan {

enum class WordError {
    None,
    Unreadable, // the file cannot be opened or read
    NotAZip,    // not a ZIP package, or a damaged one
    NoMainPart, // no main document part (word/document.xml or the one the package names)
    BadXml,     // a part that must be XML does not parse
    Unwritable, // the file cannot be written (folder missing, read-only, disk full)
};

// Where a replacement looks.
enum class WordStory {
    Body,    // the main document text
    Headers, // every page-header part
};

class WordDocument {
public:
    // A blank document: one empty paragraph, default styles, no header.
    WordDocument();
    ~WordDocument();
    WordDocument(WordDocument&&) noexcept;
    WordDocument& operator=(WordDocument&&) noexcept;
    WordDocument(const WordDocument&) = delete;
    WordDocument& operator=(const WordDocument&) = delete;

    // Replaces this document by the one in the file or the bytes; false with
    // the reason (and this document unchanged) when it cannot be read.
    bool Open(const QString& path, QString* error = nullptr);
    bool OpenBytes(const QByteArray& bytes, QString* error = nullptr);
    WordError LastError() const;

    // Replaces every occurrence of `find` in the story by `value` (matched
    // exactly, case included); the count of replacements. Paragraphs in
    // tables, hyperlinks and text boxes are searched too; a text box that
    // the package holds twice (drawing and its older fallback) counts twice.
    // Line breaks and tabs in the value become the word processor's breaks
    // and tabs; other control characters are dropped.
    int Replace(const QString& find, const QString& value, WordStory story = WordStory::Body);
    // Replace of the placeholder "[n]".
    int ReplacePlaceholder(int n, const QString& value, WordStory story = WordStory::Body);

    // Appends the body of `other` (all of it but its section properties) at
    // the end of this body, with the styles, numbering definitions and
    // pictures it uses; false with the reason, and this document unchanged,
    // when `other` holds a reference that cannot be carried over (a
    // relationship it lacks, a part that is missing). A style this document
    // has keeps its own definition; each append gets lists of its own
    // (numbered from their start); a picture already copied in is shared.
    // Section breaks inside the body, comment marks and note references are
    // left out: they belong to parts of `other` that do not come along. A
    // blank body (one empty paragraph) takes the appended text in its place,
    // as pasting into an empty document does.
    bool AppendBody(const WordDocument& other, QString* error = nullptr);
    // Appends a page break at the end of the body.
    void AppendPageBreak();

    // The text of the body or of the headers, paragraph by paragraph ("\n"
    // between paragraphs and for line breaks, "\t" for tabs, "\f" for page
    // breaks), for checks and look-ups.
    QString Text(WordStory story = WordStory::Body) const;
    // Names of the package's parts, in the order they are saved: the content
    // types, the package's relationships, then the others by name.
    QStringList PartNames() const;
    // The bytes of one part as they would be saved; empty when absent.
    QByteArray Part(const QString& name) const;

    // Document properties written into the package (title, creator as
    // author and last editor, `when` as the date of creation and last change,
    // in UTC). The package's entries are dated with `when` too (its UTC
    // wall-clock time, so that the bytes do not depend on the time zone); a
    // document read from a file keeps the date its properties hold.
    void SetProperties(const QString& title, const QString& creator, const QDateTime& when);

    // The package bytes; the same document gives the same bytes.
    QByteArray ToBytes() const;
    // Writes the package atomically: the old file stays whole when it fails
    // (WordError::Unwritable with the reason). A missing folder is made.
    bool Save(const QString& path, QString* error = nullptr);

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace zan
