// Loading a stored unit row with its sections, without a window; what the
// sections' option pages set up in a section when they are made and do to it
// once the unit is loaded.
#include "offer/UnitRowLoad.h"

#include "foundation/db/DBCmd.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/db/Recordset.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "platform/ui/WaitProgress.h"
#include "sections/coils/BatteriaDemo.h"
#include "sections/coils/BatteriaRecuperoListe.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/fans/VentFixture.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/MixingBoxRules.h"
#include "sections/framework/PageRules.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionGrid.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/ViewServices.h"
#include "sections/multizone/MultizonaSect.h"
#include "sections/recovery/plate/selection/SelezioneStatico.h"
#include "sections/recovery/rotary/selection/SelezioneRotativo.h"
#include "sections/recovery/runaround/calcolo/SceltaBatterie.h"

#include <memory>
#include <set>
#include <stdexcept>

namespace zan {

namespace {

// ---- The sections' option pages ----------------------------------------------------------

// The page that shows a section's options first, by the section's type.
enum class Pagina {
    Nessuna,       // no page: the types the main window makes no view for
    Griglia,       // the option grid of the section's own type
    Plenum,        // the option grid of type 16, loaded after the page is set up
    CameraMiscela, // a page per mixing box and per linked sub-section
};

Pagina PaginaDi(int tipo) {
    if (tipo < SezBatteriaEvap || tipo == 27 || tipo == 28 || tipo == 30 ||
        tipo > SezRecuperatoreRigenerativo)
        return Pagina::Nessuna;
    if (tipo == SezCameraMiscela || tipo == SezCameraMiscela2 || tipo == SezCameraMiscela3)
        return Pagina::CameraMiscela;
    if (tipo == SezPlenum || tipo == SezPlenumVuoto) return Pagina::Plenum;
    return Pagina::Griglia;
}

// The controls companion's type of a section type (-1 none): a page of its own.
int TipoRegolazione(int tipo) {
    const infoCfgSezione* cfg = theCatalogoSezioni().GetCfgSezione(tipo);
    return cfg ? cfg->IDSEZREGOLAZIONE : -1;
}

// A page's option grid without its window. The maps take the options of the
// page's type as the page's grid gives them; the rows are made only when a
// rule reads or sets one, under the page's type.
class GrigliaPagina : public IGrigliaPagina {
public:
    GrigliaPagina(CBaseSect& section, int tipo) : section_(section), tipo_(tipo) {}

    // The options of the page's type that the section's maps lack.
    void CompletaMappe() {
        grid::GridParam vuota;
        CSectionGridModel mappe(vuota);
        mappe.section = &section_;
        TipoTemporaneo t(&section_, tipo_);
        mappe.LoadAccessori(true);
    }

    int SetValoreAccessorio(int optionId, int valueId) override {
        return modello().SetValoreAccessorio(optionId, valueId);
    }
    void BloccaAccessorio(int optionId, int owner) override { modello().BloccaAccessorio(optionId, owner); }
    void SbloccaAccessorio(int optionId, int owner) override { modello().SbloccaAccessorio(optionId, owner); }
    void UpdateValoriAccessori() override { modello().UpdateValoriAccessori(); }
    int ApplicaRighe() override { return modello().ApplicaRighe(); }
    QString GetTestoCella(int row, int column) const override {
        return modello_ ? modello_->GetTestoCella(row, column) : QString();
    }

private:
    CSectionGridModel& modello() {
        if (!modello_) {
            modello_ = std::make_unique<CSectionGridModel>(griglia_);
            modello_->section = &section_;
            TipoTemporaneo t(&section_, tipo_);
            modello_->LoadAccessori(false);
        }
        return *modello_;
    }

