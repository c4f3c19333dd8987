#pragma once
// What the tests rely on in the demo catalogue (data/db/*.seed.sql): the
// series and sizes, the section types of the demo range, the options and
// values, the price codes with their prices, the pressure-drop rows and the
// other figures the tests hard-code. A test names these instead of writing
// the numbers, so that the catalogue can grow: a row added to the seeds
// changes a test only where the test means that row. When a seed figure
// changes, this header changes with it.
#include "sections/framework/SectionTypes.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace zantest::demo {

using zan::TipoSezione;

// ---- Series and sizes (MACCHINE, [SERIE MACCHINE]) ----

inline constexpr int kSerieLinea1 = 1; // "ZHA", product line 1
inline constexpr int kSerieJov = 7;    // "JOV", product line 2
inline constexpr std::string_view kSiglaSerieLinea1 = "ZHA";
inline constexpr std::string_view kSiglaSerieJov = "JOV";

// Machine ids of the four sizes (the same ids in both lines).
inline constexpr int kMacchina025 = 5;
inline constexpr int kMacchina050 = 9;
inline constexpr int kMacchina100 = 13;
inline constexpr int kMacchina200 = 17;

// One size: net passage (B1 x H1), outer casing (BASE x ALTEZZA), nominal
// air flow, the size's number in the designation ("ZHA 050", "JOV 050").
struct Size {
    int idMacchina;
    std::string_view numero;
    int portata; // m3/h
    int base1, alt1;
    int base, alt;
};
inline constexpr std::array<Size, 4> kSizes = {{
    {kMacchina025, "025", 2500, 640, 440, 700, 500},
    {kMacchina050, "050", 5000, 940, 600, 1000, 700},
    {kMacchina100, "100", 10000, 1340, 840, 1400, 1000},
    {kMacchina200, "200", 20000, 1840, 1210, 1900, 1400},
}};
// The size (index into kSizes) of the demo unit the headless run prints.
inline constexpr std::size_t kTaglioUnitaDemo = 1;
// The wall allowance of a line's default panel code (both walls together):
// BMacchina = BASE + allowance, HMacchina = ALTEZZA + allowance.
inline constexpr int AllowanceMuri(int line) {
    return line == 2 ? 100 : 50;
}
// The nominal face velocity of the range through the net passage, m/s.
inline constexpr double kVelocitaMin = 2.3, kVelocitaMax = 2.6;

// ---- Section types of the demo range ([SEZIONI]) ----

struct Type {
    TipoSezione tipo;
    int numAcc;    // NUMACC: its options
    int idPerdite; // IDPERDITE: its pressure-drop row, 0 none
    int len;       // LEN: default length, mm
};
inline constexpr std::array<Type, 18> kTypes = {{
    {zan::SezBatteriaFredda, 1, 3, 600},
    {zan::SezBatteriaCalda, 1, 4, 400},
    {zan::SezCameraMiscela, 6, 6, 700},
    {zan::SezFiltroCarbone, 4, 145, 600},
    {zan::SezFiltroCella, 4, 10, 200},
    {zan::SezFiltroTasca, 4, 11, 700},
    {zan::SezFiltroCellaTasca, 6, 140, 900},
    {zan::SezFiltroAssoluto, 4, 143, 600},
    {zan::SezFiltroRotativo, 2, 146, 600},
    {zan::SezPlenum, 6, 16, 500},
    {zan::SezVentilatore, 12, 0, 1000},
    {zan::SezPlenumVuoto, 6, 0, 300}, // the options of type 16, which its page shows
    {zan::SezCameraMiscela3, 7, 6, 1200},
    {zan::SezUmidifVapore, 7, 17, 900},
    {zan::SezRecuperatoreStatico, 27, 22, 1000},
    {zan::SezRecuperatoreRotativo, 18, 0, 600},
    {zan::SezGiunzione, 1, 0, 100},
    {zan::SezSilenziatore, 3, 205, 850}, // splitter length, material, execution; the 750 mm splitters' rows
}};
// The kinds the section commands offer that have only their type row (no
// options or pressure-drop row; the wheel and the run-around coil carry a
// controls companion): a section of each is valid for a machine with its
// default length (mm).
struct TypeRowOnly {
    TipoSezione tipo;
    int len;
};
inline constexpr std::array<TypeRowOnly, 6> kTypesRowOnly = {{
    {zan::SezBatteriaCond, 300},
    {zan::SezBatteriaElettrica, 300},
    {zan::SezBatteriaRecupero, 400},
    {zan::SezRecuperatoreRigenerativo, 1000},
}};
// The types of the heat exchangers' dampers: a type row and options, never a
// section of the unit (the exchanger owns its three dampers).
inline constexpr std::array<Type, 2> kTypesSerranda = {{
    {zan::SezSerrandaRecupero, 6, 0, 0},
    {zan::SezSerrandaRicircolo, 3, 0, 0},
}};
// ---- Controls companions (IDSEZREGOLAZIONE of [SEZIONI], the controls seed) ----

