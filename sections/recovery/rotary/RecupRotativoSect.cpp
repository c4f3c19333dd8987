// The rotary wheel's data: construction, the machine change, validity and
// its SEZIONE_RECUP_ROTATIVO row with the three damper rows after it.
#include "sections/recovery/rotary/RecupRotativoSect.h"

#include "foundation/config/BrandConfiguration.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "offer/OfferRows.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/RowBinding.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/ViewServices.h"

#include <QLoggingCategory>
#include <cmath>

Q_LOGGING_CATEGORY(lcRotativo, "zan.sections.recovery.rotary")

namespace zan {

namespace {

QString testo(int id) {
    QString t;
    theTextTable.GetText(id, t);
    return t;
}

// The size text of a damper: "quantity x height x width", empty when absent.
QString misuraSerranda(const CRecupRotativoSect& s, int n) {
    const CSerrandeSect* d = s.GetSerranda(n);
    if (!d || !s.IsSerrandaPresente(n)) return QString();
    auto finito = [](double v) { return std::isfinite(v) ? v : 0.0; };
    return QString::asprintf("%dx%.0fx%.0f", d->Serranda.NSERR, finito(d->Serranda.H), finito(d->Serranda.B));
}

// The inputs a load may change, kept to be put back when the row does not fit.
struct Ingressi {
    double esterna, espulsa, tEst, tEsp, urEst, urEsp, dp, tEstE, uEstE, tRicE, uRicE;
    int verifica, stampa, estate, inverno, tipoRend, posizione, diamEff, diamRuota;
    short tipoRotore, ditta, rendimento;
    explicit Ingressi(const CRecupRotativoSect& s)
        : esterna(s.PORTESTERNA), espulsa(s.PORTESPULSA), tEst(s.TEMPESTERNA), tEsp(s.TEMPESPULSA),
          urEst(s.URESTERNA), urEsp(s.URESPULSA), dp(s.DPIMPOSTATA), tEstE(s.TEMPESTEST), uEstE(s.UMESTEST),
          tRicE(s.TEMPESTRIC), uRicE(s.UMESTRIC), verifica(s.VERIFICA), stampa(s.STAMPAINVERNO),
          estate(s.CALCOLOESTATE), inverno(s.CALCOLOINVERNO), tipoRend(s.TIPOREND), posizione(s.POSIZIONE),
          diamEff(s.DIAMEFF), diamRuota(s.DIAMRUOTA), tipoRotore(s.TIPOROTORE), ditta(s.Ditta),
          rendimento(s.RENDIMENTO) {}
    void rimetti(CRecupRotativoSect& s) const {
        s.PORTESTERNA = esterna, s.PORTESPULSA = espulsa, s.TEMPESTERNA = tEst, s.TEMPESPULSA = tEsp;
        s.URESTERNA = urEst, s.URESPULSA = urEsp, s.DPIMPOSTATA = dp, s.TEMPESTEST = tEstE;
        s.UMESTEST = uEstE, s.TEMPESTRIC = tRicE, s.UMESTRIC = uRicE, s.VERIFICA = verifica;
        s.STAMPAINVERNO = stampa, s.CALCOLOESTATE = estate, s.CALCOLOINVERNO = inverno;
        s.TIPOREND = tipoRend, s.POSIZIONE = posizione, s.DIAMEFF = diamEff, s.DIAMRUOTA = diamRuota;
        s.TIPOROTORE = tipoRotore, s.Ditta = ditta, s.RENDIMENTO = rendimento;
    }
};

// Option 221 and the values a load gives it when the stored options lack it.
constexpr int kOpzione221 = 221;
constexpr int kValore221 = 649, kValore221Vecchio = 650, kValore221Fisso = 810;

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

using S = CRecupRotativoSect;
using Col = RowColumn<S>;

// A real column read as stored (null keeps the field).
template <auto M> Col reale(const char* name) {
    return Col{name, [](const S& o) { return QVariant(std::isfinite(o.*M) ? o.*M : 0.0); },
               [](S& o, StoredColumn& c) {
                   if (!c.isNull()) o.*M = c.as<double>(o.*M);
               }};
}
// A flag column: null gives `nullo`.
template <auto M> Col flag(const char* name, int nullo) {
    return Col{name, [](const S& o) { return QVariant(o.*M ? 1 : 0); },
               [nullo](S& o, StoredColumn& c) { o.*M = c.isNull() ? nullo : c.as<short>(short(nullo)); }};
}
// A flow, no larger than the unit's at `pos`.
template <auto M> Col portata(const char* name, int pos) {
    return Col{name, [](const S& o) { return QVariant(std::isfinite(o.*M) ? o.*M : 0.0); },
               [pos](S& o, StoredColumn& c) {
                   if (c.isNull()) return;
                   double v = c.as<double>(o.*M);
                   if (o.Offerta) v = std::min(v, double(o.Offerta->GetPortata(pos)));
                   o.*M = v;
               }};
}

} // namespace

CRecupRotativoSect::CRecupRotativoSect() {
    IdSezione = SezRecuperatoreRotativo;
    PORTESTERNA = PORTESPULSA = 0;
    TEMPESTERNA = -5, TEMPESPULSA = 20, URESTERNA = 80, URESPULSA = 50;
    DPIMPOSTATA = GetConfigNumber(QStringLiteral("DPMAXRECROTATIVO"));
    TEMPESTEST = 32, UMESTEST = 50, TEMPESTRIC = 26, UMESTRIC = 50;
    CALCOLOINVERNO = 1, CALCOLOESTATE = 0, STAMPAINVERNO = 1, VERIFICA = 0;
    MotorePotenza = 0;
    const bool jov = GetLineaProdotto() == 2;
    ConFiltroRec = ConFiltroRecEsp = !jov;
    PercLarghezzaSimbolo = 100;
    IdDescrizione = 10415;
    const QString nome = testo(10415);
    if (!nome.trimmed().isEmpty()) NomeSezione = nome;
    CaricaImmagine(QStringLiteral("rot1.emf"));
    NomeFileGriglia = QStringLiteral("RecRotativo.ogl");
    Prezzi.resize(2);
}

CRecupRotativoSect::~CRecupRotativoSect() = default;

QString CRecupRotativoSect::ModelloLimitato(const QString& modello) {
    return modello.trimmed().left(LunghezzaModello);
}

CBaseSect* CRecupRotativoSect::GetDatiRecupero() {
    return GetSerranda(1);
}

StatoAria CRecupRotativoSect::GetUscitaCalcolo() const {
    return {Risultato.rTESTERNAR, Risultato.rURESTERNAR};
}

bool CRecupRotativoSect::IsPortataDiversa() const {
    if (!Offerta || IsSerrandaPresente(2)) return false;
    return PORTESTERNA != Offerta->GetPortata(99) || PORTESPULSA != Offerta->GetPortata(-1);
}

void CRecupRotativoSect::SetMacchina(int machineId) {
    MacchinaCambiata = false;
    const bool cambiata = machineId != IdMacchinaDati;
    // While the unit loads its sections the stored flows hold.
    if (Offerta && !Offerta->InCaricamento) {
        if (cambiata) {
            PORTESPULSA = Offerta->GetPortata(-1);
            PORTESTERNA = Offerta->GetPortata(99);
            MacchinaCambiata = true;
        }
        if (IsPortataDiversa()) {
            PORTESPULSA = Offerta->GetPortata(-1);
            PORTESTERNA = Offerta->GetPortata(99);
            MacchinaCambiata = true;
        }
    }
    if (cambiata || !Valida) MacchinaCambiata = true;
    // The wheel is chosen for the air density of the unit's altitude.
    if (Offerta && Offerta->ALTITUDINE != Offerta->AltitudinePrecedente) MacchinaCambiata = true;
    AddTempi(-1);
    if (Offerta) Offerta->LoadLamierati(this, -1, true, QString(), nullptr);
    for (int n = 1; n <= 3; ++n) {
        CSerrandeSect* d = GetSerranda(n);
        if (!d) continue;
        d->IdDescrizione = IdDescrizione;
        d->SetPosizione(Posizione);
        d->Offerta = Offerta;
        if (Offerta) Offerta->LoadLamierati(d, -1, true, QString(), nullptr);
        d->AddTempi(-1);
    }
    IdMacchinaDati = machineId;
    for (CFiltriACellaRec* b : {&FiltroRec, &FiltroRecEsp}) {
        b->Offerta = Offerta;
        b->SetPosizione(Posizione);
        // A bank is never placed by the factory: it takes the panel cells'
        // options here, once, so that a chosen wheel can give it its class.
        if (b->Accessori.empty()) b->CaricaAccessoriCatalogo();
        b->SetMacchina(machineId);
    }
    // The texts of the last machine go: the print texts and the damper codes
    // (product line 2 reads the codes of the new machine just below).
    for (QString& t : TestiModello)
        t.clear();
    for (QString& t : CodiciSerrande)
        t.clear();
    if (GetLineaProdotto() == 2) LoadModelli(machineId);
    Valida = 1;
}

bool CRecupRotativoSect::ControllaValidita() {
    SetIdMessaggio(0);
    const bool invalida =
        (ConFiltroRec && !FiltroRec.IsValida()) || (ConFiltroRecEsp && !FiltroRecEsp.IsValida());
    if (invalida && Risultato.rVALIDO != -1)
        SetIdMessaggio(FiltroRec.IsFiltroSporco() || FiltroRecEsp.IsFiltroSporco() ? 157373 : 102840);
    InviaAllaVista(*this, msg::SectionToView, 0, 1);
    return true;
}

bool CRecupRotativoSect::IsValida() {
    const bool diversa = IsPortataDiversa();
    if (!Valida || Risultato.rVALIDO == -1) return false;
    ControllaValidita();
    if (ConFiltroRec && !FiltroRec.IsValida()) return false;
    if (ConFiltroRecEsp && !FiltroRecEsp.IsValida()) return false;
    return CheckVelocita(false) && !diversa;
}

const KindRowTable<CRecupRotativoSect>& CRecupRotativoSect::TabellaRiga() {
    static const KindRowTable<S> t(
        "SEZIONE_RECUP_ROTATIVO", "IDOFFER",
        {portata<&S::PORTESTERNA>("PORTESTERNA", 99), portata<&S::PORTESPULSA>("PORTESPULSA", -1),
         reale<&S::TEMPESTERNA>("TEMPESTERNA"), reale<&S::TEMPESPULSA>("TEMPESPULSA"),
         reale<&S::URESTERNA>("URESTERNA"), reale<&S::URESPULSA>("URESPULSA"),
         Col{"DPESTERNA", [](const S&) { return QVariant(0.0); }, {}},
         Col{"DPESPULSA", [](const S&) { return QVariant(0.0); }, {}},
         Col{"POTENZA", [](const S& o) { return QVariant(double(o.Ditta)); },
             [](S& o, StoredColumn& c) {
                 const double v = c.isNull() ? 0.0 : c.as<double>(0.0);
                 int d = std::isfinite(v) && v > 0 && v < 1000 ? int(v) : 1;
                 if (d < 1) d = 1;
                 if (d == 2) d = 3;
                 if (GetLineaProdotto() == 2) d = 1;
                 o.Ditta = short(d);
             }},
         // The chosen wheel's model (the stored one while no new wheel was
         // chosen), bounded to the column.
         Col{"MODELLO",
             [](const S& o) {
                 const QString m = o.Risultato.rVALIDO == 1 && o.POSIZIONE >= 0
                                       ? ModelloLimitato(o.Risultato.rMODELLO)
                                       : QString();
                 return QVariant(m.isEmpty() && o.POSIZIONE >= 0 ? o.ModelloSalvato : m);
             },
             [](S& o, StoredColumn& c) {
                 o.ModelloSalvato = c.isNull() ? QString() : ModelloLimitato(c.text());
             }},
         Col{"RENDIMENTO", [](const S& o) { return QVariant(double(o.RENDIMENTO)); },
             [](S& o, StoredColumn& c) {
                 if (c.isNull()) return;
                 const double v = c.as<double>(o.RENDIMENTO);
                 if (!std::isfinite(v) || v < -32768 || v > 32767)
                     c.refuse();
                 else
                     o.RENDIMENTO = short(v);
             }},
         Col{"POSIZIONE", [](const S& o) { return QVariant(o.POSIZIONE); },
             [](S& o, StoredColumn& c) {
                 if (!c.isNull()) o.POSIZIONE = c.as<short>(short(o.POSIZIONE));
             }},
         Col{"DPIMPOSTATA",
             [](const S& o) { return QVariant(std::isfinite(o.DPIMPOSTATA) ? o.DPIMPOSTATA : 0.0); },
             [](S& o, StoredColumn& c) {
                 const double v = c.isNull() ? 0.0 : c.as<double>(0.0);
                 // A stored drop whose whole part, read with two decimals
                 // (0.999 reads 1.00), is below 1 takes the brand's.
                 const bool letta =
                     std::isfinite(v) && std::trunc(QString::asprintf("%.2f", v).toDouble()) >= 1;
                 o.DPIMPOSTATA = letta ? v : GetConfigNumber(QStringLiteral("DPMAXRECROTATIVO"));
             }},
         Col{"TIPOROTORE", [](const S& o) { return QVariant(int(o.TIPOROTORE)); },
             [](S& o, StoredColumn& c) {
                 if (!c.isNull()) o.TIPOROTORE = c.as<short>(o.TIPOROTORE);
             }},
         reale<&S::TEMPESTEST>("TEMPESTEST"), reale<&S::UMESTEST>("UMESTEST"),
         reale<&S::TEMPESTRIC>("TEMPESTRIC"), reale<&S::UMESTRIC>("UMESTRIC"),
         Col{"VERIFICA", [](const S& o) { return QVariant(o.VERIFICA ? 1 : 0); },
             [](S& o, StoredColumn& c) {
                 if (c.isNull()) {
                     // An older row: no check season, the summer defaults.
                     o.VERIFICA = 0;
                     o.TEMPESTEST = 32, o.UMESTEST = 50, o.TEMPESTRIC = 26, o.UMESTRIC = 50;
                 } else {
                     o.VERIFICA = c.as<short>(0);
                 }
             }},
         flag<&S::STAMPAINVERNO>("STAMPAINVERNO", 1), flag<&S::CALCOLOESTATE>("CALCOLOESTATE", 0),
         flag<&S::CALCOLOINVERNO>("CALCOLOINVERNO", 1),
         Col{"DESCSERR1", [](const S& o) { return QVariant(misuraSerranda(o, 1)); }, {}},
         Col{"DESCSERR2", [](const S& o) { return QVariant(misuraSerranda(o, 2)); }, {}},
         Col{"DESCSERR3", [](const S& o) { return QVariant(misuraSerranda(o, 3)); }, {}},
         Col{"TIPOREND", [](const S& o) { return QVariant(o.TIPOREND); },
             [](S& o, StoredColumn& c) {
                 const int v = c.isNull() ? 0 : c.as<int>(0);
                 o.TIPOREND = v >= 1 ? v : int(GetConfigNumber(QStringLiteral("TIPORENDROTATIVO")));
             }},
         Col{"DIAMEFF", [](const S& o) { return QVariant(o.DIAMEFF ? 1 : 0); },
             [](S& o, StoredColumn& c) { o.DIAMEFF = !c.isNull() && c.as<qint64>(0) == 1 ? 1 : 0; }},
         Col{"DIAMRUOTA", [](const S& o) { return QVariant(o.DIAMRUOTA); },
             [](S& o, StoredColumn& c) {
                 const int v = c.isNull() ? 0 : c.as<int>(0);
                 o.DIAMRUOTA = v >= 1 ? v : 0;
             }}});
    return t;
}

bool CRecupRotativoSect::SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) {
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
    if (!CBaseSect::SaveSezione(unitRowId, sectionRowId, index, command)) return false;
    if (!SalvaSerrande(unitRowId, sectionRowId, command)) return false;
    return TabellaRiga().save(command, *this, unitRowId, sectionRowId);
}

