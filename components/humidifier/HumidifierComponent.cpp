/*
 * Picks steam humidifier sets and sizes water atomisers from a text catalogue, behind one
 * process-wide component that can be replaced. The catalogue is parsed when it is first needed and
 * then shared by both calculations. A steam search checks the air states, derives the steam flow
 * and the lance layout, and keeps its matches in the object; the model data call then reads them
 * by index, so it must follow a successful search on the same object. Atomiser sizing keeps no
 * result and writes everything into the caller's array. Failures travel as plain numbers, which
 * two lookup functions turn into text numbers.
 */
#include "components/humidifier/HumidifierComponent.h"

#include "airprops/gas/Gas.h"
#include "foundation/util/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcHumidifierComponent, "zan.components.humidifier")

namespace zan::humidifier {

namespace {

// Holds the one component of the process, built at the first call. The pointer is never left null:
// SetHumidifierComponent puts a new CHumidifierStandIn in place of a null argument.
std::unique_ptr<IHumidifierComponent>& slot() {
    static std::unique_ptr<IHumidifierComponent> component = std::make_unique<CHumidifierStandIn>();
    return component;
}

constexpr double kStandardPressure = 1.01325; // bar
// SearchModels returns this negated and SizeAtomiser returns it as it is; both text lookups have a
// case for 900.
constexpr int kNoCatalogue = 900;
// Floating-point allowance of the whole-number steps (producers, lances).
constexpr double kEps = 1e-9;
// Humidity-ratio allowance of the saturation checks, g/kg: the callers'
// states are rounded to 2 decimals.
constexpr double kSaturationAllowance = 0.01;

// The allowance keeps rounding noise from adding a unit: 3.0000000005 gives 3, while 3.01 gives 4.
int ceilCount(double x) {
    return int(std::ceil(x - kEps));
}

// Zero, negative and non-finite pressures all fall back to the standard one, so an unset input
// needs no special case in the callers.
double pressureOf(double bar) {
    return std::isfinite(bar) && bar > 0 ? bar : kStandardPressure;
}

} // namespace

// Fields that no later step fills keep -1, which is how SizeAtomiser leaves its figures on
// failure.
void Preset(AtomiserOutput& output) {
    output.fill(QVariant(-1.0));
}
void Preset(ModelData& data) {
    data.fill(QVariant(-1.0));
}

// Takes the code SizeAtomiser stores in OutResult. Codes without a case of their own, 4 among
// them, share the default text.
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

// The cases are the magnitudes of SearchModels' negative results, so its -7 is looked up here as
// 7.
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
    // The slot is empty between this line and the next, and no lock guards the swap. The old
    // component now belongs to the caller: if the result is dropped, references obtained earlier
    // from theHumidifierComponent dangle.
    auto previous = std::move(slot());
    slot() = component ? std::move(component) : std::make_unique<CHumidifierStandIn>();
    return previous;
}

// ---- The catalogue --------------------------------------------------------------------------------------

double HumidifierCatalogue::PowerPerKgH() const {
    // Heat to warm the feed water to boiling and evaporate it, divided by the efficiency. With
    // 2257 kJ/kg, 4.19 kJ/(kg K), 10 to 100 °C and efficiency 1 this is about 2634 kJ/kg, or 0.73
    // kW per kg/h.
    const double kJPerKg =
        (latentHeat + waterCp * (boilingTemperature - feedTemperature)) / producerEfficiency;
    return kJPerKg / 3600.0; // kJ/kg x kg/h = kJ/h; / 3600 s/h = kW
}

// Lengths are in mm and the code carries centimetres in three digits: 850 gives the prefix and
// "085". Parse therefore insists on a shortest length and step divisible by 10 and a longest below
// 10000.
QString HumidifierCatalogue::LanceCode(int length) const {
    return lancePrefix + QStringLiteral("%1").arg(length / 10, 3, 10, QChar(u'0'));
}

std::vector<QString> HumidifierCatalogue::LanceCodes() const {
    std::vector<QString> codes;
    // Ends because Parse accepts only a positive step; the longest length is included when the
    // steps land on it.
    for (int l = lanceShortest; l <= lanceLongest; l += lanceStep)
        codes.push_back(LanceCode(l));
    return codes;
}

