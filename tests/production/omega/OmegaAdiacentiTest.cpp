// The chain of adjacent omegas on synthetic modules: every pair of walls the
// rings link, exact matching, the first match of a wall only, every wall
// visited once, the turn between end walls and roof or floor, what follows
// on the moved omega's own wall and the base-frame reinforcement of a roof
// profile.
#include "production/OmegaAdiacenti.h"
#include "casing/BaseFrame.h"
#include "casing/ModuleRecords.h"
#include "offer/Offer.h"

#include <gtest/gtest.h>

using namespace zan;

namespace {

struct Om {
    int parete = 0;
    bool orizz = false;
    double x = 0, y = 0, len = 0;
};

class OmegaAdiacenti : public ::testing::Test {
protected:
    void SetUp() override {
        o_.Base = 1500;
        o_.Moduli.resize(2);
        for (infoPannelliSezione& m : o_.Moduli) {
            m.AltezzaModulo = 2000 + 2.0 * o_.GetProfiloSerie(-1);
            m.LunghezzaInterna = 3000;
        }
        H = 2000;
        B = o_.GetBaseEsterna(99);
        L = 3000;
        ASSERT_GT(B, 1000);
    }
    int Aggiungi(const Om& w, int modulo = 0) {
        infoOmega r;
        r.ORIZZONTALE = w.orizz;
        r.POSXOMEGA = w.x;
        r.POSYOMEGA = w.y;
        r.LUNGHEZZA = w.len;
        return o_.Moduli[size_t(modulo)].Pareti[size_t(w.parete)].Omega.FindOrAdd(r);
    }
    infoOmega& At(int parete, int k, int modulo = 0) {
        return o_.Moduli[size_t(modulo)].Pareti[size_t(parete)].Omega[k];
    }
    EsitoOmegaAdiacenti Sposta(int parete, int k, double dx, double dy, const SeguitoOmega& s = {}) {
        return SpostaOmegaAdiacenti(o_, 0, parete, k, dx, dy, true, s);
    }
    COffer o_;
    double H = 0, B = 0, L = 0;
};

struct Direzione {
    const char* nome;
    Om O, V;
    double dx, dy;
    bool muove;
    double ex, ey; // V's position afterwards
};

// Every pair of walls the rules link, each with a candidate that meets the
// moved omega only at the edge the rule names, and pairs with no rule.
std::vector<Direzione> Direzioni(double H, double B, double L) {
    return {
        // Vertical rings at X = 1200 (sides, roof, floor), moved by dx = 50.
        {"1 to roof", {1, false, 1200, 0, H}, {4, false, 1200, 0, B - 100}, 50, 0, true, 1250, 0},
        {"3 to roof", {3, false, 1200, 0, H}, {4, false, 1200, 100, B - 100}, 50, 0, true, 1250, 100},
        {"1 to floor", {1, false, 1200, 0, H - 100}, {5, false, 1200, 0, B - 100}, 50, 0, true, 1250, 0},
        {"3 to floor", {3, false, 1200, 0, H - 100}, {5, false, 1200, 100, B - 100}, 50, 0, true, 1250, 100},
        {"roof to 1", {4, false, 1200, 0, B - 100}, {1, false, 1200, 100, H - 100}, 50, 0, true, 1250, 100},
        {"roof to 3", {4, false, 1200, 100, B - 100}, {3, false, 1200, 100, H - 100}, 50, 0, true, 1250, 100},
        {"floor to 1", {5, false, 1200, 0, B - 100}, {1, false, 1200, 0, H - 100}, 50, 0, true, 1250, 0},
        {"floor to 3", {5, false, 1200, 100, B - 100}, {3, false, 1200, 0, H - 100}, 50, 0, true, 1250, 0},
        // End walls' vertical profiles at X = 300 to roof and floor rails (turn).
        {"0 to roof", {0, false, 300, 100, H - 100}, {4, true, 0, B - 300, L - 100}, 50, 0, true, 0, B - 250},
        {"0 to floor", {0, false, 300, 0, H - 100}, {5, true, 0, 300, L - 100}, 50, 0, true, 0, 350},
        {"2 to roof", {2, false, 300, 100, H - 100}, {4, true, 100, 300, L - 100}, 50, 0, true, 100, 350},
        {"2 to floor", {2, false, 300, 0, H - 100}, {5, true, 100, 300, L - 100}, 50, 0, true, 100, 350},
        // Horizontal rails at Y = 800 (sides and end walls), moved by dy = 20.
        {"1 to 0", {1, true, 0, 800, L - 100}, {0, true, 100, 800, B - 100}, 0, 20, true, 100, 820},
        {"1 to 2", {1, true, 100, 800, L - 100}, {2, true, 0, 800, B - 100}, 0, 20, true, 0, 820},
        {"3 to 0", {3, true, 0, 800, L - 100}, {0, true, 0, 800, B - 100}, 0, 20, true, 0, 820},
        {"3 to 2", {3, true, 100, 800, L - 100}, {2, true, 100, 800, B - 100}, 0, 20, true, 100, 820},
        {"0 to 1", {0, true, 100, 800, B - 100}, {1, true, 0, 800, L - 100}, 0, 20, true, 0, 820},
        {"0 to 3", {0, true, 0, 800, B - 100}, {3, true, 0, 800, L - 100}, 0, 20, true, 0, 820},
        {"2 to 1", {2, true, 0, 800, B - 100}, {1, true, 100, 800, L - 100}, 0, 20, true, 100, 820},
        {"2 to 3", {2, true, 100, 800, B - 100}, {3, true, 100, 800, L - 100}, 0, 20, true, 100, 820},
        // Roof and floor rails at Y = 300 to the end walls' vertical profiles
        // (turn; on wall 0 the X axis runs against the roof's Y).
        {"roof to 0",
         {4, true, 0, 300, L - 100},
         {0, false, B - 300, 100, H - 100},
         0,
         20,
         true,
         B - 320,
         100},
        {"roof to 2", {4, true, 100, 300, L - 100}, {2, false, 300, 100, H - 100}, 0, 20, true, 320, 100},
        {"floor to 0", {5, true, 0, 300, L - 100}, {0, false, 300, 0, H - 100}, 0, 20, true, 280, 0},
        {"floor to 2", {5, true, 100, 300, L - 100}, {2, false, 300, 0, H - 100}, 0, 20, true, 320, 0},
        // No rule links these, however well the omegas meet.
        {"1 to 3 vertical", {1, false, 1200, 0, H}, {3, false, 1200, 0, H}, 50, 0, false, 1200, 0},
        {"1 to 0 vertical", {1, false, 1200, 0, H}, {0, false, 1200, 0, H}, 50, 0, false, 1200, 0},
        {"1 to roof horizontal", {1, true, 0, 800, L}, {4, true, 0, 800, L}, 0, 20, false, 0, 800},
        {"0 to 2 horizontal", {0, true, 0, 800, B}, {2, true, 0, 800, B}, 0, 20, false, 0, 800},
        // The candidate has the wrong direction for the rule.
        {"1 to roof, roof rail", {1, false, 1200, 0, H}, {4, true, 1200, 0, B}, 50, 0, false, 1200, 0},
        {"1 to 0, end-wall post", {1, true, 0, 800, L}, {0, false, 100, 800, H}, 0, 20, false, 100, 800},
    };
}

TEST_F(OmegaAdiacenti, EveryDirectionOfTheRings) {
    for (const Direzione& c : Direzioni(H, B, L)) {
        SCOPED_TRACE(c.nome);
        for (infoPareteSezione& w : o_.Moduli[0].Pareti)
            w.Omega.RemoveAll();
        const int ko = Aggiungi(c.O), kv = Aggiungi(c.V);
        const EsitoOmegaAdiacenti e = Sposta(c.O.parete, ko, c.dx, c.dy);
        EXPECT_EQ(At(c.V.parete, kv).POSXOMEGA, c.ex);
        EXPECT_EQ(At(c.V.parete, kv).POSYOMEGA, c.ey);
        EXPECT_EQ(At(c.V.parete, kv).LUNGHEZZA, c.V.len);
        // The edited omega is left to the caller.
        EXPECT_EQ(At(c.O.parete, ko).POSXOMEGA, c.O.x);
        EXPECT_EQ(At(c.O.parete, ko).POSYOMEGA, c.O.y);
        ASSERT_EQ(e.spostati.size(), c.muove ? 1u : 0u);
        if (c.muove) {
            EXPECT_EQ(e.spostati[0].parete, c.V.parete);
            EXPECT_EQ(e.spostati[0].dx, c.ex - c.V.x);
            EXPECT_EQ(e.spostati[0].dy, c.ey - c.V.y);
        }
    }
}

// Positions and lengths match exactly or not at all.
TEST_F(OmegaAdiacenti, MatchingIsExact) {
    struct Caso {
        const char* nome;
        Om O, V;
        bool muove;
    };
    const Caso casi[] = {
        {"meets", {1, false, 1200, 0, H}, {4, false, 1200, 0, B}, true},
        {"roof omega at 1200.004", {1, false, 1200, 0, H}, {4, false, 1200.004, 0, B}, false},
        {"roof omega at 1199.996", {1, false, 1200, 0, H}, {4, false, 1199.996, 0, B}, false},
        {"roof omega starts at 0.004", {1, false, 1200, 0, H}, {4, false, 1200, 0.004, B}, false},
        {"side omega short of the top", {1, false, 1200, 0, H - 0.004}, {4, false, 1200, 0, B}, false},
        {"side omega does not reach the top", {1, false, 1200, 0, H - 300}, {4, false, 1200, 0, B}, false},
        {"rail at 800.004", {1, true, 0, 800, L}, {0, true, 0, 800.004, B}, false},
        {"rail ends short of B", {1, true, 0, 800, L}, {0, true, 0, 800, B - 0.004}, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (infoPareteSezione& w : o_.Moduli[0].Pareti)
            w.Omega.RemoveAll();
        const int ko = Aggiungi(c.O), kv = Aggiungi(c.V);
        const infoOmega prima = At(c.V.parete, kv);
        const EsitoOmegaAdiacenti e = Sposta(c.O.parete, ko, c.O.orizz ? 0 : 50, c.O.orizz ? 20 : 0);
        EXPECT_EQ(e.spostati.size(), c.muove ? 1u : 0u);
        EXPECT_EQ(At(c.V.parete, kv).IsEqual(prima), !c.muove);
    }
}

TEST_F(OmegaAdiacenti, OptionOffOrOmegaMissingMovesNothing) {
    const int k = Aggiungi({1, false, 1200, 0, H});
    const int r = Aggiungi({4, false, 1200, 0, B});
    EXPECT_TRUE(SpostaOmegaAdiacenti(o_, 0, 1, k, 50, 0, false).spostati.empty());
    EXPECT_TRUE(SpostaOmegaAdiacenti(o_, 0, 1, k + 1, 50, 0, true).spostati.empty());
    EXPECT_TRUE(SpostaOmegaAdiacenti(o_, 0, 6, 0, 50, 0, true).spostati.empty());
    EXPECT_TRUE(SpostaOmegaAdiacenti(o_, 2, 1, k, 50, 0, true).spostati.empty());
    EXPECT_TRUE(SpostaOmegaAdiacenti(o_, -1, 1, k, 50, 0, true).spostati.empty());
    EXPECT_EQ(At(4, r).POSXOMEGA, 1200);
}

// The ring 1-4-3-5 at one point of the length moves as one; the second
// module's identical ring stays.
TEST_F(OmegaAdiacenti, VerticalRingAroundTheModule) {
    for (int m = 0; m < 2; ++m) {
        Aggiungi({1, false, 1200, 0, H}, m);
        Aggiungi({4, false, 1200, 0, B}, m);
        Aggiungi({3, false, 1200, 0, H}, m);
        Aggiungi({5, false, 1200, 0, B}, m);
        Aggiungi({0, false, 1200, 0, H}, m); // end wall: no rule from a side post
    }
    const EsitoOmegaAdiacenti e = Sposta(1, 0, 50, 0);
    ASSERT_EQ(e.spostati.size(), 3u);
    EXPECT_EQ(e.spostati[0].parete, 4);
    EXPECT_EQ(e.spostati[1].parete, 3);
    EXPECT_EQ(e.spostati[2].parete, 5);
    for (int w : {3, 4, 5})
        EXPECT_EQ(At(w, 0).POSXOMEGA, 1250) << w;
    EXPECT_EQ(At(1, 0).POSXOMEGA, 1200);
    EXPECT_EQ(At(0, 0).POSXOMEGA, 1200);
    for (int w : {0, 1, 3, 4, 5})
        EXPECT_EQ(At(w, 0, 1).POSXOMEGA, 1200) << w;
}

TEST_F(OmegaAdiacenti, OnlyTheFirstMatchOfAWallMoves) {
    Aggiungi({1, false, 1200, 0, H});
    Aggiungi({4, false, 1200, 0, B - 200});
    Aggiungi({4, false, 1200, 0, B});
    const EsitoOmegaAdiacenti e = Sposta(1, 0, 50, 0);
    ASSERT_EQ(e.spostati.size(), 1u);
    EXPECT_EQ(At(4, 0).POSXOMEGA, 1250);
    EXPECT_EQ(At(4, 1).POSXOMEGA, 1200);
}

// The floor has no rule to an unvisited wall, the chain steps back to wall 3,
// whose rule to the roof would take the roof's second omega: the roof was
// reached already and is not scanned again; nor is wall 1 from the floor.
TEST_F(OmegaAdiacenti, WallsAreVisitedOnceEvenAfterAStepBack) {
    Aggiungi({1, false, 1200, 0, H});
    Aggiungi({1, false, 1200, 0, 500}); // would follow the floor
    Aggiungi({4, false, 1200, 0, B});
    Aggiungi({4, false, 1200, 100, B - 100}); // would follow wall 3
    Aggiungi({3, false, 1200, 0, H});
    Aggiungi({5, false, 1200, 0, B});
    const EsitoOmegaAdiacenti e = Sposta(1, 0, 50, 0);
    ASSERT_EQ(e.spostati.size(), 3u);
    EXPECT_EQ(At(4, 0).POSXOMEGA, 1250);
    EXPECT_EQ(At(3, 0).POSXOMEGA, 1250);
    EXPECT_EQ(At(5, 0).POSXOMEGA, 1250);
    EXPECT_EQ(At(4, 1).POSXOMEGA, 1200);
    EXPECT_EQ(At(1, 1).POSXOMEGA, 1200);
}

// A ring along the length: every step turns the axes, the reference point
// and the displacement are restated for the next wall.
TEST_F(OmegaAdiacenti, RingAlongTheLengthTurnsAtEveryStep) {
    Aggiungi({0, false, 300, 0, H});
    Aggiungi({4, true, 0, B - 300, L});
    Aggiungi({2, false, 300, 0, H});
    Aggiungi({5, true, 0, 300, L});
    const EsitoOmegaAdiacenti e = Sposta(0, 0, 50, 0);
    ASSERT_EQ(e.spostati.size(), 3u);
    EXPECT_EQ(At(4, 0).POSYOMEGA, B - 250);
    EXPECT_EQ(At(2, 0).POSXOMEGA, 350);
    EXPECT_EQ(At(5, 0).POSYOMEGA, 350);
    EXPECT_EQ(At(0, 0).POSXOMEGA, 300);
}

// The roof rail at Y = 300 moved by 20 takes end wall 0's post at B - 300
// the other way, then the floor rail at its Y through the turn.
TEST_F(OmegaAdiacenti, RoofRailTakesTheEndWallPostTheOtherWay) {
    Aggiungi({4, true, 0, 300, L});
    Aggiungi({0, false, B - 300, 0, H});
    Aggiungi({5, true, 0, 300, L});
    const EsitoOmegaAdiacenti e = Sposta(4, 0, 0, 20);
    ASSERT_GE(e.spostati.size(), 1u);
    EXPECT_EQ(At(0, 0).POSXOMEGA, B - 320);
    EXPECT_EQ(At(0, 0).POSYOMEGA, 0);
    // From wall 0 the reference point is (300, 0) and the displacement
    // (-20, 0): the floor rail at Y = 300 from X = 0 goes down by 20.
    ASSERT_EQ(e.spostati.size(), 2u);
    EXPECT_EQ(At(5, 0).POSYOMEGA, 280);
}

// The rail along side wall 1 at Y = 800 from X = 0 takes end wall 0's rail
// ending at B, then the rail of wall 3 at 800 that starts at 0.
TEST_F(OmegaAdiacenti, HorizontalRailAroundTheEnds) {
    Aggiungi({1, true, 0, 800, L});
    Aggiungi({0, true, 0, 800, B});
    Aggiungi({3, true, 0, 800, L});
    Aggiungi({2, true, 0, 800, B});
    const EsitoOmegaAdiacenti e = Sposta(1, 0, 0, 20);
    ASSERT_EQ(e.spostati.size(), 3u);
    EXPECT_EQ(e.spostati[0].parete, 0);
    EXPECT_EQ(At(0, 0).POSYOMEGA, 820);
    EXPECT_EQ(At(3, 0).POSYOMEGA, 820);
    // From wall 3 (X + length = L) wall 2's rail ending at B follows.
    EXPECT_EQ(At(2, 0).POSYOMEGA, 820);
}

// What hangs on a moved omega on its own wall follows it: the same-wall
// omegas for every move, the door data for moves along X.
TEST_F(OmegaAdiacenti, SameWallFollowsBeforeTheOmegaMoves) {
    Aggiungi({1, false, 1200, 0, H});
    Aggiungi({4, false, 1200, 0, B});
    Aggiungi({0, false, 300, 0, H});
    Aggiungi({4, true, 0, B - 300, L});
    struct Chiamata {
        int parete, indice;
        double x, y, dx, dy;
    };
    std::vector<Chiamata> omega, pannelli;
    SeguitoOmega s;
    s.omegaStessaParete = [&](const infoOmega& v, int m, int p, int k, double dx, double dy) {
        EXPECT_EQ(m, 0);
        omega.push_back({p, k, v.POSXOMEGA, v.POSYOMEGA, dx, dy});
    };
    s.pannelli = [&](const infoOmega& v, int, int p, int k, double dx, double dy) {
        pannelli.push_back({p, k, v.POSXOMEGA, v.POSYOMEGA, dx, dy});
        return true;
    };
    EsitoOmegaAdiacenti e = Sposta(1, 0, 50, 0, s);
    ASSERT_EQ(omega.size(), 1u);
    EXPECT_EQ(omega[0].parete, 4);
    EXPECT_EQ(omega[0].x, 1200); // called before the omega moves
    EXPECT_EQ(omega[0].dx, 50);
    EXPECT_EQ(omega[0].dy, 0);
    ASSERT_EQ(pannelli.size(), 1u);
    EXPECT_EQ(pannelli[0].x, 1200);
    EXPECT_TRUE(e.pannelliCambiati);

    omega.clear();
    pannelli.clear();
    e = Sposta(0, 0, 30, 0, s);
    ASSERT_EQ(omega.size(), 1u);
    EXPECT_EQ(omega[0].indice, 1);
    EXPECT_EQ(omega[0].y, B - 300);
    EXPECT_EQ(omega[0].dx, 0);
    EXPECT_EQ(omega[0].dy, 30);
    EXPECT_TRUE(pannelli.empty());
    EXPECT_FALSE(e.pannelliCambiati);
}

// A roof post moved along X takes the first placed reinforcement across the
// width whose centre stood at the post's centre; an edge profile does not.
TEST_F(OmegaAdiacenti, RoofPostTakesItsBaseFrameReinforcement) {
    infoPannelliSezione& m = o_.Moduli[0];
    m.OffsetTelaio = 50;
    m.LarghezzaOmega = 30;
    auto rinforzo = [](double x, bool lungo) {
        infoBasamento b;
        b.BRINFORZO = 1;
        b.SUBASE = lungo ? 1 : 0;
        b.XRINFORZO = x;
        b.BTELAIO = 1000;
        b.NTELAIO = 1;
        return b;
    };
    const double c = 1200 + 50 + 15;
    m.Basamento = {rinforzo(c, false), rinforzo(c + 1, true), rinforzo(c, true), rinforzo(c, true)};
    Aggiungi({1, false, 1200, 0, H});
    Aggiungi({4, false, 1200, 0, B});
    const EsitoOmegaAdiacenti e = Sposta(1, 0, 50, 0);
    EXPECT_TRUE(e.basamentoCambiato);
    EXPECT_TRUE(o_.BasamentoCambiato);
    EXPECT_EQ(m.Basamento[0].XRINFORZO, c);
    EXPECT_EQ(m.Basamento[1].XRINFORZO, c + 1);
    EXPECT_EQ(m.Basamento[2].XRINFORZO, c + 50);
    EXPECT_EQ(m.Basamento[3].XRINFORZO, c);

    // A profile with the no-offset flag leaves the frame where it is; the
    // edge flag alone does not.
    At(4, 0).POSXOMEGA = 1200;
    At(4, 0).SOLODIVISIONE = true;
    m.Basamento[2].XRINFORZO = c;
    o_.BasamentoCambiato = false;
    EXPECT_FALSE(Sposta(1, 0, 50, 0).basamentoCambiato);
    EXPECT_FALSE(o_.BasamentoCambiato);
    EXPECT_EQ(m.Basamento[2].XRINFORZO, c);
    EXPECT_EQ(At(4, 0).POSXOMEGA, 1250);

    At(4, 0).POSXOMEGA = 1200;
    At(4, 0).SOLODIVISIONE = false;
    At(4, 0).bordo = true;
    EXPECT_TRUE(Sposta(1, 0, 50, 0).basamentoCambiato);
    EXPECT_EQ(m.Basamento[2].XRINFORZO, c + 50);
}

// Without the module's own frame size and omega width, both are the unit's
// profile size; a floor post reached by the chain leaves the frame alone.
TEST_F(OmegaAdiacenti, BaseFrameSizesDefaultToTheProfileAndOnlyTheRoofTakesIt) {
    infoPannelliSezione& m = o_.Moduli[0];
    const double P = o_.GetProfiloSerie(-1);
    ASSERT_GT(P, 0);
    infoBasamento b;
    b.BRINFORZO = 1;
    b.SUBASE = 1;
    b.XRINFORZO = 1200 + P + P / 2;
    b.BTELAIO = 1000;
    b.NTELAIO = 1;
    m.Basamento = {b};
    Aggiungi({1, false, 1200, 0, H});
    Aggiungi({5, false, 1200, 0, B});
    EXPECT_FALSE(Sposta(1, 0, 50, 0).basamentoCambiato);
    EXPECT_EQ(At(5, 0).POSXOMEGA, 1250);
    EXPECT_EQ(m.Basamento[0].XRINFORZO, 1200 + P + P / 2);

    Aggiungi({4, false, 1200, 0, B});
    At(5, 0).POSXOMEGA = 1200;
    EXPECT_TRUE(Sposta(1, 0, 50, 0).basamentoCambiato);
    EXPECT_EQ(m.Basamento[0].XRINFORZO, 1250 + P + P / 2);
}

} // namespace

namespace {

// The rail of wall 1 spans the whole length: end wall 0's rail follows but
// leads nowhere (it does not start at 0), so the chain steps back to wall 1
// and takes end wall 2's rail from there.
TEST_F(OmegaAdiacenti, StepBackFindsTheOtherEnd) {
    Aggiungi({1, true, 0, 800, L});
    Aggiungi({0, true, 100, 800, B - 100});
    Aggiungi({2, true, 0, 800, B - 100});
    Aggiungi({3, true, 0, 800, L});
    const EsitoOmegaAdiacenti e = Sposta(1, 0, 0, 20);
    ASSERT_EQ(e.spostati.size(), 2u);
    EXPECT_EQ(e.spostati[0].parete, 0);
    EXPECT_EQ(e.spostati[1].parete, 2);
    EXPECT_EQ(At(0, 0).POSYOMEGA, 820);
    EXPECT_EQ(At(2, 0).POSYOMEGA, 820);
    EXPECT_EQ(At(3, 0).POSYOMEGA, 800);
}

} // namespace
