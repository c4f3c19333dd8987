#include "ui/views/Prompts.h"

#include "foundation/controls/views/EditH.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "ui/views/DialogRunner.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace zan {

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
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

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

void CDlgNumeroOfferta::showEvent(QShowEvent* event) {
    ScriviControlli();
    QDialog::showEvent(event);
}

void CDlgNumeroOfferta::accept() {
    if (LeggiControlli()) QDialog::accept();
}

void InstallChiediNumeroOfferta(COffer& offer, QWidget* parent) {
    offer.ChiediNumeroOfferta = [parent](short& progr) {
        CDlgNumeroOfferta dlg(parent);
        // The offer keeps its number in 16 bits: the prompt refuses what does
        // not fit, so that its OK always goes on with the save.
        dlg.m_nMinimo = 0;
        dlg.m_nMassimo = std::numeric_limits<short>::max();
        dlg.m_nNumero = progr;
        dlg.ScriviControlli();
        if (RunDialog(dlg, QStringLiteral("CDlgNumeroOfferta")) != QDialog::Accepted) return false;
        progr = short(dlg.m_nNumero);
        return true;
    };
}

// ---- Password ------------------------------------------------------------------------

CDlgPassword::CDlgPassword(QWidget* parent) : QDialog(parent), m_edit(new QLineEdit(this)) {
    setObjectName(QStringLiteral("CDlgPassword"));
    setWindowTitle(QStringLiteral("Password"));
    m_edit->setObjectName(QStringLiteral("1248"));
    m_edit->setEchoMode(QLineEdit::Password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_annulla = buttons->button(QDialogButtonBox::Cancel);
    const QString annulla = theTextTable.Text(25150);
    if (!annulla.trimmed().isEmpty()) m_annulla->setText(annulla);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
}

void CDlgPassword::accept() {
    m_strPassword = m_edit->text();
    const bool giusto = m_verifica ? m_verifica(m_strPassword) : m_strPassword == m_strAtteso;
    if (!giusto) {
        MessageBox(theTextTable.Text(25160), {}, MsgButtons::Ok, MsgIcon::Warning);
        m_edit->setFocus();
        return;
    }
    QDialog::accept();
}

} // namespace zan
