/*
 * Fills a drop-down list from query rows and ties each item to its row by the id kept as item
 * data. Open copies the database session, ExecuteQuery loads m_rows, and FillList turns them into
 * items; GetSelectedValue later goes back from the selected id to the row. The methods that walk
 * m_rows share its one current row, so each call moves what GetColumnText reads. Without an edit
 * field, a text that matches no item is shown as the placeholder, which must go as soon as
 * something else is chosen.
 */
#include "foundation/controls/views/DAOCombo.h"

#include "foundation/controls/DbErrors.h"
#include "foundation/controls/EditRules.h"
#include "foundation/controls/views/SysColors.h"
#include "platform/ui/Notifier.h"

#include <QLineEdit>
#include <exception>

namespace zan::controls {

namespace {

// A list without an edit field shows the text SelectByText put there as its
// placeholder; any later selection, a cleared selection or a refill replaces
// it, as a selection replaces the field's text.
void forgetShownText(QComboBox* combo) {
    // The cast gives null for a null pointer or another kind of combo box, so the static forms can
    // call this on whatever they were given.
    auto* dao = qobject_cast<CDAOCombo*>(combo);
    if (dao && !dao->isEditable()) dao->setPlaceholderText(QString());
}

} // namespace

CDAOCombo::CDAOCombo(QWidget* parent) : CFlatComboBox(parent) {
    SetEditLook(true);
    SetBkColor(GetSysColor(COLOR_BTNHIGHLIGHT));
    // Typed text is not completed from the list.
    setInsertPolicy(QComboBox::NoInsert);
    // Only a real selection clears the text here. A change to -1 must not, and setting -1 again
    // sends no signal, so the paths that clear the selection call forgetShownText themselves.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) forgetShownText(this);
    });
}

CDAOCombo::~CDAOCombo() {
    Close();
}

void CDAOCombo::OnSysColorChange() {
    SetBkColor(GetSysColor(COLOR_BTNHIGHLIGHT));
}

db::HResult CDAOCombo::Open(const db::Database& source, int idColumn, int textColumn) {
    // The column numbers of a second call are ignored too; Close must come first to change them.
    if (m_bOpen) return db::kOk;
    m_nIdColumn = idColumn;
    m_nTextColumn = textColumn;
    if (!source.isOpen()) {
        return db::reportError(db::kNotOpen, db::resultCodeMessage(db::kNotOpen),
                               QStringLiteral("CDAOCombo"));
    }
    // A copy is a session on the same data source.
    m_session = source;
    m_bOpen = true;
    return db::kOk;
}

bool CDAOCombo::ExecuteQuery(const QString& sql, const QVariantList& params) {
    // The old rows go before the open check, so a refused query cannot leave them for the next
    // FillList.
    m_rows.Clear();
    if (!m_bOpen) {
        ReportDbError(
            db::reportError(db::kNotOpen, db::resultCodeMessage(db::kNotOpen), QStringLiteral("CDAOCombo")));
        return false;
    }
    const db::HResult hr = m_rows.Run(m_session, sql, params);
    if (db::failed(hr)) {
        ReportDbError(hr);
        return false;
    }
    return true;
}

void CDAOCombo::FormatColumn(int column, int, QString& out) {
    FormatColumnValue(m_rows.Column(column), out);
}

bool CDAOCombo::FillList(const QList<int>& columns, const QStringList& affixes) {
    clear();
    forgetShownText(this);
    // The result tells only whether there was a first row; it stays true when an exception ends
    // the loop early, and the items added so far remain.
    const bool result = m_rows.MoveFirst();
    try {
        for (bool onRow = result; onRow; onRow = m_rows.MoveNext()) {
            const int id = m_rows.Column(m_nIdColumn).asInt32();
            QString text;
            if (columns.isEmpty()) {
                FormatColumn(m_nTextColumn, id, text);
            } else {
                QStringList texts;
                for (int c : columns) {
                    QString t;
                    // With a column list an override of FormatColumn gets 0 as the row id; only
                    // the single-column form passes the real one.
                    FormatColumn(c, 0, t);
                    texts << t;
                }
                text = ComposeItemText(texts, affixes);
            }
            addItem(text, QVariant::fromValue(id));
        }
    } catch (const std::exception&) {
        zan::MessageBox(QStringLiteral("Error in daocombo"));
    } catch (...) {
        zan::MessageBox(QStringLiteral("Error in daocombo"));
    }
    setCurrentIndex(count() > 0 ? 0 : -1);
    // The loop has run past the rows; going back to the first matches the item just selected.
    m_rows.MoveFirst();
    return result;
}

QVariant CDAOCombo::GetSelectedValue(int column) {
    const QVariant none = QVariant::fromValue(kNoValue);
    if (currentIndex() < 0) return none;
    const int selected = GetSelectedId();
    if (!m_rows.MoveFirst()) return none;
    for (bool onRow = true; onRow; onRow = m_rows.MoveNext()) {
        // Rows are matched by id, not by list position: if two rows have id 7 and the second is
        // selected, the first one's value is returned. The current row stays on the match.
        if (m_rows.Column(m_nIdColumn).asInt32() == selected) return ColumnVariant(m_rows.Column(column));
    }
    return none;
}

// The items stay in the list, so GetSelectedId and GetSelectedText still work afterwards.
void CDAOCombo::Close() {
    m_bOpen = false;
    m_rows.Clear();
    m_session = db::Database();
}

int CDAOCombo::GetSelectedId(const QComboBox* combo) {
    if (!combo || combo->currentIndex() < 0) return -1;
    // An item without data of its own carries 0.
    return combo->itemData(combo->currentIndex()).toInt();
}

QString CDAOCombo::GetSelectedText(const QComboBox* combo) {
    if (!combo || combo->currentIndex() < 0) return {};
    return combo->itemText(combo->currentIndex());
}

void CDAOCombo::SelectById(QComboBox* combo, int id) {
    CFlatComboBox::SelectById(combo, id);
    if (combo && combo->currentIndex() < 0) forgetShownText(combo);
}

void CDAOCombo::SelectByNumber(QComboBox* combo, double number) {
    if (!combo) return;
    for (int i = 0; i < combo->count(); ++i) {
        // The comparison is exact, without tolerance: 0.1 + 0.2 does not find an item that reads
        // as 0.3. The first match wins.
        if (LeadingNumber(combo->itemText(i)) == number) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    combo->setCurrentIndex(-1);
    forgetShownText(combo);
}

void CDAOCombo::SelectByText(const QString& text) {
    for (int i = 0; i < count(); ++i) {
        if (itemText(i) == text) {
            setCurrentIndex(i);
            return;
        }
    }
    // The selection is cleared first because that also empties an edit field; done afterwards, it
    // would wipe the text just set.
    setCurrentIndex(-1);
    if (isEditable())
        setEditText(text);
    else
        setPlaceholderText(text);
}

void CDAOCombo::SetEditable(bool editable) {
    setEditable(editable);
    // Qt gives a newly made edit field a completer of its own, so it is removed after each switch
    // to editable.
    if (editable && lineEdit()) lineEdit()->setCompleter(nullptr);
}

QString CDAOCombo::DisplayedText() const {
    if (isEditable()) return currentText();
    return currentIndex() < 0 ? placeholderText() : currentText();
}

} // namespace zan::controls
