// The option rules of the section pages and of the mixing-box pages, on
// scripted sections and a grid that writes straight into the section.
#include "sections/framework/PageRules.h"
#include "offer/Offer.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/MixingBoxRules.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/ViewServices.h"
#include "tests/sections/ModelFixture.h"
#include "tests/sections/framework/PageFakes.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

using namespace zan;
using zantest::GrigliaProva;
using zantest::SezioneProva;

namespace {

// Records the messages 1030 and 1036 of the bus and the hints, in order.
struct Traccia : CHintObserver {
    // Starts listening as soon as it is built, so a test creates it after its set-up and records
    // just what the rules send. The handlers capture this, so the object must stay at its address
    // while they are registered.
    Traccia() {
        for (unsigned code : {msg::GridValueChanged, msg::RefreshUnitView, msg::TabPageLeave})
            conn.push_back(messageBus().listen(code, [this](unsigned c, WParam, LParam) {
                // Bus messages go in as the bare number, hints with the word hint before it, so
                // both kinds share one list and their relative order can be compared.
                voci.push_back(QString::number(c));
                return 0;
            }));
        conn.push_back(updateHints().attach(this));
    }
    // The cast gives null for a missing payload or one of another class, and the entry is then
    // just the hint number. A fan payload with m_bRipresa false and m_bValue true on hint 1044
    // reads "hint 1044 0/1".
    void OnUpdate(CHintObserver*, long hint, CHintObj* payload) override {
        auto* vent = dynamic_cast<CVentHint*>(payload);
        voci.push_back(
            QStringLiteral("hint %1%2")
                .arg(hint)
                .arg(vent ? QStringLiteral(" %1/%2").arg(vent->m_bRipresa).arg(vent->m_bValue) : QString()));
    }
    QStringList voci;
    std::vector<Connection> conn;
};

} // namespace

// ---- The option grid page: filter warnings ---------------------------------------------

TEST(PageRules, FilterWarningsFollowTheChangedRowWhateverItsOption) {
    // valori is the option map before the change, opzione and valore the change itself.
    // avvisoIniziale is the message already on the section, avviso the one expected afterwards.
    struct Caso {
        const char* nome;
        int tipo, avvisoIniziale;
        bool forzato;
        std::map<int, int> valori;
        int opzione, valore, avviso;
    };
    // In the first two rows one option already holds half of the pair 900 and 20, and the changed
    // row brings the other half. The next rows reuse such a pair to show what overrides it: the
    // forced flag gives 47850, a message already set to 4711 stays, and type 16 gets none.
    const std::vector<Caso> casi = {
        {"an unrelated option turned 20 while 11 is 900", 12, 0, false, {{11, 900}, {5, 1}}, 5, 20, 47851},
        {"option 8 at 20 and a row turned 900", 11, 0, false, {{8, 20}, {6, 811}}, 6, 900, 47851},
        {"nothing matches: the warning goes", 11, 47851, false, {{11, 1}, {6, 811}}, 6, 812, 0},
        {"the forced flag wins", 10, 0, true, {{11, 900}, {5, 1}}, 5, 20, 47850},
        {"another warning is kept", 11, 4711, false, {{11, 900}, {5, 1}}, 5, 20, 4711},
        {"not a filter: no warning", 16, 0, false, {{11, 900}, {5, 1}}, 5, 20, 0},
    };
    for (const Caso& c : casi) {
        SezioneProva S(c.tipo, c.valori);
        S.avviso = c.forzato;
        S.IdMessaggio = c.avvisoIniziale;
        GrigliaProva g(&S, {5, 6, 8, 11});
        int aggiornato = 0;
        // scegli stores the value and returns the row counted from 1, so the section already holds
        // the new value when the rules start. Choosing option 5 here passes row 1.
        RegoleGriglia(&S, g, g.scegli(c.opzione, c.valore), nullptr, [&](int, bool) { ++aggiornato; });
        EXPECT_EQ(S.IdMessaggio, c.avviso) << c.nome;
        // The callback is expected once per change on a filter section, even when the warning ends
        // at 0. A section that is no filter, or one holding the foreign message 4711, must not
        // trigger it.
        EXPECT_EQ(aggiornato, IsSezioneFiltro(&S) && c.avvisoIniziale != 4711 ? 1 : 0) << c.nome;
    }
}

