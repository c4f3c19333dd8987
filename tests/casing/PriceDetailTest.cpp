// The price-detail grid of a detailed pricing: the row writers, the header
// rows, the summary rows from a unit's price figures, the dump files (names,
// folder, temporary file and rename, text copy against a golden file) and
// the print of the grid file without pricing again.
#include "casing/PriceDetail.h"
#include "casing/ModuleRecords.h"
#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "platform/grid/LayoutFile.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/TestSupport.h"

#include "ShippedConfiguration.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;

namespace {

// The demo catalogue, the English texts and the shipped layouts; the C
// locale for amounts.
class PriceDetail : public zantest::ModelFixture {
protected:
    // The locale, the archive folder, the text tables and the report folder are shared by the
    // whole test program. The old locale and report folder are stored before being replaced so
    // that TearDown can put them back. The archive folder is set before the tables are opened.
    void SetUp() override {
        zantest::ModelFixture::SetUp();
        locale_ = QLocale();
        QLocale::setDefault(QLocale::c());
        text::SetArchiveFolder(zantest::stage(QStringLiteral("archivi")));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), 0));
        ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("English"), 0));
        cartellaReport_ = theCartellaReport();
        theCartellaReport() = zantest::stage(QStringLiteral("rpt")) + QLatin1Char('/');
    }
    // Undoes SetUp, with the base fixture last. Left in place, the C locale or the staged report
    // folder would carry over into tests that run later in the same process.
    void TearDown() override {
        theCartellaReport() = cartellaReport_;
        theTextTable.Close();
        thePrintTextTable.Close();
        text::SetArchiveFolder(QString());
        QLocale::setDefault(locale_);
        zantest::ModelFixture::TearDown();
    }
    // The folder given here decides where the unit writes: its dumps go into dmp/ below it. Tests
    // pass the fixture's temporary folder unless they check the path itself.
    std::unique_ptr<COffer> Unita(const QString& dati) {
        return std::make_unique<COffer>(std::make_shared<CImpostazioniFisse>(dati));
    }
    // Must stay in step with what GetCartellaDump returns for a unit on the temporary folder. It
    // ends in a slash because the tests append bare file names.
    QString dmp() const { return dir_.path() + QStringLiteral("/dmp/"); }

    // The price figures a detailed pricing leaves on the unit.
    static void Figure(COffer& o) {
        // Set by hand instead of running a pricing, so the expected rows can be worked out from
        // these numbers. A change here also changes the summary rows and the golden text.
        o.sigla = QStringLiteral("ZT 0250");
        o.Portata = 10000;
        o.CLIENTE = QStringLiteral("Rossi Impianti");
        o.RiferimentoCliente = QStringLiteral("Ospedale, UTA 2");
        o.ANNO = 2026;
        o.Viteria = 1;
        o.Basamento = 0;
        // The first five add up to 271.1, the frame weight expected in the summary, and the next
        // three to 37.4, the base-frame weight.
        o.PesiComponenti = {48.4, 6.2, 3.2, 0.8, 212.5, 31.0, 4.8, 1.6, 0, 0, 9.6, 7.5, 1.2, 0.5};
        o.PesoSezioni = 385.0;
        o.PESO_CARPENTERIA = 96.5;
        o.PESO_UTA = 808.3;
        o.ORE_UTA = 21.75;
        o.ML_PROFILI = 48.4 / 1.1;
        o.ComponentiStruttura[0].Codice = QStringLiteral("PR45");
        o.ComponentiStruttura[0].Quantita = 48.4;
        o.ComponentiStruttura[0].Prezzo = COleCurrency(4, 8500);
        o.ComponentiStruttura[2].Codice = QStringLiteral("AN45");
        o.ComponentiStruttura[2].Quantita = 16;
        o.ComponentiStruttura[2].Prezzo = COleCurrency(2, 1000);
        o.RipLamiereSezioni = 1240.5;
        o.RipMaterialiSezioni = 3185.2;
        o.RipManodoperaSezioni = 612.0;
        o.RipOreSezioni = 14.4;
        o.RipPrezzoCarpenteria = 1466.35;
        o.RipManodoperaCarpenteria = 310.25;
        o.RipOreCarpenteria = 7.35;
        o.RipPrezzoBase = 6814.3;
        o.SommeVociCarpenteria.documenti = COleCurrency(45, 0);
        o.MoltiplicatoreApplicato = 1.35;
        // The second argument counts ten-thousandths, so this is 9199.305, which is 6814.3 x 1.35.
        // The grid shows it rounded as 9,199.31.
        o.PrezzoDopoMoltiplicatore = COleCurrency(9199, 3050);
        o.PrezziExtra = {{QStringLiteral("Verniciatura RAL speciale"), COleCurrency(320, 0)}};
        o.TotaleExtraPrezzi = COleCurrency(320, 0);
        o.Sconto = 5;
        // 9199.305 plus the extra of 320 gives 9519.305. The 5 percent discount is not taken off
        // this figure.
        o.PREZZO_LISTINO = COleCurrency(9519, 3050);
        o.TempiStruttura[0][1] = 96.0;
        o.TempiStruttura[2][1] = 24.0;
        o.TempiStruttura[4][2] = 180.0;
        infoPannelliSezione a, b;
        // The minutes add up to 225 for the first module and 150 for the second, which the module
        // rows must show along with the total of 375.
        a.MinutiCentroCosto = {30, 60, 90, 45, 0, 0, 0, 0, 0, 0};
        b.MinutiCentroCosto = {20, 40, 60, 30, 0, 0, 0, 0, 0, 0};
        o.Moduli = {a, b};
    }

    QLocale locale_;
    QString cartellaReport_;
};

