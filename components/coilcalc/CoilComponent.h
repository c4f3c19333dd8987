#pragma once
// The coil calculation component: coil ratings and selections (call 2), the
// run-around recovery pair (calls 6, 7 and 11) and the coil price of its
// price copy. The callers exchange fixed blocks with it by position: 100
// doubles in, 100 result values out (the pair: 80 doubles, 200 values), a
// 12-byte error block that nobody reads. Only the positions, codes and
// conversions named here are relied on.
//
// The program binds the component at start-up (CCalcDllComponent loads the
// component's library by path); until then, and in tests, the component is
// whatever SetCoilComponent installed (tests install scripted fakes). An
// unbound component fails every call.
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace zan::coilcalc {

// The tag of a result value, as the component's 16-byte values carry it.
enum class Tag : std::uint16_t {
    Vuoto = 0,   // empty
    Nullo = 1,   // null
    Doppio = 5,  // a double
    Testo = 8,   // a text
    Errore = 10, // an error code; the callers' preset "missing" is DISP_E_PARAMNOTFOUND
};
inline constexpr std::int32_t kParametroMancante = std::int32_t(0x80020004u); // DISP_E_PARAMNOTFOUND

// One result value. A number is read only from a double: anything else is a
// state the caller tests (Numero() answers nothing).
struct Valore {
    Tag tag = Tag::Errore;
    double numero = 0;
    std::int32_t codice = kParametroMancante; // the error code of an Errore value
    QString testo;

    static Valore Mancante() { return {}; }
    static Valore DiNumero(double v) { return {Tag::Doppio, v, 0, {}}; }
    static Valore DiTesto(const QString& t) { return {Tag::Testo, 0, 0, t}; }
    bool IsNumero() const { return tag == Tag::Doppio; }
    bool IsMancante() const { return tag == Tag::Errore && codice == kParametroMancante; }
    std::optional<double> Numero() const {
        if (tag == Tag::Doppio) return numero;
        return std::nullopt;
    }
    // The text of a text value; empty for any other.
    QString Testo() const { return tag == Tag::Testo ? testo : QString(); }
};

inline constexpr int kPosizioniRichiesta = 100;
inline constexpr int kPosizioniRisultato = 100;
inline constexpr int kPosizioniRichiestaCoppia = 80;
inline constexpr int kPosizioniRisultatoCoppia = 200;

using Richiesta = std::array<double, kPosizioniRichiesta>;
using Risultati = std::array<Valore, kPosizioniRisultato>;
using BloccoErrore = std::array<unsigned char, 12>;
using RichiestaCoppia = std::array<double, kPosizioniRichiestaCoppia>;
using RisultatiCoppia = std::array<Valore, kPosizioniRisultatoCoppia>;
using BloccoLavoroPrezzo = std::array<unsigned char, 1200>;

// Every value set to missing, as the callers preset the result blocks.
void PresetMancanti(Risultati& risultati);
void PresetMancanti(RisultatiCoppia& risultati);

// Failures of the price entry (a price is above 0).
inline constexpr double kPrezzoSenzaLibreria = -1; // the price copy does not load
inline constexpr double kPrezzoSenzaPercorso = -2; // no SetPricePath entry
inline constexpr double kPrezzoSenzaFunzione = -3; // no GetPriceDBMCoilExt entry

class ICoilComponent {
public:
    virtual ~ICoilComponent() = default;

    // Call 2: a coil rating or selection. 0 is a failure, whose error code
    // is the double of result 24; any other value is a success.
    virtual int Calcola(const Richiesta& richiesta, Risultati& risultati, BloccoErrore& errore) = 0;

    // Calls 6, 7 and 11 of the run-around recovery pair: the pair's request
    // (0 success, below 0 a failure, positive values the codes the callers
    // know), its results and its summer case (0 a failure or not available).
    virtual int CalcolaCoppia(const RichiestaCoppia& richiesta) = 0;
    virtual int RisultatiDellaCoppia(double& zero, RisultatiCoppia& risultati) = 0;
    virtual int CasoEstivoCoppia(double& zero, RisultatiCoppia& risultati) = 0;

    // The coil price of the price copy of the component in the folder (an
    // absolute path): loaded (at its first price, then kept), told its
    // folder, asked. The price (0.01 or less, or not finite, counts as
    // 0.01), or one of the failures above. The caller presets the results to
    // missing and zeroes the work block.
    virtual double PrezzoBatteria(const QString& cartellaPrezzi, const Richiesta& richiesta,
                                  Risultati& risultati, BloccoLavoroPrezzo& lavoro) = 0;

    // The component's file version, "a.b.c.d"; empty when unknown.
    virtual QString Versione() const = 0;
};

// The component the program bound (an unbound one until start-up binds it).
ICoilComponent& theCoilComponent();
// Installs a component (start-up its binding, tests their fakes); null
// restores the unbound one. Returns the previous one.
std::unique_ptr<ICoilComponent> SetCoilComponent(std::unique_ptr<ICoilComponent> component);

// The version as a number: its dots removed, the rest read as an integer
// ("2.1.0.0" gives 2100); 0 when it is not a version.
int NumeroVersione(const QString& versione);

// The folder of the component's price copy below the program folder.
QString CartellaPrezzi(const QString& cartellaProgramma);

} // namespace zan::coilcalc
