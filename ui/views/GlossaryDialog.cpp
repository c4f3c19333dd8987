/*
 * Shows a glossary table in a grid and writes changes back to the glossary while the dialog is
 * still open. DoModal opens the file, riempi copies its cells into the grid's parameters, and from
 * then on the model's dataChanged signal leads to cellaCambiata, which stores the new text and
 * shows what the glossary holds afterwards. m_bRiempimento is set while the code itself fills or
 * changes the grid, so that those writes are not taken for user edits. Grid rows count from 1 and
 * glossary rows from 0, while columns count from 1 in both.
 */
#include "ui/views/GlossaryDialog.h"

#include "foundation/options/views/Themes.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "ui/views/DialogKit.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/TrackLookButton.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace zan {

// ---- Grid ---------------------------------------------------------------------------

CGXGlossWnd::CGXGlossWnd(QWidget* parent) : CGenGridWnd(parent) {
    setObjectName(QStringLiteral("1170"));
    // A double-click closes the editor: typing or F2 edits a cell.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                    QAbstractItemView::SelectedClicked);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab moves on to the next control of the dialog instead of the next cell.
    setTabKeyNavigation(false);
}

// Row 0 and column 0 are headers: a double-click there is taken as handled but does not close the
// dialog.
bool CGXGlossWnd::OnLButtonDblClkRowCol(int row, int col) {
    if (row > 0 && col > 0) Q_EMIT cellDoubleClicked();
    return true;
}

// Finds the open editor as the focused child of the viewport; with no such editor nothing happens.
// OnOK and OnDeleteRow call this first, because text still in the editor has not reached the model
// or the glossary.
void CGXGlossWnd::EndEditing() {
    QWidget* editor = QApplication::focusWidget();
    if (state() == QAbstractItemView::EditingState && editor && editor->parentWidget() == viewport()) {
        // Commit comes before close: it passes the text to the model, whose dataChanged then runs
        // cellaCambiata. Closing first would drop the text.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// Parameter column n is view column n - 1, hence the two pairs of numbers. A viewport 600 wide
// gives 480 and 90; one 100 wide gives 80 and, by the lower limit, 30.
void CGXGlossWnd::AdattaColonne() {
    const int w = viewport()->width();
    if (param().colCount() >= 3) {
        param().SetColWidth(2, std::max(40, w * 80 / 100));
        param().SetColWidth(3, std::max(30, w * 15 / 100));
        setColumnWidth(1, param().colWidth(2));
        setColumnWidth(2, param().colWidth(3));
    }
}

void CGXGlossWnd::resizeEvent(QResizeEvent* event) {
    CGenGridWnd::resizeEvent(event);
    AdattaColonne();
}

// ---- Dialog -------------------------------------------------------------------------

CDlgSelGlossario::CDlgSelGlossario(QString file, QWidget* parent) : QDialog(parent), m_file(std::move(file)) {
    setObjectName(QStringLiteral("CDlgSelGlossario"));
    auto* layout = new QVBoxLayout(this);
    m_grid = new CGXGlossWnd(this);
    layout->addWidget(m_grid, 1);
    auto* riga = new QHBoxLayout;
    m_add = new CTrackLookButton(this);
    m_add->setObjectName(QStringLiteral("1397"));
    m_delete = new CTrackLookButton(this);
    m_delete->setObjectName(QStringLiteral("1398"));
    riga->addWidget(m_add);
    riga->addWidget(m_delete);
    riga->addStretch(1);
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("1"));
    auto* extra = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
    extra->setObjectName(QStringLiteral("1171"));
    riga->addWidget(buttons);
    layout->addLayout(riga);
    // OK goes through OnOK, not straight to accept, so that an open cell editor is written first.
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_delete, &QToolButton::clicked, this, [this] { OnDeleteRow(); });
    connect(m_grid, &CGXGlossWnd::cellDoubleClicked, this, [this] { OnOK(); });
    connect(m_grid->gridModel(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex&) {
                // Model indexes count from 0, the grid's parameters from 1: index (0, 1) is cell
                // (1, 2).
                if (!m_bRiempimento && from.isValid()) cellaCambiata(from.row() + 1, from.column() + 1);
            });
    resize(640, 420);
}

// Finds push buttons by the id in their object name. The add and delete buttons are tool buttons
// and are reached through their own accessors.
QPushButton* CDlgSelGlossario::Button(int id) const {
    return findChild<QPushButton*>(QString::number(id));
}

