#include "sections/coils/views/BatteriaRecuperoView.h"
#include "sections/coils/views/PaginaBatteria.h"

#include "foundation/config/BrandConfiguration.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/coils/BatteriaEvapSect.h"
#include "sections/coils/BatteriaRichiesta.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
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

using paginabatteria::arrotonda;
using paginabatteria::colora;
using paginabatteria::dati;
using paginabatteria::numero;
using paginabatteria::perDati;
using paginabatteria::perIndice;

const QColor kRossoScuro(128, 0, 0);

QString fmt(const char* f, double v) {
    return std::isfinite(v) ? QString::asprintf(f, v) : QString();
}

// The number a text holds (C locale); false for none.
bool numeroDi(const QString& t, double& v) {
    bool ok = false;
    const double x = QLocale::c().toDouble(t.trimmed(), &ok);
    if (ok && std::isfinite(x)) v = x;
    return ok && std::isfinite(x);
}

// A field that could not be read keeps its value; the edit is marked.
void segna(QLineEdit* e, bool errato) {
    if (e->property("errato").toBool() == errato) return;
    e->setProperty("errato", errato);
    e->setStyleSheet(errato ? QStringLiteral("QLineEdit { background-color: rgb(255, 210, 210); }")
                            : QString());
}

// Ids of the two coil rows' controls.
struct IdRiga {
    int geometria, passo, tubo, aletta, telaio, ranghi, circuiti, base, altezza, tgin, umgin, portata,
        etichetta;
};
constexpr IdRiga kRiga[2] = {
    {10140, 10150, 10160, 10270, 10191, 11920, 10570, 10810, 12660, 10100, 10120, 14680, 10630},
    {10180, 10200, 14970, 10280, 10530, 11980, 10550, 10290, 10300, 10110, 10210, 10220, 10430},
};

} // namespace

CBatteriaRecuperoView::CBatteriaRecuperoView(QWidget* parent) : CPaginaSezione(parent) {
    setObjectName(QStringLiteral("CBatteriaRecuperoView"));
    m_modulo = paginabatteria::moduloScorrevole(this, 13110, m_scroll);
    costruisci();
    collega();
    m_hints = updateHints().attach(this);
    paginabatteria::invioAlSeguente(this, [this] { focusNextChild(); });
}

CBatteriaRecuperoView::~CBatteriaRecuperoView() = default;

QWidget* CBatteriaRecuperoView::Control(int id) const {
    return paginabatteria::controlloDi(m_controlli, id);
}

CBatteriaRecuperoSect* CBatteriaRecuperoView::Recupero() const {
    return dynamic_cast<CBatteriaRecuperoSect*>(section);
}

QComboBox* CBatteriaRecuperoView::cb(int id) const {
    return static_cast<QComboBox*>(Control(id));
}
QLineEdit* CBatteriaRecuperoView::ed(int id) const {
    return static_cast<QLineEdit*>(Control(id));
}
QLabel* CBatteriaRecuperoView::lb(int id) const {
    return static_cast<QLabel*>(Control(id));
}

bool CBatteriaRecuperoView::caricando() const {
    const CBatteriaRecuperoSect* b = Recupero();
    return b && b->Offerta && b->Offerta->InCaricamento;
}

int CBatteriaRecuperoView::linea() const {
    return GetLineaProdotto();
}

QLineEdit* CBatteriaRecuperoView::edit(int id, int larghezza) {
    auto* e = paginabatteria::nuovoControllo<QLineEdit>(m_modulo, m_controlli, id);
    e->setValidator(paginabatteria::validatoreDecimali(e));
    e->setMinimumWidth(larghezza);
    e->setMaximumWidth(larghezza + 20);
    return e;
}

QComboBox* CBatteriaRecuperoView::combo(int id) {
    return paginabatteria::nuovaLista(m_modulo, m_controlli, id);
}

QLabel* CBatteriaRecuperoView::label(int id, int testo) {
    return paginabatteria::nuovoControllo<QLabel>(m_modulo, m_controlli, id, testo);
}

QLabel* CBatteriaRecuperoView::caption(int testo) {
    return paginabatteria::nuovaDidascalia(m_modulo, testo);
}

QCheckBox* CBatteriaRecuperoView::check(int id, int testo) {
    return paginabatteria::nuovoControllo<QCheckBox>(m_modulo, m_controlli, id, testo);
}

void CBatteriaRecuperoView::costruisci() {
    // One grid per block, so that each block's columns fit its own texts.
    auto* colonna = new QVBoxLayout(m_modulo);
    colonna->setContentsMargins(6, 6, 6, 6);
    colonna->setSpacing(4);
    QGridLayout* grid = nullptr;
    int r = 0;
    const auto blocco = [&] {
        if (grid) grid->setColumnStretch(grid->columnCount(), 1);
        grid = new QGridLayout;
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(3);
        colonna->addLayout(grid);
        r = 0;
    };
    const auto riga = [&](std::initializer_list<QWidget*> ws, int da = 0) {
        int c = da;
        for (QWidget* w : ws) {
            if (w) grid->addWidget(w, r, c);
            ++c;
        }
        ++r;
    };
    const auto linea = [&](int id) {
        auto* f = new QFrame(m_modulo);
        f->setFrameShape(QFrame::HLine);
        f->setFrameShadow(QFrame::Sunken);
        if (id > 0) {
            f->setObjectName(QStringLiteral("ctl%1").arg(id));
            m_controlli[id] = f;
        }
        colonna->addWidget(f);
    };
    // Warnings first, where a small pane still shows them.
    for (int id : {10500, 1154, 10174, 1152}) {
        QLabel* l = label(id);
        l->setWordWrap(true);
        colonna->addWidget(l);
        l->hide();
    }
    // Role, selection, calculation.
    blocco();
    auto* calcola = paginabatteria::nuovoControllo<QPushButton>(m_modulo, m_controlli, 10450, 147090);
    riga({label(11940, 147700), combo(11910), label(1251, 147751), combo(12170), label(11990, 10670),
          combo(10540), label(12381, 41424), combo(12380), calcola});
    linea(0);
    // Geometry of the two coils.
    blocco();
    riga({nullptr, label(10230, 147000), label(10240, 147010), label(10250, 147020), label(10260, 147030),
          label(14880, 147021)});
    for (int i = 0; i < 2; ++i) {
        const IdRiga& k = kRiga[i];
        riga({label(k.etichetta, i == 0 ? 147880 : 147890), combo(k.geometria), combo(k.passo), combo(k.tubo),
              combo(k.aletta), combo(k.telaio)});
    }
    linea(10194);
    // Catalogue coils (product line 2).
    blocco();
    riga({label(10633, 41425)});
    riga({label(10632, 147880), combo(10271)});
    riga({label(10561, 147890), combo(10272)});
    // Conditions of the two coils.
    blocco();
    riga({nullptr, label(11930, 147690), label(10600, 147910), label(10410, 147022), label(10420, 147023),
          label(10510, 167130), label(10310, 147080), caption(41400), label(10620, 147750),
          label(10244, 41426)});
    riga({nullptr, nullptr, nullptr, label(12100), label(12090), nullptr, label(11960), nullptr,
          label(12070)});
    for (int i = 0; i < 2; ++i) {
        const IdRiga& k = kRiga[i];
        riga({label(i == 0 ? 10640 : 10560, i == 0 ? 147880 : 147890), combo(k.ranghi), edit(k.circuiti, 40),
              edit(k.base), edit(k.altezza), i == 0 ? nullptr : combo(12680), edit(k.tgin, 50),
              edit(k.umgin, 50), edit(k.portata, 70), combo(i == 0 ? 10242 : 10243)});
    }
    // The summer inlet states (kept for the exchange).
    riga({nullptr, nullptr, nullptr, nullptr, nullptr, label(10311, 41430), edit(10101, 50), edit(10121, 50),
          label(11961), label(12041)});
    riga({nullptr, nullptr, nullptr, nullptr, nullptr, label(10312, 41430), edit(10111, 50), edit(10211, 50),
          label(11510), label(11520)});
    linea(0);
    // The glycol loop and the options.
    blocco();
    riga({label(10370, 147075)});
    riga({caption(41401), combo(10470), caption(41402), combo(10480), caption(41403), edit(10170, 50)});
    riga({label(10441, 41405), combo(10440), label(10321, 41406), edit(10320, 50), label(14691, 41404),
          edit(14690, 70)});
    riga({label(12060, 147780), combo(1161), label(10641, 147819), edit(10572, 40), label(10642, 41432)});
    blocco();
    riga({check(12270, 147800), check(12271, 12951), check(12272, 147095), check(12273, 47806),
          check(12274, 41429), check(1563, 147281)});
    riga({label(1048, 3000), label(1049), label(10574, 41428), edit(10571, 90), edit(10551, 90),
          label(10575, 41427), edit(10573, 40), label(14971), label(14972)});
    linea(0);
    // Results: this coil and the other.
    blocco();
    riga({label(12050, 147770), label(10631, 147880), label(10431, 147890), label(12051, 147771)});
    const auto risultato = [&](int testo, int a, int b) {
        grid->addWidget(caption(testo), r, 0);
        if (a) grid->addWidget(label(a), r, 1);
        if (b) grid->addWidget(label(b), r, 2);
        ++r;
    };
    risultato(41412, 10460, 10461);
    risultato(41413, 11100, 11130);
    risultato(41414, 10520, 10610);
    risultato(41415, 11460, 11470);
    riga({label(10522, 41416), label(10521), label(10611)});
    riga({label(11462, 41417), label(11461), label(11471)});
    risultato(41418, 10750, 10760);
    // The circuits of this coil (a label of ours: the dialog shows only the
    // other coil's) and of the other.
    grid->addWidget(label(1149, 147910), r, 0);
    grid->addWidget(label(10581), r, 1);
    grid->addWidget(label(10580), r++, 2);
    risultato(41419, 10680, 0);
    risultato(41420, 10681, 0);
    risultato(41421, 10690, 0);
    risultato(41422, 10700, 0);
    risultato(41407, 10130, 0);
    risultato(41408, 11120, 0);
    risultato(41409, 11080, 0);
    risultato(41410, 11070, 0);
    risultato(41411, 11090, 0);
    grid->addWidget(label(1097), r++, 0, 1, 3);
    // Unit labels the captions already carry: kept for the exchange.
    for (int id : {10380, 10330, 12360, 10390})
        label(id);
    blocco();
    colonna->addStretch(1);
    // Kept for the exchange, or shown by a rule.
    for (int id : {12170, 1251,  12380, 12381, 1161,  12060, 10641, 10572, 10642, 10101, 10121, 10111, 10211,
                   10311, 10312, 12051, 11961, 12041, 11510, 11520, 12274, 10271, 10272, 10632, 10561, 10633,
                   12270, 12271, 12272, 12273, 10242, 10243, 10244, 10571, 10551, 10573, 10574, 10575, 1563,
                   1154,  1048,  1049,  1097,  14971, 14972, 10380, 10330, 12360, 10390})
        Control(id)->hide();
}

