// The section's part of the module drawing: the inclined plate of a door
// leaf, the flange connection of product line 2, the inspection doors and
// the fan's hatched strip, with the small drawing hooks of the base section.
#include "foundation/config/BrandConfiguration.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace zan {

namespace {

// The lift of a door leaf's plate over the wall line, mm.
constexpr double Sollevamento = 66.79;
// A right angle as the plate figure takes it.
constexpr double AngoloRetto = 1.57075;
// The step of the hatched strip (45 degrees), mm.
constexpr double PassoTratteggio = 21.21;

bool finiti(std::initializer_list<double> v) {
    return std::all_of(v.begin(), v.end(), [](double d) { return std::isfinite(d); });
}

bool isUnitOwner(int posizione) {
    return posizione == 88 || posizione == 99 || posizione == 1000;
}

} // namespace

void AddOggettoCadInclinato(COffer* unit, infoPannelliSezione* module, double x, double lunghezza,
                            int posizione, int lato, bool specchiata, bool vano, bool piana, double spessore,
                            bool rialzata, double labbro, bool apertaFine) {
    if (!unit || !module) return;
    infoOggettiCad o;
    o.vista = 4;
    o.tipo = 1;
    o.gruppo = unit->GetNuovoGruppoCad();
    o.proprietario = short(posizione);
    if (!finiti({x, lunghezza, spessore, labbro})) {
        qWarning("Inclined plate of position %d: a value that is not finite, nothing drawn", posizione);
        return;
    }

    const double P = unit->GetProfiloSerie(-1);
    // 1. The wall half less the plate thickness.
    const double s = unit->GetSpessorePareti(int(module->SpessoreModulo)) / 2 - spessore;
    // 2. A plate shorter than the lift stands upright (the ratio is held at 1).
    double a = 0;
    if (!piana) {
        const double ratio = lunghezza != 0 ? std::clamp(Sollevamento / lunghezza, -1.0, 1.0) : 1.0;
        a = std::asin(ratio);
        if (!specchiata) a = -a;
    }
    const double a2 = AngoloRetto - a;
    // 3. The lips.
    const double u = labbro > 0 ? labbro : spessore;
    // 4. The layer of the section, or the unit's own.
    CBaseSect* sezione = posizione >= 1 ? unit->GetSezione(posizione - 1) : nullptr;
    if (!sezione && !isUnitOwner(posizione)) return;
    o.layer = sezione ? sezione->GetLayerCad() : QStringLiteral("int");
    // 5. The width the plate stands on.
    double w = unit->GetBaseConPareti(posizione);
    if (module->BaseModulo > 0 && unit->TipoCostruzione == 0)
        w = module->BaseModulo + 2 * (module->OffsetTelaio < 0 ? P : module->OffsetTelaio);
    if (unit->RipresaAffiancata && unit->PosCambioPiano != -1 && posizione == unit->PosCambioPiano + 2 &&
        lato == 0)
        w = unit->GetLarghezzaUta();
    // 6. Lifted by the caller or by the section.
    const bool c = sezione && !piana ? sezione->IsRialzata(false) : false;
    const bool sollevata = rialzata || c;
    // 7. The plate's ends along X.
    double E = x + lunghezza;
    if (!piana && !specchiata) E = std::cos(a) * lunghezza + x;
    const double X0 = E - std::cos(a) * lunghezza;
    // 8. The base level.
    double Y0 = (lato == 1 || posizione == 88) ? 0 : w;
    if (sollevata) {
        if (piana) {
            const double d = Sollevamento - s + Sollevamento;
            Y0 = lato == 1 ? Y0 - d : Y0 + d;
        } else {
            Y0 = lato == 1 ? Y0 + s : Y0 - s;
        }
    }
    // 9. The technical compartment's row, further by the compartment offset
    // when the compartment lies on side 0, as the production drawing raises
    // its plan (none in product line 2).
    if (vano && !unit->RipresaAffiancata)
        Y0 += unit->AltezzaDisegnoProduzione() +
              (unit->IsLatoVanoTecnico(0) ? unit->GetOffsetVanoTecnico() : 0);
    // 10. A lifted plate turns to the other side.
    if (sollevata) lato = lato == 1 ? 0 : 1;
    const double k = lato != 1 ? 1 : -1;
    CArrayCad& cad = module->OggettiCad;
    const double ca = std::cos(a), sa = std::sin(a), ca2 = std::cos(a2), sa2 = std::sin(a2);
    // 11. The plate's face.
    o.X1 = X0;
    o.X2 = E;
    o.Y2 = Y0;
    o.Y1 = Y0 + k * sa * lunghezza;
    if (piana || !specchiata) {
        o.Y1 += Sollevamento * k;
        o.Y2 = Y0 + Sollevamento * k;
    }
    cad.Add(o);
    // 12. The plate's start edge.
    o.X2 = (piana || specchiata) ? E - ca * lunghezza : x;
    o.X1 = o.X2 - ca2 * s;
    if (lato != 0) {
        o.Y2 = o.Y2 - sa * lunghezza;
        o.Y1 = o.Y2 + sa2 * s;
    } else {
        o.Y2 = o.Y1;
        o.Y1 = o.Y1 - sa2 * s;
    }
    cad.Add(o);
    // 13. The first lip (with an open end: the whole face instead).
    const double V = -k, Z = -V;
    if (apertaFine) {
        infoOggettiCad f = o;
        f.X2 = o.X1 + ca * lunghezza;
        f.Y2 = o.Y1 + V * lunghezza * sa;
        cad.Add(f);
    }
    o.X2 = o.X1 + ca * u;
    o.Y2 = o.Y1 + V * u * sa;
    if (!apertaFine) cad.Add(o);
    // 14 to 18. The thickness, the far face, the thickness, the second lip
    // and the wall half, each from the previous end.
    auto segue = [&](double dx, double dy, bool aggiungi) {
        o.X1 = o.X2;
        o.Y1 = o.Y2;
        o.X2 = o.X1 + dx;
        o.Y2 = o.Y1 + dy;
        if (aggiungi) cad.Add(o);
    };
    {
        const double ex = o.X2, ey = o.Y2;
        o.X1 = ex - ca2 * spessore;
        o.Y1 = ey + V * spessore * sa2;
        o.X2 = ex;
        o.Y2 = ey;
        cad.Add(o);
        // 15 starts where 14 starts.
        o.X2 = o.X1;
        o.Y2 = o.Y1;
    }
    const double L2 = lunghezza - 2 * u;
    segue(ca * L2, V * L2 * sa, true);
    segue(ca2 * spessore, Z * spessore * sa2, true);
    segue(ca * u, V * u * sa, !apertaFine);
    segue(ca2 * s, Z * s * sa2, true);
}

