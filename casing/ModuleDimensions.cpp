// The module drawings rebuilt from their sections: every valid module's
// drawing entries and CAD objects are emptied and each section adds its own
// again at its start x, the return line's entities shifted up (or across)
// onto the supply line where the unit is built in one piece.
#include "casing/ModuleRecords.h"
#include "offer/Offer.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"

#include <algorithm>

namespace zan {

namespace {

bool isRecuperatore(int tipo) {
    return tipo == SezRecuperatoreStatico || tipo == SezRecuperatoreRotativo;
}

// The 0-based index of a section from its stored position.
int indice(const CBaseSect* s) {
    return s->Posizione - 1;
}

bool stessoPiano(const CBaseSect* s, const infoPannelliSezione& m) {
    return (s->OnTop != 0) == (m.OnTopModulo != 0);
}

// Clears the flag on every way out.
struct FlagQuote {
    unsigned char& flag;
    explicit FlagQuote(unsigned char& f) : flag(f) { flag = 1; }
    ~FlagQuote() { flag = 0; }
    FlagQuote(const FlagQuote&) = delete;
    FlagQuote& operator=(const FlagQuote&) = delete;
};

} // namespace

double COffer::AggiungiLunghezzaVentilatore(const infoPannelliSezione& m, double x) const {
    if (m.TipoModulo != 1 || m.Sezioni.empty() || !m.Sezioni.front()) return x;
    CBaseSect* s = m.Sezioni.front();
    if (s->IdSezione != SezVentilatore) return x;
    const auto* v = dynamic_cast<const CVentMandata*>(s);
    if (!v || !v->IsLarghezzaDoppioEccessiva()) return x;
    return x + std::max(0, s->GetLunghezza());
}

double COffer::GetOffsetVerticaleSezione(const CBaseSect* S, double* base,
                                         const infoPannelliSezione& m) const {
    if (!S) return 0;
    const bool stesso = stessoPiano(S, m);
    if (TipoCostruzione != 1 && stesso) return 0;
    if (!S->OnTop && !(Verticale && indice(S) <= PosRipresa)) return 0;
    const double P = GetProfiloSerie(-1);
    if (RipresaAffiancata) {
        const double shift = GetBaseEsterna(S->Posizione) + P;
        if (base) *base = shift;
        return shift;
    }
    const double v = P + GetAltezzaEsterna(99);
    if (base) *base = v;
    if (ModoDimensioniPareti == 1) return v;
    return stesso ? v + 25 : GetAltezzaInternaModulo();
}

void COffer::SpostaQuoteSezione(const CBaseSect* S, infoPannelliSezione& m, double shift,
                                size_t primoOggettoCad, size_t primoDisegno) const {
    if (!ModoEsecutivo || !(shift > 0) || !S) return;
    const bool stesso = stessoPiano(S, m);
    if (TipoCostruzione != 1 && stesso) return;
    const int i = indice(S);
    // A lower section of a stacked unit up to the split: only in a module of
    // the other deck.
    const bool casoVerticale = Verticale && !S->OnTop && i <= PosRipresa;
    if (casoVerticale && stesso) return;
    if (PosRipresa >= 0 && i == PosRipresa + 1) return;
    const bool sopra = S->OnTop != 0;
    // Beside the supply line the plan views (above 3) move and the
    // elevations of an upper section go; on top the elevations and end views
    // move and, for what comes from above, the plan views go.
    auto sposta = [&](short vista) { return RipresaAffiancata ? vista > 3 : vista <= 3; };
    auto nascondi = [&](short vista) {
        if (sposta(vista)) return false;
        return RipresaAffiancata ? sopra : (sopra || casoVerticale);
    };
    for (size_t k = primoOggettoCad; k < m.OggettiCad.size(); ++k) {
        infoOggettiCad& o = m.OggettiCad[k];
        if (sposta(o.vista)) {
            o.Y1 += shift;
            o.Y2 += shift;
            // A kind-5 dimension keeps two further heights in X2 and parametro.
            if (o.tipo == 5) {
                o.X2 += shift;
                o.parametro += shift;
            }
        } else if (nascondi(o.vista)) {
            o.flagRiserva = 1;
            o.valoreRiserva = -999;
        }
    }
    for (size_t k = primoDisegno; k < m.Disegni.size(); ++k) {
        infoDwg& e = m.Disegni[k];
        if (sposta(e.vista)) {
            // An entry placed relative to an earlier one follows its reference.
            if (e.riferimentoY <= 0) e.offsetY += shift;
        } else if (nascondi(e.vista)) {
            e.flag[1] = 1;
            e.valoreRiserva = -999;
        }
    }
}

int COffer::CalcolaQuoteModuli() {
    FlagQuote flag(QuoteModuliInCalcolo);
    const bool sovrappostaDaPos = Sovrapposta && PosSovrapposta != -1;
    const int latoSalvato = latoispezione;
    CBaseSect* R = PosRipresa >= 0 ? GetSezione(PosRipresa) : nullptr;
    const double P = GetProfiloSerie(-1);
    const bool miscelaAlta = CheckMiscelaRipresaVerticale();
    bool miscelaVista = false;
    const int nVano = GetNumModuliVanoTecnico();
    const int nOrdinari = int(Moduli.size()) - nVano;

    for (int mi = 0; mi < nOrdinari; ++mi) {
        infoPannelliSezione& m = Moduli[size_t(mi)];
        if (!m.Valido) continue;
        const double lunghezza = m.LunghezzaInterna, altezza = m.AltezzaModulo;
        if (TipoCostruzione == 1) m.AltezzaModulo = 0;
        m.Disegni.clear();
        m.OggettiCad.clear();
        double f = 0, g = 0, somma = 0;
        bool altroPiano = false;
        // A copy: a section's drawing may not change which sections the module holds.
        const std::vector<CBaseSect*> sezioni = m.Sezioni;
        for (CBaseSect* S : sezioni) {
            if (!S) continue;
            const int T = S->IdSezione;
            const bool sopra = S->OnTop != 0;
            const int i = m_sezioni.IndiceDi(S);
            if (!stessoPiano(S, m)) {
                const bool prendi =
                    Verticale || T == SezCameraMiscela3 || isRecuperatore(T) || TipoCostruzione == 1 ||
                    sovrappostaDaPos ||
                    (T == SezCameraMiscela && sopra && i == UltimaSopraRipresa &&
                     UltimaSopraRipresa == PrimaSopraRipresa + 1 && R && R->GetTipoBasamento() != 0);
                if (!prendi) continue;
            }
            const bool dopoRipresa = PosRipresa >= 0 && i == PosRipresa + 1;
            // The return line's x runs in f, the supply line's in g.
            const bool suF = sopra || (Verticale && PosRipresa >= mi);
            if (TipoCostruzione == 1 && RipresaAffiancata) latoispezione = sopra ? 0 : 1;
            if (TipoCostruzione == 1 && !Verticale && dopoRipresa) f = g = std::max(f, g);
            if (T == SezGiunzione) {
                g = 0;
            } else {
                if (!stessoPiano(S, m) && !altroPiano) {
                    altroPiano = true;
                    somma = 0;
                }
                m.LunghezzaInterna =
                    TipoCostruzione != 1 ? AggiungiLunghezzaVentilatore(m, somma) : (suF ? f : g);
                // The sections read their start in the module from InizioSezione.
                m.InizioSezione = m.LunghezzaInterna;
                const int tipoModulo = m.TipoModulo;
                const unsigned char onTop = m.OnTopModulo;
                const short modo = ModoDivisioneMiscela;
                const bool miscela = T == SezCameraMiscela3;
                if ((miscela && Verticale && !m.OnTopModulo &&
                     ((modo == 2 && miscelaAlta && AltezzaMaxTrasporto < AltezzaMacchina) ||
                      (modo == 1 && miscelaAlta))) ||
                    (miscelaVista && miscela && !m.OnTopModulo && !Verticale && modo == 1 && miscelaAlta) ||
                    (isRecuperatore(T) && m.OnTopModulo && m.TipoModulo == 0 && !Verticale && miscelaAlta))
                    m.TipoModulo = 1;
                const double shift = GetOffsetVerticaleSezione(S, nullptr, m);
                const size_t oggetti = m.OggettiCad.size(), disegni = m.Disegni.size();
                S->BuildDisegnoModulo(&m);
                // The production drawing places every module at its own
                // position (PosZ for an upper module of a stacked unit), so
                // only a one-piece unit (construction kind 1), whose module
                // holds both decks, has its upper sections' entities moved;
                // moving those of an upper module too would lift its contents
                // above its roof.
                if (TipoCostruzione == 1) SpostaQuoteSezione(S, m, shift, oggetti, disegni);
                m.TipoModulo = tipoModulo;
                m.OnTopModulo = onTop;
                if (miscela) miscelaVista = true;
            }
            const int len = std::max(0, S->GetLunghezza());
            if (TipoCostruzione == 1) {
                if (dopoRipresa) {
                    f += len;
                    g += len;
                } else if (suF) {
                    f += len;
                } else {
                    g += len;
                }
            }
            if (m.TipoOrigine > 1 && isRecuperatore(T))
                somma += len - S->GetLunghezzaReale() - P;
            else
                somma += len;
        }
        m.LunghezzaInterna = lunghezza;
        m.AltezzaModulo = altezza;
    }
    latoispezione = latoSalvato;

    if (VanoTecnico) {
        for (size_t k = size_t(std::max(0, nOrdinari)); k < Moduli.size(); ++k) {
            Moduli[k].Disegni.clear();
            Moduli[k].OggettiCad.clear();
        }
        CalcolaPannelliSoloLamiera();
    }
    return 0;
}

} // namespace zan
