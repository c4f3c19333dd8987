// The readers of hxsel's inputs. Numbers are converted with from_chars, so
// the environment's locale never changes what a value means.
#include "tools/hxsel/Inputs.h"

#include <charconv>
#include <cstdio>
#include <system_error>

namespace hxsel {

namespace {

// Only space and tab count. Line ends are left out on purpose: Trim drops CR from the tail alone,
// and LooksLikeJson tests CR and LF itself.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Returns a view into the caller's text, so the result is valid only as long as that text. A
// string of blanks gives an empty view.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// ASCII letters, digits and underscore, with no digit first: "P_1" passes, "1P" and "" do not.
// ParseLines applies this; names from JSON don't go through it.
bool IsName(std::string_view s) {
    if (s.empty()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !(digit && i > 0)) return false;
    }
    return true;
}

// Both parsers and LooksLikeJson call this first, because neither Trim nor SkipSpace treats the
// three mark bytes as blank.
std::string_view SkipBom(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return text;
}

std::string At(const std::string& source, int line, const std::string& what) {
    return source + ":" + std::to_string(line) + ": " + what;
}

// A JSON text walked byte by byte, with the line of the current byte.
class JsonReader {
public:
    // Holds a view and a reference, not copies: text and source must both outlive the reader.
    JsonReader(std::string_view text, const std::string& source) : text_(text), source_(source) {}

