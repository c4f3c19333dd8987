#pragma once
// The inputs of an hxsel run: `Name=value` lines or a flat JSON object of
// the same names, read into (name, value text, line) in their order. Names
// and values are checked against the object later; here only the syntax.
#include <string>
#include <string_view>
#include <vector>

namespace hxsel {

struct InputValue {
    std::string name;
    std::string text; // the value as written (a JSON string without its quotes)
    int line = 0;     // 1-based line of the name
};

// True when the text, past blanks and a byte-order mark, opens with '{'.
bool LooksLikeJson(std::string_view text);

// Reads `Name=value` lines: blanks around the name and the value are
// dropped, CR before LF too; blank lines and lines whose first non-blank
// character is '#' are comments. False with "source:line: ..." in `error`
// on the first line that is not of that form.
bool ParseLines(std::string_view text, const std::string& source, std::vector<InputValue>& out,
                std::string& error);

// Reads one JSON object whose values are numbers or strings.
bool ParseJson(std::string_view text, const std::string& source, std::vector<InputValue>& out,
               std::string& error);

// The text as a short: a whole number from -32768 to 32767, optionally signed.
bool ConvertShort(std::string_view text, short& value);

// The text as a double in the C locale's notation (decimal point, optional
// exponent; "inf" and "nan" are numbers too).
bool ConvertDouble(std::string_view text, double& value);

} // namespace hxsel
