// The price dialog on the priced demo unit: the figures after the opening
// calculation, extra prices kept to the cent, the currency list of the
// offers database, the delivery terms outside Italy, OK and Cancel, and the
// rules of the figures beside the price.
#include "ui/PriceDialog.h"
#include "foundation/controls/views/DAOCombo.h"
#include "foundation/controls/views/EditH.h"
#include "foundation/db/DataSource.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "sections/framework/BaseSect.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/FrameFixture.h"
#include "ui/views/PriceDialog.h"
#include "ui/views/TrackLookButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace zantest {
namespace {

using zan::CDlgPrezziSheet;
using zan::COleCurrency;

// Amounts in these tests are whole counts of ten-thousandths, so raw(127500) is 12.75. Comparing
// such counts is exact, with no rounding from doubles.
COleCurrency raw(std::int64_t tenThousandths) {
    return COleCurrency::FromRaw(tenThousandths);
}

TEST(PriceAmounts, ExtraPricesAreReadExactlyWithTheirCents) {
    // nullopt marks text that has to be refused, which is not the same as zero: "0,00004" is a
    // readable amount whose raw value is 0.
    struct Case {
        const char* text;
        std::optional<std::int64_t> raw;
    };
    // When both separators occur, the last one is the decimal mark, so "1.234,50" and "1,234.50"
    // both give 12345000. The same separator twice, as in "1.2.3", is refused. Digits past the
    // fourth decimal are rounded: 0.12345 is 1234.5 ten-thousandths and becomes 1235, while
    // 0.00004 is 0.4 of one and becomes 0.
    for (const Case& c : {Case{"12.75", 127500},
                          {"12,75", 127500},
                          {"1.234,50", 12345000},
                          {"1,234.50", 12345000},
                          {" -3,5 ", -35000},
                          {"7", 70000},
                          {"0.12345", 1235},
                          {"0,00004", 0},
                          {"2.", 20000},
                          {",5", 5000},
                          {"abc", std::nullopt},
                          {"1.2.3", std::nullopt},
                          {"", std::nullopt},
                          {"12 €", std::nullopt},
                          {"1,2,3", std::nullopt}}) {
        const auto v = zan::LeggiImporto(QString::fromUtf8(c.text));
        // The presence check is fatal, so past this line both optionals are set or both are empty,
        // and testing v alone is enough before reading the two values.
        ASSERT_EQ(v.has_value(), c.raw.has_value()) << c.text;
        if (v) {
            EXPECT_EQ(v->Raw(), *c.raw) << c.text;
        }
    }
    // ImportoExtra has no failure result. Text that LeggiImporto would refuse, and a null string,
    // both count as a zero amount, so a row without a usable figure adds nothing to the price.
    EXPECT_EQ(zan::ImportoExtra(QStringLiteral("dodici")), COleCurrency());
    EXPECT_EQ(zan::ImportoExtra(QString()), COleCurrency());
}

TEST(PriceAmounts, TheSfpLineSaysNotApplicableWithoutTheFirstFigure) {
    // Both figures are cut to two decimals, 1.234 giving 1.23.
    EXPECT_EQ(zan::TestoSfp(1.234, 0.5, QStringLiteral("A"), QStringLiteral("B")),
              QStringLiteral("A 1.23 W/l/s - B 0.50 W/l/s"));
    // Only the first figure decides on N.A.: zero and, below, a negative value both trigger it,
    // while the second figure is still printed.
    EXPECT_EQ(zan::TestoSfp(0, 0.5, QStringLiteral("A"), QStringLiteral("B")),
              QStringLiteral("A N.A. - B 0.50 W/l/s"));
    EXPECT_EQ(zan::TestoSfp(-1, 2, QStringLiteral("A"), QStringLiteral("B")),
              QStringLiteral("A N.A. - B 2.00 W/l/s"));
}

// The dialog works directly on the offer of the document, so the tests drive the page and then
// read the result back from offer(). The same offer also serves a second dialog opened in the same
// test.
class PriceDialog : public FrameFixture {
public:
    void SetUp() override {
        FrameFixture::SetUp();
        // The currencies, as the offers database will carry them.
        zan::db::Database db = zan::dsOfferte.Database();
        // IF NOT EXISTS here and OR IGNORE below let this step run again on a database that
        // already holds the table and the rows 11 and 12.
        ASSERT_TRUE(
            db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS \"VALUTE\" (\"IDVALUTA\" INTEGER PRIMARY KEY, "
                                   "\"SIMBOLO\" TEXT, \"CAMBIO\" REAL)")));
        ASSERT_TRUE(
            db.exec(QStringLiteral("INSERT OR IGNORE INTO VALUTE VALUES (11, '€', 1.0), (12, '£', 1.16)")));
        QString why;
        // A fatal failure in SetUp keeps the test body from running, so the tests may take the
        // unit as built.
        ASSERT_TRUE(zan::BuildDemoUnit(offer(), demo::kTaglio050, 7, &why)) << why.toStdString();
        offer().LoadComponentiStruttura();
        // Texts told while the unit was built are dropped here. Later checks depend on it, since
        // one expects no message at all and another exactly one.
        program.messages->clear();
    }
    // The offer is already priced when this returns: the first test reads HasPrezzo() without
    // asking for a calculation. The language goes into the context before the dialog is made,
    // because it affects the delivery terms set on opening.
    std::unique_ptr<CDlgPrezziSheet> sheet(const QString& lingua = QStringLiteral("Italiano")) {
        zan::PrezziContesto ctx = zan::ContestoPrezzi(&program.app->profile());
        ctx.lingua = lingua;
        auto s = std::make_unique<CDlgPrezziSheet>(QStringLiteral("Prezzo"), *doc, ctx);
        s->Inizializza();
        return s;
    }
    static QString label(const CDlgPrezziSheet& s, int id) { return s.Page()->Control<QLabel>(id)->text(); }
    static void typeRow(CDlgPrezziSheet& s, const QString& text, const QString& amount) {
        // The row must be added first, because the values go to row rowCount(), the last one. Data
        // rows count from 1, with the description in column 1 and the amount in column 2.
        s.Page()->OnAddRow();
        auto& g = s.Page()->Grid()->param();
        g.SetValue(g.rowCount(), 1, text);
        g.SetValue(g.rowCount(), 2, amount);
    }
};

