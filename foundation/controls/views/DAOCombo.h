#pragma once
// The drop-down list with which dialogs let the user pick a catalogue row:
// it runs its query on a data source, shows one item per row and keeps the
// row's id as the item's data.
//
// Usual order: Open, ExecuteQuery, FillList, then SelectById or
// SelectByText; to refill, ExecuteQuery and FillList again. Values go into
// the query as bound parameters, never into its text.
//
// GetSelectedId, GetSelectedText, SelectById and SelectByNumber use nothing
// but the list itself and also work on any combo box (the static forms).
#include "foundation/controls/ComboRows.h"
#include "foundation/controls/views/FlatComboBox.h"
#include "platform/db/Database.h"

#include <QList>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace zan::controls {

class CDAOCombo : public CFlatComboBox {
    Q_OBJECT
public:
    explicit CDAOCombo(QWidget* parent = nullptr);
    ~CDAOCombo() override;

    // Opens a session on the data source (the combo never closes the data
    // source itself). Already open: returns at once and changes nothing.
    db::HResult Open(const db::Database& source, int idColumn = 1, int textColumn = 2);
    // Runs the query and keeps its rows; the list is not touched. On failure
    // the provider's error records are reported and false is returned.
    bool ExecuteQuery(const QString& sql, const QVariantList& params = {});
    // Fills the list from the rows: with no columns, the text column; else
    // the given columns with their affixes ("prefix;suffix"). True when
    // there was at least one row.
    bool FillList(const QList<int>& columns = {}, const QStringList& affixes = {});
    void Close();

    // The text of one column of the current row (overrides show translated
    // or derived texts; the base ignores the row id).
    virtual void FormatColumn(int column, int rowId, QString& out);

    int GetSelectedId() const { return GetSelectedId(this); }
    QString GetSelectedText() const { return GetSelectedText(this); }
    // The value of a column in the first row whose id is the selected id;
    // -999.9 when nothing is selected or no row matches.
    QVariant GetSelectedValue(int column);
    // The raw value of a column of the current row.
    ColumnValue GetColumnText(int column) const { return m_rows.Column(column); }

    void SelectById(int id) { SelectById(this, id); }
    void SelectByNumber(double number) { SelectByNumber(this, number); }
    // Selects the item with exactly this text; none: the text stands in the
    // field without a selection.
    void SelectByText(const QString& text);
    // An edit field for typed text, without completion from the list.
    void SetEditable(bool editable);
    // What the field shows (the selected item, or the text SelectByText put there).
    QString DisplayedText() const;

    static int GetSelectedId(const QComboBox* combo);
    static QString GetSelectedText(const QComboBox* combo);
    static void SelectById(QComboBox* combo, int id);
    static void SelectByNumber(QComboBox* combo, double number);

    bool IsOpen() const { return m_bOpen; }
    int IdColumn() const { return m_nIdColumn; }
    int TextColumn() const { return m_nTextColumn; }
    QString SourcePath() const { return m_session.path(); }
    ComboRows& Rows() { return m_rows; }

protected:
    void OnSysColorChange() override;

private:
    db::Database m_session;
    ComboRows m_rows;
    bool m_bOpen = false;
    int m_nIdColumn = 1;
    int m_nTextColumn = 2;
};

} // namespace zan::controls
