#include "sections/coils/views/BatteriaVerificaPage.h"

#include "foundation/controls/views/ClrButton.h"
#include "foundation/controls/views/EditH.h"
#include "foundation/controls/views/Label.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "sections/coils/BatteriaSect.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace zan {

namespace {

const QColor RossoScuro(128, 0, 0);
const QColor Rosso(255, 0, 0);
const QColor Giallo(255, 255, 0);
const QColor Bianco(255, 255, 255);
const QColor FondoSigla(40, 40, 40);

// Enter in the page moves to the following control.
inline constexpr unsigned kComandoInvio = 32779;

// The result and real-performance labels, which the velocity rule zeroes.
constexpr int kEtichetteRisultato[] = {1067, 1052, 1144, 1053, 1146, 1108, 1054, 1148,
                                       1068, 1147, 1149, 1109, 1184, 1069, 1055};

QString Fmt(const char* formato, double v) {
    return QString::asprintf(formato, v);
}

// The number an edit holds; the previous value for an empty or unreadable one.
double Numero(const controls::CEditHNum* e, double prima) {
    return e->GetNumber().value_or(prima);
}

QString TestoNumero(double v) {
    return QString::number(v, 'g', 12);
}

} // namespace

template <class W> W* CBatteriaVerificaPage::aggiungi(int id, W* w) {
    m_controlli[id] = w;
    w->setObjectName(QStringLiteral("ctl%1").arg(id));
    return w;
}

