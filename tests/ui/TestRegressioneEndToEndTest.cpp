// The regression test as a tester runs it, offscreen: the saved demo offer
// added to a scratch test offers database from the test dialog, a run stored
// and judged, the new test made the valid one, one price of the price list
// raised, and a second run judged negative with the price cells of the
// changed machines coloured.
#include "app/ZanApp.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "platform/db/Database.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "reports/TestJudgement.h"
#include "reports/TestRun.h"
#include "reports/views/ReportPreview.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/StoredUnitFixture.h"
#include "ui/ZanDoc.h"
#include "ui/views/MainFrame.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zan;
using zantest::StoredUnitFixture;

namespace {

class TestRegressione : public StoredUnitFixture {
public:
    void TearDown() override {
        SetReportDialogRunner({});
        CPrezzi::SetDatabases(std::nullopt, std::nullopt);
        StoredUnitFixture::TearDown();
    }
    Profile& profile() { return frame->profile(); }
    static bool copia(const QString& staged, const QString& a) {
        return QFile::copy(zantest::stage(staged), a) &&
               QFile::setPermissions(a, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // The test dialog opened by the test command, with a script.
    void dialogo(const std::function<void(QDialog&)>& script) {
        int aperti = 0;
        SetReportDialogRunner([&](QDialog& d, const QString& nome) {
            if (nome != QStringLiteral("DlgAutoTestCommon")) return int(QDialog::Rejected);
            ++aperti;
            d.resize(1400, 640);
            script(d);
            return int(QDialog::Rejected);
        });
        frame->OnTest();
        EXPECT_EQ(aperti, 1);
    }
    static QCheckBox* chk(QDialog& d, int id) { return d.findChild<QCheckBox*>(QString::number(id)); }
    static void click(QDialog& d, int id) { d.findChild<QAbstractButton*>(QString::number(id))->click(); }
    static QString etichetta(QDialog& d) { return d.findChild<QLabel*>(QStringLiteral("10204"))->text(); }
    // The results grid's coloured cells, "R<row>C<column>", and the unit
    // rows of its rows.
    static QStringList colorate(QDialog& d) {
        auto* g = d.findChild<QTableWidget*>(QStringLiteral("10203"));
        QStringList out;
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c)
                if (g->item(r, c) && g->item(r, c)->background().style() != Qt::NoBrush)
                    out << QStringLiteral("%1C%2").arg(g->item(r, kColIdRiga - 1)->text()).arg(c + 1);
        return out;
    }
};

TEST_F(TestRegressione, AddRunValidateRaiseAPriceAndFindTheNegativeJudgement) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir d(dir.path());
    ASSERT_TRUE(d.mkpath(QStringLiteral("TEST")));
    const QString risultati = d.filePath(QStringLiteral("risultati.mdb"));
    const QString prezzi = d.filePath(QStringLiteral("prezzi.mdb"));
    ASSERT_TRUE(copia(QStringLiteral("archivi/testDB.mdb"), risultati));
    ASSERT_TRUE(copia(QStringLiteral("archivi/TEST/offertetest.mdb"),
                      d.filePath(QStringLiteral("TEST/offertetest.mdb"))));
    ASSERT_TRUE(copia(QStringLiteral("archivi/prezzi.mdb"), prezzi));
    // The validation archives the run's documents in the client's results
    // folder: a scratch one, never the build's program folder.
    {
        db::Database r;
        ASSERT_TRUE(r.open(risultati, db::Access::ReadWrite));
        ASSERT_TRUE(r.exec(QStringLiteral("UPDATE [ELENCO CLIENTI PER TEST] SET PATHTESTRESULT = '") +
                           d.filePath(QStringLiteral("RISULTATI")) + QStringLiteral("'")));
    }
    profile().WriteProfileString(QStringLiteral("Path"), QLatin1String(kChiaveDatabaseTest), risultati);
    profile().WriteProfileString(QStringLiteral("Path"), QStringLiteral("OFFERTETESTPATH"),
                                 d.filePath(QStringLiteral("TEST")));
    profile().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("KEYTEST"), 1);
    profile().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Uso interno"), 1);
    program.app->m_bTestDbOpen = true;

