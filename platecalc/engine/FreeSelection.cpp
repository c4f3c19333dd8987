#include "platecalc/engine/FreeSelection.h"

#include "platecalc/engine/CellGrid.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/FixedLength.h"
#include "platecalc/engine/ModuleDivision.h"
#include "platecalc/engine/PackLength.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/ReferenceRating.h"
#include "platecalc/engine/Series3Candidate.h"
#include "platecalc/engine/Series3Selection.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/SizeCode.h"
#include "platecalc/engine/SizingEvaluation.h"
#include "platecalc/engine/tables/ModelGeometry.h"

#include <array>
#include <cmath>

namespace ostrel {

namespace {

constexpr std::array<short, 11> kRankCodes = {11, 10, 9, 8, 4, 5, 1, 2, 3, 6, 7};

// Cut widths of the two passes of series 12, mm.
constexpr double kFirstPassCut = 134.0;
constexpr double kSecondPassCut = 230.0;

// Everything the sweep passes on unchanged, gathered once.
struct Run {
    short precision;
    Construction construction;
    short passoScelto;
    // What the candidates must meet, as the run derives it from the request.
    Requirement requirement;
    PriceFactors prices;
    Duty duty;
    double safetyMultiplier;
    CustomerTerms customer;
};

double CandidateDiscount(const Run& r, short s, short m, double cut) {
    double f = SizeBandDiscount(s, m, cut, r.customer.discounts);
    if (s == 10 && r.construction.gruppoCommerciale == 3) {
        f /= 1.12;
    }
    if (f <= 1.0 && r.construction.materiale != 1) {
        f *= 1.026;
    }
    if (r.customer.scMo == 3519) {
        if (s == 3 && m == 13) {
            f *= 0.9266;
        } else if (s == 1) {
            if (m == 4) {
                f *= 0.6491;
            } else if (m == 5) {
                f *= 0.746;
            } else if (m == 8) {
                f *= 0.811;
            } else if (m == 13) {
                f *= 0.9955;
            }
        }
    }
    return f;
}

// The plate-pack maximum of the general evaluations, with the modular
// exchanger's fixed lengths in its place.
double ModularMaximum(const Run& r, short m, double maximum) {
    if (r.construction.apparecchiModulari != 1) {
        return maximum;
    }
    if (m == 4 || m == 5) {
        return 1500.0;
    }
    if (m == 6) {
        return 1800.0;
    }
    return 0.0;
}

// The price factors of a candidate: the selection's with the candidate's
// discount.
PriceFactors CandidatePrices(const Run& r, double discount) {
    PriceFactors f = r.prices;
    f.discount = discount;
    return f;
}

// The construction a candidate is evaluated with: the run's, with the RF
// and AZ of the candidate and the given by-pass length.
Construction CandidateConstruction(const Run& r, short rf, short az, double byPassLength) {
    Construction c = WithByPassLength(r.construction, byPassLength);
    c.options.opzioneRF = rf;
    c.options.opzioneAZ = az;
    return c;
}

// The construction of a series-3 candidate, with the painted damper of the
// module-wide setting.
Construction Serie3Construction(const Run& r) {
    Construction c = r.construction;
    c.serrandaVerniciata = State().SerrandaVerniciataSetting;
    return c;
}

short GeneralSideForMaximum(const Run& r, short s) {
    return (s == 10 && r.construction.byPassKind == 0) ? 1 : 3;
}

short FixedLengthOnce(const Run& r, short s, short m, double plateSize, short p, double pitch, short side,
                      short rf, short az, double discount, double byPassLength, ResultArray& list) {
    return EvaluateFixedLength(PackGeometry{s, m, plateSize, p, pitch, 0.0},
                               CandidateConstruction(r, rf, az, byPassLength), side, r.requirement,
                               CandidatePrices(r, discount), r.duty, list);
}

// Fixed-length evaluation of a general candidate (positive length limit),
// with the longest by-pass search of the customer that asks for it.
short EvaluateAtLength(const Run& r, short s, short m, double plateSize, short p, double pitch, short az,
                       double discount, ResultArray& list) {
    // RF takes the length when the plate pack would not reach half of it
    // (never for series 10).
    const double maximum = MaxPackLength(s, r.construction.materiale, m, p, r.construction.byPassKind, az,
                                         r.construction.options.opzioneRF, r.construction.options.opzioneXS,
                                         GeneralSideForMaximum(r, s));
    const short rf = !(maximum > r.requirement.lengthLimit / 2.0) && s != 10 ? 1 : 0;
    const short side =
        r.construction.opzioneFiancoCliente == 3
            ? short{3}
            : MinSideCode(1, 3, s, m, p, r.construction.materiale, az, rf, r.construction.options.opzioneXS,
                          r.construction.byPassKind, r.requirement.lengthLimit);

    const bool search = !(r.construction.byPassLength > 0.0) && r.construction.byPassKind != 0 &&
                        r.requirement.tipoRendimentoMin == 5 &&
                        r.customer.codiceCliente == kLongestByPassCustomer;
    if (!search) {
        return FixedLengthOnce(r, s, m, plateSize, p, pitch, side, rf, az, discount,
                               r.construction.byPassLength, list);
    }
    // Grow the by-pass in 10 mm steps while a record results; keep the
    // record of the longest length that passed.
    const short start = list.lastIndex;
    short code = FixedLengthOnce(r, s, m, plateSize, p, pitch, side, rf, az, discount, 0.0, list);
    if (list.lastIndex == start) {
        return code;
    }
    for (int retry = 0;; ++retry) {
        const double next = list.records[list.lastIndex].LunghezzaByPass + 10.0;
        list.records[list.lastIndex] = PiastreResult{};
        list.lastIndex = start;
        if (retry >= kSelectionMaxByPassRetries || !std::isfinite(next)) {
            return kSelectionOtherFailure;
        }
        code = FixedLengthOnce(r, s, m, plateSize, p, pitch, side, rf, az, discount, next, list);
        if (list.lastIndex == start) {
            return FixedLengthOnce(r, s, m, plateSize, p, pitch, side, rf, az, discount, next - 10.0, list);
        }
    }
}

short EvaluateFree(const Run& r, short s, short m, double plateSize, short p, double pitch, short az,
                   double discount, ResultArray& list, double& bestLength, short& modelMark) {
    double maximum = MaxPackLength(s, r.construction.materiale, m, p, r.construction.byPassKind, az,
                                   r.construction.options.opzioneRF, r.construction.options.opzioneXS,
                                   GeneralSideForMaximum(r, s));
    maximum = ModularMaximum(r, m, maximum);
    return EvaluateSizing(
        CandidateConstruction(r, r.construction.options.opzioneRF, az, r.construction.byPassLength),
        PackGeometry{s, m, plateSize, p, pitch, 0.0}, maximum, r.requirement, CandidatePrices(r, discount),
        r.duty, list, bestLength, modelMark);
}

short EvaluateSerie3(const Run& r, short m, short p, double discount, double cut, ResultArray& list) {
    return TryCandidateSerie3(r.precision, Serie3Construction(r), m, p, r.requirement, r.duty,
                              CandidatePrices(r, discount), r.safetyMultiplier, list, cut,
                              r.customer.codiceCliente);
}

bool EndsPitchSweep(short code) {
    return code == 1 || code == 4 || code == kSizingNotShorter;
}

// Completes result i with its rating at the reference conditions.
void RateResultAtReference(const Run& r, PiastreResult& res) {
    short series = res.CodiceSerie;
    const short model = res.CodiceModello;
    const short pitch = res.CodicePasso;
    const short n = res.NumeroRecuperatori;
    const short mode = n > 1 ? 1 : 0;
    if (series == 2 &&
        ((model >= 7 && model <= 20) || (model == 6 && (pitch == 3 || pitch == 6 || pitch == 7)))) {
        series = 3;
    }
    double plateSize = 0.0;
    if (series == 3 || series == 12) {
        SetTaglio(res.TaglioDimensionamento);
        SetModelGeometry(model);
        SetPlateGeometry(model, pitch, r.construction.options.opzioneXS);
        plateSize = PlateSideOf(model);
        if (model >= 14) {
            plateSize *= 2.0;
        }
    } else {
        plateSize = ModelGeometry(series, model, res.OpzRFselected, 0);
        // No split pack outside family 3: clear the flag an earlier series-12
        // candidate or result left set, which would double the figures of
        // sizes above 14.
        SetSplitPackForCut(0, model, 1);
    }
    Duty duty = r.duty;
    if (res.SplitPackFlag == 1) {
        SetSplitPackForCut(0, model, 2);
        plateSize = SplitPackPlateSide(model, plateSize);
        series = 3;
        duty = SharedBy(r.duty, 2.0);
    }
    const ReferenceFigures ref = RateReferenceFigures(
        res.GruppoCommerciale, PackGeometry{series, model, plateSize, pitch, 0.0, res.LunghezzaAlettata},
        duty, r.safetyMultiplier, n, mode);
    // The post-pass leaves the dry efficiency at balanced exhaust flow as
    // the record had it.
    const double balancedExhaust = res.Eta_dry_Qae_bal;
    ref.WriteTo(res);
    res.Eta_dry_Qae_bal = balancedExhaust;
}

// The model being swept: the series it runs as, its pass of series 12 with
// the cut and discount, its plate size and AZ option, the pitch ranks it runs
// over and the shortest length of the model so far with its record mark.
struct SweptModel {
    short s = 0;
    short pass12 = 0;
    short seriesVar = 0;
    short m = 0;
    double cut = 0.0;
    double discount = 0.0;
    double plateSize = 0.0;
    short az = 0;
    short high = 0;
    short low = 0;
    double bestLength = 12000.0;
    short modelMark = 0;
};

// The sweep of the free selection over series, models and pitches with the
// running code and the records it appends.
class Sweep {
public:
    Sweep(const Run& r, const SeriesRangeTable& table, short code, short askedSeries, short passiEstesi,
          PiastreResult* results)
        : r_(r), table_(table), list_{results, -1}, code_(code), askedSeries_(askedSeries),
          chosen_(r.passoScelto > 0) {
        SetPitchBounds(passiEstesi);
    }

