// The evaporator's calculation: catalogue selection, geometry selection
// (P3012 against P25) and direct calculation, the stored result and the
// common tail.
#include "sections/coils/BatteriaEvapCalcolo.h"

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
#include "sections/coils/BatteriaEvapListe.h"
#include "sections/coils/BatteriaEvapSect.h"
#include "sections/coils/BatteriaRichiesta.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/StartupTables.h"

#include <cmath>

namespace zan {

namespace {

using coilcalc::Richiesta;
using coilcalc::Risultati;
namespace ric = coilcalc::ric;
namespace ris = coilcalc::ris;

// Reads one figure of the component's answer. A position that holds no number, or one that is not
// finite, gives the fallback, so callers can calculate and compare without testing it again.
double Numero(const Risultati& r, int pos, double altrimenti = 0) {
    const std::optional<double> v = r[size_t(pos)].Numero();
    return v && std::isfinite(*v) ? *v : altrimenti;
}

QString N(double v, int decimali = 2) {
    return QString::number(v, 'f', decimali);
}

bool ModoTest(const CBatteriaSect& s) {
    return s.Offerta && s.Offerta->TestMode;
}

// Shows a warning unless the unit is in test mode. The caller's result is the same either way, so
// a test can read the outcome without a box.
void Avviso(const CBatteriaSect& s, int testo) {
    if (ModoTest(s)) return;
    MessageBox(theTextTable.Text(testo), {}, MsgButtons::Ok, MsgIcon::Warning);
}

// Adds one crossed limit to the message, with the limit in place of the marker: 5 is shown as
// 5.00. The separator goes in before the second and later texts, so the message neither starts nor
// ends with it.
void AggiungiLimite(QString& messaggio, int testo, double limite) {
    QString t = theTextTable.Text(testo);
    ReplaceText(QStringLiteral("(V1)"), t, QString::asprintf("%.2f", limite));
    if (!messaggio.isEmpty()) messaggio += QStringLiteral(" \n\n");
    messaggio += t;
}

// The box of a component code, as the evaporator shows it.
void ErroreEvap(const CBatteriaSect& s, int codice) {
    coilcalc::MostraErroreCalcolo(codice, coilcalc::RegoleEvaporatore(), ModoTest(s));
}

// The page's reading of its lists into the evaporator: the water coil's
// rule, which also reads the kinds the evaporator does not show (they come
// back as the record holds them).
// A run without a page: the evaporator's list and fin rules run in its
// calculation, so the water coil's defaults of a geometry change and of the
// fin rule do not apply.
class SenzaVistaEvap : public IVistaBatteria {
public:
    void CambioGeometria(int, SelezioniBatteria&, CBatteriaSect&) override {}
    void RegolaAlette(SelezioniBatteria&, CBatteriaSect&) override {}
};

// One calculation run. It works directly on the caller's section and selections and keeps
// references to them and to the options, so these must outlive the object; CalcolaBatteriaEvap
// builds it and runs it in one statement.
class Calcolo {
public:
    Calcolo(CBatteriaEvapSect& s, SelezioniBatteria& sel, IVistaBatteria* vista,
            const OpzioniCalcoloBatteria& o)
        : s_(s), sel_(sel), v_(vista ? *vista : senzaVista_), o_(o) {}

    EsitoCalcoloBatteria Esegui();

private:
    EsitoCalcoloBatteria Catalogo();
    EsitoCalcoloBatteria Geometria();
    EsitoCalcoloBatteria FallimentoDiretto();
    void Coda();

