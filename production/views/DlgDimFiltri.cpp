// The filter-bank sheet on Qt Widgets (see DlgDimFiltri.h).
#include "production/views/DlgDimFiltri.h"

#include "foundation/text/Language.h"
#include "platform/ui/Notifier.h"
#include "sections/filters/Filtri.h"
#include "sections/recovery/RecuperatoreSect.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace zan {

namespace {

QString Testo(int id, const char* italiano) {
    return theTextTable.TextOr(id, QString::fromUtf8(italiano));
}

// A text that exists in the table (not empty, not a single blank).
bool TestoEsiste(int id) {
    const QString t = theTextTable.Text(id);
    return !t.isEmpty() && t != QStringLiteral(" ");
}

QLineEdit* Numero(int id, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::number(id));
    e->setValidator(new QIntValidator(0, 999, e));
    e->setMaximumWidth(60);
    return e;
}

QComboBox* Combo(int id, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::number(id));
    c->setMinimumContentsLength(16);
    return c;
}

void Riempi(QComboBox* c, const ComboCelle& m) {
    const QSignalBlocker b(c);
    c->clear();
    for (const auto& [testo, id] : m.voci)
        c->addItem(testo, id);
    c->setCurrentIndex(m.selezione);
    c->setEnabled(m.abilitata);
}

void Valore(QLineEdit* e, int v) {
    const QSignalBlocker b(e);
    e->setText(QString::number(v));
}

} // namespace

// ---- The page ----------------------------------------------------------------------------------

