// The offer selection dialog on a scratch copy of the offers database: the
// opening list, the filters by year, number and customer, the agency list
// of internal use, the refusal of a released offer, the template list, the
// preselection and the entry point.
#include "ui/OfferSelection.h"
#include "foundation/controls/views/DAOCombo.h"
#include "foundation/db/DataSource.h"
#include "foundation/grid/views/OfferWnd.h"
#include "foundation/text/Language.h"
#include "platform/ui/Clock.h"
#include "tests/ui/FrameFixture.h"
#include "ui/views/OfferSelection.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <numeric>

namespace zantest {
namespace {

using zan::CSelOfferDlg;

// Fills the offers table with eight known rows and opens the selection dialog on them, mostly
// without showing it: a test builds a context, sets the company or the template mode, and then
// calls OnInitDialog, which reads the first list. The rows differ in user, year, company, agency,
// version and export state, so the ids in the grid tell which filter was at work. The clock stands
// in March 2026, which fixes the current year. Two further tests check the row choice and the
// column widths without any dialog.
class OfferSelection : public FrameFixture {
public:
    void SetUp() override {
        FrameFixture::SetUp();
        zan::db::Database& db = zan::dsOfferte.Database();
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM OFFERTE")));
        const QString me = zan::theUserName;
        struct Riga {
            int id;
            QString oper;
            int anno, progr;
            QString cliente;
            int agenzia, company;
            // A variant, because offer 102 has no version at all: an empty QVariant is stored as
            // NULL.
            QVariant versione;
            int export_;
        };
        // For user me and company 72, offer 104 differs by company, 105 by user, 106 by version 1,
        // 107 by user and agency, and 108 by agency. Changing a row shifts the lists expected in
        // several tests.
        const Riga righe[] = {
            {101, me, 2025, 7, QStringLiteral("Rossi Impianti"), 1, 72, 2, 0},
            {102, me, 2026, 1, QStringLiteral("Bianchi Clima"), 1, 72, QVariant(), 0},
            {103, me, 2026, 2, QStringLiteral("Rossi 50% sconto"), 1, 72, 0, 2},
            {104, me, 2026, 3, QStringLiteral("Verdi"), 1, 135, 2, 0},
            {105, QStringLiteral("altro"), 2026, 4, QStringLiteral("Neri"), 1, 72, 2, 0},
            {106, me, 2026, 5, QStringLiteral("Gialli"), 1, 72, 1, 0},
            {107, QStringLiteral("altro"), 2026, 6, QStringLiteral("Agenzia Lombarda"), 2, 72, 2, 0},
            {108, me, 2026, 8, QStringLiteral("Rossetti"), 2, 72, 2, 0},
        };
        for (const Riga& r : righe)
            ASSERT_TRUE(db.exec(
                QStringLiteral("INSERT INTO OFFERTE (IDOFFER, OPER, ANNO, PROGR, CLIENTE, IDAGENZIA, "
                               "IDCOMPANY, VERSIONE, EXPORT, LOCKED) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                               "?, 0)"),
                {r.id, r.oper, r.anno, r.progr, r.cliente, r.agenzia, r.company, r.versione, r.export_}));
        // Starts with no messages, so that tests can compare the whole list of texts.
        program.messages->clear();
    }
    zan::ContestoSelOfferta contesto(int usoInterno = 0) const {
        zan::ContestoSelOfferta c = zan::ContestoSelOffertaDalProgramma(*program.app);
        c.usoInterno = usoInterno;
        return c;
    }
    // Grid rows and columns count from 1. Column 1 has width 0 on screen but still holds the offer
    // id.
    static QStringList ids(const CSelOfferDlg& d) {
        QStringList out;
        const zan::grid::GridParam& g = d.Griglia()->param();
        for (int r = 1; r <= g.rowCount(); ++r)
            out << g.value(r, 1);
        return out;
    }
    // The window is shown and its events handled before the grab, so that the layout is complete
    // in the picture.
    static void picture(QWidget& w, const QString& name) {
        const QString dir = QDir::currentPath() + QStringLiteral("/pictures");
        QDir().mkpath(dir);
        w.show();
        QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(dir + u'/' + name));
    }
    // As a member it is set up with the fixture, before SetUp runs and before a dialog asks for
    // the current year.
    zan::ScopedFixedClock clock{QDateTime(QDate(2026, 3, 12), QTime(9, 30))};
};

TEST_F(OfferSelection, TheOpeningListHoldsTheUsersOwnOffersNewestFirst) {
    CSelOfferDlg d(contesto());
    d.IdCompany = 72;
    ASSERT_TRUE(d.OnInitDialog());
    // 103 and 102 are from 2026 and 101 is from 2025, so the opening list is not limited to the
    // year shown in the year field.
    EXPECT_EQ(ids(d), (QStringList{QStringLiteral("103"), QStringLiteral("102"), QStringLiteral("101")}));
    EXPECT_EQ(d.Griglia()->param().colCount(), 8);
    EXPECT_EQ(d.Griglia()->param().colWidth(1), 0) << "the id column is hidden";
    EXPECT_EQ(d.Griglia()->param().colWidth(7), 0) << "the EXPORT state is hidden";
    EXPECT_EQ(d.Griglia()->param().colWidth(8), 0);
    EXPECT_TRUE(d.Control(1014)->isHidden());
    EXPECT_TRUE(d.Control(1210)->isHidden());
    EXPECT_EQ(d.Control<QLineEdit>(1011)->text(), QStringLiteral("2026"));
    EXPECT_EQ(d.windowTitle(), ::theTextTable.Text(28000));
    d.resize(760, 440);
    picture(d, QStringLiteral("offer-selection.png"));

    // The LOCK column of the normal list never refuses: 103 opens.
    d.Griglia()->SetCurrentCell(1, 2);
    // Row 1 is offer 103, whose EXPORT state 2 stands in column 7 of this list. The refusal looks
    // at column 8, which holds the lock value 0 here.
    d.OnOK();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.IdOfferta, 103);
    EXPECT_TRUE(program.messages->texts().isEmpty());
}