    CBaseSect& section_;
    int tipo_;
    grid::GridParam griglia_;
    std::unique_ptr<CSectionGridModel> modello_;
};

// A mixing-box page set up on its section (the box or a linked
// sub-section) under the page's type: the options of that type, the unit's
// vertical execution on a type-8 box, the line-2 locks.
void PreparaPaginaCamera(CBaseSect& s, int tipoPagina) {
    TipoTemporaneo t(&s, tipoPagina);
    GrigliaPagina griglia(s, tipoPagina);
    griglia.CompletaMappe();
    if (MostraEsecuzioneVerticale(&s) && IsUnitaVerticale(s.Offerta))
        EsecuzioneVerticale(&s, griglia, true, nullptr, nullptr);
    if (GetLineaProdotto() == 2) BlocchiLinea2(&s, griglia);
}

// What the pages of a section do to it once the unit's sections are loaded
// (`caricate`) or after the unit's recalculation: the lengths they show (a
// line-2 section works its length out when asked), the activated-carbon
// locks and the heat wheel's controls option after the load, the air-flow
// check of a type-8 box.
void RegolePagine(CBaseSect& s, bool caricate) {
    // A heat wheel or plate exchanger selects again and takes its stored choice back.
    if (caricate) RiprendiSelezioneCaricata(s);
    if (caricate) RiprendiSelezioneStaticoCaricata(s);
    // A run-around section takes its stored coils back (and is calculated in the regression test).
    if (caricate) RiprendiRigenerativoCaricato(s);
    const int tipo = s.IdSezione;
    const Pagina pagina = PaginaDi(tipo);
    if (pagina == Pagina::Nessuna) return;
    if (pagina == Pagina::CameraMiscela) {
        const IServiziVista& srv = ServiziVista(&s);
        for (CBaseSect* p : {&s, srv.GetPrimaSottosezione(), srv.GetSecondaSottosezione()})
            if (p) ApplicaControlloPortate(p, {});
    } else {
        s.GetLunghezza();
        if (caricate) {
            GrigliaPagina griglia(s, pagina == Pagina::Plenum ? int(TipoOpzioniPlenum) : tipo);
            RegolaCarboniAttivi(&s, griglia);
        }
    }
    if (TipoRegolazione(tipo) != -1 && s.Gemella) {
        CBaseSect& g = *s.Gemella;
        GrigliaPagina griglia(g, g.IdSezione);
        if (caricate) AggiornaRegolazione(&g, griglia, hint::SectionsLoaded, nullptr);
        g.GetLunghezza();
        if (caricate) RegolaCarboniAttivi(&g, griglia);
    }
}

// ---- The stored rows ---------------------------------------------------------------------

// One row of the section query, read by column number.
struct RigaSezione {
    int idSezOfferta = 0, idOfferRighe = 0, idSezione = 0;
    short posizione = 0, crea = 0;
    int moveOnTop = 0;
    short adiabatico = 0;
    int noEurovent = 0;
    bool noEuroventNull = true;
};

// False when a column does not fit its field (the row is not taken).
bool LeggiRiga(const db::Recordset& rs, RigaSezione& r) {
    auto fits = [](db::ColumnStatus s) { return s == db::ColumnStatus::Ok || s == db::ColumnStatus::IsNull; };
    const bool ok = fits(rs.read(1, r.idSezOfferta)) && fits(rs.read(2, r.idOfferRighe)) &&
                    fits(rs.read(3, r.idSezione)) && fits(rs.read(4, r.posizione)) &&
                    fits(rs.read(5, r.crea)) && fits(rs.read(6, r.moveOnTop)) &&
                    fits(rs.read(7, r.adiabatico));
    const db::ColumnStatus noEuro = rs.read(8, r.noEurovent);
    r.noEuroventNull = noEuro != db::ColumnStatus::Ok;
    return ok && fits(noEuro);
}

} // namespace

// ---- The section set up as its pages set it up -----------------------------------------------

void COffer::PreparaSezioneNuova(CBaseSect& s) {
    const int tipo = s.IdSezione;
    const Pagina pagina = PaginaDi(tipo);
    if (pagina == Pagina::Nessuna) return;
    if (pagina == Pagina::CameraMiscela) {
        PreparaPaginaCamera(s, tipo == SezCameraMiscela3 ? SezCameraMiscela3 : SezCameraMiscela);
        // The linked sub-sections, each on a page of its own.
        IServiziVista& srv = ServiziVista(&s);
        if (CBaseSect* prima = srv.GetPrimaSottosezione()) {
            const PaginaSottosezione p = PrimaSottosezione(&s);
            ServiziVista(prima).SetRuoloCamera(p.ruolo);
            prima->Offerta = s.Offerta;
            PreparaPaginaCamera(*prima, p.tipo);
        }
        if (CBaseSect* seconda = srv.GetSecondaSottosezione()) {
            const PaginaSottosezione p = SecondaSottosezione();
            ServiziVista(seconda).SetRuoloCamera(p.ruolo);
            seconda->Offerta = s.Offerta;
            PreparaPaginaCamera(*seconda, p.tipo);
        }
    } else {
        s.GetLunghezza();
        if (pagina == Pagina::Griglia) {
            GrigliaPagina(s, tipo).CompletaMappe();
        } else {
            // A plenum's page shows the options of type 16; an empty plenum locks option 210.
            GrigliaPagina griglia(s, TipoOpzioniPlenum);
            griglia.CompletaMappe();
            PlenumDopoCaricamento(&s, griglia);
        }
    }
    if (const int regolazione = TipoRegolazione(tipo); regolazione != -1) {
        if (!s.Gemella) s.CreaGemella(regolazione);
        CBaseSect& g = *s.Gemella;
        g.GetLunghezza();
        if (IsTipoRegolazioneValido(&g)) GrigliaPagina(g, g.IdSezione).CompletaMappe();
    }
    ResetPrezzo();
}

CBaseSect* CModificaSezioniCaricate::InserisciSezione(int tipo, int index) {
    CBaseSect* s = CModificaSezioniUnita::InserisciSezione(tipo, index);
    if (s) offerta_.PreparaSezioneNuova(*s);
    return s;
}

// ---- The load --------------------------------------------------------------------------------

EsitoCaricamentoRiga COffer::CaricaRigaConSezioni(int idOfferRighe, const QString& testoRiga, CDBCmdBase& cmd,
                                                  IWaitProgress* wait) {
    if (!LoadRigaOfferta(idOfferRighe)) return EsitoCaricamentoRiga::RigaNonLetta;
    IDOfferRighe = idOfferRighe;
    TestoRigaCorrente = testoRiga;
    if (!CaricaSezioniUnita(cmd, wait)) return EsitoCaricamentoRiga::SezioniNonCaricate;
    SetCaratteristichePannelli();
    return EsitoCaricamentoRiga::Caricata;
}

bool COffer::CaricaSezioniUnita(CDBCmdBase& cmd, IWaitProgress* wait, ISeguitoCaricamento* seguito) {
    ISeguitoCaricamento nessuno;
    ISeguitoCaricamento& segui = seguito ? *seguito : nessuno;

    db::Recordset sezioni;
    if (!cmd.IsOpen() || !sezioni.open(cmd.Session(), GetQuerySezioni(), {IDOfferRighe})) {
        LineaRipresa = false;
        MessageBox(QStringLiteral("Can't open selected offer"));
        return false;
    }
    LineaRipresa = false;
    const int idMacchina = IDMacchina, idAhuRip = IDAhuRip;
    const int righe = sezioni.recordCount();
    segui.RigheDaLeggere(righe);
    sezioni.moveFirst();

    // Every option row of the unit, walked forward once while the sections load.
    db::Recordset accessori;
    if (!accessori.open(
            cmd.Session(),
            QStringLiteral(
                "SELECT IDAccessorio, IDValAccessorio, OFFERTA_SEZIONI.IDSezOfferta, "
                "SEZIONE_ACCESSORI.QtyAccessorio FROM OFFERTA_SEZIONI INNER JOIN SEZIONE_ACCESSORI "
                "ON OFFERTA_SEZIONI.IDSezOfferta=SEZIONE_ACCESSORI.IDSezOfferta WHERE "
                "OFFERTA_SEZIONI.IDOfferRighe = ? ORDER BY posizione, OFFERTA_SEZIONI.IDSEZOFFERTA"),
            {IDOfferRighe})) {
        MessageBox(QStringLiteral("Can't open selected offer"));
        return false;
    }
    accessori.moveFirst();

    InCaricamento = true;
    SezioniCaricate = false;
    // Whatever happens below, the loading flag is cleared on every way out.
    struct FineCaricamento {
        COffer& o;
        ~FineCaricamento() { o.InCaricamento = false; }
    } fine{*this};
    segui.Passaggio(ISeguitoCaricamento::Passo::Inizio);

    if (wait) wait->SetMessageText(theTextTable.Text(25040) + u' ' + TestoRigaCorrente);

    // The option rows of a section row already passed (a row not made, a
    // linked row) are skipped, so that each section starts at its own rows.
    std::set<int> passate;
    auto saltaPassate = [&](int propria) {
        while (accessori.hasRow()) {
            const int id = accessori.toInt(3);
            if (id != propria && !passate.count(id)) break;
            accessori.moveNext();
        }
    };
    auto caricaOpzioni = [&](CBaseSect& s, int key) {
        saltaPassate(-1);
        const db::Recordset::Bookmark inizio = accessori.bookmark();
        bool ok = s.LoadSezione(accessori, IDOffer, key);
        // The controls twin keeps its options under its section's row, with
        // the unit's controls on or off.
        if (s.Gemella && s.Gemella->IdSezione != -1) {
            if (inizio != db::Recordset::kNoBookmark) accessori.setBookmark(inizio);
            s.Gemella->IdSezOfferta = key;
            ok = s.Gemella->LoadSezione(accessori, IDOffer, key) && ok;
        }
        saltaPassate(key);
        return ok;
    };

    const int posRipresa = PosRipresa;
    // The split the unit row stored holds, not the one the first divider
    // proposed, while it names a loaded section; else the sections give it.
    auto fissaRipresa = [&] {
        if (posRipresa != -1) PosRipresa = posRipresa;
        if (PosRipresa >= GetNumSezioni()) UpdatePosizioniSezioni(false);
    };
    bool ventilatore = false, riuscito = true;
    int contate = 0;
    for (; sezioni.hasRow(); sezioni.moveNext()) {
        RigaSezione r;
        if (!LeggiRiga(sezioni, r)) {
            MessageBox(
                theTextTable.TextOr(37528, QStringLiteral("The section row %1 of the unit cannot be read."))
                    .arg(r.idSezOfferta));
            riuscito = false;
        } else if (r.crea != 0) {
            // A linked row: its section makes it.
        } else if (r.idSezione == SezRegolazioneExtra) {
            if (RegolazioneExtra) {
                RegolazioneExtra->IdSezOfferta = r.idSezOfferta;
                if (!caricaOpzioni(*RegolazioneExtra, r.idSezOfferta)) riuscito = false;
            }
        } else {
            const int tipo = r.idSezione == SezRecuperatoreStatico && r.adiabatico == 1
                                 ? SezRecuperatoreAdiabatico
                                 : r.idSezione;
            CBaseSect* s = AddSezione(unsigned(tipo), -1);
            if (!s) {
                MessageBox(QStringLiteral("Impossibile aggiungere nuova sezione"));
            } else {
                if (s->Accessori.isEmpty()) s->CaricaAccessoriCatalogo();
                if (s->Gemella && s->Gemella->Accessori.isEmpty()) s->Gemella->CaricaAccessoriCatalogo();
                if (r.idSezione == SezVentilatore) ventilatore = true;
                PreparaSezioneNuova(*s);
                if (!segui.SezioneAggiunta(*s)) {
                    RemoveSezione(GetNumSezioni() - 1);
                    fissaRipresa();
                    return false;
                }
                s->SetOnTop(r.moveOnTop != 0);
                if (!r.noEuroventNull) s->NOEUROVENT = r.noEurovent;
                segui.SezioneInLettura(*s);
                s->IdSezOfferta = r.idSezOfferta;
                // The return part's sections take the return machine, the others the supply machine.
                // A unit sized before its return split was added has no return machine: its
                // return part had the supply machine when it was saved (the unit's machine is
                // applied to both lines) and takes it again, instead of being left invalid.
                const int indice = GetNumSezioni() - 1;
                const int macchina =
                    posRipresa != -1 && indice < posRipresa && idAhuRip > 0 ? idAhuRip : idMacchina;
                if (macchina > 0) s->SetMacchina(macchina);
                if (!caricaOpzioni(*s, r.idSezOfferta)) {
                    MessageBox(
                        theTextTable
                            .TextOr(37529, QStringLiteral("The options of section row %1 cannot be read."))
                            .arg(r.idSezOfferta));
                    riuscito = false;
                }
                // The machine's data that follow the options (the length rows
                // read them) taken again now that the options are the stored
                // ones, as the recalculation after an edit applies the machine
                // again: the unit has the lengths, and so the casing, weight
                // and price, it was saved with.
                if (macchina > 0) {
                    const bool prima = RiapplicaMacchina;
                    RiapplicaMacchina = true;
                    s->SetMacchina(macchina);
                    RiapplicaMacchina = prima;
                }
                if (s->OnTop) LineaRipresa = true;
            }
        }
        passate.insert(r.idSezOfferta);
        ++contate;
        if (wait && righe > 0) wait->SetPercentComplete(int(double(contate) / righe * 100.0));
        segui.RigaContata();
    }
    fissaRipresa();
    segui.Passaggio(ISeguitoCaricamento::Passo::RigheLette);
    sezioni.close();
    if (wait) wait->SetPercentComplete(93);

    using Passo = ISeguitoCaricamento::Passo;
    try {
        UpdateIspezioni();
        for (CBaseSect* s : ListaSezioni)
            RegolePagine(*s, true);
        AggiornaCoppieCaricate(*this);
        segui.Passaggio(Passo::SezioniCaricate);
        SezioniCaricate = true;
        if (idMacchina != -1) {
            for (CBaseSect* s : ListaSezioni)
                RegolePagine(*s, false);
            segui.Passaggio(Passo::UnitaRicalcolata);
        }
        // A coil keeps its selection but not its figures: its calculation
        // runs again on its stored design once the unit is complete.
        RicalcolaBatterieCaricate(*this);
        RicalcolaBatterieMultizona(*this); // the coils inside multizone sections too
        // A fan keeps its choice but not its motor and price: it is taken again.
        RiprendiVentilatoriCaricati(*this);
        segui.Passaggio(Passo::UnitaPronta);
        if (wait) {
            wait->SetPercentComplete(97);
            wait->SetPercentComplete(99);
        }
        segui.Passaggio(Passo::VentilatoriAttivi);
        AggiornaSezioniRipresa();
        if (!ventilatore) {
            PreparaSezioni();
        } else if (PosRipresa != -1) {
            if (wait) wait->SetPercentComplete(99);
            // The part whose fan serves the return part first.
            const bool ripresa = HasVentilatoreRipresa();
            segui.VentilatoriCambiati(ripresa, 1);
            segui.VentilatoriCambiati(!ripresa, 0);
        } else {
            segui.VentilatoriCambiati(false, 1);
        }
        if (const CBaseSect* d = PosRipresa != -1 ? GetSezione(PosRipresa) : nullptr;
            d && (d->IdSezione == SezRecuperatoreStatico || d->IdSezione == SezRecuperatoreRotativo))
            segui.Passaggio(Passo::RecuperoDivisione);
        InCaricamento = false;
        CalcLunghezzaMacchina();
        segui.Passaggio(Passo::LunghezzaCalcolata);
        if (!LoadExtraGiunzioniIspezioni(cmd, IDOfferRighe)) riuscito = false;
        if (wait) wait->SetPercentComplete(100);
        CalcTrattamenti();
        segui.Passaggio(Passo::TrattamentiMandata);
        // A window's fan pages refresh their lines on these steps; without
        // one the load does it, so that the unit comes out as the window's.
        if (!seguito) PerditeLineaDopoTrattamenti(*this, false);
        if (PosRipresa != -1) {
            segui.Passaggio(Passo::TrattamentiRipresa);
            if (!seguito) PerditeLineaDopoTrattamenti(*this, true);
        }
        // The fans' refresh has sized the sections in the unit's complete
        // outer sizes (a box sized while a fan was taken again changes its
        // length): the unit's length is theirs, and a window shows it again.
        const int lunghezzaPrima = GetLunghezzaUta();
        CalcLunghezzaMacchina();
        if (GetLunghezzaUta() != lunghezzaPrima) segui.Passaggio(Passo::LunghezzaCalcolata);
        // The upper-deck flags before the groups: an upper-deck section's
        // group is searched backwards.
        AggiornaSezioniSopra();
        CaricaGruppiSezioni();
        AggiornaSezioniRipresa();
    } catch (const std::exception&) {
        MessageBox(QStringLiteral("ERRORE"));
        riuscito = false;
    }
    accessori.close();
    return riuscito;
}

} // namespace zan
