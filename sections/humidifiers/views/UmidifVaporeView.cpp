/*
 * Connects the steam humidifier's controls to its CUmidifVapore section and reruns the section's
 * selection when a choice changes. DoDataExchange(true) copies the controls into the section and
 * DoDataExchange(false) copies the section back, so a handler reads first, lets the section
 * calculate, then writes. The section holds the results; the view keeps its own copy of the
 * calculated increase in m_incremento, which has to be refreshed from DeltaXCalcolato after a
 * selection. Model and producer combos must be refilled before the write-back, which can only
 * select entries already in them. Variant and product line decide which controls are visible.
 */
#include "sections/humidifiers/views/UmidifVaporeView.h"

#include "airprops/treatment/views/DlgUmH2OPress.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/PageRules.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/views/SectionGridView.h"
#include "sections/humidifiers/UmidifVapore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace zan {

namespace {

// The controls of each variant's group (everything else of the groups hidden).
const std::vector<int> kTuttiGruppi{1080, 1195, 1032, 1196, 1198, 1202, 1015, 1197, 1014,
                                    1200, 1016, 1201, 1017, 1199, 1033, 1203, 1274};
const std::vector<int> kProduttore{1080, 1195, 1032, 1196, 1198, 1202, 1015,
                                   1197, 1014, 1200, 1016, 1201, 1017};
// 1274 takes the place of 1015 here. Both combos sit in the same grid cells, so a group that is
// shown may list only one of them.
const std::vector<int> kProduttoreLinea2{1080, 1195, 1032, 1196, 1203, 1274};
const std::vector<int> kRete{1080, 1195, 1032, 1196, 1199, 1033};
const std::vector<int> kAtomizzatore{1080};

QString T(int id) {
    return theTextTable.Text(id);
}

// The text is also what gets read back, so a value that is shown and then read is cut to two
// decimals: 33.333 returns to the section as 33.33.
QString numero(double v) {
    return QString::asprintf("%.2f", v);
}

// Accepts a comma or a point as decimal mark: "12,5" gives 12.5, but "1.234,5" becomes "1.234.5"
// and fails. On failure out is left untouched, so callers that ignore the result keep the
// section's previous value.
bool leggiNumero(const QLineEdit* e, double& out) {
    QString t = e->text().trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return false;
    out = v;
    return true;
}

void coloraAvviso(QLabel* l) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(128, 0, 0));
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
}

// Selects by item data, not by position. With no matching item findData gives -1 and the combo
// shows nothing; DoDataExchange(true) then skips it. A TipoControllo of 1, for which the combo has
// no entry, therefore survives a write and a read unchanged.
void seleziona(QComboBox* c, int dato) {
    const int i = c->findData(dato);
    c->setCurrentIndex(i);
}

} // namespace

