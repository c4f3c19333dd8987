#include "sections/coils/views/BatteriaElettricaView.h"
#include "sections/coils/views/PaginaBatteria.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/coils/BatteriaListe.h"
#include "sections/coils/views/BatteriaBaseView.h"
#include "sections/framework/SectionTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>

namespace zan {

namespace {

using paginabatteria::grassetto;
using paginabatteria::numero;

const QColor kRossoScuro(128, 0, 0);

int usoInterno() {
    return CBatteriaBaseView::UsoInterno();
}

} // namespace

CBatteriaElettricaView::CBatteriaElettricaView(QWidget* parent) : CPaginaSezione(parent) {
    setObjectName(QStringLiteral("CBatteriaElettricaView"));
    m_modulo = paginabatteria::moduloScorrevole(this, 142, m_scroll);
    costruisci();
    collega();
    m_hints = updateHints().attach(this);
    paginabatteria::invioAlSeguente(this, [this] { focusNextChild(); });
}

CBatteriaElettricaView::~CBatteriaElettricaView() = default;

QWidget* CBatteriaElettricaView::Control(int id) const {
    return paginabatteria::controlloDi(m_controlli, id);
}

CBatteriaElettricaSect* CBatteriaElettricaView::Batteria() const {
    return dynamic_cast<CBatteriaElettricaSect*>(section);
}

QLineEdit* CBatteriaElettricaView::edit(int id, bool negativi) {
    auto* e = new QLineEdit(m_modulo);
    // Numbers with a point for the decimals whatever the locale; the stages a whole number.
    if (id == 1182) {
        e->setValidator(new QIntValidator(0, 99, e));
    } else {
        auto* v = paginabatteria::validatoreDecimali(e);
        if (!negativi) v->setBottom(0);
        e->setValidator(v);
    }
    e->setObjectName(QStringLiteral("ctl%1").arg(id));
    e->setMinimumWidth(70);
    e->setMaximumWidth(90);
    m_controlli[id] = e;
    return e;
}

QComboBox* CBatteriaElettricaView::combo(int id) {
    return paginabatteria::nuovaLista(m_modulo, m_controlli, id);
}

QLabel* CBatteriaElettricaView::label(int id, int testo) {
    return paginabatteria::nuovoControllo<QLabel>(m_modulo, m_controlli, id, testo);
}

QLabel* CBatteriaElettricaView::caption(int testo) {
    return paginabatteria::nuovaDidascalia(m_modulo, testo);
}

void CBatteriaElettricaView::costruisci() {
    auto* grid = new QGridLayout(m_modulo);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    int r = 0;
    const auto riga = [&](QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr) {
        if (a) grid->addWidget(a, r, 0);
        if (b) grid->addWidget(b, r, 1);
        if (c) grid->addWidget(c, r, 2);
        ++r;
    };
    QLabel* limiti = label(1380);
    limiti->setWordWrap(true);
    limiti->hide();
    grid->addWidget(limiti, r++, 0, 1, 4);
    riga(label(1068, 10240));
    riga(caption(40110), combo(1015), label(1181, 14560));
    riga(caption(40111), edit(1183), label(1184, 14560));
    riga(caption(40112), edit(1182));
    riga(label(1050, 29030));
    riga(label(1191, 47050), edit(1246, true), label(1074));
    riga(label(1142, 47060), edit(1194), caption(-1));
    riga(caption(29050), edit(1190));
    riga(caption(40114), combo(1164));
    riga(label(1200, 47825), combo(1021));
    {
        auto* c = new QCheckBox(m_modulo);
        c->setObjectName(QStringLiteral("ctl1272"));
        c->setProperty("testo", 12490);
        m_controlli[1272] = c;
        grid->addWidget(c, r++, 0, 1, 3);
    }
    {
        auto* calcola = new QPushButton(m_modulo);
        calcola->setObjectName(QStringLiteral("ctl1045"));
        calcola->setProperty("testo", 47090);
        m_controlli[1045] = calcola;
        auto* trattamento = new QPushButton(m_modulo);
        trattamento->setObjectName(QStringLiteral("ctl1052"));
        trattamento->setProperty("testo", 148140);
        m_controlli[1052] = trattamento;
        riga(calcola, trattamento);
    }
    {
        QLineEdit* sigla = edit(1012);
        sigla->setReadOnly(true);
        sigla->setMaximumWidth(QWIDGETSIZE_MAX);
        sigla->setMinimumWidth(230);
        grid->addWidget(caption(40113), r, 0);
        grid->addWidget(sigla, r++, 1, 1, 2);
    }
    // The outlet and the rise are the calculation's.
    for (int id : {1194, 1190})
        static_cast<QLineEdit*>(Control(id))->setReadOnly(true);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(r, 1);
}

void CBatteriaElettricaView::collega() {
    const auto lista = [this](int id, auto azione) {
        connect(static_cast<QComboBox*>(Control(id)), QOverload<int>::of(&QComboBox::activated), this,
                [this, azione](int) {
                    if (!m_caricando && Batteria()) azione();
                });
    };
    lista(1015, [this] { OnSelchangePotenza(); });
    lista(1164, [this] { OnSelchangeDistanziale(); });
    lista(1021, [this] {
        Batteria()->LunghezzaDistanziale =
            NumeroDiTesto(static_cast<QComboBox*>(Control(1021))->currentText());
    });
    for (int id : {1182, 1183})
        connect(static_cast<QLineEdit*>(Control(id)), &QLineEdit::textEdited, this, [this] {
            if (!m_caricando && Batteria()) invalida();
        });
    connect(static_cast<QPushButton*>(Control(1045)), &QPushButton::clicked, this, [this] {
        if (Batteria()) OnCalcola();
    });
    connect(static_cast<QPushButton*>(Control(1052)), &QPushButton::clicked, this, [this] {
        if (Batteria()) OnTrattamento();
    });
    connect(static_cast<QCheckBox*>(Control(1272)), &QCheckBox::clicked, this, [this](bool on) {
        CBatteriaElettricaSect* b = Batteria();
        if (!b || m_caricando) return;
        OnSezionatore(*b, on);
        DoDataExchange(false);
    });
}

void CBatteriaElettricaView::OnInitialUpdate() {
    for (QWidget* w : m_modulo->findChildren<QWidget*>()) {
        const QVariant t = w->property("testo");
        if (!t.isValid() || t.toInt() < 0) continue;
        const QString testo = theTextTable.Text(t.toInt()).trimmed();
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(testo);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(testo);
    }
    for (int id : {1068, 1050})
        grassetto(Control(id));
    auto* limiti = static_cast<QLabel*>(Control(1380));
    QPalette p = limiti->palette();
    p.setColor(QPalette::WindowText, kRossoScuro);
    limiti->setPalette(p);
    grassetto(limiti);
    // The heater code: bold on yellow, as the coils' code reads.
    auto* sigla = static_cast<QLineEdit*>(Control(1012));
    QPalette ps = sigla->palette();
    ps.setColor(QPalette::Base, QColor(255, 255, 0));
    ps.setColor(QPalette::Text, Qt::black);
    sigla->setPalette(ps);
    grassetto(sigla);
    static_cast<QPushButton*>(Control(1045))
        ->setStyleSheet(
            QStringLiteral("QPushButton { color: white; background-color: rgb(220, 0, 0); "
                           "font-weight: bold; padding: 3px 12px; border: 1px solid rgb(128, 0, 0); }"
                           "QPushButton:disabled { background-color: rgb(200, 150, 150); }"));
    if (GetLineaProdotto() == 2) Control(1164)->hide();
    FillControlli();
    if (Batteria()) {
        AggiornaListaPotenze(true);
        DoDataExchange(false);
    }
    m_inizializzato = true;
}

void CBatteriaElettricaView::FillControlli() {
    ++m_caricando;
    auto* distanziale = static_cast<QComboBox*>(Control(1164));
    distanziale->clear();
    distanziale->addItem(theTextTable.Text(47810).trimmed(), 0);
    distanziale->addItem(theTextTable.Text(47820).trimmed(), 1);
    distanziale->setCurrentIndex(0);
    static_cast<QLabel*>(Control(1074))->setText(QStringLiteral("°C"));
    Control(1272)->hide();
    auto* lunghezze = static_cast<QComboBox*>(Control(1021));
    lunghezze->clear();
    lunghezze->addItems({QStringLiteral("50 mm"), QStringLiteral("100 mm"), QStringLiteral("150 mm")});
    lunghezze->setCurrentIndex(1);
    --m_caricando;
    ShowLunghezzaDistanziale();
}

void CBatteriaElettricaView::ShowLunghezzaDistanziale() {
    const CBatteriaElettricaSect* b = Batteria();
    const bool mostra = usoInterno() != 0 && b && b->ConDistanziale;
    Control(1200)->setVisible(mostra);
    Control(1021)->setVisible(mostra);
}

void CBatteriaElettricaView::AggiornaListaPotenze(bool sempre) {
    CBatteriaElettricaSect* b = Batteria();
    if (!b || !b->Offerta) return;
    const COffer& u = *b->Offerta;
    const double area = double(u.GetBase1(99)) * double(u.GetAlt1(99)) / 1e6;
    const int macchina = u.GetNumeroMacchina(b->Posizione);
    auto* lista = static_cast<QComboBox*>(Control(1015));
    const bool cambiata = GetLineaProdotto() == 2 ? macchina != m_macchinaLista : area != m_areaLista;
    if (!sempre && lista->count() > 0 && !cambiata) return;
    m_areaLista = area;
    m_macchinaLista = macchina;
    QString perche;
    if (!VociPotenzaElettrica(u, m_voci, &perche) && !u.TestMode)
        MessageBox(
            theTextTable.TextOr(40102, QStringLiteral("No catalogue heater suits the face of the unit: %1"))
                .arg(perche));
    ++m_caricando;
    QSignalBlocker block(lista);
    lista->clear();
    for (const VocePotenzaElettrica& v : m_voci)
        lista->addItem(v.testo, v.id);
    --m_caricando;
}

void CBatteriaElettricaView::DoDataExchange(bool salva) {
    CBatteriaElettricaSect* b = Batteria();
    if (!b) return;
    const auto ed = [this](int id) { return static_cast<QLineEdit*>(Control(id)); };
    const auto cb = [this](int id) { return static_cast<QComboBox*>(Control(id)); };
    auto* sezionatore = static_cast<QCheckBox*>(Control(1272));
    if (salva) {
        const auto leggi = [&](int id, double& campo) {
            bool ok = false;
            const double v = QLocale::c().toDouble(ed(id)->text().trimmed(), &ok);
            if (ok) campo = v;
        };
        leggi(1183, b->PotenzaElettrica);
        double stadi = b->NumeroStadi;
        leggi(1182, stadi);
        b->NumeroStadi = int(stadi);
        leggi(1190, b->DeltaT);
        leggi(1246, b->TempIn);
        leggi(1194, b->TempOut);
        b->ConSezionatore = sezionatore->isChecked() ? 1 : 0;
        if (cb(1015)->count() > 0) {
            b->posCombo = cb(1015)->currentIndex();
            const QVariant id = cb(1015)->currentData();
            if (id.isValid()) b->IdBatteria = id.toInt();
            b->ConDistanziale = cb(1164)->currentIndex() == 1 ? 1 : 0;
            b->LunghezzaDistanziale = b->ConDistanziale ? NumeroDiTesto(cb(1021)->currentText()) : 0;
        }
        return;
    }
    ++m_caricando;
    ed(1183)->setText(numero(b->PotenzaElettrica));
    ed(1182)->setText(QString::number(b->NumeroStadi));
    ed(1190)->setText(numero(b->DeltaT));
    ed(1246)->setText(numero(b->TempIn));
    ed(1194)->setText(numero(b->TempOut));
    ed(1012)->setText(b->SiglaResistenza);
    sezionatore->setChecked(b->ConSezionatore != 0);
    MostraMessaggioLimiti(b->MessaggioLimiti);
    {
        QSignalBlocker block(cb(1015));
        cb(1015)->setCurrentIndex(b->posCombo >= 0 && b->posCombo < cb(1015)->count() ? b->posCombo : -1);
    }
    cb(1164)->setCurrentIndex(b->ConDistanziale ? 1 : 0);
    const int lunghezza = b->ConDistanziale && b->LunghezzaDistanziale > 0
                              ? cb(1021)->findText(QStringLiteral("%1 mm").arg(b->LunghezzaDistanziale))
                              : -1;
    cb(1021)->setCurrentIndex(lunghezza < 0 ? 1 : lunghezza);
    --m_caricando;
}

void CBatteriaElettricaView::invalida() {
    if (CBatteriaElettricaSect* b = Batteria()) {
        b->Calcolata = 0;
        SendMessage(msg::RefreshUnitView);
    }
}

void CBatteriaElettricaView::OnCalcola() {
    CBatteriaElettricaSect* b = Batteria();
    if (!b) return;
    CalcolaBatteriaElettrica(*b, this);
    DoDataExchange(false);
}

void CBatteriaElettricaView::OnSelchangePotenza() {
    CBatteriaElettricaSect* b = Batteria();
    const int i = static_cast<QComboBox*>(Control(1015))->currentIndex();
    if (!b || i < 0 || i >= int(m_voci.size())) return;
    ApplicaVocePotenza(*b, m_voci[size_t(i)], i);
    DoDataExchange(false);
    OnCalcola();
}

void CBatteriaElettricaView::OnSelchangeDistanziale() {
    CBatteriaElettricaSect* b = Batteria();
    if (!b) return;
    if (b->Offerta) b->Offerta->ResetPrezzo();
    auto* lunghezza = static_cast<QComboBox*>(Control(1021));
    b->ConDistanziale = static_cast<QComboBox*>(Control(1164))->currentData().toInt();
    if (b->ConDistanziale) {
        if (usoInterno() == 0) {
            QSignalBlocker block(lunghezza);
            lunghezza->setCurrentIndex(lunghezza->findText(QStringLiteral("100 mm")));
        }
        b->LunghezzaDistanziale = NumeroDiTesto(lunghezza->currentText());
    } else {
        b->LunghezzaDistanziale = 0;
    }
    ShowLunghezzaDistanziale();
    SendMessage(msg::RefreshUnitView);
}

void CBatteriaElettricaView::OnTrattamento() {
    CBatteriaElettricaSect* b = Batteria();
    if (!b) return;
    DoDataExchange(true);
    AggiornaTrattamentoElettrica(*b);
    DoDataExchange(false);
    if (b->Valida) OnCalcola();
}

LResult CBatteriaElettricaView::OnMessage(unsigned code, WParam wParam, LParam lParam) {
    switch (code) {
    case msg::FillView:
        DoDataExchange(false);
        return 1;
    case msg::TabPageActivate:
        return 0;
    case msg::SectionCaption:
        CBaseView::GetTestoRiepilogo(reinterpret_cast<QWidget*>(wParam), section);
        return 1;
    default:
        return CPaginaSezione::OnMessage(code, wParam, lParam);
    }
}

void CBatteriaElettricaView::OnUpdate(CHintObserver*, long hint, CHintObj*) {
    CBatteriaElettricaSect* b = Batteria();
    if (!m_inizializzato || !b) return;
    switch (hint) {
    case hint::TestRun:
        OnCalcola();
        break;
    case hint::UnitRecalculated: {
        if (b->Offerta && b->Offerta->LunghezzeCustom) break;
        AggiornaListaPotenze();
        auto* lista = static_cast<QComboBox*>(Control(1015));
        if (GetLineaProdotto() == 2) {
            // The stored heater of the machine, if the list still holds it.
            b->posCombo = lista->findData(b->IdBatteria);
            if (b->posCombo < 0) {
                b->PotenzaElettrica = 0;
                b->NumeroStadi = 0;
                b->IdBatteria = -1;
                b->Calcolata = 0;
            }
        }
        Control(1045)->setEnabled(true);
        if (b->posCombo >= 0 && b->posCombo < int(m_voci.size()))
            ApplicaVocePotenza(*b, m_voci[size_t(b->posCombo)], b->posCombo);
        DoDataExchange(false);
        OnCalcola();
        ShowLunghezzaDistanziale();
        SendMessage(msg::RefreshUnitView);
        break;
    }
    case hint::SectionsLoaded:
        DoDataExchange(false);
        break;
    case hint::PricesRefreshed:
    case hint::DesignConditionsChanged:
        DoDataExchange(true);
        break;
    default:
        break;
    }
}

// ---- What the calculation asks of the page ----------------------------------------------------

void CBatteriaElettricaView::LeggiControlli(CBatteriaElettricaSect&) {
    DoDataExchange(true);
}

void CBatteriaElettricaView::AggiornaControlli(const CBatteriaElettricaSect&) {
    DoDataExchange(false);
}

void CBatteriaElettricaView::MostraMessaggioLimiti(const QString& testo) {
    auto* l = static_cast<QLabel*>(Control(1380));
    l->setText(testo);
    l->setVisible(!testo.isEmpty());
}

} // namespace zan
