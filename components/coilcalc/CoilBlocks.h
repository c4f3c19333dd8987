#pragma once
// The positions, codes and conversions of the coil calculation blocks that
// every caller of the component shares: the named request and result
// positions of call 2 and of the pair's calls, the code table that turns
// the component's codes into texts, the price markers of the automatic
// selections and the unit conversions the callers apply.
#include "components/coilcalc/CoilComponent.h"

#include <array>

namespace zan::coilcalc {

// Request positions of call 2 (an unlisted position is 0).
namespace ric {
inline constexpr int Geometria = 0;       // 1 P60, 2 P3012, 13 P30, 94 P40, 113 P25
inline constexpr int TempAria = 1;        // air inlet temperature, C
inline constexpr int UmiditaRelativa = 2; // humidity kind 0: relative humidity, %
inline constexpr int Umidita1 = 3;        // humidity kind 1
inline constexpr int BulboUmido = 4;      // humidity kind 2: wet-bulb temperature, C
inline constexpr int PortataAria = 5;     // converted air flow (PortataAriaComponente)
inline constexpr int CodiceTubo = 8;      // 1, 3, 6 or 17
inline constexpr int Ranghi = 14;         // rows
inline constexpr int PassoAlette = 16;    // fin pitch, mm
inline constexpr int Circuiti = 17;       // circuits (0: chosen by the component)
inline constexpr int Larghezza = 18;      // face width (finned length), mm
inline constexpr int Altezza = 19;        // face height, mm
inline constexpr int PotenzaKcalh = 20;   // capacity target, kcal/h
inline constexpr int PotenzaKw = 21;      // capacity target, kW
inline constexpr int TempUscitaAria = 22; // air outlet temperature target, C
inline constexpr int TempIngressoFluido = 26;
inline constexpr int TempUscitaFluido = 27;     // second fluid value of kind 0
inline constexpr int Fluido3 = 28;              // second fluid value of kind 3
inline constexpr int PortataFluido = 29;        // second fluid value of kind 4: l/h
inline constexpr int Fluido1 = 30;              // second fluid value of kind 1
inline constexpr int Fluido2 = 31;              // kind 2 (water); design fluid outlet (steam)
inline constexpr int DpFluidoMax = 32;          // maximum fluid pressure drop, kPa
inline constexpr int TipoGlicole = 40;          // 1 or 2, only with a percentage
inline constexpr int Glicole13 = 41;            // glycol %, glycol type 1 or 3
inline constexpr int Glicole02 = 42;            // glycol %, glycol type 0 or 2
inline constexpr int ParitaRanghi = 43;         // 0, plus 5 for each odd-row retry
inline constexpr int ParametroCalcolo = 44;     // the unit's first calculation parameter; 100 without
inline constexpr int Fluido = 45;               // 1 water; refrigerant code; 9 steam
inline constexpr int Telaio = 50;               // frame material code
inline constexpr int MoltiplicatorePrezzo = 51; // "MOLTBATTDBM", 1.0001 when absent
inline constexpr int PressioneVapore = 53;      // bar
inline constexpr int TempCondensazione = 54;    // C (evaporator); steam temperature without pressure
inline constexpr int TempEvaporazione = 56;
inline constexpr int Sottoraffreddamento = 57;
inline constexpr int Surriscaldamento = 58;
inline constexpr int Famiglia = 59;        // 1 water, 2 evaporator, 3 steam
inline constexpr int MaterialeAlette = 60; // 1 Al, 2 pre-painted Al, 3 Cu, 4 tinned Cu; 0 smooth
inline constexpr int SpessoreAlette = 61;  // mm
inline constexpr int SpessoreTubo = 62;    // mm
inline constexpr int MaterialeTubo = 64;   // tube material and count code
inline constexpr int LarghezzaUnita = 69;  // full-size coils, mm
inline constexpr int TubiLisci = 71;       // 1 smooth tubes
inline constexpr int AltezzaUnita = 74;    // full-size coils, mm
inline constexpr int TipoCalcolo = 77;     // 0 to 2, coarse to fine
inline constexpr int Catalogo1 = 78, Catalogo2 = 79;
} // namespace ric

// Result positions of call 2.
namespace ris {
inline constexpr int Potenza = 1; // kcal/h
inline constexpr int TempUscitaAria = 2;
inline constexpr int UmiditaUscita = 3;
inline constexpr int TempUscitaFluido = 5;
inline constexpr int PortataFluido = 6;      // l/h
inline constexpr int PortataMassaFluido = 8; // kg/h
inline constexpr int DpAria = 10;            // Pa
inline constexpr int DpFluido = 11;          // kPa
inline constexpr int AltezzaAlettata = 13;   // mm
inline constexpr int Profondita = 14;        // mm
inline constexpr int Attacco = 15;           // connection dimension, mm
inline constexpr int VelocitaFluido = 17;    // m/s
inline constexpr int ValoreCatalogo = 21;
inline constexpr int RapportoSensibile = 22;
inline constexpr int Condensa = 23;
inline constexpr int CodiceErrore = 24; // on failure
inline constexpr int Ranghi = 25;
inline constexpr int Circuiti = 26;
inline constexpr int Prezzo = 27;
inline constexpr int Peso = 28;  // kg
inline constexpr int Sigla = 29; // text
inline constexpr int Sottoraffreddamento = 30, Surriscaldamento = 31;
inline constexpr int AttaccoIngresso = 33; // text
inline constexpr int AttaccoUscita = 34;   // text
inline constexpr int CoppieCollettori = 39;
inline constexpr int Circuitazione = 40; // text
inline constexpr int ValoreCodice = 41;
inline constexpr int Distributore = 44;
inline constexpr int TempCondensazione = 45;
inline constexpr int PressioneVapore = 46; // bar (steam); condensing pressure (evaporator)
inline constexpr int PressioneEvaporazione = 48;
inline constexpr int Superficie = 49; // m2
inline constexpr int DpCondensa = 50;
inline constexpr int UmiditaIngresso = 51;
inline constexpr int ValoreAria = 52;        // printed x 1000
inline constexpr int LunghezzaAlettata = 55; // mm
inline constexpr int SpessoreTubo = 57;
inline constexpr int Aggiuntivi0 = 58, Aggiuntivi1 = 59;
inline constexpr int ProfonditaPacco = 65, SecondaProfondita = 66;
inline constexpr int SpessoreTelaio = 69;
inline constexpr int CodiceAvviso = 70; // a warning code (> 0) of a success
inline constexpr int SpessoreAlette = 71;
inline constexpr int DpAriaSecco = 73;
inline constexpr int Aggiuntivi2 = 78, Aggiuntivi3 = 79, Aggiuntivi4 = 80, Aggiuntivi5 = 81;
} // namespace ris

// Request positions of the pair's call 6 (80 doubles). Coil A is the coil of
// the calculating section, coil B the other one; coil B's positions are coil
// A's + 10.
namespace ricCoppia {
inline constexpr int kPosizioniAUno[] = {3, 5, 77}; // always 1.0
inline constexpr int Glicole13 = 4, Glicole02 = 6, TipoGlicole = 7;
inline constexpr int DpFluidoMaxA = 8;
inline constexpr int PortataAriaA = 9, PortataAriaB = 19; // converted (PortataAriaComponente)
inline constexpr int TempAriaA = 10, UmiditaA = 11, LarghezzaA = 12, AltezzaA = 13, RanghiA = 14,
                     CircuitiA = 15, PassoAletteA = 16, PortataFluidoA = 17;
inline constexpr int GeometriaA = 29, MaterialeAletteA = 30, SpessoreAletteA = 31, MaterialeTuboA = 32,
                     SpessoreTuboA = 33, TelaioA = 35;
inline constexpr int kPosizioniZeroDimensioniInterne[] = {46, 47, 66, 67}; // 0 in the internal-size mode
inline constexpr int MoltiplicatorePrezzo = 51, FattoreSicurezza = 52, Tolleranza = 53;
inline constexpr int VerificaEstiva = 60, EfficienzaMinima = 61,
                     DimensioniInterne = 65; // 1.0 in the internal-size mode
inline constexpr int EstateTempAriaA = 71, EstateUmiditaA = 72, EstateTempAriaB = 73, EstateUmiditaB = 74;
inline constexpr int Separatore = 76;
inline constexpr int kScartoB = 10; // coil B's position = coil A's + 10
} // namespace ricCoppia

// Result positions of the pair's calls 7 and 11 (0 to 71 of 200 values).
// Coil B's 20 to 38 mirror coil A's 1 to 18 at +19, 49 to 58 mirror 39 to 48
// at +10.
namespace risCoppia {
inline constexpr int Efficienza = 0;
inline constexpr int PotenzaKwA = 1, RanghiA = 2, CircuitiA = 3, VelocitaFluidoA = 4, DpFluidoA = 5,
                     PortataFluidoA = 6, TempIngressoFluidoA = 7, TempUscitaFluidoA = 8, TempUscitaAriaA = 9,
                     UmiditaUscitaA = 10, DpAriaA = 11, PrezzoA = 12, CondensaA = 13, SuperficieA = 14,
                     RapportoSensibileA = 15, SiglaA = 16, Aggiuntivi0A = 17, Aggiuntivi1A = 18;
inline constexpr int EfficienzaAltra = 19;
inline constexpr int kScartoB1 = 19; // 1..16 -> 20..35; 17, 18 -> 37, 38
inline constexpr int AttaccoA = 39, ProfonditaPaccoA = 40, SecondaProfonditaA = 41, ProfonditaA = 42,
                     SpessoreAletteA = 43, SpessoreTuboA = 44, SpessoreTelaioA = 45, PesoA = 46,
                     ValoreAriaA = 47, AttaccoTestoA = 48;
inline constexpr int kScartoB2 = 10; // 39..48 -> 49..58
inline constexpr int AltezzaAlettataB = 62, AltezzaAlettataA = 63, LunghezzaAlettataB = 64,
                     LunghezzaAlettataA = 65, DpAriaSeccoA = 66, DpAriaSeccoB = 67;
inline constexpr int EfficienzaErP = 69, DpAriaLato0 = 70, DpAriaLato1 = 71;
// The summer case (call 11): its efficiency at 0 and the outlet air of both coils.
inline constexpr int EstateTempAriaA = 9, EstateUmiditaA = 10, EstateTempAriaB = 28, EstateUmiditaB = 29;
} // namespace risCoppia

// What the pair's request (call 6) answered.
enum class EsitoCoppia {
    Riuscita,          // 0, and the codes accepted silently (2101, 41100, 41110, 41120)
    RiuscitaConAvviso, // 2008: the category-2 box, then the results
    Fallita,           // a failure shown by its code (150 as 15000)
    FallitaNegativa,   // below 0: a failure shown with text 47400
};
EsitoCoppia EsitoDellaCoppia(int codice);

// Codes with a handling of their own.
inline constexpr int kCodiceSenzaCodice = 0; // a failure that gave no code
inline constexpr int kCodiceFineSilenziosa = 2101;
inline constexpr int kCodiceAvvisoCategoria2 = 2008;
inline constexpr int kCodice150 = 150; // shown as 15000 where the callers say so
inline constexpr int kCodice150Mostrato = 15000;

// One row of the code table: a component code and its screen text id.
struct RigaCodice {
    int codice;
    int testo;
};
inline constexpr int kRigheCodici = 65;       // the coil views' table
inline constexpr int kRigheCodiciCoppia = 66; // the pair's: the same with 11490 last
// The pair's table; its first kRigheCodici rows are the coil views' table.
const std::array<RigaCodice, kRigheCodiciCoppia>& TabellaCodici();
// The text id of the first row holding the code, 0 when none does; the
// pair's row 11490 only with conRigaCoppia.
int TestoDelCodice(int codice, bool conRigaCoppia = false);

// The code as a caller shows it: 150 becomes 15000 (category 15).
constexpr int CodiceDaMostrare(int codice) {
    return codice == kCodice150 ? kCodice150Mostrato : codice;
}
// The category of a code: code / 1000, truncated towards zero.
constexpr int Categoria(int codice) {
    return codice / 1000;
}

// The error code of a failed call 2 (result 24): 0 when it holds no number.
int CodiceErrore(const Risultati& risultati);
// The warning of a successful call 2: the text id of the code in result
// 70 when it is a number above 0 that the table holds; 0 otherwise.
int IdAvvisoCalcolo(const Risultati& risultati);

// Price markers of the automatic selections: a failed call counts as a
// result of this price (never preferred), and the kept alternatives start
// at the second.
inline constexpr double kPrezzoChiamataFallita = 9999999;
inline constexpr double kPrezzoAlternativeIniziale = 9999999999.0;
// A failed call as the selections compare it: every value missing, the
// price position the failure's marker.
void SegnaChiamataFallita(Risultati& risultati);
bool IsChiamataFallita(const Risultati& risultati);

// Conversions the callers apply.
inline constexpr double kRTAriaStandard = 84134.05; // 287 x 293.15
inline constexpr double kDensitaAriaStandard = 1.20433;
inline constexpr double kKcalhPerKw = 860;
inline constexpr double kDensitaBilancio = 1.204; // kg/m3 of the enthalpy balances
inline constexpr double kJoulePerKcal = 4185;

// The air flow sent to the component: m3/h at the unit's air pressure (Pa)
// as the flow of standard air.
double PortataAriaComponente(double portataM3h, double pressionePa);
// The pressure of the moist-air operations, bar.
constexpr double PressioneBar(double pressionePa) {
    return pressionePa / 100000;
}
constexpr double KcalhInKw(double kcalh) {
    return kcalh / kKcalhPerKw;
}
constexpr double KwInKcalh(double kw) {
    return kw * kKcalhPerKw;
}
// Air mass flow of the enthalpy balances, kg/h.
constexpr double PortataMassaAria(double portataM3h) {
    return portataM3h * kDensitaBilancio;
}
// An enthalpy difference (J/kg) over an air flow (m3/h) as kcal/h.
constexpr double EntalpiaInKcalh(double differenzaJkg, double portataM3h) {
    return differenzaJkg * PortataMassaAria(portataM3h) / kJoulePerKcal;
}

// The tube and fin list items: the material (or kind) code in the high 16
// bits, the thickness in thousandths of a millimetre in the low 16 bits.
constexpr int CodiceVoce(int materiale, int spessoreMillesimi) {
    return materiale * 65536 + spessoreMillesimi;
}
constexpr int MaterialeVoce(int voce) {
    return voce >> 16;
}
constexpr int SpessoreVoceMillesimi(int voce) {
    return voce & 0xFFFF;
}
constexpr double SpessoreVoceMm(int voce) {
    return SpessoreVoceMillesimi(voce) / 1000.0;
}

} // namespace zan::coilcalc
