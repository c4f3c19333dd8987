// The filters' price items, component grid, report tokens, worksheet cells
// and labour hook, on cell slots the test fills with catalogue codes.
#include "foundation/grid/CoreGrid.h"
#include "platform/office/Worksheet.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/StartupTables.h"
#include "tests/sections/filters/FiltriTipiFixture.h"

#include <QRegularExpression>

#include <cmath>

using namespace zan;
using namespace zantest;

namespace {

// Adds slot and currency helpers to the unit fixture. Most tests here fill the cell slots by hand,
// so the expected codes, weights and sizes are known without going through a bank layout.
class FiltriTestiTest : public FiltriUnitaFixture {
protected:
    // Slot i with n cells of the demo price list's codes (a frame when telaio).
    static void Cella(CFiltri& f, int i, int n, const QString& codice, bool telaio,
                      const QString& codiceTelaio, int larghezza = 592, int altezza = 592) {
        // Only the fields listed here are written. Righe, Colonne and the energy class keep what
        // the slot held, so a test that needs them sets them after this call.
        CellaFiltro& c = f.Celle[size_t(i)];
        c.IdFiltro = 100 + i;
        c.Numero = n;
        c.CodicePrezzo = codice;
        // The weight differs by slot, 0.8 for slot 0 and 1.8 for slot 1, so a price item that
        // reads the wrong slot shows up in the weight checks.
        c.PesoFiltro = 0.8 + i;
        c.IdTelaio = telaio ? 1 : 0;
        c.CodiceTelaio = codiceTelaio;
        c.PesoTelaio = telaio ? 1.9 : 0;
        c.Larghezza = short(larghezza);
        c.Altezza = short(altezza);
        c.Profondita = 48;
        // The frame adds 18 mm to the cell: 592 becomes 610 and 287 becomes 305, the sizes named
        // in codes such as TF610X610 and TF305X610. Without a frame the overall size is that of
        // the cell.
        c.IngombroLarghezza = short(telaio ? larghezza + 18 : larghezza);
        c.IngombroAltezza = short(telaio ? altezza + 18 : altezza);
        c.ProfonditaTelaio = telaio ? 25 : 0;
        c.TestoDimensioni = QStringLiteral("%1 x %2 x %3").arg(larghezza).arg(altezza).arg(48);
    }
    // Raw() counts ten-thousandths of the currency unit, so a raw value of 125000 becomes 12.5.
    static double Euro(const COleCurrency& c) { return double(c.Raw()) / 10000.0; }
};

// Reads the grid back as rows of "column=text" cells.
QStringList Righe(CCoreGrid& g) {
    // Rows and columns count from 1 and only the first 40 columns are read. A row without text
    // still adds an empty string, so entry i is always grid row i + 1 and callers can skip the
    // layout's own rows with mid().
    QStringList out;
    for (int r = 1; r <= g.GetRowCount(); ++r) {
        QStringList celle;
        for (int c = 1; c <= 40; ++c) {
            const QString t = g.GetValueRowCol(r, c);
            if (!t.isEmpty()) celle << QStringLiteral("%1=%2").arg(c).arg(t);
        }
        out << celle.join(QStringLiteral(" | "));
    }
    return out;
}

} // namespace

TEST_F(FiltriTestiTest, NoCellsPriceAsOneMissingItem) {
    // A passage no cell fits: the bank the price lays out first stays empty.
    o_.Base1 = o_.Base = 100;
    o_.Alt1 = o_.Altezza = 100;
    auto* f = AggiungiFiltro<CFiltriACella>();
    f->BuildPrezzi();
    // Stops the test here if the list is empty, because the next line reads its first item.
    ASSERT_EQ(f->Prezzi.size(), 1u);
    EXPECT_EQ(f->Prezzi[0].prezzoUnitario, COleCurrency::FailedPrice());
}

// The data sheet's figure rows (length, sizes) are the section's own.
TEST_F(FiltriTestiTest, TheDataSheetFiguresAreTheSectionsOwn) {
    auto* f = AggiungiFiltro<CFiltriATasca>();
    QString t;
    f->GetDescrizioneTecnica(70000, {}, t);
    // GetLunghezza gives -1 for an invalid section, so this keeps the comparison below from
    // agreeing on a meaningless length.
    ASSERT_GT(f->GetLunghezza(), 0);
    EXPECT_EQ(t, QString::asprintf("%d mm", f->GetLunghezza()));
    f->GetDescrizioneTecnica(70010, {}, t);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+ x \\d+ mm$")).match(t).hasMatch())
        << t.toStdString();
}