// Builds the codes by the same pattern as SearchModels, so the two must change together. Capacity
// 45 becomes "045"; Parse's limit of 999 keeps the field three digits wide.
std::vector<QString> HumidifierCatalogue::ModelCodes() const {
    std::vector<QString> codes;
    for (const Family& f : families)
        for (int c : f.capacities)
            for (QChar control : {u'Y', u'X'})
                codes.push_back(f.code + QStringLiteral("%1").arg(c, 3, 10, QChar(u'0')) + control +
                                QStringLiteral("L001"));
    return codes;
}

// The first match is the smallest sufficient bore only because Parse keeps the list strictly
// ascending. The result points into the given list, or is null when the capacity exceeds the
// largest bore.
const HumidifierCatalogue::Bore* HumidifierCatalogue::BoreFor(const std::vector<Bore>& bores,
                                                              double capacity) const {
    for (const Bore& b : bores)
        if (capacity <= b.upTo + kEps) return &b;
    return nullptr;
}

QString HumidifierCatalogue::FileIn(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("humidifier/catalogo.txt"));
}

std::optional<HumidifierCatalogue> HumidifierCatalogue::Read(const QString& path, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("%1: %2").arg(path, f.errorString());
        return std::nullopt;
    }
    // The table is a few kilobytes; anything far larger is not it.
    constexpr qint64 kMaxSize = 1 << 20;
    if (f.size() > kMaxSize) {
        if (error) *error = QStringLiteral("%1: too large").arg(path);
        return std::nullopt;
    }
    return Parse(QString::fromUtf8(f.readAll()), error);
}

