// The plate exchanger's data: construction, the adiabatic variant, the
// machine change, validity, the pack's shape rules and its
// SEZIONE_RECUP_STATICO row with the three damper rows after it.
#include "sections/recovery/plate/RecupStaticoSect.h"

#include "foundation/config/BrandConfiguration.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "offer/OfferRows.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/RowBinding.h"
#include "sections/framework/SectionCatalogue.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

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
    // The unit's section row stores the variant (IsRecAdiabatico column).
    RecAdiabatico = 1;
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

bool CRecupStaticoSect::IsPortataDiversa() const {
    if (!Offerta || !GetSerranda(2) || IsRicircoloPresente()) return false;
    return PORTESTERNA != Offerta->GetPortata(99) || PORTESPULSA != Offerta->GetPortata(-1);
}

void CRecupStaticoSect::SetMacchina(int machineId) {
    MacchinaCambiata = MacchinaImpostata != IsFlagInstallazione();
    const bool cambiata = machineId != IdMacchinaDati;
    // While the unit loads its sections the stored flows hold.
    if (Offerta && !Offerta->InCaricamento) {
        if (cambiata || IsPortataDiversa()) {
            PORTESPULSA = Offerta->GetPortata(-1);
            PORTESTERNA = Offerta->GetPortata(99);
            MacchinaCambiata = true;
        }
    }
    if (cambiata || !Valida) MacchinaCambiata = true;
    // The exchanger is chosen for the air density of the unit's altitude.
    if (Offerta && Offerta->ALTITUDINE != Offerta->AltitudinePrecedente) MacchinaCambiata = true;
    if (!cambiata && Valida) return;
    AddTempi(-1);
    if (Offerta) Offerta->LoadLamierati(this, -1, true, QString(), nullptr);
    MacchinaImpostata = IsFlagInstallazione();
    for (int n = 1; n <= 3; ++n) {
        CSerrandeSect* d = GetSerranda(n);
        if (!d) continue;
        d->IdDescrizione = IdDescrizione;
        d->SetPosizione(Posizione);
        d->Offerta = Offerta;
    }
    for (int n = 1; n <= 3; ++n)
        if (CSerrandeSect* d = GetSerranda(n); d && Offerta)
            Offerta->LoadLamierati(d, -1, true, QString(), nullptr);
    for (int n = 1; n <= 3; ++n)
        if (CSerrandeSect* d = GetSerranda(n)) d->AddTempi(-1);
    IdMacchinaDati = machineId;
    for (CFiltriACellaRec* b : {&FiltroRec, &FiltroRecEsp}) {
        b->Offerta = Offerta;
        b->SetPosizione(Posizione);
        // A bank is never placed by the factory: it takes the panel cells'
        // options here, once, so that the chosen exchanger can give it its class.
        if (b->Accessori.empty()) b->CaricaAccessoriCatalogo();
        b->SetMacchina(machineId);
    }
    // The machine's extra width and length for a plate pack (0 without a row).
    BSTATICO = LSTATICO = 0;
    const db::Database& macchine = theCatalogoSezioni().Macchine();
    if (macchine.isOpen()) {
        db::Statement st =
            macchine.prepare(QStringLiteral("SELECT BSTATICO, LSTATICO FROM MACCHINE WHERE IDMACCHINA = ?"));
        if (st.isValid() && st.bind(1, machineId) && st.next()) {
            BSTATICO = st.toInt(1);
            LSTATICO = st.toInt(2);
        }
    }
    for (QString& t : TestiModello)
        t.clear();
    if (GetLineaProdotto() == 2) LoadModelli(machineId);
    SetDimensioniMax(0);
    Valida = 1;
}

bool CRecupStaticoSect::IsValida() {
    if (!Valida) return false;
    if (!ControllaValidita()) return false;
    if (POS == -1) return false;
    if (ConFiltroRec && !FiltroRec.IsValida()) return false;
    if (ConFiltroRecEsp && !FiltroRecEsp.IsValida()) return false;
    if (!CheckVelocita(false)) return false;
    if (!PressioniOk) return false;
    if (IsPortataDiversa()) return false;
    // Stacked, the pack must fit one deck's height.
    if (IsVerticale() && GetAltezzaRecuperatore() > kAltezzaMaxVerticale) return false;
    return true;
}