void CBatteriaRecuperoView::collega() {
    const auto lista = [this](int id, auto azione) {
        connect(cb(id), QOverload<int>::of(&QComboBox::activated), this, [this, azione](int) {
            if (!m_occupato && Recupero()) azione();
        });
    };
    lista(11910, [this] { OnSelRuolo(); });
    lista(10540, [this] { OnCalcola(); });
    lista(12170, [this] { OnSelTipoSelezione(); });
    lista(12380, [this] { OnSelMarca(); });
    lista(12680, [this] { OnSelModelloUnita(); });
    lista(1161, [this] { OnSelSeparatore(); });
    lista(11920, [this] { OnSelRanghi(); });
    lista(10271, [this] { OnSelCatalogo(0); });
    lista(10272, [this] { OnSelCatalogo(1); });
    for (int i = 0; i < 2; ++i) {
        lista(kRiga[i].geometria, [this, i] { OnSelGeometria(i); });
        lista(kRiga[i].passo, [this, i] { OnSelPasso(i); });
        lista(kRiga[i].tubo, [this, i] { RegolaAlette(i); });
        lista(kRiga[i].aletta, [this, i] { RegolaAlette(i); });
        lista(kRiga[i].telaio, [this] { InputCambiato(false); });
    }
    for (int id : {11980, 10480, 10470, 10440, 10242, 10243})
        lista(id, [this] { InputCambiato(true); });
    for (int id : {10570, 10550, 10100, 10120, 10110, 10210, 10810, 12660, 10290, 10300, 10320, 14690, 10170})
        connect(ed(id), &QLineEdit::textEdited, this, [this] {
            if (!m_occupato && Recupero()) InputCambiato(true);
        });
    connect(ed(14680), &QLineEdit::textEdited, this, [this] {
        if (!m_occupato && Recupero()) OnChangePortata(0);
    });
    connect(ed(10220), &QLineEdit::textEdited, this, [this] {
        if (!m_occupato && Recupero()) OnChangePortata(1);
    });
    connect(ed(10572), &QLineEdit::editingFinished, this, [this] {
        if (!m_occupato && Recupero()) OnKillFocusEffMin();
    });
    connect(ed(10170), &QLineEdit::editingFinished, this, [this] {
        if (!m_occupato && Recupero()) OnKillFocusPercGlicole();
    });
    for (int id : {10571, 10551, 10573})
        connect(ed(id), &QLineEdit::editingFinished, this, [this] {
            if (!m_occupato && Recupero()) DoDataExchange(true);
        });
    for (int id : {12270, 12271, 12272, 12273, 12274, 1563})
        connect(static_cast<QCheckBox*>(Control(id)), &QCheckBox::clicked, this, [this, id] {
            if (!m_occupato && Recupero()) OnOpzione(id);
        });
    connect(static_cast<QPushButton*>(Control(10450)), &QPushButton::clicked, this, [this] {
        if (Recupero()) OnCalcola();
    });
}

// ---- First fill --------------------------------------------------------------------------------

void CBatteriaRecuperoView::OnInitialUpdate() {
    for (QWidget* w : m_modulo->findChildren<QWidget*>()) {
        const QVariant t = w->property("testo");
        if (!t.isValid()) continue;
        const QString testo = theTextTable.Text(t.toInt()).trimmed();
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(testo);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(testo);
    }
    for (int id : {1152, 10500})
        colora(lb(id), kRossoScuro, true);
    colora(lb(1154), QColor(255, 0, 0), true);
    for (int id : {11940, 10370, 12050})
        colora(lb(id), Qt::black, true);
    for (int id : {10460, 10461}) {
        QLabel* sigla = lb(id);
        sigla->setAutoFillBackground(true);
        QPalette ps = sigla->palette();
        ps.setColor(QPalette::Window, QColor(255, 255, 0));
        ps.setColor(QPalette::WindowText, Qt::black);
        sigla->setPalette(ps);
        sigla->setContentsMargins(4, 1, 4, 1);
    }
    static_cast<QPushButton*>(Control(10450))
        ->setStyleSheet(
            QStringLiteral("QPushButton { color: white; background-color: rgb(220, 0, 0); "
                           "font-weight: bold; padding: 3px 12px; border: 1px solid rgb(128, 0, 0); }"
                           "QPushButton:disabled { background-color: rgb(200, 150, 150); }"));
    CBatteriaRecuperoSect* b = Recupero();
    ++m_occupato;
    // Units of the unit's temperatures, flows and lengths.
    QString portata, lunghezza;
    double f = 1, o = 0;
    int d = 0;
    const int unitaPortata = b && b->Offerta ? b->Offerta->UnitaPortata : 8;
    COffer::GetUnitaMisura(portata, unitaPortata, f, d, o);
    COffer::GetUnitaMisura(lunghezza, 88, f, d, o);
    for (int id : {11960, 11961, 12041, 11510, 11520, 14971, 14972, 10330, 12360})
        lb(id)->setText(theTextTable.Text(147255).trimmed());
    lb(12070)->setText(portata);
    for (int id : {12100, 12090})
        lb(id)->setText(lunghezza);
    lb(10380)->setText(theTextTable.Text(147256).trimmed());
    lb(10390)->setText(theTextTable.Text(147257).trimmed());
    const auto testi = [&](int id, std::initializer_list<std::pair<int, int>> voci, int scelta) {
        QComboBox* c = cb(id);
        c->clear();
        for (const auto& [testo, dato] : voci)
            c->addItem(theTextTable.Text(testo).trimmed(), dato);
        c->setCurrentIndex(scelta);
    };
    cb(12380)->clear();
    cb(12380)->addItem(QStringLiteral("3S"), 2);
    cb(12380)->addItem(QStringLiteral("DBM"), 1);
    testi(11910, {{147670, 0}, {147680, 1}, {147685, 2}}, 2);
    testi(12170, {{147710, 0}, {147720, 1}}, 0);
    testi(10470, {{147340, 1}}, 0);
    testi(10440, {{147270, 0}}, 0);
    testi(10540, {{147816, 0}, {147817, 1}, {147818, 2}}, 0);
    riempi(10480, GlicoliRecupero(b ? b->marca : 1), 0);
    for (int id : {10242, 10243}) {
        cb(id)->clear();
        cb(id)->addItems(CollegamentiRecupero());
    }
    lb(1048)->setVisible(GetConfigNumber(QStringLiteral("OPCIRCUITI")) == 1);
    --m_occupato;
    if (b) {
        InizializzaListe();
        DoDataExchange(false);
        OnSelRuolo();
        if (b->marca == 99) RiempiListe99();
        if (b->marca == 999) RiempiListe999();
        AggiornaSelezioni(false);
        DoDataExchange(true);
    }
    Control(11910)->setEnabled(true);
    Control(10450)->setEnabled(dati(cb(11910), 2) != 2);
    m_inizializzato = true;
}

