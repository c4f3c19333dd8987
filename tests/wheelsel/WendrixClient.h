#pragma once
// The tests' way into libwendrix: the staged file loaded by path (bound to the
// scripted fake rotor component), its exports called through pointers.
#include "tests/wheelsel/fakerotor/FakeRotor.h"
#include "tools/wheeldump/WheelDump.h"

#include <QString>
#include <vector>

namespace wendrixtest {

// The library, loaded once per process with WENDRIX_ROTOR_LIBRARY naming
// rotorPath (empty: the fake beside the test programs).
const wheeldump::WendrixApi& Api(const QString& rotorPath = QString());
QString FakeRotorPath();
QString LibraryPath();
void SetFakeScript(const FakeRotorScript& script);
int LastFakeCall(FakeRotorCall* call);
// The default script: success, plausible outputs, a type key.
FakeRotorScript DefaultScript();

// One SeleRota call with the harness's named inputs.
wheeldump::SelectionOutput Run(const wheeldump::SelectionInput& in);
inline const double* Record(const wheeldump::SelectionOutput& o, int i) {
    return o.records.data() + i * 68;
}
inline const double* Row(const wheeldump::SelectionOutput& o, int i) {
    return o.rows.data() + i * 20;
}
bool AllZero(const std::vector<double>& v);

} // namespace wendrixtest
