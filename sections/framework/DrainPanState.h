#pragma once
// A section's drain pan: its kind, the values the drain-pan drawing reads and
// its lip.
// Owned by sections/framework/BaseSectCoilFace.cpp (the drain pans of the module
// drawing), BaseSectGeometry.cpp and casing/ModuleGeometry.cpp; CBaseSect derives from it.
#include <vector>

namespace zan {

struct SezioneBacinella {
    // The drain-pan kind (1: the connections stand on the pan; tens digit 1: one
    // span), and values the drain-pan drawing reads.
    double TipoBacinella = 1;
    unsigned char BacinellaFlag = 0;
    double BacinellaValore = 0;
    // The drain pan's lip: drawn when set, at its height over the pan ends
    // (-1: the drain-pan height).
    unsigned char LabbroBacinella = 0;
    double AltezzaLabbroBacinella = 0;
    std::vector<double> ValoriBacinella;
};

} // namespace zan