CBatteriaVerificaPage::CBatteriaVerificaPage(QWidget* parent) : CPaginaSezione(parent) {
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(8);
    setFont(f);
    auto* esterno = new QVBoxLayout(this);
    esterno->setContentsMargins(0, 0, 0, 0);
    m_scorrimento = new QScrollArea(this);
    m_scorrimento->setWidgetResizable(true);
    m_scorrimento->setFrameShape(QFrame::NoFrame);
    esterno->addWidget(m_scorrimento);
    auto* corpo = new QWidget;
    m_scorrimento->setWidget(corpo);
    auto* layout = new QVBoxLayout(corpo);
    layout->setContentsMargins(6, 6, 6, 6);

    m_sigla = aggiungi(1046, new controls::CLabel(corpo));
    m_sigla->setMargin(3);
    layout->addWidget(m_sigla);

    // The check conditions.
    auto* condizioni = new QGridLayout;
    const auto riga = [&](int r, int idTesto, QWidget* a, QWidget* b = nullptr) {
        auto* l = aggiungi(idTesto, new QLabel(corpo));
        condizioni->addWidget(l, r, 0);
        condizioni->addWidget(a, r, 1);
        if (b) condizioni->addWidget(b, r, 2);
        return l;
    };
    const auto edit = [&](int id) {
        auto* e = aggiungi(id, new controls::CEditHNum(corpo));
        e->m_bAllowDecimal = true;
        e->setMaximumWidth(90);
        e->installEventFilter(this);
        return e;
    };
    m_tgin = edit(1009);
    m_umgin = edit(1010);
    m_tlin = edit(1013);
    m_fluido = edit(1034);
    m_obiettivo = edit(1011);
    m_tipoFluido = aggiungi(1018, new QComboBox(corpo));
    m_tipoObiettivo = aggiungi(1029, new QComboBox(corpo));
    m_tipoFluido->installEventFilter(this);
    m_tipoObiettivo->installEventFilter(this);
    riga(0, 1033, m_tgin);
    riga(1, 1030, m_umgin);
    riga(2, 1032, m_tlin);
    riga(3, 1206, m_tipoFluido, m_fluido);
    m_testoObiettivo = riga(4, 1207, m_tipoObiettivo, m_obiettivo);
    condizioni->setColumnStretch(3, 1);
    layout->addLayout(condizioni);

    auto* comandi = new QHBoxLayout;
    m_stampa = aggiungi(1208, new QCheckBox(corpo));
    m_calcola = aggiungi(1045, new controls::CClrButton(corpo));
    comandi->addWidget(m_stampa);
    comandi->addWidget(m_calcola);
    comandi->addStretch(1);
    layout->addLayout(comandi);

    m_limiti = aggiungi(1381, new controls::CLabel(corpo));
    m_limiti->setWordWrap(true);
    layout->addWidget(m_limiti);
    m_nota = aggiungi(1499, new controls::CLabel(corpo));
    m_nota->setWordWrap(true);
    layout->addWidget(m_nota);

    // The check at the target and the coil's real performance.
    const auto gruppo = [&](int idTesto, std::initializer_list<std::pair<int, int>> righe) {
        auto* g = new QGroupBox(corpo);
        g->setObjectName(QStringLiteral("gruppo%1").arg(idTesto));
        g->setTitle(theTextTable.Text(idTesto));
        auto* griglia = new QGridLayout(g);
        int r = 0;
        for (const auto& [id, testo] : righe) {
            auto* didascalia = new QLabel(theTextTable.Text(testo), g);
            didascalia->setObjectName(QStringLiteral("testo%1").arg(id));
            griglia->addWidget(didascalia, r, 0);
            QLabel* valore = id == 1147 ? new controls::CLabel(g) : new QLabel(g);
            aggiungi(id, valore);
            valore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            valore->setMinimumWidth(70);
            griglia->addWidget(valore, r, 1);
            ++r;
        }
        griglia->setColumnStretch(2, 1);
        return g;
    };
    layout->addWidget(gruppo(39201, {{1067, 39203},
                                     {1068, 39204},
                                     {1052, 39205},
                                     {1144, 39206},
                                     {1053, 39207},
                                     {1146, 39208},
                                     {1108, 39209},
                                     {1054, 39210},
                                     {1148, 39211}}));
    layout->addWidget(gruppo(
        39202, {{1147, 39212}, {1149, 39208}, {1109, 39209}, {1184, 39203}, {1069, 39204}, {1055, 39205}}));
    m_velocita = static_cast<controls::CLabel*>(Control(1147));
    layout->addStretch(1);

    connect(m_calcola, &QPushButton::clicked, this, [this] { OnCalcola(); });
    connect(m_stampa, &QCheckBox::clicked, this, [this] {
        if (CBatteriaSect* b = Batteria()) {
            b->STAMPAVERIFICA = b->STAMPAVERIFICA ? 0 : 1;
            DoDataExchange(false);
        }
    });
    m_hints = updateHints().attach(this);
}

CBatteriaVerificaPage::~CBatteriaVerificaPage() = default;

QWidget* CBatteriaVerificaPage::Control(int id) const {
    const auto it = m_controlli.find(id);
    return it == m_controlli.end() ? nullptr : it->second;
}

CBatteriaSect* CBatteriaVerificaPage::Batteria() const {
    return dynamic_cast<CBatteriaSect*>(section);
}

CTabFormView* CBatteriaVerificaPage::VistaTab() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* t = qobject_cast<CTabFormView*>(w)) return t;
    return nullptr;
}

