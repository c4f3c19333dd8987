// The option rules of the fan selection view, the maker and series changes,
// the arrangement controls (share, fan wall, PMBlue, inverted fan) and the
// document hints the view answers.
//
// Options are read from the section; locks and values go through the
// view's option grid (Blocca, Sblocca, Imposta, Fissa). To fix an option is
// to lock it and then set it.
#include "foundation/util/Numbers.h"
#include "sections/fans/VentilSelezione.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/fans/VentErP.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/FanRefresh.h"
#include "sections/framework/PageRules.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/ViewServices.h"

#include <cmath>
#include <initializer_list>

namespace zan {

namespace {

// Linear search over a short braced list. An empty list gives false.
bool among(int v, std::initializer_list<int> valori) {
    for (int x : valori)
        if (x == v) return true;
    return false;
}

QString T(int id) {
    return theTextTable.Text(id);
}

bool linea2() {
    return GetLineaProdotto() == 2;
}

// The default motor margins M2, M3 and M4 of [MOLTIPLICATORI_VARI] (its
// second to fourth values); 0 when the value is not a finite number.
double margine(int n) {
    // n is the one-based place in the list while the container is zero-based, so margine(2) reads
    // index 1. It must be at least 1, because 0 would wrap round in size_t. The callers here pass
    // 2, 3 or 4.
    const double v = theCatalogoSezioni().MoltiplicatoriVari()[size_t(n - 1)];
    return std::isfinite(v) ? v : 0.0;
}

// Control ids the rules name that have no name of their own elsewhere.
constexpr int kTitoloTipoMotore = ctlvent::TitoloTipoMotore;
constexpr int kPlug = opzvent::PlugFan;

// The maker caption and the "Seleziona" button have texts of their own: the
// numbers the form used to share belong to other pages' texts.
constexpr int kTestoProduttore = 14592, kTestoSeleziona = 14593;

} // namespace

// ---- Helpers ------------------------------------------------------------------------

int CVentilSelezione::costruzione() const {
    // With no offer the result is 0, so the tests against construction 2 and construction 4 both
    // fail and the ordinary rules apply.
    return sezione_.Offerta ? sezione_.Offerta->Costruzione : 0;
}

// Construction 2 swaps which of two options is open: Gemellare is locked and VarianteDoppio
// released, the mirror image of Regola209e186. The share controls belong to the Gemellare
// arrangement, so they are hidden as well.
void CVentilSelezione::regolaCostruzione2() {
    Blocca(opzvent::Gemellare);
    Sblocca(opzvent::VarianteDoppio);
    Sblocca(opzvent::GiuntoMandata);
    controlli.Mostra(ctlvent::TitoloPercentuale, false);
    controlli.Mostra(ctlvent::Percentuale, false);
    controlli.Mostra(ctlvent::TitoloPercentuale2, false);
    // This has to follow the release of VarianteDoppio above. Fissa locks before it sets, so a
    // plug fan ends with the option locked at 509, while other kinds keep it open.
    if (Opzione(opzvent::GenereVentilatore) == kPlug) Fissa(opzvent::VarianteDoppio, 509);
    Fissa(opzvent::MotoriPerVentilatore, opzvent::UnMotore);
}

// With a view attached the hint and its unita flag go through it. Without one the hint is
// broadcast with no sender and unita is not used. FanViewRefresh is then also handed straight to
// OnUpdate, so that the joint and option 178 rules still run with no window.
void CVentilSelezione::inviaHint(long n, bool unita) {
    if (vista_) {
        vista_->InviaHint(n, unita);
        return;
    }
    updateHints().UpdateAllViews(nullptr, n);
    if (n == hint::FanViewRefresh) OnUpdate(n, nullptr);
}

// ---- First showing and texts --------------------------------------------------------

void CVentilSelezione::OnInitialUpdate() {
    griglia.SetRowCount(0);
    griglia.SetColCount(kColonneGriglia);
    InitGriglia();
    // Column 7 is the efficiency; the working columns 8 to 13 and 15 to 32
    // get width 0. Columns 33 to 36 are hidden by the view and keep theirs.
    griglia.SetValue(0, 7, QStringLiteral("\u03B7"));
    for (int c = 8; c <= 32; ++c)
        if (c != 14) griglia.SetColWidth(c, 0);
    controlli[ctlvent::Portata].colore = QColor(255, 0, 0);
    for (int id : {ctlvent::Riepilogo, ctlvent::Avviso1, ctlvent::Energia})
        controlli[id].grassetto = true;
    // The lists must be filled before anything selects in them or reads them back. MostraValori
    // then shows the section, and the two change handlers apply the locks. OnCambioOpzione does
    // nothing without an option grid, whereas OnCambioProduttore runs its rules either way.
    InitTesti();
    MostraValori();
    OnCambioOpzione(2, 1);
    OnCambioProduttore(true);
    // Product line 2 has no fan walls. On line 1 the maker change above has
    // shown or reset the fan wall; resetting it here would lose a stored one.
    if (linea2()) {
        controlli.Mostra(ctlvent::Inverti, false);
        RegolaResetZWall();
    }
    if (vista_) vista_->MostraControlli();
}

void CVentilSelezione::InitTesti() {
    RiempiProduttori(short(controlli.produttore.Dato()));
    SelezioneVentil& m = controlli.tipoMotore;
    m.Svuota();
    // Each entry pairs a text id with the data value that the rules test. Code must select and
    // compare by data, not by text number: SelezionaDato(1) picks text 14050 even though 14055
    // heads the list.
    for (auto [testo, dato] :
         {std::pair{14055, 0}, {14050, 1}, {14065, 2}, {14060, 3}, {14070, 4}, {14072, 5}, {14075, 6}})
        m.Aggiungi(T(testo), dato);
    RiempiSerie();
    for (auto [id, testo] : {std::pair{1131, 14020},
                             {1134, 14021},
                             {1133, 14655},
                             {1058, 14000},
                             {1059, 14650},
                             {1060, 14660},
                             {1062, 14670},
                             {1063, 14680},
                             {1065, 14690},
                             {1188, kTestoProduttore},
                             {3, kTestoSeleziona},
                             {1132, 156840},
                             {1269, 157374},
                             {1272, 14083},
                             {1069, 18100}})
        controlli.SetTesto(id, T(testo));
    // Both controls start in their restrictive state. aggiornaRipresa enables Inverti when the
    // unit allows it, and PMBlue is shown when the maker is 3 and the series is 2.
    controlli.Abilita(ctlvent::Inverti, false);
    controlli.Mostra(ctlvent::PMBlue, false);
    if (linea2()) {
        controlli.Mostra(ctlvent::SceltaMotore, false);
        controlli.Mostra(ctlvent::Produttore, false);
    }
    SelezioneVentil& z = controlli.zWall;
    z.Svuota();
    // The data values have gaps: 7, 11, 13, 14 and 17 to 19 are not offered. Row and value
    // therefore part company after 6, the seventh entry carrying 8, so the list has to be selected
    // by data.
    for (auto [testo, dato] : {std::pair{18110, 1},
                               {18111, 2},
                               {18112, 3},
                               {18113, 4},
                               {18114, 5},
                               {18115, 6},
                               {18117, 8},
                               {18118, 9},
                               {18119, 10},
                               {18120, 12},
                               {18122, 15},
                               {18123, 16},
                               {18125, 20}})
        z.Aggiungi(T(testo), dato);
    z.SelezionaDato(1);
}

// Fills the maker list for the current fan kind and selects in it. A negative id takes the
// default, 3 for a plug fan and 0 for the others; an id of 0 or more overrides it. For a plug fan,
// -1 therefore selects 3 and 0 selects the second entry. The data values 3 and 0 are the same in
// both lists, only their order differs.
void CVentilSelezione::RiempiProduttori(short id) {
    SelezioneVentil& p = controlli.produttore;
    p.Svuota();
    int scelta = 0;
    if (Opzione(opzvent::GenereVentilatore) == kPlug) {
        controlli.Mostra(ctlvent::Produttore, true);
        p.Aggiungi(T(156880), 3);
        p.Aggiungi(T(156890), 0);
        scelta = 3;
    } else {
        controlli.Mostra(ctlvent::Produttore, false);
        p.Aggiungi(QStringLiteral("COMEFRI"), 0);
        p.Aggiungi(QStringLiteral("ZIEHL-ABEGG"), 3);
    }
    if (id >= 0) {
        if (linea2()) {
            controlli.Mostra(ctlvent::SceltaMotore, false);
            controlli.Mostra(ctlvent::Produttore, false);
        }
        scelta = id;
    }
    p.SelezionaDato(scelta);
}

// Refills the series list and keeps the previous choice by its text. Series 2 is offered only
// while the maker list stands at 3, so the maker must be filled and selected first. If series 2
// was chosen and the maker moves to 0, its text is no longer found and the selection drops to the
// first entry, whose data is 0.
void CVentilSelezione::RiempiSerie() {
    SelezioneVentil& s = controlli.serie;
    const QString prima = s.Testo();
    s.Svuota();
    s.Aggiungi(T(156850), 0);
    if (controlli.produttore.Dato() == 3) s.Aggiungi(T(156860), 2);
    if (prima.isEmpty() || !s.SelezionaTesto(prima)) s.scelta = 0;
}

// Makers other than 3 use the full designation. Maker 3 uses the fan name, and series 2 adds the
// rated voltage with no decimals, so 399.6 is shown as " 400 V" after the name.
QString CVentilSelezione::GetTestoModello(const infoFunzionamento& record) const {
    if (sezione_.ditta != 3) return record.Designazione();
    if (controlli.serie.Dato() == 2)
        return record.NomVent() + QString::asprintf(" %.0f V", FinitoOZero(record.TensioneNominale()));
    return record.NomVent();
}

// ---- Shared rules -------------------------------------------------------------------

void CVentilSelezione::RegolaResetZWall() {
    // Value 1 is the state without a fan wall. It is written to both the section and the list, so
    // that reading the controls back later does not restore the old value. A stored wall is lost
    // here, so call this only where a wall is really ruled out.
    controlli.Mostra(ctlvent::TitoloZWall, false);
    sezione_.ZWALL = 1;
    controlli.zWall.SelezionaDato(1);
    controlli.Mostra(ctlvent::ZWall, false);
}

// PMBlue, construction 2, a double fan or a Gemellare choice other than the single fan each rule
// the wall out and reset it. Otherwise the controls are shown and the stored value is left alone.
// Maker and series are not tested here, which is why OnCambioProduttore calls this only inside its
// series 2 branch.
void CVentilSelezione::RegolaVisibilitaZWall() {
    const CVentMandata& S = sezione_;
    if (S.PMBLUE || costruzione() == 2 || S.numDoppio != 0 ||
        Opzione(opzvent::Gemellare) != opzvent::UnVentilatore) {
        RegolaResetZWall();
        return;
    }
    controlli.Mostra(ctlvent::TitoloZWall, true);
    controlli.Mostra(ctlvent::ZWall, true);
}

// Maker 3 opens both options whatever the motor. For the others, 217 follows the fan kind and 211
// the motor kind. A plug fan of maker 0 with motor kind 172 ends with 217 open and 211 locked.
void CVentilSelezione::Regola217e211() {
    if (sezione_.ditta == 3) {
        Sblocca(217);
        Sblocca(211);
        return;
    }
    if (Opzione(opzvent::GenereVentilatore) == kPlug)
        Sblocca(217);
    else
        Blocca(217);
    if (among(Opzione(opzvent::GenereMotore), {154, 172}))
        Blocca(211);
    else
        Sblocca(211);
}

// The counterpart of regolaCostruzione2 for every other construction: Gemellare is open and
// VarianteDoppio locked. Construction 4 is forced to a single fan before the option is read, so
// that the branch below sees the corrected value and hides the share controls.
void CVentilSelezione::Regola209e186() {
    Sblocca(opzvent::Gemellare);
    Blocca(opzvent::VarianteDoppio);
    if (costruzione() == 4) Fissa(opzvent::Gemellare, opzvent::UnVentilatore);
    if (Opzione(opzvent::Gemellare) == opzvent::UnVentilatore) {
        controlli.Mostra(ctlvent::Percentuale, false);
        controlli.Abilita(ctlvent::Percentuale, false);
        controlli.Mostra(ctlvent::TitoloPercentuale2, false);
        controlli.Mostra(ctlvent::TitoloPercentuale, false);
        Sblocca(opzvent::MotoriPerVentilatore);
    } else {
        controlli.Mostra(ctlvent::TitoloPercentuale2, true);
        controlli.Mostra(ctlvent::Percentuale, true);
        controlli.Mostra(ctlvent::TitoloPercentuale, true);
        Fissa(opzvent::MotoriPerVentilatore, opzvent::UnMotore);
        Fissa(opzvent::GiuntoMandata, 158);
    }
    // Of the two twin values, 582 lets the user edit the share, while 581 shows it disabled.
    const int o209 = Opzione(opzvent::Gemellare);
    if (o209 == 581) controlli.Abilita(ctlvent::Percentuale, false);
    if (o209 == 582) controlli.Abilita(ctlvent::Percentuale, true);
}

// Twin fans always get 477 with the option open. A single fan is first locked at 475 and released
// only at the places tested below. Because 475 overwrites the option, the wanted value must come
// in as the argument, read before the call.
void CVentilSelezione::Regola176(int valore) {
    if (Opzione(opzvent::Gemellare) != opzvent::UnVentilatore) {
        Imposta(176, 477);
        Sblocca(176);
        return;
    }
    Fissa(176, 475);
    const CVentMandata& S = sezione_;
    const COffer* o = S.Offerta;
    const bool plug = Opzione(opzvent::GenereVentilatore) == kPlug;
    const bool inv = S.INV != 0;
    // Plug fans release the option inverted at the start of a run, inverted
    // at the last upper-level place, straight at the unit's end; the other
    // kinds the other way round at the last two.
    const bool primo = S.IsPrimaSezione() && (plug ? inv : !inv);
    // Positions count from zero, so in a unit of six sections the last one has Posizione 5.
    // Without an offer this test and the next are false, and only the first-section test can
    // release the option.
    const bool sopra = o && S.Posizione == o->GetUltimaPosSopra() - 1 && S.OnTop && (plug ? inv : !inv);
    const bool ultimo = o && S.Posizione == o->GetNumSezioni() - 1 && (plug ? !inv : inv);
    if (primo || sopra || ultimo) {
        Sblocca(176);
        // A released place does not keep 475. A housed fan in the first section with INV 0 and
        // valore 475 ends open at 477; the same fan with INV 1 in the middle of the run stays
        // locked at 475.
        Imposta(176, valore == 475 ? 477 : valore);
    }
}

// ---- Maker and series ---------------------------------------------------------------

void CVentilSelezione::OnCambioProduttore(bool produttore) {
    // The flag only decides whether the controls are read into the section first; the rules below
    // run in both cases. The locks are opened at the start and closed again branch by branch, so a
    // lock left over from the previous maker does not survive.
    if (produttore) LeggiControlli();
    CVentMandata& S = sezione_;
    RiempiSerie();
    Sblocca(opzvent::GenereMotore);
    controlli.Mostra(kTitoloTipoMotore, true);
    controlli.Mostra(ctlvent::SceltaMotore, true);
    controlli.Abilita(ctlvent::SceltaMotore, true);
    Sblocca(177);
    const int ditta = controlli.produttore.Dato();
    bool serie2 = false;
    if (ditta == 3) {
        Imposta(opzvent::GenereVentilatore, kPlug);
        controlli.Mostra(ctlvent::Serie, true);
        controlli.Mostra(ctlvent::TitoloSerie, true);
        controlli.Abilita(ctlvent::SceltaMotore, false);
        Sblocca(217);
        if (controlli.serie.Dato() == 2) {
            serie2 = true;
            // Series 2 comes with motor kind 154, so the option is fixed and the motor type
            // controls are hidden. This undoes the release and the showing done at the top of the
            // method.
            Fissa(opzvent::GenereMotore, 154);
            controlli.Mostra(kTitoloTipoMotore, false);
            controlli.Mostra(ctlvent::SceltaMotore, false);
            RegolaVisibilitaZWall();
            // Option 177 was released above and stays open only when PMBlue is on. The wall rule
            // has already run at this point and reads the same PMBLUE value.
            if (!S.PMBLUE) {
                Blocca(177);
                controlli[ctlvent::PMBlue].spuntato = false;
            }
            controlli.Mostra(ctlvent::PMBlue, true);
            if (linea2()) {
                controlli.Mostra(ctlvent::PMBlue, false);
                RegolaResetZWall();
            }
        } else {
            Imposta(opzvent::GenereMotore, 584);
        }
    } else {
        controlli.Mostra(ctlvent::Serie, false);
        controlli.Mostra(ctlvent::TitoloSerie, false);
        Sblocca(opzvent::GenereVentilatore);
        controlli.tipoMotore.SelezionaDato(1);
        Sblocca(opzvent::GenereMotore);
        Imposta(opzvent::GenereMotore, 584);
        if (Opzione(opzvent::GenereVentilatore) == kPlug)
            Sblocca(217);
        else
            Blocca(217);
    }
    // PMBlue and the fan wall exist only with series 2. The box and the section field are cleared
    // together, otherwise the next LeggiControlli could bring PMBLUE back from a box that is still
    // ticked.
    if (!serie2) {
        controlli.Mostra(ctlvent::PMBlue, false);
        controlli[ctlvent::PMBlue].spuntato = false;
        S.PMBLUE = 0;
        RegolaResetZWall();
    }
    // The motor kind is read only now, after the branches have set it. Series 2 leaves 154, so 204
    // is fixed at 565, while 211 stays open because the maker is 3. Motor kind 584 leaves both
    // open.
    const int o54 = Opzione(opzvent::GenereMotore);
    if (among(o54, {153, 584}))
        Sblocca(204);
    else
        Fissa(204, 565);
    if (ditta == 3 || !among(o54, {154, 172}))
        Sblocca(211);
    else
        Blocca(211);
    if (Opzione(opzvent::Gemellare) != opzvent::UnVentilatore) Imposta(opzvent::SerrandaMandata, 447);
    // Repeated here because the motor choice is shown again at the top of the method for every
    // product line.
    if (linea2()) {
        controlli.Mostra(ctlvent::SceltaMotore, false);
        controlli.Mostra(ctlvent::Produttore, false);
    }
    if (vista_) vista_->MostraControlli();
    // A section that is not yet valid only has its controls adjusted. For a valid one the
    // recalculation flag must be set before OnCalcola is called.
    if (S.Valida) {
        S.daRicalcolare = true;
        OnCalcola();
    }
}

// ---- Option changes -----------------------------------------------------------------

void CVentilSelezione::OnCambioOpzione(int riga, int) {
    // The changed row is read from the option grid; without one there is
    // no row to read.
    if (!griglia_) return;
    const RigaAccessorio r = LeggiRiga(*griglia_, riga);
    const int b = r.valore, c = r.accessorio;
    CVentMandata& S = sezione_;
    if (S.Offerta) S.Offerta->ResetPrezzo();
    // False means that the fan kind change also changed the maker. OnCambioProduttore and the
    // notice have then already run, so the steps below are skipped.
    if (!regolaOpzione(b, c)) return;
    if (b == 170 && S.Offerta && S.Offerta->ESECUZIONE == 1) Imposta(62, 171);
    Avvisa1036(0);
    if (ServiziVista(&S).GetFlagRidisegno()) inviaHint(hint::SectionDataChanged, false);
}

// b is the new value and c the option that changed. Several numbers serve as both, so 176 can be
// an option or a value of Disposizione. plugOpz is taken before the rules alter anything. The
// result is false only when a maker change has done the follow-up itself.
bool CVentilSelezione::regolaOpzione(int b, int c) {
    CVentMandata& S = sezione_;
    const bool plugOpz = Opzione(opzvent::GenereVentilatore) == kPlug;
    switch (c) {
    case opzvent::GenereVentilatore: {
        LeggiControlli();
        RiempiProduttori(short(controlli.produttore.Dato()));
        // The kind held by the section is compared with the new one to tell a change from a
        // repeat. Leaving the plug fan gives motor kind 584. Entering it gives 154 with series 2
        // and 584 otherwise. When neither side changes, series 2 reasserts its own value, and
        // without series 2 the -1 leaves the motor kind alone.
        const bool sceltoPlug = S.tipoVentSel == kPlug;
        const bool serie2 = controlli.serie.Dato() == 2;
        int v54 = -1;
        if (sceltoPlug && b != kPlug)
            v54 = 584;
        else if (!sceltoPlug && b == kPlug)
            v54 = serie2 ? 154 : 584;
        else if (serie2)
            v54 = b != kPlug ? 584 : 154;
        if (v54 >= 0) {
            Imposta(opzvent::GenereMotore, v54);
            controlli.tipoMotore.SelezionaDato(1);
            LeggiControlli();
        }
        // The same exchange between Gemellare and VarianteDoppio as in regolaCostruzione2 and
        // Regola209e186, reduced to what a change of fan kind needs.
        if (costruzione() == 2) {
            Blocca(opzvent::Gemellare);
            Sblocca(opzvent::VarianteDoppio);
            controlli.Mostra(ctlvent::TitoloPercentuale, false);
            controlli.Mostra(ctlvent::Percentuale, false);
            controlli.Mostra(ctlvent::TitoloPercentuale2, false);
            if (Opzione(opzvent::GenereVentilatore) == kPlug) Fissa(opzvent::VarianteDoppio, 509);
        } else {
            Blocca(opzvent::VarianteDoppio);
            Sblocca(opzvent::Gemellare);
            if (costruzione() == 4) Fissa(opzvent::Gemellare, opzvent::UnVentilatore);
            if (Opzione(opzvent::Gemellare) != opzvent::UnVentilatore) Fissa(opzvent::GiuntoMandata, 158);
        }
        Imposta(177, 479);
        // Kept before the branches overwrite the maker, to find out afterwards whether it changed.
        const short dittaPrima = S.ditta;
        if (b != kPlug) {
            if (Opzione(opzvent::Gemellare) == opzvent::UnVentilatore) {
                Sblocca(opzvent::GenereMotore);
                // Housed146 takes margin M3, the other housed kinds M2, and the plug fan M4 in the
                // branch below. With twin fans this step is skipped and incrpotenza keeps the
                // value it had.
                S.incrpotenza = margine(b == opzvent::Housed146 ? 3 : 2);
                Regola176(Opzione(176));
            } else {
                Imposta(176, 477);
                Sblocca(176);
            }
            S.ditta = 0;
            controlli.Abilita(ctlvent::SceltaMotore, true);
            Sblocca(opzvent::SerrandaMandata);
            inviaHint(hint::FanViewRefresh, true);
            Blocca(217);
        } else {
            S.incrpotenza = margine(4);
            Regola176(Opzione(176));
            S.ditta = 3;
            controlli.Abilita(ctlvent::SceltaMotore, false);
            controlli.Mostra(ctlvent::Serie, true);
            controlli.Mostra(ctlvent::TitoloSerie, true);
            Fissa(178, 482);
            Fissa(opzvent::SerrandaMandata, opzvent::NessunaSerranda);
        }
        MostraValori();
        if (S.ditta != dittaPrima) {
            if (linea2() && S.ditta == 3) {
                RiempiSerie();
                S.SERIEVENTILATORE = 2;
                controlli.serie.SelezionaDato(2);
                controlli.Mostra(ctlvent::PMBlue, false);
                controlli[ctlvent::PMBlue].spuntato = false;
                S.PMBLUE = 0;
            }
            OnCambioProduttore(true);
            Avvisa1036(0);
            // OnCambioProduttore has applied the motor, 204 and 211 rules and has recalculated a
            // valid section, so the caller must not continue with its own steps.
            return false;
        }
        if (among(Opzione(opzvent::GenereMotore), {153, 584}))
            Sblocca(204);
        else
            Fissa(204, 565);
        S.daRicalcolare = true;
        OnCalcola();
        break;
    }
    case 264:
        OnCalcola();
        break;
    case opzvent::GenereMotore: {
        // Maker 0 does not take motor kind 172 and falls back to 584. b still holds 172
        // afterwards, so the 204 and 211 rules below read the option again: here they find 584 and
        // leave both open.
        if (b == 172 && S.ditta == 0) Imposta(opzvent::GenereMotore, 584);
        controlli.tipoMotore.SelezionaDato(1);
        LeggiControlli();
        if (b == 154 && S.ditta == 3) {
            Imposta(opzvent::GenereMotore, 584);
            Sblocca(204);
        } else {
            if (S.ditta == 0 && plugOpz) OnCalcola();
            if (!among(b, {153, 584})) {
                if (among(Opzione(opzvent::GenereMotore), {153, 584}))
                    Sblocca(204);
                else
                    Fissa(204, 565);
            } else {
                Sblocca(204);
            }
        }
        if (S.ditta == 3 || !among(Opzione(opzvent::GenereMotore), {154, 172}))
            Sblocca(211);
        else
            Blocca(211);
        S.daRicalcolare = true;
        SelezionaMotori();
        if (S.ditta == 3) OnCalcola();
        break;
    }
    case 177:
        OnCalcola();
        // The speed has to come from the calculation just made. At 599 or below the option is set
        // to 480; at 600 the choice stands.
        if (S.datiFunzionamento.NFunzi() <= 599) Imposta(177, 480);
        break;
    case 124:
        // Above 18.5 kW only 321 is accepted; at exactly 18.5 the choice is free. The option is
        // corrected before the transmission is selected. If that selection fails, the label and
        // the notice are refreshed.
        if (Opzione(124) != 321 && S.motore.kw > 18.5) Imposta(124, 321);
        if (!S.SelezionaTrasmissione()) {
            if (vista_) vista_->Aggiorna(0, 0);
            Avvisa1036(0);
        }
        break;
    case 53:
        // Open only for Housed147 with a diameter above 314, so 314 itself still locks it.
        if (Opzione(opzvent::GenereVentilatore) == opzvent::Housed147 && S.diametro > 314)
            Sblocca(53);
        else
            Blocca(53);
        break;
    case opzvent::GiuntoMandata:
        if (b == 157) {
            // Value 157 is accepted where the section ends the run in the flow direction: the last
            // section with normal flow, or the first with reversed flow. Elsewhere it gives way to
            // 158. aggiornaPortata applies the same condition again when the flow is updated.
            const bool lato = S.FlussoInverso != 0;
            if ((S.IsUltimaSezione() && !lato) || (S.IsPrimaSezione() && lato)) {
                Fissa(178, 482);
            } else {
                // Inside the run the flexible joint gives way, but a unit
                // that is loading keeps what it stored.
                if (!(S.Offerta && S.Offerta->InCaricamento)) Imposta(opzvent::GiuntoMandata, 158);
                inviaHint(hint::FanViewRefresh, true);
            }
        } else {
            inviaHint(hint::FanViewRefresh, true);
            if (Opzione(opzvent::SerrandaMandata) != opzvent::NessunaSerranda) Fissa(178, 482);
        }
        break;
    case 176:
        // Regola176 gets the value just chosen and puts it back where the position allows it.
        // Choosing 475 at a released place gives 477.
        Sblocca(176);
        Regola176(b);
        break;
    case opzvent::Disposizione: {
        Sblocca(opzvent::SerrandaMandata);
        if (b == 149 || b == 150) {
            const COffer* o = S.Offerta;
            const bool inv = S.INV != 0, sopra = S.OnTop != 0;
            // PosRipresa is negative when there is no such section, and GetSezione must not be
            // called with it. r then stays null and the last permission below fails.
            const CBaseSect* r = o && o->PosRipresa >= 0 ? o->GetSezione(o->PosRipresa) : nullptr;
            // Values 149 and 150 are accepted in four places: the first section inverted, the last
            // one straight on the lower level, the last one inverted on the upper level, and the
            // first one on the upper level when a rotary exchanger stands at PosRipresa. Anywhere
            // else the option returns to 148.
            const bool permesso =
                (S.IsPrimaSezione() && inv) || (S.IsUltimaSezione() && !inv && !sopra) ||
                (S.IsUltimaSezione() && inv && sopra) ||
                (S.IsPrimaSezione() && sopra && r && r->IdSezione == SezRecuperatoreRotativo);
            if (!permesso) {
                Imposta(opzvent::Disposizione, 148);
                if (Opzione(opzvent::Gemellare) != opzvent::UnVentilatore)
                    Imposta(opzvent::SerrandaMandata, 447);
            } else if (b == 150) {
                // Value 150 excludes twin fans, so the option, the section fields and the share
                // controls all return to the single fan at 100 percent. The damper is fixed to
                // none, overriding the release at the start of this case.
                Fissa(opzvent::Gemellare, opzvent::UnVentilatore);
                S.numDoppio = 0;
                S.varianteB = false;
                S.percVentilatore = 100;
                MostraValori();
                controlli.Mostra(ctlvent::Percentuale, false);
                controlli.Abilita(ctlvent::Percentuale, false);
                controlli.Mostra(ctlvent::TitoloPercentuale2, false);
                controlli.Mostra(ctlvent::TitoloPercentuale, false);
                Sblocca(opzvent::MotoriPerVentilatore);
                Sblocca(opzvent::GiuntoMandata);
                Fissa(opzvent::SerrandaMandata, opzvent::NessunaSerranda);
            }
        } else if (plugOpz) {
            Blocca(opzvent::SerrandaMandata);
        }
        // Here 176 is a value of Disposizione, not option 176. Motor settings 579 and 580 do not
        // go with 176 or 150, and the option changed last gives way: here the arrangement returns
        // to 148, while in the MotoriPerVentilatore case the motors return to 578.
        if (among(Opzione(opzvent::MotoriPerVentilatore), {579, 580}) && (b == 176 || b == 150))
            Imposta(opzvent::Disposizione, 148);
        // Twin fans require damper value 447. Value 150 is left out because, where permitted, it
        // has just fixed the damper to none.
        if (Opzione(opzvent::Gemellare) != opzvent::UnVentilatore && b != 150)
            Imposta(opzvent::SerrandaMandata, 447);
        SelezionaMotori();
        Avvisa1036(0);
        break;
    }
    case opzvent::VarianteDoppio:
        if (costruzione() == 2) {
            regolaCostruzione2();
        } else {
            Sblocca(opzvent::Gemellare);
            Blocca(opzvent::VarianteDoppio);
            Sblocca(opzvent::MotoriPerVentilatore);
            if (costruzione() == 4) Fissa(opzvent::Gemellare, opzvent::UnVentilatore);
            // Outside construction 2 this option has no effect of its own, so the double-fan state
            // is cleared back to one fan at 100 percent.
            S.numDoppio = 0;
            S.varianteB = false;
            S.percVentilatore = 100;
        }
        MostraValori();
        OnCalcola();
        break;
    case opzvent::Gemellare:
        if (b == 581 || b == 582) {
            // Choosing either twin value restarts the share at 100, which percVentilatore takes
            // over below. Only 582 makes the field editable.
            S.PERCDOPPIOVENT = 100;
            controlli.Abilita(ctlvent::Percentuale, b == 582);
        }
        // Disposizione 150 wins over twin fans. b still holds the twin value, so the next test has
        // to check Disposizione again to reach the single-fan branch.
        if (Opzione(opzvent::Disposizione) == 150) Imposta(opzvent::Gemellare, opzvent::UnVentilatore);
        if (b != opzvent::UnVentilatore && Opzione(opzvent::Disposizione) != 150) {
            controlli.Mostra(ctlvent::TitoloPercentuale2, true);
            controlli.Mostra(ctlvent::Percentuale, true);
            controlli.Mostra(ctlvent::TitoloPercentuale, true);
            S.numDoppio = 2;
            S.percVentilatore = S.PERCDOPPIOVENT;
            S.varianteB = false;
            Fissa(opzvent::MotoriPerVentilatore, opzvent::UnMotore);
            Fissa(opzvent::GiuntoMandata, 158);
            if (Opzione(opzvent::Gemellare) != opzvent::UnVentilatore) Imposta(opzvent::SerrandaMandata, 447);
        } else {
            S.numDoppio = 0;
            S.varianteB = false;
            S.percVentilatore = 100;
            controlli.Mostra(ctlvent::Percentuale, false);
            controlli.Abilita(ctlvent::Percentuale, false);
            controlli.Mostra(ctlvent::TitoloPercentuale2, false);
            controlli.Mostra(ctlvent::TitoloPercentuale, false);
            Sblocca(opzvent::MotoriPerVentilatore);
            Sblocca(opzvent::GiuntoMandata);
            if (plugOpz) Fissa(opzvent::SerrandaMandata, opzvent::NessunaSerranda);
        }
        // All five conditions must hold for the wall to be offered, and showing it keeps the
        // stored value. A twin choice or PMBlue goes to the reset and returns ZWALL to 1.
        if (b == opzvent::UnVentilatore && S.ditta == 3 && controlli.serie.Dato() == 2 && !S.PMBLUE &&
            costruzione() != 2) {
            controlli.Mostra(ctlvent::TitoloZWall, true);
            controlli.Mostra(ctlvent::ZWall, true);
        } else {
            RegolaResetZWall();
        }
        MostraValori();
        OnCalcola();
        break;
    case 204:
        if (b != 565) {
            // Values other than 565 need motor type 0, 1, 2 or 6; with another type the option
            // goes back to 565 and no inverter is selected.
            if (!among(controlli.tipoMotore.Dato(), {0, 1, 2, 6}))
                Imposta(204, 565);
            else
                SelezionaInverter(true);
        } else {
            SelezionaInverter(false);
        }
        // Options 204 and 211 each select their own item and then repeat the other's selection if
        // it is in force, 601 for 211 and 673 for 204. Keep both halves in step when changing
        // either case.
        if (Opzione(211) == 601) SelezionaSezionatore(true);
        break;
    case 211:
        SelezionaSezionatore(b != 600);
        if (Opzione(204) == 673) SelezionaInverter(true);
        break;
    case opzvent::MotoriPerVentilatore: {
        // A double fan and construction 2 allow one motor per fan. Otherwise 579 and 580 are
        // accepted unless the arrangement is 176 or 150, and 580 also fixes option 124 at 321.
        if (S.numDoppio != 0 || costruzione() == 2) {
            Fissa(opzvent::MotoriPerVentilatore, opzvent::UnMotore);
        } else {
            Sblocca(opzvent::MotoriPerVentilatore);
            if (b == 579 || b == 580) {
                if (among(Opzione(opzvent::Disposizione), {176, 150})) {
                    Imposta(opzvent::MotoriPerVentilatore, 578);
                    Sblocca(124);
                } else if (b == 580) {
                    Fissa(124, 321);
                }
            }
        }
        // The motor must be selected before the checks below, which test whether one was found and
        // how large it is.
        SelezionaMotori();
        bool informazione = false;
        if (S.tipoVentSel != kPlug) {
            if (!among(Opzione(opzvent::MotoriPerVentilatore), {579, 580})) {
                const auto& d = S.datiFunzionamento;
                const bool senzaMotore = !S.motore.HasMotore();
                // Speeds below 600 give the second warning, except with motor type 2. With a motor
                // present, speed 580 and a highest speed of 560, both speed texts apply and are
                // joined in this order without a separator.
                const bool lento = d.NFunzi() < 600 && controlli.tipoMotore.Dato() != 2 &&
                                   Opzione(opzvent::GenereVentilatore) != kPlug;
                const bool veloce = d.GiriMassimi() < d.NFunzi();
                // A fan above its highest speed is told even when the other
                // two warnings are empty.
                if (!senzaMotore && !lento && !veloce) {
                    S.SetIdMessaggio(0);
                } else {
                    QStringList testi;
                    if (senzaMotore)
                        testi << T(S.pressioneTotale >= 1000 &&
                                           Opzione(opzvent::GenereVentilatore) == opzvent::Housed146
                                       ? 30140
                                       : 102765);
                    if (lento) testi << T(102760);
                    if (veloce) testi << T(102770);
                    S.SetTestoInfo(testi.join(QString()));
                    informazione = true;
                }
            } else if (S.motore.kw > 39) {
                S.motore.IdMotore = -1;
                S.SetTestoInfo(T(147970));
                informazione = true;
            }
        }
        // The label shows the information text just set, else the warning.
        if (vista_) vista_->Aggiorna(informazione ? 1 : 0, 0);
        MostraValori();
        Avvisa1036(1);
        break;
    }
    case opzvent::SerrandaMandata:
        if (b == opzvent::NessunaSerranda) {
            inviaHint(hint::FanViewRefresh, true);
            // The joint is read after the hint, because the FanViewRefresh rule may have just set
            // it to 158.
            if (Opzione(opzvent::GiuntoMandata) != 158) Fissa(178, 482);
        } else {
            Fissa(178, 482);
        }
        // Last on purpose: twin fans override whatever damper was chosen, including none.
        if (Opzione(opzvent::Gemellare) != opzvent::UnVentilatore) Imposta(opzvent::SerrandaMandata, 447);
        break;
    case 178:
        // Option 178 can leave 482 only when the section variable is not 0.
        if (S.GetVariabile(QStringLiteral("ISROMPIGETTO")) == 0) Imposta(178, 482);
        break;
    default:
        break;
    }
    return true;
}

// ---- Arrangement controls -----------------------------------------------------------

void CVentilSelezione::correggiPercentuale(const QString& testo, bool calcola) {
    MessageBox(T(148030));
    // The corrected text must be in the control before LeggiControlli, which takes it from there
    // into the section. The recalculation, if asked for, then works with the new share.
    controlli.SetTesto(ctlvent::Percentuale, testo);
    LeggiControlli();
    if (calcola) OnCalcola();
}

// Keeps the share between 50 and 100, both included. An empty field becomes 100 without a
// recalculation; the other corrections recalculate. A text of 120 becomes 100 and 30 becomes 50.
void CVentilSelezione::OnKillFocusPercentuale() {
    const QString t = controlli.Controllo(ctlvent::Percentuale).testo.trimmed();
    if (t.isEmpty()) {
        correggiPercentuale(QStringLiteral("100"), false);
        return;
    }
    bool ok = false;
    double v = t.toDouble(&ok);
    // A text that is not a number counts as 0, as the edit reads it.
    if (!ok || !std::isfinite(v)) v = ok && v > 0 ? 101 : 0;
    if (v > 100)
        correggiPercentuale(QStringLiteral("100"), true);
    else if (v < 50)
        correggiPercentuale(QStringLiteral("50"), true);
}

void CVentilSelezione::OnCambioZWall() {
    // With a double fan any wall choice other than 1 is taken back, in the section and in the
    // list, before the calculation runs.
    if (sezione_.numDoppio != 0 && controlli.zWall.Dato() != 1) {
        sezione_.ZWALL = 1;
        controlli.zWall.SelezionaDato(1);
    }
    OnCalcola();
}

void CVentilSelezione::OnInverti() {
    CVentMandata& S = sezione_;
    // The order matters: the controls carry the new inversion into the section, the side and the
    // line losses are worked out from it, and only then are the others told. aggiornaRipresa also
    // calls this after clearing the inversion itself.
    LeggiControlli();
    S.AggiornaLato();
    S.CalcPerditeLinea();
    inviaHint(S.ripresa ? hint::ReturnFanPlacement : hint::SupplyFanPlacement, false);
    inviaHint(hint::FanToPlateExchanger, false);
    inviaHint(hint::SectionPairing, true);
    if (S.Offerta) S.Offerta->ResetPrezzo();
    Avvisa1036(0);
}

void CVentilSelezione::OnPMBlue() {
    // The wall rule tests PMBLUE in the section, so the box has to be read first. Ticking it
    // resets a stored wall to 1; unticking shows the list again, still at 1.
    LeggiControlli();
    RegolaVisibilitaZWall();
    if (vista_) vista_->MostraControlli();
    if (sezione_.Valida) OnCalcola();
}

void CVentilSelezione::OnGrafico() {
    if (sezione_.IsValida() && vista_) vista_->MostraGrafico();
}

// ---- Document hints -----------------------------------------------------------------

void CVentilSelezione::OnUpdate(long n, CHintObj* payload) {
    CVentMandata& S = sezione_;
    COffer* o = S.Offerta;
    switch (n) {
    case hint::BeforeRecalcOrSave:
        if (griglia_) griglia_->Ridisegna();
        break;
    case hint::TestRun:
        if (!o || !o->TestMode) break;
        LeggiControlli();
        S.perditeInterne = 0;
        S.staticautile = 350;
        // A plug fan is left as it is. Otherwise machines above 17 take Housed147, and 17 and
        // below take Housed146.
        if (Opzione(opzvent::GenereVentilatore) != kPlug)
            Imposta(opzvent::GenereVentilatore, o->IDMacchina > 17 ? opzvent::Housed147 : opzvent::Housed146);
        MostraValori();
        break;
    case hint::SectionsLoaded:
        aggiornaCaricata();
        break;
    case hint::UnitRecalculated:
        aggiornaVentilatori();
        break;
    case hint::SideRefreshAfterLoad: {
        // A missing or foreign payload is ignored here, and so is one for the other side.
        // RecalcFan differs: there a missing record counts as the supply side.
        const auto* v = dynamic_cast<const CVentHint*>(payload);
        if (v && (v->m_bRipresa != 0) == S.ripresa) S.CalcPerditeLinea();
        break;
    }
    case 8:
    case hint::RecalcFan:
        aggiornaPortata(n, payload);
        break;
    case hint::PricesRefreshed:
        if (Opzione(62) == 170 && o && o->ESECUZIONE == 1) Imposta(62, 171);
        // After changes in the unit the fan may now stand before PosRipresa, where 149 and 150 are
        // withdrawn. Vertical units are exempt.
        if (among(Opzione(opzvent::Disposizione), {149, 150}) && o && !o->Verticale &&
            S.Posizione < o->PosRipresa)
            Imposta(opzvent::Disposizione, 148);
        break;
    case hint::FanSectionsChanged:
        aggiornaRipresa();
        break;
    case hint::FanViewRefresh: {
        // Two modes. Normally 178 is fixed at 482 and the joint is free only for a single fan.
        // While the unit loads, or when the variable disables the rule, 178 stays open and its
        // stored value decides: 482 frees the joint, anything else fixes it at 158.
        Sblocca(178);
        bool k = false;
        if (!(o && o->InCaricamento) && S.GetVariabile(QStringLiteral("DISABLEROMPIGETTO")) == 0) {
            Fissa(178, 482);
            k = Opzione(opzvent::Gemellare) == opzvent::UnVentilatore;
        } else {
            k = Opzione(178) == 482;
        }
        if (k)
            Sblocca(opzvent::GiuntoMandata);
        else
            Fissa(opzvent::GiuntoMandata, 158);
        break;
    }
    case hint::DesignConditionsChanged:
        LeggiControlli();
        break;
    case hint::ControlsChanged:
        aggiornaEnergia();
        break;
    default:
        break;
    }
}

void CVentilSelezione::aggiornaCaricata() {
    CVentMandata& S = sezione_;
    MostraValori();
    // The maker comes from the section, and the series list is rebuilt after it because its
    // entries depend on the maker. The general releases follow, and the branches below then close
    // what the loaded fan does not allow.
    RiempiProduttori(S.ditta);
    RiempiSerie();
    // The refilled list shows the stored series (the list shown before the
    // unit loaded may not have held it).
    if (!controlli.serie.SelezionaDato(S.SERIEVENTILATORE)) controlli.serie.SelezionaDato(0);
    Sblocca(opzvent::GenereMotore);
    controlli.Mostra(kTitoloTipoMotore, true);
    controlli.Mostra(ctlvent::SceltaMotore, true);
    controlli.Abilita(ctlvent::SceltaMotore, true);
    Sblocca(177);
    Regola217e211();
    controlli.Mostra(ctlvent::PMBlue, false);
    if (Opzione(opzvent::GenereVentilatore) == kPlug) {
        controlli.Abilita(ctlvent::SceltaMotore, false);
        if (S.ditta == 3) {
            Imposta(opzvent::GenereVentilatore, kPlug);
            controlli.Mostra(ctlvent::Serie, true);
            controlli.Mostra(ctlvent::TitoloSerie, true);
        } else {
            // A plug fan of another maker keeps motor kind 153 or 584; any other stored value
            // becomes 584.
            if (!among(Opzione(opzvent::GenereMotore), {153, 584})) Imposta(opzvent::GenereMotore, 584);
            controlli.Abilita(ctlvent::Grafico, true);
        }
        if (S.SERIEVENTILATORE == 2) {
            Fissa(opzvent::GenereMotore, 154);
            controlli.Mostra(kTitoloTipoMotore, false);
            controlli.Mostra(ctlvent::SceltaMotore, false);
            if (!S.PMBLUE) Blocca(177);
            // The wall is shown without touching its value, so the one stored with the unit
            // survives loading.
            if (S.ditta == 3 && !S.PMBLUE && S.numDoppio == 0 &&
                Opzione(opzvent::Gemellare) == opzvent::UnVentilatore) {
                controlli.Mostra(ctlvent::TitoloZWall, true);
                controlli.Mostra(ctlvent::ZWall, true);
            }
            controlli.Mostra(ctlvent::PMBlue, true);
            if (linea2()) {
                controlli.Mostra(ctlvent::PMBlue, false);
                RegolaResetZWall();
            }
        } else if (Opzione(opzvent::GenereMotore) == 154) {
            Imposta(opzvent::GenereMotore, 584);
        }
        Fissa(124, 321);
        Fissa(178, 482);
        Fissa(opzvent::SerrandaMandata, opzvent::NessunaSerranda);
    } else {
        if (S.motore.tipo < 0) controlli.tipoMotore.SelezionaDato(1);
        Sblocca(124);
        Sblocca(opzvent::SerrandaMandata);
        // The same pairing as in the MotoriPerVentilatore case, applied to stored values. It must
        // follow the release of 124 above, so that 580 ends with it locked at 321.
        const int o208 = Opzione(opzvent::MotoriPerVentilatore);
        if (o208 == 579 || o208 == 580) {
            if (among(Opzione(opzvent::Disposizione), {176, 150})) {
                Imposta(opzvent::MotoriPerVentilatore, 578);
                Sblocca(124);
            } else if (o208 == 580) {
                Fissa(124, 321);
            }
        }
        inviaHint(hint::FanViewRefresh, true);
        RegolaResetZWall();
    }
    if (among(Opzione(opzvent::GenereMotore), {153, 584}))
        Sblocca(204);
    else
        Fissa(204, 565);
    S.daRicalcolare = linea2();
    if (costruzione() == 2) {
        regolaCostruzione2();
        RegolaResetZWall();
    } else {
        Regola209e186();
    }
    if (linea2()) {
        controlli.Mostra(ctlvent::SceltaMotore, false);
        controlli.Mostra(ctlvent::Produttore, false);
    }
    if (vista_) vista_->MostraControlli();
    Avvisa1036(0);
}

void CVentilSelezione::aggiornaVentilatori() {
    CVentMandata& S = sezione_;
    COffer* o = S.Offerta;
    // Nothing while the fans are not refreshed, while the unit keeps its
    // production changes, or while it loads its sections before their fan
    // update.
    if (!theFanRefresh) return;
    if (o && (o->BloccoProduzione || (o->InCaricamento && !o->SezioniCaricate))) return;
    const int k = costruzione();
    if (k == 2)
        Sblocca(opzvent::VarianteDoppio);
    else
        Blocca(opzvent::VarianteDoppio);
    // Unlike RegolaVisibilitaZWall, this has a third outcome: if nothing rules the wall out but
    // the maker and series are not 3 and 2, the controls and the value are left as they are.
    if (S.PMBLUE || k == 2 || S.numDoppio != 0 || Opzione(opzvent::Gemellare) != opzvent::UnVentilatore) {
        RegolaResetZWall();
    } else if (controlli.produttore.Dato() == 3 && controlli.serie.Dato() == 2) {
        controlli.Mostra(ctlvent::TitoloZWall, true);
        controlli.Mostra(ctlvent::ZWall, true);
    }
    Regola217e211();
    if (k == 2)
        regolaCostruzione2();
    else
        Regola209e186();
    inviaHint(hint::FanViewRefresh, true);
    // The argument is read before the call, so the current choice survives the temporary 475 if
    // the place still allows it.
    Regola176(Opzione(176));
    MostraValori();
    S.AggiornaLato();
    // Cleared in the section and in the box together, since the box would otherwise give the old
    // loss back at the next reading.
    S.perditeInterne = 0;
    controlli.SetTesto(ctlvent::PerditeInterne, QStringLiteral("0"));
    if (o && o->ALTITUDINE != o->AltitudinePrecedente) theFanRefresh = true;
    controlli.Abilita(ctlvent::Seleziona, true);
    if (vista_) vista_->MostraControlli();
    OnCalcola();
}

void CVentilSelezione::aggiornaPortata(long n, const CHintObj* payload) {
    CVentMandata& S = sezione_;
    COffer* o = S.Offerta;
    // Done before the side check, so the section's flow is updated even when the hint concerns the
    // other fan line. The check applies only to RecalcFan in a unit with a PosRipresa.
    S.AggiornaPortata();
    if (n == hint::RecalcFan && o && o->PosRipresa != -1) {
        // A hint without its record counts as the supply line's.
        const auto* v = dynamic_cast<const CVentHint*>(payload);
        const bool lato = v && v->m_bRipresa != 0;
        if (lato != S.ripresa) return;
    }
    const bool lato = S.FlussoInverso != 0;
    // The opposite of the condition that accepts 157: true once the section no longer ends the run
    // in the flow direction. The last section with normal flow keeps 157; if the flow reverses and
    // it is not also the first, it goes to 158. A loading unit keeps its stored value.
    if (Opzione(opzvent::GiuntoMandata) == 157 && (!S.IsUltimaSezione() || lato) &&
        (!S.IsPrimaSezione() || !lato) && !(o && o->InCaricamento))
        Imposta(opzvent::GiuntoMandata, 158);
    if (!(o && o->SezioniCaricate && theFanRefresh)) return;
    controlli.Abilita(ctlvent::Seleziona, true);
    MostraValori();
    S.AggiornaLato();
    S.perditeInterne = 0;
    controlli.SetTesto(ctlvent::PerditeInterne, QStringLiteral("0"));
    OnCalcola();
    // With no row selected the fan list is emptied after the calculation.
    if (S.rigaselezionata == -1) {
        griglia.SetRowCount(0);
        if (vista_) vista_->RidisegnaGriglia();
    }
}

void CVentilSelezione::aggiornaRipresa() {
    CVentMandata& S = sezione_;
    const COffer* o = S.Offerta;
    const bool inv = S.INV != 0;
    controlli.Abilita(ctlvent::Inverti, false);
    S.AggiornaPortata();
    bool puo = false;
    // Inversion is offered only to a return fan in a unit that is not vertical, with a static
    // exchanger at PosRipresa. With no section there, r is null and the box is disabled again.
    if (S.ripresa && o && !o->Verticale) {
        controlli.Abilita(ctlvent::Inverti, true);
        const CBaseSect* r = o->PosRipresa >= 0 ? o->GetSezione(o->PosRipresa) : nullptr;
        if (!r || r->IdSezione != SezRecuperatoreStatico)
            controlli.Abilita(ctlvent::Inverti, false);
        else
            puo = true;
    }
    if (!puo && inv) {
        // The box must be cleared before OnInverti, which reads the controls first and would
        // otherwise set the inversion again. OnInverti then updates the side, the losses and the
        // other sections.
        controlli[ctlvent::Inverti].spuntato = false;
        S.INV = 0;
        MostraValori();
        OnInverti();
    }
    if (vista_) vista_->MostraControlli();
    OnCambioOpzione(3, 1);
}

void CVentilSelezione::aggiornaEnergia() {
    CVentMandata& S = sezione_;
    COffer* o = S.Offerta;
    // The motor is selected first, so that the energy text is built from the current one.
    SelezionaMotori();
    controlli.SetTesto(ctlvent::Energia, TestoEnergiaVentilatore(S));
    if (o && o->REGOLAZIONE && Opzione(opzvent::GenereVentilatore) != kPlug) {
        const double v = S.GetVariabile(S.ripresa ? QStringLiteral("REGOPT5") : QStringLiteral("REGOPT4"));
        // The value is tested for being finite before the conversion, because converting NaN or
        // infinity to int is undefined. The conversion truncates, so 3.7 also counts as 3. In that
        // case the selected motor is dropped and the energy text replaced.
        if (std::isfinite(v) && int(v) == 3) {
            S.motore.IdMotore = -1;
            controlli.SetTesto(ctlvent::Energia, T(29926));
        }
    }
    if (vista_) vista_->MostraControlli();
}

} // namespace zan
