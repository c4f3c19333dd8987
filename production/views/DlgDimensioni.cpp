// The size dialogs on Qt Widgets: each lays its labels and edits out, shows
// its model's values and enabling, and on OK writes the edits into the
// model and closes only when the model accepts them.
#include "production/views/DlgDimensioni.h"

#include "casing/ModuleRecords.h"
#include "platform/ui/Notifier.h"
#include "sections/fans/VentMandata.h"
#include "sections/silencer/Silenziatore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <cmath>

namespace zan {

using dimdlg::Testo;

double NumeroEdit(const QLineEdit* edit) {
    QString t = edit->text().trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0.0;
}

namespace {

// Whole values show no decimals and others show two: 800 gives "800", 12.5 gives "12.50" and
// 12.347 gives "12.35". The accept() methods read these texts back, so a value nobody edits
// returns to the model as it was shown, rounded to two decimals.
QString Numero(double v) {
    return QString::number(v, 'f', v == std::floor(v) ? 0 : 2);
}

// The edits take numbers only (a sign, and decimals with a point or a comma
// unless the value is whole), so a typed letter never reads as 0.
void SoloNumeri(QLineEdit* e, bool intero) {
    // The patterns are static, so they are built once and shared by the edits. Each part is
    // optional because the text must stay acceptable while it is being typed; an empty text and a
    // lone "-" therefore pass too, and NumeroEdit() reads them as 0.
    static const QRegularExpression decimale(QStringLiteral("-?[0-9]*([.,][0-9]*)?"));
    static const QRegularExpression numeroIntero(QStringLiteral("-?[0-9]*"));
    // The edit is the validator's parent and deletes it with itself.
    e->setValidator(new QRegularExpressionValidator(intero ? numeroIntero : decimale, e));
}

// The edit is created without a parent and gets one through the layout it is placed in, so the
// result has to be handed to a grid, as Riga() does.
QLineEdit* Edit(const char* nome, double valore, bool intero = false) {
    auto* e = new QLineEdit(Numero(valore));
    e->setObjectName(QString::fromLatin1(nome));
    SoloNumeri(e, intero);
    return e;
}

// A row of a grid: the label, the edit and the unit.
void Riga(QGridLayout* g, int riga, const QString& etichetta, QWidget* campo, const QString& unita = {}) {
    g->addWidget(new QLabel(etichetta), riga, 0);
    g->addWidget(campo, riga, 1);
    if (!unita.isEmpty()) g->addWidget(new QLabel(unita), riga, 2);
}

// OK (id 1) and the cancel button with its text; OK runs the dialog's accept().
QDialogButtonBox* Pulsanti(QDialog* d, const QString& annulla) {
    auto* b = new QDialogButtonBox;
    QPushButton* ok = b->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ok"));
    // Enter in one of the edits then triggers OK.
    ok->setDefault(true);
    QPushButton* no = b->addButton(annulla, QDialogButtonBox::RejectRole);
    no->setObjectName(QStringLiteral("annulla"));
    // accept() is virtual, so connecting QDialog's pointer still runs the override of the dialog
    // passed in, and with it the model's check.
    QObject::connect(b, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(b, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return b;
}

// Selects the item whose data is the number (none when missing).
void SelezionaNumero(QComboBox* c, int numero) {
    // findData() gives -1 for a number not in the list, and index -1 clears the selection.
    // CDlgDimSilenziatore::accept() relies on this when it tests currentIndex().
    c->setCurrentIndex(c->findData(numero));
}

} // namespace

// ---- module sizes --------------------------------------------------------------------

CDlgDimModulo::CDlgDimModulo(COffer& offerta, infoPannelliSezione& modulo, QWidget* parent)
    : QDialog(parent), m_modello(offerta, modulo) {
    using M = CDlgDimModuloModel;
    setWindowTitle(M::Etichetta(910010));
    auto* gruppo = new QGroupBox(M::Etichetta(910056));
    auto* g = new QGridLayout(gruppo);
    const QString mm = QStringLiteral("mm");
    // The member is assigned inside the call, so the field that accept() reads back is the same
    // one that goes into the grid. The model is already built here, by the initializer list, and
    // supplies the starting text.
    Riga(g, 0, M::Etichetta(44020), m_base = Edit("base", m_modello.Base), mm);
    Riga(g, 1, M::Etichetta(44030), m_altezza = Edit("altezza", m_modello.Altezza), mm);
    Riga(g, 2, M::Etichetta(910040), m_lunghezza = Edit("lunghezza", m_modello.Lunghezza), mm);
    Riga(g, 3, M::Etichetta(910050), m_x = Edit("posX", m_modello.PosX), mm);
    Riga(g, 4, M::Etichetta(910055), m_y = Edit("posY", m_modello.PosY), mm);
    Riga(g, 5, M::Etichetta(910057), m_z = Edit("posZ", m_modello.PosZ), mm);
    // The profile and panel-thickness rows stay hidden and empty.
    m_profilo = new QComboBox;
    m_spessore = new QComboBox;
    auto* lp = new QLabel(M::Etichetta(155000));
    auto* ls = new QLabel(M::Etichetta(26060));
    g->addWidget(lp, 6, 0);
    g->addWidget(m_profilo, 6, 1);
    g->addWidget(ls, 7, 0);
    g->addWidget(m_spessore, 7, 1);
    // The casts are needed because the braced list must have one element type, and it mixes labels
    // and combos.
    for (QWidget* w : {static_cast<QWidget*>(lp), static_cast<QWidget*>(ls), static_cast<QWidget*>(m_profilo),
                       static_cast<QWidget*>(m_spessore)})
        w->hide();
    // The X and Y positions are for display: the user cannot change them, though accept() still
    // reads their texts back with the others.
    m_x->setEnabled(false);
    m_y->setEnabled(false);
    m_z->setEnabled(true);
    m_lunghezza->setEnabled(m_modello.LunghezzaAbilitata());
    auto* v = new QVBoxLayout(this);
    v->addWidget(gruppo);
    v->addWidget(Pulsanti(this, M::Etichetta(44040)));
}

// The model is filled before OnOK() judges it. When it refuses, the dialog stays open, the edits
// keep what was typed and the model holds those values until the next attempt.
void CDlgDimModulo::accept() {
    m_modello.Base = NumeroEdit(m_base);
    m_modello.Altezza = NumeroEdit(m_altezza);
    m_modello.Lunghezza = NumeroEdit(m_lunghezza);
    m_modello.PosX = NumeroEdit(m_x);
    m_modello.PosY = NumeroEdit(m_y);
    m_modello.PosZ = NumeroEdit(m_z);
    if (m_modello.OnOK() == IDOK) QDialog::accept();
}

// ---- the unit's outer sizes ----------------------------------------------------------

CDlgSetDimZan::CDlgSetDimZan(COffer& offerta, QWidget* parent) : QDialog(parent), m_modello(offerta) {
    setWindowTitle(Testo(43130, "Dimensioni Zan"));
    const QString unita = m_modello.TestoUnita();
    const QString base = Testo(44020, "Base"), altezza = Testo(44030, "Altezza");
    auto* mandata = new QGroupBox(Testo(44000, "Mandata"));
    auto* gm = new QGridLayout(mandata);
    Riga(gm, 0, base, m_baseMandata = Edit("baseMandata", m_modello.BaseMandata), unita);
    Riga(gm, 1, altezza, m_altezzaMandata = Edit("altezzaMandata", m_modello.AltezzaMandata), unita);
    auto* ripresa = new QGroupBox(Testo(44010, "Ripresa"));
    auto* gr = new QGridLayout(ripresa);
    Riga(gr, 0, base, m_baseRipresa = Edit("baseRipresa", m_modello.BaseRipresa), unita);
    Riga(gr, 1, altezza, m_altezzaRipresa = Edit("altezzaRipresa", m_modello.AltezzaRipresa), unita);
    m_baseRipresa->setEnabled(false);
    m_altezzaRipresa->setEnabled(false);
    // textEdited fires for the user's typing and not for setText(), and it fires at each
    // keystroke: typing 1200 calls the model with 1, 12, 120 and 1200. A field cleared on the way
    // to a new number is skipped, so the model is not called with 0 and the return width keeps its
    // last text.
    connect(m_baseMandata, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t.trimmed().isEmpty()) return;
        m_modello.OnBaseMandataCambiata(NumeroEdit(m_baseMandata));
        m_baseRipresa->setText(m_baseMandata->text());
    });
    auto* v = new QVBoxLayout(this);
    v->addWidget(mandata);
    v->addWidget(ripresa);
    v->addWidget(Pulsanti(this, Testo(44040, "Annulla")));
}

// These come from the model and not from the edits: a typed supply height arrives there only
// through accept(), so read them after the dialog has closed with OK.
std::array<double, 4> CDlgSetDimZan::Dimensioni() const {
    return {m_modello.BaseMandata, m_modello.AltezzaMandata, m_modello.BaseRipresa, m_modello.AltezzaRipresa};
}

void CDlgSetDimZan::accept() {
    m_modello.BaseMandata = NumeroEdit(m_baseMandata);
    m_modello.AltezzaMandata = NumeroEdit(m_altezzaMandata);
    m_modello.BaseRipresa = NumeroEdit(m_baseRipresa);
    m_modello.AltezzaRipresa = NumeroEdit(m_altezzaRipresa);
    if (m_modello.OnOK() == IDOK) {
        QDialog::accept();
        return;
    }
    // Reached only when the model refuses. The return edits are disabled, so they are filled again
    // from the model in case OnOK() changed its values; the supply edits keep the user's text.
    m_baseRipresa->setText(Numero(m_modello.BaseRipresa));
    m_altezzaRipresa->setText(Numero(m_modello.AltezzaRipresa));
}

// ---- silencer splitters --------------------------------------------------------------

CDlgDimSilenziatore::CDlgDimSilenziatore(CSilenziatore& silenziatore, QWidget* parent)
    : QDialog(parent), m_modello(silenziatore) {
    setWindowTitle(Testo(800000, "Dimensioni setti"));
    const QString mm = QStringLiteral("mm");
    auto* g = new QGridLayout;
    m_larghezza = new QComboBox;
    m_larghezza->setObjectName(QStringLiteral("larghezza"));
    m_laterale = new QComboBox;
    m_laterale->setObjectName(QStringLiteral("laterale"));
    // Both combos offer the same widths. The number is stored as item data, so the code never has
    // to parse the "mm" text.
    for (int l : CDlgDimSilenziatoreModel::LarghezzeSetti()) {
        m_larghezza->addItem(QStringLiteral("%1 mm").arg(l), l);
        m_laterale->addItem(QStringLiteral("%1 mm").arg(l), l);
    }
    // The item data are ints, so the model's width is cast before the search: 200.0 looks for 200.
    SelezionaNumero(m_larghezza, int(m_modello.LarghezzaSetti));
    SelezionaNumero(m_laterale, int(m_modello.LarghezzaLaterale));
    Riga(g, 0, Testo(800010, "Altezza setti"), m_altezza = Edit("altezza", m_modello.AltezzaSetti), mm);
    // The distance has its own text format, shared with MostraDistanza(), so this edit is built by
    // hand and needs its name and validator set here.
    m_distanza = new QLineEdit(TestoDistanza(m_modello.DistanzaSetti));
    m_distanza->setObjectName(QStringLiteral("distanza"));
    SoloNumeri(m_distanza, false);
    Riga(g, 1, Testo(800020, "Distanza tra i setti"), m_distanza, mm);
    Riga(g, 2, Testo(800040, "Larghezza setti"), m_larghezza);
    Riga(g, 3, Testo(800050, "Larghezza setti laterali"), m_laterale);
    Riga(g, 4, Testo(800060, "Numero setti"), m_numero = Edit("numero", m_modello.NumeroSetti, true));
    for (QComboBox* c : {m_larghezza, m_laterale}) {
        // The flag is captured by value and tells the model which of the two widths changed, so
        // one handler serves both combos.
        const bool laterale = c == m_laterale;
        connect(c, &QComboBox::activated, this, [this, c, laterale](int) {
            // The typed distance goes into the model first. MostraDistanza() overwrites the edit
            // afterwards, and without this step a distance typed but not yet confirmed could be
            // lost.
            m_modello.DistanzaSetti = NumeroEdit(m_distanza);
            m_modello.OnLarghezza(c->currentData().toDouble(), laterale);
            MostraDistanza();
        });
    }
    connect(m_numero, &QLineEdit::textEdited, this, [this](const QString& t) {
        m_modello.DistanzaSetti = NumeroEdit(m_distanza);
        // Emptiness is passed separately because NumeroEdit() gives 0 both for an empty edit and
        // for a typed "0".
        m_modello.OnNumero(int(NumeroEdit(m_numero)), t.trimmed().isEmpty());
        MostraDistanza();
    });
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addWidget(Pulsanti(this, Testo(600070, "Annulla")));
}

void CDlgDimSilenziatore::MostraDistanza() {
    m_distanza->setText(TestoDistanza(m_modello.DistanzaSetti));
}

void CDlgDimSilenziatore::accept() {
    m_modello.AltezzaSetti = NumeroEdit(m_altezza);
    m_modello.DistanzaSetti = NumeroEdit(m_distanza);
    // A width the combos do not list selects nothing: the model keeps it.
    if (m_larghezza->currentIndex() >= 0) m_modello.LarghezzaSetti = m_larghezza->currentData().toDouble();
    if (m_laterale->currentIndex() >= 0) m_modello.LarghezzaLaterale = m_laterale->currentData().toDouble();
    // The validator of this edit lets only whole numbers through, so the conversion drops no
    // decimals.
    m_modello.NumeroSetti = short(NumeroEdit(m_numero));
    if (m_modello.OnOK() == IDOK) QDialog::accept();
}

// ---- fan production settings ---------------------------------------------------------

CDlgVentilatore::CDlgVentilatore(CVentMandata* ventilatore, QWidget* parent)
    : QDialog(parent), m_modello(ventilatore) {
    setWindowTitle(Testo(810010, "Impostazioni ventilatore"));
    const QString mm = QStringLiteral("mm");
    auto* g = new QGridLayout;
    Riga(g, 0, Testo(810000, "Lunghezza diaframma"),
         m_diaframma = Edit("diaframma", m_modello.LunghezzaDiaframma, true), mm);
    Riga(g, 1, Testo(810020, "Spostamento Y in pianta"),
         m_spostamento = Edit("spostamentoY", m_modello.SpostamentoY), mm);
    m_altezza1 = Edit("altezza1", m_modello.AltezzaProfilo1);
    m_altezza2 = Edit("altezza2", m_modello.AltezzaProfilo2);
    m_lista1 = new QComboBox;
    m_lista1->setObjectName(QStringLiteral("lista1"));
    m_lista2 = new QComboBox;
    m_lista2->setObjectName(QStringLiteral("lista2"));
    // Builds one height row with the edit and the combo in the same cell: the combo shows when the
    // list has entries, the edit when it is empty. `altezza` must refer to a member of the model,
    // because the handler connected below keeps the reference after the constructor ends; a local
    // variable would dangle.
    const auto riga = [&](int r, const QString& testo, QLineEdit* edit, QComboBox* combo,
                          const std::vector<int>& lista, double& altezza) {
        auto* l = new QLabel(testo);
        auto* u = new QLabel(mm);
        g->addWidget(l, r, 0);
        g->addWidget(edit, r, 1);
        g->addWidget(combo, r, 1);
        g->addWidget(u, r, 2);
        for (int h : lista)
            combo->addItem(QString::number(h), h);
        const bool conLista = !lista.empty();
        edit->setVisible(!conLista);
        combo->setVisible(conLista);
        if (conLista) {
            combo->setCurrentIndex(CDlgVentilatoreModel::IndiceCorrente(lista, int(altezza)));
            // The selected height goes back to the model at once, so the model matches the combo
            // even if the user never touches it.
            altezza = combo->currentData().toInt();
        }
        // This handler is the only way a later choice reaches the model, as accept() does not read
        // the combos.
        connect(combo, &QComboBox::activated, this,
                [combo, &altezza](int) { altezza = combo->currentData().toInt(); });
        return std::array<QWidget*, 4>{l, edit, combo, u};
    };
    riga(2, QStringLiteral("Altezza profilo pannello"), m_altezza1, m_lista1, m_modello.AltezzePannello,
         m_modello.AltezzaProfilo1);
    const auto fan = riga(3, QStringLiteral("Altezza profilo ventilatore"), m_altezza2, m_lista2,
                          m_modello.AltezzeVentilatore, m_modello.AltezzaProfilo2);
    // The row is hidden after it is built, since riga() sets the visibility of the edit and the
    // combo itself and would undo an earlier hide.
    if (!m_modello.RigaProfiloVentilatoreVisibile())
        for (QWidget* w : fan)
            w->hide();
    m_divisione = new QCheckBox(QStringLiteral("Divisione std pannellatura"));
    m_divisione->setObjectName(QStringLiteral("divisione"));
    m_divisione->setChecked(m_modello.DivisioneStd);
    g->addWidget(m_divisione, 4, 0, 1, 3);
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addWidget(Pulsanti(this, Testo(600070, "Annulla")));
}

void CDlgVentilatore::accept() {
    // Without a fan the dialog closes with nothing written to the model and without calling
    // OnOK().
    if (!m_modello.HaVentilatore()) {
        QDialog::accept();
        return;
    }
    m_modello.LunghezzaDiaframma = int(NumeroEdit(m_diaframma));
    m_modello.SpostamentoY = NumeroEdit(m_spostamento);
    // The edit counts only when there is no list. With a list it is hidden and still holds its
    // starting text: if it showed 50 and the user picked 60 in the combo, reading it here would
    // put 50 back. The same holds for the fan profile below.
    if (m_modello.AltezzePannello.empty()) m_modello.AltezzaProfilo1 = NumeroEdit(m_altezza1);
    if (m_modello.AltezzeVentilatore.empty()) m_modello.AltezzaProfilo2 = NumeroEdit(m_altezza2);
    m_modello.DivisioneStd = m_divisione->isChecked();
    if (m_modello.OnOK() == IDOK) QDialog::accept();
}

} // namespace zan
