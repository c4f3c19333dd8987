/*
 * Translates a typed condition such as [Size] >= 10 AND (Type = 'A') into SQL text with a ? for
 * each value, plus the list of values to bind. A recursive descent parser reads it in one pass:
 * condition handles OR, conjunction AND, and comparison a parenthesised group or a column,
 * operator and value. The readers share one position and append to one result, so SQL and binds
 * grow in step. The first failure unwinds the whole parse through false returns.
 */
#include "airprops/formula/FormulaCondition.h"

#include <charconv>
#include <string>

namespace {

// Bounds the recursion, and so the stack, on long runs of opening parentheses: 32 nested groups
// parse, the 33rd fails.
constexpr int kMaxDepth = 32;

// Holds a view of the text and a reference to the column list, so both must outlive the parser.
// One object serves one run, since position and error are not reset.
class ConditionParser {
public:
    ConditionParser(QStringView text, const QStringList& columns, FormulaWhere* out)
        : s_(text), columns_(columns), out_(out) {}

    bool run() {
        skipBlanks();
        if (i_ >= s_.size()) return fail(QStringLiteral("empty condition"));
        if (!condition(0)) return false;
        skipBlanks();
        // Text left after a complete condition is an error, so A = 1 B = 2 is refused instead of
        // being cut off after the 1.
        if (i_ < s_.size()) return fail(QStringLiteral("unexpected text in condition"));
        return true;
    }

    QString error;
    int errorOffset = 0;

private:
    bool fail(const QString& why) {
        // The first message wins. The offset is the read position at that moment, counted in
        // UTF-16 units from the start of the text.
        if (error.isEmpty()) {
            error = why;
            errorOffset = int(i_);
        }
        return false;
    }

    void skipBlanks() {
        while (i_ < s_.size() && s_[i_].isSpace())
            ++i_;
    }

    static bool isNameStart(QChar c) { return c.isLetter() || c == u'_'; }
    static bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

    // Accepts a keyword (AND, OR) only as a whole word.
    bool keyword(QStringView word) {
        skipBlanks();
        const qsizetype n = word.size();
        if (i_ + n > s_.size() || s_.mid(i_, n).compare(word, Qt::CaseInsensitive) != 0) return false;
        // Keeps a longer word such as ORDER from being read as OR. The position moves only on a
        // match, apart from skipped blanks.
        if (i_ + n < s_.size() && isNameChar(s_[i_ + n])) return false;
        i_ += n;
        return true;
    }

    bool condition(int depth) {
        if (depth > kMaxDepth) return fail(QStringLiteral("condition nested too deeply"));
        if (!conjunction(depth)) return false;
        // OR is tried only once a conjunction has taken all its ANDs, so AND binds tighter: A = 1
        // OR B = 2 AND C = 3 groups the last two, as SQL does with the same text.
        while (keyword(u"OR")) {
            out_->sql += QLatin1String(" OR ");
            if (!conjunction(depth)) return false;
        }
        return true;
    }

    bool conjunction(int depth) {
        if (!comparison(depth)) return false;
        while (keyword(u"AND")) {
            out_->sql += QLatin1String(" AND ");
            if (!comparison(depth)) return false;
        }
        return true;
    }

    bool comparison(int depth) {
        skipBlanks();
        if (i_ < s_.size() && s_[i_] == u'(') {
            ++i_;
            out_->sql += u'(';
            // Only parentheses raise the depth; chains of AND and OR are loops and may be of any
            // length.
            if (!condition(depth + 1)) return false;
            skipBlanks();
            if (i_ >= s_.size() || s_[i_] != u')') return fail(QStringLiteral("missing ')' in condition"));
            ++i_;
            out_->sql += u')';
            return true;
        }
        QString column;
        if (!columnName(&column)) return false;
        QLatin1String op;
        if (!comparisonOperator(&op)) return false;
        FormulaCell value;
        if (!literal(&value)) return false;
        // Nothing is written until column, operator and value have all been read. The SQL gets the
        // quoted column and a fixed operator, while the value goes into binds, whose order must
        // match that of the ? marks.
        out_->sql += QuoteSqlIdentifier(column);
        out_->sql += u' ';
        out_->sql += op;
        out_->sql += QLatin1String(" ?");
        // Text compares without case, as the catalogue's queries always have.
        if (value.kind == FormulaCell::Text) out_->sql += QLatin1String(" COLLATE NOCASE");
        out_->binds.push_back(std::move(value));
        return true;
    }

    bool columnName(QString* column) {
        skipBlanks();
        const qsizetype start = i_;
        QStringView name;
        if (i_ < s_.size() && s_[i_] == u'[') {
            // Brackets admit names with blanks or punctuation, up to the first closing bracket;
            // there is no escape for a bracket inside the name.
            const qsizetype close = s_.indexOf(u']', i_ + 1);
            if (close < 0) return fail(QStringLiteral("missing ']' in condition"));
            name = s_.mid(i_ + 1, close - i_ - 1);
            i_ = close + 1;
        } else if (i_ < s_.size() && isNameStart(s_[i_])) {
            while (i_ < s_.size() && isNameChar(s_[i_]))
                ++i_;
            name = s_.mid(start, i_ - start);
        } else {
            return fail(QStringLiteral("column name expected in condition"));
        }
        for (const QString& c : columns_) {
            if (name.compare(c, Qt::CaseInsensitive) == 0) {
                *column = c;
                return true;
            }
        }
        // Steps back so that the reported offset marks the start of the name.
        i_ = start;
        return fail(QStringLiteral("no column %1 in the table").arg(name));
    }