bool CRecupRotativoSect::LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) {
    const bool con221 = opzioneLetta(rowset, sectionRowId, kOpzione221);
    // An option row that cannot be read fails the load, once the rest of the
    // section (its row, its dampers) is read: nothing else is lost.
    const bool opzioni = CBaseSect::LoadSezione(rowset, ignored, sectionRowId);
    CDBCmdBase* cmd = Offerta ? Offerta->GetConnessione() : nullptr;
    const Ingressi prima(*this);
    QString perche;
    const KindLoad esito = TabellaRiga().load(cmd, *this, sectionRowId, &perche);
    if (esito == KindLoad::Failed) {
        prima.rimetti(*this);
        qCWarning(lcRotativo) << "rotary wheel row" << sectionRowId << "not read:" << perche
                              << "; the section keeps its inputs";
    } else if (esito == KindLoad::NoRow) {
        qCWarning(lcRotativo) << "rotary wheel row" << sectionRowId << ":" << perche;
    } else if (POSIZIONE >= 0) {
        Risultato.rVALIDO = 1;
    }
    IdSezOfferta = sectionRowId;
    if (!CaricaSerrande(rowset, ignored, sectionRowId)) return false;
    // Units stored before option 221 existed: 650 for an older unit row
    // outside product line 2, else 649 unless the catalogue fixes 810.
    if (!con221) {
        const auto it = Accessori.constFind(kOpzione221);
        if (Offerta && Offerta->VERSIONE <= 0 && GetLineaProdotto() != 2)
            SetValoreAccessorio(kOpzione221, kValore221Vecchio);
        else if (it == Accessori.constEnd() || it->valoreDefault != kValore221Fisso)
            SetValoreAccessorio(kOpzione221, kValore221);
    }
    return opzioni;
}

} // namespace zan
