#pragma once
// A section's sheet-metal parts: the parts, the one being evaluated, their total
// and surface, and the split-panel flag.
// Owned by sections/framework/BaseSectLamiere.cpp and offer/OfferLamierati.cpp (the
// formula variables of sections/framework/BaseSectFormula.cpp read the current
// part); CBaseSect derives from it.
#include "sections/framework/SectionRecords.h"

#include <vector>

namespace zan {

struct SezioneLamiere {
    // The part being evaluated (-1 none; formula variables PIEGA, ALTLAM, ...), the
    // parts, their total, the split-panel flag and the sheet surface.
    short LamieraCorrente = -1;
    std::vector<CQuotaLamiera> Lamiere;
    double TotaleLamiere = 0;
    unsigned char PannelloDiviso = 0;
    double SuperficieLamiere = 0;
};

} // namespace zan
