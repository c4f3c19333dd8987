/*
 * Loads the rows of a query, or rows handed over directly, into a shared Data block that stays
 * unchanged after loading, and lets each Recordset walk them through its own view. order_ lists
 * the row numbers in walk order, rank_ is its inverse, visible_ is the part of order_ the filter
 * lets through, and pos_ indexes visible_. A criterion is compiled against the columns first and
 * then evaluated row by row; a plain equality narrows the candidates through a look-up built on
 * demand. After order_ is rebuilt, visible_ has to be rebuilt too, because seek() and
 * setBookmark() run binary searches on it. Moves that land on a row end in arrive(), which feeds
 * the bound accessor.
 */
#include "platform/db/Recordset.h"

#include "platform/db/StoredNumber.h"

#include <QHash>
#include <QLocale>
#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace zan::db {

// Shared by every view copied from the same load. Views hold it as const, so the look-ups are the
// one part that still changes, which is why they are mutable and have a mutex.
struct Recordset::Data {
    QStringList columns;
    QHash<QString, int> byName; // case-folded name -> first 0-based column
    int ncols = 0;
    int nrows = 0;
    std::vector<QVariant> cells; // row-major

    // Equality look-ups built on first use, one per column: key -> rows in
    // load order. Numbers (and texts that read as numbers) under "n:" and
    // their value, texts under "t:" and their case-folded form; a blob is
    // keyed as its UTF-8 text, so the look-up agrees with evalCompare().
    mutable std::mutex indexMutex;
    // Entries are added but never altered or erased: rowsWithKey() hands out pointers into them
    // that are used after the lock is released. Adding a column's entry leaves the others in
    // place, since an unordered_map does not move its elements.
    mutable std::unordered_map<int, QHash<QString, std::vector<int>>> eqIndex;

    const std::vector<int>* rowsWithKey(int col, const QString& key) const;

    // No range check: the caller passes a valid 0-based row and column. With 3 columns, row 2 and
    // column 1 is cell 2 * 3 + 1 = 7.
    const QVariant& at(int row, int col) const { return cells[size_t(row) * size_t(ncols) + size_t(col)]; }

    void setColumns(const QStringList& names) {
        columns = names;
        ncols = int(names.size());
        for (int i = 0; i < ncols; ++i) {
            const QString key = names[i].toCaseFolded();
            // The first of several columns with the same name wins: for "Id", "Name", "id", a
            // look-up of "ID" gives 0, and the third column can be reached only by number.
            if (!byName.contains(key)) byName.insert(key, i);
        }
    }

    // 0-based column, -1 when absent; "T.col" falls back to "col".
    int column(const QString& name) const {
        // The full name is tried first, so a column really named "T.col" is preferred to a plain
        // "col".
        auto it = byName.constFind(name.toCaseFolded());
        if (it != byName.constEnd()) return *it;
        const qsizetype dot = name.lastIndexOf(u'.');
        if (dot >= 0) {
            it = byName.constFind(name.mid(dot + 1).toCaseFolded());
            if (it != byName.constEnd()) return *it;
        }
        return -1;
    }
};

