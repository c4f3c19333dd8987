/*
 * Shows remote offers in a grid with filters and returns the one the user opens.
 * ChooseRemoteProject gathers the program's values and runs DoModal, which fills the controls and
 * loads the first list before the dialog appears. The filters travel from the controls into m_list
 * through ReadControls, m_list loads, and the model hands its rows to the grid cell by cell. The
 * model, the total label and the final choice all read that same m_list.
 */
#include "ui/views/DlgRemoteProject.h"

#include "app/ZanApp.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/controls/views/DAOCombo.h"
#include "foundation/db/DataSource.h"
#include "foundation/text/Language.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "ui/views/DialogKit.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/MainFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace zan {

// ---- The grid's model ---------------------------------------------------------------

CRemoteGridModel::CRemoteGridModel(CRemoteProjectList& list, QObject* parent)
    : QAbstractTableModel(parent), m_list(list) {}

// A table has no child rows, so a valid parent gets 0. m_rows changes only in Clear and Fill,
// within a model reset, so the view's row count never moves without notice.
int CRemoteGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int CRemoteGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : remotecol::Count;
}

QVariant CRemoteGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows) return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_list.CellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return RemoteColumnSpec(index.column()).numeric ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                        : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole: {
        const std::optional<std::uint32_t> c = m_list.RowColour(index.row());
        if (!c) return {};
        const RgbColour rgb = FromColorRef(*c);
        return QColor(rgb.r, rgb.g, rgb.b);
    }
    case Qt::ForegroundRole:
        // Dark text on the light row colours, whatever the desktop's theme.
        return m_list.RowColour(index.row()) ? QVariant(QColor(Qt::black)) : QVariant();
    default:
        return {};
    }
}

QVariant CRemoteGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return RemoteColumnHeader(section);
}

void CRemoteGridModel::Clear() {
    beginResetModel();
    m_rows = 0;
    endResetModel();
}

// Takes over the list's row count, so it has to follow a finished load. No cell is read here; the
// view asks data() for those it needs.
void CRemoteGridModel::Fill() {
    beginResetModel();
    m_rows = m_list.RowCount();
    endResetModel();
}

// ---- The grid -------------------------------------------------------------------------

CRemoteGridCtrl::CRemoteGridCtrl(QWidget* parent) : QTableView(parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::StyledPanel);
    setFocusPolicy(Qt::StrongFocus);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
}

int CRemoteGridCtrl::ColumnWidth(int column) const {
    const int w = RemoteColumnWidth(column, logicalDpiX());
    // A zero width is returned as it is, so such a column adds nothing to VisibleWidth.
    if (column != remotecol::Numero || w == 0) return w;
    // The widths suit a smaller dialog font than the desktop's: the offer
    // number (six digits at most) is kept whole beside the cell's text
    // margins and the grid line.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // With digits 7 pixels wide and a margin of 3 the number needs 42 + 6 + 1 = 49 pixels: a
    // scaled width of 40 grows to 49, one of 60 stays.
    return std::max(w, fontMetrics().horizontalAdvance(QStringLiteral("999999")) + 2 * margin + 1);
}

void CRemoteGridCtrl::ApplyColumnWidths() {
    for (int c = 0; c < remotecol::Count; ++c) {
        const bool visible = RemoteColumnVisible(c);
        setColumnHidden(c, !visible);
        if (visible) setColumnWidth(c, ColumnWidth(c));
    }
}

int CRemoteGridCtrl::VisibleWidth() const {
    int w = 0;
    for (int c = 0; c < remotecol::Count; ++c)
        w += ColumnWidth(c);
    return w;
}

// ---- The dialog -------------------------------------------------------------------------

