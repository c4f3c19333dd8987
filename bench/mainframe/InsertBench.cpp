// One insertion through message 1026 into an 11-section unit with automatic
// recalculation, on a program started on the staged program folder.
#include "app/ZanApp.h"
#include "app/views/StartupDialogs.h"
#include "bench/support/BenchPaths.h"
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "ui/ZanDoc.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/MainFrame.h"
#include "ui/views/WorkspaceBar.h"

#include <QDialog>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

using namespace zan;

// The staged program in private folders, started, with its document and frame.
struct Programma {
    QTemporaryDir program, config, data, home;
    std::unique_ptr<CZanStartup> app;
    std::unique_ptr<CZanDoc> doc;
    std::unique_ptr<CMainFrame> frame;
    ScopedRecordingNotifier messages;
    ScopedDialogScript dialogs{[](QDialog&, const QString&) { return int(QDialog::Rejected); }};

    bool start() {
        namespace fs = std::filesystem;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        qputenv("HOME", home.path().toUtf8());
        const fs::path stage = zanbench::stage(QString()).toStdString();
        const fs::path dest = program.path().toStdString();
        for (const char* f : {"ZanTavioAhu.cfg", "Zan.ini"})
            fs::copy_file(stage / f, dest / f);
        for (const char* d : {"archivi", "rpt", "disegni"})
            fs::copy(stage / d, dest / d, fs::copy_options::recursive);
        app = std::make_unique<CZanStartup>(program.path(), QStringList{});
        InstallStartupDialogs(*app);
        app->m_strProgramFile = zanbench::stage(QStringLiteral("zan"));
        // The coil calculation library of the staged program, beside its own files.
        app->m_components.bindCoilComponent = [](const QString&, QString& reason) {
            return BindCoilComponent(zanbench::stage(QString()), reason);
        };
        if (!app->InitInstance()) return false;
        doc = std::make_unique<CZanDoc>();
        if (!doc->OnNewDocument(app->OfferSettings())) return false;
        frame = std::make_unique<CMainFrame>(*app, *doc);
        if (!frame->LoadFrame()) return false;
        if (!frame->m_wndWorkspace)
            frame->m_wndWorkspace = new CWorkspaceBar(QStringLiteral("Sezione"), frame.get());
        return true;
    }
    ~Programma() {
        frame.reset();
        doc.reset();
        if (app) app->ExitInstance();
    }
};

constexpr WParam tipo(int t) {
    return WParam(0xFFFF0000u) | WParam(t);
}

void BM_InsertSectionIntoElevenSectionUnit(benchmark::State& state) {
    Programma p;
    if (!p.start()) {
        state.SkipWithError(qPrintable(QStringLiteral("the staged program does not start: ") +
                                       (p.app ? p.app->m_strLastError : QString())));
        return;
    }
    p.frame->m_bAutoRecalc = true;
    // Mixing box, filters, coils, recovery, fan with its plenum, silencer.
    for (int t : {6, 10, 11, 4, 3, 23, 17, 21, 20, 26})
        SendMessage(msg::InsertSection, tipo(t), 0);
    if (p.doc->GetOffer()->GetNumSezioni() != 11) {
        state.SkipWithError("the demo unit does not have 11 sections");
        return;
    }
    for (auto _ : state) {
        SendMessage(msg::InsertSection, tipo(12), 65003);
        state.PauseTiming();
        SendMessage(msg::DeleteSection, 3, 0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InsertSectionIntoElevenSectionUnit)->Unit(benchmark::kMillisecond);

// The inspection, junction and module check on a 20-section unit: a filter
// that asks for an inspection, and a deck long enough to be split.
void BM_CheckTwentySectionUnit(benchmark::State& state) {
    Programma p;
    if (!p.start()) {
        state.SkipWithError(qPrintable(QStringLiteral("the staged program does not start: ") +
                                       (p.app ? p.app->m_strLastError : QString())));
        return;
    }
    p.frame->m_bAutoRecalc = false;
    for (int t : {6, 10, 13, 11, 4, 3, 12, 9, 10, 11, 4, 3, 12, 9, 20, 14, 17, 21, 20})
        SendMessage(msg::InsertSection, tipo(t), 0);
    COffer& o = *p.doc->GetOffer();
    if (o.GetNumSezioni() != 20) {
        state.SkipWithError("the bench unit does not have 20 sections");
        return;
    }
    // Every section calculated, 600 mm long; a machine model and junctions on.
    for (CBaseSect* s : o.ListaSezioni) {
        s->Valida = true;
        s->Lunghezza = 600;
    }
    o.GetSezione(2)->Accessori[14].valore = 37;
    o.AUTOGIUNZIONE = 0;
    if (o.IDMacchina < 0) o.IDMacchina = 1;
    for (auto _ : state) {
        p.frame->OnCheckispez(0);
        state.PauseTiming();
        for (CBaseSect* s : o.ListaSezioni) {
            s->Valida = true;
            s->Lunghezza = 600;
        }
        state.ResumeTiming();
    }
    state.counters["sections"] = o.GetNumSezioni();
}
BENCHMARK(BM_CheckTwentySectionUnit)->Unit(benchmark::kMillisecond);

} // namespace