// The controls type of the companions of the demo range, and the types
// whose sections carry one (the others carry none).
inline constexpr int kTipoRegolazione = 99;
inline constexpr std::array<TipoSezione, 6> kTipiConRegolazione = {
    zan::SezBatteriaFredda, zan::SezBatteriaCalda,        zan::SezFiltroTasca,
    zan::SezVentilatore,    zan::SezRecuperatoreRotativo, zan::SezBatteriaRecupero};
// The controls type a type's row names; -1 none.
inline constexpr int RegolazioneDi(int tipo) {
    for (TipoSezione t : kTipiConRegolazione)
        if (t == tipo) return kTipoRegolazione;
    return -1;
}
// The first type of the catalogue in catalogue order.
inline constexpr TipoSezione kPrimoTipo = zan::SezBatteriaFredda;
// Section lengths: the cooling coil's 600 mm and its droplet eliminator's
// 150 mm; the bag filter's 700 mm and its pre-filter cells' 150 mm; the fan
// length by size, and of a size the table does not name.
inline constexpr int kLenBatteriaFredda = 600, kLenSeparatore = 150;
inline constexpr int kLenFiltroTasca = 700, kLenPrefiltro = 150;
// On product line 1 the bag filter kind takes its type row's length and the
// profile of its panel division (the length rows' pre-filter is not added).
inline constexpr int kProfiloDivisioneFiltro = 40;
inline constexpr int kLenVentilatoreIgnota = 1000;
inline constexpr std::array<std::pair<int, int>, 4> kLenVentilatore = {
    {{kMacchina025, 800}, {kMacchina050, 1000}, {kMacchina100, 1200}, {kMacchina200, 1600}}};
// A section is never shorter than this nor longer than the longest transport module.
inline constexpr double kLenMin = 100, kLenMax = 2400;
// Save two kinds: the junction is two profile sizes long (80 mm with the
// range's 40 mm profile; none on product line 2), and a fan plenum (type 24)
// that the layout around it does not need is absent, 0 mm.
inline constexpr double kLenGiunzione = 80;
inline constexpr double LenMinDi(int tipo, bool linea2 = false) {
    if (tipo == zan::SezGiunzione) return linea2 ? 0 : kLenGiunzione;
    return tipo == zan::SezPlenumVuoto ? 0 : kLenMin;
}

// ---- Options and their values (ACCESSORI, ACCESSORI_PER_SEZIONE) ----

// The water coils have no options: fins, frame and droplet eliminator are
// the coil's own fields.
// Panel filter.
inline constexpr int kOptEfficienzaCelle = 1, kValCelleG4 = 1, kValCelleM5 = 2;
inline constexpr int kOptCelle = 212, kValCelleStandard = 622, kValCellePieghettate = 623;
inline constexpr int kOptTelaioFiltri = 5, kValTelaioFiltriZn = 805, kValTelaioFiltriInox = 806;
inline constexpr int kOptMonitorCelle = 127, kValMonitorCelleNo = 807, kValManometroCelle = 677,
                     kValPressostatoCelle = 678;
