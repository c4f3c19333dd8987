// The staged program started on a private copy of its folder, with a new
// document, its main window and the offer bound to the program's databases in
// test mode: what the load, reopen and print benchmarks start from. The
// folders, the status bar's progress bar and the report settings are set up
// as the program's frame step does, so that the sections find their
// pictures and data sheets. The window is left to load (and show) by the
// benchmark, as part of what it sets up.
#pragma once

#include "app/ZanApp.h"
#include "bench/support/BenchPaths.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "platform/ui/WaitProgress.h"
#include "reports/PrnGridView.h"
#include "ui/ZanDoc.h"
#include "ui/views/FrameStep.h"
#include "ui/views/MainFrame.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace zanbench {

class StartedProgram {
public:
    // Starts the program; on failure skips the benchmark with the reason and
    // ok() is false.
    explicit StartedProgram(benchmark::State& state) {
        if (!m_program.ok()) {
            state.SkipWithError("the staged program folder is not built");
            return;
        }
        m_app = std::make_unique<zan::CZanStartup>(m_program.folder(), QStringList{});
        m_app->m_strProgramFile = stage(QStringLiteral("zan"));
        // The coil calculation library of the staged program, beside its own files.
        m_app->m_components.bindCoilComponent = [](const QString&, QString& reason) {
            return zan::BindCoilComponent(stage(QString()), reason);
        };
        if (!m_app->InitInstance()) {
            state.SkipWithError(qPrintable(m_app->m_strLastError));
            m_app.reset();
            return;
        }
        zan::SetUpFrameServices(*m_app);
        m_doc = std::make_unique<zan::CZanDoc>();
        m_doc->OnNewDocument(m_app->OfferSettings());
        m_frame = std::make_unique<zan::CMainFrame>(*m_app, *m_doc);
        zan::COffer& offer = *m_doc->GetOffer();
        offer.SetDatabases(&m_app->m_dbOfferte, &m_app->m_dbTemplateEdition, &m_app->m_dbOfferteTest);
        offer.TestMode = true;
    }
    // The window and the document go before the program ends.
    ~StartedProgram() {
        m_frame.reset();
        m_doc.reset();
        // The services set up point at this program's profile and folders.
        zan::ReportSettings::SetProfile(nullptr);
        zan::SetStatusProgressMaker({});
        if (m_app) m_app->ExitInstance();
    }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    bool ok() const { return m_frame != nullptr; }
    zan::CZanStartup& app() { return *m_app; }
    zan::CZanDoc& doc() { return *m_doc; }
    zan::CMainFrame& frame() { return *m_frame; }
    zan::COffer& offer() { return *m_doc->GetOffer(); }
    // What the program told the user.
    zan::RecordingNotifier& messages() { return *m_messages; }

private:
    StagedProgram m_program;
    zan::ScopedRecordingNotifier m_messages;
    std::unique_ptr<zan::CZanStartup> m_app;
    std::unique_ptr<zan::CZanDoc> m_doc;
    std::unique_ptr<zan::CMainFrame> m_frame;
};

} // namespace zanbench
