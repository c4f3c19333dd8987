// The stand-alone price and Eurovent members of CPiastre: the price of an
// exchanger described by its arguments, the cost and price of a damper, the
// number of a group's release code, and the Eurovent table values of a model
// and pitch. They rate or price what their arguments describe and touch no
// result record. An argument outside what the calculation defines answers
// E_INVALIDARG and leaves the outputs as the caller passed them.
#include "platecalc/com/Piastre.h"

#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/Eurovent3.h"
#include "platecalc/engine/EuroventValues.h"
#include "platecalc/engine/ModuleSettings.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackPrice.h"
#include "platecalc/engine/Series10.h"
#include "platecalc/engine/SizeCode.h"
#include "platecalc/engine/StandalonePrice.h"

#include <cmath>
#include <optional>

namespace ostrel {

HRESULT CPiastre::ReleaseNumber(SHORT Gruppo, SHORT* num_rele) {
    if (num_rele == nullptr) {
        return E_POINTER;
    }
    // Commercial groups 1 to 28 have a release code; no other group does.
    if (Gruppo < 1 || Gruppo > 28) {
        return E_INVALIDARG;
    }
    const short r = GroupReleaseCode(Gruppo);
    *num_rele = (r == 1 || r == 2) ? SHORT{0} : static_cast<SHORT>(5 - r);
    return S_OK;
}

HRESULT CPiastre::PriceCalc(SHORT k_gruppo, SHORT k_mate, SHORT k_serie, SHORT k_modulari, SHORT k_modello,
                            SHORT k_passo, SHORT k_TeRange, SHORT NrMod_PM, SHORT OpzSC, SHORT OpzTV,
                            SHORT OpzRF, SHORT OpzXS, SHORT OpzPV, SHORT OpzAZ, SHORT OpzCP, SHORT OpzCS,
                            SHORT OpzNS, SHORT k_BP, double LB, double Sconto, double Molt, double LuExt,
                            SHORT TipoFianco, SHORT Installazione, SHORT NoUn, double f_trsp, double f_cambio,
                            double* Prezzo) {
    if (Prezzo == nullptr) {
        return E_POINTER;
    }
    StandalonePriceInput in;
    in.group = k_gruppo;
    in.material = k_mate;
    in.series = k_serie;
    in.modular = k_modulari;
    in.model = k_modello;
    in.pitch = k_passo;
    in.temperatureRange = k_TeRange;
    in.modules = NrMod_PM;
    in.opzSC = OpzSC;
    in.opzTV = OpzTV;
    in.opzRF = OpzRF;
    in.opzXS = OpzXS;
    in.opzPV = OpzPV;
    in.opzAZ = OpzAZ;
    in.opzCP = OpzCP;
    in.opzCS = OpzCS;
    in.opzNS = OpzNS;
    in.byPassKind = k_BP;
    in.byPassLength = LB;
    in.discount = Sconto;
    in.multiplier = Molt;
    in.externalLength = LuExt;
    in.sideKind = TipoFianco;
    in.installation = Installazione;
    in.units = NoUn;
    in.transportFactor = f_trsp;
    in.exchangeFactor = f_cambio;
    in.taglio = Taglio;
    in.opzAF = Opz_AF;
    in.serrandaVerniciata = SerrandaVerniciata;
    in.scMo = ScMo;
    // The price sets the cut of the object while it prices and clears it
    // before it returns, so a later call does not rate with it.
    const double price = StandalonePrice(in);
    if (price == kNoStandalonePrice) {
        return E_INVALIDARG;
    }
    // The modular value the selection passes on follows the priced exchanger.
    ApparecchiModulari = k_modulari == 1 ? SHORT{1} : SHORT{0};
    *Prezzo = price;
    return S_OK;
}

namespace {

// The cost of a damper, or nothing for a length that is not a number at or
// above 0 or a damper the cost model does not hold. A by-pass kind with a
// damper always costs more than 0; 0 for such a kind is a damper without a
// size for the model or without a by-pass length to close.
std::optional<double> HeldDamperCost(SHORT group, SHORT model, double luAl, double lb, SHORT kind,
                                     SHORT painted) {
    if (!NonNegative(luAl) || !NonNegative(lb)) {
        return std::nullopt;
    }
    const double cost = DamperCostZ(group, model, luAl, lb, kind, painted);
    const bool noDamper = kind == 0 || kind == 1 || kind == 4;
    if (!std::isfinite(cost) || !(noDamper || cost > 0.0)) {
        return std::nullopt;
    }
    return cost;
}

} // namespace

HRESULT CPiastre::CostoSerranda_Z(SHORT k_gruppo, SHORT k_modello, double LuAl, double LB, SHORT k_BPtipo,
                                  double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    const std::optional<double> cost =
        HeldDamperCost(k_gruppo, k_modello, LuAl, LB, k_BPtipo, SerrandaVerniciata);
    if (!cost) {
        return E_INVALIDARG;
    }
    *pVal = *cost;
    return S_OK;
}

HRESULT CPiastre::PrezzoSerranda_Z(SHORT k_gruppo, SHORT k_modello, double LuAl, double LB, SHORT k_BPtipo,
                                   double Sconto, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!Finite(Sconto) || !HeldDamperCost(k_gruppo, k_modello, LuAl, LB, k_BPtipo, SerrandaVerniciata)) {
        return E_INVALIDARG;
    }
    *pVal = DamperPriceZ(k_gruppo, k_modello, LuAl, LB, k_BPtipo, SerrandaVerniciata, Sconto);
    return S_OK;
}