TEST_F(FiltriTestiTest, APriceBeforeThePreparationLaysTheBankOutFirst) {
    auto* f = AggiungiFiltro<CFiltriACella>();
    // Both slots start empty, so cells found after BuildPrezzi can only come from the layout it
    // runs itself. The sum is used because the layout may fill either slot.
    ASSERT_EQ(f->Celle[0].Numero + f->Celle[1].Numero, 0);
    f->BuildPrezzi();
    EXPECT_GT(f->Celle[0].Numero + f->Celle[1].Numero, 0);
    // More than one item tells a real price list from the single missing-price item that an empty
    // bank gives.
    ASSERT_GT(f->Prezzi.size(), 1u);
    EXPECT_GT(Euro(f->Prezzi[0].prezzoUnitario), 0);
}

TEST_F(FiltriTestiTest, CellAndFrameItemsWithCodesAndDiscounts) {
    auto* f = AggiungiFiltro<CFiltriACellaTasca>();
    // The variant becomes the suffix of the frame's article code: TF610X610 with variant 2 is
    // looked up as TF610X610_2.
    f->VarianteTelaio = 2;
    // Because the slots already hold cells, BuildPrezzi prices them as they stand and does not
    // replace them with a layout of its own.
    Cella(*f, 0, 4, QStringLiteral("FRF7-592-592-292"), true, QStringLiteral("TF610X610"));
    Cella(*f, 1, 2, QStringLiteral("FRF7-287-592-292"), false, {}, 592, 287);
    // Pre-filter slots without the pre-filter are not priced.
    Cella(*f, 2, 4, QStringLiteral("FPG4-592-592-48"), true, QStringLiteral("TF610X610"));
    f->BuildPrezzi();
    // The items have fixed places: slot i has its cell at item i and its frame at item i + 4. Slot
    // 0 fills items 0 and 4, and slot 2 would fill items 2 and 6. Unused places stay in the list
    // with the code -1, so the indexes never shift.
    ASSERT_EQ(f->Prezzi.size(), 9u);
    EXPECT_EQ(f->CodiciArticolo[0], QStringLiteral("FRF7-592-592-292"));
    EXPECT_EQ(f->CodiciArticolo[1], QStringLiteral("FRF7-287-592-292"));
    EXPECT_EQ(f->CodiciArticolo[2], QStringLiteral("-1"));
    EXPECT_EQ(f->CodiciArticolo[4], QStringLiteral("TF610X610_2"));
    // Slot 1 has cells but no frame, so its frame place stays unused.
    EXPECT_EQ(f->CodiciArticolo[5], QStringLiteral("-1"));
    EXPECT_EQ(f->CodiciArticolo[6], QStringLiteral("-1"));
    EXPECT_EQ(f->CodiciArticolo[8], QStringLiteral("-1"));
    EXPECT_DOUBLE_EQ(f->Prezzi[0].quantita, 4);
    EXPECT_DOUBLE_EQ(f->Prezzi[1].quantita, 2);
    EXPECT_DOUBLE_EQ(f->Prezzi[4].quantita, 4);
    EXPECT_DOUBLE_EQ(f->Prezzi[0].pesoUnitario, 0.8);
    EXPECT_DOUBLE_EQ(f->Prezzi[4].pesoUnitario, 1.9);
    EXPECT_GT(Euro(f->Prezzi[0].prezzoUnitario), 0);
    EXPECT_GT(Euro(f->Prezzi[4].prezzoUnitario), 0);
    // An item left out on purpose has a price of zero, not one of the marks for a missing price.
    EXPECT_EQ(Euro(f->Prezzi[2].prezzoUnitario), 0);

    // Cells and frames enter the bill of materials with the slots' weights.
    const int elemento = f->Prezzi[0].linkDiBa, telaioElemento = f->Prezzi[4].linkDiBa;
    // linkDiBa is an index into DistintaBase and is -1 when there is no entry. It is checked
    // before the cast, since -1 as size_t would read far outside the list.
    ASSERT_GE(elemento, 0);
    ASSERT_GE(telaioElemento, 0);
    EXPECT_DOUBLE_EQ(f->DistintaBase[size_t(elemento)].pesoUnitario, 0.8);
    EXPECT_DOUBLE_EQ(f->DistintaBase[size_t(telaioElemento)].pesoUnitario, 1.9);

    // The cells carry the filter discount, the frames the frame discount.
    const double sf = theTabelleAvvio().Sconti()[8], st = theTabelleAvvio().Sconti()[9];
    // The search leaves its result in o_.PrezzoCodice, so the price must be read before the next
    // search replaces it.
    ASSERT_TRUE(o_.FindPrezzoCodice(QStringLiteral("FRF7-592-592-292")));
    // The discount is a fraction: a list price of 100 with 0.3 gives 70. The tolerance leaves room
    // for the four decimals a currency value keeps.
    EXPECT_NEAR(Euro(f->Prezzi[0].prezzoUnitario), Euro(o_.PrezzoCodice.prezzo) * (1 - sf), 1e-3);
    ASSERT_TRUE(o_.FindPrezzoCodice(QStringLiteral("TF610X610_2")));
    EXPECT_NEAR(Euro(f->Prezzi[4].prezzoUnitario), Euro(o_.PrezzoCodice.prezzo) * (1 - st), 1e-3);

    // Prepared only: no cell price, frames still priced.
    f->SoloPredisposizione = 1;
    // The second build must also reset the article codes: place 0 still held FRF7-592-592-292 from
    // the first one.
    f->BuildPrezzi();
    EXPECT_EQ(f->CodiciArticolo[0], QStringLiteral("-1"));
    EXPECT_EQ(f->CodiciArticolo[4], QStringLiteral("TF610X610_2"));
    EXPECT_EQ(Euro(f->Prezzi[0].prezzoUnitario), 0);
    EXPECT_GT(Euro(f->Prezzi[4].prezzoUnitario), 0);

    // With the pre-filter its slots are priced; the double supply doubles the cells only.
    f->SoloPredisposizione = 0;
    f->HasPrefiltro = 1;
    // Option 183 at 499 is the double supply.
    f->Accessori[183].valore = 499;
    f->BuildPrezzi();
    EXPECT_EQ(f->CodiciArticolo[2], QStringLiteral("FPG4-592-592-48"));
    EXPECT_EQ(f->CodiciArticolo[6], QStringLiteral("TF610X610_2"));
    // The quantity is worked out again from the slot's 4 cells, 4 x 2 = 8, and not from the
    // quantity of the last build. The frames stay at 4, because the second set of cells goes into
    // the same frames.
    EXPECT_DOUBLE_EQ(f->Prezzi[0].quantita, 8);
    EXPECT_DOUBLE_EQ(f->Prezzi[2].quantita, 8);
    EXPECT_DOUBLE_EQ(f->Prezzi[4].quantita, 4);
    EXPECT_DOUBLE_EQ(f->Prezzi[6].quantita, 4);

    // A code the price list lacks is the unit's missing price.
    f->Celle[0].CodicePrezzo = QStringLiteral("NOTINTHELIST");
    // The slot still has its 4 cells, so the item is kept and marked as unknown. It is not dropped
    // or priced at zero.
    f->BuildPrezzi();
    EXPECT_EQ(f->Prezzi[0].prezzoUnitario, priceInfo::PrezzoSconosciuto());

    // Product line 2 builds no prices.
    f->Prezzi.clear();
    SetLineaProdotto(2);
    f->BuildPrezzi();
    SetLineaProdotto(1);
    EXPECT_TRUE(f->Prezzi.empty());
}

