// Reopening a saved offer of one twelve-section unit through the open offer
// command (32775): the save question, the offer dialog (answered by a script
// on its preselected row), the offer and unit rows read, every section made
// with its view, the wait dialog and the frame refresh; warm, on a copy of
// the staged program folder with private configuration, data and home
// folders.
#include "bench/mainframe/StartedProgram.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "ui/ZanDoc.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/MainFrame.h"

#include <QDialog>

#include <benchmark/benchmark.h>
#include <memory>

using namespace zan;

namespace {

void BM_ReopenTwelveSectionOffer(benchmark::State& state) {
    ScopedDialogScript dialogs([](QDialog&, const QString&) { return int(QDialog::Accepted); });
    zanbench::StartedProgram program(state);
    if (!program.ok()) return;
    {
        CZanDoc& doc = program.doc();
        CMainFrame& frame = program.frame();
        COffer& offer = program.offer();
        QString why;
        if (!frame.LoadFrame() || !BuildDemoUnitDodiciSezioni(offer, 1, &why) || !offer.SaveOfferta()) {
            state.SkipWithError(qPrintable(QStringLiteral("the offer cannot be saved: ") + why));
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
}
BENCHMARK(BM_ReopenTwelveSectionOffer)->Unit(benchmark::kMillisecond);

} // namespace
