/*
 * Loads libwendrix once for the test process and ties it to the scripted fake rotor component. The
 * environment variable must be set before the load, because the component is bound at that moment.
 * SetFakeScript and LastFakeCall reach the fake through its own exports, while Run goes through
 * the library.
 */
#include "tests/wheelsel/WendrixClient.h"

#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <cstdlib>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace wendrixtest {

QString FakeRotorPath() {
    return QCoreApplication::applicationDirPath() + "/libwendrixfakerotor.so";
}
QString LibraryPath() {
    return zantest::stage("libwendrix.so");
}

// rotorPath counts only until a load succeeds; later calls get the same api whatever they pass. A
// failed load is tried again on the next call.
const wheeldump::WendrixApi& Api(const QString& rotorPath) {
    static wheeldump::WendrixApi api;
    static bool loaded = false;
    if (!loaded) {
        const QString rotor = rotorPath.isEmpty() ? FakeRotorPath() : rotorPath;
        setenv("WENDRIX_ROTOR_LIBRARY", rotor.toLocal8Bit().constData(), 1);
        std::string error;
        loaded = api.load(LibraryPath().toStdString(), &error);
        if (!loaded) ADD_FAILURE() << error;
    }
    return api;
}

namespace {
template <class Fn> Fn FakeFn(const char* name) {
    // RTLD_NOLOAD finds the copy already in the process, whose script and call record are the ones
    // in use.
    void* h = dlopen(FakeRotorPath().toLocal8Bit().constData(), RTLD_NOW | RTLD_NOLOAD);
    if (h == nullptr) h = dlopen(FakeRotorPath().toLocal8Bit().constData(), RTLD_NOW);
    return reinterpret_cast<Fn>(dlsym(h, name));
}
} // namespace

void SetFakeScript(const FakeRotorScript& script) {
    Api();
    FakeFn<FakeRotorSetScriptFn>("FakeRotorSetScript")(&script);
}

int LastFakeCall(FakeRotorCall* call) {
    return FakeFn<FakeRotorLastCallFn>("FakeRotorLastCall")(call);
}

FakeRotorScript DefaultScript() {
    FakeRotorScript s;
    s.result = 1;
    // Gives each output a value of its own, so a figure taken from the wrong index shows.
    for (int k = 1; k < 100; ++k)
        s.outputs[k] = 1000 + k;
    // What the selection reads: pressure drops, efficiencies, rating.
    s.outputs[4] = 120;
    s.outputs[11] = 125;
    s.outputs[19] = 78;
    s.outputs[20] = 70;
    s.outputs[36] = 75;
    s.outputs[51] = 5;
    const char key[] = "RWUXPA-2700-14-K0000000000000000A7C8N9S0102030G0C0010";
    std::memcpy(s.key, key, sizeof key);
    return s;
}

wheeldump::SelectionOutput Run(const wheeldump::SelectionInput& in) {
    return wheeldump::Run(Api(), in);
}

bool AllZero(const std::vector<double>& v) {
    for (double x : v)
        if (x != 0) return false;
    return true;
}

} // namespace wendrixtest
