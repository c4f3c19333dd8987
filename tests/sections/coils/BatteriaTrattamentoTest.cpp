// The coil in the unit's treatment chain: post-heating, inlet air and its
// targets, chart points and the resets of the selection.
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "offer/OfferTreatment.h"
#include "sections/coils/BatteriaSect.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace zan {
namespace {

// A coil of any kind whose validity the test sets.
class Coil : public CBatteriaSect {
public:
    // Read through IsValida; a test clears it to see whether the coils further on still take this
    // coil's outlet.
    bool valida = true;
    bool IsValida() override { return valida; }
};

// A heat-recovery section as the recovery kinds will answer the chain.
class Recupero : public CBaseSect, public IRecuperatoreTrattamento {
public:
    // With both false the section counts as calculated for winter and printing no summer data;
    // estate swaps which of the two states belongs to which season.
    bool estate = false, stampa = false;
    // The two states differ in both figures and carry three or four decimals, so a test can tell
    // which one was taken and whether it was rounded: 41.237 comes back as 41.24, 55.5555 as
    // 55.56.
    StatoAria calcolo{18.456, 41.237}, verifica{24.567, 55.5555};
    bool IsCalcoloEstate() const override { return estate; }
    StatoAria GetUscitaCalcolo() const override { return calcolo; }
    StatoAria GetUscitaVerifica() const override { return verifica; }
    bool IsStampaEstiva() const override { return stampa; }
};

// Answers the chain with one fixed outlet state. Its third decimals make the rounding visible: a
// post-heater behind it is expected to read 14.12 and 88.89.
class Umidificatore : public CBaseSect, public IUmidificatoreTrattamento {
public:
    StatoAria uscita{14.123, 88.888};
    StatoAria GetUscitaUmidificatore() const override { return uscita; }
};

// A unit of the given types (coils as Coil, heating for 2, 4 and 5), the
// chain's states set apart from each other.
struct Unita {
    // Sections built below keep the address of this member in Offerta, so a Unita must stay where
    // it was constructed and must not be copied or moved.
    COffer o;
    // The vector's order is the air's order, and its indices are the list indices the tests use.
    // posRipresa is also a list index, that of the section where the return air splits the chain:
    // in {3, 8, 4} with 1 it is the mixing box. The default -1 stands for a unit without a split.
    explicit Unita(const std::vector<int>& tipi, int posRipresa = -1) {
        for (int t : tipi) {
            std::unique_ptr<CBaseSect> s;
            // The range test needs the coil types to be consecutive numbers, from the evaporator
            // (1) to the electric heater (5). A type such as 6 or 15 matches no branch and becomes
            // a plain CBaseSect.
            if (t >= SezBatteriaEvap && t <= SezBatteriaElettrica) {
                auto c = std::make_unique<Coil>();
                c->SetTipoBatteria(t);
                // Heating coils get mode 1; a cooling coil or an evaporator keeps the mode it was
                // constructed with.
                if (t == SezBatteriaCond || t == SezBatteriaCalda || t == SezBatteriaElettrica)
                    c->ModoBatteria = 1;
                s = std::move(c);
            } else if (t == SezRecuperatoreStatico || t == SezRecuperatoreRotativo) {
                s = std::make_unique<Recupero>();
            } else if (t >= SezUmidifVapore && t <= SezUmidifUgelli) {
                s = std::make_unique<Umidificatore>();
            } else {
                s = std::make_unique<CBaseSect>();
            }
            s->IdSezione = t;
            // The section must be filled in before the insert: std::move leaves s empty, and using
            // it afterwards would dereference null.
            s->Offerta = &o;
            // Inserting at the current count appends, which keeps list index and vector index
            // equal. A failure is reported with EXPECT because gtest's ASSERT macros return from
            // the function and cannot be used in a constructor.
            EXPECT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(s)));
        }
        o.PosRipresa = posRipresa;
        // Runs after the last insert and after PosRipresa is set, so the positions are worked out
        // for the finished list.
        o.UpdatePosizioniSezioni(false);
        o.CALCOLATRATTAMENTI = 1;
        o.CALCOLOPOST = 0;
        // The mixed-air states have more than two decimals on purpose: a path that copies them
        // gives 5.5555, one that rounds gives 5.56, and the tests below expect one or the other.
        o.TEMPINVMISCELA = 5.5555;
        o.UMINVMISCELA = 60.666;
        o.TEMPESTMISCELA = 29.999;
        o.UMESTMISCELA = 52.222;
        // Five different targets, so the value that lands in ValoreRichiesto names its source: 30
        // first heating coil, 35 second, 14 cooling, 22 post-heater, 24 the coil after a
        // post-heater.
        o.TEMPCALDA = 30;
        o.TEMPCALDA2 = 35;
        o.TEMPFREDDA = 14;
        o.TEMPPOST = 22;
        o.TEMPPOST2 = 24;
        o.TLINFREDDAVER = 45;
    }
    // Gives null when the section at that list index is not a Coil; callers dereference the result
    // unchecked, so the index must match the types passed to the constructor.
    Coil* coil(int i) { return dynamic_cast<Coil*>(o.GetSezione(i)); }
    template <class T> T* at(int i) { return dynamic_cast<T*>(o.GetSezione(i)); }
};

