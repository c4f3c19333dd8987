// The regression test's judgement and tools on scratch results databases:
// the verdict and difference map of a fixture pair of tests (golden), the
// colours, what follows a run (the valid test replaced, the result rows
// deleted, verification off), validation and deletion each all or nothing,
// the valid test's PDF and the comparison's start, the filter-frame check.
#include "reports/TestJudgement.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "tests/reports/testjudge/TestJudgementFixture.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace zan;
using zantest::Macchina;

namespace {

// Writes the map as one text such as "R2C4=0 R3C5=2", where R is the row and C the column of the
// results list. An empty map gives an empty string.
QString mappaTesto(const MappaDifferenze& m) {
    QStringList out;
    for (const auto& [k, v] : m)
        out << QStringLiteral("%1=%2").arg(k).arg(v);
    return out.join(u' ');
}

// Shared ground for the tests that judge a new test T against the valid test V. Both ids are -1
// until coppia() has run, so a test that uses run() or the lists calls it first. Each test gets
// its own object and with it its own database.
class Giudizio : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works on a database
    // that did not open.
    void SetUp() override { ASSERT_TRUE(db_.ok()); }
    // Makes V (valid) and T, reads the lists.
    void coppia(const std::vector<Macchina>& nuove) {
        // V is made first and dated a day earlier, so id and date agree that T is the newer one.
        // Only V is marked valid.
        v_ = db_.test(zantest::macchineValide(), true, QStringLiteral("2026-12-01 10:00:00"));
        t_ = db_.test(nuove, false, QStringLiteral("2026-12-02 10:00:00"));
        ASSERT_GT(v_, 0);
        ASSERT_GT(t_, 0);
        // The lists are read after both tests are stored; read earlier, they would lack them.
        ASSERT_TRUE(g_.CaricaLista(ListaTest::Risultati));
        ASSERT_TRUE(g_.CaricaLista(ListaTest::Precedenti));
    }
    infoTestRun run() const {
        // Describes a run that stored T and is to be verified against V. Tests that need another
        // kind of run change single fields of the returned copy.
        infoTestRun info;
        info.m_bSalvaTest = info.m_bVerifica = true;
        info.m_nIdTest = t_;
        info.m_nIdTestValido = v_;
        return info;
    }
    QString status() {
        // One line per test in id order. IFNULL makes a missing tester's name an empty text, so
        // such a line ends in a bare bar, as in "5|1|0|".
        return db_.rows(QStringLiteral("SELECT IDTEST, RESULT, STATUS, IFNULL(USERNAME, '') FROM [TEST MAIN] "
                                       "ORDER BY IDTEST"));
    }
    QString conteggi(int id) {
        // Gives machine rows and test rows as "rows|tests": "3|1" is an intact test of three
        // machines, "0|1" one whose machines were deleted but whose own row was kept, "0|0" one
        // that is gone altogether.
        return db_.rows(QStringLiteral("SELECT (SELECT COUNT(*) FROM [TEST ROWS] WHERE IDTEST = %1), "
                                       "(SELECT COUNT(*) FROM [TEST MAIN] WHERE IDTEST = %1)")
                            .arg(id));
    }
    zantest::RisultatiScratch db_;
    // Built from the command object of db_, so it has to stay declared after it. The 1 is the
    // company the scratch tests are written under; tests of another company would not show in its
    // lists.
    CGiudizioTest g_{db_.cmd(), 1};
    // Takes the place of the message boxes: it records what would be shown and answers questions
    // with what scriptAnswer() was given beforehand.
    ScopedRecordingNotifier notes_;
    int v_ = -1, t_ = -1;
};

TEST_F(Giudizio, NegativeRunGivesItsMapLabelAndLogRow) {
    auto nuove = zantest::macchineValide();
    // The percentages noted beside these figures are shares of the new figure: (12034.75 -
    // 13238.23) / 13238.23 is about -9 %, (731.81 - 710) / 710 about 3 %, and (4320 - 4000) / 4000
    // exactly 8 %. A positive number therefore means that the new figure is smaller.
    nuove[0].prezzo = 13238.23;                           // +10 %: -9 on the valid figure's scale
    nuove[0].peso = 710.0;                                // lighter: +3
    nuove[1].lunghezza = 4000;                            // shorter: +8
    nuove[1].nSezioni = 0;                                // a 0 in the new test is never coloured
    nuove[2].totOre = 11;                                 // an uncoloured figure still makes it differ
    nuove.push_back({103, 1005, 9000, 600, 4000, 30, 3}); // only in the new test
    coppia(nuove);
    // The date is passed in rather than taken from the clock, so that the log row can be held in a
    // golden file.
    const auto e = g_.DopoRun(run(), -1, {true, false}, 8420, QDate(2026, 12, 31));
    EXPECT_EQ(e.verdetto, Verdetto::Negativo);
    EXPECT_TRUE(notes_->texts().isEmpty()); // nothing asked after a negative judgement
    QStringList out;
    // Ids are written as their distance from V, which is itself 0, so the golden text does not
    // depend on the numbers the database hands out. The rows of the last query are joined by "; "
    // to keep one line for each part.
    out << QStringLiteral("label: ") + g_.Etichetta() << QStringLiteral("map: ") + mappaTesto(g_.Mappa())
        << QStringLiteral("log: ") +
               db_.rows(
                   QStringLiteral("SELECT COMPANY, DATA, STATUS, TIME, NUNIT, NUNITVALIDO, IDVALIDO - %1, "
                                  "IDCORRENTE - %1 FROM [LOG F9]")
                       .arg(v_))
        << QStringLiteral("tests: ") +
               db_.rows(QStringLiteral("SELECT IDTEST - %1, RESULT, STATUS FROM [TEST MAIN] ORDER BY IDTEST")
                            .arg(v_))
                   .replace(u'\n', QStringLiteral("; "));
    EXPECT_TRUE(zantest::matchesGolden((out.join(u'\n') + u'\n').toUtf8(),
                                       QStringLiteral("tests/reports/golden/testjudge_negativo.txt")));
}

