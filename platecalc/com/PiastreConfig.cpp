// The stand-alone configuration members of CPiastre: whether a pitch exists,
// the longest plate pack, the number of exchangers for a length, the
// reinforced side panel, the pack length of a by-pass exchanger, the damper
// air velocity, the modular-model table and the series-E geometry values.
// They take their description as arguments, read no record and set nothing.
// An argument outside what the calculation defines answers E_INVALIDARG and
// leaves the output as the caller passed it.
#include "platecalc/com/Piastre.h"

#include "platecalc/engine/ByPass.h"
#include "platecalc/engine/LengthRoutines.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackLength.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/SinglePackLimit.h"
#include "platecalc/engine/SizeCode.h"
#include "platecalc/engine/tables/ModelGeometry.h"
#include "platecalc/engine/tables/PriceTables.h"

#include <cmath>

namespace ostrel {

namespace {

// Rows of the series-E geometry table: model codes 7 to 20.
constexpr SHORT kSerieEFirstModel = 7;
constexpr SHORT kSerieELastModel = 20;

// Column c (1 to 9) of the series-E geometry table for model code mod.
double SerieEColumn(SHORT mod, int c) {
    return ModelGeometry(12, mod, 0, static_cast<short>(c + 9));
}

} // namespace

HRESULT CPiastre::PassoEsiste(SHORT k_serie, SHORT k_modello, SHORT k_passo, SHORT k_mate, SHORT* OK) {
    if (OK == nullptr) {
        return E_POINTER;
    }
    const SHORT series = k_mate == 4 ? SHORT{5} : k_serie;
    *OK = PlatePitchValue(series, k_modello, k_passo) > 0.0 ? 1 : 0;
    return S_OK;
}

HRESULT CPiastre::LunghezzaMaxPiastre(SHORT k_serie, SHORT k_mate, SHORT k_model, SHORT k_passo, SHORT k_BP,
                                      SHORT OpzAZ, SHORT OpzRF, SHORT OpzXS, SHORT CodeFianco,
                                      double* LuExtMax) {
    if (LuExtMax == nullptr) {
        return E_POINTER;
    }
    *LuExtMax = MaxPackLength(k_serie, k_mate, k_model, k_passo, k_BP, OpzAZ, OpzRF, OpzXS, CodeFianco);
    return S_OK;
}

HRESULT CPiastre::NrApparecchi(SHORT k_serie, SHORT k_mate, SHORT k_model, SHORT k_passo, SHORT k_BP,
                               SHORT OpzAZ, SHORT OpzRF, SHORT OpzXS, SHORT CodeFianco, double LuScelta,
                               SHORT* Nr) {
    if (Nr == nullptr) {
        return E_POINTER;
    }
    if (!std::isfinite(LuScelta)) {
        return E_INVALIDARG;
    }
    // Model 0 is one exchanger whatever the length.
    if (k_model == 0) {
        *Nr = 1;
        return S_OK;
    }
    // The module count of a chosen length: no count (a length below 0 or not
    // finite, a quotient beyond 16 bits) is refused.
    const short n =
        CalcNumeroModuli(k_serie, k_mate, k_model, k_passo, k_BP, OpzAZ, OpzRF, OpzXS, CodeFianco, LuScelta);
    if (n < 0) {
        return E_INVALIDARG;
    }
    *Nr = n;
    return S_OK;
}

HRESULT CPiastre::FiancoRinforzo(SHORT k_serie, SHORT k_model, SHORT k_passo, SHORT k_BP, SHORT OpzAZ,
                                 SHORT OpzRF, SHORT OpzXS, SHORT CodeFianco, double LuExt, SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!std::isfinite(LuExt)) {
        return E_INVALIDARG;
    }
    if (k_passo != 4 && k_passo != 5 && k_passo != 8 && k_passo != 9) {
        *pVal = 0;
        return S_OK;
    }
    const double limit =
        SinglePackLengthLimit(k_serie, 0, k_model, k_passo, k_BP, OpzAZ, OpzRF, OpzXS, CodeFianco, 0, 0, 0);
    *pVal = LuExt > limit ? 1 : 0;
    return S_OK;
}