TEST_F(FiltriTestiTest, AbsoluteDopFrameMovesThePreFilterPrices) {
    auto* f = AggiungiFiltro<CFiltriAssoluti>();
    Cella(*f, 0, 2, QStringLiteral("FAH13-610-610-292"), false, {}, 610, 610);
    // Option 14 at 38 selects the DOP frame. Its price then stands at both item 2 and item 4, and
    // item 4 has no entry of its own in the bill of materials.
    f->Accessori[14].valore = 38;
    f->BuildPrezzi();
    ASSERT_EQ(f->Prezzi.size(), 9u);
    EXPECT_EQ(f->Prezzi[4].linkDiBa, -1);
    EXPECT_EQ(f->Prezzi[4].prezzoUnitario, f->Prezzi[2].prezzoUnitario);
    // Slot 1 holds no cells here, so this 1 does not come from a cell count.
    EXPECT_DOUBLE_EQ(f->Prezzi[1].quantita, 1); // a price set makes a zero quantity one
}

TEST_F(FiltriTestiTest, ComponentGridRows) {
    auto* f = AggiungiFiltro<CFiltriACella>();
    f->Efficienza = 6;
    f->Accessori[1].valore = 2;
    f->VarianteTelaio = 1;
    Cella(*f, 0, 4, QStringLiteral("FPG4-592-592-48"), true, QStringLiteral("TF610X610"));
    f->Celle[0].Righe = 2;
    f->Celle[0].Colonne = 2;
    // No layout runs on slots filled by hand, so the area is given as well. The face velocity is
    // flow / area / 3600: 5040 m3/h through 1.4 m2 would be 1 m/s.
    f->AreaFiltrante = 1.4;
    f->BuildPrezzi();
    CCoreGrid g;
    ASSERT_TRUE(g.LoadLayout(stage(QStringLiteral("rpt")) + QLatin1Char('/'), QStringLiteral("empty.ogl")));
    const int prima = g.GetRowCount();
    f->FillDatiComponenti(&g);
    // Drops the rows that came with the layout file, leaving those FillDatiComponenti added.
    const QStringList righe = Righe(g).mid(prima);
    ASSERT_GE(righe.size(), 6) << righe.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(righe[0].startsWith(QStringLiteral("3=Filtro sintetico ") + thePrintTextTable.Text(1150020)))
        << righe[0].toStdString();
    const QString tutto = righe.join(QLatin1Char('\n'));
    EXPECT_TRUE(tutto.contains(QStringLiteral("3=Numero righe 2 colonne 2"))) << tutto.toStdString();
    // ID100 is the IdFiltro that Cella gives slot 0, and 4 is the slot's cell count.
    EXPECT_TRUE(
        tutto.contains(QStringLiteral("3=N° 4 %1 592 x 592 x 48 ID100").arg(theTextTable.Text(70770))))
        << tutto.toStdString();
    EXPECT_TRUE(tutto.contains(QStringLiteral("3=Telaio ") + theTextTable.Text(70790)))
        << tutto.toStdString();
    // The grid shows the frame code as the slot holds it, without the variant suffix that the
    // price item carries.
    EXPECT_TRUE(tutto.contains(QStringLiteral("3=TF610X610 - ID1"))) << tutto.toStdString();
    EXPECT_TRUE(tutto.contains(QStringLiteral("36=0.0%"))) << tutto.toStdString();
    EXPECT_TRUE(tutto.contains(QStringLiteral("Velocità aria attraversamento filtri")))
        << tutto.toStdString();
    EXPECT_FALSE(tutto.contains(QStringLiteral("nan")));
}

