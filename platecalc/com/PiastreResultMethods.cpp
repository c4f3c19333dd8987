// The per-result members of CPiastre: outer dimensions, by-pass geometry
// items, weight, condensate and pressure-class text number of one result of
// the last selection. They read record Index (or, for the condensate, the
// outlet states put into slot Index) and a few inputs, and change no state.
// An Index outside the records or the slots, a by-pass row outside 1 to 13
// or an exchanger count below 1 answers E_INVALIDARG and leaves the output
// as the caller passed it.
#include "platecalc/com/Piastre.h"

#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ExchangerWeight.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/Psychro.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/SizeCode.h"
#include "platecalc/engine/tables/ModelGeometry.h"

#include <cmath>
#include <optional>

namespace ostrel {

namespace {

constexpr SHORT kSlotCount = 4;
constexpr SHORT kByPassRows = 13;

// Opening test of the per-result members: E_POINTER without an output,
// E_INVALIDARG for an index outside the records or another argument outside
// its range, else S_OK.
template <typename T>
HRESULT CheckRecordOutput(const T* out, SHORT index, bool otherArgumentsInRange = true) {
    if (out == nullptr) {
        return E_POINTER;
    }
    if (index < 0 || index >= kPiastreResultCount || !otherArgumentsInRange) {
        return E_INVALIDARG;
    }
    return S_OK;
}

// Series 1 in material 4 is catalogued as series 5.
SHORT MaterialSeries(SHORT series, SHORT materiale) {
    return series == 1 && materiale == 4 ? 5 : series;
}

// Loads the frame constants of a family-3 record (its side panel and RF
// option) for one weight and puts the module-wide ones back afterwards: the
// casing of the pack follows the record, not whichever call loaded frames
// last.
class RecordFrames {
public:
    RecordFrames(short modello, short side, short rf, short az, short xs) {
        const EngineState& st = State();
        frameWidth_ = st.FrameWidth;
        frameWidthSmall_ = st.FrameWidthSmall;
        byPassFrameWidth_ = st.ByPassFrameWidth;
        faceHeight_ = st.FaceHeight;
        SetFrameConstants(modello, az, rf, xs, side, 0);
    }
    ~RecordFrames() {
        EngineState& st = State();
        st.FrameWidth = frameWidth_;
        st.FrameWidthSmall = frameWidthSmall_;
        st.ByPassFrameWidth = byPassFrameWidth_;
        st.FaceHeight = faceHeight_;
    }
    RecordFrames(const RecordFrames&) = delete;
    RecordFrames& operator=(const RecordFrames&) = delete;

private:
    double frameWidth_ = 0.0;
    double frameWidthSmall_ = 0.0;
    double byPassFrameWidth_ = 0.0;
    double faceHeight_ = 0.0;
};

} // namespace

HRESULT CPiastre::AltezzaModelloScelto(SHORT Index, double* Hext) {
    if (const HRESULT hr = CheckRecordOutput(Hext, Index); hr != S_OK) {
        return hr;
    }
    const PiastreResult& r = PiastreResults[Index];
    const SHORT s = r.CodiceSerie;
    const SHORT m = r.CodiceModello;
    if (s == 2 && m >= 6) {
        *Hext = OuterDimension(m);
    } else if (s == 12) {
        *Hext = HeightPart(m);
    } else {
        *Hext = ModelGeometry(MaterialSeries(s, Materiale), m, r.OpzRFselected, 1);
    }
    return S_OK;
}

HRESULT CPiastre::DiagonaleModelloScelto(SHORT Index, double* diagp) {
    if (const HRESULT hr = CheckRecordOutput(diagp, Index); hr != S_OK) {
        return hr;
    }
    const PiastreResult& r = PiastreResults[Index];
    const SHORT s = r.CodiceSerie;
    const SHORT m = r.CodiceModello;
    if (s == 2 && m >= 6) {
        *diagp = Diagonal(m, CodiceTipoByPass);
    } else {
        const SHORT item = CodiceTipoByPass > 1 ? 11 : 10;
        *diagp = ModelGeometry(MaterialSeries(s, Materiale), m, r.OpzRFselected, item);
    }
    return S_OK;
}

HRESULT CPiastre::ProfonditaModelloScelto(SHORT Index, double* profond) {
    if (const HRESULT hr = CheckRecordOutput(profond, Index); hr != S_OK) {
        return hr;
    }
    const PiastreResult& r = PiastreResults[Index];
    const SHORT s = r.CodiceSerie;
    const SHORT m = r.CodiceModello;
    if (s == 2 && m >= 6) {
        *profond = Depth(m, CodiceTipoByPass);
        return S_OK;
    }
    const SHORT sm = MaterialSeries(s, Materiale);
    double d = ModelGeometry(sm, m, r.OpzRFselected, 1);
    if (CodiceTipoByPass != 0 && CodiceTipoByPass != 1 && CodiceTipoByPass != 4) {
        d += ModelGeometry(sm, m, r.OpzRFselected, 9);
    }
    *profond = d;
    return S_OK;
}

HRESULT CPiastre::QuotaC(SHORT Index, double* C) {
    if (const HRESULT hr = CheckRecordOutput(C, Index); hr != S_OK) {
        return hr;
    }
    if (Opz_AF == 1) {
        *C = 20.0;
        return S_OK;
    }
    if (OpzionePV == 1) {
        *C = 5.0;
        return S_OK;
    }
    const PiastreResult& r = PiastreResults[Index];
    const SHORT s = r.CodiceSerie;
    const SHORT m = r.CodiceModello;
    // Series 12 is dimensioned as series 2.
    const SHORT t = s == 12 ? 2 : s;
    const bool az = r.OpzAZselected == 1;
    if (t == 2 && m >= 6) {
        *C = az ? 1.0 : FrameStripWidth(m);
        return S_OK;
    }
    const double c = ModelGeometry(MaterialSeries(t, Materiale), m, r.OpzRFselected, 2);
    *C = az ? 1.0 : c;
    return S_OK;
}

HRESULT CPiastre::QuotaD(SHORT Index, double* D) {
    if (const HRESULT hr = CheckRecordOutput(D, Index); hr != S_OK) {
        return hr;
    }
    const PiastreResult& r = PiastreResults[Index];
    const SHORT s = r.CodiceSerie;
    const SHORT m = r.CodiceModello;
    const SHORT t = s == 12 ? 2 : s;
    if (t == 2 && m >= 6) {
        *D = QuotaDStrip(m);
    } else {
        *D = ModelGeometry(MaterialSeries(t, Materiale), m, r.OpzRFselected, 3);
    }
    return S_OK;
}

HRESULT CPiastre::ParametriBypass(SHORT Index, SHORT Riga, double* valore) {
    if (const HRESULT hr = CheckRecordOutput(valore, Index, Riga >= 1 && Riga <= kByPassRows); hr != S_OK) {
        return hr;
    }
    // Rows 1 to 4 are the items 4, 5, 8 and 9; rows 5 to 13 the items 12 to 20.
    constexpr SHORT kFirstItems[4] = {4, 5, 8, 9};
    const SHORT item = Riga <= 4 ? kFirstItems[Riga - 1] : static_cast<SHORT>(Riga + 7);
    const PiastreResult& r = PiastreResults[Index];
    *valore = ModelGeometry(r.CodiceSerie, r.CodiceModello, r.OpzRFselected, item);
    return S_OK;
}

HRESULT CPiastre::PressDifferenzialeMax(SHORT Index, SHORT* StringIndex) {
    if (const HRESULT hr = CheckRecordOutput(StringIndex, Index); hr != S_OK) {
        return hr;
    }
    const PiastreResult& r = PiastreResults[Index];
    const SHORT s = r.CodiceSerie == 12 ? 2 : r.CodiceSerie;
    const SHORT m = r.CodiceModello;
    if (Materiale >= 1 && Materiale <= 3) {
        if (OpzioneXS == 1) {
            *StringIndex = 10;
        } else if (s == 1) {
            *StringIndex = OpzioneSC == 2 ? 4 : 3;
        } else if (s == 2 || s == 6 || s == 7 || s == 10) {
            if (m > 6) {
                *StringIndex = 3;
            } else {
                *StringIndex = PlatePitchValue(2, m, r.CodicePasso) < 4.2 ? 1 : 6;
            }
        }
    } else if (Materiale == 4) {
        if (OpzioneXS == 1) {
            *StringIndex = 5;
        } else {
            *StringIndex = PlatePitchValue(5, m, r.CodicePasso) <= 6.2 ? 3 : 4;
        }
    }
    return S_OK;
}

HRESULT CPiastre::CalcolaPeso(SHORT Index, SHORT NrApparecchi, double* Peso) {
    if (const HRESULT hr = CheckRecordOutput(Peso, Index, NrApparecchi >= 1); hr != S_OK) {
        return hr;
    }
    const PiastreResult& r = PiastreResults[Index];
    Construction c =
        WeighedConstruction(Opz_AF, OpzioneXS, OpzioneSC, OpzioneTV, CodiceTipoByPass, Materiale);
    c.twoModules = DivisioneDueModuli;
    std::optional<RecordFrames> frames;
    if (WeightSeriesOf(r.CodiceSerie, r.CodiceModello, Materiale, WeightReading::kWeightMethod).t == 3) {
        frames.emplace(r.CodiceModello, r.OpzioneFiancoSelected, r.OpzRFselected, r.OpzAZselected, OpzioneXS);
    }
    *Peso = RecordWeight(r, NrApparecchi, c, WeightReading::kWeightMethod);
    return S_OK;
}

HRESULT CPiastre::Deumidifica(SHORT Index, double* Dxu) {
    if (Dxu == nullptr) {
        return E_POINTER;
    }
    if (Index < 0 || Index >= kSlotCount) {
        return E_INVALIDARG;
    }
    const double atm = PressioneAtmosferica / 1013.25;
    // The warmer inlet is the side that may condense.
    const bool exhaust = TempInAriaEspulsa > TempInAriaRinnovo;
    const double tIn = exhaust ? TempInAriaEspulsa : TempInAriaRinnovo;
    const double uIn = exhaust ? UmidRelEspulsaIn : UmidRelRinnovoIN;
    const double flow = exhaust ? PortataAriaEspulsa : PortataAriaRinnovo;
    const double tOut = exhaust ? SlotTempEspulsaOut[Index] : SlotTempRinnovoOut[Index];
    const double uOut = exhaust ? SlotUReEspulsaOut[Index] : SlotUReRinnovoOut[Index];
    const double dx = HumidityRatio(atm, tIn, uIn / 100.0) - HumidityRatio(atm, tOut, uOut / 100.0);
    // A difference that is not a number counts as no condensate; a flow that
    // is not a number gives no figure.
    const double condensate = (std::isfinite(dx) && dx > 0.00001) ? dx * flow * 1.2 : 0.0;
    if (!std::isfinite(condensate)) {
        return E_INVALIDARG;
    }
    *Dxu = condensate;
    return S_OK;
}

} // namespace ostrel
