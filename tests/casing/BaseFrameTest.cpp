/*
 * Checks how the base frame pieces of a unit's modules become one merged list, and how
 * reinforcements are tied to the frame profiles they meet. Pieces go into each module's Basamento;
 * CollectBasamentoInfo turns them into the unit's Basamenti, where equal pieces share a record
 * with a total and a count per module. Rinforzi holds indices into the module's Basamento, so the
 * order in which a test lists its pieces decides the expected numbers. SetRinforziBasamento is
 * also called directly on a record made from a single piece. The last tests pin the values of
 * added, copied, reset and new pieces.
 */
#include "casing/BaseFrame.h"

#include "offer/Offer.h"

#include <gtest/gtest.h>

using namespace zan;

namespace {

// Height, material and thickness are the same for every piece made here, so two pieces differ only
// in what the test passes or sets afterwards. SUBASE 1 is a piece along the unit, 0 one across;
// LATO 0 is the start side, 1 the far side.
infoBasamento Profilo(double lunghezza, int quantita, bool lungo = true, short lato = 0) {
    infoBasamento b;
    b.BTELAIO = lunghezza;
    b.ATELAIO = 100;
    b.NTELAIO = quantita;
    b.SUBASE = lungo ? 1 : 0;
    b.LATO = lato;
    b.MAT = 1;
    b.SPESS = 2.0;
    return b;
}

infoBasamento Rinforzo(bool lungo, double x, double y, double lunghezza) {
    // A reinforcement belongs to neither side, hence LATO -1; BRINFORZO is what tells it from a
    // frame profile.
    infoBasamento r = Profilo(lunghezza, 1, lungo, -1);
    r.BRINFORZO = 1;
    r.XRINFORZO = x;
    r.YRINFORZO = y;
    return r;
}

// The pairs keep the record's order, so comparing them also checks that modules are listed in the
// order they were met.
std::vector<std::pair<int, int>> Conteggi(const BasamentoInfo& b) {
    std::vector<std::pair<int, int>> v;
    for (const profModulo& m : b.Moduli)
        v.emplace_back(m.modulo, m.quantita);
    return v;
}

} // namespace

// The quantity of every piece is counted for its module, so that the
// module counts add up to the record's quantity.
TEST(BaseFrame, EqualPiecesOfTwoModulesAreOneRecordCountedPerModule) {
    COffer o;
    o.Moduli.resize(2);
    o.Moduli[0].Basamento = {Profilo(2380, 2)};
    o.Moduli[1].Basamento = {Profilo(2380, 2)};
    o.CollectBasamentoInfo();
    ASSERT_EQ(o.Basamenti.size(), 1u);
    EXPECT_EQ(o.Basamenti[0].Quantita, 4);
    EXPECT_EQ(Conteggi(o.Basamenti[0]), (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}}));

    // Pieces merge within a module as well: 1 + 3 of 2380 give 4 for module 0. The 1200 pieces
    // give 2 and 1, and their record comes second because that length is met second.
    o.Moduli[0].Basamento = {Profilo(2380, 1), Profilo(2380, 3), Profilo(1200, 2)};
    o.Moduli[1].Basamento = {Profilo(1200, 1)};
    o.CollectBasamentoInfo();
    ASSERT_EQ(o.Basamenti.size(), 2u) << "the list is made again, not added to";
    EXPECT_EQ(o.Basamenti[0].Quantita, 4);
    EXPECT_EQ(Conteggi(o.Basamenti[0]), (std::vector<std::pair<int, int>>{{0, 4}}));
    EXPECT_EQ(Conteggi(o.Basamenti[1]), (std::vector<std::pair<int, int>>{{0, 2}, {1, 1}}));
    // Conta is not the number of pieces: this record stands for three of them.
    EXPECT_EQ(o.Basamenti[1].Conta, 1);
}

TEST(BaseFrame, PiecesWithoutLengthAreNotCollected) {
    COffer o;
    o.CollectBasamentoInfo();
    EXPECT_TRUE(o.Basamenti.empty()) << "a unit without modules";
    o.Moduli.resize(1);
    // Zero and negative lengths are both dropped, whatever their quantity, and leave no empty
    // record behind.
    o.Moduli[0].Basamento = {Profilo(0, 2), Profilo(-5, 1), Profilo(800, 1)};
    o.CollectBasamentoInfo();
    ASSERT_EQ(o.Basamenti.size(), 1u);
    EXPECT_EQ(o.Basamenti[0].Lunghezza, 800);
}

