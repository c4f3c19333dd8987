/*
 * Builds row filters as trees of shared, constant nodes, either from code through the factories
 * and operators or from text, and writes them back as text. For text, Criterion::parse runs a
 * recursive-descent Parser that pulls one token at a time from a Lexer. A Criterion without a root
 * is empty and stands for every row, whereas inside the parser a null node means failure. Each
 * node stores the depth of its subtree, which lets the parser limit the tree that nodeText later
 * walks by recursion. likeMatch stands apart and compares a text with a wildcard pattern.
 */
#include "platform/db/Criterion.h"

#include <QLocale>
#include <algorithm>
#include <vector>

namespace zan::db {

namespace {

using NodeP = std::shared_ptr<const Criterion::Node>;

// A qualified name ("T.[column]", "[T].[column]") has at most this many parts.
constexpr int kMaxNameParts = 8;

// left must not be null; right stays empty for Not.
std::shared_ptr<Criterion::Node> branch(Criterion::Node::Kind kind, NodeP left, NodeP right = {}) {
    auto n = std::make_shared<Criterion::Node>();
    n->kind = kind;
    // The depth has to be taken before the moves below, which leave left and right null.
    n->depth = 1 + std::max(left->depth, right ? right->depth : 0);
    n->left = std::move(left);
    n->right = std::move(right);
    return n;
}

// Joins a run of terms by one operator as a balanced tree: evaluated left
// to right as the run reads, but only log2(n) levels deep.
NodeP balanced(Criterion::Node::Kind kind, const std::vector<NodeP>& terms, std::size_t lo, std::size_t hi) {
    // The range must hold at least one term: with lo equal to hi the recursion would never reach
    // this case. Five terms split into two and three, and the three into one and two, so the tree
    // has three levels of joins where a chain would have four.
    if (hi - lo == 1) return terms[lo];
    const std::size_t mid = lo + (hi - lo) / 2;
    return branch(kind, balanced(kind, terms, lo, mid), balanced(kind, terms, mid, hi));
}

// Tokens of the text form.
struct Token {
    // text holds the name, the operator or, for Error, the message; value is set for Number and
    // Text. at is the zero-based start of the token, which error messages show plus one.
    enum Kind { End, Name, Number, Text, Op, LParen, RParen, Error } kind = End;
    QString text;
    QVariant value;
    int at = 0;
};

// Cuts the text into tokens on demand. It keeps a reference to the string, which must outlive it.
// After an Error token the position may not have moved, so the caller has to stop there.
class Lexer {
public:
    explicit Lexer(const QString& s) : s_(s) {}

    Token next() { return next(1); }

private:
    // The column after "[T]." or "T.[": false with `t` made the error.
    bool columnAfterDot(int part, Token& t, QString& column) {
        // Each bracketed part that a dot follows costs one level of recursion, so this check also
        // bounds the stack used for a long run such as "[a].[b].[c]".
        if (part >= kMaxNameParts) {
            t.kind = Token::Error;
            t.text = QStringLiteral("name of more than %1 parts").arg(kMaxNameParts);
            return false;
        }
        const Token rest = next(part + 1);
        if (rest.kind == Token::Error) {
            t = rest;
            return false;
        }
        if (rest.kind != Token::Name) {
            t.kind = Token::Error;
            t.text = QStringLiteral("column name expected after '.'");
            return false;
        }
        // Only the text is replaced: t keeps the kind and the start position of the whole
        // qualified name.
        column = rest.text;
        return true;
    }