CDlgRemoteProject::CDlgRemoteProject(ContestoRemoteProject contesto, QWidget* parent)
    : QDialog(parent), m_ctx(std::move(contesto)), m_list(*m_ctx.cloud) {
    setObjectName(QStringLiteral("RemoteProject"));
    auto* layout = new QVBoxLayout(this);

    auto* filters = new QHBoxLayout;
    auto* anno = crea<QLineEdit>(this, 1009);
    anno->setValidator(new QIntValidator(-1, 9999, anno));
    anno->setMaximumWidth(70);
    auto* lAnno = crea<QLabel>(this, 10212);
    lAnno->setBuddy(anno);
    auto* agenzia = crea<controls::CDAOCombo>(this, 10213);
    agenzia->setMinimumWidth(200);
    auto* lAgenzia = crea<QLabel>(this, 10214);
    lAgenzia->setBuddy(agenzia);
    auto* utente = crea<controls::CDAOCombo>(this, 10215);
    utente->setMinimumWidth(160);
    auto* lUtente = crea<QLabel>(this, 10216);
    lUtente->setBuddy(utente);
    auto* condivisi = crea<QCheckBox>(this, 10224);
    auto* carica = crea<QPushButton>(this, 10217);
    // Enter in a filter field presses this button and loads. Cancel is not auto-default, so Enter
    // does the same while Cancel has the focus.
    carica->setDefault(true);
    carica->setAutoDefault(true);
    filters->addWidget(lAnno);
    filters->addWidget(anno);
    filters->addSpacing(8);
    filters->addWidget(lAgenzia);
    filters->addWidget(agenzia, 1);
    filters->addSpacing(8);
    filters->addWidget(lUtente);
    filters->addWidget(utente, 1);
    filters->addSpacing(8);
    filters->addWidget(condivisi);
    filters->addStretch(0);
    filters->addWidget(carica);
    layout->addLayout(filters);

    // The grid stands where the resource has its frame 1515.
    m_grid = new CRemoteGridCtrl(this);
    m_grid->setObjectName(QStringLiteral("1515"));
    m_model = std::make_unique<CRemoteGridModel>(m_list);
    m_grid->setModel(m_model.get());
    m_grid->ApplyColumnWidths();
    // Room for the columns, the vertical scroll bar and both frame edges, so that the smallest
    // size needs no horizontal scroll bar, for example 600 + 16 + 2 * 1 + 2 = 620.
    m_grid->setMinimumWidth(m_grid->VisibleWidth() + m_grid->verticalScrollBar()->sizeHint().width() +
                            2 * m_grid->frameWidth() + 2);
    m_grid->setMinimumHeight(240);
    m_grid->installEventFilter(this);
    layout->addWidget(m_grid, 1);

    auto* bottom = new QHBoxLayout;
    auto* lTotale = crea<QLabel>(this, 10218);
    auto* totale = crea<QLabel>(this, 10219);
    totale->setMinimumWidth(120);
    auto* solaLettura = crea<QCheckBox>(this, kReadOnlyId);
    bottom->addWidget(lTotale);
    bottom->addWidget(totale);
    bottom->addSpacing(16);
    bottom->addWidget(solaLettura);
    bottom->addStretch(1);
    auto* buttons = new QDialogButtonBox(this);
    auto* annulla = crea<QPushButton>(this, 2);
    annulla->setAutoDefault(false);
    buttons->addButton(annulla, QDialogButtonBox::RejectRole);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);

    connect(buttons, &QDialogButtonBox::rejected, this, [this] { reject(); });
    connect(carica, &QPushButton::clicked, this, [this] { OnLoad(); });
    connect(agenzia, qOverload<int>(&QComboBox::activated), this, [this](int) { OnSelchangeAgenzia(); });
    connect(m_grid, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { OnRowDoubleClick(index.row()); });
    // A row read for the first time adds its amount; the label follows
    // once the grid has painted.
    m_list.onTotalChanged = [this] {
        // One pending update serves all changes until the event loop runs again: twenty rows first
        // read in one paint give one ShowTotal. The dialog is the timer's context, so a pending
        // update is dropped with it.
        if (m_totalQueued) return;
        m_totalQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_totalQueued = false;
            ShowTotal();
        });
    };
    setTabOrder(anno, agenzia);
    setTabOrder(agenzia, utente);
    setTabOrder(utente, condivisi);
    setTabOrder(condivisi, carica);
    setTabOrder(carica, m_grid);
    setTabOrder(m_grid, solaLettura);
}

// The grid is a child widget, deleted by the base class after m_model and m_list are gone, so it
// must let go of the model first. The callback captures this and is cleared before the members go.
CDlgRemoteProject::~CDlgRemoteProject() {
    m_list.onTotalChanged = nullptr;
    m_grid->setModel(nullptr);
}

