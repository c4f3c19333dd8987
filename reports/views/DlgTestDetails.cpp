/*
 * Builds and runs a modal dialog that sets a machine's valid test beside a chosen one: paired
 * results, library versions and three grids. The model loads and compares the data; the widgets
 * are filled from it by Mostra, first at the end of the constructor and again whenever the combo
 * selection changes. The constant tables tie widgets to model entries purely by index, so their
 * order must agree with the model's. The buttons pass the stored context to the model, the message
 * bus or the section dialog.
 */
#include "reports/views/DlgTestDetails.h"

#include "foundation/controls/views/DAOCombo.h"
#include "foundation/text/Language.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "reports/views/DlgTestSectionDetails.h"
#include "reports/views/ReportPreview.h"

#include <QApplication>
#include <QCursor>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zan {

namespace {

// The literal passed in is the fallback text for the id; it is read as UTF-8, so accented letters
// in it must be stored in that encoding.
QString Testo(qint32 id, const char* italiano) {
    return theTextTable.TextOr(id, QString::fromUtf8(italiano));
}

// The result pairs: label text, reference edit, test edit, mark label.
struct Coppia {
    // Text table id of the row label, with the fallback wording in the next field.
    qint32 testo;
    const char* italiano;
    // Object names, as numbers, of the reference edit, the test edit and the mark label.
    int riferimento, test, marca;
};
// Row i here shows m_modello.Risultato(i), so reordering or inserting an entry without the same
// change in the model would put values under the wrong label. Too many entries fail to compile,
// but too few leave zeroed rows without a label.
constexpr Coppia kCoppie[kNumRisultati] = {
    {53420, "Prezzo", 1009, 1013, 10206},           {53421, "Peso", 1011, 1014, 10207},
    {53422, "Lunghezza", 1012, 1015, 10208},        {53423, "Ore", 1016, 1017, 10209},
    {53424, "Costo manodopera", 1018, 1019, 10210}, {53425, "Numero Pann", 1020, 1021, 10212},
    {53426, "Mq pannelli", 1022, 1023, 10213},      {53427, "Classe energetica", 1024, 1025, 10216},
    {53428, "Altezza", 1026, 1027, 10217},          {53429, "Base", 1028, 1029, 10218},
};

// A library name with the object names of its reference and test edits.
struct Versione {
    const char* nome;
    int riferimento, test;
};
// Indexed like VersioneRiferimento(i) and VersioneTest(i) of the model; the names are shown as
// they stand, without a lookup in the text table.
constexpr Versione kVersioni[kNumVersioni] = {
    {"DBM", 1010, 1030},      {"Ostrel", 1031, 1032},      {"WendrixLib", 1033, 1034},
    {"Heatex", 1035, 1036},   {"Klingenburg", 1037, 1038}, {"Sire", 1039, 1040},
    {"Intersam", 1041, 1042}, {"RoenEst", 1043, 1044},     {"EBM", 1045, 1046},
};

// Object names of the grids, indexed by TipoGriglia: the constructor casts the same index to fetch
// the model's grid.
constexpr int kGrigliaId[3] = {10214, 10211, 10215};
// Background of the cells the model flags as different.
const QColor kColoreDiverso(255, 192, 128);

QLineEdit* NuovaCasella(int id, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::number(id));
    e->setReadOnly(true);
    return e;
}

// Push buttons in a dialog are auto-default unless told otherwise; switching that off keeps Enter
// from pressing one of them.
QPushButton* NuovoPulsante(int id, const QString& testo, QWidget* parent) {
    auto* b = new QPushButton(testo, parent);
    b->setObjectName(QString::number(id));
    b->setAutoDefault(false);
    return b;
}

// Whole-number results lose their fraction rather than being rounded: 12.9 shows as "12". Others
// get up to 15 significant digits, which hides binary noise: 0.30000000000000004 shows as "0.3".
QString TestoValore(const CoppiaRisultato& c, bool test) {
    const double v = test ? c.test : c.riferimento;
    return c.intero ? QString::number(qint64(v)) : QString::number(v, 'g', 15);
}

} // namespace