// Builds the page once. The ids given to the controls are the ones the group lists and
// OnInitialUpdate look up later, so an id changed here must change there too.
CUmidifVaporeView::CUmidifVaporeView(QWidget* parent) : CBaseGrid(Dialogo::D310, parent) {
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    auto etichetta = [this](int id, const QString& testo) { return aggiungi(id, new QLabel(testo, this)); };
    auto campo = [this](int id) {
        auto* e = aggiungi(id, new QLineEdit(this));
        e->setMaximumWidth(80);
        return e;
    };
    // Inlet and outlet state, and the inlet from upstream.
    g->addWidget(etichetta(1183, QStringLiteral("Condizioni di ingresso")), 0, 0);
    m_edit[0] = campo(1010);
    m_edit[1] = campo(1011);
    g->addWidget(m_edit[0], 0, 1);
    g->addWidget(new QLabel(QStringLiteral("°C"), this), 0, 2);
    g->addWidget(m_edit[1], 0, 3);
    g->addWidget(new QLabel(QStringLiteral("%"), this), 0, 4);
    auto* trattamento = aggiungi(1050, new QPushButton(QStringLiteral("Tratt."), this));
    g->addWidget(trattamento, 0, 5);
    g->addWidget(etichetta(1184, QStringLiteral("Condizioni di uscita")), 1, 0);
    m_edit[2] = campo(1012);
    m_edit[3] = campo(1013);
    // Outlet temperature and humidity are results and cannot be typed, yet DoDataExchange(true)
    // still reads their text.
    m_edit[2]->setEnabled(false);
    m_edit[3]->setEnabled(false);
    g->addWidget(m_edit[2], 1, 1);
    g->addWidget(new QLabel(QStringLiteral("°C"), this), 1, 2);
    g->addWidget(m_edit[3], 1, 3);
    g->addWidget(new QLabel(QStringLiteral("%"), this), 1, 4);
    // Steam flow and the increase it gives.
    g->addWidget(etichetta(1195, QStringLiteral("Portata vapore")), 2, 0);
    m_portata = campo(1032);
    g->addWidget(m_portata, 2, 1);
    g->addWidget(etichetta(1196, QStringLiteral("kg/h")), 2, 2);
    g->addWidget(etichetta(1199, QStringLiteral("Dx")), 2, 3, Qt::AlignRight);
    m_dx = campo(1033);
    // The increase is the selection's answer to the steam flow typed in 1032.
    SoloLettura(m_dx);
    g->addWidget(m_dx, 2, 4);
    m_dxProduttore = etichetta(1203, QString());
    g->addWidget(m_dxProduttore, 2, 5);
    // Producer choices.
    g->addWidget(etichetta(1197, QStringLiteral("Tipo")), 3, 0);
    m_controllo = aggiungi(1014, new QComboBox(this));
    g->addWidget(m_controllo, 3, 1, 1, 3);
    g->addWidget(etichetta(1198, QStringLiteral("Produttore")), 4, 0);
    m_modello = aggiungi(1015, new QComboBox(this));
    m_modello->setMinimumWidth(220);
    g->addWidget(m_modello, 4, 1, 1, 4);
    m_numeroProduttori = etichetta(1202, QString());
    g->addWidget(m_numeroProduttori, 4, 5);
    // Same cells as combo 1015; MostraGruppo keeps the two from being visible together.
    m_produttori = aggiungi(1274, new QComboBox(this));
    g->addWidget(m_produttori, 4, 1, 1, 4);
    g->addWidget(etichetta(1200, QStringLiteral("Alimentazione")), 5, 0);
    m_alimentazione = aggiungi(1016, new QComboBox(this));
    g->addWidget(m_alimentazione, 5, 1, 1, 3);
    g->addWidget(etichetta(1201, QStringLiteral("Acqua")), 6, 0);
    m_acqua = aggiungi(1017, new QComboBox(this));
    g->addWidget(m_acqua, 6, 1, 1, 3);
    m_seleziona = aggiungi(1080, new QPushButton(QStringLiteral("Seleziona"), this));
    g->addWidget(m_seleziona, 7, 0);
    m_avviso = etichetta(1245, QString());
    m_avviso->setWordWrap(true);
    g->addWidget(m_avviso, 8, 0, 1, 6);
    // Stays hidden but still takes part in the exchange, which carries the section's
    // StampaTrattamenti through it as 0 or 1.
    m_stampa = aggiungi(1211, new QCheckBox(QStringLiteral("Stampa trattamenti"), this));
    m_stampa->hide();
    g->setColumnStretch(6, 1);
    m_propri->addLayout(g);

    connect(m_seleziona, &QPushButton::clicked, this, [this] { OnSeleziona(); });
    connect(trattamento, &QPushButton::clicked, this, [this] { OnTrattamento(); });
    // activated fires on a user's choice only, not on setCurrentIndex, so refilling the combos or
    // writing the section back does not start another selection.
    connect(m_controllo, &QComboBox::activated, this, [this] { OnSelTipoControllo(); });
    connect(m_modello, &QComboBox::activated, this, [this] { OnSelModello(); });
    connect(m_alimentazione, &QComboBox::activated, this, [this] { OnSelAlimentazione(); });
    connect(m_acqua, &QComboBox::activated, this, [this] { OnSelAcqua(); });
    connect(m_produttori, &QComboBox::activated, this, [this] { OnSelProduttore(); });
}

