#pragma once
// The heat-exchanger selection component: plate exchangers and rotary wheels
// of the exchanger makers, selected from a plain input record and answered as
// plain output records and texts. The calls and their order are those of the
// component the sections were written against:
//
//   SetCustomerCodeHE     the first maker's customer code (result ignored)
//   SetCustomerCodeHoval  the Hoval codes and data folder; 0 = ready
//   SetPricePathERI       the ERI price file (result ignored)
//   SelectRec             100 doubles in; n >= 0 results, n < 0 error -n
//   GetRecResults         result i (1..n) into 150 doubles
//   RecModelInfo          the model designation of result i
//   RecMotorModelInfo     the wheel motor of result i
//   RecWarningInfo        the warning text of result i into a bounded buffer
//
// The product code in input [0] picks the maker and kind: 23 first maker's
// plates, 31 its wheels, 17 Hoval plates, 19 Hoval wheels, 20 ERI plates.
// Runs are serialised: the component is not re-entrant.
#include <QString>
#include <array>
#include <cstddef>
#include <memory>

namespace zan::hxselect {

inline constexpr int kInputSize = 100;
inline constexpr int kOutputSize = 150;
inline constexpr int kWarningChars = 100;

using InputRecord = std::array<double, kInputSize>;
using OutputRecord = std::array<double, kOutputSize>;

// Product codes of input [0].
inline constexpr int kPiastreOmbrivex = 23, kRotoriOmbrivex = 31, kPiastreHoval = 17, kRotoriHoval = 19,
                     kPiastreERI = 20;

class IHxSelect {
public:
    virtual ~IHxSelect() = default;
    virtual void SetCustomerCodeHE(const QString& code, const QString& second, const QString& third,
                                   const QString& fourth) = 0;
    virtual int SetCustomerCodeHoval(const QString& main, const QString& pt, const QString& folder,
                                     const QString& rtn) = 0;
    virtual void SetPricePathERI(const QString& path) = 0;
    virtual int SelectRec(const InputRecord& in) = 0;
    virtual void GetRecResults(int i, OutputRecord& out) = 0;
    virtual QString RecModelInfo(int i) = 0;
    virtual QString RecMotorModelInfo(int i) = 0;
    // Writes at most size characters, the terminator included.
    virtual void RecWarningInfo(int i, char16_t* buffer, std::size_t size) = 0;
};

// One maker's selection engine behind the component: the component routes a
// record to the engine of its product code and answers the text calls from
// the engine of the last run.
class IMotoreSelezione {
public:
    virtual ~IMotoreSelezione() = default;
    // The number of results (>= 0), or -code on an error or a refusal.
    virtual int Seleziona(const InputRecord& in) = 0;
    // Result i, 1-based; false outside 1..n of the last run.
    virtual bool Risultato(int i, OutputRecord& out) const = 0;
    virtual QString Modello(int i) const = 0;
    virtual QString Motore(int i) const = 0;
    virtual QString Avviso(int i) const = 0;
};

// The component the program bound at start-up.
IHxSelect& theHxSelect();
// Installs a component (tests install fakes); null restores the program's
// own. Returns the previous one.
std::unique_ptr<IHxSelect> SetHxSelect(std::unique_ptr<IHxSelect> component);

} // namespace zan::hxselect