// Bag filter.
inline constexpr int kOptEfficienzaTasche = 6, kValTascheF7 = 15, kValTascheF9 = 494;
inline constexpr int kOptPrefiltro = 3, kValPrefiltroNo = 7, kValPrefiltroG4 = 436;
inline constexpr int kOptMonitorTasche = 131, kValMonitorTascheNo = 813, kValManometroTasche = 679,
                     kValPressostatoTasche = 680;
// Mixing box.
inline constexpr int kOptPosizioneSerranda = 26, kValSerrandaTesta = 63, kValSerrandaTetto = 61,
                     kValSerrandaLato = 62, kValSerrandaLatoOpposto = 473;
inline constexpr int kOptSerranda = 21, kValSerrandaAlu = 51, kValSerrandaTenuta = 544, kValSerrandaNo = 52;
inline constexpr int kOptProtezione = 22, kValProtezioneNo = 54, kValGriglia = 53;
inline constexpr int kOptGiuntoMiscela = 23, kValGiuntoMiscelaNo = 56, kValGiuntoMiscela = 818;
// Fan.
inline constexpr int kOptTipoVentilatore = 51, kValPlugFan = 478;
inline constexpr int kOptMotore = 54, kValMotore = 153;
inline constexpr int kOptGiuntoVentilatore = 56, kValGiuntoVentilatore = 157, kValGiuntoVentilatoreNo = 815;
inline constexpr int kOptSerrandaMandata = 57, kValSerrandaMandataNo = 160, kValSerrandaMandata = 816;
// Plenums.
inline constexpr int kOptPorta = 850, kValPortaNo = 851, kValPorta = 852;
inline constexpr int kOptLampada = 853, kValLampadaNo = 854, kValLampada = 855;
inline constexpr int kOptOblo = 856, kValObloNo = 857, kValOblo = 858;
// Options whose VAL2 names a pressure-drop row (the filter efficiencies and the pre-filter).
inline constexpr std::array<int, 3> kOpzioniConPerdita = {kOptEfficienzaCelle, kOptPrefiltro,
                                                          kOptEfficienzaTasche};
// An option id and a value id no catalogue row holds.
inline constexpr int kOptIgnota = 4711, kValIgnota = 4712;

// ---- Price list (PREZZI) ----

