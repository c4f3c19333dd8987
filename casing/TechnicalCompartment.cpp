// The technical compartment: a service box beside the coils and
// humidifiers, with a door in front of the humidifier, shipped as modules
// of its own at the end of the module list.
#include "casing/TechnicalCompartment.h"

#include "offer/Offer.h"
#include "platform/db/ErrorInfo.h"
#include "platform/db/Recordset.h"
#include "platform/db/StoredNumber.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <algorithm>

namespace zan {

namespace {
// The section before and after on the same level, a junction skipped.
CBaseSect* vicina(const COffer& o, const CBaseSect* s, bool dopo) {
    // Looks at most two steps away: of two junctions in a row, the second one is returned.
    CBaseSect* v = dopo ? s->GetSezioneSuccessiva(1, false) : o.GetSezionePrecedente(s->Posizione, 1);
    if (COffer::IsGiunzione(v))
        v = dopo ? s->GetSezioneSuccessiva(2, false) : o.GetSezionePrecedente(s->Posizione, 2);
    return v;
}

// How far a humidifier moves the door on.
double spostamentoPorta(const CBaseSect* s, bool dopoBatteria) {
    // In mm; after a coil the shift is smaller. For SezUmidifPacco with value 309 it is 200 + 60 =
    // 260, or 230 after a coil. For SezUmidifUgelli with value 206 it is 20 + 165 + 40 = 225, or
    // 205 after a coil.
    switch (s->IdSezione) {
    case SezUmidifVapore:
        return dopoBatteria ? 140 : 160;
    case SezUmidifPacco:
        return (s->GetValoreAccessorio(118) == 309 ? 200 : 100) + (dopoBatteria ? 30 : 60);
    case SezUmidifUgelli:
        // 20 mm unless after a coil, 165 mm more for option 76 value 206, and 40 mm.
        return (dopoBatteria ? 0 : 20) + (s->GetValoreAccessorio(76) == 206 ? 165 : 0) + 40;
    default:
        return 0;
    }
}
// A fan that ends its deck's run.
bool ventilatoreFineModulo(const CBaseSect* s) {
    return s->IdSezione == SezVentilatore && s->IsUltimaSezione();
}

// Product line 2: a mixing box whose option 26 has value 63 cancels the compartment.
bool annullaVano(const CBaseSect* s) {
    return GetLineaProdotto() == 2 && s->IdSezione == SezCameraMiscela && s->GetValoreAccessorio(26) == 63;
}

// The unmarked index is -1, because 0 is an index that CalcLunghezzaVanoTecnico gives out.
void azzeraMarche(CBaseSect* s) {
    s->NelVanoTecnico = s->PrimaNelVano = s->UltimaNelVano = 0;
    s->IndiceVano = -1;
}
} // namespace

// Fields are read by position, so the SELECT's column order must stay in step with the numbers 2,
// 3 and 4 below. On failure righe is empty and *why, if given, holds the reason.
bool LeggiLargVanoMin(const db::Database& macchine, std::vector<infoCfgLargVanoMin>& righe, QString* why) {
    righe.clear();
    const QString tabella = QStringLiteral("VANO_LARGHEZZA_MIN");
    db::Recordset rs;
    if (!rs.open(macchine, QStringLiteral("SELECT IDLARGMINVANO,IDSEZIONE,COND,IDCOMBOVANO,ORDERMINVANO FROM "
                                          "[VANO_LARGHEZZA_MIN] ORDER BY IDSEZIONE,ORDERMINVANO"))) {
        if (why) *why = tabella;
        return false;
    }
    for (bool ok = rs.moveFirst(); ok && rs.hasRow(); ok = rs.moveNext()) {
        infoCfgLargVanoMin r;
        // One id out of range fails the whole load and empties the list, so that no shortened set
        // of width rules is used unnoticed.
        for (const auto& [colonna, campo] : {std::pair{2, &r.IDSEZIONE}, std::pair{4, &r.IDCOMBOVANO}})
            if (rs.read(colonna, *campo) == db::ColumnStatus::DataOverflow) {
                db::clearErrorInfo(); // the reason below names it
                if (why)
                    *why = QStringLiteral("%1 (the stored value %2 of column %3 is out of range)")
                               .arg(tabella, db::storedText(rs.value(colonna)), rs.fieldName(colonna));
                righe.clear();
                return false;
            }
        r.COND = rs.toText(3);
        righe.push_back(r);
    }
    return true;
}

int COffer::GetLunghezzaStdVanoTecnico(int tipo) const {
    if (GetLineaProdotto() == 2) return 0;
    switch (tipo) {
    case 1:
        return 600;
    case 2:
        return 800;
    case 3:
        return 1000;
    default:
        return 0;
    }
}

// Returns the compartment's width and may raise VanoTecnico on the way; it does not lower it. With
// VanoTecnico 1 (600) and a section whose row asks for 3, VanoTecnico becomes 3 and the result is
// 1000.
int COffer::GetLunghezzaVanoTecnicoMin() {
    if (GetLineaProdotto() == 2) return 0;
    int larghezza = GetLunghezzaStdVanoTecnico(VanoTecnico);
    int richiesto = 0;
    for (CBaseSect* s : ListaSezioni)
        for (const infoCfgLargVanoMin& r : theCatalogoSezioni().LargVanoMin()) {
            if (r.IDSEZIONE <= SezNessuna || r.IDSEZIONE != s->IdSezione) continue;
            const QString cond = r.COND.trimmed();
            // A row without a condition applies as soon as its section is present; otherwise its
            // formula must give a value other than 0. The largest type asked for wins.
            if (cond.isEmpty() || EvaluateFormula(cond, s) != 0)
                richiesto = std::max(richiesto, r.IDCOMBOVANO);
        }
    // Widths are compared, not type numbers, so a type without a standard width counts as 0 and
    // cannot replace the present one.
    if (richiesto > 0 && GetLunghezzaStdVanoTecnico(richiesto) > larghezza) {
        VanoTecnico = short(richiesto);
        larghezza = GetLunghezzaStdVanoTecnico(richiesto);
    }
    return larghezza;
}

// Besides returning the length, the path for the other execution kinds marks the sections it
// covers and sets PosizionePortaVano. It does not clear old marks; CalcolaModuliVanoTecnico does
// that first.
int COffer::CalcLunghezzaVanoTecnicoLinea2() {
    const int profilo = GetProfiloSerie(-1);
    const int trasporto = int(Moduli.size()) - NumModuliVanoTecnico;
    if (ESECVANOTECNICO == 1 || ESECVANOTECNICO == 3) {
        if (trasporto == 1) return GetLunghezzaUta();
        double l = 0;
        for (int i = std::max(0, trasporto - 1); i < int(Moduli.size()); ++i)
            l += Moduli[size_t(i)].LunghezzaInterna + 2 * profilo;
        return int(l);
    }
    PosizionePortaVano = 0;
    // The supply sections of the lower deck, junctions left out.
    std::vector<CBaseSect*> mandata;
    for (int i = 0; i < GetNumSezioni(); ++i) {
        CBaseSect* s = GetSezione(i);
        if (!s->Sopra && !IsPosRipresa(i + 1) && !IsGiunzione(s)) mandata.push_back(s);
    }
    // Whether a coil or humidifier follows each of them.
    std::vector<bool> segue(mandata.size() + 1, false);
    // Filled from the back; the extra last element lets the loop below read segue[i + 1] at the
    // last section too. For filter, coil, fan, humidifier, fan the values are true four times,
    // then false.
    for (size_t i = mandata.size(); i-- > 0;)
        segue[i] = segue[i + 1] || IsBatteriaOUmidificatore(mandata[i]);
    double lunghezza = 0;
    bool aperto = false, umidificatore = false;
    CBaseSect *prima = nullptr, *ultima = nullptr;
    for (size_t i = 0; i < mandata.size(); ++i) {
        CBaseSect* s = mandata[i];
        // The first coil or humidifier opens the stretch, and other sections stay in it as long as
        // one more is still to come. In the same example coil, fan and humidifier are taken, while
        // the filter and the last fan stay out.
        aperto = IsBatteriaOUmidificatore(s) || (aperto && segue[i + 1]);
        if (!aperto) continue;
        s->NelVanoTecnico = 1;
        s->IndiceVano = 1;
        if (!prima) {
            prima = s;
            s->PrimaNelVano = 1;
        }
        ultima = s;
        lunghezza += std::max(0, s->GetLunghezza());
        if (IsUmidificatore(s)) {
            umidificatore = true;
            PosizionePortaVano += spostamentoPorta(s, false);
        } else {
            PosizionePortaVano += lunghezza;
        }
    }
    if (ultima) ultima->UltimaNelVano = 1;
    if (!umidificatore) PosizionePortaVano = 0;
    return std::max(0, int(lunghezza));
}

// Compares addresses, so m must be an element of Moduli; a copy does not match. Only the first
// compartment module gives true: with 5 modules, 2 of them compartments, that is Moduli[3].
bool COffer::IsModuloVanoTecnico(const infoPannelliSezione& m) const {
    if (VanoTecnico == 0 || NumModuliVanoTecnico <= 0) return false;
    const int indice = int(Moduli.size()) - NumModuliVanoTecnico;
    return indice >= 0 && indice < int(Moduli.size()) && &Moduli[size_t(indice)] == &m;
}

// Not a plain query: for execution kinds other than 1, 2 and 3 it marks the sections and sets
// PosizionePortaVano, which CalcModuloVanoTecnico then uses for the door.
int COffer::CalcLunghezzaVanoTecnico() {
    if (VanoTecnico == 0) return 0;
    if (GetLineaProdotto() == 2) return CalcLunghezzaVanoTecnicoLinea2();
    const int profilo = GetProfiloSerie(-1);
    if (ESECVANOTECNICO == 1 || ESECVANOTECNICO == 3) {
        const int trasporto = int(Moduli.size()) - NumModuliVanoTecnico;
        const int l = trasporto == 1 ? GetLunghezzaUta() : CalcLunghezzaLinea(false);
        // One profile is taken off at each end: 3000 with a 40 mm profile leaves 2920.
        return std::max(0, l - 2 * profilo);
    }
    // Execution kind 2 has no compartment along the unit.
    if (ESECVANOTECNICO == 2) return 0;
    PosizionePortaVano = 0;
    double lunghezza = 0;
    bool umidificatore = false;
    CBaseSect* ultimaContata = nullptr;
    const int da = PosRipresa == -1 ? 0 : PosRipresa;
    for (int i = da; i < GetNumSezioni(); ++i) {
        CBaseSect* s = GetSezione(i);
        if (s->Sopra) continue;
        const bool umid = IsUmidificatore(s);
        if (!IsBatteria(s, 1) && !umid) continue;
        CBaseSect* prima = vicina(*this, s, false);
        CBaseSect* dopo = vicina(*this, s, true);
        // p and n tell whether the run of coils and humidifiers goes on before and after this
        // section. A section standing alone is therefore both first and last.
        const bool p = IsBatteriaOUmidificatore(prima), n = IsBatteriaOUmidificatore(dopo);
        s->NelVanoTecnico = 1;
        s->PrimaNelVano = !p;
        s->UltimaNelVano = !n;
        // Index 0 goes only to the last section of a run of two or more; the others, and a lone
        // section, get 1.
        s->IndiceVano = (p && !n) ? 0 : 1;
        lunghezza += std::max(0, s->GetLunghezza());
        ultimaContata = s;
        // The length already includes this section. A 300 mm coil followed directly by a
        // SezUmidifVapore puts the door at 300 + 140 = 440. The last section of a run adds nothing
        // unless it is a humidifier.
        if (umid) {
            umidificatore = true;
            PosizionePortaVano += spostamentoPorta(s, IsBatteria(prima, 1));
        } else if (!p && n) {
            PosizionePortaVano += lunghezza;
        } else if (p == n) {
            PosizionePortaVano += std::max(0, s->GetLunghezza());
        }
    }
    // Only a humidifier gives the door an offset; without one the sum is dropped and the door
    // starts at 0.
    if (!umidificatore) PosizionePortaVano = 0;
    if (ultimaContata && ultimaContata->HasDivisionePannelli(2)) lunghezza -= profilo;
    return std::max(0, int(lunghezza));
}

// The start is the summed length of the lower-deck sections before the first coil or humidifier:
// 300 and 500 before a coil give 800. Type 3 in a unit with a return split starts behind the split
// section instead.
double COffer::GetPosXVanoTecnico() const {
    const int profilo = GetProfiloSerie(-1);
    const bool verticale = Verticale && PosRipresa != -1;
    if (VanoTecnico == 3 && PosRipresa != -1) {
        CBaseSect* split = GetSezione(PosRipresa);
        if (verticale) return 2.0 * profilo + split->GetLunghezza();
        double x = 2.0 * profilo;
        // The bound includes PosRipresa, so the split section's own length counts.
        for (int i = 0; i <= PosRipresa; ++i)
            if (!GetSezione(i)->Sopra) x += std::max(0, GetSezione(i)->GetLunghezza());
        return x;
    }
    double x = 0;
    for (int i = verticale ? PosRipresa : 0; i < GetNumSezioni(); ++i) {
        CBaseSect* s = GetSezione(i);
        if (s->Sopra) continue;
        if (IsBatteriaOUmidificatore(s)) break;
        x += std::max(0, s->GetLunghezza());
    }
    return x;
}

double COffer::GetPosYVanoTecnico(const infoPannelliSezione& m) const {
    const double profilo = GetProfiloSerie(-1);
    const double telaio = m.OffsetTelaio > 0 ? m.OffsetTelaio : profilo;
    const double larghezza = m.BaseModulo > 0 ? m.BaseModulo : double(GetBase(99));
    // The sign chooses the side of the unit. With width 800 and frame 40 the compartment lies at
    // -880; on the other side, an outer base of 1200 and a 40 mm profile put it at 1280.
    return latoattacchi != 0 ? -larghezza - 2 * telaio : GetBaseEsterna(99) + 2 * profilo;
}

// Appends one module to Moduli, so references into that list may no longer hold afterwards. The
// caller sets PosizionePortaVano beforehand; indice is the compartment's place in the two door
// lists, counted from 0.
void COffer::CalcModuloVanoTecnico(double lunghezza, double inizio, int indice, bool sopra,
                                   bool latoRipresa) {
    const double profilo = GetProfiloSerie(-1);
    infoPannelliSezione R;
    const double larghezza = GetLunghezzaVanoTecnicoMin() - (GetLineaProdotto() == 2 ? 0 : 2 * profilo);
    double altezza = GetAltezzaEsterna(99) + 2 * profilo;
    if (sopra) altezza = GetAltezza(GetNumSezioni()) + 2 * profilo;
    // No lower than the omega height a section of the same line needs.
    for (const CBaseSect* s : ListaSezioni)
        if (s->Sopra == sopra) altezza = std::max(altezza, s->GetAltezzaOmegaUnita());
    // The path with a single compartment along the coils comes here with empty lists, so the slot
    // is made on demand.
    if (indice >= int(LarghezzePorteVano.size())) LarghezzePorteVano.resize(size_t(indice) + 1, 500);
    if (indice >= int(AltezzePorteVano.size())) AltezzePorteVano.resize(size_t(indice) + 1, 0);
    LarghezzePorteVano[size_t(indice)] = 500;
    AltezzePorteVano[size_t(indice)] = altezza - 2 * profilo;
    SetGeometriaModulo(R, lunghezza, altezza, larghezza, 0, 0, 0, 0, -1);
    // First 0 and last -1 describe an empty range: the module holds no sections of the unit.
    R.PrimaPos = 0;
    R.UltimaPos = -1;
    R.LunghezzeBacinelle.clear();
    R.ConSezioneRipresa = 0;
    R.IsVanoTecnico = 1;
    R.PosX = inizio;
    R.OnTopModulo = sopra;
    R.LatoRipresa = latoRipresa;
    R.LatiChiusi[0] = R.LatiChiusi[2] = 1;
    // The open side is opposite the door: with latoattacchi 0, side 1 is open and the uprights go
    // on wall 3.
    R.LatiChiusi[latoattacchi == 0 ? 1 : 3] = 0;
    R.Nome = QStringLiteral("Vano Tecnico");
    // The door's uprights on the connection side.
    auto& porta = R.Pareti[latoattacchi != 0 ? 1 : 3].Omega;
    const double h = AltezzePorteVano[size_t(indice)];
    if (PosizionePortaVano > 0) porta.AddOmega(PosizionePortaVano, h, profilo, 0, 1);
    // A second upright is set only if more than 150 mm remain. With the door at 300 and a 40 mm
    // profile, a length of 1500 leaves 660, so it stands at 840 and the door stays 500 wide. A
    // length of 950 leaves 110, so the door takes the rest: 950 - 300 - 40 = 610.
    const double oltre = PosizionePortaVano + 500 + (PosizionePortaVano > 0 ? profilo : 0);
    // The rest beyond the door counts the upright's profile also without a door offset.
    if (lunghezza >= PosizionePortaVano + 500 + profilo &&
        lunghezza - (PosizionePortaVano + 500 + profilo) > 150)
        porta.AddOmega(oltre, h, profilo, 0, 1);
    else
        LarghezzePorteVano[size_t(indice)] =
            PosizionePortaVano != 0 ? lunghezza - PosizionePortaVano - profilo : lunghezza;
    // Must come before push_back, which stores a copy of R.
    SetTelaioModulo(R);
    Moduli.push_back(R);
    ++ContatoreModuli;
}

// The return value is false on each path; the outcome is in Moduli, NumModuliVanoTecnico and the
// door lists. Compartment modules of an earlier run are not removed here, so Moduli must hold only
// transport modules on entry.
bool COffer::CalcolaModuliVanoTecnico() {
    NumModuliVanoTecnico = 0;
    InizioVanoTecnico = -1;
    LarghezzePorteVano.clear();
    AltezzePorteVano.clear();
    for (CBaseSect* s : ListaSezioni)
        azzeraMarche(s);
    if (VanoTecnico == 0) return false;
    const bool linea2 = GetLineaProdotto() == 2;
    if (ESECVANOTECNICO != 1 && ESECVANOTECNICO != 3) {
        if (ESECVANOTECNICO == 2 && !linea2) return false;
        const int lunghezza = CalcLunghezzaVanoTecnico();
        if (lunghezza <= 0) return false;
        InizioVanoTecnico = GetPosXVanoTecnico();
        NumModuliVanoTecnico = 1;
        CalcModuloVanoTecnico(lunghezza, InizioVanoTecnico, 0, false, false);
        return false;
    }

    // One compartment per transport module (execution kinds 1 and 3).
    const double profilo = GetProfiloSerie(-1);
    double S = 0; // the supply sections before the first coil or humidifier
    bool trattamento = false;
    for (int i = 0; i < GetNumSezioni(); ++i) {
        CBaseSect* s = GetSezione(i);
        if (s->Sopra || IsPosRipresa(i + 1)) continue;
        if (IsBatteriaOUmidificatore(s)) {
            trattamento = true;
            break;
        }
        S += std::max(0, s->GetLunghezza());
    }
    // PosizionePortaVano serves below to hand each compartment its door position, so the value
    // found here is kept and put back at the end.
    const double portaSalvata = PosizionePortaVano;
    // The door in the middle of a compartment of the given length, unless
    // it would lie closer to the start than DistanzaMinPortaVano.
    auto portaCentrata = [&](double lunghezza) {
        // A length of 2000 with a 40 mm profile gives (2000 - 500 - 80) / 2 = 710. If
        // DistanzaMinPortaVano were 800, the door would start at 0.
        const double d = (lunghezza - 500 - 2 * profilo) / 2;
        return DistanzaMinPortaVano > d ? 0.0 : d;
    };
    // Marks the sections of a module as in compartment numero; false, with
    // the marks of this module taken back, when product line 2 cancels it.
    auto marca = [&](const infoPannelliSezione& m, int numero, bool primo) {
        for (size_t k = 0; k < m.Sezioni.size(); ++k) {
            CBaseSect* s = m.Sezioni[k];
            if (annullaVano(s)) {
                // Sections before this one may be marked already, so the whole module is cleared
                // and not just the section that cancels.
                for (CBaseSect* t : m.Sezioni)
                    azzeraMarche(t);
                return false;
            }
            if (s->IdSezione == SezPlenumVuoto && s->GetLunghezza() == 0) continue;
            s->NelVanoTecnico = 1;
            s->IndiceVano = short(numero);
            s->PrimaNelVano = primo && k == 0;
            s->UltimaNelVano = ventilatoreFineModulo(s);
        }
        return true;
    };

    const int trasporto = int(Moduli.size());
    if (trasporto == 0) return false;
    if (trasporto == 1) {
        InizioVanoTecnico = 0;
        LarghezzePorteVano.push_back(500);
        AltezzePorteVano.push_back(0);
        // Has to precede the count below: with the count already 1 and the compartment not yet
        // appended, the transport modules would come out as 0 and the length would be taken from
        // CalcLunghezzaLinea.
        const int lunghezza = CalcLunghezzaVanoTecnico();
        NumModuliVanoTecnico = 1;
        // The door is centred unless the unit starts with a coil or humidifier; then the position
        // found on entry stays.
        if (S != 0 || !trattamento) PosizionePortaVano = portaCentrata(lunghezza);
        if (!marca(Moduli[0], 1, true)) {
            PosizionePortaVano = 0;
            NumModuliVanoTecnico = 0;
            LarghezzePorteVano.clear();
            AltezzePorteVano.clear();
            return false;
        }
        if (!Moduli[0].Sezioni.empty()) {
            // marca ends a compartment only at a fan; here the module's last section is marked
            // too, unless it is an empty plenum of length 0.
            CBaseSect* ultima = Moduli[0].Sezioni.back();
            if (!(ultima->IdSezione == SezPlenumVuoto && ultima->GetLunghezza() == 0))
                ultima->UltimaNelVano = 1;
        }
        CalcModuloVanoTecnico(lunghezza, 0, 0, false, false);
        PosizionePortaVano = portaSalvata;
        return false;
    }

    if (PosRipresa == -1) InizioVanoTecnico = 0;
    const CBaseSect* split = PosRipresa != -1 ? GetSezione(PosRipresa) : nullptr;
    const bool miscelaSplit =
        split && (split->IdSezione == SezCameraMiscela || split->IdSezione == SezCameraMiscela2 ||
                  split->IdSezione == SezCameraMiscela3);
    double inizio = 0;
    int ultimoVano = -1;
    for (int i = 0; i < trasporto; ++i) {
        const infoPannelliSezione m = Moduli[size_t(i)]; // the list grows below
        if (m.OnTopModulo || m.IsVanoTecnico) continue;
        const bool conMiscela = miscelaSplit && m.Contiene(split) && !split->IsFineModulo();
        // Kind 3 takes the modules without return sections, plus the one holding a mixing box at
        // the split that does not end its module. Kind 1 goes by TipoModulo alone.
        const bool proprio =
            ESECVANOTECNICO == 3 ? (!m.LatoRipresa && !m.ConSezioneRipresa) || conMiscela : m.TipoModulo == 0;
        // Added for modules without a compartment too, so that inizio stays the start of the
        // current module. Upper-deck modules are left before this point and do not count.
        const double passo = m.LunghezzaInterna + (linea2 ? 0 : 2 * profilo);
        if (!proprio) {
            inizio += passo;
            continue;
        }
        LarghezzePorteVano.push_back(500);
        AltezzePorteVano.push_back(0);
        const int numero = ++NumModuliVanoTecnico;
        if (ESECVANOTECNICO == 3 && conMiscela) InizioVanoTecnico = inizio;
        PosizionePortaVano = (S != inizio || !trattamento) ? portaCentrata(m.LunghezzaInterna) : portaSalvata;
        // The door slots and the count were added before the marking, so a cancelled module takes
        // them back. This keeps numero - 1 the right index into the door lists for the next one.
        if (!marca(m, numero, numero == 1)) {
            PosizionePortaVano = 0;
            InizioVanoTecnico = 0;
            LarghezzePorteVano.pop_back();
            AltezzePorteVano.pop_back();
            --NumModuliVanoTecnico;
            inizio += passo;
            continue;
        }
        CalcModuloVanoTecnico(m.LunghezzaInterna, inizio, numero - 1, m.OnTopModulo, m.LatoRipresa);
        ultimoVano = int(Moduli.size()) - 1;
        // Only the row's outer ends are closed, so neighbouring compartments join. For three of
        // them, sides 0 and 2 end up as 1 0, 0 0 and 0 1; the final closure waits until the loop
        // has shown which one is last.
        Moduli.back().LatiChiusi[0] = numero == 1;
        Moduli.back().LatiChiusi[2] = 0;
        inizio += passo;
    }
    if (NumModuliVanoTecnico > 0 && !Moduli[size_t(trasporto - 1)].Sezioni.empty()) {
        CBaseSect* ultima = Moduli[size_t(trasporto - 1)].Sezioni.back();
        if (!(ultima->IdSezione == SezPlenumVuoto && ultima->GetLunghezza() == 0)) ultima->UltimaNelVano = 1;
    }
    PosizionePortaVano = portaSalvata;
    if (ultimoVano != -1) Moduli[size_t(ultimoVano)].LatiChiusi[2] = 1;
    return false;
}

} // namespace zan