TEST_F(PriceDetail, RowWritersPlaceLabelAndValueAndGrowOnlyWhenBold) {
    CCoreGrid g;
    // Just two rows, so that the writes to rows 5 and 6 below fall outside the grid.
    g.SetParam(std::make_unique<grid::GridParam>(2, 39));
    // The last argument picks the value column: 2 puts the value in column 18 and 0 in column 13,
    // while the label goes to column 3 either way.
    COffer::SetRigaGriglia(g, QStringLiteral("L"), QStringLiteral("V"), false, 1, 2);
    EXPECT_EQ(g.GetValueRowCol(1, 3), QStringLiteral("L"));
    EXPECT_EQ(g.GetValueRowCol(1, 18), QStringLiteral("V"));
    EXPECT_EQ(g.GetValueRowCol(1, 13), QString());
    COffer::SetRigaGriglia(g, QStringLiteral("L"), QStringLiteral("W"), false, 2, 0);
    EXPECT_EQ(g.GetValueRowCol(2, 13), QStringLiteral("W"));
    // A plain row leaves the weight unset rather than setting a normal one.
    EXPECT_FALSE(g.GetStyleRowCol(2, 13).fontWeight.has_value());

    // Plain on a row beyond the grid: nothing is written, the grid keeps its rows.
    COffer::SetRigaGriglia(g, QStringLiteral("X"), QStringLiteral("Y"), false, 5, 0);
    EXPECT_EQ(g.GetRowCount(), 2);
    // Bold grows the grid to the row first; both cells bold, 8 points.
    COffer::SetRigaGriglia(g, QStringLiteral("X"), QStringLiteral("Y"), true, 6, 2);
    EXPECT_EQ(g.GetRowCount(), 6);
    EXPECT_EQ(g.GetValueRowCol(6, 3), QStringLiteral("X"));
    // Label and value cell are styled separately, so both are checked.
    for (int col : {3, 18}) {
        EXPECT_EQ(g.GetStyleRowCol(6, col).fontWeight, 700);
        EXPECT_EQ(g.GetStyleRowCol(6, col).fontSize, 8.0);
    }

    // The label is looked up by number in the text tables, so the expected words depend on the
    // English texts opened in SetUp. The figure is rounded to two decimals, 1.356 to 1.36. These
    // plain writes to rows 3 and 4 succeed only because the bold row above has grown the grid to
    // six rows.
    COffer::SetRigaGrigliaValore(g, 70570, 1.356, false, 3, 2);
    EXPECT_EQ(g.GetValueRowCol(3, 3), QStringLiteral("Multiplier"));
    EXPECT_EQ(g.GetValueRowCol(3, 18), QStringLiteral("1.36"));
    COffer::SetRigaGrigliaTesto(g, 70620, QStringLiteral("x"), false, 4, 0);
    EXPECT_EQ(g.GetValueRowCol(4, 3), QStringLiteral("List price"));
    EXPECT_EQ(g.GetValueRowCol(4, 13), QStringLiteral("x"));
}

