#pragma once
// The labour times: the offer's own evaluated labour rows, the structure times
// per structure component and the failures already reported.
// Owned by casing/LabourTimes.cpp (the structure components and the price
// pipeline fill the structure times); COffer derives from it.
#include "sections/framework/SectionRecords.h"

#include <QStringList>
#include <array>
#include <vector>

namespace zan {

struct OffertaTempi {
    // The offer's own evaluated labour rows and their labour cost.
    std::vector<tempi> TempiOfferta;
    double CostoTempiOfferta = 0;
    // The structure times: per structure-component entry one row of 20
    // minute values, value c - 1 for cost centre c (the print hours read rows
    // 0 to 11); the structure components fill them.
    std::vector<std::array<double, 20>> TempiStruttura = std::vector<std::array<double, 20>>(20);
    // The minutes of the casing-structure rows (pseudo-section 11000), stored
    // by the price pipeline; they count for cost centre 7.
    double MinutiTempiStruttura = 0;
    // Failures of labour rows already reported (each is reported once).
    QStringList TempiSegnalati;
};

} // namespace zan
