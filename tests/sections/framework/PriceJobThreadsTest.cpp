// The price jobs of two units run at once on worker threads and give the
// figures of the serial runs; the shared state they read cannot change under
// them. Run under ThreadSanitizer by `make tsan`.
#include "airprops/formula/FormulaParser.h"
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/ThreadJob.h"
#include "tests/sections/ModelFixture.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace zan;
using zantest::ModelFixture;

namespace {

// Everything the price job of a section leaves behind, one line per item.
QStringList figura(CBaseSect& s) {
    QStringList lines;
    lines << QStringLiteral("section %1 type %2: price %3 state %4 error '%5'")
                 .arg(s.GetPosizione())
                 .arg(s.IdSezione)
                 .arg(s.Prezzo.Raw())
                 .arg(int(s.GetStatoPrezzo()))
                 .arg(s.GetErrorePrezzo());
    auto items = [&](const char* what, const std::vector<priceInfo>& list) {
        for (const priceInfo& p : list)
            lines << QStringLiteral("  %1 %2 [%3] unit %4 qty %5 kg %6")
                         .arg(QLatin1String(what), p.codice, p.codicePrezzo)
                         .arg(p.prezzoUnitario.Raw())
                         .arg(p.quantita, 0, 'g', 17)
                         .arg(p.pesoUnitario, 0, 'g', 17);
    };
    items("item", s.Prezzi);
    items("option", s.PrezziOpzioni);
    for (const elemdistbase& e : s.DistintaBase)
        lines << QStringLiteral("  bom '%1' %2 [%3] qty %4 unit %5")
                     .arg(e.descrizione, e.codiceArticolo, e.codicePrezzo)
                     .arg(e.quantita, 0, 'g', 17)
                     .arg(e.prezzoUnitario.Raw());
    return lines;
}

QStringList figura(const COffer& o) {
    QStringList lines;
    for (int i = 0; i < o.GetNumSezioni(); ++i)
        lines << figura(*o.GetSezione(i));
    return lines;
}

// Prices every section of the unit on the calling thread.
void prezziSeriali(COffer& o) {
    for (int i = 0; i < o.GetNumSezioni(); ++i)
        o.GetSezione(i)->CalcPrezzo(false);
}

// The owner of a unit: starts the price job of each section in turn on a
// worker thread and waits for it. False when a job could not start or
// ended with another state than 1.
bool prezziConJob(COffer& o) {
    bool ok = true;
    for (int i = 0; i < o.GetNumSezioni(); ++i) {
        CBaseSect* s = o.GetSezione(i);
        if (!s->Start(nullptr, 0)) return false;
        s->Wait();
        ok = ok && s->GetState() == 1;
    }
    return ok;
}

// A job that runs until it is told to stop.
class JobInAttesa : public CThreadJob {
public:
    ~JobInAttesa() override {
        SetStop(true);
        Wait();
    }
    int Run() override {
        avviato = true;
        while (!IsStopRequested())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return 2;
    }
    std::atomic<bool> avviato{false};
};

class PriceJobThreads : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        if (HasFatalFailure()) return;
        // The bill-of-materials texts come from the text table; a refresh at
        // every look-up makes each one use the table's connection.
        QString error;
        ASSERT_TRUE(zantest::buildDatabase(
            path("language.mdb"), {"data/db/language.schema.sql", "data/db/language.seed.sql"}, &error))
            << error.toStdString();
        text::SetArchiveFolder(dir_.path() + QLatin1Char('/'));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("Italiano"), 0));
        CLanguage::SetRefreshInterval(0);

        for (COffer* o : {&a_, &b_})
            o->TestMode = true;
        ASSERT_TRUE(BuildDemoUnit(a_, 1, 7, &error)) << error.toStdString();
        ASSERT_TRUE(BuildDemoUnit(b_, 2, 9, &error)) << error.toStdString();
    }
    void TearDown() override {
        CLanguage::SetRefreshInterval(500);
        theTextTable.Close();
        text::SetArchiveFolder(QString());
        ModelFixture::TearDown();
    }

    COffer a_, b_;
};

} // namespace

TEST_F(PriceJobThreads, TwoUnitsPricedOnTwoThreadsAtOnceGiveTheSerialFigures) {
    prezziSeriali(a_);
    prezziSeriali(b_);
    const QStringList serialA = figura(a_), serialB = figura(b_);

    // The figures are worth comparing: every section priced, look-ups of
    // PRTABLE made (a formula item carries the text it read) and texts read.
    for (const COffer* o : {&a_, &b_})
        for (int i = 0; i < o->GetNumSezioni(); ++i)
            ASSERT_EQ(o->GetSezione(i)->GetStatoPrezzo(), StatoPrezzo::Valido) << i;
    bool formula = false;
    for (int i = 0; i < a_.GetNumSezioni(); ++i)
        for (const priceInfo& p : a_.GetSezione(i)->PrezziOpzioni)
            formula = formula || (p.codicePrezzo.isEmpty() && !p.codice.isEmpty());
    EXPECT_TRUE(formula) << serialA.join(u'\n').toStdString();
    EXPECT_TRUE(serialA.join(u'\n').contains(QStringLiteral("bom '")) &&
                !serialA.join(u'\n').contains(QStringLiteral("bom ' '")))
        << serialA.join(u'\n').toStdString();

    for (int round = 0; round < 3; ++round) {
        bool okA = false, okB = false;
        std::thread ownerA([&] { okA = prezziConJob(a_); });
        std::thread ownerB([&] { okB = prezziConJob(b_); });
        ownerA.join();
        ownerB.join();
        ASSERT_TRUE(okA && okB) << "round " << round;
        EXPECT_EQ(figura(a_).join(u'\n').toStdString(), serialA.join(u'\n').toStdString())
            << "round " << round;
        EXPECT_EQ(figura(b_).join(u'\n').toStdString(), serialB.join(u'\n').toStdString())
            << "round " << round;
    }

    // The jobs left nothing behind that changes a later serial run.
    prezziSeriali(a_);
    prezziSeriali(b_);
    EXPECT_EQ(figura(a_), serialA);
    EXPECT_EQ(figura(b_), serialB);
}

TEST_F(PriceJobThreads, TheCatalogueAndTheProductLineStayAsTheyAreWhileAJobRuns) {
    JobInAttesa job;
    ASSERT_TRUE(job.Start(nullptr, 0));
    while (!job.avviato)
        std::this_thread::yield();
    EXPECT_EQ(CThreadJob::JobInEsecuzione(), 1);

    QString error;
    EXPECT_FALSE(theCatalogoSezioni().Carica(macchine_, prezzi_, &error));
    EXPECT_EQ(error, QStringLiteral("a job is running"));
    EXPECT_FALSE(theCatalogoSezioni().Svuota());
    EXPECT_TRUE(theCatalogoSezioni().IsCaricato());
    EXPECT_FALSE(SetLineaProdotto(2));
    EXPECT_EQ(GetLineaProdotto(), 1);

    job.SetStop(true);
    job.Wait();
    EXPECT_EQ(job.GetState(), 2);
    EXPECT_EQ(CThreadJob::JobInEsecuzione(), 0);
    EXPECT_TRUE(theCatalogoSezioni().Carica(macchine_, prezzi_, &error)) << error.toStdString();
    EXPECT_TRUE(SetLineaProdotto(2));
    EXPECT_TRUE(SetLineaProdotto(1));
}
