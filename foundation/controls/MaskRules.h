#pragma once
// The masked edit's typing rules and the date edit's text, without widgets.
//
// Mask characters: "0" a digit (with the date checks when they are on),
// "9" a digit or blank, "#" a digit, blank, "k" or "m", "?" a letter or
// blank, "L" a letter, "A" a letter or digit, "a" a letter, digit or blank,
// "&" any printable character; any other character is a literal position.
// The template has "_" at input positions and the literals elsewhere.
#include <QDate>
#include <QString>

namespace zan::controls {

struct MaskState {
    QString mask;
    QString templ;
    QString validChars; // accepted at any position
    QString current;    // the field's text
    QString restore;    // the text last set by the program (for Backspace)
    bool dateCheck = false;
    int caret = 0;
};

enum class MaskVerdict {
    Accepted, // the text and caret changed
    Dropped,  // refused without a sound (a date check failed)
    Beep,     // refused with a system beep
};

// A printable character typed at the start of the selection. A refused
// character leaves the state as it was.
MaskVerdict MaskTypeChar(MaskState& s, int selectionStart, QChar ch);
// Backspace with nothing selected (hasSelection false) at the caret.
MaskVerdict MaskBackspace(MaskState& s, bool hasSelection);

// Does ch fit the mask character m (the date checks aside)?
bool MaskCharFits(QChar m, QChar ch);

// When the field's text is shorter than the mask (an empty date, say), the
// rest is filled from the template, so that every position can be typed.
void MaskPadToTemplate(MaskState& s);

// The date edit's layout.
inline constexpr char16_t kDateMask[] = u"00/00/0000";
inline constexpr char16_t kDateTemplate[] = u"__/__/____";

// "dd/MM/yyyy" of a valid date; an empty text for the null (zero) date.
QString FormatDateText(const QDate& date);
// Reads "dd/MM/yyyy"; days that do not exist (31/02, 29/02 of a common
// year), an incomplete text or anything else gives an invalid date.
QDate ReadDateText(const QString& text);

} // namespace zan::controls
