#pragma once
// A small INI document: sections of key=value lines, kept in file order.
//
// Section and key names are compared without regard to case and keep the
// spelling they were first written with. Blanks at the edges of lines, names
// and plain values are dropped; U+FEFF counts as a blank (a byte-order mark
// is only one at the start of the file). Whatever is read writes back as text
// that reads the same sections, keys and values. Values round-trip whatever
// they hold: a value is written as it stands unless it has blanks at either end,
// begins with a double quote or holds a control character; then it is written
// in double quotes with backslash escapes (\" \\ \n \r \t \xHH). A plain
// value is never unescaped, so folder values like ".\rpt\" stay readable.
//
// Reading never fails: a line that is neither a header, a comment (";" or
// "#" first), a blank line nor a key=value line is skipped and counted, and
// so are the lines under a header that cannot be read, up to the next header.
// Comments are kept in place. A key given twice keeps the later value.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zan {

class IniDocument {
public:
    IniDocument() = default;

    // Parses UTF-8 text (a UTF-8 byte-order mark is skipped; bytes that are
    // not valid UTF-8 are read as Latin-1).
    static IniDocument parse(const QByteArray& bytes);
    QByteArray serialize() const;

    std::optional<QString> value(const QString& section, const QString& key) const;
    // False (and nothing changed) when a name cannot be stored: an empty or
    // blank-edged name (U+FEFF included), a control character, "]" in a section name, "=" in
    // a key, or a key that begins with "[", ";" or "#".
    bool setValue(const QString& section, const QString& key, const QString& value);

    QStringList sections() const;
    QStringList keys(const QString& section) const;
    int skippedLines() const { return skipped_; }

    static bool isValidSectionName(const QString& name);
    static bool isValidKeyName(const QString& name);
    // The text a value is written as, and the value such a text reads as.
    static QString encodeValue(const QString& value);
    static QString decodeValue(const QString& text);

private:
    struct Line {
        QString key; // empty for a comment
        QString value;
        QString comment;
    };
    struct Section {
        QString name;
        std::vector<Line> lines;
    };

    Section* findSection(const QString& name);
    const Section* findSection(const QString& name) const;

    std::vector<Section> sections_; // the first one is unnamed (lines before any header)
    int skipped_ = 0;
};

} // namespace zan
