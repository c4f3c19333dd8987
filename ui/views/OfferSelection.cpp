/*
 * Lets the user pick one stored offer or template and gives back its id, or -1 for no choice. The
 * caller collects the open databases and user data in a context, SelezionaOfferta sets company,
 * mode and preselection, and DoModal fills the controls, runs the dialog and reports the result.
 * ModoTemplate decides which database is read, which query runs and which filters are visible. All
 * handlers work on the one grid: number and customer start its searches, the agency choice
 * replaces the list, and OnOK judges the current row. IdOfferta stays -1 until a row has been
 * accepted.
 */
#include "ui/views/OfferSelection.h"

#include "app/ProgramFolders.h"
#include "app/ZanApp.h"
#include "foundation/controls/views/DAOCombo.h"
#include "foundation/controls/views/EditH.h"
#include "foundation/db/DataSource.h"
#include "foundation/grid/views/OfferWnd.h"
#include "foundation/text/Language.h"
#include "offer/OfferQueries.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/CatalogueLists.h"
#include "ui/views/DialogKit.h"
#include "ui/views/DialogRunner.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace zan {

// A data source that is not open leaves its pointer as the context starts it, and the dialog tests
// the pointers before use. They refer to databases held by the global sources, so the context is
// good only while those stay open.
ContestoSelOfferta ContestoSelOffertaDalProgramma(CZanStartup& app) {
    ContestoSelOfferta c;
    if (dsOfferte.IsOpen()) c.offerte = &dsOfferte.Database();
    if (dsTemplateJov.IsOpen()) c.templateDb = &dsTemplateJov.Database();
    if (dsMacchine.IsOpen()) c.macchine = &dsMacchine.Database();
    c.utente = theUserName;
    c.usoInterno = app.profile().GetProfileInt(QStringLiteral("Options"), QStringLiteral("Uso Interno"), 0);
    c.cartellaBmp = resolveFolder(app.m_strBmpPath, app.ProgramFolder());
    return c;
}