TEST_F(PriceDetail, HeaderRowsFollowTheLayout) {
    auto o = Unita(dir_.path());
    Figure(*o);
    auto g = o->CreaGrigliaPrezzi();
    ASSERT_TRUE(g->hasParam());
    EXPECT_EQ(g->GetColCount(), 39);
    EXPECT_EQ(g->GetValueRowCol(1, 1), QStringLiteral("Tavio S.p.a"));
    EXPECT_EQ(g->GetStyleRowCol(1, 1).fontWeight, 700);
    EXPECT_EQ(g->GetValueRowCol(1, 2), QStringLiteral("Price detail - internal use"));
    // The layout has five rows; the header follows them.
    EXPECT_EQ(g->GetValueRowCol(6, 3), QStringLiteral("ZT 0250"));
    // The header places its values like the row writers do, in column 18 or, as in the next row,
    // in column 13.
    EXPECT_EQ(g->GetValueRowCol(6, 18), QStringLiteral("Customer: Rossi Impianti"));
    EXPECT_EQ(g->GetValueRowCol(7, 3), QStringLiteral("Air flow 10000 m³/h"));
    EXPECT_EQ(g->GetValueRowCol(7, 13), QStringLiteral("Customer ref.: Ospedale, UTA 2"));
    EXPECT_EQ(g->GetStyleRowCol(7, 3).fontWeight, 700);
    EXPECT_EQ(g->GetValueRowCol(9, 3), QStringLiteral("Order number"));
    // Only the prefix is fixed here; the rest of the order number is left open.
    EXPECT_TRUE(g->GetValueRowCol(9, 13).startsWith(QLatin1String("DZ")));
    // The casing heading comes straight after the order number because this unit has no origin
    // data. With origin data it moves down to row 12, as the last test shows.
    EXPECT_EQ(g->GetValueRowCol(10, 3), QStringLiteral("Galvanised-steel casing"));
}

TEST_F(PriceDetail, MissingLayoutGivesAnEmptyGridThatStillTakesTheHeader) {
    // Points the layout lookup at the temporary folder, which holds no layout; TearDown restores
    // the setting.
    theCartellaReport() = dir_.path() + QLatin1Char('/');
    auto o = Unita(dir_.path());
    auto g = o->CreaGrigliaPrezzi();
    EXPECT_EQ(g->GetValueRowCol(1, 1), QStringLiteral("Tavio S.p.a"));
    // The rows written later use columns up to 38, so the width must be there even without a
    // layout.
    EXPECT_GE(g->GetColCount(), 39);
}

TEST_F(PriceDetail, DumpNamesAndFolder) {
    struct Caso {
        int id;
        bool grigliaFile;
        const char* nome;
    } casi[] = {{-1, true, "offerdmp.ogl"},
                {-1, false, "offerdmp.txt"},
                {4711, true, "4711.ogl"},
                {4711, false, "4711.txt"}};
    // An offer with id -1 uses the common name offerdmp, so two such offers with the same data
    // folder write to the same files. Any other id tested here becomes the file name itself.
    for (const Caso& c : casi) {
        COffer o;
        o.IDOffer = c.id;
        EXPECT_EQ(o.GetNomeFileDump(c.grigliaFile), QLatin1String(c.nome));
    }
    // Backslashes become slashes, and the separator is added only where it is lacking: the second
    // path already ends in one and must not get another.
    EXPECT_EQ(Unita(QStringLiteral("C:\\Dati\\Zan"))->GetCartellaDump(), QStringLiteral("C:/Dati/Zan/dmp/"));
    EXPECT_EQ(Unita(QStringLiteral("/srv/zan/"))->GetCartellaDump(), QStringLiteral("/srv/zan/dmp/"));
}

