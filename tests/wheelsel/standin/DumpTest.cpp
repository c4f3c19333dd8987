// Golden text dumps of SeleRota through the harness's printer, with the staged
// libwendrix bound the way it is shipped: to the stand-in rotor component
// librotorverify.so beside it, so that large wheels carry the stand-in's
// figures next to the library's own up to 2500 mm.
#include "tests/support/TestSupport.h"
#include "tools/wheeldump/WheelDump.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using wheeldump::SelectionInput;

const wheeldump::WendrixApi& Api() {
    static wheeldump::WendrixApi api;
    static bool loaded = false;
    if (!loaded) {
        // No setting: the component file in libwendrix.so's own folder.
        unsetenv("WENDRIX_ROTOR_LIBRARY");
        std::string error;
        loaded = api.load(zantest::stage("libwendrix.so").toStdString(), &error);
        if (!loaded) ADD_FAILURE() << error;
    }
    return api;
}

struct Dump {
    const char* name;
    SelectionInput in;
};

SelectionInput Sweep(int summer, double minEff, double maxDp) {
    SelectionInput in;
    in.flowSupply = 40000;
    in.flowExtract = 36000;
    in.flowSupplySummer = 38000;
    in.flowExtractSummer = 36000;
    in.summerFlag = summer;
    in.minEfficiency = minEff;
    in.maxPressureDrop = maxDp;
    return in;
}

SelectionInput Given(double d, int installation, int type) {
    SelectionInput in;
    in.diameter = d;
    in.installation = installation;
    in.wheelType = type;
    in.channelCode = 3;
    in.flowSupply = installation == 1 ? 60000 : 30000;
    in.flowExtract = installation == 1 ? 56000 : 28000;
    in.flowSupplySummer = in.flowSupply;
    in.flowExtractSummer = in.flowExtract;
    in.purgeFlag = 1;
    return in;
}

TEST(WendrixDump, GoldenThroughTheStandIn) {
    const Dump dumps[] = {
        {"sweep_summer", Sweep(1, 75, 350)},        {"sweep_winter", Sweep(0, 75, 350)},
        {"sweep_refused", Sweep(1, 99, 20)},        {"given_single_2000", Given(2000, 0, 1)},
        {"given_single_3000", Given(3000, 0, 1)},   {"given_parallel_2000", Given(2000, 1, 3)},
        {"given_parallel_3000", Given(3000, 1, 3)}, {"given_series_2000", Given(2000, 2, 4)},
        {"given_series_3000", Given(3000, 2, 4)},
    };
    for (const Dump& d : dumps) {
        const std::string text = wheeldump::Print(wheeldump::Run(Api(), d.in));
        EXPECT_TRUE(zantest::matchesGolden(QByteArray::fromStdString(text),
                                           QStringLiteral("tests/wheelsel/golden/%1.txt").arg(d.name)))
            << d.name;
    }
}

} // namespace