// Reads one table entry per line, its first word naming the table. Tables may come in any order,
// so their presence is checked only at the end. One bad line refuses the whole catalogue.
// Repeating a single-entry table replaces its earlier figures, while families, bores, atomisers,
// heads and materials accumulate.
std::optional<HumidifierCatalogue> HumidifierCatalogue::Parse(const QString& text, QString* error) {
    HumidifierCatalogue c;
    int lineNo = 0;
    // Captures lineNo by reference, so the message names the line being read at the time of the
    // call.
    auto bad = [&](const QString& why) {
        if (error) *error = QStringLiteral("line %1: %2").arg(lineNo).arg(why);
        return std::nullopt;
    };
    for (const QString& raw : text.split(u'\n')) {
        ++lineNo;
        // Trimming after the comment is cut also removes the carriage return of CR LF line ends.
        // Since the line is not empty here, t[0] exists.
        const QString line = raw.section(u'#', 0, 0).trimmed();
        if (line.isEmpty()) continue;
        const QStringList t = line.split(u' ', Qt::SkipEmptyParts);
        const QString& key = t[0];
        // Field i as a positive finite number.
        std::vector<double> v;
        bool numbersOk = true;
        // Unreadable fields are pushed too, so v.size() matches the number of fields even when the
        // result is false.
        auto numbers = [&](int from) {
            v.clear();
            numbersOk = true;
            for (int i = from; i < t.size(); ++i) {
                bool ok = false;
                const double x = t[i].toDouble(&ok);
                if (!ok || !std::isfinite(x) || x <= 0) numbersOk = false;
                v.push_back(x);
            }
            return numbersOk;
        };
        auto ascending = [](const std::vector<double>& x) { return std::is_sorted(x.begin(), x.end()); };
        // The upper bound also keeps the later conversions to int within range.
        auto whole = [](const std::vector<double>& x) {
            return std::all_of(x.begin(), x.end(), [](double d) { return d == std::floor(d) && d < 1e6; });
        };
        if (key == QLatin1String("aria")) {
            if (!numbers(1) || v.size() != 1) return bad(QStringLiteral("aria: one density"));
            c.airDensity = v[0];
        } else if (key == QLatin1String("vapore")) {
            // The count is tested before v[4] and v[3] are read; the order of these conditions
            // matters. Boiling must lie above feed temperature, which keeps the heating term of
            // PowerPerKgH positive.
            if (!numbers(1) || v.size() != 5 || v[4] > 1 || v[3] <= v[2])
                return bad(QStringLiteral("vapore: latent heat, specific heat, feed and boiling temperature, "
                                          "efficiency up to 1"));
            c.latentHeat = v[0];
            c.waterCp = v[1];
            c.feedTemperature = v[2];
            c.boilingTemperature = v[3];
            c.producerEfficiency = v[4];
        } else if (key == QLatin1String("famiglia")) {
            bool kindOk = false;
            const int kind = t.size() > 2 ? t[2].toInt(&kindOk) : 0;
            const bool electric = t.size() > 3 && t[3] == QLatin1String("1");
            // The size test comes first because it protects t[1] and t[3], and it guarantees at
            // least one capacity for v.back(). Ascending capacities let SearchModels take the last
            // one as the largest.
            if (t.size() < 5 || t[1].size() != 2 || !kindOk || kind < 1 || kind > 3 ||
                (!electric && t[3] != QLatin1String("0")) || !numbers(4) || !whole(v) || !ascending(v) ||
                v.back() > 999)
                return bad(
                    QStringLiteral("famiglia: code, kind 1 to 3, electric 0 or 1, capacities ascending "
                                   "up to 999"));
            Family f;
            f.code = t[1];
            f.kind = kind;
            f.electric = electric;
            for (double k : v)
                f.capacities.push_back(int(k));
            c.families.push_back(f);
        } else if (key == QLatin1String("produttori")) {
            if (!numbers(1) || v.size() != 1 || !whole(v)) return bad(QStringLiteral("produttori: a count"));
            c.maxProducers = int(v[0]);
        } else if (key == QLatin1String("lance")) {
            // Nine fields are the key, the prefix and seven numbers, v[0] to v[6]. The rating v[4]
            // is left out of the whole-number test because it may be fractional.
            if (t.size() != 9 || !numbers(2) || !whole({v[0], v[1], v[2], v[3], v[5], v[6]}) || v[1] < v[0] ||
                int(v[0]) % 10 != 0 || int(v[2]) % 10 != 0 || v[1] >= 10000 || v[6] < v[5])
                return bad(
                    QStringLiteral("lance: prefix, shortest, longest, step, clearance, rating, pitches"));
            c.lancePrefix = t[1];
            c.lanceShortest = int(v[0]);
            c.lanceLongest = int(v[1]);
            c.lanceStep = int(v[2]);
            c.lanceClearance = int(v[3]);
            c.lancePerMetre = v[4];
            c.lanceMinPitch = int(v[5]);
            c.lanceMaxPitch = int(v[6]);
        } else if (key == QLatin1String("tubo") || key == QLatin1String("raccordo")) {
            const bool tubo = key == QLatin1String("tubo");
            // A hose line has a fourth field, its length in metres; a fitting line has none and
            // stores 0.
            if (t.size() != (tubo ? 4 : 3) || !numbers(2))
                return bad(key + QStringLiteral(": code, capacity"));
            auto& list = tubo ? c.hoses : c.fittings;
            if (!list.empty() && list.back().upTo >= v[0]) return bad(key + QStringLiteral(": ascending"));
            list.push_back({t[1], v[0], tubo ? v[1] : 0.0});
        } else if (key == QLatin1String("atomizzatore")) {
            // The order lets SizeAtomiser take the first sufficient capacity as the smallest; 9999
            // is the most the four digits of the model code hold.
            if (!numbers(1) || v.empty() || !whole(v) || !ascending(v) || v.back() > 9999)
                return bad(QStringLiteral("atomizzatore: capacities ascending, up to 9999"));
            for (double k : v)
                c.atomisers.push_back(int(k));
        } else if (key == QLatin1String("ugello")) {
            if (!numbers(1) || v.size() != 3 || !whole({v[0]}))
                return bad(QStringLiteral("ugello: index, flow, evaporation length"));
            c.heads.push_back({int(v[0]), v[1], v[2]});
        } else if (key == QLatin1String("pompa")) {
            if (!numbers(1) || v.size() != 1) return bad(QStringLiteral("pompa: a pressure"));
            c.pumpPressure = v[0];
        } else if (key == QLatin1String("efficienza")) {
            // A ceiling above 1 would let SizeAtomiser evaporate more water than it sprays.
            if (!numbers(1) || v.size() != 1 || v[0] > 1) return bad(QStringLiteral("efficienza: up to 1"));
            c.maxEfficiency = v[0];
        } else if (key == QLatin1String("circuiti")) {
            if (!numbers(1) || v.size() != 2 || !whole(v) || v[1] < v[0])
                return bad(QStringLiteral("circuiti: smallest and largest"));
            c.minCircuits = int(v[0]);
            c.maxCircuits = int(v[1]);
        } else if (key == QLatin1String("materiale")) {
            bool valueOk = false;
            // Read with toInt rather than the numbers helper, so a material value of 0 is
            // accepted.
            const int value = t.size() == 3 ? t[1].toInt(&valueOk) : 0;
            if (!valueOk || t[2].size() != 1) return bad(QStringLiteral("materiale: value, letter"));
            c.materials.push_back({value, t[2].at(0)});
        } else {
            return bad(QStringLiteral("unknown table ") + key);
        }
    }
    lineNo = 0;
    if (!(c.airDensity > 0)) return bad(QStringLiteral("no aria"));
    if (!(c.producerEfficiency > 0)) return bad(QStringLiteral("no vapore"));
    if (c.families.empty()) return bad(QStringLiteral("no famiglia"));
    if (c.maxProducers < 1) return bad(QStringLiteral("no produttori"));
    if (c.lanceStep < 1) return bad(QStringLiteral("no lance"));
    if (c.hoses.empty() || c.fittings.empty()) return bad(QStringLiteral("no tubo or raccordo"));
    if (c.atomisers.empty() || c.heads.empty()) return bad(QStringLiteral("no atomizzatore or ugello"));
    if (!(c.pumpPressure > 0) || !(c.maxEfficiency > 0) || c.maxCircuits < 1 || c.materials.empty())
        return bad(QStringLiteral("no pompa, efficienza, circuiti or materiale"));
    return c;
}

