#include "ui/views/ControlsSheet.h"

#include "foundation/db/DataSource.h"
#include "foundation/options/views/Themes.h"
#include "foundation/text/Language.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/views/SectionGridView.h"
#include "ui/ZanDoc.h"
#include "ui/views/DialogKit.h"
#include "ui/views/DialogRunner.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zan {

namespace {

// The seven lists: combo, label control and label text (the seventh shares
// the sixth's label).
struct Lista {
    int combo, label, testo;
};
// Entry i belongs to list number i + 1, the number used in the query and in the stored options. A
// label of 0 means no label widget is made or filled.
constexpr std::array<Lista, kListeRegolazione> kListe{{{1279, 1284, 29902},
                                                       {1280, 1285, 29903},
                                                       {1281, 1286, 29904},
                                                       {1197, 1014, 29905},
                                                       {1198, 1015, 29906},
                                                       {1287, 1288, 29922},
                                                       {1289, 0, 0}}};

// Empty or non-numeric values become -1 by default, which OnOK takes as "no valid choice".
int intero(const QVariant& v, int altrimenti = -1) {
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok ? n : altrimenti;
}

} // namespace

// Any product line but 2 is treated as 1. The database pointer is borrowed from dsMacchineJov and
// stays unset when that is not open; the first page then finds its lists empty.
RegolazioneContesto ContestoRegolazione(int productLine) {
    RegolazioneContesto c;
    c.productLine = productLine == 2 ? 2 : 1;
    if (dsMacchineJov.IsOpen()) c.macchineLinea2 = &dsMacchineJov.Database();
    return c;
}

// ---- Lists --------------------------------------------------------------------------

void CSelRegolazioneC::FormatColumn(int column, int rowId, QString& out) {
    // Whatever column is asked for, the text of the number in column 2.
    (void)column;
    // The query delivers a text number, not a text: "29902" is replaced by entry 29902 of the text
    // table. Something that is not a number is shown as it came.
    CDAOCombo::FormatColumn(2, rowId, out);
    bool ok = false;
    const int id = out.trimmed().toInt(&ok);
    if (ok) out = theTextTable.Text(id);
}

// Runs the query again and selects the first row whose column 3 is not 0, or the first row if
// there is none. With ids 11, 12, 13 and flags 0, 0, 1 it picks 13; with flags 0, 0, 0 it picks
// 11. An empty result clears the list and returns false.
bool CSelRegolazioneC::SelectDefault(const QString& sql, const QVariantList& params) {
    if (!ExecuteQuery(sql, params) || !Rows().MoveFirst()) {
        clear();
        return false;
    }
    // Remembered now because the search below moves the cursor away from the first row.
    int primo = Rows().Column(1).asInt32();
    for (bool riga = true; riga; riga = Rows().MoveNext()) {
        if (short(Rows().Column(3).asInt32()) != 0) {
            SelectById(Rows().Column(1).asInt32());
            return true;
        }
    }
    SelectById(primo);
    return true;
}

// ---- Page 1 -------------------------------------------------------------------------

CDlgRegolazione::CDlgRegolazione(CDlgRegolazioneSheet& sheet) : QWidget(nullptr), m_sheet(sheet) {
    setObjectName(QStringLiteral("336"));
    auto* layout = new QHBoxLayout(this);
    auto* grid = new QGridLayout;
    for (size_t i = 0; i < kListe.size(); ++i) {
        auto* combo = new CSelRegolazioneC(this);
        combo->setObjectName(QString::number(kListe[i].combo));
        m_liste[i] = combo;
        if (kListe[i].label) {
            auto* l = new QLabel(this);
            l->setObjectName(QString::number(kListe[i].label));
            l->setBuddy(combo);
            grid->addWidget(l, int(i), 0);
        }
        grid->addWidget(combo, int(i), 1);
    }
    m_applica = new QCheckBox(this);
    m_applica->setObjectName(QStringLiteral("1283"));
    grid->addWidget(m_applica, int(kListe.size()), 0, 1, 2);
    grid->setRowStretch(int(kListe.size()) + 1, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid, 3);
    m_disegno = new QLabel(this);
    m_disegno->setObjectName(QStringLiteral("1282"));
    m_disegno->setMinimumSize(240, 180);
    m_disegno->setAlignment(Qt::AlignCenter);
    m_disegno->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(m_disegno, 2);
    // Uses clicked, which setChecked does not emit: filling the page sets the box without running
    // OnApplica.
    connect(m_applica, &QCheckBox::clicked, this, [this] { OnApplica(); });
}

