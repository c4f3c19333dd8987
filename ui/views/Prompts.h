#pragma once
// Two small prompts: the offer number asked when a new offer is saved, and
// the access-code prompt that guards the size wizard's advanced parameters.
#include <QDialog>
#include <QString>

#include <functional>
#include <limits>

class QLineEdit;
class QPushButton;

namespace zan {

class COffer;
namespace controls {
class CEditHNum;
}

// The offer number of a new offer (edit 1009), preset by the caller.
class CDlgNumeroOfferta : public QDialog {
    Q_OBJECT
public:
    explicit CDlgNumeroOfferta(QWidget* parent = nullptr);

    int m_nNumero = 0;
    // The numbers OK accepts; another shows text 26494 and keeps the prompt open.
    int m_nMinimo = std::numeric_limits<int>::min();
    int m_nMassimo = std::numeric_limits<int>::max();

    // The control values into the fields (false: the number is no number,
    // and a message said so) and back.
    bool LeggiControlli();
    void ScriviControlli();
    controls::CEditHNum* EditNumero() const { return m_edit; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    controls::CEditHNum* m_edit;
};

// Shows CDlgNumeroOfferta when the offer saves a new offer: the proposed
// number preset, the typed one taken on OK; Cancel stops the save.
void InstallChiediNumeroOfferta(COffer& offer, QWidget* parent = nullptr);

// A password prompt (edit 1248). The check answers whether the typed text
// is the right one; without a check the typed text must equal the expected
// text exactly. A wrong entry shows text 25160 and keeps the prompt open.
class CDlgPassword : public QDialog {
    Q_OBJECT
public:
    explicit CDlgPassword(QWidget* parent = nullptr);

    QString m_strPassword; // typed
    QString m_strAtteso;   // expected (used without a check)
    std::function<bool(const QString&)> m_verifica;

    QLineEdit* EditPassword() const { return m_edit; }
    QPushButton* Annulla() const { return m_annulla; }

    void accept() override;

private:
    QLineEdit* m_edit;
    QPushButton* m_annulla;
};

} // namespace zan
