// The casing detail grid against hand-worked rows, its quantities for one
// and for several units, and the base-frame rule of the modules. The
// language database is not open here: numbered texts are empty and the
// fallbacks show.
#include "casing/DetailGrid.h"
#include "offer/Offer.h"
#include "platform/grid/GridModel.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace zan;

namespace {

// The door flag comes before the empty flag, so an empty panel has to pass 0 for the door first. A
// door panel's row ends in a dash; an empty panel gets no row at all.
svilPann Pannello(double lucex, double lucey, short door = 0, bool empty = false) {
    svilPann p;
    p.lucex = lucex;
    p.lucey = lucey;
    p.bDoor = door;
    p.bEmpty = empty;
    return p;
}

// The position comes back in brackets at the end of the row, with V for an upright and O for a
// horizontal profile: x 500 and y 0 upright print "(500-0 V)". The length given here is the one
// before shortening.
infoOmega Profilo(double x, double y, double len, bool orizzontale, bool bordo, int tipo) {
    infoOmega o;
    o.POSXOMEGA = x;
    o.POSYOMEGA = y;
    o.LUNGHEZZA = len;
    o.ORIZZONTALE = orizzontale;
    o.bordo = bordo;
    o.TIPOPROFILO = tipo;
    return o;
}

// conta counts the pieces of one unit. For tipo 1 and 3 valore is the length printed beside the
// count; for tipo 4 it multiplies the count, so 3 pieces at 2 for three units print 18.
ProfiliDim Voce(int tipo, const char* testo, int gruppo, int conta, double valore) {
    ProfiliDim p;
    p.Tipo = tipo;
    p.Testo = QString::fromUtf8(testo);
    p.Gruppo = gruppo;
    p.Conta = conta;
    p.Valore = valore;
    return p;
}

// One module with every kind of row, and a second one left out of the list.
void Unita(COffer& o) {
    // Year 2026, number 7 and position 1 become "26-0007/A" in the title row.
    o.ANNO = 2026;
    o.PROGR = 7;
    o.POSMACCHINA = 1;
    o.DataOfferta = QDateTime(QDate(2026, 12, 27), QTime(10, 0));
    o.RiferimentoCliente = QStringLiteral("RC");
    o.RIFERIMENTO = QStringLiteral("R");
    // The unit count multiplies the summary and its totals but not the rows of a module, which
    // keep the counts of one unit: 12 VITI stay 12.
    o.NMACCHINE = 3;
    o.CodiceProfilo = QStringLiteral("PR1");
    o.CodiceAngolo = QStringLiteral("AN1");
    o.CodiceOmega = QStringLiteral("OM1");
    // The shortening is taken off twice, once for each end: an 800 profile prints 800 - 2 x 10 =
    // 780.
    o.AccorciaOmega = true;
    o.AccorciamentoOmega = 10;
    // The loss is a fraction added to the corner profile total: 4 x 1000 mm for three units is 12
    // m, and with 10 % it prints 13.20. The omega total takes no loss.
    o.PerditaAngolari = 0.1;
    o.AngoliBasamento = 4;
    // The list gets its final size before m refers into it; growing it later could leave m
    // dangling.
    o.Moduli.assign(2, infoPannelliSezione());
    infoPannelliSezione& m = o.Moduli[0];
    m.BaseModulo = 1000;
    m.AltezzaModulo = 900;
    m.LunghezzaInterna = 1200;
    m.ProfiloIniziale = 50;
    m.PesoModulo = 123.4;
    // The module's own omega code wins over the unit's OM1 in the wall rows. The summary still
    // falls back to OM1 for an omega entry without text.
    m.CodiceOmega = QStringLiteral("OMX");
    // Wall 1 (A) is open: its panel is not listed.
    m.Pareti[0].Sviluppi = {Pannello(700, 700)};
    // b refers into the module's walls, so it is filled completely before the extra wall is pushed
    // back, which may move the elements.
    infoPareteSezione& b = m.Pareti[1];
    b.Omega.FindOrAdd(Profilo(500, 0, 800, false, false, 0));
    // The two edge profiles part here: this one, at 800 with type 12, is shortened to 1180 and
    // marked T, while the next, at 0 with type 0, keeps its full 1200.
    b.Omega.FindOrAdd(Profilo(0, 800, 1200, true, true, 12));
    b.Omega.FindOrAdd(Profilo(0, 0, 1200, true, true, 0));
    // The number in a panel's mark is its place in this list. The empty panel and the one of width
    // 0 get no row but still count, so the marks go AB1, AB2, AB5.
    b.Sviluppi = {Pannello(500, 800), Pannello(400, 800, 1), Pannello(500, 800, 0, true), Pannello(0, 800),
                  Pannello(300, 200)};
    infoPareteSezione extra;
    // Wall number 7 prints as the letter G, in the row and in the mark AG1.
    extra.NumeroParete = 7;
    extra.Sviluppi = {Pannello(600, 700)};
    m.Pareti.push_back(extra);
    infoBasamento telaio;
    telaio.NTELAIO = 2;
    // The size is cut to whole units before it is printed with two decimals: 1100.4 gives 1100.00.
    telaio.BTELAIO = 1100.4;
    infoBasamento rinforzo;
    rinforzo.NTELAIO = 1;
    rinforzo.BTELAIO = 900;
    // This flag moves the entry from the frame profiles to the reinforcements of the base.
    rinforzo.BRINFORZO = 1;
    m.Basamento = {telaio, rinforzo};
    m.Componenti = {{QStringLiteral("VITI"), 12.4, 0, 0}};
    // The copy is taken once m is complete, so the second module would print the same rows if
    // Escluso did not keep it out.
    o.Moduli[1] = m;
    o.Moduli[1].Escluso = 1;
    // Entries without text show the fallbacks: tipo 1 takes the corner code AN1 and tipo 3 the
    // omega code OM1, while tipo 4 has none and its row is dropped.
    o.RiepilogoProfili = {Voce(1, "", 1, 4, 1000), Voce(3, "OMEGA50", 2, 2, 500), Voce(4, "", 2, 5, 7),
                          Voce(4, "Gasket", 2, 3, 2), Voce(3, "", 3, 1, 100)};
    PannelliDim p1;
    p1.luceX = 500;
    p1.luceY = 800;
    p1.quantita = 2;
    p1.codice = QStringLiteral("5-1-1-1");
    p1.marcatore = 1;
    PannelliDim p2 = p1;
    p2.luceX = 400;
    p2.quantita = 1;
    p2.codice = QStringLiteral("X");
    p2.marcatore = 0;
    o.Pannelli = {p1, p2};
}

} // namespace

