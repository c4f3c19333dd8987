// The rotary wheel's casing: the module parts it takes part in, its damper
// frames and omega profiles, the panels its openings take or cut, its
// filter-bank doors and its module drawing; golden dumps of three units
// part by part, and the module drawing as a picture.
#include "tests/sections/recovery/rotary/geometria/RotativoGeometriaFixture.h"

#include "platform/cad/CadRenderer.h"
#include "production/ModuleDrawing.h"
#include "production/ModuleDrawingRecords.h"
#include "production/ModuleRecordsDump.h"
#include "sections/fans/VentMandata.h"
#include "tests/offer/ScopedConfigNumbers.h"

#include <QDir>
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

class RotativoCasing : public RotativoGeometria {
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
    // The section's parts 0 to 3: structure, panels, drawing.
    static std::vector<infoPannelliSezione> parti(CRecupRotativoSect& s) {
        std::vector<infoPannelliSezione> out;
        for (int p = 0; p < 4; ++p) {
            infoPannelliSezione m = modulo(p);
            s.BuildComponentiStruttura(&m);
            if (m.Valido) {
                s.BuildPannelli(&m);
                s.BuildDisegnoModulo(&m);
            }
            out.push_back(m);
        }
        return out;
    }
    static QString dump(CRecupRotativoSect& s, const std::vector<infoPannelliSezione>& moduli) {
        QString t;
        QTextStream o(&t);
        const int L = s.GetLunghezza(), H = s.GetAltezza();
        o << "length " << L << " (" << s.Lunghezza1 << " + " << s.Lunghezza2 << ") height " << H << " ("
          << s.Altezza1 << " + " << s.Altezza2 << ") real length " << f(s.GetLunghezzaReale())
          << " special height " << f(s.GetAltezzaSpeciale()) << " base frame " << s.GetTipoBasamento()
          << " drawing factor " << f(s.GetFattoreDisegno()) << "\n";
        for (const char* v : {"SPESSREC", "ALTRECROT", "LENBAC", "L2", "NUMBAC", "SPAZIOSXREC", "NUMMODULI"})
            o << "  " << v << " " << f(s.GetVariabile(QLatin1String(v))) << "\n";
        for (const infoPannelliSezione& m : moduli) {
            o << "part " << m.TipoModulo << " takes part " << int(m.Valido);
            if (!m.Valido) {
                o << "\n";
                continue;
            }
            o << " walls closed";
            for (unsigned char c : m.LatiChiusi)
                o << " " << int(c);
            o << " start " << f(m.LunghezzaInterna) << " offset " << f(m.InizioSezione) << " height "
              << f(m.AltezzaModulo) << " split " << int(m.Rialzato) << " " << int(m.RialzatoSopra) << "\n";
            for (int w = 0; w < 6; ++w) {
                const infoPareteSezione& p = m.Pareti[size_t(w)];
                for (int i = 0; i < p.Omega.GetSize(); ++i) {
                    const infoOmega& r = p.Omega[i];
                    o << "  wall " << w << " omega at " << f(r.POSXOMEGA) << " " << f(r.POSYOMEGA)
                      << " length " << f(r.LUNGHEZZA) << (r.ORIZZONTALE ? " along" : " upright")
                      << (r.SOLODIVISIONE ? " division" : "") << "\n";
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
            for (const infoOggettiCad& c : m.OggettiCad)
                o << "  cad " << DumpOggettoCad(c) << "\n";
            for (const infoDwg& e : m.Disegni)
                o << "  block " << DumpDisegno(e) << "\n";
        }
        return t;
    }
};

// A unit of one deck, arrangement 449: parts 0 (and 1 when 2400 or longer).
TEST_F(RotativoCasing, GoldenSideBySide449) {
    auto s = ruota(449, 900, 250, 900, 900);
    s->GetSerranda(1)->Serranda.DIMY = {1000};
    s->GetSerranda(3)->Serranda.DIMY = {1000};
    s->GetSerranda(1)->Serranda.POSY = {50};
    s->GetSerranda(3)->Serranda.POSY = {50};
    const auto m = parti(*s);
    EXPECT_TRUE(
        matchesGolden(dump(*s, m).toUtf8(),
                      QStringLiteral("tests/sections/recovery/rotary/geometria/golden/casing_449.txt")));
}

// Arrangement 539 in a unit of one deck: the stacked layout, its filter
// banks fitted, the recirculation damper present.
TEST_F(RotativoCasing, GoldenStacked539) {
    auto s = ruota(539, 900, 250, 600, 600);
    ASSERT_TRUE(s->GetSerranda(2)->SetValoreAccessorio(opzserr::Ricircolo, opzserr::RicircoloZincata));
    serranda(s->GetSerranda(2), 800, 400, 1);
    for (CFiltriACellaRec* b : {&s->FiltroRec, &s->FiltroRecEsp}) {
        b->AltezzaBanco = 600;
        b->BaseBanco = 900;
        b->PortataBanco = 5000;
    }
    s->ConFiltroRec = s->ConFiltroRecEsp = true;
    s->CalcManiglie(false);
    ASSERT_TRUE(s->IsValida());
    const auto m = parti(*s);
    EXPECT_TRUE(
        matchesGolden(dump(*s, m).toUtf8(),
                      QStringLiteral("tests/sections/recovery/rotary/geometria/golden/casing_539.txt")));
}

// Taller than the largest module, 2400 or longer and as wide as the wide
// modules: all four parts.
TEST_F(RotativoCasing, GoldenSplitTallLong) {
    offer_.AltezzaMaxMonoblocco = 1200;
    offer_.LarghezzaSogliaModulo = 1000;
    auto s = ruota(449, 900, 250, 1200, 1200);
    // Dampers over the size limit: their frames.
    s->GetSerranda(1)->Serranda.tipo = s->GetSerranda(3)->Serranda.tipo = 2;
    s->AdattaGeometria(0, 0, false);
    ASSERT_GT(s->GetAltezza(), 1200);
    ASSERT_GE(s->GetLunghezza(), 2400);
    const auto m = parti(*s);
    for (const infoPannelliSezione& r : m)
        EXPECT_TRUE(r.Valido) << r.TipoModulo;
    EXPECT_TRUE(
        matchesGolden(dump(*s, m).toUtf8(),
                      QStringLiteral("tests/sections/recovery/rotary/geometria/golden/casing_split.txt")));
    offer_.AltezzaMaxMonoblocco = 2600;
    offer_.LarghezzaSogliaModulo = 2250;
}

TEST_F(RotativoCasing, ThePartsASectionTakesPartIn) {
    struct Caso {
        const char* nome;
        int disposizione;
        bool verticale;
        double h, hmax, wmax;
        std::set<int> parti;
    };
    const Caso casi[] = {
        {"short", 449, false, 900, 2600, 2250, {0}},
        {"2400 long", 449, false, 1080, 2600, 2250, {0, 1}},
        {"2400 long, 539", 539, false, 1080, 2600, 2250, {0}},
        {"tall", 449, false, 900, 1200, 2250, {0, 1}},
        {"tall and long, narrow", 449, false, 1200, 1200, 2250, {0, 1}},
        {"tall, long and wide", 449, false, 1200, 1200, 1000, {0, 1, 2, 3}},
        {"two decks, tall, long and wide", 449, true, 1200, 1200, 1000, {0, 1}},
        {"two decks, long", 449, true, 1200, 2600, 1000, {0}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        offer_.Verticale = c.verticale;
        offer_.AltezzaMaxMonoblocco = int(c.hmax);
        offer_.LarghezzaSogliaModulo = int(c.wmax);
        auto s = ruota(c.disposizione, 1400, 250, c.h, c.h);
        std::set<int> prese;
        for (int p = 0; p < 5; ++p) {
            infoPannelliSezione m = modulo(p);
            s->BuildComponentiStruttura(&m);
            if (m.Valido) prese.insert(p);
            EXPECT_EQ(s->ModuloCorrente, *prese.rbegin());
        }
        EXPECT_EQ(prese, c.parti);
    }
    offer_.Verticale = false;
    offer_.AltezzaMaxMonoblocco = 2600;
    offer_.LarghezzaSogliaModulo = 2250;
    // An invalid section adds nothing.
    auto s = ruota(449, 1400, 250, 900, 900);
    s->Risultato.rVALIDO = -1;
    infoPannelliSezione m = modulo(0);
    m.Valido = 7;
    s->BuildComponentiStruttura(&m);
    EXPECT_EQ(m.Valido, 7);
    EXPECT_EQ(s->BuildPannelli(&m), 0);
    EXPECT_FALSE(s->BuildDisegnoModulo(&m));
    EXPECT_TRUE(m.OggettiCad.empty());
    // A record short of walls: nothing, no crash.
    s->Risultato.rVALIDO = 1;
    m.Pareti.resize(3);
    s->BuildComponentiStruttura(&m);
    EXPECT_EQ(s->BuildPannelli(&m), 0);
}

TEST_F(RotativoCasing, DoubleOnlyAfterPartOneOfASideBySideLayout) {
    auto s = ruota(449, 1400, 250, 1200, 1200);
    infoPannelliSezione m0 = modulo(0), m1 = modulo(1);
    s->BuildComponentiStruttura(&m0);
    EXPECT_FALSE(s->IsDoppio());
    s->BuildComponentiStruttura(&m1);
    EXPECT_TRUE(s->IsDoppio());
    s->BuildComponentiStruttura(&m0);
    EXPECT_FALSE(s->IsDoppio());
    // Stacked: never.
    offer_.Verticale = true;
    offer_.AltezzaMaxMonoblocco = 1200;
    auto t = ruota(449, 1400, 250, 1200, 1200);
    for (int p : {0, 1}) {
        infoPannelliSezione m = modulo(p);
        t->BuildComponentiStruttura(&m);
        EXPECT_TRUE(m.Valido);
        EXPECT_FALSE(t->IsDoppio());
    }
    offer_.Verticale = false;
    offer_.AltezzaMaxMonoblocco = 2600;
}

// A stacked unit whose damper 1 is on the upper deck: neither frame flag,
// and no frame for damper 3 in part 0.
TEST_F(RotativoCasing, UpperDeckDamperInAStackedUnit) {
    offer_.Verticale = true;
    auto s = ruota(449, 1400, 250, 600, 600);
    // Dampers over the size limit: the framework frames them.
    s->GetSerranda(1)->Serranda.tipo = s->GetSerranda(3)->Serranda.tipo = 2;
    s->GetSerranda(3)->Serranda.DIMY = {500};
    infoPannelliSezione a = modulo(0);
    s->BuildComponentiStruttura(&a);
    EXPECT_EQ(a.LatiChiusi[0], 1);
    EXPECT_EQ(a.LatiChiusi[2], 0);
    const int conFrame = a.Pareti[0].Omega.GetSize();
    s->GetSerranda(1)->OnTop = 1;
    infoPannelliSezione b = modulo(0);
    s->BuildComponentiStruttura(&b);
    EXPECT_EQ(b.LatiChiusi[0], 0);
    EXPECT_EQ(b.LatiChiusi[2], 0);
    // Only damper 1's frame (damper 3 is not on the upper deck) and the
    // section's own profiles remain.
    EXPECT_LT(b.Pareti[0].Omega.GetSize(), conFrame);
    offer_.Verticale = false;
}

// A damper wider than 1500 is cut as two openings of half its width, less
// half the profile: two roof panels of that size are taken.
TEST_F(RotativoCasing, AWideDamperTakesTwoPanels) {
    auto s = ruota(449, 1400, 250, 700, 700);
    serranda(s->GetSerranda(1), 1600, 700, 1);
    infoPannelliSezione m = modulo(0);
    m.Pareti[4].Sviluppi = {pannello(0, 0, 780, 700), pannello(0, 780, 780, 700),
                            pannello(1000, 0, 780, 700)};
    s->AddAperturaSerranda(&m, 1, 4, true);
    const auto& q = m.Pareti[4].Sviluppi;
    EXPECT_TRUE(q[0].bEmpty);
    EXPECT_TRUE(q[1].bEmpty);
    EXPECT_FALSE(q[2].bEmpty);
    // 1600 high in a slot longer than the larger panel size: two openings.
    offer_.LarghezzaMaxPannello = 1500;
    serranda(s->GetSerranda(1), 900, 1600, 1);
    s->GetSerranda(1)->Serranda.DIMX = {960};
    s->GetSerranda(1)->Serranda.DIMY = {1700};
    infoPannelliSezione h = modulo(0);
    h.Pareti[4].Sviluppi = {pannello(0, 0, 430, 960), pannello(0, 430, 430, 960), pannello(900, 0, 430, 960)};
    s->AddAperturaSerranda(&h, 1, 4, true);
    EXPECT_TRUE(h.Pareti[4].Sviluppi[0].bEmpty);
    EXPECT_TRUE(h.Pareti[4].Sviluppi[1].bEmpty);
    EXPECT_FALSE(h.Pareti[4].Sviluppi[2].bEmpty);
    offer_.LarghezzaMaxPannello = 2500;
    s->GetSerranda(1)->Serranda.DIMX = {0};
    s->GetSerranda(1)->Serranda.DIMY = {0};
    // 900 wide: one panel of its size, no cut-out elsewhere.
    serranda(s->GetSerranda(1), 900, 700, 1);
    infoPannelliSezione n = modulo(0);
    n.Pareti[4].Sviluppi = {pannello(0, 0, 900, 700), pannello(0, 900, 900, 700)};
    s->AddAperturaSerranda(&n, 1, 4, true);
    EXPECT_TRUE(n.Pareti[4].Sviluppi[0].bEmpty);
    EXPECT_FALSE(n.Pareti[4].Sviluppi[1].bEmpty);
    // No panel of its size: a cut-out in the roof panel under it.
    infoPannelliSezione c = modulo(0);
    s->AddAperturaSerranda(&c, 1, 4, true);
    ASSERT_EQ(c.Pareti[4].Sviluppi[0].lavorazioni.size(), 1u);
    const lavPann& l = c.Pareti[4].Sviluppi[0].lavorazioni.front();
    EXPECT_EQ(l.tipo, 2);
    EXPECT_EQ(l.sx, 700);
    EXPECT_EQ(l.sy, 900);
    // A cut-out that would lie outside its panel is left out.
    s->GetSerranda(1)->Serranda.POSY = {-155};
    infoPannelliSezione e = modulo(0);
    s->AddAperturaSerranda(&e, 1, 4, true);
    EXPECT_TRUE(e.Pareti[4].Sviluppi[0].lavorazioni.empty());
    // A damper never sized: nothing.
    s->GetSerranda(1)->Serranda.DIMX.clear();
    infoPannelliSezione d = modulo(0);
    s->AddAperturaSerranda(&d, 1, 4, true);
    EXPECT_TRUE(d.Pareti[4].Sviluppi[0].lavorazioni.empty());
}

// A fan two places before moves the wheel and the short section's uprights
// by its clearance, never by less than 100.
TEST_F(RotativoCasing, TheFanTwoPlacesBeforeMovesTheWheel) {
    CVentMandata* v = nullptr;
    for (CBaseSect* x : offer_.Sezioni())
        if (x->IdSezione == SezVentilatore) v = dynamic_cast<CVentMandata*>(x);
    ASSERT_NE(v, nullptr);
    offer_.SetSezione(3, v);
    for (short F : {short(630), short(1800)}) {
        SCOPED_TRACE(F);
        v->diametro = F;
        auto s = ruota(449, 1400, 250, 900, 900, 6);
        const int c = s->GetSpazioVentilatoreCasing();
        EXPECT_EQ(c, F == 630 ? 100 : 1130);
        infoPannelliSezione m = modulo(0);
        s->BuildComponentiStruttura(&m);
        s->BuildDisegnoModulo(&m);
        bool montante = false;
        for (int i = 0; i < m.Pareti[1].Omega.GetSize(); ++i)
            montante =
                montante || (!m.Pareti[1].Omega[i].ORIZZONTALE && m.Pareti[1].Omega[i].POSXOMEGA == 720 + c);
        EXPECT_TRUE(montante);
        bool ruotaDisegnata = false;
        for (const infoOggettiCad& o : m.OggettiCad)
            ruotaDisegnata =
                ruotaDisegnata || (o.tipo == 2 && o.vista == 1 && o.X1 == c + 40 && o.X2 == 1400);
        EXPECT_TRUE(ruotaDisegnata);
    }
}

// The handles step: the filter-bank doors' positions and heights.
TEST_F(RotativoCasing, FilterBankDoors) {
    auto s = ruota(449, 1400, 250, 900, 800);
    for (CFiltriACellaRec* b : {&s->FiltroRec, &s->FiltroRecEsp}) {
        b->AltezzaBanco = 600;
        b->BaseBanco = 900;
        b->PortataBanco = 5000;
    }
    s->ConFiltroRec = true;
    EXPECT_TRUE(s->CalcManiglie(false));
    s->GetLunghezza();
    // The outdoor-air bank's door in the section's door members (its width
    // and height); the door position memory stays as it was.
    EXPECT_EQ(s->LarghezzaPorta, s->Lunghezza2);
    EXPECT_EQ(s->QuotaPorta, -1);
    EXPECT_EQ(s->AltezzaPorta, s->Altezza1 - 250 - 80 - 45);
    EXPECT_EQ(s->PosizioneFiltroRecEsp, s->Lunghezza1);
    EXPECT_EQ(s->QuotaFiltroRecEsp, 0);
    EXPECT_EQ(s->GetLunghezzaBanco(true), s->Lunghezza2);
    EXPECT_EQ(s->GetOffsetBanco(true), 40 + s->Lunghezza1 + 40);
    // A door position fixed in the production view: the kept position + P.
    s->QuotaCustom = 0;
    s->QuotaPorta = 15;
    s->QuotaCustomValore = 999;
    EXPECT_EQ(s->GetOffsetBanco(false), 55);
    EXPECT_EQ(s->GetOffsetBanco(true), 55);
    s->QuotaCustom = 1;
    s->QuotaPorta = -1;
    // Stacked: the parts change sides and the doors take the outer heights.
    disponi(*s, 539);
    s->ConFiltroRecEsp = true;
    EXPECT_TRUE(s->CalcManiglie(false));
    EXPECT_EQ(s->AltezzaPorta, 620);
    EXPECT_EQ(s->QuotaFiltroRecEsp, 620);
    EXPECT_EQ(s->LarghezzaPorta, s->Lunghezza1);
    EXPECT_EQ(s->QuotaPorta, -1);
    EXPECT_EQ(s->PosizioneFiltroRecEsp, s->Lunghezza2);
}

// The panel builder makes a door of each fitted bank's door size (width,
// height) in the inspection-side wall, and the section's door members are
// back as they were afterwards.
TEST_F(RotativoCasing, FilterBankDoorPanels) {
    auto s = ruota(449, 1400, 250, 900, 800);
    for (CFiltriACellaRec* b : {&s->FiltroRec, &s->FiltroRecEsp}) {
        b->AltezzaBanco = 600;
        b->BaseBanco = 900;
        b->PortataBanco = 5000;
    }
    s->ConFiltroRec = s->ConFiltroRecEsp = true;
    ASSERT_TRUE(s->CalcManiglie(false));
    ASSERT_TRUE(s->IsValida());
    // The dampers as the handles step sized them: the outdoor-air bank's
    // door L2 x (A1 - D - 2 P - 45), the exhaust bank's L1 x the same.
    s->GetLunghezza();
    const double l1 = s->Lunghezza1, l2 = s->Lunghezza2, h = s->Altezza1 - 250 - 80 - 45;
    ASSERT_NE(l1, l2);
    ASSERT_GT(h, 0);
    ASSERT_EQ(s->LarghezzaPorta, l2);
    ASSERT_EQ(s->AltezzaPorta, h);
    ASSERT_EQ(s->PosizioneFiltroRecEsp, l1);
    ASSERT_EQ(s->QuotaFiltroRecEsp, h);
    infoPannelliSezione m = modulo(0);
    const int parete = s->GetParetePerLato(false);
    m.Pareti[size_t(parete)].Sviluppi = {pannello(0, 0, l1, h), pannello(l1, 0, l2, h),
                                         pannello(0, h, l1 + l2, 320)};
    s->BuildPannelli(&m);
    const auto& q = m.Pareti[size_t(parete)].Sviluppi;
    EXPECT_NE(q[0].bDoor, 0);
    EXPECT_NE(q[1].bDoor, 0);
    EXPECT_EQ(q[2].bDoor, 0);
    EXPECT_EQ(s->LarghezzaPorta, l2);
    EXPECT_EQ(s->AltezzaPorta, h);
    // Without the exhaust bank only the outdoor-air bank's door.
    s->ConFiltroRecEsp = false;
    ASSERT_TRUE(s->CalcManiglie(false));
    infoPannelliSezione n = modulo(0);
    n.Pareti[size_t(parete)].Sviluppi = {pannello(0, 0, l1, h), pannello(l1, 0, l2, h)};
    s->BuildPannelli(&n);
    EXPECT_EQ(n.Pareti[size_t(parete)].Sviluppi[0].bDoor, 0);
    EXPECT_NE(n.Pareti[size_t(parete)].Sviluppi[1].bDoor, 0);
}

// The filter cells in the module drawing: each cell's block is its name with
// "_L" (and, stacked, a second pass with "_P" in the plan); in the layout of
// one deck the cells lie turned by a quarter (the block's rotation).
TEST_F(RotativoCasing, FilterCellBlocksAndTheirTurn) {
    for (int disposizione : {449, 539}) {
        SCOPED_TRACE(disposizione);
        auto s = ruota(disposizione, 900, 250, 900, 900);
        for (CFiltriACellaRec* b : {&s->FiltroRec, &s->FiltroRecEsp}) {
            b->AltezzaBanco = 600;
            b->BaseBanco = 900;
            b->PortataBanco = 5000;
        }
        s->ConFiltroRec = s->ConFiltroRecEsp = true;
        s->CalcManiglie(false);
        std::set<QString> nomi;
        for (const CFiltriACellaRec* b : {&s->FiltroRec, &s->FiltroRecEsp})
            for (const CellaFiltro& c : b->Celle)
                if (!c.NomeBlocco.isEmpty()) nomi.insert(c.NomeBlocco);
        ASSERT_FALSE(nomi.empty());
        infoPannelliSezione m = modulo(0);
        s->BuildComponentiStruttura(&m);
        s->BuildDisegnoModulo(&m);
        int celle = 0;
        for (const infoDwg& e : m.Disegni) {
            const QString base = e.blocco.left(e.blocco.size() - 2);
            if (!nomi.count(base)) continue;
            ++celle;
            const bool pianta = e.blocco.endsWith(QLatin1String("_P"));
            EXPECT_TRUE(pianta || e.blocco.endsWith(QLatin1String("_L"))) << e.blocco.toStdString();
            EXPECT_EQ(pianta, e.vista == 4);
            EXPECT_EQ(e.valori[0], disposizione == 449 ? 1.57075 : -1) << e.blocco.toStdString();
        }
        EXPECT_GT(celle, 0);
    }
}

// The wheel in the unit: the unit's module split asks it for its parts, the
// unit's length takes its length, and its module holds its profiles and its
// drawing.
TEST_F(RotativoCasing, TheUnitsModuleSplitTakesTheWheel) {
    auto propria = ruota(449, 900, 250, 900, 900);
    propria->GetSerranda(1)->Serranda.DIMY = {1000};
    propria->GetSerranda(3)->Serranda.DIMY = {1000};
    CRecupRotativoSect* s = propria.get();
    ASSERT_TRUE(offer_.InsertSezione(2, std::move(propria)));
    offer_.UpdatePosizioniSezioni();
    ASSERT_EQ(s->Posizione, 3);
    ASSERT_EQ(s->GetLunghezza(), 2040);
    // The wheel splits the unit's supply and return lines; the return line
    // carries the wheel's exhaust flow.
    EXPECT_EQ(offer_.PosRipresa, 2);
    offer_.Portatarip = 5000;
    EXPECT_GT(offer_.CalcLunghezzaMacchina(), 2040);
    ASSERT_EQ(offer_.LoadSetParametri(), 0);
    // Four module slots: a wheel can lie in four parts.
    ScopedConfigNumbers numeri{{"NUM_MASSIMO_MODULI", 4}};
    QString why;
    ASSERT_TRUE(CostruisciRecordModuli(offer_, &why)) << why.toStdString();
    EXPECT_TRUE(s->IsValida());
    // Its module (part 0): the wheel's upright across the section and its figure.
    int moduli = 0;
    bool montante = false, ruotaDisegnata = false;
    for (const infoPannelliSezione& m : offer_.Moduli) {
        if (!m.Contiene(s)) continue;
        ++moduli;
        for (int i = 0; i < m.Pareti[1].Omega.GetSize(); ++i)
            montante =
                montante || (!m.Pareti[1].Omega[i].ORIZZONTALE && m.Pareti[1].Omega[i].LUNGHEZZA == 620);
        // The wheel starts where the section starts in its module, + c + P.
        double inizio = 0;
        for (CBaseSect* x : m.Sezioni) {
            if (x == s) break;
            inizio += std::max(0, x->GetLunghezza());
        }
        for (const infoOggettiCad& o : m.OggettiCad)
            ruotaDisegnata = ruotaDisegnata || (o.tipo == 2 && o.vista == 1 && o.X2 == 900 &&
                                                o.proprietario == 3 && o.X1 == inizio + 100 + 40);
    }
    EXPECT_EQ(moduli, 1);
    // The unit's module drawing, views 1 and 4, as pictures.
    const QString out = QDir::current().filePath(QStringLiteral("rotary-drawings"));
    QDir().mkpath(out);
    std::vector<infoPannelliSezione> tutti = offer_.Moduli;
    for (short vista : {1, 4})
        EXPECT_TRUE(SaveCadPng(DisegnaVistaModuli(tutti, vista),
                               QDir(out).filePath(QStringLiteral("unita_ruota_vista%1.png").arg(vista)),
                               QSize(1600, 700)));
    EXPECT_TRUE(montante);
    EXPECT_TRUE(ruotaDisegnata);
}

// The module drawing of the 449 and 539 wheels, views 1 and 4, as pictures.
TEST_F(RotativoCasing, PicturesOfTheModuleDrawing) {
    const QString out = QDir::current().filePath(QStringLiteral("rotary-drawings"));
    QDir().mkpath(out);
    for (int disposizione : {449, 539}) {
        auto s = ruota(disposizione, 900, 250, 900, 900);
        s->GetSerranda(1)->Serranda.DIMY = {1000};
        s->GetSerranda(3)->Serranda.DIMY = {1000};
        for (CFiltriACellaRec* b : {&s->FiltroRec, &s->FiltroRecEsp}) {
            b->AltezzaBanco = 600;
            b->BaseBanco = 900;
            b->PortataBanco = 5000;
        }
        s->ConFiltroRec = s->ConFiltroRecEsp = true;
        s->CalcManiglie(false);
        std::vector<infoPannelliSezione> moduli = {modulo(0)};
        infoPannelliSezione& m = moduli.front();
        s->BuildComponentiStruttura(&m);
        s->BuildDisegnoModulo(&m);
        const double P = 40, L = s->GetLunghezza() + 2 * P, H = s->GetAltezza(), W = 960 + 2 * P;
        for (short v : {1, 4})
            m.OggettiCad.AddRettangolo(v == 4 ? W : H, 0, 0, L, v, 0, 0, QStringLiteral("MODULO"), -1);
        for (short vista : {1, 4}) {
            const CadDrawing d = DisegnaVistaModuli(moduli, vista);
            EXPECT_FALSE(d.Entities().empty());
            EXPECT_TRUE(SaveCadPng(
                d, QDir(out).filePath(QStringLiteral("ruota_%1_vista%2.png").arg(disposizione).arg(vista)),
                QSize(1200, 800)));
        }
    }
}

} // namespace
