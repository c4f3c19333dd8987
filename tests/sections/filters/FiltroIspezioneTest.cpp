// The absolute filter's inspection test for a filter that asks for an
// inspection section (a DOP test, option 14 = 37), which the unit's check
// places after it, and the unit's flag that suspends the test while the
// check runs.
#include "tests/sections/filters/FiltriTipiFixture.h"

#include <vector>

using namespace zan;
using namespace zantest;

namespace {

class FiltroIspezione : public FiltriUnitaFixture {
protected:
    // The filter between the sections given, with its option 14 and places.
    void svuota() {
        while (o_.GetNumSezioni() > 0)
            o_.RemoveSezione(0);
    }
    CFiltriAssoluti* costruisci(const std::vector<int>& prima, const std::vector<int>& dopo, int opzione14,
                                int posizione = 2, bool lato = false) {
        for (int t : prima)
            AggiungiSemplice(t, t == SezGiunzione ? 100 : 500);
        auto* f = AggiungiFiltro<CFiltriAssoluti>();
        f->Accessori[14].valore = opzione14;
        f->PosizioneIspezione = posizione;
        f->LatoUscita = lato;
        for (int t : dopo)
            AggiungiSemplice(t, t == SezGiunzione ? 100 : 500);
        return f;
    }
};

TEST_F(FiltroIspezione, AFilterThatAsksForAnInspectionIsServedByTheOneAfterIt) {
    struct Caso {
        const char* nome;
        std::vector<int> prima, dopo;
        int opzione14;
        bool verticale;
        int posizione;
        bool lato, senza;
    };
    const Caso casi[] = {
        // Where the check places it: after the filter, behind its junction.
        {"asked: behind a junction after",
         {SezPlenum},
         {SezGiunzione, SezIspezione},
         37,
         false,
         2,
         false,
         false},
        {"asked: just after", {SezPlenum}, {SezIspezione, SezPlenum}, 37, false, 2, false, false},
        {"asked: only one before", {SezIspezione}, {SezPlenum}, 37, false, 2, false, true},
        {"asked: a plenum behind the junction",
         {SezIspezione},
         {SezGiunzione, SezPlenum},
         37,
         false,
         2,
         false,
         true},
        {"asked: nothing after yet", {SezPlenum}, {}, 37, false, 2, false, false},
        {"asked, stacked, served after",
         {SezPlenum},
         {SezGiunzione, SezIspezione},
         37,
         true,
         3,
         false,
         false},
        {"asked, stacked, not served", {SezPlenum}, {SezPlenum}, 37, true, 3, false, true},
        // The other DOP frames ask the check for nothing: the door side counts.
        {"aluminium frame: the side before", {SezPlenum}, {SezIspezione}, 38, false, 2, false, true},
        {"aluminium frame, outlet side", {SezPlenum}, {SezIspezione}, 38, false, 2, true, false},
        {"aluminium frame, stacked, place 3", {SezPlenum}, {SezPlenum}, 38, true, 3, false, false},
    };
    for (const Caso& c : casi) {
        svuota();
        o_.Verticale = c.verticale;
        CFiltriAssoluti* f = costruisci(c.prima, c.dopo, c.opzione14, c.posizione, c.lato);
        f->FiltroSenzaIspezione = 1;
        f->CheckIspezione();
        EXPECT_EQ(f->FiltroSenzaIspezione != 0, c.senza) << c.nome;
        EXPECT_EQ(f->IsValida(), !c.senza) << c.nome;
        EXPECT_EQ(f->IdMessaggio, c.senza ? 30065 : 0) << c.nome;
    }
}

TEST_F(FiltroIspezione, TheUnitsFlagSuspendsTheTest) {
    // Neither a filter that asks for an inspection nor one that does not is
    // left without one while the flag is set; the test runs again without it.
    for (const int opzione14 : {37, 0}) {
        svuota();
        CFiltriAssoluti* f = costruisci({SezPlenum}, {SezPlenum}, opzione14);
        f->FiltroSenzaIspezione = 1;
        o_.SospendiTestIspezione = true;
        f->CheckIspezione();
        EXPECT_EQ(f->FiltroSenzaIspezione, 0) << opzione14;
        EXPECT_TRUE(f->IsValida()) << opzione14;
        o_.SospendiTestIspezione = false;
        f->CheckIspezione();
        EXPECT_EQ(f->FiltroSenzaIspezione, 1) << opzione14;
        EXPECT_FALSE(f->IsValida()) << opzione14;
    }
}

} // namespace