TEST(PageRules, Type12CouplingFanRefreshAndPriceReset) {
    COffer o;
    auto owned = std::make_unique<SezioneProva>(12, std::map<int, int>{{8, 20}, {7, 1}});
    // The unit takes ownership in the next step, so the raw pointer is fetched before the move and
    // stays usable as long as the unit keeps the section.
    SezioneProva* S = owned.get();
    ASSERT_TRUE(o.InsertSezione(0, std::move(owned)));
    o.UpdatePosizioniSezioni();
    // RegoleGriglia is handed the section and not the unit, so the section needs this link for the
    // unit's list price to be reset.
    S->Offerta = &o;
    S->ridisegno = true;
    // A price other than zero, so that the comparison with an empty COleCurrency at the end proves
    // a reset.
    o.PREZZO_LISTINO = COleCurrency(100, 0);
    GrigliaProva g(S, {7, 8, 11});
    Traccia t;
    RegoleGriglia(S, g, g.scegli(7, 900), nullptr, {});
    // Option 7 turned 900 while option 8 stood at 20, which moves option 8 to 434. The picture of
    // option 8 must follow, once and with the new value.
    EXPECT_EQ(S->GetValoreAccessorio(8), 434);
    ASSERT_EQ(S->immagini.size(), 1u);
    EXPECT_EQ(S->immagini[0], std::make_pair(8, 434));
    // The list comparison fixes the order as well as the content: fan hint first, then message
    // 1036, then hint 2.
    EXPECT_EQ(t.voci, QStringList({"hint 1044 0/1", "1036", "hint 2"}));
    EXPECT_EQ(o.PREZZO_LISTINO, COleCurrency());
}

TEST(PageRules, ActivatedCarbonLocksAndClearsTheForcedWarning) {
    SezioneProva S(9, {{17, 45}, {16, 1}, {18, 1}});
    S.avviso = true;
    GrigliaProva g(&S, {16, 17, 18});
    // Option 17 at 45 drives the other two: 16 goes from 1 to 43 and 18 from 1 to 46, and both are
    // locked. Their owner is 0, a lock that SbloccaAccessorio of the grid releases for whichever
    // owner asks.
    RegolaCarboniAttivi(&S, g);
    EXPECT_EQ(S.GetValoreAccessorio(16), 43);
    EXPECT_EQ(S.GetValoreAccessorio(18), 46);
    EXPECT_EQ(g.proprietari, (std::map<int, int>{{16, 0}, {18, 0}}));
    EXPECT_FALSE(S.avviso);
}

// ---- Plenum ------------------------------------------------------------------------------

TEST(PageRules, PlenumLocksOption210ForType24AndWhileInspected) {
    // Two sections with the same rows, so that a difference in the locks can come from the type
    // alone: 24 locks option 210 after loading, 16 does not.
    SezioneProva p24(24), p16(16);
    GrigliaProva g24(&p24, {210, 850}), g16(&p16, {210, 850});
    {
        // The section poses as type 16 while this object lives and gets 24 back at the closing
        // brace. Code that needs the real type must run after the block, as the calls on the
        // loaded page do.
        TipoTemporaneo t(&p24, TipoOpzioniPlenum);
        EXPECT_EQ(p24.IdSezione, 16);
    }
    EXPECT_EQ(p24.IdSezione, 24);
    PlenumDopoCaricamento(&p24, g24);
    PlenumDopoCaricamento(&p16, g16);
    EXPECT_EQ(g24.proprietari.count(210), 1u);
    EXPECT_EQ(g16.proprietari.count(210), 0u);

    AggiornaPlenum(&p16, g16, hint::PlenumRefresh1123);
    EXPECT_EQ(g16.proprietari.count(210), 0u) << "not inspected";
    // The same hint is sent again with nothing changed but the inspection flag, so the new lock on
    // 210 is due to that flag.
    p16.ispezione = true;
    AggiornaPlenum(&p16, g16, hint::PlenumRefresh1123);
    EXPECT_EQ(g16.proprietari.count(210), 1u);
    AggiornaPlenum(&p16, g16, hint::PlenumRefresh);
    // The counters run from the creation of the grid, so they would also catch a superfluous
    // update or redraw by the load step or the two earlier hints.
    EXPECT_EQ(g16.aggiornamenti, 1);
    EXPECT_EQ(g16.ridisegni, 1);

    Traccia t;
    // The two calls share one trace and together may leave a single 1036, so the options of this
    // page do not all send the message.
    RegolePlenum(850);
    RegolePlenum(210);
    EXPECT_EQ(t.voci, QStringList({"1036"}));
}

