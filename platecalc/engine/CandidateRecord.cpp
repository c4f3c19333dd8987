/*
 * Checks the figures of a candidate evaluation and copies them into the result record.
 * CandidateFiguresFinite works on the gathered figures and the pack rating, before anything is
 * written; WriteCandidateRecord then moves both into the record; RecordFiguresFinite looks at the
 * record itself once it is complete. The routines hold no state, and the writer makes no check of
 * its own, so the caller decides when to test.
 */
#include "platecalc/engine/CandidateRecord.h"

#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/Series3Selection.h"

namespace ostrel {

// Price and discount are tested here, unlike in RecordFiguresFinite. A single NaN or infinity
// among the listed values makes the whole candidate fail; the integer codes need no test.
bool CandidateFiguresFinite(const CandidateRecordFigures& f, const PackRating& r) {
    return AllFinite({f.packLength,    f.byPassLength,   f.lengthPerExchanger,
                      r.efficiency,    r.ratio,          r.t1Out,
                      r.rh1Out,        r.t2Out,          r.rh2Out,
                      r.drop1,         r.drop2,          r.power1,
                      r.power2,        r.condensate,     r.frostShare,
                      r.dryEfficiency, r.dryRatio,       f.price,
                      f.discount,      f.dpByPass,       f.tempStartFrost,
                      f.velocityFresh, f.velocityExhaust});
}

// Judges whatever the fields hold at the time of the call, so it belongs after the last write to
// the record. It also covers fields that CandidateFiguresFinite has no view of, such as the cut
// and the CalcCOP values.
bool RecordFiguresFinite(const PiastreResult& r) {
    return AllFinite({r.LunghezzaAlettata,
                      r.LunghezzaByPass,
                      r.LunghezzaTotale,
                      r.Rendimento,
                      r.TemperatureRatio,
                      r.Potenza,
                      r.PotenzaSensibile,
                      r.TempRinnovoOut,
                      r.UReRinnovoOut,
                      r.DxRinnovo,
                      r.PercentFrostRinnovo,
                      r.VelocitaFrontaleRinnovo,
                      r.DPaRinnovo,
                      r.TempEspulsaOut,
                      r.UReEspulsaOut,
                      r.DxEspulsa,
                      r.PercentFrostEspulsa,
                      r.VelocitaFrontaleEspulsa,
                      r.DPaEspulsa,
                      r.PerditaCarico,
                      r.EtaDry,
                      r.RTdry,
                      r.TempStartFrost,
                      r.CalcCOP_Pot,
                      r.CalcCOP_Potv,
                      r.CalcCOP_DPa,
                      r.CalcCOP_Eff,
                      r.CalcCOP_DryEta,
                      r.CalcCOP,
                      r.DP_ByPass,
                      r.Calc_DryEta_bal_designT,
                      r.DPr_std,
                      r.DPe_std,
                      r.TaglioDimensionamento,
                      r.P_mm,
                      r.Eta_dry_Qae_bal,
                      r.Eta_wet_Qar_bal_designT});
}

void WriteCandidateRecord(PiastreResult& rec, const CandidateRecordFigures& f, const PackRating& r,
                          double tempRinnovo, double tempEspulsa) {
    rec.NumeroRecuperatori = f.exchangers;
    // Series 5 and series 1 can no longer be told apart from the record; code that needs the
    // difference must read f.series.
    rec.CodiceSerie = f.series == 5 ? 1 : f.series;
    rec.GruppoCommerciale = f.gruppoCommerciale;
    rec.CodiceModello = f.model;
    rec.CodicePasso = f.pitchCode;
    rec.LunghezzaAlettata = f.packLength;
    rec.LunghezzaByPass = f.byPassLength;
    rec.LunghezzaTotale = f.lengthPerExchanger;
    rec.TipoFiancoChanged = f.tipoFiancoChanged;
    rec.OpzioneFiancoSelected = f.sideSelected;
    // Derived from the side code just stored, so the flag and the code cannot disagree.
    rec.OpzioneCDselected = IsFiancoCodeCD(f.sideSelected);
    rec.OpzRFselected = f.rfSelected;
    rec.OpzAZselected = f.azSelected;
    rec.NumeroModuli = f.modules;
    rec.Prezzo = f.price;
    rec.ScontoEffettivo = f.discount;
    rec.DP_ByPass = f.dpByPass;
    rec.TempStartFrost = f.tempStartFrost;
    // The sensible power and the CD flag are the record's own too: the
    // cleared records keep the previous selection's values.
    WriteRatingFigures(rec, r, tempRinnovo, tempEspulsa);
    // Written after the rating figures, so the face velocities gathered in f are the ones that
    // stand.
    rec.VelocitaFrontaleRinnovo = f.velocityFresh;
    rec.VelocitaFrontaleEspulsa = f.velocityExhaust;
}

} // namespace ostrel