void CBatteriaVerificaPage::OnInitialUpdate() {
    m_modello.SetBatteria(Batteria());
    m_sigla->SetFontBold(true);
    m_sigla->SetTextColor(Giallo);
    m_sigla->SetBkColor(FondoSigla);
    m_calcola->SetColors(Bianco, Rosso);
    m_limiti->SetTextColor(RossoScuro);
    m_limiti->SetFontBold(true);
    for (const auto& [id, testo] :
         {std::pair{1033, 10530}, {1030, 10535}, {1032, 10540}, {1207, 10545}, {1206, 10550}})
        static_cast<QLabel*>(Control(id))->setText(theTextTable.Text(testo));
    m_stampa->setText(theTextTable.Text(10555));
    m_calcola->setText(theTextTable.Text(10560));
    // Its frames and focus mark lie 4 pixels inside: room for the caption within them.
    const QFontMetrics fm = m_calcola->fontMetrics();
    m_calcola->setMinimumSize(fm.horizontalAdvance(m_calcola->text()) + 28, fm.height() + 14);
    m_tipoObiettivo->clear();
    m_tipoObiettivo->addItems({theTextTable.Text(10565), theTextTable.Text(10570), theTextTable.Text(10575)});
    m_tipoObiettivo->setCurrentIndex(2);
    m_tipoFluido->clear();
    m_tipoFluido->addItems({theTextTable.Text(10575), theTextTable.Text(10585)});
    m_tipoFluido->setCurrentIndex(1);
    const bool interno = m_modello.IsUsoInterno();
    m_obiettivo->setVisible(interno);
    m_tipoObiettivo->setVisible(interno);
    m_testoObiettivo->setVisible(interno);
    DoDataExchange(false);
    // After the first display, which shows a page without a check as zeros:
    // the note of a page just made.
    m_nota->setText(interno ? QString() : theTextTable.Text(kTestoNotaVerifica));
}

void CBatteriaVerificaPage::DoDataExchange(bool salva) {
    CBatteriaSect* b = Batteria();
    if (!b) return;
    if (salva) {
        b->TIPOPOTENZAVER = short(std::max(0, m_tipoObiettivo->currentIndex()));
        b->PortataVerKg = short(std::max(0, m_tipoFluido->currentIndex()));
        b->STAMPAVERIFICA = m_stampa->isChecked() ? 1 : 0;
        b->TGINVER = Numero(m_tgin, b->TGINVER);
        b->UMGINVER = Numero(m_umgin, b->UMGINVER);
        b->PORTATALIQVER = Numero(m_fluido, b->PORTATALIQVER);
        b->TEMPUSCITAFREDDAVER = Numero(m_obiettivo, b->TEMPUSCITAFREDDAVER);
        b->TLINVER = Numero(m_tlin, b->TLINVER);
    } else {
        m_tipoObiettivo->setCurrentIndex(b->TIPOPOTENZAVER >= 0 && b->TIPOPOTENZAVER <= 2 ? b->TIPOPOTENZAVER
                                                                                          : 2);
        m_tipoFluido->setCurrentIndex(b->PortataVerKg == 0 ? 0 : 1);
        m_stampa->setChecked(b->STAMPAVERIFICA != 0);
        m_tgin->setText(TestoNumero(b->TGINVER));
        m_umgin->setText(TestoNumero(b->UMGINVER));
        m_fluido->setText(TestoNumero(b->PORTATALIQVER));
        m_obiettivo->setText(TestoNumero(b->TEMPUSCITAFREDDAVER));
        m_tlin->setText(TestoNumero(b->TLINVER));
    }
    m_sigla->setText(b->Sigla);
    if (b->Offerta) b->Offerta->TLINFREDDAVER = b->TLINVER;
    ScriviRisultati();
}