HRESULT CPiastre::ValoriTabEurovent(SHORT k_serie, SHORT k_modello, SHORT k_passo, double DPaTarget,
                                    double /*Qstd_perF*/, double* Qa) {
    if (Qa == nullptr) {
        return E_POINTER;
    }
    if ((k_serie != 1 && k_serie != 2 && k_serie != 3 && k_serie != 10 && k_serie != 12) ||
        !std::isfinite(DPaTarget)) {
        return E_INVALIDARG;
    }
    // The rating corrections of customer origin 840 follow this object's
    // customer origin, not whichever selection ran last; the module-wide
    // flags are given back as they were.
    EngineState& st = State();
    const unsigned char savedOrigine = st.OrigineCliente840;
    const unsigned char savedOrigin = st.Origin840Flag;
    const unsigned char origin = OrigineCliente == 840 ? 1 : 0;
    SetOrigineCliente840(origin);
    SetOrigin840Flag(origin);

    double dry = 0.0;
    double wet = 0.0;
    double q = 0.0;
    switch (k_serie) {
    case 1:
    case 2:
        q = EuroventValuesSerie12(k_serie, k_modello, k_passo, DPaTarget, dry, wet);
        break;
    case 3:
        q = EuroventRatingSerie3(k_modello, k_passo, DPaTarget, dry, wet);
        break;
    case 10:
        q = Series10EuroventValues(k_modello, k_passo, DPaTarget, dry, wet);
        break;
    default:
        // Series 12: series 3 with the object's cut, cleared again after.
        SetTaglio(Taglio);
        q = EuroventRatingSerie3(k_modello, k_passo, DPaTarget, dry, wet);
        SetTaglio(0.0);
        break;
    }
    st.OrigineCliente840 = savedOrigine;
    st.Origin840Flag = savedOrigin;
    // Every rated flow is at least 1 m3/h: 0 is a model or pitch without a
    // table.
    if (!(q > 0.0) || !std::isfinite(dry) || !std::isfinite(wet)) {
        return E_INVALIDARG;
    }
    EtaInTabEurovent = dry;
    EuroEtaWet = wet;
    *Qa = q;
    return S_OK;
}

} // namespace ostrel