TEST_F(PriceDialog, OpensWithThePriceAndItsFigures) {
    auto s = sheet();
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Calcolo prezzo"));
    ASSERT_TRUE(offer().HasPrezzo()) << offer().MotivoPrezzo.toStdString();
    EXPECT_EQ(label(*s, 1098), zan::FormatCurrency(offer().PREZZO_LISTINO));
    EXPECT_EQ(label(*s, 1237), QStringLiteral("€"));
    EXPECT_EQ(label(*s, 1233), zan::FormatCurrency(offer().GetPrezzoNetto()));
    // A multiplier above 0: the list price beside the euro price.
    EXPECT_EQ(label(*s, 1235), zan::FormatCurrency(offer().GetPrezzoLordo()));
    // Only the caption at the start is compared, as the rest of the line depends on the unit.
    EXPECT_TRUE(label(*s, 1109).startsWith(::theTextTable.Text(20015))) << label(*s, 1109).toStdString();
    EXPECT_TRUE(label(*s, 1111).startsWith(::theTextTable.Text(20027)));
    // Label 1148 carries the reason for a missing price, so it has to be empty once there is one.
    EXPECT_TRUE(label(*s, 1148).isEmpty());
    // The sheet has not been shown yet, so isVisible() would be false for every control.
    // isHidden() tells which ones were hidden on purpose.
    for (int id : {1103, 1234, 1099})
        EXPECT_TRUE(s->Page()->Control(id)->isHidden()) << id;
    EXPECT_TRUE(program.messages->texts().isEmpty()) << program.messages->texts().join(u'\n').toStdString();

    typeRow(*s, QStringLiteral("Trasporto in cantiere"), QStringLiteral("350,50"));
    s->Page()->OnCalcolaPrezzo();
    s->resize(s->sizeHint().expandedTo(QSize(520, 560)));
    s->show();
    // Pending show and layout events are handled before the grab, so that the picture has the
    // final sizes.
    QApplication::processEvents();
    const QString dir = QDir::currentPath() + QStringLiteral("/pictures");
    QDir().mkpath(dir);
    EXPECT_TRUE(s->grab().save(dir + QStringLiteral("/price-dialog.png")));
}

