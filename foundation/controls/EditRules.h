#pragma once
// Typing rules of the coloured and numeric edits, and reading their text as a
// number. No widgets here: the edits in views/ apply these rules to keys.
#include <QChar>
#include <QString>
#include <optional>

namespace zan::controls {

// Typed characters stop once the text holds one more than this many.
inline constexpr int kEditMaxChars = 50;

// The coloured edit's length rule for one typed character: it passes while
// the text holds at most maxChars characters; Backspace passes at one more.
bool EditHAccepts(int currentLength, bool isBackspace, int maxChars = kEditMaxChars);

// What the numeric edit does with one typed character.
enum class NumKey {
    Pass,    // goes on to the length rule as typed
    AsPoint, // a comma: the edit types a point instead
    Drop,    // refused
};
NumKey NumericKey(QChar ch, bool allowDecimal);

// True when every character of a text could have been typed into the numeric
// edit as it stands (digits, minus, and points when decimals are allowed).
// A pasted or dropped text must pass whole, or it is refused.
bool IsNumericEditText(const QString& text, bool allowDecimal);

// Reads a numeric edit's text: an optional minus, digits, and with decimals
// allowed one point and further digits, nothing else (C locale, no blanks).
// Text such as "1-2", "2..5" or "" is not a number.
std::optional<double> ReadEditNumber(const QString& text, bool allowDecimal);

enum class NumberCheck { Ok, Empty, NotANumber, OutOfRange };
struct NumberResult {
    NumberCheck check = NumberCheck::Empty;
    double value = 0.0; // meaningful only with NumberCheck::Ok
    bool ok() const { return check == NumberCheck::Ok; }
};
// Reads the text and checks it against an inclusive range.
NumberResult CheckEditNumber(const QString& text, bool allowDecimal, double minimum, double maximum);

// The leading number of a text as the C run time's wide atof reads it
// (leading blanks, sign, digits, point, exponent; 0 when there is none).
double LeadingNumber(const QString& text);

} // namespace zan::controls
