// The automatic test run without windows: the database run over the staged
// test offers stores one row per machine and velocity with its sections and
// panels (checked against golden dumps), selects its unit rows as the run
// record asks, derives the flow from the face when asked, stores nothing
// without the save flag, leaves no test behind when a write fails, and says
// why it cannot run; the current-unit run over every size stops after the
// machine the profile names.
#include "reports/TestRunner.h"
#include "components/coilcalc/CalcDllComponent.h"
#include "components/coilcalc/CoilComponent.h"
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "platform/db/Database.h"
#include "platform/gdi/Printing.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "tests/casing/StagedLine.h"
#include "tests/sections/FanStandIns.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

using namespace zan;
using namespace zantest;

namespace {

// Gives each test a unit that can be calculated, a scratch results database and scratch test
// offers. The members are public because the table of cases further down holds lambdas that reach
// them through a reference to this class.
class TestRunner : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(linea_.Apri(1));
        ASSERT_TRUE(ventilatori_.Lega());
        // The coils calculate through the staged coil library.
        QString perche;
        auto bobine = coilcalc::CCalcDllComponent::Carica(stage(QString()), perche);
        ASSERT_TRUE(bobine) << perche.toStdString();
        // The component in use before is kept, since it is global to the process. TearDown puts it
        // back, so tests that follow do not calculate with this one.
        precedente_ = coilcalc::SetCoilComponent(std::move(bobine));
        text::SetArchiveFolder(stage(QStringLiteral("archivi")));
        // The tests compare message texts, so the language is fixed.
        ASSERT_TRUE(::theTextTable.Open(QStringLiteral("English"), 0));
        const QDir d(dir_.path());
        ASSERT_TRUE(d.mkpath(QStringLiteral("TEST")) && d.mkpath(QStringLiteral("docs")));
        risultati_ = d.filePath(QStringLiteral("testDB.mdb"));
        ASSERT_TRUE(Copia(QStringLiteral("archivi/testDB.mdb"), risultati_));
        // PercorsoOfferteTest() looks for the offers in the test folder, so the copy goes there
        // under its own name.
        ASSERT_TRUE(Copia(QStringLiteral("archivi/TEST/offertetest.mdb"),
                          d.filePath(QStringLiteral("TEST/offertetest.mdb"))));
        offerta_ = std::make_unique<COffer>(std::make_shared<CImpostazioniFisse>(dir_.path()));
        offerta_->TestMode = true;
        contesto_.offerta = offerta_.get();
        contesto_.percorsoRisultati = risultati_;
        contesto_.cartellaDocumenti = d.filePath(QStringLiteral("docs"));
        contesto_.company = 1;
        contesto_.versione = QStringLiteral("Zan test");
        contesto_.utente = QStringLiteral("collaudo");
        // Nine different texts, "1.0.0" to "1.0.8", so that a version stored in the wrong column
        // would show.
        for (int i = 0; i < 9; ++i)
            contesto_.versioniDll[i] = QStringLiteral("1.0.%1").arg(i);
        cartellaTest_ = d.filePath(QStringLiteral("TEST"));
        run_.m_strPathTest = cartellaTest_;
    }
    void TearDown() override {
        // Undoes the process-wide changes of SetUp: coil component, text table and archive folder.
        coilcalc::SetCoilComponent(std::move(precedente_));
        ::theTextTable.Close();
        text::SetArchiveFolder(QString());
    }
    static bool Copia(const QString& staged, const QString& to) {
        return QFile::copy(stage(staged), to) &&
               QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    bool Sql(const QString& file, const QString& sql) {
        // Uses a connection of its own that is closed on return, so the change is in place and the
        // file released before the run opens it.
        db::Database db;
        return db.open(file, db::Access::ReadWrite) && db.exec(sql);
    }
    QString OfferteTest() const { return PercorsoOfferteTest(cartellaTest_); }
    // One value of the results database.
    QString Valore(const QString& sql, const QVariantList& params = {}) {
        db::Database db;
        // A file that does not open and a query without a row give texts of their own, which no
        // expected number can equal by chance.
        if (!db.open(risultati_, db::Access::ReadOnly)) return QStringLiteral("<closed>");
        db::Statement st = db.prepare(sql);
        if (!st.isValid() || !st.bindAll(params) || !st.next()) return QStringLiteral("<none>");
        return st.toText(1);
    }
    QString Dump(int idTest) {
        CDataSource ds(QStringLiteral("dsDumpTestRun"), QStringLiteral("testDB.mdb"), db::Access::ReadOnly);
        CDBOfferte cmd;
        // An empty dump on failure cannot match a golden file that holds rows.
        if (!OpenDataSource(risultati_, ds, {}, {}) || !cmd.OpenConnection(ds)) return {};
        const QString out = DumpRisultatiTest(cmd, idTest);
        ds.Close();
        return out;
    }
    int Esegui() { return EseguiTestDatabase(contesto_, run_); }

    QTemporaryDir dir_;
    StagedLine linea_;
    VentilatoriStaged ventilatori_;
    ScopedRecordingNotifier note_;
    std::unique_ptr<COffer> offerta_;
    ContestoTestRun contesto_;
    infoTestRun run_;
    QString risultati_, cartellaTest_;
    std::unique_ptr<coilcalc::ICoilComponent> precedente_;
};

