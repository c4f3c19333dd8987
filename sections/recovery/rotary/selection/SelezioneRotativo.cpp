// The rotary wheel's selection run: the checks, the component calls of both
// makers (the Jov model loop for the first maker), the acceptance of the
// proposed wheels, the error texts and the endings of a run.
#include "sections/recovery/rotary/selection/SelezioneRotativo.h"

#include "airprops/gas/Gas.h"
#include "casing/EuroventCoefficients.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/recovery/rotary/RecupRotativoSect.h"
#include "sections/recovery/selection/LetturaRisultato.h"
#include "sections/recovery/selection/RecordIngresso.h"
#include "sections/recovery/selection/SelettoreRecupero.h"

#include <QLoggingCategory>
#include <climits>
#include <cmath>
#include <cstdint>

// Takes the section's inputs to the makers' selection component and back. OnCalcola empties the
// last run, checks the data, builds the input record, runs the component and keeps the acceptable
// results in candidati_. The main endings are FineRiuscita, which corrects the figures, fills the
// grid and chooses the first row, and FineSenzaRisultati, which empties everything; fine_ records
// the outcome. PreparaDatiSelezione has to come before LeggiRisultato, since results are read with
// the dati_ it stores. Form and component are replaceable: without them a windowless view and
// hxselect::theHxSelect() serve.
Q_LOGGING_CATEGORY(lcSelezioneRotativo, "zan.sections.recovery.rotary.selection")