// The context is copied, but its pointers are not owned: the offer, the test dialog and the
// results command must outlive this dialog.
CDlgTestDetails::CDlgTestDetails(const ContestoDettaglioTest& contesto, CDBCmdBase& risultati,
                                 QWidget* parent)
    : QDialog(parent), m_contesto(contesto),
      m_modello(risultati, contesto.company, contesto.idOfferta, contesto.idRigaOfferta) {
    // The model works on the reference passed in; the stored context is pointed at the same
    // command because OnShowSectionDetails dereferences it.
    m_contesto.risultati = &risultati;
    setObjectName(QStringLiteral("13116"));
    setWindowTitle(Testo(53410, "Dettaglio test per confronto"));
    auto* principale = new QVBoxLayout(this);

    auto* riga = new QHBoxLayout;
    riga->addWidget(new QLabel(Testo(53413, "Macchina in test"), this));
    m_combo = new controls::CDAOCombo(this);
    m_combo->setObjectName(QStringLiteral("10205"));
    riga->addWidget(m_combo, 1);
    principale->addLayout(riga);

    auto* alto = new QHBoxLayout;
    auto* risultatiBox = new QGridLayout;
    risultatiBox->addWidget(new QLabel(Testo(53412, "Macchina di riferimento"), this), 0, 1);
    risultatiBox->addWidget(new QLabel(Testo(53413, "Macchina in test"), this), 0, 2);
    for (int i = 0; i < kNumRisultati; ++i) {
        const Coppia& c = kCoppie[i];
        risultatiBox->addWidget(new QLabel(Testo(c.testo, c.italiano), this), i + 1, 0);
        m_riferimento[size_t(i)] = NuovaCasella(c.riferimento, this);
        m_test[size_t(i)] = NuovaCasella(c.test, this);
        // Placeholder text; Mostra overwrites it with the model's mark before the dialog is shown.
        m_marca[size_t(i)] = new QLabel(QStringLiteral("OK"), this);
        m_marca[size_t(i)]->setObjectName(QString::number(c.marca));
        m_marca[size_t(i)]->setMinimumWidth(70);
        risultatiBox->addWidget(m_riferimento[size_t(i)], i + 1, 1);
        risultatiBox->addWidget(m_test[size_t(i)], i + 1, 2);
        risultatiBox->addWidget(m_marca[size_t(i)], i + 1, 3);
    }
    alto->addLayout(risultatiBox, 3);
    auto* gruppo = new QGroupBox(Testo(53414, "DLL - Macchina riferimento - Macchina in test"), this);
    auto* versioni = new QGridLayout(gruppo);
    for (int i = 0; i < kNumVersioni; ++i) {
        versioni->addWidget(new QLabel(QLatin1String(kVersioni[i].nome), gruppo), i, 0);
        m_verRiferimento[size_t(i)] = NuovaCasella(kVersioni[i].riferimento, gruppo);
        m_verTest[size_t(i)] = NuovaCasella(kVersioni[i].test, gruppo);
        versioni->addWidget(m_verRiferimento[size_t(i)], i, 1);
        versioni->addWidget(m_verTest[size_t(i)], i, 2);
    }
    alto->addWidget(gruppo, 2);
    principale->addLayout(alto);

    // Every grid column is 40 pixels at 96 dpi, scaled with the screen.
    const int larghezza = qRound(40.0 * logicalDpiX() / 96.0);
    // Columns and headings are set only here, before Inizializza has run, so the model must know
    // its headings from construction on. Later refreshes change just the rows.
    for (int g = 0; g < 3; ++g) {
        auto* t = new QTableWidget(this);
        t->setObjectName(QString::number(kGrigliaId[g]));
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        const GrigliaDettaglio& griglia = m_modello.Griglia(TipoGriglia(g));
        t->setColumnCount(griglia.Colonne());
        t->setHorizontalHeaderLabels(griglia.intestazioni);
        t->horizontalHeader()->setDefaultSectionSize(larghezza);
        // The minimum is set as well, so a column cannot be dragged narrower than its starting
        // width: 60 pixels at 144 dpi, from 40 * 144 / 96.
        t->horizontalHeader()->setMinimumSectionSize(larghezza);
        t->verticalHeader()->setDefaultSectionSize(qRound(20.0 * logicalDpiY() / 96.0));
        m_griglie[size_t(g)] = t;
    }
    auto* griglie = new QHBoxLayout;
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(m_griglie[kGrigliaSezioni], 3);
    sinistra->addWidget(m_griglie[kGrigliaTempi], 2);
    griglie->addLayout(sinistra, 2);
    griglie->addWidget(m_griglie[kGrigliaPannelli], 3);
    principale->addLayout(griglie, 1);

    auto* pulsanti = new QHBoxLayout;
    QPushButton* carica = NuovoPulsante(3, Testo(53415, "Load"), this);
    QPushButton* pdfPrezzi = NuovoPulsante(4, Testo(53416, "Open PDF - Price Detail"), this);
    QPushButton* pdfOfferta = NuovoPulsante(5, Testo(53417, "Open PDF - Offer"), this);
    QPushButton* pannelli = NuovoPulsante(6, Testo(53418, "Controlla differenze pannelli"), this);
    QPushButton* chiudi = NuovoPulsante(2, Testo(53419, "Chiudi"), this);
    for (QPushButton* b : {carica, pdfPrezzi, pdfOfferta, pannelli})
        pulsanti->addWidget(b);
    pulsanti->addStretch(1);
    pulsanti->addWidget(chiudi);
    principale->addLayout(pulsanti);
    connect(carica, &QPushButton::clicked, this, &CDlgTestDetails::OnLoadTestMachine);
    connect(pdfPrezzi, &QPushButton::clicked, this, &CDlgTestDetails::OnOpenPricePdf);
    connect(pdfOfferta, &QPushButton::clicked, this, &CDlgTestDetails::OnOpenOfferPdf);
    connect(pannelli, &QPushButton::clicked, this, &CDlgTestDetails::OnCheckPanels);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);
    resize(1180, 760);

    // The opening: the tests of this machine, the valid one as the
    // reference, the newest as the chosen one.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Must come before the combo is filled, since the list of tests and the chosen id are read
    // from the model afterwards.
    m_modello.Inizializza();
    QApplication::restoreOverrideCursor();
    for (const VoceTest& v : m_modello.Tests())
        m_combo->addItem(v.data, QVariant::fromValue(v.idTest));
    // Puts the combo on the test the model has already chosen, so that the list and the displayed
    // values agree.
    m_combo->SelectById(m_modello.IdTestScelto());
    Mostra();
    // Connected last on purpose: adding the first item and selecting by id both can change the
    // current index, and an earlier connection would reload a test while the dialog is still being
    // set up. That is why Mostra is called directly above.
    connect(m_combo, &QComboBox::currentIndexChanged, this, [this] { OnTestSelected(); });
}

