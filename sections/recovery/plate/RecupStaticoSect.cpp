// The plate exchanger's data: construction, the adiabatic variant, the
// machine change, validity, the pack's shape rules and its
// SEZIONE_RECUP_STATICO row with the three damper rows after it.
#include "sections/recovery/plate/RecupStaticoSect.h"

#include "foundation/config/BrandConfiguration.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionCatalogue.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcStatico, "zan.sections.recovery.plate")

namespace zan {

namespace {

QString testo(int id) {
    QString t;
    theTextTable.GetText(id, t);
    return t;
}

// The section's name and description text.
void nomina(CRecupStaticoSect& s, int id) {
    s.IdDescrizione = id;
    const QString nome = testo(id);
    if (!nome.trimmed().isEmpty()) s.NomeSezione = nome;
}

constexpr int kTestoPiastre = 10410, kTestoAdiabatico = 10409;
// The two numbers the unit view takes from a new plate section (row height
// and top margin of its drawing).
constexpr int kAltezzaRigaVista = 85, kMargineVista = 90;

} // namespace

CRecupStaticoSect::CRecupStaticoSect() {
    IdSezione = SezRecuperatoreStatico;
    PORTESTERNA = PORTESPULSA = 0;
    TEMPESTERNA = -5, TEMPESPULSA = 20, URESTERNA = 80, URESPULSA = 50;
    TEMPESTEST = 32, UMESTEST = 50, TEMPESTRIC = 26, UMESTRIC = 50;
    CALCOLOINVERNO = 1, CALCOLOESTATE = 0, STAMPAINVERNO = 1, VERIFICA = 0;
    LENEFFETTIVA = LATOEFFETTIVO = 0;
    LATOMAX = LUNGHEZZAMAX = 0;
    DimensioneLato1 = DimensioneLato2 = 0;
    PRESSMANDATA = PRESSRIPRESA = 0;
    AvvisoMostrato = false;
    DPMAX = GetConfigNumber(QStringLiteral("DPMAXRECSTATICO"));
    IdLatoScelto = LatoPredefinito(COSTRUTTORE);
    ConFiltroRec = ConFiltroRecEsp = GetLineaProdotto() != 2;
    PercLarghezzaSimbolo = 130;
    MargineSimbolo = 65.0;
    nomina(*this, kTestoPiastre);
    CaricaImmagine(QStringLiteral("stat1.emf"));
    NomeFileGriglia = QStringLiteral("RecStatico.ogl");
    Prezzi.clear();
    QuotaExtra = 0;
    SendMessage(msg::UnitViewDrawParams, WParam(kAltezzaRigaVista), LParam(kMargineVista));
}

CRecupStaticoSect::~CRecupStaticoSect() = default;

void CRecupStaticoSect::SetAdiabatico() {
    IsRecAdiabatico = true;
    nomina(*this, kTestoAdiabatico);
    if (GetLineaProdotto() == 2) {
        VERIFICA = 1;
        EFFADIABATICO = 70;
    }
}

int CRecupStaticoSect::LatoPredefinito(int costruttore) {
    switch (costruttore) {
    case 1:
        return int(GetConfigNumber(QStringLiteral("DEFAULTLATOOMBRIVEX")));
    case 3:
        return int(GetConfigNumber(QStringLiteral("DEFAULTLATOHOVAL")));
    case 4:
        return int(GetConfigNumber(QStringLiteral("DEFAULTLATOERI")));
    default:
        return -1;
    }
}

QString CRecupStaticoSect::CodiceLimitato(const QString& codice) {
    return codice.trimmed().left(LunghezzaCodice);
}

// ---- The unit's flags ---------------------------------------------------------------------------

bool CRecupStaticoSect::IsFlagInstallazione() const {
    return Offerta && Offerta->RipresaAffiancata != 0;
}

bool CRecupStaticoSect::IsLivelloUnico() const {
    return IsFlagInstallazione();
}

bool CRecupStaticoSect::IsLivelloSuperiore() const {
    return Offerta && Offerta->HasSezioniSopra();
}

bool CRecupStaticoSect::IsVerticale() const {
    return Offerta && Offerta->Verticale;
}

bool CRecupStaticoSect::IsRicircoloPresente() const {
    return IsSerrandaPresente(2);
}

double CRecupStaticoSect::AltezzaRicircolo() const {
    const CSerrandeSect* d = GetSerranda(2);
    return d && std::isfinite(d->Serranda.H) ? d->Serranda.H : 0.0;
}

short CRecupStaticoSect::GetTrattoSezione(const COffer& o, const CBaseSect& s) {
    const int i = s.Posizione - 1;
    if (i < 0 || i >= o.GetNumSezioni() || o.GetSezione(i) != &s) return -1;
    if (o.Verticale) return o.PosRipresa == -1 ? -1 : o.IsPosRipresa(s.Posizione) ? 3 : 1;
    // The deck runs as the unit's renumbering makes them: without a split
    // every section is in the return part's runs.
    const bool ripresa = o.PosRipresa == -1 || i < o.PosRipresa;
    if (s.OnTop) return ripresa ? 3 : 2;
    return ripresa ? 0 : 1;
}

CRecupStaticoSect::Ventilatori CRecupStaticoSect::GetVentilatori() const {
    Ventilatori v;
    if (!Offerta) return v;
    for (int i = 0; i < Offerta->GetNumSezioni(); ++i) {
        const CBaseSect* s = Offerta->GetSezione(i);
        if (!s || s->IdSezione != SezVentilatore) continue;
        const auto* f = dynamic_cast<const CVentMandata*>(s);
        const bool inverter = f ? f->INV != 0 : s->Orientamento != 0;
        const short tratto = GetTrattoSezione(*Offerta, *s);
        if (s->VentilatoreRipresa) {
            v.ripresa = true, v.invRipresa = inverter, v.sopraRipresa = s->OnTop != 0,
            v.trattoRipresa = tratto;
        } else {
            v.mandata = true, v.invMandata = inverter, v.sopraMandata = s->OnTop != 0,
            v.trattoMandata = tratto;
        }
    }
    return v;
}

// ---- Shape rules --------------------------------------------------------------------------------

bool CRecupStaticoSect::IsControcorrente(const SRecuResult* risultato) const {
    const QByteArray serie = (risultato ? *risultato : Risultato).CodiceBytes().left(2);
    switch (COSTRUTTORE) {
    case 1:
        return serie == "UZ" || serie == "UU";
    case 4:
        return true;
    default:
        return false;
    }
}

short CRecupStaticoSect::IsRuotato() const {
    if (COSTRUTTORE == 1 || !IsControcorrente()) return 0;
    const Ventilatori v = GetVentilatori();
    if (IsVerticale()) return v.invMandata ? 0 : 1;
    const bool simili = v.invMandata == v.invRipresa;
    if (!IsLivelloSuperiore()) return simili ? 0 : 1;
    const bool opposti = (v.sopraMandata && v.sopraRipresa) ||
                         (v.trattoMandata == 1 && v.trattoRipresa == 3) ||
                         (v.trattoMandata == 3 && v.trattoRipresa == 1);
    if (opposti) return simili ? 1 : 0;
    return simili ? 0 : 1;
}

double CRecupStaticoSect::GetDiagonaleRec(short lato) const {
    const double H = Risultato.rALTEZZA;
    if (COSTRUTTORE == 3) return Risultato.rQUOTE[1];
    if (COSTRUTTORE == 4) {
        if (IsRuotato() == 0) return lato == 0 ? Risultato.rDIAGONALE : DimensioneLato2;
        return lato != 0 ? DimensioneLato1 : H;
    }
    if (COSTRUTTORE == 1 && IsControcorrente()) return Risultato.rDIAGONALE;
    return H * 2 * 0.7071;
}

double CRecupStaticoSect::GetAltezzaDiagonaleRec(short lato) const {
    const double H = Risultato.rALTEZZA;
    if (COSTRUTTORE == 3) return Risultato.rQUOTE[1];
    if (COSTRUTTORE == 4) {
        if (IsRuotato() == 1) return lato != 0 ? DimensioneLato2 : Risultato.rDIAGONALE;
        return lato == 0 ? H : DimensioneLato1;
    }
    if (COSTRUTTORE == 1 && IsControcorrente()) return H * 1.4142;
    return H * 2 * 0.7071;
}

void CRecupStaticoSect::SetDimensioniMax(short indice) {
    if (!Offerta) return;
    const int p = Posizione;
    const int W = BSTATICO + short(Offerta->GetBase1(p));
    int L = LSTATICO + short(Offerta->GetAlt1(p));
    // The ERI pack stands on its diagonal.
    if (COSTRUTTORE == 4) L = int(std::ceil(L * 1.4142));
    L = std::clamp(L, 300, 3000);
    // Side by side, the pack must leave room for the recirculation damper
    // under the unit's passage.
    if (GetSerranda(2) && IsRicircoloPresente() && !IsVerticale() && GetFattoreDisegno() == 1) {
        const double m = std::trunc(std::trunc(Offerta->GetAlt1(p) + 100 - AltezzaRicircolo() - 120) / 0.7);
        if (std::isfinite(m)) L = std::min(L, int(m));
    }
    if (IsFlagInstallazione()) {
        if (!LATOEFFETTIVO) LATOMAX = W;
        if (!LENEFFETTIVA) LUNGHEZZAMAX = L;
    } else {
        if (!LENEFFETTIVA) LUNGHEZZAMAX = W;
        if (!LATOEFFETTIVO) LATOMAX = L;
    }
    if (GetLineaProdotto() == 2 && indice >= 0 && std::size_t(indice) < Modelli.size()) {
        LUNGHEZZAMAX = Modelli[std::size_t(indice)].lunghezza;
        LATOMAX = Modelli[std::size_t(indice)].altezza;
        LENEFFETTIVA = LATOEFFETTIVO = 1;
    }
}

// ---- Machine and validity -----------------------------------------------------------------------

void CRecupStaticoSect::SetMacchina(int machineId) {
    CRecuperatoreSect::SetMacchina(machineId);
}

bool CRecupStaticoSect::IsValida() {
    return CRecuperatoreSect::IsValida() && POS != -1;
}

// ---- The row ------------------------------------------------------------------------------------

bool CRecupStaticoSect::LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) {
    return CRecuperatoreSect::LoadSezione(rowset, ignored, sectionRowId);
}

bool CRecupStaticoSect::SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) {
    return CRecuperatoreSect::SaveSezione(unitRowId, sectionRowId, index, command);
}

} // namespace zan