TEST(DetailGrid, AUnitWithEveryKindOfRowGivesTheHandWorkedCells) {
    COffer o;
    Unita(o);
    // Five columns are too few for the panel marks, so the fill has to widen the grid itself.
    grid::GridParam g(0, 5);
    EXPECT_EQ(o.FillDettaglioCarpenteria(g, 0, false), 34);
    EXPECT_GE(g.colCount(), kColonnaPannelli);
    // The offer's length unit converts to whole units with its own text.
    const QString u = QStringLiteral("mm");
    // Each line is row, column and text, with [b] for bold; rows that hold no text are missing.
    // One arg call replaces every %1, and the bare % after LOSS is no place marker. The frame
    // lengths lose 40: 1000 gives 960 and 1200 gives 1160. The omega total is (2 x 500 + 1 x 100)
    // x 3 = 3300 mm, printed as 3.3 meters.
    const QString expected = QStringLiteral("1 20: Offer 26-0007/A / 27-12-2026  RC   R\n"
                                            "2 3:  A               0 [b]\n"
                                            "3 10:  B:1100 H:900 L:1300 123 kg\n"
                                            "4 10: N°8  AN1 \n"
                                            "5 10: N°4   PR1  960 %1\n"
                                            "6 10: N°4   PR1  760 %1\n"
                                            "7 10: N°4   PR1  1160 %1\n"
                                            "8 10:  B - N°1   OMX  780 %1 (500-0 V) \n"
                                            "9 10:  B - N°1   OMX  1180 %1 (0-800 O) T\n"
                                            "10 10:  B - N°1   OMX  1200 %1 (0-0 O) \n"
                                            "11 10:  B - N°1   500 x 800 %1\n"
                                            "11 30: AB1\n"
                                            "12 10:  B - N°1   400 x 800 %1 - \n"
                                            "12 30: AB2\n"
                                            "13 10:  B - N°1   300 x 200 %1\n"
                                            "13 30: AB5\n"
                                            "14 10:  G - N°1   600 x 700 %1\n"
                                            "14 30: AG1\n"
                                            "15 10: N°2 profili per basamento 1100.00 %1\n"
                                            "16 10: N°1 rinforzi per basamento 900.00 %1\n"
                                            "17 10: N° 4 base corners\n"
                                            "18 10: N° 2 base reinforcement\n"
                                            "19 10: N° 12  VITI\n"
                                            "24 10: AN1  N° 12  1000%1 \n"
                                            "26 10: OMEGA50  N° 6  500%1 \n"
                                            "27 10: Gasket  N° 18 \n"
                                            "29 10: OM1  N° 3  100%1 - \n"
                                            "31 10: N° 6  500 x 800 %1   5-1-1-1 *\n"
                                            "32 10: N° 3  400 x 800 %1   X \n"
                                            "33 3: Total corner profile [b]\n"
                                            "33 20: 13.20 meters\n"
                                            "33 28: LOSS 10 %\n"
                                            "34 3: Total Omega profile [b]\n"
                                            "34 20: 3.3 meters\n")
                                 .arg(u);
    EXPECT_EQ(DumpDettaglioCarpenteria(g).toStdString(), expected.toStdString());
    // The group titles of the summary are bordered (their texts are empty here).
    for (int r : {23, 25, 28})
        EXPECT_TRUE(g.style(r, kColonnaTitoli).borders[0].has_value()) << r;
}