TEST_F(FiltriTestiTest, LongTextsContinueInTheirOwnToken) {
    auto* f = AggiungiFiltro<CFiltriATasca>();
    f->Accessori[2].valore = 1;
    f->Accessori[6].valore = 15;
    Cella(*f, 0, 12, QStringLiteral("FTF7-592-592-600"), false, {});
    Cella(*f, 1, 6, QStringLiteral("FTF7-287-592-600"), false, {}, 592, 287);
    // The long size texts push the description past 110 characters, the length at which a token is
    // cut.
    f->Celle[0].TestoDimensioni = QStringLiteral("592 x 592 x 600 in frames of 610 x 610 x 25");
    f->Celle[1].TestoDimensioni = QStringLiteral("592 x 287 x 600 in frames of 610 x 305 x 25");
    QString t;
    f->GetDescrizioneTecnica(2, QStringLiteral("/v2"), t);
    QString intero = thePrintTextTable.Text(100030);
    intero.replace(QStringLiteral("(V1)"), thePrintTextTable.Text(1150220));
    // Only the second count brings its own "N°" in the inserted text; the first is put in as a
    // bare number.
    intero.replace(QStringLiteral("(V2)"), QStringLiteral("12 592 x 592 x 600 in frames of 610 x 610 x 25 + "
                                                          "N°6 592 x 287 x 600 in frames of 610 x 305 x 25"));
    // A shorter text would not be cut, and the checks below would then prove nothing.
    ASSERT_GE(intero.size(), 110) << intero.toStdString();
    // The cut falls on the last space at or before position 110, and that space is dropped. With
    // spaces at 104 and 113, the first part is characters 0 to 103 and the rest starts at 105.
    const int taglio = intero.lastIndexOf(QLatin1Char(' '), 110);
    EXPECT_EQ(t, intero.left(taglio));
    EXPECT_LE(t.size(), 110);
    QString resto;
    // Token 2222 returns what token 2 held back, so token 2 has to be asked first.
    f->GetDescrizioneTecnica(2222, QStringLiteral("/v2222"), resto);
    EXPECT_EQ(resto, intero.mid(taglio + 1));
    // Reading the rest uses it up. A second request gives an empty text, so the same words cannot
    // be printed twice.
    f->GetDescrizioneTecnica(2222, QStringLiteral("/v2222"), resto);
    EXPECT_TRUE(resto.isEmpty());
    // Custom lengths keep the text whole.
    o_.LunghezzeCustom = true;
    f->GetDescrizioneTecnica(2, QStringLiteral("/v2"), t);
    EXPECT_EQ(t, intero);
}

