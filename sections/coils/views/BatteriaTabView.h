#pragma once
// The tab view of a cooling coil: the coil page, where the coil is designed
// and calculated, and the check page, where the chosen coil is rated under
// other conditions. A heating coil shows its coil page in a plain tab view.
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/SectionViewFactory.h"

#include <functional>

namespace zan {

class CBatteriaBaseView;

class CBatteriaTabView : public CTabFormView, public CBaseView, public IContenitorePagine {
    Q_OBJECT
public:
    explicit CBatteriaTabView(QWidget* parent = nullptr);

    // What makes the check page (the coil check page of the kind; bound by
    // the program, replaced by tests). Unbound, the check page cannot be made.
    using CreaVerifica = std::function<CPaginaSezione*()>;
    static void SetCreaPaginaVerifica(CreaVerifica crea);
    static const CreaVerifica& CreaPaginaVerifica();

    // Makes the coil page (active, tab image 0) and the check page (image 1).
    // False when the coil page cannot be made ("Unable to create tabview 1").
    bool InitialUpdate(CBaseSect* section, COffer* doc) override;
    // The check page's caption follows the unit's post-heating switch.
    void AggiornaTitoli();
    // Makes the check page when it is missing.
    void VerificaPagine();

    CBatteriaBaseView* PaginaBatteria() const;
    // The check page, found by its kind among the pages after the coil page
    // (a controls page may stand among them); -1 and null without one.
    int IndiceVerifica() const;
    CPaginaSezione* PaginaVerifica() const;
    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override;

private:
    CPaginaSezione* aggiungiVerifica(int testo);
};

} // namespace zan