TEST_F(PriceDialog, OkStoresTheExtraPricesToTheCentAndPricesThem) {
    auto s = sheet();
    // Taken after the opening calculation and before any row is typed, this is the list price
    // without extras.
    const COleCurrency senza = offer().GetPrezzoLordo();
    typeRow(*s, QStringLiteral("Collaudo"), QStringLiteral("12,75"));
    // The amount cannot be read, yet the row must survive OK with a zero price, since its
    // description may be all that matters.
    typeRow(*s, QStringLiteral("Nota senza importo"), QStringLiteral("da definire"));
    typeRow(*s, QStringLiteral("Da togliere"), QStringLiteral("99"));
    // Button 1398 removes the current row, so the cursor goes to the third row first. Two of the
    // three rows remain.
    s->Page()->Grid()->SetCurrentCell(3, 1);
    s->Page()->Control<zan::CTrackLookButton>(1398)->click();
    ASSERT_TRUE(s->OnOK());
    ASSERT_EQ(offer().PrezziExtra.size(), 2u);
    EXPECT_EQ(offer().PrezziExtra[0].descrizione, QStringLiteral("Collaudo"));
    EXPECT_EQ(offer().PrezziExtra[0].prezzo, raw(127500));
    EXPECT_EQ(offer().PrezziExtra[1].prezzo, COleCurrency());
    EXPECT_EQ(offer().TotaleExtraPrezzi, raw(127500));
    // The rise is checked against 12.00, not the full 12.75, which leaves 0.75 of room for the
    // rounding of the price.
    EXPECT_GE(offer().GetPrezzoLordo(), senza + raw(120000));

    // Opened again, the grid shows the amounts as stored.
    auto t = sheet();
    EXPECT_EQ(t->Page()->Grid()->param().rowCount(), 2);
    // The cell holds text, so it is read back through ImportoExtra, and the check does not hang on
    // how the amount is written.
    EXPECT_EQ(zan::ImportoExtra(t->Page()->Grid()->param().value(1, 2)), raw(127500));
}