void CDlgRegolazione::OnInitDialog() {
    COffer& o = m_sheet.Offer();
    // 2. The unit's controls picture, read and then deleted.
    m_disegno->clear();
    // The picture callback is optional, and a unit without sections has no picture made for it.
    if (o.GetNumSezioni() > 0 && m_sheet.Contesto().disegno) {
        const QString file = m_sheet.Contesto().disegno();
        if (!file.isEmpty()) {
            QPixmap p(file);
            if (!p.isNull())
                m_disegno->setPixmap(
                    p.scaled(m_disegno->minimumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
            // Removed even if the pixmap could not be read, so that no picture file is left
            // behind.
            QFile::remove(file);
        }
    }
    // 3. The lists; 4. the stored options in the lists that are enabled.
    RiempiListe();
    // Runs after the lists are filled, so a stored choice replaces the default that SelectDefault
    // has just set.
    for (const opzioniRegolazione& r : o.OpzioniRegolazione) {
        // Other numbers have no list on this page; asking Lista for them would reach outside the
        // array.
        if (r.idComboSelezione < 1 || r.idComboSelezione > kListeRegolazione) continue;
        CSelRegolazioneC* l = Lista(r.idComboSelezione);
        if (l->isEnabled()) l->SelectById(r.idAccCombo);
    }
}

// Starts with the lists empty and disabled, which is how they stay unless the product line is 2.
// There, a list is enabled again if the query gives it rows for the template row and its own
// number.
void CDlgRegolazione::RiempiListe() {
    COffer& o = m_sheet.Offer();
    const RegolazioneContesto& ctx = m_sheet.Contesto();
    setWindowTitle(theTextTable.Text(29900));
    for (size_t i = 0; i < kListe.size(); ++i) {
        m_liste[i]->clear();
        m_liste[i]->setEnabled(false);
        if (kListe[i].label) Control<QLabel>(kListe[i].label)->setText(theTextTable.Text(kListe[i].testo));
    }
    m_applica->setText(theTextTable.Text(29901));
    m_applica->setChecked(o.REGOLAZIONE != 0);
    if (ctx.productLine != 2) return;

    int vuote = 0;
    const int T = o.IDTEMPLATERIGA;
    for (int n = 1; n <= kListeRegolazione; ++n) {
        CSelRegolazioneC* l = Lista(n);
        l->setEnabled(true);
        const QString sql = QString::fromLatin1(kQueryListaRegolazione);
        // The chain stops at the first failure, so the database pointer is tested before it is
        // dereferenced and a list that did not open is not queried.
        bool piena = ctx.macchineLinea2 && l->Open(*ctx.macchineLinea2, 1, 2) == db::kOk &&
                     l->ExecuteQuery(sql, {T, n}) && l->FillList();
        if (piena) piena = l->SelectDefault(sql, {T, n});
        if (!piena) {
            l->clear();
            l->setEnabled(false);
            ++vuote;
        }
    }
    m_applica->setEnabled(true);
    // With seven empty lists there is nothing to regulate, so the option is switched off in the
    // offer itself and can't be ticked. With six empty ones the box remains usable.
    if (vuote == kListeRegolazione) {
        o.REGOLAZIONE = 0;
        m_applica->setChecked(false);
        m_applica->setEnabled(false);
    }
}

// Takes effect in the offer at the click, not at OK, because ApplicaRegolazioneTetto works on the
// offer. Cancelling the sheet brings the former state back from the copy.
void CDlgRegolazione::OnApplica() {
    COffer& o = m_sheet.Offer();
    o.REGOLAZIONE = m_applica->isChecked() ? 1 : 0;
    ApplicaRegolazioneTetto(o, m_sheet.Contesto().productLine);
}

// Checks the enabled lists before touching the stored options, so a refusal leaves
// OpzioniRegolazione as it was. REGOLAZIONE is already written by then; the sheet's rollback takes
// care of it.
bool CDlgRegolazione::OnOK() {
    COffer& o = m_sheet.Offer();
    o.REGOLAZIONE = m_applica->isChecked() ? 1 : 0;
    for (int n = 1; n <= kListeRegolazione; ++n) {
        CSelRegolazioneC* l = Lista(n);
        if (l->isEnabled() && intero(l->GetSelectedValue(4)) == -1) {
            MessageBox(theTextTable.Text(29907), theTextTable.Text(29900), MsgButtons::Ok,
                       MsgIcon::Information);
            return false;
        }
    }
    o.OpzioniRegolazione.clear();
    // One entry is stored per list, in list order; a disabled list adds an entry with its default
    // values, so list n is found at index n - 1.
    for (int n = 1; n <= kListeRegolazione; ++n) {
        CSelRegolazioneC* l = Lista(n);
        opzioniRegolazione r;
        if (l->isEnabled()) {
            r.idComboSelezione = intero(l->GetSelectedValue(6));
            r.idAccCombo = intero(l->GetSelectedValue(1));
            r.valCombinazione = intero(l->GetSelectedValue(4));
            const QVariant d = l->GetSelectedValue(5);
            r.disegno = d.toString();
        }
        o.OpzioniRegolazione.push_back(r);
    }
    // The fixed options of the template row go behind the entries of the lists, leaving those
    // positions unchanged. Without the machine database none are added.
    if (const db::Database* db = m_sheet.Contesto().macchineLinea2)
        for (const opzioniRegolazione& f : OpzioniFisseRegolazione(*db, o.IDTEMPLATERIGA))
            o.OpzioniRegolazione.push_back(f);
    return true;
}

// ---- Page 2 -------------------------------------------------------------------------

CDlgRegolazioneAcc::CDlgRegolazioneAcc(CDlgRegolazioneSheet& sheet) : QWidget(nullptr), m_sheet(sheet) {
    setObjectName(QStringLiteral("10852"));
    auto* layout = new QVBoxLayout(this);
    m_titolo = new QLabel(this);
    m_titolo->setObjectName(QStringLiteral("1291"));
    layout->addWidget(m_titolo);
    m_grid = new CSectionGrid(this);
    m_grid->setObjectName(QStringLiteral("1290"));
    layout->addWidget(m_grid, 1);
    layout->addStretch(1);
}

void CDlgRegolazioneAcc::OnInitDialog() {
    // The page is filled on its first showing. Filling it again on a later visit would put the
    // initial copy back over the quantities stored when the page was left.
    if (m_bInizializzata) return;
    m_bInizializzata = true;
    COffer& o = m_sheet.Offer();
    m_copia.clear();
    CBaseSect* extra = o.RegolazioneExtra.get();
    // Copied before the grid is attached, so that riempi can put these entries back into the
    // section afterwards.
    if (extra) m_copia = extra->Accessori;
    m_titolo->setText(theTextTable.Text(29914));
    m_titolo->setStyleSheet(
        QStringLiteral("color: #000080; font-family: Arial; font-size: 14pt; font-weight: bold;"));
    // Without the extra pseudo-section the page keeps just its title, and SalvaDati likewise does
    // nothing.
    if (!extra) return;
    m_grid->SetSection(extra);
    m_grid->ImpostaGriglia(500);
    grid::GridParam& g = m_grid->param();
    for (int c = 2; c <= g.colCount(); ++c)
        m_grid->setColumnHidden(c - 1, true);
    g.SetValue(0, 1, theTextTable.Text(25000));
    g.SetValue(0, 2, theTextTable.Text(17100));
    g.SetValue(0, 6, theTextTable.Text(17150));
    // Raises low rows to 19 and leaves taller ones alone: 15 becomes 19, 24 stays 24.
    for (int r = 1; r <= g.rowCount(); ++r)
        g.SetRowHeight(r, std::max(19, g.rowHeight(r)));
    riempi();
    m_grid->Redraw();
    for (int c = 2; c <= g.colCount(); ++c)
        m_grid->setColumnHidden(c - 1, true);
}

// Brings the accessory map and the grid rows into agreement, matching them by the accessory id in
// ColAccessorio. OnInitDialog calls it after the grid is set up, and it relies on the caller
// having checked that the extra section exists.
void CDlgRegolazioneAcc::riempi() {
    CBaseSect* extra = m_sheet.Offer().RegolazioneExtra.get();
    grid::GridParam& g = m_grid->param();
    // The working copy stays the pseudo-section's map; a value not chosen yet
    // takes the grid's.
    extra->Accessori.insert(m_copia);
    for (int r = 1; r <= g.rowCount(); ++r) {
        const int valore = m_grid->model().GetValoreCella(r, CSectionGridModel::ColValore);
        const int id = m_grid->model().GetValoreCella(r, CSectionGridModel::ColAccessorio);
        auto it = extra->Accessori.find(id);
        if (it == extra->Accessori.end()) continue;
        // -1 marks a value not chosen yet; a value already chosen is not overwritten by the
        // grid's.
        if (it->valore == -1) it->valore = valore;
        // A quantity below 1 is shown as 0, while 2.5 appears as "2.5".
        g.SetValue(r, CSectionGridModel::ColLibera,
                   it->quantita >= 1 ? QString::number(it->quantita, 'g', 10) : QStringLiteral("0"));
    }
    m_grid->UpdateValoriAccessori();
}

// Reads the quantities back from the grid into the accessory map. It runs when the page is left
// and again at OK, and does nothing if the page was never shown, since the grid then holds no rows
// of this section.
void CDlgRegolazioneAcc::SalvaDati() {
    CBaseSect* extra = m_sheet.Offer().RegolazioneExtra.get();
    if (!m_bInizializzata || !extra) return;
    const grid::GridParam& g = m_grid->param();
    for (int r = 1; r <= g.rowCount(); ++r) {
        const int id = m_grid->model().GetValoreCella(r, CSectionGridModel::ColAccessorio);
        QString t = g.value(r, CSectionGridModel::ColLibera).trimmed();
        t.replace(u',', u'.');
        bool ok = false;
        const double q = t.toDouble(&ok);
        auto it = extra->Accessori.find(id);
        if (it != extra->Accessori.end()) it->quantita = ok ? q : 0.0;
    }
    m_grid->UpdateValoriAccessori();
}

// ---- Sheet --------------------------------------------------------------------------

CDlgRegolazioneSheet::CDlgRegolazioneSheet(const QString& caption, CZanDoc& doc, RegolazioneContesto contesto,
                                           QWidget* parent)
    : QDialog(parent), m_doc(doc), m_contesto(std::move(contesto)) {
    setObjectName(QStringLiteral("CDlgRegolazioneSheet"));
    setWindowTitle(caption);
    const CorniceSheet cornice = creaCorniceSheet(*this, [this] { OnOK(); });
    m_tabs = cornice.tabs;
    m_buttons = cornice.buttons;
}

CDlgRegolazioneSheet::~CDlgRegolazioneSheet() {
    // A copy still held here means the sheet was neither accepted nor rolled back, so the offer is
    // restored. The document and its offer must therefore outlive the sheet.
    if (m_copia) done(QDialog::Rejected);
}

// Dereferences without a test; RunControlsSheet makes sure there is an offer before it builds the
// sheet.
COffer& CDlgRegolazioneSheet::Offer() const {
    return *m_doc.GetOffer();
}

void CDlgRegolazioneSheet::Inizializza() {
    // A second call must not replace the copy with one taken after the offer was already edited.
    if (m_page1) return;
    // Taken before the first page is initialised, because filling the lists can already set
    // REGOLAZIONE to 0.
    m_copia = std::make_unique<RegolazioneCopia>(Offer());
    m_page1 = new CDlgRegolazione(*this);
    m_page2 = new CDlgRegolazioneAcc(*this);
    m_tabs->addTab(m_page1, theSharedImageList.value(6), theTextTable.Text(29912));
    m_tabs->addTab(m_page2, theSharedImageList.value(9), theTextTable.Text(29913));
    setWindowTitle(theTextTable.Text(29900));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(theTextTable.Text(26005));
    m_page1->OnInitDialog();
    // The accessories page comes to life when shown and stores when left.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this, previous = 0](int index) mutable {
        // previous holds the page being left. Going from tab 0 to 1 initialises the accessories
        // page; going back from 1 to 0 stores its quantities.
        if (m_tabs->widget(previous) == m_page2) m_page2->SalvaDati();
        if (m_tabs->widget(index) == m_page2) m_page2->OnInitDialog();
        previous = index;
    });
}

