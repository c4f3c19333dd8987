// The plate exchanger's casing: the module parts it takes part in, its damper
// frames and omega profiles, the panels its openings take or cut and its
// filter-bank doors; golden dumps of four units part by part.
#include "tests/sections/recovery/plate/geometria/StaticoGeometriaFixture.h"

#include <QTextStream>
#include <gtest/gtest.h>
#include <set>

using namespace zan;
using namespace zantest;

namespace {

QString f(double v) {
    return QString::number(v, 'f', 2);
}

svilPann pannello(double x, double y, double a, double b) {
    svilPann q;
    q.posx = x;
    q.posy = y;
    q.lucex = a;
    q.lucey = b;
    q.indice = 0;
    return q;
}

class StaticoCasing : public StaticoGeometria {
protected:
    // A module record of part p, the section starting at `inizio`, with the
    // panels the wall layout would give: one full panel in each end wall, the
    // roof in panels of 1040 along the section and the front wall in two rows.
    static infoPannelliSezione modulo(int p, double inizio = 0) {
        infoPannelliSezione m;
        m.TipoModulo = p;
        m.LunghezzaInterna = inizio;
        m.Pareti[0].Sviluppi = {pannello(0, 0, 960, 620), pannello(0, 310, 960, 310)};
        m.Pareti[2].Sviluppi = {pannello(0, 0, 960, 620)};
        for (int k = 0; k < 3; ++k)
            m.Pareti[4].Sviluppi.push_back(pannello(1040 * k, 0, 1040, 960));
        return m;
    }
    // The module-split figures of the section (the real length and the
    // special height) as the plate's own rules give them.
    void figureParti(PiastraProva& s) {
        const double L = s.GetLunghezza(), H = s.GetAltezza(), P = s.GetProfilo();
        const bool larga = offer_.GetBaseConPareti(s.Posizione) >= offer_.LarghezzaSogliaModulo;
        const bool alta = H > s.GetAltezzaMax();
        const bool ricircolo = s.IsSerrandaPresente(2);
        const double h2 = s.AltezzaSerranda(2);
        s.Speciale = alta || (offer_.Verticale && ricircolo) ? short(offer_.GetAltezza(99)) + 50 : -1;
        double Lr = L;
        if (L > 2400) {
            if (offer_.Verticale && ricircolo)
                Lr = larga ? L - (2 * P + h2 + 100) : L;
            else if (offer_.Verticale)
                Lr = alta && larga ? L * 0.5 : L;
            else
                Lr = alta && larga ? L - (P + h2 + 100) : L;
        }
        s.Reale = Lr;
    }
    static std::vector<infoPannelliSezione> parti(CRecupStaticoSect& s) {
        std::vector<infoPannelliSezione> out;
        for (int p = 0; p < 4; ++p) {
            infoPannelliSezione m = modulo(p);
            s.BuildComponentiStruttura(&m);
            if (m.Valido) s.BuildPannelli(&m);
            out.push_back(m);
        }
        return out;
    }
    static QString dump(PiastraProva& s, const std::vector<infoPannelliSezione>& moduli) {
        QString t;
        QTextStream o(&t);
        const int L = s.GetLunghezza(), H = s.GetAltezza();
        o << "length " << L << " (" << s.Lunghezza1 << " + " << s.Lunghezza2 << ") height " << H << " ("
          << s.Altezza1 << " + " << s.Altezza2 << ") lower part " << f(s.AltezzaInferiore) << " real length "
          << f(s.GetLunghezzaReale()) << " special height " << f(s.GetAltezzaSpeciale()) << " base frame "
          << s.GetTipoBasamento() << " profiles at " << f(s.QuotaComponenti) << "\n";
        for (int n = 1; n <= 3; ++n) {
            const infoSerranda& r = s.GetSerranda(n)->Serranda;
            o << "  damper " << n << " " << f(r.B) << " x " << f(r.H) << " margin "
              << (r.POSY.empty() ? QStringLiteral("-") : f(r.POSY.front())) << " space "
              << (r.DIMY.empty() ? QStringLiteral("-") : f(r.DIMY.front())) << " opening " << f(r.apertura[0])
              << " " << f(r.apertura[1]) << "\n";
        }
        for (const infoPannelliSezione& m : moduli) {
            o << "part " << m.TipoModulo << " takes part " << int(m.Valido);
            if (!m.Valido) {
                o << "\n";
                continue;
            }
            o << " flags";
            for (unsigned char c : m.LatiChiusi)
                o << " " << int(c);
            o << " start " << f(m.LunghezzaInterna) << " offset " << f(m.InizioSezione) << " height "
              << f(m.AltezzaModulo) << " split " << int(m.Rialzato) << " " << int(m.RialzatoSopra) << "\n";
            for (int w = 0; w < 6; ++w) {
                const infoPareteSezione& p = m.Pareti[size_t(w)];
                for (int i = 0; i < p.Omega.GetSize(); ++i) {
                    const infoOmega& r = p.Omega[i];
                    o << "  wall " << w << " omega at " << f(r.POSXOMEGA) << " " << f(r.POSYOMEGA)
                      << " length " << f(r.LUNGHEZZA) << (r.ORIZZONTALE ? " along" : " upright") << "\n";
                }
                for (const svilPann& q : p.Sviluppi) {
                    o << "  wall " << w << " panel at " << f(q.posx) << " " << f(q.posy) << " " << f(q.lucex)
                      << " x " << f(q.lucey) << (q.bEmpty ? " taken" : "") << (q.bDoor ? " door" : "")
                      << "\n";
                    for (const lavPann& l : q.lavorazioni)
                        o << "    cut kind " << l.tipo << " " << l.sx << " x " << l.sy << " at " << f(l.x)
                          << " " << f(l.y) << "\n";
                }
            }
        }
        return t;
    }
    ::testing::AssertionResult golden(PiastraProva& s, const char* nome) {
        figureParti(s);
        const auto m = parti(s);
        return matchesGolden(
            dump(s, m).toUtf8(),
            QStringLiteral("tests/sections/recovery/plate/geometria/golden/%1.txt").arg(nome));
    }
};

// The golden units stand in the demo unit raised to 1100 mm (outer heights
// 1070): a pack of 700 (diagonal 990) fits its lower part.

// Arrangement 230, one deck, short: part 0 only, the dampers on the roof.
TEST_F(StaticoCasing, GoldenLowArrangement) {
    offer_.Altezza = offer_.AltezzaRip = 1100;
    auto s = piastra(1, 700, 300, 600, 230);
    s->AdattaGeometria(0, 0, false);
    EXPECT_TRUE(golden(*s, "casing_230"));
}

// Arrangement 231 with both banks sized by the handles step: the dampers in
// the front wall, the banks' doors.
TEST_F(StaticoCasing, GoldenHighArrangementWithBanks) {
    offer_.Altezza = offer_.AltezzaRip = 1100;
    auto s = piastra(1, 700, 300, 600, 231);
    for (CFiltriACellaRec* b : {&s->FiltroRec, &s->FiltroRecEsp}) {
        b->AltezzaBanco = 600;
        b->BaseBanco = 900;
        b->PortataBanco = 5000;
    }
    s->ConFiltroRec = s->ConFiltroRecEsp = true;
    s->CalcManiglie(false);
    ASSERT_TRUE(s->IsValida());
    EXPECT_TRUE(golden(*s, "casing_231"));
}

// Stacked, a recirculation damper, past 2400 and as wide as the wide modules, not tall.
TEST_F(StaticoCasing, GoldenStackedLongWithRecirculation) {
    offer_.Altezza = offer_.AltezzaRip = 1100;
    offer_.Verticale = true;
    offer_.LarghezzaSogliaModulo = 1000;
    auto s = piastra(1, 700, 300, 300, 231);
    ricircolo(*s, 1400);
    s->AdattaGeometria(0, 0, false);
    ASSERT_GT(s->GetLunghezza(), 2400);
    EXPECT_TRUE(golden(*s, "casing_stacked"));
    offer_.Verticale = false;
    offer_.LarghezzaSogliaModulo = 2250;
}

// Taller than the largest module, long and as wide as the wide modules: all four parts.
TEST_F(StaticoCasing, GoldenSplitTallLongWide) {
    offer_.Altezza = offer_.AltezzaRip = 1100;
    offer_.AltezzaMaxMonoblocco = 2000;
    offer_.LarghezzaSogliaModulo = 1000;
    auto s = piastra(1, 700, 1300, 300, 231);
    ricircolo(*s, 400);
    // Dampers over the size limit: their frames.
    s->GetSerranda(1)->Serranda.tipo = s->GetSerranda(3)->Serranda.tipo = 2;
    s->AdattaGeometria(0, 0, false);
    ASSERT_GT(s->GetAltezza(), 2000);
    ASSERT_GT(s->GetLunghezza(), 2400);
    EXPECT_TRUE(golden(*s, "casing_split"));
    offer_.AltezzaMaxMonoblocco = 2600;
    offer_.LarghezzaSogliaModulo = 2250;
}

TEST_F(StaticoCasing, ThePartsASectionTakesPartIn) {
    struct Caso {
        const char* nome;
        bool verticale;
        double h2, hmax, wmax;
        std::set<int> parti;
    };
    // Without a recirculation damper L = 1730; with one of 1400, 3230.
    const Caso casi[] = {
        {"short, low", false, 0, 2600, 2250, {0}},
        {"short, tall", false, 0, 1200, 2250, {0, 1}},
        {"long, low", false, 1400, 2600, 2250, {0, 1}},
        {"long, tall, narrow", false, 1400, 1200, 2250, {0, 1}},
        {"long, tall and wide", false, 1400, 1200, 1000, {0, 1, 2, 3}},
        {"stacked, long, tall and wide", true, 1400, 1200, 1000, {0, 1, 2, 3}},
        // Not tall, part 1 holds L - Lr: the recirculation damper's room at
        // the maximum width, nothing narrower.
        {"stacked, long, low and wide", true, 1400, 2600, 1000, {0, 1}},
        {"stacked, long, low and narrow", true, 1400, 2600, 2250, {0}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        offer_.Verticale = c.verticale;
        offer_.AltezzaMaxMonoblocco = int(c.hmax);
        offer_.LarghezzaSogliaModulo = int(c.wmax);
        auto s = piastra(1, 1000, 300, 300, 231);
        if (c.h2 > 0) ricircolo(*s, c.h2);
        figureParti(*s);
        std::set<int> prese;
        for (int p = 0; p < 5; ++p) {
            infoPannelliSezione m = modulo(p);
            s->BuildComponentiStruttura(&m);
            if (m.Valido) {
                prese.insert(p);
                EXPECT_EQ(s->ModuloCorrente, p);
            }
        }
        EXPECT_EQ(prese, c.parti);
    }
    offer_.Verticale = false;
    offer_.AltezzaMaxMonoblocco = 2600;
    offer_.LarghezzaSogliaModulo = 2250;
    // An invalid section and a record without its six walls add nothing.
    auto s = piastra(1, 1000, 300, 300, 231);
    infoPannelliSezione m = modulo(0);
    m.Pareti.resize(3);
    m.Valido = 7;
    s->BuildComponentiStruttura(&m);
    EXPECT_EQ(m.Valido, 7);
    EXPECT_EQ(s->BuildPannelli(&m), 0);
    s->Valida = 0;
    infoPannelliSezione n = modulo(0);
    n.Valido = 7;
    s->BuildComponentiStruttura(&n);
    EXPECT_EQ(n.Valido, 7);
}

// Module part 0 of a section that is not stacked: from 2400 on its height flag is
// cleared whether tall or not (it frames no damper there);
// a short section that is not tall keeps it; the length flag always goes.
TEST_F(StaticoCasing, PartZeroHeightFlag) {
    struct Caso {
        const char* nome;
        double h2, hmax;
        int altezza;
    };
    // Without a recirculation damper L = 1730; with one of 1400, 3230.
    const Caso casi[] = {
        {"short, low", 0, 2600, 1},
        {"short, tall", 0, 1200, 0},
        {"long, low", 1400, 2600, 0},
        {"long, tall", 1400, 1200, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        offer_.AltezzaMaxMonoblocco = int(c.hmax);
        auto s = piastra(1, 1000, 300, 300, 231);
        if (c.h2 > 0) ricircolo(*s, c.h2);
        figureParti(*s);
        infoPannelliSezione m = modulo(0);
        s->BuildComponentiStruttura(&m);
        ASSERT_TRUE(m.Valido);
        EXPECT_EQ(int(m.LatiChiusi[4]), c.altezza);
        EXPECT_EQ(int(m.LatiChiusi[5]), 0);
    }
    offer_.AltezzaMaxMonoblocco = 2600;
}

// A stacked unit with a recirculation damper, not tall: part 1 holds what
// part 0 leaves of the length (L - Lr). At the maximum width, 3080 long,
// that is the recirculation damper's room, and part 1's profile on walls 1
// and 3 starts at 0, along the wall, as long as the start; none on the
// roof. Narrower, or exactly 2400 long, part 0 keeps the whole length and
// part 1 takes no part (a module of no length).
TEST_F(StaticoCasing, StackedRecirculationProfileOfPartOne) {
    struct Caso {
        double h2;
        int L;
        int wmax; // the unit's maximum module width: 1000 makes it wide
        bool parte;
    };
    // L = 880 + 810 + (h2 + 100) + 40, past 2400 at the maximum width 2 x 40 more.
    const Caso casi[] = {{1170, 3080, 1000, true}, {1170, 3000, 2250, false}, {570, 2400, 1000, false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << c.L << " mm, maximum width " << c.wmax);
        offer_.Verticale = true;
        offer_.LarghezzaSogliaModulo = c.wmax;
        auto s = piastra(1, 1000, 300, 300, 231);
        ricircolo(*s, c.h2);
        ASSERT_EQ(s->GetLunghezza(), c.L);
        figureParti(*s);
        infoPannelliSezione m = modulo(1);
        s->BuildComponentiStruttura(&m);
        EXPECT_EQ(bool(m.Valido), c.parte);
        if (!c.parte) {
            EXPECT_EQ(s->GetLunghezzaReale(), c.L);
            continue;
        }
        EXPECT_EQ(m.LunghezzaInterna, c.L - s->GetLunghezzaReale());
        EXPECT_EQ(m.LunghezzaInterna, 2 * s->GetProfilo() + c.h2 + 100);
        for (int w : {1, 3}) {
            const auto& omega = m.Pareti[size_t(w)].Omega;
            ASSERT_EQ(omega.GetSize(), 1) << w;
            EXPECT_EQ(omega[0].POSXOMEGA, 0);
            EXPECT_TRUE(omega[0].ORIZZONTALE);
            EXPECT_EQ(omega[0].LUNGHEZZA, m.LunghezzaInterna);
            EXPECT_EQ(omega[0].POSYOMEGA, 620);
        }
        EXPECT_EQ(m.Pareti[4].Omega.GetSize(), 0);
    }
    offer_.Verticale = false;
    offer_.LarghezzaSogliaModulo = 2250;
}

// A stacked unit with a recirculation damper, long and not tall, narrower
// than the wide modules: part 0 holds the whole length, and its division
// profiles along walls 1 and 3 (at the deck height) meet in its middle,
// every profile inside the module.
TEST_F(StaticoCasing, StackedLongNarrowPartZeroProfilesStayInside) {
    offer_.Verticale = true;
    auto s = piastra(1, 1000, 300, 300, 231);
    ricircolo(*s, 1170);
    ASSERT_EQ(s->GetLunghezza(), 3000);
    figureParti(*s);
    ASSERT_EQ(s->GetLunghezzaReale(), 3000);
    infoPannelliSezione m = modulo(0);
    s->BuildComponentiStruttura(&m);
    ASSERT_TRUE(m.Valido);
    const double P = s->GetProfilo(), meta = (3000 - P) * 0.5;
    for (int w = 0; w < 6; ++w) {
        const auto& omega = m.Pareti[size_t(w)].Omega;
        for (int i = 0; i < omega.GetSize(); ++i) {
            SCOPED_TRACE(::testing::Message() << "wall " << w << " profile " << i);
            EXPECT_GE(omega[i].POSXOMEGA, 0);
            EXPECT_GT(omega[i].LUNGHEZZA, 0);
            if (omega[i].ORIZZONTALE) {
                EXPECT_LE(omega[i].POSXOMEGA + omega[i].LUNGHEZZA, 3000);
            }
        }
    }
    for (int w : {1, 3}) {
        std::set<std::pair<double, double>> lungo;
        const auto& omega = m.Pareti[size_t(w)].Omega;
        for (int i = 0; i < omega.GetSize(); ++i)
            if (omega[i].ORIZZONTALE && omega[i].POSYOMEGA == 620)
                lungo.insert({omega[i].POSXOMEGA, omega[i].LUNGHEZZA});
        EXPECT_EQ(lungo, (std::set<std::pair<double, double>>{{0, meta}, {meta + P, meta}})) << w;
    }
    offer_.Verticale = false;
}

// A damper 1600 wide takes two roof panels of its half width (with the
// turned size when fitted); a narrow one a single panel.
TEST_F(StaticoCasing, AWideDamperOpensTwoPanels) {
    struct Caso {
        double b;
        int prese;
    };
    for (const Caso c : {Caso{1600, 2}, Caso{600, 1}}) {
        SCOPED_TRACE(c.b);
        auto s = piastra(1, 1000, 300, 300, 230);
        serranda(s->GetSerranda(1), c.b, 300, 1);
        const double meta = c.b > 1500 ? c.b * 0.5 - 20 : c.b;
        infoPannelliSezione m = modulo(0);
        m.Pareti[4].Sviluppi = {pannello(0, 0, 300, meta), pannello(0, 0, meta, 300),
                                pannello(0, 0, 300, meta), pannello(0, 0, 1040, 960)};
        s->AddAperturaSerranda(&m, s->GetSerranda(1), 4, true, 1);
        int prese = 0;
        for (const svilPann& q : m.Pareti[4].Sviluppi)
            prese += q.bEmpty ? 1 : 0;
        EXPECT_EQ(prese, c.prese);
        // Nothing placed: the roof panel that covers it gets the cut-out.
        infoPannelliSezione n = modulo(0);
        s->GetSerranda(1)->Serranda.POSY = {50};
        s->GetSerranda(1)->Serranda.POSX = {30};
        s->AddAperturaSerranda(&n, s->GetSerranda(1), 4, true, 1);
        ASSERT_EQ(n.Pareti[4].Sviluppi[0].lavorazioni.size(), 1u);
        const lavPann& l = n.Pareti[4].Sviluppi[0].lavorazioni[0];
        EXPECT_EQ(l.sx, 300);
        EXPECT_EQ(l.sy, int(meta));
        EXPECT_EQ(l.x, 50);
        EXPECT_EQ(l.y, 30);
    }
    // A damper never sized (empty lists) opens nothing.
    auto s = piastra(1, 1000, 300, 300, 230);
    s->GetSerranda(1)->Serranda.DIMX.clear();
    infoPannelliSezione m = modulo(0);
    s->AddAperturaSerranda(&m, s->GetSerranda(1), 4, true, 1);
    for (const svilPann& q : m.Pareti[4].Sviluppi) {
        EXPECT_FALSE(q.bEmpty);
        EXPECT_TRUE(q.lavorazioni.empty());
    }
}

} // namespace
