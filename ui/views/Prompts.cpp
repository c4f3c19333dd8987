/*
 * Three small modal prompts: the offer number, the order number with its product code, and the
 * password. Their accept overrides check the input first and call QDialog::accept when it passes;
 * otherwise a message appears and the prompt stays open with its text. The caller sets limits,
 * expected values or check functions before running a prompt and reads the result fields after OK.
 * The offer number prompt is reached through a callback stored in the offer, so the offer can ask
 * for a number without knowing the dialog.
 */
#include "ui/views/Prompts.h"

#include "foundation/controls/views/EditH.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "reports/BillStore.h"
#include "ui/views/DialogRunner.h"

#include <QCheckBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <limits>

namespace zan {

namespace {
// Lays the dialog out: its fields above its OK and Cancel buttons, which
// accept and reject it. The buttons.
QDialogButtonBox* ConPulsantiOkAnnulla(QDialog& dialog, QLayout* campi) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // QDialog::accept is virtual, so the button reaches the override of the prompt at hand and its
    // checks run before the dialog closes.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(campi);
    layout->addWidget(buttons);
    return buttons;
}
} // namespace

// ---- Offer number ------------------------------------------------------------------

CDlgNumeroOfferta::CDlgNumeroOfferta(QWidget* parent)
    : QDialog(parent), m_edit(new controls::CEditHNum(this)) {
    setObjectName(QStringLiteral("CDlgNumeroOfferta"));
    setWindowTitle(theTextTable.Text(12520));
    m_edit->setObjectName(QStringLiteral("1009"));
    auto* etichetta = new QLabel(theTextTable.Text(28010), this);
    etichetta->setObjectName(QStringLiteral("1164"));
    auto* form = new QFormLayout;
    form->addRow(etichetta, m_edit);
    ConPulsantiOkAnnulla(*this, form);
}

// Both limits are allowed values. They are tested on the number as typed, before the cast to int:
// with a maximum of 32767, 32768 is refused and never cut down. An edit without a number is
// refused too, and m_nNumero keeps its earlier value.
bool CDlgNumeroOfferta::LeggiControlli() {
    const std::optional<double> n = m_edit->GetNumber();
    if (!n || *n < m_nMinimo || *n > m_nMassimo) {
        MessageBox(theTextTable.Text(26494), {}, MsgButtons::Ok, MsgIcon::Warning);
        m_edit->setFocus();
        return false;
    }
    m_nNumero = int(*n);
    return true;
}

void CDlgNumeroOfferta::ScriviControlli() {
    m_edit->setText(QString::number(m_nNumero));
}

// Fills the edit on showing, so a number set after construction still appears.
void CDlgNumeroOfferta::showEvent(QShowEvent* event) {
    ScriviControlli();
    QDialog::showEvent(event);
}

void CDlgNumeroOfferta::accept() {
    if (LeggiControlli()) QDialog::accept();
}

void InstallChiediNumeroOfferta(COffer& offer, QWidget* parent) {
    // The callback outlives this call and keeps the bare parent pointer, so the parent must live
    // as long as the callback can be used. False means the user cancelled, and progr is then
    // untouched.
    offer.ChiediNumeroOfferta = [parent](short& progr) {
        CDlgNumeroOfferta dlg(parent);
        // The offer keeps its number in 16 bits: the prompt refuses what does
        // not fit, so that its OK always goes on with the save.
        dlg.m_nMinimo = 0;
        dlg.m_nMassimo = std::numeric_limits<short>::max();
        dlg.m_nNumero = progr;
        // Done here as well as on showing, so the edit holds the number even if the dialog is
        // answered without being shown.
        dlg.ScriviControlli();
        if (RunDialog(dlg, QStringLiteral("CDlgNumeroOfferta")) != QDialog::Accepted) return false;
        // The cast loses nothing, because the limits above keep the number between 0 and 32767.
        progr = short(dlg.m_nNumero);
        return true;
    };
}

