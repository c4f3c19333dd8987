// The rules of the rotary wheel's form without widgets, on a wheel in a
// small unit and an option grid that writes straight into the wheel: the
// season boxes, the efficiency kind and its edit, the effective diameter,
// the maker's option locks, the filter locks of options 171 and 207, the
// 168/170 rule, option 169's notice, the options that select again, the
// fan-placement hints, the damper layout, the initial values of a new and
// of a loaded section, and the diameter controls and option rows by profile.
#include "sections/recovery/rotary/RegoleRotativo.h"
#include "offer/Offer.h"
#include "platform/ui/Clock.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/SectionTypes.h"
#include "sections/recovery/SerrandeSect.h"
#include "sections/recovery/rotary/RecupRotativoSect.h"
#include "tests/sections/framework/PageFakes.h"

#include <gtest/gtest.h>

using namespace zan;
using zantest::GrigliaProva;

namespace {

// The wheel's option rows, in the order the grid shows them.
const std::vector<int> kRighe{167, 168, 169, 170, 171, 172, 173, 174, 175, 196, 203, 207, 219, 220, 221, 222};

// GoogleTest builds a new fixture for each test, so offer, wheel and locks do not carry over from
// one test to the next; within a test they do, which is why the table loops below reset their own
// inputs. The offer owns the wheel and s is a plain pointer into it. The grid starts with no
// section: a test whose rule writes options through g sets g.S = s first.
class RegoleRotativo : public ::testing::Test {
protected:
    void SetUp() override {
        // The raw pointer is taken before the move, because r is empty afterwards. It stays usable
        // as long as the offer keeps the section.
        auto r = std::make_unique<CRecupRotativoSect>();
        s = r.get();
        ASSERT_TRUE(o.InsertSezione(0, std::move(r)));
        s->Offerta = &o;
        // Posizione counts places from 1, while InsertSezione takes a list index from 0, so the
        // section at index 0 stands at place 1.
        s->Posizione = 1;
        // Dampers are numbered from 1. A fatal failure here keeps the test body from running, so
        // the layout tests can use GetSerranda(1) and GetSerranda(3) without a check of their own.
        for (int n = 1; n <= 3; ++n)
            ASSERT_NE(s->GetSerranda(n), nullptr);
        // Both filters fitted, the in-line layout.
        valori({{167, 449}, {171, 458}, {207, 573}, {168, 451}, {170, 456}});
    }
    // Writes the values directly and runs no rule, so it sets up a starting state and leaves the
    // locks in g as they are. To act as a user changing an option, a test also calls
    // AccessorioModificato.
    void valori(const std::vector<std::pair<int, int>>& v) {
        for (const auto& [opzione, valore] : v)
            s->Accessori[opzione].valore = valore;
    }
    // An option counts as locked while it has an entry in g.proprietari; clearing that map opens
    // the whole grid.
    bool bloccata(int opzione) const { return g.proprietari.count(opzione) != 0; }
    // A fan section at a 1-based place of the unit.
    CBaseSect* ventilatore(int posizione, bool ripresa, bool alto, bool piano) {
        // The fan goes to the end of the list whatever its place, so list order and Posizione can
        // differ: the fan at place 1 sits behind the wheel in the list. The insertion is checked
        // with EXPECT_TRUE because ASSERT_TRUE needs a function returning void.
        auto f = std::make_unique<CBaseSect>();
        f->IdSezione = SezVentilatore;
        f->VentilatoreRipresa = ripresa ? 1 : 0;
        f->OnTop = alto ? 1 : 0;
        f->FlagLivello = piano ? 1 : 0;
        CBaseSect* out = f.get();
        EXPECT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(f)));
        out->Posizione = posizione;
        return out;
    }

    COffer o;
    CRecupRotativoSect* s = nullptr;
    GrigliaProva g{nullptr, kRighe};
};

