// The details of one machine of the regression test, on scratch copies of
// the staged results database: the valid test beside a chosen one, its
// marks and coloured cells, the rows of a side replaced on every load, a
// test without the machine, the marks' rules, the archived PDFs and their
// folder, the panel check and the section details.
#include "reports/TestDetails.h"
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "platform/ui/Notifier.h"
#include "reports/TestRun.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using namespace zan;

namespace {

// A scratch copy of the staged results database, open on a command object.
class Risultati : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = QDir(dir_.path()).filePath(QLatin1String(kNomeDatabaseTest));
        ASSERT_TRUE(QFile::copy(zantest::stage(QStringLiteral("archivi/testDB.mdb")), path_));
        ASSERT_TRUE(QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        ASSERT_TRUE(OpenDataSource(path_, ds_, {}, {}));
        ASSERT_TRUE(cmd_.OpenConnection(ds_));
        // A cost centre only the valid test has.
        exec(QStringLiteral("INSERT INTO [TEST TEMPI] (IDTEST, IDOFFER, IDRIGAOFFER, IDCC, MINUTI, COSTOLAV) "
                            "VALUES (2, 101, 1001, 30, 240, 160)"));
    }
    void exec(const QString& sql) { ASSERT_TRUE(cmd_.ExecuteSql(sql)) << sql.toStdString(); }
    // Every cell of a grid, rows by "\n", cells by "|", a coloured cell with "*".
    static QString dump(const GrigliaDettaglio& g) {
        QStringList righe;
        for (const auto& r : g.righe) {
            QStringList celle;
            for (const CellaDettaglio& c : r)
                celle << (c.diversa ? QStringLiteral("*") : QString()) + c.testo;
            righe << celle.join(u'|');
        }
        return righe.join(u'\n');
    }
    static int coloured(const CDettaglioTest& d) {
        int n = 0;
        for (int g = 0; g < 3; ++g)
            for (const auto& r : d.Griglia(TipoGriglia(g)).righe)
                for (const CellaDettaglio& c : r)
                    n += c.diversa;
        return n;
    }

    QTemporaryDir dir_;
    QString path_;
    CDataSource ds_{QStringLiteral("dsTestDetails"), QLatin1String(kNomeDatabaseTest), db::Access::ReadWrite};
    CDBOfferte cmd_;
};