TEST_F(FiltriTestiTest, ReportTokens) {
    auto* f = AggiungiFiltro<CFiltriACella>();
    // Each call starts from a new string, so a text left by an earlier token cannot pass for an
    // answer.
    const auto token = [&](int id) {
        QString t;
        f->GetDescrizioneTecnica(id, QStringLiteral("/v%1").arg(id), t);
        return t;
    };
    const auto P = [](int id) { return thePrintTextTable.Text(id); };
    // A token the section does not know gives one blank, while a known token with nothing to say,
    // such as 9650 below, can give an empty text.
    EXPECT_EQ(token(999), QStringLiteral(" "));
    EXPECT_EQ(token(3), P(100017));
    f->Accessori[1].valore = 3;
    EXPECT_EQ(token(3), P(100015));
    // The gauge texts, the fine panel cells' own.
    f->Accessori[127].valore = 677;
    f->Efficienza = 6;
    // The gauge text depends on the efficiency as well as on the option. The formula variable
    // MANOANAL splits the same way: 300 for panel cells of efficiency 6, 600 for efficiency 9.
    EXPECT_EQ(token(14), P(157375));
    f->Efficienza = 9;
    EXPECT_EQ(token(14), P(157376));
    f->Accessori[127].valore = 678;
    EXPECT_EQ(token(14), P(157380));
    f->Accessori[127].valore = 332;
    EXPECT_EQ(token(14), P(102430));
    f->Accessori[127].valore = 330;
    EXPECT_EQ(token(14), QStringLiteral(" "));
    // Double supply, special panel, option C.
    f->Accessori[181].valore = 497;
    EXPECT_EQ(token(6), P(11291));
    f->Accessori[130].valore = 339;
    EXPECT_EQ(token(11), P(100100));
    f->Accessori[188].valore = 513;
    EXPECT_EQ(token(17), P(11292));
    // Energy class of the cells: a number above 0 only.
    f->Celle[1].Numero = 3;
    f->Celle[1].ClasseEURO = QStringLiteral(" 2 ");
    // The blanks around the class are trimmed, so " 2 " prints as 2. Slot 0 has no cells here, so
    // the class comes from slot 1.
    EXPECT_EQ(token(9650), P(911096) + QStringLiteral(": 2"));
    f->Celle[1].ClasseEURO = QStringLiteral("A+");
    // "A+" does not read as a number, so the whole line is left out, label included.
    EXPECT_TRUE(token(9650).isEmpty());
    EXPECT_TRUE(token(41).isEmpty());
    // The drop text of a prepared-only section reads zeros.
    f->SoloPredisposizione = 1;
    QString dp = P(60110);
    dp.replace(QStringLiteral("(V1)"), QStringLiteral("0"))
        .replace(QStringLiteral("(V2)"), QStringLiteral("0"))
        .replace(QStringLiteral("(V3)"), QStringLiteral("0"));
    EXPECT_EQ(token(4), dp);
}

TEST_F(FiltriTestiTest, WorksheetCells) {
    // A bag on the supply line with 610 x 610 frames: A and B counts.
    auto* tasca = AggiungiFiltro<CFiltriATasca>();
    Cella(*tasca, 0, 6, QStringLiteral("FTF7-592-592-600"), true, QStringLiteral("TF610X610"));
    Cella(*tasca, 1, 2, QStringLiteral("FTF7-287-592-600"), true, QStringLiteral("TF305X610"), 592, 287);
    tasca->Celle[0].Righe = 3;
    tasca->Celle[0].Colonne = 3;
    tasca->Celle[1].Righe = 1;
    tasca->Celle[1].Colonne = 1;
    Worksheet w;
    tasca->OnCodiceDiBa(&w);
    EXPECT_EQ(w.Cella(QStringLiteral("B14")).toDouble(), 1);
    EXPECT_EQ(w.Cella(QStringLiteral("C14")).toDouble(), 1);
    EXPECT_EQ(w.Cella(QStringLiteral("B16")).toDouble(), 2);
    EXPECT_EQ(w.Cella(QStringLiteral("C16")).toDouble(), 2);
    // A cell nobody wrote reads as invalid, so the values above were really written by the
    // section.
    EXPECT_FALSE(w.Cella(QStringLiteral("D100")).isValid());

    // Absolute filters: half counts for the second cells, halved again at 324 mm.
    auto* assoluto = AggiungiFiltro<CFiltriAssoluti>();
    Cella(*assoluto, 0, 4, QStringLiteral("FAH13-610-610-292"), false, {}, 324, 610);
    assoluto->Celle[0].Righe = 3;
    assoluto->Celle[0].Colonne = 3;
    assoluto->Celle[1].Righe = 1;
    assoluto->Celle[1].Colonne = 1;
    Worksheet a;
    assoluto->OnCodiceDiBa(&a);
    // The first slot adds 2 and the second 0.5, which makes 2.5. The cell width of 324 mm halves
    // this to 1.25 in column B only; column C keeps 2.5.
    EXPECT_DOUBLE_EQ(a.Cella(QStringLiteral("B66")).toDouble(), (2 + 0.5) / 2);
    EXPECT_DOUBLE_EQ(a.Cella(QStringLiteral("C66")).toDouble(), 2.5);

    // Panel cells on the supply line.
    auto* cella = AggiungiFiltro<CFiltriACella>();
    // The bank is kept in metres and the worksheet takes millimetres, so 1.22 is written as 1220.
    cella->LarghezzaBanco = 1.22;
    cella->AltezzaBanco = 0.61;
    Worksheet p;
    cella->OnCodiceDiBa(&p);
    EXPECT_DOUBLE_EQ(p.Cella(QStringLiteral("B12")).toDouble(), 1220);
    EXPECT_DOUBLE_EQ(p.Cella(QStringLiteral("D12")).toDouble(), 50);
    // A null worksheet must be accepted; the call only has to return.
    cella->OnCodiceDiBa(nullptr);
}

