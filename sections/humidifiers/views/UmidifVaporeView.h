#pragma once
// CUmidifVaporeView: the steam humidifier's page (dialog 143). Beside the
// option grid (the variant, the separator, the chamber) it shows the
// inlet and outlet state, the steam flow and the increase it gives, and for
// the producer variant the control, model, supply and water choices; the
// selection command (1080) and the inlet from upstream (1050, "Tratt.").
// Which controls show follows the variant. The rules are the section's
// (CUmidifVapore::Seleziona, CambioAccessorio, DopoCaricamento); the page
// moves values between its controls and the section and shows the
// warning they answer. Controls carry their dialog ids.
#include "sections/framework/views/BaseView.h"

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QCheckBox;

namespace zan {

class CUmidifVapore;

class CUmidifVaporeView : public CBaseGrid {
    Q_OBJECT
public:
    explicit CUmidifVaporeView(QWidget* parent = nullptr);

    // Controls into the section (salva) or the section into the controls.
    void DoDataExchange(bool salva) override;
    // Button 1080: the selection of the variant.
    void OnSeleziona();
    // Button 1050: the inlet state from upstream.
    void OnTrattamento();
    void OnSelTipoControllo();
    void OnSelModello();
    void OnSelAlimentazione();
    void OnSelAcqua();
    void OnSelProduttore();
    // Shows the controls of the section's variant and hides the others.
    void MostraGruppo();
    // The moisture increase the page shows (edit 1033).
    double IncrementoVista() const { return m_incremento; }

    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override;

protected:
    void OnInitialUpdate() override;
    int OnCambioAccessorio(int row, int column) override;
    void OnHint(long hint, CHintObj* payload) override;

private:
    CUmidifVapore* vapore() const;
    void riempiModelli();
    void riempiProduttori();
    void avviso(int id);
    void ridisegna();

    QLineEdit* m_edit[4] = {}; // 1010 .. 1013
    QLineEdit* m_portata = nullptr;
    QLineEdit* m_dx = nullptr;
    QComboBox* m_controllo = nullptr;
    QComboBox* m_modello = nullptr;
    QComboBox* m_alimentazione = nullptr;
    QComboBox* m_acqua = nullptr;
    QComboBox* m_produttori = nullptr;
    QLabel* m_numeroProduttori = nullptr;
    QLabel* m_dxProduttore = nullptr;
    QLabel* m_avviso = nullptr;
    QCheckBox* m_stampa = nullptr;
    QPushButton* m_seleziona = nullptr;
    double m_incremento = 0;
};

} // namespace zan
