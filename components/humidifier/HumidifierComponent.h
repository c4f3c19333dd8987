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
// CHumidifierStandIn is our own deterministic implementation; tests use
// scripted fakes of IHumidifierComponent.
#include <QString>
#include <QVariant>
#include <array>
#include <memory>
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

// Our own stand-in for the maker's component: deterministic, from a small
// built-in catalogue of steam producers and atomiser models.
//
// Model search: electrode (UE), resistive (UR, water kind 1) or gas (UG,
// supply kind 1) producers of 3 to 130 kg/h; a model is offered when at
// most four producers deliver the steam flow. Codes carry the control kind
// at index 5 ("Y" full control in the first pass, "X" proportional in the
// second) and "001" from index 7.
//
// Atomiser sizing: the water to add is the air's mass flow (1.2 kg/m³)
// times the humidity-ratio increase from inlet to outlet; the share of the
// spray that evaporates in the chamber, 1 - exp(-L / (300 mm · v)) for a
// chamber of L mm and a face velocity v m/s (finer heads: 240 mm), gives
// the spray needed; the smallest model of capacity at or above it is
// chosen. Result codes: 1 no air flow, 2 no passage, 3 no chamber, 5
// circuits outside 1 to 4, 6 no increase from inlet to outlet, 7 outlet
// beyond saturation, 9 no model large enough.
class CHumidifierStandIn : public IHumidifierComponent {
public:
    bool Bind(const QString& customerCode) override;
    int SearchModels(const SearchInput& input) override;
    int GetModelData(ModelData& data) override;
    void SizeAtomiser(const AtomiserInput& input, AtomiserOutput& output, double* third) override;

    const QString& CustomerCode() const { return m_customer; }
    static const std::vector<int>& AtomiserCapacities(); // kg/h
    static const std::vector<int>& ProducerCapacities(); // kg/h

private:
    struct Model {
        QString code;
        int producers = 0;
        double capacity = 0;
        double power = 0;
        int lances = 0;
        QString lance;
    };
    QString m_customer;
    std::vector<Model> m_found;
};

} // namespace zan::humidifier