    // part: which part of a qualified name is read (1 for a plain token).
    Token next(int part) {
        // This also runs after the dot of a qualified name, so "[T]. [c]" reads as c.
        while (i_ < s_.size() && s_[i_].isSpace())
            ++i_;
        Token t;
        t.at = int(i_);
        if (i_ >= s_.size()) return t;
        const QChar c = s_[i_];
        if (c == u'(') {
            ++i_;
            t.kind = Token::LParen;
            return t;
        }
        if (c == u')') {
            ++i_;
            t.kind = Token::RParen;
            return t;
        }
        if (c == u'\'' || c == u'"' || c == u'#') {
            // '...' with '' inside; "..." likewise; #...# a date as text.
            const QChar q = c;
            QString v;
            ++i_;
            for (;;) {
                if (i_ >= s_.size()) {
                    t.kind = Token::Error;
                    t.text = QStringLiteral("unterminated text");
                    return t;
                }
                if (s_[i_] == q) {
                    // A doubled quote stands for one quote character: 'it''s' gives it's. A #
                    // can't be doubled, so the next one always ends the date.
                    if (q != u'#' && i_ + 1 < s_.size() && s_[i_ + 1] == q) {
                        v += q;
                        i_ += 2;
                        continue;
                    }
                    ++i_;
                    break;
                }
                v += s_[i_++];
            }
            t.kind = Token::Text;
            t.value = v;
            return t;
        }
        if (c == u'[') {
            // The first ] ends the name, so a bracketed name can't contain one. Spaces just inside
            // the brackets are dropped.
            const qsizetype end = s_.indexOf(u']', i_ + 1);
            if (end < 0) {
                t.kind = Token::Error;
                t.text = QStringLiteral("unterminated [name]");
                return t;
            }
            t.kind = Token::Name;
            t.text = s_.mid(i_ + 1, end - i_ - 1).trimmed();
            i_ = end + 1;
            // [T].[column] or [T].column
            if (i_ < s_.size() && s_[i_] == u'.') {
                ++i_;
                // t.text is passed as the result, so the column overwrites the table name:
                // "[T].[c]" yields c.
                if (!columnAfterDot(part, t, t.text)) return t;
            }
            return t;
        }
        if (c == u'<' || c == u'>' || c == u'=' || c == u'!') {
            QString op(c);
            ++i_;
            // An = may follow any of the four characters, but > only follows <. This gives <=, >=,
            // ==, != and <>.
            if (i_ < s_.size() && (s_[i_] == u'=' || (c == u'<' && s_[i_] == u'>'))) {
                op += s_[i_];
                ++i_;
            }
            if (op == QLatin1String("!")) {
                t.kind = Token::Error;
                t.text = QStringLiteral("unknown operator '!'");
                return t;
            }
            if (op == QLatin1String("==")) op = QStringLiteral("=");
            t.kind = Token::Op;
            t.text = op;
            return t;
        }
        // A sign belongs to the number only when a digit or a dot comes right after it; the
        // grammar has no arithmetic, so it can't be mistaken for an operator.
        const bool sign =
            (c == u'-' || c == u'+') && i_ + 1 < s_.size() && (s_[i_ + 1].isDigit() || s_[i_ + 1] == u'.');
        if (c.isDigit() || sign || (c == u'.' && i_ + 1 < s_.size() && s_[i_ + 1].isDigit())) {
            qsizetype j = i_ + (sign ? 1 : 0);
            bool dot = false, exp = false;
            while (j < s_.size()) {
                const QChar d = s_[j];
                if (d.isDigit()) {
                    ++j;
                } else if (d == u'.' && !dot && !exp) {
                    dot = true;
                    ++j;
                } else if ((d == u'e' || d == u'E') && !exp && j + 1 < s_.size() &&
                           (s_[j + 1].isDigit() || ((s_[j + 1] == u'-' || s_[j + 1] == u'+') &&
                                                    j + 2 < s_.size() && s_[j + 2].isDigit()))) {
                    // The condition has already checked the character after the e, so both are
                    // passed at once: in "1e-5" j goes from 1 to 3, onto the 5. An e without
                    // digits after it is left for the letter check below.
                    exp = true;
                    j += 2;
                } else {
                    break;
                }
            }
            const QString num = s_.mid(i_, j - i_);
            // A number running into a letter is refused rather than split in two: "12ab" reports
            // "bad number '12a'".
            if (j < s_.size() && (s_[j].isLetter() || s_[j] == u'_')) {
                t.kind = Token::Error;
                t.text = QStringLiteral("bad number '%1'").arg(num + s_[j]);
                return t;
            }
            i_ = j;
            bool ok = false;
            // Whole numbers stay exact as qint64. One that doesn't fit, such as
            // 9223372036854775808, leaves ok false and is read as a double below.
            if (!dot && !exp) {
                const qint64 v = num.toLongLong(&ok);
                if (ok) t.value = v;
            }
            if (!ok) {
                const double d = QLocale::c().toDouble(num, &ok);
                // Catches what the scan lets through without any digit, such as "-.".
                if (!ok) {
                    t.kind = Token::Error;
                    t.text = QStringLiteral("bad number '%1'").arg(num);
                    return t;
                }
                t.value = d;
            }
            t.kind = Token::Number;
            return t;
        }
        if (c.isLetter() || c == u'_') {
            qsizetype j = i_;
            // Dots are taken as part of the name, so a trailing dot here means that the column is
            // bracketed or missing.
            while (j < s_.size() && (s_[j].isLetterOrNumber() || s_[j] == u'_' || s_[j] == u'.'))
                ++j;
            QString name = s_.mid(i_, j - i_);
            i_ = j;
            // T.column stays whole (the recordset falls back to the column
            // name without its table); T.[column] keeps the column only.
            if (name.endsWith(u'.') && i_ < s_.size() && s_[i_] == u'[') {
                if (!columnAfterDot(part, t, name)) return t;
            }
            // The name is empty only after "T.[]"; a trailing dot remains when no bracket
            // followed, as in "T. = 1".
            if (name.isEmpty() || name.endsWith(u'.')) {
                t.kind = Token::Error;
                t.text = QStringLiteral("name expected");
                return t;
            }
            t.kind = Token::Name;
            t.text = name;
            return t;
        }
        t.kind = Token::Error;
        t.text = QStringLiteral("unexpected '%1'").arg(c);
        return t;
    }