// ---- Humidifiers ---------------------------------------------------------------------------

TEST(PageRules, NozzleHumidifierAfterAHeatingCoilGets206OnAnyChange) {
    COffer o;
    auto coil = std::make_unique<SezioneProva>(SezBatteriaCalda);
    auto hum =
        std::make_unique<SezioneProva>(SezUmidifUgelli, std::map<int, int>{{75, 204}, {76, 1}, {71, 1}});
    SezioneProva* H = hum.get();
    // The order of insertion matters: the coil takes index 0 and the humidifier index 1, which
    // makes the coil the section before it.
    ASSERT_TRUE(o.InsertSezione(0, std::move(coil)));
    ASSERT_TRUE(o.InsertSezione(1, std::move(hum)));
    o.UpdatePosizioniSezioni();
    for (int i = 0; i < 2; ++i)
        o.GetSezione(i)->Offerta = &o;
    // The grid needs a row for 203 although the user never touches it. SetValoreAccessorio of the
    // fake stores nothing for an option without a row and returns the row count, so the coupling
    // would be lost.
    GrigliaProva g(H, {71, 75, 76, 203});
    Traccia t;
    RegoleUmidificatore(H, g, g.scegli(71, 192));
    EXPECT_EQ(H->GetValoreAccessorio(203), 203) << "75 at 204 and a row turned 192";
    // The changed row was 71, yet 76 moves from 1 to 206: the coil in front is enough, whichever
    // option the user changed.
    EXPECT_EQ(H->GetValoreAccessorio(76), 206);
    EXPECT_EQ(H->uscite, 1);
    EXPECT_EQ(t.voci, QStringList({"1036"}));
}

TEST(PageRules, HumidifierCouplings) {
    struct Caso {
        int tipo;
        std::map<int, int> valori;
        int opzione, valore;
        // The values the rules write through the grid, in order. The user's own choice is not
        // among them, because scegli writes straight into the section.
        std::vector<std::pair<int, int>> scritti;
        bool ventilatori;
    };
    // Types 19 and 18 each have a pair that works from both sides or from the last change. With 66
    // at 179 and 70 at 190, option 70 ends at 191 whichever of the two was chosen last. The row
    // with 75 at 192 shows a change that writes nothing, and 249 one that just sends the fan hint.
    const std::vector<Caso> casi = {
        {19, {{71, 192}, {76, 1}}, 75, 204, {{203, 203}}, false},
        {19, {{71, 1}, {76, 1}}, 76, 193, {{76, 206}}, true},
        {19, {{71, 1}, {76, 1}, {75, 1}}, 75, 192, {}, false},
        {18, {{70, 190}, {66, 1}}, 66, 179, {{70, 191}}, false},
        {18, {{66, 179}, {70, 1}}, 70, 190, {{70, 191}}, false},
        {18, {{66, 1}, {249, 1}}, 249, 2, {}, true},
    };
    for (const Caso& c : casi) {
        COffer o;
        auto owned = std::make_unique<SezioneProva>(c.tipo, c.valori);
        SezioneProva* H = owned.get();
        ASSERT_TRUE(o.InsertSezione(0, std::move(owned)));
        o.UpdatePosizioniSezioni();
        H->Offerta = &o;
        // One grid with the rows of both humidifier types serves the whole table; an option
        // missing here would give scegli the row -1.
        GrigliaProva g(H, {66, 70, 71, 75, 76, 203, 249});
        Traccia t;
        RegoleUmidificatore(H, g, g.scegli(c.opzione, c.valore));
        EXPECT_EQ(g.scritti, c.scritti) << c.tipo << " " << c.opzione;
        // The trace is searched for the fan hint alone, so other messages a rule sends do not fail
        // this table.
        EXPECT_EQ(t.voci.contains("hint 1044 0/1"), c.ventilatori) << c.tipo << " " << c.opzione;
    }
}