struct Price {
    std::string_view code;    // CODINTERNO
    std::string_view article; // CODICE
    double prezzo;            // PREZZO of product line 1
    double peso;              // PESO
    int idDescrDb;            // IDDESCRDB
};
inline constexpr std::array<Price, 33> kPrices = {{
    {"FCG4", "FIL-G4-M2", 35.00, 2.5, 161001},
    {"FCM5", "FIL-M5-M2", 48.00, 3.0, 161002},
    {"FTF7", "FIL-F7-M2", 95.00, 4.5, 161003},
    {"FTF9", "FIL-F9-M2", 135.00, 5.0, 161004},
    {"PREG4", "FIL-PG4-M2", 30.00, 2.0, 161005},
    {"TELZN", "TEL-ZN-M2", 55.00, 9.0, 161006},
    {"TELINOX", "TEL-INOX-M2", 140.00, 9.0, 161007},
    {"MANOMETRO", "MAN-500", 85.00, 0.6, 161008},
    {"PRESSOSTATO", "PRS-500", 65.00, 0.3, 161009},
    {"SERRALU", "SER-AL-M2", 185.00, 14.0, 161010},
    {"SERRTEN", "SER-T4-M2", 265.00, 18.0, 161011},
    {"GRIGLIA", "GRI-M2", 60.00, 6.0, 161012},
    {"GIUNTOANT", "GNT-ML", 24.00, 0.9, 161013},
    {"GIUNTOVENT", "GNT-V-ML", 28.00, 1.0, 161014},
    {"PORTAISP", "POR-ISP", 120.00, 9.0, 161020},
    {"LAMPADA", "LAMP-LED", 48.00, 0.8, 161021},
    {"OBLO", "OBL-300", 55.00, 1.5, 161022},
    {"CERNIERA", "CER-01", 4.50, 0.15, 161023},
    {"MANIGLIA", "MAN-01", 8.50, 0.25, 161024},
    {"VITEAP4,8X19", "VIT-4819", 0.05, 0.004, 161025},
    {"DOC", "DOC", 25.00, 0, 161026},
    {"MDP", "MDP", 35.00, 0, 161027},
    {"DISTRVAP", "DST-VAP-ML", 180.00, 2.2, 161028},
    {"DISTRVAPML", "DST-VAPML-M2", 650.00, 9.0, 161029},
    {"RECPIAL", "REC-AL-M2", 2400.00, 150.0, 161030},
    {"RECPIEP", "REC-EP-M2", 2900.00, 155.0, 161031},
    {"MOLTBATTDBM", "MOLTBATTDBM", 1.00, 0, 38350},
    {"ROMPIGETTO", "ROMP-FOR-M2", 46.00, 8.0, 161032},
    {"ATOMIZZATORE", "UA-STAZIONE", 4200.00, 65.0, 161033},
    {"ATOMIZZATORE_KGH", "UA-RAMPE", 22.00, 0.12, 161034},
    {"PACCO100", "PAC-100", 78.00, 4.0, 161035},
    {"PACCO200", "PAC-200", 142.00, 8.0, 161036},
    {"EVPOMPA", "PMP-EV", 265.00, 5.5, 161037},
}};
// The labour rate's price code; its price is the hourly labour cost of both lines.
inline constexpr std::string_view kCodiceManodopera = "MDP";
inline constexpr double kCostoManodopera = 35.0;
// Price codes the casing and the documents name besides the options' codes.
inline constexpr std::array<std::string_view, 5> kCodiciFissi = {"CERNIERA", "MANIGLIA", "MDP",
                                                                 "VITEAP4,8X19", "DOC"};
// The longest article code the price list may hold.
inline constexpr int kCodiceArticoloMax = 15;

// The list price of a code in a product line: line 2 lists 8 % above line 1,
// rounded to the cent, except the labour rate. Negative for an unknown code.
inline constexpr double Prezzo(std::string_view code, int line) {
    for (const Price& p : kPrices)
        if (p.code == code) {
            if (line != 2 || code == kCodiceManodopera) return p.prezzo;
            const double v = p.prezzo * 1.08 * 100;
            const double r = double(static_cast<long long>(v + 0.5)); // round half up; prices are positive
            return r / 100;
        }
    return -1;
}

// The phase of the coils' labour rows (fitting the coil).
inline constexpr int kFaseMontaggioBatterie = 7;
// Other rows of the prices database: three multiplier rows, twenty phases
// numbered 1 to 20, one row of ten fixed times.
inline constexpr std::size_t kRigheMoltiplicatori = 3;
// MOLTIPLICATORI: the rows of machine ids up to 9, 10 to 16 and 17 on,
// columns 1 (the base) to 14 (the surcharges).
inline constexpr std::array<std::array<double, 14>, 3> kMoltiplicatori = {{
    {1.00, 0.04, 0.10, 0.25, 0.02, 0.05, 0.03, 0.04, 0.06, 0.05, 0.07, 0.09, 0.12, 0.15},
    {0.97, 0.04, 0.09, 0.23, 0.02, 0.05, 0.03, 0.04, 0.06, 0.05, 0.07, 0.09, 0.12, 0.15},
    {0.94, 0.03, 0.08, 0.21, 0.02, 0.04, 0.03, 0.04, 0.05, 0.05, 0.06, 0.08, 0.11, 0.14},
}};
inline constexpr int kFasi = 20;
inline constexpr std::array<double, 10> kTempiFissi = {15, 10, 20, 5, 30, 12, 8, 10, 6, 20};
// Hourly cost of a production phase by phase (1 to 20) and the cost centre of each.
inline constexpr std::array<double, 20> kCostiOrari = {38, 38, 38, 34, 34, 32, 35, 35, 30, 32,
                                                       30, 42, 42, 32, 38, 40, 40, 28, 28, 45};
