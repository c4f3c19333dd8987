/*
 * Serves a grid with the texts of two or three language tables joined by text id, and writes
 * single cells back. OpenDatabase empties the model and opens the file, then LoadTexts fills the
 * rows, tables and headers in one model reset. An edit comes in through setData, goes to
 * StoreCell, and ends with the cell reread from the database and dataChanged emitted. Tables,
 * headers and the texts of a row share one index, the column minus ColItalian, and m_nLanguages
 * says how many of the three slots are in use.
 */
#include "foundation/translation/LanguageTexts.h"

#include "foundation/db/OleDbErrors.h"
#include "foundation/text/Language.h"

#include <QDir>

#include <algorithm>

namespace zan::translation {

namespace {

const QString kSource = QStringLiteral("CArLinguaggi");

bool isItalianOrEnglish(const QString& language) {
    return language.compare(QLatin1String("Italiano"), Qt::CaseInsensitive) == 0 ||
           language.compare(QLatin1String("English"), Qt::CaseInsensitive) == 0;
}

// Reports a failure of the editor's own checks as an error record and shows it.
void reportAndShow(const QString& message) {
    const db::HResult hr = db::reportError(db::kNoSuchItem, message, kSource);
    DumpOleDbErrors(hr);
}

} // namespace

CLanguageTexts::CLanguageTexts(QObject* parent) : QAbstractTableModel(parent) {}

CLanguageTexts::~CLanguageTexts() = default;

bool CLanguageTexts::OpenDatabase(const QString& path) {
    // The old rows go before the new file is opened, so a failed open leaves an empty grid instead
    // of texts from another database.
    beginResetModel();
    m_rows.clear();
    m_language.clear();
    endResetModel();
    db::clearErrorInfo();
    if (!m_db.open(path, db::Access::ReadWrite)) {
        ShowOleDbErrorRecords(m_db.lastError().hr);
        return false;
    }
    return true;
}

bool CLanguageTexts::LoadTexts(const QString& language) {
    if (!m_db.isOpen()) {
        reportAndShow(QStringLiteral("The language database is not open."));
        return false;
    }
    db::clearErrorInfo();
    // The values returned are quoted identifiers, ready to be put into the SQL. English is looked
    // up only when Italian was found, so the error shown belongs to the first table that failed.
    const std::optional<QString> italian = m_db.checkedTable(QStringLiteral("Italiano"));
    const std::optional<QString> english =
        italian ? m_db.checkedTable(QStringLiteral("English")) : std::nullopt;
    if (!italian || !english) {
        DumpOleDbErrors(db::kNoSuchItem);
        return false;
    }
    const bool two = isItalianOrEnglish(language);
    std::optional<QString> third;
    QString thirdName;
    if (!two) {
        // The match ignores case, but thirdName takes the spelling of LINGUAGGI, which is then
        // used for the table, the header and Language().
        for (const QString& name : text::ListLanguages(m_db))
            if (name.compare(language, Qt::CaseInsensitive) == 0) thirdName = name;
        if (thirdName.isEmpty()) {
            reportAndShow(QStringLiteral("The language '%1' is not listed in LINGUAGGI of %2.")
                              .arg(language, QDir::toNativeSeparators(m_db.path())));
            return false;
        }
        third = m_db.checkedTable(thirdName);
        if (!third) {
            DumpOleDbErrors(db::kNoSuchItem);
            return false;
        }
    }

    // The Italian table drives the joins: an id without a translation still gives a row with a
    // NULL text, and an id found only in another language does not appear.
    QString sql = QStringLiteral("SELECT i.IDGRUPPO, i.IDDESCR, i.DESCR, e.DESCR");
    if (third) sql += QStringLiteral(", l.DESCR");
    sql += QStringLiteral(" FROM %1 AS i LEFT JOIN %2 AS e ON i.IDDESCR = e.IDDESCR").arg(*italian, *english);
    if (third) sql += QStringLiteral(" LEFT JOIN %1 AS l ON i.IDDESCR = l.IDDESCR").arg(*third);
    sql += QStringLiteral(" WHERE i.IDDESCR < ? ORDER BY i.IDGRUPPO, i.IDDESCR");

    db::Statement st = m_db.prepare(sql);
    if (!st.isValid() || !st.bind(1, kFirstPrintId)) {
        DumpOleDbErrors(m_db.lastError().isError() ? m_db.lastError().hr : db::kFail);
        return false;
    }
    // Rows are collected aside and swapped in after the whole read succeeded, so a failure halfway
    // leaves the grid as it was.
    std::vector<Row> rows;
    const int texts = third ? 3 : 2;
    while (st.next()) {
        Row r;
        bool isNull = false;
        const QVariant group = st.value(1, &isNull);
        r.group = isNull ? QVariant() : group;
        r.id = st.toInt64(2);
        for (int t = 0; t < texts; ++t) {
            // Result columns count from 1 with group and id first, so the texts are at 3, 4 and,
            // with a third language, 5.
            const QString value = st.toText(3 + t, &isNull);
            r.texts[t] = isNull ? QVariant() : QVariant(value);
        }
        rows.push_back(std::move(r));
    }
    if (st.failed()) {
        DumpOleDbErrors(st.result());
        return false;
    }

    // Rows and column count change together inside one reset, so an attached view never sees new
    // rows with the old number of languages.
    beginResetModel();
    m_rows = std::move(rows);
    m_language = two ? language : thirdName;
    m_nLanguages = texts;
    m_tables = {*italian, *english, third.value_or(QString())};
    m_headers = {QStringLiteral("Italiano"), QStringLiteral("English"), thirdName};
    endResetModel();
    return true;
}

std::optional<QString> CLanguageTexts::columnTable(int column) const {
    // With two languages, column 4 gives t = 2 and no table; the group and id columns give a
    // negative t and none either.
    const int t = column - ColItalian;
    if (t < 0 || t >= m_nLanguages) return std::nullopt;
    return m_tables[t];
}

CLanguageTexts::Store CLanguageTexts::refuse(const QString& warning) {
    // Set before the signal, so a slot can already read WarningText().
    m_warning = warning;
    Q_EMIT storeRefused(warning);
    return Store::Refused;
}

CLanguageTexts::Store CLanguageTexts::StoreCell(int row, int column, const std::optional<QString>& text) {
    // No value differs from an empty text: it touches neither the database nor the warning, while
    // an empty text goes on to store NULL.
    if (!text) return Store::NoValue;
    if (!m_db.isOpen()) return refuse(QStringLiteral("Unable to connect to datasource at this time"));
    const std::optional<QString> table = columnTable(column);
    if (!table || row < 0 || row >= static_cast<int>(m_rows.size()))
        return refuse(QStringLiteral("You have tried to modify the value of an unbound field"));

    Row& r = m_rows[static_cast<std::size_t>(row)];
    const QVariant value = text->isEmpty() ? QVariant() : QVariant(*text);
    const QVariant id = r.id;
    bool ok = false;
    {
        // The lookup and the write share one transaction, so the choice between UPDATE and INSERT
        // still holds when the write runs.
        db::Transaction tx(m_db);
        db::Statement exists = m_db.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE IDDESCR = ?").arg(*table));
        if (tx.isActive() && exists.isValid() && exists.bind(1, id)) {
            const bool hasRow = exists.next();
            if (!exists.failed()) {
                // Ends the read before the same table is written and the transaction committed.
                exists.reset();
                if (hasRow)
                    ok = m_db.exec(QStringLiteral("UPDATE %1 SET DESCR = ? WHERE IDDESCR = ?").arg(*table),
                                   {value, id});
                else if (value.isNull())
                    ok = true; // no row and no text: nothing to store
                else
                    ok =
                        m_db.exec(QStringLiteral("INSERT INTO %1 (IDGRUPPO, IDDESCR, DESCR) VALUES (?, ?, ?)")
                                      .arg(*table),
                                  {r.group, id, value});
            }
        }
        // Commit runs only after a successful write, and a failed commit turns the result into a
        // refusal.
        ok = ok && tx.commit();
    }
    db::clearErrorInfo();

    // The cell shows what the database holds now.
    db::Statement st = m_db.prepare(QStringLiteral("SELECT DESCR FROM %1 WHERE IDDESCR = ?").arg(*table));
    // Stays null when the language has no row for the id, the same as for a NULL text.
    QVariant stored;
    if (st.isValid() && st.bind(1, id) && st.next()) {
        bool isNull = false;
        const QString t = st.toText(1, &isNull);
        stored = isNull ? QVariant() : QVariant(t);
    }
    db::clearErrorInfo();
    r.texts[static_cast<std::size_t>(column - ColItalian)] = stored;
    const QModelIndex cell = index(row, column);
    // Emitted for refusals too, so the view drops the rejected text and shows the stored one.
    Q_EMIT dataChanged(cell, cell);
    if (!ok) return refuse(QStringLiteral("Unable to store fields at this time"));
    m_warning.clear();
    return Store::Stored;
}

std::optional<std::pair<int, int>> CLanguageTexts::Find(const QString& text, int row, int column,
                                                        Qt::CaseSensitivity cs) const {
    const int rows = rowCount();
    const int first = ColItalian, last = ColItalian + m_nLanguages - 1;
    if (text.isEmpty() || rows == 0) return std::nullopt;
    row = std::clamp(row, 0, rows - 1);
    // One past the last column is allowed, so a caller can continue after a hit with column + 1,
    // even from the last cell of a row.
    column = std::clamp(column, first, last + 1);
    const int cells = rows * m_nLanguages;
    // Cells are numbered row by row. With 3 rows and 2 languages, row 2 and column 4 give 2 * 2 +
    // 2 = 6, which wraps to 6 % 6 = 0, the Italian cell of row 0.
    int position = row * m_nLanguages + (column - first);
    // The starting cell is tested first and once more after the wrap, so a text found nowhere else
    // is found again where the search began.
    for (int n = 0; n <= cells; ++n, ++position) {
        const int p = position % cells;
        const int r = p / m_nLanguages, c = first + p % m_nLanguages;
        const QVariant& v = m_rows[static_cast<std::size_t>(r)].texts[static_cast<std::size_t>(c - first)];
        if (!v.isNull() && v.toString().contains(text, cs)) return std::pair{r, c};
    }
    return std::nullopt;
}

qint64 CLanguageTexts::TextId(int row) const {
    return row >= 0 && row < rowCount() ? m_rows[static_cast<std::size_t>(row)].id : -1;
}

int CLanguageTexts::rowCount(const QModelIndex& parent) const {
    // A table model has no children, so a valid parent gives 0 here and in columnCount.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CLanguageTexts::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColItalian + m_nLanguages;
}

QVariant CLanguageTexts::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const Row& r = m_rows[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    case ColGroup:
        return r.group;
    case ColId:
        return r.id;
    default: {
        const QVariant& v = r.texts[static_cast<std::size_t>(index.column() - ColItalian)];
        // A missing text reaches the view as an empty string; data alone does not tell NULL from
        // an empty text.
        return v.isNull() ? QVariant(QString()) : v;
    }
    }
}

QVariant CLanguageTexts::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    switch (section) {
    case ColGroup:
        return QStringLiteral("IDGRUPPO");
    case ColId:
        return QStringLiteral("IDDESCR");
    default:
        if (section - ColItalian < m_nLanguages)
            return m_headers[static_cast<std::size_t>(section - ColItalian)];
        return {};
    }
}

Qt::ItemFlags CLanguageTexts::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The same test as in StoreCell, so the group and id columns cannot be edited.
    if (columnTable(index.column())) f |= Qt::ItemIsEditable;
    return f;
}

bool CLanguageTexts::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid()) return false;
    // An invalid variant becomes no value and a valid empty one an empty text, the two cases
    // StoreCell keeps apart. Both NoValue and Refused give false to the view.
    const std::optional<QString> text =
        value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
    return StoreCell(index.row(), index.column(), text) == Store::Stored;
}

} // namespace zan::translation
