// The option rules of the fan selection view, its maker and series changes,
// the arrangement controls, the document hints and the data exchange between
// the controls and the section, on a fan section of a demo unit. The option
// grid is a fake that writes straight into the section's map and keeps the
// locks; the window is a fake that records the hints it is asked to send.
// The searches, the result grid and the motor choice are other operations:
// here they run as they are, the rules are tested on what they leave.
#include "tests/sections/fans/VentPrezziFixture.h"

#include "foundation/text/Language.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/fans/VentErP.h"
#include "sections/fans/VentilSelezione.h"
#include "sections/framework/FanRefresh.h"
#include "tests/sections/framework/PageFakes.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

using namespace zan;

namespace {

// Demo fans: a housed COMEFRI fan and a Ziehl-Abegg EC plug fan.
constexpr int kHoused = 0;
constexpr int kPlugEC = 7;

// The options the rules read and write, one grid row each: the fan's
// catalogue rows in their order (row 2 is option 54, row 3 option 56), then
// the options the demo catalogue does not offer.
const std::vector<int> kOpzioni = {51, 54,  56, 57, 52,  124, 204, 208, 209, 211,
                                   58, 178, 53, 62, 176, 177, 186, 217, 264};

class VistaProva : public IVistaVentil {
public:
    void MostraControlli() override { ++mostrati; }
    void InviaHint(long hint, bool unita) override { hints.push_back({hint, unita}); }
    void Aggiorna(int w, int) override {
        ++aggiornamenti;
        ultimoAggiorna = w;
    }
    void MostraGrafico() override { ++grafici; }
    void RidisegnaGriglia() override { ++ridisegni; }
    bool Inviato(long hint) const {
        for (auto [h, u] : hints)
            if (h == hint) return true;
        return false;
    }
    int mostrati = 0, aggiornamenti = 0, grafici = 0, ridisegni = 0;
    int ultimoAggiorna = -1; // the label's last refresh: 1 the information text
    std::vector<std::pair<long, bool>> hints;
};

class VentilRegole : public zantest::VentFixture {
protected:
    // The selection of demo fan n in the demo unit of its size, on the fake
    // grid and window; the view's lists filled as its first showing fills them.
    void Prepara(int n) {
        sel.reset();
        griglia.reset();
        po = std::make_unique<COffer>();
        v = UnitaConVentilatore(*po, n);
        ASSERT_NE(v, nullptr);
        griglia = std::make_unique<zantest::GrigliaProva>(v, kOpzioni);
        for (int opz : kOpzioni)
            if (!v->Accessori.count(opz)) v->Accessori[opz].valore = 0;
        sel = std::make_unique<CVentilSelezione>(*v, griglia.get(), &vista);
        sel->InitTesti();
        sel->MostraValori();
        griglia->scritti.clear();
        vista.hints.clear();
        messaggi1036.clear();
    }
    // The user chooses value b of option c in the grid.
    void Cambia(int c, int b) { sel->OnCambioOpzione(griglia->scegli(c, b), 1); }
    // A plenum after the fan: the fan stands inside its run.
    void InMezzo() {
        ASSERT_NE(offerta().AddSezione(SezPlenum, v->Posizione), nullptr);
        offerta().UpdatePosizioniSezioni(false);
        ASSERT_FALSE(v->IsUltimaSezione() || v->IsPrimaSezione());
    }
    bool Bloccata(int opz) const { return griglia->proprietari.count(opz) > 0; }
    int Opz(int opz) const { return v->GetValoreAccessorio(opz); }
    ControlloVentil Ctl(int id) const { return sel->controlli.Controllo(id); }

