// The steam coil's calculation: input checks, request, catalogue selection,
// direct calculation, the stored result and the common tail.
#include "sections/coils/BatteriaCondCalcolo.h"

#include "components/coilcalc/CoilBlocks.h"
#include "components/coilcalc/CoilErrors.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/coils/BatteriaCalcolo.h"
#include "sections/coils/BatteriaCondListe.h"
#include "sections/coils/BatteriaCondSect.h"
#include "sections/coils/BatteriaRichiesta.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/StartupTables.h"

#include <cmath>

namespace zan {

namespace {

using coilcalc::Richiesta;
using coilcalc::Risultati;
namespace ric = coilcalc::ric;
namespace ris = coilcalc::ris;

// The steam coil's fluid code.
constexpr int kVapore = 9;
// The text of a fin rule that finds no fin to take.
constexpr int kTestoNessunaAletta = 40300;
// The section's warning when no catalogue coil meets the design.
constexpr int kTestoNessunaBatteriaCatalogo = 30315;

// Fixed notation without an exponent, for the trace lines: 7 gives "7.00", and with no decimals
// "7".
QString N(double v, int decimali = 2) {
    return QString::number(v, 'f', decimali);
}

// In test mode no box opens, so a refusal shows just in the caller's return value. A coil without
// an offer does get the box.
void Avviso(const CBatteriaSect& s, int testo) {
    if (s.Offerta && s.Offerta->TestMode) return;
    MessageBox(theTextTable.Text(testo), {}, MsgButtons::Ok, MsgIcon::Warning);
}

// Puts the limit in place of (V1) with two decimals, so -20 reads "-20.00". A blank line goes
// between texts, but none before the first, so several exceeded limits build up one message.
void AggiungiLimite(QString& messaggio, int testo, double limite) {
    QString t = theTextTable.Text(testo);
    ReplaceText(QStringLiteral("(V1)"), t, QString::asprintf("%.2f", limite));
    if (!messaggio.isEmpty()) messaggio += QStringLiteral(" \n\n");
    messaggio += t;
}

// Rounded up to a multiple of 5 (an exact multiple stays).
double SuCinque(double v) {
    // The small subtraction absorbs the rounding of the division, which could otherwise lift an
    // exact multiple to the next step. 62 gives 12.4, then 13, then 65; 60 stays 60.
    return std::ceil(v / 5 - 1e-12) * 5;
}

// A run without a view reads the coil's own choices.
class SenzaVistaCond : public IVistaBatteria {
public:
    // The downcast relies on the section being a steam coil, as it is in the calls made here.
    void LeggiControlli(SelezioniBatteria& selezioni, CBatteriaSect& sezione) override {
        ApplicaSelezioniCond(selezioni, static_cast<CBatteriaCondSect&>(sezione));
    }
    // The steam coil's own list and fin rules run in its calculation: the
    // water coil's defaults do not apply.
    void CambioGeometria(int, SelezioniBatteria&, CBatteriaSect&) override {}
    void RegolaAlette(SelezioniBatteria&, CBatteriaSect&) override {}
};

// The -1 is set after RiportaSelezioni and before the view is refreshed, so the view is handed the
// mark of a coil that is not P40. ApplicaSelezioniCond reads that mark as "keep the coil's own
// geometry".
void Aggiorna(CBatteriaCondSect& s, SelezioniBatteria& sel, IVistaBatteria& v) {
    RiportaSelezioni(s, sel);
    if (s.TipoBatt != GeomP40) sel.geometria = -1;
    v.AggiornaControlli(sel, s);
}

// One run on one coil. The request and the result are members because a run may make several
// component calls, and the fill, the call and the storing step all work on the same pair. Coil,
// selections and options are held by reference and must outlive the run.
class CalcoloCond {
public:
    // Without a view v_ refers to this object's own senzaVista_, so the steps can call the view
    // without testing for null. A copy of the object would still refer to the first one's member,
    // so do not copy it.
    CalcoloCond(CBatteriaCondSect& s, SelezioniBatteria& sel, IVistaBatteria* vista,
                const OpzioniCalcoloBatteria& o)
        : s_(s), sel_(sel), v_(vista ? *vista : senzaVista_), o_(o) {}

    EsitoCalcoloBatteria Esegui();

private:
    EsitoCalcoloBatteria Catalogo();
    EsitoCalcoloBatteria Diretto();
    void Coda();

