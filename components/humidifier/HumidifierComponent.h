#pragma once
// The humidifier maker's calculation component: producer-model search for
// steam humidifiers and the sizing of pressurised-water atomisers. The
// callers exchange fixed records with it by position (arrays of doubles and
// of variants); only the positions, result codes and message texts below
// are relied on.
//
// Calls (the component's ordinals):
//   12  Bind          the customer code of the brand configuration
//    5  SearchModels  30 doubles in; the number of models found, or -k for error k
//    6  GetModelData  200 variants, variant 0 the model index; 0 when there is no such model
//    2  SizeAtomiser  30 doubles in, 400 variants out (result code in variant 25), a double
//
// CHumidifierStandIn is our own deterministic implementation, driven by the
// catalogue table data/humidifier/catalogo.txt (staged as
// <program folder>/humidifier/catalogo.txt); tests use scripted fakes of
// IHumidifierComponent.
#include <QString>
#include <QVariant>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace zan::humidifier {

using SearchInput = std::array<double, 30>;
using ModelData = std::array<QVariant, 200>;
using AtomiserInput = std::array<double, 30>;
using AtomiserOutput = std::array<QVariant, 400>;

// Positions of the atomiser sizing records.
namespace atomiser {
inline constexpr int InWidth = 0, InHeight = 1, InAirFlow = 2, InChamber = 3, InPressure = 4, InSelection = 5,
                     InFlowIndex = 6, InCircuits = 7, InPumpMaterial = 9, InConnectionSide = 10,
                     InTempIn = 11, InRhIn = 12, InTempOut = 13, InRhOut = 14, InReserved15 = 15,
                     InPumpDamper = 19;
inline constexpr int OutEfficiency = 0, OutCapacity = 1, OutNozzles = 5, OutPumpPressure = 6, OutSprayed = 24,
                     OutResult = 25, OutModel = 120;
} // namespace atomiser

// Positions of the model search records.
namespace search {
inline constexpr int InWidth = 0, InHeight = 1, InConst2 = 2, InPressure = 3, InAirFlow = 4, InSupply5 = 5,
                     InSupply6 = 6, InFirstPass = 7, InWater = 9, InConst10 = 10, InTempIn = 17, InRhIn = 18,
                     InTempOut = 19, InRhOut = 20, InSteamFlow = 21;
inline constexpr int DataCode = 0, DataProducers = 1, DataPower = 2, DataLance = 3, DataLances = 4,
                     DataHose = 5, DataHoses = 6, DataHoseLength = 7, DataCapacity = 14, DataFitting = 15,
                     DataFittingQty = 16, DataSkip = 18;
} // namespace search

// The model the search answers when the steam flow is beyond its largest
// set of producers.
inline constexpr const char* kContactModel = "CONTACT CAREL";

class IHumidifierComponent {
public:
    virtual ~IHumidifierComponent() = default;
    virtual bool Bind(const QString& customerCode) = 0;
    virtual int SearchModels(const SearchInput& input) = 0;
    virtual int GetModelData(ModelData& data) = 0;
    virtual void SizeAtomiser(const AtomiserInput& input, AtomiserOutput& output, double* third) = 0;
};

// Every variant a double of value -1, as the callers preset the records.
void Preset(AtomiserOutput& output);
void Preset(ModelData& data);

// Text ids of the messages of the result codes: atomiser sizing (0: none)
// and model search errors (code k of a result -k).
int AtomiserResultText(int code);
int SearchErrorText(int k);

// The component the program bound at start-up (the stand-in until then).
IHumidifierComponent& theHumidifierComponent();
// Installs a component (tests install fakes); null restores the stand-in.
// Returns the previous one.
std::unique_ptr<IHumidifierComponent> SetHumidifierComponent(std::unique_ptr<IHumidifierComponent> component);

// The stand-in's catalogue, as data/humidifier/catalogo.txt gives it (the
// file documents each figure and its source).
struct HumidifierCatalogue {
    struct Family {
        QString code; // two letters, the start of each model code
        int kind = 0; // TIPOPRODUTTORE: 1 electrode, 2 resistive, 3 gas-fired
        bool electric = true;
        std::vector<int> capacities; // kg/h of one producer, ascending
    };
    struct Bore {
        QString code;
        double upTo = 0;   // the most steam it carries, kg/h
        double metres = 0; // hoses: length of one, m
    };
    struct Head {
        int index = 0;     // the sizing's flow index
        double flow = 0;   // kg/h of one head
        double lambda = 0; // evaporation length per m/s of face velocity, mm
    };

    double airDensity = 0; // kg/m³ of the rated air flow
    double latentHeat = 0, waterCp = 0, feedTemperature = 0, boilingTemperature = 0, producerEfficiency = 0;
    std::vector<Family> families;
    int maxProducers = 0;
    QString lancePrefix;
    int lanceShortest = 0, lanceLongest = 0, lanceStep = 0, lanceClearance = 0;
    double lancePerMetre = 0; // kg/h per metre of nozzle row
    int lanceMinPitch = 0, lanceMaxPitch = 0;
    std::vector<Bore> hoses, fittings;
    std::vector<int> atomisers; // kg/h of spray, ascending
    std::vector<Head> heads;
    double pumpPressure = 0, maxEfficiency = 0;
    int minCircuits = 0, maxCircuits = 0;
    std::vector<std::pair<int, QChar>> materials; // input 9 value, model-text letter

    // kW absorbed per kg/h of steam by an electric producer.
    double PowerPerKgH() const;
    // The lance of a length (mm, a step of the range) and every lance code.
    QString LanceCode(int length) const;
    std::vector<QString> LanceCodes() const;
    // Every model code the search can answer ("CONTACT CAREL" aside).
    std::vector<QString> ModelCodes() const;
    const Bore* BoreFor(const std::vector<Bore>& bores, double capacity) const;