void CBatteriaRecuperoView::riempi(int id, const ListaBatteria& voci, int scelta) {
    QComboBox* c = cb(id);
    QSignalBlocker block(c);
    c->clear();
    for (const VoceLista& v : voci)
        c->addItem(v.testo, v.dati);
    c->setCurrentIndex(scelta);
}

void CBatteriaRecuperoView::InizializzaListe() {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return;
    ++m_occupato;
    for (int id : {11920, 11980}) {
        cb(id)->clear();
        cb(id)->addItems(RanghiRecupero());
        cb(id)->setCurrentIndex(2);
    }
    // The geometry lists of the coil maker.
    for (int i = 0; i < 2; ++i)
        riempi(kRiga[i].geometria, GeometrieRecupero(b->marca, b->FlagCatalogo), -1);
    riempi(10191, TelaiRecupero(b->marca), 0);
    riempi(10530, TelaiRecupero(b->marca), 0);
    for (int id : {12270, 12170, 1251, 10641, 10572, 10642, 10540, 11990, 1161, 12060, 14690, 14691, 10440,
                   10441, 10320, 10321})
        Control(id)->show();
    lb(10641)->setText(theTextTable.Text(147819).trimmed());
    lb(12051)->setText(theTextTable.Text(155724).trimmed());
    cb(10540)->setCurrentIndex(1);
    riempi(1161, SeparatoriRecupero(linea()), 0);
    if (linea() == 2) {
        Control(12170)->setEnabled(false);
        for (int id : {10271, 10272, 10632, 10561, 10633})
            Control(id)->show();
        for (int id : {10510, 12680})
            Control(id)->hide();
        Control(10572)->setEnabled(false);
        for (int id : {11920, 11980, 10570, 10550, 10810, 10290, 12660, 10300})
            Control(id)->setEnabled(false);
    }
    perDati(cb(1161), 0);
    Control(1161)->setEnabled(false);
    // Unit models of the unit's series.
    m_modelli = ModelliUnita(theCatalogoSezioni().Macchine(), b->Offerta ? b->Offerta->IDSERIE : 0);
    cb(12680)->clear();
    for (const ModelloUnita& m : m_modelli)
        cb(12680)->addItem(m.sigla, m.id);
    cb(12680)->setCurrentIndex(-1);
    b->TIPOSELEZIONE = 1;
    visibilitaGeometria(true);
    if (linea() == 2) {
        b->TIPOSELEZIONE = 0;
        visibilitaGeometria(false);
    }
    if (CBatteriaEvapSect::UsoInterno() == 0)
        for (int id : {10810, 12660, 10290, 10300})
            Control(id)->setEnabled(false);
    for (int i = 0; i < 2; ++i) {
        perDati(cb(kRiga[i].geometria), 94);
        riempiRighe(i);
    }
    --m_occupato;
    if (linea() == 2) AggiornaListeUnita();
    AggiornaEfficienzaMinima();
}

void CBatteriaRecuperoView::visibilitaGeometria(bool) {
    const CBatteriaRecuperoSect* b = Recupero();
    const bool mostra = linea() == 2 || !b || b->TIPOSELEZIONE == 0;
    for (int id : {10140, 10150, 10160, 10270, 10191, 10180, 10200, 14970, 10280, 10530, 10630, 10430, 10230,
                   10240, 10250, 10260, 14880, 10194})
        Control(id)->setVisible(mostra);
}

void CBatteriaRecuperoView::AggiornaListeUnita() {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b || b->CalcoloValido != 0 || caricando()) return;
    ++m_occupato;
    const int scelta = cb(12680)->currentIndex();
    m_modelli = ModelliUnita(theCatalogoSezioni().Macchine(), b->Offerta ? b->Offerta->IDSERIE : 0);
    cb(12680)->clear();
    for (const ModelloUnita& m : m_modelli)
        cb(12680)->addItem(m.sigla, m.id);
    perIndice(cb(12680), scelta);
    --m_occupato;
    if (linea() != 2) return;
    const int macchina = b->Offerta ? b->Offerta->GetNumeroMacchina(99) : 0;
    for (int i = 0; i < 2; ++i) {
        const int id = i == 0 ? 10271 : 10272;
        const bool riempire = macchina > 0 && dati(cb(11910), 2) != 2;
        ++m_occupato;
        riempi(id,
               riempire ? CatalogoRecupero(theCatalogoSezioni().Macchine(), macchina,
                                           TipoCatalogoRiga(b->TipoRecupero, i))
                        : ListaBatteria{},
               -1);
        perDati(cb(id), i == 0 ? b->SELBATTABELLA : b->SELBATTABELLAREC);
        --m_occupato;
    }
}

// ---- Row lists -----------------------------------------------------------------------------------

void CBatteriaRecuperoView::riempiRighe(int riga) {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return;
    const IdRiga& k = kRiga[riga];
    const QString tubo = cb(k.tubo)->currentText(), aletta = cb(k.aletta)->currentText(),
                  passo = cb(k.passo)->currentText();
    const bool ripristina =
        !caricando() || (b->FlagCatalogo == 1 && b->marca == 1) || b->marca == 99 || b->marca == 999;
    if (riga == 0)
        RiempiListeBatteria(NumeroDiTesto(passo));
    else
        RiempiListeBatteriaRec(NumeroDiTesto(passo));
    if (b->marca == 99) RiempiListeRiga99(riga);
    if (b->marca == 999) RiempiListeRiga999(riga);
    ++m_occupato;
    // The previous choice again, or the list's first entry.
    const auto scegli = [&](int id, const QString& t, int predefinito) {
        QComboBox* c = cb(id);
        const int i = ripristina ? c->findText(t) : -1;
        c->setCurrentIndex(i >= 0 ? i : std::min(predefinito, c->count() - 1));
    };
    scegli(k.tubo, tubo, 0);
    scegli(k.aletta, aletta, 0);
    scegli(k.passo, passo, 0);
    --m_occupato;
}

void CBatteriaRecuperoView::RiempiListeBatteria(double passo) {
    const int g = dati(cb(10140), 94);
    m_liste[0] = ListeRigaRecupero(g, passo);
    riempi(10160, m_liste[0].tubi);
    riempi(10270, m_liste[0].alette);
    riempi(10150, m_liste[0].passi);
}

void CBatteriaRecuperoView::RiempiListeBatteriaRec(double passo) {
    const int g = dati(cb(10180), 94);
    m_liste[1] = ListeRigaRecupero(g, passo);
    riempi(14970, m_liste[1].tubi);
    riempi(10280, m_liste[1].alette);
    riempi(10200, m_liste[1].passi);
}

void CBatteriaRecuperoView::RiempiListeRiga99(int riga) {
    const IdRiga& k = kRiga[riga];
    m_liste[riga] = ListeRiga99(dati(cb(k.geometria), 2));
    riempi(k.tubo, m_liste[riga].tubi);
    riempi(k.aletta, m_liste[riga].alette);
    riempi(k.passo, m_liste[riga].passi);
}