    bool Chiama() {
        // The answer is preset before the call, so figures of an earlier candidate or geometry
        // cannot pass for results of this one.
        coilcalc::PresetMancanti(ris_);
        coilcalc::BloccoErrore errore{};
        const bool riuscita = coilcalc::theCoilComponent().Calcola(r_, ris_, errore) != 0;
        // The caller's error number follows the last call made: a success after a failure sets it
        // back to 0.
        if (o_.codiceErrore) *o_.codiceErrore = riuscita ? 0 : coilcalc::CodiceErrore(ris_);
        return riuscita;
    }
    // The fin rule, then the request; false (after its box) when no fin of
    // the geometry fits: a request without a fin is not sent.
    bool Riempi() {
        // The request is emptied first because FillDatiCalcoloEvap writes one design position out
        // of four, and the catalogue positions just for a catalogue coil. A value left by the
        // previous candidate would otherwise be sent as well.
        r_ = {};
        // The record keeps a fin that fits none (0): the section's fin
        // index cannot say so.
        if (RegolaAletteEvap(sel_, GetLineaProdotto())) {
            ApplicaSelezioni(sel_, s_);
            v_.AggiornaControlli(sel_, s_);
        }
        if (sel_.voceAletta == 0) {
            Traccia(QStringLiteral("no fin of %1 fits the fin pitch %2: not calculated")
                        .arg(NomeGeometria(sel_.geometria))
                        .arg(sel_.testoPasso));
            Avviso(s_, kTestoNessunaAletta);
            return false;
        }
        // The view goes along because filling the request can raise the fin pitch, which the page
        // then has to show.
        FillDatiCalcoloEvap(s_, sel_, r_, &v_);
        return true;
    }
    void Aggiorna() {
        RiportaSelezioni(s_, sel_);
        v_.AggiornaControlli(sel_, s_);
    }
    // The geometry list selects g: the lists follow, then the page.
    void CambiaGeometria(int g) {
        // Read before the new selections are applied, so the view is told which geometry was left.
        const int prima = s_.TipoBatt;
        CambiaGeometriaEvap(sel_, g, GetLineaProdotto());
        ApplicaSelezioni(sel_, s_);
        v_.CambioGeometria(prima, sel_, s_);
    }
    void Avvisa1036() const { SendMessage(msg::RefreshUnitView); }
    void Traccia(const QString& riga) const {
        if (o_.traccia) o_.traccia->append(riga);
    }
    // Without a unit the standard atmosphere in Pa is used.
    double Pressione() const { return s_.Offerta ? s_.Offerta->PressioneAria : 101325; }
    void PulisciMessaggioLimiti() {
        s_.MessaggioLimiti.clear();
        v_.MostraMessaggioLimiti(QString());
    }
    // The common end of a failed catalogue query. The database's own description is preferred, and
    // the text of the result code stands in when there is none. The rows go to 0, so no result
    // remains, and the unit is redrawn.
    EsitoCalcoloBatteria ErroreCatalogo(db::HResult hr) {
        const std::optional<db::ErrorInfo> info = db::takeErrorInfo();
        const QString causa =
            info && !info->description.isEmpty() ? info->description : db::resultCodeMessage(hr);
        QString testo = theTextTable.Text(39700);
        ReplaceText(QStringLiteral("(V1)"), testo, causa);
        if (!ModoTest(s_)) MessageBox(testo, {}, MsgButtons::Ok, MsgIcon::Error);
        Traccia(QStringLiteral("catalogue: database error: %1").arg(causa));
        s_.Ranghi = 0;
        Avvisa1036();
        return EsitoCalcoloBatteria::ErroreDatabase;
    }
    // The design target, the maximum drop and the two kinds back.
    void RipristinaProgetto(const DatiBatteria& p) {
        // Used once a candidate is taken: the target and the two kinds were overwritten to
        // calculate it, while its geometry and size stay in the section. The section's kind counts
        // from 1 and the selection's from 0, so an outlet temperature is 3 in one and 2 in the
        // other.
        s_.ValoreRichiestoEvap = p.valore;
        s_.CIRCUITIDPMAX = p.circuitiDpMax;
        s_.TipoPotenza = short(p.tipoPotenza);
        s_.TipoCircuiti = short(p.tipoCircuiti);
        sel_.tipoProgetto = p.tipoPotenza - 1;
        sel_.tipoCircuiti = p.tipoCircuiti;
    }
    // The user's whole design back after a catalogue run that ended
    // without a coil: the candidates' geometry, build and face go too.
    void RipristinaUtente(const DatiBatteria& p) {
        // Goes through the record saved before the first candidate, then clears what a candidate
        // can have left beyond that record: catalogue code, depths and valve figures.
        DatiInSezioneEvap(p, s_, sel_);
        s_.CodiceCatalogo = 0;
        s_.ProfonditaPacco = s_.QuotaY = 0;
        s_.CoeffValvola = s_.KvB = s_.DnB = s_.KvA = s_.DnA = 0;
    }
    void PulisciValvole() {
        s_.CoeffValvola = s_.KvB = s_.DnB = s_.KvA = s_.DnA = 0;
        s_.TestoPerditaValvola.clear();
        s_.TestoValvola.clear();
    }