void CDlgRemoteProject::OnInitDialog() {
    m_list.SetYear(now().date().year());
    // Every shared offer at first: the held ones only would leave out every
    // free offer (a released one is -1), and below internal use the check
    // box is hidden, so nothing could be opened.
    m_list.SetSharedOnly(false);
    m_list.SetInternalUse(m_ctx.usoInterno);
    Control<QLineEdit>(1009)->setText(QString::number(m_list.Year()));
    Control<QCheckBox>(10224)->setChecked(m_list.SharedOnly());
    Control(10224)->setVisible(m_list.SharedCheckShown());

    m_list.LoadAgencies(m_ctx.macchine, m_ctx.company, m_ctx.agenzia);
    auto* agenzia = Control<controls::CDAOCombo>(10213);
    {
        const QSignalBlocker block(agenzia);
        agenzia->clear();
        for (const RemoteAgency& a : m_list.Agencies())
            agenzia->addItem(a.name, a.id);
        // The combo's entries stand in the order of Agencies(), so its index is also the list's
        // index. ReadControls relies on this when it passes currentIndex() to SelectAgency; a
        // sorted combo would select the wrong agency.
        agenzia->setCurrentIndex(m_list.SelectedAgency());
    }
    agenzia->setVisible(m_list.AgencyListShown());
    Control(10214)->setVisible(m_list.AgencyListShown());

    Control<QLabel>(10212)->setText(testo(190000, "Anno"));
    Control<QLabel>(10214)->setText(testo(190010, "Agenzia"));
    Control<QLabel>(10218)->setText(testo(190020, "Totale"));
    Control<QLabel>(10216)->setText(testo(190030, "Utente"));
    Control<QCheckBox>(10224)->setText(testo(190195, "Solo progetti condivisi"));
    Control<QPushButton>(10217)->setText(testo(190050, "Carica"));
    Control<QPushButton>(2)->setText(testo(190060, "Annulla"));
    Control<QCheckBox>(kReadOnlyId)->setText(testo(190190, "Sola lettura"));
    setWindowTitle(testo(190040, "Progetti remoti"));

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Setting the index in code does not emit activated, so the first users and projects are
    // loaded by a direct call.
    OnSelchangeAgenzia();
    QApplication::restoreOverrideCursor();
    m_grid->setFocus(Qt::OtherFocusReason);
}

void CDlgRemoteProject::FillUsers() {
    auto* utente = Control<controls::CDAOCombo>(10215);
    const QSignalBlocker block(utente);
    utente->clear();
    // The first entry chooses no user: the projects of every user.
    utente->addItem(QString(), -1);
    for (const RemoteUserInfo& u : m_list.Users())
        utente->addItem(u.nomeutente, u.idutente);
    controls::CDAOCombo::SelectById(utente, m_list.User());
    if (utente->currentIndex() < 0) utente->setCurrentIndex(0);
}

void CDlgRemoteProject::ReadControls() {
    m_list.SelectAgency(Control<QComboBox>(10213)->currentIndex());
    const QVariant user = Control<QComboBox>(10215)->currentData();
    // An empty combo has no current data and counts as no user. This is the case on the first pass
    // from OnInitDialog, when FillUsers has not run yet.
    m_list.SetUser(user.isValid() ? user.toInt() : -1);
    m_list.SetSharedOnly(Control<QCheckBox>(10224)->isChecked());
    m_list.SetReadOnly(Control<QCheckBox>(kReadOnlyId)->isChecked());
}

// The order matters: ReadControls makes the combo's agency the selected one before its users are
// read, and the user is reset before FillUsers, which selects m_list.User() in the new list.
// OnLoad then reads the same controls again.
void CDlgRemoteProject::OnSelchangeAgenzia() {
    ReadControls();
    m_list.ReadUsers();
    // The users listed anew, none chosen: a user number names another
    // person in another agency.
    m_list.SetUser(-1);
    FillUsers();
    OnLoad();
}