TEST_F(Risultati, TheValidTestAsTheChosenOneMarksNothingAndLoadingItAgainAddsNoRows) {
    // Test 2 is the company's valid test and the newest that holds the
    // machine; a second pass of a run stored the machine again: the test is
    // listed once and its first row is the one shown.
    exec(QStringLiteral(
        "INSERT INTO [TEST ROWS] (IDTEST, IDOFFER, IDRIGAOFFER, PREZZO, PORTATA) VALUES (2, 101, "
        "1001, 99999, 6000)"));
    CDettaglioTest d(cmd_, 1, 101, 1001);
    ASSERT_TRUE(d.Inizializza());
    EXPECT_EQ(d.IdTestValido(), 2);
    EXPECT_EQ(d.IdTestScelto(), 2);
    ASSERT_EQ(d.Tests().size(), 2u);
    EXPECT_EQ(d.Tests()[0].idTest, 2);
    EXPECT_EQ(d.Tests()[0].data, QStringLiteral("2026-12-02 17:40:00"));
    EXPECT_EQ(d.Tests()[1].idTest, 1);
    for (int i = 0; i < kNumRisultati; ++i) {
        EXPECT_EQ(d.Risultato(i).marca, QStringLiteral("OK")) << i;
        EXPECT_EQ(d.Risultato(i).riferimento, d.Risultato(i).test) << i;
    }
    EXPECT_EQ(d.Risultato(kRisPrezzo).riferimento, 12034.75);
    EXPECT_EQ(d.Risultato(kRisPannelli).riferimento, 38);
    EXPECT_EQ(d.Portata(), 5000);
    EXPECT_EQ(d.VersioneRiferimento(0), QStringLiteral("2.4.1"));
    EXPECT_EQ(d.VersioneTest(0), QStringLiteral("N.A."));
    EXPECT_EQ(coloured(d), 0);
    EXPECT_EQ(d.Griglia(kGrigliaSezioni).righe.size(), 7u);
    EXPECT_EQ(d.Griglia(kGrigliaTempi).righe.size(), 3u);
    EXPECT_EQ(d.Griglia(kGrigliaPannelli).righe.size(), 10u);
    // The valid test's columns: section type, price ... position; its key
    // in the first column of the other two grids.
    EXPECT_EQ(d.Griglia(kGrigliaSezioni).righe[0][1].testo, QStringLiteral("16"));
    EXPECT_EQ(d.Griglia(kGrigliaSezioni).Cella(1, 4).testo, QStringLiteral("826.1"));
    EXPECT_EQ(d.Griglia(kGrigliaSezioni).Cella(7, 16).testo, QStringLiteral("6"));
    EXPECT_EQ(d.Griglia(kGrigliaTempi).Cella(3, 3).testo, QStringLiteral("30"));
    EXPECT_EQ(d.Griglia(kGrigliaPannelli).Cella(1, 13).testo, QStringLiteral("1"));
    EXPECT_EQ(d.Griglia(kGrigliaPannelli).Cella(1, 7).testo, QStringLiteral("990"));

    const QString prima[3] = {dump(d.Griglia(kGrigliaSezioni)), dump(d.Griglia(kGrigliaTempi)),
                              dump(d.Griglia(kGrigliaPannelli))};
    for (int volta = 0; volta < 2; ++volta) {
        ASSERT_TRUE(d.CaricaTest(2));
        for (int g = 0; g < 3; ++g)
            EXPECT_EQ(dump(d.Griglia(TipoGriglia(g))), prima[g]) << g;
    }
    EXPECT_EQ(coloured(d), 0);
}

TEST_F(Risultati, AChosenTestThatDiffersIsMarkedAndItsDifferingCellsColoured) {
    CDettaglioTest d(cmd_, 1, 101, 1001);
    ASSERT_TRUE(d.Inizializza());
    ASSERT_TRUE(d.CaricaTest(1));
    EXPECT_EQ(d.IdTestScelto(), 1);
    const char* const marche[kNumRisultati] = {"-0.5 %", "-0.5 %", "OK", "-0.6 %", "-0.6 %",
                                               "OK",     "OK",     "OK", "OK",     "OK"};
    for (int i = 0; i < kNumRisultati; ++i)
        EXPECT_EQ(d.Risultato(i).marca, QLatin1String(marche[i])) << i;
    EXPECT_EQ(d.Risultato(kRisPrezzo).test, 11980.25);
    EXPECT_EQ(d.VersioneTest(0), QStringLiteral("2.4.0"));
    EXPECT_EQ(d.VersioneRiferimento(0), QStringLiteral("2.4.1"));
    // Sections: the earlier test's prices differ on every row but its weights
    // only where the coil and the fan changed.
    const GrigliaDettaglio& s = d.Griglia(kGrigliaSezioni);
    EXPECT_EQ(s.Cella(1, 3).testo, QStringLiteral("820.4"));
    EXPECT_TRUE(s.Cella(1, 3).diversa);
    EXPECT_FALSE(s.Cella(1, 4).diversa);
    EXPECT_FALSE(s.Cella(1, 7).diversa);
    EXPECT_TRUE(s.Cella(5, 7).diversa);
    EXPECT_FALSE(s.Cella(5, 15).diversa);
    // Labour times: cost centre 30 only in the valid test; its row keeps an
    // empty, uncoloured chosen side.
    EXPECT_EQ(dump(d.Griglia(kGrigliaTempi)), QStringLiteral("3|10|10|*1260|1275|*840|850\n"
                                                             "4|20|20|1230|1230|820|820\n"
                                                             "5||30||240||160"));
    // Panels: the earlier test stored none.
    const GrigliaDettaglio& p = d.Griglia(kGrigliaPannelli);
    for (size_t r = 1; r <= p.righe.size(); ++r)
        for (int c = 2; c <= 22; c += 2) {
            EXPECT_EQ(p.Cella(int(r), c).testo, QStringLiteral("N.A.")) << r << "," << c;
            EXPECT_FALSE(p.Cella(int(r), c).diversa);
        }
    EXPECT_EQ(p.righe.size(), 10u);
}

