// Test entry point: window code needs an application object; tests run on
// the offscreen platform and in the C locale unless a test says otherwise.
// The coil calculation component is the staged program's library, as
// start-up binds it (tests that script the component install their fakes);
// the heater solver is the staged program's too. The exchanger selection
// finds its libraries, data and class registry in the stage, as the headless
// run finds them in the program folder.
#include "components/coilcalc/CalcDllComponent.h"
#include "components/hxselect/CHxSelect.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/util/FileSystem.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <clocale>
#include <gtest/gtest.h>

namespace {

// The plate exchanger's largest pressure drop as the shipped brand
// configuration gives it: a plate section made without it selects nothing,
// so that a unit with one (the twelve-section demo unit) is not what the
// headless run builds. Fixtures that set their own brand numbers start from it.
void DropMassimoPiastre() {
    QFile f(zantest::source(QStringLiteral("data/config/ZanTavioAhu.ini")));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    const QByteArray chiave = "DPMAXRECSTATICO=";
    while (!f.atEnd()) {
        const QByteArray riga = f.readLine().trimmed();
        if (!riga.startsWith(chiave)) continue;
        bool ok = false;
        const double v = riga.mid(chiave.size()).toDouble(&ok);
        if (!ok) return;
        zantest::baseConfigNumbers().insert(QStringLiteral("DPMAXRECSTATICO"), v);
        theConfigNumbers.insert(QStringLiteral("DPMAXRECSTATICO"), v);
        return;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    std::setlocale(LC_ALL, "C");
    QString reason;
    if (auto coil = zan::coilcalc::CCalcDllComponent::Carica(zantest::stage(QString()), reason))
        zan::coilcalc::SetCoilComponent(std::move(coil));
    zan::theCartellaProgramma() = zantest::stage(QString());
    zan::hxselect::ImpostaRegistroClassi(zantest::stage(QString()));
    DropMassimoPiastre();
    return RUN_ALL_TESTS();
}
