// Printing a saved offer of three units to PDF through the complete-offer
// print command, warm: the print options answered with "Export to PDF", every
// unit loaded from the offers database, its report built, the PDF written;
// on a copy of the staged program folder, offscreen.
#include "bench/mainframe/StartedProgram.h"
#include "offer/DemoOffer.h"
#include "offer/Offer.h"
#include "ui/InfoOffer.h"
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

void BM_PrintThreeUnitOfferToPdf(benchmark::State& state) {
    zanbench::StartedProgram program(state);
    if (!program.ok()) return;
    {
        CMainFrame& frame = program.frame();
        COffer& offer = program.offer();
        bool ok = frame.LoadFrame();
        QString why;
        SetTestataDemoOfferta(offer, 3);
        int idOffer = -1;
        for (int i = 0; ok && i < 3; ++i) {
            ok = BuildDemoOffertaUnita(offer, i, 3, &why);
            if (!ok) break;
            // The rows stored so far, so that the new row takes the next letter.
            offer.RigheOfferta.clear();
            if (i > 0) {
                offer.IDOffer = idOffer;
                if (!offer.LoadRigheOfferta(idOffer)) break;
                ApplicaSceltaSalvataggio(offer, NuovaRigaScelta);
            }
            ok = offer.SaveOfferta();
            idOffer = offer.IDOffer;
        }
        if (ok) ok = offer.LoadRigheOfferta(idOffer) && offer.RigheOfferta.size() == 3;
        if (!ok) {
            state.SkipWithError(qPrintable(QStringLiteral("the offer cannot be saved: ") + why));
            return;
        }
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
BENCHMARK(BM_PrintThreeUnitOfferToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