TEST_F(RegoleRotativo, OneSeasonBoxIsAlwaysTickedAndTickingOneSelectsForIt) {
    // estate names the box that was clicked (false is the winter box) and spuntata its new state.
    // The fields ending in 0 are the flags before the click, the next two those expected after it.
    struct Caso {
        bool estate, spuntata;
        int inverno0, estate0;
        int inverno, estateDopo;
        bool calcola;
    } casi[] = {
        {false, false, 1, 0, 1, 0, false}, // clearing the only ticked box: ticked again, no selection
        {true, false, 0, 1, 0, 1, false},
        {true, true, 1, 0, 0, 1, true}, // ticking "Estate" clears "Inverno" and selects for summer
        {false, true, 0, 1, 1, 0, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "estate " << c.estate << " spuntata " << c.spuntata);
        s->CALCOLOINVERNO = c.inverno0;
        s->CALCOLOESTATE = c.estate0;
        const EsitoRotativo e = regolerot::Stagione(*s, c.estate, c.spuntata);
        EXPECT_EQ(s->CALCOLOINVERNO, c.inverno);
        EXPECT_EQ(s->CALCOLOESTATE, c.estateDopo);
        EXPECT_EQ(e.calcola, c.calcola);
        // Price and selection go together: clearing the only ticked box leaves the season as it
        // was, so the price stays too.
        EXPECT_EQ(e.azzeraPrezzo, c.calcola);
        EXPECT_TRUE(e.controlli) << "the boxes show the flags again";
    }
}

TEST_F(RegoleRotativo, KindThreeFixesTheEfficiencyAtSeventyThreeAlsoAfterTyping) {
    s->RENDIMENTO = 50;
    EsitoRotativo e = regolerot::TipoRendimento(*s, 1);
    EXPECT_EQ(s->RENDIMENTO, 50);
    EXPECT_EQ(e.abilitaRendimento, true);
    EXPECT_TRUE(e.calcola);
    e = regolerot::TipoRendimento(*s, 3);
    EXPECT_EQ(s->TIPOREND, 3);
    EXPECT_EQ(s->RENDIMENTO, 73);
    EXPECT_EQ(e.abilitaRendimento, false);
    EXPECT_TRUE(e.calcola && e.controlli);
    // The user typed 55 and left the field.
    s->RENDIMENTO = 55;
    // The edit has already stored 55 when the field is left, so the rule has to write over it.
    regolerot::RendimentoLasciato(*s);
    EXPECT_EQ(s->RENDIMENTO, 73);
    // The kind is set directly, not through TipoRendimento, so that what follows depends on
    // leaving the field alone.
    s->TIPOREND = 2;
    s->RENDIMENTO = 55;
    regolerot::RendimentoLasciato(*s);
    EXPECT_EQ(s->RENDIMENTO, 55) << "another kind keeps what was typed";
    e = regolerot::RendimentoVuoto(*s);
    EXPECT_EQ(s->RENDIMENTO, 0) << "an empty edit stores 0 at once";
    EXPECT_FALSE(e.calcola);
}

// When the rule returns, the diameter is already 0 and calcola asks for a selection, so a
// selection run on that request finds no old 1500. Ticking the box keeps the stored 1200.
TEST_F(RegoleRotativo, ClearingTheEffectiveDiameterStoresZeroBeforeTheSelection) {
    s->DIAMEFF = 1;
    s->DIAMRUOTA = 1500;
    EsitoRotativo e = regolerot::DiametroEffettivo(*s, false);
    EXPECT_EQ(s->DIAMEFF, 0);
    EXPECT_EQ(s->DIAMRUOTA, 0);
    EXPECT_TRUE(e.controlli && e.calcola);
    s->DIAMRUOTA = 1200;
    e = regolerot::DiametroEffettivo(*s, true);
    EXPECT_EQ(s->DIAMEFF, 1);
    EXPECT_EQ(s->DIAMRUOTA, 1200);
    EXPECT_TRUE(e.calcola);
}

TEST_F(RegoleRotativo, TheHovalOptionsAreOpenForHovalOnly) {
    g.S = s;
    s->Ditta = 3;
    s->TIPOREND = 1;
    // The return value tells whether the efficiency was rewritten: false for kind 1, true below,
    // where kind 3 turns 60 into 73.
    EXPECT_FALSE(regolerot::ControlliDitta(*s, g));
    EXPECT_FALSE(bloccata(221));
    EXPECT_FALSE(bloccata(222));
    s->Ditta = 1;
    s->TIPOREND = 3;
    s->RENDIMENTO = 60;
    EXPECT_TRUE(regolerot::ControlliDitta(*s, g)) << "kind 3 puts 73 back";
    EXPECT_EQ(s->RENDIMENTO, 73);
    EXPECT_TRUE(bloccata(221));
    EXPECT_TRUE(bloccata(222));
}

