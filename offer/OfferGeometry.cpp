// Unit geometry by section position: supply or return values, casing
// allowances, unit length and height.
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

#include <algorithm>

namespace zan {

// Picks the supply or the return member for a position. 99 and positions beyond the last section
// read supply, -1 and -2 the return side, and other positions are 1-based, with 0 read as 1. On a
// unit without a split and without an upper deck even -1 reads supply.
double COffer::GetValoreMandataRipresa(int kind, int pos) const {
    // A split position whose section is not loaded yet (a unit row read
    // before its sections) still has a return side: its -1 and -2 read the
    // return values the row holds.
    const CBaseSect* X = PosRipresa != -1 ? GetSezione(PosRipresa) : nullptr;
    bool ripresa;
    // The unit counts as on top when it is placed on another or has sections on its upper deck.
    const bool onTop = MacchinaOnTop || SezioniSopra;
    if ((PosRipresa == -1 && !onTop) || pos == 99 || pos > GetNumSezioni())
        ripresa = false;
    else if (pos == -1 || pos == -2)
        ripresa = true;
    else {
        // The upper deck and the return line carry the return air; a rotary
        // wheel at the split (not of the kind that leaves both lines apart)
        // turns the lower part before it into supply on a horizontal unit.
        const int p = pos == 0 ? 1 : pos;
        const CBaseSect* Q = p >= 1 ? GetSezione(p - 1) : nullptr;
        const bool sopra = Q && Q->OnTop;
        const bool rotativo =
            X && X->IdSezione == SezRecuperatoreRotativo && X->GetValoreAccessorio(167) != 449;
        // PosRipresa is a 0-based index and p is 1-based, so p > PosRipresa takes in the split
        // section itself: with PosRipresa 2, positions 3 and up pass here and positions 1 and 2 go
        // on to the branches below. There, without a wheel, the lower deck is return and the upper
        // deck supply.
        if (PosRipresa == -1 || p > PosRipresa)
            ripresa = sopra;
        else if (sopra)
            ripresa = rotativo;
        else
            ripresa = !(rotativo && !Verticale);
    }
    switch (kind) {
    case 1:
        return ripresa ? VelgasRip : Velgas;
    case 2:
        return ripresa ? Portatarip : Portata;
    case 3:
        return ripresa ? Alt1Rip : Alt1;
    case 4:
        return ripresa ? AltezzaRip : Altezza;
    // Kind 5 gives the side itself, 1 for return, for callers that need the decision and not a
    // value.
    case 5:
        return ripresa ? 1 : 0;
    default:
        return 0;
    }
}

int COffer::GetBaseEsterna(int pos) const {
    if (GetLineaProdotto() == 2) return GetBase(pos);
    return GetBase(pos) + GetSpessorePareti(-1) - 2 * GetProfiloSerie(-1);
}

int COffer::GetAltezzaEsterna(int pos) const {
    if (GetLineaProdotto() == 2) return GetAltezza(pos);
    return GetAltezza(pos) + GetSpessorePareti(-1) - 2 * GetProfiloSerieUnita();
}

// The explicit positions 99, -1 and -2 go straight to their side. For the others the deck of the
// section and the kind of the split section decide which of the two flows is written.
void COffer::SetPortata(int flow, int pos) {
    if (pos == 99) return SetPortataMandata(flow);
    if (pos == -1 || pos == -2) return SetPortataRipresa(flow);
    const CBaseSect* split = GetSezione(PosRipresa);
    const bool W = split && split->IdSezione == SezRecuperatoreRotativo;
    const CBaseSect* s = pos >= 1 && pos <= GetNumSezioni() ? ListaSezioni[size_t(pos - 1)] : nullptr;
    const bool U = s && s->OnTop;
    bool ripresa;
    if (IsPosRipresa(pos))
        ripresa = U;
    else
        ripresa = U == W;
    (ripresa ? Portatarip : Portata) = flow;
}

void COffer::SetGrandezza(bool mandata, const QString& s, double velocita, short altezza, short base,
                          int numeroMacchina, short alt1, short base1) {
    // Only the velocity is kept per side: a supply call leaves VelgasRip alone, and a return call
    // changes no supply member.
    if (mandata) {
        sigla = s;
        Velgas = velocita;
        if (GetLineaProdotto() == 2) {
            Altezza = altezza;
            Base = base;
        } else {
            Altezza = short(alt1 + 50);
            Base = short(base1 + 50);
        }
        NumeroMacchina = numeroMacchina;
        Alt1 = alt1;
        Base1 = base1;
    } else {
        VelgasRip = velocita;
    }
    if (mandata ? PosRipresa != -1 : true) {
        siglaRip = sigla;
        AltezzaRip = Altezza;
        Baserip = Base;
        NumeroMacchinaRip = NumeroMacchina;
        Alt1Rip = Alt1;
        Base1Rip = Base1;
        IDAhuRip = IDMacchina;
    }
    // The components, panel limits and prices follow the unit's size.
    LoadComponentiStruttura();
}

// The result stands for two opposite walls together, which is why callers add it once to a base or
// a height. The argument has no effect, and an unlisted panel code gives 50.
int OffertaCostruzione::GetSpessorePareti(int) const {
    switch (SpessorePannelli) {
    case 2:
        return 84;
    case 3:
    case 5:
        return GetLineaProdotto() == 2 ? 100 : 92;
    case 4:
    case 6:
        return 126;
    default:
        return 50;
    }
}

// Series outside 1 to 7 have no profile and give 0, so the sums that subtract or add it still
// work. The argument is not read.
int OffertaCostruzione::GetProfiloSerie(int) const {
    if (Serie <= 0 || Serie > 7) return 0;
    if (Serie <= 3) return 40;
    return GetLineaProdotto() == 2 ? 50 : 60;
}

double COffer::GetSpessoreLamiera(int material, int partKind) {
    // The part kind wins over the material: kind 4 is 0.8 thick even for material 2.
    if (partKind == 4) return 0.8;
    return material == 2 ? 2.0 : 1.5;
}

// One humidifier section with the accessory value tested here sets the height by itself and
// Basamento no longer counts. Otherwise the two parts add up: Basamento 2 with PIEDINIREG gives
// 150 + 200 = 350.
int COffer::GetAltezzaBasamento(int) const {
    for (const CBaseSect* s : ListaSezioni)
        if (s->IdSezione == SezUmidifUgelli && s->GetValoreAccessorio(71) == 193)
            return PIEDINIREG ? 420 : 220;
    return (Basamento == 2 ? 150 : 100) + (PIEDINIREG ? 200 : 0);
}

QString OffertaCostruzione::GetCodiceProfili(bool plain) const {
    if (GetLineaProdotto() == 2) return {};
    QString code;
    switch (Serie) {
    case 1:
        code = SpessorePannelli == 1 ? QStringLiteral("4025") : QStringLiteral("4042");
        break;
    case 2:
        code = QStringLiteral("A4042");
        break;
    case 3:
        code = SpessorePannelli == 1 ? QStringLiteral("TT4025") : QStringLiteral("TT4042");
        break;
    case 4:
        if (SpessorePannelli == 5)
            code = plain ? QStringLiteral("6046") : QStringLiteral("TT6046");
        else if (SpessorePannelli == 6)
            code = plain ? QStringLiteral("6063") : QStringLiteral("TT6063");
        else
            code = SpessorePannelli == 3 ? QStringLiteral("6046") : QStringLiteral("6063");
        break;
    case 5:
        code = SpessorePannelli == 6 && !plain ? QStringLiteral("TTA6063") : QStringLiteral("A6063");
        break;
    case 6:
        code = (SpessorePannelli == 3 || SpessorePannelli == 5) ? QStringLiteral("TT6046")
                                                                : QStringLiteral("TT6063");
        break;
    case 7:
        code = QStringLiteral("TTA6063");
        break;
    default:
        break;
    }
    return QStringLiteral("-") + code;
}

double OffertaCostruzione::GetAltezzaBacinella() const {
    // Series 0 or less does not count as small here, although GetProfiloSerie gives it no profile.
    const bool small = Serie >= 1 && Serie <= 3;
    if (ESECUZIONE == 1) return small ? 25 : 46;
    return small ? 80 : 100;
}

// Takes the unit size back from a stored module. An index outside the list, or stored modules not
// in use, leaves all sizes as they are.
void COffer::ImpostaDimensioniDaModulo(int tipo, int indice, int pos) {
    if (!UsaModuliMemorizzati || indice < 0 || indice >= int(ModuliMemorizzati.size())) return;
    const infoPannelliSezione& c = ModuliMemorizzati[size_t(indice)];
    const double pareti = GetSpessorePareti(-1);
    // The module height includes the walls and Altezza does not: a module of 1092 with walls of 92
    // gives 1000.
    const auto H = short(c.AltezzaModulo - pareti);
    if (PosRipresa == -1)
        Altezza = AltezzaRip = H;
    else if (Verticale)
        Altezza = H;
    else if (pos != PosRipresa || (AltezzaMacchina >= AltezzaMaxMonoblocco && (tipo == 0 || tipo == 2)))
        Altezza = AltezzaRip = H;
    // A negative OffsetTelaio means that the module has no frame offset of its own and takes the
    // series profile.
    const double profilo = c.OffsetTelaio < 0 ? GetProfiloSerie(-1) : c.OffsetTelaio;
    // This turns the sum of GetBaseEsterna round: 2 * 60 + 972 - 92 gives the base of 1000 again.
    Base = short(2 * profilo + c.BaseModulo - pareti);
}

// The base is put back on each call while stored modules are in use. The two heights stay as they
// are when marcaB is set, unless tipo is 3.
void COffer::RipristinaDimensioni(bool marcaB, int tipo, double altezza, double altezzaRipresa, double base) {
    if (!UsaModuliMemorizzati) return;
    Base = short(base);
    if (!marcaB || tipo == 3) {
        Altezza = short(altezza);
        AltezzaRip = short(altezzaRipresa);
    }
}

int COffer::GetLarghezzaUta() const {
    const double base = GetBaseConPareti(99);
    // The return line beside the supply line doubles the width.
    if (RipresaAffiancata && PosRipresa != -1) return int(2 * base);
    // A transport module may stand wider than the unit: its internal width
    // and its own frame profile (the unit's when not set).
    double w = base;
    const double profiloUnita = GetProfiloSerie(-1);
    for (const auto& m : Moduli) {
        if (m.IsVanoTecnico) continue;
        const double profilo = m.ProfiloIniziale > 0 ? m.ProfiloIniziale : profiloUnita;
        // A module of 1300 with a profile of 60 needs 1420, and the unit becomes that wide if its
        // own base is smaller. BaseModulo has no frame in it, hence the profile on both sides.
        w = std::max(w, m.BaseModulo + 2 * profilo);
    }
    return int(w);
}

// Must run before ScegliLunghezzaMaxModulo, which chooses between the two lengths stored here by
// the width threshold.
void OffertaModuli::SetLimitiModuli(int transportKind) {
    struct Limiti {
        int monoblocco, trasporto, soglia, stretto, largo;
    };
    // Product line 2 ships no module length limit; transport kind 1 (road
    // transport of full-height boxes) allows the taller and longer modules.
    static constexpr Limiti linea2{2400, 2600, 2250, 0, 0};
    static constexpr Limiti tipo1{2600, 2600, 2250, 6000, 2400};
    static constexpr Limiti altri{2350, 2350, 2050, 5800, 2200};
    const Limiti& l = GetLineaProdotto() == 2 ? linea2 : transportKind == 1 ? tipo1 : altri;
    AltezzaMaxMonoblocco = l.monoblocco;
    AltezzaMaxTrasporto = l.trasporto;
    LarghezzaSogliaModulo = l.soglia;
    LunghezzaMaxModuloStretto = l.stretto;
    LunghezzaMaxModuloLargo = l.largo;
}

void COffer::ScegliLunghezzaMaxModulo() {
    if (GetLineaProdotto() == 2) LunghezzaMaxModuloStretto = LunghezzaMaxModuloLargo = 0;
    // With the limits of transport kind 1 and walls of 92, a base of 2200 is 2292 wide, above the
    // threshold of 2250, and gets 2400. A base of 2100 is 2192 wide and gets 6000.
    LunghezzaMaxModulo = LarghezzaSogliaModulo < GetBase(99) + GetSpessorePareti(-1)
                             ? LunghezzaMaxModuloLargo
                             : LunghezzaMaxModuloStretto;
}

bool COffer::IsLatoVanoTecnico(int lato) const {
    if (VanoTecnico == 0) return false;
    return lato == latoattacchi;
}

int COffer::CalcLunghezzaLinea(bool returnLine) {
    int from = 0, to = GetNumSezioni();
    if (PosRipresa == -1) {
        if (returnLine) return 0;
    } else if (returnLine) {
        to = PosRipresa;
    } else {
        from = PosRipresa;
    }
    // The running length belongs to the module being filled and restarts at a joint. The limit
    // index keeps the first section at which that length reaches the maximum, or -1: with a
    // maximum of 6000, sections of 2500, 2500 and 1500 give index 2.
    int& corrente = returnLine ? LunghezzaCorrenteRipresa : LunghezzaCorrenteMandata;
    int& limite = returnLine ? IndiceLimiteRipresa : IndiceLimiteMandata;
    corrente = 0;
    limite = -1;
    double total = 0, parallel = 0;
    const bool ripresaSeparata = HasRipresa();
    for (int i = from; i < to; ++i) {
        CBaseSect* s = ListaSezioni[size_t(i)];
        double L = s->GetLunghezza();
        if (L < 0) return -1;
        if (ripresaSeparata && s->OnTop) continue;
        // The split section counts in both sums, an upper-deck section only in the parallel one.
        // Setting L to 0 keeps the upper deck out of the total and out of the module length.
        if (s->OnTop || i == PosRipresa) {
            parallel += L;
            if (s->OnTop) L = 0;
        }
        if (s->IdSezione == SezCameraMiscela && L > LunghezzaMaxModulo && LunghezzaMaxModulo > 0)
            L = s->GetLunghezzaPianoA();
        // The split section starts both running lengths anew, each from the length of its own
        // deck. Only the supply pass gets here, because the return pass ends before PosRipresa.
        if (i == PosRipresa) {
            LunghezzaCorrenteMandata = s->GetLunghezzaPianoA();
            LunghezzaCorrenteRipresa = s->GetLunghezzaPianoB();
        } else {
            corrente += int(L);
        }
        if (IsGiunzione(s)) corrente = 0;
        const bool limitato = LunghezzaMaxModulo > 0;
        if (returnLine) {
            if (limitato && corrente >= LunghezzaMaxModulo && limite == -1) limite = i;
            // The split section's return-deck length joins the return line's last module.
            if (limitato && limite == -1 && i == PosRipresa - 1 && i != GetNumSezioni() - 1 &&
                corrente + ListaSezioni[size_t(PosRipresa)]->GetLunghezzaPianoB() >= LunghezzaMaxModulo)
                limite = PosRipresa;
        } else if (limitato && corrente >= LunghezzaMaxModulo && limite == -1) {
            limite = i;
        } else if (s->IdSezione == SezCameraMiscela &&
                   (s->GetValoreAccessorio(26) == 62 || s->GetValoreAccessorio(26) == 473)) {
            // A mixing box whose damper option splits it over two modules
            // counts its whole length; its second part starts the next module.
            L = s->GetLunghezza();
            if (limite == -1) corrente = s->GetLunghezzaPianoB();
        }
        total += L;
    }
    // The longer deck decides: with a split section of 800, a lower deck of 1500 and an upper deck
    // of 2000, total is 2300, parallel is 2800 and the line is 2800 long.
    return int(std::max(total, parallel));
}

int COffer::CalcLunghezzaMacchina() {
    LUNGHEZZA_UTA = 0;
    if (InCaricamento || IDMacchina == -1) return 0;
    // Product line 1 counts the corner profiles at both ends of the unit.
    const int profili = GetLineaProdotto() == 2 ? 0 : 2 * GetProfiloSerie(-1);
    if (PosRipresa == -1) {
        // A section without a valid length leaves the unit length -1, with
        // no allowance added, so that callers can tell it from a length.
        const int linea = CalcLunghezzaLinea(false);
        LUNGHEZZA_UTA = linea < 0 ? -1 : linea + profili;
        return LUNGHEZZA_UTA;
    }
    // The return line goes first. The supply pass sets LunghezzaCorrenteRipresa from the split
    // section, and a return pass after it would reset that value.
    LunghezzaLineaRipresa = CalcLunghezzaLinea(true);
    LunghezzaLineaMandata = CalcLunghezzaLinea(false);
    for (double& v : LunghezzeParti)
        v = 0;
    // The parts by index: 0 upper and 2 lower before the split, 1 upper and 3 lower after it, 4
    // the split section. A negative section length counts as 0 here.
    for (int i = 0; i < GetNumSezioni(); ++i) {
        CBaseSect* s = ListaSezioni[size_t(i)];
        const double L = std::max(0, s->GetLunghezza());
        if (i == PosRipresa)
            LunghezzeParti[4] += L;
        else if (i < PosRipresa)
            LunghezzeParti[s->OnTop ? 0 : 2] += L;
        else
            LunghezzeParti[s->OnTop ? 1 : 3] += L;
    }
    if (Verticale)
        LUNGHEZZA_UTA = int(LunghezzeParti[4] + LunghezzeParti[3]);
    else
        LUNGHEZZA_UTA = int(std::max(LunghezzeParti[3], LunghezzeParti[1]) + LunghezzeParti[4] +
                            std::max(LunghezzeParti[2], LunghezzeParti[0]));
    LUNGHEZZA_UTA += profili;
    return LUNGHEZZA_UTA;
}

// Two lines above each other add their heights and the walls of both: 1000 + 800 + 2 * 92 = 1984.
// Otherwise the tallest section or line decides. A unit without a key gives 0 and leaves
// AltezzaMacchina unchanged.
int COffer::CalcAltezzaMacchina() {
    if (IDMacchina == -1) return 0;
    if ((Verticale && PosRipresa != -1) || HasRipresa())
        AltezzaMacchina = Altezza + AltezzaRip + 2 * GetSpessorePareti(-1);
    else {
        int h = std::max(Altezza, AltezzaRip);
        for (CBaseSect* s : ListaSezioni)
            h = std::max(h, s->GetAltezza());
        AltezzaMacchina = h;
    }
    return AltezzaMacchina;
}

} // namespace zan
