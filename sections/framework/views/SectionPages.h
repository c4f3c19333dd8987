#pragma once
// The pages of the section tab views: what the pages share and the
// mixing-box page (dialog 210) (the option grid pages are in BaseView.h). Every control is reachable by its
// dialog id.
//
// The option grid of a page is the section accessory grid; a page reaches
// it through IGrigliaPagina (SetGriglia), and control 1004 is the place the
// grid window takes.
#include "platform/ui/Hints.h"
#include "sections/framework/views/TabFormView.h"

#include <map>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace zan {

class IGrigliaPagina;
class CSectionGrid;

// What the pages share: their controls by id, the option grid, the message
// label 1149 and its colours.
class CPaginaGriglia : public CPaginaSezione, public CHintObserver {
    Q_OBJECT
public:
    explicit CPaginaGriglia(QWidget* parent = nullptr);
    ~CPaginaGriglia() override;

    QWidget* Control(int id) const;
    // The page's option grid (not owned); the rules run only with one.
    void SetGriglia(IGrigliaPagina* griglia) { m_griglia = griglia; }
    IGrigliaPagina* Griglia() const { return m_griglia; }

    // The label's warning: the section's free text for mode 1 (low 16
    // bits), else the text of its warning id; written only when it changes.
    void Aggiorna(int mode, bool highlight);
    // On: dark red bold; off: navy, normal weight; nothing when unchanged.
    void SetEvidenziato(bool on);
    bool IsEvidenziato() const { return m_evidenziato; }

    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override;
    void OnUpdate(CHintObserver* sender, long hint, CHintObj* payload) override;

protected:
    virtual int OnCambioAccessorio(int row, int column) = 0;
    virtual void OnHint(long hint, CHintObj* payload) = 0;
    // A field the page shows and never reads back (the section length):
    // read-only, on the window's colour, so that it reads as a display.
    static void SoloLettura(QLineEdit* field);
    template <class W> W* aggiungi(int id, W* w) {
        m_controlli[id] = w;
        w->setObjectName(QStringLiteral("ctl%1").arg(id));
        return w;
    }
    QVBoxLayout* m_layout;
    QLabel* m_label;

private:
    IGrigliaPagina* m_griglia = nullptr;
    std::map<int, QWidget*> m_controlli;
    bool m_evidenziato = false;
    Connection m_hints;
};

// The page of a mixing box or of one of its sub-sections (dialog 210).
class CBaseGridRT : public CPaginaGriglia {
    Q_OBJECT
public:
    explicit CBaseGridRT(QWidget* parent = nullptr);

    // The holding tab view (its third page follows the vertical execution).
    CTabFormView* vistaTab = nullptr;

    // Controls into the section (salva) or the section into the controls.
    void DoDataExchange(bool salva);
    void OnEsecuzioneVerticale();
    void OnCambioPortata();
    // The flow edit holds a text that is not a number.
    bool IsPortataErrata() const { return m_portataErrata; }
    CSectionGrid* GetGriglia() const { return m_griglia; }

protected:
    void OnInitialUpdate() override;
    int OnCambioAccessorio(int row, int column) override;
    void OnHint(long hint, CHintObj* payload) override;

private:
    CSectionGrid* m_griglia;
    QLineEdit* m_lunghezza;
    QLineEdit* m_portata;
    QCheckBox* m_verticale;
    QLabel* m_testoLunghezza;
    QLabel* m_testoPortata;
    bool m_portataErrata = false;
    bool m_caricando = false;
};

} // namespace zan