TEST_F(Giudizio, ChangeBelowOneUnitIsNegativeAndColouredFromStoredValues) {
    auto nuove = zantest::macchineValide();
    // 0.4 on 11921.80 is about 0.003 %, which comes to 0 in whole percent. The cell still gets an
    // entry: an entry of 0 means "changed by less than a unit" and is not the same as no entry.
    nuove[1].prezzo += 0.4; // the list's integer text would not change
    coppia(nuove);
    EXPECT_EQ(g_.CompareWithValidTest(t_, v_, false, {}), Verdetto::Negativo);
    EXPECT_EQ(g_.Etichetta(), TestoNegativo());
    EXPECT_EQ(mappaTesto(g_.Mappa()), QStringLiteral("R2C4=0"));
    // Row 2, column 4 is the second machine's price. Its entry of 0 gives the pale green that
    // small rises also get.
    EXPECT_EQ(ColoreCellaRisultati(g_.Mappa(), 2, 4, g_.Lista(ListaTest::Risultati).Testo(2, 4)),
              (Rgb{192, 255, 192}));
    // The test's RESULT is not changed by a negative judgement.
    EXPECT_EQ(db_.rows(QStringLiteral("SELECT RESULT FROM [TEST MAIN] WHERE IDTEST = %1").arg(t_)),
              QStringLiteral("0"));
}

TEST(GiudizioColori, TablesOfBothLists) {
    // The entries sit on both sides of the steps between colours: 0 and -1 share one, then -2 and
    // -3, then -4 and -10, while -11 falls into the last. Upwards, 1 stands alone, 2 and 3 go
    // together and 4 starts the next. The entry for row 0 is there to show that the header stays
    // plain even when the map names it.
    const MappaDifferenze mappa{
        {QStringLiteral("R1C4"), 0},   {QStringLiteral("R1C5"), -1}, {QStringLiteral("R1C6"), -2},
        {QStringLiteral("R1C7"), -3},  {QStringLiteral("R2C4"), -4}, {QStringLiteral("R2C5"), -10},
        {QStringLiteral("R2C6"), -11}, {QStringLiteral("R2C7"), 1},  {QStringLiteral("R3C4"), 2},
        {QStringLiteral("R3C5"), 3},   {QStringLiteral("R3C6"), 4},  {QStringLiteral("R0C4"), 50}};
    struct Case {
        int riga, colonna;
        // Cells with an entry use the text "1", which has no colour of its own, so the expected
        // colour can only come from the map. Cells of row 4 have no entry and are judged by their
        // text.
        const char* testo;
        std::optional<Rgb> colore;
    } casi[] = {
        {1, 4, "1", Rgb{192, 255, 192}},
        {1, 5, "1", Rgb{192, 255, 192}},
        {1, 6, "1", Rgb{255, 128, 128}},
        {1, 7, "1", Rgb{255, 128, 128}},
        {2, 4, "1", Rgb{255, 128, 0}},
        {2, 5, "1", Rgb{255, 128, 0}},
        {2, 6, "1", Rgb{255, 0, 0}},
        {2, 7, "1", Rgb{0, 128, 64}},
        {3, 4, "1", Rgb{255, 192, 192}},
        {3, 5, "1", Rgb{255, 192, 192}},
        {3, 6, "1", Rgb{255, 192, 128}},
        // without an entry: a price of -1 red, a weight of 0 yellow, nothing else
        {4, 4, "-1", Rgb{255, 0, 0}},
        {4, 5, "0", Rgb{255, 255, 0}},
        {4, 4, "0", std::nullopt},
        {4, 5, "-1", std::nullopt},
        {4, 6, "0", std::nullopt},
        {4, 5, "", std::nullopt},
        // the header never
        {0, 4, "-1", std::nullopt},
    };
    // Row, column and text are added to a failure message, since the comparison alone would not
    // tell which case of the table failed.
    for (const Case& c : casi)
        EXPECT_EQ(ColoreCellaRisultati(mappa, c.riga, c.colonna, QLatin1String(c.testo)), c.colore)
            << c.riga << "," << c.colonna << " " << c.testo;
    // In the list of previous tests only the RESULT column is coloured, green for 1 and red for 0.
    // A header text or a 0 in another column gets nothing.
    EXPECT_EQ(ColoreCellaPrecedenti(1, 2, QStringLiteral("1")), (Rgb{0, 255, 0}));
    EXPECT_EQ(ColoreCellaPrecedenti(3, 2, QStringLiteral("0")), (Rgb{255, 0, 0}));
    EXPECT_EQ(ColoreCellaPrecedenti(0, 2, QStringLiteral("RESULT")), std::nullopt);
    EXPECT_EQ(ColoreCellaPrecedenti(1, 1, QStringLiteral("0")), std::nullopt);
}