TEST_F(Risultati, ARowOnlyTheChosenTestHasIsColouredWhenTheValidTestHasRowsThere) {
    // The earlier test has an eighth section; the valid test stored seven.
    exec(QStringLiteral("INSERT INTO [TEST ROWS - SEZIONI] (IDTEST, IDTESTROW, IDSEZ, PREZZO, ORE, PESO, "
                        "DPSEZ, LEN, MQ, PROGR) VALUES (1, 1, 16, 820.4, 2.5, 57.2, 0, 400, 4.16, 7)"));
    // A machine the valid test does not hold: nothing to compare with.
    exec(QStringLiteral("INSERT INTO [TEST ROWS] (IDTESTROW, IDTEST, IDOFFER, IDRIGAOFFER, PREZZO) VALUES "
                        "(20, 1, 102, 1004, 100)"));
    exec(QStringLiteral("INSERT INTO [TEST ROWS - SEZIONI] (IDTEST, IDTESTROW, IDSEZ, PREZZO, ORE, PESO, "
                        "DPSEZ, LEN, MQ, PROGR) VALUES (1, 20, 16, 820.4, 2.5, 57.2, 0, 400, 4.16, 0)"));
    CDettaglioTest d(cmd_, 1, 101, 1001);
    ASSERT_TRUE(d.Inizializza());
    ASSERT_TRUE(d.CaricaTest(1));
    const GrigliaDettaglio& s = d.Griglia(kGrigliaSezioni);
    ASSERT_EQ(s.righe.size(), 8u);
    EXPECT_EQ(dump(s).section(u'\n', 7), QStringLiteral("||*820.4||*2.5||*57.2||*0||*400||*4.16||*7|"));

    CDettaglioTest altra(cmd_, 1, 102, 1004);
    ASSERT_TRUE(altra.Inizializza());
    EXPECT_EQ(altra.IdTestScelto(), 1);
    ASSERT_EQ(altra.Griglia(kGrigliaSezioni).righe.size(), 1u);
    EXPECT_EQ(coloured(altra), 0);
}

TEST_F(Risultati, AChosenTestWithoutThisMachineShowsNotAvailableAndZeros) {
    exec(QStringLiteral(
        "INSERT INTO [TEST MAIN] (IDTEST, DATA, CLIENTE, STATUS) VALUES (3, '2026-12-20 08:00:00', "
        "'1', 0)"));
    exec(QStringLiteral(
        "INSERT INTO [TEST ROWS] (IDTEST, IDOFFER, IDRIGAOFFER, PREZZO) VALUES (3, 102, 1003, 1)"));
    CDettaglioTest d(cmd_, 1, 101, 1001);
    ASSERT_TRUE(d.Inizializza());
    // Test 3 is not in the combo: it does not hold this machine.
    EXPECT_EQ(d.Tests().size(), 2u);
    ASSERT_TRUE(d.CaricaTest(3));
    EXPECT_EQ(d.IdTestRow(), -1);
    EXPECT_EQ(d.Portata(), 0);
    for (int i = 0; i < kNumRisultati; ++i)
        EXPECT_EQ(d.Risultato(i).test, 0) << i;
    for (int i = 0; i < kNumVersioni; ++i)
        EXPECT_EQ(d.VersioneTest(i), QStringLiteral("N.A.")) << i;
    EXPECT_EQ(d.Risultato(kRisPrezzo).marca, QStringLiteral("-100.0 %"));
    struct Lato {
        TipoGriglia g;
        int prima, passo, ultima;
    };
    for (const Lato& l :
         {Lato{kGrigliaSezioni, 3, 2, 15}, Lato{kGrigliaTempi, 2, 2, 6}, Lato{kGrigliaPannelli, 2, 2, 22}}) {
        const GrigliaDettaglio& g = d.Griglia(l.g);
        ASSERT_FALSE(g.righe.empty());
        for (size_t r = 1; r <= g.righe.size(); ++r)
            for (int c = l.prima; c <= l.ultima; c += l.passo)
                EXPECT_EQ(g.Cella(int(r), c).testo, QStringLiteral("N.A.")) << l.g << ":" << r << "," << c;
    }
    EXPECT_EQ(coloured(d), 0);
}

