#pragma once
// The records of an exchanger selection: one selection result (SRecuResult),
// which the recovery views list, the section keeps as its chosen result and
// the reports and the offers database read, and one catalogue model row of
// the Jov line ([RECUPERATORI STD], RecupModelInfo).
//
// SRecuResult is a value: assignment copies every field, the three bounded
// texts whole. The texts keep their terminator: rCODICE holds at most 199
// bytes of the narrow (Western) code page, rMOTORE at most 38 characters,
// rAVVISI at most 99; the setters cut a longer text at a character boundary.
#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>

namespace zan {

namespace db {
class Statement;
}

struct SRecuResult {
    static constexpr std::size_t kCodiceBytes = 200;
    static constexpr std::size_t kMotoreChars = 40;
    static constexpr std::size_t kMotoreTesto = 38; // characters copied from the component
    static constexpr std::size_t kAvvisiChars = 100;

    int rSINGDOPP = 0;                        // single or double exchanger
    double rTESPULSA = 0;                     // exhaust-air outlet temperature, °C
    int rURESPULSA = 0;                       // exhaust-air outlet relative humidity, %
    double rXESPULSA = 0;                     // exhaust-air outlet humidity ratio, g/kg
    double rTESTERNA = 0;                     // outdoor-air outlet temperature, °C
    int rURESTERNA = 0;                       // outdoor-air outlet relative humidity, %
    double rXESTERNA = 0;                     // outdoor-air outlet humidity ratio, g/kg
    double rVESPULSA = 0;                     // exhaust-side face velocity, m/s
    int rDPESPULSA = 0;                       // exhaust-side pressure drop, Pa
    double rVESTERNA = 0;                     // outdoor-side face velocity, m/s
    int rDPESTERNA = 0;                       // outdoor-side pressure drop, Pa
    double rRENDSEL = 0;                      // the component's value [17]
    double rRENDSEL2 = 0;                     // the same, kept twice
    int rPESO = 0;                            // weight, kg
    int rLUNGHEZZA = 0;                       // length of one exchanger (wheel depth), mm
    int rLUNGHTOT = 0;                        // length of all exchangers side by side, mm
    int rALTEZZA = 0;                         // height (wheel diameter), mm
    int rLUNGHALETTATA = 0;                   // plate-pack length, mm
    int rLUNGHBYPASS = 0;                     // bypass length, mm
    double rPOTENZA = 0;                      // transferred heat, kW
    double rPOTENZA2 = 0;                     // second heat figure of the wheel, kW
    double rPREZZO = 0;                       // price
    std::array<char, kCodiceBytes> rCODICE{}; // model designation of a plate (narrow text)
    double rRENDIMENTO = 0;                   // efficiency, %
    double rRENDIMENTO2 = 0;                  // second efficiency figure of the wheel
    double rRAPPTEMP = 0;                     // temperature ratio
    std::array<double, 10> rQUOTE{};          // exchanger dimensions
    double rQUOTAEXTRA = 0;                   // extra dimension of the ERI model
    double rRAPPTEMP1 = 0;                    // the two temperature-ratio figures, this season
    double rRAPPTEMP2 = 0;
    double rTESPULSAEST = 0;   // exhaust-air outlet temperature, other season
    int rURESPULSAEST = 0;     // exhaust-air outlet relative humidity, other season
    double rXESPULSAEST = 0;   // exhaust-air outlet humidity ratio, other season
    double rTESTERNAEST = 0;   // outdoor-air outlet temperature, other season
    int rURESTERNAEST = 0;     // outdoor-air outlet relative humidity, other season
    double rXESTERNAEST = 0;   // outdoor-air outlet humidity ratio, other season
    double rVESPULSAEST = 0;   // exhaust-side face velocity, other season
    int rDPESPULSAEST = 0;     // exhaust-side pressure drop, other season
    double rVESTERNAEST = 0;   // outdoor-side face velocity, other season
    int rDPESTERNAEST = 0;     // outdoor-side pressure drop, other season
    double rPOTENZAEST = 0;    // transferred heat, other season, kW
    double rRENDIMENTOEST = 0; // efficiency, other season
    double rRAPPTEMPEST = 0;   // temperature ratio, other season
    double rRAPPTEMP1EST = 0;  // the two temperature-ratio figures, other season
    double rRAPPTEMP2EST = 0;
    double rVALORE69 = 0;       // the component's value [69]
    double rVALORE69B = 0;      // the same, kept twice
    double rRENDIMENTO2EST = 0; // second efficiency figure, other season
    double rPOTENZA2EST = 0;    // second heat figure, other season, kW
    double rVALORE125 = 0;      // the component's value [125] (Hoval: [69])
    double rTESTERNAR = 0;      // wheel outdoor-air outlet temperature
    double rURESTERNAR = 0;     // wheel outdoor-air outlet relative humidity
    double rURESPULSAR = 0;     // wheel exhaust-air outlet relative humidity
    QString rMODELLO;           // model designation of a wheel
    int rVALIDO = -1;           // 1 for a filled wheel result, -1 otherwise
    double rTESPULSAR = 0;      // wheel exhaust-air outlet temperature
    double rDIAMETRO = 0;       // wheel diameter
    int rNUMREC = 0;            // number of exchangers side by side
    double rVALORE32 = 0;       // the component's value [32]
    double rDPAMMISSIBILE = 0;  // admissible pressure difference, Pa
    double rRENDLATO1 = 0.5;    // efficiency of the outdoor-air side, %
    double rRENDLATO2 = 0;      // efficiency of the exhaust-air side, %
    double rRENDLATO1EST = 0;   // outdoor-air side, other season, %, at most 100
    double rRENDLATO2EST = 0;   // exhaust-air side, other season, %, at most 100
    double rVALORE18 = -99;     // the component's value [18] (wheels: [60])
    double rVALORE60 = 0;       // the component's values [60], [109], [110]
    double rVALORE109 = 0;
    double rVALORE110 = 0;
    double rVALORE17 = 0;       // the component's value [17] for wheels
    double rRENDERP = 0;        // efficiency for the ErP and Eurovent checks, % (used when above 0)
    double rVALORE65 = 0;       // exhaust-side value [65]
    double rVALORE64 = 0;       // outdoor-side value [64]
    double rDPESTERNAREALE = 0; // outdoor-side drop at the unit's air density, Pa
    double rDPESPULSAREALE = 0; // exhaust-side drop at the unit's air density, Pa
    double rDPESTERNAREALEEST = 0;
    double rDPESPULSAREALEEST = 0;
    short rBYPASSJOV = 0;                         // Jov line: BYPASS of the model row
    short rRICIRCOLO = 0;                         // Jov line: Ricircolo of the model row
    int rPORTATAREC = 0;                          // Jov line: PORTATA of the model row
    int rALTEZZAREC = 0;                          // Jov line: altezza of the model row
    double rRISULTATO = 0;                        // the figure the unit reads (GetRisultatoSelezione)
    double rVALORE104 = 0;                        // the component's value [104]
    double rDIAGONALE = 0;                        // exchanger diagonal, mm
    double rDPBYPASS1 = -1;                       // bypass pressure-drop limit, outdoor side
    double rDPBYPASS2 = -1;                       // bypass pressure-drop limit, exhaust side
    std::array<char16_t, kMotoreChars> rMOTORE{}; // wheel motor
    double rPOTMOTORE = 0;                        // wheel motor power, kW
    double rVALORE84 = 0;                         // the component's value [84] for wheels
    double rCORRMOTORE = 0;                       // wheel motor current, A
    int rNUMAVVISI = 0;                           // number of warnings
    std::array<char16_t, kAvvisiChars> rAVVISI{}; // warning text