    const QString& s_;
    qsizetype i_ = 0;
};

// Looks one token ahead: a parse method starts with tok_ on its first token and, on success,
// leaves it on the token after its last. "or" binds loosest, then "and", then "not".
class Parser {
public:
    explicit Parser(const QString& s) : lex_(s) { advance(); }

    NodeP parseAll() {
        NodeP n = parseOr();
        // Catches text left after a complete criterion: "a = 1)" gives "unexpected text at
        // position 6".
        if (n && tok_.kind != Token::End) return fail(QStringLiteral("unexpected text"));
        return n;
    }

    QString error;

private:
    void advance() { tok_ = lex_.next(); }

    NodeP fail(const QString& why) {
        // Only the first error is kept, as it lies nearest to the cause. A lexer error replaces
        // the parser's reason: "a = 'x" reports "unterminated text at position 5", not "value
        // expected".
        if (error.isEmpty()) {
            const QString what = tok_.kind == Token::Error ? tok_.text : why;
            error = QStringLiteral("%1 at position %2").arg(what, QString::number(tok_.at + 1));
        }
        return nullptr;
    }

    bool isKeyword(const char* kw) const {
        return tok_.kind == Token::Name && tok_.text.compare(QLatin1String(kw), Qt::CaseInsensitive) == 0;
    }

    // term { keyword term }, joined as a balanced tree.
    NodeP parseRun(const char* keyword, Criterion::Node::Kind kind, NodeP (Parser::*term)()) {
        // The terms are gathered in a loop and joined afterwards, so a long flat run costs neither
        // recursion here nor a deep tree.
        std::vector<NodeP> terms;
        NodeP t = (this->*term)();
        if (!t) return nullptr;
        terms.push_back(std::move(t));
        while (isKeyword(keyword)) {
            advance();
            t = (this->*term)();
            if (!t) return nullptr;
            terms.push_back(std::move(t));
        }
        NodeP n = balanced(kind, terms, 0, terms.size());
        // Nested brackets may bring deep subtrees into the run, so the limit is tested on the
        // joined tree.
        if (n->depth > Criterion::kMaxDepth)
            return fail(QStringLiteral("criterion more than %1 levels deep").arg(Criterion::kMaxDepth));
        return n;
    }

    NodeP parseOr() { return parseRun("or", Criterion::Node::Or, &Parser::parseAnd); }
    NodeP parseAnd() { return parseRun("and", Criterion::Node::And, &Parser::parseFactor); }

