#pragma once
// The tab view of a heat-recovery section with an exchanger (the plate,
// types 22 and 31, and the rotary wheel, type 23): the exchanger page that
// the section's kind registers, then the damper page.
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/SectionViewFactory.h"

#include <functional>
#include <map>

namespace zan {

class CRecupSerrandeTab;

// An exchanger page whose controls exchange data with its section; the tab
// view's data exchange runs the first page's.
class IPaginaScambiatore {
public:
    virtual ~IPaginaScambiatore() = default;
    virtual void DoDataExchange(bool salva) = 0;
};

// The exchanger pages of the recovery kinds by section type id (22 the
// plate, both variants; 23 the wheel). Each kind registers its page from
// its views' registration (RegistraViste_<kind>); the tab view makes the
// page of its section's type.
class CPagineScambiatore {
public:
    using Crea = std::function<CPaginaSezione*()>;
    static CPagineScambiatore& Istanza();
    // False (and nothing changed) for a type other than 22 and 23, no
    // function, or a type that has its page already.
    bool Registra(int tipo, Crea crea);
    // The page maker of a type; null when no kind registered one.
    const Crea* Trova(int tipo) const;

    CPagineScambiatore() = default; // an empty registry (tests)

private:
    std::map<int, Crea> pagine_;
};

class CRecupTabView : public CTabFormView, public CBaseView, public IContenitorePagine {
    Q_OBJECT
public:
    explicit CRecupTabView(QWidget* parent = nullptr);

    // The exchanger page of the section's kind (label 10410, 10409 for the
    // indirect adiabatic plate, 10415 for the wheel), then the damper page
    // (label 15050). A type whose kind registered no exchanger page shows
    // the section's option grid page in its place; a section that is no
    // heat-recovery section (no dampers) gets no damper page. A page that
    // cannot be made shows "Unable to create tabview" and ends the set-up;
    // false when the first page cannot be made.
    bool InitialUpdate(CBaseSect* section, COffer* doc) override;
    // The first page's data exchange, in the same direction (the kind's
    // exchanger page, or the option grid page in its place).
    void DoDataExchange(bool salva);
    // 1035: to every window inside the view, -1; 1041: (0, 1) to the first
    // page, 0; 1049: the section's caption into the window wParam, 1.
    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override;

    CRecupSerrandeTab* PaginaSerrande() const { return m_serrande; }
    // The registry of exchanger pages read (the program's by default).
    const CPagineScambiatore* pagine = nullptr;
    // Makes the damper page (tests replace it to make it fail).
    std::function<CPaginaSezione*()> creaPaginaSerrande;

private:
    CRecupSerrandeTab* m_serrande = nullptr;
};

} // namespace zan