// Null when there is no section or it is of another type; callers test for it before touching the
// section.
CUmidifVapore* CUmidifVaporeView::vapore() const {
    return dynamic_cast<CUmidifVapore*>(section);
}

void CUmidifVaporeView::OnInitialUpdate() {
    CBaseGrid::OnInitialUpdate();
    const std::pair<int, int> testi[] = {{1183, 148141}, {1184, 148142}, {1050, 148140},
                                         {1080, 10450},  {1195, 10510},  {1197, 10500},
                                         {1198, 10490},  {1200, 10610},  {1201, 10640}};
    for (const auto& [id, testo] : testi) {
        const QString t = T(testo);
        // A missing translation leaves the label set by the constructor.
        if (t.trimmed().isEmpty()) continue;
        if (auto* l = qobject_cast<QLabel*>(Control(id)))
            l->setText(t);
        else if (auto* b = qobject_cast<QPushButton*>(Control(id)))
            b->setText(t);
    }
    m_incremento = 0;
    m_controllo->clear();
    m_controllo->addItem(T(10460), 0);
    // The item data is the code stored in the section: the second entry stands at position 1 but
    // stores 3.
    m_controllo->addItem(T(10485), 3);
    m_alimentazione->clear();
    m_alimentazione->addItem(T(10620), 0);
    m_alimentazione->addItem(T(10630), 1);
    m_acqua->clear();
    m_acqua->addItem(T(10650), 0);
    m_acqua->addItem(T(10660), 1);
    m_controllo->setEnabled(false);
    // Everything is hidden first because MostraGruppo returns without changing anything when there
    // is no steam section.
    for (int id : kTuttiGruppi)
        if (QWidget* w = Control(id)) w->hide();
    coloraAvviso(m_avviso);
    if (auto* info = qobject_cast<QLabel*>(Control(1149))) coloraAvviso(info);
    QPalette p = m_seleziona->palette();
    p.setColor(QPalette::ButtonText, QColor(255, 0, 0));
    m_seleziona->setPalette(p);
    m_seleziona->update();
    MostraGruppo();
    DoDataExchange(false);
}

// Shows the controls of the current variant's group and hides the rest. It must run again whenever
// the variant may have changed, as after a load or a change of accessory 78.
void CUmidifVaporeView::MostraGruppo() {
    const CUmidifVapore* s = vapore();
    if (!s) return;
    const std::vector<int>* gruppo = nullptr;
    switch (s->GetVariante()) {
    case VaporeProduttore:
        gruppo = GetLineaProdotto() == 2 ? &kProduttoreLinea2 : &kProduttore;
        break;
    case VaporeRete:
        gruppo = &kRete;
        break;
    case VaporeAtomizzatore:
        gruppo = &kAtomizzatore;
        break;
    default:
        break;
    }
    for (int id : kTuttiGruppi) {
        // A variant without a group leaves gruppo null, which hides every listed control.
        const bool mostra = gruppo && std::find(gruppo->begin(), gruppo->end(), id) != gruppo->end();
        if (QWidget* w = Control(id)) w->setVisible(mostra);
    }
    m_portata->setEnabled(!(s->GetVariante() == VaporeProduttore && GetLineaProdotto() == 2));
}

