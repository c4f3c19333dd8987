// theFormulaParser is one evaluator per thread: its own state, cache and
// connections to the published table files.
#include "FormulaFakes.h"
#include "airprops/formula/FormulaParser.h"

#include "platform/db/Database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>

namespace {

// A source that answers every look-up with one price, without a database.
struct FixedPriceSource : IFormulaTableSource {
    QString CacheKey() const override { return QStringLiteral("fixed"); }
    QString FindTable(const QString& n) override { return n; }
    QStringList Columns(const QString&) override {
        return {QStringLiteral("CODICE"), QStringLiteral("PREZZO")};
    }
    // Leaves the conditions and the row limit unread and gives one row whatever is asked. Column 2
    // holds 7, a price found in neither file, so a result of 7 proves that this source answered.
    bool Select(const QString&, const std::vector<FormulaCell>&, int, std::vector<FormulaRow>* rows,
                QString*) override {
        rows->assign(1, FormulaRow{FormulaCell::ofText(QStringLiteral("F")), FormulaCell::ofReal(7)});
        return true;
    }
};

const QString kA1 = QStringLiteral("PRTABLE(PREZZI;CODICE='A1';2;1)");

// Runs f on a thread of its own and gives its result.
template <typename F> auto onThread(F f) {
    // Needs a result type that can be default-constructed and assigned. The join comes before the
    // return, so the result is complete when it is read.
    decltype(f()) result{};
    std::thread t([&] { result = f(); });
    t.join();
    return result;
}

class FormulaThreads : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        first = makePrices(QStringLiteral("first.sqlite"), 12.5);
        second = makePrices(QStringLiteral("second.sqlite"), 30);
        ASSERT_FALSE(first.isEmpty());
        ASSERT_FALSE(second.isEmpty());
    }
    // The publication is shared by the threads, and this thread's evaluator lives on after the
    // fixture. Without both resets the next test would start with this one's files or sources.
    void TearDown() override {
        PublishFormulaTableFiles(QString(), QString(), 1);
        theFormulaParser.SetTableSources(nullptr, nullptr);
    }

    // Gives the path of the new file, or an empty string when a step fails, which SetUp turns into
    // a fatal failure.
    QString makePrices(const QString& name, double price) {
        const QString path = dir.filePath(name);
        zan::db::Database db;
        if (!db.open(path, zan::db::Access::Create) ||
            !db.execScript(
                QStringLiteral("CREATE TABLE PREZZI (CODICE TEXT COLLATE NOCASE, PREZZO REAL);")) ||
            !db.exec(QStringLiteral("INSERT INTO PREZZI VALUES ('A1', ?)"), {price}))
            return QString();
        return path;
    }

    QTemporaryDir dir;
    // Same table and same code in both files, but 12.5 in one and 30 in the other, so the value
    // tells which file was read.
    QString first, second;
};

} // namespace

TEST_F(FormulaThreads, EachThreadHasAnEvaluatorOfItsOwn) {
    FakeSection section;
    theFormulaParser.SetSection(&section);
    const CFormulaParser* mine = &theFormulaParser;
    // The evaluator behind this pointer ends with its thread, so the address is only compared and
    // not dereferenced.
    const CFormulaParser* other = onThread([] { return &theFormulaParser; });
    EXPECT_NE(mine, other);
    // The other thread's evaluator starts without a section and leaves ours alone.
    EXPECT_TRUE(onThread([] {
        // Read before SetSection below, which would hide a section taken over from the first
        // thread.
        const bool fresh = theFormulaParser.GetSection() == nullptr;
        FakeSection elsewhere;
        theFormulaParser.SetSection(&elsewhere);
        theFormulaParser.Calculation(u"1/0");
        return fresh;
    }));
    EXPECT_EQ(theFormulaParser.GetSection(), &section);
    EXPECT_FALSE(theFormulaParser.HasDiagnostics());
    // The section is a local of this test while the evaluator outlives it, so the pointer must not
    // stay behind.
    theFormulaParser.SetSection(nullptr);
}

TEST_F(FormulaThreads, AnotherThreadReadsThePublishedFilesThroughItsOwnConnection) {
    PublishFormulaTableFiles(first, QString(), 1);
    EXPECT_DOUBLE_EQ(theFormulaParser.Calculation(kA1), 12.5);
    // Sources given to one thread's evaluator are that thread's only.
    theFormulaParser.SetTableSources(std::make_shared<FixedPriceSource>(), nullptr);
    EXPECT_DOUBLE_EQ(theFormulaParser.Calculation(kA1), 7);
    EXPECT_DOUBLE_EQ(onThread([] { return theFormulaParser.Calculation(kA1); }), 12.5);
    // A new publication reaches every thread, this one's too.
    PublishFormulaTableFiles(second, QString(), 1);
    // 30 and not 7: the publication displaces the source set by hand above, and no cached price is
    // reused.
    EXPECT_DOUBLE_EQ(theFormulaParser.Calculation(kA1), 30);
    EXPECT_DOUBLE_EQ(onThread([] { return theFormulaParser.Calculation(kA1); }), 30);
}

TEST_F(FormulaThreads, APublishedFileThatCannotBeOpenedLeavesTheLookUpWithoutADatabase) {
    struct Outcome {
        double value = 0;
        QString note;
    };
    PublishFormulaTableFiles(dir.filePath(QStringLiteral("missing.sqlite")), QString(), 1);
    // The note is copied on the thread that evaluated, because its diagnostics belong to that
    // thread's evaluator and cannot be read from here.
    const Outcome o = onThread([] {
        Outcome r;
        r.value = theFormulaParser.Calculation(kA1);
        if (theFormulaParser.HasDiagnostics()) r.note = theFormulaParser.Diagnostics().front().message;
        return r;
    });
    EXPECT_DOUBLE_EQ(o.value, -999);
    EXPECT_EQ(o.note, QStringLiteral("PRTABLE: no database"));
}

TEST_F(FormulaThreads, ThreadsEvaluatingAtOnceGetTheSerialValues) {
    PublishFormulaTableFiles(first, QString(), 1);
    // With the price 12.5 these give 12.5*2+1 = 26, then 12.5 from the true branch, then 4, as no
    // row has the code ZZ and the look-up counts as 0.
    const QString formulas[] = {kA1 + QStringLiteral("*2+1"),
                                QStringLiteral("IF(3>2;") + kA1 + QStringLiteral(";0)"),
                                QStringLiteral("PRTABLE(PREZZI;CODICE='ZZ';2;1)+4")};
    std::vector<double> serial;
    for (const QString& f : formulas)
        serial.push_back(theFormulaParser.Calculation(f));
    EXPECT_EQ(serial, (std::vector<double>{26, 12.5, 4}));

    // Run by two threads at once: the formulas are only read, and each thread appends to a vector
    // of its own, so no lock is needed. Each call leaves 50 * 3 = 150 values.
    auto work = [&](std::vector<double>* out) {
        for (int round = 0; round < 50; ++round) {
            // A fresh cache each round, so that every round reads the database.
            theFormulaParser.ClearTableCache();
            for (const QString& f : formulas)
                out->push_back(theFormulaParser.Calculation(f));
        }
    };
    std::vector<double> a, b;
    std::thread ta(work, &a), tb(work, &b);
    ta.join();
    tb.join();
    std::vector<double> expected;
    for (int round = 0; round < 50; ++round)
        expected.insert(expected.end(), serial.begin(), serial.end());
    // Compares order and exact doubles, so one look-up mixed up between the threads fails the
    // test.
    EXPECT_EQ(a, expected);
    EXPECT_EQ(b, expected);
}