namespace zan {

using hxselect::InputRecord;
using hxselect::OutputRecord;

namespace {

constexpr int kOpzioneDisposizione = 167, kOpzioneTipo = 168, kOpzionePasso = 221;
constexpr int kDisposizioneAffiancata = 449;
constexpr int kPassoNonAmmesso = 809;

// The component of the Jov line: a count of 0 still has result 1 to read,
// a count above 10 reads nothing; a negative count is left as it is. The
// count is taken as a 16-bit number first, as the first maker's loop does.
class ConteggioJov : public hxselect::IHxSelect {
public:
    explicit ConteggioJov(hxselect::IHxSelect& c) : c_(c) {}
    void SetCustomerCodeHE(const QString& a, const QString& b, const QString& c, const QString& d) override {
        c_.SetCustomerCodeHE(a, b, c, d);
    }
    int SetCustomerCodeHoval(const QString& a, const QString& b, const QString& c,
                             const QString& d) override {
        return c_.SetCustomerCodeHoval(a, b, c, d);
    }
    void SetPricePathERI(const QString& p) override { c_.SetPricePathERI(p); }
    int SelectRec(const InputRecord& in) override {
        // The narrowing keeps the low 16 bits and reads them as signed: 65535 becomes -1, and
        // 65536 becomes 0, which then counts as one result. A count of 11 comes out as 0.
        const int n = std::int16_t(std::uint16_t(unsigned(c_.SelectRec(in))));
        if (n == 0) return 1;
        if (n > 10) return 0;
        return n;
    }
    void GetRecResults(int i, OutputRecord& out) override { c_.GetRecResults(i, out); }
    QString RecModelInfo(int i) override { return c_.RecModelInfo(i); }
    QString RecMotorModelInfo(int i) override { return c_.RecMotorModelInfo(i); }
    void RecWarningInfo(int i, char16_t* b, std::size_t n) override { c_.RecWarningInfo(i, b, n); }

private:
    // Borrowed, not owned: the wrapped component has to outlive the wrapper.
    hxselect::IHxSelect& c_;
};

// The first maker's codes with a text of their own (first match wins).
struct CodiceTesto {
    // codice is the positive form of the negative count the component returns.
    int codice, testo;
};
constexpr CodiceTesto kCodiciOmbrivex[] = {
    {1104, 1155021}, {1105, 1155022}, {1106, 1155023}, {1201, 1155024}, {1202, 1155025}, {1203, 1155026},
    {1204, 1155027}, {1207, 1155028}, {1997, 1155029}, {1998, 1155030}, {1999, 1155031}, {2000, 1155032},
    {2001, 1155033}, {1119, 1155034}, {1121, 1155035}, {1001, 1155036}, {1075, 1155037}, {1112, 1155038},
    {1113, 1155039}, {1114, 1155040}, {1115, 1155041}, {1116, 1155042}, {1117, 1155043}, {1118, 1155044},
    {1120, 1155046}, {1122, 1155048}, {1123, 1155049}, {1124, 1155050}, {2200, 1155056}, {2501, 1155057},
    {2502, 1155058}, {2503, 1155059},
};

constexpr int kTestoHoval = 1160000, kHovalGenerico = 9999998;
constexpr int kTestoNessunRisultato = 1140005;

QString Testo(int id) {
    return theTextTable.Text(id);
}

// Holds the wait cursor up for a scope.
class Attesa {
public:
    // Tied to the object's life, the cursor is taken down at each return of OnCalcola and also
    // when an exception leaves it. Copies are ruled out below, since each copy would take it down
    // once more.
    explicit Attesa(IVistaSelezioneRotativo& v) : v_(v) { v_.CursoreAttesa(true); }
    ~Attesa() { v_.CursoreAttesa(false); }
    Attesa(const Attesa&) = delete;
    Attesa& operator=(const Attesa&) = delete;

private:
    IVistaSelezioneRotativo& v_;
};

} // namespace

// ---- The form's side, without windows ------------------------------------------------------------

int IVistaSelezioneRotativo::Messaggio(const QString& testo, const QString& titolo, MsgIcon icona) {
    return MessageBox(testo, titolo, MsgButtons::Ok, icona);
}

// Does nothing, so without a form the fall-back cell value from DimensionaBanco reaches only the
// section's own options.
void IVistaSelezioneRotativo::SetValoreAccessorio(int, int) {}

// ---- The section's selection object ----------------------------------------------------------------

void CRecupRotativoSect::EliminaSelezione::operator()(CSelezioneRotativo* p) const {
    // The delete stands where CSelezioneRotativo is a complete type; deleting through a type that
    // is only declared would not run its destructor properly.
    delete p;
}

CSelezioneRotativo& CRecupRotativoSect::Selezione() {
    // Created on first use and then kept, so the view, the component and the candidates last from
    // one call to the next.
    if (!SelezioneRot) SelezioneRot.reset(new CSelezioneRotativo(*this));
    return *SelezioneRot;
}

CSelezioneRotativo::CSelezioneRotativo(CRecupRotativoSect& sezione) : sezione_(sezione) {}
CSelezioneRotativo::~CSelezioneRotativo() = default;

// The view is not owned. A form that goes away first has to set nullptr here, which brings back
// the windowless view; otherwise the pointer would dangle.
void CSelezioneRotativo::SetVista(IVistaSelezioneRotativo* vista) {
    vista_ = vista;
}

IVistaSelezioneRotativo& CSelezioneRotativo::Vista() {
    // One static default serves every selection without a form, so callers get a usable reference
    // and need no null test.
    static IVistaSelezioneRotativo senzaFinestre;
    return vista_ ? *vista_ : senzaFinestre;
}

// Not owned either; nullptr makes OnCalcola take the program-wide component.
void CSelezioneRotativo::SetComponente(hxselect::IHxSelect* componente) {
    componente_ = componente;
}

// Indices outside the list, -1 included, give nullptr. The pointer is good only until candidati_
// is cleared, so it must not be kept across a run.
const SRecuResult* CSelezioneRotativo::Candidato(int indice) const {
    return indice >= 0 && indice < NumeroCandidati() ? candidati_[std::size_t(indice)].get() : nullptr;
}

bool CSelezioneRotativo::Jov() const {
    return GetLineaProdotto() == 2;
}

// Holds back the messages, not the outcome: fine_, AvvisoMostrato and the return values are set
// just the same.
bool CSelezioneRotativo::Silenzio() const {
    return !sezione_.Offerta || sezione_.Offerta->TestMode;
}

void CSelezioneRotativo::Mostra(const QString& testo, const QString& titolo, MsgIcon icona) {
    if (Silenzio()) return;
    Vista().Messaggio(testo, titolo, icona);
}

void CSelezioneRotativo::ImpostaAvvisi(const QString& testo) {
    avvisi_ = testo;
    Vista().AvvisiCambiati(avvisi_);
}

// ---- Emptying ---------------------------------------------------------------------------------------

void CSelezioneRotativo::SvuotaRisultati() {
    // Clears the candidates but leaves righe_ to the callers. Of Risultato only the fields below
    // are reset, with rVALIDO at -1 as the mark that no wheel is chosen.
    candidati_.clear();
    SRecuResult& r = sezione_.Risultato;
    r.rVALIDO = -1;
    r.rDPESTERNA = r.rDPESPULSA = 0;
    r.rTESTERNAR = r.rURESTERNAR = 0;
    r.rRENDIMENTO = 0;
    r.rPOTENZA = 0;
    r.rPREZZO = 0;
    // Figures a wheel result never fills.
    r.rTESTERNA = 0;
    r.rURESTERNA = 0;
    r.rRAPPTEMP = 0;
}

// ---- The checks ---------------------------------------------------------------------------------------

void CSelezioneRotativo::PortateUnita() {
    CRecupRotativoSect& s = sezione_;
    // With damper 2 present the section's flows are inputs of their own and stay. Otherwise the
    // wheel takes the unit's full flows, and whatever was entered is overwritten.
    if (!s.Offerta || s.IsSerrandaPresente(2)) return;
    s.PORTESPULSA = s.Offerta->GetPortata(-1);
    s.PORTESTERNA = s.Offerta->GetPortata(99);
    Vista().SezioneAControlli();
}

bool CSelezioneRotativo::CheckDatiCalcolo() {
    CRecupRotativoSect& s = sezione_;
    // Read before PortateUnita: the other way round, old flows from the controls could replace the
    // ones just taken from the unit.
    Vista().ControlliASezione();
    if (!s.Offerta) return false;
    PortateUnita();
    // With a damper the wheel may take part of the flow: of a supply of 10000, outdoor flows of
    // 3000 and 10000 pass, 0 and 10001 do not. This failure shows no message, nor does a missing
    // unit.
    const double mandata = s.Offerta->GetPortata(99), ripresa = s.Offerta->GetPortata(-1);
    // Written so that a figure that is not a number fails too.
    if (!(s.PORTESTERNA > 0) || !(s.PORTESPULSA > 0) || !(s.PORTESPULSA <= ripresa) ||
        !(s.PORTESTERNA <= mandata))
        return false;
    // Equal inlet temperatures leave no difference for the wheel to transfer heat across. The pair
    // tested is the one that ApplicaCoeffEurovent treats as winter.
    if (s.TEMPESPULSA == s.TEMPESTERNA) {
        Mostra(Testo(30070), QString(), MsgIcon::None);
        return false;
    }
    if (!(s.DPIMPOSTATA > 0)) {
        Mostra(Testo(30080), QString(), MsgIcon::None);
        return false;
    }
    if (s.Ditta == 3 && s.GetValoreAccessorio(kOpzionePasso) == kPassoNonAmmesso) {
        Mostra(Testo(1159999), QString(), MsgIcon::None);
        Vista().SezioneAControlli();
        return false;
    }
    PortateUnita();
    return true;
}

// ---- The input record --------------------------------------------------------------------------------

DatiSelezioneRecupero CSelezioneRotativo::DatiSelezione(int modello) const {
    const CRecupRotativoSect& s = sezione_;
    DatiSelezioneRecupero d;
    d.PORTESTERNA = s.PORTESTERNA;
    d.PORTESPULSA = s.PORTESPULSA;
    d.TEMPESTERNA = s.TEMPESTERNA;
    d.URESTERNA = s.URESTERNA;
    d.TEMPESPULSA = s.TEMPESPULSA;
    d.URESPULSA = s.URESPULSA;
    d.TEMPESTEST = s.TEMPESTEST;
    d.UMESTEST = s.UMESTEST;
    d.TEMPESTRIC = s.TEMPESTRIC;
    d.UMESTRIC = s.UMESTRIC;
    d.CALCOLOINVERNO = s.CALCOLOINVERNO != 0;
    d.DPMAX = s.DPIMPOSTATA;
    d.MINREND = s.RENDIMENTO;
    d.TIPOREND = s.TIPOREND;
    d.DIAMEFF = s.DIAMEFF != 0;
    d.DIAMRUOTA = s.DIAMRUOTA;
    // Opzioni is filled from this list alone, so an option the record builder is to find there has
    // to be added here.
    for (int o : {167, 168, 169, 170, 171, 172, 173, 174, 175, 196, 203, 207, 219, 220, 221, 222, 243})
        d.Opzioni[o] = s.GetValoreAccessorio(o);
    d.LineaProdotto = GetLineaProdotto();
    if (const COffer* u = s.Offerta) {
        d.Pressione = u->PressioneAria;
        d.Altitudine = u->ALTITUDINE;
        d.TIPOTRASPORTO = u->TIPOTRASPORTO;
        d.LineaRipresa = u->LineaRipresa;
        d.latoispezione = u->latoispezione;
        d.Base1 = u->GetBase1(99);
        d.TEMPESTESTERNA = u->TEMPESTESTERNA;
    }
    // Modello is filled only in the Jov line and for a row inside Modelli; a row of -1 leaves it
    // at its default.
    if (d.Jov() && modello >= 0 && modello < int(s.Modelli.size()))
        d.Modello = s.Modelli[std::size_t(modello)];
    return d;
}

// Returns false when the builder refuses the data. The reason goes to the log only, and OnCalcola
// ends the run. The record is zeroed first so that nothing of the previous model row remains in
// it.
bool CSelezioneRotativo::PreparaDatiSelezione(InputRecord& in, int modello) {
    in.fill(0);
    // Kept in the member because LeggiRisultato reads the outputs together with the inputs that
    // led to them; in the model loop this has to be renewed for each row.
    dati_ = DatiSelezione(modello);
    const int codice = sezione_.Ditta == 3 ? hxselect::kRotoriHoval : hxselect::kRotoriOmbrivex;
    QString perche;
    if (!selezionerec::CostruisciIngresso(codice, dati_, in, &perche)) {
        qCWarning(lcSelezioneRotativo) << "rotary wheel selection: the input record is refused:" << perche;
        return false;
    }
    return true;
}

// ---- Reading a result ---------------------------------------------------------------------------------

bool CSelezioneRotativo::LeggiRisultato(const OutputRecord& out, const SRecuResult& testi, int numero,
                                        int modello) {
    // The method returns true only when the result was added to candidati_. A first output other
    // than 0 drops the result without a log entry; numero and modello serve the log alone.
    if (out[0] != 0) return false;
    const CRecupRotativoSect& s = sezione_;
    const double base1 = s.Offerta ? s.Offerta->GetBase1(99) : 0;
    const double alt1 = s.Offerta ? s.Offerta->GetAlt1(99) : 0;
    const bool affiancata = s.GetValoreAccessorio(kOpzioneDisposizione) == kDisposizioneAffiancata;
    const bool hoval = s.Ditta == 3;
    if (hoval) {
        // The height is checked before anything is read.
        const double h = out[24];
        // With base1 at 1200, heights from 500 to 1500 pass. The negated form refuses a height
        // that is not a number as well.
        if (!(h >= 500 && h <= base1 + 300)) return false;
        // Unless the wheel has the arrangement 449, the height is bound by alt1 too: 700 gives 2 *
        // 780 + 100 = 1660.
        if (!affiancata && !(h <= 2 * (alt1 + 80) + 100)) return false;
    }
    selezionerec::RisultatoComponente c;
    c.out = out;
    c.testi = testi;
    auto r = std::make_unique<SRecuResult>();
    QStringList nonFiniti;
    const int codice = hoval ? hxselect::kRotoriHoval : hxselect::kRotoriOmbrivex;
    if (!selezionerec::LeggiRisultato(codice, c, dati_, *r, &nonFiniti)) {
        qCWarning(lcSelezioneRotativo) << "rotary wheel result" << numero << "of model row" << modello
                                       << "dropped: not a number in" << nonFiniti.join(QStringLiteral(", "));
        return false;
    }
    if (!hoval) {
        const double dp = s.DPIMPOSTATA;
        // In the Jov line both drops must keep to the limit itself. Otherwise only the outdoor
        // drop is tested, with 5% to spare: a limit of 200 lets 209 pass but not 211.
        const bool pressione =
            Jov() ? (r->rDPESTERNA <= dp && r->rDPESPULSA <= dp) : (1.05 * dp >= r->rDPESTERNA);
        const double ingombro = double(r->rNUMREC) * r->rALTEZZA;
        // The size limits are strict here: with base1 at 1200 an ingombro of 1500 is refused,
        // while the Hoval check above lets that height pass. Two or more wheels, models beginning
        // with 2 and diameters above 2600 are refused too, without a log entry.
        const bool accetta = pressione && r->rNUMREC < 2 && !r->rMODELLO.startsWith(u'2') &&
                             ingombro < base1 + 300 && (affiancata || 2 * (alt1 + 80) + 100 > ingombro) &&
                             r->rDIAMETRO <= 2600;
        if (!accetta) return false;
    }
    // The place in this list is the index that POSIZIONE and the grid rows use. It is not the
    // component's result number, because refused results leave no gap.
    candidati_.push_back(std::move(r));
    return true;
}

// ---- Error texts ----------------------------------------------------------------------------------------

int CSelezioneRotativo::TestoErrore(int ditta, int conteggio, bool* segnala) {
    if (segnala) *segnala = false;
    if (conteggio >= 0) return 0;
    // Widened before the sign change, since negating INT_MIN as an int would overflow.
    const qint64 c = -qint64(conteggio);
    if (ditta == 3) {
        if (segnala) *segnala = true;
        // Hoval texts lie at 1160000 plus the code, so -25 gives 1160025. The generic code, a sum
        // too large for an int and a number whose text is blank all fall back to 1160000.
        if (c == kHovalGenerico || kTestoHoval + c > INT_MAX) return kTestoHoval;
        const int id = int(kTestoHoval + c);
        return Testo(id).trimmed().isEmpty() ? kTestoHoval : id;
    }
    for (const CodiceTesto& t : kCodiciOmbrivex)
        if (t.codice == c) {
            if (segnala) *segnala = true;
            return t.testo;
        }
    // Codes outside the table follow three runs in steps of ten: 103 gives 1140380, 111 gives
    // 1141520 and 202 gives 1142010. The rest keep 0, for which no message is shown.
    int id = 0;
    if (c >= 101 && c <= 108)
        id = 1140350 + int(c - 100) * 10;
    else if (c >= 109 && c <= 120)
        id = 1141500 + int(c - 109) * 10;
    else if (c >= 201 && c <= 204)
        id = 1142000 + int(c - 201) * 10;
    // The flag does not depend on there being a text: code 150 sets it with id 0, while code 50
    // gives neither flag nor text.
    if (segnala) *segnala = c > 100;
    return id;
}

void CSelezioneRotativo::MostraErroreSelezione(int conteggio) {
    CRecupRotativoSect& s = sezione_;
    s.AvvisoMostrato = false;
    if (conteggio >= 0) return;
    bool segnala = false;
    const int id = TestoErrore(s.Ditta, conteggio, &segnala);
    // Set even when Mostra stays silent or there is no text, because OnCalcola and
    // FineSenzaRisultati decide by it: the first stops the run, the second leaves out its general
    // message.
    s.AvvisoMostrato = segnala;
    if (id == 0) return;
    const QString titolo = s.Ditta == 3 ? QStringLiteral("Zan - HOVAL INSTALLATION ERROR")
                                        : QStringLiteral("Zan - OMBRIVEX INSTALLATION ERROR");
    Mostra(Testo(id), titolo, MsgIcon::Information);
}

// ---- The endings -----------------------------------------------------------------------------------------

void CSelezioneRotativo::FineSenzaRisultati(int conteggio, FineSelezione fine) {
    // Leaves the section empty but finished: no calculation error, Valida at 1 and no rows. A
    // failed check differs in that Valida stays at 0.
    CRecupRotativoSect& s = sezione_;
    SvuotaRisultati();
    s.SetErroreCalcolo(false);
    Vista().SezioneAControlli();
    s.Valida = 1;
    righe_.clear();
    Vista().GrigliaCambiata();
    Vista().AvvisaFinestraPrincipale();
    fine_ = fine;
    // The component's own message was shown already.
    if (fine == FineSelezione::NessunRisultato && s.AvvisoMostrato) return;
    // Reached by every Eccezione ending, and by NessunRisultato only when no error was signalled.
    // The count given by the caller replaces (V1).
    QString t = Testo(kTestoNessunRisultato);
    ReplaceText(QStringLiteral("(V1)"), t, QString::asprintf("%d", conteggio));
    Mostra(t, QString(), MsgIcon::None);
}

void CSelezioneRotativo::FineRiuscita() {
    CRecupRotativoSect& s = sezione_;
    // Multiplies the candidates in place, so it must happen once per run, and before the grid
    // copies their figures.
    ApplicaCoeffEurovent();
    FillGrigliaRisultati();
    fine_ = FineSelezione::Successo;
    // If no candidate yields a row, the ending is still Successo, but Valida keeps the 0 that
    // OnCalcola set.
    if (!righe_.empty()) {
        righe_.front().spuntata = true;
        righe_.front().celle[kColSpunta] = QStringLiteral("1");
        s.Valida = 1;
        // While the offer is loading, the first row is ticked but not chosen, so POSIZIONE keeps
        // the stored index for RiprendiPosizione.
        if (!(s.Offerta && s.Offerta->InCaricamento)) {
            const int k = SelezionaPrimaRiga(3);
            if (k >= 0) OnRisultatoScelto(k);
        }
    }
    Vista().GrigliaCambiata();
}

// ---- The run
// ------------------------------------------------------------------------------------------------

void CSelezioneRotativo::OnCalcola() {
    CRecupRotativoSect& s = sezione_;
    IVistaSelezioneRotativo& v = Vista();
    v.ControlliASezione();
    // Emptied after the controls were read and before they are written back, so that the form
    // shows no figures of the last run while this one works.
    SvuotaRisultati();
    v.SezioneAControlli();
    s.Valida = 0;
    ImpostaAvvisi(QString());
    conteggio_ = 0;
    if (!CheckDatiCalcolo()) {
        SvuotaRisultati();
        righe_.clear();
        v.GrigliaCambiata();
        v.SezioneAControlli();
        v.AvvisaFinestraPrincipale();
        fine_ = FineSelezione::ControlloFallito;
        return;
    }
    Attesa attesa(v);
    ingresso_.fill(0);
    uscita_.fill(0);
    // The flag tells of an error of this run only.
    s.AvvisoMostrato = false;
    hxselect::IHxSelect& componente = componente_ ? *componente_ : hxselect::theHxSelect();
    const auto impostazioni = selezionerec::ImpostazioniProduttori::DaConfigurazione(
        s.Offerta ? s.Offerta->Impostazioni() : nullptr);
    const bool jov = Jov();

    // Two makers are served; a section of any other maker chooses no wheel.
    if (s.Ditta != 1 && s.Ditta != 3) {
        qCWarning(lcSelezioneRotativo) << "rotary wheel selection: no wheels of maker" << s.Ditta;
        fine_ = FineSelezione::FermataPresto;
        return;
    }

    if (s.Ditta == 3) {
        // Hoval wheels are not selected in the Jov line: the run stops before a record is built,
        // without a message.
        if (jov) {
            fine_ = FineSelezione::FermataPresto;
            return;
        }
        // Row 0 has no effect here, since DatiSelezione reads a model row only in the Jov line,
        // which was left just above.
        if (!PreparaDatiSelezione(ingresso_, 0)) {
            FineSenzaRisultati(0, FineSelezione::Eccezione);
            return;
        }
        selezionerec::CSelettoreRecupero selettore(componente, impostazioni);
        const selezionerec::EsitoSelezione e = selettore.Esegui(ingresso_);
        if (e.stato == selezionerec::EsitoSelezione::Stato::Eccezione ||
            e.stato == selezionerec::EsitoSelezione::Stato::Rifiutato) {
            // The component's failure in a box of its own: where it failed and why.
            const int due = int(e.messaggio.indexOf(QStringLiteral(": ")));
            const QString fonte = due < 0 ? e.messaggio : e.messaggio.left(due);
            QString perche = due < 0 ? QString() : e.messaggio.mid(due + 2);
            if (perche.trimmed().isEmpty()) perche = QStringLiteral("unknown error");
            Mostra(fonte + QStringLiteral(" - ") + perche, QString(), MsgIcon::Error);
            v.SezioneAControlli();
            v.AvvisaFinestraPrincipale();
            fine_ = FineSelezione::Eccezione;
            return;
        }
        const int n = e.conteggio;
        conteggio_ = n;
        MostraErroreSelezione(n);
        // Results are numbered from 1, the vector from 0. The second bound keeps a count larger
        // than the delivered results from reading past the end.
        for (int j = 1; j <= n && j <= int(e.risultati.size()); ++j) {
            uscita_ = e.risultati[std::size_t(j - 1)].out;
            LeggiRisultato(uscita_, e.risultati[std::size_t(j - 1)].testi, j, -1);
        }
        // A positive count is not enough: when LeggiRisultato refused every result, the run ends
        // without a wheel as well.
        if (n <= 0 || s.AvvisoMostrato || candidati_.empty()) {
            FineSenzaRisultati(0, FineSelezione::NessunRisultato);
            return;
        }
        FineRiuscita();
        return;
    }

    // The first maker: one run outside the Jov line, one per model row in it.
    if (jov && s.Modelli.empty()) {
        fine_ = FineSelezione::FermataPresto;
        return;
    }
    // Stands before selettore and so is destroyed after it, which keeps the wrapper alive for as
    // long as selettore may use it.
    ConteggioJov jovComponente(componente);
    selezionerec::CSelettoreRecupero selettore(
        jov ? static_cast<hxselect::IHxSelect&>(jovComponente) : componente, impostazioni);
    const int righe = jov ? int(s.Modelli.size()) : 1;
    const bool ricircolo = s.IsSerrandaPresente(2);
    const int tipo = s.GetValoreAccessorio(kOpzioneTipo);
    int n = 0;
    for (int i = 0; i < righe; ++i) {
        if (jov) {
            const RecupModelInfo& m = s.Modelli[std::size_t(i)];
            // Models with Ricircolo 1 need damper 2. Type 451 takes models of tiporec 1 and 453
            // those of tiporec 2; with another type every model is skipped and the run ends
            // without a wheel.
            if (!ricircolo && m.Ricircolo == 1) continue;
            if (tipo == 451 && m.tiporec != 1) continue;
            if (tipo == 453 && m.tiporec != 2) continue;
            if (tipo != 451 && tipo != 453) continue;
        }
        if (!PreparaDatiSelezione(ingresso_, jov ? i : -1)) {
            FineSenzaRisultati(0, FineSelezione::Eccezione);
            return;
        }
        const selezionerec::EsitoSelezione e = selettore.Esegui(ingresso_);
        if (e.stato == selezionerec::EsitoSelezione::Stato::Eccezione ||
            e.stato == selezionerec::EsitoSelezione::Stato::Rifiutato) {
            // Wheels accepted from earlier model rows go too, so that no partial list is offered.
            // The count passed on is therefore 0.
            candidati_.clear();
            FineSenzaRisultati(NumeroCandidati(), FineSelezione::Eccezione);
            return;
        }
        // The count as a 16-bit number (the Jov component took it so already).
        n = jov ? e.conteggio : int(std::int16_t(std::uint16_t(unsigned(e.conteggio))));
        conteggio_ = n;
        // In the Jov line the error of a single model is not shown: AvvisoMostrato stays false and
        // the loop goes on, since another row may still give a wheel.
        if (!jov) MostraErroreSelezione(n);
        for (int j = 1; j <= n && j <= int(e.risultati.size()); ++j) {
            uscita_ = e.risultati[std::size_t(j - 1)].out;
            LeggiRisultato(uscita_, e.risultati[std::size_t(j - 1)].testi, j, jov ? i : -1);
        }
        if (n <= 0 || s.AvvisoMostrato) {
            if (jov) continue;
            FineSenzaRisultati(n, FineSelezione::NessunRisultato);
            return;
        }
    }
    if (jov && candidati_.empty()) {
        // n is the count of the last model row that was run, or 0 when all of them were skipped.
        FineSenzaRisultati(n, FineSelezione::NessunRisultato);
        return;
    }
    // Outside the Jov line a positive count leads here even if every result was refused;
    // FillGrigliaRisultati then finds no rows and sets the calculation error.
    FineRiuscita();
}

// ---- Eurovent coefficients
// ------------------------------------------------------------------------------------

void CSelezioneRotativo::ApplicaCoeffEurovent() {
    const CRecupRotativoSect& s = sezione_;
    if (!s.Offerta) return;
    infoCfgCoeffEurovent c;
    // Without a unit, or when it has no coefficients to give, the component's figures stay as they
    // are.
    if (!s.Offerta->GetCoeffEurovent(c)) return;
    // A coefficient that is not a positive number leaves its figures as they are.
    auto coefficiente = [](double x) { return std::isfinite(x) && x > 0 ? x : 1.0; };
    const double ke = coefficiente(c.DPAIR_EST_RECROT), kp = coefficiente(c.DPAIR_ESP_RECROT),
                 k = coefficiente(c.POT_RECROT);
    // The inlet states of each block: the first maker's main block is the
    // season of the run, Hoval's is always winter.
    const bool invernoPrincipale = s.Ditta == 3 || s.CALCOLOINVERNO != 0;
    struct Ingresso {
        double tEst, urEst, tRip, urRip;
    };
    const Ingresso inverno{s.TEMPESTERNA, s.URESTERNA, s.TEMPESPULSA, s.URESPULSA};
    const Ingresso estate{s.TEMPESTEST, s.UMESTEST, s.TEMPESTRIC, s.UMESTRIC};
    const Ingresso& principale = invernoPrincipale ? inverno : estate;
    const Ingresso& altra = invernoPrincipale ? estate : inverno;
    const CGas gas;
    // Both scale the change from inlet to outlet, not the outlet itself. With k at 0.9, air warmed
    // from 0 to 15 leaves at 13.5, and exhaust air cooled from 20 to 5 leaves at 20 - 13.5 = 6.5.
    auto verso = [k](double t, double tIn) { return tIn + (t - tIn) * k; };
    auto via = [k](double t, double tRip) { return tRip - (tRip - t) * k; };
    // Cuts toward zero, 158.55 to 158. The bound matters because converting a double that does not
    // fit an int is undefined; such a value, or one that is not a number, becomes 0.
    auto intero = [](double x) { return std::isfinite(x) && std::fabs(x) < 2e9 ? int(x) : 0; };
    for (const auto& p : candidati_) {
        SRecuResult& r = *p;
        r.rDPESTERNA = intero(r.rDPESTERNA * ke);
        r.rDPESTERNAEST = intero(r.rDPESTERNAEST * ke);
        r.rDPESTERNAREALE *= ke;
        r.rDPESTERNAREALEEST *= ke;
        r.rVALORE64 *= ke;
        r.rDPESPULSA = intero(r.rDPESPULSA * kp);
        r.rDPESPULSAEST = intero(r.rDPESPULSAEST * kp);
        r.rDPESPULSAREALE *= kp;
        r.rDPESPULSAREALEEST *= kp;
        r.rVALORE65 *= kp;
        for (double* x :
             {&r.rPOTENZA, &r.rPOTENZA2, &r.rPOTENZAEST, &r.rPOTENZA2EST, &r.rRENDLATO1, &r.rRENDLATO2,
              &r.rRENDLATO1EST, &r.rRENDLATO2EST, &r.rRENDERP, &r.rRENDIMENTO, &r.rRENDIMENTO2, &r.rRAPPTEMP1,
              &r.rRAPPTEMP2, &r.rRENDIMENTOEST, &r.rRENDIMENTO2EST, &r.rRAPPTEMP1EST, &r.rRAPPTEMP2EST})
            *x *= k;
        // Each outlet is moved from the inlet of its own season; paired with the other block, the
        // shift would start from a state the air never had.
        r.rTESTERNAR = verso(r.rTESTERNAR, principale.tEst);
        r.rURESTERNAR = verso(r.rURESTERNAR, principale.urEst);
        r.rTESPULSAR = via(r.rTESPULSAR, principale.tRip);
        r.rURESPULSAR = via(r.rURESPULSAR, principale.urRip);
        r.rTESTERNAEST = verso(r.rTESTERNAEST, altra.tEst);
        r.rURESTERNAEST = intero(verso(r.rURESTERNAEST, altra.urEst));
        r.rTESPULSAEST = via(r.rTESPULSAEST, altra.tRip);
        r.rURESPULSAEST = intero(via(r.rURESPULSAEST, altra.urRip));
        // The humidity ratios come last, because they are worked out from the corrected
        // temperatures and humidities. The pressure is the fixed 1.01325, not the unit's own.
        auto x = [&gas](double t, double rh) { return FinitoOZero(gas.GetHumidityRatio(t, rh, 1.01325)); };
        r.rXESTERNA = x(r.rTESTERNAR, r.rURESTERNAR);
        r.rXESPULSA = x(r.rTESPULSAR, r.rURESPULSAR);
        r.rXESTERNAEST = x(r.rTESTERNAEST, r.rURESTERNAEST);
        r.rXESPULSAEST = x(r.rTESPULSAEST, r.rURESPULSAEST);
    }
}

// ---- The dump
// -----------------------------------------------------------------------------------------------

QString CSelezioneRotativo::DumpCandidati() const {
    // Candidates are numbered from 0 in list order, so the numbers match POSIZIONE and not the
    // order of the grid. The section's two records follow, which allows a chosen wheel to be
    // compared with its candidate.
    QString o;
    for (int i = 0; i < NumeroCandidati(); ++i)
        o += QStringLiteral("[candidate %1]\n").arg(i) +
             selezionerec::DumpRisultato(*candidati_[std::size_t(i)]);
    o += QStringLiteral("[Risultato]\n") + selezionerec::DumpRisultato(sezione_.Risultato);
    o += QStringLiteral("[RisultatoVerifica]\n") + selezionerec::DumpRisultato(sezione_.RisultatoVerifica);
    return o;
}

} // namespace zan
