// The run-around form's result texts.
#include "sections/recovery/runaround/calcolo/RisultatiRigenerativo.h"

#include "components/coilcalc/CoilBlocks.h"
#include "foundation/util/Numbers.h"
#include "sections/recovery/runaround/RecupRigenerativoSect.h"

#include <cmath>

namespace zan {

namespace ris = coilcalc::ris;

namespace {

// Turns the component's result blocks into the text cells of the run-around form. Riga builds a
// row from a block and a table of positions, so the pair's block and the single-coil blocks share
// one layout. N reads a figure and F prints it, and both replace a missing or non-finite value
// with 0. The pair and cold coil rows depend on the section's Calcolata, while each check row
// depends on its own block.
template <class Blocco> double N(const Blocco& b, int pos) {
    const std::optional<double> v = b[size_t(pos)].Numero();
    return v && std::isfinite(*v) ? *v : 0;
}

QString F(const char* formato, double v) {
    return QString::asprintf(formato, std::isfinite(v) ? v : 0.0);
}

// Where each figure sits in a result block; Riga gets its knowledge of the layout from here.
struct Posizioni {
    int tgout, umgout, dpAria, dpAria2, dpLiq, portataLiq, potenza, rapporto;
};

// The velocity is passed in because it belongs to the section, not to the block. The divisor
// brings the power to kW: 1 leaves it as it is, while a block in kcal/h is divided by kKcalhPerKw,
// so 8600 shows as about 10.
template <class Blocco>
RigaRisultatoRigenerativo Riga(const Blocco& b, const Posizioni& p, double velocita, double divisorePotenza) {
    RigaRisultatoRigenerativo r;
    r.celle[0] = F("%.1f", RoundTo(N(b, p.tgout), 2));
    r.celle[1] = F("%.1f", RoundTo(N(b, p.umgout), 2));
    r.celle[2] = F("%.2f", velocita);
    // Both air drops share a cell: 45.4 and 51.8 give "45/52".
    r.celle[3] =
        F("%.0f", RoundTo(N(b, p.dpAria), 0)) + QLatin1Char('/') + F("%.0f", RoundTo(N(b, p.dpAria2), 0));
    r.celle[4] = F("%.1f", N(b, p.dpLiq));
    r.celle[5] = F("%.0f", N(b, p.portataLiq));
    r.celle[6] = F("%.2f", N(b, p.potenza) / divisorePotenza);
    r.celle[7] = F("%.1f", RoundTo(N(b, p.rapporto), 2));
    return r;
}

// Coil RM's figures lie 19 positions after RE's, except the second air drop, which is at 66 and
// 67.
constexpr Posizioni kCoppiaRE{9, 10, 11, 66, 5, 6, 1, 15};
constexpr Posizioni kCoppiaRM{28, 29, 30, 67, 24, 25, 20, 34};
constexpr Posizioni kSingola{ris::TempUscitaAria, ris::UmiditaUscita, ris::DpAria,  ris::DpAriaSecco,
                             ris::DpFluido,       ris::PortataFluido, ris::Potenza, ris::RapportoSensibile};

// A check block shows its figures after a call that succeeded: a code of 0,
// or no code with a figure written.
bool Riuscito(const coilcalc::Risultati& b) {
    const coilcalc::Valore& c = b[ris::CodiceErrore];
    // A numeric code decides alone: a nonzero one fails the block even if a power was written.
    // Without one, a numeric power is the sign of success, so an empty block shows zeros.
    if (c.IsNumero()) return c.numero == 0;
    return b[ris::Potenza].IsNumero();
}

} // namespace

RigaRisultatoRigenerativo RigaRisultatoRigenerativo::Zero() {
    RigaRisultatoRigenerativo r;
    r.celle.fill(QStringLiteral("0"));
    return r;
}

RisultatiMostratiRigenerativo::RisultatiMostratiRigenerativo() {
    righe.fill(RigaRisultatoRigenerativo::Zero());
}

// Resets its own texts and three rows before the Calcolata test, so an uncalculated section shows
// zeros and not old figures. The check rows are not touched.
void RisultatiCoppiaMostrati(const CRecupRigenerativoSect& s, RisultatiMostratiRigenerativo& out) {
    out.efficienza = QStringLiteral("0");
    out.descrizioneRE.clear();
    out.descrizioneRM.clear();
    out.descrizioneFR.clear();
    for (int r : {RigaRE, RigaFR, RigaRM})
        out.righe[size_t(r)] = RigaRisultatoRigenerativo::Zero();
    if (!s.Calcolata) return;
    const coilcalc::RisultatiCoppia& c = s.RisultatiCoppia;
    // The efficiency is a fraction whose sign is dropped: -0.523 shows as "52".
    out.efficienza = F("%.0f", std::abs(N(c, coilcalc::risCoppia::Efficienza)) * 100);
    out.descrizioneRE = QStringLiteral("CR: ") + c[coilcalc::risCoppia::SiglaA].Testo();
    out.descrizioneRM = QStringLiteral("HR: ") + c[35].Testo();
    out.descrizioneFR = QStringLiteral("CW: ") + s.RisultatiFR[ris::Sigla].Testo();
    out.righe[RigaRE] = Riga(c, kCoppiaRE, s.VelocitaFrontale, 1);
    out.righe[RigaRM] = Riga(c, kCoppiaRM, s.VelocitaFrontale, 1);
    out.righe[RigaFR] = Riga(s.RisultatiFR, kSingola, s.VelocitaFrontale, coilcalc::kKcalhPerKw);
}

// Does not look at Calcolata, so a check coil that succeeded is shown even when the pair failed.
void RisultatiVerificaMostrati(const CRecupRigenerativoSect& s, RisultatiMostratiRigenerativo& out) {
    const std::pair<int, const coilcalc::Risultati*> blocchi[] = {{RigaPre, &s.RisultatiPre},
                                                                  {RigaPostInv, &s.RisultatiPostInv},
                                                                  {RigaPostPr, &s.RisultatiPostPr},
                                                                  {RigaPostEst, &s.RisultatiPostEst}};
    for (const auto& [riga, blocco] : blocchi)
        out.righe[size_t(riga)] = Riuscito(*blocco)
                                      ? Riga(*blocco, kSingola, s.VelocitaFrontale, coilcalc::kKcalhPerKw)
                                      : RigaRisultatoRigenerativo::Zero();
}

// The two calls write different rows, so their order does not matter.
RisultatiMostratiRigenerativo RisultatiMostrati(const CRecupRigenerativoSect& s) {
    RisultatiMostratiRigenerativo out;
    RisultatiCoppiaMostrati(s, out);
    RisultatiVerificaMostrati(s, out);
    return out;
}

} // namespace zan
