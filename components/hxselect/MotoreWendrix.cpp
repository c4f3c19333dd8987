#include "components/hxselect/MotoreWendrix.h"

#include "components/hxselect/CHxSelect.h"

#include "airprops/gas/Gas.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <dlfcn.h>
#include <map>
#include <memory>
#include <mutex>

namespace zan::hxselect {

namespace {

constexpr double kVuoto = 0.0001;

// Fields of a SeleRota result record.
enum Campo {
    kPowerTotal = 0,
    kPowerSensible = 1,
    kEffTemperature = 2,
    kEffHumidity = 3,
    kSupplyOutT = 4,
    kSupplyOutRh = 5,
    kExtractOutT = 6,
    kExtractOutRh = 7,
    kSupplyVelocity = 8,
    kExtractVelocity = 9,
    kSupplyDp = 10,
    kExtractDp = 11,
    kWaterTransferred = 12,
    kRatingEff = 14,
    kOacf250 = 15,
    kDiameter = 25,
    kChannel = 26,
    kWheels = 27,
    kSPowerTotal = 28,
    kSPowerSensible = 29,
    kSEffTemperature = 30,
    kSEffHumidity = 31,
    kSSupplyOutT = 32,
    kSSupplyOutRh = 33,
    kSExtractOutT = 34,
    kSExtractOutRh = 35,
    kSSupplyVelocity = 36,
    kSExtractVelocity = 37,
    kSSupplyDp = 38,
    kSExtractDp = 39,
    kWeight = 46,
    kCasingWidth = 47,
    kCasingHeight = 48,
    kCasingDepth = 49,
    kPrice = 50,
    kMotorPower = 51,
    kMotorCurrent = 52,
    kMotorVoltage = 53,
    kMotorPhases = 54,
    kElectricPower = 55,
    kPowerRatio = 56,
    kEnergyEfficiency = 57,
    kEnergyClass = 59,
    kDryEffWinter = 61,
};

bool Presente(const InputRecord& in, int t1, int r1, int t2, int r2) {
    for (int k : {t1, r1, t2, r2}) {
        if (std::fabs(in[k]) > kVuoto) return true;
    }
    return false;
}

int Intero(double v, int fallback) {
    return std::isfinite(v) && std::fabs(v) < 32768 ? int(std::lround(v)) : fallback;
}

// The channel code of a wave height (mm); 0 leaves the sweep its five codes.
int Canale(double onda) {
    if (!(onda > 0)) return 1;
    static constexpr double kOnde[] = {1.4, 1.55, 1.7, 2.0, 2.7};
    int best = 0;
    for (int k = 1; k < 5; ++k) {
        if (std::fabs(onda - kOnde[k]) < std::fabs(onda - kOnde[best])) best = k;
    }
    return best + 1;
}

double X(double t, double rh, double bar) {
    const double x = CGas().GetHumidityRatio(t, rh, bar);
    return std::isfinite(x) && x >= 0 ? x : 0;
}

// Efficiency (%) seen from the exhaust side: its cooling over the inlet
// difference; 0 for equal inlets.
double LatoEspulsa(double tIn, double tOut, double tOther) {
    const double d = tIn - tOther;
    return std::fabs(d) > 1e-9 ? (tIn - tOut) / d * 100.0 : 0;
}

double Finito(double v) {
    return std::isfinite(v) ? v : 0;
}

std::mutex& LoaderMutex() {
    static std::mutex m;
    return m;
}

} // namespace

const WendrixLibrary* LoadWendrix(const QString& path, QString& reason) {
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) {
        reason = QStringLiteral("the wheel library must be named by an absolute path: \"%1\"").arg(path);
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(LoaderMutex());
    static std::map<QString, std::unique_ptr<WendrixLibrary>> loaded;
    if (auto it = loaded.find(path); it != loaded.end()) return it->second.get();
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* e = dlerror();
        reason =
            QStringLiteral("the wheel library does not load: %1").arg(QString::fromLocal8Bit(e ? e : ""));
        return nullptr;
    }
    auto lib = std::make_unique<WendrixLibrary>();
    lib->SeleRota = reinterpret_cast<wendrix::SeleRotaFn>(dlsym(handle, "SeleRota"));
    lib->SiglaSized = reinterpret_cast<wendrix::SiglaSizedFn>(dlsym(handle, "SiglaSized"));
    const char* missing = lib->SeleRota == nullptr     ? "SeleRota"
                          : lib->SiglaSized == nullptr ? "SiglaSized"
                                                       : nullptr;
    if (missing != nullptr) {
        dlclose(handle);
        reason = QStringLiteral("the wheel library lacks the export %1").arg(QString::fromLatin1(missing));
        return nullptr;
    }
    const WendrixLibrary* p = lib.get();
    loaded.emplace(path, std::move(lib));
    return p;
}