HRESULT CPiastre::Lungh_BP(SHORT k_serie, SHORT k_modello, SHORT k_passo, SHORT OpzRF, double Q, double LuExt,
                           SHORT k_BPtipo, double LBdata, SHORT Gruppo, double* LuAl) {
    if (LuAl == nullptr) {
        return E_POINTER;
    }
    if (!AllFinite({Q, LuExt, LBdata})) {
        return E_INVALIDARG;
    }
    // The routine takes the given by-pass length before the total length.
    *LuAl = PackLengthFromTotal(k_serie, k_modello, k_passo, OpzRF, Q, k_BPtipo, LBdata, LuExt, Gruppo, 0);
    return S_OK;
}

HRESULT CPiastre::NewVelocitaSerranda(SHORT k_modello, SHORT k_serie, SHORT NoUn, SHORT nrAppAhu, double LB,
                                      double dTaglio, double* Vserr) {
    if (Vserr == nullptr) {
        return E_POINTER;
    }
    if (!AllFinite({LB, dTaglio})) {
        return E_INVALIDARG;
    }
    SHORT s = k_serie == 12 && dTaglio > 0.0 ? SHORT{2} : k_serie;
    if (s == 2 && k_modello >= 7 && k_modello <= 20) {
        s = 3;
    }
    // Without a by-pass length, a series or a model there is no damper.
    if (!(LB > 0.0 && s > 0 && k_modello > 0)) {
        *Vserr = 0.0;
        return S_OK;
    }
    const double flow = LatoByPass == 0 ? PortataAriaRinnovo : PortataAriaEspulsa;
    if (!std::isfinite(flow) || flow < 0.0 || NoUn <= 0 || nrAppAhu <= 0) {
        return E_INVALIDARG;
    }
    const double q = flow / NoUn / nrAppAhu;
    const double d = ModelArrangement(s, k_modello) == 1 ? 2.0 : 1.0;
    double w = 0.0;
    if (s == 1 || s == 2 || s == 9 || s == 10) {
        w = ModelGeometry(s, k_modello, 0, 0);
    } else if (s == 3) {
        w = OuterDimension(k_modello);
    } else {
        return E_INVALIDARG; // no damper width for this series
    }
    if (w <= 0.0) {
        return E_INVALIDARG; // the model has no dimensions in its table
    }
    if (dTaglio > 0.0) {
        w = w - dTaglio;
        if (k_modello > 14) {
            w = w - dTaglio;
        }
    }
    // A damper without an open section would give an infinite or a negative
    // velocity.
    const double a = w / d;
    if (!(a - 90.0 > 0.0) || !(DamperNetLength(a, LB) > 0.0)) {
        return E_INVALIDARG;
    }
    *Vserr = DamperVelocity(q / d, a, LB);
    return S_OK;
}

HRESULT CPiastre::ValoriDeiModulari(SHORT k_modello, SHORT item, double* valore) {
    if (valore == nullptr) {
        return E_POINTER;
    }
    // Three modular models (columns 0 to 2) of items 0 to 18.
    if (k_modello < 0 || k_modello > 2 || item < 0 || item > 18) {
        return E_INVALIDARG;
    }
    *valore = ::ostrel::ValoriDeiModulari(k_modello, item);
    return S_OK;
}

HRESULT CPiastre::get_NewGeo_SERIE_E(double dTaglio, SHORT Mod, SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!std::isfinite(dTaglio) || Mod < kSerieEFirstModel || Mod > kSerieELastModel) {
        return E_INVALIDARG;
    }
    const double a = SerieEColumn(Mod, 4);
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
    double k = 0.0;
    if (dTaglio < 200.0) {
        b = SerieEColumn(Mod, 1);
        c = SerieEColumn(Mod, 5);
        d = SerieEColumn(Mod, 3);
        k = 193.0;
    } else if (Mod < 16) {
        b = SerieEColumn(Mod, 2);
        c = SerieEColumn(Mod, 6);
        d = SerieEColumn(Mod, 3);
        k = 327.0;
    } else {
        b = SerieEColumn(Mod, 9);
        c = SerieEColumn(Mod, 8);
        d = SerieEColumn(Mod, 7);
        k = 327.0;
    }
    const double e = Mod < 14 ? c - 43.0 - 25.0 : c - 86.0 - 50.0;
    switch (Index) {
    case 0:
        *pVal = d;
        break;
    case 1:
        *pVal = b;
        break;
    case 2:
        *pVal = c;
        break;
    case 3:
        *pVal = e;
        break;
    case 4:
        *pVal = k;
        break;
    case 5:
        *pVal = 43.0;
        break;
    case 6:
        *pVal = 25.0;
        break;
    case 7:
        *pVal = a;
        break;
    default: // any other index writes nothing
        break;
    }
    return S_OK;
}

} // namespace ostrel
