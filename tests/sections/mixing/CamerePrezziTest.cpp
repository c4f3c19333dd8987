// The mixing box's fourteen price slots, its labour time with its linked
// boxes, its figures in the sheet-metal worksheet and its component and
// price-detail rows.
#include "tests/sections/mixing/CamerePrezziFixture.h"

#include "foundation/grid/CoreGrid.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "platform/office/Worksheet.h"
#include "sections/mixing/CamerePrezzi.h"
#include "tests/casing/ShippedConfiguration.h"

#include <QTextStream>
#include <cmath>

using namespace zan;

namespace {

class CamerePrezzi : public zantest::CamerePrezziFixture {
protected:
    // The unit price a slot must hold: the list price of its code less the discount.
    void Prezzo(const CBaseSect& b, size_t k, const QString& code, double sconto, const char* caso) {
        ASSERT_LT(k, b.Prezzi.size()) << caso;
        EXPECT_EQ(b.Prezzi[k].codicePrezzo, code) << caso << " slot " << k;
        const double listino = Listino(code);
        ASSERT_GT(listino, 0) << caso << " " << code.toStdString();
        EXPECT_NEAR(Euro(b.Prezzi[k].prezzoUnitario), listino * (1 - sconto), 1e-3) << caso << " slot " << k;
    }
    static void Vuoto(const CBaseSect& b, size_t k, const char* caso) {
        ASSERT_LT(k, b.Prezzi.size()) << caso;
        EXPECT_EQ(b.Prezzi[k].quantita, 0.0) << caso << " slot " << k;
        EXPECT_EQ(Euro(b.Prezzi[k].prezzoUnitario), 0.0) << caso << " slot " << k;
    }
    // A grid with the empty layout of the staged report folder.
    static bool Griglia(CCoreGrid& g) {
        return g.LoadLayout(zantest::stage(QStringLiteral("rpt")) + QLatin1Char('/'),
                            QStringLiteral("empty.ogl"));
    }
    // The rows a box writes after the common rows, as "col text" pieces.
    static QStringList Righe(CCamereMiscela& b) {
        CCoreGrid base, g;
        if (!Griglia(base) || !Griglia(g)) return {QStringLiteral("no layout")};
        b.FillDatiComponentiBase(&base);
        b.FillDatiComponenti(&g);
        QStringList righe;
        for (int r = base.GetRowCount() + 1; r <= g.GetRowCount(); ++r) {
            QString riga;
            for (const int c : {3, 10, 18, 40}) {
                const QString t = g.GetValueRowCol(r, c);
                if (!t.isEmpty()) riga += QStringLiteral("|%1 %2").arg(c).arg(t);
            }
            righe << riga;
        }
        return righe;
    }
    // The discounts of the demo price list (galvanised and aluminium dampers and grilles).
    static constexpr double kS = 0.10, kG = 0.15, kSAl = 0.08, kGAl = 0.12;
};

TEST_F(CamerePrezzi, SmallRules) {
    const std::pair<int, const char*> kit[] = {{0, "ACC05A"},  {7, "ACC05A"},  {8, "ACC05B"},
                                               {14, "ACC05B"}, {15, "ACC05C"}, {17, "ACC05C"}};
    for (const auto& [n, code] : kit)
        EXPECT_EQ(camereprezzi::CodiceKit(n), QLatin1String(code)) << n;
    EXPECT_NEAR(camereprezzi::VelocitaFrontale(7200, 1000, 500, 2), 2.0, 1e-12);
    EXPECT_EQ(camereprezzi::RigaVelocita(2, 7200, 1000, 500, false), QStringLiteral(" N°2 - vel 2.00 m/s"));
    EXPECT_EQ(camereprezzi::RigaVelocita(2, 7200, 1000, 500, true), QStringLiteral(" N°2-vel 2.00 m/s"));
    // No face: no figure, never a division by 0.
    for (const auto& [w, h, n] : {std::tuple{0, 500, 2}, {1000, 0, 2}, {1000, 500, 0}}) {
        EXPECT_EQ(camereprezzi::VelocitaFrontale(7200, w, h, n), 0.0);
        EXPECT_TRUE(camereprezzi::RigaVelocita(n, 7200, w, h, false).isEmpty());
    }
    EXPECT_EQ(camereprezzi::VelocitaFrontale(std::nan(""), 1000, 500, 1), 0.0);
    EXPECT_NEAR(camereprezzi::MetriGiunto(1000, 500, 2), 6.0, 1e-12);
    EXPECT_EQ(camereprezzi::MetriGiunto(1000, 500, 0), 0.0);
    const camereprezzi::Sconti s = camereprezzi::ScontiCorrenti();
    EXPECT_EQ(s.serrande, kS);
    EXPECT_EQ(s.griglie, kG);
    EXPECT_EQ(s.serrandeAl, kSAl);
    EXPECT_EQ(s.griglieAl, kGAl);
}

// A single-damper box: the damper, the manual control, the joints and the
// grille each follow their own options; the actuator and the kit are never priced.
TEST_F(CamerePrezzi, SingleDamperBoxSlots) {
    struct Caso {
        const char* nome;
        int o21, o22, o23, o24, o27;
        bool al;
    };
    const Caso casi[] = {{"galvanised, manual control, joint, grille", 0, 53, 55, 57, 64, false},
                         {"aluminium with an actuator, no joint", 0, 53, 56, 58, 65, true},
                         {"opening with joint and grille", 52, 53, 55, 57, 64, false},
                         {"nothing fitted", 52, 54, 56, 57, 64, false}};
    for (const Caso& c : casi) {
        CCamereMiscela& b = Box(SezCameraMiscela);
        Serranda(b, 1000, 510, 2, 7200);
        Opzione(b, 21, c.o21);
        Opzione(b, 22, c.o22);
        Opzione(b, 23, c.o23);
        Opzione(b, 24, c.o24);
        Opzione(b, 27, c.o27);
        b.BuildPrezzi();
        ASSERT_EQ(b.Prezzi.size(), 14u) << c.nome;
        const QString al = c.al ? QStringLiteral("AL") : QString();
        if (c.o21 != 52) {
            Prezzo(b, 3, QStringLiteral("S1000x510") + al, c.al ? kSAl : kS, c.nome);
            EXPECT_EQ(b.Prezzi[3].quantita, 2.0) << c.nome;
        } else {
            Vuoto(b, 3, c.nome);
        }
        if (c.o21 != 52 && c.o24 == 57) {
            Prezzo(b, 2, QStringLiteral("COMMANSER"), 0, c.nome);
            EXPECT_EQ(b.Prezzi[2].quantita, 2.0) << c.nome;
        } else {
            Vuoto(b, 2, c.nome);
        }
        if (c.o23 == 55) {
            Prezzo(b, 1, QStringLiteral("GIUNTI"), 0, c.nome);
            EXPECT_NEAR(b.Prezzi[1].quantita, 2 * (1000 + 510) / 1000.0 * 2, 1e-9) << c.nome;
        } else {
            Vuoto(b, 1, c.nome);
        }
        if (c.o22 == 53) {
            Prezzo(b, 6, QStringLiteral("G1000x510") + al, c.o27 == 64 ? kG : kGAl, c.nome);
            EXPECT_EQ(b.Prezzi[6].quantita, 2.0) << c.nome;
        } else {
            Vuoto(b, 6, c.nome);
        }
        for (const size_t k : {0u, 4u, 5u, 7u, 8u, 9u, 11u, 12u, 13u})
            Vuoto(b, k, c.nome);
        EXPECT_EQ(b.Prezzi[0].codicePrezzo, QStringLiteral("ACC01")) << c.nome;
        EXPECT_EQ(b.Prezzi[10].quantita, 1.0) << c.nome;
        // The linked items carry their bill-of-materials element; the
        // elements' quantities wait for the price job.
        for (const size_t k : {1u, 2u, 3u, 6u})
            if (b.Prezzi[k].quantita > 0) {
                EXPECT_GE(b.Prezzi[k].linkDiBa, 0) << c.nome << " slot " << k;
            }
        for (const auto& e : b.DistintaBase)
            EXPECT_EQ(e.quantita, 0.0) << c.nome;
    }
}

// The joint of a 1000 x 500 damper pair is priced by its 6 metres.
TEST_F(CamerePrezzi, JointMetresOfTheDamperPerimeters) {
    CCamereMiscela& b = Box(SezCameraMiscela);
    Serranda(b, 1000, 500, 2);
    Opzione(b, 21, 52);
    Opzione(b, 23, 55);
    b.BuildPrezzi();
    EXPECT_NEAR(b.Prezzi[1].quantita, 6.0, 1e-12);
}

// The fitting kit by the unit's machine number; it stays unpriced.
TEST_F(CamerePrezzi, FittingKitByMachineNumber) {
    const std::pair<int, const char*> casi[] = {{7, "ACC05A"}, {8, "ACC05B"}, {14, "ACC05B"}, {15, "ACC05C"}};
    for (const auto& [n, code] : casi) {
        o_.NumeroMacchina = n;
        CCamereMiscela& b = Box(SezCameraMiscela);
        Serranda(b, 1000, 510, 1);
        b.BuildPrezzi();
        EXPECT_EQ(b.Prezzi[9].codicePrezzo, QLatin1String(code)) << n;
        Vuoto(b, 9, code);
        Vuoto(b, 0, code);
    }
}

// Two-damper box: dampers of one code are one item; grilles of one size
// share slot 6 at the first grille's price; Camera2's aluminium reaches its
// damper code, not its grille code.
TEST_F(CamerePrezzi, TwoDamperBoxSlots) {
    {
        CCamereMiscela& b = Box(SezCameraMiscela2);
        CCamereMiscela* c2 = b.Camera2.get();
        ASSERT_TRUE(c2);
        Serranda(b, 1000, 510, 1);
        Serranda(*c2, 1000, 510, 2);
        Opzione(b, 21, 0);
        Opzione(b, 27, 64);
        Opzione(b, 22, 53);
        Opzione(*c2, 37, 0);
        Opzione(*c2, 42, 95);
        Opzione(*c2, 38, 87);
        b.BuildPrezzi();
        Prezzo(b, 3, QStringLiteral("S1000x510"), kS, "same size");
        EXPECT_EQ(b.Prezzi[3].quantita, 3.0);
        EXPECT_EQ(b.Prezzi[4].quantita, 0.0);
        EXPECT_EQ(b.Prezzi[4].codice, b.Prezzi[3].codice);
        Prezzo(b, 6, QStringLiteral("G1000x510"), kG, "same size");
        EXPECT_EQ(b.Prezzi[6].quantita, 3.0);
        EXPECT_EQ(b.Prezzi[7].quantita, 0.0);
    }
    {
        CCamereMiscela& b = Box(SezCameraMiscela2);
        CCamereMiscela* c2 = b.Camera2.get();
        ASSERT_TRUE(c2);
        Serranda(b, 1000, 510, 1);
        Serranda(*c2, 800, 510, 2);
        Opzione(b, 21, 0);
        Opzione(b, 27, 64);
        Opzione(b, 22, 53);
        Opzione(*c2, 37, 0);
        Opzione(*c2, 42, 96);
        Opzione(*c2, 38, 87);
        Opzione(*c2, 125, 326);
        b.BuildPrezzi();
        Prezzo(b, 3, QStringLiteral("S1000x510"), kS, "aluminium second");
        EXPECT_EQ(b.Prezzi[3].quantita, 1.0);
        Prezzo(b, 4, QStringLiteral("S800x510AL"), kSAl, "aluminium second");
        EXPECT_EQ(b.Prezzi[4].quantita, 2.0);
        EXPECT_EQ(b.Prezzi[7].codicePrezzo, QStringLiteral("G800x510"));
        Prezzo(b, 7, QStringLiteral("G800x510"), kGAl, "aluminium second");
        EXPECT_EQ(b.Prezzi[7].quantita, 2.0);
        EXPECT_EQ(b.Prezzi[6].quantita, 1.0);
        // Camera2's manual controls join the slot: none of the own (option 24 unset).
        Prezzo(b, 2, QStringLiteral("COMMANSER"), 0, "aluminium second");
        EXPECT_EQ(b.Prezzi[2].quantita, 2.0);
    }
}

// Three-damper box: slot 7 is never an item; dampers of one code are one
// item in slot 3; a recirculation box without its damper prices nothing.
TEST_F(CamerePrezzi, ThreeDamperBoxSlots) {
    struct Caso {
        const char* nome;
        int o43, w2, w3, o126;
    };
    const Caso casi[] = {{"all of one code", 537, 1000, 1000, 0},
                         {"recirculation of another size, manual control", 537, 700, 1000, 328},
                         {"no recirculation damper", 538, 1000, 800, 0}};
    for (const Caso& c : casi) {
        CCamereMiscela& b = Box(SezCameraMiscela3);
        CCamereMiscela* c2 = b.Camera2.get();
        CCamereMiscela* c3 = b.Camera3.get();
        ASSERT_TRUE(c2 && c3);
        Serranda(b, 1000, 510, 1);
        Serranda(*c2, c.w2, 510, 1);
        Serranda(*c3, c.w3, 510, 2);
        Opzione(b, 37, 0);
        Opzione(b, 42, 95);
        Opzione(*c2, 43, c.o43);
        Opzione(*c2, 45, 101);
        Opzione(*c2, 126, c.o126);
        Opzione(*c3, 37, 0);
        Opzione(*c3, 42, 95);
        b.BuildPrezzi();
        ASSERT_EQ(b.Prezzi.size(), 14u);
        EXPECT_TRUE(b.Prezzi[7].codicePrezzo.isEmpty()) << c.nome;
        Vuoto(b, 7, c.nome);
        Prezzo(b, 3, QStringLiteral("S1000x510"), kS, c.nome);
        const double stessi = 1 + (c.o43 == 537 && c.w2 == 1000 ? 1 : 0) + (c.w3 == 1000 ? 2 : 0);
        EXPECT_EQ(b.Prezzi[3].quantita, stessi) << c.nome;
        if (c.o43 == 537 && c.w2 != 1000) {
            Prezzo(b, 4, QStringLiteral("S700x510"), kS, c.nome);
            EXPECT_EQ(b.Prezzi[4].quantita, 1.0) << c.nome;
            EXPECT_EQ(b.Prezzi[4].codice, QStringLiteral("S700x510")) << c.nome;
        } else {
            EXPECT_EQ(b.Prezzi[4].quantita, 0.0) << c.nome;
        }
        if (c.w3 != 1000) {
            Prezzo(b, 5, QStringLiteral("S800x510"), kS, c.nome);
            EXPECT_EQ(b.Prezzi[5].quantita, 2.0) << c.nome;
        } else {
            EXPECT_EQ(b.Prezzi[5].quantita, 0.0) << c.nome;
            EXPECT_EQ(b.Prezzi[5].codice, b.Prezzi[3].codice) << c.nome;
        }
        if (c.o126 == 328) {
            EXPECT_EQ(b.Prezzi[2].codice, QStringLiteral("COMMANSER")) << c.nome;
            EXPECT_EQ(b.Prezzi[2].quantita, 1.0) << c.nome;
        } else {
            Vuoto(b, 2, c.nome);
        }
    }
}

// Bad input: a size the price list lacks leaves a negative unit price the
// price job reports; a count of 0 prices no damper; no linked box, no item.
TEST_F(CamerePrezzi, MissingCodeCountZeroAndMissingLinkedBox) {
    {
        CCamereMiscela& b = Box(SezCameraMiscela);
        Serranda(b, 1234, 567, 1);
        Opzione(b, 21, 0);
        b.BuildPrezzi();
        EXPECT_LT(b.Prezzi[3].prezzoUnitario, COleCurrency());
        EXPECT_EQ(b.Prezzi[3].quantita, 1.0);
    }
    {
        CCamereMiscela& b = Box(SezCameraMiscela);
        Serranda(b, 1000, 510, 0);
        Opzione(b, 21, 0);
        Opzione(b, 24, 57);
        Opzione(b, 22, 53);
        Opzione(b, 23, 55);
        b.BuildPrezzi();
        for (const size_t k : {1u, 2u, 3u, 6u})
            EXPECT_EQ(b.Prezzi[k].quantita, 0.0) << k;
        for (const auto& p : b.Prezzi)
            EXPECT_TRUE(p.prezzoUnitario.IsValid());
    }
    {
        // A damper size that is not a number: no joint length, no velocity, no NaN.
        CCamereMiscela& b = Box(SezCameraMiscela);
        Serranda(b, 1000, 510, 2, 7200);
        b.Serranda.B = std::nan("");
        Opzione(b, 21, 0);
        Opzione(b, 23, 55);
        b.BuildPrezzi();
        for (const auto& p : b.Prezzi)
            EXPECT_TRUE(std::isfinite(p.quantita));
        EXPECT_EQ(b.Prezzi[1].quantita, 0.0);
        for (const QString& r : Righe(b))
            EXPECT_FALSE(r.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << r.toStdString();
    }
    {
        CCamereMiscela b(SezCameraMiscela3, false);
        b.Offerta = &o_;
        b.Posizione = 2;
        b.SerrandaBloccata = 1;
        Serranda(b, 1000, 510, 1);
        Opzione(b, 37, 0);
        Opzione(b, 42, 95);
        b.BuildPrezzi();
        ASSERT_EQ(b.Prezzi.size(), 14u);
        for (const size_t k : {4u, 5u, 8u}) {
            EXPECT_TRUE(b.Prezzi[k].codicePrezzo.isEmpty()) << k;
            Vuoto(b, k, "no linked boxes");
        }
        EXPECT_EQ(b.Prezzi[3].quantita, 1.0);
        EXPECT_GE(b.GetOre(), 0.0);
    }
}

// Product line 2 leaves the list as it was: the box has no price items.
TEST_F(CamerePrezzi, ProductLineTwoPricesNothing) {
    CCamereMiscela& b = Box(SezCameraMiscela);
    Serranda(b, 1000, 510, 1);
    priceInfo segno;
    segno.codice = QStringLiteral("kept");
    b.Prezzi = {segno};
    SetLineaProdotto(2);
    b.BuildPrezzi();
    SetLineaProdotto(1);
    ASSERT_EQ(b.Prezzi.size(), 1u);
    EXPECT_EQ(b.Prezzi[0].codice, QStringLiteral("kept"));
}

// The labour time adds the linked boxes' hours and costs; a labour formula
// that fails in a linked box leaves the box without a time.
TEST_F(CamerePrezzi, LabourTimeWithLinkedBoxes) {
    const auto tempo = [](CBaseSect& s, const char* minuti) {
        tempi t;
        t.formulaMinuti = QString::fromLatin1(minuti);
        s.Tempi = {t};
    };
    CCamereMiscela& b = Box(SezCameraMiscela3);
    ASSERT_TRUE(b.Camera2.get() && b.Camera3.get());
    tempo(b, "30");
    tempo(*b.Camera2.get(), "18");
    tempo(*b.Camera3.get(), "12");
    EXPECT_NEAR(b.GetOre(), 1.0, 1e-9);
    EXPECT_NEAR(b.MinutiTotali, 60.0, 1e-9);
    CCamereMiscela& sette = Box(SezCameraMiscela2);
    tempo(sette, "30");
    tempo(*sette.Camera2.get(), "15");
    EXPECT_NEAR(sette.GetOre(), 0.75, 1e-9);
    tempo(*b.Camera3.get(), "@NOSUCHVARIABLE@+");
    EXPECT_LT(b.GetOre(), 0.0);
    EXPECT_EQ(b.MinutiTotali, -1.0);
}

// The sheet-metal worksheet: a three-damper box writes its recirculation
// damper's size, and its length when the unit is stacked; other kinds write nothing.
TEST_F(CamerePrezzi, WorksheetCells) {
    CCamereMiscela& otto = Box(SezCameraMiscela3);
    Serranda(*otto.Camera2.get(), 700, 610, 1);
    Worksheet foglio;
    otto.OnCodiceDiBa(&foglio);
    EXPECT_EQ(foglio.Cella(QStringLiteral("B38")).toDouble(), 700.0);
    EXPECT_EQ(foglio.Cella(QStringLiteral("C38")).toDouble(), 610.0);
    EXPECT_FALSE(foglio.Cella(QStringLiteral("B36")).isValid());
    o_.Verticale = 1;
    Worksheet sovrapposta;
    otto.OnCodiceDiBa(&sovrapposta);
    EXPECT_EQ(sovrapposta.Cella(QStringLiteral("B36")).toDouble(),
              double(otto.GetLunghezza()) + 2.0 * o_.GetProfiloSerie(-1));
    o_.Verticale = 0;
    for (const int tipo : {SezCameraMiscela, SezCameraMiscela2}) {
        Worksheet vuoto;
        Box(tipo).OnCodiceDiBa(&vuoto);
        EXPECT_EQ(vuoto.NumeroCelle(), 0) << tipo;
    }
    otto.OnCodiceDiBa(nullptr);
}

// The component rows of a single-damper opening: the first row stays
// empty, the opening and its velocity follow, no control row; the joint
// and grille rows and the totals follow their options.
TEST_F(CamerePrezzi, ComponentRowsOfAnOpening) {
    CCamereMiscela& b = Box(SezCameraMiscela);
    Serranda(b, 1000, 510, 2, 7200);
    Opzione(b, 21, 52);
    Opzione(b, 22, 53);
    Opzione(b, 23, 55);
    Opzione(b, 27, 64);
    b.BuildPrezzi();
    const QStringList righe = Righe(b);
    ASSERT_GE(righe.size(), 7);
    EXPECT_EQ(righe[0], QString());
    EXPECT_EQ(righe[1], QStringLiteral("|3 ") + T(156060) + QStringLiteral(" 1000x510"));
    EXPECT_TRUE(righe[2].startsWith(QStringLiteral("|3  N°2 - vel "))) << righe[2].toStdString();
    EXPECT_EQ(righe[3], QStringLiteral("|3 Giunto antivibrante m 3.02"));
    EXPECT_EQ(righe[4], QStringLiteral("|3 Griglia parapioggia 1000x510 in lamiera zincata"));
    EXPECT_EQ(righe[5], QString());
    EXPECT_TRUE(righe[6].startsWith(QStringLiteral("|3 Totale giunti antivibranti|18 € ") +
                                    FormatCurrency(b.Prezzi[1].Importo())))
        << righe[6].toStdString();
    EXPECT_TRUE(righe.filter(QStringLiteral("Comando manuale")).isEmpty());
    EXPECT_TRUE(righe.filter(QStringLiteral("in alluminio")).isEmpty());
    EXPECT_EQ(righe.last(), QString()); // the second empty row closes the totals
}

// The velocity of a damper block, the second damper of one size priced as
// the first, a three-damper box without its recirculation damper, and
// product line 2's common rows only.
TEST_F(CamerePrezzi, ComponentRowsOfTheKinds) {
    {
        CCamereMiscela& b = Box(SezCameraMiscela);
        Serranda(b, 1000, 500, 2, 7200);
        Opzione(b, 21, 0);
        Opzione(b, 26, 61);
        Opzione(b, 27, 64);
        b.BuildPrezzi();
        const QStringList righe = Righe(b);
        ASSERT_GE(righe.size(), 3);
        EXPECT_EQ(righe[0], QStringLiteral("|3 ") + T(70250) + QStringLiteral(" 1000x500"));
        EXPECT_TRUE(righe[1].startsWith(QStringLiteral("|3 in lamiera zincata|10  N°2 - vel 2.00 m/s|18 € ")))
            << righe[1].toStdString();
        EXPECT_TRUE(righe[2].startsWith(QStringLiteral("|3 Comando manuale"))) << righe[2].toStdString();
    }
    {
        CCamereMiscela& b = Box(SezCameraMiscela2);
        CCamereMiscela* c2 = b.Camera2.get();
        Serranda(b, 1000, 510, 1, 3600);
        Serranda(*c2, 1000, 510, 1, 3600);
        Opzione(b, 21, 0);
        Opzione(b, 27, 64);
        Opzione(*c2, 37, 0);
        Opzione(*c2, 41, 93);
        Opzione(*c2, 42, 95);
        b.BuildPrezzi();
        const QStringList righe = Righe(b);
        const QString prezzo3 = QStringLiteral("|18 € ") + FormatCurrency(b.Prezzi[3].prezzoUnitario);
        const QStringList damper = righe.filter(QStringLiteral("-vel "));
        ASSERT_EQ(damper.size(), 2) << righe.join(QLatin1Char('\n')).toStdString();
        for (const QString& r : damper)
            EXPECT_TRUE(r.contains(prezzo3)) << r.toStdString();
        EXPECT_FALSE(righe.filter(QStringLiteral("Serranda ripresa superiore 1000x510")).isEmpty());
        EXPECT_FALSE(righe.filter(QStringLiteral("|3 Aria esterna")).isEmpty());
        EXPECT_FALSE(righe.filter(QStringLiteral("|3 Ripresa")).isEmpty());
    }
    {
        CCamereMiscela& b = Box(SezCameraMiscela3);
        Serranda(b, 1000, 510, 1, 3600);
        Serranda(*b.Camera2.get(), 700, 510, 1, 3600);
        Serranda(*b.Camera3.get(), 1000, 510, 1, 3600);
        Opzione(*b.Camera2.get(), 43, 538);
        b.BuildPrezzi();
        const QStringList righe = Righe(b);
        EXPECT_TRUE(righe.filter(QStringLiteral("Ripresa")).isEmpty());
        EXPECT_FALSE(righe.filter(QStringLiteral("|3 Espulsione")).isEmpty());
        EXPECT_FALSE(righe.filter(T(156060) + QStringLiteral(" 700x510")).isEmpty());
    }
    {
        CCamereMiscela& b = Box(SezCameraMiscela2);
        Serranda(b, 1000, 510, 1, 3600);
        b.BuildPrezzi();
        SetLineaProdotto(2);
        EXPECT_TRUE(Righe(b).isEmpty());
        SetLineaProdotto(1);
    }
}

// The price items and component rows of a table of boxes, as a golden dump.
TEST_F(CamerePrezzi, PriceItemsAndRowsDump) {
    struct Caso {
        const char* nome;
        int tipo;
        std::vector<std::pair<int, int>> opzioni, opzioni2 = {}, opzioni3 = {};
    };
    const std::vector<Caso> casi = {
        {"6 roof damper, galvanised, joint and grille",
         6,
         {{21, 0}, {22, 53}, {23, 55}, {24, 57}, {26, 61}, {27, 64}}},
        {"6 internal side damper, aluminium, actuator",
         6,
         {{21, 544}, {22, 54}, {24, 58}, {26, 62}, {27, 65}}},
        {"7 front and roof, grilles on both",
         7,
         {{21, 0}, {22, 53}, {23, 55}, {24, 57}, {26, 63}, {27, 64}},
         {{37, 0}, {38, 87}, {39, 89}, {41, 93}, {42, 95}, {125, 326}}},
        {"7 own opening, second damper with a grille, no joints",
         7,
         {{21, 52}, {22, 54}, {23, 56}, {26, 61}, {27, 65}},
         {{37, 546}, {38, 87}, {41, 474}, {42, 96}, {125, 327}}},
        {"8 openings, no recirculation damper",
         8,
         {{37, 535}, {41, 93}},
         {{43, 538}},
         {{37, 535}, {41, 229}}},
        {"8 three dampers, recirculation fitted",
         8,
         {{37, 0}, {38, 87}, {39, 89}, {41, 93}, {42, 95}, {125, 326}},
         {{43, 537}, {45, 102}, {126, 328}},
         {{37, 546}, {38, 87}, {41, 94}, {42, 96}, {125, 327}}},
    };
    QString text;
    QTextStream out(&text);
    for (const Caso& c : casi) {
        CCamereMiscela& b = Box(c.tipo);
        Serranda(b, 1000, 510, 2, 7200);
        for (const auto& [k, v] : c.opzioni)
            Opzione(b, k, v);
        if (CCamereMiscela* c2 = b.Camera2.get()) {
            Serranda(*c2, 800, 610, 1, 3600);
            for (const auto& [k, v] : c.opzioni2)
                Opzione(*c2, k, v);
        }
        if (CCamereMiscela* c3 = b.Camera3.get()) {
            Serranda(*c3, 1000, 510, 2, 7200);
            for (const auto& [k, v] : c.opzioni3)
                Opzione(*c3, k, v);
        }
        b.BuildPrezzi();
        out << c.nome << "\n";
        for (size_t i = 0; i < b.Prezzi.size(); ++i) {
            const priceInfo& p = b.Prezzi[i];
            out << QString::asprintf("  slot %2d ", int(i)) << p.codicePrezzo << " art=" << p.codice
                << QString::asprintf(" price=%.4f qty=%.3f bom=%d\n", Euro(p.prezzoUnitario), p.quantita,
                                     int(p.linkDiBa));
        }
        for (const QString& r : Righe(b))
            out << "  row" << r << "\n";
    }
    out.flush();
    EXPECT_TRUE(zantest::matchesGolden(text.toUtf8(),
                                       QStringLiteral("tests/sections/mixing/golden/prezzi_camere.txt")));
}

} // namespace

namespace {

// The boxes of the demo units of every demo size, priced through the
// unit's price pipeline: fourteen items, no unit price below 0, and every
// damper and grille code the sizing gives found in the price list.
TEST_F(CamerePrezzi, DemoUnitsPriceTheirBoxesAtEverySize) {
    const zantest::ShippedConfiguration config;
    ASSERT_TRUE(config.ok);
    int boxes = 0;
    QStringList codici;
    for (const DemoUnitForma& forma : DemoUnitForme()) {
        for (int taglia = 0; taglia < int(DemoSizes().size()); ++taglia) {
            COffer o;
            o.TestMode = true;
            QString why;
            // Units whose other kinds need components this test does not stage are left out.
            if (!forma.build(o, taglia, &why) || !o.LoadComponentiStruttura()) continue;
            o.GetPrice(false, {}, true);
            for (int i = 0; i < o.GetNumSezioni(); ++i) {
                auto* b = dynamic_cast<CCamereMiscela*>(o.GetSezione(i));
                if (!b) continue;
                ++boxes;
                ASSERT_EQ(b->Prezzi.size(), 14u) << forma.nome << " " << taglia << " valid " << b->IsValida()
                                                 << " " << o.MotivoPrezzo.toStdString();
                for (size_t k = 0; k < b->Prezzi.size(); ++k) {
                    const priceInfo& p = b->Prezzi[k];
                    EXPECT_GE(p.prezzoUnitario, COleCurrency()) << forma.nome << " " << taglia << " slot "
                                                                << k << " " << p.codicePrezzo.toStdString();
                    if (k >= 3 && k <= 8 && p.quantita > 0) {
                        EXPECT_GT(Listino(p.codicePrezzo), 0) << p.codicePrezzo.toStdString();
                        codici << p.codicePrezzo;
                    }
                }
                EXPECT_TRUE(b->GetErrorePrezzo().isEmpty()) << b->GetErrorePrezzo().toStdString();
            }
        }
    }
    EXPECT_GT(boxes, 0);
    codici.removeDuplicates();
    codici.sort();
    qInfo("Damper and grille codes the demo units price: %s", qUtf8Printable(codici.join(QLatin1Char(' '))));
}

} // namespace
