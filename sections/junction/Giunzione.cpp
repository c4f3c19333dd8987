#include "sections/junction/Giunzione.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "sections/plenum/PlenumRegole.h"

#include <algorithm>

namespace zan {

namespace {

bool isTipo(const CBaseSect* s, int tipo) {
    return s && s->IdSezione == tipo;
}

bool isRecupero(const CBaseSect* s) {
    return isTipo(s, SezRecuperatoreStatico) || isTipo(s, SezRecuperatoreRotativo);
}

QString P(int id) {
    return thePrintTextTable.Text(id);
}

void nome(CBaseSect& s, int testo) {
    s.IdDescrizione = testo;
    const QString n = theTextTable.Text(testo);
    if (!n.trimmed().isEmpty()) s.NomeSezione = n;
}

// The machine given to a small section: its times, its sheet-metal parts,
// and its length at once (its neighbours read the stored length before
// they ask for it: an absolute filter looks for its inspection section so).
// The junction is marked valid first and takes its parts before its times;
// the inspection section takes its times, its parts, then is marked valid.
void macchina(CBaseSect& s, int machineId, bool validaPrima) {
    if (machineId == s.IdMacchinaDati && s.Valida) return;
    s.IdMacchinaDati = machineId;
    if (const infoCfgSezione* cfg = theCatalogoSezioni().GetCfgSezione(s.IdSezione)) s.Lunghezza = cfg->LEN;
    const auto lamiere = [&s] {
        if (s.Offerta) s.Offerta->LoadLamierati(&s, -1, true, QString(), nullptr);
    };
    if (validaPrima) {
        s.Valida = 1;
        lamiere();
        s.AddTempi(-1);
    } else {
        s.AddTempi(-1);
        lamiere();
        s.Valida = 1;
    }
    s.GetLunghezza();
}

// The one price item of a small section: its accessories and doors at the
// unit's casing material. Product line 2 leaves the items as they are.
void prezzoAccessori(CBaseSect& s) {
    if (GetLineaProdotto() == 2) return;
    s.Prezzi.clear();
    if (!s.Offerta) return;
    priceInfo p;
    p.prezzoUnitario = s.GetPrezzoAccessori(s.Offerta->Viteria);
    p.quantita = 1.0;
    s.Prezzi.push_back(p);
}

void righeComponenti(CBaseSect& s, CCoreGrid* grid) {
    if (!grid) return;
    s.FillDatiComponentiBase(grid);
    if (GetLineaProdotto() == 2 || s.Prezzi.empty() || !(s.Prezzi[0].prezzoUnitario > COleCurrency())) return;
    RigaLamiere(*grid, s.TotaleLamiere, s.Prezzi[0].prezzoUnitario);
}

} // namespace

// ---- Junction ---------------------------------------------------------------------------

CGiunzioneSect::CGiunzioneSect() : CBaseSectGrid(SezGiunzione) {
    nome(*this, 10420);
    PercLarghezzaSimbolo = 20;
    Prezzi.resize(1);
    NomeFileGriglia = QStringLiteral("Giunzione.ogl");
    CaricaImmagine(QStringLiteral("giunzione.emf"));
    LunghezzaModulo = 0;
    // A junction draws neither the closing nor the opening picture of the
    // production drawing.
    DisegnaChiusura = DisegnaApertura = 0;
}

bool CGiunzioneSect::CanSplitModulo(double, int) {
    return false;
}

void CGiunzioneSect::SetMacchina(int machineId) {
    macchina(*this, machineId, true);
}

int CGiunzioneSect::GetLunghezza() {
    if (Offerta && Offerta->LunghezzeCustom) return int(LunghezzaCustom);
    Lunghezza = 0;
    if (!Valida) return -1;
    if (GetLineaProdotto() == 2) return 0;
    Lunghezza = int(2 * GetProfiloUnita());
    return Lunghezza;
}

int CGiunzioneSect::HasDivisionePannelli(int) {
    return 2;
}

QString CGiunzioneSect::Immagine() const {
    if (!Offerta) return QStringLiteral("giunzione.emf");
    const COffer& o = *Offerta;
    const CBaseSect* dopo = GetSezioneSuccessiva(1, false);
    const CBaseSect* prima = GetSezionePrecedente(1, false);
    // 1.
    if (isTipo(dopo, SezCameraMiscela3) && o.Verticale)
        return dopo->OnTop ? QString() : QStringLiteral("chiude.emf");
    if (isRecupero(dopo)) return {};
    // 2.
    if (isTipo(prima, SezCameraMiscela3) && o.Verticale)
        return prima->OnTop ? QString() : QStringLiteral("chiude.emf");
    if (isRecupero(prima)) return {};
    // 3. The unit's first deck change is PosCambioPiano (its first
    //    return-split section), the second PosRipresa (its last one).
    const int indice = Posizione - 1;
    if (dopo && dopo->OnTop && o.PosRipresa != -1 && indice == o.PosRipresa + 1) return {};
    if (prima && prima->OnTop && o.PosCambioPiano != -1 && indice == o.PosCambioPiano + 1) return {};
    // 4.
    return QStringLiteral("giunzione.emf");
}

int CGiunzioneSect::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    OffsetImmagineY = 0;
    const QString picture = Immagine();
    if (picture.isEmpty()) {
        RettSimbolo = QRect();
        RettSimbolo.setCoords(l, t, l, b);
        return 0;
    }
    CaricaImmagine(picture);
    return CBaseSectGrid::DrawSimbolo(dc, l, t, r, b, draw);
}

