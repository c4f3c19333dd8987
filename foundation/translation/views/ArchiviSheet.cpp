/*
 * Runs a dialog around one grid of screen texts and keeps the chosen language, the loaded texts
 * and the column widths in step. The sheet's exec initialises the page before its event loop
 * starts. The page opens the database, loads the texts, fills the language combo from that same
 * database and only then gives the model to the grid. A later choice in the combo reloads the same
 * model in place. The find dialog shares the grid and the model with the page, so the grid's
 * current cell is also the search position.
 */
#include "foundation/translation/views/ArchiviSheet.h"

#include "foundation/controls/views/DAOCombo.h"
#include "foundation/text/Language.h"
#include "platform/ui/Notifier.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace zan::translation {

namespace {

QString T(int id) {
    return theTextTable.Text(id);
}

// An empty program language counts as Italian, which matches the default that
// CArLinguaggi::InitDialog loads.
bool italianScreen() {
    return theProgramLanguage.isEmpty() || theProgramLanguage == QLatin1String("Italiano");
}

// Selects the first item whose text begins with the prefix (without case).
void selectByPrefix(QComboBox* combo, const QString& prefix) {
    // The first match wins, and when nothing matches the combo keeps its selection.
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).startsWith(prefix, Qt::CaseInsensitive)) {
            combo->setCurrentIndex(i);
            return;
        }
}

} // namespace

// ---- Grid -------------------------------------------------------------------

CArLangGrid::CArLangGrid(QWidget* parent) : QTableView(parent) {
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
}

// The model must be attached first: the hidden columns are sections of its header, and without a
// CLanguageTexts model the warning is not connected.
void CArLangGrid::Initialize() {
    QPalette p = palette();
    p.setColor(QPalette::Base, QColor(255, 251, 240));
    setPalette(p);
    setColumnHidden(CLanguageTexts::ColGroup, true);
    setColumnHidden(CLanguageTexts::ColId, true);
    verticalHeader()->setVisible(true);
    // A stretched last section would ignore the width that SetColumnWidths gives it.
    horizontalHeader()->setStretchLastSection(false);
    // The unique connection keeps a second call from showing each warning twice.
    if (auto* texts = qobject_cast<CLanguageTexts*>(model()))
        connect(texts, &CLanguageTexts::storeRefused, this, &CArLangGrid::ShowWarning, Qt::UniqueConnection);
}

void CArLangGrid::ShowWarning(const QString& warning) {
    MessageBox(warning, QString(), MsgButtons::Ok, MsgIcon::Warning);
}

void CArLangGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // Handled: the double click neither edits nor selects anything further.
    event->accept();
}

