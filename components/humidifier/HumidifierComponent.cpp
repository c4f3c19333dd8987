#include "components/humidifier/HumidifierComponent.h"

#include "airprops/gas/Gas.h"

#include <algorithm>
#include <cmath>

namespace zan::humidifier {

namespace {

std::unique_ptr<IHumidifierComponent>& slot() {
    static std::unique_ptr<IHumidifierComponent> component = std::make_unique<CHumidifierStandIn>();
    return component;
}

constexpr double kAirDensity = 1.2;     // kg/m³
constexpr double kNozzleFlow = 3.2;     // kg/h of one standard head
constexpr double kFineNozzleFlow = 2.0; // kg/h of one reduced-flow head
constexpr double kPumpPressure = 70.0;  // bar
constexpr int kMaxProducers = 4;
constexpr double kPowerPerKg = 0.75; // kW per kg/h of steam

} // namespace

void Preset(AtomiserOutput& output) {
    output.fill(QVariant(-1.0));
}
void Preset(ModelData& data) {
    data.fill(QVariant(-1.0));
}

int AtomiserResultText(int code) {
    switch (code) {
    case 0:
        return 0;
    case 1:
        return 1140510;
    case 2:
        return 1140520;
    case 3:
        return 1140530;
    case 5:
        return 1140550;
    case 6:
        return 1140560;
    case 7:
        return 1140570;
    case 8:
        return 1140580;
    case 9:
        return 1140590;
    case 10:
        return 1140600;
    case 11:
        return 1140610;
    case 31:
        return 1140540;
    case 33:
        return 1140545;
    case 34:
        return 1140546;
    case 900:
        return 1140495;
    case 4000:
        return 1140620;
    case 4010:
        return 1140630;
    default:
        return 1140500;
    }
}

int SearchErrorText(int k) {
    switch (k) {
    case 1:
        return 1140440;
    case 2:
        return 1140450;
    case 3:
        return 1140460;
    case 4:
        return 1140470;
    case 7:
        return 1140480;
    case 31:
        return 1140490;
    case 900:
        return 1140495;
    default:
        return 1140220;
    }
}

IHumidifierComponent& theHumidifierComponent() {
    return *slot();
}

std::unique_ptr<IHumidifierComponent>
SetHumidifierComponent(std::unique_ptr<IHumidifierComponent> component) {
    auto previous = std::move(slot());
    slot() = component ? std::move(component) : std::make_unique<CHumidifierStandIn>();
    return previous;
}

const std::vector<int>& CHumidifierStandIn::AtomiserCapacities() {
    static const std::vector<int> caps{60, 100, 160, 250, 320, 460, 600, 800, 1000};
    return caps;
}

const std::vector<int>& CHumidifierStandIn::ProducerCapacities() {
    static const std::vector<int> caps{3, 5, 8, 10, 15, 25, 35, 45, 65, 90, 130};
    return caps;
}

bool CHumidifierStandIn::Bind(const QString& customerCode) {
    m_customer = customerCode.trimmed();
    return !m_customer.isEmpty();
}

int CHumidifierStandIn::SearchModels(const SearchInput& in) {
    using namespace search;
    m_found.clear();
    const double steam = in[InSteamFlow];
    if (!std::isfinite(steam) || steam <= 0) return -1;
    if (!(in[InAirFlow] > 0)) return -2;
    if (!(in[InWidth] > 160) || !(in[InHeight] > 160)) return -3;
    const bool firstPass = in[InFirstPass] != 0;
    const bool gas = in[InSupply5] == 1;
    const bool resistive = !gas && in[InWater] == 1;
    const QString family = gas         ? QStringLiteral("UG")
                           : resistive ? QStringLiteral("UR")
                                       : QStringLiteral("UE");
    const QChar control = firstPass ? u'Y' : u'X';
    // Lances across the passage: one per started metre of width.
    const int lancesPerProducer = std::max(1, int(std::ceil((in[InWidth] - 160) / 1000.0)));
    const int lanceLength = int(std::max(350.0, std::floor((in[InWidth] - 160 - 100) / 50.0) * 50.0));
    for (int cap : ProducerCapacities()) {
        const int n = int(std::ceil(steam / cap - 1e-9));
        if (n < 1 || n > kMaxProducers) continue;
        Model m;
        m.code = family + QStringLiteral("%1").arg(cap, 3, 10, QChar(u'0')) + control + u'L' +
                 QStringLiteral("001");
        m.producers = n;
        m.capacity = cap;
        m.power = gas ? 0.0 : n * cap * kPowerPerKg;
        m.lances = n * lancesPerProducer;
        m.lance = QStringLiteral("DP%1").arg(lanceLength / 10, 3, 10, QChar(u'0'));
        m_found.push_back(m);
    }
    if (m_found.empty()) return -31;
    return int(m_found.size());
}

int CHumidifierStandIn::GetModelData(ModelData& data) {
    using namespace search;
    bool ok = false;
    const int j = data[0].toInt(&ok);
    if (!ok || j < 0 || j >= int(m_found.size())) return 0;
    const Model& m = m_found[size_t(j)];
    data[DataCode] = m.code;
    data[DataProducers] = double(m.producers);
    data[DataPower] = m.power;
    data[DataLance] = m.lance;
    data[DataLances] = double(m.lances);
    data[DataHose] = QStringLiteral("TV%1").arg(m.capacity <= 15 ? 22 : 40);
    data[DataHoses] = double(m.producers);
    data[DataHoseLength] = 2.0 * m.producers;
    for (int k = 8; k <= 13; ++k)
        data[size_t(k)] = (k == 8 || k == 11) ? QVariant(QString()) : QVariant(0.0);
    data[DataCapacity] = m.capacity;
    data[DataFitting] = QStringLiteral("RC%1").arg(m.capacity <= 15 ? 22 : 40);
    data[DataFittingQty] = double(m.lances);
    data[17] = 0.0;
    data[DataSkip] = 0.0;
    return 1;
}

void CHumidifierStandIn::SizeAtomiser(const AtomiserInput& in, AtomiserOutput& out, double* third) {
    using namespace atomiser;
    Preset(out);
    if (third) *third = 0;
    auto fail = [&](int code) { out[OutResult] = double(code); };
    const double q = in[InAirFlow];
    if (!std::isfinite(q) || q <= 0) return fail(1);
    if (!(in[InWidth] > 0) || !(in[InHeight] > 0)) return fail(2);
    if (!(in[InChamber] > 0)) return fail(3);
    const int circuits = int(in[InCircuits]);
    if (circuits < 1 || circuits > 4) return fail(5);
    const double p = in[InPressure] > 0 ? in[InPressure] : 1.013;
    const CGas gas;
    const double xin = gas.GetHumidityRatio(in[InTempIn], in[InRhIn], p);
    const double xout = gas.GetHumidityRatio(in[InTempOut], in[InRhOut], p);
    if (!(in[InRhOut] <= 100.0) || xout < 0) return fail(7);
    if (!(xout > xin) || xin < 0) return fail(6);

    const double water = q * kAirDensity * (xout - xin) / 1000.0; // kg/h that must evaporate
    const double velocity = q / 3600.0 / (in[InWidth] * in[InHeight] / 1e6);
    const bool fine = int(in[InFlowIndex]) == 2;
    const double reach = (fine ? 240.0 : 300.0) * velocity;
    const double efficiency = std::clamp(1.0 - std::exp(-in[InChamber] / reach), 0.3, 0.98);
    const double overlap = in[InSelection] > 0 ? 1.0 + in[InSelection] / 100.0 : 1.0;
    const double sprayed = water / efficiency * overlap;
    const auto& caps = AtomiserCapacities();
    const auto it = std::find_if(caps.begin(), caps.end(), [&](int c) { return c >= sprayed; });
    if (it == caps.end()) return fail(9);

    const double perNozzle = fine ? kFineNozzleFlow : kNozzleFlow;
    out[OutEfficiency] = std::round(efficiency * 1000.0) / 1000.0;
    out[OutCapacity] = double(*it);
    out[OutNozzles] = std::ceil(sprayed / perNozzle);
    out[OutPumpPressure] = kPumpPressure;
    out[OutSprayed] = std::round(sprayed * 100.0) / 100.0;
    out[OutModel] = QStringLiteral("UA%1HD%2").arg(*it, 4, 10, QChar(u'0')).arg(circuits);
    out[OutResult] = 0.0;
}

} // namespace zan::humidifier
