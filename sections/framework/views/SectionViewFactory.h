#pragma once
// The section views the main window shows in its section pane: the mixing
// boxes' tab view (one page per box) and the factory that makes the tab
// view of any section with its pages, the controls page included.
#include "platform/ui/Hints.h"
#include "sections/framework/views/TabFormView.h"

#include <functional>

namespace zan {

class CBaseSect;
class COffer;

// The tab view of a mixing box (types 6, 7 and 8): the box and its linked
// sub-sections, each page under the type whose options it shows.
class CCameraMiscelaView : public CTabFormView, public CHintObserver {
    Q_OBJECT
public:
    explicit CCameraMiscelaView(QWidget* parent = nullptr);

    // Makes the pages of box; a page that cannot be created shows "Unable to
    // create tabview" and ends the set-up. False then.
    bool InitialUpdate(CBaseSect* box, COffer* doc);
    void OnUpdate(CHintObserver* sender, long hint, CHintObj* payload) override;
    // 1049 (wParam the pane's caption window): the caption of the box, result 1.
    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override;

    // Makes the pages (a mixing-box page by default; tests replace it).
    std::function<CPaginaSezione*()> creaPagina;
    CBaseSect* cameraMiscela = nullptr; // the box shown (not owned)

private:
    Connection m_hints;
};

// What the main window does to show a section: its tab view with the
// page of its kind (each page with its section and type), the controls page
// when the section's type has a controls companion, the view stored in the
// section's Vista and every page's initial update. Null, after "Unable to
// create tabview", when a page cannot be created.
CTabFormView* CreaVistaSezione(CBaseSect* section, COffer* doc, QWidget* parent = nullptr);

} // namespace zan
