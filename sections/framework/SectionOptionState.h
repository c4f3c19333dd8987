#pragma once
// A section's options: the chosen value of each option, the option values of the
// section type and their descriptions.
// Owned by sections/framework/BaseSect.cpp (the option operations), SectionGrid.cpp
// (the option grid) and BaseSectRows.cpp (the stored options); CBaseSect derives from it.
#include "sections/framework/SectionRecords.h"

#include <QMap>

namespace zan {

struct SezioneOpzioni {
    // Option id to the option, value id to the option value of the section type, and
    // value id to the value's description id.
    QMap<int, CAccessorioInfo> Accessori;
    QMap<int, CValAccessorioInfo> ValoriAccessori;
    QMap<int, int> DescrizioniValori;
};

} // namespace zan