TEST_F(PriceDetail, SummaryRowsFromThePriceFigures) {
    zan::ScopedRecordingNotifier note;
    auto o = Unita(dir_.path());
    Figure(*o);
    auto g = o->CreaGrigliaPrezzi();
    // Adds the summary rows and writes both the grid file and the text file, so everything the
    // test checks from here on is read from disk.
    o->ChiudiGrigliaPrezzi(*g);
    // The grid is gone into the dumps; read the grid file back.
    grid::LayoutLoad l = grid::LoadLayoutFile(dmp() + QStringLiteral("offerdmp.ogl"));
    ASSERT_TRUE(l) << l.error.toStdString();
    const grid::GridParam& p = *l.param;
    // Finds the first row with this label in column 3. Rows count from 1, so -1 cannot be mistaken
    // for a row.
    auto riga = [&](const QString& label) {
        for (int r = 1; r <= p.rowCount(); ++r)
            if (p.value(r, 3) == label) return r;
        return -1;
    };
    // Some values are derived from the figures: the casing price row shows 808.3 - 385.0 = 423.30
    // Kg, and the section materials are 3185.2 less the 45 for documents, 3,140.20. The discount
    // is shown as a row of its own, and the list price stays at 9,519.31.
    const struct {
        const char* label;
        int col;
        const char* valore;
    } attese[] = {
        {"Frame weight", 18, "271.10 Kg"},
        {"Base-frame weight", 18, "37.40 Kg"},
        {"Total unit weight", 18, "808.30 Kg"},
        {"Section sheet metal", 35, "Kg 96.50"},
        {"Section materials", 18, "€ 3,140.20"},
        {"Casing price", 35, "Kg 423.30"},
        {"Casing labour", 26, "ore 7.35"},
        {"Technical documentation", 18, "€ 45.00"},
        {"Multiplier", 18, "1.35"},
        {"Price after multiplier", 18, "€ 9,199.31"},
        {"Verniciatura RAL speciale", 35, "€ 320.00"},
        {"Extras total", 18, "€ 320.00"},
        {"Prezzo list. macchina/accessori", 18, "€ 9,519.31"},
        {"Discount %", 18, "5"},
        {"List price", 18, "€ 9,519.31"},
    };
    for (const auto& a : attese) {
        const int r = riga(QString::fromUtf8(a.label));
        // Fatal, so that a missing label does not lead to a read at row -1.
        ASSERT_GT(r, 0) << a.label;
        EXPECT_EQ(p.value(r, a.col), QString::fromUtf8(a.valore)) << a.label;
    }
    EXPECT_EQ(p.value(riga(QStringLiteral("Price after multiplier")), 3 + 0),
              QStringLiteral("Price after multiplier"));
    EXPECT_EQ(p.style(riga(QStringLiteral("Price after multiplier")), 18).fontWeight, 700);
    // Module labour rows: the module word, the letter; the totals per centre.
    const int ma = riga(QStringLiteral("Module A"));
    ASSERT_GT(ma, 0);
    // Column 38 holds the row's sum, 30 + 60 + 90 + 45 = 225.
    EXPECT_EQ(p.value(ma, 38), QStringLiteral("225"));
    EXPECT_EQ(p.value(ma + 1, 3), QStringLiteral("Module B"));
    // The row after the last module adds up the modules by centre: 30 + 20 = 50 in the first one,
    // and 225 + 150 = 375 overall.
    EXPECT_EQ(p.value(ma + 2, 18), QStringLiteral("50"));
    EXPECT_EQ(p.value(ma + 2, 38), QStringLiteral("375"));
    // The notifier has recorded what the user would have been told; a normal run must stay silent.
    EXPECT_TRUE(note->messages().empty()) << note->texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(PriceDetail, TextCopyMatchesGolden) {
    zan::ScopedRecordingNotifier note;
    // The offer date of the casing bill's heading comes from the clock.
    zan::ScopedFixedClock clock(QDateTime(QDate(2026, 12, 27), QTime(10, 0)));
    auto o = Unita(dir_.path());
    Figure(*o);
    auto g = o->CreaGrigliaPrezzi();
    o->ChiudiGrigliaPrezzi(*g);
    const QByteArray txt = zantest::readAll(dmp() + QStringLiteral("offerdmp.txt"));
    // Stops here when no text was written, instead of comparing an empty text with the golden
    // file.
    ASSERT_FALSE(txt.isEmpty());
    EXPECT_TRUE(zantest::matchesGolden(txt, QStringLiteral("tests/casing/golden/price_detail.txt")));
    // Nothing but the two dumps is left in the folder.
    EXPECT_EQ(QDir(dmp()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("offerdmp.ogl"), QStringLiteral("offerdmp.txt")}));
}

