// The automatic test's database run over the five demo unit rows of the
// staged test offers (four taken, one left out) at three face velocities,
// stored in a copy of the staged results database: without documents
// (target below 2 s) and with the offer and price-detail PDFs (target
// below 6 s; without views the offer PDF has no report view to print, so
// the price-detail PDFs are what is written).
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchPaths.h"
#include "foundation/config/BrandConfiguration.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "offer/Prezzi.h"
#include "platform/db/Database.h"
#include "platform/ui/Notifier.h"
#include "reports/TestRunner.h"
#include "sections/framework/SectionCatalogue.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace zan;

namespace {

// The staged catalogue of line 1 (the test offers are units of it), the
// staged fan libraries and coil library.
struct World {
    db::Database macchine, prezzi;
    DatabasiAvvio avvio;
    zanbench::StagedCoilComponent coil;
    ScopedRecordingNotifier note;
    bool catalogo = false, ok = false;
    World() {
        SetLineaProdotto(1);
        // The brand configuration's parameters (the module limits among them).
        ReadBrandConfiguration(zanbench::source(QStringLiteral("data/config/ZanTavioAhu.ini")));
        const QString m = zanbench::stage(QStringLiteral("archivi/macchine.mdb"));
        const QString p = zanbench::stage(QStringLiteral("archivi/prezzi.mdb"));
        catalogo =
            macchine.open(m, db::Access::ReadOnly) && prezzi.open(p, db::Access::ReadOnly) &&
            theCatalogoSezioni().Carica(macchine, prezzi) && zanbench::LegaLibrerieVentilatori().isEmpty() &&
            avvio.macchine.open(m, db::Access::ReadOnly) && avvio.macchineJov.open(m, db::Access::ReadOnly) &&
            avvio.prezzi.open(p, db::Access::ReadOnly) && avvio.prezziJov.open(p, db::Access::ReadOnly) &&
            theTabelleAvvio().Carica(avvio, 1);
        if (catalogo) CPrezzi::SetDatabases(prezzi, macchine);
        ok = catalogo && coil.ok;
    }
};

void BM_DatabaseRun(benchmark::State& state) {
    static World w;
    if (!w.ok) {
        state.SkipWithError(w.catalogo ? ("the coil library: " + w.coil.errore.toStdString()).c_str()
                                       : "the demo catalogue does not load");
        return;
    }
    const bool documenti = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QDir d(dir.path());
        d.mkpath(QStringLiteral("TEST"));
        d.mkpath(QStringLiteral("docs"));
        const QString risultati = d.filePath(QStringLiteral("testDB.mdb"));
        const QString offerte = d.filePath(QStringLiteral("TEST/offertetest.mdb"));
        QFile::copy(zanbench::stage(QStringLiteral("archivi/testDB.mdb")), risultati);
        QFile::copy(zanbench::stage(QStringLiteral("archivi/TEST/offertetest.mdb")), offerte);
        for (const QString& f : {risultati, offerte})
            QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner);
        COffer offerta(std::make_shared<CImpostazioniFisse>(dir.path()));
        offerta.TestMode = true;
        ContestoTestRun ctx;
        ctx.offerta = &offerta;
        ctx.percorsoRisultati = risultati;
        ctx.cartellaDocumenti = d.filePath(QStringLiteral("docs"));
        ctx.company = 1;
        ctx.utente = QStringLiteral("bench");
        infoTestRun run;
        run.m_bSalvaTest = true;
        run.m_dVelMin = 2.0;
        run.m_dVelMax = 2.5;
        run.m_bCreaPdfOfferta = run.m_bCreaPdfDettaglio = documenti;
        run.m_strPathTest = d.filePath(QStringLiteral("TEST"));
        state.ResumeTiming();
        if (EseguiTestDatabase(ctx, run) != 1) state.SkipWithError("the run did not complete");
        state.PauseTiming();
        int pdf = 0;
        for (int id : {101, 102, 103})
            pdf += int(QDir(CartellaTestOfferta(ctx.cartellaDocumenti, 1, id) + QStringLiteral("PDF"))
                           .entryList(QDir::Files)
                           .size());
        db::Database db;
        int prezzate = -1;
        if (db.open(risultati, db::Access::ReadOnly)) {
            db::Statement st = db.prepare(
                QStringLiteral("SELECT COUNT(*) FROM [TEST ROWS] WHERE IDTEST = ? AND PREZZO > 0"));
            if (st.bindAll({run.m_nIdTest}) && st.next()) prezzate = st.toInt(1);
        }
        if (prezzate <= 0)
            fprintf(stderr, "not priced: %s | %s\n", qPrintable(offerta.MotivoPrezzo),
                    qPrintable(w.note->texts().join(u';')));
        state.counters["pdf"] = pdf;
        state.counters["righe_prezzate"] = prezzate;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DatabaseRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return zanbench::EseguiBenchmark<QGuiApplication>(argc, argv);
}