TEST_F(RegoleRotativo, BothFiltersOffLockTheFilterOptionsAndEitherChangeUnlocksThemFirst) {
    g.S = s;
    // Each pair is an option and the value it must hold once locked, for example 196 with 531.
    const std::pair<int, int> bloccati[] = {{172, 461}, {173, 465}, {174, 468},
                                            {175, 471}, {196, 531}, {203, 564}};
    // opzione and valore are the change, altra and valoreAltra the state of the other filter. The
    // lock needs 551 in option 171 and 576 in option 207 together, whichever changes last. In the
    // last case 574 is not 576, so the options open although 171 is at 551.
    struct Caso {
        int opzione, valore, altra, valoreAltra;
        bool blocca;
    } casi[] = {
        {171, 551, 207, 576, true},  {207, 576, 171, 551, true},  {171, 551, 207, 573, false},
        {207, 576, 171, 458, false}, {171, 458, 207, 576, false}, {207, 574, 171, 551, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message()
                     << c.opzione << " := " << c.valore << " with " << c.altra << " " << c.valoreAltra);
        // Locked from an earlier change.
        regolerot::BloccaAccessoriFiltri(g, true);
        // The new value is stored before the rule is called and also passed to it, so the rule
        // finds both filters in their final state.
        valori({{c.opzione, c.valore}, {c.altra, c.valoreAltra}});
        const EsitoRotativo e = regolerot::AccessorioModificato(*s, g, c.opzione, c.valore);
        // Inside this loop o is the option number and hides the fixture's offer of the same name.
        for (const auto& [o, v] : bloccati) {
            EXPECT_EQ(bloccata(o), c.blocca) << o;
            if (c.blocca) {
                EXPECT_EQ(s->GetValoreAccessorio(o), v) << o;
            }
        }
        EXPECT_TRUE(e.calcola) << "options 171 and 207 select again";
    }
}

TEST_F(RegoleRotativo, AWheelOfKind452Or453TakesNoValue457OfOption170) {
    g.S = s;
    // v168 and v170 are the stored values when the rule runs. The conflict is settled from either
    // side: with 168 at 453, choosing 457 for option 170 gives 456, and changing 168 to 453 while
    // 170 holds 457 also moves 170 to 456. With 168 at 451 the 457 stays. Makers 1 and 3 behave
    // alike here.
    struct Caso {
        short ditta;
        int opzione, valore, v168, v170;
        int atteso170;
    } casi[] = {
        {1, 170, 457, 453, 457, 456}, {3, 170, 457, 452, 457, 456}, {1, 170, 457, 451, 457, 457},
        {3, 168, 453, 453, 457, 456}, {1, 168, 452, 452, 457, 456}, {3, 168, 451, 451, 457, 457},
        {1, 168, 453, 453, 456, 456},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "maker " << c.ditta << ", " << c.opzione << " := " << c.valore);
        s->Ditta = c.ditta;
        valori({{168, c.v168}, {170, c.v170}});
        regolerot::AccessorioModificato(*s, g, c.opzione, c.valore);
        EXPECT_EQ(s->GetValoreAccessorio(170), c.atteso170);
    }
}

TEST_F(RegoleRotativo, TheDriveOptionTellsTheControlsPageOnlyWithControls) {
    g.S = s;
    for (int regolazione : {0, 1}) {
        SCOPED_TRACE(regolazione);
        o.REGOLAZIONE = regolazione;
        const EsitoRotativo e = regolerot::AccessorioModificato(*s, g, 169, 455);
        // The notice carries the option's new value, 455. It is searched for in the list, so other
        // hints may stand beside it.
        const bool inviato =
            std::find(e.hints.begin(), e.hints.end(),
                      std::pair<long, std::optional<int>>{hint::RotaryRecoveryNotice, 455}) != e.hints.end();
        EXPECT_EQ(inviato, regolazione == 1);
        EXPECT_TRUE(e.calcola);
    }
}

