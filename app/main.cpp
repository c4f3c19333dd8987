// Zan: selection, calculation and quotation of air-handling units.
// Until the main window exists the program runs headless: it loads its
// settings, the brand configuration and the profile, prints them, writes the
// demo unit's pictures and exits. The pictures' texts need the font
// database of a GUI application, which runs on the offscreen platform unless
// another one is asked for.
#include "app/AppInfo.h"
#include "foundation/util/ModuleVersion.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

// The version the version check, the profile and the about box read.
ZAN_MODULE_VERSION(ZAN_VERSION_MAJOR, ZAN_VERSION_MINOR, ZAN_VERSION_PATCH, 0);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Zan"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZAN_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);
    out << "Zan " << ZAN_VERSION << " (headless)\n";
    return zan::RunHeadless(QCoreApplication::applicationDirPath(), QCoreApplication::arguments().mid(1), out,
                            err);
}