void CBaseSect::AddLamiera(COffer* unit, infoPannelliSezione* module, double x, double lunghezza,
                           int posizione, int lato, bool specchiata, bool vano, bool piana, double spessore) {
    AddOggettoCadInclinato(unit, module, x, lunghezza, posizione, lato, specchiata, vano, piana, spessore,
                           false, 0, false);
}

bool CBaseSect::BuildDisegnoModulo(infoPannelliSezione* module) {
    return AddFlangiaCollegamento(module, true);
}

bool CBaseSect::AddFlangiaCollegamento(infoPannelliSezione* module, bool disegna) {
    // 1. Product line 2 with a flange length only.
    if (GetLineaProdotto() != 2 || !Offerta) return false;
    const double F = GetConfigNumber(QStringLiteral("LENFLANGECONN"));
    if (!(F > 0) || !std::isfinite(F)) return false;
    COffer& u = *Offerta;
    const int lato = u.latoispezione;
    // 2. The splitting mixing box of a stacked unit inspected from side 0.
    const bool V8 = u.Verticale && IdSezione == SezCameraMiscela3 && lato == 0;
    const bool inizio = IsPrimaSezione(), fine = IsUltimaSezione();
    // 3. Inside its run.
    if (!fine && !inizio && !V8) return false;
    // 4. The end that carries no flange on the inspection side.
    if (u.GetNumSezioni() > 1) {
        if (u.Verticale) {
            if (IdSezione != SezCameraMiscela3 && ((fine && lato == 0) || (inizio && lato == 0)))
                return false;
        } else {
            if (inizio && lato == 1) {
                CBaseSect* n = GetSezioneSuccessiva(1, false);
                const bool ventilatorePlenum = IdSezione == SezVentilatore && n &&
                                               n->IdSezione == SezPlenumVuoto && u.GetNumSezioni() < 3;
                if (!ventilatorePlenum) return false;
            }
            if (fine && Posizione > 1 && lato == 0) return false;
        }
    }
    // 6. Only the answer.
    if (!disegna || !module) return true;
    if ((IdSezione == SezCameraMiscela || IdSezione == SezCameraMiscela2) && (inizio || fine)) return true;

    // 7. The elevation rectangle.
    const double P = u.GetProfiloSerie(-1);
    infoOggettiCad o;
    o.tipo = 2;
    o.vista = 1;
    o.layer = GetLayerCad();
    o.proprietario = short(u.HasSezioniSopra() ? -1 : Posizione);
    double S = module->PosZ > 0 ? 0 : module->LunghezzaInterna;
    const bool inverso = InversioneFlusso && FlussoInverso;
    if (inverso) S -= 2 * P;
    if ((fine && Posizione > 1) || (IsSezioneIsolata() && lato == 1)) {
        o.X1 = 2 * P + S + GetLunghezza();
        if (IdGruppo > 0) o.X1 = inverso ? LunghezzaGruppo : QuotaLunghezzaGruppo + module->LunghezzaInterna;
        if (u.Verticale && Posizione == 1) {
            o.proprietario = short(Posizione);
            o.X1 = -F;
        }
    } else {
        o.X1 = -F;
    }
    o.X2 = F;
    o.Y1 = P - 40;
    o.Y2 = u.GetAltezzaEsterna(Posizione) + P + 40;
    module->OggettiCad.Add(o);
    // 8. The upper line's flange.
    const bool sopra = V8 || ((IdSezione == SezRecuperatoreStatico || IdSezione == SezRecuperatoreRotativo) &&
                              GetAltezza() <= u.AltezzaMaxMonoblocco);
    if (sopra) {
        infoOggettiCad s = o;
        const double d = u.GetAltezza(99) + 2 * P;
        s.Y1 += d;
        s.Y2 += d;
        module->OggettiCad.Add(s);
    }
    // 9. The plan rectangle.
    o.vista = 4;
    o.Y1 = P - 40;
    o.Y2 = u.GetBaseEsterna(Posizione) + P + 40;
    module->OggettiCad.Add(o);
    // 10. The other line's plan rectangle.
    if (sopra) {
        const double b = u.GetBase(Posizione);
        o.Y1 = o.Y1 + b + 2 * P + u.InterlineaPianta;
        o.Y2 = b + o.Y1 + 2 * P - 20;
        module->OggettiCad.Add(o);
    }
    return true;
}