    // The demo unit, priced and saved as the current offer.
    ASSERT_TRUE(BuildDemoUnit(offer(), zantest::demo::kTaglio050, 7));
    ASSERT_TRUE(offer().SaveOfferta()) << said().toStdString();
    program.messages->clear();

    QStringList prima;
    dialogo([&](QDialog& dlg) {
        // Added to the test offers (the question answered Yes).
        click(dlg, 10202);
        EXPECT_TRUE(
            said().contains(QStringLiteral("Confermare inserimento offerta corrente in database di TEST ?")))
            << said().toStdString();
        // A stored run, judged against the shipped valid test.
        chk(dlg, 10198)->setChecked(true);
        chk(dlg, 10195)->setChecked(true);
        program.messages->clear();
        click(dlg, 1);
        EXPECT_FALSE(etichetta(dlg).isEmpty());
        // The run just made is the current test: made the valid one.
        click(dlg, 10210);
        EXPECT_TRUE(said().contains(QStringLiteral("Si vuole rendere VALIDO il test")))
            << said().toStdString();
    });
    db::Database r;
    ASSERT_TRUE(r.open(risultati, db::Access::ReadOnly));
    auto valore = [&r](const QString& sql) {
        db::Statement st = r.prepare(sql);
        return st.isValid() && st.next() ? st.toText(1) : QStringLiteral("<none>");
    };
    const QString valido = valore(QStringLiteral("SELECT IDTEST FROM [TEST MAIN] WHERE STATUS = 1"));
    EXPECT_GT(valido.toInt(), 2);
    // The demo offer is one more machine of the new valid test.
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM [TEST ROWS] WHERE IDTEST = ") + valido),
              QStringLiteral("5"));

    // One price row of the price list raised by a tenth.
    {
        db::Database p;
        ASSERT_TRUE(p.open(prezzi, db::Access::ReadWrite));
        ASSERT_TRUE(p.exec(QStringLiteral(
            "UPDATE [COMPONENTI STRUTTURA] SET PREZZO = PREZZO * 1.1 WHERE CODICE = '5-1-1-1'")));
    }
    db::Database alzato, macchine;
    ASSERT_TRUE(alzato.open(prezzi, db::Access::ReadOnly));
    ASSERT_TRUE(macchine.open(zantest::stage(QStringLiteral("archivi/macchine.mdb")), db::Access::ReadOnly));
    CPrezzi::SetDatabases(alzato, macchine);

    dialogo([&](QDialog& dlg) {
        chk(dlg, 10198)->setChecked(true);
        chk(dlg, 10195)->setChecked(true);
        click(dlg, 1);
        EXPECT_EQ(etichetta(dlg),
                  QStringLiteral("Sono state riscontrate differenze. Risultato test: NEGATIVO"));
        // Every machine's price rose; nothing else changed.
        QStringList attese;
        auto* g = dlg.findChild<QTableWidget*>(QStringLiteral("10203"));
        for (int row = 0; row < g->rowCount(); ++row)
            attese << QStringLiteral("%1C%2").arg(g->item(row, kColIdRiga - 1)->text()).arg(kColPrezzo);
        EXPECT_EQ(g->rowCount(), 5);
        EXPECT_EQ(colorate(dlg), attese);
    });
    EXPECT_TRUE(unscriptedDialogs.isEmpty()) << unscriptedDialogs.join(u',').toStdString();
    EXPECT_TRUE(QFileInfo(d.filePath(QStringLiteral("RISULTATI/TEST") + valido)).isDir());
    EXPECT_FALSE(QFileInfo::exists(zantest::stage(QStringLiteral("archivi/TEST/RISULTATI"))));
}

} // namespace