// ---- The row ------------------------------------------------------------------------------------

namespace {

using S = CRecupStaticoSect;
using Col = RowColumn<S>;

double finito(double v) {
    return std::isfinite(v) ? v : 0.0;
}

// The size text of a damper: "quantity x height x width", empty when it is left out.
QString misuraSerranda(const S& s, int n) {
    const CSerrandeSect* d = s.GetSerranda(n);
    if (!d || !s.IsSerrandaPresente(n)) return QString();
    return QString::asprintf("%dx%.0fx%.0f", d->Serranda.NSERR, finito(d->Serranda.H), finito(d->Serranda.B));
}

// A real column read as stored (null keeps the field).
template <auto M> Col reale(const char* name) {
    return Col{name, [](const S& o) { return QVariant(finito(o.*M)); },
               [](S& o, StoredColumn& c) {
                   if (!c.isNull()) o.*M = c.as<double>(o.*M);
               }};
}
// A real column that only holds a positive value: null or not above 0 gives 0.
template <auto M> Col positivo(const char* name) {
    return Col{name, [](const S& o) { return QVariant(finito(o.*M)); },
               [](S& o, StoredColumn& c) {
                   const double v = c.isNull() ? 0.0 : c.as<double>(0.0);
                   o.*M = std::isfinite(v) && v > 0 ? v : 0.0;
               }};
}
// A whole-number column of type N (null keeps the field).
template <auto M, class N> Col intero(const char* name) {
    return Col{name, [](const S& o) { return QVariant(int(o.*M)); },
               [](S& o, StoredColumn& c) {
                   if (!c.isNull()) o.*M = c.as<N>(N(o.*M));
               }};
}
// A 16-bit flag or choice column: null gives `nullo`.
template <auto M> Col breve(const char* name, int nullo) {
    return Col{name, [](const S& o) { return QVariant(int(o.*M)); },
               [nullo](S& o, StoredColumn& c) { o.*M = c.isNull() ? nullo : c.as<short>(short(nullo)); }};
}
// A flow, no larger than the unit's at `pos`.
template <auto M> Col portata(const char* name, int pos) {
    return Col{name, [](const S& o) { return QVariant(finito(o.*M)); },
               [pos](S& o, StoredColumn& c) {
                   if (c.isNull()) return;
                   double v = c.as<double>(o.*M);
                   if (o.Offerta) v = std::min(v, double(o.Offerta->GetPortata(pos)));
                   o.*M = v;
               }};
}
// A field of the chosen result (Risultato).
template <auto M> Col risultato(const char* name) {
    using F = std::remove_cvref_t<decltype(std::declval<SRecuResult&>().*M)>;
    return Col{name,
               [](const S& o) {
                   if constexpr (std::is_same_v<F, double>)
                       return QVariant(finito(o.Risultato.*M));
                   else
                       return QVariant(int(o.Risultato.*M));
               },
               [](S& o, StoredColumn& c) {
                   if (!c.isNull()) o.Risultato.*M = c.as<F>(o.Risultato.*M);
               }};
}
// A column the section neither writes nor reads (kept in the table's layout).
Col nonUsata(const char* name) {
    return Col{name, {}, {}};
}

// The inputs a load may change, kept to be put back when the row does not fit.
struct Ingressi {
    double esterna, espulsa, tEst, tEsp, urEst, urEsp, minRend, dpMax, tEstE, uEstE, tRicE, uRicE;
    double latoMax, lunghezzaMax, pressMandata, pressRipresa, effAdiabatico;
    int larghBypass, pos, verifica, stampa, estate, inverno, latoEff, lenEff, costruttore;
    short utilizzo, tipoRend;
    bool filtroBasso;
    SRecuResult risultato;
    QString codice;
    explicit Ingressi(const S& s)
        : esterna(s.PORTESTERNA), espulsa(s.PORTESPULSA), tEst(s.TEMPESTERNA), tEsp(s.TEMPESPULSA),
          urEst(s.URESTERNA), urEsp(s.URESPULSA), minRend(s.MINREND), dpMax(s.DPMAX), tEstE(s.TEMPESTEST),
          uEstE(s.UMESTEST), tRicE(s.TEMPESTRIC), uRicE(s.UMESTRIC), latoMax(s.LATOMAX),
          lunghezzaMax(s.LUNGHEZZAMAX), pressMandata(s.PRESSMANDATA), pressRipresa(s.PRESSRIPRESA),
          effAdiabatico(s.EFFADIABATICO), larghBypass(s.LARGHBYPASS), pos(s.POS), verifica(s.VERIFICA),
          stampa(s.STAMPAINVERNO), estate(s.CALCOLOESTATE), inverno(s.CALCOLOINVERNO),
          latoEff(s.LATOEFFETTIVO), lenEff(s.LENEFFETTIVA), costruttore(s.COSTRUTTORE), utilizzo(s.UTILIZZO),
          tipoRend(s.TIPOREND), filtroBasso(s.FILTROESPBASSOSX), risultato(s.Risultato),
          codice(s.CodiceSalvato) {}
    void rimetti(S& s) const {
        s.PORTESTERNA = esterna, s.PORTESPULSA = espulsa, s.TEMPESTERNA = tEst, s.TEMPESPULSA = tEsp;
        s.URESTERNA = urEst, s.URESPULSA = urEsp, s.MINREND = minRend, s.DPMAX = dpMax;
        s.TEMPESTEST = tEstE, s.UMESTEST = uEstE, s.TEMPESTRIC = tRicE, s.UMESTRIC = uRicE;
        s.LATOMAX = latoMax, s.LUNGHEZZAMAX = lunghezzaMax, s.PRESSMANDATA = pressMandata;
        s.PRESSRIPRESA = pressRipresa, s.EFFADIABATICO = effAdiabatico, s.LARGHBYPASS = larghBypass;
        s.POS = pos, s.VERIFICA = verifica, s.STAMPAINVERNO = stampa, s.CALCOLOESTATE = estate;
        s.CALCOLOINVERNO = inverno, s.LATOEFFETTIVO = latoEff, s.LENEFFETTIVA = lenEff;
        s.COSTRUTTORE = costruttore, s.UTILIZZO = utilizzo, s.TIPOREND = tipoRend;
        s.FILTROESPBASSOSX = filtroBasso, s.Risultato = risultato, s.CodiceSalvato = codice;
    }
};

// Whether the option rows of the section (from the rowset's current row on)
// hold a value for the option; the rowset is not moved.
bool opzioneLetta(const db::Recordset& rowset, int sectionRowId, int opzione) {
    db::Recordset view = rowset.clone();
    const TabellaDi<RigaSezioneAccessori>& t = OfferRows::accessori();
    const int chiave = view.fieldNumber(t.descrizione().colonnaDi(Legame::Sezione));
    while (view.hasRow() && view.toInt(chiave) == sectionRowId) {
        StoredRow row(view);
        RigaSezioneAccessori r;
        if (t.load(r, row) && r.accessorio == opzione) return true;
        if (!view.moveNext()) break;
    }
    return false;
}

} // namespace