double CBaseSect::GetQuotaPorta(infoPannelliSezione* module) {
    if (!Offerta || !module) return QuotaPorta;
    const double pr = Offerta->GetProfiloSerie(-1);
    // 1. A position kept from before.
    if (!QuotaCustom) return QuotaPorta + pr;
    // 2. After the profile of the module start, and of a neighbour that carries one.
    double r = pr + module->InizioSezione;
    if (!IsInizioModulo()) {
        if (HasDivisionePannelli(1) != 0) {
            r += pr;
        } else {
            CBaseSect* p = Offerta->GetSezionePrecedente(Posizione, 1);
            if (p && p->GetLunghezza() <= 80 && p->IdSezione != SezGiunzione &&
                !(p->IdSezione == SezFiltroCella && p->GetLunghezza() != 0))
                p = Offerta->GetSezionePrecedente(Posizione, 2);
            if (p) {
                const int d = p->HasDivisionePannelli(2);
                if ((d == 0 || d == 10) && p->IdSezione != SezGiunzione && p->HasProfiloPorta() &&
                    !IsFineModulo())
                    r += pr;
            }
        }
    }
    // 3. Kept.
    QuotaPorta = r - pr;
    return r;
}

void CBaseSect::AddOggettiModulo(infoPannelliSezione* module, int lato, bool variante) {
    if (!Offerta || !module) return;
    // 1. Sections with a door.
    const int t = IdSezione;
    const bool conPorta = IsPortaRichiesta(false) || t == SezUmidifVapore || t == SezUmidifPacco ||
                          t == SezUmidifUgelli || t == SezVentilatore || t == SezRecuperatoreStatico ||
                          t == SezRecuperatoreRotativo || PortaExtra;
    if (!conPorta) return;
    const double pr = Offerta->GetProfiloSerie(-1);
    // 2. The side the door position asks for.
    int d = 0;
    if (!IsInizioModulo()) d = GetQuotaPorta(module) != pr ? lato : 0;
    // 3. The door side alternates from the last door drawn.
    int e = CodicePorta == 1 ? 0 : CodicePorta == 0 ? 1 : d;
    CodicePorta = e ^ 1;
    // 4. The door leaf, and 5. a second one of a special fan.
    const double L = GetLunghezzaPorta(module);
    auto anta = [&](int latoAnta, bool piana) {
        const double X = GetQuotaPorta(module);
        double l = L;
        if (IsAccessibile(false)) {
            const double extra = GetQuotaPortaExtra(module);
            if (extra > 0) l = extra;
        }
        AddLamiera(Offerta, module, X, l, Posizione, latoAnta, e != 0, variante, piana, 0.0);
    };
    if (L > 0 && DisegnaPorta) anta(Offerta->latoispezione, TipoPorta != 0);
    if (IsVentilatoreSpeciale(false) && L > 0) anta(Offerta->latoispezione != 1 ? 1 : 0, GetTipoPorta() != 0);
}