CDlgTestDetails::~CDlgTestDetails() = default;

// An index of -1 means nothing is selected, as with an empty list, so the shown values stay.
// Otherwise the model must load the test first, because Mostra only displays what the model holds.
void CDlgTestDetails::OnTestSelected() {
    if (m_combo->currentIndex() < 0) return;
    m_modello.CaricaTest(m_combo->GetSelectedId());
    Mostra();
}

// Rewrites every value, reference side included, from the model's current state; it loads nothing
// itself and can be called repeatedly.
void CDlgTestDetails::Mostra() {
    for (int i = 0; i < kNumRisultati; ++i) {
        const CoppiaRisultato& c = m_modello.Risultato(i);
        m_riferimento[size_t(i)]->setText(TestoValore(c, false));
        m_test[size_t(i)]->setText(TestoValore(c, true));
        m_marca[size_t(i)]->setText(c.marca);
    }
    for (int i = 0; i < kNumVersioni; ++i) {
        m_verRiferimento[size_t(i)]->setText(m_modello.VersioneRiferimento(i));
        m_verTest[size_t(i)]->setText(m_modello.VersioneTest(i));
    }
    for (int g = 0; g < 3; ++g)
        MostraGriglia(TipoGriglia(g), m_griglie[size_t(g)]);
}