void CBatteriaRecuperoView::RiempiListeRiga999(int riga) {
    const IdRiga& k = kRiga[riga];
    m_liste[riga] = ListeRiga999(dati(cb(k.geometria), 3));
    riempi(k.tubo, m_liste[riga].tubi);
    riempi(k.aletta, m_liste[riga].alette);
    Control(k.aletta)->setEnabled(true);
    riempi(k.passo, m_liste[riga].passi);
    MostraCollegamenti();
}

// The whole list set of makers 99 and 999 for both rows.
// Both rows' lists of maker 99 or 999 and their defaults (a loaded pair
// keeps its choices).
void CBatteriaRecuperoView::riempiRigheMarca(int marca) {
    CBatteriaRecuperoSect* b = Recupero();
    const bool novantanove = marca == 99;
    for (int i = 0; i < 2; ++i) {
        const ScelteRiga s = novantanove ? ScelteRiga99(LeggiRiga(*b, i), caricando())
                                         : ScelteRiga999(LeggiRiga(*b, i), caricando());
        ScriviRiga(*b, i, s.valori);
        const IdRiga& k = kRiga[i];
        riempi(k.geometria, GeometrieRecupero(marca, b->FlagCatalogo), -1);
        perDati(cb(k.geometria), s.valori.geometria);
        m_liste[i] = novantanove ? ListeRiga99(s.valori.geometria) : ListeRiga999(s.valori.geometria);
        riempi(k.passo, m_liste[i].passi, s.passo);
        riempi(k.telaio, TelaiRecupero(marca), s.telaio);
        riempi(k.tubo, m_liste[i].tubi, s.tubo);
        riempi(k.aletta, m_liste[i].alette, s.aletta);
        Control(k.aletta)->setEnabled(true);
    }
}

void CBatteriaRecuperoView::RiempiListe99() {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return;
    ++m_occupato;
    for (int id : {10641, 10572, 10642})
        Control(id)->show();
    perDati(cb(12170), 0);
    b->TIPOSELEZIONE = 0;
    visibilitaGeometria(false);
    riempi(10480, GlicoliRecupero(99), -1);
    perDati(cb(10480), caricando() && (b->TipoGlic == 0 || b->TipoGlic == 2) ? b->TipoGlic : 0);
    for (int id : {10540, 11990, 14690, 14691, 10440, 10441, 10320, 10321})
        Control(id)->hide();
    riempiRigheMarca(99);
    --m_occupato;
}

void CBatteriaRecuperoView::RiempiListe999() {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return;
    ++m_occupato;
    for (int id : {10641, 10572, 10642})
        Control(id)->show();
    perDati(cb(12170), 0);
    b->TIPOSELEZIONE = 0;
    visibilitaGeometria(false);
    riempi(10480, GlicoliRecupero(999), -1);
    if (!(caricando() && b->TipoGlic >= 1 && b->TipoGlic <= 3)) b->TipoGlic = 1;
    perDati(cb(10480), b->TipoGlic);
    for (int id : {10540, 11990})
        Control(id)->hide();
    riempiRigheMarca(999);
    --m_occupato;
    MostraCollegamenti();
}

void CBatteriaRecuperoView::MostraCollegamenti() {
    CBatteriaRecuperoSect* b = Recupero();
    const bool mostra = b && b->marca == 999;
    for (int id : {10242, 10243, 10244})
        Control(id)->setVisible(mostra);
    if (mostra) {
        QSignalBlocker b1(cb(10242)), b2(cb(10243));
        perIndice(cb(10242), b->CollMandata);
        perIndice(cb(10243), b->CollRipresa);
    }
}

void CBatteriaRecuperoView::AggiornaSelezioni(bool inputCambiato) {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b || caricando()) return;
    if (inputCambiato) {
        InputCambiato(false);
        InputCambiato(false);
    }
    if (b->Offerta && b->Offerta->ESECUZIONE == 5) {
        const int telaio = b->marca == 999 ? 3 : 1, aletta = b->marca == 999 ? 2 : 1;
        b->MATTELAIO = b->telaioRec = telaio;
        b->TipoAletta = b->TipoAlettaRec = short(aletta);
        ++m_occupato;
        perIndice(cb(10270), aletta);
        perIndice(cb(10191), telaio);
        perIndice(cb(10280), aletta);
        perIndice(cb(10530), telaio);
        --m_occupato;
    }
}

bool CBatteriaRecuperoView::SelezionaModelloUnita() {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return false;
    QComboBox* c = cb(12680);
    QSignalBlocker block(c);
    if (caricando() && b->SELAHU > 0) {
        perIndice(c, b->SELAHU - 1);
        if (b->Fuoritutto && b->SELAHU - 1 < int(m_modelli.size())) {
            b->BaseRec = m_modelli[size_t(b->SELAHU - 1)].b1;
            b->AltezzaRec = m_modelli[size_t(b->SELAHU - 1)].h1;
        }
        return true;
    }
    const int macchina = b->Offerta ? b->Offerta->IDMacchina : -1;
    if (b->BaseRec == 0) {
        perDati(c, macchina);
        return false;
    }
    const bool piena = false; // the unit keeps no full-face setting
    const int i = ModelloUnitaAdatto(m_modelli, *b, b->FlagCatalogo == 1 && piena);
    if (i >= 0) {
        c->setCurrentIndex(i);
        b->SELAHU = i + 1;
        return true;
    }
    perDati(c, macchina);
    return false;
}

void CBatteriaRecuperoView::GetDimUnitaRec() {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return;
    const int i = cb(12680)->currentIndex();
    ModelloUnitaRec m;
    if (i >= 0 && i < int(m_modelli.size())) {
        m.BMacchina = m_modelli[size_t(i)].bMacchina;
        m.HMacchina = m_modelli[size_t(i)].hMacchina;
    }
    m_dimRec = zan::GetDimUnitaRec(*b, i >= 0 ? &m : nullptr);
}

// ---- Data exchange -------------------------------------------------------------------------------

