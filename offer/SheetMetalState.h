#pragma once
// The unit's sheet-metal parts: its own parts, the parts read per section type,
// and the door-search switches of the sections' door panels.
// Owned by offer/OfferLamierati.cpp and sections/framework/BaseSectLamiere.cpp;
// COffer derives from it.
#include "sections/framework/SectionRecords.h"

#include <QString>
#include <map>
#include <vector>

namespace zan {

struct OffertaLamierati {
    // The unit's own sheet-metal parts.
    std::vector<CQuotaLamiera> Lamiere;
    // The parts read per section type, and the machines database they came from.
    std::map<int, std::vector<CQuotaLamiera>> CacheLamierati;
    QString CacheLamieratiOrigine;
    // A wall panel that already holds a door ends that wall's door search
    // when the section gives a door range and the unit has no transport modules.
    bool PortaEsistenteFermaParete = true;
    // The unit stands on an upper level (the door search then takes no extra margin).
    bool LivelloSuperiore = false;
    // The part of Lamiere the drawing shows (-1 none), and the kind of the
    // drawing shown (99 the flat development of a sheet-metal part).
    short LamieraCorrente = -1;
    short TipoDisegnoCorrente = 0;
};

} // namespace zan