    // The texts as QString (up to the terminator).
    QString Codice() const;
    QString Motore() const;
    QString Avvisi() const;
    // The narrow bytes of rCODICE up to the terminator.
    QByteArray CodiceBytes() const;

    // Copy a text into its bounded field. A character the narrow code page
    // cannot hold becomes one "?"; a longer text is cut at a character
    // boundary (never inside a surrogate pair). True when the whole text fit.
    bool SetCodice(const QString& testo);
    bool SetMotore(const QString& testo);
    bool SetAvvisi(const QString& testo);
};

// One row of [RECUPERATORI STD]: a catalogue exchanger of the Jov line.
struct RecupModelInfo {
    QString Descrizione; // model description; the option letters "SC", "AZ", ... are looked for in it
    QString codice;
    int tiporec = 0;     // exchanger type (10 special for the plate, 2 for the wheel)
    int passoaletta = 0; // fin or plate pitch class
    int altezza = 0;     // mm
    int lunghezza = 0;   // mm
    int Ricircolo = 0;   // 1 = recirculation module
    int BYPASS = 0;
    int PORTATA = 0;     // air flow class
    int COSTRUTTORE = 0; // maker
    int BYPASSTYPE = 0;
    int BYPASSTYPE1 = 0;
    int BYPASSDIM = 0;
};

// The query of the section's model rows: bind the machine id, the kind code
// (tipo) and the maker in that order.
extern const char* const kSqlModelliRecupero;

// Reads the current row of a statement into a model row, each column by its
// name (whatever order the query lists them in). A NULL column reads as 0 or
// empty. False, with the row left at its defaults, when a column is missing.
bool LeggiRecupModelInfo(const db::Statement& st, RecupModelInfo& out);

} // namespace zan