TEST_F(RegoleRotativo, TheOptionsOfTheWheelSelectAgainTheOthersOnlyResetThePrice) {
    g.S = s;
    for (int opzione : {167, 168, 169, 170, 171, 207, 219, 220, 221, 222, 449, 172, 174, 203}) {
        SCOPED_TRACE(opzione);
        // A model and a valid result are planted before each option, since a selecting option
        // wipes them: the model becomes empty and rVALIDO -1. The other options must leave both in
        // place.
        s->Risultato.rMODELLO = QStringLiteral("W-1200");
        s->Risultato.rVALIDO = 1;
        // The value passed is the one already stored, so the expected selection does not depend on
        // the value having changed.
        const EsitoRotativo e =
            regolerot::AccessorioModificato(*s, g, opzione, s->GetValoreAccessorio(opzione));
        const bool seleziona = opzione != 172 && opzione != 174 && opzione != 203;
        EXPECT_EQ(e.calcola, seleziona);
        EXPECT_TRUE(e.azzeraPrezzo);
        EXPECT_TRUE(e.hintModificata);
        EXPECT_EQ(s->Risultato.rMODELLO.isEmpty(), seleziona);
        EXPECT_EQ(s->Risultato.rVALIDO == -1, seleziona);
    }
}

TEST_F(RegoleRotativo, TheInLineLayoutDropsTheGrillesAndTheExhaustFilter) {
    g.S = s;
    s->ConFiltroRecEsp = true;
    EsitoRotativo e = regolerot::AccessorioModificato(*s, g, 167, 449);
    // Each entry is damper number, option, value. The vectors are compared whole, so order counts,
    // and damper 2 must not appear.
    const std::vector<ImpostaSerranda> griglie{{1, 91, 243}, {3, 91, 243}};
    EXPECT_EQ(e.serrande.imposta, griglie);
    EXPECT_EQ(s->GetValoreAccessorio(207), 576);
    EXPECT_TRUE(bloccata(207));
    EXPECT_FALSE(s->ConFiltroRecEsp);
    const std::vector<std::pair<long, std::optional<int>>> hints{{hint::ReturnFanPlacement, std::nullopt},
                                                                 {hint::SupplyFanPlacement, std::nullopt}};
    EXPECT_EQ(e.hints, hints);
    e = regolerot::AccessorioModificato(*s, g, 167, 539);
    EXPECT_TRUE(e.serrande.imposta.empty());
    EXPECT_EQ(e.hints, hints) << "every layout tells the fan placement";
}

TEST_F(RegoleRotativo, TheFanPlacementLocksTheFilterOfItsSide) {
    g.S = s;
    // The unit: fan, wheel (at the return split), fan.
    CBaseSect* mandata = ventilatore(1, false, false, false);
    s->Posizione = 2;
    CBaseSect* ripresa = ventilatore(3, true, true, true);
    o.PosRipresa = 0; // the wheel is the unit's first section in the list
    // Places count from 1 and the wheel, where the return starts, is at place 2: a return fan at 3
    // lies after the split, at 1 before it. In the first case the low supply fan forces 171 to 551
    // and the raised return fan forces 207 to 576. In line, the return fan locks 207 even from the
    // lower deck, while the supply fan leaves 171 open.
    struct Caso {
        int disposizione;
        bool mandataAlta, ripresaAlta, ripresaPiano;
        int posRipresa;
        bool blocca171, blocca207;
    } casi[] = {
        {539, false, true, true, 3, true,
         true}, // stacked: supply fan below, return fan above after the split
        {539, true, true, true, 3, false, true},    // the supply fan on the upper deck
        {539, false, true, false, 3, true, false},  // the return fan without its deck flag
        {539, false, true, true, 1, true, false},   // the return fan before the split
        {449, false, false, false, 3, false, true}, // in line: any return fan
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.disposizione << " " << c.mandataAlta << c.ripresaAlta
                                        << c.ripresaPiano << " " << c.posRipresa);
        // The case before may have forced values, set locks and cleared the filter flags. All are
        // put back, so a lock found below comes from this case.
        valori({{167, c.disposizione}, {171, 458}, {207, 573}});
        g.proprietari.clear();
        s->ConFiltroRec = s->ConFiltroRecEsp = true;
        mandata->OnTop = c.mandataAlta;
        ripresa->OnTop = c.ripresaAlta;
        ripresa->FlagLivello = c.ripresaPiano;
        ripresa->Posizione = c.posRipresa;
        const EsitoRotativo m = regolerot::PosizioneVentilatoreMandata(*s, g);
        const EsitoRotativo r = regolerot::PosizioneVentilatoreRipresa(*s, g);
        EXPECT_EQ(bloccata(171), c.blocca171);
        EXPECT_EQ(s->GetValoreAccessorio(171) == 551, c.blocca171);
        EXPECT_EQ(s->ConFiltroRec, !c.blocca171);
        EXPECT_EQ(bloccata(207), c.blocca207);
        EXPECT_EQ(s->GetValoreAccessorio(207) == 576, c.blocca207);
        EXPECT_EQ(s->ConFiltroRecEsp, !c.blocca207);
        // Each rule reports its own side and leaves the other side's flag unset.
        EXPECT_TRUE(m.ventilatoriMandata && !m.ventilatoriRipresa);
        EXPECT_TRUE(r.ventilatoriRipresa && !r.ventilatoriMandata);
    }
}

