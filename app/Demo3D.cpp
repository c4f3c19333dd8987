/*
 * Turns the demo offer into solid models and reports the outcome as indented text. The offer is
 * built, calculated and split into modules first, since the exporter works from the prepared
 * offer; the export then yields a report, and the assembly it names is the input of the picture.
 * While this runs, the global notifier is replaced by a recorder, whose texts are printed at the
 * end.
 */
#include "app/Demo3D.h"

#include "app/AppInfo.h"
#include "cad3d/Integrator.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "platform/cad3d/Cad3d.h"
#include "platform/cad3d/Render.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "production/ModuleDrawingRecords.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

namespace zan {

void ScriviModello3DDemo(const StartupInfo& info, QTextStream& out) {
    out << "3D model of the twelve-section demo unit:\n";
    auto precedente = setNotifier(std::make_unique<RecordingNotifier>());
    // The cast holds because the line above has just installed a recorder. The pointer dies with
    // it in fine, so nothing may use it afterwards.
    auto* messaggi = static_cast<RecordingNotifier*>(&notifier());
    // Each return below must call this first, or the recorder stays installed for the rest of the
    // program. The texts are read before the swap, because the swap discards the recorder.
    const auto fine = [&] {
        for (const QString& t : messaggi->texts())
            out << "  message: " << t << "\n";
        setNotifier(std::move(precedente));
    };
    COffer offer(info.profile ? std::make_shared<CImpostazioniProfilo>(info.profile) : nullptr);
    offer.TestMode = true;
    QString why;
    // The comma operator slips the calculation in between building the unit and preparing its
    // modules, and its result is ignored. A failed build skips both later steps, and a unit
    // without modules counts as a failure too.
    if (!BuildDemoUnitDodiciSezioni(offer, 1, &why) ||
        (ComputeDemoFigure(offer), !PreparaModuliDisegno(offer, &why)) || offer.Moduli.empty()) {
        out << "  the demo unit cannot be built: " << why << "\n";
        fine();
        return;
    }
    const QDir programma(info.programFolder);
    const QString progetto = programma.filePath(QStringLiteral("demo/INVENTOR"));
    // The path of demo/INVENTOR is its parent, so this creates the demo folder and not INVENTOR
    // itself.
    QDir().mkpath(QFileInfo(progetto).path());
    cad3d::C3DInventor esportatore;
    if (esportatore.Connect(info.profile.get()) != 0) {
        out << "  the solid-model engine cannot be started\n";
        fine();
        return;
    }
    // QDir returns the path without a closing slash, so one is added here.
    esportatore.SetLibraryPath(programma.filePath(QStringLiteral("3d/library")) + QLatin1Char('/'));
    esportatore.SetProjectPath(progetto);
    QElapsedTimer t;
    t.start();
    esportatore.BuildUnit(&offer);
    const cad3d::BuildReport& r = esportatore.Report();
    out << "  " << offer.Moduli.size() << " modules exported in " << t.elapsed() << " ms: " << r.parts
        << " parts and " << r.assemblies << " assemblies written\n";
    out << "  unit assembly: " << r.unitAssembly << "\n";
    for (const QString& n : r.notes)
        out << "  remark: " << n << "\n";
    if (QFileInfo::exists(r.unitAssembly)) {
        const QString png = QDir(progetto).filePath(QStringLiteral("Centrale1.png"));
        QString errore;
        if (solid::RenderIsometric(r.unitAssembly, png, 1600, 1000, &errore))
            out << "  isometric view: " << png << "\n";
        else
            out << "  isometric view not drawn: " << errore << "\n";
    }
    fine();
}

} // namespace zan
