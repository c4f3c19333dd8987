// The chain of adjacent omegas on the priced demo unit's modules as the
// production drawing prepares them: moving a side-wall post moves the posts
// of the roof, the other side and the floor that meet it, and nothing else.
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "production/ModuleDrawingRecords.h"
#include "production/OmegaAdiacenti.h"
#include "sections/framework/StartupTables.h"
#include "tests/production/DemoUnitFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <set>

using namespace zan;

namespace {

class OmegaAdiacentiDemo : public zantest::DemoUnitFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(zantest::DemoUnitFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(DemoPronta(o_));
    }
    // Every omega of every wall 0 to 5 of every module.
    std::vector<std::vector<std::vector<infoOmega>>> Omega() const {
        std::vector<std::vector<std::vector<infoOmega>>> t;
        for (const infoPannelliSezione& m : o_.Moduli) {
            t.emplace_back();
            for (int w = 0; w < 6 && w < int(m.Pareti.size()); ++w) {
                t.back().emplace_back();
                for (int k = 0; k < m.Pareti[size_t(w)].Omega.GetSize(); ++k)
                    t.back().back().push_back(m.Pareti[size_t(w)].Omega[k]);
            }
        }
        return t;
    }
    ScopedRecordingNotifier note_;
    COffer o_;
};

TEST_F(OmegaAdiacentiDemo, SidePostMovesItsRingOnly) {
    const auto prima = Omega();
    // The first post of a side wall whose move reaches another wall.
    int modulo = -1, indice = -1;
    EsitoOmegaAdiacenti e;
    for (int m = 0; m < int(o_.Moduli.size()) && modulo < 0; ++m) {
        const auto& lista = o_.Moduli[size_t(m)].Pareti[1].Omega;
        for (int k = 0; k < lista.GetSize() && modulo < 0; ++k) {
            if (lista[k].ORIZZONTALE) continue;
            e = SpostaOmegaAdiacenti(o_, m, 1, k, 50, 0, true);
            if (!e.spostati.empty()) modulo = m, indice = k;
        }
    }
    ASSERT_GE(modulo, 0) << "no side-wall post of the demo unit meets another wall";
    const double x0 = prima[size_t(modulo)][1][size_t(indice)].POSXOMEGA;
    const auto dopo = Omega();
    // What moved is exactly what the chain reports: posts at the edited
    // post's X on other walls of the same module, moved by 50 along X.
    std::set<std::pair<int, int>> spostati;
    for (const OmegaSpostato& s : e.spostati) {
        EXPECT_TRUE(spostati.insert({s.parete, s.indice}).second) << "wall reached twice";
        EXPECT_NE(s.parete, 1);
        EXPECT_EQ(s.dx, 50);
        EXPECT_EQ(s.dy, 0);
        const infoOmega& a = prima[size_t(modulo)][size_t(s.parete)][size_t(s.indice)];
        const infoOmega& b = dopo[size_t(modulo)][size_t(s.parete)][size_t(s.indice)];
        EXPECT_FALSE(a.ORIZZONTALE);
        EXPECT_EQ(a.POSXOMEGA, x0);
        EXPECT_EQ(b.POSXOMEGA, x0 + 50);
        EXPECT_EQ(b.POSYOMEGA, a.POSYOMEGA);
        EXPECT_EQ(b.LUNGHEZZA, a.LUNGHEZZA);
    }
    // One omega per wall at most.
    std::set<int> pareti;
    for (const auto& [w, k] : spostati)
        EXPECT_TRUE(pareti.insert(w).second);
    for (size_t m = 0; m < prima.size(); ++m)
        for (size_t w = 0; w < prima[m].size(); ++w)
            for (size_t k = 0; k < prima[m][w].size(); ++k) {
                if (int(m) == modulo && spostati.count({int(w), int(k)})) continue;
                EXPECT_TRUE(prima[m][w][k].IsEqual(dopo[m][w][k])) << m << " " << w << " " << k;
            }
    // The ring closes: the demo module's first side post takes the roof, the
    // opposite side and the floor.
    EXPECT_EQ(pareti, (std::set<int>{3, 4, 5}));
}

} // namespace