// ---- Order number ----------------------------------------------------------------

QString TestoNumeroCommessaLungo() {
    return QStringLiteral("Il numero di commessa può avere solo quattro caratteri");
}

namespace {
int numeroDi(const QLineEdit* edit) {
    // An empty edit counts as 0.
    return edit->text().trimmed().isEmpty() ? 0 : edit->text().trimmed().toInt();
}
} // namespace

CDlgNumOrdine::CDlgNumOrdine(const COffer& offerta, CDBCmdBase* sessione, QWidget* parent)
    : QDialog(parent), m_offerta(offerta), m_sessione(sessione), m_numero(new QLineEdit(this)),
      m_anno(new QLineEdit(this)), m_codice(new QLineEdit(this)), m_quadri(new QCheckBox(this)) {
    setObjectName(QStringLiteral("CDlgNumOrdine"));
    setWindowTitle(theTextTable.Text(60141).trimmed().isEmpty() ? QStringLiteral("Generazione distinta base")
                                                                : theTextTable.Text(60141));
    m_numero->setObjectName(QStringLiteral("1009"));
    m_anno->setObjectName(QStringLiteral("1011"));
    m_codice->setObjectName(QStringLiteral("1010"));
    m_quadri->setObjectName(QStringLiteral("1099"));
    // Digits only; five are let through so that the four-digit rule can say why.
    m_numero->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), m_numero));
    // The validators hold digits alone, at most five, so toInt in numeroDi cannot overflow.
    m_anno->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), m_anno));
    m_quadri->setText(theTextTable.Text(60145));
    auto* form = new QFormLayout;
    form->addRow(theTextTable.Text(60142), m_numero);
    form->addRow(theTextTable.Text(60143), m_anno);
    form->addRow(theTextTable.Text(60144), m_codice);
    form->addRow(QString(), m_quadri);
    ConPulsantiOkAnnulla(*this, form);
    // Sets the start values before the signals are connected. The handlers listen to textEdited,
    // which setText does not emit, so later writes by the program do not call them either.
    Inizializza();
    // The edit being typed in keeps its text; the code follows it.
    connect(m_numero, &QLineEdit::textEdited, this, &CDlgNumOrdine::numeroModificato);
    connect(m_anno, &QLineEdit::textEdited, this, &CDlgNumOrdine::annoModificato);
    connect(m_quadri, &QCheckBox::clicked, this, [this] {
        LeggiControlli();
        aggiornaCodice();
    });
}

bool CDlgNumOrdine::Quadri() const {
    return m_quadri->isChecked();
}

// Starts from number 0 and the current year, with the code formatted to match, so the three edits
// agree from the beginning.
void CDlgNumOrdine::Inizializza() {
    m_nAnno = now().date().year();
    m_nNumero = 0;
    m_strCodice = m_offerta.FormatNumeroOrdine(0, Quadri() ? 1 : 0, m_nAnno);
    ScriviControlli();
}

// The code is taken as it stands in its edit, so a code typed by hand counts on OK. It lasts until
// the number, the year or the box changes, when aggiornaCodice writes a new one over it.
void CDlgNumOrdine::LeggiControlli() {
    m_nNumero = numeroDi(m_numero);
    m_nAnno = numeroDi(m_anno);
    m_strCodice = m_codice->text().trimmed();
}

void CDlgNumOrdine::ScriviControlli() {
    m_numero->setText(QString::number(m_nNumero));
    m_anno->setText(QString::number(m_nAnno));
    m_codice->setText(m_strCodice);
}

// Writes the code edit alone. ScriviControlli would also rewrite the edit in use: a number just
// emptied counts as 0 and would turn into "0" under the cursor.
void CDlgNumOrdine::aggiornaCodice() {
    m_strCodice = m_offerta.FormatNumeroOrdine(m_nNumero, Quadri() ? 1 : 0, m_nAnno);
    m_codice->setText(m_strCodice);
}

