#pragma once
// The record fields an evaluation settles outside the pack rating (series,
// model, pitch, lengths, side codes, modules, price, by-pass drop, frost
// start, face velocities), gathered by each evaluation and written by one
// routine together with the rating's figures.
// Lengths in mm, pressure drops in Pa, temperatures in deg C, velocities in
// m/s.

#include "platecalc/engine/FixedLength.h"
#include "platecalc/engine/PiastreResult.h"

namespace ostrel {

struct CandidateRecordFigures {
    short exchangers = 1;            // NumeroRecuperatori
    short series = 0;                // CodiceSerie; series 5 is recorded as 1
    short gruppoCommerciale = 0;     // GruppoCommerciale
    short model = 0;                 // CodiceModello
    short pitchCode = 0;             // CodicePasso
    double packLength = 0.0;         // LunghezzaAlettata
    double byPassLength = 0.0;       // LunghezzaByPass
    double lengthPerExchanger = 0.0; // LunghezzaTotale
    short tipoFiancoChanged = 0;     // TipoFiancoChanged
    short sideSelected = 0;          // OpzioneFiancoSelected; codes 1 and 2 set OpzioneCDselected
    short rfSelected = 0;            // OpzRFselected
    short azSelected = 0;            // OpzAZselected
    short modules = 1;               // NumeroModuli
    double price = 0.0;              // Prezzo
    double discount = 1.0;           // ScontoEffettivo
    double dpByPass = 0.0;           // DP_ByPass
    double tempStartFrost = 0.0;     // TempStartFrost
    double velocityFresh = 0.0;      // VelocitaFrontaleRinnovo
    double velocityExhaust = 0.0;    // VelocitaFrontaleEspulsa
};

// True when every figure the record would take from f and r is finite.
bool CandidateFiguresFinite(const CandidateRecordFigures& f, const PackRating& r);

// True when every figure of a finished record is finite: its lengths, its
// rating, the frost start, the by-pass drop, the cut and the reference
// figures. The price, the discount and the weight are not looked at: a
// caller that has set the price checks it itself.
bool RecordFiguresFinite(const PiastreResult& r);

// Writes f and the rating's figures (WriteRatingFigures) into rec; the
// other fields of rec stay as they are.
void WriteCandidateRecord(PiastreResult& rec, const CandidateRecordFigures& f, const PackRating& r,
                          double tempRinnovo, double tempEspulsa);

} // namespace ostrel
