#pragma once
// An in-memory recordset: the rows of one query, loaded once, walked through
// a view with a filter, a current row, find, seek on a keyed column and
// bookmarks.
//
// The rows are shared and never change after loading; each Recordset object
// is its own view on them. Copying a Recordset (or clone()) gives a second
// view with the same filter, index and position that moves independently,
// so a walker that takes its own copy is not disturbed when code it calls
// re-filters the shared recordset. A bookmark is the row's number in the
// loaded rows; it stays valid in every view and across filters.
//
// Failures (a filter with a syntax error, an unknown column, a move without
// a current row) return false, leave the view as it was and set the
// thread's error object (platform/db/ErrorInfo.h); lastResult() holds the
// code.
#include "platform/db/Criterion.h"
#include "platform/db/Database.h"
#include "platform/db/ErrorInfo.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace zan::db {

class Recordset;

// Receives the current row after each move (the bound-accessor pattern): a
// field whose column is null keeps its previous content.
// Either side may go first: a binding that is destroyed is simply no longer
// fed.
class RecordBinding {
public:
    RecordBinding() : anchor_(std::make_shared<RecordBinding*>(this)) {}
    RecordBinding(const RecordBinding&) : anchor_(std::make_shared<RecordBinding*>(this)) {}
    RecordBinding& operator=(const RecordBinding&) { return *this; }
    virtual ~RecordBinding() { *anchor_ = nullptr; }
    virtual void loadRow(const Recordset& rs) = 0;

private:
    friend class Recordset;
    std::shared_ptr<RecordBinding*> anchor_;
};

enum class SearchDirection { Forward, Backward };
enum class SeekOption { FirstEQ, LastEQ, AfterEQ, After, BeforeEQ, Before };

class Recordset {
public:
    using Bookmark = int;
    static constexpr Bookmark kNoBookmark = -1;

    Recordset();
    ~Recordset();
    Recordset(const Recordset& other); // a second view; the binding is not copied
    Recordset& operator=(const Recordset& other);
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;

    // Runs the query and loads every row; the view is at the first row.
    bool open(const Database& db, const QString& sql, const QVariantList& params = {});
    // Loads a whole table; the name is checked against the database's tables.
    bool openTable(const Database& db, const QString& table);
    // Rows given directly (tests and tools). Values: null QVariant, qint64,
    // double, QString or QByteArray.
    static Recordset fromRows(const QStringList& columns, const std::vector<QVariantList>& rows);
    void close();
    bool isOpen() const;
    Recordset clone() const { return *this; }

    int fieldCount() const;
    QString fieldName(int column) const;        // 1-based
    int fieldNumber(const QString& name) const; // 1-based, 0 when absent
    int loadedRowCount() const;                 // rows loaded, filter aside
    int recordCount() const;                    // rows the filter lets through

    // Filter: the empty text (or empty criterion) removes it. On success the
    // view is at the first row that passes (or at its end).
    bool setFilter(const QString& expression);
    bool setFilter(const Criterion& criterion);
    QString filter() const { return filterText_; }

    bool moveFirst();
    bool moveLast();
    bool moveNext();     // false (and at end) after the last row
    bool movePrevious(); // false (and before the first) before the first row
    bool isEOF() const;
    bool isBOF() const;
    bool hasRow() const { return !isEOF() && !isBOF(); }

    // Searches from the current row (or from start), after skipping `skip`
    // rows, for the first row that matches. Not found: at the end (forward)
    // or before the first row (backward), and false.
    bool find(const QString& criterion, int skip = 0, SearchDirection dir = SearchDirection::Forward,
              Bookmark start = kNoBookmark);
    bool find(const Criterion& criterion, int skip = 0, SearchDirection dir = SearchDirection::Forward,
              Bookmark start = kNoBookmark);

    // Keys the view on one column (rows then walk in key order, ties in load
    // order); an empty name removes the index.
    bool setIndex(const QString& column);
    QString index() const;
    // Moves to the row the key selects among the rows the filter lets
    // through; false and at the end when none.
    bool seek(const QVariant& key, SeekOption option = SeekOption::FirstEQ);

    Bookmark bookmark() const;    // kNoBookmark without a current row
    bool setBookmark(Bookmark b); // false when the row is not in the view

    // The current row's columns (1-based or by name).
    Field field(int column) const;
    Field field(const QString& name) const;
    QVariant value(int column, bool* isNull = nullptr) const;
    QVariant value(const QString& name, bool* isNull = nullptr) const;
    bool isNull(int column) const;
    // Numbers go through the checked conversion (platform/db/StoredNumber.h):
    // a value the type cannot hold reads as 0 and leaves a kDataOverflow
    // error object on the thread; readers that must tell use read().
    int toInt(int column, bool* isNull = nullptr) const;
    qint64 toInt64(int column, bool* isNull = nullptr) const;
    double toDouble(int column, bool* isNull = nullptr) const;
    QString toText(int column, bool* isNull = nullptr) const;
    // The checked read: Ok (out set), IsNull or BadColumn (out unchanged),
    // DataOverflow (out unchanged; the error object is set). T is short,
    // int, qint64 or double.
    template <class T> ColumnStatus read(int column, T& out) const;

    // Binds an accessor that receives the current row after every move
    // (nullptr unbinds); it is fed the current row at once.
    void bind(RecordBinding* binding);

    HResult lastResult() const { return result_; }

    struct Data;

private:
    bool applyFilter(const Criterion& c, const QString& text);
    void rebuildOrder();
    void arrive(); // after a move: refresh the binding
    bool failWith(HResult hr, const QString& message);
    const QVariant* cell(int column) const;

    std::shared_ptr<const Data> data_;
    std::vector<int> order_;   // row numbers in walk order (index order or load order)
    std::vector<int> rank_;    // row number -> its place in order_
    std::vector<int> visible_; // the rows of order_ the filter lets through
    long pos_ = 0;             // index into visible_; -1 before the first, size() at the end
    Criterion filter_;
    QString filterText_;
    int indexColumn_ = -1; // 0-based; -1 without index
    std::shared_ptr<RecordBinding*> binding_;
    HResult result_ = kOk;
};

} // namespace zan::db
