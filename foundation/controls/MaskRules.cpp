/*
 * Applies an input mask to a field's text, one typed character or Backspace at a time, and
 * converts dates to and from day/month/year text. In the template an underscore marks a position
 * to fill; any other character is a literal that is typed for the user. MaskTypeChar works on a
 * copy of the MaskState and stores it back only on acceptance, while MaskBackspace changes the
 * state it is given.
 */
#include "foundation/controls/MaskRules.h"

#include <utility>

namespace zan::controls {

namespace {

bool isDigit(QChar ch) {
    return ch >= u'0' && ch <= u'9';
}

// Overwrites (or appends) one character at the caret and moves past it.
void put(MaskState& s, QChar ch) {
    const int c = s.caret;
    // Text shorter than the caret position is filled up first, so that the character lands at its
    // own position.
    while (s.current.size() < c)
        s.current += (c < s.templ.size() ? s.templ[s.current.size()] : QChar(u' '));
    if (c < s.current.size())
        s.current[c] = ch;
    else
        s.current += ch;
    s.caret = c + 1;
}

bool isLiteral(const MaskState& s, int pos) {
    return pos >= 0 && pos < s.templ.size() && s.templ[pos] != u'_';
}

QChar at(const QString& text, int pos) {
    return pos >= 0 && pos < text.size() ? text[pos] : QChar();
}

// The simple day and month checks of the date mask.
bool passesDateCheck(const MaskState& s, int pos, QChar ch) {
    // Positions 0 and 1 hold the day, 3 and 4 the month, and a second digit is judged by the first
    // one already in the text. After "3" a "2" is refused, but 31/02 passes here and is turned
    // down by ReadDateText.
    switch (pos) {
    case 0:
        return ch <= u'3';
    case 1:
        return at(s.current, 0) != u'3' || ch <= u'1';
    case 3:
        return ch <= u'1';
    case 4:
        return at(s.current, 3) != u'1' || ch <= u'2';
    default:
        return true;
    }
}

} // namespace

// Digits are ASCII only, while letters are those of any script, as QChar::isLetter tells.
bool MaskCharFits(QChar m, QChar ch) {
    const bool digit = isDigit(ch);
    const bool blank = ch == u' ';
    const bool letter = ch.isLetter();
    switch (m.unicode()) {
    case u'0':
        return digit;
    case u'9':
        return digit || blank;
    case u'#':
        return digit || blank || ch == u'k' || ch == u'm';
    case u'?':
        return letter || blank;
    case u'L':
        return letter;
    case u'A':
        return letter || digit;
    case u'a':
        return letter || digit || blank;
    case u'&':
        return ch.isPrint();
    default:
        return false; // a literal position
    }
}

void MaskPadToTemplate(MaskState& s) {
    while (s.current.size() < s.templ.size())
        s.current += s.templ[s.current.size()];
}

MaskVerdict MaskTypeChar(MaskState& state, int selectionStart, QChar ch) {
    // Worked on a copy: a refused character leaves the field as it was.
    MaskState s = state;
    MaskPadToTemplate(s);
    s.caret = selectionStart;
    int c = s.caret;
    if (c >= s.mask.size()) return MaskVerdict::Beep;
    if (isLiteral(s, c)) {
        put(s, s.templ[c]); // the control types the literal itself
        c = s.caret;
        if (c >= s.mask.size()) return MaskVerdict::Beep;
    }
    // A character listed in validChars skips both the mask test and the date check.
    if (!s.validChars.contains(ch)) {
        const QChar m = s.mask[c];
        if (!MaskCharFits(m, ch)) return MaskVerdict::Beep;
        if (m == u'0' && s.dateCheck && !passesDateCheck(s, c, ch)) return MaskVerdict::Dropped;
    }
    put(s, ch);
    // Stepping over the literal at once puts the caret where the next character belongs: with the
    // template "__/__/____", a digit typed at position 1 leaves it at 3.
    if (isLiteral(s, s.caret)) put(s, s.templ[s.caret]);
    state = std::move(s);
    return MaskVerdict::Accepted;
}

MaskVerdict MaskBackspace(MaskState& s, bool hasSelection) {
    const int c = s.caret;
    if (hasSelection || c < 1 || c > s.current.size()) return MaskVerdict::Beep;
    s.caret = c - 1;
    // Without a restore character for the position only the caret moves and the text stays.
    if (!s.restore.isEmpty() && s.caret < s.restore.size()) {
        put(s, s.restore[s.caret]);
        // put has moved the caret on, so it is set back: from caret 5, position 4 is restored and
        // the caret ends at 4.
        s.caret -= 1;
    }
    return MaskVerdict::Accepted;
}

QString FormatDateText(const QDate& date) {
    if (date.isNull() || !date.isValid()) return {};
    // Fixed layout: the mask expects two-digit day and month, four-digit year.
    return QStringLiteral("%1/%2/%3")
        .arg(date.day(), 2, 10, QChar(u'0'))
        .arg(date.month(), 2, 10, QChar(u'0'))
        .arg(date.year(), 4, 10, QChar(u'0'));
}

QDate ReadDateText(const QString& text) {
    if (text.size() != 10 || text[2] != u'/' || text[5] != u'/') return {};
    // Checked before toInt, which would also accept a sign or blanks, as in "+5".
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!isDigit(text[i])) return {};
    const int day = text.mid(0, 2).toInt();
    const int month = text.mid(3, 2).toInt();
    const int year = text.mid(6, 4).toInt();
    if (!QDate::isValid(year, month, day)) return {};
    return QDate(year, month, day);
}

} // namespace zan::controls