inline constexpr std::array<int, 20> kCentriCosto = {1, 1, 1, 2, 2, 3, 4, 4, 5, 7,
                                                     5, 6, 6, 3, 1, 8, 8, 9, 9, 10};

// ---- Pressure drops ([PERDITE DI CARICO]) and attenuations ----

// A pressure-drop row: the drops (Pa) at 1, 1.5, 2, 2.5, 3, 3.5 and 6 m/s,
// the final drop and the filter's limit drop (0 where the row has none).
struct Drop {
    int id;
    std::array<double, 7> dp;
    double finale;
    double limite = 0;
};
inline constexpr std::array<Drop, 11> kDrops = {{
    {3, {23, 48, 80, 120, 167, 220, 580}, 0},          // cooling coil, 4 rows, wet
    {4, {9, 18, 30, 45, 62, 82, 217}, 0},              // heating coil, 2 rows, dry
    {6, {4, 9, 16, 25, 36, 49, 144}, 0},               // mixing box, damper open
    {10, {13, 23, 36, 50, 66, 83, 186}, 150, 250},     // panel filter G4
    {11, {30, 52, 75, 100, 127, 155, 312}, 200, 450},  // bag filter F7
    {12, {19, 34, 51, 70, 90, 112, 239}, 200, 300},    // panel filter M5
    {13, {46, 77, 112, 150, 190, 232, 468}, 300, 450}, // bag filter F9
    {16, {1, 1, 1, 2, 3, 4, 11}, 0},                   // plenum
    {1001, {4, 9, 16, 25, 36, 49, 144}, 0},            // droplet eliminator
    {17, {2, 4, 7, 11, 16, 22, 63}, 0},                // steam distributor lances
    {22, {59, 99, 138, 180, 224, 268, 514}, 0},        // plate heat exchanger
}};
// The filter classes' rows and the range of their clean drop at 2.5 m/s.
struct FilterClass {
    int idPerdite;
    double dp25Min, dp25Max;
};
inline constexpr std::array<FilterClass, 5> kFilterClasses = {{
    {10, 40, 60},   // G4
    {12, 55, 85},   // M5
    {11, 80, 120},  // F7
    {13, 120, 180}, // F9
    {3, 80, 150},   // the wet cooling coil
}};
// Attenuation rows besides the types and filter rows: 97 to 99 the mixing
// box (without damper, with damper, grille on top), 1001 and 1003 the
// droplet eliminators.
inline constexpr std::array<int, 5> kAttenuazioniExtra = {97, 98, 99, 1001, 1003};
// The attenuation key the catalogue loader leaves out.
inline constexpr int kAttenuazioneEsclusa = 34;

// ---- Other machines-database rows ----

