// The plate exchanger's casing: in which parts of a transport module the
// section takes part (a section taller than the unit's largest module height
// lies in a lower and an upper part, a long one in a wide unit in two
// halves along its length), its damper frames and omega profiles, the panels
// its damper openings take or cut and its filter-bank doors.
//
// The module record's members: the part index is TipoModulo, "takes part"
// Valido, the front and rear frames the end walls' flags LatiChiusi[0] and
// [2], the height and length flags the roof's and the floor's (LatiChiusi[4]
// and [5]), the start LunghezzaInterna, the offset InizioSezione, the height
// AltezzaModulo, the split flag Rialzato and the split kind RialzatoSopra. A
// profile's position is POSXOMEGA, its offset POSYOMEGA, and a profile along
// the wall (at the height of its offset) has ORIZZONTALE set. A panel is a
// development of its wall (posx, posy, its sizes lucex and lucey), taken
// when bEmpty is set. The damper record's four lists are POSX (list 1),
// POSY (margins), DIMX (list 3) and DIMY (spaces).
//
// A module record with fewer than six walls, a damper never sized (empty
// lists) or an empty wall add nothing where they are read, logged: the
// recovery base's rule for a damper without positions.
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/recovery/RecuperatoreCasing.h"
#include "sections/recovery/plate/RecupStaticoSect.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcStaticoCasing, "zan.sections.recovery.plate.casing")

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
    recupcasing::Taglia(q, l, lcStaticoCasing(), "Plate exchanger", posizione);
}

constexpr int DisposizioneAlta = 231; // option 86

bool seiPareti(const CRecupStaticoSect& s, const infoPannelliSezione* m) {
    if (m && m->Pareti.size() >= 6) return true;
    qCWarning(lcStaticoCasing,
              "Plate exchanger %d: the module record has fewer than six walls; nothing added", s.Posizione);
    return false;
}

bool conListe(const CRecupStaticoSect& s, const infoSerranda& r, int n) {
    if (!r.DIMX.empty() && !r.DIMY.empty() && !r.POSX.empty() && !r.POSY.empty()) return true;
    qCWarning(lcStaticoCasing, "Plate exchanger %d: damper %d has no slot lists; no opening", s.Posizione, n);
    return false;
}

// The damper's slot or its width exceed the panel limits: its opening takes two panels.
bool aperturaDivisa(const infoSerranda& r, const COffer& o) {
    const double l1 = limitePannello1(o), l2 = limitePannello2(o);
    const double a = std::max(r.DIMX.front(), r.DIMY.front()), b = std::min(r.DIMX.front(), r.DIMY.front());
    return std::trunc(a) > std::trunc(std::max(l1, l2)) || std::trunc(b) > std::trunc(std::min(l1, l2)) ||
           r.B > 1500;
}

} // namespace

// ---- Structure components -----------------------------------------------------------------------

bool CRecupStaticoSect::AddOmegaSerrandaStatico(infoPannelliSezione* module, int lato) {
    if (!module || !Offerta) return false;
    const COffer& o = *Offerta;
    if (lato == 3) {
        CSerrandeSect* d3 = GetSerranda(3);
        return d3 && AddOmegaSerranda(module, lato, d3->Serranda, 0, 0);
    }
    CSerrandeSect* d1 = GetSerranda(1);
    if (!d1) return false;
    const bool rialzata =
        d1->Serranda.tipo != 1 && GetLunghezza() < 2400 && GetAltezza() <= GetAltezzaMax() && IsVerticale();
    const double offset = rialzata ? GetProfilo() + short(o.GetAltezzaEsterna(99)) : 0;
    return AddOmegaSerranda(module, lato, d1->Serranda, 0, offset);
}