TEST_F(FiltriTestiTest, LabourHoursStartFromZero) {
    auto* f = AggiungiFiltro<CFiltriACella>();
    // A total left from an earlier calculation, which GetOre must not hand back unchanged.
    f->MinutiTotali = 500;
    tempi t;
    t.minuti = 30;
    f->TempiOpzioni.push_back(t);
    const double ore = f->GetOre();
    EXPECT_TRUE(f->TempiOpzioni.empty() || ore >= 0);
    EXPECT_NE(f->MinutiTotali, 500);
}

// The demo catalogue's bank of each kind on two passages, priced and
// described: price items, component rows, report tokens, short description.
TEST_F(FiltriTestiTest, DemoKindsGolden) {
    struct Tipo {
        const char* nome;
        int sezione, famiglia, efficienza;
        bool prefiltro;
    };
    const Tipo tipi[] = {
        {"panel G4", SezFiltroCella, 1, 6, false},
        {"bag F7 + G4", SezFiltroTasca, 3, 3, true},
        {"rigid bag F9", SezFiltroCellaTasca, 4, 18, false},
        {"absolute H13", SezFiltroAssoluto, 5, 10, false},
        {"carbon", SezFiltroCarbone, 7, 2, false},
        {"roll", SezFiltroRotativo, 6, 6, false},
    };
    const struct { short base1, alt1; } passaggi[] = {{940, 600}, {1340, 840}};
    // A figure that is not finite prints as 0.00, which keeps the golden text the same on every
    // platform. Finite results are checked by KindsWithoutAUnitOrSizesStayFinite.
    const auto cf = [](double v) { return QString::asprintf("%.2f", std::isfinite(v) ? v : 0.0); };
    QString out;
    for (const Tipo& t : tipi)
        for (const auto& p : passaggi) {
            COffer o;
            o.TestMode = true;
            SizeDamperUnit(o);
            // The passage is set after SizeDamperUnit so that the sizes of this table are the ones
            // that count.
            o.Base1 = p.base1;
            o.Alt1 = p.alt1;
            std::unique_ptr<CBaseSect> s = CRegistroSezioni::Istanza().Crea(t.sezione);
            // This plain pointer stays usable after the section is moved into the unit below,
            // because the unit then owns the same object.
            auto* f = dynamic_cast<CFiltri*>(s.get());
            ASSERT_NE(f, nullptr);
            f->Offerta = &o;
            f->Valida = 1;
            f->Tipo = t.famiglia;
            f->Efficienza = t.efficienza;
            f->CaricaAccessoriCatalogo();
            if (t.prefiltro) {
                f->HasPrefiltro = 1;
                f->TipoPrefiltro = 1;
                f->EfficienzaPrefiltro = 6;
            }
            o.InsertSezione(0, std::move(s));
            o.UpdatePosizioniSezioni(false);
            // The layout runs before prices and texts, which read the cells and the area it fills
            // in.
            f->CalcBancoFiltrante();
            f->BuildPrezzi();
            out += QStringLiteral("== %1 %2x%3: area %4 m2, bank %5 x %6 m\n")
                       .arg(QLatin1String(t.nome))
                       .arg(p.base1)
                       .arg(p.alt1)
                       .arg(cf(f->AreaFiltrante), cf(f->LarghezzaBanco), cf(f->AltezzaBanco));
            // Prezzi and CodiciArticolo share one index, so item i and article code i describe the
            // same cell or frame.
            for (size_t i = 0; i < f->Prezzi.size(); ++i) {
                const priceInfo& it = f->Prezzi[i];
                out += QStringLiteral("  item %1 code=%2 art=%3 price=%4 qty=%5 kg=%6\n")
                           .arg(i)
                           .arg(f->CodiciArticolo[i], it.codice, cf(Euro(it.prezzoUnitario)), cf(it.quantita),
                                cf(it.pesoUnitario));
            }
            CCoreGrid g;
            ASSERT_TRUE(
                g.LoadLayout(stage(QStringLiteral("rpt")) + QLatin1Char('/'), QStringLiteral("empty.ogl")));
            const int prima = g.GetRowCount();
            f->FillDatiComponenti(&g);
            for (const QString& r : Righe(g).mid(prima))
                out += QStringLiteral("  row ") + r + QLatin1Char('\n');
            // Token 2222 is not asked, so whatever token 2 holds back as too long does not reach
            // the golden text.
            for (int token : {1, 2, 3, 4, 10, 14}) {
                QString testo;
                f->GetDescrizioneTecnica(token, QStringLiteral("/v%1").arg(token), testo);
                out += QStringLiteral("  token %1: %2\n").arg(token).arg(testo);
            }
            QStringList breve;
            f->GetDescrizioneBreve(breve);
            out += QStringLiteral("  short: %1\n").arg(breve.join(QStringLiteral(" / ")));
        }
    // The whole text is compared at once, so a change to a demo price, a size or a report text
    // shows up here.
    EXPECT_TRUE(
        matchesGolden(out.toUtf8(), QStringLiteral("tests/sections/filters/golden/prezzi_testi_demo.txt")));
}