TEST_F(PriceDetail, FailedWriteLeavesNoPartialFileAndTellsTheUser) {
    zan::ScopedRecordingNotifier note;
    auto o = Unita(dir_.path());
    // An earlier good dump, then targets that cannot be replaced (folders
    // of the dumps' names).
    ASSERT_TRUE(QDir().mkpath(dmp()));
    ASSERT_TRUE(QDir().mkpath(dmp() + QStringLiteral("offerdmp.txt")));
    ASSERT_TRUE(QDir().mkpath(dmp() + QStringLiteral("offerdmp.ogl")));
    auto g = o->CreaGrigliaPrezzi();
    o->ChiudiGrigliaPrezzi(*g);
    // Hidden files are listed too, so a temporary file with a hidden name would also be found. The
    // two blocking folders do not count, since only files are asked for.
    EXPECT_TRUE(QDir(dmp()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    const QStringList testi = note->texts();
    // One message per file, the grid file first. The second one shows that the text copy is still
    // attempted after the grid file has failed.
    ASSERT_EQ(testi.size(), 2);
    EXPECT_EQ(testi[0], QStringLiteral("File %1offerdmp.ogl could not be opened!").arg(dmp()));
    EXPECT_EQ(testi[1], QStringLiteral("File %1offerdmp.txt could not be opened!").arg(dmp()));

    // A dump folder that cannot be made (a file stands in its place).
    QTemporaryDir altro;
    // A plain file named dmp prevents a folder of that name from being created, whatever the
    // access rights are.
    ASSERT_TRUE(zantest::writeAll(altro.path() + QStringLiteral("/dmp"), "x"));
    auto u = Unita(altro.path());
    CCoreGrid vuota;
    EXPECT_FALSE(u->SaveDettaglioDump(vuota));
}

TEST_F(PriceDetail, PdfPrintUsesTheLastGridFileWithoutPricingAgain) {
    zan::ScopedRecordingNotifier note;
    auto o = Unita(dir_.path());
    Figure(*o);
    // No grid file yet.
    EXPECT_FALSE(o->SaveDettaglioPrezzi(4));
    ASSERT_EQ(note->texts(), QStringList{QStringLiteral("Dettaglio non creato. Operazione annullata")});
    note->clear();

    auto g = o->CreaGrigliaPrezzi();
    o->ChiudiGrigliaPrezzi(*g);
    EXPECT_TRUE(o->SaveDettaglioPrezzi(4));
    // Not priced again: a pricing of this unit without sections gives 0.
    EXPECT_EQ(o->PREZZO_LISTINO, COleCurrency(9519, 3050));
    EXPECT_EQ(o->UltimoPdfDettaglio, dmp() + QStringLiteral("offerdmp.pdf"));
    // A size limit instead of a content check: it rules out an empty or truncated PDF without
    // fixing its bytes.
    EXPECT_GT(QFileInfo(o->UltimoPdfDettaglio).size(), 1000);
    // Printing uses up the grid file, so another PDF needs a new detailed pricing first.
    EXPECT_FALSE(QFile::exists(dmp() + QStringLiteral("offerdmp.ogl")));
    EXPECT_TRUE(note->messages().empty());

    // A preview prices first: a unit without sections writes no grid.
    EXPECT_FALSE(o->SaveDettaglioPrezzi(1));
    // Shows that the preview really priced again: the 9519.305 set by hand is gone and the price
    // is zero.
    EXPECT_EQ(o->PREZZO_LISTINO, COleCurrency());
    ASSERT_EQ(note->texts(), QStringList{QStringLiteral("Dettaglio non creato. Operazione annullata")});
    note->clear();

    // The demo unit: priced in detail, its grid shown, then the grid file gone.
    zantest::ShippedConfiguration config;
    ASSERT_TRUE(config.ok);
    auto u = Unita(dir_.path());
    QString why;
    ASSERT_TRUE(BuildDemoUnit(*u, int(zantest::demo::kTaglioUnitaDemo), 7, &why)) << why.toStdString();
    ASSERT_TRUE(u->LoadComponentiStruttura());
    // Stands in for the print view and notes what it is given. The row count is taken during the
    // call, so the view does not hold on to the grid afterwards.
    struct Vista : COffer::IVistaDettaglioPrezzi {
        int righe = -1;
        bool anteprima = false;
        bool Mostra(COffer&, grid::GridParam& g, bool a) override {
            righe = g.rowCount();
            anteprima = a;
            return true;
        }
    };
    // The call fails for want of a view, but the pricing has run by then, which the next line
    // checks.
    EXPECT_FALSE(u->SaveDettaglioPrezzi(1)) << "no print view";
    EXPECT_TRUE(u->HasPrezzo()) << u->MotivoPrezzo.toStdString();
    auto vista = std::make_shared<Vista>();
    // The view is set for the class and not for one unit, so it is taken out again right after the
    // call; otherwise later tests would print into it.
    COffer::SetVistaDettaglioPrezzi(vista);
    EXPECT_TRUE(u->SaveDettaglioPrezzi(1));
    COffer::SetVistaDettaglioPrezzi(nullptr);
    EXPECT_TRUE(vista->anteprima);
    EXPECT_GT(vista->righe, 40);
    EXPECT_FALSE(QFile::exists(dmp() + QStringLiteral("offerdmp.ogl")));
    // Only the grid file is removed after showing; the text copy stays for reading.
    EXPECT_TRUE(QFile::exists(dmp() + QStringLiteral("offerdmp.txt")));
    EXPECT_TRUE(note->messages().empty()) << note->texts().join(QLatin1Char('|')).toStdString();
}

// The order data of an offer taken from another database, under the order
// number; the modules' merged sheet parts with their quantity, price and
// piece price.
TEST_F(PriceDetail, OrderDataAndModuleSheetPartRows) {
    zan::ScopedRecordingNotifier note;
    auto o = Unita(dir_.path());
    Figure(*o);
    // These origin fields bring in the order data: year, number and user go into row 10 and the
    // file name into row 11, which pushes the casing heading from row 10 to row 12.
    o->OrigineUtente = QStringLiteral("agenzia-12");
    o->OrigineAnno = 2025;
    o->OrigineProgr = 318;
    o->OrigineFile = QStringLiteral("/home/zan/offerta 318.txp");
    CQuotaLamiera lamiera;
    lamiera.codice = QStringLiteral("LAM-FON-12");
    // The quantity is read from this slot and the piece price from the first text: 3.5 x 12 = 42,
    // the price set below. The row shows them as 3.50, € 12.00 and € 42.00.
    lamiera.valori[14] = 3.5;
    lamiera.prezzo = COleCurrency(42, 0);
    lamiera.testi[0] = QStringLiteral("12.0000");
    o->LamiereModuli = {lamiera};
    auto g = o->CreaGrigliaPrezzi();
    EXPECT_EQ(g->GetValueRowCol(10, 3), QStringLiteral("Order data"));
    EXPECT_EQ(g->GetStyleRowCol(10, 3).fontWeight, 700);
    // The order data heading is written at 9 points, unlike the 8 points of the bold rows from
    // SetRigaGriglia.
    EXPECT_EQ(g->GetStyleRowCol(10, 3).fontSize, 9.0);
    EXPECT_EQ(g->GetValueRowCol(10, 18), QStringLiteral("2025"));
    EXPECT_EQ(g->GetValueRowCol(10, 20), QStringLiteral("318"));
    EXPECT_EQ(g->GetValueRowCol(10, 22), QStringLiteral("agenzia-12"));
    EXPECT_EQ(g->GetValueRowCol(11, 18), QStringLiteral("/home/zan/offerta 318.txp"));
    EXPECT_EQ(g->GetValueRowCol(12, 3), QStringLiteral("Galvanised-steel casing"));
    o->ChiudiGrigliaPrezzi(*g);
    grid::LayoutLoad l = grid::LoadLayoutFile(dmp() + QStringLiteral("offerdmp.ogl"));
    ASSERT_TRUE(l) << l.error.toStdString();
    const grid::GridParam& p = *l.param;
    // Runs one past the last row when the heading is missing. The strict comparison after the loop
    // covers that and also makes sure that row r + 1 exists.
    int r = 1;
    while (r <= p.rowCount() && p.value(r, 3) != QStringLiteral("Module sheet parts"))
        ++r;
    ASSERT_LT(r, p.rowCount());
    EXPECT_EQ(p.value(r + 1, 3), QStringLiteral("LAM-FON-12")) << "no description: the code";
    EXPECT_EQ(p.value(r + 1, 13), QStringLiteral("LAM-FON-12 : 3.50"));
    EXPECT_EQ(p.value(r + 1, 18), QStringLiteral("€ 42.00"));
    EXPECT_EQ(p.value(r + 1, 22), QStringLiteral("€ 12.00"));
    EXPECT_TRUE(note->messages().empty()) << note->texts().join(QLatin1Char('|')).toStdString();
}

} // namespace
