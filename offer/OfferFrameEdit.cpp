// What the main window's section editing asks of the unit.
#include "offer/Offer.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"

namespace zan {

void COffer::RemoveAllSezioni() {
    // The section views go first, so that none is left naming a deleted
    // section.
    SendMessage(msg::RemoveAllSectionViews);
    ClearSezioni();
}

} // namespace zan