TEST_F(PriceDialog, CancelLeavesTheOfferAsItWas) {
    // This extra of 100.00 is in the offer before the dialog opens, so Cancel has to bring it back
    // as well as drop the typed row.
    offer().PrezziExtra.push_back({QStringLiteral("Imballo"), raw(1000000)});
    auto s = sheet();
    // Read after opening, because it is the opening calculation that gives the offer its price.
    const COleCurrency prima = offer().PREZZO_LISTINO;
    const double moltiplicatore = offer().Moltiplicatore;
    s->Page()->Control<QLineEdit>(1009)->setText(QStringLiteral("1.5"));
    typeRow(*s, QStringLiteral("Extra"), QStringLiteral("500"));
    s->Page()->OnCalcolaPrezzo();
    // The calculation writes into the offer at once, before OK. Without this check the comparisons
    // after reject() would also pass if nothing had changed.
    EXPECT_NE(offer().PREZZO_LISTINO, prima);
    s->reject();
    EXPECT_DOUBLE_EQ(offer().Moltiplicatore, moltiplicatore);
    ASSERT_EQ(offer().PrezziExtra.size(), 1u);
    EXPECT_EQ(offer().PrezziExtra[0].prezzo, raw(1000000));
    EXPECT_EQ(offer().PREZZO_LISTINO, prima);

    // Through the dialog runner.
    zan::ScopedDialogScript script([](QDialog& dlg, const QString& name) {
        EXPECT_EQ(name, QStringLiteral("CDlgPrezziSheet"));
        // The script plays the user: it types a multiplier of 2 and answers Rejected, which
        // RunPriceDialog has to hand back.
        static_cast<CDlgPrezziSheet&>(dlg).Page()->Control<QLineEdit>(1009)->setText(QStringLiteral("2"));
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(zan::RunPriceDialog(*doc, zan::ContestoPrezzi(&program.app->profile())), QDialog::Rejected);
    EXPECT_DOUBLE_EQ(offer().Moltiplicatore, moltiplicatore);
}

TEST_F(PriceDialog, AnotherCurrencyTakesItsRateAndPricesInIt) {
    auto s = sheet();
    auto* valuta = s->Page()->Control<zan::controls::CDAOCombo>(1014);
    ASSERT_EQ(valuta->count(), 2);
    valuta->SelectById(12);
    // The handler puts the rate of the chosen row, 1.16 for id 12, into both the offer and field
    // 1010, before any calculation runs.
    s->Page()->OnValuta();
    EXPECT_DOUBLE_EQ(offer().cambio, 1.16);
    EXPECT_EQ(s->Page()->Control<QLineEdit>(1010)->text(), QStringLiteral("1.16"));
    s->Page()->OnCalcolaPrezzo();
    EXPECT_EQ(offer().IDValuta, 12);
    EXPECT_EQ(label(*s, 1237), QStringLiteral("£"));
    // The currency price is taken from the discounted price before its
    // rounding, then rounded itself.
    EXPECT_EQ(
        offer().PREZZO_LISTINO,
        zan::COffer::ArrotondaPrezzo(zan::COffer::PrezzoInValuta(
            zan::CurrencyToDouble(offer().PrezzoDopoMoltiplicatore) * (1 - offer().Sconto / 100), 1.16)));
    EXPECT_EQ(label(*s, 1233), zan::FormatCurrency(offer().GetPrezzoNetto()));

    // A price that cannot be made shows why, never a figure.
    s->Page()->Control<QLineEdit>(1010)->setText(QStringLiteral("0"));
    // With a rate of 0 no price can be formed, so the figures are emptied and the reason in
    // MotivoPrezzo takes their place.
    s->Page()->OnCalcolaPrezzo();
    EXPECT_TRUE(label(*s, 1098).isEmpty());
    EXPECT_TRUE(label(*s, 1233).isEmpty());
    EXPECT_FALSE(label(*s, 1148).isEmpty());
    EXPECT_EQ(label(*s, 1148), offer().MotivoPrezzo);
    s->Page()->Control<QLineEdit>(1010)->setText(QStringLiteral("1.16"));
    s->Page()->OnCalcolaPrezzo();
    EXPECT_TRUE(label(*s, 1148).isEmpty());

    // A rate that is not a number stops the calculation with a message.
    s->Page()->Control<QLineEdit>(1010)->setText(QStringLiteral("1..2"));
    s->Page()->OnCalcolaPrezzo();
    // The count covers the whole test, so it also shows that the rate of 0 was told through label
    // 1148 alone and not by a message.
    EXPECT_EQ(program.messages->texts().size(), 1);
    // The unreadable text does not reach the offer, which keeps the last good rate.
    EXPECT_DOUBLE_EQ(offer().cambio, 1.16);
}

TEST_F(PriceDialog, OutsideItalyTheDeliveryTermsStayExWorks) {
    // Terms other than ex works are set before opening, so the 1 read below can only come from the
    // dialog.
    offer().Resa = 2;
    auto s = sheet(QStringLiteral("English"));
    EXPECT_EQ(offer().Resa, 1);
    EXPECT_FALSE(s->Page()->Control(1103)->isEnabled());
    EXPECT_FALSE(s->Page()->Control(1234)->isEnabled());
    // The disabled combo must still show the value the offer now holds.
    EXPECT_EQ(s->Page()->Control<zan::controls::CDAOCombo>(1103)->GetSelectedId(), 1);
}

TEST_F(PriceDialog, ExWorksDeliveryClearsTheTransportRate) {
    // A rate left from earlier delivery terms: ex works (1) takes no transport.
    offer().Resa = 1;
    offer().CostoTrasporto = COleCurrency::FromRaw(2000000);
    offer().QuantitaTrasporto = 1.5;
    auto s = sheet();
    EXPECT_TRUE(offer().CostoTrasporto == COleCurrency());
    // Only the rate is cleared. The quantity of 1.5 stays and its text is filled in even though
    // the label is hidden.
    EXPECT_EQ(label(*s, 1104), QStringLiteral("P.T: 1.5"));
    EXPECT_EQ(label(*s, 1106), QStringLiteral("€ ") + zan::FormatCurrency(COleCurrency()));
    for (int id : {1102, 1104, 1106})
        EXPECT_TRUE(s->Page()->Control(id)->isHidden()) << id;
    // Cancel puts the rate back with the other values.
    s->reject();
    // The old rate of 200.00 comes back, so the values kept for Cancel must be taken before the
    // opening clears it.
    EXPECT_TRUE(offer().CostoTrasporto == COleCurrency::FromRaw(2000000));
}

TEST_F(PriceDialog, TheListPriceFigureCarriesTheListPriceLabel) {
    auto s = sheet();
    // isVisible() is true only when the parents are shown too, so this test has to show the sheet.
    s->show();
    QApplication::processEvents();
    auto* etichetta = s->Page()->Control<QLabel>(1108);
    EXPECT_EQ(etichetta->text(), ::theTextTable.Text(90770));
    EXPECT_TRUE(etichetta->isVisible());
    // The buddy ties each caption to its figure: 1108 to the list price in 1235, and 1100 to the
    // net price in 1233.
    EXPECT_EQ(etichetta->buddy(), s->Page()->Control(1235));
    EXPECT_EQ(s->Page()->Control<QLabel>(1100)->buddy(), s->Page()->Control(1233));
    EXPECT_TRUE(s->Page()->Control(1101)->isHidden());
}

TEST_F(PriceDialog, TheFansAreCheckedOnlyOnAControlledUnitWithAReturnSplit) {
    // The demo unit has one fan: nothing to compare.
    offer().REGOLAZIONE = 1;
    EXPECT_FALSE(zan::VentilatoriNonCompatibili(offer()));
    // The second case turns regulation off and sets a return position, and the answer with a
    // single fan is the same. The position goes back to -1 before the next check.
    offer().REGOLAZIONE = 0;
    offer().PosRipresa = 1;
    EXPECT_FALSE(zan::VentilatoriNonCompatibili(offer()));
    offer().PosRipresa = -1;
    // The Ecodesign line follows the unit's check.
    offer().ECO = 0;
    EXPECT_TRUE(zan::TestoEcodesign(offer()).isEmpty());
}

} // namespace
} // namespace zantest