TEST(GiudizioColonne, WidthsAreHeaderOrOwnCapped) {
    // With an own width of 40 the column's limit decides, 14 for DATA and 20 for VERSIONE. A
    // header is not cut: IDRIGAOFFER has 11 letters and gets 11, RESULT has 6 and gets 6. SIGLA at
    // 20 keeps the width it asked for.
    EXPECT_EQ(LarghezzaColonna(ListaTest::Risultati, 1, QStringLiteral("DATA"), 40), 14);
    EXPECT_EQ(LarghezzaColonna(ListaTest::Risultati, 3, QStringLiteral("SIGLA"), 20), 20);
    EXPECT_EQ(LarghezzaColonna(ListaTest::Risultati, 7, QStringLiteral("NPANNELLI"), 40), 10);
    EXPECT_EQ(LarghezzaColonna(ListaTest::Risultati, 10, QStringLiteral("IDRIGAOFFER"), 40), 11);
    EXPECT_EQ(LarghezzaColonna(ListaTest::Precedenti, 2, QStringLiteral("RESULT"), 40), 6);
    EXPECT_EQ(LarghezzaColonna(ListaTest::Precedenti, 4, QStringLiteral("VERSIONE"), 40), 20);
}

TEST_F(Giudizio, ListsAreTheCompanysNewestFirstAndTheValidTestsMachines) {
    coppia(zantest::macchineValide());
    const TabellaTest& p = g_.Lista(ListaTest::Precedenti);
    // Row 0 of a list is its header and is not counted by NumeroRighe(), and columns count from 1.
    // Testo(1, 5) is thus the id in the first test's row, here T as the newer one.
    ASSERT_EQ(p.NumeroRighe(), 2);
    EXPECT_EQ(p.Testo(0, 5), QStringLiteral("IDTEST"));
    EXPECT_EQ(p.Testo(1, 5).toInt(), t_);
    const TabellaTest& r = g_.Lista(ListaTest::Risultati);
    ASSERT_EQ(r.NumeroRighe(), 3);
    EXPECT_EQ(
        r.colonne.join(u','),
        QStringLiteral("DATA,VERSIONE,SIGLA,PREZZO,PESO,LUNGHEZZA,NPANNELLI,NSEZIONI,IDOFFER,IDRIGAOFFER"));
    // The stored 11921.40 comes back as a number, so its text has no closing zero.
    EXPECT_EQ(r.Testo(2, 4), QStringLiteral("11921.4"));
    EXPECT_EQ(r.Testo(3, 10), QStringLiteral("1003"));
}

TEST_F(Giudizio, MoreMachinesAndSavedOffersToMakeTheNewTestValid) {
    auto nuove = zantest::macchineValide();
    // The three shared machines keep equal figures and a fourth is added. That gives a positive
    // verdict with a reason to ask whether T should replace V.
    nuove.push_back({103, 1005, 9000, 600, 4000, 30, 3});
    coppia(nuove);
    // The question is asked inside DopoRun(), so the answer has to be scripted before the call.
    notes_->scriptAnswer(IDYES);
    const auto e = g_.DopoRun(run(), -1, {true, false}, 100, QDate(2026, 12, 31));
    EXPECT_EQ(e.verdetto, Verdetto::PositivoNuoveMacchine);
    ASSERT_EQ(notes_->messages().size(), 1u);
    EXPECT_EQ(notes_->messages()[0].title, QStringLiteral("Test valido"));
    EXPECT_EQ(g_.Etichetta(), QStringLiteral("Risultato test: POSITIVO. Aggiunte nuove macchine"));
    // V loses only its STATUS and keeps its positive RESULT, while T gains both. One test of the
    // company is valid before and after.
    EXPECT_EQ(status(), QStringLiteral("%1|1|0|\n%2|1|1|").arg(v_).arg(t_));
    EXPECT_EQ(g_.Lista(ListaTest::Risultati).NumeroRighe(), 4); // the new valid test's machines
    // The rows of T are kept although the verdict is positive, because later runs are compared
    // with them.
    EXPECT_EQ(conteggi(t_), QStringLiteral("4|1"));
    // The log keeps the counts as they were judged, four units against the three of V, although T
    // is the valid test by the time the row is read.
    EXPECT_EQ(db_.rows(QStringLiteral("SELECT STATUS, NUNIT, NUNITVALIDO FROM [LOG F9]")),
              QStringLiteral("1|4|3"));
}

TEST_F(Giudizio, MoreMachinesAnsweredNoKeepsTheValidTestAndTheRows) {
    auto nuove = zantest::macchineValide();
    nuove.push_back({103, 1005, 9000, 600, 4000, 30, 3});
    coppia(nuove);
    notes_->scriptAnswer(IDNO);
    // Declining turns the verdict into the plain positive one. T is still marked as passed below,
    // with RESULT 1 and STATUS 0, and its four rows stay.
    EXPECT_EQ(g_.CompareWithValidTest(t_, v_, true, {true, false}), Verdetto::Positivo);
    EXPECT_EQ(notes_->messages().size(), 1u);
    EXPECT_EQ(status(), QStringLiteral("%1|1|1|\n%2|1|0|").arg(v_).arg(t_));
    EXPECT_EQ(conteggi(t_), QStringLiteral("4|1"));
    // A run that closes the program asks nothing: the valid test and the rows stay.
    notes_->clear();
    // A yes is scripted on purpose: were the question asked after all, T would become valid and
    // the unchanged status below would fail.
    notes_->scriptAnswer(IDYES);
    EXPECT_EQ(g_.CompareWithValidTest(t_, v_, true, {true, true}), Verdetto::Positivo);
    EXPECT_TRUE(notes_->messages().empty());
    EXPECT_EQ(status(), QStringLiteral("%1|1|1|\n%2|1|0|").arg(v_).arg(t_));
    EXPECT_EQ(conteggi(t_), QStringLiteral("4|1"));
}