// [TEMPI COMPONENTI]: code, cost centre and the three (width, minutes) points.
struct ComponentTime {
    std::string_view code;
    int idcc;
    double vmin, tmin, vmed, tmed, vmax, tmax;
};
inline constexpr std::array<ComponentTime, 5> kTempiComponenti = {{
    {"VENTILATORE", 4, 600, 60, 1200, 90, 2400, 150},
    {"TELAIOFILTRI", 5, 500, 20, 1200, 35, 2400, 60},
    {"SERRANDA", 5, 500, 20, 1200, 30, 2400, 50},
    {"PANNELLO", 3, 500, 8, 1200, 12, 2400, 20},
    {"PROFILO", 2, 500, 3, 1500, 6, 3000, 10},
}};
// The first panel-division row of the first type: kind -5, value "-2".
inline constexpr double kPrimaDivisioneTipo = -5;
// [SET PARAMETRI] rows and the first damper limit (flow, velocity).
inline constexpr std::size_t kSetParametri = 4;
// Their values in parameter sets 1 and 2 (columns SET1, SET2).
inline constexpr std::array<double, kSetParametri> kParametriSet1 = {100, 100, 1.0, 1.0};
inline constexpr std::array<double, kSetParametri> kParametriSet2 = {110, 100, 1.0, 1.1};
// [MOLTIPLICATORI_VARI]: the nine values of its row; the eighth is the
// largest net width (Base1, mm) of a unit with adjustable feet.
inline constexpr std::array<double, 9> kMoltiplicatoriVari = {1.0, 10, 15, 20, 5, 10, 15, 1500, 1800};
inline constexpr double kLarghezzaMaxPiedini = kMoltiplicatoriVari[7];
inline constexpr int kLimiteSerrandaFlusso = 5000;
inline constexpr double kLimiteSerrandaVelocita = 4.0;
// The JSON export: each type has one header of export order 1 with the
// values type, length and height (formats 2); the filters add a filter class.
inline constexpr int kJsonValoriPerTipo = 3, kJsonValoriFiltro = 1;
inline constexpr std::string_view kJsonNome = "section";
inline constexpr std::array<std::string_view, 3> kJsonChiavi = {"type", "length", "height"};
// Section groups: product line 2 only; group 1 a fan with its plenum,
// group 2 a mixing box with its panel filter.
inline constexpr int kGruppoVentilatore = 1, kGruppoMiscela = 2;
// Their shares ([GRUPPI_DETTAGLIO] LUNGHEZZA, mm): the starting section's
// for a unit height (ALT) up to kAltezzaGruppoAlta and above it, and the
// member's. The mixing box's group holds only with its damper elsewhere
// than at the head (option 26; the head is the catalogue's default).
inline constexpr int kAltezzaGruppoAlta = 1100;
inline constexpr int kQuotaVentilatore = 1100, kQuotaVentilatoreAlta = 1500, kQuotaPlenumGruppo = 400;
inline constexpr int kQuotaMiscela = 600, kQuotaMiscelaAlta = 800, kQuotaFiltroGruppo = 200;

// ---- Structure components ([COMPONENTI STRUTTURA], prices database) ----

// One row: kind (TIPOCOMP), code, weight of one unit, price (product line
// 1), the two sizes (the small panel limit and the maximum span of a panel
// row).
struct Component {
    int tipo;
    std::string_view code;
    double peso;
    double prezzo;
    double dim1, dim2;
};
inline constexpr std::array<Component, 10> kComponentiStruttura = {{
    {1, "P1-4025", 0.90, 7.50, 0, 0},
    {2, "P2-4025", 0.60, 4.20, 0, 0},
    {3, "A-4025", 0.12, 2.80, 0, 0},
    {4, "G-4025", 0.05, 0.90, 0, 0},
    {1, "P1-4042", 0.95, 8.10, 0, 0},
    {2, "P2-4042", 0.65, 4.60, 0, 0},
    {3, "A-4042", 0.14, 3.10, 0, 0},
    {4, "G-4042", 0.06, 1.00, 0, 0},
    {5, "5-1-1-1", 9.80, 38.00, 1200, 2500},
    {5, "5-1-2-1", 13.20, 46.00, 1200, 2500},
}};
// The component row of a code, nullptr for a code the table lacks.
inline constexpr const Component* RigaComponente(std::string_view code) {
    for (const Component& c : kComponentiStruttura)
        if (c.code == code) return &c;
    return nullptr;
}

// ---- Eurovent coefficients ([COEFFICIENTI_EUROVENT]) ----