TEST(BaseFrame, PiecesDifferingOnlyInTheirPositionsOrReinforcementsStaySeparate) {
    struct Case {
        const char* what;
        std::vector<double> a, b;
        bool uno; // one record
    } cases[] = {
        {"same positions", {10, 500}, {10, 500}, true},
        {"same positions in another order", {10, 500}, {500, 10}, true},
        {"another position", {10, 500}, {10, 501}, false},
        {"one position more", {10, 500}, {10, 500, 900}, false},
        {"no positions against one", {}, {10}, false},
    };
    // The two pieces are equal but for their positions. These are compared regardless of order,
    // but their number and every value must match: 500 against 501 already separates them.
    for (const Case& c : cases) {
        COffer o;
        o.Moduli.resize(1);
        infoBasamento a = Profilo(2380, 1), b = Profilo(2380, 1);
        a.Posizioni = c.a;
        b.Posizioni = c.b;
        o.Moduli[0].Basamento = {a, b};
        o.CollectBasamentoInfo();
        EXPECT_EQ(o.Basamenti.size(), c.uno ? 1u : 2u) << c.what;
    }
    // One frame profile gets a reinforcement at its start, the other not.
    COffer o;
    o.Moduli.resize(1);
    // The reinforcement starts at 10, so it hangs on the start side profile. It ends at 10 + 900 =
    // 910, while the far side would need 2 * 40 + 2300 - 10 = 2370.
    o.Moduli[0].ProfiloIniziale = 40;
    o.Moduli[0].LunghezzaInterna = 2300;
    o.Moduli[0].Basamento = {Profilo(2380, 1, true, 0), Profilo(2380, 1, true, 1),
                             Rinforzo(false, 10, 10, 900)};
    o.CollectBasamentoInfo();
    ASSERT_EQ(o.Basamenti.size(), 3u);
    // 2 is the reinforcement's place in the module's Basamento. It is also collected as a record
    // of its own, the third.
    EXPECT_EQ(o.Basamenti[0].Rinforzi, (std::vector<int>{2}));
    EXPECT_TRUE(o.Basamenti[1].Rinforzi.empty());
    EXPECT_EQ(o.Basamenti[2].Rinforzo, 1);
}

// With profile size p, internal length l and width w, a reinforcement of the
// other orientation hangs on a frame profile when it starts at 10 (start
// side) or ends at 2p + l - 10, respectively 2p + w - 10 (far side).
TEST(BaseFrame, ReinforcementsHangOnTheProfileOfTheirEnd) {
    // Profiles along the unit are matched by the reinforcement's x, those across by its y. On the
    // far side the length is added to it: 1170 + 1200 = 2370 along, and 110 + 900 = 1010 across. A
    // side other than 0 or 1 takes nothing, even with both coordinates at 10.
    struct Case {
        const char* what;
        bool lungo;
        short lato;
        infoBasamento r;
        bool appeso;
    } cases[] = {
        {"along, start side, starts at 10", true, 0, Rinforzo(false, 10, 300, 900), true},
        {"along, start side, starts at 11", true, 0, Rinforzo(false, 11, 300, 900), false},
        {"along, start side, same orientation", true, 0, Rinforzo(true, 10, 300, 900), false},
        {"along, far side, ends at 2p + l - 10", true, 1, Rinforzo(false, 1170, 300, 1200), true},
        {"along, far side, starts at 10", true, 1, Rinforzo(false, 10, 300, 900), false},
        {"across, start side, starts at 10", false, 0, Rinforzo(true, 300, 10, 900), true},
        {"across, start side, x at 10 only", false, 0, Rinforzo(true, 10, 300, 900), false},
        {"across, far side, ends at 2p + w - 10", false, 1, Rinforzo(true, 300, 110, 900), true},
        {"across, far side, ends at 2p + l - 10", false, 1, Rinforzo(true, 300, 1470, 900), false},
        {"another side value", true, 2, Rinforzo(false, 10, 10, 900), false},
    };
    for (const Case& c : cases) {
        COffer o;
        o.Moduli.resize(1);
        infoPannelliSezione& m = o.Moduli[0];
        m.ProfiloIniziale = 40;
        m.LunghezzaInterna = 2300; // far end along: 80 + 2300 - 10 = 2370
        m.BaseModulo = 940;        // far end across: 80 + 940 - 10 = 1010
        m.Basamento = {Profilo(2380, 1, c.lungo, c.lato), c.r};
        // The profile is piece 0 and the reinforcement piece 1, so a match must give the index 1.
        BasamentoInfo n(m.Basamento[0]);
        o.SetRinforziBasamento(0, n);
        EXPECT_EQ(n.Rinforzi, c.appeso ? std::vector<int>{1} : std::vector<int>{}) << c.what;
    }
}