TEST_F(Giudizio, PositiveAfterRunAsksToDeleteTheRowsUnlessClosing) {
    struct Case {
        // stessoTest compares the valid test with itself, so the rows to be deleted are those of
        // the valid test and the question has to say so. chiudi is the run that closes the program
        // when it ends, when nobody is there to answer.
        bool stessoTest, chiudi;
        int risposta;
        const char* domanda; // "" = nothing asked
        // Counts in the form "machine rows|tests". A yes deletes the machine rows only, so the
        // second number stays 1 in each case.
        const char* righe;
    } casi[] = {
        {false, false, IDYES, "Verranno eliminate le righe del test corrente.", "0|1"},
        {false, false, IDNO, "Verranno eliminate le righe del test corrente.", "3|1"},
        {true, false, IDYES, "Verranno eliminate le righe del test attualmente valido.", "0|1"},
        {false, true, IDYES, "", "3|1"},
    };
    for (const Case& c : casi) {
        // Each case gets a database of its own, since a yes deletes the rows the next case would
        // need. The fixture's own database is not used here.
        zantest::RisultatiScratch db;
        ASSERT_TRUE(db.ok());
        CGiudizioTest g(db.cmd(), 1);
        ScopedRecordingNotifier notes;
        const int v = db.test(zantest::macchineValide(), true);
        const int t = c.stessoTest ? v : db.test(zantest::macchineValide());
        ASSERT_TRUE(g.CaricaLista(ListaTest::Risultati));
        notes->scriptAnswer(c.risposta);
        EXPECT_EQ(g.CompareWithValidTest(t, v, true, {true, c.chiudi}), Verdetto::Positivo);
        // Tests the first character, which is the closing zero for "", the mark for a case that
        // asks nothing.
        if (*c.domanda) {
            ASSERT_EQ(notes->messages().size(), 1u);
            EXPECT_TRUE(notes->messages()[0].text.startsWith(QLatin1String(c.domanda)));
            // The message ends with both ids. For the test compared with itself they are the same
            // number, since t is then v.
            EXPECT_TRUE(notes->messages()[0].text.endsWith(
                QStringLiteral("[IDTEST VALIDO = %1]\n[IDTEST = %2]").arg(v).arg(t)));
        } else {
            EXPECT_TRUE(notes->messages().empty());
            notes->clear();
        }
        EXPECT_EQ(db.rows(QStringLiteral("SELECT (SELECT COUNT(*) FROM [TEST ROWS] WHERE IDTEST = %1), "
                                         "(SELECT COUNT(*) FROM [TEST MAIN] WHERE IDTEST = %1)")
                              .arg(t)),
                  QLatin1String(c.righe));
        // RESULT is set to 1 whatever is answered, and also when nothing is asked.
        EXPECT_EQ(db.rows(QStringLiteral("SELECT RESULT FROM [TEST MAIN] WHERE IDTEST = %1").arg(t)),
                  QStringLiteral("1"));
        EXPECT_EQ(g.Etichetta(), TestoPositivo());
    }
}

TEST_F(Giudizio, VerificationOffIsPositiveWithoutComparison) {
    auto nuove = zantest::macchineValide();
    // A price of 1 against 12034.75 could not pass a comparison, so a positive verdict shows that
    // none was made.
    nuove[0].prezzo = 1; // would be negative
    coppia(nuove);
    infoTestRun info = run();
    info.m_bVerifica = false;
    info.m_nIdTestValido = -1;
    const auto e = g_.DopoRun(info, -1, {true, false}, 100, QDate(2026, 12, 31));
    EXPECT_EQ(e.verdetto, Verdetto::Positivo);
    EXPECT_EQ(g_.Etichetta(), TestoPositivo());
    EXPECT_TRUE(g_.Mappa().empty());
    // The test is marked as passed although nothing was compared, but no log row is written.
    EXPECT_EQ(db_.rows(QStringLiteral("SELECT RESULT FROM [TEST MAIN] WHERE IDTEST = %1").arg(t_)),
              QStringLiteral("1"));
    EXPECT_EQ(db_.rows(QStringLiteral("SELECT COUNT(*) FROM [LOG F9]")), QStringLiteral("0"));
    // A run that was to store a test and stored none (it failed) is not
    // called positive.
    g_.SetEtichetta(QString());
    infoTestRun fallito = info;
    fallito.m_bSalvaTest = true;
    // The save flag together with the id -1 is how a run reports that its test was not kept.
    fallito.m_nIdTest = -1;
    EXPECT_FALSE(g_.DopoRun(fallito, -1, {true, false}, 1, QDate(2026, 12, 31)).giudicato);
    EXPECT_TRUE(g_.Etichetta().isEmpty());
    // The current machine's run is not judged.
    info.m_bMacchinaCorrente = true;
    EXPECT_FALSE(g_.DopoRun(info, -1, {}, 1, QDate(2026, 12, 31)).giudicato);
}