// ---- Controls page and tab view -------------------------------------------------------------

TEST(PageRules, ControlsPageRulesAndTexts) {
    // The catalogue is shared by the whole test program. Emptying it first makes type 99 unknown
    // whatever ran before, which the checks on the missing row depend on.
    theCatalogoSezioni().Svuota();
    SezioneProva wheel(SezRecuperatoreRotativo, {{169, 455}});
    SezioneProva controls(99, {{242, 1}});
    controls.proprietario = &wheel;
    GrigliaProva g(&controls, {242, 300});
    EXPECT_FALSE(IsTipoRegolazioneValido(&controls)) << "no [SEZIONI] row";
    RegoleRegolazione(&controls, g, g.scegli(300, 1));
    // Without a catalogue row the change of option 300 must not be passed on to the owner.
    EXPECT_TRUE(wheel.cambiati.empty());

    // With the wheel, 169 steers 242 on the page and on hint 5.
    RegolaRuota(&wheel, g);
    // The rule reads 169 from the wheel but writes 242 into the section behind the grid, the
    // controls: 455 gives 737, and 454 below gives 736.
    EXPECT_EQ(controls.GetValoreAccessorio(242), 737);
    wheel.Accessori[169].valore = 454;
    AggiornaRegolazione(&controls, g, hint::SectionsLoaded, nullptr);
    EXPECT_EQ(controls.GetValoreAccessorio(242), 736);
    // The payload says 455 while the wheel's own option 169 is still 454. A result of 737
    // therefore proves that the payload was used, since the stored value would give 736.
    CHintObj valore(455);
    COffer o;
    o.REGOLAZIONE = 1;
    controls.Offerta = &o;
    // The unit has controls here, but the owner is a wheel and not a coil, so the texts stay
    // hidden.
    EXPECT_FALSE(AggiornaRegolazione(&controls, g, hint::RotaryRecoveryNotice, &valore).visibili);
    EXPECT_EQ(controls.GetValoreAccessorio(242), 737) << "the hint's value takes the place of 169";
    AggiornaRegolazione(&controls, g, hint::CoilOrRegenerativeCommand, nullptr);
    // Option 169 still holds 454, so running the wheel rule again would have put 736 here.
    EXPECT_EQ(controls.GetValoreAccessorio(242), 737) << "1137 leaves the wheel alone";

    // A coil owner shows its two texts while the unit has controls.
    SezioneProva coil(SezBatteriaFredda);
    coil.testo1 = "V3-25";
    coil.testo2 = "120 kPa";
    controls.proprietario = &coil;
    EXPECT_TRUE(TestiRegolazioneVisibili(&controls));
    const TestiRegolazione t = AggiornaRegolazione(&controls, g, hint::ControlsChanged, nullptr);
    EXPECT_TRUE(t.visibili);
    EXPECT_EQ(t.testo1, "V3-25");
    EXPECT_EQ(t.testo2, "120 kPa");
    // The owner is still the coil with both texts filled; taking the unit's controls away is
    // enough to hide them.
    o.REGOLAZIONE = 0;
    EXPECT_FALSE(TestiRegolazioneVisibili(&controls));
    EXPECT_FALSE(AggiornaRegolazione(&controls, g, hint::ControlsChanged, nullptr).visibili);

    // The tab view refuses the controls page only for a unit without controls.
    EXPECT_EQ(EsitoCambioPagina(true, &o), 99);
    EXPECT_EQ(EsitoCambioPagina(false, &o), 0);
    EXPECT_EQ(EsitoCambioPagina(true, nullptr), 0);
    o.REGOLAZIONE = 1;
    EXPECT_EQ(EsitoCambioPagina(true, &o), 0);
}

