#pragma once
// The first maker's rotary wheels (product code 31) through libwendrix: the
// library loaded once (dlopen) from an absolute path, its exports taken by
// dlsym into the function types below, one SeleRota per run, designations
// through SiglaSized.
#include "components/hxselect/HxSelect.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace zan::hxselect {

// The exports of libwendrix, as the component calls them (codes in 32-bit
// slots, doubles by value, results through the caller's memory).
namespace wendrix {
using SeleRotaFn = std::int32_t (*)(
    double deltaP, std::int32_t customerCode, const char* keyText, std::int32_t optionCodeA,
    std::int32_t optionB, std::int32_t optionC, std::int32_t variantFlag, std::int32_t accessoryCode,
    std::int32_t optionD, std::int32_t installation, std::int32_t summerFlag, std::int32_t criterion,
    std::int32_t driveCode, std::int32_t casingFlag, std::int32_t openingFlag, std::int32_t channelCode,
    std::int32_t wheelType, std::int32_t purgeFlag, std::int32_t optionE, std::int32_t optionCodeF,
    double diameter, double rpm, double flowSupply, std::int32_t notRead, double tSupply, double rhSupply,
    double flowExtract, double tExtract, double rhExtract, double pressure, double minEfficiency,
    double maxPressureDrop, double flowSupplySummer, double tSupplySummer, double rhSupplySummer,
    double flowExtractSummer, double tExtractSummer, double rhExtractSummer, double minWidth,
    double minHeight, double maxWidth, double maxHeight, double openingB, double openingC,
    double efficiencyFactor, double* records, double* rows);
using SiglaSizedFn = std::int32_t (*)(std::int32_t sizeNumber, std::int32_t letterIndex,
                                      std::int32_t wheelType, double diameter, std::int32_t execution,
                                      std::int32_t longForm, std::int32_t step5Code,
                                      std::int32_t secondLetterSet, std::int32_t driveCode, double number1,
                                      double number2, std::int32_t horizontal, std::int32_t step9First,
                                      std::int32_t step9Second, std::int32_t suffixFlag,
                                      std::int32_t step9Verbatim, std::int32_t step11Suffix,
                                      std::int32_t pairFlag, std::int32_t sizeOption, std::int16_t* sizeCode,
                                      char* buffer, std::int32_t bufferSize);

inline constexpr int kMaxResults = 100;
inline constexpr int kRecordFields = 68;
inline constexpr int kRowFields = 20;
inline constexpr int kSiglaBytes = 60;

// Codes of SeleRota: -1 bad input, 0 no candidate tried, 1 to 100 results,
// 1001 to 2503 refusals and failures.
inline constexpr int kNothingDone = -1;
inline constexpr int kNoCandidate = 0;
} // namespace wendrix

// The library with its two exports, loaded once per path for the process
// (never unloaded: a loaded library may hold threads or handlers).
struct WendrixLibrary {
    wendrix::SeleRotaFn SeleRota = nullptr;
    wendrix::SiglaSizedFn SiglaSized = nullptr;
};
// Null, with the reason, for a relative path, a file that does not load or
// that lacks an export.
const WendrixLibrary* LoadWendrix(const QString& path, QString& reason);

// The SeleRota arguments a code-31 record gives.
struct WendrixInputs {
    double deltaP = 250;
    int customerCode = 0;
    int installation = 0, summerFlag = 0, criterion = 1, driveCode = 1, casingFlag = 1;
    int channelCode = 1, wheelType = 1, purgeFlag = 0, optionB = 0, optionC = 0, optionCodeF = 101;
    double diameter = 0, rpm = 15;
    double flowSupply = 0, tSupply = 0, rhSupply = 0, flowExtract = 0, tExtract = 0, rhExtract = 0;
    double pressure = 1013.25, minEfficiency = 0, maxPressureDrop = 0;
    double flowSupplySummer = 0, tSupplySummer = 0, rhSupplySummer = 0;
    double flowExtractSummer = 0, tExtractSummer = 0, rhExtractSummer = 0;
    double maxWidth = 0, maxHeight = 0, efficiencyFactor = 1;
};
WendrixInputs WendrixInputsDa(const InputRecord& in, int customerCode);
// The key text SeleRota hands to the large-wheel verification.
inline constexpr const char* kWendrixKeyText = "RW-ZAN";

class CMotoreWendrix final : public IMotoreSelezione {
public:
    explicit CMotoreWendrix(QString libraryPath);

    void ImpostaCliente(int code) { m_customer = code; }

    int Seleziona(const InputRecord& in) override;
    bool Risultato(int i, OutputRecord& out) const override;
    QString Modello(int i) const override;
    QString Motore(int i) const override;
    QString Avviso(int i) const override;

    const QString& Errore() const { return m_error; }

private:
    QString m_path;
    int m_customer = 0;
    std::vector<OutputRecord> m_results;
    std::vector<QString> m_models;
    std::vector<QString> m_motors;
    QString m_error;
};

} // namespace zan::hxselect