    // NOT and brackets nest: one level each.
    NodeP parseNested() {
        // Tested before descending, because the recursion happens before any node exists whose
        // depth could be measured. "not (a = 1)" uses two levels, one for the NOT and one for the
        // bracket.
        if (nesting_ >= Criterion::kMaxNesting)
            return fail(
                QStringLiteral("brackets and NOT nested more than %1 deep").arg(Criterion::kMaxNesting));
        ++nesting_;
        NodeP n;
        if (isKeyword("not")) {
            advance();
            // NOT takes a single factor: "not a = 1 and b = 2" means (not a = 1) and b = 2.
            NodeP inner = parseFactor();
            if (inner) {
                n = branch(Criterion::Node::Not, std::move(inner));
                if (n->depth > Criterion::kMaxDepth)
                    n = fail(QStringLiteral("criterion more than %1 levels deep").arg(Criterion::kMaxDepth));
            }
        } else {
            advance();
            // Brackets add no node of their own; they only decide how the tree is grouped.
            n = parseOr();
            if (n && tok_.kind != Token::RParen)
                n = fail(QStringLiteral("')' expected"));
            else if (n)
                advance();
        }
        // Both branches reach this line, failures included, so the count stays balanced; the
        // refusal above returns before counting.
        --nesting_;
        return n;
    }

    NodeP parseFactor() {
        // The empty reason is never shown, since fail takes the message of the Error token.
        if (tok_.kind == Token::Error) return fail({});
        // "not" is a Name token like any column, so the keywords must be sorted out before a name
        // is accepted as a column.
        if (isKeyword("not") || tok_.kind == Token::LParen) return parseNested();
        if (tok_.kind == Token::Number) return parseConstant();
        if (tok_.kind != Token::Name || isKeyword("and") || isKeyword("or"))
            return fail(QStringLiteral("column name expected"));
        auto n = std::make_shared<Criterion::Node>();
        n->column = tok_.text;
        advance();
        if (isKeyword("is")) {
            advance();
            bool negate = false;
            if (isKeyword("not")) {
                negate = true;
                advance();
            }
            if (!isKeyword("null")) return fail(QStringLiteral("NULL expected"));
            advance();
            n->kind = negate ? Criterion::Node::NotNull : Criterion::Node::IsNull;
            return n;
        }
        if (tok_.kind == Token::Op) {
            const QString op = tok_.text;
            if (op == QLatin1String("="))
                n->op = CompareOp::Eq;
            else if (op == QLatin1String("<>") || op == QLatin1String("!="))
                n->op = CompareOp::Ne;
            else if (op == QLatin1String("<"))
                n->op = CompareOp::Lt;
            else if (op == QLatin1String(">"))
                n->op = CompareOp::Gt;
            else if (op == QLatin1String("<="))
                n->op = CompareOp::Le;
            else if (op == QLatin1String(">="))
                n->op = CompareOp::Ge;
            else
                return fail(QStringLiteral("unknown operator '%1'").arg(op));
        } else if (isKeyword("like")) {
            n->op = CompareOp::Like;
        } else {
            return fail(QStringLiteral("comparison operator expected"));
        }
        advance();
        if (tok_.kind == Token::Number || tok_.kind == Token::Text) {
            n->value = tok_.value;
            advance();
        } else if (isKeyword("null")) {
            advance();
            // "= null" and "<> null" become the same nodes as "is null" and "is not null", so no
            // Compare node ever holds a null from here.
            if (n->op == CompareOp::Eq)
                n->kind = Criterion::Node::IsNull;
            else if (n->op == CompareOp::Ne)
                n->kind = Criterion::Node::NotNull;
            else
                return fail(QStringLiteral("NULL can only be compared with = or <>"));
            return n;
        } else {
            return fail(QStringLiteral("value expected"));
        }
        // A pattern is always text: "a like 5" stores the string 5.
        if (n->op == CompareOp::Like && n->value.typeId() != QMetaType::QString)
            n->value = n->value.toString();
        n->kind = Criterion::Node::Compare;
        return n;
    }

