#pragma once
// The base frame: the pieces each transport module stands on
// (infoBasamento, in the module's own list) and the merged pieces of the
// whole unit (BasamentoInfo, in COffer::Basamenti), where equal pieces of
// all modules are one record with their summed quantity, the count of each
// module and the reinforcements that hang on it. COffer's
// CollectBasamentoInfo, SetRinforziBasamento and AggiungiPezzoBasamento
// (BaseFrame.cpp) fill them.
#include "casing/PanelRecords.h"
#include "foundation/util/Currency.h"

#include <QString>
#include <vector>

namespace zan {

// One base-frame piece of a module.
struct infoBasamento {
    double SPESS = -3.0;   // sheet thickness of the piece
    double LunghezzaM = 0; // length in metres (pieces the carpentry adds)
    double Valore1 = 0;
    double ATELAIO = 0;              // height of the piece's section, mm
    double BTELAIO = 0;              // length of the piece, mm (a piece of length 0 is not collected)
    int MAT = -3;                    // material code
    int NTELAIO = 0;                 // number of pieces
    unsigned char BRINFORZO = 0;     // a reinforcement (cross piece), not a frame profile
    unsigned char SUBASE = 0;        // set: runs along the module's length; clear: across its width
    double Valore2 = 0, Valore3 = 0; // carried into the merged record
    short TIPO = 0;
    int POSLAMIERATO = -1;                     // position of the sheet part
    double XRINFORZO = -1.0, YRINFORZO = -1.0; // start of a reinforcement along the length, across the width
    short LATO = -1;                           // end of the frame it belongs to: 0 start, 1 far end
    double Valore4 = 1.0;
    std::vector<double> Posizioni;          // machining points along the piece
    QString Testo1, Testo2, Testo3, Testo4; // codes and descriptions
    QString Testo5;
};

// One merged base-frame piece of the unit.
struct BasamentoInfo {
    double Lunghezza = 0; // BTELAIO
    int Quantita = 0;     // NTELAIO, summed over the merged pieces
    int Conta = 0;        // 1 for every collected piece
    double Altezza = 0;   // ATELAIO
    QString Codice;       // set by the pricing
    COleCurrency Prezzo, Prezzo2;
    double Valori[4] = {};
    int Materiale = 0;              // MAT
    double Spessore = 0;            // SPESS
    std::vector<profModulo> Moduli; // how many pieces come from each module (module index, count)
    unsigned char Rinforzo = 0;     // BRINFORZO
    unsigned char SuBase = 0;       // SUBASE
    double Valore2 = 0, Valore3 = 0;
    int PosLamierato = -1;
    double XRINFORZO = -1.0, YRINFORZO = -1.0;
    short Lato = -1;
    std::vector<double> Posizioni;
    QString Testo1, Testo2, Testo3, Testo4;
    std::vector<int> Rinforzi; // indices, in the module's list, of the reinforcements hanging on it
    QString Testo5;

    BasamentoInfo() = default;
    // The piece's sizes, indices, flags, positions and texts; everything
    // else keeps its reset value (count 0, no module counts).
    explicit BasamentoInfo(const infoBasamento& b);
    // Back to the reset values; the code and the two prices stay.
    void Reset();
};

// The unit's list of merged base-frame pieces.
using CSortingBasamentoArray = std::vector<BasamentoInfo>;

} // namespace zan
