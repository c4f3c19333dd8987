// The filter section base: construction, machine change, formula
// variables, pressure drops, weight, length, transport split, doors.
#include "sections/filters/Filtri.h"
#include "sections/filters/FiltriOpzioni.h"

#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "sections/framework/SectionCatalogue.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

namespace zan {

namespace {

Q_LOGGING_CATEGORY(lcFiltri, "zan.filtri")

bool is(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// Only "1", with or without surrounding blanks, counts as set; an empty text, "01" or "true" does
// not.
bool flag(const QString& t) {
    return t.trimmed().compare(QLatin1String("1"), Qt::CaseInsensitive) == 0;
}

double finitoOZero(double v) {
    return std::isfinite(v) ? v : 0.0;
}

} // namespace

CFiltri::CFiltri(int type) : CBaseSectGrid(type) {
    for (QString& c : CodiciArticolo)
        c = QStringLiteral("-1");
    NomeSezione = QStringLiteral("FILTRO");
    IdDescrizione = -1;
    NomeFileGriglia = QStringLiteral("FiltroGenerico.ogl");
    PercLarghezzaSimbolo = 45;
}

CFiltri::~CFiltri() = default;

// ---- Machine, deck, length, split ---------------------------------------------------------

void CFiltri::SetOnTop(bool onTop) {
    // The neighbour is looked up on the deck the filter stands on before the change.
    CBaseSect* vicina = nullptr;
    if (PosizioneIspezione == 2)
        vicina = GetSezionePrecedente(1, false);
    else if (PosizioneIspezione == 3)
        vicina = GetSezioneSuccessiva(1, false);
    CBaseSect::SetOnTop(onTop);
    // Only an inspection section follows the filter. Its field is written directly, so its own
    // SetOnTop does not run.
    if (vicina && vicina->IdSezione == SezIspezione) vicina->OnTop = onTop;
}

void CFiltri::SetMacchina(int machineId) {
    // Cleared on each call, even when the machine is unchanged and the block below is skipped.
    PerditeAccumulate = {0, 0};
    CelleRuotabili = GetLineaProdotto() == 2 && machineId == 146;
    // The reload runs for a new machine id or a section not yet valid. Valida is set at the end,
    // so a repeated call with the same id keeps the sheet data and offsets already loaded.
    if (machineId != m_idMacchinaApplicata || !Valida) {
        m_idMacchinaApplicata = machineId;
        // The type's length row and labour times, as every section takes them.
        CBaseSect::SetMacchina(machineId);
        if (Offerta) Offerta->LoadLamierati(this, -1, true, QString(), nullptr);
        // Zeroed first, so a closed database or a machine without a row leaves no offsets from the
        // previous machine.
        DiffX = DiffY = 0;
        const db::Database& macchine = theCatalogoSezioni().Macchine();
        if (macchine.isOpen()) {
            db::Statement st = macchine.prepare(
                QStringLiteral("SELECT DIFFXFILTRI, DIFFYFILTRI FROM MACCHINE WHERE IDMACCHINA = ?"));
            if (st.isValid() && st.bind(1, machineId) && st.next()) {
                DiffX = st.toInt(1);
                DiffY = st.toInt(2);
            }
        }
        ApplicaEfficienzaTenuta();
    }
    Valida = 1;
}

void CFiltri::ApplicaEfficienzaTenuta() {
    // -1 means no drop row is chosen; a row already set is never replaced here, which makes
    // repeated calls harmless.
    if (IdPerdite != -1) return;
    if (const filtri::OpzioniTipo* o = filtri::Opzioni(IdSezione); o && o->efficienza > 0) {
        const int v = GetValoreAccessorio(o->efficienza);
        if (v >= 0) ApplicaOpzioneTipo(o->efficienza, v);
    }
}

int CFiltri::GetLunghezza() {
    return GetLunghezzaFiltro();
}

// The order of the tests matters: a custom length wins even while the section is not valid, and is
// cut to whole millimetres. A section not valid stores 0 but returns -1, so the field and the
// result differ in that case.
int CFiltri::GetLunghezzaFiltro() {
    int L;
    if (Offerta && Offerta->LunghezzeCustom) {
        L = int(LunghezzaCustom);
    } else if (!Valida) {
        Lunghezza = 0;
        return -1;
    } else if (GetLineaProdotto() == 2) {
        L = CBaseSect::GetLunghezza();
    } else {
        const infoCfgSezione* cfg = theCatalogoSezioni().GetCfgSezione(IdSezione);
        L = cfg ? cfg->LEN : 0;
        // Value 900 of option 11 replaces the configured length, and the divider profile is still
        // added after it: with a 50 mm profile the result is 700, not 650.
        if (GetValoreAccessorio(11) == 900) L = 650;
        if (Offerta && HasDivisionePannelli(2) != 0) L += Offerta->GetProfiloSerie(-1);
    }
    Lunghezza = L;
    return L;
}

bool CFiltri::CanSplitModulo(double length, int level) {
    if (GetLineaProdotto() == 2 || !Offerta) return CBaseSect::CanSplitModulo(length, level);
    CBaseSect* N = GetSezioneSuccessiva(1, false);
    const double limite = GetLunghezzaMaxModulo();
    // A humidifier downstream settles the answer here: only level 10 may split, and only above the
    // maximum module length. The base is not asked.
    if (N && COffer::IsUmidificatore(N)) return level == 10 && length > limite;
    if (N && level < 6) return CBaseSect::CanSplitModulo(length, level);
    // Reached with a neighbour only from level 6 up. An over-long filter may then split unless a
    // junction already follows; without a neighbour the base decides.
    if (length > limite && N && N->IdSezione != SezGiunzione) return true;
    return CBaseSect::CanSplitModulo(length, level);
}

bool CFiltri::IsPortaRichiesta(bool) {
    if (IdSezione == SezFiltroCella || Posizione == 1) return true;
    CBaseSect* prima = GetSezionePrecedente(1, false);
    if (!prima) return true;
    // A junction is looked through, so the section beyond it decides whether the filter needs its
    // own door.
    if (prima->IdSezione == SezGiunzione) {
        prima = GetSezionePrecedente(2, false);
        if (!prima) return true;
    }
    switch (prima->IdSezione) {
    case SezCameraMiscela:
        // A mixing chamber spares the filter its door only if it has length and does not combine
        // value 63 of option 26 with a door width of 0.
        return prima->Lunghezza == 0 || (prima->GetValoreAccessorio(26) == 63 && prima->LarghezzaPorta == 0);
    case SezCameraMiscela2:
    case SezCameraMiscela3:
    case SezPlenumVuoto:
    case SezIspezione:
        return false;
    case SezPlenum: {
        double L = Offerta && Offerta->LunghezzeCustom ? prima->LunghezzaCustom : prima->Lunghezza;
        // The negated test also catches NaN; the length is then asked of the section instead of
        // read from its field.
        if (!(L > 0)) L = prima->GetLunghezza();
        // A plenum of 600 mm or more gives access to the filter, so no door is needed; at 599 mm
        // one is.
        return !(L >= 600);
    }
    default:
        return true;
    }
}

bool CFiltri::HaPorta() {
    return IsPortaRichiesta(true);
}

bool CFiltri::CalcManiglie(bool flag) {
    // A false flag skips the whole calculation and reports success.
    if (!flag) return true;
    const bool porta = Maniglie || Cerniere;
    if (porta) GetCodiceManiglie(AltezzaPorta);
    CalcBancoFiltrante();
    if (porta && IsPortaRichiesta(true)) {
        const double P = Offerta ? Offerta->GetProfiloSerie(-1) : 0;
        double L = Lunghezza;
        if (HasDivisionePannelli(1) != 0) L -= P;
        // Each divided side takes one profile off the door: length 600 with a 50 mm profile gives
        // 550 with one divider and 500 with both.
        if (HasDivisionePannelli(2) != 0 && Lunghezza > 0) L -= P;
        LarghezzaPorta = L;
    }
    if (auto* assoluto = dynamic_cast<CFiltriAssoluti*>(this)) assoluto->CheckIspezione();
    return IsValida();
}

double CFiltri::CalcLamierati() {
    TotaleLamiere = 0;
    // The values are zeroed in place, so the rows themselves stay in the list when the base
    // calculation starts.
    for (CQuotaLamiera& l : Lamiere)
        std::fill(l.valori.begin(), l.valori.end(), 0.0);
    return CBaseSect::CalcLamierati();
}

void CFiltri::GetDimensioniFiltro(double& base, double& altezza) {
    // A neighbour (a damper copying the passage) may ask before the bank was
    // laid out: lay it out first, so that it reads the sizes the filter's
    // own calculation gives, not what an earlier run left.
    if (Offerta &&
        std::all_of(Celle.begin(), Celle.end(), [](const CellaFiltro& c) { return c.Numero <= 0; }))
        CalcBancoFiltrante();
    base = std::trunc(finitoOZero(LarghezzaBanco * 1000));
    // Metres become whole millimetres, and only the height is capped: 2.5 m gives 2400. The finite
    // check must sit inside std::min, since NaN compared there would come out as 2400 instead of
    // 0.
    altezza = std::trunc(std::min(2400.0, finitoOZero(AltezzaBanco * 1000)));
}

bool CFiltri::HasPannelloSpeciale(bool) const {
    // An option id of -1 means the kind has no such option; testing it first avoids asking for the
    // value of an id that does not exist.
    return OpzPannelloSpeciale >= 0 && GetValoreAccessorio(OpzPannelloSpeciale) == ValorePannelloSpeciale;
}

void CFiltri::GetEtichetta(int id, const QString& cell, QString& out) {
    if (id == 71) {
        out.clear();
        return;
    }
    CBaseSectGrid::GetEtichetta(id, cell, out);
}

// ---- Formula variables ----------------------------------------------------------------------

double CFiltri::GetVariabile(const QString& name) {
    // Names match in any letter case. Bank sizes are held in metres and answered in millimetres; a
    // name not listed here goes to the base.
    if (is(name, "BASEFILTRI")) return LarghezzaBanco * 1000;
    if (is(name, "RFILTRI")) return Celle[0].Righe;
    if (is(name, "CFILTRI")) return Celle[0].Colonne;
    if (is(name, "ALTFILTRI")) return AltezzaBanco * 1000;
    if (is(name, "SPESFILTRI")) return Celle[0].Profondita;
    // Slots 0 and 1 together are the main cells, slots 2 and 3 the pre-filter, so a bank with two
    // cell sizes is counted whole.
    if (is(name, "NCELLE") || is(name, "NCELLE1")) return Celle[0].Numero + Celle[1].Numero;
    if (is(name, "NCELLEPRE")) return Celle[2].Numero + Celle[3].Numero;
    const bool pannelloLeggero = IdSezione == SezFiltroCella &&
                                 (Efficienza == 6 || Efficienza == 7 || Efficienza == 8 || Efficienza == 17);
    if (is(name, "MANOANAL"))
        return OpzManometro >= 0 && GetValoreAccessorio(OpzManometro) == ValoreManometro
                   ? (pannelloLeggero ? 300 : 600)
                   : 0;
    // Reads the same option as MANOANAL but tests another value, so with distinct value ids at
    // most one of the two variables is above 0.
    if (is(name, "PRESSOMANANAL"))
        return OpzManometro >= 0 && GetValoreAccessorio(OpzManometro) == ValorePressostato
                   ? (pannelloLeggero ? 300 : 600)
                   : 0;
    return CBaseSect::GetVariabile(name);
}

// ---- Air flow, pressure drop --------------------------------------------------------------

double CFiltri::GetFattorePortata() const {
    // The factor is entry 3, so a table of fewer than four entries counts as absent. 1.0 leaves
    // the air flow unchanged, also when the entry is not finite.
    if (!Offerta || Offerta->ParametriCalcolo.size() < 4) return 1.0;
    const double f = Offerta->ParametriCalcolo[3];
    return std::isfinite(f) ? f : 1.0;
}

double CFiltri::GetPercentualePerdite() const {
    if (!Offerta || Offerta->ParametriCalcolo.size() < 2) return 100.0;
    const double p = Offerta->ParametriCalcolo[1];
    return std::isfinite(p) ? p : 100.0;
}

double CFiltri::GetPortata() const {
    return Offerta ? double(Offerta->GetPortata(Posizione)) : 0.0;
}

double CFiltri::GetPortataCalcolo() const {
    return Offerta ? double(Offerta->GetPortata(Posizione)) * GetFattorePortata() : 0.0;
}

double CFiltri::GetPerditaCarico(int) {
    // All figures are reset before any early return, so a failed or prepared-only calculation
    // leaves zeros rather than the drops of the previous run.
    PerditeAccumulate = {0, 0};
    PerditaPulita = PerditaPulitaPrefiltro = PerditaFinale = PerditaFinalePrefiltro = 0;
    PerditaPulitaTotale = 0;
    if (SoloPredisposizione) return 0;
    // Hourly flow over area, divided by 3600, gives a velocity per second: 7200 through an area of
    // 1 gives 2. A bank without area gives 0 instead of a division by zero.
    const double v = AreaFiltrante > 0 ? GetPortataCalcolo() / AreaFiltrante / 3600.0 : 0.0;
    VelocitaForzata = finitoOZero(v);
    // The base falls back to the type's row (and keeps it) when no row is set.
    ApplicaEfficienzaTenuta();
    const double c = CBaseSect::GetPerditaCarico(0);
    // A negative drop is handed on unchanged for the caller to see, while NaN or infinity becomes
    // 0.
    if (c < 0 || !std::isfinite(c)) return c < 0 ? c : 0;
    PerditaPulita = int(RoundTo(c, 0));
    PerditaFinale = PerditeAccumulate[0];
    PerditaPulitaTotale = c;
    const double p = Offerta ? GetPercentualePerdite() : 100.0;
    // The result is the mean of the clean drop and the given percentage of the final one: clean 80
    // and final 200 give 140 at 100 percent and 90 at 50 percent. The unrounded clean drop is
    // used.
    return finitoOZero((p / 100.0 * PerditaFinale + c) / 2.0);
}

double CFiltri::CalcFiltro(double value, double cleanDrop, int preFilter) {
    const int primo = preFilter ? 2 : 0;
    // Takes the second slot of the pair when the first holds no cells.
    const CellaFiltro& c = Celle[size_t(Celle[size_t(primo)].Numero > 0 ? primo : primo + 1)];
    int gruppo = 0;
    // The tests run in rising order without else, so the last flag set wins: a cell marked both
    // ISOCOARSE and ISOePM10 is treated as group 4. With no flag the incoming value is returned as
    // it is.
    if (flag(c.ISOCOARSE)) gruppo = 1;
    if (flag(c.ISOePM1)) gruppo = 2;
    if (flag(c.ISOePM25)) gruppo = 3;
    if (flag(c.ISOePM10)) gruppo = 4;
    if (gruppo == 0) return value;
    const double pressione = Offerta ? Offerta->PressioneAria : 101325.0;
    // At 101325 the pressure ratio rounds to 1.204 and cancels the divisor, so b equals the clean
    // drop; a lower air pressure lowers it in proportion.
    const double b = cleanDrop / 1.204 * RoundTo(pressione / 84134.05, 3);
    // The smaller of a fixed addition and three times the clean drop. In group 1, b = 20 gives 60
    // and b = 100 gives 150; in the other groups b = 40 gives 120 and b = 100 gives 200.
    const double finale = gruppo == 1 ? std::min(b + 50, 3 * b) : std::min(b + 100, 3 * b);
    return finitoOZero(finale);
}

bool CFiltri::IsFiltroSporco() const {
    // A row without a limit value (0) sets no limit.
    if (PerditeAccumulate[1] > 0 && PerditeAccumulate[1] < PerditaPulitaTotale) return true;
    return HasPrefiltro && PerditaFinalePrefiltro < PerditaPulitaPrefiltro;
}

double CFiltri::PerditaPulitaLinea(int i) const {
    // The order is clean main, clean pre-filter, final main, final pre-filter. PerditeFiltroLinea
    // relies on these indices, so they must change together.
    switch (i) {
    case 0:
        return PerditaPulita;
    case 1:
        return PerditaPulitaPrefiltro;
    case 2:
        return PerditaFinale;
    default:
        return PerditaFinalePrefiltro;
    }
}

// ---- Weight ---------------------------------------------------------------------------

bool CFiltri::IsDoppiaMandata() const {
    return OpzDoppiaMandata >= 0 && GetValoreAccessorio(OpzDoppiaMandata) == ValoreDoppiaMandata;
}

bool CFiltri::IsPesoValido() {
    return IsValida() && Celle[0].Numero > 0;
}

double CFiltri::GetPesoItems() {
    if (!IsPesoValido() || GetLineaProdotto() == 2) return 0;
    const bool doppia = IsDoppiaMandata();
    double w = 0;
    for (size_t i = 0; i < Prezzi.size(); ++i) {
        const priceInfo& it = Prezzi[i];
        // The negated tests also drop NaN quantities and weights. Items without a price and
        // sheet-metal items add no weight.
        if (!(it.quantita > 0) || !(it.pesoUnitario > 0) || !(it.prezzoUnitario > COleCurrency()) ||
            it.lamiera)
            continue;
        // With double supply the first four items count half: quantity 4 at 10 kg adds 20 kg,
        // while the fifth item onward counts in full.
        const double q = doppia && i < 4 ? it.quantita / 2 : it.quantita;
        w += q * it.pesoUnitario;
    }
    return finitoOZero(w);
}

// ---- Cells ----------------------------------------------------------------------------------

QString CFiltri::GetTestoDimensioniCella(bool second) const {
    return Celle[second ? 1 : 0].TestoDimensioni;
}

QString CFiltri::GetTestoClasse(bool) const {
    return {};
}

int CFiltri::LoadCellaFiltro(int slot, int width, int height, int depth, int count, int efficiency,
                             int family) {
    if (slot < 0 || slot > 3) return 0;
    const CatalogoFiltri& cat = theCatalogoFiltri();
    const RigaCatalogoFiltro* trovata = nullptr;
    // The first pass matches height to DimA and width to DimB, the second exchanges them. Within a
    // pass the first row in catalogue order wins, so that order decides between duplicates.
    for (int giro = 0; giro < 2 && !trovata; ++giro) {
        const int a = giro == 0 ? height : width, b = giro == 0 ? width : height;
        for (const RigaCatalogoFiltro& r : cat.filtri)
            if (r.Tipo == family && r.Efficienza == efficiency && r.DimA == a && r.DimB == b &&
                r.DimC == depth) {
                trovata = &r;
                break;
            }
    }
    if (!trovata) {
        qCDebug(lcFiltri) << "no catalogue cell" << family << efficiency << width << height << depth;
        return 0;
    }
    const RigaCatalogoFiltro& r = *trovata;
    CellaFiltro& c = Celle[size_t(slot)];
    c.IdFiltro = r.IdFiltro;
    c.Numero = count;
    c.Limite = r.Limite;
    // The frame id is copied even when the join found no frame; the frame code and weight are then
    // empty and 0.
    c.IdTelaio = r.IdDimTelaio;
    c.CodicePrezzo = r.CodicePrezzo;
    c.CodiceTelaio = r.TelaioTrovato ? r.Codice : QString();
    c.PesoFiltro = r.PesoFiltro;
    c.PesoTelaio = r.TelaioTrovato ? r.Peso : 0.0;
    // Text and sizes take the requested width and height, not the row's, so a cell found in the
    // second pass keeps the orientation asked for. Rows, columns and the class texts of the slot
    // are not touched here.
    c.TestoDimensioni = QStringLiteral("%1 x %2 x %3").arg(width).arg(height).arg(r.DimC);
    c.Altezza = short(height);
    c.Larghezza = short(width);
    c.Profondita = short(r.DimC);
    c.NomeBlocco = r.NomeBlocco.left(50);
    // Four cells with a limit of 3000 return 12000. A count or limit of 0 also returns 0, although
    // the slot has been filled.
    return count * r.Limite;
}

} // namespace zan