void CBatteriaVerificaPage::ScriviRisultati() {
    CBatteriaSect& b = *Batteria();
    const CVerificaBatteria& m = m_modello;
    const auto scrivi = [this](int id, const QString& t) { static_cast<QLabel*>(Control(id))->setText(t); };
    scrivi(1067, Fmt("%.0f", b.POTENZAVER));
    scrivi(1068, Fmt("%.2f", RoundTo(b.POTENZAVER / 860, 2)));
    scrivi(1052, Fmt("%.1f", RoundTo(b.TGOUTVER, 2)));
    scrivi(1144, Fmt("%.1f", b.UMGOUTVER));
    scrivi(1053, Fmt("%.2f", RoundTo(b.TLINVER, 2)));
    scrivi(1146, Fmt("%.2f", b.TLOUTVER));
    scrivi(1108, Fmt("%.0f", b.ValoreVer));
    scrivi(1054, Fmt("%.1f", RoundTo(b.PressioneA, 2)));
    scrivi(1148, Fmt("%.1f", RoundTo(b.PressioneB, 2)));
    scrivi(1147, QString::number(RoundTo(m.velocitaFluido, 2)));
    scrivi(1149, Fmt("%.1f", m.tempUscitaFluido));
    scrivi(1109, Fmt("%.1f", RoundTo(m.portataFluido, 2)));
    scrivi(1184, Fmt("%.1f", RoundTo(m.potenza, 0)));
    scrivi(1069, Fmt("%.1f", RoundTo(m.potenza / 860, 2)));
    scrivi(1055, Fmt("%.1f", m.tempUscitaAria));
    const bool mostra = m_modello.ApplicaRegolaVelocita();
    m_velocita->SetTextColor(mostra ? palette().color(QPalette::WindowText) : Rosso);
    if (!mostra)
        for (int id : kEtichetteRisultato)
            scrivi(id, QStringLiteral("0"));
    m_nota->setText(m_modello.notaTesto ? theTextTable.Text(m_modello.notaTesto) : QString());
    if (m_modello.limitiEvidenziati)
        m_limiti->setText(b.MessaggioLimiti2.isEmpty() ? theTextTable.Text(kTestoLimitiVerifica)
                                                       : b.MessaggioLimiti2);
    else
        m_limiti->clear();
}

void CBatteriaVerificaPage::OnCalcola() {
    CBatteriaSect* b = Batteria();
    if (!b || !b->IsValida()) return;
    DoDataExchange(true);
    EsitoPagina e;
    if (m_modello.OnCalcola(&e)) m_esito = e;
    DoDataExchange(false);
}

void CBatteriaVerificaPage::AggiornaTrattamento() {
    CBatteriaSect* b = Batteria();
    if (!b || !b->IsValida() || b->PORTATALIQVER == -1) return;
    m_sigla->setText(b->Sigla);
    if (b->Offerta && b->Offerta->CALCOLATRATTAMENTI) {
        DoDataExchange(false);
        m_esito = m_modello.CalcolaVerifica();
        DoDataExchange(false);
    }
}

LResult CBatteriaVerificaPage::OnMessage(unsigned code, WParam wParam, LParam lParam) {
    CBatteriaSect* b = Batteria();
    switch (code) {
    case msg::FillView:
        if (b && b->IsValida()) {
            m_sigla->setText(b->Sigla);
            AggiornaTrattamento();
        }
        return -1;
    case msg::TabPageLeave:
        DoDataExchange(true);
        return -1;
    case msg::TabPageActivate:
        if (b && b->PORTATALIQVER <= 0) {
            DoDataExchange(true);
            m_modello.OnAttivazione();
            DoDataExchange(false);
        }
        m_calcola->setEnabled(b && b->IsValida());
        return 0;
    case kComandoInvio:
        focusNextChild();
        return 0;
    default:
        return CPaginaSezione::OnMessage(code, wParam, lParam);
    }
}

void CBatteriaVerificaPage::OnUpdate(CHintObserver*, long hint, CHintObj*) {
    if (!IsInizializzata() || !Batteria()) return;
    switch (hint) {
    case hint::UnitRecalculated:
    case hint::CoilCheck: {
        CTabFormView* tab = VistaTab();
        const bool caricando = section->Offerta && section->Offerta->InCaricamento;
        if (!tab || tab->GetNumViste() <= 1) return;
        m_modello.OnAggiornaUnita(caricando);
        DoDataExchange(false);
        break;
    }
    case hint::BeforeRecalcOrSave:
    case hint::BeforePrint:
        DoDataExchange(true);
        break;
    case hint::SectionsLoaded:
        DoDataExchange(false);
        break;
    default:
        break;
    }
}

bool CBatteriaVerificaPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            OnMessage(kComandoInvio, 0, 0);
            return true;
        }
    }
    return CPaginaSezione::eventFilter(watched, event);
}

} // namespace zan
