// The coil's place in the treatment chain: inlet air, post-heating and chart points.
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "offer/OfferTreatment.h"
#include "sections/coils/BatteriaSect.h"

namespace zan {

namespace {

// A null section matches no type, so the result of at() can be passed straight in without a test
// of its own.
bool isTipo(const CBaseSect* s, std::initializer_list<int> tipi) {
    if (!s) return false;
    for (int t : tipi)
        if (s->IdSezione == t) return true;
    return false;
}

// Gives null both for a null section and for one of another class. The walks below therefore test
// b before they read Tgout or the other coil fields.
const CBatteriaSect* batteria(const CBaseSect* s) {
    return dynamic_cast<const CBatteriaSect*>(s);
}

// The section at a 0-based index of the unit's list; none before the first
// (the list answers the last one for -1).
CBaseSect* at(const COffer& u, int i) {
    return i >= 0 ? u.GetSezione(i) : nullptr;
}

// A target pair of the unit's treatment sheet: outlet temperature and capacity.
struct Obiettivo {
    double temperatura = 0, potenza = 0;
};

} // namespace

// Works out the two post-heating flags again from the sections that precede the coil. Posizione
// counts from 1, so the coil's own index is Posizione - 1 and the section just before it is
// Posizione - 2. Both flags can end up set together: with a cooling coil, a post-heater and this
// heater in a row, step 3 sets PostRiscaldamento and step 5 sets DopoPostRiscaldamento. Users of
// the flags must decide which one goes first.
void CBatteriaSect::CheckPostRiscaldamento() {
    // 1.
    PostRiscaldamento = DopoPostRiscaldamento = 0;
    if (!Offerta) return;
    const COffer& u = *Offerta;
    // 2. The walk stays in the coil's part of the unit.
    const int prima = u.PosRipresa == -1 ? 0 : u.PosRipresa;
    // With no section between the start of the part and the coil, both flags stay 0 and the
    // multizone step is skipped too. At Posizione 1 the test reads -1 < 0.
    if (Posizione - 2 < prima) return;
    // 3. After a cooling stage or a humidifier.
    for (int i = Posizione - 2; i >= prima; --i)
        if (isTipo(at(u, i),
                   {SezBatteriaEvap, SezBatteriaFredda, SezUmidifVapore, SezUmidifPacco, SezUmidifUgelli}) &&
            ModoBatteria == 1)
            PostRiscaldamento = 1;
    // 4. The heating coil of a multizone section is its post-heater.
    if (isTipo(at(u, Posizione - 1), {SezMultizona}) && ModoBatteria == 1) {
        // This branch also changes the unit: CALCOLOPOST is shared with the other coils and
        // decides their design season. The return keeps step 5 from marking this coil as the one
        // after a post-heater.
        PostRiscaldamento = 1;
        Offerta->CALCOLOPOST = 1;
        DopoPostRiscaldamento = 0;
        return;
    }
    // 5. After a post-heater.
    for (int i = Posizione - 2; i >= prima; --i) {
        const CBaseSect* s = at(u, i);
        if (!isTipo(s, {SezBatteriaCalda, SezBatteriaElettrica})) continue;
        // The earlier heater answers for itself, so a heater that precedes the cooling stage does
        // not count by its type alone.
        const auto* b = dynamic_cast<const IBatteriaTrattamento*>(s);
        if (b && b->IsPostRiscaldamento()) DopoPostRiscaldamento = 1;
    }
}

// Sets the coil's inlet air for one season and one purpose: estate picks summer or winter,
// verifica picks the check or the design. The flags are refreshed first because they choose the
// target. An inlet is then taken from an earlier section or from the unit's mixed air, and
// post-heaters get theirs last, under rule P. With the unit's treatment switch off nothing is
// touched, not even the flags.
void CBatteriaSect::AggiornaIngresso(bool estate, bool verifica) {
    // 1.
    if (!Offerta || Offerta->CALCOLATRATTAMENTI == 0) return;
    COffer& u = *Offerta;
    // 2. and 3.
    CheckPostRiscaldamento();
    if (!verifica) TipoUmgin = 1;
    const int prima = u.PosRipresa == -1 ? 0 : u.PosRipresa;
    const bool post = PostRiscaldamento || DopoPostRiscaldamento;

    // 4. The case and its target.
    Obiettivo obiettivo;
    bool daBatteria = false; // rule H took the inlet from an earlier coil
    if (post) {
        // When both flags are set DopoPostRiscaldamento wins, and the coil gets the second
        // post-heating target.
        obiettivo =
            DopoPostRiscaldamento ? Obiettivo{u.TEMPPOST2, u.POTPOST2} : Obiettivo{u.TEMPPOST, u.POTPOST};
    } else if (ModoBatteria == 1) {
        // Rule H.
        const bool secondo =
            isTipo(at(u, Posizione - 2), {SezBatteriaCond, SezBatteriaCalda, SezBatteriaElettrica});
        // A second heater is recognised by the section directly before it alone; any other section
        // in between brings back the first target.
        obiettivo = secondo ? Obiettivo{u.TEMPCALDA2, u.POTCALDA2} : Obiettivo{u.TEMPCALDA, u.POTCALDA};
        CBaseSect* R = u.PosRipresa == -1 ? nullptr : u.GetSezione(u.PosRipresa);
        if (u.PosRipresa == -1 || !R || R->IdSezione == SezCameraMiscela3) {
            bool trovata = false;
            // Walking backwards makes the nearest valid heating coil the source. One that is not
            // valid is passed over, since its outlet is no result to build on.
            for (int i = Posizione - 2; i >= prima && !trovata; --i) {
                CBaseSect* s = at(u, i);
                const CBatteriaSect* b = batteria(s);
                if (b && isTipo(s, {SezBatteriaCalda, SezBatteriaElettrica, SezBatteriaCond}) &&
                    s->IsValida()) {
                    Tgin = b->Tgout;
                    Umgin = b->Umgout;
                    trovata = daBatteria = true;
                }
            }
            if (!trovata) {
                Tgin = u.TEMPINVMISCELA;
                Umgin = u.UMINVMISCELA;
            }
        } else if (const auto* r = dynamic_cast<const IRecuperatoreTrattamento*>(R);
                   !estate && u.CALCOLOREC && u.PORTINVRICIR == 0 && r) {
            // The outlet wanted here is the winter one. A recovery unit calculated for summer
            // holds it as its check outlet, one calculated for winter as its main outlet.
            const StatoAria a = r->IsCalcoloEstate() ? r->GetUscitaVerifica() : r->GetUscitaCalcolo();
            Tgin = a.temperatura;
            Umgin = RoundTo(a.umidita, 2);
        } else {
            Tgin = u.TEMPINVMISCELA;
            Umgin = u.UMINVMISCELA;
        }
    } else {
        // Rule C.
        obiettivo = {u.TEMPFREDDA, u.POTFREDDA};
        // A summer check leaves every inlet as it is: step 5 works for the design only, and step 6
        // returns because the coil is no post-heater.
        if (estate && verifica) {
            // nothing to take
        } else if (!estate && verifica) {
            // The winter check has its own inlet fields, fluid temperature included, and ends here
            // so that the design inlet and the requested value stay untouched.
            TGINVER = u.TEMPINVMISCELA;
            UMGINVER = u.UMINVMISCELA;
            TLINVER = u.TLINFREDDAVER;
            return;
        } else {
            CBaseSect* R = u.PosRipresa == -1 ? u.GetSezione(-1) : u.GetSezione(u.PosRipresa);
            const auto* r = dynamic_cast<const IRecuperatoreTrattamento*>(R);
            const bool recupero =
                u.CALCOLOREC && r && isTipo(R, {SezRecuperatoreStatico, SezRecuperatoreRotativo});
            bool s = estate;
            // After this line s means "the wanted season is not the one the recovery unit was
            // calculated for". Summer wanted and summer calculated gives false, hence the main
            // outlet; summer wanted and winter calculated gives true, hence the check outlet.
            if (recupero && r->IsCalcoloEstate()) s = !s;
            if (recupero && r->IsStampaEstiva() && u.PORTINVRICIR == 0) {
                if (s) {
                    const StatoAria a = r->GetUscitaVerifica();
                    Tgin = RoundTo(a.temperatura, 2);
                    Umgin = RoundTo(a.umidita, 2);
                } else {
                    const StatoAria a = r->GetUscitaCalcolo();
                    Tgin = a.temperatura;
                    Umgin = RoundTo(a.umidita, 2);
                }
            } else {
                Tgin = u.TEMPESTMISCELA;
                Umgin = u.UMESTMISCELA;
            }
        }
    }

    // 5. The requested value, unless one is given.
    if (!verifica && ValoreRichiesto == 0) {
        // A capacity target goes before a temperature target, and 0 means that no capacity is set.
        // A requested value that is already there is never replaced, so a caller who wants the
        // chain's target again must zero it first, as DatiTrattamento does.
        if (obiettivo.potenza != 0) {
            ValoreRichiesto = obiettivo.potenza;
        } else {
            ValoreRichiesto = obiettivo.temperatura;
            // An earlier coil may already deliver more than the target: at 32 against a target of
            // 28 this coil would have nothing to heat. The inlet then goes back to the winter
            // mixed air.
            if (daBatteria && Tgin > obiettivo.temperatura) {
                Tgin = u.TEMPINVMISCELA;
                Umgin = u.UMINVMISCELA;
            }
        }
    }

    // 6. Rule P for the post-heaters.
    if (!post) return;
    // From here on the rules write through T and U, so each of them serves the design pair and the
    // check pair alike.
    double& T = verifica ? TGINVER : Tgin;
    double& U = verifica ? UMGINVER : Umgin;
    const auto prendi = [&](double t, double ur) {
        T = t;
        U = ur;
    };
    // P1.
    if (DopoPostRiscaldamento && !estate && !verifica) {
        // The return comes before the rounding, so the inlet keeps the value it had.
        TRATINVERNO = 0;
        return;
    }
    // The preceding-section rule.
    const auto precedente = [&]() {
        // Looks at one section only. If it is not a cooling coil or evaporator, T and U keep their
        // values and are merely rounded at the end.
        const CBaseSect* s = at(u, Posizione - 2);
        const CBatteriaSect* b = batteria(s);
        if (b && isTipo(s, {SezBatteriaFredda, SezBatteriaEvap})) prendi(b->Tgout, b->Umgout);
    };
    // P2. A humidifier before the coil, when the supply side has one.
    const CBaseSect* H = nullptr;
    if (u.GetTipoTrattamento(1) != 0) {
        // The walk stops at the nearest humidifier before the coil.
        for (int i = Posizione - 2; i >= prima && !H; --i)
            if (COffer::IsUmidificatore(at(u, i))) H = at(u, i);
    }
    const int C = u.CALCOLOPOST;
    if (H) {
        // P3.
        if (estate) {
            // The summer mixed air is the default, overwritten by the first cooling coil or
            // evaporator the walk meets.
            prendi(u.TEMPESTMISCELA, u.UMESTMISCELA);
            for (int i = Posizione; i >= 0; --i) {
                const CBaseSect* s = at(u, i);
                const CBatteriaSect* b = batteria(s);
                if (b && isTipo(s, {SezBatteriaFredda, SezBatteriaEvap})) {
                    prendi(b->Tgout, b->Umgout);
                    break;
                }
            }
        } else if (const auto* h = dynamic_cast<const IUmidificatoreTrattamento*>(H)) {
            const StatoAria a = h->GetUscitaUmidificatore();
            prendi(a.temperatura, a.umidita);
        }
    } else if (!estate) {
        // P4.
        if ((C && !verifica) || (!C && verifica && PostRiscaldamento)) {
            if (u.PosRipresa != -1 && u.CALCOLOREC) {
                prendi(u.TEMPINVMISCELA, u.UMINVMISCELA);
                for (int i = Posizione - 2; i >= u.PosRipresa; --i) {
                    CBaseSect* s = at(u, i);
                    const CBatteriaSect* b = batteria(s);
                    // The cooling coil's design outlet is a summer state, so its winter state is
                    // read from the check fields, and only if the coil has its check switched on.
                    if (b && s->IdSezione == SezBatteriaFredda && b->STAMPAVERIFICA && s->IsValida()) {
                        prendi(b->TGOUTVER, b->UMGOUTVER);
                        break;
                    }
                }
            } else {
                bool trovata = false;
                for (int i = Posizione - 2; i >= prima && !trovata; --i) {
                    CBaseSect* s = at(u, i);
                    const CBatteriaSect* b = batteria(s);
                    if (!b || !s->IsValida()) continue;
                    // Whichever comes first on the way back wins: a cooling coil gives its check
                    // outlet, a heating coil its design outlet. A cooling coil without a check is
                    // passed over and the walk goes on.
                    if (s->IdSezione == SezBatteriaFredda && b->STAMPAVERIFICA) {
                        prendi(b->TGOUTVER, b->UMGOUTVER);
                        trovata = true;
                    } else if (isTipo(s, {SezBatteriaCalda, SezBatteriaElettrica, SezBatteriaCond})) {
                        prendi(b->Tgout, b->Umgout);
                        trovata = true;
                    }
                }
                if (!trovata) prendi(u.TEMPINVMISCELA, u.UMINVMISCELA);
            }
        } else if (verifica) {
            prendi(u.TEMPINVMISCELA, u.UMINVMISCELA);
            for (int i = Posizione - 2; i >= prima; --i) {
                CBaseSect* s = at(u, i);
                const CBatteriaSect* b = batteria(s);
                if (b && s->IdSezione == SezBatteriaFredda && s->IsValida()) {
                    prendi(b->Tgout, b->Umgout);
                    break;
                }
            }
        } else {
            precedente();
        }
    } else if (!(u.VERIFICAPOST == 0 && C)) {
        // P5.
        precedente();
    }
    // P7.
    T = RoundTo(T, 2);
    U = RoundTo(U, 2);
}

// Appends the coil's states to the unit's list in a fixed order: inlet, outlet, then check inlet
// and check outlet if the check is on. Nothing is removed first, so a second call adds the points
// again.
void CBatteriaSect::SalvaStato() {
    if (!Offerta) return;
    COffer& u = *Offerta;
    const bool inverno = TRATINVERNO != 0;
    // 1. The inlet.
    u.PuntiLavoro.push_back({Tgin, UMGIN1, inverno, false, {}});
    // 2. A later coil of the same duty on the deck.
    bool seguita = false;
    // The k-th following section has index Posizione + k - 1, which must stay below the count: at
    // Posizione 3 of 5 sections, k runs over 1 and 2.
    for (int k = 1; Posizione + k - 1 < u.GetNumSezioni() && !seguita; ++k) {
        const CBaseSect* s = GetSezioneSuccessiva(k, false);
        const CBatteriaSect* b = batteria(s);
        if (b && COffer::IsBatteria(s, 0) && b->ModoBatteria == ModoBatteria) seguita = true;
    }
    // 3. The outlet; the last coil of a duty marks its state.
    const QString etichetta = seguita ? QString() : QStringLiteral("S");
    u.PuntiLavoro.push_back({Tgout, Umgout, inverno, false, etichetta});
    // 4. The check, in the other season.
    if (STAMPAVERIFICA) {
        u.PuntiLavoro.push_back({TGINVER, UMGINVER, !inverno, false, etichetta});
        u.PuntiLavoro.push_back({TGOUTVER, UMGOUTVER, !inverno, false, etichetta});
    }
}

// Decides whether the coil's request and rows are dropped. With flag false, a plain heater is
// cleared, and a post-heater too if C is set. With flag true, a post-heater is cleared if C is
// clear, and otherwise a coil after a post-heater is cleared unless C2 is set; a plain heater is
// kept. Coils in another mode are cleared exactly when flag is true.
void CBatteriaSect::SetFlagCalcolo(bool flag) {
    const int C = Offerta ? Offerta->CALCOLOPOST : 0;
    const int C2 = Offerta ? Offerta->CALCOLOPOST2 : 0;
    bool azzera = false;
    if (ModoBatteria == 1) {
        const bool post = PostRiscaldamento || DopoPostRiscaldamento;
        if (!flag)
            azzera = (post && C) || !post;
        else if (PostRiscaldamento && !C)
            azzera = true;
        else if (DopoPostRiscaldamento)
            azzera = !C2;
    } else {
        azzera = flag;
    }
    // A zero request is what lets the next AggiornaIngresso take the chain's target again.
    if (azzera) {
        ValoreRichiesto = 0;
        Ranghi = 0;
    }
}

} // namespace zan