WendrixInputs WendrixInputsDa(const InputRecord& in, int customerCode) {
    WendrixInputs w;
    w.customerCode = customerCode;
    w.deltaP = in[63];
    w.pressure = in[2] * 1000.0;
    w.flowExtract = in[1];
    w.flowSupply = in[5];
    w.tExtract = in[3];
    w.rhExtract = in[4];
    w.tSupply = in[7];
    w.rhSupply = in[8];
    w.diameter = in[9];
    w.rpm = in[10];
    w.channelCode = Canale(in[11]);
    w.purgeFlag = Intero(in[15], 0);
    w.maxPressureDrop = in[16];
    w.minEfficiency = in[17];
    w.efficiencyFactor = in[18] > 0 ? in[18] : 1;
    w.wheelType = Intero(in[19], 1);
    w.driveCode = Intero(in[25], 1);
    w.optionCodeF = Intero(in[26], 101);
    w.casingFlag = Intero(in[27], 1);
    w.maxWidth = in[30];
    w.maxHeight = in[31];
    w.criterion = Intero(in[76], 1);
    w.installation = Intero(in[77], 0);
    w.optionC = Intero(in[96], 0);
    if (Presente(in, 41, 42, 44, 45) && in[40] > 0 && in[43] > 0) {
        w.summerFlag = 1;
        w.flowSupplySummer = in[40];
        w.tSupplySummer = in[41];
        w.rhSupplySummer = in[42];
        w.flowExtractSummer = in[43];
        w.tExtractSummer = in[44];
        w.rhExtractSummer = in[45];
    }
    return w;
}

CMotoreWendrix::CMotoreWendrix(QString libraryPath) : m_path(std::move(libraryPath)) {}