struct Progresso : ITestRunProgresso {
    QStringList testi;
    // Keeps the progress texts in order. They name each unit as offer and row, which shows what
    // the run selected.
    void SetTestoProgresso(const QString& t) override { testi << t; }
};

TEST_F(TestRunner, DatabaseRunStoresEveryMachineAtEveryVelocity) {
    struct Caso {
        const char* golden;
        bool tutteGrandezze;
        int riga;
    };
    const Caso casi[] = {
        {"tests/reports/golden/testrun_db.txt", false, 0},
        // Every size of the series, for one unit row.
        {"tests/reports/golden/testrun_db_grandezze.txt", true, 1001},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.golden);
        // A run writes its results into the record, so each case starts from a fresh one and sets
        // the folder again.
        run_ = infoTestRun{};
        run_.m_strPathTest = cartellaTest_;
        run_.m_bSalvaTest = run_.m_bVerifica = true;
        run_.m_dVelMin = 2.0;
        run_.m_dVelMax = 2.5;
        run_.m_bTutteGrandezze = c.tutteGrandezze;
        run_.m_nIdRigaOfferta = c.riga;
        ASSERT_EQ(Esegui(), 1) << note_->texts().join(u'\n').toStdString();
        // Test 2 is the valid one in the staged database, and a new test has to get a higher id.
        EXPECT_EQ(run_.m_nIdTestValido, 2);
        ASSERT_GT(run_.m_nIdTest, 2);
        EXPECT_EQ(Valore(QStringLiteral("SELECT IDCLIENTE || '|' || IDPROGRAMMA || '|' || VERSIONE || '|' || "
                                        "CLIENTE || '|' || STATUS FROM [TEST MAIN] WHERE IDTEST = ?"),
                         {run_.m_nIdTest}),
                  QStringLiteral("72|1|Zan test|1|0"));
        // The first and the last of the nine versions side by side, "1.0.0" followed by "1.0.8".
        // Together they show that the list is stored from end to end.
        EXPECT_EQ(Valore(QStringLiteral("SELECT VERDBM || VEREBM FROM [TEST ROWS] WHERE IDTEST = ?"),
                         {run_.m_nIdTest}),
                  QStringLiteral("1.0.01.0.8"));
        const QString dump = Dump(run_.m_nIdTest);
        EXPECT_TRUE(matchesGolden(dump.toUtf8(), QLatin1String(c.golden)));
        // The unit is given back its test offers database and flags.
        EXPECT_EQ(offerta_->ConnessioneTest(), nullptr);
        EXPECT_FALSE(offerta_->DatabaseTest);
        EXPECT_FALSE(offerta_->ModoTemplate);
        EXPECT_FALSE(offerta_->PortataDaBatteriaTest);
    }
}

