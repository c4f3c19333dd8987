// The unit made ready for pricing (sizes from the passage sizes, outer sizes
// from the sections, every section refreshed) and the change of model.
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/coils/BatteriaDemo.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

#include <algorithm>
#include <cmath>

namespace zan {

namespace {

bool IsMiscela(const CBaseSect* s) {
    return s->IdSezione == SezCameraMiscela || s->IdSezione == SezCameraMiscela2 ||
           s->IdSezione == SezCameraMiscela3;
}
// The kinds a partial refresh renews and SaltaRecuperi leaves out.
bool IsRecuperoOSilenziatore(const CBaseSect* s) {
    return IsMiscela(s) || s->IdSezione == SezRecuperatoreStatico ||
           s->IdSezione == SezRecuperatoreRotativo || s->IdSezione == SezSilenziatore;
}

// The outer size `x` (the size plus both wall allowances) raised to the next
// multiple of 10 mm when it is not one; `extra` is added before truncating.
int ArrotondaDecine(int misura, int h, double extra) {
    double x = misura + 2 * h;
    if (std::fmod(x, 10.0) != 0) x = RoundTo(x / 100 + 0.045, 1) * 100 + 0.1;
    return int(x - 2 * h + extra);
}

} // namespace

namespace {
// While the stored production data are loaded, mixing boxes, heat recovery
// sections and silencers keep their loaded dampers and splitters.
bool TieneDatiCaricati(const COffer& o, const CBaseSect* s) {
    if (!o.EsecutivoMemorizzatoCaricato || !s) return false;
    switch (s->IdSezione) {
    case SezCameraMiscela:
    case SezCameraMiscela2:
    case SezCameraMiscela3:
    case SezSilenziatore:
    case SezRecuperatoreStatico:
    case SezRecuperatoreRotativo:
        return true;
    default:
        return false;
    }
}
} // namespace

bool COffer::PreparaSezioni() {
    if (ModoTemplate && !DatabaseTest) return false;
    if (!DimensioniFisse && GetLineaProdotto() != 2) {
        Altezza = short(Alt1 + 50);
        Base = short(Base1 + 50);
    }
    AltezzaRip = Altezza;
    Baserip = Base;
    Alt1Rip = Alt1;
    Base1Rip = Base1;

    if (!AggiornamentoParziale) {
        for (int i = 0; i < GetNumSezioni(); ++i) {
            CBaseSect* s = GetSezione(i);
            if (!s) return false;
            s->Prezzo = COleCurrency(); // the section's price total
            if (TieneDatiCaricati(*this, s)) continue;
            if (!s->CalcManiglie(true)) return false;
        }
    }
    if (!DimensioniFisse) CalcolaDimensioniEsterne();
    for (int i = 0; i < GetNumSezioni(); ++i) {
        CBaseSect* s = GetSezione(i);
        if (AggiornamentoParziale && s && !IsRecuperoOSilenziatore(s) && !(AggiornaFiltri && IsFiltro(s)))
            continue;
        if (!s) return false;
        if (SaltaRecuperi && IsRecuperoOSilenziatore(s)) continue;
        if (TieneDatiCaricati(*this, s)) continue;
        if (!s->CalcManiglie(false)) return false;
    }
    return true;
}

void COffer::CalcolaDimensioniEsterne() {
    if (ListaSezioni.empty()) return;
    if (GetLineaProdotto() == 2) {
        Baserip = Base;
        AltezzaRip = Altezza;
        CalcAltezzaMacchina();
        return;
    }
    Base = Base1;
    Altezza = Alt1;
    // A unit of a fan and one more section takes half the passage.
    if (GetSezione(0)->IdSezione == SezVentilatore && GetNumSezioni() == 2) {
        Altezza = short(Alt1 / 2);
        if (IDSERIE != 2) Base = short(Base1 / 2);
    }
    Baserip = Base;
    AltezzaRip = Altezza;

    int extraAltM = 0, extraLarM = 0, extraAltR = 0, extraLarR = 0;
    for (int i = 0; i < GetNumSezioni(); ++i) {
        CBaseSect* s = GetSezione(i);
        if (!s || !s->IsValida()) return;
        const int alt = s->GetPercentualeExtra(), lar = s->GetAttributoMaxBatterie();
        if (i < PosRipresa) {
            extraAltR = std::max(extraAltR, alt);
            extraLarR = std::max(extraLarR, lar);
        } else {
            extraAltM = std::max(extraAltM, alt);
            extraLarM = std::max(extraLarM, lar);
        }
    }
    if (PosRipresa == -1 || !Verticale) {
        extraAltM = extraAltR = std::max(extraAltM, extraAltR);
        extraLarM = extraLarR = std::max(extraLarM, extraLarR);
    }
    int spessore = 0;
    switch (SpessorePannelli) {
    case 2:
        spessore = 3;
        break;
    case 3:
    case 5:
        spessore = 4;
        break;
    case 4:
    case 6:
        spessore = 2;
        break;
    default:
        break;
    }
    extraAltM += spessore;
    extraLarM += spessore;
    extraAltR += spessore;
    extraLarR += spessore;

    const int p = GetProfiloSerie(-1);
    const int h = GetSpessorePareti(-1) / 2;
    const int k = 2 * p - 2 * h;
    Altezza = short(k + extraAltM + Altezza);
    Base = short(k + extraLarM + Base);
    Baserip = short(k + extraLarR + Baserip);
    AltezzaRip = short(k + extraAltR + AltezzaRip);
    Base = std::max(Base, Baserip);

    Base = Baserip = short(ArrotondaDecine(Base, h, 0));
    Altezza = short(ArrotondaDecine(Altezza, h, 0.01));
    AltezzaRip = short(ArrotondaDecine(AltezzaRip, h, 0.01));
    if (PosRipresa == -1 || !Verticale) AltezzaRip = Altezza;
    CalcAltezzaMacchina();
}

bool COffer::SetMacchina(int idMacchina, int idAhuRip, int posRipresa) {
    if (ListaSezioni.empty()) return true;
    // The split is tested before anything is stored, so that a refused call
    // leaves the unit as it was.
    const int split = posRipresa != 99 ? posRipresa : PosRipresa;
    if (split != -1 && split > GetNumSezioni()) return false;
    if (idMacchina != 99) IDMacchina = idMacchina;
    if (posRipresa != 99) PosRipresa = posRipresa;
    if (idAhuRip != 99) IDAhuRip = idAhuRip;
    if (PORTINVESTERNA == PortataRiferimento) PORTINVESTERNA = Portata;
    if (PORTESTESTERNA == PortataRiferimento) PORTESTESTERNA = Portata;

    // The controls twin takes its section's machine (99 means "unchanged",
    // never a machine id).
    auto applica = [this](CBaseSect* s, int id) {
        s->SetMacchina(id);
        if (REGOLAZIONE && s->Gemella && s->Gemella->IdSezione != -1) s->Gemella->SetMacchina(id);
        s->AltezzaMaxMonoblocco = AltezzaMaxMonoblocco;
    };
    if (PosRipresa != -1) {
        for (int i = 0; i < PosRipresa; ++i) {
            CBaseSect* s = GetSezione(i);
            // A coil before a return part just added must be calculated again.
            if (RipresaAppenaInserita && s->IdSezione >= SezBatteriaEvap && s->IdSezione <= SezBatteriaCalda)
                s->Valida = 0;
            if (IDMacchina >= 0) s->SetMacchina(IDMacchina);
        }
        if (IDMacchina >= 0)
            for (int i = PosRipresa; i < GetNumSezioni(); ++i)
                applica(GetSezione(i), IDMacchina);
        RipresaAppenaInserita = false;
    } else {
        for (CBaseSect* s : ListaSezioni)
            applica(s, IDMacchina);
    }
    // The coils the machine left not calculated are calculated again.
    CalcolaBatterieDellUnita(*this);
    return true;
}

} // namespace zan
