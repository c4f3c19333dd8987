// The run-around section's formula variables, air pressure drop,
// attenuation, weight, length, symbol, price items and module drawing.
#include "sections/recovery/runaround/RecupRigenerativoSect.h"

#include "casing/ModuleRecords.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/framework/SectionCatalogue.h"

#include <cmath>

namespace zan {

namespace {

bool is(const QString& name, const char* v) {
    return name.compare(QLatin1String(v), Qt::CaseInsensitive) == 0;
}

// Turns negative, infinite and NaN values into 0, so that they cannot reduce or spoil a sum.
double positivo(double v) {
    return std::isfinite(v) && v > 0 ? v : 0;
}

} // namespace

double CRecupRigenerativoSect::Numero(const coilcalc::Valore& v) {
    const std::optional<double> n = v.Numero();
    return n && std::isfinite(*n) ? *n : 0;
}

double CRecupRigenerativoSect::ParametroCalcolo(int n) const {
    if (!Offerta || n < 1 || Offerta->ParametriCalcolo.size() < size_t(n)) return 100;
    const double v = Offerta->ParametriCalcolo[size_t(n - 1)];
    return std::isfinite(v) ? v : 100;
}

// Coil variables are a prefix plus the coil's suffix, compared without regard to case: NRANGHIRM
// gives the rows of BattRM. A name that matches nothing here goes to the base class.
double CRecupRigenerativoSect::GetVariabile(const QString& name) {
    if (is(name, "TIPOSEP")) return separatore;
    // Kinds 1 and 5 are the same separator in the two fold groups, so both answer 1.
    if (is(name, "TIPOSEPPROP")) return separatore == 1 || separatore == 5 ? 1 : 0;
    if (is(name, "PIEGASEP")) return GetTipoPiega();
    const struct {
        const char* suffisso;
        const infoBattRecupero& riga;
    } coil[] = {{"RE", BattRE.Riga}, {"RM", BattRM.Riga}, {"FR", BattFR.Riga}};
    for (const auto& c : coil) {
        const QString s = QLatin1String(c.suffisso);
        // The catalogue counts fins from 1 and the variable from 0; a slot with no row loaded
        // holds 0 and gives -1.
        if (is(name, ("TIPOAL" + s).toLatin1().constData())) return c.riga.Aletta - 1;
        if (is(name, ("TIPOTUBO" + s).toLatin1().constData())) return short(c.riga.TipoTubo + 1);
        if (is(name, ("NRANGHI" + s).toLatin1().constData())) return positivo(c.riga.Ranghi);
        if (is(name, ("NCIRCUITI" + s).toLatin1().constData())) return positivo(c.riga.Circuiti);
        // The loop's liquid flow for all three coils.
        if (is(name, ("PORTATALIQ" + s).toLatin1().constData())) return Numero(RisultatiCoppia[6]);
    }
    if (is(name, "RECRIGPACCO")) return UmidPacco;
    return CBaseSectGrid::GetVariabile(name);
}

// Returns the total air pressure drop, or -1 for an invalid section. It also stores the separator
// and pack shares in DPSeparatore and DPPacco, which the separator line reads after calling it.
double CRecupRigenerativoSect::GetPerditaCarico(int) {
    if (!IsValida()) return -1;
    // Reset before the Predisp exit, so that a section supplied as preparation only shows no drop
    // from an earlier request.
    DPSeparatore = DPPacco = 0;
    if (Predisp) return 0;
    const double pressione = Offerta ? Offerta->PressioneAria : 101325;
    // Correction for the air pressure: 101325 gives 1.204 after rounding and so k = 1, while 90000
    // gives 1.070 / 1.204, about 0.889.
    const double k = RoundTo(pressione / 84134.05, 3) / 1.204;
    // The offer's calculation parameter 2 (100 without it: an empty table or
    // one of a single value).
    const double p2 = ParametroCalcolo(2);
    if (separatore != 0)
        DPSeparatore =
            positivo(GetPerditaCaricoTabella(TipoPiega == 3 ? kRigaSeparatore3 : kRigaSeparatore1, 0, 0) * k);
    if (UmidPacco != 0)
        DPPacco = positivo(GetPerditaCaricoTabella(UmidPacco == 1 ? kRigaPacco1 : kRigaPacco2, 0, 0) +
                           GetPerditaCaricoTabella(kRigaSeparatore1, 0, 0) * k * p2 / 100);
    // Each coil's air drop with the separator and the pack after it.
    const double extra = DPSeparatore + DPPacco;
    // The extra counts once per coil: coil drops of 50, 60 and 70 with an extra of 10 make 210,
    // and a parameter 2 of 80 then reduces this to 168.
    const double dp = (Numero(RisultatiCoppia[11]) + extra) + (Numero(RisultatiCoppia[30]) + extra) +
                      (Numero(RisultatiFR[10]) + extra);
    const double r = dp * p2 / 100;
    return std::isfinite(r) ? r : 0;
}

// Both arguments are ignored, since the rows follow from the section's own settings. The section's
// row goes first with 0 as second argument, the additional rows follow with 1. A pack also brings
// the one-fold separator row, whatever separator is chosen.
void CRecupRigenerativoSect::LoadAttenuazione(double, double) {
    CBaseSect::LoadAttenuazione(kRigaAttenuazione, 0);
    if (separatore != 0) CBaseSect::LoadAttenuazione(TipoPiega == 3 ? kRigaSeparatore3 : kRigaSeparatore1, 1);
    if (UmidPacco != 0) {
        CBaseSect::LoadAttenuazione(UmidPacco == 1 ? kRigaPacco1 : kRigaPacco2, 1);
        CBaseSect::LoadAttenuazione(kRigaSeparatore1, 1);
    }
}

double CRecupRigenerativoSect::GetPeso() {
    if (!IsValida()) return 0;
    if (CalcLamierati() == 0 && GetLineaProdotto() != 2) return 0;
    const double p = CalcPesoLamiere() + Numero(RisultatiCoppia[46]) + Numero(RisultatiFR[28]) +
                     Numero(RisultatiCoppia[56]);
    return std::isfinite(p) ? p : 0;
}

int CRecupRigenerativoSect::GetLunghezza() {
    if (Offerta && Offerta->LunghezzeCustom) {
        // A custom length is returned before the validity check and without changing Lunghezza;
        // its fraction is cut off.
        const double l = GetLunghezzaCustom();
        return std::isfinite(l) ? int(l) : 0;
    }
    if (!IsValida()) {
        Lunghezza = -1;
        return -1;
    }
    Lunghezza = 0;
    if (GetLineaProdotto() != 2) return 0;
    return CBaseSectGrid::GetLunghezza();
}

QString CRecupRigenerativoSect::NomeSimbolo() const {
    // The parts are joined in a fixed order that the picture names must match: with pack and
    // separator the result is "RecRigenerativoUmidSep.emf".
    QString n = QStringLiteral("RecRigenerativo");
    if (UmidPacco != 0) n += QLatin1String("Umid");
    if (separatore != 0) n += QLatin1String("Sep");
    return n + QLatin1String(".emf");
}

int CRecupRigenerativoSect::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    // The picture depends on the current pack and separator, so it is chosen again at each call,
    // before the base class draws.
    CaricaImmagine(NomeSimbolo());
    return CBaseSectGrid::DrawSimbolo(dc, l, t, r, b, draw);
}

void CRecupRigenerativoSect::BuildPrezzi() {
    // The section has no price items of its own: the coils are priced with
    // the calculation.
    Prezzi.clear();
}

bool CRecupRigenerativoSect::BuildDisegnoModulo(infoPannelliSezione* module) {
    // A module whose Intero5 is above 0 counts as done and is left untouched; a null module goes
    // on to the base class.
    if (module && module->Intero5 > 0) return true;
    return CBaseSectGrid::BuildDisegnoModulo(module);
}

} // namespace zan
