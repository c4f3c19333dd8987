#pragma once
// One result of a selection and the module-wide array of 500 of them, shared
// by every Piastre object of the process: zero at load, cleared before every
// selection, written by the engine and read through the indexed result
// properties (Index 0 is the first result).

namespace ostrel {

struct PiastreResult {
    short NumeroRecuperatori = 0;       // number of exchangers (packs) of the result
    short CodiceSerie = 0;              // series code
    short GruppoCommerciale = 0;        // commercial group the result was priced with
    short CodiceModello = 0;            // model (size) code
    double LunghezzaAlettata = 0;       // plate-pack length, mm
    short CodicePasso = 0;              // plate pitch code
    short OpzRFselected = 0;            // option RF as applied
    short OpzAZselected = 0;            // option AZ as applied
    short OpzioneFiancoSelected = 0;    // side-panel code applied
    short TipoFiancoChanged = 0;        // 1 when the side-panel kind was changed
    short OpzioneCDselected = 0;        // option CD as applied
    short CalcCOP_H = 0;                // height code of the COP calculation
    double LunghezzaByPass = 0;         // by-pass length, mm
    double LunghezzaTotale = 0;         // total length, mm (per exchanger until the selection multiplies it)
    double Rendimento = 0;              // efficiency, percent
    double TemperatureRatio = 0;        // temperature ratio
    double Potenza = 0;                 // power transferred by one exchanger
    double PotenzaSensibile = 0;        // sensible power of one exchanger
    double TempRinnovoOut = 0;          // fresh-air outlet temperature
    double UReRinnovoOut = 0;           // fresh-air outlet relative humidity
    double DxRinnovo = 0;               // humidity-ratio change, fresh side
    double PercentFrostRinnovo = 0;     // frosted share, fresh side
    double VelocitaFrontaleRinnovo = 0; // fresh-air face velocity
    double DPaRinnovo = 0;              // pressure drop, fresh side, Pa
    double TempEspulsaOut = 0;          // exhaust outlet temperature
    double UReEspulsaOut = 0;           // exhaust outlet relative humidity
    double DxEspulsa = 0;               // humidity-ratio change, exhaust side
    double PercentFrostEspulsa = 0;     // frosted share, exhaust side
    double VelocitaFrontaleEspulsa = 0; // exhaust-air face velocity
    double DPaEspulsa = 0;              // pressure drop, exhaust side, Pa
    double PerditaCarico = 0;           // pressure drop of the result, Pa
    double Prezzo = 0;                  // price of one exchanger before the multiplier
    double ScontoEffettivo = 0;         // effective discount
    double EtaDry = 0;                  // dry efficiency
    double RTdry = 0;                   // dry temperature ratio
    double TempStartFrost = 0;          // frost start temperature
    double CalcCOP_Pot = 0;             // COP calculation: power transferred by one exchanger
    double CalcCOP_Potv = 0;            // COP calculation: fan power of one exchanger
    double CalcCOP_DPa = 0;             // COP calculation: pressure drop
    double CalcCOP_Eff = 0;             // COP calculation: efficiency
    double CalcCOP_DryEta = 0;          // COP calculation: dry efficiency
    double CalcCOP = 0;                 // COP
    short NumeroModuli = 0;             // number of modules
    double DP_ByPass = 0;               // by-pass pressure drop
    double Calc_DryEta_bal_designT = 0; // dry efficiency at balanced flows and design temperature
    double DPr_std = 0;                 // standard pressure drop, fresh side
    double DPe_std = 0;                 // standard pressure drop, exhaust side
    double TaglioDimensionamento = 0;   // cut used for sizing, mm
    double P_mm = 0;                    // value P, mm
    double Eta_dry_Qae_bal = 0;         // dry efficiency at balanced exhaust flow
    double Eta_wet_Qar_bal_designT = 0; // wet efficiency at balanced fresh flow and design temperature
    double PesoTotale = 0;              // total weight
    short SplitPackFlag = 0;            // 1 when the pack was calculated as two packs side by side
    double DP_diff_incremento = 0;      // differential-pressure increment
};

inline constexpr int kPiastreResultCount = 500;

extern PiastreResult PiastreResults[kPiastreResultCount];

// Sets every field of every record to 0 except the ten the engine writes for
// each record it stores (side-panel, CD option, sensible power, modules,
// by-pass pressure drop, balanced dry efficiency, the standard pressure
// drops and the differential-pressure increment), which keep what the
// previous selection left.
void ClearResults();

} // namespace ostrel