    void Series();
    const ResultArray& List() const { return list_; }
    short Code() const { return code_; }

private:
    void SetPitchBounds(short passiEstesi);
    void Models(short s, short pass12, short firstModel, short lastModel, short& seriesVar);
    void ModelPitchBounds(SweptModel& sm) const;
    void Pitches(SweptModel& sm);
    bool Evaluate(SweptModel& sm, short pitchCode, bool asSerie3);

    const Run& r_;
    const SeriesRangeTable& table_;
    ResultArray list_;
    short code_;
    const short askedSeries_;
    const bool chosen_;
    short rankHigh_ = 0;
    short rankLow_ = 0;
    short secondLow_ = 0;
    bool geometryLoaded_ = false;
    bool extraPitchDone_ = false;
};

// 3. Pitch-rank bounds, and the second low bound of series 3 model 9.
void Sweep::SetPitchBounds(short passiEstesi) {
    const short passoScelto = r_.passoScelto;
    if (askedSeries_ == 5) {
        rankHigh_ = 2;
        rankLow_ = 2;
    } else if (chosen_) {
        rankHigh_ = PitchCodeToRank(passoScelto);
        rankLow_ = rankHigh_;
    } else if (passiEstesi == 0) {
        rankHigh_ = 9;
        rankLow_ = 7;
    } else {
        rankHigh_ = 11;
        rankLow_ = 3;
    }
    secondLow_ = chosen_ ? PitchCodeToRank(passoScelto) : passiEstesi == 0 ? short{7} : short{4};
}

// 6, 10. Series loop; series 11 runs as series 12, which runs in two passes.
void Sweep::Series() {
    const short firstSeries = askedSeries_ != 0 ? askedSeries_ : short{1};
    const short lastSeries = askedSeries_ != 0 ? askedSeries_ : short{12};
    short s = firstSeries;
    short pass12 = 0;
    for (;;) {
        if (pass12 == 0 && s > lastSeries) {
            break;
        }
        if (s == 11) {
            s = 12;
        }
        if (s == 12 && pass12 == 0) {
            pass12 = 1;
        }
        short seriesVar = s;
        if (s >= 1 && s <= 12 && table_[static_cast<std::size_t>(s)].admitted == 1) {
            const SeriesRange& range = table_[static_cast<std::size_t>(s)];
            short firstModel = range.firstModel;
            short lastModel = range.lastModel;
            if (s == 12) {
                firstModel = pass12 == 1 ? range.firstModel : range.secondFirstModel;
                lastModel = pass12 == 1 ? range.lastModel : range.secondLastModel;
            } else if (r_.construction.apparecchiModulari == 1) {
                firstModel = 4;
            }
            if (firstModel <= 0 && lastModel <= 0) {
                code_ = kSelectionNoModels;
            } else {
                Models(s, pass12, firstModel, lastModel, seriesVar);
            }
        }
        // 10. Next series.
        if (s == 12) {
            if (pass12 == 1) {
                pass12 = 2;
                continue;
            }
            break;
        }
        s = static_cast<short>(seriesVar + 1);
    }
}

// 7. Model loop of series s (its table series); seriesVar turns to 3 from
// the large series-2 models on.
void Sweep::Models(short s, short pass12, short firstModel, short lastModel, short& seriesVar) {
    const short tableSeries = s;
    const double cut = s == 12 ? (pass12 == 1 ? kFirstPassCut : kSecondPassCut) : 0.0;
    const double discountCut = s == 12 ? static_cast<double>(pass12) : 0.0;
    const Construction& c = r_.construction;
    for (short m = firstModel; m <= lastModel; ++m) {
        if (s == 12) {
            if (m == 10 || m == 15 || m == 17) {
                continue;
            }
            if (m == 14) {
                ++m;
                continue;
            }
        }
        if ((tableSeries == 2 || tableSeries == 3 || tableSeries == 10 || tableSeries == 12) &&
            (m == 7 || m == 14)) {
            continue;
        }
        if (tableSeries == 2 && m >= 7 && m <= 20 && seriesVar != 3) {
            seriesVar = 3;
        }
        // The geometry of a model is loaded at its first series-3 evaluation.
        geometryLoaded_ = false;
        SweptModel sm;
        sm.s = s;
        sm.pass12 = pass12;
        sm.seriesVar = seriesVar;
        sm.m = m;
        sm.cut = cut;
        // Series 12 is priced as series 3 with the cut of its pass.
        sm.discount = CandidateDiscount(r_, s == 12 ? short{3} : seriesVar, m, discountCut);
        if (seriesVar == 3 || s == 12) {
            sm.plateSize = PlateSideOf(m);
        } else {
            sm.plateSize = ModelGeometry(seriesVar, m, c.options.opzioneRF, 0);
        }
        sm.az = c.options.opzioneAZ;
        if (seriesVar == 2 && (m == 1 || m == 2) && c.byPassKind == 0 && c.options.opzionePV == 0) {
            sm.az = 1;
        }
        ModelPitchBounds(sm);
        Pitches(sm);
    }
}

// 7. Pitch bounds of the model, only when no pitch is chosen; with a chosen
// pitch the sweep runs once, on the chosen code.
void Sweep::ModelPitchBounds(SweptModel& sm) const {
    const short s = sm.s;
    const short seriesVar = sm.seriesVar;
    const short m = sm.m;
    sm.high = rankHigh_;
    sm.low = rankLow_;
    if (!chosen_ && askedSeries_ != 5) {
        if (s == 12) {
            sm.high = 7;
            sm.low = 4;
        } else if (seriesVar == 5) {
            // Series 5 has one pitch: one evaluation per model.
            sm.high = 2;
            sm.low = 2;
        } else if (seriesVar == 10) {
            sm.high = 7;
            sm.low = 7;
        }
        if (seriesVar == 3 && m == 9) {
            sm.low = secondLow_;
        } else if (seriesVar == 3 && m == 14) {
            sm.low = 4;
        } else if (seriesVar == 1 && m == 5) {
            sm.low = 4;
        } else if (seriesVar == 1 && m == 8) {
            sm.low = 2;
        } else if (seriesVar == 1 && m > 8) {
            sm.low = 1;
        }
    }
    if (chosen_) {
        sm.low = sm.high;
    }
}

// 8. Pitch loop of the model.
void Sweep::Pitches(SweptModel& sm) {
    const short seriesVar = sm.seriesVar;
    const short m = sm.m;
    for (short rank = sm.high; rank >= sm.low; --rank) {
        short p = seriesVar == 5 ? short{2} : chosen_ ? r_.passoScelto : PitchRankToCode(rank);
        bool asSerie3 = seriesVar == 3 || sm.s == 12;
        if (seriesVar == 10 && m > 7) {
            p = 8;
            asSerie3 = true;
        }
        if (seriesVar == 2 && m == 6 && (p == 3 || p == 6 || p == 7)) {
            asSerie3 = true;
        }
        if (seriesVar == 1 && m == 9) {
            p = p == 8 ? short{10} : p == 10 ? short{8} : p;
        }
        // Series 1 model 10 at pitch 10 is tried at pitch 12 first.
        const int steps = (seriesVar == 1 && m == 10 && p == 10 && !extraPitchDone_) ? 2 : 1;
        bool endSweep = false;
        for (int step = 0; step < steps && !endSweep; ++step) {
            short pitchCode = p;
            if (steps == 2) {
                pitchCode = step == 0 ? short{12} : short{10};
                if (step == 1) {
                    extraPitchDone_ = true;
                }
            }
            endSweep = Evaluate(sm, pitchCode, asSerie3);
        }
        if (endSweep) {
            break;
        }
    }
}

// 9. Evaluation of a candidate at a pitch code: the series-3 evaluation, or
// the general one by kind of length limit. Whether the pitch sweep of the
// model ends.
bool Sweep::Evaluate(SweptModel& sm, short pitchCode, bool asSerie3) {
    const short m = sm.m;
    const double pitch = asSerie3 ? PlatePitchOf(m, pitchCode) : PlatePitchValue(sm.seriesVar, m, pitchCode);
    if (!(pitch > 0.0)) {
        code_ = kSelectionNoPitch;
        return false;
    }
    if (asSerie3) {
        if (!geometryLoaded_) {
            // The size's frames and plate side depend on the cut: put the
            // candidate's cut in force first.
            SetTaglio(sm.cut);
            SetModelGeometry(m);
            geometryLoaded_ = true;
        }
        if (sm.s == 12 && sm.pass12 == 2 && m > 14) {
            SetSplitPackForCut(sm.pass12, m, 1);
        }
        code_ = EvaluateSerie3(r_, m, pitchCode, sm.discount, sm.cut, list_);
        return false;
    }
    if (r_.requirement.limitKind == 1) {
        code_ =
            EvaluateAtLength(r_, sm.seriesVar, m, sm.plateSize, pitchCode, pitch, sm.az, sm.discount, list_);
    } else {
        code_ = EvaluateFree(r_, sm.seriesVar, m, sm.plateSize, pitchCode, pitch, sm.az, sm.discount, list_,
                             sm.bestLength, sm.modelMark);
    }
    return EndsPitchSweep(code_);
}

} // namespace

void ClearSeriesRangeTable(SeriesRangeTable& table) {
    for (std::size_t i = 1; i < table.size(); ++i) {
        table[i].series = 0;
        table[i].admitted = 0;
        table[i].firstModel = 0;
        table[i].lastModel = 0;
    }
}

short LengthLimitKind(double limit) {
    if (limit < 0.0) {
        return 2;
    }
    if (limit > 0.0) {
        return 1;
    }
    return 0;
}

short PitchRankToCode(short rank) {
    if (rank >= 1 && rank <= 11) {
        return kRankCodes[static_cast<std::size_t>(rank - 1)];
    }
    return rank;
}

short PitchCodeToRank(short code) {
    for (std::size_t i = 0; i < kRankCodes.size(); ++i) {
        if (kRankCodes[i] == code) {
            return static_cast<short>(i + 1);
        }
    }
    return code;
}

short SelectionResultCode(short lastIndex, short code, short kind) {
    if (lastIndex >= 0) {
        // The evaluations never move past the last record.
        return static_cast<short>((lastIndex < kSelectionMaxResults ? lastIndex : kSelectionMaxResults - 1) +
                                  1);
    }
    if (lastIndex == -1 && code > 900) {
        return code;
    }
    if (lastIndex == -1 && code == 1) {
        return kind == 1 ? 901 : kind == 2 ? 903 : 905;
    }
    if (lastIndex == -1 && code == 2) {
        return kind == 1 ? 902 : kind == 2 ? 904 : 906;
    }
    return kSelectionOtherFailure;
}

short SelectExchangers(short precision, const Construction& construction, short series,
                       const HeightLimit& height, short passoScelto, short passiEstesi,
                       const Requirement& asked, const Duty& duty, const PriceFactors& prices,
                       double safetyMultiplier, PiastreResult* results, const CustomerTerms& customer) {
    EngineState& st = State();
    st.ScMoMarker = customer.scMo == 3078 ? 3078 : 0;
    if (results == nullptr) {
        return kSelectionOtherFailure;
    }

    // 1. Table, grid and kind of length limit.
    SeriesRangeTable table{};
    ClearSeriesRangeTable(table);
    SetGridSize(precision);
    short kind = LengthLimitKind(asked.lengthLimit);

    // 2. Admitted series and their model ranges.
    short code = SeriesAdmissibility(construction, series, height, table, passoScelto) ? short{1} : short{0};
    if (code == 0) {
        return kSelectionNoSeries;
    }
    if (table[1].firstModel == 3) {
        table[1].firstModel = 4;
    }
    if (table[2].firstModel == 2 && construction.opzioneFiancoCliente == 3) {
        table[2].firstModel = 3;
    }

    // 4-5. Duty values passed on.
    Run r{};
    r.construction = construction;
    r.precision = precision;
    r.passoScelto = passoScelto;
    r.requirement.lengthLimit = asked.lengthLimit;
    r.requirement.limitKind = kind;
    r.requirement.tipoRendimentoMin = asked.tipoRendimentoMin;
    r.requirement.requiredEfficiency =
        asked.tipoRendimentoMin == 5 ? (kind == 1 ? 72.955 : 73.2) : asked.requiredEfficiency / 1.01;
    r.requirement.allowedDrop = asked.allowedDrop * 1.03;
    r.duty = duty;
    r.prices = prices;
    r.safetyMultiplier = safetyMultiplier;
    r.requirement.referenceRequirement = asked.referenceRequirement;
    r.customer = customer;

    // 3, 6-10. The sweep over series, models and pitches.
    Sweep sweep(r, table, code, series, passiEstesi, results);
    sweep.Series();
    const ResultArray& list = sweep.List();
    code = sweep.Code();

    // 11. Reference figures of every result.
    const short last =
        list.lastIndex < kSelectionMaxResults ? list.lastIndex : static_cast<short>(kSelectionMaxResults - 1);
    for (short i = 0; i <= last; ++i) {
        RateResultAtReference(r, results[i]);
    }

    // 12. The count or the code of the last step.
    if (std::fabs(asked.lengthLimit) >= 12000.0) {
        kind = 0;
    }
    return SelectionResultCode(list.lastIndex, code, kind);
}

} // namespace ostrel