unsigned& CRecupStaticoSect::ProfiloFF() {
    static unsigned ff = 0;
    return ff;
}

// The columns after the unit row key and IDSEZOFFERTA, in the table's
// order; RISERVATO21, RISERVATO28 and RISERVATO29 are doubles of the
// table's layout that the section neither writes nor reads.
const KindRowTable<CRecupStaticoSect>& CRecupStaticoSect::TabellaRiga() {
    static const KindRowTable<S> t(
        "SEZIONE_RECUP_STATICO", "IDOFFERRIGHE",
        {portata<&S::PORTESTERNA>("PORTESTERNA", 99), portata<&S::PORTESPULSA>("PORTESPULSA", -1),
         reale<&S::TEMPESTERNA>("TEMPESTERNA"), reale<&S::TEMPESPULSA>("TEMPESPULSA"),
         reale<&S::MINREND>("MINREND"), reale<&S::URESTERNA>("URELESTERNA"),
         reale<&S::URESPULSA>("URELESPULSA"), intero<&S::LARGHBYPASS, short>("LARGHBYPASS"),
         risultato<&SRecuResult::rSINGDOPP>("rSINGDOPP"), risultato<&SRecuResult::rTESPULSA>("rTESPULSA"),
         risultato<&SRecuResult::rURESPULSA>("rURESPULSA"), risultato<&SRecuResult::rTESTERNA>("rTESTERNA"),
         risultato<&SRecuResult::rURESTERNA>("rURESTERNA"), risultato<&SRecuResult::rVESPULSA>("rVESPULSA"),
         risultato<&SRecuResult::rDPESPULSA>("rDPESPULSA"), risultato<&SRecuResult::rVESTERNA>("rVESTERNA"),
         risultato<&SRecuResult::rDPESTERNA>("rDPESTERNA"), nonUsata("RISERVATO21"),
         risultato<&SRecuResult::rPESO>("rPESO"), risultato<&SRecuResult::rLUNGHEZZA>("rLUNGHEZZA"),
         risultato<&SRecuResult::rALTEZZA>("rALTEZZA"),
         risultato<&SRecuResult::rLUNGHALETTATA>("rLUNGHALETTATA"),
         risultato<&SRecuResult::rLUNGHBYPASS>("rLUNGHBYPASS"), risultato<&SRecuResult::rPOTENZA>("rPOTENZA"),
         nonUsata("RISERVATO28"), nonUsata("RISERVATO29"), risultato<&SRecuResult::rPREZZO>("rPREZZO"),
         // The chosen exchanger's model code (the stored one while no new
         // exchanger was chosen), bounded to the column.
         Col{"rCODICE",
             [](const S& o) {
                 if (o.POS < 0) return QVariant(QString());
                 const QString c = CodiceLimitato(o.Risultato.Codice());
                 return QVariant(c.isEmpty() ? o.CodiceSalvato : c);
             },
             [](S& o, StoredColumn& c) {
                 o.CodiceSalvato = c.isNull() ? QString() : CodiceLimitato(c.text());
                 o.Risultato.SetCodice(o.CodiceSalvato);
             }},
         risultato<&SRecuResult::rRENDIMENTO>("rRENDIMENTO"), risultato<&SRecuResult::rRAPPTEMP>("rRAPPTEMP"),
         reale<&S::DPMAX>("DPMAX"), intero<&S::POS, int>("POS"), reale<&S::TEMPESTEST>("TEMPESTEST"),
         reale<&S::UMESTEST>("UMESTEST"), reale<&S::TEMPESTRIC>("TEMPESTRIC"),
         reale<&S::UMESTRIC>("UMESTRIC"),
         Col{"VERIFICA", [](const S& o) { return QVariant(o.VERIFICA); },
             [](S& o, StoredColumn& c) {
                 if (c.isNull()) {
                     // An older row: no check season, the summer defaults.
                     o.VERIFICA = 0;
                     o.TEMPESTEST = 32, o.UMESTEST = 50, o.TEMPESTRIC = 26, o.UMESTRIC = 50;
                 } else {
                     o.VERIFICA = c.as<short>(0);
                 }
             }},
         breve<&S::UTILIZZO>("UTILIZZO", 0), breve<&S::STAMPAINVERNO>("STAMPAINVERNO", 1),
         breve<&S::CALCOLOESTATE>("CALCOLOESTATE", 0), breve<&S::CALCOLOINVERNO>("CALCOLOINVERNO", 1),
         breve<&S::LATOEFFETTIVO>("LATOEFFETTIVO", 0), breve<&S::LENEFFETTIVA>("LENEFFETTIVA", 0),
         positivo<&S::LATOMAX>("LATOMAX"), positivo<&S::LUNGHEZZAMAX>("LUNGHEZZAMAX"),
         positivo<&S::PRESSMANDATA>("PRESSMANDATA"), positivo<&S::PRESSRIPRESA>("PRESSRIPRESA"),
         Col{"FILTROESPBASSOSX", [](const S& o) { return QVariant(o.FILTROESPBASSOSX ? 1 : 0); },
             [](S& o, StoredColumn& c) { o.FILTROESPBASSOSX = !c.isNull() && c.as<qint64>(0) == 1; }},
         Col{"DESCSERR1", [](const S& o) { return QVariant(misuraSerranda(o, 1)); }, {}},
         Col{"DESCSERR2", [](const S& o) { return QVariant(misuraSerranda(o, 2)); }, {}},
         Col{"DESCSERR3", [](const S& o) { return QVariant(misuraSerranda(o, 3)); }, {}},
         Col{"COSTRUTTORE", [](const S& o) { return QVariant(o.COSTRUTTORE); },
             [](S& o, StoredColumn& c) {
                 const qint64 v = c.isNull() ? 0 : c.as<qint64>(0);
                 o.COSTRUTTORE = v > 1 && v <= std::numeric_limits<int>::max() ? int(v) : 1;
                 if (GetLineaProdotto() == 2) {
                     if (o.IsRecAdiabatico)
                         o.COSTRUTTORE = 1;
                     else if (ProfiloFF() > 3 && o.COSTRUTTORE == 3)
                         o.COSTRUTTORE = 1;
                 }
             }},
         Col{"EFFADIABATICO", [](const S& o) { return QVariant(finito(o.EFFADIABATICO)); },
             [](S& o, StoredColumn& c) {
                 const double v = c.isNull() ? -1.0 : c.as<double>(-1.0);
                 if (std::isfinite(v) && v >= 0 && v <= 100)
                     o.EFFADIABATICO = v;
                 else
                     o.EFFADIABATICO = GetLineaProdotto() == 2 ? 70 : 0;
             }},
         Col{"TIPOREND", [](const S& o) { return QVariant(int(o.TIPOREND)); },
             [](S& o, StoredColumn& c) {
                 const qint64 v = c.isNull() ? 0 : c.as<qint64>(0);
                 // A stored kind beyond 16 bits cannot be this section's: the row is not read.
                 if (v > std::numeric_limits<short>::max())
                     c.refuse();
                 else
                     o.TIPOREND = v > 0 ? short(v) : short(4);
             }}});
    return t;
}