    std::unique_ptr<COffer> po = std::make_unique<COffer>();
    COffer& offerta() { return *po; }
    CVentMandata* v = nullptr;
    std::unique_ptr<zantest::GrigliaProva> griglia;
    VistaProva vista;
    std::unique_ptr<CVentilSelezione> sel;
    std::vector<WParam> messaggi1036;
    Connection ascolto_ = messageBus().listen(msg::RefreshUnitView, [this](unsigned, WParam w, LParam) {
        messaggi1036.push_back(w);
        return LResult(0);
    });
    ScopedRecordingNotifier note_;
};

// ---- Option changes ---------------------------------------------------------------------

// One option change: the fan, what is set before, the change, and what the
// rules leave (option values, locks, section fields, controls).
struct CasoOpzione {
    const char* nome;
    int fan;
    std::function<void(CVentMandata&, CVentilSelezione&)> prima;
    int opzione, valore;
    std::map<int, int> valori;   // option -> value afterwards
    std::map<int, bool> blocchi; // option -> locked afterwards
    std::function<void(const CVentMandata&, const CVentilSelezione&)> verifica;
};

TEST_F(VentilRegole, OptionChangesLockSetAndShowAsTheirRuleSays) {
    const auto nulla = [](CVentMandata&, CVentilSelezione&) {};
    const std::vector<CasoOpzione> casi = {
        {"ATEX with COMEFRI falls back to IE3",
         kHoused,
         nulla,
         54,
         172,
         {{54, 584}},
         {{204, false}, {211, false}},
         nullptr},
        {"ATEX with Ziehl-Abegg stays, no inverter",
         kPlugEC,
         [](CVentMandata& s, CVentilSelezione&) { s.ditta = 3; },
         54,
         172,
         {{54, 172}, {204, 565}},
         {{204, true}, {211, false}},
         nullptr},
        {"the fan's own EC motor with Ziehl-Abegg becomes IE3",
         kPlugEC,
         [](CVentMandata& s, CVentilSelezione&) { s.ditta = 3; },
         54,
         154,
         {{54, 584}},
         {{204, false}},
         nullptr},
        {"an inverter with a two-speed motor falls back to none",
         kHoused,
         [](CVentMandata&, CVentilSelezione& z) { z.controlli.tipoMotore.SelezionaDato(3); },
         204,
         673,
         {{204, 565}},
         {},
         nullptr},
        {"an inverter with a 4-pole motor stays",
         kHoused,
         [](CVentMandata&, CVentilSelezione& z) { z.controlli.tipoMotore.SelezionaDato(1); },
         204,
         673,
         {{204, 673}},
         {},
         nullptr},
        {"twin fans 581: share 100 and its edit disabled",
         kHoused,
         [](CVentMandata& s, CVentilSelezione&) { s.PERCDOPPIOVENT = 70; },
         209,
         581,
         {{208, 577}, {56, 158}, {57, 447}},
         {{208, true}, {56, true}},
         [](const CVentMandata& s, const CVentilSelezione& z) {
             EXPECT_EQ(s.PERCDOPPIOVENT, 100);
             EXPECT_EQ(s.percVentilatore, 100);
             EXPECT_EQ(s.numDoppio, 2);
             EXPECT_TRUE(z.controlli.Controllo(ctlvent::Percentuale).visibile);
             EXPECT_FALSE(z.controlli.Controllo(ctlvent::Percentuale).abilitato);
             EXPECT_FALSE(z.controlli.Controllo(ctlvent::ZWall).visibile);
             EXPECT_EQ(s.ZWALL, 1);
         }},
        {"twin fans 582: the share edit enabled",
         kHoused,
         nulla,
         209,
         582,
         {{208, 577}},
         {{208, true}},
         [](const CVentMandata&, const CVentilSelezione& z) {
             EXPECT_TRUE(z.controlli.Controllo(ctlvent::Percentuale).abilitato);
         }},
        {"one EC plug fan of Ziehl-Abegg shows the fan wall",
         kPlugEC,
         [](CVentMandata& s, CVentilSelezione& z) {
             s.ditta = 3;
             s.PMBLUE = 0;
             s.numDoppio = 2;
             z.controlli.produttore.SelezionaDato(3);
             z.RiempiSerie();
             z.controlli.serie.SelezionaDato(2);
         },
         209,
         583,
         {},
         {{208, false}, {56, false}},
         [](const CVentMandata& s, const CVentilSelezione& z) {
             EXPECT_EQ(s.numDoppio, 0);
             EXPECT_EQ(s.percVentilatore, 100);
             EXPECT_FALSE(z.controlli.Controllo(ctlvent::Percentuale).visibile);
             EXPECT_TRUE(z.controlli.Controllo(ctlvent::ZWall).visibile);
             EXPECT_TRUE(z.controlli.Controllo(ctlvent::TitoloZWall).visibile);
         }},
        {"a belt-drive motor of exactly 18.5 kW keeps the pulley kind",
         kHoused,
         [](CVentMandata& s, CVentilSelezione&) {
             s.motore.kw = 18.5;
             zantest::Opzione(s, 124, 320);
         },
         124,
         320,
         {{124, 320}},
         {},
         nullptr},
        {"a motor above 18.5 kW takes pulley kind 321",
         kHoused,
         [](CVentMandata& s, CVentilSelezione&) { s.motore.kw = 18.6; },
         124,
         320,
         {{124, 321}},
         {},
         nullptr},
        {"diameter 314 locks option 53",
         kHoused,
         [](CVentMandata& s, CVentilSelezione&) {
             zantest::Opzione(s, 51, 147);
             s.diametro = 314;
         },
         53,
         0,
         {},
         {{53, true}},
         nullptr},
        {"diameter 315 unlocks option 53",
         kHoused,
         [](CVentMandata& s, CVentilSelezione& z) {
             zantest::Opzione(s, 51, 147);
             s.diametro = 315;
             z.Blocca(53);
         },
         53,
         0,
         {},
         {{53, false}},
         nullptr},
        {"two motors beside a bottom arrangement become two motors",
         kHoused,
         [](CVentMandata& s, CVentilSelezione&) {
             zantest::Opzione(s, 52, 176);
             s.numDoppio = 0;
         },
         208,
         579,
         {{208, 578}},
         {{208, false}, {124, false}},
         nullptr},
        {"two motors 580 beside the outlet fix pulley kind 321",
         kHoused,
         [](CVentMandata& s, CVentilSelezione&) {
             zantest::Opzione(s, 52, 148);
             s.numDoppio = 0;
         },
         208,
         580,
         {{208, 580}, {124, 321}},
         {{124, true}},
         nullptr},
        {"twin fans keep one motor per fan",
         kHoused,
         [](CVentMandata& s, CVentilSelezione&) { s.numDoppio = 2; },
         208,
         580,
         {{208, 577}},
         {{208, true}},
         nullptr},
        {"a damper fixes no jet breaker", kHoused, nulla, 57, 447, {{178, 482}}, {{178, true}}, nullptr},
        {"no damper and a flexible joint: no jet breaker",
         kHoused,
         [](CVentMandata& s, CVentilSelezione&) { zantest::Opzione(s, 56, 157); },
         57,
         160,
         {{178, 482}},
         {{178, true}},
         nullptr},
        {"a jet breaker where none fits falls back to none",
         kHoused,
         nulla,
         178,
         483,
         {{178, 482}},
         {},
         nullptr},
        // The speed is read after the recalculation, which keeps the fan
        // while the fan refresh is off (as during a load).
        {"a fan slower than 600 rpm takes option 177 at 480",
         kHoused,
         [](CVentMandata& s, CVentilSelezione&) {
             theFanRefresh = false;
             s.datiFunzionamento.SetNFunzi(599);
         },
         177,
         479,
         {{177, 480}},
         {},
         nullptr},
        {"a fan at 600 rpm keeps option 177",
         kHoused,
         [](CVentMandata& s, CVentilSelezione&) {
             theFanRefresh = false;
             s.datiFunzionamento.SetNFunzi(600);
         },
         177,
         479,
         {{177, 479}},
         {},
         nullptr},
        {"the accessory finish with the unit's finish 1",
         kHoused,
         [](CVentMandata& s, CVentilSelezione&) { s.Offerta->ESECUZIONE = 1; },
         62,
         170,
         {{62, 171}},
         {},
         nullptr},
    };
    for (const CasoOpzione& c : casi) {
        SCOPED_TRACE(c.nome);
        Prepara(c.fan);
        if (HasFatalFailure()) return;
        const FanRefreshScope ripristino(theFanRefresh); // a case may switch it off
        c.prima(*v, *sel);
        Cambia(c.opzione, c.valore);
        for (auto [opz, val] : c.valori)
            EXPECT_EQ(Opz(opz), val) << "option " << opz;
        for (auto [opz, b] : c.blocchi)
            EXPECT_EQ(Bloccata(opz), b) << "lock of option " << opz;
        if (c.verifica) c.verifica(*v, *sel);
        // Every change that reaches the end tells the main window.
        ASSERT_FALSE(messaggi1036.empty());
        EXPECT_EQ(messaggi1036.back(), WParam(0));
    }
}

// Changing the fan kind to a plug fan makes it a Ziehl-Abegg fan: the maker
// list of a plug fan, the motor type disabled, no damper, no jet breaker,
// and the maker change run (its series shown); back to a housed fan it is a
// COMEFRI fan with the motor margin of its kind.
TEST_F(VentilRegole, TheFanKindSetsTheMakerAndRunsTheMakerChange) {
    Prepara(kHoused);
    ASSERT_EQ(v->ditta, 0);
    Cambia(51, 478);
    EXPECT_EQ(v->ditta, 3);
    EXPECT_EQ(sel->controlli.produttore.Dato(), 3);
    ASSERT_EQ(sel->controlli.produttore.voci.size(), 2u);
    EXPECT_EQ(sel->controlli.produttore.voci[0].testo, theTextTable.Text(156880));
    EXPECT_TRUE(Ctl(ctlvent::Produttore).visibile);
    EXPECT_FALSE(Ctl(ctlvent::SceltaMotore).abilitato);
    EXPECT_TRUE(Ctl(ctlvent::Serie).visibile);
    EXPECT_EQ(Opz(57), 160);
    EXPECT_TRUE(Bloccata(57));
    EXPECT_EQ(Opz(178), 482);
    EXPECT_EQ(Opz(177), 479);
    // The maker change's own ending: a series list of the maker.
    EXPECT_EQ(sel->controlli.serie.voci.size(), 2u);
    EXPECT_EQ(v->incrpotenza, theCatalogoSezioni().MoltiplicatoriVari()[3]);

    Cambia(51, 146);
    EXPECT_EQ(v->ditta, 0);
    EXPECT_EQ(sel->controlli.produttore.Dato(), 0);
    EXPECT_FALSE(Ctl(ctlvent::Produttore).visibile);
    EXPECT_TRUE(Ctl(ctlvent::SceltaMotore).abilitato);
    EXPECT_FALSE(Ctl(ctlvent::Serie).visibile);
    EXPECT_TRUE(Bloccata(217));
    EXPECT_EQ(v->incrpotenza, theCatalogoSezioni().MoltiplicatoriVari()[2]);
    EXPECT_TRUE(vista.Inviato(hint::FanViewRefresh));
}

// The arrangement options 149 and 150 are allowed only where the outlet can
// turn; elsewhere the arrangement goes back to 148.
TEST_F(VentilRegole, AnArrangementThatCannotTurnGoesBackTo148) {
    Prepara(kHoused);
    ASSERT_FALSE(v->IsPrimaSezione() && v->INV);
    v->INV = 0;
    const bool permesso = v->IsUltimaSezione() && !v->OnTop;
    Cambia(52, 150);
    if (permesso) {
        EXPECT_EQ(Opz(52), 150);
        EXPECT_EQ(Opz(209), 583);
        EXPECT_EQ(Opz(57), 160);
    } else {
        EXPECT_EQ(Opz(52), 148);
    }
}

// Option 176 is fixed to 475 for one fan and released (475 becoming 477)
// where its outlet can turn: in the demo unit the fan stands one before the
// unit's end, where a housed fan must be inverted and a plug fan straight;
// twin fans free it at 477.
TEST_F(VentilRegole, Option176IsReleasedWhereTheOutletCanTurn) {
    struct Caso {
        const char* nome;
        int fan, inv, gemellare, scelto;
        int valore;
        bool bloccata;
    };
    const std::vector<Caso> casi = {
        {"housed, inverted", kHoused, 1, 583, 477, 477, false},
        {"housed, inverted, 475 asked", kHoused, 1, 583, 475, 477, false},
        {"housed, straight", kHoused, 0, 583, 477, 475, true},
        {"plug, straight", kPlugEC, 0, 583, 477, 477, false},
        {"plug, inverted", kPlugEC, 1, 583, 477, 475, true},
        {"twin fans", kHoused, 0, 581, 475, 477, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Prepara(c.fan);
        if (HasFatalFailure()) return;
        ASSERT_EQ(v->Posizione, offerta().GetNumSezioni() - 1);
        ASSERT_FALSE(v->IsPrimaSezione());
        v->INV = c.inv;
        zantest::Opzione(*v, 209, c.gemellare);
        Cambia(176, c.scelto);
        EXPECT_EQ(Opz(176), c.valore);
        EXPECT_EQ(Bloccata(176), c.bloccata);
    }
}

// Option 208's warnings, after the motor of the selected type is chosen
// again: no motor (or 30140 for a forward-curved fan at 1000 Pa and more), a
// slow fan, a fan above its highest speed (told alone too); none clears the
// warning. Two motors above 39 kW lose their motor.
TEST_F(VentilRegole, MotorsPerFanComposeTheWarnings) {
    struct Caso {
        const char* nome;
        int tipoMotore; // 1: the demo fan's 4-pole motor; 3: no two-speed motor listed
        double pressione;
        int giri, massimi;
        std::vector<int> testi; // empty: the warning cleared
    };
    const std::vector<Caso> casi = {
        {"all well", 1, 700, 1500, 2000, {}},
        {"no motor", 3, 700, 1500, 2000, {102765}},
        {"no motor at 1000 Pa", 3, 1000, 1500, 2000, {30140}},
        {"slow", 1, 700, 599, 2000, {102760}},
        {"above the highest speed alone", 1, 700, 2100, 2000, {102770}},
        {"all three", 3, 700, 500, 400, {102765, 102760, 102770}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Prepara(kHoused);
        if (HasFatalFailure()) return;
        ASSERT_EQ(Opz(51), 146);
        v->numDoppio = 0;
        // The chosen fan, nothing to choose again: the motor of the selected
        // type is applied.
        v->daRicalcolare = false;
        v->motore.tipo = c.tipoMotore;
        sel->controlli.tipoMotore.SelezionaDato(c.tipoMotore);
        v->SetTestoInfo(QStringLiteral("old"));
        v->SetIdMessaggio(7);
        v->pressioneTotale = c.pressione;
        v->datiFunzionamento.SetNFunzi(c.giri);
        v->datiFunzionamento.SetGiriMassimi(c.massimi);
        Cambia(208, 577);
        EXPECT_EQ(v->motore.HasMotore(), c.tipoMotore == 1);
        if (c.testi.empty()) {
            EXPECT_EQ(v->IdMessaggio, 0);
        } else {
            QStringList attesi;
            for (int t : c.testi)
                attesi << theTextTable.Text(t);
            // One after another, with nothing between: each text ends itself.
            EXPECT_EQ(v->TestoInfo, attesi.join(QString()));
        }
        // The label shows the warnings just composed, or the cleared warning.
        EXPECT_EQ(vista.ultimoAggiorna, c.testi.empty() ? 0 : 1);
        // The rule's own message, then the common ending's.
        EXPECT_NE(std::find(messaggi1036.begin(), messaggi1036.end(), WParam(1)), messaggi1036.end());
        EXPECT_EQ(messaggi1036.back(), WParam(0));
    }
    // Two motors per fan: a motor above 39 kW is given up.
    Prepara(kHoused);
    zantest::Opzione(*v, 52, 148);
    v->numDoppio = 0;
    Cambia(208, 579);
    ASSERT_TRUE(v->motore.HasMotore());
    ASSERT_LE(v->motore.kw, 39);
    EXPECT_NE(v->TestoInfo, theTextTable.Text(147970));
}

// ---- Share, fan wall, PMBlue, inverted fan ---------------------------------------------------

TEST_F(VentilRegole, AShareOutside50To100IsCorrectedWithItsMessage) {
    struct Caso {
        const char* testo;
        std::optional<const char*> corretto; // none: left as it is, no message
        double campo;                        // the section's share afterwards
    };
    const std::vector<Caso> casi = {
        {"", "100", 100},          {"49.9", "50", 50},       {"100.1", "100", 100}, {"50", std::nullopt, 80},
        {"100", std::nullopt, 80}, {"75", std::nullopt, 80}, {"abc", "50", 50},     {"-3", "50", 50},
    };
    Prepara(kHoused);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        note_->clear();
        v->PERCDOPPIOVENT = 80;
        sel->controlli.SetTesto(ctlvent::Percentuale, QString::fromUtf8(c.testo));
        sel->OnKillFocusPercentuale();
        // (The selection a correction starts may tell its own messages.)
        if (c.corretto) {
            ASSERT_FALSE(note_->texts().isEmpty());
            EXPECT_EQ(note_->texts().front(), theTextTable.Text(148030));
            EXPECT_EQ(note_->texts().count(theTextTable.Text(148030)), 1);
            EXPECT_EQ(Ctl(ctlvent::Percentuale).testo, QString::fromUtf8(*c.corretto));
        } else {
            EXPECT_TRUE(note_->texts().isEmpty());
            EXPECT_EQ(Ctl(ctlvent::Percentuale).testo, QString::fromUtf8(c.testo));
        }
        EXPECT_EQ(v->PERCDOPPIOVENT, c.campo);
    }
}

TEST_F(VentilRegole, FanWallPMBlueAndInvertedFan) {
    Prepara(kPlugEC);
    // A fan wall is not for twin fans.
    v->numDoppio = 2;
    sel->controlli.zWall.SelezionaDato(4);
    sel->OnCambioZWall();
    EXPECT_EQ(v->ZWALL, 1);
    EXPECT_EQ(sel->controlli.zWall.Dato(), 1);
    v->numDoppio = 0;
    sel->controlli.zWall.SelezionaDato(4);
    sel->OnCambioZWall();
    EXPECT_EQ(sel->controlli.zWall.Dato(), 4);

    // PMBlue hides the fan wall and sets it back to one fan.
    zantest::Opzione(*v, 209, 583);
    sel->controlli[ctlvent::PMBlue].spuntato = true;
    sel->OnPMBlue();
    EXPECT_EQ(v->PMBLUE, 1);
    EXPECT_EQ(v->ZWALL, 1);
    EXPECT_FALSE(Ctl(ctlvent::ZWall).visibile);
    sel->controlli[ctlvent::PMBlue].spuntato = false;
    sel->OnPMBlue();
    EXPECT_TRUE(Ctl(ctlvent::ZWall).visibile);

    // The inverted fan: the hints of its line, the plate exchanger and the
    // pairing, and the main window told.
    vista.hints.clear();
    messaggi1036.clear();
    sel->controlli[ctlvent::Inverti].spuntato = true;
    sel->OnInverti();
    EXPECT_EQ(v->INV, 1);
    const long linea = v->ripresa ? hint::ReturnFanPlacement : hint::SupplyFanPlacement;
    const std::vector<std::pair<long, bool>> attesi = {
        {linea, false}, {hint::FanToPlateExchanger, false}, {hint::SectionPairing, true}};
    EXPECT_EQ(vista.hints, attesi);
    ASSERT_FALSE(messaggi1036.empty());
    EXPECT_EQ(messaggi1036.back(), WParam(0));

    // The fan curve only for a valid section (the runs above had no
    // library to ask).
    Prepara(kPlugEC);
    ASSERT_TRUE(v->IsValida());
    sel->OnGrafico();
    EXPECT_EQ(vista.grafici, 1);
    v->Valida = 0;
    sel->OnGrafico();
    EXPECT_EQ(vista.grafici, 1);
}

// ---- Maker and series --------------------------------------------------------------------

TEST_F(VentilRegole, MakerAndSeriesLists) {
    Prepara(kHoused);
    // A housed fan: the two makers by name, the list hidden, COMEFRI chosen.
    sel->RiempiProduttori(-1);
    ASSERT_EQ(sel->controlli.produttore.voci.size(), 2u);
    EXPECT_EQ(sel->controlli.produttore.voci[0].testo, QStringLiteral("COMEFRI"));
    EXPECT_EQ(sel->controlli.produttore.voci[1].testo, QStringLiteral("ZIEHL-ABEGG"));
    EXPECT_EQ(sel->controlli.produttore.Dato(), 0);
    EXPECT_FALSE(Ctl(ctlvent::Produttore).visibile);
    // A plug fan: texts 156880 and 156890, Ziehl-Abegg by default.
    zantest::Opzione(*v, 51, 478);
    sel->RiempiProduttori(-1);
    EXPECT_EQ(sel->controlli.produttore.voci[1].testo, theTextTable.Text(156890));
    EXPECT_EQ(sel->controlli.produttore.Dato(), 3);
    EXPECT_TRUE(Ctl(ctlvent::Produttore).visibile);
    sel->RiempiProduttori(0);
    EXPECT_EQ(sel->controlli.produttore.Dato(), 0);

    // The series list keeps the user's entry by its text, else the first.
    sel->controlli.produttore.SelezionaDato(3);
    sel->RiempiSerie();
    ASSERT_EQ(sel->controlli.serie.voci.size(), 2u);
    sel->controlli.serie.SelezionaDato(2);
    sel->RiempiSerie();
    EXPECT_EQ(sel->controlli.serie.Dato(), 2);
    sel->controlli.produttore.SelezionaDato(0);
    sel->RiempiSerie();
    EXPECT_EQ(sel->controlli.serie.voci.size(), 1u);
    EXPECT_EQ(sel->controlli.serie.Dato(), 0);

    // The model text: the designation, or the Ziehl-Abegg type with the
    // EC series' nominal voltage without decimals.
    infoFunzionamento r;
    r.SetDesignazione(QStringLiteral("THLZ-250-T1"));
    r.SetNomVent(QStringLiteral("ZP 450.E"));
    r.SetTensioneNominale(400.4);
    v->ditta = 0;
    EXPECT_EQ(sel->GetTestoModello(r), QStringLiteral("THLZ-250-T1"));
    v->ditta = 3;
    sel->controlli.produttore.SelezionaDato(3);
    sel->RiempiSerie();
    sel->controlli.serie.SelezionaDato(0);
    EXPECT_EQ(sel->GetTestoModello(r), QStringLiteral("ZP 450.E"));
    sel->controlli.serie.SelezionaDato(2);
    EXPECT_EQ(sel->GetTestoModello(r), QStringLiteral("ZP 450.E 400 V"));
}

TEST_F(VentilRegole, TheMakerChangeSetsTheMotorKindAndPMBlue) {
    struct Caso {
        const char* nome;
        int ditta, serie;
        int opzione54;
        bool bloccata54, pmblue, motoreVisibile, bloccata177;
    };
    const std::vector<Caso> casi = {
        {"Ziehl-Abegg EC", 3, 2, 154, true, true, false, true},
        {"Ziehl-Abegg AC", 3, 0, 584, false, false, true, false},
        {"COMEFRI", 0, 0, 584, false, false, true, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Prepara(kPlugEC);
        if (HasFatalFailure()) return;
        v->PMBLUE = 0;
        sel->controlli.produttore.SelezionaDato(c.ditta);
        sel->RiempiSerie();
        sel->controlli.serie.SelezionaDato(c.serie);
        sel->OnCambioProduttore(true);
        EXPECT_EQ(v->ditta, c.ditta);
        EXPECT_EQ(Opz(54), c.opzione54);
        EXPECT_EQ(Bloccata(54), c.bloccata54);
        EXPECT_EQ(Ctl(ctlvent::PMBlue).visibile, c.pmblue);
        EXPECT_EQ(Ctl(ctlvent::SceltaMotore).visibile, c.motoreVisibile);
        EXPECT_EQ(Bloccata(177), c.bloccata177);
        EXPECT_EQ(Ctl(ctlvent::Serie).visibile, c.ditta == 3);
        // The EC motor allows no inverter.
        EXPECT_EQ(Bloccata(204), c.opzione54 == 154);
        if (c.opzione54 == 154) {
            EXPECT_EQ(Opz(204), 565);
        }
    }
}

// ---- Document hints ---------------------------------------------------------------------

TEST_F(VentilRegole, HintsThatDoNothingOutsideTheirCase) {
    Prepara(kHoused);
    const ControlliVentil prima = sel->controlli;
    const auto stessi = [&] {
        EXPECT_EQ(sel->controlli.controlli.size(), prima.controlli.size());
        EXPECT_TRUE(vista.hints.empty());
        EXPECT_TRUE(griglia->scritti.empty());
    };
    {
        FanRefreshScope spento(false);
        sel->OnUpdate(hint::UnitRecalculated, nullptr);
        stessi();
        EXPECT_FALSE(theFanRefresh);
    }
    offerta().TestMode = false;
    v->staticautile = 123;
    sel->OnUpdate(hint::TestRun, nullptr);
    EXPECT_EQ(v->staticautile, 123);
    stessi();
    // In the automatic test: the test's pressure and a housed kind by machine.
    offerta().TestMode = true;
    sel->OnUpdate(hint::TestRun, nullptr);
    EXPECT_EQ(v->staticautile, 350);
    EXPECT_EQ(v->perditeInterne, 0);
    EXPECT_EQ(Opz(51), offerta().IDMacchina > 17 ? 147 : 146);
}

TEST_F(VentilRegole, UnitLoadedKeepsTheStoredMakerAndSeries) {
    Prepara(kPlugEC);
    ASSERT_EQ(v->ditta, 3);
    ASSERT_EQ(v->SERIEVENTILATORE, 2);
    // The lists as a housed fan left them: one series only.
    sel->controlli.produttore.SelezionaDato(0);
    sel->RiempiSerie();
    v->PMBLUE = 0;
    v->numDoppio = 0;
    zantest::Opzione(*v, 209, 583);
    sel->OnUpdate(hint::SectionsLoaded, nullptr);
    EXPECT_EQ(sel->controlli.produttore.Dato(), 3);
    EXPECT_EQ(sel->controlli.serie.Dato(), 2);
    sel->LeggiControlli();
    EXPECT_EQ(v->SERIEVENTILATORE, 2);
    EXPECT_EQ(Opz(54), 154);
    EXPECT_TRUE(Bloccata(54));
    EXPECT_FALSE(Ctl(ctlvent::SceltaMotore).visibile);
    EXPECT_TRUE(Ctl(ctlvent::PMBlue).visibile);
    EXPECT_TRUE(Ctl(ctlvent::ZWall).visibile);
    for (auto [opz, val] : std::map<int, int>{{124, 321}, {178, 482}, {57, 160}}) {
        EXPECT_EQ(Opz(opz), val);
        EXPECT_TRUE(Bloccata(opz));
    }
    EXPECT_EQ(messaggi1036, std::vector<WParam>{0});
}

TEST_F(VentilRegole, TheJetBreakerHintFreesOrFixesTheOutletJoint) {
    Prepara(kHoused);
    // Where no jet breaker can go it is fixed to none; one fan frees the
    // outlet joint, twin fans fix it to 158.
    ASSERT_EQ(v->GetVariabile(QStringLiteral("DISABLEROMPIGETTO")), 0);
    zantest::Opzione(*v, 209, 583);
    zantest::Opzione(*v, 178, 483);
    sel->OnUpdate(hint::FanViewRefresh, nullptr);
    EXPECT_EQ(Opz(178), 482);
    EXPECT_TRUE(Bloccata(178));
    EXPECT_FALSE(Bloccata(56));
    zantest::Opzione(*v, 209, 581);
    sel->OnUpdate(hint::FanViewRefresh, nullptr);
    EXPECT_EQ(Opz(56), 158);
    EXPECT_TRUE(Bloccata(56));
    // While the unit loads, the stored choice stands.
    offerta().InCaricamento = true;
    zantest::Opzione(*v, 178, 483);
    sel->OnUpdate(hint::FanViewRefresh, nullptr);
    EXPECT_EQ(Opz(178), 483);
    EXPECT_FALSE(Bloccata(178));
    // The flexible joint inside a run gives way, but not while loading; at
    // the end of the run it stays and fixes the jet breaker to none.
    Cambia(56, 157);
    EXPECT_EQ(Opz(56), 157);
    EXPECT_TRUE(Bloccata(178));
    InMezzo();
    Cambia(56, 157);
    EXPECT_EQ(Opz(56), 157);
    offerta().InCaricamento = false;
    Cambia(56, 157);
    EXPECT_EQ(Opz(56), 158);
}

// Hints 8 and 1044: the fan's air flow refreshed; a flexible joint inside the
// run gives way unless the unit loads; hint 1044 of the other line stops
// there; with the unit's sections loaded and the fans refreshed a new
// selection runs, and with no fan chosen afterwards the grid is emptied.
TEST_F(VentilRegole, TheAirFlowHints) {
    struct Caso {
        const char* nome;
        long hint;
        bool caricamento, altraLinea, caricate;
        int giunto;     // option 56 afterwards
        bool selezione; // the selection ran (the internal drops shown as 0)
    };
    const std::vector<Caso> casi = {
        {"hint 8", 8, false, false, false, 158, false},
        {"hint 8 while loading", 8, true, false, false, 157, false},
        {"hint 1044 of the other line", hint::RecalcFan, false, true, true, 157, false},
        {"hint 1044 with the sections loaded", hint::RecalcFan, false, false, true, 158, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Prepara(kHoused);
        if (HasFatalFailure()) return;
        InMezzo();
        if (HasFatalFailure()) return;
        zantest::Opzione(*v, 56, 157);
        offerta().InCaricamento = c.caricamento;
        offerta().SezioniCaricate = c.caricate;
        if (c.altraLinea) offerta().PosRipresa = offerta().GetNumSezioni();
        v->AggiornaPortata();
        v->perditeInterne = 12;
        v->rigaselezionata = -1;
        sel->griglia.SetRowCount(3);
        sel->controlli.Abilita(ctlvent::Seleziona, false);
        const CVentHint lato(c.altraLinea != v->ripresa);
        sel->OnUpdate(c.hint, const_cast<CVentHint*>(&lato));
        EXPECT_EQ(Opz(56), c.giunto);
        EXPECT_EQ(Ctl(ctlvent::Seleziona).abilitato, c.selezione);
        EXPECT_EQ(v->perditeInterne, c.selezione ? 0 : 12);
        EXPECT_EQ(sel->griglia.rowCount(), c.selezione ? 0 : 3);
        EXPECT_EQ(vista.ridisegni > 0, c.selezione);
        if (c.selezione) {
            EXPECT_EQ(Ctl(ctlvent::PerditeInterne).testo, QStringLiteral("0"));
        }
        vista.ridisegni = 0;
    }
}

// ---- The jet breaker of option 178 ------------------------------------------------------------

// Value 483, a perforated plate, is an option item priced per m2: the plate's
// length HROMPIGETTO across the net width, at 46 per m2; value 482 adds none.
TEST_F(VentilRegole, TheJetBreakerIsPricedPerSquareMetre) {
    Prepara(kHoused);
    ASSERT_TRUE(v->SetValoreAccessorio(178, 482));
    v->CalcPrezzo(false);
    const size_t senza = v->PrezziOpzioni.size();
    ASSERT_TRUE(v->SetValoreAccessorio(178, 483));
    v->CalcPrezzo(false);
    ASSERT_EQ(v->PrezziOpzioni.size(), senza + 1);
    const double area =
        v->GetVariabile(QStringLiteral("HROMPIGETTO")) * v->GetVariabile(QStringLiteral("BASE1")) / 1e6;
    ASSERT_GT(area, 0);
    EXPECT_NEAR(double(v->PrezziOpzioni.back().prezzoUnitario.Raw()) / 10000.0, 46 * area, 0.01);
    bool elemento = false;
    for (const auto& e : v->DistintaBase)
        elemento = elemento || e.descrizione.contains(thePrintTextTable.Text(161032));
    EXPECT_TRUE(elemento) << "the plate's bill-of-materials element";
}

// Hint 1114: a supply fan may not stay inverted; hint 1045: the accessory
// finish and an arrangement the unit's return line does not allow.
TEST_F(VentilRegole, TheReturnLineAndPriceHints) {
    Prepara(kHoused);
    ASSERT_FALSE(v->ripresa);
    v->INV = 1;
    sel->MostraValori();
    sel->OnUpdate(hint::FanSectionsChanged, nullptr);
    EXPECT_EQ(v->INV, 0);
    EXPECT_FALSE(Ctl(ctlvent::Inverti).spuntato);
    EXPECT_FALSE(Ctl(ctlvent::Inverti).abilitato);
    EXPECT_TRUE(vista.Inviato(hint::SupplyFanPlacement));

    offerta().ESECUZIONE = 1;
    zantest::Opzione(*v, 62, 170);
    zantest::Opzione(*v, 52, 149);
    offerta().Verticale = false;
    offerta().PosRipresa = v->Posizione + 1;
    sel->OnUpdate(hint::PricesRefreshed, nullptr);
    EXPECT_EQ(Opz(62), 171);
    EXPECT_EQ(Opz(52), 148);
}

// Hint 1133: the energy text of the section, and a unit's controls that
// leave the motor out.
TEST_F(VentilRegole, TheEnergyHintShowsTheSfpText) {
    Prepara(kHoused);
    sel->OnUpdate(hint::ControlsChanged, nullptr);
    EXPECT_EQ(Ctl(ctlvent::Energia).testo, TestoEnergiaVentilatore(*v));
    EXPECT_TRUE(Ctl(ctlvent::Energia).testo.contains(QStringLiteral("W/l/s")));
}

// Product line 2 shows neither the motor type nor the maker, nor the
// inverted fan, PMBlue or the fan wall.
TEST_F(VentilRegole, LineTwoHidesTheMakerMotorTypeAndArrangementControls) {
    Prepara(kPlugEC);
    struct Linea1 {
        ~Linea1() { SetLineaProdotto(1); }
    } ripristina;
    ASSERT_TRUE(SetLineaProdotto(2));
    CVentilSelezione s(*v, griglia.get(), &vista);
    s.OnInitialUpdate();
    for (int id :
         {ctlvent::SceltaMotore, ctlvent::Produttore, ctlvent::Inverti, ctlvent::ZWall, ctlvent::TitoloZWall})
        EXPECT_FALSE(s.controlli.Controllo(id).visibile) << id;
    EXPECT_EQ(v->ZWALL, 1);
    v->PMBLUE = 0;
    v->numDoppio = 0;
    zantest::Opzione(*v, 209, 583);
    s.OnUpdate(hint::SectionsLoaded, nullptr);
    for (int id : {ctlvent::SceltaMotore, ctlvent::Produttore, ctlvent::PMBlue, ctlvent::ZWall})
        EXPECT_FALSE(s.controlli.Controllo(id).visibile) << id;
    EXPECT_TRUE(v->daRicalcolare);
}

// ---- First showing and data exchange ----------------------------------------------------------

TEST_F(VentilRegole, TheFirstShowingSetsTheTextsThenShowsTheStoredValues) {
    v = UnitaConVentilatore(*po, kHoused);
    ASSERT_NE(v, nullptr);
    zantest::GrigliaProva g(v, kOpzioni);
    v->staticautile = 275.5;
    v->extrapress = 40;
    v->incrpotenza = 15;
    CVentilSelezione s(*v, &g, &vista);
    s.OnInitialUpdate();
    for (auto [id, testo] : std::map<int, int>{{1131, 14020},
                                               {1063, 14680},
                                               {1058, 14000},
                                               {1062, 14670},
                                               {1188, 14592},
                                               {3, 14593},
                                               {1069, 18100}})
        EXPECT_EQ(s.controlli.Controllo(id).testo, theTextTable.Text(testo)) << id;
    EXPECT_EQ(s.controlli.Controllo(ctlvent::StaticaUtile).testo, QStringLiteral("275.5"));
    EXPECT_EQ(s.controlli.Controllo(ctlvent::PressioneExtra).testo, QStringLiteral("40"));
    EXPECT_EQ(s.controlli.Controllo(ctlvent::MargineMotore).testo, QStringLiteral("15"));
    EXPECT_FALSE(s.controlli.Controllo(ctlvent::Inverti).abilitato);
    EXPECT_FALSE(s.controlli.Controllo(ctlvent::PMBlue).visibile);
    EXPECT_FALSE(s.controlli.Controllo(ctlvent::ZWall).visibile);
    EXPECT_EQ(s.controlli.zWall.Dato(), 1);
    EXPECT_EQ(s.controlli.tipoMotore.voci.size(), 7u);
    EXPECT_EQ(s.controlli.zWall.voci.size(), 13u);
    EXPECT_EQ(s.controlli.Controllo(ctlvent::Portata).colore, QColor(255, 0, 0));
    EXPECT_EQ(s.griglia.value(0, 7), QStringLiteral("\u03B7"));
    for (int c : {8, 13, 15, 32})
        EXPECT_EQ(s.griglia.colWidth(c), 0) << c;
    // Columns 33 to 36 are only hidden: they keep their widths.
    for (int c : {14, 33, 36})
        EXPECT_NE(s.griglia.colWidth(c), 0) << c;
    EXPECT_EQ(v->staticautile, 275.5);
}

// The first showing keeps a stored fan wall of the second maker's EC series
// on product line 1; only line 2, which has no fan walls, sets it back.
TEST_F(VentilRegole, TheFirstShowingKeepsAStoredFanWall) {
    struct Linea1 {
        ~Linea1() { SetLineaProdotto(1); }
    } ripristina;
    for (const int linea : {1, 2}) {
        SCOPED_TRACE(linea);
        Prepara(kPlugEC);
        ASSERT_TRUE(SetLineaProdotto(linea));
        v->PMBLUE = 0;
        v->numDoppio = 0;
        v->ZWALL = 4;
        zantest::Opzione(*v, 209, 583);
        CVentilSelezione s(*v, griglia.get(), &vista);
        s.OnInitialUpdate();
        EXPECT_EQ(v->ZWALL, linea == 1 ? 4 : 1);
        EXPECT_EQ(s.controlli.zWall.Dato(), linea == 1 ? 4 : 1);
        EXPECT_EQ(s.controlli.Controllo(ctlvent::ZWall).visibile, linea == 1);
    }
}

// The fan's texts: no id of the fan's language scripts is given twice, there
// or by another script (the first one given would win); the page's own
// captions and the option values the rules name read as they should in
// both languages.
TEST_F(VentilRegole, TheFanTextsHaveIdsOfTheirOwnAndTheirWords) {
    const QRegularExpression riga(QStringLiteral("^\\s*\\((\\d+),\\s*(\\d+),\\s*'"),
                                  QRegularExpression::MultilineOption);
    std::map<int, QStringList> dove;
    const QDir cartella(zantest::source(QStringLiteral("data/db")));
    for (const QString& nome : cartella.entryList({QStringLiteral("language*.seed.sql")}, QDir::Files)) {
        QFile f(cartella.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        const QString testo = QString::fromUtf8(f.readAll());
        for (auto it = riga.globalMatch(testo); it.hasNext();)
            dove[it.next().captured(2).toInt()] << nome;
    }
    ASSERT_GT(dove.size(), 100u);
    for (const auto& [id, file] : dove) {
        if (file.filter(QStringLiteral("language-fan")).isEmpty()) continue;
        EXPECT_EQ(file.size(), 1) << id << ": " << file.join(u' ').toStdString();
    }

    struct Atteso {
        int id;
        const char *it, *en;
    };
    const Atteso attesi[] = {{14592, "Costruttore", "Manufacturer"},
                             {14593, "Seleziona", "Select"},
                             {14594, "Grafico", "Graph"},
                             {478, "Ventilatore a girante libera", "Plug fan"},
                             {172, "Motore antideflagrante ATEX", "ATEX explosion-proof motor"}};
    for (const char* lingua : {"Italiano", "English"}) {
        CLanguage t;
        ASSERT_TRUE(t.Open(QString::fromLatin1(lingua), 0)) << lingua;
        for (const Atteso& a : attesi)
            EXPECT_EQ(t.Text(a.id).toStdString(), lingua[0] == 'I' ? a.it : a.en) << a.id;
    }
}

TEST_F(VentilRegole, TheControlsAndTheSectionExchangeTheirValues) {
    Prepara(kHoused);
    v->staticautile = 212.25;
    v->extrapress = 35;
    v->incrpotenza = 12.5;
    v->PERCDOPPIOVENT = 60;
    v->INV = 1;
    v->motore.tipo = 2;
    sel->MostraValori();
    EXPECT_EQ(Ctl(ctlvent::StaticaUtile).testo, QStringLiteral("212.25"));
    EXPECT_TRUE(Ctl(ctlvent::Inverti).spuntato);
    EXPECT_EQ(sel->controlli.tipoMotore.Dato(), 2);
    // Read back unchanged.
    sel->LeggiControlli();
    EXPECT_EQ(v->staticautile, 212.25);
    EXPECT_EQ(v->extrapress, 35);
    EXPECT_EQ(v->incrpotenza, 12.5);
    EXPECT_EQ(v->PERCDOPPIOVENT, 60);
    EXPECT_EQ(v->INV, 1);
    EXPECT_EQ(v->motore.tipo, 2);
    // The user's entries; a text that is no number leaves the field.
    sel->controlli.SetTesto(ctlvent::StaticaUtile, QStringLiteral(" 180.5 "));
    sel->controlli.SetTesto(ctlvent::PressioneExtra, QStringLiteral("nan"));
    sel->controlli.SetTesto(ctlvent::MargineMotore, QStringLiteral("1e999"));
    sel->controlli[ctlvent::Inverti].spuntato = false;
    sel->controlli.tipoMotore.SelezionaDato(6);
    sel->controlli.zWall.SelezionaDato(9);
    sel->LeggiControlli();
    EXPECT_EQ(v->staticautile, 180.5);
    EXPECT_EQ(v->extrapress, 35);
    EXPECT_EQ(v->incrpotenza, 12.5);
    EXPECT_EQ(v->INV, 0);
    EXPECT_EQ(v->motore.tipo, 6);
    EXPECT_EQ(v->ZWALL, 9);
    EXPECT_GT(griglia->ridisegni, 0);
}

} // namespace
