#pragma once
// The damper size sheet: one page per damper of a section (up to three),
// each with the number, width and height of its dampers, their horizontal
// and vertical position (standard or a custom offset), the air flow and the
// velocity, and a button for the standard size of the flow. OK checks each
// page's size against the unit, writes the records back and tells the
// caller whether a section's length changes; Cancel leaves the records as
// they were.
#include "sections/framework/SectionRecords.h"
#include "ui/DamperSheet.h"

#include <QDialog>

#include <array>

class QTabWidget;
class QDialogButtonBox;

namespace zan {

class CBaseSect;
namespace controls {
class CDAOCombo;
class CEditHNum;
} // namespace controls

class CDlgDimSerrande : public QWidget {
    Q_OBJECT
public:
    // numero: the damper's number within its section (1 to 3).
    CDlgDimSerrande(CBaseSect& serranda, CBaseSect& sezione, int numero);

    void OnInitDialog();
    bool Inizializzata() const { return m_bInizializzata; }
    // Controls into the fields (true; false when a number is not valid) or back.
    bool UpdateData(bool salva);
    void OnPosizioneOrizzontale();
    void OnPosizioneVerticale();
    void AggiornaVelocita();
    void OnDimensioneStandard();
    // The page's confirmation: false (text 110085, the opening size shown
    // again) when the size does not fit the unit.
    bool Conferma();

    template <class T = QWidget> T* Control(int id) const { return findChild<T*>(QString::number(id)); }
    CBaseSect& Serranda() const { return m_serranda; }
    infoSerranda& Record() const;
    int Classe() const { return ClasseSerranda(m_valori.disposizione); }

    bool m_bLunghezzaModificata = false;
    double m_dOffsetV = 0, m_dOffsetH = 0, m_dVelocita = 0, m_dPortata = 0;
    double m_dLarghezza = 0, m_dAltezza = 0;
    int m_nNumero = 1;

private:
    void posiziona();
    double profilo() const;

    CBaseSect& m_serranda;
    CBaseSect& m_sezione;
    int m_nDamper;
    ValoriSerranda m_valori;
    double m_dLarghezzaIniziale = 0, m_dAltezzaIniziale = 0;
    int m_nNumeroIniziale = 1;
    bool m_bInizializzata = false;
};

class CDlgDimSerrandeSheet : public QDialog {
    Q_OBJECT
public:
    // The sheet of the parent section with one to three damper objects.
    CDlgDimSerrandeSheet(CBaseSect& sezione, CBaseSect& serranda1, CBaseSect* serranda2 = nullptr,
                         CBaseSect* serranda3 = nullptr, QWidget* parent = nullptr);
    ~CDlgDimSerrandeSheet() override;

    std::array<QString, 3> m_strTitoli; // the tabs' titles (empty: the damper's name)

    void Inizializza();
    int DoModal();
    // Confirms every page that was shown; false keeps the sheet open.
    bool OnOK();
    void done(int result) override;
    bool IsLunghezzaModificata() const;

    CDlgDimSerrande* Page(int i) const { return m_pagine[size_t(i)]; }
    QTabWidget* Tabs() const { return m_tabs; }

private:
    std::array<CBaseSect*, 3> m_serrande{};
    std::array<CDlgDimSerrande*, 3> m_pagine{};
    std::array<infoSerranda, 3> m_copie;
    CBaseSect& m_sezione;
    QTabWidget* m_tabs = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    bool m_bCopie = false;
};

// The production view's damper command: the sheet on a section's dampers;
// after OK lunghezzaModificata tells whether a section's length changes.
int RunDamperSheet(CBaseSect& sezione, CBaseSect& serranda1, CBaseSect* serranda2, CBaseSect* serranda3,
                   bool& lunghezzaModificata, QWidget* parent = nullptr,
                   const std::array<QString, 3>& titoli = {});

// What a click on the damper cell of the production view's sections grid
// did.
struct EsitoSerrandeProduzione {
    bool aperto = false;         // the section has dampers to size: the sheet was shown
    bool accettato = false;      // OK: the view marks its grid changed and recalculates the structure
    bool lunghezzaNuova = false; // a size change moves the section's length (notice 710110 shown)
    int lunghezza = 0;           // then the section's length computed again, for its row
};

// The click on the damper cell of a section (a mixing box or a plate or
// rotary recovery): the sheet on the section's damper holders 1 to 3, each
// page titled with the damper's caption. When a damper's size changed and
// the section's length follows its dampers, the notice says the length is
// computed again, and the new length comes back.
EsitoSerrandeProduzione ApriSerrandeProduzione(CBaseSect& sezione, QWidget* parent = nullptr);

} // namespace zan
