// Printing a saved demo offer to PDF through the complete-offer print
// command, warm: the print options answered with "Export to PDF", every unit
// loaded from the offers database, its report built, the PDF written; on a
// copy of the staged program folder, offscreen, with the main window shown.
// Offers of three and of twenty units. Target: below 0.5 s for twenty.
#include "bench/mainframe/StartedProgram.h"
#include "offer/Offer.h"
#include "tests/ui/SavedDemoOffer.h"
#include "ui/ZanDoc.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/MainFrame.h"
#include "ui/views/PrintOptions.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

using namespace zan;

namespace {

void StampaOffertaDemo(benchmark::State& state, int unita) {
    zanbench::StartedProgram program(state);
    if (!program.ok()) return;
    {
        CMainFrame& frame = program.frame();
        COffer& offer = program.offer();
        QString why;
        if (!frame.LoadFrame() || !zantest::SalvaOffertaDemo(offer, unita, &why)) {
            state.SkipWithError(qPrintable(QStringLiteral("the offer cannot be saved: ") + why));
            return;
        }
        // Shown as the program shows it: the wait dialog and the status
        // bar's progress bar paint while the print runs.
        frame.ActivateFrame(1);
        ScopedDialogScript script([](QDialog& d, const QString&) {
            if (auto* options = qobject_cast<CDlgStampaTutti*>(&d))
                options->Control<QCheckBox>(1169)->setChecked(true);
            return int(QDialog::Accepted);
        });
        for (auto _ : state) {
            if (!frame.PrintAll(false) || !QFileInfo::exists(frame.m_strLastOutput)) {
                state.SkipWithError(
                    qPrintable(QStringLiteral("no PDF: ") + program.messages().texts().join(u'\n')));
                break;
            }
        }
        state.counters["pdf_kB"] = double(QFileInfo(frame.m_strLastOutput).size()) / 1024.0;
        if (qEnvironmentVariableIsSet("ZAN_BENCH_KEEP_PDF"))
            QFile::copy(frame.m_strLastOutput, qEnvironmentVariable("ZAN_BENCH_KEEP_PDF"));
    }
}

void BM_PrintThreeUnitOfferToPdf(benchmark::State& state) {
    StampaOffertaDemo(state, 3);
}
BENCHMARK(BM_PrintThreeUnitOfferToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PrintTwentyUnitOfferToPdf(benchmark::State& state) {
    StampaOffertaDemo(state, 20);
}
BENCHMARK(BM_PrintTwentyUnitOfferToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
