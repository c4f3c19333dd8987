// Loading a saved unit of twelve sections into the main window, warm: the
// unit row read by the offer, every section made with its view and its
// options, the load's tail and one recalculation; on a copy of the staged
// program folder with private configuration, data and home folders.
#include "bench/mainframe/StartedProgram.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "ui/ZanDoc.h"
#include "ui/views/MainFrame.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <memory>

using namespace zan;

namespace {

void BM_LoadTwelveSectionUnit(benchmark::State& state) {
    zanbench::StartedProgram program(state);
    if (!program.ok()) return;
    {
        CMainFrame& frame = program.frame();
        COffer& offer = program.offer();
        QString why;
        if (!frame.LoadFrame() || !BuildDemoUnitDodiciSezioni(offer, 1, &why) || !offer.SaveOfferta()) {
            state.SkipWithError(qPrintable(QStringLiteral("the unit cannot be saved: ") + why));
            return;
        }
        const int idOffer = offer.IDOffer, idRiga = offer.IDOfferRighe;
        for (auto _ : state) {
            offer.LoadOfferta(idOffer, idRiga, true);
            frame.LoadInfoSezioni(nullptr);
            frame.RecalcUnit();
            if (offer.GetNumSezioni() != 12 || frame.m_arViews.size() != 12) {
                state.SkipWithError("the unit did not come back with its twelve sections and views");
                break;
            }
        }
    }
}
BENCHMARK(BM_LoadTwelveSectionUnit)->Unit(benchmark::kMillisecond);

} // namespace