    // Appends one InputValue per member, in text order and with duplicate names kept. On failure
    // the members read so far stay in `out`, so the caller must go by the return value.
    bool Read(std::vector<InputValue>& out, std::string& error) {
        SkipSpace();
        if (!Take('{')) return Fail("expected '{' to open the object", error);
        SkipSpace();
        if (Take('}')) return End(error);
        for (;;) {
            SkipSpace();
            InputValue v;
            // Taken before the name is read; SkipSpace may move line_ on if the value stands on a
            // later line.
            v.line = line_;
            if (Peek() != '"') return Fail("expected a quoted name", error);
            if (!String(v.name, error)) return false;
            SkipSpace();
            if (!Take(':')) return Fail("expected ':' after \"" + v.name + "\"", error);
            SkipSpace();
            const char c = Peek();
            if (c == '"') {
                if (!String(v.text, error)) return false;
            } else if (c == '-' || c == '+' || c == '.' || (c >= '0' && c <= '9')) {
                // Gathers a run of number characters without checking its shape. "1-2" gets
                // through here and is refused only by ConvertShort or ConvertDouble, which must
                // consume the whole text.
                while (pos_ < text_.size()) {
                    const char d = text_[pos_];
                    if (!((d >= '0' && d <= '9') || d == '-' || d == '+' || d == '.' || d == 'e' || d == 'E'))
                        break;
                    v.text += d;
                    ++pos_;
                }
            } else {
                // Also the way out for true, false, null, nested objects and arrays.
                return Fail("the value of \"" + v.name + "\" is not a number or a string", error);
            }
            out.push_back(std::move(v));
            SkipSpace();
            // After a comma the loop insists on a quoted name, so a trailing comma as in {"A":1,}
            // is an error.
            if (Take(',')) continue;
            if (Take('}')) return End(error);
            return Fail("expected ',' or '}'", error);
        }
    }

private:
    // '\0' stands for the end of the text; no caller accepts it as a valid character, so the end
    // falls into their error branches.
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    bool Take(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // The one place that advances line_. That suffices because String refuses a raw newline.
    void SkipSpace() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '\n') {
                ++line_;
            } else if (c != ' ' && c != '\t' && c != '\r') {
                return;
            }
            ++pos_;
        }
    }

    bool Fail(const std::string& what, std::string& error) const {
        error = At(source_, line_, "malformed JSON: " + what);
        return false;
    }

    bool End(std::string& error) {
        SkipSpace();
        if (pos_ != text_.size()) return Fail("text after the closing '}'", error);
        return true;
    }

    // Takes code points up to U+FFFF, the most four hex digits can give, hence no four-byte form.
    // 0xE8 becomes C3 A8: 0xC0 | 3, then 0x80 | 0x28.
    static void AppendUtf8(std::string& s, unsigned cp) {
        if (cp < 0x80) {
            s += static_cast<char>(cp);
        } else if (cp < 0x800) {
            s += static_cast<char>(0xC0 | (cp >> 6));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            s += static_cast<char>(0xE0 | (cp >> 12));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // A quoted string at pos_, its escapes resolved.
    bool String(std::string& s, std::string& error) {
        ++pos_; // the opening quote
        for (;;) {
            if (pos_ >= text_.size()) return Fail("unterminated string", error);
            const char c = text_[pos_++];
            if (c == '"') return true;
            // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative
            // and be taken for control characters.
            if (c == '\n' || static_cast<unsigned char>(c) < 0x20)
                return Fail("control character in a string", error);
            if (c != '\\') {
                s += c;
                continue;
            }
            const char e = Peek();
            ++pos_;
            switch (e) {
            case '"':
                s += '"';
                break;
            case '\\':
                s += '\\';
                break;
            case '/':
                s += '/';
                break;
            case 'b':
                s += '\b';
                break;
            case 'f':
                s += '\f';
                break;
            case 'n':
                s += '\n';
                break;
            case 'r':
                s += '\r';
                break;
            case 't':
                s += '\t';
                break;
            case 'u': {
                unsigned cp = 0;
                const char* first = text_.data() + pos_;
                // The length is tested first so from_chars never reads past the text; the pointer
                // test demands that all four characters are hex digits.
                if (text_.size() - pos_ < 4 || std::from_chars(first, first + 4, cp, 16).ptr != first + 4)
                    return Fail("bad \\u escape", error);
                // Pairs are not joined, so a character above U+FFFF has to be written directly in
                // UTF-8, not as two escapes.
                if (cp >= 0xD800 && cp <= 0xDFFF) return Fail("surrogate in a \\u escape", error);
                pos_ += 4;
                AppendUtf8(s, cp);
                break;
            }
            default:
                return Fail("bad escape in a string", error);
            }
        }
    }

    std::string_view text_;
    const std::string& source_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

} // namespace

bool LooksLikeJson(std::string_view text) {
    text = SkipBom(text);
    for (const char c : text) {
        if (c == '{') return true;
        if (!IsBlank(c) && c != '\r' && c != '\n') return false;
    }
    return false;
}

bool ParseLines(std::string_view text, const std::string& source, std::vector<InputValue>& out,
                std::string& error) {
    text = SkipBom(text);
    int line = 0;
    while (!text.empty()) {
        // Counted before blank and comment lines are skipped, so reported numbers match the file.
        ++line;
        const std::size_t eol = text.find('\n');
        std::string_view raw = text.substr(0, eol);
        // The last line may lack its newline; then everything left is consumed and the loop ends.
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
        const std::string_view s = Trim(raw);
        if (s.empty() || s.front() == '#') continue;
        // The first '=' splits, so "A=b=c" gives the value "b=c". A '#' after the value is not a
        // comment but part of it.
        const std::size_t eq = s.find('=');
        if (eq == std::string_view::npos) {
            error = At(source, line, "malformed line, expected Name=value: " + std::string(s));
            return false;
        }
        const std::string_view name = Trim(s.substr(0, eq));
        const std::string_view value = Trim(s.substr(eq + 1));
        if (!IsName(name)) {
            error = At(source, line, "malformed line, not a name before '=': " + std::string(s));
            return false;
        }
        if (value.empty()) {
            error = At(source, line, "malformed line, no value after '=': " + std::string(s));
            return false;
        }
        out.push_back({std::string(name), std::string(value), line});
    }
    return true;
}

bool ParseJson(std::string_view text, const std::string& source, std::vector<InputValue>& out,
               std::string& error) {
    JsonReader reader(SkipBom(text), source);
    return reader.Read(out, error);
}

bool ConvertShort(std::string_view text, short& value) {
    // from_chars refuses a leading '+', so one is removed by hand. The check below then stops
    // "+-5" from passing as -5.
    const bool signedPlus = !text.empty() && text.front() == '+';
    if (signedPlus) text.remove_prefix(1);
    if (text.empty() || text.front() == '+' || (signedPlus && text.front() == '-')) return false;
    short v = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Out-of-range text such as "40000" sets ec; "12.5" stops at the point, leaving ptr short of
    // the end. Either way `value` keeps its old content.
    if (ec != std::errc() || ptr != text.data() + text.size()) return false;
    value = v;
    return true;
}

bool ConvertDouble(std::string_view text, double& value) {
    const bool signedPlus = !text.empty() && text.front() == '+';
    if (signedPlus) text.remove_prefix(1);
    if (text.empty() || text.front() == '+' || (signedPlus && text.front() == '-')) return false;
    double v = 0;
    // Same sign handling and whole-text rule as ConvertShort: "1,5" stops at the comma and fails,
    // and "1e400" fails as out of range.
    const auto [ptr, ec] =
        std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    if (ec != std::errc() || ptr != text.data() + text.size()) return false;
    value = v;
    return true;
}

} // namespace hxsel
