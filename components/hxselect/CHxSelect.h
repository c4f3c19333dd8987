#pragma once
// The program's exchanger selection component: routes each input record to
// the engine of its product code ([0]) and answers the text calls from the
// engine of the last run.
//
//   23  first maker's plates: libostrel through the class registry
//   31  first maker's wheels: libwendrix, loaded once from an absolute path
//   17, 19  Hoval plates and wheels (CreaMotoreHoval, after SetCustomerCodeHoval)
//   20  ERI plates (CreaMotoreERI, after SetPricePathERI)
//
// Every call takes one mutex: runs never overlap and the component is not
// re-entrant (an engine must not call back into it).
#include "components/hxselect/HxSelect.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace zan::hxselect {

// The component's own error codes, answered as -code by SelectRec. The
// makers' refusals keep their own codes (the plates' 900 to 922, the wheels'
// 1001 to 2503).
inline constexpr int kErrProdottoSconosciuto = 9101; // [0] names no product code served
inline constexpr int kErrMotoreAssente = 9102;       // library or tables not available
inline constexpr int kErrDatiNonValidi = 9103;       // non-finite value, flow at or below 0
inline constexpr int kErrLibreria = 9104;            // a library call failed during the run
inline constexpr int kErrRifiutato = 9105;           // the library refused the input (its -1)

// Where the libraries are found. Relative settings are refused (the wheel
// library) or resolved against the program folder (the data folders).
struct HxSettings {
    // The program's folder (the folder of the running executable when empty).
    QString programFolder;
    // libwendrix.so: absolute path. Empty: the environment setting
    // ZAN_WENDRIX_LIBRARY, else <programFolder>/libwendrix.so.
    QString wheelLibrary;
};

class CHxSelect final : public IHxSelect {
public:
    explicit CHxSelect(HxSettings settings = {});
    ~CHxSelect() override;

    void SetCustomerCodeHE(const QString& code, const QString& second, const QString& third,
                           const QString& fourth) override;
    int SetCustomerCodeHoval(const QString& main, const QString& pt, const QString& folder,
                             const QString& rtn) override;
    void SetPricePathERI(const QString& path) override;
    int SelectRec(const InputRecord& in) override;
    void GetRecResults(int i, OutputRecord& out) override;
    QString RecModelInfo(int i) override;
    QString RecMotorModelInfo(int i) override;
    void RecWarningInfo(int i, char16_t* buffer, std::size_t size) override;

    // Installs the engine of a product code (replacing the program's own).
    void InstallaMotore(int productCode, std::unique_ptr<IMotoreSelezione> engine);
    // Why the last run failed, for the diagnostics (never a customer code).
    QString UltimoErrore() const;

    // The folder a relative data setting is resolved against.
    QString ProgramFolder() const;
    // The wheel library's path as the settings give it (may be relative:
    // the engine refuses it).
    QString WheelLibraryPath() const;

private:
    IMotoreSelezione* Motore(int productCode);
    bool InRange(int i) const { return i >= 1 && i <= m_count; }

    mutable std::mutex m_mutex;
    HxSettings m_settings;
    std::map<int, std::unique_ptr<IMotoreSelezione>> m_engines;
    int m_customerCode = 0;
    QString m_hovalFolder;
    QString m_eriPath;
    IMotoreSelezione* m_last = nullptr;
    int m_count = 0;
    QString m_error;
};

// What the first maker's libraries answer, for the start-up printout:
// the plate class's version through the class registry, the wheel library's
// load from its path (a reason when either fails).
QString StatoLibreriaPiastre();
QString StatoLibreriaRotori(const QString& path);

// Sets ZAN_CLASS_REGISTRY to <programFolder>/Classes.reg for this process
// unless it is set (not empty) already; true when it was set here.
bool ImpostaRegistroClassi(const QString& programFolder);

// Resolves a data setting: an absolute path as it is, a relative one inside
// the folder (back-slashes read as separators), empty for an empty setting.
QString ResolveSetting(const QString& setting, const QString& folder);

// Copies at most size - 1 UTF-16 units and a terminator, never splitting a
// surrogate pair; nothing when size is 0 or the buffer is null.
void CopyBounded(const QString& text, char16_t* buffer, std::size_t size);

// Cuts a text to at most `units` UTF-16 units at a character boundary; a
// text that ends in half a pair loses the half.
QString CutText(const QString& text, int units);

} // namespace zan::hxselect
