#pragma once
// The two records a heat-recovery section keeps of the exchanger selection:
// SRecuResult, one selection result (the chosen one and the check of the
// other season), and RecupModelInfo, one catalogue row of
// [RECUPERATORI STD]. The selection code (sections/recovery/selection/)
// defines both; until its header is present this file gives the same
// records with every field and initial value, so that the section, its
// kinds and their tests build on their own.
#if __has_include("sections/recovery/selection/SRecuResult.h")
#include "sections/recovery/selection/SRecuResult.h"
#else
#include <QString>
#include <array>

namespace zan {

struct SRecuResult {
    int rSINGDOPP = 0;               // single or double exchanger
    double rTESPULSA = 0;            // exhaust-air outlet temperature, °C
    int rURESPULSA = 0;              // exhaust-air outlet relative humidity, %
    double rXESPULSA = 0;            // exhaust-air outlet humidity ratio, g/kg
    double rTESTERNA = 0;            // outdoor-air outlet temperature, °C
    int rURESTERNA = 0;              // outdoor-air outlet relative humidity, %
    double rXESTERNA = 0;            // outdoor-air outlet humidity ratio, g/kg
    double rVESPULSA = 0;            // exhaust-side face velocity, m/s
    int rDPESPULSA = 0;              // exhaust-side pressure drop, Pa
    double rVESTERNA = 0;            // outdoor-side face velocity, m/s
    int rDPESTERNA = 0;              // outdoor-side pressure drop, Pa
    double rRENDSEL = 0;             // the component's value [17], kept twice
    double rRENDSEL2 = 0;            // the component's value [17], kept twice
    int rPESO = 0;                   // weight, kg
    int rLUNGHEZZA = 0;              // length of one exchanger (wheel depth), mm
    int rLUNGHTOT = 0;               // length of all exchangers side by side, mm
    int rALTEZZA = 0;                // height, mm (wheel diameter)
    int rLUNGHALETTATA = 0;          // plate-pack length, mm
    int rLUNGHBYPASS = 0;            // bypass length, mm
    double rPOTENZA = 0;             // transferred heat, kW
    double rPOTENZA2 = 0;            // second heat figure of the wheel, kW
    double rPREZZO = 0;              // price
    std::array<char, 200> rCODICE{}; // model designation of a plate
    double rRENDIMENTO = 0;          // efficiency, %
    double rRENDIMENTO2 = 0;         // second efficiency figure of the wheel
    double rRAPPTEMP = 0;            // temperature ratio
    std::array<double, 10> rQUOTE{}; // exchanger dimensions
    double rQUOTAEXTRA = 0;          // extra dimension of the ERI model
    double rRAPPTEMP1 = 0;           // the two temperature-ratio figures, this season
    double rRAPPTEMP2 = 0;           // the two temperature-ratio figures, this season
    double rTESPULSAEST = 0;         // exhaust-air outlet temperature, other season
    int rURESPULSAEST = 0;           // exhaust-air outlet relative humidity, other season
    double rXESPULSAEST = 0;         // exhaust-air outlet humidity ratio, other season
    double rTESTERNAEST = 0;         // outdoor-air outlet temperature, other season
    int rURESTERNAEST = 0;           // outdoor-air outlet relative humidity, other season
    double rXESTERNAEST = 0;         // outdoor-air outlet humidity ratio, other season
    double rVESPULSAEST = 0;         // exhaust-side face velocity, other season
    int rDPESPULSAEST = 0;           // exhaust-side pressure drop, other season
    double rVESTERNAEST = 0;         // outdoor-side face velocity, other season
    int rDPESTERNAEST = 0;           // outdoor-side pressure drop, other season
    double rPOTENZAEST = 0;          // transferred heat, other season, kW
    double rRENDIMENTOEST = 0;       // efficiency, other season
    double rRAPPTEMPEST = 0;         // temperature ratio, other season
    double rRAPPTEMP1EST = 0;        // the two temperature-ratio figures, other season
    double rRAPPTEMP2EST = 0;        // the two temperature-ratio figures, other season
    double rVALORE69 = 0;            // the component's value [69], kept twice
    double rVALORE69B = 0;           // the component's value [69], kept twice
    double rRENDIMENTO2EST = 0;      // second efficiency figure, other season
    double rPOTENZA2EST = 0;         // second heat figure, other season, kW
    double rVALORE125 = 0;           // the component's value [125] (Hoval: [69])
    double rTESTERNAR = 0;           // wheel outdoor-air outlet temperature and relative humidity
    double rURESTERNAR = 0;          // wheel outdoor-air outlet temperature and relative humidity
    double rURESPULSAR = 0;          // wheel exhaust-air outlet relative humidity
    QString rMODELLO;                // model designation of a wheel
    int rVALIDO = -1;                // 1 for a filled wheel result, -1 otherwise
    double rTESPULSAR = 0;           // wheel exhaust-air outlet temperature
    double rDIAMETRO = 0;            // wheel diameter
    int rNUMREC = 0;                 // number of exchangers side by side
    double rVALORE32 = 0;            // the component's value [32]
    double rDPAMMISSIBILE = 0;       // admissible pressure difference, Pa
    double rRENDLATO1 = 0.5;         // efficiency of the outdoor-air side, %
    double rRENDLATO2 = 0;           // efficiency of the exhaust-air side, %
    double rRENDLATO1EST = 0;        // efficiency of the outdoor-air side, other season, %, at most 100
    double rRENDLATO2EST = 0;        // efficiency of the exhaust-air side, other season, %, at most 100
    double rVALORE18 = -99;          // the component's value [18] (wheels: [60])
    double rVALORE60 = 0;            // the component's values [60], [109], [110]
    double rVALORE109 = 0;           // the component's values [60], [109], [110]
    double rVALORE110 = 0;           // the component's values [60], [109], [110]
    double rVALORE17 = 0;            // the component's value [17] for wheels
    double rRENDERP = 0;             // efficiency for the ErP and Eurovent checks, % (used when above 0)
    double rVALORE65 = 0;            // exhaust-side and outdoor-side values [65], [64]
    double rVALORE64 = 0;            // exhaust-side and outdoor-side values [65], [64]
    double rDPESTERNAREALE = 0;      // outdoor-side pressure drop at the unit's air density, Pa
    double rDPESPULSAREALE = 0;      // exhaust-side pressure drop at the unit's air density, Pa
    double rDPESTERNAREALEEST = 0;   // the same for the other season
    double rDPESPULSAREALEEST = 0;   // the same for the other season
    short rBYPASSJOV = 0;            // Jov line: `BYPASS` of the model row
    short rRICIRCOLO = 0;            // Jov line: `Ricircolo` of the model row
    int rPORTATAREC = 0;             // Jov line: `PORTATA` of the model row
    int rALTEZZAREC = 0;             // Jov line: `altezza` of the model row
    double rRISULTATO = 0; // figure read by the unit (`CRecuperatoreSect::GetRisultatoSelezione`, Part 7.101)
    double rVALORE104 = 0; // the component's value [104]
    double rDIAGONALE =
        0; // exchanger diagonal, mm (the plate section sets it for Ombrivex counter-flow models, Part 7.163)
    double rDPBYPASS1 = -1;             // bypass pressure-drop limit, outdoor side
    double rDPBYPASS2 = -1;             // bypass pressure-drop limit, exhaust side
    std::array<wchar_t, 40> rMOTORE{};  // wheel motor
    double rPOTMOTORE = 0;              // wheel motor power, kW
    double rVALORE84 = 0;               // the component's value [84] for wheels
    double rCORRMOTORE = 0;             // wheel motor current, A
    int rNUMAVVISI = 0;                 // number of warnings
    std::array<wchar_t, 100> rAVVISI{}; // warning text
};

struct RecupModelInfo {
    QString Descrizione; // model description (the Jov option letters are looked for in it)
    QString codice;
    int tiporec = 0;     // exchanger type
    int passoaletta = 0; // fin or plate pitch class
    int altezza = 0;     // mm
    int lunghezza = 0;   // mm
    int Ricircolo = 0;   // 1: recirculation module
    int BYPASS = 0;
    int PORTATA = 0; // air flow class
    int COSTRUTTORE = 0;
    int BYPASSTYPE = 0;
    int BYPASSTYPE1 = 0;
    int BYPASSDIM = 0;
};

} // namespace zan
#endif