double CBaseSect::GetMetaLunghezza() {
    if (GetLineaProdotto() == 2 && IdGruppo > 0 && MembroGruppo) return QuotaLunghezzaGruppo / 2;
    return GetLunghezza() / 2.0;
}

int CBaseSect::GetMezzoSpessorePareti() const {
    return Offerta ? Offerta->GetSpessorePareti(-1) / 2 : 0;
}

void CBaseSect::AddOggettiCadExtra(double a, double b, infoPannelliSezione* module, double c, double d) {
    if (!module) return;
    if (!finiti({a, b, c, d})) {
        qWarning("Hatched strip of section %d: a value that is not finite, nothing drawn", Posizione);
        return;
    }
    const short own = short(Posizione);
    CArrayCad& cad = module->OggettiCad;
    // 1. The top.
    if (d == 0)
        d = Offerta ? Offerta->GetAltezzaEsterna(Posizione) + Offerta->GetProfiloSerie(-1) : 0;
    else
        d = int(d);
    // 2. The saw teeth, 45 degrees, up to the top.
    const double p = PassoTratteggio;
    double y = b;
    bool andata = true;
    while (b + p < d && y < d) {
        const double resto = d - y;
        const double h = resto < p ? double(int(resto)) : p;
        if (andata) {
            cad.Add(LineaCad(a, y, a - h, y + h, 1, own));
            cad.Add(LineaCad(a - c, y, a - c + h, y + h, 1, own));
            if (h == p) cad.Add(LineaCad(a - c + p, y + p, a - p, y + p, 1, own));
        } else {
            // Each back line starts where its outward line ended.
            cad.Add(LineaCad(a - p, y, a - p + h, y + h, 1, own));
            cad.Add(LineaCad(a - c + p, y, a - c + p - h, y + h, 1, own));
        }
        if (h < p) break;
        y += p;
        andata = !andata;
    }
    // 3. The two posts and the two bars.
    cad.Add(LineaCad(a + 2.5, b, a + 2.5, b + 5, 1, own));
    cad.Add(LineaCad(a - c - 2.5, b, a - c - 2.5, b + 5, 1, own));
    infoOggettiCad r = LineaCad(a - 30, b, c + 65, b - 3, 1, own);
    r.tipo = 2;
    cad.Add(r);
    r.Y1 = d;
    r.Y2 = d - 3;
    cad.Add(r);
}

} // namespace zan