// ---- The stand-in ---------------------------------------------------------------------------------------

CHumidifierStandIn::CHumidifierStandIn(std::shared_ptr<const HumidifierCatalogue> catalogue)
    : m_catalogue(std::move(catalogue)), m_given(true) {}

// A catalogue passed to the constructor is final, even a null one. One read from a file stays in
// use when the program folder changes later. The pointer belongs to this object.
const HumidifierCatalogue* CHumidifierStandIn::Catalogue() {
    // Read from the program folder; a folder that did not give it is tried
    // again only once the program folder changes (start-up sets it).
    if (!m_given && !m_catalogue && m_folderTried != theCartellaProgramma()) {
        // Noted before the read, so a folder that fails is logged once and not at every call.
        m_folderTried = theCartellaProgramma();
        const QString path = HumidifierCatalogue::FileIn(*m_folderTried);
        QString error;
        if (auto c = HumidifierCatalogue::Read(path, &error))
            m_catalogue = std::make_shared<const HumidifierCatalogue>(std::move(*c));
        else
            qCWarning(lcHumidifierComponent) << "humidifier catalogue does not read:" << error;
    }
    return m_catalogue.get();
}

// A blank code is stored as well and only reported by the false result; neither calculation looks
// at the customer.
bool CHumidifierStandIn::Bind(const QString& customerCode) {
    m_customer = customerCode.trimmed();
    return !m_customer.isEmpty();
}