void CBatteriaRecuperoView::DoDataExchange(bool salva) {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return;
    const auto leggi = [&](int id, auto& campo) {
        double v = double(campo);
        const bool ok = ed(id)->text().trimmed().isEmpty() || numeroDi(ed(id)->text(), v);
        if (ed(id)->text().trimmed().isEmpty()) v = 0;
        segna(ed(id), !ok);
        if (ok) campo = static_cast<std::remove_reference_t<decltype(campo)>>(v);
    };
    const auto scrivi = [&](int id, double v) {
        if (ed(id)->hasFocus() && ed(id)->isModified()) return;
        ed(id)->setText(numero(v));
        segna(ed(id), false);
    };
    const auto spunta = [&](int id) { return static_cast<QCheckBox*>(Control(id))->isChecked() ? 1 : 0; };
    const auto numeroLista = [&](int id, double seVuota) {
        const double n = NumeroDiTesto(cb(id)->currentText());
        return cb(id)->currentIndex() >= 0 && n > 0 ? n : seVuota;
    };
    const bool valida = b->Valida != 0;
    if (salva) {
        if (!m_parziale) {
            b->TipoRecupero = dati(cb(11910), b->TipoRecupero);
            b->TOLLERANZA = std::max(cb(10540)->currentIndex(), 0);
            b->TipoBatt = short(dati(cb(10140), -1));
            b->PassoAlette = numeroLista(10150, b->PassoAlette);
            if (cb(10160)->currentIndex() >= 0) {
                b->TipoTubo = short(cb(10160)->currentIndex() + 1);
                b->SELTUBO = unsigned(dati(cb(10160), -1));
            }
            if (cb(10270)->currentIndex() >= 0) {
                b->TipoAletta = short(cb(10270)->currentIndex());
                MemorizzaAletta(*b, unsigned(dati(cb(10270), 0)));
            }
            b->MATTELAIO = std::max(cb(10191)->currentIndex(), 0);
            b->Ranghi = short(numeroLista(11920, b->Ranghi));
            b->TipoLiq = short(dati(cb(10470), b->TipoLiq));
            b->TipoGlic = short(dati(cb(10480), b->TipoGlic));
            leggi(10170, b->PercGlicole);
            leggi(14690, b->PORTATALIQVER);
            b->TipoCircuiti = short(std::max(cb(10440)->currentIndex(), 0));
            leggi(10320, b->CIRCUITIDPMAX);
            b->Separatore = dati(cb(1161), b->Separatore);
            b->PREDISP = spunta(12270);
            b->CONVASCA = spunta(12271);
            b->Fuoritutto = spunta(12272);
            b->TermostatoRec = spunta(12273);
            b->VERIFICA = spunta(12274);
            b->NOEUROVENT = spunta(1563) ? 1 : 0;
            b->SELAHU = cb(12680)->currentIndex() >= 0 ? cb(12680)->currentIndex() + 1 : -1;
            b->SELBATTABELLA = dati(cb(10271), -1);
            b->SELBATTABELLAREC = dati(cb(10272), -1);
        }
        b->TIPOSELEZIONE = dati(cb(12170), b->TIPOSELEZIONE);
        b->marca = dati(cb(12380), b->marca);
        b->TipoBattRec = short(dati(cb(10180), -1));
        b->PassoAletteRec = numeroLista(10200, b->PassoAletteRec);
        if (cb(14970)->currentIndex() >= 0) {
            b->TipoTuboRec = short(cb(14970)->currentIndex() + 1);
            b->SELTUBOREC = unsigned(dati(cb(14970), -1));
        }
        if (cb(10280)->currentIndex() >= 0) {
            b->TipoAlettaRec = short(cb(10280)->currentIndex());
            b->SELALETTAREC = unsigned(dati(cb(10280), 0));
        }
        b->telaioRec = std::max(cb(10530)->currentIndex(), 0);
        leggi(10570, b->NCMANDATA);
        leggi(10810, b->Base1);
        leggi(12660, b->Alt1);
        leggi(10100, b->Tgin);
        leggi(10120, b->Umgin);
        b->RanghiRec = short(numeroLista(11980, b->RanghiRec));
        leggi(10550, b->NCRIPRESA);
        leggi(10290, b->BaseRec);
        leggi(10300, b->AltezzaRec);
        leggi(10110, b->TginRec);
        leggi(10210, b->UmginRec);
        leggi(10572, b->EFFMIN);
        leggi(10101, b->TginEstate);
        leggi(10121, b->UmginEstate);
        leggi(10111, b->TginRecEstate);
        leggi(10211, b->UmginRecEstate);
        leggi(10573, b->safety);
        if (valida) b->APPSPEC = ed(10571)->text();
        b->APPSPEC1 = ed(10551)->text();
        if (b->marca == 999) {
            b->CollMandata = std::max(cb(10242)->currentIndex(), 0);
            b->CollRipresa = std::max(cb(10243)->currentIndex(), 0);
        }
        return;
    }
    ++m_occupato;
    if (!m_parziale) {
        perDati(cb(11910), b->TipoRecupero);
        perIndice(cb(10540), b->TOLLERANZA);
        if (dati(cb(10140), -2) != b->TipoBatt) {
            perDati(cb(10140), b->TipoBatt);
            riempiRighe(0);
        }
        perIndice(cb(10150), IndicePasso(m_liste[0].passi, b->PassoAlette));
        if (cb(10150)->currentIndex() < 0)
            perIndice(cb(10150), cb(10150)->findText(TestoPasso(b->PassoAlette)));
        perIndice(cb(10160), b->TipoTubo - 1);
        perIndice(cb(10270), b->TipoAletta);
        perIndice(cb(10191), b->MATTELAIO);
        perIndice(cb(11920), cb(11920)->findText(QString::number(b->Ranghi)));
        perDati(cb(10470), b->TipoLiq);
        perDati(cb(10480), b->TipoGlic);
        scrivi(10170, b->PercGlicole);
        scrivi(14690, b->PORTATALIQVER);
        perIndice(cb(10440), b->TipoCircuiti);
        scrivi(10320, b->CIRCUITIDPMAX);
        perDati(cb(1161), b->Separatore);
        static_cast<QCheckBox*>(Control(12270))->setChecked(b->PREDISP != 0);
        static_cast<QCheckBox*>(Control(12271))->setChecked(b->CONVASCA != 0);
        static_cast<QCheckBox*>(Control(12272))->setChecked(b->Fuoritutto != 0);
        static_cast<QCheckBox*>(Control(12273))->setChecked(b->TermostatoRec != 0);
        static_cast<QCheckBox*>(Control(12274))->setChecked(b->VERIFICA != 0);
        static_cast<QCheckBox*>(Control(1563))->setChecked(b->NOEUROVENT != 0);
        perIndice(cb(12680), b->SELAHU > 0 ? b->SELAHU - 1 : -1);
        perDati(cb(10271), b->SELBATTABELLA);
        perDati(cb(10272), b->SELBATTABELLAREC);
    }
    perDati(cb(12170), b->TIPOSELEZIONE);
    perDati(cb(12380), b->marca);
    if (dati(cb(10180), -2) != b->TipoBattRec) {
        perDati(cb(10180), b->TipoBattRec);
        riempiRighe(1);
    }
    perIndice(cb(10200), IndicePasso(m_liste[1].passi, b->PassoAletteRec));
    perIndice(cb(14970), b->TipoTuboRec - 1);
    perIndice(cb(10280), b->TipoAlettaRec);
    perIndice(cb(10530), b->telaioRec);
    scrivi(10570, b->NCMANDATA);
    scrivi(10810, b->Base1);
    scrivi(12660, b->Alt1);
    scrivi(10100, b->Tgin);
    scrivi(10120, b->Umgin);
    if (valida) {
        QString t;
        int d = 0;
        COffer::ConvertiUnitaMisura(t, -1, b->Offerta ? b->Offerta->UnitaPortata : 8, b->PortataAria,
                                    b->PortataVisualizzata, d);
        scrivi(14680, b->PortataVisualizzata);
    }
    perIndice(cb(11980), cb(11980)->findText(QString::number(b->RanghiRec)));
    scrivi(10550, b->NCRIPRESA);
    scrivi(10290, b->BaseRec);
    scrivi(10300, b->AltezzaRec);
    scrivi(10110, b->TginRec);
    scrivi(10210, b->UmginRec);
    {
        QString t;
        int d = 0;
        COffer::ConvertiUnitaMisura(t, -1, b->Offerta ? b->Offerta->UnitaPortata : 8, b->PortataRec,
                                    b->PortataRecVisualizzata, d);
        scrivi(10220, b->PortataRecVisualizzata);
    }
    scrivi(10572, b->EFFMIN);
    scrivi(10101, b->TginEstate);
    scrivi(10121, b->UmginEstate);
    scrivi(10111, b->TginRecEstate);
    scrivi(10211, b->UmginRecEstate);
    scrivi(10573, b->safety);
    if (valida) ed(10571)->setText(b->APPSPEC);
    ed(10551)->setText(b->APPSPEC1);
    lb(10130)->setText(fmt("%.2f", arrotonda(b->Tlin, 2)));
    lb(10174)->setText(b->Messaggi);
    lb(10174)->setVisible(!b->Messaggi.isEmpty());
    double cambio = b->Offerta ? b->Offerta->cambio : 1;
    if (GetConfigNumber(QStringLiteral("VALUTAPREZZI")) == 11 || !(cambio > 0)) cambio = 1;
    lb(1097)->setText(QString::asprintf("%s %.0f", "\u20ac", b->PrezzoBatteria / cambio));
    MostraCollegamenti();
    --m_occupato;
    aggiornaMessaggio();
}

// ---- Results -----------------------------------------------------------------------------------