    CBatteriaEvapSect& s_;
    SelezioniBatteria& sel_;
    SenzaVistaEvap senzaVista_;
    // Bound to the caller's view or to the silent one above it. The silent one has to be declared
    // first so that it exists when this reference is set.
    IVistaBatteria& v_;
    const OpzioniCalcoloBatteria& o_;
    Richiesta r_{};
    Risultati ris_;
    // The answer of the first geometry, held while the second is calculated so that their prices
    // can be compared.
    Risultati p3012_;
    // The user's target and its kind, taken once at the start. The catalogue loop overwrites the
    // section's own fields with the rows of the candidates, so acceptance has to be judged by
    // these copies.
    double T_ = 0;
    int K_ = 3;
};

// Clears the last result, reads the page and chooses the way. The rows are zeroed first, so a run
// that stops early leaves 0 rows, which is how the section says that it has no result.
EsitoCalcoloBatteria Calcolo::Esegui() {
    // 1.
    s_.Ranghi = 0;
    s_.RisultatiAggiuntivi[0] = s_.RisultatiAggiuntivi[1] = 0;
    s_.CodiceCatalogo = 0;
    PulisciValvole();
    PulisciMessaggioLimiti();
    // The controls are read before the target and its kind are copied below; in the other order
    // the run would aim at the previous values.
    v_.LeggiControlli(sel_, s_);
    s_.IdAvvisoCalcolo = 0;
    T_ = s_.ValoreRichiestoEvap;
    K_ = s_.TipoPotenza;
    r_ = {};
    coilcalc::PresetMancanti(ris_);
    // 2, 3.
    if (sel_.tipoSelezione == 1 && GetLineaProdotto() == 2) return Catalogo();
    // Automatic selection on a product line other than 2 also comes here and compares two
    // geometries. With a direct selection the geometry chosen by the user is calculated once.
    return Geometria();
}

// Tries the machine's coils from the smallest upwards and takes the first that meets the user's
// target. Each one is calculated as it is built, with its rows imposed, and then compared with the
// target. A run that takes none puts the user's design back.
EsitoCalcoloBatteria Calcolo::Catalogo() {
    // 2.1
    if (!CheckDatiCalcoloEvap(s_, sel_, &v_)) {
        v_.PulisciSigla();
        Avvisa1036();
        return EsitoCalcoloBatteria::ControlliFalliti;
    }
    // 2.2 The candidates of the machine, rows then circuits ascending.
    const db::Database& macchine = o_.macchine ? *o_.macchine : theCatalogoSezioni().Macchine();
    const int macchina = s_.Offerta ? s_.Offerta->GetNumeroMacchina(99) : 0;
    // With rows as the target the query itself filters, so smaller coils are not calculated. For
    // the other targets the result of each candidate has to be judged.
    const bool perRanghi = sel_.tipoProgetto == 3;
    db::Statement st = macchine.prepare(
        perRanghi
            ? QStringLiteral("SELECT * FROM [SEZIONE BATTERIA] WHERE SECTTYPE = ? AND IDMACCHINA = ? AND "
                             "RANGHI >= ? AND MATALETTA = ? ORDER BY RANGHI, CIRCUITI")
            : QStringLiteral("SELECT * FROM [SEZIONE BATTERIA] WHERE SECTTYPE = ? AND IDMACCHINA = ? AND "
                             "MATALETTA = ? ORDER BY RANGHI, CIRCUITI"));
    // The section counts fins from 0 and the catalogue from 1: index 0 looks for MATALETTA 1.
    const int aletta = s_.TipoAletta + 1;
    // The values are bound in the order of the question marks. A target of 4 rows is rounded to
    // the nearest whole number before it is compared with RANGHI.
    const bool legato =
        st.isValid() && (perRanghi ? st.bindAll({int(s_.IdSezione), macchina, std::nearbyint(T_), aletta})
                                   : st.bindAll({int(s_.IdSezione), macchina, aletta}));
    if (!legato) return ErroreCatalogo(db::kFail);
    bool riga = st.next();
    // No first row can mean an empty result or a broken query, and just the second is a database
    // error.
    if (!riga && st.failed()) return ErroreCatalogo(st.result());
    // 2.3
    if (!riga) {
        // Asks again without the fin and row conditions, to tell a machine whose coils do not suit
        // from one that has none of this type. The first ends with message 147410 and
        // NessunCandidato, the second with the common tail and SenzaCatalogo.
        db::Statement tipo = macchine.prepare(QStringLiteral(
            "SELECT IDMACCHINA, SECTTYPE FROM [SEZIONE BATTERIA] WHERE SECTTYPE = ? AND IDMACCHINA = ?"));
        if (!tipo.isValid() || !tipo.bindAll({int(s_.IdSezione), macchina})) return ErroreCatalogo(db::kFail);
        const bool tipoPresente = tipo.next();
        if (!tipoPresente && tipo.failed()) return ErroreCatalogo(tipo.result());
        if (tipoPresente) {
            Traccia(QStringLiteral("catalogue: no coil of the machine fits"));
            s_.Sigla.clear();
            Aggiorna();
            s_.SetIdMessaggio(147410);
            v_.AggiornaTitolo();
            s_.Ranghi = 0;
            Avvisa1036();
            return EsitoCalcoloBatteria::NessunCandidato;
        }
        Traccia(QStringLiteral("catalogue: the machine has no coils of this type"));
        // The tail runs with 0 rows here, so its velocity check and its warning about many rows do
        // not apply.
        Coda();
        return EsitoCalcoloBatteria::SenzaCatalogo;
    }
    // 2.4
    const DatiBatteria utente = DatiDaSezioneEvap(s_, sel_);
    // The step is in the loop header, so a candidate skipped with continue still moves on to the
    // next row, and the number in the trace counts skipped rows too.
    for (int n = 1; riga; riga = st.next(), ++n) {
        // 2.4.1
        PulisciMessaggioLimiti();
        DatiBatteria c;
        if (!LeggiCandidato(st, c)) {
            Traccia(QStringLiteral("candidate %1: row unreadable, skipped").arg(n));
            continue;
        }
        // Kind 4 sends the candidate's rows as the design value, and the circuits come from its
        // row as well. The component then answers what this coil gives, not which coil the user's
        // target needs.
        c.tipoPotenza = 4;
        c.tipoCircuiti = 1;
        DatiInSezioneEvap(c, s_, sel_);
        Aggiorna();
        const QString voce = QStringLiteral("candidate %1: %2 %3 rows %4 circuits %5 x %6")
                                 .arg(n)
                                 .arg(NomeGeometria(c.geometria))
                                 .arg(N(c.valore, 0))
                                 .arg(N(c.circuitiDpMax, 0))
                                 .arg(N(c.base1, 0))
                                 .arg(N(c.alt1, 0));
        // 2.4.2 A candidate the checks refuse ends the run with the user's
        // design put back.
        if (!CheckDatiCalcoloEvap(s_, sel_, &v_)) {
            Traccia(voce + QStringLiteral(": input checks failed"));
            RipristinaUtente(utente);
            s_.Ranghi = 0;
            Aggiorna();
            v_.PulisciSigla();
            Avvisa1036();
            return EsitoCalcoloBatteria::ControlliFalliti;
        }
        // 2.4.3
        if (!Riempi()) {
            RipristinaUtente(utente);
            s_.Ranghi = 0;
            Aggiorna();
            v_.PulisciSigla();
            Avvisa1036();
            return EsitoCalcoloBatteria::ControlliFalliti;
        }
        // 2.4.4, 2.4.5
        if (!Chiama()) {
            // A candidate the component cannot calculate is passed over. Its failure does not end
            // the run, unlike a refused input check, since a larger coil may still work.
            coilcalc::SegnaChiamataFallita(ris_);
            s_.Ranghi = 0;
            Traccia(voce + QStringLiteral(": component failed (code %1)").arg(coilcalc::CodiceErrore(ris_)));
            continue;
        }
        // The catalogue flag keeps the depths just read from the row; without it they would be set
        // to 0.
        if (!MemorizzaRisultatoEvap(s_, ris_, true)) {
            s_.Ranghi = 0;
            Traccia(voce + QStringLiteral(": result incomplete"));
            continue;
        }
        if (s_.Ranghi <= 0) continue;
        // 2.4.6
        const QString figure = QStringLiteral(": outlet %1 C, %2 kW, refrigerant %3 kg/h")
                                   .arg(N(s_.Tgout))
                                   .arg(N(s_.Potenza / coilcalc::kKcalhPerKw))
                                   .arg(N(s_.PortataLiq, 1));
        // The test uses the user's target and kind, because the section now holds those of the
        // candidate.
        if (!CandidatoAccettato(K_, T_, true, s_.Tgout, s_.Potenza)) {
            Traccia(voce + figure + QStringLiteral(": rejected, target not met"));
            continue;
        }
        if (K_ == 3) {
            // An inlet humidity given as a humidity ratio is no relative
            // humidity: the rescale reads the one the component answered.
            const double umgin = s_.Umgin;
            // The replaced humidity is needed for the rescale alone. The user's value is put back
            // two lines below, so the page does not show a figure nobody entered.
            if (sel_.tipoUmidita == 1 && s_.Umgin != 0 && s_.UMGIN1 > 0) s_.Umgin = s_.UMGIN1;
            RiscalaTemperatura(s_, T_, Pressione(), sel_.tipoUmidita, 0);
            s_.Umgin = umgin;
            Traccia(voce + figure +
                    QStringLiteral(": accepted, rescaled to %1 C (%2 kW, %3 kg/h)")
                        .arg(N(T_))
                        .arg(N(s_.Potenza / coilcalc::kKcalhPerKw))
                        .arg(N(s_.PortataLiq, 1)));
        } else if (K_ == 1 || K_ == 2) {
            // Kind 2 is a target in kW and is converted, kind 1 is already in kcal/h. A target of
            // 10 kW is about 8600 kcal/h.
            const double Q = K_ == 2 ? coilcalc::KwInKcalh(T_) : T_;
            // The capacity rescale reads the inlet humidity the component
            // answered (its relative humidity whatever the kind given).
            const double umgin = s_.Umgin;
            if (sel_.tipoUmidita != 2 && s_.Umgin != 0 && s_.UMGIN1 > 0) s_.Umgin = s_.UMGIN1;
            RiscalaPotenza(s_, Q, Pressione(), sel_.tipoUmidita, 0);
            s_.Umgin = umgin;
            Traccia(voce + figure +
                    QStringLiteral(": accepted, rescaled to %1 kcal/h (outlet %2 C, %3 kg/h)")
                        .arg(N(Q, 0))
                        .arg(N(s_.Tgout))
                        .arg(N(s_.PortataLiq, 1)));
        } else {
            Traccia(voce + figure + QStringLiteral(": accepted (rows)"));
        }
        // 2.4.7
        if (c.prezzo > 0) s_.PrezzoBatteria = c.prezzo;
        // Text, price and weight of the catalogue row replace those left by the calculation, but
        // an empty text or a figure of 0 replaces nothing.
        if (!c.testoCatalogo.isEmpty()) s_.TestoCatalogo = c.testoCatalogo;
        if (c.peso > 0) s_.PesoBatteria = c.peso;
        // The design alone goes back to the user's. Restoring the whole record would put the old
        // geometry and face beside the results of the coil just taken.
        RipristinaProgetto(utente);
        Traccia(voce + QStringLiteral(": taken"));
        Aggiorna();
        Coda();
        return EsitoCalcoloBatteria::Calcolata;
    }
    // The loop also stops when reading the next row fails. That must not be reported as a
    // catalogue without a suitable coil, so it is tested before the ending below.
    if (st.failed()) {
        RipristinaUtente(utente);
        s_.Sigla.clear();
        PulisciValvole();
        Aggiorna();
        return ErroreCatalogo(st.result());
    }
    // 2.5 None taken: the user's design back.
    RipristinaUtente(utente);
    s_.Sigla.clear();
    PulisciValvole();
    Aggiorna();
    s_.Ranghi = 0;
    Avvisa1036();
    s_.SetIdMessaggio(147410);
    v_.AggiornaTitolo();
    Traccia(QStringLiteral("catalogue: no candidate taken"));
    return EsitoCalcoloBatteria::NessunCandidato;
}

// Calculates the chosen geometry once or, with automatic selection, P3012 and then P25, and keeps
// the cheaper result. Both ways share one loop: a pass ends in a retry, in the change to the
// second geometry, or in the final storing.
EsitoCalcoloBatteria Calcolo::Geometria() {
    const bool automatica = sel_.tipoSelezione == 1;
    // 3.1
    if (automatica) {
        // The comparison starts from fixed conditions and not from what the page held: free
        // circuits and a 2.5 mm pitch. The pitch is set both as a number and as the list's text,
        // so the two agree when the selections are applied.
        s_.NCircuiti = 0;
        s_.PassoAlette = 2.5;
        sel_.testoPasso = TestoPasso(2.5);
        CambiaGeometria(GeomP3012);
    }
    // 3.2
    if (!CheckDatiCalcoloEvap(s_, sel_, &v_)) {
        Avvisa1036();
        return EsitoCalcoloBatteria::ControlliFalliti;
    }
    // 3.3
    if (!Riempi()) {
        Avvisa1036();
        return EsitoCalcoloBatteria::ControlliFalliti;
    }
    // The code of the last geometry that failed, kept because the box is shown after both have
    // been tried.
    int E = 0;
    int ritentiDispari = 0;
    bool secondoPasso = false;
    // 3.4
    for (int passo = 0; passo < kMassimoPassiCalcolo; ++passo) {
        s_.IdAvvisoCalcolo = 0;
        bool ok = Chiama();
        const QString nome = NomeGeometria(s_.TipoBatt);
        // 3.4.2 Odd rows of 7, 9 and 11 are retried with the parity step (bounded).
        const double ranghi = Numero(ris_, ris::Ranghi, 0);
        if (ok && automatica && (ranghi == 7 || ranghi == 9 || ranghi == 11) &&
            ritentiDispari < kMassimoRitentiRanghiDispari) {
            ++ritentiDispari;
            // The request starts with parity 0, so the first retry sends 5 and a second would send
            // 10, with the other inputs unchanged. Filling the request for P25 brings the parity
            // back to 0.
            r_[ric::ParitaRanghi] += 5;
            Traccia(QStringLiteral("%1: %2 rows, retried with parity %3")
                        .arg(nome)
                        .arg(ranghi)
                        .arg(r_[ric::ParitaRanghi]));
            continue;
        }
        // 3.4.3
        if (!ok) {
            // A direct calculation has no other geometry to fall back on and stops here. An
            // automatic one notes the failure and goes on.
            if (!automatica) return FallimentoDiretto();
            E = coilcalc::CodiceErrore(ris_);
            // The mark travels with the answer when it is copied, so the test after the price
            // comparison still recognises a failed call.
            coilcalc::SegnaChiamataFallita(ris_);
            Traccia(QStringLiteral("%1: failed (code %2)").arg(nome).arg(E));
        } else {
            Traccia(QStringLiteral("%1: %2 rows %3 circuits, price %4")
                        .arg(nome)
                        .arg(N(ranghi, 0))
                        .arg(N(Numero(ris_, ris::Circuiti), 0))
                        .arg(N(Numero(ris_, ris::Prezzo))));
        }
        if (automatica && !secondoPasso) {
            // 3.4.4 The P25 alternative.
            p3012_ = ris_;
            // From here on the loop works on P25, with a retry count of its own. The limits
            // message is cleared as well, because the input checks below build it again.
            secondoPasso = true;
            ritentiDispari = 0;
            CambiaGeometria(GeomP25);
            PulisciMessaggioLimiti();
            if (!CheckDatiCalcoloEvap(s_, sel_, &v_)) {
                Avvisa1036();
                return EsitoCalcoloBatteria::ControlliFalliti;
            }
            if (!Riempi()) {
                Avvisa1036();
                return EsitoCalcoloBatteria::ControlliFalliti;
            }
            // The next pass sends the request just filled; nothing has been calculated for P25
            // yet.
            continue;
        }
        if (automatica) {
            // 3.4.5 P3012 is kept only when cheaper; equal prices keep P25.
            if (Numero(ris_, ris::Prezzo) > Numero(p3012_, ris::Prezzo)) {
                // Example: P25 at 100 against P3012 at 90 comes here, while 90 against 90 keeps
                // P25. The lists were moved to P25, so they go back with the answer, or the stored
                // result would stand beside the wrong geometry. The checks run again to rebuild
                // the limits message.
                ris_ = p3012_;
                CambiaGeometria(GeomP3012);
                PulisciMessaggioLimiti();
                Traccia(QStringLiteral("P3012 kept"));
                if (!CheckDatiCalcoloEvap(s_, sel_, &v_)) {
                    Avvisa1036();
                    return EsitoCalcoloBatteria::ControlliFalliti;
                }
            } else {
                Traccia(QStringLiteral("P25 kept"));
            }
            // Only when neither geometry gave a result is the error shown.
            if (coilcalc::IsChiamataFallita(ris_)) {
                Traccia(QStringLiteral("no geometry gave a result (code %1)").arg(E));
                ErroreEvap(s_, E);
                Avvisa1036();
                return EsitoCalcoloBatteria::ErroreComponente;
            }
        }
        // 3.5
        if (!MemorizzaRisultatoEvap(s_, ris_, false)) {
            // An answer without the figures needed is no result: the rows return to 0 and the box
            // is shown with code 0.
            s_.Ranghi = 0;
            Traccia(QStringLiteral("%1: result incomplete").arg(NomeGeometria(s_.TipoBatt)));
            ErroreEvap(s_, 0);
            Avvisa1036();
            return EsitoCalcoloBatteria::ErroreComponente;
        }
        Coda();
        return EsitoCalcoloBatteria::Calcolata;
    }
    // The passes ran out (not reached with the bounds above).
    Avvisa1036();
    return EsitoCalcoloBatteria::ErroreComponente;
}

// Ends a direct calculation that the component refused. The unit is redrawn before the box
// appears, so the old result is gone from the page while the box is open.
EsitoCalcoloBatteria Calcolo::FallimentoDiretto() {
    int e = coilcalc::CodiceErrore(ris_);
    Traccia(QStringLiteral("%1: failed (code %2)").arg(NomeGeometria(s_.TipoBatt)).arg(e));
    s_.Ranghi = 0;
    Avvisa1036();
    // Without an error code there is nothing to explain, so the run ends with no box. The test
    // comes before the code is translated for display.
    if (e == 0) return EsitoCalcoloBatteria::ErroreComponente;
    e = coilcalc::CodiceDaMostrare(e);
    ErroreEvap(s_, e);
    return EsitoCalcoloBatteria::ErroreComponente;
}

// The common end of a run, reached after a result and also for a machine without coils of this
// type. It aligns the tube, applies the Eurovent coefficients, refreshes the page and then gives
// the warnings, so these speak of the final figures.
void Calcolo::Coda() {
    // 4.1
    s_.AllineaTubo(1, v_.ListaTubi(), v_.ListaAlette(), s_.SpessoreTubo, s_.SpessoreAletta);
    // 4.2
    s_.ApplyCoeffEurovent(sel_.tipoProgetto == 0 || sel_.tipoProgetto == 1, nullptr, nullptr);
    // 4.3 The values and results shown, with the face-velocity warnings.
    Aggiorna();
    if (s_.Ranghi > 0 && AvvisiVelocitaEvap(s_))
        Traccia(
            QStringLiteral("face velocity %1 m/s above 3.0 without separator: not valid").arg(N(s_.Velgas)));
    v_.AggiornaTitolo();
    // The id was set to 0 at the start, so a value here comes from this run. The title is
    // refreshed again to take up the message.
    if (s_.IdAvvisoCalcolo > 0) {
        s_.SetIdMessaggio(s_.IdAvvisoCalcolo);
        v_.AggiornaTitolo();
    }
    // 4.4
    Avvisa1036();
    // When many sections are calculated together, the fan is not refreshed after each one.
    if (!o_.ricalcoloMassivo) v_.AggiornaVentilatore(s_.Posizione);
    // 4.5
    const bool caricando = s_.Offerta && s_.Offerta->InCaricamento;
    // 8 rows give no warning and 9 do, for P3012 only. The box stays away while a unit is being
    // loaded, as the user has asked for nothing then.
    if (s_.Ranghi > 8 && !caricando && s_.TipoBatt == GeomP3012) Avviso(s_, 30200);
    Traccia(QStringLiteral("stored: %1 rows %2 circuits, %3 kW, outlet %4 C, refrigerant %5 kg/h, price %6")
                .arg(s_.Ranghi)
                .arg(s_.NCircuiti)
                .arg(N(s_.Potenza / coilcalc::kKcalhPerKw))
                .arg(N(s_.Tgout))
                .arg(N(s_.PortataLiq, 1))
                .arg(N(s_.PrezzoBatteria)));
}

} // namespace

// The water coil's record with one difference: the target is read from the evaporator's own field.
// DatiInSezioneEvap writes it back there, so the two must stay a pair.
DatiBatteria DatiDaSezioneEvap(const CBatteriaEvapSect& s, const SelezioniBatteria& sel) {
    DatiBatteria d = DatiDaSezione(s, sel);
    d.valore = s.ValoreRichiestoEvap;
    return d;
}

void DatiInSezioneEvap(const DatiBatteria& d, CBatteriaEvapSect& s, SelezioniBatteria& sel) {
    DatiInSezione(d, s, sel);
    s.ValoreRichiestoEvap = d.valore;
    // The fin item follows the fin index the record holds.
    const std::vector<int> voci = VociAletteGeometria(s.TipoBatt, 1, GetLineaProdotto());
    // An index outside the geometry's fin list leaves the fin selection as it was. Otherwise
    // thickness and material are taken from the item, so the three fields describe the same fin.
    if (s.TipoAletta >= 0 && s.TipoAletta < int(voci.size())) {
        sel.voceAletta = voci[size_t(s.TipoAletta)];
        s.SelAletta = short(coilcalc::SpessoreVoceMillesimi(sel.voceAletta));
        s.TipoAl = short(coilcalc::MaterialeVoce(sel.voceAletta));
    }
}

// Answers false at the first condition that fails, after showing its text. The design limits in
// the middle add to the message but refuse nothing. The order matters because the later
// temperature tests use the values read from the view halfway through.
bool CheckDatiCalcoloEvap(CBatteriaEvapSect& s, SelezioniBatteria& sel, IVistaBatteria* vista) {
    SenzaVistaEvap senzaVista;
    IVistaBatteria& v = vista ? *vista : senzaVista;
    // 1 to 5.
    if (sel.geometria < 0) return Avviso(s, 1100000), false;
    if (s.TipoBatt == 13) return Avviso(s, 1000001), false;
    if (!s.Valida) return Avviso(s, 47480), false;
    if (sel.voceAletta == 0) return Avviso(s, 1010000), false;
    if (sel.geometria == GeomP3012 && sel.indiceTubo != 2 && sel.indiceTubo != 5)
        return Avviso(s, 47570), false;
    // 6. Design limits: warnings only.
    v.LeggiControlli(sel, s);
    for (const infoCfgLimiteCoil& l : theTabelleAvvio().LimitiCoil()) {
        // The first limits row of this section type is used, and the loop stops after it.
        if (l.SEZIONE != s.IdSezione) continue;
        if (s.Tgin < l.TAMIN) AggiungiLimite(s.MessaggioLimiti, 102900, l.TAMIN);
        if (s.Tgin > l.TAMAX) AggiungiLimite(s.MessaggioLimiti, 102901, l.TAMAX);
        if (s.TempCondensazione < l.TCODMIN) AggiungiLimite(s.MessaggioLimiti, 102904, l.TCODMIN);
        if (s.TempCondensazione > l.TCODMAX) AggiungiLimite(s.MessaggioLimiti, 102906, l.TCODMAX);
        if (s.Tlin < l.TEVAPMIN) AggiungiLimite(s.MessaggioLimiti, 102904, l.TEVAPMIN);
        if (s.Tlin > l.TEVAPMAX) AggiungiLimite(s.MessaggioLimiti, 102906, l.TEVAPMAX);
        break;
    }
    if (!s.MessaggioLimiti.isEmpty()) v.MostraMessaggioLimiti(s.MessaggioLimiti);
    // 7 to 14.
    const bool tempUscita = s.TipoPotenza == 3;
    // With an outlet temperature as the target, the tests below ask for evaporation < outlet <
    // inlet, and evaporation < condensation. Inlet 27, outlet 14, evaporation 5 and condensation
    // 45 pass; an outlet of 27 or an evaporation of 14 is refused.
    const double T = s.ValoreRichiestoEvap;
    if (tempUscita && T >= s.Tgin) return Avviso(s, 47470), false;
    if (s.Tgin < s.Tlin) return Avviso(s, 47470), false;
    // An inlet of exactly 60 is refused too. This case also marks the section with a calculation
    // error, and passing it clears the mark again.
    if (s.Tgin >= 60) {
        s.SetErroreCalcolo(true);
        return Avviso(s, 30130), false;
    }
    s.SetErroreCalcolo(false);
    if (tempUscita && s.Tlin >= T) return Avviso(s, 47470), false;
    if (s.Tlin >= s.TempCondensazione) return Avviso(s, 47490), false;
    if (!(s.PortataAria > 0)) return Avviso(s, 47620), false;
    if (s.Alt1 > kAltezzaMassimaBatteria) return Avviso(s, 1000002), false;
    if (s.marca == 1 && (s.Tlin > 80 || s.Tgin < -40)) return Avviso(s, 47490), false;
    return true;
}

// Turns section and selections into the component's numbered request. It writes the positions it
// needs and clears no others, so the caller must pass an emptied request. It also changes the
// section: fin pitch, humidity kind and number of coils.
void FillDatiCalcoloEvap(CBatteriaEvapSect& s, SelezioniBatteria& sel, coilcalc::Richiesta& r,
                         IVistaBatteria* vista) {
    // 1. Evaporating below 0 C: fins of at least 3.0 mm pitch.
    r[ric::Geometria] = s.TipoBatt;
    // At an evaporation of -5 a pitch of 2.5 becomes 3.0. It is changed in the section and in the
    // list's text too, so the page shows the pitch that was calculated.
    if (s.Tlin < 0 && s.PassoAlette < 3.0) {
        s.PassoAlette = 3.0;
        sel.testoPasso = TestoPasso(3.0);
        if (vista) vista->AggiornaControlli(sel, s);
    }
    r[ric::PassoAlette] = s.PassoAlette;
    // 2.
    const AletteRichiesta a = AletteDellaRichiesta(s.TipoBatt, sel.voceAletta, s.PassoAlette);
    r[ric::MaterialeAlette] = a.materiale;
    r[ric::SpessoreAlette] = a.spessore;
    // 3.
    r[ric::Circuiti] = 0;
    r[ric::ParitaRanghi] = 0;
    r[ric::TempAria] = s.Tgin;
    const int umidita = std::clamp(sel.tipoUmidita, 0, 2);
    // The three humidity positions follow one another in the request, and the kind is added to the
    // first: kind 1 fills the second and is noted in the section as 2. Clamping keeps an
    // unexpected kind from writing into another input.
    r[size_t(ric::UmiditaRelativa + umidita)] = s.Umgin;
    s.TipoUmgin = short(umidita + 1);
    // 4, 5. An evaporator is never full size (nothing sets the flag for it):
    // its own face counts. Above 2400 mm two coils of half the flow; P40 and
    // P25 send whole tube pitches of the face height.
    r[ric::Larghezza] = s.Base1;
    double portata = s.PortataAria, altezza = s.Alt1;
    s.NBatt = 1;
    if (s.Alt1 > kAltezzaMassimaBatteria) {
        altezza = double(s.Alt1 / 2);
        portata = s.PortataAria * 0.5;
        s.NBatt = 2;
    }
    // Only whole tube pitches count: a face of 1030 mm is sent as 25 x 40 = 1000 here, and as 41 x
    // 25 = 1025 for P25 on the next line.
    if (s.TipoBatt == 94) altezza = std::floor(double(s.Alt1) / 40) * 40;
    if (s.TipoBatt == GeomP25) altezza = std::floor(double(s.Alt1) / 25) * 25;
    r[ric::Altezza] = altezza;
    r[ric::PortataAria] =
        coilcalc::PortataAriaComponente(portata, s.Offerta ? s.Offerta->PressioneAria : 101325);
    // 6.
    constexpr int kPosizioneProgetto[] = {ric::PotenzaKcalh, ric::PotenzaKw, ric::TempUscitaAria,
                                          ric::Ranghi};
    // One of the four design positions gets the target and the others stay 0. The table follows
    // the order of the design list: kcal/h, kW, outlet temperature, rows.
    r[size_t(kPosizioneProgetto[std::clamp(sel.tipoProgetto, 0, 3)])] = s.ValoreRichiestoEvap;
    // 7. The refrigerant side.
    r[ric::Fluido] = s.TipoLiq;
    r[ric::Famiglia] = 2.0;
    r[ric::TempCondensazione] = s.TempCondensazione;
    r[ric::TempEvaporazione] = s.Tlin;
    r[ric::Sottoraffreddamento] = s.Sottoraff;
    r[ric::Surriscaldamento] = s.Surrisc;
    // 8. The tubes by the tube list's index.
    const int t = sel.indiceTubo;
    const bool p3012 = s.TipoBatt == GeomP3012;
    r[ric::SpessoreTubo] = s.TipoBatt == GeomP25 ? 0.5 : 0;
    // The tube list holds two groups of three: 1 and 4 share a wall rule, as do 2 and 5, and the
    // indices from 3 up send the second material. An index beyond the geometry's list gives a wall
    // of 0.
    if (t == 1 || t == 4) {
        const ListeGeometria l = FillListeBatteriaEvap(s.TipoBatt, GetLineaProdotto());
        const double parete = t < int(l.tubi.size()) ? l.tubi[size_t(t)].Spessore() : 0;
        r[ric::SpessoreTubo] = p3012 ? 0.4 : RoundTo(parete, 2);
    }
    if (t == 2 || t == 5) r[ric::SpessoreTubo] = p3012 ? 0.6 : 1.0;
    r[ric::MaterialeTubo] = t >= 3 && t <= 5 ? 1.0 : 0;
    r[ric::CodiceTubo] = 1.0;
    // 9 to 11.
    r[ric::Telaio] = CodiceTelaioRichiesta(s.MATTELAIO);
    r[ric::MoltiplicatorePrezzo] = CBatteriaSect::FattorePrezzoBatteria();
    r[ric::TipoCalcolo] = s.TIPOCALCOLO;
    if (s.CodiceCatalogo > 0) r[ric::Catalogo1] = r[ric::Catalogo2] = s.CodiceCatalogo;
    // The first calculation parameter of the unit, or 100 when there is no unit or its list is
    // empty.
    r[ric::ParametroCalcolo] =
        s.Offerta && !s.Offerta->ParametriCalcolo.empty() ? s.Offerta->ParametriCalcolo[0] : 100;
}

bool MemorizzaRisultatoEvap(CBatteriaEvapSect& s, const Risultati& r, bool catalogo) {
    // A catalogue candidate keeps the depths of its row; the other ways
    // keep none.
    const double pacco = s.ProfonditaPacco, quotaY = s.QuotaY;
    // Read before the base stores the answer, because the section's values may be replaced there
    // and are needed afterwards.
    const double tlout = s.Tlout;
    // An answer the base does not accept stops here, so the evaporator's own figures are not
    // written over by half a result.
    if (!s.MemorizzaRisultato(r, catalogo)) return false;
    const auto facoltativo = [&](int pos, double altrimenti) { return Numero(r, pos, altrimenti); };
    s.ProfonditaPacco = catalogo ? pacco : 0;
    s.QuotaY = catalogo ? quotaY : 0;
    s.Tlout = catalogo ? facoltativo(ris::ValoreCatalogo, tlout) : tlout;
    s.Superficie = Numero(r, ris::Superficie);
    s.PortataLiq = s.PORTATALIQKG = Numero(r, ris::PortataMassaFluido);
    s.RappSTEvap = Numero(r, ris::RapportoSensibile);
    // Subcooling and superheating keep the section's value when the answer has none. The
    // distributor and the pressures further down fall to 0 instead, so that no figure of an older
    // run remains.
    s.Sottoraff = facoltativo(ris::Sottoraffreddamento, s.Sottoraff);
    s.Surrisc = facoltativo(ris::Surriscaldamento, s.Surrisc);
    s.Collin.clear();
    // Cut to a whole number, so 2.9 counts as 2; a missing figure counts as 0.
    s.NumCollettori = short(std::trunc(facoltativo(ris::CoppieCollettori, 0)));
    s.Circuitazione = r[size_t(ris::Circuitazione)].Testo();
    s.ValoreC = facoltativo(ris::ValoreCodice, s.ValoreC);
    s.DiametroDistr = facoltativo(ris::Distributore, 0);
    s.PresCond = facoltativo(ris::PressioneVapore, 0);
    s.PresEvap = facoltativo(ris::PressioneEvaporazione, 0);
    s.DPLIQC = facoltativo(ris::DpCondensa, 0);
    s.NomeRefrigerante = NomeRefrigeranteDiCodice(s.TipoLiq);
    return true;
}

bool AggiornaTrattamentoEvap(CBatteriaEvapSect& s) {
    // The inlet comes from the treatment chain, which needs a unit that has a row id and has its
    // chain switched on. Otherwise nothing is changed and the answer is false.
    if (!s.Offerta || s.Offerta->IDOfferRighe <= 0 || !s.Offerta->CALCOLATRATTAMENTI) return false;
    s.AggiornaIngresso(true, false);
    s.TRATINVERNO = 0;
    return true;
}

EsitoCalcoloBatteria CalcolaBatteriaEvap(CBatteriaEvapSect& sezione, SelezioniBatteria& selezioni,
                                         IVistaBatteria* vista, const OpzioniCalcoloBatteria& opzioni) {
    // The run object lives for this one statement. Section and selections are changed in place,
    // and the return value tells how the run ended.
    return Calcolo(sezione, selezioni, vista, opzioni).Esegui();
}

} // namespace zan
