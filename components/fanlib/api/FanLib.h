#pragma once
// The first fan maker's library as its callers see it: the working-data
// record's layout, every record, block and curve reply the calls exchange
// (byte for byte, packed, checked below), the entry points with their
// argument lists and the codes they answer. The library (libaeobb32.so,
// components/fanlib) and its callers include this header only; it includes
// nothing of the project.
//
// Exported names: each entry point carries the name of the binding table
// ("_calc_fan@4"); ELF keeps "@" for symbol versions, so the symbol writes it
// as "$" ("_calc_fan$4"). Calls use the platform's C calling convention.
//
// State: the library keeps its data folder, its open catalogue, the fans of
// the last `_calc_fan@4` and the motors of the last `_calc_motors@4`; calls
// are serialised inside the library.
#include <cstddef>
#include <cstdint>

namespace fanlib {

// ---- Codes ----
inline constexpr std::int32_t kOk = 0;
inline constexpr std::int32_t kErrNonAperto = -1; // the catalogue is not open (`_InitODBC@0`)
inline constexpr std::int32_t kErrRichiesta =
    -2;                                       // a pointer is null or a figure is not a positive finite number
inline constexpr std::int32_t kErrSerie = -3; // no series has the request's code
inline constexpr std::int32_t kErrIndice = -4;      // an index outside the last list
inline constexpr std::int32_t kErrModello = -5;     // no open fan has the designation
inline constexpr std::int32_t kNonSupportato = -99; // an entry point the stand-in does not serve
// `_SETDLLPATH@4`: 0 when the folder is taken, 1 when it is refused (null,
// empty, longer than 260 characters, or not an existing folder).
inline constexpr std::int32_t kCartellaRifiutata = 1;
inline constexpr std::size_t kLunghezzaCartella = 260;

// ---- The working-data record (1148 bytes, no alignment) ----
// Byte offsets of its fields; texts are zero-terminated, with their capacity.
// The fan section's infoFunzionamento reads and writes the same layout.
namespace funz {
inline constexpr std::size_t kDimensione = 1148;
inline constexpr std::size_t Designazione = 0, DesignazioneCap = 32;
inline constexpr std::size_t NomVent = 32, NomVentCap = 16;
inline constexpr std::size_t TelStd = 48, TelStdCap = 10;
inline constexpr std::size_t CodiceArticolo = 58, CodiceArticoloCap = 26;
inline constexpr std::size_t Famiglia = 84, FamigliaCap = 4;
// int32
inline constexpr std::size_t Palava = 88;      // blade count
inline constexpr std::size_t GiriMassimi = 96; // highest allowed speed, rpm
inline constexpr std::size_t NFunzi = 100;     // speed at the working point, rpm
inline constexpr std::size_t maxqui = 104;     // ErP year
inline constexpr std::size_t Diametro = 112;   // impeller diameter, mm
// double, unless said
inline constexpr std::size_t Phifun = 120;              // flow coefficient
inline constexpr std::size_t Etafun = 136;              // fan efficiency, %
inline constexpr std::size_t RendimentoPlug = 144;      // plug-fan efficiency, %
inline constexpr std::size_t UFunzi = 176;              // tip speed, m/s
inline constexpr std::size_t EtichettaMaxPotenza = 184; // float: highest power line of the chart, kW
inline constexpr std::size_t kwfunz = 188;              // shaft power, kW
inline constexpr std::size_t kwfu20 = 196, kwmcal = 204, kwmoto = 212;
inline constexpr std::size_t ptotfu = 228, Pstafu = 236, Pdynfu = 244; // Pa
inline constexpr std::size_t portfu = 252;                             // m3/h
inline constexpr std::size_t ptfu20 = 260, psfu20 = 268, cuscfu = 276;
inline constexpr std::size_t LivelloLwa6 = 292, Dcfunz = 300, dcaFun = 308, LivelloLwa6Bis = 316;
inline constexpr std::size_t LivelloMostrato = 324;
inline constexpr std::size_t dbFunz = 348, dbaFun = 356;
// Four spectra of 8 doubles, 63 Hz to 8 kHz rising.
inline constexpr std::size_t Spettro1 = 380, Spettro2 = 444, Spettro3 = 508, Spettro4 = 636;
inline constexpr std::size_t Tensione = 604, CorrenteZA = 612, TemperaturaMax = 620, TemperaturaMin = 628;
inline constexpr std::size_t PotenzaElettrica = 708, PotenzaAlbero = 716;
inline constexpr std::size_t LarghezzaInstallazione = 764, AltezzaInstallazione = 772;
inline constexpr std::size_t LunghezzaInstallazione = 780, PesoZA = 788, PotenzaIngresso = 796;
inline constexpr std::size_t GiriNominali = 804, RendimentoMotore = 812, CorrenteNominale = 820;
inline constexpr std::size_t Inverter1 = 828, FrequenzaMassima = 836, GiriMassimiInverter = 844;
inline constexpr std::size_t AsseCatalogo = 852, TensioneNominale = 860, Fasi = 868, FiguraMotore = 884;
inline constexpr std::size_t NumeroFanWall = 924, SFP = 1084, PotenzaElettrica2 = 1092;
inline constexpr std::size_t FrequenzaNominale = 1100, PressioneNozzle = 1108, ClasseProtezione = 1116;
inline constexpr std::size_t ClasseIE = 1124, GrandezzaMotoreZA = 1132, FattoreK = 1140;
static_assert(Spettro4 + 8 * sizeof(double) <= kDimensione && FattoreK + sizeof(double) <= kDimensione);
} // namespace funz

#pragma pack(push, 1)

// `_calc_fan@4`: the working point asked (83 bytes).
struct infoCalcoloVent {
    double portata;              // air flow of one fan, m3/h
    double pressione;            // total pressure asked, Pa
    double densita;              // air density at the air temperature, kg/m3
    double densita20;            // air density at 20 C, kg/m3
    std::int32_t riservato0;     // 0
    std::int32_t ingressoLibero; // 1 plug fan, or a fan that is not the unit's last section
    std::int32_t riservato1;     // 0
    std::int32_t riservato2;     // 0
    char designazione[31];       // empty: every fan of the series; else that fan only
    char serie[4];               // series code, three letters
};

// `_get_drawing@8`: request (51 bytes) and reply (count, then 104-byte entries from byte 66).
struct RichiestaDisegno {
    char designazione[31];
    char vista[9];  // "LG" plug fan, "LG0" housed fan
    char unita[11]; // "mm"
};
struct VoceDisegno {
    char nome[14]; // dimension name, zero-terminated
    double valore; // mm
    char riservato[82];
};
inline constexpr int kVociDisegno = 40;
struct RispostaDisegno {
    std::int32_t conteggio;
    char riservato[62];
    VoceDisegno voci[kVociDisegno];
};

// `_get_configuration@8`: request (57 bytes) and reply (14656 bytes); the
// reply's double at byte 144 is the fan's net weight, kg, for "PRBASE".
struct RichiestaConfigurazione {
    char designazione[31];
    char chiave[17]; // "PRBASE"
    char valuta[9];  // "EUR"
};
struct RispostaConfigurazione {
    char riservato[144];
    double valore;
    char resto[14656 - 152];
};

// `_calc_motors@4`: request (100 bytes, zeroed by the caller first).
struct RichiestaMotori {
    char codice[9]; // "SIMOTOP"
    char riservato0[3];
    std::int32_t tensione;  // 400 V
    std::int32_t frequenza; // 50 Hz
    char poli[9];           // pole count text: "2", "4", "6", "8"
    char designazione[31];
    std::int32_t NFunzi;
    double kwfunz; // shaft power, kW
    std::int32_t uno;
    char classe[2]; // "I"
    char riservato1[2];
    double densita;
    double altitudine; // m
    std::int32_t zero;
};

// `_get_motor_data@8`: one motor (200 bytes).
struct DatiMotore {
    char riservato0[55];
    char grandezza[27]; // frame size text ("132")
    char poli[26];      // pole count text
    std::int16_t giri;  // rpm
    char riservato1[2];
    std::int16_t albero; // shaft diameter, mm
    char riservato2[10];
    float kw; // rated power
    char riservato3[16];
    char classe[4];   // "IE2", "IE3"
    float corrente;   // A
    float rendimento; // %
    float peso;       // kg
    char riservato4[12];
    float lunghezza; // mm
    char riservato5[8];
    float larghezza; // width beside the fan, mm
    char riservato6[8];
    float figura; // 0
};

// `_get_inverter_data@8`: request (64 bytes) and reply (64 bytes).
struct RichiestaInverter {
    char designazione[31];
    char riservato0;
    std::int32_t NFunzi;
    std::int32_t giriMotore; // motor rated speed, rpm
    std::int32_t frequenza;  // 50 Hz
    double kwfunz;
    double kwMotore;
    std::int32_t uno;
};
struct RispostaInverter {
    double potenzaInverter;  // inverter size, kW
    double frequenzaLavoro;  // Hz at the working speed
    double correnteInverter; // A
    double frequenzaMassima; // Hz at the highest speed
    double giriMassimi;      // highest speed on the inverter, rpm
    char riservato[24];
};

// `_get_erp@84`: the first two of its four out blocks (120, 120, 120, 60 bytes).
struct ErpRendimenti {
    double rendimentoComplessivo; // % at the fan's best point
    double obiettivo2013;         // % the regulation sets
    double obiettivo2015;
    double potenzaIngresso; // kW electric at the best point and the working speed
    double riservato[11];
};
struct ErpEsiti {
    std::int32_t valori[30]; // [17] 1 meets the 2013 grade, [18] 1 meets the 2015 grade
};
inline constexpr int kErpConforme2013 = 17, kErpConforme2015 = 18;
inline constexpr std::size_t kErpBlocco3 = 120, kErpBlocco4 = 60;

#pragma pack(pop)

static_assert(sizeof(infoCalcoloVent) == 83);
static_assert(offsetof(infoCalcoloVent, pressione) == 8 && offsetof(infoCalcoloVent, densita) == 16 &&
              offsetof(infoCalcoloVent, densita20) == 24 && offsetof(infoCalcoloVent, ingressoLibero) == 36 &&
              offsetof(infoCalcoloVent, designazione) == 48 && offsetof(infoCalcoloVent, serie) == 79);
static_assert(sizeof(RichiestaDisegno) == 51 && offsetof(RichiestaDisegno, vista) == 31 &&
              offsetof(RichiestaDisegno, unita) == 40);
static_assert(sizeof(VoceDisegno) == 104 && offsetof(VoceDisegno, valore) == 14);
static_assert(offsetof(RispostaDisegno, voci) == 66 && sizeof(RispostaDisegno) == 66 + 104 * kVociDisegno);
static_assert(sizeof(RichiestaConfigurazione) == 57 && offsetof(RichiestaConfigurazione, chiave) == 31 &&
              offsetof(RichiestaConfigurazione, valuta) == 48);
static_assert(sizeof(RispostaConfigurazione) == 14656 && offsetof(RispostaConfigurazione, valore) == 144);
static_assert(sizeof(RichiestaMotori) == 100 && offsetof(RichiestaMotori, tensione) == 12 &&
              offsetof(RichiestaMotori, frequenza) == 16 && offsetof(RichiestaMotori, poli) == 20 &&
              offsetof(RichiestaMotori, designazione) == 29 && offsetof(RichiestaMotori, NFunzi) == 60 &&
              offsetof(RichiestaMotori, kwfunz) == 64 && offsetof(RichiestaMotori, uno) == 72 &&
              offsetof(RichiestaMotori, classe) == 76 && offsetof(RichiestaMotori, densita) == 80 &&
              offsetof(RichiestaMotori, altitudine) == 88 && offsetof(RichiestaMotori, zero) == 96);
static_assert(sizeof(DatiMotore) == 200 && offsetof(DatiMotore, grandezza) == 55 &&
              offsetof(DatiMotore, poli) == 82 && offsetof(DatiMotore, giri) == 108 &&
              offsetof(DatiMotore, albero) == 112 && offsetof(DatiMotore, kw) == 124 &&
              offsetof(DatiMotore, classe) == 144 && offsetof(DatiMotore, corrente) == 148 &&
              offsetof(DatiMotore, rendimento) == 152 && offsetof(DatiMotore, peso) == 156 &&
              offsetof(DatiMotore, lunghezza) == 172 && offsetof(DatiMotore, larghezza) == 184 &&
              offsetof(DatiMotore, figura) == 196);
static_assert(sizeof(RichiestaInverter) == 64 && offsetof(RichiestaInverter, NFunzi) == 32 &&
              offsetof(RichiestaInverter, giriMotore) == 36 && offsetof(RichiestaInverter, frequenza) == 40 &&
              offsetof(RichiestaInverter, kwfunz) == 44 && offsetof(RichiestaInverter, kwMotore) == 52 &&
              offsetof(RichiestaInverter, uno) == 60);
static_assert(sizeof(RispostaInverter) == 64 && offsetof(RispostaInverter, frequenzaMassima) == 24 &&
              offsetof(RispostaInverter, giriMassimi) == 32);
static_assert(sizeof(ErpRendimenti) == 120 && sizeof(ErpEsiti) == 120);

// ---- Curve replies ----
// 290 doubles, zeroed by the caller. Value 0 is 0 on success (non-zero: no
// curves); from value 1 records of 9: curve value, c0 to c5 of pressure (Pa)
// against flow (m3/h), flow start, flow end. Records: speed 15 (rising, the
// last at the highest speed), efficiency 9 (%), power 26 (kW, rising), sound 32 (dB).
inline constexpr int kValoriCurve = 290;
inline constexpr int kValoriRecord = 9;
inline constexpr int kCurveGiri = 15, kCurveRendimento = 9, kCurvePotenza = 26, kCurveSuono = 32;
static_assert(1 + kValoriRecord * kCurveSuono <= kValoriCurve);

// ---- Entry points ----
// The motor walk: `_calc_motors@4` answers the count n of the motors it
// lists (0 none, below 0 a code and no list); `_get_motor_data@8` answers 0
// for each index 0 to n - 1 of that list and kErrIndice for any other (and
// for every index after a failed or no `_calc_motors@4`). A caller walks the
// indices from 0 while the answer is 0, and never beyond n - 1: the walk is
// complete when it reached index n - 1 with every answer 0, and it ended on
// a refused index when an index below n was refused. This library refuses
// no index below n, so a walk bounded by n is always complete here; a
// replacement library may refuse one, and the caller must tell the two
// endings apart by the count, never by walking on until a refusal.
using InitODBCFn = std::int32_t (*)();                      // count of open fans (>= 0), or kErrNonAperto
using CloseODBCFn = std::int32_t (*)();                     // 0
using CalcFanFn = std::int32_t (*)(const infoCalcoloVent*); // fans found (>= 0), or below 0 a code
using GetWorkingDataFn = std::int32_t (*)(unsigned char* record1148, std::int32_t indice); // 0, or a code
using GetDrawingFn = std::int32_t (*)(const RichiestaDisegno*, RispostaDisegno*);          // 0, or a code
using CalcMotorsFn = std::int32_t (*)(const RichiestaMotori*);             // motors, or a code
using GetMotorDataFn = std::int32_t (*)(DatiMotore*, std::int32_t indice); // 0, or a code
// The record, the record again, motor efficiency %, drive efficiency (fraction),
// inverter efficiency %, motor efficiency % again, 2 direct drive or 1 belt,
// speed, 0, 0, motor rated kW, out overall efficiency %, the four out blocks.
using GetErpFn = void (*)(const unsigned char* record, const unsigned char* record2, double rendimentoMotore,
                          double rendimentoTrasmissione, double rendimentoInverter, double rendimentoMotore2,
                          std::int32_t trasmissione, std::int32_t giri, std::int32_t zero1,
                          std::int32_t zero2, double kwMotore, double* rendimentoComplessivo, ErpRendimenti*,
                          ErpEsiti*, unsigned char* blocco3, unsigned char* blocco4);
using GetInverterDataFn = void (*)(const RichiestaInverter*, RispostaInverter*);
using GetConfigurationFn = std::int32_t (*)(const RichiestaConfigurazione*, RispostaConfigurazione*);
// The chart calls: the record, two out values (records written, values per
// record), the curve reply; 0, or a code with value 0 of the reply set to 1.
using GraphFn = std::int32_t (*)(const unsigned char* record, std::int32_t*, std::int32_t*, double* curve);
// Sound: side (1 outlet, 0 inlet), 0, weighting (1 A-weighted, 0 linear), then as above.
using GraphSoundFn = std::int32_t (*)(std::int32_t lato, std::int32_t riservato, std::int32_t pesataA,
                                      const unsigned char* record, std::int32_t*, std::int32_t*,
                                      double* curve);
using SetDllPathFn = std::int32_t (*)(const char* cartella); // narrow text; 0 taken, 1 refused
// The nine entry points the program never calls: they answer kNonSupportato.
using NonSupportato1Fn = std::int32_t (*)(void*);
using NonSupportato2Fn = std::int32_t (*)(void*, void*);
using NonSupportato9Fn = std::int32_t (*)(void*, void*, void*, void*, void*, void*, void*, void*, void*);

// The binding table, in the order the program binds it.
struct PuntoIngresso {
    const char* nome;    // as the binding table writes it
    const char* simbolo; // the exported ELF symbol
};
inline constexpr PuntoIngresso kPuntiIngresso[24] = {
    {"_InitODBC@0", "_InitODBC$0"},
    {"_CloseODBC@0", "_CloseODBC$0"},
    {"_calc_fan@4", "_calc_fan$4"},
    {"_get_working_data@8", "_get_working_data$8"},
    {"_get_drawing@8", "_get_drawing$8"},
    {"_calc_motors@4", "_calc_motors$4"},
    {"_get_motor_data@8", "_get_motor_data$8"},
    {"_get_erp@84", "_get_erp$84"},
    {"_get_inverter_data@8", "_get_inverter_data$8"},
    {"_get_configuration@8", "_get_configuration$8"},
    {"_call_catalogue@4", "_call_catalogue$4"},
    {"_get_catalogue@8", "_get_catalogue$8"},
    {"_calc_trans@8", "_calc_trans$8"},
    {"_get_trans_data@8", "_get_trans_data$8"},
    {"_calc_fan_wi@8", "_calc_fan_wi$8"},
    {"_calc_eff_performance@8", "_calc_eff_performance$8"},
    {"_get_fan_cometer_data@36", "_get_fan_cometer_data$36"},
    {"_calc_fan_w@8", "_calc_fan_w$8"},
    {"_GET_GRAPH_RPM@16", "_GET_GRAPH_RPM$16"},
    {"_GET_GRAPH_ETA@16", "_GET_GRAPH_ETA$16"},
    {"_GET_GRAPH_SOUND@28", "_GET_GRAPH_SOUND$28"},
    {"_GET_GRAPH_POWER@16", "_GET_GRAPH_POWER$16"},
    {"_GET_GRAPH_AREA@16", "_GET_GRAPH_AREA$16"},
    {"_SETDLLPATH@4", "_SETDLLPATH$4"},
};

} // namespace fanlib
