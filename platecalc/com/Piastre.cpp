// The members of CPiastre with their own rules: the three puts that do more
// than store, the computed result getters, the altitude and adiabatic-cooling
// conversions, the version and the fixed note.
#include "platecalc/com/Piastre.h"

#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/Psychro.h"
#include "platecalc/engine/SharedRoutines.h"

#include <cmath>

namespace ostrel {

namespace {

bool IsRecordIndex(SHORT index) {
    return index >= 0 && index < kPiastreResultCount;
}

// Pressure (Pa) of the standard atmosphere at altitude h (m).
double StdAtmPressure(double h) {
    return 101325.0 * std::pow(1.0 - std::pow(10.0, -5.0) * 2.25577 * h, 5.2559);
}

// Altitude (m) whose standard pressure is p (Pa): a decimal search from
// -1000 m in six passes of steps 800 down to 0.008 m. A pressure outside
// about -1000 to 7000 m gives the nearer end of that range.
double StdAtmAltitude(double p) {
    double step = 8000.0;
    double b = -1000.0;
    for (int pass = 0; pass < 6; ++pass) {
        step = step / 10.0;
        for (int i = 0; i < 10; ++i) {
            b = b + step;
            if (p > StdAtmPressure(b)) {
                break;
            }
        }
        b = b - step;
    }
    return b + step;
}

} // namespace

void CPiastre::ClearResults() {
    ostrel::ClearResults();
}

double CPiastre::GetSafetyMultiplier() {
    if (SafetyFactor >= -50.0 && SafetyFactor <= 50.0) {
        return 1.0 - SafetyFactor / 100.0;
    }
    SafetyFactor = 0.0;
    return 1.0;
}

HRESULT CPiastre::put_ApparecchiModulari(SHORT newVal) {
    ApparecchiModulari = newVal;
    ModularSwitch = 0;
    return S_OK;
}

HRESULT CPiastre::put_PermessoSerieLeA(SHORT /*newVal*/) {
    // Series L and A are never permitted, whatever the caller asks.
    PermessoSerieLeA = 0;
    return S_OK;
}

HRESULT CPiastre::put_f_trsp(double newVal) {
    f_trsp = newVal + 1.0;
    return S_OK;
}

HRESULT CPiastre::get_Prezzo(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    const double m = MoltiplicatorePrezzi;
    const SHORT n = NrApp_AHU;
    double value = m * PiastreResults[Index].Prezzo * n;
    // Several exchangers of option SC above 2 share parts: a fixed deduction
    // for each one beyond the first.
    if (OpzioneSC > 2 && n > 1) {
        value = value - (n - 1) * 76 * m * 3;
    }
    *pVal = value;
    return S_OK;
}

HRESULT CPiastre::get_ModelloDoppio(SHORT Index, SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    const PiastreResult& r = PiastreResults[Index];
    *pVal = ModelArrangement(r.CodiceSerie, r.CodiceModello);
    return S_OK;
}

HRESULT CPiastre::get_TipoFiancoChanged(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = PiastreResults[0].TipoFiancoChanged;
    return S_OK;
}

HRESULT CPiastre::get_P_mm(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = PiastreResults[0].P_mm;
    return S_OK;
}

HRESULT CPiastre::get_Eta_dry_Qae_bal(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = Eta_dry_Qae_bal;
    return S_OK;
}

HRESULT CPiastre::get_Eta_wet_Qar_bal_designT(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    // Slot 0 holds record 0's copy, slots 1 to 3 stay 0; other indices write nothing.
    if (Index >= 0 && Index < 4) {
        *pVal = Eta_wet_Qar_bal_designT[Index];
    }
    return S_OK;
}

HRESULT CPiastre::AltitudePressAmb(SHORT code, double valueIn, double* valueOut) {
    if (valueOut == nullptr) {
        return E_POINTER;
    }
    switch (code) {
    case 1: // altitude in m to pressure in mbar
        *valueOut = StdAtmPressure(valueIn) / 100.0;
        break;
    case 2: // mbar
        *valueOut = StdAtmAltitude(valueIn * 100.0);
        break;
    case 3: // mmHg
        *valueOut = StdAtmAltitude(valueIn * 133.322);
        break;
    case 5: // atm
        *valueOut = StdAtmAltitude(valueIn * 101325.0);
        break;
    default: // Pa
        *valueOut = StdAtmAltitude(valueIn);
        break;
    }
    return S_OK;
}

HRESULT CPiastre::AdiabaticCooling(SHORT cod, double pat, double effUmid, double Ti, double Ui,
                                   double* kval_out) {
    if (kval_out == nullptr) {
        return E_POINTER;
    }
    const double atm = pat / 1013.25;
    const double h = Enthalpy(atm, Ti, Ui / 100.0);
    const double twb = WetBulbFromEnthalpy(atm, Ti, h);
    const double to = Ti - (Ti - twb) * effUmid / 100.0;
    const double rho = RelHumidityFromEnthalpy(atm, to, h);
    if (cod == 0) {
        *kval_out = to;
    } else if (cod == 1) {
        *kval_out = rho;
    }
    return S_OK;
}

HRESULT CPiastre::CallVersion(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    const EngineState& s = State();
    *pVal = (s.ReleaseYear * 100.0 + s.ReleaseMonth) * 100.0 + s.ReleaseDay;
    return S_OK;
}

HRESULT CPiastre::get_Versione_Ostrel(SHORT Index, SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (Index == 0) {
        *pVal = 21;
    } else if (Index >= 1 && Index <= 3) {
        *pVal = 0;
    }
    return S_OK;
}

HRESULT CPiastre::sigla_tovra(BSTR* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    BSTR text = SysAllocString(u"dopo lo riceverà direttamente da Sigla Finale");
    if (text == nullptr) {
        return E_OUTOFMEMORY;
    }
    *pVal = text;
    return S_OK;
}

} // namespace ostrel