TEST_F(Risultati, AFailedQueryIsToldAndWhatWasLoadedStays) {
    CDettaglioTest d(cmd_, 1, 101, 1001);
    ASSERT_TRUE(d.Inizializza());
    const QString pannelli = dump(d.Griglia(kGrigliaPannelli));
    exec(QStringLiteral("ALTER TABLE [TEST TEMPI] RENAME TO [TEMPI ALTROVE]"));
    ScopedRecordingNotifier rec;
    EXPECT_FALSE(d.CaricaTest(1));
    EXPECT_FALSE(rec->texts().isEmpty());
    // The row and the sections were loaded and marked; the panels, after the
    // failed query, were not touched.
    EXPECT_EQ(d.Risultato(kRisPrezzo).marca, QStringLiteral("-0.5 %"));
    EXPECT_TRUE(d.Griglia(kGrigliaSezioni).Cella(1, 3).diversa);
    EXPECT_EQ(dump(d.Griglia(kGrigliaPannelli)), pannelli);
}

TEST(TestDetailMarks, EachPairFollowsItsRule) {
    struct Case {
        int risultato;
        double r, t;
        const char* attuale;
        const char* marca;
    };
    const Case cases[] = {
        {kRisPrezzo, 10000, 10000, "x", "OK"},
        {kRisPrezzo, 10000, 10000.01, "x", "0.0 %"}, // any price difference shows
        {kRisPrezzo, 10000, 10250, "x", "2.5 %"},
        {kRisPeso, 1000, 1000.9, "x", "OK"}, // below 0.1 %
        {kRisPeso, 1000, 998, "x", "-0.2 %"},
        {kRisPeso, 1000, 1001, "x", "0.1 %"}, // exactly 0.1 % is marked
        {kRisPeso, 500, 500.5, "x", "0.1 %"},
        {kRisLunghezza, 4320, 4320.4, "x", "0.0 %"},
        {kRisPannelli, 38, 40, "x", "5.3 %"},
        {kRisClasse, 2, 3, "x", "50.0 %"},
        {kRisAltezza, 1040, 1040, "x", "OK"},
        {kRisBase, 1040, 1000, "x", "-3.8 %"},
        {kRisPrezzo, 0, 500, "-3.0 %", "-3.0 %"}, // reference 0: the label stays
        {kRisPeso, 0, 0, "OK", "OK"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MarcaRisultato(c.risultato, c.r, c.t, QLatin1String(c.attuale)), QLatin1String(c.marca))
            << c.risultato << " " << c.r << " " << c.t;
}

TEST(TestDetailPdf, NamePartsWithAndWithoutTheAirFlow) {
    struct Case {
        bool dettaglio, portata;
        const char* parte;
    };
    const Case cases[] = {
        {true, false, "DettaglioPrezzi101-1001-"},
        {false, false, "OFFER101-1001-"},
        {true, true, "mrossiOFFER101-1001-5000-INT"},
        {false, true, "mrossiOFFER101-1001-5000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParteNomePdf(c.dettaglio, c.portata, QStringLiteral("mrossi"), 101, 1001, 4999.6),
                  QLatin1String(c.parte));
}

TEST(TestDetailPdf, ATestsFolderHoldsItsIdAsAWholeNumberAfterTheFirstCharacter) {
    struct Case {
        QStringList cartelle;
        int id;
        const char* trovata; // "" none
    };
    const Case cases[] = {
        {{QStringLiteral("TEST12"), QStringLiteral("TEST21"), QStringLiteral("1TEST")}, 1, ""},
        {{QStringLiteral("TEST12"), QStringLiteral("TEST1")}, 1, "TEST1"},
        {{QStringLiteral("A-T1-2026"), QStringLiteral("TEST21")}, 1, "A-T1-2026"},
        {{QStringLiteral("TEST1"), QStringLiteral("TEST12")}, 12, "TEST12"},
        {{QStringLiteral("2"), QStringLiteral("X02")}, 2, ""},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const QString& n : c.cartelle)
            ASSERT_TRUE(QDir(dir.path()).mkpath(n));
        // A plain file that matches is not a folder.
        QFile file(QDir(dir.path()).filePath(QStringLiteral("FILE%1").arg(c.id)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QString trovata = CartellaTestArchiviata(dir.path() + QStringLiteral("\\"), c.id);
        EXPECT_EQ(trovata.isEmpty() ? QString() : QFileInfo(trovata).fileName(), QLatin1String(c.trovata))
            << c.cartelle.join(u',').toStdString() << " id " << c.id;
    }
    EXPECT_EQ(CartellaTestArchiviata(QStringLiteral("/nessuna/cartella"), 1), QString());
}

TEST(TestDetailPdf, AnAirFlowInTheNameMatchesOnlyAsAWholeNumber) {
    struct Case {
        const char* parte;
        const char* trovato; // "" none
    };
    // By name: ...5000-INT.pdf, ...50000.pdf, ...5000.pdf (when present).
    const Case cases[] = {
        {"mrossiOFFER101-1001-5000-INT", "mrossiOFFER101-1001-5000-INT.pdf"},
        {"mrossiOFFER101-1001-5000", ""},
        {"mrossiOFFER101-1001-50000", "mrossiOFFER101-1001-50000.pdf"},
        {"mrossiOFFER101-1001-500", ""},
        {"OFFER101-1001-", "mrossiOFFER101-1001-5000-INT.pdf"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir base(dir.path());
    ASSERT_TRUE(base.mkpath(QStringLiteral("OFFERID101/PDF")));
    for (const char* n : {"mrossiOFFER101-1001-5000-INT.pdf", "mrossiOFFER101-1001-50000.pdf"})
        ASSERT_TRUE(
            zantest::writeAll(base.filePath(QStringLiteral("OFFERID101/PDF/") + QLatin1String(n)), "%PDF"));
    for (const Case& c : cases) {
        const QString trovato = TrovaPdfInCartella(dir.path(), 101, QLatin1String(c.parte));
        EXPECT_EQ(trovato.isEmpty() ? QString() : QFileInfo(trovato).fileName(), QLatin1String(c.trovato))
            << c.parte;
    }
}

TEST_F(Risultati, TheValidTestsPdfsAreFoundInItsArchiveAndHandedToTheDesktop) {
    QTemporaryDir archivio;
    ASSERT_TRUE(archivio.isValid());
    const QDir base(archivio.path());
    ASSERT_TRUE(base.mkpath(QStringLiteral("TEST22/OFFERID101/PDF")));
    ASSERT_TRUE(base.mkpath(QStringLiteral("TEST2/OFFERID101/PDF")));
    const QStringList nomi = {
        QStringLiteral("TEST22/OFFERID101/PDF/mrossiADettaglioPrezzi101-1001-5000.PDF"),
        QStringLiteral(
            "TEST2/OFFERID101/PDF/.pdfDettaglioPrezzi101-1001-.txt"), // ".pdf" at the first character
        QStringLiteral("TEST2/OFFERID101/PDF/mrossiADettaglioPrezzi101-1001-5000.PDF"),
        QStringLiteral("TEST2/OFFERID101/PDF/mrossiAOFFER101-1001-5000.pdf"),
        QStringLiteral("TEST2/OFFERID101/PDF/mrossiOFFER101-1001-5000-INT.pdf"),
        QStringLiteral("TEST2/OFFERID101/PDF/mrossiOFFER101-1002-4500.pdf"),
        QStringLiteral("TEST2/OFFERID101/PDF/mrossiOFFER101-1001-5000.pdf"),
    };
    for (const QString& n : nomi)
        ASSERT_TRUE(zantest::writeAll(base.filePath(n), "%PDF-1.4\n"));
    CDettaglioTest d(cmd_, 1, 101, 1001);
    ASSERT_TRUE(d.Inizializza());
    const QString percorso = archivio.path() + QStringLiteral("/");
    EXPECT_EQ(d.TrovaPdfTestValido(percorso, true, QStringLiteral("mrossi")), base.filePath(nomi[2]));
    EXPECT_EQ(d.TrovaPdfTestValido(percorso, false, QStringLiteral("mrossi")), base.filePath(nomi[3]));
    // The company that names its PDFs with the user name and the air flow.
    exec(QStringLiteral("UPDATE [ELENCO CLIENTI PER TEST] SET PDFNOMIPORTATA = 1 WHERE IDCLPROG = 1"));
    EXPECT_EQ(d.TrovaPdfTestValido(percorso, true, QStringLiteral("mrossi")), base.filePath(nomi[4]));
    // The offer's name is the price detail's without "-INT": the offer
    // button opens the offer, though the price detail comes first by name.
    EXPECT_EQ(d.TrovaPdfTestValido(percorso, false, QStringLiteral("mrossi")), base.filePath(nomi[6]));

    QStringList aperti;
    const ApriFileEsterno prima = SetApriFileEsterno([&aperti](const QString& p) {
        aperti << p;
        return true;
    });
    EXPECT_TRUE(d.OpenValidTestPdf(percorso, true, QStringLiteral("mrossi")));
    EXPECT_FALSE(d.OpenValidTestPdf(percorso, true, QStringLiteral("altro")));
    EXPECT_FALSE(
        d.OpenValidTestPdf(archivio.path() + QStringLiteral("/TEST2"), true, QStringLiteral("mrossi")));
    SetApriFileEsterno(prima);
    EXPECT_EQ(aperti, QStringList{base.filePath(nomi[4])});
}

TEST_F(Risultati, ThePanelCheckTellsEachDifferingFaceThenTheTotals) {
    CDettaglioTest d(cmd_, 1, 101, 1001);
    ASSERT_TRUE(d.Inizializza());
    // The valid test stored, per module: faces 0 (empty) to 4; faces 2 and 3;
    // faces 2, 3 and 5. The machine in the program: the inlet face's panel
    // made, a second panel on module 2's face 2, no panel on module 3's
    // roof face, and a fourth module.
    using F = CDettaglioTest::ContaFaccia;
    CDettaglioTest::PannelliUnita correnti = {
        {F{1, 1}, F{1, 1}, F{1, 1}, F{1, 1}, F{1, 1}, F{}},
        {F{}, F{}, F{2, 2}, F{1, 1}, F{}, F{}},
        {F{}, F{}, F{1, 1}, F{1, 1}, F{}, F{}},
        {F{1, 0}, F{}, F{}, F{}, F{}, F{}},
    };
    bool ok = false;
    const std::vector<QString> testi = d.ControllaPannelli(correnti, &ok);
    EXPECT_TRUE(ok);
    QByteArray out;
    for (const QString& t : testi)
        out += t.toUtf8() + '\n';
    EXPECT_TRUE(zantest::matchesGolden(out, QStringLiteral("tests/reports/golden/testdetails-panels.txt")));

    // The same panels as stored: nothing to tell.
    correnti = {
        {F{1, 0}, F{1, 1}, F{1, 1}, F{1, 1}, F{1, 1}, F{}},
        {F{}, F{}, F{1, 1}, F{1, 1}, F{}, F{}},
        {F{}, F{}, F{1, 1}, F{1, 1}, F{}, F{1, 1}},
    };
    EXPECT_TRUE(d.ControllaPannelli(correnti, &ok).empty());
    EXPECT_TRUE(ok);
    // A machine the valid test does not hold: nothing is compared.
    CDettaglioTest altra(cmd_, 1, 101, 1004);
    ASSERT_TRUE(altra.Inizializza());
    EXPECT_TRUE(altra.ControllaPannelli(correnti, &ok).empty());
}

TEST(TestDetailPanels, TheOffersModulesAreCountedFaceByFace) {
    COffer offerta;
    offerta.Moduli.resize(2);
    offerta.Moduli[0].Pareti.resize(7);
    offerta.Moduli[0].Pareti[0].Sviluppi.resize(3);
    offerta.Moduli[0].Pareti[0].Sviluppi[1].bEmpty = true;
    offerta.Moduli[0].Pareti[5].Sviluppi.resize(1);
    offerta.Moduli[0].Pareti[6].Sviluppi.resize(4); // an extra wall is no face
    offerta.Moduli[1].Pareti.resize(6);
    const CDettaglioTest::PannelliUnita p = ContaPannelliOfferta(offerta);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0][0].totale, 3);
    EXPECT_EQ(p[0][0].pieni, 2);
    EXPECT_EQ(p[0][5].totale, 1);
    int resto = 0;
    for (int f = 0; f < 6; ++f)
        resto += p[1][size_t(f)].totale + (f > 0 && f < 5 ? p[0][size_t(f)].totale : 0);
    EXPECT_EQ(resto, 0);
}

TEST_F(Risultati, TheSectionDetailsGiveFifteenTextsAndFifteenValues) {
    DettaglioSezione s;
    ASSERT_TRUE(CaricaDettaglioSezione(cmd_, 2, 101, 1001, 5, s));
    ASSERT_TRUE(s.trovato);
    const char* const testi[15] = {"Batteria fredda",
                                   "Acqua",
                                   "Rame/alluminio",
                                   "6 ranghi",
                                   "Passo 2,5 mm",
                                   "Collettori in rame",
                                   "Bacinella inox",
                                   "Separatore di gocce",
                                   "",
                                   "",
                                   "",
                                   "",
                                   "",
                                   "",
                                   ""};
    const char* const valori[15] = {"5000.00", "32.00", "50.00", "13.10", "95.00", "28.60",  "98.50",  "7.00",
                                    "12.00",   "1.37",  "24.80", "2.50",  "0.62",  "168.30", "3162.25"};
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(s.testi[size_t(i)], QString::fromUtf8(testi[i])) << i;
        EXPECT_EQ(s.valori[size_t(i)], QLatin1String(valori[i])) << i;
    }
    // The chosen test's own row: the earlier test's coil.
    ASSERT_TRUE(CaricaDettaglioSezione(cmd_, 1, 101, 1001, 5, s));
    EXPECT_TRUE(s.trovato);
    EXPECT_EQ(s.valori[5], QStringLiteral("28.40"));
    // A row without details, a test without the machine.
    ASSERT_TRUE(CaricaDettaglioSezione(cmd_, 2, 101, 1001, 3, s));
    EXPECT_FALSE(s.trovato);
    ASSERT_TRUE(CaricaDettaglioSezione(cmd_, 2, 102, 1004, 5, s));
    EXPECT_FALSE(s.trovato);
    EXPECT_EQ(s.testi[0], QString());
}

} // namespace