// ---- Mixing boxes ----------------------------------------------------------------------------

namespace {
// A type-8 box with its first (real type 28) and second (type 8) sub-sections.
struct Camera8 {
    // Links box and sub-sections in both directions and gives all three the same unit. They are
    // plain members that point at each other and are not inserted into the unit, so a copy of this
    // struct would still point into the first one.
    Camera8() {
        box.prima = &f;
        box.seconda = &s;
        f.madre = &box;
        s.madre = &box;
        for (SezioneProva* x : {&box, &f, &s})
            x->Offerta = &o;
    }
    // Declared before the sections that keep its address, so it is built before them and destroyed
    // after them.
    COffer o;
    SezioneProva box{8, {{36, 1}, {37, 1}, {38, 87}, {39, 1}, {41, 93}, {125, 1}}};
    SezioneProva f{28, {{41, 93}, {43, 538}, {126, 1}}};
    SezioneProva s{8, {{36, 1}, {38, 1}, {39, 1}, {41, 93}}};
};
} // namespace

TEST(MixingBoxRules, EndingsOfTheRuleTable) {
    // gruppo is the group of the table in which the run ended and fine the way it ended, both as
    // reported by EsitoRegoleCamera. traccia lists the messages in the order sent.
    struct Caso {
        const char* nome;
        int tipo;
        std::map<int, int> valori;
        int opzione, valore;
        int gruppo, fine;
        QStringList traccia;
    };
    // In these rows ending 1 sends 1036 without 1030, while the other endings close with 1030.
    // Ending 0 does not mean that nothing happened: the row with 9999 runs to group 16 and still
    // sends 1036 before it.
    const std::vector<Caso> casi = {
        {"option 24 away from 425 while 21 is 52", 6, {{21, 52}, {24, 425}}, 24, 58, 11, 2, {"1036", "1030"}},
        {"option 21 set to 52 on a type 7", 7, {{21, 1}, {24, 425}}, 21, 52, 11, 2, {"1036", "1030"}},
        {"grille on a type 6 with the roof damper", 6, {{26, 61}, {22, 1}}, 22, 53, 9, 1, {"1036"}},
        {"nothing applies", 6, {{26, 63}, {22, 1}}, 23, 818, 16, 0, {"1030"}},
        {"537 with 126 not 536 on a 28", 28, {{43, 537}, {126, 1}}, 43, 537, 13, 0, {"1030"}},
        {"538 on a 28", 28, {{43, 538}}, 43, 538, 13, 3, {"1030"}},
        {"37 to 535 on a type 8", 8, {{37, 535}, {125, 1}}, 37, 535, 12, 2, {"1036", "1030"}},
        {"125 to 533 with 37 at 535: E0 at once", 8, {{37, 535}, {125, 533}}, 125, 533, 12, 0, {"1030"}},
        {"329 with 43 at 538", 16, {{43, 538}, {126, 329}}, 126, 329, 14, 2, {"1036", "1030"}},
        {"9999 on a type 6", 6, {{22, 1}, {26, 9999}}, 26, 9999, 16, 0, {"1036", "1030"}},
    };
    for (const Caso& c : casi) {
        SezioneProva S(c.tipo, c.valori);
        // Holds a row for each option chosen in the table, since the rules start from the row
        // number that scegli returns.
        GrigliaProva g(&S, {20, 21, 22, 23, 24, 26, 37, 43, 125, 126});
        Traccia t;
        const EsitoRegoleCamera e = RegoleCameraMiscela(&S, g, g.scegli(c.opzione, c.valore), nullptr);
        EXPECT_EQ(e.gruppo, c.gruppo) << c.nome;
        EXPECT_EQ(e.fine, c.fine) << c.nome;
        EXPECT_EQ(t.voci, c.traccia) << c.nome;
    }
    // The first case once more, now for the stored value: the user's 58 must not survive while 21
    // is at 52.
    SezioneProva S(6, {{21, 52}, {24, 425}});
    GrigliaProva g(&S, {21, 24});
    RegoleCameraMiscela(&S, g, g.scegli(24, 58), nullptr);
    EXPECT_EQ(S.GetValoreAccessorio(24), 425) << "put back to 425";
}

