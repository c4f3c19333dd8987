// The plate exchanger's result grid, notes and result choice: the rows of
// the results, the chosen exchanger copied into the section and the unit,
// the filter banks sized to it, a tall exchanger's front sections, the
// pressure check with the fans' values and the choice taken back after a
// load.
#include "sections/recovery/plate/selection/SelezioneStatico.h"

#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "sections/fans/VentMandata.h"
#include "sections/filters/Filtri.h"
#include "sections/framework/FanRefresh.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "sections/recovery/plate/RecupStaticoSect.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

// Turns the calculated results into a price-sorted grid and carries a chosen one through the
// section and the unit. A choice copies the result and the air conditions, adjusts the front
// sections, sizes both filter banks, then compares the fans' pressures and writes the notes. Grid
// rows are sorted and may leave results out, so each row keeps its result's index in risultati_,
// and choices are made by that index, not by row. riprendendo_ marks a choice repeated after a
// load, which must not add sections again. sezioniAggiunte_ and sezioniInTesta_ remember what a
// tall exchanger brought into the unit.
Q_DECLARE_LOGGING_CATEGORY(lcSelezioneStatico)

namespace zan {

namespace {

constexpr int kOmbrivex = 1, kERI = 4;

QString Numero(double x, int decimali) {
    return FormatNumber(FinitoOZero(x), decimali);
}

// The number the catalogue attaches to a value of the section's options.
double NumeroValore(const CBaseSect& s, int valore) {
    const auto v = s.ValoriAccessori.constFind(valore);
    return v == s.ValoriAccessori.constEnd() ? 0.0 : FinitoOZero(v->val2);
}

// The section's filter option (152 outdoor side, 206 exhaust side) and the
// bank's own option 1.
struct ClasseBanco {
    int esterna, espulsa, banco;
};
// Each row joins one filter class across the three numberings: 392 on the outdoor side and 569 on
// the exhaust side both become the bank's value 1.
constexpr ClasseBanco kClassiBanco[] = {
    {394, 571, 3},   {392, 569, 1},   {393, 570, 2},   {610, 606, 602}, {611, 607, 603},
    {612, 608, 604}, {613, 609, 605}, {662, 664, 659}, {669, 671, 666},
};

// What the two banks differ in: the filter option, the cell option with its
// value for layout 1 and the value of the fallback layout 12.
struct LatoBanco {
    int classe, cella, valoreCella, ripiego;
};
// Index 0 is the outdoor bank and 1 the exhaust bank, the same numbering as the lato argument of
// DimensionaBanco.
constexpr LatoBanco kLati[] = {{152, 213, 624, 625}, {206, 218, 642, 643}};

// The value of one of the section's options, set as the option grid sets
// it (the value and its catalogue data into the option map) without the
// section's own rules for a changed option: those would compute the bank's
// curve again, which the caller is adding to.
bool ImpostaValoreDaGriglia(CBaseSect& s, int opzione, int valore) {
    const auto it = s.Accessori.find(opzione);
    const auto v = s.ValoriAccessori.constFind(valore);
    // A value belonging to another option is refused before anything is written, so the option
    // never ends up with half of its data changed.
    if (it == s.Accessori.end() || v == s.ValoriAccessori.constEnd() || v->idAccessorio != opzione)
        return false;
    it->valore = valore;
    it->prezzo = v->prezzo;
    it->minuti = v->minuti;
    it->idDescrDiBa = v->idDescrDiBa;
    it->valoreExtra = v->val1;
    return true;
}

// The supply part of the unit holds sections on the upper (or lower) deck.
bool MandataSuPiano(const COffer& u, bool sopra) {
    for (int i = 0; i < u.GetNumSezioni(); ++i) {
        const CBaseSect* s = u.GetSezione(i);
        // GetSezione counts from 0 and IsPosRipresa from 1, hence i + 1.
        if (s && !u.IsPosRipresa(i + 1) && s->OnTop == sopra) return true;
    }
    return false;
}

} // namespace

// ---- The grid -------------------------------------------------------------------------------------------

double CSelezioneStatico::EfficienzaEco(const SRecuResult& r) {
    // Falls back to rRENDLATO1 when rRENDERP is zero, negative or not a number.
    return r.rRENDERP > 0 ? r.rRENDERP : r.rRENDLATO1;
}

double CSelezioneStatico::LimiteErP() const {
    const COffer* u = sezione_.Offerta;
    // A section without a unit gets the stricter 73; 67 needs a unit for which IsErP2016Valido is
    // false.
    return u && !u->IsErP2016Valido() ? 67 : 73;
}

bool CSelezioneStatico::SottoLimiteErP(const SRecuResult& r) const {
    const COffer* u = sezione_.Offerta;
    if (!u || !u->ECO) return false;
    // Rounded to the one decimal the grid shows, so colour and figure agree: against 73, 72.96
    // counts as 73.0 and passes, 72.94 as 72.9 and is marked. A figure that is not finite counts
    // as 0.
    return RoundTo(FinitoOZero(EfficienzaEco(r)), 1) < LimiteErP();
}

bool CSelezioneStatico::MostratoInGriglia(const SRecuResult& r) const {
    if (r.rNUMREC == 0) return false;
    if (sezione_.COSTRUTTORE == kOmbrivex && r.Codice().startsWith(u'E', Qt::CaseInsensitive)) return false;
    return true;
}

void CSelezioneStatico::RiempiGrigliaRisultati() {
    CRecupStaticoSect& s = sezione_;
    righe_.clear();
    const bool estate = s.IsCalcoloEstate();
    for (int k = 0; k < NumeroRisultati(); ++k) {
        const SRecuResult& c = *risultati_[std::size_t(k)];
        if (!MostratoInGriglia(c)) continue;
        RigaGrigliaStatico riga;
        // The index in risultati_ survives the sort below; the row's place does not.
        riga.risultato = k;
        // Rounding makes 100.001 and 100.004 equal prices, and turning a non-finite price into 0
        // keeps the sort's comparison consistent, which a NaN would break.
        riga.prezzo = RoundTo(FinitoOZero(c.rPREZZO), 2);
        riga.gialla = SottoLimiteErP(c);
        // Fills number and text of a cell from the same figure, so the two cannot drift apart.
        auto cella = [&riga](int col, double x, int decimali) {
            riga.valori[std::size_t(col)] = RoundTo(FinitoOZero(x), decimali);
            riga.celle[std::size_t(col)] = Numero(x, decimali);
        };
        // This season's block and the other season's, in the winter and
        // summer columns of the grid.
        struct Blocco {
            double potenza, dpEst, dpEsp, rend, rapp, t, ur;
        };
        const Blocco questa{c.rPOTENZA,  double(c.rDPESTERNA), double(c.rDPESPULSA), c.rRENDIMENTO,
                            c.rRAPPTEMP, c.rTESTERNA,          double(c.rURESTERNA)};
        const Blocco altra{c.rPOTENZAEST,  double(c.rDPESTERNAEST), double(c.rDPESPULSAEST), c.rRENDIMENTOEST,
                           c.rRAPPTEMPEST, c.rTESTERNAEST,          double(c.rURESTERNAEST)};
        // The result's plain fields belong to the season calculated and the EST fields to the
        // other one. In a summer calculation the plain block therefore goes to the summer columns
        // and the EST block to the winter ones.
        const Blocco& inverno = estate ? altra : questa;
        const Blocco& estivo = estate ? questa : altra;
        riga.celle[kColRadio] = QStringLiteral("0");
        riga.celle[kColCodice] = c.Codice();
        cella(3, c.rNUMREC, 0);
        cella(4, inverno.potenza, 2);
        cella(5, inverno.dpEst, 0);
        cella(6, inverno.dpEsp, 0);
        cella(7, inverno.rend, 2);
        riga.celle[kColRisultato] = QString::number(k);
        riga.valori[kColRisultato] = k;
        cella(kColPrezzo, c.rPREZZO, 2);
        cella(10, inverno.rapp, 2);
        cella(11, inverno.t, 2);
        cella(12, inverno.ur, 2);
        cella(14, estivo.potenza, 2);
        cella(15, estivo.dpEst, 0);
        cella(16, estivo.rend, 2);
        cella(17, estivo.rapp, 2);
        cella(18, estivo.t, 2);
        cella(19, estivo.ur, 2);
        cella(kColEco, EfficienzaEco(c), 1);
        righe_.push_back(std::move(riga));
    }
    // Only an empty grid is a calculation error: one exchanger found is a
    // selection like any other.
    s.SetErroreCalcolo(righe_.empty());
    // Cheapest first by the figure, whatever the locale; equal prices keep
    // the list's order.
    std::stable_sort(
        righe_.begin(), righe_.end(),
        [](const RigaGrigliaStatico& a, const RigaGrigliaStatico& b) { return a.prezzo < b.prezzo; });
    Vista().GrigliaCambiata();
}

// Takes a row counted from 1 and leaves exactly that row ticked. A row outside the grid returns
// false and keeps the present tick.
bool CSelezioneStatico::SpuntaRiga(int riga) {
    if (riga < 1 || riga > int(righe_.size())) return false;
    for (std::size_t i = 0; i < righe_.size(); ++i) {
        righe_[i].spuntata = int(i) + 1 == riga;
        righe_[i].celle[kColRadio] = righe_[i].spuntata ? QStringLiteral("1") : QStringLiteral("0");
    }
    Vista().GrigliaCambiata();
    return true;
}

// Returns the index in the result list, ready for OnRisultatoScelto, or -1 for a click outside the
// radio column or the grid.
int CSelezioneStatico::ClickCella(int riga, int colonna) {
    if (colonna != kColRadio || !SpuntaRiga(riga)) return -1;
    return righe_[std::size_t(riga - 1)].risultato;
}

int CSelezioneStatico::SelezionaPrimoRisultato(int flag) {
    if (righe_.empty()) return -1;
    const int p = sezione_.POS;
    if (p >= 0 && p < int(righe_.size())) {
        righe_[std::size_t(p)].spuntata = false;
        righe_[std::size_t(p)].celle[kColRadio] = QStringLiteral("0");
    }
    // Any other flag merely clears the old tick.
    if (flag != 1) return -1;
    righe_.front().spuntata = true;
    righe_.front().celle[kColRadio] = QStringLiteral("1");
    // With list prices 900, 750 and 820 the first row is the second result, so this returns 1, not
    // 0.
    return righe_.front().risultato;
}

// ---- The notes ------------------------------------------------------------------------------------------

void CSelezioneStatico::ImpostaNote(const QString& testo) {
    sezione_.NoteRisultato = testo;
    Vista().NoteCambiate(testo);
}

const QString& CSelezioneStatico::Note() const {
    return sezione_.NoteRisultato;
}

void CSelezioneStatico::ImpostaAvvisoEco(const QString& testo) {
    avvisoEco_ = testo;
    Vista().AvvisoEcodesignCambiato(testo);
}

// Rebuilds the whole text each time from the result's own warnings, the height, the use, the air
// flows and the pressure difference. DiffPressioni must be up to date before the call, which is
// why ControllaPressioni sets it first.
QString CSelezioneStatico::ComponiNote(const SRecuResult& r) {
    CRecupStaticoSect& s = sezione_;
    const COffer* u = s.Offerta;
    QStringList righe;
    if (r.rNUMAVVISI > 0) righe << r.Avvisi();
    if (u && u->Verticale && s.GetAltezzaRecuperatore() > kAltezzaAlta) righe << theTextTable.Text(157392);
    if (s.UTILIZZO == 4) righe << theTextTable.Text(157395);
    if (u) {
        const double d1 = u->GetPortata(99) - s.PORTESTERNA;
        const double d2 = u->GetPortata(-1) - s.PORTESPULSA;
        // The line appears only if the two remainders differ. Unit flows of 10000 and 9000 with
        // 8000 through each side of the exchanger leave 2000 and 1000, which replace (V1) and
        // (V2).
        if (d1 != d2) {
            QString t = theTextTable.Text(157393);
            ReplaceText(QStringLiteral("(V1)"), t, QString::asprintf("%.0f", FinitoOZero(d1)));
            ReplaceText(QStringLiteral("(V2)"), t, QString::asprintf("%.0f", FinitoOZero(d2)));
            righe << t;
        }
    }
    // The strict comparison matches ControllaPressioni: a difference equal to the permitted one
    // gives no line.
    if (r.rDPAMMISSIBILE < std::fabs(FinitoOZero(s.DiffPressioni)))
        righe << theTextTable.Text(s.GetValoreAccessorio(205) == 567 ? 1140346 : 1140345);
    ImpostaNote(righe.join(u'\n'));
    return s.NoteRisultato;
}

// ---- The choice -----------------------------------------------------------------------------------------

int CSelezioneStatico::ScegliRisultato(int indice) {
    CRecupStaticoSect& s = sezione_;
    if (indice < 0) return -1;
    const SRecuResult* c = RisultatoLista(indice);
    if (!c) {
        qCWarning(lcSelezioneStatico) << "plate exchanger: result" << indice << "is not in the list of"
                                      << NumeroRisultati() << "; nothing chosen";
        return -1;
    }
    rigaScelta_ = indice;
    s.SetRisultato(*c, indice);
    COffer* u = s.Offerta;
    if (u) u->ResetPrezzo();
    if (Jov()) {
        s.SetValoreAccessorio(89, c->rBYPASSJOV != 0 ? 237 : 236);
        // The total length counts when the result has one; a zero or negative total falls back to
        // the pack's length.
        s.LUNGHEZZAMAX = c->rLUNGHTOT > 0 ? c->rLUNGHTOT : c->rLUNGHEZZA;
        s.LATOMAX = c->rALTEZZA;
    }
    // Called for every maker: for those other than 4 it clears the edge dimensions, so none remain
    // from an earlier choice.
    TrovaLatoERI(c->rALTEZZA);
    if (u) {
        // What the unit moves beyond the outdoor air: 10000 in all with 8000 outdoor gives 2000,
        // used for winter and summer alike.
        const double ricircolata = u->GetPortata(99) - s.PORTESTERNA;
        u->TEMPINVESTERNA = s.TEMPESTERNA;
        u->UMINVESTERNA = s.URESTERNA;
        u->PORTINVESTERNA = s.PORTESTERNA;
        u->TEMPINVRICIR = s.TEMPESPULSA;
        u->UMINVRICIR = s.URESPULSA;
        u->PORTINVRICIR = ricircolata;
        u->TEMPESTESTERNA = s.TEMPESTEST;
        u->UMESTESTERNA = s.UMESTEST;
        u->PORTESTESTERNA = s.PORTESTERNA;
        u->TEMPESTRICIR = s.TEMPESTRIC;
        u->UMESTRICIR = s.UMESTRIC;
        u->PORTESTRICIR = ricircolata;
    }
    AggiornaRisultatoVerifica();
    // Runs after the inlet conditions above are stored in the unit, so the treatments start from
    // the new choice.
    if (u) u->CalcTrattamenti();
    Vista().SezioneAControlli();
    return indice;
}

// Builds the verification result from the chosen one by moving its EST fields into the plain
// fields. It starts from a fresh record, so fields not assigned here keep their defaults and
// nothing is left from the previous choice.
void CSelezioneStatico::AggiornaRisultatoVerifica() {
    CRecupStaticoSect& s = sezione_;
    const SRecuResult& r = s.Risultato;
    auto d2 = [](double x) { return RoundTo(FinitoOZero(x), 2); };
    // Rounds to two decimals, then cuts: 57.996 becomes 58.00 and so 58, while 57.99 becomes 57.
    // The bound guards the conversion, since a double beyond the range of int has no defined
    // result.
    auto i2 = [](double x) {
        const double v = RoundTo(FinitoOZero(x), 2);
        return std::fabs(v) < 2e9 ? int(v) : 0;
    };
    SRecuResult v;
    v.rSINGDOPP = i2(r.rSINGDOPP);
    v.rTESPULSA = d2(r.rTESPULSAEST);
    v.rURESPULSA = i2(r.rURESPULSAEST);
    v.rXESPULSA = d2(r.rXESPULSAEST);
    v.rTESTERNA = d2(r.rTESTERNAEST);
    v.rURESTERNA = i2(r.rURESTERNAEST);
    v.rXESTERNA = d2(r.rXESTERNAEST);
    v.rVESPULSA = d2(r.rVESPULSAEST);
    v.rDPESPULSA = i2(r.rDPESPULSAEST);
    v.rVESTERNA = d2(r.rVESTERNAEST);
    v.rDPESTERNA = i2(r.rDPESTERNAEST);
    v.rRENDSEL = d2(r.rVALORE69B);
    v.rRENDSEL2 = d2(r.rVALORE69);
    v.rPESO = r.rPESO;
    v.rLUNGHEZZA = r.rLUNGHEZZA;
    v.rALTEZZA = r.rALTEZZA;
    v.rLUNGHALETTATA = r.rLUNGHALETTATA;
    v.rLUNGHBYPASS = r.rLUNGHBYPASS;
    v.rPOTENZA = d2(r.rPOTENZAEST);
    v.rPREZZO = r.rPREZZO;
    v.rCODICE = r.rCODICE;
    v.rRENDIMENTO = d2(r.rRENDIMENTOEST);
    v.rRAPPTEMP = d2(r.rRAPPTEMPEST);
    v.rRAPPTEMP1 = d2(r.rRAPPTEMP1EST);
    v.rRENDLATO1 = d2(r.rRENDLATO1EST);
    v.rRENDLATO2 = d2(r.rRENDLATO2EST);
    v.rNUMREC = r.rNUMREC;
    v.rDPESTERNAREALE = d2(r.rDPESTERNAREALEEST);
    v.rDPESPULSAREALE = d2(r.rDPESPULSAREALEEST);
    s.RisultatoVerifica = v;
    Vista().SezioneAControlli();
}

// Returns 1 in every case, also when nothing was chosen, so the return value does not tell the
// caller whether the choice succeeded.
int CSelezioneStatico::OnRisultatoScelto(int indice) {
    CRecupStaticoSect& s = sezione_;
    if (ScegliRisultato(indice) < 0) return 1;
    COffer* u = s.Offerta;
    bool aggiungi = false;
    if (!Jov() && u) {
        const double h = s.GetAltezzaRecuperatore();
        // Here the flag is only derived from height and layout, so that a later choice neither
        // adds a second set nor forgets that one is there.
        if (riprendendo_) {
            // A loaded unit holds the front sections it was saved with.
            sezioniAggiunte_ = h > kAltezzaAlta && !u->Verticale;
        } else if (h > kAltezzaAlta && !sezioniAggiunte_ && !InCaricamento()) {
            // Too tall for filter banks beside it.
            for (const auto& [opzione, valore] : {std::pair{152, 550}, std::pair{206, 572}})
                if (s.SetValoreAccessorio(opzione, valore)) Vista().SetValoreAccessorio(opzione, valore);
            // Goes with the values 550 and 572 just set, which RiprendiPosizione also reads as no
            // filter.
            s.ConFiltroRec = s.ConFiltroRecEsp = false;
            if (!u->Verticale) {
                sezioniAggiunte_ = true;
                // The insertion waits until both banks are sized and the ecodesign notice is set.
                aggiungi = true;
            }
        } else if (h <= kAltezzaAlta && sezioniAggiunte_ && !InCaricamento()) {
            // The exchanger is low enough again, so the sections put in for a tall one are taken
            // out and the flag is cleared for the next tall choice.
            AdattaSezioniUnita(true);
            sezioniAggiunte_ = false;
        }
    }
    // Both banks take their measures from s.Risultato, so they can be sized only after
    // ScegliRisultato has stored the new result.
    DimensionaBanco(0);
    DimensionaBanco(1);
    const SRecuResult* c = RisultatoLista(indice);
    if (c && SottoLimiteErP(*c))
        ImpostaAvvisoEco(theTextTable.Text(LimiteErP() == 67 ? 157390 : 157391));
    else
        ImpostaAvvisoEco(QString());
    if (aggiungi) AdattaSezioniUnita(false);
    if (u) {
        u->UpdateVentViewsEx(false, 0, 1);
        u->UpdateVentViewsEx(true, 1, 1);
    }
    Vista().AvvisaFinestraPrincipale();
    // Comes last so that the difference is taken from the fans as they stand after any change of
    // sections.
    ControllaPressioni(false);
    return 1;
}

// Adds or removes the front sections of a horizontal unit. Nothing is added if the supply part
// already has a section on the upper deck.
void CSelezioneStatico::AdattaSezioniUnita(bool rimuovi) {
    CRecupStaticoSect& s = sezione_;
    COffer* u = s.Offerta;
    if (!u || u->Verticale) return;
    if (!rimuovi && MandataSuPiano(*u, true)) return;
    constexpr int kTipi[] = {SezFiltroCella, SezCameraMiscela, 0, SezPlenum, 0, 0};
    // With supply sections on the lower deck only the first two kinds are added, cell filter and
    // mixing box. With no supply sections at all the list runs on and adds the plenum too; zeros
    // are skipped.
    const int voci = !rimuovi && MandataSuPiano(*u, false) ? 2 : 6;
    IVistaSelezioneStatico& v = Vista();
    {
        FanRefreshScope ventilatori(false);
        if (rimuovi) {
            // Only the sections this exchanger put there leave (the unit's
            // own mixing boxes, filters and plenums stay), then a junction
            // left leading the unit.
            bool tolte = false;
            for (const CBaseSect* aggiunta : sezioniInTesta_)
                for (int i = 0; i < u->GetNumSezioni(); ++i)
                    if (u->GetSezione(i) == aggiunta) {
                        v.EliminaSezione(*u, i);
                        tolte = true;
                        break;
                    }
            sezioniInTesta_.clear();
            const CBaseSect* prima = u->GetSezione(0);
            // Section 0 is looked up after the removals, and a junction there goes only if
            // something was really taken out.
            if (tolte && prima && prima->IdSezione == SezGiunzione) v.EliminaSezione(*u, 0);
        }
        for (int k = 1; k <= voci; ++k) {
            const int tipo = kTipi[k - 1];
            if (rimuovi || tipo == 0) continue;
            CBaseSect* nuova = v.InserisciSezioneInTesta(*u, tipo);
            if (!nuova) {
                qCWarning(lcSelezioneStatico)
                    << "plate exchanger: no section of kind" << tipo << "could be put in front of the unit";
                continue;
            }
            // Remembered so that a later removal can tell this section from the unit's own of the
            // same kind.
            sezioniInTesta_.push_back(nuova);
            // Counted by place in kTipi: filter and mixing box (1 and 2) go on the upper deck, the
            // plenum (4) on the lower.
            nuova->SetOnTop(k <= 3);
            if (tipo == SezFiltroCella) {
                if (auto* f = dynamic_cast<CFiltri*>(nuova)) f->LunghezzaExtra = 50;
            } else if (tipo == SezPlenum) {
                nuova->SetValoreAccessorio(210, 587);
                v.Suggerimento(1122);
            }
        }
    }
    u->UpdateIspezioni();
    v.Suggerimento(20);
    v.Suggerimento(21);
    v.RicalcolaUnita();
    v.AvvisaFinestraPrincipale();
}

// ---- The pressure check ---------------------------------------------------------------------------------

bool CSelezioneStatico::ControllaPressioni(bool silenzioso) {
    CRecupStaticoSect& s = sezione_;
    s.PressioniOk = true;
    s.DiffPressioni = 0;
    double a = 0, b = 0;
    COffer* u = s.Offerta;
    if (u) {
        for (int i = 0; i < u->GetNumSezioni(); ++i) {
            const auto* f = dynamic_cast<const CVentMandata*>(u->GetSezione(i));
            if (!f || f->IdSezione != SezVentilatore) continue;
            const double d = double(f->extrapress) + FinitoOZero(f->staticautile);
            const double p = double(f->perditeInterne);
            // The fans' rows keep no pressure-reference flag: every fan
            // counts by its role.
            if (!f->IsRipresa())
                a = s.PRESSRIPRESA + p;
            else
                b = p - s.PRESSMANDATA + (f->OnTop ? d : 0.0);
        }
    }
    s.DiffPressioni = FinitoOZero(b - a);
    if (std::fabs(s.DiffPressioni) > s.Risultato.rDPAMMISSIBILE) {
        // Only a failed check resets the price here.
        if (u) u->ResetPrezzo();
        Vista().AvvisaFinestraPrincipale();
        const int id = s.GetValoreAccessorio(205) == 567 ? 1140346 : 1140345;
        if (!silenzioso) Mostra(theTextTable.Text(id), QString(), MsgIcon::None);
        ComponiNote(s.Risultato);
        s.PressioniOk = false;
        return false;
    }
    ComponiNote(s.Risultato);
    Vista().AvvisaFinestraPrincipale();
    s.PressioniOk = true;
    return true;
}

void CSelezioneStatico::OnVentilatoreCambiato() {
    // Silent, because the change came from a fan and not from a choice made here.
    if (sezione_.IsValida()) ControllaPressioni(true);
}

// ---- The filter banks -----------------------------------------------------------------------------------

int CSelezioneStatico::OpzioneBanco(int lato, int valore) {
    for (const ClasseBanco& c : kClassiBanco)
        if ((lato == 0 ? c.esterna : c.espulsa) == valore) return c.banco;
    return 0;
}

void CSelezioneStatico::DimensionaBanco(int lato) {
    CRecupStaticoSect& s = sezione_;
    const LatoBanco& l = kLati[lato == 0 ? 0 : 1];
    CFiltriACellaRec& b = lato == 0 ? s.FiltroRec : s.FiltroRecEsp;
    const SRecuResult& r = s.Risultato;
    b.AltezzaBanco = s.COSTRUTTORE == kERI ? s.GetAltezzaRecuperatore() - 100 : r.rALTEZZA;
    // Two exchangers 600 long give 2 x 600 + 100 = 1300.
    b.BaseBanco = double(r.rNUMREC) * r.rLUNGHEZZA + 100;
    // Both banks take the outdoor-air flow.
    b.PortataBanco = FinitoOZero(s.PORTESTERNA);
    b.SetPosizione(s.GetPosizione());
    b.Tipo = s.GetValoreAccessorio(l.cella) == l.valoreCella ? 1 : 12;
    const int classe = s.GetValoreAccessorio(l.classe);
    const int opzione = OpzioneBanco(lato, classe);
    // A class without a match puts the bank on value 2, and IdPerdite below becomes 103.
    if (!b.SetValoreAccessorio(1, opzione != 0 ? opzione : 2))
        qCWarning(lcSelezioneStatico)
            << "plate exchanger: the catalogue has no value" << (opzione != 0 ? opzione : 2)
            << "for option 1 of the filter bank of side" << lato;
    // The class number is cut before the cell number is added and the sum is cut again: 40.7 and
    // 3.5 give 40 + 3.5, so 43.
    b.IdPerdite = opzione != 0 ? int(std::trunc(std::trunc(NumeroValore(s, classe)) +
                                                NumeroValore(s, s.GetValoreAccessorio(l.cella))))
                               : 103;
    b.CalcBancoFiltrante();
    b.GetPerditaCarico(0);
    // Asked after the bank is calculated, since area and state come from its present size. A
    // layout 1 bank that has no area or reports a dirty filter falls back to layout 12, and the
    // section's cell option and the view follow.
    if (b.Tipo == 1 && (b.AreaFiltrante == 0 || b.IsFiltroSporco())) {
        b.Tipo = 12;
        ImpostaValoreDaGriglia(s, l.cella, l.ripiego);
        Vista().SetValoreAccessorio(l.cella, l.ripiego);
        // The fallback's number is added to the index already found: 43 with a fallback number of
        // 5 becomes 48.
        if (b.IdPerdite > 0) b.IdPerdite += int(std::trunc(NumeroValore(s, l.ripiego)));
        // Area and pressure drop still belong to layout 1 at this point, so both are worked out
        // again.
        b.CalcBancoFiltrante();
        b.GetPerditaCarico(0);
    }
}

// ---- Document hints -------------------------------------------------------------------------------------

bool CSelezioneStatico::RiprendiPosizione() {
    CRecupStaticoSect& s = sezione_;
    Vista().Suggerimento(1112);
    Vista().Suggerimento(1111);
    s.ConFiltroRec = s.GetValoreAccessorio(152) != 550;
    s.ConFiltroRecEsp = s.GetValoreAccessorio(206) != 572;
    if (s.POS < 0) return false;
    // Position and code are copied before OnCalcola and OnRisultatoScelto run, since a new choice
    // overwrites the section's result.
    const int pos = s.POS;
    // The stored model code names the exchanger: a changed list (catalogue,
    // prices, component) may hold it at another place.
    const QString salvato =
        (s.CodiceSalvato.trimmed().isEmpty() ? s.Risultato.Codice() : s.CodiceSalvato).trimmed();
    auto codice = [this](int k) {
        // Cut by the same CodiceLimitato for every candidate, so codes are compared in one form.
        // The result is dereferenced unchecked: test RisultatoLista(k) before calling.
        return CRecupStaticoSect::CodiceLimitato(RisultatoLista(k)->Codice()).trimmed();
    };
    riprendendo_ = true;
    OnCalcola();
    riprendendo_ = false;
    if (fine_ != FineSelezioneStatico::Successo || risultati_.empty()) return false;
    // A position beyond the grid's rows starts from result 0; the code comparison below can still
    // move it.
    int r = pos < int(righe_.size()) ? pos : 0;
    if (!salvato.isEmpty() && RisultatoLista(r) && codice(r) != salvato) {
        int trovato = -1;
        // Goes through the grid's rows, so a result hidden from the grid is not picked, and of
        // several with the same code the cheapest wins.
        for (const RigaGrigliaStatico& g : righe_)
            if (RisultatoLista(g.risultato) && codice(g.risultato) == salvato) {
                trovato = g.risultato;
                break;
            }
        if (trovato >= 0) {
            qCInfo(lcSelezioneStatico) << "plate exchanger: the stored exchanger" << salvato << "is result"
                                       << trovato << "now, not" << r;
            r = trovato;
        } else {
            qCWarning(lcSelezioneStatico)
                << "plate exchanger: the stored exchanger" << salvato << "is no longer offered; result" << r
                << "(" << RisultatoLista(r)->Codice() << ") taken";
        }
    }
    // Set again for the choice itself: OnRisultatoScelto then notes the front sections instead of
    // inserting them.
    riprendendo_ = true;
    OnRisultatoScelto(r);
    riprendendo_ = false;
    if (r < NumeroRisultati() && !righe_.empty()) {
        auto riga = std::find_if(righe_.begin(), righe_.end(),
                                 [r](const RigaGrigliaStatico& g) { return g.risultato == r; });
        SpuntaRiga(riga == righe_.end() || r == 0 ? 1 : int(riga - righe_.begin()) + 1);
    }
    AggiornaRisultatoVerifica();
    return s.POS == r;
}

void CSelezioneStatico::OnUnitaCambiata(bool modificheUnita) {
    CRecupStaticoSect& s = sezione_;
    // An exhaust flow of 0 counts as not yet set, and both flows are then taken from the unit
    // before any recalculation uses them.
    if (s.PORTESPULSA == 0 && s.Offerta) {
        s.PORTESPULSA = s.Offerta->GetPortata(-1);
        s.PORTESTERNA = s.Offerta->GetPortata(99);
        Vista().SezioneAControlli();
    }
    if (modificheUnita || s.MacchinaCambiata) {
        OnCalcola();
        return;
    }
    // Without a recalculation the results stand, but the efficiency limit and the ECO flag are the
    // unit's, so the marking is worked out afresh.
    for (RigaGrigliaStatico& g : righe_)
        if (const SRecuResult* c = RisultatoLista(g.risultato)) g.gialla = SottoLimiteErP(*c);
    Vista().GrigliaCambiata();
}

// ---- After a load ---------------------------------------------------------------------------------------

void RiprendiSelezioneStaticoCaricata(CBaseSect& sezione) {
    if (sezione.IdSezione != SezRecuperatoreStatico) return;
    auto* s = dynamic_cast<CRecupStaticoSect*>(&sezione);
    if (!s) return;
    s->Selezione().RiprendiPosizione();
}

} // namespace zan