TEST(BaseFrame, ReinforcementsTakeTheUnitsSizesWhenTheModuleHasNone) {
    COffer o;
    o.Serie = 4; // 60 mm profiles
    o.SpessorePannelli = 1;
    o.Base = 1000;
    const int w = o.GetBaseEsterna(99);
    o.Moduli.resize(1);
    infoPannelliSezione& m = o.Moduli[0];
    // -1 means that the module has no profile size of its own; the unit's size is then used.
    ASSERT_EQ(m.ProfiloIniziale, -1);
    // Both reinforcements are 700 long. The first ends where 60 mm profiles put the far side, the
    // second where 40 mm ones would, 40 mm short of it, so only index 1 may be found.
    m.Basamento = {Profilo(1000, 1, false, 1), Rinforzo(true, 300, 2 * 60 + w - 10 - 700, 700),
                   Rinforzo(true, 300, 2 * 40 + w - 10 - 700, 700)};
    BasamentoInfo n(m.Basamento[0]);
    o.SetRinforziBasamento(0, n);
    EXPECT_EQ(n.Rinforzi, (std::vector<int>{1}));

    BasamentoInfo r(m.Basamento[1]);
    // The value set beforehand shows that the call leaves a reinforcement's list alone instead of
    // clearing it.
    r.Rinforzi = {7};
    o.SetRinforziBasamento(0, r);
    EXPECT_EQ(r.Rinforzi, (std::vector<int>{7})) << "a reinforcement gets none";
    BasamentoInfo fuori(m.Basamento[0]);
    // The unit has one module, so 3 and -1 are both out of range and must change nothing.
    o.SetRinforziBasamento(3, fuori);
    o.SetRinforziBasamento(-1, fuori);
    EXPECT_TRUE(fuori.Rinforzi.empty()) << "a module the unit lacks";
}

TEST(BaseFrame, APieceAddedToAModuleTakesItsSheetFromTheUnitSize) {
    struct Case {
        int idMacchina;
        double spessore;
    } cases[] = {{5, 2.0}, {6, 3.0}, {-1, 2.0}};
    for (const Case& c : cases) {
        COffer o;
        o.IDMacchina = c.idMacchina;
        o.Moduli.resize(2);
        // The third argument is the module: index 1 takes the piece here, while below, in a unit
        // with one module, 1 and -1 are refused.
        ASSERT_TRUE(o.AggiungiPezzoBasamento(100, 2380, 1, 1));
        ASSERT_EQ(o.Moduli[1].Basamento.size(), 1u);
        const infoBasamento& b = o.Moduli[1].Basamento[0];
        EXPECT_EQ(b.ATELAIO, 100);
        EXPECT_EQ(b.BTELAIO, 2380);
        EXPECT_EQ(b.NTELAIO, 1);
        EXPECT_EQ(b.BRINFORZO, 1);
        EXPECT_EQ(b.MAT, 1);
        // The length in metres is filled in along with the one in millimetres: 2380 / 1000.
        EXPECT_EQ(b.LunghezzaM, 2.38);
        EXPECT_EQ(b.SPESS, c.spessore) << "machine " << c.idMacchina;
        EXPECT_EQ(b.POSLAMIERATO, -1) << "the rest as a new piece";
        EXPECT_TRUE(o.Moduli[0].Basamento.empty());
    }
    COffer o;
    o.Moduli.resize(1);
    EXPECT_FALSE(o.AggiungiPezzoBasamento(100, 2380, 1, 0));
    EXPECT_FALSE(o.AggiungiPezzoBasamento(100, 2380, -1, 0));
    EXPECT_TRUE(o.Moduli[0].Basamento.empty());
}

