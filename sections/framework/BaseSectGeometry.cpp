// Position, neighbours, module ends and geometry of a section.
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/db/StoredNumber.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <algorithm>
#include <vector>

namespace zan {

namespace {
// A junction is the piece between modules that the tests below look past or stop at; the decision
// itself is left to the unit class.
bool isJunction(const CBaseSect* s) {
    return COffer::IsGiunzione(s);
}
bool isFan(const CBaseSect* s) {
    return s && s->Tratti().famiglia == FamigliaSezione::Ventilatore;
}
// Dereferences the section without a test, so callers check the neighbour for null first, as
// CanSplitModulo does.
DivisioneModulo divisione(const CBaseSect* s) {
    return s->Tratti().divisione;
}

// Length of a neighbour as the module tests read it: the custom length in
// custom-length mode, else the length field.
double lenField(const COffer* o, const CBaseSect* s) {
    // Without a unit there is no custom-length mode to consult, so the plain length field is used.
    return (o && o->LunghezzeCustom) ? s->LunghezzaCustom : double(s->Lunghezza);
}
} // namespace

// The skip happens once: if the n-th section back is a junction, the one at n + 1 is returned
// whatever it is. The result is null without a unit.
CBaseSect* CBaseSect::GetSezionePrecedente(int n, bool skipJunction) const {
    if (!Offerta) return nullptr;
    CBaseSect* s = Offerta->GetSezionePrecedente(Posizione, n);
    if (skipJunction && isJunction(s)) s = Offerta->GetSezionePrecedente(Posizione, n + 1);
    return s;
}

CBaseSect* CBaseSect::GetSezioneSuccessiva(int n, bool skipJunction) const {
    if (!Offerta) return nullptr;
    CBaseSect* s = Offerta->GetSezioneSuccessiva(Posizione, n);
    if (skipJunction && isJunction(s)) s = Offerta->GetSezioneSuccessiva(Posizione, n + 1);
    return s;
}

// Without a unit, position 1 is the sole first section. With one, the start of either deck also
// counts, as does the section two past PosSovrapposta: a value of 4 makes position 6 a first
// section, while IsUltimaSezione makes 5 a last one.
bool CBaseSect::IsPrimaSezione() const {
    if (!Offerta) return Posizione == 1;
    const int p = Posizione;
    if (p == 1 || p == Offerta->GetPrimaPosSotto() || p == Offerta->GetPrimaPosSopra()) return true;
    if (Offerta->PosSovrapposta != -1 && p == Offerta->PosSovrapposta + 2) return true;
    return GetSezionePrecedente(1, false) == nullptr;
}

bool CBaseSect::IsUltimaSezione() const {
    if (!Offerta) return true;
    const int p = Posizione;
    if (GetSezioneSuccessiva(1, false) == nullptr) return true;
    if (p == Offerta->GetUltimaPosSotto()) return true;
    if (OnTop && p == Offerta->GetUltimaPosSopra()) return true;
    if (Offerta->PosSovrapposta != -1 && p == Offerta->PosSovrapposta + 1) return true;
    // A fan one place before the end of its deck also counts as last, so both the fan and the
    // section after it can answer true.
    if (isFan(this)) {
        if (p == Offerta->GetUltimaPosSotto() - 1) return true;
        if (OnTop && p == Offerta->GetUltimaPosSopra() - 1) return true;
    }
    return false;
}

bool CBaseSect::IsSezioneCambioPiano() const {
    if (!Offerta) return false;
    const int p = Posizione;
    // The value -1 means that the deck has no return section, so it is ruled out before the
    // position is compared.
    const int a = Offerta->GetUltimaPosRipresaSotto(), b = Offerta->GetUltimaPosRipresaSopra();
    return (a != -1 && p == a) || (b != -1 && p == b);
}

bool CBaseSect::IsFineGruppo() const {
    if (GetLineaProdotto() != 2) return false;
    if (Offerta && Offerta->Verticale) return FineGruppo != 0;
    return FlussoInverso ? FineGruppoInverso != 0 : FineGruppo != 0;
}

// Tells whether a module starts here, from the section before it, the split list and finally the
// deck starts. It mirrors IsFineModulo, so a change to how split entries are read must be made in
// both.
bool CBaseSect::IsInizioModulo() const {
    const int p = Posizione;
    if (p == 1) return true;
    if (!Offerta) return false;
    CBaseSect* P = GetSezionePrecedente(1, false);
    // A predecessor without length is looked through once, so the tests on P see the section
    // before it.
    if (P && P->Lunghezza <= 0) P = GetSezionePrecedente(2, false);
    if (Offerta->TipoCostruzione == 1 && (!P || COffer::IsRecuperatore(P))) return true;
    if (!P || isJunction(P)) return true;
    if (IdSezione == SezCameraMiscela3 && Offerta->Verticale) return true;
    CBaseSect* prev1 = GetSezionePrecedente(1, false);
    // When a zero-length section directly follows a division, the section after it also counts as
    // a module start. With entry 2, position 3 ends a module, and position 5 qualifies as well as
    // position 4 if 4 has no length.
    const bool late = prev1 && prev1->Lunghezza <= 0;
    for (int s : Offerta->ListaDivisioni) {
        if (Offerta->GetSezioneSuccessiva(s + 1, 1) == this) return true;
        if (late && Offerta->GetSezioneSuccessiva(s + 2, 1) == this) return true;
    }
    return IsPrimaSezione();
}

// Answers true without a unit. A section also ends its module when what follows is a junction or
// has no length and that follower ends the module, so the method can call itself along the unit.
bool CBaseSect::IsFineModulo() const {
    if (!Offerta) return true;
    const int p = Posizione;
    const int n = Offerta->GetNumSezioni();
    CBaseSect* N = GetSezioneSuccessiva(1, false);
    bool nShort = false;
    if (isFan(this) && N) {
        double l = lenField(Offerta, N);
        if (l <= 0 && !Offerta->InCaricamento) l = N->GetLunghezza();
        nShort = l <= 0;
    }
    if (p == n || (isFan(this) && p == n - 1)) return true;
    // An entry of the split list is the 0-based index of a module's last section.
    for (int s : Offerta->ListaDivisioni) {
        if (p == s + 1) return true;
        // With entry 4, the module ends at position 5; a fan at position 4 also counts as its end
        // if position 5 has no length.
        if (isFan(this) && nShort && N && N->Posizione == s + 1) return true;
    }
    if (Offerta->TipoCostruzione == 0 && p == Offerta->GetUltimaPosRipresaSopra()) return true;
    if (N && (isJunction(N) || lenField(Offerta, N) <= 0)) {
        // The recursion moves one section forward at a time and stops at the last position, which
        // returns true above.
        if (N->Posizione == Offerta->GetUltimaPosRipresaSopra() || N->IsFineModulo()) return true;
    }
    if (p == n - 1 && N && (isJunction(N) || lenField(Offerta, N) == 0)) return true;
    return IsUltimaSezione();
}

// Tells whether the section is alone in its module, ignoring zero-length neighbours. The tests go
// from whole-unit cases to modules between two divisions, the last module, the first one, and then
// the computed modules.
bool CBaseSect::IsSezioneIsolata() const {
    if (!Offerta) return true;
    const int p = Posizione;
    const int n = Offerta->GetNumSezioni();
    CBaseSect* N = GetSezioneSuccessiva(1, false);
    CBaseSect* P = GetSezionePrecedente(1, false);
    const bool nShort = N && N->Lunghezza <= 0;
    const bool pShort = P && P->Lunghezza <= 0;
    if (n == 1 || (n == 2 && nShort) || (n == 2 && pShort) || (!P && isJunction(N))) return true;
    // The entries that divide the unit: module ends with a section after
    // them (the list also holds the end of the last module, which divides
    // nothing and would leave no module after the last division).
    std::vector<int> split;
    // In a unit of 5 sections, entry 4 marks position 5, the unit's end, and is dropped; entry 1
    // marks position 2 and is kept.
    for (int s : Offerta->ListaDivisioni)
        if (s + 1 < n) split.push_back(s);
    for (size_t i = 0; i + 1 < split.size(); ++i) {
        // The module between two divisions runs from position a + 2 to b + 1. With a = 1 and b = 2
        // both are 3, so section 3 is alone. With b = 3 the module is 3 to 4, and section 3 still
        // counts as alone if section 4 has no length.
        const int a = split[i], b = split[i + 1];
        if (p == a + 2 || p == 1 || (p == a + 3 && pShort)) {
            if (p == b + 1 || (p == b && nShort) || (p == 1 && p == a + 1)) return true;
        }
    }
    if (p == n || (isFan(this) && p == n - 1) || IsUltimaSezione()) {
        // The last module starts two past the last dividing entry, so a final section at that
        // position has the module to itself.
        if (p == Offerta->GetPrimaPosMandataSopra() || isJunction(P) ||
            (!split.empty() && p == split.back() + 2))
            return true;
    }
    if (IsPrimaSezione() || p == 1) {
        if (p == Offerta->GetUltimaPosRipresaSopra()) return true;
        if (N) {
            double l = Offerta->LunghezzeCustom ? N->LunghezzaCustom : double(N->Lunghezza);
            if (Offerta->LunghezzeCustom && l == 0) l = N->Lunghezza;
            if (l <= 0 && isJunction(GetSezioneSuccessiva(2, false))) return true;
            if (isJunction(N)) return true;
        }
    }
    // The loop over pairs needs two entries, so a single division is handled here for the section
    // at position 1.
    if (split.size() == 1) {
        const int s = split.front();
        if (p == 1 && (p == s + 1 || (p == s && nShort))) return true;
    }
    if (!Offerta->LunghezzeCustom) {
        // The first module that contains the section settles the answer: it is alone when its
        // length equals the module's inner length.
        for (const auto& m : Offerta->Moduli)
            if (m.Contiene(this)) return m.LunghezzaInterna == double(Lunghezza);
    }
    return false;
}

bool CBaseSect::CanSplitModulo(double length, int level) {
    if (!Offerta) return false;
    CBaseSect* N = GetSezioneSuccessiva(1, false);
    auto isPlenumZero = [](CBaseSect* s) { return s && s->IdSezione == SezPlenumVuoto && s->Lunghezza <= 0; };
    if (GetLineaProdotto() == 2) {
        const bool member = IdGruppo > 0 && MembroGruppo;
        if ((member && !FineGruppoInverso) || level > 10 || isPlenumZero(this)) return false;
        // Refuses a division when a zero-length empty plenum comes next and a junction follows it;
        // other followers pass.
        auto plenumTest = [&]() {
            if (!N || N->IdSezione != SezPlenumVuoto || N->Lunghezza > 0) return true;
            CBaseSect* N2 = GetSezioneSuccessiva(2, false);
            if (!N2) return true;
            return !isJunction(N2);
        };
        // Between two groups, this section's and the neighbour's closing flags must both suit
        // their flow directions. A missing neighbour fails the test.
        auto groupTest = [&]() {
            if (FineGruppoInverso && !FlussoInverso && N && N->FineGruppo && !N->FlussoInverso) return true;
            if (FineGruppo && FlussoInverso && N && N->FineGruppoInverso && N->FlussoInverso) return true;
            return false;
        };
        // A section outside a group can be divided from what follows, but never at the unit's end
        // or before a junction.
        if (!member) {
            if (!N || isJunction(N)) return false;
            return plenumTest();
        }
        const bool nMember = N && N->IdGruppo > 0 && N->MembroGruppo;
        if (N && (isJunction(N) || nMember || isPlenumZero(N))) {
            if (N->Lunghezza == 0 && N->FlussoInverso && N->FineGruppo && N->MembroGruppo)
                return plenumTest();
            if (nMember || N->IdSezione != SezPlenumVuoto || N->Lunghezza > 0 || N->IsUltimaSezione())
                return groupTest();
            return plenumTest();
        }
        if (N) return plenumTest();
        return groupTest();
    }
    const double maxLen = Offerta->LunghezzaMaxModulo;
    // Before a humidifier, levels other than 10 are refused at once, so the rules further down are
    // reached at level 10 alone.
    if (N && divisione(N) == DivisioneModulo::Umidificatore) {
        if (level != 10) return false;
        if (length > maxLen) return true;
    }
    if (N) {
        if (divisione(N) == DivisioneModulo::Sempre) return true;
        if (divisione(N) == DivisioneModulo::SeVerticale && Offerta->Verticale) return true;
        // Looks past a zero-length empty plenum to the section behind it. That may leave N null,
        // which is why it is tested again below.
        if (N->IdSezione == SezPlenumVuoto && N->GetLunghezza() == 0) N = GetSezioneSuccessiva(2, false);
        if (N && length > maxLen) {
            if (divisione(N) == DivisioneModulo::Ventilatore) {
                // An overlong module may be divided before a fan from level 1, or from level 2 if
                // it is a return fan; a silencer needs level 3.
                const bool ripresa = N->VentilatoreRipresa != 0;
                if ((level > 0 && !ripresa) || (level > 1 && ripresa)) return true;
            }
            if (divisione(N) == DivisioneModulo::Silenziatore && level > 2) return true;
        }
    }
    // The lower bound wins: a maximum of 2400 gives 2280, a maximum of 2000 stays 2000.
    const double limit = std::min(maxLen, 2280.0);
    if (GetLunghezza() >= limit && N && !isJunction(N)) return true;
    // At the last place where a division is possible, the two remaining sections are added up:
    // 1500 + 900 = 2400 exceeds 2280, so they are divided.
    if (Posizione == Offerta->GetNumSezioni() - 1 && N) return N->GetLunghezza() + GetLunghezza() > limit;
    return false;
}

int CBaseSect::GetLunghezza() {
    if (Offerta && Offerta->LunghezzeCustom) return int(LunghezzaCustom);
    if (!Valida) return -1;
    if (GetLineaProdotto() == 2) LoadLunghezza(-1);
    return Lunghezza;
}

// Works out the length from the catalogue rows of the section type, taken in recordset order, and
// reports the outcome in StatoFiltro. A type below 1 stands for the section's own type. If the
// catalogue can't be opened, the filter fails or a value overflows, Lunghezza keeps its earlier
// value.
void CBaseSect::LoadLunghezza(int type) {
    if (type < 1) type = GetTipo();
    if (GetLineaProdotto() == 2) {
        // In a group the closing section carries the length of the whole group and the other
        // members have 0, so adding up the sections counts the group once.
        if (IdGruppo > 0 && IsFineGruppo()) {
            Lunghezza = LunghezzaGruppo;
            return;
        }
        if (IdGruppo > 0 && MembroGruppo && !IsFineGruppo()) {
            Lunghezza = 0;
            return;
        }
        if (type == SezPlenumVuoto) type = SezPlenum;
    }
    // The rows that add to the length start from the length the machine data
    // gave, not from what an earlier call computed: every call gives the same
    // result.
    if (Lunghezza != m_lunghezzaCalcolata) m_lunghezzaIniziale = Lunghezza;
    double len = m_lunghezzaIniziale;

    db::Recordset rs = theCatalogoSezioni().InfoLen();
    if (!rs.isOpen()) {
        StatoFiltro = db::kNotOpen;
        return;
    }
    const QString filter = QStringLiteral("IDSEZIONE = %1").arg(type);
    if (!rs.setFilter(filter)) {
        StatoFiltro = rs.lastResult();
        return;
    }
    StatoFiltro = db::kOk;
    const int idMacchina = Offerta ? Offerta->IDMacchina : -1;
    // The error count is taken before the loop, so that any rise while a row is evaluated shows a
    // failed formula.
    const int errate = FormuleErrate();
    for (; rs.hasRow(); rs.moveNext()) {
        // A machine id or replace flag that does not fit (the catalogue's
        // load refuses such rows) fails the length as a bad filter does.
        int mac = 0, sostituisce = 0;
        const db::ColumnStatus macSt = rs.read(3, mac);
        if (macSt == db::ColumnStatus::DataOverflow ||
            rs.read(7, sostituisce) == db::ColumnStatus::DataOverflow) {
            StatoFiltro = db::kDataOverflow;
            return;
        }
        const bool isNull = macSt == db::ColumnStatus::IsNull || macSt == db::ColumnStatus::BadColumn;
        // Rows with a null, unreadable or zero machine id apply to all machines; the others must
        // match the unit's id, which is -1 without a unit.
        if (!(isNull || mac == 0 || mac == idMacchina)) continue;
        const QString cond = rs.toText(5);
        // An empty condition lets the row apply; one that evaluates to 0 skips it, and its value
        // is then not evaluated at all.
        const bool salta = !cond.isEmpty() && EvalFormula(cond) == 0;
        const QString text = rs.toText(4);
        const double v = salta ? 0 : text.startsWith(u'=') ? EvalFormula(text) : NumeroDaTesto(text);
        // A condition or value whose formula failed leaves the section
        // without a length (-1, as an invalid section's), never -999 added;
        // so does a condition that read 0 from a formula that failed inside
        // one of its variables.
        if (FormuleErrate() != errate) {
            StatoFiltro = db::kFail;
            Lunghezza = -1;
            // Recording -1 as the computed length keeps the next call from taking it for a new
            // starting length.
            m_lunghezzaCalcolata = Lunghezza;
            return;
        }
        if (salta) continue;
        // A replacing row discards what earlier rows built up, so row order matters: 600, add 50,
        // replace with 400, add 20 gives 420.
        if (sostituisce != 0)
            len = v;
        else
            len += v;
        int whole = 0; // truncated toward zero; a length beyond an int fails
        if (db::convertStored(QVariant(len), whole) == db::ColumnStatus::DataOverflow) {
            StatoFiltro = db::kDataOverflow;
            return;
        }
        // Fractions are dropped after each row rather than at the end: 100 plus 0.7 plus 0.7 stays
        // 100.
        len = double(whole);
    }
    Lunghezza = int(len);
    m_lunghezzaCalcolata = Lunghezza;
}

// A custom height of 0 falls back to the unit's height. A forced height is returned as it stands,
// while the normal one has the wall thickness added.
int CBaseSect::GetAltezza() {
    if (!Offerta) return 0;
    if (Offerta->LunghezzeCustom)
        return int(AltezzaCustom != 0 ? AltezzaCustom : Offerta->GetAltezza(Posizione));
    if (!Valida) return 0;
    if (AltezzaForzata != 0) return AltezzaForzata;
    return Offerta->GetAltezza(Posizione) + Offerta->GetSpessorePareti(-1);
}

// Sets the high-velocity flag and returns false for a negative position alone; a high velocity
// does not make the result false.
bool CBaseSect::CheckVelocita(bool force) {
    if (Posizione < 0) return false;
    double v = 0;
    if (Offerta) {
        // The factor turns clear sizes and hourly flow into a velocity: 1000 x 1000 gives 3600,
        // and a flow of 9000 then gives 2.5. A zero area yields 0 instead of a division by zero.
        const double area =
            double(Offerta->GetAlt1(Posizione)) * double(Offerta->GetBase1(Posizione)) * 3600.0 / 1e6;
        v = area > 0 ? RoundTo(Offerta->GetPortata(Posizione) / area, 2) : 0;
    }
    const infoCfgSezione* cfg = theCatalogoSezioni().GetCfgSezione(IdSezione);
    const double alert = cfg ? cfg->ALLERTVELOCITY : 0;
    SetVelocitaAlta(force || (cfg && v > alert));
    return true;
}

// Not a pure query: for a section marked valid it also refreshes the high-velocity flag.
bool CBaseSect::IsValida() {
    return Valida && CheckVelocita(false);
}

int CBaseSect::GetNumAccessori() const {
    const infoCfgSezione* cfg = theCatalogoSezioni().GetCfgSezione(IdSezione);
    return cfg ? cfg->NUMACC : 0;
}

double CBaseSect::GetAltezzaOmega() const {
    return Offerta ? Offerta->GetAltezzaEsterna(Posizione) : 0;
}
double CBaseSect::GetBaseOmega() const {
    return Offerta ? Offerta->GetBaseEsterna(Posizione) : 0;
}
double CBaseSect::GetAltezzaOmegaUnita() const {
    return GetAltezzaOmega();
}
double CBaseSect::GetAltezzaOmegaDisegno() const {
    return GetAltezzaOmega();
}
int CBaseSect::GetBaseSeValida() const {
    return Valida && Offerta ? Offerta->GetBaseEsterna(Posizione) : 0;
}
double CBaseSect::GetAltezzaNetta() const {
    return Offerta ? Offerta->GetAlt1(Posizione) : 0;
}
double CBaseSect::GetBaseNetta() const {
    return Offerta ? Offerta->GetBase1(Posizione) : 0;
}
// Half the gap between the unit's height and the clear height, so a height of 1000 with 900 clear
// leaves 50 on each side.
double CBaseSect::GetMargineAltezza() const {
    return Offerta ? (Offerta->GetAltezza(Posizione) - GetAltezzaNetta()) / 2 : 0;
}
double CBaseSect::GetMargineAltezza2() const {
    return Offerta ? (Offerta->GetAltezza(Posizione) - GetAltezzaNetta2()) / 2 : 0;
}
double CBaseSect::GetMargineLaterale() const {
    return Offerta ? (Offerta->GetBase(Posizione) - GetBaseNetta()) / 2 : 0;
}
// Covers one side and one horizontal face, not the whole perimeter: length 1000 with base 1200 and
// height 800 gives 2.0.
double CBaseSect::GetAreaLaterale() {
    if (!Offerta) return 0;
    return GetLunghezza() * double(Offerta->GetBase(Posizione) + Offerta->GetAltezza(Posizione)) / 1e6;
}
double CBaseSect::GetLunghezzaMaxModulo() const {
    return Offerta ? Offerta->LunghezzaMaxModulo : 0;
}
// Returns the production length, and 0 outside custom mode, whereas GetLunghezza reads
// LunghezzaCustom in that mode.
double CBaseSect::GetLunghezzaCustom() const {
    return Offerta && Offerta->LunghezzeCustom ? LunghezzaProduzione : 0;
}
double CBaseSect::GetBaseCustom() const {
    return Offerta && Offerta->LunghezzeCustom ? BaseProduzione : 0;
}
double CBaseSect::GetAltezzaCustom() const {
    return Offerta && Offerta->LunghezzeCustom ? AltezzaProduzione : 0;
}
double CBaseSect::GetAltezzaBacinella() const {
    return Offerta ? Offerta->GetAltezzaBacinella() : 0;
}

// An ungrouped section spans its own length. In a group the closing section adds up the spans of
// the members after it, and other members get 0.
double CBaseSect::GetLunghezzaCampata() {
    if (GetLineaProdotto() != 2) return 0;
    if (IdGruppo <= 0 || !MembroGruppo) return GetLunghezza();
    const bool closing = FlussoInverso ? FineGruppoInverso != 0 : FineGruppo != 0;
    double sum = 0;
    if (closing && Offerta) {
        for (int d = 1;; ++d) {
            CBaseSect* s = GetSezioneSuccessiva(d, false);
            // The sum stops at the first section that is not a group member or needs no basin.
            if (!s || !(s->IdGruppo > 0 && s->MembroGruppo) || !Offerta->NeedsBacinella(s)) break;
            sum += s->QuotaCampata;
        }
    }
    // The section's own span joins once a following one has counted: 300 + 400 and its own 200
    // give 900, but with no followers the result is 0.
    if (sum > 0) sum += QuotaCampata;
    return sum;
}

int CBaseSect::GetNumeroCampate() {
    if (int(TipoBacinella / 10) == 1) return 1;
    if (!Offerta) return 1;
    // One span is enough when the longest basin, less its height at both ends, still covers the
    // base.
    if (Offerta->LunghezzaMaxBacinella - 2 * GetAltezzaBacinella() >= Offerta->GetBaseDouble(Posizione))
        return 1;
    // The quotient is cut to an int after adding 1: a span of 2500 with a maximum of 1000 gives
    // 3.5, so 3. The test above it avoids dividing by zero.
    return Offerta->LunghezzaMaxBacinella > 0
               ? int(GetLunghezzaCampata() / Offerta->LunghezzaMaxBacinella + 1)
               : 1;
}

bool CBaseSect::IsTroppoLunga() {
    if (!Offerta || !IsFineUnita(0, 0)) return false;
    // The profiles at both ends take up room: a maximum of 2400 with profiles of 50 leaves 2300
    // for the section.
    return GetLunghezza() > Offerta->LunghezzaMaxModulo - 2 * Offerta->GetProfiloSerie(-1);
}

// Returns 2 for construction type 1, whatever the section. Otherwise 1 needs a floor change and a
// mixing chamber of the third kind or a recuperator that meets the size limits; the rest get 0.
short CBaseSect::GetTipoBasamento() {
    if (!Offerta) return 0;
    if (Offerta->TipoCostruzione == 1) return 2;
    if (Offerta->PosCambioPiano == -1) return 0;
    const double L = GetLunghezza();
    double H = GetAltezza();
    if (IdSezione == SezCameraMiscela3) {
        if (!(Offerta->Verticale || Offerta->HasSezioniSopra()) || Offerta->RipresaAffiancata == 1) return 0;
        double W = Offerta->GetBaseConPareti(Posizione);
        if (Offerta->RipresaAffiancata) {
            // With the return alongside, the roles turn: the section's height is tested as the
            // width, and the unit's width as the height.
            W = H;
            H = Offerta->GetLarghezzaUta();
        }
        const double B = Offerta->AltezzaMaxTrasporto, M = Offerta->LunghezzaMaxModulo;
        // Above the transport height both length and width must fit; at or below it, one of the
        // two is enough.
        if (H > B && L <= M && GetLarghezzaMassima() >= W) return 1;
        if (H <= B && (L <= M || GetLarghezzaMassima() >= W)) return 1;
        return 0;
    }
    if (COffer::IsRecuperatore(this)) {
        const double W = Offerta->RipresaAffiancata ? Offerta->GetSpessorePareti(-1) + GetBaseSeValida()
                                                    : Offerta->GetBaseConPareti(Posizione);
        const double A = Offerta->AltezzaMaxMonoblocco, S = GetLarghezzaMassima(),
                     X = GetLunghezzaMaxModulo();
        if (S >= W && A >= L && A > H) return 1;
        if (H > A && X >= L && S >= W) return 1;
        if (H <= A && (X >= L || S >= W)) return 1;
        return 0;
    }
    return 0;
}

// Derives the connection side, 0 or 1, from the orientation of the first fans in list order. A and
// B collect the orientation of return fans at a floor change and of the other fans; the flow
// direction then picks which one decides.
int CBaseSect::GetLatoCollegamento() const {
    if (!Offerta) return 0;
    CBaseSect* cambio =
        Offerta->PosCambioPiano != -1 ? Offerta->GetSezione(Offerta->PosCambioPiano) : nullptr;
    const int T = cambio ? cambio->IdSezione : -1;
    int fans = Offerta->PosCambioPiano != -1 ? 2 : 1;
    if (!Offerta->Verticale && Offerta->IsSovrappostaDaPos()) fans = 2;
    bool A = false, B = false;
    int seen = 0;
    for (CBaseSect* s : Offerta->ListaSezioni) {
        if (seen >= fans) break;
        if (!isFan(s)) continue;
        ++seen;
        const bool ripresa = s->VentilatoreRipresa != 0;
        if (s->Orientamento != 0) {
            if (Offerta->PosCambioPiano != -1 && ripresa)
                A = true;
            else
                B = true;
        }
        // This flip needs sections above and the next one needs none, so a fan can't trigger both
        // and cancel its own effect.
        if (Offerta->HasSezioniSopra() && !s->OnTop && T == SezRecuperatoreStatico && ripresa) A = !A;
        if (!Offerta->Verticale && !Offerta->HasSezioniSopra() && ripresa &&
            (T == SezRecuperatoreStatico || T == SezCameraMiscela3))
            A = !A;
    }
    const int C = Offerta->IsSovrappostaDaPos() && Posizione > Offerta->PosSovrapposta ? 1 : 0;
    if (InversioneFlusso) return A ? 0 : 1;
    // Sections past PosSovrapposta start from side 1 and the others from side 0; an oriented fan
    // swaps the two.
    return B ? 1 - C : C;
}

double CBaseSect::GetQuotaAttacchi() {
    if (!Offerta) return 0;
    const int h = Offerta->GetSpessorePareti(-1) / 2;
    // With a wall of 50, h is 25: basin type 1 with a basin height of 40 gives -10, other types
    // give 30, before the offsets are added.
    double q = TipoBacinella == 1 ? h - GetAltezzaBacinella() + 5 : h + 5;
    q += GetOffsetAttacchi();
    if (OnTop) q += 2 * Offerta->GetProfiloSerie(-1);
    return q;
}

// The output is set to 0 first, so it is defined even when the result is false.
bool CBaseSect::GetQuotaSupporto(double& out) {
    out = 0;
    if (!Offerta) return false;
    // With a wall of 50 and a profile of 30 the threshold is 25; a frame of 40 passes and, with a
    // tolerance of 10, gives 35.
    const int threshold = 20 - Offerta->GetSpessorePareti(-1) / 2 + Offerta->GetProfiloSerie(-1);
    if (TelaioSerranda1 > threshold) {
        out = TelaioSerranda1 - TolleranzaTelaio / 2;
        return true;
    }
    return false;
}

// Measures from the start of the section's module up to the section, or through it when mode is 1.
// The output is reset first, so an early return leaves default values.
void CBaseSect::GetRangeModulo(ModuleRange& out, int mode, int side) {
    out = ModuleRange();
    if (!Offerta) return;
    int k = 0;
    // The module starts at the section after the last module end before this one.
    for (int s : Offerta->ListaDivisioni)
        if (s + 1 < Posizione && s + 1 > k) k = s + 1;
    const int d = Offerta->PosCambioPiano;
    CBaseSect* cambio = d != -1 ? Offerta->GetSezione(d) : nullptr;
    // A static recuperator at the floor change acts as a further boundary: when it lies between
    // the start found and this section, measuring begins after it.
    if (cambio && cambio->IdSezione == SezRecuperatoreStatico && d + 1 < Posizione && k < d) k = d + 1;
    CBaseSect* start = Offerta->GetSezione(k);
    if (!start) return;
    const auto& box = start->DimensioniModulo[side == 1 ? 0 : 1];
    out.inizio = box[1];
    out.fine = box[2];
    // A junction at the start contributes half its length and is then skipped, so the loop doesn't
    // add it again.
    if (isJunction(start)) {
        out.lunghezza = start->GetLunghezza() / 2;
        ++k;
    } else {
        out.lunghezza = Offerta->GetSpessorePareti(-1) / 2;
    }
    const int end = mode == 1 ? Posizione : Posizione - 1;
    for (; k < end; ++k) {
        CBaseSect* s = Offerta->GetSezione(k);
        if (!s) break;
        AttachPoint ap;
        s->GetPuntoAttacco(ap, mode);
        if (ap.valore > 0) {
            // An attachment point replaces the running length instead of adding to it, and later
            // sections build on it: a coordinate of 400 followed by a section of 300 gives 700.
            out.lunghezza = ap.coordinata;
            out.attacco = ap.valore;
        } else {
            out.lunghezza += s->GetLunghezza();
        }
    }
}

bool CBaseSect::IsFacciaLibera(short face, infoPannelliSezione* module) {
    // The range test must come before the array is read; a missing module or a face outside 0 to 5
    // counts as free.
    if (!module || face < 0 || face > 5) return true;
    return !module->LatiChiusi[face];
}

} // namespace zan