TEST_F(OfferSelection, TheFiltersListTheYearTheNumberAndTheCustomer) {
    CSelOfferDlg d(contesto());
    d.IdCompany = 72;
    ASSERT_TRUE(d.OnInitDialog());
    auto* numero = d.Control<QLineEdit>(1009);
    auto* anno = d.Control<QLineEdit>(1011);
    auto* cliente = d.Control<QLineEdit>(1010);
    // Each change of a field reads the list again at once, with no button in between. Number 2 is
    // combined with the year 2026, which leaves offer 103.
    numero->setText(QStringLiteral("2"));
    EXPECT_EQ(ids(d), QStringList{QStringLiteral("103")});
    numero->clear();
    EXPECT_EQ(ids(d), (QStringList{QStringLiteral("103"), QStringLiteral("102")}))
        << "every offer of the year";
    anno->setText(QStringLiteral("2025"));
    EXPECT_EQ(ids(d), QStringList{QStringLiteral("101")});
    anno->clear();
    EXPECT_EQ(anno->text(), QStringLiteral("2026")) << "an empty year is the current year";
    EXPECT_EQ(ids(d), (QStringList{QStringLiteral("103"), QStringLiteral("102")}));
    // The customer's beginning, typed characters taken as they stand.
    cliente->setText(QStringLiteral("Rossi"));
    // The customer filter goes across the years: 101 is from 2025 although the year field says
    // 2026. Rossetti does not begin with Rossi, so 108 stays out.
    EXPECT_EQ(ids(d), (QStringList{QStringLiteral("103"), QStringLiteral("101")}));
    cliente->setText(QStringLiteral("Rossi 5"));
    EXPECT_EQ(ids(d), QStringList{QStringLiteral("103")});
    cliente->clear();
    // Emptying the customer gives a wider list than emptying the number did: 106 with version 1
    // and 108 of agency 2 are in it. Offer 104 of the other company is still left out.
    EXPECT_EQ(ids(d), (QStringList{QStringLiteral("108"), QStringLiteral("106"), QStringLiteral("103"),
                                   QStringLiteral("102")}))
        << "the user's offers of the year";
    // A double click opens the row as OK does.
    d.Griglia()->SetCurrentCell(4, 3);
    Q_EMIT d.Griglia()->offerChosen();
    EXPECT_EQ(d.IdOfferta, 102);
    // So does a double click on the dialog beside the grid.
    d.Griglia()->SetCurrentCell(3, 3);
    // The point lies two pixels from the lower left corner, outside the grid. Row 3 is offer 103.
    QTest::mouseDClick(&d, Qt::LeftButton, {}, QPoint(2, d.height() - 2));
    EXPECT_EQ(d.IdOfferta, 103);
}

