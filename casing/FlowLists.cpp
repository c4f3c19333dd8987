// The unit's modules in air-flow order, the compartments placed beside the
// coil and humidifier chains, and a few small unit operations.
#include "casing/FlowLists.h"

#include "foundation/db/DataSource.h"

#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"

#include <algorithm>
#include <cmath>

namespace zan {

// A 1.5 mm sheet of material 2 weighs 2.85 * 1.5 = 4.275, of any other material code 7.9 * 1.5 =
// 11.85. Just the exact value -1 is replaced by 1 mm; a thickness of 0 gives 0.
double GetPesoLamieraMq(int materiale, double spessore) {
    if (spessore == -1) spessore = 1;
    return (materiale == 2 ? 2.85 : 7.9) * spessore;
}

// With a step of 50, 130 truncates to 100, leaves 30 and becomes 150, while 100 leaves nothing and
// is returned as it is. The negated test on passo also turns away NaN, so the division never sees
// a zero step.
double ArrotondaMultiplo(double valore, double passo) {
    if (!(passo > 0)) return valore;
    const double c = std::trunc(valore / passo) * passo;
    return valore - c != 0 ? c + passo : valore;
}

namespace {

// Copies the reversed-flow flag of the module's fans into flag (the last fan wins).
void LeggiFlussoInverso(const infoPannelliSezione& m, unsigned char& flag) {
    // Without a fan in the module flag keeps its value, so the caller has to clear it first and
    // can carry it over several modules.
    for (const CBaseSect* s : m.Sezioni)
        if (s && s->IdSezione == SezVentilatore) flag = s->FlussoInverso;
}

// Appends copies of a whole line to both lists. Reversing changes the order of the modules only;
// the sections inside each module keep theirs.
void Accoda(std::vector<infoPannelliSezione>& a, std::vector<infoPannelliSezione>& b,
            const std::vector<infoPannelliSezione>& linea, bool inverti) {
    if (inverti)
        for (auto it = linea.rbegin(); it != linea.rend(); ++it) {
            a.push_back(*it);
            b.push_back(*it);
        }
    else
        for (const auto& m : linea) {
            a.push_back(m);
            b.push_back(m);
        }
}

} // namespace

// Rebuilds the five lists and both reversal flags from Moduli. The lists hold copies, so a later
// change to a module does not reach them until this runs again. ModuliFlussoVano is ModuliFlusso
// followed by the compartment modules.
void COffer::OrdinaSezioniSecondoFlussoAria() {
    ModuliFlusso.clear();
    ModuliFlussoVano.clear();
    ModuliMandata.clear();
    ModuliRipresa.clear();
    ModuliRumoreRipresa.clear();
    InvertiRipresa = InvertiMandata = 0;

    const int n = int(Moduli.size());
    // Compartment modules stand at the end of Moduli. With 6 modules and a count of 2, index 5
    // qualifies in each execution, but index 4 only when CheckEsecuzioneVanoTecnico holds (4 > 6 -
    // 2 - 1).
    auto isVano = [&](int i) {
        if (VanoTecnico == 0) return false;
        if (i == n - 1 && NumModuliVanoTecnico > 0) return true;
        return CheckEsecuzioneVanoTecnico() && i > n - NumModuliVanoTecnico - 1;
    };
    // These pointers refer into Moduli, which must not change size while they are in use. A module
    // outside the compartment that has no sections enters neither list, so front() below is valid
    // for each entry of trasporto.
    std::vector<const infoPannelliSezione*> trasporto, vani;
    for (int i = 0; i < n; ++i) {
        const infoPannelliSezione& m = Moduli[size_t(i)];
        if (isVano(i))
            vani.push_back(&m);
        else if (!m.Sezioni.empty())
            trasporto.push_back(&m);
    }

    // Without a separate return line there is nothing to split or reverse: the modules keep their
    // stored order, and the supply and return lists stay empty.
    if ((PosRipresa == -1 || Verticale) && !HasRipresa()) {
        for (const auto* m : trasporto) {
            ModuliFlusso.push_back(*m);
            ModuliFlussoVano.push_back(*m);
        }
    } else {
        for (const auto* m : trasporto) {
            const CBaseSect* prima = m->Sezioni.front();
            if (prima && prima->IsSezRipresa == 0) {
                // A supply module that also contains a return section counts for
                // ModuliRumoreRipresa without joining the return line.
                if (m->ConSezioneRipresa) ModuliRumoreRipresa.push_back(*m);
            } else {
                ModuliRipresa.push_back(*m);
                ModuliRumoreRipresa.push_back(*m);
                LeggiFlussoInverso(*m, InvertiRipresa);
            }
        }
        for (const auto* m : trasporto) {
            const CBaseSect* prima = m->Sezioni.front();
            if (!prima || prima->IsSezRipresa == 0) {
                ModuliMandata.push_back(*m);
                LeggiFlussoInverso(*m, InvertiMandata);
            }
        }
        // Return air comes first, then supply, each turned round by its own flag. Both flags must
        // be final by now, hence the complete passes above. Return modules A, B with a reversed
        // fan and supply modules C, D give B, A, C, D.
        Accoda(ModuliFlusso, ModuliFlussoVano, ModuliRipresa, InvertiRipresa != 0);
        Accoda(ModuliFlusso, ModuliFlussoVano, ModuliMandata, InvertiMandata != 0);
    }
    for (const auto* m : vani)
        ModuliFlussoVano.push_back(*m);
}

void COffer::CalcolaVaniTecniciBatterie(bool latoRipresa, bool sopra) {
    // Only the call with both arguments false starts afresh; the other calls add to the
    // compartments already counted, so it has to come first. The reset stands before the
    // VanoTecnico test so that a unit without a compartment also ends with a count of 0.
    if (!latoRipresa && !sopra) {
        NumModuliVanoTecnico = 0;
        ExtraVaniBatterie.clear();
        ValoriVaniBatterie.clear();
    }
    if (VanoTecnico == 0) return;
    const int f = GetProfiloSerie(-1);
    const bool linea2 = GetLineaProdotto() == 2;
    auto catena = [](const CBaseSect* s) { return s && IsBatteriaOUmidificatore(s); };

    // The allowance a humidifier adds to the compartment's extra length, mm.
    auto margineUmidificatore = [](const CBaseSect* s, const CBaseSect* prima) {
        // prima is the section before the humidifier. A pack humidifier gets 100 + 30 = 130 behind
        // a coil and 100 + 60 = 160 otherwise, each 100 more when accessory 118 is 309. For
        // SezUmidifUgelli the range runs from 40 to 20 + 165 + 40 = 225.
        const bool batteria = IsBatteria(prima, 0);
        switch (s->IdSezione) {
        case SezUmidifPacco:
            return (s->GetValoreAccessorio(118) == 309 ? 200.0 : 100.0) + (batteria ? 30.0 : 60.0);
        case SezUmidifVapore:
            return batteria ? 140.0 : 160.0;
        case SezUmidifUgelli:
            return (batteria ? 0.0 : 20.0) + (s->GetValoreAccessorio(76) == 206 ? 165.0 : 0.0) + 40.0;
        default:
            return 0.0;
        }
    };

    // The chains are collected first and turned into modules afterwards, so that nothing is
    // appended to Moduli while m refers to one of its elements.
    std::vector<infoSezioneVano> vani;
    int numero = 0;
    const size_t nModuli = Moduli.size(); // the compartment modules are appended below
    for (size_t im = 0; im < nModuli; ++im) {
        const infoPannelliSezione& m = Moduli[im];
        if (latoRipresa && m.LatoRipresa == 0) continue;
        if (sopra && (m.OnTopModulo == 0 || m.LatoRipresa == 1)) continue;
        // Upper members of a stack share sections with its first module; taking them too would
        // count the same coil again.
        if (m.TipoModulo == 1 || m.TipoModulo == 2) continue;
        // Counts the modules examined, with or without coils. Two chains in one module therefore
        // carry the same IndiceVano.
        ++numero;
        LunghezzaExtraVano = 0;
        PosizioneVanoBatterie = 0;
        double L = 0, o = 0, s0 = 0;
        CBaseSect* r = nullptr;
        bool umidificatore = false;
        for (CBaseSect* S : m.Sezioni) {
            if (!S) continue;
            const double len = S->GetLunghezza();
            if (IsBatteriaOUmidificatore(S)) {
                const int pos = S->Posizione;
                const CBaseSect* P = GetSezionePrecedente(pos, 1);
                const CBaseSect* N = GetSezioneSuccessiva(pos, 1);
                // A chain is an unbroken run of coils and humidifiers. No such neighbour before S
                // opens it, none after S closes it.
                const bool pc = catena(P), nc = catena(N);
                const bool umid = IsUmidificatore(S);
                const bool qualifica = IsBatteria(S, 0) || IsBatteria(S, 1) || umid;
                umidificatore = umidificatore || umid;
                if (qualifica) {
                    bool completa = false;
                    S->NelVanoTecnico = 1;
                    S->IndiceVano = short(numero);
                    S->PrimaNelVano = !pc;
                    S->UltimaNelVano = !nc;
                    // o is the distance from the module's start to S, other sections included, so
                    // s0 stays at the chain's first section while L grows. After a 400 filter, a
                    // coil of 300 and a humidifier of 600 give s0 = 400 and L = 900.
                    if (!pc) s0 = o;
                    L += len;
                    // Inside and at the start of a chain a coil adds its length
                    // (a start adds the chain so far, which is the same); the
                    // chain's last coil does not.
                    if (!umid && !(pc && !nc)) LunghezzaExtraVano += len;
                    LunghezzaExtraVano += margineUmidificatore(S, P);
                    r = S;
                    completa = !nc;
                    if (completa && L > 0) {
                        // The extra length matters only with a humidifier in the chain. A 300 coil
                        // followed by a pack humidifier (accessory 118 not 309) gives 300 + 130 =
                        // 430; a chain of coils alone gives 0.
                        if (!umidificatore) LunghezzaExtraVano = 0;
                        if (r && r->HasDivisionePannelli(2)) L -= f;
                        double x = m.PosX + s0;
                        if (Verticale && m.LatoRipresa && m.OnTopModulo)
                            x = (CalcLunghezzaLinea(true) - (linea2 ? 0 : 2 * f) - s0 - len) + m.PosX;
                        vani.push_back({L, x, LunghezzaExtraVano, m.OnTopModulo, m.LatoRipresa});
                        // A module can hold several chains, so the sums restart here; otherwise
                        // the next one would inherit this one's length and humidifier.
                        LunghezzaExtraVano = 0;
                        r = nullptr;
                        L = 0;
                        umidificatore = false;
                    }
                }
            }
            o += len;
        }
    }
    for (const infoSezioneVano& v : vani) {
        // L was positive when stored, but the profile deducted for a panel division can have used
        // it up.
        if (!(v.Lunghezza > 0)) continue;
        ++NumModuliVanoTecnico;
        ExtraVaniBatterie.push_back(0);
        ValoriVaniBatterie.push_back(0);
        LunghezzaExtraVano = v.LunghezzaExtra;
        PosizioneVanoBatterie = v.Posizione;
        // The count has already gone up, so the index passed is zero-based and belongs to the
        // entries just appended to the two value lists.
        CalcModuloVanoTecnico(v.Lunghezza, v.Posizione, NumModuliVanoTecnico - 1, v.OnTop, v.LatoRipresa);
    }
}

bool OffertaCostruzione::CheckEsecuzioneVanoTecnico() const {
    return ESECVANOTECNICO == 1 || ESECVANOTECNICO == 3 || (ESECVANOTECNICO == 2 && GetLineaProdotto() == 1);
}

// Once compartment modules exist, only the last NumModuliVanoTecnico modules are consulted. Before
// that the answer comes from the coils and humidifiers in the upper modules, so it can be asked at
// either stage.
bool COffer::HasBatterieInModuloSopra() const {
    if (VanoTecnico == 0 || Moduli.empty()) return false;
    const int c = NumModuliVanoTecnico;
    if (c > 0) {
        const int n = int(Moduli.size());
        for (int k = 1; k <= c && n - k >= 0; ++k) {
            const infoPannelliSezione& m = Moduli[size_t(n - k)];
            if (m.IsVanoTecnico && m.OnTopModulo) return true;
        }
        return false;
    }
    for (const infoPannelliSezione& m : Moduli)
        if (m.OnTopModulo)
            for (const CBaseSect* s : m.Sezioni)
                if (IsBatteriaOUmidificatore(s)) return true;
    return false;
}

// The wall number matters for types 0 and 1 only, which take half that wall's thickness. Types 3
// to 6, 19 and 20 read stored values whose index does not follow the type number: 5 and 6 read
// entries 0 and 1, 3 and 4 read entries 2 and 3. An unlisted type gives -1, distinct from the
// valid 0.
double COffer::GetQuotaLavorazione(int parete, short tipo) const {
    switch (tipo) {
    case 0:
    case 1:
        return GetSpessorePareti(parete) / 2;
    case 2:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
        return 0;
    case 5:
        return QuoteLavorazione[0];
    case 6:
        return QuoteLavorazione[1];
    case 3:
        return QuoteLavorazione[2];
    case 4:
        return QuoteLavorazione[3];
    case 19:
        return QuoteLavorazione[6];
    case 20:
        return QuoteLavorazione[7];
    default:
        return -1;
    }
}

// Mode 1 is the only one answered; any other gives -1.0, still as a double.
QVariant COffer::GetInfoLamiera(int materiale, double spessore, int modo) const {
    return QVariant(modo == 1 ? GetPesoLamieraMq(materiale, spessore) : -1.0);
}

// Sums the values DrawSimbolo returns for the sections before PosRipresa, upper ones added and
// lower ones subtracted: 40 below and 30 on top give -10. With PosRipresa at -1 the loop does not
// run and the result is 0.
double COffer::GetOffsetDisegnoRipresa() const {
    if (GetNumSezioni() == 0) return 0;
    double x = 0;
    for (int i = 0; i < PosRipresa && i < GetNumSezioni(); ++i) {
        CBaseSect* s = GetSezione(i);
        const int w = s->DrawSimbolo(nullptr, 0, 10, 0, 110, false);
        x += s->OnTop ? w : -w;
    }
    return x;
}

// pos counts from 1, so the section itself is at index pos - 1 and the search starts at pos - 2.
// Sections of the other deck are passed over, as are plenums and junctions; any other section on
// the same deck ends the search, because the fan must be directly upstream.
CBaseSect* OffertaSezioni::GetVentilatorePrecedente(int pos) const {
    const int n = GetNumSezioni();
    if (pos <= 1 || pos > n) return nullptr;
    const bool livello = GetSezione(pos - 1)->OnTop != 0;
    for (int i = pos - 2; i >= 0; --i) {
        CBaseSect* s = GetSezione(i);
        if ((s->OnTop != 0) != livello) continue;
        if (s->IdSezione == SezVentilatore) return s;
        if (s->IdSezione == SezPlenum || s->IdSezione == SezPlenumVuoto || s->IdSezione == SezGiunzione)
            continue;
        return nullptr;
    }
    return nullptr;
}

void COffer::ResetMoveOnTop() {
    for (int i = 0; i < GetNumSezioni(); ++i) {
        CBaseSect* s = GetSezione(i);
        s->OnTop = 0;
        // The companion carries its own deck flag and has to follow its section.
        if (s->Gemella) s->Gemella->OnTop = 0;
    }
    SezioniSopra = false;
    LineaRipresa = false;
}

// Reads from DatabaseAshrae when set, otherwise from the machine database. A closed database, a
// failed query or an unknown id leaves both texts empty, so types 1 and 2 then return empty text.
QString OffertaTrattamenti::GetTestoAshrae(short tipo) const {
    if (COUNTRY == -1) return {};
    const db::Database& dbase = DatabaseAshrae ? *DatabaseAshrae : dsMacchine.Database();
    QString paese, luogo;
    if (dbase.isOpen()) {
        db::Statement st = dbase.prepare(QStringLiteral("SELECT COUNTRY,PLACE FROM ASHRAE2017 WHERE ID = ?"));
        if (st.isValid() && st.bind(1, COUNTRY) && st.next()) {
            paese = st.toText(1).left(255);
            luogo = st.toText(2).left(255);
        }
    }
    switch (tipo) {
    case 1:
        return paese;
    case 2:
        return luogo;
    case 3:
        // Both texts go in with one arg call, so a "%2" inside the country name would not be
        // replaced.
        return QStringLiteral("%1 (%2)").arg(paese, luogo);
    default:
        return {};
    }
}

} // namespace zan