    // The presets are renewed before each call so that a repeat or the next candidate does not
    // start from the previous answer. The caller's error code is overwritten each time: after
    // several candidates it holds the code of the last call, 0 when that one succeeded.
    bool Chiama() {
        coilcalc::PresetMancanti(ris_);
        coilcalc::BloccoErrore errore{};
        const bool riuscita = coilcalc::theCoilComponent().Calcola(r_, ris_, errore) != 0;
        if (o_.codiceErrore) *o_.codiceErrore = riuscita ? 0 : coilcalc::CodiceErrore(ris_);
        return riuscita;
    }
    // The fin rule, then the request. False when the fin rule finds no fin:
    // its box, nothing sent.
    bool Riempi() {
        // The request must start empty. FillDatiCalcoloCond sets just one of steam pressure and
        // temperature, one of the humidity positions and one design target, so a value left by an
        // earlier candidate would be sent beside the new one.
        r_ = {};
        if (!ApplicaRegolaAletteCond(s_, sel_)) {
            Traccia(QStringLiteral("fins: no fin of the list fits the steam coil's rule"));
            Avviso(s_, kTestoNessunaAletta);
            return false;
        }
        // The view's hook comes after the steam fin rule and before the fill, because the fill
        // takes the fin from the selections as they stand by then.
        v_.RegolaAlette(sel_, s_);
        FillDatiCalcoloCond(s_, sel_, r_, &v_);
        return true;
    }
    bool ModoTest() const { return s_.Offerta && s_.Offerta->TestMode; }
    void Avvisa1036() const { SendMessage(msg::RefreshUnitView); }
    void Traccia(const QString& riga) const {
        if (o_.traccia) o_.traccia->append(riga);
    }
    // The record and the coil count the design types from 1, the selections from 0: type 4, a
    // number of rows, becomes tipoProgetto 3.
    void RipristinaProgetto(const DatiBatteria& p) {
        s_.ValoreRichiesto = p.valore;
        s_.CIRCUITIDPMAX = p.circuitiDpMax;
        s_.TipoPotenza = short(p.tipoPotenza);
        s_.TipoCircuiti = short(p.tipoCircuiti);
        sel_.tipoProgetto = p.tipoPotenza - 1;
        sel_.tipoCircuiti = p.tipoCircuiti;
    }
    // The user's design whole: the choices a candidate brought too.
    // What a candidate changes of the coil beyond the design record.
    struct SceltePrima {
        short tipoBatt, selAletta, tipoAl;
        int mattelaio;
    };
    SceltePrima Prima() const { return {s_.TipoBatt, s_.SelAletta, s_.TipoAl, s_.MATTELAIO}; }
    // The fin type is one higher in the record than in the coil, so 3 goes back as 2. The
    // selections are copied last, as a whole, and replace what RipristinaProgetto has just written
    // into them.
    void RipristinaScelte(const DatiBatteria& p, const SelezioniBatteria& scelte, const SceltePrima& prima) {
        s_.TipoBatt = prima.tipoBatt;
        s_.SelAletta = prima.selAletta;
        s_.TipoAl = prima.tipoAl;
        s_.MATTELAIO = prima.mattelaio;
        s_.TipoTubo = short(p.tipoTubo);
        s_.TipoAletta = short(p.tipoAletta - 1);
        s_.PassoAlette = p.passoAlette;
        s_.Alt1 = short(p.alt1);
        s_.Base1 = short(p.base1);
        RipristinaProgetto(p);
        sel_ = scelte;
    }
    // A code of category 8 opens no box; the caller has still traced the failure and cleared the
    // rows.
    void ErroreComponente(int e) const {
        if (coilcalc::Categoria(e) == 8) return;
        coilcalc::MostraErroreCalcolo(e, coilcalc::RegoleBatteriaVapore(), ModoTest());
    }
    // The catalogue could not be read: the box names the database's reason.
    EsitoCalcoloBatteria ErroreCatalogo(db::HResult hr) {
        // The database's own description is preferred; when there is none, or it is empty, the
        // general text of the result code stands in for it.
        const std::optional<db::ErrorInfo> info = db::takeErrorInfo();
        const QString causa =
            info && !info->description.isEmpty() ? info->description : db::resultCodeMessage(hr);
        QString testo = theTextTable.Text(39700);
        ReplaceText(QStringLiteral("(V1)"), testo, causa);
        if (!ModoTest()) MessageBox(testo, {}, MsgButtons::Ok, MsgIcon::Error);
        Traccia(QStringLiteral("catalogue: database error: %1").arg(causa));
        s_.Ranghi = 0;
        Avvisa1036();
        return EsitoCalcoloBatteria::ErroreDatabase;
    }