TEST_F(Giudizio, ValidationAndDeletionAreAllOrNothing) {
    coppia(zantest::macchineValide());
    // A third test that is neither valid nor new, made after the lists were read. It is the one
    // that may be deleted.
    const int altro = db_.test(zantest::macchineValide());
    // Deleting the valid test is refused without a question.
    EXPECT_FALSE(g_.Elimina(v_, v_));
    EXPECT_FALSE(g_.Elimina(v_, -1)); // the dialog's id forgotten by a run
    ASSERT_EQ(notes_->texts().size(), 2);
    EXPECT_EQ(notes_->texts()[0],
              QStringLiteral("Non è possibile eliminare il test valido.\nOperazione annullata"));
    // A refused statement leaves every row.
    ASSERT_TRUE(db_.db().exec(QStringLiteral("CREATE TRIGGER no_user BEFORE UPDATE OF USERNAME ON [TEST "
                                             "MAIN] BEGIN SELECT RAISE(ABORT, 'no'); END")));
    // RAISE(ABORT) undoes only the statement that hit the trigger; what earlier statements of the
    // same transaction changed stays until it is rolled back. Unchanged status and counts below
    // therefore show that both calls undo their work as a whole.
    ASSERT_TRUE(db_.db().exec(QStringLiteral(
        "CREATE TRIGGER no_del BEFORE DELETE ON [TEST MAIN] BEGIN SELECT RAISE(ABORT, 'no'); END")));
    const QString prima = status();
    // The yes takes the call past its question, so that it fails at the refused write and not for
    // want of an answer.
    notes_->scriptAnswer(IDYES);
    EXPECT_FALSE(g_.Valida(t_, QStringLiteral("collaudo")));
    notes_->scriptAnswer(IDYES);
    EXPECT_FALSE(g_.Elimina(altro, v_));
    EXPECT_EQ(status(), prima);
    EXPECT_EQ(conteggi(altro), QStringLiteral("3|1"));
    ASSERT_TRUE(db_.db().exec(QStringLiteral("DROP TRIGGER no_user")));
    ASSERT_TRUE(db_.db().exec(QStringLiteral("DROP TRIGGER no_del")));
    // Then both go through; the tester's name is a value.
    notes_->scriptAnswer(IDYES);
    // The name holds a quote and a DROP statement. It has to arrive in USERNAME letter for letter;
    // had it been run as SQL, the later row counts would read "<invalid>" for lack of the table.
    EXPECT_TRUE(g_.Valida(t_, QStringLiteral("O'Brien'); DROP TABLE [TEST ROWS]; --")));
    EXPECT_EQ(status(), QStringLiteral("%1|1|0|\n%2|1|1|O'Brien'); DROP TABLE [TEST ROWS]; --\n%3|0|0|")
                            .arg(v_)
                            .arg(t_)
                            .arg(altro));
    notes_->scriptAnswer(IDNO);
    // T is the valid test from here on, so its id is now the second argument.
    EXPECT_FALSE(g_.Elimina(altro, t_));
    EXPECT_EQ(conteggi(altro), QStringLiteral("3|1"));
    notes_->scriptAnswer(IDYES);
    EXPECT_TRUE(g_.Elimina(altro, t_));
    EXPECT_EQ(conteggi(altro), QStringLiteral("0|0"));
    // V and T remain. The list was last read by the test before the third one existed, and the
    // call itself brings it up to date.
    EXPECT_EQ(g_.Lista(ListaTest::Precedenti).NumeroRighe(), 2);
}

TEST(GiudizioPdf, ValidTestFolderAndPdfAreFoundByWholeNumbers) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString base = dir.path();
    auto cartelle = [&](std::initializer_list<const char*> nomi) {
        for (const char* n : nomi)
            ASSERT_TRUE(QDir(base).mkpath(QLatin1String(n)));
    };
    // None of these belongs to test 1 or 2. "2TEST" and "1TEST" begin with the number instead of
    // having text before it, and in "TEST12" and "TEST21" the digit is part of a longer number.
    cartelle({"2TEST", "TEST12", "TEST21", "1TEST"});
    EXPECT_EQ(CartellaTestArchiviata(base, 1), QString());
    EXPECT_EQ(CartellaTestArchiviata(base, 2), QString());
    // "T1-2026" belongs to test 1, since the hyphen ends its first number; the 2026 after it does
    // not count.
    cartelle({"TEST2", "T1-2026"});
    EXPECT_EQ(QFileInfo(CartellaTestArchiviata(base, 2)).fileName(), QStringLiteral("TEST2"));
    // Blanks at the end of the base folder, as a setting may hold them, do not matter.
    EXPECT_EQ(QFileInfo(CartellaTestArchiviata(base + QStringLiteral("  "), 1)).fileName(),
              QStringLiteral("T1-2026"));
    EXPECT_EQ(QFileInfo(CartellaTestArchiviata(base, 12)).fileName(), QStringLiteral("TEST12"));
    // Of two folders of one test, the details take the first by name, the
    // PDF comparison the last.
    cartelle({"A12"});
    EXPECT_EQ(QFileInfo(CartellaTestArchiviata(base, 12)).fileName(), QStringLiteral("A12"));
    // Sorted by name, "A12" comes before "TEST12", so asking for the last one gives the other
    // folder.
    EXPECT_EQ(QFileInfo(CartellaTestArchiviata(base, 12, QualeCartella::Ultima)).fileName(),
              QStringLiteral("TEST12"));

    ScopedRecordingNotifier notes;
    // Test 7 has no folder, while test 2 has a folder without a PDF. The two failures have
    // different messages, which are checked in order further down.
    EXPECT_EQ(FindValidTestPdf(base, 7, 101, 1001, 5000), QString());
    EXPECT_EQ(FindValidTestPdf(base, 2, 101, 1001, 5000), QString());
    const QString pdf = base + QStringLiteral("/TEST2/OFFERID101/PDF/");
    ASSERT_TRUE(QDir().mkpath(pdf));
    // Two near misses: the first name goes on with another digit, 50000 for 5000, and the second
    // lacks the letters in front. A search for a mere part of the name would take one of them.
    // Opening for writing is enough to create an empty file.
    for (const char* n : {"uADettaglioPrezzi101-1001-50000.PDF", "DettaglioPrezzi101-1001-5000.PDF"})
        QFile(pdf + QLatin1String(n)).open(QIODevice::WriteOnly);
    EXPECT_EQ(FindValidTestPdf(base, 2, 101, 1001, 5000),
              QString()); // neither a whole name after the first character
    QFile(pdf + QStringLiteral("uADettaglioPrezzi101-1001-5000.PDF")).open(QIODevice::WriteOnly);
    // The flow is rounded to a whole number for the name, so 4999.6 looks for 5000.
    EXPECT_EQ(FindValidTestPdf(base, 2, 101, 1001, 4999.6),
              pdf + QStringLiteral("uADettaglioPrezzi101-1001-5000.PDF"));
    EXPECT_EQ(notes->texts(),
              (QStringList{QStringLiteral("Unable to find the directory of the last validated test."),
                           QStringLiteral("Unable to find the PDF file of the last validated test."),
                           QStringLiteral("Unable to find the PDF file of the last validated test.")}));
    // The 27 appears in the name as AA, the pair that follows Z, and stands right after the user's
    // name.
    EXPECT_EQ(NomePdfDettaglioCorrente(QStringLiteral("/d/TEST/CL1/OFFERID101"), QStringLiteral("u"), 27, 101,
                                       1001, 5000),
              QStringLiteral("/d/TEST/CL1/OFFERID101/PDF/uAADettaglioPrezzi101-1001-5000.PDF"));
}

