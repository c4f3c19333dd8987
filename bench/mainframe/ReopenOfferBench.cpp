// Reopening a saved offer of one twelve-section unit through the open offer
// command (32775): the save question, the offer dialog (answered by a script
// on its preselected row), the offer and unit rows read, every section made
// with its view, the wait dialog and the frame refresh; warm, on a copy of
// the staged program folder with private configuration, data and home
// folders.
#include "app/ZanApp.h"
#include "bench/support/BenchPaths.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "ui/ZanDoc.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/MainFrame.h"

#include <QDialog>

#include <benchmark/benchmark.h>
#include <memory>

using namespace zan;

namespace {

void BM_ReopenTwelveSectionOffer(benchmark::State& state) {
    zanbench::StagedProgram program;
    if (!program.ok()) {
        state.SkipWithError("the staged program folder is not built");
        return;
    }
    ScopedRecordingNotifier rec;
    ScopedDialogScript dialogs([](QDialog&, const QString&) { return int(QDialog::Accepted); });
    CZanStartup app(program.folder(), {});
    app.m_strProgramFile = zanbench::stage(QStringLiteral("zan"));
    if (!app.InitInstance()) {
        state.SkipWithError(qPrintable(app.m_strLastError));
        return;
    }
    {
        CZanDoc doc;
        doc.OnNewDocument(app.OfferSettings());
        CMainFrame frame(app, doc);
        COffer& offer = *doc.GetOffer();
        offer.SetDatabases(&app.m_dbOfferte, &app.m_dbTemplateEdition, &app.m_dbOfferteTest);
        offer.TestMode = true;
        QString why;
        if (!frame.LoadFrame() || !BuildDemoUnitDodiciSezioni(offer, 1, &why) || !offer.SaveOfferta()) {
            state.SkipWithError(qPrintable(QStringLiteral("the offer cannot be saved: ") + why));
            app.ExitInstance();
            return;
        }
        const int idOffer = offer.IDOffer;
        for (auto _ : state) {
            doc.SetModifiedFlag(false);
            messageBus().send(msg::OpenOfferById, WParam(idOffer), 0);
            if (offer.IDOffer != idOffer || offer.GetNumSezioni() != 12 || frame.m_arViews.size() != 12) {
                state.SkipWithError("the offer did not come back with its twelve sections and views");
                break;
            }
        }
    }
    app.ExitInstance();
}
BENCHMARK(BM_ReopenTwelveSectionOffer)->Unit(benchmark::kMillisecond);

} // namespace