// After the section calculates something, write it back before the next read; otherwise the old
// text of the controls, hidden and disabled ones included, replaces the new values.
void CUmidifVaporeView::DoDataExchange(bool salva) {
    CBaseGrid::DoDataExchange(salva);
    CUmidifVapore* s = vapore();
    if (!s) return;
    double* campi[] = {&s->TempIngresso, &s->UmRelIngresso, &s->TempUscita, &s->UmRelUscita};
    if (salva) {
        leggiNumero(m_portata, s->PortataVapore);
        if (m_controllo->currentIndex() >= 0) s->TipoControllo = m_controllo->currentData().toInt();
        // An empty combo has index -1, so the stored producer and position are kept while no
        // models are listed.
        if (m_modello->currentIndex() >= 0) {
            // The item data is the index in Modelli, which can differ from the combo position
            // because riempiModelli skips entries. With models A, CONTACT CAREL, B, choosing B
            // stores IdProduttore 2 and PosComboProduttori 1.
            s->IdProduttore = m_modello->currentData().toInt();
            s->PosComboProduttori = m_modello->currentIndex();
        }
        if (m_alimentazione->currentIndex() >= 0)
            s->TipoAlimentazione = m_alimentazione->currentData().toInt();
        if (m_acqua->currentIndex() >= 0) s->TipoAcqua = m_acqua->currentData().toInt();
        if (m_produttori->currentIndex() >= 0)
            s->PosProduttoreModelInfo = short(m_produttori->currentIndex());
        for (int i = 0; i < 4; ++i)
            leggiNumero(m_edit[i], *campi[i]);
        s->StampaTrattamenti = m_stampa->isChecked() ? 1 : 0;
        return;
    }
    m_portata->setText(numero(s->PortataVapore));
    // Comes from the view's own copy, so callers set m_incremento before writing back.
    m_dx->setText(numero(m_incremento));
    m_dxProduttore->setText(QString::asprintf(" -  %.2f g/kg", s->DeltaXProduttore));
    m_avviso->setText(s->TestoAvviso);
    m_numeroProduttori->setText(s->NumeroProduttori > 0 ? QString::asprintf("N° %d", s->NumeroProduttori)
                                                        : QString());
    seleziona(m_controllo, s->TipoControllo);
    // A position outside the list is ignored. Qt selects the first item added to an empty combo,
    // so a stored position 5 with three models leaves model 0 shown, and the next read stores 0.
    if (s->PosComboProduttori >= 0 && s->PosComboProduttori < m_modello->count())
        m_modello->setCurrentIndex(s->PosComboProduttori);
    seleziona(m_alimentazione, s->TipoAlimentazione);
    seleziona(m_acqua, s->TipoAcqua);
    if (s->PosProduttoreModelInfo >= 0 && s->PosProduttoreModelInfo < m_produttori->count())
        m_produttori->setCurrentIndex(s->PosProduttoreModelInfo);
    for (int i = 0; i < 4; ++i)
        m_edit[i]->setText(numero(*campi[i]));
    m_stampa->setChecked(s->StampaTrattamenti != 0);
}

// Combo 1015: the models of a successful selection; empty otherwise (a
// "CONTACT CAREL" answer leaves the selection without a model to choose).
void CUmidifVaporeView::riempiModelli() {
    CUmidifVapore* s = vapore();
    if (!s) return;
    m_modello->clear();
    // Stays 0 without an offer, and the increase below is then shown as 0 instead of dividing by
    // zero.
    const double aria = s->Offerta ? s->Offerta->GetPortata(s->Posizione) * 1.2 : 0;
    if (s->CalcoloOk)
        for (size_t i = 0; i < s->Modelli.size(); ++i) {
            const infoproduttore& m = s->Modelli[i];
            if (m.Codice.trimmed() == QLatin1String("CONTACT CAREL")) continue;
            // An air flow of 5000 gives aria = 6000; a model of 32 kg/h then gives 32 * 1000 /
            // 6000 = 5.33, rounded to 5.3 and printed as "5.30 g/kg".
            const double dx = aria > 0 ? RoundTo(m.Portata * 1000 / aria, 1) : 0;
            m_modello->addItem(QString::asprintf("%s (%.0f kg/h - %.2f g/kg)", qPrintable(m.Codice.trimmed()),
                                                 m.Portata, dx),
                               int(i));
        }
    riempiProduttori();
}

// Combo 1274 (product line 2): the machine's producer rows, the chosen one selected.
void CUmidifVaporeView::riempiProduttori() {
    CUmidifVapore* s = vapore();
    if (!s) return;
    m_produttori->clear();
    for (const ProduttoreModelInfo& r : s->Produttori)
        m_produttori->addItem(r.Descrizione.trimmed());
    if (s->PosProduttoreModelInfo >= 0 && s->PosProduttoreModelInfo < m_produttori->count())
        m_produttori->setCurrentIndex(s->PosProduttoreModelInfo);
}

