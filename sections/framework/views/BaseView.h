#pragma once
// The form view of the sections whose inputs are only options (dialog 132):
// the option grid, the section length, the message label and, for filters,
// the "uncertified filters" check box. After every option change it applies
// the filter rules, keeps the section's warning up to date and tells the
// rest of the program. The plenum, controls and humidifier pages derive
// from it.
#include "sections/framework/views/SectionPages.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zan {

class CBaseSect;
class CSectionGrid;

// The one-line caption of a section that the section pane shows above its
// view: name, length, weight, the face-velocity and the plate exchanger's
// pressure-difference warnings. Empty without a section.
QString TestoRiepilogo(CBaseSect* S);

class CBaseView {
public:
    virtual ~CBaseView() = default;
    // Writes the section's caption into target (a label or a line edit).
    static void GetTestoRiepilogo(QWidget* target, CBaseSect* section);
};

class CBaseGrid : public CPaginaGriglia {
    Q_OBJECT
public:
    explicit CBaseGrid(QWidget* parent = nullptr);

    CSectionGrid* GetGriglia() const { return m_griglia; }
    bool IsInizializzato() const { return inizializzato; }

    // Controls into the section (salva) or the section into the controls.
    virtual void DoDataExchange(bool salva);
    // The rows of the page; the base only marks the view initialised.
    virtual void InitAccessori();
    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override;

protected:
    // Dialog 310 (the humidifier) has no controls-texts labels and no
    // filter check box.
    enum class Dialogo { D132, D310 };
    CBaseGrid(Dialogo d, QWidget* parent);
    void OnInitialUpdate() override;
    int OnCambioAccessorio(int row, int column) override;
    void OnHint(long hint, CHintObj* payload) override;

    CSectionGrid* m_griglia;
    QLabel* m_testoLunghezza;
    QLineEdit* m_lunghezza;
    QLabel* m_testo1 = nullptr; // 1083
    QLabel* m_testo2 = nullptr; // 1084
    QCheckBox* m_nonCertificati = nullptr;
    QVBoxLayout* m_propri; // where a derived page puts controls of its own
    bool inizializzato = false;
};

// The page of a plenum (types 16 and 24): both show the options of type 16,
// a type-24 plenum with option 210 locked.
class CPlenumView : public CBaseGrid {
    Q_OBJECT
public:
    explicit CPlenumView(QWidget* parent = nullptr);
    void InitAccessori() override;

protected:
    int OnCambioAccessorio(int row, int column) override;
    void OnHint(long hint, CHintObj* payload) override;
};

// The page of the pack and nozzle humidifiers (dialog 310): beside the
// option grid the inlet (1010, 1011) and outlet (1012, 1013, read only) air
// state, the outlet command (1080), the inlet from the treatment chain
// (1144) and the print check box (1211, hidden). The calculations are the
// section's (sections/humidifiers/UmidifAdiabatici.h); the page moves the
// values and shows what came of them.
class CUmidificatoriView : public CBaseGrid {
    Q_OBJECT
public:
    explicit CUmidificatoriView(QWidget* parent = nullptr);
    // Command 1080: the outlet conditions are recalculated; text 30240 when
    // they cannot be (the section then stays not calculated).
    // After a load (hint 5) a failure shows in the message line, not in a box.
    void OnCalcolaUscita(bool dopoCaricamento = false);
    // Button 1144: the inlet from the treatment chain, then the outlet;
    // text 30240 when the outlet cannot be made.
    void OnTrattamento();
    void DoDataExchange(bool salva) override;

protected:
    void OnInitialUpdate() override;
    int OnCambioAccessorio(int row, int column) override;
    void OnHint(long hint, CHintObj* payload) override;

private:
    QLabel* m_ingresso;
    QLabel* m_uscita;
    QLineEdit* m_stato[4]; // 1010..1013
    QPushButton* m_calcola;
    QPushButton* m_trattamento;
    QCheckBox* m_stampa;
    // Text 30240 in the page's message line.
    void mostraSenzaUscita();
};

// The controls page (dialog 132): its section is the controls section, the
// labels 1083 and 1084 show the owner's two texts.
class CRegolazioneTabView : public CBaseGrid {
    Q_OBJECT
public:
    explicit CRegolazioneTabView(QWidget* parent = nullptr);
    bool IsPaginaRegolazione() const override { return true; }
    void DoDataExchange(bool salva) override;
    void InitAccessori() override;

protected:
    void OnInitialUpdate() override;
    int OnCambioAccessorio(int row, int column) override;
    void OnHint(long hint, CHintObj* payload) override;

private:
    void mostraTesti(bool visibili, const QString& t1, const QString& t2);
};

} // namespace zan