bool CBatteriaRecuperoView::MostraRisultatiPagina() {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return false;
    CBatteriaRecuperoSect* partner = b->TrovaPartner();
    const auto t = [this](int id, const QString& v) { lb(id)->setText(v); };
    const bool esterna = b->TipoRecupero == CBatteriaRecuperoSect::kRuoloEsterna;
    QString sigla = b->GetSigla();
    if (b->marca != 99 && !sigla.isEmpty())
        sigla.prepend(esterna ? QStringLiteral("H: ") : QStringLiteral("C: "));
    t(10460, sigla);
    QString siglaRec = b->GetSiglaRec();
    if (!siglaRec.isEmpty() && b->marca != 99)
        siglaRec.prepend(esterna ? QStringLiteral("C: ") : QStringLiteral("H: "));
    t(10461, siglaRec);
    lb(10460)->setVisible(!sigla.isEmpty());
    lb(10461)->setVisible(!siglaRec.isEmpty());
    t(11070, fmt("%.2f", b->Velliq));
    t(11090, fmt("%.1f", b->DpLiq));
    t(11080, fmt("%.0f", b->PortataLiq));
    t(11100, fmt("%.2f", b->Velgas));
    t(11130, fmt("%.2f", b->VelgasRec));
    t(10750, fmt("%.1f", b->DpAir));
    t(10680, fmt("%.2f", b->PotenzaRecupero / 860));
    t(10520, fmt("%.1f", arrotonda(b->Tgout, 2)));
    t(11460, fmt("%.1f", arrotonda(b->Umgout, 2)));
    t(10521, fmt("%.1f", arrotonda(b->RisultatiEstivi[2], 2)));
    t(11461, fmt("%.1f", arrotonda(b->RisultatiEstivi[3], 2)));
    t(10611, fmt("%.1f", arrotonda(b->RisultatiEstivi[0], 2)));
    t(11471, fmt("%.1f", arrotonda(b->RisultatiEstivi[1], 2)));
    t(10690, fmt("%.1f", arrotonda(b->RappST, 2)));
    t(10700, fmt("%.1f", b->Superficie));
    t(11120, fmt("%.2f", arrotonda(b->Tlout, 2)));
    const double e =
        b->TipoRecupero == CBatteriaRecuperoSect::kRuoloRipresa ? b->EfficienzaPartner : b->Efficienza;
    t(10681, QString::asprintf("%.1f/%.1f", arrotonda(e * 100, 1), arrotonda(b->GetEfficienzaRecupero(), 1)));
    t(10581, QString::number(b->NCircuiti));
    // The partner's circuits are its own; a one-section pair's second coil
    // has them from its calculation only.
    if (partner) t(10580, QString::number(partner->NCircuiti));
    // A one-section pair's second coil as its calculation kept it, whoever
    // calculated: -99, the second coil not calculated yet.
    if (!partner) {
        const auto calcolato = [](double v, const char* formato, double mostrato) {
            return v == -99 ? QString() : fmt(formato, mostrato);
        };
        t(10610, calcolato(b->TgoutRec, "%.1f", arrotonda(b->TgoutRec, 2)));
        t(11470, calcolato(b->UmgoutRec, "%.1f", arrotonda(b->UmgoutRec, 2)));
        t(10760, calcolato(b->DpAirStdRec, "%.1f", b->DpAirStdRec));
        t(10580, calcolato(b->CircuitiRec, "%.0f", b->CircuitiRec));
    }
    // The summer figures only after a summer check.
    for (int id : {10521, 11461, 10611, 11471, 10522, 11462})
        Control(id)->setVisible(b->VERIFICA != 0);
    aggiornaColore();
    AvvisoEfficienza();
    OnSelSeparatore();
    return true;
}

void CBatteriaRecuperoView::aggiornaColore() {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return;
    colora(lb(11090), DpLiqInRosso(*b) ? QColor(255, 0, 0) : QColor(Qt::black), false);
}

void CBatteriaRecuperoView::AvvisoEfficienza() {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return;
    const bool mostra = b->IsErP() && b->GetEfficienzaRecupero() < 67 && !lb(1154)->text().isEmpty();
    lb(1154)->setVisible(mostra);
}

void CBatteriaRecuperoView::AbilitaControlli() {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return;
    CBatteriaRecuperoSect* partner = b->TrovaPartner();
    if (CBatteriaEvapSect::UsoInterno() == 0)
        for (int id : {10810, 12660, 10290, 10300})
            Control(id)->setEnabled(false);
    const bool minimo = b->IsErP() && !(partner && dati(cb(11910), 2) == 1);
    for (int id : {10641, 10572, 10642})
        Control(id)->setVisible(minimo && linea() != 2);
    if (linea() == 2) {
        for (int id : {11920, 11980, 10570, 10550, 10810, 10290, 12660, 10300})
            Control(id)->setEnabled(false);
        if (partner) Control(10272)->setEnabled(false);
    }
}

void CBatteriaRecuperoView::AggiornaEfficienzaMinima() {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return;
    const EfficienzaMinimaCoppia e = zan::AggiornaEfficienzaMinima(*b);
    for (int id : {10641, 10572, 10642})
        Control(id)->setVisible(e.mostrata);
    lb(1154)->setText(e.testo.trimmed());
    ++m_occupato;
    ed(10572)->setText(numero(b->EFFMIN));
    --m_occupato;
    AvvisoEfficienza();
}

void CBatteriaRecuperoView::aggiornaMessaggio() {
    CBatteriaRecuperoSect* b = Recupero();
    QLabel* l = lb(1152);
    const QString t = b && b->IdMessaggio ? theTextTable.Text(b->IdMessaggio).trimmed() : QString();
    if (l->text() != t) l->setText(t);
    l->setVisible(!t.isEmpty());
}

// ---- Handlers ----------------------------------------------------------------------------------

void CBatteriaRecuperoView::InputCambiato(bool aggiorna) {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return;
    if (aggiorna) AggiornaSelezioni(false);
    DoDataExchange(true);
    b->CalcoloValido = 0;
    if (b->Offerta) b->Offerta->ResetPrezzo();
    SendMessage(msg::RefreshUnitView, 0, 0);
    AggiornaSezioni(latoRipresa(), b->OnTop);
}

bool CBatteriaRecuperoView::latoRipresa() const {
    const CBatteriaRecuperoSect* b = Recupero();
    const COffer* o = b ? b->Offerta : nullptr;
    return dati(cb(11910), 2) == 1 && o &&
           (o->PosRipresa != -1 || o->GetPrimaPosSopra() != -1 || o->GetPrimaPosMandataSopra() != -1);
}

void CBatteriaRecuperoView::RegoleAbilitazione() {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return;
    for (int id : {11920, 10570, 10810, 12660, 10100, 10120, 14680})
        Control(id)->setEnabled(true);
    const int ruolo = dati(cb(11910), 2);
    const bool riga2 = !b->TrovaPartner() || ruolo == 2;
    for (int id :
         {11980, 10550, 10290, 10300, 12680, 10110, 10210, 10220, 10180, 10200, 14970, 10280, 10530, 10243})
        Control(id)->setEnabled(riga2);
    const bool marca = ruolo != 1 || !b->Offerta || b->Offerta->GetNumSezioni() == 0;
    Control(12380)->setEnabled(marca);
    Control(10572)->setEnabled(marca && linea() != 2);
    AbilitaControlli();
}

void CBatteriaRecuperoView::etichetteRuolo(int ruolo) {
    const int uno = ruolo == 0 ? 147880 : 147890, due = uno == 147880 ? 147890 : 147880;
    for (int id : {10630, 10640, 10631, 10632})
        lb(id)->setText(theTextTable.Text(uno).trimmed());
    for (int id : {10430, 10560, 10431, 10561})
        lb(id)->setText(theTextTable.Text(due).trimmed());
}

void CBatteriaRecuperoView::OnSelRuolo() {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return;
    RegoleAbilitazione();
    const int ruolo = dati(cb(11910), 2);
    if (caricando()) b->CIRCUITIDPMAX = b->DpMaxDefault;
    Control(10450)->setEnabled(ruolo != 2);
    // A role newly chosen takes its defaults; the same role shown again
    // (the page's fill, hint 1308) keeps what the section holds.
    if (ruolo != b->TipoRecupero) {
        DefaultRuolo d;
        d.geometria[0] = d.geometria[1] = b->marca == 999 ? 2 : 94;
        ApplicaRuolo(*b, ruolo, d);
        if (!SelezionaModelloUnita()) {
            b->BaseRec = b->Base1;
            b->AltezzaRec = b->Alt1;
        }
        GetDimUnitaRec();
    }
    b->ModoBatteria = ruolo == CBatteriaRecuperoSect::kRuoloEsterna ? 1 : 2;
    Control(1161)->setEnabled(ruolo == CBatteriaRecuperoSect::kRuoloRipresa);
    etichetteRuolo(ruolo);
    DoDataExchange(false);
    if (linea() == 2) {
        b->CalcoloValido = 0;
        AggiornaListeUnita();
    }
    if (b->marca == 999) {
        ++m_occupato;
        perIndice(cb(10140), 1);
        perIndice(cb(10180), 1);
        --m_occupato;
    }
    for (int i = 0; i < 2; ++i)
        riempiRighe(i);
    DoDataExchange(false);
    OnSelSeparatore();
    AggiornaSelezioni(true);
}