void CGiunzioneSect::GetEtichetta(int id, const QString& cell, QString& out) {
    CBaseSect::GetEtichetta(id, cell, out);
}

// The junction's own tokens write nothing; the figures every data sheet
// gives (length, size, weight, drop) are the base's.
void CGiunzioneSect::GetDescrizioneTecnica(int id, const QString& cell, QString& out) {
    if (id >= kPrimaFiguraScheda) CBaseSectGrid::GetDescrizioneTecnica(id, cell, out);
}

void CGiunzioneSect::BuildPrezzi() {
    if (GetLineaProdotto() == 2) return;
    TotaleLamiere = CalcLamierati();
    prezzoAccessori(*this);
}

void CGiunzioneSect::FillDatiComponenti(CCoreGrid* grid) {
    righeComponenti(*this, grid);
}

// ---- Inspection section ---------------------------------------------------------------

CIspezione::CIspezione() : CBaseSectGrid(SezIspezione) {
    Prezzi.resize(1);
    nome(*this, 10430);
    PercLarghezzaSimbolo = 40;
    NomeFileGriglia = QStringLiteral("Ispezione.ogl");
    // Placed by the user until the unit's lists say otherwise.
    MarcheExtra[0] = true;
    CaricaImmagine(QStringLiteral("ispezione.emf"));
}

void CIspezione::SetMacchina(int machineId) {
    CaricaImmagine(QStringLiteral("ispezione.emf"));
    macchina(*this, machineId, false);
}

int CIspezione::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    return CBaseSectGrid::DrawSimbolo(dc, l, t, r, b, draw);
}

int CIspezione::GetLunghezza() {
    if (GetLineaProdotto() == 2) return CBaseSectGrid::GetLunghezza();
    // 1.
    if (Offerta && Offerta->LunghezzeCustom) return int(LunghezzaCustom);
    if (!Valida) return -1;
    if (!Offerta) return Lunghezza = 500;
    // 2.
    int L = 500;
    CBaseSect* dopo = GetSezioneSuccessiva(1, false);
    if (isTipo(dopo, SezFiltroCarbone) &&
        GetValoreAccessorio(opzispezione::Carboni) == opzispezione::CarboniAttivi) {
        // 3.
        L = 700;
    } else {
        // 4. The fan before it, past a junction and empty fan plenums.
        CBaseSect* F = GetSezionePrecedente(1, false);
        for (int n = 0;
             n < 3 && F && (isTipo(F, SezGiunzione) || (isTipo(F, SezPlenumVuoto) && F->Lunghezza == 0)); ++n)
            F = F->GetSezionePrecedente(1, false);
        auto* fan = dynamic_cast<CVentMandata*>(F);
        const int d52 = fan ? fan->GetValoreAccessorio(opzvent::Disposizione) : -1;
        if (fan && fan->GetValoreAccessorio(opzvent::GenereVentilatore) != opzvent::PlugFan &&
            (d52 == 176 || d52 == 148)) {
            L = LunghezzaDaDimensione(DimensionePlenum(*fan));
            const CBaseSect* prima = GetSezionePrecedente(1, false);
            if ((dopo && dopo->CodicePorta == 2) ||
                (isTipo(prima, SezGiunzione) && isTipo(dopo, SezGiunzione)))
                L = std::max(L, 500);
            const CBaseSect* rec = GetSezioneSuccessiva(1, true);
            if (isTipo(rec, SezRecuperatoreRotativo) && Offerta->Verticale) {
                if (rec->GetValoreAccessorio(121) == 316)
                    L -= 250;
                else if (L < const_cast<CBaseSect*>(rec)->GetLunghezza() + 250)
                    L = 0;
            }
            L = std::max(L, 500);
        }
    }
    // 6. The allowance at the downstream end: on the fan's side of a
    //    horizontal unit, inside its run, a profile unless an empty
    //    three-way box ends the deck next or the section ends its module;
    //    elsewhere a profile where a panel division follows.
    const int profilo = int(GetProfiloUnita());
    if (FlagLivello != 0 && !Offerta->Verticale && !IsUltimaSezione()) {
        const bool miscelaVuotaFinale =
            isTipo(dopo, SezCameraMiscela) && dopo->Lunghezza == 0 && dopo->IsUltimaSezione();
        if (!(miscelaVuotaFinale || IsFineModulo() || IsSezioneIsolata())) L += profilo;
    } else if (HasDivisionePannelli(2) != 0) {
        L += profilo;
    }
    Lunghezza = L;
    return Lunghezza;
}