CDlgDimFiltri::CDlgDimFiltri(CDlgDimFiltriModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    auto* g = new QGridLayout(this);
    auto* st = style();
    auto picture = [&](int id, QStyle::StandardPixmap p, const QString& tip) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::number(id));
        b->setIcon(st->standardIcon(p));
        b->setToolTip(tip);
        return b;
    };
    auto bottone = [&](int id, const QString& testo) {
        auto* b = new QPushButton(testo, this);
        b->setObjectName(QString::number(id));
        return b;
    };
    g->addWidget(new QLabel(Testo(700001, "N° Righe"), this), 0, 1);
    g->addWidget(new QLabel(Testo(700002, "N° Colonne"), this), 0, 3);
    g->addWidget(new QLabel(Testo(700003, "Dimensioni cella"), this), 0, 4);

    righePrinc_ = Numero(10137, this);
    colonnePrinc_ = Numero(10138, this);
    comboPrinc_ = Combo(10148, this);
    g->addWidget(new QLabel(Testo(700113, "Filtro principale"), this), 1, 0);
    g->addWidget(righePrinc_, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("X"), this), 1, 2);
    g->addWidget(colonnePrinc_, 1, 3);
    g->addWidget(comboPrinc_, 1, 4);

    righeAgg_ = Numero(10144, this);
    colonneAgg_ = Numero(10145, this);
    comboAgg_ = Combo(10149, this);
    b4_ = picture(4, QStyle::SP_ArrowUp, Testo(700001, "N° Righe"));
    b5_ = picture(5, QStyle::SP_ArrowRight, Testo(700002, "N° Colonne"));
    b7_ = bottone(7, Testo(700115, "Reset Dim. Filtro"));
    g->addWidget(new QLabel(Testo(700114, "Filtro aggiuntivo"), this), 2, 0);
    g->addWidget(righeAgg_, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("X"), this), 2, 2);
    g->addWidget(colonneAgg_, 2, 3);
    g->addWidget(comboAgg_, 2, 4);
    g->addWidget(b4_, 2, 5);
    g->addWidget(b5_, 2, 6);
    g->addWidget(b7_, 2, 7);

    righeExtra_ = Numero(10151, this);
    colonneExtra_ = Numero(10152, this);
    comboExtra_ = Combo(10153, this);
    b9_ = picture(9, QStyle::SP_ArrowUp, Testo(700001, "N° Righe"));
    b6_ = picture(6, QStyle::SP_ArrowRight, Testo(700002, "N° Colonne"));
    b8_ = bottone(8, Testo(700016, "Reset Dim. Filtro"));
    labelExtra_ = new QLabel(Testo(700017, "Filtro Extra Colonna"), this);
    xExtra_ = new QLabel(QStringLiteral("X"), this);
    g->addWidget(labelExtra_, 3, 0);
    g->addWidget(righeExtra_, 3, 1);
    g->addWidget(xExtra_, 3, 2);
    g->addWidget(colonneExtra_, 3, 3);
    g->addWidget(comboExtra_, 3, 4);
    g->addWidget(b9_, 3, 5);
    g->addWidget(b6_, 3, 6);
    g->addWidget(b8_, 3, 7);

    b3_ = bottone(3, Testo(700007, "Reset Banco"));
    b10_ = bottone(10, Testo(700024, "Banco STD"));
    entroUnita_ = new QCheckBox(Testo(700006, "Banco calcolato entro le dimensioni dell'unità"), this);
    entroUnita_->setObjectName(QStringLiteral("10136"));
    estrazione_ = new QCheckBox(Testo(700205, "Estrazione laterale"), this);
    estrazione_->setObjectName(QStringLiteral("10143"));
    g->addWidget(b3_, 4, 0);
    g->addWidget(b10_, 4, 1, 1, 3);
    g->addWidget(entroUnita_, 4, 4);
    g->addWidget(estrazione_, 4, 5, 1, 3);

    labelOffset1_ = new QLabel(TestoEsiste(700011) ? theTextTable.Text(700011) : QString(), this);
    labelOffset2_ = new QLabel(TestoEsiste(700012) ? theTextTable.Text(700012) : QString(), this);
    offset1_ = new QLineEdit(this);
    offset2_ = new QLineEdit(this);
    g->addWidget(labelOffset1_, 5, 0);
    g->addWidget(offset1_, 5, 1, 1, 3);
    g->addWidget(labelOffset2_, 5, 4);
    g->addWidget(offset2_, 5, 5, 1, 3);
    // The bound check boxes and the offset edits stay hidden, and so do the
    // offsets' labels: shown alone they would name fields that are not there.
    entroUnita_->hide();
    estrazione_->hide();
    offset1_->hide();
    offset2_->hide();
    labelOffset1_->hide();
    labelOffset2_->hide();

    stato_ = new QLabel(this);
    stato_->setObjectName(QStringLiteral("1551"));
    stato_->setTextFormat(Qt::PlainText);
    stato_->setWordWrap(true);
    avviso_ = new QLabel(this);
    avviso_->setObjectName(QStringLiteral("1554"));
    avviso_->setTextFormat(Qt::PlainText);
    avviso_->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    g->addWidget(stato_, 6, 0, 1, 8);
    g->addWidget(avviso_, 7, 0, 1, 8);
    g->setRowStretch(8, 1);
    g->setColumnStretch(4, 1);

    const bool conExtra = model_.ConStrisciaExtra();
    for (QWidget* w : std::initializer_list<QWidget*>{b9_, b6_, b8_, comboExtra_, labelExtra_, righeExtra_,
                                                      xExtra_, colonneExtra_})
        w->setVisible(conExtra);

    connect(righePrinc_, &QLineEdit::textEdited, this,
            [this](const QString& t) { model_.OnRighePrincipali(t.toInt()); });
    connect(colonnePrinc_, &QLineEdit::textEdited, this,
            [this](const QString& t) { model_.OnColonnePrincipali(t.toInt()); });
    Edit(righeAgg_, [this](std::optional<int> n) { model_.OnRigheAggiuntive(n); });
    Edit(colonneAgg_, [this](std::optional<int> n) { model_.OnColonneAggiuntive(n); });
    Edit(righeExtra_, [this](std::optional<int> n) { model_.OnRigheExtra(n); });
    Edit(colonneExtra_, [this](std::optional<int> n) { model_.OnColonneExtra(n); });
    // Each button runs its action on the page's model, then the page shows the model again.
    connect(b3_, &QAbstractButton::clicked, this, [this] {
        model_.OnResetBanco();
        Aggiorna();
    });
    connect(b4_, &QAbstractButton::clicked, this, [this] {
        model_.OnAggiungiRighe();
        Aggiorna();
    });
    connect(b5_, &QAbstractButton::clicked, this, [this] {
        model_.OnAggiungiColonne();
        Aggiorna();
    });
    connect(b6_, &QAbstractButton::clicked, this, [this] {
        model_.OnExtraColonne();
        Aggiorna();
    });
    connect(b7_, &QAbstractButton::clicked, this, [this] {
        model_.OnResetAggiuntivo();
        Aggiorna();
    });
    connect(b8_, &QAbstractButton::clicked, this, [this] {
        model_.OnResetExtra();
        Aggiorna();
    });
    connect(b9_, &QAbstractButton::clicked, this, [this] {
        model_.OnExtraRighe();
        Aggiorna();
    });
    connect(b10_, &QAbstractButton::clicked, this, [this] {
        model_.OnBancoStd();
        Aggiorna();
    });
    CollegaCombo(comboPrinc_, [this](int i) { model_.OnComboPrincipale(i); });
    CollegaCombo(comboAgg_, [this](int i) { model_.OnComboAggiuntivo(i); });
    CollegaCombo(comboExtra_, [this](int i) { model_.OnComboExtra(i); });
}

