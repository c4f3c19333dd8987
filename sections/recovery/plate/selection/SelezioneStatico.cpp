// The plate exchanger's selection run: the input checks, the component calls
// of the three makers (the first maker's retry, ERI's two runs, the module
// loop of product line 2), the acceptance of the proposed exchangers, the
// error texts and the endings of a run, the Eurovent scaling.
#include "sections/recovery/plate/selection/SelezioneStatico.h"

#include "airprops/gas/Gas.h"
#include "casing/EuroventCoefficients.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "offer/UnitCheck.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/recovery/SerrandeSect.h"
#include "sections/recovery/plate/RecupStaticoSect.h"
#include "sections/recovery/selection/LetturaRisultato.h"
#include "sections/recovery/selection/RecordIngresso.h"
#include "sections/recovery/selection/SelettoreRecupero.h"

#include <QLoggingCategory>
#include <climits>
#include <cmath>
#include <cstdint>

Q_LOGGING_CATEGORY(lcSelezioneStatico, "zan.sections.recovery.plate.selection")

namespace zan {

using hxselect::InputRecord;
using hxselect::OutputRecord;

namespace {

// Values of COSTRUTTORE that a run accepts. OnCalcola stops on any other before it calls the
// component.
constexpr int kOmbrivex = 1, kHoval = 3, kERI = 4;
// Holds the placeholder (V1), which FineSenzaRisultati replaces with the number of results.
constexpr int kTestoNessunRisultato = 1140005;
// A Hoval code is added to kTestoHoval to get its text, and kTestoHoval itself is the fallback.
// The generic code is kept out of that sum, which would give 11159998.
constexpr int kTestoHoval = 1160000, kCodiceGenerico = 9999998;

// One row of the tables that TestoErrore scans from the top. A code without a row is left to the
// rules in TestoErrore.
struct CodiceTesto {
    int codice, testo;
};
// The first maker's codes with a text of their own (first match wins).
constexpr CodiceTesto kCodiciOmbrivex[] = {
    {1000, 1155000}, {1075, 1155001}, {3000, 1155002}, {3001, 1155003}, {3002, 1155004}, {3003, 1155005},
    {3004, 1155006}, {3005, 1155007}, {3006, 1155008}, {3007, 1155009}, {3008, 1155010}, {3009, 1155011},
    {3010, 1155012}, {3011, 1155013}, {3012, 1155014}, {3013, 1155015}, {3014, 1155016}, {1116, 1155017},
    {1117, 1155018}, {1004, 1155019}, {4001, 1155020}, {3015, 1155060}, {4002, 1155061}, {4003, 1155062},
};
// ERI's codes 1 to 29 with a text.
constexpr CodiceTesto kCodiciERI[] = {
    {1, 1142040},  {4, 1142041},  {5, 1142042},  {6, 1142043},  {8, 1142044},  {9, 1142045},  {10, 1142046},
    {11, 1142047}, {12, 1142048}, {13, 1142049}, {14, 1142050}, {15, 1142051}, {16, 1142052}, {17, 1142053},
    {18, 1142054}, {19, 1142055}, {20, 1142056}, {21, 1142070}, {22, 1142071}, {23, 1142072}, {24, 1142073},
    {25, 1142074}, {26, 1142075}, {27, 1142076}, {28, 1142077}, {29, 1142078},
};
// ERI models the section never lists.
const char* const kModelliERIEsclusi[] = {"QSX-I-140",   "QSX-I-180",   "QSX-I-220",
                                          "QSX-I-3-140", "QSX-I-3-180", "QSX-I-3-220"};

QString Testo(int id) {
    return theTextTable.Text(id);
}

// Whatever is neither Hoval nor ERI gets the first maker's product code. In a run this is sound
// because OnCalcola has already turned away unknown makers.
int CodiceProdotto(int ditta) {
    return ditta == kHoval ? hxselect::kPiastreHoval
           : ditta == kERI ? hxselect::kPiastreERI
                           : hxselect::kPiastreOmbrivex;
}

// Holds the wait cursor up for a scope.
class Attesa {
public:
    // Switching the cursor in the constructor and destructor covers each early return of
    // OnCalcola. The view is held by reference and must outlive the scope.
    explicit Attesa(IVistaSelezioneStatico& v) : v_(v) { v_.CursoreAttesa(true); }
    ~Attesa() { v_.CursoreAttesa(false); }
    // A copy would switch the cursor off a second time, while the first scope may still be
    // running.
    Attesa(const Attesa&) = delete;
    Attesa& operator=(const Attesa&) = delete;

private:
    IVistaSelezioneStatico& v_;
};

// Holds the section's exchanger figures aside for a scope: the result, the
// ERI sides and the filter banks' heights sized to the result.
class SenzaScambiatore {
public:
    // The initialisers copy the figures before the body clears them, so clearing must stay in the
    // body. The qualified CFiltri::AltezzaBanco names the base class's member.
    explicit SenzaScambiatore(CRecupStaticoSect& s)
        : s_(s), risultato_(s.Risultato), lato1_(s.DimensioneLato1), lato2_(s.DimensioneLato2),
          bancoEst_(s.FiltroRec.CFiltri::AltezzaBanco), bancoEsp_(s.FiltroRecEsp.CFiltri::AltezzaBanco) {
        s.Risultato = SRecuResult{};
        s.DimensioneLato1 = s.DimensioneLato2 = 0;
        s.FiltroRec.CFiltri::AltezzaBanco = s.FiltroRecEsp.CFiltri::AltezzaBanco = 0;
    }
    // Puts back just the figures copied at the start. Whatever else was computed in the scope,
    // such as the damper's new size, stays in the section.
    ~SenzaScambiatore() {
        s_.Risultato = risultato_;
        s_.DimensioneLato1 = lato1_;
        s_.DimensioneLato2 = lato2_;
        s_.FiltroRec.CFiltri::AltezzaBanco = bancoEst_;
        s_.FiltroRecEsp.CFiltri::AltezzaBanco = bancoEsp_;
    }
    SenzaScambiatore(const SenzaScambiatore&) = delete;
    SenzaScambiatore& operator=(const SenzaScambiatore&) = delete;

private:
    CRecupStaticoSect& s_;
    SRecuResult risultato_;
    // The type follows the section's field, so the saved sides go back without any conversion.
    decltype(CRecupStaticoSect::DimensioneLato1) lato1_, lato2_;
    double bancoEst_, bancoEsp_;
};

// Tells a failed call from an answer without results. In the other states a count of zero or below
// goes on to the callers, which read it as the component's code.
bool Fallita(const selezionerec::EsitoSelezione& e) {
    return e.stato == selezionerec::EsitoSelezione::Stato::Eccezione ||
           e.stato == selezionerec::EsitoSelezione::Stato::Rifiutato;
}

} // namespace

// ---- The form's side, without windows ------------------------------------------------------------

int IVistaSelezioneStatico::Messaggio(const QString& testo, const QString& titolo, MsgIcon icona) {
    return MessageBox(testo, titolo, MsgButtons::Ok, icona);
}

// Puts the section at position 0, the head of the unit. Callers must expect a null pointer, since
// the result of the insertion is handed on as it is.
CBaseSect* IVistaSelezioneStatico::InserisciSezioneInTesta(COffer& unita, int tipo) {
    CModificaSezioniUnita modifica(unita, GetLineaProdotto());
    CBaseSect* s = modifica.InserisciSezione(tipo, 0);
    // What the main window's insertion and its recalculation give a new
    // section: its catalogue options and the unit's machine. Without them
    // the section is not valid and the unit's fans have no line drops.
    if (s) {
        // Options are loaded just into an empty set, so a section that already has its own keeps
        // them. A negative IDMacchina means there is no machine to hand over.
        if (s->Accessori.isEmpty()) s->CaricaAccessoriCatalogo();
        if (unita.IDMacchina >= 0) s->SetMacchina(unita.IDMacchina);
    }
    return s;
}

void IVistaSelezioneStatico::EliminaSezione(COffer& unita, int posizione) {
    CModificaSezioniUnita modifica(unita, GetLineaProdotto());
    modifica.EliminaSezione(posizione);
}

// ---- The section's selection object ----------------------------------------------------------------

void CRecupStaticoSect::EliminaSelezione::operator()(CSelezioneStatico* p) const {
    // Deleting needs the complete type, which is known here. Code that holds SelezioneStat can
    // make do with a declaration of the class.
    delete p;
}

// Created at the first request and then kept by the section. The selection refers back to this
// section, so it must not be used after the section is gone.
CSelezioneStatico& CRecupStaticoSect::Selezione() {
    if (!SelezioneStat) SelezioneStat.reset(new CSelezioneStatico(*this));
    return *SelezioneStat;
}

double CRecupStaticoSect::GetDifferenzaPressione() const {
    return DiffPressioni;
}

// Follows the exchanger currently in Risultato. After AzzeraRisultati it is the value of a fresh
// SRecuResult.
double CRecupStaticoSect::GetLimiteDifferenzaPressione() const {
    return Risultato.rDPAMMISSIBILE;
}

CSelezioneStatico::CSelezioneStatico(CRecupStaticoSect& sezione) : sezione_(sezione) {}
CSelezioneStatico::~CSelezioneStatico() = default;

// The view is not owned and must outlive its use here. Null brings back the windowless view of
// Vista().
void CSelezioneStatico::SetVista(IVistaSelezioneStatico* vista) {
    vista_ = vista;
}

// The fallback is one static object shared by all selections without a form, so callers never need
// to test for a missing view.
IVistaSelezioneStatico& CSelezioneStatico::Vista() {
    static IVistaSelezioneStatico senzaFinestre;
    return vista_ ? *vista_ : senzaFinestre;
}

// Not owned. With null, Esegui uses the shared component of theHxSelect().
void CSelezioneStatico::SetComponente(hxselect::IHxSelect* componente) {
    componente_ = componente;
}

// An index outside the list, such as the -1 of "no row chosen", gives null. The list keeps
// ownership, so the pointer is good until the list is next cleared.
const SRecuResult* CSelezioneStatico::RisultatoLista(int indice) const {
    return indice >= 0 && indice < NumeroRisultati() ? risultati_[std::size_t(indice)].get() : nullptr;
}

bool CSelezioneStatico::Jov() const {
    return GetLineaProdotto() == 2;
}

// A section outside a unit counts as not loading, while Silenzio() counts it as silent.
bool CSelezioneStatico::InCaricamento() const {
    return sezione_.Offerta && sezione_.Offerta->InCaricamento;
}

bool CSelezioneStatico::Silenzio() const {
    return !sezione_.Offerta || sezione_.Offerta->TestMode;
}

// A unit in TestMode and a section without a unit never open a box, so nothing waits for an
// answer. An id whose text is blank shows no empty box either.
void CSelezioneStatico::Mostra(const QString& testo, const QString& titolo, MsgIcon icona) {
    if (Silenzio() || testo.trimmed().isEmpty()) return;
    Vista().Messaggio(testo, titolo, icona);
}

// ---- Emptying ---------------------------------------------------------------------------------------

void CSelezioneStatico::AzzeraRisultati() {
    // Empties the section's own figures. The list and the grid rows stay, and the callers that
    // want them gone clear them separately.
    CRecupStaticoSect& s = sezione_;
    s.POS = -1;
    s.Risultato = SRecuResult{};
    s.RisultatoVerifica = SRecuResult{};
    s.DimensioneLato1 = s.DimensioneLato2 = 0;
}

void CSelezioneStatico::ScartaRisultati() {
    CRecupStaticoSect& s = sezione_;
    AzzeraRisultati();
    s.SetErroreCalcolo(false);
    // The rows go and the view is told before the results are freed, so the grid is not redrawn
    // from rows whose results no longer exist.
    righe_.clear();
    Vista().GrigliaCambiata();
    risultati_.clear();
    rigaScelta_ = -1;
    fine_ = FineSelezioneStatico::Nessuna;
    s.POS = -1;
    if (s.Offerta) s.Offerta->ResetPrezzo();
    Vista().AvvisaFinestraPrincipale();
}

// ---- The checks ---------------------------------------------------------------------------------------

bool CSelezioneStatico::ControllaDati() {
    CRecupStaticoSect& s = sezione_;
    // A section outside a unit, or not yet given its machine (SetMacchina
    // makes it valid), is not selected for: a run would take it as valid.
    if (!s.Offerta || !s.Valida) return false;
    COffer& u = *s.Offerta;
    if (s.GetValoreAccessorio(123) == 320) {
        Mostra(Testo(30001), QString(), MsgIcon::None);
        return false;
    }
    if (!s.ControllaValidita()) return false;
    // Two Hoval option values stop the run with a text of their own. If both are set, the one of
    // option 265 is shown. The form is then refreshed from the section.
    if (s.COSTRUTTORE == kHoval) {
        int testo = 0;
        if (s.GetValoreAccessorio(265) == 808)
            testo = 1159997;
        else if (s.GetValoreAccessorio(248) == 769)
            testo = 1159998;
        if (testo) {
            Mostra(Testo(testo), QString(), MsgIcon::None);
            Vista().SezioneAControlli();
            return false;
        }
    }
    // The form's entries must reach the section before the figures below are read, otherwise the
    // checks would judge the old values.
    Vista().ControlliASezione();
    // Without the recirculation damper the exchanger takes the unit's full flows, so what was
    // typed is overwritten and shown again. With the damper the section's own flows stand, up to
    // the unit's.
    if (!s.IsSerrandaPresente(2)) {
        s.PORTESPULSA = u.GetPortata(-1);
        s.PORTESTERNA = u.GetPortata(99);
        Vista().SezioneAControlli();
    }
    // The unit's flows are the upper limits. With 10000 at the return, an exhaust flow of 8000 or
    // 10000 passes and 10001 fails. This failure shows no text.
    const double ripresa = u.GetPortata(-1), mandata = u.GetPortata(99);
    // Written so that a figure that is not a number fails too.
    if (!(s.PORTESTERNA > 0) || !(s.PORTESPULSA > 0) || !(s.PORTESPULSA <= ripresa) ||
        !(s.PORTESTERNA <= mandata))
        return false;
    // The first figure that fails gives the text, so the user sees one message at a time. Equal
    // temperatures are refused because there would be no difference to recover heat from.
    int testo = 0;
    if (s.TEMPESPULSA == s.TEMPESTERNA || !std::isfinite(s.TEMPESPULSA) || !std::isfinite(s.TEMPESTERNA))
        testo = 30070;
    else if (!(s.DPMAX > 0))
        testo = 30080;
    else if (!(s.URESTERNA >= 0 && s.URESTERNA <= 100))
        testo = 30090;
    else if (!(s.MINREND > 0))
        testo = 30100;
    else if (s.LARGHBYPASS < 0)
        testo = 30110;
    if (testo) {
        Mostra(Testo(testo), QString(), MsgIcon::None);
        return false;
    }
    // Only a unit that allows it keeps a bypass.
    if (s.GetValoreAccessorio(123) != 319 && s.GetValoreAccessorio(89) != 236) {
        // The form is changed only after the section has accepted the value. If the catalogue
        // lacks it, a warning is logged and the check still passes, with the option as it was.
        if (s.SetValoreAccessorio(89, 236))
            Vista().SetValoreAccessorio(89, 236);
        else
            qCWarning(lcSelezioneStatico) << "plate exchanger: the catalogue has no value 236 of option 89";
    }
    return true;
}

// ---- The input record --------------------------------------------------------------------------------

void CSelezioneStatico::StatoRipresaEstate(double& t, double& ur) const {
    CRecupStaticoSect& s = sezione_;
    // The plain summer return state is set first, so it remains the answer when there is no
    // adiabatic cooling or its calculation fails.
    t = s.TEMPESTRIC;
    ur = s.UMESTRIC;
    if (!s.IsRecAdiabatico) return;
    // Local variables take the outlet state, so temperature and humidity are replaced together or
    // not at all.
    double tu = 0, uru = 0;
    if (s.CalcolaUscitaAdiabatica(false, s.IsRecAdiabatico, s.TEMPESTRIC, s.UMESTRIC, &tu, &uru) &&
        std::isfinite(tu) && std::isfinite(uru)) {
        t = tu;
        ur = uru;
    }
}

// Translates an option's value into the code the component expects, which differs by maker: value
// 235 of option 88 gives 1 for Ombrivex and ERI but 3 for Hoval. Options not handled for a maker,
// and unknown makers, give 0.
int CSelezioneStatico::GetCodiceSelettore(int a) const {
    const CRecupStaticoSect& s = sezione_;
    const int v = s.GetValoreAccessorio(a);
    switch (s.COSTRUTTORE) {
    case kOmbrivex:
        switch (a) {
        case 87:
            return v == 233 ? 2 : v == 902 ? 3 : 1;
        case 88:
            // Value 234 depends on a second option: it gives 1 unless option 205 is 567.
            if (v == 234) return s.GetValoreAccessorio(205) != 567 ? 1 : 0;
            return v == 235 ? 1 : 0;
        case 89:
            // Value 236, the one ControllaDati sets when the unit allows no bypass, falls through
            // to 0.
            return v == 230 ? 1 : v == 237 ? 3 : 0;
        case 179:
            switch (v) {
            case 485:
                return 9;
            case 486:
                return 8;
            case 487:
                return 4;
            case 488:
                return 5;
            case 489:
                return 6;
            case 490:
                return 7;
            case 749:
                return 11;
            case 750:
                return 1;
            case 751:
                return 2;
            case 752:
                return 3;
            case 901:
                return 10;
            default:
                return 0;
            }
        default:
            return 0;
        }
    case kHoval:
        switch (a) {
        case 87:
            // Value 232 depends on option 194: it gives 1 unless that option is 527.
            if (v == 232) return s.GetValoreAccessorio(194) != 527 ? 1 : 0;
            return v == 233 ? 1 : 0;
        case 88:
            return v == 235 ? 3 : 0;
        case 89:
            return v == 236 ? 0 : 2;
        case 248:
            // The code is the distance from 757, so 760 gives 3. Value 757 itself would give 0 and
            // is sent as -1 instead.
            return v == 757 ? -1 : v - 757;
        case 265:
            return v == 807 ? 1 : 2;
        default:
            return 0;
        }
    case kERI:
        switch (a) {
        case 87:
            switch (v) {
            case 233:
                return 1;
            case 920:
                return 2;
            case 921:
                return 3;
            case 922:
                return 5;
            default:
                // The values listed above win. Otherwise option 268 decides, and it counts just
                // when its flag is set and its value is 783.
                return s.GetFlagAccessorio(268) != 0 && s.GetValoreAccessorio(268) == 783 ? 4 : 0;
            }
        case 88:
            return v == 235 ? 1 : 0;
        case 89: {
            // Value 236 ends here, whatever option 267 says. For the others option 267 picks 0, 1
            // or 2, and if it holds none of its three values the unit's inspection side decides.
            if (v == 236) return -1;
            const int b = s.GetValoreAccessorio(267);
            if (b == 779) return 0;
            if (b == 780) return 1;
            if (b == 781) return 2;
            // A section outside a unit is treated like a unit whose latoispezione is 0.
            const bool ispezione = s.Offerta && s.Offerta->latoispezione != 0;
            return ispezione ? -499 : -100499;
        }
        case 266:
            return v == 776 ? 0 : v == 777 ? 1 : -1;
        default:
            return 0;
        }
    default:
        return 0;
    }
}

// Copies all that a call needs into one plain structure and changes nothing in the section.
// Without a unit, the unit's figures keep the defaults of DatiSelezioneRecupero.
DatiSelezioneRecupero CSelezioneStatico::DatiSelezione(int modulo) const {
    const CRecupStaticoSect& s = sezione_;
    DatiSelezioneRecupero d;
    d.PORTESTERNA = s.PORTESTERNA;
    d.PORTESPULSA = s.PORTESPULSA;
    d.TEMPESTERNA = s.TEMPESTERNA;
    d.URESTERNA = s.URESTERNA;
    d.TEMPESPULSA = s.TEMPESPULSA;
    d.URESPULSA = s.URESPULSA;
    d.TEMPESTEST = s.TEMPESTEST;
    d.UMESTEST = s.UMESTEST;
    // The summer return state goes in after adiabatic cooling, if the section has it, and not as
    // it was typed.
    StatoRipresaEstate(d.TEMPESTRIC, d.UMESTRIC);
    d.CALCOLOINVERNO = s.CALCOLOINVERNO != 0;
    d.DPMAX = s.DPMAX;
    d.MINREND = s.MINREND;
    d.TIPOREND = s.TIPOREND;
    d.LATOMAX = s.LATOMAX;
    d.LUNGHEZZAMAX = s.LUNGHEZZAMAX;
    d.LENEFFETTIVA = s.LENEFFETTIVA != 0;
    d.LATOEFFETTIVO = s.LATOEFFETTIVO != 0;
    // The raw option values and the translated codes are kept side by side, because the codes
    // cannot be turned back: several values share one code.
    for (int o : {87, 88, 89, 123, 179, 194, 205, 213, 218, 248, 265, 266, 267, 268})
        d.Opzioni[o] = s.GetValoreAccessorio(o);
    for (int a : {87, 88, 89, 179, 248, 265, 266})
        d.Codici[a] = GetCodiceSelettore(a);
    d.LineaProdotto = GetLineaProdotto();
    selezionerec::PrendiConfigurazione(d);
    if (const COffer* u = s.Offerta) {
        d.Pressione = u->PressioneAria;
        d.Altitudine = u->ALTITUDINE;
        d.Parametri = u->ParametriCalcolo;
        d.TIPOTRASPORTO = u->TIPOTRASPORTO;
        d.LineaRipresa = u->LineaRipresa;
        d.latoispezione = u->latoispezione;
        d.Base1 = u->GetBase1(99);
        d.TEMPESTESTERNA = u->TEMPESTESTERNA;
    }
    if (d.Jov() && modulo >= 0 && modulo < int(s.Modelli.size())) d.Modello = s.Modelli[std::size_t(modulo)];
    return d;
}

bool CSelezioneStatico::PreparaDatiSelezione(InputRecord& in, int modulo) {
    CRecupStaticoSect& s = sezione_;
    // The limits must be set first, because DatiSelezione copies LATOMAX and LUNGHEZZAMAX from the
    // section.
    s.SetDimensioniMax(short(modulo));
    // The callers reuse one record for several rows, so nothing of the row before may remain in
    // it.
    in.fill(0);
    // Kept as a member because LeggiRisultato later reads the component's answer against the same
    // data the call was made with.
    dati_ = DatiSelezione(modulo);
    QString perche;
    if (!selezionerec::CostruisciIngresso(CodiceProdotto(s.COSTRUTTORE), dati_, in, &perche)) {
        qCWarning(lcSelezioneStatico) << "plate exchanger selection: the input record is refused:" << perche;
        return false;
    }
    return true;
}

// ---- Reading a result ---------------------------------------------------------------------------------

bool CSelezioneStatico::LeggiRisultato(const OutputRecord& out, const SRecuResult& testi, int modulo,
                                       int numero) {
    CRecupStaticoSect& s = sezione_;
    const int ditta = s.COSTRUTTORE;
    selezionerec::RisultatoComponente c;
    c.out = out;
    c.testi = testi;
    // Owned here until accepted, so a refused result is freed on return and the list holds just
    // results that passed.
    auto r = std::make_unique<SRecuResult>();
    QStringList nonFiniti;
    // The first maker gives a counter-flow pack's height along its diagonal.
    const selezionerec::ModelloDiagonale diagonale = [&s](const QString& codice) {
        // A temporary result carrying just the code is enough to ask the section whether the model
        // is a counter-flow one.
        SRecuResult t;
        t.SetCodice(codice);
        return s.IsControcorrente(&t);
    };
    if (!selezionerec::LeggiRisultato(CodiceProdotto(ditta), c, dati_, *r, &nonFiniti,
                                      ditta == kOmbrivex ? diagonale : selezionerec::ModelloDiagonale{})) {
        qCWarning(lcSelezioneStatico) << "plate exchanger result" << numero << "of model row" << modulo
                                      << "dropped: not a number in" << nonFiniti.join(QStringLiteral(", "));
        return false;
    }
    const double lunghezzaMax = std::fabs(s.LUNGHEZZAMAX);
    // Exchangers mounted in a row take up their lengths together: two of 600 need 1200, which just
    // fits a limit of 1200.
    const double ingombro = double(r->rLUNGHEZZA) * double(r->rNUMREC);
    bool accetta = false;
    if (ditta == kOmbrivex) {
        // The first maker states the total length itself, so it is compared directly. A proposal
        // of zero exchangers is refused.
        accetta = r->rLUNGHTOT <= s.LUNGHEZZAMAX && r->rALTEZZA <= s.LATOMAX && r->rNUMREC != 0;
    } else if (ditta == kHoval) {
        accetta = ingombro <= lunghezzaMax && r->rALTEZZA <= s.LATOMAX;
    } else if (ditta == kERI) {
        const QString codice = r->Codice();
        accetta = true;
        // The names are looked for anywhere in the code, so a model with text before or after the
        // listed name is excluded too.
        for (const char* m : kModelliERIEsclusi)
            if (codice.contains(QLatin1String(m))) accetta = false;
        if (accetta) accetta = ingombro <= lunghezzaMax;
        if (accetta) {
            // Must come before the next line, which reads DimensioneLato1 for this result's
            // height.
            TrovaLatoERI(r->rALTEZZA);
            // Both steps cut the decimals. With a side of 700 and a quota of 705 the mean 702.5
            // becomes 702, times 1.41 is 989.82, and LATOMAX must be at least 989.
            const double spigolo = double(int(double(int((s.DimensioneLato1 + r->rQUOTE[5]) * 0.5)) * 1.41));
            accetta = s.LATOMAX >= spigolo;
        }
    }
    if (accetta && Jov() && (ditta == kOmbrivex || ditta == kERI))
        accetta = s.DPMAX >= r->rDPESTERNA && s.DPMAX >= r->rDPESPULSA;
    if (!accetta) return false;
    // The list holds pointers, so results already in it do not move in memory when it grows.
    risultati_.push_back(std::move(r));
    return true;
}

// ---- Error texts ----------------------------------------------------------------------------------------

QString CSelezioneStatico::TitoloErrore(int ditta) {
    // Any maker other than ERI and Hoval gets the first maker's title.
    return ditta == kERI     ? QStringLiteral("Zan - ERI INSTALLATION ERROR")
           : ditta == kHoval ? QStringLiteral("Zan - HOVAL INSTALLATION ERROR")
                             : QStringLiteral("Zan - OMBRIVEX INSTALLATION ERROR");
}

// Returns a text id, or 0 when there is no text to show. The optional flag tells separately
// whether the code counts as an error, since a code can be one without having a text. A negative
// code gives 0 and no flag.
int CSelezioneStatico::TestoErrore(int ditta, int codice, bool* segnala) {
    if (segnala) *segnala = false;
    if (codice < 0) return 0;
    // The wider type keeps the sum with kTestoHoval from overflowing before it is compared with
    // INT_MAX.
    const qint64 c = codice;
    if (ditta == kERI) {
        if (segnala) *segnala = true;
        // Codes in this range that the table lacks, such as 2, 3 and 7, are flagged but get no
        // text. Outside it, 96 has its own text and the rest share one.
        if (c >= 1 && c <= 29) {
            for (const CodiceTesto& t : kCodiciERI)
                if (t.codice == c) return t.testo;
            return 0;
        }
        return c == 96 ? 1142039 : 1140220;
    }
    if (ditta == kHoval) {
        if (segnala) *segnala = true;
        if (c == kCodiceGenerico || kTestoHoval + c > INT_MAX) return kTestoHoval;
        // Code 12 gives 1160012. If the text table has nothing there, the general Hoval text is
        // used, so the user still sees a message.
        const int id = int(kTestoHoval + c);
        return Testo(id).trimmed().isEmpty() ? kTestoHoval : id;
    }
    int id = 0;
    // The table goes before the ranges below and overrides them: 1004 gets 1155019, where the
    // range from 1001 would give 1140260.
    for (const CodiceTesto& t : kCodiciOmbrivex)
        if (t.codice == c) {
            id = t.testo;
            break;
        }
    if (!id) {
        // The ranges step differently: by ten from 901 and 1001, by one from 923. So 903 gives
        // 1140030, 922 gives 1140220 and 923 gives 1140221.
        if (c >= 901 && c <= 922)
            id = 1140010 + 10 * int(c - 901);
        else if (c >= 923 && c <= 928)
            id = 1140221 + int(c - 923);
        else if (c >= 1001 && c <= 1012)
            id = 1140230 + 10 * int(c - 1001);
        else if (c == 2001)
            id = 1140343;
        else if (c == kCodiceGenerico)
            id = kTestoHoval;
    }
    // Above 900 a number is an error even without a text: 950 gives id 0 but sets the flag, while
    // 5 gives 0 and leaves it off.
    if (segnala) *segnala = id != 0 || c > 900;
    return id;
}

void CSelezioneStatico::MostraErroreSelezione(int codice) {
    CRecupStaticoSect& s = sezione_;
    // Callers pass the count with its sign turned, so a count above zero arrives negative: it
    // clears the flag and shows nothing. A count of -1075 arrives as 1075.
    s.AvvisoMostrato = false;
    if (codice < 0) return;
    bool segnala = false;
    const int id = TestoErrore(s.COSTRUTTORE, codice, &segnala);
    // Set before the text is looked at, so it holds for codes without a text and for silent units
    // too. CorsaOmbrivex reads this flag, not whether a box was opened.
    s.AvvisoMostrato = segnala;
    if (id == 0) return;
    Mostra(Testo(id), TitoloErrore(s.COSTRUTTORE), MsgIcon::Information);
}

// ---- The endings -----------------------------------------------------------------------------------------

void CSelezioneStatico::FineSenzaRisultati(FineSelezioneStatico fine, bool testoNessunRisultato) {
    CRecupStaticoSect& s = sezione_;
    AzzeraRisultati();
    s.SetErroreCalcolo(false);
    Vista().SezioneAControlli();
    // The section stays valid although nothing was found. ControllaDati refuses one that is not,
    // so the next run could not start.
    s.Valida = 1;
    righe_.clear();
    Vista().GrigliaCambiata();
    risultati_.clear();
    rigaScelta_ = -1;
    Vista().AvvisaFinestraPrincipale();
    fine_ = fine;
    if (!testoNessunRisultato) return;
    QString t = Testo(kTestoNessunRisultato);
    // The count is taken after the list was emptied above, so it no longer includes results of
    // this run.
    ReplaceText(QStringLiteral("(V1)"), t, QString::asprintf("%d", NumeroRisultati()));
    Mostra(t, QString(), MsgIcon::None);
}

void CSelezioneStatico::FineRiuscita() {
    CRecupStaticoSect& s = sezione_;
    // The coefficients go in before the grid is filled, so the rows are built from the scaled
    // figures.
    ApplicaCoeffEurovent();
    RiempiGrigliaRisultati();
    s.Valida = 1;
    fine_ = FineSelezioneStatico::Successo;
    // Loading: the stored result stays; the hint after the load takes it back.
    if (InCaricamento()) return;
    // The list can hold results and the grid still offer no row to choose. The run then ends as an
    // empty grid, replacing the success noted above.
    const int r = SelezionaPrimoRisultato(1);
    if (r < 0) {
        FineSenzaRisultati(FineSelezioneStatico::GrigliaVuota, true);
        return;
    }
    Vista().GrigliaCambiata();
    OnRisultatoScelto(r);
}

// ---- The run ------------------------------------------------------------------------------------------

void CSelezioneStatico::OnCalcola() {
    // A run goes through the checks, the damper's sizing, the component calls and FineRiuscita.
    // The three methods that call the component close a failed run themselves through
    // FineSenzaRisultati and return false, so nothing may follow here in that case.
    CRecupStaticoSect& s = sezione_;
    IVistaSelezioneStatico& v = Vista();
    rigaScelta_ = -1;
    ImpostaNote(QString());
    // While a unit loads, its stored result is kept at this point. Failed checks further down
    // empty it all the same.
    if (!InCaricamento()) AzzeraRisultati();
    // Count and records belong to one run. Esegui adds one record for each call.
    conteggio_ = 0;
    ingressi_.clear();
    const bool jov = Jov();
    if (jov && s.Modelli.empty()) {
        fine_ = FineSelezioneStatico::FermataPresto;
        return;
    }
    if (!ControllaDati()) {
        AzzeraRisultati();
        risultati_.clear();
        righe_.clear();
        v.GrigliaCambiata();
        v.SezioneAControlli();
        v.AvvisaFinestraPrincipale();
        fine_ = FineSelezioneStatico::ControlloFallito;
        return;
    }
    // Read after ControllaDati, which first takes the form's entries into the section.
    const int ditta = s.COSTRUTTORE;
    if (ditta != kOmbrivex && ditta != kHoval && ditta != kERI) {
        qCWarning(lcSelezioneStatico) << "plate exchanger selection: no plates of maker" << ditta;
        fine_ = FineSelezioneStatico::FermataPresto;
        return;
    }
    // Holds the cursor until OnCalcola returns, the ending of the run included.
    Attesa attesa(v);
    InputRecord in{};
    OutputRecord out{};
    s.AvvisoMostrato = false;

    // The recirculation damper is sized for the return line first. Its
    // height bounds the pack (SetDimensioniMax), so it is sized as for a
    // section without an exchanger: an exchanger chosen before, or the one a
    // loaded unit holds, must not change the next run's limits.
    if (s.IsSerrandaPresente(2) && s.Offerta && !s.Offerta->Verticale && s.GetFattoreDisegno() == 1) {
        if (CSerrandeSect* d2 = s.GetSerranda(2)) {
            // Lives just for the sizing, so the exchanger's figures are back before the component
            // is called. A unit being loaded needs them for its stored result.
            SenzaScambiatore senza(s);
            d2->CodicePosizione = 5;
            // A sizing that finds nothing leaves no height of an earlier one.
            d2->Serranda.H = d2->Serranda.B = 0;
            s.CalcSerrande(d2, 1, d2->GetValoreAccessorio(opzserr::Ricircolo), 5, s.Offerta->GetPortata(-1),
                           false, false, 0, -1);
        }
    }
    // LeggiRisultato appends, so the list must start empty or the results of the last run would
    // mix with the new ones.
    risultati_.clear();
    // The list of sides belongs to a maker and is read again just when the maker has changed.
    if (latiDitta_ != ditta) CaricaElencoLati();

    if (ditta == kOmbrivex) {
        if (!CorsaOmbrivex(in, out)) return;
    } else if (jov) {
        if (!CalcolaModuli(in, out)) return;
    } else {
        if (!CorsaHovalERI(in, out)) return;
    }
    FineRiuscita();
}

bool CSelezioneStatico::Esegui(const InputRecord& in, selezionerec::EsitoSelezione& e) {
    CRecupStaticoSect& s = sezione_;
    hxselect::IHxSelect& componente = componente_ ? *componente_ : hxselect::theHxSelect();
    // Built for each call, so the maker settings are those the unit has at that moment. Without a
    // unit it gets null settings.
    selezionerec::CSelettoreRecupero selettore(componente,
                                               selezionerec::ImpostazioniProduttori::DaConfigurazione(
                                                   s.Offerta ? s.Offerta->Impostazioni() : nullptr));
    // Recorded before the call, so the input of a call that fails is kept as well.
    ingressi_.push_back(in);
    e = selettore.Esegui(in);
    if (Fallita(e)) {
        qCWarning(lcSelezioneStatico) << "plate exchanger selection: the component failed:" << e.messaggio;
        return false;
    }
    conteggio_ = e.conteggio;
    return true;
}

// Offers each returned result to LeggiRisultato and returns how many were accepted. Afterwards out
// holds the last record read, accepted or not.
int CSelezioneStatico::Leggi(const selezionerec::EsitoSelezione& e, int modulo, OutputRecord& out) {
    const int n = e.conteggio;
    int letti = 0;
    // The count can be a code such as 9999998, far beyond the results delivered, so the size of
    // the list bounds the loop too.
    for (int j = 1; j <= n && j <= int(e.risultati.size()); ++j) {
        out = e.risultati[std::size_t(j - 1)].out;
        if (LeggiRisultato(out, e.risultati[std::size_t(j - 1)].testi, modulo, j)) ++letti;
    }
    return letti;
}

bool CSelezioneStatico::CorsaOmbrivex(InputRecord& in, OutputRecord& out) {
    CRecupStaticoSect& s = sezione_;
    const bool jov = Jov();
    const bool ricircolo = s.IsSerrandaPresente(2);
    const int righe = jov ? int(s.Modelli.size()) : 1;
    for (int i = 0; i < righe; ++i) {
        // A model row marked for recirculation is skipped when the section has no recirculation
        // damper.
        if (jov && !ricircolo && s.Modelli[std::size_t(i)].Ricircolo == 1) continue;
        if (!PreparaDatiSelezione(in, i)) {
            FineSenzaRisultati(FineSelezioneStatico::Eccezione, true);
            return false;
        }
        bool ripetuta = false;
        for (;;) {
            selezionerec::EsitoSelezione e;
            if (!Esegui(in, e)) {
                FineSenzaRisultati(FineSelezioneStatico::Eccezione, true);
                return false;
            }
            const int n = e.conteggio;
            if (!jov) {
                s.AvvisoMostrato = false;
                // When the length is imposed or this is already the repeat, the error is shown.
                // Otherwise a count above 900 is taken as an error code and just flagged, since
                // the repeat may still succeed.
                if (s.LENEFFETTIVA || ripetuta)
                    MostraErroreSelezione(-n);
                else if (n > 900)
                    s.AvvisoMostrato = true;
            }
            Leggi(e, i, out);
            if ((n > 0 && !s.AvvisoMostrato) || jov) break;
            if (s.LENEFFETTIVA || ripetuta) {
                FineSenzaRisultati(FineSelezioneStatico::NessunRisultato, false);
                return false;
            }
            // Once more, with the length the free sizes allow imposed.
            ripetuta = true;
            s.SetDimensioniMax(short(i));
            // The record is not built again: just its length field changes. The copy in dati_ must
            // follow, because the results are read against it.
            in[30] = s.LUNGHEZZAMAX;
            dati_.LUNGHEZZAMAX = s.LUNGHEZZAMAX;
            dati_.LATOMAX = s.LATOMAX;
        }
    }
    if (jov && (risultati_.empty() || risultati_.front()->rNUMREC == 0)) {
        FineSenzaRisultati(FineSelezioneStatico::NessunRisultato, false);
        return false;
    }
    return true;
}

bool CSelezioneStatico::CorsaHovalERI(InputRecord& in, OutputRecord& out) {
    CRecupStaticoSect& s = sezione_;
    const bool eri = s.COSTRUTTORE == kERI;
    if (!PreparaDatiSelezione(in, 0)) {
        FineSenzaRisultati(FineSelezioneStatico::Eccezione, false);
        return false;
    }
    // ERI is asked twice with the same record, which ImpostaPassataERI adapts before each call.
    // The accepted results of both runs end up in one list.
    const int corse = eri ? 2 : 1;
    int primo = 0;
    for (int k = 1; k <= corse; ++k) {
        if (eri) selezionerec::ImpostaPassataERI(in, k, dati_);
        selezionerec::EsitoSelezione e;
        if (!Esegui(in, e)) {
            FineSenzaRisultati(FineSelezioneStatico::Eccezione, false);
            return false;
        }
        const int n = e.conteggio;
        // The first run's answer is kept because ERI's error is shown after the second run, by
        // which time n has been replaced.
        if (k == 1) primo = n;
        Leggi(e, -1, out);
        // Hoval's error is shown at once. For ERI a first run of -5 and an empty list after the
        // second give code 5. If the first run proposed something that was all refused, code 0 is
        // passed.
        if (n <= 0) {
            if (!eri)
                MostraErroreSelezione(-n);
            else if (k == corse && risultati_.empty())
                MostraErroreSelezione(primo > 0 ? 0 : -primo);
        }
    }
    // Decided by the accepted results, not the count: proposals that were all refused end the run
    // like no proposals.
    if (risultati_.empty()) {
        FineSenzaRisultati(FineSelezioneStatico::NessunRisultato, false);
        return false;
    }
    return true;
}

bool CSelezioneStatico::CalcolaModuli(InputRecord& in, OutputRecord& out) {
    CRecupStaticoSect& s = sezione_;
    const bool ricircolo = s.IsSerrandaPresente(2);
    const int righe = int(s.Modelli.size());
    for (int m = 0; m < righe; ++m) {
        if (!ricircolo && s.Modelli[std::size_t(m)].Ricircolo == 1) continue;
        in.fill(0);
        out.fill(0);
        if (!PreparaDatiSelezione(in, m)) {
            FineSenzaRisultati(FineSelezioneStatico::Eccezione, false);
            return false;
        }
        selezionerec::EsitoSelezione e;
        if (!Esegui(in, e)) {
            FineSenzaRisultati(FineSelezioneStatico::Eccezione, false);
            return false;
        }
        // The count stays an int: Hoval's 9999998 keeps its meaning.
        const int n = e.conteggio;
        Leggi(e, m, out);
        // A row without results is passed over in silence. The error appears on the last row, with
        // that row's code, and just if no row gave an accepted result.
        if (n <= 0 && m == righe - 1 && risultati_.empty()) MostraErroreSelezione(-n);
    }
    if (risultati_.empty()) {
        FineSenzaRisultati(FineSelezioneStatico::NessunRisultato, false);
        return false;
    }
    return true;
}

// ---- Eurovent coefficients ------------------------------------------------------------------------------

void CSelezioneStatico::ApplicaCoeffEurovent() {
    const CRecupStaticoSect& s = sezione_;
    if (!s.Offerta) return;
    infoCfgCoeffEurovent c;
    // Without coefficients for the unit the results keep the component's figures.
    if (!s.Offerta->GetCoeffEurovent(c)) return;
    // A coefficient that is not a positive number leaves its figures as they are.
    auto coefficiente = [](double x) { return std::isfinite(x) && x > 0 ? x : 1.0; };
    // One coefficient for each side's pressure drops, and one for power and all that depends on
    // it.
    const double ke = coefficiente(c.DPAIR_EST_RECSTAT), ks = coefficiente(c.DPAIR_ESP_RECSTAT),
                 kp = coefficiente(c.POT_RECSTAT);
    const CGas gas;
    // Scales the change from the inlet, not the outlet value itself. From -5 to 12 with 0.9 the
    // change of 17 becomes 15.3 and the outlet 10.3.
    auto verso = [kp](double t, double tIn) { return (t - tIn) * kp + tIn; };
    // The same scaling for the air that gives up heat: from 20 to 6 with 0.9 the drop of 14
    // becomes 12.6 and the outlet 7.4.
    auto via = [kp](double t, double tIn) { return tIn - (tIn - t) * kp; };
    // Cuts the decimals, so 126.35 becomes 126. Converting a number outside the range of int is
    // undefined, hence the limit, beyond which the figure becomes 0.
    auto intero = [](double x) { return std::isfinite(x) && std::fabs(x) < 2e9 ? int(x) : 0; };
    auto x = [&gas](double t, double ur) { return FinitoOZero(gas.GetHumidityRatio(t, ur, 1.01325)); };
    // The figures are changed in place, so this must run once for each list. A second pass would
    // apply the coefficients again.
    for (const auto& p : risultati_) {
        SRecuResult& r = *p;
        r.rDPESTERNA = intero(r.rDPESTERNA * ke);
        r.rDPESTERNAEST = intero(r.rDPESTERNAEST * ke);
        r.rDPESTERNAREALE *= ke;
        r.rDPESTERNAREALEEST *= ke;
        r.rVALORE64 *= ke;
        r.rDPESPULSA = intero(r.rDPESPULSA * ks);
        r.rDPESPULSAEST = intero(r.rDPESPULSAEST * ks);
        r.rDPESPULSAREALE *= ks;
        r.rDPESPULSAREALEEST *= ks;
        r.rVALORE65 *= ks;
        for (double* f :
             {&r.rPOTENZA, &r.rPOTENZA2, &r.rRAPPTEMP, &r.rRENDIMENTO, &r.rRENDLATO1, &r.rRENDIMENTO2,
              &r.rRAPPTEMP1, &r.rRAPPTEMP2, &r.rRENDERP, &r.rRENDLATO2, &r.rPOTENZAEST, &r.rPOTENZA2EST,
              &r.rRAPPTEMPEST, &r.rRENDIMENTOEST, &r.rRENDIMENTO2EST, &r.rRAPPTEMP1EST, &r.rRAPPTEMP2EST,
              &r.rRENDLATO1EST, &r.rRENDLATO2EST})
            *f *= kp;
        r.rTESTERNA = verso(r.rTESTERNA, s.TEMPESTERNA);
        r.rURESTERNA = intero(verso(r.rURESTERNA, s.URESTERNA));
        r.rTESPULSA = via(r.rTESPULSA, s.TEMPESPULSA);
        r.rURESPULSA = intero(via(r.rURESPULSA, s.URESPULSA));
        r.rTESTERNAEST = verso(r.rTESTERNAEST, s.TEMPESTEST);
        r.rURESTERNAEST = intero(verso(r.rURESTERNAEST, s.UMESTEST));
        r.rTESPULSAEST = via(r.rTESPULSAEST, s.TEMPESTRIC);
        r.rURESPULSAEST = intero(via(r.rURESPULSAEST, s.UMESTRIC));
        // The humidity ratios come last because they are computed from the temperatures and
        // relative humidities just scaled.
        r.rXESTERNA = x(r.rTESTERNA, r.rURESTERNA);
        r.rXESPULSA = x(r.rTESPULSA, r.rURESPULSA);
        r.rXESTERNAEST = x(r.rTESTERNAEST, r.rURESTERNAEST);
        r.rXESPULSAEST = x(r.rTESPULSAEST, r.rURESPULSAEST);
    }
}

// ---- The dump -------------------------------------------------------------------------------------------

QString CSelezioneStatico::DumpRisultati() const {
    // Lists the results in the order of the list, then the section's chosen and verified ones,
    // which are written even when empty.
    QString o;
    for (int i = 0; i < NumeroRisultati(); ++i)
        o +=
            QStringLiteral("[result %1]\n").arg(i) + selezionerec::DumpRisultato(*risultati_[std::size_t(i)]);
    o += QStringLiteral("[Risultato]\n") + selezionerec::DumpRisultato(sezione_.Risultato);
    o += QStringLiteral("[RisultatoVerifica]\n") + selezionerec::DumpRisultato(sezione_.RisultatoVerifica);
    return o;
}

} // namespace zan