// The option values of a type-8 box and its sub-sections after each group
// of the table, for a scripted series of changes.
TEST(MixingBoxRules, OptionValuesAfterEachGroup) {
    // One box serves the whole series, so each step starts from the values the steps before it
    // left. Reordering or inserting a step changes the expected text of those that follow.
    Camera8 c;
    QByteArray dump;
    auto valori = [](const CBaseSect& x) {
        QStringList l;
        for (auto it = x.Accessori.cbegin(); it != x.Accessori.cend(); ++it)
            l << QStringLiteral("%1=%2").arg(it.key()).arg(it->valore);
        return l.join(' ');
    };
    struct Passo {
        const char* pagina;
        int opzione, valore;
        bool verticale;
    };
    const std::vector<Passo> passi = {
        {"box", 38, 87, false},   {"box", 41, 229, false},   {"box", 41, 93, true},    {"box", 39, 89, false},
        {"sub1", 43, 538, false}, {"sub1", 126, 536, false}, {"sub1", 43, 537, false}, {"sub2", 41, 93, true},
        {"box", 37, 535, false},  {"box", 125, 327, false},
    };
    for (const Passo& p : passi) {
        // pagina is a C string; wrapping it in QByteArray compares the characters, where a bare ==
        // would compare pointers.
        SezioneProva* S = QByteArray(p.pagina) == "box"    ? &c.box
                          : QByteArray(p.pagina) == "sub1" ? &c.f
                                                           : &c.s;
        // Sets the flag on the unit directly, without the option changes that the function
        // EsecuzioneVerticale makes, so that the table alone reacts to it.
        c.o.EsecuzioneVerticale = p.verticale;
        // A new grid for each step: option values live on in the sections, but locks and recorded
        // writes do not carry over.
        GrigliaProva g(S, {36, 37, 38, 39, 41, 43, 125, 126});
        dump += QStringLiteral("%1: %2 = %3%4\n")
                    .arg(p.pagina)
                    .arg(p.opzione)
                    .arg(p.valore)
                    .arg(p.verticale ? " (vertical)" : "")
                    .toUtf8();
        // The last argument is called with a group number during the run, which lets the dump show
        // the values in between and not just the final ones. It prints the section of the page
        // being changed, not its relatives.
        const EsitoRegoleCamera e =
            RegoleCameraMiscela(S, g, g.scegli(p.opzione, p.valore), nullptr, [&](int gruppo) {
                dump += QStringLiteral("  %1 %2\n").arg(gruppo, 2).arg(valori(*S)).toUtf8();
            });
        dump += QStringLiteral("  end E%1 in group %2\n").arg(e.fine).arg(e.gruppo).toUtf8();
    }
    EXPECT_TRUE(zantest::matchesGolden(dump, "tests/sections/framework/golden/mixing_box_rules.txt"));
}