void CArLangGrid::keyPressEvent(QKeyEvent* event) {
    // The find shortcut is taken before QTableView sees the key; all other keys go on to the base
    // class, which moves the cell or starts an edit.
    if (event->matches(QKeySequence::Find)) {
        Q_EMIT findRequested();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// ---- Find -------------------------------------------------------------------

CFindDialog::CFindDialog(CArLangGrid* grid, CLanguageTexts* texts, QWidget* parent)
    : QDialog(parent), m_grid(grid), m_texts(texts), m_text(new QLineEdit(this)),
      m_matchCase(new QCheckBox(this)) {
    const bool it = italianScreen();
    setWindowTitle(it ? QStringLiteral("Trova") : QStringLiteral("Find"));
    m_matchCase->setText(it ? QStringLiteral("Maiuscole/minuscole") : QStringLiteral("Match case"));
    auto* next = new QPushButton(it ? QStringLiteral("Trova successivo") : QStringLiteral("Find next"), this);
    // As the default button it also answers Enter in the text field.
    next->setDefault(true);
    auto* close = new QPushButton(it ? QStringLiteral("Chiudi") : QStringLiteral("Close"), this);
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_text, 0, 0);
    layout->addWidget(next, 0, 1);
    layout->addWidget(m_matchCase, 1, 0);
    layout->addWidget(close, 1, 1);
    connect(next, &QPushButton::clicked, this, [this] { FindNext(); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

// Starts one column to the right of the current cell, so repeated calls move on instead of finding
// the same cell again: from row 4, column 2 the search begins at row 4, column 3. From the last
// column the start lies one past the end. Without a current cell it begins in the Italian column
// of row 0.
bool CFindDialog::FindNext() {
    const QModelIndex current = m_grid->currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    const int column = current.isValid() ? current.column() + 1 : CLanguageTexts::ColItalian;
    const auto found = m_texts->Find(m_text->text(), row, column,
                                     m_matchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive);
    // A miss leaves the current cell alone, so the next search starts from the same place.
    if (!found) {
        MessageBox(
            (italianScreen() ? QStringLiteral("Testo non trovato: %1") : QStringLiteral("Text not found: %1"))
                .arg(m_text->text()),
            windowTitle(), MsgButtons::Ok, MsgIcon::Information);
        return false;
    }
    const QModelIndex cell = m_texts->index(found->first, found->second);
    // The hit becomes the current cell, which is where the next call starts.
    m_grid->setCurrentIndex(cell);
    m_grid->scrollTo(cell);
    return true;
}

// ---- Page -------------------------------------------------------------------

CArLinguaggi::CArLinguaggi(const QString& databasePath, QWidget* parent)
    : QWidget(parent), m_databasePath(databasePath), m_combo(new controls::CDAOCombo(this)),
      m_texts(new CLanguageTexts(this)), m_grid(new CArLangGrid(this)), m_label(new QLabel(this)),
      m_findButton(new QPushButton(this)) {
    setObjectName(QStringLiteral("157"));
    setWindowTitle(QStringLiteral("Descrizioni "));
    m_combo->setObjectName(QStringLiteral("1070"));
    m_grid->setObjectName(QStringLiteral("1149"));
    m_label->setObjectName(QStringLiteral("1355"));
    m_findButton->setObjectName(QStringLiteral("1154"));
    // These captions stand until InitDialog replaces them from the text table; they stay if the
    // database does not open.
    m_label->setText(QStringLiteral("Linguaggio selezionato"));
    m_findButton->setText(QStringLiteral("Find"));

    // Controls of the page that this editor never shows.
    const struct {
        const char *name, *text;
    } hidden[] = {{"1150", "&Modifica"}, {"1152", "&Aggiungi"}, {"1153", "Nuovo linguaggio"}};
    auto* top = new QHBoxLayout;
    top->addWidget(m_label);
    top->addWidget(m_combo, 1);
    top->addWidget(m_findButton);
    for (const auto& h : hidden) {
        auto* b = new QPushButton(QString::fromLatin1(h.text), this);
        // InitDialog finds button 1153 by this name to set its caption, as no field keeps the
        // pointer.
        b->setObjectName(QLatin1String(h.name));
        b->hide();
        top->addWidget(b);
    }
    auto* printMode = new QCheckBox(QStringLiteral("Descrizioni per stampa"), this);
    printMode->setObjectName(QStringLiteral("1099"));
    printMode->hide();
    top->addWidget(printMode);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    setMinimumSize(720, 420);

    // QComboBox emits activated for a choice by the user, not for setCurrentIndex, so
    // selectByPrefix does not start another load.
    connect(m_combo, &QComboBox::activated, this, [this](int) { OnLanguageChange(); });
    connect(m_findButton, &QPushButton::clicked, this, &CArLinguaggi::OnFind);
    connect(m_grid, &CArLangGrid::findRequested, this, &CArLinguaggi::OnFind);
}

// Reads the language from m_strLanguage, so set that first. The count changes only after a
// successful load and so keeps matching the columns on display.
bool CArLinguaggi::LoadTexts() {
    if (!m_texts->LoadTexts(m_strLanguage)) return false;
    m_nLanguages = m_texts->LanguagesShown();
    return true;
}

bool CArLinguaggi::InitDialog() {
    m_strLanguage = theProgramLanguage.isEmpty() ? QStringLiteral("Italiano") : theProgramLanguage;
    const QString path =
        m_databasePath.isEmpty() ? text::ArchiveFolder() + QStringLiteral("language.mdb") : m_databasePath;
    // The texts are read only once the database is open. On failure the grid still has no model
    // and the combo is not filled.
    if (!m_texts->OpenDatabase(path) || !LoadTexts()) return false;

    m_findButton->setText(T(24010));
    m_label->setText(T(24000));
    if (auto* b = findChild<QPushButton*>(QStringLiteral("1153"))) b->setText(T(24020));

    // The combo queries the database that m_texts opened, so this cannot come before OpenDatabase.
    m_combo->Open(m_texts->Database(), 1, 2);
    m_combo->ExecuteQuery(QStringLiteral("SELECT IDLANG, DESCR FROM LINGUAGGI ORDER BY IDLANG"));
    m_combo->FillList();
    // Needs the filled list, and makes the combo name the language already loaded.
    selectByPrefix(m_combo, m_strLanguage);

    m_grid->setModel(m_texts);
    m_grid->Initialize();
    SetColumnWidths();
    return true;
}

void CArLinguaggi::SetColumnWidths() {
    // Shares the visible width among the languages, less 15 pixels each, but never below 40: 720
    // pixels and 3 languages give 225, while 150 pixels give 35 and so 40. The inner max prevents
    // a division by zero.
    const int width = std::max(40, m_grid->viewport()->width() / std::max(1, m_nLanguages) - 15);
    for (int c = CLanguageTexts::ColItalian; c < CLanguageTexts::ColItalian + m_nLanguages; ++c)
        m_grid->setColumnWidth(c, width);
}

void CArLinguaggi::OnLanguageChange() {
    const QString chosen = controls::CDAOCombo::GetSelectedText(m_combo);
    if (chosen.isEmpty()) return;
    const QString previous = m_strLanguage;
    // LoadTexts takes the language from this field, so it is changed before the load and put back
    // if the load fails.
    m_strLanguage = chosen;
    if (!LoadTexts()) {
        // The grid keeps the texts it shows, and the combo names them.
        m_strLanguage = previous;
        selectByPrefix(m_combo, previous);
        return;
    }
    // Set again so that the key columns stay hidden even if the reload rebuilt the header.
    m_grid->setColumnHidden(CLanguageTexts::ColGroup, true);
    m_grid->setColumnHidden(CLanguageTexts::ColId, true);
    SetColumnWidths();
    m_grid->viewport()->update();
}

void CArLinguaggi::OnFind() {
    // Created on first use and then reused, so the search text and the case option survive closing
    // it. The page is its parent and deletes it.
    if (!m_find) m_find = new CFindDialog(m_grid, m_texts, this);
    // Shown without its own event loop, so the grid can still be used while it is open.
    m_find->show();
    m_find->raise();
    m_find->TextEdit()->setFocus();
}

// ---- Sheet ------------------------------------------------------------------

CArchiviSheet::CArchiviSheet(const QString& caption, QWidget* parent, int startPage,
                             const QString& databasePath)
    : QDialog(parent), m_tabs(new QTabWidget(this)), m_page(new CArLinguaggi(databasePath)) {
    Q_UNUSED(startPage); // the sheet has one page
    setWindowTitle(caption);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    // The page was created without a parent; addTab hands its ownership to the tab widget.
    m_tabs->addTab(m_page, m_page->windowTitle());
    // The Close button has the reject role, so it arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

namespace {
// InitDialog reads this list once, so icons set after that do not reach the tab of that sheet.
QList<QIcon> g_sharedImages;
}

void CArchiviSheet::SetSharedImageList(const QList<QIcon>& icons) {
    g_sharedImages = icons;
}

bool CArchiviSheet::InitDialog() {
    // The first outcome is kept, failure included, so exec can follow an earlier direct call
    // without opening the database twice.
    if (m_bInitDone) return m_bInitOk;
    m_bInitDone = true;
    setWindowTitle(T(12530));
    // With fewer than ten icons, value returns an empty icon instead of reading past the end.
    m_tabs->setTabIcon(0, g_sharedImages.value(9));
    m_tabs->setTabText(0, T(12530));
    m_bInitOk = m_page->InitDialog();
    return m_bInitOk;
}

int CArchiviSheet::exec() {
    // A failed page is never shown. The 0 equals QDialog::Rejected, which the Close button also
    // gives, so the result alone does not tell the two apart.
    if (!InitDialog()) {
        setResult(0);
        return 0;
    }
    return QDialog::exec();
}

} // namespace zan::translation