bool CIspezione::HasPannelloSpeciale(bool) const {
    return GetValoreAccessorio(opzispezione::Pannello) == opzispezione::PannelloSpeciale;
}

double CIspezione::GetQuotaPorta(infoPannelliSezione* module) {
    // Without the door-position flag, or without a module, the base answers
    // from the kept position.
    if (!Offerta || !module || !QuotaCustom) return CBaseSectGrid::GetQuotaPorta(module);
    // The door after the profile of the module start, one more for its own
    // division and one more at the start of a module; kept less a profile.
    const double profilo = GetProfiloUnita();
    double r = module->InizioSezione + profilo;
    if (HasDivisionePannelli(1) != 0) r += profilo;
    if (IsInizioModulo()) r += profilo;
    QuotaPorta = r - profilo;
    return r;
}

void CIspezione::BuildComponentiStruttura(infoPannelliSezione* module) {
    if (!module || !IsValida()) return;
    // Only the ordinary slot of the split takes the section.
    if (module->TipoModulo > 0) {
        module->Valido = 0;
        return;
    }
    const double profilo = GetProfiloUnita();
    LarghezzaPorta = Lunghezza - (HasDivisionePannelli(2) != 0 ? profilo : 0);
    CBaseSectGrid::BuildComponentiStruttura(module);
}

bool CIspezione::BuildDisegnoModulo(infoPannelliSezione* module) {
    if (module && Offerta) {
        // The drain pans of the wet execution (short of the division profile
        // at its downstream end), then the door leaf.
        if (Offerta->ESECUZIONE == 1) {
            const double L = Lunghezza > 0 ? Lunghezza : 0;
            BuildBacinelle(module, HasDivisionePannelli(2) != 0 ? L - GetProfiloUnita() : L, this);
        }
        AddOggettiModulo(module, -2, false);
    }
    return CBaseSectGrid::BuildDisegnoModulo(module);
}

void CIspezione::BuildPrezzi() {
    prezzoAccessori(*this);
}

void CIspezione::FillDatiComponenti(CCoreGrid* grid) {
    righeComponenti(*this, grid);
}

void CIspezione::GetDescrizioneBreve(QStringList& lines) {
    lines.append(P(102340));
}

void CIspezione::GetEtichetta(int id, const QString& cell, QString& out) {
    CBaseSect::GetEtichetta(id, cell, out);
}

void CIspezione::GetDescrizioneTecnica(int id, const QString& cell, QString& out) {
    out = QStringLiteral(" ");
    switch (id) {
    case 1:
        if (GetValoreAccessorio(opzispezione::Pannello) == opzispezione::PannelloSpeciale) out = P(100100);
        break;
    case 2: {
        // An option the section does not carry (-1) has no value to describe:
        // nothing, rather than the text of a choice never made.
        const int v = GetValoreAccessorio(opzispezione::Celle);
        if (v == 421)
            out = P(102440);
        else if (v != 420 && v != -1)
            out = P(102450);
        break;
    }
    case 3:
        if (GetValoreAccessorio(opzispezione::Extra) == 424) out = P(12900);
        break;
    default:
        // The figures every data sheet gives (length, size, weight, drop).
        if (id >= kPrimaFiguraScheda) CBaseSectGrid::GetDescrizioneTecnica(id, cell, out);
        break;
    }
}

} // namespace zan
