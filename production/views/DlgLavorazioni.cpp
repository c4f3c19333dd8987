/*
 * Runs a modal dialog over a CLavorazioniModel that holds the state and decides what each command
 * does. The constructor initialises the model, builds the widgets from its captions and ids and
 * shows its state. After that a button or panel-kind click goes through Comando, which reads the
 * widgets into the model, runs the command and shows the model again. The openings grid works on
 * the model's own grid state, so cell edits and clicks reach the model without Comando. OK reads
 * the widgets a last time and closes with the model's result, and Mostra wraps the whole run for
 * callers.
 */
#include "production/views/DlgLavorazioni.h"

#include "casing/PanelRecords.h"
#include "platform/ui/Notifier.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zan {

namespace {

using M = CLavorazioniModel;

double Valore(const QLineEdit* e) {
    bool ok = false;
    const double v = e->text().trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

} // namespace

// The view keeps a reference to the model's grid state and shows that state's griglia, so it holds
// no cell data of its own. The queued redraw has the view as its context, so Qt drops it if the
// view is destroyed first.
CDlgLavorazioni::CMyGridLavWnd::CMyGridLavWnd(CLavorazioniModel::CMyGridLavWnd& stato, QWidget* parent)
    : grid::GridTableView(parent), m_stato(stato) {
    setGrid(&m_stato.griglia);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Every user edit of a cell goes back to the opening at once.
    connect(gridModel(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& a, const QModelIndex&) {
                // Only the top-left cell of a changed range is reported.
                if (!a.isValid()) return;
                // Table indexes count from 0 and grid cells from 1, row and column 0 being the
                // headers: index (0, 2) is reported as row 1, column 3.
                m_stato.OnCellaModificata(a.row() + 1, a.column() + 1);
                // The row shows what the opening took (a refused value comes back),
                // once the edit that reported it is over.
                QMetaObject::invokeMethod(
                    this, [this] { Redraw(); }, Qt::QueuedConnection);
            });
}

// The model hears of the press while the table's current cell is still the earlier one; the base
// call then moves it. The button is not tested, so a right press counts too. A press outside the
// cells goes to the base class alone.
void CDlgLavorazioni::CMyGridLavWnd::mousePressEvent(QMouseEvent* e) {
    const QModelIndex i = indexAt(e->position().toPoint());
    if (i.isValid()) m_stato.OnLButtonClickedRowCol(i.row() + 1, i.column() + 1);
    // The table still moves its current cell and toggles a check box.
    grid::GridTableView::mousePressEvent(e);
}

// The order counts: OnInitDialog runs before the title, the captions and the grid are taken from
// the model, and MostraStato comes last because it touches widgets made all through the
// constructor.
CDlgLavorazioni::CDlgLavorazioni(svilPann& pannello, infoPannelliSezione& modulo, int parete, QWidget* parent,
                                 int usoInterno)
    : QDialog(parent), m_modello(std::make_unique<CLavorazioniModel>(pannello, modulo, parete, usoInterno)) {
    setObjectName(QStringLiteral("10119"));
    M& m = *m_modello;
    m.OnInitDialog();
    setWindowTitle(m.Titolo());

    // The decimal id becomes the object name, which is what Controllo searches for. A widget that
    // skips this step cannot be found by id.
    auto numero = [this](int id, QWidget* w) {
        w->setObjectName(QString::number(id));
        return w;
    };
    // The validator lets unfinished text such as "-" stand, so Valore must still cope with text
    // that is no number. The field starts as a child of the dialog and moves to the group box when
    // that box's layout takes it.
    auto edit = [&](int id) {
        auto* e = new QLineEdit(this);
        e->setValidator(new QDoubleValidator(e));
        numero(id, e);
        return e;
    };

    // Shape.
    m_gruppoForma = new QGroupBox(m.TestoControllo(M::kGruppoForma), this);
    numero(M::kGruppoForma, m_gruppoForma);
    // The shared parent makes the two radio buttons exclude each other. Neither is connected to
    // Comando, so the model learns of a new shape at the next LeggiControlli.
    m_circolare = new QRadioButton(m.TestoControllo(M::kCircolare), m_gruppoForma);
    m_rettangolare = new QRadioButton(m.TestoControllo(M::kRettangolare), m_gruppoForma);
    numero(M::kCircolare, m_circolare);
    numero(M::kRettangolare, m_rettangolare);
    auto* lf = new QHBoxLayout(m_gruppoForma);
    lf->addWidget(m_circolare);
    lf->addWidget(m_rettangolare);

    // Size and place of the opening.
    m_gruppoDimensione = new QGroupBox(m.TestoControllo(M::kGruppoDimensione), this);
    numero(M::kGruppoDimensione, m_gruppoDimensione);
    m_dimX = edit(M::kDimX);
    m_dimY = edit(M::kDimY);
    auto* ld = new QHBoxLayout(m_gruppoDimensione);
    ld->addWidget(new QLabel(QStringLiteral("X:"), m_gruppoDimensione));
    ld->addWidget(m_dimX);
    ld->addWidget(new QLabel(QStringLiteral("Y:"), m_gruppoDimensione));
    ld->addWidget(m_dimY);

    m_gruppoPosizione = new QGroupBox(m.TestoControllo(M::kGruppoPosizione), this);
    numero(M::kGruppoPosizione, m_gruppoPosizione);
    m_posX = edit(M::kPosX);
    m_posY = edit(M::kPosY);
    m_etichettaPosX = new QLabel(m.TestoControllo(M::kEtichettaPosX), m_gruppoPosizione);
    m_etichettaPosY = new QLabel(m.TestoControllo(M::kEtichettaPosY), m_gruppoPosizione);
    numero(M::kEtichettaPosX, m_etichettaPosX);
    numero(M::kEtichettaPosY, m_etichettaPosY);
    auto* lp = new QHBoxLayout(m_gruppoPosizione);
    lp->addWidget(m_etichettaPosX);
    lp->addWidget(m_posX);
    lp->addWidget(m_etichettaPosY);
    lp->addWidget(m_posY);

    // The add-opening check box stays hidden, as in the resource.
    m_aggiungiCheck = new QCheckBox(m.TestoControllo(M::kCheckAggiungi), this);
    numero(M::kCheckAggiungi, m_aggiungiCheck);
    // Hidden, but still read and set with the other controls, so m_bAggiungi goes through it on
    // each command.
    m_aggiungiCheck->hide();

    m_aggiungi = new QPushButton(m.TestoControllo(M::kAggiungi), this);
    m_elimina = new QPushButton(m.TestoControllo(M::kElimina), this);
    numero(M::kAggiungi, m_aggiungi);
    numero(M::kElimina, m_elimina);
    // Push buttons in a dialog are auto-default: with the focus on one of these two, Enter would
    // press it instead of OK.
    m_aggiungi->setAutoDefault(false);
    m_elimina->setAutoDefault(false);

    // The openings grid (custom control 1129).
    m_grid = new CMyGridLavWnd(m.griglia(), this);
    numero(M::kGrigliaControllo, m_grid);

    // Panel kind and hinge.
    m_gruppoPannello = new QGroupBox(m.TestoControllo(M::kPannello), this);
    auto* lk = new QVBoxLayout(m_gruppoPannello);
    auto* gruppo = new QButtonGroup(this);
    // Kind k uses control id kPannello + k and slot m_tipo[k], so the three ids must be
    // consecutive and in the order of m_nTipoPannello: kind 2 is kPannello + 2. The group box
    // borrows the caption of kPannello but gets no id, so Controllo(kPannello) finds the first
    // radio button.
    for (int k = 0; k < 3; ++k) {
        m_tipo[k] = new QRadioButton(m.TestoControllo(M::kPannello + k), m_gruppoPannello);
        numero(M::kPannello + k, m_tipo[k]);
        gruppo->addButton(m_tipo[k], k);
        lk->addWidget(m_tipo[k]);
    }
    m_cerniera = new QCheckBox(m.TestoControllo(M::kCerniera), m_gruppoPannello);
    numero(M::kCerniera, m_cerniera);
    lk->addWidget(m_cerniera);

    // The panel thickness: hidden and empty.
    m_etichettaSpessore = new QLabel(m.TestoControllo(M::kEtichettaSpessore), this);
    m_spessore = new QComboBox(this);
    numero(M::kEtichettaSpessore, m_etichettaSpessore);
    numero(M::kSpessore, m_spessore);
    m_etichettaSpessore->hide();
    m_spessore->hide();

    m_ok = new QPushButton(m.TestoControllo(M::kOk), this);
    m_annulla = new QPushButton(m.TestoControllo(M::kAnnulla), this);
    numero(M::kOk, m_ok);
    numero(M::kAnnulla, m_annulla);
    m_ok->setDefault(true);

    auto* l = new QGridLayout(this);
    l->addWidget(m_gruppoForma, 0, 0);
    l->addWidget(m_gruppoDimensione, 1, 0);
    l->addWidget(m_gruppoPosizione, 2, 0);
    auto* comandi = new QHBoxLayout;
    comandi->addWidget(m_aggiungi);
    comandi->addWidget(m_elimina);
    comandi->addStretch();
    l->addLayout(comandi, 3, 0);
    l->addWidget(m_gruppoPannello, 0, 1, 4, 1);
    // The grid across the dialog, so that its five columns show whole.
    l->addWidget(m_grid, 4, 0, 1, 2);
    l->setRowStretch(4, 1);
    auto* fine = new QHBoxLayout;
    fine->addStretch();
    fine->addWidget(m_ok);
    fine->addWidget(m_annulla);
    l->addLayout(fine, 5, 0, 1, 2);

    connect(m_aggiungi, &QPushButton::clicked, this, [this] { Comando(M::kAggiungi); });
    connect(m_elimina, &QPushButton::clicked, this, [this] { Comando(M::kElimina); });
    connect(m_ok, &QPushButton::clicked, this, &CDlgLavorazioni::accept);
    connect(m_annulla, &QPushButton::clicked, this, &CDlgLavorazioni::reject);
    // Here and for the panel kinds clicked is used, not toggled: it does not fire when MostraStato
    // calls setChecked, so showing the state cannot start another command.
    connect(m_aggiungiCheck, &QCheckBox::clicked, this, [this] { Comando(M::kCheckAggiungi); });
    for (int k = 0; k < 3; ++k)
        connect(m_tipo[k], &QRadioButton::clicked, this, [this, k] { Comando(M::kPannello + k); });
    // The model's current row follows the table's, counted from 1 with 0 for none. MostraStato
    // reads it back to restore the current cell.
    connect(
        m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex& i) { m_modello->griglia().rigaCorrente = i.isValid() ? i.row() + 1 : 0; });