// Every class value the demo catalogue offers for the panel cells and the
// pre-filters names one EN 779 class in the unit summary (the short
// description) and in the data sheet (the class text): never G4 on one and
// M5 on the other.
TEST_F(FiltriTestiTest, SummaryAndDataSheetNameTheSameClass) {
    // Matches a class standing as a word of its own, such as G4, M5 or F7. Names like H13 or ePM10
    // do not match.
    const QRegularExpression classe(QStringLiteral("\\b([GMF][1-9])\\b"));
    auto classeIn = [&](const QString& t) {
        QString ultima;
        // The last match wins. In a text such as "F7 + G4" that is G4, the class of the pre-filter
        // named after the main filter.
        for (auto it = classe.globalMatch(t); it.hasNext();)
            ultima = it.next().captured(1);
        return ultima;
    };
    struct Caso {
        int tipo, opzione;
        bool prefiltro;
        int nessuno; // the value without a pre-filter (-1: none)
    };
    int provati = 0;
    // Each case names the option that carries the class. Value 7 of option 3 and value 20 of
    // option 8 mean no pre-filter, so they have no class to compare.
    for (const Caso c : {Caso{SezFiltroCella, 1, false, -1}, Caso{SezFiltroTasca, 3, true, 7},
                         Caso{SezFiltroCellaTasca, 8, true, 20}}) {
        std::unique_ptr<CBaseSect> s = CRegistroSezioni::Istanza().Crea(c.tipo);
        auto* f = dynamic_cast<CFiltri*>(s.get());
        ASSERT_NE(f, nullptr);
        f->Offerta = &o_;
        ASSERT_TRUE(f->CaricaAccessoriCatalogo());
        for (const infoCatalogoAccessorio& r : theCatalogoSezioni().GetAccessori(c.tipo)) {
            if (r.IDAccessorio != c.opzione || r.IDValAccessorio == c.nessuno) continue;
            // The same section object goes through all values, so each call must fully replace the
            // class chosen before it.
            ASSERT_TRUE(f->SetValoreAccessorio(c.opzione, r.IDValAccessorio));
            QStringList breve;
            f->GetDescrizioneBreve(breve);
            ASSERT_EQ(breve.size(), 1);
            // The argument picks whose class is returned: the pre-filter's when true, the main
            // filter's when false.
            const QString scheda = f->GetTestoClasse(c.prefiltro);
            const QString nelRiepilogo = classeIn(breve[0]);
            SCOPED_TRACE(QStringLiteral("type %1 option %2 value %3: \"%4\" / \"%5\"")
                             .arg(c.tipo)
                             .arg(c.opzione)
                             .arg(r.IDValAccessorio)
                             .arg(breve[0], scheda)
                             .toStdString());
            // Skipped only when both texts lack a class. If just one names a class, the checks
            // below fail.
            if (nelRiepilogo.isEmpty() && classeIn(scheda).isEmpty()) continue; // washable metal cells
            EXPECT_FALSE(nelRiepilogo.isEmpty());
            EXPECT_EQ(classeIn(scheda), nelRiepilogo);
            ++provati;
        }
    }
    // Without this count the test would pass even if no catalogue row matched and nothing had been
    // compared.
    EXPECT_GE(provati, 4);
}

