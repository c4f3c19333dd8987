// The fan section's formula and code variables: its own names, matched
// without case in a fixed order, the first match answering; every other
// name goes to the base section.
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/StartupTables.h"
#include "sections/plenum/Plenum.h"

#include <algorithm>
#include <cmath>

namespace zan {

namespace {

bool is(const QString& name, const char* what) {
    return name.compare(QLatin1String(what), Qt::CaseInsensitive) == 0;
}

// The kind value of a plenum section (2 counts for the jet breaker).
int tipoPlenum(const CBaseSect* s) {
    return TipoPlenumDi(s);
}

// The scale of the analogue manometer or pressure gauge for the fan's total pressure.
double scalaManometro(double ptotfu) {
    const double p = std::trunc(ptotfu);
    if (p <= 300) return 600;
    if (p <= 1500) return 1500;
    return 3000;
}

} // namespace

// The weights of the fans of a section count the fans there are: one, or
// two for two fans and for twin fans. (numDoppio + 1 would weigh twin fans
// as three, which neither the count of fans nor the price, which lowers
// numDoppio to at most 1 while it runs, agrees with.)
int CVentMandata::GetFattorePeso() const {
    return numDoppio == 0 ? 1 : 2;
}

int CVentMandata::GetNumPerMotore() const {
    int f = 0;
    if (ZWALL != 1)
        f = ZWALL;
    else
        f = numDoppio < 2 ? numDoppio + 1 : 2;
    return GetValoreAccessorio(opzvent::MotoriPerVentilatore) == opzvent::UnMotore ? f : 2 * f;
}

bool CVentMandata::IsLatoRompigetto() const {
    COffer* o = Offerta;
    const bool T = OnTop != 0;
    const int pos = Posizione;
    const int R = o ? o->PosRipresa : -1;
    const bool verticale = o && o->Verticale;
    bool s = FlussoInverso != 0;
    if (pos < R && verticale && R != -1) s = !s;
    const bool F = IsPrimaSezione() || (pos == 1 && verticale);
    const bool U = IsUltimaSezione();
    const int L1 = o ? o->GetUltimaSopraMandata() : -1;
    const int E = o ? o->GetPrimaSopraRipresa() + 1 : 0;
    const int M = o ? o->GetPrimaPosMandataSopra() : -1;
    // Kind code 3 of the chosen fan's result row (the result rows carry the
    // kind codes 146, 147, 437, 478 and 481, so this branch is reached by
    // the series-2 drawing flag alone).
    if (!IsTipoSelTre() && disegnoZiehlSerie2 != 1) {
        const bool c = (!U && !T && (!s || !F)) || (!F && T && s) || (F && T && !s);
        if (F) return c;
        if (U && !T && s) return true;
        return c || (T && (pos < R || (R < pos && pos < L1)));
    }
    if (!T && F) return s && !U;
    if (!T && !F) return !(s && U);
    bool G = F || pos == L1;
    if (pos - 1 == M && !s) G = true;
    if (G) return s ? pos == E : pos != E;
    return pos > R || (pos < R && pos > E);
}

double CVentMandata::GetVariabile(const QString& name) {
    COffer* o = Offerta;
    const int p = o ? o->GetProfiloSerie(Posizione) : 0;
    const bool plug = IsPlugFan();
    const int n = GetFattorePeso();
    const auto opz = [this](int id) { return GetValoreAccessorio(id); };
    // The section after the fan on its level, over a junction.
    const auto seguente = [this]() {
        CBaseSect* s = GetSezioneSuccessiva(1, false);
        if (s && s->IdSezione == SezGiunzione) s = GetSezioneSuccessiva(2, false);
        return s;
    };
    const auto conPiastra = [&]() { return plug && Lunghezza < 2400 && quotaPiastra > 0; };
    const double k = 10.0 * (1 - std::trunc((quotaPiastra - p) / -10.0));
    const auto LEN = [this]() { return GetVariabileW(L"LEN"); };

    if (is(name, "DITTA")) return ditta == 0 || ditta == 1 || ditta == 3 ? ditta : -1;
    if (is(name, "NINVMOT") || is(name, "NSEZMOT")) return GetNumPerMotore();
    if (is(name, "IDINV")) return inverter.IdInverter;
    if (is(name, "IDSEZ")) return sezionatore.IdInverter;
    if (is(name, "DIAM")) return diametro;
    if (is(name, "NGIRI")) return datiFunzionamento.NFunzi();
    if (is(name, "NAMM")) return numSupporti;
    if (is(name, "ABOCCA")) return altezzaBocca;
    if (is(name, "LPORTA")) {
        // Half the length, less half a profile in whole millimetres.
        const int L = GetLunghezza();
        return L < 1000 ? L : L / 2.0 - p / 2;
    }
    if (is(name, "LBOCCA")) return larghezzaBocca;
    if (is(name, "LALTO")) return ditta == 3 ? quotaBocca : quotaBoccaAlta;
    if (is(name, "COND1")) {
        const bool lato = FlussoInverso != 0;
        int v = 0;
        if (IsPrimaSezione()) v = (o && o->Verticale) ? (lato ? -1 : 1) : (lato ? 1 : -1);
        if (IsUltimaSezione()) v = lato ? -1 : 1;
        return v;
    }
    if (is(name, "ALTBAS")) {
        const int serie = o ? o->Serie : 0;
        const int g = serie >= 1 && serie <= 3 ? 2 : 3;
        const int d = opz(opzvent::Disposizione);
        const int X = d == 149 || d == 150 ? altezzaBocca : (ditta == 3 ? quotaBocca : quotaBoccaAlta);
        return altezzaAntivibranti + 2 * altezzaBasamento + g + X;
    }
    if (is(name, "SCONTO1")) return 1 - theTabelleAvvio().Sconti()[1];
    if (is(name, "TIPOFAN")) return GetTipoVentInfo();
    if (is(name, "NVENT")) return GetNVent();
    if (is(name, "ECBLUE")) return ditta == 3 && PMBLUE == 0 && SERIEVENTILATORE == 2 ? 1 : 0;
    if (is(name, "DIFFVENT")) {
        double v = 0;
        if (IsPrimaSezione() || IsInizioModulo())
            v = -p / 2.0;
        else if (numDoppio == 2)
            v = p / 2.0;
        return IsSezioneIsolata() ? 0 : v;
    }
    if (is(name, "DIMPORTA")) return conPiastra() ? Lunghezza - (p + k) : LEN();
    if (is(name, "LENVENT")) {
        if (!conPiastra()) return LEN() / 2;
        const double a = (LEN() - (p + k) - p) / 2;
        const double s = IsPrimaSezione() || IsInizioModulo() || IsUltimaSezione() ? p / 2.0 : 0;
        return LEN() - a - p + s;
    }
    if (is(name, "HROMPIGETTO")) {
        const double r = (o ? o->GetAltezza(Posizione) : 0) / 2.0 - 30;
        return RoundTo(2 * std::sqrt(r * r + 62500), 0);
    }
    const auto escluso52 = [&]() {
        const int d = opz(opzvent::Disposizione);
        return d == 149 || d == 150 || d == 99999;
    };
    if (is(name, "ISROMPIGETTO")) {
        if (plug || opz(178) == 482 || opz(opzvent::SerrandaMandata) != opzvent::NessunaSerranda ||
            opz(opzvent::GiuntoMandata) != 158 || escluso52() || !IsLatoRompigetto())
            return 0;
        CBaseSect* s = seguente();
        return s && s->IdSezione == SezPlenumVuoto && s->GetLunghezza() != 0 ? 1 : 0;
    }
    if (is(name, "DISABLEROMPIGETTO")) {
        if (plug || opz(opzvent::SerrandaMandata) != opzvent::NessunaSerranda ||
            opz(opzvent::GiuntoMandata) != 158 || opz(opzvent::Gemellare) != opzvent::UnVentilatore ||
            escluso52() || !IsLatoRompigetto())
            return 0;
        CBaseSect* s = seguente();
        return s && tipoPlenum(s) == 2 && s->GetLunghezza() != 0 ? 1 : 0;
    }
    if (is(name, "BASEOMEGAVENT")) {
        double w = 0; // untouched when the fan has no twin casing
        GetQuotaVentilatore(&w);
        return std::max(w, double(o ? o->GetBaseEsterna(99) : 0));
    }
    if (is(name, "NOSERRFRONT")) {
        if (!o) return 0;
        CBaseSect* B = o->GetSezione(Posizione); // the section after the fan in the unit's list
        if (!B) return 0;
        if (B->IdSezione == SezPlenumVuoto) B = this;
        CBaseSect* b1 = B->GetSezioneSuccessiva(1, false);
        CBaseSect* b2 = B->GetSezioneSuccessiva(2, false);
        return b1 && b1->IdSezione == SezPlenumVuoto && b1->GetLunghezza() == 0 && b2 &&
                       b2->IdSezione == SezCameraMiscela && b2->GetValoreAccessorio(26) == 63 &&
                       b2->IsUltimaSezione()
                   ? 1
                   : 0;
    }
    const double trasmissione = numCinghie * pesoCinghia + pesoPulMot + pesoPulVent;
    if (is(name, "PESOGRUPPOVENT")) {
        if (plug) return (ditta == 0 ? motore.pesoMotore + pesoVentilatore : pesoVentilatore) * n;
        return (pesoVentilatore + motore.pesoMotore + motore.pesoSlitta + trasmissione) * n;
    }
    if (is(name, "PESOVENT")) return pesoVentilatore * n;
    if (is(name, "PESOMOT")) {
        if (plug) return ditta == 0 ? motore.pesoMotore * n : 0;
        return (motore.pesoMotore + motore.pesoSlitta + trasmissione) * n;
    }
    if (is(name, "PESOTRASM")) return plug ? 0 : trasmissione * n;
    if (is(name, "DPNOZZLE")) return plug ? std::max(0.0, datiFunzionamento.PressioneNozzle()) : -1;
    if (is(name, "INVKW")) return inverter.KwInverter;
    if (is(name, "MANOANAL")) return opz(159) == 686 ? scalaManometro(datiFunzionamento.ptotfu()) : 0;
    if (is(name, "PRESSOMANANAL")) return opz(159) == 687 ? scalaManometro(datiFunzionamento.ptotfu()) : 0;
    if (is(name, "ORIZ")) {
        const int d = opz(opzvent::Disposizione);
        return d == 148 || d == 176 ? 1 : 2;
    }
    if (is(name, "REG N") || is(name, "REG S")) return 0;
    if (is(name, "TIPOMOT")) {
        if (GetLineaProdotto() != 2 || modelliStd.empty() || rigaselezionata < 0) return 0;
        const QString modello = datiFunzionamento.Designazione();
        for (const VentModelInfo& m : modelliStd) {
            if (m.POTMOTORE != motore.kw) continue;
            bool uguale = false;
            if (ditta == 0)
                uguale = m.Descrizione == modello;
            else if (!m.CODART.trimmed().isEmpty())
                uguale = m.CODART.trimmed() == modello;
            else
                uguale = m.Descrizione == datiFunzionamento.NomVent();
            if (!uguale) continue;
            const qsizetype i = m.CodVent.indexOf(QLatin1Char('M'));
            const QString dopo = i < 0 ? m.CodVent : m.CodVent.mid(i + 1);
            qsizetype j = 0;
            while (j < dopo.size() && dopo[j].isDigit())
                ++j;
            return dopo.left(j).toInt();
        }
        return 0;
    }
    if (is(name, "VENTRIP")) return ripresa ? 1 : 0;
    if (is(name, "POTASS")) return potenzaAssorbita;
    if (is(name, "WALL")) return ZWALL;
    if (is(name, "PIASTRA")) return larghezzaVentilatore;
    if (is(name, "XVENT") || is(name, "ROWWALL") || is(name, "COLWALL")) {
        if (ZWALL == 1) return 0;
        infoFunzionamento& r = datiFunzionamento;
        const LayoutFanWall w = CalcolaFanWall(ZWALL, diametro, r);
        if (is(name, "XVENT")) return w.offsetX;
        return is(name, "ROWWALL") ? w.righe : w.colonne;
    }
    if (is(name, "PLENUMCALMA")) {
        CBaseSect* prima = GetSezionePrecedente(1, false);
        return prima && prima->IdSezione == SezPlenum ? prima->GetVariabile(name) : 0;
    }
    if (is(name, "ISOMEGAFIN")) {
        const double a = CBaseSect::GetVariabile(QStringLiteral("SECPOS"));
        const double b = CBaseSect::GetVariabile(QStringLiteral("NCOMP")) - 1;
        if (b > a) return 1;
        return GetVariabile(QStringLiteral("COND1")) != 1 ? 1 : 0;
    }
    if (is(name, "ISATEXSEZ")) return opz(opzvent::GenereMotore) == 172 ? 1 : 0;
    if (is(name, "PRESSS")) return pressioneTotale;
    if (is(name, "PRESSSTA")) return staticautile;
    if (is(name, "PRESSUTL")) return perditeInterne;
    if (is(name, "PRESSAGG")) return extrapress;
    return CBaseSect::GetVariabile(name);
}

QString CVentMandata::GetCodiceVariabile(const QString& name) const {
    if (is(name, "CODPRICE_INV")) return inverter.CodiceInverter;
    if (is(name, "CODPRICE_SEZ")) return sezionatore.CodiceInverter;
    return COffer::GetCodiceNullo();
}

} // namespace zan
