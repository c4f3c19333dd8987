#pragma once
// What the main window keeps on the offer while it edits and loads a unit.
// Owned by offer/OfferFrameLoad.cpp and the main window (ui/views/MainFrame*.cpp);
// COffer derives from it.
#include <QString>
#include <functional>

namespace zan {

struct OffertaFinestra {
    // ---- Main window: section editing (ui/views/MainFrameSections.cpp) ----
    // The insertion point: 0-based index of the section selected in the unit
    // view (-1 none); a new section goes behind it.
    int PuntoInserimento = -1;
    // ---- Main window: loading a unit (offer/OfferFrameLoad.cpp) ----
    // The document's forwarding of UpdateVentViewsEx; null: the hints go out directly.
    std::function<void(bool ripresa, int unused, int value)> InoltroVentViews;
    // Set when any section of the loaded unit lies on the upper deck.
    bool LineaRipresa = false;
    // Set once the main window has loaded every section of the unit.
    bool SezioniCaricate = false;
    // Set while production data are worked on: no recalculation then.
    bool BloccoProduzione = false;
    // Set while the main window applies the machine again to the unit.
    bool RiapplicaMacchina = false;
    // The machine combo's text of the current unit row.
    QString TestoRigaCorrente;
    // The text that leads the offer's file names and codes.
    QString PrefissoCodice;
};

} // namespace zan
