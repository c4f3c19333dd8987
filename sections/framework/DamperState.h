#pragma once
// A section's dampers and face accessories: the damper of its own opening, its
// placement flags and frames, the mixing box's partners, and the extra lengths
// and widths the face accessories add.
// Owned by sections/framework/BaseSectDampers.cpp, BaseSectDamperSets.cpp,
// BaseSectDamperFigures.cpp and BaseSectFaces.cpp; CBaseSect derives from it.
#include "sections/framework/SectionRecords.h"

#include <QString>
#include <array>

namespace zan {

class CBaseSect;

struct SezioneSerrande {
    // The damper of the opening and its freeze flag (the sizes are kept).
    infoSerranda Serranda;
    int SerrandaBloccata = 0;
    unsigned char SerrandaVicina = 0;    // near placement: the damper's value was one of the near values
    unsigned char SenzaProprietario = 0; // the section's CAD objects get no owner (-1)
    // The two partner boxes a mixing box keeps (not owned; none for other kinds).
    CBaseSect* PrimaCompagna = nullptr;
    CBaseSect* SecondaCompagna = nullptr;
    // The extra length at the end and start faces, the height upper-face dampers
    // add above the casing and the extra widths of the two side faces.
    double LunghezzaAccFine = 0, LunghezzaAccInizio = 0;
    double AltezzaExtraCad = 0;
    std::array<double, 2> LarghezzaExtraCad{};
    unsigned char CameraMiscela = 0; // set by the mixing-box kinds: the section's dampers are a mixing box's
    // The damper frame sizes and their allowance, and the damper sizing's text.
    int TelaioSerranda1 = 30, TelaioSerranda2 = 30;
    int TolleranzaTelaio = 0;
    QString TestoSerranda;
};

} // namespace zan