void CRecupStaticoSect::BuildComponentiStruttura(infoPannelliSezione* module) {
    if (!module || !Offerta || !IsValida()) return;
    if (!seiPareti(*this, module)) return;
    COffer& o = *Offerta;
    const int p = module->TipoModulo;
    const int L = GetLunghezza();
    const double H = GetAltezza();
    const double Lr = GetLunghezzaReale();
    const double Hs = GetAltezzaSpeciale();
    const double P = GetProfilo();
    const double Hmax = GetAltezzaMax(), Wmax = o.LarghezzaSogliaModulo;
    const double Bw = o.GetBaseConPareti(Posizione);
    const bool lunga = L > 2400, larga = Bw >= Wmax, alta = H > Hmax;
    const bool verticale = IsVerticale();
    const bool ricircolo = IsSerrandaPresente(2);
    const bool linea2 = GetLineaProdotto() == 2;
    const double S = GetMezzaDiagonale();
    const double Q = linea2 ? 2 * P : P;
    const double Ae99 = short(o.GetAltezzaEsterna(99)), Aem1 = short(o.GetAltezzaEsterna(-1));
    const double Be99 = short(o.GetBaseEsterna(99));
    CSerrandeSect* d1 = GetSerranda(1);
    CSerrandeSect* d3 = GetSerranda(3);

    // 1. Taking part.
    bool partecipa = p == 0;
    if (L < 2400)
        partecipa = partecipa || (p == 1 && alta);
    else
        partecipa = partecipa || p == 1 || ((p == 2 || p == 3) && alta && larga);
    // Stacked and not tall, part 1 holds what part 0 leaves of the length
    // (L - Lr): a section that keeps its whole length in part 0 (not at the
    // maximum width) leaves it nothing, and a module of no length is none.
    if (p == 1 && verticale && !alta && L - Lr <= 0) partecipa = false;
    if (!partecipa) {
        module->Valido = 0;
        return;
    }
    // 2.
    ModuloCorrente = short(p);
    module->Valido = 1;

    unsigned char& fronte = module->LatiChiusi[0];
    unsigned char& retro = module->LatiChiusi[2];
    unsigned char& altezzaPiena = module->LatiChiusi[4];
    unsigned char& lunghezzaPiena = module->LatiChiusi[5];
    const auto telaio = [&](CSerrandeSect* d, int lato, double offset, unsigned char& flag) {
        if (!d || d->OnTop) return;
        AddOmegaSerranda(module, lato, d->Serranda, 4, offset);
        flag = 1;
    };

    if (verticale) {
        // 3. Stacked: the dampers in the front wall.
        fronte = 1;
        retro = 0;
        if (p == 0) {
            module->InizioSezione = 0;
            AddOmegaSerrandaStatico(module, 3);
            if (!alta) {
                AddOmegaSerrandaStatico(module, 1);
                module->AltezzaModulo = H;
            } else {
                module->AltezzaModulo = Hs;
                altezzaPiena = 0;
            }
            if (lunga && larga)
                module->LunghezzaInterna = Lr;
            else if (o.GetNumSezioni() == 1)
                module->LunghezzaInterna = L;
            lunghezzaPiena = 0;
        } else if (p == 1) {
            module->RialzatoSopra = 1;
            if (alta) {
                AddOmegaSerrandaStatico(module, 1);
                module->AltezzaModulo = H - Hs;
                module->LunghezzaInterna = Lr;
                lunghezzaPiena = 0;
                module->Rialzato = 1;
                module->InizioSezione = 0;
            } else {
                module->LunghezzaInterna = L - Lr;
                module->AltezzaModulo = H;
            }
        } else {
            fronte = 0;
            module->InizioSezione = Lr + 2 * P;
            module->LunghezzaInterna = lunga ? L - Lr - 2 * P : L - Lr - P;
            if (p == 2) {
                module->RialzatoSopra = 1;
                module->Rialzato = 1;
                module->AltezzaModulo = H - Hs;
                lunghezzaPiena = 0;
            } else {
                module->AltezzaModulo = Hs;
                altezzaPiena = 0;
                module->Rialzato = 0;
            }
        }
    } else {
        // 4. Not stacked: the dampers on the roof.
        const double inizio = module->LunghezzaInterna;
        if (d1) {
            infoSerranda& r1 = d1->Serranda;
            r1.apertura[0] = inizio + P + PrimoMargine(1);
            r1.apertura[1] = r1.apertura[0] + FinitoOZero(r1.H);
        }
        const double offset3 = std::trunc(inizio + L - PrimoSpazio(3));
        if (p == 0) {
            if (L < 2400) {
                if (alta) {
                    altezzaPiena = 0;
                    module->AltezzaModulo = Hs;
                }
                if (altezzaPiena) {
                    telaio(d1, 1, 0, fronte);
                    telaio(d3, 1, offset3, retro);
                }
            } else {
                // From 2400 on module part 0 frames no damper: the height flag
                // goes, tall or not.
                if (alta) module->AltezzaModulo = Hs;
                altezzaPiena = 0;
                if (lunga && larga) module->LunghezzaInterna = Lr - Q;
            }
            lunghezzaPiena = 0;
        } else if (p == 1) {
            if (alta) {
                telaio(d1, 1, 0, fronte);
                if (L < 2400) telaio(d3, 3, offset3, retro);
                module->Rialzato = 1;
                module->AltezzaModulo = H - Hs;
            }
            lunghezzaPiena = 0;
            if (lunga && larga)
                module->LunghezzaInterna = Lr - Q;
            else
                module->LunghezzaInterna = linea2 ? Lr - 2 * P : Lr;
        } else if (p == 2) {
            telaio(d3, 3, 0, retro);
            lunghezzaPiena = 0;
            module->AltezzaModulo = H - Hs;
            module->LunghezzaInterna = L - Lr - Q;
            module->Rialzato = 1;
        } else {
            altezzaPiena = 0;
            module->LunghezzaInterna = L - Lr - Q;
            module->AltezzaModulo = Hs;
        }
    }

    // 5. Omega profiles.
    const auto aggiungi = [&](std::initializer_list<int> pareti, const infoOmega& r) {
        for (int w : pareti)
            module->Pareti[size_t(w)].Omega.FindOrAdd(r);
    };
    const double inizio = module->LunghezzaInterna;
    double m0 = inizio + Lunghezza1;
    if (verticale && COSTRUTTORE != 4) m0 = std::max(double(Lunghezza1), S);
    const bool vano = lunga && verticale && ricircolo; // long, stacked, with recirculation
    // Long, stacked, with recirculation and not tall: the middle of the
    // length part 0 holds (Lr; at the maximum width also its start), where
    // the division profiles along the walls meet.
    const double m = lunga && !alta && vano ? (Lr - P) * 0.5 : m0;
    infoOmega R;
    R.POSXOMEGA = m0;
    R.SECTIONNO = short(Posizione);

    // 6. Module part 0, the first profiles.
    if (p == 0) {
        R.POSYOMEGA = 0;
        R.ORIZZONTALE = false;
        R.LUNGHEZZA = H - 2 * P;
        if (alta) R.LUNGHEZZA = Ae99;
        if (!alta && L >= 2400) R.POSXOMEGA = m;
        if (linea2) {
            R.LUNGHEZZA = Ae99;
            R.POSXOMEGA = m;
        }
        if (!(lunga && alta && !verticale)) {
            aggiungi({1, 3}, R);
            if (linea2) {
                R.LUNGHEZZA = Aem1;
                R.POSYOMEGA = Altezza2 + 2 * P;
                aggiungi({1, 3}, R);
            }
        }
        if (!(lunga && alta)) {
            R.LUNGHEZZA = Be99;
            R.POSYOMEGA = 0;
            aggiungi({5}, R);
        }
    }

    // 7. The parts in which the exchanger shows.
    if ((alta && p == 1) || !alta) {
        R.ORIZZONTALE = false;
        if (!verticale || (alta && p == 1 && COSTRUTTORE == 4)) R.POSXOMEGA -= inizio;
        R.LUNGHEZZA = H - Ae99 - 4 * P;
        if (p == 0) {
            R.POSYOMEGA = Ae99 + P;
            R.LUNGHEZZA = H - Ae99 - 3 * P;
            if (!verticale) R.POSXOMEGA = Lunghezza1 + inizio;
        }
        // (A section of exactly 2400 mm adds nothing here.)
        if ((alta && L < 2400) || (alta && lunga && verticale)) aggiungi({1, 3}, R);
        R.LUNGHEZZA = Be99;
        R.POSYOMEGA = 0;
        // (Not tall, part 1 takes part from 2400 on, long or not.)
        if (p == 1 && !alta && verticale && ricircolo) {
            R.POSXOMEGA = 0;
            R.LUNGHEZZA = inizio;
            R.ORIZZONTALE = true;
            R.POSYOMEGA = Ae99;
            aggiungi({1, 3}, R);
            return;
        }
        aggiungi({4}, R);
        QuotaComponenti = R.POSXOMEGA;
    }

    // 8. Module part 0 of a section that is not tall: the profiles along the walls.
    if (p != 0 || alta) return;
    if (lunga && !vano) return;
    R.numeroPannelli = 0;
    R.ORIZZONTALE = true;
    R.POSYOMEGA = Ae99;
    R.POSXOMEGA = lunga ? 0 : inizio;
    if (linea2) {
        R.LUNGHEZZA = L;
        aggiungi({1, 3}, R);
        R.POSYOMEGA = P + Ae99;
    } else {
        R.LUNGHEZZA = m;
        aggiungi({1, 3}, R);
        R.POSXOMEGA = lunga ? m + P : inizio + m + P;
        R.LUNGHEZZA = lunga ? m : L - m - P;
    }
    aggiungi({1, 3}, R);
    R.POSXOMEGA = 0;
    R.LUNGHEZZA = Be99;
    aggiungi({0, 2}, R);
}