// Returns the number of models kept for GetModelData, or a negative code for SearchErrorText. Zero
// is never returned: an empty result becomes -3.
int CHumidifierStandIn::SearchModels(const SearchInput& in) {
    using namespace search;
    // Cleared before any check, so after a failed search GetModelData finds nothing rather than
    // the previous matches.
    m_found.clear();
    const HumidifierCatalogue* cat = Catalogue();
    if (!cat) return -kNoCatalogue;
    const double p = pressureOf(in[InPressure]);
    const double airFlow = in[InAirFlow];
    if (!std::isfinite(airFlow) || airFlow <= 0) return -2;
    const double dryAir = cat->airDensity * airFlow; // kg/h of dry air

    // The air states, when given: moist air, the outlet within saturation.
    const double tIn = in[InTempIn], rhIn = in[InRhIn], tOut = in[InTempOut], rhOut = in[InRhOut];
    // A state of 0 °C and 0 % is one the caller left unset.
    const bool inlet = tIn != 0 || rhIn != 0, outlet = tOut != 0 || rhOut != 0;
    const CGas gas;
    double xIn = 0, xOut = 0;
    for (double x : {tIn, rhIn, tOut, rhOut})
        if (!std::isfinite(x)) return -4;
    if (inlet) {
        if (rhIn < 0 || rhIn > 100) return -4;
        xIn = gas.GetHumidityRatio(tIn, rhIn, p);
        if (xIn < 0) return -4;
    }
    if (outlet) {
        if (rhOut < 0) return -4;
        if (rhOut > 100) return -7;
        xOut = gas.GetHumidityRatio(tOut, rhOut, p);
        if (xOut < 0) return -4;
    }
    // The steam flow, or the mass balance of the states.
    double steam = in[InSteamFlow];
    // A positive flow from the caller wins over the states. Otherwise 12000 kg/h of dry air raised
    // by 5 g/kg needs 60 kg/h. An outlet no wetter than the inlet leaves nothing positive, and the
    // next line answers -1.
    if (!std::isfinite(steam) || steam <= 0) steam = inlet && outlet ? dryAir * (xOut - xIn) / 1000.0 : 0;
    if (!(steam > 0)) return -1;
    if (inlet) {
        // The inlet air with the steam added, at the outlet temperature
        // (steam humidification keeps the dry bulb: the inlet's when the
        // outlet is unset).
        const double x = xIn + steam * 1000.0 / dryAir;
        // Needed even when the outlet itself passed, because a steam flow given by the caller need
        // not match the outlet state. Without an inlet there is no starting humidity, and the
        // check is skipped.
        if (x > gas.GetHumidityRatio(outlet ? tOut : tIn, 100, p) + kSaturationAllowance) return -7;
    }

    // The passage: lances across the width, stacked over the height.
    const double width = in[InWidth] - 160, height = in[InHeight] - 160;
    // Written as a negated comparison so that NaN is refused too.
    if (!(width > 0) || !(height > 0)) return -3;
    // The longest whole number of steps within the width less clearance, capped at the longest
    // lance. A width of 1040, clearance 50 and step 100 give 9 steps, or 900 mm. A width below the
    // clearance goes negative and fails the next test.
    const int lance = std::min(
        cat->lanceLongest, int(std::floor((width - cat->lanceClearance) / cat->lanceStep)) * cat->lanceStep);
    if (lance < cat->lanceShortest) return -3;
    const double perLance = cat->lancePerMetre * lance / 1000.0; // kg/h
    // The most lances the height takes at the closest pitch; cover is the fewest that keep within
    // the widest pitch. A height of 1000 with pitches 150 and 400 gives 6 and 3.
    const int fit = int(std::floor(height / cat->lanceMinPitch + kEps));
    const int cover = ceilCount(height / cat->lanceMaxPitch);

    const bool gasFired = in[InSupply5] == 1;
    // Gas firing overrides the water choice. The first family of the kind in catalogue order is
    // used.
    const int kind = gasFired ? 3 : in[InWater] == 1 ? 2 : 1;
    const auto family = std::find_if(cat->families.begin(), cat->families.end(),
                                     [&](const HumidifierCatalogue::Family& f) { return f.kind == kind; });
    if (family == cat->families.end()) return -31;
    // A limit from 1 to 99 given by the caller replaces the catalogue's, even when it is higher.
    const int largestSet = in[InConst10] >= 1 && in[InConst10] <= 99 ? int(in[InConst10]) : cat->maxProducers;
    // Beyond the largest possible set the search still succeeds, with a single entry that carries
    // only the contact code and no sizing.
    if (steam > largestSet * double(family->capacities.back()) + kEps) {
        Model m;
        m.code = QLatin1String(kContactModel);
        m_found.push_back(m);
        return 1;
    }
    const QChar control = in[InFirstPass] != 0 ? u'Y' : u'X';
    const double powerPerKgH = family->electric ? cat->PowerPerKgH() : 0.0;
    // Every capacity that works becomes one match, smallest capacity first. For 100 kg/h, sizes
    // 30, 45 and 90 need 4, 3 and 2 producers.
    for (int cap : family->capacities) {
        const int n = ceilCount(steam / cap);
        if (n < 1 || n > largestSet) continue;
        // Each producer needs enough lances for its own capacity and for its share of the height.
        // With 45 kg/h, 20 kg/h per lance, cover 3 and 2 producers, that is the larger of 3 and 2,
        // so 6 lances in total.
        const int perProducer = std::max(ceilCount(cap / perLance), ceilCount(double(cover) / n));
        if (n * perProducer > fit) continue; // the lances do not fit the height
        // One hose of the smallest bore that carries the producer's steam,
        // or several of the largest; the lance fittings of the hose's bore.
        const auto* hose = cat->BoreFor(cat->hoses, cap);
        int hoses = 1;
        // A capacity of 120 with a largest hose of 60 takes two hoses, and the fitting is then
        // chosen for one hose's share.
        if (!hose) {
            hose = &cat->hoses.back();
            hoses = ceilCount(cap / hose->upTo);
        }
        const auto* fitting = cat->BoreFor(cat->fittings, cap / hoses);
        // Drops this size only; the larger ones are still tried.
        if (!fitting) continue;
        Model m;
        m.code = family->code + QStringLiteral("%1").arg(cap, 3, 10, QChar(u'0')) + control +
                 QStringLiteral("L001");
        m.producers = n;
        m.capacity = cap;
        m.power = n * cap * powerPerKgH;
        m.lances = n * perProducer;
        m.lance = cat->LanceCode(lance);
        m.hose = hose->code;
        // From here on the hose count covers the whole set, and the metres below are multiplied by
        // that total.
        m.hoses = hoses * n;
        m.hoseMetres = hose->metres * m.hoses;
        m.fitting = fitting->code;
        m_found.push_back(m);
    }
    if (m_found.empty()) return -3;
    return int(m_found.size());
}