// The single-unit flag has to give the same figures as a unit count of 1: 2 panels and 4 x 1000 mm
// x 1.1 = 4.40 meters.
TEST(DetailGrid, QuantitiesAreForOneUnitOrForEveryUnit) {
    COffer o;
    Unita(o);
    const struct {
        short macchine;
        bool singola;
        const char* pannello;
        const char* angolari;
    } cases[] = {
        {3, false, "N° 6  500 x 800", "13.20 meters"},
        {3, true, "N° 2  500 x 800", "4.40 meters"},
        {1, false, "N° 2  500 x 800", "4.40 meters"},
    };
    for (const auto& c : cases) {
        o.NMACCHINE = c.macchine;
        grid::GridParam g;
        const int ultima = o.FillDettaglioCarpenteria(g, 0, c.singola);
        // Quantities change no row count, so the first panel stays on row 31 and the corner total
        // on the last row but one.
        EXPECT_TRUE(g.value(31, kColonnaVoci).startsWith(QString::fromUtf8(c.pannello)))
            << c.macchine << c.singola;
        EXPECT_EQ(g.value(ultima - 1, kColonnaTestata), QString::fromUtf8(c.angolari))
            << c.macchine << c.singola;
    }
}

TEST(DetailGrid, RowsGoBelowTheGivenRowAndLeaveTheRowsAboveAlone) {
    COffer o;
    Unita(o);
    grid::GridParam g(10, 40);
    g.SetValue(10, 3, QStringLiteral("before"));
    const int ultima = o.FillDettaglioCarpenteria(g, 10, false);
    // The result is the last row written, not the number of rows: 10 + 34 = 44.
    EXPECT_EQ(ultima, 44);
    EXPECT_EQ(g.value(10, 3), QStringLiteral("before"));
    EXPECT_EQ(g.value(11, kColonnaTestata), QStringLiteral("Offer 26-0007/A / 27-12-2026  RC   R"));
    // A grid that is already wide enough keeps its width.
    EXPECT_EQ(g.colCount(), 40);
}

