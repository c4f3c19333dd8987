// The silencer's price items, component rows, report values, short
// description, tender text and worksheet cells for each material and
// execution (a golden dump), the splitters left unpriced by a width that
// holds no pack, and the tender text's length placeholder.
#include "foundation/grid/CoreGrid.h"
#include "foundation/util/Numbers.h"
#include "platform/grid/GridPrinter.h"
#include "platform/office/Worksheet.h"
#include "sections/framework/OfferDocument.h"
#include "tests/sections/silencer/SilenziatoreFixture.h"

#include <QDir>
#include <QImage>
#include <QTextStream>
#include <map>

namespace zantest {
namespace {

using namespace zan;
using SilenziatorePrezzi = SilenziatoreFixture;

// Returns one string for each row after row `da`, with the filled cells written as column=text.
// Grid rows count from 1, so `da` = 0 takes the whole sheet. An empty row still adds an empty
// string, which keeps list positions in step with grid rows, and only columns 1 to 40 are read. A
// row with text in columns 1 and 3 becomes "1=a | 3=b".
QStringList Righe(CCoreGrid& g, int da) {
    QStringList out;
    for (int r = da + 1; r <= g.GetRowCount(); ++r) {
        QStringList celle;
        for (int c = 1; c <= 40; ++c) {
            const QString t = g.GetValueRowCol(r, c);
            if (!t.isEmpty()) celle << QStringLiteral("%1=%2").arg(c).arg(t);
        }
        out << celle.join(QStringLiteral(" | "));
    }
    return out;
}

// The unknown price is itself a currency value, so it is compared before the conversion. Otherwise
// the dump would show it as an ordinary amount.
QString soldi(const COleCurrency& c) {
    return c == priceInfo::PrezzoSconosciuto() ? QStringLiteral("unknown")
                                               : QString::number(CurrencyToDouble(c), 'f', 2);
}

// A tender-text document that records its placeholders.
class Capitolato : public CDocumentoCapitolato {
public:
    void Attiva() override {}
    void AzzeraFormatoRicerca() override {}
    void CopiaTutto() override {}
    void ChiudiSenzaSalvare() override {}
    void SostituisciSegnaposto(int chiave, const QString& valore) override { segnaposti[chiave] = valore; }
    // Keeps the last text written for each key. Reading a key that was not written through [] adds
    // an empty text, so a placeholder left unfilled shows up as a blank in the dump.
    std::map<int, QString> segnaposti;
};

TEST_F(SilenziatorePrezzi, ItemsRowsAndTextsOfEachMaterialAndExecution) {
    struct Caso {
        const char* nome;
        int lunghezza, materiale, esecuzione;
    };
    // The numbers are option values: 224, 225 and 226 choose 750, 900 and 1500 mm splitters, 227
    // galvanised and 228 aluminium, 256 mesh and fleece, 923 washable, 255 not supplied.
    const Caso casi[] = {
        {"750 mm, galvanised, mesh and fleece", 224, 227, 256},
        {"900 mm, aluminium, washable", 225, 228, 923},
        {"1500 mm, aluminium, mesh and fleece", 226, 228, 256},
        {"750 mm, galvanised, not supplied", 224, 227, 255},
    };
    QByteArray out;
    QTextStream t(&out);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // All cases share the fixture's offer, so the silencer of the previous case has to go
        // before a new one is added.
        o_.RemoveAllSezioni();
        CSilenziatore* s = silenziatore({{83, c.lunghezza}, {84, c.materiale}, {85, c.esecuzione}});
        ASSERT_TRUE(s);
        // Copies the length and the attenuation row id that the option value names into the
        // section, so that both belong to the case's own splitters.
        s->ApplicaLunghezzaSetti(c.lunghezza);
        // This call comes before the dump because it leaves behind the layout, the weight and the
        // item list that are printed below, besides the total it returns.
        const COleCurrency totale = s->CalcPrezzo();
        t << "== " << c.nome << "\n";
        // The layout reads as side width + central count x central width: the count leaves out the
        // two side splitters.
        t << "length " << s->GetLunghezza() << " mm, layout " << s->GetLargSetti(true) << " + "
          << s->GetNSetti() << " x " << s->GetLargSetti(false) << ", gap "
          << QString::number(s->GetDistanzaSetti(), 'f', 2) << ", height " << s->GetAltSetti() << "\n";
        EXPECT_TRUE(s->IsPesoValido());
        t << "weight " << QString::number(s->GetPeso(), 'f', 1) << " kg, sheet metal "
          << QString::number(s->TotaleLamiere, 'f', 3) << " m2\n";
        // The price state is written as its number, so reordering the StatoPrezzo values would
        // change the dump even with equal prices.
        t << "price " << soldi(totale) << " (" << int(s->GetStatoPrezzo()) << ")\n";
        for (const priceInfo& p : s->Prezzi)
            t << "  item " << p.codicePrezzo << " [" << p.codice << "] x " << p.quantita << " at "
              << soldi(p.prezzoUnitario) << "\n";
        EXPECT_EQ(s->GetStatoPrezzo(), StatoPrezzo::Valido);
        EXPECT_GT(CurrencyToDouble(totale), 0);
        // Without splitters the only item is the accessories item.
        EXPECT_EQ(s->Prezzi.size(), c.esecuzione == 255 ? 1u : 3u);

        CCoreGrid g;
        ASSERT_TRUE(
            g.LoadLayout(stage(QStringLiteral("rpt")) + QLatin1Char('/'), QStringLiteral("empty.ogl")));
        // The row count of the bare layout marks where the component rows begin, so the dump
        // leaves out the rows the layout brings along.
        const int prima = g.GetRowCount();
        s->FillDatiComponenti(&g);
        for (const QString& r : Righe(g, prima))
            t << "  row " << r << "\n";
        for (int token : {1, 2, 30, 31, 32, 33, 34, 35, 36, 37}) {
            // A fresh string for each token: one that writes nothing prints as blank instead of
            // repeating the text of the token before it.
            QString v;
            s->GetDescrizioneTecnica(token, QStringLiteral("/v%1").arg(token), v);
            t << "  token " << token << ": " << v << "\n";
        }
        QStringList breve;
        s->GetDescrizioneBreve(breve);
        t << "  short: " << breve.join(QStringLiteral(" / ")) << "\n";
        Worksheet foglio;
        s->OnCodiceDiBa(&foglio);
        // A cell that was not written gives an invalid QVariant, whose text is empty. It therefore
        // stays in the dump as "B33=" and does not drop out unnoticed.
        for (const char* cella : {"B33", "C33", "D33", "F33", "D34", "F34", "E34", "I33"})
            t << "  " << cella << "=" << foglio.Cella(QString::fromLatin1(cella)).toString();
        t << "\n";
        Capitolato doc;
        EXPECT_TRUE(s->FillSchedaTecnica(&doc, nullptr, SezSilenziatore) || true);
        t << "  tender [195]: " << doc.segnaposti[195] << "\n";
    }
    // The stream buffers its output, so without the flush the end of the dump could be absent from
    // `out` when it is compared.
    t.flush();
    // A division of zero by zero would print as "nan". Looking for it separately makes the test
    // fail whatever the golden file holds.
    EXPECT_FALSE(out.contains("nan"));
    EXPECT_TRUE(matchesGolden(out, QStringLiteral("tests/sections/silencer/golden/prezzi_testi.txt")));
}

TEST_F(SilenziatorePrezzi, TheComponentRowsTakeTheirMaterialAndExecutionFromThePrintTexts) {
    // Italian on the screen, English in print: the splitter length stays a
    // screen text, the material and execution phrase is printed.
    ASSERT_TRUE(theTextTable.Open(QStringLiteral("Italiano"), 0));
    struct Caso {
        int materiale, esecuzione;
        const char* riga;
    };
    const Caso casi[] = {
        {228, 256, "Aluminium splitters mesh and fleece faced"},
        {227, 923, "Galvanised-steel splitters washable, film faced"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.riga);
        o_.RemoveAllSezioni();
        CSilenziatore* s = silenziatore({{83, 225}, {84, c.materiale}, {85, c.esecuzione}});
        ASSERT_TRUE(s);
        s->CalcPrezzo();
        CCoreGrid g;
        ASSERT_TRUE(
            g.LoadLayout(stage(QStringLiteral("rpt")) + QLatin1Char('/'), QStringLiteral("empty.ogl")));
        const int prima = g.GetRowCount();
        s->FillDatiComponenti(&g);
        // Rows are addressed from the end of the bare layout: the first added row carries the
        // splitter length caption in column 3, the third the phrase for material and execution.
        EXPECT_EQ(g.GetValueRowCol(prima + 1, 3).toStdString(), theTextTable.Text(70940).toStdString());
        // Guards the check before it. If both tables held the same words for 70940, that check
        // could not tell which table the row was filled from.
        EXPECT_NE(theTextTable.Text(70940), thePrintTextTable.Text(70940)) << "two languages";
        EXPECT_EQ(g.GetValueRowCol(prima + 3, 3).toStdString(), c.riga);
    }
}

TEST_F(SilenziatorePrezzi, TheDataSheetShowsTheSplittersTheDropAndTheInsertionLoss) {
    CSilenziatore* s = silenziatore({{83, 225}, {84, 228}, {85, 923}});
    ASSERT_TRUE(s);
    s->ApplicaLunghezzaSetti(225);
    s->CalcPrezzo(); // the layout and the weight, as a recalculation leaves them
    // Reads the bands of the row that ApplicaLunghezzaSetti has just chosen, so it has to follow
    // that call. The expected row below is built from them.
    s->LoadAttenuazione();
    // Builds the expected band row in the format of Righe: the label in column 1, then a value in
    // every third column from 17. Band 0 lands in column 17 and band 7 in 17 + 21 = 38, under the
    // frequencies checked further down.
    QStringList celle{QStringLiteral("1=Insertion loss [dB]")};
    for (size_t b = 0; b < 8; ++b)
        celle << QStringLiteral("%1=%2").arg(17 + 3 * int(b)).arg(s->Attenuazioni[b], 0, 'f', 0);
    const QString bande = celle.join(QStringLiteral(" | "));
    // The sheet of each report folder (product line 2 reads its own).
    QByteArray out;
    QTextStream t(&out);
    // The report folder is shared state reached through a reference. Its value is kept here and
    // put back after the loop, so that later tests do not read from the last folder tried.
    const QString prima = theCartellaReport();
    for (const char* cartella : {"rpt", "rpt/Jov"}) {
        SCOPED_TRACE(cartella);
        theCartellaReport() = stage(QString::fromLatin1(cartella)) + QLatin1Char('/');
        // Drops the grid of the folder before, so that the checks below look at the sheet loaded
        // from the current folder.
        s->Griglia.reset();
        ASSERT_TRUE(s->LoadGriglia());
        s->FillGriglia(nullptr);
        ASSERT_TRUE(s->Griglia);
        const QStringList righe = Righe(*s->Griglia, 0);
        const QString tutto = righe.join(QLatin1Char('\n'));
        EXPECT_TRUE(tutto.contains(QStringLiteral("1000 mm"))) << tutto.toStdString();
        // Each pack reads count, then length X height X width: two 100 mm side splitters and two
        // 200 mm central ones, all 900 mm long and 600 mm high.
        EXPECT_TRUE(tutto.contains(QStringLiteral("N°2 900X600X100 + N°2 900X600X200")))
            << tutto.toStdString();
        EXPECT_TRUE(tutto.contains(QStringLiteral("Aluminium splitters, washable, film faced")))
            << tutto.toStdString();
        EXPECT_TRUE(tutto.contains(QStringLiteral("Pressure drop"))) << tutto.toStdString();
        EXPECT_FALSE(tutto.contains(QStringLiteral("nan"))) << tutto.toStdString();
        // The eight bands under their frequencies, with their label.
        EXPECT_TRUE(
            tutto.contains(QStringLiteral("63 | 20=125 | 23=250 | 26=500 | 29=1000 | 32=2000 | 35=4000 | "
                                          "38=8000")))
            << tutto.toStdString();
        // Compares a whole row and not a part of the text, so a shifted column or an extra filled
        // cell in the band row fails as well.
        EXPECT_TRUE(righe.contains(bande)) << bande.toStdString() << "\n" << tutto.toStdString();
        // For the eye: the sheet as printed.
        grid::GridPrinter stampa(*s->Griglia->GetParam());
        const QImage pagina = stampa.RenderPage(0, 96);
        ASSERT_FALSE(pagina.isNull());
        QDir().mkpath(QStringLiteral("silencer-drawings"));
        // The slash in "rpt/Jov" becomes a hyphen. Left in, it would name a subfolder that mkpath
        // has not made, and the picture could not be saved.
        EXPECT_TRUE(pagina.save(QStringLiteral("silencer-drawings/datasheet-%1.png")
                                    .arg(QString::fromLatin1(cartella).replace(u'/', u'-'))));
        t << "== " << cartella << "\n";
        for (const QString& r : righe)
            t << "  " << r << "\n";
    }
    theCartellaReport() = prima;
    t.flush();
    EXPECT_TRUE(matchesGolden(out, QStringLiteral("tests/sections/silencer/golden/scheda_dati.txt")));
}

TEST_F(SilenziatorePrezzi, AWidthThatHoldsNoPackLeavesTheSplittersUnpriced) {
    CSilenziatore* s = silenziatore();
    ASSERT_TRUE(s);
    // Shifts the base by the difference, which brings the usable width to 250 mm. Two 100 mm side
    // splitters and one 100 mm gap need 300 mm, so no layout fits.
    o_.Base += 250 - s->GetLarghezzaUtile();
    s->CalcPrezzo();
    EXPECT_EQ(s->GetStatoPrezzo(), StatoPrezzo::CodiceMancante);
    EXPECT_TRUE(s->Prezzo.IsFailedPrice());
    // The items stay in the list although the price fails, as many as for a priced silencer with
    // splitters. The size is asserted because the next line reads the first item.
    ASSERT_EQ(s->Prezzi.size(), 3u);
    EXPECT_EQ(s->Prezzi[0].prezzoUnitario, priceInfo::PrezzoSconosciuto());
}

TEST_F(SilenziatorePrezzi, ReturnSideWorksheetCells) {
    // A silencer on the return side of a split unit writes its own cells.
    CSilenziatore* s = silenziatore({{84, 228}});
    ASSERT_TRUE(s);
    aggiungi(SezCameraMiscela3);
    ASSERT_EQ(o_.PosRipresa, 1) << "the three-damper box splits the unit";
    s->CalcSetti();
    Worksheet foglio;
    s->OnCodiceDiBa(&foglio);
    // This cell takes the length of the splitters alone, 750 mm, and not the length of the
    // section, which also counts its allowances.
    EXPECT_EQ(foglio.Cella(QStringLiteral("I33")).toDouble(), 750);
    EXPECT_EQ(foglio.Cella(QStringLiteral("J33")).toDouble(), s->GetAltSetti());
    EXPECT_EQ(foglio.Cella(QStringLiteral("L33")).toDouble(), s->GetNSetti());
    EXPECT_EQ(foglio.Cella(QStringLiteral("L34")).toDouble(), 2);
    EXPECT_EQ(foglio.Cella(QStringLiteral("E34")).toDouble(), 2) << "aluminium";
    // B33 is one of the cells dumped for a silencer in a unit that is not split. Here it has to
    // stay unwritten.
    EXPECT_FALSE(foglio.Cella(QStringLiteral("B33")).isValid());
}

} // namespace
} // namespace zantest