    MostraStato();
}

CDlgLavorazioni::~CDlgLavorazioni() = default;

// The search covers nested children, so controls inside the group boxes are found as well. An id
// without a widget gives null.
QWidget* CDlgLavorazioni::Controllo(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void CDlgLavorazioni::LeggiControlli() {
    M& m = *m_modello;
    m.m_bCircolare = m_circolare->isChecked();
    m.m_dDimX = Valore(m_dimX);
    m.m_dDimY = Valore(m_dimY);
    m.m_dPosX = Valore(m_posX);
    m.m_dPosY = Valore(m_posY);
    // The box knows only on and off, so any non-zero m_bAggiungi comes back as 1.
    m.m_bAggiungi = m_aggiungiCheck->isChecked() ? 1 : 0;
    // With no kind checked m_nTipoPannello keeps its value.
    for (int k = 0; k < 3; ++k)
        if (m_tipo[k]->isChecked()) m.m_nTipoPannello = k;
    m.m_bInvertiCerniera = m_cerniera->isChecked();
}

void CDlgLavorazioni::MostraStato() {
    const M& m = *m_modello;
    m_circolare->setChecked(m.m_bCircolare);
    m_rettangolare->setChecked(!m.m_bCircolare);
    m_aggiungiCheck->setChecked(m.m_bAggiungi != 0);
    // A kind outside 0 to 2 would index past m_tipo, so it is skipped and the button checked
    // before stays checked.
    if (m.m_nTipoPannello >= 0 && m.m_nTipoPannello < 3) m_tipo[m.m_nTipoPannello]->setChecked(true);
    m_cerniera->setChecked(m.m_bInvertiCerniera);
    m_cerniera->setEnabled(m.abilitaCerniera);
    for (QWidget* w : {static_cast<QWidget*>(m_circolare), static_cast<QWidget*>(m_rettangolare),
                       static_cast<QWidget*>(m_dimX), static_cast<QWidget*>(m_dimY),
                       static_cast<QWidget*>(m_posX), static_cast<QWidget*>(m_posY)})
        w->setEnabled(m.abilitaSquarcio);
    m_grid->Redraw();
    // Selecting the cell can fire currentChanged, which writes the same row back to the model. Row
    // 0 means no current row and leaves the table as it is.
    const int r = m_modello->griglia().rigaCorrente;
    if (r > 0) m_grid->SetCurrentCell(r, 1);
}

// Read, run, show, in this order. Without the read the command would work on the values of the
// last round; without the show the next read would put old widget values over what the command
// changed.
void CDlgLavorazioni::Comando(int id) {
    LeggiControlli();
    m_modello->OnCommand(id);
    MostraStato();
}

// The dialog closes with the model's own result, not a fixed IDOK, and needs no MostraStato
// because it is going away.
void CDlgLavorazioni::accept() {
    LeggiControlli();
    m_modello->OnCommand(M::kOk);
    done(m_modello->risultato());
}

// Escape and the window's close button come here too, since QDialog sends both through reject, so
// the model hears of each cancel. The widgets are not read.
void CDlgLavorazioni::reject() {
    m_modello->OnCommand(M::kAnnulla);
    done(IDCANCEL);
}

int CDlgLavorazioni::Mostra(svilPann& pannello, infoPannelliSezione& modulo, int parete,
                            CBaseSect*& sezioneTrovata, QWidget* parent, int usoInterno) {
    CDlgLavorazioni d(pannello, modulo, parete, parent, usoInterno);
    // Taken after construction but before exec, so the caller gets the section even when the user
    // cancels.
    sezioneTrovata = d.Sezione();
    return d.exec() == IDOK ? IDOK : IDCANCEL;
}

} // namespace zan