// With length 0 the third frame row is left out and the first omega row moves up from row 8 to row
// 7; the width and height rows stay as they were.
TEST(DetailGrid, AModuleOfNoLengthHasNoLengthProfileAndANamedModuleItsName) {
    COffer o;
    Unita(o);
    o.Moduli[0].LunghezzaInterna = 0;
    o.Moduli[0].Nome = QStringLiteral("Vano Tecnico");
    o.Moduli[0].TipoModulo = 2;
    grid::GridParam g;
    o.FillDettaglioCarpenteria(g, 0, false);
    EXPECT_EQ(g.value(2, kColonnaTitoli), QStringLiteral(" A               2         Sigla  : Vano Tecnico"));
    EXPECT_EQ(g.value(5, kColonnaVoci), QStringLiteral("N°4   PR1  960 mm"));
    EXPECT_EQ(g.value(6, kColonnaVoci), QStringLiteral("N°4   PR1  760 mm"));
    EXPECT_TRUE(g.value(7, kColonnaVoci).contains(QStringLiteral(" B - N°1 "))) << "no length row";
}

TEST(DetailGrid, AUnitWithoutBaseFrameListsNoneForAnyModule) {
    COffer o;
    Unita(o);
    // Taking the second module back in makes the test cover the base rows of both modules.
    o.Moduli[1].Escluso = 0;
    // The value 1 stands for no base frame, and 0 for one.
    o.Basamento = 1;
    grid::GridParam g;
    o.FillDettaglioCarpenteria(g, 0, false);
    const QString dump = DumpDettaglioCarpenteria(g);
    EXPECT_FALSE(dump.contains(QStringLiteral("basamento")));
    EXPECT_FALSE(dump.contains(QStringLiteral("base corners")));
    // Components do not depend on the base frame, so VITI still shows once for each module.
    EXPECT_EQ(dump.count(QStringLiteral("VITI")), 2) << "both modules are listed";
}

// A chained arg call would replace a %1 that came in with a customer's text, and a printf format
// would turn %% into %. Both texts have to reach the cell unchanged.
TEST(DetailGrid, TextsAreNeverReadAsFormats) {
    COffer o;
    Unita(o);
    o.RiferimentoCliente = QStringLiteral("%1 %s");
    o.Pannelli[0].codice = QStringLiteral("%2%%");
    grid::GridParam g;
    o.FillDettaglioCarpenteria(g, 0, false);
    EXPECT_EQ(g.value(1, kColonnaTestata), QStringLiteral("Offer 26-0007/A / 27-12-2026  %1 %s   R"));
    EXPECT_EQ(g.value(31, kColonnaVoci), QStringLiteral("N° 6  500 x 800 mm   %2%% *"));
}