bool CDlgSelGlossario::OnInitDialog() {
    // A failed open returns before any text or row is set, and DoModal then ends without running
    // the dialog.
    if (!m_glossario.Apri(m_file)) return false;
    setWindowTitle(theTextTable.Text(17170));
    Button(1171)->setText(theTextTable.Text(17190));
    m_add->setText(theTextTable.Text(17007));
    m_delete->setText(theTextTable.Text(17005));
    m_add->LoadBitmaps(bitmap(174));
    m_delete->LoadBitmaps(bitmap(175));
    m_add->setVisible(false);
    // 1171 has no action: it stays out of the user's way.
    Button(1171)->setVisible(false);
    m_delete->setShortcut(QKeySequence(Qt::Key_Delete));
    // Taken from the button's text, so it must follow the setText above.
    m_delete->setToolTip(m_delete->text());
    riempi();
    m_grid->setFocus();
    return true;
}

// Loads the whole grid from the opened glossary. Grid row 0 takes the column names, and grid cell
// (1, 2) shows Testo(0, 2).
void CDlgSelGlossario::riempi() {
    m_bRiempimento = true;
    grid::GridParam& g = m_grid->param();
    const int colonne = m_glossario.NumColonne();
    g.SetColCount(colonne);
    g.SetRowCount(m_glossario.NumRighe());
    m_grid->OnInitialUpdate();
    for (int c = 1; c <= colonne; ++c)
        g.SetValue(0, c, m_glossario.Colonne().value(c - 1));
    grid::CellStyle sinistra;
    sinistra.hAlign = grid::HAlign::Left;
    grid::CellStyle destra;
    destra.hAlign = grid::HAlign::Right;
    for (int r = 1; r <= m_glossario.NumRighe(); ++r)
        for (int c = 1; c <= colonne; ++c) {
            g.SetValue(r, c, m_glossario.Testo(r - 1, c));
            g.SetStyle(r, c, m_glossario.IsNumerica(c) ? destra : sinistra);
        }
    m_grid->Redraw();
    // View columns 0 and 3 are parameter columns 1 and 4. They are hidden, not removed, so column
    // numbers stay the same as in the glossary.
    m_grid->setColumnHidden(0, true);
    if (colonne >= 4) m_grid->setColumnHidden(3, true);
    m_grid->AdattaColonne();
    m_bRiempimento = false;
}

void CDlgSelGlossario::cellaCambiata(int row, int col) {
    const QString testo = m_grid->param().value(row, col);
    const bool ok = m_glossario.StoreCella(row - 1, col, testo);
    // The cell shows what is stored (the value written, or the old one).
    m_bRiempimento = true;
    // After a successful write the cell is always refreshed, since the stored text may differ from
    // the typed one. After a refused write it is put back only if it shows something else.
    if (ok || m_glossario.Testo(row - 1, col) != testo) {
        m_grid->param().SetValue(row, col, m_glossario.Testo(row - 1, col));
        m_grid->gridModel()->refreshCell(row, col);
    }
    m_bRiempimento = false;
}

void CDlgSelGlossario::OnOK() {
    m_grid->EndEditing();
    accept();
}

void CDlgSelGlossario::OnDeleteRow() {
    // Pending text must reach its own row before the rows below move up by one.
    m_grid->EndEditing();
    const int row = m_grid->currentRow();
    if (row < 1) return;
    // The glossary row goes first; if that is refused the grid keeps its row and both still match.
    if (!m_glossario.EliminaRiga(row - 1)) return;
    m_bRiempimento = true;
    m_grid->param().RemoveRows(row, row);
    m_grid->Redraw();
    m_grid->setColumnHidden(0, true);
    if (m_grid->param().colCount() >= 4) m_grid->setColumnHidden(3, true);
    m_grid->AdattaColonne();
    m_bRiempimento = false;
    const int rows = m_grid->param().rowCount();
    // The row that moved up becomes current, or the last one: deleting row 5 of 5 selects row 4,
    // deleting row 2 of 5 stays on 2. The column is at least 2 because column 1 is hidden.
    if (rows > 0) m_grid->SetCurrentCell(std::min(row, rows), std::max(2, m_grid->currentCol()));
}

int CDlgSelGlossario::DoModal() {
    if (!OnInitDialog()) return QDialog::Rejected;
    return RunDialog(*this, QStringLiteral("CDlgSelGlossario"));
}

int RunGlossaryDialog(const QString& file, QWidget* parent) {
    CDlgSelGlossario dlg(file, parent);
    dlg.m_bEdit = true;
    return dlg.DoModal();
}

} // namespace zan