    // The catalogue from its text; nothing, with the line at fault in
    // error, when a row is malformed or a table is missing.
    static std::optional<HumidifierCatalogue> Parse(const QString& text, QString* error = nullptr);
    static std::optional<HumidifierCatalogue> Read(const QString& path, QString* error = nullptr);
    // <folder>/humidifier/catalogo.txt
    static QString FileIn(const QString& programFolder);
};

// Our own stand-in for the maker's component: deterministic, from the
// catalogue table above (read at the first call from the program folder,
// theCartellaProgramma(), unless one is given). Without a catalogue that
// reads every call answers code 900 (-900 from the search), logged; the
// file is tried again when the program folder changes.
//
// Model search (inputs 0 and 1 the net passage + 160 mm, 3 the pressure in
// bar, 4 the air flow in m³/h, 5 gas supply, 7 the first pass, 9 water
// kind, 10 the largest set of producers, 17 to 20 the inlet and outlet
// states, 21 the steam flow; 2 and 6 are not used):
//  - the steam flow is input 21; when it is 0 and the states are given,
//    the mass balance: water = density (1.2 kg/m³ of rated air) x air flow
//    x (outlet - inlet humidity ratio);
//  - the family: gas-fired (UG) with gas supply, resistive (UR) with water
//    kind 1, electrode (UE) otherwise; for each capacity C, n = ceil(steam
//    / C) producers, offered when n is at most the largest set;
//  - lances across the width: the longest lance of the range within the
//    net width less the wall clearance; each carries its length x the
//    rating per metre, and a producer's lances carry its full capacity;
//    the lances of all producers cover the net height at no more than the
//    largest pitch and fit it at no less than the smallest; a model whose
//    lances do not fit is not offered;
//  - absorbed power: producers x capacity x (latent heat + feed-water
//    heating) / efficiency (0 for gas-fired producers); a hose of the
//    smallest bore that carries a producer's capacity, or several of the
//    largest bore; a fitting of the hose's bore per lance;
//  - codes: family, capacity (3 digits), control at index 5 ("Y" on/off
//    control in the first pass, "X" proportional in the second), "L",
//    "001"; a flow beyond the largest set of the largest producer answers
//    the single model "CONTACT CAREL" (no producer data).
// Search errors (-k): 1 no steam flow, 2 no air flow, 3 no passage (no
// lance fits the width, or no model's lances fit the height), 4 a state
// outside moist air (a relative humidity below 0, an inlet above 100 %), 7 the
// outlet beyond saturation (the outlet state given, or the inlet with the
// steam added at the outlet temperature, the inlet's when the outlet is
// unset), 31 no family of the kind. A state of 0 °C and 0 % is unset.
//
// Atomiser sizing: the outlet is taken on the inlet's enthalpy line at
// the outlet temperature (adiabatic saturation), the water evaporated is
// density x air flow x increase, the share of the spray that evaporates in
// the chamber of L mm at face velocity v is e = 1 - exp(-L / (lambda x v))
// (at most the catalogue's largest share), the spray is evaporated / e and
// the model the smallest whose capacity covers the spray with the curve
// overlap (input 5, %); nozzles = ceil(spray / flow of one head). Outputs
// 0 e, 1 the model's capacity, 5 nozzles, 6 pump pressure (bar), 24 the
// spray (kg/h), 25 the result code, 120 the model text "UA" capacity (4
// digits) "HD" circuits, the pump material's letter (I stainless steel, B
// brass), the connection side (R right, L left) and the pump damper (S
// with, N without): "UA0100HD4IRS". Result codes: 1 no air flow, 2 no
// passage, 3 no chamber, 5 circuits outside 1 to 4, 6 no increase from
// inlet to outlet, 7 the inlet or outlet beyond saturation, 8 a pump
// material not offered, 9 no model large enough, 4 any other input the
// sizing cannot take (a flow index without its heads, a negative humidity),
// 900 no catalogue.
//
// Sources: moist-air states through CGas (saturation pressure, humidity
// ratio and enthalpy per kg of dry air, as in the psychrometric chapter of
// the ASHRAE Handbook - Fundamentals); the latent heat of water at 100 °C
// from the steam tables (IAPWS-IF97); the evaporation model is a
// first-order decay of the airborne water, our own choice; the capacities,
// ratings and pitches are our demo figures (see the catalogue file).
class CHumidifierStandIn : public IHumidifierComponent {
public:
    CHumidifierStandIn() = default;
    explicit CHumidifierStandIn(std::shared_ptr<const HumidifierCatalogue> catalogue);

    bool Bind(const QString& customerCode) override;
    int SearchModels(const SearchInput& input) override;
    int GetModelData(ModelData& data) override;
    void SizeAtomiser(const AtomiserInput& input, AtomiserOutput& output, double* third) override;

    const QString& CustomerCode() const { return m_customer; }
    // The catalogue in use (read on the first call); null when it does not read.
    const HumidifierCatalogue* Catalogue();

private:
    struct Model {
        QString code;
        int producers = 0;
        double capacity = 0;
        double power = 0;
        int lances = 0, hoses = 0;
        QString lance, hose, fitting;
        double hoseMetres = 0;
    };
    QString m_customer;
    std::vector<Model> m_found;
    std::shared_ptr<const HumidifierCatalogue> m_catalogue;
    bool m_given = false;                 // the constructor's catalogue, never read from a folder
    std::optional<QString> m_folderTried; // the program folder last read
};

} // namespace zan::humidifier
