// Zan: selection, calculation and quotation of air-handling units.
// With a display the program starts on it; without one it runs offscreen
// and headless: start-up loads everything, prints what it loaded with the
// demo unit and exits. On a display the main window opens.
#include "app/ZanApp.h"
#include "app/views/StartupDialogs.h"
#include "foundation/util/ModuleVersion.h"
#include "ui/views/FrameStep.h"

#include <QCoreApplication>
#include <QTextStream>

// The version the version check, the profile and the about box read.
ZAN_MODULE_VERSION(ZAN_VERSION_MAJOR, ZAN_VERSION_MINOR, ZAN_VERSION_PATCH, 0);

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build's leak check at exit does not walk thread storage, as
// the tests' does not: its walk of the storage of a library unloaded at exit
// (the image plugins' libraries, which the PDF output uses) fails.
extern "C" const char* __lsan_default_options() {
    return "use_tls=0";
}
// Without that walk, the system libraries' per-thread allocations (Qt's and
// their own) look lost; they are not the program's (the tests' list).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus\nleak:libQt6Gui\nleak:libQt6Core\nleak:libglib\nleak:"
           "libEGL\nleak:libGLX\nleak:libcups\n";
}
#endif

int main(int argc, char** argv) {
    // No display: the offscreen platform (the pictures' texts need a GUI
    // application's font database).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    zan::CZanApp app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Zan"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZAN_VERSION));
    zan::InstallStartupDialogs(app);
    zan::RegisterFrameStep();
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (zan::CZanApp::Headless() || !zan::CZanApp::HasFrameHook())
        out << "Zan " << ZAN_VERSION << " (headless)\n";
    return app.Run(out, err);
}