TEST(GiudizioPdf, ComparisonStartsTheProgramWithBothFilesOnlyWhenBothOpen) {
    QTemporaryDir dir;
    // Blanks and quotes in the name would break a command line put together as one text. The check
    // on the recorded arguments shows that the path is handed over unchanged.
    const QString a = dir.filePath(QStringLiteral("corrente \"1\".pdf")),
                  b = dir.filePath(QStringLiteral("valido.pdf"));
    QFile(a).open(QIODevice::WriteOnly);
    QStringList avvii;
    bool riesce = true;
    // Replaces the real program start by one that records its arguments and returns what the test
    // chose. It refers to local variables, so it has to be taken out again before they go out of
    // scope.
    SetAvvioProgramma([&](const QString& p, const QStringList& args) {
        avvii << p + QStringLiteral(" | ") + args.join(QStringLiteral(" | "));
        return riesce;
    });
    ScopedRecordingNotifier notes;
    // The second file does not exist yet, and in the next call the first name is empty. Both end
    // before any program is started.
    EXPECT_FALSE(ConfrontaPdf(QStringLiteral("/p/pdfcompare"), a, b));
    EXPECT_FALSE(ConfrontaPdf(QStringLiteral("/p/pdfcompare"), {}, a));
    QFile(b).open(QIODevice::WriteOnly);
    EXPECT_TRUE(ConfrontaPdf(QStringLiteral("/p/pdfcompare"), a, b));
    riesce = false;
    // Both files are there but the start itself is refused. That gives false as well, with a
    // message that names the program.
    EXPECT_FALSE(ConfrontaPdf(QStringLiteral("/p/pdfcompare"), a, b));
    SetAvvioProgramma({});
    // Four calls made only two starts, the ones with both files present.
    EXPECT_EQ(avvii, (QStringList{QStringLiteral("/p/pdfcompare | ") + a + QStringLiteral(" | ") + b,
                                  QStringLiteral("/p/pdfcompare | ") + a + QStringLiteral(" | ") + b}));
    ASSERT_EQ(notes->messages().size(), 3u);
    EXPECT_EQ(notes->messages()[0].icon, MsgIcon::Error);
    EXPECT_EQ(notes->messages()[0].text,
              QStringLiteral(
                  "An error has occured while opening one of the PDF files.\nPlease check if they exists."));
    EXPECT_TRUE(notes->messages()[2].text.contains(QStringLiteral("/p/pdfcompare")));

    zantest::ScopedConfigHome home;
    Profile profile(home.path() + QStringLiteral("/zan.ini"));
    // Without an entry in the profile, the program is looked for in its usual place under the
    // given folder.
    EXPECT_EQ(ProgrammaConfrontoPdf(profile, QStringLiteral("/opt/zan")),
              QStringLiteral("/opt/zan/PDFCOMPARE/pdfcompare"));
    // A relative entry is placed under the program folder and its backslash becomes a slash. The
    // slash at the end of "/opt/zan/" is not doubled.
    profile.WriteProfileString(QStringLiteral("Path"), QStringLiteral("PdfCompare"),
                               QStringLiteral("tools\\cmp"));
    EXPECT_EQ(ProgrammaConfrontoPdf(profile, QStringLiteral("/opt/zan/")),
              QStringLiteral("/opt/zan/tools/cmp"));
}

