#pragma once
// One description of a stored table's columns that serves the save, the
// load and any other writer or reader of the same rows (the transfer file).
//
// A RowTable<T> is the list of the table's columns in order, each with its
// name, how its value is taken from a T (the value bound as it stands:
// int, qint64, double or QString) and how a stored value is put back into a
// T (the column's load rule: defaults for null, clamps, conditions on other
// columns). A column without a writer is not stored by this program (others
// own it); one without a reader is stored for lists and reports only. A
// column may be written or read only by some saves or loads: it names their
// groups (bit masks the table's owner defines, such as the columns written
// only when the row is made or those a template load skips).
//
// Stored numbers are read through the checked conversion of platform/db: a
// value the field's type cannot hold makes the row's load fail (the reader
// keeps the first such column and value), never a number near the stored
// one.
#include "platform/db/Recordset.h"
#include "platform/db/StoredNumber.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <type_traits>
#include <vector>

namespace zan {

// The values of one stored row by column name (names without case).
class StoredRow {
public:
    // The current row of a recordset; the recordset must outlive the reader.
    explicit StoredRow(const db::Recordset& rs);
    // Values by name (a row read from elsewhere, or a test's row).
    explicit StoredRow(const QVariantHash& values);

    bool has(const char* column) const;
    bool isNull(const char* column) const;
    QVariant value(const char* column) const; // null QVariant when null or absent

    // A stored number, checked: null (or absent) gives dflt; a value that T
    // cannot hold records the failure (the first only) and gives dflt.
    template <class N> N number(const char* column, N dflt = N{}) {
        N out = dflt;
        const QVariant v = value(column);
        if (db::convertStored(v, out) == db::ColumnStatus::DataOverflow) {
            fail(column, v);
            return dflt;
        }
        return out;
    }
    QString text(const char* column) const;

    // A load rule's refusal of a stored value that its field cannot hold
    // (the first failure is kept).
    void refuse(const char* column) { fail(column, value(column)); }
    bool failed() const { return !failedColumn_.isEmpty(); }
    QString failedColumn() const { return failedColumn_; }
    QVariant failedValue() const { return failedValue_; }

private:
    void fail(const char* column, const QVariant& v);

    const db::Recordset* rs_ = nullptr;
    QVariantHash values_;
    QString failedColumn_;
    QVariant failedValue_;
};

// One column of the row being loaded, for the column's load rule.
class StoredColumn {
public:
    StoredColumn(StoredRow& row, const char* name) : row_(row), name_(name) {}
    const char* name() const { return name_; }
    bool isNull() const { return row_.isNull(name_); }
    template <class N> N as(N dflt = N{}) { return row_.number<N>(name_, dflt); }
    QString text() const { return row_.text(name_); }
    void refuse() { row_.refuse(name_); }
    StoredRow& row() { return row_; } // the other columns of the row

private:
    StoredRow& row_;
    const char* name_;
};

template <class T> struct RowColumn {
    const char* name;
    std::function<QVariant(const T&)> save;      // empty: not written
    std::function<void(T&, StoredColumn&)> load; // empty: not read back
    unsigned writtenIn = 0;                      // groups whose saves write it; 0: every save
    unsigned readIn = 0;                         // groups whose loads read it; 0: every load
};

// The value a field is bound as: whole numbers as int or qint64, flags as
// 0/1, reals as double, texts as they stand.
template <class F> QVariant storedValue(const F& v) {
    if constexpr (std::is_same_v<F, bool>)
        return QVariant(v ? 1 : 0);
    else if constexpr (std::is_same_v<F, short> || std::is_same_v<F, unsigned char>)
        return QVariant(int(v));
    else
        return QVariant(v);
}

// A column bound to field M of T as it stands: written as the field's value
// and read back with the field's type (null reads as 0, false or the empty
// text).
template <class T, auto M> RowColumn<T> campo(const char* name, unsigned writtenIn = 0, unsigned readIn = 0) {
    using F = std::remove_cvref_t<decltype(std::declval<T&>().*M)>;
    RowColumn<T> c{name, [](const T& o) { return storedValue(o.*M); }, {}, writtenIn, readIn};
    c.load = [](T& o, StoredColumn& s) {
        if constexpr (std::is_same_v<F, QString>)
            o.*M = s.text();
        else if constexpr (std::is_same_v<F, bool>)
            o.*M = s.template as<int>(0) != 0;
        else
            o.*M = s.template as<F>(F{});
    };
    return c;
}

template <class T> class RowTable {
public:
    static constexpr unsigned kAll = ~0u;

    RowTable(const char* table, std::vector<RowColumn<T>> columns)
        : table_(table), columns_(std::move(columns)) {}

    QString table() const { return QString::fromLatin1(table_); }
    const std::vector<RowColumn<T>>& columns() const { return columns_; }

    // The written columns that a save of the groups in mask writes, in order,
    // and their values.
    QStringList names(unsigned mask = kAll) const {
        QStringList out;
        for (const auto& c : columns_)
            if (written(c, mask)) out << QString::fromLatin1(c.name);
        return out;
    }
    QVariantList values(const T& o, unsigned mask = kAll) const {
        QVariantList out;
        for (const auto& c : columns_)
            if (written(c, mask)) out << c.save(o);
        return out;
    }
    // Reads the columns that a load of the groups in mask reads, in order.
    // False when a stored number does not fit its field: row.failedColumn()
    // and row.failedValue() say which.
    bool load(T& o, StoredRow& row, unsigned mask = kAll) const {
        for (const auto& c : columns_) {
            if (!c.load || (c.readIn != 0 && (c.readIn & mask) == 0)) continue;
            StoredColumn s(row, c.name);
            c.load(o, s);
        }
        return !row.failed();
    }

    // "INSERT INTO t (a, b) VALUES (?, ?)" and "UPDATE t SET a = ?, b = ?",
    // the statements over names(mask) (the key condition appended by the caller).
    QString insertSql(unsigned mask = kAll, const QStringList& extra = {}) const {
        QStringList n = extra + names(mask), marks;
        for (qsizetype i = 0; i < n.size(); ++i)
            marks << QStringLiteral("?");
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table(), n.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    }
    QString updateSql(unsigned mask = kAll) const {
        QStringList set;
        for (const QString& n : names(mask))
            set << n + QStringLiteral(" = ?");
        return QStringLiteral("UPDATE %1 SET %2").arg(table(), set.join(QStringLiteral(", ")));
    }

private:
    static bool written(const RowColumn<T>& c, unsigned mask) {
        return c.save && (c.writtenIn == 0 || (c.writtenIn & mask) != 0);
    }

    const char* table_;
    std::vector<RowColumn<T>> columns_;
};

} // namespace zan