// The flags depend on what stands before the coil in the air's path. A cooling coil, an evaporator
// or a humidifier makes a heating coil a post-heater; a coil already marked as post-heater sets
// DopoPostRiscaldamento. Both can hold at once, as in {3, 5, 4}, while a cooling coil gets
// neither.
TEST(CoilTreatment, PostHeatingFollowsTheSectionsBefore) {
    struct Caso {
        const char* nome;
        std::vector<int> tipi;
        int indice, posRipresa;
        int post, post2, calcoloPost;
        // Runs on the finished unit just before the check, for rows that need a flag on an earlier
        // coil; it stays empty in the others.
        std::function<void(Unita&)> prepara = nullptr;
    };
    // The last two rows show the split as a border. In {3, 8, 4} with the split at 1, the cooling
    // coil at 0 lies beyond it and the heater at 2 is no post-heater; in {8, 3, 4} with the split
    // at 0, the cooling coil at 1 is on the heater's side and counts.
    const Caso casi[] = {
        {"heating first", {4}, 0, -1, 0, 0, 0},
        {"after a cooling coil", {3, 4}, 1, -1, 1, 0, 0},
        {"after a DX evaporator", {1, 6, 4}, 2, -1, 1, 0, 0},
        {"after a humidifier", {17, 4}, 1, -1, 1, 0, 0},
        {"after a heating coil", {4, 4}, 1, -1, 0, 0, 0},
        {"a cooling coil after a cooling coil", {3, 3}, 1, -1, 0, 0, 0},
        {"after a post-heating electric heater",
         {5, 4},
         1,
         -1,
         0,
         1,
         0,
         [](Unita& u) { u.coil(0)->PostRiscaldamento = 1; }},
        {"after cooling and a post-heater",
         {3, 5, 4},
         2,
         -1,
         1,
         1,
         0,
         [](Unita& u) { u.coil(1)->PostRiscaldamento = 1; }},
        {"cooling on the other side of the return split", {3, 8, 4}, 2, 1, 0, 0, 0},
        {"cooling on the coil's side of the split", {8, 3, 4}, 2, 0, 1, 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Unita u(c.tipi, c.posRipresa);
        // Calling an empty std::function throws, so rows without a preparation have to be skipped
        // here.
        if (c.prepara) c.prepara(u);
        Coil* b = u.coil(c.indice);
        // Starts at 1 so that the rows expecting 0 prove the check clears an old flag and doesn't
        // merely leave it unset.
        b->DopoPostRiscaldamento = 1;
        b->CheckPostRiscaldamento();
        EXPECT_EQ(b->PostRiscaldamento, c.post);
        EXPECT_EQ(b->DopoPostRiscaldamento, c.post2);
        EXPECT_EQ(b->IsPostRiscaldamento(), c.post != 0);
        // Expected 0 in each row: a coil that stands in the unit's own list does not switch on the
        // unit's post-heating calculation, unlike the multizone coil in the next test.
        EXPECT_EQ(u.o.CALCOLOPOST, c.calcoloPost);
    }
}

// The heating coil a multizone section carries stands at the section's own
// position: a post-heater, and the unit sizes its post-heating; at list
// index 0 the walk's bound comes first.
TEST(CoilTreatment, TheMultizoneCoilIsAPostHeater) {
    for (const bool primo : {false, true}) {
        auto u = primo ? std::make_unique<Unita>(std::vector<int>{15})
                       : std::make_unique<Unita>(std::vector<int>{6, 15});
        // This coil is never inserted in the unit; Posizione and Offerta are all that tie it to a
        // place in the chain.
        Coil b;
        b.SetTipoBatteria(4);
        b.Offerta = &u->o;
        // Positions count from 1 and list indices from 0, so the multizone section at index 1 has
        // position 2. Alone in the unit it has position 1, and with nothing before it neither the
        // flag nor CALCOLOPOST is set.
        b.Posizione = primo ? 1 : 2;
        b.DopoPostRiscaldamento = 1;
        b.CheckPostRiscaldamento();
        EXPECT_EQ(b.PostRiscaldamento, primo ? 0 : 1) << primo;
        EXPECT_EQ(b.DopoPostRiscaldamento, 0);
        EXPECT_EQ(u->o.CALCOLOPOST, primo ? 0 : 1);
    }
}

// The coil follows a cooling coil, so with the chain on it would become a post-heater with a
// target of 22. The preset values must all come through unchanged.
TEST(CoilTreatment, NothingWithTheChainSwitchedOff) {
    Unita u({3, 4});
    u.o.CALCOLATRATTAMENTI = 0;
    Coil* b = u.coil(1);
    b->Tgin = 1.234;
    b->TipoUmgin = 3;
    b->DopoPostRiscaldamento = 1;
    // The first argument selects summer, the second the check pass; this is the winter design
    // pass.
    b->AggiornaIngresso(false, false);
    EXPECT_EQ(b->Tgin, 1.234);
    EXPECT_EQ(b->TipoUmgin, 3);
    EXPECT_EQ(b->PostRiscaldamento, 0);
    EXPECT_EQ(b->DopoPostRiscaldamento, 1) << "not even the flags";
    EXPECT_EQ(b->ValoreRichiesto, 0);
}

// The inlet of a heating coil and of a cooling coil that no post-heating
// concerns, and the value requested of it.
TEST(CoilTreatment, InletAndTargetOfHeatingAndCoolingCoils) {
    struct Caso {
        const char* nome;
        std::vector<int> tipi;
        int indice, posRipresa;
        // Season passed to AggiornaIngresso; the check argument is false throughout this test.
        bool estate;
        double tgin, umgin, richiesto;
        std::function<void(Unita&)> prepara = nullptr;
    };
    // Builds a preparation that gives the coil at index i an outlet state. The inner lambda
    // captures by value because it is stored in the table and runs long after this call has
    // returned.
    const auto uscita = [](int i, double t, double ur) {
        return [=](Unita& u) {
            u.coil(i)->Tgout = t;
            u.coil(i)->Umgout = ur;
        };
    };
    // Mixed air and an electric heater's outlet are expected as they are, while an exchanger's
    // humidity is rounded to two decimals. Its temperature is rounded only where a cooling coil
    // reads the summer check: 24.567 stays 24.567 for the heating coil but becomes 24.57 for the
    // cooling coil.
    const Caso casi[] = {
        {"heating first: winter mixed air, the heating target", {4}, 0, -1, false, 5.5555, 60.666, 30},
        {"heating after an electric heater: its outlet, the second target",
         {5, 4},
         1,
         -1,
         false,
         20,
         40,
         35,
         uscita(0, 20, 40)},
        {"the heater's outlet warmer than the target: winter mixed air",
         {5, 4},
         1,
         -1,
         false,
         5.5555,
         60.666,
         35,
         uscita(0, 36, 40)},
        {"a capacity target keeps the heater's outlet",
         {5, 4},
         1,
         -1,
         false,
         36,
         40,
         50,
         [&](Unita& u) {
             uscita(0, 36, 40)(u);
             // A capacity other than 0 replaces the temperature target, so 50 is requested instead
             // of 35. The outlet of 36 is then kept: it is too warm for a target of 35 C but can't
             // be compared with a capacity.
             u.o.POTCALDA2 = 50;
         }},
        {"an invalid heater gives nothing",
         {5, 4},
         1,
         -1,
         false,
         5.5555,
         60.666,
         35,
         [&](Unita& u) {
             uscita(0, 20, 40)(u);
             // The outlet of 20 and 40 is set but must be ignored. The requested value is still
             // 35, so the heater keeps counting as the first heating coil even when invalid.
             u.coil(0)->valida = false;
         }},
        {"heating behind a plate exchanger: its winter outlet",
         {22, 4},
         1,
         0,
         false,
         18.456,
         41.24,
         30,
         [](Unita& u) { u.o.CALCOLOREC = 1; }},
        {"behind an exchanger calculated for summer: its check",
         {22, 4},
         1,
         0,
         false,
         24.567,
         55.56,
         30,
         [](Unita& u) {
             u.o.CALCOLOREC = 1;
             // An exchanger calculated for summer holds its winter state in the check, so the
             // winter inlet moves from 18.456 to 24.567.
             u.at<Recupero>(0)->estate = true;
         }},
        {"winter recirculation: winter mixed air",
         {22, 4},
         1,
         0,
         false,
         5.5555,
         60.666,
         30,
         [](Unita& u) {
             u.o.CALCOLOREC = 1;
             // A winter recirculation flow outranks the exchanger: its outlet is passed over
             // although CALCOLOREC is on.
             u.o.PORTINVRICIR = 1000;
         }},
        {"behind a splitting mixing box: the coils before",
         {8, 5, 4},
         2,
         0,
         false,
         20,
         40,
         35,
         uscita(1, 20, 40)},
        {"cooling: summer mixed air, the cooling target", {3}, 0, -1, true, 29.999, 52.222, 14},
        {"cooling behind an exchanger printing summer: its summer check",
         {22, 3},
         1,
         0,
         true,
         24.57,
         55.56,
         14,
         [](Unita& u) {
             u.o.CALCOLOREC = 1;
             // Without this flag a cooling coil ignores the exchanger and takes summer mixed air,
             // as the row that sets CALCOLOREC alone shows.
             u.at<Recupero>(0)->stampa = true;
         }},
        {"cooling behind an exchanger calculated for summer: its outlet",
         {22, 3},
         1,
         0,
         true,
         18.456,
         41.24,
         14,
         [](Unita& u) {
             u.o.CALCOLOREC = 1;
             u.at<Recupero>(0)->stampa = true;
             // Summer is now the calculated season, so the inlet comes from GetUscitaCalcolo
             // (18.456) and no longer from the check (24.57).
             u.at<Recupero>(0)->estate = true;
         }},
        {"cooling behind an exchanger not printing summer",
         {22, 3},
         1,
         0,
         true,
         29.999,
         52.222,
         14,
         [](Unita& u) { u.o.CALCOLOREC = 1; }},
        {"a capacity target", {3}, 0, -1, true, 29.999, 52.222, 60, [](Unita& u) { u.o.POTFREDDA = 60; }},
        {"a typed value survives",
         {3},
         0,
         -1,
         true,
         29.999,
         52.222,
         9,
         [](Unita& u) { u.coil(0)->ValoreRichiesto = 9; }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Unita u(c.tipi, c.posRipresa);
        if (c.prepara) c.prepara(u);
        Coil* b = u.coil(c.indice);
        // A value other than the expected 1, to show that the design pass rewrites the humidity
        // kind.
        b->TipoUmgin = 3;
        b->AggiornaIngresso(c.estate, false);
        // Compared within a few units in the last place, since a value rounded by arithmetic need
        // not equal the decimal literal bit for bit.
        EXPECT_DOUBLE_EQ(b->Tgin, c.tgin);
        EXPECT_DOUBLE_EQ(b->Umgin, c.umgin);
        EXPECT_EQ(b->ValoreRichiesto, c.richiesto);
        EXPECT_EQ(b->TipoUmgin, 1);
    }
}

// The winter check of a cooling coil writes the check inlet only.
TEST(CoilTreatment, CheckPassesOfACoolingCoil) {
    Unita u({3});
    Coil* b = u.coil(0);
    // Presets that no source in the unit could supply, so any write to the design inlet during a
    // check pass would show.
    b->Tgin = 1;
    b->Umgin = 2;
    b->TipoUmgin = 3;
    b->AggiornaIngresso(false, true);
    // The check inlet takes the winter mixed air unrounded, and the fluid inlet comes from
    // TLINFREDDAVER.
    EXPECT_EQ(b->TGINVER, 5.5555);
    EXPECT_EQ(b->UMGINVER, 60.666);
    EXPECT_EQ(b->TLINVER, 45);
    EXPECT_EQ(b->Tgin, 1);
    EXPECT_EQ(b->Umgin, 2);
    EXPECT_EQ(b->TipoUmgin, 3);
    EXPECT_EQ(b->ValoreRichiesto, 0);
    // The summer check takes nothing.
    b->TGINVER = 7;
    // Summer is the cooling coil's design season, so a summer check has nothing to supply; the 7
    // set just before has to remain.
    b->AggiornaIngresso(true, true);
    EXPECT_EQ(b->TGINVER, 7);
    EXPECT_EQ(b->Tgin, 1);
    EXPECT_EQ(b->ValoreRichiesto, 0);
}

// The inlet of a post-heater and of the coil after it.
TEST(CoilTreatment, InletOfPostHeaters) {
    struct Caso {
        const char* nome;
        std::vector<int> tipi;
        int indice;
        bool estate, verifica;
        double t, ur, richiesto; // Tgin / Umgin, or the check inlet with verifica
        std::function<void(Unita&)> prepara = nullptr;
    };
    // The cooling coil before: its outlet and its check outlet.
    const auto fredda = [](Unita& u, int i, int stampa) {
        // Gives the cooling coil both a design and a check outlet, all four figures different.
        // stampa goes into STAMPAVERIFICA, which decides whether the check outlet may be used.
        Coil* f = u.coil(i);
        f->Tgout = 12.3456;
        f->Umgout = 90.1234;
        f->TGOUTVER = 8.7654;
        f->UMGOUTVER = 70.1111;
        f->STAMPAVERIFICA = stampa;
    };
    // The source depends on season, pass and CALCOLOPOST. A sized post-heater in winter takes the
    // check outlet, 8.7654 rounded to 8.77, or the mixed air, 5.5555 rounded to 5.56, when the
    // cooling coil has no check. One that is not sized takes the design outlet, 12.3456 rounded to
    // 12.35.
    const Caso casi[] = {
        {"sized with the winter chain: the cooling coil's check outlet",
         {3, 4},
         1,
         false,
         false,
         8.77,
         70.11,
         22,
         [&](Unita& u) {
             u.o.CALCOLOPOST = 1;
             fredda(u, 0, 1);
         }},
        {"sized, the cooling coil not checked: winter mixed air",
         {3, 4},
         1,
         false,
         false,
         5.56,
         60.67,
         22,
         [&](Unita& u) {
             u.o.CALCOLOPOST = 1;
             fredda(u, 0, 0);
         }},
        {"not sized: the cooling coil just before",
         {3, 4},
         1,
         false,
         false,
         12.35,
         90.12,
         22,
         [&](Unita& u) { fredda(u, 0, 0); }},
        {"the capacity target",
         {3, 4},
         1,
         false,
         false,
         12.35,
         90.12,
         7,
         [&](Unita& u) {
             fredda(u, 0, 0);
             // As with the heating targets, a capacity other than 0 displaces the temperature: 7
             // is requested instead of 22, and the inlet is the same as in the row before.
             u.o.POTPOST = 7;
         }},
        {"checked and sized: winter mixed air, then the cooling outlet",
         {3, 4},
         1,
         false,
         true,
         12.35,
         90.12,
         0,
         [&](Unita& u) {
             // In the check pass the cooling coil's design outlet is what remains in the check
             // inlet, and no target is requested.
             u.o.CALCOLOPOST = 1;
             fredda(u, 0, 0);
         }},
        {"summer, sized, not checked: the inlet stays",
         {3, 4},
         1,
         true,
         false,
         3.33,
         4.44,
         22,
         [&](Unita& u) {
             // No source applies, yet the expected inlet is 3.33 and 4.44, not the preset 3.333
             // and 4.444: the rounding is applied to whatever the fields hold.
             u.o.CALCOLOPOST = 1;
             fredda(u, 0, 0);
         }},
        {"summer, checked post: the cooling coil just before",
         {3, 4},
         1,
         true,
         false,
         12.35,
         90.12,
         22,
         [&](Unita& u) {
             u.o.CALCOLOPOST = 1;
             // This flag is the only difference from the row before, and it lets the summer pass
             // take the cooling coil's outlet.
             u.o.VERIFICAPOST = 1;
             fredda(u, 0, 0);
         }},
        {"after a humidifier, winter: its outlet", {17, 4}, 1, false, false, 14.12, 88.89, 22},
        {"after a humidifier, summer: summer mixed air", {17, 4}, 1, true, false, 30, 52.22, 22},
        {"after cooling and a humidifier, summer: the cooling outlet",
         {3, 17, 4},
         2,
         true,
         false,
         12.35,
         90.12,
         22,
         [&](Unita& u) { fredda(u, 0, 0); }},
        // after the post-heater, winter: the chain sizes it with winter air
        {"after a post-heater, winter",
         {5, 4},
         1,
         false,
         false,
         3.333,
         4.444,
         24,
         [](Unita& u) { u.coil(0)->PostRiscaldamento = 1; }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Unita u(c.tipi);
        if (c.prepara) c.prepara(u);
        Coil* b = u.coil(c.indice);
        // Both inlet pairs start from the same values, so an inlet left alone is recognised in
        // either pass. After a post-heater the third decimal survives as well: nothing is taken
        // and nothing is rounded.
        b->Tgin = b->TGINVER = 3.333;
        b->Umgin = b->UMGINVER = 4.444;
        // Starts at 1 so that the 0 expected below for a coil after a post-heater has to come from
        // the call.
        b->TRATINVERNO = 1;
        b->AggiornaIngresso(c.estate, c.verifica);
        // A check pass writes the VER fields and a design pass the plain ones, so the row's
        // figures are compared with the pair that belongs to its pass.
        EXPECT_DOUBLE_EQ(c.verifica ? b->TGINVER : b->Tgin, c.t);
        EXPECT_DOUBLE_EQ(c.verifica ? b->UMGINVER : b->Umgin, c.ur);
        EXPECT_EQ(b->ValoreRichiesto, c.richiesto);
        // Of these rows only the last meets the condition: winter, design pass, and a post-heater
        // in front.
        if (b->DopoPostRiscaldamento && !c.estate && !c.verifica) {
            EXPECT_EQ(b->TRATINVERNO, 0);
        }
    }
}

TEST(CoilTreatment, ChartPointsOfTheCoil) {
    struct Caso {
        const char* nome;
        std::vector<int> tipi;
        int indice;
        int stampa;
        // Expected labels in point order; their count is also the expected number of points, two
        // without the check and four with it.
        std::vector<QString> etichette;
    };
    // The outlet is labelled S when no further heating coil follows. In {4, 4} the first coil's
    // outlet stays blank, while a cooling coil or an electric heater behind it doesn't take the
    // label away.
    const Caso casi[] = {
        {"the last heating coil", {4}, 0, 0, {"", "S"}},
        {"a heating coil before another", {4, 4}, 0, 0, {"", ""}},
        {"a heating coil before a cooling coil", {4, 3}, 0, 0, {"", "S"}},
        {"an electric heater does not count", {4, 5}, 0, 0, {"", "S"}},
        {"with its check", {4}, 0, 1, {"", "S", "S", "S"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Unita u(c.tipi);
        Coil* b = u.coil(c.indice);
        b->TRATINVERNO = 1;
        b->Tgin = 1;
        // The chart takes the design inlet humidity from UMGIN1, not from Umgin, which this test
        // never sets.
        b->UMGIN1 = 2;
        b->Tgout = 3;
        b->Umgout = 4;
        b->TGINVER = 5;
        b->UMGINVER = 6;
        b->TGOUTVER = 7;
        b->UMGOUTVER = 8;
        b->STAMPAVERIFICA = c.stampa;
        // Empties the list so that the count below covers just the points this coil adds.
        u.o.PuntiLavoro.clear();
        b->SalvaStato();
        const PuntiDiagramma& p = u.o.PuntiLavoro;
        // Has to stop the test on a mismatch, because the loop indexes etichette by the number of
        // points.
        ASSERT_EQ(p.size(), c.etichette.size());
        for (size_t i = 0; i < p.size(); ++i) {
            // The fields were numbered 1 to 8 in the order inlet, outlet, check inlet, check
            // outlet, so point i must hold 2i+1 and 2i+2; a swapped pair or field would break the
            // sequence.
            EXPECT_EQ(p[i].temperature, double(2 * i + 1));
            EXPECT_EQ(p[i].relativeHumidity, double(2 * i + 2));
            EXPECT_EQ(p[i].series, i < 2) << "the check in the other season";
            EXPECT_FALSE(p[i].interrompi);
            EXPECT_EQ(p[i].label, c.etichette[i]);
        }
    }
}

// In mode 1 a true flag resets the coil if it has a post-heating role the unit does not size. Row
// {1, 1, 1, 1, 0} shows that one such role is enough: CALCOLOPOST covers the first, but
// CALCOLOPOST2 is 0. A false flag resets the coil except where it is a post-heater that is not
// sized. The two rows in mode 2 follow the flag, whatever the post-heating settings.
TEST(CoilTreatment, SelectionResetByThePostHeatingSettings) {
    struct Caso {
        int modo, post, post2, calcoloPost, calcoloPost2;
        bool flag, azzera;
    };
    const Caso casi[] = {
        {1, 0, 0, 0, 0, false, true}, {1, 1, 0, 1, 0, false, true}, {1, 1, 0, 0, 0, false, false},
        {1, 0, 1, 1, 0, false, true}, {1, 0, 0, 0, 0, true, false}, {1, 1, 0, 0, 0, true, true},
        {1, 1, 0, 1, 0, true, false}, {1, 0, 1, 0, 0, true, true},  {1, 0, 1, 0, 1, true, false},
        {1, 1, 1, 1, 0, true, true},  {2, 0, 0, 0, 0, true, true},  {2, 1, 0, 1, 0, false, false},
    };
    for (const Caso& c : casi) {
        // The offer has no sections: the decision rests on the flags set below, not on a walk
        // through the unit.
        COffer o;
        o.CALCOLOPOST = c.calcoloPost;
        o.CALCOLOPOST2 = c.calcoloPost2;
        CBatteriaSect b;
        b.Offerta = &o;
        b.ModoBatteria = c.modo;
        b.PostRiscaldamento = c.post;
        b.DopoPostRiscaldamento = c.post2;
        // Both start above 0, since a reset is recognised by their becoming 0.
        b.ValoreRichiesto = 12;
        b.Ranghi = 4;
        b.SetFlagCalcolo(c.flag);
        const bool azzerata = b.ValoreRichiesto == 0 && b.Ranghi == 0;
        EXPECT_EQ(azzerata, c.azzera)
            << c.modo << c.post << c.post2 << c.calcoloPost << c.calcoloPost2 << c.flag;
        // azzerata is false as soon as one of the two values is left, so a partial reset would
        // pass unnoticed; the rows are therefore checked on their own.
        if (!c.azzera) {
            EXPECT_EQ(b.Ranghi, 4);
        }
    }
}

} // namespace
} // namespace zan