    bool comparisonOperator(QLatin1String* op) {
        skipBlanks();
        const QChar c = i_ < s_.size() ? s_[i_] : QChar();
        const QChar d = i_ + 1 < s_.size() ? s_[i_ + 1] : QChar();
        if (c == u'=') {
            *op = QLatin1String("=");
            // The two-character operators are tested before plain < and >; otherwise <= 5 would be
            // read as < and fail on the = left over. Past the end both characters are null and
            // match nothing.
            i_ += 1;
        } else if (c == u'<' && d == u'>') {
            *op = QLatin1String("<>");
            i_ += 2;
        } else if (c == u'<' && d == u'=') {
            *op = QLatin1String("<=");
            i_ += 2;
        } else if (c == u'>' && d == u'=') {
            *op = QLatin1String(">=");
            i_ += 2;
        } else if (c == u'<') {
            *op = QLatin1String("<");
            i_ += 1;
        } else if (c == u'>') {
            *op = QLatin1String(">");
            i_ += 1;
        } else {
            return fail(QStringLiteral("comparison operator expected in condition"));
        }
        return true;
    }

    bool literal(FormulaCell* value) {
        skipBlanks();
        if (i_ >= s_.size()) return fail(QStringLiteral("value expected in condition"));
        const QChar q = s_[i_];
        if (q == u'\'' || q == u'"') {
            QString text;
            ++i_;
            for (;;) {
                if (i_ >= s_.size()) return fail(QStringLiteral("unterminated text in condition"));
                if (s_[i_] == q) {
                    // A doubled delimiter stands for one: 'it''s' gives it's. The other kind of
                    // quote needs no doubling, so "it's" gives the same text.
                    if (i_ + 1 < s_.size() && s_[i_ + 1] == q) {
                        text += q;
                        i_ += 2;
                        continue;
                    }
                    ++i_;
                    break;
                }
                text += s_[i_++];
            }
            *value = FormulaCell::ofText(text);
            return true;
        }
        // A number in C notation: sign, digits, one decimal point, exponent.
        const qsizetype start = i_;
        std::string digits;
        if (s_[i_] == u'+' || s_[i_] == u'-') digits += char(s_[i_++].unicode());
        bool isInteger = true;
        while (i_ < s_.size()) {
            const char16_t c = s_[i_].unicode();
            // A sign inside the number counts only right after the exponent letter: 1e-3 is one
            // value, while 5-3 stops after the 5.
            if ((c >= u'0' && c <= u'9') || c == u'.' || c == u'e' || c == u'E' ||
                ((c == u'+' || c == u'-') && !digits.empty() &&
                 (digits.back() == 'e' || digits.back() == 'E'))) {
                if (c == u'.' || c == u'e' || c == u'E') isInteger = false;
                digits += char(c);
                ++i_;
            } else {
                break;
            }
        }
        if (i_ < s_.size() && isNameChar(s_[i_])) digits.clear(); // 12AB is neither a number nor a text
        const char* first = digits.data();
        const char* last = first + digits.size();
        // std::from_chars accepts a leading minus but no plus, so the plus is dropped here.
        if (!digits.empty() && *first == '+') ++first;
        if (isInteger) {
            qint64 v = 0;
            auto r = std::from_chars(first, last, v);
            // An integer beyond 64 bits, such as 9223372036854775808, falls through and is read as
            // a real.
            if (first != last && r.ec == std::errc() && r.ptr == last) {
                *value = FormulaCell::ofInteger(v);
                return true;
            }
        }
        double d = 0.0;
        auto r = std::from_chars(first, last, d);
        // The whole run must be used up: 1.2.3 and 1e are refused, as is a real out of range such
        // as 1e999.
        if (first == last || r.ec != std::errc() || r.ptr != last) {
            i_ = start;
            return fail(QStringLiteral("value expected in condition"));
        }
        *value = FormulaCell::ofReal(d);
        return true;
    }

    QStringView s_;
    const QStringList& columns_;
    FormulaWhere* out_;
    qsizetype i_ = 0;
};

} // namespace

QString QuoteSqlIdentifier(const QString& name) {
    QString q = name;
    // Doubling embedded quotes keeps the name a single identifier: a"b becomes "a""b".
    q.replace(u'"', QLatin1String("\"\""));
    return u'"' + q + u'"';
}

bool ParseFormulaCondition(QStringView text, const QStringList& columns, FormulaWhere* out, QString* error,
                           int* errorOffset) {
    // Parsing fills a local result, so on failure the caller's out is untouched although SQL may
    // be half built. out must not be null; error and errorOffset may be, and are written only on
    // failure.
    FormulaWhere result;
    ConditionParser p(text, columns, &result);
    if (!p.run()) {
        if (error) *error = p.error;
        if (errorOffset) *errorOffset = p.errorOffset;
        return false;
    }
    *out = std::move(result);
    return true;
}