TEST_F(OfferSelection, InternalUseListsAnAgencyAndRefusesAReleasedOffer) {
    CSelOfferDlg d(contesto(10));
    d.IdCompany = 72;
    ASSERT_TRUE(d.OnInitDialog());
    EXPECT_FALSE(d.Control(1014)->isHidden());
    EXPECT_EQ(d.Control<QLabel>(1210)->text(), ::theTextTable.Text(60040));
    EXPECT_EQ(d.Griglia()->param().colCount(), 9);
    EXPECT_EQ(d.Griglia()->param().colWidth(9), 0);
    // Offer 103 was released (EXPORT 2): refused with the message, the dialog stays open.
    d.Griglia()->SetCurrentCell(1, 2);
    d.OnOK();
    EXPECT_EQ(d.IdOfferta, -1);
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(program.messages->texts(), QStringList{::theTextTable.Text(190191)});
    // Another agency: every user's offers of that agency.
    auto* agenzia = d.Control<zan::controls::CDAOCombo>(1014);
    EXPECT_EQ(agenzia->count(), 3);
    // The entry is found by its agency id, so the order of the list does not matter.
    agenzia->setCurrentIndex(agenzia->findData(2));
    EXPECT_EQ(d.IdAgenzia, 2);
    EXPECT_EQ(ids(d), (QStringList{QStringLiteral("108"), QStringLiteral("107")}));
    agenzia->setCurrentIndex(agenzia->findData(1));
    // Back on agency 1, offer 105 of the other user is missing, although agency 2 did list that
    // user's 107. The list also has six columns now and so no state column.
    EXPECT_EQ(ids(d), (QStringList{QStringLiteral("103"), QStringLiteral("102"), QStringLiteral("101")}));
    EXPECT_EQ(d.Griglia()->param().colCount(), 6);
    d.Griglia()->SetCurrentCell(1, 2);
    d.OnOK();
    EXPECT_EQ(d.IdOfferta, 103) << "six columns: nothing to refuse";
}

TEST_F(OfferSelection, TheTemplateListReadsTheTemplateDatabaseOnly) {
    CSelOfferDlg d(contesto(10));
    d.ModoTemplate = true;
    ASSERT_TRUE(d.OnInitDialog());
    // Neither id is among the rows written in SetUp, so they cannot come from the offers table.
    // The mode has to be set before OnInitDialog, which reads the list.
    EXPECT_EQ(ids(d), (QStringList{QStringLiteral("2200"), QStringLiteral("2201")}));
    const zan::grid::GridParam& g = d.Griglia()->param();
    EXPECT_EQ(g.colCount(), 3);
    EXPECT_EQ(g.colWidth(1), 0);
    EXPECT_EQ(g.value(1, 3), QStringLiteral("Template uffici"));
    for (int id : {1009, 1011, 1010, 1048, 1001, 1014, 1278})
        EXPECT_TRUE(d.Control(id)->isHidden()) << id;
    EXPECT_EQ(d.Control<QLabel>(1210)->text(), ::theTextTable.Text(27012));
    picture(d, QStringLiteral("offer-selection-template.png"));
    d.Griglia()->SetCurrentCell(2, 2);
    d.OnOK();
    EXPECT_EQ(d.IdOfferta, 2201);
}

