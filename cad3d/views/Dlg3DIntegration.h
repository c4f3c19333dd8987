#pragma once
// The 3D export dialog (template 10133): engine, library folder, module and
// options, and "Crea modello solido". Every rule lives in CExport3DModel;
// the dialog copies its widgets into the model before a build and shows the
// model's state after the opening and each engine change.
#include "cad3d/Export3DDialog.h"

#include <QDialog>
#include <functional>
#include <map>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace zan {
class COffer;
}

namespace zan::cad3d {

class CDlg3DIntegration : public QDialog {
    Q_OBJECT
public:
    // pixelsPerInch <= 0: the screen's.
    explicit CDlg3DIntegration(CExport3DModel::Host host, QWidget* parent = nullptr, int pixelsPerInch = 0);
    ~CDlg3DIntegration() override;

    // Set by the opener before the dialog runs.
    void SetOfferta(COffer* offerta) { m_modello.SetOfferta(offerta); }
    CExport3DModel& modello() { return m_modello; }
    // A control by id (0 none).
    QWidget* Controllo(int id) const;
    // The opening; runs once, when the dialog is first shown.
    void Apri();
    // Picks a folder for the library box (a folder chooser by default; tests
    // replace it). Empty: the user cancelled.
    std::function<QString(QWidget* parent)> sceltaCartella;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QRect Rettangolo(int x, int y, int w, int h) const;
    void LeggiControlli();
    void MostraStato();
    void Sfoglia();

    CExport3DModel m_modello;
    double m_dScala = 1.0;
    bool m_bAperto = false;
    bool m_bAggiornamento = false;
    std::map<int, QWidget*> m_controlli;
    QComboBox *m_motore = nullptr, *m_moduli = nullptr;
    QLineEdit* m_libreria = nullptr;
};

} // namespace zan::cad3d
