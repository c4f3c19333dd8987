#pragma once
// Small text helpers shared by every layer: substitution, delimited fields,
// one-character texts, SQL quote doubling and the damper size text.
#include <QString>

namespace zan {

// Replaces every non-overlapping occurrence of pattern in target, from the
// left and case-sensitively. An empty pattern changes nothing. Always true.
bool ReplaceText(QString pattern, QString& target, const QString& replacement);

// Reads the field that starts at position and moves position past it.
// - position at or past the end: empty, position unchanged;
// - marker not empty: the field starts just after the first marker from
//   position (at 0 when there is none), e.g. to skip a label before a value;
// - the field ends before the first separator found from position, and
//   position moves one character past where that separator starts (the
//   separator is meant to be one character); without one the field is the
//   rest of the text and position moves to the end.
// "a;b;c" with ";" gives a, b, c, then an empty text. A negative position
// counts as 0.
QString ReadToken(const QString& text, int& position, const QString& separator, const QString& marker = {});

// A text holding exactly the one UTF-16 code unit.
QString CharToString(char16_t character);

// Doubles every single quote in place (a pair becomes four quotes) so the
// text can stand between single quotes in SQL; nothing else is changed and
// no quotes are added. Prefer bound parameters wherever a statement takes
// values: this is for texts that are stored as statement text.
QString& EscapeSqlQuotes(QString& text);
// The same on a copy; a null text gives an empty one.
QString BstrToSqlText(QString text);

// Reads a damper size text, "count x height x width" or "height x width" or
// a lone width, into the damper record's fields (x or X as the separator):
// "2x800x600" gives nserr 2, h 800, b 600 and sizeText "800x600";
// "800x600" gives nserr 1, h 800, b 600; "800" gives nserr 1, h 0, b 800.
// b and h start at 0; an empty text only sets nserr to 1. Otherwise
// sizeText becomes the text after the count and tipoX, tipoY 7 and 8.
// Numbers are leading decimal digits after optional blanks and a sign
// (0 when there are none).
void ParseDamperSizeText(const QString& text, int& nserr, double& h, double& b, QString& sizeText, int& tipoX,
                         int& tipoY);

// The integer the text starts with: optional blanks, an optional sign, then
// decimal digits; 0 when there are none. Clamped to the int range.
int LeadingInt(QStringView text);

} // namespace zan