    // number op number: a constant, as in the always-false "1 = 0".
    NodeP parseConstant() {
        const QVariant a = tok_.value;
        advance();
        if (tok_.kind != Token::Op) return fail(QStringLiteral("comparison operator expected"));
        const QString op = tok_.text;
        advance();
        if (tok_.kind != Token::Number) return fail(QStringLiteral("number expected"));
        const double x = a.toDouble(), y = tok_.value.toDouble();
        advance();
        bool holds;
        if (op == QLatin1String("="))
            holds = x == y;
        else if (op == QLatin1String("<>") || op == QLatin1String("!="))
            holds = x != y;
        else if (op == QLatin1String("<"))
            holds = x < y;
        else if (op == QLatin1String(">"))
            holds = x > y;
        else if (op == QLatin1String("<="))
            holds = x <= y;
        else
            holds = x >= y;
        auto nothing = std::make_shared<Criterion::Node>();
        nothing->kind = Criterion::Node::Nothing;
        if (!holds) return nothing;
        return branch(Criterion::Node::Not, nothing);
    }

    Lexer lex_;
    Token tok_;
    int nesting_ = 0;
};

// Doubling the quotes is what the lexer undoes: O'Neil is written 'O''Neil'.
QString quoteText(const QString& v) {
    QString q = v;
    q.replace(u'\'', QStringLiteral("''"));
    return u'\'' + q + u'\'';
}

// Brackets keep a name in one piece when it is read again. Without them "2nd" would be refused as
// a bad number and "unit price" would fall into two names; "T.price" comes back unchanged from
// "[T.price]".
QString columnText(const QString& c) {
    for (const QChar ch : c)
        if (!(ch.isLetterOrNumber() || ch == u'_')) return u'[' + c + u']';
    if (c.isEmpty() || c[0].isDigit()) return u'[' + c + u']';
    return c;
}

QString valueText(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // Seventeen significant digits are enough to read back the very same double, in the C
        // locale's notation with a point: 0.1 is written 0.10000000000000001.
        return QLocale::c().toString(v.toDouble(), 'g', 17);
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
        return QString::number(v.toLongLong());
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return quoteText(v.toString());
    }
}

// parentPrec tells how tightly the surrounding operator binds: 0 for none, 1 for "or", 2 for
// "and". An "or" below an "and" gets brackets, as in "(a = 1 or b = 2) and c = 3"; the reverse
// needs none.
QString nodeText(const Criterion::Node* n, int parentPrec) {
    using N = Criterion::Node;
    switch (n->kind) {
    case N::And: {
        QString s = nodeText(n->left.get(), 2) + QLatin1String(" and ") + nodeText(n->right.get(), 2);
        return parentPrec > 2 ? u'(' + s + u')' : s;
    }
    case N::Or: {
        QString s = nodeText(n->left.get(), 1) + QLatin1String(" or ") + nodeText(n->right.get(), 1);
        return parentPrec > 1 ? u'(' + s + u')' : s;
    }
    case N::Not:
        // The brackets are always written here, so the operand starts again at precedence 0.
        return QLatin1String("not (") + nodeText(n->left.get(), 0) + u')';
    case N::IsNull:
        return columnText(n->column) + QLatin1String(" is null");
    case N::NotNull:
        return columnText(n->column) + QLatin1String(" is not null");
    case N::Nothing:
        return QStringLiteral("1 = 0");
    case N::Compare:
        break;
    }
    // Indexed by the numeric value of op: the order must follow the enumerators of CompareOp, and
    // a new operator needs its entry here.
    static const char* ops[] = {" = ", " <> ", " < ", " > ", " <= ", " >= ", " like "};
    return columnText(n->column) + QLatin1String(ops[int(n->op)]) + valueText(n->value);
}

// Reduces a value to qint64, double or QString, the same three types that the parser stores, so a
// criterion built in code and one read from text hold alike values. A bool becomes 1 or 0.
QVariant normalise(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Bool:
        return QVariant(qint64(v.toBool() ? 1 : 0));
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QVariant(v.toLongLong());
    case QMetaType::Float:
    case QMetaType::Double:
        return QVariant(v.toDouble());
    default:
        return QVariant(v.toString());
    }
}

} // namespace