void CBatteriaRecuperoView::OnSelGeometria(int riga) {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return;
    riempiRighe(riga);
    if (caricando()) {
        InputCambiato(true);
        return;
    }
    RegolaAlette(riga);
    if (b->TrovaPartner()) {
        DoDataExchange(true);
        CBattRecHint h = HintGeometria(*b, riga == 1);
        if (riga == 0 && h.ranghi >= 0) {
            ++m_occupato;
            perDati(cb(10180), b->TipoBattRec);
            perIndice(cb(11980), cb(11980)->findText(QString::number(b->RanghiRec)));
            --m_occupato;
            riempiRighe(1);
        }
        InviaHint(kHintCoppiaGeometria, &h);
    }
}

void CBatteriaRecuperoView::OnSelPasso(int riga) {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return;
    if (b->FlagCatalogo == 1) riempiRighe(riga);
    RegolaAlette(riga);
}

void CBatteriaRecuperoView::RegolaAlette(int riga) {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return;
    const IdRiga& k = kRiga[riga];
    int aletta = cb(k.aletta)->currentIndex(), passo = cb(k.passo)->currentIndex();
    if (RegolaAlettaRecupero(b->marca, b->FlagCatalogo, dati(cb(k.geometria), 94), m_liste[riga],
                             cb(k.tubo)->currentIndex(), aletta, passo)) {
        ++m_occupato;
        perIndice(cb(k.passo), passo);
        perIndice(cb(k.aletta), aletta);
        --m_occupato;
    }
    InputCambiato(true);
}

void CBatteriaRecuperoView::OnSelRanghi() {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return;
    b->Ranghi = short(NumeroDiTesto(cb(11920)->currentText()));
    b->CIRCUITIDPMAX = b->DpMaxDefault;
    ++m_occupato;
    ed(10320)->setText(numero(b->CIRCUITIDPMAX));
    --m_occupato;
    InputCambiato(true);
    if (b->TrovaPartner()) {
        CBattRecHint h = HintGeometria(*b, false, true);
        if (h.ranghi >= 0) {
            ++m_occupato;
            perIndice(cb(11980), cb(11980)->findText(QString::number(h.ranghi)));
            --m_occupato;
        }
        InviaHint(kHintCoppiaGeometria, &h);
    }
}

void CBatteriaRecuperoView::OnSelTipoSelezione() {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return;
    RegoleAbilitazione();
    b->TIPOSELEZIONE = dati(cb(12170), 0);
    visibilitaGeometria(b->TIPOSELEZIONE != 0);
    InputCambiato(true);
}

void CBatteriaRecuperoView::OnSelMarca() {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return;
    DoDataExchange(true);
    MostraCollegamenti();
    b->marca = dati(cb(12380), b->marca);
    InizializzaListe();
    DoDataExchange(false);
    if (b->marca == 99) RiempiListe99();
    if (b->marca == 999) RiempiListe999();
    riempi(10480, GlicoliRecupero(b->marca), -1);
    perDati(cb(10480), b->TipoGlic);
    DoDataExchange(false);
    AggiornaSelezioni(true);
    OnCalcola();
}

void CBatteriaRecuperoView::OnSelModelloUnita() {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return;
    DoDataExchange(true);
    const int i = cb(12680)->currentIndex();
    if (i >= 0 && i < int(m_modelli.size())) {
        b->BaseRec = m_modelli[size_t(i)].b1;
        b->AltezzaRec = m_modelli[size_t(i)].h1;
    }
    GetDimUnitaRec();
    DoDataExchange(false);
    InputCambiato(true);
}

void CBatteriaRecuperoView::OnSelSeparatore() {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return;
    const int prima = b->Ranghi;
    if (ScegliSeparatoreRecupero(*b, dati(cb(1161), 0))) {
        SendMessage(msg::RefreshUnitView, 0, 0);
        if (b->Offerta) b->Offerta->UpdateVentViews(b->Posizione);
        if (prima != 0 && b->Ranghi == 0) SendMessage(msg::RefreshUnitView, 0, 0);
    }
    aggiornaMessaggio();
    ++m_occupato;
    perIndice(cb(11920), cb(11920)->findText(QString::number(b->Ranghi)));
    --m_occupato;
}

void CBatteriaRecuperoView::OnSelCatalogo(int riga) {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return;
    const bool silenzioso = b->Offerta && b->Offerta->TestMode;
    const auto avvisa = [&] {
        if (!silenzioso) MessageBox(theTextTable.Text(47410).trimmed(), {}, MsgButtons::Ok, MsgIcon::Warning);
    };
    if (dati(cb(11910), 2) == 2) {
        avvisa();
        return;
    }
    const int id = dati(cb(riga == 0 ? 10271 : 10272), -1);
    const EsitoCatalogo e = ApplicaBatteriaCatalogo(theCatalogoSezioni().Macchine(), *b, riga == 1, id);
    if (e == EsitoCatalogo::Applicata) {
        if (riga == 0)
            b->SELBATTABELLA = id;
        else
            b->SELBATTABELLAREC = id;
        ++m_occupato;
        perDati(cb(kRiga[riga].geometria), riga == 0 ? b->TipoBatt : b->TipoBattRec);
        --m_occupato;
        riempiRighe(riga);
        DoDataExchange(false);
        OnSelGeometria(riga);
        return;
    }
    if (e == EsitoCatalogo::NonTrovata) {
        DoDataExchange(false);
        SendMessage(msg::RefreshUnitView, 0, 0);
    }
    avvisa();
}

void CBatteriaRecuperoView::OnChangePortata(int riga) {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return;
    QLineEdit* e = ed(riga == 0 ? 14680 : 10220);
    double& campo = riga == 0 ? b->PortataAria : b->PortataRec;
    double v = campo;
    const EsitoPortata esito = LeggiPortataDigitata(e->text(), b->Offerta ? b->Offerta->UnitaPortata : 8, v);
    segna(e, esito == EsitoPortata::Errata);
    if (esito != EsitoPortata::Letta) return;
    campo = v;
    b->CalcoloValido = 0;
    if (b->Offerta) b->Offerta->ResetPrezzo();
    SendMessage(msg::RefreshUnitView, 0, 0);
    AggiornaSezioni(latoRipresa(), b->OnTop);
}

void CBatteriaRecuperoView::OnKillFocusEffMin() {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return;
    double x = 0;
    const bool numero = numeroDi(ed(10572)->text(), x);
    // A corrected value is shown whole; one in range stays as typed.
    if (!CorreggiEfficienzaMinima(*b, x) && numero) return;
    ++m_occupato;
    ed(10572)->setText(QString::asprintf("%.0f", b->EFFMIN));
    --m_occupato;
}

void CBatteriaRecuperoView::OnKillFocusPercGlicole() {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return;
    DoDataExchange(true);
    zan::LimitaGlicole(*b);
    DoDataExchange(false);
}

void CBatteriaRecuperoView::OnOpzione(int id) {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return;
    switch (id) {
    case 12270:
        if (b->Offerta) b->Offerta->ResetPrezzo();
        DoDataExchange(true);
        SendMessage(msg::RefreshUnitView, 0, 0);
        AggiornaSezioni(b->Offerta && b->Offerta->GetValoreMandataRipresa(5, b->Posizione) != 0, 0);
        break;
    case 12271:
    case 12273:
        DoDataExchange(true);
        break;
    case 12272:
    case 1563: {
        DoDataExchange(true);
        if (b->TrovaPartner()) {
            CBattRecHint h = HintOpzioni(*b);
            InviaHint(kHintCoppiaOpzioni, &h);
        }
        if (id == 12272 && b->Offerta) b->Offerta->ResetPrezzo();
        OnCalcola();
        break;
    }
    case 12274:
        DoDataExchange(true);
        if (b->Offerta) b->Offerta->ResetPrezzo();
        OnCalcola();
        break;
    default:
        break;
    }
}

