#pragma once
// A section's place in the transport modules: its start in its module, its
// boxes, its place in the technical compartment, and the values the kinds set
// for the module split.
// Owned by casing/ModuleSplit.cpp, ModuleGeometry.cpp, TechnicalCompartment.cpp and
// FlowLists.cpp; CBaseSect derives from it.
#include <array>

namespace zan {

struct SezioneModuli {
    // The start of the section in its transport module, and its elevation and plan
    // boxes (X start, X end, Y start, Y end; -1 none) the module split writes.
    double InizioNelModulo = 0;
    std::array<std::array<double, 4>, 2> DimensioniModulo{{{-1, -1, -1, -1}, {-1, -1, -1, -1}}};
    // The section lies in the technical-compartment module, is its first, its last;
    // the compartment's index.
    unsigned char NelVanoTecnico = 0, PrimaNelVano = 0, UltimaNelVano = 0;
    short IndiceVano = -1;
    // Values the junction, heat-recovery and fan kinds set and the module split reads.
    unsigned char GiunzionePonte = 0; // a junction that bridges the two decks after an exchanger
    double ValoreScambiatore = 0;     // plate exchanger: its upper part has a slot of its own when positive
    bool ModelloRuota = false;        // rotary exchanger's model hook
    int SettaggioRuota = 0;           // rotary exchanger's wheel setting (2: its downstream part in slot 3)
    double OffsetVentilatore = 0;     // fan: where its fan sits along the module
    std::array<int, 2> IndiciProduzione{-1, -1}; // the production views' indices, cleared by the split
};

} // namespace zan