TEST_F(RegoleRotativo, TheStackedLayoutTakesTheOuterDampersToTheUpperDeck) {
    valori({{167, 539}});
    EsitoRotativo e = regolerot::LayoutSerrande(*s);
    const std::vector<ImpostaSerranda> sopra{{1, 197, 541}, {1, 157, 542}, {1, 91, 243}, {1, 92, 245},
                                             {3, 197, 541}, {3, 157, 542}, {3, 91, 243}, {3, 92, 245}};
    EXPECT_EQ(e.serrande.imposta, sopra);
    EXPECT_TRUE(s->GetSerranda(1)->OnTop && s->GetSerranda(3)->OnTop);
    EXPECT_TRUE(e.ventilatoriMandata && e.ventilatoriRipresa);
    // Back in line: a damper left without its damper gets the roof damper and its actuator.
    valori({{167, 449}});
    // 541 is the value the stacked layout asked for in option 197, and it counts as no damper
    // here: damper 1 gets 540 and the actuator value 406. Damper 3 holds 547, so nothing is set
    // for it.
    s->GetSerranda(1)->Accessori[197].valore = 541;
    s->GetSerranda(3)->Accessori[197].valore = 547;
    e = regolerot::LayoutSerrande(*s);
    const std::vector<ImpostaSerranda> inLinea{{1, 197, 540}, {1, 157, 406}};
    EXPECT_EQ(e.serrande.imposta, inLinea);
    EXPECT_FALSE(s->GetSerranda(1)->OnTop || s->GetSerranda(3)->OnTop);
}

TEST_F(RegoleRotativo, ANewSectionTakesTheDefaultsALoadedOneKeepsWhatItHolds) {
    g.S = s;
    // The limit day itself counts: 11 November 2017 gives 67, the day before 60. Kind 3 comes
    // before both and gives 73.
    struct Caso {
        const char* nome;
        int eco;
        QDate oggi;
        int tipo;
        short atteso;
    } casi[] = {
        {"without Ecodesign", 0, QDate(2026, 12, 1), 1, 60},
        {"Ecodesign from 11 November 2017", 1, QDate(2017, 11, 11), 1, 67},
        {"Ecodesign before that day", 1, QDate(2017, 11, 10), 1, 60},
        {"kind 3", 1, QDate(2026, 12, 1), 3, 73},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The fixed date lasts for one turn of the loop, so each case has its own day.
        ScopedFixedClock orologio(QDateTime(c.oggi, QTime(12, 0)));
        o.ECO = c.eco;
        s->TIPOREND = c.tipo;
        s->RENDIMENTO = 45;
        // The season and filter start opposite to the defaults, so the checks below show that the
        // rule wrote them.
        s->CALCOLOINVERNO = 0;
        s->CALCOLOESTATE = 1;
        s->ConFiltroRecEsp = true;
        valori({{207, 573}});
        g.proprietari.clear();
        // Checked on each turn: the initial values set by the case before must not make the
        // section count as loaded.
        ASSERT_TRUE(regolerot::IsSezioneNuova(*s));
        const EsitoRotativo e = regolerot::ValoriIniziali(*s, g);
        EXPECT_EQ(s->RENDIMENTO, c.atteso);
        EXPECT_EQ(s->GetValoreAccessorio(207), 576);
        EXPECT_TRUE(bloccata(207));
        EXPECT_FALSE(s->ConFiltroRecEsp);
        EXPECT_EQ(s->CALCOLOINVERNO, 1);
        EXPECT_EQ(s->CALCOLOESTATE, 0);
        EXPECT_TRUE(e.calcola) << "the first selection";
        EXPECT_EQ(e.abilitaRendimento, c.tipo != 3);
    }
    // A section stored for summer only with its wheel, and one whose row the
    // unit is still reading: nothing of theirs changes and nothing runs.
    for (bool caricamento : {false, true}) {
        SCOPED_TRACE(caricamento ? "loading" : "loaded");
        // The loaded section is known by its chosen wheel and valid result. The one still being
        // read has -1 in both, so InCaricamento has to keep it from being taken for new.
        o.InCaricamento = caricamento;
        s->POSIZIONE = caricamento ? -1 : 2;
        s->Risultato.rVALIDO = caricamento ? -1 : 1;
        s->TIPOREND = 1;
        s->RENDIMENTO = 45;
        s->CALCOLOINVERNO = 0;
        s->CALCOLOESTATE = 1;
        s->ConFiltroRecEsp = true;
        valori({{207, 573}});
        g.proprietari.clear();
        EXPECT_FALSE(regolerot::IsSezioneNuova(*s));
        const EsitoRotativo e = regolerot::ValoriIniziali(*s, g);
        EXPECT_EQ(s->RENDIMENTO, 45);
        EXPECT_EQ(s->CALCOLOINVERNO, 0);
        EXPECT_EQ(s->CALCOLOESTATE, 1);
        EXPECT_TRUE(s->ConFiltroRecEsp);
        EXPECT_EQ(s->GetValoreAccessorio(207), 573);
        EXPECT_FALSE(e.calcola);
    }
    o.InCaricamento = false;
}

