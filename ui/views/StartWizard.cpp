/*
 * Runs the two-page start dialog that fills an offer: page 0 edits its texts, page 1 filters a
 * tree of templates and applies the chosen one. The offer itself is the shared state: each page's
 * Salva writes its controls into it and Carica reads them back, and MostraPagina saves the page
 * being left before it shows the other. OK on page 0 only moves on to page 1; there OnConfirm
 * saves, applies the template and sets the result that EseguiStartWizard returns. The pages reach
 * the offer, databases and folders through the sheet, so they must not outlive it.
 */
#include "ui/views/StartWizard.h"

#include "app/ZanApp.h"
#include "foundation/controls/views/DAOCombo.h"
#include "foundation/controls/views/EditH.h"
#include "foundation/db/DataSource.h"
#include "foundation/options/views/Themes.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Clock.h"
#include "sections/framework/CatalogueLists.h"
#include "ui/ZanDoc.h"
#include "ui/views/DialogKit.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/TemplateTree.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace zan {

namespace {

// "TEMPLATE" becomes "TEMPLATE/". An empty folder stays empty, because a lone slash would name the
// root.
QString conBarra(QString folder) {
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

} // namespace

// The context keeps the addresses of databases that belong to the global data sources, so these
// must stay open while the dialog uses it. A source that is not open is left out, and the pages
// test the pointer before they use it.
ContestoStart ContestoStartDalProgramma(CZanStartup& app) {
    ContestoStart c;
    c.lineaProdotto = app.ProductLine();
    Profile& p = app.profile();
    c.lingua = p.GetProfileString(QStringLiteral("Options"), QStringLiteral("Language"), {});
    if (dsMacchineJov.IsOpen()) c.macchine = &dsMacchineJov.Database();
    if (dsTemplateJov.IsOpen()) c.templateDb = &dsTemplateJov.Database();
    c.cartellaTemplate =
        conBarra(resolveFolder(p.GetProfileString(QStringLiteral("Path"), QStringLiteral("TemplatePath"),
                                                  QStringLiteral(".\\TEMPLATE\\")),
                               app.ProgramFolder()));
    c.cartellaBmp = conBarra(resolveFolder(app.m_strBmpPath, app.ProgramFolder()));
    return c;
}

// ---- Picture ------------------------------------------------------------------------

CImmagineTemplate::CImmagineTemplate(QWidget* parent) : QWidget(parent) {
    setMinimumSize(320, 150);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// The old picture is dropped before the load and the object is reset again after a failed one, so
// an unreadable file never leaves the previous template's picture or a half-read one on show.
bool CImmagineTemplate::Carica(const QString& file) {
    m_emf = CEMF();
    const bool ok = m_emf.Load(file);
    if (!ok) m_emf = CEMF();
    update();
    return ok;
}

void CImmagineTemplate::Svuota() {
    m_emf = CEMF();
    update();
}

void CImmagineTemplate::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    CDC dc(&painter, DcKind::Screen, logicalDpiY());
    const QRect c = rect();
    dc.FillSolidRect(c, Qt::white);
    dc.Draw3dRect(c, QColor(0x80, 0x80, 0x80), QColor(0xFF, 0xFF, 0xFF));
    const double ratio = m_emf.GetAspectRatio();
    // The white frame is already drawn, so an empty control still looks complete. A ratio of zero
    // must not get past this line, as the fitting below may divide by it.
    if (!m_emf.isLoaded() || ratio <= 0) return;
    // Fitted into the control with a margin, proportions kept, centred.
    const QRect area = c.adjusted(8, 8, -8, -8);
    // The ratio is height over width. In a control of 320 by 150 the area is 304 by 134; with
    // ratio 0.5 the full width would need a height of 152, so the height becomes 134 and the width
    // 268, and the picture starts at x 26, y 8.
    int w = area.width();
    int h = int(w * ratio);
    if (h > area.height()) {
        h = area.height();
        w = int(h / ratio);
    }
    const QRect r(area.left() + (area.width() - w) / 2, area.top() + (area.height() - h) / 2, w, h);
    m_emf.Draw(dc, r);
}

// ---- Offer data page ------------------------------------------------------------------

CDlgStartPage3::CDlgStartPage3(CDlgStart& sheet) : QWidget(nullptr), m_sheet(sheet) {
    setObjectName(QStringLiteral("269"));
    auto* grid = new QGridLayout(this);
    int row = 0;
    // Adds one label and field pair as the next grid row. It captures the row counter by
    // reference, so the rows built by hand before and after it must advance the same counter.
    auto riga = [&](int labelId, int textId, QWidget* field) {
        QLabel* l = etichetta(this, labelId, textId);
        l->setBuddy(field);
        grid->addWidget(l, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    };
    auto* data = crea<controls::CDateEdit>(this, 1009);
    data->setMaximumWidth(110);
    {
        QLabel* l = etichetta(this, 1100, 27160);
        l->setBuddy(data);
        grid->addWidget(l, row, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(data);
        h->addStretch(1);
        QLabel* provincia = etichetta(this, 1140, 167870);
        auto* lista = crea<controls::CDAOCombo>(this, 1015);
        lista->setMinimumWidth(140);
        provincia->setBuddy(lista);
        h->addWidget(provincia);
        h->addWidget(lista);
        grid->addLayout(h, row, 1);
        ++row;
    }
    // The order of these calls sets the rows from top to bottom and, by Qt's default of creation
    // order, the way Tab moves through the fields; the ids do not follow it.
    riga(1001, 27010, crea<controls::CEditH>(this, 1010));
    riga(1002, 27270, crea<controls::CEditH>(this, 1016));
    riga(1101, 27020, crea<controls::CEditH>(this, 1011));
    riga(1102, 27030, crea<controls::CEditH>(this, 1012));
    riga(1137, 27070, crea<controls::CEditH>(this, 1020));
    riga(1142, 27080, crea<controls::CEditH>(this, 1021));
    riga(1104, 27100, crea<controls::CEditH>(this, 1013));
    riga(1105, 27110, crea<controls::CEditH>(this, 1014));
    riga(1139, 27090, crea<controls::CEditH>(this, 1022));
    auto* note = crea<QPlainTextEdit>(this, 1017);
    // Tab leaves the notes for the next field instead of inserting a tab character.
    note->setTabChangesFocus(true);
    note->setMinimumHeight(70);
    {
        QLabel* l = etichetta(this, 1062, 27060);
        l->setBuddy(note);
        grid->addWidget(l, row, 0, Qt::AlignTop);
        grid->addWidget(note, row, 1);
        grid->setRowStretch(row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    // This must stay last: findChildren sees only the widgets that exist now, and a field created
    // later would not pass through eventFilter.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

void CDlgStartPage3::OnInitDialog() {
    setWindowTitle(theTextTable.Text(28000));
    // Today's date, shown only: the offer takes its date when it is saved.
    Control<controls::CDateEdit>(1009)->SetDate(now().date());
    // The province label and list show only when the language is exactly "Italiano"; another name,
    // or the empty default of a missing entry, hides them.
    const bool italiano = m_sheet.Contesto().lingua == QStringLiteral("Italiano");
    Control(1140)->setVisible(italiano);
    Control(1015)->setVisible(italiano);
    Carica();
}

// Overwrites whatever is in the controls, so edits must have gone through Salva before this runs
// again; MostraPagina keeps that order.
void CDlgStartPage3::Carica() {
    const TestiOffertaStart t = TestiOffertaStart::Leggi(m_sheet.Offer());
    Control<QLineEdit>(1010)->setText(t.cliente);
    Control<QLineEdit>(1016)->setText(t.localita);
    Control<QLineEdit>(1011)->setText(t.riferimentoCliente);
    Control<QLineEdit>(1012)->setText(t.attenzione);
    Control<QLineEdit>(1020)->setText(t.validita);
    Control<QLineEdit>(1021)->setText(t.garanzia);
    Control<QLineEdit>(1013)->setText(t.consegna);
    Control<QLineEdit>(1014)->setText(t.pagamento);
    Control<QLineEdit>(1022)->setText(t.trasporto);
    Control<QPlainTextEdit>(1017)->setPlainText(t.note);
}

void CDlgStartPage3::Salva() {
    COffer& o = m_sheet.Offer();
    // Starting from the offer's present texts gives the old terms to compare with, and keeps any
    // text of the structure that this page does not edit.
    TestiOffertaStart t = TestiOffertaStart::Leggi(o);
    t.cliente = Control<QLineEdit>(1010)->text();
    t.localita = Control<QLineEdit>(1016)->text();
    t.riferimentoCliente = Control<QLineEdit>(1011)->text();
    t.attenzione = Control<QLineEdit>(1012)->text();
    // Terms the user changed are no longer the language's defaults.
    const QString validita = Control<QLineEdit>(1020)->text(), garanzia = Control<QLineEdit>(1021)->text(),
                  consegna = Control<QLineEdit>(1013)->text(), pagamento = Control<QLineEdit>(1014)->text(),
                  trasporto = Control<QLineEdit>(1022)->text();
    // The comparison has to come before the new terms are copied into t. One changed term is
    // enough to clear the flag, and typing the old text again does not set it back; customer,
    // place and notes have no effect on it.
    if (validita != t.validita || garanzia != t.garanzia || consegna != t.consegna ||
        pagamento != t.pagamento || trasporto != t.trasporto)
        o.CondizioniDefault = false;
    t.validita = validita;
    t.garanzia = garanzia;
    t.consegna = consegna;
    t.pagamento = pagamento;
    t.trasporto = trasporto;
    t.note = Control<QPlainTextEdit>(1017)->toPlainText();
    t.Scrivi(o);
}

bool CDlgStartPage3::eventFilter(QObject* watched, QEvent* event) {
    // True means the event is used up here and does not reach the field.
    if (invioAvanti(watched, event, InvioRegola::SoloCampi)) return true;
    return QWidget::eventFilter(watched, event);
}

// ---- Template page --------------------------------------------------------------------

CDlgStartPage4::CDlgStartPage4(CDlgStart& sheet) : QWidget(nullptr), m_sheet(sheet) {
    setObjectName(QStringLiteral("335"));
    auto* layout = new QHBoxLayout(this);
    auto* sinistra = new QVBoxLayout;
    auto* filtri = new QGridLayout;
    int row = 0;
    for (auto [labelId, textId, id] :
         {std::tuple{1010, 104997, 1194}, {1012, 104998, 1195}, {1013, 104999, 1196}}) {
        auto* combo = crea<CTestoCombo>(this, id);
        combo->setMinimumWidth(200);
        QLabel* l = etichetta(this, labelId, textId);
        l->setBuddy(combo);
        filtri->addWidget(l, row, 0);
        filtri->addWidget(combo, row, 1);
        ++row;
    }
    filtri->setColumnStretch(1, 1);
    sinistra->addLayout(filtri);
    m_albero = new CTemplateTree(this);
    m_albero->setObjectName(QStringLiteral("1243"));
    m_albero->setMinimumSize(260, 220);
    sinistra->addWidget(m_albero, 1);
    layout->addLayout(sinistra, 1);
    m_immagine = new CImmagineTemplate(this);
    m_immagine->setObjectName(QStringLiteral("1247"));
    layout->addWidget(m_immagine, 1);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

// MostraPagina runs this once, on the first showing of the page; a second run would connect the
// signals twice, and each change would then be handled twice.
void CDlgStartPage4::OnInitDialog() {
    m_nIdOfferta = -1;
    m_bTemplateCaricato = false;
    m_bInizializzata = true;
    const db::Database* db = m_sheet.Contesto().macchine;
    auto* tipi = Control<controls::CDAOCombo>(1194);
    auto* disposizioni = Control<controls::CDAOCombo>(1195);
    auto* trattamenti = Control<controls::CDAOCombo>(1196);
    m_bInRiempimento = true;
    if (db) {
        if (tipi->Open(*db, 1, 2) == db::kOk && tipi->ExecuteQuery(QueryTipiTemplate(OrdineTemplate::Id)))
            tipi->FillList();
        // The layouts depend on the machine type. The parameter 1 is the type selected just below,
        // so both lists start out matching.
        if (disposizioni->Open(*db, 1, 2) == db::kOk &&
            disposizioni->ExecuteQuery(QueryDisposizioniTemplate(OrdineTemplate::Id), {1}))
            disposizioni->FillList();
        if (trattamenti->Open(*db, 1, 2) == db::kOk &&
            trattamenti->ExecuteQuery(QueryTrattamentiTemplate(OrdineTemplate::Id)))
            trattamenti->FillList();
    }
    // The filters start at id 1 and not at the offer's values. The Salva that follows writes the
    // selected ids into the offer; without a machines database the lists stay empty and the offer
    // keeps what it had.
    tipi->SelectById(1);
    disposizioni->SelectById(1);
    trattamenti->SelectById(1);
    m_bInRiempimento = false;
    Salva();
    // Connected only after the first fill, so that building the lists does not run the handlers.
    // Later fills rely on m_bInRiempimento for the same purpose.
    connect(tipi, &QComboBox::currentIndexChanged, this, [this] { OnTipoChanged(); });
    connect(disposizioni, &QComboBox::currentIndexChanged, this, [this] { OnFiltroChanged(); });
    connect(trattamenti, &QComboBox::currentIndexChanged, this, [this] { OnFiltroChanged(); });
    connect(m_albero, &QTreeWidget::currentItemChanged, this, [this] { OnSelezioneAlbero(); });
}

void CDlgStartPage4::Salva() {
    COffer& o = m_sheet.Offer();
    // A list without rows keeps the offer's value.
    for (auto [id, field] : {std::pair{1194, &COffer::TIPO_MACCHINA},
                             {1195, &COffer::DISPOSIZIONE_MACCHINA},
                             {1196, &COffer::TRATTAMENTO_MACCHINA}}) {
        auto* c = Control<controls::CDAOCombo>(id);
        if (c->currentIndex() >= 0) o.*field = c->GetSelectedId();
    }
}

// The flag is essential here. Without it, selecting a new type would call OnTipoChanged, whose
// Salva would write the old layout and treatment from the other two lists over the offer's values
// before they are read.
void CDlgStartPage4::Carica() {
    const COffer& o = m_sheet.Offer();
    m_bInRiempimento = true;
    Control<controls::CDAOCombo>(1194)->SelectById(o.TIPO_MACCHINA);
    Control<controls::CDAOCombo>(1195)->SelectById(o.DISPOSIZIONE_MACCHINA);
    Control<controls::CDAOCombo>(1196)->SelectById(o.TRATTAMENTO_MACCHINA);
    m_bInRiempimento = false;
}

void CDlgStartPage4::OnSetActive() {
    // The rows are about to be rebuilt, so the row chosen earlier no longer counts.
    m_nIdRiga = -1;
    // Without a template database the tree is still refilled, from a default Database that lives
    // only for the call.
    if (const db::Database* t = m_sheet.Contesto().templateDb)
        m_albero->FillTree(m_sheet.Offer(), *t, m_sheet.Contesto().lineaProdotto);
    else
        m_albero->FillTree(m_sheet.Offer(), db::Database(), m_sheet.Contesto().lineaProdotto);
}

// Refills the layouts for one machine type and selects id 1 again. The flag keeps the clearing and
// filling from reaching OnFiltroChanged, which would save passing states of the list.
void CDlgStartPage4::riempiDisposizioni(int tipo) {
    auto* disposizioni = Control<controls::CDAOCombo>(1195);
    m_bInRiempimento = true;
    disposizioni->clear();
    if (disposizioni->IsOpen() &&
        disposizioni->ExecuteQuery(QueryDisposizioniTemplate(OrdineTemplate::Id), {tipo}))
        disposizioni->FillList();
    disposizioni->SelectById(1);
    m_bInRiempimento = false;
}

void CDlgStartPage4::OnTipoChanged() {
    if (m_bInRiempimento) return;
    // Going from type 1 with layout 3 to type 2, this first stores type 2 with the old layout 3.
    // The refill then selects layout 1, and the assignment below replaces the 3, so that Carica
    // does not ask the new list for a layout of the old type. If the new list is empty, the old
    // value stays.
    Salva();
    riempiDisposizioni(Control<controls::CDAOCombo>(1194)->GetSelectedId());
    auto* disposizioni = Control<controls::CDAOCombo>(1195);
    if (disposizioni->currentIndex() >= 0)
        m_sheet.Offer().DISPOSIZIONE_MACCHINA = disposizioni->GetSelectedId();
    Carica();
    OnSetActive();
}

void CDlgStartPage4::OnFiltroChanged() {
    if (m_bInRiempimento) return;
    // Saved first, because FillTree is given the offer and not the lists.
    Salva();
    OnSetActive();
}

void CDlgStartPage4::OnSelezioneAlbero() {
    Salva();
    QTreeWidgetItem* item = m_albero->currentItem();
    if (!item) return;
    // Only a childless item of level Riga below a parent counts as a template. Selecting a group
    // clears both the picture and the chosen row.
    if (item->childCount() > 0 || !item->parent() || CTemplateTree::LivelloDi(item) != CTemplateTree::Riga) {
        m_immagine->Svuota();
        m_nIdRiga = -1;
        return;
    }
    // A template is identified by two ids: the parent item carries the offer's, the item itself
    // the row's.
    m_nIdOfferta = CTemplateTree::Id(item->parent());
    m_nIdRiga = CTemplateTree::Id(item);
    m_immagine->Carica(FileImmagineTemplate(m_sheet.Contesto().cartellaTemplate, m_nIdRiga));
    Carica();
}

// Returns true whether or not a template was loaded. The outcome is in m_bTemplateCaricato, which
// OnConfirm reads to choose the result; a row id of -1 means that no row is chosen.
bool CDlgStartPage4::ApplyTemplate(bool load, bool resetCompleto) {
    const EsitoTemplate esito =
        ApplicaTemplate(m_sheet.Offer(), SceltaTemplate{m_nIdOfferta, m_nIdRiga}, load, resetCompleto);
    m_bTemplateCaricato = esito.caricato;
    return true;
}

bool CDlgStartPage4::eventFilter(QObject* watched, QEvent* event) {
    if (invioAvanti(watched, event, InvioRegola::SoloCampi)) return true;
    return QWidget::eventFilter(watched, event);
}

// ---- Sheet ---------------------------------------------------------------------------

CDlgStart::CDlgStart(const QString& title, CZanDoc& doc, ContestoStart contesto, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_contesto(std::move(contesto)) {
    setObjectName(QStringLiteral("StartWizard"));
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* corpo = new QHBoxLayout;
    layout->addLayout(corpo, 1);

    // The icon navigation beside the pages, 100 units wide.
    const double s = logicalDpiX() / 96.0;
    m_nav = new QListWidget(this);
    m_nav->setObjectName(QStringLiteral("Navigazione"));
    m_nav->setViewMode(QListView::IconMode);
    m_nav->setFlow(QListView::TopToBottom);
    m_nav->setWrapping(false);
    m_nav->setMovement(QListView::Static);
    m_nav->setIconSize(QSize(32, 32));
    // Sizes follow the screen's resolution: at 144 dpi the factor is 1.5, which gives cells of 138
    // by 105 in a list 150 wide.
    m_nav->setGridSize(QSize(int(92 * s), int(70 * s)));
    m_nav->setWordWrap(true);
    m_nav->setFixedWidth(int(100 * s));
    m_nav->setSelectionMode(QAbstractItemView::SingleSelection);
    m_nav->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    corpo->addWidget(m_nav);

    m_pages = new QStackedWidget(this);
    corpo->addWidget(m_pages, 1);
    m_page3 = new CDlgStartPage3(*this);
    m_page4 = new CDlgStartPage4(*this);
    // The order of adding fixes the page numbers used throughout, 0 for the offer data and 1 for
    // the templates, and the navigation entries below must keep the same order. The stack also
    // takes ownership of the pages.
    m_pages->addWidget(m_page3);
    m_pages->addWidget(m_page4);

    const QList<QIcon> icone = options::LoadImageStrip(
        QDir(m_contesto.cartellaBmp).filePath(QStringLiteral("bitmap335.bmp")), 32, QColor(0xFF, 0x00, 0xFF));
    const int testi[] = {27000, 28002};
    // If the strip yields fewer than two images, the entries without one get an empty icon and
    // keep their text.
    for (int i = 0; i < 2; ++i) {
        auto* voce =
            new QListWidgetItem(i < icone.size() ? icone.at(i) : QIcon(), theTextTable.Text(testi[i]), m_nav);
        voce->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(m_buttons);
    // OK goes to OnConfirm and not to accept(), since on the first page it must not close the
    // dialog.
    connect(m_buttons, &QDialogButtonBox::accepted, this, [this] { OnConfirm(); });
    connect(m_buttons, &QDialogButtonBox::rejected, this, [this] { reject(); });

    // Only the first page is filled now; the template page waits until it is first shown.
    m_page3->OnInitDialog();
    m_nav->setCurrentRow(0);
    connect(m_nav, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row != m_nPagina) MostraPagina(row);
    });
    setTabOrder(m_nav, m_page3);
    resize(int(760 * s), int(470 * s));
}

// The document must have an offer. The constructor already needs it, through the first page's
// Carica, so EseguiStartWizard checks for null before it builds the sheet.
COffer& CDlgStart::Offer() const {
    return *m_doc.GetOffer();
}

int CDlgStart::PaginaCorrente() const {
    return m_nPagina;
}

void CDlgStart::MostraPagina(int pagina) {
    if (pagina < 0 || pagina > 1) return;
    if (pagina == m_nPagina && m_pages->currentIndex() == pagina) return;
    // Both saves use the old page number, so they must come before m_nPagina changes.
    if (m_nPagina == 0) m_page3->Salva();
    if (m_nPagina == 1) m_page4->Salva();
    m_nPagina = pagina;
    m_pages->setCurrentIndex(pagina);
    {
        // Keeps the navigation in step when the change came from OK, without its signal calling
        // back into this method.
        const QSignalBlocker block(m_nav);
        m_nav->setCurrentRow(pagina);
    }
    if (pagina == 1) {
        // The order matters: the first initialisation writes the filter ids into the offer, and
        // OnSetActive then builds the tree from that offer.
        if (!m_page4->m_bInizializzata) m_page4->OnInitDialog();
        m_page4->OnSetActive();
        m_page4->Control(1194)->setFocus(Qt::OtherFocusReason);
    } else {
        m_page3->Carica();
        m_page3->Control(1010)->setFocus(Qt::OtherFocusReason);
    }
}

void CDlgStart::OnConfirm() {
    if (m_nPagina == 0) {
        MostraPagina(1);
        return;
    }
    m_page4->Salva();
    if (m_page4->ApplyTemplate(true, m_bResetCompleto)) {
        // Result and flag are set before done() ends the modal loop, as DoModal reads them as soon
        // as the loop returns.
        m_nRisultato = m_page4->m_bTemplateCaricato ? StartTemplateCaricato : StartConfermato;
        m_bConfermato = true;
        QDialog::done(QDialog::Accepted);
    }
}

int CDlgStart::DoModal() {
    // Cleared on each run, so that an earlier confirmation cannot count for this one.
    m_bConfermato = false;
    setResult(QDialog::Rejected);
    int r = RunDialog(*this, QStringLiteral("StartWizard"));
    // A script that answers OK without confirming gets the confirmation of
    // the template page.
    if (r == QDialog::Accepted && !m_bConfermato) {
        // OnConfirm on page 0 would only change the page, so the template page is shown first;
        // this also saves the texts of page 0 if that page was open.
        MostraPagina(1);
        OnConfirm();
    }
    // The flag decides, not the dialog's own result: closing in any way that did not pass through
    // a completed OnConfirm counts as cancelled.
    if (!m_bConfermato) {
        m_nRisultato = StartAnnullato;
        return QDialog::Rejected;
    }
    return QDialog::Accepted;
}

int EseguiStartWizard(CZanDoc& doc, const ContestoStart& contesto, bool resetCompleto) {
    if (!doc.GetOffer()) return StartAnnullato;
    CDlgStart sheet(QStringLiteral("Template"), doc, contesto);
    sheet.m_bResetCompleto = resetCompleto;
    sheet.DoModal();
    return sheet.m_nRisultato;
}

} // namespace zan
