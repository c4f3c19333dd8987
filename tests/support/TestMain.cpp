// Test entry point: window code needs an application object; tests run on
// the offscreen platform and in the C locale unless a test says otherwise.
// The coil calculation component is the staged program's library, as
// start-up binds it (tests that script the component install their fakes);
// the heater solver is the staged program's too.
#include "components/coilcalc/CalcDllComponent.h"
#include "foundation/util/FileSystem.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <clocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    std::setlocale(LC_ALL, "C");
    QString reason;
    if (auto coil = zan::coilcalc::CCalcDllComponent::Carica(zantest::stage(QString()), reason))
        zan::coilcalc::SetCoilComponent(std::move(coil));
    zan::theCartellaProgramma() = zantest::stage(QString());
    return RUN_ALL_TESTS();
}