void CDlgDimFiltri::CollegaCombo(QComboBox* c, std::function<void(int)> azione) {
    connect(c, &QComboBox::currentIndexChanged, this, [this, azione = std::move(azione)](int i) {
        if (aggiornando_) return;
        azione(i);
        Aggiorna();
    });
}

void CDlgDimFiltri::Edit(QLineEdit* e, std::function<void(std::optional<int>)> azione) {
    connect(e, &QLineEdit::textEdited, this, [this, azione = std::move(azione)](const QString& t) {
        const QString s = t.trimmed();
        azione(s.isEmpty() ? std::nullopt : std::optional<int>(s.toInt()));
        Aggiorna();
    });
}

void CDlgDimFiltri::Aggiorna() {
    aggiornando_ = true;
    const CDlgDimFiltriModel& m = model_;
    auto valore = [](QLineEdit* e, int v) {
        if (e->text() != QString::number(v)) Valore(e, v);
    };
    valore(righePrinc_, m.principale.righe);
    valore(colonnePrinc_, m.principale.colonne);
    valore(righeAgg_, m.aggiuntiva.righe);
    valore(colonneAgg_, m.aggiuntiva.colonne);
    valore(righeExtra_, m.extra.righe);
    valore(colonneExtra_, m.extra.colonne);
    Riempi(comboPrinc_, m.comboPrincipale);
    Riempi(comboAgg_, m.comboAggiuntivo);
    Riempi(comboExtra_, m.comboExtra);
    b9_->setEnabled(m.abilita9);
    b6_->setEnabled(m.abilita6);
    estrazione_->setChecked(model_.Sezione().EstrazioneLaterale != 0);
    offset1_->setText(QString::number(m.offsetLaterale));
    offset2_->setText(QString::number(m.offsetPianta));
    // The status line's fields are tab-separated; a label's tab stops can
    // run two of them together, so they are shown with a fixed gap, and a
    // narrow sheet wraps the line between fields, never inside one.
    QStringList campi = m.stato.split(QLatin1Char('\t'));
    for (QString& c : campi)
        c = c.trimmed().replace(QLatin1Char(' '), QChar(0x00A0));
    stato_->setText(campi.join(QStringLiteral("    ")));
    avviso_->setText(m.avviso);
    aggiornando_ = false;
}