    CBatteriaCondSect& s_;
    SelezioniBatteria& sel_;
    SenzaVistaCond senzaVista_;
    IVistaBatteria& v_;
    const OpzioniCalcoloBatteria& o_;
    Richiesta r_{};
    Risultati ris_;
    // The user's design value as Esegui found it. Candidates are filtered and judged against this
    // copy, because the coil's own field is part of the design they replace during the run.
    double T_ = 0;
};

// Everything an earlier run left is cleared before the way is chosen. Zero rows stand for "no
// valid result", so a way that stops early leaves the coil marked as not calculated without
// further work.
EsitoCalcoloBatteria CalcoloCond::Esegui() {
    // 1, 2.
    s_.Ranghi = 0;
    s_.RisultatiAggiuntivi[0] = s_.RisultatiAggiuntivi[1] = 0;
    s_.CodiceCatalogo = 0;
    s_.CoeffValvola = s_.KvB = s_.DnB = s_.KvA = s_.DnA = 0;
    s_.TestoPerditaValvola.clear();
    s_.TestoValvola.clear();
    s_.MessaggioLimiti.clear();
    v_.MostraMessaggioLimiti(QString());
    s_.IdAvvisoCalcolo = 0;
    T_ = s_.ValoreRichiesto;
    r_ = {};
    coilcalc::PresetMancanti(ris_);
    // 3.
    if (sel_.tipoSelezione == 1 && GetLineaProdotto() == 2) return Catalogo();
    // An automatic selection on a product line other than 2 also comes here; Diretto then moves
    // the coil to P40.
    return Diretto();
}

// Tries the machine's stored coils in order of rows and takes the first that meets the user's
// target, so a coil with fewer rows wins over a deeper one. Each candidate is written into the
// coil itself, calculated and judged there. For that reason the ways out after the first candidate
// either keep its design or put the user's back.
EsitoCalcoloBatteria CalcoloCond::Catalogo() {
    // 1. The candidates of the machine, rows ascending.
    const db::Database& macchine = o_.macchine ? *o_.macchine : theCatalogoSezioni().Macchine();
    // Without an offer the machine number is 0, and the query looks for the coils stored under
    // that number.
    const int macchina = s_.Offerta ? s_.Offerta->GetNumeroMacchina(99) : 0;
    // When the design is a number of rows, the query itself drops the coils with fewer. The target
    // is rounded to a whole number for it: 3.8 asks for 4 rows or more.
    const bool perRanghi = sel_.tipoProgetto == 3;
    db::Statement st = macchine.prepare(
        perRanghi
            ? QStringLiteral("SELECT * FROM [SEZIONE BATTERIA] WHERE SECTTYPE = ? AND IDMACCHINA = ? AND "
                             "RANGHI >= ? ORDER BY RANGHI")
            : QStringLiteral("SELECT * FROM [SEZIONE BATTERIA] WHERE SECTTYPE = ? AND IDMACCHINA = ? "
                             "ORDER BY RANGHI"));
    const bool legato =
        st.isValid() && (perRanghi ? st.bindAll({int(SezBatteriaCond), macchina, std::nearbyint(T_)})
                                   : st.bindAll({int(SezBatteriaCond), macchina}));
    if (!legato) return ErroreCatalogo(db::kFail);
    // A false from next() means either the end of the rows or a read error, and failed() tells
    // them apart. The same question is asked again after the loop.
    bool riga = st.next();
    if (!riga && st.failed()) return ErroreCatalogo(st.result());
    // 2.
    if (!riga) {
        // The same search without the rows condition. It separates a machine whose coils are all
        // too shallow, say 2 and 4 rows when 8 are asked, from a machine with no steam coil at
        // all; the two cases have different outcomes and messages.
        db::Statement tipo = macchine.prepare(QStringLiteral(
            "SELECT IDMACCHINA, SECTTYPE FROM [SEZIONE BATTERIA] WHERE SECTTYPE = ? AND IDMACCHINA = ?"));
        if (!tipo.isValid() || !tipo.bindAll({int(SezBatteriaCond), macchina}))
            return ErroreCatalogo(db::kFail);
        const bool tipoPresente = tipo.next();
        if (!tipoPresente && tipo.failed()) return ErroreCatalogo(tipo.result());
        if (tipoPresente) {
            Traccia(QStringLiteral("catalogue: no steam coil of the machine fits"));
            s_.Ranghi = 0;
            Avvisa1036();
            s_.SetIdMessaggio(kTestoNessunaBatteriaCatalogo);
            v_.AggiornaTitolo();
            return EsitoCalcoloBatteria::NessunCandidato;
        }
        Traccia(QStringLiteral("catalogue: the machine has no steam coils"));
        // The common tail runs here with the rows still at 0, so the view is brought up to date
        // although nothing was calculated.
        Coda();
        return EsitoCalcoloBatteria::SenzaCatalogo;
    }
    // 3.
    const DatiBatteria progetto = DatiDaSezione(s_, sel_);
    // These copies must be taken before the first candidate is applied, since DatiInSezione writes
    // over both the coil and the selections. Together with the design record they are what
    // RipristinaScelte needs.
    const SelezioniBatteria scelte = sel_;
    const SceltePrima geometria = Prima();
    // Read once from the user's coil, so every candidate is judged by the same direction of heat
    // exchange.
    const bool raffreddamento = s_.IsRaffreddamento();
    // 4.
    for (int n = 1; riga; riga = st.next(), ++n) {
        // 4.1
        s_.MessaggioLimiti.clear();
        v_.MostraMessaggioLimiti(QString());
        DatiBatteria c;
        // A skipped row still counts in n, so the numbers in the trace follow the order of the
        // query.
        if (!LeggiCandidato(st, c)) {
            Traccia(QStringLiteral("candidate %1: row unreadable, skipped").arg(n));
            continue;
        }
        // A candidate is a finished coil, so it is calculated as a design by rows (type 4),
        // whatever the user asked for. The user's own target is applied to the answer afterwards.
        c.tipoPotenza = 4;
        c.tipoCircuiti = 1;
        DatiInSezione(c, s_, sel_);
        Aggiorna(s_, sel_, v_);
        const QString voce = QStringLiteral("candidate %1: %2 %3 rows %4 circuits %5 x %6")
                                 .arg(n)
                                 .arg(NomeGeometria(c.geometria))
                                 .arg(N(c.valore, 0))
                                 .arg(N(c.circuitiDpMax, 0))
                                 .arg(N(c.base1, 0))
                                 .arg(N(c.alt1, 0));
        // 4.2, 4.3 A candidate the checks or the fin rule refuse ends the run
        // with the user's design put back.
        const bool controlli = CheckDatiCalcoloCond(s_, sel_, &v_);
        // The fill runs only when the checks have passed. A refusal here ends the whole run,
        // unlike a failed component call or an incomplete result, which moves on to the next
        // candidate.
        if (!controlli || !Riempi()) {
            Traccia(voce +
                    (controlli ? QStringLiteral(": no fin") : QStringLiteral(": input checks failed")));
            RipristinaScelte(progetto, scelte, geometria);
            s_.Ranghi = 0;
            v_.AggiornaControlli(sel_, s_);
            v_.PulisciSigla();
            Avvisa1036();
            return EsitoCalcoloBatteria::ControlliFalliti;
        }
        // 4.4 A failed call: the candidate is passed over.
        if (!Chiama()) {
            // The code is read for the trace before SegnaChiamataFallita works on the result.
            Traccia(voce + QStringLiteral(": component failed (code %1)").arg(coilcalc::CodiceErrore(ris_)));
            coilcalc::SegnaChiamataFallita(ris_);
            continue;
        }
        // 4.5
        if (!MemorizzaRisultatoVapore(s_, ris_, true, 1.0)) {
            // A refused result writes nothing into the coil, so the rows of an earlier, rejected
            // candidate could still stand here.
            s_.Ranghi = 0;
            Traccia(voce + QStringLiteral(": result incomplete"));
            continue;
        }
        // 4.6
        if (s_.Ranghi <= 0) continue;
        // 4.7
        const QString figure = QStringLiteral(": outlet %1 C, %2 kW")
                                   .arg(N(s_.Tgout))
                                   .arg(N(s_.Potenza / coilcalc::kKcalhPerKw));
        // The test uses the design type the user chose, taken from the saved record, because the
        // coil's own type has been 4 since the candidate was applied.
        if (!CandidatoAccettato(progetto.tipoPotenza, T_, raffreddamento, s_.Tgout, s_.Potenza)) {
            Traccia(voce + figure + QStringLiteral(": rejected, target not met"));
            continue;
        }
        // 4.8 Taken: the candidate's design stays in the coil.
        if (c.prezzo > 0) s_.PrezzoBatteria = c.prezzo;
        // As with the price above, the catalogue's text and weight count only when the row has
        // them; otherwise the present values stay. This has to follow the storing of the result,
        // which writes the component's price and weight.
        if (!c.testoCatalogo.isEmpty()) s_.TestoCatalogo = c.testoCatalogo;
        if (c.peso > 0) s_.PesoBatteria = c.peso;
        Traccia(voce + figure + QStringLiteral(": taken"));
        Coda();
        return EsitoCalcoloBatteria::Calcolata;
    }
    // The loop also ends when a row cannot be read. That is reported as a database error, not as
    // "no candidate", and the user's design comes back first.
    if (st.failed()) {
        RipristinaScelte(progetto, scelte, geometria);
        s_.Sigla.clear();
        s_.Ranghi = 0;
        v_.AggiornaControlli(sel_, s_);
        return ErroreCatalogo(st.result());
    }
    // 5. None taken: the user's design back.
    RipristinaScelte(progetto, scelte, geometria);
    s_.Sigla.clear();
    s_.CoeffValvola = s_.KvB = s_.DnB = s_.KvA = s_.DnA = 0;
    s_.TestoPerditaValvola.clear();
    s_.TestoValvola.clear();
    // A candidate rejected on its target has already stored its rows, so they must be cleared for
    // the coil to count as not calculated.
    s_.Ranghi = 0;
    v_.AggiornaControlli(sel_, s_);
    Avvisa1036();
    s_.SetIdMessaggio(kTestoNessunaBatteriaCatalogo);
    v_.AggiornaTitolo();
    Traccia(QStringLiteral("catalogue: no candidate taken"));
    return EsitoCalcoloBatteria::NessunCandidato;
}

// Calculates the coil as designed: checks, fin rule and request, call, stored result, common tail.
// For an automatic selection the geometry, tube and fin are settled first, since the checks and
// the request depend on them.
EsitoCalcoloBatteria CalcoloCond::Diretto() {
    const bool selezione = sel_.tipoSelezione == 1;
    // 1. The automatic selection of line 1 is P40's.
    if (selezione) {
        const int prima = s_.TipoBatt;
        s_.TipoBatt = GeomP40;
        sel_.geometria = GeomP40;
        // The fluid rule of a geometry change: steel tubes, aluminium of 0.2 mm or more.
        const double passo = PassoDaTesto(sel_.testoPasso);
        const ListeGeometria l =
            ListeBatteriaCond(GeomP40, GetLineaProdotto(), IndicePassoCond(GeomP40, passo));
        // The chosen fin is known by its item id, while the fluid rule wants its position in the
        // P40 list, so it is looked up there. A fin missing from that list falls back to the
        // position held in the coil.
        int aletta = -1;
        for (size_t i = 0; i < l.alette.size(); ++i)
            if (int(l.alette[i].dati) == sel_.voceAletta) aletta = int(i);
        if (aletta < 0) aletta = s_.TipoAletta;
        const SceltaFluidoCond f = RegolaFluidoCond(GeomP40, l.alette, aletta, passo);
        sel_.indiceTubo = f.tubo;
        // The selections count tubes from 0 and the coil from 1: index 0 is stored as type 1.
        s_.TipoTubo = short(f.tubo + 1);
        // A negative index means the rule gave no fin. The present one then stays, and the fin
        // rule in Riempi decides whether the run can go on.
        if (f.aletta >= 0) {
            sel_.voceAletta = int(l.alette[size_t(f.aletta)].dati);
            s_.TipoAletta = short(f.aletta);
            MemorizzaAletta(s_, l.alette[size_t(f.aletta)].dati);
        }
        // The view hears of the change only once geometry, tube and fin agree, and is given the
        // previous geometry too.
        v_.CambioGeometria(prima, sel_, s_);
    }
    // 2.
    if (!CheckDatiCalcoloCond(s_, sel_, &v_)) {
        v_.PulisciSigla();
        Avvisa1036();
        return EsitoCalcoloBatteria::ControlliFalliti;
    }
    // 3.
    if (!Riempi()) {
        v_.PulisciSigla();
        Avvisa1036();
        return EsitoCalcoloBatteria::ControlliFalliti;
    }
    const QString nome = NomeGeometria(s_.TipoBatt);
    // 4. The call, and its repeats on odd rows (bounded: then the last result).
    s_.IdAvvisoCalcolo = 0;
    bool ok = Chiama();
    // Only an automatic selection repeats the call. When a repeat fails, the run is reported as
    // failed even though an earlier call had succeeded.
    for (int ritenti = 0; ok && selezione && ritenti < kMassimoRitentiRanghiDispari; ++ritenti) {
        const std::optional<double> rr = ris_[ris::Ranghi].Numero();
        // An answer without a number of rows counts as 1, which ends the repeats; the storing step
        // then refuses it as incomplete.
        const double ranghi = rr ? *rr : 1;
        // Of whole numbers, just 7, 9 and 11 go on to a repeat. 8 fails the odd test, and 5 and 13
        // lie outside the range.
        if (!(ranghi != 1 && std::fmod(ranghi, 2) == 1 && ranghi > 6 && ranghi < 12)) break;
        // The fill sets the parity to 0, so the repeats send 5, then 10, and so on; the rest of
        // the request is unchanged.
        r_[ric::ParitaRanghi] += 5;
        Traccia(QStringLiteral("%1: %2 rows, retried with parity %3")
                    .arg(nome)
                    .arg(ranghi)
                    .arg(r_[ric::ParitaRanghi]));
        ok = Chiama();
    }
    if (!ok) {
        // The code must be taken before SegnaChiamataFallita works on the result.
        const int e = coilcalc::CodiceDaMostrare(coilcalc::CodiceErrore(ris_));
        coilcalc::SegnaChiamataFallita(ris_);
        Traccia(QStringLiteral("%1: failed (code %2)").arg(nome).arg(e));
        ErroreComponente(e);
        // The coil lost its rows: the unit view shows it (also after an automatic selection).
        Avvisa1036();
        return EsitoCalcoloBatteria::ErroreComponente;
    }
    // 5.
    const double fattore = FattorePotenzaVapore(theTabelleAvvio().Coefficienti());
    // Stays -1 when the result is refused for a value out of range and not for a missing one, and
    // the trace then shows position -1.
    int mancante = -1;
    if (!MemorizzaRisultatoVapore(s_, ris_, false, fattore, &mancante)) {
        s_.Ranghi = 0;
        Traccia(QStringLiteral("%1: result incomplete (position %2)").arg(nome).arg(mancante));
        ErroreComponente(0);
        Avvisa1036();
        return EsitoCalcoloBatteria::ErroreComponente;
    }
    Traccia(QStringLiteral("%1: %2 rows %3 circuits, %4 kW, steam %5 bar %6 C, %7 kg/h")
                .arg(nome)
                .arg(s_.Ranghi)
                .arg(s_.NCircuiti)
                .arg(N(s_.Potenza / coilcalc::kKcalhPerKw))
                .arg(N(s_.PressioneVapore))
                .arg(N(s_.TempCond))
                .arg(N(s_.PortataLiq, 1)));
    // 6.
    const int avviso = coilcalc::IdAvvisoCalcolo(ris_);
    // Only noted here; Coda turns it into the section's message, after the selections and the
    // controls have been brought up to date.
    if (avviso > 0) s_.IdAvvisoCalcolo = avviso;
    // 7.
    Coda();
    return EsitoCalcoloBatteria::Calcolata;
}

// The closing steps shared by a taken candidate, a direct calculation and a machine without steam
// coils. The tube and the coefficients come first, so that the refreshed controls and the validity
// test see the final values.
void CalcoloCond::Coda() {
    // 1, 2.
    s_.AllineaTubo(1, v_.ListaTubi(), v_.ListaAlette(), s_.SpessoreTubo, s_.SpessoreAletta);
    // The first argument is true for design types 0 and 1, the two given as a power (kcal/h and
    // kW).
    s_.ApplyCoeffEurovent(sel_.tipoProgetto == 0 || sel_.tipoProgetto == 1, nullptr, nullptr);
    // 3, 4.
    Aggiorna(s_, sel_, v_);
    if (s_.IdAvvisoCalcolo > 0) {
        s_.SetIdMessaggio(s_.IdAvvisoCalcolo);
        v_.AggiornaTitolo();
    }
    // 5.
    if (s_.Tgout >= 60 && s_.NoVentilatorePrima()) {
        // Clearing the rows is what marks the result as not valid. The outcome returned by the run
        // does not change, so a caller has to look at the rows as well. In test mode the box is
        // left out but the rows are still cleared.
        Avviso(s_, 30120);
        s_.Ranghi = 0;
        Traccia(QStringLiteral("outlet air at 60 C or above with no fan before the coil: not valid"));
    }
    // 6, 7.
    Avvisa1036();
    // A mass recalculation leaves the fan update out.
    if (!o_.ricalcoloMassivo) v_.AggiornaVentilatore(s_.Posizione);
}

// Reads a result's numbers by position; the first that holds no finite
// number is kept.
class Lettore {
public:
    // Keeps a reference, so the result must live as long as the reader.
    explicit Lettore(const Risultati& r) : r_(r) {}
    // Returns 0 for a missing number and goes on, so a caller can read a whole series and ask
    // mancante() once at the end. Only the first gap is kept, which makes the reported position
    // depend on the order of reading.
    double operator()(int pos) {
        const std::optional<double> v = r_[size_t(pos)].Numero();
        if (v && std::isfinite(*v)) return *v;
        if (mancante_ < 0) mancante_ = pos;
        return 0;
    }
    // For values a result may lack: they read as 0 and do not make it incomplete.
    double facoltativo(int pos) const {
        const std::optional<double> v = r_[size_t(pos)].Numero();
        return v && std::isfinite(*v) ? *v : 0;
    }
    QString testo(int pos) const { return r_[size_t(pos)].Testo(); }
    int mancante() const { return mancante_; }

private:
    const Risultati& r_;
    int mancante_ = -1;
};

} // namespace

SelezioniBatteria SelezioniDaSezioneCond(const CBatteriaCondSect& s) {
    SelezioniBatteria sel = SelezioniDaSezione(s);
    if (s.TipoBatt != GeomP40) sel.geometria = -1;
    // Tube types 1 to 5 become indices 0 to 4, and a stored value outside them goes to the nearest
    // end: 0 gives 0, 7 gives 4.
    sel.indiceTubo = std::clamp(s.TipoTubo - 1, 0, 4);
    return sel;
}

// The geometry is saved first and put back when the selections carry the -1 mark, so that mark
// does not end up as the coil's type. The fluid is set last, so it is steam whatever the
// selections say.
void ApplicaSelezioniCond(const SelezioniBatteria& sel, CBatteriaCondSect& s) {
    const short geometria = s.TipoBatt;
    ApplicaSelezioni(sel, s);
    if (sel.geometria < 0) s.TipoBatt = geometria;
    s.TipoLiq = kVapore;
}

// Stops at the first refusal, with its box, and returns false; design limits only add warnings. It
// also changes its input: it applies the controls to the coil and may replace the tube, so it has
// to run before the request is filled. Selections with a negative geometry are refused before the
// controls are read. Without a list of limits the startup table is used.
bool CheckDatiCalcoloCond(CBatteriaCondSect& s, SelezioniBatteria& sel, IVistaBatteria* vista,
                          const std::vector<infoCfgLimiteCoil>* limiti) {
    SenzaVistaCond senzaVista;
    IVistaBatteria& v = vista ? *vista : senzaVista;
    // 1 to 3.
    if (sel.geometria < 0) return Avviso(s, 1100000), false;
    if (s.TipoBatt == 13) return Avviso(s, 1000001), false;
    if (!s.Valida) return Avviso(s, 47480), false;
    // 4.
    v.LeggiControlli(sel, s);
    // One of the two is enough to define the steam. The test follows the reading of the controls,
    // because they may have just supplied the value.
    if (s.PressioneVapore == 0 && s.Tlin == 0) return Avviso(s, 47510), false;
    const bool pressione = s.PressioneVapore > 0;
    // 5. Design limits: warnings only.
    for (const infoCfgLimiteCoil& l : limiti ? *limiti : theTabelleAvvio().LimitiCoil()) {
        // Only the first row for the steam coil counts, as the loop stops after it. A table
        // without such a row gives no warnings.
        if (l.SEZIONE != SezBatteriaCond) continue;
        // The comparisons are strict, so a value equal to its limit gives no warning. Texts are
        // added to what the coil already holds: the callers here clear the message first, and a
        // new caller must do the same or old warnings will pile up.
        if (s.Tgin < l.TAMIN) AggiungiLimite(s.MessaggioLimiti, 102900, l.TAMIN);
        if (s.Tgin > l.TAMAX) AggiungiLimite(s.MessaggioLimiti, 102901, l.TAMAX);
        if (!pressione && s.Tlin < l.TCODMIN) AggiungiLimite(s.MessaggioLimiti, 102904, l.TCODMIN);
        if (pressione && s.PressioneVapore < l.PRESSASSMIN)
            AggiungiLimite(s.MessaggioLimiti, 102905, l.PRESSASSMIN);
        if (!pressione && s.Tlin > l.TCODMAX) AggiungiLimite(s.MessaggioLimiti, 102906, l.TCODMAX);
        if (pressione && s.PressioneVapore > l.PRESSASSMAX)
            AggiungiLimite(s.MessaggioLimiti, 102907, l.PRESSASSMAX);
        break;
    }
    if (!s.MessaggioLimiti.isEmpty()) v.MostraMessaggioLimiti(s.MessaggioLimiti);
    // 6 to 8.
    if (s.TipoPotenza == 3) {
        // The outlet must be warmer than the inlet: with air entering at 20, a target of 20 is
        // refused. The comparison with the steam temperature on the next line is made only when no
        // pressure is given.
        if (s.ValoreRichiesto <= s.Tgin) return Avviso(s, 47470), false;
        if (s.ValoreRichiesto > s.Tlin && s.PressioneVapore == 0) return Avviso(s, 47515), false;
    }
    // Written as a negation so that a flow that is not a number is refused too.
    if (!(s.PortataAria > 0)) return Avviso(s, 47620), false;
    if (s.Alt1 > kAltezzaMassimaBatteria) return Avviso(s, 1000002), false;
    // 9. The steam rules on the saturated pairs. With a pressure given the
    // pressure counts: the temperature is then the last calculation's (the
    // saturation temperature of 6 bar is above the 158.68 C of its pair).
    const bool vapore = s.TipoLiq == kVapore;
    // Compares one quantity only, the pressure when it is given and otherwise the temperature,
    // each with its own half of the pair.
    const auto oltre = [&](double p, double t) { return pressione ? s.PressioneVapore > p : s.Tlin > t; };
    // Above this limit any other tube gives way to type 1, steel. FillDatiCalcoloCond takes the
    // tube from the selections, so the change has to be passed on through Aggiorna.
    if (oltre(kPressioneTuboAcciaio, kTempTuboAcciaio) && s.TipoTubo > 1) {
        s.TipoTubo = 1;
        Aggiorna(s, sel, v);
    }
    // This comes after the steel rule and has the last word: with air below -20, a tube just set
    // to type 1 becomes type 2. At exactly -20 the tube stays.
    if (s.Tgin < -20 && s.TipoTubo <= 1 && vapore) {
        s.TipoTubo = 2;
        Aggiorna(s, sel, v);
    }
    if (oltre(kPressioneVaporeLimite, kTempVaporeLimite) && vapore) return Avviso(s, 47490), false;
    if ((oltre(kPressioneVaporeMassima, kTempVaporeMassima) || s.Tgin < -40) && vapore)
        return Avviso(s, 47400), false;
    return true;
}

// Expects an empty request. It also corrects the coil on the way (humidity type, number of coils,
// a target above 60, negative circuits, frame material), so that the coil agrees with what is
// sent.
void FillDatiCalcoloCond(CBatteriaCondSect& s, const SelezioniBatteria& sel, Richiesta& r,
                         IVistaBatteria* vista) {
    r[ric::Geometria] = s.TipoBatt;
    r[ric::PassoAlette] = s.PassoAlette;
    const AletteRichiesta a = AletteDellaRichiesta(s.TipoBatt, sel.voceAletta, s.PassoAlette);
    r[ric::MaterialeAlette] = a.materiale;
    r[ric::SpessoreAlette] = a.spessore;
    r[ric::ParitaRanghi] = 0;
    r[ric::Fluido2] = s.Tlout;
    r[ric::TempAria] = s.Tgin;
    // The three kinds of humidity have adjacent positions in the request, and the clamp keeps the
    // offset within them. Kind 1 is written one place after UmiditaRelativa and stored in the coil
    // as type 2.
    const int umidita = std::clamp(sel.tipoUmidita, 0, 2);
    r[size_t(ric::UmiditaRelativa + umidita)] = s.Umgin;
    s.TipoUmgin = short(umidita + 1);
    // The face: P40 and P25 in whole tube pitches (the checks refuse more than 2400 mm).
    r[ric::Larghezza] = s.Base1;
    double altezza = s.Alt1;
    s.NBatt = 1;
    // A height of 610 mm gives 15.25 pitches, so 15 and 600 mm are sent for P40; the coil's own
    // Alt1 is left as entered.
    if (s.TipoBatt == GeomP40) altezza = std::trunc(altezza / 40) * 40;
    if (s.TipoBatt == GeomP25) altezza = std::trunc(altezza / 25) * 25;
    r[ric::Altezza] = altezza;
    // Without an offer the air pressure is taken as the standard atmosphere, 101325 Pa.
    r[ric::PortataAria] =
        coilcalc::PortataAriaComponente(s.PortataAria, s.Offerta ? s.Offerta->PressioneAria : 101325);
    // The design value; a heating outlet target is at most 60 C.
    if (sel.tipoProgetto == 2 && s.ModoBatteria == 1 && s.ValoreRichiesto > 60) s.ValoreRichiesto = 60;
    // Indexed by the design type of the selections, from 0: type 2 puts the value in the outlet
    // temperature. The order of this list must match that numbering.
    constexpr int kPosizioneProgetto[] = {ric::PotenzaKcalh, ric::PotenzaKw, ric::TempUscitaAria,
                                          ric::Ranghi};
    r[size_t(kPosizioneProgetto[std::clamp(sel.tipoProgetto, 0, 3)])] = s.ValoreRichiesto;
    // The steam: its pressure, or without one its temperature.
    r[ric::Fluido] = s.TipoLiq;
    r[ric::Famiglia] = 3.0;
    if (s.PressioneVapore != 0)
        r[ric::PressioneVapore] = s.PressioneVapore;
    else
        r[ric::TempCondensazione] = s.Tlin;
    if (s.NCimp < 0) s.NCimp = 0;
    r[ric::Circuiti] = s.NCimp;
    r[ric::Sottoraffreddamento] = s.Sottoraff;
    r[ric::Surriscaldamento] = s.Surrisc;
    // The tubes: steel, or stainless with the frame of the same steel.
    const int tubo = std::clamp(sel.indiceTubo, 0, 4);
    if (tubo == 0) {
        r[ric::SpessoreTubo] = 1.5;
        r[ric::MaterialeTubo] = 4.0;
        s.MATTELAIO = 0;
    } else {
        // Indices 1 and 2 are one stainless steel, 3 and 4 the other, each first in 0.6 and then
        // in 1.0 thickness. Index 3 therefore sends material 3, thickness 0.6 and tube code 17,
        // with frame material 2.
        r[ric::MaterialeTubo] = tubo <= 2 ? 2.0 : 3.0;
        r[ric::SpessoreTubo] = tubo == 1 || tubo == 3 ? 0.6 : 1.0;
        s.MATTELAIO = tubo <= 2 ? 1 : 2;
        // The frame material has just changed with the tube, so the controls are refreshed to show
        // it.
        if (vista) vista->AggiornaControlli(sel, s);
    }
    r[ric::CodiceTubo] = tubo == 0 ? 6.0 : tubo <= 2 ? 3.0 : 17.0;
    r[ric::Telaio] = CodiceTelaioRichiesta(s.MATTELAIO);
    r[ric::MoltiplicatorePrezzo] = CBatteriaSect::FattorePrezzoBatteria();
    r[ric::TipoCalcolo] = s.TIPOCALCOLO;
    // Esegui clears the code at the start of a run, so one is sent only if it was set after that.
    if (s.CodiceCatalogo > 0) r[ric::Catalogo1] = r[ric::Catalogo2] = s.CodiceCatalogo;
    r[ric::ParametroCalcolo] =
        s.Offerta && !s.Offerta->ParametriCalcolo.empty() ? s.Offerta->ParametriCalcolo[0] : 100;
}

// The first number of a row is the section type and the second its factor. The first matching row
// is used.
double FattorePotenzaVapore(const std::array<std::array<double, 5>, 7>& coefficienti) {
    for (const std::array<double, 5>& riga : coefficienti)
        if (riga[0] == double(SezBatteriaCond)) return riga[1];
    // A table without the steam coil's row scales nothing.
    return 1.0;
}

// Reads everything it needs and checks it before the first write, so a refused result leaves the
// coil as it was. Direct results overwrite the steam data; catalogue results leave the steam as
// the user gave it.
bool MemorizzaRisultatoVapore(CBatteriaCondSect& s, const Risultati& risultati, bool catalogo, double fattore,
                              int* posizioneMancante) {
    Lettore n(risultati);
    const double ranghi = n(ris::Ranghi), circuiti = n(ris::Circuiti), superficie = n(ris::Superficie),
                 dpAir = n(ris::DpAria), tgout = n(ris::TempUscitaAria), umgout = n(ris::UmiditaUscita),
                 portataKg = n(ris::PortataMassaFluido), dpLiq = n(ris::DpFluido),
                 velliq = n(ris::VelocitaFluido), potenza = n(ris::Potenza), prezzo = n(ris::Prezzo),
                 spessore = n(ris::Profondita), peso = n(ris::Peso), quotaD = n(ris::Attacco),
                 altezza = n(ris::AltezzaAlettata), lunghezza = n(ris::LunghezzaAlettata);
    // The catalogue way keeps the condensate flow, the direct one the steam's state.
    const double portataL = catalogo ? n(ris::PortataFluido) : 0;
    // The direct way keeps the steam's state as found; the catalogue way
    // keeps the steam as given, but its condensing temperature (a result
    // only) is this answer's, as is its pressure where none was given: the
    // coil's design pressure and temperature follow from them.
    const double tempCond = catalogo ? n.facoltativo(ris::TempCondensazione) : n(ris::TempCondensazione);
    const double pressione = catalogo ? n.facoltativo(ris::PressioneVapore) : n(ris::PressioneVapore);
    const double dpCondensa = n.facoltativo(ris::DpCondensa), surrisc = n.facoltativo(ris::Surriscaldamento),
                 sottoraff = n.facoltativo(ris::Sottoraffreddamento),
                 valoreC = n.facoltativo(ris::ValoreCodice), dpAirSecco = n.facoltativo(ris::DpAriaSecco),
                 umgin1 = n.facoltativo(ris::UmiditaIngresso), valoreAria = n.facoltativo(ris::ValoreAria),
                 pacco = n.facoltativo(ris::ProfonditaPacco), quotaY = n.facoltativo(ris::SecondaProfondita),
                 telaio = n.facoltativo(ris::SpessoreTelaio), aletta = n.facoltativo(ris::SpessoreAlette),
                 tubo = n.facoltativo(ris::SpessoreTubo), condensa = n.facoltativo(ris::Condensa),
                 rappST = n.facoltativo(ris::RapportoSensibile),
                 tlout1 = n.facoltativo(ris::TempUscitaFluido);
    // The correction factor applies to the direct calculation only.
    const double kcal = catalogo ? potenza : fattore * potenza;
    // The bounds protect the conversions below: rows, circuits and depths go into 16-bit fields
    // and the power into a 32-bit one, and a larger number would not fit. The missing positions
    // are tested once, here, after all the required reads.
    if (n.mancante() >= 0 || ranghi > 32767 || ranghi < 0 || circuiti > 32767 || circuiti < 0 ||
        std::abs(kcal) > 2.0e9 || std::abs(spessore) > 32767 || std::abs(quotaD) > 32767) {
        if (posizioneMancante) *posizioneMancante = n.mancante();
        return false;
    }
    s.Ranghi = short(std::trunc(ranghi));
    s.NCircuiti = short(std::trunc(circuiti));
    s.Superficie = superficie;
    s.DpAir = dpAir;
    s.Tgout = tgout;
    s.Umgout = umgout;
    s.PortataLiq = catalogo ? portataL : portataKg;
    s.PORTATALIQKG = portataKg;
    s.DpLiq = dpLiq;
    s.Velliq = velliq;
    s.Potenza = int(std::trunc(kcal));
    s.Sigla = n.testo(ris::Sigla);
    s.PrezzoBatteria = prezzo;
    s.Collin = n.testo(ris::AttaccoIngresso);
    s.Collout = n.testo(ris::AttaccoUscita);
    // In the catalogue way a depth already in the coil is kept, and the answer only fills an empty
    // one. The same holds for QuotaY.
    if (!catalogo || s.ProfonditaPacco == 0) s.ProfonditaPacco = pacco;
    if (!catalogo || s.QuotaY == 0) s.QuotaY = quotaY;
    s.Spessore = short(std::trunc(spessore));
    s.UMGIN1 = umgin1;
    s.PesoBatteria = peso;
    s.QuotaD = s.QuotaD2 = short(std::trunc(quotaD));
    s.ValoreAria = valoreAria;
    s.AltezzaAlettata = altezza;
    s.LunghezzaAlettata = lunghezza;
    s.SpessoreTelaio = telaio;
    s.SpessoreAletta = aletta;
    s.SpessoreTubo = tubo;
    // Replaces the whole array, so it must come before the last three entries are written further
    // down.
    s.RisultatiAggiuntivi = {n.facoltativo(ris::Aggiuntivi0), n.facoltativo(ris::Aggiuntivi1),
                             n.facoltativo(ris::Aggiuntivi2), n.facoltativo(ris::Aggiuntivi3),
                             n.facoltativo(ris::Aggiuntivi4), n.facoltativo(ris::Aggiuntivi5)};
    double pressioneProgetto = s.PressioneVapore;
    if (catalogo) {
        if (tempCond > 0) s.TempCond = tempCond;
        // The answer's pressure is used for the design pressure alone; the coil's own pressure
        // field stays empty, so the steam is still given by its temperature.
        if (pressioneProgetto <= 0) pressioneProgetto = pressione;
        s.Condensa = condensa;
        s.RappST = rappST;
        s.TLOUT1 = tlout1;
    } else {
        s.DpAirSecco = dpAirSecco;
        if (s.Offerta) s.Velgas = s.Offerta->GetVelocita(s.Posizione);
        s.TempCond = tempCond;
        // Both steam values become those of the answer. When the stored pressure is above zero,
        // the next run goes by pressure even if this one was started from a temperature.
        s.PressioneVapore = pressioneProgetto = RoundTo(pressione, 2);
        s.Tlin = RoundTo(tempCond, 2);
        s.Dpliqc = dpCondensa;
        s.Surrisc = surrisc;
        s.Sottoraff = sottoraff;
        s.ValoreC = valoreC;
        s.AltezzaAlettata2 = altezza;
        s.LunghezzaAlettata2 = lunghezza;
    }
    // A depth neither given nor kept is worked out from the spaces between the rows: 4 rows give 3
    // x 30 = 90, or 3 x 26 = 78 for type 2. A single row gives 0.
    if (s.ProfonditaPacco == 0)
        s.ProfonditaPacco = (s.Ranghi - 1) * (s.TipoBatt == 2 ? 26 : s.TipoBatt == 113 ? 22 : 30);
    // The design pressure and temperatures of the coil: the steam's pressure
    // + 2 bar, its temperature + 5 C up to a multiple of 5, the coldest air.
    s.RisultatiAggiuntivi[3] = RoundTo(pressioneProgetto + 2, 1);
    // 158.7 C gives 163.7 and so 165; 160 C gives exactly 165, which stays.
    s.RisultatiAggiuntivi[4] = SuCinque(s.TempCond + 5);
    // The small addition makes a direct calculation go one step colder on exact multiples: -10
    // gives -15 there and -10 in the catalogue way. -12 gives -15 in both, and air above -5 gives
    // -10.
    const double freddo = std::abs(s.Tgin) + (catalogo ? 0 : 0.00001);
    s.RisultatiAggiuntivi[5] = s.Tgin > -5 ? -10 : -SuCinque(freddo);
    s.SetStatoPrezzoBatteria(StatoPrezzoBatteria::Calcolato);
    return true;
}

// Sets the coil's inlet and winter treatment from its place in relation to post-heating. Nothing
// happens without an offer or when the offer does not calculate treatments.
void AggiornaTrattamentoCond(CBatteriaCondSect& s) {
    if (!s.Offerta || !s.Offerta->CALCOLATRATTAMENTI) return;
    const int post = s.Offerta->CALCOLOPOST;
    if (s.PostRiscaldamento) {
        s.AggiornaIngresso(post == 0, false);
        s.TRATINVERNO = post;
    }
    if (s.DopoPostRiscaldamento) {
        s.AggiornaIngresso(true, false);
        s.TRATINVERNO = 0;
        // The flag is read again after the inlet update; if it is no longer set, the last case
        // below can still apply.
        if (s.DopoPostRiscaldamento) return;
    }
    if (!s.PostRiscaldamento) {
        s.AggiornaIngresso(false, false);
        s.TRATINVERNO = 1;
    }
}

// The options are held by reference, which is enough because the run ends within this call. The
// view may be null.
EsitoCalcoloBatteria CalcolaBatteriaCond(CBatteriaCondSect& sezione, SelezioniBatteria& selezioni,
                                         IVistaBatteria* vista, const OpzioniCalcoloBatteria& opzioni) {
    return CalcoloCond(sezione, selezioni, vista, opzioni).Esegui();
}

} // namespace zan