// The same three supply-flow ranges every year from the first to the last;
// the cooling-coil capacity factor differs by range, the other factors do not.
inline constexpr int kAnnoEuroventPrimo = 2024, kAnnoEuroventUltimo = 2030;
struct EuroventRange {
    int portataMin, portataMax;
    double potBF;
};
inline constexpr std::array<EuroventRange, 3> kFasceEurovent = {{
    {1, 5000, 0.95},
    {5001, 15000, 0.96},
    {15001, 100000, 0.97},
}};
// The row id of a year's range (0-based index into kFasceEurovent).
inline constexpr int IdCoeffEurovent(int anno, int fascia) {
    return (anno - kAnnoEuroventPrimo) * 3 + fascia + 1;
}
inline constexpr double kEuroventDpAirBF = 1.08, kEuroventPotBC = 0.97, kEuroventPotVent = 1.03;

// ---- Design weather (ASHRAE2017) ----

struct Weather {
    std::string_view nome;
    double tdrys, twes, tdwps, tdryw;
};
inline constexpr Weather kMilano = {"Milano", 33.5, 23.5, 22.5, -5.0};
inline constexpr Weather kRoma = {"Roma", 33.5, 22.5, 22.0, -1.0};
// The place of the demo brand configuration (COUNTRYASHRAE: Roma's row;
// PLACEASHRAE: the first row of its group).
inline constexpr int kCountryAshrae = 2, kPlaceAshrae = 1;

// ---- Figures of the section, offer and formula tests ----

// The double-inlet centrifugal fan, the fan type value besides the plug fan.
inline constexpr int kValCentrifugo = 146;
// The outlet damper lengthens the fan by its length row; the minutes of its value.
inline constexpr int kLenSerrandaMandata = 150;
inline constexpr double kMinutiSerrandaMandata = 20;
// The minutes of the mixing box's flexible connection.
inline constexpr double kMinutiGiuntoMiscela = 15;
// ALLERTVELOCITY of the cooling coil, m/s.
inline constexpr double kAllertaBatteriaFredda = 2.8;
// ATTENUAZIONI_SEZ of the empty plenum, octave bands 63 Hz to 8 kHz, dB.
inline constexpr std::array<double, 8> kAttenuazioniPlenumVuoto = {1, 1, 2, 3, 3, 3, 3, 2};
// A machine id no size of the catalogue has: the types' own rows apply.
inline constexpr int kMacchinaIgnota = 102;
// The hourly cost of a production phase (1 to 20), and of a cost centre
// (every phase of a centre costs the same).
inline constexpr double CostoOrario(int fase) {
    return kCostiOrari[std::size_t(fase - 1)];
}
inline constexpr double CostoCentro(int centro) {
    for (std::size_t i = 0; i < kCentriCosto.size(); ++i)
        if (kCentriCosto[i] == centro) return kCostiOrari[i];
    return 0;
}
// The cost centre the option minutes are charged to.
inline constexpr int kCentroCostoOpzioni = 7;
// The article and the weight of a price code ("" and -1 for an unknown code).
inline constexpr std::string_view Articolo(std::string_view code) {
    for (const Price& p : kPrices)
        if (p.code == code) return p.article;
    return {};
}
inline constexpr double Peso(std::string_view code) {
    for (const Price& p : kPrices)
        if (p.code == code) return p.peso;
    return -1;
}
inline constexpr int IdDescrizione(std::string_view code) {
    for (const Price& p : kPrices)
        if (p.code == code) return p.idDescrDb;
    return -1;
}
// The length (LEN) of a type of the demo range, -1 for another type.
inline constexpr int Lunghezza(TipoSezione tipo) {
    for (const Type& t : kTypes)
        if (t.tipo == tipo) return t.len;
    return -1;
}

// ---- The demo unit (offer/DemoUnit.h) and the rows the persistence tests read ----

// Size indices of BuildDemoUnit and DemoSizes(), into kSizes.
inline constexpr int kTaglio025 = 0, kTaglio050 = 1, kTaglio100 = 2, kTaglio200 = 3;
// The positions of the demo unit's kinds: an empty plenum first, a plenum
// last and between them the mixing box, panel filter, bag filter, cooling
// coil and fan in this order (a unit of seven sections has each once, one
// of five stops after the bag filter).
inline constexpr int kPosMiscela = 1, kPosFiltroCella = 2, kPosFiltroTasca = 3, kPosBatteria = 4,
                     kPosVentilatore = 5;