TEST_F(OfferSelection, TheEntryPointPreselectsAndGivesTheChosenOffer) {
    QStringList nomi;
    zan::ScopedDialogScript script([&](QDialog& dlg, const QString& name) {
        nomi << name;
        auto& d = static_cast<CSelOfferDlg&>(dlg);
        // The script runs for each dialog that is shown, but only the first call below passes a
        // preselection. In the list 103, 102, 101 that offer is row 3.
        if (d.IdPreselezione == 101) {
            EXPECT_EQ(d.Griglia()->currentRow(), 3) << "offer 101 preselected";
        }
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(zan::SelezionaOfferta(contesto(), 72, false, 101), 101);
    EXPECT_EQ(nomi, QStringList{QStringLiteral("SelOfferDlg")});
    // No row: OK chooses nothing.
    ASSERT_TRUE(zan::dsOfferte.Database().exec(QStringLiteral("DELETE FROM OFFERTE")));
    // The dialog is shown and accepted, yet the empty grid gives no offer. This is the second name
    // noted, which the count below relies on.
    EXPECT_EQ(zan::SelezionaOfferta(contesto(), 72, false), -1);
    // A list that cannot be read ends the dialog at once, reported.
    zan::ContestoSelOfferta senza = contesto();
    // Without an offers database the first list cannot be read, so the dialog ends before the
    // script sees it.
    senza.offerte = nullptr;
    program.messages->clear();
    EXPECT_EQ(zan::SelezionaOfferta(senza, 72, false), -1);
    EXPECT_EQ(nomi.size(), 2) << "not shown";
    ASSERT_EQ(program.messages->texts().size(), 1);
    EXPECT_TRUE(program.messages->texts().front().startsWith(::theTextTable.Text(220110)));
}

TEST(OfferSelectionRows, TheChoiceTakesTheCurrentRowOrTheFirst) {
    zan::grid::GridParam g(0, 8);
    EXPECT_EQ(zan::ScegliOfferta(g, 0).esito, zan::SceltaOfferta::Nessuna);
    g.SetRowCount(2);
    g.SetValue(1, 1, QStringLiteral("5"));
    g.SetValue(2, 1, QStringLiteral("6"));
    g.SetValue(2, 8, QStringLiteral("1"));
    // Row 0 means no current row, and the first row is taken instead. With no rows at all the
    // choice is Nessuna.
    EXPECT_EQ(zan::ScegliOfferta(g, 0).idOfferta, 5);
    // Row 2 has a 1 in column 8 and is still accepted; the value 2 is what refuses a row.
    EXPECT_EQ(zan::ScegliOfferta(g, 2).idOfferta, 6);
    g.SetValue(1, 8, QStringLiteral("2"));
    EXPECT_EQ(zan::ScegliOfferta(g, 1).esito, zan::SceltaOfferta::Rifiutata);
    // With column 8 gone there is no state to read, so the row just refused is accepted.
    g.SetColCount(7);
    EXPECT_EQ(zan::ScegliOfferta(g, 1).idOfferta, 5);
    // Finds the row by the id in column 1; an unknown id gives 0, the same value that stands for
    // no current row.
    EXPECT_EQ(zan::RigaDellOfferta(g, 6), 2);
    EXPECT_EQ(zan::RigaDellOfferta(g, 9), 0);
}

TEST(OfferSelectionRows, TheCustomerAndReferenceColumnsShareWhatTheOthersLeave) {
    using W = std::vector<int>;
    struct Caso {
        int colonne;
        bool modoTemplate;
        int larghezza;
        double scala;
        W attese;
    };
    // At 1000 pixels and nine columns the fixed ones take 40 + 60 + 80 + 180 = 360. The remaining
    // 640 would be 320 for each of the two shared columns, and 319 is expected, which leaves two
    // pixels over. At 300 pixels the same sum gives 59, but 60 is expected as the least width.
    // Template columns depend on the scale alone.
    const Caso casi[] = {
        {9, false, 1000, 1.0, {0, 40, 60, 319, 319, 80, 180, 0, 0}},
        // The opening list hides its EXPORT state and lock columns.
        {8, false, 1000, 1.0, {0, 40, 60, 409, 409, 80, 0, 0}},
        {7, false, 1000, 1.0, {0, 40, 60, 319, 319, 80, 180}},
        {6, false, 600, 1.0, {0, 40, 60, 209, 209, 80}},
        // The client width is in pixels already: the list fits a scaled screen too.
        {9, false, 1500, 1.5, {0, 60, 90, 479, 479, 120, 270, 0, 0}},
        {6, false, 300, 1.0, {0, 40, 60, 60, 60, 80}},
        {3, true, 800, 1.0, {0, 40, 300}},
        {3, true, 800, 2.0, {0, 80, 600}},
    };
    for (const Caso& c : casi) {
        const W w = zan::LarghezzeColonneOfferte(c.colonne, c.modoTemplate, c.larghezza, c.scala);
        EXPECT_EQ(w, c.attese) << c.colonne << " " << c.larghezza << " " << c.scala;
        // Narrow lists are left out because the fixed columns do not shrink: at 300 pixels they
        // still take 180. Template widths do not follow the window at all.
        if (!c.modoTemplate && c.larghezza >= 600) {
            EXPECT_LE(std::accumulate(w.begin(), w.end(), 0), c.larghezza);
        }
    }
}

} // namespace
} // namespace zantest