// The answer true says that the year was accepted, not that rows came: a negative count from Load
// leaves the grid empty and still gives true.
bool CDlgRemoteProject::OnLoad() {
    auto* anno = Control<QLineEdit>(1009);
    const std::optional<int> year = CRemoteProjectList::ParseYear(anno->text());
    // The validator lets unfinished input such as a lone minus sign stand in the field, so the
    // text is checked again here. On failure this method has not yet read the other filters or
    // cleared the grid.
    if (!year) {
        MessageBox(theTextTable.TextOr(37509, QStringLiteral("Inserire un numero intero tra %1 e %2."))
                       .arg(-1)
                       .arg(9999),
                   windowTitle(), MsgButtons::Ok, MsgIcon::Warning);
        anno->setFocus();
        return false;
    }
    ReadControls();
    m_list.SetYear(*year);
    // The grid is emptied before Load so that it asks for no row while the list changes under it.
    m_model->Clear();
    // A user of another agency is no choice any more.
    if (m_list.User() != -1 && !m_list.HasUser(m_list.User())) m_list.SetUser(-1);
    const int n = m_list.Load();
    if (n >= 0) {
        m_model->Fill();
        m_grid->ApplyColumnWidths();
    }
    ShowTotal();
    return true;
}

void CDlgRemoteProject::ShowTotal() {
    Control<QLabel>(10219)->setText(m_list.TotalText());
}

CRemoteProjectList::Decision CDlgRemoteProject::OnRowDoubleClick(int row) {
    // The box may have been ticked after the last load, so it is read again for this row.
    m_list.SetReadOnly(Control<QCheckBox>(kReadOnlyId)->isChecked());
    // No sorting proxy stands between grid and list, so the view's row number is the list's.
    const CRemoteProjectList::Decision d = m_list.OnRowDoubleClick(row);
    if (d == CRemoteProjectList::Decision::Accepted) {
        m_accepted = true;
        QDialog::done(QDialog::Accepted);
    }
    return d;
}

bool CDlgRemoteProject::eventFilter(QObject* watched, QEvent* event) {
    // Enter on the grid's current row does what a double click does.
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (m_grid->currentIndex().isValid()) OnRowDoubleClick(m_grid->currentIndex().row());
            // The key is taken even when the grid has no current row; passed on, it would reach
            // the dialog and press the default load button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The controls are filled and the list is loaded before RunDialog, so a script finds a ready
// dialog. A script can also answer Accepted without opening a row; m_accepted is then still false
// and the result becomes Rejected.
int CDlgRemoteProject::DoModal() {
    m_accepted = false;
    OnInitDialog();
    setResult(QDialog::Rejected);
    const int r = RunDialog(*this, QStringLiteral("RemoteProject"));
    // Only an accepted row closes with OK.
    return r == QDialog::Accepted && m_accepted ? QDialog::Accepted : QDialog::Rejected;
}

ContestoRemoteProject ContestoRemoteProjectDalProgramma(CZanStartup* app) {
    ContestoRemoteProject c;
    c.cloud = &theCloudManager;
    // The context only points to the database and does not own it; with the data source closed the
    // pointer stays null.
    if (dsMacchine.IsOpen()) c.macchine = &dsMacchine.Database();
    c.company = GetConfigNumber(QStringLiteral("COMPANY"));
    if (app) {
        const Profile& p = app->profile();
        c.usoInterno = RemoteInternalUseLevel(&p);
        c.agenzia =
            p.GetProfileString(QStringLiteral("Options"), QStringLiteral("AGENZIA"), QStringLiteral("0000"));
    }
    return c;
}

bool ChooseRemoteProject(QWidget* parent, RemoteProjectChoice& out) {
    // The program's values through the main window the dialog belongs to.
    CMainFrame* frame = nullptr;
    // Starts at parent itself and stops at the first main window going up. With none found, or a
    // null parent, the context is built without a program.
    for (QWidget* w = parent; w && !frame; w = w->parentWidget())
        frame = qobject_cast<CMainFrame*>(w);
    return ChooseRemoteProject(ContestoRemoteProjectDalProgramma(frame ? &frame->App() : nullptr), parent,
                               out);
}

bool ChooseRemoteProject(const ContestoRemoteProject& contesto, QWidget* parent, RemoteProjectChoice& out) {
    // The dialog's constructor dereferences the cloud manager, so this test has to come before it.
    if (!contesto.cloud) return false;
    CDlgRemoteProject dlg(contesto, parent);
    if (dlg.DoModal() != QDialog::Accepted) return false;
    // Choice() refers into the dialog's own list, so it is assigned before dlg goes out of scope.
    // On cancel out is left untouched.
    out = dlg.Choice();
    return true;
}

} // namespace zan
