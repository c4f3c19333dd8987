// The plate exchanger's reactions to option changes (the arrangement, the
// bypass and the two filter banks) and its small answers to the unit: the
// makers' summer calculation, the figure the unit reads, the drawing factor
// of the fans' arrangement, the adiabatic efficiency, the exchanger kind and
// the adiabatic variant's type.
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/recovery/plate/RecupStaticoSect.h"

#include <cmath>

namespace zan {

namespace {

// Options of the plate exchanger and the values these rules know.
constexpr int kDisposizione = 86, kAffiancato = 230;
constexpr int kClasseRec = 152, kPerditeRec = 213, kSenzaBanco = 550;
constexpr int kClasseRecEsp = 206, kPerditeRecEsp = 218, kSenzaBancoEsp = 572;
constexpr double kMargineAffiancato = 65.0;

// The filter kind index of a bank by its class value (outdoor-air bank,
// exhaust bank), -1 for a value these rules do not class.
struct Classe {
    int rec, recEsp, tipo;
};
constexpr Classe kClassi[] = {
    {392, 569, 6}, {393, 570, 7}, {394, 571, 8}, {610, 606, 15}, {611, 607, 16},
    {612, 608, 2}, {613, 609, 3}, {662, 664, 4}, {669, 671, 17},
};

int tipoFiltro(int valore, bool esp) {
    for (const Classe& c : kClassi)
        if ((esp ? c.recEsp : c.rec) == valore) return c.tipo;
    return -1;
}

// The number the catalogue attaches to a value (its share of the bank's
// pressure-drop curve id); 0 for an unknown value.
double numeroValore(const CBaseSect& s, int valore) {
    const auto v = s.ValoriAccessori.constFind(valore);
    return v == s.ValoriAccessori.constEnd() || !std::isfinite(v->val2) ? 0.0 : v->val2;
}

int curva(const CBaseSect& s, int classe, int compagna) {
    const double v = std::trunc(numeroValore(s, classe)) + numeroValore(s, compagna);
    return std::isfinite(v) ? int(std::trunc(v)) : 0;
}

} // namespace

void CRecupStaticoSect::UpdateImmagine(int optionId, int valueId) {
    if (!GetSerranda(1)) return;
    if (optionId == kDisposizione) {
        const bool sovrapposto = valueId != kAffiancato && !IsLivelloUnico();
        if (Offerta) Offerta->Verticale = sovrapposto;
        MargineSimbolo = sovrapposto ? 0.0 : kMargineAffiancato;
    } else if (optionId == opzrec::Bypass) {
        MargineSimbolo = GetValoreAccessorio(kDisposizione) == kAffiancato ? kMargineAffiancato : 0.0;
    }
    // The accessory grid tells the section of a value before it stores it:
    // the option that changes counts with the value given.
    const auto banco = [&](CFiltriACellaRec& b, bool& montato, int opzClasse, int opzCompagna, int senza,
                           bool esp) {
        if (optionId != opzClasse && optionId != opzCompagna) return;
        if (optionId == opzClasse) {
            montato = true;
            if (valueId == senza)
                montato = false;
            else if (const int t = tipoFiltro(valueId, esp); t != -1)
                b.Efficienza = t;
        }
        const int classe = optionId == opzClasse ? valueId : GetValoreAccessorio(opzClasse);
        const int compagna = optionId == opzCompagna ? valueId : GetValoreAccessorio(opzCompagna);
        b.IdPerdite = curva(*this, classe, compagna);
        b.PerditaPulita = 0;
        b.PerditaFinale = 0;
    };
    banco(FiltroRec, ConFiltroRec, kClasseRec, kPerditeRec, kSenzaBanco, false);
    banco(FiltroRecEsp, ConFiltroRecEsp, kClasseRecEsp, kPerditeRecEsp, kSenzaBancoEsp, true);
    FlagRidisegno = true;
}

bool CRecupStaticoSect::HasNoCalcoloEstate() const {
    if (GetLineaProdotto() == 2) return COSTRUTTORE == 4 && !IsRecAdiabatico;
    return COSTRUTTORE == 3 || COSTRUTTORE == 4;
}

double CRecupStaticoSect::GetRisultatoSelezione() const {
    if (COSTRUTTORE == 1) return 0.5;
    if (COSTRUTTORE == 3 || COSTRUTTORE == 4) return Risultato.rRISULTATO > 0 ? Risultato.rRISULTATO : 0.5;
    return 0;
}

double CRecupStaticoSect::GetFattoreDisegno() const {
    if (IsVerticale() || GetValoreAccessorio(kDisposizione) != kAffiancato) return 4;
    const Ventilatori v = GetVentilatori();
    if (v.mandata && v.ripresa && (v.sopraMandata || v.sopraRipresa)) return 4;
    return 1;
}

double CRecupStaticoSect::GetEfficienzaAdiabatica(double) const {
    if (!(EFFADIABATICO > 0)) return 0;
    // The stored efficiency never exceeds 100 %.
    if (EFFADIABATICO >= 100) const_cast<CRecupStaticoSect*>(this)->EFFADIABATICO = 100;
    return RoundTo(EFFADIABATICO / 100, 2);
}

short CRecupStaticoSect::GetTipoRecuperatore() const {
    return IsRecAdiabatico ? 3 : 1;
}

int CRecupStaticoSect::GetTipo() const {
    return IsRecAdiabatico ? int(SezRecuperatoreAdiabatico) : IdSezione;
}

double CRecupStaticoSect::GetQuotaExtra() const {
    return QuotaExtra;
}

} // namespace zan