void CBatteriaRecuperoView::OnCalcola() {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return;
    DoDataExchange(true);
    OpzioniCalcoloRecupero o;
    OpzioniRichiestaRecupero r = OpzioniRichiestaRecupero::DellaSezione(*b);
    r.larghezzaUnitaRec = m_dimRec.larghezza;
    r.altezzaUnitaRec = m_dimRec.altezza;
    o.richiesta = r;
    o.ricalcoloMassivo = caricando();
    CalcolaCoppia(*b, this, o);
    DoDataExchange(false);
    MostraRisultatiPagina();
}

// ---- Messages and hints ----------------------------------------------------------------------------

LResult CBatteriaRecuperoView::OnMessage(unsigned code, WParam wParam, LParam lParam) {
    switch (code) {
    case msg::FillView:
    case msg::TabPageActivate:
        DoDataExchange(false);
        MostraRisultatiPagina();
        return code == msg::FillView ? 1 : 0;
    case msg::SectionCaption:
        CBaseView::GetTestoRiepilogo(reinterpret_cast<QWidget*>(wParam), section);
        return 1;
    case msg::SectionToView:
        aggiornaMessaggio();
        return 0;
    default:
        return CPaginaSezione::OnMessage(code, wParam, lParam);
    }
}

void CBatteriaRecuperoView::OnUpdate(CHintObserver*, long hint, CHintObj* payload) {
    CBatteriaRecuperoSect* b = Recupero();
    if (!m_inizializzato || !b) return;
    const int ruolo = dati(cb(11910), 2);
    switch (hint) {
    case hint::UnitRecalculated: {
        AvvisoEfficienza();
        DoDataExchange(false);
        Control(11910)->setEnabled(true);
        Control(10450)->setEnabled(ruolo != 2);
        if (ruolo == 0 || ruolo == 1) {
            b->ModoBatteria = ruolo == 0 ? 1 : 2;
            etichetteRuolo(ruolo);
        }
        AggiornaListeUnita();
        // A pair the unit calculated (its own recalculation, or the other
        // coil's page) shows its figures.
        if (b->CalcoloValido && !caricando()) {
            MostraRisultatiPagina();
            break;
        }
        if (caricando()) {
            if (b->marca == 99) RiempiListe99();
            if (b->marca == 999) RiempiListe999();
            DoDataExchange(false);
            for (int i = 0; i < 2; ++i)
                riempiRighe(i);
            OnSelSeparatore();
            DoDataExchange(false);
            SelezionaModelloUnita();
            GetDimUnitaRec();
            Control(1161)->setEnabled(ruolo == 1);
        } else {
            b->PortataRec = b->PortataAria;
            if (b->TrovaPartner()) b->BaseRec = b->Base1, b->AltezzaRec = b->Alt1;
            SelezionaModelloUnita();
            GetDimUnitaRec();
            etichetteRuolo(ruolo);
            DoDataExchange(false);
            b->CIRCUITIDPMAX = b->DpMaxDefault;
            OnSelTipoSelezione();
            AggiornaSelezioni(true);
        }
        if (caricando())
            OnCalcola();
        else
            MostraRisultatiPagina();
        SendMessage(msg::RefreshUnitView, 0, 0);
        break;
    }
    case kHintCoppiaCalcolata:
        if (RiceviHintCalcolata(*b, ruolo)) {
            DoDataExchange(false);
            MostraRisultatiPagina();
            SendMessage(msg::RefreshUnitView, 0, 0);
            AggiornaSezioni(true, b->OnTop);
        }
        break;
    case kHintCoppiaDaCalcolare:
        if (ruolo == 0) {
            m_parziale = true;
            DoDataExchange(false);
            m_parziale = false;
            OnCalcola();
        } else {
            MostraRisultatiPagina();
        }
        break;
    case kHintCoppiaOpzioni:
        if (auto* h = dynamic_cast<CBattRecHint*>(payload)) {
            RiceviHintOpzioni(*b, *h);
            DoDataExchange(false);
        }
        for (int id : {10810, 12660})
            Control(id)->setEnabled(true);
        for (int id : {10290, 10300})
            Control(id)->setEnabled(!b->TrovaPartner() || ruolo == 2);
        MostraRisultatiPagina();
        break;
    case kHintCoppiaGeometria:
        if (auto* h = dynamic_cast<CBattRecHint*>(payload)) {
            bool ruoloCambiato = false;
            const EsitoHintGeometria e = RiceviHintGeometria(*b, *h, ruolo, &ruoloCambiato);
            if (e == EsitoHintGeometria::Ignorato) break;
            if (ruoloCambiato) {
                ++m_occupato;
                perDati(cb(11910), b->TipoRecupero);
                --m_occupato;
                etichetteRuolo(b->TipoRecupero);
                RegoleAbilitazione();
            }
            DoDataExchange(false);
            riempiRighe(e == EsitoHintGeometria::Riga1 ? 0 : 1);
            if (e == EsitoHintGeometria::Adottato) riempiRighe(0);
            DoDataExchange(false);
            DoDataExchange(true);
            MostraRisultatiPagina();
        }
        break;
    case kHintEfficienzaMinima:
        AggiornaEfficienzaMinima();
        break;
    case kHintCoppiaRuolo:
        DoDataExchange(false);
        OnSelRuolo();
        break;
    case hint::SectionsLoaded:
        if (linea() == 2 && caricando()) AggiornaListeUnita();
        DoDataExchange(false);
        for (int i = 0; i < 2; ++i)
            riempiRighe(i);
        DoDataExchange(false);
        break;
    case hint::TestRun:
        OnCalcola();
        break;
    default:
        break;
    }
}

// ---- What the calculation asks of the page ----------------------------------------------------------

void CBatteriaRecuperoView::LeggiControlli(CBatteriaRecuperoSect&) {
    DoDataExchange(true);
}

void CBatteriaRecuperoView::AggiornaControlli(const CBatteriaRecuperoSect&) {
    DoDataExchange(false);
}

void CBatteriaRecuperoView::AbilitaComandiCoppia(bool abilita) {
    for (int id : {10480, 10170, 10440, 10320, 1563})
        Control(id)->setEnabled(abilita);
}

void CBatteriaRecuperoView::MostraMessaggi(const QString& testo, bool grassetto) {
    lb(10174)->setText(testo);
    colora(lb(10174), kRossoScuro, grassetto);
    lb(10174)->setVisible(!testo.isEmpty());
}

void CBatteriaRecuperoView::TestoStato(const QString& testo) {
    lb(10500)->setText(testo);
    lb(10500)->setVisible(!testo.isEmpty());
}

void CBatteriaRecuperoView::CambioGeometria(bool riga2) {
    CBatteriaRecuperoSect* b = Recupero();
    if (!b) return;
    ++m_occupato;
    perDati(cb(kRiga[riga2 ? 1 : 0].geometria), riga2 ? b->TipoBattRec : b->TipoBatt);
    --m_occupato;
    riempiRighe(riga2 ? 1 : 0);
    DoDataExchange(false);
}

int CBatteriaRecuperoView::Ruolo(const CBatteriaRecuperoSect&) const {
    return dati(cb(11910), 2);
}

bool CBatteriaRecuperoView::GeometriaScelta(const CBatteriaRecuperoSect&) const {
    return cb(10140)->currentIndex() >= 0;
}

void CBatteriaRecuperoView::MostraRisultati() {
    MostraRisultatiPagina();
}

void CBatteriaRecuperoView::MostraSecondaBatteria(double circuiti, double tgout, double umgout,
                                                  double dpAria) {
    lb(10580)->setText(fmt("%.0f", circuiti));
    lb(10610)->setText(fmt("%.1f", arrotonda(tgout, 2)));
    lb(11470)->setText(fmt("%.1f", arrotonda(umgout, 2)));
    lb(10760)->setText(fmt("%.1f", dpAria));
}

void CBatteriaRecuperoView::AggiornaSezioni(bool ripresa, int) {
    CBatteriaRecuperoSect* b = Recupero();
    updateHints().UpdateAllViews(this, hint::FanSectionsChanged);
    if (b && b->Offerta && (!ripresa || b->Offerta->PosRipresa != -1))
        b->Offerta->UpdateVentViews(b->Posizione);
}

} // namespace zan
