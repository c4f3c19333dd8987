/*
 * Sets up a section of a unit, keeps its chosen options and supplies the default rules that
 * section kinds may override. The catalogue rows for IdSezione fill three maps keyed by option or
 * value id, and the door, panel and flag rules then read the current choices back through
 * GetValoreAccessorio. IdSezione must therefore be set before the options or the machine are
 * loaded. Offerta is a plain pointer to the unit and may be null, so most rules carry an answer
 * for a section without a unit.
 */
#include "sections/framework/BaseSect.h"

#include "sections/controls/RegolazioneSect.h"

#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/MessageBus.h"
#include "sections/framework/SectionCatalogue.h"

namespace zan {

// InitDati has to run first: it writes 0, 20 and 2500 into the two damper frames and LimiteQuote,
// which the lines after it replace.
CBaseSect::CBaseSect() {
    InitDati();
    TelaioSerranda1 = 30;
    TelaioSerranda2 = 30;
    LimiteQuote = GetLineaProdotto() == 2 ? 2400 : 2600;
    IdMacchinaDati = -1;
    TipoPorta = GetLineaProdotto() == 2 ? 1 : 0;
}

CBaseSect::~CBaseSect() {
    // The job reads the section: its thread must have ended first.
    Wait();
    Accessori.clear();
    ValoriAccessori.clear();
    DescrizioniValori.clear();
    Gemella.reset();
}

// Also drops the link to the unit, so a caller that repeats it later must set Offerta again.
// IdSezione, Posizione, the option maps and the companion are left as they are.
void CBaseSect::InitDati() {
    Offerta = nullptr;
    LarghezzaPorta = AltezzaPorta = 0;
    LunghezzaAccFine = LunghezzaAccInizio = 0;
    AltezzaExtraCad = 0;
    LarghezzaExtraCad = {0, 0};
    LunghezzaProduzione = BaseProduzione = AltezzaProduzione = 0;
    LunghezzaCustom = AltezzaCustom = 0;
    TipoBacinella = 1;
    TelaioSerranda1 = 0;
    TelaioSerranda2 = 20;
    LimiteQuote = 2500;
    Numero = -1;
    CodicePorta = -1;
    QuotaCustom = 1;
    QuotaPorta = -1;
    DisegnaPorta = 1;
    PortaExtra = 0;
    InizioNelModulo = 0;
    PannelloDiviso = 0;
    QuotaCustomValore = 0;
}

// The companion receives the unit and deck flag as they are now; later deck changes reach it
// through SetOnTop. Its IdSezione is set before the catalogue load, which selects rows by it.
void CBaseSect::CreaGemella(int tipo) {
    if (tipo == -1 || Gemella) return;
    auto g = std::make_unique<CRegolazioneSect>();
    g->IdSezione = tipo;
    g->Offerta = Offerta;
    g->OnTop = OnTop;
    g->Ospite = this;
    // Its options at their defaults, as the controls page would show them.
    g->CaricaAccessoriCatalogo();
    Gemella = std::move(g);
}

IFormulaOffer* CBaseSect::FormulaOfferta() {
    return Offerta;
}

// The job's answer is 1 whatever the price came to; a failed price has to be read from
// GetStatoPrezzo.
int CBaseSect::Run() {
    CalcPrezzo(false);
    return 1;
}

void CBaseSect::SetOnTop(bool onTop) {
    OnTop = onTop;
    if (Gemella) Gemella->OnTop = onTop;
}

// ---- Options ---------------------------------------------------------------------

int CBaseSect::GetValoreAccessorio(int optionId) const {
    // A missing option answers -1, which callers can compare with value ids without a separate
    // test. constFind adds no entry for an unknown id.
    const auto it = Accessori.constFind(optionId);
    return it == Accessori.constEnd() ? -1 : it->valore;
}

int CBaseSect::GetFlagAccessorio(int optionId) const {
    const auto it = Accessori.constFind(optionId);
    return it == Accessori.constEnd() ? 0 : it->flag;
}

int CBaseSect::GetFlagValoreAccessorio(int valueId) const {
    const auto it = ValoriAccessori.constFind(valueId);
    // Only the low byte counts: a stored 0x0101 answers 1, while 0x0100 answers 0, the same as a
    // value that is absent.
    return it == ValoriAccessori.constEnd() ? 0 : (it->flag & 0xFF);
}

// Both the option and the value must be flagged in this section's maps. A value with a
// bill-of-materials description is then decided by the grid, and answers 0 when there is no grid.
int CBaseSect::CheckAccessorio(IGrigliaAccessori* grid, const CAccessorioInfo&,
                               const CValAccessorioInfo& value) {
    if (GetFlagAccessorio(value.idAccessorio) == 0 || GetFlagValoreAccessorio(value.idValore) == 0) return 0;
    if (value.idDescrDiBa > 0) return grid ? grid->CheckDescrizione(value.idDescrDiBa, 0) : 0;
    return value.flag;
}

void CBaseSect::NotificaOggetto(CBaseSect* object, const QString&) {
    if (object) object->CheckVelocita(false);
}

bool IsOpzioneAttiva(CBaseSect* section) {
    return section &&
           (section->GetValoreAccessorio(25006) == 25007 || section->GetValoreAccessorio(25009) == 25010);
}

bool CBaseSect::CaricaAccessoriCatalogo() {
    const auto rows = theCatalogoSezioni().GetAccessori(IdSezione);
    Accessori.clear();
    ValoriAccessori.clear();
    DescrizioniValori.clear();
    for (const auto& r : rows) {
        CValAccessorioInfo v;
        v.idValore = r.IDValAccessorio;
        v.idAccessorio = r.IDAccessorio;
        v.prezzo = r.CODPREZZO;
        v.minuti = r.TEMPO;
        v.idDescrDiBa = r.IDDESCRDB;
        v.val1 = r.VAL1;
        v.val2 = r.VAL2;
        v.flag = r.CHECK;
        v.intero6 = r.VISIBILE;
        // The options the value frees and locks in the option grid.
        v.testo1 = r.ABILITA.left(49);
        v.testo2 = r.DISABILITA.left(49);
        // A value id that occurs again in the rows replaces the earlier entry.
        ValoriAccessori.insert(v.idValore, v);
        DescrizioniValori.insert(v.idValore, r.IDDescr);
        auto it = Accessori.find(r.IDAccessorio);
        if (it == Accessori.end()) {
            // The option row is visible unless its stored visibility has low
            // 16 bits other than 0 and 1; the flag carries it.
            CAccessorioInfo a;
            const int low = r.visibileSezione & 0xFFFF;
            // Only the first row of an option decides this. A stored 0x10001 has low bits 1 and is
            // visible; 2 is hidden.
            a.flag = (low == 0 || low == 1) ? 1 : 0;
            it = Accessori.insert(r.IDAccessorio, a);
        }
        // A valoreDefault of -2 marks an option that has no default yet, so an ordinary row can
        // fill in provisionally. A row marked Default overrides whatever was taken before, and the
        // last one so marked wins.
        if (r.Default || it->valoreDefault == -2) {
            if (r.Default || it->valore == -1) {
                it->valoreDefault = r.IDValAccessorio;
                it->valore = r.IDValAccessorio;
                it->prezzo = v.prezzo;
                it->minuti = v.minuti;
                it->idDescrDiBa = v.idDescrDiBa;
                it->valoreExtra = v.val1;
            }
        }
    }
    // On false the maps have already been emptied, so the previous options are gone.
    return !rows.empty();
}

// Everything is checked before anything is written, including that the value belongs to this
// option, so a refusal changes nothing. A quantity of 0 or less becomes 1. valoreDefault stays
// untouched.
bool CBaseSect::SetValoreAccessorio(int optionId, int valueId, double quantita) {
    auto it = Accessori.find(optionId);
    const auto v = ValoriAccessori.constFind(valueId);
    if (it == Accessori.end() || v == ValoriAccessori.constEnd() || v->idAccessorio != optionId) return false;
    it->valore = valueId;
    it->prezzo = v->prezzo;
    it->minuti = v->minuti;
    it->idDescrDiBa = v->idDescrDiBa;
    it->valoreExtra = v->val1;
    it->quantita = quantita > 0 ? quantita : 1.0;
    UpdateImmagine(optionId, valueId);
    return true;
}

// ---- Simple slots with rules ---------------------------------------------------------

void CBaseSect::UpdateImmagine(int, int) {
    // No message goes out while the unit is loading or has redrawing switched off; a section
    // without a unit still sends it.
    if (Offerta && (Offerta->InCaricamento || Offerta->NoRidisegno)) return;
    SendMessage(1036u, 0, 0);
}

bool CBaseSect::HasPorta() {
    switch (Tratti().porta) {
    case SiNo::Dipende: { // the mixing box: no door behind these dampers
        const int v = GetValoreAccessorio(26);
        return !(v == 61 || v == 62 || v == 473);
    }
    case SiNo::No:
        return false;
    default:
        return true;
    }
}

bool CBaseSect::IsModificabile() {
    return !(Offerta && Offerta->DisegnoProduzione);
}

bool CBaseSect::IsAccessibile(bool) {
    IsPortaRichiesta(true);
    return false;
}

void CBaseSect::AdattaPannello(svilPann& panel, int kind) {
    if (IdSezione != SezCameraMiscela || !Offerta) return;
    const int v26 = GetValoreAccessorio(26);
    // The position test includes PosCambioPiano itself: with 4 there, position 4 passes (3 < 4)
    // and position 5 does not.
    if (v26 == 61 && Offerta->PosCambioPiano != -1 && Posizione - 1 < Offerta->PosCambioPiano &&
        Offerta->Verticale && (kind == 1 || kind == 3)) {
        const double value =
            double(int(Offerta->DampDepth + Offerta->AltezzaMacchina + 3 * Offerta->AltezzaTelaio));
        // The larger clear size is the one replaced, and lucex on a tie: a 600 by 900 panel keeps
        // its 600.
        if (panel.lucex >= panel.lucey)
            panel.lucex = value;
        else
            panel.lucey = value;
    }
    // Applies to any view kind, and never together with the resizing above, which needs value 61.
    // With a frame of 30 and accessories of 200, posx moves back by 240.
    if (Posizione == 1 && Offerta->Verticale && (v26 == 63 || v26 == 999999)) {
        panel.posx -= int(Offerta->AltezzaTelaio);
        panel.posx -= GetLunghezzaAccessori(this, false);
        panel.posx -= 10;
    }
}

// Edges become a corner and sizes for AdattaPannello, then edges again, so a moved corner takes
// the far edge along: 100 to 700 shifted by -240 gives -140 to 460.
void CBaseSect::AdattaRettangoloDisegno(RettangoloDisegno& r, int vista) {
    // The box as a panel at its place: its corner and its clear size.
    svilPann p;
    p.posx = r.left;
    p.posy = r.top;
    p.lucex = r.right - r.left;
    p.lucey = r.bottom - r.top;
    AdattaPannello(p, vista);
    r.left = int(p.posx);
    r.top = int(p.posy);
    r.right = int(p.posx + p.lucex);
    r.bottom = int(p.posy + p.lucey);
}

void CBaseSect::FillInfoPannello(svilPann& panel) {
    if (panel.bDoor == 0) return;
    panel.oblo = HasPannelloSpeciale(false) ? 1 : 0;
    panel.scambiatore = IdSezione == SezRecuperatoreStatico;
    panel.inc = short(CodicePorta);
}

void CBaseSect::OnCodiceDiBa(Worksheet*) {}

double CBaseSect::GetSporgenza() const {
    return 55.0 - (Offerta ? Offerta->GetProfiloSerie(-1) : 0);
}

double CBaseSect::GetProfiloUnita() const {
    return Offerta ? Offerta->GetProfiloSerie(-1) : 0;
}

QString CBaseSect::GetTestoDimensioni() {
    double base = Offerta ? Offerta->GetBase(99) + Offerta->GetSpessorePareti(-1) : 0;
    if (base <= 0) base = 0;
    double alt = GetAltezza();
    if (alt <= 0) alt = 0;
    double len = GetLunghezza();
    if (len <= 0) len = 0;
    // The multi-argument arg substitutes in one pass, so a percent sign and digit inside
    // NomeSezione is not taken for a placeholder.
    return QStringLiteral("%1\n%2: %3X%4x%5 mm")
        .arg(NomeSezione, theTextTable.Text(70720), FormatNumber(base, 1), FormatNumber(alt, 1),
             FormatNumber(len, 1));
}

void CBaseSect::ApplicaMacchina(CBaseSect* section, const QString&, int value) {
    CBaseSect* s = section ? section : this;
    s->SetMacchina(value);
}

bool CBaseSect::IsDopoAffiancamento() const {
    if (!Offerta || Offerta->IsSovrappostaDaPos()) return false;
    // With PosSovrapposta 3, position 4 is still false and position 5 is the first to answer true.
    return Offerta->PosSovrapposta != -1 && Posizione > Offerta->PosSovrapposta + 1;
}

void CBaseSect::SetMacchina(int machineId) {
    // The base section takes its length from the type row and the length rows,
    // its time rows from the catalogue, and counts as valid for the machine.
    const infoCfgSezione* cfg = theCatalogoSezioni().GetCfgSezione(IdSezione);
    // Recorded even when the type has no catalogue row and the section becomes invalid.
    IdMacchinaDati = machineId;
    if (!cfg) {
        Valida = 0;
        return;
    }
    Lunghezza = cfg->LEN;
    // Forgets the last computed length before LoadLunghezza runs, so it starts from the catalogue
    // length just stored.
    m_lunghezzaCalcolata = -1;
    LoadLunghezza(-1);
    AddTempi(-1);
    Valida = 1;
}

// ---- CBaseSectGrid --------------------------------------------------------------------

CBaseSectGrid::CBaseSectGrid(int type) {
    IdSezione = type;
    NomeFileGriglia = QStringLiteral("%1.ogl").arg(type);
}

} // namespace zan