// Being an upper module normally rules the frame out; a side-by-side return or construction 1
// brings it back. With a side-by-side deck from a position the module's index decides instead: the
// first has a frame even when marked as upper, the other has none even when not.
TEST(DetailGrid, TheBaseFrameOfAModuleIsListedByTheUnitsLayout) {
    const struct {
        const char* caso;
        int basamento, ripresaAffiancata, tipoCostruzione;
        bool affiancata; // a side-by-side deck from a position
        unsigned char onTop, valido;
        int modulo;
        bool atteso;
    } cases[] = {
        {"a lower module", 0, 0, 0, false, 0, 1, 0, true},
        {"no base frame", 1, 0, 0, false, 0, 1, 0, false},
        {"a module the unit lacks", 0, 0, 0, false, 0, 1, 2, false},
        {"a negative index", 0, 0, 0, false, 0, 1, -1, false},
        {"an upper module", 0, 0, 0, false, 1, 1, 1, false},
        {"an upper module, side-by-side return", 0, 1, 0, false, 1, 1, 1, true},
        {"side by side from a position: the first", 0, 0, 0, true, 1, 1, 0, true},
        {"side by side from a position: another", 0, 0, 0, true, 0, 1, 1, false},
        {"an upper module of construction 1", 0, 0, 1, false, 1, 1, 1, true},
        {"a module out of the list", 0, 0, 0, false, 0, 0, 1, false},
    };
    for (const auto& c : cases) {
        COffer o;
        o.Moduli.assign(2, infoPannelliSezione());
        o.Basamento = c.basamento;
        o.RipresaAffiancata = c.ripresaAffiancata;
        o.TipoCostruzione = c.tipoCostruzione;
        if (c.affiancata) {
            o.PosSovrapposta = 0;
            o.Sovrapposta = false;
        }
        // Valido is set for module 1 alone, so the cases on module 0 run with the value a new
        // record has.
        o.Moduli[1].OnTopModulo = c.onTop;
        o.Moduli[1].Valido = c.valido;
        o.Moduli[0].OnTopModulo = c.onTop;
        EXPECT_EQ(o.HasBasamentoModulo(c.modulo), c.atteso) << c.caso;
    }
}

// The offer number of the title row; a unit of no saved offer has none.
TEST(DetailGrid, TitleRowOfferNumber) {
    struct Caso {
        int anno, progr;
        const char* testo;
    };
    // Zero is a valid number and prints as 0000, but -1 in either the year or the number drops the
    // whole offer number, the unit's letter included.
    for (const Caso& c :
         {Caso{2026, 7, "Offer 26-0007/A / 27-12-2026  RC   R"},
          Caso{2005, 0, "Offer 05-0000/A / 27-12-2026  RC   R"}, Caso{-1, -1, "Offer  / 27-12-2026  RC   R"},
          Caso{2026, -1, "Offer  / 27-12-2026  RC   R"}, Caso{-1, 7, "Offer  / 27-12-2026  RC   R"}}) {
        COffer o;
        Unita(o);
        o.ANNO = short(c.anno);
        o.PROGR = short(c.progr);
        grid::GridParam g;
        o.FillDettaglioCarpenteria(g, 0, false);
        EXPECT_EQ(g.value(1, 20), QString::fromUtf8(c.testo)) << c.anno << " " << c.progr;
    }
}

TEST(DetailGrid, InWallSizeModeOneTheFrameTakesTheUnitsOuterSizes) {
    COffer o;
    Unita(o);
    o.Base = 1500;
    o.Altezza = 1300;
    o.ModoDimensioniPareti = 1;
    const int b = int(o.GetBaseConPareti(99)) - 40, h = int(o.GetAltezzaConPareti(99)) - 40;
    // The length still starts from the module's 1200 and loses the wall thickness besides the
    // usual 40, while width and height come from the unit.
    const int l = 1200 - 40 - o.GetSpessorePareti(-1);
    // If the unit's width also gave 960, the row could not tell this mode from the default one.
    ASSERT_NE(b, 960) << "the unit's outer width differs from the module's";
    grid::GridParam g;
    o.FillDettaglioCarpenteria(g, 0, false);
    EXPECT_EQ(g.value(5, kColonnaVoci), QStringLiteral("N°4   PR1  %1 mm").arg(b));
    EXPECT_EQ(g.value(6, kColonnaVoci), QStringLiteral("N°4   PR1  %1 mm").arg(h));
    EXPECT_EQ(g.value(7, kColonnaVoci), QStringLiteral("N°4   PR1  %1 mm").arg(l));
}
