#pragma once
// The machining dialog of a wall panel (dialog 10119): panel kind, hinge
// side and the openings grid. Every rule lives in CLavorazioniModel; the
// dialog copies its widgets into the model's control values before each
// operation and shows the model's state afterwards.
#include "platform/grid/views/GridTableView.h"
#include "production/Lavorazioni.h"

#include <QDialog>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zan {

class CDlgLavorazioni : public QDialog {
    Q_OBJECT
public:
    // The openings grid: clicks and edits go to the model's grid state,
    // which reports them to the dialog with message 1054.
    class CMyGridLavWnd : public grid::GridTableView {
    public:
        CMyGridLavWnd(CLavorazioniModel::CMyGridLavWnd& stato, QWidget* parent);
        CLavorazioniModel::CMyGridLavWnd& stato() { return m_stato; }

    protected:
        void mousePressEvent(QMouseEvent* e) override;

    private:
        CLavorazioniModel::CMyGridLavWnd& m_stato;
    };

    CDlgLavorazioni(svilPann& pannello, infoPannelliSezione& modulo, int parete, QWidget* parent = nullptr,
                    int usoInterno = 0);
    ~CDlgLavorazioni() override;

    CLavorazioniModel& modello() { return *m_modello; }
    CBaseSect* Sezione() const { return m_modello->Sezione(); }
    // A control by id (the ids of CLavorazioniModel), for the tests and the window's own wiring.
    QWidget* Controllo(int id) const;
    CMyGridLavWnd* Griglia() const { return m_grid; }

    // The form's host callback: the dialog shown modally on the panel.
    static int Mostra(svilPann& pannello, infoPannelliSezione& modulo, int parete, CBaseSect*& sezioneTrovata,
                      QWidget* parent = nullptr, int usoInterno = 0);

    void accept() override;
    void reject() override;

private:
    void Comando(int id);
    void LeggiControlli();
    void MostraStato();

    std::unique_ptr<CLavorazioniModel> m_modello;
    CMyGridLavWnd* m_grid = nullptr;
    QRadioButton *m_circolare = nullptr, *m_rettangolare = nullptr;
    QLineEdit *m_dimX = nullptr, *m_dimY = nullptr, *m_posX = nullptr, *m_posY = nullptr;
    QCheckBox *m_aggiungiCheck = nullptr, *m_cerniera = nullptr;
    QRadioButton* m_tipo[3] = {};
    QPushButton *m_aggiungi = nullptr, *m_elimina = nullptr, *m_ok = nullptr, *m_annulla = nullptr;
    QGroupBox *m_gruppoForma = nullptr, *m_gruppoDimensione = nullptr, *m_gruppoPosizione = nullptr,
              *m_gruppoPannello = nullptr;
    QLabel *m_etichettaPosX = nullptr, *m_etichettaPosY = nullptr, *m_etichettaSpessore = nullptr;
    QComboBox* m_spessore = nullptr;
};

} // namespace zan
