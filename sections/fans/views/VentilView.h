#pragma once
// The fan selection page (dialog 173): on the left the section's option
// grid, on the right the fan's requirements (air flow, static pressures,
// motor margin), the maker, series and motor-type selections, the
// arrangement controls (per-fan share, fan wall, PMBlue, inverted fan), the
// grid of the fans found and the buttons "Seleziona" and "Graph". It shows
// the state the selection (CVentilSelezione) keeps and forwards every user
// action, message and document hint to it; the rules are the selection's.
// The form scrolls inside its page, so a small section pane clips nothing.
// Every control is reachable by its dialog id (object name "ctl<id>").
#include "platform/ui/Hints.h"
#include "sections/fans/VentilSelezione.h"
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/TabFormView.h"

#include <functional>
#include <map>
#include <memory>

class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace zan {

class CSectionGrid;
class CVentMandata;
class Profile;
namespace grid {
class GridTableView;
}

class CVentilView : public CPaginaSezione, public CBaseView, public CHintObserver, public IVistaVentil {
    Q_OBJECT
public:
    explicit CVentilView(QWidget* parent = nullptr);
    ~CVentilView() override;

    QWidget* Control(int id) const;
    CVentMandata* Ventilatore() const;
    // The selection the page shows; null before the initial update.
    CVentilSelezione* Selezione() const { return m_sel.get(); }
    CSectionGrid* GrigliaOpzioni() const { return m_opzioni; }
    grid::GridTableView* GrigliaRisultati() const { return m_risultati; }
    QScrollArea* Scorrimento() const { return m_scroll; }
    // The pixels per inch the grids size for (0: the screen's).
    void SetPixelPerPollice(int dpi);

    // How the fan curve dialog runs (modally by default; on a platform
    // without a display it is not shown). The window layer may route it
    // through its dialog runner.
    using EseguiDialogo = std::function<int(QDialog& dialog)>;
    static void SetEseguiGrafico(EseguiDialogo esegui);
    // The main window's property refresh (its status texts and the unit's
    // property pane), run once a fan has been taken into the section: by a
    // tick in the result grid, message 1040 or a selection run. None by
    // default; the window layer gives the main window's.
    using AggiornaProprieta = std::function<void()>;
    static void SetAggiornaProprieta(AggiornaProprieta aggiorna);
    // The program's profile, which keeps the result grid's column widths
    // ("Ventilatore") and the motor margin switch (Options\FF). None by
    // default (default widths, nothing kept); the window layer gives the
    // program's. A page takes it at its first showing.
    static void SetProfilo(Profile* profilo);

    // ---- The handlers: each reads its control into the selection and runs
    // the selection's operation, then shows the selection's state.
    virtual void OnCalcola();                              // "Seleziona" (3)
    virtual void OnCambioTipoMotore();                     // 1016
    virtual void OnCambioProduttore(bool produttore);      // 1177 (true) or 1178
    virtual void OnGrafico();                              // "Graph" (1223)
    virtual void OnKillFocusPercentuale();                 // focus leaves 1270
    virtual void OnCambioZWall();                          // 1294
    virtual void OnInverti();                              // 1269
    virtual void OnPMBlue();                               // 1272
    virtual void OnCambioOpzione(int riga, int colonna);   // 1030 from the option grid
    virtual int OnSceltaVentilatore(int indice, int riga); // 1040
    virtual void OnClickGriglia(int riga, int colonna);    // a tick in the result grid
    // Before the page goes: the result grid's column widths into the profile.
    virtual void OnDestroy();

    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override;
    void OnUpdate(CHintObserver* sender, long hint, CHintObj* payload) override;

    // ---- What the selection asks of its window ----
    void MostraControlli() override;
    void RidisegnaGriglia() override;
    void Aggiorna(int wParam, int lParam) override;
    void InviaHint(long hint, bool unita) override;
    void CursoreAttesa(bool attesa) override;
    void MostraGrafico() override;
    int PixelPerPollice() const override;

protected:
    void OnInitialUpdate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class W> W* controllo(int id, int testo = -1);
    QLineEdit* edit(int id);
    QComboBox* lista(int id);
    QLabel* didascalia(int testo);
    void costruisci();
    void collega();
    void mostraSelezione(int id, const SelezioneVentil& s);
    SelezioneVentil* selezioneDi(int id) const;
    // The result grid's widths, hidden columns and heading after a redraw.
    void impostaColonne();
    void dopoAzione();
    // After an action that may have taken a fan: the main window's
    // properties, when the section holds a chosen fan and the unit is not
    // loading.
    void proprietaDopoScelta();

    QScrollArea* m_scroll = nullptr;
    QWidget* m_modulo = nullptr;
    std::map<int, QWidget*> m_controlli;
    CSectionGrid* m_opzioni = nullptr;
    grid::GridTableView* m_risultati = nullptr;
    std::unique_ptr<CVentilSelezione> m_sel;
    int m_dpi = 0;
    int m_caricando = 0;    // showing the selection's state: the widgets' signals change nothing
    int m_attesa = 0;       // wait cursors set
    bool m_colonne = false; // laying out the result grid's columns
    bool m_chiusa = false;  // OnDestroy ran
    Connection m_hints;
};

} // namespace zan
