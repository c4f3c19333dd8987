// The main frame's regression-test handlers: the test command and its
// enabling rule, the export message, the run message on scratch copies of
// the staged test databases and the section pane's repaint.
#include "app/ZanApp.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "platform/profile/Profile.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "reports/TestRun.h"
#include "tests/ui/FrameFixture.h"
#include "ui/ZanDoc.h"
#include "ui/views/CommandTable.h"
#include "ui/views/MainFrame.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zan;
using zantest::FrameFixture;

namespace {

class FrameTestRun : public FrameFixture {
public:
    bool enabled(int id) {
        frame->Commands().UpdateAll();
        return frame->Commands().Action(id)->isEnabled();
    }
    Profile& profile() { return frame->profile(); }
    QString said() { return program.messages->texts().join(u'\n'); }

    // Scratch copies of the staged results and test offers databases, the
    // results database named in the profile; the test offers' folder.
    void TestDatabases() {
        ASSERT_TRUE(dir.isValid());
        const QDir d(dir.path());
        ASSERT_TRUE(d.mkpath(QStringLiteral("TEST")));
        risultati = d.filePath(QStringLiteral("risultati.mdb"));
        cartellaTest = d.filePath(QStringLiteral("TEST"));
        for (const auto& [da, a] : {std::pair{"archivi/testDB.mdb", risultati},
                                    std::pair{"archivi/TEST/offertetest.mdb",
                                              d.filePath(QStringLiteral("TEST/offertetest.mdb"))}}) {
            ASSERT_TRUE(QFile::copy(zantest::stage(QLatin1String(da)), a));
            QFile::setPermissions(a, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        ASSERT_TRUE(profile().WriteProfileString(QStringLiteral("Path"), QLatin1String(kChiaveDatabaseTest),
                                                 risultati));
        offer().TestMode = true;
    }
    QTemporaryDir dir;
    QString risultati, cartellaTest;
};

TEST_F(FrameTestRun, TestCommandNeedsTheKeyAndInternalUse) {
    int aperture = 0;
    frame->m_testDialog = [&aperture](CMainFrame&) {
        ++aperture;
        return 0;
    };
    struct Caso {
        int keytest, usoInterno;
        bool testAperto;
        bool abilitato;
        int aperture;
    };
    const Caso casi[] = {
        {0, 1, true, true, 0}, // without KEYTEST the command does nothing
        {1, 1, true, true, 1},
        {1, 0, true, false, 1}, // internal use 0: disabled even with the test offers open
        {1, 1, false, false, 1},
    };
    for (const Caso& c : casi) {
        aperture = 0;
        profile().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("KEYTEST"), c.keytest);
        profile().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Uso interno"), c.usoInterno);
        program.app->m_bTestDbOpen = c.testAperto;
        EXPECT_EQ(enabled(32883), c.abilitato) << c.keytest << c.usoInterno << c.testAperto;
        frame->OnTest();
        EXPECT_EQ(aperture, c.aperture) << c.keytest << c.usoInterno << c.testAperto;
    }
}

TEST_F(FrameTestRun, ExportAndRepaintMessagesAnswerOne) {
    program.messages->clear(); // what start-up said
    for (LParam l : {LParam(0), LParam(2), LParam(-1)})
        EXPECT_EQ(messageBus().send(msg::TestExport, 0, l), 1) << l;
    EXPECT_TRUE(said().isEmpty()) << said().toStdString();
    EXPECT_EQ(messageBus().send(msg::RepaintSectionPane, 0, 0), 1);
}

// The run message on the current offer's frame: the database run over a
// scratch copy of the test offers, stored in a scratch results database.
TEST_F(FrameTestRun, RunMessageStoresTheTestOffers) {
    ASSERT_NO_FATAL_FAILURE(TestDatabases());
    infoTestRun run;
    run.m_bSalvaTest = run.m_bVerifica = true;
    run.m_strPathTest = cartellaTest;
    EXPECT_EQ(messageBus().send(msg::RunTest, 0, LParam(&run)), 1) << said().toStdString();
    EXPECT_EQ(run.m_nIdTestValido, 2);
    ASSERT_GT(run.m_nIdTest, 2);
    db::Database db;
    ASSERT_TRUE(db.open(risultati, db::Access::ReadOnly));
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT COUNT(*), SUM(PREZZO > 0), SUM(ISVALIDSTATUS) FROM [TEST ROWS] WHERE IDTEST = ?"));
    ASSERT_TRUE(st.bindAll({run.m_nIdTest}) && st.next());
    EXPECT_EQ(st.toInt(1), 4);
    EXPECT_EQ(st.toInt(2), 4) << said().toStdString();
    EXPECT_EQ(st.toInt(3), 4);
    EXPECT_FALSE(offer().DatabaseTest);
    EXPECT_FALSE(offer().ModoTemplate);
}

// Message 1117: a unit of a test offers database loaded for inspection and
// priced; the program's test offers and the unit's flags given back after.
TEST_F(FrameTestRun, OpenTestDatabaseLoadsTheChosenUnit) {
    struct Dialogo : IDialogoTest {
        int progetto = 0, uta = 0;
        QString cartella;
        int IdProgetto() const override { return progetto; }
        int IdUta() const override { return uta; }
        QString PercorsoTest() const override { return cartella; }
        void SetTestoProgresso(const QString&) override {}
    };
    ASSERT_TRUE(dir.isValid());
    const QString file = QDir(dir.path()).filePath(QStringLiteral("offertetest.mdb"));
    ASSERT_TRUE(QFile::copy(zantest::stage(QStringLiteral("archivi/TEST/offertetest.mdb")), file));
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    struct Caso {
        const char* nome;
        bool cartellaGiusta;
        int riga;
        LResult esito;
        const char* messaggio; // null: nothing said
    };
    const Caso casi[] = {
        {"no test offers database", false, 1001, 0, "Unable to open OFFERTE TEST MDB"},
        {"a unit row that is not there", true, 9999, -1, "Can't open selected template"},
        {"a unit row", true, 1001, -1, nullptr},
    };
    offer().TestMode = true;
    // The program's test offers, which the frame gives the unit first.
    CDBCmdBase* const prima = &program.app->m_dbOfferteTest;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        program.messages->clear();
        Dialogo dlg;
        dlg.progetto = 101;
        dlg.uta = c.riga;
        dlg.cartella = c.cartellaGiusta ? dir.path() : QDir(dir.path()).filePath(QStringLiteral("none"));
        EXPECT_EQ(messageBus().send(msg::OpenTestDatabase, 0, LParam(&dlg)), c.esito);
        if (c.messaggio)
            EXPECT_TRUE(said().contains(QLatin1String(c.messaggio))) << said().toStdString();
        else
            EXPECT_TRUE(said().isEmpty()) << said().toStdString();
        if (!c.messaggio) {
            EXPECT_EQ(offer().IDOffer, 101);
            EXPECT_EQ(offer().IDOfferRighe, 1001);
            EXPECT_GT(offer().GetNumSezioni(), 0);
            EXPECT_GT(CurrencyToDouble(offer().PREZZO_LISTINO), 0);
        }
        EXPECT_FALSE(offer().DatabaseTest);
        EXPECT_FALSE(offer().ModoTemplate);
        EXPECT_EQ(offer().ConnessioneTest(), prima);
    }
}

// The offer and price-detail PDFs of a pass are printed on the program's PDF
// printer into the offer's test folder, named for the unit row and its flow,
// without a word: the run is unattended.
TEST_F(FrameTestRun, RunMessagePrintsTheOfferPdfIntoTheTestFolder) {
    ASSERT_NO_FATAL_FAILURE(TestDatabases());
    program.messages->clear();
    infoTestRun run;
    run.m_bCreaPdfOfferta = run.m_bCreaPdfDettaglio = true;
    run.m_nIdRigaOfferta = 1001;
    run.m_strPathTest = cartellaTest;
    EXPECT_EQ(messageBus().send(msg::RunTest, 0, LParam(&run)), 1) << said().toStdString();
    EXPECT_TRUE(said().isEmpty()) << said().toStdString();
    const QDir pdf(QDir(program.app->m_strDocPath).filePath(QStringLiteral("TEST/CL1/OFFERID101/PDF")));
    for (const char* nome : {"*OFFER101-1001-*.PDF", "*DettaglioPrezzi101-1001-*.PDF"}) {
        const QStringList fatti = pdf.entryList({QLatin1String(nome)}, QDir::Files);
        EXPECT_EQ(fatti.size(), 1) << nome << " in " << pdf.path().toStdString();
    }
}

} // namespace
