#pragma once
// Small prompts: the offer number asked when a new offer is saved, the job
// number and finished-product code asked before a stored bill of materials
// is created, and the access-code prompt that guards the size wizard's
// advanced parameters.
#include <QDialog>
#include <QString>

#include <functional>
#include <limits>

#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace zan {

class CDBCmdBase;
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

// The job of a new stored bill (dialog 324): job number (edit 1009), year
// (1011), the finished-product code that follows them (1010) and the
// unit-with-controls box (1099). OK refuses a job number of five digits and
// looks for a stored bill of the same product code: the user either agrees
// to replace it (its IDDIST is handed to the creation, which deletes it in
// its own transaction) or stays in the dialog.
class CDlgNumOrdine : public QDialog {
    Q_OBJECT
public:
    // `sessione`: the ERP session the lookup runs on (null: the lookup fails).
    CDlgNumOrdine(const COffer& offerta, CDBCmdBase* sessione, QWidget* parent = nullptr);

    int m_nNumero = 0;
    int m_nAnno = 0;
    QString m_strCodice;
    static constexpr int kNumeroMassimo = 9999;
    // The lookup of a stored bill by product code (false: it could not run);
    // unset: CercaDistintaEsistente on the session.
    std::function<bool(const QString& codice, std::optional<int>& idDist)> m_cerca;

    // Current year, code of job 0.
    void Inizializza();
    // The controls into the fields and back.
    void LeggiControlli();
    void ScriviControlli();
    bool Quadri() const;
    // The earlier bill of the same product code the user agreed to replace.
    std::optional<int> DistintaDaSostituire() const { return m_sostituisci; }

    QLineEdit* EditNumero() const { return m_numero; }
    QLineEdit* EditAnno() const { return m_anno; }
    QLineEdit* EditCodice() const { return m_codice; }
    QCheckBox* CheckQuadri() const { return m_quadri; }

    void accept() override;

private:
    void aggiornaCodice();
    void numeroModificato();
    void annoModificato();

    const COffer& m_offerta;
    CDBCmdBase* m_sessione;
    std::optional<int> m_sostituisci;
    QLineEdit* m_numero;
    QLineEdit* m_anno;
    QLineEdit* m_codice;
    QCheckBox* m_quadri;
};

// The text the dialog shows for a job number of five digits.
QString TestoNumeroCommessaLungo();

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