TEST(MixingBoxRules, VerticalExecutionMovesOption41OnTheFirstAndThirdPage) {
    Camera8 c;
    c.box.prima = nullptr; // the main box of a two-page view still is a type 8
    // The second grid stands for the third page and belongs to the second sub-section, so one call
    // can move option 41 on both pages.
    GrigliaProva g(&c.box, {41}), terza(&c.s, {41});
    EXPECT_TRUE(MostraEsecuzioneVerticale(&c.box));
    EXPECT_FALSE(MostraEsecuzioneVerticale(&c.s)) << "a sub-section has a parent";
    c.o.PREZZO_LISTINO = COleCurrency(5, 0);
    Traccia t;
    // Switching on turns 41 from 93 to 229 in the box and in the section of the extra grid, clears
    // the list price and sends one message for both.
    EsecuzioneVerticale(&c.box, g, true, &c.s, &terza);
    EXPECT_TRUE(c.o.EsecuzioneVerticale);
    EXPECT_EQ(c.box.GetValoreAccessorio(41), 229);
    EXPECT_EQ(c.s.GetValoreAccessorio(41), 229);
    EXPECT_EQ(c.o.PREZZO_LISTINO, COleCurrency());
    EXPECT_EQ(t.voci, QStringList({"1036"}));
    // Called from the sub-section with no other page: its own 41 goes back to 93, while the box
    // keeps 229 because its grid was not passed.
    EsecuzioneVerticale(&c.s, terza, false, nullptr, nullptr);
    EXPECT_FALSE(c.o.EsecuzioneVerticale) << "through the parent box";
    EXPECT_EQ(c.s.GetValoreAccessorio(41), 93);
    EXPECT_EQ(c.box.GetValoreAccessorio(41), 229);
}

TEST(MixingBoxRules, FlowCheck) {
    struct Caso {
        int Qs, Qr;
        double B, F, S;
        int o43;
        bool ok;
        int righe;
    };
    // With 43 at 1 two differences must agree: 10000 - 4000 and 9000 - 3000 are both 6000. With 43
    // at 537 two sums are checked instead: 3000 + 6000 = 9000 and 4000 + 6000 = 10000 hold, but
    // with 1000 in place of 6000 both fail and give a line each.
    const std::vector<Caso> casi = {
        {10000, 9000, 3000, 0, 4000, 1, true, 0},       // A = R = 6000
        {10000, 9000, 3000, 6000, 4000, 537, true, 0},  // the 537 sums hold
        {10000, 9000, 3000, 1000, 4000, 537, false, 2}, // Qr 9000 > 4000, Qs 10000 > 5000
        {8000, 9000, 4905.4, 0, 3905.4, 1, true, 0},    // A and R differ in the last bit only
        {10000, 9000, 3000, 0, 3000, 1, false, 1},      // A 7000, R 6000
    };
    for (const Caso& c : casi) {
        const ControlloPortate r = CalcolaControlloPortate(c.Qs, c.Qr, c.B, c.F, c.S, c.o43);
        EXPECT_EQ(r.ok, c.ok) << c.Qs << " " << c.S;
        // The text separates its lines with line feeds and has none at the end, hence the plus
        // one. A passed check counts as 0 lines without looking at the text.
        EXPECT_EQ(r.ok ? 0 : int(r.testo.count('\n')) + 1, c.righe) << c.Qs << " " << c.S;
    }
    double q = 5;
    EXPECT_TRUE(LeggiPortata(" 4905.4 ", q));
    EXPECT_DOUBLE_EQ(q, 4905.4);
    EXPECT_FALSE(LeggiPortata("12a", q));
    EXPECT_FALSE(LeggiPortata("", q));
    EXPECT_DOUBLE_EQ(q, 4905.4) << "a text that is no number keeps the flow";
    // A number still being typed, ending in its decimal point, is not saved yet; 12.5 is.
    EXPECT_FALSE(PortataDaSalvare("12."));
    EXPECT_FALSE(PortataDaSalvare(""));
    EXPECT_TRUE(PortataDaSalvare("12.5"));
}

