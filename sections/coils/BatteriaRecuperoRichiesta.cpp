// The run-around pair's request to the coil component (call 6).
#include "sections/coils/BatteriaRecuperoRichiesta.h"

#include "casing/EuroventCoefficients.h"
#include "components/coilcalc/CoilBlocks.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/coils/BatteriaRecuperoSect.h"
#include "sections/coils/BatteriaRichiesta.h"

#include <cmath>
#include <utility>

namespace zan {

namespace q = coilcalc::ricCoppia;
using coilcalc::RichiestaCoppia;

namespace {

// Positions of coil B: coil A's + 10.
constexpr int B(int posizioneA) {
    return posizioneA + q::kScartoB;
}

// Each half passes through quint16 so that a negative short cannot spread its sign bits into the
// other half. Material 1 with SelAletta 110 gives 65536 + 110 = 65646; -1 in both gives
// 0xFFFFFFFF, the value the row's load stores for a coil without a fin item.
unsigned int VoceAlettaSezione(const CBatteriaRecuperoSect& s) {
    return (quint32(quint16(s.TipoAl)) << 16) | quint16(s.SelAletta);
}

// The fins of an item (material << 16 | thickness x 1000) into the two
// positions, with the P40 rules of thick fins.
void AletteDaVoce(RichiestaCoppia& r, int posMateriale, int posSpessore, unsigned int voce, int geometria,
                  double passo) {
    const AletteRichiesta a = AletteDellaRichiesta(geometria, int(voce), passo);
    r[posMateriale] = a.materiale;
    r[posSpessore] = a.spessore;
}

struct Tubo {
    int materiale = 0;
    double parete = 0;
    int telaio = -1; // the frame the tube forces; -1 none
};

// Types come in pairs that share the walls and differ in material: 2 and 5, 3 and 6. Geometry 2
// thins the wall of these four types alone. Type 5 on geometry 2 gives material 1, wall 0.4 and no
// forced frame; type 8 gives material 2, wall 0.6 and frame 1 on any geometry. An unlisted type
// gives material 0 and wall 0.
Tubo TuboDiTipo(int tipoTubo, int geometria) {
    const bool p3012 = geometria == 2;
    switch (tipoTubo) {
    case 2:
    case 5:
        return {tipoTubo == 5 ? 1 : 0, p3012 ? 0.4 : 0.75};
    case 3:
    case 6:
        return {tipoTubo == 6 ? 1 : 0, p3012 ? 0.6 : 1.0};
    case 4:
        return {1, 0};
    case 7:
        return {4, 1.5};
    case 8:
    case 9:
        return {2, tipoTubo == 8 ? 0.6 : 1.0, 1};
    case 10:
    case 11:
        return {3, tipoTubo == 10 ? 0.6 : 1.0, 2};
    default:
        return {0, 0};
    }
}

// The rows position doubles as the mode switch: 4.0 replaces the coil's own rows when the mode is
// on, the section is on the catalogue and EFFMIN is above 0. Both coils are judged by the
// calculating section's flag and EFFMIN, so a pair never mixes the two modes.
double ModoEfficienza(const CBatteriaRecuperoSect& s, const OpzioniRichiestaRecupero& o, double ranghi) {
    return o.efficienzaMinima && s.FlagCatalogo == 1 && s.EFFMIN > 0 ? 4.0 : ranghi;
}

} // namespace

OpzioniRichiestaRecupero OpzioniRichiestaRecupero::DellaSezione(const CBatteriaRecuperoSect& s) {
    OpzioniRichiestaRecupero o;
    o.efficienzaMinima = s.IsErP();
    return o;
}

double RapportoPressioneRecupero(double pressionePa) {
    // A flow of 1.0 makes the component's corrected flow the bare factor, which can then multiply
    // the flows of both coils.
    return coilcalc::PortataAriaComponente(1.0, pressionePa);
}

int AltezzaInTubi(double altezza, int tipoBatt) {
    const int p = PassoTubiRecupero(tipoBatt);
    // Converting a NaN or an infinity to int is undefined, so such a height ends here as 0.
    if (!std::isfinite(altezza)) return 0;
    // The order of the operations does the rounding: the integer division drops the incomplete
    // pitch before the multiplication restores millimetres. A height below one pitch gives 0.
    return int(altezza) / p * p;
}

// The geometry is read back from the request, so GeometriaA must be written before this call. The
// frame code must be taken from s.MATTELAIO after it, because a tube of types 8 to 11 changes that
// field here.
bool GetTuboA(RichiestaCoppia& r, CBatteriaRecuperoSect& s) {
    const Tubo t = TuboDiTipo(s.TipoTubo, int(r[q::GeometriaA]));
    r[q::MaterialeTuboA] = t.materiale;
    r[q::SpessoreTuboA] = t.parete;
    if (t.telaio >= 0) s.MATTELAIO = t.telaio;
    return true;
}

bool GetTuboB(RichiestaCoppia& r, CBatteriaRecuperoSect& s, CBatteriaRecuperoSect* partner) {
    const Tubo t = TuboDiTipo(partner ? partner->TipoTubo : s.TipoTuboRec, int(r[B(q::GeometriaA)]));
    r[B(q::MaterialeTuboA)] = t.materiale;
    r[B(q::SpessoreTuboA)] = t.parete;
    // The frame follows the coil that owns the tube. Types without a forced frame leave -1 here,
    // and the frame already chosen stays.
    if (t.telaio >= 0) (partner ? partner->MATTELAIO : s.telaioRec) = t.telaio;
    return true;
}

void GetAletteA(RichiestaCoppia& r, const CBatteriaRecuperoSect& s) {
    AletteDaVoce(r, q::MaterialeAletteA, q::SpessoreAletteA, VoceAlettaSezione(s), s.TipoBatt, s.PassoAlette);
}

void GetAletteB(RichiestaCoppia& r, const CBatteriaRecuperoSect& s, const CBatteriaRecuperoSect* partner) {
    // The partner keeps its item in two halves, TipoAl and SelAletta, which are packed first;
    // SELALETTAREC is already packed.
    if (partner)
        AletteDaVoce(r, B(q::MaterialeAletteA), B(q::SpessoreAletteA), VoceAlettaSezione(*partner),
                     partner->TipoBatt, partner->PassoAlette);
    else
        AletteDaVoce(r, B(q::MaterialeAletteA), B(q::SpessoreAletteA), s.SELALETTAREC, s.TipoBattRec,
                     s.PassoAletteRec);
}

void AletteDaEntrata(RichiestaCoppia& r, int posMateriale, int posSpessore, int tipoAletta, double passo,
                     int geometria, double spessoreBase) {
    // Entries 0 to 3 give materials 1 to 4, and entries 4 to 7 give the same four again: entry 5
    // gives 5 - 3 = 2, as entry 1 does.
    r[posMateriale] = tipoAletta < 4 ? tipoAletta + 1 : tipoAletta - 3;
    double spessore = spessoreBase;
    // The pitch is compared in whole millimetres, so 4.5 counts as 4 and does not pass a limit of
    // "above 4". A pitch that is not finite counts as 0 and never thickens the fin.
    const int p = std::isfinite(passo) ? int(passo) : 0;
    bool spesse = false;
    switch (geometria) {
    case 1:
        // On geometry 1, entry 0 turns thick from 6 mm and the other entries from 5 mm: at 5 mm
        // entry 0 keeps the base thickness while entry 1 goes to 0.2.
        spesse = (p > 4 && tipoAletta != 0) || (p > 5 && tipoAletta == 0);
        break;
    case 2:
    case 13:
        spesse = p > 4;
        break;
    case 94:
        spesse = p > 3;
        break;
    default:
        break;
    }
    if (spesse) spessore = 0.2;
    // The entry has the last word over the pitch rule: entry 5 is 0.25 even where the pitch has
    // just set 0.2, and entries 4, 6 and above are 0.2 at any pitch.
    if (tipoAletta == 5)
        spessore = 0.25;
    else if (tipoAletta == 4 || tipoAletta > 5)
        spessore = 0.2;
    r[posSpessore] = spessore;
}

void GetSafetyEurovent(RichiestaCoppia& r, const CBatteriaRecuperoSect& s) {
    infoCfgCoeffEurovent c;
    // This overwrites the section's own safety factor, so it must run after that one is written.
    // Without an offer, a row or a value above 0, the section's factor stands.
    if (s.Offerta && s.Offerta->GetCoeffEurovent(c) && c.SAFETY_BR > 0) r[q::FattoreSicurezza] = c.SAFETY_BR;
}

DimUnitaRec GetDimUnitaRec(const CBatteriaRecuperoSect& s, const ModelloUnitaRec* modello) {
    DimUnitaRec d;
    const COffer* o = s.Offerta;
    if (modello) {
        const double pareti = o ? o->GetSpessorePareti(-1) : 0;
        d.larghezza = modello->BMacchina + pareti;
        d.altezza = modello->HMacchina + pareti;
    }
    // One unusable side discards both, so that width and height come from the same source. The
    // negated comparison also catches NaN. Without an offer the result is 0 by 0, which the
    // request options read as no size given.
    if (!(d.larghezza > 0) || !(d.altezza > 0)) {
        d.larghezza = o ? o->GetBaseConPareti(s.Posizione) : 0;
        d.altezza = o ? o->GetAltezzaConPareti(s.Posizione) : 0;
    }
    return d;
}

RichiestaCoppia RichiestaRecupero(CBatteriaRecuperoSect& s, CBatteriaRecuperoSect* partner,
                                  const OpzioniRichiestaRecupero& opzioni) {
    const COffer* o = s.Offerta;
    // Without an offer the standard pressure is assumed, which leaves the air flows practically
    // unchanged.
    const double rapporto = RapportoPressioneRecupero(o ? o->PressioneAria : 101325);
    const bool facciaPiena = opzioni.facciaPiena && s.FlagCatalogo == 1;
    const bool catalogo = s.FlagCatalogo == 1;

    // 1: the constant positions.
    s.SiglaRec.clear();
    RichiestaCoppia r{};
    for (int p : q::kPosizioniAUno)
        if (p != 77) r[p] = 1.0;

    // 2, 3: glycol, circuits or the liquid drop limit.
    r[s.TipoGlic == 0 || s.TipoGlic == 2 ? q::Glicole02 : q::Glicole13] = s.PercGlicole;
    // The glycol type is split over two choices: the position that takes the percentage and this
    // code. Types 0 and 1 give code 1, types 2 and 3 code 2; type 2 at 30 % puts 30 in Glicole02
    // and 2 here.
    if (s.PercGlicole > 0) r[q::TipoGlicole] = s.TipoGlic < 2 ? 1 : 2;
    if (s.NCMANDATA > 0) r[q::CircuitiA] = s.NCMANDATA;
    if (s.NCRIPRESA > 0) r[B(q::CircuitiA)] = s.NCRIPRESA;
    if (s.TipoCircuiti == 0)
        r[q::DpFluidoMaxA] = s.CIRCUITIDPMAX;
    else
        r[q::CircuitiA] = s.CIRCUITIDPMAX;

    // 4: the loop flow (0: the component chooses it).
    r[q::PortataFluidoA] = r[B(q::PortataFluidoA)] = s.PORTATALIQVER;

    // 5 to 8: coil A.
    r[q::PortataAriaA] = s.PortataAria * rapporto;
    r[q::TempAriaA] = s.Tgin;
    r[q::UmiditaA] = s.Umgin;
    r[q::LarghezzaA] = s.Base1;
    r[q::AltezzaA] = s.Alt1;
    // Must follow the plain face sizes, which it replaces with those of the unit at the section's
    // position.
    if (facciaPiena) {
        r[q::DimensioniInterne] = 1.0;
        r[q::LarghezzaA] = o ? o->GetBaseConPareti(s.Posizione) : 0;
        r[q::AltezzaA] = o ? o->GetAltezzaConPareti(s.Posizione) : 0;
        r[46] = r[47] = 0;
    }
    r[q::RanghiA] = ModoEfficienza(s, opzioni, s.Ranghi);
    r[q::PassoAletteA] = s.PassoAlette;
    r[q::GeometriaA] = s.TipoBatt;
    // The list entry fills the fin positions first, with a base thickness of 0 for coil A; on the
    // catalogue the fin item then replaces both values.
    AletteDaEntrata(r, q::MaterialeAletteA, q::SpessoreAletteA, s.TipoAletta, s.PassoAlette, s.TipoBatt, 0);
    if (catalogo) GetAletteA(r, s);
    GetTuboA(r, s);
    r[q::TelaioA] = CodiceTelaioRichiesta(s.MATTELAIO);

    // 9: price, tolerance and the minimum efficiency.
    r[q::MoltiplicatorePrezzo] = CBatteriaRecuperoSect::GetMoltiplicatoreDbm();
    r[77] = 1.0;
    r[q::Tolleranza] = s.TOLLERANZA;
    // EFFMIN is sent even when it is 0; the rows then keep their own number, because
    // ModoEfficienza asks for a value above 0.
    if (opzioni.efficienzaMinima && catalogo) r[q::EfficienzaMinima] = s.EFFMIN;

    if (!partner) {
        // 11: coil B is the section's second coil.
        r[B(q::PortataAriaA)] = s.PortataRec * rapporto;
        r[B(q::TempAriaA)] = s.TginRec;
        r[B(q::UmiditaA)] = s.UmginRec;
        r[B(q::LarghezzaA)] = s.BaseRec;
        r[B(q::AltezzaA)] = s.AltezzaRec;
        if (facciaPiena) {
            r[q::DimensioniInterne] = 1.0;
            // Each side falls back on its own: the size given in the options, then the unit's at
            // this section's position, then 0 without an offer.
            r[B(q::LarghezzaA)] = opzioni.larghezzaUnitaRec > 0 ? opzioni.larghezzaUnitaRec
                                  : o                           ? o->GetBaseConPareti(s.Posizione)
                                                                : 0;
            r[B(q::AltezzaA)] = opzioni.altezzaUnitaRec > 0 ? opzioni.altezzaUnitaRec
                                : o                         ? o->GetAltezzaConPareti(s.Posizione)
                                                            : 0;
            r[66] = r[67] = 0;
        }
        r[B(q::RanghiA)] = ModoEfficienza(s, opzioni, s.RanghiRec);
        r[B(q::PassoAletteA)] = s.PassoAletteRec;
        r[B(q::GeometriaA)] = s.TipoBattRec;
        AletteDaEntrata(r, B(q::MaterialeAletteA), B(q::SpessoreAletteA), s.TipoAlettaRec, s.PassoAletteRec,
                        s.TipoBattRec, s.TipoAlettaRec > 1 ? 0.12 : 0.115);
        if (catalogo) {
            r[B(q::MaterialeAletteA)] = coilcalc::MaterialeVoce(int(s.SELALETTAREC));
            r[B(q::SpessoreAletteA)] = RoundTo(coilcalc::SpessoreVoceMm(int(s.SELALETTAREC)), 2);
            GetAletteB(r, s, nullptr);
        }
        GetTuboB(r, s, nullptr);
        r[B(q::TelaioA)] = CodiceTelaioRichiesta(s.telaioRec);
        // The return-air coil of a one-section pair is its own coil: the
        // outdoor coil is coil A.
        if (s.TipoRecupero == CBatteriaRecuperoSect::kRuoloRipresa) {
            // Exchanges two runs of positions with their twins 10 higher, such as geometry 29 with
            // 39 and tube material 32 with 42. It must come after both coils are complete, or a
            // later write would land on the wrong coil. A run may not exceed ten positions, or it
            // would overlap its twin. The section's fields are not exchanged.
            for (int i = q::PortataAriaA; i <= q::PortataFluidoA; ++i)
                std::swap(r[i], r[B(i)]);
            for (int i = q::GeometriaA; i <= q::TelaioA; ++i)
                std::swap(r[i], r[B(i)]);
        }
    } else {
        // 12: the two sections take each other's coil; coil B is the partner's.
        CBatteriaRecuperoSect& p = *partner;
        p.PortataRec = s.PortataAria;
        p.TginRec = s.Tgin;
        p.UmginRec = s.Umgin;
        p.BaseRec = s.Base1;
        p.AltezzaRec = s.Alt1;
        p.RanghiRec = s.Ranghi;
        p.PassoAletteRec = s.PassoAlette;
        p.TipoBattRec = s.TipoBatt;
        p.TipoAlettaRec = s.TipoAletta;
        p.TipoTuboRec = s.TipoTubo;
        // GetTuboA has already run, so the partner receives the frame that coil A's tube may have
        // forced.
        p.telaioRec = s.MATTELAIO;
        p.TipoGlic = s.TipoGlic;
        p.PercGlicole = s.PercGlicole;
        p.CIRCUITIDPMAX = s.CIRCUITIDPMAX;

        // The section keeps the partner's flow as it is; the pressure factor goes into the request
        // alone, so building the request again does not apply it twice.
        s.PortataRec = p.PortataAria;
        r[B(q::PortataAriaA)] = s.PortataRec * rapporto;
        s.TginRec = p.Tgin;
        r[B(q::TempAriaA)] = s.TginRec;
        s.BaseRec = p.Base1;
        r[B(q::LarghezzaA)] = s.BaseRec;
        s.AltezzaRec = p.Alt1;
        r[B(q::AltezzaA)] = s.AltezzaRec;
        // A two-section pair takes coil B's face from the unit at the partner's position; the
        // second-coil size of the options is not read here.
        if (facciaPiena) {
            r[q::DimensioniInterne] = 1.0;
            r[B(q::LarghezzaA)] = o ? o->GetBaseConPareti(p.Posizione) : 0;
            r[B(q::AltezzaA)] = o ? o->GetAltezzaConPareti(p.Posizione) : 0;
            r[66] = r[67] = 0;
        }
        s.UmginRec = p.Umgin;
        r[B(q::UmiditaA)] = s.UmginRec;
        s.RanghiRec = p.Ranghi;
        r[B(q::RanghiA)] = ModoEfficienza(s, opzioni, s.RanghiRec);
        s.PassoAletteRec = p.PassoAlette;
        r[B(q::PassoAletteA)] = s.PassoAletteRec;
        s.TipoBattRec = p.TipoBatt;
        r[B(q::GeometriaA)] = s.TipoBattRec;
        s.TipoAlettaRec = p.TipoAletta;
        AletteDaEntrata(r, B(q::MaterialeAletteA), B(q::SpessoreAletteA), s.TipoAlettaRec, s.PassoAletteRec,
                        s.TipoBattRec, s.TipoAlettaRec > 1 ? 0.12 : 0.115);
        if (catalogo) GetAletteB(r, s, &p);
        s.TipoTuboRec = p.TipoTubo;
        // Must come before telaioRec is copied: a partner tube of type 10 sets the partner's
        // MATTELAIO to 2 here, and both telaioRec and the frame code then follow it.
        GetTuboB(r, s, &p);
        s.telaioRec = p.MATTELAIO;
        r[B(q::TelaioA)] = CodiceTelaioRichiesta(s.telaioRec);
    }

    // 13, 14: safety, separator and the summer check (its states as the
    // sections hold them, never exchanged).
    r[q::FattoreSicurezza] = s.safety;
    // Separator codes 40, 41 and 42 become 50, 53 and 54; any other value leaves the position as
    // the constants made it.
    switch (s.Separatore) {
    case 40:
        r[q::Separatore] = 50;
        break;
    case 41:
        r[q::Separatore] = 53;
        break;
    case 42:
        r[q::Separatore] = 54;
        break;
    default:
        break;
    }
    if (s.VERIFICA) {
        r[q::VerificaEstiva] = 1.0;
        r[q::EstateTempAriaA] = s.TginEstate;
        r[q::EstateUmiditaA] = s.UmginEstate;
        r[q::EstateTempAriaB] = s.TginRecEstate;
        r[q::EstateUmiditaB] = s.UmginRecEstate;
    }
    // 15: the unit's Eurovent safety factor, when its row gives one.
    GetSafetyEurovent(r, s);
    return r;
}

} // namespace zan