QWidget* CDlgDimFiltri::Controllo(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

// ---- The sheet -----------------------------------------------------------------------------------

CDlgDimFiltriSheet::CDlgDimFiltriSheet(CFiltri& primo, const std::array<int, 6>& valori, CFiltri* secondo,
                                       const std::array<int, 6>& valoriSecondo,
                                       const std::array<int, 3>& extra, QWidget* parent)
    : QDialog(parent),
      model_(std::make_unique<CDlgDimFiltriSheetModel>(primo, valori, secondo, valoriSecondo, extra)) {
    setWindowTitle(Testo(700000, "Dimensionamento banco filtri"));
    auto* v = new QVBoxLayout(this);
    schede_ = new QTabWidget(this);
    v->addWidget(schede_);
    for (int i = 0; i < model_->Pagine(); ++i) {
        pagine_[size_t(i)] = new CDlgDimFiltri(model_->Pagina(i), schede_);
        schede_->addTab(pagine_[size_t(i)], model_->Titolo(i));
    }
    // OK and Cancel only: the sheet has no help and no apply button.
    auto* bottoni = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    bottoni->button(QDialogButtonBox::Cancel)->setText(Testo(600070, "Annulla"));
    connect(bottoni, &QDialogButtonBox::accepted, this, &CDlgDimFiltriSheet::accept);
    connect(bottoni, &QDialogButtonBox::rejected, this, &CDlgDimFiltriSheet::reject);
    v->addWidget(bottoni);
}

CDlgDimFiltriSheet::~CDlgDimFiltriSheet() {
    // The pages refer to the model: remove them first.
    delete schede_;
    schede_ = nullptr;
}

void CDlgDimFiltriSheet::SetTitoli(const QString& primo, const QString& secondo) {
    model_->SetTitoli(primo, secondo);
    for (int i = 0; i < model_->Pagine(); ++i)
        schede_->setTabText(i, model_->Titolo(i));
}

void CDlgDimFiltriSheet::Avvia() {
    model_->OnInitDialog();
    pagine_[0]->Aggiorna();
    // A later page starts up when its tab is first shown.
    connect(schede_, &QTabWidget::currentChanged, this, [this](int i) {
        if (model_->CreaPagina(i)) pagine_[size_t(i)]->Aggiorna();
    });
}

void CDlgDimFiltriSheet::accept() {
    const int r = model_->OnOK();
    for (int i = 0; i < model_->Pagine(); ++i)
        if (model_->Creata(i)) pagine_[size_t(i)]->Aggiorna();
    if (r != IDOK) return;
    risultato_ = IDOK;
    QDialog::accept();
}

void CDlgDimFiltriSheet::reject() {
    risultato_ = model_->OnCancel();
    // Cancel restored the initial banks: the caller recalculates with them.
    done(QDialog::Accepted);
}

int ApriDlgFiltri(CBaseSect& sezione, const std::array<int, 6>& valori, const std::array<int, 6>& valoriEsp,
                  QWidget* parent, const std::function<int(QDialog&)>& esegui) {
    CFiltri* primo = nullptr;
    CFiltri* secondo = nullptr;
    std::array<int, 6> valori1 = valori;
    QString t1, t2;
    if (auto* r = dynamic_cast<CRecuperatoreSect*>(&sezione);
        r && (sezione.IdSezione == 22 || sezione.IdSezione == 23)) {
        primo = r->GetFiltroRec();
        secondo = r->GetFiltroRecEsp();
        t1 = Testo(700009, "Filtro recuperatore");
        t2 = Testo(700010, "Filtro espulsione");
        // A page for each bank the exchanger has: an empty bank's page could
        // never pass OK.
        auto haBanco = [](const CFiltri* x) { return x && x->Celle[0].IdFiltro != 0; };
        if (!haBanco(primo) && haBanco(secondo)) {
            primo = secondo;
            valori1 = valoriEsp;
            t1 = t2;
            secondo = nullptr;
        } else if (!haBanco(secondo)) {
            secondo = nullptr;
        }
    } else {
        primo = dynamic_cast<CFiltri*>(&sezione);
    }
    if (!primo) return IDCANCEL;
    // The first bank's extra strip as the section holds it (its cell stays
    // the section's: the record's id is not a catalogue cell).
    const CellaFiltro& e = primo->CellaExtra;
    const std::array<int, 3> extra =
        e.Numero > 0 ? std::array<int, 3>{e.Righe, e.Colonne, 0} : std::array<int, 3>{};
    CDlgDimFiltriSheet foglio(*primo, valori1, secondo, valoriEsp, extra, parent);
    foglio.SetTitoli(t1, t2);
    foglio.Avvia();
    if (esegui)
        esegui(foglio);
    else
        foglio.exec();
    return foglio.Risultato();
}

} // namespace zan
