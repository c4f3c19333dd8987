// Zan: selection, calculation and quotation of air-handling units.
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Zan"));
    std::printf("Zan %s\n", ZAN_VERSION);
    return 0;
}