bool CRecupStaticoSect::SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) {
    // A stored unit may hold a row under the key already: it goes first. (The
    // unit save gives its sections new keys and drops the kind rows of the
    // old ones, so this finds a row only when a section is saved twice under
    // one key.)
    if (Offerta && !Offerta->NuovaOfferta && !Offerta->NuovaRiga) {
        const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND IDSEZOFFERTA = ?")
                                .arg(TabellaRiga().table(), TabellaRiga().unitKey());
        // Through the command, which reports a failure as every statement of the save.
        if (!command.ExecuteSql(sql, {unitRowId, sectionRowId})) return false;
    }
    // The options, the three dampers at + 1 to + 3, then the row, last, so
    // that a failure leaves the dampers of this save in place. The row is
    // written whatever the validity: an invalid section keeps its inputs.
    // The section keeps the key it was saved under.
    if (!CBaseSect::SaveSezione(unitRowId, sectionRowId, index, command)) return false;
    if (!SalvaSerrande(unitRowId, sectionRowId, command)) return false;
    return TabellaRiga().save(command, *this, unitRowId, sectionRowId);
}

bool CRecupStaticoSect::LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) {
    Risultato = SRecuResult();
    CodiceSalvato.clear();
    const bool con89 = opzioneLetta(rowset, sectionRowId, opzrec::Bypass);
    // An option row that cannot be read fails the load, once the rest of the
    // section (its row, its dampers) is read: nothing else is lost.
    const bool opzioni = CBaseSect::LoadSezione(rowset, ignored, sectionRowId);
    CDBCmdBase* cmd = Offerta ? Offerta->GetConnessione() : nullptr;
    const Ingressi prima(*this);
    QString perche;
    const KindLoad esito = TabellaRiga().load(cmd, *this, sectionRowId, &perche);
    IdSezOfferta = sectionRowId;
    if (esito == KindLoad::Failed) {
        prima.rimetti(*this);
        qCWarning(lcStatico) << "plate exchanger row" << sectionRowId << "not read:" << perche
                             << "; the section keeps its inputs";
    } else if (esito == KindLoad::NoRow) {
        qCWarning(lcStatico) << "plate exchanger row" << sectionRowId << ":" << perche;
    }
    if (!CaricaSerrande(rowset, ignored, sectionRowId)) return false;
    if (esito != KindLoad::Loaded) return false;
    // A unit row of the older format: the bypass option came later.
    const bool vecchia = Offerta && Offerta->VERSIONE <= 0;
    if (vecchia && GetLineaProdotto() != 2 && !con89) SetValoreAccessorio(opzrec::Bypass, opzrec::BypassNo);
    if (GetLineaProdotto() == 2) {
        for (QString& t : TestiModello)
            t.clear();
        LoadModelli(Offerta ? Offerta->IDMacchina : IdMacchinaDati);
    }
    return opzioni;
}

} // namespace zan
