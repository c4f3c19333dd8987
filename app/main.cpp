// Zan: selection, calculation and quotation of air-handling units.
// Until the main window exists the program runs headless: it loads its
// settings, the brand configuration and the profile, prints them and exits.
#include "app/AppInfo.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Zan"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZAN_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);
    out << "Zan " << ZAN_VERSION << " (headless)\n";
    return zan::RunHeadless(QCoreApplication::applicationDirPath(), QCoreApplication::arguments().mid(1), out,
                            err);
}
