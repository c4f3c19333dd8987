#pragma once
// The rows the translation editor shows and edits: every screen text of the
// Italian table (ids below 100000) with its English text and, for a third
// language, that language's text, side by side. Edits go straight into the
// language tables of "language.mdb".
//
// Safety: the only table names used are "Italiano", "English" and a language
// that LINGUAGGI lists, each checked against the database's own tables and
// used as a quoted identifier; every value is a bound parameter. An edit is
// one transaction: it updates the text of an existing row, or inserts the
// row (group and id of the Italian row) when the language has none yet.
#include "platform/db/Database.h"

#include <QAbstractTableModel>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

namespace zan::translation {

class CLanguageTexts : public QAbstractTableModel {
    Q_OBJECT
public:
    // Columns, as the record set holds them.
    enum Column { ColGroup = 0, ColId = 1, ColItalian = 2, ColEnglish = 3, ColThird = 4 };
    static constexpr qint64 kFirstPrintId = 100000;

    explicit CLanguageTexts(QObject* parent = nullptr);
    ~CLanguageTexts() override;

    // Opens the language database for reading and writing; a failure shows
    // the provider's error records and gives false.
    bool OpenDatabase(const QString& path);
    bool IsOpen() const { return m_db.isOpen(); }
    const db::Database& Database() const { return m_db; }

    // Loads the texts for a language: Italian and English alone for
    // "Italiano" or "English", those and the language's for any other. A
    // language that LINGUAGGI does not list or that has no table, or a query
    // that fails, shows the error records, gives false and leaves the rows
    // and the language shown as they were.
    bool LoadTexts(const QString& language);
    const QString& Language() const { return m_language; }
    int LanguagesShown() const { return m_nLanguages; }

    // Stores an edited cell. No value: nothing happens. An empty text stores
    // NULL. A refusal keeps the cell as the database holds it and sets the
    // warning text.
    enum class Store { Stored, NoValue, Refused };
    Store StoreCell(int row, int column, const std::optional<QString>& text);
    const QString& WarningText() const { return m_warning; }

    // The next cell from (row, column) on, row by row, whose text holds the
    // text; the search wraps once round. Only the text columns are searched.
    std::optional<std::pair<int, int>> Find(const QString& text, int row, int column,
                                            Qt::CaseSensitivity cs = Qt::CaseInsensitive) const;

    qint64 TextId(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

Q_SIGNALS:
    // A store was refused: the grid shows the warning.
    void storeRefused(const QString& warning);

private:
    struct Row {
        QVariant group;
        qint64 id = 0;
        std::array<QVariant, 3> texts; // null where the table has no text
    };
    Store refuse(const QString& warning);
    std::optional<QString> columnTable(int column) const;

    db::Database m_db;
    std::vector<Row> m_rows;
    QString m_language;
    std::array<QString, 3> m_tables;  // quoted identifiers of the shown tables
    std::array<QString, 3> m_headers; // the languages' names
    int m_nLanguages = 2;
    QString m_warning;
};

} // namespace zan::translation
