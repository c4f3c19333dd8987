// DefrostBP: the smallest by-pass flow of fresh air for which the chosen
// exchanger (SerieScelta, ModelloScelto, CodiceDelPassoScelto) no longer
// freezes, with the fresh-air temperature after the pack and after mixing
// with the by-passed air. It reads the object's inputs only and leaves the
// result records alone.
#include "platecalc/com/Piastre.h"

#include "platecalc/engine/CellAreas.h"
#include "platecalc/engine/CoarseCells.h"
#include "platecalc/engine/Defrost.h"
#include "platecalc/engine/ModuleDivision.h"
#include "platecalc/engine/PackLevel.h"
#include "platecalc/engine/PackPrice.h"
#include "platecalc/engine/PairedPacks.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/SizeCode.h"

#include <cmath>

namespace ostrel {

namespace {

// What every frost test of one call shares.
struct DefrostCall {
    double p = 0.0;
    double luAl = 0.0;
    double qae = 0.0;
    short series = 0;
    short model = 0;
    short pitch = 0;
    short mode = 0; // ModoCalcolo: 2 rates two packs in series
    DefrostInlets in;
};

// A pack flow this small is what is left of the fresh air when the trial
// sends all of it round the pack: the sums of the steps carry rounding.
bool NoPackFlow(double qx, double qar) {
    return qx <= qar * 1e-9;
}

short PairedFrost(const DefrostCall& c, short series, double efficiency, double qx, double& outlet) {
    return PairedPackExchange(2, series, c.model, c.pitch, c.luAl, efficiency, c.p, 1, qx, c.in.tr, c.in.rhr,
                              c.qae, c.in.te, c.in.rhe, nullptr, 0, outlet);
}

// Family A. Where the exhaust does not condense the frost figure gives no
// outlet; the fresh air then leaves at the dry outlet of the same pack.
bool FrostsA(const DefrostCall& c, DefrostRecordA& rec, double qx, double& outlet) {
    rec.r = DefrostFlowRatio(qx, c.qae);
    if (c.mode == 2) {
        const double e = DefrostPackEfficiency(rec, c.luAl, qx, c.qae);
        return PairedFrost(c, c.series, e, qx, outlet) != 0;
    }
    const double share = DefrostFrostFigure(rec, c.luAl, qx, c.qae, c.in, outlet);
    if (outlet == kDefrostNoCondensation) {
        TransferTerms terms;
        terms.v = HalfFaceVelocity(rec.w, c.luAl, qx);
        terms.n = rec.n;
        terms.x = rec.gfPrime;
        terms.r = rec.r;
        outlet = DryExchangeOutlets(0, 1, c.p, AirState{qx, c.in.tr, c.in.rhr},
                                    AirState{c.qae, c.in.te, c.in.rhe}, terms)
                     .t1Out;
    }
    return share > 0.0;
}

double TotalArea(const DefrostRecordBC& rec) {
    return rec.rows * rec.columns * rec.cellArea;
}

// Cell model of the pack with the fresh flow qx as its colder side: the
// frost flag, the fresh outlet and the frosted share.
ColdFirstCells CellFrost(const DefrostCall& c, short mode, short series, double w, double qx, double safety) {
    return CalcCellModel5(mode, c.p, PackGeometry{series, c.model, w, c.pitch, 0.0, c.luAl},
                          AirState{qx, c.in.tr, c.in.rhr}, AirState{c.qae, c.in.te, c.in.rhe}, safety);
}

bool FrostsB(const DefrostCall& c, const DefrostRecordBC& rec, double safety, double qx, double& outlet) {
    if (c.mode == 2) {
        const double e = DefrostPackEfficiencyByArea(rec.w, c.luAl, qx, c.qae, TotalArea(rec), c.model);
        return PairedFrost(c, c.series, e, qx, outlet) != 0;
    }
    const ColdFirstCells cells = CellFrost(c, 1, c.series, rec.w, qx, safety);
    outlet = cells.coldOutTemp;
    return cells.frost == 1;
}

bool FrostsC(const DefrostCall& c, const DefrostRecordBC& rec, short opzioneXS, double safety, double qx,
             double& outlet) {
    if (c.mode == 2) {
        const double x = SetGeometryAndDiameter(c.model, c.pitch, opzioneXS);
        const double e = DryCrossFlowEffectiveness(c.model, c.pitch, c.p, c.luAl, x, TotalArea(rec), qx,
                                                   c.in.tr, c.in.rhr, c.qae, c.in.te, c.in.rhe);
        return PairedFrost(c, 3, e, qx, outlet) != 0;
    }
    const ColdFirstCells cells = CellFrost(c, c.model >= 7 ? 0 : 1, 3, rec.w, qx, safety);
    outlet = cells.coldOutTemp;
    if (c.model >= 7) {
        // A frosted share below 9 % on a large pack is accepted.
        return cells.frost != 0 && !(cells.frost == 1 && cells.frostShare < 9.0);
    }
    return cells.frost == 1;
}

// Clears the module-wide cut when the call returns, as a selection does at
// its end, so that a later calculation does not rate with this call's cut.
class CutClearedOnReturn {
public:
    CutClearedOnReturn() = default;
    CutClearedOnReturn(const CutClearedOnReturn&) = delete;
    CutClearedOnReturn& operator=(const CutClearedOnReturn&) = delete;
    ~CutClearedOnReturn() {
        if (set_) {
            SetTaglio(0.0);
        }
    }
    void Set(double taglio) {
        SetTaglio(taglio);
        set_ = true;
    }

private:
    bool set_ = false;
};

bool FiniteAll(std::initializer_list<double> values) {
    for (const double v : values) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

} // namespace

HRESULT CPiastre::DefrostBP(double LuAl, double Qar, double Qae, double* Qbp) {
    if (Qbp == nullptr) {
        return E_POINTER;
    }
    DefrostCall c;
    c.p = PressioneAtmosferica / 1013.25;
    c.luAl = LuAl;
    c.qae = Qae;
    c.series = SerieScelta;
    c.model = ModelloScelto;
    c.pitch = CodiceDelPassoScelto;
    c.mode = ModoCalcolo;
    c.in = {TempInAriaRinnovo, UmidRelRinnovoIN, TempInAriaEspulsa, UmidRelEspulsaIn};

    // A call that cannot be rated answers a by-pass of 0 with both
    // temperatures at the fresh-air inlet.
    const auto refuse = [&] {
        const double t = std::isfinite(c.in.tr) ? c.in.tr : 0.0;
        *Qbp = 0.0;
        RecOutTemp = t;
        MixTemperature = t;
        return S_OK;
    };
    const DefrostFamily family = DefrostFamilyOf(c.series, c.model, c.pitch);
    if (family == DefrostFamily::None ||
        !FiniteAll({LuAl, Qar, Qae, c.p, c.in.tr, c.in.rhr, c.in.te, c.in.rhe}) || !(LuAl > 0.0) ||
        !(Qar > 0.0) || !(Qae > 0.0) || !(c.p > 0.0)) {
        return refuse();
    }

    const double safety = GetSafetyMultiplier();
    const short releaseCode = GroupReleaseCode(GruppoCommerciale);
    const short direction = DefrostDirection(c.in.tr, c.in.te);
    const double span = (c.in.te - c.in.tr) * direction;
    const bool classed = releaseCode >= 1 && releaseCode <= 4;

    DefrostRecordA recA;
    DefrostRecordBC recBC;
    CutClearedOnReturn cut;
    if (family == DefrostFamily::A) {
        recA = MakeDefrostRecordA(c.p, releaseCode, direction, c.series, c.model, c.pitch, LuAl, safety);
        if (!classed || !(recA.w > 0.0) || recA.platesPerMetre <= 0) {
            return refuse();
        }
    } else if (family == DefrostFamily::B) {
        recBC =
            MakeDefrostRecordB(c.p, releaseCode, direction, c.series, c.model, c.pitch, LuAl, safety, span);
        // Outside mode 2 the pack is rated by the cell model, which has cells
        // for series 2 and 10 of this family only.
        const bool cellsRated = c.mode == 2 || c.series == 2 || c.series == 10;
        if (!classed || !cellsRated || !(recBC.w > 0.0) || !(recBC.cellArea > 0.0)) {
            return refuse();
        }
    } else {
        if (c.series == 12) {
            cut.Set(Taglio);
        }
        // The size and plate geometry of the chosen exchanger, then its
        // frame constants, so that the result does not hang on what an
        // earlier calculation left loaded.
        if (SetModelGeometry(c.model) == 0) {
            return refuse();
        }
        SetPlateGeometry(c.model, c.pitch, OpzioneXS);
        SetFrameConstants(c.model, c.pitch, 0, 0, 3, 0);
        recBC = MakeDefrostRecordC(c.p, releaseCode, direction, c.model, c.pitch, LuAl, safety, span);
        if (!(recBC.w > 0.0) || !(recBC.cellArea > 0.0)) {
            return refuse();
        }
    }

    double lastOutlet = c.in.tr;
    const double bf = DefrostByPassSearch(Qar, [&](double b) {
        const double qx = Qar - b;
        if (NoPackFlow(qx, Qar)) {
            // No fresh air through the pack: nothing freezes, nothing leaves it.
            lastOutlet = c.in.tr;
            return false;
        }
        switch (family) {
        case DefrostFamily::A:
            return FrostsA(c, recA, qx, lastOutlet);
        case DefrostFamily::B:
            return FrostsB(c, recBC, safety, qx, lastOutlet);
        default:
            return FrostsC(c, recBC, OpzioneXS, safety, qx, lastOutlet);
        }
    });
    const double mix = ((Qar - bf) * lastOutlet + bf * c.in.tr) / Qar;
    if (!FiniteAll({bf, lastOutlet, mix})) {
        return refuse();
    }
    *Qbp = bf;
    RecOutTemp = lastOutlet;
    MixTemperature = mix;
    return S_OK;
}

} // namespace ostrel