Criterion::Criterion() = default;

Criterion Criterion::compare(const QString& column, CompareOp op, const QVariant& value) {
    auto n = std::make_shared<Node>();
    n->column = column;
    // A null value turns the comparison into a null test: NotNull for Ne, IsNull for any other
    // operator.
    if (!value.isValid() || value.isNull()) {
        n->kind = op == CompareOp::Ne ? Node::NotNull : Node::IsNull;
        return Criterion(n);
    }
    n->kind = Node::Compare;
    n->op = op;
    n->value = op == CompareOp::Like ? QVariant(value.toString()) : normalise(value);
    return Criterion(n);
}

Criterion Criterion::isNull(const QString& column) {
    auto n = std::make_shared<Node>();
    n->kind = Node::IsNull;
    n->column = column;
    return Criterion(n);
}

Criterion Criterion::notNull(const QString& column) {
    auto n = std::make_shared<Node>();
    n->kind = Node::NotNull;
    n->column = column;
    return Criterion(n);
}

// The empty criterion matches every row, so the other side alone is the result. Otherwise the new
// root shares both subtrees instead of copying them.
Criterion Criterion::operator&&(const Criterion& other) const {
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    return Criterion(branch(Node::And, root_, other.root_));
}

Criterion Criterion::operator||(const Criterion& other) const {
    if (isEmpty() || other.isEmpty()) return Criterion(); // one side matches everything
    return Criterion(branch(Node::Or, root_, other.root_));
}

Criterion Criterion::operator!() const {
    if (isEmpty()) {
        // Not needs an operand and the empty criterion has no node, so its negation has a kind of
        // its own.
        auto n = std::make_shared<Node>();
        n->kind = Node::Nothing; // the negation of "every row"
        return Criterion(n);
    }
    return Criterion(branch(Node::Not, root_));
}

// An empty criterion has depth 0. The operators join without balancing, so a chain of && grows by
// one level per call, unlike a run read from text.
int Criterion::depth() const {
    return root_ ? root_->depth : 0;
}

// Blank text is a valid, empty criterion; nullopt is kept for errors. error is written only on
// failure.
std::optional<Criterion> Criterion::parse(const QString& text, QString* error) {
    if (text.trimmed().isEmpty()) return Criterion();
    Parser p(text);
    NodeP root = p.parseAll();
    if (!root) {
        if (error) *error = p.error.isEmpty() ? QStringLiteral("syntax error") : p.error;
        return std::nullopt;
    }
    return Criterion(root);
}

QString Criterion::toText() const {
    return root_ ? nodeText(root_.get(), 0) : QString();
}

// Ignores case and must match the whole text. % and * stand for any run, _ and ? for one
// character, and a pattern has no way to escape them.
bool likeMatch(const QString& text, const QString& pattern) {
    // Iterative wildcard match with backtracking on the last run wildcard.
    qsizetype t = 0, p = 0, starP = -1, starT = 0;
    auto eq = [](QChar a, QChar b) { return a == b || a.toCaseFolded() == b.toCaseFolded(); };
    while (t < text.size()) {
        // Tested before the literal comparison, so a * in the text can't use up the wildcard. At
        // first the run is taken as empty.
        if (p < pattern.size() && (pattern[p] == u'%' || pattern[p] == u'*')) {
            starP = p++;
            starT = t;
        } else if (p < pattern.size() &&
                   (pattern[p] == u'_' || pattern[p] == u'?' || eq(pattern[p], text[t]))) {
            ++t;
            ++p;
        } else if (starP >= 0) {
            // On a mismatch the last run takes one more character and matching resumes behind it.
            // "aab" against "%ab" fails at the second a, restarts with the run holding one a, and
            // then matches. Going back to the last run is enough, since an earlier one couldn't
            // give a match that this one can't.
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    // With the text used up, only wildcards that match an empty run may remain in the pattern.
    while (p < pattern.size() && (pattern[p] == u'%' || pattern[p] == u'*'))
        ++p;
    return p == pattern.size();
}

} // namespace zan::db