TEST(BaseFrame, AMergedPieceCarriesThePiecesFieldsAndItsResetKeepsCodeAndPrices) {
    // Most fields get values of their own, so that two of them swapped in the copy would be
    // noticed.
    infoBasamento b = Profilo(2380, 3);
    b.Valore2 = 4;
    b.Valore3 = 5;
    b.POSLAMIERATO = 6;
    b.XRINFORZO = 7;
    b.YRINFORZO = 8;
    b.Posizioni = {1, 2};
    b.Testo1 = QStringLiteral("a");
    b.Testo4 = QStringLiteral("d");
    b.Testo5 = QStringLiteral("e");
    BasamentoInfo n(b);
    EXPECT_EQ(n.Lunghezza, 2380);
    EXPECT_EQ(n.Quantita, 3);
    EXPECT_EQ(n.Conta, 0);
    EXPECT_EQ(n.Altezza, 100);
    EXPECT_EQ(n.Materiale, 1);
    EXPECT_EQ(n.Spessore, 2.0);
    EXPECT_EQ(n.SuBase, 1);
    EXPECT_EQ(n.Valore2, 4);
    EXPECT_EQ(n.Valore3, 5);
    EXPECT_EQ(n.PosLamierato, 6);
    EXPECT_EQ(n.XRINFORZO, 7);
    EXPECT_EQ(n.YRINFORZO, 8);
    EXPECT_EQ(n.Lato, 0);
    EXPECT_EQ(n.Posizioni, (std::vector<double>{1, 2}));
    EXPECT_EQ(n.Testo1, QStringLiteral("a"));
    EXPECT_EQ(n.Testo4, QStringLiteral("d"));
    EXPECT_EQ(n.Testo5, QStringLiteral("e"));
    // The constructor copies the quantity but assigns it to no module; the counts per module come
    // from collecting.
    EXPECT_TRUE(n.Moduli.empty());

    n.Codice = QStringLiteral("PB100");
    n.Prezzo = COleCurrency(12, 5000);
    n.Prezzo2 = COleCurrency(3, 0);
    n.Moduli = {profModulo{0, -1, 3, 0}};
    n.Rinforzi = {2};
    n.Valori[1] = 9;
    // Reset empties the lists and texts and puts the numbers back to their start values, so
    // whatever must survive it is set just before.
    n.Reset();
    EXPECT_EQ(n.Codice, QStringLiteral("PB100"));
    EXPECT_EQ(n.Prezzo, COleCurrency(12, 5000));
    EXPECT_EQ(n.Prezzo2, COleCurrency(3, 0));
    EXPECT_EQ(n.Lunghezza, 0);
    EXPECT_EQ(n.Quantita, 0);
    EXPECT_EQ(n.PosLamierato, -1);
    EXPECT_EQ(n.XRINFORZO, -1.0);
    // Back to -1 and not 0, because 0 is a real side, the start one.
    EXPECT_EQ(n.Lato, -1);
    EXPECT_EQ(n.Valori[1], 0);
    EXPECT_TRUE(n.Moduli.empty());
    EXPECT_TRUE(n.Rinforzi.empty());
    EXPECT_TRUE(n.Posizioni.empty());
    EXPECT_TRUE(n.Testo1.isEmpty());
}

TEST(BaseFrame, ANewPieceHasItsStartValues) {
    // Not every start value is zero, so code that fills a piece must set the fields it relies on.
    // Until NTELAIO is set the piece has a quantity of 0, and with LATO -1 it lies on neither
    // side.
    const infoBasamento b;
    EXPECT_EQ(b.SPESS, -3.0);
    EXPECT_EQ(b.MAT, -3);
    EXPECT_EQ(b.NTELAIO, 0);
    EXPECT_EQ(b.POSLAMIERATO, -1);
    EXPECT_EQ(b.XRINFORZO, -1.0);
    EXPECT_EQ(b.YRINFORZO, -1.0);
    EXPECT_EQ(b.LATO, -1);
    EXPECT_EQ(b.Valore4, 1.0);
    EXPECT_TRUE(b.Posizioni.empty());
}