// Builds the controls and the fixed connections; what depends on mode, company or data waits for
// OnInitDialog, because SelezionaOfferta sets those fields after construction. The numbers given
// to crea are the ids by which Control finds the controls later.
CSelOfferDlg::CSelOfferDlg(ContestoSelOfferta contesto, QWidget* parent)
    : QDialog(parent), m_ctx(std::move(contesto)) {
    setObjectName(QStringLiteral("SelOfferDlg"));
    setWindowTitle(QStringLiteral("Selezione offerta"));
    Anno = now().date().year();
    auto* layout = new QVBoxLayout(this);
    auto* filtri = new QHBoxLayout;
    auto* numero = crea<controls::CEditHNum>(this, 1009);
    auto* anno = crea<controls::CEditHNum>(this, 1011);
    auto* cliente = crea<controls::CEditH>(this, 1010);
    numero->setMaximumWidth(70);
    anno->setMaximumWidth(60);
    auto* lNumero = crea<QLabel>(this, 1048);
    lNumero->setText(QStringLiteral("Offerta N°"));
    lNumero->setBuddy(numero);
    auto* lAnno = crea<QLabel>(this, 1276);
    lAnno->setText(QStringLiteral("/"));
    auto* lCliente = crea<QLabel>(this, 1001);
    lCliente->setText(QStringLiteral("Cliente"));
    lCliente->setBuddy(cliente);
    filtri->addWidget(lNumero);
    filtri->addWidget(numero);
    filtri->addWidget(lAnno);
    filtri->addWidget(anno);
    filtri->addSpacing(16);
    filtri->addWidget(lCliente);
    filtri->addWidget(cliente, 1);
    layout->addLayout(filtri);
    auto* agenzie = new QHBoxLayout;
    auto* lAgenzia = crea<QLabel>(this, 1210);
    auto* agenzia = crea<controls::CDAOCombo>(this, 1014);
    agenzia->setMinimumWidth(220);
    lAgenzia->setBuddy(agenzia);
    agenzie->addWidget(lAgenzia);
    agenzie->addWidget(agenzia);
    agenzie->addStretch(1);
    layout->addLayout(agenzie);
    auto* separatore = crea<QFrame>(this, 1278);
    separatore->setFrameShape(QFrame::HLine);
    separatore->setFrameShadow(QFrame::Sunken);
    layout->addWidget(separatore);
    m_grid = new CGXOfferWnd(this);
    m_grid->setObjectName(QStringLiteral("1047"));
    m_grid->setMinimumSize(560, 260);
    // The arrows choose the row; Tab goes on to the buttons.
    m_grid->setTabKeyNavigation(false);
    layout->addWidget(m_grid, 1);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(m_buttons);
    // Goes to OnOK and not to accept(), so a refused row leaves the dialog open.
    connect(m_buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(m_buttons, &QDialogButtonBox::rejected, this, [this] { reject(); });
    connect(m_grid, &CGXOfferWnd::offerChosen, this, [this] { OnOK(); });
    m_grid->installEventFilter(this);
    setTabOrder(numero, anno);
    setTabOrder(anno, cliente);
    setTabOrder(cliente, agenzia);
    setTabOrder(agenzia, m_grid);
    resize(720, 440);
}

// Reads the query into the grid's parameters before the grid takes them up; headings and widths
// follow. On failure the collected errors are shown below the message, or the message alone if
// there is no database, and the caller decides: OnInitDialog gives up opening, OnSelchangeAgenzia
// closes the dialog.
bool CSelOfferDlg::apriElenco(const OfferQuery& query) {
    const db::Database* db = ModoTemplate ? m_ctx.templateDb : m_ctx.offerte;
    QStringList errori;
    if (!db || !RunOfferQuery(*db, query, m_grid->param(), &errori)) {
        QString t = testo(220110, "The list of offers cannot be read.");
        if (!errori.isEmpty()) t += QLatin1Char('\n') + errori.join(QLatin1Char('\n'));
        MessageBox(t, {}, MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    m_grid->OnInitialUpdate();
    if (ModoTemplate) {
        // The template list: the hidden id, the number and the template's name.
        m_grid->param().SetValue(0, 2, QStringLiteral("N°"));
        m_grid->param().SetValue(0, 3, testo(27011, "Nome template"));
    }
    larghezzeColonne();
    return true;
}

// A negative larghezza stands for the current viewport width. Columns count from 1 in the grid
// parameters but from 0 in the vector and the table: column 3 takes w[2] and sets table column 2.
// At 144 dpi the scale passed on is 1.5.
void CSelOfferDlg::larghezzeColonne(int larghezza) {
    grid::GridParam& g = m_grid->param();
    const int W = larghezza >= 0 ? larghezza : m_grid->viewport()->width();
    const std::vector<int> w = LarghezzeColonneOfferte(g.colCount(), ModoTemplate, W, logicalDpiX() / 96.0);
    for (int col = 1; col <= int(w.size()); ++col) {
        // A negative entry means that this column keeps the width it has.
        if (w[col - 1] < 0) continue;
        // The grid keeps its rows and current cell: only the widths change.
        g.SetColWidth(col, w[col - 1]);
        m_grid->setColumnWidth(col - 1, g.colWidth(col));
    }
}

bool CSelOfferDlg::eventFilter(QObject* watched, QEvent* event) {
    // The customer and reference columns share the grid's width.
    if (watched == m_grid && event->type() == QEvent::Resize && m_bAperto) {
        // The viewport follows after the filters: its width from the new size.
        const int w = static_cast<QResizeEvent*>(event)->size().width() - m_grid->verticalHeader()->width() -
                      2 * m_grid->frameWidth();
        larghezzeColonne(w);
    }
    return QDialog::eventFilter(watched, event);
}

void CSelOfferDlg::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_bAperto) {
        OnOK();
        return;
    }
    QDialog::mouseDoubleClickEvent(event);
}

void CSelOfferDlg::preseleziona() {
    const int r = RigaDellOfferta(m_grid->param(), IdPreselezione);
    // Row 0 holds the headings, so a result of 0 or less is no list row and the selection stays as
    // it is.
    if (r > 0) {
        m_grid->SelectRow(r);
        m_grid->SetCurrentCell(r, 2); // column 1, the id, is hidden
    }
}

bool CSelOfferDlg::OnInitDialog() {
    m_bInterno = IsInternalUse(m_ctx.usoInterno);
    const db::Database* db = ModoTemplate ? m_ctx.templateDb : m_ctx.offerte;
    m_grid->SetSession(db ? *db : db::Database(), m_ctx.utente, m_bInterno);

    auto* numero = Control<QLineEdit>(1009);
    auto* anno = Control<QLineEdit>(1011);
    auto* cliente = Control<QLineEdit>(1010);
    auto* agenzia = Control<controls::CDAOCombo>(1014);
    {
        const QSignalBlocker b1(numero), b2(anno), b3(cliente), b4(agenzia);
        numero->setText(QString::number(Numero));
        anno->setText(QString::number(Anno));
        cliente->setText(Cliente);
        // A failure in this chain is not reported: the agency list just stays unfilled and the
        // dialog goes on opening.
        if (m_ctx.macchine && agenzia->Open(*m_ctx.macchine, 1, 2) == db::kOk &&
            agenzia->ExecuteQuery(QueryAgenzie()))
            agenzia->FillList();
        agenzia->SelectById(1);
    }
    // The agency choice is for internal users outside template mode. Its label 1210 also shows in
    // template mode, where it is given the template text below; that is why 1210 is missing from
    // the ids hidden there.
    const bool agenzieVisibili = m_bInterno && !ModoTemplate;
    Control(1014)->setVisible(agenzieVisibili);
    Control(1210)->setVisible(agenzieVisibili || ModoTemplate);

    const OfferQuery q =
        ModoTemplate ? QueryTemplateOfferte() : QueryAperturaOfferte(m_ctx.utente, IdCompany, m_bInterno);
    if (!apriElenco(q)) return false;
    m_bAperto = true;

    setWindowTitle(testo(28000, "Selezione offerta"));
    Control<QLabel>(1048)->setText(testo(28010, "Offerta N°"));
    if (ModoTemplate) {
        for (int id : {1009, 1011, 1010, 1048, 1276, 1001, 1014, 1278})
            Control(id)->setVisible(false);
        Control<QLabel>(1210)->setText(testo(27012, "Template"));
    } else {
        m_buttons->button(QDialogButtonBox::Cancel)->setText(testo(26005, "Annulla"));
        Control<QLabel>(1001)->setText(testo(27010, "Cliente"));
        Control<QLabel>(1210)->setText(testo(60040, "Agenzia"));
    }
    preseleziona();
    // Connected after the fields are filled and the row is preselected, so the opening values do
    // not start a search that could move the selection.
    connect(numero, &QLineEdit::textChanged, this, [this] { OnChangeNumero(); });
    connect(anno, &QLineEdit::textChanged, this, [this] { OnChangeNumero(); });
    connect(cliente, &QLineEdit::textChanged, this, [this] { OnChangeCliente(); });
    connect(agenzia, &QComboBox::currentIndexChanged, this, [this] { OnSelchangeAgenzia(); });
    m_grid->setFocus(Qt::OtherFocusReason);
    return true;
}

// toInt gives 0 for empty or non-numeric text, so such a number or year is read as 0.
void CSelOfferDlg::leggiControlli() {
    Numero = Control<QLineEdit>(1009)->text().trimmed().toInt();
    Anno = Control<QLineEdit>(1011)->text().trimmed().toInt();
    Cliente = Control<QLineEdit>(1010)->text();
}

void CSelOfferDlg::OnChangeNumero() {
    auto* anno = Control<QLineEdit>(1011);
    // An emptied year is replaced by the current one and written back with signals blocked, since
    // the change would otherwise call this method again. Clearing the year with number 12 entered
    // therefore searches for number 12 in the current year.
    if (anno->text().trimmed().isEmpty()) {
        Anno = now().date().year();
        const QSignalBlocker block(anno);
        anno->setText(QString::number(Anno));
    }
    if (Control<QLineEdit>(1009)->text().trimmed().isEmpty()) {
        Numero = 0;
        Anno = anno->text().trimmed().toInt();
        Cliente = Control<QLineEdit>(1010)->text();
    } else {
        leggiControlli();
    }
    m_grid->SearchByNumber(Anno, Numero, IdCompany);
    larghezzeColonne();
}

void CSelOfferDlg::OnChangeCliente() {
    leggiControlli();
    m_grid->SearchByCustomer(Cliente, IdCompany, Anno);
    larghezzeColonne();
}

void CSelOfferDlg::OnSelchangeAgenzia() {
    IdAgenzia = Control<controls::CDAOCombo>(1014)->GetSelectedId();
    if (!apriElenco(QueryAgenziaOfferte(m_ctx.utente, IdAgenzia, IdCompany)))
        QDialog::done(QDialog::Rejected);
}

// With no row (Nessuna) the dialog just stays open, a refused row brings a warning and leaves it
// open, and a chosen row stores its id and closes it.
void CSelOfferDlg::OnOK() {
    IdAgenzia = Control<controls::CDAOCombo>(1014)->GetSelectedId();
    leggiControlli();
    const SceltaOfferta s = ScegliOfferta(m_grid->param(), m_grid->currentRow());
    if (s.esito == SceltaOfferta::Rifiutata)
        MessageBox(testo(190191, "This offer has been released and cannot be opened."), {}, MsgButtons::Ok,
                   MsgIcon::Warning);
    // The test for an empty path matters: QDir takes one as the working directory, and a Z folder
    // there would then be emptied.
    if (s.esito != SceltaOfferta::Nessuna && !m_ctx.cartellaBmp.isEmpty()) {
        const QString z = QDir(m_ctx.cartellaBmp).filePath(QStringLiteral("Z"));
        if (QDir(z).exists()) DeleteFolderContents(z, false);
    }
    if (s.esito != SceltaOfferta::Scelta) return;
    IdOfferta = s.idOfferta;
    QDialog::done(QDialog::Accepted);
}

int CSelOfferDlg::DoModal() {
    IdOfferta = -1;
    if (!OnInitDialog()) return QDialog::Rejected;
    setResult(QDialog::Rejected);
    int r = RunDialog(*this, QStringLiteral("SelOfferDlg"));
    // A script that answers OK without pressing it gets the OK rules too.
    if (r == QDialog::Accepted && IdOfferta == -1) {
        // A pressed OK has already set IdOfferta, so OnOK is not run twice. If the script's row is
        // refused, the id is still -1 and the result turns into Rejected.
        OnOK();
        if (IdOfferta == -1) r = QDialog::Rejected;
    }
    return r;
}

// Cancelling, a list that cannot be read and an OK without an accepted row all come back as -1,
// which is why OnTemplateOpen tests for a negative id.
int SelezionaOfferta(const ContestoSelOfferta& contesto, int idCompany, bool modoTemplate,
                     int idPreselezione) {
    CSelOfferDlg dlg(contesto);
    dlg.IdCompany = idCompany;
    dlg.ModoTemplate = modoTemplate;
    dlg.IdPreselezione = idPreselezione;
    return dlg.DoModal() == QDialog::Accepted ? dlg.IdOfferta : -1;
}

} // namespace zan
