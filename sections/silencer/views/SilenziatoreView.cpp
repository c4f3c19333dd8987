#include "sections/silencer/views/SilenziatoreView.h"

#include "offer/Offer.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/PageRules.h"
#include "sections/framework/views/SectionGridView.h"
#include "sections/silencer/Silenziatore.h"

namespace zan {

CSilenziatoreView::CSilenziatoreView(QWidget* parent) : CBaseGrid(parent) {}

int CSilenziatoreView::OnCambioAccessorio(int row, int column) {
    // 1. The option rules, warnings, repaint and hint of the grid page.
    const int esito = CBaseGrid::OnCambioAccessorio(row, column);
    // 2. The new value; the unit's list price no longer holds.
    const RigaAccessorio riga = LeggiRiga(*m_griglia, row);
    COffer* unita = section ? section->Offerta : nullptr;
    if (unita) unita->ResetPrezzo();
    // 3. A new splitter length: its length and attenuation id at once.
    if (riga.accessorio == 83) {
        if (auto* silenziatore = dynamic_cast<CSilenziatore*>(section))
            silenziatore->ApplicaLunghezzaSetti(riga.valore);
        if (unita && section) unita->UpdateVentViews(section->Posizione);
        // The unit view and the pane's caption show the new length too.
        SendMessage(msg::RefreshUnitView);
    }
    // 4. The controls from the data.
    DoDataExchange(false);
    return esito;
}

} // namespace zan