void CDlgNumOrdine::numeroModificato() {
    m_nNumero = numeroDi(m_numero);
    // Past the limit the code is left as it was: typing 12345 after 1234 shows the message and
    // keeps the code for 1234. The long number stays in the edit, and accept refuses it again.
    if (m_nNumero <= kNumeroMassimo)
        aggiornaCodice();
    else
        MessageBox(TestoNumeroCommessaLungo(), {}, MsgButtons::Ok, MsgIcon::Warning);
}

void CDlgNumOrdine::annoModificato() {
    m_nAnno = numeroDi(m_anno);
    aggiornaCodice();
}

// The order matters: the number is checked before the database is asked, and the user is asked
// about replacing a bill after one has been found.
void CDlgNumOrdine::accept() {
    LeggiControlli();
    if (m_nNumero > kNumeroMassimo) {
        MessageBox(TestoNumeroCommessaLungo(), {}, MsgButtons::Ok, MsgIcon::Warning);
        m_numero->setFocus();
        return;
    }
    // Forgets the answer to an earlier attempt, so a bill accepted for replacement under another
    // code is not carried over.
    m_sostituisci.reset();
    std::optional<int> trovata;
    // A search function set by the caller goes before the session. The result says whether the
    // search worked, and trovata whether a bill exists. With neither a function nor a session the
    // search counts as failed, and OK is refused instead of taking the code as free.
    const bool cercato = m_cerca      ? m_cerca(m_strCodice, trovata)
                         : m_sessione ? CercaDistintaEsistente(*m_sessione, m_strCodice, trovata)
                                      : false;
    if (!cercato) {
        MessageBox(QStringLiteral("Impossibile effettuare verifica esistenza codice prodotto finito.\n"
                                  "Verificare connessione al database"),
                   {}, MsgButtons::Ok, MsgIcon::Error);
        return;
    }
    if (trovata) {
        const int risposta = MessageBox(
            QStringLiteral("Attenzione. Esiste già una distinta base già esportata con questo codice.\n"
                           "Continuando verrà eliminata la distinta vecchia.\nSi desidera continuare ?"),
            {}, MsgButtons::YesNo, MsgIcon::Question);
        // Anything but Yes returns to the prompt with m_sostituisci empty, so another code can be
        // tried.
        if (risposta != IDYES) return;
        // Deleted by the creation, inside its transaction: a creation that
        // fails keeps the old bill.
        m_sostituisci = trovata;
    }
    QDialog::accept();
}

// ---- Password ------------------------------------------------------------------------

CDlgPassword::CDlgPassword(QWidget* parent) : QDialog(parent), m_edit(new QLineEdit(this)) {
    setObjectName(QStringLiteral("CDlgPassword"));
    setWindowTitle(QStringLiteral("Password"));
    m_edit->setObjectName(QStringLiteral("1248"));
    m_edit->setEchoMode(QLineEdit::Password);
    auto* campo = new QVBoxLayout;
    campo->addWidget(m_edit);
    m_annulla = ConPulsantiOkAnnulla(*this, campo)->button(QDialogButtonBox::Cancel);
    const QString annulla = theTextTable.Text(25150);
    // A blank text from the table leaves the button with its standard caption.
    if (!annulla.trimmed().isEmpty()) m_annulla->setText(annulla);
}

void CDlgPassword::accept() {
    m_strPassword = m_edit->text();
    // A check function, when set, decides alone and m_strAtteso is not looked at. Otherwise the
    // text must match exactly: it is not trimmed, so upper and lower case and spaces count.
    const bool giusto = m_verifica ? m_verifica(m_strPassword) : m_strPassword == m_strAtteso;
    if (!giusto) {
        MessageBox(theTextTable.Text(25160), {}, MsgButtons::Ok, MsgIcon::Warning);
        m_edit->setFocus();
        return;
    }
    QDialog::accept();
}

} // namespace zan
