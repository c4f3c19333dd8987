// The rotary wheel's result grid and result choice: the rows of the
// candidates, the chosen wheel copied into the section and the unit, the
// filter banks sized to it, the motor texts and the warning text.
#include "sections/recovery/rotary/selection/SelezioneRotativo.h"

#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/recovery/rotary/RecupRotativoSect.h"
#include "sections/recovery/selection/GrigliaRisultati.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

// Works with two lists: candidati_ holds the results in the order a run accepted them, righe_ the
// visible rows after sorting, each carrying the index of its candidate. A choice travels as that
// candidate index through OnRisultatoScelto and ApplicaRisultato into Risultato, POSIZIONE and the
// unit. The banks, motor texts and warnings of a choice are derived from Risultato, so the copy
// has to come first. RiprendiPosizione starts a new run and then looks for the stored wheel in its
// rows.
Q_DECLARE_LOGGING_CATEGORY(lcSelezioneRotativo)

namespace zan {

namespace {

QString Numero(double x, int decimali) {
    return FormatNumber(FinitoOZero(x), decimali);
}

// The number the catalogue attaches to a value of the section's options.
double NumeroValore(const CBaseSect& s, int valore) {
    // A value the catalogue map does not hold counts as 0, so a sum built from these numbers just
    // lacks that share.
    const auto v = s.ValoriAccessori.constFind(valore);
    return v == s.ValoriAccessori.constEnd() ? 0.0 : FinitoOZero(v->val2);
}

// The filter classes of the outdoor side (option 171), the exhaust side
// (option 207) and the bank's own option 1.
struct ClasseBanco {
    int esterna, espulsa, banco;
};
// Each row pairs the class values of the two sides with one bank value: 460 outdoors and 575 on
// the exhaust side both give 3.
constexpr ClasseBanco kClassiBanco[] = {
    {460, 575, 3},   {458, 573, 1},   {459, 574, 2},   {614, 618, 602}, {615, 619, 603},
    {616, 620, 604}, {617, 621, 605}, {663, 665, 659}, {670, 672, 666},
};

// The value of one of the section's options, set as the option grid sets
// it (the value and its catalogue data into the option map) without the
// section's own rules for a changed option: those would compute the bank's
// curve again, which the caller is adding to.
bool ImpostaValoreDaGriglia(CBaseSect& s, int opzione, int valore) {
    const auto it = s.Accessori.find(opzione);
    const auto v = s.ValoriAccessori.constFind(valore);
    // Settled before the first write: an option the section lacks, an unknown value or a value of
    // another option leaves the map as it was.
    if (it == s.Accessori.end() || v == s.ValoriAccessori.constEnd() || v->idAccessorio != opzione)
        return false;
    it->valore = valore;
    it->prezzo = v->prezzo;
    it->minuti = v->minuti;
    it->idDescrDiBa = v->idDescrDiBa;
    it->valoreExtra = v->val1;
    return true;
}

// What the two banks differ in.
struct LatoBanco {
    // classe and cella are option numbers; valoreCella is the value of cella that gives a bank of
    // Tipo 1, ripiego the value set when such a bank does not work out.
    int classe, cella, valoreCella, ripiego;
};
constexpr LatoBanco kLati[] = {{171, 219, 644, 645}, {207, 220, 646, 647}};

} // namespace

// ---- The grid -------------------------------------------------------------------------------------------

double CSelezioneRotativo::EfficienzaEco(const SRecuResult& r) {
    return r.rRENDERP > 0 ? r.rRENDERP : r.rRENDLATO1;
}

// 67 applies only when there is a unit and its IsErP2016Valido() is false; a section without a
// unit gets 73. AggiornaAvvisi picks its text by comparing with exactly 67, so a changed limit has
// to be followed there.
double CSelezioneRotativo::LimiteErP() const {
    const COffer* u = sezione_.Offerta;
    return u && !u->IsErP2016Valido() ? 67 : 73;
}

bool CSelezioneRotativo::SottoLimiteErP(const SRecuResult& r) const {
    const COffer* u = sezione_.Offerta;
    if (!u || !u->ECO) return false;
    // Rounded before the comparison: against 73, a figure of 72.96 becomes 73.0 and passes, while
    // 72.94 becomes 72.9 and is marked.
    return RoundTo(FinitoOZero(EfficienzaEco(r)), 1) < LimiteErP();
}

// Builds the rows anew, so earlier ticks are lost and the caller sets them again. The figures are
// copied into the cells, which is why corrections to the candidates have to be done before.
void CSelezioneRotativo::FillGrigliaRisultati() {
    CRecupRotativoSect& s = sezione_;
    righe_.clear();
    const bool estate = s.IsCalcoloEstate();
    for (int k = 0; k < NumeroCandidati(); ++k) {
        const SRecuResult& c = *candidati_[std::size_t(k)];
        // A candidate with no wheels gets no row but keeps its place in candidati_, so row and
        // candidate numbers can differ even before the sort.
        if (c.rNUMREC == 0) continue;
        RigaGrigliaRotativo riga;
        riga.candidato = k;
        riga.prezzo = RoundTo(FinitoOZero(c.rPREZZO), 2);
        riga.gialla = SottoLimiteErP(c);
        auto cella = [&riga](int col, double x, int decimali = 2) {
            riga.valori[std::size_t(col)] = RoundTo(FinitoOZero(x), decimali);
            riga.celle[std::size_t(col)] = Numero(x, decimali);
        };
        // The main season's figures and the other season's, in the winter
        // and summer blocks of the grid.
        struct Blocco {
            double potenza, dpEst, dpEsp, prima, terza, t, ur;
        };
        const Blocco principale{c.rPOTENZA,   double(c.rDPESTERNA), double(c.rDPESPULSA), c.rRENDIMENTO,
                                c.rRAPPTEMP1, c.rTESTERNAR,         c.rURESTERNAR};
        const Blocco altra{c.rPOTENZAEST,          double(c.rDPESTERNAEST), double(c.rDPESPULSAEST),
                           c.rRENDIMENTOEST,       c.rRAPPTEMP1EST,         c.rTESTERNAEST,
                           double(c.rURESTERNAEST)};
        // In a summer run the main figures are the summer ones: rPOTENZA goes to column 14 and
        // rPOTENZAEST to column 4. In a winter run it is the other way round.
        const Blocco& inverno = estate ? altra : principale;
        const Blocco& estivo = estate ? principale : altra;
        riga.celle[kColSpunta] = QStringLiteral("0");
        riga.celle[kColModello] = c.rMODELLO.trimmed();
        cella(3, c.rNUMREC, 0);
        cella(4, inverno.potenza);
        cella(5, inverno.dpEst);
        cella(6, inverno.dpEsp);
        cella(7, inverno.prima);
        riga.celle[kColCandidato] = QString::number(k);
        riga.valori[kColCandidato] = k;
        cella(kColPrezzo, c.rPREZZO);
        cella(10, inverno.terza);
        cella(11, inverno.t);
        cella(12, inverno.ur, 0);
        cella(14, estivo.potenza);
        cella(15, estivo.dpEst);
        cella(16, estivo.prima);
        cella(17, estivo.terza);
        cella(18, estivo.t);
        cella(19, estivo.ur, 0);
        cella(kColEco, EfficienzaEco(c));
        righe_.push_back(std::move(riga));
    }
    // No rows counts as a calculation error, also when there are candidates but each has rNUMREC
    // 0.
    s.SetErroreCalcolo(righe_.empty());
    OrdinaPerPrezzo(righe_);
    Vista().GrigliaCambiata();
}

bool CSelezioneRotativo::SpuntaRiga(int riga) {
    if (!SpuntaSoloRiga(righe_, riga, kColSpunta)) return false;
    Vista().GrigliaCambiata();
    return true;
}

// Returns the candidate index for OnRisultatoScelto and applies nothing itself; -1 stands for
// another column or a row that could not be ticked. riga counts from 1, so row 1 is righe_[0].
int CSelezioneRotativo::ClickCella(int riga, int colonna) {
    if (colonna != kColSpunta || !SpuntaRiga(riga)) return -1;
    return righe_[std::size_t(riga - 1)].candidato;
}

int CSelezioneRotativo::SelezionaPrimaRiga(int modo) {
    const int p = sezione_.POSIZIONE;
    const int n = int(righe_.size());
    if (p != -1 && p >= 0 && p + 1 < n) {
        righe_[std::size_t(p)].spuntata = false;
        righe_[std::size_t(p)].celle[kColSpunta] = QStringLiteral("0");
    }
    // Only modo 3 ticks the first row and returns its candidate. Other modes and an empty grid
    // give -1, which ApplicaRisultato takes as no choice.
    if (modo != 3 || righe_.empty()) return -1;
    righe_.front().spuntata = true;
    righe_.front().celle[kColSpunta] = QStringLiteral("1");
    return righe_.front().candidato;
}

// ---- The choice
// -----------------------------------------------------------------------------------------------

int CSelezioneRotativo::OnRisultatoScelto(int indice, int) {
    CRecupRotativoSect& s = sezione_;
    // Has to go first, because the bank sizes and the warnings below read the new Risultato. For
    // an index without a candidate it sets POSIZIONE to -1, and banks, warnings and unit then stay
    // untouched.
    ApplicaRisultato(indice);
    // Without a candidate there is no wheel to size the banks for.
    if (!Candidato(indice)) return 1;
    DimensionaBanco(0);
    DimensionaBanco(1);
    AggiornaAvvisi(s.Risultato);
    if (s.Offerta) {
        s.Offerta->UpdateVentViewsEx(true, 0, 1);
        s.Offerta->UpdateVentViewsEx(false, 1, 1);
    }
    Vista().AvvisaFinestraPrincipale();
    return 1;
}

void CSelezioneRotativo::ApplicaRisultato(int indice) {
    CRecupRotativoSect& s = sezione_;
    const SRecuResult* c = Candidato(indice);
    if (!c) {
        // -1 is the regular way to drop the choice and is not logged, unlike other indices outside
        // the list. In both cases only POSIZIONE changes.
        if (indice != -1)
            qCWarning(lcSelezioneRotativo) << "rotary wheel: candidate" << indice << "is not in the list of"
                                           << NumeroCandidati() << "; no wheel chosen";
        s.POSIZIONE = -1;
        return;
    }
    s.POSIZIONE = indice;
    // The whole candidate: its main season and everything else it carries,
    // so that nothing of an earlier wheel stays behind.
    s.Risultato = *c;

    // The other season's figures, each in the field of the same figure of
    // the main season; the outlet states in the record's outlet fields.
    SRecuResult v;
    // v starts as a fresh record, so a figure not copied below keeps the record's default and not
    // one of an earlier choice.
    v.rDPESTERNA = c->rDPESTERNAEST;
    v.rDPESPULSA = c->rDPESPULSAEST;
    v.rVESTERNA = c->rVESTERNAEST;
    v.rVESPULSA = c->rVESPULSAEST;
    v.rXESTERNA = c->rXESTERNAEST;
    v.rXESPULSA = c->rXESPULSAEST;
    v.rPOTENZA = c->rPOTENZAEST;
    v.rPOTENZA2 = c->rPOTENZA2EST;
    v.rRENDLATO1 = c->rRENDLATO1EST;
    v.rRENDLATO2 = c->rRENDLATO2EST;
    v.rRENDIMENTO = c->rRENDIMENTOEST;
    v.rRENDIMENTO2 = c->rRENDIMENTO2EST;
    v.rRAPPTEMP1 = c->rRAPPTEMP1EST;
    v.rRAPPTEMP2 = c->rRAPPTEMP2EST;
    v.rVALORE17 = c->rVALORE17;
    v.rDPESTERNAREALE = RoundTo(c->rDPESTERNAREALEEST, 2);
    v.rDPESPULSAREALE = RoundTo(c->rDPESPULSAREALEEST, 2);
    v.rTESTERNA = c->rTESTERNAEST;
    v.rURESTERNA = c->rURESTERNAEST;
    v.rTESPULSA = c->rTESPULSAEST;
    v.rURESPULSA = c->rURESPULSAEST;
    // Model, size, weight, price and motor belong to the wheel and not to a season, so both
    // records carry the same ones.
    v.rMODELLO = c->rMODELLO;
    v.rVALIDO = c->rVALIDO;
    v.rALTEZZA = c->rALTEZZA;
    v.rLUNGHEZZA = c->rLUNGHEZZA;
    v.rDIAMETRO = c->rDIAMETRO;
    v.rPESO = c->rPESO;
    v.rPREZZO = c->rPREZZO;
    v.rNUMREC = c->rNUMREC;
    v.rVALORE32 = c->rVALORE32;
    v.rMOTORE = c->rMOTORE;
    v.rPOTMOTORE = c->rPOTMOTORE;
    v.rVALORE84 = c->rVALORE84;
    v.rCORRMOTORE = c->rCORRMOTORE;
    s.RisultatoVerifica = v;

    if (COffer* u = s.Offerta) {
        u->TEMPINVESTERNA = s.TEMPESTERNA;
        u->UMINVESTERNA = s.URESTERNA;
        u->TEMPINVRICIR = s.TEMPESPULSA;
        u->UMINVRICIR = s.URESPULSA;
        u->TEMPESTESTERNA = s.TEMPESTEST;
        u->UMESTESTERNA = s.UMESTEST;
        u->TEMPESTRICIR = s.TEMPESTRIC;
        u->UMESTRICIR = s.UMESTRIC;
        u->PORTINVESTERNA = u->PORTESTESTERNA = s.PORTESTERNA;
        // What the outdoor flow does not cover is recirculated: 10000 from GetPortata(99) and
        // PORTESTERNA 3000 give 7000 in both seasons. CalcTrattamenti comes after the last
        // assignment so that it finds all the new states.
        u->PORTINVRICIR = u->PORTESTRICIR = u->GetPortata(99) - s.PORTESTERNA;
        u->CalcTrattamenti();
    }
    AggiornaDatiMotore();
    Vista().SezioneAControlli();
}

void CSelezioneRotativo::AggiornaDatiMotore() {
    CRecupRotativoSect& s = sezione_;
    s.MotoreTensione.clear();
    s.MotoreFrequenza.clear();
    s.MotoreCorrente.clear();
    s.MotorePotenza = 0;
    // Splits the motor text at a separator that depends on the maker. For Ditta 1, "400/50" gives
    // voltage 400 and frequency 50. For the others the part up to the first space is dropped and
    // the rest split at the next one, so "M1 400 50" gives the same pair.
    QString t = s.Risultato.Motore();
    QString separatore = QStringLiteral("/");
    if (s.Ditta != 1) {
        const qsizetype b = t.indexOf(u' ');
        if (b >= 0) t = t.mid(b + 1);
        separatore = QStringLiteral(" ");
    }
    const qsizetype p = t.indexOf(separatore);
    if (p >= 0) {
        s.MotoreTensione = t.left(p);
        s.MotoreFrequenza = t.mid(p + separatore.size());
    } else {
        // A text without the separator goes whole into the frequency field, and the voltage stays
        // empty.
        s.MotoreFrequenza = t;
    }
    s.MotorePotenza = FinitoOZero(s.Risultato.rPOTMOTORE);
    s.MotoreCorrente = QString::asprintf("%.2f", FinitoOZero(s.Risultato.rCORRMOTORE));
}

// Builds the text from nothing, one warning per line. It is set even when no line came up, which
// clears the warnings of the wheel before.
QString CSelezioneRotativo::AggiornaAvvisi(SRecuResult r) {
    const CRecupRotativoSect& s = sezione_;
    const COffer* u = s.Offerta;
    QStringList righe;
    if (r.rNUMAVVISI > 0) righe << r.Avvisi();
    if (r.rDIAMETRO >= 2500 && u && u->TIPOTRASPORTO >= 1 && u->TIPOTRASPORTO <= 3) {
        const int id = 15631 + u->TIPOTRASPORTO;
        righe << (Jov() ? theTextTableEdition.Text(id) : theTextTable.Text(id));
    }
    if (SottoLimiteErP(r)) righe << theTextTable.Text(LimiteErP() == 67 ? 157390 : 157391);
    if (u) {
        const double d1 = u->GetPortata(99) - s.PORTESTERNA;
        const double d2 = u->GetPortata(-1) - s.PORTESPULSA;
        // Compares the air that bypasses the wheel on the two sides: unit flows of 10000 and 9000
        // with 3000 through each side of the wheel leave 7000 and 6000, which replace (V1) and
        // (V2).
        if (d1 != d2) {
            QString t = theTextTable.Text(157393);
            ReplaceText(QStringLiteral("(V1)"), t, QString::asprintf("%.0f", FinitoOZero(d1)));
            ReplaceText(QStringLiteral("(V2)"), t, QString::asprintf("%.0f", FinitoOZero(d2)));
            righe << t;
        }
    }
    ImpostaAvvisi(righe.join(u'\n'));
    return avvisi_;
}

// Judges the existing rows again without a new run; their order and ticks stay. The warning text
// is cleared when the grid is empty or POSIZIONE has no candidate.
void CSelezioneRotativo::AggiornaColoriEAvvisi() {
    for (RigaGrigliaRotativo& r : righe_)
        if (const SRecuResult* c = Candidato(r.candidato)) r.gialla = SottoLimiteErP(*c);
    Vista().GrigliaCambiata();
    const SRecuResult* c = righe_.empty() ? nullptr : Candidato(sezione_.POSIZIONE);
    if (c)
        AggiornaAvvisi(*c);
    else
        ImpostaAvvisi(QString());
}

// rVALIDO at -1 tells RiprendiPosizione that there is nothing to restore. With ricalcola the new
// run may choose its first row at once, so POSIZIONE need not stay at -1.
void CSelezioneRotativo::AzzeraScelta(bool ricalcola) {
    sezione_.POSIZIONE = -1;
    sezione_.Risultato.rVALIDO = -1;
    righe_.clear();
    Vista().GrigliaCambiata();
    if (ricalcola) OnCalcola();
}

bool CSelezioneRotativo::RiprendiPosizione() {
    CRecupRotativoSect& s = sezione_;
    // This test and the copy of POSIZIONE come before the run, because OnCalcola sets rVALIDO to
    // -1 itself and may choose a wheel of its own.
    if (s.Risultato.rVALIDO == -1) return false;
    int i = s.POSIZIONE;
    OnCalcola();
    const int n = int(righe_.size());
    if (i < 0 || i >= n) i = 0;
    // The stored model text, where the row kept one, names the wheel: a
    // changed list (catalogue, prices, component) may hold it elsewhere.
    const QString salvato = s.ModelloSalvato.trimmed();
    if (!salvato.isEmpty() && Candidato(i)) {
        auto modello = [&](int k) {
            return CRecupRotativoSect::ModelloLimitato(Candidato(k)->rMODELLO).trimmed();
        };
        if (modello(i) != salvato) {
            int trovato = -1;
            // The search goes through the rows, so a candidate without a row is not picked, and of
            // several wheels with the same model text the first in grid order wins.
            for (const RigaGrigliaRotativo& r : righe_)
                if (modello(r.candidato) == salvato) {
                    trovato = r.candidato;
                    break;
                }
            if (trovato >= 0) {
                qCInfo(lcSelezioneRotativo) << "rotary wheel: the stored wheel" << salvato << "is candidate"
                                            << trovato << "now, not" << i;
                i = trovato;
            } else {
                qCWarning(lcSelezioneRotativo)
                    << "rotary wheel: the stored wheel" << salvato << "is no longer offered; candidate" << i
                    << "(" << modello(i) << ") taken";
            }
        }
    }
    // Covers runs that ended without a wheel. One that stops early empties candidati_ but leaves
    // the rows, so the row count alone would not tell.
    if (i >= NumeroCandidati() || n == 0) return false;
    OnRisultatoScelto(i);
    for (RigaGrigliaRotativo& r : righe_) {
        r.spuntata = false;
        r.celle[kColSpunta] = QStringLiteral("0");
    }
    auto riga = std::find_if(righe_.begin(), righe_.end(),
                             [i](const RigaGrigliaRotativo& r) { return r.candidato == i; });
    if (riga == righe_.end() && i >= 1 && i <= n) riga = righe_.begin() + (i - 1);
    if (riga != righe_.end()) {
        riga->spuntata = true;
        riga->celle[kColSpunta] = QStringLiteral("1");
    }
    Vista().GrigliaCambiata();
    return true;
}

// ---- The filter banks
// ---------------------------------------------------------------------------------------------

int CSelezioneRotativo::OpzioneBanco(int lato, int valore) {
    // 0 means that the class is not in the table; DimensionaBanco then sets bank value 2 and
    // IdPerdite 103. Side 0 with 458 and side 1 with 573 both give 1.
    for (const ClasseBanco& c : kClassiBanco)
        if ((lato == 0 ? c.esterna : c.espulsa) == valore) return c.banco;
    return 0;
}

void CSelezioneRotativo::DimensionaBanco(int lato) {
    CRecupRotativoSect& s = sezione_;
    const LatoBanco& l = kLati[lato == 0 ? 0 : 1];
    CFiltriACellaRec& b = lato == 0 ? s.FiltroRec : s.FiltroRecEsp;
    const int altezza = s.Risultato.rALTEZZA;
    // Whole-number halving: a wheel height of 1251 gives 625 - 100 = 525, while the base is the
    // full 1251.
    b.AltezzaBanco = altezza / 2 - 100;
    b.BaseBanco = altezza;
    // Both banks take the outdoor-air flow.
    b.PortataBanco = FinitoOZero(s.PORTESTERNA);
    b.SetPosizione(s.GetPosizione());
    b.Tipo = s.GetValoreAccessorio(l.cella) == l.valoreCella ? 1 : 12;
    const int classe = s.GetValoreAccessorio(l.classe);
    const int opzione = OpzioneBanco(lato, classe);
    if (!b.SetValoreAccessorio(1, opzione != 0 ? opzione : 2))
        qCWarning(lcSelezioneRotativo)
            << "rotary wheel: the catalogue has no value" << (opzione != 0 ? opzione : 2)
            << "for option 1 of the filter bank of side" << lato;
    // The catalogue numbers of the class value and the cell value are added and the fraction is
    // cut: 12 and 20.5 give 32.
    b.IdPerdite =
        opzione != 0
            ? int(std::trunc(NumeroValore(s, classe) + NumeroValore(s, s.GetValoreAccessorio(l.cella))))
            : 103;
    b.CalcBancoFiltrante();
    b.GetPerditaCarico(0);
    // A Tipo 1 bank that ends without filter area or with IsFiltroSporco() true becomes Tipo 12.
    // The cell option follows in the section and through the view, and the bank is calculated
    // again because its results belong to the old type.
    if (b.Tipo == 1 && (b.AreaFiltrante == 0 || b.IsFiltroSporco())) {
        b.Tipo = 12;
        ImpostaValoreDaGriglia(s, l.cella, l.ripiego);
        Vista().SetValoreAccessorio(l.cella, l.ripiego);
        if (b.IdPerdite > 0) b.IdPerdite += int(std::trunc(NumeroValore(s, l.ripiego)));
        b.CalcBancoFiltrante();
        b.GetPerditaCarico(0);
    }
}

// ---- After a load
// -----------------------------------------------------------------------------------------------

void RiprendiSelezioneCaricata(CBaseSect& sezione) {
    if (sezione.IdSezione != SezRecuperatoreRotativo) return;
    auto* s = dynamic_cast<CRecupRotativoSect*>(&sezione);
    if (!s) return;
    // The form selects again only once the unit has its machine: without one
    // the stored choice stays as it was read.
    if (s->Offerta && s->Offerta->IDMacchina == -1) return;
    // The flags are false only for the values 551 and 576, and are set before the selection is
    // restored. A section without a unit gets this far too; the run's checks then fail and no
    // wheel is restored.
    s->ConFiltroRec = s->GetValoreAccessorio(171) != 551;
    s->ConFiltroRecEsp = s->GetValoreAccessorio(207) != 576;
    s->Selezione().RiprendiPosizione();
}

} // namespace zan