// ---- Panels -------------------------------------------------------------------------------------

int CRecupStaticoSect::BuildPannelli(infoPannelliSezione* module) {
    if (!module || !Offerta || !IsValida()) return 0;
    if (!seiPareti(*this, module)) return 0;
    const COffer& o = *Offerta;
    const int p = module->TipoModulo;
    const int L = GetLunghezza();
    const double H = GetAltezza();
    const double P = GetProfilo();
    const bool alta = H > GetAltezzaMax();
    CSerrandeSect* d1 = GetSerranda(1);
    CSerrandeSect* d2 = GetSerranda(2);
    CSerrandeSect* d3 = GetSerranda(3);

    if (GetDisposizione() == DisposizioneAlta) {
        // 2. The dampers in the front wall.
        if (p == 0) AddAperturaPannello(module, 1);
        if (p == 1 && alta) AddAperturaPannello(module, 3);
        if (p > 1)
            module->LunghezzaInterna = L - GetLunghezzaReale() - 2 * P;
        else if (L > 2400 && alta)
            module->LunghezzaInterna = GetLunghezzaReale();
    } else if ((alta && (p == 1 || p == 2)) || !alta) {
        // 3. The dampers on the roof and in the end walls.
        const bool sopra = IsLivelloSuperiore();
        const auto adatta = [&](const CSerrandeSect* d) {
            return !(sopra && d && d->GetValoreAccessorio(opzserr::ModelloSerranda) == opzserr::Nessuna);
        };
        const bool adatta1 = adatta(d1), adatta3 = adatta(d3);
        AddAperturaSerranda(module, d1, 4, adatta1, 1);
        AddAperturaSerranda(module, d3, 4, adatta3, 3);
        if (!adatta1 || !sopra || o.GetUltimaPosRipresaSotto() > 0)
            AddAperturaSerranda(module, d1, 0, false, 1);
        if (!adatta3 || !sopra || o.GetPrimaPosMandataSotto() > 0)
            AddAperturaSerranda(module, d3, 2, false, 3);
    } else {
        AddAperturaSerranda(module, d2, 0, false, 2);
        AddAperturaSerranda(module, d2, 2, false, 2);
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

void CRecupStaticoSect::AddAperturaSerranda(infoPannelliSezione* module, CSerrandeSect* serranda, int parete,
                                            bool verifica, int lato) {
    if (!module || !Offerta || !serranda) return;
    if (parete < 0 || size_t(parete) >= module->Pareti.size()) return;
    const COffer& o = *Offerta;
    const infoSerranda& r = serranda->Serranda;
    const double P = GetProfilo();
    const double Be99 = short(o.GetBaseEsterna(99));
    // 1. and 2.
    double larghezza = FinitoOZero(r.B), altezza = FinitoOZero(r.H);
    if (parete == 4 && Be99 - altezza < 100) altezza = Be99;
    if (larghezza * altezza / 1000000 == 0) return;
    // 3.
    if (!conListe(*this, r, lato)) return;
    const bool divisa = aperturaDivisa(r, o);
    int daPiazzare = divisa ? 2 : 1;
    if (divisa) larghezza = larghezza * 0.5 - int(P) / 2;
    // 4.
    if (parete == 0 || parete == 2) {
        larghezza = o.GetBase(Posizione);
        altezza = short(o.GetAltezzaEsterna(Posizione));
    }
    // 5.
    const int k = module->Rialzato ? -1 : 99;
    const double A = short(o.GetAltezzaEsterna(k)), B = short(o.GetBaseEsterna(k));
    bool piazzata = false;
    std::vector<svilPann>& pannelli = module->Pareti[size_t(parete)].Sviluppi;
    for (svilPann& q : pannelli) {
        if (q.bEmpty) continue;
        const auto e = [&q](double s1, double s2) { return q.lucex == s1 && q.lucey == s2; };
        const bool uguale = verifica ? e(altezza, larghezza) || e(larghezza, altezza) || e(A, B)
                                     : e(larghezza, altezza) || e(B, A) || e(A, B);
        if (!uguale) continue;
        q.bEmpty = true;
        if (verifica) {
            --daPiazzare;
            piazzata = true;
        }
        if (!divisa) break;
        if (verifica && daPiazzare <= 0) break;
    }
    // 6. A cut-out in the roof panel that covers the damper.
    if (!verifica || parete != 4 || piazzata) return;
    const double Z = r.POSY.front() + (lato == 3 ? P + PrimoSpazio(1) : 0);
    for (svilPann& q : pannelli)
        if (!q.bEmpty && q.posx <= Z && q.posx + q.lucex >= Z + altezza) {
            taglia(q,
                   Apertura(r.POSY.front(), r.POSX.front(), int(std::trunc(altezza)),
                            int(std::trunc(larghezza))),
                   Posizione);
            return;
        }
}

void CRecupStaticoSect::AddAperturaPannello(infoPannelliSezione* module, int lato) {
    const CSerrandeSect* d = GetSerranda(lato == 1 ? 3 : 1);
    const CSerrandeSect* d1 = GetSerranda(1);
    if (!module || !Offerta || !d || !d1 || module->Pareti.empty()) return;
    const COffer& o = *Offerta;
    const double P = GetProfilo();
    const double Pa = limitePannello1(o), Pb = limitePannello2(o);
    // 1.
    const infoSerranda r = d->Serranda;
    if (!conListe(*this, r, lato == 1 ? 3 : 1)) return;
    int w = int(FinitoOZero(r.B)), h = int(FinitoOZero(r.H));
    int limite = int(std::max(Pa, Pb));
    if (aperturaDivisa(r, o)) limite = int(Pa);
    if (r.B > limite) w = w / 2 - int(P) / 2;
    // 2.
    std::vector<svilPann>& pannelli = module->Pareti[0].Sviluppi;
    bool preso = false;
    for (svilPann& q : pannelli)
        if (!q.bEmpty && StessaMisura(q, w, h)) {
            q.bEmpty = true;
            preso = true;
        }
    if (preso) return;
    if (pannelli.empty()) {
        qCWarning(lcStaticoCasing, "Plate exchanger %d: the front wall has no panels; no opening", Posizione);
        return;
    }
    // 3.
    const int p = module->TipoModulo;
    if ((p == 0 || p == 1) && !pannelli.front().bEmpty)
        taglia(pannelli.front(), Apertura(r.POSX.front(), r.POSY.front(), w, h), Posizione);
    // 4. The outdoor-air damper in the lower panel of the front wall.
    if (p != 0 || GetAltezza() > GetAltezzaMax()) return;
    const infoSerranda r1 = d1->Serranda;
    if (!conListe(*this, r1, 1)) return;
    w = int(FinitoOZero(r1.B));
    if (o.GetBase(Posizione) > 2400 || r1.B > limite) w = w / 2 - int(P) / 2;
    svilPann* q = &pannelli.back();
    for (svilPann& x : pannelli)
        if (x.posy > 0) {
            q = &x;
            break;
        }
    if (!q->bEmpty)
        taglia(*q, Apertura(r1.POSX.front(), r1.POSY.front(), w, int(FinitoOZero(r1.H))), Posizione);
}

} // namespace zan