TEST_F(RegoleRotativo, AChangedMachineSelectsAgainOnlyWithAChosenWheel) {
    g.S = s;
    o.Portata = 5000;
    s->PORTESPULSA = 0;
    s->PORTESTERNA = 1000;
    s->MacchinaCambiata = true;
    s->POSIZIONE = -1;
    // The last argument is 2 for a changed machine and 1 for a plain recalculation. Both air flows
    // take the unit's 5000, the one at 0 as well as the one already at 1000. With POSIZIONE at -1
    // there is no wheel to select again.
    EsitoRotativo e = regolerot::UnitaRicalcolata(*s, g, 2);
    EXPECT_EQ(s->PORTESPULSA, 5000);
    EXPECT_EQ(s->PORTESTERNA, 5000);
    EXPECT_FALSE(e.calcola);
    s->POSIZIONE = 1;
    EXPECT_TRUE(regolerot::UnitaRicalcolata(*s, g, 2).calcola);
    EXPECT_FALSE(regolerot::UnitaRicalcolata(*s, g, 1).calcola) << "a plain recalculation";
    // Both filters off lock the filter options on any recalculation.
    valori({{171, 551}, {207, 576}});
    regolerot::UnitaRicalcolata(*s, g, 1);
    EXPECT_TRUE(bloccata(196));
    EXPECT_EQ(s->GetValoreAccessorio(196), 531);
    // The layout is applied on recalculation too, so the dampers follow option 167 without a
    // change being reported for it.
    valori({{167, 539}});
    regolerot::UnitaRicalcolata(*s, g, 1);
    EXPECT_TRUE(s->GetSerranda(1)->OnTop && s->GetSerranda(3)->OnTop);
}

TEST_F(RegoleRotativo, TheDiameterControlsAndTheOptionRowsFollowTheProfile) {
    struct Caso {
        int uso, linea;
        unsigned ff;
        bool visibili, abilitati;
        int righe;
    } casi[] = {
        {10, 1, 4, true, true, 16}, {9, 1, 4, false, true, 16}, {10, 1, 3, false, true, 16},
        {0, 2, 2, false, false, 3}, {0, 2, 3, true, false, 16}, {0, 2, 0, false, false, 3},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "use " << c.uso << " line " << c.linea << " FF " << c.ff);
        const regolerot::ControlliDiametro d = regolerot::Diametro(c.uso, c.linea, c.ff);
        EXPECT_EQ(d.visibili, c.visibili);
        // The enabled state is compared only for visible controls, so abilitati has no effect in
        // the hidden cases.
        if (d.visibili) {
            EXPECT_EQ(d.abilitati, c.abilitati);
        }
        // 16 is the full row count, the length of kRighe.
        EXPECT_EQ(regolerot::RigheAccessoriVisibili(c.linea, c.ff, 16), c.righe);
    }
}

} // namespace