// data[0] carries the zero-based match index in, so it is read before anything is written. A bad
// index returns 0 and leaves the array untouched.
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
    data[DataHose] = m.hose;
    data[DataHoses] = double(m.hoses);
    data[DataHoseLength] = m.hoseMetres;
    // A match holds nothing for these fields; they are overwritten so that none of the caller's
    // earlier contents remain.
    for (int k = 8; k <= 13; ++k)
        data[size_t(k)] = (k == 8 || k == 11) ? QVariant(QString()) : QVariant(0.0);
    data[DataCapacity] = m.capacity;
    data[DataFitting] = m.fitting;
    // One fitting goes with each lance.
    data[DataFittingQty] = double(m.lances);
    data[17] = 0.0;
    data[DataSkip] = 0.0;
    return 1;
}

// Follows the inlet air along its enthalpy line to the outlet temperature, then sizes the spray
// for the water this takes up. Each failure stores its code in OutResult and leaves the other
// outputs at -1.
void CHumidifierStandIn::SizeAtomiser(const AtomiserInput& in, AtomiserOutput& out, double* third) {
    using namespace atomiser;
    Preset(out);
    if (third) *third = 0;
    auto fail = [&](int code) { out[OutResult] = double(code); };
    const HumidifierCatalogue* cat = Catalogue();
    if (!cat) return fail(kNoCatalogue);
    const double airFlow = in[InAirFlow];
    if (!std::isfinite(airFlow) || airFlow <= 0) return fail(1);
    const double width = in[InWidth], height = in[InHeight];
    if (!(width > 0) || !(height > 0) || !std::isfinite(width * height)) return fail(2);
    const double chamber = in[InChamber];
    if (!(chamber > 0) || !std::isfinite(chamber)) return fail(3);
    const double circuitsIn = in[InCircuits];
    const int circuits = int(circuitsIn);
    // The comparison with the truncated value refuses fractions: 2.5 becomes 2, differs, and
    // answers 5.
    if (circuitsIn != circuits || circuits < cat->minCircuits || circuits > cat->maxCircuits) return fail(5);
    const auto material = std::find_if(cat->materials.begin(), cat->materials.end(),
                                       [&](const auto& m) { return double(m.first) == in[InPumpMaterial]; });
    if (material == cat->materials.end()) return fail(8);
    const auto head = std::find_if(cat->heads.begin(), cat->heads.end(),
                                   [&](const auto& h) { return double(h.index) == in[InFlowIndex]; });
    if (head == cat->heads.end()) return fail(4);

    // The outlet on the inlet's enthalpy line (adiabatic saturation) at the
    // outlet temperature.
    const double p = pressureOf(in[InPressure]);
    const double tIn = in[InTempIn], rhIn = in[InRhIn], tOut = in[InTempOut], rhOut = in[InRhOut];
    for (double x : {tIn, rhIn, tOut, rhOut})
        if (!std::isfinite(x)) return fail(4);
    if (rhIn < 0) return fail(4);
    // The outlet humidity given by the caller is only checked for range; the one used below comes
    // from the enthalpy line.
    if (rhIn > 100 || rhOut > 100) return fail(7);
    const CGas gas;
    const double hIn = gas.GetEnthalpyFromRH(tIn, rhIn, p);
    const double xIn = gas.GetHumidityRatio(tIn, rhIn, p);
    const double rhLine = gas.GetRelativeHumidityFromEnthalpy(hIn, tOut, p);
    // Above 100 % the outlet is colder than adiabatic saturation allows; the small allowance
    // admits an outlet exactly at saturation.
    if (!std::isfinite(rhLine) || rhLine > 100 + 1e-9) return fail(7);
    const double xOut = rhLine > 0 ? gas.GetHumidityRatio(tOut, rhLine, p) : 0.0;
    // The air must gain water on the way. An outlet as warm as the inlet or warmer gains none and
    // answers 6.
    if (!(xOut > xIn) || xIn < 0) return fail(6);

    const double water = cat->airDensity * airFlow * (xOut - xIn) / 1000.0; // kg/h that must evaporate
    // Flow is in m3/h and the sides are in mm: 10000 m3/h through 1000 x 1000 gives 2.78 m/s.
    const double velocity = airFlow / 3600.0 / (width * height / 1e6);      // m/s through the passage
    // The share of the spray that evaporates grows with chamber length and falls with air speed.
    // When the chamber equals lambda times velocity it is 0.63; at half that speed it is 0.86,
    // unless the catalogue's ceiling is lower.
    const double efficiency =
        std::min(1.0 - std::exp(-chamber / (head->lambda * velocity)), cat->maxEfficiency);
    if (!(efficiency > 0)) return fail(3);
    // To evaporate 36 kg/h at efficiency 0.8, 45 kg/h must be sprayed.
    const double sprayed = water / efficiency;
    const double overlap = in[InSelection] > 0 && std::isfinite(in[InSelection]) ? in[InSelection] : 0.0;
    // The selection input is a percentage on top: 10 turns 45 into 49.5 kg/h. It affects the
    // choice of capacity only, as the nozzles are counted from the sprayed flow.
    const double needed = sprayed * (1.0 + overlap / 100.0);
    const auto model =
        std::find_if(cat->atomisers.begin(), cat->atomisers.end(), [&](int c) { return c >= needed - kEps; });
    if (model == cat->atomisers.end()) return fail(9);

    // Rounding is left to the outputs, so the selection above works with full precision.
    out[OutEfficiency] = std::round(efficiency * 1000.0) / 1000.0;
    out[OutCapacity] = double(*model);
    out[OutNozzles] = double(ceilCount(sprayed / head->flow));
    out[OutPumpPressure] = cat->pumpPressure;
    out[OutSprayed] = std::round(sprayed * 100.0) / 100.0;
    // Capacity 50 with 2 circuits starts as "UA0050HD2"; the material letter, the connection side
    // and the damper letter follow in that order.
    QString text = QStringLiteral("UA%1HD%2").arg(*model, 4, 10, QChar(u'0')).arg(circuits);
    text += material->second;
    text += QChar(in[InConnectionSide] == 1 ? u'R' : u'L');
    text += QChar(in[InPumpDamper] != 0 ? u'S' : u'N');
    out[OutModel] = text;
    // Set last, replacing the -1 from Preset once every other output is filled.
    out[OutResult] = 0.0;
}

} // namespace zan::humidifier