void CUmidifVaporeView::avviso(int id) {
    if (!section) return;
    // A negative id refreshes the page and keeps the section's current message; 0 and above
    // replace it.
    if (id >= 0) section->SetIdMessaggio(id);
    Aggiorna(0, true);
}

void CUmidifVaporeView::ridisegna() {
    SendMessage(msg::RefreshUnitView);
    if (section && section->Offerta) section->Offerta->UpdateVentViews(section->Posizione);
}

// Reads the controls first so that the selection uses what was just typed. The atomiser is sized
// through a dialog; the other variants go through the section's Seleziona.
void CUmidifVaporeView::OnSeleziona() {
    CUmidifVapore* s = vapore();
    if (!s) return;
    DoDataExchange(true);
    m_incremento = 0;
    if (s->GetVariante() == VaporeAtomizzatore) {
        // Cleared before the dialog opens, so cancelling it leaves both at 0.
        s->CalcoloOk = 0;
        s->DeltaXCalcolato = 0;
        CDlgUmH2OPress dlg(this);
        dlg.m_pSezione = s;
        if (dlg.exec() == QDialog::Accepted) {
            if (s->Offerta) s->Offerta->ResetPrezzo();
            s->CalcolaUmidificazioneAtomizzatore();
            // Control 1032 is hidden for the atomiser but still read by the exchange, so this flow
            // must reach it through the write-back below or the next read would restore the old
            // one.
            s->PortataVapore = s->PortataAtomizzatore;
            // The message line shows the section's warning again: an earlier
            // sizing's note (an outlet too humid) is not this one's.
            avviso(-1);
        }
        DoDataExchange(false);
        ridisegna();
        return;
    }
    const int w = s->Seleziona();
    m_incremento = s->DeltaXCalcolato;
    // Needs the CalcoloOk and Modelli that Seleziona has just set, and must precede the
    // write-back, which selects the stored position in the new list.
    riempiModelli();
    if (s->Offerta) s->Offerta->ResetPrezzo();
    avviso(w);
    DoDataExchange(false);
    ridisegna();
}

void CUmidifVaporeView::OnTrattamento() {
    CUmidifVapore* s = vapore();
    if (!s || !s->Offerta || !s->Offerta->CALCOLATRATTAMENTI) return;
    DoDataExchange(true);
    // Runs after the read, so that the inlet fields' old text cannot overwrite the conditions it
    // brings in, and is followed at once by a write.
    s->LeggiCondizioniIngresso();
    DoDataExchange(false);
    OnHint(hint::UnitRecalculated, nullptr);
    // This variant does not treat the air: an inlet of 20 °C and 50 % is also the outlet.
    if (s->GetVariante() == VaporePredisposizione) {
        s->TempUscita = s->TempIngresso;
        s->UmRelUscita = s->UmRelIngresso;
    } else if (s->GetVariante() == VaporeAtomizzatore) {
        s->CalcUmidificazione(true);
    }
    DoDataExchange(false);
}

void CUmidifVaporeView::OnSelTipoControllo() {
    CUmidifVapore* s = vapore();
    if (!s) return;
    DoDataExchange(true);
    DoDataExchange(false);
    OnSeleziona();
}

// Confirms a model from the existing list without a new selection, so the list is not rebuilt. A
// result of 0 leaves the message as it is.
void CUmidifVaporeView::OnSelModello() {
    CUmidifVapore* s = vapore();
    if (!s) return;
    s->PosComboProduttori = m_modello->currentIndex();
    DoDataExchange(true);
    if (const int a = s->ConfermaModello(); a != 0) avviso(a);
    DoDataExchange(false);
    if (s->Offerta) s->Offerta->ResetPrezzo();
    ridisegna();
}