// Each model row needs at least as many cells as the grid has headings, since cells are read by
// column index without a check.
void CDlgTestDetails::MostraGriglia(TipoGriglia g, QTableWidget* tabella) {
    const GrigliaDettaglio& griglia = m_modello.Griglia(g);
    const int righe = int(griglia.righe.size());
    // Shrinking the count drops the surplus rows with their items and buttons; rows that remain
    // keep their buttons for the next fill.
    tabella->setRowCount(righe);
    for (int r = 0; r < righe; ++r) {
        for (int c = 0; c < griglia.Colonne(); ++c) {
            // Column 0 of the sections grid holds a button instead of text, so the model's cell 0
            // is not displayed there.
            if (g == kGrigliaSezioni && c == 0) {
                if (!tabella->cellWidget(r, 0)) {
                    auto* b = new QPushButton(QStringLiteral("I"), tabella);
                    b->setAutoDefault(false);
                    // The row is captured by value and stays right on reuse, because rows are only
                    // added or removed at the end. It is passed on 1-based: the button in grid row
                    // 0 asks for section 1.
                    connect(b, &QPushButton::clicked, this, [this, r] { OnShowSectionDetails(r + 1); });
                    tabella->setCellWidget(r, 0, b);
                }
                continue;
            }
            const CellaDettaglio& cella = griglia.righe[size_t(r)][size_t(c)];
            auto* item = new QTableWidgetItem(cella.testo);
            item->setBackground(cella.diversa ? kColoreDiverso : QColor(Qt::white));
            // The table takes ownership of the item and deletes the one it replaces, so refilling
            // does not leak.
            tabella->setItem(r, c, item);
        }
    }
}

// Asks first, and any answer but Yes leaves everything as it is. For offer 120, row 3, the
// fallback question reads "N.120-3". The message carries the test dialog's pointer, not this
// dialog's.
void CDlgTestDetails::OnLoadTestMachine() {
    const QString domanda = Testo(53402, "Si desidera caricare l'offerta di TEST N.%1-%2 ?")
                                .arg(m_contesto.idOfferta)
                                .arg(m_contesto.idRigaOfferta);
    if (MessageBox(domanda, windowTitle(), MsgButtons::YesNo, MsgIcon::Question) != IDYES) return;
    messageBus().send(msg::OpenTestDatabase, 0, LParam(m_contesto.dialogo));
}

// The flag picks the document: true for the price detail, false for the offer.
void CDlgTestDetails::OnOpenPricePdf() {
    m_modello.OpenValidTestPdf(m_contesto.percorsoRisultati, true, m_contesto.nomeUtente);
}

void CDlgTestDetails::OnOpenOfferPdf() {
    m_modello.OpenValidTestPdf(m_contesto.percorsoRisultati, false, m_contesto.nomeUtente);
}

void CDlgTestDetails::OnCheckPanels() {
    // Without a machine in the program there are no panels to compare: the
    // check says so through the totals rather than saying nothing.
    const CDettaglioTest::PannelliUnita correnti =
        m_contesto.offerta ? ContaPannelliOfferta(*m_contesto.offerta) : CDettaglioTest::PannelliUnita{};
    // One message box per returned text, in the model's order; each must be closed before the next
    // appears.
    for (const QString& testo : m_modello.ControllaPannelli(correnti))
        MessageBox(testo, windowTitle(), MsgButtons::Ok, MsgIcon::Warning);
}

// Test ids are read at the moment of the click, so a button created earlier still opens the
// details of the test now selected in the combo.
void CDlgTestDetails::OnShowSectionDetails(int riga) {
    ContestoDettaglioSezione c;
    c.idOfferta = m_contesto.idOfferta;
    c.idRigaOfferta = m_contesto.idRigaOfferta;
    c.idTestValido = m_modello.IdTestValido();
    c.idTestScelto = m_modello.IdTestScelto();
    c.riga = riga;
    ApriDettaglioSezione(c, *m_contesto.risultati, this);
}

// Without a results command no dialog is built, and the caller gets the same Rejected code that
// the close button gives.
int ApriDettaglioTest(const ContestoDettaglioTest& contesto, QWidget* parent) {
    if (!contesto.risultati) return QDialog::Rejected;
    CDlgTestDetails dialogo(contesto, *contesto.risultati, parent);
    return RunReportDialog(dialogo, QStringLiteral("TestDetails"));
}

} // namespace zan