// A machines database with only the filter tables.
struct Filtri {
    // Comes first so that the folder is destroyed after the objects that use the database in it.
    QTemporaryDir dir;
    db::Database db;
    CDataSource ds{QStringLiteral("dsFiltriTest"), QStringLiteral("filtri.mdb"), db::Access::ReadWrite};
    CDBMacchine cmd;
    bool ok = false;
    Filtri() {
        const QString p = dir.filePath(QStringLiteral("filtri.mdb"));
        // Each step runs only if the one before worked, so ok is true only for a complete
        // database. Filter 4 names frame 9, which does not exist, and is expected to raise no
        // report. Filters 1 and 2 lie exactly on the limits, 610 - 595 = 15 and 610 - 560 = 50,
        // which shows that both limits are still allowed.
        ok = db.open(p, db::Access::Create) &&
             db.exec(QStringLiteral(
                 "CREATE TABLE [TELAI PER FILTRI] (IDTELAIO INTEGER PRIMARY KEY, DIMBTEL INTEGER, "
                 "DIMATEL INTEGER, DIMCTEL INTEGER, MATERIALE TEXT, CODICE TEXT, PESO REAL, "
                 "NOMEBLOCCOTEL TEXT, IDMATERIALE INTEGER)")) &&
             db.exec(QStringLiteral(
                 "CREATE TABLE INFOFILTRI (IDFILTRO INTEGER PRIMARY KEY, TIPO INTEGER, EFFICIENZA "
                 "INTEGER, DIMB INTEGER, DIMA INTEGER, DIMC INTEGER, IDDIMTELAIO INTEGER, "
                 "CODICEPREZZO TEXT, ATTIVO INTEGER)")) &&
             // Frames 15 and 50 mm larger, either way round; an inactive cell far off.
             db.exec(QStringLiteral(
                 "INSERT INTO [TELAI PER FILTRI] VALUES (1, 610, 610, 25, 'Zn', 'T1', 1, 'T1', 1), "
                 "(2, 610, 305, 25, 'Zn', 'T2', 1, 'T2', 1)")) &&
             db.exec(
                 QStringLiteral("INSERT INTO INFOFILTRI VALUES (1, 1, 6, 595, 560, 48, 1, 'F1', 1), "
                                "(2, 1, 6, 560, 595, 48, 1, 'F2', 1), (3, 1, 6, 400, 200, 48, 2, 'F3', 0), "
                                "(4, 1, 6, 592, 287, 48, 9, 'F4', 1)")) &&
             OpenDataSource(p, ds, {}, {}) && cmd.OpenConnection(ds);
    }
    ~Filtri() { ds.Close(); }
};

TEST(GiudizioTelai, FramesOutOfToleranceAreListedWrittenAndOpened) {
    Filtri f;
    ASSERT_TRUE(f.ok);
    QTemporaryDir docs;
    QStringList aperti;
    // Catches the opening of the report, which would otherwise start a viewer. It refers to the
    // local list and is therefore removed at the end.
    SetAperturaFile([&](const QString& file) { aperti << file; });
    ScopedRecordingNotifier notes;
    // With nothing to report the path is empty, no file is made and nothing is opened; the message
    // alone tells the result.
    EXPECT_EQ(TestTelaiFiltri(f.cmd, docs.path()), QString());
    EXPECT_EQ(notes->texts(), QStringList{QStringLiteral("Nessun errore rilevato!")});
    EXPECT_FALSE(QFileInfo::exists(docs.filePath(QStringLiteral("TEST/testTelaiFiltri.txt"))));
    EXPECT_TRUE(aperti.isEmpty());

    // 14 mm wider, 51 mm higher.
    ASSERT_TRUE(
        f.db.exec(QStringLiteral("INSERT INTO INFOFILTRI VALUES (7, 3, 4, 596, 559, 600, 1, 'FB-7', 1)")));
    // One bad side is enough: 610 - 592 = 18 lies within 15 to 50, but 305 - 291 = 14 does not.
    ASSERT_TRUE(
        f.db.exec(QStringLiteral("INSERT INTO INFOFILTRI VALUES (8, 3, 4, 592, 291, 600, 2, 'FB-8', 1)")));
    notes->clear();
    const QString file = TestTelaiFiltri(f.cmd, docs.path());
    EXPECT_EQ(file, docs.filePath(QStringLiteral("TEST/testTelaiFiltri.txt")));
    ASSERT_EQ(notes->messages().size(), 1u);
    EXPECT_EQ(notes->messages()[0].title, QStringLiteral("Test telai filtri"));
    EXPECT_EQ(notes->messages()[0].icon, MsgIcon::Warning);
    EXPECT_TRUE(notes->messages()[0].text.contains(QDir::toNativeSeparators(file)));
    QFile t(file);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    // The report puts DIMA before DIMB, while the table has them the other way round: the inserted
    // 596, 559 reads 559x596.
    EXPECT_EQ(
        t.readAll(),
        QByteArray("IDFILTRO: 7 - TIPO: 3 - EFFICIENZA: 4 - DIMAxDIMBxDIMC: 559x596x600 - CODICE: FB-7\n"
                   "IDFILTRO: 8 - TIPO: 3 - EFFICIENZA: 4 - DIMAxDIMBxDIMC: 291x592x600 - CODICE: FB-8\n"));
    EXPECT_EQ(aperti, QStringList{file});
    SetAperturaFile({});
}

} // namespace