int CMotoreWendrix::Seleziona(const InputRecord& in) {
    m_results.clear();
    m_models.clear();
    m_motors.clear();
    m_error.clear();
    if (!(in[2] > 0) || !(in[1] > 0) || !(in[5] > 0)) {
        m_error = QStringLiteral("flows and pressure must be above 0");
        return -kErrDatiNonValidi;
    }
    // The codes go to the library as 16-bit values.
    for (int k : {15, 19, 25, 26, 27, 76, 77, 96}) {
        if (!(std::fabs(in[std::size_t(k)]) < 32768)) {
            m_error = QStringLiteral("slot %1 is not a whole number from -32768 to 32767").arg(k);
            return -kErrDatiNonValidi;
        }
    }
    const WendrixLibrary* lib = LoadWendrix(m_path, m_error);
    if (lib == nullptr) return -kErrMotoreAssente;
    const WendrixInputs w = WendrixInputsDa(in, m_customer);
    std::vector<double> records(std::size_t(wendrix::kMaxResults) * wendrix::kRecordFields);
    std::vector<double> rows(std::size_t(wendrix::kMaxResults) * wendrix::kRowFields);
    const std::int32_t n = lib->SeleRota(
        w.deltaP, w.customerCode, kWendrixKeyText, 101, w.optionB, w.optionC, 0, 0, 0, w.installation,
        w.summerFlag, w.criterion, w.driveCode, w.casingFlag, 0, w.channelCode, w.wheelType, w.purgeFlag, 0,
        w.optionCodeF, w.diameter, w.rpm, w.flowSupply, 0, w.tSupply, w.rhSupply, w.flowExtract, w.tExtract,
        w.rhExtract, w.pressure, w.minEfficiency, w.maxPressureDrop, w.flowSupplySummer, w.tSupplySummer,
        w.rhSupplySummer, w.flowExtractSummer, w.tExtractSummer, w.rhExtractSummer, 0, 0, w.maxWidth,
        w.maxHeight, 0, 0, w.efficiencyFactor, records.data(), rows.data());
    if (n == wendrix::kNothingDone || n < 0) {
        m_error = QStringLiteral("the wheel library refused the input");
        return -kErrRifiutato;
    }
    if (n == wendrix::kNoCandidate) return 0;
    if (n > wendrix::kMaxResults) return -int(n);
    const double bar = in[2];
    for (int i = 0; i < n; ++i) {
        const double* r = records.data() + std::size_t(i) * wendrix::kRecordFields;
        auto f = [r](int k) { return Finito(r[k]); };
        if (!(f(kDiameter) > 0)) continue;
        OutputRecord o{};
        o[0] = 0;
        o[2] = f(kSupplyDp);
        o[3] = f(kSupplyOutT);
        o[4] = X(f(kSupplyOutT), f(kSupplyOutRh), bar);
        o[5] = f(kEffTemperature);
        o[6] = f(kSupplyVelocity);
        o[9] = f(kExtractDp);
        o[10] = f(kExtractOutT);
        o[11] = X(f(kExtractOutT), f(kExtractOutRh), bar);
        o[13] = f(kExtractVelocity);
        o[15] = f(kPowerTotal) * 1000.0;
        o[16] = f(kPowerSensible);
        o[17] = f(kWaterTransferred);
        o[19] = f(kWeight);
        o[20] = f(kCasingDepth);
        o[21] = f(kPrice);
        o[22] = f(kEffHumidity);
        o[24] = f(kDiameter);
        o[26] = f(kCasingWidth);
        o[27] = f(kCasingHeight);
        o[32] = f(kChannel);
        o[52] = f(kMotorCurrent);
        o[58] = f(kDryEffWinter);
        o[59] = f(kEffTemperature);
        o[60] = f(kEnergyClass);
        o[62] = f(kSupplyDp);
        o[63] = f(kExtractDp);
        o[68] = f(kEnergyEfficiency);
        o[81] = f(kMotorPower) / 1000.0;
        o[84] = f(kElectricPower);
        o[85] = LatoEspulsa(w.tExtract, f(kExtractOutT), w.tSupply);
        o[99] = f(kRatingEff);
        o[100] = o[59];
        o[101] = o[85];
        o[104] = f(kPowerRatio);
        o[112] = f(kWheels);
        o[125] = f(kOacf250);
        if (w.summerFlag == 1) {
            o[40] = f(kSEffTemperature);
            o[42] = f(kSSupplyDp);
            o[43] = f(kSExtractDp);
            o[44] = f(kSSupplyOutT);
            o[45] = X(f(kSSupplyOutT), f(kSSupplyOutRh), bar);
            o[46] = f(kSExtractOutT);
            o[47] = X(f(kSExtractOutT), f(kSExtractOutRh), bar);
            o[48] = f(kSPowerTotal);
            o[49] = f(kSPowerSensible);
            o[70] = o[42];
            o[71] = o[43];
            o[86] = f(kSEffTemperature);
            o[88] = f(kSEffHumidity);
            o[91] = LatoEspulsa(w.tExtractSummer, f(kSExtractOutT), w.tSupplySummer);
            o[102] = o[86];
            o[103] = o[91];
            o[121] = f(kSSupplyVelocity);
            o[123] = f(kSExtractVelocity);
        }
        const int wheels = Intero(f(kWheels), 1);
        char text[wendrix::kSiglaBytes] = {};
        std::int16_t sizeCode = 0;
        const int need = lib->SiglaSized(0, 2, w.wheelType, f(kDiameter), 1, 1, 0, 0, w.driveCode,
                                         f(kCasingWidth), f(kCasingHeight), 1, Intero(f(kChannel), 1), wheels,
                                         0, 1, 0, wheels == 2 ? 2 : 0, 0, &sizeCode, text, sizeof text);
        m_models.push_back(need == 0 ? QString::fromLatin1(text, int(qstrnlen(text, sizeof text)))
                                     : QString());
        m_motors.push_back(f(kMotorPower) > 0 ? QStringLiteral("%1 W %2 V %3ph")
                                                    .arg(Intero(f(kMotorPower), 0))
                                                    .arg(Intero(f(kMotorVoltage), 0))
                                                    .arg(Intero(f(kMotorPhases), 0))
                                              : QString());
        m_results.push_back(o);
    }
    return int(m_results.size());
}

bool CMotoreWendrix::Risultato(int i, OutputRecord& out) const {
    if (i < 1 || i > int(m_results.size())) return false;
    out = m_results[std::size_t(i - 1)];
    return true;
}

QString CMotoreWendrix::Modello(int i) const {
    if (i < 1 || i > int(m_models.size())) return {};
    return m_models[std::size_t(i - 1)];
}

QString CMotoreWendrix::Motore(int i) const {
    if (i < 1 || i > int(m_motors.size())) return {};
    return m_motors[std::size_t(i - 1)];
}

QString CMotoreWendrix::Avviso(int) const {
    return {};
}

} // namespace zan::hxselect
