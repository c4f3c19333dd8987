#pragma once
// Filter and find criteria of the in-memory recordsets.
//
// The text form is the one the callers write:
//   expr    := term { OR term }
//   term    := factor { AND factor }
//   factor  := NOT factor | '(' expr ')' | column op value | column IS [NOT] NULL
//            | number op number (a constant, such as "1 = 0")
//   op      := = | <> | != | < | > | <= | >= | LIKE
//   value   := number | 'text' (a quote doubled inside) | "text" | NULL
//   column  := name | [name with blanks]; "T.name" names the column "name"
//              of table T (the recordset falls back to "name")
// Keywords and column names are compared without case; text values compare
// without case too (as the recordsets of the original did). LIKE takes % or
// * for any run of characters and _ or ? for one character. "= NULL" and
// "<> NULL" test for a null value.
//
// Brackets and NOTs nest at most kMaxNesting deep in the text form, and no
// criterion (text or typed) is evaluated deeper than kMaxDepth: past either
// the text is refused, so that a criterion read from a file cannot exhaust
// the stack. A run of AND (or OR) is held as a balanced tree, so its length
// hardly adds depth.
//
// A Criterion can also be built from typed parts (no text involved):
//   Criterion::eq("TIPO", 3) && Criterion::eq("EFFICIENZA", 5)
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

namespace zan::db {

enum class CompareOp { Eq, Ne, Lt, Gt, Le, Ge, Like };

class Criterion {
public:
    struct Node;

    static constexpr int kMaxNesting = 100;
    static constexpr int kMaxDepth = 1000;

    Criterion(); // empty: matches every row
    static Criterion compare(const QString& column, CompareOp op, const QVariant& value);
    static Criterion eq(const QString& column, const QVariant& value) {
        return compare(column, CompareOp::Eq, value);
    }
    static Criterion isNull(const QString& column);
    static Criterion notNull(const QString& column);

    Criterion operator&&(const Criterion& other) const;
    Criterion operator||(const Criterion& other) const;
    Criterion operator!() const;

    // Parses the text form; nothing (and the reason in *error) on a syntax
    // error. An empty or blank text gives the empty criterion.
    static std::optional<Criterion> parse(const QString& text, QString* error = nullptr);

    bool isEmpty() const { return !root_; }
    // Levels of the tree: 0 when empty, 1 for a single comparison.
    int depth() const;
    // The text form, numbers in the C locale, texts quoted.
    QString toText() const;

    const Node* root() const { return root_.get(); }

private:
    explicit Criterion(std::shared_ptr<const Node> root) : root_(std::move(root)) {}
    std::shared_ptr<const Node> root_;
};

struct Criterion::Node {
    enum Kind { And, Or, Not, Compare, IsNull, NotNull, Nothing } kind = Compare;
    std::shared_ptr<const Node> left, right; // And, Or; Not uses left
    QString column;
    CompareOp op = CompareOp::Eq;
    QVariant value; // qint64, double or QString
    int depth = 1;  // levels of the tree below and including this node
};

// LIKE matching without case: % and * any run, _ and ? one character.
bool likeMatch(const QString& text, const QString& pattern);

} // namespace zan::db