// A refusal by the first page closes the sheet as rejected, which rolls back the changes of both
// pages.
bool CDlgRegolazioneSheet::OnOK() {
    if (!m_page1->OnOK()) {
        done(QDialog::Rejected);
        return false;
    }
    // Needed because pressing OK on the accessories page changes no tab, so the handler that
    // stores on leaving does not run.
    m_page2->SalvaDati();
    m_copia.reset(); // kept
    m_doc.UpdateAllViews(nullptr, hint::ControlsChanged);
    QDialog::done(QDialog::Accepted);
    return true;
}

// The restore happens at most once per copy: the pointer is cleared right after it, so the
// repeated rejecting calls from DoModal and the destructor do no harm.
void CDlgRegolazioneSheet::done(int result) {
    if (result != QDialog::Accepted && m_copia) {
        m_copia->Ripristina(Offer());
        m_copia.reset();
    }
    QDialog::done(result);
}

int CDlgRegolazioneSheet::DoModal() {
    Inizializza();
    // Resets the result so that the test after the run can tell whether OnOK has accepted the
    // sheet.
    setResult(QDialog::Rejected);
    int r = RunDialog(*this, QStringLiteral("CDlgRegolazioneSheet"));
    // RunDialog may report acceptance without OnOK having run. It is made up for here, and a
    // refusal turns the outcome into Rejected.
    if (r == QDialog::Accepted && result() != QDialog::Accepted && !OnOK()) r = QDialog::Rejected;
    // Covers ways of closing that did not pass through done; if the copy is already gone, nothing
    // is restored again.
    if (r != QDialog::Accepted) done(QDialog::Rejected);
    return r;
}

int RunControlsSheet(CZanDoc& doc, const RegolazioneContesto& contesto, QWidget* parent) {
    if (!doc.GetOffer()) return QDialog::Rejected;
    CDlgRegolazioneSheet sheet(theTextTable.Text(29900), doc, contesto, parent);
    return sheet.DoModal();
}

} // namespace zan