TEST_F(TestRunner, UnitRowsAreSelectedAsTheRecordAsks) {
    struct Caso {
        const char* nome;
        // First offer, unit row and last offer, with 0 for a field that is not given.
        int da, riga, a;
        QStringList righe;
    };
    // Row 1005 belongs to offer 103, beyond the last offer 102, so nothing is selected. The run
    // still returns 1 and stores a test without machines. Row 1003 with the range up to 105 is
    // found under its own offer 102.
    const Caso casi[] = {
        {"row alone: under the first offer", 0, 1002, 0, {"ID 101-1002"}},
        {"row with a range: under its own offer", 0, 1003, 105, {"ID 102-1003"}},
        {"row whose offer is beyond the range: skipped", 0, 1005, 102, {}},
        {"first offer alone", 102, 0, 0, {"ID 102-1003"}},
        {"first and last", 101, 0, 102, {"ID 101-1001", "ID 101-1002", "ID 102-1003"}},
        {"last alone", 0, 0, 102, {"ID 101-1001", "ID 101-1002", "ID 102-1003"}},
        {"none: every offer", 0, 0, 0, {"ID 101-1001", "ID 101-1002", "ID 102-1003", "ID 103-1005"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Progresso progresso;
        run_ = infoTestRun{};
        run_.m_strPathTest = cartellaTest_;
        run_.m_bSalvaTest = true;
        run_.m_nIdOffertaDa = c.da;
        run_.m_nIdRigaOfferta = c.riga;
        run_.m_nIdOffertaA = c.a;
        run_.m_pDlg = &progresso;
        ASSERT_EQ(Esegui(), 1);
        EXPECT_EQ(progresso.testi, c.righe);
        // No velocity range is set, so each selected unit is stored once and the number of rows
        // equals the number of progress texts.
        const int attese = int(c.righe.size());
        EXPECT_EQ(
            Valore(QStringLiteral("SELECT COUNT(*) FROM [TEST ROWS] WHERE IDTEST = ?"), {run_.m_nIdTest}),
            QString::number(attese));
    }
}

TEST_F(TestRunner, VelocitiesFlowsAndTheSaveFlag) {
    const QString prima = Valore(QStringLiteral("SELECT COUNT(*) FROM [TEST MAIN]"));
    // The lowest velocity above the highest: the unit is loaded, nothing stored.
    run_.m_bSalvaTest = true;
    run_.m_nIdRigaOfferta = 1001;
    // 2.6 is already above 2.5, so there is no velocity to calculate. The test's own row is still
    // made, which the count at the end relies on.
    run_.m_dVelMin = 2.6;
    run_.m_dVelMax = 2.5;
    ASSERT_EQ(Esegui(), 1) << note_->texts().join(u'\n').toStdString();
    EXPECT_EQ(offerta_->IDOfferRighe, 1001);
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM [TEST ROWS] WHERE IDTEST = ?"), {run_.m_nIdTest}),
              QStringLiteral("0"));

    // The flow from the face: a passage of 1000 x 800 mm at 2.5 m/s.
    ASSERT_TRUE(Sql(OfferteTest(), QStringLiteral("UPDATE OFFERTE_RIGHE SET Alt1 = 800, Base1 = 1000 WHERE "
                                                  "IDOFFERRIGHE = 1001")));
    run_ = infoTestRun{};
    run_.m_strPathTest = cartellaTest_;
    run_.m_bSalvaTest = run_.m_bPortataDaBatteria = true;
    run_.m_nIdRigaOfferta = 1001;
    ASSERT_EQ(Esegui(), 1);
    // 1.0 m x 0.8 m is 0.8 m2; at 2.5 m/s that gives 2 m3/s, and times 3600 it is 7200 m3/h.
    EXPECT_EQ(Valore(QStringLiteral("SELECT PORTATA FROM [TEST ROWS] WHERE IDTEST = ?"), {run_.m_nIdTest}),
              QStringLiteral("7200"));

    // Without the save flag: no test row, the valid test still looked up.
    const QString dopo = Valore(QStringLiteral("SELECT COUNT(*) FROM [TEST MAIN]"));
    run_ = infoTestRun{};
    run_.m_strPathTest = cartellaTest_;
    run_.m_bVerifica = true;
    ASSERT_EQ(Esegui(), 1);
    EXPECT_EQ(run_.m_nIdTest, -1);
    EXPECT_EQ(run_.m_nIdTestValido, 2);
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM [TEST MAIN]")), dopo);
    // The first two runs each added a test, the one without machines included, and the third added
    // none.
    EXPECT_EQ(dopo.toInt(), prima.toInt() + 2);
    EXPECT_TRUE(note_->texts().isEmpty()) << note_->texts().join(u'\n').toStdString();
}

TEST_F(TestRunner, AFailedWriteLeavesNoTestBehind) {
    const QString test = Valore(QStringLiteral("SELECT COUNT(*) FROM [TEST MAIN]"));
    const QString righe = Valore(QStringLiteral("SELECT COUNT(*) FROM [TEST ROWS]"));
    // Refuses the panels of a machine, so the run fails while it is storing. The counts taken
    // before show whether anything written up to that point was left.
    ASSERT_TRUE(
        Sql(risultati_, QStringLiteral("CREATE TRIGGER rifiuta BEFORE INSERT ON [TEST ROWS - PANNELLI] "
                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    run_.m_bSalvaTest = true;
    run_.m_dVelMin = 2.0;
    run_.m_dVelMax = 2.5;
    EXPECT_EQ(Esegui(), 0);
    // The id is set back too. A caller that finds the save flag with -1 knows that no test was
    // kept.
    EXPECT_EQ(run_.m_nIdTest, -1);
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM [TEST MAIN]")), test);
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM [TEST ROWS]")), righe);
    // The staged tests have ids up to 2, so a higher one could only come from this run.
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM [TEST ROWS - SEZIONI] WHERE IDTEST > 2")),
              QStringLiteral("0"));
    ASSERT_FALSE(note_->texts().isEmpty());
    EXPECT_TRUE(note_->texts().last().contains(QLatin1String("The test was not saved")))
        << note_->texts().join(u'\n').toStdString();
    EXPECT_EQ(offerta_->ConnessioneTest(), nullptr);
}

// An error raised by the calculation in the middle of the run ends it as a
// failed write does: 0, nothing of the run kept, the unit given back.
TEST_F(TestRunner, AnErrorRaisedLeavesNoTestBehind) {
    struct Ambiente : CAmbienteTestSenzaViste {
        // The error is raised at the second step, so the first has already gone through and there
        // is something to undo.
        int passi = 0;
        void AggiornaProprieta(COffer&) override {
            if (++passi == 2) throw std::runtime_error("calculation error");
        }
    };
    Ambiente ambiente;
    // The context holds only a pointer, so the object has to last as long as the runs that use it.
    contesto_.ambiente = &ambiente;
    const QString test = Valore(QStringLiteral("SELECT COUNT(*) FROM [TEST MAIN]"));
    const QString righe = Valore(QStringLiteral("SELECT COUNT(*) FROM [TEST ROWS]"));
    run_.m_bSalvaTest = run_.m_bPortataDaBatteria = true;
    run_.m_dVelMin = 2.0;
    run_.m_dVelMax = 2.5;
    // Starts at a value other than 0, so the check below shows that the call returned 0 instead of
    // being left by the exception.
    int esito = -1;
    EXPECT_NO_THROW(esito = Esegui());
    EXPECT_EQ(esito, 0);
    // Exactly two steps: the run did not go on with the next velocity or unit after the error.
    EXPECT_EQ(ambiente.passi, 2);
    EXPECT_EQ(run_.m_nIdTest, -1);
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM [TEST MAIN]")), test);
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM [TEST ROWS]")), righe);
    EXPECT_EQ(offerta_->ConnessioneTest(), nullptr);
    EXPECT_FALSE(offerta_->DatabaseTest);
    EXPECT_FALSE(offerta_->ModoTemplate);
    EXPECT_FALSE(offerta_->PortataDaBatteriaTest);
}

TEST_F(TestRunner, MissingDatabasesAndNoOffersAreSaid) {
    struct Caso {
        const char* nome;
        // Spoils one thing just before the run. It gets the fixture, so it can change the files as
        // well as the run's record.
        std::function<void(TestRunner&)> prepara;
        const char* testo;
    };
    const Caso casi[] = {
        {"no results database", [](TestRunner& t) { QFile::remove(t.risultati_); }, "testDB.mdb"},
        {"no test offers database", [](TestRunner& t) { QFile::remove(t.OfferteTest()); },
         "Unable to open OFFERTE TEST MDB"},
        {"no offer",
         [](TestRunner& t) { ASSERT_TRUE(t.Sql(t.OfferteTest(), QStringLiteral("DELETE FROM OFFERTE"))); },
         "No offer saved to run the test on"},
        // A unit row under an offer that is not there: the run ends, its test row goes.
        {"a unit row that cannot be loaded",
         [](TestRunner& t) {
             // The row points to offer 999, which does not exist. With the last offer set to 1000
             // it still lies within the range, so it is not skipped and the load has to fail.
             ASSERT_TRUE(
                 t.Sql(t.OfferteTest(),
                       QStringLiteral("UPDATE OFFERTE_RIGHE SET IDOffer = 999 WHERE IDOFFERRIGHE = 1005")));
             t.run_.m_nIdRigaOfferta = 1005;
             t.run_.m_nIdOffertaA = 1000;
         },
         "Error loading the offer"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Both files are replaced before each case, since the case before deleted or changed one.
        // QFile::copy does not overwrite, so they are removed first.
        QFile::remove(risultati_);
        QFile::remove(OfferteTest());
        ASSERT_TRUE(Copia(QStringLiteral("archivi/testDB.mdb"), risultati_));
        ASSERT_TRUE(Copia(QStringLiteral("archivi/TEST/offertetest.mdb"), OfferteTest()));
        note_->clear();
        const QString test = Valore(QStringLiteral("SELECT COUNT(*) FROM [TEST MAIN]"));
        run_ = infoTestRun{};
        run_.m_strPathTest = cartellaTest_;
        run_.m_bSalvaTest = true;
        // Runs after the record has been reset, because the last case sets fields in it.
        c.prepara(*this);
        EXPECT_EQ(Esegui(), 0);
        EXPECT_EQ(run_.m_nIdTest, -1);
        // The load's own report may come first; the run's message ends it.
        ASSERT_FALSE(note_->texts().isEmpty());
        EXPECT_TRUE(note_->texts().last().contains(QLatin1String(c.testo)))
            << note_->texts().join(u'\n').toStdString();
        // In the first case the results database is the file that was removed, so there is nothing
        // to count.
        if (QFileInfo::exists(risultati_)) {
            EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM [TEST MAIN]")), test);
        }
    }
}

// The run's messages are the program's own texts in Italian too: the ones
// that are English there stay English.
TEST_F(TestRunner, MessagesInItalian) {
    ::theTextTable.Close();
    ASSERT_TRUE(::theTextTable.Open(QStringLiteral("Italiano"), 0));
    const std::pair<qint32, const char*> testi[] = {
        {53100, "PDF printer not active. Operation aborted"},
        {53101, "Unable to open OFFERTE TEST MDB"},
        {53102, "Nessuna offerta salvata per effettuare il test. Operazione annullata"},
        {53103, "Errore in salvataggio nuovo test."},
        {53104, "Errore nel caricamento dell'offerta"},
        {53106, "Can't open selected template"},
    };
    // The fallback is empty, so a text missing from the table shows up as a mismatch.
    for (const auto& [id, testo] : testi)
        EXPECT_EQ(::theTextTable.TextOr(id, QString()).toStdString(), testo) << id;
}

// The current offer's documents: nothing for a unit without sections, a
// message without the PDF printer, else the offer's test folders made and
// the documents made on the test database.
TEST_F(TestRunner, CurrentOfferRunNeedsSectionsAndThePdfPrinter) {
    struct Ambiente : CAmbienteTestSenzaViste {
        bool pronta = true;
        // Filled by each call, so its length also tells how often documents were asked for.
        QList<bool> documenti; // the test-database flag at each call
        bool StampantePdfPronta() const override { return pronta; }
        bool DocumentiOffertaCorrente(COffer& o) override {
            documenti << o.DatabaseTest;
            return true;
        }
    };
    Ambiente ambiente;
    contesto_.ambiente = &ambiente;
    const QString cartella = contesto_.cartellaDocumenti + QStringLiteral("/TEST/CL1/OFFERID101/");
    run_.m_bStampaDocOfferta = true;
    // Leaves a unit without sections. The run then ends without a message and without documents,
    // but the company's folder has been made by that time.
    offerta_->InitMacchina(true);
    EXPECT_EQ(EseguiTest(contesto_, run_), 0);
    EXPECT_TRUE(note_->texts().isEmpty()) << note_->texts().join(u'\n').toStdString();
    EXPECT_TRUE(ambiente.documenti.isEmpty());
    EXPECT_TRUE(QFileInfo(contesto_.cartellaDocumenti + QStringLiteral("/TEST/CL1")).isDir());

    // A unit of the test offers, loaded by a run.
    infoTestRun carica;
    carica.m_strPathTest = cartellaTest_;
    // Loads the unit as a side effect of a database run. The save flag is off, so no test is
    // stored.
    carica.m_nIdRigaOfferta = 1001;
    ASSERT_EQ(EseguiTestDatabase(contesto_, carica), 1);
    ASSERT_GT(offerta_->GetNumSezioni(), 0);
    ambiente.pronta = false;
    EXPECT_EQ(EseguiTest(contesto_, run_), 0);
    ASSERT_EQ(note_->texts().size(), 1);
    EXPECT_EQ(note_->texts().front(), QStringLiteral("PDF printer not active. Operation aborted"));
    EXPECT_TRUE(ambiente.documenti.isEmpty());
    // The printer is checked before the offer's folders are made, so a refused run leaves no empty
    // ones behind.
    EXPECT_FALSE(QFileInfo::exists(cartella + QStringLiteral("PDF")));

    ambiente.pronta = true;
    // This run returns 0 when it succeeds as well, as it stores no test. What it did is read from
    // the recorded calls and the folders.
    EXPECT_EQ(EseguiTest(contesto_, run_), 0);
    EXPECT_EQ(ambiente.documenti, QList<bool>{true});
    for (const char* sotto : {"DWG", "PDF"})
        EXPECT_TRUE(QFileInfo(cartella + QLatin1String(sotto)).isDir()) << sotto;
    EXPECT_EQ(offerta_->CartellaOutputTest, cartella);
    // The flag was on while the documents were made, as the recorded value shows, and is off again
    // afterwards.
    EXPECT_FALSE(offerta_->DatabaseTest);
}

// The current unit in every size: the machines in number order, stopping
// after the series and machine the profile names.
TEST_F(TestRunner, CurrentUnitRunStopsAfterTheNamedMachine) {
    struct Ambiente : CAmbienteTestSenzaViste {
        QList<int> macchine;
        void Suggerimento(COffer& o, int hint, int) override {
            // Counts a machine at one kind of notice only, so each size appears once in the list.
            if (hint == 3) macchine << o.IDMacchina;
        }
    };
    struct Caso {
        int stop;
        QList<int> macchine;
    };
    // The run ends with the first machine whose number reaches the limit. With 16 the list 5, 9,
    // 13 goes on to 17, as no machine 16 comes up; with 9 it ends at 9 itself.
    const Caso casi[] = {{16, {5, 9, 13, 17}}, {9, {5, 9}}};
    for (const Caso& c : casi) {
        ScopedConfigHome home;
        Profile profile(QDir(home.path()).filePath(QStringLiteral("p.ini")));
        // 16 is the value used when the profile names none, so that case writes nothing and checks
        // the default.
        if (c.stop != 16) {
            ASSERT_TRUE(profile.WriteProfileString(
                QStringLiteral("Options"), QStringLiteral("TestStopMacchina"), QString::number(c.stop)));
            // The PDF printer named as the program's texts write it.
            ASSERT_TRUE(profile.WriteProfileString(QStringLiteral("Options"),
                                                   QStringLiteral("TestPdfPrinter"),
                                                   QStringLiteral("MORVA PDF PRINTER 400")));
        }
        contesto_.LeggiProfilo(profile);
        // By default and by that name: the program's PDF printer, which prints.
        EXPECT_EQ(contesto_.stampantePdf, thePdfPrinterName);
        EXPECT_TRUE(PrinterExists(contesto_.stampantePdf));
        Ambiente ambiente;
        contesto_.ambiente = &ambiente;
        offerta_->InitMacchina(true);
        // Set after InitMacchina(), and before the run, which goes through the sizes of this
        // series.
        offerta_->Serie = 1;
        run_ = infoTestRun{};
        run_.m_bMacchinaCorrente = run_.m_bTutteGrandezze = true;
        EXPECT_EQ(EseguiTest(contesto_, run_), 0);
        EXPECT_EQ(ambiente.macchine, c.macchine) << c.stop;
        EXPECT_FALSE(offerta_->DatabaseTest);
        EXPECT_FALSE(offerta_->PortataDaBatteriaTest);
    }
}

// The price-detail PDF of each pass lands in its offer's test folder under
// the name the test dialog's comparison looks for.
TEST_F(TestRunner, PriceDetailPdfIsNamedForTheComparison) {
    // The same rule as for the current PDF's name in the comparison: the user's name, the letters
    // for the number, then offer, row and flow.
    EXPECT_EQ(NomePdfDettaglioTest(QStringLiteral("u"), 27, 101, 1001, 5000),
              QStringLiteral("uAADettaglioPrezzi101-1001-5000.PDF"));
    run_.m_nIdRigaOfferta = 1001;
    run_.m_bCreaPdfDettaglio = true;
    ASSERT_EQ(Esegui(), 1) << note_->texts().join(u'\n').toStdString();
    // The first pass has the letter A after the user's name "collaudo". The folder is made of
    // company 1 and offer 101.
    const QString pdf = contesto_.cartellaDocumenti +
                        QStringLiteral("/TEST/CL1/OFFERID101/PDF/collaudoADettaglioPrezzi101-1001-5000.PDF");
    // size() is 0 for a file that does not exist, so this one check covers both a missing and an
    // empty PDF.
    EXPECT_TRUE(QFileInfo(pdf).size() > 0) << pdf.toStdString();
    EXPECT_EQ(offerta_->UltimoPdfDettaglio, pdf);
}

} // namespace