namespace {

// A writable copy of the staged test offers database, open.
struct OfferteTest {
    QTemporaryDir dir;
    QString path;
    CDataSource ds;
    CDBOfferte cmd;
    bool ok = false;
    // The data source's name is a parameter because the test below has two of these databases open
    // at the same time.
    explicit OfferteTest(const char* nome)
        : ds(QLatin1String(nome), QLatin1String(kNomeOfferteTest), db::Access::ReadWrite) {
        path = dir.filePath(QLatin1String(kNomeOfferteTest));
        ok = QFile::copy(zantest::stage(QStringLiteral("archivi/TEST/offertetest.mdb")), path) &&
             QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
             OpenDataSource(path, ds, {}, {}) && cmd.OpenConnection(ds);
    }
    ~OfferteTest() { ds.Close(); }
};

TEST(GiudizioOfferta, CurrentOfferIsAddedWithTheNextNumberOnlyWhenSavedAndExported) {
    // Two separate copies of the same database: the offer is exported from one and added to the
    // other, so the source is not changed by the import.
    OfferteTest origine("dsOfferteOrigine"), test("dsOfferteDestinazione");
    ASSERT_TRUE(origine.ok && test.ok);
    QTemporaryDir lavoro;
    const QString prima = QDir::currentPath();
    // EXPORT is made relative to the current folder, so the process moves into a temporary one for
    // the transfer file. The old folder is restored before the last checks, so that a failure
    // there does not leave it changed.
    ASSERT_TRUE(QDir::setCurrent(lavoro.path()));
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("EXPORT")));
    COffer o;
    o.SetDatabases(&origine.cmd, nullptr, nullptr);
    o.TestMode = true;
    o.NomeUtente = QStringLiteral("collaudo");
    o.ANNO = 2026;
    o.PROGR = 1;
    int esportazioni = 0;
    bool scrivi = true;
    // Plays the part of the program that writes the transfer file when asked, and answers 1 only
    // when it was written. The returned connection is kept in a variable, so the listener lasts
    // until the end of the test.
    const Connection c = messageBus().listen(msg::TestExport, [&](unsigned, WParam w, LParam l) -> LResult {
        EXPECT_EQ(w, 0);
        EXPECT_EQ(l, 1);
        ++esportazioni;
        // With scrivi off the export is not even called and the answer is 0, which stands for a
        // missing transfer file.
        return scrivi && o.EsportaOfferta(o.GetFileEsportazione()) ? 1 : 0;
    });
    ScopedRecordingNotifier notes;
    // Never saved: told, nothing asked.
    EXPECT_EQ(AggiungiOffertaATest(o, test.cmd), -1);
    EXPECT_EQ(notes->texts(), QStringList{QStringLiteral("Salvare l'offerta corrente prima di esportarla")});
    // With these ids the offer counts as saved, so the calls from here on get as far as the
    // question.
    o.IDOffer = 101;
    o.IDOfferRighe = 1001;
    // No: nothing exported.
    notes->clear();
    notes->scriptAnswer(IDNO);
    EXPECT_EQ(AggiungiOffertaATest(o, test.cmd), -1);
    EXPECT_EQ(esportazioni, 0);
    // No transfer file: told.
    scrivi = false;
    notes->clear();
    notes->scriptAnswer(IDYES);
    EXPECT_EQ(AggiungiOffertaATest(o, test.cmd), -1);
    EXPECT_EQ(notes->texts().last(), QStringLiteral("Errore in importazione offerta"));
    // Yes with the file: a new offer, the next number of the year.
    scrivi = true;
    // The expected number is read before the import, which uses it up. It belongs to the year of
    // the day the test runs, not to the offer's own year 2026.
    test.cmd.OpenQuery(QStringLiteral("SELECT IFNULL(MAX(PROGR), 0) + 1 FROM OFFERTE WHERE ANNO = ?"),
                       {QDate::currentDate().year()});
    const int prossimo = test.cmd.GetInt(1);
    notes->scriptAnswer(IDYES);
    const int nuova = AggiungiOffertaATest(o, test.cmd);
    QDir::setCurrent(prima);
    // The staged offers go up to 103, so a higher id shows that a new offer was made and no
    // existing one overwritten.
    ASSERT_GT(nuova, 103) << notes->texts().join(u'\n').toStdString();
    ASSERT_TRUE(
        test.cmd.OpenQuery(QStringLiteral("SELECT PROGR, (SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE IDOffer = "
                                          "?) FROM OFFERTE WHERE IDOFFER = ?"),
                           {nuova, nuova}));
    EXPECT_EQ(test.cmd.GetInt(1), prossimo);
    EXPECT_EQ(test.cmd.GetInt(2), 2); // the offer's two unit rows
}

TEST(GiudizioArchivio, ValidatedTestsDocumentsAreCopiedIntoItsResultsFolder) {
    QTemporaryDir docs, risultati;
    const QString pdf = docs.filePath(QStringLiteral("TEST/CL1/OFFERID101/PDF"));
    ASSERT_TRUE(QDir().mkpath(pdf));
    QFile f(pdf + QStringLiteral("/uADettaglioPrezzi101-1001-5000.PDF"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4");
    f.close();
    ScopedRecordingNotifier notes;
    // The folder of company 1, TEST/CL1, becomes TEST7 in the results folder, with the offer
    // folders below it unchanged.
    ASSERT_TRUE(ArchiviaTestValidato(docs.path(), 1, risultati.path(), 7));
    EXPECT_TRUE(notes->texts().isEmpty());
    // The copy is looked up with the function the comparison uses, so the folder name and the
    // search rule are checked against each other.
    EXPECT_EQ(FindValidTestPdf(risultati.path(), 7, 101, 1001, 5000),
              risultati.filePath(QStringLiteral("TEST7/OFFERID101/PDF/uADettaglioPrezzi101-1001-5000.PDF")));
    // Nothing to copy: told.
    EXPECT_FALSE(ArchiviaTestValidato(docs.path(), 2, risultati.path(), 8));
    EXPECT_EQ(notes->messages().size(), 1u);
}

} // namespace