// The price-list row of a code, nullptr for an unknown code.
inline constexpr const Price* RigaPrezzo(std::string_view code) {
    for (const Price& p : kPrices)
        if (p.code == code) return &p;
    return nullptr;
}
// The catalogue row of a type of the demo range, nullptr for another type.
inline constexpr const Type* RigaTipo(TipoSezione tipo) {
    for (const Type& t : kTypes)
        if (t.tipo == tipo) return &t;
    return nullptr;
}

// ---- The demo offer (offerteDemo.mdb, data/db/offerteDemo.seed.sql) ----

namespace offerta {

// The offer and its two unit rows. The first is the demo unit of size
// kTaglio050 with seven sections (BuildDemoUnit), its bag filter's pre-filter at a
// quantity of 2.5; the second has a section of every other kind with a
// table and no mixing box.
inline constexpr int kIdOfferta = 7;
inline constexpr int kRiga1 = 57, kRiga2 = 58;
inline constexpr short kAnno = 2019, kProgr = 42;
inline constexpr std::string_view kCliente = "L'unità, sala 2";
inline constexpr int kTaglioRiga1 = kTaglio050, kSezioniRiga1 = 7;
inline constexpr double kQuantitaPrefiltro = 2.5;
// The first section row key of each unit (the keys of a unit follow in
// position order).
inline constexpr int kPrimaSezioneRiga1 = 301, kPrimaSezioneRiga2 = 311;

// Rows of each table of the transfer file per unit row, in the file's table
// order, with the column that holds the unit row key.
struct Righe {
    std::string_view table;
    std::string_view unitKey;
    int riga1, riga2;
};
inline constexpr std::array<Righe, 21> kRighe = {{
    {"OFFERTE_RIGHE", "IDOFFERRIGHE", 1, 1},
    {"OFFERTA_SEZIONI", "IDOFFERRIGHE", 7, 15},
    {"EXTRA_GIUNZIONI", "idofferrighe", 0, 1},
    {"EXTRA_ISPEZIONI", "IDOFFERRIGHE", 0, 1},
    {"EXTRA_PREZZI", "IDOFFERTA", 2, 1},
    {"OFFERTE GLOSSARIO", "IDSEZOFFERTA", 2, 1},
    {"SEZIONE_ACCESSORI", "IDOFFERRIGHE", 9, 2},
    {"SEZIONE_BATTELETTRICA", "IDOFFER", 0, 1},
    {"SEZIONE_BATTERIE", "IDOFFER", 1, 2},
    {"SEZIONE_BATTERIECOND", "IDOFFER", 0, 1},
    {"SEZIONE_BATTERIEEVAP", "IDOFFER", 0, 1},
    {"SEZIONE_CAMEREMISCELA", "IDOFFERRIGHE", 1, 0},
    {"SEZIONE_MULTIZONA", "IDOFFERRIGHE", 0, 1},
    {"SEZIONE_RECUP_ROTATIVO", "IDOFFER", 0, 1},
    {"SEZIONE_RECUP_STATICO", "IDOFFERRIGHE", 0, 1},
    {"SEZIONE_UMIDVAPORE", "IDOFFER", 0, 1},
    {"SEZIONE_VENTILATORI", "IDOFFERRIGHE", 1, 1},
    {"SEZIONE_BATTERIERECUPERO", "IDOFFER", 0, 1},
    {"SEZIONE_PLENUM", "IDOFFERRIGHE", 2, 1},
    {"OFFERTE_REGOLAZIONE", "IDOFFERRIGHE", 2, 0},
    {"SEZIONE_RECRIGENERATIVO", "IDOFFER", 0, 1},
}};

} // namespace offerta

} // namespace zantest::demo
