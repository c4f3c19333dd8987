// The rotary wheel's casing: in which parts of a transport module the
// section takes part (a section taller than the unit's largest module height
// lies in a lower and an upper part, one of 2400 mm or more in two halves
// along its length), its damper frames and omega profiles, the panels its
// damper openings take or cut, its filter-bank doors, and the CAD objects of
// the wheel, the separator between the two air paths and the filter cells.
//
// The module record's members: the part index is TipoModulo, "takes part"
// Valido, the front and rear frames the end walls' flags LatiChiusi[0] and
// [2], the height and length flags the roof's and the floor's (LatiChiusi[4]
// and [5]), the start LunghezzaInterna, the offset InizioSezione, the height
// AltezzaModulo, the width BaseModulo, the split flag Rialzato and the split
// kind RialzatoSopra. A panel is a development of its wall (posx, posy, its
// sizes lucex and lucey), taken when bEmpty is set.
//
// A module record with fewer than six walls, a damper never sized (empty
// lists) or an empty wall add nothing where they are read, logged: the
// recovery base's rule for a damper without positions.
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/recovery/RecuperatoreCasing.h"
#include "sections/recovery/rotary/RecupRotativoSect.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcRotativoCasing, "zan.sections.recovery.rotary.casing")

namespace zan {

namespace {

// The recovery sections' shared panel work, logged as this section.
using recupcasing::Apertura;
using recupcasing::StessaMisura;
double limitePannello1(const COffer& o) {
    return recupcasing::LimitePannello1(o);
}
double limitePannello2(const COffer& o) {
    return recupcasing::LimitePannello2(o);
}
void taglia(svilPann& q, const lavPann& l, int posizione) {
    recupcasing::Taglia(q, l, lcRotativoCasing(), "Rotary wheel", posizione);
}

bool seiPareti(const CRecupRotativoSect& s, const infoPannelliSezione* m) {
    if (m && m->Pareti.size() >= 6) return true;
    qCWarning(lcRotativoCasing, "Rotary wheel %d: the module record has fewer than six walls; nothing added",
              s.Posizione);
    return false;
}

// The damper's opening is split in two panels: its slot or its width
// exceed the panel limits.
bool aperturaDivisa(const infoSerranda& r, const COffer& o, bool interi) {
    const double l1 = limitePannello1(o), l2 = limitePannello2(o);
    const double a = std::max(r.DIMX.front(), r.DIMY.front()), b = std::min(r.DIMX.front(), r.DIMY.front());
    const bool piccola = interi ? int(b) > int(std::min(l1, l2)) : b > std::min(l1, l2);
    return a > std::max(l1, l2) || piccola || r.B > 1500;
}

bool conListe(const CRecupRotativoSect& s, const infoSerranda& r, int n) {
    if (!r.DIMX.empty() && !r.DIMY.empty() && !r.POSX.empty() && !r.POSY.empty()) return true;
    qCWarning(lcRotativoCasing, "Rotary wheel %d: damper %d has no slot lists; no opening", s.Posizione, n);
    return false;
}

infoOggettiCad oggetto(int tipo, short vista, double x1, double x2, double y1, double y2, int posizione) {
    infoOggettiCad o;
    o.tipo = tipo;
    o.vista = vista;
    o.X1 = x1;
    o.X2 = x2;
    o.Y1 = y1;
    o.Y2 = y2;
    o.proprietario = short(posizione);
    return o;
}

// A bank's outer height and width, mm (the layout keeps them in metres).
double altezzaBancoMm(const CFiltriACellaRec& b) {
    return FinitoOZero(b.CFiltri::AltezzaBanco) * 1000;
}
double larghezzaBancoMm(const CFiltriACellaRec& b) {
    return FinitoOZero(b.CFiltri::LarghezzaBanco) * 1000;
}

// The turn of a filter cell that lies across the row (rad).
constexpr double QuartoDiGiro = 1.57075;

// Elevation and plan views of the module drawing.
constexpr short VistaLato = 1, VistaPianta = 4;

} // namespace

bool CRecupRotativoSect::IsLayoutVerticale() const {
    return IsVerticale() || GetDisposizione() == 539;
}

// ---- Structure components -----------------------------------------------------------------------

void CRecupRotativoSect::BuildComponentiStruttura(infoPannelliSezione* module) {
    if (!module || !Offerta || !IsValida()) return;
    if (!seiPareti(*this, module)) return;
    COffer& o = *Offerta;
    const int p = module->TipoModulo;
    const int L = GetLunghezza();
    const double Hs = GetAltezza();
    const double Lr = GetLunghezzaReale();
    const double Hl = GetAltezzaSpeciale();
    const double P = GetProfilo();
    const double Hmax = GetAltezzaMax(), Wmax = o.LarghezzaSogliaModulo;
    const double Bw = o.GetBaseConPareti(Posizione);
    const bool verticale = IsLayoutVerticale();
    const bool alta = Hs > Hmax;
    const int H = Risultato.rALTEZZA, D = Risultato.rLUNGHEZZA;
    const double Ae = short(o.GetAltezzaEsterna(Posizione)), Be = short(o.GetBaseEsterna(Posizione));
    CSerrandeSect* d1 = GetSerranda(1);
    CSerrandeSect* d3 = GetSerranda(3);

    // 1. Taking part.
    bool partecipa = p == 0;
    if (verticale)
        partecipa = partecipa || (p == 1 && alta);
    else
        partecipa = partecipa || (p == 1 && (L >= 2400 || alta)) ||
                    ((p == 2 || p == 3) && alta && Bw >= Wmax && L >= 2400);
    if (!partecipa) {
        module->Valido = 0;
        return;
    }
    if (p != 1) Doppio = 0;
    ModuloCorrente = short(p);
    module->Valido = 1;

    const auto telaio = [&](CSerrandeSect* d, int lato, int parete, double offset) {
        if (d) AddOmegaSerranda(module, lato, d->Serranda, parete, offset);
    };
    unsigned char* fronte = &module->LatiChiusi[0];
    unsigned char* retro = &module->LatiChiusi[2];
    unsigned char* tetto = &module->LatiChiusi[4];
    unsigned char* pavimento = &module->LatiChiusi[5];

    if (!verticale) {
        // 2. The frames of the two dampers on the roof.
        if (d1 && d1->Serranda.POSY.empty())
            qCWarning(lcRotativoCasing, "Rotary wheel %d: damper 1 has no margin list", Posizione);
        const double inizio = module->LunghezzaInterna;
        const double o3 = std::trunc(inizio + L - PrimoSpazio(3));
        if (p == 0 && L >= 2400) {
            if (!alta) {
                *fronte = 1;
                telaio(d1, 1, 4, 0);
            } else {
                *tetto = 0;
            }
            module->LunghezzaInterna = Lr - P;
            if (alta) module->AltezzaModulo = Hl;
        } else if (p == 0 && alta) {
            *tetto = 0;
            module->AltezzaModulo = Hl;
            module->LunghezzaInterna = L;
        } else if (p == 0 && *tetto) {
            telaio(d1, 1, 4, 0);
            *fronte = 1;
            telaio(d3, 1, 4, o3);
            *retro = 1;
        } else if (p == 1 && alta) {
            telaio(d1, 1, 4, 0);
            *fronte = 1;
            if (L < 2400) {
                telaio(d3, 3, 4, o3);
                *retro = 1;
            }
            module->Rialzato = 1;
            module->AltezzaModulo = Hs - Hl;
        }
        if (p == 1) {
            if (!alta) {
                *retro = 1;
                telaio(d3, 3, 4, 0);
            } else {
                *pavimento = 0;
            }
            module->LunghezzaInterna = Lr - (L >= 2400 ? P : 0);
            Doppio = 1;
        } else if (p == 2) {
            telaio(d3, 3, 4, 0);
            *retro = 1;
            module->AltezzaModulo = Hs - Hl;
            *pavimento = 0;
            module->Rialzato = 1;
            module->LunghezzaInterna = L - Lr - P;
        } else if (p == 3) {
            *tetto = 0;
            module->LunghezzaInterna = L - Lr - P;
            module->AltezzaModulo = Hl;
            module->Rialzato = 0;
        }
    } else {
        // 3. The stacked layout: the dampers in the front wall.
        *fronte = 1;
        *retro = 0;
        const bool sopra1 = d1 && d1->OnTop, sopra3 = d3 && d3->OnTop;
        if (sopra1 || sopra3) *fronte = *retro = 0;
        if (p == 0) {
            module->InizioSezione = 0;
            module->AltezzaModulo = alta ? Hl : Hs;
            if (alta) *tetto = 0;
            if (!sopra1) telaio(d3, 1, 0, 0);
            if (!alta && !sopra3) telaio(d1, 3, 0, 0);
        } else if (p == 1) {
            if (!sopra3) telaio(d1, 3, 0, 0);
            module->RialzatoSopra = 1;
            module->Rialzato = 1;
            module->AltezzaModulo = Hs - Hl;
            if (GetLineaProdotto() == 2)
                module->LunghezzaInterna = L - 2 * P;
            else
                module->LunghezzaInterna = L > 2400 ? L - P : L;
            *pavimento = 0;
        }
    }

    // 4. The framework's own components.
    if (p == 0) CBaseSect::BuildComponentiStruttura(module);

    // 5. Omega profiles.
    const auto aggiungi = [&](std::initializer_list<int> pareti, const infoOmega& r) {
        for (int w : pareti)
            module->Pareti[size_t(w)].Omega.FindOrAdd(r);
    };
    const auto profilo = [&](double x, double y, double lunghezza, bool lungo) {
        infoOmega r;
        r.POSXOMEGA = x;
        r.POSYOMEGA = y;
        r.LUNGHEZZA = lunghezza;
        r.ORIZZONTALE = lungo; // a member along the wall, at the height y
        r.SECTIONNO = short(Posizione);
        return r;
    };
    const double lungo = L >= 2400 ? Lr - P : L;
    if (!verticale) {
        if (p > 2) return;
        double E = D + 45 + P + Ae;
        if ((p == 1 && alta) || p == 2) E = E - o.GetAltezzaConPareti(99) + P;
        infoOmega R = profilo(0, E, 0, true);
        if ((p == 0 && !alta) || (p == 1 && (alta || L >= 2400)) || (p == 2 && alta)) {
            R.LUNGHEZZA = lungo;
            aggiungi({1, 3}, R);
            R.LUNGHEZZA = Be;
            if (p == 0 || (p == 1 && alta)) aggiungi({0}, R);
            if ((p == 0 && L < 2400) || (p == 1 && (L < 2400 || Hs < Hmax)) || p == 2) aggiungi({2}, R);
        }
        if ((p == 0 && !alta) || (p == 1 && L >= 2400 && Hs < Hmax)) {
            R.POSYOMEGA = Ae;
            R.LUNGHEZZA = lungo;
            aggiungi({1, 3}, R);
            R.LUNGHEZZA = Be;
            if (p == 0) aggiungi({0}, R);
            if ((p == 0 && L < 2400) || p == 1) aggiungi({2}, R);
        }
        if (L < 2400) {
            const double x = H / 2 + 20 + GetSpazioVentilatoreCasing();
            R = profilo(x, 0, 0, false);
            if (p == 0) {
                R.LUNGHEZZA = Ae;
                aggiungi({1, 3}, R);
                if (Hs < Hmax) {
                    R.LUNGHEZZA = Hs - 2 * P - (P + E);
                    R.POSYOMEGA = P + E;
                    aggiungi({1, 3}, R);
                }
            } else if (p == 1) {
                R.LUNGHEZZA = module->AltezzaModulo - 2 * P - (P + E);
                R.POSYOMEGA = P + E;
                aggiungi({1, 3}, R);
            }
            R.POSYOMEGA = 0;
            R.LUNGHEZZA = Be;
            if ((p == 0 && Hs < Hmax) || p == 1) aggiungi({4}, R);
            if (p == 0) aggiungi({5}, R);
        }
        return;
    }
    if (GetLineaProdotto() == 2) {
        if (p > 0) aggiungi({1, 3}, profilo(Lunghezza2, 0, Altezza1, false));
        if (p != 0) return;
        if (!alta) {
            aggiungi({1, 3}, profilo(0, Altezza2, L, true));
            aggiungi({1, 3}, profilo(0, P + Altezza2, L, true));
        }
        infoOmega R = profilo(Lunghezza1 + module->LunghezzaInterna, 0, Altezza2, false);
        aggiungi({1, 3}, R);
        if (!alta) {
            R.POSYOMEGA = 2 * P + Altezza2;
            R.LUNGHEZZA = Altezza1;
            aggiungi({1, 3}, R);
        }
        return;
    }
    const double S = GetSpazioSxRec();
    if (p == 0) {
        infoOmega R = profilo(0, Ae, S, true);
        aggiungi({1, 3}, R);
        R.LUNGHEZZA = Be;
        aggiungi({0, 2}, R);
        R.POSXOMEGA = D + 45 + 2 * P + S;
        R.LUNGHEZZA = L - R.POSXOMEGA;
        aggiungi({1, 3}, R);
        return;
    }
    *pavimento = 0;
    const double larghezza = module->BaseModulo > 0 ? module->BaseModulo : short(o.GetBaseEsterna(99));
    for (double x : {S, S + D + 45 + P}) {
        aggiungi({1, 3}, profilo(x, 0, module->AltezzaModulo - 2 * P, false));
        aggiungi({4}, profilo(x, 0, larghezza, false));
    }
}

// ---- Panels -------------------------------------------------------------------------------------

int CRecupRotativoSect::BuildPannelli(infoPannelliSezione* module) {
    if (!module || !Offerta || !IsValida()) return 0;
    if (!seiPareti(*this, module)) return 0;
    const COffer& o = *Offerta;
    const int p = module->TipoModulo;
    const int L = GetLunghezza();
    const double Hs = GetAltezza();
    const bool alta = Hs > GetAltezzaMax();
    const bool verticale = IsLayoutVerticale();
    const int disp = GetDisposizione();
    const double Ae99 = short(o.GetAltezzaEsterna(99)), Be99 = short(o.GetBaseEsterna(99));

    // 1. The end walls' full panels are taken.
    if (p == 0 && !verticale && !alta)
        for (int w : {0, 2})
            for (svilPann& q : module->Pareti[size_t(w)].Sviluppi)
                if (q.lucex == Be99 && q.lucey == Ae99) {
                    q.bEmpty = true;
                    break;
                }

    if (disp == 450 || disp == 539) {
        // 2. The dampers in the front wall.
        const auto esclusa = [&](int n) {
            const CSerrandeSect* d = GetSerranda(n);
            return disp == 539 && d && d->GetValoreAccessorio(opzserr::ModelloSerranda) == opzserr::Nessuna;
        };
        if (p == 0 && !esclusa(3)) AddAperturaPannello(module, true);
        if (p == 1 && alta && !esclusa(1)) AddAperturaPannello(module, false);
    } else if (!alta || p == 1 || p == 2) {
        // 3. The dampers on the roof and in the end walls.
        const bool su1 = !(p == 2 || (p == 1 && alta));
        const bool su3 = p == 2 || (p == 0 && L < 2400) || (p == 1 && !(L >= 2400 && alta));
        if (su1) AddAperturaSerranda(module, 1, 4, true);
        if (su3) AddAperturaSerranda(module, 3, 4, true);
        if (su1) AddAperturaSerranda(module, 1, 0, false);
        if (su3) AddAperturaSerranda(module, 3, 2, false);
    } else {
        AddAperturaSerranda(module, 2, 0, false);
        AddAperturaSerranda(module, 3, 2, false);
    }

    // 4. The filter-bank doors: the framework's door builder once per bank,
    // with the bank's door width and height in the section's door members
    // (none without the bank).
    int porte = 0;
    if ((p == 0 && !alta) || (p == 1 && alta)) {
        const double larghezza = LarghezzaPorta, altezza = AltezzaPorta;
        if (!ConFiltroRec) LarghezzaPorta = AltezzaPorta = 0;
        porte += CBaseSect::BuildPannelli(module);
        LarghezzaPorta = ConFiltroRecEsp ? PosizioneFiltroRecEsp : 0;
        AltezzaPorta = ConFiltroRecEsp ? QuotaFiltroRecEsp : 0;
        porte += CBaseSect::BuildPannelli(module);
        LarghezzaPorta = larghezza;
        AltezzaPorta = altezza;
    }
    return porte;
}

void CRecupRotativoSect::AddAperturaSerranda(infoPannelliSezione* module, int n, int parete, bool esatta) {
    CSerrandeSect* d = GetSerranda(n);
    if (!module || !Offerta || !d) return;
    const COffer& o = *Offerta;
    const infoSerranda& r = d->Serranda;
    const double P = GetProfilo();
    const double Ae99 = short(o.GetAltezzaEsterna(99)), Be99 = short(o.GetBaseEsterna(99));
    // 1. and 2.
    double o1 = FinitoOZero(r.H), o0 = FinitoOZero(r.B);
    if (parete == 4 && Be99 - o1 < 100) o1 = Be99;
    if (parete < 0 || size_t(parete) >= module->Pareti.size()) return;
    if (o0 * o1 / 1000000 == 0) return;
    // 3.
    if (!conListe(*this, r, n)) return;
    const bool divisa = aperturaDivisa(r, o, true);
    int daPiazzare = divisa ? 2 : 1;
    if (divisa) o0 = o0 * 0.5 - std::trunc(P / 2);
    // 4.
    if (parete == 0 || parete == 2) {
        o0 = o.GetBase(Posizione);
        o1 = short(o.GetAltezzaEsterna(Posizione));
    }
    // 5.
    bool piazzata = false;
    std::vector<svilPann>& pannelli = module->Pareti[size_t(parete)].Sviluppi;
    for (svilPann& q : pannelli) {
        if (q.bEmpty) continue;
        const bool uguale = (q.lucex == o0 && q.lucey == o1) || (esatta && q.lucex == o1 && q.lucey == o0) ||
                            (q.lucex == Ae99 && q.lucey == Be99) ||
                            (!esatta && q.lucex == Be99 && q.lucey == Ae99);
        if (!uguale) continue;
        q.bEmpty = true;
        if (esatta) {
            --daPiazzare;
            piazzata = true;
        }
        if (!divisa) break;
        if (esatta && daPiazzare <= 0) break;
    }
    // 6. A cut-out in the roof panel that covers the damper.
    if (!esatta || parete != 4 || piazzata) return;
    const double X = r.POSY.front(), Y = r.POSX.front();
    double Xp = X;
    if (n == 3 && GetLunghezza() < 2400) Xp += P + PrimoSpazio(1);
    for (svilPann& q : pannelli)
        if (!q.bEmpty && q.posx <= Xp && q.posx + q.lucex >= Xp + o1) {
            taglia(q, Apertura(X, Y, int(o1), int(o0)), Posizione);
            return;
        }
}

void CRecupRotativoSect::AddAperturaPannello(infoPannelliSezione* module, bool terza) {
    const CSerrandeSect* d = GetSerranda(terza ? 3 : 1);
    const CSerrandeSect* d1 = GetSerranda(1);
    if (!module || !Offerta || !d || !d1 || module->Pareti.empty()) return;
    const COffer& o = *Offerta;
    const double P = GetProfilo();
    // 1.
    const infoSerranda r = d->Serranda;
    int a = int(FinitoOZero(r.B)), b = int(FinitoOZero(r.H));
    int limite = int(std::max(limitePannello1(o), limitePannello2(o)));
    // 2.
    if (!conListe(*this, r, terza ? 3 : 1)) return;
    if (aperturaDivisa(r, o, false)) limite = int(limitePannello1(o));
    if (r.B > limite) a = a / 2 - int(P) / 2;
    // 3.
    std::vector<svilPann>& pannelli = module->Pareti[0].Sviluppi;
    bool preso = false;
    for (svilPann& q : pannelli)
        if (!q.bEmpty && StessaMisura(q, a, b)) {
            q.bEmpty = true;
            preso = true;
        }
    if (preso) return;
    if (pannelli.empty()) {
        qCWarning(lcRotativoCasing, "Rotary wheel %d: the front wall has no panels; no opening", Posizione);
        return;
    }
    // 4.
    const int p = module->TipoModulo;
    if ((p == 0 || p == 1) && !pannelli.front().bEmpty)
        taglia(pannelli.front(), Apertura(r.POSX.front(), r.POSY.front(), a, b), Posizione);
    // 5. Damper 1 in the lower panel of the front wall.
    if (p != 0 || GetAltezza() > GetAltezzaMax()) return;
    const infoSerranda r1 = d1->Serranda;
    if (!conListe(*this, r1, 1)) return;
    a = int(FinitoOZero(r1.B));
    b = int(FinitoOZero(r1.H));
    if (o.GetBase(Posizione) > 2400 || r1.B > limite) a = a / 2 - int(P) / 2;
    svilPann* q = &pannelli.back();
    for (svilPann& x : pannelli)
        if (x.posy > 0) {
            q = &x;
            break;
        }
    if (!q->bEmpty) taglia(*q, Apertura(r1.POSX.front(), r1.POSY.front(), a, b), Posizione);
}

// ---- Door handles and the filter-bank doors ---------------------------------------------------------

double CRecupRotativoSect::GetLunghezzaBanco(bool esterna) const {
    const CSerrandeSect* d1 = GetSerranda(1);
    const CSerrandeSect* d3 = GetSerranda(3);
    if (!d1 || !d3 || d1->Serranda.DIMY.empty() || d3->Serranda.DIMY.empty())
        qCWarning(lcRotativoCasing, "Rotary wheel %d: a damper has no space list for the bank's length",
                  Posizione);
    if (!IsLayoutVerticale()) return esterna ? Lunghezza2 : Lunghezza1;
    return esterna ? Lunghezza1 : Lunghezza2;
}

double CRecupRotativoSect::GetOffsetBanco(bool esterna) {
    const double P = GetProfilo();
    // A door position the production view fixed stays as it is kept.
    if (!QuotaCustom) return QuotaPorta + P;
    double offset = P + Lunghezza1;
    if (IsLayoutVerticale()) offset = esterna ? 0 : GetLunghezza() - Lunghezza2;
    return offset + P;
}

bool CRecupRotativoSect::CalcManiglie(bool flag) {
    CRecuperatoreSect::CalcManiglie(flag);
    const double P = GetProfilo();
    const int D = Risultato.rLUNGHEZZA;
    const bool verticale = IsLayoutVerticale();
    GetAltezza(); // the height split
    const double sopra = Altezza1 - D - 2 * P - 45;
    // The outdoor-air bank's door: width and height in the section's door
    // members; the exhaust bank's in its own pair.
    LarghezzaPorta = GetLunghezzaBanco(true);
    AltezzaPorta = 0;
    if (ConFiltroRec)
        AltezzaPorta = verticale && Offerta ? short(Offerta->GetAltezzaEsterna(Posizione)) : sopra;
    PosizioneFiltroRecEsp = GetLunghezzaBanco(false);
    QuotaFiltroRecEsp = 0;
    if (ConFiltroRecEsp)
        QuotaFiltroRecEsp = verticale && Offerta ? short(Offerta->GetAltezzaEsterna(-1)) : sopra;
    return true;
}

// ---- Module drawing -----------------------------------------------------------------------------------

bool CRecupRotativoSect::BuildDisegnoModulo(infoPannelliSezione* module) {
    if (!module || !Offerta || !IsValida()) return false;
    CRecuperatoreSect::BuildDisegnoModulo(module);
    COffer& o = *Offerta;
    const int p = module->TipoModulo;
    const int L = GetLunghezza();
    const double Hs = GetAltezza();
    const bool alta = Hs > GetAltezzaMax();
    const bool verticale = IsLayoutVerticale();
    const double P = GetProfilo();
    const int H = Risultato.rALTEZZA, D = Risultato.rLUNGHEZZA;
    const double Ae = short(o.GetAltezzaEsterna(Posizione)), Be = short(o.GetBaseEsterna(Posizione));
    const int pos = Posizione;

    // 2. The filter banks as inclined sheet parts.
    const auto banco = [&](bool esterna, bool ulteriore) {
        AddLamiera(&o, module, GetOffsetBanco(esterna), GetLunghezzaBanco(esterna), pos, o.latoispezione,
                   ulteriore, false, false, 0.0);
    };
    if (p == 0) {
        if (ConFiltroRec) banco(true, GetDisposizione() == 449);
        if (ConFiltroRecEsp && !alta) banco(false, true);
        CBaseSect::BuildDisegnoModulo(module);
    } else if (p == 1 && alta && ConFiltroRecEsp) {
        banco(false, false);
    }
    if (p > 0) return true;

    CArrayCad& cad = module->OggettiCad;
    const double Lc = GetLunghezzaCustom(), Bc = GetBaseCustom();
    const double S = GetSpazioSxRec();
    // Along the module the figures start where the section starts in it
    // (the recovery base's dampers do the same), so that a wheel after other
    // sections of its module is drawn at its place.
    const double X0 = module->InizioSezione;
    // The wheel across the width in the plan.
    const auto pianta = [&](double x, double lunghezza) {
        const double y = (int(Be) - H) / 2 + P;
        cad.Add(oggetto(2, VistaPianta, X0 + x, lunghezza, y, y + H, pos));
    };
    // The wheel seen from the side: its outline and its two diagonals.
    const auto ruota = [&](double x, double y, double lunghezza, double altezza) {
        cad.Add(oggetto(2, VistaLato, X0 + x, lunghezza, y, y + altezza, pos));
        cad.Add(oggetto(1, VistaLato, X0 + x, X0 + x + lunghezza, y, y + altezza, pos));
        cad.Add(oggetto(8, VistaLato, X0 + x, X0 + x + lunghezza, y, y + altezza, pos));
    };
    const auto segmento = [&](double x1, double x2, double y1, double y2) {
        cad.Add(oggetto(1, VistaLato, X0 + x1, X0 + x2, y1, y2, pos));
    };
    if (!verticale) {
        // 3. The wheel, its axis and the two length dimensions.
        const double c = GetSpazioVentilatoreCasing();
        const double x0 = Lc + c + P;
        const double y0 = Ae + 2 * P + 22.5 + Bc + (alta ? P : 0);
        ruota(x0, y0, H, D);
        pianta(x0, H);
        const double ya = int(Be) / 2 + P;
        cad.Add(oggetto(1, VistaPianta, X0 + x0 + H / 2,
                        X0 + x0 + H / 2 + FinitoOZero(Risultato.rDIAMETRO) * 0.5, ya, ya, pos));
        const double yq = Ae + 2 * P + 30 + Bc;
        cad.AddQuotaOrizzontale(yq, module->LunghezzaInterna + P, X0 + x0, 0, short(pos), VistaLato, 0,
                                QStringLiteral("QUOTE"), -1);
        cad.AddQuotaOrizzontale(yq, X0 + x0 + H, X0 + L + P, 0, short(pos), VistaLato, 0,
                                QStringLiteral("QUOTE"), -1);
        // 5. The separator between the two air paths.
        const double x = Lunghezza1 + P - 20 + Lc;
        for (double xs : {x - 2.5, x + 2.5}) {
            segmento(xs, xs, D + 45 + Altezza2 + P, Hs - P);
            segmento(xs, xs, P, Altezza2 - P);
        }
    } else {
        // 4. The wheel seat, its four markers and the wheel in the plan.
        const double xs = Lc + S + 2 * P + 22.5;
        const double yt = H / 2 + Ae + P + 20 + Bc;
        ruota(xs, yt - H, D, H);
        segmento(xs + 80, xs + 80, yt, Hs - P);
        segmento(xs + 80, xs + 80, P, yt - H);
        segmento(S + P - 100, S + P - 100, P, Ae + 2 * P);
        const double xm = S + 2 * P + 60 + D + 140;
        segmento(xm, xm, P, Ae + 2 * P);
        pianta(xs, D);
        // 5. The separator.
        const double y = Ae + 2 * P + 20 + Bc;
        for (double ys : {y - 2.5, y + 2.5}) {
            segmento(P, Lunghezza1 + P, ys, ys);
            segmento(Lunghezza1 + D + 45 + 3 * P, Lunghezza1 + D + 45 + 3 * P + Lunghezza2, ys, ys);
        }
    }

    // 6. The filter cells of each fitted bank: one block per cell, the
    // first slot's cells first, laid side by side along the row, each moved
    // by half the difference of its two sizes; in the layout of one deck the
    // cells lie turned by a quarter (the block's rotation).
    const auto celle = [&](const CFiltriACellaRec& b, bool esterna) {
        const double alt = altezzaBancoMm(b), larg = larghezzaBancoMm(b);
        for (int passo = 0; passo < (verticale ? 2 : 1); ++passo) {
            const bool secondo = passo == 1;
            double x = 0, y = 0;
            if (!verticale) {
                const double X = H / 2 + 20 + P + GetSpazioVentilatoreCasing();
                x = esterna ? ((L - X) - alt) * 0.5 + X + P : (Lunghezza1 - alt) * 0.5 + P;
                y = Hs - P - (Altezza1 - 2 * P - D - 325) + (alta ? P : 0);
            } else if (esterna) {
                x = Lunghezza1 - 280 + P;
                y = secondo ? (Be - larg) * 0.5 + P : (Ae - alt) * 0.5 + P;
            } else {
                const double profondita = std::max(b.Celle[0].Profondita, b.Celle[1].Profondita);
                x = L + P - 20 - profondita;
                y = secondo ? (Be - larg) * 0.5 + P : Hs - P - (Ae - alt) * 0.5 - alt;
            }
            double lungo = verticale ? y : x;
            for (int k = 0; k < 2; ++k) {
                const CellaFiltro& c = b.Celle[size_t(k)];
                if (c.NomeBlocco.isEmpty()) continue;
                const double s1 = c.Altezza, s2 = c.Larghezza;
                for (int n = 0; n < c.Numero; ++n) {
                    infoDwg e;
                    const QString nome =
                        c.NomeBlocco + (secondo ? QStringLiteral("_P") : QStringLiteral("_L"));
                    e.blocco = nome;
                    if (!verticale) e.valori[0] = QuartoDiGiro;
                    e.vista = secondo ? VistaPianta : VistaLato;
                    e.proprietario = pos;
                    const double centro = (s1 - s2) * 0.5;
                    if (!verticale) {
                        e.offsetX = X0 + lungo + centro;
                        e.offsetY = y - s2;
                    } else {
                        e.offsetX = X0 + x;
                        e.offsetY = lungo + centro;
                    }
                    module->Disegni.push_back(e);
                    lungo += s1;
                }
            }
        }
    };
    if (ConFiltroRec) celle(FiltroRec, true);
    if (ConFiltroRecEsp) celle(FiltroRecEsp, false);
    return true;
}

} // namespace zan