namespace {

const QString kSource = QStringLiteral("Recordset");

// Booleans are not numbers here; fromRows() and seek() turn them into qint64 before they are
// compared.
bool isNumber(const QVariant& v) {
    const int t = v.typeId();
    return t == QMetaType::LongLong || t == QMetaType::Double || t == QMetaType::Int;
}

// Uses the C locale, so a decimal point is read the same whatever the user's settings. Blanks
// around the number are ignored, and an empty text is not a number. out is written even on
// failure, so callers must look at the result first.
bool textToNumber(const QString& s, double* out) {
    bool ok = false;
    *out = QLocale::c().toDouble(s.trimmed(), &ok);
    return ok;
}

// Ordering of keys: nulls, then numbers, then texts (without case), then blobs.
int rank(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return 0;
    if (isNumber(v)) return 1;
    if (v.typeId() == QMetaType::QByteArray) return 3;
    return 2;
}

int compareNumbers(const QVariant& a, const QVariant& b) {
    // Two whole numbers are compared as 64-bit integers, because a double cannot tell
    // 9007199254740993 from 9007199254740992. As soon as one side is a double, both are compared
    // as doubles.
    if (a.typeId() != QMetaType::Double && b.typeId() != QMetaType::Double) {
        const qint64 x = a.toLongLong(), y = b.toLongLong();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : (x > y ? 1 : 0);
}

// The order used by setIndex() to sort and by seek() to search; both must use this same function
// or the binary searches miss rows. Values of different kinds never compare equal: the number 5
// sorts before the text "5".
int compareKeys(const QVariant& a, const QVariant& b) {
    const int ra = rank(a), rb = rank(b);
    if (ra != rb) return ra < rb ? -1 : 1;
    switch (ra) {
    case 0:
        return 0;
    case 1:
        return compareNumbers(a, b);
    case 2:
        return a.toString().compare(b.toString(), Qt::CaseInsensitive);
    default: {
        const QByteArray x = a.toByteArray(), y = b.toByteArray();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    }
}

// A criterion with its columns resolved against one set of rows.
struct Compiled {
    Criterion::Node::Kind kind = Criterion::Node::Compare;
    // 0-based; stays -1 in the And, Or, Not and Nothing nodes, which read no cell.
    int col = -1;
    CompareOp op = CompareOp::Eq;
    QVariant value;
    bool valueIsNumber = false;
    bool valueHasNumber = false; // a text value that reads as a number
    double valueNumber = 0;
    // Filled for number values as well, since Like matches against the text whatever the value's
    // type.
    QString valueText;
    // Not uses left alone; And and Or need both.
    std::unique_ptr<Compiled> left, right;
};

bool opHolds(CompareOp op, int cmp) {
    switch (op) {
    case CompareOp::Eq:
        return cmp == 0;
    case CompareOp::Ne:
        return cmp != 0;
    case CompareOp::Lt:
        return cmp < 0;
    case CompareOp::Gt:
        return cmp > 0;
    case CompareOp::Le:
        return cmp <= 0;
    case CompareOp::Ge:
        return cmp >= 0;
    // evalCompare() answers Like before it gets here, as a pattern match has no ordering to test.
    case CompareOp::Like:
        return false;
    }
    return false;
}

// A criterion's text as an error message quotes it: long ones cut short.
QString quotedText(const QString& text) {
    // Keeps a very long filter from flooding the error message: a text of 250 characters is shown
    // as its first 200 and "...".
    constexpr qsizetype kShown = 200;
    return text.size() <= kShown ? text : text.left(kShown) + QStringLiteral("...");
}

QString tooDeepMessage() {
    return QStringLiteral("Criterion more than %1 levels deep").arg(Criterion::kMaxDepth);
}

// The caller has checked the criterion's depth: the recursion here and in
// eval() stays within Criterion::kMaxDepth.
std::unique_ptr<Compiled> compile(const Criterion::Node* n, const Recordset::Data& d, QString* error) {
    auto c = std::make_unique<Compiled>();
    c->kind = n->kind;
    using N = Criterion::Node;
    switch (n->kind) {
    case N::And:
    case N::Or:
        c->left = compile(n->left.get(), d, error);
        // The right side is compiled only when the left succeeded, so error keeps the first
        // problem found. A null result anywhere makes the whole compilation fail.
        c->right = c->left ? compile(n->right.get(), d, error) : nullptr;
        return c->right ? std::move(c) : nullptr;
    case N::Not:
        c->left = compile(n->left.get(), d, error);
        return c->left ? std::move(c) : nullptr;
    case N::Nothing:
        return c;
    case N::Compare:
    case N::IsNull:
    case N::NotNull:
        break;
    }
    // The column is resolved once here, so evaluating a row needs no name look-up.
    c->col = d.column(n->column);
    if (c->col < 0) {
        *error = QStringLiteral("Unknown column '%1'").arg(n->column);
        return nullptr;
    }
    c->op = n->op;
    c->value = n->value;
    c->valueIsNumber = isNumber(n->value);
    c->valueText = n->value.toString();
    if (!c->valueIsNumber) c->valueHasNumber = textToNumber(c->valueText, &c->valueNumber);
    return c;
}

bool evalCompare(const Compiled& c, const QVariant& cell) {
    // A null cell fails every comparison, Ne included; only IsNull and NotNull nodes can tell it
    // apart.
    if (!cell.isValid() || cell.isNull()) return false;
    if (c.op == CompareOp::Like) return likeMatch(cell.toString(), c.valueText);
    const bool cellNumber = isNumber(cell);
    if (c.valueIsNumber) {
        if (cellNumber) return opHolds(c.op, compareNumbers(cell, c.value));
        double x;
        if (!textToNumber(cell.toString(), &x))
            return false; // a text that is no number never equals a number
        return opHolds(c.op, compareNumbers(QVariant(x), c.value));
    }
    // A number cell against a text value compares as numbers when the text reads as one: 12 equals
    // "12.0". Otherwise both sides are compared as texts.
    if (cellNumber) {
        if (!c.valueHasNumber)
            return opHolds(c.op, cell.toString().compare(c.valueText, Qt::CaseInsensitive));
        return opHolds(c.op, compareNumbers(cell, QVariant(c.valueNumber)));
    }
    // Two texts are compared as texts even when both look like numbers, so "5" and "5.0" differ
    // here.
    return opHolds(c.op, cell.toString().compare(c.valueText, Qt::CaseInsensitive));
}

bool eval(const Compiled& c, const Recordset::Data& d, int row) {
    using N = Criterion::Node;
    switch (c.kind) {
    case N::And:
        return eval(*c.left, d, row) && eval(*c.right, d, row);
    case N::Or:
        return eval(*c.left, d, row) || eval(*c.right, d, row);
    case N::Not:
        // Plain two-valued logic: a comparison is false on a null cell, so its negation is true
        // and lets the null row through.
        return !eval(*c.left, d, row);
    case N::Nothing:
        return false;
    case N::IsNull: {
        const QVariant& v = d.at(row, c.col);
        return !v.isValid() || v.isNull();
    }
    case N::NotNull: {
        const QVariant& v = d.at(row, c.col);
        return v.isValid() && !v.isNull();
    }
    case N::Compare:
        return evalCompare(c, d.at(row, c.col));
    }
    return false;
}

// 17 significant digits keep different doubles apart, while the integer 5 and the double 5.0 share
// the key "n:5". Large integers that round to the same double share a key too, so a key only names
// candidates and eval() must still check each row.
QString numberKey(double d) {
    return QStringLiteral("n:") + QString::number(d, 'g', 17);
}
QString textKey(const QString& s) {
    return QStringLiteral("t:") + s.toCaseFolded();
}

// An equality on one column that every matching row must satisfy (found
// along the top-level chain of "and"), usable with the equality look-ups:
// the key, or nothing.
std::optional<std::pair<int, QString>> indexableEquality(const Compiled& c) {
    using N = Criterion::Node;
    // Either side of an "and" will do, because every matching row satisfies both; the left one is
    // preferred. "or" and "not" are not searched, since a row can match them without meeting the
    // equality inside.
    if (c.kind == N::And) {
        if (auto l = indexableEquality(*c.left)) return l;
        return indexableEquality(*c.right);
    }
    if (c.kind != N::Compare || c.op != CompareOp::Eq) return std::nullopt;
    if (c.valueIsNumber) return std::make_pair(c.col, numberKey(c.value.toDouble()));
    if (c.valueHasNumber) return std::nullopt; // a numeric text may equal numbers and texts alike
    return std::make_pair(c.col, textKey(c.valueText));
}

} // namespace

// Returns the rows stored under the key in load order, never null. The first call for a column
// scans all rows while holding the lock; later calls are a hash look-up.
const std::vector<int>* Recordset::Data::rowsWithKey(int col, const QString& key) const {
    std::lock_guard lock(indexMutex);
    auto it = eqIndex.find(col);
    if (it == eqIndex.end()) {
        QHash<QString, std::vector<int>> idx;
        for (int r = 0; r < nrows; ++r) {
            const QVariant& v = at(r, col);
            // Nulls are left out, as an equality never holds for them.
            if (!v.isValid() || v.isNull()) continue;
            if (isNumber(v)) {
                idx[numberKey(v.toDouble())].push_back(r);
            } else if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) {
                // A blob reads as its UTF-8 text, as evalCompare() reads it.
                const QString t = v.toString();
                idx[textKey(t)].push_back(r);
                double x;
                // A text that reads as a number goes under both keys, because a number criterion
                // matches it too: the text "5.0" is found under "t:5.0" and "n:5".
                if (textToNumber(t, &x)) idx[numberKey(x)].push_back(r);
            }
        }
        it = eqIndex.emplace(col, std::move(idx)).first;
    }
    // One shared empty list stands for "no rows", so applyFilter() can dereference the result
    // without a check.
    static const std::vector<int> none;
    const auto found = it->second.constFind(key);
    return found == it->second.constEnd() ? &none : &found.value();
}

Recordset::Recordset() = default;
Recordset::~Recordset() = default;

// The rows themselves are shared; the copy costs the three row-number vectors, the filter and the
// position.
Recordset::Recordset(const Recordset& o)
    : data_(o.data_), order_(o.order_), rank_(o.rank_), visible_(o.visible_), pos_(o.pos_),
      filter_(o.filter_), filterText_(o.filterText_), indexColumn_(o.indexColumn_), result_(o.result_) {}

// The target keeps its own binding, unlike the rest of its state, which is taken from the source.
Recordset& Recordset::operator=(const Recordset& o) {
    if (this != &o) {
        data_ = o.data_;
        order_ = o.order_;
        rank_ = o.rank_;
        visible_ = o.visible_;
        pos_ = o.pos_;
        filter_ = o.filter_;
        filterText_ = o.filterText_;
        indexColumn_ = o.indexColumn_;
        result_ = o.result_;
        arrive(); // a bound accessor follows the new row
    }
    return *this;
}

// A move, unlike a copy, takes the binding along and does not feed it again.
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

// Sets both lastResult() and the thread's error object, and returns false so that callers can end
// with one statement. It does not touch the view, so callers use it before they change anything.
bool Recordset::failWith(HResult hr, const QString& message) {
    result_ = hr;
    reportError(hr, message, kSource);
    return false;
}

bool Recordset::open(const Database& db, const QString& sql, const QVariantList& params) {
    Statement st = db.prepare(sql);
    if (!st.isValid() || !st.bindAll(params)) {
        // The database's code is used only when it is a failure (negative); otherwise kFail stands
        // in, so a failed open does not report success.
        result_ = db.lastError().hr < 0 ? db.lastError().hr : kFail;
        return false;
    }
    auto d = std::make_shared<Data>();
    QStringList names;
    for (int i = 1; i <= st.columnCount(); ++i)
        names << st.columnName(i);
    d->setColumns(names);
    while (st.next()) {
        for (int i = 1; i <= d->ncols; ++i) {
            Field f = st.field(i);
            // A column that could not be read is stored as null, like a real null. A cell is
            // pushed in either case, since at() counts on ncols cells per row.
            d->cells.push_back(f.status == ColumnStatus::Ok ? f.value : QVariant());
        }
        ++d->nrows;
    }
    // The loop ends on an error as well as after the last row, so this check keeps a partly read
    // result from being taken for a whole one.
    if (st.failed()) {
        result_ = st.result();
        return false;
    }
    // The old rows are given up only now, after everything that can fail; a failed open leaves the
    // previous view usable.
    data_ = std::move(d);
    filter_ = Criterion();
    filterText_.clear();
    // Must be reset before rebuildOrder(), which would otherwise sort the new rows by the old
    // column number.
    indexColumn_ = -1;
    rebuildOrder();
    visible_ = order_;
    pos_ = 0;
    result_ = kOk;
    arrive();
    return true;
}

bool Recordset::openTable(const Database& db, const QString& table) {
    const auto t = db.checkedTable(table);
    if (!t) {
        result_ = kNoSuchItem;
        return false;
    }
    // A table name cannot be a bound parameter, so the text that checkedTable() returned goes into
    // the statement instead of the caller's.
    return open(db, QStringLiteral("SELECT * FROM ") + *t);
}

Recordset Recordset::fromRows(const QStringList& columns, const std::vector<QVariantList>& rows) {
    auto d = std::make_shared<Data>();
    d->setColumns(columns);
    for (const QVariantList& r : rows) {
        for (int i = 0; i < d->ncols; ++i) {
            // A row shorter than the column list is filled up with nulls; values beyond the last
            // column are ignored.
            QVariant v = i < r.size() ? r[i] : QVariant();
            if (v.isValid() && !v.isNull()) {
                // Brings the values to the few types the comparisons know: whole numbers to
                // qint64, float to double, boolean to 1 or 0, and types not listed here to text.
                switch (v.typeId()) {
                case QMetaType::Bool:
                    v = qint64(v.toBool() ? 1 : 0);
                    break;
                case QMetaType::Int:
                case QMetaType::UInt:
                case QMetaType::Short:
                case QMetaType::Long:
                case QMetaType::ULongLong:
                    v = v.toLongLong();
                    break;
                case QMetaType::Float:
                    v = v.toDouble();
                    break;
                case QMetaType::LongLong:
                case QMetaType::Double:
                case QMetaType::QByteArray:
                case QMetaType::QString:
                    break;
                default:
                    v = v.toString();
                    break;
                }
            } else {
                v = QVariant();
            }
            d->cells.push_back(v);
        }
        ++d->nrows;
    }
    Recordset rs;
    rs.data_ = std::move(d);
    rs.rebuildOrder();
    rs.visible_ = rs.order_;
    rs.pos_ = 0;
    return rs;
}

// The binding and lastResult() stay as they are, so an accessor bound earlier is fed again after
// the next open().
void Recordset::close() {
    data_.reset();
    order_.clear();
    rank_.clear();
    visible_.clear();
    pos_ = 0;
    filter_ = Criterion();
    filterText_.clear();
    indexColumn_ = -1;
}

bool Recordset::isOpen() const {
    return data_ != nullptr;
}
int Recordset::fieldCount() const {
    return data_ ? data_->ncols : 0;
}

QString Recordset::fieldName(int column) const {
    return data_ && column >= 1 && column <= data_->ncols ? data_->columns[column - 1] : QString();
}

// column() gives -1 for an unknown name, which becomes 0 here, a number that cell() rejects.
int Recordset::fieldNumber(const QString& name) const {
    return data_ ? data_->column(name) + 1 : 0;
}
int Recordset::loadedRowCount() const {
    return data_ ? data_->nrows : 0;
}
int Recordset::recordCount() const {
    return int(visible_.size());
}

// Recomputes order_ and rank_ but not visible_: the caller must rebuild visible_ afterwards, as
// open() does by copying and setIndex() by filtering again.
void Recordset::rebuildOrder() {
    order_.resize(size_t(data_ ? data_->nrows : 0));
    for (size_t i = 0; i < order_.size(); ++i)
        order_[i] = int(i);
    if (data_ && indexColumn_ >= 0) {
        const Data& d = *data_;
        const int col = indexColumn_;
        // A stable sort keeps rows with equal keys in load order, the order order_ was just filled
        // in.
        std::stable_sort(order_.begin(), order_.end(),
                         [&](int a, int b) { return compareKeys(d.at(a, col), d.at(b, col)) < 0; });
    }
    // rank_ is the inverse of order_: for order_ {2, 0, 1} it is {1, 2, 0}, so row 2 has place 0.
    rank_.assign(order_.size(), 0);
    for (size_t i = 0; i < order_.size(); ++i)
        rank_[size_t(order_[i])] = int(i);
}

// Called after pos_, visible_ and result_ are set, because loadRow() reads this recordset. It does
// nothing at either end of the view; the anchor's pointer is null once the binding has been
// destroyed.
void Recordset::arrive() {
    if (binding_ && *binding_ && hasRow()) (*binding_)->loadRow(*this);
}

// The new row list is built aside and swapped in only at the end, so a bad criterion leaves the
// filter, the rows and the position as they were.
bool Recordset::applyFilter(const Criterion& c, const QString& text) {
    if (!data_) return failWith(kNotOpen, resultCodeMessage(kNotOpen));
    // Must come before compile(), whose recursion is bounded only by this check.
    if (c.depth() > Criterion::kMaxDepth) return failWith(kBadArguments, tooDeepMessage());
    std::unique_ptr<Compiled> compiled;
    if (!c.isEmpty()) {
        QString error;
        compiled = compile(c.root(), *data_, &error);
        if (!compiled)
            return failWith(kBadArguments, QStringLiteral("%1 (filter \"%2\")").arg(error, quotedText(text)));
    }
    std::vector<int> vis;
    const auto eq = compiled ? indexableEquality(*compiled) : std::nullopt;
    if (eq) {
        // Only the rows with the key can match; they keep the walk order.
        for (int r : *data_->rowsWithKey(eq->first, eq->second))
            if (eval(*compiled, *data_, r)) vis.push_back(r);
        // The look-up lists rows in load order, which is the walk order only without an index.
        // With one, the matches are sorted by their place in order_, as visible_ must follow
        // order_.
        if (indexColumn_ >= 0)
            std::sort(vis.begin(), vis.end(),
                      [this](int a, int b) { return rank_[size_t(a)] < rank_[size_t(b)]; });
    } else if (compiled) {
        vis.reserve(order_.size());
        for (int r : order_)
            if (eval(*compiled, *data_, r)) vis.push_back(r);
    } else {
        vis = order_;
    }
    visible_ = std::move(vis);
    filter_ = c;
    filterText_ = text;
    pos_ = 0;
    result_ = kOk;
    arrive();
    return true;
}

bool Recordset::setFilter(const QString& expression) {
    QString error;
    const auto c = Criterion::parse(expression, &error);
    if (!c)
        return failWith(
            kBadArguments,
            QStringLiteral("Syntax error in the filter \"%1\": %2").arg(quotedText(expression), error));
    // A blank expression is kept as an empty text, so filter() reads empty when no filter is set.
    return applyFilter(*c, expression.trimmed().isEmpty() ? QString() : expression);
}

bool Recordset::setFilter(const Criterion& criterion) {
    if (criterion.depth() > Criterion::kMaxDepth) // before its text is made
        return failWith(kBadArguments, tooDeepMessage());
    return applyFilter(criterion, criterion.toText());
}

bool Recordset::moveFirst() {
    if (!data_) return failWith(kNotOpen, resultCodeMessage(kNotOpen));
    pos_ = 0;
    // An empty view is reported through the result code alone; no error object is set, as this is
    // not a failure.
    result_ = visible_.empty() ? kEndOfRowset : kOk;
    arrive();
    return !visible_.empty();
}

bool Recordset::moveLast() {
    if (!data_) return failWith(kNotOpen, resultCodeMessage(kNotOpen));
    pos_ = visible_.empty() ? 0 : long(visible_.size()) - 1;
    result_ = visible_.empty() ? kEndOfRowset : kOk;
    arrive();
    return !visible_.empty();
}

// Stepping past the last row is a normal end, with kEndOfRowset and no error object; calling again
// from there is an error. With 3 rows, the third call from the first row returns false and leaves
// pos_ at 3.
bool Recordset::moveNext() {
    if (!data_) return failWith(kNotOpen, resultCodeMessage(kNotOpen));
    if (isEOF()) return failWith(kNoCurrentRecord, resultCodeMessage(kNoCurrentRecord));
    ++pos_;
    result_ = isEOF() ? kEndOfRowset : kOk;
    arrive();
    return !isEOF();
}

// From the end this goes back to the last row. From the first row it puts pos_ at -1, from where
// moveNext() reaches the first row again.
bool Recordset::movePrevious() {
    if (!data_) return failWith(kNotOpen, resultCodeMessage(kNotOpen));
    if (isBOF()) return failWith(kNoCurrentRecord, resultCodeMessage(kNoCurrentRecord));
    --pos_;
    result_ = isBOF() ? kEndOfRowset : kOk;
    arrive();
    return !isBOF();
}

bool Recordset::isEOF() const {
    return pos_ >= long(visible_.size());
}
// In an empty view this and isEOF() are both true, so hasRow() is false even though pos_ is 0.
bool Recordset::isBOF() const {
    return pos_ < 0 || visible_.empty();
}

bool Recordset::find(const QString& criterion, int skip, SearchDirection dir, Bookmark start) {
    QString error;
    const auto c = Criterion::parse(criterion, &error);
    if (!c)
        return failWith(
            kBadArguments,
            QStringLiteral("Syntax error in the criterion \"%1\": %2").arg(quotedText(criterion), error));
    return find(*c, skip, dir, start);
}

bool Recordset::find(const Criterion& criterion, int skip, SearchDirection dir, Bookmark start) {
    if (!data_) return failWith(kNotOpen, resultCodeMessage(kNotOpen));
    if (criterion.depth() > Criterion::kMaxDepth) return failWith(kBadArguments, tooDeepMessage());
    std::unique_ptr<Compiled> compiled;
    // An empty criterion leaves compiled null, and the search then accepts the first row it looks
    // at.
    if (!criterion.isEmpty()) {
        QString error;
        compiled = compile(criterion.root(), *data_, &error);
        if (!compiled)
            return failWith(
                kBadArguments,
                QStringLiteral("%1 (criterion \"%2\")").arg(error, quotedText(criterion.toText())));
    }
    long from = pos_;
    if (start != kNoBookmark) {
        // setBookmark() really moves the view, so a bound accessor is fed the start row before the
        // search begins.
        const long saved = pos_;
        if (!setBookmark(start)) {
            pos_ = saved;
            return false;
        }
        from = pos_;
    }
    const long n = long(visible_.size());
    const long step = dir == SearchDirection::Forward ? 1 : -1;
    // Before the first row a forward search starts at the first; past the
    // last a backward search starts at the last.
    if (step > 0 && from < 0)
        from = 0;
    else if (step < 0 && from >= n)
        from = n - 1;
    // The starting row itself is tested when skip is 0, so a "find next" needs skip 1: from
    // position 2 going forward it first tests position 3. Positions count rows of the view, not
    // loaded rows.
    for (long i = from + step * skip; i >= 0 && i < n; i += step) {
        if (!compiled || eval(*compiled, *data_, visible_[size_t(i)])) {
            pos_ = i;
            result_ = kOk;
            arrive();
            return true;
        }
    }
    pos_ = dir == SearchDirection::Forward ? n : -1;
    result_ = kEndOfRowset;
    return false;
}

bool Recordset::setIndex(const QString& column) {
    if (!data_) return failWith(kNotOpen, resultCodeMessage(kNotOpen));
    int col = -1;
    if (!column.trimmed().isEmpty()) {
        col = data_->column(column.trimmed());
        if (col < 0) return failWith(kNoSuchItem, QStringLiteral("Unknown index column '%1'").arg(column));
    }
    // Remembered as a row number, which survives the re-sort; applyFilter() below moves the view
    // to its first row, and the bookmark then brings the old row back at its new place.
    const Bookmark current = bookmark();
    indexColumn_ = col;
    rebuildOrder();
    // Copies are passed because applyFilter() assigns filter_ and filterText_ from its arguments.
    const Criterion keep = filter_;
    const QString keepText = filterText_;
    if (!applyFilter(keep, keepText)) return false;
    if (current != kNoBookmark) setBookmark(current);
    return true;
}

QString Recordset::index() const {
    // Reads data_ without a check, relying on close() setting indexColumn_ back to -1 when it
    // drops the rows.
    return indexColumn_ >= 0 ? data_->columns[indexColumn_] : QString();
}

bool Recordset::seek(const QVariant& key, SeekOption option) {
    if (!data_) return failWith(kNotOpen, resultCodeMessage(kNotOpen));
    if (indexColumn_ < 0) return failWith(kBadArguments, QStringLiteral("Seek needs an index (setIndex)."));
    const Data& d = *data_;
    const int col = indexColumn_;
    // The key takes the kind of the column's values.
    QVariant k = key;
    if (k.typeId() == QMetaType::Bool)
        k = qint64(k.toBool() ? 1 : 0);
    else if (k.typeId() == QMetaType::Int || k.typeId() == QMetaType::UInt)
        k = k.toLongLong();
    // The first non-null value in load order decides the kind, filtered out or not. In a number
    // column the key "12" becomes 12.0; a key such as "abc" stays text and so sorts after all
    // numbers. Without this step kinds would differ and no key could be equal.
    for (int r = 0; r < d.nrows; ++r) {
        const QVariant& v = d.at(r, col);
        if (rank(v) == 0) continue;
        if (rank(v) == 1 && rank(k) == 2) {
            double x;
            if (textToNumber(k.toString(), &x)) k = x;
        } else if (rank(v) == 2 && rank(k) == 1) {
            k = k.typeId() == QMetaType::Double ? QLocale::c().toString(k.toDouble(), 'g', 17) : k.toString();
        }
        break;
    }
    auto less = [&](int row, const QVariant& key) { return compareKeys(d.at(row, col), key) < 0; };
    auto greater = [&](const QVariant& key, int row) { return compareKeys(key, d.at(row, col)) < 0; };
    // lo is the first row with a key not below k, hi the first with a key above it; they are equal
    // when the key is absent. This needs visible_ sorted by the index column, which setIndex() and
    // applyFilter() maintain.
    const auto lo = std::lower_bound(visible_.begin(), visible_.end(), k, less);
    const auto hi = std::upper_bound(visible_.begin(), visible_.end(), k, greater);
    long found = -1;
    // For keys 10, 20, 20, 30 and a seek of 20, lo is 1 and hi is 3: FirstEQ and AfterEQ give 1,
    // LastEQ and BeforeEQ 2, After 3, Before 0. For 25 both are 3: AfterEQ and After give 3,
    // BeforeEQ and Before 2, and FirstEQ and LastEQ find nothing.
    switch (option) {
    case SeekOption::FirstEQ:
        if (lo != hi) found = long(lo - visible_.begin());
        break;
    case SeekOption::LastEQ:
        if (lo != hi) found = long(hi - visible_.begin()) - 1;
        break;
    case SeekOption::AfterEQ:
        if (lo != visible_.end()) found = long(lo - visible_.begin());
        break;
    case SeekOption::After:
        if (hi != visible_.end()) found = long(hi - visible_.begin());
        break;
    case SeekOption::BeforeEQ:
        if (hi != visible_.begin()) found = long(hi - visible_.begin()) - 1;
        break;
    case SeekOption::Before:
        if (lo != visible_.begin()) found = long(lo - visible_.begin()) - 1;
        break;
    }
    if (found < 0) {
        pos_ = long(visible_.size());
        result_ = kEndOfRowset;
        return false;
    }
    pos_ = found;
    result_ = kOk;
    arrive();
    return true;
}

Recordset::Bookmark Recordset::bookmark() const {
    return hasRow() ? visible_[size_t(pos_)] : kNoBookmark;
}

bool Recordset::setBookmark(Bookmark b) {
    if (!data_) return failWith(kNotOpen, resultCodeMessage(kNotOpen));
    // The range check comes first because b is used as an index into rank_ below.
    if (b >= 0 && b < data_->nrows) {
        // visible_ follows order_, so the row's place in order_ orders it.
        long at = -1;
        const auto it = std::lower_bound(visible_.begin(), visible_.end(), b, [this](int row, int bm) {
            return rank_[size_t(row)] < rank_[size_t(bm)];
        });
        // The search gives the first visible row at or after b's place, so it must be compared
        // with b: a row the filter hides is refused, and the position stays.
        if (it != visible_.end() && *it == b) at = long(it - visible_.begin());
        if (at >= 0) {
            pos_ = at;
            result_ = kOk;
            arrive();
            return true;
        }
    }
    return failWith(kBadArguments,
                    QStringLiteral("The bookmark %1 is not a row of the recordset's view.").arg(b));
}

// The one place that turns pos_ and a 1-based column into a stored cell. Null means no open rows,
// no current row or a column out of range. The pointer leads into the shared rows and must not
// outlive them.
const QVariant* Recordset::cell(int column) const {
    if (!data_ || !hasRow() || column < 1 || column > data_->ncols) return nullptr;
    return &data_->at(visible_[size_t(pos_)], column - 1);
}

Field Recordset::field(int column) const {
    Field f;
    const QVariant* v = cell(column);
    if (!v) return f;
    if (!v->isValid() || v->isNull()) {
        f.status = ColumnStatus::IsNull;
        return f;
    }
    f.value = *v;
    f.status = ColumnStatus::Ok;
    return f;
}

Field Recordset::field(const QString& name) const {
    return field(fieldNumber(name));
}

QVariant Recordset::value(int column, bool* isNull) const {
    Field f = field(column);
    if (isNull) *isNull = f.isNull();
    return f.value;
}

QVariant Recordset::value(const QString& name, bool* isNull) const {
    return value(fieldNumber(name), isNull);
}

bool Recordset::isNull(int column) const {
    const QVariant* v = cell(column);
    // True also without a current row or for a column that does not exist; read() gives a status
    // that tells these cases apart.
    return !v || !v->isValid() || v->isNull();
}

template <class T> ColumnStatus Recordset::read(int column, T& out) const {
    const Field f = field(column);
    if (f.status != ColumnStatus::Ok) return f.status;
    const ColumnStatus st = convertStored(f.value, out);
    // Only an overflow is reported on the thread, with the column's name; other statuses are just
    // returned.
    if (st == ColumnStatus::DataOverflow) reportOverflow(fieldName(column), f.value);
    return st;
}

// The template's body is in this source file, so each type callers may use has to be instantiated
// here; another T would not link.
template ColumnStatus Recordset::read<short>(int, short&) const;
template ColumnStatus Recordset::read<int>(int, int&) const;
template ColumnStatus Recordset::read<qint64>(int, qint64&) const;
template ColumnStatus Recordset::read<double>(int, double&) const;

int Recordset::toInt(int column, bool* isNull) const {
    return readOrZero<int>(*this, column, isNull);
}

qint64 Recordset::toInt64(int column, bool* isNull) const {
    return readOrZero<qint64>(*this, column, isNull);
}

double Recordset::toDouble(int column, bool* isNull) const {
    return readOrZero<double>(*this, column, isNull);
}

QString Recordset::toText(int column, bool* isNull) const {
    const QVariant v = value(column, isNull);
    // 15 digits hide the rounding noise of doubles: 0.1 + 0.2 reads as "0.3". This is for reading,
    // unlike the 17 digits of numberKey(), which must keep values distinct.
    if (v.typeId() == QMetaType::Double) return QLocale::c().toString(v.toDouble(), 'g', 15);
    return v.toString();
}

void Recordset::bind(RecordBinding* binding) {
    // Holds the binding's shared anchor rather than the binding itself, so its destruction is
    // noticed in arrive() and it need not be unbound first.
    binding_ = binding ? binding->anchor_ : nullptr;
    arrive();
}

} // namespace zan::db