// Without a unit, and with slots of no size, every kind answers its
// prices, texts, drops and cells without failing or a figure that is not finite.
TEST_F(FiltriTestiTest, KindsWithoutAUnitOrSizesStayFinite) {
    // The loop relies on the filter kinds having consecutive numbers from SezFiltroCarbone to
    // SezFiltroRotativo.
    for (int tipo = SezFiltroCarbone; tipo <= SezFiltroRotativo; ++tipo) {
        std::unique_ptr<CBaseSect> s = CRegistroSezioni::Istanza().Crea(tipo);
        auto* f = dynamic_cast<CFiltri*>(s.get());
        ASSERT_NE(f, nullptr);
        f->Valida = 1;
        f->Celle[0].Numero = 3;
        f->Celle[0].CodicePrezzo = QStringLiteral("FPG4-592-592-48");
        f->Celle[1].Numero = 2; // a slot of no size
        f->HasPrefiltro = 1;
        // With a zero area, a plain flow / area would be infinite or not a number.
        f->AreaFiltrante = 0;
        f->BuildPrezzi();
        // The nine fixed places exist even without a unit to look prices up in.
        ASSERT_EQ(f->Prezzi.size(), 9u) << tipo;
        for (const priceInfo& p : f->Prezzi)
            EXPECT_TRUE(std::isfinite(p.quantita) && std::isfinite(p.pesoUnitario)) << tipo;
        EXPECT_TRUE(std::isfinite(f->GetPesoItems())) << tipo;
        EXPECT_TRUE(std::isfinite(f->GetPerditaCarico(0))) << tipo;
        f->GetLunghezza();
        // The answer does not matter here; the call only has to return without a unit.
        f->IsValida();
        f->LoadAttenuazione(0, 0);
        for (double a : f->Attenuazioni)
            EXPECT_TRUE(std::isfinite(a));
        for (int token : {1, 2, 3, 4, 6, 10, 11, 12, 13, 14, 17, 41, 2222, 7056, 9650, 9651}) {
            QString t;
            f->GetDescrizioneTecnica(token, QStringLiteral("/v%1").arg(token), t);
            EXPECT_FALSE(t.contains(QStringLiteral("nan"))) << tipo << " " << token;
        }
        QStringList breve;
        f->GetDescrizioneBreve(breve);
        EXPECT_EQ(breve.size(), 1) << tipo;
        CCoreGrid g;
        ASSERT_TRUE(
            g.LoadLayout(stage(QStringLiteral("rpt")) + QLatin1Char('/'), QStringLiteral("empty.ogl")));
        f->FillDatiComponenti(&g);
        // A null grid must be accepted as well.
        f->FillDatiComponenti(nullptr);
        Worksheet w;
        f->OnCodiceDiBa(&w);
        if (auto* a = dynamic_cast<CFiltriAssoluti*>(f)) a->CheckIspezione();
    }
}

// Every cell of the demo catalogue has its price, and every frame one for
// each frame variant the kinds' options give (1 to 3).
TEST_F(FiltriTestiTest, EveryCatalogueCellAndFrameHasItsPrice) {
    // Called first so that the rows read below do not depend on a catalogue set earlier.
    ImpostaCatalogoFiltri(nullptr);
    const CatalogoFiltri& cat = theCatalogoFiltri();
    // An empty catalogue would skip the loop and pass without checking anything.
    ASSERT_FALSE(cat.filtri.empty());
    for (const RigaCatalogoFiltro& r : cat.filtri) {
        // Stops at the first code not found, because PrezzoCodice would then not belong to this
        // row.
        ASSERT_TRUE(o_.FindPrezzoCodice(r.CodicePrezzo)) << r.CodicePrezzo.toStdString();
        EXPECT_GT(Euro(o_.PrezzoCodice.prezzo), 0) << r.CodicePrezzo.toStdString();
        // The weight is held in both the catalogue and the price list, and the two must agree.
        EXPECT_DOUBLE_EQ(o_.PrezzoCodice.peso, r.PesoFiltro) << r.CodicePrezzo.toStdString();
    }
    for (const RigaTelaioFiltro& t : cat.telai)
        for (int variante = 1; variante <= 3; ++variante) {
            // Builds the code in the form BuildPrezzi looks up: TF610X610 gives TF610X610_1, _2
            // and _3.
            const QString codice = QStringLiteral("%1_%2").arg(t.Codice).arg(variante);
            ASSERT_TRUE(o_.FindPrezzoCodice(codice)) << codice.toStdString();
            // All three variants of a frame must carry the one weight the catalogue gives it.
            EXPECT_DOUBLE_EQ(o_.PrezzoCodice.peso, t.Peso) << codice.toStdString();
        }
}