TEST(MixingBoxRules, PageLabelsAndLine2Locks) {
    Camera8 c;
    // The steps below strip the same box bit by bit, so their order matters: both sub-sections
    // give 15020, the first alone 15000, and with neither the deck change decides.
    EXPECT_EQ(TestoPrimaPagina(&c.box), 15020);
    c.box.seconda = nullptr;
    EXPECT_EQ(TestoPrimaPagina(&c.box), 15000);
    c.box.prima = nullptr;
    // The box sits exactly at the deck change, position 3 for both. The two label functions differ
    // in this state: 15025 from the first, 15010 from the one used after a hint.
    c.o.PosCambioPiano = 3;
    c.box.Posizione = 3;
    EXPECT_EQ(TestoPrimaPagina(&c.box), 15025) << "below the deck change at initial update";
    EXPECT_EQ(TestoPrimaPaginaDopoHint(&c.box), 15010) << "at most after hint 3";
    c.o.PosCambioPiano = -1;
    EXPECT_EQ(TestoPrimaPagina(&c.box), 15010);
    SezioneProva b7(7);
    EXPECT_EQ(PrimaSottosezione(&b7).testo, 15040);
    EXPECT_EQ(PrimaSottosezione(&b7).tipo, 8);
    // The box has lost both links by now, so the type 28 and the role 7 are given without a
    // sub-section being attached.
    EXPECT_EQ(PrimaSottosezione(&c.box).tipo, 28);
    EXPECT_EQ(PrimaSottosezione(&c.box).ruolo, 7);

    // Both grids offer both options, so comparing the whole lock map also proves that the other
    // option stays free: type 8 locks 37 and type 7 locks 21.
    GrigliaProva g8(&c.box, {21, 37}), g7(&b7, {21, 37});
    BlocchiLinea2(&c.box, g8);
    BlocchiLinea2(&b7, g7);
    EXPECT_EQ(g8.proprietari, (std::map<int, int>{{37, 0}}));
    EXPECT_EQ(g7.proprietari, (std::map<int, int>{{21, 0}}));
}

// The controls page works for the types that have a [SEZIONI] row: type 99
// of the demo catalogue has one (the table is keyed by type id).
TEST(PageRules, ControlsTypeNeedsItsCatalogueRow) {
    // Declared before the databases, so the folder is removed after they have been destroyed and
    // not while their files are in use.
    QTemporaryDir dir;
    const QString m = QDir(dir.path()).filePath("macchine.mdb"), p = QDir(dir.path()).filePath("prezzi.mdb");
    ASSERT_TRUE(zantest::buildDatabase(m, {"data/db/macchine.schema.sql", "data/db/macchine.seed.sql",
                                           "data/db/macchine-viste17.seed.sql"}));
    ASSERT_TRUE(zantest::buildDatabase(p, {"data/db/prezzi.schema.sql", "data/db/prezzi.seed.sql"}));
    db::Database macchine, prezzi;
    ASSERT_TRUE(macchine.open(m, db::Access::ReadOnly));
    ASSERT_TRUE(prezzi.open(p, db::Access::ReadOnly));
    QString error;
    ASSERT_TRUE(theCatalogoSezioni().Carica(macchine, prezzi, &error)) << error.toStdString();
    // Besides type 99 two counterexamples: -1 and 27, neither of which may count as a controls
    // type with this catalogue.
    SezioneProva controls(99), nessuno(-1), sconosciuto(27);
    EXPECT_TRUE(IsTipoRegolazioneValido(&controls));
    EXPECT_FALSE(IsTipoRegolazioneValido(&nessuno));
    EXPECT_FALSE(IsTipoRegolazioneValido(&sconosciuto));
    ASSERT_NE(theCatalogoSezioni().GetCfgSezione(1), nullptr);
    EXPECT_EQ(theCatalogoSezioni().GetCfgSezione(1)->IDSEZREGOLAZIONE, 99) << "the demo coil with controls";

    SezioneProva wheel(SezRecuperatoreRotativo, {{169, 454}});
    controls.proprietario = &wheel;
    controls.Accessori[242].valore = 1;
    GrigliaProva g(&controls, {242, 245});
    // With the catalogue row in place the rules now run in full. A change of 245 is passed to the
    // owner, and the wheel's 454 still sets 242 to 736 although 242 was not the changed row.
    RegoleRegolazione(&controls, g, g.scegli(245, 746));
    EXPECT_EQ(controls.GetValoreAccessorio(242), 736);
    EXPECT_EQ(wheel.cambiati, (std::vector<std::pair<int, int>>{{245, 746}}));
    EXPECT_EQ(g.aggiornamenti, 1);
    // Empties the shared catalogue again so that later tests do not find the demo rows.
    theCatalogoSezioni().Svuota();
}