void CUmidifVaporeView::OnSelAlimentazione() {
    CUmidifVapore* s = vapore();
    if (!s) return;
    DoDataExchange(true);
    s->AccordaAcqua();
    // OnSeleziona starts by reading the combos, so without this write it would undo whatever
    // AccordaAcqua changed in the section.
    DoDataExchange(false);
    OnSeleziona();
}

// The water kind and the supply kind follow one rule.
void CUmidifVaporeView::OnSelAcqua() {
    OnSelAlimentazione();
}

void CUmidifVaporeView::OnSelProduttore() {
    CUmidifVapore* s = vapore();
    if (!s) return;
    DoDataExchange(true);
    // The read above has already stored the chosen position in PosProduttoreModelInfo.
    s->LeggiRigaProduttore();
    // No control of this page holds this value, so the exchanges around it leave it alone.
    s->TipoUmidificatore = 2;
    DoDataExchange(false);
    OnSeleziona();
}

// The base class handles the grid change first; its result is returned whatever the section does
// afterwards.
int CUmidifVaporeView::OnCambioAccessorio(int row, int column) {
    CUmidifVapore* s = vapore();
    const int esito = CBaseGrid::OnCambioAccessorio(row, column);
    if (!s) return esito;
    const RigaAccessorio riga = LeggiRiga(*m_griglia, row);
    s->UpdateImmagine(riga.accessorio, riga.valore);
    if (riga.accessorio == 201 && s->Offerta) s->Offerta->UpdateVentViews(s->Posizione);
    // The earlier message is cleared before CambioAccessorio runs; its result is shown by avviso
    // below.
    s->SetIdMessaggio(0);
    const int w = s->CambioAccessorio(*m_griglia, riga.accessorio, riga.valore);
    // This accessory can change the visible group and the selection, so the controls, the increase
    // and the model list are all renewed.
    if (riga.accessorio == 78) {
        MostraGruppo();
        m_incremento = s->DeltaXCalcolato;
        riempiModelli();
    }
    avviso(w);
    DoDataExchange(false);
    ridisegna();
    return esito;
}

void CUmidifVaporeView::OnHint(long h, CHintObj* payload) {
    CBaseGrid::OnHint(h, payload);
    CUmidifVapore* s = vapore();
    if (!s) return;
    switch (h) {
    case hint::BeforeRecalcOrSave:
    case hint::UnitRecalculated:
        // The producer variant shows message 10520 unless the offer has VanoTecnico set; a section
        // without an offer gets it too.
        if (s->GetVariante() == VaporeProduttore)
            avviso(s->Offerta && s->Offerta->VanoTecnico ? 0 : 10520);
        else if (s->GetVariante() == VaporePredisposizione)
            avviso(47849);
        if (GetLineaProdotto() == 2 && !s->Produttori.empty()) riempiProduttori();
        break;
    case hint::SectionsLoaded: {
        MostraGruppo();
        // Runs before the increase and the models are taken from the section. This is the first
        // filling of the model list after a load, since OnInitialUpdate leaves it empty.
        const int w = s->DopoCaricamento(*m_griglia);
        m_incremento = s->DeltaXCalcolato;
        riempiModelli();
        avviso(w);
        DoDataExchange(false);
        break;
    }
    case hint::SectionListChanged:
        s->RegolaSeparatore(*m_griglia);
        break;
    // Only stores the controls in the section; nothing is recalculated or written back.
    case 1130:
        DoDataExchange(true);
        break;
    default:
        break;
    }
}

LResult CUmidifVaporeView::OnMessage(unsigned code, WParam wParam, LParam lParam) {
    // Refreshes the controls and still passes the message on to the base class.
    if (code == msg::SectionToView) DoDataExchange(false);
    if (code == msg::FillView && section && m_griglia) {
        // Replays a change of the grid's cell 1, 1 to refresh the page, then reports the message
        // as handled without the base class. The grid must exist, because OnCambioAccessorio
        // dereferences it.
        OnCambioAccessorio(1, 1);
        return 1;
    }
    return CBaseGrid::OnMessage(code, wParam, lParam);
}

} // namespace zan
