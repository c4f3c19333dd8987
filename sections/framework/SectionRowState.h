#pragma once
// What a section keeps of its stored row: the row's key, the BIM connections and
// properties, and the values the offer stores with the row.
// Owned by sections/framework/BaseSectRows.cpp and offer/OfferPersistence.cpp;
// CBaseSect derives from it.
#include "sections/framework/SectionRecords.h"

#include <array>
#include <vector>

namespace zan {

struct SezioneRigaOfferta {
    // The key of the section's row in the offers database (0 never saved).
    int IdSezOfferta = 0;
    // BIM air connections and properties, and JSON values.
    std::vector<connectorinfo> Connettori;
    std::vector<propertyinfo> ProprietaBim;
    std::vector<jsonproperty> ProprietaJson;
    // Values the offer stores with the section row.
    int NOEUROVENT = 0;
    unsigned char RecAdiabatico = 0;
    std::array<bool, 2> MarcheExtra{false, false};
};

} // namespace zan
